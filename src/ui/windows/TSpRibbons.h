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
    TSpRibbons(Editor &editor, QWidget *mainWindow);

    static QStringList descriptions(); // 65 entries, by description number

    // Shows the stored description of special ribbon k (0-6); the main window waits until the
    // dialog is left.
    void openFor(int k);

public Q_SLOTS:
    void SpRibbonsOKClick();
    void SpRibbonsCancelClick();

protected:
    void reject() override;

private:
    Editor &m_editor;
    int m_ribbon = -1; // the special ribbon on show, 0-6
    QLabel *SpRibbonsIntro = nullptr;
    QLabel *SpRibbonsText = nullptr;
    QComboBox *SpRibbonsEdit = nullptr;
    QLabel *SpRibbonsTmp = nullptr; // hidden: the ribbon number on show, as text
    QPushButton *SpRibbonsOK = nullptr;
    QPushButton *SpRibbonsCancel = nullptr;
};

} // namespace orvelink
