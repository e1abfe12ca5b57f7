// The formula wizard's panes on both engines (the dimensions an account, a bill type or a table
// type carries, and the values of a dimension) and its window offscreen.

#include "common/pickers/FrmPiaoJvLXSelect.h"
#include "platform/testing/LockedWrites.h"
#include "common/pickers/FrmTaiZhangLXSelect.h"
#include "common/pickers/FrmPingZhongSelect.h"
#include "common/widgets/KeyedTree.h"
#include "vouchers/tests/DeskFixture.h"
#include "vouchers/wizard/FrmCerAutoWizard.h"
#include "vouchers/wizard/WizardPaneStore.h"

#include "platform/db/SqlDialect.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

// Keeps the order of the rows, so one comparison checks both which dimensions are offered and how
// they are sorted.
QStringList wizardNames(const WizardDimensions& d)
{
    QStringList names;
    for (const WizardDimension& row : d.rows)
        names << row.name;
    return names;
}

// Writes a value as "text=id". Leading blanks stay in, since they show an item's depth in a tree.
QStringList wizardTexts(const QVector<WizardValue>& values)
{
    QStringList texts;
    for (const WizardValue& v : values)
        texts << QStringLiteral("%1=%2").arg(v.text).arg(v.id);
    return texts;
}

// Cases that ask the store directly, with no window. The helpers below write the rows that the
// fixture's own helpers are not used for: tree items, bill types and table types.
class WizardPaneTest : public testing::DeskTest {
protected:
    // A new store for each call, so nothing one store object might remember carries over to the
    // next question.
    WizardPaneStore store() { return WizardPaneStore(db()); }

    // The table name goes into the SQL as it stands, so the caller passes it already quoted for
    // the engine. An empty QVariant as parent is bound as NULL and makes a top item.
    void addTreeItem(const QString& table, int id, const QVariant& parent, const QString& name)
    {
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO %1 (ID, PreItem, Name) VALUES (?, ?, ?)").arg(table),
                                          {id, parent, name});
    }
    // The code doubles as sort code, name and path, which is enough for lookups by code. The
    // switches are column names of the bill type table, and billClass ends up in Type.
    void addBillType(const QString& code, int billClass, const QStringList& switches = {})
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Detail, Type) VALUES (?, ?, ?, ?, 1, ?)"),
            {code, code, code, code, billClass});
        // Column names cannot be bound as parameters, so each switch gets its own UPDATE with the
        // name put into the text. The column has to exist by then, which is why a test registers
        // its dimension first.
        for (const QString& s : switches)
            qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcPiaojuLX SET %1 = 1 WHERE Code = ?").arg(s), {code});
    }
    // The layout is stored in jichuBS, the number the store later hands back beside the
    // dimensions.
    void addTableType(const QString& code, int layout, const QStringList& switches = {})
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, Name, Detail, jichuBS) VALUES (?, ?, 1, ?)"),
            {code, code, layout});
        for (const QString& s : switches)
            qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgJiChuBiaoLX SET %1 = 1 WHERE Code = ?").arg(s), {code});
    }
};

// Switches on the account are not enough: with no dimension registered, even the project and cash
// flow switches are passed over and the list is disabled.
TEST_P(WizardPaneTest, AnEmptyRegistryOffersNoDimension)
{
    addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("XMHS_ID"), QStringLiteral("cashrun_ID")}});
    const WizardDimensions d = store().accountDimensions(QStringLiteral("1405"));
    EXPECT_EQ(wizardNames(d), QStringList{QStringLiteral("无")});
    EXPECT_FALSE(d.enabled);
}

// "乙" is registered before "甲", while the account names its switches in another order. The result
// must follow the registry, not the account and not the alphabet.
TEST_P(WizardPaneTest, AccountDimensionsInTheRegistrysOrder)
{
    addDimension(QStringLiteral("dimB"), QStringLiteral("乙"));
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    addAccount({QStringLiteral("1405"),
                QStringLiteral("库存商品"),
                {QStringLiteral("dimA"), QStringLiteral("XMHS_ID"), QStringLiteral("dimB"), QStringLiteral("cashrun_ID")}});
    const WizardDimensions d = store().accountDimensions(QStringLiteral("1405"));
    // The entry for no dimension comes first, then the cash flow and project dimensions, then the
    // registered ones, 乙 before 甲.
    EXPECT_EQ(wizardNames(d), (QStringList{QStringLiteral("无"), QStringLiteral("现金流量核算"), QStringLiteral("项目核算"),
                                           QStringLiteral("乙"), QStringLiteral("甲")}));
    EXPECT_TRUE(d.enabled);
    EXPECT_EQ(d.rows[3].field, QStringLiteral("dimB"));

    // Both accounts below offer just "无", so the names cannot tell them apart; the enabled flag
    // does, true for the leaf and false for the parent.
    const WizardDimensions leaf = store().accountDimensions(QStringLiteral("1001"));
    EXPECT_EQ(wizardNames(leaf), QStringList{QStringLiteral("无")});
    EXPECT_TRUE(leaf.enabled) << "a leaf without switches";
    const WizardDimensions parent = store().accountDimensions(QStringLiteral("1002"));
    EXPECT_EQ(wizardNames(parent), QStringList{QStringLiteral("无")});
    EXPECT_FALSE(parent.enabled) << "a parent account";
}

