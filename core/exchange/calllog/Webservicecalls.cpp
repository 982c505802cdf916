/*
 * Turns rows of the department call log into objects that describe themselves and tell whether
 * they matter on a date. A registry links each call type to two factories: one for the family's
 * call object, one for the field map that reads its columns. The list loader makes a map per
 * registered type, then creates and loads an object for each row with a known type. A family's
 * loader runs the common loader first, casts the map to its own family, fills its fields and
 * composes the description. RelevantOnDate works from those loaded values, so loading comes first.
 */
#include "exchange/calllog/Webservicecalls.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "types/Departementutils.h"

#include <algorithm>
#include <array>
#include <map>
#include <typeinfo>

namespace {

// Description of a call whose period, date, school year or department is no longer there to show.
const QString cVerwijderd = QStringLiteral("(verwijderd)");
// Day 0 of the TDateTime count: a stored date of 0 converts to this day, so it stands for no date
// at all.
const QDate cDagNul(1899, 12, 30);

// Optional columns may be missing from the data set: they read as empty,
// 0 or no date.
QString Str(const TField* field)
{
    return field ? field->AsString() : QString();
}

int Int(const TField* field)
{
    return field ? field->AsInteger() : 0;
}

QDate Dat(const TField* field)
{
    // A null column gives an invalid QDate rather than day 0; callers treat the two alike through
    // NaDagNul and OfDagNul.
    return field && !field->IsNull() ? Sysutils::DateTimeToQDate(field->AsDateTime()) : QDate();
}

QDateTime Moment(const TField* field)
{
    return field && !field->IsNull() ? Sysutils::DateTimeToQDateTime(field->AsDateTime()) : QDateTime();
}

QTime Tijd(const TField* field)
{
    return field && !field->IsNull() ? Sysutils::DateTimeToQTime(field->AsDateTime()) : QTime();
}

// Ids travel as 32-bit integers in the log; larger stored values wrap as they always did.
qint64 Id32(const TField* field)
{
    // The field itself must exist, unlike in the helpers above. The cast keeps the low 32 bits:
    // 4294967301 becomes 5, and 2147483648 becomes -2147483648.
    return static_cast<qint64>(static_cast<qint32>(field->AsLargeInt()));
}

QChar EersteTeken(const TField* field)
{
    const QString text = field->AsString();
    return text.isEmpty() ? QChar() : text.at(0);
}

bool NaDagNul(const QDate& date)
{
    // Strictly later than day 0: 30 December 1899 counts as no date, 31 December 1899 as a date.
    return date.isValid() && date > cDagNul;
}

// A missing date counts as day 0, so date ranges keep their order.
QDate OfDagNul(const QDate& date)
{
    return date.isValid() ? date : cDagNul;
}

bool Tussen(const QDate& van, const QDate& d, const QDate& tot)
{
    // Both ends are included. A missing start lets days from day 0 on pass; a missing end becomes
    // day 0 itself, so a period from 1 September 2023 without an end does not contain 15 January
    // 2024.
    return d.isValid() && OfDagNul(van) <= d && d <= OfDagNul(tot);
}

QString KorteDatum(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

QString DagMaandJaar(const QDate& date)
{
    return Sysutils::FormatDateTime(QStringLiteral("dd/mm/yyyy"), Sysutils::QDateToDateTime(date));
}

QString UurMinSec(const QTime& time)
{
    return Sysutils::FormatDateTime(QStringLiteral("hh:mm:ss"), Sysutils::QTimeToDateTime(time));
}

// Family name, first name and national number, or the birth date when the
// national number is unknown.
template <class M>
QString PersoonTekst(const M& map)
{
    // The birth date is taken as the field's own text. With number and birth date both empty the
    // brackets stay, with nothing between them.
    QString nummer = Str(map.LL_Rijksregisternummer);
    if (nummer.isEmpty())
        nummer = Str(map.LL_Geboortedatum);
    return Sysutils::Format(QStringLiteral("%s %s (%s)"), {Str(map.LL_Naam), Str(map.LL_Voornaam), nummer});
}

// The loader of a family only reads maps of its own family.
template <class M>
M& EigenMap(TWebServiceCallFieldMap* fieldMap)
{
    // A failed cast of a reference throws std::bad_cast, and a null map is made to fail the same
    // way. The cast also accepts maps derived from M, so a TDSLLKenmerkFieldmap would pass as a
    // TDSGeregistreerdPersoonFieldmap; what it stops is a map of another branch.
    if (!fieldMap)
        throw std::bad_cast();
    return dynamic_cast<M&>(*fieldMap);
}

QString D(int callType)
{
    return TDiscimusUtils::DiscimusCallTypeToString(callType);
}

QString V(int callType)
{
    return TDavinciUtils::DavinciCallTypeToString(callType);
}

} // namespace

// --- attempts

QString TWebserviceCallDetail::GetOmschrijving() const
{
    // Error code 0 means success and leaves the prefix out; code 12 puts "Fout 12" between angle
    // brackets after the moment and the colon.
    const QString fout = FFoutCode != 0 ? Sysutils::Format(QStringLiteral("<Fout %d> "), {FFoutCode}) : QString();
    return Sysutils::Format(QStringLiteral("%s: %s%s"),
                            {Sysutils::DateTimeToStr(Sysutils::QDateTimeToDateTime(FLaatsteDatum)), fout,
                             FFoutOmschrijving});
}

void TWebserviceCallDetail::LoadfromDataset(const TWebserviceCallDetailFieldmap& fieldmap)
{
    FDetailID = Id32(fieldmap.DetailID);
    FFoutCode = fieldmap.FoutCode->AsInteger();
    FFoutKort = fieldmap.FoutKort->AsString();
    FFoutOmschrijving = fieldmap.FoutOmschrijving->AsString();
    FCount = fieldmap.Count->AsInteger();
    FLaatsteDatum = Moment(fieldmap.LaatsteDatum);
}

TWebServiceCallDetails::TWebServiceCallDetails() = default;
TWebServiceCallDetails::~TWebServiceCallDetails() = default;

TWebserviceCallDetail* TWebServiceCallDetails::Add()
{
    // The list owns the attempt. The returned pointer stays valid while further attempts are
    // added, because the vector moves the unique_ptr and not the object.
    FItems.push_back(std::make_unique<TWebserviceCallDetail>());
    return FItems.back().get();
}

TWebserviceCallDetail* TWebServiceCallDetails::GetItem(int index) const
{
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= Count())
        Qumoutils::RaiseQumoError(QStringLiteral("Poging %d bestaat niet"), {index});
    return FItems[static_cast<size_t>(index)].get();
}

