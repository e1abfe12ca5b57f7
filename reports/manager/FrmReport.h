#pragma once

// The report window (报表管理): the report tree of an area beside the report list, the keyed
// toolbar that keeps the definitions, and the pages on which reports are edited, generated,
// consolidated and viewed. The caller sets the area (frmType) and the mode (ReportRef) and shows
// it modally. Its state lives as long as the program: closing the window unloads its controls,
// but frmType, the list query and the unit list keep their values for the next opening.

#include "platform/office/Workbook.h"
#include "reports/common/ReportDefStore.h"
#include "reports/common/UnitList.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;

namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
}
namespace qm::common {
class KeyedTree;
}

namespace qm::error {
class NumberedError;
}
namespace qm::office {
class Application;
class OfficeError;
}

namespace qm::reports {

class ReportMoldStore;
class ReportViewPage;

// The modes of ReportRef.
enum class ReportMode { Design = 0, Generate = 1, Consolidate = 2, View = 3 };

class FrmReport : public QDialog {
    Q_OBJECT
public:
    FrmReport();
    ~FrmReport() override;

    // The report area: 1 finance, 2 business, 3 statistical ledger; 0 before any caller set it.
    static inline qint16 frmType = 0;
    // The list the window showed last: the reports of the area, or of one group in it.
    static inline ReportListQuery strSQL;
    // The units of the selected report's parameter rows, ordered by their codes.
    static inline UnitList unitNames;

    // Prepares the window for a mode; called once, after loading and before showing.
    void ReportRef(int ReportType);
    // The template-book register, shown modally.
    void creatMOLD();

    // The window's office: every task that needs one starts it anew (start) and ends it through
    // here, asking about a shown workbook with unsaved changes as the office would.
    void ResetExcel(bool start);
    // The template books of the window's reports, with their messages; true = go on.
    bool CheckOutTemplateBook(const QString& book);
    bool CheckInTemplateBook(bool store, const QString& oldBook, const QString& newBook);
    bool FetchTemplateBook(const QString& book);
    void cmdSelectBook_Click();
    void cmdEditMold_Click();
    std::unique_ptr<office::Application> xlApp;
    std::optional<office::Workbook> xlBook;

    void Form_Load();
    // Esc leaves the window open: it closes through its Close button.
    void reject() override;
    void SetToolbarState(const QString& state);
    void ToolBar_ButtonClick(const QString& key);
    void ToolBar_ButtonMenuClick(const QString& buttonKey, const QString& itemKey);
    void LoadReportTree(int& index);
    void CashrunTree_NodeClick(QTreeWidgetItem* node);
    void InitReportGrid(const ReportListQuery& query);
    void CashrunGrid_Click();
    void Check2_Click();
    // The date texts of a date in the date-format lists of the generate, consolidation and view
    // pages; a new consolidation date asks for the units again, so its button goes off.
    void DateText(const QDate& date);
    void DateText1(const QDate& date);
    void DateTextView(const QDate& date);
    void Command1_Click();
    // The generate page: its save name, dimension lists, the run and the return.
    void ComboDate_Click();
    void dtDateBegin_Change();
    void CmdSelectName_Click();
    void ComFZHS_Click();
    void ComFZHSName_Click();
    void cmdPreview_Click();
    void CmdPrintRet_Click();
    // The consolidation page: its save name, receiving and picking unit books, the run and the
    // return.
    void ComboDate1_Click();
    void dtDateBegin1_Change();
    void CmdGetFile_Click();
    void CmdSelectFile1_Click();
    void CmdSelectName1_Click();
    void CmdTotal_Click();
    void CmdTotalRet_Click();
    // True loads the selected report's parameter rows into the list; False stores them.
    void SaveReportParams(bool load);
    void BuildUnitList();

    // The tree's keys: the root, a group, and a report keyed by its group and name together, so
    // that no group name and report name run into another node's key.
    static QString groupKey(const QString& group);
    static QString reportKey(const QString& group, const QString& report);

