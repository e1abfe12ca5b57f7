/*
 * Lists, adds, edits and deletes the settlement documents of one side, each a master row and its
 * line rows under the same AutoNum. Changes run in a transaction that takes the write lock first,
 * so what the checks found still holds when the rows are written. A refusal returns before the
 * commit is reached, and nothing of the change is kept. Edit and delete also need the stamp from
 * `asRead`, taken when the caller read the document; add and edit share the writing of header and
 * lines.
 */
#include "documents/settlement/SettlementDocumentStore.h"

#include "common/entry/DocumentRights.h"
#include "common/entry/EntryRecordGone.h"
#include "common/lists/ReferencedRecords.h"
#include "common/lists/StaleRefusal.h"
#include "core/PeriodGuard.h"
#include "documents/common/BillNumber.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/dialogs/DocumentJumpList.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"

#include <QStringList>

#include <utility>

namespace qm::documents {

using common::DocumentRights;

namespace {

// A value beyond what a key can hold, as the system has always reported it.
constexpr int kSettlementOverflow = 6;

const QString kDateRefusal = QStringLiteral("单据日期与业务日期不符，请重新选择日期!");
const QString kEditLocked = QStringLiteral("该单据已审核，不能编辑！");
const QString kDeleteLocked = QStringLiteral("该单据已审核，不能删除！");
const QString kNoRight = QStringLiteral("无此权限！");

// Columns and their values for one UPDATE; column names are written in the program or come
// quoted from the dimension registry.
struct SettlementAssignments {
    // The two lists run in step: the nth "column = ?" belongs to the nth value.
    QStringList columns;
    QVariantList values;

    void set(const QString& column, const QVariant& value)
    {
        columns.append(column + QStringLiteral(" = ?"));
        values.append(value);
    }
};

// Under the lock: the partners the document and its lines name (0: none) still stand. The
// partner's delete looks for its documents under the same lock, so one of the two always sees
// the other.
common::StoreResult partnersStand(db::Connection& connection, const SettlementDocument& d)
{
    common::ReferencedRecords named(connection);
    const auto name = [&named](const std::optional<int>& partner) {
        // Unset means the document carries no partner field, 0 that none was chosen; neither
        // leaves anything to look up.
        if (partner && *partner != 0)
            named.partner(*partner);
    };
    name(d.wldw);
    for (const SettlementLine& l : d.lines)
        name(l.wldw);
    // All partners of header and lines are gathered first and checked in one go.
    return named.check();
}

} // namespace

const QString SettlementDocumentStore::kChanged = QStringLiteral("该单据已被其他用户修改，请重新打开。");

// The table names are fixed here for the life of the store. They go into the SQL as text because
// an identifier cannot be bound as a parameter.
SettlementDocumentStore::SettlementDocumentStore(db::Connection& connection, core::DocumentSide side)
    : m_connection(connection),
      m_side(side),
      m_master(BillTypeRecord::masterTable(side)),
      m_child(BillTypeRecord::lineTable(side))
{
}

QVector<SettlementListRow> SettlementDocumentStore::list(const SettlementContext& context)
{
    const JumpRequest request{m_side, false, context.billType, context.workDate, context.userCode};
    // The join in `read` is a left join, so t.Detail is NULL for a document without a type row and
    // this condition drops it.
    const core::SqlCondition where = core::SqlCondition{QStringLiteral("length(m.BianHao) > 0 AND t.Detail = 1"), {}}
                                     && DocumentJumpList::entryCondition(request);
    return read(where.sql, where.params);
}

std::optional<SettlementListRow> SettlementDocumentStore::row(int autoNum)
{
    // Looks by key alone, without the type and entry conditions of `list`, so it also finds a
    // document the list would leave out.
    const QVector<SettlementListRow> rows = read(QStringLiteral("m.AutoNum = ?"), {autoNum});
    return rows.isEmpty() ? std::nullopt : std::optional<SettlementListRow>(rows.first());
}

QList<db::StampQuery> SettlementDocumentStore::documentQueries(int autoNum) const
{
    // Taking the stamp and checking it later both go through these queries, otherwise the two
    // could not be compared. They cover both tables, so a changed line counts as a changed
    // document.
    return db::ReadStamp::keyedRows({m_master, m_child}, QStringLiteral("AutoNum"), autoNum);
}

db::ReadStamp SettlementDocumentStore::asRead(int autoNum)
{
    return db::ReadStamp::of(m_connection, documentQueries(autoNum));
}

// `where` is put into the statement as it stands, so values belong in `params` and not in the
// text. The field positions below follow the select list.
QVector<SettlementListRow> SettlementDocumentStore::read(const QString& where, const QVariantList& params)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT m.AutoNum, m.BianHao, m.danjuDate, m.code, m.LoginUser, m.ShengHe, m.ShengHeRen "
                       "FROM %1 m LEFT JOIN jxcPiaojuLX t ON t.Code = m.code WHERE %2 ORDER BY m.code, m.BianHao")
            .arg(m_master, where),
        params);
    QVector<SettlementListRow> rows;
    rows.reserve(rs.recordCount());
    for (int i = 0; i < rs.recordCount(); ++i) {
        SettlementListRow r;
        r.autoNum = rs.valueAt(i, 0).toInt();
        r.number = db::RowSet::toText(rs.valueAt(i, 1)).trimmed();
        r.date = db::RowSet::toDateTime(rs.valueAt(i, 2)).date();
        r.billType = db::RowSet::toText(rs.valueAt(i, 3)).trimmed();
        r.maker = db::RowSet::toText(rs.valueAt(i, 4)).trimmed();
        r.audited = rs.valueAt(i, 5).toInt() != 0;
        r.auditor = db::RowSet::toText(rs.valueAt(i, 6)).trimmed();
        rows.append(r);
    }
    return rows;
}

