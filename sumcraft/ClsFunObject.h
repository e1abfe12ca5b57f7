#pragma once

#include "sumcraft/ClsFun.h"

#include <QDBusContext>
#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <deque>
#include <functional>

namespace qm::sumcraft {

// One ClsFun object served on the bus at a path of its own, for the client that created it, through
// the adaptor generated from the interface description (client/Sumcraft.ClsFun.xml), which calls
// the members below. A failure of an untrapped member goes back as an error reply with its number
// and description.
// The server has one thread for all its objects. A batch (Answers), and a list of vouchers
// (ReadVouchers), are worked on a part of at most kSliceMs at a time, and between the parts the
// server takes the messages of every other object: no client waits for another's batch. The
// object's own messages wait for the batch and are answered after it, in their order.
class ClsFunObject : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    ClsFunObject(QString owner, QObject* parent = nullptr);

    const QString& owner() const { return m_owner; }

    // How long a batch answers on before the server takes other messages (a call that takes
    // longer ends first).
    static constexpr int kSliceMs = 20;

    // Its client is gone or let it go: what the object was working on, and what waited behind
    // it, goes at once, before the object itself goes.
    void drop() { m_work.clear(); }

signals:
    void released();

public:
    // The functions, each forwarded to ClsFun.
    QM_CLSFUN_MEMBERS(QM_CLSFUN_DECLARE)
    QList<double> Answers(const QList<int>& Members, const QList<int>& ArgumentCounts, const QByteArray& Kinds,
                          const QList<int>& Arguments, const QStringList& Texts, QList<bool>& Answered);
    void HoldReads();
    void ReleaseReads();
    void ReadVouchers(const QList<int>& AutoNums);
    void Release();

private:
    // One message's work, a part at a time: true once it is done and answered; a part stops when
    // `enough` says so.
    using Work = std::function<bool(const std::function<bool()>& enough)>;
    // Runs a member for its owner, at once or behind the batch under way; anyone else, and a
    // failure, get an error reply.
    template <class Body>
    auto serve(Body body) -> decltype(body());
    bool fromOwner();
    // Does the work at once when the object has none under way, else after what it has.
    void queue(Work work);
    void workOn();

    ClsFun m_fun;
    QString m_owner;
    std::deque<Work> m_work; // after m_fun, so that it ends first
    bool m_working = false;
};

} // namespace qm::sumcraft
