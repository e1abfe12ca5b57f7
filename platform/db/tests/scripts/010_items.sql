-- A table with every column kind the schema uses, written once for both engines.
CREATE TABLE Item (
    ID {{AUTOID}},
    Code VARCHAR(40) NOT NULL UNIQUE,
    Name VARCHAR(100),
    Amount DOUBLE PRECISION DEFAULT 0,
    Flag SMALLINT DEFAULT 0,
    Stamp TIMESTAMP,
    Picture {{BLOB}}
);
INSERT INTO Item (Code, Name) VALUES ('1001', '库存现金; 含分号');
