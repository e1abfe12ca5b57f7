/*
 * Checks how the column layout of the account list is read from CateListOption, turned into grid
 * columns and saved again. The table keeps the whole layout in one row, with a flag column for
 * each field and a title column beside it, so load and save both depend on that row being there.
 * load returns the columns, gridColumns reduces them to those the grid shows, and save takes the
 * loaded columns together with the wanted flags.
 */
#include "accounts/chart/AccountListLayout.h"
#include "accounts/tests/AccountsFixture.h"
#include "platform/testing/LockedWrites.h"

using namespace qm;
using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {

class AccountListLayoutTest : public AccountsTest {
protected:
    // Reads the table afresh on each call, so a check after save sees what was stored. gtest's
    // ASSERT macros need a function returning void, hence EXPECT with an empty list as the
    // fallback.
    QVector<ListColumn> layout()
    {
        const auto l = AccountListLayout(db()).load();
        EXPECT_TRUE(l.has_value());
        return l.value_or(QVector<ListColumn>{});
    }
    // Takes the field of each column as it stands, blank ones included, unlike
    // AccountListLayout::fields, which is tested below.
    static QStringList fields(const QVector<ListColumn>& columns) { return collect(columns, &ListColumn::field); }
};

} // namespace

TEST_P(AccountListLayoutTest, TheShippedLayoutStartsWithTheCode)
{
    const QVector<ListColumn> columns = layout();
    ASSERT_FALSE(columns.isEmpty());
    EXPECT_EQ(columns.first().field, QStringLiteral("Code"));
    EXPECT_EQ(columns.first().title, QStringLiteral("科目代码"));
    EXPECT_EQ(columns.first().width, 1500);
    const QStringList shown = fields(AccountListLayout::gridColumns(columns));
    EXPECT_TRUE(shown.contains(QStringLiteral("Name")) && shown.contains(QStringLiteral("Detail")));
    // The comparison works both ways: a listed field must be a yes/no column, and a field not
    // listed must not be one.
    for (const ListColumn& c : columns)
        EXPECT_EQ(c.yesNo, c.field == u"Detail" || c.field == u"Quantity" || c.field == u"jffs" || c.field == u"dffs"
                               || c.field == u"XjRjz" || c.field == u"yhrjz" || c.field == u"HPGL" || c.field == u"wldw"
                               || c.field == u"cashrun_ID" || c.field == u"XMHS_ID" || c.field == u"CKGL")
            << c.field.toStdString();
}

TEST_P(AccountListLayoutTest, SavingKeepsCodeNameAndDetailShown)
{
    AccountListLayout store(db());
    // The three false flags are overruled, and pathname reaches PathName although the letter case
    // differs. The grid keeps the layout's order, not that of the map, which sorts by key.
    ASSERT_TRUE(store
                    .save(layout(), {{QStringLiteral("Code"), false},
                                     {QStringLiteral("Name"), false},
                                     {QStringLiteral("Detail"), false},
                                     {QStringLiteral("pathname"), true}})
                    .ok);
    EXPECT_EQ(fields(AccountListLayout::gridColumns(layout())), (QStringList{"Code", "Name", "PathName", "Detail"}));
    // Saving without a change keeps the same flags.
    QMap<QString, bool> same;
    for (const ListColumn& c : layout())
        same.insert(c.field, c.shown);
    ASSERT_TRUE(store.save(layout(), same).ok);
    EXPECT_EQ(fields(AccountListLayout::gridColumns(layout())), (QStringList{"Code", "Name", "PathName", "Detail"}));
}

TEST_P(AccountListLayoutTest, EmptyFlagsReadAsHiddenAndTitlesAreTrimmed)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE CateListOption SET ZJM = NULL, Name_Title = '  名称  '"));
    const QVector<ListColumn> columns = layout();
    // Index 1 is Name and index 2 is ZJM in the stored order.
    EXPECT_FALSE(columns.at(2).shown);
    EXPECT_EQ(columns.at(1).title, QStringLiteral("名称"));
    // Ticked and unticked again in the dialog, the flag is left as it stands.
    ASSERT_TRUE(AccountListLayout(db()).save(columns, {}).ok);
    // A written 0 would also read as hidden through layout(), so the table itself is asked whether
    // the NULL is still there.
    EXPECT_TRUE(db().query(QStringLiteral("SELECT ZJM FROM CateListOption")).isNull(QStringLiteral("ZJM")));
    EXPECT_FALSE(layout().at(2).shown);
}

TEST_P(AccountListLayoutTest, AShownColumnWithoutTitleGivesWayToTheNext)
{
    const auto shown = [](const QString& field, const QString& title) {
        ListColumn c;
        c.field = field;
        c.title = title;
        c.shown = true;
        return c;
    };
    const QVector<ListColumn> columns = {shown(QStringLiteral("Code"), QStringLiteral("代码")),
                                         shown(QStringLiteral("Name"), QString()),
                                         shown(QStringLiteral("ZJM"), QStringLiteral("助记符"))};
    const QVector<ListColumn> grid = AccountListLayout::gridColumns(columns);
    EXPECT_EQ(fields(grid), (QStringList{"Code", "ZJM"}));
    // Even an empty layout yields one grid column. It stands for no field, so fields() leaves it
    // out and returns an empty list.
    EXPECT_EQ(AccountListLayout::gridColumns({}).size(), 1);
    EXPECT_TRUE(AccountListLayout::fields(AccountListLayout::gridColumns({})).isEmpty());
    EXPECT_EQ(AccountListLayout::fields(grid), (QStringList{"Code", "ZJM"}));
}

TEST_P(AccountListLayoutTest, WithoutARowNothingIsLaidOutOrSaved)
{
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CateListOption"));
    AccountListLayout store(db());
    EXPECT_FALSE(store.load().has_value());
    // save reports the absent row through its result and does not insert one, as the count of 0
    // confirms.
    const common::StoreResult r = store.save({}, {{QStringLiteral("Code"), true}});
    EXPECT_EQ(r.message, QStringLiteral("样式表无记录！"));
    EXPECT_EQ(r.icon, qm::ui::Icon::Exclamation);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM CateListOption")), 0);
}

QM_INSTANTIATE_ENGINES(AccountListLayoutTest);
