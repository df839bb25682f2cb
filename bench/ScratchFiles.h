// A folder of the benchmark's own for the files it makes, kept until the run ends, and files in
// it written once for all the runs that read them.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

namespace plotvane {

inline QTemporaryDir& Scratch() {
    static QTemporaryDir folder;
    return folder;
}

// The path of `name` in the scratch folder, written by `write` into a text stream the first time
// it is asked for; empty if the file cannot be made.
template <typename Write>
QString ScratchFile(const QString& name, Write write) {
    const QString path = Scratch().filePath(name);
    if (QFile::exists(path)) {
        return path;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    QTextStream out(&file);
    write(out);
    return path;
}

}  // namespace plotvane
