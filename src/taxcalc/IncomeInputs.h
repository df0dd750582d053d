#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

// What the income rules read from outside the income summary: the report
// year, the return's form, the return form rows. Kept in one place so that
// the rules themselves stay free of the classes that hold these figures.
namespace rudoru21::income_inputs {

Long ReportYear();
// The current taxpayer's birth date and disability class.
Date TaxpayerBirthDay();
Long TaxpayerSyogaiKbn();
bool IsFormB();
bool HasThirdTable();
bool HasLossSchedule();
// Amount of third-table row n / form B row n (0 outside the table).
Currency ThirdTableRow(Long n);
Currency FormBRow(Long n);
// Writes the adjustment code ("0" to "3") beside the salary receipts line of
// form B or form A.
void WriteAdjustmentCode(bool formB, Long code);

// The text cut of the file utility: at most `length` bytes of the text's
// CP932 form, never splitting a character.
std::string CutText(const std::string& text, Integer length);

}  // namespace rudoru21::income_inputs
