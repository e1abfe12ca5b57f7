/*
 * Reads and changes the mold table, which has a row for each template with its book and folder.
 * Both adding operations take a write lock, check the register, let the caller write the workbook,
 * then insert and commit, so a refusal or an exception from the file work leaves before a row is
 * added. Names and folders are upper-cased both when stored and when compared, so the two must
 * change together.
 */
#include "reports/books/MoldStore.h"

#include "core/SqlCondition.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "reports/common/ReportDefStore.h"

namespace qm::reports {

using common::StoreResult;

namespace {

// Reads columns by position, so each SELECT has to list book, folder and template in that order.
QVector<MoldRow> rowsOf(const db::RowSet& rs)
{
    QVector<MoldRow> out;
    out.reserve(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        out.push_back({db::RowSet::toText(rs.valueAt(r, 0)).trimmed(), db::RowSet::toText(rs.valueAt(r, 1)).trimmed(),
                       db::RowSet::toText(rs.valueAt(r, 2)).trimmed()});
    return out;
}

} // namespace

MoldStore::MoldStore(db::Connection& connection) : m_connection(connection)
{
}

QVector<MoldRow> MoldStore::all()
{
    return rowsOf(m_connection.query(
        QStringLiteral("SELECT 模板册名, 模板册路径, 模板名 FROM mold ORDER BY 模板册路径, 模板册名, 模板名")));
}

QVector<MoldRow> MoldStore::ofBookName(const QString& book)
{
    return rowsOf(m_connection.query(
        QStringLiteral("SELECT 模板册名, 模板册路径, 模板名 FROM mold WHERE 模板册名 = ? ORDER BY 模板册名, 模板名"),
        {book.trimmed().toUpper()}));
}

bool MoldStore::bookExists(const QString& book, const QString& folder)
{
    return core::anyRow(m_connection, QStringLiteral("mold"),
                        {QStringLiteral("模板册名 = ? AND 模板册路径 = ?"), {book.trimmed().toUpper(), folder.toUpper()}});
}

// Leaves the folder out, unlike bookExists: a template name counts as taken under a book's name in
// whichever folder the book lies.
bool MoldStore::templateExists(const QString& book, const QString& name)
{
    return core::anyRow(m_connection, QStringLiteral("mold"),
                        {QStringLiteral("模板册名 = ? AND 模板名 = ?"), {book.trimmed().toUpper(), name.trimmed().toUpper()}});
}

void MoldStore::add(const QString& book, const QString& name, const QString& folder)
{
    // Blank names are dropped without an error, so a book can get fewer rows than it has sheets.
    if (name.trimmed().isEmpty())
        return;
    m_connection.execute(QStringLiteral("INSERT INTO mold (模板册名, 模板名, 模板册路径) VALUES (?, ?, ?)"),
                         {book.trimmed().toUpper(), name.trimmed().toUpper(), folder.toUpper()});
}

StoreResult MoldStore::registerBook(const QString& book, const QString& folder, const QStringList& sheets, const BookWrite& write)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (bookExists(book, folder))
        return StoreResult::refused(QStringLiteral("模板册名重复！"));
    // Empty when there is no file to make, as when an existing workbook is registered.
    if (write)
        write();
    // Sheets A, B, C are inserted as C, B, A; the queries above sort their rows, so their results
    // don't depend on this order.
    for (auto it = sheets.crbegin(); it != sheets.crend(); ++it)
        add(book, *it, folder);
    tx.commit();
    return StoreResult::done();
}

StoreResult MoldStore::addTemplate(const QString& book, const QString& folder, const QString& name, const BookWrite& write)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (templateExists(book, name))
        return StoreResult::refused(QStringLiteral("报表模板已存在，请检查核实。"), ui::Icon::None);
    if (write)
        write();
    add(book, name, folder);
    tx.commit();
    return StoreResult::done();
}

StoreResult MoldStore::removeTemplate(const QString& book, const QString& folder, const QString& name)
{
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // No row deleted means the template is no longer registered, which is reported as a refusal
    // instead of passing as success.
    if (m_connection.execute(QStringLiteral("DELETE FROM mold WHERE 模板册名 = ? AND 模板册路径 = ? AND 模板名 = ?"),
                             {book.trimmed().toUpper(), folder.toUpper(), name.trimmed().toUpper()})
        == 0)
        return StoreResult::refused(kReportMissing);
    tx.commit();
    return StoreResult::done();
}

} // namespace qm::reports
