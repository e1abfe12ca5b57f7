/*
 * Checks SettlementDocumentStore on the sales and the purchase side: which documents it lists, how
 * it gives keys and numbers, and when it refuses to add, edit or remove. Documents are stored
 * through the store or straight into the tables, changed by plain SQL or a second store as another
 * workstation would, and then the store's answer is compared with the rows left behind. An edit or
 * a remove takes a stamp from an earlier asRead, so taking it before or after the change decides
 * which refusal can be reached. Tests that loop over cases empty master and child first, so keys
 * begin at 1 again.
 */
#include "documents/settlement/SettlementDocumentStore.h"
#include "common/lists/ReferencedRecords.h"
#include "platform/testing/LockedWrites.h"
#include "documents/tests/SettlementStoreFixture.h"

#include "platform/db/DbError.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <thread>
#include <vector>

namespace qm::documents {
namespace {

using core::DocumentSide;
using testing::SettlementStoreTest;

// A master table holds one row for each document and its child table the lines, tied together by
// AutoNum. Sales and purchase have a pair each, so their keys are independent.
const QString kSalesMaster = QStringLiteral("jxcXiaoShouMaster");
const QString kSalesChild = QStringLiteral("jxcXiaoShouChild");
const QString kBuyMaster = QStringLiteral("jxcCaiGouMaster");
const QString kBuyChild = QStringLiteral("jxcCaiGouChild");

class SettlementDocumentStoreTest : public SettlementStoreTest {
protected:
    QString headerText(const QString& master, int autoNum, const QString& column)
    {
        // Table and column names cannot be bound as values, so they are put into the text and only
        // the key is bound; callers pass fixed names.
        return text(QStringLiteral("SELECT %1 FROM %2 WHERE AutoNum = ?").arg(column, master), {autoNum});
    }

    // Sets the six parts from which the numbers of a document type are built, in order. `signs`
    // must hold exactly six entries, with empty strings for unused parts, because the statement
    // has six placeholders for them and a seventh for the type.
    void setSigns(const QString& billType, const QStringList& signs)
    {
        QVariantList values;
        for (const QString& s : signs)
            values.append(s);
        // Last, to match the placeholder in the WHERE clause.
        values.append(billType);
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE jxcPiaojuLX SET BHSign1 = ?, BHSign2 = ?, BHSign3 = ?, BHSign4 = ?, "
                           "BHSign5 = ?, BHSign6 = ? WHERE Code = ?"),
            values);
    }
};

// Each stored document is named by its number after what makes it listed or not.
TEST_P(SettlementDocumentStoreTest, ListsTheMonthsChangeableDocumentsOfTheTemplate)
{
    const QDate march(2024, 3, 5);
    addType(QStringLiteral("1002"), QStringLiteral("零售"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO EditDJ (AccountID, EditID, EditName) VALUES ('demo', 'lee', '李')"));
    int key = 0;
    // Stores one document under the next free key and returns that key. The call can therefore
    // stand among the values of an UPDATE: arguments are evaluated before execute runs, so the row
    // is there when the statement looks for it.
    const auto stored = [&](const QString& number, const QString& maker, const QDate& date = QDate(2024, 3, 5),
                            const QString& type = QStringLiteral("1001")) {
        addStored(kSalesMaster, ++key, type, number, date, maker);
        return key;
    };
    stored(QStringLiteral("A-own"), kStamp);
    stored(QStringLiteral("B-otherMonth"), kStamp, QDate(2024, 4, 1));
    stored(QStringLiteral("C-otherTemplate"), kStamp, march, QStringLiteral("1002"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcXiaoShouMaster SET JSPH = 'J1' WHERE AutoNum = ?"),
                                      {stored(QStringLiteral("D-settled"), kStamp)});
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = 'wang[王]' WHERE AutoNum = ?"),
        {stored(QStringLiteral("E-auditedByAnother"), kStamp)});
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = 'demo[演示]' WHERE AutoNum = ?"),
        {stored(QStringLiteral("F-auditedBySelf"), kStamp)});
    // Audited by the user, as F is, but settled as well, and the settlement alone keeps it out.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = 'demo[演示]', JSPH = 'J2' "
                       "WHERE AutoNum = ?"),
        {stored(QStringLiteral("G-auditedBySelfSettled"), kStamp)});
    stored(QStringLiteral("H-grantedMaker"), QStringLiteral("lee[李]"));
    // The grant goes by the code before the bracket: EditDJ names lee as 李, the maker here reads
    // 李四, and the document is still listed.
    stored(QStringLiteral("I-grantedMakerRenamed"), QStringLiteral("lee[李四]"));
    stored(QStringLiteral("J-makerWithoutGrant"), QStringLiteral("wang[王]"));
    // The code is compared whole. "demo2" begins with "demo" and has the same name in the
    // brackets, yet it is another user without a grant.
    stored(QStringLiteral("K-codeOnlyPrefix"), QStringLiteral("demo2[演示]"));
    addStored(kSalesMaster, ++key, QStringLiteral("1001"), QString(), march, kStamp); // no number

    const QVector<SettlementListRow> rows = store(DocumentSide::Sales).list(context(QStringLiteral("1001")));
    QStringList numbers;
    for (const SettlementListRow& r : rows)
        numbers.append(r.number);
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("A-own"), QStringLiteral("F-auditedBySelf"), QStringLiteral("H-grantedMaker"),
                                    QStringLiteral("I-grantedMakerRenamed")}));
    // Stops here if the count is wrong, since the checks below index into the rows.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_TRUE(rows[1].audited);
    EXPECT_EQ(rows[1].auditor, kStamp);
    EXPECT_EQ(rows[0].date, march);
}

