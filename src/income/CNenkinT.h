#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The slot properties of a pension payer: type and name.
#define RUDORU21_NENKIN_PROPERTIES(X)                                                                       \
  X(Long, DecID) X(Long, GyoNumber) X(Long, Syurui) X(std::string, Syumoku) X(Currency, Syunyu) X(Currency, Tax) \
  X(Currency, TaxUti) X(std::string, Name) X(std::string, Jyusyo) X(std::string, Tel)

// Up to three public-pension payers of the current return, each with its
// receipts and withholding tax, as the front end enters them. The schedule
// stores and loads; the pension income is computed from the income summary.
// Slots iNo 1 to 3; another iNo reads 0 or "" and ignores writes. Every
// instance works on the same slots.
class CNenkinT {
 public:
#define RUDORU21_NENKIN_DECLARE(Type, Name) \
  Type Name(Long iNo) const;              \
  void Set##Name(Long iNo, Type value);
  RUDORU21_NENKIN_PROPERTIES(RUDORU21_NENKIN_DECLARE)
#undef RUDORU21_NENKIN_DECLARE

  // Every slot: the current return's id, its slot number, kind 0, texts empty,
  // amounts 0.
  void Clear();
  // Clear, then the return's stored rows into the slots by number; the number
  // of rows found, or -1.
  Long Create();
  // The three slots become the return's rows (rewritten, missing ones added,
  // others deleted); nothing when slot 1 carries DecID 0. 0, or -1.
  Long Save();
  // Deletes the return's rows. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