// The ids are inserted as 7, 3, 4, 5 and must come back as 3, 5, 7: project 4 belongs to another
// account, and the blanks around 丙项目 are trimmed.
TEST_P(WizardPaneTest, ProjectsOfTheAccountInIdOrder)
{
    addProject(7, QStringLiteral(" 丙项目 "), QStringLiteral("1001"));
    addProject(3, QStringLiteral("甲项目"), QStringLiteral("1001"));
    addProject(4, QStringLiteral("别的项目"), QStringLiteral("5001"));
    addProject(5, QStringLiteral("乙项目"), QStringLiteral("1001"));
    // The field is spelled with small letters here, unlike the XMHS_ID switch in the other tests,
    // and the projects must still be found.
    const WizardDimension projects{QStringLiteral("项目核算"), QStringLiteral("xmhs_ID")};
    EXPECT_EQ(wizardTexts(store().values(WizardPane::Account, projects, QStringLiteral("1001"))),
              (QStringList{QStringLiteral("甲项目=3"), QStringLiteral("乙项目=5"), QStringLiteral("丙项目=7")}));
    // No account code is passed, so the project of account 5001 is counted as well: 3 + 1 = 4.
    EXPECT_EQ(store().values(WizardPane::Document, projects, {}).size(), 4) << "the document pane lists every project";
}

// Account 1012 lies between 1001 and 1111, which are both listed, and still has to stay out, so
// the choice of accounts is not one plain range of codes.
TEST_P(WizardPaneTest, BankAccountsByTheirPath)
{
    addAccount({QStringLiteral("1111"), QStringLiteral("其他货币资金"), {}});
    addAccount({QStringLiteral("1012"), QStringLiteral("不是银行"), {}});
    const WizardDimension banks{QStringLiteral("银行科目"), QStringLiteral("YHKM_ID")};
    QStringList texts;
    for (const WizardValue& v : store().values(WizardPane::Document, banks, {}))
        texts << v.text;
    // A child account appears with its parent's name in front, joined by a single backslash, which
    // is doubled here for C++.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("库存现金"), QStringLiteral("银行存款"), QStringLiteral("银行存款\\工商银行"),
                                  QStringLiteral("其他货币资金")}));
}

// The rows are inserted out of order, and one id is 40000, more than a signed 16-bit number holds,
// so an id squeezed into that type on its way through the store would show up here.
TEST_P(WizardPaneTest, ItemTreesIndentedAndSafeFromLoops)
{
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    // The dimension's field is also the name of its item table. Quoting differs between the
    // engines, and addTreeItem does not quote by itself.
    const QString table = db::quoteIdentifier(db().engine(), QStringLiteral("dimA"));
    addTreeItem(table, 1, {}, QStringLiteral("总部"));
    addTreeItem(table, 40000, 1, QStringLiteral("一部"));
    addTreeItem(table, 3, 40000, QStringLiteral("一组"));
    addTreeItem(table, 4, 1, QStringLiteral("二部"));
    addTreeItem(table, 5, {}, QStringLiteral("分部"));
    addTreeItem(table, 6, 7, QStringLiteral("环一")); // a PreItem loop below no top item
    addTreeItem(table, 7, 6, QStringLiteral("环二"));
    const WizardDimension dim{QStringLiteral("甲"), QStringLiteral("dimA")};
    // Top items and children are sorted by id, so 二部 (4) comes before 一部 (40000), and a child
    // follows its parent directly. Each level adds two blanks, hence four before 一组. Items 6 and 7
    // are each other's parent and cannot be reached from a top item, so they are left out and the
    // walk still ends.
    EXPECT_EQ(wizardTexts(store().values(WizardPane::Account, dim, {})),
              (QStringList{QStringLiteral("总部=1"), QStringLiteral("  二部=4"), QStringLiteral("  一部=40000"),
                           QStringLiteral("    一组=3"), QStringLiteral("分部=5")}));
    // The answer for an unregistered field is an empty list, not an error.
    EXPECT_TRUE(store().values(WizardPane::Account, {QStringLiteral("丁"), QStringLiteral("dimD")}, {}).isEmpty())
        << "a field that no registry row names";
}

