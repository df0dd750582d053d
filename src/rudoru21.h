#pragma once
// The engine as a front end sees it: the core types, the services a front end
// installs (message boxes, progress), and the public classes of every
// subsystem. A front end includes this header only.
//
// Call order: CSYS.Initial, CSYS.LogRead, CDB.Initial + CDB.DBOpen; a group
// (CGroupT) and a taxpayer (CKumiaiT); CDeclarationT with KumiaiID, DecYear
// and UsedFlg = true, Create, CreateAllData; edit through the schedule
// classes; SaveAllData, Save, SetUsedFlg(id, false); CDB.DBClose.
//
// A schedule class joins this list with the change that builds it.

// Core types
#include "core/Version.h"
#include "core/Currency.h"
#include "core/Date.h"
#include "core/RuntimeError.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "core/VariantArray.h"

// Services the front end installs, and the registry file it may name
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/Registry.h"

// System frame
#include "frame/CSYS.h"
#include "users/CSysInfoT.h"
#include "users/CUserT.h"
#include "frame/ClassFactory.h"

// Data store
#include "store/CDB.h"

// Taxpayers
#include "taxpayers/CAddressT.h"
#include "taxpayers/CGroupT.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/CMunicipalT.h"
#include "taxpayers/CMyNumberT.h"

// Declaration
#include "declaration/CDeclarationT.h"
#include "declaration/CGuidanceT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/CSyuruiT.h"

// Income and tax computation
#include "income/CGensenCyosyuT.h"
#include "income/CNenkinT.h"
#include "income/CNikuT.h"
#include "income/CSK_BunriHaitouT.h"
#include "income/CSK_BunriSyotokuT.h"
#include "income/CSK_BunriTaisyokuT.h"
#include "income/CSK_BunriTekiyoT.h"
#include "income/CSK_JigyoSenjusyaT.h"
#include "income/CSK_SyotokuT.h"
#include "income/CSyotokuUtiwakeT.h"
#include "taxcalc/CSonekiTsusanT.h"

// Deductions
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

// Housing credits
#include "housing/CJyutakuKojyo1.h"
#include "housing/CJyutakuKojyo2.h"
#include "housing/CJyutakuKojyo3.h"
#include "housing/CJyutakuKojyoSai.h"
#include "housing/CJyutakuSyomeisyoT.h"
#include "housing/CJyutakuTaisin.h"
#include "housing/CJyutakuTokuteiT.h"
#include "housing/CJyutakuTokuteiT2.h"
#include "housing/CNinteiTyoukiT.h"

// Losses and amended returns
#include "losses/CSK_SonsituT.h"
#include "losses/CSK_SyuseiSinkokuT.h"
#include "losses/LossReturn.h"

// Other schedules: resident-tax and business-tax items, tax accountant, notes
#include "schedules/CSK_JigyozeiT.h"
#include "schedules/CSK_JyuminzeiT.h"
#include "schedules/CSK_TekiyoT.h"
#include "schedules/CSK_ZeirisiT.h"

// Business statements: the statement figures and the depreciation schedule
#include "statements/CKS_FSyusiT.h"
#include "statements/CKS_GenkaCalcT.h"
#include "statements/CKS_NSyusiT.h"
#include "statements/GenkaRows.h"

// Year transition: previous-year figures and the carry-over of last year's data file
#include "yeartransition/CPastDataT.h"
#include "yeartransition/mNextYear.h"
