#pragma once

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qm::documents {

// One acceptance bill as the entry grids hold it, before it belongs to a batch.
struct AcceptanceBill {
    QDate issued;       // 出票日期
    QDate due;          // 到期日期
    QString piaoHao;    // 票号
    QString chuPiaoR;   // 出票人
    QString fuKuanYH;   // 付款银行
    core::Money amount; // 金额
    QString note;       // 备注
};

using AcceptanceBills = QVector<AcceptanceBill>;

core::Money totalOf(const AcceptanceBills& bills);

} // namespace qm::documents
