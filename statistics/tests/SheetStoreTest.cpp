/*
 * Runs the sheet store against a real database: adding, editing, deleting and listing sheets, with
 * the refusals that guard them. The fixture stores a type, an indicator and a period, builds a
 * matching sheet in memory and hands it to the store. An edit or delete also needs the stamp read
 * beforehand, so the tests change the database between reading and writing. Refusals arrive as
 * messages and failures as exceptions; told() brings both to one text, and snapshot() shows
 * whether a refused write left anything behind.
 */
#include "statistics/entry/SheetStore.h"
#include "platform/testing/LockedWrites.h"
#include "statistics/sheet/SheetTemplateReader.h"
#include "statistics/tests/StatisticsFixture.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowSet.h"
#include "schema/DimensionRegistry.h"

#include <gtest/gtest.h>

#include <QSet>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace qm::statistics {
namespace {

using testing::StatisticsTest;
using Part = SheetPart::Kind;

// The code before the bracket tells whose stamp it is; the delete and edit cases below vary the
// code and the bracketed name separately.
const QString kMaker = QStringLiteral("01[张三]");
// Lies in May 2026, which is where the head TJ202605 of the expected numbers comes from.
const QDate kWorkDate(2026, 5, 12);

class SheetStoreTest : public StatisticsTest {
protected:
    void SetUp() override
    {
        // The groupings come before the type, because the INSERT in addType names their columns
        // XBM_FZ and XXM_FZ.
        StatisticsTest::SetUp();
        schema::DimensionRegistry registry(db());
        registry.createGrouping(QStringLiteral("部门"), QStringLiteral("XBM_FZ"));
        registry.createGrouping(QStringLiteral("项目"), QStringLiteral("XXM_FZ"));
        setPeriod(QDate(2026, 1, 1), 1, QVariant());
        addTypeAndIndicator();
    }

    // Type T1, mixed, and the indicator every indicator row names.
    void addTypeAndIndicator()
    {
        addType(QStringLiteral("T1"), 3);
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgZHiBiao (ID, Code, NAME, Detail, Tjzb) VALUES (?, 'Z9', '产量', 1, 1)"),
            {kIndicator});
    }

    // Rows refer to the indicator by this ID, so deleting its record is enough to make a save of
    // them fail.
    static constexpr int kIndicator = 9;

