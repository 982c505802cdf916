#pragma once
// The department rules that a staff member's assignment ("opdracht") and
// service-interruption ("dienstonderbreking") records must meet before they
// are stored and before they may be reported to the department's Zerozu
// system.
//
// Each staff record screen owns one TPersChecksDataModule, answers its
// look-up events from its own code tables, sets ZerozuSinds once and
// InstellingsNummer (and SkipVervangingChecks where it applies) before each
// run, and calls CheckOpdrachtRecord or CheckDienstOnderbrekingRecord from
// its before-post handler. The first rule that fails raises EQumoError with a
// numbered Dutch text that users and support know by its number; nothing is
// collected and no record is ever changed. The combination-table rules raise
// EClientError (the screen shows the text and keeps the record as it was).
//
// Every look-up event is optional. An unassigned event leaves its value not
// known (-1, an empty text or false), and the rules that test such a value
// treat it as not matching.
//
// Dates are read from the record as date-times (TDateTime, the way the rules
// have always compared them, time of day included): "before" and "after" are
// strict. A date the caller does not know is an invalid QDateTime.

#include "schoolcore_export.h"
#include "types/Admtypes.h"

#include "rtl/Currency.h"
#include "rtl/Datetime.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class TDataSet;
class TField;

// The rubric of a subject.
enum TVakRubricering : quint8 { vrUnknown, vrAV, vrKV, vrPV, vrTV, vrBG };

// The code text of the code-table row whose id the record holds.
using TGetCode = std::function<QString(int id)>;
// "+" when the subject needs an equivalent subject for this office, main
// structure, training form and begin date.
using TGetGelijkstellingCode =
    std::function<QString(int vak, int ambt, int hoof, int oplv, const QDateTime& datum, TDataSet& dataSet)>;
// The begin and end dates of the replaced interruption and assignment; the
// handler leaves a date it does not know invalid.
using TGetVervangDates = std::function<void(TField* vervDO, TField* vervOP, QDateTime& doBegin, QDateTime& doEind,
                                            QDateTime& opBegin, QDateTime& opEind)>;
// The screen's own replacement check; raises to refuse.
using TValidateVervanging = std::function<void(TDataSet& dataSet, TField* vPers, TField* vervDO, TField* vervOP)>;
// The screen's own subject check (subject, equivalent subject, office and
// module fields); raises to refuse.
using TCheckOV = std::function<void(TDataSet& dataSet, TField* ov, TField* ovg, TField* ambt, TField* module)>;
using TOnGetIsHomogeneOpdracht = std::function<bool(TField* ooID, TField* opEinddatum)>;
using TOnGetISCLIL = std::function<bool(int scID)>;
// A date of the staff member; an invalid QDateTime when not known.
using TGetPersChecksPersoneelDatum = std::function<QDateTime()>;
using TCheckModuleOpleidingCombinatie = std::function<void(int vomID, int ooID, bool& allow)>;
using TCheckModuleStudiegebiedCombinatie = std::function<void(int vomID, int vsgID, bool& allow)>;
using TCheckOpleidingStudiegebiedCombinatie = std::function<void(int vsgID, int ooID, bool& allow)>;

class SCHOOLCORE_EXPORT TPersChecksDataModule
{
public:
    TPersChecksDataModule();
    TPersChecksDataModule(const TPersChecksDataModule&) = delete;
    TPersChecksDataModule& operator=(const TPersChecksDataModule&) = delete;
    ~TPersChecksDataModule();

    // Grade characters allowed with OOM code 36 for the arts-school teacher.
    static bool DkoOom36Graden(QChar graad);

    // --- checks
    // The current assignment record: the general rules always; for a record
    // to be reported (OP_INRL "+") the reporting rules and, unless
    // SkipVervangingChecks, the replacement rules.
    void CheckOpdrachtRecord(TDataSet& dataSet);
    // The current service-interruption record. doCode is the interruption
    // code the screen knows (0: read it from the record's P_CODE);
    // gebeurtenisCode the department event the record answers (0: none); the
    // two fields are the validity of the chosen code's table row (either may
    // be null, and then the validity rule is skipped).
    void CheckDienstOnderbrekingRecord(TDataSet& dataSet, int doCode, int gebeurtenisCode, TField* pGeldigVan,
                                       TField* pGeldigTot);
    // The replacement rules alone; the assignment screen also calls it when a
    // replacement is chosen. A null pointer counts as a field left empty.
    void ValidateVervanging(TDataSet& dataSet, TField* vPers, TField* vervDO, TField* vervOP);
    // Raises "(errno) Veld ... moet een positieve waarde hebben" unless the
    // field's value is above 0 (an empty field reads as 0); the field's
    // display name when fieldDesc is empty.
    void PosField(int errNo, TField& sender, const QString& fieldDesc = QString());
    // After a successful CheckOpdrachtRecord: the staff member has reached 67
    // without a pension date on a temporary assignment, which the screen
    // reports as a warning instead of refusing.
    bool NeedPensioenWarning() const;
    // The codes a school-community institution may not use.
    void CheckSGI(TDataSet& dataSet);

