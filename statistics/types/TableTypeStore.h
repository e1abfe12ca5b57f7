#pragma once

// The data work of the statistical table types (sldgJiChuBiaoLX): the editor's preparation and
// save, the delete with its counter upkeep, and the reads of the list window's tree and list.
// A save or a delete is one write-locked transaction: the serial, the type row and, on a rename,
// the paths below it go in together or not at all; every check that depends on other rows is made
// again there, so a change made meanwhile on another workstation is seen before anything is
// written.

#include "common/lists/StoreResult.h"
#include "common/masters/CodedEditorStore.h"
#include "statistics/types/TableTypeRecord.h"

#include "core/SqlCondition.h"

#include <QVector>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::statistics {

using common::EditMode;
using common::StoreResult;

// A grouping row of the editor: its switch, and which option is selected (none, 主记录 or 子记录).
struct GroupingChoice {
    bool on = false;
    std::optional<bool> header;
};

// What the editor holds when the user saves; the *Enabled members say which parts were available.
struct TableTypeDraft {
    EditMode mode = EditMode::Add;
    QString cateCode;   // the parent (add; empty for a first level) or the type (edit)
    db::ReadStamp read; // an edit: the type as the editor read it (CodedEditorStore::asRead)
    QString code;       // the code box: typed for a first-level add, shown otherwise
    QString name;
    QString zjm;
    QString bbbm;
    QString gbbh;
    QString bzwh;
    QDate yxDate;
    QString bbsm;
    std::array<QString, TableTypeRecord::kCaptions> captions;
    bool quantity = false;
    QString unit;
    bool numberEnabled = true; // frame FNumber
    int jichuBS = 0;
    bool detail = false;
    bool detailEnabled = true;
    common::NumberSigns signs;
    bool groupingsEnabled = true;      // frame Fpro
    QVector<GroupingChoice> groupings; // in the order of groupingSlots()
};

// A type saved: its code, and a note when it has sheets and only its names and texts were
// written ("[name] 已存在报表，...").
struct SavedTableType {
    QString code;
    QString note;
};
using TableTypeSaveResult = common::StoreValue<SavedTableType>;

// A type as the trees show it.
struct TableTypeNode {
    QString code;
    QString name;
    QString bbbm;
    bool detail = false;
    int jichuBS = 0;

    QString displayText() const { return TableTypeRecord::displayText(name, bbbm); }
};

class TableTypeStore {
public:
    using Confirm = std::function<bool(const QString& question)>;

    static constexpr int kMaxGroupingsPerSide = 20;
    static const QString kGone; // "此类型已经不存在！ 请刷新!"

    explicit TableTypeStore(db::Connection& connection);

    const QVector<TableGrouping>& groupingSlots() const { return m_reader.groupingSlots(); }
    std::optional<TableTypeRecord> find(const QString& code) { return m_reader.find(code); }

    // The code a new child of `parentCode` would get now; nothing is reserved.
    QString proposeChildCode(const QString& parentCode);
    bool hasSheets(const QString& code);
    bool hasChildren(const QString& code);
    QString mnemonic(const QString& name);

    // The path of a type named `name` below `parentCode` (empty: the first level): the display
    // texts of the stored ancestors from the first level down, then the name.
    QString pathUnder(const QString& parentCode, const QString& name);

    // The checks on the inputs alone, in the editor's order; nothing is read.
    static StoreResult checkInputs(const TableTypeDraft& draft, const QVector<TableGrouping>& kinds);
    TableTypeSaveResult save(const TableTypeDraft& draft);

    // Deletes a type after its checks and the user's confirmation; the checks run again, with the
    // delete and the counter upkeep, in one write-locked transaction.
    StoreResult remove(const QString& code, const Confirm& confirm);

    // The types in CodeXH order: all, the first level, those below a type (every level).
    QVector<TableTypeNode> allTypes();
    QVector<TableTypeNode> firstLevel();
    QVector<TableTypeNode> below(const QString& code);

private:
    TableTypeSaveResult add(const TableTypeDraft& draft, const QString& name);
    TableTypeSaveResult edit(const TableTypeDraft& draft, const QString& name);
    common::Assignments texts(const TableTypeDraft& draft, const QString& name, const QString& path);
    common::Assignments structure(const TableTypeDraft& draft);
    std::optional<QString> pathHolder(const QString& path);
    void rebuildPathsBelow(const QString& code);
    StoreResult probeDelete(const QString& code, const QString& name);
    QVector<TableTypeNode> nodes(const core::SqlCondition& where);

    db::Connection& m_connection;
    TableTypeReader m_reader;
};

} // namespace qm::statistics
