#pragma once

// The frame of the asset voucher windows: the toolbar on top, the classification tree beside the
// tabs, and below them the progress bar of long work, hidden until such work runs.

class QProgressBar;
class QWidget;

namespace qm::assets {

class VoucherWindowFrame {
public:
    // Lays `window` out and answers its progress bar ("ProgressBar1").
    static QProgressBar* layOut(QWidget* window, QWidget* toolBar, QWidget* tree, QWidget* tabs);
};

} // namespace qm::assets
