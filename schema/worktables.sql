-- Work-file detail tables: the rows of the return being edited live in the
-- work data file while it is open in a LAN layout, and are copied between the
-- data file and the work file by position. data.sql and work.sql both include
-- this file, so each table has the same columns in the same order in both.
--
-- The eighteen tables, in the order the work-file step walks them:
--   GenkaTBL, IkuseiTBL, IryoUtiwakeTBL, JyotoMeisaiTBL, SyotokuUtiwakeTBL,
--   SyuUtiFdsnTBL, KessanTBL, OtherKeihiTBL, PLTBL, SisanTBL, TokusyuTBL,
--   TotiJyotoTBL, BukkenTBL, GensenCyosyuTBL, SK_JigyoSenjusyaTBL,
--   IryoOmutuTBL, SK_ZatsusonSaigaiTBL, SK_KifukinMeisaiTBL.
-- Tables owned by a schedule class are added below, in their own section,
-- by the change that builds that class.

-- ---------------------------------------------------------------------------
-- Tables no class of the engine owns (bookkeeping and statement screens of the
-- front end): the engine relies only on DecID and the columns named here.
-- ---------------------------------------------------------------------------

CREATE TABLE IkuseiTBL (
  DecID LONG,
  ID LONG
);
CREATE INDEX IkuseiTBL_DecID ON IkuseiTBL (DecID);

CREATE TABLE JyotoMeisaiTBL (
  DecID LONG,
  GyoNumber LONG
);
CREATE INDEX JyotoMeisaiTBL_DecID ON JyotoMeisaiTBL (DecID);

CREATE TABLE SyuUtiFdsnTBL (
  DecID LONG,
  収内ID LONG
);
CREATE INDEX SyuUtiFdsnTBL_DecID ON SyuUtiFdsnTBL (DecID);

CREATE TABLE SisanTBL (
  DecID LONG
);
CREATE INDEX SisanTBL_DecID ON SisanTBL (DecID);

CREATE TABLE TokusyuTBL (
  DecID LONG
);
CREATE INDEX TokusyuTBL_DecID ON TokusyuTBL (DecID);

CREATE TABLE TotiJyotoTBL (
  DecID LONG,
  DocKind LONG,
  GyoNumber LONG
);
CREATE INDEX TotiJyotoTBL_DecID ON TotiJyotoTBL (DecID);

CREATE TABLE BukkenTBL (
  DecID LONG
);
CREATE INDEX BukkenTBL_DecID ON BukkenTBL (DecID);

-- ---------------------------------------------------------------------------
-- Income: the breakdown and the withholding slips
-- ---------------------------------------------------------------------------

-- One row per entry of the income breakdown, GyoNumber 100, 200, ... (the
-- highest plus 100 for a new entry); CyohyoID 1. Keihi holds the expenses,
-- for business, agriculture and real estate the income.
CREATE TABLE SyotokuUtiwakeTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Syurui LONG,
  Syumoku TEXT,
  Jusyo1 TEXT,
  Jusyo2 TEXT,
  Tel TEXT,
  Suryo CURRENCY,
  Syunyu CURRENCY,
  Tax CURRENCY,
  TaxUti CURRENCY,
  Nengetu DATETIME,
  Keihi CURRENCY,
  Sasihiki CURRENCY,
  Syubetu LONG,
  SyotokuGokei CURRENCY,
  Nenkin CURRENCY,
  JyutakuKojyo CURRENCY,
  JyutakuKanou CURRENCY,
  SDate1 DATETIME,
  SDate2 DATETIME,
  TaisyokuKingaku1 CURRENCY,
  TaisyokuTax1 CURRENCY,
  TaisyokuShicyoson1 CURRENCY,
  TaisyokuDofuken1 CURRENCY,
  TaisyokuKingaku2 CURRENCY,
  TaisyokuTax2 CURRENCY,
  TaisyokuShicyoson2 CURRENCY,
  TaisyokuDofuken2 CURRENCY,
  TaisyokuKingaku3 CURRENCY,
  TaisyokuTax3 CURRENCY,
  TaisyokuShicyoson3 CURRENCY,
  TaisyokuDofuken3 CURRENCY,
  TaisyokuKojyo CURRENCY,
  SyusyokuDate DATETIME,
  TaisyokuDate DATETIME,
  Kinzoku LONG,
  ZatuKingaku1 CURRENCY,
  ZatuKingaku2 CURRENCY,
  ZatuKingaku3 CURRENCY,
  ZatuKingaku4 CURRENCY,
  ZatuTax1 CURRENCY,
  ZatuTax2 CURRENCY,
  ZatuTax3 CURRENCY,
  ZatuTax4 CURRENCY,
  SyuNyuUti CURRENCY,
  ZatuKingakuUti1 CURRENCY,
  ZatuKingakuUti2 CURRENCY,
  ZatuKingakuUti3 CURRENCY,
  ZatuKingakuUti4 CURRENCY,
  ZatuTaxUti1 CURRENCY,
  ZatuTaxUti2 CURRENCY,
  ZatuTaxUti3 CURRENCY,
  ZatuTaxUti4 CURRENCY,
  KyuTekiyoKbn1 TEXT,
  KyuTekiyoKbn2 TEXT,
  KyuKariireZan1 CURRENCY,
  KyuKariireZan2 CURRENCY,
  TaisyokuTeateYakuin CURRENCY,
  KinzokuYakuin LONG,
  KyuTokutei1 LONG,
  KyuTokutei2 LONG
);
CREATE INDEX SyotokuUtiwakeTBL_DecID ON SyotokuUtiwakeTBL (DecID, GyoNumber);

