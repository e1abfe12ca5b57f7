#pragma once

#include <QDialog>

#include <array>

class QLabel;

namespace qm::accounts {

// The opening trial balance (试算平衡): three result lines, green when a check passes and red
// when it fails. It computes once, as it loads, and writes nothing.
class FrmEqualSum : public QDialog {
    Q_OBJECT
public:
    FrmEqualSum();

    void Form_Load();

    std::array<QLabel*, 4> Label1{};
};

} // namespace qm::accounts
