/*
 * Turns a widget into the French words for its edits by looking up its object name, first as it
 * stands and then with its digits replaced by '#'. Both public functions climb from the widget
 * towards its window and stop at the first match, so an inner part of a compound control is
 * answered for by the control around it. One climb returns the words; the other returns the
 * widget, which may also qualify by its "helpNumber" property alone. The table is built on first
 * use and does not change afterwards.
 */
#include "ui/binding/EditNames.h"

#include <QHash>
#include <QRegularExpression>
#include <QWidget>

namespace orvelink {
namespace {

// By control name; "#" stands for the trailing number of a row of controls.
const QHash<QString, QString> &names()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for callers.
    static const QHash<QString, QString> table = [] {
        // One '#' covers a number of whatever length, wherever it stands: "ItemsEdit#" serves
        // ItemsEdit1 and ItemsEdit12, and "PokemonAtk#Edit" serves PokemonAtk2Edit. A control
        // whose digits are part of its meaning, such as Lv50rec, is listed in full.
        const std::pair<const char *, const char *> entries[] = {
            {"PersoNomEdit", "nom du dresseur"},
            {"PersoNomBtn", "nom du dresseur"},
            {"PersoTypeEdit", "sexe du dresseur"},
            {"PersoIDEdit", "ID"},
            {"PersoSIDEdit", "ID secret"},
            {"PersoArgentEdit", "Argent"},
            {"PersoHorlogeHrsEdit", "horloge (heures)"},
            {"PersoHorlogeMinsEdit", "horloge (minutes)"},
            {"PersoTempsHrsEdit", "temps de jeu (heures)"},
            {"PersoTempsMinsEdit", "temps de jeu (minutes)"},
            {"ItemsMenuEdit", "poche"},
            {"ItemsEdit#", "objet du sac"},
            {"ItemsNum#", "quantité d'objets"},
            {"ItemsNombreEdit", "quantité d'objets"},
            {"PokemonPosEdit", "position"},
            {"PokemonSourceEdit", "boîte"},
            {"PokemonGenreEdit", "espèce"},
            {"PokemonName", "surnom"},
            {"PokemonNameBtn", "surnom"},
            {"PokemonDrName", "nom du dresseur d'origine"},
            {"PokemonDrNameBtn", "nom du dresseur d'origine"},
            {"PokemonDrIDEdit", "ID du dresseur d'origine"},
            {"PokemonDrSIDEdit", "ID secret du dresseur d'origine"},
            {"PokemonDrSexeEdit", "sexe du dresseur d'origine"},
            {"PokemonLevelEdit", "niveau"},
            {"PokemonExpEdit", "expérience"},
            {"PokemonNatureEdit", "nature"},
            {"PokemonSexeEdit", "sexe"},
            {"PokemonShiney", "shiny"},
            {"PokemonAbility", "talent"},
            {"PokemonOeuf", "œuf"},
            {"PokemonVirus", "Pokérus"},
            {"PokemonHappyEdit", "bonheur"},
            {"PokemonItemEdit", "objet tenu"},
            {"PokemonInfosBallEdit", "Poké Ball"},
            {"PokemonInfosLieuEdit", "lieu de capture"},
            {"PokemonInfosLvlEdit", "niveau de capture"},
            {"PokemonAtk#Edit", "capacité"},
            {"PokemonPP#Edit", "PP"},
            {"PokemonPPsPlus#", "PP Plus"},
            {"PokemonImportBtn", "import de Pokémon"},
            {"PokemonExportBtn", "export de Pokémon"},
            {"PokemonStatsPVsEdit", "DV de PV"},
            {"PokemonStatsAtkEdit", "DV d'Attaque"},
            {"PokemonStatsDefEdit", "DV de Défense"},
            {"PokemonStatsAtkSpEdit", "DV d'Attaque Spéciale"},
            {"PokemonStatsDefSpEdit", "DV de Défense Spéciale"},
            {"PokemonStatsVitEdit", "DV de Vitesse"},
            {"PokemonEffPVs", "EV de PV"},
            {"PokemonEffAtk", "EV d'Attaque"},
            {"PokemonEffDef", "EV de Défense"},
            {"PokemonEffAtkSp", "EV d'Attaque Spéciale"},
            {"PokemonEffDefSp", "EV de Défense Spéciale"},
            {"PokemonEffVit", "EV de Vitesse"},
            {"Rubans#chk", "ruban"},
            {"RubansTypeEdit", "ruban de concours"},
            {"RubansLvlEdit", "ruban de concours"},
            {"ConcoursBeauteEdit", "Beauté"},
            {"ConcoursGraceEdit", "Grâce"},
            {"ConcoursIntelEdit", "Intelligence"},
            {"ConcoursRobusEdit", "Robustesse"},
            {"ConcoursSensEdit", "Sang-froid"},
            {"ConcoursSgFdEdit", "Lustre"},
            {"PcBoxName", "nom de la boîte"},
            {"PcSlot#", "Pokémon de la boîte"},
            {"PcPartySlot#", "équipe"},
            {"DexNational", "Pokédex national"},
            {"DexVusAdd", "Pokémon vus"},
            {"DexVusRem", "Pokémon vus"},
            {"DexEusAdd", "Pokémon attrapés"},
            {"DexEusRem", "Pokémon attrapés"},
            {"DexVus", "Pokémon vus"},
            {"DexEus", "Pokémon attrapés"},
            {"DexDispos", "Pokédex"},
            {"Badge#chk", "badge"},
            {"Ville#", "destination de vol"},
            {"CasinoEdit", "jetons du casino"},
            {"SafariBallEdit", "Safari Balls"},
            {"SafariPasEdit", "pas du Parc Safari"},
            {"SuieEdit", "suie"},
            {"TradeEdit", "échanges"},
            {"LinkWin", "victoires en link"},
            {"LinkLoss", "défaites en link"},
            {"Lv50rec", "record N.50"},
            {"Lv50pre", "série N.50"},
            {"Lv100rec", "record N.100"},
            {"Lv100pre", "série N.100"},
            {"PokeblocksEdit", "Pokéblocks"},
            {"ContestEdit", "concours"},
            {"UltimeEdit", "vol vers la Ligue"},
            {"MenuDex", "menu Pokédex"},
            {"MenuMon", "menu Pokémon"},
            {"MenuNav", "menu PokéNav"},
            {"SouthEdit", "Île du Sud"},
            {"IleMirageChk", "Île Mirage"},
            {"DecosEdit", "décorations"},
            {"DrsAdd", "dresseurs battus"},
            {"DrsRem", "dresseurs battus"},
            {"DrsEdit", "dresseurs battus"},
            {"DrsDispos", "dresseurs battus"},
            {"BarpauID", "identifiant Barpau"},
        };
        QHash<QString, QString> built;
        // The names hold accents and need UTF-8, while the keys are plain ASCII. insert()
        // replaces, so a key listed twice would keep its last name.
        for (const auto &[control, name] : entries)
            built.insert(QString::fromLatin1(control), QString::fromUtf8(name));
        return built;
    }();
    return table;
}

QString nameFor(const QString &control)
{
    // The exact name must be tried first: Lv50rec and Lv100rec would both become "Lv#rec", which
    // is not a key, and neither would be found.
    const auto found = names().constFind(control);
    if (found != names().constEnd())
        return *found;
    static const QRegularExpression number(QStringLiteral("\\d+"));
    QString pattern = control;
    // Each run of digits becomes one '#': Badge3chk gives "Badge#chk" and Ville08 gives "Ville#".
    // A name with two numbers would need a key with two '#'.
    pattern.replace(number, QStringLiteral("#"));
    // A miss yields an empty string, which the climbs below read as "no name here".
    return names().value(pattern);
}

} // namespace

QWidget *namedControlOf(QWidget *widget)
{
    // The window is tested before the climb ends, but its own parent is not, so a dialog does not
    // borrow a name from the window behind it.
    for (QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        // Either sign is enough. A control that has a help number but no edit name is returned
        // here, while editNameOf passes over it to its parents, so the two can settle on different
        // widgets.
        if (w->property("helpNumber").toInt() > 0 || !nameFor(w->objectName()).isEmpty())
            return w;
    }
    return nullptr;
}

QString editNameOf(const QWidget *widget)
{
    // A null widget skips the loop and gets the general word at the end, as does one with no named
    // control up to its window.
    for (const QWidget *w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString name = nameFor(w->objectName());
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("modification");
}

} // namespace orvelink
