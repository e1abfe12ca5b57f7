/*
 * Keeps the goods tree in the table jxcPingZhong, where the hierarchy is held twice: in PreItem as
 * the parent's ID, and in Code, where a child's code is its parent's code plus four digits. Rows
 * become GoodsItem values through goodsItemOf and go back through goodsValues, both tied by
 * position to the column lists beside them. add and edit refuse a blank name first, then take the
 * write lock and run the checks that depend on stored rows before they write. codeBelow serves
 * both the proposal shown beforehand and the code that add stores.
 */
#include "documents/goods/GoodsCatalogueStore.h"

#include "core/CodeCondition.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

#include <QSet>

namespace qm::documents {

namespace {

constexpr int kGoodsClasses = 5;
constexpr int kMaxGoodsCodeLength = 12; // a code longer than this stands at the fourth level
constexpr int kMaxGoodsSerial = 9999;

// goodsItemOf reads these columns by index, 0 for ID up to 16 for PreItem, so a column added or
// moved here must be moved there too.
const QString kGoodsColumns =
    QStringLiteral("ID, Code, Name, txcode, zjm, guige, xinghao, unit, bzsl, cg_price, xs_price, danjulx, beizhu, Detail, kc, "
                   "delflag, PreItem");

GoodsItem goodsItemOf(const db::RowSet& rs, int row)
{
    const auto text = [&rs, row](int c) { return db::RowSet::toText(rs.valueAt(row, c)); };
    const auto number = [&rs, row](int c) { return db::RowSet::toNumber(rs.valueAt(row, c)); };
    GoodsItem g;
    g.id = rs.valueAt(row, 0).toInt();
    g.code = text(1).trimmed();
    g.name = text(2).trimmed();
    g.txcode = text(3);
    g.zjm = text(4);
    g.guige = text(5);
    g.xinghao = text(6);
    g.unit = text(7);
    g.bzsl = core::Quantity::fromDouble(number(8));
    g.cgPrice = core::UnitPrice::fromDouble(number(9));
    g.xsPrice = core::UnitPrice::fromDouble(number(10));
    g.danjulx = text(11);
    g.beizhu = text(12);
    g.detail = number(13) != 0;
    g.kc = number(14) != 0;
    g.stopped = number(15) != 0;
    g.parentId = static_cast<int>(number(16));
    return g;
}

// The order must match kGoodsValueColumns. The bill classes are normalised on the way: "3,1,1,9,"
// is stored as "1,3,", sorted, without the duplicate and without the number outside 1 to 5.
QVariantList goodsValues(const GoodsItem& g)
{
    return {g.name,
            g.txcode,
            g.zjm,
            g.guige,
            g.xinghao,
            g.unit,
            g.bzsl.toDouble(),
            g.cgPrice.toDouble(),
            g.xsPrice.toDouble(),
            GoodsCatalogueStore::danjuText(GoodsCatalogueStore::danjuClasses(g.danjulx)),
            g.beizhu,
            g.detail ? 1 : 0,
            g.kc ? 1 : 0,
            g.stopped ? 1 : 0};
}

// ID, Code and PreItem are left out because add and edit bind them separately. The count of names
// here is the 14 that add passes to placeholders.
const QString kGoodsValueColumns =
    QStringLiteral("Name, txcode, zjm, guige, xinghao, unit, bzsl, cg_price, xs_price, danjulx, beizhu, Detail, kc, delflag");

} // namespace

GoodsCatalogueStore::GoodsCatalogueStore(db::Connection& connection)
    : ItemTreeTable(connection, QStringLiteral("jxcPingZhong")), m_connection(connection)
{
}

const QString GoodsCatalogueStore::kDuplicate = QStringLiteral("名称有重复！");

namespace {

// Finds a column whatever the case of `name` and returns it in the spelling of this table, so a
// layout name that is not listed never reaches the SQL text.
std::optional<common::ListField> goodsColumn(const QString& name, const QVector<schema::Dimension>&)
{
    using C = common::ListField;
    // clang-format off
    static const QVector<C> columns = {
        {QStringLiteral("code"), C::Text},    {QStringLiteral("name"), C::Text},    {QStringLiteral("unit"), C::Text},
        {QStringLiteral("guige"), C::Text},   {QStringLiteral("xinghao"), C::Text}, {QStringLiteral("beizhu"), C::Text},
        {QStringLiteral("bzsl"), C::Number},  {QStringLiteral("txcode"), C::Text},  {QStringLiteral("danjulx"), C::Text},
        {QStringLiteral("zjm"), C::Text},     {QStringLiteral("cg_price"), C::Number}, {QStringLiteral("xs_price"), C::Number},
        {QStringLiteral("kc"), C::Flag},      {QStringLiteral("Detail"), C::Flag},  {QStringLiteral("delflag"), C::Flag},
    };
    // clang-format on
    for (const C& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return std::nullopt;
}

} // namespace

common::ListLayoutSource GoodsCatalogueStore::listSource()
{
    return {QStringLiteral("jxcPZRowListOption"), &goodsColumn};
}

db::RowSet GoodsCatalogueStore::list(const QString& groupCode, bool stopped, const QStringList& fields)
{
    QStringList columns = {QStringLiteral("ID"), QStringLiteral("Detail"), QStringLiteral("delflag")};
    for (const QString& f : fields) {
        const std::optional<common::ListField> c = goodsColumn(f, {});
        // An unknown field still takes up a column, as NULL, so the field at index n of `fields`
        // stays at column n + 3 of the result.
        columns << (c ? db::quoteIdentifier(m_connection.engine(), c->name) : QStringLiteral("NULL"));
    }
    // A NULL delflag counts as live, so such goods show in the live list and not in the stopped
    // one.
    core::SqlCondition where{QStringLiteral("coalesce(delflag, 0) = ?"), {stopped ? 1 : 0}};
    if (!groupCode.isEmpty())
        where = where && core::CodeCondition::beginsWith(QStringLiteral("Code"), groupCode);
    return m_connection.query(
        QStringLiteral("SELECT %1 FROM jxcPingZhong WHERE %2 ORDER BY Code").arg(columns.join(QStringLiteral(", ")), where.sql),
        where.params);
}

std::optional<GoodsItem> GoodsCatalogueStore::find(int id)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT %1 FROM jxcPingZhong WHERE ID = ?").arg(kGoodsColumns), {id});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return goodsItemOf(rs, 0);
}

QString GoodsCatalogueStore::danjuText(const QVector<int>& classes)
{
    QString out;
    // Counting through the classes rather than through the argument gives ascending order and
    // drops duplicates and numbers outside the range: {3, 1, 3} becomes "1,3,".
    for (int c = 1; c <= kGoodsClasses; ++c)
        if (classes.contains(c))
            out += QString::number(c) + u',';
    return out;
}

// Only parts closed by "," count, as the list always wrote them.
QVector<int> GoodsCatalogueStore::danjuClasses(const QString& text)
{
    QSet<int> named;
    const QStringList parts = text.split(u',');
    // The loop stops before the last part, which is whatever follows the final comma. "1,3,"
    // splits into "1", "3" and "" and yields 1 and 3, while "1,3" yields just 1.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        bool ok = false;
        const int c = parts[i].trimmed().toInt(&ok);
        if (ok && c >= 1 && c <= kGoodsClasses)
            named.insert(c);
    }
    QVector<int> out;
    for (int c = 1; c <= kGoodsClasses; ++c)
        if (named.contains(c))
            out << c;
    return out;
}

