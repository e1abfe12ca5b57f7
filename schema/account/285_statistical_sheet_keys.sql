-- The keys of the statistical sheets: a number is given once per table type (sheets without a
-- number, which no list shows, stay outside it), and a line's place in its grid once per sheet.
CREATE UNIQUE INDEX sldgjichubiaoMaster_number ON sldgjichubiaoMaster (code, BianHao) WHERE BianHao <> '';
CREATE UNIQUE INDEX sldgjichubiaoChild_place ON sldgjichubiaoChild (AutoNum, gdorzy, RowCounts);
