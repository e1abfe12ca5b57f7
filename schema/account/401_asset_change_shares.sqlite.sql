-- A change keeps every department and expense account of the asset with its share: as many as
-- the card has, so no width of its own (the table is built again: SQLite changes no column type).
CREATE TABLE GDZCbiandong_shares (
    BianHao VARCHAR(50) NOT NULL,
    BianDongRQ TIMESTAMP,
    BianDongFF INTEGER,
    CaoZuoYuan VARCHAR(100),
    XiangMu INTEGER,
    CunFangDD VARCHAR(50),
    BuMen TEXT,
    KeMu TEXT,
    BeiZhu VARCHAR(50),
    ShiYongQK SMALLINT DEFAULT -1
);
INSERT INTO GDZCbiandong_shares (BianHao, BianDongRQ, BianDongFF, CaoZuoYuan, XiangMu, CunFangDD, BuMen, KeMu, BeiZhu, ShiYongQK)
    SELECT BianHao, BianDongRQ, BianDongFF, CaoZuoYuan, XiangMu, CunFangDD, BuMen, KeMu, BeiZhu, ShiYongQK FROM GDZCbiandong;
DROP TABLE GDZCbiandong;
ALTER TABLE GDZCbiandong_shares RENAME TO GDZCbiandong;
CREATE UNIQUE INDEX GDZCbiandong_Date ON GDZCbiandong (BianHao, BianDongRQ);
CREATE UNIQUE INDEX GDZCbiandong_Start ON GDZCbiandong (BianHao) WHERE BianDongRQ IS NULL;
