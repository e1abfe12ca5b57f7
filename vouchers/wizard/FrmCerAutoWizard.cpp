/*
 * Runs the formula wizard's dialog: it builds four tabs, three of them from one shared pane
 * layout, and turns the chosen function and its inputs into formula text. A press of 输入公式 goes
 * through enterFormula, which collects the pane in inputs(), lets FormulaBuilder produce a text or
 * a warning, and writes the result back through FormulaEdit. Confirming or cancelling only hides
 * the form and sets forSelect, so the caller can still read the text before unloading it.
 * Form_Load reads frmType, which therefore has to be set before the form loads.
 */
#include "vouchers/wizard/FrmCerAutoWizard.h"

#include "accounts/chart/FrmCateSelect.h"
#include "common/pickers/FrmPiaoJvLXSelect.h"
#include "common/pickers/FrmTaiZhangLXSelect.h"
#include "common/pickers/FrmPingZhongSelect.h"
#include "common/widgets/KeyedTree.h"
#include "core/DisableCloseButton.h"
#include "core/UCCommand.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WindowRegistry.h"
#include "vouchers/common/ControlArray.h"
#include "vouchers/common/DigitKeys.h"
#include "vouchers/wizard/FormulaBuilder.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace qm::vouchers {

namespace {

// clang-format off
const char* const kAccountRows[][2] = {
    {"期初余额", "QC"},     {"期末余额", "QM"}, {"期间发生", "QJ"}, {"本期累计", "LJ"},
    {"科目名称", "CateName"}, {"核算名称", "FZHSMc"}, {"核算内容", "FZHSNr"}, {"核算编号", "FZHSBh"},
    {"帐套单位", "DW"},     {"报表日期", "GZdate"}, {"操作员姓名", "GzUser"},
};
// clang-format on
// clang-format off
const char* const kStandardRows[][2] = {
    {"条件函数", "IF"},   {"截尾取整", "INT"},  {"串 连 接", " & "}, {"金额大写", "DX"},     {"下级单位", "下级单位"},
    {"下级汇总", "SUM"}, {"向下过录", "SUB"}, {"向右过录", "COL"}, {"上月同期", "上月"}, {"上年同期", "上年"},
};
// clang-format on
// clang-format off
const char* const kDocumentRows[][2] = {
    {"区间汇总", "iQJ"},   {"本期累计", "iLJ"},  {"票据名称", "PJLXMc"}, {"品种名称", "PZMc"},   {"品种规格", "PZGg"},
    {"品种型号", "PZXh"},  {"计量单位", "Unit"}, {"核算名称", "FZHSMc"}, {"核算内容", "FZHSNr"}, {"核算编号", "FZHSBh"},
    {"帐套单位", "DW"},    {"报表日期", "GZdate"}, {"操作员姓名", "GzUser"},
};
// clang-format on
// clang-format off
const char* const kStatisticalRows[][2] = {
    {"区间汇总", "tzQJ"},       {"累计", "tzLJ"},         {"报表名称", "tzBBMc"},   {"指标(标志)名称", "tzZBMc"},
    {"指标编码", "tzZBBm"},     {"指标计量单位", "tzUnit"}, {"指标(标志)值", "tzBZZ"}, {"分组名称", "tzFZMc"},
    {"分组内容", "tzFZNr"},     {"分组编号", "tzFZBh"},   {"帐套单位", "DW"},       {"报表日期", "GZdate"},
    {"操作员姓名", "GzUser"},
};
// clang-format on

template <std::size_t N>
constexpr int wizardRowCount(const char* const (&)[N][2])
{
    // The row count comes from the array type, so a row added to a table reaches its grid without
    // another change. buildGrid gets a bare pointer and could not work it out itself.
    return int(N);
}

QString wizardUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

template <std::size_t N>
std::array<QString, N> captionsOf(const QStringList& list)
{
    std::array<QString, N> a;
    for (std::size_t i = 0; i < N; ++i)
        a[i] = list.value(int(i));
    return a;
}

QLineEdit* wizardBox(QWidget* parent, const char* name, int index)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
    return box;
}

} // namespace

FrmCerAutoWizard::FrmCerAutoWizard()
{
    setObjectName(QStringLiteral("FrmCerAutoWizard"));
    setWindowTitle(QStringLiteral("公式编辑"));
    // Both build steps come before the layout below, which takes Lblformula, Txtformula,
    // OperFrame, the command buttons and forTab from them.
    buildFormulaRow();
    buildTabs();
    auto* layout = new QVBoxLayout(this);
    auto* formulaRow = new QHBoxLayout;
    formulaRow->addWidget(Lblformula);
    formulaRow->addWidget(Txtformula, 1);
    layout->addLayout(formulaRow);
    auto* commands = new QHBoxLayout;
    commands->addWidget(OperFrame);
    for (QPushButton* b : Cmdformula)
        commands->addWidget(b);
    layout->addLayout(commands);
    layout->addWidget(forTab, 1);
    resize(ui::twips(9000), ui::twips(6600));
    // Connected only after buildTabs has added the pages, because QTabWidget reports a current
    // change as soon as its first page is added.
    connect(forTab, &QTabWidget::currentChanged, this, ui::guarded(this, [this] { forTab_Click(); }));
}

FrmCerAutoWizard::~FrmCerAutoWizard() = default;

