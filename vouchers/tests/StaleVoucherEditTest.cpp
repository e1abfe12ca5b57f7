// Two workstations on voucher 4: A reads it as voucher entry does and types a new summary on its
// credit line; B changes, audits, posts or deletes the voucher on its own connection before A
// saves. A's save is refused with nothing changed, unless B's change is none of what A's window
// showed. On each engine.

#include "platform/db/RecordWrite.h"
#include "platform/testing/LockedWrites.h"
#include "platform/testing/StaleEditsTest.h"
#include "vouchers/common/VoucherAsRead.h"
#include "vouchers/common/VoucherWriter.h"
#include "vouchers/tests/DeskFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm::vouchers {
namespace {

// Replays a table of rival changes against one voucher and checks what a save based on an older
// view of it does. For each entry the test rebuilds voucher 4, stamps it through VoucherAsRead,
// runs the entry's SQL on a second connection and hands the older stamp to VoucherWriter::edit.
// The first stamp has to precede the rival SQL and the full-row stamp has to follow it, or the
// comparisons would no longer separate B's change from A's. The entry's query then shows whose
// data stands.
struct RaceCase {
    const char* name;
    std::vector<const char*> other; // B's change
    const char* stands;             // a query answering, afterwards...
    QVariant expected;              // ...this
    QString refusal;                // empty: A's save goes through
};

using qm::testing::kMoved;

// Built on the first call and kept until the program ends, so the returned reference stays valid
// while the test loops over it.
const std::vector<RaceCase>& raceCases()
{
    // Each query is chosen so that A's draft would give another answer. In the first entry B moves
    // both lines to 150, which keeps debit and credit equal, and a save by A would put 100 back.
    // The posted entry sets both flags but expects the posted message, so posting has to be
    // reported ahead of auditing. When another voucher takes key 4 the key is still found, so the
    // expected answer is kMoved and not the not-found message.
    static const std::vector<RaceCase> cases = {
        {"an amount",
         {"UPDATE CerDetail SET Debit_fs = 150 WHERE AutoNum = 4 AND RowsCount = 1",
          "UPDATE CerDetail SET Credit_fs = 150 WHERE AutoNum = 4 AND RowsCount = 2"},
         "SELECT Credit_fs FROM CerDetail WHERE AutoNum = 4 AND RowsCount = 2",
         150,
         kMoved},
        {"the other line's summary",
         {"UPDATE CerDetail SET Summary = '乙改' WHERE AutoNum = 4 AND RowsCount = 1"},
         "SELECT Summary FROM CerDetail WHERE AutoNum = 4 AND RowsCount = 1",
         QStringLiteral("乙改"),
         kMoved},
        {"a line added",
         {"INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
          "VALUES (4, 3, '1002', '乙加', 0, 0)"},
         "SELECT count(*) FROM CerDetail WHERE AutoNum = 4",
         3,
         kMoved},
        {"a line deleted",
         {"DELETE FROM CerDetail WHERE AutoNum = 4 AND RowsCount = 2"},
         "SELECT count(*) FROM CerDetail WHERE AutoNum = 4",
         1,
         kMoved},
        {"the attachments",
         {"UPDATE CerGather SET Enclosure = 5 WHERE AutoNum = 4"},
         "SELECT Enclosure FROM CerGather WHERE AutoNum = 4",
         5,
         kMoved},
        {"the date",
         {"UPDATE CerGather SET CerDate = '2024-03-09 00:00:00' WHERE AutoNum = 4"},
         "SELECT count(*) FROM CerGather WHERE CerDate >= '2024-03-09'",
         1,
         kMoved},
        {"a cash-flow item",
         {"UPDATE CerDetail SET CashRun_ID = 1 WHERE AutoNum = 4 AND RowsCount = 1"},
         "SELECT CashRun_ID FROM CerDetail WHERE AutoNum = 4 AND RowsCount = 1",
         1,
         kMoved},
        {"a dimension item",
         {"UPDATE CerDetail SET dimA = 1 WHERE AutoNum = 4 AND RowsCount = 1"},
         "SELECT dimA FROM CerDetail WHERE AutoNum = 4 AND RowsCount = 1",
         1,
         kMoved},
        {"audited",
         {"UPDATE CerGather SET ShenHeFlag = 1, ShenHe = '002[李四]' WHERE AutoNum = 4"},
         "SELECT ShenHeFlag FROM CerGather WHERE AutoNum = 4",
         1,
         QStringLiteral("该凭证已审核，不能编辑！")},
        {"posted",
         {"UPDATE CerGather SET ShenHeFlag = 1, JiZhangFlag = 1, JiZhang = '002[李四]' WHERE AutoNum = 4"},
         "SELECT JiZhangFlag FROM CerGather WHERE AutoNum = 4",
         1,
         QStringLiteral("该凭证已记账，不能编辑！")},
        {"deleted",
         {"DELETE FROM CerDetail WHERE AutoNum = 4", "DELETE FROM CerGather WHERE AutoNum = 4"},
         "SELECT count(*) FROM CerDetail",
         0,
         QStringLiteral("凭证找不到!")},
        {"deleted, another voucher taking its key",
         {"DELETE FROM CerDetail WHERE AutoNum = 4", "DELETE FROM CerGather WHERE AutoNum = 4",
          "INSERT INTO CerGather (AutoNum, CerID, CerDate, ShenHeFlag, JiZhangFlag) VALUES (4, 5, '2024-03-06', 0, 0)",
          "INSERT INTO CerDetail (AutoNum, RowsCount, ClassCate, Summary, Debit_fs, Credit_fs) "
          "VALUES (4, 1, '1001', '乙的', 70, 0), (4, 2, '5001', '乙的', 0, 70)"},
         "SELECT Summary FROM CerDetail WHERE AutoNum = 4 AND RowsCount = 2",
         QStringLiteral("乙的"),
         kMoved},
        // The reconciliation mark is no part of what the window showed, and the unchanged line
        // keeps it.
        {"a bank reconciliation tick",
         {"UPDATE CerDetail SET YHDP = 1 WHERE AutoNum = 4 AND RowsCount = 1"},
         "SELECT YHDP FROM CerDetail WHERE AutoNum = 4 AND RowsCount = 1",
         1,
         {}},
        {"nothing", {}, "SELECT Summary FROM CerDetail WHERE AutoNum = 4 AND RowsCount = 2", QStringLiteral("甲改摘要"), {}},
    };
    return cases;
}

class StaleVoucherEditTest : public testing::DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        // The dimension item entry writes CerDetail.dimA, so the dimension is set up before the
        // table runs.
        addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    }

    // Every stored row of voucher 4, to tell a voucher left as it was.
    db::ReadStamp whole()
    {
        // Selecting every column also catches changes to fields outside the shown stamp, such as
        // YHDP. For a deleted voucher both queries return no rows, so a refused save that brought
        // a row back would show as a difference.
        return db::ReadStamp::of(db(), {{QStringLiteral("SELECT * FROM CerGather WHERE AutoNum = 4"), {}},
                                        {QStringLiteral("SELECT * FROM CerDetail WHERE AutoNum = 4"), {}}});
    }

    // What A typed over the voucher it was shown: the credit line's summary.
    static VoucherDraft typedByA()
    {
        VoucherDraft d;
        d.CerDate = QDate(2024, 3, 4);
        d.ZhiDan = QStringLiteral("001[张三]");
        // The draft is balanced at 100 against 100, so a refusal cannot be put down to its
        // amounts.
        d.lines = {testing::draftLine(QStringLiteral("1001"), 100, 0, QStringLiteral("收现")),
                   testing::draftLine(QStringLiteral("5001"), 0, 100, QStringLiteral("甲改摘要"))};
        return d;
    }
};

