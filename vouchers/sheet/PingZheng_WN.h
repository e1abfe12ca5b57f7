#pragma once

#include "vouchers/sheet/PingZheng.h"

namespace qm::vouchers {

// The voucher sheet of a previous-year account set: the same sheet, reading through the
// previous-year connection, with 11 dimension slots a line, no warehouse in its panel or checks,
// and messages without the voucher's number. It reports no warehouse and copies no lines to text.
class PingZheng_WN : public PingZheng {
    Q_OBJECT
public:
    explicit PingZheng_WN(QWidget* parent = nullptr);

private:
    using PingZheng::CKID;
    using PingZheng::Load_Text_To_Grid;
    using PingZheng::Save_Grid_To_Text;
};

} // namespace qm::vouchers
