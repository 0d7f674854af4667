#include "ui/commands/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

namespace orvelink {

namespace {

constexpr auto kLastFolderKey = "files/lastFolder";

// Each kind of file's patterns, the same in every language.
constexpr auto kVbaPatterns = "*.sgm";
constexpr auto kMgbaPatterns = "*.ss0 *.ss1 *.ss2 *.ss3 *.ss4 *.ss5 *.ss6 *.ss7 *.ss8 *.ss9";
// RetroArch numbers its slots from 1 to 999 and keeps an automatic one; Delta's states have no
// extension, so only "every file" shows them.
constexpr auto kRetroArchPatterns = "*.state *.state? *.state?? *.state??? *.state.auto";
// The game's own save, as every emulator keeps it beside the game (RetroArch as .srm).
constexpr auto kBatteryPatterns = "*.sav *.srm";

// A filter: its caption in the reader's language, then its patterns.
QString filter(const QString &caption, const QString &patterns)
{
    return caption + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QString vbaFilter()
{
    return filter(Dialogs::tr("États VBA-M"), QLatin1String(kVbaPatterns));
}
QString mgbaFilter()
{
    return filter(Dialogs::tr("États mGBA"), QLatin1String(kMgbaPatterns));
}
QString retroArchFilter()
{
    return filter(Dialogs::tr("États RetroArch"), QLatin1String(kRetroArchPatterns));
}
QString batteryFilter()
{
    return filter(Dialogs::tr("Sauvegardes du jeu"), QLatin1String(kBatteryPatterns));
}
QString openFilter()
{
    const QString every = QStringList{QLatin1String(kVbaPatterns), QLatin1String(kMgbaPatterns),
                                      QLatin1String(kRetroArchPatterns), QLatin1String(kBatteryPatterns)}
                              .join(QLatin1Char(' '));
    return QStringList{filter(Dialogs::tr("États et sauvegardes du jeu"), every),
                       batteryFilter(),
                       vbaFilter(),
                       mgbaFilter(),
                       retroArchFilter(),
                       filter(Dialogs::tr("États Delta et tous les fichiers"), QStringLiteral("*"))}
        .join(QStringLiteral(";;"));
}
QString pk3Filter()
{
    return filter(Dialogs::tr("Pokémon Gen 3"), QStringLiteral("*.pk3"));
}

// Qt's own file dialog writes sizes and dates for the system's locale, and looks its file types
// up where Qt's French translation does not hold them ("Folder", "KiB" on a French screen): these
// columns are written again in the editor's language.
constexpr auto kQtFileDialog = "QFileDialog";

class ReaderFileColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        // Qt's own texts, found where its translation keeps them.
        const auto qt = [](const char *text) { return QCoreApplication::translate(kQtFileDialog, text); };
        switch (index.column()) {
        case 1:
            return info.isDir() ? QString() : QLocale().formattedDataSize(info.size());
        case 2:
            if (info.isDir())
                return qt(info.isRoot() ? "Drive" : "Folder");
            return info.suffix().isEmpty() ? qt("File") : qt("%1 File").arg(info.suffix());
        default:
            return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
        }
    }
};

// Set before the dialog is pointed at a folder or a file. Used by Qt's own dialog; a desktop's
// native one speaks its desktop's language.
void speakReadersLanguage(QFileDialog &dialog)
{
    dialog.setProxyModel(new ReaderFileColumns(&dialog));
}

// The file chosen, its folder kept for the next dialog; empty when cancelled.
QString chosenFile(QFileDialog &dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    Dialogs::rememberFolderOf(chosen);
    return chosen;
}

} // namespace

namespace {

void setKind(QMessageBox &box, Dialogs::Kind kind)
{
    switch (kind) {
    case Dialogs::Kind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(Dialogs::tr("Erreur"));
        break;
    case Dialogs::Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(Dialogs::tr("Avertissement"));
        break;
    case Dialogs::Kind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(Dialogs::tr("Information"));
        break;
    }
}

} // namespace

void Dialogs::message(Kind kind, const QString &text, Button button)
{
    QMessageBox box(m_parent);
    setKind(box, kind);
    box.setText(text);
    switch (button) {
    case Button::Ok:
        box.addButton(tr("OK"), QMessageBox::AcceptRole);
        break;
    case Button::Yes:
        box.addButton(tr("&Oui"), QMessageBox::YesRole);
        break;
    case Button::Abort:
        box.addButton(tr("&Abandonner"), QMessageBox::RejectRole);
        break;
    }
    box.exec();
}

