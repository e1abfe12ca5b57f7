#pragma once

// What the stores of a coded tree of groups and detail items share (the goods catalogue, the
// statistical indicators): a row found by ID whose children name it in PreItem, the refusals of an
// edit read under the write lock, and a delete that asks first and checks again under the lock,
// so that an item changed meanwhile by another workstation is seen before anything is written.

#include "common/lists/StoreResult.h"

#include <QString>

#include <functional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

// The code a new item gets; refused when it gets none.
using ItemCode = StoreValue<QString>;

// An item added: its ID and the code it was stored under.
struct AddedItem {
    int id = 0;
    QString code;
};
using ItemAddResult = StoreValue<AddedItem>;

class ItemTreeTable {
public:
    using Confirm = std::function<bool(const QString& question)>;
    using Check = std::function<StoreResult()>;

    static const QString kGone;          // "此项目已经不存在，请退出以便刷新数据！"
    static const QString kGoneForDelete; // "此项目已经不存在，请退出重新进入！"
    static const QString kHasChildren;   // "存在子结点,不能删除,请先删除其子结点后,再删除本结点!"

    // `table` is written in the program, never outside text.
    ItemTreeTable(db::Connection& connection, QString table);

    // "名称不能为空！" for a blank name.
    static StoreResult refuseBlankName(const QString& name);
    // Under the write lock: the item is gone, it no longer holds what the window read (`asRead`
    // false: another workstation changed it; db::StaleRecord's text), or it is to become a detail
    // item while it has children (stopped ones too: the window's tree may be older than they are).
    StoreResult refuseEdit(bool stored, bool asRead, int id, const QString& name, bool detail);
    // "a = ?, b = ?" for "a, b", and "?, ?" for two.
    static QString assignments(const QString& columns);
    static QString placeholders(int count);

    // Runs `check`, asks `confirm` ("您真的要删除 [" + shownName + "] 吗？"), then under the write
    // lock runs `check` again and deletes the row, refused with db::StaleRecord's text when the
    // row changed while the question was open. A No gives a refusal without a message.
    StoreResult remove(int id, const QString& shownName, const Check& check, const Confirm& confirm);

private:
    db::Connection& m_connection;
    QString m_table;
};

} // namespace qm::common
