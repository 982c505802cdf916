/*
 * Turns database rows into the Matrix records 0140 to 0142 and 0150 to 0154. A constant table per
 * record type pairs column names with small adaptor functions that read a field and call a setter
 * on the line. BindFields looks the columns up and keeps the field pointers in table order;
 * DoVullijn then runs the adaptors over that list for a line, so binding has to come first. What
 * one column cannot decide alone, such as an address or an exit reason, is settled in a record's
 * VulRecord, which fetches its fields by name through Kolom.
 */
#include "Zerozumatrixvuller.h"

#include "Zerozumatrix.h"
#include "Zerozutekst.h"

#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Textcut.h"
#include "types/Departementutils.h"

#include <QLatin1StringView>

#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace {

using Zerozutekst::TextToInt;
using Zerozutekst::TextToInt64;

// Exactly one plus sign counts as yes; any other text, the empty one included, counts as no.
bool IsPlus(const TField& field)
{
    return field.AsString() == QLatin1String("+");
}

// Monday first, matching day 0 to 6 of TMatrixLesMomenten. The names become part of column names,
// so their spelling and order matter, and the array has to stand before cLesTijdNamen, whose
// initialiser reads it.
const std::array<QLatin1StringView, 7> Dagen = {QLatin1StringView("MAANDAG"),  QLatin1StringView("DINSDAG"),
                                                QLatin1StringView("WOENSDAG"), QLatin1StringView("DONDERDAG"),
                                                QLatin1StringView("VRIJDAG"),  QLatin1StringView("ZATERDAG"),
                                                QLatin1StringView("ZONDAG")};

// Sent when the participant's flags say there is no register number, whatever the column holds.
constexpr qint64 GeenRijksregisternummer = 99999999998LL;
// Sent when the flag is not set but the column gives no usable number.
constexpr qint64 OngekendRijksregisternummer = 99999999999LL;

} // namespace

// ------------------------------------------------------------ TMatrixVuller

TMatrixVuller::~TMatrixVuller() = default;

// Static, so that the CursusCode adaptor, a free function, can call it. Records 0140, 0142, 0150
// and 0153 all derive their course code from KL_ID along this path, which keeps the codes for one
// course equal across records.
QString TMatrixVuller::MakeCursusCode(int id)
{
    return TMatrixUtils::MakeCursusCode(id);
}

// An empty table by default: such a filler binds and sets nothing beyond its base fields and its
// own step.
std::span<const TMatrixVuller::TKolom> TMatrixVuller::Kolommen() const
{
    return {};
}

// Builds FKolommen parallel to Kolommen(): entry i belongs to table row i. DoVullijn and Kolom
// both rely on that, so a row that is not bound still takes a place.
void TMatrixVuller::BindFields()
{
    BindBasis();
    if (MetLoopbaan()) {
        FLLID = FindField(QStringLiteral("LL_ID"));
        FIUID = FindField(QStringLiteral("IU_ID"));
        FCUID = FindField(QStringLiteral("CU_ID"));
    }
    // Binding can happen again after a setting changes; without the clear, the new pointers would
    // be appended behind the old ones and the old ones would still be used.
    FKolommen.clear();
    for (const TKolom& kolom : Kolommen()) {
        TField* veld = nullptr;
        // A row without a Nodig condition is bound unconditionally. With a condition that says no,
        // the column is not looked up at all, so the query need not contain it.
        if (!kolom.Nodig || kolom.Nodig(*this)) {
            const QString naam = QString::fromLatin1(kolom.Naam);
            veld = kolom.Optioneel ? FindField(naam) : FieldByName(naam);
        }
        // Null is stored too. With the class code switched off, row 2 of c150 holds null and
        // KC_PERSOON keeps index 4.
        FKolommen.push_back(veld);
    }
}

