#include "sumcraft/ClsFunObject.h"

#include "platform/db/DbError.h"
#include "sumcraft/CallBounds.h"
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

template <class Body>
auto ClsFunObject::serve(Body&& body) -> decltype(body())
{
    using Result = decltype(body());
    if (!fromOwner())
        return Result();
    try {
        return body();
    } catch (const db::DbError& e) {
        sendErrorReply(SumcraftBus::databaseErrorName(), SumcraftBus::errorMessage(e));
        return Result();
    }
}

// Each function for the object's owner, its failure and texts beyond the bounds an error reply.
#define QM_CLSFUN_SERVE(result, name, parameters, defaulted, arguments)                                                          \
    result ClsFunObject::name parameters                                                                                         \
    {                                                                                                                            \
        return serve([&] {                                                                                                       \
            CallBounds::checkArguments arguments;                                                                                \
            return m_fun.name arguments;                                                                                         \
        });                                                                                                                      \
    }
QM_CLSFUN_MEMBERS(QM_CLSFUN_SERVE)
#undef QM_CLSFUN_SERVE

QList<double> ClsFunObject::Answers(const QList<int>& Members, const QList<int>& ArgumentCounts, const QByteArray& Kinds,
                                    const QList<int>& Arguments, const QStringList& Texts, QList<bool>& Answered)
{
    return serve([&] {
        CallBounds::checkBatch(Members, Kinds, Texts);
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
    serve([&] { m_fun.HoldReads(); });
}

void ClsFunObject::ReleaseReads()
{
    serve([&] { m_fun.ReleaseReads(); });
}

void ClsFunObject::ReadVouchers(const QList<int>& AutoNums)
{
    serve([&] { m_fun.ReadVouchers(AutoNums); });
}

void ClsFunObject::Release()
{
    if (fromOwner())
        emit released();
}

} // namespace qm::sumcraft
