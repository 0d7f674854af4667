#pragma once

#include <QSpinBox>

namespace orvelink {

// A whole-number spin edit that behaves the way the editor's handlers expect: the text may be
// empty (handlers ignore it), a typed value beyond the range is limited to the range (or
// refused, see setRefusesBeyondRange), and shownTextChanged() is emitted on every change of the
// shown text, by the user or by the program. Only ASCII digits make a value: any other
// character (a letter, a full-width or Arabic-Indic digit) is refused with refused(), the text
// is put back as it was and no handler runs.
class SpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinEdit(QWidget *parent = nullptr);
    SpinEdit(const QString &name, int maximum, int step, int maxLength, QWidget *parent);

    // Characters that may be typed (0 = no limit).
    void setMaxLength(int length);

    // For a field whose range is what the game can hold: a typed value beyond it is refused
    // rather than limited to the range.
    void setRefusesBeyondRange(bool refuses) { m_refusesBeyondRange = refuses; }

    // For a value others are worked out from (a level gives the experience): what the player
    // types reaches the handlers once, when the number is complete (Enter, leaving the box, or
    // finishTyping() before a command), so that typing "12" never makes it 1 on the way.
    void setHoldsTyping(bool holds) { m_holdsTyping = holds; }
    // Hands the number typed into the box in use, if one is held, to its handlers.
    static void finishTyping();

    // Shows value (limited to the range) as the text, as a program assignment does.
    void setValue(int value);

    // The shown text, possibly empty.
    QString text() const;
    bool isEmpty() const { return text().isEmpty(); }

    // Arrow buttons, arrow and page keys and the wheel.
    void stepBy(int steps) override;

Q_SIGNALS:
    void shownTextChanged(const QString &text);
    // A typed text that is no value of this spin edit; message is the French error to show.
    void refused(const QString &message);

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;

private:
    void editorTextChanged(const QString &text);
    void handOverTyping();
    QString refusalOf(const QString &text) const; // empty when text may be shown

    int m_maxLength = 0;
    bool m_refusesBeyondRange = false;
    bool m_holdsTyping = false;
    bool m_typingHeld = false; // typed text not handed over yet
    bool m_programSets = false;
    QString m_accepted; // the text last shown, put back after a refusal
};

} // namespace orvelink
