#include "platform/QtSettingsStore.h"

#include <QSettings>

namespace plotvane {

namespace {

// Keys hold spaces and may hold '/' or '\' (file paths are keys of the "DataFile" section);
// QSettings reads both slashes as group separators, so they are escaped here.
QString KeyPath(const std::string& section, const std::string& key) {
    QString escaped = QString::fromStdString(key);
    escaped.replace(QLatin1Char('%'), QLatin1String("%25"));
    escaped.replace(QLatin1Char('/'), QLatin1String("%2F"));
    escaped.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return QString::fromStdString(section) + QLatin1Char('/') + escaped;
}

QSettings Open(const std::string& app) {
    return QSettings(QStringLiteral("Plotvane"), QString::fromStdString(app));
}

// Writes the file. When it cannot be written, the key gets back the value it had (`before`;
// none when invalid): QSettings would otherwise hand out the unwritten value and write it later
// with anything else.
bool WriteThrough(QSettings& settings, const QString& path, const QVariant& before) {
    settings.sync();
    if (settings.status() == QSettings::NoError) {
        return true;
    }
    if (before.isValid()) {
        settings.setValue(path, before);
    } else {
        settings.remove(path);
    }
    return false;
}

}  // namespace

std::string QtSettingsStore::Get(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& fallback) const {
    const QSettings settings = Open(app);
    const QVariant value = settings.value(KeyPath(section, key));
    if (!value.isValid()) {
        return fallback;
    }
    // A hand-edited value with an unquoted comma comes back as a list; give it back as written.
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    }
    return value.toString().toStdString();
}

void QtSettingsStore::Set(const std::string& app, const std::string& section,
                          const std::string& key, const std::string& value) {
    QSettings settings = Open(app);
    const QString path = KeyPath(section, key);
    const QVariant before = settings.value(path);
    settings.setValue(path, QString::fromStdString(value));
    if (!WriteThrough(settings, path, before)) {
        ++failedWrites_;
    }
}

void QtSettingsStore::Remove(const std::string& app, const std::string& section,
                             const std::string& key) {
    QSettings settings = Open(app);
    const QString path = KeyPath(section, key);
    const QVariant before = settings.value(path);
    settings.remove(path);
    if (!WriteThrough(settings, path, before)) {
        ++failedWrites_;
    }
}

std::string QtSettingsStore::Location() const {
    return Open(kAppName).fileName().toStdString();
}

}  // namespace plotvane
