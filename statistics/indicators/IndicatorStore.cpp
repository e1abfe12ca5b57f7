/*
 * Reads and writes the sldgZHiBiao table for the windows. Each query for whole items goes through
 * read(), which maps the rows and puts them in code order; the tree methods rely on that order to
 * meet a parent before its children. An item's place is held twice, by PreItem and by its code,
 * which is the parent's code plus four digits. add() and edit() work inside a write-lock
 * transaction and decide again there on what the table holds now, so a code or row that a window
 * read earlier is only a proposal.
 */
#include "statistics/indicators/IndicatorStore.h"

#include "core/CodeCondition.h"
#include "core/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/RowSet.h"
#include "platform/db/Transaction.h"

#include <QSet>

#include <algorithm>

namespace qm::statistics {

namespace {

// indicatorOf() reads these columns by position, 0 for ID up to 17 for delflag, so a column added
// or moved here has to be followed there.
const QString kIndicatorColumns = QStringLiteral(
    "ID, Code, NAME, ZJM, PreItem, Unit, BeiZhu, activelines, TJBM, Tjzb, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, "
    "Tjbzllen, Detail, delflag");
// The order has to match writtenValues(), whose values are bound by position. Code and PreItem are
// left out because add() puts them in front and edit() keeps the code as it is.
const QString kWrittenColumns = QStringLiteral(
    "NAME, ZJM, Unit, BeiZhu, activelines, TJBM, Tjzb, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, Tjbzllen, Detail, delflag");
// The number of names in kWrittenColumns, used by add() to make as many placeholders.
constexpr int kWrittenCount = 15;

// Keeps null apart from 0, since a null PreItem and a PreItem of 0 compare as different rows
// although both mean the top level.
std::optional<int> optionalNumber(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return static_cast<int>(db::RowSet::toWholeNumber(v));
}

IndicatorRow indicatorOf(const db::RowSet& rs, int row)
{
    const auto text = [&rs, row](int c) { return db::RowSet::toText(rs.valueAt(row, c)); };
    const auto flag = [&rs, row](int c) { return db::RowSet::toWholeNumber(rs.valueAt(row, c)) != 0; };
    IndicatorRow r;
    r.id = static_cast<int>(db::RowSet::toWholeNumber(rs.valueAt(row, 0)));
    // Codes are compared by length and prefix, so padding blanks would put an item at the wrong
    // level.
    r.code = text(1).trimmed();
    r.name = text(2);
    r.zjm = text(3);
    r.preItem = optionalNumber(rs.valueAt(row, 4));
    r.unit = text(5);
    r.beiZhu = text(6);
    r.activeLines = flag(7);
    r.tjbm = text(8);
    r.values.tjzb = flag(9);
    r.values.valuType = optionalNumber(rs.valueAt(row, 10)).value_or(0);
    // The decimals take the positions from 11 up to Tjbzllen at 15.
    for (int k = 0; k < ValueColumns::kValueColumns; ++k)
        r.values.decimals[k] = optionalNumber(rs.valueAt(row, 11 + k));
    r.values.flagLength = optionalNumber(rs.valueAt(row, 15));
    r.detail = flag(16);
    r.stopped = flag(17);
    return r;
}

QVariantList writtenValues(const IndicatorRow& r)
{
    // Rows carry values by the kind; the detail box alone decides activelines.
    QVariantList v = {r.name, r.zjm, r.unit, r.beiZhu, r.detail ? 1 : 0, r.tjbm, r.values.tjzb ? 1 : 0, r.values.valuType};
    // An absent decimal count is stored as -1 and an absent flag length as 0, so after a save they
    // read back as these numbers and not as absent.
    for (const std::optional<int>& d : r.values.decimals)
        v << d.value_or(-1);
    v << r.values.flagLength.value_or(0) << (r.detail ? 1 : 0) << (r.stopped ? 1 : 0);
    return v;
}

} // namespace

IndicatorStore::IndicatorStore(db::Connection& connection)
    : ItemTreeTable(connection, QStringLiteral("sldgZHiBiao")), m_connection(connection)
{
}

// The condition goes into the SQL as text; values belong in params, bound to its question marks in
// order.
QVector<IndicatorRow> IndicatorStore::read(const QString& where, const QVariantList& params)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT %1 FROM sldgZHiBiao WHERE %2 ORDER BY Code").arg(kIndicatorColumns, where), params);
    QVector<IndicatorRow> rows;
    rows.reserve(rs.recordCount());
    for (int i = 0; i < rs.recordCount(); ++i)
        rows << indicatorOf(rs, i);
    // Code order by character code, whatever the database's collation: a parent before its children.
    std::stable_sort(rows.begin(), rows.end(), [](const IndicatorRow& a, const IndicatorRow& b) { return a.code < b.code; });
    return rows;
}

