#include "sumcraft/HeldReads.h"

#include "core/CodeCondition.h"
#include "core/Money.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ConnectionThread.h"
#include "platform/db/GroupedUnitSums.h"
#include "platform/db/SqlDialect.h"

#include <QSet>
#include <QThread>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace qm::sumcraft {

namespace {

QString statementKey(const QString& sql, const QVariantList& params)
{
    QString key = sql;
    for (const QVariant& p : params)
        key += QChar(0x1f) + QString::number(p.typeId()) + u':' + (p.isNull() ? QStringLiteral("\x01") : p.toString());
    return key;
}

std::optional<qint64> wholeNumber(const QVariant& value)
{
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    if (!ok || value.isNull())
        return std::nullopt;
    return n;
}

// A code below `code` as LIKE 'code-%' finds it (letter case counts on both engines): the code,
// a dash, anything.
bool isBelow(const QString& key, const QString& code)
{
    return key.size() > code.size() && key.startsWith(code) && key.at(code.size()) == u'-';
}

// The codes that a line of account `code` adds up into: its own, and each above it (isBelow).
QStringList codeAndAbove(const QString& code)
{
    QStringList codes{code};
    for (qsizetype at = code.indexOf(u'-'); at >= 0; at = code.indexOf(u'-', at + 1))
        codes << code.left(at);
    return codes;
}

// A run of consecutive vouchers, from first to last: read as a range when long enough.
struct Run {
    int first;
    int last;
    bool isRange() const { return qint64(last) - first >= 2; }
    // The values it binds: the bounds on both tables, or its numbers.
    qsizetype boundValues() const { return isRange() ? 4 : qsizetype(qint64(last) - first + 1); }
};

// The runs of a sorted list of distinct vouchers.
QVector<Run> runsOf(const QList<int>& vouchers)
{
    QVector<Run> runs;
    for (const int n : vouchers)
        if (!runs.isEmpty() && qint64(runs.back().last) + 1 == n)
            runs.back().last = n;
        else
            runs << Run{n, n};
    return runs;
}

// The lines of a part of voucherParts: its runs as ranges, the other vouchers by number within
// the range they span. The ranges bound the lines too, which a server otherwise reads whole to
// join.
core::SqlCondition partCondition(const QList<int>& part)
{
    const auto range = [](int first, int last) {
        return core::SqlCondition{QStringLiteral("g.AutoNum BETWEEN ? AND ? AND d.AutoNum BETWEEN ? AND ?"),
                                  {first, last, first, last}};
    };
    QStringList any;
    QVariantList params;
    QVariantList single;
    for (const Run& run : runsOf(part)) {
        if (!run.isRange()) {
            for (int n = run.first; n <= run.last; ++n)
                single << n;
            continue;
        }
        const core::SqlCondition r = range(run.first, run.last);
        any << u'(' + r.sql + u')';
        params += r.params;
    }
    if (!single.isEmpty()) {
        const core::SqlCondition numbered = range(single.constFirst().toInt(), single.constLast().toInt())
                                            && core::SqlCondition::inList(QStringLiteral("g.AutoNum"), single);
        any << u'(' + numbered.sql + u')';
        params += numbered.params;
    }
    return {u'(' + any.join(QStringLiteral(" OR ")) + u')', params};
}

// Groups of one month, posting and items added into one group: the functions only add groups
// up, and an account's groups narrowed to fewer items, or gathered from its sub-accounts, are
// then as few as the months and items they hold, instead of as many as the read's rows. Groups
// of more items than kSharedItemColumns are kept apart.
class MergedGroups {
public:
    void add(const HeldReads::LineGroup& g)
    {
        if (g.items.size() > HeldReads::kSharedItemColumns) {
            m_groups << g;
            return;
        }
        Key key{g.month * 2 + (g.posted ? 1 : 0), {}};
        key.items.fill(kNone);
        for (qsizetype i = 0; i < g.items.size(); ++i)
            key.items[size_t(i)] = g.items.at(i).value_or(kNone);
        const auto at = m_at.find(key);
        if (at == m_at.end()) {
            m_at.emplace(key, m_groups.size());
            m_groups << g;
            return;
        }
        HeldReads::LineGroup& into = m_groups[at->second];
        for (int s = 0; s < HeldReads::LineGroup::kSums; ++s)
            into.units[s] += g.units[s];
    }
    QVector<HeldReads::LineGroup> take() { return std::move(m_groups); }

private:
    static constexpr qint64 kNone = std::numeric_limits<qint64>::min();
    struct Key {
        qint64 monthPosted;
        std::array<qint64, HeldReads::kSharedItemColumns> items;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return qHashRange(k.items.cbegin(), k.items.cend(), qHash(k.monthPosted)); }
    };
    std::unordered_map<Key, qsizetype, KeyHash> m_at;
    QVector<HeldReads::LineGroup> m_groups;
};

} // namespace