// The purchase side lists by the same rule: a settled document stays out, audited or not.
TEST_P(SettlementDocumentStoreTest, PurchaseListLeavesEverySettledDocumentOut)
{
    addStored(kBuyMaster, 1, QStringLiteral("2001"), QStringLiteral("CG-open"), kWorkDate, kStamp);
    addStored(kBuyMaster, 2, QStringLiteral("2001"), QStringLiteral("CG-settled"), kWorkDate, kStamp);
    // The row carries no audit, so JSPH alone is the reason it is left out.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcCaiGouMaster SET JSPH = 'J1' WHERE AutoNum = 2"));
    const QVector<SettlementListRow> rows = store(DocumentSide::Purchase).list(context(QStringLiteral("2001")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].number, QStringLiteral("CG-open"));
}

// The serial is counted among the numbers of one type that share the same head, the text in front
// of the serial. A new day in the pattern gives a new head and so a new count.
TEST_P(SettlementDocumentStoreTest, NumbersCountPerTemplateAndHead)
{
    // For 7 March 2024 the parts give SK + 202403 + - + 07 + - + four digits; the blank after "sk"
    // is dropped and the letters become capitals.
    setSigns(QStringLiteral("1001"), {QStringLiteral("sk "), QStringLiteral("YYYYMM"), QStringLiteral("-"), QStringLiteral("DD"),
                                      QStringLiteral("-"), QStringLiteral("0001")});
    addStored(kSalesMaster, 1, QStringLiteral("1001"), QStringLiteral("SK202403-07-0001"), kWorkDate, kStamp);
    addStored(kSalesMaster, 2, QStringLiteral("1001"), QStringLiteral("SK202403-07-0002"), kWorkDate, kStamp);
    SettlementDocumentStore sales = store(DocumentSide::Sales);
    // 0001 and 0002 are stored under the head SK202403-07-, so this one gets 0003.
    EXPECT_EQ(sales.add(document(QStringLiteral("1001")), context(QStringLiteral("1001"))).value.number,
              QStringLiteral("SK202403-07-0003"));
    // The 8th has the head SK202403-08-, under which nothing is stored yet, so it begins at 0001.
    EXPECT_EQ(sales.add(document(QStringLiteral("1001"), 1, QDate(2024, 3, 8)), context(QStringLiteral("1001"))).value.number,
              QStringLiteral("SK202403-08-0001"));

    // Six digits count from 000001 on every side, the purchase side included.
    setSigns(QStringLiteral("2001"),
             {QStringLiteral("CG"), QStringLiteral("000000"), QString(), QString(), QString(), QString()});
    SettlementDocumentStore purchases = store(DocumentSide::Purchase);
    EXPECT_EQ(purchases.add(document(QStringLiteral("2001")), context(QStringLiteral("2001"))).value.number,
              QStringLiteral("CG000001"));
    EXPECT_EQ(purchases.add(document(QStringLiteral("2001")), context(QStringLiteral("2001"))).value.number,
              QStringLiteral("CG000002"));
}

