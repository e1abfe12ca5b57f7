-- Whose settlement documents and statistical sheets a user may edit: AccountID may edit what
-- EditID made; EditName keeps that maker's name for the lists. A maker stamp is matched by its
-- code, so a renamed maker stays covered.
CREATE TABLE EditDJ (
    AccountID VARCHAR(50) NOT NULL,
    EditID VARCHAR(50) NOT NULL,
    EditName VARCHAR(100),
    PRIMARY KEY (AccountID, EditID)
);

-- The auxiliary dimensions in which a user is restricted (LX 1), and for each the item codes of
-- the items allowed (hsxmlist, each code followed by ","; iswl 1 while it holds any).
CREATE TABLE FzhsQX (
    AccountID VARCHAR(50) NOT NULL,
    hslx VARCHAR(63) NOT NULL,
    hsName VARCHAR(100) DEFAULT '',
    iswl SMALLINT DEFAULT 0,
    LX SMALLINT NOT NULL DEFAULT 1,
    hsxmlist TEXT,
    PRIMARY KEY (AccountID, hslx, LX)
);
