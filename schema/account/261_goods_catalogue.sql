-- The goods catalogue's own columns beside those the report functions read: packing quantity,
-- prices, the bill classes a good serves (DanjuLX text: "1,3," = classes 1 and 3), stopped and
-- stock-controlled flags.
ALTER TABLE jxcPingZhong ADD COLUMN bzsl DOUBLE PRECISION;
ALTER TABLE jxcPingZhong ADD COLUMN cg_price DOUBLE PRECISION;
ALTER TABLE jxcPingZhong ADD COLUMN xs_price DOUBLE PRECISION;
ALTER TABLE jxcPingZhong ADD COLUMN danjulx VARCHAR(40) DEFAULT '';
ALTER TABLE jxcPingZhong ADD COLUMN delflag SMALLINT DEFAULT 0;
ALTER TABLE jxcPingZhong ADD COLUMN kc SMALLINT DEFAULT 0;

-- The columns of the catalogue's list, in the list's fixed order: triples of shown flag, title
-- and width in twips.
CREATE TABLE jxcPZRowListOption (
    code SMALLINT, code_Title VARCHAR(40), code_Width INTEGER,
    name SMALLINT, name_Title VARCHAR(40), name_Width INTEGER,
    unit SMALLINT, unit_Title VARCHAR(40), unit_Width INTEGER,
    guige SMALLINT, guige_Title VARCHAR(40), guige_Width INTEGER,
    xinghao SMALLINT, xinghao_Title VARCHAR(40), xinghao_Width INTEGER,
    beizhu SMALLINT, beizhu_Title VARCHAR(40), beizhu_Width INTEGER,
    bzsl SMALLINT, bzsl_Title VARCHAR(40), bzsl_Width INTEGER,
    txcode SMALLINT, txcode_Title VARCHAR(40), txcode_Width INTEGER,
    danjulx SMALLINT, danjulx_Title VARCHAR(40), danjulx_Width INTEGER
);
INSERT INTO jxcPZRowListOption VALUES (
    1, '编号', 1500,
    1, '名称', 2400,
    1, '计量单位', 900,
    1, '规格', 1200,
    1, '型号', 1200,
    1, '说明', 2400,
    1, '包装数量', 900,
    1, '条码', 1500,
    1, '票据类型', 1200
);