    // The full-time hour norm of an office: by office first, then by main
    // structure (111 ... 321), grade and subject rubric.
    static Currency GetUren(int ambt, int hoof, const QString& graad, TVakRubricering vak);
    // "AV", "KV", "PV", "TV", "BG" or "Unknown" exactly; vrUnknown otherwise.
    static TVakRubricering StringToTVakRubricering(const QString& vakRubricering);

    // --- properties
    QDateTime ZerozuSinds() const;
    void SetZerozuSinds(const QDateTime& value);
    int InstellingsNummer() const { return FInstellingsNummer; }
    void SetInstellingsNummer(int value) { FInstellingsNummer = value; }
    bool IsHomogeneOpdracht() const { return FIsHomogeneOpdracht; }
    void SetIsHomogeneOpdracht(bool value) { FIsHomogeneOpdracht = value; }
    bool IsCLIL() const { return FIsCLIL; }
    void SetIsCLIL(bool value) { FIsCLIL = value; }
    bool SkipVervangingChecks() const { return FSkipVervangingChecks; }
    void SetSkipVervangingChecks(bool value) { FSkipVervangingChecks = value; }

    // Combination table A: the department's list of the ATO, TAO, RW, TADD,
    // OOM and pool combinations a reported assignment may carry, each with
    // the main structures it is allowed in. The screens open it on the
    // provider "DSPCombinatieTabelA" and hand it over; the caller owns it,
    // and the checks only move its cursor (and put it back). Columns, see
    // Dmperschecks::SCombinatieTabelAVelden. Without it, or while it holds no
    // rows, a reported assignment that needs the table is refused with
    // Dmperschecks::SErrTabelANietGeladen: it cannot be checked, and the
    // department would refuse what it does not admit.
    TDataSet* CombinatieTabelA() const { return FCombinatieTabelA; }
    void SetCombinatieTabelA(TDataSet* value) { FCombinatieTabelA = value; }

    // What the last run derived.
    QDateTime Begindatum() const;
    QDateTime Einddatum() const;
    int TADD() const { return FTADD; }
    QString TAO() const { return FTAO; }
    int OffVakNr() const { return FOffVakNr; }
    int OffVakGelijkNr() const { return FOffVakGelijkNr; }
    THoofdStructuur Hoofdstructuur() const { return FHS; }
    int AmbtNr() const { return FambtNR; }
    int Opleidingsvorm() const { return FOplv; }
    int Leerjaar() const { return FLeerjaar; }
    int ATO() const { return FATO; }
    bool VoorlopigModulair() const { return FVoorlopigModulair; }
    int AmbtCategorie() const { return FAmbtCategorie; }

    // --- look-up events (each optional)
    TGetCode OnGetAmbtCode;
    TGetCode OnGetAmbtCategorie;
    TGetCode OnGetAmbtCategorieRegl;
    TGetCode OnGetAmbtSoort;
    TGetCode OnGetAmbtNeedsVak;
    TGetCode OnGetVakCode;
    TGetGelijkstellingCode OnGetVakNeedsGelijkStelling;
    TGetCode OnGetHOOFCode;
    TGetCode OnGetGraadCode;
    TGetCode OnGetRichtGraadCode;
    TGetCode OnGetLeerjaarCode;
    TGetCode OnGetOnderwijsvormCode;
    TGetCode OnGetOpleidingsvormCode;
    TGetCode OnGetATOCode;
    TGetCode OnGetRWCode;
    TGetCode OnGetTADDCode;
    TGetCode OnGetTivoliCode;
    TGetCode OnGetMandaatCode;
    TGetCode OnGetPoolCode;
    TGetCode OnGetModuleCode;
    TGetCode OnGetOpleidingVWOCode;
    TGetCode OnGetStudiegebiedVWOCode;
    // Kept for the screens that assign it; no rule asks it.
    TGetCode OnGetInstellingsnummer;
    TGetVervangDates OnGetVervangDates;
    TValidateVervanging OnValidateVervanging;
    TCheckOV OnCheckOV;
    TCheckModuleOpleidingCombinatie OnCheckModuleOpleidingCombinatie;
    TCheckModuleStudiegebiedCombinatie OnCheckCheckModuleStudiegebiedCombinatie;
    TCheckOpleidingStudiegebiedCombinatie OnCheckOpleidingStudiegebiedCombinatie;
    TOnGetIsHomogeneOpdracht OnGetIsHomogeneOpdracht;
    TOnGetISCLIL OnGetIsCLIL;
    TGetPersChecksPersoneelDatum OnGetPensioenDatum;
    TGetPersChecksPersoneelDatum OnGetGeboorteDatum;

private:
    void ClearCodes();
    void DeriveOpdracht(TDataSet& dataSet);
    void DeriveMelding(TDataSet& dataSet);
    void CheckAlgemeen(TDataSet& dataSet);
    void CheckMelding(TDataSet& dataSet);
    void CheckVervanging(TDataSet& dataSet);

