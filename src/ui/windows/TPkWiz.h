#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace orvelink {

class Editor;

// Help assistant: a professor with a speech bubble showing the help file's entries. A borderless
// window that stays on top; its light-green background is see-through. The main window waits
// while it shows (window-modal).
class TPkWiz : public QWidget
{
    Q_OBJECT

public:
    TPkWiz(Editor &editor, QWidget *mainWindow);

    static constexpr QRgb kKeyColour = 0xC0DCC0; // background, shown as see-through

    // Looks key up in the help file and shows its entry in the bubble.
    void WizShowHelp(const QString &key);

    // Puts text into the bubble: mode 1 shows both links, mode 0 only "Fermer (Echap)".
    void DisplayMsg(const QString &text, int mode);

    // Where the assistant of this size goes: beside the main window's frame, right of it when
    // the screen's work area has room there, else left of it, else over it; always inside area.
    static QPoint placeBeside(const QRect &mainWindow, const QSize &size, const QRect &area);

    // The key of the last help request, for the context help's callers.
    const QString &requestedKey() const { return m_requestedKey; }

public Q_SLOTS:
    void WizHelpClick();
    void WizQuitClick();

public:
    QLabel *WizImage = nullptr;
    QWidget *WizBulle = nullptr;
    QLabel *WizFleche = nullptr;
    QLabel *WizText = nullptr;
    QLabel *WizHelp = nullptr;
    QLabel *WizQuit = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void updateMask();

    Editor &m_editor;
    QString m_requestedKey;
    bool m_maskUpdating = false;
};

} // namespace orvelink
