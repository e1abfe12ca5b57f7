/*
 * Turns what the line editor holds into lines of a voucher definition and hands them to
 * AutoVoucherStore. save refuses a missing summary or account, then goes one of two ways:
 * expansion makes a line for each leaf account under the typed code, and single adds or overwrites
 * one line. Both work inside a write-lock transaction and commit as their last step, so a refusal
 * on the way writes nothing. Refused input leaves the editor open, while a row already taken or a
 * write the store turns down closes it.
 */
#include "vouchers/autovouchers/AutoLineWriter.h"

#include "accounts/common/AccountScope.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"
#include "vouchers/formula/FormulaTools.h"

#include <QStringList>

namespace qm::vouchers {

namespace {

QString sideOf(const AutoLineEntry& e)
{
    return e.debit ? QStringLiteral("借") : QStringLiteral("贷");
}

} // namespace

// Two dimensions named A and B give "A,B","<*>,<*>", quotes included, with one value for each
// name. An unknown account gives the same empty result as one without dimensions.
QString AutoLineWriter::combinationArgument(const QString& code)
{
    const std::optional<AutoAccountRules> rules = m_store.accountRules(code);
    if (!rules || rules->dimensions.isEmpty())
        return {};
    QStringList names;
    for (const auto& dimension : rules->dimensions)
        names << dimension.first;
    QStringList values;
    for (qsizetype i = 0; i < names.size(); ++i)
        values << QStringLiteral("<*>");
    return QStringLiteral("\"%1\",\"%2\"").arg(names.join(u','), values.join(u','));
}

AutoLineWriter::Result AutoLineWriter::save(const AutoLineEntry& entry, const std::optional<AutoVoucherLine>& read, bool expand)
{
    if (entry.summary.isEmpty())
        return {common::StoreResult::refused(QStringLiteral("摘要不能为空!"))};
    // A prefix of blanks alone would take in every account of the chart.
    if (entry.code.trimmed().isEmpty())
        return {common::StoreResult::refused(QStringLiteral("科目编码不能为空!"))};
    // `read` wins over `expand`: an existing line is overwritten as one line even when an
    // expansion is asked for.
    return !read && expand ? expansion(entry) : single(entry, read);
}

AutoLineWriter::Result AutoLineWriter::expansion(const AutoLineEntry& entry)
{
    const QString parent = entry.code.trimmed();
    // The account and its sub-accounts: a prefix does not reach into other first-level accounts.
    const core::SqlCondition scope = accounts::AccountScope::accountAndSubAccounts(QStringLiteral("Code"), parent);
    // The lock comes before the leaves are read, so the chart they were found in still holds when
    // their lines are inserted.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    db::RowSet leaves = m_connection.query(
        QStringLiteral("SELECT Code, Quantity FROM Category WHERE Detail = 1 AND (%1) ORDER BY CodeXH").arg(scope.sql),
        scope.params);
    if (leaves.recordCount() == 0)
        return {common::StoreResult::refused(QStringLiteral("您所选择的父科目不存在明细科目!"))};
    // Tested before a line is built; exactly kMaxExpandedLines leaves still pass.
    if (leaves.recordCount() > kMaxExpandedLines)
        return {common::StoreResult::refused(QStringLiteral("明细科目超过%1个，不能自动分解!").arg(kMaxExpandedLines))};
    // Gives the expanded lines a null integer under each item field, so they name no item, not
    // even the 0 that stands for a dimension left unchosen.
    QVariantMap noItems;
    for (const QString& field : {QStringLiteral("XMHS_ID"), QStringLiteral("DBck_ID")})
        noItems.insert(field, QVariant(QMetaType::fromType<int>()));
    for (const schema::Dimension& d : schema::DimensionRegistry(m_connection).dimensions())
        noItems.insert(d.field.trimmed(), QVariant(QMetaType::fromType<int>()));
    QVector<AutoVoucherLine> lines;
    for (int k = 0; k < leaves.recordCount(); ++k) {
        leaves.moveTo(k);
        const QString leaf = leaves.text(QStringLiteral("Code")).trimmed();
        const bool quantities = leaves.flag(QStringLiteral("Quantity"));
        const QString argument = combinationArgument(leaf);
        auto codeFor = [&](const QString& f) { return formula::FormulaTools::replacedAccountCode(f, parent, leaf); };
        // A leaf without dimensions loses the marker with its comma: a bare comma would leave an
        // empty argument that no function takes.
        auto withDimensions = [&](QString f) {
            return f.replace(QStringLiteral(",*"), argument.isEmpty() ? QString() : u',' + argument);
        };
        AutoVoucherLine line;
        // Leaves take consecutive rows from the entry's own: row 5 with three leaves fills rows 5,
        // 6 and 7.
        line.row = entry.row + k;
        line.summary = entry.summary;
        line.code = leaf + (entry.combine ? QStringLiteral("*") : QString());
        line.side = sideOf(entry);
        // The account code is replaced first, then the marker. With dimensions A and B, ",*"
        // becomes a comma followed by "A,B","<*>,<*>".
        line.money = withDimensions(codeFor(entry.money));
        // The leaf's own Quantity flag decides here, not entry.quantityLine, so one expansion can
        // mix lines with and without quantities.
        line.isQuantity = quantities;
        line.quantity = quantities ? withDimensions(codeFor(entry.quantity)) : QString();
        line.price = quantities ? codeFor(entry.price) : QString();
        line.items = noItems;
        lines.push_back(line);
    }
    if (const common::StoreResult inserted = m_store.insertLines(m_number, lines); !inserted)
        return {inserted, true};
    tx.commit();
    return {common::StoreResult::done()};
}