-- One row per salary withholding slip, GyoNumber 1, 2, ...; the dependants
-- (Fuyo...) and disabled persons (Syogai...) by group, one column each.
CREATE TABLE GensenCyosyuTBL (
  DecID LONG,
  GyoNumber LONG,
  Name TEXT,
  Furi TEXT,
  ZipCode TEXT,
  Jusyo1 TEXT,
  Jusyo2 TEXT,
  BirthDay DATETIME,
  Syumoku TEXT,
  Siharai CURRENCY,
  SiharaiUti CURRENCY,
  SiharaiKojyo CURRENCY,
  SyoKojyo CURRENCY,
  Gensen CURRENCY,
  GensenUti CURRENCY,
  KojyoHaigu LONG,
  HaitokuKojyo CURRENCY,
  Fuyo1 INTEGER,
  FuyoJyu1 INTEGER,
  FuyoUti2 INTEGER,
  Fuyo2 INTEGER,
  FuyoJyu2 INTEGER,
  Fuyo3 INTEGER,
  FuyoJyu3 INTEGER,
  NensyoFuyo INTEGER,
  SyogaiUti1 INTEGER,
  SyogaiToku1 INTEGER,
  Syogai1 INTEGER,
  SyogaiUti2 INTEGER,
  SyogaiToku2 INTEGER,
  Syogai2 INTEGER,
  SyogaiUti3 INTEGER,
  SyogaiToku3 INTEGER,
  Syogai3 INTEGER,
  SyogaiUti4 INTEGER,
  SyogaiToku4 INTEGER,
  Syogai4 INTEGER,
  SyogaiUti5 INTEGER,
  SyogaiToku5 INTEGER,
  Syogai5 INTEGER,
  SyakaiHoken CURRENCY,
  SyakaiHokenUti CURRENCY,
  SeimeiHoken CURRENCY,
  SongaiHoken CURRENCY,
  Jyutaku CURRENCY,
  TeirituKojyo CURRENCY,
  School TEXT,
  HaiguSyotoku CURRENCY,
  NenkinHoken CURRENCY,
  TyoSongaiHoken CURRENCY,
  PersonCheck LONG,
  JobDate DATETIME,
  SiharaiJusyo1 TEXT,
  SiharaiJusyo2 TEXT,
  SiharaiTEL TEXT,
  KokuminNenkin CURRENCY,
  JyutakuKanou CURRENCY,
  KyojyuDate1 DATETIME,
  KyojyuDate2 DATETIME,
  TekiyoKbn1 TEXT,
  TekiyoKbn2 TEXT,
  KariireZan1 CURRENCY,
  KariireZan2 CURRENCY,
  SeimeiHoken_New CURRENCY,
  SeimeiHoken_Old CURRENCY,
  KaigoiryouHoken CURRENCY,
  NenkinHoken_New CURRENCY,
  NenkinHoken_Old CURRENCY,
  Tokutei1 LONG,
  Tokutei2 LONG
);
CREATE INDEX GensenCyosyuTBL_DecID ON GensenCyosyuTBL (DecID, GyoNumber);

-- ---------------------------------------------------------------------------
-- Income: family employees
-- ---------------------------------------------------------------------------

-- One row per employee, GyoNumber 1 and 2 for the form's lines (100, 200, ...
-- for imported rows). MyNumber is emptied as soon as the number is stored: it
-- lives enciphered in the sub database under MyNumberID.
CREATE TABLE SK_JigyoSenjusyaTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Name TEXT,
  BirthDay DATETIME,
  Zokugara TEXT,
  Text TEXT,
  Kingaku CURRENCY,
  Furi TEXT,
  Sex LONG,
  MyNumber TEXT,
  MyNumberID TEXT
);
CREATE INDEX SK_JigyoSenjusyaTBL_DecID ON SK_JigyoSenjusyaTBL (DecID, GyoNumber);

-- ---------------------------------------------------------------------------
-- Deductions: the donation list
-- ---------------------------------------------------------------------------

-- Type selects the group: 1, 3, 7 to 11 donations under the deduction; 2, 4,
-- 5, 6, 12 donations for the credits. GyoNumber 1 to 99 within a group.
CREATE TABLE SK_KifukinMeisaiTBL (
  DecID LONG,
  GyoNumber LONG,
  Type LONG,
  Date DATETIME,
  Address TEXT,
  Name TEXT,
  Kingaku CURRENCY,
  Kubun LONG
);
CREATE INDEX SK_KifukinMeisaiTBL_DecID ON SK_KifukinMeisaiTBL (DecID, Type, GyoNumber);

