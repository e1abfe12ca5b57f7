#pragma once

#include "platform/testing/QStringPrint.h"

#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"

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
    QVariant value(const QString& sql, const QVariantList& params = {});
};

} // namespace qm::assets::testing
