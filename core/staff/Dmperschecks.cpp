/*
 * Tests assignment, service-interruption and benefit-in-kind records against numbered reporting
 * rules and stops with a message when a rule is broken. For an assignment the run first turns the
 * record's keys into codes through the On... events and keeps them in members; the rule methods
 * read those members, so deriving has to come before checking. Assignment and interruption rules
 * raise at the first breach, so the order of the tests decides which message the user sees, while
 * the benefit checker gathers its texts and raises them together. A numeric code of -1 means that
 * it was not asked, not found or not a number, and a date of 0 means that there is none.
 */
#include "staff/Dmperschecks.h"

#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Textutils.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <initializer_list>

using Qumoutils::RaiseQumoError;
using namespace Dmperschecks;

namespace {

// The database writes a set flag as "+". Null, blank or other text counts as not set in the tests
// that compare with this constant.
const QString kPlus = QStringLiteral("+");

// Takes any container with begin and end, so that the same search serves braced lists, plain
// arrays and std::array. An empty container gives false, which CheckSGI relies on.
template<typename Values>
bool InList(int value, const Values& values)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

bool In(int value, std::initializer_list<int> values)
{
    return InList(value, values);
}

bool InHS(THoofdStructuur hs, std::initializer_list<THoofdStructuur> values)
{
    for (THoofdStructuur v : values)
        if (v == hs)
            return true;
    return false;
}

// Compares exactly, upper and lower case included. The education forms tested with it are put in
// upper case by DeriveOpdracht; a caller that passes other text has to see to that itself.
bool InText(const QString& value, std::initializer_list<const char*> values)
{
    for (const char* v : values)
        if (value == QLatin1StringView(v))
            return true;
    return false;
}

// Callers use the result without a null test, so this is meant for fields the dataset must have.
// Fields that may be missing, such as OP_FLAGS, are looked up with FindField and tested.
TField* Veld(const TDataSet& dataSet, const char* name)
{
    return dataSet.FieldByName(QLatin1StringView(name));
}

bool IsNull(const TDataSet& dataSet, const char* name)
{
    return Veld(dataSet, name)->IsNull();
}

bool IsPlus(const TDataSet& dataSet, const char* name)
{
    return Veld(dataSet, name)->AsString() == kPlus;
}

// The event's code for the key the record holds (a null key is asked as 0).
QString Code(const TGetCode& event, const TDataSet& dataSet, const char* keyField)
{
    return event(Veld(dataSet, keyField)->AsInteger());
}

// Turns a code with leading zeros into its number: "00000208" gives 208. Empty or non-numeric text
// gives -1, which the rules read as "unknown", so -1 can't be used as a real code.
int CodeNr(const TGetCode& event, const TDataSet& dataSet, const char* keyField)
{
    return Sysutils::StrToIntDef(Code(event, dataSet, keyField), -1);
}

// Blanks and case are ignored when looking for "NVT", so " nvt" also becomes empty and then counts
// as not filled in. Other text comes back as it was, blanks included; callers that need it trimmed
// do so themselves.
QString ZonderNVT(const QString& code)
{
    return code.trimmed().compare(QLatin1StringView("NVT"), Qt::CaseInsensitive) == 0 ? QString() : code;
}

TDateTime Datum(int year, int month, int day)
{
    return Sysutils::EncodeDate(year, month, day);
}

// TDateTime has no invalid value, so 0 stands for "no date" and maps to an invalid QDateTime.
// VanQDateTime is the reverse and gives 0 for an invalid value, so "no date" survives a round
// trip.
QDateTime NaarQDateTime(TDateTime value)
{
    return value == 0 ? QDateTime() : Sysutils::DateTimeToQDateTime(value);
}

TDateTime VanQDateTime(const QDateTime& value)
{
    return value.isValid() ? Sysutils::QDateTimeToDateTime(value) : 0;
}

QString KorteDatum(TDateTime value)
{
    return Sysutils::DateToStr(value);
}

// The two refusing pension tests: on or after the pension date, then on or
// after the 67th birthday; working after retirement (pool 4) is the way out.
// The birthday test needs a birth date: without one every assignment would
// count as one past 67.
void CheckPensioenDatums(TDateTime begin, TDateTime pensioen, TDateTime geboorte, int pool)
{
    // Must come before both tests, because pool 4 lifts the pension date as well as the birthday.
    if (pool == 4)
        return;
    // A pension date of 0 would refuse any present-day assignment, as begin would lie after it.
    // Both callers therefore test that a pension date exists before they call.
    if (begin >= pensioen)
        RaiseQumoError(SPensioenDatum, {KorteDatum(begin), KorteDatum(pensioen)});
    // Reached when the pension date itself did not refuse, for instance with a pension date later
    // than the 67th birthday. The birthday counts as past 67: a start on that day is refused, a
    // start the day before passes.
    if (geboorte != 0) {
        const TDateTime verjaardag67 = Dateutils::IncYear(geboorte, 67);
        if (begin >= verjaardag67)
            RaiseQumoError(S67eVerjaardag, {KorteDatum(begin), KorteDatum(verjaardag67)});
    }
}

} // namespace

// Starts as null; the code here neither creates nor deletes the object it points to.
TPersChecksDataModule* Dmperschecks::PersChecksDataModule = nullptr;

TPersChecksDataModule::TPersChecksDataModule() = default;
TPersChecksDataModule::~TPersChecksDataModule() = default;

// Works on the grade's character, not its number, because FGraad keeps the first character of the
// code. The rule for OOM 36 uses it for office 7, where a null grade character gives false and so
// is refused.
bool TPersChecksDataModule::DkoOom36Graden(QChar graad)
{
    return graad == u'0' || graad == u'1' || graad == u'8' || graad == u'9';
}

QDateTime TPersChecksDataModule::ZerozuSinds() const
{
    return NaarQDateTime(FZerozuSinds);
}

// An invalid value is stored as 0, and 0 switches off the test in CheckDienstOnderbrekingRecord
// that compares an interruption's end with the school year of this date.
void TPersChecksDataModule::SetZerozuSinds(const QDateTime& value)
{
    FZerozuSinds = VanQDateTime(value);
}

// The date of the assignment derived last. It is invalid after ClearCodes, until DeriveOpdracht
// has read the next record.
QDateTime TPersChecksDataModule::Begindatum() const
{
    return NaarQDateTime(FBeginDatum);
}

QDateTime TPersChecksDataModule::Einddatum() const
{
    return NaarQDateTime(FEindDatum);
}

// Both values are filled by DeriveMelding and stay -1 when their look-up is missing, which makes
// this false. A rule that refuses non-teaching staff therefore has to make sure first that the
// category is known, or it would refuse for lack of data.
bool TPersChecksDataModule::IsOnderwijzend() const
{
    return (FAmbtCategorie == 3 || FAmbtCategorie == 17) && FAmbtSoort == 1;
}

// Asks the event on each call and keeps nothing, so a change of person on the screen is seen at
// once. An unset event and a person without the date both give 0.
TDateTime TPersChecksDataModule::PersoneelDatum(const TGetPersChecksPersoneelDatum& event) const
{
    return event ? VanQDateTime(event()) : 0;
}

// --- the run -----------------------------------------------------------------

void TPersChecksDataModule::CheckOpdrachtRecord(TDataSet& dataSet)
{
    // Fixed order: CheckAlgemeen uses the dates read here, and DeriveMelding adds the codes that
    // the reporting rules need. The general rules apply to each assignment; the rest applies when
    // OP_INRL is "+", so an assignment that is not reported may still lack, for example, an
    // administrative state.
    DeriveOpdracht(dataSet);
    CheckAlgemeen(dataSet);
    if (IsPlus(dataSet, "OP_INRL")) {
        DeriveMelding(dataSet);
        CheckMelding(dataSet);
        // Last, so that a replacement is judged once the assignment itself has passed.
        // FSkipVervangingChecks leaves out the links to the replaced person, interruption and
        // assignment, but not rule 51, which CheckATO applies.
        if (!FSkipVervangingChecks)
            CheckVervanging(dataSet);
    }
}

// Puts the derived members back to "unknown" so that a null key or an unset event can't leave a
// value of the previous record in place. FInstellingsNummer, FZerozuSinds and
// FSkipVervangingChecks are not touched, as they are not read from the record; FIsHomogeneOpdracht
// and FIsCLIL are reset in DeriveMelding. A new derived member needs a line here.
void TPersChecksDataModule::ClearCodes()
{
    FBeginDatum = 0;
    FEindDatum = 0;
    FTAO.clear();
    FMeldingRW.clear();
    FambtCode.clear();
    FOffVakgelijkCode.clear();
    FHoofdstructuur.clear();
    FONDV.clear();
    FONDVGELIJK.clear();
    FOffVakCode.clear();
    FOffVakNr = -1;
    FOffVakGelijkNr = -1;
    FambtNR = -1;
    FTADD = -1;
    FOplv = -1;
    FTivoli = -1;
    FPool = -1;
    FRichtGraad = -1;
    FLeerjaar = -1;
    FATO = -1;
    FAmbtSoort = -1;
    FAmbtCategorie = -1;
    FAmbtCategorieRegl = -1;
    FModuleVWO = -1;
    FOpleidingVWO = -1;
    FStudiegebiedVWO = -1;
    FMandaat = -1;
    // A null character means that no grade is given; CheckModules tests for exactly this with
    // isNull.
    FGraad = QChar();
    FGraadNum = -1;
    FHS = hsOnbekend;
    FVakNeedsGelijkStelling = false;
    FGelijkGesteldVakNeedsGelijkStelling = false;
    FAmbtNeedsVak = false;
    FVoorlopigModulair = false;
}

void TPersChecksDataModule::DeriveOpdracht(TDataSet& dataSet)
{
    ClearCodes();
    FBeginDatum = Veld(dataSet, "OP_BEGINDATUM")->AsDateTime();
    FEindDatum = Veld(dataSet, "OP_EINDDATUM")->AsDateTime();

    // OP_FLAGS is optional: a dataset without it leaves FVoorlopigModulair false, and the rules
    // for modular assignments then apply in full.
    if (const TField* flags = dataSet.FindField(QStringLiteral("OP_FLAGS")))
        FVoorlopigModulair = (flags->AsInteger() & 131072) != 0;

    if (OnGetVakCode) {
        // A null key is not asked, so the number stays -1. That is also how table B writes "no
        // subject", which lets such an assignment match those rows directly.
        if (!IsNull(dataSet, "OP_VAK_FK")) {
            FOffVakCode = Code(OnGetVakCode, dataSet, "OP_VAK_FK");
            FOffVakNr = Sysutils::StrToIntDef(FOffVakCode, -1);
        }
        if (!IsNull(dataSet, "OP_GELIJKSTELVAK_FK")) {
            FOffVakgelijkCode = Code(OnGetVakCode, dataSet, "OP_GELIJKSTELVAK_FK");
            FOffVakGelijkNr = Sysutils::StrToIntDef(FOffVakgelijkCode, -1);
        }
    }
    // The office is kept twice: as trimmed text with its leading zeros, for messages and for the
    // text comparison in CheckOpleidingsvorm, and as a number for the other rules. Text "00000165"
    // goes with number 165.
    if (OnGetAmbtCode && !IsNull(dataSet, "OP_AMBT_FK")) {
        FambtCode = Code(OnGetAmbtCode, dataSet, "OP_AMBT_FK").trimmed();
        FambtNR = Sysutils::StrToIntDef(FambtCode, -1);
    }
    // Unlike subject and office, the main structure is asked even when its key is null, as key 0.
    // The text is kept for messages, and FHS holds the value the rules compare with.
    if (OnGetHOOFCode) {
        FHoofdstructuur = Code(OnGetHOOFCode, dataSet, "OP_HOOFDSTRUCTUUR_FKP");
        FHS = Admtypes::StringToHS(FHoofdstructuur);
    }
    if (OnGetGraadCode && !IsNull(dataSet, "OP_GRAAD_FKP")) {
        const QString graad = Code(OnGetGraadCode, dataSet, "OP_GRAAD_FKP");
        // The character and the number can differ, and the rules need both. Code "h" gives 'H' and
        // -1, code "2" gives '2' and 2. The test for empty text protects at(0).
        if (!graad.isEmpty()) {
            FGraad = graad.at(0).toUpper();
            FGraadNum = Sysutils::StrToIntDef(graad, -1);
        }
    }
    // Three outcomes: -1 when there is no look-up or the code is no number, 0 when the record has
    // no direction grade, else the number. CheckRichtGraad passes over the first two.
    if (OnGetRichtGraadCode)
        FRichtGraad = IsNull(dataSet, "OP_RICHTGRAAD_FKP") ? 0 : CodeNr(OnGetRichtGraadCode, dataSet, "OP_RICHTGRAAD_FKP");
    // An unreadable code becomes 0 here, not -1, so -1 means that the look-up itself is missing.
    // CheckVak depends on that difference when it tests subject 690.
    if (OnGetLeerjaarCode)
        FLeerjaar = IsNull(dataSet, "OP_LEERJAAR_FKP")
                        ? 0
                        : Sysutils::StrToIntDef(Code(OnGetLeerjaarCode, dataSet, "OP_LEERJAAR_FKP"), 0);
    // Upper case first, since CheckOnderwijsvorm compares exactly; then "NVT" is made empty, so
    // that it passes for "no education form" instead of being refused as an unknown one.
    if (OnGetOnderwijsvormCode) {
        if (!IsNull(dataSet, "OP_ONDERWIJSVORM_FKP"))
            FONDV = ZonderNVT(Code(OnGetOnderwijsvormCode, dataSet, "OP_ONDERWIJSVORM_FKP").toUpper());
        if (!IsNull(dataSet, "OP_GELIJKSTELONDV_FKP"))
            FONDVGELIJK = ZonderNVT(Code(OnGetOnderwijsvormCode, dataSet, "OP_GELIJKSTELONDV_FKP").toUpper());
    }
    FTAO = Veld(dataSet, "OP_TAO")->AsString();
    // Asked even for a null key, as key 0, so FOplv is -1 when the look-up is missing or gives no
    // number. The rules take values above 0 as a training form that is filled in.
    if (OnGetOpleidingsvormCode)
        FOplv = CodeNr(OnGetOpleidingsvormCode, dataSet, "OP_OPLEIDINGSVORM_FKP");
}

void TPersChecksDataModule::DeriveMelding(TDataSet& dataSet)
{
    // Resets what this method fills, including the two flags that ClearCodes leaves alone, so that
    // a look-up that is not set can't show a value of an earlier record.
    FATO = -1;
    FAmbtCategorie = -1;
    FAmbtCategorieRegl = -1;
    FAmbtSoort = -1;
    FMeldingRW.clear();
    FTADD = -1;
    FTivoli = -1;
    FMandaat = -1;
    FPool = -1;
    FModuleVWO = -1;
    FOpleidingVWO = -1;
    FStudiegebiedVWO = -1;
    FVakNeedsGelijkStelling = false;
    FGelijkGesteldVakNeedsGelijkStelling = false;
    FAmbtNeedsVak = false;
    FIsHomogeneOpdracht = false;
    FIsCLIL = false;

    // The event receives the two fields themselves, not their values, so it can also see that the
    // training or the end date is null. Without the event the assignment counts as not
    // homogeneous, and the rules on subjects and modules apply normally.
    if (OnGetIsHomogeneOpdracht)
        FIsHomogeneOpdracht = OnGetIsHomogeneOpdracht(Veld(dataSet, "OP_OFFOSPOPLEIDING_FK"), Veld(dataSet, "OP_EINDDATUM"));
    if (OnGetIsCLIL)
        FIsCLIL = OnGetIsCLIL(Veld(dataSet, "OP_SCHOOL_FK")->AsInteger());
    // CheckMelding takes -1 as "no state filled in" and refuses to report the record when this
    // look-up exists.
    if (OnGetATOCode)
        FATO = Sysutils::StrToIntDef(Code(OnGetATOCode, dataSet, "OP_ADMTOESTAND_FKP").trimmed(), -1);

    // These four are asked with the office's key even when it is null, as key 0. A category or
    // sort that is no number becomes -1, which the rules treat as not known rather than as not
    // teaching.
    if (OnGetAmbtCategorie)
        FAmbtCategorie = CodeNr(OnGetAmbtCategorie, dataSet, "OP_AMBT_FK");
    if (OnGetAmbtCategorieRegl)
        FAmbtCategorieRegl = CodeNr(OnGetAmbtCategorieRegl, dataSet, "OP_AMBT_FK");
    if (OnGetAmbtSoort)
        FAmbtSoort = CodeNr(OnGetAmbtSoort, dataSet, "OP_AMBT_FK");
    if (OnGetAmbtNeedsVak)
        FAmbtNeedsVak = Code(OnGetAmbtNeedsVak, dataSet, "OP_AMBT_FK") == kPlus;

    // Empty means no reaffectation. The distinction matters: some rules test for "R" or "W" in
    // particular, others for any text that is not empty.
    if (OnGetRWCode)
        FMeldingRW = ZonderNVT(Code(OnGetRWCode, dataSet, "OP_MELDINGRW_FKP").trimmed());
    if (OnGetTADDCode)
        FTADD = CodeNr(OnGetTADDCode, dataSet, "OP_TADD_FKP");
    if (OnGetTivoliCode)
        FTivoli = CodeNr(OnGetTivoliCode, dataSet, "OP_TIVOLI_FKP");
    if (OnGetMandaatCode)
        FMandaat = CodeNr(OnGetMandaatCode, dataSet, "OP_MANDAAT_FKP");
    if (OnGetPoolCode)
        FPool = CodeNr(OnGetPoolCode, dataSet, "OP_HERWAARDERING_FKP");

    // Whether a subject must be equated depends on office, main structure, training form and start
    // date together, so the question is put when the record has all four. Otherwise both flags
    // stay false.
    if (OnGetVakNeedsGelijkStelling && !IsNull(dataSet, "OP_AMBT_FK") && !IsNull(dataSet, "OP_HOOFDSTRUCTUUR_FKP")
        && !IsNull(dataSet, "OP_BEGINDATUM") && !IsNull(dataSet, "OP_OPLEIDINGSVORM_FKP")) {
        const int ambt = Veld(dataSet, "OP_AMBT_FK")->AsInteger();
        const int hoof = Veld(dataSet, "OP_HOOFDSTRUCTUUR_FKP")->AsInteger();
        const int oplv = Veld(dataSet, "OP_OPLEIDINGSVORM_FKP")->AsInteger();
        const QDateTime begin = Sysutils::DateTimeToQDateTime(FBeginDatum);
        if (!IsNull(dataSet, "OP_VAK_FK"))
            FVakNeedsGelijkStelling =
                OnGetVakNeedsGelijkStelling(Veld(dataSet, "OP_VAK_FK")->AsInteger(), ambt, hoof, oplv, begin, dataSet)
                == kPlus;
        // The same question for the subject that was chosen as equal. Rule 57 uses the answer to
        // stop a chain: a subject may not be equated with one that itself has to be equated.
        if (!IsNull(dataSet, "OP_GELIJKSTELVAK_FK"))
            FGelijkGesteldVakNeedsGelijkStelling =
                OnGetVakNeedsGelijkStelling(Veld(dataSet, "OP_GELIJKSTELVAK_FK")->AsInteger(), ambt, hoof, oplv, begin,
                                            dataSet)
                == kPlus;
    }

    // These three are asked for a filled key only; a null key leaves -1. The module, training and
    // study-area rules test for above 0 or for 0 and below, so -1 and 0 both mean "none" there.
    if (OnGetModuleCode && !IsNull(dataSet, "OP_VWOMODULE_FK"))
        FModuleVWO = CodeNr(OnGetModuleCode, dataSet, "OP_VWOMODULE_FK");
    if (OnGetOpleidingVWOCode && !IsNull(dataSet, "OP_OFFOSPOPLEIDING_FK"))
        FOpleidingVWO = CodeNr(OnGetOpleidingVWOCode, dataSet, "OP_OFFOSPOPLEIDING_FK");
    if (OnGetStudiegebiedVWOCode && !IsNull(dataSet, "OP_VWOSTUDIEGEBIED_FK"))
        FStudiegebiedVWO = CodeNr(OnGetStudiegebiedVWOCode, dataSet, "OP_VWOSTUDIEGEBIED_FK");
}

// --- general rules -------------------------------------------------------------

void TPersChecksDataModule::PosField(int errNo, TField& sender, const QString& fieldDesc)
{
    // Zero is refused as well as negative values. errNo is the number shown at the start of the
    // shared text, so callers number their own rule; without a description the field's display
    // name is used.
    if (sender.AsFloat() <= 0)
        RaiseQumoError(SPosField, {errNo, fieldDesc.isEmpty() ? sender.DisplayName() : fieldDesc});
}

