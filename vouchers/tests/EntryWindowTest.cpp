// Voucher entry driven offscreen on both engines: the toolbar's three modes, saving new and
// edited vouchers (and staying in edit mode with the voucher intact when a save fails), the maker
// rights, deleting, and the navigation over the month's list.

#include "vouchers/entry/frmCerInput.h"
#include "platform/db/RecordWrite.h"
#include "platform/testing/LockedWrites.h"
#include "vouchers/sheet/PingZheng.h"
#include "vouchers/tests/DeskFixture.h"

#include "core/SignInContext.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"

#include "platform/testing/ClosedBoxes.h"
#include "platform/testing/ModalSteps.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

using qm::testing::ClosedBoxes;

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
        enter(w, QStringLiteral("5001")); // the balancing credit is proposed in the open cell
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
    // Another workstation saves voucher 4's two lines of 100 as 150.
    void otherSaves150()
    {
        const auto other = otherWorkstation();
        qm::testing::locked(*other).execute(
            QStringLiteral("UPDATE CerDetail SET Debit_fs = 150 WHERE AutoNum = 4 AND RowsCount = 1"));
        qm::testing::locked(*other).execute(
            QStringLiteral("UPDATE CerDetail SET Credit_fs = 150 WHERE AutoNum = 4 AND RowsCount = 2"));
    }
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
    EXPECT_EQ(number(w), QStringLiteral("2")); // cancelling shows the last voucher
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
    w.cer_CommandRequest(key); // hidden while browsing
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Browsing);
}

// "插行" gives the new line the current line's summary; "删行" asks before a line goes.
TEST_P(EntryWindowTest, LineCommandsCopyTheSummaryAndAskBeforeDeleting)
{
    frmCerInput& w = open();
    w.button(QStringLiteral("add"))->trigger();
    typeVoucher(w, QStringLiteral("80"));
    w.button(QStringLiteral("adh"))->trigger();
    ASSERT_EQ(w.cer->DetailCount(), 3);
    EXPECT_EQ(w.cer->Summary(3), QStringLiteral("收货款"));
    dialogs->answer(ui::Answer::No, QStringLiteral("您真的要删除 第<3>行 分录吗？"));
    w.button(QStringLiteral("deh"))->trigger();
    EXPECT_EQ(w.cer->DetailCount(), 3);
    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("deh"))->trigger();
    EXPECT_EQ(w.cer->DetailCount(), 2);
}

// By keyboard alone: Tab from 附件 was swallowed (and what was typed next went nowhere). Enter after
// the last amount opens a line holding the carried summary; the save checks it as every other line
// (it was dropped with its summary): its empty account first meets the rights test, and with a
// right to an empty account the line is incomplete. Deleted, it lets the voucher be saved.
TEST_P(EntryWindowTest, KeyboardEntryTabsIntoTheLinesAndChecksTheSummaryOnlyLastLine)
{
    frmCerInput& w = open();
    w.button(QStringLiteral("add"))->trigger();
    auto* attachments = w.cer->findChild<QLineEdit*>(QStringLiteral("TxtFJS"));
    QTest::keyClicks(attachments, QStringLiteral("2"));
    QTest::keyClick(attachments, Qt::Key_Tab);
    ASSERT_TRUE(editor(w).isVisible()) << "Tab left the lines shut";
    ASSERT_EQ(QApplication::focusWidget(), &editor(w));
    // Typed where the focus is, as an input method hands over Chinese text.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("收货款"));
    QApplication::sendEvent(QApplication::focusWidget(), &typed);
    QTest::keyClick(&editor(w), Qt::Key_Return);
    EXPECT_EQ(w.cer->Summary(1), QStringLiteral("收货款"));
    enter(w, QStringLiteral("1001"));
    QTest::keyClicks(&editor(w), QStringLiteral("80"));
    QTest::keyClick(&editor(w), Qt::Key_Return);
    QTest::keyClick(&editor(w), Qt::Key_Return);
    enter(w, QStringLiteral("5001"));
    for (int i = 0; i < 3 && w.cer->DetailCount() < 3; ++i)
        QTest::keyClick(&editor(w), Qt::Key_Return);
    ASSERT_EQ(w.cer->DetailCount(), 3) << "Enter after the last amount opens a line";
    EXPECT_EQ(editor(w).text(), QStringLiteral("收货款")) << "the new line's summary, carried";

    const QStringList refusals{QStringLiteral("当前用户没有[ ] 的操作权限"),
                               QStringLiteral("?号凭证\r\n第 <3> 行会计分录 数据不完整！摘要或明细科目末选择！")};
    for (const QString& refusal : refusals) {
        SCOPED_TRACE(refusal.toStdString());
        if (refusal != refusals.first())
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO CateQX (AccountID, Cate, LX, iswl) VALUES ('001', '', 0, 0)"));
        dialogs->clearShown();
        w.button(QStringLiteral("add_sav"))->trigger();
        EXPECT_EQ(dialogs->texts(), QStringList{refusal});
        EXPECT_EQ(w.mode(), frmCerInput::Mode::Adding);
        EXPECT_EQ(count(QStringLiteral("CerGather")), 0);
        ASSERT_EQ(w.cer->DetailCount(), 3) << "the line stays";
        EXPECT_EQ(w.cer->Summary(3), QStringLiteral("收货款"));
    }

    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("deh"))->trigger();
    dialogs->clearShown();
    w.button(QStringLiteral("add_sav"))->trigger();
    ASSERT_EQ(w.mode(), frmCerInput::Mode::Browsing) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("CerDetail")), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT Enclosure FROM CerGather")).toInt(), 2);
}

