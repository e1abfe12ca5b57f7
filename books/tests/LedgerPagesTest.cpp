// The ledger pages read back from the office: 25 rows a page with the second page's rows cleared,
// the heading and filter text, the month and day rules, the unit prices of the quantity-amount
// page, and a preview stopped after its first page.

#include "books/detail/DetailLedgerGrid.h"
#include "books/pages/LedgerPageWriter.h"
#include "books/tests/LedgerFixture.h"

#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/ReferenceFile.h"

#include <gtest/gtest.h>

namespace qm::books {
namespace {

class LedgerPagesTest : public testing::LedgerTest {
protected:
    // A grid row as the detail ledger's grid keeps it: dates, numbers and figures as values.
    static QVariant money(double value) { return QVariant::fromValue(core::Money::fromDouble(value)); }
    static QVariantList gridRow(const QDate& date, std::optional<int> number, const QString& summary, const QVariant& debit,
                                const QVariant& debitQuantity, const QVariant& credit, const QVariant& creditQuantity,
                                const QVariant& balance, const QVariant& quantity)
    {
        return {date.isValid() ? QVariant(date) : QVariant(QString()),
                number ? QVariant(*number) : QVariant(QString()),
                summary,
                QStringLiteral("RMB"),
                debit,
                debitQuantity,
                credit,
                creditQuantity,
                QStringLiteral("借 "),
                balance,
                quantity};
    }
    // An opening row and `lines` lines over February and March with their total rows.
    static QVector<QVariantList> ledgerRows(int lines)
    {
        QVector<QVariantList> rows{gridRow({}, {}, QStringLiteral("期初余额"), {}, {}, {}, {}, money(1000), money(0))};
        for (int i = 0; i < lines; ++i) {
            const QDate date = QDate(2024, 2, 20).addDays(i);
            rows << gridRow(date, i + 1, QStringLiteral("行%1").arg(i + 1), money(1000), money(4), money(0), money(0),
                            money(2000 + 1000 * i), money(4));
        }
        return rows;
    }
    LedgerPageHeading heading() const
    {
        return {QStringLiteral("1002"), QStringLiteral("银行 存款"), QStringLiteral("测试公司"), QStringLiteral("2024年"),
                QStringLiteral("甲 = 甲一 或 仓库核算 = 东库")};
    }
};

TEST_P(LedgerPagesTest, AmountPagesTakeTwentyFiveRowsAPage)
{
    const core::ListSheet list = LedgerPageWriter::listSheet(LedgerPageWriter::amountLedger(), heading(), ledgerRows(25));
    EXPECT_EQ(list.pageCount(), 2);
    EXPECT_EQ(LedgerPageWriter::listSheet(LedgerPageWriter::amountLedger(), heading(), ledgerRows(24)).pageCount(), 1);
    EXPECT_EQ(LedgerPageWriter::listSheet(LedgerPageWriter::amountLedger(), heading(), {}).pageCount(), 0);

    qm::testing::PrintCapture capture; // the previews
    qm::testing::SheetRecorder sheets;
    dialogs->answer(ui::Answer::Yes, QStringLiteral("是否继续查看下一页?"));
    LedgerPageWriter::preview(list);
    ASSERT_EQ(sheets.pages().size(), 2);
    EXPECT_TRUE(qm::testing::matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/pages/amount-26.csv")));
}

TEST_P(LedgerPagesTest, QuantityPagesDivideByNonZeroQuantitiesOnly)
{
    QVector<QVariantList> rows = ledgerRows(1);
    rows << gridRow(QDate(2024, 2, 21), 2, QStringLiteral("无数量"), money(30), money(0), money(10), money(3), money(1020),
                    money(0));
    const core::ListSheet list = LedgerPageWriter::listSheet(LedgerPageWriter::quantityLedger(), heading(), rows);
    qm::testing::PrintCapture capture; // the previews
    qm::testing::SheetRecorder sheets;
    LedgerPageWriter::preview(list);
    ASSERT_EQ(sheets.pages().size(), 1);
    EXPECT_TRUE(dialogs->texts().isEmpty()) << "no question after the last page";
    EXPECT_TRUE(qm::testing::matchesReference(sheets.csv(), QStringLiteral(QM_TEST_SOURCE_DIR "/pages/quantity.csv")));
}

TEST_P(LedgerPagesTest, NoAfterTheFirstPageEndsThePreview)
{
    const core::ListSheet list = LedgerPageWriter::listSheet(LedgerPageWriter::amountLedger(), heading(), ledgerRows(60));
    EXPECT_EQ(list.pageCount(), 3);
    qm::testing::PrintCapture capture; // the previews
    qm::testing::SheetRecorder sheets;
    dialogs->answer(ui::Answer::No, QStringLiteral("是否继续查看下一页?"));
    LedgerPageWriter::preview(list);
    EXPECT_EQ(sheets.pages().size(), 1);
}

QM_INSTANTIATE_WIDGET_SUITE(LedgerPagesTest);

} // namespace
} // namespace qm::books