void TPersChecksDataModule::CheckAlgemeen(TDataSet& dataSet)
{
    // An assignment of one day, with begin equal to end, passes.
    if (FEindDatum < FBeginDatum)
        RaiseQumoError(SErr0, {KorteDatum(FBeginDatum), KorteDatum(FEindDatum)});

    TField* uren = Veld(dataSet, "OP_AANTALUREN");
    TField* volledig = Veld(dataSet, "OP_VOLLEDIGEUREN");
    PosField(1, *uren);
    PosField(2, *volledig);

    // The hours are weighed against a full load only when OP_SCHAAL is 0. The administrative state
    // is looked up here again because FATO is filled by DeriveMelding, which runs later and not
    // for an assignment that isn't reported.
    if (Veld(dataSet, "OP_SCHAAL")->AsInteger() == 0) {
        const int ato = OnGetATOCode
                            ? Sysutils::StrToIntDef(Code(OnGetATOCode, dataSet, "OP_ADMTOESTAND_FKP").trimmed(), -1)
                            : -1;
        const Currency aantal = uren->AsCurrency();
        const Currency totaal = volledig->AsCurrency();
        // An unknown state (-1) falls under the wider limit too. With a full load of 20 hours, 29
        // hours give 2900 against 2900 and pass, while 29.5 give 2950 and are refused. States 3
        // and 4 stop at the full load itself: 20 of 20 passes, 20.5 does not.
        if (ato != 3 && ato != 4) {
            // A temporary assignment is paid up to 145% of a full load;
            // compared in whole hundredths so that exactly 145% passes.
            if (aantal * 100 > totaal * 145)
                RaiseQumoError(SErr114, {aantal.ToDouble(), totaal.ToDouble()});
        } else if (aantal > totaal) {
            RaiseQumoError(SErr3, {aantal.ToDouble(), totaal.ToDouble()});
        }
    }

    // Nothing is read back from the event, so a handler that wants to refuse the assignment has to
    // raise by itself. It gets the fields, so it can also see which of them are null.
    if (OnCheckOV)
        OnCheckOV(dataSet, Veld(dataSet, "OP_Vak_FK"), Veld(dataSet, "OP_GelijkstelVak_FK"), Veld(dataSet, "OP_AMBT_FK"),
                  Veld(dataSet, "OP_VWOMODULE_FK"));

    // With this bit set the assignment may be marked neither for OP_INRL nor for OP_INPERS. The
    // test stands in the general rules because OP_INPERS can be set on an assignment that is not
    // reported, for which CheckMelding does not run.
    if (const TField* flags = dataSet.FindField(QStringLiteral("OP_FLAGS")); flags && (flags->AsInteger() & 2048) != 0) {
        if (IsPlus(dataSet, "OP_INRL"))
            RaiseQumoError(SErr109);
        if (IsPlus(dataSet, "OP_INPERS"))
            RaiseQumoError(SErr110);
    }
}

// --- reporting rules -----------------------------------------------------------

void TPersChecksDataModule::CheckMelding(TDataSet& dataSet)
{
    if (FATO == -1) {
        // A screen that can name the state must name it before reporting; a
        // screen without the look-up still gets the mandate rules.
        if (OnGetATOCode)
            RaiseQumoError(SErr52);
    } else {
        // From here on the state is known. The first rule that fails ends the run, so moving a
        // call changes which message a record with several mistakes gets, and later methods may
        // count on what earlier ones have refused.
        CheckATO(dataSet);
        CheckSchaal(dataSet);
        // Without the subject look-up FOffVakCode is empty for each record, and rule 53 would then
        // refuse an office that needs a subject even when one is filled in.
        if (OnGetVakCode)
            CheckVak();
        CheckUren(dataSet);
        CheckEinddatum();
        CheckGelijkstelling();
        CheckRW();
        CheckTADD();
        CheckGraad();
        CheckRichtGraad();
        CheckLeerjaar();
        CheckTAOFlag();
        CheckKandidaat(dataSet);
        CheckTBSOB(dataSet);
        CheckTivoli(dataSet);
        CheckPool(dataSet);
        CheckOpleidingsvorm();
        CheckOnderwijsvormen();
        CheckPensioen();
        // These six codes are judged by their own cases in CheckTivoliKeten and are not looked up
        // in the combination tables. A new code needs a place in the tables, or a case there and a
        // number here.
        if (!In(FTivoli, {16, 21, 39, 40, 41, 42}))
            CheckTabel(dataSet);
        // The end date decides: an assignment that ends by 31 August 2010 escapes these rules,
        // while one that began earlier but runs past that day has to meet them.
        if (FEindDatum > Datum(2010, 8, 31)) {
            CheckAmbten();
            CheckModulairVak(dataSet);
            CheckModules(dataSet);
            CheckStudiegebied(dataSet);
        }
    }
    // Outside the else, so the mandate rules also run for a screen that can't look up the state.
    // CheckMandaat tests for itself whether the state, category and sort look-ups exist.
    CheckMandaat(dataSet);
}

void TPersChecksDataModule::CheckATO(TDataSet& dataSet)
{
    // States 1 and 8 need the replaced staff member. This is apart from CheckVervanging, which
    // accepts that the three replacement links are all empty.
    if ((FATO == 1 || FATO == 8) && IsNull(dataSet, "OP_VERVANGTPERSONEEL_FK"))
        RaiseQumoError(SErr51);
    // A list of subjects in which state 4 is refused. An assignment without subject has -1 and
    // passes.
    if (FATO == 4 && In(FOffVakNr, {698, 785, 786, 884, 885}))
        RaiseQumoError(SErr95, {FOffVakNr});
}

// Scale 0 passes for each state, scale 1 for none, and scale 2 needs state 4. State 4 in turn
// accepts 0 and 2 and nothing else, so the last test catches values such as 3.
void TPersChecksDataModule::CheckSchaal(TDataSet& dataSet)
{
    const int schaal = Veld(dataSet, "OP_SCHAAL")->AsInteger();
    if (schaal == 1)
        RaiseQumoError(SErr86);
    if (schaal == 2 && FATO != 4)
        RaiseQumoError(SErr106);
    if (FATO == 4 && schaal != 0 && schaal != 2)
        RaiseQumoError(SErr107);
}

void TPersChecksDataModule::CheckVak()
{
    // A module can take the place of the subject; -1 and 0 both mean that there is none. The
    // message needs the office code as text.
    if (OnGetAmbtNeedsVak && FAmbtNeedsVak && FOffVakCode.isEmpty() && FModuleVWO <= 0)
        RaiseQumoError(SErr53, {FambtCode});
    // The tests on -1 keep a screen without the look-ups for school year or training form from
    // being refused. In main structure 321, subject 690 passes in year 1 with training form 3;
    // year 1 with form 4 is refused.
    if (FLeerjaar != -1 && FOplv != -1 && FHS == hs321 && FOffVakNr == 690 && !(FLeerjaar == 1 && FOplv == 3))
        RaiseQumoError(SErr58);
    if (FOffVakNr == 867 && FTivoli != 10)
        RaiseQumoError(SErr97);
    if (FOffVakNr == 789)
        RaiseQumoError(SErr1087);
    // FIsCLIL is false both for an institution without the right and for a screen without the
    // look-up, so the event is tested too.
    if (In(FOffVakNr, {1350, 1351, 1352}) && OnGetIsCLIL && !FIsCLIL)
        RaiseQumoError(SErr153);
}

// Applies whatever the scale, unlike the comparison with the full load in CheckAlgemeen. Exactly
// 168 passes.
void TPersChecksDataModule::CheckUren(TDataSet& dataSet)
{
    if (Veld(dataSet, "OP_AantalUren")->AsCurrency() > Currency(168))
        RaiseQumoError(SErr71);
}

void TPersChecksDataModule::CheckEinddatum()
{
    // The end-date limits hold for states 1 and 2; other states may run on past the school year.
    if (FATO != 1 && FATO != 2)
        return;
    // The year is used as the one in which the school year begins, so the school year ends on 31
    // August of jaar + 1. Appointment code 1 may go past that day.
    const int jaar = Dbchecks::GetSchooljaarFrom(Sysutils::DateTimeToQDate(FBeginDatum));
    if (FEindDatum > Datum(jaar + 1, 8, 31) && FTADD != 1)
        RaiseQumoError(SErr10);

    // Leaves out the structures that have no narrower limit, and appointment code 1 for the others
    // as well. The rest of the method can therefore only shorten the 31 August limit tested above.
    if (Admtypes::HSInternaat.contains(FHS)
        || (Admtypes::HSMiddelbaarOnderwijs.contains(FHS) && FEindDatum < Datum(2000, 9, 1)) || FTADD == 1)
        return;

    const bool tao = FTAO == kPlus;
    const bool rw = !FMeldingRW.isEmpty();
    // The limit follows from category and sort, and within those from the first condition that
    // holds: TAO before R/W, then the exception, then the plain case. Category 3, sort 1 without
    // TAO, R/W or mandate 5 ends on 30 June; with TAO the same assignment may run until 31 August.
    // Categories not named here get no further limit.
    if (FAmbtCategorieRegl == 1 || FAmbtCategorieRegl == 2) {
        CheckEinddatumLimiet(61, 31, 8);
    } else if (FAmbtCategorieRegl == 3 && FAmbtSoort == 1) {
        if (tao)
            CheckEinddatumLimiet(62, 31, 8);
        else if (rw)
            CheckEinddatumLimiet(63, 31, 8);
        else if (FMandaat == 5)
            CheckEinddatumLimiet(69, 31, 8);
        else
            CheckEinddatumLimiet(64, 30, 6);
    } else if ((FAmbtCategorieRegl == 6 || FAmbtCategorieRegl == 7) && FAmbtSoort == 1) {
        if (tao)
            CheckEinddatumLimiet(65, 31, 8);
        else if (rw)
            CheckEinddatumLimiet(66, 31, 8);
        else if (In(FambtNR, {272, 273, 274}))
            CheckEinddatumLimiet(68, 31, 8);
        else
            CheckEinddatumLimiet(67, 30, 6);
    }
}

// errNo is the rule number in the message, so each case in CheckEinddatum keeps its own number on
// a shared text. For a start in October 2023 with day 30 and month 6 the limit is 30 June 2024. An
// end on the limit passes.
void TPersChecksDataModule::CheckEinddatumLimiet(int errNo, int dag, int maand)
{
    const int jaar = Dbchecks::GetSchooljaarFrom(Sysutils::DateTimeToQDate(FBeginDatum));
    const TDateTime limiet = Datum(jaar + 1, maand, dag);
    // Whole days: a time of day on the end date does not move it.
    if (std::nearbyint(FEindDatum) > std::nearbyint(limiet)) {
        const QString formaat = QStringLiteral("dd/mm/yyyy");
        RaiseQumoError(FATO == 2 ? SEinddatumGelijk : SEinddatumMaximaal,
                       {errNo, Sysutils::FormatDateTime(formaat, FEindDatum), Sysutils::FormatDateTime(formaat, limiet)});
    }
}

void TPersChecksDataModule::CheckGelijkstelling()
{
    // Without the event both flags are false, and an equated subject would be refused by rule 56
    // for each record; hence the outer test.
    if (OnGetVakNeedsGelijkStelling) {
        // A subject that needs an equal may instead have a module or belong to a homogeneous
        // assignment. A subject that needs none must not have one, so the field can't be filled in
        // just in case.
        if (FVakNeedsGelijkStelling) {
            if (FOffVakgelijkCode.isEmpty() && FModuleVWO <= 0 && !FIsHomogeneOpdracht)
                RaiseQumoError(SErr55, {FOffVakCode});
        } else if (!FOffVakgelijkCode.isEmpty()) {
            RaiseQumoError(SErr56, {FOffVakCode});
        }
        if (FGelijkGesteldVakNeedsGelijkStelling && !FOffVakgelijkCode.isEmpty())
            RaiseQumoError(SErr57, {FOffVakCode, FOffVakgelijkCode});
    }
    // For office 34 in primary education, subjects 597 and 598 accept six equated subjects. An
    // empty equated subject is -1, which is not in the list, so it is refused too.
    if (Admtypes::HSLagerOnderWijs.contains(FHS) && FambtNR == 34 && In(FOffVakNr, {597, 598})
        && !In(FOffVakGelijkNr, {135, 136, 140, 194, 225, 418}))
        RaiseQumoError(SErr60);
    // Needed apart from the rules above, because those depend on a look-up that may be missing. An
    // equated subject without a subject has nothing to refer to.
    if (FOffVakNr <= 0 && FOffVakGelijkNr > 0)
        RaiseQumoError(SErr74);
    if (FOffVakGelijkNr == 867 && FTivoli != 10)
        RaiseQumoError(SErr97);
}

void TPersChecksDataModule::CheckRW()
{
    // The appointment code has to be exactly 0, so a value of -1 is refused as well. Other texts
    // in FMeldingRW than "R" and "W" are left alone here.
    if (FMeldingRW == QLatin1StringView("R") || FMeldingRW == QLatin1StringView("W")) {
        if (FATO != 1 && FATO != 2)
            RaiseQumoError(SErr13);
        if (FTADD != 0)
            RaiseQumoError(SErr103);
    }
    // Stands outside the R/W block because it also has to refuse an empty value: office 165 is
    // accepted with "W" and with nothing else.
    if (FambtNR == 165 && FMeldingRW != QLatin1StringView("W"))
        RaiseQumoError(SErr111);
}

void TPersChecksDataModule::CheckTADD()
{
    // Appointment code 4 is tied to a start date, a state, a main structure and teaching staff,
    // tested in that order. Category 3 is asked for literally, so category 17, which
    // IsOnderwijzend accepts, is refused here.
    if (FTADD == 4) {
        if (FBeginDatum < Datum(2007, 9, 1))
            RaiseQumoError(SErr146);
        if (FATO != 1 && FATO != 2)
            RaiseQumoError(SErr143);
        if (!InHS(FHS, {hs111, hs121, hs211, hs221, hs311, hs312, hs313, hs316, hs321, hs417, hs618}))
            RaiseQumoError(SErr145);
        if (FAmbtCategorie != 3 || FAmbtSoort != 1)
            RaiseQumoError(SErr144);
    } else if (FTADD == 8) {
        if (FBeginDatum < Datum(2019, 9, 1))
            RaiseQumoError(SErr170);
        if (FATO != 4)
            RaiseQumoError(SErr171);
        if (FHS != hs317)
            RaiseQumoError(SErr172);
        if (FambtNR != 208)
            RaiseQumoError(SErr173);
        if (!In(FPool, {0, 1, 4, 5}))
            RaiseQumoError(SErr174);
        if (!In(FTivoli, {0, 5, 16, 22, 23, 27}))
            RaiseQumoError(SErr175);
    }
}

void TPersChecksDataModule::CheckGraad()
{
    // Grade H has no number and leaves FGraadNum at -1, so it has to be recognised by its
    // character, or it would count as missing.
    const bool graadGegeven = FGraadNum != -1 || FGraad == u'H';
    if (!graadGegeven) {
        // The grade is required where the department needs it to place the
        // assignment; these tests must run before the rules below give up on
        // an assignment without grade.
        if (IsOnderwijzend() && InHS(FHS, {hs311, hs312, hs316, hs317}))
            RaiseQumoError(SErr37);
        // These two hold for offices that need a subject, as their messages say. Office 166 is
        // exempt from the first because it may carry no grade, which the end of this method
        // enforces.
        if ((FHS == hs311 || FHS == hs312) && FambtNR != 166 && FAmbtNeedsVak)
            RaiseQumoError(SErr72);
        if (FHS == hs321 && FOplv == 4 && FAmbtNeedsVak)
            RaiseQumoError(SErr73);
        return;
    }
    // Without category or sort there is no telling whether the staff member teaches, so a grade is
    // then left unjudged instead of refused.
    if (!CategorieBekend() || FAmbtSoort == -1)
        return;
    if (!IsOnderwijzend())
        RaiseQumoError(SErr35);
    const QChar g = FGraad;
    // The comparison is on characters: 311 and 312 take 1 to 4 and H, 317 takes 2 to 4, and 316
    // takes the digits listed, so 2 and 7 are refused there. Main structures not named accept any
    // grade.
    const bool fout = ((FHS == hs311 || FHS == hs312) && !((g >= u'1' && g <= u'4') || g == u'H'))
                      || (FHS == hs316 && !QStringLiteral("01345689").contains(g))
                      || (FHS == hs317 && !(g >= u'2' && g <= u'4'));
    if (fout)
        RaiseQumoError(SErr30, {QString(g), Admtypes::HSToString(FHS)});
    // A starter job carries no grade at all.
    if (FambtNR == 166)
        RaiseQumoError(SErr68);
}

void TPersChecksDataModule::CheckRichtGraad()
{
    // Both 0, nothing filled in, and -1, not known, pass without further tests.
    if (FRichtGraad <= 0)
        return;
    if (CategorieBekend() && !IsOnderwijzend())
        RaiseQumoError(SErr98);
    if (FHS != hs317 || FambtNR != 208)
        RaiseQumoError(SErr99);
    // Direction grades 1 and 2 belong to grade 2, and 3 and 4 to grade 3. Direction grade 3 with
    // grade 3 and "ASO" passes, with grade 2 it fails. From 5 on the expected grade is 99, so an
    // ordinary grade fails.
    const int verwacht = FRichtGraad <= 2 ? 2 : FRichtGraad <= 4 ? 3 : 99;
    if (FGraadNum != verwacht || FONDV != QLatin1StringView("ASO"))
        RaiseQumoError(SErr100, {FRichtGraad, verwacht});
}

void TPersChecksDataModule::CheckLeerjaar()
{
    if (FLeerjaar > 0 && (FHS == hs311 || FHS == hs312) && FBeginDatum < Datum(2000, 9, 1))
        RaiseQumoError(SErr76);
    // After this test a year that is filled in can only be 1, which is why the last rule looks at
    // where a year may be used and no longer at its value.
    if (FLeerjaar >= 2)
        RaiseQumoError(SErr77);
    if (FLeerjaar > 0 && !(FHS == hs321 && FambtNR == 5 && FOplv == 3))
        RaiseQumoError(SErr79);
}

void TPersChecksDataModule::CheckTAOFlag()
{
    // TAO excludes R/W and asks for state 1 or 2. It also asks for appointment code 0, unless the
    // OOM code is 25 or 26.
    if (FTAO == kPlus) {
        if (FATO != 1 && FATO != 2)
            RaiseQumoError(SErr12);
        if (!FMeldingRW.isEmpty())
            RaiseQumoError(SErr38);
        if (FTADD != 0 && FTivoli != 25 && FTivoli != 26)
            RaiseQumoError(SErr104);
    } else if (FambtNR == 106 && FATO == 1) {
        RaiseQumoError(SErr138);
    }
}

void TPersChecksDataModule::CheckKandidaat(TDataSet& dataSet)
{
    // The three "no candidate" flags share these four states. When the category is not known they
    // are not tested at all.
    const bool ato1289 = In(FATO, {1, 2, 8, 9});
    if (IsPlus(dataSet, "OP_GEENKANDIDAATVEVO") && CategorieBekend() && !ato1289)
        RaiseQumoError(SErr14);
    if (CategorieBekend() && IsPlus(dataSet, "OP_GEENKANDIDAATTAAL")) {
        // Before September 2009 the language flag was also bound to the category. The date is that
        // of the assignment's start, so a later start skips this test and is judged on its state
        // alone.
        if (FBeginDatum < Datum(2009, 9, 1) && !In(FAmbtCategorie, {3, 6, 17}))
            RaiseQumoError(SErr40);
        if (!ato1289)
            RaiseQumoError(SErr15);
    }
    // Does not depend on the category, and admits state 3 where the flags around it do not.
    if (IsPlus(dataSet, "OP_VOLLEDIGJAAR") && !In(FATO, {1, 2, 3}))
        RaiseQumoError(SErr16);
    if (CategorieBekend() && IsPlus(dataSet, "OP_GEENKANDIDAATHOOFDAMBT") && !ato1289)
        RaiseQumoError(SErr17);
}

void TPersChecksDataModule::CheckTBSOB(TDataSet& dataSet)
{
    if (!CategorieBekend())
        return;
    // The hours form a chain: those given up may not exceed the TBSOB hours, which may not exceed
    // the hours of the assignment. With 20 hours, 8 TBSOB hours of which 8 are given up pass; 9
    // given up are refused.
    const TField* tbsob = Veld(dataSet, "OP_TBSOB");
    if (!tbsob->IsNull()) {
        if (FATO != 4)
            RaiseQumoError(SErr18);
        if (tbsob->AsCurrency() > Veld(dataSet, "OP_AANTALUREN")->AsCurrency())
            RaiseQumoError(SErr50);
        if (FTivoli == 39)
            RaiseQumoError(STBSOBOOM39);
    }
    const TField* afstand = Veld(dataSet, "OP_TBSOBAFSTAND");
    if (!afstand->IsNull()) {
        // Must come before the comparison below, which needs a value in both fields to mean
        // anything.
        if (tbsob->IsNull())
            RaiseQumoError(SErr19);
        if (afstand->AsCurrency() > tbsob->AsCurrency())
            RaiseQumoError(SErr20);
    }
}

// --- origin of staffing --------------------------------------------------------

