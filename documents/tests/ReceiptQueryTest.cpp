/*
 * Checks which receipt numbers a search returns for a table of filters, all run against one set of
 * three partners and six receipts. Since the rows are shared, a row added for one case can change
 * the expected numbers of the others.
 */
#include "documents/receipts/ReceiptQuery.h"
#include "platform/testing/LockedWrites.h"
#include "documents/tests/DocumentsFixture.h"
#include "documents/tests/ReceiptRows.h"

namespace qm::documents {
namespace {

using testing::insertReceiptRow;
using testing::ReceiptRow;

class ReceiptQueryTest : public testing::DocumentsTest {
protected:
    static ReceiptQueryFilter where(const char* number, const char* payer = "", const char* transfer = "", bool voided = false)
    {
        // Filled by position, so the order here must follow the fields of ReceiptQueryFilter.
        return {QString::fromUtf8(number), QString::fromUtf8(payer), QString::fromUtf8(transfer), voided};
    }
    QStringList found(const ReceiptQueryFilter& filter)
    {
        QStringList numbers;
        const db::RowSet rs = ReceiptQuery(db()).search(filter);
        for (int i = 0; i < rs.recordCount(); ++i)
            numbers << db::RowSet::toText(rs.valueAt(i, ReceiptQuery::kNumber));
        // Sorting leaves the order of the search untested, but a receipt returned twice would
        // still show up as a duplicate.
        numbers.sort();
        return numbers;
    }
};

// Receipts and refunds alike by void state; the number anywhere, partners by the beginning of
// their names; "%" and "_" typed are plain characters; blanks alone add no condition.
TEST_P(ReceiptQueryTest, ConditionsTakenLiterally)
{
    // The two names starting with 北方 tell a literal underscore from a wildcard: as a wildcard, 北方_
    // would also match 北方煤业.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (1, '华东公司', 'HD'), (2, '北方_公司', 'BF'), "
                       "(3, '北方煤业', 'BM')"));
    // Payer 9 has no partner row, yet 0009999 must still be found when no condition is set. The
    // last 1 of 0003456 is its transfer partner; that of 0005555 marks it void.
    for (const ReceiptRow& r : std::initializer_list<ReceiptRow>{{"0001012"},
                                                                 {"00010%2", 1, 2},
                                                                 {"0003456", 1, 3, "2024-03-20", "100", 0, 0, "", 0, 0, 1},
                                                                 {"0009999", 1, 9},
                                                                 {"TK24030012", 2, 1},
                                                                 {"0005555", 1, 1, "2024-03-20", "100", 0, 1}})
        insertReceiptRow(db(), r);

    struct Case {
        const char* name;
        ReceiptQueryFilter filter;
        QStringList expected;
    };
    // clang-format off
    const Case cases[] = {
        {"no condition: every row not void", where(""), {"0001012", "00010%2", "0003456", "0009999", "TK24030012"}},
        {"void rows", where("", "", "", true), {"0005555"}},
        {"number anywhere, refunds too", where("12"), {"0001012", "TK24030012"}},
        {"percent sign literal", where("0%"), {"00010%2"}},
        {"blanks add nothing", where("   ", "  ", " "),
         {"0001012", "00010%2", "0003456", "0009999", "TK24030012"}},
        {"payer by beginning, trimmed", where("", " 北方 "), {"00010%2", "0003456"}},
        {"underscore literal", where("", "北方_"), {"00010%2"}},
        {"transfer partner", where("", "", "华东"), {"0003456"}},
        {"a quote searched literally", where("'"), {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Both sides need the same sort: the first case lists 0001012 before 00010%2, but "%"
        // sorts ahead of "1".
        QStringList expected = c.expected;
        expected.sort();
        // A mismatch is reported under the case's name and the remaining cases still run.
        EXPECT_EQ(found(c.filter), expected) << c.name;
    }
}

QM_INSTANTIATE_ENGINES(ReceiptQueryTest);

} // namespace
} // namespace qm::documents
