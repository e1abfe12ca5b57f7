#pragma once

#include "platform/db/RowSet.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace qm::core {
struct SqlCondition;
} // namespace qm::core

namespace qm::db {
class Connection;
class ConnectionThread;
class GroupedUnitSums;
} // namespace qm::db

namespace qm::sumcraft {

// The reads of one object's functions. While its client holds them (a client asking a batch of
// functions ahead, writing nothing until it lets go), a statement read once answers again from
// memory, and the voucher lines of the account functions are read once added up by account,
// month, posting and item, so that every month, side and item of an account costs no further
// read. Released, every read goes to the database again.
class HeldReads {
public:
    // Every account's lines are read in parts of vouchers at once, each on a connection of its
    // own (opened at the first such read, closed on release): at most `most` parts, each of
    // `vouchersEach` vouchers at least. One part reads alone.
    struct Parts {
        int most = 1;
        qint64 vouchersEach = 1;
    };
    // A part for each thread the machine runs at once, up to kMostParts. Smaller parts than
    // kVouchersPerPart cost more in opening their connections and adding up than they save: a
    // year of 2,500 vouchers read in four parts took 29 ms against 21 ms at once on SQLite (34 ms
    // either way on a server), one of 25,000 vouchers 70-80 ms against 90-130 ms (95-110 ms
    // against 150-190 ms).
    static constexpr int kMostParts = 4;
    static constexpr qint64 kVouchersPerPart = 2'500;
    static Parts machineParts();

    explicit HeldReads(db::Connection& connection, Parts parts = machineParts());
    ~HeldReads();
    HeldReads(const HeldReads&) = delete;
    HeldReads& operator=(const HeldReads&) = delete;

    db::Connection& connection() { return m_connection; }
    void hold() { m_held = true; }
    void release();
    bool held() const { return m_held; }

    db::RowSet query(const QString& sql, const QVariantList& params = {});
    // The books' opening month as the control row holds it (JZOption's JianZhangM), nothing
    // without a row: asked by every account function, and while held read once.
    std::optional<QVariant> openingMonth();

    // Voucher lines added up: their month (of the voucher's date), whether the voucher is posted,
    // the values of the item columns asked (lines without one are left out; none when not a
    // whole number), and the exact sums of
    // the debit and credit amounts (in fen) and quantities (in a quantity's units).
    struct LineGroup {
        int month = 0;
        bool posted = false;
        QVector<std::optional<qint64>> items;
        enum Sum { DebitAmount, CreditAmount, DebitQuantity, CreditQuantity, kSums };
        std::array<qint64, kSums> units{};
    };
    // The groups of the lines of an account and its sub-accounts by the item `columns` (of
    // CerDetail), while held: read for the account alone while few accounts were asked, then
    // taken from one read of every account's lines.
    const QVector<LineGroup>& lineGroups(const QString& code, const QStringList& columns);
    // The positions in lineGroups(code, columns) of the groups whose item in columns[at] is `item`,
    // so that a filter of a few items adds up their groups alone: indexed at the first asking.
    const QVector<qsizetype>& groupsWithItem(const QString& code, const QStringList& columns, qsizetype at, qint64 item);

    // The `columns` of the rows of an account table (Category, CateQCSurplus: a name of the
    // program's) whose Code is `code`, or is `code` or below it, and whose `equal` columns hold
    // exactly those texts: while held, from one read of the whole table, the rows of each asking
    // kept for the next.
    struct Equal {
        QString column;
        QString text;
    };
    db::RowSet codeRows(const QString& table, const QStringList& columns, const QString& code, bool andBelow,
                        const QVector<Equal>& equal = {});

    // The lines of vouchers the client wrote since they were read (AutoNums), taken into every
    // grouped read held, a part of voucherParts a read; statements are read anew. Nothing while
    // not held. A read that fails lets go of everything read, so that the next calls read the
    // books anew. A voucher named twice counts once.
    void addVouchers(const QList<int>& autoNums);
    // The distinct vouchers of a list in parts, in order, each read at once: a run of consecutive
    // numbers as a range, the others a few hundred a part. Parts taken in one after the other add
    // up to the whole list taken in.
    static QVector<QList<int>> voucherParts(const QList<int>& autoNums);

