-- The older coal layout of the purchase and sales documents: completion report, buyer or settling
-- partner, stations, sales or purchase method and settlement on the headers; the document number
-- and two quality figures on the lines. A coal line names its variety by the GRHS_ID item's ID,
-- held as decimal text in PingZhong. Coal documents carry no bill type (code is Null).
ALTER TABLE jxcXiaoShouMaster ADD COLUMN WangChenDH VARCHAR(50);
ALTER TABLE jxcXiaoShouMaster ADD COLUMN GouFang INTEGER;
ALTER TABLE jxcXiaoShouMaster ADD COLUMN FaZhan VARCHAR(100);
ALTER TABLE jxcXiaoShouMaster ADD COLUMN ZuangMeiD VARCHAR(100);
ALTER TABLE jxcXiaoShouMaster ADD COLUMN XiaoHuoFS INTEGER;
ALTER TABLE jxcXiaoShouMaster ADD COLUMN ClearDanBao SMALLINT DEFAULT 0;
ALTER TABLE jxcXiaoShouMaster ADD COLUMN ClearDanBaoUser VARCHAR(100);
ALTER TABLE jxcXiaoShouMaster ADD COLUMN ClearDanBaoDate TIMESTAMP;
ALTER TABLE jxcXiaoShouMaster ADD COLUMN DanBao SMALLINT DEFAULT 0;
ALTER TABLE jxcXiaoShouMaster ADD COLUMN ChengDui SMALLINT DEFAULT 0;
ALTER TABLE jxcXiaoShouMaster ADD COLUMN IsJSYZF SMALLINT DEFAULT 0;
ALTER TABLE jxcXiaoShouMaster ADD COLUMN BeiZhu VARCHAR(200);
ALTER TABLE jxcXiaoShouMaster ADD COLUMN YunZaiF DOUBLE PRECISION DEFAULT 0;
ALTER TABLE jxcXiaoShouMaster ADD COLUMN LoginDate TIMESTAMP;
ALTER TABLE jxcXiaoShouMaster ADD COLUMN JieSuanBH VARCHAR(50);
ALTER TABLE jxcXiaoShouMaster ADD COLUMN IsJieSuan SMALLINT DEFAULT 0;

ALTER TABLE jxcCaiGouMaster ADD COLUMN WanChenDH VARCHAR(50);
ALTER TABLE jxcCaiGouMaster ADD COLUMN JieMeiKDW INTEGER DEFAULT 0;
ALTER TABLE jxcCaiGouMaster ADD COLUMN GouHuoFS INTEGER DEFAULT 0;
ALTER TABLE jxcCaiGouMaster ADD COLUMN JieSuanBH VARCHAR(50);
ALTER TABLE jxcCaiGouMaster ADD COLUMN LoginDate TIMESTAMP;
ALTER TABLE jxcCaiGouMaster ADD COLUMN IsJieSuan SMALLINT DEFAULT 0;

ALTER TABLE jxcXiaoShouChild ADD COLUMN BianHao VARCHAR(50);
ALTER TABLE jxcXiaoShouChild ADD COLUMN Frl DOUBLE PRECISION DEFAULT 0;
ALTER TABLE jxcXiaoShouChild ADD COLUMN HLL DOUBLE PRECISION DEFAULT 0;
ALTER TABLE jxcCaiGouChild ADD COLUMN BianHao VARCHAR(50);
ALTER TABLE jxcCaiGouChild ADD COLUMN Frl DOUBLE PRECISION DEFAULT 0;
ALTER TABLE jxcCaiGouChild ADD COLUMN HLL DOUBLE PRECISION DEFAULT 0;

-- The sales and purchase methods, in the item-table shape.
CREATE TABLE XHFS_ID (
    ID INTEGER PRIMARY KEY,
    PreItem INTEGER,
    NAME VARCHAR(100) NOT NULL,
    BeiZhu VARCHAR(400) DEFAULT '',
    Lock SMALLINT DEFAULT 0
);

-- A coal purchase number (year, month, serial) is given once.
CREATE UNIQUE INDEX jxcCaiGouMaster_CoalNumber ON jxcCaiGouMaster (BianHao) WHERE code IS NULL;
CREATE INDEX jxcCaiGouChild_Number ON jxcCaiGouChild (BianHao);
CREATE INDEX jxcXiaoShouChild_Number ON jxcXiaoShouChild (BianHao);
