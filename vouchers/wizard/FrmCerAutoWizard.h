#pragma once

#include "vouchers/wizard/FormulaEdit.h"
#include "vouchers/wizard/WizardPaneStore.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui
namespace qm::core {
class UCCommand;
} // namespace qm::core

namespace qm::vouchers {

// The formula wizard (公式编辑): composes the text of a formula of automatic-voucher lines and
// report cells from a function chosen on one of four tabs and the inputs of its parameter pane.
// The line editor opens it on the account tab with its account and kind preset and takes the
// formula back when forSelect is True; the report manager sets frmType and takes nothing back.
class FrmCerAutoWizard : public QDialog {
    Q_OBJECT
public:
    FrmCerAutoWizard();
    ~FrmCerAutoWizard() override;

    // Public members that keep their values from one use of the window to the next.
    static inline bool forSelect = false;
    static inline qint16 frmType = 0;

    // The line editor's use: the account tab with the bare account code and the kind (金额, or
    // 数量 for quantities and unit prices) preset; the formula confirmed, nothing when cancelled.
    static std::optional<QString> editLineFormula(const QString& accountCode, bool quantity, const QString& formula);
    // The line editor's presets, on a loaded window.
    void presetLine(const QString& accountCode, bool quantity, const QString& formula);

    void Form_Load();
    void ResetFunctionTab(int tab);
    void forTab_Click();
    void ZSGrid_Click();
    void DJGrid_Click();
    void TZGrid_Click();
    void BZGrid_Click();
    void Cmdformula_Click(int Index);
    void Oper_Click(int Index);
    void UCCmd_Click();
    void UCCmdDJ_Click();
    void UCCmdDJPZ_Click();
    void UCCmdTZBB_Click();
    void UCCmdTZZB_Click();
    void TxtZSCS_Change(int Index);
    void TxtPJCS_Change(int Index);
    void TxtTZCS_Change(int Index);
    void FZNameList_Click();
    void FZNameListDJ_Click();
    void FZNameListTZ_Click();
    void ZSOptDir_Click(int Index);
    void LoadTypeGroupings();
    // The table kind buttons as a statistical type's layout kind sets them after it was picked.
    void setTableKinds(int layout);

    QLabel* Lblformula;
    QPlainTextEdit* Txtformula;
    std::array<QPushButton*, 4> Cmdformula{};
    QGroupBox* OperFrame;
    std::array<QPushButton*, 6> Oper{};
    QTabWidget* forTab;

    ui::FlexGrid* ZSGrid;
    ui::FlexGrid* BZGrid;
    ui::FlexGrid* DJGrid;
    ui::FlexGrid* TZGrid;
    QGroupBox* ZSFrame;
    QGroupBox* BZFrame;
    QGroupBox* DJFrame;
    QGroupBox* TZFrame;
    QGroupBox* Frame3;
    QLabel* sm;
    QLabel* JL;

    std::array<QLineEdit*, 3> TxtZSCS{};
    std::array<QLineEdit*, 4> TxtPJCS{};
    std::array<QLineEdit*, 4> TxtTZCS{};
    QFrame* ZSLine;
    QFrame* DJLine;
    QFrame* TZLine;
    QCheckBox* chkPreMonth;
    QCheckBox* chkPreMonthDJ;
    QCheckBox* chkPreMonthTZ;
    std::array<QRadioButton*, 6> ZSOptDir{};
    std::array<QRadioButton*, 13> ZSOptLX{};
    QListWidget* FZNameList;
    QListWidget* FZValueList;
    QListWidget* FZFieldList;
    QListWidget* FZNameListDJ;
    QListWidget* FZValueListDJ;
    QListWidget* FZFieldListDJ;
    QListWidget* FZNameListTZ;
    QListWidget* FZValueListTZ;
    QListWidget* FZFieldListTZ;
    core::UCCommand* UCCmd;
    core::UCCommand* UCCmdDJ;
    core::UCCommand* UCCmdDJPZ;
    core::UCCommand* UCCmdTZBB;
    core::UCCommand* UCCmdTZZB;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of one parameter pane, as the shared handlers see them.
    struct Pane {
        WizardPane number = WizardPane::Account;
        WizardTab tab = WizardTab::Account;
        ui::FlexGrid* grid = nullptr;
        QGroupBox* frame = nullptr;
        QLineEdit* code = nullptr;
        QLineEdit* firstMonth = nullptr;
        QLineEdit* lastMonth = nullptr;
        QFrame* line = nullptr;
        QLineEdit* item = nullptr; // none on the account pane
        QCheckBox* previousMonth = nullptr;
        QListWidget* names = nullptr;
        QListWidget* values = nullptr;
        QListWidget* fields = nullptr;
        int firstDirection = 0; // ZSOptDir of the first option group
        int firstKind = 0;      // ZSOptLX of the second option group
        int kindCount = 0;
    };

    // The captions of one pane's parameter frame.
    struct PaneTexts {
        QString codeLabel;
        QString itemLabel; // empty on the account pane, which has no item box
        QString dirLabel;
        QStringList dirCaptions;
        QString kindLabel;
        QStringList kindCaptions;
        QString dimensionLabel;
    };
    // The pickers beside a pane's code and item boxes.
    struct PanePickers {
        core::UCCommand* code = nullptr;
        core::UCCommand* item = nullptr;
    };

    void buildFormulaRow();
    void buildTabs();
    // A pane's tab: its grid beside its parameter frame, built step by step below.
    QWidget* buildPaneTab(Pane& pane, const PaneTexts& texts);
    void buildPaneBoxes(Pane& pane);
    void buildPaneLists(Pane& pane);
    QWidget* buildDirectionGroup(Pane& pane, const QStringList& captions);
    QWidget* buildKindGroup(Pane& pane, const QStringList& captions);
    PanePickers layOutPaneFrame(Pane& pane, const PaneTexts& texts, QWidget* dirGroup, QWidget* kindGroup);
    void connectPanePickers(const Pane& pane, const PanePickers& pickers);
    QWidget* buildStandardTab();
    void buildGrid(ui::FlexGrid* grid, const char* const (*rows)[2], int count, int firstWidthTwips);
    Pane& pane(WizardPane number);
    Pane* paneOfTab(int tab);

    void resetLists(Pane& p);
    void resetPane(Pane& p, bool tabChosen);
    void gridClick(Pane& p);
    void dimensionClick(Pane& p);
    void showDimensions(Pane& p, const WizardDimensions& dimensions);
    void rebuildTableTypePane(std::optional<int> clickedKind);
    void enterFormula();
    void setFormula(const FormulaEdit& edit);
    FormulaEdit formulaEdit() const;
    PaneInputs inputs(Pane& p) const;
    void selectOption(QRadioButton* button, bool selected);
    void cutFormula();

    std::array<Pane, 3> m_panes;
    bool m_rebuildingTableType = false;
    bool m_cutting = false;
    bool m_dimensionJustChosen = false; // by the mouse press whose click follows
    bool m_loaded = false;
};

} // namespace qm::vouchers
