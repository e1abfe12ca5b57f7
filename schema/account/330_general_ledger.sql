-- The general-ledger postings: one row per first-level account per posting run of the account
-- summary, dated with the business date of the run. ID keeps the rows of one day in posting order.
CREATE TABLE ZhongZhang (
    ID {{AUTOID}},
    JiZhangRQ TIMESTAMP NOT NULL,
    Summary VARCHAR(50),
    ClassCate VARCHAR(50) NOT NULL,
    Debit DOUBLE PRECISION,
    Credit DOUBLE PRECISION
);
CREATE INDEX ZhongZhang_ClassCate ON ZhongZhang (ClassCate, JiZhangRQ);
