/*
 * Passes the reads of the tree and the list on to a CodeTreeStore set up by table(), and carries
 * out the delete itself. remove looks at the type and its uses before it asks the user, so a
 * delete that cannot go ahead raises no question, and looks again under the write lock because
 * anything may change while the question is open. probe holds the checks common to both passes.
 */
#include "documents/billtypes/BillTypeStore.h"

#include "common/masters/CodedEditorStore.h"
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

// Static, because the constructor calls it while the members are still being initialised. The
// description is built once and lives as long as the program.
const common::CodeTreeTable& BillTypeStore::table()
{
    // Naming BillTypeColumns::find here is what ties the columns of the list to the known ones.
    static const common::CodeTreeTable billTypes{.table = QStringLiteral("jxcPiaojuLX"),
                                                 .classTable = QStringLiteral("jxcPjType"),
                                                 .firstLevelLength = 4,
                                                 .shown = {},
                                                 .listHoldsCode = true,
                                                 .columns = BillTypeColumns::find,
                                                 .unknownFieldFails = false};
    return billTypes;
}

QVector<QPair<int, QString>> BillTypeStore::classes()
{
    QVector<QPair<int, QString>> out;
    for (const common::CodeTreeClass& c : m_codes.classes())
        out.append({c.id, c.name});
    return out;
}

QVector<BillTypeNodeRow> BillTypeStore::firstLevelTypes(int classId)
{
    return m_codes.firstLevel(classId);
}

QVector<BillTypeNodeRow> BillTypeStore::lowerTypes(const QString& code)
{
    return m_codes.below(code);
}

std::optional<BillTypeNodeRow> BillTypeStore::find(const QString& code)
{
    return m_codes.find(code);
}

bool BillTypeStore::hasSubTypes(const QString& code)
{
    return m_codes.hasChildren(code);
}

// An empty code has no parent to check and passes without a query. fromList changes only the
// wording for a missing parent, not the outcome.
StoreResult BillTypeStore::checkParent(const QString& code, bool fromList)
{
    if (code.isEmpty())
        return StoreResult::done();
    const std::optional<BillTypeNodeRow> parent = find(code);
    if (!parent)
        return StoreResult::refused(fromList ? kGone : QStringLiteral("该类别已经不存在！ 请刷新类别表!"), ui::Icon::Question);
    if (parent->detail)
        return StoreResult::refused(QStringLiteral("此类别 [%1] 为明细类别，不能增加下级类别!").arg(parent->name));
    return StoreResult::done();
}

db::RowSet BillTypeStore::list(const BillTypeSelection& selection, const QStringList& fields)
{
    return m_codes.list(selection, fields);
}

db::RowSet BillTypeStore::listOne(const QString& code, const QStringList& fields)
{
    return m_codes.listOne(code, fields);
}

// What keeps a type: sub-types, documents of the type, types entered against it.
StoreResult BillTypeStore::probe(const QString& code)
{
    // The first thing found decides the message. The checks only read, so remove can run them both
    // outside and inside its transaction.
    if (hasSubTypes(code))
        return StoreResult::refused(QStringLiteral("此类别存在下级类别，不能删除！"));
    for (const core::DocumentSide side : {core::DocumentSide::Sales, core::DocumentSide::Purchase})
        if (core::anyRow(m_connection, BillTypeRecord::masterTable(side), core::SqlCondition{QStringLiteral("code = ?"), {code}}))
            return StoreResult::refused(QStringLiteral("此类别 [") + code + QStringLiteral("] 已经被使用！不能删除"));
    // A type that names itself as its basis is left out by Code <> ?, since that reference goes
    // away with the row and must not block the delete.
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
    // The stamp is taken before the question, so it describes the type as it was when the user was
    // asked. Taken after the answer, it would hide a change made meanwhile.
    const db::ReadStamp read = common::CodedEditorStore::asRead(m_connection, QStringLiteral("jxcPiaojuLX"), code);
    // A "no" returns a failed result with no text and no icon, which the caller can tell from a
    // refusal that needs a message.
    if (!confirm(QStringLiteral("您真的要删除 ") + code + QStringLiteral(" 票据类型吗？")))
        return StoreResult{false, {}, ui::Icon::None};
    // Opened only after the answer, so no lock is held while the question waits for the user. Each
    // return before the commit leaves the type in place.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    if (!find(code))
        return StoreResult::refused(QStringLiteral("此票据类型已经不存在！ 请刷新全部票据类型!"), ui::Icon::Question);
    if (StoreResult r = probe(code); !r)
        return r;
    // A type changed on another workstation while the question was open is not the one asked about.
    if (StoreResult r = common::CodedEditorStore::unchanged(m_connection, QStringLiteral("jxcPiaojuLX"), code, read); !r)
        return r;
    m_connection.execute(QStringLiteral("DELETE FROM jxcPiaojuLX WHERE Code = ?"), {code});
    // Runs after the row is deleted and before the commit, so the counter and the table change
    // together.
    common::SubCodeCounter(m_connection, {QStringLiteral("jxcCodeXH"), QStringLiteral("jxcPiaojuLX")}).afterDelete(code);
    tx.commit();
    return StoreResult::done();
}

} // namespace qm::documents
