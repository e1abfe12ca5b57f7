-- "An account and its sub-accounts" is Code = ? OR Code LIKE '<code>-%'. Outside the C collation
-- an ordinary index serves only the equality, so the LIKE read every voucher line; a pattern index
-- serves both halves. (SQLite reads the ordinary index for both, as its LIKE is case-sensitive.)
CREATE INDEX CerDetail_ClassCatePattern ON CerDetail (ClassCate text_pattern_ops);
