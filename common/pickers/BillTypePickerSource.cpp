#include "common/pickers/BillTypePickerSource.h"

#include "core/CodeHelpers.h"
#include "platform/db/Connection.h"

#include <QHash>

#include <functional>

namespace qm::common {

QVector<QPair<int, QString>> BillTypePickerSource::classes()
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name FROM jxcPjType ORDER BY ID"));
    QVector<QPair<int, QString>> out;
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append({rs.valueAt(i, 0).toInt(), db::RowSet::toText(rs.valueAt(i, 1)).trimmed()});
    return out;
}

QVector<BillTypePickerNode> BillTypePickerSource::types()
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT Code, Name, Detail, Layering, ZJM, Type, CodeXH FROM jxcPiaojuLX ORDER BY Code"));
    // Children by parent key, in Code order; a type is a direct child when its sort key has four
    // characters per level of its code.
    QHash<QString, QVector<BillTypePickerNode>> childrenOf;
    QHash<QString, bool> descend;
    for (int i = 0; i < rs.recordCount(); ++i) {
        BillTypePickerNode n;
        n.code = db::RowSet::toText(rs.valueAt(i, 0)).trimmed();
        n.name = db::RowSet::toText(rs.valueAt(i, 1)).trimmed();
        n.detail = db::RowSet::toNumber(rs.valueAt(i, 2)) != 0;
        n.level = static_cast<int>(db::RowSet::toNumber(rs.valueAt(i, 3)));
        n.zjm = db::RowSet::toText(rs.valueAt(i, 4)).trimmed();
        const QString parent = core::ParentCode(n.code);
        if (parent.isEmpty()) {
            if (n.code.size() != 4)
                continue;
            n.parentKey = QStringLiteral("K%1").arg(rs.valueAt(i, 5).toInt());
        } else {
            if (db::RowSet::toText(rs.valueAt(i, 6)).trimmed().size() != 4 * core::CodeLevelCount(n.code))
                continue;
            n.parentKey = u'K' + parent;
        }
        descend.insert(n.key(), !rs.valueAt(i, 2).isNull() && !n.detail);
        childrenOf[n.parentKey].push_back(n);
    }
    QVector<BillTypePickerNode> out;
    const std::function<void(const QString&)> addBelow = [&](const QString& parentKey) {
        for (const BillTypePickerNode& n : childrenOf.value(parentKey)) {
            out.push_back(n);
            if (descend.value(n.key()))
                addBelow(n.key());
        }
    };
    for (const auto& [id, name] : classes())
        addBelow(QStringLiteral("K%1").arg(id));
    return out;
}

} // namespace qm::common
