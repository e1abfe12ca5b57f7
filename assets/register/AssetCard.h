#pragma once

// One asset card as the register keeps it: a row of GDZCDJB with its departments and expense
// accounts. Codes are IDs (category, project, increase method), the use state and the method are
// list positions (-1 for none).

#include "assets/register/AccountShares.h"
#include "assets/register/DepartmentShares.h"
#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::assets {

struct AssetCard {
    // What the clerk enters on the first page.
    QString number;   // BianHao, stored form
    int category = 0; // LeiBieID
    QString name;
    QString spec;                // GuiGe
    QString maker;               // ShengChanCJ
    QString unit;                // JiLianDW
    core::Quantity quantity;     // ShuLiang
    QString use;                 // YongTu
    int project = 0;             // XiangMu
    QDate purchased;             // GouJianRQ
    QString location;            // CunFangDD
    int increaseMethod = 0;      // ZhenJiaFS
    QString registrar;           // DengJiYuan
    QDate registered;            // DengJiRQ
    int useState = -1;           // ShiYongQK
    QString remark;              // BeiZhu
    QString assetAccount;        // GuDingZCKM
    QString depreciationAccount; // LeiJiZJKM

    // The book entry and the depreciation settings.
    core::Money cost;                      // YuanZhi
    core::Money accumulated;               // LeiJiZJ
    core::Money net;                       // JingZhi
    core::Money residual;                  // YuJiJCZ
    QDate startedUse;                      // RZKaiShiSYRQ
    std::optional<QDate> depreciatedTo;    // ZheJiuRQ, none for a card without depreciation
    int periodsDone = 0;                   // RZYiTiZJQJS
    int method = -1;                       // ZheJiuFF
    int expectedPeriods = 0;               // YuJiSYQJS
    std::optional<double> methodParameter; // ZheJiuFFXG: last-period flag or total workload
    int basis = 1;                         // ZheJiuFS

    // Set by the asset vouchers, never by the register.
    std::optional<int> voucherNumber; // PingZhengHao
    QDate voucherDate;
    QString bookkeeper;    // JiZhangYuan
    bool disposed = false; // GDZCSUB

    QVector<DepartmentShare> departments;
    QVector<AccountShare> accounts;

    bool operator==(const AssetCard&) const = default;
};

// A card as read for a window, with what decides whether its book entry may still change.
struct LoadedAssetCard {
    AssetCard card;
    bool hasIncreaseVoucher = false;
    bool hasDepreciation = false; // a GDZCzhejiu row
    // The names of the card's codes, empty for a code whose row is gone.
    QString categoryName;
    QString projectName;
    QString increaseMethodName;

    // The book entry and depreciation settings are fixed once either exists.
    bool entryFixed() const { return hasIncreaseVoucher || hasDepreciation; }
};

} // namespace qm::assets