// Appends to what the list holds: a second load of the same data set lists its attempts twice. The
// data set is left at its end.
void TWebServiceCallDetails::LoadFromDataset(TDataSet* dataset, const TWebserviceCallDetailFieldmap* fieldmap)
{
    // Bof and Eof are both true on a data set without rows, so an empty one returns before a field
    // map is built.
    if (!dataset || (dataset->Bof() && dataset->Eof()))
        return;
    std::unique_ptr<TWebserviceCallDetailFieldmap> eigen;
    if (!fieldmap) {
        eigen = std::make_unique<TWebserviceCallDetailFieldmap>(dataset);
        fieldmap = eigen.get();
    }
    dataset->First();
    while (!dataset->Eof()) {
        Add()->LoadfromDataset(*fieldmap);
        dataset->Next();
    }
}

// --- one call

TWebserviceCallDisplay::TWebserviceCallDisplay()
    : FDetails(std::make_unique<TWebServiceCallDetails>())
{
}

TWebserviceCallDisplay::~TWebserviceCallDisplay() = default;

QString TWebserviceCallDisplay::GetOmschrijving() const
{
    return FOmschrijving;
}

void TWebserviceCallDisplay::SetOmschrijving(const QString& value)
{
    FOmschrijving = value;
}

// Loads the common columns and is called first by each family's loader. Later steps depend on it:
// CallType() picks texts and relevance, and DepartementID() appears in the description of a
// TDSLLKenmerk.
void TWebserviceCallDisplay::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    if (!fieldMap)
        throw std::bad_cast();
    const TWebServiceCallFieldMap& m = *fieldMap;
    FID = Id32(m.CallID);
    FDepartementID = m.DepartementID->AsLargeInt();
    FCallType = m.CallType->AsInteger();
    FCallStatus = EersteTeken(m.Status);
    FCallFoutcode = EersteTeken(m.FoutCode);
    FEerste = Moment(m.EersteCall);
    FLaatste = Moment(m.LaatsteCall);
    FGestuurdDoor = Sysutils::Format(QStringLiteral("%s %s (%s)"),
                                     {m.PersoneelNaam->AsString(), m.PersoneelVoorNaam->AsString(),
                                      m.PersoneelRijksRegisterNR->AsString()});
    FGestuurdDoorID = m.PersoneelID->AsInteger();
    FSchoolID = m.SchoolID->AsInteger();
    FFlags = m.Flags->AsInteger();
    FStatusObject = m.StatusObject->AsInteger();
}

bool TWebserviceCallDisplay::RelevantOnDate(const QDate&) const
{
    return true;
}

TWebserviceCallDetail* TWebserviceCallDisplay::AddDetail(int anID, int aFoutCode, int aCount, const QDateTime& aDatum,
                                                         const QString& aKorteOmschr, const QString& aLangeOmschr)
{
    TWebserviceCallDetail* detail = FDetails->Add();
    detail->SetDetailID(anID);
    detail->SetFoutCode(aFoutCode);
    detail->SetCount(aCount);
    detail->SetFoutKort(aKorteOmschr);
    detail->SetFoutOmschrijving(aLangeOmschr);
    FLaatste = aDatum;
    return detail;
}

TWebserviceCallDetail* TWebserviceCallDisplay::GetLastDetail() const
{
    TWebserviceCallDetail* result = nullptr;
    for (int i = 0; i < FDetails->Count(); ++i) {
        TWebserviceCallDetail* detail = FDetails->GetItem(i);
        // Strictly later, so of two attempts with the same moment the first listed stays. A call
        // without attempts gives nullptr.
        if (!result || detail->LaatsteDatum() > result->LaatsteDatum())
            result = detail;
    }
    return result;
}

TWebserviceCallDetail* TWebserviceCallDisplay::GetLastError() const
{
    // Only attempts that failed compete: a success is no error, and the
    // latest failure wins wherever it is listed.
    TWebserviceCallDetail* result = nullptr;
    for (int i = 0; i < FDetails->Count(); ++i) {
        TWebserviceCallDetail* detail = FDetails->GetItem(i);
        if (detail->FoutCode() == 0)
            continue;
        // Ties go to the first listed, as in GetLastDetail; the result is nullptr when no attempt
        // failed.
        if (!result || detail->LaatsteDatum() > result->LaatsteDatum())
            result = detail;
    }
    return result;
}

// --- families

namespace {

// Takes the call type just to fit the CallText slot of the table below; one type, 14, is
// registered for this family.
QString DumpInstelling(int)
{
    return QStringLiteral("Dump instelling");
}

QString KBI(int callType)
{
    return Webservicecalls::KBICallTypeToString(callType);
}

QString DKO(int callType)
{
    return Webservicecalls::DiscimusDKOCallTypeToString(callType);
}

} // namespace

