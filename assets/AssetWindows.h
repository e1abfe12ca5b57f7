#pragma once

// The windows of the fixed assets as the main window and the asset list open them.

#include <QString>

namespace qm::assets {

// 资产类别 and 变动方式: modal, unloaded when closed.
void openAssetCategories();
void openChangeMethods();
// The asset list, a working window of the main window, once per program.
void openAssetList();
// 固定资产折旧: modal, unloaded when closed.
void openDepreciation();
// 工作量编辑, a working window of the main window.
void openWorkload();
// 固定资产凭证, a working window of the main window.
void openMovementVouchers();
// The change, disposal and detail windows for one card, modal; 关闭 hides them.
void openAssetChange(const QString& number);
void openAssetDisposal(const QString& number);
void openAssetDetail(const QString& number);

} // namespace qm::assets