Dialogs::SaveChanges Dialogs::askSaveChanges(const QString &fileName)
{
    QMessageBox box(m_parent);
    setKind(box, Kind::Warning);
    box.setText(tr("Enregistrer les modifications de %1\u00A0?").arg(fileName));
    QPushButton *save = box.addButton(tr("&Enregistrer"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("&Ne pas enregistrer"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChanges::Save;
    if (box.clickedButton() == discard)
        return SaveChanges::Discard;
    return SaveChanges::Cancel;
}

bool Dialogs::askDiscardChanges(const QString &fileName)
{
    QMessageBox box(m_parent);
    setKind(box, Kind::Warning);
    box.setText(tr("Abandonner les modifications de %1\u00A0?").arg(fileName));
    QPushButton *discard = box.addButton(tr("&Abandonner", "throw the edits away"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == discard;
}

bool Dialogs::askRecover(const QString &fileName)
{
    QMessageBox box(m_parent);
    setKind(box, Kind::Information);
    // The question itself is the title: "Information" would not say what is asked.
    box.setWindowTitle(tr("Récupérer les modifications\u00A0?"));
    box.setText(tr("Récupérer les modifications non enregistrées de %1\u00A0?").arg(fileName));
    box.setInformativeText(tr("Orvelink Editor s'est arrêté sans les enregistrer. Elles ne seront écrites "
                              "dans le fichier que lorsque vous enregistrerez."));
    QPushButton *recover = box.addButton(tr("&Récupérer"), QMessageBox::AcceptRole);
    QPushButton *ignore = box.addButton(tr("&Ignorer"), QMessageBox::RejectRole);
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
    QPushButton *yes = box.addButton(tr("&Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("&Non"), QMessageBox::NoRole);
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
    if (current >= 0 && current < items.size())
        dialog.setTextValue(items.at(current));
    dialog.setOkButtonText(tr("OK"));
    dialog.setCancelButtonText(tr("Annuler"));
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return int(items.indexOf(dialog.textValue()));
}

QString Dialogs::startFolder()
{
    const QString last = QSettings().value(QLatin1String(kLastFolderKey)).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void Dialogs::rememberFolderOf(const QString &file)
{
    QSettings().setValue(QLatin1String(kLastFolderKey), QFileInfo(file).absolutePath());
}

QString Dialogs::openStateFile()
{
    QFileDialog dialog(m_parent, tr("Ouvrir une sauvegarde..."), QString(), openFilter());
    speakReadersLanguage(dialog);
    dialog.setDirectory(startFolder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // No suffix added: Delta's states have no extension, and the file chosen is the one opened.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

QString Dialogs::saveStateFile(const QString &currentPath, statefile::Emulator emulator)
{
    using statefile::Emulator;
    QFileDialog dialog(m_parent, tr("Enregistrer la sauvegarde sous..."), QString(),
                       emulator == Emulator::Mgba        ? mgbaFilter()
                       : emulator == Emulator::RetroArch ? retroArchFilter()
                       : emulator == Emulator::Battery   ? batteryFilter()
                                                         : vbaFilter());
    speakReadersLanguage(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // In the current save's folder, its name ready to change.
    if (!currentPath.isEmpty()) {
        const QFileInfo current(currentPath);
        dialog.setDirectory(current.absolutePath());
        dialog.selectFile(current.fileName());
    } else {
        dialog.setDirectory(startFolder());
    }
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(emulator == Emulator::Mgba        ? QStringLiteral("ss0")
                            : emulator == Emulator::RetroArch ? QStringLiteral("state")
                            : emulator == Emulator::Battery   ? QStringLiteral("sav")
                                                              : QStringLiteral("sgm"));
    return chosenFile(dialog);
}

QString Dialogs::openPk3File()
{
    QFileDialog dialog(m_parent, tr("Importer un Pokémon..."), QString(), pk3Filter());
    speakReadersLanguage(dialog);
    dialog.setDirectory(startFolder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenFile(dialog);
}

QString Dialogs::savePk3File(const QString &proposed)
{
    // A bare name goes in the last folder used; a path keeps the folder it names.
    const QFileInfo file(proposed);
    const QString start = file.isAbsolute() ? proposed : QDir(startFolder()).filePath(proposed);
    QFileDialog dialog(m_parent, tr("Exporter le Pokémon..."), QString(), pk3Filter());
    speakReadersLanguage(dialog);
    dialog.setDirectory(QFileInfo(start).absolutePath());
    dialog.selectFile(QFileInfo(start).fileName());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pk3"));
    return chosenFile(dialog);
}

} // namespace orvelink
