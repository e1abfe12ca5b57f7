-- The page formats of the printed books (账页格式): 1 the amount style, any other number the
-- quantity-amount style. The print windows list them in the order read.
CREATE TABLE IF NOT EXISTS IDPaperClass (
    ID INTEGER PRIMARY KEY,
    Name VARCHAR(40) NOT NULL
);
INSERT INTO IDPaperClass (ID, Name) VALUES (1, '金额式');
INSERT INTO IDPaperClass (ID, Name) VALUES (2, '数量金额式');
