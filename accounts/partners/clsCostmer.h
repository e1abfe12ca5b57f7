#pragma once

#include "accounts/partners/CustomerDataComponent.h"

#include <memory>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// The installation's own customer-data component, over the outside data source as
// core::OutsideSource opens it. The table and fields of a request reach SQL only when they name a table and columns
// that the source really has, and then quoted.
class clsCostmer final : public CustomerDataComponent {
public:
    clsCostmer();
    ~clsCostmer() override;

    void OpenSource(QString& connectionText) override;
    std::optional<db::RowSet> Recordset(QStringList& request) override;

private:
    std::unique_ptr<db::Connection> m_source;
};

} // namespace qm::accounts
