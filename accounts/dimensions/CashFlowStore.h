#pragma once

#include "common/lists/StoreResult.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// The data work of the cash-flow items (cashItemName) and their names (cashrunoffName): new
// numbers, the refusals of each action with their messages, and the one-row writes. Each action
// reads its row again, so rows changed by another workstation are reported instead of acted on.
class CashFlowStore {
public:
    struct Item {
        int id = 0;
        QString name; // as stored
        int lock = 0;

        bool operator==(const Item&) const = default;
    };
    struct Name {
        int itemId = 0;
        int id = 0;
        QString name; // as stored
        bool outflow = false;
        int lock = 0;

        bool operator==(const Name&) const = default;
    };

    explicit CashFlowStore(db::Connection& connection) : m_connection(connection) {}

    static QString directionText(bool outflow); // "流出" / "流入"

    QVector<Item> items();
    // Every name, or those of one item; in the order the database keeps them.
    QVector<Name> names(std::optional<int> itemId = std::nullopt);
    std::optional<Item> item(int id);
    std::optional<Name> name(int itemId, int id);

    // QcashItemMax plus 1, or 1; the largest name ID of the whole table plus 1, or 1.
    int nextItemId();
    int nextNameId();

    // The writes, refused with the message that stops them.
    common::StoreResult addItem(int id, const QString& name);
    common::StoreResult addName(int itemId, int id, const QString& name, bool outflow);
    // An edit of a row that no longer holds what the window read as `read` is refused with
    // db::StaleRecord's text.
    common::StoreResult editItem(const Item& read, const QString& name);
    common::StoreResult editName(const Name& read, const QString& name, bool outflow);

    // Whether a deletion may go on, refused with the first reason in the order they are told.
    common::StoreResult checkDeleteItem(int id, const QString& text);
    common::StoreResult checkDeleteName(int itemId, int id, const QString& text);
    // Deletes the item or name the window showed as `shown` after the confirmation, the checks
    // run again under the lock: an item that got a name or a name a voucher line took meanwhile is
    // kept (refused), and so is one locked since, one gone (kGone), and one that no longer is the
    // one shown (db::StaleRecord's text), changed or deleted and its ID given to a new one.
    common::StoreResult removeItem(const Item& shown, const QString& text);
    common::StoreResult removeName(const Name& shown, const QString& text);

    static const QString kTaken;    // "此编号已经使用，增加未成功，请重试！"
    static const QString kGone;     // "此项目已经不存在，请退出重试！"
    static const QString kEditGone; // "此编号不存在，请退出，重试！"
    static const QString kHasNames; // "此项目存在子名称，不能删除!"

private:
    db::Connection& m_connection;
};

} // namespace qm::accounts