namespace {

// The (main structure, office) pairs that admit an OOM code, written as the
// department publishes them: "main structures: offices; ...", ranges with "-".
const char* PaarSpec(int oom)
{
    // Returns the text for the five codes that PaarTabel reads. A code added here also has to be
    // added to the loop there, because the null returned for other codes is not meant to be
    // parsed.
    switch (oom) {
    case 8:
        return "111,211:32-36;121,221:34,35,40-43;311,312,313:6,7,8;321:1-6";
    case 9:
        return "311,312,313:6-11,25,164;321:1-6,9,10,14-17,25,27,28,30,143,162,164";
    case 37:
        return "111:14,32,36;121:14-17,27,28,30,40,42,43,143,162;211:33-36;"
               "221:14-17,27-30,34,35,41-43,143,162;311,312:4,6,7;321:1-7,14-17,27,28,30,143,162";
    case 38:
        return "111:14,236-238,242-245,251-253,255,257,324,325;"
               "121:14-17,27,28,30,143,162,236-238,242-245,251-253,255,257,324,325;"
               "211:14-17,27,162,236-238,242-245,251-253,255,257,324,325;"
               "221:14-17,27-30,143,162,236-238,242-245,251-253,255,257,324,325;"
               "311,312:253,255,257,305-310;321:14-17,27,28,30,143,162,253,255,257,305-310";
    case 40:
        return "317:9,10,12,165,208,210,212,253,255,257,272-274,276,312,321-323,327;"
               "417:9,10,12,165,209,211,212,272-274,276,312;618:70,256,282-286";
    default:
        return nullptr;
    }
}

// "6-11,25" as its numbers.
QList<int> Getallen(const QString& tekst)
{
    // A part without "-" is a range of one number. "6-11,25" gives 6, 7, 8, 9, 10, 11 and 25. A
    // range written from high to low gives nothing, so ranges must be written upwards.
    QList<int> getallen;
    for (const QString& deel : tekst.split(u',', Qt::SkipEmptyParts)) {
        const QString van = deel.section(u'-', 0, 0).trimmed();
        const QString tot = deel.section(u'-', 1, 1).trimmed();
        const int a = van.toInt();
        const int b = tot.isEmpty() ? a : tot.toInt();
        for (int n = a; n <= b; ++n)
            getallen << n;
    }
    return getallen;
}

// Packs the pair in one number, with the structure in the high half and the office in the low
// half, so that a set can answer in one look-up. An unknown office of -1 becomes 65535, far above
// the offices in the tables, and so is not found.
quint32 PaarSleutel(THoofdStructuur hs, int ambt)
{
    return (quint32(hs) << 16) | quint32(ambt & 0xFFFF);
}

const QSet<quint32>& PaarTabel(int oom)
{
    // Parsed once, on the first call, and kept. For OOM 8 the part "111,211:32-36" gives two
    // structures times five offices, so ten pairs. Returning references to these statics is sound
    // because the table does not change afterwards.
    static const QHash<int, QSet<quint32>> kTabellen = [] {
        QHash<int, QSet<quint32>> tabellen;
        for (int oom : {8, 9, 37, 38, 40}) {
            QSet<quint32>& paren = tabellen[oom];
            for (const QString& regel : QString::fromLatin1(PaarSpec(oom)).split(u';')) {
                const QList<int> ambten = Getallen(regel.section(u':', 1));
                for (const QString& hs : regel.section(u':', 0, 0).split(u','))
                    for (int ambt : ambten)
                        paren.insert(PaarSleutel(Admtypes::StringToHS(hs), ambt));
            }
        }
        return tabellen;
    }();
    // A code without a table gets this empty set, so it admits no pair at all. It is static
    // because the method returns a reference.
    static const QSet<quint32> kLeeg;
    const auto it = kTabellen.constFind(oom);
    return it == kTabellen.constEnd() ? kLeeg : *it;
}

// OOM 39 looks at the office alone, without a main structure, so it is kept apart from the pair
// tables.
constexpr int kOOM39Ambten[] = {14, 15, 16, 17, 19, 24, 26, 27, 28, 30, 97, 98, 143, 159, 160};

// The validity of the interruption codes 1 to 183 in the department's
// reporting rules; a code without a rule runs from 31/12/1899 to 31/12/2999.
struct TDOGeldigheid
{
    // An entry that is made without further data is valid over the whole period. Both the table's
    // operator[] and value() for a missing code rely on these defaults.
    bool Geldig = true;
    QDate Van{1899, 12, 31};
    QDate Tot{2999, 12, 31};
};

TDOGeldigheid DOGeldigheid(int code)
{
    static const QHash<int, TDOGeldigheid> kTabel = [] {
        QHash<int, TDOGeldigheid> tabel;
        // Codes that may not be used at all; their dates keep the defaults because the caller
        // tests Geldig first.
        for (int code : Getallen(QStringLiteral("52,54,57-60,69,71,73-85,92,93,99-103,117,120,123-135,164,166-181")))
            tabel[code].Geldig = false;
        const struct
        {
            const char* datum;
            const char* codes;
        } vanaf[] = {
            {"1991-09-01", "86"},         {"1993-09-01", "26"},          {"1995-09-01", "87-89,94"},
            {"1996-09-01", "68"},         {"1997-01-01", "29"},          {"1998-09-01", "96,97,122"},
            {"1999-09-01", "109,112,113,144"}, {"2000-01-01", "106"},   {"2000-09-01", "98"},
            {"2001-01-01", "49"},         {"2002-06-01", "104,105"},     {"2002-09-01", "110,111"},
            {"2003-01-01", "107,108"},    {"2003-09-01", "114-116"},     {"2004-07-01", "118"},
            {"2005-09-01", "119"},        {"2006-09-01", "136-138"},     {"2007-09-01", "149"},
            {"2009-03-01", "150"},        {"2009-04-01", "143,145,148"}, {"2009-09-01", "146,147"},
            {"2011-09-01", "151-163"},    {"2012-09-01", "165,182,183"},
        },
          tot[] = {
              {"1998-08-31", "20,21"},   {"1999-08-31", "23"},       {"2000-08-31", "61"},
              {"2000-09-30", "91"},      {"2003-08-31", "24,25,64"}, {"2004-06-30", "4"},
              {"2006-08-31", "50"},      {"2009-06-30", "5"},        {"2010-03-31", "63"},
              {"2011-08-31", "2,6,146"},
          };
        // Start and end are set separately, so a code can have one limit or both: 146 occurs in
        // both lists and runs from 1 September 2009 to 31 August 2011. A code in one list keeps
        // the open default on the other side.
        for (const auto& v : vanaf)
            for (int code : Getallen(QLatin1StringView(v.codes)))
                tabel[code].Van = QDate::fromString(QLatin1StringView(v.datum), Qt::ISODate);
        for (const auto& t : tot)
            for (int code : Getallen(QLatin1StringView(t.codes)))
                tabel[code].Tot = QDate::fromString(QLatin1StringView(t.datum), Qt::ISODate);
        return tabel;
    }();
    // A code that is in none of the lists gives a default entry, valid from the earliest to the
    // latest date.
    return kTabel.value(code);
}

} // namespace

// Answers for the codes that have an office list. For other codes the set is empty and the answer
// is false, so call this for 8, 9, 37, 38, 39 and 40 and not as a general test.
bool Dmperschecks::OOMAmbtToegelaten(int oom, THoofdStructuur hs, int ambt)
{
    if (oom == 39)
        return InList(ambt, kOOM39Ambten);
    return PaarTabel(oom).contains(PaarSleutel(hs, ambt));
}

void TPersChecksDataModule::CheckTivoli(TDataSet& dataSet)
{
    Q_UNUSED(dataSet);
    // Dates come first, then what the code asks of the assignment, then the rules that run from
    // subject or office back to a code. An expired code is thus reported as expired, not as a
    // wrong combination.
    CheckTivoliGeldigheid();
    CheckTivoliKeten();
    CheckTivoliAlgemeen();
}

void TPersChecksDataModule::CheckTivoliGeldigheid()
{
    // A code that was withdrawn is tested on the start date, so assignments that began before may
    // run on. Where a last day is set, as for 20, 32 and 33, the end date may not pass it. A code
    // missing here has no date limit in this step.
    switch (FTivoli) {
    case 1:
        if (FBeginDatum >= Datum(2011, 9, 1))
            RaiseQumoError(SErr142);
        break;
    case 10:
        if (FBeginDatum >= Datum(2015, 9, 1))
            RaiseQumoError(SErr156);
        break;
    case 22:
        if (FBeginDatum < Datum(2016, 1, 1))
            RaiseQumoError(SErr161);
        break;
    case 20:
        if (FEindDatum > Datum(2018, 8, 31))
            RaiseQumoError(SErr167);
        break;
    case 25:
        if (FBeginDatum < Datum(2018, 10, 1))
            RaiseQumoError(SErr165);
        break;
    case 26:
        if (FBeginDatum < Datum(2018, 9, 1))
            RaiseQumoError(SErr166);
        break;
    case 27:
        if (FBeginDatum < Datum(2018, 9, 1))
            RaiseQumoError(SErr164);
        // In nursery and primary education these offices are refused for OOM 27 whatever the
        // dates.
        if ((Admtypes::HSKleuterOnderwijs + Admtypes::HSLagerOnderWijs).contains(FHS)
            && In(FambtNR, {13, 236, 237, 238, 251, 252}))
            RaiseQumoError(SErr169);
        break;
    case 32:
        if (FBeginDatum < Datum(2021, 3, 1))
            RaiseQumoError(SErr176);
        if (FEindDatum > Datum(2022, 12, 31))
            RaiseQumoError(SErr1061);
        break;
    case 33:
        if (FBeginDatum < Datum(2021, 3, 3))
            RaiseQumoError(SErr179);
        // OOM 33 runs until 30/06/2022 (the department extended it by a
        // school year); the message says so.
        if (FEindDatum > Datum(2022, 6, 30))
            RaiseQumoError(SErr1060);
        break;
    default:
        break;
    }
}

void TPersChecksDataModule::CheckTivoliKeten()
{
    const bool ato12 = FATO == 1 || FATO == 2;
    const bool tao = FTAO == kPlus;
    const bool rw = FMeldingRW == QLatin1StringView("R") || FMeldingRW == QLatin1StringView("W");
    const QString ambtNr = QString::number(FambtNR);
    const QString hsCode = Admtypes::HSToString(FHS);
    // (90) of the older codes names the office and main structure by their
    // codes; the codes from 37 on name them by number and structure.
    const auto fout90 = [this] { RaiseQumoError(SErr90, {FTivoli, FambtCode, FHoofdstructuur}); };
    // Captures by reference, including the two local texts, so it may not outlive this call; the
    // same goes for the helpers below, which are used at once in the switch.
    const auto fout90Nr = [&] { RaiseQumoError(SErr90, {FTivoli, ambtNr, hsCode}); };
    const auto fout1072 = [this] { RaiseQumoError(SErr1072, {FTivoli, FHoofdstructuur}); };
    // The date is passed twice, once as numbers for the test and once as text for the message.
    // Keep the two equal when changing one.
    const auto vanaf = [this](int dag, int maand, int jaar, const char* tekst) {
        if (FBeginDatum < Datum(jaar, maand, dag))
            RaiseQumoError(SErr1069, {FTivoli, QString::fromLatin1(tekst)});
    };
    // Tests the end date, and the day itself still counts: an assignment that ends on the last day
    // passes.
    const auto tot = [this](int dag, int maand, int jaar, const char* tekst) {
        if (FEindDatum > Datum(jaar, maand, dag))
            RaiseQumoError(SErr1070, {FTivoli, QString::fromLatin1(tekst)});
    };
    const auto enkel = [this](const char* tekst) { RaiseQumoError(SErr1082, {FTivoli, QString::fromLatin1(tekst)}); };
    const auto basisSecundair = [this] {
        return InHS(FHS, {hs111, hs121, hs211, hs221, hs311, hs312, hs321});
    };

    switch (FTivoli) {
    case 16:
        if (!ato12)
            RaiseQumoError(SErr148OOM16);
        break;
    case 7:
        if (!Admtypes::HSBasisOnderwijs.contains(FHS))
            fout1072();
        break;
    case 8:
        // Any R/W text that is not empty is refused here, whereas OOM 9 below leaves R/W out of
        // its test.
        if (!(ato12 && !tao && FMeldingRW.isEmpty()))
            RaiseQumoError(SErr91OOM8);
        // Short replacements only, except for those that start in June.
        if (FATO == 1 && Dateutils::MonthOf(FBeginDatum) != 6 && FEindDatum - FBeginDatum + 1 > 14)
            RaiseQumoError(SErr105);
        if (FBeginDatum < Datum(2005, 11, 1))
            RaiseQumoError(SErr94);
        // Offices 6 and 7 in main structure 321 are also accepted with training form 4. The pair
        // table has no place for a training form, hence the extra test.
        if (!OOMAmbtToegelaten(8, FHS, FambtNR) && !(FHS == hs321 && FOplv == 4 && In(FambtNR, {6, 7})))
            fout90();
        break;
    case 9:
        if (FBeginDatum < Datum(2005, 11, 1))
            RaiseQumoError(SErr94);
        if (!OOMAmbtToegelaten(9, FHS, FambtNR))
            fout90();
        if (!(ato12 && !tao))
            RaiseQumoError(SErr91OOM9);
        break;
    case 10:
        // The subject or the equated subject may be one of the three, so a subject outside the
        // list passes when it is equated with one inside it.
        if (!(FHS == hs317 && FambtNR == 208
              && (In(FOffVakNr, {186, 866, 867}) || In(FOffVakGelijkNr, {186, 866, 867}))))
            RaiseQumoError(SErr96);
        break;
    case 20:
        if (!(FHS == hs317 && FambtNR == 208 && ato12))
            RaiseQumoError(SErr159);
        if (FambtNR == 208 && !In(FOpleidingVWO, {346, 830}))
            RaiseQumoError(SErr160);
        break;
    case 21:
        // The one case here where a study area is excluded instead of required. An assignment
        // without study area holds -1 and passes this part; for office 290 CheckStudiegebied asks
        // for one later.
        if (!(FHS == hs417 && FambtNR == 290 && ato12 && FStudiegebiedVWO != 4011))
            RaiseQumoError(SErr155);
        break;
    case 22:
        if (!(FHS == hs317 && In(FambtNR, {208, 210, 272, 273, 274}) && In(FATO, {1, 2, 4})))
            RaiseQumoError(SErr157);
        // The study area is asked of office 208 only; the other four offices may be used without
        // one.
        if (FambtNR == 208 && !In(FStudiegebiedVWO, {25, 80, 340, 341}))
            RaiseQumoError(SErr158);
        break;
    case 13:
    case 14:
        if (!(FHS == hs317 && FambtNR == 208))
            RaiseQumoError(SErr134);
        if (FATO == 4)
            RaiseQumoError(SErr136);
        if (!In(FStudiegebiedVWO, {25, 340, 341}))
            RaiseQumoError(SErr135);
        break;
    case 31:
        if (In(FambtNR, {166, 267, 275, 277}))
            fout90();
        break;
    case 23:
        if (FATO != 4)
            RaiseQumoError(SErr1057);
        break;
    case 34:
        vanaf(1, 9, 2021, "01/09/2021");
        if (FambtNR != 208)
            fout90();
        if (!In(FOpleidingVWO, {909, 910, 921, 889, 943, 991, 993}))
            RaiseQumoError(SErr1062);
        break;
    case 35:
        vanaf(1, 9, 2021, "01/09/2021");
        tot(31, 8, 2022, "31/08/2022");
        // Main structure and institution share one message, so a refusal because of the
        // institution number also names the structure.
        if (!(FHS == hs317 || FHS == hs618) || FInstellingsNummer == 112516)
            fout1072();
        if (!In(FambtNR, {323, 285}))
            fout90();
        break;
    case 36:
        vanaf(1, 9, 2021, "01/09/2021");
        tot(31, 12, 2022, "31/12/2022");
        if (FHS != hs316)
            fout1072();
        if (!In(FambtNR, {7, 8}))
            fout90();
        // The grade matters for office 7, and office 8 passes without. DkoOom36Graden works on the
        // grade's character.
        if (FambtNR == 7 && !DkoOom36Graden(FGraad))
            RaiseQumoError(SErr1071);
        break;
    case 37:
        if (!ato12)
            enkel("ATO 1 en ATO 2");
        if (!OOMAmbtToegelaten(37, FHS, FambtNR))
            fout90Nr();
        break;
    case 38:
        if (FBeginDatum < Datum(2022, 9, 1))
            RaiseQumoError(SErr180);
        if (!basisSecundair())
            RaiseQumoError(SErr1081);
        if (!ato12)
            enkel("ATO 1 en ATO 2");
        if (rw)
            RaiseQumoError(SErr1083);
        if (!In(FTADD, {0, 1}))
            RaiseQumoError(SErr1084);
        if (!In(FPool, {0, 1, 4}))
            RaiseQumoError(SErr1085);
        if (!OOMAmbtToegelaten(38, FHS, FambtNR))
            fout90Nr();
        break;
    case 39:
        if (FATO != 4)
            enkel("ATO 4");
        if (!OOMAmbtToegelaten(39, FHS, FambtNR))
            fout90Nr();
        break;
    case 40:
        if (!ato12)
            enkel("ATO 1 en ATO 2");
        // For these three offices the study area is tested before the office list, so a wrong
        // study area is the first thing reported. The other offices in the list have no such
        // condition.
        if (In(FambtNR, {208, 209, 282}) && !In(FStudiegebiedVWO, {340, 341}))
            enkel("studiegebieden 0340 en 0341 bij leraren");
        if (!OOMAmbtToegelaten(40, FHS, FambtNR))
            fout90Nr();
        tot(31, 12, 2023, "31/12/2023");
        // The end date is the same for each structure, but 618 may start two months earlier than
        // the others.
        if (FHS == hs618)
            vanaf(1, 7, 2023, "01/07/2023");
        else
            vanaf(1, 9, 2023, "01/09/2023");
        break;
    case 41: {
        vanaf(1, 9, 2023, "01/09/2023");
        if (!ato12)
            enkel("ATO 1 en ATO 2");
        if (!basisSecundair())
            fout1072();
        // Four ways in: category 17 in basic education, category 13 in secondary, a group of
        // support categories in 121, 221 and 321, or office 344 whatever its category. Category 13
        // in structure 111 fits none of these and is refused.
        const bool toegelaten = (InHS(FHS, {hs111, hs121, hs211, hs221}) && FAmbtCategorie == 17)
                                || (InHS(FHS, {hs311, hs312, hs321}) && FAmbtCategorie == 13)
                                || (InHS(FHS, {hs121, hs221, hs321}) && In(FAmbtCategorie, {7, 10, 11, 12, 19}))
                                || FambtNR == 344;
        // Office 14 is taken out again for 111 and 121, even when its category would admit it.
        if (!toegelaten || (FambtNR == 14 && InHS(FHS, {hs111, hs121})))
            fout90();
        // The same five subjects are refused as subject and as equated subject; the loop makes the
        // message name the number that was found.
        for (int vak : {FOffVakNr, FOffVakGelijkNr})
            if (In(vak, {1746, 1778, 1777, 898, 699}))
                RaiseQumoError(SErr1088, {FTivoli, QStringLiteral("vak ") + QString::number(vak)});
        if (!In(FTADD, {0, 1}))
            RaiseQumoError(SErr1088, {FTivoli, QStringLiteral("aanstellingscode 00, 01(TADD)")});
        if (!In(FPool, {0, 1, 4}))
            RaiseQumoError(SErr1088,
                           {FTivoli, QStringLiteral("herwaarderingscodes 00, 01(herintreder) en 04(werken na pensioen)")});
        break;
    }
    case 42:
        // OOM 42 follows OOM 41: ATO 1 in basic and secondary education. An
        // office test restricting it to adult education (317, office 208)
        // contradicted the main-structure test and refused every assignment.
        if (FATO != 1)
            enkel("ATO 1");
        if (!basisSecundair())
            fout1072();
        break;
    default:
        // OOM 1 has no case of its own and is tested here. With state 2 it needs subject 597 or
        // 616 and no TAO.
        if (FATO == 2 && FTivoli == 1 && !(In(FOffVakNr, {597, 616}) && !tao))
            RaiseQumoError(SErr21);
        // An OOM code together with a subject is meant for teaching staff. Codes 0 and -1 count as
        // no code, and the test waits until category and sort are known. Offices 14 and 17, OOM 5
        // with subject 1365, and the combinations in NegeerTivoliVakAmbt are exempt.
        if (FTivoli != -1 && FTivoli != 0 && !FOffVakCode.isEmpty() && CategorieBekend() && FAmbtSoort != -1
            && !NegeerTivoliVakAmbt() && !IsOnderwijzend() && !In(FambtNR, {14, 17})
            && !(FTivoli == 5 && FOffVakNr == 1365))
            RaiseQumoError(SErr46);
        if (FTivoli == 5 && FOffVakNr == 789 && FambtNR == 236)
            RaiseQumoError(SErr137);
        break;
    }
}

void TPersChecksDataModule::CheckTivoliAlgemeen()
{
    if (FTivoli != 10 && (FOffVakNr == 867 || FOffVakGelijkNr == 867))
        RaiseQumoError(SErr97);
    // The reverse of the cases above: subject 785 with offices 253 to 257 requires OOM 5, except
    // in five main structures. It has to stand outside the switch because it must also catch an
    // assignment without an OOM code.
    if (FambtNR >= 253 && FambtNR <= 257 && FOffVakNr == 785 && FTivoli != 5
        && !InHS(FHS, {hs411, hs417, hsIH0, hsII0, hskoepel}))
        RaiseQumoError(SErr139, {SAmbtICTVak785});
    if (FTivoli != 5 && FOffVakNr == 435 && FambtNR == 14)
        RaiseQumoError(SErr139, {SAmbtKinderverzorgingVak435});
    // OOM 32 accepts pool 0 only, so a pool of -1 is refused as well.
    if (FTivoli == 32 && FPool != 0)
        RaiseQumoError(SErr178);
    if (FTivoli == 32 && FTADD == 8)
        RaiseQumoError(SErr1059);
}

// Lists office and subject pairs that may have an OOM code outside teaching staff. Offices 236 to
// 245 and 251 to 257 pass with any subject, the others with the subjects named beside them. It
// lifts rule 46 only; dates and tables are still tested.
bool TPersChecksDataModule::NegeerTivoliVakAmbt() const
{
    const int ambt = FambtNR;
    const int vak = FOffVakNr;
    return (ambt >= 236 && ambt <= 245) || (ambt >= 251 && ambt <= 257) || (ambt == 14 && vak == 597)
           || (In(ambt, {15, 16}) && vak == 595)
           || (In(ambt, {13, 70, 344}) && In(vak, {434, 785, 790, 791, 805, 806}))
           || (In(ambt, {32, 33, 40, 41}) && vak == 805)
           || (In(ambt, {324, 325}) && In(vak, {786, 805, 1746, 1777, 1778}));
}

// --- combination tables ----------------------------------------------------------

