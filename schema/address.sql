-- The address database (adrdata.mdb): postal codes and municipalities, read
-- only by the engine. All columns are text. Opened without a password.

CREATE TABLE AddressTable (
  PostNo TEXT,
  KenName TEXT,
  CityName TEXT,
  TownName TEXT,
  KenCode TEXT,
  TaxOfficeCode TEXT,
  LocPubEntCode TEXT
);
CREATE INDEX AddressTable_PostNo ON AddressTable (PostNo);

CREATE TABLE MunicipalTable (
  LocPubEntCode TEXT,
  KenCode TEXT,
  KenName TEXT,
  CityName TEXT,
  CityKana TEXT,
  CityIndex TEXT
);
CREATE INDEX MunicipalTable_KenCode ON MunicipalTable (KenCode);
