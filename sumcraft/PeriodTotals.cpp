/*
 * Answers one monthly total of a family of documents or sheets by building a single SELECT over
 * the header and rows tables that a TotalsKind names. total() gathers the conditions for date,
 * type, part, filter items and tree item, then writes a column for each total that expect()
 * announced under the same statement key, so calls differing only in measure or flag get identical
 * SQL. The keys built in expect() and total() must therefore agree piece by piece. Filter names go
 * through filterOf(), which remembers them for the call, and their items through the ItemResolver,
 * which itemsAhead() prepares first.
 */
#include "sumcraft/PeriodTotals.h"

#include "core/MonthRange.h"
#include "core/StoredAmount.h"
#include "sumcraft/Measure.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionColumns.h"
#include "sumcraft/FilterLists.h"
#include "core/CodeCondition.h"
#include "sumcraft/FunErrors.h"
#include "sumcraft/FunQueries.h"
#include "sumcraft/HeldReads.h"
#include "sumcraft/ItemResolver.h"

#include <QDate>
#include <QSet>

#include <algorithm>

namespace qm::sumcraft {

namespace {

QVector<TotalMeasure> documentMeasures()
{
    using K = TotalMeasure::Kind;
    // The position in this list is part of the result's column name (see totalColumn), and the
    // first text is matched exactly against the measure a call passes. The last entry counts rows
    // whose ShuLiang is not NULL; it does not add them up.
    return {{QStringLiteral("金额"), QStringLiteral("c.JinE"), K::Amount},
            {QStringLiteral("总量"), QStringLiteral("c.ShuLiang"), K::Quantity},
            {QStringLiteral("盈亏"), QStringLiteral("c.YingKui"), K::Quantity},
            {QStringLiteral("实量"), QStringLiteral("c.ShuLiang + c.YingKui"), K::Quantity},
            {QStringLiteral("支数"), QStringLiteral("c.ShuLiang"), K::Count}};
}

QVector<TotalMeasure> sheetMeasures()
{
    using K = TotalMeasure::Kind;
    return {{QStringLiteral("宾栏1列"), QStringLiteral("c.BQshuliang"), K::Quantity},
            {QStringLiteral("宾栏2列"), QStringLiteral("c.BQjiner"), K::Amount},
            {QStringLiteral("宾栏3列"), QStringLiteral("c.TQshuliang"), K::Quantity},
            {QStringLiteral("宾栏4列"), QStringLiteral("c.TQjiner"), K::Amount},
            {QStringLiteral("计数"), QStringLiteral("c.BQshuliang"), K::Count}};
}

QVector<BuiltInFilter> documentFilters()
{
    // The bank account entry is the only one here with accountCodes set: its values are resolved
    // as account codes, so its item table is not consulted when the condition is built.
    return {{QStringLiteral("银行科目"), QStringLiteral("YHKM_ID"), QStringLiteral("YHKM"), QStringLiteral("Category"), true},
            {QStringLiteral("项目核算"), QStringLiteral("XMHS"), QStringLiteral("XMHS"), QStringLiteral("XMHS_ID"), false},
            {QStringLiteral("仓库核算"), QStringLiteral("ckID"), QStringLiteral("CKGL"), QStringLiteral("DBck_ID"), false}};
}

QVector<BuiltInFilter> sheetFilters()
{
    return {
        {QStringLiteral("报表类别"), QStringLiteral("BBLB_FZ"), QStringLiteral("BBLB_FZ"), QStringLiteral("BBLB_FZ"), false},
        {QStringLiteral("统计标志"), QStringLiteral("TJBZ_FZ"), QStringLiteral("TJBZ_FZ"), QStringLiteral("sldgZHiBiao"), false}};
}

TotalsKind documentKind(const QString& prefix)
{
    // Filled by position, so the order must follow the fields of TotalsKind. An empty part means
    // no gdorzy condition is written, and the closing true makes the tree compare item names, not
    // IDs.
    return {prefix + QStringLiteral("Master"),
            prefix + QStringLiteral("Child"),
            QStringLiteral("danjuDate"),
            std::nullopt,
            QStringLiteral("jxcPiaojuLX"),
            QStringLiteral("FZHS"),
            documentFilters(),
            documentMeasures(),
            QStringLiteral("jxcPingZhong"),
            QStringLiteral("PingZhong"),
            true};
}

TotalsKind sheetKind(int part)
{
    // Fixed and free sheets share both tables and differ in `part` alone, which is why it belongs
    // in the statement key as well as in the WHERE clause.
    return {QStringLiteral("sldgjichubiaoMaster"),
            QStringLiteral("sldgjichubiaoChild"),
            QStringLiteral("baobiaoDate"),
            part,
            QStringLiteral("sldgJiChuBiaoLX"),
            QStringLiteral("FZBZ"),
            sheetFilters(),
            sheetMeasures(),
            QStringLiteral("sldgZHiBiao"),
            QStringLiteral("ZBID"),
            false};
}

// The measure over the rows that pass `filter` (all when empty): an exact sum of an amount or a
// quantity, or a count.
QString aggregateOf(db::Engine engine, const TotalMeasure& m, const QString& filter)
{
    switch (m.kind) {
    case TotalMeasure::Kind::Amount: return db::sumOfUnits(engine, m.column, core::Money::kPlaces, filter);
    case TotalMeasure::Kind::Quantity: return db::sumOfUnits(engine, m.column, core::Quantity::kPlaces, filter);
    case TotalMeasure::Kind::Count: break;
    }
    // COUNT over a column skips its NULLs. With a filter of m.ShengHe = 1 the text becomes
    // COUNT(c.ShuLiang) FILTER (WHERE m.ShengHe = 1), so one statement can count audited rows
    // beside all rows.
    return QStringLiteral("COUNT(%1)").arg(m.column)
           + (filter.isEmpty() ? QString() : QStringLiteral(" FILTER (WHERE %1)").arg(filter));
}

// The column of a measure's total in a statement of the month's totals: of the audited rows or
// of all.
QString totalColumn(qsizetype measure, bool auditedOnly)
{
    // The measure at index 2 gives A2 for its audited total and F2 for the total of all rows.
    return (auditedOnly ? QStringLiteral("A") : QStringLiteral("F")) + QString::number(measure);
}

// The month's totals of a family's type, item and filters a call reads, whatever its measure and
// flag; and one total of them.
QString statementKey(const TotalsKind& kind, int Year, int Month, const QString& CateCode, const QString& item,
                     const QString& names, const QString& values)
{
    // The separator keeps neighbouring parts apart: 1 followed by 12 and 11 followed by 2 would
    // otherwise both read 112. A family without a part writes -1, which neither sheet family uses.
    return QStringList{kind.master,
                       QString::number(kind.part.value_or(-1)),
                       QString::number(Year),
                       QString::number(Month),
                       CateCode,
                       item,
                       names,
                       values}
        .join(QChar(0x1f));
}

QString totalKey(const QString& measure, bool auditedOnly)
{
    return measure + QChar(0x1f) + (auditedOnly ? u'1' : u'0');
}

Measure measuredTotal(const QVariant& value, TotalMeasure::Kind kind)
{
    switch (kind) {
    case TotalMeasure::Kind::Amount: return Measure(core::summedAmount<core::Money>(value));
    case TotalMeasure::Kind::Quantity: return Measure(core::summedAmount<core::Quantity>(value));
    case TotalMeasure::Kind::Count: break;
    }
    // A count travels as a quantity, so it is scaled to units first: 3 rows become 3 * kScale
    // units, which is the quantity 3. It can then be added to other quantities but not to amounts.
    return Measure(core::Quantity::fromUnits(value.toLongLong() * core::Quantity::kScale));
}

} // namespace

const TotalsKind& TotalsKind::purchases()
{
    // Built on first use and kept until the program ends, so the reference a PeriodTotals stores
    // to its family stays valid.
    static const TotalsKind kind = documentKind(QStringLiteral("jxcCaiGou"));
    return kind;
}

const TotalsKind& TotalsKind::sales()
{
    static const TotalsKind kind = documentKind(QStringLiteral("jxcXiaoShou"));
    return kind;
}

const TotalsKind& TotalsKind::fixedSheets()
{
    static const TotalsKind kind = sheetKind(1);
    return kind;
}

const TotalsKind& TotalsKind::freeSheets()
{
    static const TotalsKind kind = sheetKind(0);
    return kind;
}

const TotalsKind& TotalsKind::of(const QString& member)
{
    // Any name other than the first three falls through to the free sheets, so a caller with an
    // unchecked name has to test it first, as expect() does.
    return member == QStringLiteral("GF")    ? purchases()
           : member == QStringLiteral("XF")  ? sales()
           : member == QStringLiteral("GDB") ? fixedSheets()
                                             : freeSheets();
}

void PeriodTotals::expect(HeldReads& reads, const QString& member, const QVariantList& args)
{
    static const QStringList members{QStringLiteral("GF"), QStringLiteral("XF"), QStringLiteral("GDB"), QStringLiteral("ZYB")};
    // Other members and other argument counts are ignored, which lets a caller pass every call of
    // a message. The check also protects the at() calls below, which need all eight arguments.
    if (args.size() != 8 || !members.contains(member))
        return;
    const auto text = [&](int i) { return args.at(i).toString(); };
    // Argument 3 (the measure) and argument 7 (the flag) go into the total key and the other six
    // into the statement key. Nothing is read from the database here; total() picks the
    // announcement up later.
    reads.expectTotal(
        statementKey(TotalsKind::of(member), args.at(0).toInt(), args.at(1).toInt(), text(2), text(4), text(5), text(6)),
        totalKey(text(3), args.at(7).toBool()));
}

Measure PeriodTotals::total(qint16 Year, qint16 Month, const QString& CateCode, const QString& measure, const QString& item,
                            const QString& names, const QString& values, bool auditedOnly)
{
    const std::optional<qint16> opening = FunQueries::openingMonth(m_reads);
    if (!opening)
        return {};
    // Resolved before the measure and month are checked, so a group without leaves raises its
    // error even when the answer would otherwise be the empty zero.
    const core::SqlCondition tree = treeCondition(item);
    const auto m =
        std::find_if(m_kind.measures.begin(), m_kind.measures.end(), [&](const TotalMeasure& t) { return t.name == measure; });
    if (m == m_kind.measures.end() || Month < *opening)
        return {};
    if (Month > 12 || !QDate(Year, Month, 1).isValid())
        return {}; // no date of that month
    const core::MonthRange month = core::MonthRange::month(Year, Month);

    // Table and column names come from the family's descriptor.
    core::SqlCondition where;
    where &= {QStringLiteral("m.%1 >= ? AND m.%1 < ?").arg(m_kind.dateColumn), {month.first(), month.end()}};
    where &= {QStringLiteral("m.code = ?"), {CateCode}};
    if (m_kind.part)
        where &= {QStringLiteral("c.gdorzy = ?"), {*m_kind.part}};
    // Once a name list is given, filterConditions() either returns at least one condition or
    // throws, so the parentheses are never empty. Text and values are appended together because
    // the placeholders are matched by position.
    if (!names.isEmpty()) {
        const core::SqlCondition filters = filterConditions(CateCode, names, values);
        where &= {u'(' + filters.sql + u')', filters.params};
    }
    where &= {u'(' + tree.sql + u')', tree.params};
    // The totals of the month that the message asks, this call's among them, in one statement
    // written alike for each of its calls: while the reads are held, one read of it answers them
    // all, where a statement for each call joined the month's rows again. The audited rows alone
    // are read when no other total is asked.
    QSet<QString> asked = m_reads.expectedTotals(statementKey(m_kind, Year, Month, CateCode, item, names, values));
    // Adds this call's own total, so a call that was never announced still finds its column in the
    // result.
    asked.insert(totalKey(measure, auditedOnly));
    // Tested against the family's own measures, so an announced measure the family does not know
    // cannot force the unaudited rows to be read.
    const bool auditedAlone = !std::any_of(m_kind.measures.begin(), m_kind.measures.end(),
                                           [&](const TotalMeasure& t) { return asked.contains(totalKey(t.name, false)); });
    if (auditedAlone)
        where &= {QStringLiteral("m.ShengHe = 1"), {}};
    const db::Engine engine = m_reads.connection().engine();
    // Walks the measures in the family's order, as the set's iteration order is not fixed and
    // would change the SQL text between calls. If purchases are asked for 金额 audited and 总量 over
    // all rows, the columns are A0, restricted to m.ShengHe = 1, and F1, unrestricted. Were both
    // audited, the WHERE clause would hold the restriction and A0 and A1 would carry none.
    QStringList totals;
    for (qsizetype i = 0; i < m_kind.measures.size(); ++i)
        for (const bool audited : {true, false})
            if (asked.contains(totalKey(m_kind.measures.at(i).name, audited)))
                totals << aggregateOf(engine, m_kind.measures.at(i),
                                      audited && !auditedAlone ? QStringLiteral("m.ShengHe = 1") : QString())
                              + QStringLiteral(" AS ") + totalColumn(i, audited);
    // Passing all four texts to one arg() call replaces the markers in a single pass, so a percent
    // sign inside the conditions is not mistaken for a marker.
    const db::RowSet rs = m_reads.query(QStringLiteral("SELECT %1 FROM %2 m INNER JOIN %3 c ON c.AutoNum = m.AutoNum WHERE %4")
                                            .arg(totals.join(QStringLiteral(", ")), m_kind.master, m_kind.rows, where.sql),
                                        where.params);
    // The index of `m` is the one the loop above used for the alias, so this call picks its own
    // column out of those read for the whole message.
    return rs.eof() ? Measure() : measuredTotal(rs.value(totalColumn(m - m_kind.measures.begin(), auditedOnly)), m->kind);
}

core::SqlCondition PeriodTotals::treeCondition(const QString& item)
{
    if (item == QStringLiteral("无"))
        return core::SqlCondition::always();
    // Only the first row is used, so among items sharing a name the one with the lowest Code
    // decides.
    const db::RowSet rs = m_reads.query(
        QStringLiteral("SELECT ID, Code, Name, PreItem, Detail FROM %1 WHERE Name = ? ORDER BY Code").arg(m_kind.treeTable),
        {item});
    // An unknown item name is not an error: it gives a condition no row meets.
    if (rs.eof())
        return core::SqlCondition::never();
    const QString column = QStringLiteral("c.") + m_kind.treeColumn;
    // Only a stored false makes the item a group; with Detail NULL it is treated as a leaf and
    // compared directly.
    if (!rs.isNull(QStringLiteral("Detail")) && !rs.flag(QStringLiteral("Detail"))) {
        const int group = rs.integer(QStringLiteral("ID"));
        const ItemResolver::Group& below = m_kind.treeByName ? m_resolver.GoodsGroup(group) : m_resolver.IndicatorGroup(group);
        if (below.leaves == 0)
            throw FunErrors::emptyGroup();
        // A row's item is a leaf below the group: an item with Detail set below one of the groups
        // its walk found leaves directly below, found whatever the number of leaves without a
        // list of them. A server hashes the leaves once for the call; SQLite looks each row's item
        // up by its name (or ID), the parent compared, never looked up (+), as the leaves by
        // parent would be read again for every row. `treeTable` is the family's own.
        const db::Engine engine = m_reads.connection().engine();
        // For documents this compares c.PingZhong with p.Name, for sheets c.ZBID with p.ID; the
        // key must match what the rows table stores.
        const QString key = m_kind.treeByName ? QStringLiteral("Name") : QStringLiteral("ID");
        const bool server = engine == db::Engine::Postgresql;
        const core::SqlCondition parents = core::SqlCondition::inValues(
            engine, server ? QStringLiteral("p.PreItem") : QStringLiteral("+p.PreItem"), below.groups);
        const QString sql =
            server ? QStringLiteral("%3 IN (SELECT p.%2 FROM %1 p WHERE coalesce(p.Detail, 0) <> 0 AND %4)")
                   : QStringLiteral("EXISTS (SELECT 1 FROM %1 p WHERE p.%2 = %3 AND coalesce(p.Detail, 0) <> 0 AND %4)");
        // Only the parents' values need binding, as the table, key and column are written into the
        // text.
        return {sql.arg(m_kind.treeTable, key, column, parents.sql), parents.params};
    }
    return {column + QStringLiteral(" = ?"),
            {m_kind.treeByName ? rs.value(QStringLiteral("Name")) : rs.value(QStringLiteral("ID"))}};
}

std::optional<BuiltInFilter> PeriodTotals::filterOf(const QString& name)
{
    // Built-in names come first, so a registry row of the same name has no effect.
    for (const BuiltInFilter& f : m_kind.builtIns)
        if (f.name == name)
            return f;
    // A remembered nullopt counts as known too, so a name that leads to no usable filter is not
    // queried again.
    if (const auto known = m_filters.constFind(name); known != m_filters.cend())
        return *known;
    // `registry` is the family's own: FZHS or FZBZ.
    const db::RowSet rs =
        m_reads.query(QStringLiteral("SELECT Field FROM %1 WHERE Name = ? ORDER BY ID").arg(m_kind.registry), {name});
    const QString field = rs.eof() ? QString() : rs.text(QStringLiteral("Field")).trimmed();
    // A registry field serves as the filtered column, the switch column and the item table at
    // once. It is checked because it ends up in SQL as an identifier, which cannot be bound as a
    // parameter.
    const std::optional<BuiltInFilter> filter =
        schema::DimensionColumns::isValidField(field)
            ? std::optional<BuiltInFilter>(BuiltInFilter{name, field, field, field, false})
            : std::nullopt;
    // Stored only after the query has succeeded: a DbError leaves no entry, and the next request
    // for the name tries again.
    m_filters.insert(name, filter);
    return filter;
}

void PeriodTotals::planFiltersAhead(const QString& names, const QString& values)
{
    itemsAhead(FilterLists::ListItems(names), FilterLists::ListItems(values), false);
}

void PeriodTotals::itemsAhead(const QStringList& nameItems, const QStringList& valueItems, bool read)
{
    // Grouping by table lets filters that share an item table hand over their values in one call
    // to the resolver.
    QHash<QString, QStringList> items; // by item table
    for (qsizetype i = 0; i < nameItems.size(); ++i) {
        const QString name = nameItems.at(i).trimmed();
        if (name.isEmpty())
            continue;
        std::optional<BuiltInFilter> f;
        try {
            f = filterOf(name);
        } catch (const db::DbError&) {
            break; // the filter meets its failure in its turn
        }
        // value(i) yields an empty text when the value list is shorter than the name list. Account
        // code filters are left out because they do not resolve through an item table.
        if (f && !f->accountCodes)
            items[f->itemTable] << valueItems.value(i);
    }
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        if (read)
            m_resolver.readAhead(it.key(), it.value());
        else
            m_resolver.planAhead(it.key(), it.value());
}

core::SqlCondition PeriodTotals::filterConditions(const QString& CateCode, const QString& names, const QString& values)
{
    const db::Engine engine = m_reads.connection().engine();
    core::SqlCondition all;
    const QStringList nameItems = FilterLists::ListItems(names);
    const QStringList valueItems = FilterLists::ListItems(values);
    // Purely preparation: the conditions come from the loop below, which resolves each value again
    // through the resolver.
    itemsAhead(nameItems, valueItems, true);
    for (qsizetype i = 0; i < nameItems.size(); ++i) {
        const QString name = nameItems.at(i).trimmed();
        if (name.isEmpty())
            continue;
        const std::optional<BuiltInFilter> f = filterOf(name);
        // An unknown name is passed over, so next to a known one it does not narrow the total; if
        // no known name is left, the check after the loop throws.
        if (!f)
            continue;
        const QString switchColumn = db::quoteIdentifier(engine, f->switchColumn);
        const QString placement = db::quoteIdentifier(engine, f->switchColumn + QStringLiteral("_dir"));
        const db::RowSet type = m_reads.query(QStringLiteral("SELECT Code, %1 AS OnSwitch, %2 AS OnHeader FROM %3 WHERE Code = ?")
                                                  .arg(switchColumn, placement, m_kind.typeTable),
                                              {CateCode});
        if (type.eof())
            throw FunErrors::missingSwitchRow(CateCode);
        // Both switches must be set for the header. For 仓库核算 that means CKGL and CKGL_dir give
        // m.ckID, and any other combination gives c.ckID.
        const bool onHeader = type.flag(QStringLiteral("OnSwitch")) && type.flag(QStringLiteral("OnHeader"));
        // Names and values are paired by position, and a blank name still uses up its place: the
        // third name takes the third value even if the second is blank.
        const QString value = valueItems.value(i);
        const QVariantList ids =
            f->accountCodes ? m_resolver.ResolveAccountCodes(value) : m_resolver.ResolveAuxIds(f->itemTable, value);
        all &= core::SqlCondition::inValues(
            engine, (onHeader ? QStringLiteral("m.") : QStringLiteral("c.")) + db::quoteIdentifier(engine, f->column), ids);
    }
    // Without this, total() would write an empty pair of parentheses into its WHERE clause.
    if (all.isEmpty())
        throw FunErrors::emptyCondition();
    return all;
}

} // namespace qm::sumcraft
