#pragma once
#include "core/Types.h"

namespace rudoru21 {

// The income kinds (SyuruiID) of the income summary, the income breakdown and
// the kind table of the data file.
namespace IncomeKind {
inline constexpr Long kBusiness = 1;               // 営業等
inline constexpr Long kAgriculture = 2;            // 農業
inline constexpr Long kRealEstate = 3;             // 不動産
inline constexpr Long kInterest = 4;               // 利子
inline constexpr Long kDividends = 5;              // 配当
inline constexpr Long kSalary = 6;                 // 給与
inline constexpr Long kPublicPensions = 7;         // 雑・公的年金等
inline constexpr Long kOtherMiscellaneous = 8;     // 雑・その他
inline constexpr Long kShortTermCapitalGains = 9;  // 総合譲渡・短期
inline constexpr Long kLongTermCapitalGains = 10;  // 総合譲渡・長期
inline constexpr Long kTemporary = 11;             // 一時
inline constexpr Long kFirstSeparate = 12;         // the separately taxed kinds, 12 to 21
inline constexpr Long kListedShareTransfer = 18;   // 上場株式等の譲渡 (separately taxed)
inline constexpr Long kRetirement = 21;            // 退職 (separately taxed)
inline constexpr Long kLastSeparate = 21;
inline constexpr Long kBusinessMiscellaneous = 22;  // 雑・業務
inline constexpr Long kLast = 22;
}  // namespace IncomeKind

}  // namespace rudoru21