// A key is drawn from the master table of a side, whatever the document type. 1001 and 3001 share
// the sales table and get 1, 2 and 3; 4001 and 2001 share the purchase table and get 1 and 2 of
// their own.
TEST_P(SettlementDocumentStoreTest, KeysRunPerSideAcrossClasses)
{
    SettlementDocumentStore sales = store(DocumentSide::Sales);
    SettlementDocumentStore purchases = store(DocumentSide::Purchase);
    EXPECT_EQ(sales.add(document(QStringLiteral("1001")), context(QStringLiteral("1001"))).value.autoNum, 1);
    EXPECT_EQ(sales.add(document(QStringLiteral("3001")), context(QStringLiteral("3001"))).value.autoNum, 2);
    EXPECT_EQ(purchases.add(document(QStringLiteral("4001")), context(QStringLiteral("4001"))).value.autoNum, 1);
    EXPECT_EQ(purchases.add(document(QStringLiteral("2001")), context(QStringLiteral("2001"))).value.autoNum, 2);
    EXPECT_EQ(sales.add(document(QStringLiteral("1001")), context(QStringLiteral("1001"))).value.autoNum, 3);
}

TEST_P(SettlementDocumentStoreTest, TheKeyBeyondTheLargestIsRefusedAndNothingWritten)
{
    // The next key would be one more than the greatest allowed. The row is written straight to the
    // table, as reaching this key by saving is out of the question.
    addStored(kSalesMaster, SettlementDocumentStore::kMaxKey, QStringLiteral("1001"), QStringLiteral("X"), kWorkDate, kStamp);
    try {
        // This failure arrives as an exception, not as a message in the result; without one, FAIL
        // below ends the test.
        store(DocumentSide::Sales).add(document(QStringLiteral("1001")), context(QStringLiteral("1001")));
        FAIL() << "saved beyond the largest key";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_EQ(e.description(), QStringLiteral("溢出"));
    }
    // The one master row is the one stored above, and no line was left behind by the broken save.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouChild")), 0);
}

// One state of the books and the month of a document to be saved in it. An empty closedMonth means
// that no month has been closed.
struct SettlementPeriodCase {
    const char* name;
    bool opened;
    int openingMonth;
    std::optional<int> closedMonth;
    int month;
    const char* refusal; // nullptr: saved
};

// The cases stand on both sides of each limit. With the books opened in month 4, a document of
// month 3 is refused and one of month 4 is saved; with month 5 closed, month 5 is refused and
// month 6 is saved.
const SettlementPeriodCase kSettlementPeriodCases[] = {
    {"BooksNotOpened", false, 1, std::nullopt, 3, "建帐参数不正确,请确认是否已经正确建账!"},
    {"BeforeTheOpeningMonth", true, 4, std::nullopt, 3, "单据日期不能早于建账月份!"},
    {"InTheOpeningMonth", true, 4, std::nullopt, 4, nullptr},
    {"InTheClosedMonth", true, 4, 5, 5, "5 月份已经结帐!"},
    {"AfterTheClosedMonth", true, 4, 5, 6, nullptr},
};

// The same month rules on a new document and on a change of a stored one.
TEST_P(SettlementDocumentStoreTest, MonthRulesOnAddAndEdit)
{
    for (const SettlementPeriodCase& c : kSettlementPeriodCases) {
        for (const bool editing : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (editing ? " edit" : " add"));
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouChild"));
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
            const QDate date(2024, c.month, 10);
            // Written straight to the table and so not held to the month rules: the edit has a
            // document to change even in a month where saving is refused.
            addStored(kSalesMaster, 1, QStringLiteral("1001"), QStringLiteral("OLD"), date, kStamp);
            setPeriod(c.openingMonth, c.closedMonth, c.opened);
            SettlementDocumentStore sales = store(DocumentSide::Sales);
            // The context gets the same date as the document, which keeps the check of the
            // business month out of the way and leaves only the month rules to refuse.
            const SettlementDocument d = document(QStringLiteral("1001"), 2, date);
            const common::StoreResult saved =
                editing ? sales.edit(1, d, context(QStringLiteral("1001"), date), sales.asRead(1)).result
                        : sales.add(d, context(QStringLiteral("1001"), date)).result;
            EXPECT_EQ(saved.message, QString::fromUtf8(c.refusal ? c.refusal : ""));
            if (c.refusal) {
                // OLD was stored without lines, so one header and no lines under key 1 mean that
                // neither the add nor the edit wrote anything.
                EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), 1);
                EXPECT_EQ(lineCount(kSalesChild, 1), 0);
            } else {
                // The edit rewrites key 1 and the add takes key 2; either way the document has its
                // two lines.
                EXPECT_EQ(lineCount(kSalesChild, editing ? 1 : 2), 2);
            }
        }
    }
}

