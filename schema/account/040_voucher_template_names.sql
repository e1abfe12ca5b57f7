-- Names of the goods-module voucher templates; the database numbers AutoNum.
CREATE TABLE jxcCerMoldName (
    AutoNum {{AUTOID}},
    MoldName VARCHAR(100),
    CerClass INTEGER
);
