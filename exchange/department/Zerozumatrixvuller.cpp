#include "Zerozumatrixvuller.h"

#include "Zerozumatrix.h"

#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Textcut.h"
#include "types/Departementutils.h"

#include <QLatin1StringView>

#include <array>
#include <functional>
#include <limits>

namespace {

bool TextToInt(const QString& text, int& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && !(i == 0 && t.size() > 1 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            return false;
    }
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    value = int(v);
    return true;
}

bool TextToInt64(const QString& text, qint64& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && !(i == 0 && t.size() > 1 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            return false;
    }
    bool ok = false;
    value = t.toLongLong(&ok, 10);
    return ok;
}

bool IsPlus(const TField& field)
{
    return field.AsString() == QLatin1String("+");
}

const std::array<QLatin1StringView, 7> Dagen = {QLatin1StringView("MAANDAG"),  QLatin1StringView("DINSDAG"),
                                                QLatin1StringView("WOENSDAG"), QLatin1StringView("DONDERDAG"),
                                                QLatin1StringView("VRIJDAG"),  QLatin1StringView("ZATERDAG"),
                                                QLatin1StringView("ZONDAG")};

constexpr qint64 GeenRijksregisternummer = 99999999998LL;
constexpr qint64 OngekendRijksregisternummer = 99999999999LL;

} // namespace

// ------------------------------------------------------------ TMatrixVuller

TMatrixVuller::~TMatrixVuller() = default;

QString TMatrixVuller::MakeCursusCode(int id)
{
    return TMatrixUtils::MakeCursusCode(id);
}

void TMatrixVuller::BindFields() {}

void TMatrixVuller::BindLoopbaanFields()
{
    FLLID = FindField(QStringLiteral("LL_ID"));
    FIUID = FindField(QStringLiteral("IU_ID"));
    FCUID = FindField(QStringLiteral("CU_ID"));
}

void TMatrixVuller::BindKolommen(std::span<const TKolom> tabel)
{
    FKolommen.clear();
    for (const TKolom& kolom : tabel)
        FKolommen.push_back(FieldByName(QString::fromLatin1(kolom.Naam)));
}

void TMatrixVuller::VulKolommen(std::span<const TKolom> tabel, TZendingLijn& lijn) const
{
    for (std::size_t i = 0; i < tabel.size(); ++i)
        tabel[i].Zet(lijn, *FKolommen.at(i));
}

void TMatrixVuller::DoVullijn(TZendingLijn& lijn)
{
    if (FLLID)
        lijn.SetPrivate1(FLLID->AsInteger());
    if (FIUID)
        lijn.SetPrivate2(FIUID->AsInteger());
    if (FCUID)
        lijn.SetPrivate3(FCUID->AsInteger());
}

int TMatrixVuller::Number(const TField* field, int standaard)
{
    if (!field || field->IsNull())
        return standaard;
    int value = 0;
    return TextToInt(field->AsString(), value) ? value : standaard;
}

int TMatrixVuller::IntValue(const TField& field)
{
    return field.AsInteger();
}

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

