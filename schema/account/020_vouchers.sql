-- Vouchers: one CerGather row a voucher, one CerDetail row a line. AutoNum is given by the
-- voucher writers (the largest so far plus 1, under the write lock); CerID counts from 1 in
-- each month. The item column of each FZHS dimension is added to CerDetail with the dimension.
CREATE TABLE CerGather (
    AutoNum INTEGER PRIMARY KEY,
    CerID INTEGER NOT NULL,
    CerDate TIMESTAMP NOT NULL,
    Enclosure INTEGER DEFAULT 0,
    ZhiDan VARCHAR(100),
    ShenHeFlag SMALLINT NOT NULL DEFAULT 0,
    ShenHe VARCHAR(100),
    JiZhangFlag SMALLINT NOT NULL DEFAULT 0,
    JiZhang VARCHAR(100),
    JiZZFlag SMALLINT NOT NULL DEFAULT 0,
    JiZZ VARCHAR(100)
);

CREATE TABLE CerDetail (
    AutoNum INTEGER NOT NULL,
    RowsCount INTEGER NOT NULL,
    ClassCate VARCHAR(50),
    Summary VARCHAR(200),
    Debit_fs DOUBLE PRECISION DEFAULT 0,
    Credit_fs DOUBLE PRECISION DEFAULT 0,
    DJ DOUBLE PRECISION,
    DQuantity DOUBLE PRECISION,
    CQuantity DOUBLE PRECISION,
    YHPiaoJvHao VARCHAR(30),
    HuiPiaoHM VARCHAR(50),
    xmhs_ID INTEGER,
    DBck_ID INTEGER,
    CashRun_ID INTEGER,
    YHDP SMALLINT DEFAULT 0,
    PRIMARY KEY (AutoNum, RowsCount)
);

CREATE INDEX CerDetail_ClassCate ON CerDetail (ClassCate);

-- One row: the largest voucher key, Null while there is no voucher.
CREATE VIEW QCerMax AS SELECT max(AutoNum) AS MaxAutoNum FROM CerGather;
