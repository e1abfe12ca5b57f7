#pragma once

#include "platform/testing/QStringPrint.h"

#include "platform/db/Connection.h"
#include "platform/testing/DbTest.h"

#include <QString>

#include <functional>
#include <memory>
#include <ostream>

// Readable failures for texts.

namespace qm::accounts::testing {

// An account as a test writes it straight into Category.
struct TestAccount {
    TestAccount(QString c, QString n, bool isDetail = true, int classId = 0, bool partner = false)
        : code(std::move(c)), name(std::move(n)), detail(isDetail), type(classId), wldw(partner)
    {
    }
    QString code;
    QString name;
    bool detail = true;
    int type = 0; // 0: the class of the code's first digit
    bool wldw = false;
    QString zjm;
    QString surDir = QStringLiteral("借");
};

// A fresh account set on each engine, with the tables of neighbouring areas that the chart reads
// and the chart's procedures registered.
class AccountsTest : public qm::testing::DbTest {
protected:
    void SetUp() override;

    db::Connection& db() { return account(); }
    // Writes an account with the sort key, path and level its code implies; the parent must exist.
    void addAccount(const TestAccount& a);
    void addAccount(const char* code, const char* name, const char* zjm, bool detail = true, bool wldw = false);
    // A small chart with mnemonics: 1001 库存现金; 1002 银行存款 with 1002-1 工商银行 and
    // 1002-2 建设银行 over 1002-2-1 基本户; the partner control account 1122 应收账款 with the
    // sub-accounts of partner 7 华东公司 (HDGS) and of partner 8, who is gone; 2202 应付账款.
    void addSampleChart();
    void addPartner(int id, const QString& name, const QString& zjm = {});
    void addDimension(const QString& field, const QString& name);
    // A second account set with the schema, as the previous-year set or an outside database.
    std::unique_ptr<db::Connection> openOtherSet(const QString& base, bool withSchema = true);
    int count(const QString& sql, const QVariantList& params = {});
    QString text(const QString& sql, const QVariantList& params = {});
};

// One member of every item, as a list of texts to compare.
template <typename Items, typename Member>
QStringList collect(const Items& items, Member member)
{
    QStringList out;
    for (const auto& item : items)
        out << QString(std::invoke(member, item));
    return out;
}

} // namespace qm::accounts::testing
