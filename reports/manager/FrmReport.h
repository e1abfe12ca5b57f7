#pragma once

// The report window (报表管理): the report tree of an area beside the report list, the keyed
// toolbar, and the pages on which reports are edited, generated, consolidated and viewed. The
// caller sets the area (frmType) and the mode (ReportRef) and shows it modally. Its state lives
// as long as the program: closing the window unloads its controls, but frmType, the list query
// and the unit list keep their values for the next opening. The window keeps the tree, the list
// and the toolbar; each page is a class of its own that works through the window as its host.

#include "reports/common/ReportDefStore.h"
#include "reports/manager/ReportList.h"
#include "reports/manager/ReportOffice.h"
#include "reports/manager/ReportPageHost.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QProgressBar;
class QTabWidget;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui

namespace qm::reports {

class ConsolidationPage;
class DefinitionCommands;
class DefinitionPage;
class GeneratePage;
class ReportMoldStore;
class ReportViewPage;

// The modes of ReportRef.
enum class ReportMode { Design = 0, Generate = 1, Consolidate = 2, View = 3 };

class FrmReport : public QDialog, public ReportPageHost {
    Q_OBJECT
public:
    FrmReport();
    ~FrmReport() override;

    // The report area: 1 finance, 2 business, 3 statistical ledger; 0 before any caller set it.
    static inline qint16 frmType = 0;
    // The list the window showed last: the reports of the area, or of one group in it.
    static inline ReportListQuery strSQL;

    // Prepares the window for a mode; called once, after loading and before showing.
    void ReportRef(int ReportType);
    void Form_Load();
    // Esc leaves the window open: it closes through its Close button.
    void reject() override;
    void SetToolbarState(const QString& state);
    void ToolBar_ButtonClick(const QString& key);
    void ToolBar_ButtonMenuClick(const QString& buttonKey, const QString& itemKey);
    // Builds the tree anew and selects the node of that number, clamped in place to the nodes.
    void LoadReportTree(int& index);
    void CashrunTree_NodeClick(QTreeWidgetItem* node);
    void InitReportGrid(const ReportListQuery& query);
    void CashrunGrid_Click();
    // The date texts of the view page.
    void DateTextView(const QDate& date);

    // What the pages take from the window.
    int area() const override { return frmType; }
    std::optional<ReportName> selectedReport() const override;
    ReportDefStore& store() override;
    ReportMoldStore& books() override;
    ReportOffice& excel() override { return m_excel; }
    ReportList& list() override { return m_list; }
    void enterPage(ReportPage page) override;
    void closePage() override;
    void showList() override;
    void refreshList() override;
    void reloadTree() override;
    void showDefinition(const ReportDefRow& row) override;
    Progress runProgress() override;
    void handBackPage() override;

    ReportTree* CashrunTree;
    ui::KeyedToolBar* ToolBar;
    QProgressBar* ProgressBar1;
    QTabWidget* SSTab1;
    ui::FlexGrid* CashrunGrid;
    DefinitionPage* definitionPage;
    GeneratePage* Frame2;
    ConsolidationPage* Frame3;
    QGroupBox* Frame4;
    QDateEdit* DTPickerView;
    QComboBox* ComboDateView;
    QComboBox* ComboArrange;
    QComboBox* ComboView;
    ReportViewPage* Picture4;

private:
    void buildToolBar();
    QWidget* buildListPage();
    QWidget* buildDefinitionPage();
    QWidget* buildConsolidationPage();
    QWidget* buildViewPage();
    void showListPage();
    void runCommand(const QString& key);
    // The report commands of the toolbar off: the list's row names no report of the tree.
    void disableReportCommands();

    std::unique_ptr<ReportDefStore> m_store;
    std::unique_ptr<ReportMoldStore> m_books;
    ReportOffice m_excel;
    ReportList m_list;
    std::unique_ptr<DefinitionCommands> m_commands;
};

} // namespace qm::reports
