#pragma once

#include "accounts/chart/AccountClasses.h"
#include "accounts/chart/AccountRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// An account node of the account picker's tree.
struct AccountNode {
    QString key; // "K" + code
    QString code;
    QString text; // code, a blank and the name (the partner's name for a partner sub-account)
    bool detail = false;
    int level = 1;
    QString zjm; // the partner's mnemonic for a partner sub-account

    QString tag() const { return QString::number(level) + u'@' + zjm; }
};

// What the account picker reads, on the connection it is given: the current account set's
// (FrmCateSelect) or the previous-year set's (FrmCateSelect_WN), with that set's year text.
// The tree is filled on demand: the classes at load, a node's children when it is first opened.
class AccountPickerSource {
public:
    AccountPickerSource(db::Connection& connection, QString yearText);

    QString rootText() const { return m_yearText + QStringLiteral("度会计科目"); }
    QVector<AccountClass> classes();
    QVector<AccountNode> firstLevel(int classId);
    QVector<AccountNode> children(const QString& code, int level);

private:
    QVector<AccountNode> nodes(const QString& where, const QVariantList& params);

    db::Connection& m_connection;
    QString m_yearText;
};

// Partner sub-accounts keep their partner's number in Name: the partner's name and mnemonic are
// shown in its place; a missing partner leaves the account's own.
class PartnerNames {
public:
    explicit PartnerNames(db::Connection& connection) : m_connection(connection) {}
    // Name and mnemonic of the partner whose ID the text holds; false when there is none.
    bool lookup(const QString& storedName, QString& name, QString& zjm);

private:
    db::Connection& m_connection;
};

} // namespace qm::accounts
