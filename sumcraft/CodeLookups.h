#pragma once

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::sumcraft {

// The names that report formulas show beside their codes, the book-opening month and the
// company name: each one query, the first row read. No row gives "错误!" (0 for the month); a
// Null read fails.
class CodeLookups {
public:
    explicit CodeLookups(db::Connection& connection) : m_connection(connection) {}

    // The account's trimmed name; for a partner sub-account, whose name holds its partner's ID,
    // the partner's name.
    QString CateName(const QString& CateCode);
    // `table` and `column` are the member's own.
    QString lookup(const QString& table, const QString& column, const QString& code);
    qint16 JianZhangMonth();
    QString DW();

    static const QString kNotFound;

private:
    db::Connection& m_connection;
};

} // namespace qm::sumcraft
