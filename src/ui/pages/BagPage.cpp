#include "ui/pages/BagPage.h"

#include "core/data/Vocabulary.h"
#include "core/state/Pictures.h"
#include "core/world/Bag.h"
#include "ui/binding/Controls.h"
#include "ui/binding/Editor.h"
#include "ui/widgets/SpinEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace orvelink {
namespace {

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

constexpr QSize kPictureBox(96, 36);

} // namespace

BagPage::BagPage(Editor &editor, QWidget *parent) : Page(editor, QStringLiteral("PageItems"), parent)
{
    // The top row lies in a box no wider than the item group, so the bag picture stays above the
    // lists when the window is enlarged. Created first, it keeps the controls' order for help.
    auto *topRow = new QWidget(this);
    auto *menuLabel = new QLabel(tr("Emplacement à modifier\u00A0:"), topRow);
    ItemsMenuEdit = new QComboBox(topRow);
    ItemsMenuEdit->setObjectName(QStringLiteral("ItemsMenuEdit"));
    ItemsMenuEdit->addItems(vocab::pockets());
    auto *countLabel = new QLabel(tr("Nombre d'objets\u00A0:"), topRow);
    ItemsNombreEdit = new QLineEdit(topRow);
    ItemsNombreEdit->setObjectName(QStringLiteral("ItemsNombreEdit"));
    ItemsNombreEdit->setReadOnly(true);
    ItemsNombreEdit->setEnabled(false);
    ItemsNombreEdit->setFixedWidth(36);
    RubySapp = new QLabel(topRow);
    RubySapp->setObjectName(QStringLiteral("RubySapp"));
    RubySapp->setFixedSize(kPictureBox);
    RubySapp->setAlignment(Qt::AlignCenter);

    auto *top = new QHBoxLayout(topRow);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(6);
    top->addWidget(menuLabel);
    top->addWidget(ItemsMenuEdit);
    top->addSpacing(4);
    top->addWidget(countLabel);
    top->addWidget(ItemsNombreEdit);
    top->addStretch(1);
    top->addWidget(RubySapp);

    auto *group = new QGroupBox(tr("Liste des objets de cet élément\u00A0:"), this);
    group->setObjectName(QStringLiteral("ItemsGroup"));
    // Two columns of rows use the page's whole width: margins are kept small.
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    // Each column's heading stands over the item lists and the quantities; a single padded
    // text would not fit two columns in the page's width.
    for (int column = 0; column < 2; ++column) {
        grid->addWidget(new QLabel(tr("Nom de l'objet\u00A0:"), group), 0, 4 * column + 1);
        grid->addWidget(new QLabel(tr("Quantité\u00A0:"), group), 0, 4 * column + 2);
    }
    for (int row = 1; row <= kRows; ++row) {
        const auto k = static_cast<std::size_t>(row - 1);
        auto *label = new QLabel(tr("Objet n°%1\u00A0:").arg(twoDigits(row)), group);
        auto *combo = new QComboBox(group);
        combo->setObjectName(QStringLiteral("ItemsEdit") + twoDigits(row));
        combo->setModel(editor.lists.items);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(9);
        combo->setMaxVisibleItems(20);
        auto *spin = new SpinEdit(QStringLiteral("ItemsNum") + twoDigits(row), bag::kMaxQuantity, 255, 5, group);
        spin->setRefusesBeyondRange(true); // beyond the storage's limit the game would lose items
        ItemsEdit[k] = combo;
        ItemsNum[k] = spin;
        // Odd rows on the left, even rows on the right.
        const int line = (row + 1) / 2;
        const int column = 4 * ((row - 1) % 2);
        grid->addWidget(label, line, column);
        grid->addWidget(combo, line, column + 1);
        grid->addWidget(spin, line, column + 2);
        connect(combo, &QComboBox::activated, this, [this, row](int index) { ItemsEditChange(row, index); });
        connect(spin, &SpinEdit::shownTextChanged, this,
                [this, row](const QString &text) { ItemsNumChange(row, text); });
    }
    // The columns stand close enough for the longest item names ("CT19: Giga-Sangsues") to
    // show whole in their lists at the window's designed width.
    grid->setColumnMinimumWidth(3, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(kRows / 2 + 1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(topRow);
    layout->addWidget(group, 1);

    connect(ItemsMenuEdit, &QComboBox::activated, this, &BagPage::ItemsMenuEditChange);
    keepChoice(ItemsMenuEdit);
    // The pocket shown again when its slots change from elsewhere (an undo, a redo).
    reshowOn(
        [this](qint64 offset, qint64 length) {
            for (int k = 0; m_page >= 0 && k < kRows; ++k) {
                if (this->editor().state.touches(fields::itemSlot(m_page, k), offset, length))
                    return true;
            }
            return false;
        },
        [this] {
            const int page = m_page;
            m_page = -1;
            ItemsMenuEditChange(page);
        });
    m_itemShown.fill(0);
    showBagPicture();

    // What each control is: the name of its edits, its help number, when it may be used.
    declareControls(
        this, {
                  {"ItemsMenuEdit", 207, QT_TRANSLATE_NOOP("Controls", "poche")},
                  {"ItemsNombreEdit", 208, QT_TRANSLATE_NOOP("Controls", "quantité d'objets"), Use::Never},
                  {"ItemsEdit##", 211, QT_TRANSLATE_NOOP("Controls", "objet du sac"), Use::WithState, 20, 1, 2},
                  {"ItemsNum##", 212, QT_TRANSLATE_NOOP("Controls", "quantité d'objets"), Use::WithState, 20, 1, 2},
              });
}

void BagPage::showBagPicture()
{
    // A missing picture leaves the box empty; one that cannot be read is reported once the
    // window is up.
    const pictures::Loaded loaded = pictures::load(editor().data.bagPicture());
    if (!loaded.error.isEmpty()) {
        QTimer::singleShot(0, this, [this, error = loaded.error] { editor().showError(error); });
        return;
    }
    if (loaded.image.isNull())
        return;
    QPixmap picture = QPixmap::fromImage(loaded.image);
    if (picture.width() > kPictureBox.width() || picture.height() > kPictureBox.height())
        picture = picture.scaled(kPictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    RubySapp->setPixmap(picture);
}

void BagPage::load()
{
    {
        const QSignalBlocker blocker(ItemsMenuEdit);
        ItemsMenuEdit->setCurrentIndex(0);
    }
    // The first pocket was stored in its shown form when the state was opened.
    m_page = -1;
    ItemsMenuEditChange(0);
}

void BagPage::selectItem(int row, int index)
{
    QComboBox *combo = ItemsEdit[static_cast<std::size_t>(row - 1)];
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
    m_itemShown[static_cast<std::size_t>(row - 1)] = combo->currentIndex();
}

void BagPage::setQuantityShown(int row, int quantity)
{
    SpinEdit *spin = ItemsNum[static_cast<std::size_t>(row - 1)];
    const QSignalBlocker blocker(spin);
    spin->setValue(quantity);
}

void BagPage::setCount(int count)
{
    m_count = count;
    ItemsNombreEdit->setText(QString::number(count));
}

void BagPage::ItemsMenuEditChange(int index)
{
    if (index == m_page || !editor().state.isOpen() || !bag::Pocket::isValid(index))
        return;
    const auto own = ownWrite(); // a pocket is stored in the form it is shown
    editor().guard([&] {
        const bag::Pocket pocket(editor().state, index);
        const bag::Shown shown = pocket.show();
        m_page = index;
        m_usable = pocket.usableRows();
        for (int row = 1; row <= kRows; ++row) {
            const auto k = static_cast<std::size_t>(row - 1);
            const bool filled = row <= shown.count;
            const bool firstEmpty = row == shown.count + 1 && row <= m_usable;
            ItemsEdit[k]->setEnabled(filled || firstEmpty);
            ItemsNum[k]->setEnabled(filled);
            ItemsNum[k]->setMaximum(pocket.maxQuantity());
            // A code without a name in the list leaves the row without a selection.
            selectItem(row, filled ? ItemsEdit[k]->findText(vocab::itemName(shown.rows[k].code), Qt::MatchExactly) : 0);
            setQuantityShown(row, filled ? shown.rows[k].quantity : 0);
        }
        setCount(shown.count);
    });
}

void BagPage::ItemsEditChange(int b, int index)
{
    if (b < 1 || b > kRows)
        return;
    const auto k = static_cast<std::size_t>(b - 1);
    const int previous = m_itemShown[k];
    if (index == previous)
        return;
    m_itemShown[k] = index;
    if (!editor().state.isOpen() || m_page < 0)
        return;
    const std::optional<int> code = vocab::itemNumber(ItemsEdit[k]->itemText(index));
    if (!code)
        return;
    const auto own = ownWrite();
    const bool stored = editor().guard([&] {
        const bag::Pocket pocket(editor().state, m_page);
        if (b == m_count + 1 && *code != 0) {
            // The list grows by one: the new item comes with a quantity of 1.
            pocket.setItem(b, *code);
            pocket.setQuantity(b, 1);
            setQuantityShown(b, 1);
            ItemsNum[k]->setEnabled(true);
            if (b < m_usable)
                ItemsEdit[k + 1]->setEnabled(true);
            setCount(b);
        } else if (*code == 0) {
            // "- Aucun -" ends the list here: this row and every one after it are emptied.
            pocket.emptyFrom(b);
            for (int r = b; r <= kRows; ++r) {
                const auto i = static_cast<std::size_t>(r - 1);
                ItemsNum[i]->setEnabled(false);
                setQuantityShown(r, 0);
                ItemsEdit[i]->setEnabled(r == b);
                selectItem(r, 0);
            }
            setCount(b - 1);
        } else {
            pocket.setItem(b, *code);
        }
    });
    if (!stored)
        selectItem(b, previous);
}

void BagPage::ItemsNumChange(int r, const QString &text)
{
    if (r < 1 || r > kRows || text.isEmpty() || !editor().state.isOpen() || m_page < 0)
        return;
    SpinEdit *spin = ItemsNum[static_cast<std::size_t>(r - 1)];
    int value = spin->value();
    // An item in the list is never held zero times.
    if (value <= 0 && spin->isEnabled()) {
        value = 1;
        setQuantityShown(r, value);
    }
    const auto own = ownWrite();
    editor().guard([&] { bag::Pocket(editor().state, m_page).setQuantity(r, value); });
}

} // namespace orvelink
