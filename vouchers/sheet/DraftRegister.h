#pragma once

#include "vouchers/common/FLRecord.h"

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// The draft register (HuiPiao) as a voucher line of a draft account sees it. A line names its
// draft by the draft number (CerDetail.HuiPiaoHM); a reference that is no draft number but a
// whole number is taken as the draft's serial. The line then carries the draft's serial and
// details, so that the checks can judge them and the save can write the inquiry back.
class DraftRegister {
public:
    explicit DraftRegister(db::Connection& connection) : m_connection(connection) {}

    // Fills the draft fields of `line` from the draft that line.HPHM names; false, leaving them
    // empty, when no single draft answers to it.
    bool fillDetails(FLRecord& line);
    // The draft number typed on a draft line: the line takes it and the register's details of
    // that draft, or no details when the register holds no single draft of that number.
    bool takeNumber(FLRecord& line, const QString& typed);
    // A line without a draft: no number and no details.
    static void clear(FLRecord& line);

private:
    db::Connection& m_connection;
};

} // namespace qm::vouchers
