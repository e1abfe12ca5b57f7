#pragma once

// The code lists that the asset cards, changes and disposals pick from: the categories (every
// row of GDZClbb, parents included) and the four kinds of GDZCbddm, each as (编号, 名称) rows in
// the order of their numbers, with the pick-list's caption; and what choosing a category brings
// along: its default depreciation method and salvage rate.

#include "platform/db/RowSet.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

enum class CodeList { Categories, IncreaseMethods, Projects, ChangeMethods, DisposalMethods };

struct CategoryDefaults {
    int method = -1; // the position of the default method in the method names; -1 for none
    QString rate;    // the salvage rate in percent as a plain number; empty for none
};

class CodeLists {
public:
    explicit CodeLists(db::Connection& connection) : m_connection(connection) {}

    static QString caption(CodeList list);
    db::RowSet rows(CodeList list);
    // None when the category is gone. `methods` are the method names in code order.
    std::optional<CategoryDefaults> categoryDefaults(int category, const QStringList& methods);

private:
    db::Connection& m_connection;
};

} // namespace qm::assets
