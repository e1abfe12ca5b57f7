/*
 * Runs a grouped pass as a SQLite aggregate returning one blob, as a plain GROUP BY, or as a GROUP
 * BY with filtered sums per known key value. On SQLite, hashStep gathers rows into a HashState,
 * hashFinal writes it out as bytes and readHashed decodes them, so writer and reader must agree on
 * the byte layout. The results hold the keys first, then the sums, in the order of the member
 * lists; addedUp relies on this when it merges the rows of readParts. A SQLite connection needs
 * installInto before read() can use it.
 */
#include "platform/db/GroupedUnitSums.h"

#include "platform/db/Connection.h"
#include "platform/db/ConnectionThread.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qm::db {

namespace {

const char* const kAggregate = "qm_grouped_units";

// SQLite's own arithmetic, step by step as db::sumOfUnits's expression has SQLite do it, so that
// both ways give the same units for every double.
qint64 sqliteInteger(double v) // CAST(v AS INTEGER)
{
    if (v <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    // As a double this literal is 2^63, the first value past the range, so >= clamps it as well;
    // casting it to qint64 would be undefined.
    if (v >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(v);
}

double sqliteRound(double r, int places) // round(r, places)
{
    places = std::clamp(places, 0, 30);
    if (r < -4503599627370496.0 || r > 4503599627370496.0)
        return r;
    if (places == 0)
        return static_cast<double>(static_cast<qint64>(r + (r < 0 ? -0.5 : 0.5)));
    char* text = sqlite3_mprintf("%.*f", places, r);
    const double rounded = std::strtod(text, nullptr);
    sqlite3_free(text);
    return rounded;
}

// The value's type is the caller's: each call into SQLite counts on a year of lines.
qint64 unitsOf(sqlite3_value* value, int type, qint64 scale)
{
    if (type == SQLITE_INTEGER) {
        qint64 units = 0;
        if (!__builtin_mul_overflow(sqlite3_value_int64(value), scale, &units))
            return units;
    }
    const double x = sqlite3_value_double(value);
    const double v = x * static_cast<double>(scale);
    // A product already whole needs no rounding. One past 2^52 has no fraction and leaves here
    // too, so only smaller values reach the split below, where negating `whole` can't overflow.
    if (v == sqliteRound(v, 0))
        return sqliteInteger(v);
    // Whole and fraction are scaled apart. With scale 100, 12.355 gives whole 12 and rest 35.5; a
    // tie goes to the even unit, 35 + 35 % 2 = 36, so 1236 units. 12.345 gives rest 34.5, stays at
    // 34 and ends as 1234. For -12.355 the remainder is -1, giving -36 and -1236.
    const qint64 whole = sqliteInteger(x);
    // A double holds about 15 decimal digits, and the fraction gets those the whole part leaves:
    // 12 uses 2, so 13 remain. Rounding there drops the noise of the subtraction.
    const int digits = static_cast<int>(std::to_string(whole < 0 ? -whole : whole).size());
    const double rest = sqliteRound(x - static_cast<double>(whole), 15 - digits) * static_cast<double>(scale);
    const qint64 restWhole = sqliteInteger(rest);
    const qint64 restUnits = std::abs(std::abs(rest - static_cast<double>(restWhole)) - 0.5) < 1e-9
                                 ? restWhole + restWhole % 2
                                 : sqliteInteger(sqliteRound(rest, 0));
    return whole * scale + restUnits;
}

// Both vectors run parallel to HashState::scales. `seen` holds char so that hashFinal can push a
// flag into the bytes as it is.
struct Totals {
    std::vector<qint64> units;
    std::vector<char> seen; // a sum of nothing but nulls is null
};

// The aggregate's state: the layout (key count, each sum's scale), then the groups by their keys
// written out as bytes, each value tagged with its type.
struct HashState {
    int keyCount = -1;
    std::vector<qint64> scales;
    std::unordered_map<std::string, Totals> groups;
    std::string key;
};

void appendBytes(std::string& out, const void* data, size_t size)
{
    out.append(static_cast<const char*>(data), size);
}

// Writes a tag, then a payload whose size is known, so that keys laid end to end can't be
// confused: "ab","c" gives t 2 ab t 1 c, while "a","bc" gives t 1 a t 2 bc. readValue must mirror
// any change here.
void appendValue(std::string& out, sqlite3_value* value, int type)
{
    switch (type) {
    case SQLITE_NULL: out.push_back('n'); break;
    case SQLITE_INTEGER: {
        out.push_back('i');
        const qint64 v = sqlite3_value_int64(value);
        appendBytes(out, &v, sizeof v);
        break;
    }
    case SQLITE_FLOAT: {
        out.push_back('f');
        const double v = sqlite3_value_double(value);
        appendBytes(out, &v, sizeof v);
        break;
    }
    default: {
        out.push_back('t');
        const auto* text = sqlite3_value_text(value);
        const qint32 size = sqlite3_value_bytes(value);
        appendBytes(out, &size, sizeof size);
        appendBytes(out, text, static_cast<size_t>(size));
    }
    }
}

// Refers to the state pointer in SQLite's slot for this aggregate, which SQLite zeroes when it
// makes it, so the first row finds null. If no row was stepped, hashFinal gets no slot and the
// shared null pointer stands in.
HashState*& stateOf(sqlite3_context* ctx, bool create)
{
    static HashState* none = nullptr;
    // The aggregate's slot holds a pointer to the state, so its size is a pointer's.
    auto* slot = static_cast<HashState**>(
        sqlite3_aggregate_context(ctx, create ? sizeof(HashState*) : 0)); // NOLINT(bugprone-sizeof-expression)
    return slot ? *slot : none;
}

// qm_grouped_units(layout, key..., value...): the layout is "<keys>:<places>,<places>,...".
void hashStep(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    HashState*& state = stateOf(ctx, true);
    // The layout is parsed on the first row only: '2:2,0' means two keys and two sums with scales
    // 100 and 1, so 1 + 2 + 2 = 5 arguments.
    if (!state) {
        auto fresh = std::make_unique<HashState>();
        const QString layout = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
        const qsizetype colon = layout.indexOf(u':');
        fresh->keyCount = layout.left(colon).toInt();
        for (const QString& places : layout.mid(colon + 1).split(u',', Qt::SkipEmptyParts)) {
            qint64 scale = 1;
            for (int i = 0; i < places.toInt(); ++i)
                scale *= 10;
            fresh->scales.push_back(scale);
        }
        // Checked before release(), so a mismatch frees `fresh` and leaves the state null; the
        // loops below index argv by the layout and depend on this check.
        if (colon < 0 || 1 + fresh->keyCount + static_cast<int>(fresh->scales.size()) != argc) {
            sqlite3_result_error(ctx, "qm_grouped_units: the layout does not match the arguments", -1);
            return;
        }
        fresh->groups.reserve(4096); // no rehashing for the groups of a usual pass
        state = fresh.release();
    }
    std::string& key = state->key;
    key.clear();
    for (int k = 0; k < state->keyCount; ++k)
        appendValue(key, argv[1 + k], sqlite3_value_type(argv[1 + k]));
    Totals& totals = state->groups[key];
    const size_t sumCount = state->scales.size();
    if (totals.units.empty()) {
        totals.units.assign(sumCount, 0);
        totals.seen.assign(sumCount, 0);
    }
    for (size_t s = 0; s < sumCount; ++s) {
        sqlite3_value* value = argv[1 + state->keyCount + static_cast<int>(s)];
        const int type = sqlite3_value_type(value);
        // A skipped null leaves `seen` as it was; if it is still 0 at the end, readHashed returns
        // null rather than a sum of zero.
        if (type == SQLITE_NULL)
            continue;
        totals.units[s] += unitsOf(value, type, state->scales[s]);
        totals.seen[s] = 1;
    }
}

// The groups as bytes: per group its key as written, then per sum a flag and the units.
void hashFinal(sqlite3_context* ctx)
{
    // SQLite frees the slot but not what its pointer refers to, so the unique_ptr takes the state
    // over and the slot is cleared.
    std::unique_ptr<HashState> state(stateOf(ctx, false));
    stateOf(ctx, false) = nullptr;
    std::string out;
    if (state)
        for (const auto& [key, totals] : state->groups) {
            out += key;
            for (size_t s = 0; s < totals.units.size(); ++s) {
                out.push_back(totals.seen[s]);
                appendBytes(out, &totals.units[s], sizeof(qint64));
            }
        }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as `out` ends with this function. Without
    // groups the blob is empty and readHashed returns no rows.
    sqlite3_result_blob64(ctx, out.data(), out.size(), SQLITE_TRANSIENT);
}

template <class T>
T readBytes(const char*& at)
{
    T v;
    std::memcpy(&v, at, sizeof v);
    at += sizeof v;
    return v;
}

// Leaves the cursor on the next value. The tag 'n' falls to the default, as a null has no payload
// to skip.
QVariant readValue(const char*& at)
{
    switch (*at++) {
    case 'i': return QVariant::fromValue<qlonglong>(readBytes<qint64>(at));
    case 'f': return readBytes<double>(at);
    case 't': {
        const auto size = readBytes<qint32>(at);
        const QString text = QString::fromUtf8(at, size);
        at += size;
        return text;
    }
    default: return {};
    }
}

} // namespace

RowSet GroupedUnitSums::read(Connection& connection) const
{
    return connection.engine() == Engine::Sqlite ? readHashed(connection) : readSplit(connection);
}

std::pair<QString, QVariantList> GroupedUnitSums::statement(Engine engine) const
{
    if (engine == Engine::Sqlite)
        return {hashedStatement(), params};
    if (splitKey() < 0)
        return {groupedStatement(engine), params};
    QVariantList bound;
    QString sql = splitStatement(engine, bound);
    return {std::move(sql), bound};
}

qsizetype GroupedUnitSums::splitKey() const
{
    const auto found = std::find_if(keys.cbegin(), keys.cend(), [](const Key& k) { return !k.values.isEmpty(); });
    return found == keys.cend() ? -1 : found - keys.cbegin();
}

namespace {

// The "?" placeholders of SQL the program writes, outside its quoted literals.
qsizetype placeholders(const QString& sql)
{
    qsizetype n = 0;
    bool quoted = false;
    for (const QChar c : sql) {
        // A doubled quote inside a literal flips the flag twice, so the literal goes on. In "kind
        // = ? AND note = '?'" only the first mark counts.
        if (c == u'\'')
            quoted = !quoted;
        else if (c == u'?' && !quoted)
            ++n;
    }
    return n;
}

QString splitCount(int value)
{
    return QStringLiteral("qm_n%1").arg(value);
}

QString splitSum(int value, qsizetype sum)
{
    return QStringLiteral("qm_s%1_%2").arg(value).arg(sum);
}

} // namespace

// The other keys grouped, then for each known value of the split key its rows' count and sums.
// The split key's parameters stand with each of its filters, the other keys' with their keys.
QString GroupedUnitSums::splitStatement(Engine engine, QVariantList& bound) const
{
    // Parameters bind in the order of their marks, so `params` is rearranged. With key A
    // (parameter a), split key B (parameter b, values 0 and 1), one sum and a source parameter s,
    // the list a, b, s becomes a, b, b, b, b, s: one b for each count and each sum. Sum
    // expressions get nothing bound, so they must hold no placeholder.
    const qsizetype at = splitKey();
    QVector<QVariantList> keyParams;
    qsizetype next = 0;
    for (const Key& k : keys) {
        const qsizetype n = placeholders(k.expression);
        keyParams << params.mid(next, n);
        next += n;
    }
    QStringList selected;
    QStringList grouping;
    bound.clear();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (i == at)
            continue;
        selected << QStringLiteral("%1 AS %2").arg(keys[i].expression, keys[i].name);
        // The other keys open the select list, so their positions run from 1 wherever the split
        // key stands.
        grouping << QString::number(grouping.size() + 1);
        bound += keyParams[i];
    }
    const Key& split = keys[at];
    // A source row whose split value is not in `values` meets no filter and is lost from the
    // result, so the list must be complete.
    for (const int value : split.values) {
        const QString filter = QStringLiteral("(%1) = %2").arg(split.expression).arg(value);
        // The count tells readSplit whether the group has rows of this value; a null sum can't,
        // since such rows may hold only nulls.
        selected << QStringLiteral("count(*) FILTER (WHERE %1) AS %2").arg(filter, splitCount(value));
        bound += keyParams[at];
        for (qsizetype s = 0; s < sums.size(); ++s) {
            selected << QStringLiteral("%1 AS %2")
                            .arg(sumOfUnits(engine, sums[s].expression, sums[s].places, filter), splitSum(value, s));
            bound += keyParams[at];
        }
    }
    bound += params.mid(next);
    return QStringLiteral("SELECT %1 FROM %2").arg(selected.join(u','), source)
           + (grouping.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + grouping.join(u','));
}

// Each row of the other keys becomes a row for each value of the split key that its rows take.
RowSet GroupedUnitSums::readSplit(Connection& connection) const
{
    const qsizetype at = splitKey();
    if (at < 0)
        return readGrouped(connection);
    QVariantList bound;
    const QString sql = splitStatement(connection.engine(), bound);
    const RowSet rs = connection.query(sql, bound);
    QStringList fields;
    for (const Key& k : keys)
        fields << k.name;
    for (const Sum& s : sums)
        fields << s.name;
    const int otherKeys = static_cast<int>(keys.size()) - 1;
    QVector<QVector<QVariant>> rows;
    for (int r = 0; r < rs.recordCount(); ++r)
        for (qsizetype v = 0; v < keys[at].values.size(); ++v) {
            // After the other keys, each value has a block of its count and sums. With 3 keys and
            // 2 sums, otherKeys is 2 and the first two blocks start at columns 2 and 5.
            const int first = otherKeys + static_cast<int>(v * (sums.size() + 1));
            // The filters yield columns for a value even when the group has no row of it; GROUP BY
            // would give no row there, so none is made.
            if (RowSet::toWholeNumber(rs.valueAt(r, first)) == 0)
                continue;
            QVector<QVariant> row;
            row.reserve(fields.size());
            for (int k = 0, other = 0; k < keys.size(); ++k)
                row << (k == at ? QVariant(keys[at].values[v]) : rs.valueAt(r, other++));
            for (qsizetype s = 0; s < sums.size(); ++s)
                row << rs.valueAt(r, first + 1 + static_cast<int>(s));
            rows << row;
        }
    return RowSet(std::move(fields), std::move(rows));
}

QString GroupedUnitSums::groupedStatement(Engine engine) const
{
    QStringList selected;
    QStringList grouping;
    for (const Key& k : keys) {
        selected << QStringLiteral("%1 AS %2").arg(k.expression, k.name);
        grouping << QString::number(grouping.size() + 1);
    }
    for (const Sum& s : sums)
        selected << QStringLiteral("%1 AS %2").arg(sumOfUnits(engine, s.expression, s.places), s.name);
    // By position: a key's parameters stand once, in the select list.
    return QStringLiteral("SELECT %1 FROM %2").arg(selected.join(u','), source)
           + (grouping.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + grouping.join(u','));
}

// Yields one row with one blob, as in SELECT qm_grouped_units('2:2,0', k1, k2, s1, s2) FROM ...,
// with the keys before the sums as hashStep expects.
QString GroupedUnitSums::hashedStatement() const
{
    QStringList places;
    QStringList arguments;
    for (const Key& k : keys)
        arguments << k.expression;
    for (const Sum& s : sums) {
        places << QString::number(s.places);
        arguments << s.expression;
    }
    // The last arg() replaces its three texts in one pass, so a "%1" inside the SQL, as in a LIKE
    // pattern, is not taken for a marker.
    return QStringLiteral("SELECT %1('%2:%3', %4) FROM %5")
        .arg(QLatin1String(kAggregate))
        .arg(keys.size())
        .arg(places.join(u','), arguments.join(QStringLiteral(", ")), source);
}

RowSet GroupedUnitSums::readGrouped(Connection& connection) const
{
    return connection.query(groupedStatement(connection.engine()), params);
}

RowSet GroupedUnitSums::readHashed(Connection& connection) const
{
    if (connection.engine() != Engine::Sqlite)
        throw DbError(DbError::kGenericFailure, QStringLiteral("The hashed grouping is SQLite's."));
    const QByteArray bytes = connection.scalar(hashedStatement(), params).toByteArray();
    QStringList fields;
    for (const Key& k : keys)
        fields << k.name;
    for (const Sum& s : sums)
        fields << s.name;
    QVector<QVector<QVariant>> rows;
    for (const char *at = bytes.constData(), *end = at + bytes.size(); at < end;) {
        QVector<QVariant> row;
        row.reserve(fields.size());
        for (qsizetype k = 0; k < keys.size(); ++k)
            row << readValue(at);
        for (qsizetype s = 0; s < sums.size(); ++s) {
            const bool seen = *at++ != 0;
            const auto units = readBytes<qint64>(at);
            row << (seen ? QVariant::fromValue<qlonglong>(units) : QVariant());
        }
        rows << row;
    }
    return RowSet(fields, rows);
}

QVector<RowSet> GroupedUnitSums::readParts(const QVector<GroupedUnitSums>& parts, Connection& own,
                                           const QVector<ConnectionThread*>& others)
{
    if (parts.isEmpty() || others.size() < parts.size() - 1)
        throw DbError(DbError::kGenericFailure, QStringLiteral("a pass in parts takes a connection for each part"));
    if (parts.size() == 1)
        return {parts.first().read(own)};
    std::optional<Transaction> snapshot;
    QString exported;
    if (own.engine() == Engine::Postgresql) {
        // Opened and exported before a task is queued, so that the other parts can join it. On
        // SQLite `exported` stays empty, which tells the tasks to read without a transaction.
        snapshot.emplace(own, Transaction::Snapshot);
        exported = own.exportSnapshot();
    }
    std::vector<std::future<RowSet>> pending;
    // Part i runs on others[i - 1], as part 0 uses `own`. The task keeps a reference into the
    // caller's vector, so its future must be collected before this method returns.
    for (qsizetype i = 1; i < parts.size(); ++i)
        pending.push_back(others.at(i - 1)->run([&part = parts.at(i), exported](Connection& connection) {
            if (exported.isEmpty())
                return part.read(connection);
            Transaction onTheSnapshot(connection, exported);
            RowSet rows = part.read(connection);
            onTheSnapshot.commit();
            return rows;
        }));
    // The exported snapshot lasts while its transaction does: ended once every part has read.
    QVector<RowSet> read;
    std::exception_ptr failure;
    try {
        read << parts.first().read(own);
    } catch (...) {
        // Kept rather than thrown, since other tasks may still be using `parts` and the exported
        // snapshot; their futures are collected first. The first failure in part order is the one
        // rethrown.
        failure = std::current_exception();
    }
    for (std::future<RowSet>& part : pending) {
        try {
            read << part.get();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    if (snapshot)
        snapshot->commit();
    return read;
}

namespace {

// A key value as bytes that tell it from every other: its kind (whole numbers and truth values
// are one, as a column comes back as either), then the value.
void appendKey(std::string& out, const QVariant& v)
{
    // Nulls of different declared types count as one kind, so that a group with a null key meets
    // itself across parts.
    int type = v.isNull() ? QMetaType::UnknownType : v.typeId();
    if (type == QMetaType::Bool || type == QMetaType::Int || type == QMetaType::UInt || type == QMetaType::ULongLong)
        type = QMetaType::LongLong;
    appendBytes(out, &type, sizeof type);
    switch (type) {
    case QMetaType::UnknownType: break;
    case QMetaType::Double: {
        const double d = v.toDouble();
        appendBytes(out, &d, sizeof d);
        break;
    }
    case QMetaType::LongLong: {
        const qlonglong n = v.toLongLong();
        appendBytes(out, &n, sizeof n);
        break;
    }
    default: {
        const QString text = v.toString();
        const qsizetype size = text.size();
        appendBytes(out, &size, sizeof size);
        appendBytes(out, text.utf16(), static_cast<size_t>(size) * sizeof(char16_t));
    }
    }
}

} // namespace

RowSet GroupedUnitSums::addedUp(const QVector<RowSet>& parts) const
{
    QStringList fields;
    for (const Key& k : keys)
        fields << k.name;
    for (const Sum& s : sums)
        fields << s.name;
    const int keyCount = static_cast<int>(keys.size());
    QVector<QVector<QVariant>> rows;
    rows.reserve(parts.isEmpty() ? 0 : parts.first().recordCount() * 2);
    std::unordered_map<std::string, qsizetype> byKey;
    byKey.reserve(static_cast<size_t>(rows.capacity()));
    std::string key;
    for (const RowSet& part : parts)
        for (int r = 0; r < part.recordCount(); ++r) {
            const QVector<QVariant>& row = part.row(r);
            key.clear();
            for (int k = 0; k < keyCount; ++k)
                appendKey(key, row.at(k));
            const auto [found, added] = byKey.try_emplace(key, rows.size());
            if (added) {
                rows << row;
                continue;
            }
            QVector<QVariant>& total = rows[found->second];
            // Rows (A, 100, null) and (A, 50, 7) make (A, 150, 7): a null total counts as 0 once a
            // value arrives.
            for (int s = keyCount; s < row.size(); ++s)
                if (!row.at(s).isNull())
                    total[s] = QVariant::fromValue<qlonglong>((total.at(s).isNull() ? 0 : RowSet::toWholeNumber(total.at(s)))
                                                              + RowSet::toWholeNumber(row.at(s)));
        }
    return RowSet(std::move(fields), std::move(rows));
}

void GroupedUnitSums::installInto(sqlite3* db)
{
    // The -1 admits any number of arguments, which hashStep then checks against the layout. The
    // registration holds for this connection alone.
    const int rc = sqlite3_create_function_v2(db, kAggregate, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, &hashStep,
                                              &hashFinal, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(rc, QString::fromUtf8(sqlite3_errmsg(db)));
}

} // namespace qm::db