// Fills one line in a fixed order: type check, row ids, base fields, table, own step. Later steps
// may read or replace what earlier ones set.
void TMatrixVuller::DoVullijn(TZendingLijn& lijn)
{
    // Has to come before anything is filled: VulBasis and the adaptors use static_cast, which does
    // not notice a line of the wrong type.
    CheckLijn(lijn);
    // The id pointers are null when the query lacks the column, and the line's private field is
    // then left as it was.
    if (FLLID)
        lijn.SetPrivate1(FLLID->AsInteger());
    if (FIUID)
        lijn.SetPrivate2(FIUID->AsInteger());
    if (FCUID)
        lijn.SetPrivate3(FCUID->AsInteger());
    VulBasis(lijn);
    const std::span<const TKolom> tabel = Kolommen();
    for (std::size_t i = 0; i < tabel.size(); ++i) {
        const TKolom& kolom = tabel[i];
        // Asked again for each line, so the answer must still be the one given at binding.
        // Otherwise an adaptor that dereferences its field, such as Geheel, would receive the null
        // stored for a skipped column.
        const bool gebonden = !kolom.Nodig || kolom.Nodig(*this);
        // Rows without an adaptor are bound just so that Kolom can find them later.
        if (kolom.Zet && gebonden)
            kolom.Zet(lijn, FKolommen.at(i));
    }
    // Last, because a record's own corrections work on values the table has already put on the
    // line.
    VulEigen(lijn);
}

void TMatrixVuller::CheckLijn(TZendingLijn&) const {}

// Finds a bound field by its exact, case-sensitive column name. The result is null for a name
// outside the table, for a column skipped or absent at binding, and before binding. VulRecord
// therefore dereferences without a test just for columns its table lists as required.
const TField* TMatrixVuller::Kolom(const char* naam) const
{
    const std::span<const TKolom> tabel = Kolommen();
    for (std::size_t i = 0; i < tabel.size() && i < FKolommen.size(); ++i) {
        if (std::strcmp(tabel[i].Naam, naam) == 0)
            return FKolommen[i];
    }
    return nullptr;
}

void TMatrixVuller::OngeldigeLijn(const std::type_info& verwacht, const TZendingLijn& lijn) const
{
    Error(Sysutils::Format(QStringLiteral("Ongeldige lijn: %s verwacht, %s gekregen."),
                           {Zending::ClassNameOf(verwacht), lijn.ClassName()}));
}

// Reads the number through the field's text. An absent field, a null value or text that is no
// number gives `standaard`; a real 0 stays 0. With a default of 20, null gives 20 and "0" gives 0.
int TMatrixVuller::Number(const TField* field, int standaard)
{
    if (!field || field->IsNull())
        return standaard;
    int value = 0;
    return TextToInt(field->AsString(), value) ? value : standaard;
}

// Has no fallback of its own, unlike Number, and takes a reference: the caller must have a bound
// field.
int TMatrixVuller::IntValue(const TField& field)
{
    return field.AsInteger();
}

// An absent field or a null value gives an invalid QDate, which callers recognise with isValid().
QDate TMatrixVuller::DateValue(const TField* field)
{
    if (!field || field->IsNull())
        return QDate();
    return Sysutils::DateTimeToQDate(field->AsDateTime());
}

QString TMatrixVuller::Text(const TField& field, int len)
{
    return field.AsString().left(len);
}

// ------------------------------------------------------------ TMatrixISRecordVuller

TMatrixISRecordVuller::~TMatrixISRecordVuller() = default;

// Makes the static_cast in VulBasis valid: a line that does not carry an institution and main
// structure is reported here.
void TMatrixISRecordVuller::CheckLijn(TZendingLijn& lijn) const
{
    if (!dynamic_cast<TMatrixLijnInstelling*>(&lijn))
        OngeldigeLijn(typeid(TMatrixLijnInstelling), lijn);
}

void TMatrixISRecordVuller::BindBasis()
{
    FInstellingsNummer = FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    FHoofdStructuur = FieldByName(QStringLiteral("SC_HOOFDSTRUCTUUR"));
}

// The institution number comes from the row, while the main structure is set to the constant
// hs317.
void TMatrixISRecordVuller::VulBasis(TZendingLijn& lijn)
{
    auto& line = static_cast<TMatrixLijnInstelling&>(lijn);
    line.SetInstellingsNummer(Number(FInstellingsNummer));
    line.SetHoofdStructuur(hs317);
}

