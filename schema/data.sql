-- The data file (viveraz2021.mdb): every table of the engine except those of
-- the work, sub and address files. Columns are in record order; the declared
-- types carry the store's value rules (see schema/README.md). Each subsystem
-- keeps its own section; a change that builds a table's owner adds the table
-- to its subsystem's section.

-- ===========================================================================
-- System frame: users and system information
-- ===========================================================================

CREATE TABLE UserTBL (
  UserID INTEGER PRIMARY KEY AUTOINCREMENT,
  UserNo LONG,
  UserName TEXT,
  Password TEXT,
  Authority LONG,
  NoKyoNo LONG,
  SisyoNo LONG
);
CREATE INDEX UserTBL_UserName ON UserTBL (UserName);

CREATE TABLE SysInfoTBL (
  DataID TEXT
);

-- ===========================================================================
-- Taxpayers: groups and the taxpayer register
-- ===========================================================================

CREATE TABLE GroupTBL (
  GroupID INTEGER PRIMARY KEY AUTOINCREMENT,
  NoKyoNo LONG,
  SisyoNo LONG,
  DataName TEXT
);
CREATE INDEX GroupTBL_NoKyoNo_SisyoNo ON GroupTBL (NoKyoNo, SisyoNo);

-- MyNumber is only ever emptied: the personal number itself lives enciphered
-- in the sub database, under the key MyNumberID.
CREATE TABLE KumiaiTbl (
  GroupID LONG,
  KumiaiNo TEXT,
  KumiaiID INTEGER PRIMARY KEY AUTOINCREMENT,
  UserName TEXT,
  Furi TEXT,
  ZipCode TEXT,
  Jusyo1 TEXT,
  Jusyo2 TEXT,
  Janjusyo1 TEXT,
  Janjusyo2 TEXT,
  Sex LONG,
  HeadName TEXT,
  Zokugara TEXT,
  BirthDay DATETIME,
  Tel TEXT,
  TelFlg LONG,
  HogenA TEXT,
  HogenB TEXT,
  HogenBun TEXT,
  HogenSon TEXT,
  Job TEXT,
  Yago TEXT,
  BankName TEXT,
  BankType LONG,
  BranchName TEXT,
  BranchType LONG,
  POName TEXT,
  AccountType LONG,
  Et TEXT,
  AccountNumber TEXT,
  ZeiOffice TEXT,
  ZeiManName TEXT,
  ZeiManJusyo1 TEXT,
  ZeiManJusyo2 TEXT,
  ZeiManTel TEXT,
  B_Type LONG,
  Password TEXT,
  HaveDoc LONG,
  SyuseiMode LONG,
  GyomuStatus LONG,
  BankName2 TEXT,
  BankType2 LONG,
  BranchName2 TEXT,
  BranchType2 LONG,
  AccountType2 LONG,
  Et2 TEXT,
  AccountNumber2 TEXT,
  NozeiType LONG,
  Biko1 TEXT,
  Biko2 TEXT,
  RiyoshaNo TEXT,
  JanJusyoCheck LONG,
  eTaxCheck LONG,
  AdrCode LONG,
  JanAdrCode LONG,
  SofuTokki TEXT,
  MyNumber TEXT,
  MyNumberID TEXT,
  SyogaiKbn CURRENCY,
  TsuchiKibo LONG,
  KotekiKyufu LONG
);
CREATE INDEX KumiaiTbl_GroupID_KumiaiNo ON KumiaiTbl (GroupID, KumiaiNo);

-- ===========================================================================
-- Declaration: the return, its form rows, guidance answers and income kinds
-- ===========================================================================

CREATE TABLE DeclarationTbl (
  DeclarationID INTEGER PRIMARY KEY AUTOINCREMENT,
  KumiaiID LONG,
  DecYear LONG,
  Spec LONG,
  DecType TEXT,
  B_Type LONG,
  Title LONG,
  UsedFlg BOOLEAN DEFAULT 0,
  NogyoSenjyu LONG,
  NogyoHaigu BOOLEAN DEFAULT 0,
  FudosanSenjyu LONG,
  FudosanHaigu BOOLEAN DEFAULT 0,
  OutputDate DATETIME,
  NaviMode TEXT,
  NogyoWari LONG,
  FudosanWari LONG,
  Men TEXT,
  ETax LONG,
  MenCheck LONG,
  MenGokeiSyotoku CURRENCY,
  NextUnNecessary LONG,
  IryoKubun LONG
);
CREATE INDEX DeclarationTbl_KumiaiID_DecYear ON DeclarationTbl (KumiaiID, DecYear);

-- The holder of a return's claim (UsedFlg), one row per claimed return:
-- Token names the holder's lock file "<data file>.claims/<Token>.lock",
-- which the holder keeps locked while it lives.
CREATE TABLE ClaimHolderTbl (
  DeclarationID LONG PRIMARY KEY,
  Token TEXT,
  Host TEXT,
  ProcessID LONG,
  UserName TEXT,
  Since DATETIME
);

