#pragma once

#include <QString>

#include <optional>

namespace qm::assets {

struct PickedDepartment {
    int id = 0;
    QString name;
};

// The department picker (the item picker on BMHS_ID) shown modally; none when cancelled.
std::optional<PickedDepartment> pickDepartment(const QString& title);

} // namespace qm::assets