    void setPeriod(const QVariant& opened, int openingMonth, const QVariant& closedMonth)
    {
        // Updates without a condition and inserts nothing, so it relies on the option row being
        // there already. A null opening date stands for books not opened, a null closed month for
        // no month closed.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = ?, JieZhangM = ?"),
                                          {opened, openingMonth, closedMonth});
    }

    // A detail type numbered TJ, the year and month, "-" and a serial of `zeros`, grouped as
    // type() binds it.
    void addType(const QString& code, int jichuBS, const QString& zeros = QStringLiteral("0000"), int detail = 1)
    {
        // The grouping switches must agree with type(): only the department has its _dir set and
        // so sits on the header. A save compares the sheet with this record and refuses it when
        // they differ, so change both together.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgJiChuBiaoLX (Code, CodeXH, Name, Detail, jichuBS, BHSign1, BHSign2, "
                           "BHSign3, BHSign4, BBLB_FZ, XBM_FZ, XBM_FZ_dir, XXM_FZ) "
                           "VALUES (?, ?, ?, ?, ?, 'tj', 'yyyymm', '-', ?, 1, 1, 1, 1)"),
            {code, code, code, detail, jichuBS, zeros});
    }

    // The type's record as the controls bind it: the report category and the project on the
    // rows, the department on the header.
    static TableTypeRecord type(const QString& code, int jichuBS, bool quantity = true)
    {
        // In the last pair of flags the second one puts a grouping on the header, as XBM_FZ_dir
        // does in the stored type. Category and project leave it false and go on the rows.
        TableTypeRecord t = sheetType(jichuBS, {
                                                   {QStringLiteral("报表类别"), QStringLiteral("BBLB_FZ"), true, false},
                                                   {QStringLiteral("部门"), QStringLiteral("XBM_FZ"), true, true},
                                                   {QStringLiteral("项目"), QStringLiteral("XXM_FZ"), true, false},
                                               });
        t.code = code;
        t.quantity = quantity;
        return t;
    }

    static SheetRow indicatorRow(const QString& name, double quantity, double amount, int templateId = 0)
    {
        SheetRow row;
        row.name = name;
        row.zhibiaoId = kIndicator;
        row.unit = QStringLiteral("吨");
        row.templateId = templateId;
        // 12 opens only the current quantity and amount. The decimals given for the two prior
        // columns have no effect, and those columns are stored with -1 as their decimals.
        row.setValueSetup(true, true, 12, {2, 2, 2, 2}, 0);
        row.setValue(0, core::Decimal::fromDouble(quantity, 2));
        row.setValue(1, core::Decimal::fromDouble(amount, 2));
        return row;
    }

    static SheetRow flagRow(const QString& name, const QString& flag, int templateId = 0)
    {
        SheetRow row;
        row.name = name;
        row.templateId = templateId;
        row.flagText = flag;
        // The flag length follows the text, so "37" is stored with length 2. No value column is
        // opened, and neither indicator nor unit is set.
        row.setValueSetup(true, false, 0, {}, static_cast<int>(flag.size()));
        return row;
    }

    // A sheet of `code` dated `date`: two template rows where the layout has them, two free rows
    // (project 4 and 5, category 2) where it has those; department 3 on the header.
    static SheetModel sheet(const QString& code, int jichuBS, const QDate& date = kWorkDate, bool quantity = true)
    {
        // Gives the parts and their prototypes but no rows; the rows are appended below, so their
        // numbers start at 1.
        SheetModel model = *SheetTemplateReader::emptySheet(type(code, jichuBS, quantity));
        model.header.date = date;
        model.header.maker = kMaker;
        model.headerGrouping(0).itemId = 3;
        // Copies the prototype's grouping slots before choosing the project, because a fresh row
        // has no slots and grouping(0) would throw. Only the fixed layout uses this; in the mixed
        // one the row groupings belong to the free part.
        const auto grouped = [&](SheetRow row, int project) {
            row.carriesCategory = true;
            row.categoryItemId = 2;
            row.setGroupings(model.part(model.layout().groupedPart()).prototype().groupings());
            row.grouping(0).itemId = project;
            return row;
        };
        if (model.hasPart(Part::Fixed)) {
            SheetPart& fixed = model.part(Part::Fixed);
            // True for layout 1 alone: a mixed sheet has a fixed part too, but its template rows
            // store neither category nor project.
            const bool carries = model.layout().groupedPart() == Part::Fixed;
            fixed.appendRow(carries ? grouped(indicatorRow(QStringLiteral("产量"), 1, 10, 21), 4)
                                    : indicatorRow(QStringLiteral("产量"), 1, 10, 21));
            fixed.appendRow(carries ? grouped(flagRow(QStringLiteral("行业"), QStringLiteral("B06"), 22), 5)
                                    : flagRow(QStringLiteral("行业"), QStringLiteral("B06"), 22));
            if (carries) {
                // Set on the rows as they stand in the part, after appendRow has fitted them to
                // the prototype, so the category is surely 2 when the sheet is saved.
                fixed.row(1).carriesCategory = fixed.row(2).carriesCategory = true;
                fixed.row(1).categoryItemId = fixed.row(2).categoryItemId = 2;
            }
        }
        if (model.hasPart(Part::Free)) {
            SheetPart& free = model.part(Part::Free);
            free.appendRow(indicatorRow(QStringLiteral("销量"), 2, 30));
            free.appendRow(flagRow(QStringLiteral("地区"), QStringLiteral("37")));
            // The appended rows already have the prototype's slots, so the project can be chosen
            // directly: row 1 gets 3 + 1 = 4, row 2 gets 5.
            for (int n = 1; n <= 2; ++n) {
                free.row(n).carriesCategory = true;
                free.row(n).categoryItemId = 2;
                free.row(n).grouping(0).itemId = 3 + n;
            }
        }
        return model;
    }

    common::StoreValue<SheetStore::Saved> tryAdd(const SheetModel& model)
    {
        // The strategy is taken from the model's own layout, so a test can save a fixed, free or
        // mixed sheet through the same call.
        return SheetStore(db()).addSave(model, SaveStrategy::forLayout(model.layout()));
    }
    SheetStore::Saved add(const SheetModel& model)
    {
        // A refusal is recorded as a test failure and the value is returned all the same, since an
        // ASSERT cannot be used in a function that returns something. An exception passes through,
        // which the test of the highest key depends on.
        const common::StoreValue<SheetStore::Saved> saved = tryAdd(model);
        EXPECT_TRUE(saved) << saved.result.message.toStdString();
        return saved.value;
    }
    // What the user is told of a write: its refusal or its failure; nothing when it went through.
    static QString told(const std::function<common::StoreResult()>& write)
    {
        // A refusal comes back as a result and a failure as an exception, and the cases state one
        // expected text for either. An empty text therefore means the write went through.
        try {
            const common::StoreResult result = write();
            return result.message;
        } catch (const std::exception& e) {
            return SheetStore::failureText(e);
        }
    }

    // The stored rows of a sheet: gdorzy|RowCounts|MBid|ZBname|category|project, in order.
    QStringList rows(int key)
    {
        // Sorting by gdorzy downwards puts template rows (1) before free rows (0). A null category
        // or project prints as "-", which keeps it apart from a stored 0. The three texts go into
        // one arg() call, so a percent sign in a name is not taken for a place marker.
        QStringList out;
        for (db::RowSet rs = db().query(QStringLiteral("SELECT gdorzy, RowCounts, MBid, ZBname, BBLB_FZ, XXM_FZ FROM "
                                                       "sldgjichubiaoChild WHERE AutoNum = ? ORDER BY gdorzy DESC, RowCounts"),
                                        {key});
             !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                       .arg(rs.integer(QStringLiteral("gdorzy")))
                       .arg(rs.integer(QStringLiteral("RowCounts")))
                       .arg(rs.integer(QStringLiteral("MBid")))
                       .arg(rs.text(QStringLiteral("ZBname")),
                            rs.isNull(QStringLiteral("BBLB_FZ")) ? QStringLiteral("-") : rs.text(QStringLiteral("BBLB_FZ")),
                            rs.isNull(QStringLiteral("XXM_FZ")) ? QStringLiteral("-") : rs.text(QStringLiteral("XXM_FZ")));
        return out;
    }

    // Everything stored of the sheets, to tell that a refused write changed nothing.
    QString snapshot()
    {
        // Compares the masters by their key, number, maker, auditor, quantity total and
        // department. Lines are spelled out for keys 1 to 3, which an emptied table gives first;
        // lines under other keys enter through the count.
        QStringList out;
        for (db::RowSet rs = db().query(QStringLiteral("SELECT AutoNum, BianHao, LoginUser, ShengHeRen, BQ_SLhj, XBM_FZ "
                                                       "FROM sldgjichubiaoMaster ORDER BY AutoNum"));
             !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("AutoNum")) + u'|' + rs.text(QStringLiteral("BianHao")) + u'|'
                       + rs.text(QStringLiteral("LoginUser")) + u'|' + rs.text(QStringLiteral("ShengHeRen")) + u'|'
                       + rs.text(QStringLiteral("BQ_SLhj")) + u'|' + rs.text(QStringLiteral("XBM_FZ"));
        out << QString::number(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoChild")));
        for (int key : {1, 2, 3})
            out << rows(key);
        return out.join(u'\n');
    }
};

// The sheet's number under the write lock, and the period checks on both saves.
TEST_P(SheetStoreTest, NumbersAndPeriodChecksOnAddAndEdit)
{
    struct Case {
        const char* name;
        QString zeros;      // the type's serial sign
        QStringList stored; // numbers already held by the type
        bool edit;
        QVariant opened;
        int openingMonth;
        QVariant closedMonth;
        QDate date;
        QString expected; // the number, or the message
    };
    const QDate may(2026, 5, 12);
    const QVariant opened = QDate(2026, 1, 1);
    // The serial follows the highest numeric serial under the same head and is padded to the width
    // of the zeros: after 00003 and 00006 comes 00007, not the free 00004. With 999, 1000 and X12
    // stored, X12 is passed over and 1001 follows. A number under the April head does not count
    // for May.
    const Case cases[] = {
        {"first of its head", QStringLiteral("0000"), {}, false, opened, 1, {}, may, QStringLiteral("TJ202605-0001")},
        {"gaps stay",
         QStringLiteral("00000"),
         {QStringLiteral("TJ202605-00003"), QStringLiteral("TJ202605-00006")},
         false,
         opened,
         1,
         {},
         may,
         QStringLiteral("TJ202605-00007")},
        {"width six pads",
         QStringLiteral("000000"),
         {QStringLiteral("TJ202605-000006")},
         false,
         opened,
         1,
         {},
         may,
         QStringLiteral("TJ202605-000007")},
        // The thousandth serial of a three-zero sign widens; "999" sorts after "1000" as text.
        {"numeric, not text, maximum",
         QStringLiteral("000"),
         {QStringLiteral("TJ202605-999"), QStringLiteral("TJ202605-1000"), QStringLiteral("TJ202605-X12")},
         false,
         opened,
         1,
         {},
         may,
         QStringLiteral("TJ202605-1001")},
        {"another head restarts",
         QStringLiteral("0000"),
         {QStringLiteral("TJ202604-0009")},
         false,
         opened,
         1,
         {},
         may,
         QStringLiteral("TJ202605-0001")},
        {"no zero sign",
         QStringLiteral("-"),
         {},
         false,
         opened,
         1,
         {},
         may,
         QStringLiteral("错误5:报表类型 [T2] 的编号缺少序号段!")},
        {"books not opened",
         QStringLiteral("0000"),
         {},
         false,
         {},
         1,
         {},
         may,
         QStringLiteral("建帐参数不正确,请确认是否已经正确建账!")},
        {"before the opening month",
         QStringLiteral("0000"),
         {},
         false,
         opened,
         3,
         {},
         QDate(2026, 2, 3),
         QStringLiteral("报表日期不能早于建账月份!")},
        {"a closed month", QStringLiteral("0000"), {}, false, opened, 1, 4, QDate(2026, 4, 3), QStringLiteral("4 月份已经结帐!")},
        {"the month after the closed one", QStringLiteral("0000"), {}, false, opened, 1, 4, may, QStringLiteral("TJ202605-0001")},
        // An edit is held against neither the opening month nor the closed months.
        {"edit in a closed month", QStringLiteral("0000"), {}, true, opened, 1, 5, may, QStringLiteral("TJ202605-0001")},
        {"edit before the opening month", QStringLiteral("0000"), {}, true, opened, 6, {}, may, QStringLiteral("TJ202605-0001")},
        {"edit with the books not opened", QStringLiteral("0000"), {}, true, {}, 1, {}, may, QStringLiteral("TJ202605-0001")},
        {"edit keeps the number", QStringLiteral("0000"), {}, true, opened, 1, {}, may, QStringLiteral("TJ202605-0001")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Type T2 is dropped and added anew for each case because its serial sign differs, and the
        // lines and masters go with it so that no earlier number counts.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgJiChuBiaoLX WHERE Code = 'T2'"));
        addType(QStringLiteral("T2"), 2, c.zeros);
        // The given keys start at 100 and only have to differ; the cases look at the numbers, not
        // at the keys.
        int key = 100;
        for (const QString& stored : c.stored)
            qm::testing::locked(db()).execute(
                QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, LoginUser) VALUES (?, 'T2', ?, ?)"),
                {key++, stored, kMaker});
        SheetModel model = sheet(QStringLiteral("T2"), 2, c.date);
        // The sheet to edit is first added under an open period, because the case's own period
        // might refuse the add and leave nothing to edit.
        if (c.edit) {
            setPeriod(opened, 1, QVariant());
            model.header.key = add(model).key;
        }
        // Taken before the period changes, as a window would have read the sheet. The add path
        // does not use it.
        const db::ReadStamp read = SheetStore(db()).asRead(model.header.key);
        setPeriod(c.opened, c.openingMonth, c.closedMonth);
        // Taken after the preparations, so a difference can only come from the write under test.
        const QString before = snapshot();
        // Carried out of the lambda by reference, because told() returns only the message.
        QString number;
        const QString refusal = told([&] {
            if (c.edit) {
                const common::StoreValue<QString> saved =
                    SheetStore(db()).editSave(model, SaveStrategy::forLayout(model.layout()), read);
                number = saved.value;
                return saved.result;
            }
            const common::StoreValue<SheetStore::Saved> saved = tryAdd(model);
            number = saved.value.number;
            return saved.result;
        });
        // A refusal must leave neither a master nor lines behind, whichever check raised it.
        if (!refusal.isEmpty()) {
            EXPECT_EQ(snapshot(), before);
        }
        EXPECT_EQ(refusal.isEmpty() ? number : refusal, c.expected);
    }
}

TEST_P(SheetStoreTest, EachLayoutReplacesItsOwnRowsAndKeepsTheOthers)
{
    struct Case {
        int jichuBS;
        bool freeUnnamed;
        QStringList expected;
    };
    // Rows stored under the key before the edit: a template row and a free row.
    const QStringList expectedMixed{QStringLiteral("1|1|21|产量|-|-"), QStringLiteral("1|2|22|行业|-|-"),
                                    QStringLiteral("0|1|0|销量|2|4"), QStringLiteral("0|2|0|地区|2|5")};
    // The lines stored beforehand are template row 77 and free rows 1 and 3. The mixed and the
    // fixed edit remove all three, the free edit only the two free ones. Old row 3 matters:
    // writing over rows by number would replace 1, add 2 and leave 3 standing.
    const Case cases[] = {
        {3, false, expectedMixed},
        // A free part whose first row has no name stores no free row; the template rows stand.
        {3, true, {QStringLiteral("1|1|21|产量|-|-"), QStringLiteral("1|2|22|行业|-|-")}},
        // A free sheet leaves the template rows of its key alone.
        {2, false, {QStringLiteral("1|1|77|旧模板行|-|-"), QStringLiteral("0|1|0|销量|2|4"), QStringLiteral("0|2|0|地区|2|5")}},
        // A fixed sheet replaces every row of its key; its rows carry the row groupings.
        {1, false, {QStringLiteral("1|1|21|产量|2|4"), QStringLiteral("1|2|22|行业|2|5")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jichuBS);
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
        // The stored type must have the same layout as the model, or the add would be refused as a
        // changed layout.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE sldgJiChuBiaoLX SET jichuBS = ? WHERE Code = 'T1'"),
                                          {c.jichuBS});
        SheetModel model = sheet(QStringLiteral("T1"), c.jichuBS);
        // Blanks count as no name. The second free row keeps its name and is still not stored, so
        // it is the first row that decides for the whole part.
        if (c.freeUnnamed)
            model.part(Part::Free).row(1).name = QStringLiteral("  ");
        const int key = add(model).key;
        // The lines that the add stored are exchanged for recognisable old ones, so the result
        // shows which of them the edit removed and which it kept.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoChild WHERE AutoNum = ?"), {key});
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoChild (AutoNum, gdorzy, RowCounts, MBid, ZBname) VALUES "
                           "(?, 1, 1, 77, '旧模板行'), (?, 0, 1, 0, '旧自由行'), (?, 0, 3, 0, '旧自由行')"),
            {key, key, key});
        model.header.key = key;
        // The stamp is read after the lines were exchanged; an earlier one would make the edit see
        // a changed sheet and refuse it.
        SheetStore(db()).editSave(model, SaveStrategy::forLayout(model.layout()), SheetStore(db()).asRead(key));
        EXPECT_EQ(rows(key), c.expected);
    }
}

