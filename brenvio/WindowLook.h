#pragma once

class QWidget;

namespace qm::brenvio {

// Brenvio's windows: blue-grey background, 新宋体 9 pt, a fixed dialog frame without minimise and
// maximise boxes.
void applyWindowLook(QWidget& window);

} // namespace qm::brenvio