    // The reporting steps, in their order.
    void CheckATO(TDataSet& dataSet);
    void CheckSchaal(TDataSet& dataSet);
    void CheckVak();
    void CheckUren(TDataSet& dataSet);
    void CheckEinddatum();
    void CheckEinddatumLimiet(int errNo, int dag, int maand);
    void CheckGelijkstelling();
    void CheckRW();
    void CheckTADD();
    void CheckGraad();
    void CheckRichtGraad();
    void CheckLeerjaar();
    void CheckTAOFlag();
    void CheckKandidaat(TDataSet& dataSet);
    void CheckTBSOB(TDataSet& dataSet);
    // Origin-of-staffing rules (step 18) and the combination tables (step 23).
    void CheckTivoli(TDataSet& dataSet);
    void CheckTivoliGeldigheid();
    void CheckTivoliKeten();
    void CheckTivoliAlgemeen();
    // Offices and subjects for which a non-teaching OOM code is no fault.
    bool NegeerTivoliVakAmbt() const;
    void CheckTabel(TDataSet& dataSet);
    QString RegelTabelA();
    QString RegelTabelB() const;
    void CheckPool(TDataSet& dataSet);
    void CheckOpleidingsvorm();
    void CheckOnderwijsvormen();
    void CheckOnderwijsvorm(const QString& vorm);
    void CheckPensioen();
    void CheckAmbten();
    void CheckModulairVak(TDataSet& dataSet);
    void CheckModules(TDataSet& dataSet);
    void CheckStudiegebied(TDataSet& dataSet);
    void CheckMandaat(TDataSet& dataSet);

    bool IsOnderwijzend() const;
    bool CategorieBekend() const { return FAmbtCategorie != -1; }
    TDateTime PersoneelDatum(const TGetPersChecksPersoneelDatum& event) const;

    // Run state; -1 is "not known" for numbers unless said otherwise.
    TDateTime FBeginDatum = 0;
    TDateTime FEindDatum = 0;
    QString FTAO;
    QString FMeldingRW;
    QString FambtCode;
    QString FOffVakgelijkCode;
    QString FHoofdstructuur;
    QString FONDV;
    QString FONDVGELIJK;
    QString FOffVakCode;
    int FOffVakNr = -1;
    int FOffVakGelijkNr = -1;
    int FambtNR = -1;
    int FTADD = -1;
    int FOplv = -1;
    int FTivoli = -1;
    int FPool = -1;
    int FRichtGraad = -1;
    int FLeerjaar = -1;
    int FATO = -1;
    int FAmbtSoort = -1;
    int FAmbtCategorie = -1;
    int FAmbtCategorieRegl = -1;
    int FModuleVWO = -1;
    int FOpleidingVWO = -1;
    int FStudiegebiedVWO = -1;
    int FMandaat = -1;
    QChar FGraad;
    int FGraadNum = -1;
    THoofdStructuur FHS = hsOnbekend;
    bool FVakNeedsGelijkStelling = false;
    bool FGelijkGesteldVakNeedsGelijkStelling = false;
    bool FAmbtNeedsVak = false;
    bool FIsHomogeneOpdracht = false;
    bool FIsCLIL = false;
    TDateTime FZerozuSinds = 0;
    bool FVoorlopigModulair = false;
    int FInstellingsNummer = 0;
    bool FSkipVervangingChecks = false;
    TDataSet* FCombinatieTabelA = nullptr;
};

