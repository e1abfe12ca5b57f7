#pragma once

#include "statistics/sheet/SheetControlBase.h"

namespace qm::statistics {

// The fixed sheet control: one grid of the type's template rows, whose indicators may be picked
// again but which are never added, dropped or renamed by typing. Its row members carry no prefix.
class dsJCTJB : public SheetControlBase {
    Q_OBJECT
public:
    explicit dsJCTJB(QWidget* parent = nullptr) : SheetControlBase(SheetLayout::fromJichuBS(1), parent) {}

    int DetailCount() const { return D_DetailCount(); }
#define QM_FIXED_ROW_MEMBER(Type, Name)                                                                                          \
    Type Name(int RowID) const                                                                                                   \
    {                                                                                                                            \
        return D_##Name(RowID);                                                                                                  \
    }
    QM_FIXED_ROW_MEMBER(bool, rowEditFlag)
    QM_FIXED_ROW_MEMBER(bool, ZBflag)
    QM_FIXED_ROW_MEMBER(QString, ValuTYPE)
    QM_FIXED_ROW_MEMBER(QString, zhibiaoID)
    QM_FIXED_ROW_MEMBER(QString, Zhibiao)
    QM_FIXED_ROW_MEMBER(QString, Zhibiao_bm)
    QM_FIXED_ROW_MEMBER(QString, JLdw)
    QM_FIXED_ROW_MEMBER(int, MBID)
    QM_FIXED_ROW_MEMBER(core::Decimal, BQ_ShuLiang)
    QM_FIXED_ROW_MEMBER(int, BQ_SLdec)
    QM_FIXED_ROW_MEMBER(core::Decimal, BQ_jiner)
    QM_FIXED_ROW_MEMBER(int, BQ_JEdec)
    QM_FIXED_ROW_MEMBER(core::Decimal, TQ_shuliang)
    QM_FIXED_ROW_MEMBER(int, TQ_sldec)
    QM_FIXED_ROW_MEMBER(core::Decimal, TQ_jiner)
    QM_FIXED_ROW_MEMBER(int, TQ_jedec)
    QM_FIXED_ROW_MEMBER(QString, TJBZ_Z)
    QM_FIXED_ROW_MEMBER(int, TJBZ_len)
    QM_FIXED_ROW_MEMBER(QString, BeiZhu)
#undef QM_FIXED_ROW_MEMBER
};

} // namespace qm::statistics
