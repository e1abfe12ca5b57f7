#pragma once

#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/QStringPrint.h"
#include "statistics/types/TableTypeRecord.h"

#include <QString>

namespace qm::statistics::testing {

// A fresh account set on each engine, with the indicator tree written as a test needs it.
class StatisticsTest : public qm::testing::DbTest {
protected:
    void SetUp() override;

    db::Connection& db() { return account(); }
    // An item written as it stands (preItem 0: the top, written as Null); its ID.
    int addItem(const QString& code, const QString& name, int preItem, bool detail = true, bool stopped = false,
                const QString& zjm = {});
    int number(const QString& sql, const QVariantList& params = {});
    QString text(const QString& sql, const QVariantList& params = {});
    // A table type T1 of the given layout kind that records quantities in 吨.
    static TableTypeRecord sheetType(int jichuBS, QVector<TableGrouping> groupings);
};

} // namespace qm::statistics::testing
