-- The largest keys of the project and cash-flow item tables, Null while a table is empty; new
-- items take the next one.
CREATE VIEW Qitemmax AS SELECT max(ID) AS MaxID FROM XMHS_ID;
CREATE VIEW QcashItemMax AS SELECT max(cashItemID) AS MaxID FROM cashItemName;
