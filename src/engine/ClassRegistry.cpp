// The one list of the engine's creatable classes. Every class that a caller
// may create by its registered name ("RUDORU21." + class name) is added here,
// one line per class, by the change that builds it. An explicit list rather
// than self-registering static objects, because the engine is a static
// library: an object file that nothing references is left out of a program,
// and a registration inside it with it.
#include "declaration/CDeclarationT.h"
#include "declaration/CGuidanceT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/CSyuruiT.h"
#include "deductions/CIryoKojyoT.h"
#include "deductions/CIryoOmutuT.h"
#include "deductions/CIryoUtiwakeT.h"
#include "deductions/CSK_FuyoKojyoT.h"
#include "deductions/CSK_HaigusyaKojyoT.h"
#include "deductions/CSK_HokenMeisaiT.h"
#include "deductions/CSK_KafuKojyoT.h"
#include "deductions/CSK_KifukinKojyoT.h"
#include "deductions/CSK_KifukinMeisaiT.h"
#include "deductions/CSK_KinroSyogaiKojyoT.h"
#include "deductions/CSK_SeimeiKojyoT.h"
#include "deductions/CSK_SeitoKifukinKojyoT.h"
#include "deductions/CSK_SongaiKojyoT.h"
#include "deductions/CSK_SyakaiKojyoT.h"
#include "deductions/CSK_SyokiboKojyoT.h"
#include "deductions/CSK_ZatsusonKojyoT.h"
#include "deductions/CSK_ZatsusonRisaiT.h"
#include "deductions/CSK_ZatsusonSaigaiT.h"
#include "housing/CJyutakuKojyo1.h"
#include "housing/CJyutakuKojyo2.h"
#include "housing/CJyutakuKojyo3.h"
#include "housing/CJyutakuKojyoSai.h"
#include "housing/CJyutakuSyomeisyoT.h"
#include "housing/CJyutakuTaisin.h"
#include "housing/CJyutakuTokuteiT.h"
#include "housing/CJyutakuTokuteiT2.h"
#include "housing/CNinteiTyoukiT.h"
#include "users/CSysInfoT.h"
#include "users/CUserT.h"
#include "engine/Wiring.h"
#include "frame/CSYS.h"
#include "frame/ClassFactory.h"
#include "income/CGensenCyosyuT.h"
#include "income/CNenkinT.h"
#include "income/CSK_BunriHaitouT.h"
#include "income/CSK_BunriSyotokuT.h"
#include "income/CSK_BunriTaisyokuT.h"
#include "income/CSK_BunriTekiyoT.h"
#include "income/CSK_JigyoSenjusyaT.h"
#include "income/CNikuT.h"
#include "income/CSK_SyotokuT.h"
#include "income/CSyotokuUtiwakeT.h"
#include "losses/CSK_SonsituT.h"
#include "losses/CSK_SyuseiSinkokuT.h"
#include "schedules/CSK_JigyozeiT.h"
#include "schedules/CSK_JyuminzeiT.h"
#include "schedules/CSK_TekiyoT.h"
#include "schedules/CSK_ZeirisiT.h"
#include "statements/CKS_FSyusiT.h"
#include "statements/CKS_GenkaCalcT.h"
#include "statements/CKS_NSyusiT.h"
#include "store/CDB.h"
#include "taxcalc/CSonekiTsusanT.h"
#include "taxpayers/CAddressT.h"
#include "taxpayers/CGroupT.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/CMunicipalT.h"
#include "taxpayers/CMyNumberT.h"
#include "yeartransition/CPastDataT.h"

