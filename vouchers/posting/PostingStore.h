#pragma once

#include "common/lists/StoreResult.h"
#include "vouchers/common/VoucherMonth.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// One CerCheck row of the working month as posting lists it, with the audit mark of its voucher.
struct PostingRow {
    QString CerMonth;
    int CerID = 0;
    bool posted = false;
    bool fenlusl = false;
    bool jdph = false;
    bool mingxi = false;
    bool jdzero = false;
    bool audited = false;

    bool checksPassed() const { return fenlusl && jdph && mingxi && jdzero; }
};

// The listing at activation: the rows in number order up to the first gap-free run, the numbers
// missing below the highest checked one, and the first unposted listed number.
struct PostingListing {
    QVector<PostingRow> rows;
    QVector<int> missing;
    std::optional<int> firstUnposted;
};

// What the posting window finds when it opens: the lines for its information box, and whether
// posting is offered at all.
struct PostingOpening {
    bool allowed = true;
    QStringList lines;
};

// The data work of posting (记账) and un-posting in the working month: the period and gap checks,
// the listing of checked vouchers, the posting of a run of audited vouchers whose four checks
// passed, and the un-posting of one voucher.
class PostingStore {
public:
    PostingStore(db::Connection& connection, const QDate& workDate)
        : m_connection(connection), m_month(VoucherMonth::of(workDate))
    {
    }

    PostingOpening openingChecks();
    // Every CerCheck row of the month, or only the unposted ones, in number order.
    QVector<PostingRow> rows(bool onlyUnposted);
    // The rows with the gap scan.
    PostingListing listing();

    // Refused with why the run `first`..`last` of the listed rows may not be posted.
    static common::StoreResult refusal(const QVector<PostingRow>& listed, int first, int last);
    // Posts the audited unposted vouchers first..last in one transaction: CerCheck.JiZhang 1 and
    // CerGather.JiZhangFlag 1 with the poster's stamp. Refused (nothing written) when the run is
    // no longer a full run of audited unposted vouchers.
    common::StoreResult post(int first, int last, const QString& stamp);

    enum class Unposted { Done, NotFound, InLedger, NoAuditRow };
    // Un-posts voucher `cerID` of the month in one transaction.
    Unposted unpost(int cerID);
    // The last row of the posted run that begins at `row`.
    static int runEnd(const QVector<PostingRow>& listed, int row);

private:
    db::Connection& m_connection;
    VoucherMonth m_month;
};

} // namespace qm::vouchers
