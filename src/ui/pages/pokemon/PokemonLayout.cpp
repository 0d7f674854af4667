#include "ui/pages/pokemon/PokemonLayout.h"

#include "ui/widgets/SpinEdit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVariant>

#include <algorithm>

namespace orvelink::pokemonlayout {

namespace {

// The width a combo box needs to show its widest entry whole.
int widestEntryWidth(const QComboBox *box)
{
    // Boxes that share one long list (the four moves) measure it once for the font they show it
    // in; the measure is kept on the list itself and goes with it.
    QAbstractItemModel *model = box->model();
    const QByteArray key = "widestEntry:" + box->font().key().toUtf8();
    QVariant text = model->property(key.constData());
    if (!text.isValid()) {
        int widest = 0;
        for (int i = 0; i < box->count(); ++i)
            widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
        text = widest;
        model->setProperty(key.constData(), text);
    }
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QSize contents(text.toInt(), box->fontMetrics().height());
    return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, box).width();
}

} // namespace

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

QComboBox *combo(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

QComboBox *combo(const QString &name, const QStringList &items, QWidget *parent)
{
    QComboBox *box = combo(name, parent);
    box->addItems(items);
    return box;
}

QComboBox *sharedCombo(const QString &name, QStringListModel *model, int characters, QWidget *parent)
{
    QComboBox *box = combo(name, parent);
    box->setModel(model);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(characters);
    box->setMaxVisibleItems(20);
    return box;
}

QCheckBox *check(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

QGridLayout *tightGrid(QWidget *group)
{
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(3, 2, 3, 3);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    return grid;
}

void fitToEntries(std::initializer_list<QComboBox *> boxes)
{
    for (QComboBox *box : boxes)
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void fitToWidestEntry(std::initializer_list<QComboBox *> boxes)
{
    for (QComboBox *box : boxes)
        box->setMinimumWidth(widestEntryWidth(box));
}

void fitPopupToEntries(QComboBox *box)
{
    box->view()->setMinimumWidth(widestEntryWidth(box));
}

int fitRows(QWidget *group)
{
    const int rowHeight = group->fontMetrics().height() + 6;
    for (SpinEdit *spin : group->findChildren<SpinEdit *>()) {
        spin->setMinimumWidth(spin->fontMetrics().horizontalAdvance(QString::number(spin->maximum())) + 23);
        spin->setFixedHeight(rowHeight);
    }
    for (QComboBox *box : group->findChildren<QComboBox *>())
        box->setFixedHeight(rowHeight);
    return rowHeight;
}

} // namespace orvelink::pokemonlayout
