-- Staged voucher lines that other programs propose to a user (工序状态 0 waiting, 1 used in a
-- voucher). The outside data source holds a table of the same columns.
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
CREATE INDEX pz_gdpzk_Waiting ON pz_gdpzk (操作员, 工序状态);

-- The staged rows of an outside data source taken into a voucher of this set, one row each:
-- written with the voucher, so that no row goes into two vouchers, and applied (Applied 1) once
-- the outside source carries the marks. Source names the outside source (its file, or its
-- database and server).
CREATE TABLE WBPZClaim (
    Source VARCHAR(400) NOT NULL,
    StagedID INTEGER NOT NULL,
    AutoNum INTEGER NOT NULL,
    CerHM VARCHAR(30) NOT NULL,
    凭证类别 VARCHAR(30),
    分配表号 VARCHAR(255),
    Applied SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (Source, StagedID)
);
CREATE INDEX WBPZClaim_Pending ON WBPZClaim (Source, Applied);