TEST_P(SheetStoreTest, RowsStoreTheirKindOfValuesAndTheHeaderItsTotalsFromTheRows)
{
    SheetModel model = sheet(QStringLiteral("T1"), 3);
    SheetPart& free = model.part(Part::Free);
    // An amount whose row has no quantity stays out of the amount total.
    free.appendRow(indicatorRow(QStringLiteral("库存"), 0, 1000));
    // A value left in a column the row does not open reaches neither the row nor the totals.
    SheetRow hidden = indicatorRow(QStringLiteral("隐藏"), 3, 5);
    // Column 2 gets its value before a set-up and column 3 after one, so both orders are tried.
    // The type 12 closes both columns, and 99 and 77 must show up nowhere in the stored sheet.
    hidden.setValue(2, core::Decimal::fromDouble(99, 2));
    hidden.setValueSetup(true, true, 12, {2, 2, 2, 2}, 0);
    hidden.setValue(3, core::Decimal::fromDouble(77, 0));
    free.appendRow(hidden);
    // What the control last showed counts for nothing.
    model.setStoredTotals({core::Decimal::fromDouble(500, 0), {}, core::Decimal::fromDouble(12, 0), {}});

    const int key = add(model).key;
    // The free rows alone make the totals: the template row's quantity 1 and amount 10 would
    // otherwise turn 5 and 35 into 6 and 45.
    const db::RowSet head = db().query(
        QStringLiteral("SELECT BQ_SLhj, BQ_JEhj, TQ_SLhj, TQ_JEhj, unit, ShengHe, ShengHeRen, LoginUser, XBM_FZ, BBLB_FZ "
                       "FROM sldgjichubiaoMaster WHERE AutoNum = ?"),
        {key});
    EXPECT_DOUBLE_EQ(head.number(QStringLiteral("BQ_SLhj")), 5);  // 2 + 0 + 3
    EXPECT_DOUBLE_EQ(head.number(QStringLiteral("BQ_JEhj")), 35); // 30 + 5: the 1000 has no quantity
    EXPECT_DOUBLE_EQ(head.number(QStringLiteral("TQ_SLhj")), 0);
    EXPECT_DOUBLE_EQ(head.number(QStringLiteral("TQ_JEhj")), 0);
    EXPECT_EQ(head.text(QStringLiteral("unit")), QStringLiteral("吨"));
    // A new sheet is stored as already audited, with its maker as the auditor.
    EXPECT_EQ(head.integer(QStringLiteral("ShengHe")), 1);
    EXPECT_EQ(head.text(QStringLiteral("ShengHeRen")), kMaker);
    EXPECT_EQ(head.text(QStringLiteral("LoginUser")), kMaker);
    EXPECT_EQ(head.integer(QStringLiteral("XBM_FZ")), 3);
    EXPECT_TRUE(head.isNull(QStringLiteral("BBLB_FZ"))); // the category goes on the rows

    const auto line = [&](const char* name) {
        return db().query(QStringLiteral("SELECT * FROM sldgjichubiaoChild WHERE AutoNum = ? AND ZBname = ?"),
                          {key, QString::fromUtf8(name)});
    };
    // A closed column of an indicator row is stored as 0 and not as Null; what marks it as closed
    // is the -1 in its decimals column. The flag columns stay Null on such a row.
    const db::RowSet indicator = line("隐藏");
    EXPECT_DOUBLE_EQ(indicator.number(QStringLiteral("BQshuliang")), 3);
    EXPECT_DOUBLE_EQ(indicator.number(QStringLiteral("TQshuliang")), 0);
    EXPECT_FALSE(indicator.isNull(QStringLiteral("TQjiner")));
    EXPECT_DOUBLE_EQ(indicator.number(QStringLiteral("TQjiner")), 0);
    EXPECT_EQ(indicator.integer(QStringLiteral("TQsldec")), -1);
    EXPECT_EQ(indicator.integer(QStringLiteral("BQjedec")), 2);
    EXPECT_EQ(indicator.text(QStringLiteral("unit")), QStringLiteral("吨"));
    EXPECT_TRUE(indicator.isNull(QStringLiteral("DCZC")));
    EXPECT_TRUE(indicator.isNull(QStringLiteral("Tjbzllen")));
    // The opposite case: the flag text and its length are stored, and the value, unit and decimals
    // columns are Null instead of 0.
    const db::RowSet flag = line("地区");
    EXPECT_EQ(flag.text(QStringLiteral("DCZC")), QStringLiteral("37"));
    EXPECT_EQ(flag.integer(QStringLiteral("Tjbzllen")), 2);
    for (const char* column : {"unit", "BQshuliang", "BQjiner", "TQshuliang", "TQjiner", "BQsldec", "TQjedec", "Tjbz_FZ_Z"})
        EXPECT_TRUE(flag.isNull(QString::fromLatin1(column))) << column;

    // A type that counts no quantity leaves the totals and the unit alone.
    const int plain = add(sheet(QStringLiteral("T1"), 3, kWorkDate, false)).key;
    // Null and not 0, so a type without quantities can be told from a sheet whose quantities add
    // up to nothing.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT BQ_SLhj FROM sldgjichubiaoMaster WHERE AutoNum = ?"), {plain}).isNull());
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT unit FROM sldgjichubiaoMaster WHERE AutoNum = ?"), {plain}).isNull());
}

