// The entry list form's guards against another workstation's change, on the statistical sheets:
// the mixed sheet 混合表 on the type T1.

#include "common/tests/EntryListFormChecks.h"
#include "statistics/entry/SheetEntryForm.h"
#include "statistics/tests/SheetControlFixture.h"

#include <gtest/gtest.h>

namespace qm::statistics {
namespace {

using common::EntryFormWindow;

// "demo[演示]" in March 2024, the books opened in January, the mixed sheet type T1 with one
// template row.
class SheetEntryListFormTest : public common::testing::EntryListFormChecks<testing::SheetControlTest> {
protected:
    void SetUp() override
    {
        EntryListFormChecks::SetUp();
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM) VALUES (?, 1)"),
                                          {QDate(2024, 1, 1)});
        addType(QStringLiteral("T1"), 3, QStringLiteral("BHSign1 = 'tj', BHSign2 = 'yyyymm', BHSign3 = '-', BHSign4 = '0000'"));
        addTemplateRow(QStringLiteral("T1"), 1, QStringLiteral("产值"), true, true, 12, {2, 2, 0, 0}, 0);
    }

    common::testing::EntryFamily family()
    {
        return {QStringLiteral("报表"),
                QStringLiteral("sldgjichubiaoMaster"),
                QStringLiteral("sldgjichubiaoChild"),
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
                [](EntryFormWindow& w) { return sheet(w).listed().size(); }};
    }

    static SheetEntryForm& sheet(EntryFormWindow& w) { return static_cast<SheetEntryForm&>(w); }

    testing::ScriptedSheetPickers sheetPickers;
};

TEST_P(SheetEntryListFormTest, AChangeSavedElsewhereAfterTheRecordWasShownIsNeverWrittenOver)
{
    expectChangesElsewhereNeverWrittenOver(family());
}

TEST_P(SheetEntryListFormTest, ARecordDeletedElsewhereIsGoneForEditAndDeleted)
{
    expectRecordDeletedElsewhereGone(family());
}

QM_INSTANTIATE_ENGINES(SheetEntryListFormTest);

} // namespace
} // namespace qm::statistics
