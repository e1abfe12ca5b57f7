#pragma once

#include <QString>
#include <QVariant>

namespace qm::settings {

// Per-user settings by application, section and key, where the system kept them in the user's
// part of the registry ("Tessaloon"/"Setting"/"LoginUser", "Brenvio"/"LinkSetting"/"Server"...).
// Stored with QSettings under the user's configuration folder "Quillmark/<application>.conf".
QString getSetting(const QString& application, const QString& section, const QString& key, const QString& defaultValue = {});
void saveSetting(const QString& application, const QString& section, const QString& key, const QVariant& value);
void deleteSetting(const QString& application, const QString& section, const QString& key = {});

} // namespace qm::settings
