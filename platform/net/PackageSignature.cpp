/*
 * Finds, decodes and checks the detached signature of a package with libsodium. A key or signature
 * that doesn't fit ends in a NetError of kind Signature through refuse; a package that can't be
 * read gives kind File instead. verify returns normally only when the signature matches.
 */
#include "platform/net/PackageSignature.h"

#include "platform/net/NetError.h"

#include <QFile>

#include <sodium.h>

namespace qm::net {

namespace {

[[noreturn]] void refuse(const QString& why)
{
    throw NetError(NetError::Kind::Signature, why);
}

} // namespace

QUrl PackageSignature::addressFor(const QUrl& package)
{
    QUrl signature = package;
    // Only the path changes, so a query keeps its place: "/a.rar?v=1" becomes "/a.rar.sig?v=1".
    signature.setPath(package.path() + QStringLiteral(".sig"));
    return signature;
}

QByteArray PackageSignature::publicKey(const QString& text)
{
    // Blanks and line ends around the text are accepted, but a foreign character within it fails
    // the decoding instead of being skipped.
    const auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != crypto_sign_PUBLICKEYBYTES)
        refuse(QStringLiteral("the update-signing key is not the base64 text of an Ed25519 public key"));
    return decoded.decoded;
}

void PackageSignature::verify(const QString& package, const QByteArray& signature, const QByteArray& publicKey)
{
    // A repeated call returns 1, which is no failure, so verify can be called any number of times.
    if (sodium_init() < 0)
        refuse(QStringLiteral("libsodium can't be initialised"));
    // libsodium gets bare pointers for key and signature and reads fixed lengths from them, so
    // both sizes must be checked before the call.
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        refuse(QStringLiteral("not an Ed25519 public key"));
    if (signature.size() != crypto_sign_BYTES)
        refuse(QStringLiteral("the signature of %1 is not %2 bytes long").arg(package).arg(crypto_sign_BYTES));
    QFile file(package);
    if (!file.open(QIODevice::ReadOnly))
        throw NetError(NetError::Kind::File, file.errorString());
    // The detached check takes the message as one buffer, so the whole package is held in memory.
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw NetError(NetError::Kind::File, file.errorString());
    const auto bytes = [](const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); };
    if (crypto_sign_verify_detached(bytes(signature), bytes(content), static_cast<unsigned long long>(content.size()),
                                    bytes(publicKey))
        != 0)
        refuse(QStringLiteral("the signature of %1 does not match the update-signing key").arg(package));
}

} // namespace qm::net
