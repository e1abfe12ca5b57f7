-- Per-user rights on accounts. LX 0: the user may put the account on vouchers; LX 1: the user may
-- see its books. iswl 1 grants a partner control account, which covers its direct sub-accounts.
CREATE TABLE CateQX (
    AccountID VARCHAR(50) NOT NULL,
    Cate VARCHAR(60) NOT NULL,
    LX SMALLINT NOT NULL DEFAULT 0,
    iswl SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX CateQX_User ON CateQX (AccountID, LX);
