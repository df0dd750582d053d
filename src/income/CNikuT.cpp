/*
 * Maps the beef-cattle properties onto mNikuT's current record, shared by all instances, and
 * forwards the lifecycle calls to its schedule.
 */
#include "income/CNikuT.h"

#include "core/Variant.h"
#include "income/mNikuT.h"

namespace rudoru21 {
namespace {

mNikuTBL& Record() { return mNikuT::Current(); }

}  // namespace

Long CNikuT::DecID() const { return Record().DecID; }
void CNikuT::SetDecID(Long value) { Record().DecID = value; }

#define RUDORU21_NIKU_DEFINE(Name)                              \
  Currency CNikuT::Name() const { return Record().Name; }       \
  void CNikuT::Set##Name(Currency value) { Record().Name = value; }
// Amounts are plain Currency copies; no total is recomputed when one changes.
RUDORU21_NIKU_AMOUNTS(RUDORU21_NIKU_DEFINE)
#undef RUDORU21_NIKU_DEFINE

std::string CNikuT::SaSyotoku() const { return Record().SaSyotoku.ToString(); }
// SaSyotoku is stored as Currency. Text is converted through Variant, so "1200000" stores that
// amount, and text that is not a number raises.
void CNikuT::SetSaSyotoku(const std::string& value) { Record().SaSyotoku = Variant(value).ToCurrency(); }

Long CNikuT::Create() { return mNikuT::Schedule().Create(); }
Long CNikuT::Save() { return mNikuT::Schedule().Save(); }
Long CNikuT::ReMove() { return mNikuT::Schedule().ReMove(); }

}  // namespace rudoru21
