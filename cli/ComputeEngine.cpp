// Drives the engine through one return as a front end does.
#include "ComputeEngine.h"

#include "ComputeAmend.h"
#include "ComputeLosses.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "core/RuntimeError.h"
#include "core/Text.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationDb.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "declaration/ReturnClaims.h"
#include "declaration/mDeclarationT.h"
#include "frame/CSYS.h"
#include "frame/R_QVRLOG.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"
#include "income/CSK_SyotokuT.h"
#include "platform/Environment.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "store/Installer.h"
#include "store/Transaction.h"
#include "taxpayers/CGroupT.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/mGroupT.h"
#include "taxpayers/mMyNumberT.h"

namespace rudoru21::cli {

namespace {

constexpr const char* kRegistryFileName = "registry.reg";
constexpr const char* kRegistryVariable = "RUDORU21_REGISTRY";
constexpr Long kDefaultGroupID = mGroupT::kDefaultGroupID;
constexpr Long kKeptWithBlue = BType::kKeep32;

// The engine's message boxes during a run: printed to standard error and
// counted, so that a whole-return load or save that warned the user counts
// as failed even when its result does not say so.
class EngineMessages {
 public:
  EngineMessages() {
    platform::SetMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
      ++count_;
      std::fprintf(stderr, "rudoru21 compute: the engine says: %s\n", text::EscapeControls(request.text).c_str());
      return platform::DefaultAnswer(request);
    });
  }
  ~EngineMessages() { platform::SetMessageBoxHandler({}); }
  EngineMessages(const EngineMessages&) = delete;
  EngineMessages& operator=(const EngineMessages&) = delete;

  std::size_t Count() const { return count_; }

 private:
  std::size_t count_ = 0;
};

// Closes the process-wide database when the run ends, however it ends.
class OpenDataFile {
 public:
  OpenDataFile() = default;
  ~OpenDataFile() { cdb_.DBClose(); }
  OpenDataFile(const OpenDataFile&) = delete;
  OpenDataFile& operator=(const OpenDataFile&) = delete;
  CDB& Db() { return cdb_; }

 private:
  CDB cdb_;
};

// Releases the claim on the return unless Release ran already.
class Claim {
 public:
  explicit Claim(CDeclarationT& declaration) : declaration_(declaration) {}
  ~Claim() {
    if (held_) Clear();
  }
  Claim(const Claim&) = delete;
  Claim& operator=(const Claim&) = delete;
  void Hold() { held_ = true; }
  // 0, or -1 when the data file refused the release.
  Long Release() {
    held_ = false;
    return Clear();
  }

 private:
  // The flag and the holder's row go in one commit.
  Long Clear() {
    return ResultOrFailure("compute.ReleaseClaim", Long{-1}, [this] {
      store::Transaction tx(*ProcessDataBase());
      const Long cleared = declaration_.SetUsedFlg(declaration_.DeclarationID(), false);
      if (cleared == 0) tx.Commit();
      return cleared;
    });
  }

  CDeclarationT& declaration_;
  bool held_ = false;
};

void StartEngine(OpenDataFile& data) {
  CSYS sys;
  if (sys.Initial() != 0) {
    Fail("the start-up failed: " + StartUpFailureReason());
  }
  R_QVRLOG log;
  if (sys.LogRead(log) != 0) Fail("the user settings record in " + sys.WorkDir() + " cannot be read");
  if (data.Db().Initial(&sys).ToLong() != 0) Fail("the data store settings cannot be read");
  const Long opened = data.Db().DBOpen();
  if (opened == kInUse) Fail("another user holds the data file " + sys.DataFile() + " exclusively");
  if (opened != 0) Fail("the data file " + sys.DataFile() + " cannot be opened");
}