-- Key of a row: (DecID, SType, GyoNumber); SType 1 form A, 2 form B, 3 third table.
CREATE TABLE SK_SinkokusyoTBL (
  DecID LONG,
  SType LONG,
  GyoNumber LONG,
  RecName TEXT,
  Kingaku CURRENCY,
  RType LONG,
  AutoCount LONG,
  Text1 TEXT,
  Text2 TEXT,
  "Check" TEXT
);
CREATE INDEX SK_SinkokusyoTBL_DecID ON SK_SinkokusyoTBL (DecID, SType, GyoNumber);

CREATE TABLE GuidanceTBL (
  DecID LONG,
  Q1 LONG, Q2 LONG, Q3 LONG, Q4 LONG, Q5 LONG, Q6 LONG, Q7 LONG,
  Q8 LONG, Q9 LONG, Q10 LONG, Q11 LONG, Q12 LONG, Q13 LONG, Q14 LONG,
  Q15 LONG, Q16 LONG, Q17 LONG, Q18 LONG, Q19 LONG, Q20 LONG, Q21 LONG
);
CREATE INDEX GuidanceTBL_DecID ON GuidanceTBL (DecID);

-- The income kinds (rows in kinds.sql); read only.
CREATE TABLE SyuruiTBL (
  SyuruiID LONG,
  Name TEXT,
  HyoID LONG,
  Sort LONG
);

-- ===========================================================================
-- Income
-- ===========================================================================

-- One head record (CyohyoID 0) and 22 kind records (CyohyoID 2 or 3) per return.
CREATE TABLE SK_SyotokuTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Syurui LONG,
  "Check" LONG,
  Syumoku TEXT,
  Syunyu CURRENCY,
  Keihi CURRENCY,
  JyotoTusan CURRENCY,
  JyotoKojyo CURRENCY,
  KakuSyotoku CURRENCY,
  TusanMae CURRENCY,
  TusanGo CURRENCY,
  KurikosiKojyo CURRENCY
);
CREATE INDEX SK_SyotokuTBL_DecID ON SK_SyotokuTBL (DecID);

-- Three public-pension payers per return (GyoNumber 1 to 3).
CREATE TABLE NenkinTBL (
  DecID LONG,
  GyoNumber LONG,
  Syurui LONG,
  Syumoku TEXT,
  Syunyu CURRENCY,
  Tax CURRENCY,
  TaxUti CURRENCY,
  Name TEXT,
  Jusyo TEXT,
  Tel TEXT
);
CREATE INDEX NenkinTBL_DecID ON NenkinTBL (DecID, GyoNumber);

-- One beef-cattle record per return. ZeiGaku holds the part of the beef-cattle
-- receipts; the column "10-5Per" the amount of the percentage line.
CREATE TABLE NikuTbl (
  DecID LONG,
  NogyoSyunyu CURRENCY,
  NogyoKeihi CURRENCY,
  NogyoSenjyu CURRENCY,
  NogyoSyotoku CURRENCY,
  UsiSyunyu CURRENCY,
  UsiKeihi CURRENCY,
  UsiSenjyu CURRENCY,
  UsiSyotoku CURRENCY,
  SaSyunyu CURRENCY,
  SaKeihi CURRENCY,
  SaSenjyu CURRENCY,
  SaSyotoku CURRENCY,
  ZeiGaku CURRENCY,
  BaikyakuSyunyu CURRENCY,
  "10-5Per" CURRENCY
);
CREATE INDEX NikuTbl_DecID ON NikuTbl (DecID);

-- Separately taxed income (third table): six income lines (GyoNumber 1 to 6),
-- three special provisions applied (1 to 3), one retirement line, and one line
-- of separately taxed dividends per return.
CREATE TABLE SK_BunriSyotokuTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Syurui LONG,
  Syumoku TEXT,
  Keihi CURRENCY,
  SasihikiPrev CURRENCY,
  Sasihiki CURRENCY,
  SasihikiJyoto CURRENCY,
  Tokubetsu CURRENCY
);
CREATE INDEX SK_BunriSyotokuTBL_DecID ON SK_BunriSyotokuTBL (DecID, GyoNumber);

CREATE TABLE SK_BunriTekiyoTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Hou LONG,
  Jyo1 LONG,
  Jyo2 LONG,
  Jyo3 LONG,
  Ko LONG,
  Go LONG
);
CREATE INDEX SK_BunriTekiyoTBL_DecID ON SK_BunriTekiyoTBL (DecID, GyoNumber);

CREATE TABLE SK_BunriTaisyokuTBL (
  DecID LONG,
  Address TEXT,
  Kojyo CURRENCY,
  SyunyuJodan TEXT,
  SyunyuGedan CURRENCY,
  KojyoJodan TEXT
);
CREATE INDEX SK_BunriTaisyokuTBL_DecID ON SK_BunriTaisyokuTBL (DecID);

CREATE TABLE SK_BunriHaitouTBL (
  DecID LONG,
  GyoNumber LONG,
  Syumoku TEXT,
  Syuunyuu CURRENCY,
  Husai CURRENCY,
  Sasihiki CURRENCY,
  GensenKabu CURRENCY,
  GensenHaitou CURRENCY,
  GensenTotal CURRENCY
);
CREATE INDEX SK_BunriHaitouTBL_DecID ON SK_BunriHaitouTBL (DecID, GyoNumber);