namespace {

// The adaptors of a record's table: each reads the column the way its kind
// says and gives the value to the line's setter.
using TKolom = TMatrixVuller::TKolom;

// Takes the class out of a pointer-to-member type, so that an adaptor needs just the setter as its
// template argument.
template<class M>
struct TLijnVan;
template<class T, class C>
struct TLijnVan<T C::*>
{
    using Type = C;
};

// Casts to the class that declares the setter, which can be a base of the record's own.
// &L141::SetStamboekNummer, for instance, has the type of a TMatrixLijnCursist member, so the line
// is cast to TMatrixLijnCursist. Nothing is checked here at run time.
template<auto Set>
auto& Lijn(TZendingLijn& lijn)
{
    return static_cast<typename TLijnVan<decltype(Set)>::Type&>(lijn);
}

// The tolerant number adaptor. The default is a template argument, so each instance remains a
// plain function without state that fits in a constant table.
template<auto Set, int Standaard = 0>
void Getal(TZendingLijn& lijn, const TField* veld)
{
    (Lijn<Set>(lijn).*Set)(TMatrixVuller::Number(veld, Standaard));
}

// The strict number adaptor: it dereferences the field, so it does not suit a column marked
// optional.
template<auto Set>
void Geheel(TZendingLijn& lijn, const TField* veld)
{
    (Lijn<Set>(lijn).*Set)(TMatrixVuller::IntValue(*veld));
}

// Hands the pointer on untested, so it also works for an optional column; the setter then gets an
// invalid date.
template<auto Set>
void Datum(TZendingLijn& lijn, const TField* veld)
{
    (Lijn<Set>(lijn).*Set)(TMatrixVuller::DateValue(veld));
}

// Cuts at Lengte characters; shorter text is passed on without padding.
template<auto Set, int Lengte>
void Tekst(TZendingLijn& lijn, const TField* veld)
{
    (Lijn<Set>(lijn).*Set)(TMatrixVuller::Text(*veld, Lengte));
}

// Gives "J" or "N" and no blank: a column without a plus sign becomes "N".
template<auto Set>
void JaNee(TZendingLijn& lijn, const TField* veld)
{
    (Lijn<Set>(lijn).*Set)(IsPlus(*veld) ? QLatin1Char('J') : QLatin1Char('N'));
}

template<auto Set>
void CursusCode(TZendingLijn& lijn, const TField* veld)
{
    (Lijn<Set>(lijn).*Set)(TMatrixVuller::MakeCursusCode(TMatrixVuller::IntValue(*veld)));
}

// ------------------------------------------------------------ 0140

using L140 = TMatrixCursusIdentificatie;
using V140 = TMatrixRecord140Vuller;
// A row holds the column name, the adaptor, whether the column may be absent, and the condition
// for binding it. Parts left out mean no adaptor, a required column and no condition.
constexpr TKolom c140[] = {
    {"AG_CODE", Getal<&L140::SetAdmGroep>},
    // A course without modules carries the module code 999999.
    {"OE_CODE",
     [](TZendingLijn& lijn, const TField* veld) {
         // The code is set first because the next step reads it back from the line: 999999 gives
         // 1, any other code gives 2.
         auto& line = static_cast<L140&>(lijn);
         line.SetEenheid(TMatrixVuller::Number(veld));
         line.SetLineairModulair(line.Eenheid() == 999999 ? 1 : 2);
     }},
    {"TR_FLAGS"},
    {"KH_CONTRACTONDERWIJS",
     [](TZendingLijn& lijn, const TField* veld) {
         static_cast<L140&>(lijn).SetNormaalContract(IsPlus(*veld) ? 2 : 1);
     }},
    {"EE_LESTIJDEN",
     [](TZendingLijn& lijn, const TField* veld) {
         // One column fills both hour counts; the second is copied from the line, so the order
         // matters.
         auto& line = static_cast<L140&>(lijn);
         line.SetAantalLestijden(TMatrixVuller::IntValue(*veld));
         line.SetAangewendeLestijden(line.AantalLestijden());
     }},
    {"KH_ZEROZUVAN", Datum<&L140::SetBegindatum>},
    {"KH_ZEROZUTOT", Datum<&L140::SetEinddatum>},
    {"KH_REGISTRATIEMOMENT", Datum<&L140::SetRegistratiemoment>},
    // The department knows a waiting course by 99999 (and any other by 0).
    {"KL_FLAGS",
     [](TZendingLijn& lijn, const TField* veld) {
         // The two bits are tested independently: a course with both set gets 99999 and 1, one
         // with neither gets 0 and 0.
         auto& line = static_cast<L140&>(lijn);
         const int flags = TMatrixVuller::IntValue(*veld);
         line.SetWachtlijst((flags & V140::WachtcursusFlag) != 0 ? 99999 : 0);
         line.SetUitbestedingVDAB((flags & V140::UitbestedingVDABFlag) != 0 ? 1 : 0);
     }},
    {"KL_ID", CursusCode<&L140::SetCursuscode>},
    {"KL_MAXLEERLINGEN", Geheel<&L140::SetMaxDeelnemers>},
};

// ------------------------------------------------------------ 0141

using L141 = TMatrixCursistIdentificatie;
// The rows without an adaptor are read by VulRecord. They must stay in the table, since Kolom
// would otherwise return null and VulRecord dereferences the result.
constexpr TKolom c141[] = {
    {"LL_FLAGS"},
    {"LL_RIJKSREGISTERNR"},
    {"IU_STAMBOEKNUMMER", Getal<&L141::SetStamboekNummer>},
    {"LL_NAAM", Tekst<&L141::SetFamilieNaam, 50>},
    // The Matrix wants one first name; the others go apart.
    {"LL_VOORNAAM",
     [](TZendingLijn& lijn, const TField* veld) {
         // Splits at the first blank: "Jan Piet Karel" gives first name "Jan" and other names
         // "Piet Karel". "Anne-Marie" has no blank and stays whole, with the other names emptied.
         auto& line = static_cast<L141&>(lijn);
         const QString voornamen = veld->AsString();
         const qsizetype blank = voornamen.indexOf(QLatin1Char(' '));
         if (blank < 0) {
             line.SetVoorNaam(Textcut::Cut(voornamen, 30));
             line.SetAndereVoornamen(QString());
         } else {
             line.SetVoorNaam(Textcut::Cut(voornamen.left(blank), 30));
             line.SetAndereVoornamen(Textcut::Cut(voornamen.mid(blank + 1), 15));
         }
     }},
    {"LA_LAND",
     [](TZendingLijn& lijn, const TField* veld) {
         // Country 0 goes out as 999; other codes pass unchanged.
         const int land = TMatrixVuller::Number(veld);
         static_cast<L141&>(lijn).SetLand(land == 0 ? 999 : land);
     }},
    {"LA_STRAAT"},
    {"LA_STRAATNR"},
    {"LA_STRAATBUS"},
    {"LA_GEMEENTE", Tekst<&L141::SetPostcode, 10>},
    {"LL_NATIONALITEIT", Getal<&L141::SetNationaliteit>},
    {"LL_GEBOORTEDATUM", Datum<&L141::SetGeboortedatum>},
    {"LL_GEBOORTEDATUMONGEKEND",
     [](TZendingLijn& lijn, const TField* veld) { static_cast<L141&>(lijn).SetGeboorteDatumOnbekend(IsPlus(*veld)); }},
    {"LL_GESLACHT",
     [](TZendingLijn& lijn, const TField* veld) {
         // at(0) may not be called on an empty string, so that case is handled first and gives
         // "M". Of longer text just the first character counts.
         const QString geslacht = veld->AsString();
         static_cast<L141&>(lijn).SetGeslacht(geslacht.isEmpty() ? QLatin1Char('M') : geslacht.at(0));
     }},
};

// ------------------------------------------------------------ 0142

// The course of an enrolment or a reservation, as both records carry it.
template<class L>
constexpr std::array<TKolom, 3> CursusKolommen()
{
    // A template because the setters belong to a different base class for each record, so the same
    // three columns need other adaptor instances.
    return {{{"VP_CODE", Getal<&L::Setvestigingsplaats>},
             {"CU_EENHEID", Getal<&L::SetEenheid>},
             {"CU_ADMGROEP", Getal<&L::SetAdmGroep>}}};
}

// Joins two tables at compile time, the rows of `a` first; 3 and 5 rows give a table of 8.
template<std::size_t N, std::size_t M>
constexpr std::array<TKolom, N + M> Samen(const std::array<TKolom, N>& a, const std::array<TKolom, M>& b)
{
    std::array<TKolom, N + M> result{};
    for (std::size_t i = 0; i < N; ++i)
        result[i] = a[i];
    for (std::size_t i = 0; i < M; ++i)
        result[N + i] = b[i];
    return result;
}

using L142 = TMatrixCursistInschrijving;
// A last diploma that is null or not a number goes out as 20, and an income situation as 11.
// Record 0151 reads the same LX_LAATSTEDIPLOMA but falls back to 0.
constexpr auto c142 = Samen(CursusKolommen<L142>(),
                            std::array<TKolom, 5>{{
                                {"LX_LAATSTEDIPLOMA", Getal<&L142::SetOpleidingsNiveau, 20>},
                                {"LX_INKOMENSSITUATIE", Getal<&L142::SetInkomenSituatie, 11>},
                                {"IU_STAMBOEKNUMMER", Getal<&L142::SetStamboekNummer>},
                                {"LX_MATRIXID", Tekst<&L142::SetPersoonID, 36>},
                                {"KL_ID", CursusCode<&L142::SetCursusCode>},
                            }});

// ------------------------------------------------------------ 0150

using L150 = TMatrixCursusIdentificatieAanvulling;
using V150 = TMatrixRecord150Vuller;
// The codes are needed only when they are asked for.
constexpr TKolom c150[] = {
    {"KL_ID", CursusCode<&L150::SetCursusCode>},
    {"KL_OMSCHRIJVING"},
    {"KL_CODE", nullptr, false, [](const TMatrixVuller& v) { return static_cast<const V150&>(v).UseKlasCode(); }},
    {"KL_TRAJECTCODE", nullptr, false,
     [](const TMatrixVuller& v) { return static_cast<const V150&>(v).UseTrajectCode(); }},
    {"KC_PERSOON", Tekst<&L150::SetBegeleider, 20>},
    {"KX_MATRIXLESPLAATS", Tekst<&L150::SetLesPlaats, 20>},
    {"EE_CURSUSPRIJS",
     [](TZendingLijn& lijn, const TField* veld) {
         // Two decimals, filled with blanks on the left to seven characters: 45.5 takes two blanks
         // before its five characters.
         static_cast<L150&>(lijn).SetCursusPrijs(Sysutils::Format(QStringLiteral("%7.2f"), {veld->AsFloat()}));
     }},
    {"KL_CURSISTCOUNT",
     [](TZendingLijn& lijn, const TField* veld) {
         // The column may be absent from the query, so the pointer is tested before use; the count
         // is then 0.
         static_cast<L150&>(lijn).SetAantalEffectiefInschr(veld ? TMatrixVuller::IntValue(*veld) : 0);
     },
     true},
};

// ------------------------------------------------------------ 0151

using L151 = TMatrixCursistIdentificatieAanvulling;
// LL_NATIONALITEIT supplies the country of origin here, the same column that gives record 0141 its
// nationality. LL_GEBOORTEGEMEENTE has no adaptor because VulRecord must compare it with the
// country of birth first.
constexpr TKolom c151[] = {
    {"LX_DATUMAANKOMSTBELGIE", Datum<&L151::SetAankomstBelgie>},
    {"LX_COVAARDATUM", Datum<&L151::SetCovaarDatum>},
    {"LX_NIVEAUTESTDATUM", Datum<&L151::SetDatumNivBepalingstest>},
    {"LX_LAATSTEDIPLOMA", Getal<&L151::SetOpleidingsNiveau>},
    {"LX_PLAATSDIPLOMA", Getal<&L151::SetPlaatsDiploma>},
    {"LL_NATIONALITEIT", Getal<&L151::SetLandHerkomst>},
    {"LX_WERKSITUATIE", Getal<&L151::SetWerksituatie>},
    {"LX_NIVEAUTESTRESULTAAT", Getal<&L151::SetNiveaubepalingstest>},
    {"LX_SCHOLINGSGRAAD", Getal<&L151::SetScholingsgraad>},
    {"LL_GEBOORTELAND", Getal<&L151::SetGeboorteland>},
    {"LX_TOEKOMSTPERSPECTIEF", Getal<&L151::SetToekomstperspectief>},
    {"LX_VOORKEURLESMOMENT", Getal<&L151::SetVoorkeurLesmoment>},
    {"LX_MOEDERTAAL", Getal<&L151::SetMoedertaal>},
    {"LX_CONTACTTAAL", Getal<&L151::SetContacttaal>},
    {"LX_DOELGROEP", Getal<&L151::SetDoelgroep>},
    {"LX_COVAARBEHAALDEPUNTEN", Geheel<&L151::SetCovaarPunten>},
    {"LX_COVAARMAXPUNTEN", Geheel<&L151::SetCovaarMaximum>},
    {"LX_AANTALJARENSCHOLING", Geheel<&L151::SetJarenScholing>},
    {"LX_VERBLIJFSDOCUMENT", Tekst<&L151::SetVerblijfsdocument, 20>},
    {"LX_KENNISALFABET", Tekst<&L151::SetKennisAlfabet, 2>},
    {"LA_TELEFOON", Tekst<&L151::SetTelefoon, 18>},
    {"LX_VOORKEURPLAATS", Tekst<&L151::SetVoorkeurplaats, 10>},
    {"LX_MATRIXID", Tekst<&L151::SetPersoonID, 36>},
    {"LX_INFORMELEKENNISNEDERLANDS", JaNee<&L151::SetKennisNedInformeel>},
    {"LX_ANDERONDERWIJS", JaNee<&L151::SetNogInOnderwijs>},
    {"LL_GEBOORTEGEMEENTE"},
};

// ------------------------------------------------------------ 0152

using L152 = TMatrixCursistInschrijvingAanvulling;
// CU_VAN has to stay above CU_LAATSTEMELDINGAFWEZIGHEDEN, whose adaptor reads the entry date back
// from the line. A missing exit reason becomes -1, which VulRecord replaces because it is below 1.
constexpr TKolom c152[] = {
    {"CU_VAN", Datum<&L152::SetInstapdatum>, true},
    {"CU_TOT", Datum<&L152::SetUitstapdatum>},
    {"CU_UITSTAPREDEN", Getal<&L152::SetUitstapReden, -1>},
    {"CU_GETUIGSCHRIFTBEHAALD", JaNee<&L152::SetGeslaagd>},
    {"CU_AANTALAFWEZIGHEDEN", Geheel<&L152::Setafwezigaantal>},
    // The last report of absences when there was one; until then the
    // absences count from the entry.
    {"CU_LAATSTEMELDINGAFWEZIGHEDEN",
     [](TZendingLijn& lijn, const TField* veld) {
         auto& line = static_cast<L152&>(lijn);
         const QDate laatsteMelding = TMatrixVuller::DateValue(veld);
         line.Setafwezigdoorsturing(laatsteMelding.isValid() ? laatsteMelding : line.Instapdatum());
     }},
};

// ------------------------------------------------------------ 0153

using L153 = TMatrixReservatie;
constexpr auto c153 = Samen(CursusKolommen<L153>(),
                            std::array<TKolom, 3>{{
                                {"LX_MATRIXID", Tekst<&L153::SetPersoonId, 36>},
                                {"IU_STAMBOEKNUMMER",
                                 [](TZendingLijn& lijn, const TField* veld) {
                                     // This record keeps the register number as a 64-bit value, so
                                     // it does not go through Getal, which works with int.
                                     static_cast<L153&>(lijn).SetStamnummer(TMatrixVuller::FieldToInt64(veld));
                                 }},
                                {"KL_ID", CursusCode<&L153::SetCursusCode>},
                            }});

// ------------------------------------------------------------ 0154

// Time `index` of the week, day by day; no lesson is midnight, which the
// check accepts.
template<int Index>
void LesTijd(TZendingLijn& lijn, const TField* veld)
{
    // The number test just decides whether the text is usable; the text itself is stored, so
    // "0830" keeps its leading zero. Index 14 is day 14 / 6 = 2 (Wednesday) and time 14 % 6 = 2,
    // the start of moment 2.
    const QString text = veld->AsString();
    int value = 0;
    static_cast<TMatrixLesMomenten&>(lijn).SetTijd(Index / TMatrixLesMomenten::TijdenPerDag,
                                                   Index % TMatrixLesMomenten::TijdenPerDag,
                                                   TextToInt(text, value) ? text.left(4) : QStringLiteral("0000"));
}

// 7 days of 6 times: 42 columns.
constexpr int cLesTijden = TMatrixLesMomenten::DagCount * TMatrixLesMomenten::TijdenPerDag;

// "KX_MAANDAGSTART1", "KX_MAANDAGEIND1" ... "KX_ZONDAGEIND3".
const std::array<QByteArray, cLesTijden> cLesTijdNamen = [] {
    // Even times are starts and odd ones ends, and each pair shares a number. Index 14 gives
    // "KX_WOENSDAGSTART2"; index 41 is day 6, time 5, and gives "KX_ZONDAGEIND3".
    std::array<QByteArray, cLesTijden> namen;
    for (int i = 0; i < cLesTijden; ++i) {
        const int tijd = i % TMatrixLesMomenten::TijdenPerDag;
        const QLatin1StringView dag = Dagen[std::size_t(i / TMatrixLesMomenten::TijdenPerDag)];
        namen[std::size_t(i)] = QByteArray("KX_") + QByteArray(dag.data(), dag.size())
                                + (tijd % 2 == 0 ? "START" : "EIND") + QByteArray::number(tijd / 2 + 1);
    }
    return namen;
}();

// Expands to the two code columns and one row per index, 44 in all. Name and adaptor use the same
// I, which ties each column to its place in the week. The rows point into cLesTijdNamen, so those
// byte arrays must not change afterwards.
template<std::size_t... I>
std::array<TKolom, 2 + sizeof...(I)> LesMomentKolommen(std::index_sequence<I...>)
{
    using L = TMatrixLesMomenten;
    return {{{"OE_CODE", Getal<&L::Seteenheid>},
             {"AG_CODE", Getal<&L::Setadmgroep>},
             {cLesTijdNamen[I].constData(), LesTijd<int(I)>}...}};
}

// Built at start-up, not at compile time, because the names are; it has to follow cLesTijdNamen,
// since statics in one source file are initialised in order of definition.
const auto c154 = LesMomentKolommen(std::make_index_sequence<cLesTijden>());

} // namespace

