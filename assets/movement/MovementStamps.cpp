#include "assets/movement/MovementStamps.h"

#include "assets/common/KeyedUpdate.h"
#include "platform/error/Refusal.h"

namespace qm::assets {

QString MovementStamps::movedMessage()
{
    return QStringLiteral("所选记录已被修改，请重新生成凭证。");
}

void MovementStamps::stamp(MovementKind kind, const std::vector<MovementRecord>& records, const vouchers::WriteResult& written)
{
    const KeyedUpdate::Column number{QStringLiteral("BianHao"), QStringLiteral("VARCHAR(50)")};
    const KeyedUpdate::Column stampNumber{QStringLiteral("PingZhengHao"), QStringLiteral("INTEGER")};
    const KeyedUpdate::Column stampDate{QStringLiteral("PingZhengRQ"), QStringLiteral("TIMESTAMP")};
    const KeyedUpdate::Column user{QStringLiteral("JiZhangYuan"), QStringLiteral("VARCHAR(100)")};
    const bool decreases = kind == MovementKind::Decreases;
    KeyedUpdate stamps(m_connection, decreases ? QStringLiteral("GDZCjianshao") : QStringLiteral("GDZCDJB"), {number},
                       {stampNumber, stampDate}, {stampNumber, stampDate, user});
    KeyedUpdate disposed(m_connection, QStringLiteral("GDZCDJB"), {number}, {},
                         {{QStringLiteral("GDZCSUB"), QStringLiteral("SMALLINT")}});
    for (const MovementRecord& r : records) {
        stamps.add({r.number}, {r.stampNumber, r.stampDate}, {written.cerID, written.cerDate, m_user});
        disposed.add({r.number}, {}, {1});
    }
    if (stamps.run() != stamps.added())
        throw error::Refusal(movedMessage());
    if (decreases && disposed.run() != disposed.added())
        throw error::Refusal(movedMessage());
}

} // namespace qm::assets
