#pragma once

#include <QString>
#include <QStringList>

#include <string>

class QWidget;

namespace zirkota {

// One kind of file a save dialog offers: "PNG image (*.png)" with "png".
struct FileKind {
    QString filter;
    QString suffix;
};

// Asks for the file to save to, with the toolkit's file dialog. A name typed
// without a suffix gets that of the chosen kind. Empty when the user cancels;
// otherwise the path in the file system's encoding.
std::string AskSavePath(QWidget* parent, const QString& title, const QString& proposedName,
                        const QList<FileKind>& kinds);

}  // namespace zirkota
