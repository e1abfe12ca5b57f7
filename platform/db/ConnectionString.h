#pragma once

#include <QString>

#include <optional>

namespace qm::db {

// A connection string of the system's documented form:
//   driver={sql server};database=D;uid=U;pwd=P;server=S
// The keys stand in this order and in lower case. The credential part (from after "uid=" up to
// ";server=") is cut out and put back unchanged into strings for other databases.
struct ConnectionString {
    QString driver = QStringLiteral("{sql server}");
    QString database;
    QString uid;
    QString pwd;
    QString server;

    // Throws DbError when the text is not of the documented form.
    static ConnectionString parse(const QString& text);
    static ConnectionString make(const QString& database, const QString& credential, const QString& server);

    QString credential() const; // "U;pwd=P"
    QString toString() const;
    ConnectionString withDatabase(const QString& name) const;
};

// The text between the first "uid=" and the first ";server=", compared case-sensitively;
// empty when either is missing.
std::optional<QString> credentialPart(const QString& connectionString);

} // namespace qm::db
