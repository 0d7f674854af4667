/*
 * Connects a page to the state's change signal and shows it again for changes that touch it,
 * holding the own-write mark meanwhile so that changes made by reshow do not start it again.
 */
#include "ui/binding/Page.h"

#include "ui/binding/Editor.h"

namespace orvelink {

void Page::reshowOn(std::function<bool(qint64, qint64)> touches, std::function<void()> reshow)
{
    connect(&m_editor.state, &GameState::changed, this,
            [this, touches = std::move(touches), reshow = std::move(reshow)](qint64 offset, qint64 length) {
                if (m_ownWrite || !m_editor.state.isOpen() || !touches(offset, length))
                    return;
                const auto own = ownWrite(); // showing may store the shown form (the bag's)
                m_editor.guard(reshow);
            });
}

} // namespace orvelink
