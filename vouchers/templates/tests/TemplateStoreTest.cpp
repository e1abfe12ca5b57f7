// The template store: numbering of lines, references that follow their lines, and the template
// numbers, on both engines.

#include "platform/db/RecordWrite.h"
#include "vouchers/templates/TemplateStore.h"
#include "vouchers/tests/DeskFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm::vouchers {
namespace {

// Templates are built through TemplateStore, changed by deleting, exchanging, rewriting or
// renumbering, and read back through linesOf, which shows the order of the lines and their
// formulas together. The changing calls take the header or lines as the window read them, so the
// store can refuse when the stored ones have moved on since. The helpers read right before they
// call and therefore meet no such refusal. The line editor's test instead lets a second connection
// change the template between the read and the save.
class TemplateStoreTest : public testing::DeskTest {
protected:
    void addLines(const QString& number, const QStringList& amountFormulas)
    {
        TemplateStore store(db());
        for (int i = 0; i < amountFormulas.size(); ++i) {
            TemplateLine l;
            l.RowID = i;
            // The summary carries the number the line was inserted with, so "1:行2:" later shows
            // that the line inserted as 2 now stands at 1.
            l.Summary = QStringLiteral("行%1").arg(i);
            l.ClassCode = QStringLiteral("1001");
            l.Money = amountFormulas[i];
            // A failed ASSERT leaves this helper and not the calling test, which goes on with
            // fewer lines.
            ASSERT_TRUE(store.insertLine(number, l));
        }
    }
    // Line `rowID` as the window shows it; one of that number alone when there is none.
    TemplateLine shown(const QString& number, int rowID, TemplateStore& store)
    {
        // With this substitute a call for a missing line still reaches the store, and the test
        // sees the store's own refusal.
        TemplateLine none;
        none.RowID = rowID;
        return store.findLine(number, rowID).value_or(none);
    }
    common::StoreResult deleteLine(TemplateStore& store, const QString& number, int rowID)
    {
        return store.deleteLine(number, shown(number, rowID, store));
    }
    common::StoreResult exchangeLines(TemplateStore& store, const QString& number, int rowID)
    {
        // The exchange is with the line below. For the last line that neighbour is the substitute
        // from shown, with the next number.
        return store.exchangeLines(number, shown(number, rowID, store), shown(number, rowID + 1, store));
    }
    // Deletes the template with what the window shows of it.
    void deleteTemplate(const QString& number)
    {
        TemplateStore store(db());
        // A template that is not there is no failure, so a table test can call this before its
        // first case has created one.
        if (const std::optional<TemplateHeader> header = store.findTemplate(number)) {
            ASSERT_TRUE(store.deleteTemplate(*header, store.lines(number)));
        }
    }
    // "number:formula" for every line, in line order.
    QStringList linesOf(const QString& number)
    {
        QStringList out;
        // An entry reads RowID, summary and amount formula. Summary and formula go into one arg
        // call, which replaces both at once, so a "%1" inside a summary would not be taken for a
        // placeholder.
        for (const TemplateLine& l : TemplateStore(db()).lines(number))
            out << QStringLiteral("%1:%2:%3").arg(l.RowID).arg(l.Summary, l.Money);
        return out;
    }
};

TEST_P(TemplateStoreTest, DeletingALineMovesTheLaterLinesAndTheirReferencesUp)
{
    TemplateStore store(db());
    ASSERT_TRUE(store.createTemplate(QStringLiteral("T1"), QStringLiteral("销售")));
    addLines(QStringLiteral("T1"), {QString(), QString(), QString(), QString(), QStringLiteral("JRow3*2+jrow0")});

    EXPECT_TRUE(deleteLine(store, QStringLiteral("T1"), 1));
    EXPECT_EQ(linesOf(QStringLiteral("T1")), QStringList({QStringLiteral("0:行0:"), QStringLiteral("1:行2:"),
                                                          QStringLiteral("2:行3:"), QStringLiteral("3:行4:JRow2*2+jrow0")}));
}

TEST_P(TemplateStoreTest, ALineThatAFormulaNamesIsNotDeleted)
{
    TemplateStore store(db());
    ASSERT_TRUE(store.createTemplate(QStringLiteral("T1"), QStringLiteral("销售")));
    addLines(QStringLiteral("T1"), {QString(), QStringLiteral("JRow1"), QStringLiteral("SRow0*2")});

    // The refusal names the line whose formula holds the reference, by its RowID 2. An SRow
    // reference blocks the delete although it stands in an amount formula.
    EXPECT_EQ(deleteLine(store, QStringLiteral("T1"), 0).message, QStringLiteral("第 2 行公式引用此行，不能删除!"));
    // A line that names only itself goes.
    EXPECT_TRUE(deleteLine(store, QStringLiteral("T1"), 1));
    EXPECT_EQ(deleteLine(store, QStringLiteral("T1"), 7).message, QStringLiteral("T1 模板明细已不存在!"));
    EXPECT_EQ(linesOf(QStringLiteral("T1")), QStringList({QStringLiteral("0:行0:"), QStringLiteral("1:行2:SRow0*2")}));
}

TEST_P(TemplateStoreTest, TwoSwapsRestoreTheOrderAndTheReferencesFollow)
{
    TemplateStore store(db());
    ASSERT_TRUE(store.createTemplate(QStringLiteral("T1"), QStringLiteral("销售")));
    addLines(QStringLiteral("T1"), {QString(), QString(), QStringLiteral("JRow0+JRow1")});
    const QStringList before = linesOf(QStringLiteral("T1"));

    // Both references have to change in one pass: JRow0+JRow1 becomes JRow1+JRow0. Replacing 0 by
    // 1 first and then 1 by 0 would end in JRow0+JRow0, and the second exchange could not restore
    // it.
    ASSERT_TRUE(exchangeLines(store, QStringLiteral("T1"), 0));
    EXPECT_EQ(linesOf(QStringLiteral("T1")),
              QStringList({QStringLiteral("0:行1:"), QStringLiteral("1:行0:"), QStringLiteral("2:行2:JRow1+JRow0")}));
    ASSERT_TRUE(exchangeLines(store, QStringLiteral("T1"), 0));
    EXPECT_EQ(linesOf(QStringLiteral("T1")), before);
    // The last line has no neighbour below: nothing changes.
    EXPECT_EQ(exchangeLines(store, QStringLiteral("T1"), 2).message, QStringLiteral("T1 模板明细已不存在!"));
    EXPECT_EQ(linesOf(QStringLiteral("T1")), before);
}

TEST_P(TemplateStoreTest, TemplateNumbersStayUnique)
{
    TemplateStore store(db());
    ASSERT_TRUE(store.createTemplate(QStringLiteral("T1"), QStringLiteral("销售")));
    ASSERT_TRUE(store.createTemplate(QStringLiteral("T2"), QStringLiteral("采购")));
    addLines(QStringLiteral("T1"), {QString(), QStringLiteral("JRow0")});

    EXPECT_EQ(store.createTemplate(QStringLiteral("T1"), QStringLiteral("又一个")).message,
              QStringLiteral("序号 < T1 > 已经存在!"));
    // Read once and used for both renumberings of T1: the refused one changes nothing, so the
    // header still matches for the second.
    const TemplateHeader t1 = store.findTemplate(QStringLiteral("T1")).value();
    EXPECT_EQ(store.renumber(t1, QStringLiteral("T2"), QStringLiteral("x")).message,
              QStringLiteral("凭证模板序号 < T2 > 已经存在!"));
    // A header made by hand for a template that was never stored; the missing old number is what
    // gets reported, though T8 is free.
    EXPECT_EQ(store.renumber({QStringLiteral("T9"), QStringLiteral("x")}, QStringLiteral("T8"), QStringLiteral("x")).message,
              QStringLiteral("序号 < T9 > 不存在!"));
    EXPECT_TRUE(store.renumber(t1, QStringLiteral("T3"), QStringLiteral("销售二")));
    // The lines are found under the new number and no longer under the old one.
    EXPECT_EQ(linesOf(QStringLiteral("T3")).size(), 2);
    EXPECT_TRUE(linesOf(QStringLiteral("T1")).isEmpty());
    EXPECT_EQ(store.findTemplate(QStringLiteral("T3"))->TempAsk, QStringLiteral("销售二"));

    deleteTemplate(QStringLiteral("T3"));
    // Deleting the template takes its lines with it. T2 never had lines, so the whole table must
    // be empty.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM CerTempChild")).toInt(), 0);
    ASSERT_EQ(store.templates().size(), 1);
    EXPECT_EQ(store.templates().front().TempID, QStringLiteral("T2"));
}

TEST_P(TemplateStoreTest, ThePadListsTheLinesWithoutAFormulaOfTheKind)
{
    TemplateStore store(db());
    ASSERT_TRUE(store.createTemplate(QStringLiteral("T1"), QStringLiteral("销售")));
    addLines(QStringLiteral("T1"), {QString(), QStringLiteral("JRow0"), QString()});
    const TemplateLine read = *store.findLine(QStringLiteral("T1"), 2);
    TemplateLine quantity = read;
    quantity.IsQuantity = true;
    quantity.Quantity = QStringLiteral("SRow0");
    ASSERT_TRUE(store.rewriteLine(QStringLiteral("T1"), read, quantity));

    QList<int> amounts, quantities;
    for (const TemplateLine& l : store.linesWithoutFormula(QStringLiteral("T1"), TemplateStore::Formula::Amount))
        amounts << l.RowID;
    for (const TemplateLine& l : store.linesWithoutFormula(QStringLiteral("T1"), TemplateStore::Formula::Quantity))
        quantities << l.RowID;
    EXPECT_EQ(amounts, QList<int>({0, 2}));
    EXPECT_EQ(quantities, QList<int>({0, 1}));
}

// The line editor's save, with the other workstation's change landing between the window's read
// of the lines and the save: refused, and the template holds what the other one made of it.
TEST_P(TemplateStoreTest, ALineEditRefusesALineMovedSinceTheWindowReadIt)
{
    // The account that the second case gives to the line while the window is open.
    addAccount({QStringLiteral("2202"), QStringLiteral("应付账款"), {}});
    const QString moved = db::StaleRecord::defaultMessage();
    const struct {
        const char* name;
        int line; // the line A edits
        // Runs on the other workstation's store, after A's read and before A's save.
        std::function<void(TemplateStore&)> meanwhile;
        // Empty when the save must go through.
        QString refusal;
        QStringList stands;
    } cases[] = {
        {"nothing changed meanwhile",
         2,
         [](TemplateStore&) {},
         QString(),
         {"0:行0:1001", "1:行1:1001", "2:A改:1001", "3:行3:1001"}},
        {"its account changed",
         2,
         [](TemplateStore& b) {
             TemplateLine l = *b.findLine(QStringLiteral("T1"), 2);
             // B passes its own fresh read as the expected state, so its change is accepted and
             // A's read becomes the outdated one.
             const TemplateLine read = l;
             l.ClassCode = QStringLiteral("2202");
             ASSERT_TRUE(b.rewriteLine(QStringLiteral("T1"), read, l));
         },
         moved,
         {"0:行0:1001", "1:行1:1001", "2:行2:2202", "3:行3:1001"}},
        {"an earlier line deleted, the lines renumbered",
         2,
         [](TemplateStore& b) { ASSERT_TRUE(b.deleteLine(QStringLiteral("T1"), *b.findLine(QStringLiteral("T1"), 1))); },
         moved,
         {"0:行0:1001", "1:行2:1001", "2:行3:1001"}},
        {"the lines exchanged",
         2,
         [](TemplateStore& b) {
             // After this exchange number 2 holds 行3, as it does after the deletion above. A save
             // matched by the number alone would put A's summary on a line A never edited.
             ASSERT_TRUE(b.exchangeLines(QStringLiteral("T1"), *b.findLine(QStringLiteral("T1"), 2),
                                         *b.findLine(QStringLiteral("T1"), 3)));
         },
         moved,
         {"0:行0:1001", "1:行1:1001", "2:行3:1001", "3:行2:1001"}},
        {"the line deleted",
         3,
         [](TemplateStore& b) { ASSERT_TRUE(b.deleteLine(QStringLiteral("T1"), *b.findLine(QStringLiteral("T1"), 3))); },
         QStringLiteral("T1 模板不存在 3 行!"),
         {"0:行0:1001", "1:行1:1001", "2:行2:1001"}},
    };
    const auto other = otherWorkstation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemplateStore store(db());
        // Starts the case from the same four lines, whatever the previous one left.
        deleteTemplate(QStringLiteral("T1"));
        ASSERT_TRUE(store.createTemplate(QStringLiteral("T1"), QStringLiteral("销售")));
        addLines(QStringLiteral("T1"), {QString(), QString(), QString(), QString()});
        // The index works as the line number because addLines numbers from 0 without gaps.
        const TemplateLine read = store.lines(QStringLiteral("T1")).value(c.line);
        TemplateStore b(*other);
        c.meanwhile(b);
        TemplateLine edited = read;
        edited.Summary = QStringLiteral("A改");
        EXPECT_EQ(store.rewriteLine(QStringLiteral("T1"), read, edited).message, c.refusal);
        QStringList lines;
        for (const TemplateLine& l : store.lines(QStringLiteral("T1")))
            lines << QStringLiteral("%1:%2:%3").arg(l.RowID).arg(l.Summary, l.ClassCode);
        EXPECT_EQ(lines, c.stands);
        // A refused save has to give up the write lock as well, or the other workstation would
        // stay blocked.
        EXPECT_FALSE(db().writeLocked());
    }
}

