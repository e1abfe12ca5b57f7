#include "closing/yearend/CarryForward.h"

#include "books/ledger/AuxItemExpansion.h"
#include "books/ledger/LedgerEngine.h"
#include "platform/db/Connection.h"
#include "platform/db/RowInserter.h"
#include "schema/DimensionRegistry.h"

#include <QMap>

namespace qm::closing {

const QString CarryForward::kUnattributed = QStringLiteral("以下科目的余额未指定全部辅助核算项目,不能结转:");

namespace {

// The dimensions an account may be carried by, in the grouped pass's order (projects, warehouses,
// then the registry's dimensions): the pass's field, the fzType name and Category's flag column.
struct CarryDimensions {
    QStringList groupFields;
    QStringList fzTypeNames;
    QStringList flagColumns;
};

// A carried account: its direction, quantity flag and the positions of its own dimensions among
// the grouped pass's fields.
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

// What the opening rows of a dimension account hold: its Default row (the roll-up of its items,
// when there is one) and the sum of its item rows.
struct OpeningRollUp {
    bool hasDefault = false;
    CarriedSum defaultRow;
    CarriedSum items;
};

using CarriedAccounts = QMap<QString, CarriedAccount>;
using CarriedSums = QMap<QPair<QString, QVector<int>>, CarriedSum>;

bool carryFlag(const db::RowSet& rs, const QString& column)
{
    return rs.integer(column) != 0;
}

CarryDimensions carryDimensions(db::Connection& connection)
{
    CarryDimensions d{{books::kProjectField, books::kWarehouseField},
                      {QStringLiteral("XMHS_ID"), QStringLiteral("DBCK_ID")},
                      {QStringLiteral("XMHS_ID"), QStringLiteral("CKGL")}};
    schema::DimensionRegistry registry(connection);
    for (const schema::Dimension& dimension : registry.dimensions()) {
        d.groupFields << dimension.field;
        d.fzTypeNames << dimension.field.trimmed().toUpper();
        d.flagColumns << registry.quotedColumn(QStringLiteral("Category"), dimension.field);
    }
    return d;
}

// The detail accounts of the asset, liability and equity classes.
CarriedAccounts carriedAccounts(db::Connection& connection, const CarryDimensions& dimensions)
{
    QStringList flagsSelected;
    for (int i = 0; i < dimensions.flagColumns.size(); ++i)
        flagsSelected << QStringLiteral("%1 AS f%2").arg(dimensions.flagColumns.at(i)).arg(i);
    CarriedAccounts accounts;
    for (db::RowSet rs =
             connection.query(QStringLiteral("SELECT Code, Quantity, SurDir, %1 FROM Category WHERE Detail = 1 AND Type < 4")
                                  .arg(flagsSelected.join(u',')));
         !rs.eof(); rs.moveNext()) {
        CarriedAccount a;
        a.debit = books::isDebitDirection(rs.text(QStringLiteral("SurDir")).trimmed());
        a.keepsQuantity = carryFlag(rs, QStringLiteral("Quantity"));
        for (int i = 0; i < dimensions.flagColumns.size(); ++i)
            if (carryFlag(rs, QStringLiteral("f%1").arg(i))) {
                a.positions << i;
                a.fields << dimensions.fzTypeNames.at(i);
            }
        accounts.insert(rs.text(QStringLiteral("Code")).trimmed(), a);
    }
    return accounts;
}

// Every line of the set in any state, with the opening month's rows as stored, unrounded.
books::GroupedQuery everyLine(db::Connection& connection, const CarryDimensions& dimensions)
{
    books::GroupedQuery q;
    q.period = books::LedgerPeriod::dates(QDate(1900, 1, 1), QDate(9998, 12, 31));
    q.businessDate = q.period.from;
    q.postedOnly = false;
    q.groupFields = QVector<QString>(dimensions.groupFields.begin(), dimensions.groupFields.end());
    q.rounding = books::LedgerOptions::Rounding::None;
    q.openingMonth = books::LedgerEngine::openingMonth(connection).value_or(1);
    q.openings = books::GroupedQuery::Openings::AsStored;
    return q;
}

// Folds the grouped figures per account onto its own dimensions. An account's own (Default) row
// counts only when it has none; with dimensions it is the roll-up of its items, set aside in
// `rollUps` to be compared with them.
CarriedSums foldGrouped(const QVector<books::GroupedFigures>& grouped, const CarriedAccounts& accounts,
                        QMap<QString, OpeningRollUp>& rollUps)
{
    CarriedSums sums;
    for (const books::GroupedFigures& g : grouped) {
        const auto account = accounts.constFind(g.accountCode);
        if (account == accounts.cend())
            continue;
        const bool ownRow = !g.items.isEmpty() && g.items.first() == books::kDefaultOpeningItem;
        CarriedSum opening{g.openingRows, g.openingRowsQuantity};
        if (account->positions.isEmpty()) {
            if (!ownRow) // an item row left from dimensions the account no longer keeps
                opening = {};
        } else {
            OpeningRollUp& rollUp = rollUps[g.accountCode];
            CarriedSum& part = ownRow ? rollUp.defaultRow : rollUp.items;
            part.amount += opening.amount;
            part.quantity += opening.quantity;
            rollUp.hasDefault = rollUp.hasDefault || ownRow;
            if (ownRow)
                opening = {};
        }
        QVector<int> items;
        for (int p : account->positions)
            items << (ownRow ? 0 : g.items.at(p));
        const books::Totals& m = g.movement;
        CarriedSum& sum = sums[{g.accountCode, items}];
        sum.amount += account->debit ? opening.amount + m.debit - m.credit : opening.amount - m.debit + m.credit;
        sum.quantity += account->debit ? opening.quantity + m.debitQuantity - m.creditQuantity
                                       : opening.quantity - m.debitQuantity + m.creditQuantity;
    }
    return sums;
}

// A Default row that holds more or less than its items holds an amount that no item carries: it
// joins the account's amounts that lack an item, so that it is refused with them (or nets out
// against a line that lacks its items too).
void chargeUnrolledDefaults(CarriedSums& sums, const CarriedAccounts& accounts, const QMap<QString, OpeningRollUp>& rollUps)
{
    for (auto it = rollUps.cbegin(); it != rollUps.cend(); ++it) {
        if (!it->hasDefault)
            continue;
        const CarriedAccount& account = accounts[it.key()];
        CarriedSum& sum = sums[{it.key(), QVector<int>(account.positions.size(), 0)}];
        sum.amount += it->defaultRow.amount - it->items.amount;
        if (account.keepsQuantity)
            sum.quantity += it->defaultRow.quantity - it->items.quantity;
    }
}

// The balances to carry; the amounts that lack an item of one of their account's dimensions go
// to `unattributed` as "code  amount" lines instead.
QVector<CarriedBalance> carriedRows(const CarriedSums& sums, const CarriedAccounts& accounts, QStringList& unattributed)
{
    QVector<CarriedBalance> rows;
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
    return rows;
}

} // namespace

CarryForward::Carried CarryForward::compute()
{
    const CarryDimensions dimensions = carryDimensions(m_connection);
    const CarriedAccounts accounts = carriedAccounts(m_connection, dimensions);
    QMap<QString, OpeningRollUp> rollUps;
    CarriedSums sums =
        foldGrouped(books::LedgerEngine(m_connection).grouped(everyLine(m_connection, dimensions)), accounts, rollUps);
    chargeUnrolledDefaults(sums, accounts, rollUps);
    QStringList unattributed;
    QVector<CarriedBalance> rows = carriedRows(sums, accounts, unattributed);
    if (!unattributed.isEmpty())
        return Carried::refused(kUnattributed + u'\n' + unattributed.join(u'\n'));
    return Carried::done(std::move(rows));
}

void CarryForward::write(db::Connection& connection, const QVector<CarriedBalance>& rows)
{
    static const QStringList columns = {QStringLiteral("Code"),     QStringLiteral("JZMonth"), QStringLiteral("fztype"),
                                        QStringLiteral("IDNumber"), QStringLiteral("Surplus"), QStringLiteral("QuantitySurplus")};
    db::RowInserter inserter(connection, QStringLiteral("CateQCSurplus"));
    for (const CarriedBalance& r : rows)
        inserter.add(columns, {r.code, 1, r.fzType, r.idNumber, r.surplus.toDouble(), r.quantity.toDouble()});
    inserter.flush();
}

} // namespace qm::closing