namespace {

// One row of table B: the combinations of the redrawing of basic education.
struct TTabelBRij
{
    int Groep;
    // -1 asks for an assignment without subject and is not a wildcard: it is compared with
    // FOffVakNr as it stands.
    int Vak;
    int OOM;
    int ATO;
    // Main structures in which this combination is refused although office, subject, code and
    // state match.
    THoofdstructuurSet Uitgesloten;
    // Van and Tot both belong to the period, and the whole assignment must lie inside it.
    QDate Van;
    QDate Tot;
};

// Table B grouped as the department lists it: office group, subject (-1 for
// none), validity, then "OOM: ATO values" per OOM; each (OOM, ATO) is a row.
const QList<TTabelBRij>& TabelB()
{
    // Built on the first call and then kept. Rows are stored in the order of the list below, which
    // matters to RegelTabelB because it searches from the end.
    static const QList<TTabelBRij> kRijen = [] {
        struct Groep
        {
            int groep;
            int vak;
            const char* van;
            const char* tot;
            const char* oomAto;
            THoofdstructuurSet uitgesloten;
        };
        const THoofdstructuurSet bo{hs121, hs221};
        const Groep groepen[] = {
            {236, 785, "2003-09-01", "2005-08-31", "0:1;5:1,2", {}},
            {236, -1, "2003-09-01", "2999-12-31", "0:1,2,4", {}},
            {236, -1, "2003-09-01", "2004-08-31", "2:1,2;3:1,2", {}},
            {236, -1, "2004-09-01", "2999-12-31", "6:1,2;7:1,2", {}},
            {236, 790, "2003-09-01", "2005-08-31", "0:1,2,4", {}},
            {236, 790, "2003-09-01", "2004-08-31", "2:1,2;3:1,2", {}},
            {236, 790, "2004-09-01", "2005-08-31", "7:1,2", {}},
            {236, 805, "2005-09-01", "2999-12-31", "7:1,2", {}},
            {242, -1, "2003-09-01", "2999-12-31", "0:4", {}},
            {242, 790, "2003-09-01", "2005-08-31", "0:4", {}},
            {239, 785, "2003-09-01", "2005-08-31", "0:1;5:1,2", {}},
            {239, 790, "2003-09-01", "2005-08-31", "0:1,2,4", {}},
            {239, 790, "2003-09-01", "2004-08-31", "2:1,2;3:1,2", {}},
            {239, 790, "2004-09-01", "2005-08-31", "7:1,2", {}},
            {239, 791, "2003-09-01", "2005-08-31", "0:1,4;4:1,2", {}},
            {239, 791, "2003-09-01", "2005-08-31", "0:2", bo},
            {239, 791, "2003-09-01", "2004-08-31", "2:1,2;3:1,2", {}},
            {239, 791, "2004-09-01", "2005-08-31", "7:1,2", {}},
            {13, 785, "2005-09-01", "2999-12-31", "5:1,2", {}},
            {13, 791, "2003-09-01", "2999-12-31", "0:1,2,3,4;4:1,2", {}},
            {13, 791, "2003-09-01", "2004-08-31", "2:1,2;3:1,2", {}},
            {13, 791, "2004-09-01", "2999-12-31", "7:1,2", {}},
            {13, 790, "2003-09-01", "2999-12-31", "0:1,2,3,4", {}},
            {13, 790, "2003-09-01", "2004-08-31", "2:1,2;3:1,2", {}},
            {13, 790, "2004-09-01", "2999-12-31", "7:1,2", {}},
            {13, 805, "2005-09-01", "2999-12-31", "7:1,2", {}},
            {13, 806, "2005-09-01", "2999-12-31", "7:1,2", {}},
            {251, -1, "2005-09-01", "2999-12-31", "0:1,2,4", bo},
            {251, -1, "2005-09-01", "2999-12-31", "4:1,2;7:1,2", {}},
            {251, 897, "2007-09-01", "2008-08-31", "0:1;4:1,2;7:1,2", {}},
            {251, 805, "2005-09-01", "2999-12-31", "7:1,2", {}},
            {253, -1, "2005-09-01", "2999-12-31", "0:1,2,4;7:1,2", {}},
            {253, 785, "2005-09-01", "2999-12-31", "5:1,2", {}},
            {253, 805, "2005-09-01", "2999-12-31", "7:1,2", {}},
            {32, 805, "2005-09-01", "2999-12-31", "7:1,2", {}},
        };
        QList<TTabelBRij> rijen;
        for (const Groep& g : groepen) {
            const QDate van = QDate::fromString(QLatin1StringView(g.van), Qt::ISODate);
            const QDate tot = QDate::fromString(QLatin1StringView(g.tot), Qt::ISODate);
            // Each part gives one row per state. "0:1;5:1,2" becomes the rows (OOM 0, state 1),
            // (5, 1) and (5, 2), which share the group, subject, period and excluded structures.
            for (const QString& deel : QString::fromLatin1(g.oomAto).split(u';')) {
                const int oom = deel.section(u':', 0, 0).toInt();
                for (int ato : Getallen(deel.section(u':', 1)))
                    rijen.append({g.groep, g.vak, oom, ato, g.uitgesloten, van, tot});
            }
        }
        return rijen;
    }();
    return kRijen;
}

// Maps an office to the number under which table B lists its group, which is the lowest office of
// that group: 238 gives 236 and 70 gives 13. Offices outside the groups, such as 241, give 0, for
// which the table has no rows.
int AmbtGroep(int ambt)
{
    if (In(ambt, {13, 70}))
        return 13;
    if (In(ambt, {32, 33, 40, 41}))
        return 32;
    if (ambt >= 236 && ambt <= 238)
        return 236;
    if (ambt == 239 || ambt == 240)
        return 239;
    if (ambt >= 242 && ambt <= 245)
        return 242;
    if (ambt == 251 || ambt == 252)
        return 251;
    if (ambt >= 253 && ambt <= 257)
        return 253;
    return 0;
}

// "%d/%d/%d": day, month and year without leading zeros.
QString DagMaandJaar(const QDate& datum)
{
    return QStringLiteral("%1/%2/%3").arg(datum.day()).arg(datum.month()).arg(datum.year());
}

// The main structures of a row of table A: codes separated by commas,
// semicolons or blanks.
THoofdstructuurSet HoofdstructurenVan(const QString& tekst)
{
    // "311, 312;321" gives three structures. A code that is not recognised is left out without a
    // message, so an empty or unreadable text gives an empty set, and RegelTabelA then admits no
    // structure for that row.
    THoofdstructuurSet set;
    static const QRegularExpression kScheiding(QStringLiteral("[,;\\s]+"));
    for (const QString& code : tekst.split(kScheiding, Qt::SkipEmptyParts)) {
        const THoofdStructuur hs = Admtypes::StringToHS(code.trimmed().toUpper());
        if (hs != hsOnbekend)
            set += THoofdstructuurSet{hs};
    }
    return set;
}

// Puts a shared dataset's cursor back where its screen had it.
class TCursorTerug
{
public:
    // Remembers the position and stops the screen's controls from following while the rows are
    // walked. The dataset is held by reference and must outlive this object.
    explicit TCursorTerug(TDataSet& dataSet) : FDataSet(dataSet), FBookmark(dataSet.GetBookmark())
    {
        FDataSet.DisableControls();
    }
    ~TCursorTerug()
    {
        // Runs on each way out of the block, exceptions included. The bookmark is tested because
        // the row it points to may be gone; the controls are switched on again in either case.
        if (FDataSet.BookmarkValid(FBookmark))
            FDataSet.GotoBookmark(FBookmark);
        FDataSet.EnableControls();
    }
    // A copy would restore the position and enable the controls a second time.
    TCursorTerug(const TCursorTerug&) = delete;
    TCursorTerug& operator=(const TCursorTerug&) = delete;

private:
    TDataSet& FDataSet;
    TBookmark FBookmark;
};

} // namespace

// The order is part of the contract: RegelTabelA takes the fields by position, from 0 for the
// state to 6 for the main structures. Adding or moving a name means changing the indexes there.
const QStringList& Dmperschecks::SCombinatieTabelAVelden()
{
    static const QStringList kVelden{QStringLiteral("CA_ATO"),  QStringLiteral("CA_TAO"),  QStringLiteral("CA_RW"),
                                     QStringLiteral("CA_TADD"), QStringLiteral("CA_OOM"),  QStringLiteral("CA_POOL"),
                                     QStringLiteral("CA_HOOFDSTRUCTUREN")};
    return kVelden;
}

void TPersChecksDataModule::CheckTabel(TDataSet& dataSet)
{
    Q_UNUSED(dataSet);
    const int ambt = FambtNR;
    const int vak = FOffVakNr;
    const int oom = FTivoli;
    // Combinations the department admits outside the tables.
    if (ambt == 237 && vak == 789 && FATO == 8 && oom == 7)
        return;
    if (In(ambt, {324, 325}) && In(oom, {4, 7}))
        return;
    // For states 1 and 2 these office, subject and OOM combinations pass without a look at the
    // tables. Being here also means that table A need not be loaded for them.
    if (FATO == 1 || FATO == 2) {
        if (In(ambt, {13, 70, 344})
            && ((In(vak, {785, 790, 805, 806}) && oom == 7) || (In(vak, {791, 434}) && In(oom, {4, 7}))))
            return;
        if (ambt >= 236 && ambt <= 238 && In(oom, {6, 7}))
            return;
        if (ambt >= 251 && ambt <= 257 && oom == 7)
            return;
        if (In(ambt, {32, 33, 40, 41}) && vak == 805 && oom == 7)
            return;
    }

    // Table A decides first and an empty text means that it accepts. Table B is a second chance
    // for certain offices and does not add restrictions to what table A has accepted.
    const QString r1 = RegelTabelA();
    if (r1.isEmpty())
        return;

    // Offices 236 to 257, apart from those left out, may always try table B. The older offices may
    // do so with one of the listed subjects and in nursery or primary education; office 13 in
    // secondary education has table A alone.
    const bool hertekening = (ambt >= 236 && ambt <= 240) || (ambt >= 242 && ambt <= 245)
                             || (ambt >= 251 && ambt <= 257)
                             || (In(ambt, {13, 32, 33, 40, 41, 70}) && In(vak, {785, 789, 790, 791, 805, 806})
                                 && (Admtypes::HSKleuterOnderwijs + Admtypes::HSLagerOnderWijs).contains(FHS));
    if (hertekening) {
        const QString r2 = RegelTabelB();
        if (r2.isEmpty())
            return;
        // Both tables refused, so both reasons are shown: the user may put right either one.
        Qumoutils::RaiseClientError(SHertekeningBasisonderwijs, {r1, r2});
    }
    Qumoutils::RaiseClientError(r1);
}

QString TPersChecksDataModule::RegelTabelA()
{
    // The table's notation is used from here on: "J" or a blank for TAO, "R", "W" or a blank for
    // R/W. Other R/W texts count as blank, and the missing codes -1 count as 0, so that an
    // assignment without them can match the ordinary rows.
    const QString tao = FTAO == kPlus ? QStringLiteral("J") : QStringLiteral(" ");
    const QChar rwTeken = FMeldingRW.isEmpty() ? QChar() : FMeldingRW.at(0);
    const QString rw = rwTeken == u'R' || rwTeken == u'W' ? QString(rwTeken) : QStringLiteral(" ");
    const int tadd = FTADD == -1 ? 0 : FTADD;
    const int pool = FPool == -1 ? 0 : FPool;
    int oom = FTivoli == -1 ? 0 : FTivoli;
    // The table is asked with OOM 0 for codes it should not judge separately: first 2, 3 and 4 for
    // five offices from a given start date on, then six codes whatever the office. OOM 22 is thus
    // accepted wherever the same combination without a code is.
    if (FBeginDatum >= Datum(2003, 9, 25) && In(FambtNR, {13, 37, 38, 39, 70}) && In(oom, {2, 3, 4}))
        oom = 0;
    if (In(oom, {10, 13, 14, 20, 22, 23}))
        oom = 0;

    if (oom == 15) {
        // OOM 15 (NT2 colouring) belongs to three institutions, in adult
        // education only; the table has no rows for it.
        if (FInstellingsNummer <= 0)
            return QString();
        if (In(FInstellingsNummer, {28431, 29124, 46474}))
            return FHS == hs317 ? QString() : SErr147;
        return SErr148OOM15;
    }

    // Raised instead of returned. An assignment can't be accepted or refused without the table,
    // and a returned text would let table B accept it.
    TDataSet* tabel = FCombinatieTabelA;
    if (!tabel || !tabel->Active() || tabel->IsEmpty())
        Qumoutils::RaiseClientError(SErrTabelANietGeladen);

    // Fields are looked up once, before the walk; they then give the value of whichever row the
    // cursor is on.
    const QStringList& namen = SCombinatieTabelAVelden();
    const TField* fAto = tabel->FieldByName(namen.at(0));
    const TField* fTao = tabel->FieldByName(namen.at(1));
    const TField* fRw = tabel->FieldByName(namen.at(2));
    const TField* fTadd = tabel->FieldByName(namen.at(3));
    const TField* fOom = tabel->FieldByName(namen.at(4));
    const TField* fPool = tabel->FieldByName(namen.at(5));
    const TField* fHs = tabel->FieldByName(namen.at(6));
    // Trimmed on both sides of the comparison, so a blank in the key equals an empty or blank
    // field in the table.
    const QString taoSleutel = tao.trimmed();
    const QString rwSleutel = rw.trimmed();

    // Searched from the last row to the first: the last equal row counts.
    bool gevonden = false;
    THoofdstructuurSet toegelaten;
    {
        // The inner block ends the object's life before the outcome is judged, so the screen's
        // cursor is back in place by then.
        TCursorTerug terug(*tabel);
        for (tabel->First(); !tabel->Eof(); tabel->Next()) {
            if (fAto->AsInteger() == FATO && fTadd->AsInteger() == tadd && fOom->AsInteger() == oom
                && fPool->AsInteger() == pool && fTao->AsString().trimmed().toUpper() == taoSleutel
                && fRw->AsString().trimmed().toUpper() == rwSleutel) {
                // No break: each matching row overwrites the set of the one before, so the
                // structures come from the last match and are not added together.
                gevonden = true;
                toegelaten = HoofdstructurenVan(fHs->AsString());
            }
        }
    }
    // The message shows FTivoli as the record has it, not the value that was used for the search,
    // so the user recognises the code. The pool and appointment codes are shown as searched.
    if (!gevonden)
        return Sysutils::Format(SErr48, {FATO, tao, rw, tadd, FTivoli, pool});
    // The combination exists but not for this structure, which gets a message of its own so that
    // the user knows where to look.
    if (!toegelaten.contains(FHS))
        return Sysutils::Format(SErr49, {FATO, tao, rw, tadd, FTivoli, pool, Admtypes::HSToString(FHS)});
    return QString();
}

QString TPersChecksDataModule::RegelTabelB() const
{
    const int groep = AmbtGroep(FambtNR);
    const int oom = FTivoli == -1 ? 0 : FTivoli;
    const QList<TTabelBRij>& rijen = TabelB();
    // Searched from the end, and the first row found settles the matter, also when its period does
    // not fit. If two rows were to share group, subject, OOM and state, the earlier one would not
    // be consulted.
    for (auto it = rijen.crbegin(); it != rijen.crend(); ++it) {
        if (it->Groep != groep || it->Vak != FOffVakNr || it->OOM != oom || it->ATO != FATO)
            continue;
        QString r2;
        // The assignment has to lie entirely within the row's period: a start before Van or an end
        // after Tot is enough to refuse.
        if (FBeginDatum < Sysutils::QDateToDateTime(it->Van) || FEindDatum > Sysutils::QDateToDateTime(it->Tot))
            r2 = Sysutils::Format(SErr84, {FambtCode, FOffVakNr, oom, FATO, DagMaandJaar(it->Van), DagMaandJaar(it->Tot)});
        // Comes second and overwrites the text about the period, so an excluded main structure is
        // what gets reported when both apply.
        if (it->Uitgesloten.contains(FHS))
            r2 = Sysutils::Format(SErr81, {FambtCode, FOffVakNr, oom, FATO, FHoofdstructuur});
        return r2;
    }
    // No row at all for this combination. That includes the offices of group 0.
    return Sysutils::Format(SErr80, {FambtCode, FOffVakNr, oom, FATO});
}

void TPersChecksDataModule::CheckPool(TDataSet& dataSet)
{
    // A screen without the pool look-up skips these rules altogether, unlike rules elsewhere that
    // ask for pool 0.
    if (FPool == -1)
        return;
    if (FPool == 6 && FBeginDatum < Datum(2018, 10, 1))
        RaiseQumoError(SErr168);
    // Pool 5 has a complete set of rules of its own and returns at the end, so the general pool
    // rules below, which don't know 5 as a valid value, are not applied to it.
    if (FPool == 5) {
        if (FBeginDatum < Datum(2014, 9, 1))
            RaiseQumoError(SErr151);
        if (FATO != 4)
            RaiseQumoError(SErr152);
        if (FHS != hs317 && FHS != hs417)
            RaiseQumoError(SErr1077);
        if (FMeldingRW == QLatin1StringView("R") || FMeldingRW == QLatin1StringView("W") || FTAO == kPlus)
            RaiseQumoError(SErr1078);
        if (!In(FTivoli, {0, 5, 16, 22, 23, 27}))
            RaiseQumoError(SErr1079);
        if (FTADD != 0 && FTADD != 8)
            RaiseQumoError(SErr1080);
        // Empty and zero are both refused: pool 5 needs TBSOB hours. CheckTBSOB has already made
        // sure that they are not more than the assignment's hours when the category is known.
        const TField* tbsob = Veld(dataSet, "OP_TBSOB");
        if (tbsob->IsNull() || tbsob->AsCurrency() == Currency(0))
            RaiseQumoError(SErr150);
        return;
    }
    if (!CategorieBekend() || FAmbtSoort == -1)
        return;
    if (!In(FPool, {0, 1, 4, 6}) && FEindDatum > Datum(2005, 9, 1))
        RaiseQumoError(SErr87);
    // The two rules tie pool 2 and subject 693 to each other in secondary education: either one
    // without the other is refused.
    const bool middelbaar = Admtypes::HSMiddelbaarOnderwijs.contains(FHS);
    if (middelbaar && FOffVakNr == 693 && FPool != 2)
        RaiseQumoError(SErr69);
    if (middelbaar && FPool == 2 && FOffVakNr != 693)
        RaiseQumoError(SErr70);
    if ((FPool == 2 || FPool == 3) && FBeginDatum < Datum(2003, 10, 7))
        RaiseQumoError(SErr82);
    if (FPool == 4 && FBeginDatum < Datum(2009, 9, 1))
        RaiseQumoError(SErr115);
}

void TPersChecksDataModule::CheckOpleidingsvorm()
{
    // A training form needs teaching staff and main structure 321, but is judged only when
    // category and sort are known.
    if (FOplv > 0) {
        if (CategorieBekend() && FAmbtSoort != -1) {
            if (!IsOnderwijzend())
                RaiseQumoError(SErr44);
            if (FHS != hs321)
                RaiseQumoError(SErr45);
        }
    } else if (FHS == hs321 && IsOnderwijzend()
               && !InText(FambtCode, {"00000165", "00000253", "00000254", "00000255", "00000256", "00000257"})) {
        RaiseQumoError(SErr75);
    }
}

void TPersChecksDataModule::CheckOnderwijsvormen()
{
    // Without the look-up both forms are empty and there is nothing to judge.
    if (!OnGetOnderwijsvormCode)
        return;
    if (!FONDV.isEmpty())
        CheckOnderwijsvorm(FONDV);
    // The equated form needs an equated subject, and is then tested against the same structure and
    // grade as the form itself.
    if (!FONDVGELIJK.isEmpty()) {
        if (FOffVakGelijkNr <= 0)
            RaiseQumoError(SErr85);
        CheckOnderwijsvorm(FONDVGELIJK);
    }
}

void TPersChecksDataModule::CheckOnderwijsvorm(const QString& vorm)
{
    if (CategorieBekend() && !IsOnderwijzend())
        RaiseQumoError(SErr36);
    // Forms depend on main structure and grade. In 312 grades 2 and 3 admit "BSO" alone; in 317
    // grade 4 does so, while grades 2 and 3 also admit "ASO" and "TSO". In 311, 312, 313 and 317 a
    // grade that is not named passes with any form; elsewhere the form must be one of the four.
    const QChar g = FGraad;
    bool fout = false;
    switch (FHS) {
    case hs311:
        fout = g >= u'2' && g <= u'4' && !InText(vorm, {"ASO", "TSO", "KSO", "BSO"});
        break;
    case hs312:
        fout = (g == u'2' || g == u'3') && vorm != QLatin1StringView("BSO");
        break;
    case hs313:
        fout = g == u'2' && vorm != QLatin1StringView("BSO");
        break;
    case hs317:
        fout = ((g == u'2' || g == u'3') && !InText(vorm, {"ASO", "TSO", "BSO"}))
               || (g == u'4' && vorm != QLatin1StringView("BSO"));
        break;
    default:
        fout = !InText(vorm, {"ASO", "TSO", "BSO", "KSO"});
        break;
    }
    if (fout)
        RaiseQumoError(SErr31, {vorm, Admtypes::HSToString(FHS)});
}

void TPersChecksDataModule::CheckPensioen()
{
    const TDateTime geboorte = PersoneelDatum(OnGetGeboorteDatum);
    const TDateTime pensioen = PersoneelDatum(OnGetPensioenDatum);
    // With a pension date both tests apply to each state. Without one only the birthday is left,
    // and states 1, 2 and 4 are not refused on it; for 1 and 2 NeedPensioenWarning gives a signal
    // instead.
    if (pensioen != 0) {
        CheckPensioenDatums(FBeginDatum, pensioen, geboorte, FPool);
    } else if (geboorte != 0 && FPool != 4 && !In(FATO, {1, 2, 4})) {
        const TDateTime verjaardag67 = Dateutils::IncYear(geboorte, 67);
        if (FBeginDatum >= verjaardag67)
            RaiseQumoError(S67eVerjaardag, {KorteDatum(FBeginDatum), KorteDatum(verjaardag67)});
    }
}

// Covers the case that CheckPensioen lets through: no pension date, a start on or after the 67th
// birthday, state 1 or 2 and a pool other than 4. It uses the members of the last derived record,
// so CheckOpdrachtRecord has to have run for the same record.
bool TPersChecksDataModule::NeedPensioenWarning() const
{
    const TDateTime geboorte = PersoneelDatum(OnGetGeboorteDatum);
    return PersoneelDatum(OnGetPensioenDatum) == 0 && geboorte != 0
           && FBeginDatum >= Dateutils::IncYear(geboorte, 67) && FPool != 4 && (FATO == 1 || FATO == 2);
}

