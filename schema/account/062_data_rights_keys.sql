-- An account right keeps the account's path as it stood when the right was granted, and a user,
-- an account and a kind make one row: a second grant of the same right is no second row, so one
-- removal always ends it. Rights written twice before the key are merged into one.
ALTER TABLE CateQX ADD COLUMN CateName VARCHAR(1000) DEFAULT '';
CREATE TABLE CateQX_Merged AS
    SELECT AccountID, Cate, LX, max(iswl) AS iswl FROM CateQX GROUP BY AccountID, Cate, LX;
DELETE FROM CateQX;
INSERT INTO CateQX (AccountID, Cate, LX, iswl) SELECT AccountID, Cate, LX, iswl FROM CateQX_Merged;
DROP TABLE CateQX_Merged;
CREATE UNIQUE INDEX CateQX_Grant ON CateQX (AccountID, Cate, LX);
