-- The report functions find goods and indicators by name, and the items of projects, cash-flow
-- names and statistical flags by name with trailing blanks ignored: each lookup reads an index
-- instead of every row. The item tables of dimensions and groupings get theirs from the registry.
CREATE INDEX jxcPingZhong_Name ON jxcPingZhong (Name);
CREATE INDEX sldgZHiBiao_Name ON sldgZHiBiao (NAME);
CREATE INDEX sldgZHiBiao_TrimmedName ON sldgZHiBiao (rtrim(NAME));
CREATE INDEX XMHS_ID_TrimmedName ON XMHS_ID (rtrim(Name));
CREATE INDEX cashrunoffName_TrimmedName ON cashrunoffName (rtrim(cashRunoffName));
