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
constexpr qsizetype kBatchWindow = 128;  // replies a batch leaves outstanding at most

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
    const QDBusMessage reply = sumcraftProgram().attach(
        QDBusMessage::createMethodCall(SumcraftBus::serviceName(), SumcraftBus::factoryPath(),
                                       SumcraftBus::factoryInterface(), QStringLiteral("Create")),
        kSumcraftStartTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        throw SumcraftBus::toDbError(reply);
    m_path = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
    m_fun = std::make_unique<SumcraftClsFunProxy>(SumcraftBus::serviceName(), m_path, QDBusConnection::sessionBus());
    m_fun->setTimeout(kSumcraftCallTimeoutMs);
}

SumcraftLink::~SumcraftLink()
{
    m_fun->setTimeout(kSumcraftReleaseTimeoutMs);
    m_fun->Release().waitForFinished();
}

template <class T> T SumcraftLink::answer(QDBusPendingReply<T> reply)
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
    m_batch.emplace();
}

QVector<QDBusPendingCall> SumcraftLink::endBatch()
{
    QVector<QDBusPendingCall> replies = m_batch.value_or(QVector<QDBusPendingCall>());
    m_batch.reset();
    for (QDBusPendingCall& reply : replies)
        reply.waitForFinished();
    // What the client writes next must be read anew: the release is waited for.
    answer(m_fun->ReleaseReads());
    return replies;
}

void SumcraftLink::answer(QDBusPendingReply<> reply)
{
    reply.waitForFinished();
    if (reply.isError())
        throw SumcraftBus::toDbError(reply.reply());
}

void SumcraftLink::OpenCon(const QString& ConString)
{
    answer(m_fun->OpenCon(ConString));
}

QString SumcraftLink::CateName(const QString& CateCode)
{
    return answer(m_fun->CateName(CateCode));
}

QString SumcraftLink::PZName(const QString& CateCode)
{
    return answer(m_fun->PZName(CateCode));
}

QString SumcraftLink::Unit(const QString& CateCode)
{
    return answer(m_fun->Unit(CateCode));
}

QString SumcraftLink::PZGg(const QString& CateCode)
{
    return answer(m_fun->PZGg(CateCode));
}

QString SumcraftLink::PZXh(const QString& CateCode)
{
    return answer(m_fun->PZXh(CateCode));
}

QString SumcraftLink::tzZBName(const QString& CateCode)
{
    return answer(m_fun->tzZBName(CateCode));
}

QString SumcraftLink::tzZBTJBm(const QString& CateCode)
{
    return answer(m_fun->tzZBTJBm(CateCode));
}

QString SumcraftLink::tzUnit(const QString& CateCode)
{
    return answer(m_fun->tzUnit(CateCode));
}

QString SumcraftLink::tzBBTJBZz(qint16 Year, const QString& BaobiaoCode, const QString& TJBZ)
{
    return answer(m_fun->tzBBTJBZz(Year, BaobiaoCode, TJBZ));
}

QString SumcraftLink::jxcPiaojuLXName(const QString& CateCode)
{
    return answer(m_fun->jxcPiaojuLXName(CateCode));
}

QString SumcraftLink::sldgBaobiaoLXName(const QString& CateCode)
{
    return answer(m_fun->sldgBaobiaoLXName(CateCode));
}

qint16 SumcraftLink::JianZhangMonth()
{
    return answer(m_fun->JianZhangMonth());
}

QString SumcraftLink::DW()
{
    return answer(m_fun->DW());
}

double SumcraftLink::JF(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return answer(m_fun->JF(Month, CateCode, RMB, FZHSName, FZHSValue, PzFw));
}

double SumcraftLink::GF(qint16 Year, qint16 Month, const QString& CateCode, const QString& RMB, const QString& PZ,
                        const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    return answer(m_fun->GF(Year, Month, CateCode, RMB, PZ, FZHSName, FZHSValue, PzFw));
}

double SumcraftLink::DF(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return answer(m_fun->DF(Month, CateCode, RMB, FZHSName, FZHSValue, PzFw));
}

double SumcraftLink::XF(qint16 Year, qint16 Month, const QString& CateCode, const QString& RMB, const QString& PZ,
                        const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    return answer(m_fun->XF(Year, Month, CateCode, RMB, PZ, FZHSName, FZHSValue, PzFw));
}

double SumcraftLink::GDB(qint16 Year, qint16 Month, const QString& CateCode, const QString& SZLX,
                         const QString& tjZBMC, const QString& FZBZName, const QString& FZBZValue, bool ZBFw)
{
    return answer(m_fun->GDB(Year, Month, CateCode, SZLX, tjZBMC, FZBZName, FZBZValue, ZBFw));
}

double SumcraftLink::ZYB(qint16 Year, qint16 Month, const QString& CateCode, const QString& SZLX,
                         const QString& tjZBMC, const QString& FZBZName, const QString& FZBZValue, bool ZBFw)
{
    return answer(m_fun->ZYB(Year, Month, CateCode, SZLX, tjZBMC, FZBZName, FZBZValue, ZBFw));
}

double SumcraftLink::MJ(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return answer(m_fun->MJ(Month, CateCode, RMB, FZHSName, FZHSValue, PzFw));
}

double SumcraftLink::MD(qint16 Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return answer(m_fun->MD(Month, CateCode, RMB, FZHSName, FZHSValue, PzFw));
}

QString SumcraftLink::LastError()
{
    return answer(m_fun->LastError());
}

double SumcraftLink::number(const FunCall& call)
{
    const QVariantList& a = call.args;
    const auto int16 = [&](int i) { return qint16(a.value(i).toInt()); };
    const auto text = [&](int i) { return a.value(i).toString(); };
    const auto flag = [&](int i) { return a.value(i).toBool(); };
    using Account = double (SumcraftLink::*)(qint16, const QString&, const QString&, const QString&, const QString&, bool);
    using Period = double (SumcraftLink::*)(qint16, qint16, const QString&, const QString&, const QString&, const QString&,
                                            const QString&, bool);
    static const QHash<QString, Account> accounts{{QStringLiteral("JF"), &SumcraftLink::JF}, {QStringLiteral("DF"), &SumcraftLink::DF},
                                                  {QStringLiteral("MJ"), &SumcraftLink::MJ}, {QStringLiteral("MD"), &SumcraftLink::MD}};
    static const QHash<QString, Period> periods{{QStringLiteral("GF"), &SumcraftLink::GF}, {QStringLiteral("XF"), &SumcraftLink::XF},
                                                {QStringLiteral("GDB"), &SumcraftLink::GDB}, {QStringLiteral("ZYB"), &SumcraftLink::ZYB}};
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
    m_calls += calls.size();
    return m_fun->Answers(batch.members, batch.counts, batch.kinds, batch.values, batch.texts);
}

QVector<std::optional<double>> SumcraftLink::answersOf(QDBusPendingCall sent, qsizetype callCount)
{
    QDBusPendingReply<QList<double>, QList<bool>> reply = sent;
    reply.waitForFinished();
    if (reply.isError())
        throw SumcraftBus::toDbError(reply.reply());
    const QList<double> values = reply.argumentAt<0>();
    const QList<bool> answered = reply.argumentAt<1>();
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
