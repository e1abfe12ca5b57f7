#include "vouchers/sheet/SheetDraft.h"

#include "platform/db/DbError.h"
#include "vouchers/sheet/PingZheng.h"

#include <stdexcept>

namespace qm::vouchers {

namespace {

constexpr int kOverflow = 6;
constexpr int kTypeMismatch = 13;

} // namespace

VoucherDraft draftFromSheet(const PingZheng& sheet)
{
    VoucherDraft d;
    d.CerDate = sheet.CerDate();
    try {
        d.Enclosure = sheet.FuJieShu();
    } catch (const std::overflow_error&) {
        throw db::DbError(kOverflow, QStringLiteral("溢出"));
    }
    d.ZhiDan = sheet.ZhiDanRen();
    for (int i = 1; i <= sheet.DetailCount(); ++i) {
        VoucherLineDraft l;
        l.CateCode = sheet.CateCode(i);
        l.Summary = sheet.Summary(i);
        l.Debit = sheet.Debit(i);
        l.Credit = sheet.Credit(i);
        l.DJ = sheet.DJ(i);
        l.Quantity = sheet.Quantity(i);
        l.YHRJZ = sheet.YHRJZ(i);
        l.YHPiaoJvHao = sheet.YHPiaoJvHao(i);
        l.HPGL = sheet.HPGL(i);
        l.HPXH = sheet.HPXH(i);
        l.HPHM = sheet.HPHM(i);
        l.HP_SLYH = sheet.HP_SLYH(i);
        l.HP_SLRQ = sheet.HP_SLRQ(i);
        l.HP_HDRQ = sheet.HP_HDRQ(i);
        l.HPStamp = sheet.HPStamp(i);
        l.Item = sheet.Item(i);
        l.CKID = sheet.CKID(i);
        l.CashRunOff = sheet.CashRunOff(i);
        l.ItemName = sheet.ItemName(i);
        l.CKName = sheet.CKName(i);
        l.CashRunOffName = sheet.CashRunOffName(i);
        for (int k = 1; k <= sheet.FzhsCount(); ++k) {
            const QString field = sheet.FZHSLX(i, k);
            if (field.isEmpty())
                continue;
            try {
                l.dimensions.push_back({field, sheet.FZHSID(i, k), sheet.FZHSItemName(i, k)});
            } catch (const std::invalid_argument&) {
                throw db::DbError(kTypeMismatch, QStringLiteral("类型不匹配"));
            }
        }
        d.lines.push_back(std::move(l));
    }
    return d;
}

} // namespace qm::vouchers
