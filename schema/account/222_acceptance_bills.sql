-- Acceptance bills held in stock: one ChenDuiMain row a batch (the bills taken in together against
-- one receipt, numbered "CD" + yymm + a four-digit serial), one ChenDuiChild row a bill (the batch
-- number followed by the bill's position). A batch row is never deleted, so its number is never
-- given twice. IsCK: 0 in stock, 1 transferred, 2 discounted, 3 paid.
CREATE TABLE ChenDuiMain (
    ChenDuiBH VARCHAR(10) PRIMARY KEY,
    YongHu INTEGER,
    LoginUser VARCHAR(100) DEFAULT '',
    LoginDate TIMESTAMP
);

CREATE TABLE ChenDuiChild (
    ChenDuiCBH VARCHAR(20) PRIMARY KEY,
    ChenDuiBH VARCHAR(10) NOT NULL,
    ChuPiaoRQ TIMESTAMP,
    DaoQiRQ TIMESTAMP,
    PiaoHao VARCHAR(50) DEFAULT '',
    ChuPiaoR VARCHAR(100) DEFAULT '',
    FuKuanYH VARCHAR(100) DEFAULT '',
    JinE DOUBLE PRECISION DEFAULT 0,
    BeiZhu VARCHAR(200) DEFAULT '',
    IsCK SMALLINT NOT NULL DEFAULT 0,
    ZFDW INTEGER,
    ZFUser VARCHAR(100),
    ZFDate TIMESTAMP
);
CREATE INDEX ChenDuiChild_ChenDuiBH ON ChenDuiChild (ChenDuiBH);
CREATE INDEX Receipt_ChenDuiBH ON Receipt (ChenDuiBH);
