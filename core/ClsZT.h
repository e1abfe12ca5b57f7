#pragma once

// The coal purchase or sales lines of one completion report, read from the account set of the
// counterpart company: the other firm of the pair of coal-transport companies.

#include "core/Money.h"
#include "core/RecordCursor.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::core {

enum class CounterpartCompany { Dorvale, Kelvane };

// The connection string of a company's account set given the credential part gUidPwd:
// clsCon's WBZTDVLCWConection for Dorvale, WBZTMYCWConection for Kelvane.
using CounterpartConnectionString = std::function<QString(CounterpartCompany company, const QString& uidPwd)>;

// clsCon's strings for the two companies.
QString counterpartConnectionString(CounterpartCompany company, const QString& uidPwd);

class ClsZT : public RecordCursor {
public:
    // Opens the counterpart's set: Kelvane's when the current set gZT is a Dorvale set, Dorvale's
    // otherwise. A connection that can't be opened raises its DbError to the creator.
    explicit ClsZT(const CounterpartConnectionString& connectionStringOf);
    // The same, with the strings of data/System.ini (clsCon).
    ClsZT();
    ~ClsZT() override;

    static CounterpartCompany counterpartOf(const QString& currentSet);

    QString WCDH;      // completion report number
    QString JieSDW;    // settlement partner (purchase) or buyer (sales)
    QString BH;        // document number
    QString GHFS;      // purchase or sales way
    QString LoginUser; // the holders up to MKPZH are never filled here
    QDate LoginDate;
    QString JieSuanBH;
    QString PingZH;
    bool JieS = false;
    bool ShengH = false;
    QString ShengHR;
    QDate ShengHRQ;
    bool MKJS = false;
    QString MKPZH;
    QString ZTname;   // the counterpart company
    QString FaZ;      // departure station
    QString ZuangMD;  // loading point
    Money YunF;       // freight
    QString PZ;       // coal kind
    double FaRL = 0;  // holder
    double HanLL = 0; // holder
    Quantity SL;      // quantity
    UnitPrice DJ;     // unit price
    Quantity YK;      // surplus or shortfall
    Money JE;         // amount

    // MovePrevious, MoveFirst and MoveLast read the rows as the last query's kind.
    void MoveNextXS(); // reads a sales row
    void MoveNextCG(); // reads a purchase row

    bool GetAtIt_WanCDHCG(const QString& WanCDH);
    bool GetAtIt_WanCDHXS(const QString& WanCDH);

protected:
    void refresh() override;

private:
    enum class Reading { Purchase, Sales };
    void readLine(const QString& reportColumn, const QString& partnerColumn, const QString& wayColumn);
    void readPurchase();
    void readSales();
    void moveReading(Reading reading);

    std::unique_ptr<db::Connection> m_connection;
    Reading m_queryReading = Reading::Purchase;
    Reading m_reading = Reading::Purchase;
};

} // namespace qm::core
