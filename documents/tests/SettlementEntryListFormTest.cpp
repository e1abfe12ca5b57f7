// The entry list form's guards against another workstation's change, on the settlement
// documents: 收款单 on the bill type 3001.

#include "common/tests/EntryListFormChecks.h"
#include "core/SignInContext.h"
#include "documents/control/DocumentKind.h"
#include "documents/settlement/SettlementEntryForm.h"
#include "documents/tests/DocumentWindowsFixture.h"
#include "documents/tests/ScriptedDocumentPickers.h"
#include "platform/testing/LockedWrites.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using common::EntryFormWindow;

// "demo[演示]" in March 2024, the books opened in January, the bill type 3001 收款.
class SettlementEntryListFormTest : public common::testing::EntryListFormChecks<testing::DocumentWindowsTest> {
protected:
    void SetUp() override
    {
        EntryListFormChecks::SetUp();
        gWorkDate = QDate(2024, 3, 7);
        gUserName = QStringLiteral("演示");
        addType(QStringLiteral("3001"), QStringLiteral("收款"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                          {QDate(2024, 1, 1)});
    }

    common::testing::EntryFamily family()
    {
        return {QStringLiteral("单据"),
                QStringLiteral("jxcXiaoShouMaster"),
                QStringLiteral("jxcXiaoShouChild"),
                QStringLiteral("jine"),
                [this]() -> EntryFormWindow& {
                    auto& f = ui::form<frmshiSKinput>();
                    f.control().setPickers(pickers);
                    f.control().setMbbianhao(QStringLiteral("3001"));
                    ui::show(f);
                    return f;
                },
                [](EntryFormWindow& w) { enterLine(form(w), QStringLiteral("货款"), QStringLiteral("12.50")); },
                [](EntryFormWindow& w) { return form(w).shown() ? form(w).shown()->autoNum : 0; },
                [](EntryFormWindow& w) { return form(w).listed().size(); }};
    }

    static SettlementEntryForm& form(EntryFormWindow& w) { return static_cast<SettlementEntryForm&>(w); }

    static void enterLine(SettlementEntryForm& f, const QString& goods, const QString& amount)
    {
        auto& grid = *f.control().findChild<ui::FlexGrid*>(QStringLiteral("MxGrid"));
        for (const auto& [field, text] : {std::pair{LineField::PingZhong, goods}, {LineField::JinE, amount}}) {
            grid.setRow(1);
            grid.setCol(f.control().kind().columnOf(field));
            f.control().MxGrid_Click();
            f.control().findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(text);
            f.control().MxGrid_LeaveCell();
        }
    }

    testing::ScriptedDocumentPickers pickers;
};

// The settlement form used to read the document again at 编辑 while its control kept showing the
// old lines, so that the save wrote them over the other workstation's change.
TEST_P(SettlementEntryListFormTest, AChangeSavedElsewhereAfterTheRecordWasShownIsNeverWrittenOver)
{
    expectChangesElsewhereNeverWrittenOver(family());
}

TEST_P(SettlementEntryListFormTest, ARecordDeletedElsewhereIsGoneForEditAndDeleted)
{
    expectRecordDeletedElsewhereGone(family());
}

QM_INSTANTIATE_ENGINES(SettlementEntryListFormTest);

} // namespace
} // namespace qm::documents
