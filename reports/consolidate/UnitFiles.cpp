/*
 * Finds a unit's name by its report prefix, names the copy of the file it sent, and makes that
 * copy under the target's lock.
 */
#include "reports/consolidate/UnitFiles.h"

#include "platform/db/Connection.h"
#include "reports/common/SharedFile.h"
#include "reports/common/WorkbookSave.h"

#include <QFileInfo>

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
    // The prefix is cut by its length without a comparison, so fileName must begin with it:
    // "BJ2008年2月.xls" with "BJ" and "北京" gives "北京2008年2月.xls".
    return unitName + fileName.mid(prefix.size());
}

common::StoreResult receiveUnitFile(const QString& source, const QString& target, std::chrono::milliseconds wait)
{
    const QFileInfo from(source);
    const QFileInfo to(target);
    // canonicalFilePath is empty for a missing file, so without the exists test two missing files
    // would pass for the same one.
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return common::StoreResult::done();
    const SharedFile shared(target);
    // The lock lives until the function returns and so covers the whole copy.
    const common::StoreValue<SharedFile::Lock> lock = shared.lock(wait);
    if (!lock)
        return lock.result;
    return WorkbookSave(target).copyFrom(source);
}

} // namespace qm::reports