void FrmCerAutoWizard::buildFormulaRow()
{
    Lblformula = new QLabel(QStringLiteral("公式:"), this);
    Lblformula->setObjectName(QStringLiteral("Lblformula"));
    Txtformula = new QPlainTextEdit(this);
    Txtformula->setObjectName(QStringLiteral("Txtformula"));
    Txtformula->setFixedHeight(ui::twips(900));
    // The filter sends the box's key presses to eventFilter first, where Return and Enter are
    // dropped.
    Txtformula->installEventFilter(this);
    connect(Txtformula, &QPlainTextEdit::textChanged, this, ui::guarded(this, [this] { cutFormula(); }));
    // The order of the captions fixes the Index that Cmdformula_Click switches on: 0 enters the
    // formula, 1 clears it, 2 confirms and 3 cancels.
    Cmdformula = buttonArray<QPushButton, 4>(
        this, "Cmdformula",
        {QStringLiteral("输入公式"), QStringLiteral("清除公式"), QStringLiteral("确认(&E)"), QStringLiteral("取消(&C)")},
        [this](int i) { Cmdformula_Click(i); });
    OperFrame = new QGroupBox(QStringLiteral("操作符"), this);
    OperFrame->setObjectName(QStringLiteral("OperFrame"));
    // Oper_Click reads the operator from the button's own text, so these captions are also what
    // goes into the formula.
    Oper = buttonArray<QPushButton, 6>(OperFrame, "Oper",
                                       {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"),
                                        QStringLiteral("("), QStringLiteral(")")},
                                       [this](int i) { Oper_Click(i); });
    auto* operRow = new QHBoxLayout(OperFrame);
    for (QPushButton* b : Oper) {
        b->setFixedWidth(ui::twips(400));
        operRow->addWidget(b);
    }
}

void FrmCerAutoWizard::buildTabs()
{
    forTab = new QTabWidget(this);
    forTab->setObjectName(QStringLiteral("forTab"));
    // A pane carries two numbers: its WizardPane number, which pane() uses to index m_panes, and
    // its tab index, which paneOfTab searches for. They differ because the standard tab sits
    // between the account and document tabs and has no pane.
    m_panes[0].number = WizardPane::Account;
    m_panes[0].tab = WizardTab::Account;
    m_panes[1].number = WizardPane::Document;
    m_panes[1].tab = WizardTab::Document;
    m_panes[2].number = WizardPane::Statistical;
    m_panes[2].tab = WizardTab::Statistical;
    // All three panes share the ZSOptDir and ZSOptLX arrays, so their ranges must not overlap.
    // Directions take 0-1, 2-3 and 4-5; kinds take 0-1, 2-6 and 7-12. A kind added to one pane
    // moves firstKind of the panes after it, and with it the indexes passed to FormulaBuilder.
    m_panes[0].firstDirection = 0;
    m_panes[0].firstKind = 0;
    m_panes[0].kindCount = 2;
    m_panes[1].firstDirection = 2;
    m_panes[1].firstKind = 2;
    m_panes[1].kindCount = 5;
    m_panes[2].firstDirection = 4;
    m_panes[2].firstKind = 7;
    m_panes[2].kindCount = 6;

    // The item label stays empty here because the account pane has no item box, and
    // layOutPaneFrame skips that row.
    QWidget* account = buildPaneTab(m_panes[0], {QStringLiteral("科目名称:"),
                                                 {},
                                                 QStringLiteral("方向:"),
                                                 {QStringLiteral("借"), QStringLiteral("贷")},
                                                 QStringLiteral("汇总类别:"),
                                                 {QStringLiteral("金额"), QStringLiteral("数量")},
                                                 QStringLiteral("辅助核算:")});
    QWidget* document = buildPaneTab(m_panes[1], {QStringLiteral("单据类别:"),
                                                  QStringLiteral("品种:"),
                                                  QStringLiteral("方向:"),
                                                  {QStringLiteral("购"), QStringLiteral("销")},
                                                  QStringLiteral("汇总类别:"),
                                                  {QStringLiteral("总金额"), QStringLiteral("总数量"), QStringLiteral("盈亏数量"),
                                                   QStringLiteral("实际数量"), QStringLiteral("单据支数")},
                                                  QStringLiteral("辅助核算:")});
    QWidget* statistical =
        buildPaneTab(m_panes[2], {QStringLiteral("报表类别:"),
                                  QStringLiteral("指标:"),
                                  QStringLiteral("表式:"),
                                  {QStringLiteral("定长表"), QStringLiteral("不定长表")},
                                  QStringLiteral("汇总指标:"),
                                  {QStringLiteral("宾栏1列"), QStringLiteral("宾栏2列"), QStringLiteral("宾栏3列"),
                                   QStringLiteral("宾栏4列"), QStringLiteral("主栏指标计数"), QStringLiteral("统计标志值")},
                                  QStringLiteral("统计分组:")});
    // The pages must be added in the order of the WizardTab values, since the rest of the class
    // casts those values to tab indexes and back. The standard page therefore goes in second, as
    // index 1.
    forTab->addTab(account, QStringLiteral("《账上取数》"));
    forTab->addTab(buildStandardTab(), QStringLiteral("《常用函数》"));
    forTab->addTab(document, QStringLiteral("《单据取数》"));
    forTab->addTab(statistical, QStringLiteral("《台账取数》"));

    // These members are second names for widgets the panes already hold, so they can be filled
    // only after the three buildPaneTab calls. A change through either name reaches the same
    // widget.
    ZSGrid = m_panes[0].grid;
    DJGrid = m_panes[1].grid;
    TZGrid = m_panes[2].grid;
    ZSFrame = m_panes[0].frame;
    DJFrame = m_panes[1].frame;
    TZFrame = m_panes[2].frame;
    ZSLine = m_panes[0].line;
    DJLine = m_panes[1].line;
    TZLine = m_panes[2].line;
    chkPreMonth = m_panes[0].previousMonth;
    chkPreMonthDJ = m_panes[1].previousMonth;
    chkPreMonthTZ = m_panes[2].previousMonth;
    FZNameList = m_panes[0].names;
    FZValueList = m_panes[0].values;
    FZFieldList = m_panes[0].fields;
    FZNameListDJ = m_panes[1].names;
    FZValueListDJ = m_panes[1].values;
    FZFieldListDJ = m_panes[1].fields;
    FZNameListTZ = m_panes[2].names;
    FZValueListTZ = m_panes[2].values;
    FZFieldListTZ = m_panes[2].fields;
    ZSGrid->setObjectName(QStringLiteral("ZSGrid"));
    DJGrid->setObjectName(QStringLiteral("DJGrid"));
    TZGrid->setObjectName(QStringLiteral("TZGrid"));
    ZSFrame->setObjectName(QStringLiteral("ZSFrame"));
    DJFrame->setObjectName(QStringLiteral("DJFrame"));
    TZFrame->setObjectName(QStringLiteral("TZFrame"));
    connect(ZSGrid, &ui::FlexGrid::click, this, ui::guarded(this, [this] { ZSGrid_Click(); }));
    connect(DJGrid, &ui::FlexGrid::click, this, ui::guarded(this, [this] { DJGrid_Click(); }));
    connect(TZGrid, &ui::FlexGrid::click, this, ui::guarded(this, [this] { TZGrid_Click(); }));
}