std::optional<IndicatorRow> IndicatorStore::find(int id)
{
    const QVector<IndicatorRow> rows = read(QStringLiteral("ID = ?"), {id});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// The highest one-character code plus one, with gaps left unfilled: "A" and "C" give "D". Codes of
// another length are ignored, and with none left the first code is "A".
QString IndicatorStore::nextTopCode(const QStringList& topCodes)
{
    QChar highest;
    for (const QString& code : topCodes)
        if (code.size() == IndicatorRow::kTopCodeLength && (highest.isNull() || code.at(0) > highest))
            highest = code.at(0);
    if (highest.isNull())
        return QStringLiteral("A");
    return QString(QChar(static_cast<char16_t>(highest.unicode() + 1)));
}

QString IndicatorStore::nextChildCode(const QString& parentCode, const QStringList& childCodes)
{
    if (childCodes.isEmpty())
        return parentCode + QStringLiteral("0001");
    // Siblings share the parent's prefix and have serials of equal width, so the highest string is
    // also the highest number.
    const QString highest = *std::max_element(childCodes.begin(), childCodes.end());
    const int serial = highest.right(IndicatorRow::kSerialDigits).toInt();
    // Adding 10000 keeps the leading zeros: below "A" with "A0001" and "A0007" the serial is 7, 7
    // + 1 + 10000 is 10008, and its last four digits give "A0008".
    return parentCode + QString::number(serial + 1 + 10000).right(IndicatorRow::kSerialDigits);
}

// Parent 0 stands for the root and needs no row. The queries do not look at delflag, so stopped
// items keep their codes and a new item does not get one of them. shownParent serves the messages
// only.
IndicatorCode IndicatorStore::codeBelow(int parentId, const QString& shownParent)
{
    QStringList codes;
    if (parentId == 0) {
        const db::RowSet rs = m_connection.query(
            QStringLiteral("SELECT Code FROM sldgZHiBiao WHERE length(Code) = 1 AND coalesce(PreItem, 0) = 0"));
        for (int i = 0; i < rs.recordCount(); ++i)
            codes << db::RowSet::toText(rs.valueAt(i, 0)).trimmed();
        return IndicatorCode::done(nextTopCode(codes));
    }
    const std::optional<IndicatorRow> parent = find(parentId);
    if (!parent)
        return IndicatorCode::refused(kGone);
    // Codes have 1, 5, 9 and 13 characters at levels one to four, so a length above 12 means the
    // fourth level.
    if (parent->code.size() > IndicatorRow::kMaxParentCodeLength)
        return IndicatorCode::refused(QStringLiteral("此项目 ") + shownParent + QStringLiteral(" 已经是4级！不能增加子项"));
    if (parent->detail)
        return IndicatorCode::refused(QStringLiteral("此项目 ") + shownParent + QStringLiteral(" 为明细项！不能增加子项"));
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code FROM sldgZHiBiao WHERE PreItem = ?"), {parentId});
    for (int i = 0; i < rs.recordCount(); ++i)
        codes << db::RowSet::toText(rs.valueAt(i, 0)).trimmed();
    return IndicatorCode::done(nextChildCode(parent->code, codes));
}

// Takes no lock, so two windows may be offered the same code; add() works it out again before it
// inserts.
IndicatorCode IndicatorStore::proposeCode(int parentId, const QString& shownParent)
{
    return codeBelow(parentId, shownParent);
}

// Tests the entry without the database, and the first rule broken gives the message. add() itself
// tests only for a blank name, so the rules on flag length, statistics code and marked columns
// hold only if the caller runs this first.
StoreResult IndicatorStore::checkEntry(const QString& name, const QString& tjbm, bool detail, const ValueColumns& grid)
{
    if (name.trimmed().isEmpty())
        return StoreResult::refused(QStringLiteral("名称不能为空！"));
    if (grid.kind() == ValueColumns::Kind::Flag
        && (grid.flagLengthEntered() < 1 || grid.flagLengthEntered() > ValueColumns::kMaxFlagLength))
        return StoreResult::refused(QStringLiteral("统计标志长度“1-500” ！"));
    if (detail && tjbm.trimmed().isEmpty())
        return StoreResult::refused(QStringLiteral("“统计指标/标志”统计编码不能为空!"));
    if (detail && grid.kind() == ValueColumns::Kind::Indicator && grid.noColumnMarked())
        return StoreResult::refused(QStringLiteral("“宾栏”统计指标必选其一!"));
    return StoreResult::done();
}

IndicatorAddResult IndicatorStore::add(int parentId, const QString& shownParent, const IndicatorRow& item)
{
    if (StoreResult blank = refuseBlankName(item.name); !blank)
        return IndicatorAddResult::refused(blank);
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The parent and the code as they stand now, not as the window saw them.
    const IndicatorCode code = codeBelow(parentId, shownParent);
    if (!code)
        return IndicatorAddResult::refused(code.result);
    // codeBelow() looks only at the siblings found by PreItem; this looks at the whole table and
    // so also finds the code on a row with another parent.
    if (m_connection.scalar(QStringLiteral("SELECT count(*) FROM sldgZHiBiao WHERE Code = ?"), {code.value}).toInt() > 0)
        return IndicatorAddResult::refused(QStringLiteral("此编号") + code.value + QStringLiteral(" 已经存在，请取消重试！"));
    // A top item is inserted with a null PreItem, not with 0.
    QVariantList values = {code.value, parentId == 0 ? QVariant() : QVariant(parentId)};
    values += writtenValues(item);
    const int id = m_connection
                       .scalar(QStringLiteral("INSERT INTO sldgZHiBiao (Code, PreItem, %1) VALUES (?, ?, %2) RETURNING ID")
                                   .arg(kWrittenColumns, placeholders(kWrittenCount)),
                               values)
                       .toInt();
    tx.commit();
    return IndicatorAddResult::done({id, code.value});
}

StoreResult IndicatorStore::edit(const IndicatorRow& read, const IndicatorRow& item)
{
    if (StoreResult blank = refuseBlankName(item.name); !blank)
        return blank;
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const std::optional<IndicatorRow> stored = find(read.id);
    // The stored row is compared with the row the window had read, all fields included, so a
    // change made in between is noticed. An item that is gone gives an empty optional, which
    // equals no row.
    if (StoreResult refusal = refuseEdit(stored.has_value(), stored == read, read.id, item.name, item.detail); !refusal)
        return refusal;
    QVariantList values = writtenValues(item);
    values << read.id;
    m_connection.execute(QStringLiteral("UPDATE sldgZHiBiao SET %1, PreItem = coalesce(PreItem, 0) WHERE ID = ?")
                             .arg(assignments(kWrittenColumns)),
                         values);
    tx.commit();
    return StoreResult::done();
}

// LIKE narrows the rows; the exact prefix is tested here, so that neither a wildcard in a code
// nor an engine's case-blind LIKE widens it.
int IndicatorStore::codesBeginningWith(const QString& prefix)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code FROM sldgZHiBiao WHERE Code LIKE ? ESCAPE '\\'"),
                                             {core::likePrefix(prefix)});
    int n = 0;
    for (int i = 0; i < rs.recordCount(); ++i)
        if (db::RowSet::toText(rs.valueAt(i, 0)).trimmed().startsWith(prefix))
            ++n;
    return n;
}