// What each family's call did and what record it is about, a row a family.
#define QUMO_WSC_TEKSTEN(Cls, CallText, Record)                                 \
    QString Cls::GetCallOmschrijving() const { return CallText(CallType()); }   \
    QString Cls::GetRecordOmschrijving() const { return QStringLiteral(Record); }

// The second argument names a function from call type to text, so the first text follows the
// call's type at the time of asking; the third is the same for the whole family. A new family
// needs a row here, a loader and a registration in RegistreerAlles.
QUMO_WSC_TEKSTEN(TDSGeregistreerdPersoon, D, "Leerling")
QUMO_WSC_TEKSTEN(TDSTuchtmelding, D, "Tuchtmeldingen")
QUMO_WSC_TEKSTEN(TDSInschrijvingenSchoolloopbaan, D, "Inschrijvingen schoolloopbaan")
QUMO_WSC_TEKSTEN(TDSStudieBewijzen, D, "Raadpleging studiebewijzen")
QUMO_WSC_TEKSTEN(TDSCLB, D, "Raadpleging CLB")
QUMO_WSC_TEKSTEN(TDSInschrijving, D, "Inschrijving")
QUMO_WSC_TEKSTEN(TDSHBOInschrijvingAdm, D, "Loopbaan")
QUMO_WSC_TEKSTEN(TDSInschrijvingAdm, D, "Loopbaan")
QUMO_WSC_TEKSTEN(TDSDumpInstelling, DumpInstelling, "Instelling")
QUMO_WSC_TEKSTEN(TDSAanwezigheid, D, "Aanwezigheidinformatie ")
QUMO_WSC_TEKSTEN(TDSLLKenmerk, D, "Leerling kenmerken")
QUMO_WSC_TEKSTEN(TDSLLOndersteuning, D, "Ondersteuningen")
QUMO_WSC_TEKSTEN(TDSInschrijvingenInternaat, D, "Inschrijvingen internaat")
QUMO_WSC_TEKSTEN(TDSWeigering, D, "Weigeringen")
QUMO_WSC_TEKSTEN(TDVGeregistreerdPersoon, V, "Geregistreerd persoon")
QUMO_WSC_TEKSTEN(TDVRaadpleegStudiebewijs, V, "Raadpleging studiebewijzen")
QUMO_WSC_TEKSTEN(TDVIngerichteOpleidingsVariant, V, "Ingerichte opleidingsvariant")
QUMO_WSC_TEKSTEN(TDVIngerichteModuleVariant, V, "Ingerichte modulevariant")
QUMO_WSC_TEKSTEN(TDVLes, V, "Les")
QUMO_WSC_TEKSTEN(TDVAanmelding, V, "Aanmelding")
QUMO_WSC_TEKSTEN(TDVPlaatsing, V, "Plaatsing")
QUMO_WSC_TEKSTEN(TDVParticipatie, V, "Participatie")
QUMO_WSC_TEKSTEN(TDVStudieBewijs, V, "Studiebewijs")
QUMO_WSC_TEKSTEN(TDVOverdracht, V, "Overdracht")
QUMO_WSC_TEKSTEN(TDVVrijstelling, V, "Vrijstelling")
QUMO_WSC_TEKSTEN(TKBIDossier, KBI, "KBI Dossier")
QUMO_WSC_TEKSTEN(TKBITestResultaat, KBI, "KBI Testresultaat")
QUMO_WSC_TEKSTEN(TDSDKOGeregistreerdPersoon, DKO, "Leerling DKO")
QUMO_WSC_TEKSTEN(TDSDKOInschrijving, DKO, "Inschrijving DKO")

#undef QUMO_WSC_TEKSTEN

// Person-bound calls that describe themselves by the person alone.
#define QUMO_WSC_PERSOON(Cls, Map, Relevant)                                    \
    void Cls::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)                \
    {                                                                           \
        TWebserviceCallDisplay::LoadFromDataset(fieldMap);                      \
        SetOmschrijving(PersoonTekst(EigenMap<Map>(fieldMap)));                 \
    }                                                                           \
    bool Cls::RelevantOnDate(const QDate&) const { return Relevant; }

QUMO_WSC_PERSOON(TDSGeregistreerdPersoon, TDSGeregistreerdPersoonFieldmap, CallType() <= 3)
QUMO_WSC_PERSOON(TDSTuchtmelding, TDSTuchtmeldingFieldMap, true)
QUMO_WSC_PERSOON(TDSInschrijvingenSchoolloopbaan, TDSInschrijvingenSchoolloopbaanFieldMap, false)
QUMO_WSC_PERSOON(TDSStudieBewijzen, TDSStudieBewijzenFieldMap, false)
QUMO_WSC_PERSOON(TDSCLB, TDSCLBFieldMap, false)
QUMO_WSC_PERSOON(TDVGeregistreerdPersoon, TDVGeregistreerdPersoonFieldMap,
                 (CallType() >= 1012 && CallType() <= 1014) || (CallType() == 1016 && IsHvnCall()))
QUMO_WSC_PERSOON(TDVRaadpleegStudiebewijs, TDVRaadpleegStudiebewijsFieldmap, false)
QUMO_WSC_PERSOON(TDSDKOGeregistreerdPersoon, TDSDKOGeregistreerdPersoonFieldmap, CallType() <= 3003)

#undef QUMO_WSC_PERSOON

