-- Auditing, posting, carrying and their undoing each set flags on every voucher of a month, and
-- posting marks the month's audit results; a page holds vouchers of one month. Only a half-empty
-- page takes a new version of each of its rows beside the old ones, without touching the indexes;
-- the versions an update leaves behind are cleared at the page's next update, so that the room
-- serves every such update, not only the first one. (85% left most row versions to new pages and
-- every index of the table, several times the work.)
ALTER TABLE CerGather SET (fillfactor = 50);
ALTER TABLE CerCheck SET (fillfactor = 50);
