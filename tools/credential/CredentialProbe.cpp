#include "tools/credential/CredentialProbe.h"

#include "core/CredentialMessage.h"

#include <QTcpSocket>

namespace qm::tools {

namespace {

// A service answers at once and closes; a program that keeps silent is given this long.
constexpr int kWaitMs = 5000;

} // namespace

CredentialProbe::Answer CredentialProbe::ask(const QHostAddress& address, quint16 port, const QString& key, const QString& user)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    if (!socket.waitForConnected(kWaitMs))
        return Answer::Nothing;
    QByteArray message;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(kWaitMs))
        message += socket.readAll();
    message += socket.readAll();
    if (!core::CredentialMessage::fromTheService(message))
        return Answer::OtherProgram;
    return core::CredentialMessage::parse(key, message).user == user ? Answer::ThisSite : Answer::OtherSite;
}

} // namespace qm::tools
