#include "ui/SaveDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QMimeDatabase>

#include <algorithm>
#include <cstdio>

#include "outputs/PrintableText.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramSettings.h"
#include "ui/ShownText.h"
#include "ui/StandardButtons.h"

namespace zirkota {

namespace {

// Suffixes of picture and document formats a name may ask for by mistake;
// any other suffix ("curve.v3") is part of the name.
const QStringList kKnownFormats = {
    QStringLiteral("png"),  QStringLiteral("svg"),  QStringLiteral("svgz"), QStringLiteral("gif"),
    QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("bmp"),  QStringLiteral("tif"),
    QStringLiteral("tiff"), QStringLiteral("webp"), QStringLiteral("pdf"),  QStringLiteral("eps"),
    QStringLiteral("ps"),   QStringLiteral("ico"),  QStringLiteral("ppm"),  QStringLiteral("xpm"),
    QStringLiteral("avif"), QStringLiteral("heic"), QStringLiteral("apng"), QStringLiteral("mp4"),
    QStringLiteral("webm"), QStringLiteral("txt")};

QString KindNames(const QList<FileKind>& kinds) {
    QStringList names;
    for (const FileKind& kind : kinds) names << kind.suffix.toUpper();
    return names.join(ShownText(text::Id::SaveKindsJoin));
}

// The folder of the last file saved, kept in the program's settings from
// one start to the next; the working folder at first, or when that folder
// has gone.
const QString kFolderKey = QStringLiteral("saving/folder");

QString LastSaveFolder() {
    const QString folder = ProgramSettings().value(kFolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

// Icons and types from names alone. The toolkit's own provider reads a file
// whose name does not tell its type, and reading /proc/kmsg (a plain file to
// stat, readable by root) waits forever: the dialog, and the window with it,
// hung as soon as it listed /proc.
class NameOnlyIconProvider final : public QFileIconProvider {
  public:
    QIcon icon(const QFileInfo& info) const override {
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return ShownText(text::Id::FileFolder);
        return mimeTypes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }

  private:
    QMimeDatabase mimeTypes_;
};

class SaveFileDialog final : public QFileDialog {
  public:
    SaveFileDialog(QWidget* parent, const QString& title, const QList<FileKind>& kinds)
        : QFileDialog(parent, title), kinds_(kinds) {
        // One for the program's life: the dialog's model may still ask it
        // while the dialog is taken down.
        static auto* const icons = new NameOnlyIconProvider;
        setIconProvider(icons);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        QStringList filters;
        for (const FileKind& kind : kinds) filters << kind.filter;
        setNameFilters(filters);
    }

    const SaveName& Chosen() const { return chosen_; }

    // Takes the name as the filter and its suffix say, or keeps the dialog
    // open with the reason it cannot.
    void accept() override {
        const QStringList files = selectedFiles();
        if (files.isEmpty()) return;
        if (QFileInfo(files.front()).isDir()) return QFileDialog::accept();  // opens the folder
        const int filter = static_cast<int>(nameFilters().indexOf(selectedNameFilter()));
        chosen_ = ResolveSaveName(files.front(), kinds_, std::max(filter, 0));
        if (!chosen_.refusal.isEmpty()) {
            SayLine(stderr, "zirkota", chosen_.refusal.toStdString());
            QMessageBox::critical(this, ProgramTitle(), chosen_.refusal);
            return;
        }
        if (QFileInfo::exists(chosen_.path) &&
            !AskYesNo(this, QMessageBox::Warning, windowTitle(),
                      ShownText(text::Id::SaveReplace,
                                {QFileInfo(chosen_.path).fileName().toStdString()})))
            return;
        QDialog::accept();
    }

  private:
    QList<FileKind> kinds_;
    SaveName chosen_;
};

}  // namespace

FileKind KindOf(text::Id name, const QString& suffix) {
    return {ShownText(name) + QStringLiteral(" (*.") + suffix + QLatin1Char(')'), suffix};
}

void RememberSaveFolder(const std::string& savedPath) {
    const QString folder = QFileInfo(QFile::decodeName(savedPath.c_str())).absolutePath();
    if (QFileInfo(folder).isDir()) ProgramSettings().setValue(kFolderKey, folder);
}

SaveName ResolveSaveName(const QString& typed, const QList<FileKind>& kinds, int chosen) {
    const QString suffix = QFileInfo(typed).suffix().toLower();
    for (qsizetype k = 0; k < kinds.size(); ++k)
        if (suffix == kinds[k].suffix) return {typed, static_cast<int>(k), {}};
    if (kKnownFormats.contains(suffix))
        return {typed, chosen,
                ShownText(text::Id::SaveWrongKind,
                          {QFileInfo(typed).fileName().toStdString(),
                           suffix.toUpper().toStdString(), KindNames(kinds).toStdString()})};
    return {typed + QLatin1Char('.') + kinds[chosen].suffix, chosen, {}};
}

std::optional<SaveTarget> AskSavePath(QWidget* parent, const QString& title,
                                      const QString& proposedName, const QList<FileKind>& kinds,
                                      const QString& choice) {
    SaveFileDialog dialog(parent, title, kinds);
    dialog.setDirectory(LastSaveFolder());
    dialog.selectFile(proposedName);
    QCheckBox* box = nullptr;
    if (!choice.isEmpty()) {
        // The toolkit's own dialog, whose layout takes a row more.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            box = new QCheckBox(choice, &dialog);
            grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const SaveName& chosen = dialog.Chosen();
    return SaveTarget{QFile::encodeName(chosen.path).toStdString(), chosen.kind,
                      box != nullptr && box->isChecked()};
}

// The same dialog for a file to read, with the same icons, in the same folder.
QString AskOpenPath(QWidget* parent, const QString& title, const QString& filters) {
    static auto* const icons = new NameOnlyIconProvider;
    QFileDialog dialog(parent, title);
    dialog.setIconProvider(icons);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters.split(QStringLiteral(";;")));
    dialog.setDirectory(LastSaveFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace zirkota
