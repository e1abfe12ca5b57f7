#pragma once

// The reporting units (DeptDef): a tree under the fixed root "报表单位", each unit addressed by
// the node key of the node it lies under (PathName) and its name. Every write re-checks what it
// depends on under the write lock. Names and prefixes compare without regard to letter case.

#include "common/lists/StoreResult.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::reports {

// The root's key and text; it has no row.
inline const QString kUnitRoot = QStringLiteral("报表单位");

// One unit (texts trimmed, a null read as empty).
struct UnitRow {
    QString name;
    QString prefix;
    QString dateFormat;
    QString path;
    QString code;

    // The key of its node, which is the path of the units under it.
    QString key() const { return path + name; }

    bool operator==(const UnitRow&) const = default;
};

// A unit as the window finds it: the key of the node it lies under, and its name.
struct UnitRef {
    QString path;
    QString name;

    QString key() const { return path + name; }
};

// An answer of the add box "本级编码，单位名称": split at the first ASCII comma. Without a comma
// the whole answer is the name and there is no level code.
struct UnitAnswer {
    QString name;
    std::optional<QString> levelCode;

    static UnitAnswer parse(const QString& answer);
};

class DeptStore {
public:
    explicit DeptStore(db::Connection& connection);

    // Every unit by code (units without a code first).
    QVector<UnitRow> allUnits();
    // The unit's own row and the units directly under it, by code; every unit for the root.
    QVector<UnitRow> list(const std::optional<UnitRef>& unit);
    std::optional<UnitRow> find(const UnitRef& unit);

    // A new unit directly under the node keyed `parentKey` (the root, or `parent`): its code is
    // the parent's code followed by the level code, its prefix its name. Refused without a
    // message when the parent is gone or the answer has no level code.
    common::StoreResult addUnit(const std::optional<UnitRef>& parent, const QString& answer, const QDate& workDate);
    // Deletes the unit the window read as `read` before asking: refused while units lie under it,
    // when it is gone, or with db::StaleRecord's text when it was changed meanwhile.
    common::StoreResult deleteUnit(const UnitRow& read);
    // Refused while units lie under it or a sibling has the new name; a unit gone meanwhile is
    // renamed nothing, which is no refusal: the window's rebuilt tree no longer shows it.
    common::StoreResult renameUnit(const UnitRef& unit, const QString& newName);
    // The unit's report prefix and code, each unique among the other units, written over the unit
    // the window read as `read`: refused with db::StaleRecord's text when it moved meanwhile.
    common::StoreResult saveUnit(const UnitRow& read, const QString& code, const QString& prefix);

private:
    bool any(const QString& condition, const QVariantList& params);
    bool hasChildren(const UnitRef& unit);

    db::Connection& m_connection;
};

} // namespace qm::reports
