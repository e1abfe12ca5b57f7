#include "reports/consolidate/UnitFiles.h"

#include "platform/db/Connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace qm::reports {

QString UnitNameByPrefix(db::Connection& connection, const QString& prefix)
{
    // The prefix is matched as saving matched it, whatever the letter case of the file's name.
    const db::RowSet rs = connection.query(
        QStringLiteral("SELECT DeptName FROM DeptDef WHERE upper(ReportHead) = upper(?) ORDER BY ReportHead"), {prefix});
    return rs.recordCount() > 0 ? db::RowSet::toText(rs.valueAt(0, 0)).trimmed() : QString();
}

QString receivedName(const QString& fileName, const QString& prefix, const QString& unitName)
{
    return unitName + fileName.mid(prefix.size());
}

bool receiveUnitFile(const QString& source, const QString& target, QString* error)
{
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return true;
    const QString temporary = to.dir().filePath(QStringLiteral(".~") + to.fileName());
    QFile::remove(temporary);
    QFile copy(source);
    if (!copy.copy(temporary)) {
        if (error)
            *error = copy.errorString();
        QFile::remove(temporary);
        return false;
    }
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(target).toStdString(), failed);
    if (failed) {
        if (error)
            *error = QString::fromStdString(failed.message());
        QFile::remove(temporary);
        return false;
    }
    return true;
}

} // namespace qm::reports