void TPersChecksDataModule::CheckAmbten()
{
    // A homogeneous assignment or a module can stand in for the subject. Rule 53 asks the same of
    // offices marked as needing a subject; this one holds for office 208 without that mark.
    if (FambtNR == 208 && !FIsHomogeneOpdracht && FModuleVWO <= 0 && FOffVakNr <= 0)
        RaiseQumoError(SErr126);
    if (FambtNR == 291 || FambtNR == 292) {
        if (FATO != 1 && FATO != 4)
            RaiseQumoError(SErr140, {QStringLiteral("291, 292"), QStringLiteral("1 en 4")});
        // Offices 291 and 292 accept state 1 only together with TAO; state 4 passes without.
        if (FATO == 1 && FTAO != kPlus)
            RaiseQumoError(SErr141);
    }
    // The lists are repeated as text in the messages. Change both together, or the user is told
    // something else than what is tested.
    if (FambtNR == 324 || FambtNR == 325) {
        if (!In(FTivoli, {0, 4, 7, 16, 23, 38, 41}))
            RaiseQumoError(SErr1073, {QStringLiteral("324, 325"), QStringLiteral("0,4,7,16,23,38,41")});
        if (!In(FATO, {1, 2, 3, 4}))
            RaiseQumoError(SErr140, {QStringLiteral("324, 325"), QStringLiteral("1,2,3 en 4")});
    }
}

void TPersChecksDataModule::CheckModulairVak(TDataSet& dataSet)
{
    // A scale above 0 is what the rules here take as a modular assignment, and it may name a
    // module but not an ordinary subject. The listed subjects are allowed, and the flag
    // FVoorlopigModulair lifts the rule.
    if (Veld(dataSet, "OP_Schaal")->AsInteger() > 0 && !FVoorlopigModulair && FOffVakNr > 0
        && !In(FOffVakNr, {785, 886, 972, 973, 977, 978, 1746, 1777, 1778}))
        RaiseQumoError(SErr132);
}

void TPersChecksDataModule::CheckModules(TDataSet& dataSet)
{
    const int schaal = Veld(dataSet, "OP_SCHAAL")->AsInteger();
    const bool hsVWO = FHS == hs317 || FHS == hs417;
    if (FambtNR == 209 && FEindDatum > Datum(2010, 8, 31))
        RaiseQumoError(SErr116);
    if (FModuleVWO > 0 && !hsVWO)
        RaiseQumoError(SErr117);
    if (FOpleidingVWO > 0 && !hsVWO)
        RaiseQumoError(SErr118);
    if (FambtNR == 290 && FOpleidingVWO < 1)
        RaiseQumoError(SErr119);
    if (FambtNR == 290 && FModuleVWO > 0)
        RaiseQumoError(SErr122);
    if (FIsHomogeneOpdracht && FModuleVWO > 0)
        RaiseQumoError(SErr162);

    // The events work on keys while the messages show codes, so both are needed. A code is above 0
    // only when its key was filled, so a null key is not passed on.
    const int moduleKey = Veld(dataSet, "OP_VWOMODULE_FK")->AsInteger();
    const int opleidingKey = Veld(dataSet, "OP_OFFOSPOPLEIDING_FK")->AsInteger();
    const int studiegebiedKey = Veld(dataSet, "OP_VWOSTUDIEGEBIED_FK")->AsInteger();
    if (FModuleVWO > 0) {
        // Scale 0 is the linear assignment, which can't have a module; the else branch below asks
        // the reverse of a modular assignment in main structure 317.
        if (schaal == 0)
            RaiseQumoError(SErr129);
        if (FOpleidingVWO > 0 && OnCheckModuleOpleidingCombinatie) {
            // Starts as false, so a handler that does not set it refuses the combination. The same
            // holds for the two other combination events.
            bool allow = false;
            OnCheckModuleOpleidingCombinatie(moduleKey, opleidingKey, allow);
            if (!allow)
                RaiseQumoError(SErr123, {FModuleVWO, FOpleidingVWO});
        }
        if (FStudiegebiedVWO > 0 && OnCheckCheckModuleStudiegebiedCombinatie) {
            bool allow = false;
            OnCheckCheckModuleStudiegebiedCombinatie(moduleKey, studiegebiedKey, allow);
            if (!allow)
                RaiseQumoError(SErr124, {FModuleVWO, FStudiegebiedVWO});
        }
        // A module fixes grade, form, equated subject and direction grade by itself, so none of
        // them may be filled in beside it.
        if (FGraadNum > 0 || !FONDV.isEmpty() || FOffVakGelijkNr > 0 || !FONDVGELIJK.isEmpty() || FRichtGraad > 0)
            RaiseQumoError(SErr133);
    } else if (schaal != 0 && FHS == hs317 && !FVoorlopigModulair && !FIsHomogeneOpdracht) {
        RaiseQumoError(SErr130);
    }
    if (FStudiegebiedVWO > 0 && FOpleidingVWO > 0 && OnCheckOpleidingStudiegebiedCombinatie) {
        bool allow = false;
        // Takes the study area before the training, where the module events take the module first.
        // Both are plain integers, so a swap would not be noticed by the compiler.
        OnCheckOpleidingStudiegebiedCombinatie(studiegebiedKey, opleidingKey, allow);
        if (!allow)
            RaiseQumoError(SErr125, {FStudiegebiedVWO, FOpleidingVWO});
    }
    if (FambtNR == 208) {
        // The listed subjects may go with a module, and they may have an equated subject, but not
        // both at once.
        if (In(FOffVakNr, {785, 792, 886, 977, 978, 1746, 1777, 1778}) && FOffVakGelijkNr >= 1 && FModuleVWO >= 1)
            RaiseQumoError(SErr127, {FOffVakNr, FOffVakGelijkNr});
        // Wider than rule 133 because it also refuses the subject itself unless listed, and looks
        // at the grade's character, so that grade H, which has no number, is caught as well.
        if (FModuleVWO > 0
            && ((FOffVakNr > 0 && !In(FOffVakNr, {785, 792, 886, 972, 973, 977, 978, 1746, 1777, 1778}))
                || !FONDV.isEmpty() || !FGraad.isNull()))
            RaiseQumoError(SErr128);
    }
}

void TPersChecksDataModule::CheckStudiegebied(TDataSet& dataSet)
{
    // The three tests together: a study area belongs to 317 and 417, is required for offices 208
    // and 290, and is required for a modular assignment in any structure that reaches this method.
    if (FStudiegebiedVWO > 0 && FHS != hs317 && FHS != hs417)
        RaiseQumoError(SErr120);
    if (FStudiegebiedVWO <= 0 && (FambtNR == 208 || FambtNR == 290))
        RaiseQumoError(SErr121);
    if (Veld(dataSet, "OP_SCHAAL")->AsInteger() != 0 && FStudiegebiedVWO <= 0)
        RaiseQumoError(SErr131);
}

void TPersChecksDataModule::CheckMandaat(TDataSet& dataSet)
{
    // No mandate, or a mandate that could not be looked up, leaves nothing to test.
    if (FMandaat <= 0)
        return;
    if (!Admtypes::HSBasisOnderwijs.contains(FHS) && !Admtypes::HSSecundair.contains(FHS) && FHS != hs317)
        RaiseQumoError(SErr1089);
    // The three tests on an event keep a screen without that look-up from being refused on a value
    // of -1. They are needed because these rules also run when the state is unknown.
    if (OnGetAmbtCategorieRegl && FAmbtCategorieRegl != 3 && FambtNR != 165)
        RaiseQumoError(SErr1090);
    if (OnGetAmbtSoort && FAmbtSoort != 1)
        RaiseQumoError(SErr1091);
    if (OnGetATOCode && !In(FATO, {1, 2, 4}))
        RaiseQumoError(SErr1092);
    if (!IsNull(dataSet, "OP_TBSOB"))
        RaiseQumoError(SErr1093);
    if (FOffVakNr == 699 || FOffVakNr == 805)
        RaiseQumoError(SErr1094);
    if (FTivoli != 0)
        RaiseQumoError(SErr1095);
    if (!In(FPool, {0, 1, 4}))
        RaiseQumoError(SErr1096);
    if (!In(FTADD, {0, 1, 4}))
        RaiseQumoError(SErr1097);
    // Mandate 5 is limited further, to main structure 317 and office 208, on top of the rules
    // above.
    if (FMandaat == 5 && FHS != hs317)
        RaiseQumoError(SErr1098);
    if (FMandaat == 5 && FambtNR != 208)
        RaiseQumoError(SErr1099);
}

// --- replacements ----------------------------------------------------------------

void TPersChecksDataModule::CheckVervanging(TDataSet& dataSet)
{
    TField* vPers = Veld(dataSet, "OP_VERVANGTPERSONEEL_FK");
    TField* vervDO = Veld(dataSet, "OP_VERVANGTDO_FK");
    TField* vervOP = Veld(dataSet, "OP_VERVANGTOPDRACHT_FK");
    // The links are all given or all empty: a sum of 0 or 3 passes, while 1 or 2 means that part
    // of the replacement is missing.
    const int gegeven = int(!vPers->IsNull()) + int(!vervDO->IsNull()) + int(!vervOP->IsNull());
    if (gegeven != 0 && gegeven != 3)
        RaiseQumoError(SErr6);
    // After the test above, one filled link means that the three are filled.
    if (!vPers->IsNull())
        ValidateVervanging(dataSet, vPers, vervDO, vervOP);
}

void TPersChecksDataModule::ValidateVervanging(TDataSet& dataSet, TField* vPers, TField* vervDO, TField* vervOP)
{
    // Accepts a null pointer as "not given", so the method can be called with fewer links than
    // CheckVervanging passes.
    const auto gegeven = [](const TField* field) { return field && !field->IsNull(); };
    if (OnGetVervangDates) {
        // Looked up again for the case in which no run came before. The member keeps the new value
        // afterwards.
        FPool = OnGetPoolCode ? CodeNr(OnGetPoolCode, dataSet, "OP_HERWAARDERING_FKP") : -1;
        // The staff member is in the assignment record itself, or else in the record of the
        // employment, depending on the dataset.
        TField* personeel = dataSet.FindField(QStringLiteral("OP_PERSONEEL_FK"));
        if (!personeel)
            personeel = Veld(dataSet, "DV_PERSONEEL_FK");
        // Replacing oneself is refused unless the pool code is 1.
        if (gegeven(vPers) && personeel->AsLargeInt() == vPers->AsLargeInt() && FPool != 1)
            RaiseQumoError(SErr32);

        // The event fills the dates of both links. A date it leaves invalid becomes 0 below, and a
        // present-day assignment would then lie after it and be refused, so a handler has to
        // supply begin and end for each link that is given.
        QDateTime doBegin, doEind, opBegin, opEind;
        OnGetVervangDates(vervDO, vervOP, doBegin, doEind, opBegin, opEind);
        // The screen may call this on its own, so the dates come from the
        // record rather than from the last run.
        const TDateTime begin = Veld(dataSet, "OP_BEGINDATUM")->AsDateTime();
        const TDateTime eind = Veld(dataSet, "OP_EINDDATUM")->AsDateTime();
        const TDateTime dBegin = VanQDateTime(doBegin);
        const TDateTime dEind = VanQDateTime(doEind);
        const TDateTime oBegin = VanQDateTime(opBegin);
        const TDateTime oEind = VanQDateTime(opEind);
        // Two periods overlap unless one begins after the other ends. A shared first or last day
        // is enough: an assignment that begins on the interruption's last day passes. It need not
        // lie within the interruption.
        if (gegeven(vervDO) && (begin > dEind || eind < dBegin))
            RaiseQumoError(SErr8);
        if (gegeven(vervOP) && (begin > oEind || eind < oBegin))
            RaiseQumoError(SErr9);
        // Interruption and replaced assignment must overlap each other too. Each could overlap the
        // new assignment in a different part and still have no day in common.
        if (gegeven(vervDO) && gegeven(vervOP) && (oEind < dBegin || oBegin > dEind))
            RaiseQumoError(SErr7);
    }
    // Runs last and also when the dates are not available, so the screen's own rules do not depend
    // on OnGetVervangDates.
    if (OnValidateVervanging)
        OnValidateVervanging(dataSet, vPers, vervDO, vervOP);
}

// --- school communities ------------------------------------------------------------

void TPersChecksDataModule::CheckSGI(TDataSet& dataSet)
{
    // Which appointment, pool and OOM codes a school-community institution
    // may not use has never been settled by the department; until it is, the
    // lists are empty and every record passes. The order of the three tests
    // stays as the messages are numbered.
    static constexpr std::array<int, 0> kVerbodenTADD{};
    static constexpr std::array<int, 0> kVerbodenPool{};
    static constexpr std::array<int, 0> kVerbodenOOM{};
    // With an empty list InList gives false and nothing is refused. Filling a list also means
    // giving the array its size.
    if (OnGetTADDCode && InList(CodeNr(OnGetTADDCode, dataSet, "OP_TADD_FKP"), kVerbodenTADD))
        RaiseQumoError(SErr1074);
    if (OnGetPoolCode && InList(CodeNr(OnGetPoolCode, dataSet, "OP_HERWAARDERING_FKP"), kVerbodenPool))
        RaiseQumoError(SErr1075);
    if (OnGetTivoliCode && InList(CodeNr(OnGetTivoliCode, dataSet, "OP_TIVOLI_FKP"), kVerbodenOOM))
        RaiseQumoError(SErr1076);
}

// --- service interruptions -------------------------------------------------------

void TPersChecksDataModule::CheckDienstOnderbrekingRecord(TDataSet& dataSet, int doCode, int gebeurtenisCode,
                                                          TField* pGeldigVan, TField* pGeldigTot)
{
    // The fields are read once here and used by pointer below. A missing one shows up at this
    // point instead of in the middle of the rules.
    const TField* begin = Veld(dataSet, "DO_BEGINDATUM");
    const TField* einde = Veld(dataSet, "DO_EINDDATUM");
    // Looked up so that a dataset without them is caught while a screen is
    // built, not when a later rule comes to need them.
    for (const char* naam : {"DO_CODE_FKP", "DO_INPERS", "DO_INRL", "DO_OPMERKING", "DO_PERSONEEL_FK"})
        Veld(dataSet, naam);
    const TField* kinderen = Veld(dataSet, "DO_AANTALKINDEREN");
    const TField* arbeidsongeval = Veld(dataSet, "DO_ARBEIDSONGEVALDATUM");
    const TField* vermoedelijk = Veld(dataSet, "DO_BEVALLINGVERMOEDELIJK");
    const TField* werkelijk = Veld(dataSet, "DO_BEVALLINGWERKELIJK");
    const TField* prestatie = Veld(dataSet, "DO_BEVALLINGPRESTATIE");
    const TField* miskraam = Veld(dataSet, "DO_MISKRAAM");
    const TField* miskraamDatum = Veld(dataSet, "DO_MISKRAAMDATUM");
    const TField* opdrachtgever = Veld(dataSet, "DO_OPDRACHTGEVER");
    TField* stakingsdagen = Veld(dataSet, "DO_STAKINGSDAGEN");
    TField* stakingsuren = Veld(dataSet, "DO_STAKINGSUREN");

    // A caller that knows the code passes it; 0 means that it is read from P_CODE in the dataset.
    // Text that is no number is refused with that text in the message.
    int code = doCode;
    if (doCode == 0) {
        const TField* pCode = dataSet.FindField(QStringLiteral("P_CODE"));
        if (!pCode)
            RaiseQumoError(SErrMin1);
        bool ok = false;
        code = pCode->AsString().trimmed().toInt(&ok);
        if (!ok)
            RaiseQumoError(SErr1000, {pCode->AsString()});
    }

    // Only the last three digits of the event code are compared, so an event code 2045 matches
    // interruption code 45. An event code of 0 means that there is nothing to compare.
    if (gebeurtenisCode != 0 && code != gebeurtenisCode % 1000)
        RaiseQumoError(SErr1001, {gebeurtenisCode, code});

    const TDateTime b = begin->AsDateTime();
    const TDateTime e = einde->AsDateTime();
    // The open end date is reserved for the codes listed. The time of day is cut off first, so
    // that the comparison is one of days.
    if (std::trunc(e) == Sysutils::QDateToDateTime(Admtypes::EndOfZerozu)
        && !In(code, {3, 17, 18, 33, 50, 53, 67}))
        RaiseQumoError(SErr1002);
    if (b > e)
        RaiseQumoError(SErr1003, {KorteDatum(e), KorteDatum(b)});
    // An interruption that ended before the school year of this date is refused. The message
    // speaks of "after", so it names the day before the start: a school year from 1 September
    // gives 31 August.
    if (FZerozuSinds != 0) {
        const TDateTime start =
            Sysutils::QDateToDateTime(Dbchecks::GetSchooljaarStartFrom(Sysutils::DateTimeToQDate(FZerozuSinds)));
        if (e < start)
            RaiseQumoError(SErr1004, {KorteDatum(start - 1)});
    }

    if (!vermoedelijk->IsNull()) {
        if (code != 3)
            RaiseQumoError(SErr1005);
        if (vermoedelijk->AsDateTime() < b)
            RaiseQumoError(SErr1006);
    }
    // Kept both as written and as an empty-or-not flag: "N" and "J" are compared exactly below,
    // while blanks alone count as empty.
    const QString prestatieTekst = prestatie->AsString();
    const bool prestatieLeeg = prestatieTekst.trimmed().isEmpty();
    if (!werkelijk->IsNull()) {
        const TDateTime w = werkelijk->AsDateTime();
        if (code != 3 && code != 4)
            RaiseQumoError(SErr1007);
        // The start of the leave decides which rule applies. Until August 2021 the delivery may
        // not lie before the start. After that the start depends on whether the delivery day was
        // worked: with "N" the same rule holds, with "J" a delivery on the 10th needs a start on
        // the 11th.
        if (b <= Datum(2021, 8, 31)) {
            if (w < b)
                RaiseQumoError(SErr1008);
        } else {
            // From September 2021 the delivery day itself may be a working
            // day; the leave then starts the day after.
            if (prestatieLeeg)
                RaiseQumoError(SErr1064);
            if (prestatieTekst == QLatin1StringView("N") && w < b)
                RaiseQumoError(SErr1008);
            if (prestatieTekst == QLatin1StringView("J") && std::trunc(b) != std::trunc(w) + 1)
                RaiseQumoError(SErr1066);
        }
        if (e <= w)
            RaiseQumoError(SErr1034);
    }
    if (!prestatieLeeg && code != 3)
        RaiseQumoError(SErr1065);

    // The validity period comes from the caller and is optional: it is tested when both fields are
    // passed and filled. Only the start date has to lie in it, and both limits count.
    if (pGeldigVan && pGeldigTot && !pGeldigVan->IsNull() && !pGeldigTot->IsNull()) {
        const TDateTime van = pGeldigVan->AsDateTime();
        const TDateTime tot = pGeldigTot->AsDateTime();
        if (!(van <= b && b <= tot)) {
            const QString formaat = QStringLiteral("dd/mm/yyyy");
            RaiseQumoError(SErr1058, {Sysutils::FormatDateTime(formaat, b), Sysutils::FormatDateTime(formaat, van),
                                      Sysutils::FormatDateTime(formaat, tot)});
        }
    }

    if (code == 4 && werkelijk->IsNull())
        RaiseQumoError(SErr1009);

    if (code == 3) {
        // Looks at today's date as well as the record's, so the same record can be refused before
        // August 2021 and accepted later.
        if (Sysutils::Date() < Datum(2021, 8, 1) && b > Datum(2021, 8, 31))
            RaiseQumoError(SErr1068);
        if (vermoedelijk->IsNull())
            RaiseQumoError(SErr1010);
        if (kinderen->AsInteger() == 0)
            RaiseQumoError(SErr1011);
        if (kinderen->AsInteger() > 9)
            RaiseQumoError(SErr1063);
        // At least seven days between start and expected date: a start on the 3rd with an expected
        // date on the 10th passes, the 9th does not. Rounding removes a time of day that would
        // leave just under seven.
        if (std::nearbyint(vermoedelijk->AsDateTime() - b) < 7)
            RaiseQumoError(SErr1039);
    }

    if (!miskraam->IsNull()) {
        if (code != 3)
            RaiseQumoError(SErr1013);
        // Counted in days, and 181 is the first that is accepted.
        if (miskraam->AsInteger() < 181)
            RaiseQumoError(SErr1014);
    }
    if (!miskraamDatum->IsNull()) {
        if (code != 3)
            RaiseQumoError(SErr1015);
        if (!werkelijk->IsNull() && werkelijk->AsDateTime() != miskraamDatum->AsDateTime())
            RaiseQumoError(SErr1016);
    }
    // Comparing the two null states refuses one without the other in either direction.
    if (miskraam->IsNull() != miskraamDatum->IsNull())
        RaiseQumoError(SErr1017);

    // A work-accident date goes with code 8, the code that requires it.
    if (!arbeidsongeval->IsNull() && code != 8)
        RaiseQumoError(SErr1018);
    if (code == 8 && arbeidsongeval->IsNull())
        RaiseQumoError(SErr1019);

    if (!stakingsdagen->IsNull()) {
        if (code != 45 && code != 144)
            RaiseQumoError(SErr1020);
        PosField(1031, *stakingsdagen, QStringLiteral("Duur in dagen"));
        // Multiplied by ten and rounded to compare in whole numbers: half a day gives 5 and a full
        // day 10. Zero itself does not get this far, because PosField refuses it first. The texts
        // for codes 45 and 144 differ.
        if (!In(int(std::nearbyint(stakingsdagen->AsFloat() * 10)), {0, 5, 10}))
            RaiseQumoError(code == 144 ? SErr1029Duur : SErr1029Staking);
    }
    if (!stakingsuren->IsNull()) {
        if (code != 45)
            RaiseQumoError(SErr1021);
        PosField(1032, *stakingsuren);
        // Rounded to whole hours before testing. More than 8 has its own message, which is why
        // that test comes first; of the rest 1, 4 and 8 remain.
        const double uren = std::nearbyint(stakingsuren->AsFloat());
        if (uren > 8)
            RaiseQumoError(SErr1030);
        if (uren != 1 && uren != 4 && uren != 8)
            RaiseQumoError(SErr1031);
    }
    // Code 45 needs days or hours, and not both. Together with the rules above this makes exactly
    // one of the two filled in.
    if (code == 45) {
        if (stakingsdagen->IsNull() && stakingsuren->IsNull())
            RaiseQumoError(SErr1022);
        if (!stakingsdagen->IsNull() && !stakingsuren->IsNull())
            RaiseQumoError(SErr1023);
    }

    if (!opdrachtgever->IsNull() && !opdrachtgever->AsString().isEmpty() && !In(code, {17, 18, 25, 31}))
        RaiseQumoError(SErr1024);
    if (code == 149)
        RaiseQumoError(SErr1048);
    if (code == 150 && b > Datum(2021, 8, 31))
        RaiseQumoError(SErr1067);

    // The table covers codes 1 to 183; codes outside that range pass this step and depend on the
    // rules around it.
    if (code >= 1 && code <= 183) {
        const TDOGeldigheid g = DOGeldigheid(code);
        if (!g.Geldig)
            RaiseQumoError(SErr1000, {QString::number(code)});
        if (b < Sysutils::QDateToDateTime(g.Van))
            RaiseQumoError(SErr1040, {code, g.Van.day(), g.Van.month(), g.Van.year()});
        // The end is tested as well as the start, so an interruption that began in time but runs
        // past the code's last day is refused.
        if (e > Sysutils::QDateToDateTime(g.Tot))
            RaiseQumoError(SErr1041, {code, g.Tot.day(), g.Tot.month(), g.Tot.year()});
    }

    if (code == 3 && !kinderen->IsNull() && !vermoedelijk->IsNull() && werkelijk->IsNull()) {
        // First and last day both count: 1 March to 13 June is 104 days apart and gives 105, just
        // within the limit for one child. The limits hold while the actual date is still empty.
        const int dagen = int(std::nearbyint(e - b)) + 1;
        if (kinderen->AsInteger() == 1 && dagen > 105)
            RaiseQumoError(SErr1037, {dagen});
        if (kinderen->AsInteger() > 1 && dagen > 133)
            RaiseQumoError(SErr1038, {dagen});
    }

    if (code == 118) {
        // Also counted with both end days, so 168 days pass.
        if (std::nearbyint(e - b + 1) > 168)
            RaiseQumoError(SErr1043);
        if (!vermoedelijk->IsNull() || !werkelijk->IsNull())
            RaiseQumoError(SErr1044);
    }

    // A start on 1 September 2016 itself still passes. Codes 185 to 188 lie beyond the validity
    // table and have their limit here.
    if (In(code, {27, 28, 29, 88, 94, 151, 152, 153, 182, 183, 185, 186, 187, 188}) && b > Datum(2016, 9, 1))
        RaiseQumoError(SErr1055, {code});
    if (code == 165 && b >= Datum(2017, 9, 1))
        RaiseQumoError(SDO165NietMeerGeldig);
}

