#pragma once

#include <QSqlError>
#include <QString>

#include <optional>
#include <stdexcept>

namespace qm::db {

// A database failure: the number and description that the windows show to the user.
class DbError : public std::runtime_error {
public:
    // The number reported when the driver gives none (a server that can't be reached, a refused
    // login): the generic failure code users of the system have always seen for such faults.
    static constexpr int kGenericFailure = -2147467259;
    // A text longer than its column (the SQL state "string data, right truncation"), refused
    // alike on both engines.
    static constexpr int kTextTooLong = 22001;

    DbError(int number, const QString& description);
    static DbError fromSql(const QSqlError& error);
    // The refusal of a text longer than its column; `width` when the engine named it.
    static DbError textTooLong(std::optional<int> width);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace qm::db
