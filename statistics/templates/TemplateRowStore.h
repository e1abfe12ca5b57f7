#pragma once

// The data work of the template rows of the fixed and mixed table types (sldgjichubiaoMB): the
// tree of the types that carry them, the list of a node, the editor's preparations, the save with
// its checks, the renumbering and the delete. A save, a renumbering and a delete each run in one
// write-locked transaction, with the checks that depend on other rows made again there, so two
// workstations never store one name twice in a type and a row deleted elsewhere is never written.

#include "common/lists/StoreResult.h"
#include "common/masters/CodedEditorStore.h"
#include "platform/db/ReadStamp.h"
#include "platform/db/RowSet.h"
#include "statistics/common/ValueColumns.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::statistics {

using common::EditMode;
using common::StoreResult;

// What the template row editor holds when the user saves.
struct TemplateRowDraft {
    EditMode mode = EditMode::Add;
    int id = 0;                 // the edited row (txtID); 0 when adding
    QString typeCode;           // txtCate(0)
    QString zbCode;             // txtCate(2): the indicator's or flag's code
    QString name;               // txtCate(3)
    QString tjbm;               // txtCate(4)
    QString unit;               // txtCate(5)
    QString bz;                 // txtCate(6)
    QString sortNumber;         // txtCate(7), read from its start: "12a" is 12
    QString zbId;               // txtCate(8): the indicator's ID
    bool tied = false;          // cbZhiBiao: the row names an indicator or a flag
    bool carriesValues = false; // jlLB
    ValueColumns values{ValueColumns::Window::Template};
    // The type as the editor read it (TemplateRowStore::typeAsRead); empty: only its code counts.
    db::ReadStamp typeRead;
    // The edited row as the editor read it (TemplateRowStore::rowAsRead); empty: only its ID counts.
    db::ReadStamp rowRead;
};

// A save's outcome: done with the row's ID, or refused.
using TemplateSaveResult = common::StoreValue<int>;

// A stored template row as the editor loads it.
struct TemplateRow {
    int id = 0;
    QString typeCode;
    double rowcounts = 0;
    bool activeLines = false;
    int zbId = 0;
    QString zbCode;
    QString name;
    QString tjbm;
    QString unit;
    QString bz;
    ValueSettings values;
};

// A table type as the template window's tree shows it: under its parent, siblings in form number
// order; a type whose parent is not shown hangs from the root (parentCode empty).
struct TemplateTypeNode {
    QString code;
    QString parentCode;
    QString text; // the display text: name and form number
    bool detail = false;
};

class TemplateRowStore {
public:
    using Confirm = std::function<bool(const QString& question)>;

    static const QString kRowGone; // "此模板明细已经不存在！ 请刷新!"

    explicit TemplateRowStore(db::Connection& connection) : m_connection(connection) {}

    // The detail types of layout kind 1 or 3 and the groups above them, parents before children.
    QVector<TemplateTypeNode> typeTree();
    // The rows of the list: every row (an empty code), the rows of a type, or of the types below a
    // group; ID, the type's display text, Rowcounts, ZBname, TJbm, unit, Tjzb, activelines,
    // ValuTYPE, the four decimals, Tjbzllen and BZ, by form number and Rowcounts.
    db::RowSet list(const QString& code, bool group);
    std::optional<TemplateRow> find(int id);
    // The rows of a type in Rowcounts order: what a new sheet's fixed rows come from.
    QVector<TemplateRow> rowsOf(const QString& typeCode);
    bool typeExists(const QString& typeCode);
    // The type's row as the editor reads it when it opens: a save for a type changed, deleted or
    // replaced by a new type of the same code meanwhile is refused.
    db::ReadStamp typeAsRead(const QString& typeCode);
    static QString typeGone(const QString& typeCode); // "此类型<code>已经不存在！ 请刷新!"
    static QString typeChanged(const QString& typeCode);
    db::ReadStamp rowAsRead(int id);
    static const QString
        kRowChanged; // "该模板明细已被其他用户修改，请重新打开。"   // "报表类型<code>已被其他用户修改，请重新打开。"
    static QString indicatorGone(const QString& name); // "指标 [name] 已被其他用户删除，请重新选择。"
    // The highest row number of a type: what a new row's sort number is proposed after.
    double lastRowNumber(const QString& typeCode);

    // The checks on the entries alone, in the editor's order; nothing is read.
    static StoreResult checkInputs(const TemplateRowDraft& draft);
    // The number a sort number's text begins with ("12a" is 12, no number 0); nothing for one
    // beyond the range of a number ("1e999").
    static std::optional<double> sortNumber(const QString& text);
    TemplateSaveResult save(const TemplateRowDraft& draft);

    // The shown row numbers of a type's rows, in Rowcounts order: the larger of the position and
    // the stored number. renumber writes them.
    static QVector<double> raisedNumbers(const QVector<double>& stored);
    StoreResult renumber(const QString& typeCode);

    // Deletes the row after `confirm`, refused (kRowChanged) when it was changed while the question
    // was open; a No gives a refusal without a message.
    StoreResult remove(int id, const Confirm& confirm);

private:
    static TemplateRow rowAt(const db::RowSet& rs);
    // The save's steps, inside its transaction: the rows it names still there and no name taken;
    // the columns it writes; the insert or update, giving the row's ID.
    StoreResult checkStored(const TemplateRowDraft& draft, int zbId);
    static common::Assignments assignments(const TemplateRowDraft& draft, int zbId);
    int write(const TemplateRowDraft& draft, const common::Assignments& columns);

    db::Connection& m_connection;
};

} // namespace qm::statistics
