#pragma once

#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace qm::documents::testing {

// A fresh account set on each engine with the procedures of the chart registered.
class DocumentsTest : public qm::testing::DbTest {
protected:
    void SetUp() override;

    db::Connection& db() { return account(); }
    // Writes a bill type with the sort key, path and level its code implies; the parent must exist.
    void addType(const QString& code, const QString& name, bool detail = true);
    void addDimension(const QString& field, const QString& name);
    // Detail accounts of the chart by their codes, as the receipts and refunds name them.
    void addAccounts(const QStringList& codes);
    void addDocument(bool sales, int autoNum, const QString& billType, const QString& number = {});
    // A good of the catalogue, written as it stands (preItem 0: the top, written as Null).
    void addGood(int id, const QString& code, const QString& name, int preItem, bool detail = true, bool stopped = false,
                 const QString& danjulx = QStringLiteral("1,"), const QString& zjm = {});
    int number(const QString& sql, const QVariantList& params = {});
    QString text(const QString& sql, const QVariantList& params = {});
};

} // namespace qm::documents::testing
