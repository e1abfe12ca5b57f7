/*
 * Turns staged rows into proposed lines by looking up account, dimension flags and items in the
 * account set. resolve is the entry point: it finds the account first, and only a line with an
 * account goes on to its dimension items. The chart, partner IDs, flag sets and item names are
 * each read on first need and then kept, so a resolver doesn't see later changes to them; a new
 * listing that must see them needs a new resolver.
 */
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

// These names identify the three built-in dimensions. layoutPairs puts them into the pairs, and
// carries and itemsOf compare against them to choose the column and table; other fields go through
// the registry.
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

// The order of the pairs fixes the order of each line's items, so it must be the same list the
// ProposedVoucher is built with.
StagedLineResolver::StagedLineResolver(db::Connection& set, QVector<DimensionPair> pairs)
    : m_set(set), m_registry(set), m_pairs(std::move(pairs))
{
}

// The built-in pairs come first, then the registry's dimensions in its own order.
QVector<DimensionPair> StagedLineResolver::layoutPairs(schema::DimensionRegistry& registry)
{
    QVector<DimensionPair> pairs = {{QStringLiteral("现金流量"), kCashFlowField},
                                    {QStringLiteral("项目核算"), kProjectField},
                                    {QStringLiteral("仓库核算"), kWarehouseField}};
    for (const schema::Dimension& d : registry.dimensions())
        pairs.push_back({d.name.trimmed(), d.field.trimmed()});
    return pairs;
}

// Account.key means different things in the two cases: for a partner line it is the account code
// that was found, for any other line the account name. Empty means unresolved in both.
ProposedLine StagedLineResolver::resolve(const db::RowSet& staged)
{
    ProposedLine line;
    const QString code = staged.text(QStringLiteral("科目代码"));
    const bool partnerLine = staged.integer(QStringLiteral("单位名称id")) > 0;
    const QString partner = staged.text(QStringLiteral("DW"));
    const Account account = partnerLine ? partnerAccount(partner, code) : ownAccount(code);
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
    // Quantities and price are read only for an account kept by quantity, so a NULL there stops
    // the listing for such an account and is ignored for others.
    if (account.quantity) {
        line.debitQuantity = requiredStagedAmount<core::Quantity>(staged, QStringLiteral("JFsl"));
        line.creditQuantity = requiredStagedAmount<core::Quantity>(staged, QStringLiteral("DFsl"));
        line.price = requiredStagedAmount(staged, QStringLiteral("DJ"));
    }
    // Done before the early return: cells needs an entry per pair for marked lines too.
    line.items.resize(m_pairs.size());
    line.stagedId = staged.integer(QStringLiteral("ID"));
    // The row is still listed, with its amounts, so that the user can pick an account in the
    // window.
    line.marked = account.key.isEmpty();
    if (line.marked)
        return line;

    // Each row has three slots of dimension name and content. A slot is passed over without an
    // error when its name is empty or matches no pair title exactly, when the account doesn't
    // carry that dimension, or when the item is unknown; the pair then stays unset.
    for (int n = 1; n <= 3; ++n) {
        const QString title = staged.text(QStringLiteral("核算名称%1").arg(n));
        if (title.isEmpty())
            continue;
        const auto pair =
            std::find_if(m_pairs.begin(), m_pairs.end(), [&title](const DimensionPair& p) { return p.title == title; });
        if (pair == m_pairs.end())
            continue;
        if (!carries(account.flagsOf, pair->field))
            continue;
        if (const std::optional<PairItem> found = item(pair->field, staged.text(QStringLiteral("核算内容%1").arg(n))))
            line.items[int(pair - m_pairs.begin())] = *found;
    }
    return line;
}

void StagedLineResolver::readChart()
{
    if (m_chartRead)
        return;
    m_chartRead = true;
    // Reading in code order matters: each name's list of positions is then in code order too, and
    // partnerAccount takes the first match. Positions are stored rather than pointers because
    // m_chart moves its elements as it grows.
    for (db::RowSet rs = m_set.query(QStringLiteral("SELECT Code, Name, Quantity, Detail FROM Category ORDER BY Code"));
         !rs.eof(); rs.moveNext()) {
        const int at = static_cast<int>(m_chart.size());
        m_chart.push_back({rs.text(QStringLiteral("Code")), rs.text(QStringLiteral("Name")), rs.flag(QStringLiteral("Quantity")),
                           rs.flag(QStringLiteral("Detail"))});
        m_chartByCode.insert(m_chart.back().code, at);
        m_chartByName[m_chart.back().name].push_back(at);
    }
}