TEST_P(WizardPaneTest, BillTypesAndTableTypes)
{
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    addBillType(QStringLiteral("01"), 1, {QStringLiteral("CKGL"), QStringLiteral("YHkm"), QStringLiteral("dimA")});
    // Used for both lookups on purpose: the first sets it to 1, so the second shows that an
    // unknown code clears it instead of leaving the old class behind.
    std::optional<int> billClass;
    EXPECT_EQ(wizardNames(store().billTypeDimensions(QStringLiteral("01"), billClass)),
              (QStringList{QStringLiteral("无"), QStringLiteral("仓库核算"), QStringLiteral("银行科目"), QStringLiteral("甲")}));
    EXPECT_EQ(billClass, 1);
    EXPECT_EQ(wizardNames(store().billTypeDimensions(QStringLiteral("99"), billClass)), QStringList{QStringLiteral("无")});
    EXPECT_FALSE(billClass);

    addTableType(QStringLiteral("T1"), 2, {QStringLiteral("BBLB_FZ"), QStringLiteral("TJBZ_FZ")});
    std::optional<int> layout;
    // The groupings BBLB_FZ and TJBZ_FZ are switched on but do not come back from this call;
    // tableTypeGroupings lists them. The layout is still reported.
    EXPECT_EQ(wizardNames(store().tableTypeDimensions(QStringLiteral("T1"), layout)), QStringList{QStringLiteral("无")})
        << "no grouping registered";
    EXPECT_EQ(layout, 2);
    EXPECT_EQ(wizardNames(store().tableTypeGroupings(QStringLiteral("T1"))),
              (QStringList{QStringLiteral("无"), QStringLiteral("报表类别"), QStringLiteral("统计标志")}));

    // The statistical flags offer the indicator-and-flag tree, where the functions look them up.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgZHiBiao (Code, NAME, PreItem) VALUES ('F1', '标志', NULL)"));
    // The database assigns the id, and the child row needs it as its PreItem, so it is read back
    // between the two inserts.
    const int flag = db().scalar(QStringLiteral("SELECT ID FROM sldgZHiBiao WHERE Code = 'F1'")).toInt();
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO sldgZHiBiao (Code, NAME, PreItem) VALUES ('F2', '男', ?)"),
                                      {flag});
    QStringList flags;
    // The same indentation as in the item trees: the child's text starts with two blanks.
    for (const WizardValue& v :
         store().values(WizardPane::Statistical, {QStringLiteral("统计标志"), QStringLiteral("tjbz_FZ")}, {}))
        flags << v.text;
    EXPECT_EQ(flags, (QStringList{QStringLiteral("标志"), QStringLiteral("  男")}));
}

QM_INSTANTIATE_ENGINES(WizardPaneTest);

