/*
 * Reads, numbers, writes and deletes statistical sheets, each one master row and its child rows
 * under the same AutoNum. A window takes a stamp with asRead and hands it back to editSave or
 * remove, which compare it with the stored rows inside the transaction before changing anything.
 * Adding, editing and deleting each open one transaction, check first and commit last, so a
 * refusal on the way leaves nothing written. writeHeader and writeRows open no transaction
 * themselves and rely on the caller's.
 */
#include "statistics/entry/SheetStore.h"

#include "common/entry/DocumentNumber.h"
#include "common/entry/DocumentRights.h"
#include "common/entry/EntryRecordGone.h"
#include "common/lists/StaleRefusal.h"
#include "core/MonthRange.h"
#include "core/PeriodGuard.h"
#include "core/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/RowInserter.h"
#include "platform/db/Transaction.h"
#include "platform/error/FailureText.h"
#include "schema/DimensionRegistry.h"
#include "statistics/sheet/SheetTemplateReader.h"
#include "statistics/types/TableTypeRecord.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <stdexcept>
#include <utility>

namespace qm::statistics {

const QString SheetStore::kEditLocked = QStringLiteral("该报表已审核，不能编辑！");
const QString SheetStore::kDeleteLocked = QStringLiteral("该报表已审核，不能删除！");
const QString SheetStore::kChanged = QStringLiteral("该报表已被其他用户修改，请重新打开。");
const QString SheetStore::kLayoutChanged = QStringLiteral("该报表类型的格式或分组已被其他用户修改，请重新打开。");

QString SheetStore::indicatorGone(const QString& name)
{
    return QStringLiteral("指标 [%1] 已被其他用户删除，请重新选择。").arg(name.trimmed());
}

namespace {

const QString kMaster = QStringLiteral("sldgjichubiaoMaster");
const QString kChild = QStringLiteral("sldgjichubiaoChild");

// The number the system has always shown for this failure.
constexpr int kInvalidCall = 5;

// Raised both when a type's serials run out and when the next key would pass kMaxKey.
db::DbError overflow()
{
    return db::DbError(error::kOverflow, QStringLiteral("溢出"));
}

// Column names written in the program or quoted by the dimension registry, with their values.
struct ColumnValues {
    QStringList columns;
    QVariantList values;

