/*
 * Hashes passwords with libsodium and checks them against stored hashes. make and verify both
 * initialise the library first and pass the password through normalized, so the same trimming
 * applies on both sides.
 */
#include "core/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace qm::core {

namespace {

void ensureSodium()
{
    // Initialised once, on first use; a failure is remembered, so each later call throws too.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

} // namespace

QByteArray PasswordHash::normalized(const QString& password)
{
    qsizetype end = password.size();
    // Strips plain spaces only; a trailing tab still counts.
    while (end > 0 && password.at(end - 1) == u' ')
        --end;
    return password.left(end).toUtf8();
}

QString PasswordHash::make(const QString& password)
{
    ensureSodium();
    const QByteArray plain = normalized(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, plain.constData(), static_cast<unsigned long long>(plain.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(hash);
}

bool PasswordHash::verify(const QString& hash, const QString& password)
{
    ensureSodium();
    const QByteArray stored = hash.toLatin1();
    // crypto_pwhash_STRBYTES includes the terminating zero, so a hash text must be shorter than
    // that.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray plain = normalized(password);
    // The cost parameters come from the stored text, so hashes made with other limits still
    // verify.
    return crypto_pwhash_str_verify(stored.constData(), plain.constData(), static_cast<unsigned long long>(plain.size())) == 0;
}

} // namespace qm::core
