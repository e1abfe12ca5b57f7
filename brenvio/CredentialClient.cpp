#include "brenvio/CredentialClient.h"

#include "core/CredentialMessage.h"

#include <QHostAddress>

namespace qm::brenvio {

namespace {

QString addressText(const QHostAddress& address)
{
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    return mapped ? QHostAddress(v4).toString() : address.toString();
}

} // namespace

CredentialClient::CredentialClient(QObject* parent) : QObject(parent)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kDefaultQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        if (m_buffer.size() > 2 * core::CredentialMessage::kFieldWidth)
            deliver();
    });
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_localIp = addressText(m_socket.localAddress());
        m_remoteIp = addressText(m_socket.peerAddress());
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &CredentialClient::read);
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
        read();
        deliver();
    });
}

void CredentialClient::connectTo(const QString& host, quint16 port)
{
    close();
    m_open = true;
    m_socket.connectToHost(host, port);
}

void CredentialClient::close()
{
    m_open = false;
    m_quiet.stop();
    m_buffer.clear();
    m_socket.abort();
}

void CredentialClient::read()
{
    if (!m_open || !m_socket.isOpen())
        return;
    m_buffer += m_socket.readAll();
    if (!m_buffer.isEmpty())
        m_quiet.start();
}

void CredentialClient::deliver()
{
    if (!m_open || m_buffer.isEmpty())
        return;
    const QByteArray message = m_buffer;
    close();
    emit DataArrival(message, m_localIp, m_remoteIp);
}

} // namespace qm::brenvio
