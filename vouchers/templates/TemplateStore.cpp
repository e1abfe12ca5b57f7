/*
 * Reads and writes voucher templates and their numbered lines in the database. Each write takes
 * the write lock first, compares what is stored with what the window showed, and commits at the
 * end, so a refusal returns before anything is written. Rows become TemplateLine values with
 * trimmed texts, and the comparisons rely on that trimming. Deleting or exchanging lines first
 * changes the row numbers and then passes the formulas through rewriteFormulas, which reads the
 * lines again under their new numbers.
 */
#include "vouchers/templates/TemplateStore.h"

#include "common/lists/ReferencedRecords.h"
#include "common/lists/StaleRefusal.h"
#include "platform/db/RecordWrite.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "vouchers/formula/FormulaLexer.h"
#include "vouchers/formula/FormulaTools.h"

#include <algorithm>

namespace qm::vouchers {

namespace {

// Shared by the queries that return whole lines. templateLineOf reads these columns by name, so a
// field added to TemplateLine needs its column here, there, in templateLineValues and in the
// INSERT and UPDATE texts.
const QString kTemplateLineColumns = QStringLiteral("RowID, Summary, ClassCode, DirLock, Dir, Money, IsQuantity, Quantity, DJ");

// Texts are trimmed here because sameLine and lineAsRead compare the result with a line passed
// through asStored; trimming on one side alone would make an untouched line look changed.
TemplateLine templateLineOf(const db::RowSet& rs)
{
    TemplateLine l;
    l.RowID = rs.integer(QStringLiteral("RowID"));
    l.Summary = rs.text(QStringLiteral("Summary")).trimmed();
    l.ClassCode = rs.text(QStringLiteral("ClassCode")).trimmed();
    l.DirLock = rs.flag(QStringLiteral("DirLock"));
    l.Dir = rs.text(QStringLiteral("Dir")).trimmed();
    l.Money = rs.text(QStringLiteral("Money")).trimmed();
    l.IsQuantity = rs.flag(QStringLiteral("IsQuantity"));
    l.Quantity = rs.text(QStringLiteral("Quantity")).trimmed();
    l.DJ = core::storedAmount<core::UnitPrice>(rs, QStringLiteral("DJ"));
    return l;
}

// The row set is taken by value since reading moves its cursor. The rows are copied out in full,
// so callers can update the same table while they walk the result.
QVector<TemplateLine> templateLinesOf(db::RowSet rs)
{
    QVector<TemplateLine> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back(templateLineOf(rs));
    return out;
}

bool templateFormulaNamesLine(const QString& formula, int rowID)
{
    for (const formula::Token& t : formula::FormulaLexer::tokens(formula))
        if (t.kind == formula::Token::Kind::Line && t.line.line == rowID)
            return true;
    return false;
}

// An empty text is stored as one, not as a missing value: readers test formulas by their length.
QString storedTemplateText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A line as it reads back once written: its texts trimmed.
TemplateLine asStored(TemplateLine l)
{
    for (QString* text : {&l.Summary, &l.ClassCode, &l.Dir, &l.Money, &l.Quantity})
        *text = text->trimmed();
    return l;
}

// A line as stored now against one as a window showed it.
bool sameLine(const TemplateLine& stored, const TemplateLine& shown)
{
    return stored == asStored(shown);
}

// The order serves two statements: eight data columns first, then TempID and RowID. Those two are
// the last columns of the INSERT and the WHERE values of the UPDATE, so a new column has to go
// before `number` here and in both statements.
QVariantList templateLineValues(const QString& number, const TemplateLine& l)
{
    return {storedTemplateText(l.Summary.trimmed()),
            storedTemplateText(l.ClassCode),
            l.DirLock ? 1 : 0,
            storedTemplateText(l.Dir),
            storedTemplateText(l.Money),
            l.IsQuantity ? 1 : 0,
            storedTemplateText(l.Quantity),
            l.DJ.toDouble(),
            number,
            l.RowID};
}

QString templateGone(const QString& number)
{
    return QStringLiteral("序号 < %1 > 不存在!").arg(number);
}

QString templateLinesGone(const QString& number)
{
    return number + QStringLiteral(" 模板明细已不存在!");
}

} // namespace

QVector<TemplateHeader> TemplateStore::templates()
{
    QVector<TemplateHeader> out;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT TempID, TempAsk FROM CerTempFather ORDER BY TempID"));
         !rs.eof(); rs.moveNext())
        out.push_back({rs.text(QStringLiteral("TempID")).trimmed(), rs.text(QStringLiteral("TempAsk")).trimmed()});
    return out;
}