namespace {

QString VanTot(const QDate& van, const QDate& tot)
{
    // Both dates have to lie after day 0; if either is missing the period is not shown at all.
    if (!NaDagNul(van) || !NaDagNul(tot))
        return cVerwijderd;
    return Sysutils::Format(QStringLiteral("%s - %s"), {KorteDatum(van), KorteDatum(tot)});
}

// The period of an enrolment or career line, as its family's map reads it.
template <class M>
void LaadPeriode(TWscPeriode& call, TWebServiceCallFieldMap* fieldMap)
{
    // The cast goes to the family's map first and from there to the shared group: the group struct
    // has no link to TWebServiceCallFieldMap, and going through M checks the family.
    const TWscPeriodeVelden& m = EigenMap<M>(fieldMap);
    call.Van = Dat(m.Van);
    call.Tot = Dat(m.Tot);
}

} // namespace

void TDSInschrijving::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    LaadPeriode<TDSInschrijvingFieldmap>(*this, fieldMap);
    SetOmschrijving(VanTot(Van, Tot));
}
bool TDSInschrijving::RelevantOnDate(const QDate& aDate) const
{
    // Types 6 to 8 count on each day of the enrolment, first and last included; type 9 counts on
    // none.
    return Tussen(Van, aDate, Tot) && CallType() != 9;
}

void TDSHBOInschrijvingAdm::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    LaadPeriode<TDSHBOInschrijvingAdmFieldmap>(*this, fieldMap);
    SetOmschrijving(VanTot(Van, Tot));
}
bool TDSHBOInschrijvingAdm::RelevantOnDate(const QDate& aDate) const
{
    return Tussen(Van, aDate, Tot);
}

void TDSInschrijvingAdm::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    LaadPeriode<TDSInschrijvingAdmFieldmap>(*this, fieldMap);
    // A second cast, because LaadPeriode sees just Van and Tot while the class code and name are
    // members of this family's map.
    const auto& m = EigenMap<TDSInschrijvingAdmFieldmap>(fieldMap);
    if (!NaDagNul(Van) || !NaDagNul(Tot))
        SetOmschrijving(cVerwijderd);
    else
        SetOmschrijving(Sysutils::Format(QStringLiteral("%s - %s: %s %s"),
                                         {KorteDatum(Van), KorteDatum(Tot), Str(m.KL_Code), Str(m.KL_Omschrijving)}));
}
bool TDSInschrijvingAdm::RelevantOnDate(const QDate& aDate) const
{
    // Of types 10 to 13, the last counts on no date.
    return Tussen(Van, aDate, Tot) && CallType() != 13;
}

void TDSDumpInstelling::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TDSDumpInstellingFieldMap>(fieldMap);
    SetOmschrijving(Sysutils::Format(QStringLiteral("%s - %s"), {Str(m.IS_Code), Str(m.IS_Omschrijving)}));
}

void TDSAanwezigheid::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TDSAanwezigheidFieldmap>(fieldMap);
    // A column that is missing leaves the member as it was, where Dat and Str would have
    // overwritten it with an empty value.
    if (m.Datum)
        Datum = Dat(m.Datum);
    if (m.Code)
        Code = m.Code->AsString();
    if (m.Dagdeel)
        Dagdeel = m.Dagdeel->AsString();
    if (!NaDagNul(Datum))
        SetOmschrijving(cVerwijderd);
    else
        SetOmschrijving(Sysutils::Format(QStringLiteral("Datum %s, dagdeel %s, code %s"),
                                         {KorteDatum(Datum), Dagdeel, Code}));
}

void TDSLLKenmerk::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TDSLLKenmerkFieldmap>(fieldMap);
    // A missing column means the query does not fit this family and is raised as an error; a null
    // value in it is accepted and reads as no date.
    if (!m.datum)
        Qumoutils::RaiseQumoError(QStringLiteral("Datum veld niet gevonden. Meld dit aan QUMO a.u.b."));
    FormulierDatum = Dat(m.datum);
    if (m.DepartementID->IsNull()) {
        SetOmschrijving(cVerwijderd);
    } else {
        QString nummer = Str(m.LL_Rijksregisternummer);
        if (nummer.isEmpty())
            nummer = Str(m.LL_Geboortedatum);
        SetOmschrijving(Sysutils::Format(QStringLiteral("%s %s (%s), %d"),
                                         {Str(m.LL_Naam), Str(m.LL_Voornaam), nummer, DepartementID()}));
    }
}
bool TDSLLKenmerk::RelevantOnDate(const QDate& aDate) const
{
    // Counts from the day of the form on, without an end. A missing form date becomes day 0, so
    // dates from 30 December 1899 on pass. Types 203 and 204 of the range 200 to 204 count on no
    // date.
    return CallType() != 203 && CallType() != 204 && aDate.isValid() && aDate >= OfDagNul(FormulierDatum);
}

namespace {

QString SchooljaarTekst(int schooljaar)
{
    // 2023 gives "2023-2024"; 0 or less means no year is known.
    if (schooljaar <= 0)
        return cVerwijderd;
    return QStringLiteral("%1-%2").arg(schooljaar).arg(schooljaar + 1);
}

// 1 September of the year through 30 June of the next; no year, no school year.
bool InSchooljaar(int schooljaar, const QDate& d)
{
    if (schooljaar <= 0 || !d.isValid())
        return false;
    // For 2023 the range is 1 September 2023 through 30 June 2024, so 15 August 2024 falls in
    // neither 2023 nor 2024.
    return QDate(schooljaar, 9, 1) <= d && d <= QDate(schooljaar + 1, 6, 30);
}

// The school year of a support or boarding call, as its family's map reads it.
template <class M>
QString LaadSchooljaar(TWscSchooljaar& call, TWebServiceCallFieldMap* fieldMap)
{
    const TWscSchooljaarVelden& m = EigenMap<M>(fieldMap);
    // Without the column the call keeps the year it had, and the text is made from that year.
    if (m.Schooljaar)
        call.Schooljaar = m.Schooljaar->AsInteger();
    return SchooljaarTekst(call.Schooljaar);
}

} // namespace

