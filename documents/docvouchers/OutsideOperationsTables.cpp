/*
 * Sets up the tables that staged settlement lines are read from and that SourceMarks updates, by
 * running a fixed list of statements inside one transaction.
 */
#include "documents/docvouchers/OutsideOperationsTables.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::documents {

void createOutsideOperationsTables(db::Connection& outside)
{
    // The statements don't test for existing tables, so a second run on the same database fails.
    // The amount columns of pz_gdpzk have no default: a row inserted without JFJE holds NULL,
    // which StagedLineResolver rejects.
    static const char* const kTables[] = {
        "CREATE TABLE pz_gdpzk (ID INTEGER PRIMARY KEY, 单位名称id INTEGER, DW VARCHAR(200), 科目代码 VARCHAR(60), "
        "JFJE DOUBLE PRECISION, JFsl DOUBLE PRECISION, DFJE DOUBLE PRECISION, DFsl DOUBLE PRECISION, DJ DOUBLE PRECISION, "
        "凭证类别 VARCHAR(30), 操作员 VARCHAR(100), 分配表号 VARCHAR(255), 凭证日期 TIMESTAMP, 工序状态 SMALLINT DEFAULT 0, "
        "ZY VARCHAR(200), 核算名称1 VARCHAR(50), 核算内容1 VARCHAR(200), 核算名称2 VARCHAR(50), 核算内容2 VARCHAR(200), "
        "核算名称3 VARCHAR(50), 核算内容3 VARCHAR(200))",
        "CREATE TABLE GDByp (FPBH VARCHAR(255), gxzt INTEGER, jspzh VARCHAR(60), cwpzh VARCHAR(60))",
        "CREATE TABLE DBInputFinish (完成报告单号 VARCHAR(60), 运杂或劳务费 INTEGER, 结算凭证 VARCHAR(100), 支付凭证 VARCHAR(100))",
        "CREATE TABLE DBReceiveMoney (收款号 VARCHAR(30), 测算号 VARCHAR(30), 现款 DOUBLE PRECISION, 承兑否 SMALLINT, "
        "承兑汇票面额 DOUBLE PRECISION, 承兑汇票号 VARCHAR(30), 到期日 TIMESTAMP, 收款备注 VARCHAR(100), 结煤款单位ID INTEGER, "
        "结煤款单位变更 VARCHAR(100), 收款员工号 VARCHAR(20), 收款日期 TIMESTAMP)",
    };
    // The commit comes only after the last statement, so a failure on the way is never committed.
    db::Transaction tx(outside);
    for (const char* ddl : kTables)
        outside.execute(QString::fromUtf8(ddl));
    tx.commit();
}

} // namespace qm::documents
