#pragma once

// The change methods and projects (GDZCbddm): four short lists told apart by their kind, in one
// number range, each entry with the account and summary of the asset vouchers. The data work of
// the change-method window; the writes re-check the row under the write lock, and an entry still
// named by a card, a change or a disposal is never deleted.

#include "assets/setup/SetupTable.h"
#include "platform/db/RowSet.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::assets {

struct ChangeMethod {
    int id = 0;
    QString name;    // trimmed
    QString account; // dyCate; empty for none
    QString summary; // CerZY; empty for none
    bool locked = false;

    bool operator==(const ChangeMethod&) const = default;
};

class ChangeMethodStore {
public:
    // The kinds, in the order of the window's buttons.
    static const QStringList& kinds(); // "zengjia", "jianshao", "biandong", "xiangmu"

    explicit ChangeMethodStore(db::Connection& connection);

    // The entries of a kind, in the order of their IDs; throws DbError for an unknown kind.
    QVector<ChangeMethod> list(const QString& kind);
    std::optional<ChangeMethod> read(int id);
    int nextId() { return m_table.nextId(); }

    // The refusal of an edit, done when it may go on.
    common::StoreResult refuseEdit(int id, const QString& text);

    // The writes, each done or refused. The name is stored trimmed; an empty account or summary
    // is stored as none.
    common::StoreResult add(int id, const QString& kind, const QString& name, const QString& account, const QString& summary);
    // An edit over an entry that no longer holds what the window read as `read` is refused with
    // db::StaleRecord's text.
    common::StoreResult edit(const ChangeMethod& read, const QString& name, const QString& account, const QString& summary);
    // `asked` is the entry as read before the user was asked (none when it was gone then): a
    // delete of one changed meanwhile is refused with db::StaleRecord's text, after the refusals
    // of an entry gone or locked.
    common::StoreResult remove(int id, const std::optional<ChangeMethod>& asked, const QString& text);

private:
    static ChangeMethod fromRow(const db::RowSet& rs);
    static void checkKind(const QString& kind);

    SetupTable m_table;
};

} // namespace qm::assets
