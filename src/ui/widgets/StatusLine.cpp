/*
 * Keeps one label in the main window's status bar showing the open file's path, a timed notice or
 * a warning. The path and its description are stored, so show() can rebuild the line whenever it
 * is called: by showPath(), by the timer's timeout or by a resize seen through the event filter.
 * The single-shot timer doubles as the state "a notice is up".
 */
#include "ui/widgets/StatusLine.h"

#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

namespace orvelink {
namespace {

constexpr int kHeight = 19;
constexpr int kSavedNoticeMs = 4000;

} // namespace

StatusLine::StatusLine(QMainWindow *window)
    : QObject(window), m_window(window), m_label(new QLabel(window)), m_savedNotice(new QTimer(this))
{
    m_label->setObjectName(QStringLiteral("StatusBar1"));
    QStatusBar *bar = window->statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(kHeight);
    bar->addWidget(m_label, 1);
    m_savedNotice->setSingleShot(true);
    m_savedNotice->setInterval(kSavedNoticeMs);
    connect(m_savedNotice, &QTimer::timeout, this, &StatusLine::show);
    // The window's own resize events tell when the path must be fitted again.
    window->installEventFilter(this);
}

void StatusLine::showPath(const QString &path, const QString &description)
{
    m_path = path;
    m_description = description;
    // A running notice gives way at once. With the timer left active, the filter would also skip
    // resizes and leave the path cut for the old width.
    m_savedNotice->stop();
    show();
}

void StatusLine::showSaved()
{
    showNotice(tr("Sauvegarde enregistrée à %1").arg(QTime::currentTime().toString(QStringLiteral("HH:mm"))));
}

void StatusLine::showNotice(const QString &text)
{
    m_label->setText(text);
    // Starting an active timer restarts it, so a second notice gets its full 4000 ms too.
    m_savedNotice->start();
}

void StatusLine::showWarning(const QString &text)
{
    // A timeout still pending from a notice would put the path back over the warning.
    m_savedNotice->stop();
    m_label->setText(QStringLiteral("⚠ ") + text);
    m_label->setToolTip(text);
}

void StatusLine::show()
{
    // With no file open, the line says how to open one.
    if (m_path.isEmpty()) {
        m_label->setToolTip({});
        m_label->setText(tr("Ouvrez un état ou une sauvegarde du jeu (Ctrl+O), ou déposez le fichier sur la fenêtre"));
        return;
    }
    const QString whole = QDir::toNativeSeparators(m_path);
    m_label->setToolTip(m_description.isEmpty() ? whole : whole + QLatin1Char('\n') + m_description);
    // The filter runs before the window lays out its children, so when the window grows the bar
    // still has its old width; hence the wider of the two.
    const int room = qMax(m_window->statusBar()->width(), m_window->width()) - 10;
    m_label->setText(shortenedPath(whole, QFontMetrics(m_label->font()), room));
}

bool StatusLine::eventFilter(QObject *watched, QEvent *event)
{
    // The path is shortened to the room the status bar has; "saved at" keeps its few seconds.
    if (watched == m_window && event->type() == QEvent::Resize && !m_savedNotice->isActive())
        show();
    // Not consumed: the window still has to handle its own resize.
    return false;
}

QString shortenedPath(const QString &path, const QFontMetrics &metrics, int room)
{
    const QChar sep = QDir::separator();
    // Kept at the front: a network share's "\\" or "//", a drive's "C:\", or the root "/".
    int prefixLength = 3;
    if (path.startsWith(QString(2, sep)))
        prefixLength = 2;
    else if (path.startsWith(sep))
        prefixLength = 1;
    QString s = path;
    // Cuts characters off the front until the rest fits, then goes on to the next separator so
    // that no folder name is left half shown. "/home/ana/Saves/ruby.sgm" cut to
    // "ana/Saves/ruby.sgm" goes on to "/Saves/ruby.sgm" and comes back as "/.../Saves/ruby.sgm".
    // At 12 characters or fewer it stops even inside a name, which also ends the loop for an empty
    // string.
    for (;;) {
        while (!s.isEmpty() && metrics.horizontalAdvance(s) > room)
            s.remove(0, 1);
        if (s.startsWith(sep) || s.mid(1, 2) == QString(QLatin1Char(':')) + sep || s.size() <= 12)
            break;
        s.remove(0, 1);
    }
    return s == path ? s : path.left(prefixLength) + QStringLiteral("...") + s;
}

} // namespace orvelink