-- ===========================================================================
-- Tax computation: the loss-offset schedule
-- ===========================================================================

-- 12 rows per return (GyoNumber 1 to 12): rows 1 to 11 hold an income row at
-- ten offset stages, row 12 the option bits (Kingaku1) and the grand total
-- (Kingaku10).
CREATE TABLE SonekiTsusanTBL (
  DecID LONG,
  GyoNumber LONG,
  Kingaku1 CURRENCY,
  Kingaku2 CURRENCY,
  Kingaku3 CURRENCY,
  Kingaku4 CURRENCY,
  Kingaku5 CURRENCY,
  Kingaku6 CURRENCY,
  Kingaku7 CURRENCY,
  Kingaku8 CURRENCY,
  Kingaku9 CURRENCY,
  Kingaku10 CURRENCY
);
CREATE INDEX SonekiTsusanTBL_DecID ON SonekiTsusanTBL (DecID);

-- ===========================================================================
-- Deductions: spouse and dependants
-- ===========================================================================

-- MyNumber is only ever emptied: the personal numbers live enciphered in the
-- sub database, under the key MyNumberID.
CREATE TABLE SK_HaigusyaKojyoTBL (
  DecID LONG,
  CyohyoID LONG,
  Haigusya LONG,
  HaigusyaKubun LONG,
  Name TEXT,
  BirthDay DATETIME,
  Joken LONG,
  Dokyo LONG,
  HaigusyaKojyo CURRENCY,
  TokubetsuKubun LONG,
  HaigusyaSyotoku CURRENCY,
  TokubetsuKojyo CURRENCY,
  Furi TEXT,
  Sex LONG,
  MyNumber TEXT,
  MyNumberID TEXT,
  Kokugai LONG,
  BekyoAddr TEXT,
  Cyosei LONG,
  Nencyo LONG,
  SyogaiKbn LONG,
  Bekkyo LONG,
  Douitu LONG
);
CREATE INDEX SK_HaigusyaKojyoTBL_DecID ON SK_HaigusyaKojyoTBL (DecID);

-- Eight slots per return (GyoNumber 1 to 8); Haigusya holds the dependant's
-- category code.
CREATE TABLE SK_FuyoKojyoTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Name TEXT,
  Zokugara TEXT,
  BirthDay DATETIME,
  Haigusya LONG,
  Joken LONG,
  Dokyo LONG,
  FuyoKojyo CURRENCY,
  BekyoAddr TEXT,
  Furi TEXT,
  Sex LONG,
  MyNumber TEXT,
  MyNumberID TEXT,
  Kokugai LONG,
  Cyosei LONG,
  Nencyo LONG,
  SyogaiKbn LONG,
  Bekkyo LONG
);
CREATE INDEX SK_FuyoKojyoTBL_DecID ON SK_FuyoKojyoTBL (DecID, GyoNumber);

-- ===========================================================================
-- Deductions: insurance premiums
-- ===========================================================================

-- Three slots per return (GyoNumber 1 to 3).
CREATE TABLE SK_SyakaiKojyoTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Kind TEXT,
  Kingaku CURRENCY,
  Gensen LONG,
  Nencyoigai CURRENCY
);
CREATE INDEX SK_SyakaiKojyoTBL_DecID ON SK_SyakaiKojyoTBL (DecID, GyoNumber);

-- Four slots per return (GyoNumber 1 to 4).
CREATE TABLE SK_SyokiboKojyoTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Kind TEXT,
  Kingaku CURRENCY,
  Nencyoigai CURRENCY
);
CREATE INDEX SK_SyokiboKojyoTBL_DecID ON SK_SyokiboKojyoTBL (DecID, GyoNumber);

CREATE TABLE SK_SeimeiKojyoTbl (
  DecID LONG,
  CyohyoID LONG,
  IppanHoken CURRENCY,
  NenkinHoken CURRENCY,
  IppanKojyo CURRENCY,
  NenkinKojyo CURRENCY,
  SeimeiKojyo CURRENCY,
  Gensen LONG,
  IppanHoken_New CURRENCY,
  NenkinHoken_New CURRENCY,
  KaigoiryouHoken CURRENCY,
  KaigoiryouKojo CURRENCY
);
CREATE INDEX SK_SeimeiKojyoTbl_DecID ON SK_SeimeiKojyoTbl (DecID);

CREATE TABLE SK_SongaiKojyoTbl (
  DecID LONG,
  CyohyoID LONG,
  CyokiHoken CURRENCY,
  TankiHoken CURRENCY,
  CyokiKojyo CURRENCY,
  TankiKojyo CURRENCY,
  SongaiKojyo CURRENCY,
  JisinHoken CURRENCY,
  JisinKojyo CURRENCY,
  Gensen LONG
);
CREATE INDEX SK_SongaiKojyoTbl_DecID ON SK_SongaiKojyoTbl (DecID);

-- Premium detail rows; Type selects the group: 3 earthquake (GyoNumber 1 to
-- 4), 4 long-term damage (1 to 4), 0, 1, 2, 5, 6, 7 life insurance
-- (GyoNumber 1 to 5 and 11 to 20).
CREATE TABLE SK_HokenMeisaiTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Type LONG,
  Name TEXT,
  Hoken CURRENCY,
  Nencyoigai CURRENCY
);
CREATE INDEX SK_HokenMeisaiTBL_DecID ON SK_HokenMeisaiTBL (DecID, Type, GyoNumber);

