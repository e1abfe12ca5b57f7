-- The columns the bill-type manager's list can show: one triple per column (shown flag named
-- after the jxcPiaojuLX column, title, width in twips), in the order of the list. Code, Name and
-- Detail come first and are always shown.
CREATE TABLE jxcrowListOption (
    Code SMALLINT, Code_Title VARCHAR(40), Code_Width INTEGER,
    Name SMALLINT, Name_Title VARCHAR(40), Name_Width INTEGER,
    Detail SMALLINT, Detail_Title VARCHAR(40), Detail_Width INTEGER,
    ZJM SMALLINT, ZJM_Title VARCHAR(40), ZJM_Width INTEGER,
    typeName SMALLINT, typeName_Title VARCHAR(40), typeName_Width INTEGER,
    PathName SMALLINT, PathName_Title VARCHAR(40), PathName_Width INTEGER,
    BHSign1 SMALLINT, BHSign1_Title VARCHAR(40), BHSign1_Width INTEGER,
    BHSign2 SMALLINT, BHSign2_Title VARCHAR(40), BHSign2_Width INTEGER,
    BHSign3 SMALLINT, BHSign3_Title VARCHAR(40), BHSign3_Width INTEGER,
    BHSign4 SMALLINT, BHSign4_Title VARCHAR(40), BHSign4_Width INTEGER,
    BHSign5 SMALLINT, BHSign5_Title VARCHAR(40), BHSign5_Width INTEGER,
    BHSign6 SMALLINT, BHSign6_Title VARCHAR(40), BHSign6_Width INTEGER,
    Quantity SMALLINT, Quantity_Title VARCHAR(40), Quantity_Width INTEGER,
    Unit SMALLINT, Unit_Title VARCHAR(40), Unit_Width INTEGER,
    YPjs SMALLINT, YPjs_Title VARCHAR(40), YPjs_Width INTEGER,
    CKGL SMALLINT, CKGL_Title VARCHAR(40), CKGL_Width INTEGER,
    WLDW SMALLINT, WLDW_Title VARCHAR(40), WLDW_Width INTEGER,
    YHkm SMALLINT, YHkm_Title VARCHAR(40), YHkm_Width INTEGER,
    xmhs SMALLINT, xmhs_Title VARCHAR(40), xmhs_Width INTEGER,
    DDName SMALLINT, DDName_Title VARCHAR(40), DDName_Width INTEGER
);
INSERT INTO jxcrowListOption VALUES (
    1, '代码', 1500,
    1, '名称', 2400,
    1, '明细类别', 900,
    1, '助记符', 1200,
    1, '票据分类', 900,
    0, '类别全称', 3600,
    1, '编号前导符', 1000,
    1, '编号第一段', 1000,
    1, '编号弟二段', 1000,
    1, '编号弟三段', 1000,
    1, '编号弟四段', 1000,
    1, '编号弟五段', 1000,
    1, '数量合计', 900,
    1, '计量单位', 900,
    0, '按验票方式出(入)库、结算', 1200,
    1, '仓库管理', 900,
    1, '往来单位核算', 1200,
    0, '银行科目', 900,
    0, '项目核算', 900,
    0, '录入依据', 1500
);
