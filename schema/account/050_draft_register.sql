-- The register of bank drafts received: one row a draft, found by its serial XH. Voucher lines of
-- draft accounts refer to a draft by its number (CerDetail.HuiPiaoHM). The inquiry columns
-- ShouLiYH, ShouLiRQ, HuiDianRQ and KF are Null together while no inquiry is recorded.
CREATE TABLE HuiPiao (
    XH {{AUTOID}},
    HuiPiaoHM VARCHAR(50),
    ChengDuiDW VARCHAR(200),
    ShouDaoRQ TIMESTAMP,
    ChuPiaoRQ TIMESTAMP,
    BeiShuR INTEGER,
    DaoQiRQ TIMESTAMP,
    ChuPiaoYH VARCHAR(200),
    JinE DOUBLE PRECISION DEFAULT 0,
    ShouLiYH VARCHAR(200),
    ShouLiRQ TIMESTAMP,
    HuiDianRQ TIMESTAMP,
    KF SMALLINT,
    JinZhangPZH VARCHAR(50),
    cState VARCHAR(20),
    DuiYinPZH VARCHAR(50),
    ZuanZhangDW INTEGER,
    TianXianJE DOUBLE PRECISION,
    ChengBanR VARCHAR(100),
    ChengBanRQ TIMESTAMP,
    LoginUser VARCHAR(100),
    LoginDate TIMESTAMP
);
CREATE INDEX HuiPiao_HuiPiaoHM ON HuiPiao (HuiPiaoHM);
