// The automatic-voucher definitions on both engines: kinds kept apart, renames that take the lines
// along, line deletion and swaps; who may run a definition; the name dialog offscreen.

#include "vouchers/autovouchers/AutoVoucherStore.h"
#include "vouchers/autovouchers/DefinitionUsers.h"
#include "vouchers/autovouchers/frmCerAutoName.h"
#include "vouchers/tests/DeskFixture.h"

#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

namespace qm::vouchers {
namespace {

// Checks the definitions at three levels: the store against the database, the matching of users as
// a plain function, and the name dialog as a widget. The store tests make a new AutoVoucherStore
// for nearly every call, so results are read back from the database rather than from an object's
// memory. Changes and deletions are given the header or line as it was last read, together with
// the number it belongs to.
class AutoVoucherStoreTest : public testing::DeskTest {
protected:
    AutoVoucherStore store(AutoVoucherKind kind = AutoVoucherKind::Routine) { return AutoVoucherStore(db(), kind); }

    void addLines(AutoVoucherStore s, const QString& number, const QStringList& summaries)
    {
        // The caller opens the transaction for insertLine, and all lines of one call are committed
        // together. Rows are numbered from 0 in the order of the summaries.
        db::Transaction tx(db(), db::Transaction::WriteLock);
        for (int i = 0; i < summaries.size(); ++i) {
            AutoVoucherLine l;
            l.row = i;
            l.summary = summaries[i];
            l.code = QStringLiteral("1001");
            l.side = QStringLiteral("借");
            l.money = QStringLiteral("1");
            s.insertLine(number, l);
        }
        tx.commit();
    }
    // Line `row` as the definition window read it; one of that number alone when there is none.
    AutoVoucherLine shown(const QString& number, int row)
    {
        // This fallback lets a test ask for a line that isn't there: shown("1", 7) gives an
        // otherwise blank line with row 7, which the store then has to refuse.
        AutoVoucherLine none;
        none.row = row;
        for (const AutoVoucherLine& l : store().lines(number))
            if (l.row == row)
                return l;
        return none;
    }
    // Joins row and summary, as in "0:b", so that one comparison covers the numbering, the order
    // and the content.
    static QStringList summaries(const QVector<AutoVoucherLine>& lines)
    {
        QStringList texts;
        for (const AutoVoucherLine& l : lines)
            texts << QStringLiteral("%1:%2").arg(l.row).arg(l.summary);
        return texts;
    }
};

TEST_P(AutoVoucherStoreTest, OneNumberInTwoKinds)
{
    // The number is trimmed before it is stored and compared: " 1 " becomes 1, so the later "1 "
    // counts as a duplicate. The same number in the period-end kind is no clash.
    EXPECT_TRUE(store().add({QStringLiteral(" 1 "), QStringLiteral("计提"), QStringLiteral("张三")}));
    EXPECT_TRUE(store(AutoVoucherKind::PeriodEnd).add({QStringLiteral("1"), QStringLiteral("结转"), QStringLiteral("张三")}));
    EXPECT_EQ(store().add({QStringLiteral("1 "), QStringLiteral("再来"), QStringLiteral("张三")}).message,
              QStringLiteral("序号 < 1 > 已经存在!"));
    // Both kinds get lines under number 1, so a rename or removal that ignored the kind would show
    // in the other one.
    addLines(store(), QStringLiteral("1"), {QStringLiteral("甲"), QStringLiteral("乙")});
    addLines(store(AutoVoucherKind::PeriodEnd), QStringLiteral("1"), {QStringLiteral("丙")});
    EXPECT_TRUE(store().add({QStringLiteral("2"), QStringLiteral("别的"), QStringLiteral("张三")}));

    // Renaming 1 to 2 is refused because 2 is taken within the same kind.
    EXPECT_EQ(store()
                  .change(store().definition(QStringLiteral("1")).value(),
                          {QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("y")})
                  .message,
              QStringLiteral("序号 < 2 > 已存在!"));
    // Here the definition to change doesn't exist, and the message names the old number 9, not the
    // new 8.
    EXPECT_EQ(store()
                  .change({QStringLiteral("9"), QStringLiteral("x"), QStringLiteral("y")},
                          {QStringLiteral("8"), QStringLiteral("x"), QStringLiteral("y")})
                  .message,
              QStringLiteral("序号 < 9 > 不存在!"));
    // A rename to " 5 ", trimmed to 5, has to move the lines as well: 1 is left empty while 5
    // holds both lines with rows 0 and 1 unchanged.
    EXPECT_TRUE(store().change(store().definition(QStringLiteral("1")).value(),
                               {QStringLiteral(" 5 "), QStringLiteral("计提改"), QStringLiteral("李四")}));
    EXPECT_TRUE(store().lines(QStringLiteral("1")).isEmpty());
    EXPECT_EQ(summaries(store().lines(QStringLiteral("5"))), (QStringList{QStringLiteral("0:甲"), QStringLiteral("1:乙")}));
    EXPECT_EQ(store().definition(QStringLiteral("5")),
              (AutoVoucherHeader{QStringLiteral("5"), QStringLiteral("计提改"), QStringLiteral("李四")}));
    EXPECT_EQ(summaries(store(AutoVoucherKind::PeriodEnd).lines(QStringLiteral("1"))), QStringList{QStringLiteral("0:丙")});

    EXPECT_TRUE(store().remove(store().definition(QStringLiteral("5")).value(), store().lines(QStringLiteral("5"))));
    EXPECT_FALSE(store().definition(QStringLiteral("5")));
    // Counted straight from the table, whatever the number, so lines left behind under an old
    // number would show too. Definition 2 still exists but never had lines, hence 0.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM AutoCerChild WHERE pzlx = 0")).toInt(), 0);
    EXPECT_EQ(store(AutoVoucherKind::PeriodEnd).definitions().size(), 1);
    EXPECT_EQ(store(AutoVoucherKind::PeriodEnd).lines(QStringLiteral("1")).size(), 1);
}

TEST_P(AutoVoucherStoreTest, DeletingAndSwappingLines)
{
    store().add({QStringLiteral("1"), QStringLiteral("计提"), QStringLiteral("张三")});
    addLines(store(), QStringLiteral("1"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // Removing row 0 of a, b, c, d moves the later lines up by one, so the rows stay without a
    // gap: b becomes 0, c 1 and d 2.
    EXPECT_TRUE(store().deleteLine(QStringLiteral("1"), shown(QStringLiteral("1"), 0)));
    EXPECT_EQ(summaries(store().lines(QStringLiteral("1"))),
              (QStringList{QStringLiteral("0:b"), QStringLiteral("1:c"), QStringLiteral("2:d")}));
    EXPECT_EQ(store().deleteLine(QStringLiteral("1"), shown(QStringLiteral("1"), 7)).message,
              QStringLiteral("1 模板明细不存在!"));

    // The contents change places while the row numbers stay: 1:c and 2:d become 1:d and 2:c.
    EXPECT_TRUE(store().swapLines(QStringLiteral("1"), shown(QStringLiteral("1"), 1), shown(QStringLiteral("1"), 2)));
    EXPECT_EQ(summaries(store().lines(QStringLiteral("1"))),
              (QStringList{QStringLiteral("0:b"), QStringLiteral("1:d"), QStringLiteral("2:c")}));
    // Three lines are left, rows 0 to 2, so row 3 is not found. The comparison after it shows that
    // the refused swap didn't move row 2 either.
    EXPECT_EQ(store().swapLines(QStringLiteral("1"), shown(QStringLiteral("1"), 2), shown(QStringLiteral("1"), 3)).message,
              QStringLiteral("1 模板明细不存在!"))
        << "line 3 is gone";
    EXPECT_EQ(summaries(store().lines(QStringLiteral("1"))),
              (QStringList{QStringLiteral("0:b"), QStringLiteral("1:d"), QStringLiteral("2:c")}));
}

TEST_P(AutoVoucherStoreTest, LinesKeepTheirItems)
{
    addDimension(QStringLiteral("dimA"), QStringLiteral("甲"));
    addAccount({QStringLiteral("1405"), QStringLiteral("库存商品"), {QStringLiteral("XMHS_ID"), QStringLiteral("dimA")}});
    addItem(QStringLiteral("XMHS_ID"), 12, QStringLiteral("一号工程"));
    ASSERT_TRUE(store().add({QStringLiteral("1"), QStringLiteral("折旧"), QStringLiteral("张三")}));
    AutoVoucherLine l;
    // The summary comes back trimmed, whereas the code with its star and the formula with its
    // quotes must come back unchanged.
    l.summary = QStringLiteral(" 计提折旧 ");
    l.code = QStringLiteral("1405*");
    l.side = QStringLiteral("贷");
    l.money = QStringLiteral("QM(\"1405\",\"月\",\"借\",\"金额\")");
    l.isQuantity = true;
    l.quantity = QStringLiteral("2");
    l.price = QStringLiteral("3");
    // Only these two items are set. A 0 stays 0 on reading, while DBck_ID, which was not set,
    // reads as -1, so the two cases can be told apart.
    l.items = {{QStringLiteral("XMHS_ID"), 12}, {QStringLiteral("dimA"), 0}};
    db::Transaction tx(db(), db::Transaction::WriteLock);
    ASSERT_TRUE(store().insertLine(QStringLiteral("1"), l));
    tx.commit();
    const QVector<AutoVoucherLine> lines = store().lines(QStringLiteral("1"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].summary, QStringLiteral("计提折旧"));
    EXPECT_EQ(lines[0].code, QStringLiteral("1405*"));
    EXPECT_TRUE(lines[0].isQuantity);
    EXPECT_EQ(lines[0].money, l.money);
    EXPECT_EQ(lines[0].items.value(QStringLiteral("XMHS_ID")).toInt(), 12);
    EXPECT_EQ(lines[0].items.value(QStringLiteral("DBck_ID")).toInt(), -1);
    EXPECT_EQ(lines[0].items.value(QStringLiteral("dimA")).toInt(), 0);
}

QM_INSTANTIATE_ENGINES(AutoVoucherStoreTest);

// Needs no database: each users text is matched against the name 张三 and the code A01. An entry has
// to equal the whole name or the whole code; case is ignored for the code, as a01 shows, and a run
// of blanks separates entries like one comma.
TEST(DefinitionUsersTest, EntriesAdmitExactNamesAndCodes)
{
    struct Row {
        const char* name;
        const char* users;
        bool admitted;
    };
    const Row rows[] = {
        {"ExactName", "张三", true},
        {"PartOfALongerName", "张三丰", false},
        {"NameAmongOthers", "李四,张三", true},
        {"FullWidthComma", "李四，张三", true},
        {"EnumerationComma", "李四、张三", true},
        {"Semicolons", "李四;王五；张三", true},
        {"Blanks", "李四  张三", true},
        {"CodeIgnoringCase", "李四,a01", true},
        {"CodeAsPartOfAnEntry", "a012", false},
        {"Empty", "", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DefinitionUsers::admits(QString::fromUtf8(r.users), QStringLiteral("张三"), QStringLiteral("A01")), r.admitted)
            << r.name;
    // The opposite of PartOfALongerName: here the entry is shorter than the user's name, and that
    // is no match either.
    EXPECT_FALSE(DefinitionUsers::admits(QStringLiteral("张"), QStringLiteral("张三"), QStringLiteral("A01")))
        << "a part of the name";
}

// Adds nothing to its base, but gives the dialog tests a suite name of their own, which the widget
// instantiation at the end needs.
class AutoVoucherNameTest : public testing::DeskWindowTest {};

TEST_P(AutoVoucherNameTest, ChecksTheFieldsInOrder)
{
    // SaveFlag is static and tells the caller whether the dialog was confirmed. It starts as true
    // here so that Escape can be seen to clear it.
    frmCerAutoName::SaveFlag = true;
    frmCerAutoName& d = ui::form<frmCerAutoName>();
    d.show();
    EXPECT_EQ(d.Text1[2]->text(), QStringLiteral("张三"));
    // The users box is filled with the signed-in name on loading. It is emptied so that the third
    // check can be reached.
    d.Text1[2]->clear();
    d.Command1[0]->click();
    EXPECT_EQ(dialogs->texts(), QStringList{QStringLiteral("请填写序号!")});
    EXPECT_TRUE(d.isVisible());
    // One blank is enough to get past the number check, so the next message asks for the
    // description. Each click reports only the first field that fails.
    d.Text1[0]->setText(QStringLiteral(" "));
    d.Command1[0]->click();
    d.Text1[1]->setText(QStringLiteral("计提"));
    d.Command1[0]->click();
    EXPECT_EQ(dialogs->texts(),
              (QStringList{QStringLiteral("请填写序号!"), QStringLiteral("请填写说明!"), QStringLiteral("请填写操作人员!")}));
    d.Text1[2]->setText(QStringLiteral("张三"));
    QTest::keyClick(d.Text1[0], Qt::Key_Escape);
    EXPECT_FALSE(frmCerAutoName::SaveFlag);
    EXPECT_FALSE(d.isVisible());
    // Escape only hid the dialog, so its fields are still filled and the confirm button now
    // succeeds, setting the flag.
    d.show();
    d.Command1[0]->click();
    EXPECT_TRUE(frmCerAutoName::SaveFlag);
    ui::unload<frmCerAutoName>();
    // Delivers the pending deletion, so that the next form call builds a new dialog with empty
    // fields.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::form<frmCerAutoName>().Text1[0]->text(), QString()) << "each loading starts afresh";
}

TEST_P(AutoVoucherNameTest, EnterInTheNumberMovesToTheDescription)
{
    frmCerAutoName::SaveFlag = false;
    frmCerAutoName& d = ui::form<frmCerAutoName>();
    d.show();
    // Qt gives a widget focus only inside the active window, so without this hasFocus would be
    // false.
    QApplication::setActiveWindow(&d);
    d.Text1[0]->setFocus();
    d.Text1[0]->setText(QStringLiteral("1"));
    d.Text1[1]->setText(QStringLiteral("计提"));
    // Return in this box must not act as the confirm button: the dialog stays open and the flag
    // stays false although all fields are filled.
    QTest::keyClick(d.Text1[0], Qt::Key_Return);
    EXPECT_TRUE(d.Text1[1]->hasFocus());
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(frmCerAutoName::SaveFlag);
    // Eleven characters are typed after the "1" already there; the box stops at 10.
    QTest::keyClicks(d.Text1[0], QStringLiteral("12345678901"));
    EXPECT_EQ(d.Text1[0]->text().size(), 10);
}

QM_INSTANTIATE_WIDGET_SUITE(AutoVoucherNameTest);

} // namespace
} // namespace qm::vouchers
