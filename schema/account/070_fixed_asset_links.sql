-- What voucher deletion reads and restores of the fixed assets: the asset cards with their
-- depreciation state and the voucher that recorded their addition, the depreciation history with
-- the voucher of each run, the depreciation expense accounts, the disposals and the monthly
-- workload of workload-method assets. The assets area adds the rest of its columns to them.
CREATE TABLE GDZCDJB (
    BianHao VARCHAR(50) PRIMARY KEY,
    Name VARCHAR(200),
    LeiJiZJ DOUBLE PRECISION DEFAULT 0,
    JingZhi DOUBLE PRECISION DEFAULT 0,
    ZheJiuRQ TIMESTAMP,
    RZYiTiZJQJS INTEGER DEFAULT 0,
    ZheJiuFF SMALLINT DEFAULT 0,
    RZkaishiSYRQ TIMESTAMP,
    PingZhengHao INTEGER,
    PingZhengRQ TIMESTAMP,
    JiZhangYuan VARCHAR(100)
);

CREATE TABLE GDZCzhejiu (
    BianHao VARCHAR(50) NOT NULL,
    ZheJiuRQ TIMESTAMP NOT NULL,
    ZheJiuJE DOUBLE PRECISION DEFAULT 0,
    LJZJ DOUBLE PRECISION DEFAULT 0,
    JZ DOUBLE PRECISION DEFAULT 0,
    PingZhengRQ TIMESTAMP,
    PingZhengHao INTEGER,
    JiZhangYuan VARCHAR(100),
    CaoZuoYuan VARCHAR(100)
);
CREATE INDEX GDZCzhejiu_BianHao ON GDZCzhejiu (BianHao, ZheJiuRQ);

CREATE TABLE GDZChskm (
    BianHao VARCHAR(50),
    KeMuDM VARCHAR(60) NOT NULL
);

CREATE TABLE GDZCjianshao (
    BianHao VARCHAR(50) NOT NULL,
    JianShaoRQ TIMESTAMP
);

CREATE TABLE GDZCgzl (
    BianHao VARCHAR(50) NOT NULL,
    RiQi TIMESTAMP NOT NULL,
    GongZuoLiang DOUBLE PRECISION DEFAULT 0,
    Lock SMALLINT DEFAULT 0
);
