#pragma once

// The classification tree of the asset windows: all cards, or the cards of one category, project,
// increase method, use state or depreciation method. A node's key is built from its branch and the
// row's ID (or the list code), so two rows of one name both have their node. A branch keeps the
// card column it classifies by, a value node the value.

#include "assets/common/AssetCodes.h"
#include "core/SqlCondition.h"

#include <QString>

#include <optional>

class QTreeWidget;
class QTreeWidgetItem;

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

// The GDZCDJB columns a branch classifies by.
enum class AssetColumn { LeiBieID, XiangMu, ZhenJiaFS, ShiYongQK, ZheJiuFF };
QString columnName(AssetColumn column);

// The windows differ in the increase-method branch and the depreciation methods they offer.
enum class TreeVariant {
    Register,     // 增加方式, methods 0-4
    Depreciation, // no 增加方式, methods 1-4
    Movement,     // 增加方式, methods 0-4
};

// What the selected node chooses.
struct TreeChoice {
    enum Kind { None, Branch, All, Value };
    Kind kind = None;
    AssetColumn column = AssetColumn::LeiBieID;
    int value = 0;

    // The node's filter on `qualifier`.column (a table alias or name written in the program, may
    // be empty); none for All, None and Branch.
    core::SqlCondition condition(const QString& qualifier = {}) const;
};

// The code lists a tree shows beside the fixed name lists, as the code tables hold them.
struct TreeCodes {
    AssetCodes::Entries categories;
    AssetCodes::Entries projects;
    AssetCodes::Entries increaseMethods;

    static TreeCodes read(db::Connection& connection);
};

class ClassificationTree {
public:
    static const QString kAllRecords; // "全部记录"

    // Rebuilds `tree` from the code lists and the fixed name lists, every node expanded.
    static void build(QTreeWidget& tree, const TreeCodes& codes, TreeVariant variant);
    static TreeChoice choice(const QTreeWidgetItem* item);
    // What the node the user selected chooses; None while no node is selected.
    static TreeChoice selected(const QTreeWidget& tree);
    // The node's key: "分类", "全部记录", a branch's text, or the branch's text, "#" and the tag.
    static QString key(const QTreeWidgetItem& item);
    static QTreeWidgetItem* find(const QTreeWidget& tree, const QString& key);
};

} // namespace qm::assets
