// The entry list form under both of its families: the settlement documents (收款单 on the bill
// type 3001) and the statistical sheets (混合表 on the type T1). This binary links both areas.

#include "core/SignInContext.h"
#include "documents/common/BillTypeRecord.h"
#include "documents/control/DocumentKind.h"
#include "documents/settlement/SettlementEntryForm.h"
#include "documents/tests/ScriptedDocumentPickers.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "statistics/entry/SheetEntryForm.h"
#include "statistics/tests/SheetControlFixture.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace qm::statistics {
namespace {

using common::EntryFormWindow;

// One family's form as the steps below drive it.
struct Family {
    const char* name;
    QString noun;
    QString masterTable;
    QString childTable;
    QString valueColumn; // a value of the stored lines, changed by another workstation
    std::function<EntryFormWindow&()> open;
    // Types what the check asks for into a new record.
    std::function<void(EntryFormWindow&)> fill;
    std::function<int(EntryFormWindow&)> shownKey;
    std::function<qsizetype(EntryFormWindow&)> listed;
};

// "demo[演示]" in March 2024, the books opened in January: the bill type 3001 收款 numbered XS +
// year and month + four digits, and the mixed sheet type T1 with one template row.
class EntryListFormTest : public testing::SheetControlTest {
protected:
    void SetUp() override
    {
        SheetControlTest::SetUp();
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                          {QDate(2024, 1, 1)});
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Layering, Type, typeName, Detail, "
                           "BHSign1, BHSign2, BHSign3) VALUES ('3001', '3001', '收款', '收款', 1, 3, ?, 1, 'XS', "
                           "'YYYYMM', '0001')"),
            {documents::BillTypeRecord::className(3)});
        addType(QStringLiteral("T1"), 3, QStringLiteral("BHSign1 = 'tj', BHSign2 = 'yyyymm', BHSign3 = '-', BHSign4 = '0000'"));
        addTemplateRow(QStringLiteral("T1"), 1, QStringLiteral("产值"), true, true, 12, {2, 2, 0, 0}, 0);
    }

    std::vector<Family> families()
    {
        return {{"settlement", QStringLiteral("单据"), QStringLiteral("jxcXiaoShouMaster"), QStringLiteral("jxcXiaoShouChild"),
                 QStringLiteral("jine"),
                 [this]() -> EntryFormWindow& {
                     auto& f = ui::form<documents::frmshiSKinput>();
                     f.control().setPickers(documentPickers);
                     f.control().setMbbianhao(QStringLiteral("3001"));
                     ui::show(f);
                     return f;
                 },
                 [](EntryFormWindow& w) { enterLine(settlement(w), QStringLiteral("货款"), QStringLiteral("12.50")); },
                 [](EntryFormWindow& w) { return settlement(w).shown() ? settlement(w).shown()->autoNum : 0; },
                 [](EntryFormWindow& w) { return settlement(w).listed().size(); }},
                {"sheet", QStringLiteral("报表"), QStringLiteral("sldgjichubiaoMaster"), QStringLiteral("sldgjichubiaoChild"),
                 QStringLiteral("BQshuliang"),
                 [this]() -> EntryFormWindow& {
                     auto& f = ui::form<frmsldgHHBinput>();
                     f.control().setConnection(db());
                     f.control().setPickers(sheetPickers);
                     f.control().setMbbianhao(QStringLiteral("T1"));
                     ui::show(f);
                     return f;
                 },
                 [](EntryFormWindow&) {}, // the template row passes the check
                 [](EntryFormWindow& w) { return sheet(w).shown() ? sheet(w).shown()->key : 0; },
                 [](EntryFormWindow& w) { return sheet(w).listed().size(); }}};
    }

    static documents::SettlementEntryForm& settlement(EntryFormWindow& w)
    {
        return static_cast<documents::SettlementEntryForm&>(w);
    }
    static SheetEntryForm& sheet(EntryFormWindow& w) { return static_cast<SheetEntryForm&>(w); }

    static void enterLine(documents::SettlementEntryForm& f, const QString& goods, const QString& amount)
    {
        auto& grid = *f.control().findChild<ui::FlexGrid*>(QStringLiteral("MxGrid"));
        for (const auto& [field, text] :
             {std::pair{documents::LineField::PingZhong, goods}, {documents::LineField::JinE, amount}}) {
            grid.setRow(1);
            grid.setCol(f.control().kind().columnOf(field));
            f.control().MxGrid_Click();
            f.control().findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(text);
            f.control().MxGrid_LeaveCell();
        }
    }

    // A new record saved through the form; answers its key.
    int saveNew(const Family& family, EntryFormWindow& f)
    {
        f.ToolBar_ButtonClick(QStringLiteral("add"));
        family.fill(f);
        f.ToolBar_ButtonClick(QStringLiteral("add_sav"));
        EXPECT_EQ(dialogs.texts(), QStringList{});
        return family.shownKey(f);
    }

    std::unique_ptr<db::Connection> otherConnection()
    {
        return db::Connection::open(site().connectionString(accountName()), site().settings());
    }

    int storedValue(const Family& family, int key)
    {
        return number(QStringLiteral("SELECT max(%1) FROM %2 WHERE AutoNum = ?").arg(family.valueColumn, family.childTable),
                      {key});
    }

    static bool editing(EntryFormWindow& f) { return f.ToolBar->button(QStringLiteral("edi_sav")) != nullptr; }

    documents::testing::ScriptedDocumentPickers documentPickers;
    testing::ScriptedSheetPickers sheetPickers;
};

