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
    settings.setValue(KeyPath(section, key), QString::fromStdString(value));
}

void QtSettingsStore::Remove(const std::string& app, const std::string& section,
                             const std::string& key) {
    QSettings settings = Open(app);
    settings.remove(KeyPath(section, key));
}

}  // namespace plotvane
