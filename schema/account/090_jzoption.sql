-- The period-control row of the account set (at most one row): the book-opening date (Null until
-- the books are opened), the opening month, and the last closed month (Null while none is closed;
-- 13 marks a previous-year copy). Every writer reads it before it writes.
CREATE TABLE JZOption (
    JianZhang TIMESTAMP,
    JianZhangM SMALLINT NOT NULL,
    JieZhangM SMALLINT
);
