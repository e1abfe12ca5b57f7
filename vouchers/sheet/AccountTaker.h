#pragma once

#include "schema/DimensionRegistry.h"
#include "vouchers/common/FLRecord.h"
#include "vouchers/sheet/SheetAccount.h"

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

class VoucherPickers;

// Taking an account into a voucher line: the account cell's two paths (a typed leaf at once, any
// other account through the account tree), the cell button's path through the tree, and the
// questions that follow in their fixed order (quantity, bank bill number, project, warehouse,
// cash flow, then each dimension the account keeps). Accounts and dimensions are read on the
// sheet's connection; the pickers are the shared windows.
class AccountTaker {
public:
    AccountTaker(db::Connection& connection, VoucherPickers& pickers);

    // The account cell left holding `typed`. Returns true when the line took an account; the code
    // is then in line.CateCode.
    bool commitTyped(FLRecord& line, const QString& typed);
    // The account tree opened at `nodeIndex`; a chosen account is taken. Returns true when the
    // line took one.
    bool chooseFromTree(FLRecord& line, const QString& nodeIndex);
    // TakeAccount: the line takes the account's properties and asks what the account demands.
    void takeAccount(FLRecord& line, const SheetAccount& account);
    // The quantity dialog for a quantity line: its answers, rounded as voucher lines keep them
    // (a quantity to its places, the unit price to the fen with halves to even), replace the
    // line's.
    // A number beyond its range throws MoneyError and leaves the line as it was.
    static void askQuantity(VoucherPickers& pickers, FLRecord& line);

private:
    void takeNames(FLRecord& line, const SheetAccount& account);
    // A project, warehouse or cash-flow item: -1 without the switch, else the chosen ID or 0.
    void pickItem(bool carried, const QString& key, const QString& caption, const QString& cateCode, int& id, QString& name);
    static void refuseUnknown(const QString& code);

    db::Connection& m_connection;
    VoucherPickers& m_pickers;
    QVector<schema::Dimension> m_dimensions;
};

} // namespace qm::vouchers