TEST_P(SettlementDocumentStoreTest, ADateOutsideTheBusinessMonthIsRefused)
{
    // The context keeps its default date in March while the document is dated 1 April, one month
    // later. No header may be stored, not even one without lines.
    const common::StoreValue<SettlementDocumentStore::Saved> saved =
        store(DocumentSide::Sales).add(document(QStringLiteral("1001"), 1, QDate(2024, 4, 1)), context(QStringLiteral("1001")));
    EXPECT_FALSE(saved) << "saved";
    EXPECT_EQ(saved.result.message, QStringLiteral("单据日期与业务日期不符，请重新选择日期!"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), 0);
}

// An edit replaces the lines as a whole: three are saved, two are given, and no third may stay
// behind. The header takes the new maker, auditor and totals, while the number stays the one given
// at the first save.
TEST_P(SettlementDocumentStoreTest, AnEditRewritesTheHeaderAndRenumbersTheLines)
{
    SettlementDocumentStore sales = store(DocumentSide::Sales);
    const auto saved = sales.add(document(QStringLiteral("1001"), 3), context(QStringLiteral("1001"))).value;
    SettlementDocument changed = document(QStringLiteral("1001"), 2, QDate(2024, 3, 20));
    changed.maker = QStringLiteral("lee[李]");
    changed.auditor = kStamp;
    changed.totals = SettlementTotals{core::Quantity::fromText(QStringLiteral("4")), QStringLiteral("吨"),
                                      core::Money::fromText(QStringLiteral("20.00"))};
    EXPECT_EQ(sales.edit(saved.autoNum, changed, context(QStringLiteral("1001")), sales.asRead(saved.autoNum)).value,
              saved.number);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouChild WHERE AutoNum = ? AND RowCounts IN (1, 2)"),
                     {saved.autoNum}),
              2);
    EXPECT_EQ(lineCount(kSalesChild, saved.autoNum), 2);
    EXPECT_EQ(headerText(kSalesMaster, saved.autoNum, QStringLiteral("LoginUser")), QStringLiteral("lee[李]"));
    EXPECT_EQ(headerText(kSalesMaster, saved.autoNum, QStringLiteral("ShengHeRen")), kStamp);
    // The document was given only an auditor; the flag is stored along with the name.
    EXPECT_EQ(headerText(kSalesMaster, saved.autoNum, QStringLiteral("ShengHe")), QStringLiteral("1"));
    EXPECT_EQ(headerText(kSalesMaster, saved.autoNum, QStringLiteral("BianHao")), saved.number);
    EXPECT_EQ(headerText(kSalesMaster, saved.autoNum, QStringLiteral("unit")), QStringLiteral("吨"));
}

// A state given to the stored row before the edit and the delete, and whether both must then be
// refused.
struct SettlementLockCase {
    const char* name;
    const char* auditor; // nullptr: not audited
    bool settled;
    bool refused;
};

// The message of the refusal `act` ran into; empty when it went through.
QString refusalOf(const std::function<common::StoreResult()>& act)
{
    // The callers pass edit and remove as functions giving a StoreResult, so one helper serves
    // both although edit also returns a number.
    return act().message;
}

// Being audited does not by itself lock a document. The maker's own audit leaves it open, and the
// code before the bracket decides: demo[演示旧名] has an older name but is still demo. Another user's
// audit and any settlement lock it.
const SettlementLockCase kSettlementLockCases[] = {
    {"Unaudited", nullptr, false, false},
    {"AuditedByItsMaker", "demo[演示旧名]", false, false},
    {"AuditedByAnother", "wang[王]", false, true},
    {"Settled", nullptr, true, true},
};

