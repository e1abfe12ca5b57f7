#pragma once

#include <QString>

namespace qm::statistics {

// The form that hosts a sheet control in entry mode: after each binding it lists the sheets of
// the bound table type and shows one of them through the control's SetDisplayBaoBiao.
class SheetHost {
public:
    virtual ~SheetHost() = default;
    virtual void RefreshBB(const QString& Mbbh) = 0;

protected:
    SheetHost() = default;
    SheetHost(const SheetHost&) = default;
    SheetHost& operator=(const SheetHost&) = default;
};

} // namespace qm::statistics