namespace {

template <class T> T& MatrixLijn(TZendingLijn& lijn, const std::function<void(const QString&)>& error)
{
    auto* typed = dynamic_cast<T*>(&lijn);
    if (!typed)
        error(Sysutils::Format(QStringLiteral("Ongeldige lijn: %s verwacht, %s gekregen."),
                               {Zending::ClassNameOf(typeid(T)), lijn.ClassName()}));
    return *typed;
}

// The adaptors of a record's table: each reads the column the way its kind
// says and gives the value to the line's setter.
template <class M> struct TLijnVan;
template <class T, class C> struct TLijnVan<T C::*>
{
    using Type = C;
};

template <auto Set> auto& Lijn(TZendingLijn& lijn)
{
    return static_cast<typename TLijnVan<decltype(Set)>::Type&>(lijn);
}

template <auto Set, int Standaard = 0> void Getal(TZendingLijn& lijn, const TField& veld)
{
    (Lijn<Set>(lijn).*Set)(TMatrixVuller::Number(&veld, Standaard));
}

template <auto Set> void Geheel(TZendingLijn& lijn, const TField& veld)
{
    (Lijn<Set>(lijn).*Set)(TMatrixVuller::IntValue(veld));
}

template <auto Set> void Datum(TZendingLijn& lijn, const TField& veld)
{
    (Lijn<Set>(lijn).*Set)(TMatrixVuller::DateValue(&veld));
}

template <auto Set, int Lengte> void Tekst(TZendingLijn& lijn, const TField& veld)
{
    (Lijn<Set>(lijn).*Set)(TMatrixVuller::Text(veld, Lengte));
}

template <auto Set> void JaNee(TZendingLijn& lijn, const TField& veld)
{
    (Lijn<Set>(lijn).*Set)(IsPlus(veld) ? QLatin1Char('J') : QLatin1Char('N'));
}

// The course of an enrolment or a reservation, as both records carry it.
template <class L, auto SetVestigingsplaats, auto SetEenheid>
constexpr std::array<TMatrixVuller::TKolom, 3> CursusKolommen()
{
    return {{{"VP_CODE", Getal<SetVestigingsplaats>},
             {"CU_EENHEID", Getal<SetEenheid>},
             {"CU_ADMGROEP", Getal<&L::SetAdmGroep>}}};
}

template <std::size_t N, std::size_t M>
constexpr std::array<TMatrixVuller::TKolom, N + M> Samen(const std::array<TMatrixVuller::TKolom, N>& a,
                                                         const std::array<TMatrixVuller::TKolom, M>& b)
{
    std::array<TMatrixVuller::TKolom, N + M> result{};
    for (std::size_t i = 0; i < N; ++i)
        result[i] = a[i];
    for (std::size_t i = 0; i < M; ++i)
        result[N + i] = b[i];
    return result;
}

using L142 = TMatrixCursistInschrijving;
constexpr auto c142 = Samen(CursusKolommen<L142, &L142::Setvestigingsplaats, &L142::SetEenheid>(),
                            std::array<TMatrixVuller::TKolom, 4>{{
                                {"LX_LAATSTEDIPLOMA", Getal<&L142::SetOpleidingsNiveau, 20>},
                                {"LX_INKOMENSSITUATIE", Getal<&L142::SetInkomenSituatie, 11>},
                                {"IU_STAMBOEKNUMMER", Getal<&L142::SetStamboekNummer>},
                                {"LX_MATRIXID", Tekst<&L142::SetPersoonID, 36>},
                            }});

using L151 = TMatrixCursistIdentificatieAanvulling;
constexpr TMatrixVuller::TKolom c151[] = {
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
};

using L153 = TMatrixReservatie;
constexpr auto c153 =
    Samen(CursusKolommen<L153, &L153::SetVestigingsplaats, &L153::Seteenheid>(),
          std::array<TMatrixVuller::TKolom, 1>{{{"LX_MATRIXID", Tekst<&L153::SetPersoonId, 36>}}});

} // namespace

#define QUMO_MATRIX_LIJN(T, lijn) MatrixLijn<T>(lijn, [this](const QString& message) { Error(message); })

// ------------------------------------------------------------ TMatrixISRecordVuller

TMatrixISRecordVuller::~TMatrixISRecordVuller() = default;

void TMatrixISRecordVuller::BindFields()
{
    TMatrixVuller::BindFields();
    FInstellingsNummer = FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    FHoofdStructuur = FieldByName(QStringLiteral("SC_HOOFDSTRUCTUUR"));
}

void TMatrixISRecordVuller::DoVullijn(TZendingLijn& lijn)
{
    auto& line = QUMO_MATRIX_LIJN(TMatrixLijnInstelling, lijn);
    TMatrixVuller::DoVullijn(lijn);
    line.SetInstellingsNummer(Number(FInstellingsNummer));
    line.SetHoofdStructuur(hs317);
}

// ------------------------------------------------------------ 0140

TMatrixRecord140Vuller::~TMatrixRecord140Vuller() = default;

