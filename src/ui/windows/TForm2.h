#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace orvelink {

class Editor;

// About window: what the editor is, with a link to its web page when the build has one. Not
// modal; closing only hides it.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    TForm2(Editor &editor, QWidget *mainWindow);

    // Opens the link's address in the desktop's browser; http and https only.
    void LinkClick();

public:
    QLabel *Link2 = nullptr;
    QLabel *About2 = nullptr;
    QLabel *Mew = nullptr;
    QLabel *About = nullptr;
    QLabel *Notice = nullptr;
    QFrame *CloseBevel = nullptr;
    QLabel *CloseLabel = nullptr;
    QLabel *Link = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CloseLabelLook(bool hovered);

    Editor &m_editor;
};

} // namespace orvelink