HeldReads::Parts HeldReads::machineParts()
{
    return {std::min(kMostParts, QThread::idealThreadCount()), kVouchersPerPart};
}

HeldReads::HeldReads(db::Connection& connection, Parts parts) : m_connection(connection), m_parts(parts)
{
}

HeldReads::~HeldReads() = default;

void HeldReads::release()
{
    m_held = false;
    forget();
}

void HeldReads::forget()
{
    m_partConnections.clear();
    m_partsRefused = false;
    m_manyAccounts = false;
    m_rows.clear();
    m_openingMonth.reset();
    m_groups.clear();
    m_itemIndexes.clear();
    m_singleReads.clear();
    m_everyAccount.clear();
    m_sharedColumns.clear();
    m_shared.reset();
    m_tables.clear();
    m_codeRows.clear();
}

void HeldReads::expectItemColumns(const QStringList& columns)
{
    if (m_held && m_everyAccount.isEmpty() && !m_shared && !columns.isEmpty() && columns.size() <= kSharedItemColumns)
        m_sharedColumns = columns;
}

void HeldReads::expectTotal(const QString& statement, const QString& total)
{
    if (m_held)
        m_expectedTotals[statement].insert(total);
}

db::RowSet HeldReads::query(const QString& sql, const QVariantList& params)
{
    if (!m_held)
        return m_connection.query(sql, params);
    const QString key = statementKey(sql, params);
    auto it = m_rows.find(key);
    if (it == m_rows.end())
        it = m_rows.insert(key, m_connection.query(sql, params));
    db::RowSet rows = *it;
    rows.moveFirst();
    return rows;
}

std::optional<QVariant> HeldReads::openingMonth()
{
    if (m_openingMonth)
        return *m_openingMonth;
    const db::RowSet rs = query(QStringLiteral("SELECT JianZhang, JianZhangM, JieZhangM FROM JZOption"));
    std::optional<QVariant> month = rs.eof() ? std::nullopt : std::optional<QVariant>(rs.value(QStringLiteral("JianZhangM")));
    if (m_held)
        m_openingMonth = month;
    return month;
}

const QVector<HeldReads::LineGroup>& HeldReads::lineGroups(const QString& code, const QStringList& columns)
{
    const QString columnsKey = columns.join(QChar(0x1f));
    QHash<QString, QVector<LineGroup>>& held = m_groups[columnsKey];
    if (const auto it = held.constFind(code); it != held.cend())
        return *it;
    auto every = m_everyAccount.find(columnsKey);
    if (every == m_everyAccount.end() && (m_manyAccounts || m_singleReads.value(columnsKey) >= kSingleAccountReads))
        every = m_everyAccount.insert(columnsKey, everyAccount(columns));
    QVector<LineGroup> groups;
    if (every != m_everyAccount.end()) {
        groups = fromEveryAccount(*every, code);
    } else {
        ++m_singleReads[columnsKey];
        for (CodedGroup& g : readGroups(columns, code))
            groups.push_back(std::move(g.group));
    }
    return *held.emplace(code, std::move(groups));
}

const QVector<qsizetype>& HeldReads::groupsWithItem(const QString& code, const QStringList& columns, qsizetype at, qint64 item)
{
    static const QVector<qsizetype> none;
    const QString key = columns.join(QChar(0x1f)) + QChar(0x1e) + code + QChar(0x1e) + QString::number(at);
    auto index = m_itemIndexes.find(key);
    if (index == m_itemIndexes.end()) {
        ItemIndex byItem;
        const QVector<LineGroup>& groups = lineGroups(code, columns);
        for (qsizetype i = 0; i < groups.size(); ++i)
            if (const std::optional<qint64>& value = groups.at(i).items.at(at))
                byItem[*value] << i;
        index = m_itemIndexes.insert(key, std::move(byItem));
    }
    const auto found = index->constFind(item);
    return found == index->cend() ? none : *found;
}

