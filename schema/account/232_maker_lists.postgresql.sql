-- The makers whose documents a user may audit: one row per maker code of the RYIDlist of each of
-- the user's audit rights (PJlxQX, LX 1). Callers filter AccountID.
CREATE VIEW Fn_StringSplitToTableXML_PJlxQX AS
SELECT q.AccountID AS AccountID, m.ID AS ID, q.PJlx AS pjlx
FROM PJlxQX q CROSS JOIN LATERAL unnest(string_to_array(q.RYIDlist, ',')) AS m(ID)
WHERE q.LX = 1 AND m.ID <> '';
