#pragma once

// A change of an asset in use: its new project, location, remark and use state, its new
// departments and expense accounts, under a change date and a change method.

#include "assets/register/AccountShares.h"
#include "assets/register/DepartmentShares.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace qm::assets {

// What the change test compares and the history keeps of the allocation: the use state, the
// department text and the account text.
struct AllocationState {
    int useState = -1;
    QString departments;
    QString accounts;

    bool operator==(const AllocationState&) const = default;
};

// One name or code alone for one, else a blank before each of several: shares are no part of it.
QString departmentText(bool single, const QVector<DepartmentShare>& rows);
QString accountText(bool single, const QVector<AccountShare>& rows);

// What a change writes of the card: its four changeable columns and its shares.
struct AssetChangeables {
    int project = 0;
    QString location;
    QString remark;
    int useState = -1;
    QVector<DepartmentShare> departments;
    QVector<AccountShare> accounts;

    bool operator==(const AssetChangeables&) const = default;
};

// The card as the change window read it, compared before a change is written: its changeable
// columns and shares as loaded and its change history as it stood.
struct AssetChangeBasis : AssetChangeables {
    QVector<QVariantList> history;

    bool operator==(const AssetChangeBasis&) const = default;
};

// The new values, under a change date and method.
struct AssetChange : AssetChangeables {
    QString number;
    QDate date;
    int method = 0; // BianDongFF
    AllocationState now;
    // The card as loaded, for the starting row of its history.
    QString registrar;
    int loadedProject = 0;
    QString loadedLocation;
    QString loadedRemark;
    AllocationState loaded;
    AssetChangeBasis basis;
};

// What the change window holds when 确认变动 is pressed.
struct AssetChangeEntry {
    bool singleDepartment = true;
    QString department;
    bool singleAccount = true;
    QString account;
    QString departmentTotal;
    QString accountTotal;
    AllocationState loaded;
    AllocationState now;
    QString project, cardProject;
    QString location, cardLocation;
    QString remark, cardRemark;
};

struct ChangeCheck {
    QStringList failures; // the completeness messages, in order
    bool changed = false;
};

ChangeCheck ValidateAssetChange(const AssetChangeEntry& entry);

} // namespace qm::assets
