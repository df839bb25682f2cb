/*
 * Finds the files shipped with the program and makes its compiled-in icons available. FindDataFile
 * tries the folders of DataFolders in their order and answers the first match.
 */
#include "app/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Qt's resource initialiser must be called outside any namespace.
static void InitIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace plotvane {

void LoadWindowResources() {
    InitIconResources();
}

QStringList DataFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    // cleanPath folds the "..", so the second folder is share/plotvane beside the executable's
    // parent folder.
    return {program, QDir::cleanPath(program + QStringLiteral("/../share/plotvane"))};
}

QString FindDataFile(const QString& relativePath) {
    for (const QString& folder : DataFolders()) {
        const QFileInfo file(folder + QLatin1Char('/') + relativePath);
        if (file.exists()) {
            return file.absoluteFilePath();
        }
    }
    return {};
}

}  // namespace plotvane
