#include "core/ClsZT.h"
#include "platform/testing/LockedWrites.h"
#include "core/Money.h"
#include "core/SignInContext.h"
#include "core/tests/ColumnForms.h"
#include "documents/coal/FrmXiaoShouCK.h"
#include "documents/coal/FrmXiaoShouFind.h"
#include "documents/coal/tests/SalesFixture.h"
#include "platform/db/DbError.h"
#include "schema/OperationsSchema.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace qm::documents {
namespace {

using qm::testing::MessageRecorder;

// The window over the sales documents of the fixture and an outside database with the reports
// R1 (open), R2 (audited), R3 (with an outbound voucher) and R4 (settlement voucher "0").
class XiaoShouCKTest : public testing::SalesTest {
protected:
    void SetUp() override
    {
        SalesTest::SetUp();
        m_outsideName = site().createDatabase(QStringLiteral("outside"));
        m_outside = site().connect(m_outsideName);
        schema::createOutsideOperationsTables(*m_outside);
        qm::testing::locked(*m_outside)
            .executeScript(QStringLiteral("INSERT INTO DBXS_CukuFinish (\"完成报告单号\", \"验票员工号\", CuKuFS, JSwldw, "
                                          "JSwldwID, JSPH, JSCerID, ShengHe, "
                                          "\"已经生成出库\", \"出库凭证\", \"单据支数\", FSFY) VALUES "
                                          "('R1', 'E1', '销售出库', '华北电厂', 1, 'P1', NULL, 0, 0, '', 2, 12345.5),"
                                          "('R2', 'E1', '销售出库', '华北电厂', 1, 'P2', NULL, 1, 0, '', 1, 0),"
                                          "('R3', 'E1', '销售出库', '华北电厂', 1, 'P3', NULL, 0, 1, 'CK9', 1, 0),"
                                          "('R4', 'E1', '销售出库', '华北电厂', 1, 'P4', '0', 0, 0, '', 1, 0)"));
        gUserName = QStringLiteral("张三");
        gWorkDate = QDate(2026, 6, 30);
    }
    void TearDown() override
    {
        m_outside.reset();
        SalesTest::TearDown();
    }
    std::unique_ptr<FrmXiaoShouCK> window(bool counterpartFails = false)
    {
        auto w = std::make_unique<FrmXiaoShouCK>();
        w->Form_Load({[this] { return site().connect(m_outsideName); },
                      [counterpartFails]() -> std::unique_ptr<core::ClsZT> {
                          if (counterpartFails)
                              throw db::DbError(17, QStringLiteral("连接失败"));
                          return nullptr;
                      }});
        return w;
    }
    static void click(FrmXiaoShouCK& w, const QString& key) { w.ToolBar_ButtonClick(key); }
    static bool visible(FrmXiaoShouCK& w, const QString& key) { return w.ToolBar->button(key)->isVisible(); }
    // The list as a search would show the reports, one row each.
    static void listReports(FrmXiaoShouCK& w, const QStringList& numbers)
    {
        w.GridAll->clear();
        w.GridAll->setCols(19);
        w.GridAll->setFixedRows(0);
        w.GridAll->setRows(numbers.size() + 1);
        w.GridAll->setFixedRows(1);
        for (int i = 0; i < numbers.size(); ++i)
            w.GridAll->setTextMatrix(i + 1, 0, numbers[i]);
        w.GridAll->setRow(1);
    }
    int reports() { return m_outside->scalar(QStringLiteral("SELECT count(*) FROM DBXS_CukuFinish")).toInt(); }

    QString m_outsideName;
    std::unique_ptr<db::Connection> m_outside;
};

// Loading: list mode with the header enabled and 是否担保 disabled; a counterpart set that can't
// be opened is said once and the window opens all the same.
TEST_P(XiaoShouCKTest, Loading)
{
    MessageRecorder messages;
    auto w = window(true);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("连接失败")));
    w->show();
    EXPECT_TRUE(visible(*w, QStringLiteral("Addnew")) && visible(*w, QStringLiteral("Query")));
    EXPECT_FALSE(visible(*w, QStringLiteral("Save")) || visible(*w, QStringLiteral("Cancel")));
    EXPECT_TRUE(w->fraMaster->isEnabled());
    EXPECT_FALSE(w->CKDB->isEnabled());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("销售出库"));
}

