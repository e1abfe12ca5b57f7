#pragma once

// Staged voucher lines (pz_gdpzk): the lines that other programs propose for a user's next
// voucher. The purchase twin stages them in the account set, the sales twin in the outside
// operations database; otherwise they are one class.

#include "accounts/partners/clsWLDW.h"
#include "core/Money.h"
#include "core/OutsideOperations.h"
#include "core/RecordCursor.h"

#include <QDate>
#include <QString>

#include <memory>

namespace qm::documents {

class StagedVoucherLines : public core::RecordCursor {
public:
    ~StagedVoucherLines() override;

    int XH = 0;                              // held for the caller
    std::unique_ptr<accounts::clsWLDW> PZDW; // the partner of the line
    core::UnitPrice DJ;
    QString ZY;     // summary
    QString KMDM;   // account code
    core::Money JF; // debit
    core::Money DF; // credit
    core::Quantity JFSL;
    core::Quantity DFSL;
    QString JSBH;                                        // held for the caller
    QString FZHS1, FZHS1Z, FZHS2, FZHS2Z, FZHS3, FZHS3Z; // dimension names and items
    QString PZLB;                                        // kind of voucher
    int GXZT = 0;                                        // 0 staged, 1 made into a voucher
    QString LoginUser;                                   // operator
    QDate LoginDate;                                     // voucher date
    QString FPBH;                                        // source document numbers

    void MoveNext() { move(Move::Next); }

    // The rows of partner dw (every row for 0), the first copied.
    bool GetAtIt_Add(int dw);
    // The same rows, nothing copied.
    bool GetAtIt_Mai(int dw);
    // The rows in state GXZT (every row for 0), nothing copied.
    bool GetAtIt_GXZT(int state);
    // The rows of operator CZY (every row for an empty text), nothing copied.
    bool GetAtIt_CZY(const QString& CZY);

    // Stages a row of the variables in state 0; needs a query first.
    bool AddNew();
    // Deletes every row of operator CZY.
    bool Delete(const QString& CZY);

protected:
    // On the shared connection.
    StagedVoucherLines();
    // On a connection of its own; one that can't be opened leaves the class without row set.
    explicit StagedVoucherLines(const core::OutsideOpener& opener);

    void refresh() override;

private:
    db::Connection& connection();
    bool select(const QString& where, const QVariantList& params, bool copy);

    std::unique_ptr<db::Connection> m_own;
};

// In the account set.
class ClsCGPZAdd : public StagedVoucherLines {
public:
    ClsCGPZAdd() = default;
};

// In the outside operations database.
class ClsXSJSPZAdd : public StagedVoucherLines {
public:
    explicit ClsXSJSPZAdd(const core::OutsideOpener& opener = [] { return core::openOutsideOperations(); })
        : StagedVoucherLines(opener)
    {
    }
};

} // namespace qm::documents
