#pragma once

// The frame the entry forms of documents and of statistical sheets share: the toolbar of their
// commands, and above the control a row of the two template labels and the list navigation.

#include "documents/settlement/DocumentListNavigator.h"
#include "platform/ui/KeyedToolBar.h"

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace qm::documents {

class EntryFormFrame {
public:
    using Navigation = std::array<QPushButton*, DocumentListNavigator::kButtons>;
    using Labels = std::array<QLabel*, 2>;   // 模板编号, 模板名称

    // The toolbar of the entry commands, 打印 to 关闭, by key.
    static ui::KeyedToolBar* toolBar(QWidget* form, ui::KeyedToolBar::Handler click);
    // Lays the form out: the toolbar as its menu bar, the labels and the navigation buttons
    // (第一个 to 跳转, each click running `move` with its index, guarded) in a row, then the control.
    static void layOut(QWidget* form, ui::KeyedToolBar* toolBar, QWidget* control, Labels& labels, Navigation& navigation,
                       std::function<void(int)> move);
};

} // namespace qm::documents
