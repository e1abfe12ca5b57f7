/*
 * Stores sales documents in a test account, reads them with DocumentPrintSource and prints them
 * with PrintDocuments. The read tests compare the fields of DocumentPrintData: header slots,
 * names, stamps, lines and totals. The print tests catch the pages and look for the texts each one
 * must carry. Helpers of the fixture write the header and line rows, which belong together by
 * AutoNum.
 */
#include "core/DocumentPrint.h"
#include "core/DocumentPrintSource.h"
#include "core/SheetPaginator.h"
#include "platform/office/OfficeSession.h"

#include "DriftingSums.h"
#include "PrintFixture.h"

#include <gtest/gtest.h>

using qm::testing::matchesReference;
using qm::testing::MessageRecorder;
using qm::testing::PrintCapture;
using qm::testing::SheetRecorder;
using namespace qm::core;

namespace {

const QDate kDay(2024, 3, 5);

// Eight dimensions, in this order; 部门 stands inside 子部门's label.
// clang-format off
const char* const kDimensions[][3] = {
    {"区域", "QY_ID", "华东"},   {"子部门", "ZBM_ID", "销售一组"}, {"部门", "BM_ID", "销售部"}, {"品牌", "PP_ID", "甲牌"},
    {"渠道", "QD_ID", "直销"},   {"等级", "DJ_ID", "一级"},       {"批次", "PC_ID", "B01"},     {"季节", "JJ_ID", "春"},
};
// clang-format on

class DocumentPrintTest : public PrintFixture {
protected:
    // The base class sets up first, as the rows below go into its account. Each dimension gets a
    // single item, which the tests refer to as 1. The two bill types must exist as well, because a
    // document whose type has no row is not found.
    void SetUp() override
    {
        PrintFixture::SetUp();
        for (const auto& d : kDimensions)
            addDimension(QString::fromUtf8(d[0]), QString::fromLatin1(d[1]), {QString::fromUtf8(d[2])});
        run("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Type) VALUES ('0101', '0101', '普通销售', '普通销售', 1)");
        run("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Type) VALUES ('0102', '0102', '劳务销售', '劳务销售', 1)");
    }

    // The caller's values are kept except for the key, the type and the date, which are set here.
    // A number is made up only when none is given: autoNum 3 becomes "YS-0003". The map is taken
    // by value, so the caller's copy stays as it was.
    void addDocument(int autoNum, const QString& billType, QVariantMap more = {})
    {
        more.insert(QStringLiteral("AutoNum"), autoNum);
        more.insert(QStringLiteral("code"), billType);
        more.insert(QStringLiteral("danjuDate"), kDay);
        if (!more.contains(QStringLiteral("BianHao")))
            more.insert(QStringLiteral("BianHao"), QStringLiteral("YS-%1").arg(autoNum, 4, 10, QLatin1Char('0')));
        insert(QStringLiteral("jxcXiaoShouMaster"), more);
    }

    // The key ties the line to its header row; nothing here checks that such a header exists.
    void addLine(int autoNum, int row, QVariantMap more)
    {
        more.insert(QStringLiteral("AutoNum"), autoNum);
        more.insert(QStringLiteral("RowCounts"), row);
        insert(QStringLiteral("jxcXiaoShouChild"), more);
    }

    // Lines "货品1"... of quantity 1 at 100.00 each.
    void addLines(int autoNum, int count)
    {
        for (int i = 1; i <= count; ++i)
            addLine(autoNum, i,
                    {{"pingzhong", QStringLiteral("货品%1").arg(i)},
                     {"unit", QStringLiteral("件")},
                     {"ShuLiang", 1.0},
                     {"yingkui", 0.0},
                     {"DanJia", 100.0},
                     {"JiangChengJG", 0.0},
                     {"jine", 100.0}});
    }

    // Makes a new source for each call, while data is the caller's and may still hold an earlier
    // document.
    DocumentPrintSource::Result read(int autoNum, const QString& billType, DocumentPrintData& data)
    {
        return DocumentPrintSource(account()).read({DocumentSide::Sales, autoNum, billType}, data);
    }

    static QVariantMap allDimensions()
    {
        QVariantMap values;
        for (const auto& d : kDimensions)
            values.insert(QString::fromLatin1(d[1]), 1);
        return values;
    }
};

// Label and value are joined with nothing between them, so the colons in the expected texts come
// from the slots themselves.
QStringList labels(const DocumentPrintData& data)
{
    QStringList out;
    for (const DocumentHeaderSlot& s : data.header)
        out << s.label + s.value;
    return out;
}

} // namespace