QWidget* FrmCerAutoWizard::buildStandardTab()
{
    auto* page = new QWidget(forTab);
    BZGrid = new ui::FlexGrid(page);
    BZGrid->setObjectName(QStringLiteral("BZGrid"));
    connect(BZGrid, &ui::FlexGrid::click, this, ui::guarded(this, [this] { BZGrid_Click(); }));
    BZFrame = new QGroupBox(QStringLiteral("参数说明"), page);
    BZFrame->setObjectName(QStringLiteral("BZFrame"));
    sm = new QLabel(QStringLiteral("使用说明："), BZFrame);
    sm->setObjectName(QStringLiteral("sm"));
    JL = new QLabel(QStringLiteral("举例："), BZFrame);
    JL->setObjectName(QStringLiteral("JL"));
    for (QLabel* l : {sm, JL}) {
        l->setWordWrap(true);
        // Plain text stops QLabel from judging by itself whether a formula example is rich text.
        l->setTextFormat(Qt::PlainText);
    }
    auto* frameLayout = new QVBoxLayout(BZFrame);
    frameLayout->addWidget(sm);
    frameLayout->addWidget(JL);
    frameLayout->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(BZGrid);
    layout->addWidget(BZFrame, 1);
    return page;
}

namespace {

// The names a pane's controls carry: its parameter boxes and the suffix of the rest.
const char* paneBoxName(WizardPane number)
{
    return number == WizardPane::Account ? "TxtZSCS" : number == WizardPane::Document ? "TxtPJCS" : "TxtTZCS";
}

QLatin1String paneSuffix(WizardPane number)
{
    return QLatin1String(number == WizardPane::Account ? "" : number == WizardPane::Document ? "DJ" : "TZ");
}

} // namespace

QWidget* FrmCerAutoWizard::buildPaneTab(Pane& p, const PaneTexts& texts)
{
    auto* page = new QWidget(forTab);
    p.grid = new ui::FlexGrid(page);
    p.frame = new QGroupBox(QStringLiteral("参数"), page);
    // The order matters: layOutPaneFrame places the boxes and lists made here, and the picker
    // buttons it returns are then stored and connected by connectPanePickers.
    buildPaneBoxes(p);
    buildPaneLists(p);
    QWidget* dirGroup = buildDirectionGroup(p, texts.dirCaptions);
    QWidget* kindGroup = buildKindGroup(p, texts.kindCaptions);
    connectPanePickers(p, layOutPaneFrame(p, texts, dirGroup, kindGroup));

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(p.grid);
    layout->addWidget(p.frame, 1);
    return page;
}

// The code, month and item boxes, each reporting its changes to the pane's handler.
void FrmCerAutoWizard::buildPaneBoxes(Pane& p)
{
    // The account pane has code, first month and last month; the other two add an item box as
    // number 3.
    const int boxes = p.number == WizardPane::Account ? 3 : 4;
    std::array<QLineEdit*, 4> box{};
    for (int i = 0; i < boxes; ++i) {
        box[std::size_t(i)] = wizardBox(p.frame, paneBoxName(p.number), i);
        // The pane's number and the box index are captured by value, so one lambda serves all
        // panes and calls the change handler of the right control array with the index in it.
        connect(box[std::size_t(i)], &QLineEdit::textChanged, this, ui::guarded(this, [this, n = p.number, i] {
                    if (n == WizardPane::Account)
                        TxtZSCS_Change(i);
                    else if (n == WizardPane::Document)
                        TxtPJCS_Change(i);
                    else
                        TxtTZCS_Change(i);
                }));
    }
    // Boxes 1 and 2 are the months. The code and item boxes are left out because they also hold
    // names.
    for (int i = 1; i <= 2; ++i)
        acceptDigitsAnd(*box[std::size_t(i)], QStringLiteral(".-"));
    // TxtZSCS gets just the three boxes that exist, while the other two arrays take all four.
    if (p.number == WizardPane::Account)
        std::copy_n(box.begin(), 3, TxtZSCS.begin());
    else if (p.number == WizardPane::Document)
        TxtPJCS = box;
    else
        TxtTZCS = box;
    p.code = box[0];
    p.firstMonth = box[1];
    p.lastMonth = box[2];
    // On the account pane this is null, since box starts zeroed and only three entries are filled.
    // Code that handles panes in general has to test item first, as layOutPaneFrame and inputs()
    // do.
    p.item = box[3];
}

