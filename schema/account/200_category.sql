-- The chart of accounts: account classes, accounts, the sub-account counters and the layout of
-- the account list. The classes and the layout row come with every new account set.
CREATE TABLE IDCateType (
    ID INTEGER PRIMARY KEY,
    Name VARCHAR(50) NOT NULL
);
INSERT INTO IDCateType (ID, Name) VALUES (1, '资产类');
INSERT INTO IDCateType (ID, Name) VALUES (2, '负债类');
INSERT INTO IDCateType (ID, Name) VALUES (3, '权益类');
INSERT INTO IDCateType (ID, Name) VALUES (4, '成本类');
INSERT INTO IDCateType (ID, Name) VALUES (5, '损益类');

-- One row an account. Code and CodeXH never change once written; PathName is unique, so two
-- accounts never share a path. Dimension flag columns are added when a dimension is created.
CREATE TABLE Category (
    ID {{AUTOID}},
    Code VARCHAR(60) NOT NULL UNIQUE,
    CodeXH VARCHAR(120) NOT NULL,
    Name VARCHAR(200) NOT NULL,
    PathName VARCHAR(1000) NOT NULL UNIQUE,
    Layering SMALLINT NOT NULL DEFAULT 1,
    ZJM VARCHAR(60) DEFAULT '',
    Type INTEGER,
    Quantity SMALLINT DEFAULT 0,
    Unit VARCHAR(20) DEFAULT '',
    Detail SMALLINT DEFAULT 0,
    SurDir VARCHAR(2) DEFAULT '借',
    jffs SMALLINT DEFAULT 0,
    dffs SMALLINT DEFAULT 0,
    XjRjz SMALLINT DEFAULT 0,
    yhrjz SMALLINT DEFAULT 0,
    HPGL SMALLINT DEFAULT 0,
    wldw SMALLINT DEFAULT 0,
    cashrun_ID SMALLINT DEFAULT 0,
    XMHS_ID SMALLINT DEFAULT 0,
    CKGL SMALLINT DEFAULT 0
);
CREATE INDEX Category_CodeXH ON Category (CodeXH);
CREATE INDEX Category_Type ON Category (Type, Layering);

-- The number the next sub-account of a parent receives.
CREATE TABLE CateCodeXH (
    Code VARCHAR(60) PRIMARY KEY,
    NextXH INTEGER NOT NULL
);

-- The columns of the account list: one triple (show flag named after the Category column, title,
-- width in twips) a column, in the order the list shows them; Code first. One row.
CREATE TABLE CateListOption (
    Code SMALLINT, Code_Title VARCHAR(40), Code_Width INTEGER,
    Name SMALLINT, Name_Title VARCHAR(40), Name_Width INTEGER,
    ZJM SMALLINT, ZJM_Title VARCHAR(40), ZJM_Width INTEGER,
    PathName SMALLINT, PathName_Title VARCHAR(40), PathName_Width INTEGER,
    SurDir SMALLINT, SurDir_Title VARCHAR(40), SurDir_Width INTEGER,
    Detail SMALLINT, Detail_Title VARCHAR(40), Detail_Width INTEGER,
    Quantity SMALLINT, Quantity_Title VARCHAR(40), Quantity_Width INTEGER,
    Unit SMALLINT, Unit_Title VARCHAR(40), Unit_Width INTEGER,
    jffs SMALLINT, jffs_Title VARCHAR(40), jffs_Width INTEGER,
    dffs SMALLINT, dffs_Title VARCHAR(40), dffs_Width INTEGER,
    XjRjz SMALLINT, XjRjz_Title VARCHAR(40), XjRjz_Width INTEGER,
    yhrjz SMALLINT, yhrjz_Title VARCHAR(40), yhrjz_Width INTEGER,
    HPGL SMALLINT, HPGL_Title VARCHAR(40), HPGL_Width INTEGER,
    wldw SMALLINT, wldw_Title VARCHAR(40), wldw_Width INTEGER,
    cashrun_ID SMALLINT, cashrun_ID_Title VARCHAR(40), cashrun_ID_Width INTEGER,
    XMHS_ID SMALLINT, XMHS_ID_Title VARCHAR(40), XMHS_ID_Width INTEGER,
    CKGL SMALLINT, CKGL_Title VARCHAR(40), CKGL_Width INTEGER
);
INSERT INTO CateListOption VALUES (
    1, '科目代码', 1500,
    1, '科目名称', 2400,
    1, '助记符', 1200,
    0, '科目全称', 3600,
    1, '余额方向', 900,
    1, '明细科目', 900,
    1, '数量核算', 900,
    1, '计量单位', 900,
    0, '只允借方', 900,
    0, '只允贷方', 900,
    0, '现金账', 800,
    0, '银行账', 800,
    0, '汇票管理', 900,
    1, '往来单位', 900,
    0, '现金流量', 900,
    0, '项目核算', 900,
    0, '仓库核算', 900
);
