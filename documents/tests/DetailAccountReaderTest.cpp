/*
 * Checks that DetailAccountReader turns an account ID into a code only for a detail account,
 * against rows written directly to Category.
 */
#include "documents/control/DetailAccountReader.h"
#include "documents/tests/DocumentsFixture.h"
#include "platform/testing/LockedWrites.h"

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using DetailAccountReaderTest = testing::DocumentsTest;

// The picked ID gives a detail account's code, trimmed; a parent account or an unknown ID none.
TEST_P(DetailAccountReaderTest, OnlyADetailAccountGivesItsCode)
{
    // The detail account's Code ends in a space to show the trimming; its CodeXH has none, so idOf
    // still finds the row.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Detail) VALUES "
                       "('1002-9', '1002-9', '银行', '银行', 0), ('1002-9-01 ', '1002-9-01', '工行', '银行\\\\工行', 1)"));
    const auto idOf = [this](const char* code) {
        return number(QStringLiteral("SELECT ID FROM Category WHERE CodeXH = ?"), {QString::fromLatin1(code)});
    };
    DetailAccountReader reader(db());
    EXPECT_EQ(reader.codeOf(idOf("1002-9-01")), QStringLiteral("1002-9-01"));
    EXPECT_EQ(reader.codeOf(idOf("1002-9")), QString()) << "no detail account";
    // One more than the highest ID belongs to no row, whatever accounts the fixture holds.
    EXPECT_EQ(reader.codeOf(number(QStringLiteral("SELECT max(ID) FROM Category")) + 1), QString());
}

QM_INSTANTIATE_ENGINES(DetailAccountReaderTest);

} // namespace
} // namespace qm::documents
