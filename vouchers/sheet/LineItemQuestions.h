#pragma once

// The items a line's account demands (a project, a warehouse, a cash-flow item, the item of each
// dimension it carries), asked one after the other as voucher entry asks them, for the lines a
// program makes: a voucher written without them would never pass its audit. Only what a line
// lacks is asked. A line left without one refuses with the audit's message for that line, and so
// does a line on a draft account, for which a program has no draft to name.

#include "common/lists/StoreResult.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/common/VoucherDraft.h"
#include "vouchers/sheet/SheetAccount.h"

#include <QString>
#include <QVector>

#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

class VoucherPickers;

// The items of a line; -1 where it has none.
struct LineItems {
    int Item = -1;
    int CKID = -1;
    int CashRunOff = -1;
    QVector<DimensionValue> dimensions = {};
};

class LineItemQuestions {
public:
    LineItemQuestions(db::Connection& connection, VoucherPickers& pickers);

    // Asks what line `lineNumber` on account `code` lacks into `items`. Refused at the first item
    // left unchosen, and for an account that is not in the chart.
    common::StoreResult ask(int lineNumber, const QString& code, LineItems& items);
    // Each line with an amount in turn (a line without one is not written), numbered by its
    // RowsCount or else its place.
    common::StoreResult askAll(std::vector<VoucherLineDraft>& lines);

private:
    QVector<schema::Dimension> m_dimensions;
    SheetAccountReader m_accounts;
    VoucherPickers& m_pickers;
};

} // namespace qm::vouchers
