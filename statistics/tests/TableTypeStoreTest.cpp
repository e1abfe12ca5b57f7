/*
 * Checks how TableTypeStore numbers, saves, renames, freezes and deletes table types, on a real
 * database. Most tests go through saved(), which gives the stored code on success and the refusal
 * text otherwise, so one string comparison covers both outcomes; put() writes rows past the store
 * to set up a starting state. The counter table sldgCodeXH ties saving and deleting together: a
 * save below a parent takes its serial there, and deleting the last one given steps it back.
 */
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/RowSet.h"
#include "schema/DimensionRegistry.h"
#include "schema/Schema.h"
#include "statistics/tests/StatisticsFixture.h"
#include "statistics/types/TableTypeStore.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace qm::statistics {
namespace {

using common::DocumentNumber;
using common::NumberSigns;
using testing::StatisticsTest;

class TableTypeStoreTest : public StatisticsTest {
protected:
    // A type written as it stands, outside the editor.
    void put(const QString& code, const QString& name, bool detail = false, const QString& bbbm = {})
    {
        QStringList keys;
        QString sortKey;
        // Builds the sort key: 2001-1-3 becomes 200100010003, the first part unpadded and each
        // later one filled up to four digits.
        for (const QString& part : code.split(u'-'))
            sortKey += sortKey.isEmpty() ? part : part.rightJustified(4, u'0');
        // section() cuts off the last part to get the parent, 2001-1 for 2001-1-3 and nothing for
        // a top code. The path is worked out from the parent as stored, so a parent has to be put
        // before its children.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, PathName, Detail, BBBM) VALUES (?, ?, ?, ?, ?, ?)"),
            {code, sortKey, name, TableTypeStore(db()).pathUnder(code.section(u'-', 0, -2), name), detail ? 1 : 0, bbbm});
    }
    // For a new type the first argument is the parent, and the code "?" leaves the choice of the
    // code to the store. A test that turns the draft into an edit passes the type's own code in
    // both places, because cateCode then names the type being edited.
    static TableTypeDraft draft(const QString& parent, const QString& name, const QString& code = {})
    {
        TableTypeDraft d;
        d.cateCode = parent;
        d.code = code.isEmpty() ? QStringLiteral("?") : code;
        d.name = name;
        d.yxDate = QDate(2026, 12, 31);
        return d;
    }
    static TableTypeDraft detailDraft(const QString& parent, const QString& name)
    {
        TableTypeDraft d = draft(parent, name);
        d.detail = true;
        d.jichuBS = 3;
        // A leading sign and a serial are the two segments a detail type cannot do without; these
        // signs supply both.
        d.signs = {QStringLiteral("xsd"), QStringLiteral("YYYYMM"), QStringLiteral("-"), QStringLiteral("0001"), {}, {}};
        return d;
    }
    // An edit not given what the editor read is saved as if the editor had just opened on the type.
    QString saved(const TableTypeDraft& d)
    {
        TableTypeDraft opened = d;
        // Just an edit with an empty read is filled in. A test that captured the state earlier
        // keeps it, which is how it can save over something that changed after its editor opened.
        if (opened.mode == EditMode::Edit && opened.read.isEmpty())
            opened.read = common::CodedEditorStore::asRead(db(), QStringLiteral("sldgJiChuBiaoLX"), d.cateCode);
        const TableTypeSaveResult r = TableTypeStore(db()).save(opened);
        return r ? r.value.code : r.result.message;
    }
    int nextXH(const QString& parent)
    {
        const QVariant v = db().scalar(QStringLiteral("SELECT NextXH FROM sldgCodeXH WHERE Code = ?"), {parent});
        // A parent without a counter row gives Null here and is reported as 0, so 0 in a test
        // means that no serial is on record.
        return v.isNull() ? 0 : v.toInt();
    }
    QString field(const QString& column, const QString& code)
    {
        // A column name cannot be bound as a parameter, so it is put into the statement as text;
        // the code is bound as usual.
        return text(QStringLiteral("SELECT %1 FROM sldgJiChuBiaoLX WHERE Code = ?").arg(column), {code});
    }
    void addSheet(db::Connection& connection, const QString& code)
    {
        // The connection is a parameter so that a sheet can also arrive from another workstation.
        // The key is one above the highest in use, starting at 1 in an empty table.
        qm::testing::locked(connection)
            .execute(QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code) VALUES "
                                    "((SELECT COALESCE(MAX(AutoNum), 0) + 1 FROM sldgjichubiaoMaster), ?)"),
                     {code});
    }
};

