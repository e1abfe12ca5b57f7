#pragma once

// The accounts the cash and bank books list, each query in the books' order (CodeXH).

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

struct CashAccount {
    QString code; // trimmed
    QString name; // trimmed
    QString text() const { return code + u' ' + name; }
};

class CashBookStore {
public:
    explicit CashBookStore(db::Connection& connection) : m_connection(connection) {}

    // The journal's accounts: leaf accounts keeping a cash or a bank journal, cash and bank together.
    QVector<CashAccount> journalAccounts();
    // The daily report's groups: leaf accounts keeping a cash journal, then those keeping a bank
    // journal; an account keeping both is in both.
    QVector<CashAccount> cashJournalAccounts();
    QVector<CashAccount> bankJournalAccounts();
    // The bank-account picker's: the leaf accounts of 1002 and below, by code, whatever their flags.
    QVector<CashAccount> bankAccounts();
    // The account's name; empty for an unknown code.
    QString nameOf(const QString& code);

private:
    QVector<CashAccount> accountsWhere(const QString& where, const QVariantList& params = {});

    db::Connection& m_connection;
};

} // namespace qm::books
