// Voucher entry driven offscreen on both engines: the toolbar's three modes, saving new and
// edited vouchers (and staying in edit mode with the voucher intact when a save fails), the maker
// rights, deleting, and the navigation over the month's list.

#include "vouchers/common/KeyedToolBar.h"
#include "vouchers/entry/frmCerInput.h"
#include "vouchers/sheet/PingZheng.h"
#include "vouchers/tests/DeskFixture.h"

#include "core/SignInContext.h"
#include "platform/ui/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

class EntryWindowTest : public testing::DeskWindowTest {
protected:
    frmCerInput& open()
    {
        frmCerInput& w = ui::form<frmCerInput>();
        w.show();
        QApplication::setActiveWindow(&w);
        return w;
    }
    QLineEdit& editor(frmCerInput& w) { return *w.cer->findChild<QLineEdit*>(QStringLiteral("Text1")); }
    void enter(frmCerInput& w, const QString& text)
    {
        editor(w).setText(text);
        QTest::keyClick(&editor(w), Qt::Key_Return);
    }
    // Types a two-line voucher 1001 / 5001 of `amount` into the new voucher on the sheet.
    void typeVoucher(frmCerInput& w, const QString& amount, const QString& summary = QStringLiteral("收货款"))
    {
        QTest::keyClick(w.cer->findChild<QLineEdit*>(QStringLiteral("TxtFJS")), Qt::Key_Return);
        enter(w, summary);
        enter(w, QStringLiteral("1001"));
        QTest::keyClicks(&editor(w), amount);
        QTest::keyClick(&editor(w), Qt::Key_Return);
        QTest::keyClick(&editor(w), Qt::Key_Return);
        enter(w, QStringLiteral("5001"));   // the balancing credit is proposed in the open cell
    }
    // Each button as key:visible/enabled, in toolbar order (a hidden action reports itself disabled).
    static QString states(frmCerInput& w)
    {
        QStringList s;
        for (QAction* a : w.ToolBar->actions())
            if (!a->isSeparator())
                s << QStringLiteral("%1:%2%3").arg(a->objectName()).arg(a->isVisible() ? 1 : 0).arg(a->isEnabled() ? 1 : 0);
        QString moves;
        for (QPushButton* b : w.MoveCMD)
            moves += b->isEnabled() ? u'1' : u'0';
        return s.join(u' ') + QStringLiteral(" moves:") + moves;
    }
    static QString number(frmCerInput& w) { return w.cer->findChild<QLabel*>(QStringLiteral("LblPZH"))->text(); }
};

TEST_P(EntryWindowTest, ToolbarFollowsBrowsingAddingAndEditing)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 2));
    addSimpleVoucher(2, 2, QDate(2024, 3, 3));
    frmCerInput& w = open();
    const QString browsing = QStringLiteral("pri:11 add:11 del:11 edi:11 sav:00 can:00 mb:11 adh:00 deh:00 copy:11 "
                                            "Query:11 paste:00 clo:11 moves:11111");
    EXPECT_EQ(states(w), browsing);
    w.button(QStringLiteral("add"))->trigger();
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Adding);
    EXPECT_EQ(states(w), QStringLiteral("pri:00 add:00 del:00 edi:00 add_sav:11 can:11 mb:10 adh:11 deh:11 copy:00 "
                                        "Query:10 paste:11 clo:10 moves:00000"));
    EXPECT_EQ(number(w), QStringLiteral("?"));
    w.button(QStringLiteral("can"))->trigger();
    EXPECT_EQ(states(w), browsing.left(browsing.size() - 5) + QStringLiteral("11001"));
    EXPECT_EQ(number(w), QStringLiteral("2"));   // cancelling shows the last voucher
    EXPECT_EQ(count(QStringLiteral("CerGather")), 2);
    w.button(QStringLiteral("edi"))->trigger();
    EXPECT_EQ(states(w), QStringLiteral("pri:00 add:00 del:00 edi:00 edi_sav:11 can:11 mb:10 adh:11 deh:11 copy:00 "
                                        "Query:10 paste:00 clo:10 moves:00000"));
    // Alt+S asks for the save of a new voucher: the button carries another key, nothing happens.
    QString key = QStringLiteral("add_sav");
    w.cer_CommandRequest(key);
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Editing);
    w.button(QStringLiteral("can"))->trigger();
    key = QStringLiteral("edi_sav");
    w.cer_CommandRequest(key);   // hidden while browsing
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Browsing);
}

