#pragma once

#include <QWidget>

class QLabel;
class QTextEdit;
class QPushButton;

namespace orvelink {

class Editor;

// Credits window: acknowledgements; the main window waits while it shows (window-modal).
class TCredits : public QWidget
{
    Q_OBJECT

public:
    TCredits(Editor &editor, QWidget *mainWindow);

public Q_SLOTS:
    void BtnFermerClick();

public:
    QLabel *CreditsIntro = nullptr;
    QTextEdit *CreditsText = nullptr;
    QPushButton *BtnFermer = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fillCredits();

    Editor &m_editor;
};

} // namespace orvelink