// --- benefits in kind ----------------------------------------------------------------

namespace {

// The type code is looked for in the list, case-insensitively; an empty code
// is in no list.
bool InLijst(const QString& code, const char* lijst)
{
    return !code.isEmpty() && QLatin1StringView(lijst).contains(code, Qt::CaseInsensitive);
}

bool IsType(const QString& code, const char* type)
{
    return code.compare(QLatin1StringView(type), Qt::CaseInsensitive) == 0;
}

// A minimum from a code table's extra text, written with "." as decimal
// separator whatever the user's settings; -1 when it is no number.
Currency Minimum(const TField* extra)
{
    // Invariant settings are passed because the text comes from a table and not from the user. -1
    // is below any amount that is not negative, so a minimum that can't be read refuses nothing.
    return Sysutils::StrToCurrDef(extra->AsString().trimmed(), Currency(-1), TFormatSettings::Invariant());
}

} // namespace

// Keeps the four code datasets as they are passed and does not delete them here, so they have to
// stay alive as long as the checker is used. Check looks whether each is set and open.
TVoordeelAlleAardChecker::TVoordeelAlleAardChecker(TDataSet* aAtoCodes, TDataSet* aTypeVoordeelCodes,
                                                   TDataSet* aVAAMBCodes, TDataSet* aVAASBCodes)
    : FAtoCodes(aAtoCodes), FTypeVoordeelCodes(aTypeVoordeelCodes), FVaamBCodes(aVAAMBCodes),
      FVAASBCodes(aVAASBCodes)
{
}

// For the types named, the amount is required; for the others it has to stay empty.
bool TVoordeelAlleAardChecker::BedragAllowed(const QString& aVAAType)
{
    return InLijst(aVAAType, "0006;0009");
}

bool TVoordeelAlleAardChecker::PriveGebruikAllowed(const QString& aVAAType)
{
    return InLijst(aVAAType, "0001;0004;0010");
}

bool TVoordeelAlleAardChecker::EigenBijdrageAllowed(const QString& aVAAType)
{
    return InLijst(aVAAType, "0001;0002;0003;0004;0005;0006;0009;0010");
}

// The company car is the type with the most extra rules: a minimum amount, a kind of use, a
// solidarity contribution and a number plate, which are all refused for the other types.
bool TVoordeelAlleAardChecker::IsBedrijsWagenType(const QString& aVAAType)
{
    return IsType(aVAAType, "0009");
}

// The same six types must begin on the first and end on the last day of a month. The two lists are
// written separately and have to be kept in step as long as that is so.
bool TVoordeelAlleAardChecker::NeedEersteMaandBegindatum(const QString& aVAAType)
{
    return InLijst(aVAAType, "0001;0002;0003;0004;0005;0010");
}

bool TVoordeelAlleAardChecker::NeedLaatsteMaandEindDatum(const QString& aVAAType)
{
    return InLijst(aVAAType, "0001;0002;0003;0004;0005;0010");
}

// Adds a line and lets the check go on, so the user sees the mistakes of one record together
// instead of one at a time.
void TVoordeelAlleAardChecker::Fout(const QString& tekst)
{
    FErrors += tekst + QStringLiteral("\r\n");
}

// Problems with the code tables raise at once, because the rules can't be applied without them.
// Mistakes in the record are gathered in FErrors and raised at the end. The text is cleared first,
// so the checker can be used again for the next record.
void TVoordeelAlleAardChecker::Check(TDataSet* aDataset)
{
    FErrors.clear();
    FVoordeelDataSet = aDataset;

    const struct
    {
        TDataSet* dataSet;
        const char* naam;
    } nodig[] = {
        {FAtoCodes, "Ato codes"},
        {FTypeVoordeelCodes, "Type voordeel codes"},
        {FVoordeelDataSet, "Voordeel alle aard"},
        {FVaamBCodes, "Minimum jaarbedragen bedrijfswagens"},
        {FVAASBCodes, "Minimum bedrag solidariteitsbijdrage"},
    };
    // Must come before the fields are fetched below, which needs each of the datasets.
    for (const auto& n : nodig)
        if (!n.dataSet || !n.dataSet->Active())
            RaiseQumoError(SVAADataset, {QString::fromLatin1(n.naam)});

    TDataSet& vaa = *FVoordeelDataSet;
    const TField* beginDatum = Veld(vaa, "VAA_BEGINDATUM");
    const TField* eindDatum = Veld(vaa, "VAA_EINDDATUM");
    const TField* flags = Veld(vaa, "VAA_FLAGS");
    const TField* typeVoordeelFKP = Veld(vaa, "VAA_TYPEVOORDEEL_FKP");
    const TField* bedrag = Veld(vaa, "VAA_BEDRAG");
    const TField* atoFKP = Veld(vaa, "VAA_ADMTOESTAND_FKP");
    const TField* priveGebruik = Veld(vaa, "VAA_PRIVETEBETALEN_FKP");
    const TField* eigenBijdrage = Veld(vaa, "VAA_EIGENBIJDRAGE");
    const TField* typeGebruik = Veld(vaa, "VAA_TYPEGEBRUIKWAGEN_FKP");
    const TField* solidariteit = Veld(vaa, "VAA_SOLIDARITEITSBIJDRAGE");
    const TField* nummerplaat = Veld(vaa, "VAA_NUMMERPLAAT");
    const TField* typeCode = Veld(*FTypeVoordeelCodes, "P_CODE");
    const TField* typeOmschrijving = Veld(*FTypeVoordeelCodes, "P_OMSCHRIJVING");
    const TField* atoCode = Veld(*FAtoCodes, "P_CODE");
    const TField* minimumBedrag = Veld(*FVaamBCodes, "P_EXTRA");
    const TField* solidariteitJaar = Veld(*FVAASBCodes, "P_CODE");
    const TField* minimumSolidariteit = Veld(*FVAASBCodes, "P_EXTRA");

    // A report looks at its own reference date, not at when the benefit began.
    const TDateTime begin = beginDatum->AsDateTime();
    // FRLDatum, when set, takes the place of the begin date for finding the year, and also for the
    // test on the first day of the month.
    const TDateTime referentie = FRLDatum.isValid() ? Sysutils::QDateToDateTime(FRLDatum) : begin;
    const int jaar = Dateutils::YearOf(referentie);

    const int typeID = typeVoordeelFKP->AsInteger();
    // Each Locate moves the cursor of its code table to the row that belongs to this record; the
    // field pointers taken above then read from it. The cursors stay there afterwards.
    if (!FTypeVoordeelCodes->Locate(QStringLiteral("P_ID"), typeID))
        RaiseQumoError(SVAANietGevonden, {QStringLiteral("type voordeel"), typeID});
    // The minimum for company cars is stored under the year after the reference date: a reference
    // in 2023 looks for 2024. The solidarity minimum below is found under the reference year
    // itself.
    if (!FVaamBCodes->Locate(QStringLiteral("P_CODE"), QString::number(jaar + 1)))
        RaiseQumoError(SVAAAanslagjaar, {jaar + 1});
    const int atoID = atoFKP->AsInteger();
    if (!FAtoCodes->Locate(QStringLiteral("P_ID"), atoID))
        RaiseQumoError(SVAAAto, {atoID});
    if (!FVAASBCodes->Locate(QStringLiteral("P_CODE"), QString::number(jaar)))
        RaiseQumoError(SVAASolidariteitMinimum);

    const QString type = typeCode->AsString().trimmed();
    const bool bedrijfswagen = IsBedrijsWagenType(type);

    // An open end is no end before the begin.
    if (!eindDatum->IsNull() && begin > eindDatum->AsDateTime())
        Fout(SVAABeginNaEinde);

    // The order of the dates is tested for each record; the rules in this block apply when the
    // lowest bit of the flags is set.
    if ((flags->AsInteger() & 1) != 0) {
        const Currency waarde = bedrag->AsCurrency();
        if (BedragAllowed(type)) {
            if (bedrag->IsNull() || waarde <= Currency(0))
                Fout(SVAABedragMinstens1);
        } else if (!bedrag->IsNull()) {
            Fout(SVAABedragNietToegestaan);
        }
        // Compared even when the amount was refused just above, so one missing amount can give two
        // lines.
        if (bedrijfswagen && Minimum(minimumBedrag) > waarde)
            Fout(Sysutils::Format(SVAABedragMinimum, {minimumBedrag->AsString()}));

        if (NeedEersteMaandBegindatum(type) && Dateutils::DayOf(referentie) != 1)
            Fout(SVAAEersteDag);
        // A day is the last of its month when the next day is a first, which needs no knowledge of
        // month lengths or leap years.
        if (NeedLaatsteMaandEindDatum(type) && Dateutils::DayOf(eindDatum->AsDateTime() + 1) != 1)
            Fout(SVAALaatsteDag);

        if (!InLijst(atoCode->AsString().trimmed(), "1,2,3,4,8,9"))
            Fout(SVAAAtoCode);

        if (PriveGebruikAllowed(type)) {
            if (priveGebruik->IsNull())
                Fout(SVAAPriveVerplicht);
        } else if (!priveGebruik->IsNull()) {
            Fout(SVAAPriveNietToegestaan);
        }

        if (!eigenBijdrage->IsNull()) {
            const Currency bijdrage = eigenBijdrage->AsCurrency();
            if (!EigenBijdrageAllowed(type)) {
                Fout(SVAAEigenBijdrageNietToegestaan);
            } else if (IsType(type, "0006") || IsType(type, "0009")) {
                // For these two types the limit is the value of the benefit itself, and a
                // contribution equal to it passes.
                if (bijdrage > waarde)
                    Fout(SVAAEigenBijdrageKleiner);
            } else {
                // A fixed ceiling per type. The types that get this far are 0001 to 0005 and 0010,
                // and each has its amount below, so the starting value of 0 is not what they are
                // tested against. Exactly the ceiling passes: 60 for type 0001 is accepted.
                int plafond = 0;
                if (IsType(type, "0001") || IsType(type, "0010"))
                    plafond = 60;
                else if (IsType(type, "0002"))
                    plafond = 72;
                else if (IsType(type, "0003") || IsType(type, "0005"))
                    plafond = 36;
                else if (IsType(type, "0004"))
                    plafond = 48;
                if (bijdrage > Currency(plafond))
                    Fout(Sysutils::Format(SVAAEigenBijdrageMaximum, {typeOmschrijving->AsString(), plafond}));
            }
        }

        if (bedrijfswagen) {
            if (typeGebruik->IsNull())
                Fout(SVAATypeGebruikVerplicht);
        } else if (!typeGebruik->IsNull()) {
            Fout(SVAATypeGebruikNietToegestaan);
        }

        if (bedrijfswagen) {
            if (solidariteit->IsNull())
                Fout(SVAASolidariteitVerplicht);
            else if (solidariteit->AsCurrency() < Minimum(minimumSolidariteit))
                Fout(Sysutils::Format(SVAASolidariteitMinstens,
                                      {minimumSolidariteit->AsString(), solidariteitJaar->AsString()}));
        } else if (!solidariteit->IsNull()) {
            Fout(SVAASolidariteitNietToegestaan);
        }

        // Blanks alone count as no number plate.
        const bool metNummerplaat = !nummerplaat->AsString().trimmed().isEmpty();
        if (bedrijfswagen && !metNummerplaat)
            Fout(SVAANummerplaatVerplicht);
        else if (!bedrijfswagen && metNummerplaat)
            Fout(SVAANummerplaatNietToegestaan);
    }

    // No text gathered means that the record is accepted; there is no other result to look at.
    if (!FErrors.isEmpty())
        RaiseQumoError(FErrors);
}

// --- hour norms ------------------------------------------------------------------------

Currency TPersChecksDataModule::GetUren(int ambt, int hoof, const QString& graad, TVakRubricering vak)
{
    // The offices tested before the switch have the same norm in each main structure, so office 14
    // gives 32 in 321 as well as in 111. Their order against the switch matters: moved below it,
    // the defaults of the structures would win.
    if (ambt == 14)
        return 32;
    if (ambt == 164)
        return 38;
    if (In(ambt, {236, 237, 239, 251, 252, 253, 255}))
        return 36;
    switch (hoof) {
    case 221:
        if (In(ambt, {15, 16}))
            return 32;
        if (ambt == 17)
            return 30;
        if (In(ambt, {28, 30}))
            return 40;
        if (In(ambt, {74, 81, 82, 143}))
            return 36;
        return 22;
    case 311:
        // In 311 the subject's classification goes before the grade: with vrPV the norm is 29 for
        // each grade. Otherwise grade "2" gives 21, "3" gives 20 and anything else 22. The grade
        // is compared as text, so "02" counts as something else.
        if (In(ambt, {4, 6, 7})) {
            if (vak == vrPV)
                return 29;
            if (graad == QLatin1StringView("2"))
                return 21;
            if (graad == QLatin1StringView("3"))
                return 20;
            return 22;
        }
        if (In(ambt, {9, 134}))
            return 30;
        if (In(ambt, {11, 12, 13}))
            return 10;
        if (In(ambt, {25, 291, 306, 307}))
            return 36;
        return 22;
    case 312:
        // For office 7 the grade plays no part in 312, unlike in 311.
        if (ambt == 7)
            return vak == vrPV ? 29 : 20;
        if (In(ambt, {11, 12, 13}))
            return 10;
        return 22;
    case 321:
        if (ambt == 7)
            return vak == vrBG ? 24 : 22;
        if (In(ambt, {9, 17}))
            return 30;
        if (In(ambt, {11, 12, 13}))
            return 10;
        if (In(ambt, {15, 16, 28, 30, 143}))
            return 32;
        if (In(ambt, {18, 25, 74, 81, 82, 291, 306, 307}))
            return 36;
        return 22;
    case 111:
    case 211:
        return 24;
    // Main structures without a list fall back on 22, the same norm that the listed ones use for
    // offices they do not name, except 111 and 211 with 24.
    default:
        return 22;
    }
}

// Exact comparison, so "pv" gives vrUnknown, just as empty text does. GetUren then uses the norm
// that does not depend on the classification.
TVakRubricering TPersChecksDataModule::StringToTVakRubricering(const QString& vakRubricering)
{
    static const struct
    {
        const char* naam;
        TVakRubricering waarde;
    } kNamen[] = {{"Unknown", vrUnknown}, {"AV", vrAV}, {"KV", vrKV}, {"PV", vrPV}, {"TV", vrTV}, {"BG", vrBG}};
    for (const auto& n : kNamen)
        if (vakRubricering == QLatin1StringView(n.naam))
            return n.waarde;
    return vrUnknown;
}

// --- descriptions ------------------------------------------------------------------------

namespace {

// The field's text, or empty when the dataset lacks the field.
QString Tekst(const TDataSet& dataSet, const char* name)
{
    const TField* field = dataSet.FindField(QLatin1StringView(name));
    return field ? field->AsString() : QString();
}

// Display text follows the field's own formatting. The field has to exist, which is the difference
// with Tekst, where a missing field gives nothing.
QString Display(const TDataSet& dataSet, const char* name)
{
    return Veld(dataSet, name)->DisplayText();
}

} // namespace

QString Dmperschecks::GetDODescription(const TDataSet& dataSet)
{
    return Display(dataSet, "DO_BEGINDATUM") + QStringLiteral(" - ") + Display(dataSet, "DO_EINDDATUM")
           + QStringLiteral(" : ") + Display(dataSet, "P_CODE") + QStringLiteral(" - ")
           + Display(dataSet, "P_OMSCHRIJVING");
}

QString Dmperschecks::GetOpdrDescription(const TDataSet& dataSet)
{
    return GetOpdrDescription(dataSet, false, false);
}

QString Dmperschecks::GetOpdrDescription(const TDataSet& dataSet, bool metInstelling)
{
    return GetOpdrDescription(dataSet, metInstelling, false);
}

// Puts together whatever the dataset offers, and parts that are missing or empty are left out with
// their label. 10 of 20 hours reads "u:10/20", and without the full load "u:10". The two shorter
// overloads call this one.
QString Dmperschecks::GetOpdrDescription(const TDataSet& dataSet, bool metInstelling, bool metOOM)
{
    const auto t = [&dataSet](const char* name) { return Tekst(dataSet, name); };
    QString s;
    if (metInstelling)
        s = t("SC_INSTELLINGSNUMMER");
    if (!s.isEmpty())
        s += u' ';
    s += t("OP_BEGINDATUM") + QStringLiteral(" - ") + t("OP_EINDDATUM") + QStringLiteral(" u:") + t("OP_AANTALUREN");
    if (const QString v = t("OP_VolledigeUren"); !v.isEmpty())
        s += u'/' + v;
    if (const QString v = t("OP_GRAAD"); !v.isEmpty())
        s += QStringLiteral(" gr:") + v;
    // "0" is how an assignment without training form is stored, so it is left out like an empty
    // one.
    if (const QString v = t("OP_OPLEIDINGSVORM"); !v.isEmpty() && v.trimmed() != QLatin1StringView("0"))
        s += QStringLiteral(" oplv: ") + v;
    s += QStringLiteral(" - ");
    // Adult-education assignments (317, 417) are named by their module data.
    if (Sysutils::StrToIntDef(t("OP_HOOFDSTRUCTUUR"), -1) % 100 == 17) {
        if (const QString v = t("OP_RICHTGRAAD"); !v.isEmpty())
            s += QStringLiteral(" richtgr:") + v;
        if (const QString v = t("VOM_OMSCHRIJVING"); !v.isEmpty())
            s += QStringLiteral(" mod:") + v;
        if (const QString v = t("VSG_OMSCHRIJVING"); !v.isEmpty())
            s += QStringLiteral(" stud. geb:") + v;
        if (const QString v = t("OO_OMSCHRIJVING"); !v.isEmpty())
            s += QStringLiteral(" Opl:") + v;
    }
    // Printed for each main structure, after the adult-education data when there are any.
    if (const QString v = t("OP_ONDERWIJSVORM"); !v.isEmpty())
        s += u' ' + v;
    s += QStringLiteral(" - ");
    if (const QString v = t("OV_Rubricering"); !v.isEmpty())
        s += v;
    if (const QString v = t("OV_OMSCHRIJVING"); !v.isEmpty())
        s += u' ' + v;
    if (const QString v = t("OG_Rubricering"); !v.isEmpty()) {
        s += QStringLiteral(" (") + v;
        if (const QString o = t("OG_OMSCHRIJVING"); !o.isEmpty())
            s += u' ' + o + u')';
    }
    if (metOOM)
        if (const QString v = t("OOM_CODE"); !v.isEmpty())
            s += QStringLiteral(" OOM:") + v;
    s += QStringLiteral(" ATO ") + t("OP_ADMTOESTAND") + u' ' + t("AM_Omschrijving") + u' ' + t("OP_HOOFDSTRUCTUUR");
    return s;
}