// Cases that drive the real window through its public widgets and click handlers. The window is a
// single form held by the registry, and its frmType and forSelect are static, so they outlive the
// window and have to be set or reset with care.
class WizardWindowTest : public testing::DeskWindowTest {
protected:
    void SetUp() override
    {
        DeskWindowTest::SetUp();
        // Static, so the 3 that some tests leave behind would otherwise hide tabs in the next
        // test.
        FrmCerAutoWizard::frmType = 0;
    }
    // Returns the loaded window, or loads a new one when none is there; after unloadWizard the
    // next call therefore starts from a fresh wizard.
    FrmCerAutoWizard& wizard() { return ui::form<FrmCerAutoWizard>(); }
    static void unloadWizard()
    {
        ui::unload<FrmCerAutoWizard>();
        // Deletions put off with deleteLater wait for an event loop that is not running here.
        // Sending them now makes sure the old window is gone before a new one is loaded.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Finds a function by the text in column 1, starting below the heading row. The click comes as
    // a callable because every grid has its own handler. If the row is missing, FAIL leaves just
    // this helper, and the calling test goes on.
    static void clickRow(ui::FlexGrid* grid, const QString& function, const std::function<void()>& click)
    {
        for (int r = 1; r < grid->rows(); ++r)
            if (grid->textMatrix(r, 1) == function) {
                // The handler takes no row and works from the grid's current one, so the row must
                // be set before the click.
                grid->setRow(r);
                click();
                return;
            }
        FAIL() << "no row " << function.toStdString();
    }
};

TEST_P(WizardWindowTest, TabsByCallerArea)
{
    struct Row {
        int frmType;
        std::array<bool, 4> shown;
    };
    // The flags follow the tab order: account, standard, document, statistical. Caller 2 loses the
    // account tab, caller 3 the document tab as well, and the standard tab stays for all five.
    const Row rows[] = {{-1, {true, true, true, true}},
                        {0, {true, true, true, true}},
                        {1, {true, true, true, true}},
                        {2, {false, true, true, true}},
                        {3, {false, true, false, true}}};
    for (const Row& row : rows) {
        // Set before the window is loaded, and the window is unloaded at the end of each round, so
        // that every caller is tried on a new wizard.
        FrmCerAutoWizard::frmType = qint16(row.frmType);
        FrmCerAutoWizard& w = wizard();
        for (int tab = 0; tab < 4; ++tab)
            EXPECT_EQ(w.forTab->isTabVisible(tab), row.shown[std::size_t(tab)]) << "frmType " << row.frmType << " tab " << tab;
        // The standard tab is the one opened first, and it is the tab none of the callers loses.
        EXPECT_EQ(w.forTab->currentIndex(), 1);
        EXPECT_EQ(w.BZGrid->textMatrix(w.BZGrid->row(), 1), QStringLiteral("IF"));
        EXPECT_EQ(w.sm->text(), QStringLiteral("使用说明："));
        unloadWizard();
    }
    // frmType is still 3 from the last round, which leaves the standard grid in place.
    FrmCerAutoWizard& w = wizard();
    // The blanks around "&" belong to the row's key, just as they belong to the text the builder
    // writes for it.
    clickRow(w.BZGrid, QStringLiteral(" & "), [&] { w.BZGrid_Click(); });
    EXPECT_EQ(w.sm->text(), QStringLiteral("说明：字符串1 & 字符串2（或串函数）"));
    EXPECT_EQ(w.JL->text(), QStringLiteral("举例：\"填报单位:\" & DW()"));
    clickRow(w.BZGrid, QStringLiteral("INT"), [&] { w.BZGrid_Click(); });
    EXPECT_EQ(w.JL->text(), QStringLiteral("举例：INT(123.9）=123"));
}

// The account widgets are filled while the standard tab is in front, because the reset hangs on
// changing the tab: choosing the tab that is already current would signal nothing.
TEST_P(WizardWindowTest, ChoosingATabResetsItsPane)
{
    FrmCerAutoWizard& w = wizard();
    w.TxtZSCS[0]->setText(QStringLiteral("1001"));
    w.TxtZSCS[1]->setText(QStringLiteral("3"));
    w.ZSOptDir[1]->setChecked(true);
    w.ZSOptLX[1]->setChecked(true);
    w.ZSGrid->setRow(3);
    w.forTab->setCurrentIndex(0);
    EXPECT_EQ(w.TxtZSCS[0]->text(), QString());
    EXPECT_EQ(w.TxtZSCS[1]->text(), QString());
    EXPECT_TRUE(w.ZSOptDir[0]->isChecked());
    EXPECT_TRUE(w.ZSOptLX[0]->isChecked());
    // isHidden looks at the widget's own state. isVisible would also be false when a parent is not
    // shown, and would prove nothing.
    EXPECT_TRUE(w.TxtZSCS[2]->isHidden());
    EXPECT_TRUE(w.ZSLine->isHidden());
    EXPECT_EQ(w.ZSGrid->row(), 1);

    // The option arrays run across the panes: directions 0 and 1 belong to the account pane, 2 and
    // 3 to the document pane, 4 and 5 to the statistical pane. These indexes are the numbers the
    // builder gets as direction and kind.
    w.ZSOptDir[4]->setChecked(true);
    w.ZSOptLX[9]->setChecked(true);
    w.forTab->setCurrentIndex(3);
    // The statistical pane starts with no direction at all, since the table type decides it later;
    // its kind does have a default, 7.
    EXPECT_FALSE(w.ZSOptDir[4]->isChecked());
    EXPECT_FALSE(w.ZSOptDir[5]->isChecked());
    EXPECT_TRUE(w.ZSOptLX[7]->isChecked());
    w.ZSOptDir[3]->setChecked(true);
    w.forTab->setCurrentIndex(2);
    EXPECT_TRUE(w.ZSOptDir[2]->isChecked());
    EXPECT_TRUE(w.ZSOptLX[2]->isChecked());
    // The document choices are looked at again after leaving their pane, because going to the
    // standard tab must not touch them.
    w.forTab->setCurrentIndex(1);
    EXPECT_TRUE(w.ZSOptDir[2]->isChecked()) << "the standard tab resets nothing";
}

TEST_P(WizardWindowTest, RowClicksShowTheLastMonthOrDisableThePane)
{
    FrmCerAutoWizard& w = wizard();
    w.forTab->setCurrentIndex(0);
    clickRow(w.ZSGrid, QStringLiteral("QJ"), [&] { w.ZSGrid_Click(); });
    EXPECT_FALSE(w.TxtZSCS[2]->isHidden());
    EXPECT_FALSE(w.ZSLine->isHidden());
    // The text outlives the hiding. That does no harm to QM, because the builder leaves a hidden
    // last month unchecked and unwritten.
    w.TxtZSCS[2]->setText(QStringLiteral("5"));
    clickRow(w.ZSGrid, QStringLiteral("QM"), [&] { w.ZSGrid_Click(); });
    EXPECT_TRUE(w.TxtZSCS[2]->isHidden());
    EXPECT_EQ(w.TxtZSCS[2]->text(), QStringLiteral("5"));
    clickRow(w.ZSGrid, QStringLiteral("DW"), [&] { w.ZSGrid_Click(); });
    // DW takes no arguments, so its inputs are locked; picking QC afterwards has to unlock them
    // again.
    EXPECT_FALSE(w.ZSFrame->isEnabled());
    clickRow(w.ZSGrid, QStringLiteral("QC"), [&] { w.ZSGrid_Click(); });
    EXPECT_TRUE(w.ZSFrame->isEnabled());

    w.forTab->setCurrentIndex(3);
    // The statistical grid follows the same rule: the period function tzQJ shows the second month
    // and tzLJ hides it.
    clickRow(w.TZGrid, QStringLiteral("tzQJ"), [&] { w.TZGrid_Click(); });
    EXPECT_FALSE(w.TxtTZCS[2]->isHidden());
    clickRow(w.TZGrid, QStringLiteral("tzLJ"), [&] { w.TZGrid_Click(); });
    EXPECT_TRUE(w.TxtTZCS[2]->isHidden());
}

TEST_P(WizardWindowTest, TableKindsAndBillClasses)
{
    FrmCerAutoWizard& w = wizard();
    w.forTab->setCurrentIndex(3);
    // Changing the code box may look the type up, so the rows are there before their codes are
    // typed.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, Name, Detail, jichuBS) VALUES ('T2', '自由表', 1, 2), "
                       "('T3', '混合表', 1, 3)"));
    // Filled first, so that the later check can see it being dropped.
    w.TxtTZCS[3]->setText(QStringLiteral("Z01 产量"));
    w.TxtTZCS[0]->setText(QStringLiteral("T2 自由表"));
    // Layout 2 allows just the table kind of option 5: it is chosen, option 4 is locked, and so is
    // Frame3.
    w.setTableKinds(2);
    EXPECT_TRUE(w.ZSOptDir[5]->isChecked());
    EXPECT_FALSE(w.ZSOptDir[4]->isChecked());
    EXPECT_FALSE(w.ZSOptDir[4]->isEnabled());
    EXPECT_FALSE(w.Frame3->isEnabled());
    EXPECT_TRUE(w.TxtTZCS[3]->isReadOnly());
    EXPECT_EQ(w.TxtTZCS[3]->text(), QString()) << "a new table kind drops the indicator";

    w.TxtTZCS[0]->setText(QStringLiteral("T3 混合表"));
    // Layout 3 allows both kinds and falls back to option 4, which also opens Frame3 again after
    // layout 2 had locked it.
    w.setTableKinds(3);
    EXPECT_TRUE(w.ZSOptDir[4]->isChecked());
    EXPECT_TRUE(w.ZSOptDir[4]->isEnabled());
    EXPECT_TRUE(w.ZSOptDir[5]->isEnabled());
    EXPECT_TRUE(w.Frame3->isEnabled());
    // Layout 1 is the reverse of layout 2: option 4 stays chosen and option 5 is locked.
    w.setTableKinds(1);
    EXPECT_TRUE(w.ZSOptDir[4]->isChecked());
    EXPECT_FALSE(w.ZSOptDir[5]->isEnabled());

    w.forTab->setCurrentIndex(2);
    qm::testing::locked(db()).execute(QStringLiteral(
        "INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Detail, Type) VALUES "
        "('S1', 'S1', '销售', '销售', 1, 1), ('P5', 'P5', '其他', '其他', 1, 5), ('X0', 'X0', '无类', '无类', 1, 0)"));
    // Class 1 means sale, class 5 purchase, and class 0 neither. The order matters: every row has
    // to undo what the one before it set, and the last must leave both buttons unchecked.
    const struct {
        const char* code;
        bool purchase;
        bool sale;
    } classes[] = {{"S1 销售", false, true}, {"P5 其他", true, false}, {"X0 无类", false, false}};
    for (const auto& c : classes) {
        // Setting the text is enough to start the lookup, which goes by the code in front of the
        // blank.
        w.TxtPJCS[0]->setText(QString::fromUtf8(c.code));
        EXPECT_EQ(w.ZSOptDir[2]->isChecked(), c.purchase) << c.code;
        EXPECT_EQ(w.ZSOptDir[2]->isEnabled(), c.purchase) << c.code;
        EXPECT_EQ(w.ZSOptDir[3]->isChecked(), c.sale) << c.code;
        EXPECT_EQ(w.ZSOptDir[3]->isEnabled(), c.sale) << c.code;
    }
}