// The period guard is asked first, so its message is the one shown when both rules refuse the
// date.
common::StoreResult SettlementDocumentStore::checkPeriod(const QDate& date, const SettlementContext& context)
{
    if (const std::optional<QString> refusal = core::PeriodGuard(m_connection).refusal(date, core::PeriodMessages::documents()))
        return common::StoreResult::refused(*refusal);
    // Year and month must both match: a work date of 15 March admits any day of that March, but
    // not a day in March of the year before.
    if (date.year() != context.workDate.year() || date.month() != context.workDate.month())
        return common::StoreResult::refused(kDateRefusal);
    return common::StoreResult::done();
}

// Must run under the write lock, since two callers reading the same maximum would arrive at the
// same key.
int SettlementDocumentStore::nextKey()
{
    const QVariant largest = m_connection.scalar(QStringLiteral("SELECT max(AutoNum) FROM %1").arg(m_master));
    // max() over an empty table is NULL, which gives key 1; a largest key of 41 gives 42. The sum
    // is made in 64 bits so that it cannot wrap before it is compared with the limit.
    const qint64 key = largest.isNull() ? 1 : largest.toLongLong() + 1;
    // This leaves as an exception and not as a refusal; in `add` it passes the commit by.
    if (key > kMaxKey)
        throw db::DbError(kSettlementOverflow, QStringLiteral("溢出"));
    return static_cast<int>(key);
}

common::StoreValue<SettlementDocumentStore::Saved> SettlementDocumentStore::add(const SettlementDocument& document,
                                                                                const SettlementContext& context)
{
    using Added = common::StoreValue<Saved>;
    // The lock is taken ahead of the checks, the number and the key, and held until the commit, so
    // no other add can take the same number or key in between.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (common::StoreResult open = checkPeriod(document.date, context); !open)
        return Added::refused(std::move(open));
    if (common::StoreResult stand = partnersStand(m_connection, document); !stand)
        return Added::refused(std::move(stand));
    // The number is asked for only after the date and the partners have passed, so a refused
    // document takes none.
    common::StoreValue<QString> number = BillNumber::next(m_connection, m_side, document.billType, document.date);
    if (!number)
        return Added::refused(std::move(number.result));
    Saved saved;
    saved.number = std::move(number.value);
    saved.autoNum = nextKey();
    // The bare row has to exist first, because `writeHeader` only updates. ShengHe starts at 0,
    // and `writeHeader` raises it to 1 when the document names an auditor.
    m_connection.execute(QStringLiteral("INSERT INTO %1 (AutoNum, code, BianHao, ShengHe) VALUES (?, ?, ?, 0)").arg(m_master),
                         {saved.autoNum, document.billType, saved.number});
    writeHeader(saved.autoNum, document);
    writeLines(saved.autoNum, document);
    tx.commit();
    return Added::done(std::move(saved));
}

