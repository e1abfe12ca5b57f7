-- Tables that the chart of accounts and its pickers read and later areas keep: partners,
-- projects and the accounts they are opened on, cash-flow items and names, and the item tables
-- of the built-in dimensions (warehouses, departments).
CREATE TABLE IDWldw (
    ID INTEGER PRIMARY KEY,
    Name VARCHAR(200) NOT NULL UNIQUE,
    Zjm VARCHAR(60) DEFAULT '',
    Lock SMALLINT DEFAULT 0
);

-- Projects: the item table of the built-in project dimension, with a mnemonic.
CREATE TABLE XMHS_ID (
    ID INTEGER PRIMARY KEY,
    PreItem INTEGER,
    Name VARCHAR(200) NOT NULL,
    BeiZhu VARCHAR(400) DEFAULT '',
    Lock SMALLINT DEFAULT 0,
    ZJM VARCHAR(60) DEFAULT ''
);

-- One row a project opened on an account.
CREATE TABLE ItemCate (
    ItemID INTEGER NOT NULL,
    CateCode VARCHAR(60) NOT NULL,
    Lock SMALLINT DEFAULT 0,
    PRIMARY KEY (ItemID, CateCode)
);
CREATE INDEX ItemCate_CateCode ON ItemCate (CateCode);

CREATE TABLE cashItemName (
    cashItemID INTEGER PRIMARY KEY,
    cashItemName VARCHAR(200) NOT NULL,
    Lock SMALLINT DEFAULT 0
);

-- direction: 0 inflow, 1 outflow.
CREATE TABLE cashrunoffName (
    cashRunoffID INTEGER PRIMARY KEY,
    cashItemID INTEGER NOT NULL,
    cashRunoffName VARCHAR(200) NOT NULL,
    direction SMALLINT DEFAULT 0,
    Lock SMALLINT DEFAULT 0
);

-- Item tables of the built-in dimensions: warehouses and departments.
CREATE TABLE DBck_ID (
    ID INTEGER PRIMARY KEY,
    PreItem INTEGER,
    Name VARCHAR(200) NOT NULL,
    BeiZhu VARCHAR(400) DEFAULT '',
    Lock SMALLINT DEFAULT 0
);

CREATE TABLE BMHS_ID (
    ID INTEGER PRIMARY KEY,
    PreItem INTEGER,
    Name VARCHAR(200) NOT NULL,
    BeiZhu VARCHAR(400) DEFAULT '',
    Lock SMALLINT DEFAULT 0
);
