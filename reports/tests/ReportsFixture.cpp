/*
 * Puts report definitions, units and parameter rows directly into the account's tables, and counts
 * rows for checks. The inserts go through the locked wrapper round the account, while counting
 * reads from the account itself. Values are bound to placeholders, so Chinese names and
 * backslashes need no quoting.
 */
#include "reports/tests/ReportsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "platform/db/Connection.h"

namespace qm::reports::testing {

void ReportsTest::report(const QString& group, const QString& name, int area, const QString& book, const QString& description)
{
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO ReportDef (ClassName, ReportName, MoldBook, MoldDescribe, ReportSave, "
                       "DateFormat, ReportDate, ReportQuShu) VALUES (?, ?, ?, ?, ' ', ' ', ?, ?)"),
        {group, name, book, description, kWorkDate, area});
}

void ReportsTest::unit(const QString& code, const QString& path, const QString& name, const QString& prefix)
{
    // A null code is stored as SQL NULL, but an empty one as an empty text. A null prefix, the
    // default, is replaced by the unit's name; an empty one is kept.
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO DeptDef (Code, PathName, DeptName, ReportHead, DateFormat, ReportSave, "
                       "ReportDate) VALUES (?, ?, ?, ?, ' ', ' ', ?)"),
        {code.isNull() ? QVariant() : QVariant(code), path, name, prefix.isNull() ? name : prefix, kWorkDate});
}

void ReportsTest::parameter(const QString& group, const QString& name, const QString& sheet, const QString& unitKey)
{
    // The key "TJ" is stored twice: as val2, and inside val1 as D:\UNITS\TJ.XLS.
    qm::testing::locked(account()).execute(
        QStringLiteral("INSERT INTO ReportDefChild (ClassName, ReportName, val0, val1, val2, val3) "
                       "VALUES (?, ?, ?, ?, ?, ' ')"),
        {group, name, sheet, QStringLiteral("D:\\UNITS\\") + unitKey + QStringLiteral(".XLS"), unitKey});
}

int ReportsTest::count(const QString& sql, const QVariantList& params)
{
    return account().scalar(sql, params).toInt();
}

} // namespace qm::reports::testing
