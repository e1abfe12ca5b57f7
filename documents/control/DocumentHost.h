#pragma once

#include "common/widgets/EntryHost.h"

#include <QString>

namespace qm::documents {

// The form that hosts a document control in entry mode: it lists the documents of a template and
// shows one of them through the control's SetDisplayDanJu.
class DocumentHost : public common::EntryHost {
public:
    virtual void RefreshDJ(const QString& Mbbh) = 0;
    void listRecords(const QString& templateCode) final { RefreshDJ(templateCode); }
};

} // namespace qm::documents