-- ===========================================================================
-- Deductions: donations
-- ===========================================================================

CREATE TABLE SK_KifukinKojyoTbl (
  DecID LONG,
  CyohyoID LONG,
  Address1 TEXT,
  Address2 TEXT,
  Name TEXT,
  Kingaku CURRENCY,
  UtiKingaku CURRENCY,
  KifukinKojyo CURRENCY,
  Sosyotoku CURRENCY,
  Ippan CURRENCY,
  Sinsai CURRENCY
);
CREATE INDEX SK_KifukinKojyoTbl_DecID ON SK_KifukinKojyoTbl (DecID);

CREATE TABLE SK_SeitoKifukinKojyoTbl (
  DecID LONG,
  CyohyoID LONG,
  Kifukin CURRENCY,
  Tokutei CURRENCY,
  Sosyotoku CURRENCY,
  Syotokuzei CURRENCY,
  KifukinKojyo CURRENCY,
  Ippan CURRENCY,
  Seitou CURRENCY,
  Sinsai CURRENCY,
  TokuteiSinsai CURRENCY,
  Npo CURRENCY,
  Koueki CURRENCY
);
CREATE INDEX SK_SeitoKifukinKojyoTbl_DecID ON SK_SeitoKifukinKojyoTbl (DecID);

-- ===========================================================================
-- Deductions: medical expenses, personal status, casualty loss
-- ===========================================================================

-- One row per return. The breakdown (IryoUtiwakeTBL) and the certificates
-- (IryoOmutuTBL) are work-file detail tables.
CREATE TABLE IryoKojyoTbl (
  DecID LONG,
  CyohyoID LONG,
  Iryohi CURRENCY,
  Hoten CURRENCY,
  Sasihiki CURRENCY,
  GokeiSyotoku CURRENCY,
  Five CURRENCY,
  Min CURRENCY,
  IryohiKojyo CURRENCY
);
CREATE INDEX IryoKojyoTbl_DecID ON IryoKojyoTbl (DecID);

-- One row per return: working student and disability.
CREATE TABLE SK_KinroSyogaiKojyoTbl (
  DecID LONG,
  CyohyoID LONG,
  Kinro LONG,
  School TEXT,
  SyotokuKinro LONG,
  SyotokuOther LONG,
  KinroKojyo CURRENCY,
  Syogai LONG,
  Tokubetsu1 LONG,
  Tokubetsu2 LONG,
  Tokubetsu3 LONG,
  Tokubetsu4 LONG,
  Name1 TEXT,
  Name2 TEXT,
  Name3 TEXT,
  Name4 TEXT,
  SyogaiKojyo CURRENCY,
  KinroSyogaiKojyo CURRENCY,
  Nencyoigai LONG
);
CREATE INDEX SK_KinroSyogaiKojyoTbl_DecID ON SK_KinroSyogaiKojyoTbl (DecID);

-- One row per return: widow and single parent.
CREATE TABLE SK_RonenKafuKojyoTbl (
  DecID LONG,
  CyohyoID LONG,
  Kafu LONG,
  KafuUti LONG,
  SyotokuKafu LONG,
  SyotokuChild LONG,
  KafuKojyo CURRENCY,
  FuyoSinzoku LONG,
  Hitorioya LONG
);
CREATE INDEX SK_RonenKafuKojyoTbl_DecID ON SK_RonenKafuKojyoTbl (DecID);

-- One row per return. The payments of disaster-related expenses
-- (SK_ZatsusonSaigaiTBL) are a work-file detail table.
CREATE TABLE SK_ZatsusonKojyoTbl (
  DecID LONG,
  CyohyoID LONG,
  Genin TEXT,
  SongaiDate DATETIME,
  Kind TEXT,
  Kingaku CURRENCY,
  Hoten CURRENCY,
  SaigaiKingaku CURRENCY,
  Sosyotoku CURRENCY,
  ZatsusonKojyo CURRENCY
);
CREATE INDEX SK_ZatsusonKojyoTbl_DecID ON SK_ZatsusonKojyoTbl (DecID);

-- Three certificate slots per return (GyoNumber 1 to 3).
CREATE TABLE SK_ZatsusonRisaiTBL (
  DecID LONG,
  GyoNumber LONG,
  Date DATETIME,
  Syomeisyo TEXT,
  Name TEXT
);
CREATE INDEX SK_ZatsusonRisaiTBL_DecID ON SK_ZatsusonRisaiTBL (DecID, GyoNumber);

-- ===========================================================================
-- Housing credits: housing loan credit, joint debt, re-residence, balance
-- certificates, seismic retrofit, specified renovation, certified housing
-- ===========================================================================

