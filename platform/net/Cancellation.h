#pragma once

#include <QObject>

namespace qm::net {

// Lets a window give up a running call or download: waits end at once and throw
// NetError::Kind::Cancelled, and the transfer is aborted.
class Cancellation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void cancel();
    void reset() { m_cancelled = false; }
    bool isCancelled() const { return m_cancelled; }
    void throwIfCancelled() const;

signals:
    void cancelled();

private:
    bool m_cancelled = false;
};

} // namespace qm::net
