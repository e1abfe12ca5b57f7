-- The groups and items of the three list bars: finance (DBM_G_Name/DBM_I_List), business
-- (_YW) and statistical ledger (_TZ). An item's caption is also the right code that permits it;
-- pl is the key that the main window maps to a window.
CREATE TABLE DBM_G_Name (MenuGroupID INTEGER NOT NULL PRIMARY KEY, MenuGroupName VARCHAR(50));
CREATE TABLE DBM_G_YW (MenuGroupID INTEGER NOT NULL PRIMARY KEY, MenuGroupName VARCHAR(50));
CREATE TABLE DBM_G_TZ (MenuGroupID INTEGER NOT NULL PRIMARY KEY, MenuGroupName VARCHAR(50));

CREATE TABLE DBM_I_List (
    MenuGroupID INTEGER NOT NULL,
    MenuItemID INTEGER NOT NULL,
    MenuItem VARCHAR(100),
    pl VARCHAR(100),
    PRIMARY KEY (MenuGroupID, MenuItemID)
);
CREATE TABLE DBM_I_List_YW (
    MenuGroupID INTEGER NOT NULL,
    MenuItemID INTEGER NOT NULL,
    MenuItem VARCHAR(100),
    pl VARCHAR(100),
    PRIMARY KEY (MenuGroupID, MenuItemID)
);
CREATE TABLE DBM_I_List_TZ (
    MenuGroupID INTEGER NOT NULL,
    MenuItemID INTEGER NOT NULL,
    MenuItem VARCHAR(100),
    pl VARCHAR(100),
    PRIMARY KEY (MenuGroupID, MenuItemID)
);
