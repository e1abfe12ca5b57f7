-- The accounts as the opening-balance window lists them (partner sub-accounts are entered in the
-- partner window and left out), and the partner sub-accounts with their partners' names. The
-- flag columns of data-defined dimensions are read from Category through the dimension registry,
-- since a view's column list is fixed when it is created.
CREATE VIEW QCateSurplus AS
SELECT Code, Name, SurDir, Type, Layering, Detail, wldw AS Wldw, XMHS_ID AS xmhs_id, CKGL,
       Quantity, Unit, CodeXH
FROM Category
WHERE NOT (coalesce(Detail, 0) = 1 AND coalesce(wldw, 0) = 1);

CREATE VIEW QCustmerChild AS
SELECT c.Code, coalesce(w.Name, c.Name) AS Name, c.Quantity, c.Unit, c.SurDir, c.CodeXH
FROM Category c
LEFT JOIN IDWldw w ON CAST(w.ID AS VARCHAR(20)) = trim(c.Name)
WHERE coalesce(c.Detail, 0) = 1 AND coalesce(c.wldw, 0) = 1;
