// Sheet entry from the statistical list bar and from the navigation panel: the type picker, then
// the entry form of the chosen type's layout, on that type.

#include "ModalSteps.h"
#include "platform/testing/LockedWrites.h"
#include "ShellFixture.h"

#include "platform/testing/ScriptedDialogs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/FrmBack.h"
#include "shell/MDIMain.h"
#include "statistics/entry/FrmSupportBB.h"
#include "statistics/entry/SheetEntryForm.h"
#include "statistics/sheet/SheetControlBase.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::shell;

namespace {

class SheetEntryKeysTest : public test::SignedInTest {
protected:
    void TearDown() override
    {
        main.reset();
        test::SignedInTest::TearDown();
    }

    void addType(const QString& code, const QVariant& jichuBS)
    {
        qm::testing::locked(account()).execute(
            QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS) VALUES (?, ?, ?, 1, ?)"),
            {code, code, QStringLiteral("表") + code, jichuBS});
    }

    // Picks `code` in the type picker, then reads and closes the entry form that opens:
    // its window name, caption and the type its control holds; "none" when no form opened.
    QString opened(const QString& code, const std::function<void()>& open)
    {
        QString seen = QStringLiteral("none");
        test::onModal<statistics::FrmSupportBB>([code](statistics::FrmSupportBB& p) {
            for (int r = 1; r < p.Grid->rows(); ++r)
                if (p.Grid->textMatrix(r, 2) == code)
                    p.Grid->setRow(r);
            p.ToolBar_ButtonClick(QStringLiteral("xz"));
        });
        test::onModal<statistics::SheetEntryForm>([&seen](statistics::SheetEntryForm& f) {
            seen = f.objectName() + u'|' + f.windowTitle() + u'|' + f.control().Mbbh();
            f.ToolBar_ButtonClick(QStringLiteral("clo"));
        });
        open();
        test::deleteUnloaded();
        return seen;
    }

    std::unique_ptr<MDIMain> main;
};

TEST_P(SheetEntryKeysTest, TheListBarAndThePanelOpenTheFormOfTheTypesLayout)
{
    signIn({QStringLiteral("报表录入")});
    addType(QStringLiteral("A1"), 1);
    addType(QStringLiteral("A2"), 2);
    addType(QStringLiteral("A3"), 3);
    addType(QStringLiteral("A4"), QVariant()); // no layout: the mixed form
    main = std::make_unique<MDIMain>();
    main->MDIForm_Load();
    qm::testing::ScriptedDialogs dialogs;
    struct Case {
        QString code;
        QString form;
    };
    const Case cases[] = {
        {QStringLiteral("A1"), QStringLiteral("frmsldgGDBinput|固定表式录入|A1")},
        {QStringLiteral("A2"), QStringLiteral("frmsldgZYBinput|自由表式录入|A2")},
        {QStringLiteral("A3"), QStringLiteral("frmsldgHHBinput|混合表式录入|A3")},
        {QStringLiteral("A4"), QStringLiteral("frmsldgHHBinput|混合表式录入|A4")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(opened(c.code, [&] { main->ctListBarTZ_ItemClick(3, 1); }), c.form);
        EXPECT_EQ(opened(c.code, [] { ui::form<FrmBack>().Command2_Click(0); }), c.form);
    }
    EXPECT_EQ(dialogs.texts(), QStringList{});
}

// Closing the picker without a choice opens nothing.
TEST_P(SheetEntryKeysTest, NoChoiceOpensNoForm)
{
    signIn({QStringLiteral("报表录入")});
    addType(QStringLiteral("A1"), 1);
    main = std::make_unique<MDIMain>();
    main->MDIForm_Load();
    test::onModal<statistics::FrmSupportBB>([](statistics::FrmSupportBB& p) { p.ToolBar_ButtonClick(QStringLiteral("clo")); });
    main->ctListBarTZ_ItemClick(3, 1);
    test::deleteUnloaded();
    EXPECT_FALSE(ui::isLoaded<statistics::frmsldgGDBinput>());
    EXPECT_FALSE(ui::isLoaded<statistics::frmsldgHHBinput>());
}

QM_INSTANTIATE_ENGINES(SheetEntryKeysTest);

} // namespace
