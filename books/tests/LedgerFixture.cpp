/*
 * Prepares the accounts the ledger tests work on, writes vouchers and openings for them straight
 * into the database, and turns a computed ledger back into text for comparison. SetUp has to run
 * first, since the vouchers rely on its accounts, above all 9999, which takes the other side of
 * each one. The counter m_autoNum gives a voucher its key and its summary, so voucher numbers are
 * free to repeat or to be 0.
 */
#include "books/tests/LedgerFixture.h"
#include "platform/testing/LockedWrites.h"

namespace qm::books::testing {

void LedgerTest::SetUp()
{
    DeskWindowTest::SetUp();
    addAccount({QStringLiteral("1002-02"), QStringLiteral("建设银行"), {}});
    addAccount({QStringLiteral("10021"), QStringLiteral("看似银行"), {}});
    addAccount({QStringLiteral("2202"), QStringLiteral("应付账款"), {}});
    addAccount({QStringLiteral("6601"), QStringLiteral("销售费用"), {}});
    addAccount({QStringLiteral("9999"), QStringLiteral("对方"), {}});
    setDirection(QStringLiteral("2202"), QStringLiteral("贷"));
    setDirection(QStringLiteral("6601"), QString());
}

void LedgerTest::setDirection(const QString& code, const QString& direction)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET SurDir = ? WHERE Code = ?"), {direction, code});
}

// The line on 9999 swaps debit and credit, so the voucher balances whatever amounts are given,
// negative ones included.
void LedgerTest::line(const QDate& date, int cerId, const QString& code, double debit, double credit, QVariantMap more,
                      bool posted)
{
    ++m_autoNum;
    addVoucher(m_autoNum, cerId, date,
               {{code, QStringLiteral("摘要%1").arg(m_autoNum), debit, credit, more},
                {QStringLiteral("9999"), QStringLiteral("对方"), credit, debit}},
               {{QStringLiteral("JiZhangFlag"), posted ? 1 : 0}});
}

void LedgerTest::opening(const QString& code, double surplus, double quantity, const QString& fzType, const QString& idNumber,
                         int month)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus, QuantitySurplus) "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        {code, month, fzType, idNumber, surplus, quantity});
}

QStringList LedgerTest::rowsOf(const Ledger& ledger)
{
    // A dash marks a figure that is absent and keeps it apart from a real 0.
    auto text = [](const std::optional<Figure>& f) { return f ? f->plainText() : QStringLiteral("-"); };
    QStringList out;
    for (const LedgerRow& r : ledger.rows) {
        // A small l is a line not counted in the totals; the last branch takes what remains as a
        // year total.
        const QString kind = r.kind == LedgerRowKind::Opening      ? QStringLiteral("O")
                             : r.kind == LedgerRowKind::Line       ? (r.counted ? QStringLiteral("L") : QStringLiteral("l"))
                             : r.kind == LedgerRowKind::MonthTotal ? QStringLiteral("M")
                                                                   : QStringLiteral("Y");
        out << QStringLiteral("%1 %2 %3 | %4 %5 %6 %7 | %8 %9")
                   .arg(kind, r.date.isValid() ? r.date.toString(QStringLiteral("MM-dd")) : QStringLiteral("-"),
                        QString::number(r.cerId), text(r.movement.debit), text(r.movement.debitQuantity), text(r.movement.credit),
                        text(r.movement.creditQuantity), r.balance.plainText(), r.quantityBalance.plainText());
    }
    return out;
}

} // namespace qm::books::testing
