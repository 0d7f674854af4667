/*
 * Runs modal boxes and file dialogs to completion and turns the outcome into a plain value: an
 * enum, a bool, a text, an index or a path. Leaving a question without accepting gives a neutral
 * answer: Cancel, false, the initial text, -1 or an empty path. The parent widget is the one thing
 * kept between calls. The file dialogs choose a path and neither read nor write the file, which is
 * left to the caller.
 */
#include "ui/commands/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace orvelink {

namespace {
const QString kVbaFilter = QStringLiteral("États VBA-M (*.sgm)");
const QString kMgbaFilter = QStringLiteral("États mGBA (*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9)");
// RetroArch numbers its slots from 1 to 999 and keeps an automatic one; Delta's states have no
// extension, so only "every file" shows them.
const QString kRetroArchFilter = QStringLiteral("États RetroArch (*.state *.state? *.state?? *.state??? *.state.auto)");
// The game's own save, as every emulator keeps it beside the game (RetroArch as .srm).
const QString kBatteryFilter = QStringLiteral("Sauvegardes du jeu (*.sav *.srm)");
// Has to follow the filters it joins: constants of one source file are initialised in order of
// definition, so placed earlier it would use strings not yet constructed. ";;" separates the
// entries, and the first, which gathers the known extensions, is the one shown at the start.
const QString kOpenFilter = QStringLiteral("États et sauvegardes du jeu (*.sgm *.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 "
                                           "*.ss6 *.ss7 *.ss8 *.ss9 *.state *.state? *.state?? *.state??? "
                                           "*.state.auto *.sav *.srm);;") +
                            kBatteryFilter + QStringLiteral(";;") + kVbaFilter + QStringLiteral(";;") + kMgbaFilter +
                            QStringLiteral(";;") + kRetroArchFilter +
                            QStringLiteral(";;États Delta et tous les fichiers (*)");
} // namespace

namespace {

void setKind(QMessageBox &box, Dialogs::Kind kind)
{
    switch (kind) {
    case Dialogs::Kind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Erreur"));
        break;
    case Dialogs::Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Avertissement"));
        break;
    case Dialogs::Kind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Information"));
        break;
    }
}

} // namespace

void Dialogs::message(Kind kind, const QString &text, Button button)
{
    QMessageBox box(m_parent);
    setKind(box, kind);
    box.setText(text);
    // The choice affects the button's label and role alone. The result of exec() is dropped, so
    // the caller does not learn how the box was closed.
    switch (button) {
    case Button::Ok:
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        break;
    case Button::Yes:
        box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
        break;
    case Button::Abort:
        box.addButton(QStringLiteral("&Abandonner"), QMessageBox::RejectRole);
        break;
    }
    box.exec();
}