TEST_P(DocumentPrintTest, HeaderSlotsTakeTheValuesInCandidateOrder)
{
    // Eight dimensions, bank and project make ten candidates, more than the header has room for.
    QVariantMap withBankAndProject = allDimensions();
    withBankAndProject.insert(QStringLiteral("YHkm_mc"), QStringLiteral("工商银行"));
    withBankAndProject.insert(QStringLiteral("xmhs"), 1);
    struct Case {
        const char* name;
        QVariantMap header;
        QStringList slotTexts;
    };
    // With all dimensions set, 部门 is skipped because 子部门 already contains it, and 季节 would be the
    // seventh slot, so it is cut. Bank and project take two of the six places, which pushes 等级 and
    // 批次 out as well. An item number without a row, such as 7, leaves no gap: the next dimension
    // moves up.
    const Case cases[] = {
        {"bank, project and one dimension",
         {{"YHkm_mc", QStringLiteral("工商银行")}, {"xmhs", 1}, {"QY_ID", 1}},
         {"银行科目：工商银行", "项目核算：工程甲", "区域:华东"}},
        {"no values", {}, {}},
        {"a label inside an earlier label is passed over; six at most",
         allDimensions(),
         {"区域:华东", "子部门:销售一组", "品牌:甲牌", "渠道:直销", "等级:一级", "批次:B01"}},
        {"bank and project go first",
         withBankAndProject,
         {"银行科目：工商银行", "项目核算：工程甲", "区域:华东", "子部门:销售一组", "品牌:甲牌", "渠道:直销"}},
        {"an item missing from its table is no value", {{"QY_ID", 7}, {"PP_ID", 1}}, {"品牌:甲牌"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addDocument(++n, QStringLiteral("0101"), c.header);
        // One line is enough, but it is needed: a document without lines would give NoLines
        // instead of Found.
        addLines(n, 1);
        DocumentPrintData data;
        ASSERT_EQ(read(n, QStringLiteral("0101"), data), DocumentPrintSource::Result::Found);
        EXPECT_EQ(labels(data), c.slotTexts);
    }
}

TEST_P(DocumentPrintTest, HeaderNamesStampsAndLines)
{
    // "003[孙七]" holds the maker's name in its brackets. The filled CerID makes the settler present
    // although no name is known, and ShengHe decides whether ShengHeRen counts as the auditor.
    addDocument(1, QStringLiteral("0101"),
                {{"WLDW", 1},
                 {"LoginUser", QStringLiteral("003[孙七]")},
                 {"CerID", QStringLiteral("5")},
                 {"ShengHe", 1},
                 {"ShengHeRen", QStringLiteral("周八")},
                 {"Jehj", 1250.5}});
    // Quantity and price are each the sum of two columns: 10 - 0.5 = 9.5 and 100 + 2.5 = 102.5.
    // Their product is the stored 973.75, and with the 276.75 of the second line the total is
    // 1250.5.
    addLine(1, 1,
            {{"pingzhong", QStringLiteral("钢材")},
             {"xinghao", QStringLiteral("A1")},
             {"unit", QStringLiteral(" 吨 ")},
             {"ShuLiang", 10.0},
             {"yingkui", -0.5},
             {"DanJia", 100.0},
             {"JiangChengJG", 2.5},
             {"jine", 973.75}});
    addLine(1, 2,
            {{"pingzhong", QStringLiteral("水泥")},
             {"BZ", QStringLiteral("急件")},
             {"ckId", 1},
             {"QY_ID", 1},
             {"BM_ID", 1},
             {"jine", 276.75}});
    DocumentPrintData data;
    ASSERT_EQ(read(1, QStringLiteral("0101"), data), DocumentPrintSource::Result::Found);
    EXPECT_EQ(data.partner, QStringLiteral("往来单位：华东公司"));
    // The warehouse of the second line does not count here; the header slot is filled from the
    // header row alone.
    EXPECT_TRUE(data.warehouse.isEmpty());
    EXPECT_EQ(data.maker, QStringLiteral("孙七"));
    EXPECT_EQ(data.settler, QString()); // a voucher number without a settler: "结算：" alone
    EXPECT_EQ(data.auditor, QStringLiteral("周八"));
    EXPECT_EQ(data.storedTotal, Money::fromText(QStringLiteral("1250.5")));
    ASSERT_EQ(data.lines.size(), 2);
    EXPECT_EQ(data.lines[0].goods, QStringLiteral("钢材  A1"));
    EXPECT_EQ(data.lines[0].unit, QStringLiteral("吨"));
    EXPECT_EQ(data.lines[0].quantity, Quantity::fromText(QStringLiteral("9.5")));
    EXPECT_EQ(data.lines[0].price, UnitPrice::fromText(QStringLiteral("102.5")));
    // The remark is the note, one blank, the warehouse, three blanks, then each dimension followed
    // by a slash. With all parts empty the four blanks remain.
    EXPECT_EQ(data.lines[0].remark, QStringLiteral("    "));
    EXPECT_EQ(data.lines[1].remark, QStringLiteral("急件 一号库   华东/销售部/"));
    EXPECT_TRUE(data.lines[1].quantity.isZero()); // numbers left Null count as 0
    EXPECT_EQ(data.quantityTotal, Quantity::fromText(QStringLiteral("9.5")));
    EXPECT_EQ(data.amountTotal, Money::fromText(QStringLiteral("1250.5")));

    addDocument(2, QStringLiteral("0101"),
                {{"CerID", QString()}, {"ShengHe", 0}, {"ShengHeRen", QStringLiteral("周八")}, {"ckid", 1}});
    addLines(2, 1);
    // data still holds the first document, so this read must also clear the partner, the settler,
    // the auditor and the stored total.
    ASSERT_EQ(read(2, QStringLiteral("0101"), data), DocumentPrintSource::Result::Found);
    EXPECT_FALSE(data.settler.has_value());
    // The auditor's name is stored, but ShengHe is 0, so it must not be printed.
    EXPECT_FALSE(data.auditor.has_value());
    EXPECT_FALSE(data.storedTotal.has_value());
    EXPECT_TRUE(data.partner.isEmpty());
    EXPECT_EQ(data.warehouse, QStringLiteral("仓库名称：一号库"));
}

// Two bill types may give the same number; a document is found by its key and type, so the
// lines of the other never join it.
TEST_P(DocumentPrintTest, DocumentsSharingANumberPrintApart)
{
    addDocument(1, QStringLiteral("0101"), {{"BianHao", QStringLiteral("YS-0001")}});
    addLines(1, 7);
    addDocument(2, QStringLiteral("0102"), {{"BianHao", QStringLiteral("YS-0001")}});
    addLine(2, 1, {{"pingzhong", QStringLiteral("劳务")}, {"jine", 5.0}});
    DocumentPrintData data;
    ASSERT_EQ(read(1, QStringLiteral("0101"), data), DocumentPrintSource::Result::Found);
    EXPECT_EQ(data.lines.size(), 7);
    // The one line here must replace the seven read before, not follow them.
    ASSERT_EQ(read(2, QStringLiteral("0102"), data), DocumentPrintSource::Result::Found);
    ASSERT_EQ(data.lines.size(), 1);
    EXPECT_TRUE(data.lines[0].goods.startsWith(QStringLiteral("劳务")));
    // The key exists, but under the other type; both must match.
    EXPECT_EQ(read(1, QStringLiteral("0102"), data), DocumentPrintSource::Result::NoDocument);

    // Written directly, because the type 9999 has no row and the header gets no date. Its line is
    // added so that the missing type alone explains the result.
    run("INSERT INTO jxcXiaoShouMaster (AutoNum, BianHao, code) VALUES (3, 'YS-0003', '9999')"); // type gone
    addLines(3, 1);
    addDocument(4, QStringLiteral("0101"));
    EXPECT_EQ(read(3, QStringLiteral("9999"), data), DocumentPrintSource::Result::NoDocument);
    EXPECT_EQ(read(4, QStringLiteral("0101"), data), DocumentPrintSource::Result::NoLines);

    MessageRecorder messages;
    // The number and the date in the messages come from the request: the stored header of document
    // 3 has no date, yet the text names 5 March 2024. Each refused document shows exactly one
    // message.
    PrintDocuments(account(), {{DocumentSide::Sales, 3, QStringLiteral("9999")}, QStringLiteral("YS-0003"), kDay, {}}, true, 1,
                   1);
    PrintDocuments(account(), {{DocumentSide::Sales, 4, QStringLiteral("0101")}, QStringLiteral("YS-0004"), kDay, {}}, true, 1,
                   1);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("无2024年03月05日 的 YS-0003 号 单据"));
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("2024年03月05日 的 YS-0004 号 单据无明细"));
}