// The dash between the months, the previous-month option and the dimension lists.
void FrmCerAutoWizard::buildPaneLists(Pane& p)
{
    const QLatin1String suffix = paneSuffix(p.number);
    p.line = new QFrame(p.frame);
    // The account pane's line is called ZSLine although its suffix is empty, so the prefix is
    // chosen here instead of being taken from paneSuffix alone.
    p.line->setObjectName(QStringLiteral("%1Line").arg(p.number == WizardPane::Account ? QStringLiteral("ZS") : QString(suffix)));
    p.line->setFrameShape(QFrame::HLine);
    p.line->setFixedWidth(ui::twips(200));
    p.previousMonth = new QCheckBox(QStringLiteral("上月"), p.frame);
    p.previousMonth->setObjectName(QStringLiteral("chkPreMonth%1").arg(suffix));
    p.names = new QListWidget(p.frame);
    p.names->setObjectName(QStringLiteral("FZNameList%1").arg(suffix));
    p.values = new QListWidget(p.frame);
    p.values->setObjectName(QStringLiteral("FZValueList%1").arg(suffix));
    p.fields = new QListWidget(p.frame);
    p.fields->setObjectName(QStringLiteral("FZFieldList%1").arg(suffix));
    // While hidden, the field list takes no room in the frame's layout, although layOutPaneFrame
    // gives it a column.
    p.fields->hide();
    connect(p.names, &QListWidget::currentRowChanged, this, ui::guarded(this, [this, n = p.number] {
                // A mouse press that changes the row arrives here with a button still down, and
                // itemClicked follows for the same click. The flag lets that second signal pass
                // without filling the values twice. A change by keyboard or by setCurrentRow with
                // no button held leaves the flag false.
                m_dimensionJustChosen = QGuiApplication::mouseButtons() != Qt::NoButton;
                dimensionClick(pane(n));
            }));
    connect(p.names, &QListWidget::itemClicked, this, ui::guarded(this, [this, n = p.number] {
                // A click on the dimension already chosen fills its values again.
                if (!m_dimensionJustChosen)
                    dimensionClick(pane(n));
                // Cleared after each click, so the next click on the same row, which changes no
                // row, does fill the values again.
                m_dimensionJustChosen = false;
            }));
}

// The option groups: one widget each, so that each group's buttons exclude only each other.
QWidget* FrmCerAutoWizard::buildDirectionGroup(Pane& p, const QStringList& captions)
{
    auto* dirGroup = new QGroupBox(p.frame);
    dirGroup->setFlat(true);
    if (p.number == WizardPane::Statistical) {
        // Frame3 names the statistical pane's direction group alone; the other two groups stay
        // unnamed.
        Frame3 = dirGroup;
        Frame3->setObjectName(QStringLiteral("Frame3"));
    }
    auto* dirRow = new QHBoxLayout(dirGroup);
    for (int i = 0; i < 2; ++i) {
        // The index runs across all panes: the document pane's second button is 2 + 1 = 3, and
        // that is the number ZSOptDir_Click and FormulaBuilder receive.
        const int index = p.firstDirection + i;
        auto* b = new QRadioButton(captions.value(i), dirGroup);
        b->setObjectName(QStringLiteral("ZSOptDir(%1)").arg(index));
        // Switching between two radio buttons raises toggled on both of them. Acting only on the
        // one turned on gives one click per choice, including choices made by code.
        connect(b, &QRadioButton::toggled, this, ui::guarded(this, [this, index](bool on) {
                    if (on)
                        ZSOptDir_Click(index);
                }));
        ZSOptDir[std::size_t(index)] = b;
        dirRow->addWidget(b);
    }
    return dirGroup;
}

QWidget* FrmCerAutoWizard::buildKindGroup(Pane& p, const QStringList& captions)
{
    auto* kindGroup = new QWidget(p.frame);
    auto* kindGrid = new QGridLayout(kindGroup);
    for (int i = 0; i < p.kindCount; ++i) {
        const int index = p.firstKind + i;
        auto* b = new QRadioButton(captions.value(i), kindGroup);
        b->setObjectName(QStringLiteral("ZSOptLX(%1)").arg(index));
        ZSOptLX[std::size_t(index)] = b;
        // Three buttons to a row: in the document pane the fifth one, i = 4, lands in row 1,
        // column 1.
        kindGrid->addWidget(b, i / 3, i % 3);
    }
    return kindGroup;
}

