/*
 * Turns a stored code into its name by mapping the kind to a table, a key column and a name
 * column, then matching the code in the form that key takes. `name` and `names` go through a cache
 * that holds a whole table per kind for the life of the object; `lookup`, which GetCodeName uses,
 * runs one bound query for one row and caches nothing. GetCodeNames works on a temporary object,
 * so its cache lasts for that one call. When kind and code are not blank, an unknown kind throws
 * on both paths.
 */
#include "assets/common/AssetCodes.h"

#include "core/NumberText.h"
#include "platform/db/Connection.h"
#include "schema/DimensionRegistry.h"

#include <cmath>

namespace qm::assets {

namespace {

const QString kAccounts = QStringLiteral("kemu");
const QString kCashFlow = QStringLiteral("cashrun_id");
const QStringList kAssetTables = {QStringLiteral("GDZClbb"), QStringLiteral("GDZCbddm")};

} // namespace

// The fixed kinds are matched without regard to case before the registry is asked. Accounts alone
// are keyed by text; `name` repeats the "kemu" test for itself, so the two must stay in agreement.
AssetCodes::Source AssetCodes::source(const QString& kind)
{
    const QString wanted = kind.trimmed();
    if (wanted.compare(kAccounts, Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Category"), QStringLiteral("Code"), QStringLiteral("PathName"), true};
    if (wanted.compare(kCashFlow, Qt::CaseInsensitive) == 0)
        return {QStringLiteral("cashrunoffName"), QStringLiteral("cashRunoffID"), QStringLiteral("cashRunoffName")};
    const QString id = QStringLiteral("ID");
    const QString name = QStringLiteral("Name");
    for (const QString& table : kAssetTables)
        if (table.compare(wanted, Qt::CaseInsensitive) == 0)
            return {table, id, name};
    // Throws for a name the registry does not know.
    return {schema::DimensionRegistry(m_connection).quotedItemTable(wanted), id, name};
}

// Item tables are keyed by the code's leading number; a number that is no whole number names no
// row.
QString AssetCodes::keyOf(const QString& code, bool byText)
{
    if (byText)
        return code.trimmed();
    const double number = core::leadingNumber(code);
    // A leading number of 3.5, or one beyond the 32-bit range, gives an empty key, which callers
    // take as no match; the range test also keeps the cast below defined. 7 gives "7", the form in
    // which `namesOf` stores its keys.
    if (number != std::floor(number) || std::abs(number) > 2147483647.0)
        return QString();
    return QString::number(static_cast<qint64>(number));
}

// The reference points into m_names, so use it before another kind is loaded, since an insertion
// may move what is stored. The names are inserted only after the query has been read to its end,
// so a query that throws leaves nothing cached.
const QHash<QString, QString>& AssetCodes::namesOf(const QString& kind)
{
    const QString cacheKey = kind.trimmed().toLower();
    auto found = m_names.constFind(cacheKey);
    if (found != m_names.constEnd())
        return *found;
    const Source src = source(kind);
    QHash<QString, QString> names;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT %1, %2 FROM %3").arg(src.key, src.name, src.table)); !rs.eof();
         rs.moveNext()) {
        const QVariant key = rs.value(src.key);
        const QString text = src.byText ? key.toString().trimmed() : QString::number(key.toLongLong());
        names.insert(text, rs.text(src.name).trimmed());
    }
    return *m_names.insert(cacheKey, names);
}

AssetCodes::Entries AssetCodes::entries(List list)
{
    QString sql;
    switch (list) {
    case List::Categories: sql = QStringLiteral("SELECT ID, NAME FROM GDZClbb"); break;
    case List::Projects: sql = QStringLiteral("SELECT ID, NAME FROM GDZCbddm WHERE LeiBie = 'xiangmu'"); break;
    case List::IncreaseMethods: sql = QStringLiteral("SELECT ID, NAME FROM GDZCbddm WHERE LeiBie = 'zengjia'"); break;
    }
    Entries out;
    for (db::RowSet rs = m_connection.query(sql); !rs.eof(); rs.moveNext())
        out.append({rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("NAME")).trimmed()});
    return out;
}

QString AssetCodes::name(const QString& kind, const QString& code)
{
    if (kind.trimmed().isEmpty() || code.trimmed().isEmpty())
        return QString();
    const bool byText = kind.trimmed().compare(kAccounts, Qt::CaseInsensitive) == 0;
    const QString key = keyOf(code, byText);
    const QHash<QString, QString>& names = namesOf(kind);
    return key.isEmpty() ? QString() : names.value(key);
}

QStringList AssetCodes::items(const QString& list)
{
    if (!list.contains(u','))
        return {list};
    QStringList out = list.split(u',');
    // "a,b," splits into a, b and an empty rest, giving a and b; "a,b" gives a alone.
    out.removeLast(); // what follows the last comma is no item
    return out;
}

QString AssetCodes::names(const QString& kinds, const QString& codes)
{
    if (kinds.trimmed().isEmpty() || codes.trimmed().isEmpty())
        return QString();
    const QStringList kindItems = items(kinds);
    const QStringList codeItems = items(codes);
    QStringList out;
    // The kinds set the length of the result: a kind without a code adds an empty name, so later
    // names keep their positions, and surplus codes are ignored.
    for (qsizetype i = 0; i < kindItems.size(); ++i)
        out << name(kindItems.at(i), i < codeItems.size() ? codeItems.at(i) : QString());
    return out.join(u',');
}

QString AssetCodes::lookup(const QString& kind, const QString& code)
{
    if (kind.trimmed().isEmpty() || code.trimmed().isEmpty())
        return QString();
    const Source src = source(kind);
    const QString key = keyOf(code, src.byText);
    if (key.isEmpty())
        return QString();
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(src.name, src.table, src.key),
                                             {src.byText ? QVariant(key) : QVariant(key.toLongLong())});
    return rs.eof() ? QString() : rs.text(src.name).trimmed();
}

QString GetCodeName(db::Connection& connection, const QString& kind, const QString& code)
{
    return AssetCodes(connection).lookup(kind, code);
}

QString GetCodeNames(db::Connection& connection, const QString& kinds, const QString& codes)
{
    return AssetCodes(connection).names(kinds, codes);
}

} // namespace qm::assets