// ------------------------------------------------------------ the records

TMatrixRecord140Vuller::~TMatrixRecord140Vuller() = default;

// The span looks at a table with static storage, so it stays valid after the call. The same holds
// for the other records.
std::span<const TKolom> TMatrixRecord140Vuller::Kolommen() const
{
    return c140;
}

TMatrixRecord141Vuller::~TMatrixRecord141Vuller() = default;

std::span<const TKolom> TMatrixRecord141Vuller::Kolommen() const
{
    return c141;
}

// Sets the register number and the address, which depend on several columns at once. For the
// number, the flag takes precedence over the column.
void TMatrixRecord141Vuller::VulRecord(TMatrixCursistIdentificatie& line)
{
    const TField* rijksregisternummer = Kolom("LL_RIJKSREGISTERNR");
    qint64 nummer = OngekendRijksregisternummer;
    if ((IntValue(*Kolom("LL_FLAGS")) & GeenRijksregisternummerFlag) != 0) {
        nummer = GeenRijksregisternummer;
    } else if (rijksregisternummer->DataType() == TFieldType::ftLargeint) {
        nummer = rijksregisternummer->AsLargeInt();
        // Zero and negative values are no register numbers and count as unknown.
        if (nummer <= 0)
            nummer = OngekendRijksregisternummer;
    } else if (!TextToInt64(rijksregisternummer->AsString(), nummer)) {
        // Set again, so that the result does not depend on what a failed conversion leaves in
        // `nummer`.
        nummer = OngekendRijksregisternummer;
    }
    line.SetIdentificatieNummer(nummer);

    // Street "Kerkstraat", number "12" and box "B" give "Kerkstraat 12/B"; an empty part drops out
    // together with its separator. The cut to 45 comes after joining, so a very long street loses
    // its number and box first.
    QString adres = Kolom("LA_STRAAT")->AsString();
    const QString nr = Kolom("LA_STRAATNR")->AsString();
    const QString bus = Kolom("LA_STRAATBUS")->AsString();
    if (!nr.isEmpty())
        adres += QLatin1Char(' ') + nr;
    if (!bus.isEmpty())
        adres += QLatin1Char('/') + bus;
    line.SetAdres(Textcut::Cut(adres, 45));
}

