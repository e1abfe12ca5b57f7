/*
 * Turns a code into the list of dimensions that its database row switches on, and a chosen
 * dimension into its values. The list methods look the row up by code and fall back to a disabled
 * list holding only "无" when there is none. Otherwise they start with "无", add the built-in
 * dimensions and then the registered ones whose switch column is on. The name and field of a row
 * produced this way are what values() later receives, so both halves must agree on the same
 * strings. Values come from a plain query or from a parent and child table flattened with
 * indentation. Nothing but the connection reference is kept between calls.
 */
#include "vouchers/wizard/WizardPaneStore.h"

#include "platform/db/Connection.h"
#include "schema/DimensionRegistry.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace qm::vouchers {

namespace {

// A switch of a row read with every column; a missing or Null one counts as off.
bool wizardSwitch(const db::RowSet& row, const QString& column)
{
    // The order matters: flag() is reached only for a column the row really has, and a registered
    // field need not exist in every table.
    return row.hasField(column) && row.flag(column);
}

WizardDimensions loneNoDimension()
{
    return WizardDimensions{{WizardPaneStore::noDimension()}, false};
}

// Appends behind the rows already present, in registry order. The field is trimmed both for the
// switch lookup and in the result, because values() compares it with the trimmed registry field;
// the name may keep its blanks, as registered dimensions are not matched by name.
void addRegistered(WizardDimensions& d, const QVector<schema::Dimension>& registry, const db::RowSet& row, bool trimmedName)
{
    for (const schema::Dimension& dim : registry)
        if (wizardSwitch(row, dim.field.trimmed()))
            d.rows.append({trimmedName ? dim.name.trimmed() : dim.name, dim.field.trimmed()});
}

// Shared by addBuiltInGroupings and values(), which recognises these two groupings by comparing
// the name.
const QString kReportCategories = QStringLiteral("报表类别");
const QString kStatisticalFlags = QStringLiteral("统计标志");

void addBuiltInGroupings(WizardDimensions& d, const db::RowSet& row)
{
    if (wizardSwitch(row, QStringLiteral("BBLB_FZ")))
        d.rows.append({kReportCategories, QStringLiteral("BBLB_FZ")});
    if (wizardSwitch(row, QStringLiteral("tjbz_FZ")))
        d.rows.append({kStatisticalFlags, QStringLiteral("tjbz_FZ")});
}

} // namespace

// An empty registry gives the lone "无" even if the account has a built-in switch on. With a filled
// registry and only cashrun_ID on, the result is "无" followed by "现金流量核算", enabled.
WizardDimensions WizardPaneStore::accountDimensions(const QString& code)
{
    schema::DimensionRegistry registry(m_connection);
    const QVector<schema::Dimension> dims = registry.dimensions();
    const db::RowSet row = m_connection.query(QStringLiteral("SELECT * FROM Category WHERE Detail = 1 AND Code = ?"), {code});
    if (row.recordCount() == 0 || dims.isEmpty())
        return loneNoDimension();
    WizardDimensions d{{noDimension()}, true};
    if (wizardSwitch(row, QStringLiteral("cashrun_ID")))
        d.rows.append({QStringLiteral("现金流量核算"), QStringLiteral("cashrun_ID")});
    if (wizardSwitch(row, QStringLiteral("xmhs_ID")))
        d.rows.append({QStringLiteral("项目核算"), QStringLiteral("xmhs_ID")});
    addRegistered(d, dims, row, true);
    return d;
}

WizardDimensions WizardPaneStore::billTypeDimensions(const QString& code, std::optional<int>& billClass)
{
    schema::DimensionRegistry registry(m_connection);
    const QVector<schema::Dimension> dims = registry.dimensions();
    const db::RowSet row = m_connection.query(QStringLiteral("SELECT * FROM jxcPiaojuLX WHERE Detail = 1 AND Code = ?"), {code});
    // Cleared before the first return, so a caller never sees the class of an earlier code.
    billClass.reset();
    if (row.recordCount() == 0)
        return loneNoDimension();
    // Set before the registry is checked: the wizard can still fix the purchase or sale side when
    // no dimensions are registered.
    billClass = row.integer(QStringLiteral("type"));
    if (dims.isEmpty())
        return loneNoDimension();
    WizardDimensions d{{noDimension()}, true};
    // For bill types the switch column and the resulting field differ: CKGL switches the warehouse
    // dimension on, while DBck_ID is the field handed on.
    if (wizardSwitch(row, QStringLiteral("CKGL")))
        d.rows.append({QStringLiteral("仓库核算"), QStringLiteral("DBck_ID")});
    if (wizardSwitch(row, QStringLiteral("xmhs")))
        d.rows.append({QStringLiteral("项目核算"), QStringLiteral("xmhs_ID")});
    if (wizardSwitch(row, QStringLiteral("YHKM")))
        d.rows.append({QStringLiteral("银行科目"), QStringLiteral("YHKM_ID")});
    addRegistered(d, dims, row, true);
    return d;
}

// Follows billTypeDimensions, with the layout in place of the class: it is cleared first and
// filled as soon as the row is found, even if the list then falls back to "无". Here an empty
// grouping registry also drops the built-in groupings.
WizardDimensions WizardPaneStore::tableTypeDimensions(const QString& code, std::optional<int>& layout)
{
    schema::DimensionRegistry registry(m_connection);
    const QVector<schema::Dimension> groupings = registry.groupings();
    const db::RowSet row =
        m_connection.query(QStringLiteral("SELECT * FROM sldgJiChuBiaoLX WHERE Detail = 1 AND Code = ?"), {code});
    layout.reset();
    if (row.recordCount() == 0)
        return loneNoDimension();
    layout = row.integer(QStringLiteral("jichuBS"));
    if (groupings.isEmpty())
        return loneNoDimension();
    WizardDimensions d{{noDimension()}, true};
    addBuiltInGroupings(d, row);
    addRegistered(d, groupings, row, true);
    return d;
}

