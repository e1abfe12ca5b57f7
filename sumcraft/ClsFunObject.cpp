/*
 * Carries bus calls to one ClsFun object and answers each either at once or later from a queue.
 * While nothing is under way, serve runs a member directly; otherwise it stores the call message
 * with the work, and the reply goes out when its turn comes. Accepted batches and voucher lists go
 * through the queue, which workOn runs in time slices with a return to the event loop between
 * them. m_working stays set from the first slice until the queue is empty, which keeps the
 * object's calls in order.
 */
#include "sumcraft/ClsFunObject.h"

#include "platform/db/DbError.h"
#include "sumcraft/CallBounds.h"
#include "sumcraft/HeldReads.h"
#include "sumcraft/client/SumcraftBus.h"

#include "SumcraftClsFunAdaptor.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <memory>
#include <type_traits>
#include <utility>

namespace qm::sumcraft {

namespace {

QDBusMessage errorReply(const QDBusMessage& call, const db::DbError& e)
{
    return call.createErrorReply(SumcraftBus::databaseErrorName(), SumcraftBus::errorMessage(e));
}

// The reply to a call answered after it came: the member's result, or its failure.
template <class Body>
QDBusMessage lateReply(const QDBusMessage& call, Body& body)
{
    // A void body needs its own branch, since there is no value to wrap in a QVariant and the
    // reply is empty.
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return call.createReply();
        } else {
            return call.createReply(QVariant::fromValue(body()));
        }
    } catch (const db::DbError& e) {
        return errorReply(call, e);
    }
}

} // namespace

ClsFunObject::ClsFunObject(QString owner, QObject* parent) : QObject(parent), m_owner(std::move(owner))
{
    // The adaptor is a child of this object: QtDBus finds it there when the path is registered
    // with ExportAdaptors, and it is deleted with its parent.
    new SumcraftClsFunAdaptor(this);
}

// Compares the sender's bus name with the one stored at creation. On false the error reply has
// already been sent, so callers just return; it needs the context of a call being delivered.
bool ClsFunObject::fromOwner()
{
    if (message().service() == m_owner)
        return true;
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("该对象属于另一个客户"));
    return false;
}

template <class Body>
auto ClsFunObject::serve(Body body) -> decltype(body())
{
    using Result = decltype(body());
    if (!fromOwner())
        return Result();
    if (!m_working) {
        try {
            return body();
        } catch (const db::DbError& e) {
            sendErrorReply(SumcraftBus::databaseErrorName(), SumcraftBus::errorMessage(e));
            return Result();
        }
    }
    // Without this QtDBus would send the default Result returned below as the answer. The message
    // and connection are copied into the work because the call context is gone by the time it
    // runs.
    setDelayedReply(true);
    queue([body, call = message(), bus = connection()](const std::function<bool()>&) mutable {
        bus.send(lateReply(call, body));
        return true;
    });
    return Result();
}

void ClsFunObject::queue(Work work)
{
    // While m_working is set, a slice is already due and will reach this work, so starting another
    // here would only break the order.
    m_work.push_back(std::move(work));
    if (!m_working)
        workOn();
}

void ClsFunObject::workOn()
{
    m_working = true;
    QElapsedTimer slice;
    slice.start();
    const std::function<bool()> enough = [&slice] { return slice.elapsed() >= kSliceMs; };
    while (!m_work.empty()) {
        // Work that returns false stays at the front and is resumed by the next slice; only
        // finished work is popped.
        if (!m_work.front()(enough))
            break;
        m_work.pop_front();
        // One slice may finish several works: one done after 12 ms leaves 8 of the 20 ms to the
        // next, while one that ends at 25 ms closes the slice.
        if (enough())
            break;
    }
    // Also reached with an empty queue after drop(), when a slice posted earlier finds nothing
    // left to do.
    if (m_work.empty()) {
        m_working = false;
        return;
    }
    // The messages that came meanwhile, for other objects, are taken first.
    QMetaObject::invokeMethod(this, &ClsFunObject::workOn, Qt::QueuedConnection);
}