// First-level codes are the letters A to Z: the one after the highest, or after Z the lowest
// free one; no other character, so that no code holds a wildcard or a path character.
std::optional<QString> GoodsCatalogueStore::firstLevelCode()
{
    // Both forms of a top-level parent are accepted because add stores NULL in PreItem there and
    // edit writes 0.
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT Code FROM jxcPingZhong WHERE length(rtrim(Code)) = 1 AND (PreItem = 0 OR PreItem IS NULL)"));
    QSet<QChar> taken;
    QChar highest;
    for (int i = 0; i < rs.recordCount(); ++i) {
        const QString code = db::RowSet::toText(rs.valueAt(i, 0)).trimmed();
        const QChar c = code.isEmpty() ? QChar() : code.at(0);
        if (c < u'A' || c > u'Z')
            continue;
        taken.insert(c);
        if (highest.isNull() || c > highest)
            highest = c;
    }
    // With A and C taken the next code is D, leaving B free; with A and Z taken the search from
    // the start gives B. With all 26 letters taken the result is empty and codeBelow refuses.
    if (highest.isNull())
        return QStringLiteral("A");
    if (highest < u'Z')
        return QString(QChar(highest.unicode() + 1));
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        if (!taken.contains(QChar(c)))
            return QString(QChar(c));
    return std::nullopt;
}

GoodsCode GoodsCatalogueStore::codeBelow(int parentId, const QString& shownName)
{
    const auto refuse = [](const QString& text) { return GoodsCode::refused(text); };
    if (parentId == 0) {
        const std::optional<QString> code = firstLevelCode();
        if (!code)
            return refuse(QStringLiteral("一级品种编号已用完，不能再增加！"));
        return GoodsCode::done(*code);
    }
    const std::optional<GoodsItem> parent = find(parentId);
    if (!parent)
        return refuse(kGone);
    // Codes are 1, 5, 9 and 13 characters long on levels one to four, so a parent longer than 12
    // cannot take another level.
    if (parent->code.size() > kMaxGoodsCodeLength)
        return refuse(QStringLiteral("此项 ") + shownName + QStringLiteral(" 已经是4级！不能增加子项"));
    if (parent->detail)
        return refuse(QStringLiteral("此项 ") + shownName + QStringLiteral(" 为明细项！不能增加子项"));
    // Sibling codes have equal length and zero-padded serials, so the highest text is also the
    // highest number. Below "A0001", a highest child "A00010007" gives serial 8 and the code
    // "A00010008"; with no child the serial is 1. Gaps lower down are not filled.
    const QVariant highest = m_connection.scalar(
        QStringLiteral("SELECT Code FROM jxcPingZhong WHERE PreItem = ? ORDER BY Code DESC LIMIT 1"), {parentId});
    const int serial = highest.isNull() ? 1 : db::RowSet::toText(highest).trimmed().right(kSerialDigits).toInt() + 1;
    // A serial of 10000 would need a fifth digit and break the fixed width that the ordering and
    // the prefix searches rely on.
    if (serial > kMaxGoodsSerial)
        return refuse(QStringLiteral("此项 ") + shownName + QStringLiteral(" 的子项编号已用完！不能增加子项"));
    return GoodsCode::done(parent->code + QString::number(serial).rightJustified(kSerialDigits, u'0'));
}

