#pragma once

// The numbers of settlement documents: numbered by the signs of their bill type, counted among the
// documents of their side.

#include "common/entry/DocumentNumber.h"
#include "core/DocumentPrintSource.h"

#include <QDate>
#include <QString>

namespace qm::documents {

class BillNumber {
public:
    static common::NumberedTable documents(core::DocumentSide side);

    // The number of a new document of bill type `billType` dated `date`, as
    // common::DocumentNumber::next gives it over the side's documents; refused as it is, and when
    // the bill type is gone.
    static common::StoreValue<QString> next(db::Connection& connection, core::DocumentSide side, const QString& billType,
                                            const QDate& date);
};

} // namespace qm::documents
