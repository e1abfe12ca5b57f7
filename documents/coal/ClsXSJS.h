#pragma once

// The settlement cursor of the coal sales documents: headers by number or buyer, lines by
// document or settlement, and a settlement summed by completion report, loading point and buyer.
// Each walk copies with the step of the rows it walks. Reads only.

#include "accounts/partners/clsWLDW.h"
#include "core/Money.h"
#include "core/RecordCursor.h"
#include "documents/coal/CodeListCursor.h"
#include "documents/coal/clsPingZhong.h"
#include "documents/coal/clsXiaoShouDJChild.h"

#include <QDate>
#include <QString>

#include <memory>

namespace qm::documents {

class ClsXSJS : public core::RecordCursor {
public:
    ClsXSJS();
    ~ClsXSJS() override;

    QString BH;                            // document number
    std::unique_ptr<accounts::clsWLDW> MF; // buyer
    QString WCD;                           // completion report
    core::Money YZF;                       // freight
    QString YSH;
    clsJHXZ XHFS; // sales method
    QString LoginUser;
    QDate LoginDate;
    QString CerID;
    QString JSBH; // settlement number
    clsXiaoShouDJChildS XSChild;
    QString FaZ;     // dispatch station
    QString ZuangMD; // loading point
    bool IsDB = false;
    bool IsCD = false;
    bool JieS = false; // settled
    QString ShengHR;
    bool ShengH = false;
    QDate ShengHRQ;
    bool QCDB = false;
    bool YunFeiJS = false;
    clsPingZhong PZ;  // variety
    double FaRL = 0;  // calorific value
    double HanLL = 0; // sulphur content
    core::Quantity SL;
    core::UnitPrice DJ;
    core::UnitPrice JC;
    core::Money JE;
    core::Quantity YK;

    // Header moves copy nothing; the walks copy the row shape they are paired with.
    void MoveNext() { move(Move::Next, {}); }
    void MovePrevious() { move(Move::Previous, {}); }
    void MoveFirst() { move(Move::First, {}); }
    void MoveLast() { move(Move::Last, {}); }
    void JSMoveNext();
    void BHMoveNext();
    void MoveNextXS();

    bool GetAtIt(const QString& ID);
    bool GetAtIt_JSDW(int JSDW);
    bool GetAtIt_BH(const QString& ID);
    bool GetAtIt_JSPH(const QString& JSPH);
    bool GetAtIt_JSHZ(const QString& JSPH, const QString& CZY);
    bool GetAtIt_JSHZPZ(const QString& ZMD, const QString& buyer);

protected:
    void refresh() override {}

private:
    bool headers(const QString& where, const QVariantList& params);
    void loadDetail();
    void loadLine();
    void loadSummary();
    void loadFigures();
    bool has(const QString& field) const;
};

} // namespace qm::documents