TEST_P(EntryWindowTest, EmptyMonthOffersNeitherEditingNorDeletingNorCopying)
{
    frmCerInput& w = open();
    EXPECT_TRUE(states(w).startsWith(QStringLiteral("pri:11 add:11 del:10 edi:10 sav:00 can:00 mb:11 adh:00 deh:00 "
                                                    "copy:00")));
    w.button(QStringLiteral("pri"))->trigger();
    w.button(QStringLiteral("add"))->trigger();
    w.button(QStringLiteral("can"))->trigger();
    EXPECT_EQ(states(w), QStringLiteral("pri:11 add:11 del:10 edi:10 sav:00 can:00 mb:11 adh:00 deh:00 copy:00 "
                                        "Query:11 paste:00 clo:11 moves:11111"));
    w.MoveCMD_Click(3);
    gMenuKey = QStringLiteral("mnuPzshch");
    w.button(QStringLiteral("mb"))->trigger();
    EXPECT_EQ(dialogs->texts(), (QStringList{QStringLiteral("当前无可打印的凭证！"), QStringLiteral("无此权限！")}));
}

TEST_P(EntryWindowTest, ListThatCannotBeReadLeavesAnEmptyWindow)
{
    db().execute(QStringLiteral("ALTER TABLE CerGather RENAME TO CerGatherGone"));
    frmCerInput& w = open();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages().front().icon, ui::Icon::Critical);
    EXPECT_TRUE(w.CerList().isEmpty());
    EXPECT_FALSE(w.button(QStringLiteral("edi"))->isEnabled());
}

TEST_P(EntryWindowTest, SavedVoucherFillingAGapIsTheOneShown)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 2));
    addSimpleVoucher(2, 2, QDate(2024, 3, 3));
    addSimpleVoucher(3, 4, QDate(2024, 3, 9));
    frmCerInput& w = open();
    w.button(QStringLiteral("add"))->trigger();
    typeVoucher(w, QStringLiteral("80"));
    w.button(QStringLiteral("add_sav"))->trigger();
    ASSERT_EQ(w.mode(), frmCerInput::Mode::Browsing) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(w.NewCerID, 3);
    EXPECT_EQ(number(w), QStringLiteral("3"));
    EXPECT_EQ(w.cer->CerDate(), QDate(2024, 3, 9));
    EXPECT_EQ(w.CerList().current().autoNum, 4);
    EXPECT_EQ(value(QStringLiteral("SELECT ZhiDan FROM CerGather WHERE AutoNum = 4")).toString(), QStringLiteral("001[张三]"));
    EXPECT_EQ(value(QStringLiteral("SELECT sum(Debit_fs) FROM CerDetail WHERE AutoNum = 4")).toDouble(), 80);
    EXPECT_EQ(states(w).right(11), QStringLiteral("moves:11111"));
}

TEST_P(EntryWindowTest, RefusedOrFailedSaveKeepsTheTypedVoucherInEditMode)
{
    setPeriod(QDate(2024, 1, 1), 1, 3);
    frmCerInput& w = open();
    w.button(QStringLiteral("add"))->trigger();
    typeVoucher(w, QStringLiteral("80"));
    w.button(QStringLiteral("add_sav"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("3 月份已经结帐!"));
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Adding);
    EXPECT_EQ(w.cer->DetailCount(), 2);

    // A database failure: reported with its number, nothing written, the voucher still there.
    setPeriod(QDate(2024, 1, 1), 1, std::nullopt);
    db().execute(QStringLiteral("CREATE UNIQUE INDEX CerDetail_OneSummary ON CerDetail (Summary)"));
    w.button(QStringLiteral("add_sav"))->trigger();
    EXPECT_TRUE(dialogs->texts().last().startsWith(QStringLiteral("错误"))) << dialogs->texts().last().toStdString();
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Adding);
    EXPECT_EQ(w.cer->DetailCount(), 2);
    EXPECT_EQ(w.cer->Credit(2), 80);
    EXPECT_EQ(count(QStringLiteral("CerGather")), 0);

    db().execute(QStringLiteral("DROP INDEX CerDetail_OneSummary"));
    w.button(QStringLiteral("add_sav"))->trigger();
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Browsing);
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
}

TEST_P(EntryWindowTest, EditingNeedsTheMakersCodeOrAnEditRight)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 2), 10, {{QStringLiteral("ZhiDan"), QStringLiteral("002[张三丰]")}});
    addSimpleVoucher(2, 2, QDate(2024, 3, 3), 10, {{QStringLiteral("ShenHeFlag"), 1}});
    frmCerInput& w = open();
    w.SetCerID(1, false);
    w.button(QStringLiteral("edi"))->trigger();
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs->texts(), (QStringList{QStringLiteral("您无权编辑此凭证!"), QStringLiteral("您无权删除此凭证!")}));
    db().execute(QStringLiteral("INSERT INTO EditPZ (AccountID, EditID, EditName) VALUES ('002', '001', '张三')"));
    w.button(QStringLiteral("edi"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("您无权编辑此凭证!"));   // the swapped pair grants nothing
    db().execute(QStringLiteral("INSERT INTO EditPZ (AccountID, EditID, EditName) VALUES ('001', '002', '张三丰')"));
    w.button(QStringLiteral("edi"))->trigger();
    ASSERT_EQ(w.mode(), frmCerInput::Mode::Editing);
    w.button(QStringLiteral("edi_sav"))->trigger();
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Browsing);
    EXPECT_EQ(value(QStringLiteral("SELECT ZhiDan FROM CerGather WHERE AutoNum = 1")).toString(),
              QStringLiteral("002[张三丰]"));   // the maker stays the maker

    w.SetCerID(2, false);
    dialogs->clearShown();
    w.button(QStringLiteral("edi"))->trigger();
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs->texts(), (QStringList{QStringLiteral("该凭证已审核，不能编辑！"), QStringLiteral("该凭证已审核，不能删除！")}));
}

