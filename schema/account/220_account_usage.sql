-- Tables whose rows keep an account in use (opening balances, voucher templates, automatic
-- vouchers, receipts); their areas write them, the chart of accounts probes them before it
-- deletes an account or unlocks its settings.
CREATE TABLE CateQCSurplus (
    Code VARCHAR(60) NOT NULL,
    JZMonth INTEGER NOT NULL DEFAULT 1,
    fztype VARCHAR(400) NOT NULL DEFAULT 'Default',
    IDNumber VARCHAR(400) NOT NULL DEFAULT '0',
    DebitSum DOUBLE PRECISION NOT NULL DEFAULT 0,
    CreditSum DOUBLE PRECISION NOT NULL DEFAULT 0,
    Surplus DOUBLE PRECISION NOT NULL DEFAULT 0,
    QuantityDebit DOUBLE PRECISION NOT NULL DEFAULT 0,
    QuantityCredit DOUBLE PRECISION NOT NULL DEFAULT 0,
    QuantitySurplus DOUBLE PRECISION NOT NULL DEFAULT 0,
    PRIMARY KEY (Code, JZMonth, fztype, IDNumber)
);

CREATE TABLE CerTempFather (
    TempID VARCHAR(10) PRIMARY KEY,
    TempAsk VARCHAR(50) DEFAULT ''
);

CREATE TABLE CerTempChild (
    TempID VARCHAR(10) NOT NULL,
    RowID SMALLINT NOT NULL,
    Summary VARCHAR(200) DEFAULT '',
    ClassCode VARCHAR(60) DEFAULT '',
    DirLock SMALLINT DEFAULT 0,
    Dir VARCHAR(2) DEFAULT '借',
    Money VARCHAR(2000) DEFAULT '',
    IsQuantity SMALLINT DEFAULT 0,
    Quantity VARCHAR(2000) DEFAULT '',
    DJ DOUBLE PRECISION DEFAULT 0,
    PRIMARY KEY (TempID, RowID)
);
CREATE INDEX CerTempChild_ClassCode ON CerTempChild (ClassCode);

CREATE TABLE AutoCerFather (
    pzLX SMALLINT NOT NULL,
    CerID VARCHAR(20) NOT NULL,
    CerAsk VARCHAR(200) DEFAULT '',
    LoginUser VARCHAR(400) DEFAULT '',
    PRIMARY KEY (pzLX, CerID)
);

-- ClassCode may end in "*": the line's dimension items are combined when it is run.
-- Dimension item columns are added when a dimension is created (-1 = none).
CREATE TABLE AutoCerChild (
    pzlx SMALLINT NOT NULL,
    CerID VARCHAR(20) NOT NULL,
    RowID SMALLINT NOT NULL,
    Summary VARCHAR(200) DEFAULT '',
    ClassCode VARCHAR(61) DEFAULT '',
    Dir VARCHAR(2) DEFAULT '借',
    Money VARCHAR(4000) DEFAULT '',
    IsQuantity SMALLINT DEFAULT 0,
    Quantity VARCHAR(4000) DEFAULT '',
    DJ VARCHAR(4000) DEFAULT '',
    XMHS_ID INTEGER DEFAULT -1,
    DBck_ID INTEGER DEFAULT -1,
    PRIMARY KEY (pzlx, CerID, RowID)
);
CREATE INDEX AutoCerChild_ClassCode ON AutoCerChild (ClassCode);

-- Receipts (KuanXiangLB 1) and refunds (2).
CREATE TABLE Receipt (
    PJHM VARCHAR(30) PRIMARY KEY,
    SDRQ TIMESTAMP,
    SDDW INTEGER DEFAULT 0,
    SDKM VARCHAR(60) DEFAULT '',
    JinE DOUBLE PRECISION DEFAULT 0,
    ZFDW INTEGER DEFAULT 0,
    ZFKM VARCHAR(60) DEFAULT '',
    XiFu VARCHAR(50) DEFAULT '',
    BeiZhu VARCHAR(50) DEFAULT '',
    XJLL INTEGER DEFAULT 0,
    KuanXiangLB SMALLINT DEFAULT 1,
    MKJS SMALLINT DEFAULT 0,
    IsChenDui SMALLINT DEFAULT 0,
    ChenDuiBH VARCHAR(20) DEFAULT '',
    IsPrint SMALLINT DEFAULT 0,
    ZF SMALLINT DEFAULT 0,
    Flag SMALLINT DEFAULT 0,
    CerHM VARCHAR(30) DEFAULT '',
    LoginUser VARCHAR(100) DEFAULT '',
    LoginDate TIMESTAMP
);
CREATE INDEX Receipt_SDKM ON Receipt (SDKM);
CREATE INDEX Receipt_ZFKM ON Receipt (ZFKM);