    // Accounts read one by one before every account's lines are read at once; a batch that
    // names more accounts than that has them read at once from its first.
    static constexpr int kSingleAccountReads = 4;
    void expectManyAccounts() { m_manyAccounts = m_held; }
    // The item columns a batch's account functions filter on, told before every account's lines
    // are first read at once: one read by them, lines without an item kept, then serves every
    // set of them and the functions without a filter alike, instead of a read for each set.
    static constexpr qsizetype kSharedItemColumns = 2; // at most: beyond, the groups near the lines
    void expectItemColumns(const QStringList& columns);
    // The totals a message asks of each statement of a month's period totals (PeriodTotals), told
    // before its first call while held and forgotten at its end: the statement of each reads
    // them all.
    void expectTotal(const QString& statement, const QString& total);
    QSet<QString> expectedTotals(const QString& statement) const { return m_expectedTotals.value(statement); }
    void endMessage() { m_expectedTotals.clear(); }

private:
    struct CodedGroup {
        QString code;
        LineGroup group;
    };
    // Every account's groups by one set of columns, by the account's code.
    using EveryAccount = QMap<QString, QVector<LineGroup>>;

    // Lets go of what was read, held or not.
    void forget();
    // The groups of these vouchers' lines by one set of columns, added to what is held by it.
    void addGroups(const QString& columnsKey, const QList<int>& vouchers);

    // The groups of an account's lines (of every account's, by code, without one), of the
    // vouchers named only when some are; `itemless` keeps the lines without an item in a column.
    QVector<CodedGroup> readGroups(const QStringList& columns, const std::optional<QString>& code,
                                   const QList<int>& vouchers = {}, bool itemless = false);
    db::GroupedUnitSums pass(const QStringList& columns, const std::optional<QString>& code,
                             const core::SqlCondition& where) const;
    // The groups of every line `where` takes, in parts of vouchers read at once while held: a
    // group can be in more than one part.
    QVector<db::RowSet> readEveryLine(const QStringList& columns, const core::SqlCondition& where);
    // The first voucher of each part but the first; none for one part.
    QVector<qint64> partBounds();
    // Every account's groups by `columns`: narrowed from the shared read when it covers them.
    EveryAccount everyAccount(const QStringList& columns);
    QVector<LineGroup> fromEveryAccount(const EveryAccount& all, const QString& code) const;

    db::Connection& m_connection;
    Parts m_parts;
    // The parts' connections but the first, which is m_connection: open while held.
    std::vector<std::unique_ptr<db::ConnectionThread>> m_partConnections;
    bool m_partsRefused = false; // a part failed: one connection reads until released
    bool m_held = false;
    bool m_manyAccounts = false;
    QHash<QString, db::RowSet> m_rows;
    std::optional<std::optional<QVariant>> m_openingMonth;
    QHash<QString, QHash<QString, QVector<LineGroup>>> m_groups; // by columns, by code
    using ItemIndex = QHash<qint64, QVector<qsizetype>>;         // positions of the groups by item
    QHash<QString, ItemIndex> m_itemIndexes;                     // by columns, code and column
    QHash<QString, int> m_singleReads;                           // by columns
    QHash<QString, EveryAccount> m_everyAccount;                 // by columns
    QStringList m_sharedColumns;
    std::optional<EveryAccount> m_shared;                               // by m_sharedColumns, lines without an item kept
    QHash<QString, QMap<QString, QVector<QVector<QVariant>>>> m_tables; // by table and columns, by code
    QHash<QString, db::RowSet> m_codeRows;                              // by table, columns and asking
    QHash<QString, QSet<QString>> m_expectedTotals;                     // by statement, for the message
};

} // namespace qm::sumcraft
