#include "vouchers/sheet/StoredVoucherReader.h"

#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/sheet/DraftRegister.h"
#include "vouchers/sheet/SheetAccount.h"

namespace qm::vouchers {

namespace {

// The stored item of a kind the account carries: its ID, 0 when the line names none.
int itemId(const db::RowSet& rs, const QString& column, bool carried)
{
    return carried ? rs.integer(column) : kNoItemKind;
}

} // namespace

std::optional<VoucherHeader> StoredVoucherReader::readHeader(int autoNum)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT CerID, CerDate, Enclosure, JiZhangFlag, JiZhang, "
                                                            "ShenHeFlag, ShenHe, ZhiDan FROM CerGather WHERE AutoNum = ?"),
                                             {autoNum});
    if (rs.recordCount() == 0)
        return std::nullopt;
    VoucherHeader h;
    h.CerID = rs.integer(QStringLiteral("CerID"));
    h.CerDate = rs.date(QStringLiteral("CerDate"));
    h.Enclosure = rs.integer(QStringLiteral("Enclosure"));
    if (rs.flag(QStringLiteral("JiZhangFlag")))
        h.poster = rs.text(QStringLiteral("JiZhang")).trimmed();
    if (rs.flag(QStringLiteral("ShenHeFlag")))
        h.auditor = rs.text(QStringLiteral("ShenHe")).trimmed();
    h.maker = rs.text(QStringLiteral("ZhiDan")).trimmed();
    return h;
}

QString StoredVoucherReader::nameOf(const QString& sql, const QVariant& id)
{
    const db::RowSet rs = m_connection.query(sql, {id});
    return rs.recordCount() ? db::RowSet::toText(rs.valueAt(0, 0)).trimmed() : QString();
}

QString StoredVoucherReader::itemName(const QString& table, const QString& idText)
{
    bool whole = false;
    const int id = idText.toInt(&whole);
    if (!whole)
        return {};
    return nameOf(QStringLiteral("SELECT Name FROM %1 WHERE ID = ?").arg(db::quoteIdentifier(m_connection.engine(), table)), id);
}

StoredVoucher StoredVoucherReader::read(int autoNum)
{
    StoredVoucher voucher;
    voucher.header = readHeader(autoNum);

    const QVector<schema::Dimension> dimensions = schema::DimensionRegistry(m_connection).dimensions();
    QString sql = QStringLiteral("SELECT ClassCate, Summary, Debit_fs, DQuantity, Credit_fs, CQuantity, DJ, YHPiaoJvHao, "
                                 "HuiPiaoHM, Cashrun_ID, xmhs_ID, DBck_ID");
    for (const schema::Dimension& d : dimensions)
        sql += QStringLiteral(", ") + db::quoteIdentifier(m_connection.engine(), d.field);
    sql += QStringLiteral(" FROM CerDetail WHERE AutoNum = ? ORDER BY RowsCount");

    SheetAccountReader accounts(m_connection, dimensions);
    DraftRegister drafts(m_connection);
    for (db::RowSet rs = m_connection.query(sql, {autoNum}); !rs.eof(); rs.moveNext()) {
        FLRecord r = FLRecord::fresh(m_slotCount);
        r.Summary = rs.text(QStringLiteral("Summary")).trimmed();
        r.CateCode = rs.text(QStringLiteral("ClassCate")).trimmed();
        r.Debit = core::storedAmount(rs, QStringLiteral("Debit_fs"));
        r.Credit = core::storedAmount(rs, QStringLiteral("Credit_fs"));

        // Stored lines keep their accounts; a line whose account is gone shows its code alone.
        const SheetAccount a = accounts.find(r.CateCode).value_or(SheetAccount{});
        r.Wldw = a.wldw;
        r.CateName = a.name;
        r.PathName = a.pathName;
        r.QuantityFlag = a.quantity;
        if (a.quantity) {
            r.Quantity = core::storedAmount<core::Quantity>(rs, r.Debit.isZero() ? QStringLiteral("CQuantity")
                                                                                 : QStringLiteral("DQuantity"));
            r.DJ = core::storedAmount(rs, QStringLiteral("DJ"));
            r.Unit = a.unit.trimmed();
        }
        r.YHRJZ = a.yhrjz;
        if (a.yhrjz)
            r.YHPiaoJvHao = rs.text(QStringLiteral("YHPiaoJvHao"));
        r.HPGL = a.hpgl;
        if (a.hpgl) {
            r.HPHM = rs.text(QStringLiteral("HuiPiaoHM"));
            drafts.fillDetails(r);
        }
        r.OnlySide = a.onlySide();
        r.Item = itemId(rs, QStringLiteral("xmhs_ID"), a.xmhs);
        r.CashRunOff = itemId(rs, QStringLiteral("Cashrun_ID"), a.cashrun);
        r.CKID = itemId(rs, QStringLiteral("DBck_ID"), a.ckgl);

        qsizetype k = 0;
        for (const schema::Dimension& d : dimensions) {
            if (!a.dimensions.contains(d.field) || k >= r.fzhs.size())
                continue;
            FzhsSlot& slot = r.fzhs[k++];
            slot.FZHSLX = d.field;
            slot.FZHSID = rs.isNull(d.field) ? QStringLiteral("0") : QString::number(rs.integer(d.field));
            slot.FZHSName = d.name;
        }

        if (r.Wldw) {
            bool whole = false;
            const int partner = r.CateName.toInt(&whole);
            if (whole)
                r.WldwName = nameOf(QStringLiteral("SELECT Name FROM IDWldw WHERE ID = ?"), partner);
        }
        if (r.CashRunOff != kNoItemKind)
            r.CashRunOffName =
                nameOf(QStringLiteral("SELECT cashRunoffName FROM cashrunoffName WHERE cashRunoffID = ?"), r.CashRunOff);
        if (r.Item != kNoItemKind)
            r.ItemName = nameOf(QStringLiteral("SELECT Name FROM XMHS_ID WHERE ID = ?"), r.Item);
        if (r.CKID != kNoItemKind)
            r.CKName = nameOf(QStringLiteral("SELECT Name FROM DBck_ID WHERE ID = ?"), r.CKID);
        for (FzhsSlot& slot : r.fzhs)
            if (!slot.FZHSLX.isEmpty())
                slot.FZHSItemName = itemName(slot.FZHSLX, slot.FZHSID);
        voucher.lines.push_back(std::move(r));
    }
    return voucher;
}

} // namespace qm::vouchers
