/*
 * Turns ClsFun calls into D-Bus messages to one server object, and the replies into values or a
 * db::DbError. The constructor has the factory make the object and points the typed proxy at its
 * path. The macro-made members pass their pending replies to `answer`, which waits for them or, in
 * a batch, stores them. FunCall data goes through a typed member in `number`, or many calls to a
 * message through `sendAnswers` and `answersOf`, outside the batch.
 */
#include "sumcraft/client/SumcraftLink.h"

#include "platform/bus/BusProgram.h"
#include "platform/db/DbError.h"
#include "sumcraft/client/SumcraftBus.h"

#include "SumcraftClsFunProxy.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QHash>

namespace qm::sumcraft {

namespace {

// A report function may run several statements of up to 30 s each.
constexpr int kSumcraftCallTimeoutMs = 300'000;
constexpr int kSumcraftStartTimeoutMs = 15'000;
constexpr int kSumcraftReleaseTimeoutMs = 5'000;
constexpr qsizetype kBatchWindow = 128; // replies a batch leaves outstanding at most

// Made for each use: tests name another service through the environment.
bus::BusProgram sumcraftProgram()
{
    return bus::BusProgram({SumcraftBus::serviceName(), QStringLiteral("sumcraft"),
                            QStringLiteral("无法连接报表函数组件 Sumcraft："), SumcraftBus::endingErrorName(), 2});
}

} // namespace

QString SumcraftLink::programPath()
{
    return bus::BusProgram::programPath(QStringLiteral("sumcraft"));
}

SumcraftLink::SumcraftLink()
{
    const QDBusMessage reply =
        sumcraftProgram().attach(QDBusMessage::createMethodCall(SumcraftBus::serviceName(), SumcraftBus::factoryPath(),
                                                                SumcraftBus::factoryInterface(), QStringLiteral("Create")),
                                 kSumcraftStartTimeoutMs);
    // An error reply and a reply without arguments both end here, so constFirst below has an
    // element to read. A throw leaves the link unconstructed: the destructor never runs without
    // m_fun.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        throw SumcraftBus::toDbError(reply);
    m_path = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
    m_fun = std::make_unique<SumcraftClsFunProxy>(SumcraftBus::serviceName(), m_path, QDBusConnection::sessionBus());
    m_fun->setTimeout(kSumcraftCallTimeoutMs);
}

SumcraftLink::~SumcraftLink()
{
    // The release gets 5 s instead of a call's 300 s, so a silent server can't hold up the client
    // for long. Its outcome is ignored.
    m_fun->setTimeout(kSumcraftReleaseTimeoutMs);
    m_fun->Release().waitForFinished();
}

// Counts the call before its outcome is known, so failed calls count too. In a batch the caller
// gets T{} at once and an error stays in the stored reply; otherwise this blocks and throws.
template <class T>
T SumcraftLink::answer(QDBusPendingReply<T> reply)
{
    ++m_calls;
    if (m_batch) {
        m_batch->push_back(reply);
        // Now and then the batch waits for the server to catch up, which keeps the replies
        // outstanding on the bus few.
        if (m_batch->size() % kBatchWindow == 0)
            m_batch->back().waitForFinished();
        return T{};
    }
    reply.waitForFinished();
    if (reply.isError())
        throw SumcraftBus::toDbError(reply.reply());
    return reply.value();
}

void SumcraftLink::beginBatch()
{
    // The calls of the batch reach the server after this one, in order: they read the books once.
    m_fun->HoldReads();
    // Opened after HoldReads is sent, whose reply is thus not in the list: reply i belongs to the
    // i-th batched call.
    m_batch.emplace();
}

// An error in a batched reply is not thrown here: the caller must check each returned reply.
// Without beginBatch the list is empty.
QVector<QDBusPendingCall> SumcraftLink::endBatch()
{
    QVector<QDBusPendingCall> replies = m_batch.value_or(QVector<QDBusPendingCall>());
    // Closed before the waits, so that members called later wait for their own answers again, even
    // if the release throws.
    m_batch.reset();
    for (QDBusPendingCall& reply : replies)
        reply.waitForFinished();
    // What the client writes next must be read anew: the release is waited for.
    answer(m_fun->ReleaseReads());
    return replies;
}

// Being static, it reaches neither the batch nor the count: a call without a result blocks here
// even between beginBatch and endBatch.
void SumcraftLink::answer(QDBusPendingReply<> reply)
{
    reply.waitForFinished();
    if (reply.isError())
        throw SumcraftBus::toDbError(reply.reply());
}

// Each function through its typed call.
#define QM_CLSFUN_CALL(result, name, parameters, defaulted, arguments)                                                           \
    result SumcraftLink::name parameters                                                                                         \
    {                                                                                                                            \
        return answer(m_fun->name arguments);                                                                                    \
    }
QM_CLSFUN_MEMBERS(QM_CLSFUN_CALL)
#undef QM_CLSFUN_CALL

double SumcraftLink::number(const FunCall& call)
{
    // QList::value past the end gives an invalid QVariant, so a missing argument reads as 0, an
    // empty text or false.
    const QVariantList& a = call.args;
    const auto int16 = [&](int i) { return qint16(a.value(i).toInt()); };
    const auto text = [&](int i) { return a.value(i).toString(); };
    const auto flag = [&](int i) { return a.value(i).toBool(); };
    using Account = double (SumcraftLink::*)(qint16, const QString&, const QString&, const QString&, const QString&, bool);
    using Period = double (SumcraftLink::*)(qint16, qint16, const QString&, const QString&, const QString&, const QString&,
                                            const QString&, bool);
    static const QHash<QString, Account> accounts{{QStringLiteral("JF"), &SumcraftLink::JF},
                                                  {QStringLiteral("DF"), &SumcraftLink::DF},
                                                  {QStringLiteral("MJ"), &SumcraftLink::MJ},
                                                  {QStringLiteral("MD"), &SumcraftLink::MD}};
    static const QHash<QString, Period> periods{{QStringLiteral("GF"), &SumcraftLink::GF},
                                                {QStringLiteral("XF"), &SumcraftLink::XF},
                                                {QStringLiteral("GDB"), &SumcraftLink::GDB},
                                                {QStringLiteral("ZYB"), &SumcraftLink::ZYB}};
    // *m is the member pointer, called on this link: MJ with month 0 and account 1001 becomes
    // MJ(0, "1001", ...). In an open batch the result is 0, as for a direct call.
    if (const auto m = accounts.constFind(call.member); m != accounts.cend())
        return (this->**m)(int16(0), text(1), text(2), text(3), text(4), flag(5));
    if (const auto m = periods.constFind(call.member); m != periods.cend())
        return (this->**m)(int16(0), int16(1), text(2), text(3), text(4), text(5), text(6), flag(7));
    if (call.member == QStringLiteral("JianZhangMonth"))
        return JianZhangMonth();
    throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("Sumcraft 没有成员 %1").arg(call.member));
}

