#pragma once

// The figures of the vouchers of a coal settlement: one row per document line with its
// document's columns, found by settlement number or by the settling partner's name. Sales and
// purchases differ by a kind (the statement) and by their own copy step. Reads only.

#include "core/Money.h"
#include "core/RecordCursor.h"
#include "documents/coal/clsCaiGouChild.h"

#include <QDate>
#include <QString>

namespace qm::documents {

struct CoalVoucherSourceKind {
    QString select;       // the columns and joins, with alias m for the header, c for the line
    QString partnerName;  // the expression of the partner's name
    QString reportColumn; // the completion report column of the header
};

class CoalVoucherSource : public core::RecordCursor {
public:
    QString WCDH; // completion report
    QString BH;   // document number
    QString LoginUser;
    QDate LoginDate;
    QString JieSuanBH;       // settlement number
    clsCaiGouChildS CGChild; // kept for the caller
    bool ShengH = false;     // audited
    QString ShengHR;
    QDate ShengHRQ;
    QString PingZH; // voucher number
    QString PZ;     // coal kind
    core::Quantity SL;
    core::UnitPrice DJ;
    core::Money JE;
    core::Quantity YK;

    void MoveNext() { move(Move::Next); }

    // The lines of settlement JSPH.
    bool GetAtIt(const QString& JSPH);
    // The lines of the documents of the partner named JSDW.
    bool GetAtIt_JSDW(const QString& JSDW);

protected:
    explicit CoalVoucherSource(const CoalVoucherSourceKind& kind);
    void refresh() override;
    // The class's own columns of the current row, and its own clearing without one.
    virtual void loadOwn(const db::RowSet& row) = 0;
    virtual void clearOwn() {}

private:
    bool select(const QString& condition, const QString& value);
    const CoalVoucherSourceKind& m_kind;
};

} // namespace qm::documents
