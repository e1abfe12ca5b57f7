#pragma once

#include "sumcraft/client/ClsFunMembers.h"
#include "sumcraft/client/FunCall.h"

#include <QDBusPendingReply>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

class SumcraftClsFunProxy;

namespace qm::sumcraft {

// One ClsFun object of Sumcraft, the report-function server, as a client holds it. Sumcraft is a
// program of its own that serves the session on the D-Bus session bus; creating a link starts it
// when its name is not on the bus and makes a new, independent object there, which the link's
// end releases. The members, their order, types and defaults are those of ClsFun; optional
// parameters always travel with their defaults filled in.
// The trapped members answer their failure results (see LastError); a failure of an untrapped
// member (JianZhangMonth, DF, XF, GDB, ZYB), and a server that can't be reached, reach the caller
// as a db::DbError. The calls go through the typed proxy generated from the interface description
// (Sumcraft.ClsFun.xml) that the server's adaptor comes from.
class SumcraftLink {
public:
    SumcraftLink();
    ~SumcraftLink();
    SumcraftLink(const SumcraftLink&) = delete;
    SumcraftLink& operator=(const SumcraftLink&) = delete;

    // The members, in their order on the bus (Sumcraft.ClsFun.xml), OpenCon to LastError: the
    // object's last trapped failure, as its log line reads; empty when the last call succeeded.
    // Every other call clears it, so that a 0 or an empty text can be told from a failure.
    QM_CLSFUN_MEMBERS(QM_CLSFUN_DECLARE)

    // Calls made between the two are sent without waiting for their answers, which then read 0,
    // an empty text or no failure; endBatch waits for every answer and hands the replies back in
    // the order of the calls, which the server answers one after the other. A client that knows
    // its calls ahead thus pays one wait for them all instead of one a call. The server holds its
    // reads for the batch: the calls see the books as the first of them read them, so nothing the
    // client depends on may be written before endBatch.
    void beginBatch();
    QVector<QDBusPendingCall> endBatch();
    bool batching() const { return m_batch.has_value(); }
    qsizetype batchSize() const { return m_batch ? m_batch->size() : 0; }

    // A numeric member called as data, through its typed member above.
    double number(const FunCall& call);
    // Many numeric calls in one message, answered one after the other: a call's value, or
    // nothing when it failed. The server logs no failure of these: a client meets one by making
    // the call again.
    QVector<std::optional<double>> Answers(const QVector<FunCall>& calls);
    // The same message sent without waiting: its answers are taken with answersOf, meanwhile
    // the client works on while the server reads.
    QDBusPendingCall sendAnswers(const QVector<FunCall>& calls);
    QVector<std::optional<double>> answersOf(const QDBusPendingCall& sent, qsizetype callCount);
    // The server holds its reads from now until the object ends (see ClsFun::HoldReads).
    void HoldReads();
    // The held reads take in the lines of these vouchers, written since (see ClsFun::ReadVouchers).
    void ReadVouchers(const QList<int>& AutoNums);

    // The calls answered with a value so far, the batched ones included.
    qint64 callsMade() const { return m_calls; }

    // The object's path on the bus.
    const QString& path() const { return m_path; }
    // The program started when Sumcraft is not on the bus.
    static QString programPath();

private:
    // The answer of a call, or its failure as a db::DbError.
    template <class T>
    T answer(QDBusPendingReply<T> reply);
    static void answer(QDBusPendingReply<> reply);

    QString m_path;
    std::optional<QVector<QDBusPendingCall>> m_batch;
    qint64 m_calls = 0;
    std::unique_ptr<SumcraftClsFunProxy> m_fun;
};

} // namespace qm::sumcraft
