#pragma once

// The outside operations database's money received from buyers (DBReceiveMoney) and the
// completion reports drawing on it, read only, over a connection of the instance's own. A
// database that can't be reached is told once, by the window that made the instance (opened());
// from then on the look-ups find nothing and the cash sum is 0. A buyer's ID there is the
// partner's IDWldw.ID.

#include "common/lists/StoreResult.h"
#include "core/Money.h"
#include "core/RecordCursor.h"

#include <QDate>
#include <QString>

#include <memory>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

class clsShouKuan : public core::RecordCursor {
public:
    // The database of the section WBYWDataLink of data/System.ini, with the sign-in's gUidPwd.
    clsShouKuan();
    explicit clsShouKuan(const QString& connectionString);
    ~clsShouKuan() override;

    // Refused with "外部业务数据库连接错误" when the database could not be reached.
    common::StoreResult opened() const;

    // Filled by GetAtIt and MoveNext / MoveLast.
    core::Money XianKuan;
    bool ChenDui = false;
    core::Money ChenDuiJE;
    QString ChenDuiPH;
    QDate dChenDuiDQR;
    QString BeiZhu;
    QString JieMeiKDW;
    QString JieMeiKDWBG;
    QString SouKuanY;
    QDate LoginDate;
    QString SouKuanH;
    // Left to callers.
    QString QinCheYGH;
    QDate QinCheRQ;
    bool IsPleaseCar = false;
    QString CeSuanH;
    qint16 CheDun = 0;
    // Filled by GetAtIt_WCDH and QLMoveNext.
    bool ISYSCXSD = false;
    QString WanCDH;
    QString GouF;
    QString ZuangMD;
    QString FaZ;
    QString PingZ;
    double Che = 0;     // wagons
    core::Quantity Dun; // tons
    core::Money YunF;
    QString SouKH;
    double ZunYC = 0; // wagons permitted
    // Filled by GetAtIt_SKH and JSCMoveNext (with WanCDH and SouKH).
    double JieSC = 0;

    void QLMoveNext();
    void JSCMoveNext();
    void MoveNext();
    void MoveLast();

    // The money received that the completion report draws on.
    bool GetAtIt(const QString& WCDH);
    // The report's wagon lines with their names.
    bool GetAtIt_WCDH(const QString& WCDH);
    // The wagon lines of the reports drawing on the money received.
    bool GetAtIt_SKH(const QString& SKH);
    // Every cash amount received from the buyer; 0 without the database.
    core::Money GetAtIt_XianKuan(qint16 dw);

protected:
    void refresh() override;

private:
    enum class Fill { None, Receipt, Report, Wagons };
    bool lookUp(const QString& key, const QString& sql, Fill fill);
    void moveFilling(Move direction, Fill fill);
    void FillReceipt();
    void FillReport();
    void FillWagons();

    std::unique_ptr<db::Connection> m_connection;
    Fill m_fill = Fill::None;
    QString m_sql; // the last statement run
};

} // namespace qm::documents
