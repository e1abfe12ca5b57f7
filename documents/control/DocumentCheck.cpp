/*
 * Stops at the first rule a document breaks, so the order of the tests decides which message is
 * reported. run tests the header values, passes the lines one by one to line, which uses
 * amountDisagrees for the arithmetic, and ends with the tests on the whole document. An empty
 * optional means that nothing failed. The functions keep no state between calls.
 */
#include "documents/control/DocumentCheck.h"

#include "core/FixedProduct.h"

namespace qm::documents {

namespace {

const QString kHeaderTitle = QStringLiteral("强制!");
// Differs from kHeaderTitle only in its full-width exclamation mark; the date failure in run uses
// this one too.
const QString kLineTitle = QStringLiteral("强制！");

// The number is filled in before the text, so a percent marker inside a dimension name is not
// taken for a placeholder.
std::optional<DocumentCheckFailure> lineFailure(int n, const QString& what)
{
    return DocumentCheckFailure{QStringLiteral("第 <%1> 行单据分录 %2").arg(n).arg(what), kLineTitle};
}

} // namespace

bool DocumentCheck::amountDisagrees(const DocumentLine& l)
{
    const core::Quantity quantity = l.SL + l.YK;
    const core::UnitPrice price = l.DJ + l.JCJG;
    if (quantity.isZero() || price.isZero())
        return false;
    const core::Money fen = core::Money::fromUnits(1);
    // A difference of exactly one fen still passes. With price 3.33 and quantity 3 the product is
    // 9.99: an amount of 10.00 is accepted, while 10.01 less a fen is 10.00, still above 9.99, and
    // disagrees.
    return core::compareWithProduct(l.JinE + fen, price, quantity) < 0
           || core::compareWithProduct(l.JinE - fen, price, quantity) > 0;
}

std::optional<DocumentCheckFailure> DocumentCheck::line(int n, const DocumentLine& l)
{
    if (l.PingZhong.isEmpty() || l.JinE.isZero())
        return lineFailure(n, QStringLiteral("数据不完整！缺少品种或金额！"));
    if (amountDisagrees(l))
        return lineFailure(n, QStringLiteral("数量、单价、金额数值关系不符！"));
    if (l.PZKC && l.PZCKMC.isEmpty())
        return lineFailure(n, QStringLiteral("仓库不能为空!"));
    if (l.PZxmhs && l.PZxmhsmc.isEmpty())
        return lineFailure(n, QStringLiteral("项目不能为空!"));
    if (l.pzyhkm && l.pzYHkm_mc.isEmpty())
        return lineFailure(n, QStringLiteral("银行科目不能为空!"));
    // Starts at slot 1. A slot that is on but has no name is passed over.
    for (int k = 1; k < l.dims.size(); ++k)
        if (l.dims[k].on && !l.dims[k].name.isEmpty() && l.dims[k].item.isEmpty())
            return lineFailure(n, l.dims[k].name + QStringLiteral(" 不能为空!"));
    return std::nullopt;
}

std::optional<DocumentCheckFailure> DocumentCheck::run(const DocumentCheckHeader& h, const DocumentLines& lines)
{
    if (h.basis && h.basisNumber.isEmpty())
        return DocumentCheckFailure{QStringLiteral("依据票据号码不能为空!"), kHeaderTitle};
    if (h.warehouse && h.warehouseName.isEmpty())
        return DocumentCheckFailure{QStringLiteral("票据仓库名称不能为空!"), kHeaderTitle};
    if (h.partner && h.partnerName.isEmpty())
        return DocumentCheckFailure{QStringLiteral("票据往来单位不能为空!"), kHeaderTitle};
    for (const auto& [name, item] : h.dimensionRows)
        if (item.isEmpty() && !name.isEmpty())
            return DocumentCheckFailure{QStringLiteral("辅助核算:") + name + QStringLiteral("不能为空!"), kHeaderTitle};
    for (int n = 1; n <= lines.count(); ++n)
        if (auto failure = line(n, lines.at(n)))
            return failure;
    // With no lines the loop above does not run, so an empty document gets this far and is refused
    // here.
    if (lines.count() == 0)
        return DocumentCheckFailure{QStringLiteral("无单据明细，不能保存！"), QString()};
    // The day is free: with a work date of 1 March, 31 March passes and 1 April fails.
    if (h.date.year() != h.workDate.year() || h.date.month() != h.workDate.month())
        return DocumentCheckFailure{QStringLiteral("单据日期不正确!"), kLineTitle};
    return std::nullopt;
}

} // namespace qm::documents
