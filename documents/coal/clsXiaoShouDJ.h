#pragma once

// The coal sales document cursor: the audited documents still open for outbound delivery, the
// documents of a completion report, older-layout headers by partner, settlement or report, the
// lines of a document, a settlement summary and the lines of a report. Reads only.

#include "core/Money.h"
#include "core/RecordCursor.h"
#include "core/OutsideOperations.h"
#include "documents/coal/clsXiaoShouDJChild.h"

#include <QString>

#include <functional>
#include <memory>

namespace qm::documents {

class clsXiaoShouDJ : public core::RecordCursor {
public:
    // The completion reports are read from the outside operations database, opened when first
    // asked for.
    explicit clsXiaoShouDJ(core::OutsideOpener outside = [] { return core::openOutsideOperations(); });
    ~clsXiaoShouDJ() override;

    int DJID = 0;        // document key
    QString DjBh;        // number
    QString DJLB;        // bill type
    QString DJRQ;        // date, as text
    QString ZDRen;       // maker
    bool SengHe = false; // audited
    QString SHren;
    QString SHdate;
    core::Quantity SLhj;
    core::Money JEHJ;
    QString unit;
    clsXiaoShouDJChild XSdjmx;

    // Set by the window that lists the documents: enables its document filter.
    std::function<void()> enableFilter;

    void MoveNext() { move(Move::Next); }
    // The walks of the rows of GetAtIt_JSHZ, GetAtIt_BH and GetAtIt_WanCDH: they copy nothing.
    void JSMoveNext() { move(Move::Next, {}); }
    void BHMoveNext() { move(Move::Next, {}); }
    void MoveNextXS() { move(Move::Next, {}); }

    bool GetAtIt(const QString& WCD);
    bool GetAtIt_JSDW(int JSDW);
    bool GetAtIt_BH(const QString& ID);
    bool GetAtIt_JSPH(const QString& JSPH, const QString& CZY);
    bool GetAtIt_JSHZ(const QString& JSPH, const QString& CZY);
    bool GetAtIt_WanCDH(const QString& WanCDH);
    bool GetAtIt_Where(const QString& WCDH, int MF, const QString& JSPH);

protected:
    void refresh() override;

private:
    bool headers(const QString& columns, const QString& where, const QVariantList& params);

    core::OutsideOpener m_outsideOpener;
    std::unique_ptr<db::Connection> m_outside;
};

// The sales lines of one completion report with the names of buyer, method and variety; a line
// whose header has no known buyer or method is left out. Shared with the settlement cursor.
QString salesLinesOfReport();
// The lines of document number ID (older layout), or every line when ID is "0" or any text worth
// 0; copied by the caller's step.
struct LineQuery {
    QString sql;
    QVariantList params;
};
LineQuery salesLinesOf(const QString& ID);

} // namespace qm::documents