// The personal-number store must open with the installation's pass phrase,
// or the numbers of the run could be neither stored nor read. It stays open
// for the rest of the session.
void OpenPersonalNumberStore() {
  const std::string file = CSYS().MyNumDir() + kSubDataFileName;
  try {
    mMyNumberT::SubDatabaseSession::OpenOrRaise();
  } catch (const RuntimeError& e) {
    if (e.Number() == store::dberr::kNotValidPassword) {
      Fail("the personal-number store " + file + " does not open with this installation's pass phrase (" +
           kMyNumPassPhraseValue + " in " + platform::Registry::FilePath() +
           "): it belongs to another installation, or the pass phrase was changed");
    }
    Fail("the personal-number store " + file + " cannot be opened: " + e.what());
  }
}

void SelectDefaultGroup() {
  CGroupT group;
  if (group.ChkAndAdj() < 0) Fail("the default group cannot be made");
  group.SetGroupID(kDefaultGroupID);
  if (group.Create() != 1) Fail("the default group cannot be loaded");
}

// Finds the taxpayer by number (a new number when the description has none).
// True when the taxpayer is stored already.
bool FindTaxpayer(CKumiaiT& taxpayer, const ComputeDescription& d) {
  taxpayer.Clear();
  std::string number = d.taxpayer.number.value_or("");
  if (number.empty()) {
    const Long next = taxpayer.GetNewKumiaiNo();
    if (next < 0) Fail("no new taxpayer number can be found");
    number = std::to_string(next);
  }
  taxpayer.SetKumiaiNo(number);
  const Long found = taxpayer.Create();
  if (found < 0) Fail("the taxpayer " + number + " cannot be read");
  return found > 0;
}

// Writes the description's personal data on the taxpayer and stores it
// (added when new).
void StoreTaxpayer(CKumiaiT& taxpayer, const ComputeDescription& d, Long formType, bool stored) {
  if (d.taxpayer.name) taxpayer.SetUserName(*d.taxpayer.name);
  if (d.taxpayer.birthday) taxpayer.SetBirthDay(*d.taxpayer.birthday);
  if (d.taxpayer.disability) taxpayer.SetSyogaiKbn(*d.taxpayer.disability);
  if (d.taxpayer.sex) taxpayer.SetSex(*d.taxpayer.sex);
  taxpayer.SetB_Type(formType);
  const Long result = stored ? taxpayer.Save() : taxpayer.Insert();
  if (result != 0 || taxpayer.KumiaiID() == 0) Fail("the taxpayer " + taxpayer.KumiaiNo() + " cannot be stored");
}

// Who holds a return, for the message of a refused run.
std::string HolderNote(Long decID) {
  std::optional<claims::Holder> holder;
  try {
    holder = claims::RecordedHolder(decID);
  } catch (const std::exception& e) {
    SysEvLogWrite(EvLogKind::kWarning, std::string("compute: the holder of the return is unknown: ") + e.what());
  }
  if (!holder) return " (no holder is recorded; rudoru21 release frees it when nobody uses it)";
  return " (" + claims::Describe(*holder) + ")";
}

// Claims the taxpayer's return of the year, adding it when there is none.
// Raises ReturnInUse, having written nothing, when another user holds it.
void ClaimReturn(CDeclarationT& declaration, Claim& claim, const CKumiaiT& taxpayer, Long formType) {
  CSYS sys;
  declaration.SetKumiaiID(taxpayer.KumiaiID());
  declaration.SetDecYear(sys.ReportYear());
  declaration.SetUsedFlg(true);
  const Long found = declaration.Create();
  if (found == kInUse) {
    throw ReturnInUse("the return of taxpayer " + taxpayer.KumiaiNo() + " is in use by another user" +
                      HolderNote(declaration.DeclarationID()));
  }
  if (found < 0) Fail("the return of taxpayer " + taxpayer.KumiaiNo() + " cannot be read");
  if (found == 0) {
    // A new return is added with its claim set.
    declaration.SetB_Type(formType);
    if (declaration.Insert() != 0 || declaration.DeclarationID() == 0) {
      Fail("the return of taxpayer " + taxpayer.KumiaiNo() + " cannot be added");
    }
  }
  claim.Hold();
}

