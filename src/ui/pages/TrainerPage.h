#pragma once

#include "ui/binding/Page.h"

#include <QImage>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvelink {

class Binder;
class SpinEdit;

// Personnage page: trainer name, character type, IDs, money, game clock and play time.
class TrainerPage : public Page
{
    Q_OBJECT

public:
    TrainerPage(Editor &editor, QWidget *parent = nullptr);

    void load() override;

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
    // The game's options, as its options menu names them.
    QComboBox *OptVitesseEdit = nullptr;
    QComboBox *OptAnimEdit = nullptr;
    QComboBox *OptStyleEdit = nullptr;
    QComboBox *OptSonEdit = nullptr;
    QComboBox *OptTouchesEdit = nullptr;
    QComboBox *OptCadreEdit = nullptr;

private:
    void showType(int index);
    QWidget *buildOptions();

    Binder *m_binder = nullptr;
    std::array<QImage, 3> m_typeImages;   // PersoTypeImgList: boy, girl, mixed
    std::array<QImage, 2> m_playerImages; // the boy and the girl standing
};

} // namespace orvelink