TMatrixRecord142Vuller::~TMatrixRecord142Vuller() = default;

std::span<const TKolom> TMatrixRecord142Vuller::Kolommen() const
{
    return c142;
}

TMatrixRecord150Vuller::~TMatrixRecord150Vuller() = default;

// The flag decides through Nodig whether KL_TRAJECTCODE is bound, so a change makes the existing
// binding out of date. Setting the same value again keeps it.
void TMatrixRecord150Vuller::SetUseTrajectCode(bool value)
{
    if (FUseTrajectCode != value) {
        FUseTrajectCode = value;
        FFieldsBound = false;
    }
}

// Without the reset, switching the code on would leave the null from the earlier binding in place,
// and VulRecord would leave the class code out without a message.
void TMatrixRecord150Vuller::SetUseKlasCode(bool value)
{
    if (FUseKlasCode != value) {
        FUseKlasCode = value;
        FFieldsBound = false;
    }
}

std::span<const TKolom> TMatrixRecord150Vuller::Kolommen() const
{
    return c150;
}

// Each code is put in front, the trajectory code last, so with both on the text reads trajectory
// code, class code, description. Cutting to 50 afterwards shortens the end of the description
// before it touches the codes.
void TMatrixRecord150Vuller::VulRecord(TMatrixCursusIdentificatieAanvulling& line)
{
    QString omschrijving = Kolom("KL_OMSCHRIJVING")->AsString();
    if (const TField* klasCode = Kolom("KL_CODE"); FUseKlasCode && klasCode)
        omschrijving = klasCode->AsString() + QLatin1Char(' ') + omschrijving;
    if (const TField* trajectCode = Kolom("KL_TRAJECTCODE"); FUseTrajectCode && trajectCode)
        omschrijving = trajectCode->AsString() + QLatin1Char(' ') + omschrijving;
    line.SetCursusOmschrijving(Textcut::Cut(omschrijving, 50));
}

