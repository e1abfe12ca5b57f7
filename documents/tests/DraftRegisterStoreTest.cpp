/*
 * Exercises the draft register store against a database: inserts, edits, deletes, state changes,
 * the balance statement and the queries, plus the separate notice store. Tests write through the
 * store and read single columns back, or plant rows directly in SQL where a ready-made state or
 * another user's work is needed. Reading a draft yields a stamp that update, delete and state
 * change take back, so a write can be refused when the draft has changed since. Refusals come back
 * as a message or an enum value, and the row is then checked to be as it was.
 */
#include "documents/drafts/DraftNoticeStore.h"
#include "platform/testing/LockedWrites.h"
#include "documents/drafts/DraftRegisterStore.h"
#include "documents/tests/DocumentsFixture.h"

#include <gtest/gtest.h>

namespace qm::documents {
namespace {

using testing::DocumentsTest;
using namespace draft_state;

const QDate kDraftDay(2024, 3, 10);

class DraftRegisterStoreTest : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // The detail query leaves out a draft whose endorser has no row in this table, so the
        // partners that entry() refers to have to exist first.
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (1, '华北钢厂'), (2, '东方商行')"));
    }

    // Builds a new store for each call, so no test depends on anything a store object holds
    // between calls.
    DraftRegisterStore store() { return DraftRegisterStore(db()); }

    // A complete draft, so that a test sets only the fields it is about. It is issued five days
    // before receipt and due 90 days after it, on 8 June 2024.
    DraftEntry entry(const QString& number, const QString& amount = QStringLiteral("100"), int endorser = 1)
    {
        DraftEntry e;
        e.number = number;
        e.acceptor = QStringLiteral("工行承兑");
        e.received = kDraftDay;
        e.issued = kDraftDay.addDays(-5);
        e.endorser = endorser;
        e.due = kDraftDay.addDays(90);
        e.issuingBank = QStringLiteral("工商银行");
        e.amount = core::Money::fromText(amount);
        return e;
    }

    // Goes through the store's own insert, which trims the number and starts the draft as not due;
    // addRaw() bypasses both.
    int add(const DraftEntry& e) { return store().insert(e, QStringLiteral("张三"), kDraftDay).value; }

    // A draft written as it stands, for the reports.
    int addRaw(const QString& state, const QString& amount, const QDate& received, const QDate& due, const QVariant& handled = {},
               const QVariant& settled = {})
    {
        // The bound values follow the column list, not the parameters of this function: both dates
        // come before amount and state. Left-out handled and settled values are written as NULL.
        // The rows share number, acceptor and endorser, so only state, dates and amounts tell them
        // apart.
        return qm::testing::locked(db())
            .scalar(QStringLiteral("INSERT INTO HuiPiao (HuiPiaoHM, ChengDuiDW, ShouDaoRQ, DaoQiRQ, BeiShuR, JinE, "
                                   "cState, ChengBanRQ, TianXianJE) VALUES ('R', 'A', ?, ?, 1, ?, ?, ?, ?) "
                                   "RETURNING XH"),
                    {received, due, amount.toDouble(), state, handled, settled})
            .toInt();
    }

    QVariant column(int serial, const QString& name)
    {
        // A column name cannot be bound as a parameter, so it is pasted into the statement; pass
        // literals only. A serial without a row gives a null value, just as a NULL column does.
        return db().scalar(QStringLiteral("SELECT %1 FROM HuiPiao WHERE XH = ?").arg(name), {serial});
    }

    void setState(int serial, const QString& state)
    {
        // Changes the state behind the store's back, as another user would between a read and a
        // write.
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE HuiPiao SET cState = ? WHERE XH = ?"), {state, serial});
    }
};

