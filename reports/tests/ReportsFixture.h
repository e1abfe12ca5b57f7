#pragma once

#include "platform/testing/DbTest.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace qm::reports::testing {

// An account set with the report tables, the business date 2024-03-15, and helpers that write
// definitions and units as another workstation would.
class ReportsTest : public qm::testing::DbTest {
protected:
    static inline const QDate kWorkDate{2024, 3, 15};

    void report(const QString& group, const QString& name, int area, const QString& book = QStringLiteral("请选择模板册名"),
                const QString& description = QStringLiteral(" "));
    void unit(const QString& code, const QString& path, const QString& name, const QString& prefix = {});
    void parameter(const QString& group, const QString& name, const QString& sheet, const QString& unitKey);
    int count(const QString& sql, const QVariantList& params = {});
};

} // namespace qm::reports::testing
