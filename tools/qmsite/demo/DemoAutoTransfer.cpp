/*
 * Writes the period-end definition "01", which empties the income and expense accounts into 3103.
 * The accounts are read from the chart and each is turned into a debit and credit pair of formula
 * lines, which are then stored in that order under the definition. Definition and lines share one
 * write transaction, and a refusal by the store throws before the commit. Accounts must carry
 * their project setting beforehand, because it decides the form of their formulas.
 */
#include "tools/qmsite/demo/DemoAutoTransfer.h"

#include "accounts/common/AccountCode.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "vouchers/autovouchers/AutoVoucherStore.h"

namespace qm::tools {

namespace {

// The money is the text of a QM formula rather than an amount.
struct TransferLine {
    QString summary;
    QString code;
    QString side;
    QString money;
};

// The month's amounts of every income and expense account of the chart go to 本年利润, each on
// the side it was booked on, so that the debits and credits of a pair agree by construction; an
// account kept by project is carried project by project.
QVector<TransferLine> transferLines(db::Connection& connection)
{
    QVector<TransferLine> lines;
    // Only first-level accounts are read, and an account without a project setting counts as 0.
    for (db::RowSet rs = connection.query(QStringLiteral("SELECT Code, Name, SurDir, coalesce(xmhs_ID, 0) AS Projects "
                                                         "FROM Category WHERE Code LIKE '5%' AND Layering = 1 ORDER BY Code"));
         !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(QStringLiteral("Code"));
        const QString summary = QStringLiteral("结转本月") + rs.text(QStringLiteral("Name"));
        const bool income = rs.text(QStringLiteral("SurDir")).trimmed() == accounts::kCredit;
        const bool projects = rs.integer(QStringLiteral("Projects")) != 0;
        const QString booked = income ? QStringLiteral("贷") : QStringLiteral("借");
        const QString whole = QStringLiteral("QM(\"%1\",\"月\",\"%2\",\"金额\")").arg(code, booked);
        // An account kept by project gets a starred code and a formula with the <*> item, while
        // its 3103 line takes the whole sum. For income account 5001 that is a debit of 5001* by
        // project against a credit of 3103 with QM("5001","月","贷","金额").
        const QString byProject =
            projects ? QStringLiteral("QM(\"%1\",\"月\",\"%2\",\"金额\",\"项目核算\",\"<*>\")").arg(code, booked) : whole;
        const TransferLine account{summary, projects ? code + u'*' : code, income ? QStringLiteral("借") : QStringLiteral("贷"),
                                   byProject};
        const TransferLine profit{summary, QStringLiteral("3103"), booked, whole};
        // The debit line comes first in both cases: the account itself for income, 3103 for an
        // expense.
        if (income)
            lines << account << profit;
        else
            lines << profit << account;
    }
    return lines;
}

} // namespace

int addDemoAutoTransfer(db::Connection& connection, const QString& users)
{
    const QString number = QStringLiteral("01");
    db::Transaction tx(connection, db::Transaction::WriteLock);
    vouchers::AutoVoucherStore store(connection, AutoVoucherKind::PeriodEnd);
    if (const common::StoreResult added = store.add({number, QStringLiteral("损益结转"), users}); !added)
        throw db::DbError(db::DbError::kGenericFailure, added.message);
    int row = 0;
    // The list is complete before the first insert, so the chart query is finished by then. Rows
    // count from 0 across all pairs, which leaves row equal to the number of lines at the end.
    for (const TransferLine& l : transferLines(connection)) {
        vouchers::AutoVoucherLine line;
        line.row = row++;
        line.summary = l.summary;
        line.code = l.code;
        line.side = l.side;
        line.money = l.money;
        if (const common::StoreResult inserted = store.insertLine(number, line); !inserted)
            throw db::DbError(db::DbError::kGenericFailure, inserted.message);
    }
    tx.commit();
    return row;
}

} // namespace qm::tools
