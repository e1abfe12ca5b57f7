/*
 * Sets up a second database as the outside system's data and points a program folder at it.
 * createOutsideOperations makes the database, then its tables, then the rows, and hands back the
 * name that writeOutsideSystemIni puts into the ini file.
 */
#include "documents/tests/OutsideOperations.h"

#include "platform/db/ConnectionString.h"
#include "platform/testing/LockedWrites.h"
#include "schema/OperationsSchema.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qm::documents::testing {

namespace {

// Inserts without a column list depend on the column order in the schema. SK1 has 999 and PH-X
// filled in with its flag at 0, so only its cash counts, while SK2 has the flag at 1 and its 5000
// counts.
const char* const kOutsideOperationsRows = R"(
INSERT INTO DBBuyEnterprise (ID, MingCheng) VALUES (1, '华东公司'), (2, '北方公司');
INSERT INTO DBCoalYard VALUES (1, '一号场');
INSERT INTO DBBeginStation (ID, MingCheng) VALUES (1, '大同站');
INSERT INTO DBCoalType VALUES (1, '原煤'), (2, '精煤');
INSERT INTO DBCesuan VALUES ('CS1', 1, 'XY1'), ('CS2', 1, NULL);
INSERT INTO DBReceiveMoney VALUES
    ('SK1', 'CS1', 1000.50, 0, 999, 'PH-X', '2024-09-01', '预付', 1, '', 'E01', '2024-03-01'),
    ('SK2', 'CS2', 200, 1, 5000, 'PH-2', '2024-10-01', '', 1, '改北方', 'E02', '2024-03-05'),
    ('SK3', 'CS1', 300.25, 0, NULL, NULL, NULL, NULL, 2, NULL, 'E01', '2024-03-06');
INSERT INTO DBInputFinish ("完成报告单号", "收款号", "购方ID", "装煤点ID", "费用", "已经生成销售单") VALUES
    ('WC1', 'SK1', 1, 1, 88.8, 1), ('WC2', 'SK2', 1, 1, 10, 0), ('WC3', 'SK1', 2, NULL, 5, 0), ('WC9', 'SK0', 1, 1, 1, 0);
INSERT INTO DBInputFinishChild VALUES ('WC1', 3, 180.5, 1), ('WC1', 2, 120.25, 2), ('WC2', 1, 60, 1), ('WC3', 4, 240, 1);
INSERT INTO DBReceiveAgreeChild VALUES ('SK1', 10);
)";

} // namespace

QString createOutsideOperations(qm::testing::TestSite& site)
{
    QString name = site.createDatabase(QStringLiteral("coalops"));
    const auto outside = site.connect(name);
    schema::createOutsideOperationsTables(*outside);
    qm::testing::locked(*outside).executeScript(QString::fromUtf8(kOutsideOperationsRows));
    return name;
}

void writeOutsideSystemIni(const QString& programFolder, qm::testing::TestSite& site, const QString& database)
{
    // A failed ASSERT leaves only this function, so the caller carries on unless it checks for the
    // failure itself.
    ASSERT_TRUE(QDir(programFolder).mkpath(QStringLiteral("data")));
    // The server comes from the site's own connection string, so the ini names the engine the test
    // runs on.
    const QString server = db::ConnectionString::parse(site.connectionString(database)).server;
    QFile ini(QDir(programFolder).filePath(QStringLiteral("data/System.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[WBYWDataLink]\nDBName=%1\nDataSource=%2\n").arg(database, server).toUtf8());
}

} // namespace qm::documents::testing
