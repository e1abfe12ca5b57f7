#pragma once

#include "platform/db/RowSet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace qm::accounts {

// The outside customer-data component: it opens the account set's outside data source and gives
// the partners of one partner type, each row with the fields "DM" (code) and "NR" (name).
class CustomerDataComponent {
public:
    virtual ~CustomerDataComponent() = default;

    // Opens the source that a connection text names; throws DbError when it can't.
    virtual void OpenSource(QString& connectionText) = 0;
    // Five texts: partner type, outside table, code field, name field, and an empty fifth one.
    // Nothing when the source gives nothing to read.
    virtual std::optional<db::RowSet> Recordset(QStringList& request) = 0;
};

// The components this installation knows, by the identifier an account set configures
// ("WBObjString"); letter case and surrounding blanks are ignored.
class CustomerDataComponents {
public:
    using Factory = std::function<std::unique_ptr<CustomerDataComponent>()>;

    static const QString kDefaultIdentifier; // "Ferrowick.clsCostmer"

    // Throws DbError 429 naming the identifier when no component is registered under it.
    static std::unique_ptr<CustomerDataComponent> create(const QString& identifier);
    // Adds or replaces a component; the default is always present.
    static void add(const QString& identifier, Factory factory);
    static QStringList identifiers();
};

} // namespace qm::accounts
