#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QStringListModel;
class QWidget;

// Small builders the three groups of the Pokémon page share, so each group reads as its rows.
namespace orvelink::pokemonlayout {

QLabel *caption(const QString &text, QWidget *parent);
QComboBox *combo(const QString &name, QWidget *parent);
QComboBox *combo(const QString &name, const QStringList &items, QWidget *parent);
// A combo box over a long list shared by several boxes, not measured item by item.
QComboBox *sharedCombo(const QString &name, QStringListModel *model, int characters, QWidget *parent);
QCheckBox *check(const QString &name, const QString &text, QWidget *parent);
// A grid with the page's tight margins and spacing.
QGridLayout *tightGrid(QWidget *group);

// Lists of a few fixed entries are as wide as their widest entry.
void fitToEntries(std::initializer_list<QComboBox *> boxes);
// The long shared lists are as wide as their widest entry too, measured once here rather than
// by the combo box on every size request.
void fitToWidestEntry(std::initializer_list<QComboBox *> boxes);
// The box's list opens as wide as its widest entry, whatever the box's own width.
void fitPopupToEntries(QComboBox *box);
// Every input row of the group is kept to the height of its text, and number boxes give way
// down to the width of their largest number. Returns the row height.
int fitRows(QWidget *group);

} // namespace orvelink::pokemonlayout