TEST_P(DraftRegisterStoreTest, InsertAndEditWriteTheInquiryColumnsTogether)
{
    DraftEntry withInquiry = entry(QStringLiteral("  HP-1 "), QStringLiteral("1234.5"));
    withInquiry.inquiry = DraftInquiry{QStringLiteral("建设银行"), kDraftDay, kDraftDay.addDays(1), true};
    const int asked = add(withInquiry);
    const int plain = add(entry(QStringLiteral("HP-2")));

    EXPECT_EQ(column(asked, QStringLiteral("HuiPiaoHM")).toString(), QStringLiteral("HP-1"));
    EXPECT_EQ(column(asked, QStringLiteral("JinE")).toDouble(), 1234.5);
    EXPECT_EQ(column(asked, QStringLiteral("ShouLiYH")).toString(), QStringLiteral("建设银行"));
    EXPECT_EQ(column(asked, QStringLiteral("KF")).toInt(), 1);
    EXPECT_FALSE(column(asked, QStringLiteral("HuiDianRQ")).isNull());
    // JinZhangPZH must be set, though without text. A NULL would also read as an empty string on
    // the next line, so this check is the one that tells the two apart. The difference matters
    // because a draft with this column set can no longer be deleted.
    EXPECT_FALSE(column(asked, QStringLiteral("JinZhangPZH")).isNull());
    EXPECT_EQ(column(asked, QStringLiteral("JinZhangPZH")).toString(), QString());
    // Without an inquiry its five columns stay NULL, and a new draft has no settled amount or
    // transferee either.
    for (const char* name : {"ShouLiYH", "ShouLiRQ", "HuiDianRQ", "KF", "JinZhangPZH", "TianXianJE", "ZuanZhangDW"})
        EXPECT_TRUE(column(plain, QString::fromLatin1(name)).isNull()) << name;
    EXPECT_EQ(column(plain, QStringLiteral("cState")).toString(), kNotDue);

    // Editing away the inquiry clears all five again and stamps the editor.
    EXPECT_TRUE(store().update(asked, store().read(asked)->stamp, entry(QStringLiteral("HP-1")), QStringLiteral("李四"),
                               kDraftDay.addDays(2)));
    for (const char* name : {"ShouLiYH", "ShouLiRQ", "HuiDianRQ", "KF", "JinZhangPZH"})
        EXPECT_TRUE(column(asked, QString::fromLatin1(name)).isNull()) << name;
    EXPECT_EQ(column(asked, QStringLiteral("LoginUser")).toString(), QStringLiteral("李四"));

    const QVector<RegisterRow> rows = store().registerRows({std::nullopt, TextMatch::Prefix, TextMatch::Prefix, {kNotDue}});
    ASSERT_EQ(rows.size(), 2);
    // The endorser is shown as id and name joined by a dash. Both drafts carry 100 by now, because
    // the edit replaced the whole entry, including the 1234.5 first inserted.
    EXPECT_EQ(rows.at(0).at(5), QStringLiteral("1-华北钢厂"));
    EXPECT_EQ(rows.at(0).at(8), QStringLiteral("100.00"));
}

TEST_P(DraftRegisterStoreTest, EditAfterAnotherUsersStateChangeIsRefused)
{
    const int serial = add(entry(QStringLiteral("HP-1")));
    // This stamp is taken before the state changes and handed in afterwards, so the update works
    // from an outdated read.
    const std::optional<DraftRead> read = store().read(serial);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->row.value(1), QStringLiteral("HP-1"));
    setState(serial, kDiscounted);
    EXPECT_EQ(store().update(serial, read->stamp, entry(QStringLiteral("HP-9")), QStringLiteral("李四"), kDraftDay).message,
              QStringLiteral("当前汇票状态已改变,不能进行保存!"));
    EXPECT_EQ(column(serial, QStringLiteral("cState")).toString(), kDiscounted);
    EXPECT_EQ(column(serial, QStringLiteral("HuiPiaoHM")).toString(), QStringLiteral("HP-1"));
    EXPECT_FALSE(store().read(serial + 100));
    // A missing draft has its own message naming the serial, even with an empty stamp; it is not
    // reported as a changed state.
    EXPECT_EQ(store().update(serial + 100, {}, entry(QStringLiteral("HP-9")), QStringLiteral("李四"), kDraftDay).message,
              QStringLiteral("当前记录的汇票 %1 已不存在, 不能进行保存!").arg(serial + 100));
}