common::StoreValue<QString> SettlementDocumentStore::edit(int autoNum, const SettlementDocument& document,
                                                          const SettlementContext& context, const db::ReadStamp& read)
{
    // The wrapper turns a failed `require` into a refusal value, so the caller meets a conflict in
    // the same form as the other refusals.
    return common::refusedWhenMoved([&] {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        // Asked before the stamp: an audit by someone else also alters the master row, and the
        // user should read that the document is locked rather than merely changed.
        common::StoreValue<QString> number = lockedCheck(autoNum, kEditLocked, context);
        if (!number)
            return number;
        read.require(m_connection, documentQueries(autoNum), kChanged);
        if (common::StoreResult open = checkPeriod(document.date, context); !open)
            return common::StoreValue<QString>::refused(std::move(open));
        if (common::StoreResult stand = partnersStand(m_connection, document); !stand)
            return common::StoreValue<QString>::refused(std::move(stand));
        // Type code and number are not among the columns written, so the document keeps both, even
        // when its date moves.
        writeHeader(autoNum, document);
        writeLines(autoNum, document);
        tx.commit();
        return number;
    });
}

common::StoreResult SettlementDocumentStore::remove(int autoNum, const SettlementContext& context, const db::ReadStamp& read)
{
    return common::refusedWhenMoved([&] {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        // A document that is already gone counts as deleted. Without this test `lockedCheck` would
        // refuse it, as it does for an edit.
        if (!row(autoNum))
            return common::StoreResult::done();
        if (const common::StoreValue<QString> free = lockedCheck(autoNum, kDeleteLocked, context); !free)
            return free.result;
        read.require(m_connection, documentQueries(autoNum), kChanged);
        // Lines go before their master row, so at no point does a line stand without one.
        m_connection.execute(QStringLiteral("DELETE FROM %1 WHERE AutoNum = ?").arg(m_child), {autoNum});
        m_connection.execute(QStringLiteral("DELETE FROM %1 WHERE AutoNum = ?").arg(m_master), {autoNum});
        tx.commit();
        return common::StoreResult::done();
    });
}

// Needs the caller's write lock, or the answer could be out of date before the change is written.
// On success it gives the stored number, which `edit` returns to its caller.
common::StoreValue<QString> SettlementDocumentStore::lockedCheck(int autoNum, const QString& lockedMessage,
                                                                 const SettlementContext& context)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT BianHao, LoginUser, ShengHe, ShengHeRen, JSPH FROM %1 WHERE AutoNum = ?").arg(m_master),
        {autoNum});
    if (rs.recordCount() == 0)
        return common::StoreValue<QString>::refused(common::entryRecordGoneText());
    const bool settled = !rs.isNull(QStringLiteral("JSPH"));
    // The auditor is weighed against the maker stored in the row, not against the signed-in user.
    const bool byAnother = DocumentRights::auditedByAnother(
        rs.integer(QStringLiteral("ShengHe")) != 0, rs.text(QStringLiteral("ShengHeRen")), rs.text(QStringLiteral("LoginUser")));
    if (settled || byAnother)
        return common::StoreValue<QString>::refused(lockedMessage);
    // Made over to another maker, audited by someone else, or the user's edit right (EditDJ)
    // taken away since the list was read.
    if (!DocumentJumpList::entryLists(m_connection, {m_side, false, context.billType, context.workDate, context.userCode},
                                      autoNum))
        return common::StoreValue<QString>::refused(kNoRight);
    return common::StoreValue<QString>::done(rs.text(QStringLiteral("BianHao")).trimmed());
}