void TMatrixRecord140Vuller::BindFields()
{
    TMatrixISRecordVuller::BindFields();
    FAdmGroep = FieldByName(QStringLiteral("AG_CODE"));
    FEenheid = FieldByName(QStringLiteral("OE_CODE"));
    FTrajectFlags = FieldByName(QStringLiteral("TR_FLAGS"));
    FContractOnderwijs = FieldByName(QStringLiteral("KH_CONTRACTONDERWIJS"));
    FLestijden = FieldByName(QStringLiteral("EE_LESTIJDEN"));
    FBegindatum = FieldByName(QStringLiteral("KH_ZEROZUVAN"));
    FEinddatum = FieldByName(QStringLiteral("KH_ZEROZUTOT"));
    FRegistratiemoment = FieldByName(QStringLiteral("KH_REGISTRATIEMOMENT"));
    FKlasFlags = FieldByName(QStringLiteral("KL_FLAGS"));
    FKlasID = FieldByName(QStringLiteral("KL_ID"));
    FMaxLeerlingen = FieldByName(QStringLiteral("KL_MAXLEERLINGEN"));
}

void TMatrixRecord140Vuller::DoVullijn(TZendingLijn& lijn)
{
    auto& line = QUMO_MATRIX_LIJN(TMatrixCursusIdentificatie, lijn);
    TMatrixISRecordVuller::DoVullijn(lijn);
    line.SetAdmGroep(Number(FAdmGroep));
    line.SetEenheid(Number(FEenheid));
    // A course without modules carries the module code 999999.
    line.SetLineairModulair(line.Eenheid() == 999999 ? 1 : 2);
    line.SetNormaalContract(IsPlus(*FContractOnderwijs) ? 2 : 1);
    const int lestijden = IntValue(*FLestijden);
    line.SetAantalLestijden(lestijden);
    line.SetAangewendeLestijden(lestijden);
    line.SetBegindatum(DateValue(FBegindatum));
    line.SetEinddatum(DateValue(FEinddatum));
    line.SetRegistratiemoment(DateValue(FRegistratiemoment));
    const int flags = IntValue(*FKlasFlags);
    // The department knows a waiting course by 99999 (and any other by 0).
    line.SetWachtlijst((flags & WachtcursusFlag) != 0 ? 99999 : 0);
    line.SetUitbestedingVDAB((flags & UitbestedingVDABFlag) != 0 ? 1 : 0);
    line.SetCursuscode(MakeCursusCode(IntValue(*FKlasID)));
    line.SetMaxDeelnemers(IntValue(*FMaxLeerlingen));
}

// ------------------------------------------------------------ 0141

TMatrixRecord141Vuller::~TMatrixRecord141Vuller() = default;

void TMatrixRecord141Vuller::BindFields()
{
    TMatrixISRecordVuller::BindFields();
    BindLoopbaanFields();
    FFlags = FieldByName(QStringLiteral("LL_FLAGS"));
    FRijksregisternummer = FieldByName(QStringLiteral("LL_RIJKSREGISTERNR"));
    FStamboekNummer = FieldByName(QStringLiteral("IU_STAMBOEKNUMMER"));
    FNaam = FieldByName(QStringLiteral("LL_NAAM"));
    FVoornaam = FieldByName(QStringLiteral("LL_VOORNAAM"));
    FLand = FieldByName(QStringLiteral("LA_LAND"));
    FStraat = FieldByName(QStringLiteral("LA_STRAAT"));
    FStraatNr = FieldByName(QStringLiteral("LA_STRAATNR"));
    FStraatBus = FieldByName(QStringLiteral("LA_STRAATBUS"));
    FGemeente = FieldByName(QStringLiteral("LA_GEMEENTE"));
    FNationaliteit = FieldByName(QStringLiteral("LL_NATIONALITEIT"));
    FGeboortedatum = FieldByName(QStringLiteral("LL_GEBOORTEDATUM"));
    FGeboortedatumOngekend = FieldByName(QStringLiteral("LL_GEBOORTEDATUMONGEKEND"));
    FGeslacht = FieldByName(QStringLiteral("LL_GESLACHT"));
}

