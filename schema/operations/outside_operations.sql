-- The outside operations database: the coal-transport business's own tables, as far as this
-- system reads and writes them. Names that mix Chinese with capital letters are quoted, as the
-- readers quote them. The programs create none of them; the tests and the demo site
-- tool make a database of this shape.
CREATE TABLE DBBuyEnterprise (
    ID INTEGER PRIMARY KEY,
    ZJM VARCHAR(30),
    MingCheng VARCHAR(100),
    省名 VARCHAR(30),
    地址 VARCHAR(100),
    联系人 VARCHAR(30),
    邮编 VARCHAR(10),
    电挂 VARCHAR(30),
    电话 VARCHAR(30),
    开户 VARCHAR(100),
    帐号 VARCHAR(50),
    税号 VARCHAR(50),
    备注 VARCHAR(200),
    用户留言 VARCHAR(200),
    "纳税类别ID" INTEGER,
    纳税证编号 VARCHAR(50),
    最后修改日期 TIMESTAMP,
    供方 SMALLINT,
    销方 SMALLINT
);
CREATE TABLE DBCoalYard (ID INTEGER PRIMARY KEY, MingCheng VARCHAR(100));
CREATE TABLE DBBeginStation (
    ID INTEGER PRIMARY KEY,
    ZJM VARCHAR(30),
    MingCheng VARCHAR(100),
    TianLuJ VARCHAR(50),
    YunXiaoC VARCHAR(50),
    YunFeiJSDW VARCHAR(100)
);
CREATE TABLE DBCoalType (ID INTEGER PRIMARY KEY, MingCheng VARCHAR(100));
CREATE TABLE DBCesuan (收款号 VARCHAR(30), "发站ID" INTEGER, 担保协议 VARCHAR(30));
CREATE TABLE DBReceiveMoney (
    收款号 VARCHAR(30),
    测算号 VARCHAR(30),
    现款 DOUBLE PRECISION,
    承兑否 SMALLINT,
    承兑汇票面额 DOUBLE PRECISION,
    承兑汇票号 VARCHAR(30),
    到期日 TIMESTAMP,
    收款备注 VARCHAR(100),
    "结煤款单位ID" INTEGER,
    结煤款单位变更 VARCHAR(100),
    收款员工号 VARCHAR(20),
    收款日期 TIMESTAMP
);
CREATE TABLE DBReceiveAgreeChild (收款号 VARCHAR(30), 准运车 DOUBLE PRECISION);
CREATE TABLE DBInputFinish (
    完成报告单号 VARCHAR(60),
    收款号 VARCHAR(30),
    "购方ID" INTEGER,
    "装煤点ID" INTEGER,
    费用 DOUBLE PRECISION,
    已经生成销售单 SMALLINT,
    验票日期 TIMESTAMP,
    完成日期 TIMESTAMP,
    运杂或劳务费 INTEGER,
    结算凭证 VARCHAR(100),
    支付凭证 VARCHAR(100)
);
CREATE TABLE DBInputFinishChild (完成报告单号 VARCHAR(60), 车 DOUBLE PRECISION, 吨 DOUBLE PRECISION, "品种ID" INTEGER);

-- Completion reports of coal sales and the sales documents each lists.
CREATE TABLE DBXS_CukuFinish (
    ID {{AUTOID}},
    完成报告单号 VARCHAR(60),
    验票员工号 VARCHAR(30),
    CuKuFS VARCHAR(50),
    验票日期 TIMESTAMP,
    JSwldw VARCHAR(100),
    JSwldwID INTEGER,
    JSPH VARCHAR(50),
    JSCerID VARCHAR(50),
    JSRen VARCHAR(50),
    JSDate TIMESTAMP,
    ShengHe SMALLINT DEFAULT 0,
    ShengHeRen VARCHAR(50),
    ShengHeDate TIMESTAMP,
    已经生成出库 SMALLINT DEFAULT 0,
    出库凭证 VARCHAR(50),
    单据支数 INTEGER,
    FSFY DOUBLE PRECISION
);
CREATE TABLE DBXS_CuKuFinishChild (完成报告单号 VARCHAR(60), DJBianHao VARCHAR(50), Code VARCHAR(50), danjuDate TIMESTAMP,
    LoginUser VARCHAR(50));

-- Staged voucher lines, the same columns as the account set's; the freight sheets.
CREATE TABLE pz_gdpzk (
    ID {{AUTOID}},
    单位名称id INTEGER,
    DW VARCHAR(200),
    科目代码 VARCHAR(60),
    JFJE DOUBLE PRECISION,
    JFsl DOUBLE PRECISION,
    DFJE DOUBLE PRECISION,
    DFsl DOUBLE PRECISION,
    DJ DOUBLE PRECISION,
    凭证类别 VARCHAR(30),
    操作员 VARCHAR(100),
    分配表号 VARCHAR(255),
    凭证日期 TIMESTAMP,
    工序状态 SMALLINT DEFAULT 0,
    ZY VARCHAR(200),
    核算名称1 VARCHAR(50),
    核算内容1 VARCHAR(200),
    核算名称2 VARCHAR(50),
    核算内容2 VARCHAR(200),
    核算名称3 VARCHAR(50),
    核算内容3 VARCHAR(200)
);
CREATE TABLE GDByp (FPBH VARCHAR(255), gxzt INTEGER, jspzh VARCHAR(60), cwpzh VARCHAR(60));
