/*
 * Tests the store behind the template rows directly, without a window: saving drafts, reading the
 * type tree, renumbering, listing and deleting. The fixture seeds report types and indicators, and
 * static builders make the three sorts of draft, plain, indicator and flag, which saved() passes
 * to a new store. Several tests use a second connection or thread as another workstation that
 * changes rows between a read and the write that relies on it. There the rule is that the store
 * checks the rows as they stand at the write and refuses, leaving the other change in place.
 */
#include "statistics/templates/TemplateRowStore.h"
#include "platform/testing/LockedWrites.h"
#include "statistics/tests/StatisticsFixture.h"

#include "platform/db/Connection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace qm::statistics {
namespace {

using testing::StatisticsTest;

class TemplateRowStoreTest : public StatisticsTest {
protected:
    void SetUp() override
    {
        StatisticsTest::SetUp();
        // Each type is here for a case of the tree test: 1001-1 and 1001-2 have form numbers that
        // sort against their codes, 1002-1 has no form number, 1002-2 is of kind 2, which carries
        // no template, and 1003 is a group without types.
        putType(QStringLiteral("1001"), QStringLiteral("工业"), false, 0);
        putType(QStringLiteral("1001-1"), QStringLiteral("产值"), true, 1, QStringLiteral("B2"));
        putType(QStringLiteral("1001-2"), QStringLiteral("产量"), true, 3, QStringLiteral("B1"));
        putType(QStringLiteral("1002"), QStringLiteral("商业"), false, 0);
        putType(QStringLiteral("1002-1"), QStringLiteral("销售"), true, 3);
        putType(QStringLiteral("1002-2"), QStringLiteral("自由"), true, 2);
        putType(QStringLiteral("1003"), QStringLiteral("空"), false, 0);
        // The indicators the drafts name.
        for (const int id : {7, 8, 9})
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO sldgZHiBiao (ID, Code, NAME, Detail, Tjzb) VALUES (?, ?, ?, 1, 1)"),
                {id, QStringLiteral("Z%1").arg(id), QStringLiteral("指标%1").arg(id)});
    }
    // Code also serves as CodeXH. A group is a row with detail false and kind 0; kinds 1 and 3
    // take template rows in the tree, kind 2 does not.
    void putType(const QString& code, const QString& name, bool detail, int kind, const QString& bbbm = {})
    {
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, BBBM) VALUES (?, ?, ?, ?, ?, ?)"),
            {code, code, name, detail ? 1 : 0, kind, bbbm});
    }
    static TemplateRowDraft plain(const QString& name, const QString& type = QStringLiteral("1001-1"))
    {
        TemplateRowDraft d;
        d.typeCode = type;
        d.name = name;
        d.zbId = QStringLiteral("0");
        d.values.clearKind(); // as the editor opens: neither kind chosen
        return d;
    }
    // Marks has one character for each grid row, '1' for used. Every row gets its own number as
    // decimals, even an unmarked one, so a test can see that the store drops them: "1010" is
    // stored as 1, -1, 3, -1.
    static TemplateRowDraft indicator(const QString& name, const char* marks, int zbId = 7)
    {
        TemplateRowDraft d = plain(name);
        d.tied = true;
        d.carriesValues = true;
        d.zbCode = QStringLiteral("A0001");
        d.zbId = QString::number(zbId);
        d.tjbm = QStringLiteral("T1");
        d.values.selectKind(ValueColumns::Kind::Indicator);
        for (int r = 1; r <= 4; ++r) {
            d.values.setCell(r, ValueColumns::kDecimalsCol, QString::number(r));
            d.values.setCell(r, ValueColumns::kMarkCol, marks[r - 1] == '1' ? ValueColumns::kUsed : ValueColumns::kUnused);
        }
        return d;
    }
    // The length goes into the decimals cell of row 1 as text, so that empty and out-of-range
    // entries can be tried too.
    static TemplateRowDraft flag(const QString& name, const QString& length)
    {
        TemplateRowDraft d = plain(name);
        d.tied = true;
        d.carriesValues = true;
        d.zbCode = QStringLiteral("F01");
        d.zbId = QStringLiteral("9");
        d.tjbm = QStringLiteral("F");
        d.values.selectKind(ValueColumns::Kind::Flag);
        d.values.setCell(1, ValueColumns::kDecimalsCol, length);
        return d;
    }
    // Gives the row's ID as text on success and the refusal message otherwise. Callers that expect
    // success use toInt(), which turns a message into 0, and IDs are checked to be above 0.
    QString saved(const TemplateRowDraft& d)
    {
        const TemplateSaveResult r = TemplateRowStore(db()).save(d);
        return r ? QString::number(r.value) : r.result.message;
    }
    QString row(int id, const QString& columns)
    {
        // Column names cannot be bound as parameters, so they are put into the SQL text; the ID is
        // bound. Values are trimmed before joining, so blanks around a stored text do not show in
        // the result.
        const db::RowSet rs = db().query(QStringLiteral("SELECT %1 FROM sldgjichubiaoMB WHERE ID = ?").arg(columns), {id});
        QStringList out;
        for (int c = 0; c < rs.fieldCount(); ++c)
            out << db::RowSet::toText(rs.valueAt(0, c)).trimmed();
        return out.join(u'|');
    }
    // Writes past the store's checks, so tests can set up rows that save() would refuse or change,
    // such as names with trailing blanks or repeated numbers. ZBID is not set.
    int addRow(const QString& type, const QString& name, double rowcounts)
    {
        return qm::testing::locked(db())
            .scalar(QStringLiteral("INSERT INTO sldgjichubiaoMB (code, ZBname, Rowcounts) VALUES (?, ?, ?) RETURNING ID"),
                    {type, name, rowcounts})
            .toInt();
    }
};

