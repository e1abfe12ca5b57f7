#pragma once

// The asset categories (GDZClbb): a tree by PreItem, each with its default depreciation method
// (stored by name) and salvage rate in percent. The data work of the category window: the tree,
// the refusals of each action with their messages, and the writes, which re-check the row under
// the write lock. A category still filed on a card is never deleted.

#include "assets/setup/SetupTable.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qm::assets {

struct AssetCategory {
    int id = 0;
    int parent = 0;             // 0: the top level
    QString name;               // trimmed
    QString method;             // the default method's name; empty for none
    std::optional<double> rate; // the default salvage rate in percent
    bool locked = false;

    bool operator==(const AssetCategory&) const = default;
};

class CategoryStore {
public:
    explicit CategoryStore(db::Connection& connection);

    // The categories reached from the top level, depth first, siblings in the order of their IDs.
    QVector<AssetCategory> tree();
    std::optional<AssetCategory> read(int id);
    int nextId() { return m_table.nextId(); }

    // The refusal of the action, done when it may go on; `text` is the name shown.
    common::StoreResult refuseChild(int id, const QString& text);
    common::StoreResult refuseEdit(int id, const QString& text) { return refuseChild(id, text); }
    // What a save refuses before it reads the row: a blank name, a salvage rate that is no number
    // from 0 to 100, no method chosen.
    static common::StoreResult refuseBoxes(const QString& name, const QString& rateText, const QString& method);

    // The writes, each done or refused. The rate is the typed percentage (0 for none), refused
    // outside 0–100; the name is stored trimmed.
    common::StoreResult add(int id, int parent, const QString& name, const QString& rateText, const QString& method);
    // An edit over a category that no longer holds what the window read as `read` is refused
    // with db::StaleRecord's text.
    common::StoreResult edit(const AssetCategory& read, const QString& name, const QString& rateText, const QString& method);
    // `asked` is the category as read before the user was asked (none when it was gone then): a
    // delete of one changed meanwhile is refused with db::StaleRecord's text, after the refusals
    // of a category with children, gone or locked.
    common::StoreResult remove(int id, const std::optional<AssetCategory>& asked, const QString& text);

    // The refusal of a category added under a parent deleted meanwhile.
    static QString parentGoneMessage();

    // The node's defaults text: method, "-", rate ("平均年限法-5").
    static QString defaultsText(const QString& method, std::optional<double> rate);

private:
    void addChildren(QVector<AssetCategory>& out, int parent, int depth);
    static AssetCategory fromRow(const db::RowSet& rs);

    SetupTable m_table;
};

} // namespace qm::assets