// The stored row is read again inside the write: an audit or a settlement made meanwhile by
// another workstation stops the edit and the delete, and nothing is written.
TEST_P(SettlementDocumentStoreTest, EditAndDeleteCheckTheStoredRowAgain)
{
    for (const SettlementLockCase& c : kSettlementLockCases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
        SettlementDocumentStore sales = store(DocumentSide::Sales);
        // Three lines are saved and the edit brings one, so the line count tells the outcome: 3
        // means untouched, 1 means rewritten.
        const int key = sales.add(document(QStringLiteral("1001"), 3), context(QStringLiteral("1001"))).value.autoNum;
        // An empty QVariant is bound as NULL, so an unaudited or unsettled case has no auditor or
        // no settlement number at all.
        qm::testing::locked(db()).execute(
            QStringLiteral("UPDATE jxcXiaoShouMaster SET ShengHe = ?, ShengHeRen = ?, JSPH = ? WHERE AutoNum = ?"),
            {c.auditor ? 1 : 0, c.auditor ? QVariant(QString::fromUtf8(c.auditor)) : QVariant(),
             c.settled ? QVariant(QStringLiteral("J1")) : QVariant(), key});
        // The stamp is taken after the state was changed and so agrees with the stored row. The
        // refusal can then come only from the audit or the settlement, not from the comparison
        // with what was read.
        const QString editRefusal = refusalOf([&] {
            return sales.edit(key, document(QStringLiteral("1001"), 1), context(QStringLiteral("1001")), sales.asRead(key))
                .result;
        });
        // A settled document that was never audited is refused with the same words.
        EXPECT_EQ(editRefusal, c.refused ? QStringLiteral("该单据已审核，不能编辑！") : QString());
        EXPECT_EQ(lineCount(kSalesChild, key), c.refused ? 3 : 1);
        const QString deleteRefusal =
            refusalOf([&] { return sales.remove(key, context(QStringLiteral("1001")), sales.asRead(key)); });
        EXPECT_EQ(deleteRefusal, c.refused ? QStringLiteral("该单据已审核，不能删除！") : QString());
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), c.refused ? 1 : 0);
        // The delete takes the lines along: none are left when it goes through, and the three
        // saved at first when it is refused.
        EXPECT_EQ(lineCount(kSalesChild, key), c.refused ? 3 : 0);
    }
}

// A change made between reading the list and writing, and whether it costs the user the right to
// edit.
struct SettlementRightCase {
    const char* name;
    const char* change; // run by another workstation after the list was read; ? is the key
    bool refused;
};

// The maker here is lee and the user is demo. An audit by lee is therefore one by somebody else
// and stops the user, whereas in the table above the maker and the user are the same.
const SettlementRightCase kSettlementRightCases[] = {
    {"Unchanged", "", false},
    {"EditRightTakenAway", "DELETE FROM EditDJ", true},
    {"MadeOverToAMakerWithoutGrant", "UPDATE jxcXiaoShouMaster SET LoginUser = 'wang[王]' WHERE AutoNum = ?", true},
    {"AuditedByItsMaker", "UPDATE jxcXiaoShouMaster SET ShengHe = 1, ShengHeRen = 'lee[李]' WHERE AutoNum = ?", true},
};

// A document of a maker whose documents EditDJ lets the user edit: the right is read again inside
// the write, so a grant withdrawn or a document made over or audited meanwhile stops the edit and
// the delete with "无此权限！", and nothing is written.
TEST_P(SettlementDocumentStoreTest, EditAndDeleteCheckTheEditRightAgain)
{
    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
    for (const SettlementRightCase& c : kSettlementRightCases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM EditDJ"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO EditDJ (AccountID, EditID, EditName) VALUES ('demo', 'lee', '李')"));
        SettlementDocumentStore sales = store(DocumentSide::Sales);
        const int key = sales.add(document(QStringLiteral("1001"), 3), context(QStringLiteral("1001"))).value.autoNum;
        // Saved under the user's own name and then made over to lee, so that nothing but the grant
        // in EditDJ lets the user change it.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcXiaoShouMaster SET LoginUser = 'lee[李]' WHERE AutoNum = ?"),
                                          {key});
        // The document is in the list, which shows that the right was there when the user read it.
        ASSERT_EQ(sales.list(context(QStringLiteral("1001"))).size(), 1);
        // Read before the change, as a window would. Where the row itself is changed afterwards,
        // the answer must still be the missing right and not that the document was changed, so the
        // right has to be checked first.
        const db::ReadStamp read = sales.asRead(key);
        const QString change = QString::fromUtf8(c.change);
        // The DELETE on EditDJ has no placeholder, so the key is passed only to a statement that
        // has one.
        if (!change.isEmpty())
            qm::testing::locked(*other).execute(change, change.contains(u'?') ? QVariantList{key} : QVariantList{});
        const QString expected = c.refused ? QStringLiteral("无此权限！") : QString();
        EXPECT_EQ(refusalOf([&] {
                      return sales.edit(key, document(QStringLiteral("1001"), 1), context(QStringLiteral("1001")), read).result;
                  }),
                  expected);
        EXPECT_EQ(lineCount(kSalesChild, key), c.refused ? 3 : 1);
        if (!c.refused) // the edit made the user the maker; give the document back for the delete
            qm::testing::locked(db()).execute(
                QStringLiteral("UPDATE jxcXiaoShouMaster SET LoginUser = 'lee[李]' WHERE AutoNum = ?"), {key});
        // An edit that went through changed the document, so the old stamp no longer fits and a
        // new one is read. After a refusal nothing was written and the first stamp still serves.
        const db::ReadStamp reread = c.refused ? read : sales.asRead(key);
        EXPECT_EQ(refusalOf([&] { return sales.remove(key, context(QStringLiteral("1001")), reread); }), expected);
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), c.refused ? 1 : 0);
    }
}