// Alt+X left 凭证录入 open (clicking 关闭(X) closed it): the window came up with the focus left
// where it was opened from (the list bar; 外部凭证管理, which shows it modally), and the sheet's
// Alt keys never arrived.
TEST_P(EntryWindowTest, AltXClosesTheWindowWhereverItWasOpenedFrom)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 2));
    QWidget main;
    auto* listBar = new QLineEdit(&main);
    auto* area = new QMdiArea(&main);
    auto* layout = new QHBoxLayout(&main);
    layout->addWidget(listBar);
    layout->addWidget(area);
    ui::WindowRegistry::instance().setMainWindow(&main, area);
    main.show();
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal ? "shown modally" : "shown in the main window");
        QApplication::setActiveWindow(&main);
        listBar->setFocus();
        QApplication::processEvents();
        frmCerInput& opened = ui::form<frmCerInput>();
        const QPointer<frmCerInput> window(&opened);
        bool pressed = false;
        auto pressAltX = [&opened, &pressed] {
            QWidget* focus = opened.focusWidget();
            ASSERT_TRUE(focus && opened.cer->isAncestorOf(focus)) << "the focus stayed where the window was opened from";
            QTest::keyClick(focus, Qt::Key_X, Qt::AltModifier);
            pressed = true;
        };
        if (modal) {
            qm::testing::ModalSteps steps;
            steps.whenShown<frmCerInput>([&](frmCerInput& w) {
                QApplication::setActiveWindow(&w);
                pressAltX();
                if (!pressed)
                    ui::unload(w);
            });
            ui::showModal(opened);
        } else {
            ui::show(opened);
            QApplication::processEvents();
            pressAltX();
        }
        QApplication::processEvents();
        EXPECT_TRUE(pressed);
        const frmCerInput* left = window.data();
        EXPECT_TRUE(left == nullptr || left->isHidden());
        ui::unload<frmCerInput>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::WindowRegistry::instance().setMainWindow(nullptr, nullptr);
}

// 查询(Q) did nothing: it looked for the line search under a path it no longer has.
TEST_P(EntryWindowTest, QueryOpensTheLineSearch)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 2));
    frmCerInput& w = open();
    QStringList shown;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown << QString::fromLatin1(modal->metaObject()->className()).section(u':', -1);
            modal->hide();
        }
    });
    closer.start();
    w.button(QStringLiteral("Query"))->trigger();
    closer.stop();
    ASSERT_FALSE(shown.isEmpty()) << "nothing opened";
    EXPECT_EQ(shown.first(), QStringLiteral("FrmCICerWhere"));
    EXPECT_TRUE(w.isVisible()) << "voucher entry comes back";
}

