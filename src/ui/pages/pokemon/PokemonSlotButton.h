#pragma once

#include "core/pokemon/PcStorage.h"

#include <QPixmap>
#include <QPoint>
#include <QPushButton>

namespace orvelink {

// One place of the party or of a PC box as a button: the species' picture with the nickname
// (and the level), an egg drawn as an egg, an empty place blank. A Pokémon is dragged from one
// place and dropped onto another; what a drop does is the owner's to decide.
class PokemonSlotButton : public QPushButton
{
    Q_OBJECT

public:
    // Beside: picture on the left, nickname over level (the boxes page's party); Under: picture
    // over the nickname (the box grid); Line: a small picture, the nickname and the level on one
    // line (the Pokémon page's party strip).
    enum class Shape { Beside, Under, Line };

    PokemonSlotButton(const QString &name, storage::Place place, Shape shape, QWidget *parent);

    struct Entry
    {
        bool empty = true;
        bool egg = false;
        bool bad = false; // a record whose checksum fails: the game's "Bad Egg"
        QPixmap picture;  // the species' picture, none when unknown
        QString name;
        int level = 0; // 0: not shown
    };
    void setEntry(const Entry &entry);
    const Entry &entry() const { return m_entry; }
    storage::Place place() const { return m_place; }
    void setPlace(storage::Place place) { m_place = place; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the nickname is drawn at the button's present size, before any font reduction.
    QRect nameArea() const;

    static QPixmap eggPicture(int size);

Q_SIGNALS:
    // A Pokémon dragged from `from` was dropped on this place.
    void dropped(storage::Place from, storage::Place to);
    void menuRequested(storage::Place place, const QPoint &globalPos);
    void doubleClicked(storage::Place place);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Areas
    {
        QRect picture, name, level; // level: null when none is shown
    };
    Areas areas() const;
    QString shownName() const;
    QString shownLevel() const;

    storage::Place m_place;
    Shape m_shape;
    Entry m_entry;
    QPoint m_pressedAt;
    bool m_pressed = false;
};

} // namespace orvelink