HeldReads::EveryAccount HeldReads::everyAccount(const QStringList& columns)
{
    EveryAccount all;
    const bool shared = !m_sharedColumns.isEmpty() && std::all_of(columns.cbegin(), columns.cend(), [&](const QString& c) {
        return m_sharedColumns.contains(c);
    });
    if (!shared) {
        for (CodedGroup& g : readGroups(columns, std::nullopt))
            all[g.code].push_back(std::move(g.group));
        return all;
    }
    if (!m_shared) {
        EveryAccount read;
        for (CodedGroup& g : readGroups(m_sharedColumns, std::nullopt, {}, true))
            read[g.code].push_back(std::move(g.group));
        m_shared = std::move(read);
    }
    // A group without an item in one of the columns passes no filter on them: left out, as
    // their own read leaves its lines out.
    QVector<qsizetype> at;
    for (const QString& c : columns)
        at << m_sharedColumns.indexOf(c);
    for (auto it = m_shared->cbegin(); it != m_shared->cend(); ++it) {
        MergedGroups narrowed;
        for (const LineGroup& g : *it) {
            LineGroup n{g.month, g.posted, {}, g.units};
            for (const qsizetype i : at)
                n.items << g.items.at(i);
            if (std::all_of(n.items.cbegin(), n.items.cend(), [](const std::optional<qint64>& item) { return item.has_value(); }))
                narrowed.add(n);
        }
        all.insert(all.cend(), it.key(), narrowed.take());
    }
    return all;
}

void HeldReads::addVouchers(const QList<int>& autoNums)
{
    if (!m_held || autoNums.isEmpty())
        return;
    m_rows.clear();
    m_openingMonth.reset();
    m_itemIndexes.clear(); // the groups take new lines, and new groups
    // The sets read so far take the vouchers in below; a set not yet read is read anew.
    m_sharedColumns.clear();
    m_shared.reset();
    QSet<QString> columnSets(m_groups.keyBegin(), m_groups.keyEnd());
    for (auto it = m_everyAccount.keyBegin(); it != m_everyAccount.keyEnd(); ++it)
        columnSets.insert(*it);
    try {
        for (const QList<int>& part : voucherParts(autoNums))
            for (const QString& columnsKey : std::as_const(columnSets))
                addGroups(columnsKey, part);
    } catch (...) {
        // Half taken in, the held sums would be wrong: the books are read anew instead, with the
        // vouchers in them.
        forget();
        throw;
    }
}

QVector<QList<int>> HeldReads::voucherParts(const QList<int>& autoNums)
{
    QList<int> vouchers = autoNums;
    std::sort(vouchers.begin(), vouchers.end());
    vouchers.erase(std::unique(vouchers.begin(), vouchers.end()), vouchers.end());
    QVector<QList<int>> parts;
    qsizetype bound = 0;
    for (const Run& run : runsOf(vouchers)) {
        const qsizetype values = run.boundValues();
        if (parts.isEmpty() || bound + values > core::SqlCondition::kValuesAStatement) {
            parts.emplace_back();
            bound = 0;
        }
        for (int n = run.first; n <= run.last; ++n)
            parts.back() << n;
        bound += values;
    }
    return parts;
}

void HeldReads::addGroups(const QString& columnsKey, const QList<int>& vouchers)
{
    const QStringList columns = columnsKey.split(QChar(0x1f), Qt::SkipEmptyParts);
    const auto every = m_everyAccount.find(columnsKey);
    const auto held = m_groups.find(columnsKey);
    for (CodedGroup& g : readGroups(columns, std::nullopt, vouchers)) {
        // Each account held that the line's account is, or is below, adds it up too.
        if (held != m_groups.end())
            for (const QString& code : codeAndAbove(g.code))
                if (const auto account = held->find(code); account != held->end())
                    account->push_back(g.group);
        if (every != m_everyAccount.end())
            (*every)[g.code].push_back(std::move(g.group));
    }
}

