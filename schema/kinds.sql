-- The income kinds (SyuruiTBL), shipped with every data file.
--   HyoID  3: on form A and form B            15: dividends (form A and form B)
--          5: form B only                     16: separately taxed (third table)
-- Lists the engine reads: form A = HyoID 3 or 15 by Sort (6 kinds: salary,
-- public pensions, other miscellaneous, dividends, temporary, business-type
-- miscellaneous); form B = HyoID <> 16 (12 kinds) plus HyoID 16 (10 kinds),
-- together the kinds 1 to 22.

INSERT INTO SyuruiTBL (SyuruiID, Name, HyoID, Sort) VALUES
  (1, '事業（営業等）', 5, 11),
  (2, '事業（農業）', 5, 12),
  (3, '不動産', 5, 13),
  (4, '利子', 5, 14),
  (5, '配当', 15, 4),
  (6, '給与', 3, 1),
  (7, '雑（公的年金等）', 3, 2),
  (8, '雑（その他）', 3, 3),
  (9, '総合譲渡（短期）', 5, 19),
  (10, '総合譲渡（長期）', 5, 20),
  (11, '一時', 3, 5),
  (12, '分離短期譲渡（一般分）', 16, 22),
  (13, '分離短期譲渡（軽減分）', 16, 23),
  (14, '分離長期譲渡（一般分）', 16, 24),
  (15, '分離長期譲渡（特定分）', 16, 25),
  (16, '分離長期譲渡（軽課分）', 16, 26),
  (17, '一般株式等の譲渡', 16, 27),
  (18, '上場株式等の譲渡', 16, 28),
  (19, '先物取引', 16, 29),
  (20, '山林', 16, 30),
  (21, '退職', 16, 31),
  (22, '雑（業務）', 3, 6);