TEST_P(SheetStoreTest, AnUnregisteredGroupingColumnLeavesTheSheetAsItWas)
{
    // One sheet is stored first so that the edits have a target and the snapshot holds lines that
    // could get lost.
    const int key = add(sheet(QStringLiteral("T1"), 3)).key;
    const QString before = snapshot();
    SheetModel headerSide = sheet(QStringLiteral("T1"), 3);
    // The field is text that runs on beyond a column name. It has to be turned down like the plain
    // unknown name NONE_FZ below, with the stored lines still there afterwards.
    headerSide.headerGrouping(0).field = QStringLiteral("XBM_FZ = 1; DROP TABLE sldgjichubiaoChild; --");
    SheetModel rowSide = sheet(QStringLiteral("T1"), 3);
    // The slots are changed in a copy and put back through setGroupings, so the prototype carries
    // the new field before the rows take it over.
    QVector<GroupingSlot> changed = rowSide.part(Part::Free).prototype().groupings();
    changed[0].field = QStringLiteral("NONE_FZ");
    rowSide.part(Part::Free).prototype().setGroupings(changed);
    for (SheetModel* model : {&headerSide, &rowSide}) {
        // The rows were appended with the old set-up, so they have to take the prototype's again;
        // otherwise rowSide would still carry the valid field on its rows.
        for (int n = 1; n <= model->part(Part::Free).lastRow(); ++n)
            model->part(Part::Free).row(n).takeGroupingSetup(model->part(Part::Free).prototype());
        // The two saves answer differently: the add finds that the sheet no longer matches its
        // type and returns a refusal, while the edit throws a database error. Callers have to
        // handle both, as told() does.
        EXPECT_EQ(tryAdd(*model).result.message, SheetStore::kLayoutChanged);
        model->header.key = key;
        EXPECT_THROW(SheetStore(db()).editSave(*model, SaveStrategy::forLayout(model->layout()), SheetStore(db()).asRead(key)),
                     db::DbError);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_P(SheetStoreTest, TheKeyAfter32767IsRefused)
{
    // Key 1 is free here, yet the add is expected to fail. Keys follow the highest stored one and
    // gaps are not filled.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, LoginUser) VALUES "
                                                     "(32767, 'T1', 'TJ202605-0001', ?)"),
                                      {kMaker});
    const QString before = snapshot();
    // The overflow comes as an exception that add() lets through. Reaching ADD_FAILURE means that
    // a key was given.
    try {
        add(sheet(QStringLiteral("T1"), 3));
        ADD_FAILURE() << "a key beyond 32767 was given";
    } catch (const std::exception& e) {
        EXPECT_EQ(SheetStore::failureText(e), QStringLiteral("错误6:溢出"));
    }
    EXPECT_EQ(snapshot(), before);
    // The deleted top key comes again.
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
    // With the table empty again the next key is 1, so the key is worked out from the stored
    // sheets and not from a counter that remembers 32767. A key can therefore come back for
    // another sheet.
    EXPECT_EQ(add(sheet(QStringLiteral("T1"), 3)).key, 1);
}

