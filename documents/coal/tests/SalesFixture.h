#pragma once

#include "documents/coal/tests/CoalFixture.h"
#include "platform/testing/LockedWrites.h"

namespace qm::documents::testing {

// Sales documents of both layouts. Bill types A (checked at delivery) and B (not). Current
// layout: 1 XS1 (A, audited, Nulls in maker and totals), 2 (A, already delivered), 3 (B), 4 (A,
// not audited), 5 (a type that does not exist), 6 XS6 (A, audited, with totals). Older layout,
// buyers 1 华北电厂 and 2 东方煤业, methods 1 汽运 and 2 铁运:
//   7 C1: report WC1, buyer 1, method 1, point P2, freight 100.10, settlement JS1 by 张三, open
//   8 C2: report WC1, buyer 2, method 9 (unknown), point P1, freight 20.05, JS1 by 张三, open
//   9 C3: report WC2, buyer 1, method 2, point P2, freight 0.3, JS1 by 张三, audited
//  10 C4: report WC1, buyer 1, method 1, point P2, freight 5, JS1 by 张三, settled
// Lines: C1 原煤 (kind 1) 10 t and 精煤 (kind 2) 2.5 t; C2 原煤 1 t; C3 kind "x" 3 t; XS1 and XS6
// one stock line each.
class SalesTest : public CoalTest {
protected:
    void SetUp() override
    {
        CoalTest::SetUp();
        qm::testing::locked(db()).executeScript(QStringLiteral(
            "INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Type, YPjs) VALUES "
            "('A', 'A', '销售单', '销售单', 1, 1), ('B', 'B', '零售单', '零售单', 1, 0);"
            "INSERT INTO IDWldw (ID, Name) VALUES (1, '华北电厂'), (2, '东方煤业');"
            "INSERT INTO XHFS_ID (ID, NAME) VALUES (1, '汽运'), (2, '铁运');"
            "INSERT INTO GRHS_ID (ID, NAME) VALUES (1, '原煤'), (2, '精煤');"
            "INSERT INTO jxcPingZhong (ID, Code, Name, Detail) VALUES (1, '01', '精煤', 1), (2, '02', '原煤', 1);"
            "INSERT INTO jxcXiaoShouMaster (AutoNum, BianHao, code, danjuDate, ShengHe, ShengHeRen, ShengHeDate, YPflag, "
            "LoginUser, SLhj, JEhj, unit) VALUES "
            "(1, 'XS1', 'A', '2026-06-01', 1, '审核人', '2026-06-02', 0, NULL, NULL, NULL, NULL),"
            "(2, 'XS2', 'A', '2026-06-01', 1, '审核人', '2026-06-02', 1, 'u', 1, 1, 't'),"
            "(3, 'XS3', 'B', '2026-06-01', 1, '审核人', '2026-06-02', 0, 'u', 1, 1, 't'),"
            "(4, 'XS4', 'A', '2026-06-01', 0, NULL, NULL, 0, 'u', 1, 1, 't'),"
            "(5, 'XS5', 'Z', '2026-06-01', 1, '审核人', '2026-06-02', 0, 'u', 1, 1, 't'),"
            "(6, 'XS6', 'A', '2026-06-03', 1, '审核人', '2026-06-04', 0, '张三', 12.5, 100.25, '吨');"
            "INSERT INTO jxcXiaoShouMaster (AutoNum, BianHao, WangChenDH, GouFang, WLDW, XiaoHuoFS, FaZhan, ZuangMeiD, "
            "YunZaiF, JieSuanBH, LoginUser, LoginDate, IsJieSuan, ShengHe, ShengHeRen, ShengHeDate) VALUES "
            "(7, 'C1', 'WC1', 1, 1, 1, '大同', 'P2', 100.10, 'JS1', '张三', '2026-06-05', 0, 0, NULL, NULL),"
            "(8, 'C2', 'WC1', 2, 2, 9, '朔州', 'P1', 20.05, 'JS1', '张三', '2026-06-05', 0, 0, NULL, NULL),"
            "(9, 'C3', 'WC2', 1, 1, 2, '大同', 'P2', 0.3, 'JS1', '张三', '2026-06-06', 0, 1, '审核人', '2026-06-07'),"
            "(10, 'C4', 'WC1', 1, 1, 1, '大同', 'P2', 5, 'JS1', '张三', '2026-06-06', 1, 0, NULL, NULL);"
            "INSERT INTO jxcXiaoShouChild (AutoNum, RowCounts, BianHao, PingZhong, Frl, HLL, ShuLiang, DanJia, JinE, "
            "JiangChengJG, YingKui, kc) VALUES "
            "(7, 1, 'C1', '1', 5000, 1.2, 10, 500, 5000, 1.5, 0.1, 0),"
            "(7, 2, 'C1', '2', 6000, 0.8, 2.5, 800, 2000, 0, 0, 0),"
            "(8, 1, 'C2', '1', 5000, 1, 1, 1, 1, 0, 0, 0),"
            "(9, 1, 'C3', 'x', 0, 0, 3, 1, 3, 0, 0, 0),"
            "(1, 1, 'XS1', NULL, 0, 0, 1, 1, 1, 0, 0, 1),"
            "(6, 1, 'XS6', NULL, 0, 0, 1, 1, 1, 0, 0, 1)"));
    }
};

} // namespace qm::documents::testing