QString Dmperschecks::GetSchoolDescription(const TDataSet& dataSet)
{
    return GetSchoolDescription(dataSet, false);
}

QString Dmperschecks::GetSchoolDescription(const TDataSet& dataSet, bool naamAlleen)
{
    QString s;
    if (!naamAlleen) {
        // The code and the user's own name are optional and left out when empty, whereas the two
        // fields in the loop get their blank even then.
        if (const TField* f = dataSet.FindField(QStringLiteral("IS_CODE")); f && !f->AsString().isEmpty())
            s += f->AsString() + u' ';
        for (const char* name : {"SC_INSTELLINGSNUMMER", "SC_HOOFDSTRUCTUUR"})
            if (const TField* f = dataSet.FindField(QLatin1StringView(name)))
                s += f->AsString() + u' ';
    }
    // The name given by the user goes before the official one, which is used when the first is
    // missing or empty. naamAlleen leaves out the codes but not this choice.
    if (const TField* f = dataSet.FindField(QStringLiteral("IS_NAAMGEBRUIKER")); f && !f->AsString().isEmpty())
        s += f->AsString() + u' ';
    else if (const TField* naam = dataSet.FindField(QStringLiteral("SC_NAAM")); naam && !naam->AsString().isEmpty())
        s += naam->AsString();
    return s;
}

QString Dmperschecks::GetDienstVerbandDescription(const TDataSet& dataSet, bool flag)
{
    Q_UNUSED(dataSet);
    Q_UNUSED(flag);
    return QString();
}

// Gives no false: it returns true or raises through CheckPensioenDatums. Without a pension date
// nothing is tested, not even the 67th birthday, which is where it differs from CheckPensioen.
bool Dmperschecks::GetPensioen(const QDateTime& beginDatum, const QDateTime& pensioenDatum,
                               const QDateTime& geboorteDatum, int pool)
{
    const TDateTime pensioen = VanQDateTime(pensioenDatum);
    if (pensioen != 0)
        CheckPensioenDatums(VanQDateTime(beginDatum), pensioen, VanQDateTime(geboorteDatum), pool);
    return true;
}

// --- messages ----------------------------------------------------------------------------

namespace Dmperschecks {

// Raised by the module itself (PosField, CheckSGI).
const QString SPosField = QStringLiteral("(%d) Veld %s moet een positieve waarde hebben");
const QString SErr1074 = QStringLiteral("(1074) Deze aanstellingscode is niet toegelaten voor een Scholengemeenschap instelling");
const QString SErr1075 = QStringLiteral("(1075) Deze herwaarderingscode is niet toegelaten voor een Scholengemeenschap instelling");
const QString SErr1076 = QStringLiteral("(1076) Deze terugvorderingscode is niet toegelaten voor een Scholengemeenschap instelling");

// Assignment rules.
const QString SErr0 = QStringLiteral("(0) Begindatum opdracht (%s) ligt na einddatum (%s)");
const QString SErr3 = QStringLiteral("(3) Aantal uren (%4.1f) is groter dan het totaal aantal uren (%4.1f)");
const QString SErr6 = QStringLiteral("(6) Bij een vervanging dienen zowel personeelslid, dienstonderbreking als opdracht gegeven te worden");
const QString SErr7 = QStringLiteral("(7) Te vervanging dienstonderbreking en opdracht overlappen niet");
const QString SErr8 = QStringLiteral("(8) Periode opdracht ligt niet in periode te vervangen dienstonderbreking");
const QString SErr9 = QStringLiteral("(9) Periode opdracht ligt niet in periode te vervangen opdracht");
const QString SErr10 = QStringLiteral("(10) Einddatum tijdelijke opdracht moet binnen schooljaar liggen");
const QString SErr12 = QStringLiteral("(12) Tijdelijk andere opdracht kan alleen bij Administratieve toestand 1 of 2");
const QString SErr13 = QStringLiteral("(13) Reaffectatie of wedertewerkstelling kan alleen bij Administratieve toestand 1 of 2");
const QString SErr14 = QStringLiteral("(14) Geen kandidaat VE/VO kan alleen bij administratieve toestand 1,2,8 of 9");
const QString SErr15 = QStringLiteral("(15) Geen kandidaat met vereiste taalkennis kan alleen bij administratieve toestand 1,2,8 of 9");
const QString SErr16 = QStringLiteral("(16) Aanstelling volledig jaar alleen bij administratieve toestand 1,2 of 3");
const QString SErr17 = QStringLiteral("(17) Geen kandidaat met vereiste taalkennis kan alleen bij administratieve toestand 1,2,8 of 9");
const QString SErr18 = QStringLiteral("(18) TBSOB uren kunnen alleen bij administratieve toestand 4");
const QString SErr19 = QStringLiteral("(19) Afstand TBSOB uren kan alleen indien TBSOB uren is ingevuld");
const QString SErr20 = QStringLiteral("(20) Afstand TBSOB uren moet kleiner zijn dan TBSOB uren");
const QString SErr30 = QStringLiteral("(30) Ongeldige combinatie graad (%s) / hoofdstructuur (%s)");
const QString SErr31 = QStringLiteral("(31) Ongeldige combinatie onderwijsvorm (%s) / hoofdstructuur (%s)");
const QString SErr32 = QStringLiteral("(32) Personeelslid en te vervangen personeelslid moeten verschillend zijn tenzij bij herintreder (Herwaardering=01)");
const QString SErr35 = QStringLiteral("(35) Graad mag alleen bij onderwijzend personeel (ambt categorie 3, soort 1)");
const QString SErr36 = QStringLiteral("(36) Onderwijsvorm mag alleen bij onderwijzend personeel (ambt categorie 3, soort 1)");
const QString SErr37 = QStringLiteral("(37) Bij hoofdstructuren 311, 312, 316 en 317 is de graad verplicht in te vullen");
const QString SErr38 = QStringLiteral("(38) Tijdelijk andere opdracht mag niet bij melding RW");
const QString SErr40 = QStringLiteral("(40) Geen kandidaat taal alleen bij personeelscategorie 3 of 6");
const QString SErr44 = QStringLiteral("(44) Opleidingsvorm alleen bij onderwijzend personeel (ambt categorie 3, soort 1)");
const QString SErr45 = QStringLiteral("(45) Opleidingsvorm alleen bij hoofdstructuur 321 (BUSO)");
const QString SErr50 = QStringLiteral("(50) Aantal uren TBSOB mag niet groter zijn dan aantal uren van de opdracht");
const QString SErr51 = QStringLiteral("(51) Velden voor vervanger moet ingevuld zijn bij administratieve toestand 1 en 8");
const QString SErr52 = QStringLiteral("(52) Om een opdracht te melden met zerozu moet de administratieve toestand ingevuld zijn");
const QString SErr53 = QStringLiteral("(53) Bij ambt %s moet een vak of module worden ingevuld");
const QString SErr55 = QStringLiteral("(55) Bij vak %s moet een gelijkgesteld vak (of module voor modulaire opdracht) ingevuld zijn");
const QString SErr56 = QStringLiteral("(56) Bij vak %s mag geen gelijkgesteld vak ingevuld worden");
const QString SErr57 = QStringLiteral("(57) Een vak (%s) mag niet gelijkgesteld worden met een vak (%s) dat gelijkgesteld moet worden");
const QString SErr58 = QStringLiteral("(58) Officieel vak 690 mag alleen in hoofdstructuur 321, leerjaar 1 en opleidingsvorm 3");
const QString SErr60 = QStringLiteral("(60) Bij ambt 34 en vak 597 of 598 moet gelijkgesteld vak een van 135,136,140,194,225 of 418 zijn");
const QString SErr68 = QStringLiteral("(68) Bij een startbaner (Ambt 166) mag geen graad worden opgegeven");
const QString SErr69 = QStringLiteral("(69) Bij vak 693 moet herwaardering (pool) de waarde 2 hebben");
const QString SErr70 = QStringLiteral("(70) Bij herwaardering=2 moet het vak gelijk zijn aan 693");
const QString SErr71 = QStringLiteral("(71) Aantal uren mag niet groter dan 168 zijn");
const QString SErr72 = QStringLiteral("(72) Graad is veplicht bij hoofdstcutuur 311 of 312 en niet startbaner met verplicht vak");
const QString SErr73 = QStringLiteral("(73) Graad is verplicht bij hoofdstructuur 321, opleidingsvorm 4 indien vak verplicht");
const QString SErr74 = QStringLiteral("(74) Vak gelijkstelling kan maar ingevuld worden indien vak ingevuld is");
const QString SErr75 = QStringLiteral("(75) Opleidingsvorm is verplicht bij Hoofdstructuur 321 en soort ambt niet gelijk aan 3");
const QString SErr76 = QStringLiteral("(76) Leerjaar mag niet ingevuld bij hoofdstructuur 311,312 voor 1/9/2000");
const QString SErr77 = QStringLiteral("(77) Leerjaar mag slechts leeg zijn of de waarde 1 bevatten");
const QString SErr79 = QStringLiteral("(79) Leerjaar kan enkel 01 zijn bij hoofdstructuur 321, opleidingsvorm 3, ambt 5 (leraar BGV)");
const QString SErr82 = QStringLiteral("(82) Anker en PKV opdrachten hebben als geldigheidsdatum ten vroegste 07/10/2003");
const QString SErr85 = QStringLiteral("(85) Gelijkgestelde onderwijsvorm mag alleen indien vak gelijkstelling is ingevuld");
const QString SErr86 = QStringLiteral("(86) De betaling van de opdracht moet periodisch zijn voor een zerozu melding");
const QString SErr87 = QStringLiteral("(87) Vervangingspool wordt afgeschaft vanaf 1/9/2005, alleen 00, 01, 04 en 06 zijn mogelijk");
const QString SErr95 = QStringLiteral("(95) In vak %d mag niet vast benoemd worden");
const QString SErr97 = QStringLiteral("(97) Terugvordering code 10 is verplicht bij vak 867 of vak gelijkstelling 867");
const QString SErr98 = QStringLiteral("(98) Richtgraad mag alleen bij onderwijzend personeel (ambt categorie 3, soort 1)");
const QString SErr99 = QStringLiteral("(99) Richtgraad mag alleen ingevuld zijn in hoofdstructuur 317 en ambt 208");
const QString SErr100 = QStringLiteral("(100) Richtgraad %d kan enkel in %d ASO");
const QString SErr103 = QStringLiteral("(103) Melding R/W mag niet samen met TADD gemeld worden");
const QString SErr104 = QStringLiteral("(104) TAO en TADD mogen niet samen gemeld worden");
const QString SErr106 = QStringLiteral("(106) Bij betaling op jaarbasis kunnen alleen vastbenoemde opdrachten worden gemeld met zerozu");
const QString SErr107 = QStringLiteral("(107) ATO 4 kan alleen jaarlijks betaald worden");
const QString SErr109 = QStringLiteral("(109) Een niet-gesubsidieerde opdracht mag niet met zerozu gemeld worden");
const QString SErr110 = QStringLiteral("(110) Een niet-gesubsidieerde opdracht mag niet op een pers vermeld worden");
const QString SErr111 = QStringLiteral("(111) Ambt 165 moet met wedertewerkstelling gemeld worden");
// The doubled percent signs print as one, because the text goes through formatting. A single one
// would be read as the start of a placeholder.
const QString SErr114 = QStringLiteral("(114) Een niet-vastbenoemde opdracht wordt maximaal voor 145%% bezoldigd. %4.1f uren is meer dan 145%% van %4.1f");
const QString SErr115 = QStringLiteral("(115) Werken na pensioen kan maar vanaf  1 september 2009");
const QString SErr116 = QStringLiteral("(116) Ambt 209 kan maar tot 31/8/2010 gebruikt worden");
const QString SErr117 = QStringLiteral("(117) Module VWO is slechts toegestaan in hoofdstructuren 317 en 417");
const QString SErr118 = QStringLiteral("(118) Opleiding VWO is slechts toegestaan in hoofdstructuren 317 en 417");
const QString SErr119 = QStringLiteral("(119) Opleiding VWO is verplicht bij ambt 290 (Lector HBO/SLO)");
const QString SErr120 = QStringLiteral("(120) Studiegebied VWO is slechts toegestaan in hoofdstructuren 317 en 417");
const QString SErr121 = QStringLiteral("(121) Studiegebied VWO is verplicht bij ambten 208 (Leraar SVWO) of 290 (Lector HBO/SLO)");
const QString SErr122 = QStringLiteral("(122) Module VWO mag niet bij ambt 290 (Lector HBO/SLO)");
const QString SErr123 = QStringLiteral("(123) de combinatie Module VWO (%d) en Opleiding VWO (%d) is niet toegestaan");
const QString SErr124 = QStringLiteral("(124) de combinatie Module VWO (%d) en Studiegebied VWO (%d) is niet toegestaan");
const QString SErr125 = QStringLiteral("(125) de combinatie Studiegebied VWO (%d) en Opleiding VWO (%d) is niet toegestaan op de begindatum van de opdracht");
const QString SErr126 = QStringLiteral("(126) Bij ambt 208 moet een vak of een module ingevuld worden");
const QString SErr127 = QStringLiteral("(127) bij ambt 208 en vak %d en gelijkgesteld vak %d mag module niet ingevuld worden");
const QString SErr128 = QStringLiteral("(128) bij ambt 208 mag slechts een van (vak, graad, onderwijsvorm) of (module, opleiding) ingevuld worden, geen combinatie");
const QString SErr129 = QStringLiteral("(129) bij een lineaire opdracht mag geen module ingevuld worden");
const QString SErr130 = QStringLiteral("(130) bij een modulaire opdracht moet een module ingevuld worden");
const QString SErr131 = QStringLiteral("(131) bij een modulaire opdracht moet een studiegebied ingevuld worden");
const QString SErr132 = QStringLiteral("(132) bij een modulaire opdracht mag geen vak ingevuld worden (behalve vakken 785,886,972,973,977,978,1746,1777, 1778)");
const QString SErr133 = QStringLiteral("(133) Module mag niet samen ingevuld worden met graad, onderwijsvorm, vakcode gelijkstelling, onderwijsvorm gelijkstelling of richtgraad");
const QString SErr138 = QStringLiteral("(138) Bij Ambt 106 en ATO 1 moet TAO \"J\" zijn");
const QString SErr140 = QStringLiteral("(140) Ambt %s kan alleen gecombineerd worden met adm. toestand %s");
const QString SErr141 = QStringLiteral("(141) Bij ambten 291 en 292 in combinatie met adm. toestand 1 is TAO verplicht");
const QString SErr143 = QStringLiteral("(143) Leraar in opleiding kan maar met adm. toestand 1 of 2");
const QString SErr144 = QStringLiteral("(144) Leraar in opleiding kan enkel voor onderwijzend personeel");
const QString SErr145 = QStringLiteral("(145) Leraar in opleiding kan niet in deze hoofdstructuur");
const QString SErr146 = QStringLiteral("(146) Leraar in opleiding kan maar na 01/09/2007");
const QString SErr150 = QStringLiteral("(150) Bij pool/herwaardering 05 (professionaliseringstraject) moet het aantal TBSOB uren ingevuld zijn");
const QString SErr151 = QStringLiteral("(151) Pool/herwaardering 05 (professionaliseringstraject) is alleen geldig na 01/09/2014");
const QString SErr152 = QStringLiteral("(152) Pool/herwaardering 05 (professionaliseringstraject) kan alleen bij ATO4");
const QString SErr153 = QStringLiteral("(153) Uw instelling mag geen CLIL vakken aanbieden");
const QString SErr162 = QStringLiteral("(162) Module mag niet ingevuld zijn bij homogene opleidingen");
const QString SErr168 = QStringLiteral("(168) Herwaarderingscode is slechts geldig vanaf 01/10/2018");
const QString SErr170 = QStringLiteral("(170) Overgangsmaatregel lector naar leraar SVWO is geldig vanaf 01/09/2019");
const QString SErr171 = QStringLiteral("(171) Overgangsmaatregel lector naar leraar SVWO kan alleen met ATO 4");
const QString SErr172 = QStringLiteral("(172) Overgangsmaatregel lector naar leraar SVWO kan alleen in hoofdstructuur 317.");
const QString SErr173 = QStringLiteral("(173) Overgangsmaatregel lector naar leraar SVWO kan alleen met ambt 208 (leraar SVWO).");
const QString SErr174 = QStringLiteral("(174) Overgangsmaatregel lector naar leraar SVWO kan alleen met pool/herwaardering 00, 01, 04 of 05.");
const QString SErr175 = QStringLiteral("(175) Overgangsmaatregel lector naar leraar SVWO kan alleen met OOM 00, 05, 16, 22, 23 of 27.");
const QString SErr1073 = QStringLiteral("(1073) Ambt %s mag enkel met OOM codes %s");
const QString SErr1077 = QStringLiteral("(1077) Pool/herwaardering 05 (professionaliseringstraject) kan alleen bij hoofdstructuur 317 en 417");
const QString SErr1078 = QStringLiteral("(1078) Reaffectatie, werdertewerkstelling of TAO niet mogelijk bij Pool/herwaardering 05 (professionaliseringstraject)");
const QString SErr1079 = QStringLiteral("(1079) Deze terugvorderingscode is niet toegelaten bij Pool/herwaardering 05 (professionaliseringstraject)");
const QString SErr1080 = QStringLiteral("(1080) Enkel aanstellingscode 00 en 08 zijn toegelaten bij Pool/herwaardering 05 (professionaliseringstraject)");
const QString SErr1087 = QStringLiteral("(1087) Voor dit ambt mag geen vak meer doorgestuurd worden.");
const QString SErr1089 = QStringLiteral("(1089) Mandaatcode mag niet in deze hoofdstructuur");
const QString SErr1090 = QStringLiteral("(1090) Mandaatcode mag enkel voor ambtcategorie bestuurs- en onderwijzend personeel of ambt 165");
const QString SErr1091 = QStringLiteral("(1091) Mandaatcode mag enkel bij wervingsambt");
const QString SErr1092 = QStringLiteral("(1092) Mandaatcode mag enkel bij ATO 1,2 en 4");
const QString SErr1093 = QStringLiteral("(1093) Mandaatcode mag niet indien er TBSOB uren zijn");
const QString SErr1094 = QStringLiteral("(1094) Mandaatcode mag niet bij vak 699 en 805");
const QString SErr1095 = QStringLiteral("(1095) Mandaatcode mag niet bij deze oorsprong omkadering");
const QString SErr1096 = QStringLiteral("(1096) Mandaatcode mag niet bij deze pool / herwaardering");
const QString SErr1097 = QStringLiteral("(1097) Mandaatcode mag niet bij deze TADD");
const QString SErr1098 = QStringLiteral("(1098) Mandaatcode 05-Zomeraanbod mag enkel in hoofdstructuur 317");
const QString SErr1099 = QStringLiteral("(1099) Mandaatcode 05-Zomeraanbod mag enkel voor ambt 208");
// This text and the next take the same three values: rule number, end date and limit.
// CheckEinddatumLimiet picks one by state, so a change to the placeholders has to be made in both.
const QString SEinddatumMaximaal = QStringLiteral("(%d) Einddatum (%s) mag maximaal tot %s liggen");
const QString SEinddatumGelijk = QStringLiteral("(%d) Einddatum (%s) moet gelijk zijn aan %s");
const QString SPensioenDatum = QStringLiteral("Begindatum van de opdracht (%s) valt op of na de pensioendatum (%s) en de pool/herwaardering is niet 'Werken na pensioen'");
const QString S67eVerjaardag = QStringLiteral("Begindatum van de opdracht (%s) valt op of na de 67e verjaardag (%s) en de pool/herwaardering is niet 'Werken na pensioen'");
const QString STBSOBOOM39 = QStringLiteral(" Er mogen geen TBSOB uren ingevuld worden in combinatie met OOM-Code 39. ");

// Origin-of-staffing and combination-table rules.
const QString SErr21 = QStringLiteral("(21) Voor administratieve toestand 2 is geen TIVOLI mogelijk voor deze vakken");
const QString SErr46 = QStringLiteral("(46) Tivoli vlag alleen bij onderwijzend personeel (ambt categorie 3, soort 1)");
// Has six values; the next text has the same six and the main structure after them. RegelTabelA
// fills both through Format and returns the result, so they reach the user by way of CheckTabel.
const QString SErr48 = QStringLiteral("(48) De combinatie ATO %d, TAO \"%s\", RW \"%s\", TADD %d, Tivoli %d, Herwaardering %d is niet geldig");
const QString SErr49 = QStringLiteral("(49) De combinatie ATO %d, TAO \"%s\", RW \"%s\", TADD %d, Tivoli %d, Herwaardering %d is niet geldig voor hoofdstructuur %s");
const QString SErr80 = QStringLiteral("(80) De combinatie ambt %s, vak %d, Tivoli %d, ATO %d is ongeldig");
const QString SErr81 = QStringLiteral("(81) De combinatie ambt %s, vak %d, Tivoli %d, ATO %d  is niet geldig voor hoofdstructuur %s");
const QString SErr84 = QStringLiteral("(84) De combinatie ambt %s, vak %d, Tivoli %d, ATO %d  is slechts geldig binnen de periode [%s - %s]");
// Office and structure are text placeholders because some cases pass the stored codes and others
// pass the number as text.
const QString SErr90 = QStringLiteral("(90) OOM %d mag niet gebruikt worden bij ambt %s en hoofdstructuur %s");
const QString SErr91OOM8 = QStringLiteral("(91) OOM 8 kan alleen met ATO 1 of 2, niet TAO en geen RW");
const QString SErr91OOM9 = QStringLiteral("(91) OOM 9 kan alleen met ATO 1 of 2 en niet TAO");
const QString SErr94 = QStringLiteral("(94) OOM 8 en 9 mogen alleen gebruikt worden na 1/11/2005");
const QString SErr96 = QStringLiteral("(96) Terugvordering code 10 kan alleen in hoofdstruktuur 317 en met ambt 208 en vak 186,866 of 867");
// The rule admits replacements of up to 14 days; the text says so.
const QString SErr105 = QStringLiteral("(105) OOM 8 kan alleen voor korte vervangingen (maximaal 14 dagen)");
const QString SErr134 = QStringLiteral("(134) Terugvordering codes 13 en 14 kunnen alleen bij hoofdstructuur 317, ambt 208");
const QString SErr135 = QStringLiteral("(135) Terugvordering codes 13 en 14 kunnen alleen opleiding 25 (nederlands 2de taal)");
const QString SErr136 = QStringLiteral("(136) Vaste benoeming (ATO 4) kan niet bij Terugvordering codes 13 en 14");
const QString SErr137 = QStringLiteral("(137) Combinatie OOM 5, Ambt 236 (Adm. medewerker HSO) en vak 789 (Administratieve omkadering) is niet toegestaan");
// Completed with one of the fragments SAmbtICTVak785 or SAmbtKinderverzorgingVak435 below, so
// those are parts of a sentence and not messages on their own.
const QString SErr139 = QStringLiteral("(139) Bij %s moet OOM 5 zijn");
const QString SErr142 = QStringLiteral("(142) Tivoli (OOM 1) mag niet meer vanaf 01/09/2011");
const QString SErr147 = QStringLiteral("(147) OOM 15 (Kleuring NT2) kan alleen in hoofstructuur 317");
const QString SErr148OOM16 = QStringLiteral("(148) OOM 16 (Personeel werkingsbudget) kan alleen voor ATO 1 of 2");
const QString SErr148OOM15 = QStringLiteral("(148) OOM 15 (Kleuring NT2) kan alleen in instellingsnummers 028431, 029124 of 046474");
const QString SErr155 = QStringLiteral("(155) OOM 21 (Overdracht HBO5) kan alleen in hoofdstruktuur 417, met ambt 290, voor alle studiegebieden behalve onderwijs (code 4011) en alleen voor ATO 1 of 2");
const QString SErr156 = QStringLiteral("(156) OOM 10 mag niet meer gebruikt worden vanaf 01/09/2015");
const QString SErr157 = QStringLiteral("(157) OOM 22 (NT2 asielcrisis) kan alleen in hoofdstructuur 317, met ambt 208 (enkel opleidingen binnen studiegebied NT2),ambt 210, ambt 272, ambt 273 en ambt 274, en alleen voor ATO 1, 2 of 4");
const QString SErr158 = QStringLiteral("(158) Combinatie OOM22 met ambt 208 kan enkel voor opleidingen binnen het studiegebied NT2");
const QString SErr159 = QStringLiteral("(159) OOM 20 (aanvullende leraarsuren NT2 OD XXIV) kan alleen in hoofdstruktuur 317, met ambt 208 en alleen voor ATO 1 of 2");
const QString SErr160 = QStringLiteral("(160) Combinatie OOM20 met ambt 208 kan enkel voor opleiding 346 \"NT2 richtgraad 1 (t.e.m. 31/08/2015)\"  en opleiding 830 \"Nederlands tweede taal - RG 1\" ");
const QString SErr161 = QStringLiteral("(161) OOM 22 is geldig vanaf 01/01/2016");
const QString SErr164 = QStringLiteral("(164) OOM 27 is geldig vanaf 01/09/2018");
const QString SErr165 = QStringLiteral("(165) OOM 25 is geldig vanaf 01/10/2018");
const QString SErr166 = QStringLiteral("(166) OOM 26 is geldig vanaf 01/09/2018");
const QString SErr167 = QStringLiteral("(167) OOM 20 is slechts geldig tem 31/08/2018. Vanaf 01/09/2018 worden dit reguliere middelen.");
const QString SErr169 = QStringLiteral("(169) OOM 27 mag niet voor dit ambt gebruikt worden in het basisonderwijs.");
const QString SErr176 = QStringLiteral("(176) OOM 32 is geldig vanaf 01/03/2021");
const QString SErr178 = QStringLiteral("(178) De MLD-opdracht kan alleen met pool/herwaardering 00 gecombineerd worden.");
const QString SErr179 = QStringLiteral("(179) OOM 33 is geldig vanaf 03/03/2021");
const QString SErr180 = QStringLiteral("(180) OOM 38 is geldig vanaf 01/09/2022");
const QString SErr1057 = QStringLiteral("(1057) OOM 23  kan enkel in combinatie met ATO 4");
const QString SErr1059 = QStringLiteral("(1059) OOM 32 De MLD-opdracht kan niet met aanstellingscode 08 gecombineerd worden ");
const QString SErr1060 = QStringLiteral("(1060) OOM 33 is geldig tot en met 30-06-2022");
const QString SErr1061 = QStringLiteral("(1061) OOM 32 is geldig tot en met 31-12-2022");
const QString SErr1062 = QStringLiteral("(1062) EVC traject niet goedgekeurd voor deze opleiding");
// The date is passed as ready text, next to the numbers that are tested, so it is not formatted by
// the user's settings. The same goes for the text after it.
const QString SErr1069 = QStringLiteral("(1069) OOM code %d kan pas vanaf %s");
const QString SErr1070 = QStringLiteral("(1070) OOM code %d is maar geldig tot %s");
const QString SErr1071 = QStringLiteral("(1071) Voor OOM code 36 mogen enkel eerste t.e.m. vierde graad bij Ambt leraar");
const QString SErr1072 = QStringLiteral("(1072) OOM %d mag niet gebruikt worden bij hoofdstructuur %s");
const QString SErr1081 = QStringLiteral("(1081) OOM code 38 is alleen toegelaten in hoofdstructuren 111, 211, 121, 221, 311, 312 en 321 ");
const QString SErr1082 = QStringLiteral("(1082) OOM code %d kan enkel in combinatie met %s");
const QString SErr1083 = QStringLiteral("(1083) Reaffectatie/werdertewerkstelling niet mogelijk bij OOM code 38");
const QString SErr1084 = QStringLiteral("(1084) Enkel aanstellingscodes 00 en 01 zijn toegelaten bij OOM code 38");
const QString SErr1085 = QStringLiteral("(1085) Enkel herwaarderingscodes 00, 01 (herintreder) en 04 (werken na pensioen) zijn mogelijk bij OOM code 38");
const QString SErr1088 = QStringLiteral("(1088) OOM code %d mag niet gebruikt worden in combinatie met %s");
const QString SAmbtICTVak785 = QStringLiteral("ambt ICT coordinator (253-257) en vak 785 (ICT)");
const QString SAmbtKinderverzorgingVak435 = QStringLiteral("ambt kinderverzorging (14) en vak instaplestijden (435)");
// The first placeholder takes the refusal of table A and the second that of table B, both already
// formatted.
const QString SHertekeningBasisonderwijs = QStringLiteral("Opdracht voldoet niet aan de gewone regels: \r\n%s \r\n en niet aan de regels voor hertekening basisonderwijs:\r\n%s");
const QString SErrTabelANietGeladen = QStringLiteral("Combinatietabel A van het departement is niet geladen: de opdracht kan niet gecontroleerd worden voor de melding met zerozu. Laad eerst de combinatietabel van het departement.");

// Service-interruption rules.
const QString SErrMin1 = QStringLiteral("(-1) Interne fout: geen code diensnderbreking beschikbaar");
const QString SErr1000 = QStringLiteral("(1000) Ongeldige code dienstonderbreking (%s)");
const QString SErr1001 = QStringLiteral("(1001) Gebeurteniscode %d stemt niet overeen met code dienstonderbreking %d");
const QString SErr1002 = QStringLiteral("(1002) Einddatum 31/12/2999 kan alleen bij codes 3,17,18,33,50,53,67");
const QString SErr1003 = QStringLiteral("(1003) Einddatum dienstonderbreking (%s) ligt voor begindatum (%s)");
const QString SErr1004 = QStringLiteral("(1004) Einddatum moet na %s liggen");
const QString SErr1005 = QStringLiteral("(1005) Vermoedelijke bevallingsdatum kan alleen bij code 3");
const QString SErr1006 = QStringLiteral("(1006) Vermoedelijke bevallingsdatum moet strict na begindatum dienstonderbreking liggen");
const QString SErr1007 = QStringLiteral("(1007) Werkelijke bevallingsdatum kan alleen bij code 3");
const QString SErr1008 = QStringLiteral("(1008) Werkelijke bevallingsdatum mag niet voor begindatum dienstonderbreking liggen");
const QString SErr1009 = QStringLiteral("(1009) Bij code 4 moet de werkelijke bevallingsdatum ingevuld zijn");
const QString SErr1010 = QStringLiteral("(1010) Bij code 3 moet vermoedelijke bevallingsdatum ingevuld zijn");
const QString SErr1011 = QStringLiteral("(1011) Aantal kinderen is verplicht bij code 3");
const QString SErr1013 = QStringLiteral("(1013) Dag miskraam kan alleen bij code 3");
const QString SErr1014 = QStringLiteral("(1014) Dag miskraam moet groter zijn dan 180");
const QString SErr1015 = QStringLiteral("(1015) Datum miskraam kan alleen bij code 3");
const QString SErr1016 = QStringLiteral("(1016) datum miskraam moet gelijk zijn aan werkelijke bevallingsdatum");
const QString SErr1017 = QStringLiteral("(1017) Dag en datum miskraam moeten samen ingevuld zijn");
const QString SErr1018 = QStringLiteral("(1018) Datum arbeidsongeval alleen bij code 8");
const QString SErr1019 = QStringLiteral("(1019) Bij code 8 is datum arbeidsongeval verplicht");
const QString SErr1020 = QStringLiteral("(1020) Duur in dagen alleen bij code 45 en 144");
const QString SErr1021 = QStringLiteral("(1021) Stakingsuren alleen bij code 45");
const QString SErr1022 = QStringLiteral("(1022) Bij code 45 moet aantal stakingsdagen of uren ingevuld zijn");
const QString SErr1023 = QStringLiteral("(1023) Slechts een van aantal dagen staking of aantal uren staking mag ingevuld zijn");
const QString SErr1024 = QStringLiteral("(1024) Opdrachtgever slechts toegestaan bij codes 17,18,25 en 31");
const QString SErr1029Duur = QStringLiteral("(1029) Dagelijkse duur in dagen kan maar 0 1 of 0,5 zijn");
const QString SErr1029Staking = QStringLiteral("(1029) Dagelijkse duur staking in dagen kan maar 0 1 of 0,5 zijn");
const QString SErr1030 = QStringLiteral("(1030) Dagelijkse duur staking in uren is maximaal 8");
const QString SErr1031 = QStringLiteral("(1031) Dagelijkse duur staking in uren mag enkel 1 uur, 4 uur of 8 uur bedragen");
const QString SErr1034 = QStringLiteral("(1034) Werkelijke bevallingsdatum moet voor einde dienstonderbreking liggen");
const QString SErr1037 = QStringLiteral("(1037) Aantal dagen dienstonderbreking (%d) is groter dan maximaal aantal dagen voor 1 kind (105)");
const QString SErr1038 = QStringLiteral("(1038) Aantal dagen dienstonderbreking (%d) is groter dan maximaal aantal dagen voor meerdere kinderen (133)");
const QString SErr1039 = QStringLiteral("(1039) De vermoedelijke bevallingsdatum moet minstens 7 dagen na de begindatum liggen");
// Day, month and year are passed as separate numbers, so they are printed without leading zeros;
// rule 1041 does the same.
const QString SErr1040 = QStringLiteral("(1040) Dienstonderbreking code %d kan slechts vanaf %d/%d/%d");
const QString SErr1041 = QStringLiteral("(1041) Dienstonderbreking code %d kan slechts tot %d/%d/%d");
const QString SErr1043 = QStringLiteral("(1043) Dienstonderbreking 118 is maximaal 24 weken");
const QString SErr1044 = QStringLiteral("(1044) Bij Dienstonderbreking 118 mogen vermoedelijke en effectieve bevallingsdatum niet worden ingevuld");
const QString SErr1048 = QStringLiteral("(1048) Dienstonderbreking code 149 mag niet gemeld worden. Geen officiële code");
const QString SErr1055 = QStringLiteral("(1055) Dienstonderbreking %d kan niet meer starten na 1/9/2016, gebruik een zorgkrediet code (197 tot 211)");
const QString SErr1058 = QStringLiteral("(1058) De begindatum van de ingegeven dienstonderbreking (%s)\r\nvalt niet tussen de geldigheid van de geselecteerde dienstonderbreking (%s - %s)");
const QString SErr1063 = QStringLiteral("(1063) Teveel kinderen bij bevalling.");
const QString SErr1064 = QStringLiteral("(1064) Indien effectieve bevallingsdatum ingevuld moet ook \"prestatie op effectieve bevallingsdatum\" ingevuld zijn.");
const QString SErr1065 = QStringLiteral("(1065) Prestatie op effectieve bevallingsdatum kan alleen bij code 3");
const QString SErr1066 = QStringLiteral("(1066) Bij prestatie op de effectieve bevallingsdatum moet de effectieve bevallingsdatum verplicht gelijk zijn aan de begindatum van de bevallingsrust min 1 dag.");
const QString SErr1067 = QStringLiteral("(1067) Verlenging bevallingsverlof 1 dag is niet meer geldig voor bevallingsverlof met begindatum vanaf 01/09/2021. Hiervoor moet je het veld \"prestatie op effectieve bevallingsdatum\" invullen bij het bevallingsverlof zelf.");
const QString SErr1068 = QStringLiteral("(1068) Bevallingsverlof met begindatum vanaf 01/09/2021 kan pas verwerkt worden vanaf 01/08/2021 omwille van wijzigingen in het RL2-document.");
const QString SDO165NietMeerGeldig = QStringLiteral("DO 165 is niet meer geldig.");

// Benefit-in-kind checker.
const QString SVAADataset = QStringLiteral("Voordeel alle aard checker heeft actieve dataset van type %s nodig");
// Used with the kind of record as text and the key that was looked for. It points to a missing row
// in a code table, not to a mistake in the benefit itself.
const QString SVAANietGevonden = QStringLiteral("Kon %s met id %d niet vinden");
const QString SVAAAanslagjaar = QStringLiteral("Kon aanslagjaar met code %d niet vinden");
const QString SVAAAto = QStringLiteral("Kon administratieve toestand met id %d niet vinden");
const QString SVAASolidariteitMinimum = QStringLiteral("Kon minimumbedrag solidariteitsbijdrage niet bepalen");
const QString SVAABeginNaEinde = QStringLiteral("Begindatum mag niet na einddatum vallen");
const QString SVAABedragMinstens1 = QStringLiteral("Jaarlijks waardevoordeel moet minstens 1 zijn");
const QString SVAABedragNietToegestaan = QStringLiteral("Bedrag mag niet ingevuld zijn voor dit type voordeel");
// The minimum is inserted as it is written in the code table, not as the number it was converted
// to.
const QString SVAABedragMinimum = QStringLiteral("Jaarlijks waardevoordeel moet minstens %s zijn");
const QString SVAAEersteDag = QStringLiteral("Begindatum moet vallen op de eerste dag van de maand");
const QString SVAALaatsteDag = QStringLiteral("Einddatum moet de laatste dag van de maand zijn");
const QString SVAAAtoCode = QStringLiteral("Administratieve toestand moet een geldige ato code bevatten");
const QString SVAAPriveVerplicht = QStringLiteral("Soort gebruik is verplicht in te geven bij dit type voordeel");
const QString SVAAPriveNietToegestaan = QStringLiteral("Soort gebruik is niet toegstaan bij dit type voordeel");
const QString SVAAEigenBijdrageNietToegestaan = QStringLiteral("Eigen bijdrage is niet toegstaan bij dit type voordeel");
const QString SVAAEigenBijdrageKleiner = QStringLiteral("Eigen bijdrage moet kleiner zijn dan jaarlijks waarde voordeel");
const QString SVAAEigenBijdrageMaximum = QStringLiteral("Eigen bijdrage voor %s mag niet groter zijn dan %d");
const QString SVAATypeGebruikVerplicht = QStringLiteral("Type gebruik moet ingevuld zijn  bij dit type voordeel");
const QString SVAATypeGebruikNietToegestaan = QStringLiteral("Type gebruik is niet toegestaan bij dit type voordeel");
const QString SVAASolidariteitVerplicht = QStringLiteral("Solidariteitsbijdrage is verplicht voor dit type voordeel");
const QString SVAASolidariteitMinstens = QStringLiteral("Solidariteitsbijdrage moet minstens %s zijn voor jaar %s");
const QString SVAASolidariteitNietToegestaan = QStringLiteral("Solidariteitsbijdrage is niet toegestaan bij dit type");
const QString SVAANummerplaatVerplicht = QStringLiteral("Nummerplaat is verplicht bij dit type voordeel");
const QString SVAANummerplaatNietToegestaan = QStringLiteral("Nummerplaat is niet toegestaan bij dit type voordeel");

} // namespace Dmperschecks

