#include "platform/net/testing/TestHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

using qm::net::testing::HttpRequest;
using qm::net::testing::HttpResponse;
using qm::net::testing::TestHttpServer;

// A test ends while a client still holds a connection with half a request sent: the server goes
// with the connection open and must not touch what it has freed already (the sanitizer build
// reports it; elsewhere it corrupted the heap now and then).
TEST(TestHttpServer, GoesWhileAClientIsStillConnected)
{
    QTcpSocket client;
    {
        TestHttpServer server([](const HttpRequest&) { return HttpResponse{}; });
        client.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(server.url(QStringLiteral("/")).port()));
        ASSERT_TRUE(client.waitForConnected(5000));
        client.write("GET /half HTTP/1.1\r\n");
        ASSERT_TRUE(client.waitForBytesWritten(5000));
        // The server takes the connection and reads the half request.
        const QDeadlineTimer deadline(500);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(server.requests().isEmpty());
    }
    EXPECT_TRUE(client.state() == QAbstractSocket::UnconnectedState || client.waitForDisconnected(5000));
}