// Has no Detail condition, so a parent type is found too, and no early return for an empty
// registry, so built-in groupings still appear. Registered names keep their blanks.
WizardDimensions WizardPaneStore::tableTypeGroupings(const QString& code)
{
    const db::RowSet row = m_connection.query(QStringLiteral("SELECT * FROM sldgJiChuBiaoLX WHERE Code = ?"), {code});
    if (row.recordCount() == 0)
        return loneNoDimension();
    WizardDimensions d{{noDimension()}, true};
    addBuiltInGroupings(d, row);
    schema::DimensionRegistry registry(m_connection);
    addRegistered(d, registry.groupings(), row, false);
    return d;
}

// Built-in dimensions are matched by pane and name, since "项目核算" exists on two panes with
// different queries. Whatever is left is matched by field against the registry. "无" and an unknown
// field both give an empty list.
QVector<WizardValue> WizardPaneStore::values(WizardPane pane, const WizardDimension& dimension, const QString& accountCode)
{
    const QString& name = dimension.name;
    if (name == noDimension().name)
        return {};
    schema::DimensionRegistry registry(m_connection);
    if (pane == WizardPane::Account && name == QStringLiteral("现金流量核算"))
        return flat(
            QStringLiteral("SELECT cashRunoffID AS ID, cashRunoffName AS Name FROM cashrunoffName ORDER BY cashRunoffID"));
    // The join keeps only projects that have an ItemCate row for this account code.
    if (pane == WizardPane::Account && name == QStringLiteral("项目核算"))
        return flat(QStringLiteral("SELECT x.ID, x.Name FROM XMHS_ID x JOIN ItemCate c ON c.ItemID = x.ID "
                                   "WHERE c.CateCode = ? ORDER BY x.ID"),
                    {accountCode});
    if (pane == WizardPane::Document && name == QStringLiteral("仓库核算"))
        return tree(registry.quotedItemTable(QStringLiteral("DBck_ID")));
    if (pane == WizardPane::Document && name == QStringLiteral("项目核算"))
        return flat(QStringLiteral("SELECT ID, Name FROM XMHS_ID ORDER BY ID"));
    // Comparing the first four characters takes in the accounts below these three: a code 100201
    // matches through 1002. PathName is renamed because flat() reads a column called Name.
    if (pane == WizardPane::Document && name == QStringLiteral("银行科目"))
        return flat(
            QStringLiteral("SELECT ID, PathName AS Name FROM Category WHERE substr(Code, 1, 4) IN ('1001', '1002', '1111') "
                           "ORDER BY CodeXH"));
    if (pane == WizardPane::Statistical && name == kReportCategories)
        return tree(registry.quotedItemTable(QStringLiteral("BBLB_FZ")));
    // The functions look a value of the statistical flags up among the indicators and flags.
    if (pane == WizardPane::Statistical && name == kStatisticalFlags)
        return tree(QStringLiteral("sldgZHiBiao"));
    const QVector<schema::Dimension> registered = pane == WizardPane::Statistical ? registry.groupings() : registry.dimensions();
    // The table name is built from the registry's own field; the caller's field serves only for
    // the comparison.
    for (const schema::Dimension& d : registered)
        if (d.field.trimmed() == dimension.field)
            return tree(registry.quotedItemTable(d.field.trimmed()));
    return {};
}

// The statement must deliver columns named ID and Name; its ORDER BY decides the order of the
// list.
QVector<WizardValue> WizardPaneStore::flat(const QString& sql, const QVariantList& params)
{
    QVector<WizardValue> values;
    for (db::RowSet rs = m_connection.query(sql, params); !rs.eof(); rs.moveNext())
        values.append({rs.text(QStringLiteral("Name")).trimmed(), rs.integer(QStringLiteral("ID"))});
    return values;
}

// Groups the rows by parent first, then walks depth first from the rows whose PreItem is Null.
// Rows (1, Null, A), (2, 1, B), (3, 2, C) and (4, Null, D) become "A", "  B", "    C" and "D". A
// row whose chain of parents does not end at such a top row is not listed.
QVector<WizardValue> WizardPaneStore::tree(const QString& quotedTable)
{
    struct Item {
        int id;
        QString name;
    };
    QVector<Item> roots;
    QHash<int, QVector<Item>> children;
    // A table name cannot be a bound parameter, so it is inserted as text and must arrive ready
    // for use in SQL. Ordering by ID also puts siblings in ID order.
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, PreItem, Name FROM %1 ORDER BY ID").arg(quotedTable));
         !rs.eof(); rs.moveNext()) {
        const Item item{rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("Name")).trimmed()};
        if (rs.isNull(QStringLiteral("PreItem")))
            roots.append(item);
        else
            children[rs.integer(QStringLiteral("PreItem"))].append(item);
    }
    // Each item is listed once, under the first parent that reaches it; a PreItem loop is never
    // entered from the top, and a second visit would stop there.
    QVector<WizardValue> values;
    QSet<int> seen;
    // A std::function because the lambda has to call itself by name.
    std::function<void(const Item&, const QString&)> add = [&](const Item& item, const QString& indent) {
        if (seen.contains(item.id))
            return;
        seen.insert(item.id);
        values.append({indent + item.name, item.id});
        // value() yields an empty list for an item without children, which ends the recursion, and
        // adds no entry to the hash.
        for (const Item& child : children.value(item.id))
            add(child, indent + QStringLiteral("  "));
    };
    for (const Item& root : roots)
        add(root, QString());
    return values;
}

} // namespace qm::vouchers
