#pragma once

#include <QIcon>
#include <QPixmap>

namespace qm::accounts {

// The small pictures of the chart's trees and lists, drawn once: their meaning, not their look,
// is what the windows rely on.
class AccountPictures {
public:
    static QPixmap trueMark();
    static QPixmap falseMark();
    static QIcon summaryAccount();
    static QIcon detailAccount();
    static QIcon accountClass();
    static QIcon root();
    static QIcon group();
};

} // namespace qm::accounts
