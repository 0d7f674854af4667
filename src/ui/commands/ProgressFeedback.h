#pragma once

#include "core/state/StateFile.h"

#include <QElapsedTimer>
#include <QProgressDialog>

#include <memory>

namespace orvelink {

// Shows a progress dialog only when the work lasts long enough to be noticed; a usual state is
// done long before, without the cost of building one.
class ProgressFeedback
{
public:
    ProgressFeedback(QWidget *parent, const QString &label) : m_parent(parent), m_label(label) { m_clock.start(); }
    statefile::Progress callback()
    {
        return [this](int percent) {
            if (!m_dialog) {
                if (m_clock.elapsed() < 300 || percent >= 100)
                    return;
                m_dialog = std::make_unique<QProgressDialog>(m_label, QString(), 0, 100, m_parent);
                m_dialog->setWindowModality(Qt::WindowModal);
                m_dialog->setMinimumDuration(0);
                m_dialog->setAutoClose(false);
            }
            m_dialog->setValue(percent);
        };
    }

private:
    QWidget *m_parent;
    QString m_label;
    QElapsedTimer m_clock;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace orvelink
