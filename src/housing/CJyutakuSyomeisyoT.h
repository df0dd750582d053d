#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "housing/mJyutakuSyomeisyoT.h"

// Fields of the certificate line, as (type, setter parameter, name).
#define RUDORU21_SYOMEISYO_FIELDS(X)                                                                         \
  X(Long, Long, DecID) X(Long, Long, GyoNumber) X(Long, Long, Year) X(Long, Long, Month)                    \
  X(Long, Long, Utiwake) X(std::string, const std::string&, Kubun1) X(std::string, const std::string&, Kubun2) \
  X(std::string, const std::string&, Kubun3) X(std::string, const std::string&, Kubun4)                     \
  X(std::string, const std::string&, Kubun5) X(std::string, const std::string&, Kubun6)                     \
  X(std::string, const std::string&, Address) X(std::string, const std::string&, Name)                      \
  X(Currency, Currency, Zandaka) X(Currency, Currency, TosyoKingaku) X(Date, Date, TosyoDate)               \
  X(Date, Date, StartDate) X(Date, Date, EndDate) X(Date, Date, SyomeiDate)

namespace rudoru21 {

// The year-end balance certificates of the housing loans, one line per
// certificate: the kind of loan, the year-end balance, the initial loan, the
// repayment period, the certificate's date and the lender. The properties
// read and write the line being edited; SyoriGyoNumber names the stored line
// that Create, Save and ListReMove work on. Data only: nothing is computed
// from it. Every instance works on the one state of mJyutakuSyomeisyoT.
class CJyutakuSyomeisyoT {
 public:
#define RUDORU21_DECLARE(Type, Param, Name) \
  Type Name() const;                        \
  void Set##Name(Param v);
  RUDORU21_SYOMEISYO_FIELDS(RUDORU21_DECLARE)
#undef RUDORU21_DECLARE

  Long SyoriGyoNumber() const;
  void SetSyoriGyoNumber(Long v);
  // The capacity of the display list: 6.
  Long GyoNumberMax() const;
  // DecID, GyoNumber and Name of display entry iIndex (1 to 6); an empty
  // record outside that range.
  mJyutakuSyomeisyoTBL DispList(Long iIndex) const;
  // Display entries whose DecID is not 0.
  Long ListCnt() const;
  // The number after the last listed line; 1 when none is listed.
  Long LastGyoNumber() const;

  // Empties the line, with the current return's DecID.
  void Clear();
  // Empties the display list; no line in process.
  void ListClear();

  // Loads line SyoriGyoNumber (the line emptied first): rows found, or -1.
  Long Create();
  // Stores the line as line SyoriGyoNumber of its return (the line takes that
  // number): 0, also when DecID or SyoriGyoNumber is 0 (nothing written); -1.
  Long Save();
  // Deletes every line of the current return: 0 or -1.
  Long ReMove();
  // Lists the return's first six lines: lines stored, or -1.
  Long ListCreate();
  // Deletes line SyoriGyoNumber and lists again, or every line when it is 0:
  // 0 or -1.
  Long ListReMove();
};

}  // namespace rudoru21
