/*
 * Supplies what the voucher figures of coal sales and coal purchases do not share: a statement for
 * each and the copying of its own columns. The base class adds the condition and order to the
 * statement, runs it and copies the common columns. It then calls loadOwn() for the rest, or
 * clearOwn() when there is no row. A column read in either place must therefore be in the matching
 * SELECT here.
 */
#include "documents/coal/ClsXSPZ.h"

#include "core/StoredAmount.h"
#include "documents/coal/CoalRows.h"

namespace qm::documents {

namespace {

// The kind is a function static because the base keeps only a reference to it, so it has to
// outlive the cursors. The aliases m and c are fixed, since the base filters on m.JieSuanBH and
// sorts by m.AutoNum and c.RowCounts.
const CoalVoucherSourceKind& salesKind()
{
    static const CoalVoucherSourceKind kind{
        QStringLiteral("SELECT m.AutoNum, c.RowCounts, m.BianHao, m.WangChenDH, m.FaZhan, m.ZuangMeiD, m.CerID, m.JieSuanBH, "
                       "m.YunZaiF, m.IsJieSuan, m.ClearDanBaoUser, m.DanBao, m.ShengHe, m.ShengHeRen, m.ShengHeDate, "
                       "w.Name AS \"购方\", x.NAME AS \"销货方式\", g.NAME AS \"品种\", c.Frl, c.HLL, c.ShuLiang, c.YingKui, "
                       "c.JiangChengJG, c.DanJia, c.JinE "
                       "FROM jxcXiaoShouChild c INNER JOIN jxcXiaoShouMaster m ON c.BianHao = m.BianHao "
                       "LEFT JOIN IDWldw w ON m.GouFang = w.ID LEFT JOIN GRHS_ID g ON ")
            + coal::varietyJoin(QStringLiteral("g"), QStringLiteral("c"))
            + QStringLiteral(" LEFT JOIN XHFS_ID x ON m.XiaoHuoFS = x.ID"),
        QStringLiteral("w.Name"), QStringLiteral("WangChenDH")};
    return kind;
}

// The purchase header spells its completion report WanChenDH and the sales header WangChenDH,
// which is why the column name is part of the kind.
const CoalVoucherSourceKind& purchaseKind()
{
    static const CoalVoucherSourceKind kind{
        QStringLiteral("SELECT m.AutoNum, c.RowCounts, m.BianHao, m.WanChenDH, m.GouHuoFS, w.Name AS \"结算单位\", m.JieSuanBH, "
                       "m.LoginUser, m.LoginDate, m.ShengHe, m.ShengHeRen, m.ShengHeDate, m.IsJieSuan, m.MeiKuanJS, "
                       "g.NAME AS \"品种\", c.Frl, c.HLL, c.ShuLiang, c.YingKui, c.JiangChengJG, c.DanJia, c.JinE, "
                       "m.MKJS_CerID, m.CerID "
                       "FROM jxcCaiGouMaster m INNER JOIN jxcCaiGouChild c ON m.BianHao = c.BianHao LEFT JOIN GRHS_ID g ON ")
            + coal::varietyJoin(QStringLiteral("g"), QStringLiteral("c"))
            + QStringLiteral(" LEFT JOIN IDWldw w ON m.JieMeiKDW = w.ID"),
        QStringLiteral("w.Name"), QStringLiteral("WanChenDH")};
    return kind;
}

} // namespace

ClsXSPZ::ClsXSPZ() : CoalVoucherSource(salesKind()), MF(std::make_unique<accounts::clsWLDW>())
{
}

ClsXSPZ::~ClsXSPZ() = default;

// Partner and sales method arrive as names from the joins, so both are looked up by name. The
// freight belongs to the header and repeats on each line of a document.
void ClsXSPZ::loadOwn(const db::RowSet& row)
{
    MF->GetAtItName(row.text(QStringLiteral("购方")));
    XHFS.GetAtItName(row.text(QStringLiteral("销货方式")));
    YZF = core::storedAmount(row, QStringLiteral("YunZaiF"));
    FaZhan = row.text(QStringLiteral("FaZhan"));
    ZuangMD = row.text(QStringLiteral("ZuangMeiD"));
    IsDB = row.flag(QStringLiteral("DanBao"));
    // The guarantee counts as cleared once a user is recorded as having cleared it.
    QCDB = !row.text(QStringLiteral("ClearDanBaoUser")).isEmpty();
    // ShengH is already that of this row, because the base copies it before calling loadOwn().
    if (ShengH) {
        ShengHR = row.text(QStringLiteral("ShengHeRen"));
        ShengHRQ = row.date(QStringLiteral("ShengHeDate"));
    }
    JCJG = core::storedAmount<core::UnitPrice>(row, QStringLiteral("JiangChengJG"));
}

// Empties the two line figures the base does not clear; the header values stay from the last row.
void ClsXSPZ::clearOwn()
{
    YK = {};
    JCJG = {};
}

ClsCGPZ::ClsCGPZ() : CoalVoucherSource(purchaseKind()), JSDW(std::make_unique<accounts::clsWLDW>())
{
}

ClsCGPZ::~ClsCGPZ() = default;

// The purchase SELECT has the login columns, which the sales one lacks, so they are copied here
// and not in the base. The purchase method is looked up by ID, since its column is not joined to a
// name.
void ClsCGPZ::loadOwn(const db::RowSet& row)
{
    JieS = row.flag(QStringLiteral("IsJieSuan"));
    LoginUser = row.text(QStringLiteral("LoginUser"));
    LoginDate = row.date(QStringLiteral("LoginDate"));
    MKJS = row.flag(QStringLiteral("MeiKuanJS"));
    JSDW->GetAtItName(row.text(QStringLiteral("结算单位")));
    GHFS.GetAtIt(row.integer(QStringLiteral("GouHuoFS")));
    JC = core::storedAmount<core::UnitPrice>(row, QStringLiteral("JiangChengJG"));
    MKPZH = row.text(QStringLiteral("MKJS_CerID"));
}

} // namespace qm::documents
