#pragma once

// The data work of the entry-basis settings (FrmMRpiaoju): the leaf types of one class with
// their basis, the candidate basis types, and the save of every row in one transaction.

#include "common/lists/StoreResult.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

using common::StoreResult;

// One grid row: a leaf type and the basis it is entered against.
struct EntryBasisRow {
    enum Mark { None, Ticked, Cleared }; // "√", "×", or no mark (the empty row of an empty class)
    Mark mark = None;
    QString code;
    QString name;
    QString basisCode;
    QString basisName;

    bool operator==(const EntryBasisRow&) const = default;
};

struct BasisCandidate {
    QString code;
    QString name;
    QString entry() const { return code + u' ' + name; } // as the drop-down lists it
};

class EntryBasisStore {
public:
    static const QString kMismatch; // "存在选择状态与订单编码和名称不相符！"
    static const QString kSameType; // "单据与订单不能是同一个票据类别！"

    explicit EntryBasisStore(db::Connection& connection) : m_connection(connection) {}

    // Classes 1 and 3 take their basis from classes 1 and 3; classes 2, 4 and 5 from 2, 4 and 5.
    static QVector<int> candidateClasses(int classId);

    QVector<EntryBasisRow> rows(int classId);
    QVector<BasisCandidate> candidates(int classId);

    // Checks every row first (its mark against its basis, the basis a leaf of the candidate
    // classes and not the type itself), then writes them all in one transaction; a refusal
    // writes nothing. Every row is written back: the class must still list what the window read
    // as `read`, or the save is refused with db::StaleRecord's text.
    StoreResult save(int classId, const QVector<EntryBasisRow>& read, const QVector<EntryBasisRow>& rows);

private:
    QVector<BasisCandidate> leafTypes(const QVector<int>& classes);

    db::Connection& m_connection;
};

} // namespace qm::documents