    void set(const QString& column, const QVariant& value)
    {
        columns.append(column);
        values.append(value);
    }
};

// Both lists are indexed by the same k as isOpen, value and decimals of SheetRow, so their order
// must follow the row's. For k = 0 the value goes to BQShuLiang and its decimals to BQsldec.
const char* const kValueColumns[SheetRow::kValueColumns] = {"BQShuLiang", "BQjiner", "TQShuLiang", "TQjiner"};
const char* const kDecimalColumns[SheetRow::kValueColumns] = {"BQsldec", "BQjedec", "TQsldec", "TQjedec"};

// The number of a sheet's type, checked before anything is locked; refused when the type is gone.
common::StoreValue<common::NumberSigns> numberSigns(db::Connection& connection, const SheetModel& model)
{
    const std::optional<TableTypeRecord> type = TableTypeReader(connection).find(model.header.typeCode);
    if (!type)
        return common::StoreValue<common::NumberSigns>::refused(common::entryRecordGoneText());
    if (!common::DocumentNumber::pattern(model.header.date, type->signs).hasSerial())
        throw db::DbError(kInvalidCall, QStringLiteral("报表类型 [%1] 的编号缺少序号段!").arg(type->code));
    return common::StoreValue<common::NumberSigns>::done(type->signs);
}

// Everything stored of a sheet: what an edit or a delete compares with what the window read.
QList<db::StampQuery> sheetQueries(int key)
{
    return db::ReadStamp::keyedRows({kMaster, kChild}, QStringLiteral("AutoNum"), key);
}

// Lower case makes two spellings of a field equal, while the order of the fields still counts when
// the lists are compared.
QStringList fields(const QVector<GroupingSlot>& groupings)
{
    QStringList out;
    for (const GroupingSlot& slot : groupings)
        out.append(slot.field.toLower());
    return out;
}

// What of a sheet its type's layout kind and groupings decide.
bool sameLayout(const SheetModel& a, const SheetModel& b)
{
    // The layouts are compared first, so the parts are looked up below only when both sheets have
    // the same ones.
    if (!(a.layout() == b.layout()) || a.carriesFlag != b.carriesFlag || a.carriesCategory != b.carriesCategory
        || fields(a.headerGroupings()) != fields(b.headerGroupings()))
        return false;
    // One part carries the row groupings and its prototype stands for all its rows, so comparing
    // the two prototypes is enough.
    const SheetRow& pa = a.part(a.layout().groupedPart()).prototype();
    const SheetRow& pb = b.part(b.layout().groupedPart()).prototype();
    return pa.carriesFlag == pb.carriesFlag && pa.carriesCategory == pb.carriesCategory
           && fields(pa.groupings()) == fields(pb.groupings());
}

} // namespace

QVector<SheetListRow> SheetStore::entryList(const QString& code, const QDate& workDate)
{
    // The window runs from January of the business year and its end is exclusive: a work date in
    // May lists January to May and nothing of June.
    const core::MonthRange window = core::MonthRange::months(workDate.year(), 1, workDate.month());
    // The inner join leaves out sheets whose type is gone or is not a detail type. A sheet marked
    // audited without an auditor is left out as well. The columns are read by position below, so a
    // change to the SELECT list must be carried into the indexes.
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT m.AutoNum, m.BianHao, m.BaobiaoDate, m.code, m.BBLB_FZ, m.tjBz_FZ, m.LoginUser, "
                       "m.ShengHe, m.ShengHeRen, m.ShengHeDate FROM sldgjichubiaoMaster m "
                       "INNER JOIN sldgJiChuBiaoLX t ON t.code = m.code "
                       "WHERE m.BaobiaoDate >= ? AND m.BaobiaoDate < ? AND m.code = ? AND t.Detail = 1 "
                       "AND length(m.BianHao) > 0 AND (m.ShengHe = 0 OR (m.ShengHe = 1 AND m.ShengHeRen IS NOT NULL)) "
                       "ORDER BY m.code, m.BianHao"),
        {window.first(), window.end(), code});
    QVector<SheetListRow> rows;
    rows.reserve(rs.recordCount());
    for (int i = 0; i < rs.recordCount(); ++i) {
        SheetListRow r;
        r.key = rs.valueAt(i, 0).toInt();
        r.number = db::RowSet::toText(rs.valueAt(i, 1)).trimmed();
        r.date = db::RowSet::toDateTime(rs.valueAt(i, 2)).date();
        r.typeCode = db::RowSet::toText(rs.valueAt(i, 3)).trimmed();
        r.categoryId = rs.valueAt(i, 4).toInt();
        r.flagId = rs.valueAt(i, 5).toInt();
        r.maker = db::RowSet::toText(rs.valueAt(i, 6)).trimmed();
        r.audited = rs.valueAt(i, 7).toInt() != 0;
        r.auditor = db::RowSet::toText(rs.valueAt(i, 8)).trimmed();
        r.auditDate = db::RowSet::toDateTime(rs.valueAt(i, 9)).date();
        rows.append(r);
    }
    return rows;
}

// Looks the sheet up by key alone, without the list's filters, so nullopt means that the master
// row is gone and not that the sheet merely fell out of the list. Inside a transaction it gives
// editSave and remove the current state.
std::optional<SheetListRow> SheetStore::header(int key)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT AutoNum, BianHao, BaobiaoDate, code, BBLB_FZ, tjBz_FZ, LoginUser, ShengHe, ShengHeRen, "
                       "ShengHeDate FROM sldgjichubiaoMaster WHERE AutoNum = ?"),
        {key});
    if (rs.recordCount() == 0)
        return std::nullopt;
    SheetListRow r;
    r.key = rs.integer(QStringLiteral("AutoNum"));
    r.number = rs.text(QStringLiteral("BianHao")).trimmed();
    r.date = rs.date(QStringLiteral("BaobiaoDate"));
    r.typeCode = rs.text(QStringLiteral("code")).trimmed();
    r.categoryId = rs.integer(QStringLiteral("BBLB_FZ"));
    r.flagId = rs.integer(QStringLiteral("tjBz_FZ"));
    r.maker = rs.text(QStringLiteral("LoginUser")).trimmed();
    r.audited = rs.flag(QStringLiteral("ShengHe"));
    r.auditor = rs.text(QStringLiteral("ShengHeRen")).trimmed();
    r.auditDate = rs.date(QStringLiteral("ShengHeDate"));
    return r;
}

