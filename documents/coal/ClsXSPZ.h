#pragma once

// The voucher figures of the coal sales documents.

#include "accounts/partners/clsWLDW.h"
#include "documents/coal/CodeListCursor.h"
#include "documents/coal/CoalVoucherSource.h"

#include <memory>

namespace qm::documents {

class ClsXSPZ : public CoalVoucherSource {
public:
    ClsXSPZ();
    ~ClsXSPZ() override;

    std::unique_ptr<accounts::clsWLDW> MF; // buyer
    QString FaZhan;                        // dispatch station
    QString ZuangMD;                       // loading point
    core::Money YZF;                       // freight and charges
    clsJHXZ XHFS;                          // sales method
    bool IsDB = false;                     // guaranteed
    bool QCDB = false;                     // guarantee cleared
    core::UnitPrice JCJG;                  // reward or penalty price

protected:
    void loadOwn(const db::RowSet& row) override;
    void clearOwn() override;
};

// The voucher figures of the coal purchase documents.
class ClsCGPZ : public CoalVoucherSource {
public:
    ClsCGPZ();
    ~ClsCGPZ() override;

    std::unique_ptr<accounts::clsWLDW> JSDW; // settling partner
    clsJHXZ GHFS;                            // purchase method
    QString MKPZH;                           // coal-payment voucher
    bool JieS = false;                       // settled
    bool MKJS = false;                       // coal payment settled
    core::UnitPrice JC;                      // reward or penalty price

protected:
    void loadOwn(const db::RowSet& row) override;
};

} // namespace qm::documents
