/*
 * Keeps several short lists in one table, told apart by the LeiBie column, and reads and writes
 * them through one SetupTable. The kind matters only to list and add, which check it first; the
 * other methods go by ID, since the lists share one number range. edit and remove read the row
 * again and compare it with what the window had, so a change made by someone else in between is
 * refused instead of overwritten.
 */
#include "assets/setup/ChangeMethodStore.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace qm::assets {

namespace {

// LeiBie is not read, so a ChangeMethod does not tell which list it came from.
const QString kMethodColumns = QStringLiteral("ID, Name, dyCate, CerZY, Lock");

// Text of spaces alone also becomes null, so "no account" has a single stored form.
QVariant orNone(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QVariant() : QVariant(trimmed);
}

} // namespace

const QStringList& ChangeMethodStore::kinds()
{
    // These strings are stored in LeiBie as they stand. Changing one would leave the rows already
    // saved under it out of every list.
    static const QStringList list = {QStringLiteral("zengjia"), QStringLiteral("jianshao"), QStringLiteral("biandong"),
                                     QStringLiteral("xiangmu")};
    return list;
}

// The pairs name the columns that can hold an entry's ID. A new column that stores one must be
// added here, or an entry in use there would not be recognised as used.
ChangeMethodStore::ChangeMethodStore(db::Connection& connection)
    : m_table(connection, QStringLiteral("GDZCbddm"), QStringLiteral("Lock"),
              {{QStringLiteral("GDZCDJB"), QStringLiteral("ZhenJiaFS")},
               {QStringLiteral("GDZCDJB"), QStringLiteral("XiangMu")},
               {QStringLiteral("GDZCbiandong"), QStringLiteral("BianDongFF")},
               {QStringLiteral("GDZCbiandong"), QStringLiteral("XiangMu")},
               {QStringLiteral("GDZCjianshao"), QStringLiteral("JianShaoFF")}})
{
}

void ChangeMethodStore::checkKind(const QString& kind)
{
    // Throws because a misspelt kind would otherwise look like an empty list, or be saved where no
    // list shows it.
    if (!kinds().contains(kind))
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("未知的变动方式类别: ") + kind);
}

ChangeMethod ChangeMethodStore::fromRow(const db::RowSet& rs)
{
    // The values are matched to the fields of ChangeMethod by position. Name, account and summary
    // are all strings, so swapping two would still compile.
    return {rs.integer(QStringLiteral("ID")), rs.text(QStringLiteral("Name")).trimmed(),
            rs.text(QStringLiteral("dyCate")).trimmed(), rs.text(QStringLiteral("CerZY")).trimmed(),
            rs.integer(QStringLiteral("Lock")) == 1};
}

QVector<ChangeMethod> ChangeMethodStore::list(const QString& kind)
{
    checkKind(kind);
    return m_table.list(kMethodColumns, QStringLiteral("LeiBie = ?"), {kind}, &ChangeMethodStore::fromRow);
}

std::optional<ChangeMethod> ChangeMethodStore::read(int id)
{
    return m_table.read(id, kMethodColumns, &ChangeMethodStore::fromRow);
}

common::StoreResult ChangeMethodStore::refuseEdit(int id, const QString& text)
{
    return m_table.refuseEdit(id, text);
}

common::StoreResult ChangeMethodStore::add(int id, const QString& kind, const QString& name, const QString& account,
                                           const QString& summary)
{
    checkKind(kind);
    // The kind is written here and not in edit, so an entry stays in the list it was added to.
    return m_table.insert(id, {{QStringLiteral("Name"), name.trimmed()},
                               {QStringLiteral("dyCate"), orNone(account)},
                               {QStringLiteral("CerZY"), orNone(summary)},
                               {QStringLiteral("Lock"), 0},
                               {QStringLiteral("LeiBie"), kind}});
}

common::StoreResult ChangeMethodStore::edit(const ChangeMethod& read, const QString& name, const QString& account,
                                            const QString& summary)
{
    return m_table.update(read.id,
                          {{QStringLiteral("Name"), name.trimmed()},
                           {QStringLiteral("dyCate"), orNone(account)},
                           {QStringLiteral("CerZY"), orNone(summary)}},
                          [&] {
                              // The comparison covers the lock as well as the texts, so an entry
                              // locked since the window read it counts as changed. One that is
                              // gone does not count as moved here.
                              const std::optional<ChangeMethod> now = this->read(read.id);
                              return SetupTable::refuseMoved(now && *now != read);
                          });
}

common::StoreResult ChangeMethodStore::remove(int id, const std::optional<ChangeMethod>& asked, const QString& text)
{
    return m_table.remove(id, text, [&] {
        // Comes before the comparison so that an entry locked meanwhile is reported as locked and
        // not merely as changed.
        if (common::StoreResult refusal =
                m_table.refuseRemove(id, QStringLiteral("此项目 [") + text + QStringLiteral("] 已经被锁定！"));
            !refusal)
            return refusal;
        // An entry already gone when the user was asked has an empty asked; if it exists now, the
        // two differ and the delete is refused.
        return SetupTable::refuseMoved(read(id) != asked);
    });
}

} // namespace qm::assets
