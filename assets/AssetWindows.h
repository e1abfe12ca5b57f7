#pragma once

// The windows of the fixed assets as the main window opens them from its list bar.

namespace qm::assets {

// 资产类别 and 变动方式: modal, unloaded when closed.
void openAssetCategories();
void openChangeMethods();

} // namespace qm::assets
