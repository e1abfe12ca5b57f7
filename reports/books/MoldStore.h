#pragma once

// The register of template books and their templates (mold): one row per template, every value
// upper-cased. The checks that keep it free of repeats run again under the write lock of the
// insert they guard.

#include "common/lists/StoreResult.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::reports {

struct MoldRow {
    QString book;
    QString folder;
    QString name; // the template, one sheet of the book

    bool operator==(const MoldRow&) const = default;
};

class MoldStore {
public:
    explicit MoldStore(db::Connection& connection);

    // Every row by folder, book and template: the tree's one pass.
    QVector<MoldRow> all();
    // The rows of every book of that file name, whatever its folder, by book and template.
    QVector<MoldRow> ofBookName(const QString& book);

    // The book file's own write (a new book saved, a sheet added), made after the register's check
    // and before its insert, in the same write-locked transaction: a refused check writes no file,
    // a failed file write (it throws) registers nothing, and two workstations never write the file
    // at once.
    using BookWrite = std::function<void()>;

    // A book registered with its sheets (from the last to the first, as the office lists them
    // backwards); refused when the folder holds a book of that name already.
    common::StoreResult registerBook(const QString& book, const QString& folder, const QStringList& sheets,
                                     const BookWrite& write = {});
    // A template added to a book; refused when a book of that name registers it already.
    common::StoreResult addTemplate(const QString& book, const QString& folder, const QString& name, const BookWrite& write = {});
    // Removes the template of the book in that folder only.
    common::StoreResult removeTemplate(const QString& book, const QString& folder, const QString& name);

    bool bookExists(const QString& book, const QString& folder);
    bool templateExists(const QString& book, const QString& name);

private:
    void add(const QString& book, const QString& name, const QString& folder);

    db::Connection& m_connection;
};

} // namespace qm::reports
