/*
 * Stores vouchers through the print fixture, then checks them at two levels: the data that
 * VoucherPrintSource reads, and the pages or messages that PrintVouchers produces from it. The
 * recorders and captures are created before the call they observe and are read after it. Tests
 * that print start the shared office session first, while those that stop at reading or at a
 * not-found message do without it. Every test runs with the parameters supplied by the macro on
 * the last line.
 */
#include "core/VoucherPrint.h"
#include "platform/testing/LockedWrites.h"
#include "core/SheetPaginator.h"
#include "core/VoucherPrintSource.h"
#include "platform/office/OfficeSession.h"

#include "DriftingSums.h"
#include "PrintFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using qm::testing::matchesReference;
using qm::testing::MessageRecorder;
using qm::testing::PrintCapture;
using qm::testing::ProgramFolder;
using qm::testing::SheetRecorder;
using namespace qm::core;

namespace {

// Voucher numbers repeat from month to month, so a lookup needs this date beside the number.
const QDate kDay(2024, 3, 5);

class VoucherPrintTest : public PrintFixture {
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        // Gives the line case with QY_ID 1 the value 华东 to resolve.
        addDimension(QStringLiteral("区域"), QStringLiteral("QY_ID"), {QStringLiteral("华东")});
    }

    // A voucher of `lines` lines "摘要1"... of 100.00 debit each, and one credit line that
    // balances them as its last line.
    void addBalancedVoucher(int autoNum, int cerID, int lines)
    {
        addVoucher(autoNum, cerID, kDay, {{"ZhiDan", QStringLiteral("001[张三]")}, {"Enclosure", 2}});
        // Stops one short of the line count, since the last line is the credit.
        for (int i = 1; i < lines; ++i)
            addVoucherLine(autoNum, i, QStringLiteral("1001"), QStringLiteral("摘要%1").arg(i), 100, 0);
        // With 7 lines there are six debits of 100.00, so this line credits 100.0 * 6 = 600.00.
        addVoucherLine(autoNum, lines, QStringLiteral("1122-01"), QStringLiteral("摘要%1").arg(lines), 0, 100.0 * (lines - 1));
    }

    // Uses EXPECT because ASSERT leaves its function with a bare return, which does not compile in
    // one that returns a value. After a failed lookup the caller therefore still gets the data
    // object, and the test goes on.
    VoucherPrintData read(int cerID)
    {
        VoucherPrintData data;
        EXPECT_EQ(VoucherPrintSource(account()).read(cerID, kDay, data), VoucherPrintSource::Result::Found);
        return data;
    }
};

} // namespace

TEST_P(VoucherPrintTest, LinesShowAccountPathsItemsAndQuantities)
{
    addVoucher(1, 12, kDay);
    struct Case {
        const char* name;
        const char* account;
        QVariantMap more;
        const char* summary;
        const char* parent;
        const char* leaf;
    };
    // The parent text is the account path above the leaf, and the leaf is followed by its items,
    // separated by slashes. A first-level account has no level above it, so its own name fills the
    // parent and the other text holds only the items, each with a slash in front. An empty draft
    // number adds neither text nor slash, and project 9, which cannot be resolved, shows as 错误.
    const Case cases[] = {
        {"first-level account with a project", "1001", {{"xmhs_ID", 1}}, "付款 ", "现金", "/工程甲"},
        {"bank line without a draft number", "1122-01", {{"YHPiaoJvHao", QString("")}}, "付款 ", "应收账款", "华东公司"},
        {"empty draft number and a project",
         "1122-01",
         {{"YHPiaoJvHao", QString("")}, {"xmhs_ID", 1}},
         "付款 ",
         "应收账款",
         "华东公司/工程甲"},
        {"first level, empty draft number and a project",
         "1001",
         {{"YHPiaoJvHao", QString("")}, {"xmhs_ID", 1}},
         "付款 ",
         "现金",
         "/工程甲"},
        {"third-level account with a draft",
         "6602-01-01",
         {{"YHPiaoJvHao", QStringLiteral("HP001")}},
         "付款 ",
         "管理费用\\办公费",
         "文具/HP001"},
        {"second-level account without items", "1122-01", {}, "付款 ", "应收账款", "华东公司"},
        {"first-level account without items", "1001", {}, "付款 ", "现金", ""},
        {"missing project, warehouse, dimension",
         "1001",
         {{"xmhs_ID", 9}, {"DBck_ID", 1}, {"QY_ID", 1}},
         "付款 ",
         "现金",
         "/错误/一号库/华东"},
        {"debit quantity", "1001", {{"DQuantity", 2.5}}, "付款 2.5", "现金", ""},
        {"credit quantity", "1001", {{"CQuantity", 3.0}, {"DQuantity", 0.0}}, "付款 3", "现金", ""},
    };
    int row = 0;
    // All cases become lines of one voucher, numbered from 1 in table order, which lets the loop
    // below match result i to case i. The summary is stored with blanks in front, which the
    // expected texts no longer have.
    for (const Case& c : cases)
        addVoucherLine(1, ++row, QString::fromUtf8(c.account), QStringLiteral("  付款 "), 1, 0, c.more);

    const VoucherPrintData data = read(12);
    // Ends the test on a wrong count, because the loop indexes data.lines by case.
    ASSERT_EQ(data.lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(data.lines[i].summary, QString::fromUtf8(cases[i].summary));
        EXPECT_EQ(data.lines[i].parent, QString::fromUtf8(cases[i].parent));
        EXPECT_EQ(data.lines[i].account, QString::fromUtf8(cases[i].leaf));
    }
    // Ten lines with a debit of 1 each.
    EXPECT_EQ(data.debitTotal, Money::fromText(QStringLiteral("10")));
}

