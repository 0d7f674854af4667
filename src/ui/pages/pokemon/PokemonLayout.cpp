#include "ui/pages/pokemon/PokemonLayout.h"

#include "ui/widgets/SpinEdit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVariant>

#include <algorithm>

namespace orvelink::pokemonlayout {

namespace {

// Upper bound of a text's width in a font: the sum of its characters' advances. Shaping every
// entry of the long lists (387 species, 355 moves) costs a good part of the start-up; a character's
// advance is measured once per font and kerning only brings the letters closer. Texts whose
// characters need shaping together (marks, surrogate pairs) are measured whole.
int textWidthBound(const QFontMetrics &metrics, const QString &text, QHash<char16_t, int> &advances)
{
    int width = 0;
    for (const QChar c : text) {
        if (c.isSurrogate() || c.isMark())
            return std::max(width, metrics.horizontalAdvance(text));
        auto found = advances.constFind(c.unicode());
        if (found == advances.cend())
            found = advances.insert(c.unicode(), metrics.horizontalAdvance(c));
        width += *found;
    }
    return width;
}

int widestEntryText(const QComboBox *box)
{
    static QHash<QString, QHash<char16_t, int>> advancesByFont;
    QHash<char16_t, int> &advances = advancesByFont[box->font().key()];
    const QFontMetrics metrics = box->fontMetrics();
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, textWidthBound(metrics, box->itemText(i), advances));
    return widest;
}

// The size of a combo box around a text that wide.
QSize boxSizeFor(const QComboBox *box, int textWidth)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QSize contents(textWidth, box->fontMetrics().height());
    return box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, box);
}

int boxWidthFor(const QComboBox *box, int textWidth)
{
    return boxSizeFor(box, textWidth).width();
}

// A combo box sized around a text width given to it. Qt's own size policies either measure
// every entry (shaping each text) or build the box's popup list at once; this page has nineteen
// boxes and the longest lists of the program, so it measures them once, the cheap way.
class FittedBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void setTextWidth(int width)
    {
        m_textWidth = width;
        updateGeometry();
    }

    QSize sizeHint() const override { return m_textWidth < 0 ? QComboBox::sizeHint() : boxSizeFor(this, m_textWidth); }
    QSize minimumSizeHint() const override
    {
        return m_textWidth < 0 ? QComboBox::minimumSizeHint() : boxSizeFor(this, m_textWidth);
    }

private:
    int m_textWidth = -1;
};

// The same for a long list that several boxes share (the four moves): it is measured once for
// the font they show it in, and the measure is kept on the list itself and goes with it.
int sharedListWidth(const QComboBox *box)
{
    QAbstractItemModel *model = box->model();
    const QByteArray key = "widestEntry:" + box->font().key().toUtf8();
    QVariant text = model->property(key.constData());
    if (!text.isValid()) {
        text = widestEntryText(box);
        model->setProperty(key.constData(), text);
    }
    return boxWidthFor(box, text.toInt());
}

} // namespace

QLabel *caption(const QString &text, QWidget *parent)
{
    return new QLabel(text, parent);
}

QComboBox *combo(const QString &name, QWidget *parent)
{
    auto *box = new FittedBox(parent);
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
    auto *box = new FittedBox(parent);
    box->setObjectName(name);
    // Sized by a number of characters, as wide as that many capitals.
    box->setTextWidth(characters * box->fontMetrics().horizontalAdvance(QLatin1Char('X')));
    box->setMaxVisibleItems(20);
    box->setModel(model);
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
    for (QComboBox *box : boxes) {
        // As the box's own "adjust to contents" would, but measured the cheap way above, and
        // again whenever the list changes (the places of a party or a box).
        auto *fitted = dynamic_cast<FittedBox *>(box);
        const auto fit = [box, fitted] {
            if (fitted)
                fitted->setTextWidth(widestEntryText(box));
            else
                box->setMinimumWidth(boxWidthFor(box, widestEntryText(box)));
        };
        fit();
        QAbstractItemModel *model = box->model();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, box, fit);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, box, fit);
        QObject::connect(model, &QAbstractItemModel::modelReset, box, fit);
        QObject::connect(model, &QAbstractItemModel::dataChanged, box, fit);
    }
}

void fitToWidestEntry(std::initializer_list<QComboBox *> boxes)
{
    for (QComboBox *box : boxes)
        box->setMinimumWidth(sharedListWidth(box));
}

void fitPopupToEntries(QComboBox *box)
{
    box->view()->setMinimumWidth(sharedListWidth(box));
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
