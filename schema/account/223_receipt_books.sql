-- The receipt books handed out to the cashiers: 25 numbers a book, NextHM the number its next
-- receipt takes. A book's last number is unique within its year.
CREATE TABLE ShouJvGL (
    ID {{AUTOID}},
    NianDu INTEGER NOT NULL,
    KaiShiHM VARCHAR(30) NOT NULL,
    JieZhiHM VARCHAR(30) NOT NULL,
    NextHM VARCHAR(30) NOT NULL,
    LoginUser VARCHAR(100),
    LoginDate TIMESTAMP,
    HuiSouflag SMALLINT,
    huisouuser VARCHAR(100),
    huisoudate TIMESTAMP,
    UNIQUE (NianDu, JieZhiHM)
);