int SheetStore::rowCount(int key)
{
    // Counts template and free rows together, since gdorzy is not part of the condition.
    return m_connection.scalar(QStringLiteral("SELECT count(*) FROM sldgjichubiaoChild WHERE AutoNum = ?"), {key}).toInt();
}

db::ReadStamp SheetStore::asRead(int key)
{
    return db::ReadStamp::of(m_connection, sheetQueries(key));
}

common::StoreValue<SheetStore::Saved> SheetStore::addSave(const SheetModel& model, const SaveStrategy& strategy)
{
    // A wrong pairing is an error of the calling code, so it throws instead of giving the user a
    // refusal. With a strategy of another layout writeRows would delete and write the wrong parts.
    if (!(strategy.layout() == model.layout()))
        throw std::invalid_argument("the save strategy is not the sheet's layout");
    const common::StoreValue<common::NumberSigns> signs = numberSigns(m_connection, model);
    if (!signs)
        return common::StoreValue<Saved>::refused(signs.result);
    return common::refusedWhenMoved([&] { return add(model, strategy, signs.value); });
}

common::StoreValue<SheetStore::Saved> SheetStore::add(const SheetModel& model, const SaveStrategy& strategy,
                                                      const common::NumberSigns& signs)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The type is read again inside the transaction: numberSigns read it before the lock, and its
    // layout may have changed in between.
    if (common::StoreResult checked = checkLayout(model); !checked)
        return common::StoreValue<Saved>::refused(std::move(checked));
    checkNames(model);
    if (common::StoreResult open = checkPeriod(model.header.date); !open)
        return common::StoreValue<Saved>::refused(std::move(open));
    Saved saved;
    // Number and key are both derived from what is already stored, so they are taken under the
    // write lock and used before it is released. Otherwise two workstations could arrive at the
    // same ones.
    const common::StoreValue<QString> number =
        common::DocumentNumber::next(m_connection, {kMaster, QStringLiteral("code"), QStringLiteral("BianHao")},
                                     model.header.typeCode, signs, model.header.date);
    // The serials of the head are used up (a pattern without a serial field failed above).
    if (!number)
        throw overflow();
    saved.number = number.value;
    saved.key = nextKey();
    writeHeader(saved.key, model, true, saved.number);
    writeRows(saved.key, model, strategy);
    tx.commit();
    return common::StoreValue<Saved>::done(std::move(saved));
}

common::StoreValue<QString> SheetStore::editSave(const SheetModel& model, const SaveStrategy& strategy, const db::ReadStamp& read)
{
    if (!(strategy.layout() == model.layout()))
        throw std::invalid_argument("the save strategy is not the sheet's layout");
    return common::refusedWhenMoved([&] {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        const std::optional<SheetListRow> stored = header(model.header.key);
        if (!stored)
            return common::StoreValue<QString>::refused(common::entryRecordGoneText());
        // Tested before the stamp: an audit by another user changes the master row too, and the
        // user should read that the sheet is audited, not just that it was changed.
        if (common::StoreResult free = unlocked(*stored, kEditLocked); !free)
            return common::StoreValue<QString>::refused(std::move(free));
        // Has no result to test: a difference is reported by an exception, so the call must stay
        // inside the refusedWhenMoved lambda. It also has to come before the writes below, which
        // change the very rows it compares.
        read.require(m_connection, sheetQueries(model.header.key), kChanged);
        checkNames(model);
        // An edit rewrites a sheet already numbered in its month; the book months bound only new
        // sheets.
        writeHeader(model.header.key, model, false, stored->number);
        writeRows(model.header.key, model, strategy);
        tx.commit();
        return common::StoreValue<QString>::done(stored->number);
    });
}

