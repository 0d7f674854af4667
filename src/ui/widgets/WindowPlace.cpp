/*
 * Puts a window at its designed size in the middle of the primary screen, then lets the geometry
 * stored by remember() override that.
 */
#include "ui/widgets/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace orvelink::windowplace {
namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");

} // namespace

void restore(QWidget *window, QSize designed)
{
    window->setMinimumSize(designed);
    window->resize(designed);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - QPoint(designed.width() / 2, designed.height() / 2));
    // Comes last so that a stored place wins; with nothing stored the array is empty and the
    // centred place stands.
    window->restoreGeometry(QSettings().value(kGeometryKey).toByteArray());
}

void remember(const QWidget *window)
{
    QSettings().setValue(kGeometryKey, window->saveGeometry());
}

} // namespace orvelink::windowplace
