#pragma once

#include <QSize>

class QWidget;

namespace orvelink {

// Where a window opens: at its designed size (also its least) in the middle of the screen, or
// where and as large as the player left it last time.
namespace windowplace {

void restore(QWidget *window, QSize designed);
// Kept for the next start, once the window is closing.
void remember(const QWidget *window);

} // namespace windowplace
} // namespace orvelink
