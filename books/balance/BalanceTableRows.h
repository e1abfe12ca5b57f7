#pragma once

// The balance table's rows (the database procedure Rep_YuETJB): per listed account, and per item
// combination of the chosen dimensions, the opening of the first month, the movements of the
// months and the closing balance, in amounts and quantities, as the detail ledger of that account
// and span reads them. One grouped pass over the book year's lines gives the figures of every
// account that has lines or openings; parents are rolled up from them along the chart.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
class RowSet;
} // namespace qm::db

namespace qm::books {

struct BalanceCondition;

struct BalanceTableQuery {
    bool includeUnposted = false;
    QString code; // the account and those below it; empty for every account
    int firstMonth = 1;
    int lastMonth = 12;
    int firstLevel = 1; // 0: leaf accounts of any level
    int lastLevel = 10;
    int accountClass = 0; // Category.Type; 0 for every class
    QStringList fields;   // XMHS_ID, DBCK_ID or registered dimension fields
    QDate businessDate;
};

class BalanceTableRows {
public:
    static const QString kProcedure; // "Rep_YuETJB"
    // The result's columns without the dimension columns, which stand after the name.
    static const QStringList kColumns;

    // The rows: code, name, one item name per field, direction, then the figures formatted
    // (amounts "#,##0.00", quantities "0.00"), then the level. A field that is neither built in nor
    // registered throws DbError.
    static QVector<QStringList> of(db::Connection& connection, const BalanceTableQuery& query);
    static db::RowSet asRowSet(const QVector<QStringList>& rows, const QStringList& fields);
    // The procedure's result for the balance window's condition, called through the connection.
    static db::RowSet called(db::Connection& connection, const BalanceCondition& condition);

    // "XMHS_ID,DBCK_ID," as the fields' list.
    static QStringList fieldsOf(const QString& fzSqlCols);
    static void registerProcedure();
};

} // namespace qm::books