TEST_P(TableTypeStoreTest, ChildCodesComeFromTheCounterInsideTheSave)
{
    put(QStringLiteral("1001"), QStringLiteral("工业"));
    // The counter says 3 although 1001 has no children yet, so the code 1001-3 can come from the
    // counter alone and not from counting.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO sldgCodeXH (Code, NextXH) VALUES ('1001', 3)"));
    EXPECT_EQ(saved(draft(QStringLiteral("1001"), QStringLiteral("甲"))), QStringLiteral("1001-3"));
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 4);

    // Without a counter row the children are counted, at every level.
    put(QStringLiteral("2001"), QStringLiteral("农业"));
    put(QStringLiteral("2001-1"), QStringLiteral("一"));
    for (const char* child : {"2001-1-1", "2001-1-2", "2001-1-3"})
        put(QString::fromLatin1(child), QString::fromLatin1(child));
    // Three children and no counter row make 4 the proposal. The save that takes it then writes a
    // counter row standing at 5.
    EXPECT_EQ(TableTypeStore(db()).proposeChildCode(QStringLiteral("2001-1")), QStringLiteral("2001-1-4"));
    EXPECT_EQ(saved(draft(QStringLiteral("2001-1"), QStringLiteral("四"))), QStringLiteral("2001-1-4"));
    EXPECT_EQ(nextXH(QStringLiteral("2001-1")), 5);

    // A refusal after the serial was taken leaves the counter as it was.
    EXPECT_EQ(saved(draft(QStringLiteral("2001-1"), QStringLiteral("四"))), QStringLiteral("类别名称  [ 四 ]  已经存在!"));
    // This takes the very code the counter would give next. Being a detail type it also serves to
    // show that nothing can be added below it, and the save further down has to step over it to
    // 1001's neighbour 2001-1-6.
    put(QStringLiteral("2001-1-5"), QStringLiteral("旁"), true);
    EXPECT_EQ(saved(draft(QStringLiteral("2001-1-5"), QStringLiteral("下"))),
              QStringLiteral("其 [2001-1-5] 为明细类别，不能增加子类别！"));
    EXPECT_EQ(nextXH(QStringLiteral("2001-1")), 5);
    // A code taken by other means is passed over.
    EXPECT_EQ(saved(draft(QStringLiteral("2001-1"), QStringLiteral("六"))), QStringLiteral("2001-1-6"));

    // The tenth child sorts after the ninth.
    for (int i = 4; i <= 10; ++i)
        ASSERT_EQ(saved(draft(QStringLiteral("1001"), QStringLiteral("子%1").arg(i))), QStringLiteral("1001-%1").arg(i));
    // As plain text 1001-10 would sort before 1001-2; the padded key 10010010 puts it after
    // 10010009.
    EXPECT_EQ(field(QStringLiteral("CodeXH"), QStringLiteral("1001-10")), QStringLiteral("10010010"));
    db::RowSet order = db().query(QStringLiteral("SELECT Code FROM sldgJiChuBiaoLX WHERE Code LIKE '1001-%' ORDER BY CodeXH"));
    order.moveLast();
    EXPECT_EQ(order.text(QStringLiteral("Code")), QStringLiteral("1001-10"));

    // A serial fills four digits of the sort key, so 9999 is the highest. At 10000 the save is
    // refused and the counter is left standing.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgCodeXH SET NextXH = 10000 WHERE Code = '1001'"));
    EXPECT_EQ(saved(draft(QStringLiteral("1001"), QStringLiteral("满"))),
              QStringLiteral("类别 [1001] 的下级类别编号已用完，不能再增加!"));
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 10000);
}

