/*
 * Keeps voucher definitions in two tables, headers in AutoCerFather and lines in AutoCerChild,
 * tied together by kind and number alone. Reads pass through headerOf and linesWhere, so a row
 * compared with a window's earlier copy has been trimmed and converted the same way. Writers that
 * open a transaction take the write lock, check the stored rows, write and commit; a refusal
 * returns before the commit. insertLines, namedStand and lineAsRead open none and count on their
 * caller's lock. RowID both identifies a line and sets its order, so deleteLine and swapLines
 * renumber in steps that keep the numbers distinct.
 */
#include "vouchers/autovouchers/AutoVoucherStore.h"

#include "common/lists/ReferencedRecords.h"
#include "common/lists/StaleRefusal.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"

namespace qm::vouchers {

namespace {

// Passed as the `gone` text by swapLines and deleteLine; swapLines also uses it when both lines
// carry the same number.
QString linesGone(const QString& number)
{
    return number + QStringLiteral(" 模板明细不存在!");
}

QString goneText(const QString& number)
{
    return QStringLiteral("序号 < %1 > 不存在!").arg(number);
}

// Reads the row `rs` stands on, so the caller must have one. All three texts are trimmed, so
// padding stored in the columns never counts as a difference when change and remove compare
// headers.
AutoVoucherHeader headerOf(const db::RowSet& rs)
{
    return AutoVoucherHeader{rs.text(QStringLiteral("CerID")).trimmed(), rs.text(QStringLiteral("CerAsk")).trimmed(),
                             rs.text(QStringLiteral("LoginUser")).trimmed()};
}

} // namespace

QVector<AutoVoucherHeader> AutoVoucherStore::definitions()
{
    QVector<AutoVoucherHeader> headers;
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT CerID, CerAsk, LoginUser FROM AutoCerFather WHERE pzLX = ? ORDER BY CerID"), {m_kind});
         !rs.eof(); rs.moveNext())
        headers.append(headerOf(rs));
    return headers;
}

// Gives nullopt for an unknown number, which makes it the existence test of add, change and
// namedStand as well as the stored side of the comparison in change and remove.
std::optional<AutoVoucherHeader> AutoVoucherStore::definition(const QString& number)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT CerID, CerAsk, LoginUser FROM AutoCerFather WHERE pzLX = ? AND CerID = ?"), {m_kind, number});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return headerOf(rs);
}

