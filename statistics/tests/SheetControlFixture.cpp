#include "statistics/tests/SheetControlFixture.h"
#include "platform/testing/LockedWrites.h"

#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "schema/DimensionRegistry.h"

namespace qm::statistics::testing {

void SheetControlTest::SetUp()
{
    StatisticsWindowsTest::SetUp();
    gWorkDate = QDate(2024, 3, 15);
    gUserName = QStringLiteral("演示");
    schema::DimensionRegistry registry(db());
    registry.createGrouping(QStringLiteral("部门"), QStringLiteral("XBM_FZ"));
    registry.createGrouping(QStringLiteral("项目"), QStringLiteral("XXM_FZ"));
    registry.createGrouping(QStringLiteral("门店"), QStringLiteral("XMD_FZ"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XBM_FZ (ID, Name) VALUES (3, '财务部')"));
    // The indicator every template row names, out of the way of the items a test adds.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgZHiBiao (ID, Code, NAME, Detail, Tjzb) VALUES (?, 'C1', '产值', 1, 1)"),
        {kTemplateIndicator});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XXM_FZ (ID, Name) VALUES (4, '一号项目')"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO XMD_FZ (ID, Name) VALUES (5, '东门店')"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BBLB_FZ (ID, Name) VALUES (2, '月报')"));
}

void SheetControlTest::addType(const QString& code, int jichuBS, const QString& assignments)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, BBBM, GBbh, BZwh, "
                       "Quantity, Unit, BT1, BT2, BT11, BT12, BT21, BT22, BT3, BT4, BT31, BT32, BT41, BT42) "
                       "VALUES (?, ?, ?, 1, ?, 'B201', '统计局', '国统字1号', 1, '吨', '本期', '同期', '数量', "
                       "'金额', '数量', '金额', '本期', '同期', '数量', '金额', '数量', '金额')"),
        {code, code, QStringLiteral("工业表") + code, jichuBS});
    if (!assignments.isEmpty())
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE sldgJiChuBiaoLX SET ") + assignments + QStringLiteral(" WHERE Code = ?"), {code});
}

void SheetControlTest::addTemplateRow(const QString& code, int rowcounts, const QString& name, bool active, bool indicator,
                                      int valuType, const QVariantList& decimals, int flagLength)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgjichubiaoMB (code, Rowcounts, ZBname, ZBID, TJbm, unit, BZ, "
                       "activelines, Tjzb, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, Tjbzllen) "
                       "VALUES (?, ?, ?, ?, 'C1', 'kg', '', ?, ?, ?, ?, ?, ?, ?, ?)"),
        QVariantList{code, rowcounts, name, kTemplateIndicator, active ? 1 : 0, indicator ? 1 : 0, valuType} + decimals
            + QVariantList{flagLength});
}

void SheetControlTest::addSheet(int key, const QString& number, bool audited, const QString& columns, const QVariantList& values)
{
    QString marks;
    for (int i = 0; i < values.size(); ++i)
        marks += QStringLiteral(", ?");
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, BianHao, code, baobiaoDate, LoginUser, ShengHe, "
                       "ShengHeRen, BQ_SLhj, BQ_JEhj, TQ_SLhj, TQ_JEhj")
            + columns + QStringLiteral(") VALUES (?, ?, 'T1', ?, ' 001[张三] ', ?, '002[李四]', 10, 200, 8, 150") + marks + u')',
        QVariantList{key, number, QDate(2024, 3, 10), audited ? 1 : 0} + values);
}

void SheetControlTest::addLine(int key, int gdorzy, int rowcounts, const QString& name, int valuType,
                               const QVariantList& fourValues, const QString& columns, const QVariantList& values)
{
    QString marks;
    for (int i = 0; i < values.size(); ++i)
        marks += QStringLiteral(", ?");
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts, ZBname, ZBBM, unit, TJzb, "
                       "activelines, valuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, BQshuliang, BQjiner, "
                       "TQshuliang, TQjiner")
            + columns + QStringLiteral(") VALUES (?, ?, ?, ?, 'C', 'kg', 1, 1, ?, 2, 2, 2, 2, ?, ?, ?, ?") + marks + u')',
        QVariantList{key, gdorzy, rowcounts, name, valuType} + fourValues + values);
}

ui::FlexGrid& SheetControlTest::grid(QWidget& control, const char* name)
{
    return part<ui::FlexGrid>(control, QLatin1String(name));
}

QString SheetControlTest::rowText(QWidget& control, const char* gridName, int row)
{
    const ui::FlexGrid& g = grid(control, gridName);
    QStringList cells;
    for (int c = 0; c < 9; ++c)
        cells << g.textMatrix(row, c);
    return cells.join(u'|');
}

} // namespace qm::statistics::testing