TEST_P(TemplateStoreTest, ALineEditedTwiceInOneWindowComparesTheLineAsItWasWritten)
{
    TemplateStore store(db());
    ASSERT_TRUE(store.createTemplate(QStringLiteral("T1"), QStringLiteral("销售")));
    addLines(QStringLiteral("T1"), {QString()});
    const TemplateLine read = store.lines(QStringLiteral("T1")).value(0);
    TemplateLine typed = read;
    // The blanks around the texts are the point: the window keeps them in its copy of the line.
    typed.Summary = QStringLiteral("  收款 ");
    typed.Money = QStringLiteral("100 ");
    ASSERT_TRUE(store.rewriteLine(QStringLiteral("T1"), read, typed));
    // The grid mirrors the editor's line as typed; the next save compares it as it was stored.
    TemplateLine again = typed;
    again.Money = QStringLiteral("200");
    // `typed` is passed as the line last read. The comparison must not count its extra blanks as
    // another user's change, or a second edit in the same window would be refused.
    EXPECT_TRUE(store.rewriteLine(QStringLiteral("T1"), typed, again));
    EXPECT_EQ(store.findLine(QStringLiteral("T1"), 0)->Money, QStringLiteral("200"));
}

QM_INSTANTIATE_ENGINES(TemplateStoreTest);

} // namespace
} // namespace qm::vouchers
