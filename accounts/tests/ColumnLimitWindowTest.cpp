/*
 * Checks that the text boxes of the master-data windows accept at most as many characters as the
 * expected column widths. The windows are created, and where needed loaded, one after another and
 * their boxes read directly; the cash-flow dialog is reached through its window's toolbar. A
 * column that changes its width needs its number changed here too.
 */
#include "accounts/chart/FrmCategoryChild.h"
#include "common/widgets/KeyedTree.h"
#include "common/masters/MasterDataEditor.h"
#include "accounts/dimensions/FrmCashRunChild.h"
#include "accounts/dimensions/FrmCashrun.h"
#include "accounts/dimensions/FrmFZHSGL.h"
#include "accounts/dimensions/FrmXMDA.h"
#include "accounts/partners/PartnerImportTab.h"
#include "accounts/partners/PartnerRegisterTab.h"
#include "accounts/partners/frmWLDW.h"
#include "accounts/tests/WindowsFixture.h"

#include <QLineEdit>
#include <QPushButton>

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::WindowsTest;

namespace {

// Every text box of the master-data editors takes no more than its column stores.
class ColumnLimitWindowTest : public WindowsTest {};

// box only names the text box in a failure; edit points into a form, so compare before that form
// is unloaded.
struct Limit {
    const char* box;
    QLineEdit* edit;
    int width;
};

// Goes on after a mismatch, so one run reports each box in the list that is wrong.
void expectLimits(std::initializer_list<Limit> limits)
{
    for (const Limit& l : limits)
        EXPECT_EQ(l.edit->maxLength(), l.width) << l.box;
}

} // namespace

TEST_P(ColumnLimitWindowTest, TextBoxesTakeNoMoreThanTheirColumn)
{
    addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
    addAccount("1001", "库存现金", "KCXJ");

    frmWLDW& partners = ui::form<frmWLDW>();
    expectLimits({{"partner name", partners.RegisterPage->Text1[1], 200},
                  {"partner mnemonic", partners.RegisterPage->Text1[2], 60},
                  {"outside partner type", partners.ImportPage->Text2[0], 100},
                  {"outside name field", partners.ImportPage->Text2[3], 100}});
    ui::unload(partners);

    FrmXMDA& projects = ui::form<FrmXMDA>();
    expectLimits({{"project name", projects.TxtXM[1], 200}, {"project mnemonic", projects.TxtXM[2], 60}});
    ui::unload(projects);

    FrmCategoryChild& account = ui::form<FrmCategoryChild>();
    // The editor is filled with an existing account first, so the limits are read in the state in
    // which a user edits.
    account.SetCateCode(QStringLiteral("1001"), QStringLiteral("Edit"));
    expectLimits(
        {{"account name", account.txtCate[1], 200}, {"account mnemonic", account.txtCate[2], 60}, {"unit", account.TxtUnit, 20}});
    ui::unload(account);

    FrmFZHSGL& items = ui::form<FrmFZHSGL>();
    // LoadGrid takes no arguments, so the dimension has to be set in these fields before the call.
    items.FL = QStringLiteral("辅助核算");
    items.Table = QStringLiteral("FZ_Region");
    items.TableName = QStringLiteral("地区");
    items.LoadGrid();
    expectLimits({{"item name", items.TxtPro[1], 200}, {"item remark", items.TxtPro[2], 400}});
    ui::unload(items);
}

TEST_P(ColumnLimitWindowTest, TheCashFlowDialogTakesTheWidthOfTheItemName)
{
    FrmCashrun& w = ui::form<FrmCashrun>();
    ui::show(w);
    // Starts at 0 so that the final check also fails if the dialog never opens. The handler copies
    // the width out because the dialog is finished before the comparison.
    int shown = 0;
    whenShown<FrmCashRunChild>([&shown](FrmCashRunChild& d) {
        shown = d.TxtChild[1]->maxLength();
        d.Command1[1]->click();
    });
    w.ToolBar_ButtonClick(common::MasterDataEditor::Add);
    EXPECT_EQ(shown, 200);
    ui::unload(w);
}

QM_INSTANTIATE_ENGINES(ColumnLimitWindowTest);