-- One row per return; the land price is the column TKSyutoku.
CREATE TABLE JyutakuKojyo1TBL (
  DecID LONG,
  Opt1 LONG,
  Opt2 LONG,
  KFuri1 TEXT,
  KName1 TEXT,
  KFuri2 TEXT,
  KName2 TEXT,
  KDate DATETIME,
  KSyutoku CURRENCY,
  KMen CURRENCY,
  KUtiMen CURRENCY,
  TDate DATETIME,
  TKSyutoku CURRENCY,
  TMen CURRENCY,
  TUtiMen CURRENCY,
  ZDate DATETIME,
  ZHiyo CURRENCY,
  ZUtiHiyo CURRENCY,
  SyomeiFlg LONG,
  Zandaka CURRENCY,
  Kojyo CURRENCY,
  KojyoNo LONG,
  Opt3 LONG,
  SName TEXT,
  SZokugara TEXT,
  KHiyo CURRENCY,
  Kofukin CURRENCY,
  THiyo CURRENCY,
  Opt4 LONG,
  Dannetu CURRENCY,
  TokuteiDannetu CURRENCY,
  TZandaka CURRENCY,
  KSyutokuMae CURRENCY,
  KSyutokuHojyo CURRENCY,
  TSyutokuMae CURRENCY,
  TSyutokuHojyo CURRENCY,
  ZSyutokuMae CURRENCY,
  ZSyutokuHojyo CURRENCY,
  DannetuMae CURRENCY,
  DannetuHojyo CURRENCY,
  TokuteiDannetuMae CURRENCY,
  TokuteiDannetuHojyo CURRENCY,
  HojyoName1 TEXT,
  HojyoName2 TEXT,
  HojyoName3 TEXT,
  HojyoName4 TEXT,
  HojyoDate1 DATETIME,
  HojyoDate2 DATETIME,
  HojyoDate3 DATETIME,
  HojyoDate4 DATETIME,
  Hojyokin1 CURRENCY,
  Hojyokin2 CURRENCY,
  Hojyokin3 CURRENCY,
  Hojyokin4 CURRENCY,
  HojyoTaishou1 LONG,
  HojyoTaishou2 LONG,
  HojyoTaishou3 LONG,
  HojyoTaishou4 LONG,
  TokureiType LONG,
  TyofukuTotalKin CURRENCY,
  TokuteiSyutoku LONG,
  TasetaiMae CURRENCY,
  TasetaiHojo CURRENCY,
  Tasetai CURRENCY,
  TaikyuMae CURRENCY,
  TaikyuHojo CURRENCY,
  Taikyu CURRENCY,
  TokubetuTokutei LONG,
  KojyoMaeSZei10 CURRENCY,
  DouituNen LONG,
  KojyoMaeKZSZei10 CURRENCY,
  MotibunSZei10 CURRENCY,
  eTaxKoufu LONG,
  DouituNenKbn LONG,
  KKeiyakuDate DATETIME,
  KKeiyakuKbn LONG,
  ZKeiyakuDate DATETIME,
  ZMen CURRENCY,
  KFudosanNo TEXT,
  TFudosanNo TEXT,
  FudosanNo1 TEXT,
  FudosanNo2 TEXT,
  FudosanNo3 TEXT,
  FudosanNo4 TEXT,
  NyukyoTien LONG
);
CREATE INDEX JyutakuKojyo1TBL_DecID ON JyutakuKojyo1TBL (DecID);

-- Four rows per return (GyoNumber 1 house, 2 land, 3 house and land, 4
-- extension or renovation).
CREATE TABLE JyutakuKojyo2TBL (
  DecID LONG,
  GyoNumber LONG,
  Taika1 CURRENCY,
  Bunsi CURRENCY,
  Bunbo CURRENCY,
  Taika2 CURRENCY,
  Zandaka1 CURRENCY,
  FutanWariai CURRENCY,
  Zandaka2 CURRENCY,
  Sukunai CURRENCY,
  KyojyuWariai CURRENCY,
  Zandaka3 CURRENCY,
  Total CURRENCY
);
CREATE INDEX JyutakuKojyo2TBL_DecID ON JyutakuKojyo2TBL (DecID, GyoNumber);

-- Four rows per return (GyoNumber 1 to 3 the debtors, 4 the joint debt).
CREATE TABLE JyutakuKojyo3TBL (
  DecID LONG,
  GyoNumber LONG,
  Name TEXT,
  KTaika1 CURRENCY,
  KBunsi CURRENCY,
  KBunbo CURRENCY,
  KTaika2 CURRENCY,
  TTaika1 CURRENCY,
  TBunsi CURRENCY,
  TBunbo CURRENCY,
  TTaika2 CURRENCY,
  STaika CURRENCY,
  Futan CURRENCY,
  TandokuSaimu CURRENCY,
  TandokuZandaka CURRENCY,
  RentaiSaimu CURRENCY,
  RentaiZandaka CURRENCY,
  Kariire CURRENCY,
  FutanWariaiCalc CURRENCY,
  FutanWariai CURRENCY,
  RentaiKyoyuZandaka CURRENCY,
  KariireZandaka CURRENCY
);
CREATE INDEX JyutakuKojyo3TBL_DecID ON JyutakuKojyo3TBL (DecID, GyoNumber);