// Loads the claimed return whole. Returns the form type it had before this run.
Long LoadReturn(CDeclarationT& declaration, const EngineMessages& messages) {
  const Long storedType = declaration.B_Type();
  const std::size_t before = messages.Count();
  if (declaration.CreateAllData() == -1 || messages.Count() != before) {
    Fail("the return " + std::to_string(declaration.DeclarationID()) + " cannot be loaded");
  }
  return storedType;
}

// What the description may not do to the taxpayer its number finds: give the
// number of a taxpayer stored under another name (renaming it, and
// overwriting its return) without "rename": true, or have public pension
// income while the birthday that decides the pension deduction is neither
// given nor stored. The taxpayer is only read (the default group is not made
// for it). Raises DescriptionRefused, before anything is written.
void RefuseWhatDoesNotFitTheTaxpayer(const ComputeDescription& d) {
  const bool pensions = d.HasPublicPensionIncome() && !d.taxpayer.birthday;
  const bool mayRename = d.taxpayer.name && !d.rename;
  if (!pensions && !mayRename) return;
  CKumiaiT taxpayer;
  bool stored = false;
  if (d.taxpayer.number) {
    CGroupT group;
    group.SetGroupID(kDefaultGroupID);
    if (group.Create() == 1) {
      taxpayer.Clear();
      taxpayer.SetKumiaiNo(*d.taxpayer.number);
      const Long found = taxpayer.Create();
      if (found < 0) Fail("the taxpayer " + *d.taxpayer.number + " cannot be read");
      stored = found > 0;
    }
  }
  const std::string storedName = stored ? taxpayer.UserName() : std::string();
  if (mayRename && !storedName.empty() && storedName != *d.taxpayer.name) {
    throw DescriptionRefused("taxpayer.name: taxpayer " + taxpayer.KumiaiNo() + " is stored as \"" + storedName +
                             "\", not \"" + *d.taxpayer.name +
                             "\"; give \"rename\": true to rename that taxpayer (its return is replaced), or "
                             "another taxpayer.number");
  }
  if (pensions && !(stored && !taxpayer.BirthDay().IsZero())) {
    throw DescriptionRefused("taxpayer.birthday: is needed with public pension income (income or breakdown of kind 7): "
                             "the taxpayer's age decides the pension deduction, and " +
                             std::string(stored ? "taxpayer " + taxpayer.KumiaiNo() + " has none stored"
                                                : "a new taxpayer has none"));
  }
}

// The claim and the taxpayer's row are written in one commit, so that a run
// refused for the claim changes nothing; a new taxpayer is stored first,
// since its return needs its ID. Returns the form type the return had before
// this run.
Long OpenTaxpayerAndReturn(CKumiaiT& taxpayer, CDeclarationT& declaration, Claim& claim, const ComputeDescription& d,
                           const EngineMessages& messages) {
  const Long formType = d.FormTypeBits();
  {
    store::Transaction tx(*ProcessDataBase());
    const bool stored = FindTaxpayer(taxpayer, d);
    if (stored) ClaimReturn(declaration, claim, taxpayer, formType);
    StoreTaxpayer(taxpayer, d, formType, stored);
    if (!stored) ClaimReturn(declaration, claim, taxpayer, formType);
    tx.Commit();
  }
  return LoadReturn(declaration, messages);
}

// Moves the return to the described form the way the form-change screen does.
void ChangeForm(CDeclarationT& declaration, Long storedType, Long formType) {
  const Long wanted = formType | ((formType & BType::kBlue) ? (storedType & kKeptWithBlue) : 0);
  if ((storedType & ~kKeptWithBlue) == formType) return;
  declaration.SetB_Type(wanted);
  declaration.TypeChgReCalc(storedType);
}

