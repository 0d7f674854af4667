#pragma once

#include <QSpinBox>

namespace orvelink {

// A whole-number spin edit that behaves the way the editor's handlers expect: the text may be
// empty (handlers ignore it), a typed value beyond the range is limited to the range instead of
// being refused, letters cannot be typed, and shownTextChanged() is emitted on every change of the
// shown text, by the user or by the program.
class SpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinEdit(QWidget *parent = nullptr);
    SpinEdit(const QString &name, int maximum, int step, int maxLength, QWidget *parent);

    // Characters that may be typed (0 = no limit).
    void setMaxLength(int length);

    // Shows value (limited to the range) as the text, as a program assignment does.
    void setValue(int value);

    // The shown text, possibly empty.
    QString text() const;
    bool isEmpty() const { return text().isEmpty(); }

    // Arrow buttons, arrow and page keys and the wheel.
    void stepBy(int steps) override;

Q_SIGNALS:
    void shownTextChanged(const QString &text);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;

private:
    int m_maxLength = 0;
};

} // namespace orvelink