TMatrixRecord151Vuller::~TMatrixRecord151Vuller() = default;

std::span<const TKolom> TMatrixRecord151Vuller::Kolommen() const
{
    return c151;
}

void TMatrixRecord151Vuller::VulRecord(TMatrixCursistIdentificatieAanvulling& line)
{
    // "LN" and the country is how the database marks a birth abroad without
    // a place code.
    const QString geboorteplaats = Kolom("LL_GEBOORTEGEMEENTE")->AsString();
    // With country of birth "150", the place "LN150" is sent as empty; any other place is cut to
    // 10 characters. The country is compared as text, as the column gives it.
    if (geboorteplaats == QStringLiteral("LN") + Kolom("LL_GEBOORTELAND")->AsString())
        line.SetGeboorteplaats(QString());
    else
        line.SetGeboorteplaats(Textcut::Cut(geboorteplaats, 10));
}

TMatrixRecord152Vuller::~TMatrixRecord152Vuller() = default;

std::span<const TKolom> TMatrixRecord152Vuller::Kolommen() const
{
    return c152;
}

// Corrects values the table has already set; run before the table, its changes would be
// overwritten.
void TMatrixRecord152Vuller::VulRecord(TMatrixCursistInschrijvingAanvulling& line)
{
    const QDate instap = line.Instapdatum();
    if (line.afwezigaantal() < 0)
        line.Setafwezigaantal(0);
    // A report of absences cannot lie before the entry: with entry on 10 October and a last report
    // on 1 September, 10 October is sent. Both dates must be valid for the comparison to mean
    // anything.
    if (line.afwezigdoorsturing().isValid() && instap.isValid() && line.afwezigdoorsturing() < instap)
        line.Setafwezigdoorsturing(instap);

    // A row without an exit reason but with an exit date shows the difference: a result shipment
    // sends reason 2 and keeps the date, any other sends reason 97 and no date. A result shipment
    // also keeps the result from the row, where the other sends "N".
    if (FResultaatZending) {
        if (line.UitstapReden() < 1 || line.UitstapReden() == 97)
            line.SetUitstapReden(2);
    } else {
        line.SetGeslaagd(QLatin1Char('N'));
        if (line.UitstapReden() < 1)
            line.SetUitstapReden(97);
        // Has to follow the replacement above, so that a reason just set to 97 also clears the
        // exit date. Other reasons, such as 5, keep theirs.
        if (line.UitstapReden() == 2 || line.UitstapReden() == 97)
            line.SetUitstapdatum(QDate());
    }
}

TMatrixRecord153Vuller::~TMatrixRecord153Vuller() = default;

std::span<const TKolom> TMatrixRecord153Vuller::Kolommen() const
{
    return c153;
}

// Status and cancellation reason are fixed values, not read from the row: each line filled here is
// a reservation, not a cancellation.
void TMatrixRecord153Vuller::VulRecord(TMatrixReservatie& line)
{
    line.SetReservatiestatus(QLatin1Char('R'));
    line.SetAnnulatiereden(0);
}

TMatrixRecord154Vuller::~TMatrixRecord154Vuller() = default;

// Unlike the constexpr tables, c154 is filled during start-up, so this must not be called from the
// initialiser of a static in another source file.
std::span<const TKolom> TMatrixRecord154Vuller::Kolommen() const
{
    return c154;
}