void SetOptions(CSK_SyotokuT& summary, const OptionsInput& o) {
  summary.SetAutoCountTusan(o.autoOffset ? 1 : 0);
  summary.SetAutoCountHaitoKojyo(o.dividendCreditAuto ? 1 : 0);
  summary.SetKyuyoTokutei(o.specificExpenditure ? 1 : 0);
}

// Every form line after the incomes that the description does not write, and
// the third table's totals, start this run empty and left to the engine (mark
// cleared, amount 0), whether an earlier run entered them by hand or not: the
// schedules and the tax computation that follow write what they own, so that
// a description means the same return whatever the data file held before.
void ClearUndescribedLines(const ComputeDescription& d) {
  CSK_SinkokusyoT form;
  const layout::FormRowMap& map = layout::FirstTableMap(d.formB);
  for (Long row = map.firstDeduction; row <= map.lastRow; ++row) {
    if (d.EntryForRow(row) != nullptr) continue;
    if (d.formB) {
      if (form.SinkokuBAutoCount(row) != 0) form.SetSinkokuBAutoCount(row, 0);
      form.SetSinkokuB(row, 0);
    } else {
      if (form.SinkokuAAutoCount(row) != 0) form.SetSinkokuAAutoCount(row, 0);
      form.SetSinkokuA(row, 0);
    }
  }
  for (const Long id : {layout::RowId::kSeparateAfterOffset, layout::RowId::kSeparateBeforeOffset}) {
    if (d.EntryForThirdTableTotal(id) == nullptr) form.SetSinkoku(id, 0);
  }
}

// Enters the income summary: every line of the form gets the description's
// amounts for its kind, or 0 when the description has none.
void EnterIncome(CSK_SyotokuT& summary, const ComputeDescription& d) {
  static const IncomeInput kNone{};
  for (const Long kind : SummaryKinds(d.formB)) {
    const IncomeInput* given = d.IncomeOf(kind);
    const IncomeInput& line = given != nullptr ? *given : kNone;
    const Long n = SummaryLineOfKind(kind, d.formB);
    // Without the specific-expenditure rule the salary line's expenses are
    // the computed salary deduction, which the engine owns.
    const bool expensesEntered = kind != IncomeKind::kSalary || d.options.specificExpenditure;
    if (d.formB) {
      summary.SetSyumoku(n, line.description);
      summary.SetSyunyu(n, line.receipts);
      if (expensesEntered) summary.SetKeihi(n, line.expenses);
      if (kind == IncomeKind::kBusiness || kind == IncomeKind::kAgriculture || kind == IncomeKind::kRealEstate) {
        summary.SetKakuSyotoku(n, line.income);
      }
    } else {
      summary.SetSyumokuA(n, line.description);
      summary.SetSyunyuA(n, line.receipts);
      if (expensesEntered) summary.SetKeihiA(n, line.expenses);
    }
  }
}

// Writes the described form lines as the entry screen does: the hand mark
// first, so that the engine keeps the amount that follows.
void EnterFormLines(const ComputeDescription& d) {
  CSK_SinkokusyoT form;
  for (const RowInput& entry : d.rows) {
    if (entry.ThirdTableTotal()) {
      form.SetSinkoku(entry.id, entry.amount);
    } else if (d.formB) {
      form.SetSinkokuBAutoCount(entry.row, entry.hand ? 1 : 0);
      form.SetSinkokuB(entry.row, entry.amount);
    } else {
      form.SetSinkokuAAutoCount(entry.row, entry.hand ? 1 : 0);
      form.SetSinkokuA(entry.row, entry.amount);
    }
  }
}

// Enters the description's schedule sections; a section the engine cannot
// take stops the run.
void EnterSchedules(const ComputeDescription& d) {
  const mDeclarationT::WorkFileSession session;  // one connection to the work data file for them all
  try {
    EnterSeparateIncome(d);  // before the breakdown, whose withholding total counts the separate dividends
    EnterIncomeDetails(d);
    EnterPersonalDeductions(d);
    EnterInsurance(d);
    EnterDonations(d);
    EnterHousing(d);
    EnterFamily(d);
    EnterRetrofitCredits(d);
    EnterFamilyEmployees(d);  // before the statements: a white return's row 502 is theirs
    EnterStatements(d);
    EnterOtherSchedules(d);
  } catch (const std::runtime_error& e) {
    Fail(e.what());
  }
}