-- ---------------------------------------------------------------------------
-- Deductions: medical expense breakdown and certificates, casualty loss
-- expenses
-- ---------------------------------------------------------------------------

-- The medical expense breakdown, one row per payment, entered by the front
-- end (GyoNumber orders the printed list): the patient, the payee, the amount
-- paid and the part of it reimbursed. The engine totals Siharai and Hoten.
CREATE TABLE IryoUtiwakeTBL (
  DecID LONG,
  GyoNumber LONG,
  Name TEXT,
  Siharaisaki TEXT,
  Siharai CURRENCY,
  Hoten CURRENCY
);
CREATE INDEX IryoUtiwakeTBL_DecID ON IryoUtiwakeTBL (DecID, GyoNumber);

-- The certificates of the medical expenses: 99 slots per return.
CREATE TABLE IryoOmutuTBL (
  DecID LONG,
  GyoNumber LONG,
  Date DATETIME,
  Syomeisyo TEXT,
  Name TEXT
);
CREATE INDEX IryoOmutuTBL_DecID ON IryoOmutuTBL (DecID, GyoNumber);

-- The payments of disaster-related expenses of the casualty loss: 99 slots
-- per return.
CREATE TABLE SK_ZatsusonSaigaiTBL (
  DecID LONG,
  GyoNumber LONG,
  Date DATETIME,
  Address TEXT,
  Name TEXT,
  Kingaku CURRENCY
);
CREATE INDEX SK_ZatsusonSaigaiTBL_DecID ON SK_ZatsusonSaigaiTBL (DecID, GyoNumber);

-- ---------------------------------------------------------------------------
-- Business statements: the agriculture (CyohyoID 501) and real-estate (502)
-- statements of the bookkeeping data
-- ---------------------------------------------------------------------------

-- The statement header, one row per statement. 減価償却印刷形式 3: the
-- depreciation is entered as a detailed print, not from GenkaTBL.
CREATE TABLE KessanTBL (
  DecID LONG,
  CyohyoID LONG,
  提出日 DATETIME,
  期首日 DATETIME,
  期末日 DATETIME,
  減価償却印刷形式 LONG
);
CREATE INDEX KessanTBL_DecID ON KessanTBL (DecID, CyohyoID);

-- The statement lines by line number (出力ID) with their settled amount.
CREATE TABLE PLTBL (
  DecID LONG,
  CyohyoID LONG,
  出力ID LONG,
  決算額 CURRENCY
);
CREATE INDEX PLTBL_DecID ON PLTBL (DecID, CyohyoID, 出力ID);

-- The statements' other lists, told apart by SerialNO (4: the family
-- employees, No 1, 2, ... with Text1 name, Text2 relationship, Number1 age,
-- Number2 months of work, and No 99 whose Number2 is the list's months).
CREATE TABLE OtherKeihiTBL (
  DecID LONG,
  CyohyoID LONG,
  SerialNO LONG,
  No LONG,
  Text1 TEXT,
  Text2 TEXT,
  Number1 LONG,
  Number2 LONG,
  Currency1 CURRENCY,
  Currency2 CURRENCY,
  Currency3 CURRENCY,
  Currency4 CURRENCY,
  Currency5 CURRENCY,
  Currency6 CURRENCY,
  Currency7 CURRENCY,
  Currency8 CURRENCY,
  Currency9 CURRENCY,
  Currency10 CURRENCY
);
CREATE INDEX OtherKeihiTBL_DecID ON OtherKeihiTBL (DecID, CyohyoID, SerialNO, No);

-- The depreciation schedules, one row per asset (償却ID within the return):
-- the asset's name, the depreciation calculator's record (CKS_GenkaCalcT) in
-- its order, and the statement screens' own columns.
CREATE TABLE GenkaTBL (
  DecID LONG,
  償却ID LONG,
  償却名1 TEXT,
  償却名2 TEXT,
  CyohyoID LONG,
  資産ID LONG,
  取得日 DATETIME,
  取得価額 CURRENCY,
  期首残高 CURRENCY,
  耐用年数 LONG,
  償却方法 LONG,
  償却率 CURRENCY,
  摘要１ TEXT,
  摘要２ TEXT,
  残存割合 CURRENCY,
  残存価額 CURRENCY,
  残存限度割合 CURRENCY,
  償却限度額 CURRENCY,
  経過月数 LONG,
  除却日 DATETIME,
  除却売却区分 LONG,
  償却基礎額 CURRENCY,
  当期償却費 CURRENCY,
  割増償却費 CURRENCY,
  償却費合計 CURRENCY,
  貸付割合 CURRENCY,
  経費算入額 CURRENCY,
  期末残高 CURRENCY,
  改定償却処理中 BOOLEAN,
  改定取得価額 CURRENCY,
  改定償却率 CURRENCY,
  調整前償却額 CURRENCY,
  保証率 DOUBLE,
  償却保証額 CURRENCY,
  期中増加 CURRENCY,
  期中減少 CURRENCY,
  償却額手入力 LONG
);
CREATE INDEX GenkaTBL_DecID ON GenkaTBL (DecID, CyohyoID, 償却ID);
