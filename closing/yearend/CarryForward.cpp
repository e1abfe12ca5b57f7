#include "closing/yearend/CarryForward.h"

#include "books/ledger/AuxItemExpansion.h"
#include "books/ledger/LedgerEngine.h"
#include "platform/db/Connection.h"
#include "platform/error/Refusal.h"
#include "schema/DimensionRegistry.h"

#include <QMap>

namespace qm::closing {

const QString CarryForward::kUnattributed = QStringLiteral("以下科目的余额未指定全部辅助核算项目,不能结转:");

namespace {

// A carried account: its direction, quantity flag and the positions of its own dimensions among
// the grouped pass's fields (projects, warehouses, then the registry's dimensions in its order).
struct CarriedAccount {
    bool debit = false;
    bool keepsQuantity = false;
    QVector<int> positions;
    QStringList fields;
};

struct CarriedSum {
    books::Figure amount;
    books::Figure quantity;
};

bool carryFlag(const db::RowSet& rs, const QString& column)
{
    return rs.integer(column) != 0;
}

} // namespace

QVector<CarriedBalance> CarryForward::compute()
{
    QStringList groupFields{books::kProjectField, books::kWarehouseField};
    QStringList fzTypeNames{QStringLiteral("XMHS_ID"), QStringLiteral("DBCK_ID")};
    QStringList flagColumns{QStringLiteral("XMHS_ID"), QStringLiteral("CKGL")};
    schema::DimensionRegistry registry(m_connection);
    for (const schema::Dimension& d : registry.dimensions()) {
        groupFields << d.field;
        fzTypeNames << d.field.trimmed().toUpper();
        flagColumns << registry.quotedColumn(QStringLiteral("Category"), d.field);
    }

    QMap<QString, CarriedAccount> accounts;
    QStringList flagsSelected;
    for (int i = 0; i < flagColumns.size(); ++i)
        flagsSelected << QStringLiteral("%1 AS f%2").arg(flagColumns.at(i)).arg(i);
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT Code, Quantity, SurDir, %1 FROM Category WHERE Detail = 1 AND Type < 4")
                                                .arg(flagsSelected.join(u',')));
         !rs.eof(); rs.moveNext()) {
        CarriedAccount a;
        a.debit = books::isDebitDirection(rs.text(QStringLiteral("SurDir")).trimmed());
        a.keepsQuantity = carryFlag(rs, QStringLiteral("Quantity"));
        for (int i = 0; i < flagColumns.size(); ++i)
            if (carryFlag(rs, QStringLiteral("f%1").arg(i))) {
                a.positions << i;
                a.fields << fzTypeNames.at(i);
            }
        accounts.insert(rs.text(QStringLiteral("Code")).trimmed(), a);
    }

    books::GroupedQuery q;
    q.period = books::LedgerPeriod::dates(QDate(1900, 1, 1), QDate(9998, 12, 31));   // every line
    q.businessDate = q.period.from;
    q.postedOnly = false;
    q.groupFields = QVector<QString>(groupFields.begin(), groupFields.end());
    q.rounding = books::LedgerOptions::Rounding::None;
    q.openingMonth = books::LedgerEngine::openingMonth(m_connection).value_or(1);
    q.openings = books::GroupedQuery::Openings::AsStored;

    // Folded per account onto its own dimensions; an account's own row counts only when it has none
    // (with dimensions it is the roll-up of its items).
    QMap<QPair<QString, QVector<int>>, CarriedSum> sums;
    for (const books::GroupedFigures& g : books::LedgerEngine(m_connection).grouped(q)) {
        const auto account = accounts.constFind(g.accountCode);
        if (account == accounts.cend())
            continue;
        const bool ownRow = !g.items.isEmpty() && g.items.first() == books::kDefaultOpeningItem;
        books::Figure opening = g.openingRows;
        books::Figure openingQuantity = g.openingRowsQuantity;
        if (ownRow != account->positions.isEmpty()) {
            opening = {};
            openingQuantity = {};
        }
        QVector<int> items;
        for (int p : account->positions)
            items << (ownRow ? 0 : g.items.at(p));
        const books::Totals& m = g.movement;
        CarriedSum& sum = sums[{g.accountCode, items}];
        sum.amount += account->debit ? opening + m.debit - m.credit : opening - m.debit + m.credit;
        sum.quantity += account->debit ? openingQuantity + m.debitQuantity - m.creditQuantity
                                       : openingQuantity - m.debitQuantity + m.creditQuantity;
    }

    QVector<CarriedBalance> rows;
    QStringList unattributed;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        if (it->amount.isZero() && it->quantity.isZero())
            continue;
        const CarriedAccount& account = accounts[it.key().first];
        const QVector<int>& items = it.key().second;
        if (items.contains(0)) {
            unattributed << QStringLiteral("%1  %2").arg(it.key().first, it->amount.to<2>(core::HalfRounding::ToEven).text());
            continue;
        }
        QStringList ids;
        for (int id : items)
            ids << QString::number(id);
        rows.push_back({it.key().first, items.isEmpty() ? QStringLiteral("Default") : account.fields.join(u','),
                        items.isEmpty() ? QStringLiteral("0") : ids.join(u','), it->amount,
                        account.keepsQuantity ? it->quantity : books::Figure{}});
    }
    if (!unattributed.isEmpty())
        throw error::Refusal(kUnattributed + u'\n' + unattributed.join(u'\n'));
    return rows;
}

void CarryForward::write(db::Connection& connection, const QVector<CarriedBalance>& rows)
{
    for (const CarriedBalance& r : rows)
        connection.execute(QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus, QuantitySurplus) "
                                          "VALUES (?, 1, ?, ?, ?, ?)"),
                           {r.code, r.fzType, r.idNumber, r.surplus.toDouble(), r.quantity.toDouble()});
}

} // namespace qm::closing