TEST_P(VoucherPrintTest, StampsPrintTheNameAndFlagsDecideWhoIsPrinted)
{
    struct Case {
        const char* name;
        QVariantMap header;
        const char* maker;
        std::optional<QString> poster;
        std::optional<QString> auditor;
    };
    // The maker is printed whenever a stamp exists, but poster and auditor need their flag as
    // well. A missing flag gives nullopt, which is different from an empty name: the stamp "001["
    // yields an empty text because nothing follows its bracket.
    const Case cases[] = {
        {"code and name", {{"ZhiDan", QStringLiteral(" 001[张三] ")}}, "张三", std::nullopt, std::nullopt},
        {"name only", {{"ZhiDan", QStringLiteral("张三")}}, "张三", std::nullopt, std::nullopt},
        {"bracket at the end", {{"ZhiDan", QStringLiteral("001[")}}, "", std::nullopt, std::nullopt},
        {"posted and audited",
         {{"JiZhangFlag", 1}, {"JiZhang", QStringLiteral("002[李四]")}, {"ShenHeFlag", 1}, {"ShenHe", QStringLiteral("赵六")}},
         "",
         QStringLiteral("李四"),
         QStringLiteral("赵六")},
        {"stamps without flags",
         {{"JiZhang", QStringLiteral("002[李四]")}, {"ShenHe", QStringLiteral("赵六")}},
         "",
         std::nullopt,
         std::nullopt},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++n;
        // The running number serves as both key and voucher number, so the cases can share one day
        // without colliding.
        addVoucher(n, n, kDay, c.header);
        addVoucherLine(n, 1, QStringLiteral("1001"), QStringLiteral("x"), 1, 0);
        const VoucherPrintData data = read(n);
        EXPECT_EQ(data.maker, QString::fromUtf8(c.maker));
        EXPECT_EQ(data.poster, c.poster);
        EXPECT_EQ(data.auditor, c.auditor);
    }
}

TEST_P(VoucherPrintTest, VoucherNotFoundOrWithoutLines)
{
    addVoucher(1, 12, kDay);
    // Same number, but a month later and with a line. If the lookup ignored the date, it could
    // pick this voucher and answer Found instead of NoLines.
    addVoucher(2, 12, kDay.addMonths(1));
    addVoucherLine(2, 1, QStringLiteral("1001"), QStringLiteral("x"), 1, 0);
    VoucherPrintData data;
    EXPECT_EQ(VoucherPrintSource(account()).read(13, kDay, data), VoucherPrintSource::Result::NoVoucher);
    EXPECT_EQ(VoucherPrintSource(account()).read(12, kDay, data), VoucherPrintSource::Result::NoLines);

    MessageRecorder messages;
    PrintVouchers(account(), 13, kDay, true, 1, 1);
    PrintVouchers(account(), 12, kDay, true, 1, 1);
    // One message for each call, in call order; the count is asserted before the list is indexed.
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("无2024年03月05日 的 13 号 凭证"));
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("2024年03月05日 的 12 号 凭证无明细"));
    EXPECT_EQ(messages.shown[1].icon, qm::ui::Icon::Exclamation);
}

