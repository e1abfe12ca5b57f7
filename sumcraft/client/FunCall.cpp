#include "sumcraft/client/FunCall.h"

#include <QStringList>

namespace qm::sumcraft {

FunCall FunCall::account(const QString& member, int Month, const QString& CateCode, const QString& RMB,
                         const QString& FZHSName, const QString& FZHSValue, bool PzFw)
{
    return {member, {QVariant::fromValue(qint16(Month)), CateCode, RMB, FZHSName, FZHSValue, PzFw}};
}

FunCall FunCall::period(const QString& member, int Year, int Month, const QString& CateCode, const QString& measure,
                        const QString& item, const QString& names, const QString& values, bool flag)
{
    return {member, {QVariant::fromValue(qint16(Year)), QVariant::fromValue(qint16(Month)), CateCode, measure, item, names,
                     values, flag}};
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
        key += QChar(0x1f);
        switch (a.typeId()) {
        case QMetaType::QString:
            key += *static_cast<const QString*>(a.constData());
            break;
        case QMetaType::Short:
            key += QString::number(*static_cast<const qint16*>(a.constData()));
            break;
        case QMetaType::Bool:
            key += *static_cast<const bool*>(a.constData()) ? QLatin1String("true") : QLatin1String("false");
            break;
        default:
            key += a.toString();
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
    if (!members.contains(member) || args.size() != 6)
        return {};
    QVector<FunCall> calls;
    for (const QString& m : members) {
        const bool balance = m == QStringLiteral("MJ") || m == QStringLiteral("MD");
        for (int month = balance ? 0 : 1; month <= 12; ++month) {
            FunCall other{m, args};
            other.args[0] = QVariant::fromValue(qint16(month));
            if (other.key() != key())
                calls << other;
        }
    }
    return calls;
}

} // namespace qm::sumcraft