// A draft number typed into the panel's "汇票号:" box on a line of the draft account is stored
// with the voucher, and the line takes the draft's details from the register.
TEST_P(EntryWindowTest, DraftLineTakesItsDetailsFromTheRegister)
{
    addAccount({QStringLiteral("1121"), QStringLiteral("应收票据"), {QStringLiteral("HPGL")}});
    grantAll();
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO HuiPiao (HuiPiaoHM, ChengDuiDW, BeiShuR, ShouDaoRQ, DaoQiRQ, ChuPiaoYH, "
                       "ShouLiYH, ShouLiRQ, cState) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("HP001"), QStringLiteral("承兑银行"), 7, QDate(2024, 2, 1).startOfDay(), QDate(2024, 8, 1).startOfDay(),
         QStringLiteral("出票银行"), QStringLiteral("受理银行"), QDate(2024, 2, 3).startOfDay(), QStringLiteral("已到期")});
    const QString serial = value(QStringLiteral("SELECT XH FROM HuiPiao")).toString();
    frmCerInput& w = open();
    w.button(QStringLiteral("add"))->trigger();
    QTest::keyClick(w.cer->findChild<QLineEdit*>(QStringLiteral("TxtFJS")), Qt::Key_Return);
    enter(w, QStringLiteral("收票"));
    enter(w, QStringLiteral("1121"));
    QTest::keyClicks(&editor(w), QStringLiteral("500"));
    QTest::keyClick(&editor(w), Qt::Key_Return);
    QTest::keyClick(&editor(w), Qt::Key_Return);
    enter(w, QStringLiteral("5001"));
    w.cer->findChild<ui::FlexGrid*>(QStringLiteral("PZGrid"))->setRow(1);
    auto* draftBox = w.cer->findChild<QLineEdit*>(QStringLiteral("TxtFZHS(5)"));
    ASSERT_FALSE(draftBox->isReadOnly());
    QTest::keyClicks(draftBox, QStringLiteral("HP001"));
    QTest::keyClick(draftBox, Qt::Key_Return);
    EXPECT_EQ(w.cer->HP_CDDW(1), QStringLiteral("承兑银行"));
    w.button(QStringLiteral("add_sav"))->trigger();
    ASSERT_EQ(w.mode(), frmCerInput::Mode::Browsing) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT HuiPiaoHM FROM CerDetail WHERE RowsCount = 1")).toString(), QStringLiteral("HP001"));
    EXPECT_TRUE(value(QStringLiteral("SELECT HuiPiaoHM FROM CerDetail WHERE RowsCount = 2")).isNull());
    EXPECT_EQ(value(QStringLiteral("SELECT cState FROM HuiPiao")).toString(),
              QStringLiteral("已到期")); // a new voucher leaves the register

    // The saved voucher shows the draft with the register's details, and passes the checks.
    EXPECT_TRUE(w.cer->HPGL(1));
    EXPECT_EQ(w.cer->HPHM(1), QStringLiteral("HP001"));
    EXPECT_EQ(w.cer->HPXH(1), serial);
    EXPECT_EQ(w.cer->HP_CDDW(1), QStringLiteral("承兑银行"));
    EXPECT_EQ(w.cer->HP_BSR(1), QStringLiteral("7"));
    EXPECT_EQ(w.cer->HP_CPYH(1), QStringLiteral("出票银行"));
    EXPECT_EQ(w.cer->HP_SLYH(1), QStringLiteral("受理银行"));
    EXPECT_EQ(w.cer->HP_SDRQ(1), QDate(2024, 2, 1));
    EXPECT_EQ(w.cer->HP_DQRQ(1), QDate(2024, 8, 1));
    EXPECT_EQ(w.cer->HP_SLRQ(1), QDate(2024, 2, 3));
    EXPECT_FALSE(w.cer->HP_HDRQ(1).isValid());
    EXPECT_TRUE(w.cer->HPOnlyRead(1));
    EXPECT_EQ(draftBox->text(), QStringLiteral("HP001"));
    EXPECT_TRUE(draftBox->isReadOnly()); // browsing
    EXPECT_FALSE(w.cer->HPGL(2));
    dialogs->clearShown();
    EXPECT_TRUE(w.cer->CheckCer());
    EXPECT_TRUE(dialogs->texts().isEmpty());

    // Saving the edit again leaves the register's row of a draft the voucher already named.
    w.button(QStringLiteral("edi"))->trigger();
    w.button(QStringLiteral("edi_sav"))->trigger();
    ASSERT_EQ(w.mode(), frmCerInput::Mode::Browsing) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT cState FROM HuiPiao")).toString(), QStringLiteral("已到期"));

    // Two drafts with one number: the line can't tell which, and the checks say what is missing.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO HuiPiao (HuiPiaoHM, ChengDuiDW) VALUES ('HP001', '另一家')"));
    w.cer->SetDisplayCer(w.CerList().current().autoNum);
    EXPECT_EQ(w.cer->HPXH(1), QString());
    EXPECT_FALSE(w.cer->CheckCer());
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("1号凭证\r\n第 <1> 行会计分录 汇票辅助核算 承兑单位 不能为空!"));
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
    qm::testing::locked(db()).execute(QStringLiteral("ALTER TABLE CerGather RENAME TO CerGatherGone"));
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
    qm::testing::locked(db()).execute(QStringLiteral("CREATE UNIQUE INDEX CerDetail_OneSummary ON CerDetail (Summary)"));
    w.button(QStringLiteral("add_sav"))->trigger();
    EXPECT_TRUE(dialogs->texts().last().startsWith(QStringLiteral("错误"))) << dialogs->texts().last().toStdString();
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Adding);
    EXPECT_EQ(w.cer->DetailCount(), 2);
    EXPECT_EQ(w.cer->Credit(2), qm::testing::yuan(80));
    EXPECT_EQ(count(QStringLiteral("CerGather")), 0);

    qm::testing::locked(db()).execute(QStringLiteral("DROP INDEX CerDetail_OneSummary"));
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
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO EditPZ (AccountID, EditID, EditName) VALUES ('002', '001', '张三')"));
    w.button(QStringLiteral("edi"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("您无权编辑此凭证!")); // the swapped pair grants nothing
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO EditPZ (AccountID, EditID, EditName) VALUES ('001', '002', '张三丰')"));
    w.button(QStringLiteral("edi"))->trigger();
    ASSERT_EQ(w.mode(), frmCerInput::Mode::Editing);
    w.button(QStringLiteral("edi_sav"))->trigger();
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Browsing);
    EXPECT_EQ(value(QStringLiteral("SELECT ZhiDan FROM CerGather WHERE AutoNum = 1")).toString(),
              QStringLiteral("001[张三]")); // whoever saves the edit becomes the maker

    w.SetCerID(2, false);
    dialogs->clearShown();
    w.button(QStringLiteral("edi"))->trigger();
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs->texts(),
              (QStringList{QStringLiteral("该凭证已审核，不能编辑！"), QStringLiteral("该凭证已审核，不能删除！")}));
}