TEST_P(WizardWindowTest, KeysOfTheMonthAndFormulaBoxes)
{
    FrmCerAutoWizard& w = wizard();
    w.forTab->setCurrentIndex(0);
    // Digits, the point and the minus sign pass, the letter and the blank do not. The filter looks
    // at single keys, so "1.-2" gets through although it is no number; the month check comes
    // later, in the builder.
    QTest::keyClicks(w.TxtZSCS[1], QStringLiteral("1a .-2"));
    EXPECT_EQ(w.TxtZSCS[1]->text(), QStringLiteral("1.-2"));
    QTest::keyClicks(w.TxtZSCS[0], QStringLiteral("1a b"));
    EXPECT_EQ(w.TxtZSCS[0]->text(), QStringLiteral("1a b")) << "the code box is not filtered";

    w.Txtformula->setPlainText(QStringLiteral("A1"));
    // The main Return key and the keypad's Enter are different key codes, and neither may break
    // the formula into lines.
    QTest::keyClick(w.Txtformula, Qt::Key_Return);
    QTest::keyClick(w.Txtformula, Qt::Key_Enter);
    EXPECT_EQ(w.Txtformula->toPlainText(), QStringLiteral("A1"));
    // The limit also holds for text set by code, not just for typing: 1200 characters become 1000.
    w.Txtformula->setPlainText(QString(1200, u'9'));
    EXPECT_EQ(w.Txtformula->toPlainText().size(), 1000);
}

