#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace orvelink {

class Editor;

// Special ribbons dialog: which description the game shows for one of the seven special
// ribbons. The choice is one byte per ribbon in the game state, shared by every Pokémon.
class TSpRibbons : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDescriptionsOffset = 200227; // one byte per special ribbon 0-6

    TSpRibbons(Editor &editor, QWidget *mainWindow);

    static QStringList descriptions(); // 65 entries, by description number

    // Shows the stored description of special ribbon k (0-6) and disables the main window
    // until the dialog is left.
    void openFor(int k);

public Q_SLOTS:
    void SpRibbonsOKClick();
    void SpRibbonsCancelClick();

protected:
    void hideEvent(QHideEvent *event) override;
    void reject() override;

private:
    void FormHide();

    Editor &m_editor;
    QWidget *m_mainWindow;
    QLabel *SpRibbonsIntro = nullptr;
    QLabel *SpRibbonsText = nullptr;
    QComboBox *SpRibbonsEdit = nullptr;
    QLabel *SpRibbonsTmp = nullptr;
    QPushButton *SpRibbonsOK = nullptr;
    QPushButton *SpRibbonsCancel = nullptr;
};

} // namespace orvelink