// What a run writes to the data file, from the form change to the
// whole-return save (the schedules that store each entry as it is made among
// it, in the stand-alone layout where the work tables live in the data file),
// is one commit; a run that fails on the way leaves the data file as it was.
// The work data file of the shared layouts keeps its own commits: the
// whole-return save opens it on a connection of its own.
class ReturnWrites {
 public:
  ReturnWrites() : data_(ProcessDataBase()), level_(*data_) {}
  void Commit() { level_.Commit(); }

 private:
  std::shared_ptr<store::Database> data_;
  store::Transaction level_;
};

// The schedules and the return's own row are saved in one commit.
void SaveReturn(CDeclarationT& declaration, const EngineMessages& messages) {
  store::Transaction tx(*ProcessDataBase());
  const std::size_t before = messages.Count();
  if (declaration.SaveAllData() == -1 || messages.Count() != before) {
    Fail("the return " + std::to_string(declaration.DeclarationID()) + " cannot be saved");
  }
  if (declaration.Save() != 0) Fail("the return record " + std::to_string(declaration.DeclarationID()) + " cannot be saved");
  tx.Commit();
}

}  // namespace

void PrintEngineFailure(const EngineFailure& failure, std::string_view command) {
  const std::string prefix = "rudoru21 " + std::string(command) + ": ";
  std::cerr << prefix << text::EscapeControls(failure.what()) << "\n";
  if (!failure.EventLog().empty()) std::cerr << prefix << "see the event log " << failure.EventLog() << "\n";
}

namespace {

// Below this many free bytes a file system counts as full: a data file
// cannot add a page, nor the event log a line.
constexpr unsigned long long kFullBelowBytes = 64 * 1024;

// ": the disk holding the FOLDER folder (PATH) is full" for the first of the
// installation's folders whose file system is full; "" when none is.
std::string FullDiskNote() {
  const SysSettings& s = SysBlock();
  const std::pair<const char*, std::string> folders[] = {
      {"data", s.DataServer.empty() ? s.DataDir : std::string()}, {"work", s.WorkDir}, {"personal-number", s.MyNumDir}};
  for (const auto& [name, folder] : folders) {
    if (folder.empty()) continue;
    const std::optional<unsigned long long> free = platform::FreeBytesOf(folder);
    if (free && *free < kFullBelowBytes) {
      return std::string(": the disk holding the ") + name + " folder (" + folder + ") is full";
    }
  }
  return {};
}

}  // namespace

void Fail(const std::string& what) {
  // A full disk is named where it is the cause; the event log is pointed at
  // only when the line reached it.
  const std::string message = what + FullDiskNote();
  const bool logged = SysEvLogWrite(EvLogKind::kError, "compute: " + message) == 0;
  throw EngineFailure(message, logged ? SysBlock().EvLogFile : std::string());
}

std::string DefaultInstallationRoot() {
  const std::optional<std::string> data = platform::LocalAppDataFolder();
  if (!data) throw EngineFailure("the user's data folder is unknown (set HOME or XDG_DATA_HOME)", "");
  return *data + "rudoru21/default";
}

