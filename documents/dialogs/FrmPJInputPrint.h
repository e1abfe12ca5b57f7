#pragma once

#include "core/DocumentPrintSource.h"
#include "core/PrintRangeDialog.h"

namespace qm::documents {

// The print range of one settlement document (票据打印范围). The host sets BT (the caption) and
// the document, shows it, and when SelOK is true hands allPages(), firstPage() and lastPage() to
// core::PrintDocuments. A document without lines is reported and keeps the range 1 to 1.
class FrmPJInputPrint : public core::PrintRangeDialog {
    Q_OBJECT
public:
    FrmPJInputPrint();

    QString BT = QStringLiteral("票据打印范围");
    core::DocumentKey Document;

protected:
    int lineCount() override;
    void showEvent(QShowEvent* event) override;
};

} // namespace qm::documents
