#pragma once

// A line of a coal sales document as its users fill it, with one query: an audited document
// with the names of its auxiliary items. The collection holds the lines of the ticked documents.

#include "core/Money.h"
#include "core/RecordCursor.h"
#include "documents/coal/clsPingZhong.h"

#include <QString>

#include <memory>
#include <vector>

namespace qm::documents {

class clsXiaoShouDJChild : public core::RecordCursor {
public:
    clsXiaoShouDJChild();

    int DJID = 0;      // document key
    QString DJBianHao; // document number
    QString DJLB;      // bill type
    QString RowH;      // line number
    std::unique_ptr<clsPingZhong> PingZhong = std::make_unique<clsPingZhong>();
    int pinzhongXH = 0;
    QString unit;
    core::Quantity ShuLiang;
    core::Quantity YingKui;
    core::UnitPrice JiangChengJG;
    core::UnitPrice DanJia;
    core::Money JinE;
    int CK_ID = 0; // warehouse
    QString CK_Name;
    QString BZ; // remark
    core::Money CB_JinE;

    void MoveNext() { move(Move::Next); }

    // The audited document iAutoNum with its bill type, partner, project, bank account and the
    // names of its dimension items; a row only when it has a stock line.
    bool GetAtIt_PZ(int iAutoNum);

protected:
    void refresh() override {}
};

class clsXiaoShouDJChildS {
public:
    int Count() const { return static_cast<int>(m_lines.size()); }
    // Counted from 0.
    clsXiaoShouDJChild& PingZhong(int index);
    // A line for the document whose key PJID gives in decimal.
    void AddRange(const QString& PJID);
    // Counted from 1.
    void Remove(int index);
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::unique_ptr<clsXiaoShouDJChild>> m_lines;
};

} // namespace qm::documents
