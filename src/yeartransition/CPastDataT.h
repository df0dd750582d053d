#pragma once
#include <string>

#include "core/Types.h"
#include "core/Variant.h"
#include "yeartransition/mPastDataT.h"

namespace rudoru21 {

// The key figures of the current return's earlier years (four report years),
// and the entry points of the carry-over of last year's data file into this
// year's (yeartransition/mNextYear.h). Results: 0 success, -1 failure unless
// stated.
class CPastDataT {
 public:
  void GetCurHead(mPastDataHeadTBL& oTbl);
  void GetCurSyunyu(mPastDataTBL& oTbl);
  void GetCurSyotoku(mPastDataTBL& oTbl);

  // Writes the row of the current return and iReportYear (edited or added).
  Long WriteHead(const mPastDataHeadTBL& oTbl, Long iReportYear);
  Long WriteSyunyu(const mPastDataTBL& oTbl, Long iReportYear);
  Long WriteSyotoku(const mPastDataTBL& oTbl, Long iReportYear);

  // One year's rows in order: 1 while a further row waits, 0 at the end, -1 on error.
  Long ReadHead(mPastDataHeadTBL& oTbl);
  Long ReadSyunyu(mPastDataTBL& oTbl);
  Long ReadSyotoku(mPastDataTBL& oTbl);

  // Deletes the current return's rows of one year; the count, or -1.
  Long DeleteRec(Long iReportYear);
  // Deletes every year's rows of the current return; the count, or -1.
  Long ReMove();
  // The whole-return walk's members: nothing to load or save.
  Long Create() { return 0; }
  Long Save() { return 0; }

  // Repairs the head rows of report year 2006 (tax after credits, tax due)
  // from that year's data file wPrevDB, opened read-only: 0, or -1 when the
  // file cannot be opened or a write fails (nothing changed then).
  Long ReTryBeforeYearPastData(const std::string& wPrevDB);

  // The carry-over of last year's data file into this year's (iPrevDB: its
  // path; missing: CSYS.PrevDataFile, and nothing to do when that is empty).
  Long NextYear(const Variant& iPrevDB = Variant());
  // The same, leaving this year's users as they are.
  Long NextYearExceptUser(const Variant& iPrevDB = Variant());
  // Carries taxpayer iFromKumiaiID's return iFromDecID of iPrevDBName onto
  // taxpayer iToKumiaiID and return iToDecID of this year's file.
  Long NextYearImport(const std::string& iPrevDBName, Long iToKumiaiID, Long iToDecID, Long iFromKumiaiID,
                      Long iFromDecID);
};

}  // namespace rudoru21