// Collects the texts in one fixed list that is filled on the first call. The list holds copies, so
// call it after the constants above have been initialised. Nothing links a constant to the list: a
// new message has to be added here by hand to be part of it.
const QStringList& Dmperschecks::MessageTable()
{
    static const QStringList kTabel{
        SPosField,
        SErr1074,
        SErr1075,
        SErr1076,
        SErr0,
        SErr3,
        SErr6,
        SErr7,
        SErr8,
        SErr9,
        SErr10,
        SErr12,
        SErr13,
        SErr14,
        SErr15,
        SErr16,
        SErr17,
        SErr18,
        SErr19,
        SErr20,
        SErr30,
        SErr31,
        SErr32,
        SErr35,
        SErr36,
        SErr37,
        SErr38,
        SErr40,
        SErr44,
        SErr45,
        SErr50,
        SErr51,
        SErr52,
        SErr53,
        SErr55,
        SErr56,
        SErr57,
        SErr58,
        SErr60,
        SErr68,
        SErr69,
        SErr70,
        SErr71,
        SErr72,
        SErr73,
        SErr74,
        SErr75,
        SErr76,
        SErr77,
        SErr79,
        SErr82,
        SErr85,
        SErr86,
        SErr87,
        SErr95,
        SErr97,
        SErr98,
        SErr99,
        SErr100,
        SErr103,
        SErr104,
        SErr106,
        SErr107,
        SErr109,
        SErr110,
        SErr111,
        SErr114,
        SErr115,
        SErr116,
        SErr117,
        SErr118,
        SErr119,
        SErr120,
        SErr121,
        SErr122,
        SErr123,
        SErr124,
        SErr125,
        SErr126,
        SErr127,
        SErr128,
        SErr129,
        SErr130,
        SErr131,
        SErr132,
        SErr133,
        SErr138,
        SErr140,
        SErr141,
        SErr143,
        SErr144,
        SErr145,
        SErr146,
        SErr150,
        SErr151,
        SErr152,
        SErr153,
        SErr162,
        SErr168,
        SErr170,
        SErr171,
        SErr172,
        SErr173,
        SErr174,
        SErr175,
        SErr1073,
        SErr1077,
        SErr1078,
        SErr1079,
        SErr1080,
        SErr1087,
        SErr1089,
        SErr1090,
        SErr1091,
        SErr1092,
        SErr1093,
        SErr1094,
        SErr1095,
        SErr1096,
        SErr1097,
        SErr1098,
        SErr1099,
        SEinddatumMaximaal,
        SEinddatumGelijk,
        SPensioenDatum,
        S67eVerjaardag,
        STBSOBOOM39,
        SErr21,
        SErr46,
        SErr48,
        SErr49,
        SErr80,
        SErr81,
        SErr84,
        SErr90,
        SErr91OOM8,
        SErr91OOM9,
        SErr94,
        SErr96,
        SErr105,
        SErr134,
        SErr135,
        SErr136,
        SErr137,
        SErr139,
        SErr142,
        SErr147,
        SErr148OOM16,
        SErr148OOM15,
        SErr155,
        SErr156,
        SErr157,
        SErr158,
        SErr159,
        SErr160,
        SErr161,
        SErr164,
        SErr165,
        SErr166,
        SErr167,
        SErr169,
        SErr176,
        SErr178,
        SErr179,
        SErr180,
        SErr1057,
        SErr1059,
        SErr1060,
        SErr1061,
        SErr1062,
        SErr1069,
        SErr1070,
        SErr1071,
        SErr1072,
        SErr1081,
        SErr1082,
        SErr1083,
        SErr1084,
        SErr1085,
        SErr1088,
        SAmbtICTVak785,
        SAmbtKinderverzorgingVak435,
        SHertekeningBasisonderwijs,
        SErrTabelANietGeladen,
        SErrMin1,
        SErr1000,
        SErr1001,
        SErr1002,
        SErr1003,
        SErr1004,
        SErr1005,
        SErr1006,
        SErr1007,
        SErr1008,
        SErr1009,
        SErr1010,
        SErr1011,
        SErr1013,
        SErr1014,
        SErr1015,
        SErr1016,
        SErr1017,
        SErr1018,
        SErr1019,
        SErr1020,
        SErr1021,
        SErr1022,
        SErr1023,
        SErr1024,
        SErr1029Duur,
        SErr1029Staking,
        SErr1030,
        SErr1031,
        SErr1034,
        SErr1037,
        SErr1038,
        SErr1039,
        SErr1040,
        SErr1041,
        SErr1043,
        SErr1044,
        SErr1048,
        SErr1055,
        SErr1058,
        SErr1063,
        SErr1064,
        SErr1065,
        SErr1066,
        SErr1067,
        SErr1068,
        SDO165NietMeerGeldig,
    };
    return kTabel;
}
