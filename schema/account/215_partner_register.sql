-- The largest partner code, Null while the register is empty; a new partner takes the next one.
CREATE VIEW QWldwMax AS SELECT max(ID) AS MaxID FROM IDWldw;

-- Where the outside data source keeps the partners of each type: its table and the fields of the
-- code (taken as the mnemonic) and of the name. One row a partner type.
CREATE TABLE InCostmer (
    UserLB VARCHAR(100) PRIMARY KEY,
    TablName VARCHAR(100) DEFAULT '',
    FildName_ZJM VARCHAR(100) DEFAULT '',
    FildName_MingCheng VARCHAR(100) DEFAULT ''
);
