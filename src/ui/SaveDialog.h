#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <string>

#include "text/Texts.h"

class QWidget;

namespace zirkota {

// One kind of file a save dialog offers: "PNG image (*.png)" with "png".
struct FileKind {
    QString filter;
    QString suffix;
};
// The kind named by a text of the table, its pattern made from the suffix.
FileKind KindOf(text::Id name, const QString& suffix);

// What a typed file name means under the chosen filter (an index into the
// kinds): a name with the suffix of one of the kinds is that kind, whatever
// the filter; a name without one gets the chosen kind's suffix; a name whose
// suffix names a picture or document format none of the kinds is, is refused
// with the reason.
struct SaveName {
    QString path;
    int kind = 0;
    QString refusal;  // empty when the name is taken
};
SaveName ResolveSaveName(const QString& typed, const QList<FileKind>& kinds, int chosen);

// The file chosen in a save dialog, in the file system's encoding, and its
// kind.
struct SaveTarget {
    std::string path;
    int kind = 0;
    bool choice = false;  // the dialog's own choice, when it offers one, ticked
};

// Asks for the file to save to with the toolkit's file dialog, opened in the
// folder of the last file saved (RememberSaveFolder, kept between starts) and proposing
// `proposedName`. A refused name gets an error box and the dialog stays; an
// existing file is replaced only when the user agrees. Empty when the user
// cancels. With `choice`, the dialog offers it as a box to tick under the
// file's name, unticked at first.
std::optional<SaveTarget> AskSavePath(QWidget* parent, const QString& title,
                                      const QString& proposedName, const QList<FileKind>& kinds,
                                      const QString& choice = {});

// Asks for a file to read, in the folder save dialogs open in; `filters` as
// "Name (*.a *.b);;All files (*)". Empty when the user cancels.
QString AskOpenPath(QWidget* parent, const QString& title, const QString& filters);

// After a file has been saved: the next dialog opens in its folder.
void RememberSaveFolder(const std::string& savedPath);

}  // namespace zirkota
