-- Two vouchers of one month never share a visible number (numbers 0 and below are not counted).
-- Dates are stored as "yyyy-mm-dd hh:mm:ss" text, so the month is the first seven characters.
CREATE UNIQUE INDEX CerGather_MonthCerID ON CerGather (substr(CerDate, 1, 7), CerID) WHERE CerID > 0;