// Sheets, template rows and the report functions find an item by its ID.
bool IndicatorStore::inUse(int id)
{
    const core::SqlCondition byZbid{QStringLiteral("ZBID = ?"), {id}};
    const core::SqlCondition byFlag{QStringLiteral("TJBZ_FZ = ?"), {id}};
    return core::anyRow(m_connection, QStringLiteral("sldgjichubiaoMB"), byZbid)
           || core::anyRow(m_connection, QStringLiteral("sldgjichubiaoChild"), byZbid)
           || core::anyRow(m_connection, QStringLiteral("sldgjichubiaoChild"), byFlag)
           || core::anyRow(m_connection, QStringLiteral("sldgjichubiaoMaster"), byFlag);
}

StoreResult IndicatorStore::remove(int id, const QString& shownName, const Confirm& confirm)
{
    const auto check = [this, id]() -> StoreResult {
        const std::optional<IndicatorRow> item = find(id);
        if (!item)
            return StoreResult::refused(kGoneForDelete);
        // The item's own code is counted too, so more than 1 means something lies below: for
        // "A0001" the codes "A0001" and "A00010001" give 2.
        if (codesBeginningWith(item->code) > 1)
            return StoreResult::refused(kHasChildren);
        if (inUse(id))
            return StoreResult::refused(QStringLiteral("此项目 [") + item->name.trimmed()
                                        + QStringLiteral("] 已经被使用！不能删除"));
        return StoreResult::done();
    };
    // The check is handed over as a function that reads the item anew whenever it runs, so it does
    // not depend on what the window showed.
    return ItemTreeTable::remove(id, shownName, check, confirm);
}