GoodsCode GoodsCatalogueStore::proposeCode(int parentId, const QString& shownName)
{
    return codeBelow(parentId, shownName);
}

// Looks through the whole table, groups and stopped goods included, and ignores surrounding spaces
// on both sides. `exceptId` lets a good keep its own name in an edit; add passes 0.
bool GoodsCatalogueStore::nameTaken(const QString& name, int exceptId)
{
    return m_connection
               .scalar(QStringLiteral("SELECT count(*) FROM jxcPingZhong WHERE trim(Name) = ? AND ID <> ?"),
                       {name.trimmed(), exceptId})
               .toInt()
           > 0;
}

GoodsAddResult GoodsCatalogueStore::add(int parentId, const QString& shownParent, const GoodsItem& item)
{
    if (StoreResult blank = refuseBlankName(item.name); !blank)
        return GoodsAddResult::refused(blank);
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (nameTaken(item.name, 0))
        return GoodsAddResult::refused(kDuplicate);
    const GoodsCode code = codeBelow(parentId, shownParent);
    if (!code)
        return GoodsAddResult::refused(code.result);
    // Taken under the write lock, so two workstations cannot get the same number. An empty table
    // starts at 1.
    const int id = m_connection.scalar(QStringLiteral("SELECT coalesce(max(ID), 0) + 1 FROM jxcPingZhong")).toInt();
    QVariantList values = {id, code.value, parentId == 0 ? QVariant() : QVariant(parentId)};
    values += goodsValues(item);
    m_connection.execute(QStringLiteral("INSERT INTO jxcPingZhong (ID, Code, PreItem, %1) VALUES (?, ?, ?, %2)")
                             .arg(kGoodsValueColumns, placeholders(14)),
                         values);
    tx.commit();
    return GoodsAddResult::done({id, code.value});
}

StoreResult GoodsCatalogueStore::edit(const GoodsItem& read, const GoodsItem& item)
{
    if (StoreResult blank = refuseBlankName(item.name); !blank)
        return blank;
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    const std::optional<GoodsItem> stored = find(read.id);
    // `stored == read` compares all fields, code and parent included, and is false when the row is
    // gone. The use of stored->parentId further down depends on a missing good being refused here.
    if (StoreResult refusal = refuseEdit(stored.has_value(), stored == read, read.id, item.name, item.detail); !refusal)
        return refusal;
    if (nameTaken(item.name, read.id))
        return StoreResult::refused(kDuplicate);
    QVariantList values = goodsValues(item);
    // The parent comes from the stored row, so a different parentId in `item` has no effect. The
    // ID goes last, for the WHERE clause.
    values << stored->parentId << read.id;
    m_connection.execute(
        QStringLiteral("UPDATE jxcPingZhong SET %1, PreItem = ? WHERE ID = ?").arg(assignments(kGoodsValueColumns)), values);
    tx.commit();
    return StoreResult::done();
}

StoreResult GoodsCatalogueStore::remove(int id, const QString& shownName, const Confirm& confirm)
{
    // Passed to ItemTreeTable::remove as the goods' own condition for a delete.
    const auto check = [this, id]() -> StoreResult {
        const std::optional<GoodsItem> item = find(id);
        if (!item)
            return StoreResult::refused(kGoneForDelete);
        const int below = m_connection
                              .scalar(QStringLiteral("SELECT count(*) FROM jxcPingZhong WHERE Code LIKE ? ESCAPE '\\'"),
                                      {core::likePrefix(item->code)})
                              .toInt();
        // The prefix matches the good itself, so a count of 1 means nothing lies below. "A0001"
        // with a child "A00010001" counts 2 and is refused.
        if (below >= 2)
            return StoreResult::refused(kHasChildren);
        return StoreResult::done();
    };
    return ItemTreeTable::remove(id, shownName, check, confirm);
}

QStringList GoodsCatalogueStore::documentClassNames()
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Name, ID FROM jxcPjType ORDER BY ID"));
    QStringList names;
    // A blank name is kept as an empty entry, so positions in the list still follow the rows in ID
    // order.
    for (int i = 0; i < rs.recordCount(); ++i)
        names << db::RowSet::toText(rs.valueAt(i, 0)).trimmed();
    return names;
}

} // namespace qm::documents
