/*
 * Seeds every settlement store test with four bill types and one period row, and supplies the data
 * the tests start from. document() only builds a value in memory, while addStored() inserts a
 * header row directly into the master table it is given, without going through the store.
 */
#include "documents/tests/SettlementStoreFixture.h"
#include "platform/testing/LockedWrites.h"

namespace qm::documents::testing {

const QDate SettlementStoreTest::kWorkDate(2024, 3, 7);
const QString SettlementStoreTest::kUser = QStringLiteral("demo");
const QString SettlementStoreTest::kStamp = QStringLiteral("demo[演示]");

void SettlementStoreTest::SetUp()
{
    DocumentsTest::SetUp();
    for (const auto& [code, name] :
         {std::pair{"1001", "销售"}, std::pair{"2001", "采购"}, std::pair{"3001", "收款"}, std::pair{"4001", "付款"}}) {
        // The pairs hold narrow literals, so the Chinese names need decoding as UTF-8; Latin-1
        // would garble them.
        addType(QString::fromLatin1(code), QString::fromUtf8(name));
    }
    setPeriod(1, std::nullopt);
}

SettlementContext SettlementStoreTest::context(const QString& billType, const QDate& workDate)
{
    return {billType, workDate, kUser};
}

SettlementDocument SettlementStoreTest::document(const QString& billType, int lines, const QDate& date)
{
    SettlementDocument d;
    d.billType = billType;
    d.date = date;
    d.maker = kStamp;
    for (int i = 1; i <= lines; ++i) {
        SettlementLine l;
        l.PingZhong = QStringLiteral("煤%1").arg(i);
        l.SL = core::Quantity::fromText(QStringLiteral("2"));
        l.DJ = core::UnitPrice::fromText(QStringLiteral("5"));
        // The amount is written out, not computed from 2 × 5, so it has to change along with the
        // quantity or price.
        l.JinE = core::Money::fromText(QStringLiteral("10.00"));
        d.lines.append(l);
    }
    return d;
}

// Replaces whatever JZOption holds, so a test can call it again after SetUp. An absent month is
// stored as Null, not 0: SetUp's call leaves 2024-01-01, 1, Null.
void SettlementStoreTest::setPeriod(std::optional<int> opening, std::optional<int> closed, bool opened)
{
    qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM JZOption"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM, JieZhangM) VALUES (?, ?, ?)"),
                                      {opened ? QVariant(QDate(2024, 1, 1)) : QVariant(),
                                       opening ? QVariant(*opening) : QVariant(), closed ? QVariant(*closed) : QVariant()});
}

void SettlementStoreTest::addStored(const QString& master, int autoNum, const QString& billType, const QString& number,
                                    const QDate& date, const QString& maker)
{
    // A placeholder can't stand for a table name, so `master` goes into the text itself.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO %1 (AutoNum, code, BianHao, danjuDate, LoginUser) VALUES (?, ?, ?, ?, ?)").arg(master),
        {autoNum, billType, number, date, maker});
}

int SettlementStoreTest::lineCount(const QString& child, int autoNum)
{
    return number(QStringLiteral("SELECT count(*) FROM %1 WHERE AutoNum = ?").arg(child), {autoNum});
}

} // namespace qm::documents::testing
