#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

namespace qm::brenvio {

// The TCP client that fetches the credential message. It sends nothing; the service answers as
// soon as the connection is accepted. The message is taken whole: when the service closes the
// connection, or, from a service that keeps it open, when the connection has stayed quiet for a
// while after more than the two 20-character fields have come. Then the connection is closed and
// later data are not read.
class CredentialClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultQuietMs = 1000;

    explicit CredentialClient(QObject* parent = nullptr);

    // Closes any earlier connection and starts connecting; does not wait. Errors (no host, a host
    // that cannot be found, a refused connection) are ignored: no message arrives.
    void connectTo(const QString& host, quint16 port);
    void close();
    void setQuietMs(int ms) { m_quiet.setInterval(ms); }

signals:
    void DataArrival(const QByteArray& message, const QString& localIp, const QString& remoteIp);

private:
    void read();
    void deliver();

    QTcpSocket m_socket;
    QTimer m_quiet;
    QByteArray m_buffer;
    QString m_localIp;
    QString m_remoteIp;
    bool m_open = false;
};

} // namespace qm::brenvio
