#include "ui/widgets/SpinEdit.h"

#include <QLineEdit>

namespace orvelink {

SpinEdit::SpinEdit(QWidget *parent) : QSpinBox(parent)
{
    setRange(0, 0);
    setAccelerated(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(true);
    // Every change of the shown text reaches the handlers, including an emptied box.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString &text) { Q_EMIT shownTextChanged(text); });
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

void SpinEdit::setValue(int value)
{
    const QString before = lineEdit()->text();
    QSpinBox::setValue(value);
    // An emptied box shows its value again when the program sets it, even if unchanged.
    const QString shown = QString::number(this->value());
    if (lineEdit()->text() != shown)
        lineEdit()->setText(shown);
    else if (shown != before)
        Q_EMIT shownTextChanged(shown); // the base class changed the text with the editor's signals blocked
}

void SpinEdit::stepBy(int steps)
{
    // The base class refreshes its editor with the editor's signals blocked, so a step would
    // change the shown value without telling the handlers and the edit would never be stored.
    const QString before = lineEdit()->text();
    QSpinBox::stepBy(steps);
    const QString shown = lineEdit()->text();
    if (shown != before)
        Q_EMIT shownTextChanged(shown);
}

QString SpinEdit::text() const { return lineEdit()->text(); }

QValidator::State SpinEdit::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos);
    if (input.isEmpty())
        return QValidator::Intermediate;
    for (const QChar c : input) {
        if (!c.isDigit())
            return QValidator::Invalid;
    }
    if (m_maxLength > 0 && input.size() > m_maxLength)
        return QValidator::Invalid;
    // Beyond the range: limited to it rather than refused.
    bool ok = false;
    const qlonglong typed = input.toLongLong(&ok);
    if (!ok || typed > maximum()) {
        input = QString::number(maximum());
        pos = static_cast<int>(input.size());
    }
    return QValidator::Acceptable;
}

int SpinEdit::valueFromText(const QString &text) const
{
    bool ok = false;
    const qlonglong typed = text.toLongLong(&ok);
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
