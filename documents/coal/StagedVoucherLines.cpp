/*
 * Reads, stages and deletes rows of pz_gdpzk through one row cursor whose current row can be
 * copied into the public fields. The constructor settles the connection: the shared one, or one of
 * the object's own. The GetAtIt queries end in select(), which opens the row set; AddNew() and
 * Delete() refuse to work until that has happened. AddNew() takes its values from the fields, so
 * the caller fills them first.
 */
#include "documents/coal/StagedVoucherLines.h"

#include "core/DataConnection.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qm::documents {

namespace {

const QString kLogMessage = QStringLiteral("[采购] 数据连接初始化 产生错误!");

const QString kColumns =
    QStringLiteral("SELECT ID, 单位名称id, DW, 科目代码, JFJE, DFJE, 凭证类别, 操作员, 凭证日期, 工序状态, ZY, jfsl, dfsl, dj, "
                   "核算名称1, 核算内容1, 核算名称2, 核算内容2, 核算名称3, 核算内容3, 分配表号 FROM pz_gdpzk");

} // namespace

StagedVoucherLines::StagedVoucherLines() : PZDW(std::make_unique<accounts::clsWLDW>())
{
    workWithoutRecordsetUnlessConnected(kLogMessage);
}

StagedVoucherLines::StagedVoucherLines(const core::OutsideOpener& opener)
{
    // A failed opening leaves m_own empty, and connection() would then answer the shared
    // connection. That is why select(), AddNew() and Delete() ask hasRecordset() before they touch
    // connection(); a new method must do the same.
    try {
        m_own = opener();
    } catch (const db::DbError& e) {
        workWithoutRecordset(kLogMessage, e.number(), e.description());
    }
    PZDW = std::make_unique<accounts::clsWLDW>();
}

StagedVoucherLines::~StagedVoucherLines() = default;

db::Connection& StagedVoucherLines::connection()
{
    return m_own ? *m_own : core::SharedConnection();
}

void StagedVoucherLines::refresh()
{
    if (!onRow()) {
        for (QString* text : {&ZY, &KMDM, &FZHS1, &FZHS1Z, &FZHS2, &FZHS2Z, &FZHS3, &FZHS3Z})
            text->clear();
        return;
    }
    const db::RowSet& r = rows();
    PZDW->GetAtItName(r.text(QStringLiteral("DW")));
    ZY = r.text(QStringLiteral("ZY"));
    KMDM = r.text(QStringLiteral("科目代码"));
    JF = core::storedAmount(r, QStringLiteral("JFJE"));
    DF = core::storedAmount(r, QStringLiteral("DFJE"));
    JFSL = core::storedAmount<core::Quantity>(r, QStringLiteral("jfsl"));
    DFSL = core::storedAmount<core::Quantity>(r, QStringLiteral("dfsl"));
    DJ = core::storedAmount<core::UnitPrice>(r, QStringLiteral("dj"));
    FZHS1 = r.text(QStringLiteral("核算名称1"));
    FZHS1Z = r.text(QStringLiteral("核算内容1"));
    FZHS2 = r.text(QStringLiteral("核算名称2"));
    FZHS2Z = r.text(QStringLiteral("核算内容2"));
    FZHS3 = r.text(QStringLiteral("核算名称3"));
    FZHS3Z = r.text(QStringLiteral("核算内容3"));
    LoginUser = r.text(QStringLiteral("操作员"));
    LoginDate = r.date(QStringLiteral("凭证日期"));
    PZLB = r.text(QStringLiteral("凭证类别"));
    GXZT = r.integer(QStringLiteral("工序状态"));
    FPBH = r.text(QStringLiteral("分配表号"));
}

bool StagedVoucherLines::select(const QString& where, const QVariantList& params, bool copy)
{
    if (!hasRecordset())
        return false;
    const QString sql = kColumns + where + QStringLiteral(" ORDER BY ID");
    // Without a fourth argument the first row is copied into the fields. The empty loader below
    // leaves them as they are, so a caller can query and still stage the values it has set.
    if (copy)
        return open(connection(), sql, params);
    return open(connection(), sql, params, {});
}

bool StagedVoucherLines::GetAtIt_Add(int dw)
{
    return dw == 0 ? select({}, {}, true) : select(QStringLiteral(" WHERE 单位名称id = ?"), {dw}, true);
}

bool StagedVoucherLines::GetAtIt_Mai(int dw)
{
    return dw == 0 ? select({}, {}, false) : select(QStringLiteral(" WHERE 单位名称id = ?"), {dw}, false);
}

bool StagedVoucherLines::GetAtIt_GXZT(int state)
{
    // State 0 drops the filter, so lines already in state 1 come back too.
    return state == 0 ? select({}, {}, false) : select(QStringLiteral(" WHERE 工序状态 = ?"), {state}, false);
}

bool StagedVoucherLines::GetAtIt_CZY(const QString& CZY)
{
    return CZY.isEmpty() ? select({}, {}, false) : select(QStringLiteral(" WHERE 操作员 = ?"), {CZY}, false);
}

bool StagedVoucherLines::AddNew()
{
    if (!hasRecordset() || !isOpen())
        return false;
    db::Connection& db = connection();
    db::Transaction tx(db, db::Transaction::WriteLock);
    // The state is the literal 0, whatever GXZT holds, and an invalid LoginDate is stored as Null.
    // RETURNING gives the new key, by which the row is read back with the same columns as the open
    // row set.
    const QVariant id = db.scalar(
        QStringLiteral("INSERT INTO pz_gdpzk (单位名称id, DW, 操作员, 凭证日期, ZY, 科目代码, JFJE, DFJE, jfsl, dfsl, dj, "
                       "核算名称1, 核算内容1, 核算名称2, 核算内容2, 核算名称3, 核算内容3, 工序状态, 凭证类别, 分配表号) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?) RETURNING ID"),
        {PZDW->ID, PZDW->MingCheng, LoginUser, LoginDate.isValid() ? QVariant(LoginDate.startOfDay()) : QVariant(), ZY, KMDM,
         JF.toDouble(), DF.toDouble(), JFSL.toDouble(), DFSL.toDouble(), DJ.toDouble(), FZHS1, FZHS1Z, FZHS2, FZHS2Z, FZHS3,
         FZHS3Z, PZLB, FPBH});
    const db::RowSet added = db.query(kColumns + QStringLiteral(" WHERE ID = ?"), {id});
    tx.commit();
    // Appended only after the commit, so a failed commit can't leave the row set with a row the
    // table lacks.
    appendRow(added.row(0));
    return true;
}

// Unlike in GetAtIt_CZY(), an empty text here means the rows with an empty operator, not every
// row. The open row set isn't touched: deleted rows stay in it until the next query.
bool StagedVoucherLines::Delete(const QString& CZY)
{
    if (!hasRecordset() || !isOpen())
        return false;
    // An empty operator is the empty text, not Null.
    db::Transaction tx(connection(), db::Transaction::WriteLock);
    connection().execute(QStringLiteral("DELETE FROM pz_gdpzk WHERE 操作员 = ?"), {CZY.isNull() ? QStringLiteral("") : CZY});
    tx.commit();
    return true;
}

} // namespace qm::documents