common::StoreResult SheetStore::remove(int key, const db::ReadStamp& read)
{
    return common::refusedWhenMoved([&] {
        db::Transaction tx(m_connection, db::Transaction::WriteLock);
        const std::optional<SheetListRow> stored = header(key);
        // A sheet already gone is the result the caller wanted, so this is success and needs no
        // commit.
        if (!stored)
            return common::StoreResult::done();
        if (common::StoreResult free = unlocked(*stored, kDeleteLocked); !free)
            return free;
        read.require(m_connection, sheetQueries(key), kChanged);
        // The month tested is that of the stored sheet, not of the date on screen.
        if (common::StoreResult open = checkPeriod(stored->date); !open)
            return open;
        // Child rows go before their master row, and both deletes stand or fall with the one
        // commit.
        m_connection.execute(QStringLiteral("DELETE FROM sldgjichubiaoChild WHERE AutoNum = ?"), {key});
        m_connection.execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster WHERE AutoNum = ?"), {key});
        tx.commit();
        return common::StoreResult::done();
    });
}

common::StoreResult SheetStore::checkPeriod(const QDate& date)
{
    // The guard answers with the text of the refusal, or with nothing when the month is open.
    if (const std::optional<QString> refusal =
            core::PeriodGuard(m_connection).refusal(date, core::PeriodMessages::statisticalSheets()))
        return common::StoreResult::refused(*refusal);
    return common::StoreResult::done();
}

int SheetStore::nextKey()
{
    const QVariant largest = m_connection.scalar(QStringLiteral("SELECT MaxAutoNum FROM QbaobiaoMAX"));
    // Null means no key has been used yet and starts at 1; a largest key of 41 gives 42. The sum
    // is made in 64 bits so that a key past the limit is still seen as too large instead of
    // wrapping round, and the narrowing below comes after that test.
    const qint64 key = largest.isNull() ? 1 : largest.toLongLong() + 1;
    if (key > kMaxKey)
        throw overflow();
    return static_cast<int>(key);
}

common::StoreResult SheetStore::unlocked(const SheetListRow& stored, const QString& lockedMessage)
{
    if (common::DocumentRights::auditedByAnother(stored.audited, stored.auditor, stored.maker))
        return common::StoreResult::refused(lockedMessage);
    return common::StoreResult::done();
}

// Builds the empty sheet the type would give now and compares its structure with the sheet being
// saved. A type that no longer yields an empty sheet is refused like one whose layout changed.
common::StoreResult SheetStore::checkLayout(const SheetModel& model)
{
    const std::optional<TableTypeRecord> type = TableTypeReader(m_connection).find(model.header.typeCode);
    if (!type)
        return common::StoreResult::refused(common::entryRecordGoneText());
    const std::optional<SheetModel> fresh = SheetTemplateReader::emptySheet(*type);
    if (!fresh || !sameLayout(*fresh, model))
        return common::StoreResult::refused(kLayoutChanged);
    return common::StoreResult::done();
}

// Collects the indicator and flag items the sheet refers to, asks the database which of them still
// exist and throws for the first one missing. The map is sorted by id, so with several missing the
// lowest id is named. An id of 0 means no item and is not checked.
void SheetStore::checkNames(const SheetModel& model)
{
    // Each item once, under the name it first shows.
    QMap<int, QString> named;
    const auto name = [&named](int id, const QString& text) {
        if (id != 0 && !named.contains(id))
            named.insert(id, text);
    };
    if (model.carriesFlag)
        name(model.flagItemId, model.flagItemName);
    for (const SheetPart::Kind kind : model.layout().parts()) {
        const SheetPart& part = model.part(kind);
        for (int n = 1; n <= part.lastRow(); ++n) {
            const SheetRow& row = part.row(n);
            name(row.zhibiaoId, row.name);
            if (row.carriesFlag)
                name(row.flagItemId, row.flagItemName);
        }
    }
    // The items still stored, read a few hundred at a time in one round trip each.
    constexpr int kIdsAStatement = 500;
    const QList<int> ids = named.keys();
    QSet<int> standing;
    // With 1201 distinct ids this runs three times, for 500, 500 and 201, as mid stops at the end
    // of the list. A sheet without items runs no query.
    for (qsizetype from = 0; from < ids.size(); from += kIdsAStatement) {
        QVariantList chunk;
        for (const int id : ids.mid(from, kIdsAStatement))
            chunk.append(id);
        const core::SqlCondition in = core::SqlCondition::inList(QStringLiteral("ID"), chunk);
        const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID FROM sldgZHiBiao WHERE ") + in.sql, in.params);
        for (int i = 0; i < rs.recordCount(); ++i)
            standing.insert(rs.valueAt(i, 0).toInt());
    }
    for (auto it = named.cbegin(); it != named.cend(); ++it)
        if (!standing.contains(it.key()))
            throw db::StaleRecord(indicatorGone(it.value()));
}

