#pragma once

#include <QString>

namespace qm::documents {

// The form that hosts a document control in entry mode: it lists the documents of a template and
// shows one of them through the control's SetDisplayDanJu.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;
    virtual void RefreshDJ(const QString& Mbbh) = 0;

protected:
    DocumentHost() = default;
    DocumentHost(const DocumentHost&) = default;
    DocumentHost& operator=(const DocumentHost&) = default;
};

} // namespace qm::documents
