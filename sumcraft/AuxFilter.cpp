/*
 * Turns two parallel comma lists, dimension names and item names, into terms that hold a column
 * and the IDs that pass. Building first hands all names to the resolver and runs its read-ahead to
 * the end, then resolves the pairs one by one. The finished terms serve voucher lines as an SQL
 * condition and opening rows as a match in memory; in both, a row must satisfy each term.
 */
#include "sumcraft/AuxFilter.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "sumcraft/FilterLists.h"
#include "sumcraft/FunErrors.h"
#include "sumcraft/ItemResolver.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace qm::sumcraft {

namespace {

// The position of `field` in a comma list of fields (whole fields, blanks and letter case
// ignored), from 0; -1 when absent.
qsizetype auxFieldPosition(const QStringList& fields, const QString& field)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields.at(i).trimmed().compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

void AuxFilter::readAhead(ItemResolver& resolver, const QVector<Lists>& lists)
{
    QStringList dimensions;
    for (const Lists& l : lists)
        for (const QString& name : FilterLists::ListItems(l.names))
            dimensions << name.trimmed();
    // The columns are read together first, because the loop below asks for them name by name.
    resolver.readColumnsAhead(dimensions);
    QHash<QString, QStringList> items; // by column
    for (const Lists& l : lists) {
        const QStringList nameItems = FilterLists::ListItems(l.names);
        const QStringList valueItems = FilterLists::ListItems(l.values);
        for (qsizetype i = 0; i < nameItems.size(); ++i)
            try {
                const QString name = nameItems.at(i).trimmed();
                // When the value list is shorter than the name list, value(i) yields an empty text
                // instead of failing, so the name still gets an entry.
                if (const std::optional<QString> column = name.isEmpty() ? std::nullopt : resolver.AuxColumnOf(name))
                    items[*column] << valueItems.value(i);
            } catch (const db::DbError&) {
                // the filter that names it meets the failure
            }
    }
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        resolver.planAhead(it.key(), it.value());
}

AuxFilter AuxFilter::build(ItemResolver& resolver, const QString& names, const QString& values)
{
    readAhead(resolver, {{names, values}});
    // The body is empty on purpose: each call does one part of the reading, and false ends the
    // loop.
    while (resolver.readAheadPart()) {
    }
    AuxFilter filter;
    const QStringList nameItems = FilterLists::ListItems(names);
    const QStringList valueItems = FilterLists::ListItems(values);
    for (qsizetype i = 0; i < nameItems.size(); ++i) {
        // A skipped name leaves i in step with both lists: in ",X" with values "1,2", X is still
        // paired with 2.
        const QString name = nameItems.at(i).trimmed();
        if (name.isEmpty())
            continue;
        const std::optional<QString> column = resolver.AuxColumnOf(name);
        if (!column)
            continue;
        filter.m_terms.push_back(
            {*column, resolver.ResolveAuxIds(*column, valueItems.value(i)), resolver.AuxIdSet(*column, valueItems.value(i))});
    }
    return filter;
}

core::SqlCondition AuxFilter::voucherCondition(db::Connection& connection, const QString& lines) const
{
    // An empty filter has to fail, since a condition without terms would restrict nothing and let
    // all lines of the account into the sum.
    if (m_terms.isEmpty())
        throw FunErrors::emptyCondition();
    core::SqlCondition all;
    for (const Term& t : m_terms)
        all &= core::SqlCondition::inValues(connection.engine(),
                                            lines + u'.' + db::quoteIdentifier(connection.engine(), t.column), t.ids);
    return all;
}

bool AuxFilter::matchesOpening(const QString& fzType, const QString& idNumber) const
{
    if (m_terms.isEmpty())
        throw FunErrors::emptyCondition();
    const QStringList fields = fzType.split(u',');
    const QStringList ids = idNumber.split(u',');
    for (const Term& t : m_terms) {
        // For fields "A,B" and IDs "7,12", a term on B finds position 1 and tests 12. A row that
        // lacks the field, or has too few IDs for it, does not pass.
        const qsizetype at = auxFieldPosition(fields, t.column);
        if (at < 0 || at >= ids.size())
            return false;
        bool ok = false;
        const int id = ids.at(at).trimmed().toInt(&ok);
        // The set is used when the term has one; otherwise the list of variants is searched. An ID
        // that is not a whole number fails the row.
        if (!ok || !(t.idSet ? t.idSet->contains(id) : t.ids.contains(QVariant(id))))
            return false;
    }
    return true;
}

} // namespace qm::sumcraft
