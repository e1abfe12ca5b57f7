#include "core/CodeCondition.h"
#include "platform/testing/LockedWrites.h"

#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::core;
using qm::testing::DbTest;

TEST(CodeCondition, LikeTextTakesWildcardsLiterally)
{
    struct Case {
        const char* name;
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"plain code", "1001-3", "1001-3"},
        {"percent", "10%", "10\\%"},
        {"underscore", "1_0", "1\\_0"},
        {"the escape character itself", "a\\b", "a\\\\b"},
        {"empty", "", ""},
        {"Chinese text", "现金_", "现金\\_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escapeLike(QString::fromUtf8(c.text)), QString::fromUtf8(c.escaped));
    }
    EXPECT_EQ(likeBelow(QStringLiteral("1_01")), QStringLiteral("1\\_01-%"));
    EXPECT_EQ(likePrefix(QStringLiteral("1%")), QStringLiteral("1\\%%"));
}

class CodeConditionTest : public DbTest {
protected:
    // The codes of the rows the condition selects, sorted here: the engines' collations differ.
    QStringList select(const CodeCondition& c)
    {
        const db::RowSet rs = account().query(QStringLiteral("SELECT Code FROM tmpCodes WHERE ") + c.sql, c.params);
        QStringList out;
        for (int r = 0; r < rs.recordCount(); ++r)
            out << db::RowSet::toText(rs.valueAt(r, 0));
        out.sort();
        return out;
    }
};

// A code with LIKE's wildcards in it, and codes that only look alike, on each engine.
TEST_P(CodeConditionTest, TheCodeAndItsSubCodesAndNothingThatLooksAlike)
{
    qm::testing::locked(account()).execute(QStringLiteral("CREATE TEMPORARY TABLE tmpCodes (Code VARCHAR(40))"));
    for (const char* code :
         {"1001", "1001-1", "1001-1-2", "10011", "1002", "1_01", "1_01-1", "1x01", "1x01-1", "1%", "1%-1", "19"})
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO tmpCodes (Code) VALUES (?)"),
                                               {QString::fromLatin1(code)});

    struct Case {
        const char* name;
        CodeCondition condition;
        QStringList expected;
    };
    const Case cases[] = {
        {"account and below",
         CodeCondition::codeAndBelow(QStringLiteral("Code"), QStringLiteral("1001")),
         {"1001", "1001-1", "1001-1-2"}},
        {"below only", CodeCondition::below(QStringLiteral("Code"), QStringLiteral("1001")), {"1001-1", "1001-1-2"}},
        {"underscore is no wildcard",
         CodeCondition::codeAndBelow(QStringLiteral("Code"), QStringLiteral("1_01")),
         {"1_01", "1_01-1"}},
        {"percent is no wildcard", CodeCondition::below(QStringLiteral("Code"), QStringLiteral("1%")), {"1%-1"}},
        {"begins with", CodeCondition::beginsWith(QStringLiteral("Code"), QStringLiteral("1%")), {"1%", "1%-1"}},
        {"a leaf has nothing below", CodeCondition::below(QStringLiteral("Code"), QStringLiteral("1002")), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList expected = c.expected;
        expected.sort();
        EXPECT_EQ(select(c.condition), expected);
    }
}

QM_INSTANTIATE_ENGINES(CodeConditionTest);
