#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21 {

// What CountKojyoRecNo counts slips by.
enum mGensenKojyoID : Long {
  mGensenHAIGU = 1,     // spouse deduction (KojyoHaigu or KojyoHaiguJyu)
  mGensenFUYOTOKU = 2,  // specified dependants
  mGensenFUYOOLD = 3,   // elderly dependants
  mGensenFUYOELSE = 4,  // other dependants
  mGensenKAFU = 5,      // widow (check box 7, 8 or 9)
};

// The plain properties of the current slip: type, property, field.
#define RUDORU21_GENSEN_PROPERTIES(X)                                                                                  \
  X(std::string, Name) X(std::string, Furi) X(std::string, ZipCode) X(std::string, Jyusyo1) X(std::string, Jyusyo2) \
  X(Date, BirthDay) X(std::string, Syumoku) X(Currency, Siharai) X(Currency, SiharaiUti) X(Currency, SiharaiKojyo)  \
  X(Currency, SyoKojyo) X(Currency, Gensen) X(Currency, GensenUti) X(Currency, HaitokuKojyo)                          \
  X(Currency, SyakaiHoken) X(Currency, SyakaiHokenUti) X(Currency, SeimeiHoken) X(Currency, SongaiHoken)             \
  X(Currency, Jyutaku) X(Currency, TeirituKojyo) X(std::string, School) X(Currency, HaiguSyotoku)                    \
  X(Currency, NenkinHoken) X(Currency, TyoSongaiHoken) X(Date, JobDate) X(std::string, SiharaiJyusyo1)               \
  X(std::string, SiharaiJyusyo2) X(std::string, SiharaiTEL) X(Currency, KokuminNenkin) X(Currency, JyutakuKanou)    \
  X(Date, KyojyuDate1) X(Date, KyojyuDate2) X(std::string, TekiyoKbn1) X(std::string, TekiyoKbn2)                   \
  X(Currency, KariireZan1) X(Currency, KariireZan2) X(Currency, SeimeiHoken_New) X(Currency, SeimeiHoken_Old)       \
  X(Currency, KaigoiryouHoken) X(Currency, NenkinHoken_New) X(Currency, NenkinHoken_Old) X(Long, Tokutei1)          \
  X(Long, Tokutei2)

// The salary withholding slips of the current return (the employer's annual
// statement of salary paid, tax withheld and deductions applied), numbered 1,
// 2, ... One slip at a time is the current slip, shared by every instance;
// navigation loads it, and WriteRec, AddRec and DeleteRec write at once.
// The slips live in the work data file in the LAN layouts (the data file
// otherwise). Results: 0 or 1 as stated, -1 on failure (logged).
class CGensenCyosyuT {
 public:
  // ---- The current slip ----
#define RUDORU21_GENSEN_DECLARE(Type, Name) \
  Type Name() const;                      \
  void Set##Name(Type value);
  RUDORU21_GENSEN_PROPERTIES(RUDORU21_GENSEN_DECLARE)
#undef RUDORU21_GENSEN_DECLARE
  // Spouse flags, bits 1, 2 and 4 of KojyoHaigu: 1 when set, else 0; writing
  // 1 sets the bit, any other value clears it.
  Long KojyoHaigu() const;
  void SetKojyoHaigu(Long value);
  Long KojyoHaiguJyu() const;
  void SetKojyoHaiguJyu(Long value);
  Long KojyoHaiguOld() const;
  void SetKojyoHaiguOld(Long value);
  // Numbers of dependants (iNo 1..8) and of disabled persons (iNo 1..15) by
  // group; another iNo reads 0 and ignores writes.
  Integer Fuyo(Integer iNo) const;
  void SetFuyo(Integer iNo, Integer value);
  Integer Syogai(Integer iNo) const;
  void SetSyogai(Integer iNo, Integer value);
  // Check box iNo (1..31) as a bit: 1 when set, else 0; writing 1 sets it, any
  // other value clears it; another iNo reads 0 and ignores writes.
  Long PersonCheck(Integer iNo) const;
  void SetPersonCheck(Integer iNo, Long value);

  // ---- Navigation over the slips of the current return, by number ----
  // Loads the first slip: 0 (also when there is none), or -1.
  Long Create();
  // 1 when a slip was loaded; 0 when there is none to move to (past the last:
  // the position stays, the current slip is cleared); -1 on failure, and for
  // PrevRec on the first slip.
  Long FirstRec();
  Long LastRec();
  Long NextRec();
  Long PrevRec();
  // The slip at position iRecNo (a number; 0 or less: the first).
  Long ReadRec(const Variant& iRecNo);
  Long CurRecNo() const;
  Long RecordCnt() const;
  Boolean IsFirst() const;
  Boolean IsLast() const;

  // ---- Writing ----
  // Writes the current slip: nothing when its DecID is 0; number 0 becomes the
  // next number of the return. A new slip becomes the last position. 0, or -1.
  Long WriteRec();
  // A blank slip of the current return, written and made current. 0, or -1.
  Long AddRec();
  // Deletes the current slip's row (the slip stays in memory); when it was the
  // last position the count and position go down by one. 0, or -1.
  Long DeleteRec();
  // Deletes every slip of the current return; count and position become 0.
  Long ReMove();
  // The slips are written as they are edited: nothing to save. 0.
  Long Save();
  // Sets the employee's postcode, address, reading, name, birth date and
  // school on every slip of the current return (the current slip in memory is
  // not changed). 0, or -1.
  Long UpdateRec(const std::string& pZipCode, const std::string& pAddress1, const std::string& pAddress2,
                 const std::string& pFurigana, const std::string& pName, Date pBirthday, const std::string& pSchool);
  // The number of slips of the current return that claim iKojyoID; 0 for any
  // other value and on failure.
  Long CountKojyoRecNo(Long iKojyoID) const;
};

}  // namespace rudoru21
