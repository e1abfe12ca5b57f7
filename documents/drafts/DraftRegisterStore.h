#pragma once

// The register of bank drafts received (HuiPiao): every read and write of the draft windows, each
// draft found by its serial XH. Conditions come as typed values, never as SQL text; typed texts
// enter the statements as parameters with their wildcards escaped.

#include "common/lists/StoreResult.h"
#include "core/GridCells.h"
#include "core/Money.h"
#include "platform/db/ReadStamp.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

namespace draft_state {
inline const QString kNotDue = QStringLiteral("未到期");
inline const QString kInTransit = QStringLiteral("解付在途");
inline const QString kDiscounted = QStringLiteral("贴现");
inline const QString kPaid = QStringLiteral("解付");
inline const QString kTransferred = QStringLiteral("转让");
} // namespace draft_state

// The answer of a bank to an inquiry on a draft.
struct DraftInquiry {
    QString bank;
    QDate accepted;
    QDate answered;
    bool yes = false;
};

// What the registration window saves.
struct DraftEntry {
    QString number;
    QString acceptor;
    QDate received;
    QDate issued;
    int endorser = 0;
    QString endorserName; // as the window shows it
    QDate due;
    QString issuingBank;
    core::Money amount;
    std::optional<DraftInquiry> inquiry;
    QString depositVoucher; // stored with an inquiry only
};

// A state change of the management window.
struct DraftStateChange {
    QString state;
    std::optional<DraftInquiry> inquiry;
    core::Money discount; // 贴现
    int transferee = 0;   // 转让
    QString handler;
    QDate handled;
    QString transfereeName; // as the window shows it
};

enum class TextMatch { Prefix, Contains };

// The four texts of the query dialogs, trimmed.
struct DraftQueryTexts {
    QString endorser;
    QString acceptor;
    QString issuingBank;
    QString number;
};

struct RegisterFilter {
    std::optional<DraftQueryTexts> texts; // none: no text condition
    TextMatch acceptorMatch = TextMatch::Prefix;
    TextMatch bankMatch = TextMatch::Prefix;
    QStringList states; // empty: every state
};

// The conditions of the detail list.
struct DetailFilter {
    QString acceptor;
    QString endorser;
    std::optional<std::pair<QDate, QDate>> received;
    std::optional<std::pair<QDate, QDate>> due;
    QStringList states; // empty: every state
};

// A row of the registration and management grids: 序号 to 状态 as the grids show them, and beside
// the texts the values the serial, the dates, the endorser (its partner id) and the amount stand for.
struct RegisterRow : QStringList {
    QVariantList values;
    core::GridCell cell(int column) const { return {value(column), values.value(column)}; }
    void add(const core::GridCell& cell)
    {
        append(cell.text);
        values.append(cell.value);
    }
};

// A row of the draft reports: its 19 fields as texts (序号 to 签字), the two amounts also as money.
struct DraftReportRow {
    enum Field { Serial = 0, Amount = 8, State = 13, Settled = 16, Count = 19 };
    QStringList texts;
    std::optional<core::Money> amount;
    std::optional<core::Money> settled;
    int serial() const { return texts.value(Serial).toInt(); }
};

// A draft as the registration window reads it to edit it: its register row, and the stamp of the
// stored draft that the edit's save compares.
struct DraftRead {
    RegisterRow row;
    db::ReadStamp stamp;
};

// The twelve figures of the balance statement; none where no draft counts.
using BalanceFigures = std::array<std::optional<core::Money>, 12>;

enum class WriteOutcome { Written, Missing, StateChanged };

enum class DeleteRefusal { None, VoucherLink, Missing, Closed, Moved };

// What became of one draft offered to 解付在途.
struct TransitOutcome {
    WriteOutcome outcome = WriteOutcome::Written;
    QString number;
    QString state;
};

class DraftRegisterStore {
public:
    explicit DraftRegisterStore(db::Connection& connection) : m_connection(connection) {}

    QVector<RegisterRow> registerRows(const RegisterFilter& filter);
    QStringList banks();
    QStringList acceptors(const QString& typed);

    // The new draft's serial; refused, nothing written, when its endorser was deleted since the
    // window offered it (as update and a transfer's changeState are).
    common::StoreValue<int> insert(const DraftEntry& entry, const QString& user, const QDate& workDate);
    // The stored draft of `serial` as an edit begins on it; none when it is gone.
    std::optional<DraftRead> read(int serial);
    // Writes over the draft the window read as `read`: refused, nothing written, when the draft
    // is gone, no longer 未到期, or changed by another workstation since the read.
    common::StoreResult update(int serial, const db::ReadStamp& read, const DraftEntry& entry, const QString& user,
                               const QDate& workDate);
    // Writes the management window's change over the draft it read as `read`, whose state it
    // showed as `shownState`: refused, nothing written, when the draft is gone, its state moved,
    // or another workstation changed it since the read (its inquiry included, which this writes).
    common::StoreResult changeState(int serial, const db::ReadStamp& read, const DraftStateChange& change,
                                    const QString& shownState);
    // Why the draft may not be deleted: a voucher line names it, it is gone, or its state moved.
    DeleteRefusal deleteRefusal(int serial);
    // The same checks and the delete in one write-locked transaction; deletes nothing when refused,
    // nor when the draft no longer holds what was read as `read` before the question (Moved).
    DeleteRefusal remove(int serial, const db::ReadStamp& read);

    TransitOutcome markInTransit(int serial);

    QVector<DraftReportRow> dueDrafts(const QDate& day);
    QVector<DraftReportRow> detailRows(const DetailFilter& filter);
    BalanceFigures balance(const QDate& start, const QDate& end);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents
