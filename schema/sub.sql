-- The sub database (VIVEraz2021Sub.mdb): enciphered personal numbers, one row
-- per entry keyed by a 32-character GUID text, and the data identifier.
-- Opened with the personal-number pass phrase as its password.

CREATE TABLE MyNumInfo (
  MyNumID TEXT PRIMARY KEY,
  MyNumVal TEXT
);

CREATE TABLE SysInfoTBL (
  DataID TEXT
);