common::StoreResult AutoVoucherStore::add(const AutoVoucherHeader& header)
{
    const QString number = header.number.trimmed();
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Looked up under the write lock, so no other workstation can take the number between this
    // check and the insert. The lookup uses the trimmed number, the same text that is stored.
    if (const auto existing = definition(number))
        return common::StoreResult::refused(existsText(existing->number));
    m_connection.execute(QStringLiteral("INSERT INTO AutoCerFather (pzLX, CerID, CerAsk, LoginUser) VALUES (?, ?, ?, ?)"),
                         {m_kind, number, header.description, header.users});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult AutoVoucherStore::change(const AutoVoucherHeader& read, const AutoVoucherHeader& header)
{
    const QString number = header.number.trimmed();
    const QString oldNumber = read.number;
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Only a changed number is looked up: with an unchanged one, the definition's own row would
    // count as a duplicate and no description could be edited.
    if (number != oldNumber && definition(number))
        return common::StoreResult::refused(QStringLiteral("序号 < %1 > 已存在!").arg(number));
    if (common::StoreResult same = common::refusedUnlessAsShown(definition(oldNumber), read, goneText(oldNumber)); !same)
        return same;
    m_connection.execute(
        QStringLiteral("UPDATE AutoCerFather SET CerID = ?, CerAsk = ?, LoginUser = ? WHERE pzLX = ? AND CerID = ?"),
        {number, header.description, header.users, m_kind, oldNumber});
    // Lines hold the number themselves. Renumbering 5 to 8 takes each line of this kind from CerID
    // 5 to 8; without this they would stay under 5, where lines("8") does not find them.
    if (number != oldNumber)
        m_connection.execute(QStringLiteral("UPDATE AutoCerChild SET CerID = ? WHERE pzlx = ? AND CerID = ?"),
                             {number, m_kind, oldNumber});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult AutoVoucherStore::remove(const AutoVoucherHeader& read, const QVector<AutoVoucherLine>& readLines)
{
    const QString& number = read.number;
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The number is typed and may be taken again once the definition goes: the question named
    // this definition with these lines, and a line saved meanwhile would go unseen. Lines deleted
    // meanwhile go with it.
    if (common::StoreResult same = common::refusedUnlessAsShown(definition(number), read, goneText(number)); !same)
        return same;
    if (common::StoreResult shown = common::refusedUnlessAmongShown(lines(number), readLines); !shown)
        return shown;
    // Lines left behind would turn up in the next definition given this number, since nothing but
    // kind and number ties them to a header.
    m_connection.execute(QStringLiteral("DELETE FROM AutoCerChild WHERE pzlx = ? AND CerID = ?"), {m_kind, number});
    m_connection.execute(QStringLiteral("DELETE FROM AutoCerFather WHERE pzLX = ? AND CerID = ?"), {m_kind, number});
    tx.commit();
    return common::StoreResult::done();
}

// The one list of item columns for both reading and inserting lines: the two built-in fields, then
// the registry's in its order. Its spelling becomes the key in `items`, and QVariantMap keys are
// case-sensitive.
QStringList AutoVoucherStore::itemFields()
{
    QStringList fields{QStringLiteral("XMHS_ID"), QStringLiteral("DBck_ID")};
    schema::DimensionRegistry registry(m_connection);
    for (const schema::Dimension& d : registry.dimensions())
        fields << d.field.trimmed();
    return fields;
}

// `condition` is pasted into the SQL after the number test, so it must be fixed text with its
// values as "?". `params` starts with the number and goes on with the condition's values; the kind
// is put in front here.
QVector<AutoVoucherLine> AutoVoucherStore::linesWhere(const QString& condition, const QVariantList& params)
{
    const QStringList fields = itemFields();
    QVector<AutoVoucherLine> lines;
    for (db::RowSet rs = m_connection.query(
             QStringLiteral("SELECT * FROM AutoCerChild WHERE pzlx = ? AND CerID = ? %1 ORDER BY RowID").arg(condition),
             QVariantList{m_kind} + params);
         !rs.eof(); rs.moveNext()) {
        AutoVoucherLine l;
        l.row = rs.integer(QStringLiteral("RowID"));
        l.summary = rs.text(QStringLiteral("Summary")).trimmed();
        l.code = rs.text(QStringLiteral("ClassCode")).trimmed();
        l.side = rs.text(QStringLiteral("Dir")).trimmed();
        l.money = rs.text(QStringLiteral("Money"));
        l.isQuantity = rs.flag(QStringLiteral("IsQuantity"));
        l.quantity = rs.text(QStringLiteral("Quantity"));
        l.price = rs.text(QStringLiteral("DJ"));
        // A registered dimension without a column in the table gets no key at all, while a NULL
        // gets a key with a null value. Both differ from 0 and -1, and the line comparison and
        // insertOne depend on those differences.
        for (const QString& field : fields)
            if (rs.hasField(field))
                l.items.insert(field, rs.isNull(field) ? QVariant() : QVariant(rs.integer(field)));
        lines.append(l);
    }
    return lines;
}

QVector<AutoVoucherLine> AutoVoucherStore::lines(const QString& number)
{
    return linesWhere({}, {number});
}

bool AutoVoucherStore::hasLine(const QString& number, int row)
{
    return m_connection
               .scalar(QStringLiteral("SELECT count(*) FROM AutoCerChild WHERE pzlx = ? AND CerID = ? AND RowID = ?"),
                       {m_kind, number, row})
               .toInt()
           > 0;
}

// Compares the whole line, items included, by AutoVoucherLine's equality. With RowID in the
// condition the list has a line or is empty; empty becomes nullopt, the case that `gone` words.
common::StoreResult AutoVoucherStore::lineAsRead(const QString& number, const AutoVoucherLine& read, const QString& gone,
                                                 ui::Icon goneIcon)
{
    const QVector<AutoVoucherLine> now = linesWhere(QStringLiteral("AND RowID = ?"), {number, read.row});
    return common::refusedUnlessAsShown(now.isEmpty() ? std::nullopt : std::optional(now.constFirst()), read, gone, goneIcon);
}

common::StoreResult AutoVoucherStore::writeLine(const QString& number, const AutoVoucherLine& read, const AutoVoucherLine& line,
                                                const ItemNames& shown)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The line is rewritten whole by its number: a change of another workstation, or a line that
    // took the number when lines were deleted or moved, would be written over.
    const QString gone = QStringLiteral("%1 凭证不存在 %2 行!").arg(number).arg(read.row);
    if (common::StoreResult same = lineAsRead(number, read, gone, ui::Icon::None); !same)
        return same;
    // The old row has to go first, because the insert would otherwise meet a line already at this
    // number. If insertLines then refuses, the return skips the commit and the delete does not
    // stand.
    m_connection.execute(QStringLiteral("DELETE FROM AutoCerChild WHERE pzlx = ? AND CerID = ? AND RowID = ?"),
                         {m_kind, number, read.row});
    AutoVoucherLine written = line;
    // The number comes from the line that was read, whatever `line.row` holds, so an edit cannot
    // move a line.
    written.row = read.row;
    if (common::StoreResult inserted = insertLines(number, {written}, shown); !inserted)
        return inserted;
    tx.commit();
    return common::StoreResult::done();
}

// Gathers what all the lines name and gets one answer from check() at the end. For code 1001* the
// account asked for is 1001; of the items 12, 0, -1 and null only 12 is asked for. A field missing
// from `shown` passes an empty name.
common::StoreResult AutoVoucherStore::namedStand(const QString& number, const QVector<AutoVoucherLine>& lines,
                                                 const ItemNames& shown)
{
    if (!definition(number))
        return common::StoreResult::refused(goneText(number));
    common::ReferencedRecords named(m_connection);
    for (const AutoVoucherLine& line : lines) {
        // A trailing "*" marks the line's items as combined; the account is the code before it.
        named.account(line.code.endsWith(u'*') ? line.code.chopped(1) : line.code);
        // 0 is a dimension with no item fixed, -1 one the account does not carry.
        for (auto it = line.items.cbegin(); it != line.items.cend(); ++it)
            if (!it.value().isNull() && it.value().toInt() > 0)
                named.dimensionItem(it.key(), it.value().toInt(), shown.value(it.key()));
    }
    return named.check();
}

common::StoreResult AutoVoucherStore::insertLines(const QString& number, const QVector<AutoVoucherLine>& lines,
                                                  const ItemNames& shown)
{
    // Every line is checked before the first insert, so a refusal caused by the last line leaves
    // none of the earlier ones written.
    if (common::StoreResult stand = namedStand(number, lines, shown); !stand)
        return stand;
    for (const AutoVoucherLine& line : lines)
        insertOne(number, line);
    return common::StoreResult::done();
}

// Builds columns and values side by side: position in one list must match position in the other,
// so a new column needs its entry at the same place in both.
void AutoVoucherStore::insertOne(const QString& number, const AutoVoucherLine& line)
{
    schema::DimensionRegistry registry(m_connection);
    QStringList columns{QStringLiteral("pzlx"),    QStringLiteral("CerID"),      QStringLiteral("RowID"),
                        QStringLiteral("Summary"), QStringLiteral("ClassCode"),  QStringLiteral("Dir"),
                        QStringLiteral("Money"),   QStringLiteral("IsQuantity"), QStringLiteral("Quantity"),
                        QStringLiteral("DJ")};
    QVariantList values{m_kind,        number,    line.row,   line.summary.trimmed(),
                        line.code,     line.side, line.money, line.isQuantity ? 1 : 0,
                        line.quantity, line.price};
    for (const QString& field : itemFields()) {
        // Column names cannot be bound as parameters. The two built-in names are constants and go
        // in as they are; registry fields are data and go through quotedColumn.
        const bool builtIn = field == QStringLiteral("XMHS_ID") || field == QStringLiteral("DBck_ID");
        columns << (builtIn ? field : registry.quotedColumn(QStringLiteral("AutoCerChild"), field));
        // The default -1 applies only when the key is missing. A key with a null value returns
        // that null, so the column is written NULL.
        values << line.items.value(field, -1);
    }
    // One mark per column: ten fixed ones, two built-in fields and, say, three registered
    // dimensions make fifteen.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    m_connection.execute(QStringLiteral("INSERT INTO AutoCerChild (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u',')),
                         values);
}