// The frame's rows: code, item (not on the account pane), months, side, kind, dimensions.
FrmCerAutoWizard::PanePickers FrmCerAutoWizard::layOutPaneFrame(Pane& p, const PaneTexts& texts, QWidget* dirGroup,
                                                                QWidget* kindGroup)
{
    // The row counter moves on at the last widget of each row, so the account pane, which has no
    // item row, closes up without a gap.
    PanePickers pickers;
    auto* form = new QGridLayout(p.frame);
    int row = 0;
    pickers.code = new core::UCCommand(p.frame);
    form->addWidget(new QLabel(texts.codeLabel, p.frame), row, 0);
    form->addWidget(p.code, row, 1, 1, 4);
    form->addWidget(pickers.code, row++, 5);
    // The item picker exists only together with an item box. connectPanePickers relies on the same
    // split and uses pickers.item for the document and statistical panes only.
    if (p.item) {
        pickers.item = new core::UCCommand(p.frame);
        form->addWidget(new QLabel(texts.itemLabel, p.frame), row, 0);
        form->addWidget(p.item, row, 1, 1, 4);
        form->addWidget(pickers.item, row++, 5);
    }
    form->addWidget(new QLabel(QStringLiteral("月份:"), p.frame), row, 0);
    form->addWidget(p.firstMonth, row, 1);
    form->addWidget(p.line, row, 2);
    form->addWidget(p.lastMonth, row, 3);
    form->addWidget(p.previousMonth, row++, 4);
    form->addWidget(new QLabel(texts.dirLabel, p.frame), row, 0);
    form->addWidget(dirGroup, row++, 1, 1, 5);
    form->addWidget(new QLabel(texts.kindLabel, p.frame), row, 0);
    form->addWidget(kindGroup, row++, 1, 1, 5);
    form->addWidget(new QLabel(texts.dimensionLabel, p.frame), row, 0);
    form->addWidget(p.names, row, 1, 1, 2);
    form->addWidget(p.values, row, 3, 1, 3);
    form->addWidget(p.fields, row, 6);
    return pickers;
}

// Stores each pane's picker buttons in the members named after them and connects them to their own
// handlers. Each one opens a different selection form, or the same form in a different mode, so
// the panes can't share a handler here.
void FrmCerAutoWizard::connectPanePickers(const Pane& p, const PanePickers& pickers)
{
    if (p.number == WizardPane::Account) {
        UCCmd = pickers.code;
        UCCmd->setObjectName(QStringLiteral("UCCmd"));
        connect(UCCmd, &core::UCCommand::Click, this, ui::guarded(this, [this] { UCCmd_Click(); }));
    } else if (p.number == WizardPane::Document) {
        UCCmdDJ = pickers.code;
        UCCmdDJ->setObjectName(QStringLiteral("UCCmdDJ"));
        UCCmdDJPZ = pickers.item;
        UCCmdDJPZ->setObjectName(QStringLiteral("UCCmdDJPZ"));
        connect(UCCmdDJ, &core::UCCommand::Click, this, ui::guarded(this, [this] { UCCmdDJ_Click(); }));
        connect(UCCmdDJPZ, &core::UCCommand::Click, this, ui::guarded(this, [this] { UCCmdDJPZ_Click(); }));
    } else {
        UCCmdTZBB = pickers.code;
        UCCmdTZBB->setObjectName(QStringLiteral("UCCmdTZBB"));
        UCCmdTZZB = pickers.item;
        UCCmdTZZB->setObjectName(QStringLiteral("UCCmdTZZB"));
        connect(UCCmdTZBB, &core::UCCommand::Click, this, ui::guarded(this, [this] { UCCmdTZBB_Click(); }));
        connect(UCCmdTZZB, &core::UCCommand::Click, this, ui::guarded(this, [this] { UCCmdTZZB_Click(); }));
    }
}

void FrmCerAutoWizard::buildGrid(ui::FlexGrid* grid, const char* const (*rows)[2], int count, int firstWidthTwips)
{
    grid->clear();
    // Two rows are the heading and one blank row, which keeps a row below the fixed one while the
    // list is filled. For the account table 11 items make 13 rows, and removing row 1 leaves the
    // heading and the 11 functions.
    grid->setRows(2);
    grid->setCols(2);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setRowHeight(0, ui::twips(500));
    grid->setTextMatrix(0, 0, QStringLiteral("函数说明"));
    grid->setTextMatrix(0, 1, QStringLiteral("函数名称"));
    grid->setFixedAlignment(0, Qt::AlignCenter);
    grid->setFixedAlignment(1, Qt::AlignCenter);
    grid->setColWidth(0, ui::twips(firstWidthTwips));
    grid->setColWidth(1, ui::twips(1000));
    grid->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    // A tab separates the two columns: the description goes to column 0 and the function name to
    // column 1, where enterFormula and BZGrid_Click read it.
    for (int i = 0; i < count; ++i)
        grid->addItem(wizardUtf8(rows[i][0]) + u'\t' + wizardUtf8(rows[i][1]));
    grid->removeItem(1);
    // Row 1 is the first function, so a freshly built grid already has a choice and passes the row
    // checks in enterFormula.
    grid->setRow(1);
    grid->setFixedWidth(grid->colWidth(0) + grid->colWidth(1) + ui::twips(400));
}

FrmCerAutoWizard::Pane& FrmCerAutoWizard::pane(WizardPane number)
{
    // Relies on the WizardPane values starting at 1 and following the order of m_panes, as
    // buildTabs fills it.
    return m_panes[std::size_t(int(number) - 1)];
}

// Finds the pane shown on a tab, or null for the standard tab. Index 3, for example, gives
// m_panes[2], so a tab index must never be used on m_panes directly.
FrmCerAutoWizard::Pane* FrmCerAutoWizard::paneOfTab(int tab)
{
    for (Pane& p : m_panes)
        if (int(p.tab) == tab)
            return &p;
    return nullptr;
}

