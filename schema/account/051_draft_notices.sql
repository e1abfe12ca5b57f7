-- Problem-draft notices: the numbers of drafts announced as problem drafts, each with its amount
-- and who entered or last changed it on which business date. Draft registration warns by number.
CREATE TABLE HPErrAsk (
    HPHM VARCHAR(50) NOT NULL PRIMARY KEY,
    HPJE DOUBLE PRECISION DEFAULT 0,
    LoginUser VARCHAR(100),
    LoginDate TIMESTAMP
);
