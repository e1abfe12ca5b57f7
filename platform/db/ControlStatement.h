#pragma once

// Transaction control belongs to Transaction alone. A text handed to the connection that begins,
// ends or changes a transaction, or changes a session setting the write rule stands on, would
// take a write past the lock or commit half of a locked one; a text of several statements would
// carry such a statement behind a harmless first one. Both are refused before they run.

#include "platform/db/DbError.h"

#include <QString>
#include <QStringView>

namespace qm::db {

class ControlStatement {
public:
    enum class Kind {
        Plain,
        // More than one statement (empty ones aside), the first not of the kind below.
        Several,
        // BEGIN, START, COMMIT, END, ROLLBACK, ABORT, SAVEPOINT, RELEASE, PREPARE TRANSACTION; DO
        // and CALL, which may commit and begin transactions of their own; SET and RESET of a
        // transaction's or the session's transaction characteristics and of the quoting the
        // connection reads texts by. The first statement of the text.
        Control,
    };

    // The text read as PostgreSQL reads it with standard conforming strings: quoted texts,
    // quoted names, dollar-quoted bodies and comments hide what they hold.
    static Kind of(QStringView sql);
    // The refusal of a text of that kind (not Plain).
    static DbError refusal(Kind kind, const QString& sql);
};

} // namespace qm::db
