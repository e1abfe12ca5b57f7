#pragma once

#include "common/widgets/EntryHost.h"

#include <QString>

namespace qm::statistics {

// The form that hosts a sheet control in entry mode: after each binding it lists the sheets of
// the bound table type and shows one of them through the control's SetDisplayBaoBiao.
class SheetHost : public common::EntryHost {
public:
    virtual void RefreshBB(const QString& Mbbh) = 0;
    void listRecords(const QString& templateCode) final { RefreshBB(templateCode); }
};

} // namespace qm::statistics