TEST_P(WizardWindowTest, EnteringAFormulaFromThePane)
{
    addProject(3, QStringLiteral("甲项目"), QStringLiteral("1001"));
    // The test never picks this dimension, but without a row in the registry the account would
    // offer no dimension, not even projects.
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("XMHS_ID")}});
    // The switch has to be on before the account code is entered, because that is when the window
    // reads the dimensions.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET XMHS_ID = 1 WHERE Code = '1001'"));
    FrmCerAutoWizard& w = wizard();
    w.forTab->setCurrentIndex(0);
    w.Cmdformula[0]->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("您没有选择科目!")});

    // Entering the code fills the list with two rows, "无" and the projects; choosing the second
    // then loads the account's one project.
    w.TxtZSCS[0]->setText(QStringLiteral("1001 库存现金"));
    EXPECT_EQ(w.FZNameList->count(), 2);
    EXPECT_TRUE(w.FZNameList->isEnabled());
    w.FZNameList->setCurrentRow(1);
    EXPECT_EQ(w.FZValueList->count(), 1);
    // Forgets the first warning, so the next check sees just the one about the missing value.
    dialogs->clearShown();
    clickRow(w.ZSGrid, QStringLiteral("QM"), [&] { w.ZSGrid_Click(); });
    w.Cmdformula[0]->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("您没有选择辅助核算项目对应的值!")});
    EXPECT_EQ(w.Txtformula->toPlainText(), QString());
    w.FZValueList->setCurrentRow(0);
    // Setting the text puts the cursor at 0, so the function must land in front of "*2".
    w.Txtformula->setPlainText(QStringLiteral("*2"));
    w.Cmdformula[0]->click();
    EXPECT_EQ(w.Txtformula->toPlainText(), QStringLiteral("QM(\"1001\", \"月\", \"借\", \"金额\", \"项目核算\", \"甲项目\")*2"));
    // The cursor stands right behind the inserted function, which is 41 characters long, so the
    // operator clicked next goes between it and "*2". The empty month box was written as "月".
    EXPECT_EQ(w.Txtformula->textCursor().position(), 41);
    w.Oper[0]->click();
    EXPECT_EQ(w.Txtformula->toPlainText().mid(41, 3), QStringLiteral(" + "));

    // Typing into the last month rebuilds the dimensions from the account; emptying it does not.
    w.FZNameList->setCurrentRow(1);
    // The row is chosen beforehand so that the rebuild shows: the new list has no current row, and
    // the value list is emptied with it.
    w.TxtZSCS[2]->setText(QStringLiteral("4"));
    EXPECT_EQ(w.FZValueList->count(), 0);
    EXPECT_EQ(w.FZNameList->currentRow(), -1);
    w.FZNameList->setCurrentRow(1);
    w.TxtZSCS[2]->clear();
    EXPECT_EQ(w.FZValueList->count(), 1);

    w.Cmdformula[1]->click();
    EXPECT_EQ(w.Txtformula->toPlainText(), QString());
    // Accepting hides the window but does not unload it, and records the choice in the static
    // flag. The last button does the opposite and sets the flag to false.
    w.Cmdformula[2]->click();
    EXPECT_TRUE(FrmCerAutoWizard::forSelect);
    EXPECT_FALSE(w.isVisible());
    unloadWizard();
    EXPECT_TRUE(FrmCerAutoWizard::forSelect) << "kept across uses";
    wizard().Cmdformula[3]->click();
    EXPECT_FALSE(FrmCerAutoWizard::forSelect);
}