// Workstations adding below one parent at the same moment through the store: each type takes a
// code of its own, with no gap.
TEST_P(TableTypeStoreTest, TwoWorkstationsAddingBelowOneParentGetDistinctCodes)
{
    put(QStringLiteral("1001"), QStringLiteral("工业"));
    // Connection string and settings are fetched on the main thread, and each worker opens a
    // connection of its own from them, as separate workstations would.
    const QString connection = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    constexpr int kWorkstations = 3;
    // Holds the workers until all three have a connection open, so that their saves start together
    // and compete for the same counter. Without it the first could be done before the last has
    // connected.
    std::latch start(kWorkstations);
    std::mutex taken;
    QStringList codes;
    std::vector<std::thread> workstations;
    workstations.reserve(kWorkstations);
    for (int w = 0; w < kWorkstations; ++w)
        workstations.emplace_back([&, w] {
            // An exception that leaves a thread's function ends the whole program, so it is turned
            // into a test failure here.
            try {
                auto conn = db::Connection::open(connection, settings);
                TableTypeStore store(*conn);
                start.arrive_and_wait();
                const auto r = store.save(draft(QStringLiteral("1001"), QStringLiteral("表%1").arg(w)));
                EXPECT_TRUE(r.result.ok) << r.result.message.toStdString();
                // Taken after save() has returned, so it guards the shared list without putting
                // the saves themselves in a row.
                const std::lock_guard<std::mutex> guard(taken);
                codes << r.value.code;
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
    // The workers hold references to locals of this test, so they must have ended before the codes
    // are read or the test returns.
    for (std::thread& t : workstations)
        t.join();
    // Which workstation gets which code depends on timing; what is fixed is the set of codes.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("1001-1"), QStringLiteral("1001-2"), QStringLiteral("1001-3")}));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgJiChuBiaoLX WHERE Code LIKE '1001-%'")), kWorkstations);
}

TEST_P(TableTypeStoreTest, PathsTakeTheAncestorsDisplayTextsAndARenameCarriesDown)
{
    // A top type has no parent whose counter could number it, so its code is given in the draft.
    // The lambda is called on the spot to add the form number before the save.
    ASSERT_EQ(saved([] {
                  TableTypeDraft d = draft({}, QStringLiteral("工业"), QStringLiteral("1001"));
                  d.bbbm = QStringLiteral("B201表");
                  return d;
              }()),
              QStringLiteral("1001"));
    EXPECT_EQ(field(QStringLiteral("PathName"), QStringLiteral("1001")), QStringLiteral("工业"));
    EXPECT_EQ(field(QStringLiteral("Layering"), QStringLiteral("1001")), QStringLiteral("1"));
    ASSERT_EQ(saved(draft(QStringLiteral("1001"), QStringLiteral("产值"))), QStringLiteral("1001-1"));
    ASSERT_EQ(saved(detailDraft(QStringLiteral("1001-1"), QStringLiteral("月报"))), QStringLiteral("1001-1-1"));
    // A type's own path ends in its plain name, but the paths below it use its display text with
    // the form number: 工业 for 1001 itself, 工业(B201表)\产值 for its child.
    EXPECT_EQ(field(QStringLiteral("PathName"), QStringLiteral("1001-1")), QStringLiteral("工业(B201表)\\产值"));
    EXPECT_EQ(field(QStringLiteral("Layering"), QStringLiteral("1001-1")), QStringLiteral("2"));

    // A new form number of the top rewrites every path below it.
    TableTypeDraft top = draft(QStringLiteral("1001"), QStringLiteral("工业品"), QStringLiteral("1001"));
    top.mode = EditMode::Edit;
    top.bbbm = QStringLiteral("B202表");
    ASSERT_EQ(saved(top), QStringLiteral("1001"));
    EXPECT_EQ(field(QStringLiteral("PathName"), QStringLiteral("1001")), QStringLiteral("工业品"));
    // Just the top type was saved, yet the new text has reached a type two levels down. The depth
    // of the tree is the same, so its Layering remains 3.
    EXPECT_EQ(field(QStringLiteral("PathName"), QStringLiteral("1001-1-1")), QStringLiteral("工业品(B202表)\\产值\\月报"));
    EXPECT_EQ(field(QStringLiteral("Layering"), QStringLiteral("1001-1-1")), QStringLiteral("3"));
    // So a sibling named like a renamed child is refused.
    TableTypeDraft child = draft(QStringLiteral("1001-1"), QStringLiteral("产量"), QStringLiteral("1001-1"));
    child.mode = EditMode::Edit;
    ASSERT_EQ(saved(child), QStringLiteral("1001-1"));
    EXPECT_EQ(saved(draft(QStringLiteral("1001"), QStringLiteral("产量"))), QStringLiteral("类别名称  [ 产量 ]  已经存在!"));
    // The rename of 1001-1 to 产量 set the name 产值 free again. The refused save just before used up
    // no serial, so this one gets 1001-2.
    EXPECT_EQ(saved(draft(QStringLiteral("1001"), QStringLiteral("产值"))), QStringLiteral("1001-2"));
}

TEST_P(TableTypeStoreTest, NumberPatternsOfTheSheets)
{
    const QDate date(2026, 3, 9);
    // One call of BHfd() has two results: the pattern it returns for the given date, and the signs
    // as it leaves them.
    struct Case {
        NumberSigns signs;
        QString pattern;
        NumberSigns kept;
    };
    const QString d = QStringLiteral("-");
    // Signs behind the serial are dropped: with 9 March 2026 the first case joins XSD, 202603, -
    // and 0001, and loses its DD and last dash. The leading sign is put in upper case in the
    // pattern but kept as typed in the signs. In the third case a000 as the leading sign makes all
    // the others fall away, and in the last there is no serial, so nothing is cleared.
    const std::vector<Case> cases = {
        {{QStringLiteral("xsd"), QStringLiteral("YYYYMM"), d, QStringLiteral("0001"), QStringLiteral("DD"), d},
         QStringLiteral("XSD202603-0001"),
         {QStringLiteral("xsd"), QStringLiteral("YYYYMM"), d, QStringLiteral("0001"), {}, {}}},
        {{QStringLiteral("T"), QStringLiteral("YY"), QStringLiteral("MMDD"), QStringLiteral("00001"), d, QStringLiteral("DD")},
         QStringLiteral("T26030900001"),
         {QStringLiteral("T"), QStringLiteral("YY"), QStringLiteral("MMDD"), QStringLiteral("00001"), {}, {}}},
        {{QStringLiteral("a000"), QStringLiteral("YYYY"), d, QStringLiteral("0001"), d, d},
         QStringLiteral("A000a000"),
         {QStringLiteral("a000"), {}, {}, {}, {}, {}}},
        {{QStringLiteral("N"), QStringLiteral("YYYY"), d, QStringLiteral("MM"), d, QStringLiteral("DD")},
         QStringLiteral("N2026-03-09"),
         {QStringLiteral("N"), QStringLiteral("YYYY"), d, QStringLiteral("MM"), d, QStringLiteral("DD")}},
    };
    for (const Case& c : cases) {
        // BHfd() changes the signs it is given, so it works on a copy and the case keeps its
        // input.
        NumberSigns signs = c.signs;
        EXPECT_EQ(DocumentNumber::BHfd(date, signs), c.pattern);
        EXPECT_EQ(signs, c.kept) << c.pattern.toStdString();
    }
    // A detail type needs a leading sign and a serial.
    TableTypeDraft noSerial = detailDraft({}, QStringLiteral("月报"));
    noSerial.code = QStringLiteral("1001");
    noSerial.signs = cases[3].signs;
    EXPECT_EQ(saved(noSerial), QStringLiteral("编号缺少序号段!"));
    // Now both the leading sign and the serial are lacking, and the leading sign is the one
    // reported, as it is checked first.
    noSerial.signs[0].clear();
    EXPECT_EQ(saved(noSerial), QStringLiteral("编号前导符不能为空!"));
    noSerial.detail = false;
    EXPECT_EQ(saved(noSerial), QStringLiteral("1001"));
}

// Each step mends the fault just reported, in places bringing in the next one, so the texts
// gathered in got spell out the order of the checks. Eleven steps stand against eleven expected
// texts; a check added or moved in the store shifts this list.
TEST_P(TableTypeStoreTest, TheSaveRefusesInTheEditorsOrder)
{
    schema::DimensionRegistry(db()).createGrouping(QStringLiteral("部门分组"), QStringLiteral("BM_FZ"));
    put(QStringLiteral("1001"), QStringLiteral("工业"));
    put(QStringLiteral("1002"), QStringLiteral("商业"), true);
    put(QStringLiteral("1001-1"), QStringLiteral("产值"));
    TableTypeDraft d = detailDraft({}, QStringLiteral("  "));
    d.code = QStringLiteral(" ");
    // The third slot is the grouping created above, which follows two built-in ones. It is
    // switched on without a side chosen, and that fault stays unreported until the code, name and
    // number signs are in order.
    d.groupings = {{}, {}, {true, std::nullopt}};
    d.signs[0].clear();
    const QStringList expected = {
        QStringLiteral("报表代码不能为空!"),
        QStringLiteral("报表名称不能为空字符!"),
        QStringLiteral("类别名称不能为数字!"),
        QStringLiteral("类别名称中不能含有字符“\\”!"),
        QStringLiteral("类别名称中不能含有字符“\\”!"),
        QStringLiteral("编号前导符不能为空!"),
        QStringLiteral("编号缺少序号段!"),
        QStringLiteral("辅助核算：部门分组 的“主/子表”未选择！"),
        QStringLiteral("类别名称  [ 工业 ]  已经存在!"),
        QStringLiteral("类别代码 [1002] 已存在!"),
        QStringLiteral("基础表类型编码应为4位非零打头的数字串（如：1001！"),
    };
    QStringList got;
    const auto step = [&](auto change) {
        change();
        got << saved(d);
    };
    step([&] {});
    step([&] { d.code = QStringLiteral("1003"); });
    step([&] { d.name = QStringLiteral("2024"); });
    step([&] { d.name = QStringLiteral("a\\b"); });
    step([&] {
        // This name is already taken by 1001, but the clash comes up four steps later, once the
        // form number, the signs and the groupings have passed.
        d.name = QStringLiteral("工业");
        d.bbbm = QStringLiteral("B\\1");
    });
    step([&] { d.bbbm = QStringLiteral("B1"); });
    step([&] {
        d.signs[0] = QStringLiteral("T");
        // With DD in its place the number has no serial segment left, so mending the leading sign
        // uncovers the next refusal.
        d.signs[3] = QStringLiteral("DD");
    });
    step([&] { d.signs[3] = QStringLiteral("0001"); });
    step([&] { d.groupings[2].header = false; });
    // A name holding digits among other characters is accepted; the earlier refusal was for 2024,
    // which is digits alone.
    step([&] {
        d.name = QStringLiteral("工业2024");
        d.code = QStringLiteral("1002");
    });
    step([&] { d.code = QStringLiteral("103"); });
    EXPECT_EQ(got, expected);
    // The four codes break the rule in different ways: too long, a zero in front, a letter inside
    // and a letter in front.
    for (const char* bad : {"10011", "0101", "10a1", "a001"}) {
        d.code = QString::fromLatin1(bad);
        EXPECT_EQ(saved(d), expected.last()) << bad;
    }
    d.code = QStringLiteral("1003");
    EXPECT_EQ(saved(d), QStringLiteral("1003"));
    EXPECT_EQ(field(QStringLiteral("BHSign1"), QStringLiteral("1003")), QStringLiteral("T"));
    EXPECT_EQ(field(QStringLiteral("BM_FZ"), QStringLiteral("1003")), QStringLiteral("1"));
    // The grouping column holds 1 for a grouping in use, and its _dir column 0 for one kept on the
    // lines, as header was set to false.
    EXPECT_EQ(field(QStringLiteral("BM_FZ_dir"), QStringLiteral("1003")), QStringLiteral("0"));
    // Editing: a type with children cannot become a detail type.
    TableTypeDraft e = draft(QStringLiteral("1001"), QStringLiteral("工业"), QStringLiteral("1001"));
    e.mode = EditMode::Edit;
    e.detail = true;
    e.signs = {QStringLiteral("G"), QStringLiteral("0001"), {}, {}, {}, {}};
    EXPECT_EQ(saved(e), QStringLiteral("此类别存在下级类别，不能设置为明细类别！"));
    // 商业 belongs to 1002. With a name clash and existing children both present, the clash is
    // reported, so the name is checked before the detail flag.
    e.name = QStringLiteral("商业");
    EXPECT_EQ(saved(e), QStringLiteral("类别名称  [ 商业 ]  已经存在!"));
}

TEST_P(TableTypeStoreTest, OverTwentyGroupingsOnOneSideAreRefused)
{
    QVector<TableGrouping> kinds(42);
    TableTypeDraft d = draft({}, QStringLiteral("表"), QStringLiteral("1001"));
    d.groupings = QVector<GroupingChoice>(42, GroupingChoice{true, true});
    for (int i = 0; i < 42; i += 2)
        d.groupings[i].header = false; // 21 on the rows, 21 on the header
    // checkInputs() is static and is handed the grouping kinds, so the limit is tested without a
    // save.
    EXPECT_EQ(TableTypeStore::checkInputs(d, kinds).message, QStringLiteral("报表分组超过20项！"));
    // Switching off slot 0 leaves 20 on the rows but still 21 on the header, so the draft is
    // refused. Slot 1 then brings the header to 20, which is allowed: the limit holds for each
    // side by itself, not for the 40 together.
    d.groupings[0].on = false;
    EXPECT_EQ(TableTypeStore::checkInputs(d, kinds).message, QStringLiteral("报表分组超过20项！"));
    d.groupings[1].on = false;
    EXPECT_TRUE(TableTypeStore::checkInputs(d, kinds).ok);
}

TEST_P(TableTypeStoreTest, SheetsSavedElsewhereFreezeTheStructure)
{
    TableTypeDraft d = detailDraft({}, QStringLiteral("月报"));
    d.code = QStringLiteral("1001");
    d.quantity = true;
    d.unit = QStringLiteral("吨");
    ASSERT_EQ(saved(d), QStringLiteral("1001"));
    // Captured once the type is stored and before the sheet arrives, as an editor opened at this
    // point would hold it.
    d.read = common::CodedEditorStore::asRead(db(), QStringLiteral("sldgJiChuBiaoLX"), QStringLiteral("1001"));
    // Another workstation stores a sheet while the editor is open.
    auto other = site().connect(accountName());
    // The sheet is a row in another table and alters nothing in the type's own row, so the save
    // below is not refused as out of date but cut down to what may still change.
    addSheet(*other, QStringLiteral("1001"));
    d.mode = EditMode::Edit;
    d.cateCode = QStringLiteral("1001");
    d.name = QStringLiteral("季报");
    d.jichuBS = 1;
    d.quantity = false;
    d.signs[0] = QStringLiteral("Q");
    d.captions[0] = QStringLiteral("本季");
    // Goes to the store directly, because saved() would give back just the code and lose the note.
    const TableTypeSaveResult r = TableTypeStore(db()).save(d);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.value.note, QStringLiteral("[季报] 已存在报表，只能改变“名称”属性！"));
    const std::optional<TableTypeRecord> row = TableTypeStore(db()).find(QStringLiteral("1001"));
    EXPECT_EQ(row->name, QStringLiteral("季报"));
    EXPECT_EQ(row->captions[0], QStringLiteral("本季"));
    // The draft asked for layout 1, no quantity and leading sign Q, but the stored 3, quantity and
    // XSD stay, while the name and the caption went through. The sign was typed as xsd and is
    // stored in upper case.
    EXPECT_EQ(row->jichuBS, 3);
    EXPECT_TRUE(row->quantity);
    EXPECT_EQ(row->signs[0], QStringLiteral("XSD"));
    // A type deleted elsewhere writes nothing.
    qm::testing::locked(*other).execute(QStringLiteral("DELETE FROM sldgJiChuBiaoLX WHERE Code = '1001'"));
    // The draft still carries its earlier read, so saved() does not fetch a new one. The count of
    // 0 shows that the edit did not bring the type back as a new row.
    EXPECT_EQ(saved(d), TableTypeStore::kGone);
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgJiChuBiaoLX")), 0);
}

TEST_P(TableTypeStoreTest, DeleteRefusesWhatKeepsATypeAndKeepsTheCounter)
{
    put(QStringLiteral("1001"), QStringLiteral("工业"));
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(saved(detailDraft(QStringLiteral("1001"), QStringLiteral("表%1").arg(i))), QStringLiteral("1001-%1").arg(i));
    TableTypeStore store(db());
    // Agrees to whatever is asked, so a refusal below comes from the store and not from the
    // answer.
    const auto yes = [](const QString&) { return true; };
    QString asked;
    // Keeps the question before declining, so that both its wording and the effect of a no can be
    // checked.
    const auto no = [&asked](const QString& q) {
        asked = q;
        return false;
    };
    EXPECT_EQ(store.remove(QStringLiteral("1001"), yes).message, QStringLiteral("此类型<工业>存在下级类型，不能删除！"));
    addSheet(db(), QStringLiteral("1001-1"));
    EXPECT_EQ(store.remove(QStringLiteral("1001-1"), yes).message, QStringLiteral("此类型<表1>已存在报表数据，不能删除！"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO sldgjichubiaoMB (code, ZBname) VALUES ('1001-3', '行')"));
    EXPECT_EQ(store.remove(QStringLiteral("1001-3"), yes).message, QStringLiteral("此类型<表3>已有报表指标模板，不能删除！"));
    // There is no row to take a name from, so the message shows the code in its place.
    EXPECT_EQ(store.remove(QStringLiteral("1009"), yes).message, QStringLiteral("此类型<1009>已经不存在！ 请刷新!"));
    EXPECT_FALSE(store.remove(QStringLiteral("1001-2"), no).ok);
    EXPECT_EQ(asked, QStringLiteral("您真的要删除 1001-2 报表类型吗？"));

    // Deleting 2 of 1 to 3 leaves a gap; deleting the last given steps the counter back.
    ASSERT_TRUE(store.remove(QStringLiteral("1001-2"), yes).ok);
    // The serials 1 to 3 have been given, so the counter stands at 4. 1001-2 was not the last of
    // them, and its number is not handed out again.
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 4);
    // The template row was what kept 1001-3 from being deleted; the sheet written for 1001-1 is
    // cleared away further down for the same reason.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMB"));
    ASSERT_TRUE(store.remove(QStringLiteral("1001-3"), yes).ok);
    // The counter goes back by the one serial just freed, to 3, and not to the gap at 2.
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 3);
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
    ASSERT_TRUE(store.remove(QStringLiteral("1001-1"), yes).ok);
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 0);
    // A first-level delete leaves the counters alone.
    put(QStringLiteral("1002"), QStringLiteral("商业"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO sldgCodeXH (Code, NextXH) VALUES ('1001', 7)"));
    ASSERT_TRUE(store.remove(QStringLiteral("1002"), yes).ok);
    EXPECT_EQ(nextXH(QStringLiteral("1001")), 7);

    // A child added on another workstation while the question was open stops the delete.
    auto other = site().connect(accountName());
    // Runs while remove() waits for its answer, and agrees only if the child was really stored.
    // The refusal that follows shows that children are looked for after the answer as well.
    // remove() must also hold no lock during the question that would keep the second connection's
    // save waiting.
    const auto addMeanwhile = [&](const QString&) {
        return TableTypeStore(*other).save(draft(QStringLiteral("1001"), QStringLiteral("新"))).result.ok;
    };
    EXPECT_EQ(store.remove(QStringLiteral("1001"), addMeanwhile).message, QStringLiteral("此类型<工业>存在下级类型，不能删除！"));
    EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgJiChuBiaoLX WHERE Code = '1001'")), 1);
}

TEST_P(TableTypeStoreTest, GroupingsRegisteredBeforeAnUpdateGetTheirColumns)
{
    // A grouping registered before the sheet tables had its columns: the next update adds them.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZBZ (Name, Field) VALUES ('旧分组', 'OLD_FZ')"));
    // A field with a blank in it cannot serve as a column here; apply() must get past it and still
    // add the columns of the other grouping.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZBZ (Name, Field) VALUES ('坏', 'bad name')"));
    schema::Schema::apply(db(), schema::DatabaseKind::AccountSet);
    for (const char* table : {"sldgJiChuBiaoLX", "sldgjichubiaoMaster", "sldgjichubiaoChild"})
        EXPECT_TRUE(db().columnExists(QString::fromLatin1(table), QStringLiteral("OLD_FZ"))) << table;
    // The side a grouping sits on is a setting of the table type, kept in the _dir column beside
    // its own. CerDetail is no table of these sheets and gets neither.
    EXPECT_TRUE(db().columnExists(QStringLiteral("sldgJiChuBiaoLX"), QStringLiteral("OLD_FZ_dir")));
    EXPECT_FALSE(db().columnExists(QStringLiteral("CerDetail"), QStringLiteral("OLD_FZ")));

    schema::DimensionRegistry registry(db());
    // The field is given in lower case and the pattern adds _dir to it. The column is found
    // whatever the case and comes back quoted as the engine spells it: lower case on PostgreSQL,
    // upper case otherwise.
    const QString quoted =
        registry.quotedColumn(QStringLiteral("sldgJiChuBiaoLX"), QStringLiteral("old_fz"), QStringLiteral("%1_dir"));
    EXPECT_EQ(quoted, engine() == db::Engine::Postgresql ? QStringLiteral("\"old_fz_dir\"") : QStringLiteral("\"OLD_FZ_dir\""));
    // A column that the table does not have raises an error, so a wrong field cannot end up quoted
    // in a statement.
    EXPECT_THROW(registry.quotedColumn(QStringLiteral("CerDetail"), QStringLiteral("OLD_FZ")), db::DbError);
    EXPECT_THROW(registry.quotedColumn(QStringLiteral("sldgjichubiaoMaster"), QStringLiteral("NONE_FZ")), db::DbError);
    // The record reads the grouping after the built-in ones.
    const QVector<TableGrouping> kinds = TableTypeStore(db()).groupingSlots();
    // Two built-in groupings and OLD_FZ make three; the entry with the unusable field is not among
    // them.
    ASSERT_EQ(kinds.size(), 3);
    EXPECT_EQ(kinds[0].field, QStringLiteral("tjbz_FZ"));
    EXPECT_EQ(kinds[2].caption, QStringLiteral("旧分组"));
}

QM_INSTANTIATE_ENGINES(TableTypeStoreTest);

} // namespace
} // namespace qm::statistics
