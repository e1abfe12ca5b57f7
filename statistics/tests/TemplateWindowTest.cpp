/*
 * Runs the template window as a user would: choosing tree nodes, clicking list cells and pressing
 * its buttons, with the results read from the list and the database. The fixture seeds one group
 * whose type takes template rows and one whose only type does not. The selected node decides what
 * the list shows and whether numbers are raised, and the clicked row is the one to delete or edit.
 * Adding and editing pass through the editor window, after which the list shows the stored change.
 */
#include "common/widgets/KeyedTree.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "statistics/templates/FrmTaiZHangJCBMBChild.h"
#include "statistics/templates/FrmTaiZhangJCBMB.h"
#include "statistics/tests/StatisticsWindowsFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

namespace qm::statistics {
namespace {

using common::KeyedTree;

class TemplateWindowTest : public testing::StatisticsWindowsTest {
protected:
    void SetUp() override
    {
        StatisticsWindowsTest::SetUp();
        putType(QStringLiteral("1001"), QStringLiteral("工业"), false, 0);
        putType(QStringLiteral("1001-1"), QStringLiteral("产值"), true, 1, QStringLiteral("B201表"));
        putType(QStringLiteral("1002"), QStringLiteral("商业"), false, 0);
        // Kind 2 carries no template, so neither this type nor its group 1002, left with nothing
        // to show, appears in the tree.
        putType(QStringLiteral("1002-1"), QStringLiteral("零售"), true, 2);
    }
    void putType(const QString& code, const QString& name, bool detail, int kind, const QString& bbbm = {})
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, BBBM) VALUES (?, ?, ?, ?, ?, ?)"),
            {code, code, name, detail ? 1 : 0, kind, bbbm});
    }
    // Rows go to type 1001-1 without passing the store's checks, so several can share the number
    // 0.
    int addRow(const QString& name, double rowcounts, bool active = false, int mask = 0)
    {
        return qm::testing::locked(db())
            .scalar(
                QStringLiteral(
                    "INSERT INTO sldgjichubiaoMB (code, ZBname, Rowcounts, activelines, ValuTYPE) VALUES ('1001-1', ?, ?, ?, ?) "
                    "RETURNING ID"),
                {name, rowcounts, active ? 1 : 0, mask})
            .toInt();
    }
    FrmTaiZhangJCBMB& open()
    {
        FrmTaiZhangJCBMB& w = ui::form<FrmTaiZhangJCBMB>();
        ui::show(w);
        return w;
    }
    // Returns after the button's work is done, including any question or editor it opens. Answers
    // and editor input therefore have to be prepared before the call.
    static void press(FrmTaiZhangJCBMB& w, const char* key) { w.button(QString::fromLatin1(key))->trigger(); }
};

TEST_P(TemplateWindowTest, TreeListAndRenumbering)
{
    addRow(QStringLiteral("甲"), 0);
    addRow(QStringLiteral("乙"), 0, true, 10);
    addRow(QStringLiteral("丙"), 0, true, 0);
    FrmTaiZhangJCBMB& w = open();
    KeyedTree& tree = *w.RowTree;
    EXPECT_EQ(tree.node(KeyedTree::kRootKey)->text(0), QStringLiteral("2024年基础表类型"));
    QTreeWidgetItem* type = tree.node("K1001-1");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->text(0), QStringLiteral("产值(B201表)"));
    EXPECT_EQ(type->parent(), tree.node("K1001"));
    EXPECT_EQ(tree.node("K1002"), nullptr);
    EXPECT_EQ(tree.node("K1002-1"), nullptr);
    for (const char* key : {"add", "del", "edit", "ref"})
        EXPECT_FALSE(w.button(QString::fromLatin1(key))->isEnabled()) << key;

    // The root shows the stored numbers; the type raises them to their positions.
    EXPECT_EQ(column(*w.rowList, FrmTaiZhangJCBMB::RowNumberCol), (QStringList{"0", "0", "0"}));
    // A row that takes no values shows "-". One that does shows its mask as four binary digits: 10
    // as "1010" and 0 as "0000", so an empty mask differs from none.
    EXPECT_EQ(column(*w.rowList, FrmTaiZhangJCBMB::MaskCol), (QStringList{"-", "1010", "0000"}));
    EXPECT_EQ(column(*w.rowList, FrmTaiZhangJCBMB::TypeCol).first(), QStringLiteral("产值(B201表)"));
    clickNode(tree, type);
    EXPECT_TRUE(w.button(QStringLiteral("add"))->isEnabled());
    EXPECT_TRUE(w.button(QStringLiteral("ref"))->isEnabled());
    // Choosing a type is enough for adding and renumbering, but deleting needs a clicked row.
    EXPECT_FALSE(w.button(QStringLiteral("del"))->isEnabled());
    EXPECT_EQ(column(*w.rowList, FrmTaiZhangJCBMB::RowNumberCol), (QStringList{"1", "2", "3"}));
    press(w, "ref");
    // The sum 1 + 2 + 3 = 6 is read from the database, so the raised numbers were stored and
    // pressing the button again did not raise them further.
    EXPECT_EQ(number(QStringLiteral("SELECT SUM(Rowcounts) FROM sldgjichubiaoMB")), 6);
}