// Another workstation changes the stored sheet between the window's read and its write: the edit
// or the delete goes through only while the sheet holds what the window read.
TEST_P(SheetStoreTest, EditsAndDeletesCompareTheStoredSheetWithWhatWasRead)
{
    struct Case {
        const char* name;
        // The model is passed by value, so a case can alter and save it as the other workstation
        // without touching the window's own copy.
        std::function<void(db::Connection& other, SheetModel model)> change;
        // "" when the write goes through, "locked" for the audit's refusal, "gone" for a sheet
        // deleted meanwhile: the edit is refused, the delete done
        QString expected;
    };
    const QString gone =
        QStringLiteral("错误3021:BOF 或 EOF 中有一个是“真”，或者当前的记录已被删除，所要求的操作要求一个当前的记录。");
    // Wraps a plain statement as a change. Only the pointer is captured, which is enough because
    // the statements are string literals and outlive the lambda.
    const auto sql = [](const char* statement) {
        return [statement](db::Connection& other, const SheetModel&) {
            qm::testing::locked(other).execute(QString::fromUtf8(statement));
        };
    };
    // An audit under another code is answered with the lock message, before the general one about
    // a change. The same code 01 with a different name is no lock, but the auditor text differs
    // from what was read, so it counts as a change. Lines are compared as well as the header: an
    // amount of 11 instead of 30, a missing line or a new remark is enough.
    const Case cases[] = {
        {"nothing changed", [](db::Connection&, const SheetModel&) {}, QString()},
        {"audited by another", sql("UPDATE sldgjichubiaoMaster SET ShengHe = 1, ShengHeRen = '02[李四]'"),
         QStringLiteral("locked")},
        {"audited by its maker under a new name", sql("UPDATE sldgjichubiaoMaster SET ShengHe = 1, ShengHeRen = '01[张三丰]'"),
         SheetStore::kChanged},
        {"audit cleared", sql("UPDATE sldgjichubiaoMaster SET ShengHe = 0, ShengHeRen = NULL"), SheetStore::kChanged},
        {"a line changed", sql("UPDATE sldgjichubiaoChild SET BQjiner = 11 WHERE gdorzy = 0 AND RowCounts = 1"),
         SheetStore::kChanged},
        {"a line deleted", sql("DELETE FROM sldgjichubiaoChild WHERE gdorzy = 0 AND RowCounts = 2"), SheetStore::kChanged},
        {"another workstation's edit saved",
         [](db::Connection& other, SheetModel model) {
             model.part(Part::Free).row(2).remark = QStringLiteral("乙改");
             // The other workstation reads its own stamp just before saving, so its edit goes
             // through and leaves the window's stamp out of date.
             SheetStore(other).editSave(model, SaveStrategy::forLayout(model.layout()),
                                        SheetStore(other).asRead(model.header.key));
         },
         SheetStore::kChanged},
        {"deleted",
         [](db::Connection& other, const SheetModel&) {
             qm::testing::locked(other).execute(QStringLiteral("DELETE FROM sldgjichubiaoChild"));
             qm::testing::locked(other).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
         },
         QStringLiteral("gone")},
        {"deleted, another workstation's sheet added under its key",
         [](db::Connection& other, SheetModel model) {
             // Both tables are emptied so that the new sheet gets the same key again, which the
             // ASSERT below makes sure of. The key alone would then accept the wrong sheet; only
             // the different remark gives it away.
             qm::testing::locked(other).execute(QStringLiteral("DELETE FROM sldgjichubiaoChild"));
             qm::testing::locked(other).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
             model.part(Part::Free).row(2).remark = QStringLiteral("乙的表");
             ASSERT_EQ(SheetStore(other).addSave(model, SaveStrategy::forLayout(model.layout())).value.key, model.header.key);
         },
         SheetStore::kChanged},
    };
    // A second connection, so the change reaches the store from outside the connection that holds
    // the stamp.
    const std::unique_ptr<db::Connection> other = otherWorkstation();
    for (const bool edit : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (edit ? " edit" : " delete"));
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoChild"));
            qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
            // Built and added anew for each case because the one before may have changed or
            // deleted it. With the tables empty it gets key 1, which snapshot() covers line by
            // line.
            SheetModel model = sheet(QStringLiteral("T1"), 3);
            model.header.key = add(model).key;
            // The order makes the case: first the stamp, then the other workstation's change, then
            // the snapshot, then the write. A stamp taken after the change would match it, and a
            // snapshot taken before would blame the change on the refused write.
            const db::ReadStamp read = SheetStore(db()).asRead(model.header.key);
            c.change(*other, model);
            const QString before = snapshot();
            const QString outcome = told([&] {
                if (!edit)
                    return SheetStore(db()).remove(model.header.key, read);
                // The window's own change, made only for an edit, so that the stored name shows
                // below whether the edit really arrived.
                model.part(Part::Free).row(1).name = QStringLiteral("改过");
                return SheetStore(db()).editSave(model, SaveStrategy::forLayout(model.layout()), read).result;
            });
            if (!outcome.isEmpty()) {
                EXPECT_EQ(snapshot(), before);
            }
            // Resolves the two short marks of the table: "locked" has its own message for edit and
            // delete, and "gone" is an error only for the edit. Deleting a sheet that is already
            // gone counts as done. Other texts are compared as they stand.
            const QString locked = edit ? SheetStore::kEditLocked : SheetStore::kDeleteLocked;
            const QString expected = c.expected == u"locked" ? locked
                                     : c.expected == u"gone" ? (edit ? gone : QString())
                                                             : c.expected;
            EXPECT_EQ(outcome, expected);
            if (outcome.isEmpty() && edit) {
                // The edit replaced the line and left the maker as auditor.
                EXPECT_EQ(text(QStringLiteral("SELECT ShengHeRen FROM sldgjichubiaoMaster")), kMaker);
                EXPECT_EQ(text(QStringLiteral("SELECT ZBname FROM sldgjichubiaoChild WHERE gdorzy = 0 AND RowCounts = 1")),
                          QStringLiteral("改过"));
            }
            if (outcome.isEmpty() && !edit) {
                // Both the master and its lines have to be gone; a line left behind would turn up
                // under the next sheet that gets this key.
                EXPECT_FALSE(SheetStore(db()).header(model.header.key));
                EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM sldgjichubiaoChild")), 0);
            }
        }
    }
}