void TDSLLOndersteuning::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    SetOmschrijving(LaadSchooljaar<TDSLLOndersteuningFieldMap>(*this, fieldMap));
}
bool TDSLLOndersteuning::RelevantOnDate(const QDate& aDate) const
{
    // Type 601 counts on no date, which leaves 600.
    return InSchooljaar(Schooljaar, aDate) && CallType() != 601;
}

void TDSInschrijvingenInternaat::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    SetOmschrijving(LaadSchooljaar<TDSInschrijvingenInternaatFieldmap>(*this, fieldMap));
}
bool TDSInschrijvingenInternaat::RelevantOnDate(const QDate& aDate) const
{
    return InSchooljaar(Schooljaar, aDate) && CallType() != 701;
}

void TDSWeigering::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TDSWeigeringFieldmap>(fieldMap);
    Tijdstip = Moment(m.DWETIJDSTIP);
    // The text uses the field's own notation, so the field is tested here and not Tijdstip.
    if (!m.DWETIJDSTIP || m.DWETIJDSTIP->IsNull())
        SetOmschrijving(cVerwijderd);
    else
        SetOmschrijving(Sysutils::Format(QStringLiteral("Tijdstip weigering: %s"), {m.DWETIJDSTIP->AsString()}));
}
bool TDSWeigering::RelevantOnDate(const QDate&) const
{
    // The date asked for plays no part: a refusal counts on each date once its moment converts to
    // more than 0.
    return Sysutils::QDateTimeToDateTime(Tijdstip) > 0;
}

namespace {

// A course variant: its id, its period and "from - to: code description".
void LaadVariant(TWebserviceCallDisplay& call, TWscPeriode& periode, int& id, const TField* idVeld,
                 const TField* van, const TField* tot, const TField* code, const TField* omschrijving)
{
    // The fields come in one by one because the two variant maps name their columns differently.
    // The call and the period are two base views of one object, which is why the callers pass
    // *this twice.
    id = Int(idVeld);
    periode.Van = Dat(van);
    periode.Tot = Dat(tot);
    call.SetOmschrijving(Sysutils::Format(QStringLiteral("%s - %s: %s %s"),
                                          {KorteDatum(periode.Van), KorteDatum(periode.Tot), Str(code),
                                           Str(omschrijving)}));
}

} // namespace

void TDVIngerichteOpleidingsVariant::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TDVOpleidingsvariantFieldMap>(fieldMap);
    LaadVariant(*this, *this, CIOID, m.CIO_ID, m.CIO_VAN, m.CIO_TOT, m.VOO_CODE, m.VOO_OMSCHRIJVING);
}

void TDVIngerichteModuleVariant::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TDVModuleVariantFieldMap>(fieldMap);
    LaadVariant(*this, *this, IMVID, m.IMV_ID, m.IMV_VAN, m.IMV_TOT, m.IMV_AFKORTING, m.IMV_OMSCHRIJVING);
}

void TDVLes::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TDVLesFieldMap>(fieldMap);
    VWLID = Int(m.VWL_ID);
    Datum = Dat(m.VWL_Datum);
    Lesvan = Tijd(m.VWL_LESVAN);
    LesTot = Tijd(m.VWL_LESTot);
    SetOmschrijving(Sysutils::Format(QStringLiteral("%s van %s tot %s module var %s"),
                                     {DagMaandJaar(Datum), UurMinSec(Lesvan), UurMinSec(LesTot), Str(m.IMV_AFKORTING)}));
}
bool TDVLes::RelevantOnDate(const QDate&) const
{
    return CallType() != 1011;
}

namespace {

// A registration or placement; `hvnFormaat` describes a nursing one.
template <class M>
void LaadAanmelding(TWebserviceCallDisplay& call, TWscAanmelding& a, TWebServiceCallFieldMap* fieldMap,
                    const char* hvnFormaat)
{
    const TWscAanmeldingVelden& m = EigenMap<M>(fieldMap);
    a.IMVAFKORTING = Str(m.IMV_AFKORTING);
    a.IMVOMSCHRIJVING = Str(m.IMV_OMSCHRIJVING);
    a.VOOOMSCHRIJVING = Str(m.VOO_OMSCHRIJVING);
    a.VWIINSCHRIJVINGOP = Dat(m.VWI_INSCHRIJVINGOP);
    // Relies on SetIsHvnCall before loading, with the same flag the field map was built with. A
    // nursing map leaves VL_VAN and VL_TOT null, so VLVAN and VLTOT are filled in the other branch
    // alone.
    if (call.IsHvnCall()) {
        // hvnFormaat must hold exactly three %s, in the order date, module variant, course
        // variant.
        call.SetOmschrijving(Sysutils::Format(QString::fromLatin1(hvnFormaat),
                                              {DagMaandJaar(a.VWIINSCHRIJVINGOP), a.IMVAFKORTING,
                                               a.VOOOMSCHRIJVING}));
    } else {
        a.VLVAN = Dat(m.VL_VAN);
        a.VLTOT = Dat(m.VL_TOT);
        call.SetOmschrijving(Sysutils::Format(QStringLiteral("van %s tot %s, modulevar %s, opleidingsvar %s"),
                                              {DagMaandJaar(a.VLVAN), DagMaandJaar(a.VLTOT), a.IMVAFKORTING,
                                               a.VOOOMSCHRIJVING}));
    }
}

// A nursing registration counts always; another within its period unless
// its call type ended it.
bool AanmeldingRelevant(const TWebserviceCallDisplay& call, const TWscAanmelding& a, const QDate& aDate,
                        int eindType)
{
    // Has to come before the period test: a nursing registration has no period, so both ends would
    // become day 0 and no present date would fall within.
    if (call.IsHvnCall())
        return true;
    return Tussen(a.VLVAN, aDate, a.VLTOT) && call.CallType() != eindType;
}

} // namespace

