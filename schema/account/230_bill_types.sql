-- Bill types (document templates), their classes, their sub-type counters and the per-user rights
-- on them. The five classes come with every account set.
CREATE TABLE jxcPjType (
    ID INTEGER PRIMARY KEY,
    Name VARCHAR(20) NOT NULL
);
INSERT INTO jxcPjType (ID, Name) VALUES (1, '应收');
INSERT INTO jxcPjType (ID, Name) VALUES (2, '应付');
INSERT INTO jxcPjType (ID, Name) VALUES (3, '收款');
INSERT INTO jxcPjType (ID, Name) VALUES (4, '付款');
INSERT INTO jxcPjType (ID, Name) VALUES (5, '其他');

-- Codes and sort keys follow the same scheme as account codes. Each dimension adds a switch
-- column and a placement column (Field, Field_dir) when it is created.
CREATE TABLE jxcPiaojuLX (
    Code VARCHAR(60) PRIMARY KEY,
    CodeXH VARCHAR(120) NOT NULL,
    Name VARCHAR(200) NOT NULL,
    PathName VARCHAR(1000) NOT NULL UNIQUE,
    Layering SMALLINT NOT NULL DEFAULT 1,
    ZJM VARCHAR(60) DEFAULT '',
    Detail SMALLINT DEFAULT 0,
    Type INTEGER NOT NULL,
    typeName VARCHAR(20) DEFAULT '',
    BHSign1 VARCHAR(20) DEFAULT '',
    BHSign2 VARCHAR(20) DEFAULT '',
    BHSign3 VARCHAR(20) DEFAULT '',
    BHSign4 VARCHAR(20) DEFAULT '',
    BHSign5 VARCHAR(20) DEFAULT '',
    BHSign6 VARCHAR(20) DEFAULT '',
    Quantity SMALLINT DEFAULT 0,
    Unit VARCHAR(20) DEFAULT '',
    CKGL SMALLINT DEFAULT 0,
    CKGL_dir SMALLINT DEFAULT 0,
    WLDW SMALLINT DEFAULT 0,
    wldw_dir SMALLINT DEFAULT 0,
    YHkm SMALLINT DEFAULT 0,
    yhkm_dir SMALLINT DEFAULT 0,
    xmhs SMALLINT DEFAULT 0,
    xmhs_dir SMALLINT DEFAULT 0,
    YPjs SMALLINT DEFAULT 0,
    DDlr SMALLINT DEFAULT 0,
    DDcode VARCHAR(60) DEFAULT '',
    DDName VARCHAR(200) DEFAULT ''
);
CREATE INDEX jxcPiaojuLX_CodeXH ON jxcPiaojuLX (CodeXH);

CREATE TABLE jxcCodeXH (
    Code VARCHAR(60) PRIMARY KEY,
    NextXH INTEGER NOT NULL
);

-- LX 0: the user may make documents of the type (iswl 1 = the user's preferred type of its
-- class); LX 1: the user may audit them, for the makers listed in RYIDlist.
CREATE TABLE PJlxQX (
    AccountID VARCHAR(40) NOT NULL,
    PJlx VARCHAR(60) NOT NULL,
    PJlxName VARCHAR(200) DEFAULT '',
    iswl SMALLINT DEFAULT 0,
    LX SMALLINT NOT NULL DEFAULT 0,
    RYIDlist VARCHAR(4000) DEFAULT '',
    PRIMARY KEY (AccountID, PJlx, LX)
);