// Seven lines make two pages; the totals and the capitals stand on the last one only.
TEST_P(VoucherPrintTest, SixLinesAPageTotalsOnTheLast)
{
    qm::office::OfficeSession::shared().ensureStarted();
    addBalancedVoucher(1, 12, 7);
    // addBalancedVoucher() stamps only the maker, so the posting is added here. The statement has
    // no WHERE and marks every voucher in the table.
    qm::testing::locked(account()).execute(QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1, JiZhang = '002[李四]'"));
    PrintCapture capture;
    SheetRecorder sheets;
    // The flag asks for every page, yet the range 1 to 2 still has to fit the page count.
    PrintVouchers(account(), 12, kDay, true, 1, 2);
    EXPECT_TRUE(matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/tests/printouts/voucher.csv")));
    const QStringList pages = capture.printed();
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("单位：华东机械厂"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("日期:2024年3月5日")));
        EXPECT_TRUE(page.contains(QStringLiteral("№ 12")));
        EXPECT_TRUE(page.contains(QStringLiteral("会计主管：王五")));
        EXPECT_TRUE(page.contains(QStringLiteral("制单：张三")));
        EXPECT_TRUE(page.contains(QStringLiteral("记帐：李四")));
        EXPECT_TRUE(page.contains(QStringLiteral("审核："))); // the template's own text, not audited
        EXPECT_TRUE(page.contains(QStringLiteral("合计（大写）")));
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("第 1/2 页")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("摘要6")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("摘要7")));
    // The first page holds six debits of 100.00 and no credit, so 600.00 could only appear there
    // if the totals were printed too early.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("陆佰元整")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("600.00")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("第 2/2 页")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("摘要7")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("应收账款")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("摘要1 ")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("合计（大写）陆佰元整"))) << pages[1].toStdString();
    EXPECT_EQ(pages[1].count(QStringLiteral("600.00")), 3); // the credit line and both totals
}

// The signatures row on paper: a long name stands in full, none runs into the next one's place,
// and 明细科目 shows no "/" after a name without items.
TEST_P(VoucherPrintTest, SignaturesStandInFullEachInItsOwnPlace)
{
    qm::office::OfficeSession::shared().ensureStarted();
    // The 会计主管 name comes from this global and not from the voucher, so it has to be set before
    // printing.
    qm::gKJZG = QStringLiteral("欧阳建国主管");
    addVoucher(1, 12, kDay,
               {{"ZhiDan", QStringLiteral("001[上官婉儿]")},
                {"JiZhangFlag", 1},
                {"JiZhang", QStringLiteral("002[司马长青长青]")},
                {"ShenHeFlag", 1},
                {"ShenHe", QStringLiteral("003[诸葛明亮]")}});
    // An empty draft number next to a project must leave exactly "/工程甲"; the following line has
    // the empty draft number alone and must end without a slash.
    addVoucherLine(1, 1, QStringLiteral("1001"), QStringLiteral("付款"), 100, 0, {{"YHPiaoJvHao", QString("")}, {"xmhs_ID", 1}});
    addVoucherLine(1, 2, QStringLiteral("1122-01"), QStringLiteral("付款"), 0, 100, {{"YHPiaoJvHao", QString("")}});
    PrintCapture capture;
    PrintVouchers(account(), 12, kDay, true, 1, 1);
    const QStringList pages = capture.printed();
    ASSERT_EQ(pages.size(), 1);
    // Collapses each run of white space to one blank, so the checks do not depend on how wide the
    // gaps in the row are.
    const QString text = pages.first().simplified();
    // The blank after the first three names proves that the name ends there and does not run into
    // the next label. The last entry has none, because simplified() also trims the end of the
    // text.
    for (const char* signature : {"会计主管：欧阳建国主管 ", "记帐：司马长青长青 ", "审核：诸葛明亮 ", "制单：上官婉儿"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(signature))) << signature << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("/工程甲"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("华东公司/"))) << text.toStdString();
}