// The edit is refused with the number and text the form has always shown for a record that is
// gone; the delete is done, as the document is gone. Neither writes anything.
TEST_P(SettlementDocumentStoreTest, ADocumentGoneMeanwhileRefusesTheEditAndLeavesNothingToDelete)
{
    SettlementDocumentStore purchases = store(DocumentSide::Purchase);
    const int key = purchases.add(document(QStringLiteral("2001")), context(QStringLiteral("2001"))).value.autoNum;
    const db::ReadStamp read = purchases.asRead(key);
    // Only the header is deleted. The line left in the child table then shows whether the edit or
    // the delete touched anything.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcCaiGouMaster"));
    EXPECT_EQ(purchases.edit(key, document(QStringLiteral("2001")), context(QStringLiteral("2001")), read).result.message,
              QStringLiteral("错误3021:BOF 或 EOF 中有一个是“真”，或者当前的记录已被删除，所要求的操作要求一个当前的记录。"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcCaiGouMaster")), 0);
    EXPECT_EQ(lineCount(kBuyChild, key), 1) << "the lines of a refused edit stay as they were";
    // Removing what is already gone counts as done, and the leftover line is not cleared either.
    EXPECT_TRUE(purchases.remove(key, context(QStringLiteral("2001")), read));
    EXPECT_EQ(lineCount(kBuyChild, key), 1);
    // Neither the refused edit nor the delete without a header may keep the write lock, or other
    // writers would be held up.
    EXPECT_FALSE(db().writeLocked());
}

// Another workstation changes the document between the window's read and its write: the edit or
// the delete goes through only while header and lines hold what the window read.
TEST_P(SettlementDocumentStoreTest, EditAndDeleteCompareTheDocumentWithWhatWasRead)
{
    // `change` gets the other workstation's connection and the key, so a case can run plain SQL or
    // a whole store of its own.
    struct Case {
        const char* name;
        std::function<void(db::Connection& other, int key)> change;
        bool refused;
    };
    // Makes a change out of one statement with one placeholder, the key. The returned function
    // keeps only the pointer, which is sound for string literals because they live as long as the
    // program.
    const auto sql = [](const char* statement) {
        return [statement](db::Connection& other, int key) {
            qm::testing::locked(other).execute(QString::fromUtf8(statement), {key});
        };
    };
    // Header, totals, a changed line and a missing line each count as a change. The last case
    // shows why the key is not enough: once the only document is deleted, the next save gets the
    // same key, and only the contents tell that it is another document.
    const Case cases[] = {
        {"Unchanged", [](db::Connection&, int) {}, false},
        {"HeaderChanged", sql("UPDATE jxcXiaoShouMaster SET danjuDate = '2024-03-21' WHERE AutoNum = ?"), true},
        {"TotalsChanged", sql("UPDATE jxcXiaoShouMaster SET unit = '箱' WHERE AutoNum = ?"), true},
        {"LineChanged", sql("UPDATE jxcXiaoShouChild SET ShuLiang = 99 WHERE AutoNum = ? AND RowCounts = 2"), true},
        {"LineDeleted", sql("DELETE FROM jxcXiaoShouChild WHERE AutoNum = ? AND RowCounts = 3"), true},
        {"EditSavedByAnother",
         [this](db::Connection& other, int key) {
             SettlementDocumentStore theirs(other, DocumentSide::Sales);
             // The other store reads its own stamp just before it writes, so its edit goes through
             // and the first reader's stamp becomes old.
             theirs.edit(key, document(QStringLiteral("1001"), 2), context(QStringLiteral("1001")), theirs.asRead(key));
         },
         true},
        {"DeletedAndKeyTakenByAnother",
         [this](db::Connection& other, int key) {
             SettlementDocumentStore theirs(other, DocumentSide::Sales);
             theirs.remove(key, context(QStringLiteral("1001")), theirs.asRead(key));
             // The case rests on the key being used again, so it is checked here. ASSERT_EQ can
             // stand in this function because it returns nothing.
             ASSERT_EQ(theirs.add(document(QStringLiteral("1001"), 2), context(QStringLiteral("1001"))).value.autoNum, key);
         },
         true},
    };
    auto other = otherWorkstation();
    for (const bool editing : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (editing ? " edit" : " delete"));
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouChild"));
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
            SettlementDocumentStore sales = store(DocumentSide::Sales);
            const int key = sales.add(document(QStringLiteral("1001"), 3), context(QStringLiteral("1001"))).value.autoNum;
            // What the window read, taken before the other workstation acts.
            const db::ReadStamp read = sales.asRead(key);
            c.change(*other, key);
            // Taken after the other's change. A refused write must leave exactly this behind, so
            // the other's work is kept whole and not just the number of rows.
            const db::ReadStamp before = sales.asRead(key);
            const QString refusal = refusalOf([&] {
                if (editing)
                    return sales.edit(key, document(QStringLiteral("1001"), 1), context(QStringLiteral("1001")), read).result;
                return sales.remove(key, context(QStringLiteral("1001")), read);
            });
            EXPECT_EQ(refusal, c.refused ? SettlementDocumentStore::kChanged : QString());
            if (c.refused)
                EXPECT_TRUE(sales.asRead(key) == before) << "a refused write changed nothing";
            else if (editing)
                EXPECT_EQ(lineCount(kSalesChild, key), 1);
            else
                EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), 0);
        }
    }
}