Dialogs::SaveChanges Dialogs::askSaveChanges(const QString &fileName)
{
    QMessageBox box(m_parent);
    setKind(box, Kind::Warning);
    box.setText(QStringLiteral("Enregistrer les modifications de %1\u00A0?").arg(fileName));
    // The box owns its buttons; these pointers serve to compare with clickedButton() and are valid
    // while box lives.
    QPushButton *save = box.addButton(QStringLiteral("&Enregistrer"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("&Ne pas enregistrer"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChanges::Save;
    if (box.clickedButton() == discard)
        return SaveChanges::Discard;
    // Reached for whatever is not an explicit save or discard, so closing the box is not taken as
    // leave to drop the edits.
    return SaveChanges::Cancel;
}

bool Dialogs::askDiscardChanges(const QString &fileName)
{
    QMessageBox box(m_parent);
    setKind(box, Kind::Warning);
    box.setText(QStringLiteral("Abandonner les modifications de %1\u00A0?").arg(fileName));
    QPushButton *discard = box.addButton(QStringLiteral("&Abandonner"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == discard;
}

bool Dialogs::askRecover(const QString &fileName)
{
    QMessageBox box(m_parent);
    setKind(box, Kind::Information);
    box.setText(QStringLiteral("Récupérer les modifications non enregistrées de %1\u00A0?").arg(fileName));
    box.setInformativeText(QStringLiteral("Orvelink Editor s'est arrêté sans les enregistrer. Elles ne seront écrites "
                                          "dans le fichier que lorsque vous enregistrerez."));
    QPushButton *recover = box.addButton(QStringLiteral("&Récupérer"), QMessageBox::AcceptRole);
    QPushButton *ignore = box.addButton(QStringLiteral("&Ignorer"), QMessageBox::RejectRole);
    // Enter accepts here, unlike in askDiscardChanges: recovering is the default, and Escape gives
    // false like "Ignorer".
    box.setDefaultButton(recover);
    box.setEscapeButton(ignore);
    box.exec();
    return box.clickedButton() == recover;
}

bool Dialogs::ask(Kind kind, const QString &text)
{
    QMessageBox box(m_parent);
    setKind(box, kind);
    box.setText(text);
    QPushButton *yes = box.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    // Enter and Escape both answer no, so a yes has to be chosen on purpose.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QString Dialogs::getText(const QString &caption, const QString &prompt, const QString &initial)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, initial, &ok);
    // ok tells Cancel from a confirmed empty text: with initial "ABC", Cancel gives "ABC", while
    // OK on a cleared box gives an empty string. The caller cannot tell Cancel from OK on
    // unchanged text.
    return ok ? answer : initial;
}

int Dialogs::chooseItem(const QString &caption, const QString &prompt, const QStringList &items, int current)
{
    QInputDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("chooseItem"));
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setComboBoxItems(items);
    // A list to pick from, never a text to type.
    dialog.setComboBoxEditable(false);
    // setTextValue picks the entry by its text, so the items are loaded beforehand. An index
    // outside the list, such as -1, is skipped and leaves the dialog on its own initial entry.
    if (current >= 0 && current < items.size())
        dialog.setTextValue(items.at(current));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // The index is found again from the text, so entries need to be distinct: with A, B, A,
    // choosing the third returns 0.
    return int(items.indexOf(dialog.textValue()));
}

QString Dialogs::openStateFile()
{
    QFileDialog dialog(m_parent, QStringLiteral("Ouvrir une sauvegarde..."), QString(), kOpenFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // No suffix added: Delta's states have no extension, and the file chosen is the one opened.
    dialog.setFileMode(QFileDialog::ExistingFile);
    // An accepted dialog without a file counts as cancelled, which also keeps constFirst() from
    // being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString Dialogs::saveStateFile(const QString &currentPath, statefile::Emulator emulator)
{
    using statefile::Emulator;
    // An emulator not named in this chain gets the VBA-M filter. The suffix chain below has to
    // keep the same cases, so that the extension added matches the filter shown.
    QFileDialog dialog(m_parent, QStringLiteral("Enregistrer la sauvegarde sous..."), QString(),
                       emulator == Emulator::Mgba        ? kMgbaFilter
                       : emulator == Emulator::RetroArch ? kRetroArchFilter
                       : emulator == Emulator::Battery   ? kBatteryFilter
                                                         : kVbaFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // In the current save's folder, its name ready to change.
    if (!currentPath.isEmpty()) {
        const QFileInfo current(currentPath);
        // The folder is set apart from the name because fileName() carries no path.
        dialog.setDirectory(current.absolutePath());
        dialog.selectFile(current.fileName());
    }
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no extension: for mGBA "partie" becomes "partie.ss0", while
    // "partie.ss3" stays as typed.
    dialog.setDefaultSuffix(emulator == Emulator::Mgba        ? QStringLiteral("ss0")
                            : emulator == Emulator::RetroArch ? QStringLiteral("state")
                            : emulator == Emulator::Battery   ? QStringLiteral("sav")
                                                              : QStringLiteral("sgm"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString Dialogs::openPk3File()
{
    QFileDialog dialog(m_parent, QStringLiteral("Importer un Pokémon..."), QString(),
                       QStringLiteral("Pokémon Gen 3 (*.pk3)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString Dialogs::savePk3File(const QString &proposed)
{
    // proposed goes in as the starting path; when it is not a folder, Qt takes its last part as
    // the file name to fill in.
    QFileDialog dialog(m_parent, QStringLiteral("Exporter le Pokémon..."), proposed,
                       QStringLiteral("Pokémon Gen 3 (*.pk3)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which a new export needs; ExistingFile would
    // refuse it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pk3"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace orvelink
