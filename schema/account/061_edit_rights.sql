-- Whose vouchers a user may edit: AccountID (the user who holds the right) may edit the vouchers
-- made by EditID; EditName keeps that maker's name for the lists.
CREATE TABLE EditPZ (
    AccountID VARCHAR(50) NOT NULL,
    EditID VARCHAR(50) NOT NULL,
    EditName VARCHAR(100),
    PRIMARY KEY (AccountID, EditID)
);
