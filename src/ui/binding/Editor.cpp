/*
 * Fills the list models that combo boxes share, and puts together the session and editor of one
 * run. build makes the models and fills them through retranslate, which can be called again later
 * on the same models.
 */
#include "ui/binding/Editor.h"

#include "core/data/Vocabulary.h"
#include "core/state/WorkFolder.h"

#include <QCoreApplication>

#include <QStringListModel>

namespace orvelink {

SharedLists SharedLists::build(QObject *owner)
{
    SharedLists lists{new QStringListModel(owner), new QStringListModel(owner), new QStringListModel(owner),
                      new QStringListModel(owner)};
    lists.retranslate();
    return lists;
}

void SharedLists::retranslate()
{
    species->setStringList(vocab::speciesList());
    pokedex->setStringList(vocab::pokedexList());
    items->setStringList(vocab::itemListSorted());
    moves->setStringList(vocab::moveListSorted());
}

EditorContext::EditorContext(const QString &workFolder, const QString &programDir)
    : session(workFolder.isEmpty() ? workfolder::defaultFolder() : workFolder),
      editor(session, programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir)
{
    // One copy of the program per work file: a second copy must not touch the first one's.
    workFileProblem = session.claimWorkFile();
    // Done here and not in the initializer list: m_lists is declared last, so it is constructed
    // after editor.
    editor.lists = SharedLists::build(&m_lists);
}

} // namespace orvelink
