-- The books read a period of vouchers by date: months and date ranges are ranges of CerDate.
CREATE INDEX CerGather_CerDate ON CerGather (CerDate);
