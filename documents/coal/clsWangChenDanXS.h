#pragma once

// The completion reports of coal sales, kept in the outside operations database: found by number,
// walked, deleted with the sales lines of their number, and existence lookups on the outside
// buyers, stations and freight rows. The members that would write the outside business's tables
// are reserved: they touch nothing and answer false.

#include "common/lists/StoreResult.h"
#include "accounts/partners/clsWLDW.h"
#include "core/Money.h"
#include "core/OutsideOperations.h"
#include "core/RecordCursor.h"
#include "documents/coal/CodeListCursor.h"
#include "documents/coal/clsXiaoShouDJChild.h"

#include <QDate>
#include <QString>

#include <memory>

namespace qm::documents {

class clsWangChenDanXS : public core::RecordCursor {
public:
    explicit clsWangChenDanXS(const core::OutsideOpener& opener = [] { return core::openOutsideOperations(); });
    ~clsWangChenDanXS() override;

    QString BH;                                   // report number
    std::unique_ptr<accounts::clsWLDW> JieSuanDW; // settling partner, assigned from the report
    QString 验票员工号;                           // ticket checker
    QString YPDate;                               // ticket-check date, as text
    std::unique_ptr<ClsCRKFS> CKFS;               // outbound method, its name assigned
    core::Money FSFY;                             // attached charges
    QString JSPH;                                 // settlement number
    QString JSCer;                                // settlement voucher: settled when not empty
    QString JSRY;
    QString JSDate;
    bool ShengHe = false;
    QString ShengheRen;
    QString ShengheDate;
    bool SCCK = false;           // outbound already generated
    QString CKCer;               // outbound voucher
    int DJZS = 0;                // number of documents
    bool FYJS = false;           // held for the caller
    clsXiaoShouDJChildS XSChild; // held for the caller
    int CK_ID = 0;               // held for the caller
    QString CK_MingCheng;        // held for the caller

    void MoveNext() { move(Move::Next); }
    void MoveLast() {}
    void XSCKMoveNext() {}
    void MoveNextFZ() {}
    void MoveNextFY() {}
    void JGXYMoveNext() {}
    void PZMoveNext() {}
    // Steps through the rows of a lookup without loading.
    void YFPrintMoveNext() { move(Move::Next, {}); }

    bool GetAtIt(const QString& WCDH);
    bool GetAtIt_XSCK(const QString&) { return false; }
    bool GetAtIt_WCDH_PJ(const QString&) { return false; }
    bool GetAtIt_RQ(const QDate&, const QDate&, const QString&) { return false; }
    bool GetAtIt_RQYFZF(const QDate&, const QString&) { return false; }
    bool GetAtIt_PZ(const QString&) { return false; }
    bool GetAtIt_JGXY(const QString&) { return false; }
    bool EditCB() { return false; }
    bool EditXS() { return false; }
    bool EditJSPZ() { return false; }
    bool EditZFPZ() { return false; }
    // Buyers named dw.
    bool GetAtIt_DW(const QString& dw);
    // Departure stations of the name; every station for an empty name.
    bool GetAtIt_FZ(const QString& MingCheng);
    // Freight rows of the station, of the date, of the buyer.
    bool GetAtIt_YFPrintFZ(const QString& FZ, const QDate& RQ);
    bool GetAtIt_YFPrintRQ1(const QDate& RQ);
    bool GetAtIt_YFPrintDW(const QString& dw, const QDate& RQ);
    bool GetAtIt_Where(const QString&, const QString&, int, const QString&) { return false; }
    bool GetAtIt_KDTJB(const QDate&, const QDate&) { return false; }
    bool AddNew() { return false; }
    // The report numbered BH, and the sales lines of the number once no other report has it;
    // false when there is none. The current report, when it is BH, is compared with what was read:
    // one changed or deleted since is refused with coal::changedMeanwhile(), nothing deleted.
    common::StoreValue<bool> Delete();
    bool Modfiy() { return false; }
    bool EditJS() { return false; }
    bool EditSH() { return false; }
    bool EditClearDB() { return false; }

protected:
    void refresh() override;

private:
    bool lookup(const QString& sql, const QVariantList& params);
    // Whether the outside source is the account set's own database.
    bool sameDatabase(db::Connection& account);

    std::unique_ptr<db::Connection> m_outside;
    bool m_reports = false; // the open rows are reports (not a lookup's)
};

} // namespace qm::documents