// 增加 lists only the documents open for delivery, unticked, with their keys, and enables the
// filter; the ticking follows the select-all and the in-cell boxes.
TEST_P(XiaoShouCKTest, AddListsOpenDocumentsAndTicking)
{
    MessageRecorder messages;
    auto w = window();
    w->show();
    click(*w, QStringLiteral("Addnew"));
    EXPECT_TRUE(visible(*w, QStringLiteral("AddSave")) && visible(*w, QStringLiteral("Cancel")));
    EXPECT_FALSE(visible(*w, QStringLiteral("Addnew")));
    EXPECT_TRUE(w->ComDJGL->isEnabled());
    EXPECT_FALSE(w->CMDS->isEnabled());
    ASSERT_EQ(w->DJGrid->rows(), 3);
    EXPECT_EQ(w->DJGrid->textMatrix(1, 1), QStringLiteral("XS1"));
    EXPECT_EQ(w->DJGrid->textMatrix(2, 1), QStringLiteral("XS6"));
    EXPECT_EQ(w->DJGrid->textMatrix(2, 9), QStringLiteral("6"));
    EXPECT_EQ(w->DJGrid->textMatrix(2, 4), QStringLiteral("12.500"));
    EXPECT_EQ(w->DJGrid->textMatrix(1, 4), QStringLiteral("0.000"));
    EXPECT_TRUE(qm::testing::showsOneForm<3>(*w->DJGrid, {"quantity total", 4, core::NumberForm::Fixed}));
    EXPECT_TRUE(qm::testing::showsOneForm<2>(*w->DJGrid, {"amount total", 6, core::NumberForm::Grouped}));
    EXPECT_EQ(w->DJGrid->textMatrix(1, 0), QStringLiteral("×"));

    w->Check2->setChecked(true);
    EXPECT_EQ(w->DJGrid->textMatrix(1, 0), QStringLiteral("√"));
    EXPECT_EQ(w->DJGrid->textMatrix(2, 0), QStringLiteral("√"));
    // Untick row 1 in its cell, then move on: the select-all box goes, row 2 stays ticked.
    w->DJGrid->setCol(0);
    w->DJGrid->setRow(1);
    w->DJGrid_RowColChange();
    ASSERT_TRUE(w->Check1->isVisible());
    EXPECT_TRUE(w->Check1->isChecked());
    w->Check1->click();
    w->DJGrid_LeaveCell();
    EXPECT_EQ(w->DJGrid->textMatrix(1, 0), QStringLiteral("×"));
    w->DJGrid->setRow(2);
    w->DJGrid_RowColChange();
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(w->DJGrid->textMatrix(2, 0), QStringLiteral("√"));
    w->Check2->setChecked(true);
    EXPECT_EQ(w->DJGrid->textMatrix(1, 0), QStringLiteral("√")) << "the select-all box applies to all again";
    EXPECT_TRUE(messages.texts().isEmpty());
}

// The document list keeps each total as the value it shows, whole: a sum of seven digits is
// neither cut to six significant ones ("1.23457e+06") nor read back from its text.
TEST_P(XiaoShouCKTest, DocumentTotalsShowWholeAndKeepTheirValues)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET SLhj = 1234567.125, JEhj = 1234567.89 WHERE AutoNum = 6"));
    auto w = window();
    click(*w, QStringLiteral("Addnew"));
    ASSERT_EQ(w->DJGrid->rows(), 3);
    EXPECT_EQ(w->DJGrid->textMatrix(2, 4), QStringLiteral("1234567.125"));
    EXPECT_EQ(w->DJGrid->textMatrix(2, 6), QStringLiteral("1,234,567.89"));
    EXPECT_EQ(w->DJGrid->cellAs<core::Quantity>(2, 4), core::Quantity::fromText(QStringLiteral("1234567.125")));
    EXPECT_EQ(w->DJGrid->cellAs<core::Money>(2, 6), core::Money::fromText(QStringLiteral("1234567.89")));
    EXPECT_EQ(w->DJGrid->cellAs<int>(2, 9), 6);
}

// The add save's checks in their order; a report numbered "0" stops it silently; every check
// passed ends in "保存失败", since the outside business's tables are not written.
TEST_P(XiaoShouCKTest, AddSaveChecks)
{
    MessageRecorder messages;
    auto w = window();
    click(*w, QStringLiteral("Addnew"));
    const QString save = QStringLiteral("AddSave");
    click(*w, save);
    w->tMF->setText(QStringLiteral("无名公司"));
    click(*w, save);
    w->tXHFS->setText(QStringLiteral("销售出库"));
    w->tXHFS->setProperty("tag", QStringLiteral("2"));
    click(*w, save);
    w->tJSPH->setText(QStringLiteral("P9"));
    click(*w, save);
    w->Check2->setChecked(true);
    click(*w, save);
    w->tMF->setText(QStringLiteral("华北电厂"));
    w->tDJZS->setText(QStringLiteral("40000"));
    click(*w, save);
    w->tDJZS->setText(QStringLiteral("2"));
    click(*w, save);
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("请选择结算单位"), QStringLiteral("请选择出库方式"), QStringLiteral("请输入出库批号"),
                           QStringLiteral("未选有效票据，请选择！"), QStringLiteral("无此结算单位,请增加!"),
                           QStringLiteral("单据支数不正确"), QStringLiteral("保存失败")}));
    EXPECT_EQ(reports(), 4);
    EXPECT_TRUE(visible(*w, save)) << "stays in edit mode";

    qm::testing::locked(*m_outside)
        .execute(QStringLiteral("INSERT INTO DBXS_CukuFinish (\"完成报告单号\", ShengHe, \"已经生成出库\") VALUES ('0', 0, 0)"));
    messages.shown.clear();
    click(*w, save);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(w->CMDS->isEnabled() && w->CMDX->isEnabled());
    EXPECT_FALSE(w->CKDB->isEnabled());
}

