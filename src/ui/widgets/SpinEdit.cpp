#include "ui/widgets/SpinEdit.h"

#include "core/state/FieldError.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace orvelink {
namespace {

bool isAsciiDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

SpinEdit::SpinEdit(QWidget *parent) : QSpinBox(parent)
{
    setRange(0, 0);
    setAccelerated(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(true);
    m_accepted = lineEdit()->text();
    // Every change of the shown text reaches the handlers, including an emptied box.
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::editorTextChanged);
    // The base class also changes the text with the editor's signals blocked (a new range).
    connect(this, &QSpinBox::valueChanged, this, [this] { m_accepted = lineEdit()->text(); });
    connect(this, &QAbstractSpinBox::editingFinished, this, &SpinEdit::handOverTyping);
}

void SpinEdit::finishTyping()
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto *spin = qobject_cast<SpinEdit *>(w)) {
            spin->handOverTyping();
            return;
        }
    }
}

void SpinEdit::handOverTyping()
{
    if (!m_typingHeld)
        return;
    m_typingHeld = false;
    Q_EMIT shownTextChanged(lineEdit()->text());
}

SpinEdit::SpinEdit(const QString &name, int maximum, int step, int maxLength, QWidget *parent) : SpinEdit(parent)
{
    setObjectName(name);
    setRange(0, maximum);
    setSingleStep(step);
    setMaxLength(maxLength);
}

void SpinEdit::setMaxLength(int length)
{
    m_maxLength = length;
    lineEdit()->setMaxLength(length > 0 ? length : 32767);
}

void SpinEdit::editorTextChanged(const QString &text)
{
    const QString refusal = refusalOf(text);
    if (refusal.isEmpty()) {
        m_accepted = text;
        if (m_holdsTyping && !m_programSets && lineEdit()->hasFocus()) {
            m_typingHeld = true;
            return;
        }
        m_typingHeld = false;
        Q_EMIT shownTextChanged(text);
        return;
    }
    // Put back what was shown: the refused text never becomes a value, so nothing is stored.
    {
        const QSignalBlocker blocker(lineEdit());
        lineEdit()->setText(m_accepted);
    }
    Q_EMIT refused(refusal);
}

QString SpinEdit::refusalOf(const QString &text) const
{
    if (text.isEmpty())
        return {};
    bool ok = isAsciiDigits(text);
    if (ok && m_refusesBeyondRange) {
        const qlonglong typed = text.toLongLong(&ok);
        ok = ok && typed <= maximum();
    }
    if (ok)
        return {};
    // One pass over the three: a typed "%2" in the message stays as typed.
    return tr("%1\nValeurs acceptées\u00A0: de %2 à %3.")
        .arg(FieldError::notAnInteger(text).message(), QLocale().toString(minimum()), QLocale().toString(maximum()));
}

void SpinEdit::setValue(int value)
{
    const QScopedValueRollback<bool> program(m_programSets, true);
    const QString before = lineEdit()->text();
    QSpinBox::setValue(value);
    // An emptied box shows its value again when the program sets it, even if unchanged.
    const QString shown = QString::number(this->value());
    if (lineEdit()->text() != shown) {
        lineEdit()->setText(shown);
    } else if (shown != before) {
        m_accepted = shown;
        Q_EMIT shownTextChanged(shown); // the base class changed the text with the editor's signals blocked
    }
}

void SpinEdit::stepBy(int steps)
{
    // The base class refreshes its editor with the editor's signals blocked, so a step would
    // change the shown value without telling the handlers and the edit would never be stored.
    const QScopedValueRollback<bool> program(m_programSets, true);
    const QString before = lineEdit()->text();
    QSpinBox::stepBy(steps);
    const QString shown = lineEdit()->text();
    if (shown != before) {
        m_accepted = shown;
        m_typingHeld = false;
        Q_EMIT shownTextChanged(shown);
    }
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

QValidator::State SpinEdit::validate(QString &input, int &pos) const
{
    if (input.isEmpty())
        return QValidator::Intermediate;
    if (m_maxLength > 0 && input.size() > m_maxLength)
        return QValidator::Invalid;
    // Let a text that is no value through: the editor's change refuses it with a message,
    // where an invalid state would drop the keystroke without a word.
    if (!isAsciiDigits(input))
        return QValidator::Intermediate;
    bool ok = false;
    const qlonglong typed = input.toLongLong(&ok);
    if (!ok || typed > maximum()) {
        if (m_refusesBeyondRange)
            return QValidator::Intermediate;
        // Beyond the range: limited to it rather than refused.
        input = QString::number(maximum());
        pos = static_cast<int>(input.size());
    }
    return QValidator::Acceptable;
}

int SpinEdit::valueFromText(const QString &text) const
{
    bool ok = false;
    const qlonglong typed = isAsciiDigits(text) ? text.toLongLong(&ok) : 0;
    if (!ok)
        return 0;
    return static_cast<int>(qBound(static_cast<qlonglong>(minimum()), typed, static_cast<qlonglong>(maximum())));
}

void SpinEdit::fixup(QString &input) const
{
    // Leaving an empty box keeps it empty; the handlers ignore it.
    Q_UNUSED(input);
}

} // namespace orvelink
