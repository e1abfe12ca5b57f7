/*
 * Inserts four opening balances for the build month stored in JZOption, committing only after the
 * last insert has gone through.
 */
#include "accounts/opening/OpeningBalanceDemo.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::accounts {

void addDemoOpeningBalances(db::Connection& connection)
{
    struct Balance {
        const char* code;
        double surplus;
    };
    // 8000 + 192000 + 50000 on the first three codes equals the 250000 on 3001, so a changed
    // amount needs a matching change elsewhere.
    static constexpr Balance kBalances[] = {{"1001", 8000}, {"1002", 192000}, {"1405", 50000}, {"3001", 250000}};
    db::Transaction tx(connection);
    const int month = connection.scalar(QStringLiteral("SELECT JianZhangM FROM JZOption")).toInt();
    for (const Balance& b : kBalances)
        connection.execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, Surplus) VALUES (?, ?, ?)"),
                           {QString::fromLatin1(b.code), month, b.surplus});
    tx.commit();
}

} // namespace qm::accounts
