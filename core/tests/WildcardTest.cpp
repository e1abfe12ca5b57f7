/*
 * Pins down the pattern language of likeMatch() with a table of texts and patterns, then its case
 * folding, the patterns it rejects and its behaviour on long inputs. A pattern has to cover the
 * whole text.
 */
#include "core/Wildcard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qm::core {
namespace {

TEST(Wildcard, MatchesTheWholeText)
{
    struct Case {
        const char* name;
        const char* text;
        const char* pattern;
        bool expected;
    };
    // Within brackets, "!" negates only in first place and "-" forms a range only between two
    // characters; elsewhere both stand for themselves. Brackets also take the special meaning from
    // "*" and "[". An empty list consumes nothing, so "a[]b" matches "ab".
    const Case cases[] = {
        {"exact", "1002", "1002", true},
        {"prefix only is no match", "100201", "1002", false},
        {"question mark one char", "1002", "100?", true},
        {"question mark needs a char", "100", "100?", false},
        {"hash a digit", "1002", "100#", true},
        {"hash refuses a letter", "100a", "100#", false},
        {"star any run", "1002-01-03", "1002*", true},
        {"star empty run", "1002", "1002*", true},
        {"star in the middle", "1002-01-03", "1002*03", true},
        {"several stars", "abcabc", "*b*c", true},
        {"star cannot skip a missing end", "abcab", "*b*c", false},
        {"list", "b", "[abc]", true},
        {"list miss", "d", "[abc]", false},
        {"range", "m", "[a-z]", true},
        {"negated list", "d", "[!abc]", true},
        {"negated list miss", "a", "[!abc]", false},
        {"negated range", "5", "[!a-z]", true},
        {"dash at the end is literal", "-", "[a-]", true},
        {"dash at the start is literal", "-", "[-a]", true},
        {"bang not first is literal", "!", "[a!]", true},
        {"bracket escapes star", "*", "[*]", true},
        {"escaped star is not a wildcard", "x", "[*]", false},
        {"escaped open bracket", "[", "[[]", true},
        {"close bracket alone is literal", "]", "]", true},
        {"empty list matches zero characters", "ab", "a[]b", true},
        {"chinese", "银行存款", "银行*", true},
        {"chinese question mark", "现金", "现?", true},
        {"case matters by default", "ABC", "abc", false},
        {"empty text empty pattern", "", "", true},
        {"empty text star", "", "*", true},
        {"empty text question", "", "?", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(likeMatch(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.expected);
    }
}

TEST(Wildcard, CaseInsensitiveComparison)
{
    EXPECT_TRUE(likeMatch("ABC", "abc", Qt::CaseInsensitive));
    EXPECT_TRUE(likeMatch("Q", "[a-z]", Qt::CaseInsensitive));
    // Negation applies to the folded comparison: Q counts as lying within a-z, so the negated
    // range refuses it.
    EXPECT_FALSE(likeMatch("Q", "[!a-z]", Qt::CaseInsensitive));
}

TEST(Wildcard, InvalidPatternsThrow)
{
    // An unclosed list and a descending range are errors of the pattern, reported by exception and
    // not as a mere mismatch.
    EXPECT_THROW(likeMatch("a", "[abc"), std::invalid_argument);
    EXPECT_THROW(likeMatch("a", "[z-a]"), std::invalid_argument);
}

TEST(Wildcard, LongRunsOfStarsStayFast)
{
    const QString text(2000, u'a');
    // No "b" occurs in the text, so every attempt must fail. A matcher that backtracked through
    // all 30 stars would try an enormous number of splits. There is no time limit here, so such
    // slowness would show as a hang, not as a failed check.
    EXPECT_FALSE(likeMatch(text, QString(30, u'*') + u'b'));
}

} // namespace
} // namespace qm::core
