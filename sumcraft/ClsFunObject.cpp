#include "sumcraft/ClsFunObject.h"

#include "platform/db/DbError.h"
#include "sumcraft/client/SumcraftBus.h"

#include "SumcraftClsFunAdaptor.h"

#include <QDBusError>
#include <QDBusMessage>

#include <algorithm>
#include <utility>

namespace qm::sumcraft {

ClsFunObject::ClsFunObject(QString owner, QObject* parent) : QObject(parent), m_owner(std::move(owner))
{
    new SumcraftClsFunAdaptor(this);
}

bool ClsFunObject::fromOwner()
{
    if (message().service() == m_owner)
        return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("该对象属于另一个客户"));
    return false;
}

template <class Body> auto ClsFunObject::serve(Body&& body) -> decltype(body())
{
    if (!fromOwner())
        return {};
    try {
        return body();
    } catch (const db::DbError& e) {
        sendErrorReply(SumcraftBus::databaseErrorName(), SumcraftBus::errorMessage(e));
        return {};
    }
}

void ClsFunObject::OpenCon(const QString& ConString)
{
    serve([&] {
        m_fun.OpenCon(ConString);
        return 0;
    });
}

QString ClsFunObject::CateName(const QString& CateCode)
{
    return serve([&] { return m_fun.CateName(CateCode); });
}

QString ClsFunObject::PZName(const QString& CateCode)
{
    return serve([&] { return m_fun.PZName(CateCode); });
}

QString ClsFunObject::Unit(const QString& CateCode)
{
    return serve([&] { return m_fun.Unit(CateCode); });
}

QString ClsFunObject::PZGg(const QString& CateCode)
{
    return serve([&] { return m_fun.PZGg(CateCode); });
}

QString ClsFunObject::PZXh(const QString& CateCode)
{
    return serve([&] { return m_fun.PZXh(CateCode); });
}

QString ClsFunObject::tzZBName(const QString& CateCode)
{
    return serve([&] { return m_fun.tzZBName(CateCode); });
}

QString ClsFunObject::tzZBTJBm(const QString& CateCode)
{
    return serve([&] { return m_fun.tzZBTJBm(CateCode); });
}

QString ClsFunObject::tzUnit(const QString& CateCode)
{
    return serve([&] { return m_fun.tzUnit(CateCode); });
}

QString ClsFunObject::tzBBTJBZz(short Year, const QString& BaobiaoCode, const QString& TJBZ)
{
    return serve([&] { return m_fun.tzBBTJBZz(Year, BaobiaoCode, TJBZ); });
}

QString ClsFunObject::jxcPiaojuLXName(const QString& CateCode)
{
    return serve([&] { return m_fun.jxcPiaojuLXName(CateCode); });
}

QString ClsFunObject::sldgBaobiaoLXName(const QString& CateCode)
{
    return serve([&] { return m_fun.sldgBaobiaoLXName(CateCode); });
}

short ClsFunObject::JianZhangMonth()
{
    return serve([&] { return m_fun.JianZhangMonth(); });
}

QString ClsFunObject::DW()
{
    return serve([&] { return m_fun.DW(); });
}

double ClsFunObject::JF(short Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return serve([&] { return m_fun.JF(Month, CateCode, RMB, FZHSName, FZHSValue, PzFw); });
}

double ClsFunObject::GF(short Year, short Month, const QString& CateCode, const QString& RMB, const QString& PZ,
                        const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    return serve([&] { return m_fun.GF(Year, Month, CateCode, RMB, PZ, FZHSName, FZHSValue, PzFw); });
}

double ClsFunObject::DF(short Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return serve([&] { return m_fun.DF(Month, CateCode, RMB, FZHSName, FZHSValue, PzFw); });
}

double ClsFunObject::XF(short Year, short Month, const QString& CateCode, const QString& RMB, const QString& PZ,
                        const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    return serve([&] { return m_fun.XF(Year, Month, CateCode, RMB, PZ, FZHSName, FZHSValue, PzFw); });
}

double ClsFunObject::GDB(short Year, short Month, const QString& CateCode, const QString& SZLX, const QString& tjZBMC,
                         const QString& FZBZName, const QString& FZBZValue, bool ZBFw)
{
    return serve([&] { return m_fun.GDB(Year, Month, CateCode, SZLX, tjZBMC, FZBZName, FZBZValue, ZBFw); });
}

double ClsFunObject::ZYB(short Year, short Month, const QString& CateCode, const QString& SZLX, const QString& tjZBMC,
                         const QString& FZBZName, const QString& FZBZValue, bool ZBFw)
{
    return serve([&] { return m_fun.ZYB(Year, Month, CateCode, SZLX, tjZBMC, FZBZName, FZBZValue, ZBFw); });
}

double ClsFunObject::MJ(short Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return serve([&] { return m_fun.MJ(Month, CateCode, RMB, FZHSName, FZHSValue, PzFw); });
}

double ClsFunObject::MD(short Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                        const QString& FZHSValue, bool PzFw)
{
    return serve([&] { return m_fun.MD(Month, CateCode, RMB, FZHSName, FZHSValue, PzFw); });
}

QString ClsFunObject::LastError()
{
    return serve([&] { return m_fun.LastError(); });
}

QList<double> ClsFunObject::Answers(const QList<int>& Members, const QList<int>& ArgumentCounts, const QByteArray& Kinds,
                                   const QList<int>& Arguments, const QStringList& Texts, QList<bool>& Answered)
{
    return serve([&] {
        const QVector<FunCall> calls = FunBatch{Members, ArgumentCounts, Kinds, Arguments, Texts}.calls();
        QList<double> values;
        Answered.clear();
        for (const std::optional<double>& v : m_fun.Answers(calls)) {
            values << v.value_or(0.0);
            Answered << v.has_value();
        }
        return values;
    });
}

void ClsFunObject::HoldReads()
{
    serve([&] {
        m_fun.HoldReads();
        return 0;
    });
}

void ClsFunObject::ReleaseReads()
{
    serve([&] {
        m_fun.ReleaseReads();
        return 0;
    });
}

void ClsFunObject::ReadVouchers(const QList<int>& AutoNums)
{
    serve([&] {
        m_fun.ReadVouchers(AutoNums);
        return 0;
    });
}

void ClsFunObject::Release()
{
    if (fromOwner())
        emit released();
}

} // namespace qm::sumcraft