// Accounts opened for a partner carry the partner's ID as their name. The partner name leads to
// that ID, and the ID to the accounts. Where several partners share a name, the lowest ID wins.
StagedLineResolver::Account StagedLineResolver::partnerAccount(const QString& partner, const QString& control)
{
    if (!m_partnerIds) {
        m_partnerIds.emplace();
        for (db::RowSet rs = m_set.query(QStringLiteral("SELECT ID, Name FROM IDWldw ORDER BY ID")); !rs.eof(); rs.moveNext())
            if (!m_partnerIds->contains(rs.text(QStringLiteral("Name"))))
                m_partnerIds->insert(rs.text(QStringLiteral("Name")), rs.text(QStringLiteral("ID")));
    }
    const auto id = m_partnerIds->constFind(partner);
    if (id == m_partnerIds->cend())
        return {};
    // The first account by code below the control account opened for the partner; the staged
    // code is a code, never a pattern.
    readChart();
    // The hyphen keeps the match to accounts below the control account: for "1122", "1122-03"
    // matches and "11221-03" does not.
    const QString below = control + u'-';
    for (const int at : m_chartByName.value(*id)) {
        const ChartAccount& a = m_chart.at(at);
        if (a.code.startsWith(below)) {
            const QString code = a.code.trimmed();
            return {code, code, a.quantity};
        }
    }
    return {};
}

// An unknown code and an account that isn't a detail account both return an empty key, which marks
// the line.
StagedLineResolver::Account StagedLineResolver::ownAccount(const QString& code)
{
    readChart();
    const auto at = m_chartByCode.constFind(code);
    if (at == m_chartByCode.cend() || !m_chart.at(*at).detail)
        return {QString(), code, false};
    const ChartAccount& a = m_chart.at(*at);
    return {a.name.trimmed(), code, a.quantity};
}

// Tells whether an account has the dimension switched on. The codes that do are read once per
// field, and NULL flags count as off through coalesce.
bool StagedLineResolver::carries(const QString& account, const QString& field)
{
    auto carriers = m_carriers.constFind(field);
    if (carriers == m_carriers.cend()) {
        QString column;
        if (field == kWarehouseField)
            column = QStringLiteral("CKGL");
        else if (field == kCashFlowField || field == kProjectField)
            column = field;
        else
            column = m_registry.quotedColumn(QStringLiteral("Category"), field);
        QSet<QString> codes;
        for (db::RowSet rs = m_set.query(QStringLiteral("SELECT Code FROM Category WHERE coalesce(%1, 0) <> 0").arg(column));
             !rs.eof(); rs.moveNext())
            codes.insert(rs.text(QStringLiteral("Code")));
        carriers = m_carriers.insert(field, codes);
    }
    return carriers->contains(account);
}

// Maps item names to items for one field. The reference points into m_items and may become invalid
// when another field is loaded, so use it at once, as item does.
const QHash<QString, std::optional<PairItem>>& StagedLineResolver::itemsOf(const QString& field)
{
    auto items = m_items.constFind(field);
    if (items != m_items.cend())
        return *items;
    // Each name's first item by ID; a grouping node of the item tree is no item to post to.
    QHash<QString, std::optional<PairItem>> byName;
    if (field == kCashFlowField) {
        for (db::RowSet rs =
                 m_set.query(QStringLiteral("SELECT cashRunoffID, cashRunoffName FROM cashrunoffName ORDER BY cashRunoffID"));
             !rs.eof(); rs.moveNext()) {
            const QString name = rs.text(QStringLiteral("cashRunoffName"));
            if (!byName.contains(name))
                byName.insert(name, PairItem{name.trimmed(), rs.integer(QStringLiteral("cashRunoffID"))});
        }
    } else {
        const QString table = field == kProjectField     ? QStringLiteral("XMHS_ID")
                              : field == kWarehouseField ? QStringLiteral("DBck_ID")
                                                         : m_registry.quotedItemTable(field);
        // An ID that appears as some row's PreItem is a grouping node. If item 1 "A" is the parent
        // of item 2 "A", the name maps to nullopt: item 1 comes first and blocks item 2.
        QSet<int> parents;
        for (db::RowSet rs = m_set.query(QStringLiteral("SELECT DISTINCT PreItem FROM %1 WHERE PreItem IS NOT NULL").arg(table));
             !rs.eof(); rs.moveNext())
            parents.insert(rs.integer(QStringLiteral("PreItem")));
        for (db::RowSet rs = m_set.query(QStringLiteral("SELECT ID, Name FROM %1 ORDER BY ID").arg(table)); !rs.eof();
             rs.moveNext()) {
            const QString name = rs.text(QStringLiteral("Name"));
            const int id = rs.integer(QStringLiteral("ID"));
            if (!byName.contains(name))
                byName.insert(name, parents.contains(id) ? std::nullopt : std::optional<PairItem>(PairItem{name.trimmed(), id}));
        }
    }
    return *m_items.insert(field, byName);
}

// An unknown name and a grouping node both come out as nullopt, so resolve treats them alike.
std::optional<PairItem> StagedLineResolver::item(const QString& field, const QString& name)
{
    return itemsOf(field).value(name);
}

} // namespace qm::documents
