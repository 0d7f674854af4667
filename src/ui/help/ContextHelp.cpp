#include "ui/help/ContextHelp.h"

#include "ui/help/HelpNumbers.h"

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
const char *const kNumberProperty = "helpNumber";

} // namespace

ContextHelp::ContextHelp(QMainWindow *window, QMenu *helpMenu) : QObject(window), m_window(window)
{
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F1), window);
    connect(menuKey, &QShortcut::activated, this,
            [window, helpMenu] { window->menuBar()->setActiveAction(helpMenu->menuAction()); });
    QMenuBar *bar = window->menuBar();
    auto *button = new QToolButton(bar);
    button->setObjectName(QStringLiteral("ContextHelpButton"));
    button->setText(QStringLiteral("?"));
    button->setToolTip(QStringLiteral("Aide contextuelle (Maj+F1)\u00A0: cliquez ensuite sur un élément"));
    button->setAutoRaise(true);
    // A mouse button: Tab and the focus after a load belong to the pages.
    button->setFocusPolicy(Qt::NoFocus);
    bar->setCornerWidget(button, Qt::TopRightCorner);
    connect(button, &QToolButton::clicked, this, [] { QWhatsThis::enterWhatsThisMode(); });
    auto *key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), window);
    connect(key, &QShortcut::activated, this, [] { QWhatsThis::enterWhatsThisMode(); });
    qApp->installEventFilter(this);
}

ContextHelp::~ContextHelp()
{
    qApp->removeEventFilter(this);
}

bool ContextHelp::isEditable(const QWidget *w, bool includePlainEdits)
{
    if (qobject_cast<const QComboBox *>(w) || qobject_cast<const QSpinBox *>(w) || qobject_cast<const QCheckBox *>(w) ||
        qobject_cast<const QListWidget *>(w) || qobject_cast<const QRadioButton *>(w) ||
        qobject_cast<const QPushButton *>(w))
        return true;
    if (const auto *edit = qobject_cast<const QLineEdit *>(w)) {
        // The inner editor of a spin edit or combo box is part of its owner.
        if (qobject_cast<const QAbstractSpinBox *>(edit->parentWidget()) ||
            qobject_cast<const QComboBox *>(edit->parentWidget()))
            return false;
        return includePlainEdits || !edit->property("plainEdit").toBool();
    }
    return false;
}

QList<QWidget *> ContextHelp::widgetsOf(const QWidget *window)
{
    QList<QWidget *> own = window->findChildren<QWidget *>();
    own.removeIf([window](const QWidget *w) { return w->window() != window; });
    return own;
}

void ContextHelp::numberControls(const QWidget *root)
{
    const QWidget *window = root->window();
    for (QWidget *child : root->findChildren<QWidget *>()) {
        if (child->window() != window || child->objectName().isEmpty())
            continue;
        // A display that explains itself (property "contextHelp") has help as the controls do.
        const bool helped = isEditable(child, true) || child->property("contextHelp").toBool();
        child->setProperty(kNumberProperty, helped ? helpnumbers::of(child->objectName()) : kNone);
    }
}

int ContextHelp::numberOf(const QWidget *control)
{
    return control ? control->property(kNumberProperty).toInt() : kNone;
}

QString ContextHelp::nameOf(int number)
{
    return helpnumbers::nameOf(number);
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
    int number = kNone;
    for (QWidget *w = widget; w && w != m_window && number == kNone; w = w->parentWidget())
        number = numberOf(w);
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
