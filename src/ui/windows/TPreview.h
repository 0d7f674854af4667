#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

namespace orvelink {

class Editor;

// Preview window: the Unown form or Spinda spot pattern of the shown Pokémon. The main window
// waits while it shows (window-modal), so the slot and its personality value cannot change under it.
class TPreview : public QWidget
{
    Q_OBJECT

public:
    TPreview(Editor &editor, QWidget *mainWindow);

    static constexpr int kUnown = 201;
    static constexpr int kSpinda = 327;

    // Shows the Unown form or the Spinda spot pattern of this personality value; other
    // species have no preview.
    void showFor(int national, quint32 pid);

    // The personality value on show as 8 upper-case hex digits, empty while the window is closed.
    const QString &pidText() const { return m_pidText; }

    // Draws the picture for the personality value held; false when the window cannot open.
    void ShowUnown();
    bool ShowSpin();

public Q_SLOTS:
    void BtnCloseClick();
    // Reports the colour of the picture pixel at pos (picture coordinates), blue first.
    void PkMnClick(const QPoint &pos);

public:
    QLabel *Intro = nullptr;
    QLabel *PkMn = nullptr;
    QLabel *Note = nullptr;
    QLabel *Spinda = nullptr;
    QPushButton *BtnClose = nullptr;

protected:
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool FormShow();
    void FormClose();
    void setPicture(const QImage &image, bool bitmap);
    void fitToContent();

    Editor &m_editor;
    int m_national = 0;
    quint32 m_pid = 0;
    QString m_pidText;
    QImage m_picture;        // what the picture shows
    bool m_isBitmap = false; // a painted bitmap, whose pixels can be probed (not a GIF)
};

} // namespace orvelink