TEST_P(TemplateRowStoreTest, SaveChecksInOrderAndStoresEachKindOfRow)
{
    EXPECT_EQ(saved(plain(QStringLiteral("   "))), QStringLiteral("指标名称不能为空!"));
    // The name is blank and the indicator code empty, and the message is about the code: for a
    // tied row that check comes before the one on the name.
    TemplateRowDraft noCode = indicator(QStringLiteral("  "), "1111");
    noCode.zbCode.clear();
    EXPECT_EQ(saved(noCode), QStringLiteral("选择指标行时指标编码不能为空!"));
    TemplateRowDraft noTjbm = indicator(QStringLiteral("x"), "1111");
    noTjbm.tjbm = QStringLiteral(" ");
    EXPECT_EQ(saved(noTjbm), QStringLiteral("统计编码不能为空!"));
    // Only rows 3 and 4 are marked. The store wants at least one mark among rows 1 and 2, the
    // current period.
    EXPECT_EQ(saved(indicator(QStringLiteral("x"), "0011")), QStringLiteral("“本期”统计指标必选其一!"));
    for (const char* length : {"0", "501", ""})
        EXPECT_EQ(saved(flag(QStringLiteral("标志"), QString::fromLatin1(length))), QStringLiteral("统计标志长度“1-500” ！"))
            << length;

    // A plain row: only a name, no values.
    TemplateRowDraft p = plain(QStringLiteral(" 说明 "));
    // The leading number is taken and the rest dropped, so "12a" is stored as 12.
    p.sortNumber = QStringLiteral("12a");
    const int plainId = saved(p).toInt();
    ASSERT_GT(plainId, 0);
    EXPECT_EQ(row(plainId,
                  QStringLiteral("code, ZBname, ZBID, ZB_code, activelines, Tjzb, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, "
                                 "Tjbzllen, Rowcounts")),
              QStringLiteral("1001-1|说明|0||0|0|0|-1|-1|-1|-1|0|12"));
    // The name is stored trimmed, as the uniqueness test compares it.
    EXPECT_EQ(db::RowSet::toText(db().scalar(QStringLiteral("SELECT ZBname FROM sldgjichubiaoMB WHERE ID = ?"), {plainId})),
              QStringLiteral("说明"));
    // A sort number beyond every number is refused, as the other entries are, and writes nothing.
    for (const char* beyond : {"1e999", "-1E400abc"}) {
        TemplateRowDraft huge = plain(QStringLiteral("大号"));
        huge.sortNumber = QString::fromLatin1(beyond);
        EXPECT_EQ(saved(huge), QStringLiteral("排序号不是有效数值或超出范围：") + QString::fromLatin1(beyond)) << beyond;
    }
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB WHERE ZBname = '大号'")), 0);

    // Marks 1010 give 8 + 2 = 10, and the unmarked rows 2 and 4 are stored as -1 although the
    // draft held decimals for them. A draft without a sort number gets 0.
    const int mixed = saved(indicator(QStringLiteral("产值"), "1010")).toInt();
    EXPECT_EQ(row(mixed, QStringLiteral("activelines, Tjzb, ValuTYPE, BQsldec, BQjedec, TQsldec, TQjedec, Tjbzllen, Rowcounts")),
              QStringLiteral("1|1|10|1|-1|3|-1|0|0"));
    const int all = saved(indicator(QStringLiteral("全"), "1111", 8)).toInt();
    EXPECT_EQ(row(all, QStringLiteral("ValuTYPE")), QStringLiteral("15"));
    // Both ends of the range 1 to 500 are accepted. The length lands in Tjbzllen, and BQsldec
    // stays -1 although both come from the same grid cell. The two flags share indicator 9, which
    // is allowed because their names differ.
    for (const char* length : {"1", "500"}) {
        const int id =
            saved(flag(QStringLiteral("标志%1").arg(QString::fromLatin1(length)), QString::fromLatin1(length))).toInt();
        EXPECT_EQ(row(id, QStringLiteral("activelines, Tjzb, ValuTYPE, BQsldec, Tjbzllen")),
                  QStringLiteral("1|0|0|-1|%1").arg(QString::fromLatin1(length)));
    }
    // Ticked without a kind chosen: a row that takes values but carries none.
    TemplateRowDraft ticked = plain(QStringLiteral("空行"));
    ticked.carriesValues = true;
    EXPECT_EQ(row(saved(ticked).toInt(), QStringLiteral("activelines, Tjzb, ValuTYPE")), QStringLiteral("1|0|0"));
}

