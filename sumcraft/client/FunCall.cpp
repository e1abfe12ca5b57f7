/*
 * Builds calls with typed arguments, gives each a text key, and packs lists of them into flat
 * arrays and back. FunBatch::of() keeps each distinct text once and refers to it by index, with
 * numbers and flags stored in the same value list. FunBatch::calls() walks those lists in the same
 * order to restore the arguments and their types. A batch whose parts do not fit together is
 * refused as a whole with a DbError.
 */
#include "sumcraft/client/FunCall.h"

#include "platform/db/DbError.h"

#include <QHash>
#include <QStringList>

#include <limits>

namespace qm::sumcraft {

FunCall FunCall::account(const QString& member, int Month, const QString& CateCode, const QString& RMB, const QString& FZHSName,
                         const QString& FZHSValue, bool PzFw)
{
    // The month is narrowed to qint16 because key() and FunBatch::of() recognise that type; of()
    // would refuse a plain int.
    return {member, {QVariant::fromValue(qint16(Month)), CateCode, RMB, FZHSName, FZHSValue, PzFw}};
}

FunCall FunCall::period(const QString& member, int Year, int Month, const QString& CateCode, const QString& measure,
                        const QString& item, const QString& names, const QString& values, bool flag)
{
    return {
        member,
        {QVariant::fromValue(qint16(Year)), QVariant::fromValue(qint16(Month)), CateCode, measure, item, names, values, flag}};
}

FunCall FunCall::openingMonth()
{
    return {QStringLiteral("JianZhangMonth"), {}};
}

QString FunCall::key() const
{
    // Each argument as QVariant::toString() writes it, built here without its conversions: a
    // report's run keys every call several times.
    QString key = member;
    key.reserve(member.size() + 16 * args.size());
    for (const QVariant& a : args) {
        // Written before each argument, so an empty text still leaves its mark and cannot shift
        // the ones after it.
        key += QChar(0x1f);
        switch (a.typeId()) {
        case QMetaType::QString: key += *static_cast<const QString*>(a.constData()); break;
        case QMetaType::Short: key += QString::number(*static_cast<const qint16*>(a.constData())); break;
        case QMetaType::Bool:
            key += *static_cast<const bool*>(a.constData()) ? QLatin1String("true") : QLatin1String("false");
            break;
        default: key += a.toString();
        }
    }
    return key;
}

bool FunCall::trapped() const
{
    static const QStringList members{QStringLiteral("JF"), QStringLiteral("GF"), QStringLiteral("MJ"), QStringLiteral("MD")};
    return members.contains(member);
}

QVector<FunCall> FunCall::sameAccount() const
{
    static const QStringList members{QStringLiteral("MJ"), QStringLiteral("MD"), QStringLiteral("JF"), QStringLiteral("DF")};
    // Six arguments are the shape account() builds, with the month first; the loop below relies on
    // that when it replaces args[0].
    if (!members.contains(member) || args.size() != 6)
        return {};
    QVector<FunCall> calls;
    for (const QString& m : members) {
        const bool balance = m == QStringLiteral("MJ") || m == QStringLiteral("MD");
        // MJ and MD run over months 0 to 12 and JF and DF over 1 to 12, 50 calls in all. Asked of
        // an MJ call for month 3, the result holds the other 49.
        for (int month = balance ? 0 : 1; month <= 12; ++month) {
            FunCall other{m, args};
            other.args[0] = QVariant::fromValue(qint16(month));
            if (other.key() != key())
                calls << other;
        }
    }
    return calls;
}

namespace {

[[noreturn]] void refuseBatch(const QString& why)
{
    throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("Sumcraft 的成批调用有误: ") + why);
}

} // namespace

FunBatch FunBatch::of(const QVector<FunCall>& calls)
{
    FunBatch batch;
    QHash<QString, int> textAt;
    const auto text = [&](const QString& t) {
        const auto it = textAt.constFind(t);
        if (it != textAt.cend())
            return *it;
        batch.texts << t;
        // The index of the text just appended, handed out again whenever the same text returns, be
        // it a member name or an argument.
        return *textAt.insert(t, int(batch.texts.size() - 1));
    };
    batch.members.reserve(calls.size());
    batch.counts.reserve(calls.size());
    // A call from account() adds 6 to counts and "nssssb" to kinds, with six entries in values.
    for (const FunCall& c : calls) {
        batch.members << text(c.member);
        batch.counts << int(c.args.size());
        for (const QVariant& a : c.args) {
            switch (a.typeId()) {
            case QMetaType::Short:
                batch.kinds += 'n';
                batch.values << *static_cast<const qint16*>(a.constData());
                break;
            case QMetaType::Bool:
                batch.kinds += 'b';
                batch.values << (*static_cast<const bool*>(a.constData()) ? 1 : 0);
                break;
            case QMetaType::QString:
                batch.kinds += 's';
                batch.values << text(*static_cast<const QString*>(a.constData()));
                break;
            default: refuseBatch(QStringLiteral("%1 的参数类型 %2").arg(c.member, QString::fromLatin1(a.typeName())));
            }
        }
    }
    return batch;
}

QVector<FunCall> FunBatch::calls() const
{
    // Members pair with counts, and kinds with values; the at() calls below depend on equal
    // lengths.
    if (members.size() != counts.size() || kinds.size() != values.size())
        refuseBatch(QStringLiteral("各部分长短不一"));
    const auto textOf = [this](int at) {
        if (at < 0 || at >= texts.size())
            refuseBatch(QStringLiteral("文本序号 %1 越界").arg(at));
        return texts.at(at);
    };
    QVector<FunCall> out;
    out.reserve(members.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < members.size(); ++i) {
        // Compared with what remains, not by adding to `next`, so a huge count cannot overflow.
        // Passing this keeps the inner loop within kinds and values.
        if (counts.at(i) < 0 || counts.at(i) > kinds.size() - next)
            refuseBatch(QStringLiteral("参数个数 %1 越界").arg(counts.at(i)));
        FunCall call{textOf(members.at(i)), {}};
        call.args.reserve(counts.at(i));
        for (const qsizetype end = next + counts.at(i); next < end; ++next) {
            const int v = values.at(next);
            switch (kinds.at(next)) {
            case 'n':
                // Without the range check the cast would wrap: 40000 would arrive as -25536.
                if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
                    refuseBatch(QStringLiteral("数值 %1 越界").arg(v));
                call.args << QVariant::fromValue(qint16(v));
                break;
            case 'b': call.args << QVariant(v != 0); break;
            case 's': call.args << textOf(v); break;
            default: refuseBatch(QStringLiteral("参数种类 %1").arg(QChar::fromLatin1(kinds.at(next))));
            }
        }
        out << std::move(call);
    }
    // Arguments left over belong to no call: counts adding up to 6 beside 7 kinds end here.
    if (next != kinds.size())
        refuseBatch(QStringLiteral("参数多于调用"));
    return out;
}

} // namespace qm::sumcraft