void SettlementDocumentStore::writeHeader(int autoNum, const SettlementDocument& d)
{
    SettlementAssignments a;
    // Date and maker are set for every document, so the SET list is never empty.
    a.set(QStringLiteral("danjuDate"), d.date);
    a.set(QStringLiteral("LoginUser"), d.maker);
    // Without an auditor the three audit columns are not mentioned, and a mark already stored
    // stays.
    if (!d.auditor.isEmpty()) {
        a.set(QStringLiteral("ShengHe"), 1);
        a.set(QStringLiteral("ShengHeRen"), d.auditor);
        // The audit date is the machine's current day, not the work date of the context.
        a.set(QStringLiteral("ShengHeDate"), QDate::currentDate());
    }
    if (d.totals) {
        a.set(QStringLiteral("SLhj"), d.totals->SLhj.toDouble());
        a.set(QStringLiteral("unit"), d.totals->unit);
        a.set(QStringLiteral("Jehj"), d.totals->Jehj.toDouble());
    }
    if (d.basis) {
        a.set(QStringLiteral("yjcode"), d.basis->code.trimmed());
        a.set(QStringLiteral("yjbianhao"), d.basis->number.trimmed());
    }
    // From here on, unset leaves the column alone while 0 is a value like another: a `wldw` of 0
    // is written as 0, an unset one keeps what is stored.
    if (d.ckid)
        a.set(QStringLiteral("ckid"), *d.ckid);
    if (d.wldw)
        a.set(QStringLiteral("WLDW"), *d.wldw);
    if (d.xmhs)
        a.set(QStringLiteral("xmhs"), *d.xmhs);
    if (d.bank) {
        a.set(QStringLiteral("YHKM_ID"), d.bank->code.trimmed());
        a.set(QStringLiteral("YHkm_mc"), d.bank->name.trimmed());
    }
    schema::DimensionRegistry registry(m_connection);
    // Dimension fields differ between installations' documents, so the registry supplies the
    // quoted column name for this table.
    for (const DimensionValue& dim : d.headerDims)
        a.set(registry.quotedColumn(m_master, dim.field), dim.id);
    // The key comes last because its question mark stands in the WHERE clause, after those of the
    // SET list.
    a.values.append(autoNum);
    m_connection.execute(QStringLiteral("UPDATE %1 SET %2 WHERE AutoNum = ?").arg(m_master, a.columns.join(u", ")), a.values);
}

void SettlementDocumentStore::writeLines(int autoNum, const SettlementDocument& d)
{
    // The lines are replaced as a whole, so one taken out of the document disappears from the
    // table. For a new document this finds nothing.
    m_connection.execute(QStringLiteral("DELETE FROM %1 WHERE AutoNum = ?").arg(m_child), {autoNum});
    schema::DimensionRegistry registry(m_connection);
    db::RowInserter lines(m_connection, m_child);
    int rowCount = 0;
    for (const SettlementLine& l : d.lines) {
        QStringList columns{
            QStringLiteral("AutoNum"), QStringLiteral("RowCounts"),    QStringLiteral("pingzhong"), QStringLiteral("guige"),
            QStringLiteral("xinghao"), QStringLiteral("unit"),         QStringLiteral("ShuLiang"),  QStringLiteral("yingkui"),
            QStringLiteral("DanJia"),  QStringLiteral("JiangChengJG"), QStringLiteral("jine"),      QStringLiteral("BZ"),
            QStringLiteral("kc")};
        // The values follow the order of the columns above, one for one. Lines are numbered afresh
        // from 1: after the second of three is removed, the other two are stored as 1 and 2.
        QVariantList values{autoNum,         ++rowCount,      l.PingZhong,     l.GuiGe,           l.XingHao,         l.JLdw,
                            l.SL.toDouble(), l.YK.toDouble(), l.DJ.toDouble(), l.JCJG.toDouble(), l.JinE.toDouble(), l.BeiZhu,
                            l.stock ? 1 : 0};
        // Adds to both lists at once, which keeps them the same length.
        const auto add = [&](const QString& column, const QVariant& value) {
            columns.append(column);
            values.append(value);
        };
        // A line without stock is stored with kc 0 and names no ckId column.
        if (l.stock)
            add(QStringLiteral("ckId"), l.ckId);
        if (l.wldw)
            add(QStringLiteral("wldw"), *l.wldw);
        if (l.bank) {
            add(QStringLiteral("yhkm_ID"), l.bank->code);
            add(QStringLiteral("yhkm_mc"), l.bank->name);
        }
        if (l.xmhs)
            add(QStringLiteral("xmhs"), *l.xmhs);
        for (const DimensionValue& dim : l.dims)
            add(registry.quotedColumn(m_child, dim.field), dim.id);
        // The column list goes along with each row because two lines of one document may fill
        // different columns.
        lines.add(columns, values);
    }
    // Sends what the inserter may still hold; it has to happen here, before the caller commits.
    lines.flush();
}

} // namespace qm::documents