std::optional<TemplateHeader> TemplateStore::findTemplate(const QString& number)
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT TempID, TempAsk FROM CerTempFather WHERE TempID = ?"), {number});
    if (rs.eof())
        return std::nullopt;
    return TemplateHeader{rs.text(QStringLiteral("TempID")).trimmed(), rs.text(QStringLiteral("TempAsk")).trimmed()};
}

// The lock is taken before the number is looked up; otherwise another workstation could insert the
// same number between the lookup and the INSERT.
common::StoreResult TemplateStore::createTemplate(const QString& number, const QString& description)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (findTemplate(number))
        return common::StoreResult::refused(numberTakenText(number));
    m_connection.execute(QStringLiteral("INSERT INTO CerTempFather (TempID, TempAsk) VALUES (?, ?)"), {number, description});
    tx.commit();
    return common::StoreResult::done();
}

// Compares number and description together, so a template whose description was changed meanwhile
// is refused as well as one that is gone. It has to run inside the caller's transaction, or the
// answer could be out of date by the time of the write.
common::StoreResult TemplateStore::unchanged(const TemplateHeader& read)
{
    return common::refusedUnlessAsShown(findTemplate(read.TempID), read, templateGone(read.TempID));
}

common::StoreResult TemplateStore::describe(const TemplateHeader& read, const QString& description)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (common::StoreResult same = unchanged(read); !same)
        return same;
    m_connection.execute(QStringLiteral("UPDATE CerTempFather SET TempAsk = ? WHERE TempID = ?"), {description, read.TempID});
    tx.commit();
    return common::StoreResult::done();
}

// The new number is looked up first, and that lookup also finds the template itself: renumbering 5
// to 5 is refused as taken. A change of the description alone goes through describe.
common::StoreResult TemplateStore::renumber(const TemplateHeader& read, const QString& newNumber, const QString& description)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (findTemplate(newNumber))
        return common::StoreResult::refused(QStringLiteral("凭证模板序号 < %1 > 已经存在!").arg(newNumber));
    if (common::StoreResult same = unchanged(read); !same)
        return same;
    m_connection.execute(QStringLiteral("UPDATE CerTempFather SET TempID = ?, TempAsk = ? WHERE TempID = ?"),
                         {newNumber, description, read.TempID});
    // The lines refer to their template by TempID, so they have to move in the same transaction as
    // the header; a header moved alone would leave them under the old number.
    m_connection.execute(QStringLiteral("UPDATE CerTempChild SET TempID = ? WHERE TempID = ?"), {newNumber, read.TempID});
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult TemplateStore::deleteTemplate(const TemplateHeader& shown, const QVector<TemplateLine>& shownLines)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // The number is typed and may be taken again once the template goes: the question named this
    // template with these lines, and a line saved meanwhile would go unseen. Lines deleted
    // meanwhile go with it.
    if (common::StoreResult same = unchanged(shown); !same)
        return same;
    if (common::StoreResult among = common::refusedUnlessAmongShown(lines(shown.TempID), shownLines, sameLine); !among)
        return among;
    // Lines and header go under one commit, so no lines are left behind for a later template that
    // takes the same number.
    m_connection.execute(QStringLiteral("DELETE FROM CerTempChild WHERE TempID = ?"), {shown.TempID});
    m_connection.execute(QStringLiteral("DELETE FROM CerTempFather WHERE TempID = ?"), {shown.TempID});
    tx.commit();
    return common::StoreResult::done();
}

QVector<TemplateLine> TemplateStore::lines(const QString& number)
{
    return templateLinesOf(m_connection.query(
        QStringLiteral("SELECT %1 FROM CerTempChild WHERE TempID = ? ORDER BY RowID").arg(kTemplateLineColumns), {number}));
}