TEST_P(WizardWindowTest, TheLineEditorsPresetsReachTheFormula)
{
    addProject(3, QStringLiteral("甲项目"), QStringLiteral("1405"));
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("XMHS_ID")}});
    // With this value the account tab would be hidden, so editLineFormula has to put its own
    // caller area in place before the window loads.
    FrmCerAutoWizard::frmType = 3; // the report manager's last use
    // The call below does not return until the wizard is closed, so the user's steps are queued
    // first and run inside its event loop.
    QTimer::singleShot(0, [] {
        FrmCerAutoWizard& w = ui::form<FrmCerAutoWizard>();
        EXPECT_EQ(w.forTab->currentIndex(), 0);
        EXPECT_TRUE(w.forTab->isTabVisible(0));
        EXPECT_EQ(w.TxtZSCS[0]->text(), QStringLiteral("1405"));
        // The second argument asks for quantity, which is option 1 of the account kinds and "数量"
        // in the text.
        EXPECT_TRUE(w.ZSOptLX[1]->isChecked());
        EXPECT_EQ(w.FZNameList->count(), 2);
        w.FZNameList->setCurrentRow(1);
        w.FZValueList->setCurrentRow(0);
        QTextCursor c = w.Txtformula->textCursor();
        // The preset "+1" is already in the box; moving the cursor to the start makes the function
        // go in front of it.
        c.setPosition(0);
        w.Txtformula->setTextCursor(c);
        w.Cmdformula[0]->click();
        w.Cmdformula[2]->click();
    });
    const std::optional<QString> chosen = FrmCerAutoWizard::editLineFormula(QStringLiteral("1405"), true, QStringLiteral("+1"));
    // Stops the test here if nothing was chosen, because the next line reads the value.
    ASSERT_TRUE(chosen);
    // No grid row was clicked, so the function is QC, the first row.
    EXPECT_EQ(*chosen, QStringLiteral("QC(\"1405\", \"月\", \"借\", \"数量\", \"项目核算\", \"甲项目\")+1"));
    EXPECT_FALSE(ui::isLoaded<FrmCerAutoWizard>());

    // Cancelling must give an empty result, not the old formula "1", so the caller can tell the
    // two apart.
    QTimer::singleShot(0, [] { ui::form<FrmCerAutoWizard>().Cmdformula[3]->click(); });
    EXPECT_FALSE(FrmCerAutoWizard::editLineFormula(QStringLiteral("1405"), false, QStringLiteral("1")));
}

// Once picker P shows, chooses the node of `key` in it, or cancels it when there is none.
template <class P>
void wizardPickerAnswer(const char* key)
{
    // Must be called before the click that opens the picker, since that click blocks until the
    // picker closes; the timer then fires inside the picker's loop. The key is captured as a
    // pointer, which holds because the callers pass literals.
    QTimer::singleShot(0, [key] {
        auto& p = ui::form<P>();
        if (key) {
            p.NodeIndex(QString::fromLatin1(key));
            p.Command1[0]->click();
        } else {
            QTest::keyClick(p.CateTree, Qt::Key_Escape);
        }
    });
}

