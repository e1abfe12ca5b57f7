-- Tables that the report functions read and later areas fill: the goods catalogue, the
-- statistical table types and the statistical sheets. Each grouping of FZBZ adds its switch and
-- placement column (Field, Field_dir) to the table types and its item column to the sheet headers
-- and rows when it is created.

-- The goods catalogue, a tree: Detail 1 = a goods item, 0 = a group. Document rows hold the
-- item's Name, not its ID.
CREATE TABLE jxcPingZhong (
    ID INTEGER PRIMARY KEY,
    Code VARCHAR(20) NOT NULL UNIQUE,
    Name VARCHAR(200) NOT NULL,
    Unit VARCHAR(20),
    GuiGe VARCHAR(100),
    XingHao VARCHAR(100),
    PreItem INTEGER,
    Detail SMALLINT DEFAULT 0,
    TXCode VARCHAR(60) DEFAULT '',
    ZJM VARCHAR(60) DEFAULT '',
    BeiZhu VARCHAR(400) DEFAULT ''
);
CREATE INDEX jxcPingZhong_PreItem ON jxcPingZhong (PreItem);

-- Statistical table types: per grouping a switch and its placement (1 and 1 = on the header).
CREATE TABLE sldgJiChuBiaoLX (
    Code VARCHAR(60) PRIMARY KEY,
    Name VARCHAR(200) NOT NULL,
    BBLB_FZ SMALLINT DEFAULT 0,
    BBLB_FZ_dir SMALLINT DEFAULT 0,
    TJBZ_FZ SMALLINT DEFAULT 0,
    TJBZ_FZ_dir SMALLINT DEFAULT 0
);

-- Statistical sheets: a header and its rows (gdorzy 1 = fixed part, 0 = free part). The grouping
-- columns hold item IDs, on the header or on the rows as the table type places them.
CREATE TABLE sldgjichubiaoMaster (
    AutoNum INTEGER PRIMARY KEY,
    code VARCHAR(60),
    baobiaoDate TIMESTAMP,
    ShengHe SMALLINT NOT NULL DEFAULT 0,
    BBLB_FZ INTEGER,
    TJBZ_FZ INTEGER
);
CREATE INDEX sldgjichubiaoMaster_code ON sldgjichubiaoMaster (code, baobiaoDate);

CREATE TABLE sldgjichubiaoChild (
    AutoNum INTEGER NOT NULL,
    gdorzy SMALLINT NOT NULL DEFAULT 1,
    ZBID INTEGER,
    BQshuliang DOUBLE PRECISION,
    BQjiner DOUBLE PRECISION,
    TQshuliang DOUBLE PRECISION,
    TQjiner DOUBLE PRECISION,
    BBLB_FZ INTEGER,
    TJBZ_FZ INTEGER
);
CREATE INDEX sldgjichubiaoChild_AutoNum ON sldgjichubiaoChild (AutoNum);
