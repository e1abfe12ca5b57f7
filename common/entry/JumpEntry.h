#pragma once

#include <QString>

namespace qm::common {

// One entry a jump dialog offers: a record's key, its number and its type.
struct JumpEntry {
    int autoNum = 0;
    QString number;   // BianHao
    QString billType; // code
};

} // namespace qm::common
