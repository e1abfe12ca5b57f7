-- The template rows of the fixed and mixed statistical table types: the rows every new sheet of
-- such a type starts with, in Rowcounts order. A row carries no values, an indicator's values or
-- a flag (ZBID the item of sldgZHiBiao, 0 for none). Rowcounts keeps fractions so that a row can
-- be put between two others.
CREATE TABLE sldgjichubiaoMB (
    ID {{AUTOID}},
    code VARCHAR(60) NOT NULL,
    Rowcounts DOUBLE PRECISION DEFAULT 0,
    activelines SMALLINT DEFAULT 0,
    ZBID INTEGER DEFAULT 0,
    ZB_code VARCHAR(20) DEFAULT '',
    ZBname VARCHAR(200) NOT NULL,
    TJbm VARCHAR(40) DEFAULT '',
    unit VARCHAR(20) DEFAULT '',
    BZ VARCHAR(400) DEFAULT '',
    Tjzb SMALLINT DEFAULT 0,
    ValuTYPE INTEGER DEFAULT 0,
    BQsldec SMALLINT DEFAULT -1,
    BQjedec SMALLINT DEFAULT -1,
    TQsldec SMALLINT DEFAULT -1,
    TQjedec SMALLINT DEFAULT -1,
    Tjbzllen INTEGER DEFAULT 0
);
CREATE INDEX sldgjichubiaoMB_code ON sldgjichubiaoMB (code, Rowcounts);
CREATE INDEX sldgjichubiaoMB_ZBID ON sldgjichubiaoMB (ZBID);
CREATE INDEX sldgZHiBiao_PreItem ON sldgZHiBiao (PreItem);
