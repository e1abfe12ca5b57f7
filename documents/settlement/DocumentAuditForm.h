#pragma once

// The audit window of the settlement documents, one design for the sales and the purchase side.

#include "common/entry/AuditListForm.h"
#include "core/DocumentPrintSource.h"

#include <functional>

namespace qm::documents {

class DocumentControlBase;

// What tells the two audit windows apart: the side's documents and control, and the words.
struct DocumentAuditSettings {
    const char* className;
    const char16_t* caption;
    core::DocumentSide side;
    const char16_t* jumpCaption;
    std::function<DocumentControlBase*(QWidget* parent)> makeControl;
};

// The audit window of one side's settlement documents: every document of the side the user may
// audit, on the side's control.
class DocumentAuditForm : public common::AuditListForm {
    Q_OBJECT
public:
    // Stands on the listed document numbered `BianhaoID`; "0" stands on the last one.
    void SetDanJuID(const QString& BianhaoID, bool AutoADD);

    core::DocumentSide side() const { return m_settings.side; }

    DocumentControlBase* DanJu;

protected:
    explicit DocumentAuditForm(const DocumentAuditSettings& settings);

    void enterAuditMode() override;
    void activated() override;
    QVector<common::AuditRow> readList() override;
    common::AuditListStore store() override;
    void showRow(const common::AuditRow* row) override;
    std::optional<common::JumpEntry> chooseJump() override;

private:
    DocumentAuditSettings m_settings;
};

} // namespace qm::documents
