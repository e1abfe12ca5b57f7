#include "documents/docvouchers/StagedLineResolver.h"

#include "accounts/common/AccountScope.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowSet.h"
#include "platform/db/SqlDialect.h"

#include <algorithm>

namespace qm::documents {

namespace {

const QString kCashFlowField = QStringLiteral("cashrun_ID");
const QString kProjectField = QStringLiteral("xmhs_ID");
const QString kWarehouseField = QStringLiteral("DBck_ID");

// An amount the line needs: a staged row without it stops the listing rather than reading 0.
template <class T = core::Money>
T requiredStagedAmount(const db::RowSet& staged, const QString& field)
{
    if (staged.isNull(field))
        throw db::DbError(94, QStringLiteral("无效使用 Null"));
    return core::storedAmount<T>(staged, field);
}

} // namespace

StagedLineResolver::StagedLineResolver(db::Connection& set, QVector<DimensionPair> pairs)
    : m_set(set), m_registry(set), m_pairs(std::move(pairs))
{
}

QVector<DimensionPair> StagedLineResolver::layoutPairs(schema::DimensionRegistry& registry)
{
    QVector<DimensionPair> pairs = {{QStringLiteral("现金流量"), kCashFlowField},
                                    {QStringLiteral("项目核算"), kProjectField},
                                    {QStringLiteral("仓库核算"), kWarehouseField}};
    for (const schema::Dimension& d : registry.dimensions())
        pairs.push_back({d.name.trimmed(), d.field.trimmed()});
    return pairs;
}

ProposedLine StagedLineResolver::resolve(const db::RowSet& staged)
{
    ProposedLine line;
    const QString code = staged.text(QStringLiteral("科目代码"));
    const bool partnerLine = staged.integer(QStringLiteral("单位名称id")) > 0;
    const QString partner = staged.text(QStringLiteral("DW"));
    const QString partnerKey = partner + u'\n' + code;
    if (partnerLine && !m_partnerAccounts.contains(partnerKey))
        m_partnerAccounts.insert(partnerKey, partnerAccount(partner, code));
    if (!partnerLine && !m_ownAccounts.contains(code))
        m_ownAccounts.insert(code, ownAccount(code));
    const Account account = partnerLine ? m_partnerAccounts.value(partnerKey) : m_ownAccounts.value(code);
    if (partnerLine) {
        line.code = account.key;
        line.name = staged.text(QStringLiteral("DW")).trimmed();
    } else {
        line.code = code.trimmed();
        line.name = account.key;
    }
    line.summary = staged.text(QStringLiteral("ZY")).trimmed();
    line.debit = requiredStagedAmount(staged, QStringLiteral("JFJE"));
    line.credit = requiredStagedAmount(staged, QStringLiteral("DFJE"));
    if (account.quantity) {
        line.debitQuantity = requiredStagedAmount<core::Quantity>(staged, QStringLiteral("JFsl"));
        line.creditQuantity = requiredStagedAmount<core::Quantity>(staged, QStringLiteral("DFsl"));
        line.price = requiredStagedAmount(staged, QStringLiteral("DJ"));
    }
    line.items.resize(m_pairs.size());
    line.stagedId = staged.integer(QStringLiteral("ID"));
    line.marked = account.key.isEmpty();
    if (line.marked)
        return line;

    for (int n = 1; n <= 3; ++n) {
        const QString title = staged.text(QStringLiteral("核算名称%1").arg(n));
        if (title.isEmpty())
            continue;
        const auto pair = std::find_if(m_pairs.begin(), m_pairs.end(),
                                       [&title](const DimensionPair& p) { return p.title == title; });
        if (pair == m_pairs.end())
            continue;
        const QString carryKey = account.flagsOf + u'\n' + pair->field;
        if (!m_carries.contains(carryKey))
            m_carries.insert(carryKey, carries(account.flagsOf, pair->field));
        if (!m_carries.value(carryKey))
            continue;
        const QString content = staged.text(QStringLiteral("核算内容%1").arg(n));
        const QString itemKey = pair->field + u'\n' + content;
        if (!m_items.contains(itemKey))
            m_items.insert(itemKey, item(pair->field, content));
        if (const std::optional<PairItem> found = m_items.value(itemKey))
            line.items[int(pair - m_pairs.begin())] = *found;
    }
    return line;
}

StagedLineResolver::Account StagedLineResolver::partnerAccount(const QString& partner, const QString& control)
{
    const QVariant id = m_set.scalar(QStringLiteral("SELECT ID FROM IDWldw WHERE Name = ? ORDER BY ID"), {partner});
    if (id.isNull())
        return {};
    // Any account below the control account opened for the partner; the staged code is a code,
    // never a pattern.
    const core::SqlCondition below = accounts::AccountScope::subAccounts(QStringLiteral("Code"), control);
    QVariantList params = {id.toString()};
    params += below.params;
    const db::RowSet rs = m_set.query(
        QStringLiteral("SELECT Code, Quantity FROM Category WHERE Name = ? AND ") + below.sql + QStringLiteral(" ORDER BY Code"),
        params);
    if (rs.eof())
        return {};
    const QString code = rs.text(QStringLiteral("Code")).trimmed();
    return {code, code, rs.flag(QStringLiteral("Quantity"))};
}

StagedLineResolver::Account StagedLineResolver::ownAccount(const QString& code)
{
    const db::RowSet rs =
        m_set.query(QStringLiteral("SELECT Name, Quantity, Detail FROM Category WHERE Code = ?"), {code});
    if (rs.eof() || !rs.flag(QStringLiteral("Detail")))
        return {QString(), code, false};
    return {rs.text(QStringLiteral("Name")).trimmed(), code, rs.flag(QStringLiteral("Quantity"))};
}

bool StagedLineResolver::carries(const QString& account, const QString& field)
{
    QString column;
    if (field == kWarehouseField)
        column = QStringLiteral("CKGL");
    else if (field == kCashFlowField || field == kProjectField)
        column = field;
    else
        column = m_registry.quotedColumn(QStringLiteral("Category"), field);
    const db::RowSet rs =
        m_set.query(QStringLiteral("SELECT %1 AS Carries FROM Category WHERE Code = ?").arg(column), {account});
    return !rs.eof() && rs.flag(QStringLiteral("Carries"));
}

std::optional<PairItem> StagedLineResolver::item(const QString& field, const QString& name)
{
    if (field == kCashFlowField) {
        const db::RowSet rs = m_set.query(QStringLiteral("SELECT cashRunoffID, cashRunoffName FROM cashrunoffName "
                                                         "WHERE cashRunoffName = ? ORDER BY cashRunoffID"),
                                          {name});
        if (rs.eof())
            return std::nullopt;
        return PairItem{rs.text(QStringLiteral("cashRunoffName")).trimmed(), rs.integer(QStringLiteral("cashRunoffID"))};
    }
    const QString table = field == kProjectField     ? QStringLiteral("XMHS_ID")
                          : field == kWarehouseField ? QStringLiteral("DBck_ID")
                                                     : m_registry.quotedItemTable(field);
    const db::RowSet rs =
        m_set.query(QStringLiteral("SELECT ID, Name FROM %1 WHERE Name = ? ORDER BY ID").arg(table), {name});
    if (rs.eof())
        return std::nullopt;
    const int id = rs.integer(QStringLiteral("ID"));
    // A grouping node of the item tree is no item to post to.
    if (!m_set.query(QStringLiteral("SELECT ID FROM %1 WHERE PreItem = ?").arg(table), {id}).eof())
        return std::nullopt;
    return PairItem{rs.text(QStringLiteral("Name")).trimmed(), id};
}

} // namespace qm::documents