db::RowSet HeldReads::codeRows(const QString& table, const QStringList& columns, const QString& code, bool andBelow,
                               const QVector<Equal>& equal)
{
    QStringList read = columns;
    for (const Equal& e : equal)
        read << e.column;
    if (!m_held) {
        core::SqlCondition where = andBelow ? core::SqlCondition(core::CodeCondition::codeAndBelow(QStringLiteral("Code"), code))
                                            : core::SqlCondition{QStringLiteral("Code = ?"), {code}};
        for (const Equal& e : equal)
            where &= {e.column + QStringLiteral(" = ?"), {e.text}};
        return m_connection.query(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns.join(QStringLiteral(", ")), table, where.sql), where.params);
    }
    const QString key = table + QChar(0x1f) + read.join(QChar(0x1f));
    QString asking = key + QChar(0x1e) + code + QChar(0x1e) + QChar(andBelow ? u'1' : u'0');
    for (const Equal& e : equal)
        asking += QChar(0x1e) + e.text;
    if (const auto known = m_codeRows.constFind(asking); known != m_codeRows.cend())
        return *known;
    auto whole = m_tables.find(key);
    if (whole == m_tables.end()) {
        QMap<QString, QVector<QVector<QVariant>>> byCode;
        const db::RowSet rs = m_connection.query(
            QStringLiteral("SELECT Code, %1 FROM %2 WHERE Code IS NOT NULL").arg(read.join(QStringLiteral(", ")), table));
        for (int r = 0; r < rs.recordCount(); ++r) {
            const QVector<QVariant>& row = rs.row(r);
            byCode[db::RowSet::toText(row.at(0))].push_back(row.mid(1));
        }
        whole = m_tables.emplace(key, std::move(byCode));
    }
    QVector<QVector<QVariant>> rows;
    for (auto it = whole->lowerBound(code); it != whole->cend() && it.key().startsWith(code); ++it) {
        if (it.key() != code && !(andBelow && isBelow(it.key(), code)))
            continue;
        for (const QVector<QVariant>& row : *it) {
            bool passes = true;
            for (qsizetype e = 0; e < equal.size(); ++e) {
                const QVariant& v = row.at(columns.size() + e);
                passes = passes && !v.isNull() && v.toString() == equal.at(e).text;
            }
            if (passes)
                rows << row.mid(0, columns.size());
        }
    }
    return *m_codeRows.insert(asking, db::RowSet(columns, rows));
}

QVector<HeldReads::LineGroup> HeldReads::fromEveryAccount(const EveryAccount& all, const QString& code) const
{
    // The codes an account's lines carry sort together behind its own: the code itself, then
    // its sub-accounts among other codes that begin alike.
    MergedGroups groups;
    for (auto it = all.lowerBound(code); it != all.cend() && it.key().startsWith(code); ++it)
        if (it.key() == code || isBelow(it.key(), code))
            for (const LineGroup& g : *it)
                groups.add(g);
    return groups.take();
}

db::GroupedUnitSums HeldReads::pass(const QStringList& columns, const std::optional<QString>& code,
                                    const core::SqlCondition& where) const
{
    const db::Engine engine = m_connection.engine();
    // One grouped pass of the engine's faster way (hashed on SQLite), the posting a truth value.
    // The months are not summed apart on PostgreSQL: twelve filters of five sums cost a year of
    // lines more than its grouping does.
    db::GroupedUnitSums pass;
    if (!code)
        pass.keys << db::GroupedUnitSums::Key{QStringLiteral("d.ClassCate"), QStringLiteral("code")};
    pass.keys << db::GroupedUnitSums::Key{db::monthOfDate(engine, QStringLiteral("g.CerDate")), QStringLiteral("month")}
              << db::GroupedUnitSums::Key{QStringLiteral("g.JiZhangFlag = 1"), QStringLiteral("posted")};
    for (qsizetype c = 0; c < columns.size(); ++c)
        pass.keys << db::GroupedUnitSums::Key{QStringLiteral("d.") + db::quoteIdentifier(engine, columns.at(c)),
                                              QStringLiteral("i%1").arg(c)};
    pass.sums << db::GroupedUnitSums::Sum{QStringLiteral("d.Debit_fs"), core::Money::kPlaces, QStringLiteral("s0")}
              << db::GroupedUnitSums::Sum{QStringLiteral("d.Credit_fs"), core::Money::kPlaces, QStringLiteral("s1")}
              << db::GroupedUnitSums::Sum{QStringLiteral("d.DQuantity"), core::Quantity::kPlaces, QStringLiteral("s2")}
              << db::GroupedUnitSums::Sum{QStringLiteral("d.CQuantity"), core::Quantity::kPlaces, QStringLiteral("s3")};
    pass.source = QStringLiteral("CerGather g INNER JOIN CerDetail d ON d.AutoNum = g.AutoNum WHERE ") + where.sql;
    pass.params = where.params;
    return pass;
}

QVector<qint64> HeldReads::partBounds()
{
    // Parts on other connections would not see what a transaction of this one wrote.
    if (!m_held || m_partsRefused || m_parts.most < 2 || m_connection.transactionDepth() > 0)
        return {};
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT min(AutoNum), max(AutoNum) FROM CerGather"));
    if (rs.eof() || rs.valueAt(0, 0).isNull())
        return {};
    const qint64 first = db::RowSet::toWholeNumber(rs.valueAt(0, 0));
    const qint64 span = db::RowSet::toWholeNumber(rs.valueAt(0, 1)) - first + 1;
    const qint64 count = std::min<qint64>(m_parts.most, span / std::max<qint64>(1, m_parts.vouchersEach));
    QVector<qint64> bounds;
    for (qint64 i = 1; i < count; ++i)
        bounds << first + span * i / count;
    return bounds;
}