TEST_P(TemplateWindowTest, DeletesRows)
{
    const int only = addRow(QStringLiteral("甲"), 1);
    FrmTaiZhangJCBMB& w = open();
    clickCell(*w.rowList, 1, 5);
    EXPECT_TRUE(w.button(QStringLiteral("del"))->isEnabled());
    // Set up before the press, since the question appears while press() is running.
    dialogs.answer(ui::Answer::Yes, QStringLiteral("您真的要删除除编号为 %1 的模板明细吗？").arg(only));
    press(w, "del");
    // An emptied list keeps its heading and one blank row, so the count is 2 and not 1.
    EXPECT_EQ(w.rowList->rows(), 2);
    EXPECT_EQ(w.rowList->textMatrix(1, 0), QString());
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB")), 0);

    // A row deleted on another workstation before the question.
    const int gone = addRow(QStringLiteral("乙"), 1);
    addRow(QStringLiteral("丙"), 2);
    // The new rows were written straight to the database; clicking the root loads them into the
    // list.
    clickNode(*w.RowTree, w.RowTree->node(KeyedTree::kRootKey));
    // The column starts at grid row 1, hence the + 1. A missing ID gives -1 + 1 = 0, the heading
    // row, which the next check catches.
    const int goneRow = static_cast<int>(column(*w.rowList, FrmTaiZhangJCBMB::IdCol).indexOf(QString::number(gone))) + 1;
    ASSERT_GT(goneRow, 0);
    clickCell(*w.rowList, goneRow, 5);
    // Deleted after the click, so the list still shows a row that is no longer stored.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMB WHERE ID = ?"), {gone});
    press(w, "del");
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("此模板明细已经不存在！ 请刷新!"));
    // The heading and both rows are still there: the refused delete does not reload the list but
    // tells the user to.
    EXPECT_EQ(w.rowList->rows(), 3);
    // 增加 without a type selected.
    press(w, "add");
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("未选一个报表!"));
}

TEST_P(TemplateWindowTest, AddsAndEditsThroughTheEditor)
{
    addRow(QStringLiteral("甲"), 4);
    FrmTaiZhangJCBMB& w = open();
    clickNode(*w.RowTree, w.RowTree->node("K1001-1"));
    QString proposed;
    QString caption;
    // press() does not return until the editor has closed, so the typing is queued first and runs
    // while the editor is open. The captured locals outlive it for the same reason.
    QTimer::singleShot(0, [&] {
        FrmTaiZHangJCBMBChild& e = ui::form<FrmTaiZHangJCBMBChild>();
        proposed = e.txtCate[7]->text();
        caption = e.windowTitle();
        e.txtCate[3]->setText(QStringLiteral("乙"));
        e.CateChild_Click(0);
    });
    press(w, "add");
    // The last row has number 4, above its position 1, so choosing the type left it alone and the
    // new row is offered 5.
    EXPECT_EQ(proposed, QStringLiteral("5"));
    EXPECT_EQ(caption, QStringLiteral("新增 产值(B201表)模板的统计指标/标志"));
    EXPECT_EQ(column(*w.rowList, FrmTaiZhangJCBMB::NameCol), (QStringList{"甲", "乙"}));
    // A successful save closes and unloads the editor, so the next use starts from a fresh one.
    EXPECT_FALSE(ui::isLoaded<FrmTaiZHangJCBMBChild>());

    // Row 2 is the row just added, as 5 sorts after 4.
    clickCell(*w.rowList, 2, 5);
    QTimer::singleShot(0, [] {
        FrmTaiZHangJCBMBChild& e = ui::form<FrmTaiZHangJCBMBChild>();
        e.txtCate[3]->setText(QStringLiteral("丙"));
        e.CateChild_Click(0);
    });
    press(w, "edit");
    EXPECT_EQ(column(*w.rowList, FrmTaiZhangJCBMB::NameCol), (QStringList{"甲", "丙"}));
}

QM_INSTANTIATE_WIDGET_SUITE(TemplateWindowTest);

} // namespace
} // namespace qm::statistics