// The document pane's pickers: a chosen bill type writes its code and name (and sets the
// directions), a chosen good its code and name; a cancelled pick leaves the box as it was.
TEST_P(WizardWindowTest, BillTypeAndGoodsPickersFillTheDocumentPane)
{
    // A group and its leaf, so the picker has a node below the top level to choose. The leaf's
    // class 1 is what should check the sale direction.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Detail, Type, Layering) VALUES "
                       "('1001', '1001', '销售', '销售', 0, 1, 1), ('1001-1', '10010001', '零售', '销售\\零售', 1, 1, 2)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcPingZhong (ID, Code, Name, PreItem, Detail, delflag, danjulx, zjm, kc) "
                       "VALUES (1, 'A', '钢材', NULL, 0, 0, '', 'gc', 1), (2, 'A0001', '螺纹钢', 1, 1, 0, '', 'lwg', 1)"));
    FrmCerAutoWizard& w = wizard();
    w.forTab->setCurrentIndex(2);
    wizardPickerAnswer<common::FrmPiaoJvLXSelect>("1001-1");
    w.UCCmdDJ_Click();
    EXPECT_EQ(w.TxtPJCS[0]->text(), QStringLiteral("1001-1 零售"));
    EXPECT_TRUE(w.ZSOptDir[3]->isChecked());
    // A null key cancels the pick with Escape.
    wizardPickerAnswer<common::FrmPiaoJvLXSelect>(nullptr);
    w.UCCmdDJ_Click();
    EXPECT_EQ(w.TxtPJCS[0]->text(), QStringLiteral("1001-1 零售"));

    // Goods are found in the picker by their id, 2, while bill types above are found by their
    // code.
    wizardPickerAnswer<common::FrmPingZhongSelect>("2");
    w.UCCmdDJPZ_Click();
    EXPECT_EQ(w.TxtPJCS[3]->text(), QStringLiteral("A0001 螺纹钢"));
    EXPECT_FALSE(ui::isLoaded<common::FrmPingZhongSelect>()) << "the picker is unloaded";
}

// The statistical pane's pickers: a chosen table type writes its code and name and sets the table
// kinds from its layout; the indicator then comes from that type's template rows.
TEST_P(WizardWindowTest, TableTypeAndIndicatorPickersFillTheStatisticalPane)
{
    // The leaf has layout 1 and a form number in BBBM, which the window adds in brackets behind
    // the name.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, BBBM) VALUES "
                       "('1001', '1001', '工业', 0, 0, ''), ('1001-1', '10010001', '产值', 1, 1, 'B201表')"));
    // The indicator's code and name are taken from this template row, tied to the table type by
    // its code.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO sldgjichubiaoMB (code, ZBname, ZBID, ZB_code) VALUES ('1001-1', '总产值', 7, 'A0001')"));
    FrmCerAutoWizard& w = wizard();
    w.forTab->setCurrentIndex(3);
    wizardPickerAnswer<common::FrmTaiZhangLXSelect>("1001-1");
    w.UCCmdTZBB_Click();
    EXPECT_EQ(w.TxtTZCS[0]->text(), QStringLiteral("1001-1 产值(B201表)"));
    EXPECT_TRUE(w.ZSOptDir[4]->isChecked());
    EXPECT_FALSE(w.ZSOptDir[5]->isEnabled());
    EXPECT_TRUE(w.TxtTZCS[3]->isReadOnly());

    // The indicator pick uses the same form class as the table type pick, but here the row is
    // taken by position, as the template holds just one. The click handler is called by hand after
    // the row is selected.
    QTimer::singleShot(0, [] {
        auto& p = ui::form<common::FrmTaiZhangLXSelect>();
        QTreeWidgetItem* row = p.CateTree->topLevelItem(0);
        p.CateTree->select(row);
        p.CateTree_NodeClick(row);
        p.Command1[0]->click();
    });
    w.UCCmdTZZB_Click();
    EXPECT_EQ(w.TxtTZCS[3]->text(), QStringLiteral("A0001 总产值"));
    EXPECT_FALSE(ui::isLoaded<common::FrmTaiZhangLXSelect>()) << "the picker is unloaded";
}

// No answer to a picker is queued here: the window has to show the message and return without
// opening one, or the click would wait for a picker that nobody closes.
TEST_P(WizardWindowTest, IndicatorPickerNeedsATableType)
{
    FrmCerAutoWizard& w = wizard();
    w.forTab->setCurrentIndex(3);
    w.UCCmdTZZB_Click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("未选择统计报表")});
}

QM_INSTANTIATE_WIDGET_SUITE(WizardWindowTest);

} // namespace
} // namespace qm::vouchers