// A voucher number in CerID does not hold a document back; audit, settlement and the edit right
// do. The stamp is read after the voucher was entered, so it agrees with the row and cannot cause
// a refusal.
TEST_P(SettlementDocumentStoreTest, AVoucheredDocumentIsDeletedLikeAnyOther)
{
    SettlementDocumentStore sales = store(DocumentSide::Sales);
    const int key = sales.add(document(QStringLiteral("3001"), 2), context(QStringLiteral("3001"))).value.autoNum;
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE jxcXiaoShouMaster SET CerID = '202403-0007' WHERE AutoNum = ?"),
                                      {key});
    EXPECT_TRUE(sales.remove(key, context(QStringLiteral("3001")), sales.asRead(key)));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), 0);
    EXPECT_EQ(lineCount(kSalesChild, key), 0);
}

// The same dimension can be set on the header and on a line, and each value goes to the column of
// that name in its own table: 7 in the master, 9 in the child.
TEST_P(SettlementDocumentStoreTest, HeaderAndLineDimensionsGoToTheirColumns)
{
    addDimension(QStringLiteral("BM_ID"), QStringLiteral("部门"));
    SettlementDocument d = document(QStringLiteral("1001"), 2);
    d.headerDims = {{QStringLiteral("BM_ID"), 7}};
    // lines counts from 0 and RowCounts from 1, so lines[1] is the row with RowCounts 2; the first
    // line keeps kc at 0.
    d.lines[1].dims = {{QStringLiteral("BM_ID"), 9}};
    d.lines[1].stock = true;
    d.lines[1].ckId = 3;
    const int key = store(DocumentSide::Sales).add(d, context(QStringLiteral("1001"))).value.autoNum;
    EXPECT_EQ(number(QStringLiteral("SELECT BM_ID FROM jxcXiaoShouMaster WHERE AutoNum = ?"), {key}), 7);
    EXPECT_EQ(number(QStringLiteral("SELECT BM_ID FROM jxcXiaoShouChild WHERE AutoNum = ? AND RowCounts = 2"), {key}), 9);
    EXPECT_EQ(number(QStringLiteral("SELECT kc FROM jxcXiaoShouChild WHERE AutoNum = ? AND RowCounts = 1"), {key}), 0);
    EXPECT_EQ(number(QStringLiteral("SELECT ckId FROM jxcXiaoShouChild WHERE AutoNum = ? AND RowCounts = 2"), {key}), 3);
    // A dimension's code is used as a column name, which cannot be bound as a value. A code that
    // is no such name must throw, and the count of one header shows that nothing was added to the
    // document saved above.
    d.headerDims = {{QStringLiteral("BM_ID; DROP TABLE jxcXiaoShouChild"), 1}};
    EXPECT_THROW(store(DocumentSide::Sales).add(d, context(QStringLiteral("1001"))), db::DbError);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), 1);
}

