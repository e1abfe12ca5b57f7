-- The standard summaries that voucher lines and note fields pick their summary texts from.
CREATE TABLE IDSummary (
    IDSum INTEGER PRIMARY KEY,
    ZJM VARCHAR(60),
    Summary VARCHAR(200)
);

-- One row: the largest summary number, Null while there is none.
CREATE VIEW QIDSumMax AS SELECT max(IDSum) AS MaxIDSum FROM IDSummary;
