#pragma once

// The lines of the goods-module voucher templates (jxcCerMold), one row at a time: a template's
// number and the line's number within it, summary, account, the debit and credit texts, quantity,
// unit price, the partner flag and three dimension pairs.

#include "core/RecordCursor.h"

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

class ClsPZMB : public core::RecordCursor {
public:
    // On the shared connection gConn; without one the object lives on without a row set (the
    // failure goes to the event log): its queries and writes then answer false, Bof and Eof true.
    ClsPZMB();
    // On a connection of the caller's, which must outlive the object.
    explicit ClsPZMB(db::Connection& connection);

    int iXH = 0;  // XH
    QString DJ;   // DanJia
    QString ZY;   // Show
    QString KMDM; // CateCode
    QString JF;   // the debit text, kept in the column Credit
    QString DF;   // the credit text, kept in the column Debit
    QString SL;   // Quantity
    bool IsWldw = false;
    QString FZHS1;
    QString FZHS1Z;
    QString FZHS2;
    QString FZHS2Z;
    QString FZHS3;
    QString FZHS3Z;
    int AutoNum = 0;

    void MovePrevious();
    void MoveFirst();
    void MoveNext();
    void MoveLast();
    bool Bof() const;
    bool Eof() const;

    bool GetAtIt(int ID);             // the lines of template ID; of every template for 0
    bool GetAtIt_XH(int ID, int XuH); // line XuH of template ID

    // Writes from the variables. False before any query has opened the row set.
    bool AddNew(); // the next line number of AutoNum, taken under the write lock
    bool Delete(); // the line AutoNum, iXH
    // The current row, all but its numbers, while it still holds what was read; db::StaleRecord,
    // writing nothing, when another workstation changed or deleted it since.
    bool Modfiy();

protected:
    void refresh() override;

private:
    db::Connection& connection() const;
    bool select(const QString& where, const QVariantList& params);
    void moveIfOpen(Move direction);
    QVector<QVariant> rowOfVariables(const QVariant& autoNum, const QVariant& xh) const;

    db::Connection* m_connection = nullptr; // null: gConn at the time of each call
};

} // namespace qm::vouchers
