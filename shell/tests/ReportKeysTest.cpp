// Every key of the report window opens it in its mode and area; the keys without an area keep
// the area of the window's previous opening.

#include "ModalSteps.h"
#include "ShellFixture.h"

#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/KeyedToolBar.h"
#include "platform/ui/WindowRegistry.h"
#include "reports/clipboard/FrmGridMnu.h"
#include "reports/manager/FrmReport.h"
#include "shell/FrmBack.h"
#include "shell/MDIMain.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::shell;

namespace {

class ReportKeysTest : public test::SignedInTest {
protected:
    void TearDown() override
    {
        main.reset();
        reports::FrmReport::frmType = 0;
        test::SignedInTest::TearDown();
    }

    // The caption and area of the report window that `open` shows; it is closed at once.
    std::pair<QString, int> opened(const std::function<void()>& open)
    {
        std::pair<QString, int> seen{QStringLiteral("not shown"), -1};
        test::onModal<reports::FrmReport>([&seen](reports::FrmReport& w) {
            seen = {w.windowTitle(), reports::FrmReport::frmType};
            w.ToolBar->button(QStringLiteral("Close"))->trigger();
        });
        open();
        test::deleteUnloaded();
        return seen;
    }

    std::unique_ptr<MDIMain> main;
};

TEST_P(ReportKeysTest, EachKeyOpensTheWindowInItsModeAndArea)
{
    signIn({QStringLiteral("财务报表模板"), QStringLiteral("财务报表生成"), QStringLiteral("业务报表模板"),
            QStringLiteral("业务报表生成"), QStringLiteral("台账模板"), QStringLiteral("台账生成"),
            QStringLiteral("下级报表汇总")});
    main = std::make_unique<MDIMain>();
    main->MDIForm_Load();
    MDIMain& m = *main;
    qm::testing::ScriptedDialogs dialogs; // the add-in's warning

    // Without an area set yet, the designer menu opens on area 0.
    EXPECT_EQ(opened([&] { m.mnuTReport_Click(); }), std::make_pair(QStringLiteral("报表模板(分组)"), 0));
    struct Case {
        const char* name;
        std::function<void()> open;
        const char16_t* caption;
        int area;
    };
    const Case cases[] = {
        {"mnuReportch", [&] { m.ctListBarCW_ItemClick(7, 1); }, u"报表模板(分组)", 1},
        {"mnuPrintReportch", [&] { m.ctListBarCW_ItemClick(7, 2); }, u"报表生成(打印)", 1},
        {"mnuYWBBMBch", [&] { m.ctListBarYW_ItemClick(4, 1); }, u"报表模板(分组)", 2},
        {"mnuYWBBSCch", [&] { m.ctListBarYW_ItemClick(4, 2); }, u"报表生成(打印)", 2},
        {"the designer menu keeps the area", [&] { m.mnuTReport_Click(); }, u"报表模板(分组)", 2},
        {"mnuTZMBch", [&] { m.ctListBarTZ_ItemClick(4, 1); }, u"报表模板(分组)", 3},
        {"mnuTZSCch", [&] { m.ctListBarTZ_ItemClick(4, 2); }, u"报表生成(打印)", 3},
        {"mnuYWBBSCch again", [&] { m.ctListBarYW_ItemClick(4, 2); }, u"报表生成(打印)", 2},
        {"mnuTotalReportch", [&] { m.ctListBarTZ_ItemClick(4, 3); }, u"报表汇总(下级)", 3},
        {"the panel's business reports", [&] { ui::form<FrmBack>().Command1_Click(1); }, u"报表生成(打印)", 2},
        {"the panel's statistical reports", [&] { ui::form<FrmBack>().Command3_Click(); }, u"报表生成(打印)", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(opened(c.open), std::make_pair(QString::fromUtf16(c.caption), c.area));
    }
}

// The statistical list bar's 报表单位管理 opens the scratch grid, modally.
TEST_P(ReportKeysTest, TheStatisticalBarOpensTheScratchGrid)
{
    signIn({QStringLiteral("报表单位管理")});
    main = std::make_unique<MDIMain>();
    main->MDIForm_Load();
    bool modal = false;
    test::onModal<reports::FrmGridMnu>([&modal](reports::FrmGridMnu& w) {
        modal = w.isModal();
        w.close();
    });
    main->ctListBarTZ_ItemClick(4, 4);
    test::deleteUnloaded();
    EXPECT_TRUE(modal);
}

QM_INSTANTIATE_ENGINES(ReportKeysTest);

} // namespace
