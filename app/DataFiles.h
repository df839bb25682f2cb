// The files the program ships beside itself: the manual, the Quick Start guide and pictures.
#pragma once

#include <QString>
#include <QStringList>

namespace plotvane {

// Makes the icons compiled into the windows library available; call before the first window.
void LoadWindowResources();

// Where the shipped files are looked for, in order: beside the executable (the build tree),
// then the installed data folder (share/plotvane).
QStringList DataFolders();
// The first existing file `relativePath` (such as "manual/index.html") in those folders; ""
// when there is none.
QString FindDataFile(const QString& relativePath);

}  // namespace plotvane
