#pragma once

// The data work of the entry-basis settings (FrmMRpiaoju): the leaf types of one class with
// their basis, the candidate basis types, and the save of the rows in one transaction.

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

    // Writes the rows in order. First, nothing written, the save is refused when the class no
    // longer lists what the window read as `read` (db::StaleRecord's text), or when a ticked row's
    // basis is no leaf of the candidate classes or is the type itself. Then the rows are written
    // up to the first whose mark disagrees with its basis, which stops the save (kMismatch): the
    // rows above it stay written, it and those below it are not. `stored`, where given, gets the
    // class as stored then, which the next save compares.
    StoreResult save(int classId, const QVector<EntryBasisRow>& read, const QVector<EntryBasisRow>& rows,
                     QVector<EntryBasisRow>* stored = nullptr);

private:
    // A mark agrees with its basis: "√" with a code and a name, "×" with neither.
    static bool consistent(const EntryBasisRow& row);
    StoreResult checkBases(int classId, const QVector<EntryBasisRow>& rows);
    QVector<BasisCandidate> leafTypes(const QVector<int>& classes);

    db::Connection& m_connection;
};

} // namespace qm::documents
