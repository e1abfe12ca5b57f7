-- Document lines name their goods, matched to the catalogue with the case ignored: the match reads
-- this index instead of every goods row for every line.
CREATE INDEX jxcPingZhong_LowerName ON jxcPingZhong (lower(Name));
