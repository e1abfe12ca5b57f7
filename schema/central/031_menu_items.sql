-- The groups and items of the three list bars as every site starts with them. A group's
-- MenuGroupID is its number in the bar and the items of a group are numbered 1, 2, 3 ... in the
-- order the bar shows them; the toolbars and the menus 选项 and 数据权限 name items by these
-- numbers. An item's caption is the right that permits it, so no two items share a caption unless
-- one right is meant to permit both. Items with an empty key act through the main window's menu
-- of the same caption.

-- Finance (基础财务)
INSERT INTO DBM_G_Name (MenuGroupID, MenuGroupName) VALUES (1, '基础设置');
INSERT INTO DBM_G_Name (MenuGroupID, MenuGroupName) VALUES (2, '辅助核算');
INSERT INTO DBM_G_Name (MenuGroupID, MenuGroupName) VALUES (3, '凭证处理');
INSERT INTO DBM_G_Name (MenuGroupID, MenuGroupName) VALUES (4, '模板与转账');
INSERT INTO DBM_G_Name (MenuGroupID, MenuGroupName) VALUES (5, '账簿查询');
INSERT INTO DBM_G_Name (MenuGroupID, MenuGroupName) VALUES (6, '出纳管理');
INSERT INTO DBM_G_Name (MenuGroupID, MenuGroupName) VALUES (7, '财务报表');
INSERT INTO DBM_G_Name (MenuGroupID, MenuGroupName) VALUES (8, '收据管理');
INSERT INTO DBM_G_Name (MenuGroupID, MenuGroupName) VALUES (9, '固定资产');
INSERT INTO DBM_G_Name (MenuGroupID, MenuGroupName) VALUES (10, '系统管理');

INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (1, 1, '会计科目', 'mnuCategorych');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (1, 2, '往来单位', 'mnuWldwch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (1, 3, '期初余额', 'mnuYebch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (1, 4, '常用摘要', 'mnuZyxxglch');

INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 1, '现金流量定义', 'mnuFZHSch1');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 2, '项目核算', '');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 3, '仓库管理', 'mnuCKGLch');

INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (3, 1, '凭证查询', 'mnuCXPZch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (3, 2, '凭证录入', 'mnuLrpzch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (3, 3, '凭证审核', 'mnuPzshch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (3, 4, '凭证记账', 'mnuPzjzch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (3, 5, '凭证打印', 'mnuDYPZch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (3, 6, '现金流量分配', 'mnuBZXJLLch');

INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 1, '凭证模板', 'mnuPZMBDYch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 2, '模板生成凭证', 'mnuPZMBSCch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 3, '日常转账定义', 'mnuRCJZch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 4, '期末转账定义', 'mnuQMJZch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 5, '自定义转账', 'mnuZDYJZch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 6, '自动转账生成', 'mnuZZSCch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 7, '业务单据生成凭证', 'mnuWbpzch');

INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (5, 1, '总账', 'mnuZZCXch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (5, 2, '明细账', 'mnuMxzcxch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (5, 3, '余额表', 'mnuYebcxch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (5, 4, '科目汇总表', 'mnukmhzbch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (5, 5, '往来余额查询', 'mnuWLDWYebcxch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (5, 6, '往来科目余额', 'mnuWLDWMXch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (5, 7, '往年明细账', 'mnuWNZCXch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (5, 8, '总账打印', 'mnuZZDYch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (5, 9, '明细账打印', 'mnuMXZDYch');

INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (6, 1, '现金银行日记账', 'mnuXJRJZch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (6, 2, '资金日报', 'mnuZJRBch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (6, 3, '银行对账', 'mnuBankDZch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (6, 4, '银行对账单', 'mnuBankDzdch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (6, 5, '汇票登记', 'mnuHPDJch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (6, 6, '汇票管理', 'mnuHPGLch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (6, 7, '汇票查询统计', 'mnuHPTJch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (6, 8, '承兑汇票入库', 'mnuCDRKch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (6, 9, '承兑汇票出库', 'mnuCDCKch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (6, 10, '承兑汇票查询', 'mnuCDQuerych');

INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (7, 1, '财务报表模板', 'mnuReportch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (7, 2, '财务报表生成', 'mnuPrintReportch');

INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (8, 1, '收据领用', 'mnuSJGLch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (8, 2, '收据登记', 'mnuSJDJch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (8, 3, '收据查询', 'mnuSJQuerch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (8, 4, '收据作废', 'mnuSJZFch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (8, 5, '退款登记', 'mnuCWTKch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (8, 6, '退款确认', 'mnuTKQRch');

INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (9, 1, '资产类别', 'mnuGDZCLBch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (9, 2, '变动方式', 'mnuGDZCBDFSch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (9, 3, '资产卡片', 'mnuGDZCLRch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (9, 4, '工作量录入', 'mnuYGZLLRch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (9, 5, '计提折旧', 'mnuJTZJch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (9, 6, '资产凭证', 'mnuGDZCPZch');

INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (10, 1, '数据权限', 'mnuKMQXGLch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (10, 2, '选项', 'mnuOption');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (10, 3, '建账', 'mnuJzCheckch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (10, 4, '月末结账', 'mnuYMJZch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (10, 5, '年末结转', 'mnuNzjzch');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (10, 6, '修改密码', '');
INSERT INTO DBM_I_List (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (10, 7, '退出系统', '');

-- Business settlement (业务结算)
INSERT INTO DBM_G_YW (MenuGroupID, MenuGroupName) VALUES (1, '基础设置');
INSERT INTO DBM_G_YW (MenuGroupID, MenuGroupName) VALUES (2, '单据处理');
INSERT INTO DBM_G_YW (MenuGroupID, MenuGroupName) VALUES (3, '收款确认');
INSERT INTO DBM_G_YW (MenuGroupID, MenuGroupName) VALUES (4, '业务报表');

INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (1, 1, '单据类别', 'mnuYSPJLBch');
INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (1, 2, '品种管理', 'mnuYSPJPZch');

INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 1, '应收单录入', 'mnuYSDch');
INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 2, '收款单录入', 'mnuSKDch');
INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 3, '收款审核', 'mnuYSDSHch');
INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 4, '应付单录入', 'mnuYFDch');
INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 5, '付款单录入', 'mnuFKDch');
INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 6, '付款审核', 'mnuYFDSHch');
INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 7, '付款申请', 'mnuFKSQch');
INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 8, '退款申请', 'mnuTKSQch');

INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (3, 1, '收据确认', 'mnuSKQRch');

INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 1, '业务报表模板', 'mnuYWBBMBch');
INSERT INTO DBM_I_List_YW (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 2, '业务报表生成', 'mnuYWBBSCch');

-- Statistical ledger (统计台账)
INSERT INTO DBM_G_TZ (MenuGroupID, MenuGroupName) VALUES (1, '台账设置');
INSERT INTO DBM_G_TZ (MenuGroupID, MenuGroupName) VALUES (2, '分组标志');
INSERT INTO DBM_G_TZ (MenuGroupID, MenuGroupName) VALUES (3, '台账处理');
INSERT INTO DBM_G_TZ (MenuGroupID, MenuGroupName) VALUES (4, '台账报表');

INSERT INTO DBM_I_List_TZ (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (1, 1, '台账表式', 'mnuDCBSch');
INSERT INTO DBM_I_List_TZ (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (1, 2, '统计指标', 'mnuZBGLch');
INSERT INTO DBM_I_List_TZ (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (1, 3, '台账表样', 'mnuBBMBGLch');

INSERT INTO DBM_I_List_TZ (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (2, 1, '报表类别', 'mnuFZBBLBch');

INSERT INTO DBM_I_List_TZ (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (3, 1, '报表录入', 'mnuBBLRch');
INSERT INTO DBM_I_List_TZ (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (3, 2, '报表审核', 'mnuBBSHch');

INSERT INTO DBM_I_List_TZ (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 1, '台账模板', 'mnuTZMBch');
INSERT INTO DBM_I_List_TZ (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 2, '台账生成', 'mnuTZSCch');
INSERT INTO DBM_I_List_TZ (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 3, '下级报表汇总', 'mnuTotalReportch');
INSERT INTO DBM_I_List_TZ (MenuGroupID, MenuItemID, MenuItem, pl) VALUES (4, 4, '报表单位管理', 'mnulReportunitch');