TEST_P(TemplateRowStoreTest, NamesStayApartWithinAType)
{
    ASSERT_GT(saved(indicator(QStringLiteral("产值"), "1100")).toInt(), 0);
    // Blanks are ignored in the comparison, but the message repeats the name as typed, with its
    // blanks.
    EXPECT_EQ(saved(indicator(QStringLiteral(" 产值  "), "1100")),
              QStringLiteral("操作不成功，指标名称  [  产值   ]  已经存在!"));
    // A row stored with a blank after its name (as the indicator picker copied names) is the same
    // name: the indicator cannot come twice into the type.
    addRow(QStringLiteral("1001-1"), QStringLiteral("原煤 "), 3);
    // An added row clashes when name and indicator both match, so the row needs indicator 7 for
    // the next save to be refused.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgjichubiaoMB SET ZBID = 7 WHERE ZBname = '原煤 '"));
    EXPECT_EQ(saved(indicator(QStringLiteral("原煤"), "1100", 7)), QStringLiteral("操作不成功，指标名称  [ 原煤 ]  已经存在!"));
    // The same name on another indicator is accepted; then neither can be edited while they clash.
    const int other = saved(indicator(QStringLiteral("产值"), "1100", 8)).toInt();
    ASSERT_GT(other, 0);
    // Editing is stricter than adding: any other row of the type with the same name blocks it,
    // even on another indicator. This row, on 8, clashes with the first one on 7 until it is
    // renamed.
    TemplateRowDraft edit = indicator(QStringLiteral("产值"), "1100", 8);
    edit.mode = EditMode::Edit;
    edit.id = other;
    EXPECT_EQ(saved(edit), QStringLiteral("操作不成功，指标名称  [ 产值 ]  与已有指标重名!"));
    edit.name = QStringLiteral("产值2");
    // A successful edit returns the ID of the row it changed. Saving it again right after shows
    // that the row does not clash with its own name.
    EXPECT_EQ(saved(edit), QString::number(other));
    // An unchanged edit is accepted; the same name in another type too.
    EXPECT_EQ(saved(edit), QString::number(other));
    TemplateRowDraft elsewhere = indicator(QStringLiteral("产值"), "1100");
    elsewhere.typeCode = QStringLiteral("1001-2");
    EXPECT_GT(saved(elsewhere).toInt(), 0);
    // An edited row another workstation changed between the editor's read and its save keeps
    // the other's change.
    TemplateRowStore store(db());
    // The draft carries the row as it was read, and save() compares that with the row now stored.
    // The drafts above left it empty and were saved without this comparison.
    edit.rowRead = store.rowAsRead(other);
    edit.bz = QStringLiteral("本站");
    qm::testing::locked(*otherWorkstation())
        .execute(QStringLiteral("UPDATE sldgjichubiaoMB SET BZ = '他站' WHERE ID = ?"), {other});
    EXPECT_EQ(saved(edit), TemplateRowStore::kRowChanged);
    EXPECT_EQ(text(QStringLiteral("SELECT BZ FROM sldgjichubiaoMB WHERE ID = ?"), {other}), QStringLiteral("他站"));
    // Reading again makes the other workstation's change part of what was read, so the same draft
    // now passes and overwrites the remark.
    edit.rowRead = store.rowAsRead(other);
    EXPECT_EQ(saved(edit), QString::number(other)) << "read again, the edit is stored";
    // With no earlier read to compare, the refusal below comes from the missing row itself.
    edit.rowRead = {};
    // An edited row deleted elsewhere writes nothing.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMB WHERE ID = ?"), {other});
    EXPECT_EQ(saved(edit), TemplateRowStore::kRowGone);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB WHERE ID = ?"), {other}), 0);
}

