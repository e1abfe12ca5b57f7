#pragma once

#include "platform/db/Connection.h"

namespace qm::documents::testing {

// The completion report tables of the outside operations database, keyed by the engine's own
// counter as the outside business keys them.
inline void createReportTables(db::Connection& outside)
{
    const QString key = outside.engine() == db::Engine::Sqlite ? QStringLiteral("INTEGER PRIMARY KEY")
                                                                : QStringLiteral("SERIAL PRIMARY KEY");
    outside.executeScript(QStringLiteral(
        "CREATE TABLE DBXS_CukuFinish (ID %1, \"完成报告单号\" VARCHAR(50), \"验票员工号\" VARCHAR(50), CuKuFS VARCHAR(50), "
        "\"验票日期\" TIMESTAMP, JSwldw VARCHAR(100), JSwldwID INTEGER, JSPH VARCHAR(50), JSCerID VARCHAR(50), "
        "JSRen VARCHAR(50), JSDate TIMESTAMP, ShengHe SMALLINT, ShengHeRen VARCHAR(50), ShengHeDate TIMESTAMP, "
        "\"已经生成出库\" SMALLINT, \"出库凭证\" VARCHAR(50), \"单据支数\" INTEGER, FSFY DOUBLE PRECISION);"
        "CREATE TABLE DBXS_CuKuFinishChild (\"完成报告单号\" VARCHAR(50), DJBianHao VARCHAR(50), Code VARCHAR(50), "
        "danjuDate TIMESTAMP, LoginUser VARCHAR(50))")
                              .arg(key));
}

} // namespace qm::documents::testing
