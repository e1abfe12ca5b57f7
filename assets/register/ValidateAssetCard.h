#pragma once

// The checks of a card before the editor saves it. Every check runs; the failing ones come back
// in order, each with the page that shows its field and its message. A typed amount or workload
// that is no number, or beyond an amount's range, is refused as typed, never read as 0.

#include <QString>
#include <QVector>

namespace qm::assets {

// What the editor's boxes hold, as text.
struct AssetCardEntry {
    QString category;
    QString name;
    QString increaseMethod;
    QString assetAccount;
    QString depreciationAccount;
    QString project;
    bool singleDepartment = true;
    QString department;
    bool singleAccount = true;
    QString account;
    QString departmentTotal;
    QString accountTotal;
    QString cost;
    QString accumulated;
    QString residual;
    QString periodsDone;
    QString expectedPeriods;
    int method = -1;
    QString workload;
};

struct CardCheck {
    int page = 0; // 0 基本信息, 1 折旧信息1, 2 折旧信息2
    QString message;

    bool operator==(const CardCheck&) const = default;
};

QVector<CardCheck> ValidateAssetCard(const AssetCardEntry& entry);

// The expected periods as stored: the typed number, halves to the even neighbour.
int storedPeriods(const QString& text);

} // namespace qm::assets