TEST_P(DraftRegisterStoreTest, DeleteGuardsInOrder)
{
    const int linked = add(entry(QStringLiteral("HP-77")));
    const int bySerial = add(entry(QStringLiteral("HP-78")));
    DraftEntry closedEntry = entry(QStringLiteral("HP-79"));
    // This draft gets both an inquiry and, below, a voucher line, so the answer shows which guard
    // is asked first.
    closedEntry.inquiry = DraftInquiry{QStringLiteral("建设银行"), kDraftDay, kDraftDay, false};
    const int closed = add(closedEntry);
    const int free = add(entry(QStringLiteral("HP-80")));
    // Voucher lines name their drafts by number (padded as typed) or, without one, by serial.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CerDetail (AutoNum, RowsCount, HuiPiaoHM) VALUES (1, 1, ' HP-77 '), "
                       "(1, 2, ?), (1, 3, ?)"),
        {QString::number(bySerial), QString::number(closed)});

    const struct {
        const char* name;
        int serial;
        DeleteRefusal refusal;
    } cases[] = {
        {"line names the draft's number", linked, DeleteRefusal::VoucherLink},
        {"line names the draft's serial", bySerial, DeleteRefusal::VoucherLink},
        {"the voucher link comes before the inquiry", closed, DeleteRefusal::VoucherLink},
        {"gone meanwhile", free + 100, DeleteRefusal::Missing},
        {"free", free, DeleteRefusal::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store().deleteRefusal(c.serial), c.refusal) << c.name;

    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
    // With the voucher lines gone the inquiry becomes the reason. The same draft that answered
    // VoucherLink above now answers Closed.
    EXPECT_EQ(store().deleteRefusal(closed), DeleteRefusal::Closed);
    EXPECT_EQ(store().remove(closed, store().read(closed)->stamp), DeleteRefusal::Closed);
    // None from remove() means the row is really gone, while None from deleteRefusal() only says
    // that nothing stands in the way.
    EXPECT_EQ(store().remove(free, store().read(free)->stamp), DeleteRefusal::None);
    EXPECT_TRUE(column(free, QStringLiteral("XH")).isNull());
}

// The window checked the draft before asking; while the question stood open another workstation
// changed it. The delete checks again under the write lock and deletes nothing.
TEST_P(DraftRegisterStoreTest, DeleteChecksTheDraftAgainUnderTheLock)
{
    // Each change runs into a different guard. A corrected amount trips none of the other three,
    // so only the stamp from the earlier read can give it away.
    const struct {
        const char* name;
        const char* change; // run by the other workstation; ? is the draft's serial
        DeleteRefusal refusal;
    } cases[] = {
        {"a voucher line names it", "INSERT INTO CerDetail (AutoNum, RowsCount, HuiPiaoHM) VALUES (9, 1, 'HP-90')",
         DeleteRefusal::VoucherLink},
        {"its bank inquiry was recorded", "UPDATE HuiPiao SET JinZhangPZH = '' WHERE XH = ?", DeleteRefusal::Closed},
        {"it was deleted", "DELETE FROM HuiPiao WHERE XH = ?", DeleteRefusal::Missing},
        {"its amount was corrected", "UPDATE HuiPiao SET JinE = 150 WHERE XH = ?", DeleteRefusal::Moved},
    };
    auto other = db::Connection::open(site().connectionString(accountName()), site().settings());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Refused drafts stay in the table and all share the number HP-90. The voucher line of the
        // first case would therefore also block the later ones, and the check before the change
        // would no longer give None.
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM CerDetail"));
        const int serial = add(entry(QStringLiteral("HP-90")));
        const db::ReadStamp read = store().read(serial)->stamp;
        ASSERT_EQ(store().deleteRefusal(serial), DeleteRefusal::None);
        const QString change = QString::fromUtf8(c.change);
        // The serial is bound only where the statement has a placeholder; the voucher insert has
        // none and names the draft by number.
        qm::testing::locked(*other).execute(change, change.contains(u'?') ? QVariantList{serial} : QVariantList{});
        EXPECT_EQ(store().remove(serial, read), c.refusal);
        // A refused delete leaves the row in place. The count is 0 only where the other connection
        // had already deleted it.
        EXPECT_EQ(number(QStringLiteral("SELECT count(*) FROM HuiPiao WHERE XH = ?"), {serial}),
                  c.refusal == DeleteRefusal::Missing ? 0 : 1);
    }
}