    common::KeyedTree* CashrunTree;
    ui::KeyedToolBar* ToolBar;
    QProgressBar* ProgressBar1;
    QTabWidget* SSTab1;
    ui::FlexGrid* CashrunGrid;
    QLabel* lbReportName;
    QGroupBox* Frame1;
    QComboBox* ComboSheet;
    QLineEdit* TextBook;
    QPushButton* cmdSelectBook;
    QLineEdit* TextDesc;
    QPushButton* cmdEditMold;
    QPushButton* Command1;
    QGroupBox* Frame2;
    QDateEdit* dtDateBegin;
    QComboBox* ComboDate;
    QLineEdit* SaveName;
    QCheckBox* Check2;
    QPushButton* CmdSelectName;
    QCheckBox* Check1;
    // The dimensions with their item tables as item data, and the items with their IDs.
    QComboBox* ComFZHS;
    QComboBox* ComFZHSName;
    QCheckBox* chkJiZhang;
    QPushButton* cmdPreview;
    QPushButton* CmdPrintRet;
    QGroupBox* Frame3;
    QComboBox* ComboDate1;
    QPushButton* CmdTotal;
    QDateEdit* dtDateBegin1;
    QLineEdit* SaveName1;
    QCheckBox* Check11;
    QCheckBox* Check22;
    QPushButton* CmdGetFile;
    QPushButton* CmdSelectFile1;
    QPushButton* CmdSelectName1;
    QPushButton* CmdTotalRet;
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

    // The definitions' commands.
    void addDefinition();
    void deleteDefinition();
    void renameGroup();
    void copyReport();
    bool refused(const common::StoreResult& result);
    // The report the toolbar works on: the selected report node's group and name.
    bool isReportNode(const QTreeWidgetItem* node) const;
    int nodeIndex(const QTreeWidgetItem* node) const;
    int reportRowCount() const;
    void reloadAt(const QTreeWidgetItem* node);

    // What the later pages bring: editing and saving a definition with its template book, the
    // generate and consolidation pages, and the view page's file filter.
    void editDefinition();
    void saveDefinition();
    // 填表: the report's sheet filled by hand in the office, its book checked out and in.
    void fillByHand();
    // Shows a book to edit on a sheet: an office window where one can be shown, else the
    // desktop's program for the file; false after the failure message.
    using Failure = std::function<void(const office::OfficeError&)>;
    bool showBook(const QString& local, const QString& sheet, const Failure& failure);
    // Back to the report list after an edit or a fill.
    void endEdit();
    ReportMoldStore& books();
    void openGeneratePage();
    void buildGenerateControls(QFormLayout* form);
    // The save name with `namePart` between the folder of the current one and the date text.
    void setSaveName(const QString& namePart);
    QString selectedGroup() const;
    // What the two run pages share: a report date with its date texts (fillTexts refills them
    // for a date), the progress of a run (the page disabled while it runs), the page handed back
    // after a run, a failed run ended with its message, and the settings stored on leaving (an
    // empty text as one blank); false after the refusal's message.
    void showStoredDate(QDateEdit* dateBox, QComboBox* textBox, const RunSettings& settings,
                        const std::function<void(const QDate&)>& fillTexts);
    static void refillDateTexts(QDateEdit* dateBox, QComboBox* textBox, const std::function<void(const QDate&)>& fillTexts);
    std::function<void(int, int)> runProgress();
    void handBackPage();
    // The finished workbook xlBook: in an office window where one can be shown, else its preview.
    void showFinishedBook();
    void endFailedRun(const error::NumberedError& failure);
    bool storeRunSettings(QComboBox* textBox, QLineEdit* saveBox, const QDate& date);
    void openConsolidationPage();
    void buildConsolidationControls(QFormLayout* form);
    void setSaveName1();
    QString unitFileFilter() const;
    void refreshFileFilter();

    ReportDefStore& store();
    std::unique_ptr<ReportDefStore> m_store;
    std::unique_ptr<ReportMoldStore> m_books;
    QTreeWidgetItem* m_root = nullptr;
    QVector<QTreeWidgetItem*> m_nodes;  // in the order of adding: positions count from 1
};

} // namespace qm::reports
