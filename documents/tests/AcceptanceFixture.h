#pragma once

#include "common/lists/StoreResult.h"
#include "documents/acceptance/AcceptanceBill.h"
#include "documents/tests/DocumentsFixture.h"

namespace qm::documents::testing {

// Partners, receipts and stored batches for the acceptance-bill tests.
class AcceptanceTest : public DocumentsTest {
protected:
    void addPartner(int id, const QString& name);
    void addReceipt(const QString& number, int payer, double amount, bool isVoid = false, const QString& batch = {});
    // A bill dated in March 2024 with the amount's text read exactly.
    static AcceptanceBill bill(const QString& piaoHao, const char* amount, const QString& note = {});
    // Stores a batch of `bills` against the receipt (which must be free) and returns its number.
    QString takeIn(int partner, const QString& receipt, const char* receiptAmount, const AcceptanceBills& bills,
                   const QDate& businessDate = QDate(2024, 3, 20));
    // The same intake as the window makes it: its batch number, or its refusal.
    common::StoreValue<QString> intake(int partner, const QString& receipt, const char* receiptAmount,
                                       const AcceptanceBills& bills, const QDate& businessDate = QDate(2024, 3, 20));
};

} // namespace qm::documents::testing
