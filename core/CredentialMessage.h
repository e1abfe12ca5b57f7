#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qm::core {

// The message with which the credential service hands the database user and password to
// Brenvio, as soon as Brenvio connects:
//   characters  1-20  the database user, scrambled (JiaMiMod), padded with blanks
//   characters 21-40  the password, scrambled the same way, padded with blanks
//   from 41 on        the command timeout in seconds, decimal digits
// A scrambled text may end with a blank, which the padding would swallow; so the service follows
// the timeout with "/" and the two scrambled lengths ("30/8/12"). A reader that takes the timeout
// as the number at the start of its field reads past them unchanged.
struct CredentialMessage {
    static constexpr int kFieldWidth = 20;

    QString user;                         // unscrambled
    QString password;                     // unscrambled
    std::optional<qint16> commandTimeout; // none when the number lies outside 16 bits

    // Fails (std::invalid_argument) when a scrambled text would not fit its field.
    static QByteArray build(const QString& key, const QString& user, const QString& password, int timeoutSeconds);
    // The message has the form the service writes, the two scrambled lengths after the timeout
    // (whatever key scrambled it).
    static bool fromTheService(const QByteArray& message);
    // Takes any text as it comes: a short or malformed message gives short or empty values.
    static CredentialMessage parse(const QString& key, const QByteArray& message);
};

} // namespace qm::core
