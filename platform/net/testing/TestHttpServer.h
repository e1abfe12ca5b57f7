#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;

namespace qm::net::testing {

struct HttpRequest {
    QByteArray method;
    QByteArray target;                     // path and query as sent
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body;
    qint64 declaredLength = -1; // Content-Length sent; -1: the body's size. More than the body cuts it short.
};

// A small HTTP/1.1 server on the loopback interface, one request per connection, answering
// through a handler. It runs on the test's own thread: the code under test serves it whenever it
// waits in an event loop.
class TestHttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit TestHttpServer(Handler handler);
    ~TestHttpServer() override;

    QUrl url(const QString& pathAndQuery) const;
    const QList<HttpRequest>& requests() const { return m_requests; }

private:
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const HttpRequest& request);

    QTcpServer m_server;
    Handler m_handler;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<HttpRequest> m_requests;
};

} // namespace qm::net::testing