namespace {

// The registry file RUDORU21_REGISTRY names; none when it is unset or empty.
std::optional<std::string> RegistryFromEnvironment() {
  const char* value = std::getenv(kRegistryVariable);
  if (value == nullptr || value[0] == '\0') return std::nullopt;
  return std::string(value);
}

void WarnNotUpToDate(const std::string& where, const std::exception& e) {
  std::cerr << "rudoru21: warning: the installation in " << where << " was not brought up to date: " << e.what()
            << "\n";
}

// An installation made by an earlier version gets the tables it lacks. A
// file that cannot be opened for it is reported by the engine's own open,
// with the event log, a moment later.
void BringUpToDate(const std::string& registry, const std::string& where) {
  try {
    store::AddMissingTables(registry, kTaxYear);
  } catch (const std::exception& e) {
    WarnNotUpToDate(where, e);
  }
}

// The same on the files the session holds open.
void BringOpenFilesUpToDate() {
  try {
    const std::shared_ptr<store::Database> work =
        mDeclarationT::HasSeparateWorkFile() ? mDeclarationT::WorkDataFile() : nullptr;
    store::AddMissingTablesTo(*ProcessDataBase(), work.get());
  } catch (const std::exception& e) {
    WarnNotUpToDate(CSYS().DataDir(), e);
  }
}

}  // namespace

std::string UseInstallation(const std::optional<std::string>& root, bool bringUpToDate) {
  std::string registry;
  if (root) {
    registry = (std::filesystem::path(*root) / kRegistryFileName).string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(registry, ec)) {
      throw NoInstallation(*root + " holds no installation (make one with: rudoru21 setup --root " + *root + ")");
    }
    if (bringUpToDate) BringUpToDate(registry, *root);
  } else if (const std::optional<std::string> named = RegistryFromEnvironment()) {
    registry = *named;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(registry, ec)) {
      throw NoInstallation(std::string(kRegistryVariable) + " names " + registry +
                           ", which is not a registry file (make an installation with: rudoru21 setup --root DIR)");
    }
    if (bringUpToDate) BringUpToDate(registry, registry);
  } else {
    store::InstallOptions options;
    options.root = DefaultInstallationRoot();
    try {
      registry = store::Install(options).registryFile;
    } catch (const std::exception& e) {
      throw EngineFailure("the default installation in " + options.root + " cannot be made: " + e.what(), "");
    }
  }
  platform::SetRegistryPath(registry);
  return registry;
}

// Declared in the order they open; they close in the reverse order.
struct ComputeSession::Open {
  EngineMessages messages;
  OpenDataFile data;
  std::optional<mDeclarationT::WorkFileSession> work;
  mMyNumberT::SubDatabaseSession numbers;
};

ComputeSession::ComputeSession() : open_(std::make_unique<Open>()) {
  StartEngine(open_->data);
  open_->work.emplace();
  BringOpenFilesUpToDate();
}

ComputeSession::~ComputeSession() = default;

ReturnReport ComputeReturn(const ComputeDescription& d) { return ComputeSession().Compute(d); }

ReturnReport ComputeSession::Compute(const ComputeDescription& d) {
  const EngineMessages& messages = open_->messages;
  if (d.HasPersonalNumbers()) OpenPersonalNumberStore();
  RefuseAmendmentThatCannotStart(d);
  RefuseWhatDoesNotFitTheTaxpayer(d);
  SelectDefaultGroup();

  CKumiaiT taxpayer;
  CDeclarationT declaration;
  Claim claim(declaration);
  const Long storedType = OpenTaxpayerAndReturn(taxpayer, declaration, claim, d, messages);
  {
    ReturnWrites writes;
    ChangeForm(declaration, storedType, d.FormTypeBits());
    OpenAmendment(d, storedType);

    CSK_SyotokuT summary;
    SetOptions(summary, d.options);
    ClearUndescribedLines(d);
    EnterIncome(summary, d);
    EnterSchedules(d);
    declaration.CalculateAB();
    ApplyLosses(d);
    EnterFormLines(d);
    EnterScreenThirdTableTaxes(d);
    SaveReturn(declaration, messages);
    writes.Commit();
  }

  ReturnReport report = CollectReport(d.formB, d.thirdTable);
  ReportPersonalDeductions(report);
  ReportInsurance(report);
  ReportDonations(report);
  ReportHousing(report);
  ReportFamily(report);
  ReportRetrofitCredits(report, d);
  report.declarationId = declaration.DeclarationID();
  report.breakdown = StoredBreakdown(report.declarationId);
  report.taxpayerNumber = taxpayer.KumiaiNo();
  report.taxpayerName = taxpayer.UserName();
  ReportLosses(report, d);
  ReportAmendment(report, d);
  ReportStatements(report, d);
  ReportSeparateIncome(report, d);
  ReportFamilyEmployees(report, d);
  ReportOtherSchedules(report, d);
  if (claim.Release() != 0) Fail("the return " + std::to_string(report.declarationId) + " cannot be released");
  return report;
}

