#pragma once

#include <QString>

// Names under which Quillmark keeps its per-user settings and shows its messages.
namespace qm::shell {

// The application title: the caption of message boxes and the settings of sign-in, the main
// window and each account set.
inline const QString kApplicationTitle = QStringLiteral("Tessaloon");
// The program's own name, under which the tip of the day keeps its switch.
inline const QString kProgramName = QStringLiteral("Quillmark");

inline const QString kSettingSection = QStringLiteral("Setting");
inline const QString kMainSection = QStringLiteral("Main");
inline const QString kOptionsSection = QStringLiteral("Options");

// The set name with which the sign-in asks Brenvio for the central database.
inline const QString kCentralSetName = QStringLiteral("业务系统");

// The running program's version, each part a plain decimal number.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;

    static ProgramVersion current();
    QString text() const; // "major.minor.revision"
};

// Reads and writes a per-user setting under the application title.
QString appSetting(const QString& section, const QString& key, const QString& defaultValue = {});
void saveAppSetting(const QString& section, const QString& key, const QString& value);

} // namespace qm::shell