TEST_P(StaleVoucherEditTest, EditOfAVoucherMovedSinceItWasShownIsRefusedAndChangesNothing)
{
    for (const RaceCase& c : raceCases()) {
        SCOPED_TRACE(c.name);
        // All entries share one test body, so both tables are emptied each time. Queries without a
        // voucher filter rely on this: the deleted entry expects a count of 0 over the whole of
        // CerDetail.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerGather"));
        addSimpleVoucher(4, 4, QDate(2024, 3, 4));

        const db::ReadStamp shown = VoucherAsRead::of(db(), 4);
        {
            // The block ends B's connection before A saves, so A meets B's finished change and not
            // a session still open.
            const auto other = otherWorkstation();
            for (const char* sql : c.other)
                qm::testing::locked(*other).execute(QString::fromUtf8(sql));
        }
        // Taken after B's change, so any later difference can only come from A's save.
        const db::ReadStamp afterB = whole();
        const WriteResult saved = VoucherWriter(db()).edit(4, typedByA(), shown);
        // Checked for accepted saves as well as refused ones: edit must leave no write lock behind
        // on either path.
        EXPECT_FALSE(db().writeLocked()) << "the refused edit kept its lock";
        EXPECT_EQ(saved.result.message, c.refusal);
        EXPECT_EQ(saved.written(), c.refusal.isEmpty());
        // An accepted save does change the rows, at least the summary, so the comparison applies
        // to refusals only.
        if (!saved.written()) {
            EXPECT_TRUE(whole() == afterB) << "the refused edit changed the voucher";
        }
        // Both sides go through text because the engine's column type need not match the int or
        // string held in the table.
        EXPECT_EQ(db::RowSet::toText(value(QString::fromUtf8(c.stands))), db::RowSet::toText(c.expected));
    }
}

QM_INSTANTIATE_ENGINES(StaleVoucherEditTest);

} // namespace
} // namespace qm::vouchers
