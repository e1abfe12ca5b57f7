#pragma once

#include "platform/error/NumberedError.h"

#include <QSqlError>
#include <QString>

#include <optional>

namespace qm::db {

// A database failure: the number and description that the windows show to the user.
class DbError : public error::NumberedError {
public:
    // The number reported when the driver gives none (a server that can't be reached, a refused
    // login): the generic failure code users of the system have always seen for such faults.
    static constexpr int kGenericFailure = kUnspecified;

    DbError(int number, const QString& description);
    static DbError fromSql(const QSqlError& error);
    // A text longer than its column (the SQL state "string data, right truncation"), refused
    // alike on both engines.
    static constexpr int kTextTooLong = 22001;
    // A write outside the write lock, refused by the engine (a read-only server transaction,
    // SQLite's authorizer): a fault of the program, never of the user's input.
    static constexpr int kUnlockedWrite = 50001;
    // A text that begins, ends or changes a transaction, or changes the session's read-only
    // setting (transactions are Transaction's alone), and a text of several statements: refused
    // before the engine runs them, faults of the program as an unlocked write is.
    static constexpr int kTransactionControl = 50002;
    static constexpr int kSeveralStatements = 50003;
    // A read or write of a record that is not there (deleted, or a cursor past its last row): the
    // number the windows have always shown for it, whatever text goes with it.
    static constexpr int kNoCurrentRecord = 3021;
    // The refusal of a text longer than its column; `width` when the engine named it.
    static DbError textTooLong(std::optional<int> width);

    // "number:description": how a failure crosses to another process (a D-Bus error reply).
    QString wireText() const;
    // The failure a wire text carries; none when the text holds no number before its colon.
    static std::optional<DbError> fromWireText(const QString& text);
};

} // namespace qm::db
