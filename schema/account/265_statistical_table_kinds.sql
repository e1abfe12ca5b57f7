-- Statistical table types as a tree (Detail 1 = a table type, 0 = a group) with their layout
-- kind: jichuBS 1 fixed, 2 free, 3 mixed.
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN CodeXH VARCHAR(120) DEFAULT '';
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN Detail SMALLINT DEFAULT 1;
ALTER TABLE sldgJiChuBiaoLX ADD COLUMN jichuBS SMALLINT DEFAULT 1;