// Each function for the object's owner, its failure and texts beyond the bounds an error reply.
#define QM_CLSFUN_SERVE(result, name, parameters, defaulted, arguments)                                                          \
    result ClsFunObject::name parameters                                                                                         \
    {                                                                                                                            \
        return serve([=, this] {                                                                                                 \
            CallBounds::checkArguments arguments;                                                                                \
            return m_fun.name arguments;                                                                                         \
        });                                                                                                                      \
    }
// The parameters are captured by copy, so a queued call still has them after the bus call has
// returned. The bounds are checked inside the body, so a refusal takes the same error path as a
// database failure.
QM_CLSFUN_MEMBERS(QM_CLSFUN_SERVE)
#undef QM_CLSFUN_SERVE

QList<double> ClsFunObject::Answers(const QList<int>& Members, const QList<int>& ArgumentCounts, const QByteArray& Kinds,
                                    const QList<int>& Arguments, const QStringList& Texts, QList<bool>&)
{
    if (!fromOwner())
        return {};
    QVector<FunCall> calls;
    try {
        // The raw lists are checked before calls are built from them, and the built calls again
        // afterwards; a refusal is answered at once and never queued.
        CallBounds::checkBatch(Members, Kinds, Texts);
        calls = FunBatch{Members, ArgumentCounts, Kinds, Arguments, Texts}.calls();
        CallBounds::checkCalls(calls);
    } catch (const db::DbError& e) {
        sendErrorReply(SumcraftBus::databaseErrorName(), SumcraftBus::errorMessage(e));
        return {};
    }
    // Answered a part at a time, the reply sent at the end.
    setDelayedReply(true);
    // Empty until the batch's first turn, then kept inside the queued lambda from part to part. It
    // is shared because std::function needs a copyable callable.
    std::shared_ptr<ClsFun::Answering> run;
    queue([this, calls, run, call = message(), bus = connection()](const std::function<bool()>& enough) mutable {
        try {
            // Started in its turn, after what the object was asked before.
            if (!run)
                run = m_fun.startAnswers(calls);
            if (!run->answerOn(enough))
                return false;
            QList<double> values;
            QList<bool> answered;
            // The two lists run in parallel: 12.5, nothing and 0 become the values 12.5, 0, 0 with
            // the flags true, false, true, so a failed call differs from a true zero.
            for (const std::optional<double>& v : run->values()) {
                values << v.value_or(0.0);
                answered << v.has_value();
            }
            run.reset();
            bus.send(call.createReply({QVariant::fromValue(values), QVariant::fromValue(answered)}));
        } catch (const db::DbError& e) {
            run.reset();
            bus.send(errorReply(call, e));
        }
        return true;
    });
    return {};
}

void ClsFunObject::HoldReads()
{
    // Goes through serve so that holding starts only after the work queued before it, not in the
    // middle of a batch.
    serve([this] { m_fun.HoldReads(); });
}

void ClsFunObject::ReleaseReads()
{
    serve([this] { m_fun.ReleaseReads(); });
}

void ClsFunObject::ReadVouchers(const QList<int>& AutoNums)
{
    if (!fromOwner())
        return;
    try {
        CallBounds::checkVouchers(AutoNums);
    } catch (const db::DbError& e) {
        sendErrorReply(SumcraftBus::databaseErrorName(), SumcraftBus::errorMessage(e));
        return;
    }
    // Taken in a part at a time, the reply sent at the end.
    setDelayedReply(true);
    const QVector<QList<int>> parts = HeldReads::voucherParts(AutoNums);
    qsizetype next = 0;
    // The lambda keeps its own copy of next, so a later slice resumes at the first part not yet
    // taken in.
    queue([this, parts, next, call = message(), bus = connection()](const std::function<bool()>& enough) mutable {
        try {
            for (; next < parts.size(); ++next) {
                // The first part is taken without asking for the time, so the list makes progress
                // even in a slice that is nearly used up.
                if (next > 0 && enough())
                    return false;
                m_fun.ReadVouchers(parts.at(next));
            }
            bus.send(call.createReply());
        } catch (const db::DbError& e) {
            // A failing part ends the list: the parts after it are skipped and the error is the
            // only reply.
            bus.send(errorReply(call, e));
        }
        return true;
    });
}

void ClsFunObject::Release()
{
    // Does not wait behind a batch under way, unlike the members that go through serve.
    if (fromOwner())
        emit released();
}

} // namespace qm::sumcraft