TEST_P(DraftRegisterStoreTest, StateChangesWriteTheirSideColumns)
{
    const int serial = add(entry(QStringLiteral("HP-1"), QStringLiteral("500")));
    const DraftInquiry inquiry{QStringLiteral("农业银行"), kDraftDay, kDraftDay, true};
    // The cases run in order on one draft, so each starts from what the previous one left;
    // reordering them changes the expected values. Discounting stores 12.5 and going back in hand
    // keeps it. The transfer clears it and records partner 2, which again survives the way back.
    // Payment clears the partner and stores the full 500.
    const struct {
        const char* name;
        QString state;
        QString discount;
        int transferee;
        QVariant settled;
        QVariant transferTo;
    } cases[] = {
        {"discount", kDiscounted, QStringLiteral("12.5"), 0, 12.5, QVariant()},
        {"back in hand keeps both", kNotDue, {}, 0, 12.5, QVariant()},
        {"transfer", kTransferred, {}, 2, QVariant(), 2},
        {"back in hand after a transfer", kNotDue, {}, 0, QVariant(), 2},
        {"payment takes the face amount", kPaid, {}, 0, 500.0, QVariant()},
    };
    QString shown = kNotDue;
    for (const auto& c : cases) {
        DraftStateChange change{
            c.state, inquiry, core::Money::fromText(c.discount), c.transferee, QStringLiteral("王五"), kDraftDay.addDays(3), {}};
        // The stamp is read again each round because the previous change altered the row. The last
        // argument is the state the caller believes the draft to be in, here the one written the
        // round before.
        ASSERT_TRUE(store().changeState(serial, store().read(serial)->stamp, change, shown)) << c.name;
        shown = c.state;
        EXPECT_EQ(column(serial, QStringLiteral("cState")).toString(), c.state) << c.name;
        EXPECT_EQ(column(serial, QStringLiteral("TianXianJE")).isNull(), c.settled.isNull()) << c.name;
        if (!c.settled.isNull()) {
            EXPECT_EQ(column(serial, QStringLiteral("TianXianJE")).toDouble(), c.settled.toDouble()) << c.name;
        }
        // toInt() turns NULL into 0, so a cleared transferee is compared as 0.
        EXPECT_EQ(column(serial, QStringLiteral("ZuanZhangDW")).toInt(), c.transferTo.toInt()) << c.name;
        EXPECT_EQ(column(serial, QStringLiteral("ChengBanR")).toString(), QStringLiteral("王五")) << c.name;
    }
    // The state shown when the edit began no longer holds: nothing is written.
    DraftStateChange late{kNotDue, std::nullopt, {}, 0, QStringLiteral("赵六"), kDraftDay, {}};
    // The stamp is fresh here, so the refusal comes from the state alone: the draft is paid, while
    // the caller claims it was discounted.
    EXPECT_EQ(store().changeState(serial, store().read(serial)->stamp, late, kDiscounted).message,
              QStringLiteral("当前汇票状态已改变,不能进行保存!"));
    EXPECT_EQ(column(serial, QStringLiteral("ChengBanR")).toString(), QStringLiteral("王五"));
    // The late change carried no inquiry. The bank still being there shows that the refusal left
    // the inquiry columns alone as well.
    EXPECT_FALSE(column(serial, QStringLiteral("ShouLiYH")).isNull());
}

TEST_P(DraftRegisterStoreTest, PaymentInTransitOnlyFromNotDue)
{
    const int first = add(entry(QStringLiteral("HP-1")));
    const int second = add(entry(QStringLiteral("HP-2")));
    const int third = add(entry(QStringLiteral("HP-3")));
    setState(second, kDiscounted);
    QVector<TransitOutcome> outcomes;
    // Each draft is marked on its own: the refusal of the second does not undo the first or stop
    // the third.
    for (int serial : {first, second, third, third + 100})
        outcomes << store().markInTransit(serial);
    EXPECT_EQ(outcomes.at(0).outcome, WriteOutcome::Written);
    EXPECT_EQ(outcomes.at(1).outcome, WriteOutcome::StateChanged);
    // A refusal because of the state brings along the number and the state found, so a caller can
    // name the draft without reading it again.
    EXPECT_EQ(outcomes.at(1).number, QStringLiteral("HP-2"));
    EXPECT_EQ(outcomes.at(1).state, kDiscounted);
    EXPECT_EQ(outcomes.at(2).outcome, WriteOutcome::Written);
    EXPECT_EQ(outcomes.at(3).outcome, WriteOutcome::Missing);
    EXPECT_EQ(column(first, QStringLiteral("cState")).toString(), kInTransit);
    EXPECT_EQ(column(second, QStringLiteral("cState")).toString(), kDiscounted);
    EXPECT_EQ(column(third, QStringLiteral("cState")).toString(), kInTransit);
}