// What the form read when it showed a record is what the edit and the delete expect: a change
// another workstation saves after that, before 编辑 or while editing, is never written over.
// The settlement form used to read the document again at 编辑 while its control kept showing
// the old lines, so that the save wrote them over the other workstation's change.
TEST_P(EntryListFormTest, AChangeSavedElsewhereAfterTheRecordWasShownIsNeverWrittenOver)
{
    for (const Family& family : families()) {
        SCOPED_TRACE(family.name);
        dialogs.clearShown();
        EntryFormWindow* f = &family.open();
        const int key = saveNew(family, *f);
        ASSERT_NE(key, 0);
        const QString changed = QStringLiteral("该") + family.noun + QStringLiteral("已被其他用户修改，请重新打开。");
        const auto changeElsewhere = [&](int value) {
            qm::testing::locked(*otherConnection())
                .execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE AutoNum = ?").arg(family.childTable, family.valueColumn),
                         {value, key});
        };
        // 取消 reads the record again, as stored after the change before.
        for (const auto& [beforeEdit, value] : {std::pair{true, 99}, {false, 98}}) {
            SCOPED_TRACE(beforeEdit ? "changed before 编辑" : "changed while editing");
            dialogs.clearShown();
            if (beforeEdit)
                changeElsewhere(value);
            f->ToolBar_ButtonClick(QStringLiteral("edi"));
            ASSERT_TRUE(editing(*f));
            if (!beforeEdit)
                changeElsewhere(value);
            f->ToolBar_ButtonClick(QStringLiteral("edi_sav"));
            EXPECT_EQ(dialogs.texts(), QStringList{changed});
            EXPECT_TRUE(editing(*f)) << "the form keeps the typing";
            EXPECT_EQ(storedValue(family, key), value);
            f->ToolBar_ButtonClick(QStringLiteral("can"));
        }

        // The delete compares too; opened again, the record is the form's to delete.
        dialogs.clearShown();
        changeElsewhere(7);
        dialogs.answer(ui::Answer::Yes);
        f->ToolBar_ButtonClick(QStringLiteral("del"));
        EXPECT_EQ(dialogs.texts().last(), changed);
        EXPECT_EQ(storedValue(family, key), 7);
        ui::unload(*f);
        f = &family.open();
        dialogs.answer(ui::Answer::Yes);
        f->ToolBar_ButtonClick(QStringLiteral("del"));
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("删除") + family.noun + QStringLiteral("成功！"));
        EXPECT_EQ(family.listed(*f), 0);
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM %1 WHERE AutoNum = ?").arg(family.childTable), {key}), 0);
        ui::unload(*f);
    }
}

// A record another workstation deleted after the list was read: 编辑 tells it is gone and the form
// stays browsing; 删除 asks, counts it as deleted and lists what is left.
TEST_P(EntryListFormTest, ARecordDeletedElsewhereIsGoneForEditAndDeleted)
{
    for (const Family& family : families()) {
        SCOPED_TRACE(family.name);
        dialogs.clearShown();
        EntryFormWindow& f = family.open();
        const int first = saveNew(family, f);
        const int second = saveNew(family, f);
        ASSERT_EQ(family.listed(f), 2);
        ASSERT_EQ(family.shownKey(f), second);
        for (const QString& table : {family.childTable, family.masterTable})
            qm::testing::locked(*otherConnection())
                .execute(QStringLiteral("DELETE FROM %1 WHERE AutoNum = ?").arg(table), {second});
        dialogs.clearShown();
        f.ToolBar_ButtonClick(QStringLiteral("edi"));
        EXPECT_EQ(dialogs.texts(),
                  QStringList{QStringLiteral(
                      "错误3021:BOF 或 EOF 中有一个是“真”，或者当前的记录已被删除，所要求的操作要求一个当前的记录。")});
        EXPECT_FALSE(editing(f));
        EXPECT_TRUE(f.ToolBar->button(QStringLiteral("edi"))->isVisible());

        const QString question = QStringLiteral("您真的要删除 ") + f.lastBianHao() + u' ' + family.noun + QStringLiteral("吗?");
        dialogs.answer(ui::Answer::Yes, question);
        f.ToolBar_ButtonClick(QStringLiteral("del"));
        EXPECT_EQ(dialogs.texts().last(), QStringLiteral("删除") + family.noun + QStringLiteral("成功！"));
        EXPECT_EQ(family.listed(f), 1);
        EXPECT_EQ(family.shownKey(f), first);
        ui::unload(f);
    }
}

QM_INSTANTIATE_ENGINES(EntryListFormTest);

} // namespace
} // namespace qm::statistics
