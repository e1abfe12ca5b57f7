#pragma once

#include "core/PrintRangeDialog.h"

namespace qm::statistics {

// The print range of one statistical sheet (报表打印范围): all pages or a range, the last page
// proposed from the sheet's lines, six a page. The host sets BT (the caption) and the sheet's key,
// shows it and reads SelOK and the range. No window shows it: statistical sheets are not printed.
class FrmBBInputPrint : public core::PrintRangeDialog {
    Q_OBJECT
public:
    FrmBBInputPrint();

    QString BT = QStringLiteral("报表打印范围");
    int SheetKey = 0; // AutoNum

protected:
    int lineCount() override;
    void showEvent(QShowEvent* event) override;
};

} // namespace qm::statistics