// Workstations saving at once, each on its own connection: eight on PostgreSQL, two on SQLite.
TEST_P(SettlementDocumentStoreTest, SimultaneousSavesNeverShareAKeyOrANumber)
{
    const int writers = engine() == db::Engine::Postgresql ? 8 : 2;
    constexpr int kSavesEach = 6;
    const QString connStr = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    std::atomic<int> failures{0};
    // Each writer opens its own connection in its own thread. Exceptions are caught inside, since
    // one leaving the thread would end the process, and refusals are counted as failures too.
    auto writer = [&](int w) {
        try {
            auto conn = db::Connection::open(connStr, settings);
            SettlementDocumentStore s(*conn, DocumentSide::Sales);
            // Odd writers save type 3001 and even ones 1001. Both go to the sales tables, so they
            // compete for keys while each type counts its own numbers.
            const QString type = w % 2 ? QStringLiteral("3001") : QStringLiteral("1001");
            for (int i = 0; i < kSavesEach; ++i)
                if (const auto saved = s.add(document(type, 2), context(type)); !saved) {
                    ++failures;
                    ADD_FAILURE() << saved.result.message.toStdString();
                }
        } catch (const std::exception& e) {
            ++failures;
            ADD_FAILURE() << e.what();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(writers));
    for (int w = 0; w < writers; ++w)
        threads.emplace_back(writer, w);
    // failures and the connection data are used by reference, so all writers must be done before
    // they are read or go out of scope.
    for (std::thread& t : threads)
        t.join();
    const int total = writers * kSavesEach;
    EXPECT_EQ(failures.load(), 0);
    // Two writers make 12 documents, eight make 48. As many different keys as documents, with the
    // greatest equal to that count, means the keys run from 1 without a gap or a repeat.
    EXPECT_EQ(number(QStringLiteral("SELECT count(DISTINCT AutoNum) FROM jxcXiaoShouMaster")), total);
    EXPECT_EQ(number(QStringLiteral("SELECT max(AutoNum) FROM jxcXiaoShouMaster")), total);
    // Numbers are unique within a type only, so the pair of type and number is counted.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM (SELECT DISTINCT code, BianHao FROM jxcXiaoShouMaster) n")), total);
    // Two lines for each document, 24 or 96 in all: no save lost or doubled its lines.
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouChild")), 2 * total);
}

// A document naming a partner another workstation deleted after it was picked, in its header or a
// line, new or edited: refused naming it, nothing of the document written. (The partner's delete
// while a document names it is a row of the accounts' race table.)
TEST_P(SettlementDocumentStoreTest, ADocumentNamingAPartnerDeletedMeanwhileIsRefused)
{
    // The message names the partner by its key, as the row that held its name is gone by then.
    const QString gone = common::ReferencedRecords::refusal(QStringLiteral("往来单位"), QStringLiteral("编号 3"));
    const auto other = otherWorkstation();
    const struct {
        const char* name;
        bool edit;
        bool inHeader;
        const char* naming; // the rows that name the partner
    } cases[] = {
        {"a new document for it", false, true, "SELECT count(*) FROM jxcXiaoShouMaster WHERE WLDW = 3"},
        {"a new line for it", false, false, "SELECT count(*) FROM jxcXiaoShouChild WHERE wldw = 3"},
        {"a document given it", true, true, "SELECT count(*) FROM jxcXiaoShouMaster WHERE WLDW = 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM jxcXiaoShouMaster"));
        // Stored again for each case, because the case before deleted it.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm, Lock) VALUES (3, '华东公司', 'HDGS', 0)"));
        SettlementDocumentStore sales = store(DocumentSide::Sales);
        // Filled only for the edit, which has a document to read before the partner goes; the add
        // never looks at it.
        std::optional<db::ReadStamp> read;
        if (c.edit) {
            ASSERT_TRUE(sales.add(document(QStringLiteral("1001")), context(QStringLiteral("1001"))));
            // The tables were just emptied, so the document saved above has key 1.
            read = sales.asRead(1);
        }
        // The partner is set either in the header or in the first line, so each place is tried
        // without the other naming it too.
        SettlementDocument d = document(QStringLiteral("1001"));
        (c.inHeader ? d.wldw : d.lines[0].wldw) = 3;
        qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM IDWldw WHERE ID = 3")); // after the pick
        const QString refusal = c.edit ? sales.edit(1, d, context(QStringLiteral("1001")), *read).result.message
                                       : sales.add(d, context(QStringLiteral("1001"))).result.message;
        EXPECT_EQ(refusal, gone);
        // The header count below allows one row for the edit, the document saved earlier; this
        // check proves that it was not given the deleted partner.
        EXPECT_EQ(number(QString::fromLatin1(c.naming)), 0);
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM jxcXiaoShouMaster")), c.edit ? 1 : 0);
    }
}

QM_INSTANTIATE_ENGINES(SettlementDocumentStoreTest);

} // namespace
} // namespace qm::documents
