#pragma once

// The voucher lines of asset increases and decreases chosen by a tree leaf and a condition: per
// increase its asset account debited and its increase method's account credited with the cost; per
// decrease the asset account credited with the cost, the accumulated depreciation and the net value
// debited to their accounts. Each line carries its asset number; each record keeps its voucher
// stamp and its source columns as read, so that the stamps after the voucher change only what was
// seen.

#include "assets/common/AssetCondition.h"
#include "assets/common/ClassificationTree.h"
#include "common/lists/StoreResult.h"
#include "core/Money.h"
#include "vouchers/common/VoucherDraft.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

enum class MovementKind { Increases, Decreases };

struct MovementLine {
    QString number; // the asset's, trimmed
    QString summary;
    QString code;
    QString name;
    core::Money debit;
    core::Money credit;
    bool isDebit = false;
};

// A record the lines cover, with its stamp as read (the card's for an increase, the disposal's
// for a decrease) and every column its lines were built from.
struct MovementRecord {
    QString number; // as stored
    QVariant stampNumber;
    QVariant stampDate;
    QVariantList source; // its row of MovementVoucherLines::sourceSql as read
};

struct MovementLines {
    std::vector<MovementLine> lines;
    std::vector<MovementRecord> records;
    core::Money total;
    // The messages in the order shown: the account checks of decreases, nothing found, the count.
    QStringList messages;
    bool found = false;
    bool accountsSound = true; // no account check failed
    // A record whose voucher still exists: nothing may be built.
    common::StoreResult result; // refused: records whose voucher still exists, each named

    bool printable() const { return found && accountsSound; }
    std::vector<vouchers::VoucherLineDraft> drafts() const;
};

class MovementVoucherLines {
public:
    explicit MovementVoucherLines(db::Connection& connection) : m_connection(connection) {}

    // Every record of the kind with the columns its lines come from: the card's cost, accounts
    // and increase method, or the card's cost, depreciation, net value and accounts with the
    // disposal's method; and the method's account and summary. Unfiltered, without ORDER BY.
    static QString sourceSql(MovementKind kind);

    // `progress` hears of each record turned into lines.
    MovementLines build(MovementKind kind, const TreeChoice& choice, const AssetCondition& condition,
                        const std::function<void(int worked, int total)>& progress = {});

private:
    db::Connection& m_connection;
};

} // namespace qm::assets
