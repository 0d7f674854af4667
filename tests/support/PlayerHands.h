#pragma once

// Edits the main window's controls the way a player's mouse does, for tests that walk every
// control without knowing each page: a combo box gets another entry chosen, a spin edit a new
// value, a check box a click, a list box a new selection, a button a click.
#include "support/UiHarness.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>

class PlayerHands
{
public:
    PlayerHands(TForm1 &form, FakeDialogs &dialogs, QRandomGenerator &random)
        : m_form(form), m_dialogs(dialogs), m_random(random)
    {}

    // The enabled controls of the main window itself (not of its side windows) that a player
    // can change, in creation order so a seeded walk is repeatable.
    QList<QWidget *> controls() const
    {
        QList<QWidget *> found;
        const QList<QWidget *> children = m_form.findChildren<QWidget *>();
        for (QWidget *w : children) {
            if (w->window() != &m_form || !w->isEnabled() || w->objectName().isEmpty())
                continue;
            if (qobject_cast<QComboBox *>(w) || qobject_cast<QSpinBox *>(w) || qobject_cast<QCheckBox *>(w) ||
                qobject_cast<QRadioButton *>(w) || qobject_cast<QListWidget *>(w) || qobject_cast<QPushButton *>(w))
                found.append(w);
        }
        return found;
    }

    // One edit of control, with the page holding it in front; returns what was done, for the
    // message of a failure.
    QString edit(QWidget *control)
    {
        showPageOf(control);
        const QString name = control->objectName();
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            if (combo->count() < 2)
                return name + QStringLiteral(": nothing else to choose");
            int index = m_random.bounded(combo->count() - 1);
            if (index >= combo->currentIndex())
                ++index;
            chooseEntry(combo, index);
            return name + QStringLiteral(": entry %1").arg(index);
        }
        if (auto *spin = qobject_cast<QSpinBox *>(control)) {
            if (m_random.bounded(3) == 0) {
                // An arrow key, as the arrow buttons do.
                // At an end only the other way changes the value.
                const bool up =
                    spin->value() == spin->minimum() || (spin->value() != spin->maximum() && m_random.bounded(2) == 0);
                QTest::keyClick(spin, up ? Qt::Key_Up : Qt::Key_Down);
                return name + (up ? QStringLiteral(": arrow up") : QStringLiteral(": arrow down"));
            }
            // A typed value; the ends of the range find more faults than the middle.
            const int pick = m_random.bounded(4);
            int value = pick == 0 ? spin->minimum()
                        : pick == 1
                            ? spin->maximum()
                            : spin->minimum() + int(m_random.bounded(qint64(spin->maximum()) - spin->minimum() + 1));
            // The value shown already changes nothing: take an end instead.
            if (value == spin->value())
                value = value == spin->maximum() ? spin->minimum() : spin->maximum();
            typeInto(spin, QString::number(value));
            return name + QStringLiteral(": typed %1").arg(value);
        }
        if (auto *list = qobject_cast<QListWidget *>(control)) {
            selectSomeRows(list);
            return name + QStringLiteral(": %1 rows selected").arg(list->selectedItems().size());
        }
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            if (qobject_cast<QPushButton *>(button)) {
                // A list's move buttons act on what is selected beside them; a name button asks
                // for a name.
                for (QListWidget *list : control->parentWidget()->findChildren<QListWidget *>())
                    if (list->isEnabled())
                        selectSomeRows(list);
                // A player asked for a name types another one than the last they gave.
                QString typed = m_lastName;
                while (typed == m_lastName)
                    typed = QString::fromUtf16(kNames[m_random.bounded(int(std::size(kNames)))]);
                m_lastName = typed;
                m_dialogs.textAnswers = {typed};
            }
            button->click();
            m_dialogs.textAnswers.clear();
            return name + QStringLiteral(": clicked");
        }
        return name + QStringLiteral(": not editable");
    }

private:
    void showPageOf(QWidget *control)
    {
        for (int i = 0; i < m_form.Tabs->count(); ++i) {
            if (m_form.Tabs->widget(i)->isAncestorOf(control)) {
                m_form.Tabs->setCurrentIndex(i);
                return;
            }
        }
    }

    void selectSomeRows(QListWidget *list)
    {
        list->clearSelection();
        if (list->count() == 0)
            return;
        const int rows = 1 + m_random.bounded(std::min(list->count(), 5));
        for (int i = 0; i < rows; ++i) {
            const int row = m_random.bounded(list->count());
            if (i == 0)
                list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            else
                list->item(row)->setSelected(true);
        }
        Q_EMIT list->clicked(list->model()->index(list->currentRow(), 0));
    }

    // Names a player types: plain, accented, the longest allowed, one with a game symbol.
    static constexpr const char16_t *kNames[] = {u"SACHA", u"Régis", u"Flora", u"ABCDEFG", u"Max<male>"};

    TForm1 &m_form;
    FakeDialogs &m_dialogs;
    QRandomGenerator &m_random;
    QString m_lastName;
};