void TDVAanmelding::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    LaadAanmelding<TDVAanmeldingFieldMap>(*this, *this, fieldMap,
                                          "aanmeldingsdatum %s, modulevar %s, opleidingsvar %s");
}
bool TDVAanmelding::RelevantOnDate(const QDate& aDate) const
{
    // 1020 is the type that ends a registration; 1017 to 1019 count within the period.
    return AanmeldingRelevant(*this, *this, aDate, 1020);
}

void TDVPlaatsing::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    LaadAanmelding<TDVPlaatsingFieldMap>(*this, *this, fieldMap,
                                         "Aanmeldingsdatum %s, modulevar %s, opleidingsvar %s");
}
bool TDVPlaatsing::RelevantOnDate(const QDate& aDate) const
{
    // 1024 plays that part for placements; 1021, 1022, 1023 and 1032 count within the period.
    return AanmeldingRelevant(*this, *this, aDate, 1024);
}

namespace {

QString CursistTekst(const TWscCursistVelden& m)
{
    return Str(m.LL_NAAM) + QLatin1Char(' ') + Str(m.LL_VOORNAAM);
}

} // namespace

void TDVParticipatie::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TDVParticipatieFieldMap>(fieldMap);
    VWPCode = Str(m.VWP_CODE);
    VWPDATUm = Dat(m.VWP_DATUM);
    IMVAfkorting = Str(m.IMV_AFKORTING);
    Cursist = CursistTekst(m);
    SetOmschrijving(Sysutils::Format(QStringLiteral("%s, Datum %s,  code %s, Ingerichte mod. var. %s"),
                                     {Cursist, DagMaandJaar(VWPDATUm), VWPCode, IMVAfkorting}));
}
bool TDVParticipatie::RelevantOnDate(const QDate& aDate) const
{
    const QDate van = OfDagNul(VWPDATUm);
    // A participation counts from its lesson date through 31 days later: for 10 January 2024 that
    // is up to and including 10 February 2024. Without a date the window starts at day 0 and ends
    // on 30 January 1900.
    return aDate.isValid() && van <= aDate && aDate <= van.addDays(31) && CallType() >= 1025 && CallType() <= 1027;
}

void TDVStudieBewijs::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TDVStudieBewijsfieldmap>(fieldMap);
    SetOmschrijving(Sysutils::Format(QStringLiteral("%s %s %s"),
                                     {CursistTekst(m), Str(m.VAT_CODE), DagMaandJaar(Dat(m.VGT_DATUM))}));
}

void TKBIDossier::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    SetOmschrijving(Str(EigenMap<TKBIDossierFieldMap>(fieldMap).INSZ));
}

void TKBITestResultaat::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TKBITestResultaatFieldMap>(fieldMap);
    SetOmschrijving(Sysutils::Format(QStringLiteral("%s %s"), {Str(m.TESTCODE), DagMaandJaar(Dat(m.TESTDATUM))}));
}

void TDSDKOInschrijving::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    SJOmschr = Str(EigenMap<TDSDKOInschrijvingFieldmap>(fieldMap).SJOmschr);
    SetOmschrijving(SJOmschr);
}
bool TDSDKOInschrijving::RelevantOnDate(const QDate&) const
{
    // 3012 is the type that consults enrolments; 3011 and 3013 count on each date.
    return CallType() != 3012;
}

void TDVOverdracht::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    // The result is dropped: the cast is here to throw std::bad_cast on a map of another family,
    // as in the other loaders. The family has no columns of its own, hence the empty description.
    EigenMap<TDVOverdrachtFieldMap>(fieldMap);
    SetOmschrijving(QString());
}

void TDVVrijstelling::LoadFromDataset(TWebServiceCallFieldMap* fieldMap)
{
    TWebserviceCallDisplay::LoadFromDataset(fieldMap);
    const auto& m = EigenMap<TDVVrijstellingFieldmap>(fieldMap);
    SetOmschrijving(Sysutils::Format(QStringLiteral("%s %s %s %s"),
                                     {CursistTekst(m), Str(m.VMV_CODE), Str(m.VOM_OMSCHRIJVING),
                                      DagMaandJaar(Dat(m.VVS_DATUM))}));
}

// --- list

TWebserviceCallDisplays::TWebserviceCallDisplays() = default;

TWebserviceCallDisplays::~TWebserviceCallDisplays()
{
    Clear();
}

void TWebserviceCallDisplays::Add(TWebserviceCallDisplay* WSC)
{
    // Takes ownership. The duplicate test keeps a call from being deleted twice in Clear; null is
    // ignored. The search runs through the whole list, so filling it costs time that grows with
    // the square of the number of calls.
    if (WSC && !FList.contains(WSC))
        FList.append(WSC);
}

void TWebserviceCallDisplays::Clear()
{
    // Deletes the calls before the pointers are dropped; pointers obtained from GetWSC are invalid
    // afterwards.
    qDeleteAll(FList);
    FList.clear();
}

TWebserviceCallDisplay* TWebserviceCallDisplays::GetWSC(int index) const
{
    if (index < 0 || index >= FList.count())
        Qumoutils::RaiseQumoError(QStringLiteral("Oproep %d bestaat niet"), {index});
    return FList.at(index);
}