void TMatrixRecord141Vuller::DoVullijn(TZendingLijn& lijn)
{
    auto& line = QUMO_MATRIX_LIJN(TMatrixCursistIdentificatie, lijn);
    TMatrixISRecordVuller::DoVullijn(lijn);

    qint64 nummer = OngekendRijksregisternummer;
    if ((IntValue(*FFlags) & GeenRijksregisternummerFlag) != 0) {
        nummer = GeenRijksregisternummer;
    } else if (FRijksregisternummer->DataType() == TFieldType::ftLargeint) {
        nummer = FRijksregisternummer->AsLargeInt();
        if (nummer <= 0)
            nummer = OngekendRijksregisternummer;
    } else if (!TextToInt64(FRijksregisternummer->AsString(), nummer)) {
        nummer = OngekendRijksregisternummer;
    }
    line.SetIdentificatieNummer(nummer);

    line.SetStamboekNummer(Number(FStamboekNummer));
    line.SetFamilieNaam(Text(*FNaam, 50));
    // The Matrix wants one first name; the others go apart.
    const QString voornamen = FVoornaam->AsString();
    const qsizetype blank = voornamen.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        line.SetVoorNaam(Textcut::Cut(voornamen, 30));
        line.SetAndereVoornamen(QString());
    } else {
        line.SetVoorNaam(Textcut::Cut(voornamen.left(blank), 30));
        line.SetAndereVoornamen(Textcut::Cut(voornamen.mid(blank + 1), 15));
    }

    const int land = Number(FLand);
    line.SetLand(land == 0 ? 999 : land);
    QString adres = FStraat->AsString();
    const QString nr = FStraatNr->AsString();
    const QString bus = FStraatBus->AsString();
    if (!nr.isEmpty())
        adres += QLatin1Char(' ') + nr;
    if (!bus.isEmpty())
        adres += QLatin1Char('/') + bus;
    line.SetAdres(Textcut::Cut(adres, 45));
    line.SetPostcode(Text(*FGemeente, 10));
    line.SetNationaliteit(Number(FNationaliteit));
    line.SetGeboortedatum(DateValue(FGeboortedatum));
    line.SetGeboorteDatumOnbekend(IsPlus(*FGeboortedatumOngekend));
    const QString geslacht = FGeslacht->AsString();
    line.SetGeslacht(geslacht.isEmpty() ? QLatin1Char('M') : geslacht.at(0));
}

// ------------------------------------------------------------ 0142

TMatrixRecord142Vuller::~TMatrixRecord142Vuller() = default;

void TMatrixRecord142Vuller::BindFields()
{
    TMatrixISRecordVuller::BindFields();
    BindLoopbaanFields();
    BindKolommen(c142);
    FKlasID = FieldByName(QStringLiteral("KL_ID"));
}

void TMatrixRecord142Vuller::DoVullijn(TZendingLijn& lijn)
{
    auto& line = QUMO_MATRIX_LIJN(TMatrixCursistInschrijving, lijn);
    TMatrixISRecordVuller::DoVullijn(lijn);
    VulKolommen(c142, line);
    line.SetCursusCode(MakeCursusCode(IntValue(*FKlasID)));
}

// ------------------------------------------------------------ 0150

TMatrixRecord150Vuller::~TMatrixRecord150Vuller() = default;

void TMatrixRecord150Vuller::SetUseTrajectCode(bool value)
{
    if (FUseTrajectCode != value) {
        FUseTrajectCode = value;
        FFieldsBound = false;
    }
}

void TMatrixRecord150Vuller::SetUseKlasCode(bool value)
{
    if (FUseKlasCode != value) {
        FUseKlasCode = value;
        FFieldsBound = false;
    }
}

