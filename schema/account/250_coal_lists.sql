-- The code lists of the coal documents that the pickers read: stock-movement methods (PreItem 1
-- inbound, 2 outbound), settlement methods, coal varieties, stations and sales methods.
CREATE TABLE DBCRK_FS (
    ID INTEGER PRIMARY KEY,
    NAME VARCHAR(100) NOT NULL,
    PreItem INTEGER,
    Lock SMALLINT DEFAULT 0,
    BeiZhu VARCHAR(400) DEFAULT ''
);

CREATE TABLE jxcJieSuanFS (
    ID {{AUTOID}},
    ZJM VARCHAR(60) DEFAULT '',
    MingCheng VARCHAR(100) NOT NULL
);

CREATE TABLE jxcCoalType (
    ID {{AUTOID}},
    ZJM VARCHAR(60) DEFAULT '',
    MingCheng VARCHAR(100) NOT NULL
);

CREATE TABLE jxcReachStation (
    ID {{AUTOID}},
    ZJM VARCHAR(60) DEFAULT '',
    MingCheng VARCHAR(100) NOT NULL
);

CREATE TABLE jxcXiaoHuoFS (
    ID {{AUTOID}},
    ZJM VARCHAR(60) DEFAULT '',
    MingCheng VARCHAR(100) NOT NULL
);