TEST_P(EntryWindowTest, EditOfAVoucherAuditedMeanwhileIsRefusedAndStaysOpen)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 2));
    frmCerInput& w = open();
    w.button(QStringLiteral("edi"))->trigger();
    db().execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 1"));
    w.button(QStringLiteral("edi_sav"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("该凭证已审核，不能编辑！"));
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Editing);
}

TEST_P(EntryWindowTest, DeletingShowsTheNextVoucherAndReleasesTheNumber)
{
    for (int n = 1; n <= 3; ++n)
        addSimpleVoucher(n, n, QDate(2024, 3, n));
    frmCerInput& w = open();
    w.SetCerID(2, false);
    dialogs->answer(ui::Answer::No, QStringLiteral("您真的要删除 2 号凭证吗?"));
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(count(QStringLiteral("CerGather")), 3);
    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("删除凭证成功！"));
    EXPECT_EQ(number(w), QStringLiteral("3"));
    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(number(w), QStringLiteral("1"));   // the last one gone: the one before it
    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(number(w), QString());
    EXPECT_EQ(w.cer->DetailCount(), 0);
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("当前已无凭证可以删除!"));
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 0);

    w.button(QStringLiteral("add"))->trigger();
    typeVoucher(w, QStringLiteral("5"));
    w.button(QStringLiteral("add_sav"))->trigger();
    EXPECT_EQ(w.NewCerID, 1);
}

TEST_P(EntryWindowTest, DepreciationVoucherDeletionAsksBeforeUndoingTheMonth)
{
    addAccount({QStringLiteral("5602"), QStringLiteral("管理费用"), {}});
    db().execute(QStringLiteral("INSERT INTO GDZChskm (BianHao, KeMuDM) VALUES ('A1', '5602')"));
    addVoucher(1, 1, QDate(2024, 3, 31), {{"5602", "折旧", 10, 0}, {"1001", "折旧", 0, 10}});
    db().execute(QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ, PingZhengRQ, PingZhengHao) "
                                "VALUES ('A1', ?, 10, 10, 90, ?, 1)"),
                 {QDate(2024, 3, 31), QDate(2024, 3, 31)});
    frmCerInput& w = open();
    dialogs->answer(ui::Answer::Yes).answer(ui::Answer::No, QStringLiteral("是否删除对应固定资产折旧信息，重新生成？"));
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
    EXPECT_EQ(count(QStringLiteral("GDZCzhejiu")), 1);
    dialogs->answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(count(QStringLiteral("CerGather")), 0);
    EXPECT_EQ(count(QStringLiteral("GDZCzhejiu")), 0);
}

TEST_P(EntryWindowTest, NavigationLooksOneRowAhead)
{
    for (int n = 1; n <= 3; ++n)
        addSimpleVoucher(n, n, QDate(2024, 3, n));
    frmCerInput& w = open();
    EXPECT_EQ(number(w), QStringLiteral("1"));   // the load shows the first voucher
    auto moves = [&w] { return states(w).right(5); };
    w.SetCerID(0, false);
    EXPECT_EQ(number(w), QStringLiteral("3"));
    EXPECT_EQ(moves(), QStringLiteral("11001"));
    w.SetCerID(1, false);
    EXPECT_EQ(moves(), QStringLiteral("11111"));
    w.MoveCMD_Click(1);
    EXPECT_EQ(number(w), QStringLiteral("1"));
    EXPECT_EQ(moves(), QStringLiteral("00111"));
    w.MoveCMD_Click(2);
    EXPECT_EQ(number(w), QStringLiteral("2"));
    EXPECT_EQ(moves(), QStringLiteral("11111"));
    w.SetCerID(7, false);
    EXPECT_EQ(number(w), QStringLiteral("3"));
    w.MoveCMD_Click(2);
    EXPECT_EQ(moves(), QStringLiteral("11001"));
    EXPECT_EQ(number(w), QStringLiteral("3"));
}

QM_INSTANTIATE_ENGINES(EntryWindowTest);

} // namespace
} // namespace qm::vouchers
