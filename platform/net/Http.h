#pragma once

#include <QNetworkRequest>
#include <QUrl>

class QNetworkReply;

namespace qm::net {

class Cancellation;

// A transfer that delivers nothing for this long ends with a network error instead of hanging
// the program that waits for it.
inline constexpr int kStallTimeoutMs = 30000;

// Only web addresses are fetched: an address handed over by a server or a command line can't
// make the program read a local file or another scheme's resource.
void requireWebUrl(const QUrl& url);

// A request that always goes to the server: nothing is answered from a cache or kept in one.
QNetworkRequest freshRequest(const QUrl& url);

// Runs a local event loop until the reply has finished, so that a window keeps painting and
// taking clicks meanwhile. When the caller cancels, the reply is aborted and NetError(Cancelled)
// is thrown. Transport failures are left on the reply for the caller to judge.
void waitForReply(QNetworkReply& reply, const Cancellation* cancel);

// The reply's transport failure as a NetError (Network kind, with Qt's error code).
[[noreturn]] void throwReplyError(const QNetworkReply& reply);

} // namespace qm::net
