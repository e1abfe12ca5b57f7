#pragma once

// The generate page of the report window (报表生成): the report of the tree, or its whole group,
// filled for the page's date into a workbook that is shown and saved on request, the formulas
// over posted vouchers only unless asked, for one item of a dimension when one is chosen.

#include "reports/manager/RunPage.h"

class QCheckBox;

namespace qm::reports {

struct RunReport;

class GeneratePage : public RunPage {
    Q_OBJECT
public:
    explicit GeneratePage(ReportPageHost& host);

    void Check2_Click();
    // The dimension chosen: its items after "无".
    void ComFZHS_Click();
    // An item chosen: the save name carries it; "无" leaves the name.
    void ComFZHSName_Click();
    void cmdPreview_Click();

    QCheckBox* Check2;
    QCheckBox* Check1;
    // The dimensions with their item tables as item data, and the items with their IDs.
    QComboBox* ComFZHS;
    QComboBox* ComFZHSName;
    QCheckBox* chkJiZhang;
    QPushButton* cmdPreview;
    QPushButton* CmdPrintRet;

protected:
    QString namePart() const override;
    void fillPage() override;
    void enter() override;

private:
    QVector<RunReport> reports();
};

} // namespace qm::reports
