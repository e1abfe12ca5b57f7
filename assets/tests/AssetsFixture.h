#pragma once

#include "platform/testing/QStringPrint.h"

#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"

#include "assets/register/AssetCard.h"

#include <QString>
#include <QVariantList>

namespace qm::assets::testing {

// A fresh account set on each engine, with the shared connection and the sign-in values that the
// asset windows read.
class AssetsTest : public qm::testing::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Connection& db() { return account(); }
    // An account written straight into the chart.
    void addAccount(const QString& code, const QString& name, const QString& path);
    void addDimension(const QString& field, const QString& name);
    int count(const QString& sql, const QVariantList& params = {});
    // The codes the sample card names: category 1, increase method 11, project 21, change method
    // 31, disposal method 41, departments 3 and 4.
    void addCardCodes();
    // A lathe of that category in use since 2024-01-01 at 12000, shared 60/40 by the two
    // departments and charged to 6602.
    static AssetCard sampleCard();
    // A depreciation run of asset 00000001.
    void addRun(const QDate& date, double amount, double accumulated, double net);
    QVariant value(const QString& sql, const QVariantList& params = {});
};

} // namespace qm::assets::testing