// Checks one benefit-in-kind record (company car, housing, heating and the
// like) before it is stored and reported. Unlike the staff checks it collects
// every failed rule and raises one EQumoError that lists them, each line
// ended by CR LF, so the user can mend the record in one go. A missing code
// table or a code that cannot be found raises at once.
//
// The four code tables are open datasets of the caller (P_ID, P_CODE,
// P_OMSCHRIJVING, P_EXTRA); Check moves their cursors to the rows it uses.
class SCHOOLCORE_EXPORT TVoordeelAlleAardChecker
{
public:
    // The administrative states, the benefit types, the minimum yearly values
    // of company cars per assessment year and the minimum solidarity
    // contributions per year. Null pointers are reported by Check.
    TVoordeelAlleAardChecker(TDataSet* aAtoCodes, TDataSet* aTypeVoordeelCodes, TDataSet* aVAAMBCodes,
                             TDataSet* aVAASBCodes);

    // The current record of the benefit dataset.
    void Check(TDataSet* aDataset);

    // The reference date of a department report; a null date means none, and
    // the record's begin date is used.
    QDate RLDatum() const { return FRLDatum; }
    void SetRLDatum(const QDate& value) { FRLDatum = value; }

    // Which rules a benefit type (its code, e.g. "0009") falls under.
    static bool BedragAllowed(const QString& aVAAType);
    static bool PriveGebruikAllowed(const QString& aVAAType);
    static bool EigenBijdrageAllowed(const QString& aVAAType);
    static bool IsBedrijsWagenType(const QString& aVAAType);
    static bool NeedEersteMaandBegindatum(const QString& aVAAType);
    static bool NeedLaatsteMaandEindDatum(const QString& aVAAType);

private:
    void Fout(const QString& tekst);

    TDataSet* FAtoCodes = nullptr;
    TDataSet* FTypeVoordeelCodes = nullptr;
    TDataSet* FVoordeelDataSet = nullptr;
    TDataSet* FVaamBCodes = nullptr;
    TDataSet* FVAASBCodes = nullptr;
    QString FErrors;
    QDate FRLDatum;
};