// The type's layout or groupings changed, or an indicator a line names was deleted, between the
// moment the window bound the new sheet and its save: nothing is stored.
TEST_P(SheetStoreTest, ANewSheetIsStoredOnlyAsItsTypeAndIndicatorsStillStand)
{
    struct Case {
        const char* name;
        QString change;
        QString expected; // "" when the sheet is stored
    };
    // Each change makes the stored type differ from type() in one respect, including a grouping
    // that the sheet knows nothing of. When the indicator is deleted, the refusal names 产量, the
    // sheet's first line, although 销量 names the same indicator.
    const Case cases[] = {
        {"nothing changed", {}, QString()},
        {"another layout kind", QStringLiteral("UPDATE sldgJiChuBiaoLX SET jichuBS = 2"), SheetStore::kLayoutChanged},
        {"a row grouping switched off", QStringLiteral("UPDATE sldgJiChuBiaoLX SET XXM_FZ = 0"), SheetStore::kLayoutChanged},
        {"a header grouping moved to the rows", QStringLiteral("UPDATE sldgJiChuBiaoLX SET XBM_FZ_dir = 0"),
         SheetStore::kLayoutChanged},
        {"a grouping switched on", QStringLiteral("UPDATE sldgJiChuBiaoLX SET TJBZ_FZ = 1"), SheetStore::kLayoutChanged},
        {"the indicator deleted", QStringLiteral("DELETE FROM sldgZHiBiao"), SheetStore::indicatorGone(QStringLiteral("产量"))},
    };
    const std::unique_ptr<db::Connection> other = otherWorkstation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built before the change, so it keeps the layout and groupings the window had bound.
        const SheetModel model = sheet(QStringLiteral("T1"), 3);
        if (!c.change.isEmpty())
            qm::testing::locked(*other).execute(c.change);
        const QString before = snapshot();
        const QString outcome = told([&] { return tryAdd(model).result; });
        if (!outcome.isEmpty()) {
            EXPECT_EQ(snapshot(), before);
        }
        EXPECT_EQ(outcome, c.expected);
        // The change hit the type or the indicator itself, so these are removed and stored anew
        // along with the sheets. Without that the next case would start from the altered type.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoChild"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgjichubiaoMaster"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgJiChuBiaoLX"));
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM sldgZHiBiao"));
        addTypeAndIndicator();
    }
}

