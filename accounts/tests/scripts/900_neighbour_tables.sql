-- Tables of neighbouring areas that the chart of accounts reads, in the few columns it reads, for
-- a database whose schema does not hold them yet; where the schema brings them these do nothing.
CREATE TABLE IF NOT EXISTS FZHS (
    ID {{AUTOID}},
    Name VARCHAR(50) NOT NULL,
    Field VARCHAR(63) NOT NULL UNIQUE
);
CREATE TABLE IF NOT EXISTS FZBZ (
    ID {{AUTOID}},
    Name VARCHAR(50) NOT NULL,
    Field VARCHAR(63) NOT NULL UNIQUE
);
CREATE TABLE IF NOT EXISTS CerDetail (
    AutoNum INTEGER NOT NULL,
    RowsCount INTEGER NOT NULL,
    ClassCate VARCHAR(60)
);
CREATE TABLE IF NOT EXISTS jxcXiaoShouMaster (
    AutoNum INTEGER PRIMARY KEY,
    bianhao VARCHAR(40),
    Code VARCHAR(60),
    jsren VARCHAR(100)
);
CREATE TABLE IF NOT EXISTS jxcCaiGouMaster (
    AutoNum INTEGER PRIMARY KEY,
    bianhao VARCHAR(40),
    Code VARCHAR(60),
    jsren VARCHAR(100)
);