CREATE TABLE JyutakuKojyoSaiTBL (
  DecID LONG,
  TenKyoDate DATETIME,
  SaiKyojyuDate DATETIME,
  SaiKyojyuJyusyo1 TEXT,
  SaiKyojyuJyusyo2 TEXT,
  TenkyoYoto LONG,
  TintaiStart DATETIME,
  TintaiEnd DATETIME,
  Sonota TEXT,
  TekiyoKbn LONG
);
CREATE INDEX JyutakuKojyoSaiTBL_DecID ON JyutakuKojyoSaiTBL (DecID);

-- One row per certificate line (GyoNumber 1 and up).
CREATE TABLE JyutakuSyomeisyoTBL (
  DecID LONG,
  GyoNumber LONG,
  Kubun1 TEXT,
  Kubun2 TEXT,
  Kubun3 TEXT,
  Kubun4 TEXT,
  Kubun5 TEXT,
  Kubun6 TEXT,
  Utiwake LONG,
  Zandaka CURRENCY,
  TosyoDate DATETIME,
  TosyoKingaku CURRENCY,
  StartDate DATETIME,
  EndDate DATETIME,
  Year LONG,
  Month LONG,
  SyomeiDate DATETIME,
  Address TEXT,
  Name TEXT
);
CREATE INDEX JyutakuSyomeisyoTBL_DecID ON JyutakuSyomeisyoTBL (DecID, GyoNumber);

-- One row per return: the seismic retrofit credit.
CREATE TABLE JyutakuTaisinTBL (
  DecID LONG,
  Hiyo CURRENCY,
  Kojyo CURRENCY,
  Hyojun CURRENCY,
  Hojokin CURRENCY,
  KeiyakuKubun LONG
);
CREATE INDEX JyutakuTaisinTBL_DecID ON JyutakuTaisinTBL (DecID);

-- The specified renovation credits: per return one row of the earlier forms
-- (YousiType 0 to 3) and one of the current form (YousiType 4); the date of
-- the work is the column Date.
CREATE TABLE JyutakuTokuteiTBL (
  DecID LONG,
  KName1 TEXT,
  KFuri1 TEXT,
  KName2 TEXT,
  KFuri2 TEXT,
  Date DATETIME,
  Bunsi CURRENCY,
  Bunbo CURRENCY,
  Taiyoukou LONG,
  Hiyou1 CURRENCY,
  Hojokin CURRENCY,
  Hyojun1 CURRENCY,
  Calc1 CURRENCY,
  SubKoujyo1 CURRENCY,
  Kubun LONG,
  SName TEXT,
  SZokugara TEXT,
  Hiyou2 CURRENCY,
  Kofukin CURRENCY,
  Hyojun2 CURRENCY,
  Calc2 CURRENCY,
  SubKoujyo2 CURRENCY,
  Koujo CURRENCY,
  Hyojun3 CURRENCY,
  Hjokin3 CURRENCY,
  Calc3 CURRENCY,
  Hiyou3 CURRENCY,
  Koujyo3 CURRENCY,
  YousiType INTEGER,
  TaisinHiyou CURRENCY,
  TaisinHojokin CURRENCY,
  TaisinGendo CURRENCY,
  TaisinKoujyo CURRENCY,
  Taiyoukou2 LONG,
  TaisinIppanHiyou CURRENCY,
  TaisinIppanHojokin CURRENCY,
  TaikyuHiyou2 CURRENCY,
  TaikyuHojo2 CURRENCY,
  TaikyuCalc2 CURRENCY,
  TaikyuGend2 CURRENCY,
  TaikyuKoujyo2 CURRENCY,
  TaisinHiyou3 CURRENCY,
  TaisinHojokin3 CURRENCY,
  Taiyoukou3 LONG,
  IppanHiyou3 CURRENCY,
  IppanHojokin3 CURRENCY,
  TaikyuHiyou3 CURRENCY,
  TaikyuHojo3 CURRENCY,
  TaikyuCalc3 CURRENCY,
  TaikyuGend3 CURRENCY,
  TaikyuKoujyo3 CURRENCY,
  TaisinFudosanNo1 TEXT,
  TaisinFudosanNo2 TEXT,
  TaisinFudosanNo3 TEXT,
  TokuteiFudosanNo1 TEXT,
  TokuteiFudosanNo2 TEXT,
  TokuteiFudosanNo3 TEXT
);
CREATE INDEX JyutakuTokuteiTBL_DecID ON JyutakuTokuteiTBL (DecID, YousiType);

-- One row per return: the certified long-life housing credit, with the part
-- carried to the next year (Kurikosi); the key date is the column Date.
CREATE TABLE NinteiTyoukiTBL (
  DecID LONG,
  KName1 TEXT,
  KFuri1 TEXT,
  KName2 TEXT,
  KFuri2 TEXT,
  Date DATETIME,
  Men CURRENCY,
  UtiMen CURRENCY,
  Kouzou LONG,
  M2Hyoujun CURRENCY,
  Bunsi CURRENCY,
  Bunbo CURRENCY,
  Hyoujun CURRENCY,
  Motibun CURRENCY,
  KyojyuWariai CURRENCY,
  Hiyou CURRENCY,
  Gendo CURRENCY,
  MisumiKojyo CURRENCY,
  Kojyo CURRENCY,
  Kurikosi CURRENCY,
  Men2 CURRENCY,
  KojyoMoto CURRENCY,
  KojyoMotoInput LONG,
  FudosanNo1 TEXT,
  FudosanNo2 TEXT,
  FudosanNo3 TEXT
);
CREATE INDEX NinteiTyoukiTBL_DecID ON NinteiTyoukiTBL (DecID);