// Totals the sheet as writeRows will store it, on a copy so that the caller's model stays
// untouched. A closed column still holding 12.5 counts as 0 here, because its child row is stored
// with 0; otherwise the master's totals would differ from the sum of its rows.
SheetTotals SheetStore::storedTotals(const SheetModel& model)
{
    SheetModel stored = model;
    for (const SheetPart::Kind kind : stored.layout().parts()) {
        SheetPart& part = stored.part(kind);
        for (int n = 1; n <= part.lastRow(); ++n) {
            SheetRow& row = part.row(n);
            for (int k = 0; k < SheetRow::kValueColumns; ++k)
                if (!row.isOpen(k))
                    row.setValue(k, core::Decimal());
        }
    }
    stored.setEditing(true);
    return stored.totals();
}

void SheetStore::writeHeader(int key, const SheetModel& model, bool add, const QString& number)
{
    ColumnValues h;
    // Key, type and number are fixed when the sheet is added. An edit leaves them out, so the
    // number passed in has no effect there.
    if (add) {
        h.set(QStringLiteral("AutoNum"), key);
        h.set(QStringLiteral("code"), model.header.typeCode);
        h.set(QStringLiteral("BianHao"), number);
    }
    h.set(QStringLiteral("BaobiaoDate"), model.header.date);
    h.set(QStringLiteral("LoginUser"), model.header.maker);
    // Each save also writes the audit stamp, with the maker as auditor and the workstation's date,
    // so an edit replaces the stamp stored before. Auditor and maker are then the same, the pair
    // unlocked compares on the next edit or delete.
    h.set(QStringLiteral("ShengHe"), 1);
    h.set(QStringLiteral("ShengHeRen"), model.header.maker);
    h.set(QStringLiteral("ShengHeDate"), QDate::currentDate());
    // Columns skipped here and below are absent from the statement, so on an edit they keep their
    // stored values instead of being cleared.
    if (model.quantity) {
        const SheetTotals totals = storedTotals(model);
        h.set(QStringLiteral("BQ_SLhj"), totals.currentQuantity.toDouble());
        h.set(QStringLiteral("BQ_JEhj"), totals.currentAmount.toDouble());
        h.set(QStringLiteral("TQ_SLhj"), totals.priorQuantity.toDouble());
        h.set(QStringLiteral("TQ_JEhj"), totals.priorAmount.toDouble());
        h.set(QStringLiteral("unit"), model.unit);
    }
    if (model.carriesCategory)
        h.set(QStringLiteral("BBLB_FZ"), model.categoryItemId);
    if (model.carriesFlag)
        h.set(QStringLiteral("Tjbz_FZ"), model.flagItemId);
    schema::DimensionRegistry registry(m_connection);
    // These column names come from the groupings and not from the program, so the registry must
    // supply the quoted name before it goes into the SQL text.
    for (const GroupingSlot& slot : model.headerGroupings())
        h.set(registry.quotedColumn(kMaster, slot.field), slot.itemId);

    if (add) {
        QStringList marks;
        for (int i = 0; i < h.columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        m_connection.execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMaster (%1) VALUES (%2)").arg(h.columns.join(u", "), marks.join(u", ")),
            h.values);
        return;
    }
    QStringList assignments;
    for (const QString& column : h.columns)
        assignments.append(column + QStringLiteral(" = ?"));
    // The key is bound last because the WHERE placeholder follows all the assignments.
    h.values.append(key);
    // Anything but exactly one updated row means the sheet is no longer there; throwing keeps
    // writeRows from storing child rows without a master.
    if (m_connection.execute(QStringLiteral("UPDATE sldgjichubiaoMaster SET %1 WHERE AutoNum = ?").arg(assignments.join(u", ")),
                             h.values)
        != 1)
        throw db::StaleRecord(common::entryRecordGoneText());
}

