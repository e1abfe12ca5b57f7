#pragma once

#include <QString>

#include <optional>

namespace qm::documents {

struct PickedPartner {
    int id = 0;
    QString name;
};

// The partner picker (frmQI, kind "往来单位") shown modally; nothing when the user cancels.
std::optional<PickedPartner> pickAcceptancePartner();

} // namespace qm::documents