// No two groups of these amounts add up to the same sum, so each figure shows exactly which drafts
// went into it. Dates sit right on the bounds and one day beyond them, to pin down where each
// column begins and ends.
TEST_P(DraftRegisterStoreTest, BalanceStatementFiguresAndTheirBounds)
{
    const QDate s(2024, 3, 5);
    const QDate e(2024, 3, 31);
    addRaw(kNotDue, QStringLiteral("0.1"), s.addDays(-1), e);                   // 上期, 累计, 其它, 一个月
    addRaw(kNotDue, QStringLiteral("0.2"), s, e.addDays(30));                   // 本期收到, 二个月
    addRaw(kNotDue, QStringLiteral("4"), e, e.addDays(90));                     // 四个月以上
    addRaw(kInTransit, QStringLiteral("8"), s.addDays(-10), e);                 // 上期, 累计, 解付在途
    addRaw(kTransferred, QStringLiteral("16"), s.addDays(-10), e, e);           // 本期转出
    addRaw(kDiscounted, QStringLiteral("32"), s, e, s, 30.0);                   // 本期收到, 贴现 30
    addRaw(kPaid, QStringLiteral("64"), s.addDays(-40), e, e.addDays(1), 64.0); // paid after E: not this period
    addRaw(kNotDue, QStringLiteral("128"), e.addDays(1), e.addDays(89));        // 三个月 only

    // A dash stands for a figure without a value, which keeps it distinct from a zero.
    auto figureTexts = [](const BalanceFigures& figures) {
        QStringList out;
        for (const auto& f : figures)
            out << (f ? f->plainText() : QStringLiteral("-"));
        return out;
    };
    // Before the period: 0.1 + 8 = 8.1. Received in it, both end days included: 0.2 + 4 + 32 =
    // 36.2. Transferred 16, discounted 30 (the settled amount, not the face value of 32), and
    // nothing paid, as the 64 came a day late. Held up to the end: 0.1 + 0.2 + 4 + 8 = 12.3, of
    // which 8 is in transit and 0.1 already due. The due-date columns also count the 128 received
    // after the end. Thirty days after the end falls in the second month, 89 in the third and 90
    // in the last column.
    EXPECT_EQ(figureTexts(store().balance(s, e)),
              (QStringList{"8.1", "36.2", "16", "30", "-", "12.3", "8", "0.1", "0.1", "0.2", "128", "4"}));
    // S after E: the period columns find nothing; the rest go by S or by E alone.
    EXPECT_EQ(figureTexts(store().balance(e.addDays(1), e)),
              (QStringList{"12.3", "-", "-", "-", "-", "12.3", "8", "0.1", "0.1", "0.2", "128", "4"}));
}