TEST_P(EntryWindowTest, EditOfAVoucherAuditedMeanwhileIsRefusedAndStaysOpen)
{
    addSimpleVoucher(1, 1, QDate(2024, 3, 2));
    frmCerInput& w = open();
    w.button(QStringLiteral("edi"))->trigger();
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 1"));
    w.button(QStringLiteral("edi_sav"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("该凭证已审核，不能编辑！"));
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Editing);
}

// Two workstations on voucher 4: B saves 150 for 100 while A types a new summary. A's save is
// refused with the moved record's message, and A's typed voucher stays on the sheet, still in
// edit mode, while B's voucher stands; cancelling shows B's voucher.
TEST_P(EntryWindowTest, EditOfAVoucherChangedMeanwhileIsRefusedAndKeepsWhatWasTyped)
{
    addSimpleVoucher(4, 4, QDate(2024, 3, 4));
    frmCerInput& w = open();
    auto* grid = w.cer->findChild<ui::FlexGrid*>(QStringLiteral("PZGrid"));
    grid->setRow(2);
    grid->setCol(0);
    w.button(QStringLiteral("edi"))->trigger();
    ASSERT_EQ(w.mode(), frmCerInput::Mode::Editing);
    otherSaves150();
    enter(w, QStringLiteral("甲改摘要"));
    w.button(QStringLiteral("edi_sav"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), db::StaleRecord::defaultMessage());
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Editing);
    EXPECT_EQ(w.cer->Summary(2), QStringLiteral("甲改摘要"));
    EXPECT_EQ(w.cer->Credit(2), qm::testing::yuan(100));
    EXPECT_EQ(
        value(QStringLiteral("SELECT count(*) FROM CerDetail WHERE Summary = '收现' AND Debit_fs + Credit_fs = 150")).toInt(), 2);

    w.button(QStringLiteral("can"))->trigger();
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Browsing);
    EXPECT_EQ(w.cer->Summary(2), QStringLiteral("收现"));
    EXPECT_EQ(w.cer->Credit(2), qm::testing::yuan(150));
}

