#pragma once

#include "ui/widgets/Page.h"

#include <QImage>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvelink {

class SpinEdit;

// Personnage page: trainer name, character type, IDs, money, game clock and play time.
class TrainerPage : public Page
{
    Q_OBJECT

public:
    TrainerPage(Editor &editor, QWidget *parent = nullptr);

    // Fills this page's share of the load; steps are numbered in the order the main window runs them.
    void load(LoadStep step) override;

public Q_SLOTS:
    void PersoTypeEditChange(int index);
    void PersoIDEditChange(const QString &text);
    void PersoSIDEditChange(const QString &text);
    void PersoArgentEditChange(const QString &text);
    void PersoHorlogeHrsEditChange(const QString &text);
    void PersoHorlogeMinsEditChange(const QString &text);
    void PersoTempsHrsEditChange(const QString &text);
    void PersoTempsMinsEditChange(const QString &text);
    void PersoNomBtnClick();

public:
    QLineEdit *PersoNomEdit = nullptr;
    QPushButton *PersoNomBtn = nullptr;
    QLabel *PersoNomHow = nullptr;
    QComboBox *PersoTypeEdit = nullptr;
    QLabel *PersoTypeImg = nullptr;
    QLabel *PersoImg = nullptr; // the player as "Vous êtes" says: boy, girl or the mixed type
    QLabel *PersoTypeNote = nullptr;
    SpinEdit *PersoIDEdit = nullptr;
    SpinEdit *PersoSIDEdit = nullptr;
    SpinEdit *PersoArgentEdit = nullptr;
    SpinEdit *PersoHorlogeHrsEdit = nullptr;
    SpinEdit *PersoHorlogeMinsEdit = nullptr;
    SpinEdit *PersoTempsHrsEdit = nullptr;
    SpinEdit *PersoTempsMinsEdit = nullptr;
    QLabel *PersoNote = nullptr;

private:
    void showType(int index);
    // Stores a spin edit's value (converted when the field is stored differently) once a file is loaded.
    void storeNumber(const QString &text, const SpinEdit *edit, qint64 offset, int width, int (*toStored)(int));

    std::array<QImage, 3> m_typeImages;   // PersoTypeImgList: boy, girl, mixed
    std::array<QImage, 2> m_playerImages; // the boy and the girl standing
    int m_typeShown = -1;                 // entry shown, so that a re-pick changes nothing
};

} // namespace orvelink
