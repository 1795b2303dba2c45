#include "ui/projects/QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStringList>

#include "platform/Fensterstapel.h"
#include "platform/HilfeTaste.h"
#include "platform/QtServices.h"
#include "platform/ZahlBoxBindung.h"
#include "ui/projects/frmCmnDlg.h"

namespace mixtherm {

QString QtFileDialogs::NameFilters(const std::string& filter) {
    const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
    QStringList names;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        names << (parts[i].contains(QLatin1Char('(')) ? parts[i]
                                                      : parts[i] + QStringLiteral(" (") + patterns + ')');
    }
    return names.join(QStringLiteral(";;"));
}

QtFileDialogs::~QtFileDialogs() {
    delete preview_;
}

bool QtFileDialogs::Choose(const FileDialogRequest& request, std::string& path) {
    if (request.preview && state_ != nullptr) {
        if (preview_ == nullptr) preview_ = new frmCmnDlg(*state_, parent_);
        DialogVorDemNutzer(preview_, parent_);
        std::string name = request.fileName, folder = request.folder;
        Flag cancel = kTrue;
        preview_->ShowOpenDialog(name, folder, request.filter, request.title, cancel);
        // Kept for the next use: back with the window that owns it, not the one that asked this time.
        VorDemBesitzer(preview_, parent_);
        if (cancel != kFalse) return false;
        path = folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
        return true;
    }
    // The dialog opens in front of the window it was asked from, also of one kept above the others.
    QFileDialog dialog(nullptr, ToQ(request.title), ToQ(request.folder), NameFilters(request.filter));
    DialogVorDemNutzer(&dialog, parent_);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    // A dialog of the desktop's own would take F1 away from the program's help.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Its boxes hold names and folders.
    for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) TextBoxErklaeren(box);
    QString ext = ToQ(request.defaultExt);
    ext.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
    if (!ext.isEmpty()) dialog.setDefaultSuffix(ext);
    if (!request.fileName.empty()) dialog.selectFile(ToQ(request.fileName));
    if (request.helpTopic != 0 && state_ != nullptr)
        HilfeTaste(&dialog, [this, topic = request.helpTopic] { state_->ui.shell->ShowHelp(topic); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = FromQ(QDir::toNativeSeparators(dialog.selectedFiles().first()));
    return true;
}

}  // namespace mixtherm
