#pragma once
#include <string>

#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The re-residence record of the housing loan credit: when the taxpayer moved
// out of the dwelling and lived in it again, its use in between and the
// address. Data only: nothing is computed from it. Every instance works on
// the one record of mJyutakuKojyoT.
class CJyutakuKojyoSai {
 public:
  Long DecID() const;
  void SetDecID(Long v);
  Date TenKyoDate() const;
  void SetTenKyoDate(Date v);
  Date SaiKyojyuDate() const;
  void SetSaiKyojyuDate(Date v);
  Date TintaiStart() const;
  void SetTintaiStart(Date v);
  Date TintaiEnd() const;
  void SetTintaiEnd(Date v);
  std::string SaiKyojyuJyusyo1() const;
  void SetSaiKyojyuJyusyo1(const std::string& v);
  std::string SaiKyojyuJyusyo2() const;
  void SetSaiKyojyuJyusyo2(const std::string& v);
  std::string Sonota() const;
  void SetSonota(const std::string& v);
  Long TekiyoKbn() const;
  void SetTekiyoKbn(Long v);

  // The use of the dwelling while the taxpayer lived elsewhere, as bits of
  // TenkyoYoto: rented out (1), left vacant (2), other use (4). A setter given
  // 1 sets its bit, anything else clears it.
  Long TenkyoYotoTintai() const;
  void SetTenkyoYotoTintai(Long v);
  Long TenkyoYotoAkiya() const;
  void SetTenkyoYotoAkiya(Long v);
  Long TenkyoYotoSonota() const;
  void SetTenkyoYotoSonota(Long v);

  // Loads the record of the current return (rows found, 0 with the empty
  // record, -1), saves it to its return's row adding it when missing (0, also
  // when DecID is 0: nothing written; -1), removes the return's row (0 or -1).
  Long Create();
  Long Save();
  Long ReMove();
};

}  // namespace rudoru21
