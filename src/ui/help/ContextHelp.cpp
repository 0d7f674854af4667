/*
 * Adds a help mode to one window and turns a click made in that mode into a help number. The
 * constructor sets up the ways in and filters the whole application's events, so eventFilter sees
 * the help events Qt sends to any widget. It keeps those of its own window, looks up the number of
 * the nearest declared control and emits helpRequested.
 */
#include "ui/help/ContextHelp.h"

#include "ui/binding/Controls.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QWhatsThis>

namespace orvelink {
namespace {

constexpr int kNone = 0;

} // namespace

ContextHelp::ContextHelp(QMainWindow *window, QMenu *helpMenu) : QObject(window), m_window(window)
{
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F1), window);
    connect(menuKey, &QShortcut::activated, this,
            [window, helpMenu] { window->menuBar()->setActiveAction(helpMenu->menuAction()); });
    QMenuBar *bar = window->menuBar();
    // m_button must be set before retranslate() runs below, since that call dereferences it.
    auto *button = m_button = new QToolButton(bar);
    button->setObjectName(QStringLiteral("ContextHelpButton"));
    button->setText(QStringLiteral("?"));
    retranslate();
    button->setAutoRaise(true);
    // A mouse button: Tab and the focus after a load belong to the pages.
    button->setFocusPolicy(Qt::NoFocus);
    bar->setCornerWidget(button, Qt::TopRightCorner);
    connect(button, &QToolButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });
    auto *key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), window);
    connect(key, &QShortcut::activated, this, [] { QWhatsThis::enterWhatsThisMode(); });
    qApp->installEventFilter(this);
}

void ContextHelp::retranslate()
{
    m_button->setToolTip(tr("Aide contextuelle (Maj+F1)\u00A0: cliquez ensuite sur un élément"));
}

ContextHelp::~ContextHelp()
{
    qApp->removeEventFilter(this);
}

bool ContextHelp::isControl(const QWidget *w)
{
    // The casts accept subclasses too. A QToolButton matches none of them, so the "?" button
    // itself does not count as a control.
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QSpinBox *>(w) || qobject_cast<const QCheckBox *>(w) ||
        qobject_cast<const QListWidget *>(w) || qobject_cast<const QRadioButton *>(w) ||
        qobject_cast<const QPushButton *>(w))
        return true;
    // The inner editor of a spin edit or combo box is part of its owner.
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return !qobject_cast<const QAbstractSpinBox *>(edit->parentWidget()) &&
               !qobject_cast<const QComboBox *>(edit->parentWidget());
    return false;
}

QString ContextHelp::nameOf(const QWidget *window, int number)
{
    // The search also descends into dialogs parented to the window; the window() test leaves their
    // controls out.
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() == window && helpNumberOf(w) == number)
            return w->objectName();
    }
    return {};
}

bool ContextHelp::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::WhatsThis && type != QEvent::QueryWhatsThis) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != m_window)
        return false;
    // A click on an inner part (a spin edit's editor) belongs to the nearest named control.
    const int number = helpNumberOf(declaredControlOf(widget));
    // Qt first queries whether help exists, then sends the click. For the control declared with
    // 207, both events are accepted, but only the click emits helpRequested(207). With 0 the event
    // is ignored and nothing is emitted. Either way, returning true keeps the widget from handling
    // it itself.
    event->setAccepted(number != kNone);
    if (type == QEvent::WhatsThis && number != kNone) {
        // Qt leaves the "?" mode by itself only for requests nobody answered.
        if (QWhatsThis::inWhatsThisMode())
            QWhatsThis::leaveWhatsThisMode();
        Q_EMIT helpRequested(number);
    }
    return true;
}

} // namespace orvelink
