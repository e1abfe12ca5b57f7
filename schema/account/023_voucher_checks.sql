-- The recorded results of a voucher's audit checks, one row per voucher number and month.
-- CerMonth is the year, "." and the month without zero fill (2015.3); JiZhang is posting's mark.
-- A row says the checks were run, not that the voucher is audited (CerGather.ShenHeFlag).
CREATE TABLE CerCheck (
    CerMonth VARCHAR(10) NOT NULL,
    CerID INTEGER NOT NULL,
    fenlusl SMALLINT NOT NULL DEFAULT 0,
    Mingxi SMALLINT NOT NULL DEFAULT 0,
    JianDaiph SMALLINT NOT NULL DEFAULT 0,
    JianDaizero SMALLINT NOT NULL DEFAULT 0,
    JiZhang SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (CerMonth, CerID)
);
