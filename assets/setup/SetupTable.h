#pragma once

// The data work that the two setup lists share (the categories in GDZClbb, the change methods and
// projects in GDZCbddm): one number range for the whole table, a lock flag that only the data
// sets, the tables that still use an entry, and writes that re-check what the window read inside
// a write-locked transaction, so that two workstations never take one number and an entry in use
// is never deleted.

#include "common/lists/StoreResult.h"
#include "common/masters/CodedEditorStore.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::assets {

// A column of another table that holds an entry's ID.
struct EntryUse {
    QString table;
    QString column;
};

class SetupTable {
public:
    // `table`, `lockColumn` and `uses` are written in the program, never outside text.
    SetupTable(db::Connection& connection, QString table, QString lockColumn, QVector<EntryUse> uses);

    db::Connection& connection() const { return m_connection; }
    const QString& table() const { return m_table; }

    // The largest ID of the table plus 1; 1 when it holds none.
    int nextId();
    // The entry's lock flag (1: locked); none when the row is gone.
    std::optional<int> lockOf(int id);
    bool inUse(int id);

    // What a write checks under its lock before it writes: done, or its refusal.
    using Check = std::function<common::StoreResult()>;

    // "此编号" + id + " 已经存在，请取消重试！" when the number was taken meanwhile, or the refusal
    // of `refuse` under the lock, else inserts.
    common::StoreResult insert(int id, const common::Assignments& row, const Check& refuse = {});
    // "此编号" + id + " 已经不存在，请退出重试！" when the row is gone, the refusal of `refuse`
    // under the lock (an entry changed since the window read it), else updates.
    common::StoreResult update(int id, const common::Assignments& row, const Check& refuse = {});
    // Under the lock: the refusal of `refuse`, or the refusal of an entry in use ("项目 [" + text
    // + "] 已经被使用！"), else deletes.
    common::StoreResult remove(int id, const QString& text, const Check& refuse);

    static QString usedMessage(const QString& text);
    // db::StaleRecord's text when the entry `moved` since the window read it; done otherwise.
    static common::StoreResult refuseMoved(bool moved);

    // The entry's row read by `fromRow` from `columns`; none when it is gone.
    template <class Entry>
    std::optional<Entry> read(int id, const QString& columns, Entry (*fromRow)(const db::RowSet&))
    {
        const db::RowSet rs = row(id, columns);
        if (rs.eof())
            return std::nullopt;
        return fromRow(rs);
    }
    // The entries that match `where`, in the order of their IDs.
    template <class Entry>
    QVector<Entry> list(const QString& columns, const QString& where, const QVariantList& params,
                        Entry (*fromRow)(const db::RowSet&))
    {
        QVector<Entry> out;
        for (db::RowSet rs = rows(columns, where, params); !rs.eof(); rs.moveNext())
            out.push_back(fromRow(rs));
        return out;
    }

    // Why an entry may not be edited or get a child: gone ("此项目已经不存在，请退出以便刷新数据！")
    // or locked ("此项目 " + text + " 已经被锁定！"); done when it may.
    common::StoreResult refuseEdit(int id, const QString& text);
    // Why a delete stops, read under its lock: gone ("此项目已经不存在，请退出重新进入！") or
    // locked (`lockedMessage`); done when it may go on.
    common::StoreResult refuseRemove(int id, const QString& lockedMessage);

private:
    db::RowSet row(int id, const QString& columns);
    db::RowSet rows(const QString& columns, const QString& where, const QVariantList& params);

    db::Connection& m_connection;
    QString m_table;
    QString m_lockColumn;
    QVector<EntryUse> m_uses;
};

} // namespace qm::assets