// Each page is previewed, then printed; the totals and the capitals stand on the last page.
TEST_P(DocumentPrintTest, EveryPageIsPreviewedThenPrinted)
{
    // The office session is started first, and the recorders stand before the call whose pages
    // they are to catch.
    qm::office::OfficeSession::shared().ensureStarted();
    addDocument(1, QStringLiteral("0101"),
                {{"BianHao", QStringLiteral("YS-0001")},
                 {"WLDW", 1},
                 {"YHkm_mc", QStringLiteral("工商银行")},
                 {"LoginUser", QStringLiteral("003[孙七]")}});
    // Seven lines are one more than a page takes, so the document needs a second page.
    addLines(1, 7);
    PrintCapture capture;
    SheetRecorder sheets;
    PrintDocuments(
        account(),
        {{DocumentSide::Sales, 1, QStringLiteral("0101")}, QStringLiteral("YS-0001"), kDay, QStringLiteral("应收单(普通销售)")},
        true, 1, 2);
    // Each page twice: previewed, then printed.
    EXPECT_TRUE(matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/tests/printouts/document.csv")));
    const QStringList printed = capture.printed();
    const QStringList previewed = capture.previewed();
    ASSERT_EQ(printed.size(), 2);
    ASSERT_EQ(previewed.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QString& page = printed[i];
        // The preview must show the same page that goes to the printer, in the same order.
        EXPECT_EQ(page, previewed[i]);
        EXPECT_TRUE(page.contains(QStringLiteral("应收单(普通销售)"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("日期:2024年3月5日")));
        EXPECT_TRUE(page.contains(QStringLiteral("№ YS-0001")));
        EXPECT_TRUE(page.contains(QStringLiteral("银行科目：")));
        EXPECT_TRUE(page.contains(QStringLiteral("工商银行")));
        EXPECT_TRUE(page.contains(QStringLiteral("往来单位：华东公司")));
        EXPECT_TRUE(page.contains(QStringLiteral("制单：孙七")));
        EXPECT_TRUE(page.contains(QStringLiteral("%1/2").arg(i + 1)));
    }
    EXPECT_TRUE(printed[0].contains(QStringLiteral("货品6")));
    EXPECT_FALSE(printed[0].contains(QStringLiteral("货品7")));
    // The first page must not carry totals, as they would look final while lines are still to
    // come.
    EXPECT_FALSE(printed[0].contains(QStringLiteral("数量合计")));
    EXPECT_FALSE(printed[0].contains(QStringLiteral("柒佰元整")));
    EXPECT_TRUE(printed[1].contains(QStringLiteral("货品7")));
    EXPECT_FALSE(printed[1].contains(QStringLiteral("货品1 ")));
    EXPECT_TRUE(printed[1].contains(QStringLiteral("数量合计:7对应金额:0")));
    // Seven lines of 100.00 make 700.00, here in capitals and below in figures.
    EXPECT_TRUE(printed[1].contains(QStringLiteral("合计（大写）柒佰元整")));
    EXPECT_TRUE(printed[1].contains(QStringLiteral("700.00")));
}

// The amount total is the exact sum of the lines: the last fen of a sum that drifts in double
// is printed, in figures and in capitals.
TEST_P(DocumentPrintTest, TotalsAndCapitalsOfSumsThatDriftInDouble)
{
    // Each row of the table becomes its own document. The fen are turned into exact amounts,
    // stored as double, read back and summed, so the test covers the way through the database as
    // well as the addition.
    qm::office::OfficeSession::shared().ensureStarted();
    int n = 0;
    for (const qm::testing::DriftingSum& c : qm::testing::kDriftingSums) {
        SCOPED_TRACE(c.name);
        addDocument(++n, QStringLiteral("0101"));
        Money total;
        int row = 0;
        for (int fen : c.fen) {
            // Units of Money are fen: 9855 is 98.55, and 190 such lines make exactly 18724.50.
            const Money amount = Money::fromUnits(fen);
            addLine(n, ++row, {{"pingzhong", QStringLiteral("货品")}, {"ShuLiang", 0.1}, {"jine", amount.toDouble()}});
            total += amount;
        }
        DocumentPrintData data;
        ASSERT_EQ(read(n, QStringLiteral("0101"), data), DocumentPrintSource::Result::Found);
        EXPECT_EQ(data.amountTotal, total);
        // The quantities are exact too: 190 times 0.1 has to be 19.
        EXPECT_EQ(data.quantityTotal, Quantity::fromText(QStringLiteral("0.1")) * row);
        // Division rounded up: with six lines a page, 190 lines need (190 + 5) / 6 = 32 pages and
        // 24 lines need 4. Only this page is printed, since the totals stand there.
        const int lastPage = (row + SheetPaginator::kDocumentLines - 1) / SheetPaginator::kDocumentLines;
        PrintCapture capture;
        PrintDocuments(account(), {{DocumentSide::Sales, n, QStringLiteral("0101")}, QStringLiteral("YS"), kDay, {}}, false,
                       lastPage, lastPage);
        const QStringList pages = capture.printed();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("合计（大写）") + QString::fromUtf8(c.capitals))) << pages[0].toStdString();
        EXPECT_TRUE(pages[0].contains(QStringLiteral("数量合计:") + data.quantityTotal.plainText()));
    }
}

// Runs the TEST_P cases above once for each database engine the macro supplies.
QM_INSTANTIATE_ENGINES(DocumentPrintTest);
