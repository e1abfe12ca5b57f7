/*
 * Reads and writes which other bill type a leaf type is entered against, held in the DDlr, DDcode
 * and DDName columns of its own row. rows gives the list for one class and candidates the types
 * that may serve as basis. save takes the list both as it was read and as it was edited: it
 * compares the first with a fresh read under the write lock, checks the ticked bases, then writes
 * row by row.
 */
#include "documents/billtypes/EntryBasisStore.h"

#include "platform/db/Connection.h"
#include "platform/db/RecordWrite.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace qm::documents {

const QString EntryBasisStore::kMismatch = QStringLiteral("存在选择状态与订单编码和名称不相符！");
const QString EntryBasisStore::kSameType = QStringLiteral("单据与订单不能是同一个票据类别！");

// The classes fall into two groups, and a basis comes from the type's own group: class 1 gives 1
// and 3, class 2 gives 2, 4 and 5. An ID outside 1 to 5 gets the second group.
QVector<int> EntryBasisStore::candidateClasses(int classId)
{
    if (classId == 1 || classId == 3)
        return {1, 3};
    return {2, 4, 5};
}

// save compares an earlier result of this query with a new one, so the fixed order and the
// untrimmed text matter: reading either side another way would make equal data look changed.
QVector<EntryBasisRow> EntryBasisStore::rows(int classId)
{
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT t.Code, t.Name, t.DDlr, t.DDcode, t.DDName FROM jxcPiaojuLX t "
                                          "JOIN jxcPjType c ON c.ID = t.Type WHERE t.Detail = 1 AND c.ID = ? ORDER BY t.Code"),
                           {classId});
    QVector<EntryBasisRow> out;
    for (int i = 0; i < rs.recordCount(); ++i) {
        EntryBasisRow r;
        // Rows read here are Ticked or Cleared, never None.
        r.mark = db::RowSet::toNumber(rs.valueAt(i, 2)) != 0 ? EntryBasisRow::Ticked : EntryBasisRow::Cleared;
        r.code = db::RowSet::toText(rs.valueAt(i, 0));
        r.name = db::RowSet::toText(rs.valueAt(i, 1));
        r.basisCode = db::RowSet::toText(rs.valueAt(i, 3));
        r.basisName = db::RowSet::toText(rs.valueAt(i, 4));
        out.append(r);
    }
    return out;
}

// One placeholder is made per class, so 1 and 3 give "Type IN (?, ?)" with both values bound. The
// list must not be empty, as IN () is not valid in common SQL; candidateClasses always gives at
// least two.
QVector<BasisCandidate> EntryBasisStore::leafTypes(const QVector<int>& classes)
{
    QStringList marks;
    QVariantList params;
    for (const int c : classes) {
        marks << QStringLiteral("?");
        params << c;
    }
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT Code, Name FROM jxcPiaojuLX WHERE Detail = 1 AND Type IN (%1) "
                                          "ORDER BY Code")
                               .arg(marks.join(QStringLiteral(", "))),
                           params);
    QVector<BasisCandidate> out;
    // Trimmed, because checkBases compares these codes with trimmed ones.
    for (int i = 0; i < rs.recordCount(); ++i)
        out.append({db::RowSet::toText(rs.valueAt(i, 0)).trimmed(), db::RowSet::toText(rs.valueAt(i, 1)).trimmed()});
    return out;
}

QVector<BasisCandidate> EntryBasisStore::candidates(int classId)
{
    return leafTypes(candidateClasses(classId));
}

// Cleared goes with no basis at all, Ticked with both code and name. A code without a name fits
// neither mark, and text of spaces counts as empty. A row marked None passes whatever it holds.
bool EntryBasisStore::consistent(const EntryBasisRow& row)
{
    const bool none = row.basisCode.trimmed().isEmpty() && row.basisName.trimmed().isEmpty();
    const bool both = !row.basisCode.trimmed().isEmpty() && !row.basisName.trimmed().isEmpty();
    return (row.mark == EntryBasisRow::Cleared && none) || (row.mark == EntryBasisRow::Ticked && both)
           || row.mark == EntryBasisRow::None;
}

StoreResult EntryBasisStore::checkBases(int classId, const QVector<EntryBasisRow>& rows)
{
    // Read once for all rows. Within save this runs under the write lock, so the list is current.
    const QVector<BasisCandidate> leaves = candidates(classId);
    const auto isCandidate = [&leaves](const QString& code) {
        return std::any_of(leaves.cbegin(), leaves.cend(), [&code](const BasisCandidate& c) { return c.code == code; });
    };
    for (const EntryBasisRow& r : rows) {
        // Inconsistent rows are passed over here; the loop in save reports them.
        if (r.mark != EntryBasisRow::Ticked || !consistent(r))
            continue;
        // Tested before the candidates, because a type's own class is among the candidate classes
        // and its own code would be found there.
        if (r.basisCode.trimmed() == r.code.trimmed())
            return StoreResult::refused(kSameType);
        // The basis may have been deleted or changed since the window listed it.
        if (!isCandidate(r.basisCode.trimmed()))
            return StoreResult::refused(kMismatch);
    }
    return StoreResult::done();
}

StoreResult EntryBasisStore::save(int classId, const QVector<EntryBasisRow>& read, const QVector<EntryBasisRow>& rows,
                                  QVector<EntryBasisRow>* stored)
{
    // Locked before the comparison, so nothing can change between the fresh read and the updates.
    db::Transaction tx(m_connection, db::Transaction::WriteLock);
    // Another workstation's setting since the read would be written over.
    if (this->rows(classId) != read)
        return StoreResult::refused(db::StaleRecord::defaultMessage());
    if (const StoreResult bases = checkBases(classId, rows); !bases)
        return bases;
    StoreResult result = StoreResult::done();
    for (const EntryBasisRow& r : rows) {
        // The loop ends at the first row whose mark and basis disagree. Rows before it are already
        // written, and the commit below keeps them while the caller gets the refusal.
        if (!consistent(r)) {
            result = StoreResult::refused(kMismatch);
            break;
        }
        // A row without a mark keeps what is stored.
        if (r.mark == EntryBasisRow::None)
            continue;
        // Clearing a row stores 0 and empties both the code and the name, which is the state
        // consistent expects of a cleared row when it is read again.
        const bool ticked = r.mark == EntryBasisRow::Ticked;
        m_connection.execute(QStringLiteral("UPDATE jxcPiaojuLX SET DDlr = ?, DDcode = ?, DDName = ? WHERE Code = ?"),
                             {ticked ? 1 : 0, ticked ? r.basisCode.trimmed() : QString(),
                              ticked ? r.basisName.trimmed() : QString(), r.code.trimmed()});
    }
    // Read inside the transaction, so the caller gets the values just written and can use them as
    // the next read. The earlier refusals return before this and leave the target untouched; a
    // null pointer skips it.
    if (stored)
        *stored = this->rows(classId);
    tx.commit();
    return result;
}

} // namespace qm::documents
