#pragma once

// A small account set for the printouts: a few accounts, a project, a warehouse, a partner and
// data-defined dimensions with their item tables; helpers that add vouchers and documents.

#include "core/SignInContext.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/Connection.h"
#include "platform/office/testing/PrintCapture.h"
#include "platform/office/testing/SheetRecorder.h"
#include "platform/testing/DbTest.h"
#include "platform/testing/MessageRecorder.h"
#include "platform/testing/ReferenceFile.h"
#include "platform/testing/ProgramFolder.h"
#include "schema/DimensionColumns.h"

#include <QDate>
#include <QVariantMap>

class PrintFixture : public qm::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_company = qm::gCompanyName;
        m_supervisor = qm::gKJZG;
        qm::gCompanyName = QStringLiteral("华东机械厂");
        qm::gKJZG = QStringLiteral("王五");
        run("INSERT INTO Category (Code, CodeXH, Name, PathName) VALUES ('1001', '1001', '现金', '现金')");
        run("INSERT INTO Category (Code, CodeXH, Name, PathName) VALUES ('1122-01', '1122-01', '华东公司', "
            "'应收账款\\华东公司')");
        run("INSERT INTO Category (Code, CodeXH, Name, PathName) VALUES ('6602-01-01', '6602-01-01', '文具', "
            "'管理费用\\办公费\\文具')");
        run("INSERT INTO XMHS_ID (ID, Name) VALUES (1, '工程甲')");
        run("INSERT INTO DBck_ID (ID, Name) VALUES (1, '一号库')");
        run("INSERT INTO IDWldw (ID, Name) VALUES (1, '华东公司')");
    }

    void TearDown() override
    {
        qm::gCompanyName = m_company;
        qm::gKJZG = m_supervisor;
        DbTest::TearDown();
    }

    void run(const char* sql, const QVariantList& params = {})
    {
        qm::testing::locked(account()).execute(QString::fromUtf8(sql), params);
    }

    // A dimension with its item table holding the items 1, 2... named as given.
    void addDimension(const QString& name, const QString& field, const QStringList& items)
    {
        qm::testing::locked(account()).execute(
            QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY, Name VARCHAR(50))").arg(field));
        for (int i = 0; i < items.size(); ++i)
            qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO %1 (ID, Name) VALUES (?, ?)").arg(field),
                                                   {i + 1, items.at(i)});
        qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES (?, ?)"), {name, field});
        qm::schema::DimensionColumns::add(account(), field);
    }

    // A row of `table` from the given columns.
    void insert(const QString& table, const QVariantMap& values)
    {
        QStringList marks(values.size(), QStringLiteral("?"));
        qm::testing::locked(account()).execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, QStringList(values.keys()).join(u','), marks.join(u',')),
            values.values());
    }

    void addVoucher(int autoNum, int cerID, const QDate& date, QVariantMap more = {})
    {
        more.insert(QStringLiteral("AutoNum"), autoNum);
        more.insert(QStringLiteral("CerID"), cerID);
        more.insert(QStringLiteral("CerDate"), date);
        insert(QStringLiteral("CerGather"), more);
    }

    void addVoucherLine(int autoNum, int row, const QString& account, const QString& summary, double debit, double credit,
                        QVariantMap more = {})
    {
        more.insert(QStringLiteral("AutoNum"), autoNum);
        more.insert(QStringLiteral("RowsCount"), row);
        more.insert(QStringLiteral("ClassCate"), account);
        more.insert(QStringLiteral("Summary"), summary);
        more.insert(QStringLiteral("Debit_fs"), debit);
        more.insert(QStringLiteral("Credit_fs"), credit);
        insert(QStringLiteral("CerDetail"), more);
    }

private:
    QString m_company;
    QString m_supervisor;
};