// 单据支数 is read as the platform reads a number (an exponent, blanks before it), rounded, and
// refused beyond the 16 bits it is kept in, one too large for any number among them.
TEST_P(XiaoShouCKTest, TheDocumentCountIsReadAsANumber)
{
    const struct {
        const char* typed;
        const char* said;
    } cases[] = {
        {" 2", "保存失败"},
        {"2.4件", "保存失败"},
        {"3e4", "保存失败"},
        {"4e4", "单据支数不正确"},
        {"1e400", "单据支数不正确"},
        {"-32768.4", "保存失败"},
        {"-32768.5", "单据支数不正确"},
    };
    MessageRecorder messages;
    auto w = window();
    click(*w, QStringLiteral("Addnew"));
    w->tMF->setText(QStringLiteral("华北电厂"));
    w->tXHFS->setText(QStringLiteral("销售出库"));
    w->tXHFS->setProperty("tag", QStringLiteral("2"));
    w->tJSPH->setText(QStringLiteral("P9"));
    w->Check2->setChecked(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.shown.clear();
        w->tDJZS->setText(QString::fromLatin1(c.typed));
        click(*w, QStringLiteral("AddSave"));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.said)});
    }
}

// 编辑: an empty list, a report gone, a processed report; an open one loads its header, and the
// edit save wants a variety line first.
TEST_P(XiaoShouCKTest, Edit)
{
    MessageRecorder messages;
    auto w = window();
    w->find = [] { return std::optional<FrmXiaoShouCK::FindConditions>(); };
    click(*w, QStringLiteral("Query")); // the dialog cancelled: nothing found
    click(*w, QStringLiteral("Edit"));
    listReports(*w, {QStringLiteral("R9"), QStringLiteral("R2"), QStringLiteral("R3"), QStringLiteral("R1")});
    click(*w, QStringLiteral("Edit"));
    w->GridAll->setRow(2);
    click(*w, QStringLiteral("Edit"));
    w->GridAll->setRow(3);
    click(*w, QStringLiteral("Edit"));
    const QStringList expected{
        QStringLiteral("请选择要编辑的行"), QStringLiteral("您要编辑的编号为[R9]的记录已经不存在,不能编辑"),
        QStringLiteral("此销售单已进行过处理,不得修改!"), QStringLiteral("此销售单已进行过处理,不得修改!")};
    EXPECT_EQ(messages.texts().mid(1), expected);
    w->GridAll->setRow(4);
    click(*w, QStringLiteral("Edit"));
    EXPECT_EQ(w->tWCDH->text(), QStringLiteral("R1"));
    EXPECT_EQ(w->tMF->text(), QStringLiteral("华北电厂"));
    EXPECT_EQ(w->tMF->property("tag").toString(), QStringLiteral("1"));
    EXPECT_EQ(w->tJSPH->text(), QStringLiteral("P1"));
    EXPECT_EQ(w->tDJZS->text(), QStringLiteral("2"));
    EXPECT_EQ(w->tFSFY->text(), QStringLiteral("12345.5")) << "the fee as text, not grouped";
    ASSERT_TRUE(visible(*w, QStringLiteral("EditSave")));
    messages.shown.clear();
    click(*w, QStringLiteral("EditSave"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择品种")});
}

// 删除: refused for a processed report; the confirmation comes for a settlement voucher "0"; No
// keeps the report, Yes deletes it and the list is set up anew.
TEST_P(XiaoShouCKTest, Delete)
{
    auto w = window();
    listReports(*w, {QStringLiteral("R3"), QStringLiteral("R4")});
    {
        MessageRecorder no(ui::Answer::No);
        click(*w, QStringLiteral("Delete"));
        w->GridAll->setRow(2);
        click(*w, QStringLiteral("Delete"));
        ASSERT_EQ(no.texts(), (QStringList{QStringLiteral("此销售单已进行过处理,不得删除!"), QStringLiteral("你确认要删除吗?")}));
        EXPECT_EQ(no.shown[1].icon, ui::Icon::Question);
        EXPECT_EQ(no.shown[1].defaultAnswer, ui::Answer::No);
        EXPECT_EQ(reports(), 4);
    }
    MessageRecorder yes(ui::Answer::Yes);
    click(*w, QStringLiteral("Delete"));
    EXPECT_EQ(reports(), 3);
    EXPECT_EQ(w->GridAll->rows(), 2);
    EXPECT_EQ(w->GridAll->textMatrix(1, 0), QStringLiteral("R3"));
}

// 删除 of a report another workstation audits while the question is open: refused with the
// failure box the window has always shown for a row changed meanwhile; the report stays.
TEST_P(XiaoShouCKTest, ADeleteOfAReportAuditedWhileAskedIsRefused)
{
    auto w = window();
    listReports(*w, {QStringLiteral("R4")});
    struct AuditedWhileAsked : MessageRecorder {
        explicit AuditedWhileAsked(db::Connection& connection) : MessageRecorder(ui::Answer::Yes), other(connection) {}
        ui::Answer show(const ui::MessageRequest& request, QWidget* parent) override
        {
            if (request.text == u"你确认要删除吗?")
                qm::testing::locked(other).execute(
                    QStringLiteral("UPDATE DBXS_CukuFinish SET ShengHe = 1 WHERE \"完成报告单号\" = 'R4'"));
            return MessageRecorder::show(request, parent);
        }
        db::Connection& other;
    } messages(*m_outside);
    click(*w, QStringLiteral("Delete"));
    ASSERT_EQ(messages.texts(),
              (QStringList{QStringLiteral("你确认要删除吗?"),
                           QStringLiteral("错误: -2147217864 - 找不到要更新的行。一些值可能已在最后一次读取后已更改。")}));
    EXPECT_EQ(messages.shown[1].icon, ui::Icon::Critical);
    EXPECT_EQ(reports(), 4);
    EXPECT_EQ(w->GridAll->textMatrix(1, 0), QStringLiteral("R4"));
}

// 审核 of an audited report is refused; of an open one it ends in "审核失败"; 查询 finds nothing.
TEST_P(XiaoShouCKTest, AuditAndQuery)
{
    MessageRecorder messages;
    auto w = window();
    click(*w, QStringLiteral("SH"));
    listReports(*w, {QStringLiteral("R2"), QStringLiteral("R1")});
    click(*w, QStringLiteral("SH"));
    w->GridAll->setRow(2);
    click(*w, QStringLiteral("SH"));
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("没有记录"), QStringLiteral("当前编号为[R2]的销售单已审核"),
                                             QStringLiteral("审核失败")}));
    EXPECT_TRUE(w->TSHR->text().isEmpty());
    EXPECT_EQ(m_outside->scalar(QStringLiteral("SELECT ShengHe FROM DBXS_CukuFinish WHERE \"完成报告单号\" = 'R1'")).toInt(), 0);

    messages.shown.clear();
    w->find = [] { return std::optional<FrmXiaoShouCK::FindConditions>(); };
    click(*w, QStringLiteral("Query"));
    EXPECT_TRUE(messages.texts().isEmpty()) << "cancelled with reports listed";
    // The find dialog itself, confirmed with a completion number.
    w->find = &FrmXiaoShouCK::runFindDialog;
    QTimer::singleShot(50, [] {
        auto* dialog = qobject_cast<FrmXiaoShouFind*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("销售查找"));
        dialog->tWCDH->setText(QStringLiteral("R1"));
        dialog->cmdOK->click();
    });
    click(*w, QStringLiteral("Query"));
    ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("未找到有效记录,请重新输入查询条件!")});
    EXPECT_EQ(messages.shown[0].icon, ui::Icon::None);
    EXPECT_EQ(w->GridAll->rows(), 2);
}

// 上一条 and 下一条 at both ends; 增行 and 删行 keep the last row.
TEST_P(XiaoShouCKTest, NavigationAndRows)
{
    MessageRecorder messages;
    auto w = window();
    w->CMDS_Click();
    EXPECT_TRUE(w->CMDX->isEnabled());
    listReports(*w, {QStringLiteral("R1"), QStringLiteral("R2")});
    w->CMDS_Click();
    EXPECT_FALSE(w->CMDS->isEnabled());
    w->CMDX_Click();
    EXPECT_EQ(w->GridAll->row(), 2);
    w->CMDX_Click();
    EXPECT_FALSE(w->CMDX->isEnabled());
    EXPECT_TRUE(w->CMDS->isEnabled());
    w->CMDS_Click();
    EXPECT_EQ(w->GridAll->row(), 1);

    click(*w, QStringLiteral("DelRow"));
    click(*w, QStringLiteral("AddRow"));
    EXPECT_EQ(w->PZgrid->rows(), 3);
    click(*w, QStringLiteral("DelRow"));
    EXPECT_EQ(w->PZgrid->rows(), 2);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("最后一行不能删除")});
}

QM_INSTANTIATE_ENGINES(XiaoShouCKTest);

} // namespace
} // namespace qm::documents
