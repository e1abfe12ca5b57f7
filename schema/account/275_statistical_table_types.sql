-- The whole record of a statistical table type: its path in the tree, the attributes printed on
-- its sheets, the captions of the value columns, the quantity total and the numbering signs
-- (BHSign1 the leading sign, BHSign2 to BHSign6 the segments).
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN PathName VARCHAR(1000) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN Layering INTEGER DEFAULT 1;
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN ZJM VARCHAR(30) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN Quantity SMALLINT DEFAULT 0;
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN Unit VARCHAR(20) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BBBM VARCHAR(60) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN GBbh VARCHAR(200) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BZwh VARCHAR(200) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN YXDate TIMESTAMP;
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BBsm VARCHAR(1000) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BHSign1 VARCHAR(20) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BHSign2 VARCHAR(20) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BHSign3 VARCHAR(20) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BHSign4 VARCHAR(20) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BHSign5 VARCHAR(20) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BHSign6 VARCHAR(20) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT1 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT2 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT11 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT12 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT21 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT22 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT3 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT4 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT31 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT32 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT41 VARCHAR(40) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN BT42 VARCHAR(40) DEFAULT '';
CREATE INDEX sldgJiChuBiaoLX_CodeXH ON sldgJiChuBiaoLX (CodeXH);
CREATE INDEX sldgJiChuBiaoLX_PathName ON sldgJiChuBiaoLX (PathName);

-- The serial the next child of a type receives.
CREATE TABLE sldgCodeXH (
    Code VARCHAR(60) PRIMARY KEY,
    NextXH INTEGER NOT NULL
);

-- The columns the type list can show: one triple per column (shown flag named after the
-- sldgJiChuBiaoLX column, title, width in twips), in the order of the list. Code, Name and Detail
-- come first and are always shown.
CREATE TABLE sldgRowListOption (
    Code SMALLINT, Code_Title VARCHAR(40), Code_Width INTEGER,
    Name SMALLINT, Name_Title VARCHAR(40), Name_Width INTEGER,
    Detail SMALLINT, Detail_Title VARCHAR(40), Detail_Width INTEGER,
    ZJM SMALLINT, ZJM_Title VARCHAR(40), ZJM_Width INTEGER,
    BBBM SMALLINT, BBBM_Title VARCHAR(40), BBBM_Width INTEGER,
    GBbh SMALLINT, GBbh_Title VARCHAR(40), GBbh_Width INTEGER,
    BZwh SMALLINT, BZwh_Title VARCHAR(40), BZwh_Width INTEGER,
    YXDate SMALLINT, YXDate_Title VARCHAR(40), YXDate_Width INTEGER,
    PathName SMALLINT, PathName_Title VARCHAR(40), PathName_Width INTEGER,
    jichuBS SMALLINT, jichuBS_Title VARCHAR(40), jichuBS_Width INTEGER,
    Quantity SMALLINT, Quantity_Title VARCHAR(40), Quantity_Width INTEGER,
    Unit SMALLINT, Unit_Title VARCHAR(40), Unit_Width INTEGER,
    BHSign1 SMALLINT, BHSign1_Title VARCHAR(40), BHSign1_Width INTEGER,
    BHSign2 SMALLINT, BHSign2_Title VARCHAR(40), BHSign2_Width INTEGER,
    BHSign3 SMALLINT, BHSign3_Title VARCHAR(40), BHSign3_Width INTEGER,
    BHSign4 SMALLINT, BHSign4_Title VARCHAR(40), BHSign4_Width INTEGER,
    BHSign5 SMALLINT, BHSign5_Title VARCHAR(40), BHSign5_Width INTEGER,
    BHSign6 SMALLINT, BHSign6_Title VARCHAR(40), BHSign6_Width INTEGER,
    BBsm SMALLINT, BBsm_Title VARCHAR(40), BBsm_Width INTEGER
);
INSERT INTO sldgRowListOption VALUES (
    1, '代码', 1500,
    1, '名称', 2400,
    1, '明细类别', 900,
    1, '助记码', 1000,
    1, '表号', 1200,
    1, '制定机关', 1500,
    1, '文号', 1500,
    0, '有效期限', 1200,
    0, '类别全称', 3600,
    1, '报表样式', 1000,
    1, '数量合计', 900,
    1, '计量单位', 900,
    1, '编号前导符', 1000,
    1, '编号第一段', 1000,
    1, '编号第二段', 1000,
    1, '编号第三段', 1000,
    0, '编号第四段', 1000,
    0, '编号第五段', 1000,
    0, '报表说明', 2400
);

-- Template rows with the name and form number of their type.
CREATE VIEW visldgjichubiaoMB AS
    SELECT m.*, t.Name AS LxName, t.BBBM AS bbbm
    FROM sldgjichubiaoMB m INNER JOIN sldgJiChuBiaoLX t ON t.Code = m.code;