QVector<std::optional<double>> SumcraftLink::Answers(const QVector<FunCall>& calls)
{
    return answersOf(sendAnswers(calls), calls.size());
}

QDBusPendingCall SumcraftLink::sendAnswers(const QVector<FunCall>& calls)
{
    const FunBatch batch = FunBatch::of(calls);
    // Counts the calls, not the message: 40 calls add 40, and none if FunBatch::of throws.
    m_calls += calls.size();
    return m_fun->Answers(batch.members, batch.counts, batch.kinds, batch.values, batch.texts);
}

QVector<std::optional<double>> SumcraftLink::answersOf(const QDBusPendingCall& sent, qsizetype callCount)
{
    QDBusPendingReply<QList<double>, QList<bool>> reply = sent;
    reply.waitForFinished();
    if (reply.isError())
        throw SumcraftBus::toDbError(reply.reply());
    const QList<double> values = reply.argumentAt<0>();
    const QList<bool> answered = reply.argumentAt<1>();
    // All slots start empty. With three calls and answered {true, false, true}, slots 0 and 2 take
    // their values and slot 1 stays empty, as do slots beyond a shorter reply.
    QVector<std::optional<double>> out(callCount);
    for (qsizetype i = 0; i < callCount && i < values.size() && i < answered.size(); ++i)
        if (answered.at(i))
            out[i] = values.at(i);
    return out;
}

void SumcraftLink::HoldReads()
{
    answer(m_fun->HoldReads());
}

void SumcraftLink::ReadVouchers(const QList<int>& AutoNums)
{
    answer(m_fun->ReadVouchers(AutoNums));
}

} // namespace qm::sumcraft
