#pragma once

#include "core/Money.h"

#include <QString>

namespace qm::documents {

// What a settlement document's line says of its goods: the columns every line has, as the
// control holds them and as the store writes them.
struct LineGoods {
    QString PingZhong;
    QString GuiGe;
    QString XingHao;
    QString JLdw;
    core::Quantity SL;
    core::Quantity YK;
    core::UnitPrice DJ;
    core::UnitPrice JCJG;
    core::Money JinE;
    QString BeiZhu;
};

} // namespace qm::documents