void TMatrixRecord150Vuller::BindFields()
{
    TMatrixVuller::BindFields();
    FKlasID = FieldByName(QStringLiteral("KL_ID"));
    FOmschrijving = FieldByName(QStringLiteral("KL_OMSCHRIJVING"));
    // The codes are needed only when they are asked for.
    FKlasCode = FUseKlasCode ? FieldByName(QStringLiteral("KL_CODE")) : nullptr;
    FTrajectCode = FUseTrajectCode ? FieldByName(QStringLiteral("KL_TRAJECTCODE")) : nullptr;
    FBegeleider = FieldByName(QStringLiteral("KC_PERSOON"));
    FLesPlaats = FieldByName(QStringLiteral("KX_MATRIXLESPLAATS"));
    FCursusPrijs = FieldByName(QStringLiteral("EE_CURSUSPRIJS"));
    FCursistCount = FindField(QStringLiteral("KL_CURSISTCOUNT"));
}

void TMatrixRecord150Vuller::DoVullijn(TZendingLijn& lijn)
{
    auto& line = QUMO_MATRIX_LIJN(TMatrixCursusIdentificatieAanvulling, lijn);
    TMatrixVuller::DoVullijn(lijn);
    line.SetCursusCode(MakeCursusCode(IntValue(*FKlasID)));
    QString omschrijving = FOmschrijving->AsString();
    if (FUseKlasCode && FKlasCode)
        omschrijving = FKlasCode->AsString() + QLatin1Char(' ') + omschrijving;
    if (FUseTrajectCode && FTrajectCode)
        omschrijving = FTrajectCode->AsString() + QLatin1Char(' ') + omschrijving;
    line.SetCursusOmschrijving(Textcut::Cut(omschrijving, 50));
    line.SetBegeleider(Text(*FBegeleider, 20));
    line.SetLesPlaats(Text(*FLesPlaats, 20));
    line.SetCursusPrijs(Sysutils::Format(QStringLiteral("%7.2f"), {FCursusPrijs->AsFloat()}));
    line.SetAantalEffectiefInschr(FCursistCount ? IntValue(*FCursistCount) : 0);
}

// ------------------------------------------------------------ 0151

TMatrixRecord151Vuller::~TMatrixRecord151Vuller() = default;

void TMatrixRecord151Vuller::BindFields()
{
    TMatrixVuller::BindFields();
    BindLoopbaanFields();
    BindKolommen(c151);
    FGeboorteland = FieldByName(QStringLiteral("LL_GEBOORTELAND"));
    FGeboortegemeente = FieldByName(QStringLiteral("LL_GEBOORTEGEMEENTE"));
}

void TMatrixRecord151Vuller::DoVullijn(TZendingLijn& lijn)
{
    auto& line = QUMO_MATRIX_LIJN(TMatrixCursistIdentificatieAanvulling, lijn);
    TMatrixVuller::DoVullijn(lijn);
    VulKolommen(c151, line);
    // "LN" and the country is how the database marks a birth abroad without
    // a place code.
    const QString geboorteplaats = FGeboortegemeente->AsString();
    if (geboorteplaats == QStringLiteral("LN") + FGeboorteland->AsString())
        line.SetGeboorteplaats(QString());
    else
        line.SetGeboorteplaats(Textcut::Cut(geboorteplaats, 10));
}

// ------------------------------------------------------------ 0152

TMatrixRecord152Vuller::~TMatrixRecord152Vuller() = default;

void TMatrixRecord152Vuller::BindFields()
{
    TMatrixVuller::BindFields();
    FVan = FindField(QStringLiteral("CU_VAN"));
    FTot = FieldByName(QStringLiteral("CU_TOT"));
    FUitstapReden = FieldByName(QStringLiteral("CU_UITSTAPREDEN"));
    FGetuigschrift = FieldByName(QStringLiteral("CU_GETUIGSCHRIFTBEHAALD"));
    FAantalAfwezigheden = FieldByName(QStringLiteral("CU_AANTALAFWEZIGHEDEN"));
    FLaatsteMelding = FieldByName(QStringLiteral("CU_LAATSTEMELDINGAFWEZIGHEDEN"));
}