namespace Dmperschecks {

// The module the unit names for screens that share one; the unit never
// creates it.
extern SCHOOLCORE_EXPORT TPersChecksDataModule* PersChecksDataModule;

// "begin - end : code - description" of a service interruption (each field's
// display text; the fields must exist).
SCHOOLCORE_EXPORT QString GetDODescription(const TDataSet& dataSet);
// One line naming an assignment in lists and messages; a field the dataset
// lacks reads as empty. metInstelling starts with the institution number,
// metOOM adds the OOM code.
SCHOOLCORE_EXPORT QString GetOpdrDescription(const TDataSet& dataSet);
SCHOOLCORE_EXPORT QString GetOpdrDescription(const TDataSet& dataSet, bool metInstelling);
SCHOOLCORE_EXPORT QString GetOpdrDescription(const TDataSet& dataSet, bool metInstelling, bool metOOM);
// Code, institution number and main structure, then the name; naamAlleen
// gives the name alone.
SCHOOLCORE_EXPORT QString GetSchoolDescription(const TDataSet& dataSet);
SCHOOLCORE_EXPORT QString GetSchoolDescription(const TDataSet& dataSet, bool naamAlleen);
// Always empty: no screen names an employment this way any more.
SCHOOLCORE_EXPORT QString GetDienstVerbandDescription(const TDataSet& dataSet, bool flag);
// The refusing pension rules with the dates given: raises when the begin date
// is on or after the pension date, or on or after the 67th birthday, unless
// the pool is 4 (working after retirement). Only with a known pension date;
// the birthday test only with a known birth date. True when nothing is raised.
SCHOOLCORE_EXPORT bool GetPensioen(const QDateTime& beginDatum, const QDateTime& pensioenDatum,
                                   const QDateTime& geboorteDatum, int pool);

// Every message the staff rules can raise, each text once.
SCHOOLCORE_EXPORT const QStringList& MessageTable();

// The columns of combination table A, in this order: CA_ATO (integer),
// CA_TAO ("J" or blank), CA_RW ("R", "W" or blank), CA_TADD, CA_OOM, CA_POOL
// (integers) and CA_HOOFDSTRUCTUREN (the codes of the main structures the
// combination is allowed in, separated by commas). Rows are searched from
// the last to the first; the first equal one counts.
SCHOOLCORE_EXPORT const QStringList& SCombinatieTabelAVelden();

// The (main structure, office) pairs that admit OOM code 8, 9, 37, 38 or 40,
// and the offices admitted with OOM 39 in any main structure; false for any
// other code.
SCHOOLCORE_EXPORT bool OOMAmbtToegelaten(int oom, THoofdStructuur hs, int ambt);

// --- the messages
// A text begins with its rule's number in parentheses; "(%d)" texts take the
// caller's number. Placeholders: %s texts, %d integers, %4.1f hours.

// Raised by the module itself (PosField, CheckSGI).
extern SCHOOLCORE_EXPORT const QString SPosField;
extern SCHOOLCORE_EXPORT const QString SErr1074;
extern SCHOOLCORE_EXPORT const QString SErr1075;
extern SCHOOLCORE_EXPORT const QString SErr1076;

// Assignment rules.
extern SCHOOLCORE_EXPORT const QString SErr0;
extern SCHOOLCORE_EXPORT const QString SErr3;
extern SCHOOLCORE_EXPORT const QString SErr6;
extern SCHOOLCORE_EXPORT const QString SErr7;
extern SCHOOLCORE_EXPORT const QString SErr8;
extern SCHOOLCORE_EXPORT const QString SErr9;
extern SCHOOLCORE_EXPORT const QString SErr10;
extern SCHOOLCORE_EXPORT const QString SErr12;
extern SCHOOLCORE_EXPORT const QString SErr13;
extern SCHOOLCORE_EXPORT const QString SErr14;
extern SCHOOLCORE_EXPORT const QString SErr15;
extern SCHOOLCORE_EXPORT const QString SErr16;
extern SCHOOLCORE_EXPORT const QString SErr17;
extern SCHOOLCORE_EXPORT const QString SErr18;
extern SCHOOLCORE_EXPORT const QString SErr19;
extern SCHOOLCORE_EXPORT const QString SErr20;
extern SCHOOLCORE_EXPORT const QString SErr30;
extern SCHOOLCORE_EXPORT const QString SErr31;
extern SCHOOLCORE_EXPORT const QString SErr32;
extern SCHOOLCORE_EXPORT const QString SErr35;
extern SCHOOLCORE_EXPORT const QString SErr36;
extern SCHOOLCORE_EXPORT const QString SErr37;
extern SCHOOLCORE_EXPORT const QString SErr38;
extern SCHOOLCORE_EXPORT const QString SErr40;
extern SCHOOLCORE_EXPORT const QString SErr44;
extern SCHOOLCORE_EXPORT const QString SErr45;
extern SCHOOLCORE_EXPORT const QString SErr50;
extern SCHOOLCORE_EXPORT const QString SErr51;
extern SCHOOLCORE_EXPORT const QString SErr52;
extern SCHOOLCORE_EXPORT const QString SErr53;
extern SCHOOLCORE_EXPORT const QString SErr55;
extern SCHOOLCORE_EXPORT const QString SErr56;
extern SCHOOLCORE_EXPORT const QString SErr57;
extern SCHOOLCORE_EXPORT const QString SErr58;
extern SCHOOLCORE_EXPORT const QString SErr60;
extern SCHOOLCORE_EXPORT const QString SErr68;
extern SCHOOLCORE_EXPORT const QString SErr69;
extern SCHOOLCORE_EXPORT const QString SErr70;
extern SCHOOLCORE_EXPORT const QString SErr71;
extern SCHOOLCORE_EXPORT const QString SErr72;
extern SCHOOLCORE_EXPORT const QString SErr73;
extern SCHOOLCORE_EXPORT const QString SErr74;
extern SCHOOLCORE_EXPORT const QString SErr75;
extern SCHOOLCORE_EXPORT const QString SErr76;
extern SCHOOLCORE_EXPORT const QString SErr77;
extern SCHOOLCORE_EXPORT const QString SErr79;
extern SCHOOLCORE_EXPORT const QString SErr82;
extern SCHOOLCORE_EXPORT const QString SErr85;
extern SCHOOLCORE_EXPORT const QString SErr86;
extern SCHOOLCORE_EXPORT const QString SErr87;
extern SCHOOLCORE_EXPORT const QString SErr95;
extern SCHOOLCORE_EXPORT const QString SErr97;
extern SCHOOLCORE_EXPORT const QString SErr98;
extern SCHOOLCORE_EXPORT const QString SErr99;
extern SCHOOLCORE_EXPORT const QString SErr100;
extern SCHOOLCORE_EXPORT const QString SErr103;
extern SCHOOLCORE_EXPORT const QString SErr104;
extern SCHOOLCORE_EXPORT const QString SErr106;
extern SCHOOLCORE_EXPORT const QString SErr107;
extern SCHOOLCORE_EXPORT const QString SErr109;
extern SCHOOLCORE_EXPORT const QString SErr110;
extern SCHOOLCORE_EXPORT const QString SErr111;
extern SCHOOLCORE_EXPORT const QString SErr114;
extern SCHOOLCORE_EXPORT const QString SErr115;
extern SCHOOLCORE_EXPORT const QString SErr116;
extern SCHOOLCORE_EXPORT const QString SErr117;
extern SCHOOLCORE_EXPORT const QString SErr118;
extern SCHOOLCORE_EXPORT const QString SErr119;
extern SCHOOLCORE_EXPORT const QString SErr120;
extern SCHOOLCORE_EXPORT const QString SErr121;
extern SCHOOLCORE_EXPORT const QString SErr122;
extern SCHOOLCORE_EXPORT const QString SErr123;
extern SCHOOLCORE_EXPORT const QString SErr124;
extern SCHOOLCORE_EXPORT const QString SErr125;
extern SCHOOLCORE_EXPORT const QString SErr126;
extern SCHOOLCORE_EXPORT const QString SErr127;
extern SCHOOLCORE_EXPORT const QString SErr128;
extern SCHOOLCORE_EXPORT const QString SErr129;
extern SCHOOLCORE_EXPORT const QString SErr130;
extern SCHOOLCORE_EXPORT const QString SErr131;
extern SCHOOLCORE_EXPORT const QString SErr132;
extern SCHOOLCORE_EXPORT const QString SErr133;
extern SCHOOLCORE_EXPORT const QString SErr138;
extern SCHOOLCORE_EXPORT const QString SErr140;
extern SCHOOLCORE_EXPORT const QString SErr141;
extern SCHOOLCORE_EXPORT const QString SErr143;
extern SCHOOLCORE_EXPORT const QString SErr144;
extern SCHOOLCORE_EXPORT const QString SErr145;
extern SCHOOLCORE_EXPORT const QString SErr146;
extern SCHOOLCORE_EXPORT const QString SErr150;
extern SCHOOLCORE_EXPORT const QString SErr151;
extern SCHOOLCORE_EXPORT const QString SErr152;
extern SCHOOLCORE_EXPORT const QString SErr153;
extern SCHOOLCORE_EXPORT const QString SErr162;
extern SCHOOLCORE_EXPORT const QString SErr168;
extern SCHOOLCORE_EXPORT const QString SErr170;
extern SCHOOLCORE_EXPORT const QString SErr171;
extern SCHOOLCORE_EXPORT const QString SErr172;
extern SCHOOLCORE_EXPORT const QString SErr173;
extern SCHOOLCORE_EXPORT const QString SErr174;
extern SCHOOLCORE_EXPORT const QString SErr175;
extern SCHOOLCORE_EXPORT const QString SErr1073;
extern SCHOOLCORE_EXPORT const QString SErr1077;
extern SCHOOLCORE_EXPORT const QString SErr1078;
extern SCHOOLCORE_EXPORT const QString SErr1079;
extern SCHOOLCORE_EXPORT const QString SErr1080;
extern SCHOOLCORE_EXPORT const QString SErr1087;
extern SCHOOLCORE_EXPORT const QString SErr1089;
extern SCHOOLCORE_EXPORT const QString SErr1090;
extern SCHOOLCORE_EXPORT const QString SErr1091;
extern SCHOOLCORE_EXPORT const QString SErr1092;
extern SCHOOLCORE_EXPORT const QString SErr1093;
extern SCHOOLCORE_EXPORT const QString SErr1094;
extern SCHOOLCORE_EXPORT const QString SErr1095;
extern SCHOOLCORE_EXPORT const QString SErr1096;
extern SCHOOLCORE_EXPORT const QString SErr1097;
extern SCHOOLCORE_EXPORT const QString SErr1098;
extern SCHOOLCORE_EXPORT const QString SErr1099;
extern SCHOOLCORE_EXPORT const QString SEinddatumMaximaal;
extern SCHOOLCORE_EXPORT const QString SEinddatumGelijk;
extern SCHOOLCORE_EXPORT const QString SPensioenDatum;
extern SCHOOLCORE_EXPORT const QString S67eVerjaardag;
extern SCHOOLCORE_EXPORT const QString STBSOBOOM39;

// Origin-of-staffing and combination-table rules.
extern SCHOOLCORE_EXPORT const QString SErr21;
extern SCHOOLCORE_EXPORT const QString SErr46;
extern SCHOOLCORE_EXPORT const QString SErr48;
extern SCHOOLCORE_EXPORT const QString SErr49;
extern SCHOOLCORE_EXPORT const QString SErr80;
extern SCHOOLCORE_EXPORT const QString SErr81;
extern SCHOOLCORE_EXPORT const QString SErr84;
extern SCHOOLCORE_EXPORT const QString SErr90;
extern SCHOOLCORE_EXPORT const QString SErr91OOM8;
extern SCHOOLCORE_EXPORT const QString SErr91OOM9;
extern SCHOOLCORE_EXPORT const QString SErr94;
extern SCHOOLCORE_EXPORT const QString SErr96;
extern SCHOOLCORE_EXPORT const QString SErr105;
extern SCHOOLCORE_EXPORT const QString SErr134;
extern SCHOOLCORE_EXPORT const QString SErr135;
extern SCHOOLCORE_EXPORT const QString SErr136;
extern SCHOOLCORE_EXPORT const QString SErr137;
extern SCHOOLCORE_EXPORT const QString SErr139;
extern SCHOOLCORE_EXPORT const QString SErr142;
extern SCHOOLCORE_EXPORT const QString SErr147;
extern SCHOOLCORE_EXPORT const QString SErr148OOM16;
extern SCHOOLCORE_EXPORT const QString SErr148OOM15;
extern SCHOOLCORE_EXPORT const QString SErr155;
extern SCHOOLCORE_EXPORT const QString SErr156;
extern SCHOOLCORE_EXPORT const QString SErr157;
extern SCHOOLCORE_EXPORT const QString SErr158;
extern SCHOOLCORE_EXPORT const QString SErr159;
extern SCHOOLCORE_EXPORT const QString SErr160;
extern SCHOOLCORE_EXPORT const QString SErr161;
extern SCHOOLCORE_EXPORT const QString SErr164;
extern SCHOOLCORE_EXPORT const QString SErr165;
extern SCHOOLCORE_EXPORT const QString SErr166;
extern SCHOOLCORE_EXPORT const QString SErr167;
extern SCHOOLCORE_EXPORT const QString SErr169;
extern SCHOOLCORE_EXPORT const QString SErr176;
extern SCHOOLCORE_EXPORT const QString SErr178;
extern SCHOOLCORE_EXPORT const QString SErr179;
extern SCHOOLCORE_EXPORT const QString SErr180;
extern SCHOOLCORE_EXPORT const QString SErr1057;
extern SCHOOLCORE_EXPORT const QString SErr1059;
extern SCHOOLCORE_EXPORT const QString SErr1060;
extern SCHOOLCORE_EXPORT const QString SErr1061;
extern SCHOOLCORE_EXPORT const QString SErr1062;
extern SCHOOLCORE_EXPORT const QString SErr1069;
extern SCHOOLCORE_EXPORT const QString SErr1070;
extern SCHOOLCORE_EXPORT const QString SErr1071;
extern SCHOOLCORE_EXPORT const QString SErr1072;
extern SCHOOLCORE_EXPORT const QString SErr1081;
extern SCHOOLCORE_EXPORT const QString SErr1082;
extern SCHOOLCORE_EXPORT const QString SErr1083;
extern SCHOOLCORE_EXPORT const QString SErr1084;
extern SCHOOLCORE_EXPORT const QString SErr1085;
extern SCHOOLCORE_EXPORT const QString SErr1088;
extern SCHOOLCORE_EXPORT const QString SAmbtICTVak785;
extern SCHOOLCORE_EXPORT const QString SAmbtKinderverzorgingVak435;
extern SCHOOLCORE_EXPORT const QString SHertekeningBasisonderwijs;
extern SCHOOLCORE_EXPORT const QString SErrTabelANietGeladen;

// Service-interruption rules.
extern SCHOOLCORE_EXPORT const QString SErrMin1;
extern SCHOOLCORE_EXPORT const QString SErr1000;
extern SCHOOLCORE_EXPORT const QString SErr1001;
extern SCHOOLCORE_EXPORT const QString SErr1002;
extern SCHOOLCORE_EXPORT const QString SErr1003;
extern SCHOOLCORE_EXPORT const QString SErr1004;
extern SCHOOLCORE_EXPORT const QString SErr1005;
extern SCHOOLCORE_EXPORT const QString SErr1006;
extern SCHOOLCORE_EXPORT const QString SErr1007;
extern SCHOOLCORE_EXPORT const QString SErr1008;
extern SCHOOLCORE_EXPORT const QString SErr1009;
extern SCHOOLCORE_EXPORT const QString SErr1010;
extern SCHOOLCORE_EXPORT const QString SErr1011;
extern SCHOOLCORE_EXPORT const QString SErr1013;
extern SCHOOLCORE_EXPORT const QString SErr1014;
extern SCHOOLCORE_EXPORT const QString SErr1015;
extern SCHOOLCORE_EXPORT const QString SErr1016;
extern SCHOOLCORE_EXPORT const QString SErr1017;
extern SCHOOLCORE_EXPORT const QString SErr1018;
extern SCHOOLCORE_EXPORT const QString SErr1019;
extern SCHOOLCORE_EXPORT const QString SErr1020;
extern SCHOOLCORE_EXPORT const QString SErr1021;
extern SCHOOLCORE_EXPORT const QString SErr1022;
extern SCHOOLCORE_EXPORT const QString SErr1023;
extern SCHOOLCORE_EXPORT const QString SErr1024;
extern SCHOOLCORE_EXPORT const QString SErr1029Duur;
extern SCHOOLCORE_EXPORT const QString SErr1029Staking;
extern SCHOOLCORE_EXPORT const QString SErr1030;
extern SCHOOLCORE_EXPORT const QString SErr1031;
extern SCHOOLCORE_EXPORT const QString SErr1034;
extern SCHOOLCORE_EXPORT const QString SErr1037;
extern SCHOOLCORE_EXPORT const QString SErr1038;
extern SCHOOLCORE_EXPORT const QString SErr1039;
extern SCHOOLCORE_EXPORT const QString SErr1040;
extern SCHOOLCORE_EXPORT const QString SErr1041;
extern SCHOOLCORE_EXPORT const QString SErr1043;
extern SCHOOLCORE_EXPORT const QString SErr1044;
extern SCHOOLCORE_EXPORT const QString SErr1048;
extern SCHOOLCORE_EXPORT const QString SErr1055;
extern SCHOOLCORE_EXPORT const QString SErr1058;
extern SCHOOLCORE_EXPORT const QString SErr1063;
extern SCHOOLCORE_EXPORT const QString SErr1064;
extern SCHOOLCORE_EXPORT const QString SErr1065;
extern SCHOOLCORE_EXPORT const QString SErr1066;
extern SCHOOLCORE_EXPORT const QString SErr1067;
extern SCHOOLCORE_EXPORT const QString SErr1068;
extern SCHOOLCORE_EXPORT const QString SDO165NietMeerGeldig;

// Benefit-in-kind checker.
extern SCHOOLCORE_EXPORT const QString SVAADataset;
extern SCHOOLCORE_EXPORT const QString SVAANietGevonden;
extern SCHOOLCORE_EXPORT const QString SVAAAanslagjaar;
extern SCHOOLCORE_EXPORT const QString SVAAAto;
extern SCHOOLCORE_EXPORT const QString SVAASolidariteitMinimum;
extern SCHOOLCORE_EXPORT const QString SVAABeginNaEinde;
extern SCHOOLCORE_EXPORT const QString SVAABedragMinstens1;
extern SCHOOLCORE_EXPORT const QString SVAABedragNietToegestaan;
extern SCHOOLCORE_EXPORT const QString SVAABedragMinimum;
extern SCHOOLCORE_EXPORT const QString SVAAEersteDag;
extern SCHOOLCORE_EXPORT const QString SVAALaatsteDag;
extern SCHOOLCORE_EXPORT const QString SVAAAtoCode;
extern SCHOOLCORE_EXPORT const QString SVAAPriveVerplicht;
extern SCHOOLCORE_EXPORT const QString SVAAPriveNietToegestaan;
extern SCHOOLCORE_EXPORT const QString SVAAEigenBijdrageNietToegestaan;
extern SCHOOLCORE_EXPORT const QString SVAAEigenBijdrageKleiner;
extern SCHOOLCORE_EXPORT const QString SVAAEigenBijdrageMaximum;
extern SCHOOLCORE_EXPORT const QString SVAATypeGebruikVerplicht;
extern SCHOOLCORE_EXPORT const QString SVAATypeGebruikNietToegestaan;
extern SCHOOLCORE_EXPORT const QString SVAASolidariteitVerplicht;
extern SCHOOLCORE_EXPORT const QString SVAASolidariteitMinstens;
extern SCHOOLCORE_EXPORT const QString SVAASolidariteitNietToegestaan;
extern SCHOOLCORE_EXPORT const QString SVAANummerplaatVerplicht;
extern SCHOOLCORE_EXPORT const QString SVAANummerplaatNietToegestaan;

} // namespace Dmperschecks
