#pragma once

#include "core/Money.h"
#include "platform/db/RowSet.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// A data class of the voucher desk: one set of voucher lines, voucher headers or accounts read
// into memory, its current row exposed through public variables, stepped through, and voucher
// headers or lines appended from those variables; with the next keys and the first free voucher
// number of a month. It shows nothing; its members report through results and variables.
class ClsPZTJ {
public:
    explicit ClsPZTJ(db::Connection& connection);
    ClsPZTJ(); // on the shared account-set connection

    QString AutoNum;
    int PZH = 0;
    int iXH = 0;
    QString DJ;
    QString ZY;
    QString KMDM;
    QString JF;
    QString DF;
    core::Quantity JFSL;
    core::Quantity DFSL;
    int PZHS = 0; // goods variety (grhs_ID)
    int XHFS = 0; // sale or purchase method (XHFS_ID)
    int BMHS = 0; // department (bmhs_ID)
    int XJLL = 0; // cash-flow item
    QDate PzDate;
    QString LoginUser;
    QString KM;
    QString KMXH;
    QString KMMC;

    void MovePrevious();
    void MoveFirst();
    void MoveNext();
    void MoveLast();
    bool Bof() const;
    bool Eof() const;
    void MoveNextKM();

    // Lines of voucher ID, or of every voucher for 0.
    bool GetAtIt(int ID);
    bool GetAtIt_TC(int ID);
    // Accounts whose code matches the pattern (the caller writes the wildcards).
    bool GetAtIt_KM(const QString& KM);
    // The partner sub-accounts of partner ID, or every account for 0.
    bool GetAtIt_WLDW(int ID);
    // Voucher ID's header, or every header for 0.
    bool GetAtIt_Z(int ID);

    // A line from the variables, numbered after the voucher's last line; false on a closed set,
    // an amount that is not a number or beyond the range of an amount ("NaN", "inf", "1E400"),
    // an item whose dimension the set does not have, or an account or item that is not (or no
    // longer) there. Amounts are written in whole fen.
    bool AddNew();
    // A header from the variables, dated PzDate (the business date while PzDate is unset), made
    // by gUserCode[LoginUser]; false on a closed set or a key or number already taken.
    bool AddNewZ();
    void AuTonext();
    void PZHnext();
    // The first free number of the month of PZRQ; at a gap PZRQ becomes the date of the voucher
    // after it.
    void JSPZH(QDate& PZRQ);

private:
    enum class Kind { Closed, Lines, Headers, Accounts };
    bool open(Kind kind, const QString& sql, const QVariantList& params = {});
    bool onRow() const;
    // A move on a set holding rows, then the loader when it reached a row.
    void step(void (db::RowSet::*move)(), void (ClsPZTJ::*loader)());
    void loadLine();
    void loadHeader();
    void loadAccount();
    bool lineSet(int ID);
    QString nextKey(const char* table);

    db::Connection& m_connection;
    Kind m_kind = Kind::Closed;
    db::RowSet m_set;
};

} // namespace qm::vouchers