AutoLineWriter::Result AutoLineWriter::single(const AutoLineEntry& entry, const std::optional<AutoVoucherLine>& read)
{
    const QString code = entry.code.trimmed();
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (m_connection.scalar(QStringLiteral("SELECT count(*) FROM Category WHERE Code = ?"), {code}).toInt() == 0)
        return {common::StoreResult::refused(QStringLiteral("您所选择的科目不存在!"))};
    // Applies to a new line, since an overwrite expects its row to exist. Check and insert share
    // the lock, so a row found free stays free until it is written.
    if (!read && m_store.hasLine(m_number, entry.row))
        return {
            common::StoreResult::refused(QStringLiteral("%1 凭证已经存在 %2 行!").arg(m_number).arg(entry.row), ui::Icon::None),
            true};
    AutoVoucherLine line;
    line.row = entry.row;
    line.summary = entry.summary;
    line.code = code + (entry.combine ? QStringLiteral("*") : QString());
    line.side = sideOf(entry);
    line.money = entry.money;
    line.isQuantity = entry.quantityLine;
    line.quantity = entry.quantityLine ? entry.quantity : QString();
    line.price = entry.price;
    // A dimension the editor lists without an item is 0; one it does not list, -1.
    QStringList fields{QStringLiteral("XMHS_ID"), QStringLiteral("DBck_ID")};
    for (const schema::Dimension& d : schema::DimensionRegistry(m_connection).dimensions())
        fields << d.field.trimmed();
    AutoVoucherStore::ItemNames names;
    for (const QString& field : fields) {
        // The editor's keys can differ from the field names in case, as DBCK_ID and DBck_ID do.
        // They are compared in upper case and stored under the field's spelling, but the item name
        // is looked up by the editor's own key because QMap tells case apart.
        for (auto it = entry.items.cbegin(); it != entry.items.cend(); ++it)
            if (it.key().toUpper() == field.toUpper()) {
                line.items.insert(field, it.value().toInt());
                names.insert(field, entry.itemNames.value(it.key()));
            }
    }
    // An overwrite passes the line as the window read it beside the new one, which lets the store
    // refuse when the stored line has changed meanwhile.
    const common::StoreResult written =
        read ? m_store.writeLine(m_number, *read, line, names) : m_store.insertLines(m_number, {line}, names);
    if (!written)
        return {written, true};
    tx.commit();
    return {common::StoreResult::done()};
}

} // namespace qm::vouchers
