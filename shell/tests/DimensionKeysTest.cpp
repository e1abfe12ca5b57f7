#include "ModalSteps.h"
#include "ShellFixture.h"

#include "accounts/dimensions/FrmCashrun.h"
#include "accounts/dimensions/FrmFZHSGL.h"
#include "accounts/dimensions/FrmXMDA.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MDIMain.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::shell;

namespace {

class DimensionKeysTest : public test::SignedInTest {
protected:
    void TearDown() override
    {
        main.reset();
        test::SignedInTest::TearDown();
    }
    std::unique_ptr<MDIMain> main;
};

} // namespace

// 仓库管理 opens the item-table editor on the warehouses; 项目核算, an item without a key, the
// projects through the dimension menu; 现金流量定义 the cash-flow items, then the projects.
TEST_P(DimensionKeysTest, TheDimensionItemsOfTheListBarOpenTheirWindows)
{
    signIn({QStringLiteral("仓库管理"), QStringLiteral("项目核算"), QStringLiteral("现金流量定义")});
    main = std::make_unique<MDIMain>();
    main->MDIForm_Load();

    QString caption;
    test::onModal<accounts::FrmFZHSGL>([&caption](accounts::FrmFZHSGL& e) {
        caption = e.windowTitle();
        e.ToolBar_ButtonClick(common::MasterDataEditor::Close);
    });
    main->ctListBarCW_ItemClick(2, 3);
    EXPECT_EQ(caption, QStringLiteral("辅助核算-仓库管理"));

    bool projects = false;
    test::onModal<accounts::FrmXMDA>([&projects](accounts::FrmXMDA& w) {
        projects = true;
        w.ToolBar_ButtonClick(common::MasterDataEditor::Close);
    });
    main->ctListBarCW_ItemClick(2, 2);
    EXPECT_TRUE(projects);

    projects = false;
    test::onModal<accounts::FrmXMDA>([&projects](accounts::FrmXMDA& w) {
        projects = ui::isLoaded<accounts::FrmCashrun>();
        w.ToolBar_ButtonClick(common::MasterDataEditor::Close);
    });
    main->ctListBarCW_ItemClick(2, 1);
    EXPECT_TRUE(projects) << "the cash-flow items stay open beside the projects";
}

// Which window a key opens does not depend on the engine; MenuRightsTest reads the keys on both.
QM_INSTANTIATE_WIDGET_SUITE(DimensionKeysTest);