// Two workstations save one name into one type at the same moment: it is stored once.
TEST_P(TemplateRowStoreTest, TwoWorkstationsAddingOneNameStoreItOnce)
{
    // Fetched before the threads start, so that they share only these two values, the counter and
    // the latch. Each thread opens a connection of its own, as a separate workstation would.
    const QString connection = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    std::atomic<int> stored{0};
    std::latch start(2);
    std::vector<std::thread> workstations;
    workstations.reserve(2);
    for (int w = 0; w < 2; ++w)
        workstations.emplace_back([&] {
            // An exception that leaves a thread's function ends the whole program, so it is turned
            // into a test failure here.
            try {
                auto conn = db::Connection::open(connection, settings);
                TemplateRowStore store(*conn);
                // Opening a connection takes a varying time. Waiting until both are open brings
                // the two saves close together, so that they compete; otherwise the first could be
                // done before the second begins.
                start.arrive_and_wait();
                if (store.save(indicator(QStringLiteral("产值"), "1100")).result.ok)
                    ++stored;
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
    // The threads use locals of this test by reference, so they must end before the counter is
    // read and before those locals go.
    for (std::thread& t : workstations)
        t.join();
    EXPECT_EQ(stored.load(), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB")), 1);
    EXPECT_EQ(saved(indicator(QStringLiteral("产值"), "1100")), QStringLiteral("操作不成功，指标名称  [ 产值 ]  已经存在!"));
}

// What a template row names changes between the editor's read and its save: the indicator or the
// type deleted, the type replaced by a new one of its code, or changed; nothing is stored.
TEST_P(TemplateRowStoreTest, ASaveNamingARowDeletedOrReplacedMeanwhileIsRefused)
{
    // Each case is a list of statements that the other workstation runs after the draft was made
    // and before it is saved.
    struct Case {
        const char* name;
        QStringList change;
        QString expected; // "" when stored
    };
    const QString code = QStringLiteral("1001-2");
    const Case cases[] = {
        {"unchanged", {}, QString()},
        {"indicator deleted",
         {QStringLiteral("DELETE FROM sldgZHiBiao WHERE ID = 7")},
         TemplateRowStore::indicatorGone(QStringLiteral("产值"))},
        {"type deleted", {QStringLiteral("DELETE FROM sldgJiChuBiaoLX WHERE Code = '1001-2'")}, TemplateRowStore::typeGone(code)},
        {"type replaced under its code",
         {QStringLiteral("DELETE FROM sldgJiChuBiaoLX WHERE Code = '1001-2'"),
          QStringLiteral(
              "INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS) VALUES ('1001-2', '1001-2', '新表', 1, 3)")},
         TemplateRowStore::typeChanged(code)},
        {"type made free",
         {QStringLiteral("UPDATE sldgJiChuBiaoLX SET jichuBS = 2 WHERE Code = '1001-2'")},
         TemplateRowStore::typeChanged(code)},
    };
    auto other = otherWorkstation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may have deleted or altered the type and the indicator, so all three tables are
        // put back before the next one. The type gets the same values as in SetUp.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMB"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgJiChuBiaoLX WHERE Code = '1001-2'"));
        putType(code, QStringLiteral("产量"), true, 3, QStringLiteral("B1"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgZHiBiao WHERE ID = 7"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgZHiBiao (ID, Code, NAME, Detail, Tjzb) VALUES (7, 'Z7', '指标7', 1, 1)"));
        TemplateRowStore store(db());
        TemplateRowDraft d = indicator(QStringLiteral("产值"), "1100");
        d.typeCode = code;
        // Must be read before the changes run. Otherwise a replaced type would already be the one
        // recorded, and the save would find no difference.
        d.typeRead = store.typeAsRead(code);
        for (const QString& sql : c.change)
            qm::testing::locked(*other).execute(sql);
        const TemplateSaveResult r = store.save(d);
        // The replaced type has the same code and kind 3 as before, yet it is refused as changed,
        // so matching the code alone is not enough.
        EXPECT_EQ(r ? QString() : r.result.message, c.expected);
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB")), c.expected.isEmpty() ? 1 : 0);
    }
}

TEST_P(TemplateRowStoreTest, TreeHoldsTheCarryingTypesUnderTheirGroupsInFormNumberOrder)
{
    QStringList tree;
    for (const TemplateTypeNode& n : TemplateRowStore(db()).typeTree())
        tree << n.parentCode + u'>' + n.text;
    // B1 stands before B2, although its type has the higher code. 1003 is missing because it has
    // no types, and 1002-2 because of its kind. A type without a form number shows its bare name.
    EXPECT_EQ(tree, (QStringList{">工业", "1001>产量(B1)", "1001>产值(B2)", ">商业", "1002>销售"}));
}

TEST_P(TemplateRowStoreTest, RenumberingRaisesEachRowToItsPosition)
{
    struct Case {
        std::vector<double> stored, raised;
    };
    // Each row, in order of number, gets the larger of its number and its position. For 1, 1, 2
    // that is max(1,1), max(1,2), max(2,3) = 1, 2, 3. For 1, 3, 3 the third row is already at 3
    // and stays, so equal numbers can remain; numbers are not lowered, as 2, 5, 9 shows.
    const Case cases[] = {{{0, 0, 0}, {1, 2, 3}}, {{1, 1, 2}, {1, 2, 3}}, {{1, 3, 3}, {1, 3, 3}}, {{2, 5, 9}, {2, 5, 9}}};
    for (const Case& c : cases) {
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMB"));
        for (std::size_t i = 0; i < c.stored.size(); ++i)
            addRow(QStringLiteral("1001-1"), QStringLiteral("行%1").arg(i), c.stored[i]);
        // A row of another type with number 0, which must still be 0 afterwards.
        const int elsewhere = addRow(QStringLiteral("1001-2"), QStringLiteral("别的"), 0);
        ASSERT_TRUE(TemplateRowStore(db()).renumber(QStringLiteral("1001-1")));
        // Sorted by ID, the order of insertion, so that the numbers line up with the expected
        // list.
        const db::RowSet rs =
            db().query(QStringLiteral("SELECT Rowcounts FROM sldgjichubiaoMB WHERE code = '1001-1' ORDER BY ID"));
        std::vector<double> got;
        got.reserve(std::size_t(rs.recordCount()));
        for (int i = 0; i < rs.recordCount(); ++i)
            got.push_back(rs.valueAt(i, 0).toDouble());
        EXPECT_EQ(got, c.raised);
        EXPECT_EQ(row(elsewhere, QStringLiteral("Rowcounts")), QStringLiteral("0"));
    }
}

// The list showed two rows numbered 1; another workstation adds a third of number 1 and moves the
// second to 9 before the renumbering: the numbers are raised from the rows as they stand under the
// lock, the new row among them, and the 9 kept.
TEST_P(TemplateRowStoreTest, RenumberingRaisesTheRowsAsTheyStandUnderTheLock)
{
    const int first = addRow(QStringLiteral("1001-1"), QStringLiteral("行0"), 1);
    const int second = addRow(QStringLiteral("1001-1"), QStringLiteral("行1"), 1);
    const auto other = otherWorkstation();
    qm::testing::locked(*other).execute(QStringLiteral("UPDATE sldgjichubiaoMB SET Rowcounts = 9 WHERE ID = ?"), {second});
    const int theirs = qm::testing::locked(*other)
                           .scalar(QStringLiteral(
                               "INSERT INTO sldgjichubiaoMB (code, ZBname, Rowcounts) VALUES ('1001-1', '别处', 1) RETURNING ID"))
                           .toInt();
    // In order of number the rows are now the first (1), theirs (1) and the second (9). Positions
    // 1, 2 and 3 give 1, 2 and 9.
    ASSERT_TRUE(TemplateRowStore(db()).renumber(QStringLiteral("1001-1")));
    EXPECT_EQ(row(first, QStringLiteral("Rowcounts")), QStringLiteral("1"));
    EXPECT_EQ(row(theirs, QStringLiteral("Rowcounts")), QStringLiteral("2"));
    EXPECT_EQ(row(second, QStringLiteral("Rowcounts")), QStringLiteral("9"));
    // The write lock must be given back after the renumbering, or other workstations could not
    // write.
    EXPECT_FALSE(db().writeLocked());
}

TEST_P(TemplateRowStoreTest, ListByNodeAndDelete)
{
    const int a = addRow(QStringLiteral("1001-1"), QStringLiteral("甲"), 2);
    addRow(QStringLiteral("1001-2"), QStringLiteral("乙"), 1);
    addRow(QStringLiteral("1002-1"), QStringLiteral("丙"), 1);
    TemplateRowStore store(db());
    // An empty code lists the rows of all types. A group's code takes in the rows of its types,
    // here two, and a type's code only its own.
    EXPECT_EQ(store.list({}, true).recordCount(), 3);
    const db::RowSet group = store.list(QStringLiteral("1001"), true);
    ASSERT_EQ(group.recordCount(), 2);
    EXPECT_EQ(db::RowSet::toText(group.valueAt(0, 1)), QStringLiteral("产量(B1)"));
    EXPECT_EQ(store.list(QStringLiteral("1001-1"), false).recordCount(), 1);
    EXPECT_EQ(store.lastRowNumber(QStringLiteral("1001-1")), 2);

    QString asked;
    // An answer of no makes the result count as not done, and the row stays for the next steps.
    EXPECT_FALSE(store.remove(a, [&asked](const QString& q) {
        asked = q;
        return false;
    }));
    EXPECT_EQ(asked, QStringLiteral("您真的要删除除编号为 %1 的模板明细吗？").arg(a));
    // Deleted on another workstation while the question was open.
    auto other = site().connect(accountName());
    // The delete in the callback goes through another connection, so it can finish only if the
    // store asks without holding a lock that would block it. After the yes the store must notice
    // that the row has gone and must not report success.
    EXPECT_EQ(store
                  .remove(a,
                          [&](const QString&) {
                              qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM sldgjichubiaoMB WHERE ID = ?"),
                                                                  {a});
                              return true;
                          })
                  .message,
              QStringLiteral("此模板明细已经不存在！ 请刷新全部模板明细!"));
    // The row is missing from the start this time, which has its own message, kRowGone, even
    // though the callback would say yes.
    EXPECT_EQ(store.remove(a, [](const QString&) { return true; }).message, TemplateRowStore::kRowGone);
    const int only = addRow(QStringLiteral("1002-2"), QStringLiteral("唯一"), 1);
    EXPECT_TRUE(store.remove(only, [](const QString&) { return true; }));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoMB WHERE code = '1002-2'")), 0);
}

QM_INSTANTIATE_ENGINES(TemplateRowStoreTest);

} // namespace
} // namespace qm::statistics