// Replaces rows instead of matching old with new: it deletes what the strategy covers, then
// inserts the model's rows. The deletes also run for a part skipped further down, so a free part
// whose first row has lost its name ends up with no stored rows.
void SheetStore::writeRows(int key, const SheetModel& model, const SaveStrategy& strategy)
{
    if (strategy.replacesWholeSheet()) {
        m_connection.execute(QStringLiteral("DELETE FROM sldgjichubiaoChild WHERE AutoNum = ?"), {key});
    } else {
        for (const PartRule& rule : strategy.parts())
            m_connection.execute(QStringLiteral("DELETE FROM sldgjichubiaoChild WHERE AutoNum = ? AND gdorzy = ?"),
                                 {key, rule.gdorzy});
    }
    schema::DimensionRegistry registry(m_connection);
    db::RowInserter inserter(m_connection, kChild);
    for (const PartRule& rule : strategy.parts()) {
        const SheetPart& part = model.part(rule.part);
        if (!part.hasRows() || (rule.skipWhenUnnamed && part.row(1).name.trimmed().isEmpty()))
            continue;
        // Every row takes the prototype's groupings, so their columns are quoted once.
        QStringList groupingColumns;
        // Without groupings the list stays empty and the grouping, category and flag columns are
        // left out of the insert altogether.
        if (rule.groupings)
            for (const GroupingSlot& slot : part.prototype().groupings())
                groupingColumns.append(registry.quotedColumn(kChild, slot.field));
        for (int n = 1; n <= part.lastRow(); ++n) {
            const SheetRow& row = part.row(n);
            const bool indicator = row.indicator();
            ColumnValues c;
            c.set(QStringLiteral("gdorzy"), rule.gdorzy);
            c.set(QStringLiteral("AutoNum"), key);
            // Counting restarts at 1 in each part. A mixed sheet with three template and two free
            // rows stores 1, 2, 3 under gdorzy 1 and 1, 2 under gdorzy 0, so a row is identified
            // only by both values together.
            c.set(QStringLiteral("RowCounts"), n);
            c.set(QStringLiteral("ZBID"), row.zhibiaoId);
            c.set(QStringLiteral("ZBname"), row.name);
            c.set(QStringLiteral("ZBBM"), row.code);
            c.set(QStringLiteral("TJzb"), indicator ? 1 : 0);
            c.set(QStringLiteral("MBid"), rule.templateIds ? row.templateId : 0);
            c.set(QStringLiteral("valuTYPE"), row.valuType());
            // Indicator rows carry unit, values and decimals, the other rows the flag text and its
            // length. What does not apply is set to null instead of being left out, so the column
            // list does not change from row to row.
            c.set(QStringLiteral("unit"), indicator ? QVariant(row.unit) : QVariant());
            for (int k = 0; k < SheetRow::kValueColumns; ++k) {
                // A closed column holds nothing the report sums could pick up.
                const double value = row.isOpen(k) ? row.value(k).toDouble() : 0.0;
                c.set(QString::fromLatin1(kValueColumns[k]), indicator ? QVariant(value) : QVariant());
                c.set(QString::fromLatin1(kDecimalColumns[k]), indicator ? QVariant(row.decimals(k)) : QVariant());
            }
            c.set(QStringLiteral("DCZC"), indicator ? QVariant() : QVariant(row.flagText));
            c.set(QStringLiteral("Tjbzllen"), indicator ? QVariant() : QVariant(row.flagLength()));
            c.set(QStringLiteral("BZ"), row.remark);
            c.set(QStringLiteral("activelines"), row.active() ? 1 : 0);
            if (rule.groupings) {
                c.set(QStringLiteral("BBLB_FZ"), row.carriesCategory ? QVariant(row.categoryItemId) : QVariant());
                c.set(QStringLiteral("Tjbz_FZ"), row.carriesFlag ? QVariant(row.flagItemId) : QVariant());
                // Columns come from the prototype and item ids from the row, paired by position;
                // the second bound keeps a row with fewer groupings from being read past its end.
                for (int j = 0; j < groupingColumns.size() && j < row.groupingCount(); ++j)
                    c.set(groupingColumns[j], row.grouping(j).itemId);
            }
            inserter.add(c.columns, c.values);
        }
    }
    // Rows may still be waiting in the inserter, so this has to run before the caller commits.
    inserter.flush();
}

QString SheetStore::failureText(const std::exception& failure)
{
    return error::failureText(failure);
}

} // namespace qm::statistics