// A voucher changed at another workstation after the sheet showed it is shown again when "编辑"
// is pressed, and the edit starts from it.
TEST_P(EntryWindowTest, EditStartsFromTheVoucherAsStoredNow)
{
    addSimpleVoucher(4, 4, QDate(2024, 3, 4));
    frmCerInput& w = open();
    ASSERT_EQ(w.cer->Debit(1), qm::testing::yuan(100));
    otherSaves150();
    w.button(QStringLiteral("edi"))->trigger();
    ASSERT_EQ(w.mode(), frmCerInput::Mode::Editing);
    EXPECT_EQ(w.cer->Debit(1), qm::testing::yuan(150));
    w.button(QStringLiteral("edi_sav"))->trigger();
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Browsing) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT sum(Debit_fs) FROM CerDetail")).toDouble(), 150);
}

// Vouchers posted in another window leave the list when the window comes back, and one posted
// since the list was read is refused at "编辑" before anything is typed.
TEST_P(EntryWindowTest, VouchersPostedElsewhereLeaveTheListAndAreNotEdited)
{
    for (int n = 1; n <= 3; ++n)
        addSimpleVoucher(n, n, QDate(2024, 3, n));
    frmCerInput& w = open();
    w.SetCerID(2, false);
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1 WHERE AutoNum = 2"));
    w.button(QStringLiteral("edi"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("该凭证已记账，不能编辑！"));
    EXPECT_EQ(w.mode(), frmCerInput::Mode::Browsing);
    ASSERT_EQ(w.CerList().rows().size(), 2);
    EXPECT_EQ(number(w), QStringLiteral("3")); // the number gone: the last listed voucher

    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1 WHERE AutoNum = 3"));
    // The user goes to another window of the program and comes back.
    QWidget other;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&other, &activate);
    QApplication::sendEvent(&w, &activate);
    ASSERT_EQ(w.CerList().rows().size(), 1);
    EXPECT_EQ(number(w), QStringLiteral("1"));
    w.MoveCMD_Click(2);
    EXPECT_EQ(number(w), QStringLiteral("1")); // nothing after it to walk to
}

// The question of the window's own 删除, answered No, leaves the list as the command found it:
// closing its box is no return to the window, which would read the list again under the command.
// Coming back from another window of the program reads it.
TEST_P(EntryWindowTest, ItsOwnQuestionIsNoReturnToTheWindow)
{
    for (int n = 1; n <= 2; ++n)
        addSimpleVoucher(n, n, QDate(2024, 3, n));
    frmCerInput& w = open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ClosedBoxes boxes(w);
    boxes.question = ui::Answer::No;
    w.SetCerID(2, false);
    addSimpleVoucher(3, 3, QDate(2024, 3, 3)); // at another workstation
    QTest::mouseClick(w.ToolBar->widgetForAction(w.button(QStringLiteral("del"))), Qt::LeftButton);
    QApplication::setActiveWindow(&w);
    QTest::qWait(100);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("您真的要删除 2 号凭证吗?")});
    EXPECT_EQ(w.CerList().rows().size(), 2);
    EXPECT_EQ(number(w), QStringLiteral("2"));

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QTest::qWait(50);
    QApplication::setActiveWindow(&w);
    QTest::qWait(50);
    EXPECT_EQ(w.CerList().rows().size(), 3);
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
    EXPECT_EQ(number(w), QStringLiteral("1")); // the last one gone: the one before it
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

// A voucher changed at another workstation after the sheet showed it is not deleted: the
// delete is refused with the message of a moved record and the sheet shows the voucher as stored.
TEST_P(EntryWindowTest, DeleteOfAVoucherChangedMeanwhileIsRefused)
{
    addSimpleVoucher(4, 4, QDate(2024, 3, 4));
    frmCerInput& w = open();
    ASSERT_EQ(w.cer->Debit(1), qm::testing::yuan(100));
    otherSaves150();
    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_TRUE(dialogs->texts().contains(db::StaleRecord::defaultMessage())) << dialogs->texts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT sum(Debit_fs) + sum(Credit_fs) FROM CerDetail WHERE AutoNum = 4")).toDouble(), 300);
    EXPECT_EQ(w.cer->Debit(1), qm::testing::yuan(150));

    // Shown again, it goes.
    dialogs->answer(ui::Answer::Yes);
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("删除凭证成功！"));
    EXPECT_EQ(count(QStringLiteral("CerGather")), 0);
}

