-- A change keeps every department and expense account of the asset with its share: as many as
-- the card has, so no width of its own.
ALTER TABLE GDZCbiandong ALTER COLUMN BuMen TYPE TEXT;
ALTER TABLE GDZCbiandong ALTER COLUMN KeMu TYPE TEXT;
