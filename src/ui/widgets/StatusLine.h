#pragma once

#include <QObject>
#include <QString>

class QFontMetrics;
class QLabel;
class QMainWindow;
class QTimer;

namespace orvelink {

// The status bar's one text: the open file's path, shortened at the front to the room there is,
// or for a few seconds after a save the time it was saved at; with no file open, how to open one.
class StatusLine : public QObject
{
    Q_OBJECT

public:
    explicit StatusLine(QMainWindow *window);

    QLabel *label() const { return m_label; }

    // Shows path (how to open a file for an empty one) unless the saved notice is up; shown again at every
    // change of the window's width. Its tooltip gives the whole path and what the file is.
    void showPath(const QString &path, const QString &description = {});
    // "Sauvegarde enregistrée à HH:mm", then the path again.
    void showSaved();
    // A short notice (what was undone), then the path again.
    void showNotice(const QString &text);
    // A warning the player must see without being stopped (the journal could not be written),
    // kept until the path is shown again.
    void showWarning(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show();

    QMainWindow *m_window;
    QLabel *m_label;
    QTimer *m_savedNotice;
    QString m_path;
    QString m_description;
};

// The path in a room of width pixels: cut at the front after the root ("/.../Saves/ruby.sgm").
QString shortenedPath(const QString &path, const QFontMetrics &metrics, int room);

} // namespace orvelink
