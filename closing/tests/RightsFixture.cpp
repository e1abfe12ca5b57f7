/*
 * Fills an account set and the central user table for the data-rights tests, and offers helpers to
 * read grants back and to make a save fail. Accounts, bill types and items go to the account set's
 * database, users to the central one, so a test reaches both through a single fixture. The rows
 * are written directly in SQL, with sort keys and levels derived from the codes.
 */
#include "closing/tests/RightsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "platform/db/Engine.h"

namespace qm::closing::testing {

void RightsTest::SetUp()
{
    DbTest::SetUp();
    addAccount(QStringLiteral("1001"), QStringLiteral("库存现金"), true);
    addAccount(QStringLiteral("1002"), QStringLiteral("银行存款"), false);
    addAccount(QStringLiteral("1002-1"), QStringLiteral("银行存款\\工行"), true);
    addAccount(QStringLiteral("1122"), QStringLiteral("应收账款"), false, true);
    addAccount(QStringLiteral("1122-1"), QStringLiteral("应收账款\\华东公司"), true, true);
    addAccount(QStringLiteral("2202"), QStringLiteral("应付账款"), true, true);
    addAccount(QStringLiteral("6001"), QStringLiteral("收入"), true);
    addBillType(QStringLiteral("1001"), QStringLiteral("销售"), false);
    addBillType(QStringLiteral("1001-1"), QStringLiteral("零售"));
    addBillType(QStringLiteral("1001-2"), QStringLiteral("批发"));
    addBillType(QStringLiteral("2001"), QStringLiteral("采购"), false);
    addBillType(QStringLiteral("2001-1"), QStringLiteral("原料采购"));
    // Clears out the users that are already there, so the lists under test hold exactly the three
    // added next.
    qm::testing::locked(central()).execute(QStringLiteral("DELETE FROM ACCOUNT"));
    addUser(QStringLiteral("001"), QStringLiteral("张三"));
    addUser(QStringLiteral("002"), QStringLiteral("李四"));
    addUser(QStringLiteral("003"), QStringLiteral("王五"));
}

// The sort key puts each level's serial on four digits, as the chart does.
void RightsTest::addAccount(const QString& code, const QString& path, bool detail, bool partner)
{
    // 1002-1 becomes 10020001. Padding makes text order follow number order: 1002-2 sorts before
    // 1002-10, as 10020002 comes before 10020010.
    QString key;
    for (const QString& part : code.split(QLatin1Char('-')))
        key += part.rightJustified(4, QLatin1Char('0'));
    // The name is the last part of the path, and the level is the number of hyphens plus one:
    // 1002-1 is on level 2.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Detail, wldw) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {code, key, path.section(QLatin1Char('\\'), -1), path, static_cast<int>(code.count(QLatin1Char('-'))) + 1, detail ? 1 : 0,
         partner ? 1 : 0});
}

void RightsTest::addBillType(const QString& code, const QString& name, bool detail)
{
    QString key;
    for (const QString& part : code.split(QLatin1Char('-')))
        key += part.rightJustified(4, QLatin1Char('0'));
    // The type is the code's first digit, so 2001-1 gets 2. The path is simply the code followed
    // by the name.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Detail, Type) VALUES (?, ?, ?, ?, ?, ?)"),
        {code, key, name, code + name, detail ? 1 : 0, code.left(1).toInt()});
}

void RightsTest::addUser(const QString& code, const QString& name, int qx)
{
    qm::testing::locked(central()).execute(QStringLiteral("INSERT INTO ACCOUNT (AccountID, Name, qx) VALUES (?, ?, ?)"),
                                           {code, name, qx});
}

void RightsTest::addItem(const QString& table, int id, std::optional<int> parent, const QString& name)
{
    // The table name is put into the text because an identifier cannot be bound. A missing parent
    // is bound as a null of integer type, so the item has no parent rather than parent 0.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO %1 (ID, PreItem, Name) VALUES (?, ?, ?)").arg(table),
                                      {id, parent ? QVariant(*parent) : QVariant(QMetaType(QMetaType::Int)), name});
}

UserQuery RightsTest::centralUsers()
{
    // The function holds a pointer to this fixture, so it must not be used after the test ends.
    return [this](const QString& sql) { return central().query(sql); };
}

int RightsTest::count(const QString& sql, const QVariantList& values)
{
    return db().scalar(sql, values).toInt();
}

ShownList RightsTest::shownAsHeld(const RightsStore& store, const QString& user, const QString& code)
{
    // Entry 0 is compared with the code, 2 is the flag and 3 the last value shown. A code the user
    // does not hold comes back unticked and empty, so a save can start from it too.
    for (const GrantEntry& e : store.held(user))
        if (e.value(0) == code)
            return {code, e.value(2) == QStringLiteral("1"), e.value(3)};
    return {code, false, {}};
}

void RightsTest::refuseRows(const QString& table, const QString& column, const QString& value)
{
    // Only rows with the given value are refused, so a save of several rows can fail partway. The
    // value is placed inside quotes in the trigger's text and must contain no single quote itself.
    if (engine() == db::Engine::Sqlite) {
        qm::testing::locked(db()).execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 WHEN NEW.%2 = '%3' "
                                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                              .arg(table, column, value));
        return;
    }
    // The function's name is fixed, so on PostgreSQL this can be called once per database.
    qm::testing::locked(db()).execute(
        QStringLiteral("CREATE FUNCTION refuse_row() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                       "LANGUAGE plpgsql"));
    qm::testing::locked(db()).execute(
        QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 FOR EACH ROW WHEN (NEW.%2 = '%3') "
                       "EXECUTE FUNCTION refuse_row()")
            .arg(table, column, value));
}

} // namespace qm::closing::testing