namespace rudoru21::engine {

void RegisterEngineClasses() {
  // System frame
  RegisterClass<CSYS>("CSYS");
  // Declaration
  RegisterClass<CDeclarationT>("CDeclarationT");
  RegisterClass<CGuidanceT>("CGuidanceT");
  RegisterClass<CSK_SinkokusyoT>("CSK_SinkokusyoT");
  RegisterClass<CSyuruiT>("CSyuruiT");
  // Data store
  RegisterClass<CDB>("CDB");
  // Income
  RegisterClass<CSK_SyotokuT>("CSK_SyotokuT");
  RegisterClass<CSyotokuUtiwakeT>("CSyotokuUtiwakeT");
  RegisterClass<CGensenCyosyuT>("CGensenCyosyuT");
  RegisterClass<CNenkinT>("CNenkinT");
  RegisterClass<CSK_BunriSyotokuT>("CSK_BunriSyotokuT");
  RegisterClass<CSK_BunriTekiyoT>("CSK_BunriTekiyoT");
  RegisterClass<CSK_BunriTaisyokuT>("CSK_BunriTaisyokuT");
  RegisterClass<CSK_BunriHaitouT>("CSK_BunriHaitouT");
  RegisterClass<CSK_JigyoSenjusyaT>("CSK_JigyoSenjusyaT");
  RegisterClass<CNikuT>("CNikuT");
  RegisterClass<CSonekiTsusanT>("CSonekiTsusanT");
  // Deductions: insurance premiums, donations
  RegisterClass<CSK_SyakaiKojyoT>("CSK_SyakaiKojyoT");
  RegisterClass<CSK_SyokiboKojyoT>("CSK_SyokiboKojyoT");
  RegisterClass<CSK_SeimeiKojyoT>("CSK_SeimeiKojyoT");
  RegisterClass<CSK_SongaiKojyoT>("CSK_SongaiKojyoT");
  RegisterClass<CSK_HokenMeisaiT>("CSK_HokenMeisaiT");
  RegisterClass<CSK_KifukinKojyoT>("CSK_KifukinKojyoT");
  RegisterClass<CSK_SeitoKifukinKojyoT>("CSK_SeitoKifukinKojyoT");
  RegisterClass<CSK_KifukinMeisaiT>("CSK_KifukinMeisaiT");
  // Deductions: medical expenses, personal status, casualty loss
  RegisterClass<CIryoKojyoT>("CIryoKojyoT");
  RegisterClass<CIryoUtiwakeT>("CIryoUtiwakeT");
  RegisterClass<CIryoOmutuT>("CIryoOmutuT");
  RegisterClass<CSK_KinroSyogaiKojyoT>("CSK_KinroSyogaiKojyoT");
  RegisterClass<CSK_KafuKojyoT>("CSK_KafuKojyoT");
  // Deductions: spouse, dependants
  RegisterClass<CSK_HaigusyaKojyoT>("CSK_HaigusyaKojyoT");
  RegisterClass<CSK_FuyoKojyoT>("CSK_FuyoKojyoT");
  RegisterClass<CSK_ZatsusonKojyoT>("CSK_ZatsusonKojyoT");
  RegisterClass<CSK_ZatsusonRisaiT>("CSK_ZatsusonRisaiT");
  RegisterClass<CSK_ZatsusonSaigaiT>("CSK_ZatsusonSaigaiT");
  // Housing credits
  RegisterClass<CJyutakuKojyo1>("CJyutakuKojyo1");
  RegisterClass<CJyutakuKojyo2>("CJyutakuKojyo2");
  RegisterClass<CJyutakuKojyo3>("CJyutakuKojyo3");
  RegisterClass<CJyutakuKojyoSai>("CJyutakuKojyoSai");
  RegisterClass<CJyutakuSyomeisyoT>("CJyutakuSyomeisyoT");
  RegisterClass<CJyutakuTaisin>("CJyutakuTaisin");
  RegisterClass<CJyutakuTokuteiT>("CJyutakuTokuteiT");
  RegisterClass<CJyutakuTokuteiT2>("CJyutakuTokuteiT2");
  RegisterClass<CNinteiTyoukiT>("CNinteiTyoukiT");
  // Losses and amended returns
  RegisterClass<CSK_SonsituT>("CSK_SonsituT");
  RegisterClass<CSK_SyuseiSinkokuT>("CSK_SyuseiSinkokuT");
  // Other schedules
  RegisterClass<CSK_JyuminzeiT>("CSK_JyuminzeiT");
  RegisterClass<CSK_JigyozeiT>("CSK_JigyozeiT");
  RegisterClass<CSK_ZeirisiT>("CSK_ZeirisiT");
  RegisterClass<CSK_TekiyoT>("CSK_TekiyoT");
  // Business statements
  RegisterClass<CKS_NSyusiT>("CKS_NSyusiT");
  RegisterClass<CKS_FSyusiT>("CKS_FSyusiT");
  RegisterClass<CKS_GenkaCalcT>("CKS_GenkaCalcT");
  // Year transition
  RegisterClass<CPastDataT>("CPastDataT");
  RegisterClass<CUserT>("CUserT");
  RegisterClass<CSysInfoT>("CSysInfoT");
  RegisterClass<CGroupT>("CGroupT");
  RegisterClass<CKumiaiT>("CKumiaiT");
  RegisterClass<CMyNumberT>("CMyNumberT");
  RegisterClass<CAddressT>("CAddressT");
  RegisterClass<CMunicipalT>("CMunicipalT");
}

}  // namespace rudoru21::engine
