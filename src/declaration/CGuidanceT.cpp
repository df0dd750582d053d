#include "declaration/CGuidanceT.h"

#include <string>

#include "declaration/DeclarationDb.h"
#include "declaration/mDeclarationT.h"
#include "store/CDB.h"
#include "store/Recordset.h"
#include "store/TransferField.h"

namespace rudoru21 {
namespace {

constexpr const char* kSelectGuidance = "SELECT * FROM GuidanceTBL WHERE DecID=?";

mGuidanceTBL& Rec() { return mGuidanceT::Current(); }

constexpr const char* kAnswerColumns[mGuidanceT::kQuestionCount] = {
    "Q1",  "Q2",  "Q3",  "Q4",  "Q5",  "Q6",  "Q7",  "Q8",  "Q9",  "Q10", "Q11",
    "Q12", "Q13", "Q14", "Q15", "Q16", "Q17", "Q18", "Q19", "Q20", "Q21"};

// DecID, Q1 ... Q21 in column order.
Long TransferRecord(store::Recordset& rs, mGuidanceTBL& r, store::TransferDirection d) {
  Long result = store::TransferField(rs, "DecID", r.DecID, d);
  for (int i = 0; i < mGuidanceT::kQuestionCount; ++i) {
    if (store::TransferField(rs, kAnswerColumns[i], r.*mGuidanceT::kAnswers[i], d) != 0) result = -1;
  }
  return result;
}

}  // namespace

Long CGuidanceT::DecID() const { return Rec().DecID; }
void CGuidanceT::SetDecID(Long v) { Rec().DecID = v; }

#define RUDORU21_GUIDANCE_ANSWER(n)                      \
  Long CGuidanceT::Q##n() const { return Rec().Q##n; }   \
  void CGuidanceT::SetQ##n(Long v) { Rec().Q##n = v; }
RUDORU21_GUIDANCE_ANSWER(1) RUDORU21_GUIDANCE_ANSWER(2) RUDORU21_GUIDANCE_ANSWER(3)
RUDORU21_GUIDANCE_ANSWER(4) RUDORU21_GUIDANCE_ANSWER(5) RUDORU21_GUIDANCE_ANSWER(6)
RUDORU21_GUIDANCE_ANSWER(7) RUDORU21_GUIDANCE_ANSWER(8) RUDORU21_GUIDANCE_ANSWER(9)
RUDORU21_GUIDANCE_ANSWER(10) RUDORU21_GUIDANCE_ANSWER(11) RUDORU21_GUIDANCE_ANSWER(12)
RUDORU21_GUIDANCE_ANSWER(13) RUDORU21_GUIDANCE_ANSWER(14) RUDORU21_GUIDANCE_ANSWER(15)
RUDORU21_GUIDANCE_ANSWER(16) RUDORU21_GUIDANCE_ANSWER(17) RUDORU21_GUIDANCE_ANSWER(18)
RUDORU21_GUIDANCE_ANSWER(19) RUDORU21_GUIDANCE_ANSWER(20) RUDORU21_GUIDANCE_ANSWER(21)
#undef RUDORU21_GUIDANCE_ANSWER

Long CGuidanceT::Create() {
  try {
    const Long decID = mDeclarationT::DeclarationID();
    Rec() = mGuidanceTBL{};
    Rec().DecID = decID;
    auto rs = ProcessDataBase()->OpenRecordset(kSelectGuidance, {Variant(decID)}, store::LockMode::ReadOnly);
    const Long count = rs->RecordCount();
    if (count > 0) {
      rs->MoveFirst();
      TransferRecord(*rs, Rec(), store::TransferDirection::Read);
    }
    rs->Close();
    return count;
  } catch (...) {
    return -1;
  }
}

Long CGuidanceT::Save() {
  if (Rec().DecID == 0) return 0;
  std::unique_ptr<store::Recordset> rs;
  try {
    rs = ProcessDataBase()->OpenRecordset(kSelectGuidance, {Variant(Rec().DecID)}, store::LockMode::Optimistic);
  } catch (...) {
    return -1;
  }
  try {
    if (rs->RecordCount() > 0) {
      rs->MoveFirst();
      rs->Edit();
    } else {
      rs->AddNew();
    }
    if (TransferRecord(*rs, Rec(), store::TransferDirection::Write) != 0) return -1;
    rs->Update();
    rs->Close();
    return 0;
  } catch (...) {
    // The answers were not stored: say so rather than report success.
    return -1;
  }
}

Long CGuidanceT::ReMove() { return 0; }

}  // namespace rudoru21
