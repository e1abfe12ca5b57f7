#pragma once

#include <QIcon>
#include <QPixmap>

namespace qm::common {

// The small pictures of the code trees and their lists, drawn once: their meaning, not their look,
// is what the windows rely on.
class TreePictures {
public:
    static QPixmap trueMark();
    static QPixmap falseMark();
    static QIcon summaryAccount();
    static QIcon detailAccount();
    static QIcon accountClass();
    static QIcon root();
    static QIcon group();
};

} // namespace qm::common
