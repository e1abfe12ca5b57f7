-- The report functions total an indicator's rows of the sheets of a month: they find those rows
-- through the indicator instead of every row of the month's sheets.
CREATE INDEX sldgjichubiaoChild_ZBID ON sldgjichubiaoChild (ZBID, gdorzy, AutoNum);
