#pragma once

// 销售出库: completion reports of coal sales. The clerk enters a report's header, ticks the audited
// sales documents it covers and saves; the list shows the reports a search found, which can be
// edited, audited and deleted. Reports are read and written only through clsWangChenDanXS.

#include "core/Money.h"
#include "core/OutsideOperations.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qm::core {
class ClsZT;
class UCCommand;
} // namespace qm::core
namespace qm::ui {
class FlexGrid;
class KeyedToolBar;
} // namespace qm::ui
namespace qm::accounts {
class clsWLDW;
} // namespace qm::accounts

namespace qm::documents {

class ClsXSPZ;
class clsPingZhong;
class clsWangChenDanXS;
class clsXiaoShouDJ;
class clsXiaoShouDJChild;
class clsXiaoShouDJChildS;
class yanpiaoMX;

class FrmXiaoShouCK : public QDialog {
    Q_OBJECT
public:
    // Where the window's objects reach: the outside operations database and the counterpart set.
    struct Links {
        core::OutsideOpener outside;
        std::function<std::unique_ptr<core::ClsZT>()> counterpart;
    };
    // What a search asks for: completion number, method name, partner key, batch number.
    struct FindConditions {
        QString report;
        QString method;
        int partner = 0;
        QString batch;
    };

    FrmXiaoShouCK();
    ~FrmXiaoShouCK() override;

    // With data/System.ini's outside operations database and counterpart set.
    void Form_Load();
    void Form_Load(const Links& links);
    void ToolBar_ButtonClick(const QString& key);
    void CMDS_Click();
    void CMDX_Click();
    void DJGrid_Click();
    void DJGrid_RowColChange();
    void DJGrid_LeaveCell();
    void Check1_Click();
    void Check2_Change();

    void SetListMode(bool listMode);
    void ClearHeader();

    // The pickers and the find dialog, replaceable where no one can answer a modal window.
    std::function<void(QLineEdit*)> pickPartner;
    std::function<void(QLineEdit*)> pickMethod;
    std::function<std::optional<FindConditions>()> find;
    // The find dialog, shown modally; nothing when it was cancelled.
    static std::optional<FindConditions> runFindDialog();

    ui::KeyedToolBar* ToolBar;
    QTabWidget* SSTab1;
    ui::FlexGrid* GridAll;
    ui::FlexGrid* DJGridLB;
    ui::FlexGrid* PZgrid;
    ui::FlexGrid* PJHSGrid;
    QGroupBox* fraMaster;
    QLineEdit* tWCDH;
    QLineEdit* tMF;   // the partner: its key in the property "tag"
    QLineEdit* tXHFS; // the outbound method: its key in the property "tag"
    QLineEdit* tJSPH;
    QLineEdit* tFSFY;
    QLineEdit* tDJZS;
    core::UCCommand* ucWCDH;
    core::UCCommand* ucMF;
    core::UCCommand* ucJHXZ;
    QPushButton* CMDS;
    QPushButton* CMDX;
    ui::FlexGrid* DJGrid;
    yanpiaoMX* viewer;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QPushButton* ComDJGL;
    QGroupBox* DJgl;
    QComboBox* ComboDJLB;
    QPushButton* ComDJGLqr0;
    QPushButton* ComDJGLqr1;
    QListWidget* List1;
    QCheckBox* CKDB;
    QCheckBox* Ckjs;
    QCheckBox* Ckyfjs;
    QCheckBox* Ckqldb;
    QLineEdit* TSHR;
    QLineEdit* TSHRQ;

    bool SingleTick = false;

protected:
    void reject() override {}

private:
    void InitDocGrid();
    void InitDocListGrid();
    void InitReportGrid();
    bool listEmpty() const;
    QString currentNumber() const;
    void addListRow();
    void writeListRow(int row, bool auditAlways);
    QVector<int> tickedRows() const;
    void fillDocument(int row);
    // The window's parts, built in this order by the constructor.
    void buildToolBar();
    void buildListTab(QWidget* listTab);
    void buildHeader(QWidget* editTab);
    void buildEditTab(QWidget* editTab);
    QLayout* buildBottomBand();
    void connectEvents();
    // The key of the document a row of the document list stands for; 0 for none.
    int rowKey(int row) const;
    // The three boxes a save needs, each with its message; the report object from the header.
    bool headerComplete(const QString& partner, const QString& method, const QString& batch);
    bool fillReport(const QString& inspector);
    void warn(const QString& text);

    void addNew();
    void edit();
    void addSave();
    void editSave();
    void remove();
    void audit();
    void query();
    void cancel();
    void delRow();

    std::unique_ptr<clsWangChenDanXS> m_report;
    std::unique_ptr<clsXiaoShouDJ> m_documents;
    std::unique_ptr<clsXiaoShouDJChild> m_line;
    std::unique_ptr<clsXiaoShouDJChildS> m_lines;
    std::unique_ptr<accounts::clsWLDW> m_partner;
    std::unique_ptr<clsPingZhong> m_varieties;
    std::unique_ptr<ClsXSPZ> m_voucher;
    std::unique_ptr<core::ClsZT> m_counterpart;
    bool m_editMode = false;
    // The fee of the report being edited and the text it was shown as: saved unchanged, the fee
    // itself goes back, not its grouped text read as a number.
    core::Money m_shownFee;
    QString m_shownFeeText;
    QAction* m_save = nullptr; // its key says which save it runs
};

} // namespace qm::documents
