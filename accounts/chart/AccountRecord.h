#pragma once

#include "accounts/common/AccountCode.h"

#include <QMap>
#include <QString>

#include <optional>

namespace qm::accounts {

enum class Occurrence { Both, DebitOnly, CreditOnly }; // jffs / dffs
enum class Journal { None, Cash, Bank };               // XjRjz / yhrjz

// The settings of one account as the account editor shows and writes them.
struct AccountSettings {
    QString code;
    QString name;
    QString zjm;
    std::optional<int> type; // IDCateType.ID
    bool quantity = false;
    QString unit;
    bool detail = false;
    QString surDir = kDebit;
    Occurrence occurrence = Occurrence::Both;
    Journal journal = Journal::None;
    bool hpgl = false;              // draft management
    bool wldw = false;              // partner accounting
    bool cashrun = false;           // cash-flow control
    bool xmhs = false;              // project accounting
    bool ckgl = false;              // warehouse accounting
    QMap<QString, bool> dimensions; // by dimension field
};

// A stored account: its settings and what the chart derives from the code and the names.
struct AccountRow {
    int id = 0;
    QString codeXH;
    QString pathName;
    int layering = 1;
    AccountSettings settings;

    const QString& code() const { return settings.code; }
    const QString& name() const { return settings.name; }
    bool isPartnerSubAccount() const { return settings.detail && settings.wldw; }
    bool isPartnerControlAccount() const { return !settings.detail && settings.wldw; }
};

} // namespace qm::accounts
