/*
 * Completes the items of program-made voucher lines by asking the user through the pickers. askAll
 * walks the drafts and lends each line's items to ask, which checks the account, then asks for
 * project, warehouse and cash flow, and last for the dimensions. The first refusal ends the run
 * and is returned as it stands.
 */
#include "vouchers/sheet/LineItemQuestions.h"

#include "vouchers/common/VoucherPickers.h"

#include <algorithm>

namespace qm::vouchers {

// The dimensions are declared before the account reader and so are ready when it is built from
// them. They are read once, at construction.
LineItemQuestions::LineItemQuestions(db::Connection& connection, VoucherPickers& pickers)
    : m_dimensions(schema::DimensionRegistry(connection).dimensions()), m_accounts(connection, m_dimensions), m_pickers(pickers)
{
}

common::StoreResult LineItemQuestions::ask(int lineNumber, const QString& code, LineItems& items)
{
    const std::optional<SheetAccount> account = m_accounts.find(code);
    if (!account)
        return common::StoreResult::refused(QStringLiteral("此科目代码 [ ") + code + QStringLiteral(" ] 不存在!"));
    const QString lead = QStringLiteral("第 <%1> 行会计分录 ").arg(lineNumber);
    // A draft account is refused before any picker opens, so nobody answers questions for a line
    // that can't be completed.
    if (account->hpgl)
        return common::StoreResult::refused(lead + QStringLiteral("汇票辅助核算不能为空!"));
    // One row per numbered item; `id` points into the caller's items, so an answer is stored there
    // at once.
    struct Kind {
        bool carried;
        const char16_t* key;
        const char16_t* caption;
        const char16_t* missing;
        int* id;
    };
    const Kind kinds[] = {
        {account->xmhs, u"xmhs_id", u"项目核算", u"项目辅助核算不能为空!", &items.Item},
        {account->ckgl, u"DBck_id", u"仓库核算", u"仓库辅助核算不能为空!", &items.CKID},
        {account->cashrun, u"cashrun", u"现金流量", u"现金流量辅助核算不能为空!", &items.CashRunOff},
    };
    for (const Kind& k : kinds) {
        // Only a negative ID counts as lacking: -1 is asked, 0 or 57 is kept.
        if (!k.carried || *k.id >= 0)
            continue;
        const std::optional<PickedItem> item =
            pickNumberedItem(m_pickers, QString::fromUtf16(k.key), code, QString::fromUtf16(k.caption));
        if (!item)
            return common::StoreResult::refused(lead + QString::fromUtf16(k.missing));
        *k.id = item->id;
    }
    for (const schema::Dimension& d : m_dimensions) {
        // Field names are compared without regard to case, so a value stored under another
        // spelling isn't asked again.
        const auto named = [&d](const DimensionValue& v) { return v.field.compare(d.field, Qt::CaseInsensitive) == 0; };
        if (!account->dimensions.contains(d.field) || std::any_of(items.dimensions.cbegin(), items.dimensions.cend(), named))
            continue;
        // A closed picker and a choice whose number isn't a whole number are refused alike.
        const std::optional<ItemChoice> choice = m_pickers.pickSupportItem(d.field, code, d.name);
        bool number = false;
        const int id = choice ? choice->number.toInt(&number) : 0;
        if (!number)
            return common::StoreResult::refused(lead + d.name + QStringLiteral(" 辅助核算不能为空!"));
        items.dimensions.push_back({d.field, id});
    }
    return common::StoreResult::done();
}

common::StoreResult LineItemQuestions::askAll(std::vector<VoucherLineDraft>& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        VoucherLineDraft& line = lines[i];
        if (line.noAmount())
            continue;
        // The questions work on a copy. A refused line keeps its old items, while the lines
        // completed before it keep their new ones.
        LineItems items{line.Item, line.CKID, line.CashRunOff, line.dimensions};
        if (common::StoreResult asked = ask(line.RowsCount.value_or(int(i) + 1), line.CateCode, items); !asked)
            return asked;
        line.Item = items.Item;
        line.CKID = items.CKID;
        line.CashRunOff = items.CashRunOff;
        line.dimensions = items.dimensions;
    }
    return common::StoreResult::done();
}

} // namespace qm::vouchers
