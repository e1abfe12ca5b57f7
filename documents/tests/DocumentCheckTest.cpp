/*
 * Runs the document check on headers and lines built by hand, without a database or a window, and
 * compares the text and title of the failure with the expected ones. One table holds amounts
 * against price and quantity, each case run in both column sets; the other holds the order in
 * which the checks refuse. The helpers build a correct document, and a case spoils it in one or
 * two places. A passed check is compared as empty text.
 */
#include "documents/control/DocumentCheck.h"

#include <gtest/gtest.h>

#include <QDate>

#include <string>

namespace qm::documents {
namespace {

// A line of goods whose price and quantity are given whole (the column set without gain/loss
// and bonus price) or split into price + bonus price and quantity + gain/loss.
DocumentLine checkedLine(const char* price, const char* quantity, const char* amount, bool split)
{
    DocumentLine l(2);
    l.PingZhong = QStringLiteral("螺丝");
    const auto p = core::UnitPrice::fromText(QString::fromLatin1(price));
    const auto q = core::Quantity::fromText(QString::fromLatin1(quantity));
    const auto third = core::UnitPrice::fromText(QStringLiteral("0.001"));
    const auto half = core::Quantity::fromText(QStringLiteral("0.5"));
    // The split leaves both sums unchanged, so one expected result serves both column sets. Price
    // 2 and quantity 3 become 1.999 + 0.001 and 2.5 + 0.5; a quantity of 0 becomes -0.5 + 0.5,
    // which is zero only as a sum.
    l.DJ = split ? p - third : p;
    l.JCJG = split ? third : core::UnitPrice();
    l.SL = split ? q - half : q;
    l.YK = split ? half : core::Quantity();
    // Half to even turns 0.005 into 0.00, and so the first case below counts as a line without an
    // amount.
    l.JinE = core::Money::fromText(QString::fromLatin1(amount), core::HalfRounding::ToEven);
    return l;
}

DocumentCheckHeader marchHeader()
{
    DocumentCheckHeader h;
    h.date = QDate(2024, 3, 15);
    // A different day of the same month as the document date: the two need to agree in month and
    // year, not in day.
    h.workDate = QDate(2024, 3, 1);
    return h;
}

DocumentLines linesOf(const QVector<DocumentLine>& lines)
{
    DocumentLines out(2);
    out.cutToTemplate();
    for (const DocumentLine& l : lines)
        out.append(l);
    return out;
}

const QString kIncomplete = QStringLiteral("第 <1> 行单据分录 数据不完整！缺少品种或金额！");
const QString kMismatch = QStringLiteral("第 <1> 行单据分录 数量、单价、金额数值关系不符！");

TEST(DocumentCheck, AmountsAgainstPriceTimesQuantityInBothColumnSets)
{
    struct Case {
        const char* name;
        const char* price;
        const char* quantity;
        const char* amount;
        const QString* refusal;
    };
    // A difference of 0.01 still passes and anything above it is refused. 3.333 x 2 is 6.666, so
    // 6.67 is 0.004 off and 6.68 is 0.014 off. 10.0000001 against 9.99 is 0.0100001 off, which
    // shows up only if the seventh decimal of the price is kept. With a price or quantity of zero
    // there is no comparison.
    const Case cases[] = {
        {"half a fen rounds to no amount", "0.005", "1", "0.005", &kIncomplete},
        {"a negative amount", "-5", "1", "-5", nullptr},
        {"one fen", "0.01", "1", "0.01", nullptr},
        {"3.333 x 2 = 6.67, 0.004 off", "3.333", "2", "6.67", nullptr},
        {"3.333 x 2 = 6.68, 0.014 off", "3.333", "2", "6.68", &kMismatch},
        {"exactly a fen off", "10", "1", "10.01", nullptr},
        {"just over a fen off", "10.0000001", "1", "9.99", &kMismatch},
        {"no quantity: any amount", "10", "0", "50", nullptr},
        {"no price: any amount", "0", "3", "50", nullptr},
    };
    for (const bool split : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (split ? " (split)" : " (whole)"));
            const DocumentLine l = checkedLine(c.price, c.quantity, c.amount, split);
            const auto failure = DocumentCheck::run(marchHeader(), linesOf({l}));
            EXPECT_EQ(failure ? failure->text : QString(), c.refusal ? *c.refusal : QString());
            if (failure) {
                EXPECT_EQ(failure->title, QStringLiteral("强制！"));
            }
        }
    }
}

TEST(DocumentCheck, TheFirstFailureOnlyInTheOrderOfTheChecks)
{
    // 2 x 3 = 6 passes. The copies below differ from it in one respect each, so a refusal can be
    // traced to that respect.
    const DocumentLine good = checkedLine("2", "3", "6", false);
    DocumentLine noGoods = good;
    noGoods.PingZhong.clear();
    DocumentLine noWarehouse = good;
    // Marks the warehouse as required while none is given.
    noWarehouse.PZKC = true;
    DocumentLine noDimension = good;
    noDimension.dims[2] = {true, QStringLiteral("dimdept"), QStringLiteral("部门"), 0, {}};
    DocumentLine partnerless = good;
    partnerless.PZwldw = true; // the line partner is never asked for

    DocumentCheckHeader noPartner = marchHeader();
    noPartner.partner = true;
    DocumentCheckHeader noBank = marchHeader();
    noBank.dimensionRows = {{QStringLiteral("银行科目"), QString()}};
    DocumentCheckHeader lastYear = marchHeader();
    // The same month a year earlier, so comparing month numbers alone would let it through.
    lastYear.date = QDate(2023, 3, 15);
    DocumentCheckHeader nextMonth = marchHeader();
    nextMonth.date = QDate(2024, 4, 1);

    struct Case {
        const char* name;
        DocumentCheckHeader header;
        QVector<DocumentLine> lines;
        QString text;
        QString title;
    };
    // Header checks come before the lines and the lines before the date, and the first failure
    // ends the run. The titles differ too: header refusals end in a half-width exclamation mark,
    // line and date refusals in a full-width one, and a document without lines has no title.
    const Case cases[] = {
        {"all well", marchHeader(), {good, partnerless}, {}, {}},
        {"the header before the lines", noPartner, {noGoods}, QStringLiteral("票据往来单位不能为空!"), QStringLiteral("强制!")},
        {"a header dimension", noBank, {good}, QStringLiteral("辅助核算:银行科目不能为空!"), QStringLiteral("强制!")},
        {"lines 2 and 4 fail: line 2 only",
         marchHeader(),
         {good, noWarehouse, good, noGoods},
         QStringLiteral("第 <2> 行单据分录 仓库不能为空!"),
         QStringLiteral("强制！")},
        {"a line dimension",
         marchHeader(),
         {noDimension},
         QStringLiteral("第 <1> 行单据分录 部门 不能为空!"),
         QStringLiteral("强制！")},
        {"no lines", marchHeader(), {}, QStringLiteral("无单据明细，不能保存！"), QString()},
        {"the business month of another year", lastYear, {good}, QStringLiteral("单据日期不正确!"), QStringLiteral("强制！")},
        {"another month", nextMonth, {good}, QStringLiteral("单据日期不正确!"), QStringLiteral("强制！")},
        {"lines before the date", lastYear, {noGoods}, kIncomplete, QStringLiteral("强制！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = DocumentCheck::run(c.header, linesOf(c.lines));
        EXPECT_EQ(failure ? failure->text : QString(), c.text);
        EXPECT_EQ(failure ? failure->title : QString(), c.title);
    }
}

} // namespace
} // namespace qm::documents
