/*
 * Plants partners and receipts with plain INSERTs and takes bills in through
 * AcceptanceBatchWriter, so the batches under test are rows written by the real intake. Tests that
 * expect success call takeIn, which reports a refusal as a failure; tests that expect a refusal
 * call intake and read its message. Partners and receipts have to be added before the intake that
 * names them.
 */
#include "documents/tests/AcceptanceFixture.h"
#include "platform/testing/LockedWrites.h"

#include "documents/acceptance/AcceptanceBatchWriter.h"

#include <QDateTime>

namespace qm::documents::testing {

void AcceptanceTest::addPartner(int id, const QString& name)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (?, ?)"), {id, name});
}

// An empty `batch` gives a free receipt. Any other text also sets IsChenDui to 1, but no batch row
// is created for it.
void AcceptanceTest::addReceipt(const QString& number, int payer, double amount, bool isVoid, const QString& batch)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Receipt (PJHM, SDRQ, SDDW, JinE, KuanXiangLB, ZF, IsChenDui, ChenDuiBH) "
                       "VALUES (?, ?, ?, ?, 1, ?, ?, ?)"),
        {number, QDateTime(QDate(2024, 3, 1), QTime()), payer, amount, isVoid ? 1 : 0, batch.isEmpty() ? 0 : 1, batch});
}

AcceptanceBill AcceptanceTest::bill(const QString& piaoHao, const char* amount, const QString& note)
{
    return {QDate(2024, 3, 1),
            QDate(2024, 9, 1),
            piaoHao,
            QStringLiteral("出票公司"),
            QStringLiteral("工商银行"),
            core::Money::fromText(QString::fromLatin1(amount)),
            note};
}

QString AcceptanceTest::takeIn(int partner, const QString& receipt, const char* receiptAmount, const AcceptanceBills& bills,
                               const QDate& businessDate)
{
    const common::StoreValue<QString> batch = intake(partner, receipt, receiptAmount, bills, businessDate);
    // EXPECT rather than ASSERT, because a fatal assertion can be used only in a function
    // returning void.
    EXPECT_TRUE(batch) << batch.result.message.toStdString();
    return batch.value;
}

common::StoreValue<QString> AcceptanceTest::intake(int partner, const QString& receipt, const char* receiptAmount,
                                                   const AcceptanceBills& bills, const QDate& businessDate)
{
    return AcceptanceBatchWriter(db()).takeIn({partner, QStringLiteral("出纳甲"), businessDate}, receipt,
                                              core::Money::fromText(QString::fromLatin1(receiptAmount)), bills);
}

} // namespace qm::documents::testing
