#pragma once
#include <string>

#include "core/Types.h"

namespace rudoru21 {

// The personal-number store: the sub database (MyNumDir + the sub file name)
// keeps each personal number enciphered in MyNumInfo under a 32-character
// GUID key; the data file's tables keep only that key (MyNumberID). A plain
// number exists only in memory (MyNumVal after Read, or before Save).
//
// Creating a CMyNumberT opens the sub database with the personal-number pass
// phrase; destroying it closes it. The handle is process-wide, so create the
// object, use it and release it within one operation; an object created while
// another exists shares the open handle, and the last one to go closes it.
// When the sub database cannot be opened every operation fails (-1, or the
// empty text). Every value reaches the file as a bound parameter.
class CMyNumberT {
 public:
  CMyNumberT();
  ~CMyNumberT();
  CMyNumberT(const CMyNumberT&) = delete;
  CMyNumberT& operator=(const CMyNumberT&) = delete;

  // The current entry (process-wide): its key and, in memory, the plain
  // personal number.
  std::string MyNumID() const;
  void SetMyNumID(const std::string& value);
  std::string MyNumVal() const;
  void SetMyNumVal(const std::string& value);

  // Reads the entry MyNumID: its deciphered number into MyNumVal (empty when
  // it cannot be deciphered); an unknown or empty ID leaves both fields
  // empty. 0; -1 on failure, with MyNumVal emptied.
  Long Read();
  // Stores MyNumVal enciphered under MyNumID (a new GUID when empty). After
  // it MyNumVal holds the enciphered text. 0; -1 when the number cannot be
  // enciphered or the entry cannot be written (nothing is stored then, and
  // both fields are as they were).
  Long Save();
  // Deletes the entry MyNumID (nothing for an empty ID). 0, or -1.
  Long ReMove();
  // Deletes every entry. 0, or -1.
  Long ReMoveAll();
  // The sub database's data identifier; "" when there is none or on failure.
  std::string GetDataID();
  // Stores the data identifier. 0, or -1.
  Integer SetDataID(const std::string& iDataID);
  // Deletes the entries that no taxpayer, spouse, dependant or family
  // employee row of the open data file refers to. 0, or -1 (then nothing is
  // deleted).
  Integer AdjMyNum();
};

}  // namespace rudoru21
