-- The bank's statement items of the bank accounts, typed in for the reconciliation; the database
-- numbers AutoNum. YHDP (on these rows and on CerDetail) is 1 once a user has ticked the item in
-- the reconciliation, 0 while it is outstanding.
CREATE TABLE DBBankAccount (
    AutoNum {{AUTOID}},
    CateCode VARCHAR(60) NOT NULL,
    RQ TIMESTAMP NOT NULL,
    YHPiaoHao VARCHAR(30),
    Debit DOUBLE PRECISION DEFAULT 0,
    Credit DOUBLE PRECISION DEFAULT 0,
    YHDP SMALLINT DEFAULT 0
);

CREATE INDEX DBBankAccount_CateCode ON DBBankAccount (CateCode, YHDP);
