-- Users, sign-in rights and account sets of the whole site.

-- One row per user. Password holds a salted hash (never the password itself); qx = 1 lets the
-- user sign in, any other value disables the user.
CREATE TABLE ACCOUNT (
    AccountID VARCHAR(20) NOT NULL,
    Name VARCHAR(50),
    Password VARCHAR(128),
    qx SMALLINT DEFAULT 1
);
CREATE INDEX ACCOUNT_AccountID ON ACCOUNT (AccountID);

-- The user table of the menu-rights class; a password written here is a salted hash as well.
CREATE TABLE S_Acc_User (
    Code VARCHAR(20) NOT NULL,
    PassWord VARCHAR(128)
);

-- One row per right (a menu item's caption) that a user holds in an account set.
CREATE TABLE popedom (
    AccountID VARCHAR(20) NOT NULL,
    ZT VARCHAR(100) NOT NULL,
    QX VARCHAR(100) NOT NULL
);
CREATE INDEX popedom_User ON popedom (AccountID, ZT);

-- One row per account set: its name, its own database, and its accounting supervisor's user code.
CREATE TABLE ZT (
    ZTName VARCHAR(100) NOT NULL PRIMARY KEY,
    ZTDataBase VARCHAR(100),
    KJZG VARCHAR(20)
);