-- ===========================================================================
-- Losses and amended returns: the loss schedule (fourth table) and the
-- amendments of a return
-- ===========================================================================

-- The four grids of the loss schedule, one row per grid row (GyoNumber 1 to
-- 12, 9, 3 and 22); CyohyoID is always 0.
CREATE TABLE SK_SonsitsuSyotokuTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Kubun TEXT,
  Basyo TEXT,
  Syumoku TEXT,
  Syunyu CURRENCY,
  Keihi CURRENCY,
  Sasihiki CURRENCY,
  TokubetsuKojyo CURRENCY,
  Syotoku CURRENCY,
  Gensen CURRENCY
);
CREATE INDEX SK_SonsitsuSyotokuTBL_DecID ON SK_SonsitsuSyotokuTBL (DecID, GyoNumber);

CREATE TABLE SK_SonsitsuSonekiTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  TusanMae CURRENCY,
  Tusan1 CURRENCY,
  Tusan2 CURRENCY,
  Tusan3 CURRENCY,
  Syotoku CURRENCY
);
CREATE INDEX SK_SonsitsuSonekiTBL_DecID ON SK_SonsitsuSonekiTBL (DecID, GyoNumber);

CREATE TABLE SK_SonsitsuSongaiTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Kind TEXT,
  Genin TEXT,
  SongaiDate DATETIME,
  Songai CURRENCY,
  Hoten CURRENCY,
  Sasihiki CURRENCY
);
CREATE INDEX SK_SonsitsuSongaiTBL_DecID ON SK_SonsitsuSongaiTBL (DecID, GyoNumber);

-- Three blocks of seven rows (the losses of the third, second and first year
-- back) and row 22, whose Yokunen is the loss return's total income after
-- the carried losses.
CREATE TABLE SK_SonsitsuKurikosiTBL (
  DecID LONG,
  CyohyoID LONG,
  GyoNumber LONG,
  Zennen CURRENCY,
  Honnen CURRENCY,
  Yokunen CURRENCY
);
CREATE INDEX SK_SonsitsuKurikosiTBL_DecID ON SK_SonsitsuKurikosiTBL (DecID, GyoNumber);

-- One row per return each.
CREATE TABLE SK_SonsitsuYokunenigoTBL (
  DecID LONG,
  CyohyoID LONG,
  Kind TEXT,
  Genin TEXT,
  SongaiDate DATETIME,
  Songai CURRENCY,
  Hoten CURRENCY,
  Sasihiki CURRENCY,
  Zatsu CURRENCY,
  Jyoto CURRENCY,
  Haitou CURRENCY,
  HaitouUtiZatu CURRENCY
);
CREATE INDEX SK_SonsitsuYokunenigoTBL_DecID ON SK_SonsitsuYokunenigoTBL (DecID);

CREATE TABLE SK_SonsitsuTekiyoTBL (
  DecID LONG,
  CyohyoID LONG,
  Kabusiki LONG,
  Syohin LONG,
  Jyobun TEXT
);
CREATE INDEX SK_SonsitsuTekiyoTBL_DecID ON SK_SonsitsuTekiyoTBL (DecID);

CREATE TABLE SK_SonsitsuKurikosuTBL (
  DecID LONG,
  CyohyoID LONG,
  Aoiro CURRENCY,
  Tokutei CURRENCY,
  Hendo CURRENCY,
  Sanrinigai CURRENCY,
  Sanrin CURRENCY
);
CREATE INDEX SK_SonsitsuKurikosuTBL_DecID ON SK_SonsitsuKurikosuTBL (DecID);

-- The amendment slots: three rows per return (SyuseiNo 1 to 3); a slot with
-- no CreateDate is free.
CREATE TABLE SK_SyuseiSinkokuNoTBL (
  DecID LONG,
  SyuseiNo LONG,
  CreateDate DATETIME
);
CREATE INDEX SK_SyuseiSinkokuNoTBL_DecID ON SK_SyuseiSinkokuNoTBL (DecID, SyuseiNo);

-- 53 rows per amendment: the figures of the return when the amendment was
-- started (rows 1 to 51) and the two increases (rows 52 and 53).
CREATE TABLE SK_SyuseiSinkokuTBL (
  DecID LONG,
  SyuseiNo LONG,
  GyoNumber LONG,
  RecName TEXT,
  Kingaku CURRENCY,
  AutoCount LONG,
  Text1 TEXT,
  Text2 TEXT,
  "Check" TEXT
);
CREATE INDEX SK_SyuseiSinkokuTBL_DecID ON SK_SyuseiSinkokuTBL (DecID, SyuseiNo, GyoNumber);

-- The explanatory lines of an amendment, by kind (RType 1 to 7) and line.
CREATE TABLE SK_SyuseiSinkokuMeisaiTBL (
  DecID LONG,
  SyuseiNo LONG,
  RType LONG,
  GyoNumber LONG,
  Meisai1 TEXT,
  Meisai2 TEXT,
  Kingaku1 CURRENCY,
  Kingaku2 CURRENCY,
  Reason TEXT
);
CREATE INDEX SK_SyuseiSinkokuMeisaiTBL_DecID ON SK_SyuseiSinkokuMeisaiTBL (DecID, SyuseiNo);

