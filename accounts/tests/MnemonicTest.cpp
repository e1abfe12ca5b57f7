/*
 * Checks how pinyin initials are made from names, first by the function itself and then through
 * the gethzpy procedure and the account editor's store. The procedure and the store need a
 * connection, so those checks run on the fixture's engines.
 */
#include "accounts/chart/AccountEditorStore.h"
#include "common/text/Mnemonic.h"
#include "accounts/tests/AccountsFixture.h"

#include "platform/db/ProcedureRegistry.h"

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;

TEST(Mnemonic, PinyinInitialsOfNames)
{
    struct Row {
        const char* name;
        const char* text;
        const char* mnemonic;
    };
    const Row rows[] = {
        {"plain", "库存现金", "KCXJ"},
        {"bank reading of 行", "银行存款", "YHCK"},
        {"long-term reading of 长", "长期股权投资", "CQGQTZ"},
        {"latin letters kept", "ABC公司", "ABCGS"},
        {"lower case raised, digits kept", "b2仓库", "B2CK"},
        {"full-width letters", "ＡＢ类", "ABL"},
        {"blanks and punctuation dropped", "应交税费 - 增值税（进项）", "YJSFZZSJX"},
        {"empty", "", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(common::Mnemonic::of(QString::fromUtf8(r.text)), QString::fromUtf8(r.mnemonic)) << r.name;

    // The initial of 水 is S, so the result is a run of S cut at kMaxLength and not forty letters
    // long.
    const QString longName = QString(40, QChar(0x6C34)); // 水 forty times
    EXPECT_EQ(common::Mnemonic::of(longName), QString(common::Mnemonic::kMaxLength, u'S'));
}

class GethzpyTest : public AccountsTest {};

TEST_P(GethzpyTest, TheProcedureAnswersOnEveryConnection)
{
    // The blanks around the name must not reach the mnemonic. The answer comes back in the same
    // list, in the entry set up with true, and is read as ZJM without the @.
    qm::db::ProcParams params = {{QStringLiteral("@HZ"), QStringLiteral(" 应收账款 ")},
                                 {QStringLiteral("@ZJM"), QString(), true}};
    db().call(QStringLiteral("gethzpy"), params);
    EXPECT_EQ(qm::db::paramValue(params, QStringLiteral("ZJM")).toString(), QStringLiteral("YSZK"));
    EXPECT_EQ(AccountEditorStore(db()).mnemonic(QStringLiteral("财务费用")), QStringLiteral("CWFY"));
}

QM_INSTANTIATE_ENGINES(GethzpyTest);