QVector<IndicatorRow> IndicatorStore::liveTree()
{
    QVector<IndicatorRow> out;
    QSet<int> kept;
    for (IndicatorRow& r : read(QStringLiteral("coalesce(delflag, 0) = 0"), {})) {
        // An item stays only if its parent was kept, so live items below a stopped group drop out
        // with their whole branch. isTop() has already dealt with a null PreItem, so it can be
        // dereferenced here.
        if (r.isTop() || kept.contains(*r.preItem)) {
            kept.insert(r.id);
            out << std::move(r);
        }
    }
    return out;
}

QVector<IndicatorRow> IndicatorStore::groupTree()
{
    QVector<IndicatorRow> out;
    QSet<int> kept;
    for (IndicatorRow& r : read(QStringLiteral("coalesce(Detail, 0) = 0"), {})) {
        // Here the top level is told by the code's length, and a top group stays even when
        // stopped. Further down a stopped group is left out together with the groups below it.
        const bool top = r.code.size() == IndicatorRow::kTopCodeLength;
        if (top || (!r.stopped && kept.contains(r.preItem.value_or(0)))) {
            kept.insert(r.id);
            out << std::move(r);
        }
    }
    return out;
}

QVector<IndicatorRow> IndicatorStore::listed(const QString& codePrefix, bool stopped)
{
    core::SqlCondition where{QStringLiteral("coalesce(delflag, 0) = ?"), {stopped ? 1 : 0}};
    if (!codePrefix.isEmpty())
        where = where && core::CodeCondition::beginsWith(QStringLiteral("Code"), codePrefix);
    QVector<IndicatorRow> rows = read(where.sql, where.params);
    // The exact prefix is tested again in memory, with letter case counting, whatever the SQL
    // condition let through.
    rows.removeIf([&codePrefix](const IndicatorRow& r) { return !r.code.startsWith(codePrefix); });
    return rows;
}

QVector<IndicatorRow> IndicatorStore::details(const QString& codePrefix, const IndicatorFilter& filter)
{
    core::SqlCondition where{QStringLiteral("Detail = 1"), {}};
    if (filter.liveOnly)
        where = where && core::SqlCondition{QStringLiteral("coalesce(delflag, 0) = 0"), {}};
    if (!filter.text.isEmpty()) {
        // Both sides are put in capitals so that case does not matter: "ab" looks for "%AB%".
        // Wildcards in the typed text are escaped and match only themselves.
        const QString pattern = u'%' + core::escapeLike(filter.text.toUpper()) + u'%';
        where = where
                && core::SqlCondition{
                    QStringLiteral("(upper(NAME) LIKE ? ESCAPE '\\' OR upper(coalesce(ZJM, '')) LIKE ? ESCAPE '\\')"),
                    {pattern, pattern}};
    }
    if (!codePrefix.isEmpty())
        where = where && core::CodeCondition::beginsWith(QStringLiteral("Code"), codePrefix);
    QVector<IndicatorRow> rows = read(where.sql, where.params);
    rows.removeIf([&codePrefix](const IndicatorRow& r) { return !r.code.startsWith(codePrefix); });
    return rows;
}

} // namespace qm::statistics
