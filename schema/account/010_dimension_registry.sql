-- Data-defined auxiliary dimensions (FZHS) and the grouping dimensions of statistical sheets
-- (FZBZ). Field names the dimension's item table and every column that carries it; ID keeps the
-- registry in the order the dimensions were created, the one order every reader uses.
CREATE TABLE FZHS (
    ID {{AUTOID}},
    Name VARCHAR(50) NOT NULL,
    Field VARCHAR(63) NOT NULL UNIQUE
);

CREATE TABLE FZBZ (
    ID {{AUTOID}},
    Name VARCHAR(50) NOT NULL,
    Field VARCHAR(63) NOT NULL UNIQUE
);