void FrmCerAutoWizard::Form_Load()
{
    core::DisableCloseButton(this);
    Txtformula->clear();
    forTab->setTabVisible(int(WizardTab::Standard), true);
    forTab->setTabVisible(int(WizardTab::Statistical), true);
    // frmType narrows the choice from the account side: up to 1 shows all four tabs, 2 hides the
    // account tab, and 3 or more hides the document tab as well.
    forTab->setTabVisible(int(WizardTab::Document), frmType <= 2);
    forTab->setTabVisible(int(WizardTab::Account), frmType <= 1);
    ResetFunctionTab(-1);
    forTab->setCurrentIndex(int(WizardTab::Standard));
    // Set last, because hiding tabs and choosing the current one above can raise currentChanged,
    // and forTab_Click ignores it until this flag is true.
    m_loaded = true;
}

// Opens the wizard modally for one line and returns the confirmed text, or no value when it was
// cancelled. An empty formula that was confirmed comes back as an empty string, so callers can
// tell the two apart.
std::optional<QString> FrmCerAutoWizard::editLineFormula(const QString& accountCode, bool quantity, const QString& formula)
{
    // The line editor works with account formulas: all tabs, opened on the account tab.
    frmType = 1;
    auto& wizard = ui::form<FrmCerAutoWizard>();
    wizard.presetLine(accountCode, quantity, formula);
    ui::showModal(wizard);
    std::optional<QString> chosen;
    // The text has to be copied before the unload below; confirming merely hid the form, so its
    // box can still be read here.
    if (forSelect)
        chosen = ui::form<FrmCerAutoWizard>().Txtformula->toPlainText();
    ui::unload<FrmCerAutoWizard>();
    return chosen;
}

void FrmCerAutoWizard::presetLine(const QString& accountCode, bool quantity, const QString& formula)
{
    // The tab is switched first because, once the form is loaded, the switch runs resetPane on the
    // account pane. The code and the kind are filled in after that.
    forTab->setCurrentIndex(int(WizardTab::Account));
    TxtZSCS[0]->setText(accountCode);
    // Entries 0 and 1 are the account pane's 金额 and 数量, so a quantity line selects index 1.
    selectOption(ZSOptLX[quantity ? 1 : 0], true);
    Txtformula->setPlainText(formula);
}

// With -1 it refills all four function lists and resets every pane; with a tab index it resets
// just that tab's pane and leaves the lists alone. The standard tab has no pane, so its index does
// nothing. The flag passed to resetPane tells the two cases apart.
void FrmCerAutoWizard::ResetFunctionTab(int tab)
{
    if (tab == -1) {
        buildGrid(ZSGrid, kAccountRows, wizardRowCount(kAccountRows), 1100);
        buildGrid(BZGrid, kStandardRows, wizardRowCount(kStandardRows), 1100);
        buildGrid(DJGrid, kDocumentRows, wizardRowCount(kDocumentRows), 1100);
        buildGrid(TZGrid, kStatisticalRows, wizardRowCount(kStatisticalRows), 1500);
        for (Pane& p : m_panes)
            resetPane(p, false);
        return;
    }
    if (Pane* p = paneOfTab(tab))
        resetPane(*p, true);
}

void FrmCerAutoWizard::forTab_Click()
{
    // Tab changes made while the form is still being set up are ignored, as Form_Load resets
    // everything itself.
    if (m_loaded)
        ResetFunctionTab(forTab->currentIndex());
}

void FrmCerAutoWizard::ZSGrid_Click()
{
    gridClick(pane(WizardPane::Account));
}

void FrmCerAutoWizard::DJGrid_Click()
{
    gridClick(pane(WizardPane::Document));
}

void FrmCerAutoWizard::TZGrid_Click()
{
    gridClick(pane(WizardPane::Statistical));
}

void FrmCerAutoWizard::BZGrid_Click()
{
    struct Description {
        const char16_t* name;
        const char16_t* use;
        const char16_t* example;
    };
    // clang-format off
    static const Description kDescriptions[] = {
        {u"IF", u"说明：IF（条件，条件为真的结果，条件为假的结果）", u"举例：IF(QM(\"1001\",\"月\",\"借\",True)>=100,\"现金100以上\",\"现金100以下\")"},
        {u"INT", u"说明：INT(数值)", u"举例：INT(123.9）=123"},
        {u" & ", u"说明：字符串1 & 字符串2（或串函数）", u"举例：\"填报单位:\" && DW()"},
        {u"DX", u"说明：转换指定单元数值为大写", u"举例：DX(A1) 或 DX(\"123.45\") 为 壹佰贰拾叁元肆角伍分"},
        {u"下级单位", u"说明：生成下级单位过录表时替代单位名称,和SUB()、COL()配合使用。", u"举例：:下级单位  :SUB(下级单位!A1)"},
        {u"SUM", u"说明：下级单位报表对应单元数值汇总数。", u"举例：:SUM(下级单位!A1) 或  :SUM(下级单位!A1)-上月!A1"},
        {u"SUB", u"说明：当前下级单位报表对应单元数值纵向过录。", u"举例：:SUB(下级单位!A1) 或  :SUB(下级单位!A1)+SUB(下级单位!B1)"},
        {u"COL", u"说明：当前下级单位报表对应单元数值横向过录。", u"举例：:COL(下级单位!A1) 或  :COL(下级单位!A1)+COL(下级单位!B1)"},
        {u"上月", u"说明：本表上月同期对应单元数值。", u"举例：:上月!A1"},
        {u"上年", u"说明：本表上年同期对应单元数值。", u"举例：:上年!A1"},
    };
    // clang-format on
    if (BZGrid->row() <= 0)
        return;
    // The name in column 1 is the key into the table above and is compared exactly, blanks
    // included: " & " matches only because both tables write it with a blank on each side. A
    // function renamed in kStandardRows needs the same change here, or the old description stays
    // on show.
    const QString name = BZGrid->textMatrix(BZGrid->row(), 1);
    // The labels showed "&&" as one ampersand: they show plain text here, so the pair becomes one.
    for (const Description& d : kDescriptions) {
        if (name != QString::fromUtf16(d.name))
            continue;
        sm->setText(QString::fromUtf16(d.use).replace(QStringLiteral("&&"), QStringLiteral("&")));
        JL->setText(QString::fromUtf16(d.example).replace(QStringLiteral("&&"), QStringLiteral("&")));
        return;
    }
}

