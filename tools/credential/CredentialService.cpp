/*
 * Sends one message, fixed at construction, to each client that connects, without reading anything
 * from it.
 */
#include "tools/credential/CredentialService.h"

#include <QTcpSocket>

namespace qm::tools {

CredentialService::CredentialService(QByteArray message, QObject* parent) : QObject(parent), m_message(std::move(message))
{
    connect(&m_server, &QTcpServer::newConnection, this, &CredentialService::answer);
}

bool CredentialService::listen(const QHostAddress& address, quint16 port)
{
    return m_server.listen(address, port);
}

void CredentialService::answer()
{
    // Several clients may be waiting at one signal, so the queue is emptied until it gives null.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        socket->write(m_message);
        socket->disconnectFromHost(); // after the message has gone out
    }
}

} // namespace qm::tools
