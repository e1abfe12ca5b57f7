#pragma once

#include "common/lists/StoreResult.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// A row of the partner register IDWldw.
struct Partner {
    int id = 0;
    QString name;
    QString zjm;

    bool operator==(const Partner&) const = default;
};

// The partner register: list, next code, add, edit (with the paths of the partner's
// sub-accounts), delete after the usage probes, and the find over the partner list. Every value
// travels as a parameter.
class PartnerRegister {
public:
    // Codes are held as 16-bit numbers by the document controls.
    static constexpr int kMaxCode = 32767;

    explicit PartnerRegister(db::Connection& connection) : m_connection(connection) {}

    QVector<Partner> partners(); // by name
    std::optional<Partner> partner(int id);
    // The code a new partner gets: the largest so far plus 1 (QWldwMax).
    int proposeCode();
    QString mnemonic(const QString& name);

    // Refuses an empty name, a code above the limit, and a code or name that exists.
    common::StoreResult add(const Partner& partner);
    // Writes the name and mnemonic; a new name carries into the paths of the partner's
    // sub-accounts in the same transaction.
    // Refused with db::StaleRecord's text when the partner no longer holds what the window read.
    common::StoreResult edit(const Partner& read, const Partner& partner);
    // The usage probes before a delete, in their fixed order; the first hit refuses.
    common::StoreResult checkRemovable(int id);
    // Deletes the partner the window showed as `shown` (its grid row), the probes run again under
    // the lock; refused, nothing deleted, when the partner went, or when the one under its code no
    // longer is the one shown (changed, or deleted and its code given to a new one).
    common::StoreResult remove(const Partner& shown);

    // The position of the first entry from `from` on whose text contains `text`, letter case
    // ignored; -1 when none does. An empty text matches every entry.
    static int findEntry(const QStringList& entries, const QString& text, int from);

    static QString takenMessage(const QString& code, const QString& name);
    // A typed text as it is stored and compared: trimmed, and never Null, so that an empty text
    // still finds and writes empty values.
    static QString boundText(const QString& text);

private:
    bool exists(const QString& where, const QVariantList& params);
    void renamePaths(int id, const QString& oldName, const QString& newName);

    db::Connection& m_connection;
};

} // namespace qm::accounts
