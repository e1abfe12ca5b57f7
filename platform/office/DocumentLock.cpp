#include "platform/office/DocumentLock.h"

#include "platform/office/OfficeProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>
#include <QUrl>

namespace qm::office {

namespace {

// The lock's fields, separated by commas up to the semicolon that ends them; a backslash takes
// the character after it as it is.
QStringList lockFields(const QString& text)
{
    QStringList fields{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\' && i + 1 < text.size())
            fields.last() += text.at(++i);
        else if (c == u',')
            fields << QString();
        else if (c == u';')
            return fields;
        else
            fields.last() += c;
    }
    return {}; // cut short: being written, or not a lock
}

// Office user name, system user name, machine, time of opening, profile.
constexpr int kMachineField = 2;
constexpr int kProfileField = 4;

} // namespace

DocumentLock::DocumentLock(const QString& documentPath)
{
    const QFileInfo document(documentPath);
    m_lockFile = document.absoluteDir().filePath(QStringLiteral(".~lock.") + document.fileName() + u'#');
}

bool DocumentLock::isHeld() const
{
    QFile file(m_lockFile);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QStringList fields = lockFields(QString::fromUtf8(file.readAll()));
    if (fields.size() <= kProfileField || fields.at(kMachineField) != QSysInfo::machineHostName())
        return true;
    const QUrl profile(fields.at(kProfileField));
    return !profile.isLocalFile() || OfficeProcess::profileMayBeInUse(profile.toLocalFile());
}

} // namespace qm::office