void TWebserviceCallDisplays::LoadFromDataset(TDataSet* dataset)
{
    // Done before the empty test, so a null or empty data set leaves an empty list and not the
    // previous calls.
    Clear();
    if (!dataset || (dataset->Bof() && dataset->Eof()))
        return;
    // One test for the whole data set: the flag goes to the maps and to the calls alike, which
    // keeps the two in step.
    const bool hvn = dataset->FindField(QStringLiteral("HA_ID")) != nullptr;
    TWebserviceCallDisplayManager& manager = Webservicecalls::WebServiceCallDisplayManager();

    // One map per type and not per family: types 1 to 5 get five maps of the same class. The calls
    // read through them while loading and do not keep them, so the maps can go at the end of this
    // method.
    std::map<int, std::unique_ptr<TWebServiceCallFieldMap>> maps;
    // The ranges enclose the types of RegistreerAlles, gaps included; a number without a
    // registration gives no factory and is passed over. A type registered outside these ranges
    // gets no map, so its rows would be skipped: a new series needs a range here.
    const std::pair<int, int> bereiken[] = {{1, 803}, {1001, 1043}, {2001, 2006}, {3001, 3013}};
    for (const auto& [van, tot] : bereiken)
        for (int type = van; type <= tot; ++type)
            if (TWebserviceCallFieldmapClass mapClass = manager.GetFieldMapForType(type))
                maps[type].reset(mapClass(dataset, hvn));

    dataset->First();
    TField* callType = dataset->FieldByName(QStringLiteral("WC_CallType"));
    while (!dataset->Eof()) {
        const int type = callType->AsInteger();
        const TWebserviceCallDisplayClass displayClass = manager.GetClassForType(type);
        const auto map = maps.find(type);
        // Rows of an unregistered type, such as 15 or 1028, are skipped without a message.
        if (displayClass && map != maps.end()) {
            // Held by a unique_ptr because loading can throw, for a missing form date column for
            // instance; the list takes over after the load has succeeded.
            std::unique_ptr<TWebserviceCallDisplay> call(displayClass());
            // Set before the load, since LaadAanmelding branches on it.
            call->SetIsHvnCall(hvn);
            call->LoadFromDataset(map->second.get());
            Add(call.release());
        }
        dataset->Next();
    }
}

// --- registry

