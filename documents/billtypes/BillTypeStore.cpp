#include "documents/billtypes/BillTypeStore.h"

#include "common/masters/SubCodeCounter.h"
#include "core/CodeCondition.h"
#include "documents/billtypes/BillTypeColumns.h"
#include "documents/common/BillTypeRecord.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionRegistry.h"

namespace qm::documents {


const QString BillTypeStore::kGone = QStringLiteral("此类别已经不存在！ 请刷新!");

QVector<QPair<int, QString>> BillTypeStore::classes()
{
    const db::RowSet rs = m_connection.query(QStringLiteral("SELECT ID, Name FROM jxcPjType ORDER BY ID"));
    QVector<QPair<int, QString>> out;
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append({rs.valueAt(i, 0).toInt(), db::RowSet::toText(rs.valueAt(i, 1)).trimmed()});
    return out;
}

QVector<BillTypeNodeRow> BillTypeStore::nodes(const QString& where, const QVariantList& params)
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT Code, Name, Detail FROM jxcPiaojuLX WHERE %1 ORDER BY CodeXH").arg(where), params);
    QVector<BillTypeNodeRow> out;
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append({db::RowSet::toText(rs.valueAt(i, 0)).trimmed(), db::RowSet::toText(rs.valueAt(i, 1)).trimmed(),
                    db::RowSet::toNumber(rs.valueAt(i, 2)) != 0});
    return out;
}

QVector<BillTypeNodeRow> BillTypeStore::firstLevelTypes(int classId)
{
    return nodes(QStringLiteral("length(rtrim(Code)) = 4 AND Type = ?"), {classId});
}

QVector<BillTypeNodeRow> BillTypeStore::lowerTypes(const QString& code)
{
    const core::SqlCondition below = core::CodeCondition::below(QStringLiteral("Code"), code);
    return nodes(below.sql, below.params);
}

std::optional<BillTypeNodeRow> BillTypeStore::find(const QString& code)
{
    const QVector<BillTypeNodeRow> rows = nodes(QStringLiteral("Code = ?"), {code});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

bool BillTypeStore::hasSubTypes(const QString& code)
{
    return core::anyRow(m_connection, QStringLiteral("jxcPiaojuLX"), core::CodeCondition::below(QStringLiteral("Code"), code));
}

// Only columns of the bill-type record reach the statement, quoted; other names are left out.
QString BillTypeStore::columnList(const QStringList& fields)
{
    const QVector<schema::Dimension> dims = schema::DimensionRegistry(m_connection).dimensions();
    QStringList columns;
    for (const QString& f : fields) {
        const std::optional<common::ListField> c = BillTypeColumns::find(f, dims);
        columns << (c ? db::quoteIdentifier(m_connection.engine(), c->name) : QStringLiteral("NULL"));
    }
    return columns.join(QStringLiteral(", "));
}

db::RowSet BillTypeStore::list(const BillTypeSelection& selection, const QStringList& fields)
{
    core::SqlCondition where;
    switch (selection.kind) {
    case BillTypeSelection::Root: where = {QStringLiteral("1 = 1"), {}}; break;
    case BillTypeSelection::Class: where = {QStringLiteral("Type = ?"), {selection.classId}}; break;
    case BillTypeSelection::Type:
        where = core::CodeCondition::codeAndBelow(QStringLiteral("Code"), selection.code);
        break;
    }
    return m_connection.query(
        QStringLiteral("SELECT %1 FROM jxcPiaojuLX WHERE %2 ORDER BY CodeXH").arg(columnList(fields), where.sql),
        where.params);
}

db::RowSet BillTypeStore::listOne(const QString& code, const QStringList& fields)
{
    return m_connection.query(QStringLiteral("SELECT %1 FROM jxcPiaojuLX WHERE Code = ?").arg(columnList(fields)), {code});
}

// What keeps a type: sub-types, documents of the type, types entered against it.
StoreResult BillTypeStore::probe(const QString& code)
{
    if (hasSubTypes(code))
        return StoreResult::refused(QStringLiteral("此类别存在下级类别，不能删除！"));
    for (const core::DocumentSide side : {core::DocumentSide::Sales, core::DocumentSide::Purchase})
        if (core::anyRow(m_connection, BillTypeRecord::masterTable(side), core::SqlCondition{QStringLiteral("code = ?"), {code}}))
            return StoreResult::refused(QStringLiteral("此类别 [") + code + QStringLiteral("] 已经被使用！不能删除"));
    if (core::anyRow(m_connection, QStringLiteral("jxcPiaojuLX"),
                             core::SqlCondition{QStringLiteral("DDcode = ? AND Code <> ?"), {code, code}}))
        return StoreResult::refused(QStringLiteral("此类别 [") + code + QStringLiteral("] 为其他类别的录入依据！不能删除"));
    return StoreResult::done();
}

StoreResult BillTypeStore::remove(const QString& code, const Confirm& confirm)
{
    if (!find(code))
        return StoreResult::refused(kGone, ui::Icon::Question);
    if (StoreResult r = probe(code); !r)
        return r;
    if (!confirm(QStringLiteral("您真的要删除 ") + code + QStringLiteral(" 票据类型吗？")))
        return StoreResult{false, {}, ui::Icon::None};
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (!find(code))
        return StoreResult::refused(QStringLiteral("此票据类型已经不存在！ 请刷新全部票据类型!"), ui::Icon::Question);
    if (StoreResult r = probe(code); !r)
        return r;
    m_connection.execute(QStringLiteral("DELETE FROM jxcPiaojuLX WHERE Code = ?"), {code});
    common::SubCodeCounter(m_connection, {QStringLiteral("jxcCodeXH"), QStringLiteral("jxcPiaojuLX")}).afterDelete(code);
    tx.commit();
    return StoreResult::done();
}

} // namespace qm::documents
