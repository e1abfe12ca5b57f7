#pragma once

// The data work of the goods catalogue window (FrmjxcPingZhong): codes of new goods, the add,
// edit and delete with their checks, the list and the bill classes of a good. Goods are found by
// their ID, never by their name. Every write is one write-locked transaction that takes the code
// again and repeats its checks, so two workstations never store one code or one name twice.

#include "common/lists/ListLayout.h"
#include "common/lists/StoreResult.h"
#include "common/masters/ItemTreeTable.h"
#include "core/Money.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

using common::StoreResult;

// A good or a group of goods as the attribute frame edits it.
struct GoodsItem {
    int id = 0;
    QString code;
    QString name;
    QString txcode;
    QString zjm;
    QString guige;
    QString xinghao;
    QString unit;
    core::Quantity bzsl;
    core::UnitPrice cgPrice;
    core::UnitPrice xsPrice;
    QString danjulx; // "1,3,": the bill classes the good serves
    QString beizhu;
    bool detail = false;
    bool kc = false;
    bool stopped = false;
    int parentId = 0; // 0 at the top

    bool operator==(const GoodsItem&) const = default;
};

using GoodsCode = common::ItemCode;
using GoodsAddResult = common::ItemAddResult;

class GoodsCatalogueStore : public common::ItemTreeTable {
public:
    static const QString kDuplicate; // "名称有重复！"
    static constexpr int kMaxLevels = 4;
    static constexpr int kSerialDigits = 4;

    explicit GoodsCatalogueStore(db::Connection& connection);

    // The catalogue's list layout: jxcPZRowListOption over the columns of jxcPingZhong.
    static common::ListLayoutSource listSource();
    // The list of the goods below (and at) the code `groupCode` (empty: all), live or stopped,
    // by code: ID, Detail and delflag, then `fields` (names of the list layout) in order.
    db::RowSet list(const QString& groupCode, bool stopped, const QStringList& fields);

    std::optional<GoodsItem> find(int id);
    // The code a new good below `parentId` (0: the top) gets; `shownName` is the parent as the
    // window names it in a refusal.
    GoodsCode proposeCode(int parentId, const QString& shownName);
    // Stores a new good below `parentId`, with the code taken again under the lock.
    GoodsAddResult add(int parentId, const QString& shownParent, const GoodsItem& item);
    // Writes every column but the code over the good the window read as `read`, refused with
    // db::StaleRecord's text when the stored good no longer holds what was read; the good stays
    // below its parent (PreItem 0 at the top).
    StoreResult edit(const GoodsItem& read, const GoodsItem& item);
    StoreResult remove(int id, const QString& shownName, const Confirm& confirm);

    // The DanjuLX text of a selection of classes, and back: the classes a text names, in order,
    // parts that name no class (1 to 5) left out.
    static QString danjuText(const QVector<int>& classes);
    static QVector<int> danjuClasses(const QString& text);
    // The names of the document classes (jxcPjType), by ID, trimmed.
    QStringList documentClassNames();

private:
    GoodsCode codeBelow(int parentId, const QString& shownName);
    std::optional<QString> firstLevelCode();
    bool nameTaken(const QString& name, int exceptId);

    db::Connection& m_connection;
};

} // namespace qm::documents
