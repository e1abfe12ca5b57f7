#include "sumcraft/LedgerSums.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"
#include "sumcraft/AuxFilter.h"
#include "core/CodeCondition.h"
#include "sumcraft/FunErrors.h"
#include "sumcraft/FunQueries.h"

namespace qm::sumcraft::LedgerSums {

db::RowSet vouchers(HeldReads& reads, const QVector<HeldReads::SumColumn>& sums, const QString& monthOperator,
                    qint16 month, const QString& code, bool postedOnly, const AuxFilter* filter)
{
    core::SqlCondition where;
    if (postedOnly)
        where &= {QStringLiteral("g.JiZhangFlag = 1"), {}};
    where &= {db::monthOfDate(reads.connection().engine(), QStringLiteral("g.CerDate")) + u' ' + monthOperator + QStringLiteral(" ?"),
              {static_cast<int>(month)}};
    where &= core::CodeCondition::codeAndBelow(QStringLiteral("d.ClassCate"), code);
    return reads.sums(sums, QStringLiteral("CerGather g INNER JOIN CerDetail d ON d.AutoNum = g.AutoNum"), where, filter,
                      QStringLiteral("d"));
}

OpeningTotals openingRows(HeldReads& reads, const AuxFilter& filter, const QString& code, bool amount)
{
    if (filter.isEmpty())
        throw FunErrors::emptyCondition();
    const core::SqlCondition account = core::CodeCondition::codeAndBelow(QStringLiteral("Code"), code);
    const QString columns = QStringList{surplusColumn(amount), debitColumn(amount), creditColumn(amount)}.join(u',');
    OpeningTotals totals;
    for (db::RowSet rs = reads.query(QStringLiteral("SELECT fzType, IDNumber, %1 FROM CateQCSurplus WHERE %2")
                                              .arg(columns, account.sql),
                                          account.params);
         !rs.eof(); rs.moveNext()) {
        if (!filter.matchesOpening(rs.text(QStringLiteral("fzType")), rs.text(QStringLiteral("IDNumber"))))
            continue;
        totals.surplus += FunQueries::measured(rs.value(surplusColumn(amount)), amount);
        totals.debit += FunQueries::measured(rs.value(debitColumn(amount)), amount);
        totals.credit += FunQueries::measured(rs.value(creditColumn(amount)), amount);
    }
    return totals;
}

QString surplusColumn(bool amount)
{
    return amount ? QStringLiteral("Surplus") : QStringLiteral("QuantitySurplus");
}

QString debitColumn(bool amount)
{
    return amount ? QStringLiteral("DebitSum") : QStringLiteral("QuantityDebit");
}

QString creditColumn(bool amount)
{
    return amount ? QStringLiteral("CreditSum") : QStringLiteral("QuantityCredit");
}

} // namespace qm::sumcraft::LedgerSums
