-- The fixed assets: the cards with their departments and expense accounts, their changes and
-- disposals, the categories, the change methods and projects, the monthly workload and the
-- depreciation history. The tables that voucher deletion reads were begun earlier; the rest of
-- their columns come here. Amounts hold exact fen; texts are stored trimmed in the widths the
-- windows allow.
ALTER TABLE GDZCDJB ADD COLUMN LeiBieID INTEGER;
ALTER TABLE GDZCDJB ADD COLUMN GuiGe VARCHAR(50);
ALTER TABLE GDZCDJB ADD COLUMN ShengChanCJ VARCHAR(50);
ALTER TABLE GDZCDJB ADD COLUMN JiLianDW VARCHAR(10);
ALTER TABLE GDZCDJB ADD COLUMN ShuLiang DOUBLE PRECISION DEFAULT 0;
ALTER TABLE GDZCDJB ADD COLUMN YongTu VARCHAR(50);
ALTER TABLE GDZCDJB ADD COLUMN XiangMu INTEGER;
ALTER TABLE GDZCDJB ADD COLUMN GouJianRQ TIMESTAMP;
ALTER TABLE GDZCDJB ADD COLUMN CunFangDD VARCHAR(50);
ALTER TABLE GDZCDJB ADD COLUMN ZhenJiaFS INTEGER;
ALTER TABLE GDZCDJB ADD COLUMN DengJiYuan VARCHAR(100);
ALTER TABLE GDZCDJB ADD COLUMN DengJiRQ TIMESTAMP;
ALTER TABLE GDZCDJB ADD COLUMN ShiYongQK SMALLINT DEFAULT -1;
ALTER TABLE GDZCDJB ADD COLUMN YuanZhi DOUBLE PRECISION DEFAULT 0;
ALTER TABLE GDZCDJB ADD COLUMN YuJiJCZ DOUBLE PRECISION DEFAULT 0;
ALTER TABLE GDZCDJB ADD COLUMN BeiZhu VARCHAR(50);
ALTER TABLE GDZCDJB ADD COLUMN GDZCSUB SMALLINT DEFAULT 0;
ALTER TABLE GDZCDJB ADD COLUMN GuDingZCKM VARCHAR(60);
ALTER TABLE GDZCDJB ADD COLUMN LeiJiZJKM VARCHAR(60);
ALTER TABLE GDZCDJB ADD COLUMN YuJiSYQJS INTEGER DEFAULT 0;
ALTER TABLE GDZCDJB ADD COLUMN ZheJiuFFXG DOUBLE PRECISION;
ALTER TABLE GDZCDJB ADD COLUMN ZheJiuFS SMALLINT DEFAULT 1;

-- The departments that use an asset, in list order, each department once.
CREATE TABLE GDZCsybm (
    BianHao VARCHAR(50) NOT NULL,
    BuMen INTEGER NOT NULL,
    BiLi DOUBLE PRECISION DEFAULT 0,
    XuHao INTEGER NOT NULL
);
CREATE UNIQUE INDEX GDZCsybm_Order ON GDZCsybm (BianHao, XuHao);
CREATE UNIQUE INDEX GDZCsybm_Department ON GDZCsybm (BianHao, BuMen);

-- The expense accounts of an asset's depreciation with their dimension items, in list order.
ALTER TABLE GDZChskm ADD COLUMN HeSuanXMLB VARCHAR(500) DEFAULT '';
ALTER TABLE GDZChskm ADD COLUMN HeSuanID VARCHAR(500) DEFAULT '';
ALTER TABLE GDZChskm ADD COLUMN BiLi DOUBLE PRECISION DEFAULT 0;
ALTER TABLE GDZChskm ADD COLUMN XuHao INTEGER;
CREATE UNIQUE INDEX GDZChskm_Order ON GDZChskm (BianHao, XuHao);
CREATE UNIQUE INDEX GDZChskm_Account ON GDZChskm (BianHao, KeMuDM, HeSuanID);

-- The changes of an asset, one a date, and one starting row (no date) that keeps the asset's
-- state before its first change.
CREATE TABLE GDZCbiandong (
    BianHao VARCHAR(50) NOT NULL,
    BianDongRQ TIMESTAMP,
    BianDongFF INTEGER,
    CaoZuoYuan VARCHAR(100),
    XiangMu INTEGER,
    CunFangDD VARCHAR(50),
    BuMen VARCHAR(500),
    KeMu VARCHAR(1000),
    BeiZhu VARCHAR(50),
    ShiYongQK SMALLINT DEFAULT -1
);
CREATE UNIQUE INDEX GDZCbiandong_Date ON GDZCbiandong (BianHao, BianDongRQ);
CREATE UNIQUE INDEX GDZCbiandong_Start ON GDZCbiandong (BianHao) WHERE BianDongRQ IS NULL;

-- One disposal an asset, with the voucher that booked it.
ALTER TABLE GDZCjianshao ADD COLUMN JianShaoFF INTEGER;
ALTER TABLE GDZCjianshao ADD COLUMN CaoZuoYuan VARCHAR(100);
ALTER TABLE GDZCjianshao ADD COLUMN PingZhengHao INTEGER;
ALTER TABLE GDZCjianshao ADD COLUMN PingZhengRQ TIMESTAMP;
ALTER TABLE GDZCjianshao ADD COLUMN JiZhangYuan VARCHAR(100);
CREATE UNIQUE INDEX GDZCjianshao_Asset ON GDZCjianshao (BianHao);

-- The categories, a tree by PreItem, with their default depreciation method (by name) and
-- salvage rate in percent.
CREATE TABLE GDZClbb (
    ID INTEGER PRIMARY KEY,
    NAME VARCHAR(50) NOT NULL,
    PreItem INTEGER,
    lock SMALLINT DEFAULT 0,
    LookZJFF VARCHAR(20),
    JCZL DOUBLE PRECISION DEFAULT 0
);

-- Increase, decrease and change methods and projects in one number range, with the account and
-- summary of the asset vouchers.
CREATE TABLE GDZCbddm (
    ID INTEGER PRIMARY KEY,
    Name VARCHAR(50) NOT NULL,
    dyCate VARCHAR(60),
    CerZY VARCHAR(100),
    Lock SMALLINT DEFAULT 0,
    LeiBie VARCHAR(10) NOT NULL CHECK (LeiBie IN ('zengjia', 'jianshao', 'biandong', 'xiangmu'))
);

ALTER TABLE GDZCgzl ADD COLUMN CaoZuoYuan VARCHAR(100);

CREATE UNIQUE INDEX GDZCzhejiu_Run ON GDZCzhejiu (BianHao, ZheJiuRQ);
