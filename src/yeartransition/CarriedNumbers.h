#pragma once
// The personal numbers of a carry-over: the carried rows of last year's file
// keep their keys (MyNumberID), so the entries under those keys move from
// last year's personal-number store into this year's.
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "core/Variant.h"
#include "store/Database.h"

namespace rudoru21::mNextYear {

// Last year's personal-number store as last year's settings key names it:
// the store of its personal-number folder, else the one of its install
// folder, and the pass phrase it opens with ("" when the key has none).
// nullopt when the key names no folder holding a store.
struct NumberStore {
  std::string file;
  std::string passPhrase;
};
std::optional<NumberStore> LastYearsNumberStore();

// The non-empty personal-number keys of the rows of last year's file that a
// carry-over copies as they are: the taxpayers' (withTaxpayers) and those of
// the spouse, dependant and family-employee rows of the returns that
// `returns` (a query of DeclarationIDs, bound `params`) selects. Tables or
// columns the file lacks are passed over. Sorted, each once.
std::vector<std::string> CarriedNumberKeys(store::Database& source, bool withTaxpayers, const std::string& returns,
                                           const std::vector<Variant>& params);

// Copies the entries of `keys` from last year's store into this year's
// (CSYS().MyNumDir()), in one transaction of this year's store. An entry
// this year's store has already is left (replacePresent false) or
// overwritten with last year's number. Enciphered text moves as it is when
// both stores use the same pass phrase; otherwise it is deciphered with last
// year's and enciphered with this year's in memory. A key last year's store
// lacks is passed over (it reads as no number in either year). Last year's
// store is opened read-only. The number of entries written; 0 for no keys.
// Raises RuntimeError, having changed nothing, when either store cannot be
// opened or this year's cannot be written.
Long CopyCarriedNumbers(const std::optional<NumberStore>& lastYears, const std::vector<std::string>& keys,
                        bool replacePresent);

// Enciphers the carried taxpayers' passwords (all rows of this year's
// KumiaiTbl, or the one of `kumiaiID`) with this year's pass phrase where
// last year's differs: each is deciphered with last year's and enciphered
// again in memory. A password kept in the clear, or text last year's phrase
// does not decipher, stays as it is. The number of rows rewritten. Raises
// RuntimeError when a row holds an enciphered password and last year's
// settings key has no pass phrase, or a password cannot be enciphered.
Long ReEncipherTaxpayerPasswords(store::Database& target, std::optional<Long> kumiaiID);

}  // namespace rudoru21::mNextYear