TEST_P(EntryWindowTest, DepreciationVoucherDeletionAsksBeforeUndoingTheMonth)
{
    addAccount({QStringLiteral("5602"), QStringLiteral("管理费用"), {}});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZChskm (BianHao, KeMuDM) VALUES ('A1', '5602')"));
    addVoucher(1, 1, QDate(2024, 3, 31), {{"5602", "折旧", 10, 0}, {"1001", "折旧", 0, 10}});
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ, PingZhengRQ, PingZhengHao) "
                       "VALUES ('A1', ?, 10, 10, 90, ?, 1)"),
        {QDate(2024, 3, 31), QDate(2024, 3, 31)});
    frmCerInput& w = open();
    dialogs->answer(ui::Answer::Yes).answer(ui::Answer::No, QStringLiteral("是否删除对应固定资产折旧信息，重新生成？"));
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
    EXPECT_EQ(count(QStringLiteral("GDZCzhejiu")), 1);
    // Its card disposed of since: refused before the question, naming the card.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ) VALUES ('A1', ?)"),
                                      {QDate(2024, 3, 31)});
    dialogs->clearShown();
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 1 号凭证吗?"));
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(
        dialogs->texts(),
        (QStringList{QStringLiteral("您真的要删除 1 号凭证吗?"),
                     QStringLiteral("本凭证的折旧涉及已减少的固定资产 [A1]，不能删除！\n     请先取消其减少，再删除凭证。")}));
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM GDZCjianshao"));
    dialogs->answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(count(QStringLiteral("CerGather")), 0);
    EXPECT_EQ(count(QStringLiteral("GDZCzhejiu")), 0);
}

// A depreciation voucher whose card was run again since waits for that run and asks nothing; a
// disposal voucher goes after the confirmation alone and returns its asset to the register.
TEST_P(EntryWindowTest, AssetVouchersAreDeletedAsTheirStampsAllow)
{
    addAccount({QStringLiteral("5602"), QStringLiteral("管理费用"), {}});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZChskm (BianHao, KeMuDM) VALUES ('A1', '5602')"));
    addVoucher(1, 1, QDate(2024, 3, 31), {{"5602", "折旧", 10, 0}, {"1001", "折旧", 0, 10}});
    addSimpleVoucher(2, 2, QDate(2024, 3, 31));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ, PingZhengRQ, PingZhengHao) "
                       "VALUES ('A1', ?, 10, 10, 90, ?, 1), ('A1', ?, 10, 20, 80, NULL, NULL)"),
        {QDate(2024, 3, 15), QDate(2024, 3, 31), QDate(2024, 4, 30)});
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCDJB (BianHao, GDZCSUB) VALUES ('X1', 1)"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCjianshao (BianHao, JianShaoRQ, PingZhengHao, PingZhengRQ, JiZhangYuan) "
                       "VALUES ('X1', ?, 2, ?, '张三')"),
        {QDate(2024, 3, 2), QDate(2024, 3, 31)});
    frmCerInput& w = open();
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 1 号凭证吗?"));
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("凭证不能删除！当前月份以后还存在1个\n   与固定资产折旧相关的折旧凭证。\n"
                                                      "     请删除对应凭证及折旧信息！"));
    EXPECT_EQ(count(QStringLiteral("GDZCzhejiu")), 2);

    w.SetCerID(2, false);
    dialogs->clearShown();
    dialogs->answer(ui::Answer::Yes, QStringLiteral("您真的要删除 2 号凭证吗?"));
    w.button(QStringLiteral("del"))->trigger();
    EXPECT_EQ(dialogs->texts(), (QStringList{QStringLiteral("您真的要删除 2 号凭证吗?"), QStringLiteral("删除凭证成功！")}));
    EXPECT_EQ(value(QStringLiteral("SELECT GDZCSUB FROM GDZCDJB WHERE BianHao = 'X1'")).toInt(), 0);
    EXPECT_TRUE(value(QStringLiteral("SELECT PingZhengHao FROM GDZCjianshao")).isNull());
    EXPECT_EQ(count(QStringLiteral("CerGather")), 1);
}

TEST_P(EntryWindowTest, NavigationLooksOneRowAhead)
{
    for (int n = 1; n <= 3; ++n)
        addSimpleVoucher(n, n, QDate(2024, 3, n));
    frmCerInput& w = open();
    EXPECT_EQ(number(w), QStringLiteral("1")); // the load shows the first voucher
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
