-- The item of one dimension in a combination: GetFZIndex gives the 1-based position of a field
-- among the comma-separated fields of an fzType list (whole fields, letter case ignored; 0 when
-- absent), GetIndexValue the item ID at that position of an IDNumber list (Null when none).
-- SQLite has the same two functions from the program.
CREATE OR REPLACE FUNCTION GetFZIndex(field TEXT, list TEXT) RETURNS INTEGER LANGUAGE sql IMMUTABLE AS $$
    SELECT COALESCE((SELECT t.ord::INTEGER FROM unnest(string_to_array(list, ',')) WITH ORDINALITY AS t(item, ord)
                     WHERE lower(btrim(t.item)) = lower(btrim(field)) ORDER BY t.ord LIMIT 1), 0)
$$;

CREATE OR REPLACE FUNCTION GetIndexValue(list TEXT, pos INTEGER) RETURNS INTEGER LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN pos IS NULL OR pos < 1 THEN NULL
                ELSE (SELECT CASE WHEN btrim(t.item) ~ '^-?[0-9]+$' THEN btrim(t.item)::INTEGER END
                      FROM unnest(string_to_array(list, ',')) WITH ORDINALITY AS t(item, ord) WHERE t.ord = pos)
           END
$$;
