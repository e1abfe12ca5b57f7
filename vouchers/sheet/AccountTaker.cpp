/*
 * Puts an account on a voucher line and asks for the details that account calls for. A code is
 * either typed (commitTyped) or chosen in the tree (chooseFromTree); both look the account up
 * before changing the line and finish in takeAccount. That step replaces the details left by the
 * previous account, prompting for quantity, bank bill number, items and support dimensions in
 * turn.
 */
#include "vouchers/sheet/AccountTaker.h"

#include "common/pickers/QuantityInput.h"
#include "core/CodeHelpers.h"
#include "platform/ui/Messages.h"
#include "vouchers/common/VoucherPickers.h"
#include "vouchers/sheet/DraftRegister.h"

namespace qm::vouchers {

// The dimensions are read once, so later changes to them are seen only by a new AccountTaker.
// Their order decides the slot order in takeAccount.
AccountTaker::AccountTaker(db::Connection& connection, VoucherPickers& pickers)
    : m_connection(connection), m_pickers(pickers), m_dimensions(schema::DimensionRegistry(connection).dimensions())
{
}

void AccountTaker::refuseUnknown(const QString& code)
{
    ui::message(QStringLiteral("此科目代码 [ ") + code + QStringLiteral(" ] 不存在!"), ui::Icon::Exclamation);
}

// Returns true only when the line has taken an account. An unchanged code returns false without a
// message, so the prompts are not repeated; an unknown one leaves the line as it was.
bool AccountTaker::commitTyped(FLRecord& line, const QString& typed)
{
    if (typed == line.CateCode)
        return false;
    const std::optional<SheetAccount> account = SheetAccountReader(m_connection, m_dimensions).find(typed);
    if (!account) {
        refuseUnknown(typed);
        return false;
    }
    // An account that is not a detail account cannot be taken as typed; the tree opens with its
    // code and the user's choice there decides.
    if (!account->detail)
        return chooseFromTree(line, typed);
    // The code must be set before takeAccount, which passes line.CateCode to the pickers.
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
    const QString code = choice->code;
    // The account is read again because the tree supplies only a code and a name, while the line
    // needs the account's flags and path.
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
        line.WldwName = choice->name;
    takeAccount(line, *account);
    return true;
}

void AccountTaker::takeNames(FLRecord& line, const SheetAccount& account)
{
    line.CateName = account.name;
    line.PathName = account.pathName;
}

// Keeps two empty states apart: kNoItemKind when the account does not carry this kind of item,
// kNoItemChosen when it does but the user picked none. The old item is gone in both cases.
void AccountTaker::pickItem(bool carried, const QString& key, const QString& caption, const QString& cateCode, int& id,
                            QString& name)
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

void AccountTaker::askQuantity(VoucherPickers& pickers, FLRecord& line)
{
    // The sum gives the amount whichever side is filled: debit 0 and credit 500 offer 500.
    const QuantityEntry answer =
        pickers.askQuantity((line.Debit + line.Credit).plainText(), line.Quantity.plainText(), line.DJ.plainText());
    // The quantity is read before either field is written, so an exception there would leave both
    // as they were.
    const core::Quantity quantity = common::QuantityInput::read(answer.quantity);
    line.DJ = core::Money::fromText(answer.unitPrice, core::HalfRounding::ToEven);
    line.Quantity = quantity;
}

void AccountTaker::takeAccount(FLRecord& line, const SheetAccount& account)
{
    line.QuantityFlag = account.quantity;
    if (account.quantity) {
        line.Unit = account.unit;
        askQuantity(m_pickers, line);
    } else {
        line.Unit.clear();
        line.Quantity = {};
        line.DJ = {};
    }

    // A draft account's line carries a draft number, typed into the panel's draft box.
    line.HPGL = account.hpgl;
    if (!account.hpgl)
        DraftRegister::clear(line);

    line.YHRJZ = account.yhrjz;
    // Asked with an empty text, so the number of the previous account is not offered again.
    line.YHPiaoJvHao = account.yhrjz ? m_pickers.askBankBillNumber(QString()) : QString();
    line.OnlySide = account.onlySide();

    pickItem(account.xmhs, QStringLiteral("xmhs_id"), QStringLiteral("项目核算"), line.CateCode, line.Item, line.ItemName);
    pickItem(account.ckgl, QStringLiteral("DBck_id"), QStringLiteral("仓库核算"), line.CateCode, line.CKID, line.CKName);
    pickItem(account.cashrun, QStringLiteral("cashrun"), QStringLiteral("现金流量"), line.CateCode, line.CashRunOff,
             line.CashRunOffName);

    // All slots are emptied first, as the new account may use fewer than the old one.
    for (FzhsSlot& slot : line.fzhs)
        slot = FzhsSlot();
    // Slots are filled without gaps, in registry order: with dimensions A, B and C and an account
    // carrying A and C, A takes slot 0 and C slot 1. Once the slots are full, further dimensions
    // are passed over.
    qsizetype k = 0;
    for (const schema::Dimension& d : m_dimensions) {
        if (!account.dimensions.contains(d.field) || k >= line.fzhs.size())
            continue;
        FzhsSlot& slot = line.fzhs[k++];
        if (const std::optional<ItemChoice> choice = m_pickers.pickSupportItem(d.field, line.CateCode, d.name)) {
            slot.FZHSID = choice->number;
            slot.FZHSItemName = choice->name;
        }
        // Set even when nothing was picked, so the slot still shows which dimension it belongs to.
        slot.FZHSLX = d.field;
        slot.FZHSName = d.name;
    }
}

} // namespace qm::vouchers
