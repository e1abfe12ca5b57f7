#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

namespace qm::tools {

// The credential service of a site: it answers every connection with the credential message
// (core::CredentialMessage) and closes it. Whoever reaches the port learns the database
// credentials, so it listens only where the workstations are (see --listen).
class CredentialService : public QObject {
    Q_OBJECT
public:
    explicit CredentialService(QByteArray message, QObject* parent = nullptr);

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

private:
    void answer();

    QTcpServer m_server;
    QByteArray m_message;
};

} // namespace qm::tools
