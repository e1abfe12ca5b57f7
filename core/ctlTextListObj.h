#pragma once

#include <QVariant>

namespace qm::core {

// The frame of one pick-list entry (ID, mnemonic, name). It keeps nothing: every value reads
// empty and the moves do nothing.
class ctlTextListObj {
public:
    QVariant ID() const { return {}; }
    void setID(const QVariant&) {}
    QVariant ZJM() const { return {}; }
    void setZJM(const QVariant&) {}
    QVariant MingCheng() const { return {}; }
    void setMingCheng(const QVariant&) {}
    void MovePrevious() {}
    void MoveFirst() {}
};

} // namespace qm::core
