-- What the item picker reads of the statistical ledger: the indicators and flags and the report
-- categories.
CREATE TABLE sldgZHiBiao (
    ID {{AUTOID}},
    Code VARCHAR(20) NOT NULL UNIQUE,
    NAME VARCHAR(200) NOT NULL,
    ZJM VARCHAR(1000) DEFAULT '',
    PreItem INTEGER,
    Unit VARCHAR(20) DEFAULT '',
    BeiZhu VARCHAR(4000) DEFAULT '',
    activelines SMALLINT DEFAULT 0,
    TJBM VARCHAR(40) DEFAULT '',
    Tjzb SMALLINT DEFAULT 0,
    ValuTYPE INTEGER DEFAULT 0,
    BQsldec SMALLINT DEFAULT -1,
    BQjedec SMALLINT DEFAULT -1,
    TQsldec SMALLINT DEFAULT -1,
    TQjedec SMALLINT DEFAULT -1,
    Tjbzllen INTEGER DEFAULT 0,
    Detail SMALLINT DEFAULT 0,
    delflag SMALLINT DEFAULT 0
);

CREATE TABLE BBLB_FZ (
    ID INTEGER PRIMARY KEY,
    PreItem INTEGER,
    Name VARCHAR(200) NOT NULL,
    BeiZhu VARCHAR(400) DEFAULT '',
    Lock SMALLINT DEFAULT 0
);
