-- The sign-in log that Brenvio's window shows.
CREATE TABLE UserLogList (
    ComputerName VARCHAR(100),
    IP VARCHAR(50),
    LoginUser VARCHAR(50),
    SelAccount VARCHAR(100),
    DoModules VARCHAR(200),
    RndNum VARCHAR(50),
    LoginTime TIMESTAMP
);
