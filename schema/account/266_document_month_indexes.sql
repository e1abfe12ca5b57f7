-- The report functions total the documents of a bill type in a month, of all goods or of some:
-- they read those documents, and a goods item's rows, through these instead of every document of
-- the side.
CREATE INDEX jxcCaiGouMaster_CodeDate ON jxcCaiGouMaster (code, danjuDate);
CREATE INDEX jxcXiaoShouMaster_CodeDate ON jxcXiaoShouMaster (code, danjuDate);
CREATE INDEX jxcCaiGouChild_PingZhong ON jxcCaiGouChild (PingZhong);
CREATE INDEX jxcXiaoShouChild_PingZhong ON jxcXiaoShouChild (PingZhong);
