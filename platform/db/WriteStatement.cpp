#include "platform/db/WriteStatement.h"

#include <QRegularExpression>

namespace qm::db {

namespace {

// A name as SQL writes it: bare, quoted, or with its schema before a dot.
constexpr auto kName = R"(((?:"[^"]+"|[A-Za-z_][\w$]*)(?:\.(?:"[^"]+"|[A-Za-z_][\w$]*))?))";

QString plainName(QString name)
{
    name.remove(u'"');
    // The table's own name, without its schema.
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot >= 0 ? name.mid(dot + 1) : name).toLower();
}

std::optional<QString> captured(const QRegularExpression& pattern, const QString& sql)
{
    const QRegularExpressionMatch m = pattern.match(sql);
    if (!m.hasMatch())
        return std::nullopt;
    return plainName(m.captured(m.lastCapturedIndex()));
}

// Leading blanks and comments go before the statement's first word.
const QString kLead = QStringLiteral(R"(^(?:\s+|--[^\n]*\n|/\*.*?\*/)*)");

} // namespace

std::optional<QString> WriteStatement::target(const QString& sql)
{
    static const QRegularExpression dml(
        kLead
            + QStringLiteral(
                R"((?:INSERT(?:\s+OR\s+\w+)?\s+INTO|REPLACE\s+INTO|UPDATE(?:\s+OR\s+\w+)?(?:\s+ONLY)?|DELETE\s+FROM(?:\s+ONLY)?)\s+)")
            + QLatin1String(kName),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    if (auto table = captured(dml, sql))
        return table;
    static const QRegularExpression with(kLead + QStringLiteral(R"(WITH\b.*\b(?:INSERT|UPDATE|DELETE)\b)"),
                                         QRegularExpression::CaseInsensitiveOption
                                             | QRegularExpression::DotMatchesEverythingOption);
    if (with.match(sql).hasMatch())
        return QString();
    return std::nullopt;
}

} // namespace qm::db
