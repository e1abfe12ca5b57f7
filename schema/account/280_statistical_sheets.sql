-- The whole record of a statistical sheet: the header's number, maker and audit stamps, the four
-- totals with their unit, and each line's place, indicator, value set-up, flag value and remark.
ALTER TABLE sldgjichubiaoMaster ADD COLUMN BianHao VARCHAR(60) DEFAULT '';
ALTER TABLE sldgjichubiaoMaster ADD COLUMN LoginUser VARCHAR(120) DEFAULT '';
ALTER TABLE sldgjichubiaoMaster ADD COLUMN ShengHeRen VARCHAR(120);
ALTER TABLE sldgjichubiaoMaster ADD COLUMN ShengHeDate TIMESTAMP;
ALTER TABLE sldgjichubiaoMaster ADD COLUMN BQ_SLhj DOUBLE PRECISION;
ALTER TABLE sldgjichubiaoMaster ADD COLUMN BQ_JEhj DOUBLE PRECISION;
ALTER TABLE sldgjichubiaoMaster ADD COLUMN TQ_SLhj DOUBLE PRECISION;
ALTER TABLE sldgjichubiaoMaster ADD COLUMN TQ_JEhj DOUBLE PRECISION;
ALTER TABLE sldgjichubiaoMaster ADD COLUMN unit VARCHAR(20);

ALTER TABLE sldgjichubiaoChild ADD COLUMN RowCounts INTEGER;
ALTER TABLE sldgjichubiaoChild ADD COLUMN ZBname VARCHAR(200) DEFAULT '';
ALTER TABLE sldgjichubiaoChild ADD COLUMN ZBBM VARCHAR(60) DEFAULT '';
ALTER TABLE sldgjichubiaoChild ADD COLUMN TJzb SMALLINT DEFAULT 0;
ALTER TABLE sldgjichubiaoChild ADD COLUMN MBid INTEGER DEFAULT 0;
ALTER TABLE sldgjichubiaoChild ADD COLUMN valuTYPE SMALLINT DEFAULT 0;
ALTER TABLE sldgjichubiaoChild ADD COLUMN unit VARCHAR(20);
ALTER TABLE sldgjichubiaoChild ADD COLUMN BQsldec SMALLINT;
ALTER TABLE sldgjichubiaoChild ADD COLUMN BQjedec SMALLINT;
ALTER TABLE sldgjichubiaoChild ADD COLUMN TQsldec SMALLINT;
ALTER TABLE sldgjichubiaoChild ADD COLUMN TQjedec SMALLINT;
ALTER TABLE sldgjichubiaoChild ADD COLUMN DCZC VARCHAR(500);
ALTER TABLE sldgjichubiaoChild ADD COLUMN Tjbzllen SMALLINT;
ALTER TABLE sldgjichubiaoChild ADD COLUMN BZ VARCHAR(400) DEFAULT '';
ALTER TABLE sldgjichubiaoChild ADD COLUMN activelines SMALLINT DEFAULT 0;
ALTER TABLE sldgjichubiaoChild ADD COLUMN Tjbz_FZ_Z VARCHAR(500);

CREATE VIEW QbaobiaoMAX AS SELECT max(AutoNum) AS MaxAutoNum FROM sldgjichubiaoMaster;
