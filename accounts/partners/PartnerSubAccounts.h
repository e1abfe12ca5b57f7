#pragma once

#include "common/lists/StoreResult.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// A partner control account: wldw = 1 and not a leaf.
struct ControlAccount {
    QString code;
    QString name;
};

// A partner sub-account: a leaf under a control account whose Name holds the partner's code.
struct PartnerSubAccount {
    QString code;
    QString partnerName; // empty when no partner bears the code any more

    bool operator==(const PartnerSubAccount&) const = default;
};

// Opening (attach) and closing (detach) partners as sub-accounts of the partner control
// accounts. A sub-account is a copy of every column of its control account's row, with its own
// code, sort key, name, path, level and mnemonic.
class PartnerSubAccounts {
public:
    explicit PartnerSubAccounts(db::Connection& connection) : m_connection(connection) {}

    QVector<ControlAccount> controlAccounts(); // by name
    QVector<PartnerSubAccount> subAccounts();  // by partner name

    struct Attached {
        common::StoreResult result;
        QString code; // the new sub-account's code
    };
    // All or nothing: the counter, the new account and the partner's Lock. `shownName` is the
    // partner's name as the list showed it: a partner gone, or another that took its code, is
    // refused with kPartnerGone (the tab loads again).
    Attached attach(const QString& controlCode, int partnerId, const QString& shownName);

    // The usage probes before a detach, each with its message and icon.
    common::StoreResult checkDetachable(const QString& code);
    // Probes again and deletes the sub-account the tree showed as `shown`; refused, nothing
    // deleted, when it went or is no longer the one shown. The counter and the partner's Lock stay.
    common::StoreResult detach(const PartnerSubAccount& shown);

    static const QString kAccountGone;
    static const QString kPartnerGone; // "此单位已经不存在，将刷新数据！"

private:
    bool accountExists(const QString& code);
    QVector<PartnerSubAccount> subAccountsWhere(const QString& condition, const QVariantList& params);

    db::Connection& m_connection;
};

} // namespace qm::accounts