// Each part is a range of vouchers, the first and the last open-ended: every voucher is in one
// part and read whole. On SQLite the parts do not share a snapshot (the library here exports
// none): each reads the books as they stand when it starts, as the functions read one by one do
// each at its own moment; a voucher is written whole under the write lock, so no part sees half
// of one.
QVector<db::RowSet> HeldReads::readEveryLine(const QStringList& columns, const core::SqlCondition& where)
{
    const QVector<qint64> bounds = partBounds();
    if (bounds.isEmpty())
        return {pass(columns, std::nullopt, where).read(m_connection)};
    // The lines are bounded as their vouchers are: a server takes a range on one side of a join
    // for the other's only when it is written there too, and would scan every line for each part.
    QVector<db::GroupedUnitSums> parts;
    for (qsizetype i = 0; i <= bounds.size(); ++i) {
        core::SqlCondition part = where;
        for (const QString& table : {QStringLiteral("g"), QStringLiteral("d")}) {
            if (i > 0)
                part &= {table + QStringLiteral(".AutoNum >= ?"), {bounds.at(i - 1)}};
            if (i < bounds.size())
                part &= {table + QStringLiteral(".AutoNum < ?"), {bounds.at(i)}};
        }
        parts << pass(columns, std::nullopt, part);
    }
    while (m_partConnections.size() < static_cast<size_t>(bounds.size()))
        m_partConnections.push_back(std::make_unique<db::ConnectionThread>(m_connection));
    QVector<db::ConnectionThread*> others;
    for (const auto& c : m_partConnections)
        others << c.get();
    try {
        return db::GroupedUnitSums::readParts(parts, m_connection, others);
    } catch (const db::DbError&) {
        // A part that failed (a server out of sessions for the parts' connections, say) leaves
        // the read to this connection alone, for the rest of the hold: a failure of the books
        // themselves meets the caller there.
        m_partConnections.clear();
        m_partsRefused = true;
        return {pass(columns, std::nullopt, where).read(m_connection)};
    }
}

QVector<HeldReads::CodedGroup> HeldReads::readGroups(const QStringList& columns, const std::optional<QString>& code,
                                                     const QList<int>& vouchers, bool itemless)
{
    const db::Engine engine = m_connection.engine();
    core::SqlCondition where = code ? core::SqlCondition(core::CodeCondition::codeAndBelow(QStringLiteral("d.ClassCate"), *code))
                                    : core::SqlCondition::always();
    if (!vouchers.isEmpty())
        where &= partCondition(vouchers);
    // A line without an item in a column passes no filter on it.
    for (const QString& c : columns)
        if (!itemless)
            where &= {QStringLiteral("d.") + db::quoteIdentifier(engine, c) + QStringLiteral(" IS NOT NULL"), {}};
    // The parts of every account's read are taken as they are: a group that several parts hold
    // is added up where the groups are gathered.
    const QVector<db::RowSet> read = !code && vouchers.isEmpty()
                                         ? readEveryLine(columns, where)
                                         : QVector<db::RowSet>{pass(columns, code, where).read(m_connection)};
    const int first = code ? 0 : 1;
    QVector<CodedGroup> groups;
    qsizetype rows = 0;
    for (const db::RowSet& rs : read)
        rows += rs.recordCount();
    groups.reserve(rows);
    for (const db::RowSet& rs : read)
        for (int r = 0; r < rs.recordCount(); ++r) {
            const QVector<QVariant>& row = rs.row(r);
            // A line of no month, or of no account, meets no function's condition.
            const std::optional<qint64> month = wholeNumber(row.at(first));
            if (!month || (!code && row.at(0).isNull()))
                continue;
            CodedGroup g{code ? *code : db::RowSet::toText(row.at(0)), {}};
            g.group.month = int(*month);
            g.group.posted = row.at(first + 1).toBool();
            for (int c = 0; c < columns.size(); ++c)
                g.group.items << wholeNumber(row.at(first + 2 + c));
            for (int s = 0; s < LineGroup::kSums; ++s)
                g.group.units[s] = db::RowSet::toWholeNumber(row.at(first + 2 + columns.size() + s));
            groups.push_back(std::move(g));
        }
    return groups;
}

} // namespace qm::sumcraft