common::StoreResult AutoVoucherStore::swapLines(const QString& number, const AutoVoucherLine& upper, const AutoVoucherLine& lower)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Both lines as the window read them: by number alone a move elsewhere meanwhile would make
    // this one move lines nobody chose.
    if (upper.row == lower.row)
        return common::StoreResult::refused(linesGone(number));
    for (const AutoVoucherLine* read : {&upper, &lower})
        if (common::StoreResult same = lineAsRead(number, *read, linesGone(number)); !same)
            return same;
    const QString move = QStringLiteral("UPDATE AutoCerChild SET RowID = ? WHERE pzlx = ? AND CerID = ? AND RowID = ?");
    // -1 is a parking number that keeps the two lines apart. Swapping 3 and 4: 3 becomes -1, 4
    // becomes 3, -1 becomes 4. Writing 4 over 3 directly would put two lines under one number, and
    // the last update could not tell them apart.
    m_connection.execute(move, {-1, m_kind, number, upper.row});
    m_connection.execute(move, {upper.row, m_kind, number, lower.row});
    m_connection.execute(move, {lower.row, m_kind, number, -1});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult AutoVoucherStore::deleteLine(const QString& number, const AutoVoucherLine& read)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // By its number alone, a line deleted or moved elsewhere since the question would leave
    // another line under that number, which would go instead.
    if (common::StoreResult same = lineAsRead(number, read, linesGone(number)); !same)
        return same;
    const int n = read.row;
    // The later numbers are read into `later` before anything moves, so the updates below work
    // from the numbers as they stood.
    const db::RowSet later = m_connection.query(
        QStringLiteral("SELECT RowID FROM AutoCerChild WHERE pzlx = ? AND CerID = ? AND RowID > ? ORDER BY RowID"),
        {m_kind, number, n});
    m_connection.execute(QStringLiteral("DELETE FROM AutoCerChild WHERE pzlx = ? AND CerID = ? AND RowID = ?"),
                         {m_kind, number, n});
    // Upwards in line order, so that no two lines ever share a number.
    int next = n;
    // Deleting 2 from 1, 2, 3, 4 turns 3 into 2 and 4 into 3. Since `next` counts on by one, gaps
    // after the deleted line close as well: 3 and 5 become 2 and 3.
    for (int i = 0; i < later.recordCount(); ++i)
        m_connection.execute(QStringLiteral("UPDATE AutoCerChild SET RowID = ? WHERE pzlx = ? AND CerID = ? AND RowID = ?"),
                             {next++, m_kind, number, later.valueAt(i, 0).toInt()});
    tx.commit();
    return common::StoreResult::done();
}

