#pragma once

// The data work that every editor of a coded table shares (the chart's accounts, the bill types,
// and the tables of that shape still to come): the checks of the code, name and class boxes, the
// paths, the mnemonic, and the writes of one row and of the paths below it. A table is a code
// ("1001-3"), a sort key (CodeXH), Name, PathName (the names from the first level down, joined by
// "\"), Layering and ZJM.

#include "common/lists/StoreResult.h"
#include "platform/db/ReadStamp.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

enum class EditMode { Add, Edit };

// The columns a save writes, with their values.
using Assignments = QVector<QPair<QString, QVariant>>;

// A save's outcome: done with the code the row was saved under, or refused with the message to
// show.
using CodedSaveResult = StoreValue<QString>;

// What differs between the coded tables: the table and the word its messages call a row by.
struct CodedTableKind {
    QString table; // written in the program, never outside text
    QString noun;  // "科目", "类别"
};

// What an editor shows when it opens on a row: its caption, and for an add the code proposed
// below the row (shown, not reserved).
struct CodedOpening {
    QString caption;
    QString proposedCode;
};

struct CounterTables;

class CodedEditorStore {
public:
    static constexpr QChar kPathSeparator = u'\\';

    CodedEditorStore(db::Connection& connection, CodedTableKind kind) : m_connection(connection), m_kind(std::move(kind)) {}

    // The checks of the boxes, in the order the user meets them: the code (the typed one for a
    // first-level add, else the one the editor was opened on), the name, the class, the unit.
    static StoreResult checkBoxes(const CodedTableKind& kind, const QString& code, const QString& name, bool classChosen,
                                  bool quantity, const QString& unit);
    // "科目名称  [ name ]  已经存在!"
    static QString pathTaken(const CodedTableKind& kind, const QString& name);
    static QString childPath(const QString& parentPath, const QString& name);
    // VB's IsNumeric for names: a name that reads as a number is refused.
    static bool readsAsNumber(const QString& text);

    // "增加 1001 [现金] 子科目" with the next sub-code from `counter`, or "编辑 1001 [现金] 科目".
    CodedOpening opening(EditMode mode, const QString& code, const QString& name, const QString& sortKey,
                         const CounterTables& counter);

    // The mnemonic of a name, from the database procedure that every mnemonic comes from.
    QString mnemonic(const QString& name);
    // The row of `code` in `table` as an editor reads it when it opens on it.
    static db::ReadStamp asRead(db::Connection& connection, const QString& table, const QString& code);
    // Under the write lock: the row still holds what was read as `read`; refused with
    // db::StaleRecord's text otherwise (a delete whose question stood open meanwhile, a save).
    static StoreResult unchanged(db::Connection& connection, const QString& table, const QString& code,
                                 const db::ReadStamp& read);
    void insert(const Assignments& row);
    // Writes the row only while it still holds what the editor read as `read`; refused with
    // db::StaleRecord's text, nothing written, when another workstation changed it meanwhile.
    StoreResult update(const QString& code, const Assignments& row, const db::ReadStamp& read);
    // A rename carries down: every path below `code` begins with its parent's path.
    void renamePaths(const QString& code, const QString& oldPath, const QString& newPath);

private:
    db::Connection& m_connection;
    CodedTableKind m_kind;
};

} // namespace qm::common
