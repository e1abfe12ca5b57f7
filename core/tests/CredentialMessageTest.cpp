/*
 * Builds credential messages and parses them back, checking both directions against fixed bytes
 * and values. A message is the scrambled user and the scrambled password, each padded with blanks
 * to 20 characters, then a tail from position 40 with the timeout and, where present, the lengths
 * of the two texts. Those lengths let parse() tell a scrambled blank from padding.
 */
#include "core/CredentialMessage.h"
#include "core/JiaMiMod.h"

#include <gtest/gtest.h>

#include <stdexcept>

using qm::core::CredentialMessage;
using namespace qm::core::JiaMiMod;

namespace {

const QString kKey = QStringLiteral("wenTrop@Z539");

TEST(CredentialMessage, BuildsTheDocumentedLayout)
{
    const QByteArray m = CredentialMessage::build(kKey, QStringLiteral("postgres"), QStringLiteral("Secret 2024!"), 30);
    ASSERT_GE(m.size(), 41);
    EXPECT_EQ(m.left(20), QByteArray("X'_steW7            "));
    EXPECT_EQ(m.mid(20, 20), QByteArray(";|OqrgqU`\\Lz        "));
    // The tail is not padded: 30 is the timeout, 8 the length of "postgres" and 12 that of "Secret
    // 2024!".
    EXPECT_EQ(m.mid(40), QByteArray("30/8/12"));

    const CredentialMessage back = CredentialMessage::parse(kKey, m);
    EXPECT_EQ(back.user, QStringLiteral("postgres"));
    EXPECT_EQ(back.password, QStringLiteral("Secret 2024!"));
    EXPECT_EQ(back.commandTimeout, 30);
}

// "pw4" scrambles to "X/ ": the padding would swallow its last character; the lengths keep it.
TEST(CredentialMessage, ScrambledTextEndingWithABlankSurvives)
{
    const QByteArray m = CredentialMessage::build(kKey, QStringLiteral("pw4"), QStringLiteral("pw4"), 15);
    const CredentialMessage back = CredentialMessage::parse(kKey, m);
    EXPECT_EQ(back.user, QStringLiteral("pw4"));
    EXPECT_EQ(back.password, QStringLiteral("pw4"));

    // A message without the lengths is read as the fields trimmed: the blank is lost.
    const QByteArray plain = m.left(40) + "15";
    // "X/ " is trimmed to "X/", which turns back into "pw": the lost blank costs the password its
    // last character.
    EXPECT_EQ(CredentialMessage::parse(kKey, plain).password, QStringLiteral("pw"));
}

TEST(CredentialMessage, TimeoutIsTheNumberAtTheStartOfItsField)
{
    // Text without a number gives 0, but a number outside qint16 gives no value: 40000 is above
    // 32767. Halves go to the even neighbour, so 30.5 and 31.5 become 30 and 32.
    struct Row {
        const char* name;
        QByteArray field;
        std::optional<qint16> timeout;
    };
    const Row rows[] = {
        {"digits", "30", 30},
        {"digits then letters", "30abc", 30},
        {"no digits", "", 0},
        {"letters only", "abc", 0},
        {"blanks inside", " 3 0", 30},
        {"half rounds to even down", "30.5", 30},
        {"half rounds to even up", "31.5", 32},
        {"exponent", "3E1", 30},
        {"negative", "-5", -5},
        {"beyond 16 bits", "40000", std::nullopt},
        {"with lengths", "45/3/4", 45},
    };
    // Forty blanks stand for two empty fields, so that r.field starts exactly where the timeout is
    // read.
    const QByteArray head = QByteArray(40, ' ');
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(CredentialMessage::parse(kKey, head + r.field).commandTimeout, r.timeout);
    }
    EXPECT_EQ(CredentialMessage::parse(kKey, "short").commandTimeout, 0);
}

TEST(CredentialMessage, ShortMessagesGiveShortValues)
{
    // The message ends after two characters, with neither padding nor tail; parse() must take what
    // is there.
    const QString user = ScrambleText(kKey, QStringLiteral("sa"));
    const CredentialMessage m = CredentialMessage::parse(kKey, user.toLatin1());
    EXPECT_EQ(m.user, QStringLiteral("sa"));
    EXPECT_TRUE(m.password.isEmpty());
}

TEST(CredentialMessage, RefusesFieldsLongerThanTwenty)
{
    // The limit is inclusive: 21 characters throw, 20 fill the field with no padding left.
    EXPECT_THROW(CredentialMessage::build(kKey, QString(21, u'u'), QStringLiteral("p"), 30), std::invalid_argument);
    EXPECT_NO_THROW(CredentialMessage::build(kKey, QString(20, u'u'), QString(20, u'p'), 30));
}

} // namespace
