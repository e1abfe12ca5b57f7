-- "An account and its sub-accounts" is Code = ? OR Code LIKE '<code>-%'. Outside the C collation
-- an ordinary index serves only the equality, so the LIKE read every voucher line; a pattern index
-- serves both halves. (SQLite reads the ordinary index for both, as its LIKE is case-sensitive.)
CREATE INDEX CerDetail_ClassCatePattern ON CerDetail (ClassCate text_pattern_ops);

-- Auditing, posting and carrying set flags on a month of vouchers at a time. Room left in each
-- page lets the server write the new row versions beside the old ones without touching the
-- indexes, which makes such updates several times cheaper.
ALTER TABLE CerGather SET (fillfactor = 85);
