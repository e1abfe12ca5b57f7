/*
 * Builds the vouchers that the query tests search and turns query results into short keys they can
 * compare. SetUp sends each voucher through write, which stores it with the voucher writer and
 * then sets the audit and posting stamps directly in CerGather. keysOf reads listed rows back as
 * "month-number", keeping their order, and keyOfVoucher goes the other way, from month and number
 * to the stored key.
 */
#include "vouchers/tests/VoucherQueryFixture.h"
#include "platform/testing/LockedWrites.h"

#include "vouchers/common/VoucherMonth.h"

namespace qm::vouchers::testing {

const QString VoucherQueryTest::kZhang = QStringLiteral("001[张三]");
const QString VoucherQueryTest::kWang = QStringLiteral("003[王五]");
const QString VoucherQueryTest::kLi = QStringLiteral("002[李四]");

int VoucherQueryTest::write(const Written& w, const std::vector<VoucherLineDraft>& lines)
{
    VoucherDraft d;
    d.CerDate = w.date;
    d.ZhiDan = QString::fromUtf8(w.maker);
    // Without lines of its own a voucher gets a balanced pair: 100 debit on 1001 and 100 credit on
    // 5001.
    d.lines = lines.empty() ? std::vector{line(QStringLiteral("1001"), 100, 0, QStringLiteral("收现")),
                                          line(QStringLiteral("5001"), 0, 100, QStringLiteral("收现"))}
                            : lines;
    const WriteResult r = VoucherWriter(db()).add(d);
    // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and
    // can't be used in a function that returns int.
    EXPECT_TRUE(r.written()) << r.result.message.toStdString();
    if (w.audited)
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET ShenHeFlag = 1, ShenHe = ? WHERE AutoNum = ?"),
                                          {kLi, r.autoNum});
    if (w.posted)
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1, JiZhang = ? WHERE AutoNum = ?"),
                                          {kLi, r.autoNum});
    return r.autoNum;
}

void VoucherQueryTest::SetUp()
{
    DeskWindowTest::SetUp();
    write({QDate(2024, 1, 5), "001[张三]", true, true});
    write({QDate(2024, 1, 20), "003[王五]"});
    write({QDate(2024, 2, 3), "001[张三]"});
    // The flags after the maker are posted, then audited: this voucher is audited but not posted.
    write({QDate(2024, 2, 10), "001[张三]", false, true});
    write({QDate(2024, 2, 28), "003[王五]"});
    // Written in day order, since the tests expect numbers 1 to 6 to follow the days. The third
    // has debits of 10 and 20 against a credit of 30.
    for (int day = 1; day <= 6; ++day) {
        if (day == 3)
            write({QDate(2024, 3, day), "001[张三]"}, {line(QStringLiteral("1001"), 10, 0, QStringLiteral("买办公用品")),
                                                       line(QStringLiteral("1001"), 20, 0, QStringLiteral("办公用品运费")),
                                                       line(QStringLiteral("5001"), 0, 30, QStringLiteral("付办公用品款"))});
        else
            write({QDate(2024, 3, day), "001[张三]"});
    }
}

QStringList VoucherQueryTest::keysOf(const db::RowSet& rows)
{
    QStringList keys;
    for (int r = 0; r < rows.recordCount(); ++r)
        keys << keyOf(db::RowSet::toDateTime(rows.valueAt(r, rows.fieldIndex(QStringLiteral("凭证日期")))).date(),
                      static_cast<int>(db::RowSet::toNumber(rows.valueAt(r, rows.fieldIndex(QStringLiteral("凭证号"))))));
    return keys;
}

int VoucherQueryTest::keyOfVoucher(const QDate& month, int cerID)
{
    // Numbers start again each month, so the number alone isn't enough. The end of the month is
    // excluded by the comparison.
    const VoucherMonth m = VoucherMonth::of(month);
    return value(QStringLiteral("SELECT AutoNum FROM CerGather WHERE CerDate >= ? AND CerDate < ? AND CerID = ?"),
                 {m.first(), m.end(), cerID})
        .toInt();
}

} // namespace qm::vouchers::testing