namespace {

// Makes the taxpayer's stored return of the year the current return (its
// record only; nothing is claimed or loaded). Raises NoStoredReturn or
// EngineFailure.
Long SelectStoredReturn(const std::string& taxpayerNumber) {
  SelectDefaultGroup();
  CKumiaiT taxpayer;
  taxpayer.Clear();
  taxpayer.SetKumiaiNo(taxpayerNumber);
  const Long found = taxpayer.Create();
  if (found < 0) Fail("the taxpayer " + taxpayerNumber + " cannot be read");
  if (found == 0) throw NoStoredReturn("there is no taxpayer " + taxpayerNumber);
  CDeclarationT declaration;
  declaration.Clear();
  declaration.SetKumiaiID(taxpayer.KumiaiID());
  declaration.SetDecYear(CSYS().ReportYear());
  const Long loaded = declaration.Create();
  if (loaded < 0) Fail("the return of taxpayer " + taxpayerNumber + " cannot be read");
  if (loaded == 0) throw NoStoredReturn("taxpayer " + taxpayerNumber + " has no return of the year");
  return declaration.DeclarationID();
}

// Wide enough for every column of the widest detail table.
constexpr Long kPrintColumnBound = 255;

}  // namespace

PrintedList ReadPrintList(const std::string& taxpayerNumber, const std::string& list) {
  OpenDataFile data;
  StartEngine(data);
  PrintedList printed;
  printed.declarationID = SelectStoredReturn(taxpayerNumber);
  // The saved rows are in the data file in every layout.
  const DatabaseHandle file = data.Db().MyDataBase();
  VariantArray row(1, kPrintColumnBound);
  Long result = data.Db().DBGetDataForPrt(list, row, file);
  printed.columns = data.Db().PrtColumnNames();
  for (; result == 1; result = data.Db().DBGetDataForPrt("", row, file)) {
    std::vector<Variant>& cells = printed.rows.emplace_back();
    for (std::size_t c = 0; c < printed.columns.size(); ++c) cells.push_back(row(0, static_cast<Long>(c)));
  }
  if (result < 0) Fail("the list " + list + " of return " + std::to_string(printed.declarationID) + " cannot be read");
  return printed;
}

ReleaseResult ReleaseReturn(const std::string& taxpayerNumber) {
  OpenDataFile data;
  StartEngine(data);
  const Long declarationID = SelectStoredReturn(taxpayerNumber);
  ReleaseResult result;
  result.declarationID = declarationID;
  try {
    result.outcome = claims::ReleaseAbandonedClaim(result.declarationID, result.holder);
  } catch (const std::exception& e) {
    Fail("the claim of return " + std::to_string(result.declarationID) + " cannot be released: " + e.what());
  }
  if (result.outcome == claims::ReleaseOutcome::Released) {
    SysEvLogWrite(EvLogKind::kFunction, "release: the claim of return " + std::to_string(result.declarationID) +
                                            " was released by an administrator");
  }
  return result;
}

mNextYear::Summary CarryOverInto(const mNextYear::Options& options, const mNextYear::Progress& progress) {
  OpenDataFile data;
  StartEngine(data);
  try {
    return mNextYear::CarryOver(options, progress);
  } catch (const std::exception& e) {
    Fail("last year's data file " + options.prevDataFile + " was not carried: " + e.what());
  }
}

}  // namespace rudoru21::cli
