-- Two vouchers of one month never share a visible number (numbers 0 and below are not counted).
CREATE UNIQUE INDEX CerGather_MonthCerID ON CerGather (date_trunc('month', CerDate), CerID) WHERE CerID > 0;