void TMatrixRecord152Vuller::DoVullijn(TZendingLijn& lijn)
{
    auto& line = QUMO_MATRIX_LIJN(TMatrixCursistInschrijvingAanvulling, lijn);
    TMatrixVuller::DoVullijn(lijn);

    const QDate instap = DateValue(FVan);
    line.SetInstapdatum(instap);
    line.SetUitstapdatum(DateValue(FTot));
    line.SetUitstapReden(Number(FUitstapReden, -1));
    line.SetGeslaagd(IsPlus(*FGetuigschrift) ? QLatin1Char('J') : QLatin1Char('N'));
    line.Setafwezigaantal(IntValue(*FAantalAfwezigheden));

    // The last report of absences when there was one; until then the
    // absences count from the entry.
    const QDate laatsteMelding = DateValue(FLaatsteMelding);
    line.Setafwezigdoorsturing(laatsteMelding.isValid() ? laatsteMelding : instap);

    if (line.afwezigaantal() < 0)
        line.Setafwezigaantal(0);
    if (line.afwezigdoorsturing().isValid() && instap.isValid() && line.afwezigdoorsturing() < instap)
        line.Setafwezigdoorsturing(instap);

    if (FResultaatZending) {
        if (line.UitstapReden() < 1 || line.UitstapReden() == 97)
            line.SetUitstapReden(2);
    } else {
        line.SetGeslaagd(QLatin1Char('N'));
        if (line.UitstapReden() < 1)
            line.SetUitstapReden(97);
        if (line.UitstapReden() == 2 || line.UitstapReden() == 97)
            line.SetUitstapdatum(QDate());
    }
}

// ------------------------------------------------------------ 0153

TMatrixRecord153Vuller::~TMatrixRecord153Vuller() = default;

void TMatrixRecord153Vuller::BindFields()
{
    TMatrixVuller::BindFields();
    BindLoopbaanFields();
    BindKolommen(c153);
    FStamboekNummer = FieldByName(QStringLiteral("IU_STAMBOEKNUMMER"));
    FKlasID = FieldByName(QStringLiteral("KL_ID"));
}

void TMatrixRecord153Vuller::DoVullijn(TZendingLijn& lijn)
{
    auto& line = QUMO_MATRIX_LIJN(TMatrixReservatie, lijn);
    TMatrixVuller::DoVullijn(lijn);
    VulKolommen(c153, line);
    line.SetStamnummer(FieldToInt64(FStamboekNummer));
    line.SetCursusCode(MakeCursusCode(IntValue(*FKlasID)));
    line.SetReservatiestatus(QLatin1Char('R'));
    line.SetAnnulatiereden(0);
}

// ------------------------------------------------------------ 0154

TMatrixRecord154Vuller::~TMatrixRecord154Vuller() = default;

void TMatrixRecord154Vuller::BindFields()
{
    TMatrixVuller::BindFields();
    FEenheid = FieldByName(QStringLiteral("OE_CODE"));
    FAdmGroep = FieldByName(QStringLiteral("AG_CODE"));
    for (int dag = 0; dag < 7; ++dag) {
        for (int moment = 1; moment <= 3; ++moment) {
            const QString prefix = QStringLiteral("KX_") + QString(Dagen[dag]);
            FTijden[dag][(moment - 1) * 2] =
                FieldByName(prefix + QStringLiteral("START") + QString::number(moment));
            FTijden[dag][(moment - 1) * 2 + 1] =
                FieldByName(prefix + QStringLiteral("EIND") + QString::number(moment));
        }
    }
}

void TMatrixRecord154Vuller::DoVullijn(TZendingLijn& lijn)
{
    auto& line = QUMO_MATRIX_LIJN(TMatrixLesMomenten, lijn);
    TMatrixVuller::DoVullijn(lijn);
    line.Seteenheid(Number(FEenheid));
    line.Setadmgroep(Number(FAdmGroep));
    for (int dag = 0; dag < 7; ++dag) {
        for (int tijd = 0; tijd < 6; ++tijd) {
            const QString text = FTijden[dag][tijd]->AsString();
            int value = 0;
            // No lesson: midnight, which the check accepts.
            line.SetTijd(dag, tijd, TextToInt(text, value) ? text.left(4) : QStringLiteral("0000"));
        }
    }
}
