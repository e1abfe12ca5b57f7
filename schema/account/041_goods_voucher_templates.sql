-- The lines of the goods-module voucher templates: template number and line number within it.
-- The debit text is kept in Credit and the credit text in Debit; stored rows rely on that.
CREATE TABLE jxcCerMold (
    AutoNum SMALLINT NOT NULL,
    XH SMALLINT NOT NULL,
    Show VARCHAR(200),
    CateCode VARCHAR(60),
    Credit VARCHAR(200),
    Debit VARCHAR(200),
    Quantity VARCHAR(200),
    DanJia VARCHAR(200),
    WLDW SMALLINT DEFAULT 0,
    FZHS1 VARCHAR(50),
    FZHSValue1 VARCHAR(200),
    FZHS2 VARCHAR(50),
    FZHSValue2 VARCHAR(200),
    FZHS3 VARCHAR(50),
    FZHSValue3 VARCHAR(200),
    PRIMARY KEY (AutoNum, XH)
);
