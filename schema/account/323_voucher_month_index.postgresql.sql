-- The account functions ask for the vouchers of a month, or up to a month, by the month of their
-- date alone. An index on that very expression (the one the functions write) lets the server find
-- a month's vouchers without reading every one, and tells its planner how many there are.
CREATE INDEX CerGather_Month ON CerGather ((CAST(EXTRACT(MONTH FROM CerDate) AS INTEGER)));
