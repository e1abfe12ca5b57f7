#include "documents/coal/clsWangChenDanXS.h"

#include "core/DataConnection.h"
#include "core/DateText.h"
#include "core/OutsideSource.h"
#include "core/StoredAmount.h"
#include "documents/coal/CoalRows.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

namespace qm::documents {

namespace {

const QString kReportColumns = QStringLiteral(
    "SELECT ID, \"完成报告单号\", \"验票员工号\", CuKuFS, \"验票日期\", JSwldw, JSwldwID, JSPH, JSCerID, JSRen, JSDate, "
    "ShengHe, ShengHeRen, ShengHeDate, \"已经生成出库\", \"出库凭证\", \"单据支数\", FSFY FROM DBXS_CukuFinish ");
const QString kReports = kReportColumns + QStringLiteral("WHERE \"完成报告单号\" = ? ORDER BY ID");

const QString kFreightRows = QStringLiteral(
    "SELECT f.\"完成报告单号\", f.\"验票日期\", f.\"完成日期\", f.\"费用\", b.MingCheng AS \"购方\", f.\"运杂或劳务费\", "
    "f.\"结算凭证\", f.\"支付凭证\", s.MingCheng AS \"发站\", c.\"车\", c.\"吨\" "
    "FROM DBInputFinish f INNER JOIN DBInputFinishChild c ON f.\"完成报告单号\" = c.\"完成报告单号\" "
    "INNER JOIN DBReceiveMoney r ON f.\"收款号\" = r.\"收款号\" "
    "INNER JOIN DBCesuan e ON e.\"收款号\" = r.\"测算号\" "
    "LEFT JOIN DBBuyEnterprise b ON b.ID = f.\"购方ID\" "
    "LEFT JOIN DBBeginStation s ON e.\"发站ID\" = s.ID WHERE ");

// A date column as text: the system's date form, or the stored text.
QString dateColumn(const db::RowSet& r, const QString& column)
{
    if (r.isNull(column))
        return {};
    const QDate date = r.date(column);
    return date.isValid() ? core::dateText(date) : r.text(column);
}

} // namespace

clsWangChenDanXS::clsWangChenDanXS(const core::OutsideOpener& opener)
{
    try {
        m_outside = opener();
    } catch (const db::DbError& e) {
        workWithoutRecordset(QStringLiteral("[销售] 数据连接初始化 产生错误!"), e.number(), e.description());
    }
    JieSuanDW = std::make_unique<accounts::clsWLDW>();
    CKFS = std::make_unique<ClsCRKFS>();
}

clsWangChenDanXS::~clsWangChenDanXS() = default;

void clsWangChenDanXS::refresh()
{
    if (!m_reports)
        return;
    if (!onRow()) {
        for (QString* text : {&BH, &验票员工号, &YPDate, &JSPH, &JSCer, &JSRY, &JSDate, &ShengheRen, &ShengheDate, &CKCer})
            text->clear();
        JieSuanDW->MingCheng.clear();
        JieSuanDW->ID = 0;
        CKFS->MingCheng.clear();
        FSFY = {};
        ShengHe = SCCK = false;
        DJZS = 0;
        return;
    }
    const db::RowSet& r = rows();
    BH = r.text(QStringLiteral("完成报告单号"));
    JieSuanDW->MingCheng = r.text(QStringLiteral("JSwldw"));
    JieSuanDW->ID = r.integer(QStringLiteral("JSwldwID"));
    验票员工号 = r.text(QStringLiteral("验票员工号"));
    YPDate = dateColumn(r, QStringLiteral("验票日期"));
    CKFS->MingCheng = r.text(QStringLiteral("CuKuFS"));
    FSFY = core::storedAmount(r, QStringLiteral("FSFY"));
    JSPH = r.text(QStringLiteral("JSPH"));
    JSCer = r.text(QStringLiteral("JSCerID"));
    JSRY = r.text(QStringLiteral("JSRen"));
    JSDate = dateColumn(r, QStringLiteral("JSDate"));
    ShengHe = r.flag(QStringLiteral("ShengHe"));
    ShengheRen = r.text(QStringLiteral("ShengHeRen"));
    ShengheDate = dateColumn(r, QStringLiteral("ShengHeDate"));
    SCCK = r.flag(QStringLiteral("已经生成出库"));
    CKCer = r.text(QStringLiteral("出库凭证"));
    DJZS = r.integer(QStringLiteral("单据支数"));
}

bool clsWangChenDanXS::GetAtIt(const QString& WCDH)
{
    if (!hasRecordset())
        return false;
    m_reports = true;
    return open(*m_outside, kReports, {WCDH});
}

bool clsWangChenDanXS::lookup(const QString& sql, const QVariantList& params)
{
    if (!hasRecordset())
        return false;
    m_reports = false;
    return open(*m_outside, sql, params, {});
}

bool clsWangChenDanXS::GetAtIt_DW(const QString& dw)
{
    return lookup(
        QStringLiteral("SELECT ID, ZJM, MingCheng, \"省名\", \"地址\", \"联系人\", \"邮编\", \"电挂\", \"电话\", \"开户\", "
                       "\"帐号\", \"税号\", \"备注\", \"用户留言\", \"纳税类别ID\", \"纳税证编号\", \"最后修改日期\", "
                       "\"供方\", \"销方\" FROM DBBuyEnterprise WHERE MingCheng = ?"),
        {dw});
}

bool clsWangChenDanXS::GetAtIt_FZ(const QString& MingCheng)
{
    const QString stations = QStringLiteral("SELECT ID, ZJM, MingCheng, TianLuJ, YunXiaoC, YunFeiJSDW FROM DBBeginStation");
    if (MingCheng.isEmpty())
        return lookup(stations, {});
    return lookup(stations + QStringLiteral(" WHERE MingCheng = ?"), {MingCheng});
}

bool clsWangChenDanXS::GetAtIt_YFPrintFZ(const QString& FZ, const QDate& RQ)
{
    return lookup(kFreightRows + QStringLiteral("s.MingCheng = ? AND f.\"验票日期\" = ?"), {FZ, RQ.startOfDay()});
}

bool clsWangChenDanXS::GetAtIt_YFPrintRQ1(const QDate& RQ)
{
    return lookup(kFreightRows + QStringLiteral("f.\"验票日期\" = ?"), {RQ.startOfDay()});
}

bool clsWangChenDanXS::GetAtIt_YFPrintDW(const QString& dw, const QDate& RQ)
{
    return lookup(kFreightRows + QStringLiteral("b.MingCheng = ? AND f.\"验票日期\" = ?"), {dw, RQ.startOfDay()});
}

common::StoreValue<bool> clsWangChenDanXS::Delete()
{
    using Deleted = common::StoreValue<bool>;
    if (!hasRecordset() || !isOpen())
        return Deleted::done(false);
    db::Connection& account = core::SharedConnection();
    // One database has one write lock: an outside source set to the account set's own database
    // is written through the account set's connection, in one transaction with the lines, as a
    // second connection would wait for the lock this one holds.
    db::Connection& outside = sameDatabase(account) ? account : *m_outside;
    // The report checked, the other reports of its number counted and the report deleted under the
    // outside database's lock, so that no report of the number comes or goes in between.
    db::Transaction outsideLock(outside, db::Transaction::WriteLock);
    // The report the caller read, when it is the current one: compared, not read again, so that
    // one audited, settled or sent out meanwhile is refused.
    if (onRow() && rows().text(QStringLiteral("完成报告单号")) == BH) {
        const QVariant current = rows().value(QStringLiteral("ID"));
        if (outside.scalar(QStringLiteral("SELECT count(*) FROM DBXS_CukuFinish WHERE ID = ?"), {current}).toInt() == 0)
            return Deleted::done(false);
        if (common::StoreResult same = coal::unchanged(outside, kReportColumns + QStringLiteral("WHERE ID = ?"), {current},
                                                       rows().row(rows().position()));
            !same)
            return Deleted::refused(std::move(same));
    } else if (!GetAtIt(BH)) {
        return Deleted::done(false);
    }
    const QVariant id = rows().value(QStringLiteral("ID"));
    // The account set goes first: a failure of the outside step leaves the report, and a second
    // Delete completes it. The lines belong to the number, so they go with its last report.
    const bool lastOfNumber =
        outside.scalar(QStringLiteral("SELECT count(*) FROM DBXS_CukuFinish WHERE \"完成报告单号\" = ? AND ID <> ?"), {BH, id})
            .toInt()
        == 0;
    if (lastOfNumber) {
        db::Transaction tx(account, db::Transaction::WriteLock);
        account.execute(QStringLiteral("DELETE FROM jxcXiaoShouChild WHERE BianHao = ?"), {BH});
        tx.commit();
    }
    outside.execute(QStringLiteral("DELETE FROM DBXS_CukuFinish WHERE ID = ?"), {id});
    outsideLock.commit();
    removeCurrentRow();
    refresh();
    return Deleted::done(true);
}

bool clsWangChenDanXS::sameDatabase(db::Connection& account)
{
    return m_outside->engine() == account.engine()
           && core::OutsideSource::identity(*m_outside) == core::OutsideSource::identity(account);
}

} // namespace qm::documents