void FrmCerAutoWizard::Cmdformula_Click(int Index)
{
    switch (Index) {
    case 0: enterFormula(); break;
    case 1: Txtformula->clear(); break;
    case 2:
    case 3:
        // Both buttons end the dialog in the same way and differ only in this flag. The form is
        // hidden and not unloaded, because editLineFormula reads forSelect and then the text
        // afterwards.
        forSelect = Index == 2;
        hide();
        break;
    default: break;
    }
}

void FrmCerAutoWizard::Oper_Click(int Index)
{
    // Works from the box's current caret and selection: with "A1" and the caret at 2, the + button
    // gives "A1 + " with the caret at 5, ready for the next operand.
    setFormula(formulaEdit().withOperator(Oper[std::size_t(Index)]->text()));
}

// Builds the chosen function's text and puts it into the box. The standard tab takes no inputs;
// the other tabs go through their pane, where a warning is shown and the formula is left as it
// was. A function that FormulaBuilder does not know changes nothing.
void FrmCerAutoWizard::enterFormula()
{
    const int tab = forTab->currentIndex();
    if (tab == int(WizardTab::Standard)) {
        // Row 0 is the heading, so a row below 1 means that no function is chosen.
        if (BZGrid->row() < 1)
            return;
        const auto built = FormulaBuilder::build(WizardTab::Standard, BZGrid->textMatrix(BZGrid->row(), 1), {});
        if (const auto* piece = std::get_if<FormulaPiece>(&built))
            setFormula(formulaEdit().placed(*piece));
        return;
    }
    Pane* p = paneOfTab(tab);
    if (!p || p->grid->row() < 1)
        return;
    const auto built = FormulaBuilder::build(p->tab, p->grid->textMatrix(p->grid->row(), 1), inputs(*p));
    if (const auto* warning = std::get_if<FormulaWarning>(&built)) {
        ui::message(warningText(*warning), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    const auto* piece = std::get_if<FormulaPiece>(&built);
    if (!piece)
        return;
    // The piece is already built, so choosing the first dimension now doesn't alter the text being
    // entered. It does raise currentRowChanged, and through it dimensionClick.
    if (p->names->currentRow() < 0 && p->names->count() > 0)
        p->names->setCurrentRow(0);
    setFormula(formulaEdit().placed(*piece));
}

// Takes a snapshot of the pane, so that FormulaBuilder works on plain values and never sees a
// widget. Anything not chosen keeps its default from PaneInputs, such as -1 for direction, kind
// and dimension row.
PaneInputs FrmCerAutoWizard::inputs(Pane& p) const
{
    PaneInputs in;
    in.code = p.code->text();
    in.firstMonth = p.firstMonth->text();
    in.lastMonth = p.lastMonth->text();
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false whenever
    // the page or the dialog around it is not on screen.
    in.lastMonthShown = !p.lastMonth->isHidden();
    in.item = p.item ? p.item->text() : QString();
    in.previousMonth = p.previousMonth->isChecked();
    // The numbers stored are the shared array indexes, not positions inside the pane: 销 on the
    // document pane gives 3, and 总金额 gives kind 2.
    for (int i = 0; i < 2; ++i)
        if (ZSOptDir[std::size_t(p.firstDirection) + std::size_t(i)]->isChecked())
            in.direction = p.firstDirection + i;
    for (int i = 0; i < p.kindCount; ++i)
        if (ZSOptLX[std::size_t(p.firstKind) + std::size_t(i)]->isChecked())
            in.kind = p.firstKind + i;
    in.dimensionRow = p.names->currentRow();
    if (in.dimensionRow >= 0)
        in.dimension = p.names->item(in.dimensionRow)->text();
    // A separate flag records that a value is selected, so a selected entry with empty text still
    // differs from no selection.
    if (p.values->currentRow() >= 0) {
        in.valueChosen = true;
        in.value = p.values->currentItem()->text();
    }
    return in;
}

FormulaEdit FrmCerAutoWizard::formulaEdit() const
{
    const QTextCursor c = Txtformula->textCursor();
    // Uses the start of the selection and not the cursor position, which lies at either end
    // depending on how the text was selected. Characters 3 to 7 marked in either direction give
    // caret 3 and selection 4, the form FormulaEdit counts in.
    return FormulaEdit{Txtformula->toPlainText(), c.selectionStart(), c.selectionEnd() - c.selectionStart()};
}

void FrmCerAutoWizard::setFormula(const FormulaEdit& edit)
{
    // setPlainText moves the cursor to the start and drops the selection, so the caret is set
    // after it, on a cursor fetched from the new text. It also raises textChanged, which leads to
    // cutFormula.
    Txtformula->setPlainText(edit.text);
    QTextCursor c = Txtformula->textCursor();
    // The position must lie inside the text. The edits passed in have all gone through
    // FormulaEdit::cut(), which holds it there.
    c.setPosition(edit.caret);
    Txtformula->setTextCursor(c);
}

// Applies the length limit to text that was typed or pasted. A paste that brings the box to 1005
// characters with the caret at the end leaves the first 1000, with the caret at 1000.
void FrmCerAutoWizard::cutFormula()
{
    if (m_cutting || Txtformula->toPlainText().size() <= FormulaEdit::kMaxLength)
        return;
    // setFormula changes the text and so raises textChanged again; the flag makes that nested call
    // return at once.
    m_cutting = true;
    const FormulaEdit kept = formulaEdit().cut();
    setFormula(kept);
    m_cutting = false;
}

void FrmCerAutoWizard::UCCmd_Click()
{
    auto& picker = ui::form<accounts::FrmCateSelect>();
    ui::showModal(picker);
    auto& chosen = ui::form<accounts::FrmCateSelect>();
    const QTreeWidgetItem* node = chosen.CateTree->selectedNode();
    // A choice counts only if a node is selected and the picker's first command button is enabled,
    // so closing the picker without a usable node leaves the account box unchanged.
    const bool choice = chosen.Command1[0]->isEnabled() && node;
    // The text is copied before the unload, because node belongs to the picker's tree and must not
    // be used once that form is gone.
    const QString text = choice ? node->text(0) : QString();
    ui::unload<accounts::FrmCateSelect>();
    // Writing the box raises TxtZSCS_Change(0), just as typing would. The picker is already
    // unloaded by then.
    if (choice)
        TxtZSCS[0]->setText(text);
}

void FrmCerAutoWizard::UCCmdDJ_Click()
{
    auto& picker = ui::form<common::FrmPiaoJvLXSelect>();
    ui::showModal(picker);
    const bool choice = picker.chosen();
    // The code, one blank and NodeIndex form the code-and-name text that FormulaBuilder::codePart
    // splits at the first blank: "03" and "收据" are stored as "03 收据", and the code read back is
    // "03".
    const QString text = choice ? picker.chosenCode() + u' ' + picker.NodeIndex() : QString();
    ui::unload<common::FrmPiaoJvLXSelect>();
    if (choice)
        TxtPJCS[0]->setText(text);
}

void FrmCerAutoWizard::UCCmdDJPZ_Click()
{
    auto& picker = ui::form<common::FrmPingZhongSelect>();
    ui::showModal(picker);
    const bool choice = picker.chosen();
    // Only NodeIndex goes into the item box here, with no code and blank put in front as in the
    // document type box.
    const QString text = choice ? picker.NodeIndex() : QString();
    ui::unload<common::FrmPingZhongSelect>();
    if (choice)
        TxtPJCS[3]->setText(text);
}

void FrmCerAutoWizard::UCCmdTZBB_Click()
{
    auto& picker = ui::form<common::FrmTaiZhangLXSelect>();
    // The same selection form serves reports and indicators. frmType and strCode choose what it
    // offers and have to be set before it is shown; here "1" with no code is used for picking a
    // report.
    picker.frmType = QStringLiteral("1");
    picker.strCode.clear();
    ui::showModal(picker);
    const bool choice = picker.chosen();
    // The key's first character is dropped to get the code: a key "K12" with the name "月报" gives
    // "12 月报".
    const QString text = choice ? picker.chosenKey().mid(1) + u' ' + picker.NodeIndex() : QString();
    // The tag holds the report's table layout as a number; a tag that is not a number becomes 0.
    const int layout = choice ? picker.chosenTag().toInt() : 0;
    ui::unload<common::FrmTaiZhangLXSelect>();
    if (!choice)
        return;
    // The new report goes in first and the old indicator is cleared, since it was picked for the
    // previous report. The groupings and the table kinds are refreshed after that, when the box
    // already shows the new report.
    TxtTZCS[0]->setText(text);
    TxtTZCS[3]->clear();
    LoadTypeGroupings();
    setTableKinds(layout);
}

void FrmCerAutoWizard::UCCmdTZZB_Click()
{
    // An indicator is picked within a report, so without one the user gets a message and the
    // picker is not opened.
    if (TxtTZCS[0]->text().isEmpty()) {
        ui::message(QStringLiteral("未选择统计报表"), ui::Icon::Exclamation, ui::Buttons::Ok, ui::Answer::Ok, {}, this);
        return;
    }
    auto& picker = ui::form<common::FrmTaiZhangLXSelect>();
    picker.frmType.clear();
    // Entries 4 and 5 are the statistical pane's two table forms. A fixed-length table (定长表) opens
    // the picker in mode "2" with the report's code, so "12 月报" passes "12"; the other form uses
    // mode "3" without a code.
    if (ZSOptDir[4]->isChecked()) {
        picker.frmType = QStringLiteral("2");
        picker.strCode = FormulaBuilder::codePart(TxtTZCS[0]->text());
    } else if (ZSOptDir[5]->isChecked()) {
        picker.frmType = QStringLiteral("3");
        picker.strCode.clear();
    }
    ui::showModal(picker);
    const bool choice = picker.chosen();
    // For indicators the code part comes from the tag, while the report picker above takes it from
    // the key.
    const QString text = choice ? picker.chosenTag() + u' ' + picker.NodeIndex() : QString();
    ui::unload<common::FrmTaiZhangLXSelect>();
    if (choice)
        TxtTZCS[3]->setText(text);
}

// The inherited reject() would hide the form without setting forSelect, and editLineFormula would
// then act on whatever value the flag already held.
void FrmCerAutoWizard::reject()
{
    // Esc and the title bar leave the choice to 确认 and 取消.
}

bool FrmCerAutoWizard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Txtformula && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true drops the key before the box sees it, so typing can't break the formula
        // into several lines. Both the main Return key and the keypad's Enter are covered; other
        // keys go on to the base class.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qm::vouchers
