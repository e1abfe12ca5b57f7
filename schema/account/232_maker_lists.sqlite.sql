-- The makers whose documents a user may audit: one row per maker code of the RYIDlist of each of
-- the user's audit rights (PJlxQX, LX 1). Callers filter AccountID.
CREATE VIEW Fn_StringSplitToTableXML_PJlxQX AS
WITH RECURSIVE MakerParts(AccountID, pjlx, ID, rest) AS (
    SELECT AccountID, PJlx, '', RYIDlist FROM PJlxQX WHERE LX = 1 AND RYIDlist IS NOT NULL
    UNION ALL
    SELECT AccountID, pjlx,
           CASE WHEN instr(rest, ',') > 0 THEN substr(rest, 1, instr(rest, ',') - 1) ELSE rest END,
           CASE WHEN instr(rest, ',') > 0 THEN substr(rest, instr(rest, ',') + 1) ELSE '' END
    FROM MakerParts WHERE rest <> ''
)
SELECT AccountID, ID, pjlx FROM MakerParts WHERE ID <> '';
