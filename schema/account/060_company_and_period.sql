-- The company the account set keeps books for (one row, kept in the options window) and the
-- period-control row (at most one row: the book-opening date, Null until the books are opened; the
-- opening month; the last closed month, Null while none is closed, 13 marking a previous-year
-- copy). Every writer reads it before it writes. A new set starts with an empty company row and
-- with January as its opening month, its books not yet opened.
CREATE TABLE DWXX (
    Name VARCHAR(200),
    ShortName VARCHAR(100),
    Address VARCHAR(200),
    FRDB VARCHAR(50),
    YZBM VARCHAR(20),
    LXDH VARCHAR(50),
    CZ VARCHAR(50),
    EMail VARCHAR(100),
    SH VARCHAR(50),
    BZ1 VARCHAR(200),
    BZ2 VARCHAR(200),
    ZZShuiLv DOUBLE PRECISION DEFAULT 0
);
INSERT INTO DWXX (Name, ShortName, Address, FRDB, YZBM, LXDH, CZ, EMail, SH, BZ1, BZ2, ZZShuiLv)
VALUES ('', '', '', '', '', '', '', '', '', '', '', 0);

CREATE TABLE JZOption (
    JianZhang TIMESTAMP,
    JianZhangM SMALLINT NOT NULL,
    JieZhangM SMALLINT
);
INSERT INTO JZOption (JianZhang, JianZhangM, JieZhangM) VALUES (NULL, 1, NULL);