std::optional<TemplateLine> TemplateStore::findLine(const QString& number, int rowID)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT %1 FROM CerTempChild WHERE TempID = ? AND RowID = ?").arg(kTemplateLineColumns), {number, rowID});
    if (rs.eof())
        return std::nullopt;
    return templateLineOf(rs);
}

// The template is checked as well as the account, because a line inserted after its template was
// deleted would belong to no header.
common::StoreResult TemplateStore::namedStand(const QString& number, const TemplateLine& line)
{
    if (!findTemplate(number))
        return common::StoreResult::refused(templateGone(number));
    common::ReferencedRecords named(m_connection);
    named.account(line.ClassCode);
    return named.check();
}

// The caller chooses the number in `line.RowID`. A duplicate is refused, but a number that leaves
// a gap is stored as given, so keeping the numbering unbroken on insert is up to the caller.
common::StoreResult TemplateStore::insertLine(const QString& number, const TemplateLine& line)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (findLine(number, line.RowID))
        return common::StoreResult::refused(
            number + QStringLiteral(" 模板已经存在 ") + QString::number(line.RowID) + QStringLiteral(" 行!"), ui::Icon::None);
    if (common::StoreResult stand = namedStand(number, line); !stand)
        return stand;
    m_connection.execute(QStringLiteral("INSERT INTO CerTempChild (Summary, ClassCode, DirLock, Dir, Money, IsQuantity, "
                                        "Quantity, DJ, TempID, RowID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         templateLineValues(number, line));
    tx.commit();
    return common::StoreResult::done();
}

common::StoreResult TemplateStore::lineAsRead(const QString& number, const TemplateLine& read, const QString& gone,
                                              ui::Icon goneIcon)
{
    // The shown line is trimmed before comparing: a summary read as "rent " still matches the
    // stored "rent".
    return common::refusedUnlessAsShown(findLine(number, read.RowID), asStored(read), gone, goneIcon);
}

common::StoreResult TemplateStore::rewriteLine(const QString& number, const TemplateLine& read, const TemplateLine& line)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Every column is written back by the line's number: a change of another workstation, or a
    // line that took the number when lines were deleted or moved, would be written over.
    const QString gone = number + QStringLiteral(" 模板不存在 ") + QString::number(read.RowID) + QStringLiteral(" 行!");
    if (common::StoreResult same = lineAsRead(number, read, gone, ui::Icon::None); !same)
        return same;
    if (common::StoreResult stand = namedStand(number, line); !stand)
        return stand;
    TemplateLine written = line;
    // The number comes from the line that was read, not from the edited one, so an edit cannot
    // move a line or write over a different one.
    written.RowID = read.RowID;
    m_connection.execute(QStringLiteral("UPDATE CerTempChild SET Summary = ?, ClassCode = ?, DirLock = ?, Dir = ?, "
                                        "Money = ?, IsQuantity = ?, Quantity = ?, DJ = ? "
                                        "WHERE TempID = ? AND RowID = ?"),
                         templateLineValues(number, written));
    tx.commit();
    return common::StoreResult::done();
}

// Call it after the rows have their new numbers: it reads the lines afresh and updates by the
// RowID it finds. Lines whose two formulas come back unchanged are not written.
template <class Rewrite>
void TemplateStore::rewriteFormulas(const QString& number, Rewrite rewrite)
{
    for (const TemplateLine& l : lines(number)) {
        const QString money = rewrite(l.Money);
        const QString quantity = rewrite(l.Quantity);
        if (money != l.Money || quantity != l.Quantity)
            m_connection.execute(QStringLiteral("UPDATE CerTempChild SET Money = ?, Quantity = ? WHERE TempID = ? AND RowID = ?"),
                                 {money, quantity, number, l.RowID});
    }
}

