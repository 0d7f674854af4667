/*
 * Stores a page's table on the widgets themselves, as dynamic properties for the help number, the
 * edit name and the use. declareControls writes them once the page's widgets exist, and the
 * readers below then need only a widget pointer. Lookups for an inner widget climb through its
 * parents, while enableControls goes down from a root and acts on the stored use.
 */
#include "ui/binding/Controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

namespace orvelink {
namespace {

const char *const kHelp = "helpNumber";
const char *const kEdit = "editName";
const char *const kUse = "use";

// The '#' signs must stand together, since as many characters as there are '#' are replaced from
// the first one on. "Ville##" with 8 gives "Ville08"; a longer number is not cut, so "PcSlot#"
// with 30 gives "PcSlot30".
QString nameInRow(const Declared &declared, int number)
{
    QString name = QString::fromLatin1(declared.name);
    const qsizetype at = name.indexOf(QLatin1Char('#'));
    if (at < 0)
        return name;
    const qsizetype digits = name.count(QLatin1Char('#'));
    return name.replace(at, digits, QStringLiteral("%1").arg(number, int(digits), 10, QLatin1Char('0')));
}

// A check box's text as a name: no mnemonic, and without what explains it ("Île du Sud
// activée (Passe Eon requis)." is "Île du Sud activée").
QString captionOf(const QWidget *control)
{
    const auto *box = qobject_cast<const QAbstractButton *>(control);
    QString text = box ? box->text() : control->accessibleName();
    text.remove(QLatin1Char('&'));
    const qsizetype aside = text.indexOf(QStringLiteral(" ("));
    if (aside > 0)
        text.truncate(aside);
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0x00A0)))
        text.chop(1);
    return text.trimmed();
}

} // namespace

void declareControls(QWidget *root, std::initializer_list<Declared> table)
{
    for (const Declared &declared : table) {
        for (int k = 0; k < declared.count; ++k) {
            const QString name = nameInRow(declared, declared.first + k);
            // findChild looks only below root, so root's own name is compared first.
            QWidget *control = root->objectName() == name ? root : root->findChild<QWidget *>(name);
            Q_ASSERT_X(control, "declareControls", qPrintable(name));
            if (!control)
                continue;
            // Counted from k, not from the row's number: help 100 with helpStep 2 gives the third
            // control 104, whatever first is.
            control->setProperty(kHelp, declared.help + k * declared.helpStep);
            QString edit = declared.edit ? QCoreApplication::translate("Controls", declared.edit) : QString();
            // A box of a row is named after its own caption ("Badge 3", "vol vers Poivressel").
            if (edit.contains(QLatin1String("%1")))
                edit = edit.arg(captionOf(control));
            control->setProperty(kEdit, edit);
            // Set even when there is no edit name, because isDeclared tests this property.
            control->setProperty(kUse, int(declared.use));
        }
    }
}

// captionOf reads this name for a control that is not a button, so give it before declareControls
// when the edit name holds "%1".
void nameForReaders(QWidget *root, std::initializer_list<std::pair<const char *, const char *>> names)
{
    for (const auto &[name, spoken] : names) {
        QWidget *control = root->findChild<QWidget *>(QString::fromLatin1(name));
        Q_ASSERT_X(control, "nameForReaders", name);
        if (control)
            control->setAccessibleName(QCoreApplication::translate("Controls", spoken));
    }
}

bool isDeclared(const QWidget *control)
{
    return control && control->property(kUse).isValid();
}

int helpNumberOf(const QWidget *control)
{
    return control ? control->property(kHelp).toInt() : 0;
}

QString editNameOf(const QWidget *control)
{
    return control ? control->property(kEdit).toString() : QString();
}

Use useOf(const QWidget *control)
{
    return isDeclared(control) ? Use(control->property(kUse).toInt()) : Use::Never;
}

QWidget *declaredControlOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (isDeclared(w))
            return w;
    }
    return nullptr;
}

QString editNameAround(const QWidget *widget)
{
    // A declared control with an empty edit name is passed over here, unlike in declaredControlOf;
    // the climb ends at the window.
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString name = editNameOf(w);
        if (!name.isEmpty())
            return name;
    }
    return QCoreApplication::translate("Controls", "modification");
}

void enableControls(QWidget *root, bool stateOpen)
{
    // Undeclared children count as Never and keep the state they have; root itself is not visited.
    for (QWidget *control : root->findChildren<QWidget *>()) {
        switch (useOf(control)) {
        case Use::WithState:
            control->setEnabled(stateOpen);
            break;
        case Use::Always:
            control->setEnabled(true);
            break;
        case Use::Never:
            break;
        }
    }
}

} // namespace orvelink
