#include "losses/CSK_SonsituT.h"

#include "losses/mSK_SonsituT.h"
#include "taxcalc/mZei.h"

namespace rudoru21 {
namespace {

mSK_SonsitsuYokunenigoTBL& Yoku() { return mSK_SonsituT::Yokunenigo().Current(); }
mSK_SonsitsuTekiyoTBL& Syo() { return mSK_SonsituT::Tekiyo().Current(); }
mSK_SonsitsuKurikosuTBL& Kuri() { return mSK_SonsituT::Kurikosu().Current(); }

// The damage-date column of the casualty grid.
constexpr Long kDamageDateColumn = 2;

// The date a value gives the damage-date cell: a date, or a text that reads
// as one; anything else is the date 0.
Date DamageDateOf(const Variant& value) {
  if (value.Type() == VarType::Date) return value.ToDate();
  if (const std::string* text = value.IfString(); text != nullptr && !text->empty()) {
    if (const auto d = Date::Parse(*text)) return *d;
  }
  return Date();
}

}  // namespace

std::string CSK_SonsituT::Yoku_5_Kind() const { return Yoku().Kind; }
void CSK_SonsituT::SetYoku_5_Kind(const std::string& value) { Yoku().Kind = value; }
std::string CSK_SonsituT::Yoku_5_Genin() const { return Yoku().Genin; }
void CSK_SonsituT::SetYoku_5_Genin(const std::string& value) { Yoku().Genin = value; }
Date CSK_SonsituT::Yoku_5_SongaiDate() const { return Yoku().SongaiDate; }
void CSK_SonsituT::SetYoku_5_SongaiDate(Date value) { Yoku().SongaiDate = value; }
Currency CSK_SonsituT::Yoku_5_Songai() const { return Yoku().Songai; }
void CSK_SonsituT::SetYoku_5_Songai(Currency value) { Yoku().Songai = value; }
Currency CSK_SonsituT::Yoku_5_Hoten() const { return Yoku().Hoten; }
void CSK_SonsituT::SetYoku_5_Hoten(Currency value) { Yoku().Hoten = value; }
Currency CSK_SonsituT::Yoku_5_Sasihiki() const { return Yoku().Sasihiki; }
void CSK_SonsituT::SetYoku_5_Sasihiki(Currency value) { Yoku().Sasihiki = value; }
Currency CSK_SonsituT::Yoku_5_Zatsu() const { return Yoku().Zatsu; }
void CSK_SonsituT::SetYoku_5_Zatsu(Currency value) { Yoku().Zatsu = value; }
Currency CSK_SonsituT::Yoku_6_Jyoto() const { return Yoku().Jyoto; }
void CSK_SonsituT::SetYoku_6_Jyoto(Currency value) { Yoku().Jyoto = value; }
Currency CSK_SonsituT::Yoku_Haitou() const { return Yoku().Haitou; }
void CSK_SonsituT::SetYoku_Haitou(Currency value) { Yoku().Haitou = value; }
Currency CSK_SonsituT::Yoku_HaitouUtiZatu() const { return Yoku().HaitouUtiZatu; }
void CSK_SonsituT::SetYoku_HaitouUtiZatu(Currency value) { Yoku().HaitouUtiZatu = value; }

Long CSK_SonsituT::Syo_1_Kabusiki() const { return Syo().Kabusiki; }
void CSK_SonsituT::SetSyo_1_Kabusiki(Long value) { Syo().Kabusiki = value; }
Long CSK_SonsituT::Syo_1_Syohin() const { return Syo().Syohin; }
void CSK_SonsituT::SetSyo_1_Syohin(Long value) { Syo().Syohin = value; }
std::string CSK_SonsituT::Syo_1_Jyobun() const { return Syo().Jyobun; }
void CSK_SonsituT::SetSyo_1_Jyobun(const std::string& value) { Syo().Jyobun = value; }

Currency CSK_SonsituT::Yoku_3_Aoiro() const { return Kuri().Aoiro; }
void CSK_SonsituT::SetYoku_3_Aoiro(Currency value) { Kuri().Aoiro = value; }
Currency CSK_SonsituT::Yoku_3_Tokutei() const { return Kuri().Tokutei; }
void CSK_SonsituT::SetYoku_3_Tokutei(Currency value) { Kuri().Tokutei = value; }
Currency CSK_SonsituT::Yoku_3_Hendo() const { return Kuri().Hendo; }
void CSK_SonsituT::SetYoku_3_Hendo(Currency value) { Kuri().Hendo = value; }
Currency CSK_SonsituT::Yoku_3_Sanrinigai() const { return Kuri().Sanrinigai; }
void CSK_SonsituT::SetYoku_3_Sanrinigai(Currency value) { Kuri().Sanrinigai = value; }
Currency CSK_SonsituT::Yoku_3_Sanrin() const { return Kuri().Sanrin; }
void CSK_SonsituT::SetYoku_3_Sanrin(Currency value) { Kuri().Sanrin = value; }

Variant CSK_SonsituT::Syotoku_1(Long iRow, Long iCol) const { return mSK_SonsituT::Syotoku1().Cell(iRow, iCol); }
void CSK_SonsituT::SetSyotoku_1(Long iRow, Long iCol, const Variant& value) {
  mSK_SonsituT::Syotoku1().Cell(iRow, iCol) = value;
}
Variant CSK_SonsituT::Soneki_2(Long iRow, Long iCol) const { return mSK_SonsituT::Soneki2().Cell(iRow, iCol); }
void CSK_SonsituT::SetSoneki_2(Long iRow, Long iCol, const Variant& value) {
  mSK_SonsituT::Soneki2().Cell(iRow, iCol) = value;
}

Variant CSK_SonsituT::SonSitu_3(Long iRow, Long iCol) const {
  const Variant& cell = mSK_SonsituT::SonSitu3().Cell(iRow, iCol);
  if (iCol != kDamageDateColumn) return cell;
  if (cell.Type() != VarType::Date || cell.ToDate().IsZero()) return Variant(std::string());
  return Variant(cell.ToString());
}
void CSK_SonsituT::SetSonSitu_3(Long iRow, Long iCol, const Variant& value) {
  Variant& cell = mSK_SonsituT::SonSitu3().Cell(iRow, iCol);
  cell = iCol == kDamageDateColumn ? Variant(DamageDateOf(value)) : value;
}

Variant CSK_SonsituT::Kurikosi_4(Long iRow, Long iCol) const { return mSK_SonsituT::Kurikosi4().Cell(iRow, iCol); }
void CSK_SonsituT::SetKurikosi_4(Long iRow, Long iCol, const Variant& value) {
  mSK_SonsituT::Kurikosi4().Cell(iRow, iCol) = value;
}

Long CSK_SonsituT::Create() { return mSK_SonsituT::Create(); }
Long CSK_SonsituT::Save() { return mSK_SonsituT::Save(); }
Long CSK_SonsituT::ReMove() { return mSK_SonsituT::ReMove(); }
Long CSK_SonsituT::SaveKurikosiT() { return mSK_SonsituT::SaveKurikosiT(); }

void CSK_SonsituT::SinkokuSon() { mZei::RecalcB(0); }

}  // namespace rudoru21
