#pragma once

// One line of a coal purchase document, and the ordered lines of one document.

#include "core/Money.h"
#include "documents/coal/clsPingZhong.h"

#include <memory>
#include <vector>

namespace qm::documents {

class clsCaiGouChild {
public:
    std::shared_ptr<clsPingZhong> PingZhong = std::make_shared<clsPingZhong>(); // the variety
    int Frl = 0;                                                                // calorific value
    int HLL = 0;                                                                // sulphur content
    core::Quantity ShuLiang;
    core::UnitPrice DanJia;
    core::Money JinE;
    core::Quantity YingKui;   // surplus or shortage
    core::UnitPrice JiangCJG; // reward or penalty price
};

class clsCaiGouChildS {
public:
    int Count() const { return static_cast<int>(m_lines.size()); }
    // Counted from 0; an index outside the lines raises the collection's error.
    clsCaiGouChild& CoalType(int index);
    // Appends a copy of the line's figures sharing its variety object.
    void AddRange(const clsCaiGouChild& CoalyType);
    // Counted from 1.
    void Remove(int index);
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::unique_ptr<clsCaiGouChild>> m_lines;
};

// The collections' refusal of a position they do not hold.
[[noreturn]] void throwInvalidIndex();

} // namespace qm::documents
