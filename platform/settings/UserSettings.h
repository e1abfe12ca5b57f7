#pragma once

#include <QString>
#include <QVariant>

namespace qm::settings {

// Per-user settings by application, section and key, where the system kept them in the user's
// part of the registry ("Tessaloon"/"Setting"/"LoginUser", "Brenvio"/"LinkSetting"/"Server"...).
// Stored with QSettings under the user's configuration folder "Quillmark/<application>.ini".
QString getSetting(const QString& application, const QString& section, const QString& key, const QString& defaultValue = {});
void saveSetting(const QString& application, const QString& section, const QString& key, const QVariant& value);
void deleteSetting(const QString& application, const QString& section, const QString& key = {});

// The site whose settings these are (db::SiteSettings::userSettingsScope), set by each program
// before it reads any: another site than the installation's own keeps its settings in a folder of
// its own, "Quillmark/sites/<digest of the scope>/<application>.ini", so that a set named alike
// on two sites keeps its own outside data source, sign-in defaults and the rest. Empty: the
// installation's own site, whose settings stand where they always did.
void useSiteScope(const QString& scope);
QString siteScope();

} // namespace qm::settings
