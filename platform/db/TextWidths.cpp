#include "platform/db/TextWidths.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSet>

namespace qm::db {

namespace {

// The message a guard raises: the marker and the width.
const QString kMarker = QStringLiteral("qm-text-too-long:");
// PostgreSQL's state for a text longer than its column.
const QString kTooLongState = QStringLiteral("22001");

// Gives a width only for character types written with a single length: "CHARACTER VARYING(20)"
// gives 20, while "TEXT" and "DECIMAL(10,2)" give none. The digits are the third group because the
// optional VARYING part is the second.
std::optional<int> declaredWidth(const QString& type)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(N?VARCHAR|N?CHAR|CHARACTER(\\s+VARYING)?)\\s*\\(\\s*(\\d+)\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(type);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(3).toInt();
}

QHash<QString, int> readWidths(Connection& c, const QString& table)
{
    QHash<QString, int> widths;
    if (c.engine() == Engine::Sqlite) {
        for (RowSet rs = c.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table}); !rs.eof();
             rs.moveNext())
            if (const std::optional<int> w = declaredWidth(rs.text(QStringLiteral("type"))))
                widths.insert(rs.text(QStringLiteral("name")).toLower(), *w);
        return widths;
    }
    // lower(?) fits names created without quotes, which PostgreSQL folds to lower case; the filter
    // on the current schema keeps out tables of the same name elsewhere.
    for (RowSet rs = c.query(QStringLiteral("SELECT column_name, character_maximum_length FROM information_schema.columns "
                                            "WHERE table_schema = current_schema() AND table_name = lower(?) "
                                            "AND character_maximum_length IS NOT NULL"),
                             {table});
         !rs.eof(); rs.moveNext())
        widths.insert(rs.text(QStringLiteral("column_name")).toLower(), rs.integer(QStringLiteral("character_maximum_length")));
    return widths;
}

// Widths do not change while the program runs: each table is read once per database.
QHash<QString, int> cachedWidths(Connection& c, const QString& table)
{
    static QMutex mutex;
    static QHash<QString, QHash<QString, int>> cache;
    const QString key = c.connectionString() + u'\n' + table.toLower();
    {
        QMutexLocker lock(&mutex);
        if (const auto it = cache.constFind(key); it != cache.cend())
            return *it;
    }
    // The lock isn't held during the query, so two threads may both read a table; the later insert
    // then replaces an equal entry. An empty result is not cached, so a table created afterwards
    // is still found.
    QHash<QString, int> widths = readWidths(c, table);
    if (!widths.isEmpty()) {
        QMutexLocker lock(&mutex);
        cache.insert(key, widths);
    }
    return widths;
}

QString triggerName(const QString& table, const QString& column, QChar event)
{
    return QStringLiteral("qm_width_%1_%2_%3").arg(table, column, event);
}

// A text is refused when it is longer than the column once trailing blanks are set aside, as
// PostgreSQL cuts blanks beyond the width without a word. An update refuses only a changed text,
// so a row stored before the guard can still be written otherwise.
QString triggerSql(const QString& table, const QString& column, int width, bool update)
{
    const QString t = quoteIdentifier(Engine::Sqlite, table);
    const QString c = quoteIdentifier(Engine::Sqlite, column);
    const QString name = quoteIdentifier(Engine::Sqlite, triggerName(table, column, update ? u'u' : u'i'));
    const QString when = QStringLiteral("length(rtrim(NEW.%1, ' ')) > %2").arg(c).arg(width);
    // For a column of width 40 the message becomes "qm-text-too-long:40"; the last arg() fills %6,
    // the one placeholder left by then. A null text passes, since its length compares as null, and
    // IS NOT gives a definite answer even when the old value is null.
    return QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, '%5%6'); END")
        .arg(name, update ? QStringLiteral("UPDATE OF %1").arg(c) : QStringLiteral("INSERT"), t,
             update ? when + QStringLiteral(" AND NEW.%1 IS NOT OLD.%1").arg(c) : when, kMarker)
        .arg(width);
}

void addGuards(Connection& c, const QString& table, const QSet<QString>& present)
{
    for (RowSet rs = c.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table}); !rs.eof(); rs.moveNext()) {
        const std::optional<int> width = declaredWidth(rs.text(QStringLiteral("type")));
        if (!width)
            continue;
        const QString column = rs.text(QStringLiteral("name"));
        // Insert and update guards are checked apart, so a column that has one gets just the
        // other. Names are compared in lower case because presentGuards() lowers them.
        for (const bool update : {false, true})
            if (!present.contains(triggerName(table, column, update ? u'u' : u'i').toLower()))
                c.execute(triggerSql(table, column, *width, update));
    }
}

QSet<QString> presentGuards(Connection& c)
{
    QSet<QString> names;
    for (RowSet rs = c.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'")); !rs.eof(); rs.moveNext())
        names.insert(rs.text(QStringLiteral("name")).toLower());
    return names;
}

} // namespace

QHash<QString, int> TextWidths::ofTable(Connection& connection, const QString& table)
{
    return cachedWidths(connection, table);
}

std::optional<int> TextWidths::of(Connection& connection, const QString& table, const QString& column)
{
    const QHash<QString, int> widths = cachedWidths(connection, table);
    const auto it = widths.constFind(column.toLower());
    return it == widths.cend() ? std::nullopt : std::optional<int>(*it);
}

void TextWidths::guard(Connection& connection)
{
    if (connection.engine() != Engine::Sqlite)
        return;
    const QSet<QString> present = presentGuards(connection);
    for (RowSet rs = connection.query(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
         !rs.eof(); rs.moveNext())
        addGuards(connection, rs.text(QStringLiteral("name")), present);
}

void TextWidths::guardTable(Connection& connection, const QString& table)
{
    if (connection.engine() == Engine::Sqlite)
        addGuards(connection, table, presentGuards(connection));
}

// PostgreSQL's refusal is recognised by its state code, the SQLite guard's by the marker in its
// message.
bool TextWidths::isTooLong(const QString& nativeCode, const QString& databaseText)
{
    return nativeCode == kTooLongState || databaseText.contains(kMarker);
}

std::optional<int> TextWidths::reportedWidth(const QString& databaseText)
{
    static const QRegularExpression marked(QRegularExpression::escape(kMarker) + QStringLiteral("(\\d+)"));
    static const QRegularExpression declared(QStringLiteral("\\((\\d+)\\)"));
    // The marker goes first, because the second pattern takes the first bracketed number it meets.
    // A text with "character varying(40)" holds no marker and gives 40 through the second.
    for (const QRegularExpression* pattern : {&marked, &declared}) {
        const QRegularExpressionMatch m = pattern->match(databaseText);
        if (m.hasMatch())
            return m.captured(1).toInt();
    }
    return std::nullopt;
}

} // namespace qm::db
