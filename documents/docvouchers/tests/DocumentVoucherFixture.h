#pragma once

#include "documents/docvouchers/DocumentVoucherStore.h"
#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"

#include <QString>
#include <QVariantMap>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace qm::documents::testing {

// An account set whose books opened in January 2024, with a small chart: cash under cash-flow
// control, receivables with partner sub-accounts (partner 1 directly below 1122, partner 2 two
// levels below), goods that keep quantities and warehouses, revenue with projects and departments,
// and a parent account. Beside it an outside data source of the same engine with the staging
// table and the outside documents.
class DocumentVoucherTest : public qm::testing::DbTest {
protected:
    static constexpr const char16_t* kUser = u"会计甲";

    void SetUp() override;
    void TearDown() override;

    db::Connection& db() { return account(); }
    db::Connection& outside() { return *m_outside; }
    OutsideLink link() { return {m_outside.get(), m_identity}; }
    static QString user() { return QString::fromUtf16(kUser); }
    static GenerationContext context();

    // A staged row: the given columns over a waiting row of the user; returns its ID.
    int stage(db::Connection& on, const QVariantMap& columns);
    void addAccount(const QString& code, const QString& name, const QString& path, const QVariantMap& flags = {});
    void addReceipt(const QString& number, const QVariantMap& columns);
    int number(db::Connection& on, const QString& sql, const QVariantList& params = {});
    QString text(db::Connection& on, const QString& sql, const QVariantList& params = {});

    std::unique_ptr<db::Connection> m_outside;
    QString m_identity;
    int m_nextStaged = 1;
};

} // namespace qm::documents::testing
