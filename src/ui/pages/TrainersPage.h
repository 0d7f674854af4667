#pragma once

#include "ui/binding/Page.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace orvelink {

// Dresseurs page: the trainers already fought.
class TrainersPage : public Page
{
    Q_OBJECT

public:
    TrainersPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;

    QListWidget *DrsDispos = nullptr; // every named trainer
    QListWidget *DrsEdit = nullptr;   // the trainers fought
    QLabel *DrsText = nullptr;
    QPushButton *DrsAdd = nullptr;
    QPushButton *DrsRem = nullptr;

public Q_SLOTS:
    void DrsAddClick();
    void DrsRemClick();
    // Rewrites the defeated-trainer flags from DrsEdit.
    void ChangeDrs();

private:
    QStringList defeatedNames() const;
    void showDefeated(QStringList names);
};

} // namespace orvelink
