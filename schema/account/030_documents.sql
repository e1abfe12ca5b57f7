-- Settlement documents: sales bills and receipts in jxcXiaoShou*, purchase bills, payments and
-- other documents in jxcCaiGou*. Keys are given by the document save (the largest plus 1, under
-- the write lock). The item column of each FZHS dimension is added to all four tables with the
-- dimension. An unaudited document reads ShengHe 0 and a line of non-stock goods kc 0.
CREATE TABLE jxcXiaoShouMaster (
    AutoNum INTEGER PRIMARY KEY,
    BianHao VARCHAR(50),
    danjuDate TIMESTAMP,
    yjcode VARCHAR(50),
    yjbianhao VARCHAR(50),
    LoginUser VARCHAR(100),
    ShengHe SMALLINT NOT NULL DEFAULT 0,
    ShengHeRen VARCHAR(100),
    ShengHeDate TIMESTAMP,
    code VARCHAR(50),
    SLhj DOUBLE PRECISION,
    unit VARCHAR(20),
    Jehj DOUBLE PRECISION,
    JSPH VARCHAR(50),
    CerID VARCHAR(20),
    JSRen VARCHAR(100),
    JSDate TIMESTAMP,
    ckid INTEGER,
    WLDW INTEGER,
    xmhs INTEGER,
    YHKM_ID VARCHAR(50),
    YHkm_mc VARCHAR(200),
    YPflag SMALLINT DEFAULT 0
);

CREATE TABLE jxcCaiGouMaster (
    AutoNum INTEGER PRIMARY KEY,
    BianHao VARCHAR(50),
    danjuDate TIMESTAMP,
    yjcode VARCHAR(50),
    yjbianhao VARCHAR(50),
    LoginUser VARCHAR(100),
    ShengHe SMALLINT NOT NULL DEFAULT 0,
    ShengHeRen VARCHAR(100),
    ShengHeDate TIMESTAMP,
    code VARCHAR(50),
    SLhj DOUBLE PRECISION,
    unit VARCHAR(20),
    Jehj DOUBLE PRECISION,
    JSPH VARCHAR(50),
    CerID VARCHAR(20),
    JSRen VARCHAR(100),
    JSDate TIMESTAMP,
    ckid INTEGER,
    WLDW INTEGER,
    xmhs INTEGER,
    YHKM_ID VARCHAR(50),
    YHkm_mc VARCHAR(200),
    MeiKuanJS SMALLINT DEFAULT 0,
    MKJS_CerID VARCHAR(20),
    MKUser VARCHAR(100),
    MKDate TIMESTAMP
);

CREATE TABLE jxcXiaoShouChild (
    AutoNum INTEGER NOT NULL,
    RowCounts INTEGER NOT NULL,
    pingzhong VARCHAR(100),
    guige VARCHAR(100),
    xinghao VARCHAR(100),
    unit VARCHAR(20),
    ShuLiang DOUBLE PRECISION,
    yingkui DOUBLE PRECISION,
    DanJia DOUBLE PRECISION,
    JiangChengJG DOUBLE PRECISION,
    jine DOUBLE PRECISION,
    BZ VARCHAR(200),
    kc SMALLINT NOT NULL DEFAULT 0,
    ckId INTEGER,
    wldw INTEGER,
    yhkm_ID VARCHAR(50),
    yhkm_mc VARCHAR(200),
    xmhs INTEGER,
    PRIMARY KEY (AutoNum, RowCounts)
);

CREATE TABLE jxcCaiGouChild (
    AutoNum INTEGER NOT NULL,
    RowCounts INTEGER NOT NULL,
    pingzhong VARCHAR(100),
    guige VARCHAR(100),
    xinghao VARCHAR(100),
    unit VARCHAR(20),
    ShuLiang DOUBLE PRECISION,
    yingkui DOUBLE PRECISION,
    DanJia DOUBLE PRECISION,
    JiangChengJG DOUBLE PRECISION,
    jine DOUBLE PRECISION,
    BZ VARCHAR(200),
    kc SMALLINT NOT NULL DEFAULT 0,
    ckId INTEGER,
    wldw INTEGER,
    yhkm_ID VARCHAR(50),
    yhkm_mc VARCHAR(200),
    xmhs INTEGER,
    PRIMARY KEY (AutoNum, RowCounts)
);

-- A number is given once per bill type; two documents of one type never share it, so a
-- document found by its type and number is never two merged.
CREATE UNIQUE INDEX jxcXiaoShouMaster_Number ON jxcXiaoShouMaster (code, BianHao)
    WHERE BianHao IS NOT NULL AND BianHao <> '';
CREATE UNIQUE INDEX jxcCaiGouMaster_Number ON jxcCaiGouMaster (code, BianHao)
    WHERE BianHao IS NOT NULL AND BianHao <> '';

-- One row each: the largest document key of the side, Null while it has none.
CREATE VIEW QxiaoshouMax AS SELECT max(AutoNum) AS MaxAutoNum FROM jxcXiaoShouMaster;
CREATE VIEW QcaigouMax AS SELECT max(AutoNum) AS MaxAutoNum FROM jxcCaiGouMaster;
