#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace qm::net {

// The detached Ed25519 signature of an update package: the 64 bytes that, for example,
// "openssl pkeyutl -sign -rawin" writes, fetched from the package's address with ".sig" added.
// The public key is kept in the site's settings as the base64 text of its 32 bytes.
class PackageSignature {
public:
    static QUrl addressFor(const QUrl& package);

    // The key's 32 bytes; throws NetError(Signature) when the text is no such key.
    static QByteArray publicKey(const QString& text);

    // Throws NetError(Signature) unless `signature` signs the whole file with `publicKey`, and
    // NetError(File) when the file can't be read.
    static void verify(const QString& package, const QByteArray& signature, const QByteArray& publicKey);
};

} // namespace qm::net
