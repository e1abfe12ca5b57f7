#pragma once

// How the asset windows report a save that did not go through: a refusal with its own message
// and the warning icon, any other failure as "错误" + number + ":" + description. Nothing of the
// save is stored then, and the window keeps what the clerk entered.

#include "common/lists/StoreResult.h"

#include <exception>

class QWidget;

namespace qm::assets {

void showSaveFailure(const std::exception& failure, QWidget* parent);
void showSaveFailure(const common::StoreResult& refused, QWidget* parent);

} // namespace qm::assets
