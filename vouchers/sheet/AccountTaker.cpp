#include "vouchers/sheet/AccountTaker.h"

#include "accounts/common/QuantityInput.h"
#include "core/CodeHelpers.h"
#include "core/NumberText.h"
#include "platform/ui/Messages.h"
#include "vouchers/common/VoucherPickers.h"

namespace qm::vouchers {

AccountTaker::AccountTaker(db::Connection& connection, VoucherPickers& pickers)
    : m_connection(connection), m_pickers(pickers), m_dimensions(schema::DimensionRegistry(connection).dimensions())
{
}

void AccountTaker::refuseUnknown(const QString& code)
{
    ui::message(QStringLiteral("此科目代码 [ ") + code + QStringLiteral(" ] 不存在!"), ui::Icon::Exclamation);
}

bool AccountTaker::commitTyped(FLRecord& line, const QString& typed)
{
    if (typed == line.CateCode)
        return false;
    const std::optional<SheetAccount> account = SheetAccountReader(m_connection, m_dimensions).find(typed);
    if (!account) {
        refuseUnknown(typed);
        return false;
    }
    if (!account->detail)
        return chooseFromTree(line, typed);
    line.CateCode = typed;
    takeNames(line, *account);
    // A partner sub-account's path ends in the partner's name as it stood when it was attached.
    if (account->wldw)
        line.WldwName = core::PathLeaf(account->pathName);
    takeAccount(line, *account);
    return true;
}

bool AccountTaker::chooseFromTree(FLRecord& line, const QString& nodeIndex)
{
    const std::optional<AccountChoice> choice = m_pickers.chooseAccount(nodeIndex);
    if (!choice)
        return false;
    const QString code = choice->key.mid(1);
    const std::optional<SheetAccount> account = SheetAccountReader(m_connection, m_dimensions).find(code);
    if (!account) {
        // Deleted since the tree was filled, or missing from the set the sheet reads.
        refuseUnknown(code);
        return false;
    }
    line.CateCode = code;
    takeNames(line, *account);
    // The tree shows a partner sub-account by the partner's present name, after the code.
    if (account->wldw)
        line.WldwName = choice->text.mid(code.size() + 1);
    takeAccount(line, *account);
    return true;
}

void AccountTaker::takeNames(FLRecord& line, const SheetAccount& account)
{
    line.CateName = account.name;
    line.PathName = account.pathName;
}

void AccountTaker::pickItem(bool carried, const QString& key, const QString& caption, const QString& cateCode,
                            int& id, QString& name)
{
    id = kNoItemKind;
    name.clear();
    if (!carried)
        return;
    id = kNoItemChosen;
    if (const std::optional<PickedItem> item = pickNumberedItem(m_pickers, key, cateCode, caption)) {
        id = item->id;
        name = item->name;
    }
}

void AccountTaker::takeAccount(FLRecord& line, const SheetAccount& account)
{
    line.QuantityFlag = account.quantity;
    if (account.quantity) {
        line.Unit = account.unit;
        const QuantityAnswer answer = m_pickers.askQuantity(core::plainNumberText(line.Debit + line.Credit),
                                                            core::plainNumberText(line.Quantity),
                                                            core::plainNumberText(line.DJ));
        line.Quantity = accounts::QuantityInput::read(answer.quantity);
        line.DJ = accounts::QuantityInput::read(answer.price);
    } else {
        line.Unit.clear();
        line.Quantity = 0;
        line.DJ = 0;
    }

    line.YHRJZ = account.yhrjz;
    line.YHPiaoJvHao = account.yhrjz ? m_pickers.askBankBillNumber(QString()) : QString();
    line.OnlySide = account.onlySide();

    pickItem(account.xmhs, QStringLiteral("xmhs_id"), QStringLiteral("项目核算"), line.CateCode, line.Item, line.ItemName);
    pickItem(account.ckgl, QStringLiteral("DBck_id"), QStringLiteral("仓库核算"), line.CateCode, line.CKID, line.CKName);
    pickItem(account.cashrun, QStringLiteral("cashrun"), QStringLiteral("现金流量"), line.CateCode, line.CashRunOff,
             line.CashRunOffName);

    for (FzhsSlot& slot : line.fzhs)
        slot = FzhsSlot();
    qsizetype k = 0;
    for (const schema::Dimension& d : m_dimensions) {
        if (!account.dimensions.contains(d.field) || k >= line.fzhs.size())
            continue;
        FzhsSlot& slot = line.fzhs[k++];
        if (const std::optional<SupportChoice> choice = m_pickers.pickSupportItem(d.field, line.CateCode, d.name)) {
            slot.FZHSID = choice->id;
            slot.FZHSItemName = choice->name;
        }
        slot.FZHSLX = d.field;
        slot.FZHSName = d.name;
    }
}

} // namespace qm::vouchers