TEST_P(VoucherPrintTest, APageRangeWithinTheCount)
{
    qm::office::OfficeSession::shared().ensureStarted();
    addBalancedVoucher(1, 12, 13);
    PrintCapture capture;
    PrintVouchers(account(), 12, kDay, false, 2, 2);
    QStringList pages = capture.printed();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("第 2/3 页")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("摘要7")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("摘要12")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("摘要13")));
    // Page 2 is the last one printed here but not the last of the voucher, so it carries no
    // capitals.
    EXPECT_FALSE(pages[0].contains(QStringLiteral("元整")));

    MessageRecorder messages;
    // Three ranges are refused: a first page behind the last (3 to 2), a last page beyond the
    // third (4), and a last page below 1.
    PrintVouchers(account(), 12, kDay, false, 3, 2);
    PrintVouchers(account(), 12, kDay, true, 1, 4); // checked even when every page is asked for
    PrintVouchers(account(), 12, kDay, false, 0, 0);
    // Still the one page from the first call, so none of the refused calls printed anything.
    EXPECT_EQ(capture.printed().size(), 1);
    ASSERT_EQ(messages.shown.size(), 3);
    for (const auto& m : messages.shown)
        EXPECT_EQ(m.text, QStringLiteral("页数超出范围，请重新输入"));

    PrintVouchers(account(), 12, kDay, false, 0, 1); // a first page below 1 counts from page 1
    pages = capture.printed();
    // The capture keeps collecting across calls, so the new page stands at index 1, behind page 2
    // from the first call.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("第 1/3 页")));
}

// A failure of the office shows its number and description instead of ending silently.
TEST_P(VoucherPrintTest, AMissingTemplateIsReported)
{
    qm::office::OfficeSession::shared().ensureStarted();
    addBalancedVoucher(1, 12, 2);
    QTemporaryDir emptyProgram;
    // Redirects the program folder to an empty directory, where no template can be found. The
    // directory is declared first and so is removed only after the redirection has ended.
    ProgramFolder folder(emptyProgram.path());
    PrintCapture capture;
    MessageRecorder messages;
    PrintVouchers(account(), 12, kDay, true, 1, 1);
    ASSERT_EQ(messages.shown.size(), 1);
    // Checks the error number and leaves the wording of the description open.
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("错误: 53 - "))) << messages.shown[0].text.toStdString();
    EXPECT_TRUE(capture.printed().isEmpty());
}

// Totals are exact sums of the lines: the last fen of a sum that drifts in double is printed.
TEST_P(VoucherPrintTest, TotalsAndCapitalsOfSumsThatDriftInDouble)
{
    qm::office::OfficeSession::shared().ensureStarted();
    int n = 0;
    for (const qm::testing::DriftingSum& c : qm::testing::kDriftingSums) {
        SCOPED_TRACE(c.name);
        ++n;
        addVoucher(n, n, kDay);
        Money total;
        int row = 0;
        for (int fen : c.fen) {
            // The amount goes to the database as a double, while the expected total adds whole
            // units in Money. The expected figure therefore cannot drift, and a reader that summed
            // doubles would differ from it.
            const Money amount = Money::fromUnits(fen);
            addVoucherLine(n, ++row, QStringLiteral("1001"), QStringLiteral("x"), amount.toDouble(), 0);
            total += amount;
        }
        // The balancing credit also raises row, so the page count below includes it.
        addVoucherLine(n, ++row, QStringLiteral("1122-01"), QStringLiteral("x"), 0, total.toDouble());
        const VoucherPrintData data = read(n);
        EXPECT_EQ(data.debitTotal, total);
        EXPECT_EQ(data.creditTotal, total);
        // Rounds up to whole pages: at six lines a page, 7 rows give (7 + 5) / 6 = 2, while 6 rows
        // give 11 / 6 = 1.
        const int lastPage = (row + SheetPaginator::kDocumentLines - 1) / SheetPaginator::kDocumentLines;
        // A new capture in each round, so that exactly one page is expected every time.
        PrintCapture capture;
        // Prints the last page alone, since the capitals stand nowhere else.
        PrintVouchers(account(), n, kDay, false, lastPage, lastPage);
        const QStringList pages = capture.printed();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("合计（大写）") + QString::fromUtf8(c.capitals))) << pages[0].toStdString();
    }
}

// A TEST_P body runs only for the parameters of an instantiation, so without this line none of the
// tests above would run.
QM_INSTANTIATE_ENGINES(VoucherPrintTest);
