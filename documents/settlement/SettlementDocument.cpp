/*
 * Copies a document control into a plain value, the header first and then line by line. Optional
 * parts are read only where the control reports them as present; the others stay unset, so that a
 * writer can tell "not on this document" from an empty or zero value.
 */
#include "documents/settlement/SettlementDocument.h"

#include "documents/control/DocumentControlBase.h"

namespace qm::documents {

namespace {

SettlementLine settlementLineOf(const DocumentControlBase& c, int r)
{
    SettlementLine l;
    // Only the goods part of the line is assigned; the members added by SettlementLine keep their
    // defaults until set below.
    static_cast<LineGoods&>(l) = c.goods(r);
    l.stock = c.PZKC(r);
    if (l.stock)
        l.ckId = c.PZCKID(r);
    if (c.PZwldw())
        l.wldw = c.pzwldw_ID(r);
    if (c.pzyhkm())
        l.bank = SettlementBank{c.pzyhkm_ID(r), c.pzYHkm_mc(r)};
    if (c.PZxmhs())
        l.xmhs = c.PZItem(r);
    for (int k = 1; k <= c.C_FZHSCount(); ++k)
        if (c.C_FZHS(r, k))
            l.dims.append({c.C_FZHSLX(r, k).trimmed(), c.C_FZHSID(r, k)});
    return l;
}

} // namespace

SettlementDocument SettlementDocument::fromControl(const DocumentControlBase& c)
{
    SettlementDocument d;
    d.billType = c.Mbbh();
    d.date = c.DanjuDate();
    d.maker = c.ZhiDanRen();
    d.auditor = c.SHR();
    if (c.Quantity())
        d.totals = SettlementTotals{c.HJ_sl(), c.unit(), c.HJ_je()};
    if (c.YJ())
        d.basis = SettlementBasis{c.YJcode().trimmed(), c.YJbianhao().trimmed()};
    if (c.KC())
        d.ckid = c.CKID();
    if (c.wldw())
        d.wldw = c.wldw_ID();
    if (c.xmhs())
        d.xmhs = c.Item();
    if (c.yhkm())
        d.bank = SettlementBank{c.yhkm_ID().trimmed(), c.yhkmmc().trimmed()};
    // The control counts dimensions and lines from 1, so the loops include the count itself.
    for (int i = 1; i <= c.P_FZHSCount(); ++i)
        if (c.P_FZHS(i))
            d.headerDims.append({c.P_FZHSLX(i), c.P_FZHSID(i)});
    for (int r = 1; r <= c.DetailCount(); ++r)
        d.lines.append(settlementLineOf(c, r));
    return d;
}

} // namespace qm::documents
