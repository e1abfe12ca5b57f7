#pragma once

#include <QString>

namespace qm::core {

// Users' passwords are kept only as salted hashes (libsodium's crypto_pwhash: Argon2id with a
// random salt, the parameters stored in the hash text). Trailing blanks of a password do not
// count, as the central database always compared them; letter case does.
class PasswordHash {
public:
    static QString make(const QString& password);
    // False for anything that is not a hash this class made, the empty text included.
    static bool verify(const QString& hash, const QString& password);

private:
    static QByteArray normalized(const QString& password);
};

} // namespace qm::core
