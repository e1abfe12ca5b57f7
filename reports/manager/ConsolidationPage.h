#pragma once

// The consolidation page of the report window (生成汇总表): the report of the tree, or its whole
// group, gathered from the units' books picked for the page's date (the parameter rows, shown
// below the reports in the list and stored with the report) into a summary that is shown and
// saved in the save folder; a unit's file received under the unit's name.

#include "reports/common/UnitList.h"
#include "reports/manager/RunPage.h"

class QCheckBox;

namespace qm::reports {

struct ConsolidationReport;

class ConsolidationPage : public RunPage {
    Q_OBJECT
public:
    explicit ConsolidationPage(ReportPageHost& host);

    // The units of the selected report's parameter rows, ordered by their codes; they keep
    // their values for the window's next opening.
    static inline UnitList unitNames;

    // True loads the selected report's parameter rows into the list; False stores them.
    void SaveReportParams(bool load);
    void BuildUnitList();
    void CmdGetFile_Click();
    void CmdSelectFile1_Click();
    void CmdTotal_Click();

    QCheckBox* Check11;
    QCheckBox* Check22;
    QPushButton* CmdGetFile;
    QPushButton* CmdSelectFile1;
    QPushButton* CmdTotal;
    QPushButton* CmdTotalRet;

protected:
    QString namePart() const override;
    // A new date asks for the units again.
    void dateTextsFilled() override;
    void enter() override;
    void settingsStored() override;

private:
    void addNotes();
    QString unitFileFilter() const;
    // The folder a received file goes to: the save name's, or another one chosen.
    QString receivingFolder();
    // The parameter rows of a unit's book, one for each sheet; none after the message when
    // the book is missing.
    QVector<ParameterRow> sheetsOf(const QString& file);
    QVector<ConsolidationReport> reports() const;
};

} // namespace qm::reports