// An edit keeps lines naming an indicator only while it stands.
TEST_P(SheetStoreTest, AnEditNamingAnIndicatorDeletedMeanwhileIsRefused)
{
    SheetModel model = sheet(QStringLiteral("T1"), 3);
    model.header.key = add(model).key;
    // The stored sheet itself stays as it was read, so the stamp still matches and the refusal can
    // only come from the indicator.
    const db::ReadStamp read = SheetStore(db()).asRead(model.header.key);
    const int picked = addItem(QStringLiteral("Z10"), QStringLiteral("销售额"), 0);
    // Row 2 is a flag row that flagRow gave no indicator. Setting the ID is enough to have it
    // checked, whatever kind of values the row holds. The other lines name kIndicator, which still
    // stands, so the message must name this one.
    model.part(Part::Free).row(2).zhibiaoId = picked;
    model.part(Part::Free).row(2).name = QStringLiteral("销售额");
    // The second connection is a temporary that lives to the end of this statement, long enough
    // for the delete.
    qm::testing::locked(*otherWorkstation()).execute(QStringLiteral("DELETE FROM sldgZHiBiao WHERE ID = ?"), {picked});
    const QString before = snapshot();
    EXPECT_EQ(SheetStore(db()).editSave(model, SaveStrategy::forLayout(model.layout()), read).result.message,
              SheetStore::indicatorGone(QStringLiteral("销售额")));
    EXPECT_EQ(snapshot(), before);
}