common::StoreResult TemplateStore::deleteLine(const QString& number, const TemplateLine& read)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // By its number alone, a line deleted or moved elsewhere since the question would leave
    // another line under that number, which would go instead.
    if (common::StoreResult same = lineAsRead(number, read, templateLinesGone(number)); !same)
        return same;
    const int rowID = read.RowID;
    // Taken before the delete, so the loops below work with the old numbers. The query sorts by
    // RowID, and the renumbering depends on that order: moving 3 to 2 before 2 has gone to 1 would
    // put two lines under number 2.
    const QVector<TemplateLine> all = lines(number);
    for (const TemplateLine& l : all) {
        // The line's own formulas are passed over, because a reference to itself disappears with
        // it.
        if (l.RowID != rowID && (templateFormulaNamesLine(l.Money, rowID) || templateFormulaNamesLine(l.Quantity, rowID)))
            return common::StoreResult::refused(QStringLiteral("第 %1 行公式引用此行，不能删除!").arg(l.RowID));
    }
    m_connection.execute(QStringLiteral("DELETE FROM CerTempChild WHERE TempID = ? AND RowID = ?"), {number, rowID});
    // Upwards: each number taken has just been freed.
    for (const TemplateLine& l : all)
        if (l.RowID > rowID)
            m_connection.execute(QStringLiteral("UPDATE CerTempChild SET RowID = ? WHERE TempID = ? AND RowID = ?"),
                                 {l.RowID - 1, number, l.RowID});
    // The rewrite has to see each reference in its old numbering exactly once, so it runs a single
    // time after all the rows have moved, not once per moved row.
    rewriteFormulas(number, [rowID](const QString& f) { return formula::FormulaTools::afterLineDeleted(f, rowID); });
    tx.commit();
    return common::StoreResult::done();
}

// Uses just the numbers of the two lines; the contents stay in their rows. Both are checked before
// the first update, so a refusal over the second leaves the first where it was.
common::StoreResult TemplateStore::exchangeLines(const QString& number, const TemplateLine& upper, const TemplateLine& lower)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Both lines as the window showed them: by number alone a move elsewhere meanwhile would
    // make this one move lines nobody chose.
    for (const TemplateLine* shown : {&upper, &lower})
        if (common::StoreResult same = lineAsRead(number, *shown, templateLinesGone(number)); !same)
            return same;
    const int a = upper.RowID;
    const int b = lower.RowID;
    const QString move = QStringLiteral("UPDATE CerTempChild SET RowID = ? WHERE TempID = ? AND RowID = ?");
    // Lines are numbered from 0, so -1 is free to hold one of them. Exchanging 2 and 3 goes 2 to
    // -1, 3 to 2, -1 to 3; without the detour both rows would carry number 2 after the first step,
    // and the next update would move the two together.
    m_connection.execute(move, {-1, number, a});
    m_connection.execute(move, {a, number, b});
    m_connection.execute(move, {b, number, -1});
    // Both numbers are handed over in one call. Replacing 2 by 3 and then 3 by 2 in separate
    // passes would turn every reference to either line into 2.
    rewriteFormulas(number, [a, b](const QString& f) { return formula::FormulaTools::afterLinesExchanged(f, a, b); });
    tx.commit();
    return common::StoreResult::done();
}

QVector<TemplateLine> TemplateStore::linesWithoutFormula(const QString& number, Formula kind)
{
    const QString column = kind == Formula::Amount ? QStringLiteral("Money") : QStringLiteral("Quantity");
    // A formula of nothing but spaces counts as empty. A NULL would not be found, as its length is
    // NULL and not 0, which is why storedTemplateText writes an empty text in its place.
    return templateLinesOf(m_connection.query(QStringLiteral("SELECT %1 FROM CerTempChild WHERE TempID = ? "
                                                             "AND length(trim(%2)) = 0 ORDER BY RowID")
                                                  .arg(kTemplateLineColumns, column),
                                              {number}));
}

std::optional<TemplateAccountRules> TemplateStore::accountRules(const QString& code)
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT Quantity, jffs, dffs FROM Category WHERE Code = ?"), {code});
    if (rs.eof())
        return std::nullopt;
    // The values follow the field order of TemplateAccountRules, which differs from the order of
    // the SELECT. All three are plain bools, so a swap would compile without complaint.
    return TemplateAccountRules{rs.flag(QStringLiteral("jffs")), rs.flag(QStringLiteral("dffs")),
                                rs.flag(QStringLiteral("Quantity"))};
}

} // namespace qm::vouchers
