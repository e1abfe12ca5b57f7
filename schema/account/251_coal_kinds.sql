-- The coal kinds of the coal documents: their lines name a kind by ID (PingZhong), and the
-- counterpart readings and the line summaries show its NAME.
CREATE TABLE IF NOT EXISTS GRHS_ID (
    ID INTEGER PRIMARY KEY,
    NAME VARCHAR(100) NOT NULL
);