TEST_P(SheetStoreTest, TheEntryListHoldsTheYearUpToTheBusinessMonthByNumber)
{
    addType(QStringLiteral("T2"), 3);
    addType(QStringLiteral("T9"), 3, QStringLiteral("0000"), 0);
    struct Stored {
        int key;
        const char* code;
        const char* number;
        QDate date;
        int audited;
        const char* auditor; // nullptr: Null
    };
    // The work date is 12 May 2026, but the sheet of 31 May belongs to the list: the limit is the
    // end of the month, not the day. 1 January is the other edge. Sheets without a number, or
    // marked audited with no auditor, are left out.
    const Stored stored[] = {
        {1, "T1", "B-2", QDate(2026, 5, 31), 0, nullptr},    {2, "T1", "B-10", QDate(2026, 1, 1), 1, "02[李四]"},
        {3, "T1", "A-9", QDate(2026, 3, 15), 1, "01[张三]"}, {4, "T1", "C-1", QDate(2026, 6, 1), 0, nullptr}, // a later month
        {5, "T1", "C-2", QDate(2025, 12, 31), 0, nullptr},                                                    // the year before
        {6, "T2", "C-3", QDate(2026, 5, 1), 0, nullptr},                                                      // another type
        {7, "T1", "", QDate(2026, 5, 1), 0, nullptr},                                                         // no number
        {8, "T1", "C-4", QDate(2026, 5, 1), 1, nullptr}, // audited without a stamp
        {9, "T9", "C-5", QDate(2026, 5, 1), 0, nullptr}, // a category
    };
    // Inserted directly because addSave would assign the number and the auditor itself, and these
    // are what the cases vary.
    for (const Stored& s : stored)
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO sldgjichubiaoMaster (AutoNum, code, BianHao, BaobiaoDate, LoginUser, ShengHe, "
                           "ShengHeRen) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {s.key, QString::fromLatin1(s.code), QString::fromLatin1(s.number), s.date, kMaker, s.audited,
             s.auditor ? QVariant(QString::fromUtf8(s.auditor)) : QVariant()});
    QStringList listed;
    for (const SheetListRow& r : SheetStore(db()).entryList(QStringLiteral("T1"), kWorkDate))
        listed << r.number;
    // The order is that of text, so B-10 comes before B-2 as "1" sorts before "2". Neither key nor
    // date plays a part.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("A-9"), QStringLiteral("B-10"), QStringLiteral("B-2")}));

    const std::optional<SheetListRow> header = SheetStore(db()).header(2);
    // Stops the test when the sheet is not found, since the lines below dereference the result.
    ASSERT_TRUE(header);
    EXPECT_EQ(header->auditor, QStringLiteral("02[李四]"));
    EXPECT_EQ(header->date, QDate(2026, 1, 1));
    EXPECT_TRUE(header->audited);
}

TEST_P(SheetStoreTest, WorkstationsSavingAtOnceNeverShareAKeyOrANumber)
{
    addType(QStringLiteral("T2"), 2);
    // Both counts are even, as is the number of sheets per worker, so that half of the sheets fall
    // to each type: 24 of 48 on PostgreSQL and 6 of 12 otherwise.
    const int workers = engine() == db::Engine::Postgresql ? 8 : 2;
    constexpr int kPerWorker = 6;
    std::atomic<int> failures{0};
    const QString connection = site().connectionString(accountName());
    const db::SiteSettings settings = site().settings();
    // Built before the threads start and const, so the workers only read them.
    const SheetModel mixed = sheet(QStringLiteral("T1"), 3);
    const SheetModel free = sheet(QStringLiteral("T2"), 2);
    auto worker = [&](int w) {
        try {
            // Each worker opens its own connection, as a workstation would; sharing one would not
            // let the saves meet in the database.
            auto conn = db::Connection::open(connection, settings);
            for (int i = 0; i < kPerWorker; ++i) {
                // Workers with even and odd numbers start on different types and alternate from
                // there, so saves of the same type and of different types overlap. Each worker
                // saves three sheets of either type.
                const SheetModel& model = (w + i) % 2 == 0 ? mixed : free;
                if (const auto saved = SheetStore(*conn).addSave(model, SaveStrategy::forLayout(model.layout())); !saved) {
                    ++failures;
                    ADD_FAILURE() << saved.result.message.toStdString();
                }
            }
        } catch (const std::exception& e) {
            // An exception that left the thread function would end the whole test program, so it
            // is counted and reported here.
            ++failures;
            ADD_FAILURE() << SheetStore::failureText(e).toStdString();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(workers));
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(worker, w);
    // Joined before anything is checked, because the workers refer to local variables and the
    // totals are final only then.
    for (std::thread& t : threads)
        t.join();

    EXPECT_EQ(failures.load(), 0);
    const int total = workers * kPerWorker;
    // Distinct keys equal to the total mean that no save was lost or doubled. With the highest key
    // equal to it as well, the keys run from 1 without a gap.
    EXPECT_EQ(number(QStringLiteral("SELECT count(DISTINCT AutoNum) FROM sldgjichubiaoMaster")), total);
    EXPECT_EQ(number(QStringLiteral("SELECT max(AutoNum) FROM sldgjichubiaoMaster")), total);
    // Both types use the same signs and month, so T1 and T2 each have a TJ202605-0001. Serials run
    // within a type, while keys run across both.
    for (const char* code : {"T1", "T2"}) {
        const QStringList numbers = [&] {
            QStringList out;
            for (db::RowSet rs =
                     db().query(QStringLiteral("SELECT BianHao FROM sldgjichubiaoMaster WHERE code = ? ORDER BY BianHao"),
                                {QString::fromLatin1(code)});
                 !rs.eof(); rs.moveNext())
                out << rs.text(QStringLiteral("BianHao"));
            return out;
        }();
        ASSERT_EQ(numbers.size(), total / 2) << code;
        // The serials have four digits and stay far below 10000, so the text order of the query is
        // also the numeric one and position n must hold serial n + 1.
        for (int n = 0; n < numbers.size(); ++n)
            EXPECT_EQ(numbers[n], QStringLiteral("TJ202605-%1").arg(n + 1, 4, 10, QChar(u'0')));
    }
}

// Supplies the engines the suite runs on; without it the TEST_P bodies above would never be run.
QM_INSTANTIATE_ENGINES(SheetStoreTest);

} // namespace
} // namespace qm::statistics
