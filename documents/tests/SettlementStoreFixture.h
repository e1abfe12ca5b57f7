#pragma once

#include "documents/settlement/SettlementDocumentStore.h"
#include "documents/tests/DocumentsFixture.h"

#include <optional>

namespace qm::documents::testing {

// The settlement documents of "demo" in March 2024: bill types 1001 销售, 2001 采购, 3001 收款 and
// 4001 付款 numbered "XS" + YYYYMM + 4 digits, the books opened in January, no month closed.
class SettlementStoreTest : public DocumentsTest {
protected:
    void SetUp() override;

    static const QDate kWorkDate;
    static const QString kUser;  // "demo"
    static const QString kStamp; // "demo[演示]"

    SettlementDocumentStore store(core::DocumentSide side) { return SettlementDocumentStore(db(), side); }
    static SettlementContext context(const QString& billType, const QDate& workDate = kWorkDate);
    // A document of `billType` dated `date` made by "demo", with `lines` lines of 2 × 5.00.
    static SettlementDocument document(const QString& billType, int lines = 1, const QDate& date = kWorkDate);
    void setPeriod(std::optional<int> opening, std::optional<int> closed, bool opened = true);
    // A stored header written as it stands.
    void addStored(const QString& master, int autoNum, const QString& billType, const QString& number, const QDate& date,
                   const QString& maker);
    int lineCount(const QString& child, int autoNum);
};

} // namespace qm::documents::testing