-- ---------------------------------------------------------------------------
-- Other schedules: resident-tax and business-tax items, the tax accountant and
-- the special provisions applied (one row per return each, stored as entered)
-- ---------------------------------------------------------------------------

CREATE TABLE SK_JyuminzeiTBL (
  DecID LONG,
  CyohyoID LONG,
  Tithing LONG,
  HaitoToku CURRENCY,
  Hikyojusya CURRENCY,
  BekkyoName TEXT,
  BekkyoAddress1 TEXT,
  BekkyoAddress2 TEXT,
  SenName TEXT,
  SenKyuyo CURRENCY,
  HaitoWarigaku CURRENCY,
  KabuWarigaku CURRENCY,
  HaitoSinkokuFuyo LONG
);
CREATE INDEX SK_JyuminzeiTBL_DecID ON SK_JyuminzeiTBL (DecID);

CREATE TABLE SK_JigyozeiTbl (
  DecID LONG,
  CyohyoID LONG,
  No TEXT,
  Syotoku CURRENCY,
  FudosanSyotoku CURRENCY,
  Kaigai CURRENCY,
  AoiroSinkoku CURRENCY,
  JyotoSonsitsu CURRENCY,
  KaiHai LONG,
  KaiHaiDate DATETIME,
  Jimusyo LONG
);
CREATE INDEX SK_JigyozeiTbl_DecID ON SK_JigyozeiTbl (DecID);

-- The only schedule table without CyohyoID.
CREATE TABLE SK_ZeirisiTbl (
  DecID LONG,
  Name TEXT,
  Tel TEXT,
  Law30 LONG,
  Law332 LONG,
  Address1 TEXT,
  Address2 TEXT
);
CREATE INDEX SK_ZeirisiTbl_DecID ON SK_ZeirisiTbl (DecID);

CREATE TABLE SK_TekiyoTbl (
  DecID LONG,
  CyohyoID LONG,
  Jyobun TEXT
);
CREATE INDEX SK_TekiyoTbl_DecID ON SK_TekiyoTbl (DecID);

-- ===========================================================================
-- Work-file detail tables (shared with work.sql)
-- ===========================================================================

-- @include worktables.sql

-- ===========================================================================
-- Tables no class of the engine owns, outside the work-file set: the engine
-- only copies, prints or carries their rows by DecID.
-- ===========================================================================

CREATE TABLE ZaisanMeisaiTBL (DecID LONG);
CREATE TABLE AoSenjyuTBL (DecID LONG);
CREATE TABLE AoSenjyuDetailTBL (DecID LONG);
CREATE TABLE AoSinseisyoTBL (DecID LONG);
CREATE TABLE AoTokuTBL (DecID LONG);
CREATE TABLE AoTokuMeisaiTBL (DecID LONG);
CREATE TABLE BokiImportTBL (DecID LONG);
CREATE TABLE OtherKeihiKFTBL (DecID LONG);
CREATE TABLE OtherKeihiKNTBL (DecID LONG);
CREATE TABLE PLKFTBL (DecID LONG);
CREATE TABLE PLKNTBL (DecID LONG);
CREATE TABLE SyokyakuhyoTBL (DecID LONG);
CREATE TABLE SyokyakuhyoNEWTBL (DecID LONG);

-- ===========================================================================
-- Year transition: previous-year figures and the carry-over journal
-- ===========================================================================

-- Key figures of a return's earlier years: per report year a head row
-- (TotalID 1), a revenue row (2) and an income row (3).
CREATE TABLE PastDataTBL (
  DecID LONG,
  ReportYear LONG,
  TotalID LONG,
  Kingaku1 CURRENCY,
  Kingaku2 CURRENCY,
  Kingaku3 CURRENCY,
  Kingaku4 CURRENCY,
  Kingaku5 CURRENCY,
  Kingaku6 CURRENCY,
  Kingaku7 CURRENCY,
  Kingaku8 CURRENCY,
  Kingaku9 CURRENCY,
  Kingaku10 CURRENCY,
  Kingaku11 CURRENCY,
  Kingaku12 CURRENCY,
  Kingaku13 CURRENCY,
  Kingaku14 CURRENCY,
  Kingaku15 CURRENCY,
  Kingaku16 CURRENCY,
  Kingaku17 CURRENCY,
  Kingaku18 CURRENCY,
  Kingaku19 CURRENCY,
  Kingaku20 CURRENCY,
  Kingaku21 CURRENCY
);
CREATE INDEX PastDataTBL_DecID ON PastDataTBL (DecID, ReportYear, TotalID);

-- The carry-over of last year's data file in progress or done: one row per
-- source file. The whole-file preparation commits together with its row, and
-- each return commits with its own rows, so a run stopped at any point is
-- finished by running it again.
CREATE TABLE CarryOverTBL (
  SourceFile TEXT,
  State LONG,
  Started DATETIME,
  Finished DATETIME
);