TEST_P(DraftRegisterStoreTest, DetailQueryStatesAndLiteralWildcards)
{
    const int notDue = add(entry(QStringLiteral("HP-1")));
    const int transit = add(entry(QStringLiteral("HP-2")));
    const int transferred = add(entry(QStringLiteral("HP-3")));
    DraftEntry percent = entry(QStringLiteral("HP-4"), QStringLiteral("100"), 2);
    percent.acceptor = QStringLiteral("50%承兑");
    const int withPercent = add(percent);
    // If the percent sign reached the database as a wildcard, a search for 50% would find this
    // acceptor too.
    DraftEntry lookalike = entry(QStringLiteral("HP-5"), QStringLiteral("100"), 2);
    lookalike.acceptor = QStringLiteral("500承兑");
    const int lookalikeSerial = add(lookalike);
    // A draft whose endorser's row went before deletes looked for the partner's drafts.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (99, '已删单位')"));
    const int orphan = add(entry(QStringLiteral("HP-6"), QStringLiteral("100"), 99));
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM IDWldw WHERE ID = 99"));
    setState(transit, kInTransit);
    setState(transferred, kTransferred);

    auto serials = [this](const DetailFilter& filter) {
        QVector<int> out;
        for (const DraftReportRow& row : store().detailRows(filter))
            out << row.serial();
        return out;
    };
    // The filter's members are acceptor, endorser, received range, due range and states; an empty
    // one sets no condition. Both ends of a range count, so a due range from 8 June to 8 June
    // still finds the drafts due that day. Results are expected in the order of insertion.
    const struct {
        const char* name;
        DetailFilter filter;
        QVector<int> expected;
    } cases[] = {
        {"no box: every state, orphans never", {}, {notDue, transit, transferred, withPercent, lookalikeSerial}},
        {"all four boxes leave 解付在途 out",
         {{}, {}, {}, {}, {kNotDue, kDiscounted, kPaid, kTransferred}},
         {notDue, transferred, withPercent, lookalikeSerial}},
        {"未到期 and 转让", {{}, {}, {}, {}, {kNotDue, kTransferred}}, {notDue, transferred, withPercent, lookalikeSerial}},
        {"a typed % is a percent sign", {QStringLiteral("50%"), {}, {}, {}, {}}, {withPercent}},
        {"the endorser's name by its start", {{}, QStringLiteral("东方"), {}, {}, {}}, {withPercent, lookalikeSerial}},
        {"a received range backwards finds nothing", {{}, {}, std::pair{kDraftDay, kDraftDay.addDays(-1)}, {}, {}}, {}},
        {"a due range that holds the day",
         {{}, {}, {}, std::pair{kDraftDay.addDays(90), kDraftDay.addDays(90)}, {}},
         {notDue, transit, transferred, withPercent, lookalikeSerial}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(serials(c.filter), c.expected) << c.name;
    // The orphan is still in the table, so its absence above is the query's doing.
    EXPECT_FALSE(column(orphan, QStringLiteral("XH")).isNull());
}

TEST_P(DraftRegisterStoreTest, QueryTextsAndTypeAhead)
{
    DraftEntry a = entry(QStringLiteral("HP-1"));
    a.acceptor = QStringLiteral("Acme_Bank");
    add(a);
    DraftEntry b = entry(QStringLiteral("HP-2"));
    b.acceptor = QStringLiteral("AcmeXBank");
    add(b);
    // An underscore matches any one character in SQL LIKE, so unescaped it would bring in
    // AcmeXBank as well. The lower-case text also shows that case is ignored.
    EXPECT_EQ(store().acceptors(QStringLiteral("acme_")), QStringList{QStringLiteral("Acme_Bank")});
    EXPECT_EQ(store().acceptors(QString()).size(), 2);

    const DraftQueryTexts texts{QString(), QStringLiteral("Bank"), QString(), QString()};
    // The empty texts set no condition. Both acceptors contain Bank but neither starts with it,
    // hence two rows here and none with the prefix match below.
    EXPECT_EQ(store().registerRows({texts, TextMatch::Contains, TextMatch::Contains, {kNotDue}}).size(), 2);
    EXPECT_EQ(store().registerRows({texts, TextMatch::Prefix, TextMatch::Prefix, {kNotDue}}).size(), 0);
}

TEST_P(DraftRegisterStoreTest, NoticesAreUniqueByNumber)
{
    DraftNoticeStore notices(db());
    EXPECT_TRUE(
        notices.add({QStringLiteral("HP-1"), core::Money::fromText(QStringLiteral("10")), QStringLiteral("张三"), kDraftDay}));
    // The number alone decides: another amount and another user do not make it a new notice.
    EXPECT_EQ(
        notices.add({QStringLiteral("HP-1"), core::Money::fromText(QStringLiteral("20")), QStringLiteral("李四"), kDraftDay})
            .message,
        QStringLiteral("票据号码已存在!"));
    // Keeping its own number does not count as a duplicate. The notice to change is passed as just
    // read, so it is fetched again before each write.
    EXPECT_TRUE(notices.change(notices.notices().at(0), {QStringLiteral("HP-1"), core::Money::fromText(QStringLiteral("30")),
                                                         QStringLiteral("李四"), kDraftDay.addDays(1)}));
    ASSERT_EQ(notices.notices().size(), 1);
    EXPECT_EQ(notices.notices().at(0).amount, core::Money::fromText(QStringLiteral("30")));
    // The lookup ignores blanks around the number, and gives no date once the notice is removed.
    EXPECT_EQ(notices.noticeDate(QStringLiteral(" HP-1 ")), kDraftDay.addDays(1));
    EXPECT_TRUE(notices.remove(notices.notices().at(0)));
    EXPECT_FALSE(notices.noticeDate(QStringLiteral("HP-1")));
}

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters.
QM_INSTANTIATE_ENGINES(DraftRegisterStoreTest);

} // namespace
} // namespace qm::documents
