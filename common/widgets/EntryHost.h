#pragma once

#include <QString>

namespace qm::common {

// The form that hosts an entry control in entry mode: after each binding it lists the bound
// template's records and shows one of them through the control. Each family names the call as
// its forms always have (RefreshDJ, RefreshBB).
class EntryHost {
public:
    virtual ~EntryHost() = default;
    virtual void listRecords(const QString& templateCode) = 0;

protected:
    EntryHost() = default;
    EntryHost(const EntryHost&) = default;
    EntryHost& operator=(const EntryHost&) = default;
};

} // namespace qm::common