TWSCDRegistratie* TWSCDRegistraties::AddRegistratie(int aType, TWebserviceCallDisplayClass aClass,
                                                    TWebserviceCallFieldmapClass aFieldMap)
{
    // No test for a type that is already there: the new registration is appended and Find prefers
    // it.
    auto item = std::make_unique<TWSCDRegistratie>();
    item->SetTheType(aType);
    item->SetTheClass(aClass);
    item->SetTheFieldMap(aFieldMap);
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

TWSCDRegistratie* TWSCDRegistraties::Getregistratie(int index) const
{
    if (index < 0 || index >= Count())
        Qumoutils::RaiseQumoError(QStringLiteral("Registratie %d bestaat niet"), {index});
    return FItems[static_cast<size_t>(index)].get();
}

void TWebserviceCallDisplayManager::RegisterWebserviceCallDisplay(int aType, TWebserviceCallDisplayClass aClass,
                                                                  TWebserviceCallFieldmapClass aFieldmap)
{
    FRegistraties.AddRegistratie(aType, aClass, aFieldmap);
}

void TWebserviceCallDisplayManager::RegisterWebserviceCallDisplay(std::initializer_list<int> TypeList,
                                                                  TWebserviceCallDisplayClass aClass,
                                                                  TWebserviceCallFieldmapClass aFieldmap)
{
    for (int type : TypeList)
        FRegistraties.AddRegistratie(type, aClass, aFieldmap);
}

const TWSCDRegistratie* TWebserviceCallDisplayManager::Find(int aType) const
{
    // From the back, so that the latest registration of a type wins over earlier ones.
    for (int i = FRegistraties.Count() - 1; i >= 0; --i) {
        const TWSCDRegistratie* item = FRegistraties.Getregistratie(i);
        if (item->TheType() == aType)
            return item;
    }
    return nullptr;
}

TWebserviceCallDisplayClass TWebserviceCallDisplayManager::GetClassForType(int aType) const
{
    const TWSCDRegistratie* item = Find(aType);
    return item ? item->TheClass() : nullptr;
}

TWebserviceCallFieldmapClass TWebserviceCallDisplayManager::GetFieldMapForType(int aType) const
{
    // Class and map come from the same registration, so the pair stays matched when a type is
    // registered again.
    const TWSCDRegistratie* item = Find(aType);
    return item ? item->TheFieldMap() : nullptr;
}

namespace {

template <int Van, int Tot>
constexpr auto Bereik()
{
    // Both ends are included: 6 and 9 give the four types 6, 7, 8 and 9, and 14 with 14 gives a
    // single one.
    std::array<int, Tot - Van + 1> result{};
    for (int i = 0; i <= Tot - Van; ++i)
        result[static_cast<size_t>(i)] = Van + i;
    return result;
}

template <class C, class M, size_t N>
void Registreer(TWebserviceCallDisplayManager& manager, const std::array<int, N>& types)
{
    // C and M have to belong together, since C's loader casts the map to the type named there. A
    // wrong pair compiles and shows itself as std::bad_cast when the first row of that type is
    // loaded.
    for (int type : types)
        manager.RegisterWebserviceCallDisplay(type, &CreateWebserviceCallDisplay<C>, &CreateWebserviceCallFieldmap<M>);
}

void RegistreerAlles(TWebserviceCallDisplayManager& m)
{
    // No type occurs twice, so the order of these lines has no effect. Numbers that no line
    // covers, such as 15, 17, 1037 and 2001, have no family.
    Registreer<TDSGeregistreerdPersoon, TDSGeregistreerdPersoonFieldmap>(m, Bereik<1, 5>());
    Registreer<TDSInschrijving, TDSInschrijvingFieldmap>(m, Bereik<6, 9>());
    Registreer<TDSHBOInschrijvingAdm, TDSHBOInschrijvingAdmFieldmap>(m, Bereik<18, 21>());
    Registreer<TDSInschrijvingAdm, TDSInschrijvingAdmFieldmap>(m, Bereik<10, 13>());
    Registreer<TDSDumpInstelling, TDSDumpInstellingFieldMap>(m, Bereik<14, 14>());
    Registreer<TDSAanwezigheid, TDSAanwezigheidFieldmap>(m, Bereik<100, 102>());
    Registreer<TDSLLKenmerk, TDSLLKenmerkFieldmap>(m, Bereik<200, 204>());
    Registreer<TDSTuchtmelding, TDSTuchtmeldingFieldMap>(m, Bereik<500, 502>());
    Registreer<TDSLLOndersteuning, TDSLLOndersteuningFieldMap>(m, Bereik<600, 601>());
    Registreer<TDSInschrijvingenInternaat, TDSInschrijvingenInternaatFieldmap>(m, Bereik<700, 701>());
    Registreer<TDSInschrijvingenSchoolloopbaan, TDSInschrijvingenSchoolloopbaanFieldMap>(m, Bereik<16, 16>());
    Registreer<TDSStudieBewijzen, TDSStudieBewijzenFieldMap>(m, Bereik<401, 401>());
    Registreer<TDSCLB, TDSCLBFieldMap>(m, Bereik<750, 750>());
    Registreer<TDSWeigering, TDSWeigeringFieldmap>(m, Bereik<800, 803>());
    Registreer<TDVIngerichteOpleidingsVariant, TDVOpleidingsvariantFieldMap>(m, Bereik<1001, 1003>());
    Registreer<TDVIngerichteModuleVariant, TDVModuleVariantFieldMap>(m, Bereik<1004, 1007>());
    Registreer<TDVLes, TDVLesFieldMap>(m, Bereik<1008, 1011>());
    Registreer<TDVGeregistreerdPersoon, TDVGeregistreerdPersoonFieldMap>(m, Bereik<1012, 1016>());
    Registreer<TDVAanmelding, TDVAanmeldingFieldMap>(m, Bereik<1017, 1020>());
    Registreer<TDVPlaatsing, TDVPlaatsingFieldMap>(m, std::array<int, 5>{1021, 1022, 1023, 1024, 1032});
    Registreer<TDVParticipatie, TDVParticipatieFieldMap>(m, Bereik<1025, 1027>());
    Registreer<TDVStudieBewijs, TDVStudieBewijsfieldmap>(m, Bereik<1033, 1035>());
    Registreer<TDVRaadpleegStudiebewijs, TDVRaadpleegStudiebewijsFieldmap>(m, Bereik<1036, 1036>());
    Registreer<TKBIDossier, TKBIDossierFieldMap>(m, Bereik<2002, 2002>());
    Registreer<TKBITestResultaat, TKBITestResultaatFieldMap>(m, std::array<int, 4>{2006, 2003, 2004, 2005});
    Registreer<TDSDKOGeregistreerdPersoon, TDSDKOGeregistreerdPersoonFieldmap>(m, Bereik<3001, 3004>());
    Registreer<TDSDKOInschrijving, TDSDKOInschrijvingFieldmap>(m, Bereik<3011, 3013>());
    Registreer<TDVOverdracht, TDVOverdrachtFieldMap>(m, Bereik<1039, 1039>());
    Registreer<TDVVrijstelling, TDVVrijstellingFieldmap>(m, Bereik<1040, 1043>());
}

} // namespace

namespace Webservicecalls {

TWebserviceCallDisplayManager& WebServiceCallDisplayManager()
{
    // Built on first use, and the language guarantees one initialisation even with several
    // threads. The lambda returns a finished manager, so TWebserviceCallDisplayManager must stay
    // movable or copyable. The reference handed out is not const: registrations added later affect
    // later loads.
    static TWebserviceCallDisplayManager manager = [] {
        TWebserviceCallDisplayManager m;
        RegistreerAlles(m);
        return m;
    }();
    return manager;
}

QString KBICallTypeToString(int callType)
{
    // The numbers have to match the KBI types in RegistreerAlles; one added there without a line
    // here gets an empty call description.
    switch (callType) {
    case 2002: return QStringLiteral("Raadpleeg KBI dossier");
    case 2003: return QStringLiteral("Registreer KBI testresultaat");
    case 2004: return QStringLiteral("Wijzig KBI testresultaat");
    case 2005: return QStringLiteral("Annuleer KBI testresultaat");
    case 2006: return QStringLiteral("Raadpleeg KBI testresultaat");
    default: return QString();
    }
}

QString DiscimusDKOCallTypeToString(int callType)
{
    // 3005 to 3010 appear neither here nor in the registry and give an empty text, as does any
    // other number without a case.
    switch (callType) {
    case 3001: return QStringLiteral("Creeer geregistreerd persoon DKO");
    case 3002: return QStringLiteral("Wijzig geregistreerd persoon DKO");
    case 3003: return QStringLiteral("Annuleer geregistreerd persoon DKO");
    case 3004: return QStringLiteral("Raadpleeg geregistreerd persoon DKO");
    case 3011: return QStringLiteral("Synchroniseer inschrijving DKO");
    case 3012: return QStringLiteral("Raadpleeg inschrijvingen DKO");
    case 3013: return QStringLiteral("Annuleer inschrijvingen DKO");
    default: return QString();
    }
}

} // namespace Webservicecalls
