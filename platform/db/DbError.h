#pragma once

#include <QSqlError>
#include <QString>

#include <stdexcept>

namespace qm::db {

// A database failure: the number and description that the windows show to the user.
class DbError : public std::runtime_error {
public:
    // The number reported when the driver gives none (a server that can't be reached, a refused
    // login): the generic failure code users of the system have always seen for such faults.
    static constexpr int kGenericFailure = -2147467259;

    DbError(int number, const QString& description);
    static DbError fromSql(const QSqlError& error);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace qm::db