std::optional<AutoAccountRules> AutoVoucherStore::accountRules(const QString& code)
{
    const db::RowSet row = m_connection.query(QStringLiteral("SELECT * FROM Category WHERE Code = ?"), {code});
    if (row.recordCount() == 0)
        return std::nullopt;
    // A switch whose column the Category table lacks reads as off, so a registered dimension
    // without a column there is simply not offered.
    const auto on = [&row](const QString& column) { return row.hasField(column) && row.flag(column); };
    AutoAccountRules rules;
    rules.debitOnly = on(QStringLiteral("jffs"));
    // With both switches on, debit wins, so the two rules are never set together.
    rules.creditOnly = !rules.debitOnly && on(QStringLiteral("dffs"));
    rules.quantity = on(QStringLiteral("Quantity"));
    if (on(QStringLiteral("XMHS_ID")))
        rules.dimensions.append({QStringLiteral("项目核算"), QStringLiteral("XMHS_ID")});
    if (on(QStringLiteral("CKGL")))
        rules.dimensions.append({QStringLiteral("仓库核算"), QStringLiteral("DBCK_ID")});
    // In Category a dimension's field is an on/off switch, whereas in AutoCerChild the column of
    // that name holds an item ID.
    for (const schema::Dimension& d : schema::DimensionRegistry(m_connection).dimensions())
        if (on(d.field.trimmed()))
            rules.dimensions.append({d.name.trimmed(), d.field.trimmed()});
    return rules;
}

QString AutoVoucherStore::itemName(const QString& table, int id)
{
    schema::DimensionRegistry registry(m_connection);
    // A table name cannot be a bound parameter, so it goes into the SQL text: XMHS_ID as the
    // constant it equals, anything else as quoted by the registry.
    const QString quoted = table == QStringLiteral("XMHS_ID") ? table : registry.quotedItemTable(table);
    return m_connection.scalar(QStringLiteral("SELECT Name FROM %1 WHERE ID = ?").arg(quoted), {id}).toString().trimmed();
}

} // namespace qm::vouchers
