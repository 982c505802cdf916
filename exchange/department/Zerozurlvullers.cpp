/*
 * Copies staff data from dataset columns into typed record lines, in two steps. BindFields looks
 * the columns up by name and keeps the field pointers in the filler; DoVullijn then reads through
 * those pointers and hands the values to the line's setters. Binding must come first, because the
 * pointers start as nullptr and the fill step mostly dereferences them unchecked. Overrides call
 * their base class first, so the document and staff ids are set before LijnAls casts the line to
 * its own type. In places the line's version, its message or another column decides whether a
 * value is passed on.
 */
#include "Zerozurlvullers.h"

#include "Zerozurl.h"
#include "Zerozurldetail.h"

#include "db/Db.h"
#include "rtl/Currency.h"
#include "rtl/Format.h"

namespace {

// Compared as whole text and case-sensitively, so "nvt" or "NVT " counts as an ordinary value.
const QLatin1StringView NietVanToepassing("NVT");
// TRL7Vuller::DoVullijn compares this with the event code of the message that holds the line; a
// match keeps the staff member's own flag empty.
constexpr int PersonenTenLaste = 21005;

// Looks at the raw text, so callers can ask it before converting. The marker can turn up in
// columns that otherwise hold a character, a number or a short text.
bool IsNVT(const TField& field)
{
    return field.AsString() == NietVanToepassing;
}

// "+" true; anything else, "-" included, leaves the flag empty.
TZerozuBoolean AlleenPlus(const TField& field)
{
    // ebFalse never comes out of here, so a "-" and an empty column look the same in the line. The
    // flags of the other record types go through conversion helpers instead and do not share this
    // rule.
    return field.AsString() == QLatin1String("+") ? ebTrue : ebEmpty;
}

// Lets a condition name its accepted codes in place: In(3, {1, 2}) is false, In(3, {1, 2, 3}) is
// true. An empty list accepts nothing.
bool In(int value, std::initializer_list<int> values)
{
    for (int v : values) {
        if (v == value)
            return true;
    }
    return false;
}

} // namespace

// ------------------------------------------------------------ TRLVuller

TRLVuller::~TRLVuller() = default;

// An override that skipped this call would leave both id pointers at nullptr, while DoVullijn
// below reads them for all record types.
void TRLVuller::BindFields()
{
    FRL_ID = FieldByName(QStringLiteral("RL_ID"));
    FPS_ID = FieldByName(QStringLiteral("PS_ID"));
}

// Needs no cast, since Private1 and Private2 are set through the common TZendingLijn. The derived
// fillers call this before LijnAls, so a line of the wrong class already carries both ids when the
// error is raised.
void TRLVuller::DoVullijn(TZendingLijn& lijn)
{
    lijn.SetPrivate1(FieldToInt(FRL_ID));
    lijn.SetPrivate2(FieldToInt(FPS_ID));
}

// Shorter text comes back whole and is not padded: with a length of 4, "12" stays "12" and "12345"
// becomes "1234". The excess is dropped without an error.
QString TRLVuller::Tekst(const TField& field, int len)
{
    return field.AsString().left(len);
}

// Must not return: LijnAls dereferences its cast result right after this call, and that result is
// null here. The message names the filler first and then the class of the line it was given.
void TRLVuller::VerkeerdeLijn(const TZendingLijn& lijn) const
{
    Error(Sysutils::Format(QStringLiteral("Ongeldige lijn: %s kan geen %s vullen."), {Name(), lijn.ClassName()}));
}

// ------------------------------------------------------------ 2100

TRL1Vuller::~TRL1Vuller() = default;

// Column and setter names do not always match, so follow the pointer when tracing a value:
// RL1_AANSTELLING ends up in VolledigJaar, RL1_HERWAARDERING in Pool and RL1_OSPOFFOPLEIDING in
// OpleidingVWO.
void TRL1Vuller::BindFields()
{
    TRLVuller::BindFields();
    FATO = FieldByName(QStringLiteral("RL1_ATO"));
    FMeldingTAO = FieldByName(QStringLiteral("RL1_MeldingTAO"));
    FKandidaatVevo = FieldByName(QStringLiteral("RL1_KandidaatVevo"));
    FKandidaatHoofdAmbt = FieldByName(QStringLiteral("RL1_KandidaatHoofdAmbt"));
    FKandidaatTaal = FieldByName(QStringLiteral("RL1_KandidaatTaal"));
    FAanstelling = FieldByName(QStringLiteral("RL1_AANSTELLING"));
    FGraad = FieldByName(QStringLiteral("RL1_Graad"));
    FMeldingRW = FieldByName(QStringLiteral("RL1_MeldingRW"));
    FUren = FieldByName(QStringLiteral("RL1_uren"));
    FTBSOBAfstand = FieldByName(QStringLiteral("RL1_TBSOBAfstand"));
    FDOUren = FieldByName(QStringLiteral("RL1_DOUren"));
    FTBSOB = FieldByName(QStringLiteral("RL1_TBSOB"));
    FVervangtPersoneel = FieldByName(QStringLiteral("RL1_VervangtPErsoneel"));
    FAmbt = FieldByName(QStringLiteral("RL1_Ambt"));
    FVakCode = FieldByName(QStringLiteral("RL1_VakCode"));
    FGelijkgesteldVak = FieldByName(QStringLiteral("RL1_GELIJKGESTELDVAK"));
    FOpleidingsVorm = FieldByName(QStringLiteral("RL1_opleidingsVorm"));
    FTivoli = FieldByName(QStringLiteral("RL1_Tivoli"));
    FTADD = FieldByName(QStringLiteral("RL1_TADD"));
    FLeerJaar = FieldByName(QStringLiteral("RL1_LeerJaar"));
    FHerwaardering = FieldByName(QStringLiteral("RL1_HERWAARDERING"));
    FDO = FieldByName(QStringLiteral("RL1_DO"));
    FVervangtCodeDO = FieldByName(QStringLiteral("RL1_VervangtCODEDO"));
    FDOEindDatum = FieldByName(QStringLiteral("RL1_DOEindDatum"));
    FEindDatum = FieldByName(QStringLiteral("RL1_EindDatum"));
    FOnderwijsVorm = FieldByName(QStringLiteral("RL1_onderwijsVorm"));
    FGelijkgesteldOV = FieldByName(QStringLiteral("RL1_GELIJKGESTELDOV"));
    FRichtgraad = FieldByName(QStringLiteral("RL1_Richtgraad"));
    // Bound whatever the line's version, so a missing field shows at once.
    FVWOModule = FieldByName(QStringLiteral("RL1_VWOMODULE"));
    FOSPOffOpleiding = FieldByName(QStringLiteral("RL1_OSPOFFOPLEIDING"));
    FVWOStudiegebied = FieldByName(QStringLiteral("RL1_VWOSTUDIEGEBIED"));
    FMandaat = FieldByName(QStringLiteral("RL1_MANDAAT"));
}

void TRL1Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    auto& rl = LijnAls<TRL1Lijn>(lijn);
    // Read before the flags because it decides which of them may be passed on. With 1 or 2 all
    // five can be true; with 3 just VolledigJaar; with 8 or 9 just the three candidate flags; with
    // other values none.
    const int ato = FieldToInt(FATO);
    rl.SetATO(ato);
    // Outside the listed codes the flag is set to empty explicitly, so a "+" left in the dataset
    // does not reach the line.
    rl.SetMeldingTAO(In(ato, {1, 2}) ? AlleenPlus(*FMeldingTAO) : ebEmpty);
    const bool kandidaat = In(ato, {1, 2, 8, 9});
    // The "+" is passed on without inversion: a "+" in RL1_KandidaatVevo makes GeenKandidaatVevo
    // true. The next two flags work the same way.
    rl.SetGeenKandidaatVevo(kandidaat ? AlleenPlus(*FKandidaatVevo) : ebEmpty);
    rl.SetGeenKandidaatHoofdAmbt(kandidaat ? AlleenPlus(*FKandidaatHoofdAmbt) : ebEmpty);
    rl.SetGeenKandidaatTaal(kandidaat ? AlleenPlus(*FKandidaatTaal) : ebEmpty);
    rl.SetVolledigJaar(In(ato, {1, 2, 3}) ? AlleenPlus(*FAanstelling) : ebEmpty);
    // For the marker the setter is not called at all, so the line keeps the Graad it already had.
    // The other marker checks in this method do write a replacement value.
    if (!IsNVT(*FGraad))
        rl.SetGraad(FieldToChar(*FGraad));
    // Here the marker is written as a space, so the setter runs in both cases.
    rl.SetMeldingRW(IsNVT(*FMeldingRW) ? QLatin1Char(' ') : FieldToChar(*FMeldingRW));
    rl.SetAantalUren(FieldToFloat(FUren));
    rl.SetAfstandTBSOB(FieldToFloat(FTBSOBAfstand));
    rl.SetUrenDO(FieldToFloat(FDOUren));
    rl.SetTBSOB(FieldToFloat(FTBSOB));
    // Read as 64 bits, unlike the codes around it, so that a number above 2147483647 is not lost
    // in the conversion.
    rl.SetVervangtStamboek(FieldToInt64(FVervangtPersoneel));
    rl.SetAmbtCode(FieldToInt(FAmbt));
    rl.SetVakCode(FieldToInt(FVakCode));
    rl.SetVakcodegelijkstelling(FieldToInt(FGelijkgesteldVak));
    rl.SetOpleidingsvorm(FieldToInt(FOpleidingsVorm));
    rl.SetTivoli(FieldToInt(FTivoli));
    rl.SetTADD(FieldToInt(FTADD));
    rl.SetLeerjaar(FieldToInt(FLeerJaar));
    rl.SetPool(FieldToInt(FHerwaardering));
    rl.SetCodeDO(FieldToInt(FDO));
    rl.SetVervangtDO(FieldToInt(FVervangtCodeDO));
    rl.SetEindDatumDO(FieldToDate(FDOEindDatum));
    rl.SetEindDatum(FieldToDate(FEindDatum));
    // The marker has to be tested before the cut: "NVT" is exactly three characters long, so Tekst
    // would let it through whole as if it were a real value.
    rl.SetOnderwijsVorm(IsNVT(*FOnderwijsVorm) ? QString() : Tekst(*FOnderwijsVorm, 3));
    rl.SetOnderwijsvormGelijkstelling(IsNVT(*FGelijkgesteldOV) ? QString() : Tekst(*FGelijkgesteldOV, 3));
    // -1 stands for "does not apply" and keeps that case apart from a real 0. The test comes first
    // because the marker is not a number.
    rl.SetRichtgraad(IsNVT(*FRichtgraad) ? -1 : FieldToInt(FRichtgraad));
    // The version of the line decides what is written, although all columns are bound: version 5
    // gets none of these values, version 6 the three VWO ones, and version 7 those and the mandate
    // code.
    if (rl.VersieNummer() >= 6) {
        rl.SetModuleVWO(FieldToInt(FVWOModule));
        rl.SetOpleidingVWO(FieldToInt(FOSPOffOpleiding));
        rl.SetStudiegebiedVWO(FieldToInt(FVWOStudiegebied));
    }
    if (rl.VersieNummer() >= 7)
        rl.SetMandaatCode(FieldToInt(FMandaat));
}

// ------------------------------------------------------------ 2110

TRL2Vuller::~TRL2Vuller() = default;

// RL2_DAGMiskraam and RL2_DatumMiskraam are different columns: the first is read as a number for
// MiskraamDag, the second as a date for Miskraam. Swapping them would still compile, as both are
// plain TField pointers.
void TRL2Vuller::BindFields()
{
    TRLVuller::BindFields();
    FStakingDagen = FieldByName(QStringLiteral("RL2_StakingDagen"));
    FStakingUren = FieldByName(QStringLiteral("RL2_StakingUren"));
    FAantalKinderen = FieldByName(QStringLiteral("RL2_AantalKinderen"));
    FDagMiskraam = FieldByName(QStringLiteral("RL2_DAGMiskraam"));
    FDatumArbeidsOngeval = FieldByName(QStringLiteral("RL2_DatumArbeidsOngeval"));
    FEindDatum = FieldByName(QStringLiteral("RL2_EindDatum"));
    FBevallingEffectief = FieldByName(QStringLiteral("RL2_BevallingEffectief"));
    FBevallingVermoedelijk = FieldByName(QStringLiteral("RL2_BevallingVermoedelijk"));
    FDatumMiskraam = FieldByName(QStringLiteral("RL2_DatumMiskraam"));
    FOpdrachtgever = FieldByName(QStringLiteral("RL2_OPDRACHTGEVER"));
    FBevallingPrestatie = FieldByName(QStringLiteral("RL2_BevallingPrestatie"));
}

void TRL2Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    auto& rl = LijnAls<TRL2Lijn>(lijn);
    // Strike days and hours are read as floating values, so fractions such as 0.5 are kept.
    rl.SetStakingDagen(FieldToFloat(FStakingDagen));
    rl.SetStakingUren(FieldToFloat(FStakingUren));
    // No children is the line's unset value, not a count of 0.
    if (const int kinderen = FieldToInt(FAantalKinderen); kinderen != 0)
        rl.SetAantalKinderen(kinderen);
    rl.SetMiskraamDag(FieldToInt(FDagMiskraam));
    rl.SetDatumArbeidsOngeval(FieldToDate(FDatumArbeidsOngeval));
    rl.SetEindDatum(FieldToDate(FEindDatum));
    rl.SetEffectieveBevalling(FieldToDate(FBevallingEffectief));
    rl.SetVermoedelijkeBevalling(FieldToDate(FBevallingVermoedelijk));
    rl.SetMiskraam(FieldToDate(FDatumMiskraam));
    rl.SetOpdrachtGever(Tekst(*FOpdrachtgever, 40));
    // The character is checked before it is passed on: 'J' and 'N' go through unchanged, while
    // anything else, a lower-case 'j' included, becomes the null character. That is not the space
    // which TRL1Vuller writes for its MeldingRW.
    const QChar prestatie = FieldToChar(*FBevallingPrestatie);
    rl.SetPrestatieBevalling(prestatie == QLatin1Char('J') || prestatie == QLatin1Char('N') ? prestatie : QChar());
}

// ------------------------------------------------------------ 2130

TRL4Vuller::~TRL4Vuller() = default;

void TRL4Vuller::BindFields()
{
    TRLVuller::BindFields();
    FOntslagcode = FieldByName(QStringLiteral("RL4_ONTSLAGCODE"));
}

void TRL4Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    // The code is narrowed to 16 bits, so it has to lie between -32768 and 32767.
    LijnAls<TRL4Lijn>(lijn).SetOntSlagcode(qint16(FOntslagcode->AsInteger()));
}

// ------------------------------------------------------------ addresses

TRLAVuller::~TRLAVuller() = default;

// The country is bound at this level, although TRL6Vuller is the one that writes it to the line,
// because the fill step here already needs it to decide about the postcode.
void TRLAVuller::BindFields()
{
    TRLVuller::BindFields();
    FStraat = FieldByName(QStringLiteral("RLA_STRAAT"));
    FBus = FieldByName(QStringLiteral("RLA_BUSNR"));
    FNummer = FieldByName(QStringLiteral("RLA_NUMMER"));
    FPostcode = FieldByName(QStringLiteral("RLA_POSTCODE"));
    FLand = FieldByName(QStringLiteral("RLA_LAND"));
}

// For a 2011 line this is the middle of three steps: ids, common address, foreign part. The line
// must then pass two casts, to TRLALijn here and to TRL6Lijn in TRL6Vuller.
void TRLAVuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    auto& rl = LijnAls<TRLALijn>(lijn);
    rl.SetStraat(Tekst(*FStraat, 32));
    rl.SetBus(Tekst(*FBus, 4));
    rl.SetNummer(Tekst(*FNummer, 5));
    // For any other country the setter is not called, and Postcode keeps what the line already
    // had. The country test uses the full text of the column, not a cut copy.
    if (FLand->AsString() == TRL6Lijn::LandBelgie)
        rl.SetPostcode(Tekst(*FPostcode, 6));
}

// Adds no binding or filling of its own: a 2010 line is filled entirely by TRLAVuller, and the
// cast there accepts any TRLALijn.
TRL5Vuller::~TRL5Vuller() = default;

TRL6Vuller::~TRL6Vuller() = default;

void TRL6Vuller::BindFields()
{
    TRLAVuller::BindFields();
    FGemeente = FieldByName(QStringLiteral("RLA_GEMEENTE"));
}

// TRLAVuller has already handled the home postcode when this continues. The two country tests are
// exact opposites, so one run writes either Postcode or PostcodeBuitenland from the same column,
// never both. Change them together.
void TRL6Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLAVuller::DoVullijn(lijn);
    auto& rl = LijnAls<TRL6Lijn>(lijn);
    // Written for home and foreign addresses alike. Five characters is just enough for a code such
    // as "00150".
    rl.SetLandCode(Tekst(*FLand, 5));
    // An empty country also differs from the home code, so such an address is treated as foreign.
    // A postcode may then have 15 characters instead of 6, and the municipality name is sent as
    // well.
    if (FLand->AsString() != TRL6Lijn::LandBelgie) {
        rl.SetPostcodeBuitenland(Tekst(*FPostcode, 15));
        rl.SetGemeenteNaam(Tekst(*FGemeente, 40));
    }
}

// ------------------------------------------------------------ 2020

TRL7Vuller::~TRL7Vuller() = default;

void TRL7Vuller::BindFields()
{
    TRLVuller::BindFields();
    FPartnerInkomen = FieldByName(QStringLiteral("RL7_PARTNERINKOMEN"));
    FBurgStaat = FieldByName(QStringLiteral("RL7_BURGSTAAT"));
    FAndereGehand = FieldByName(QStringLiteral("RL7_ANDEREGEHAND"));
    FAndere = FieldByName(QStringLiteral("RL7_ANDERE"));
    FKind = FieldByName(QStringLiteral("RL7_KIND"));
    FKindGehand = FieldByName(QStringLiteral("RL7_KINDGEHAND"));
    F65Plus = FieldByName(QStringLiteral("RL7_65PLUS"));
    F65PlusGehand = FieldByName(QStringLiteral("RL7_65PLUSGEHAND"));
    FPartnerOverlijdensDatum = FieldByName(QStringLiteral("RL7_PARTNEROVERLIJDENSDATUM"));
    FPartnerGeboorteDatum = FieldByName(QStringLiteral("RL7_PARTNERGEBOORTEDATUM"));
    FPartnerGDOnbekend = FieldByName(QStringLiteral("RL7_PARTNERGDONBEKEND"));
    FPartnerNaam = FieldByName(QStringLiteral("RL7_PARTNERNAAM"));
    FPartnerVoorNaam = FieldByName(QStringLiteral("RL7_PARTNERVOORNAAM"));
    FPartnerBeroep = FieldByName(QStringLiteral("RL7_PARTNERBEROEP"));
    FPartnerGehand = FieldByName(QStringLiteral("RL7_PARTNERGEHAND"));
    FPersoneelslidGehand = FieldByName(QStringLiteral("RL7_PERSONEELSLIDGEHAND"));
}

// The partner, the dependants and the staff member share this one line, and only the staff
// member's own flag depends on the message around it.
void TRL7Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    auto& rl = LijnAls<TRL7Lijn>(lijn);
    rl.SetPartnerInkomen(FieldToChar(*FPartnerInkomen));
    rl.SetBurgerlijkestaat(FieldToChar(*FBurgStaat));
    // The numbers of persons come in pairs, one column for all and one for the disabled ones, and
    // are copied as they stand. No check is made here that the second does not exceed the first.
    rl.SetInvalideAnderen(FieldToInt(FAndereGehand));
    rl.SetAnderePersonen(FieldToInt(FAndere));
    rl.SetKinderen(FieldToInt(FKind));
    rl.SetInvalideKinderen(FieldToInt(FKindGehand));
    rl.SetZijverwant65j(FieldToInt(F65Plus));
    rl.SetInvalideZijverwant65j(FieldToInt(F65PlusGehand));
    rl.SetOverlijdensDatum(FieldToDate(FPartnerOverlijdensDatum));
    rl.SetGeboorteDatum(FieldToDate(FPartnerGeboorteDatum));
    rl.SetGeboortedatumOnbekend(FieldToBool(*FPartnerGDOnbekend));
    rl.SetPartnerNaam(Tekst(*FPartnerNaam, 48));
    rl.SetPartnerVoorNaam(Tekst(*FPartnerVoorNaam, 48));
    rl.SetPartnerBeroep(Tekst(*FPartnerBeroep, 48));
    rl.SetPartnerInvalide(FieldToZerozuBool(*FPartnerGehand));
    // A report of dependants says nothing about the staff member.
    const auto* bericht = dynamic_cast<const TZerozuBericht*>(lijn.Bericht());
    // The line must already belong to its message when it is filled. Without a message, or with
    // one that is not a TZerozuBericht, the cast gives null, the test is false and the flag is
    // taken from the dataset.
    const bool personenTenLaste = bericht && bericht->GetGebeurtenisCode() == PersonenTenLaste;
    // With event code 21005 even a "+" in RL7_PERSONEELSLIDGEHAND is sent as empty. The partner's
    // flag above is not affected.
    rl.SetInvalide(personenTenLaste ? ebEmpty : FieldToZerozuBool(*FPersoneelslidGehand));
}

// ------------------------------------------------------------ 2030

TRL8Vuller::~TRL8Vuller() = default;

void TRL8Vuller::BindFields()
{
    TRLVuller::BindFields();
    FGrensbedrag = FieldByName(QStringLiteral("RL8_GRENSBEDRAG"));
    FVollPrestatie = FieldByName(QStringLiteral("RL8_VOLLPRESTBUITENONDW"));
    FSchool = FieldByName(QStringLiteral("RL8_SCHOOL"));
    FHoofdStructuur = FieldByName(QStringLiteral("RL8_HOOFDSTRUCTUUR"));
}

void TRL8Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    auto& rl = LijnAls<TRL8Lijn>(lijn);
    rl.SetGrensbedrag(FieldToZerozuBool(*FGrensbedrag));
    rl.SetVolledigePrestatie(FieldToZerozuBool(*FVollPrestatie));
    // Read as 64 bits and then narrowed to int, so the school number must not exceed 2147483647.
    rl.SetInstellingsNummer(int(FieldToInt64(FSchool)));
    rl.SetHoofdStructuur(FieldToHS(*FHoofdStructuur));
}

// ------------------------------------------------------------ 2040

TRL9Vuller::~TRL9Vuller() = default;

void TRL9Vuller::BindFields()
{
    TRLVuller::BindFields();
    FGeboortedatumOngekend = FieldByName(QStringLiteral("RL9_GEBOORTEDATUMONGEKEND"));
    FGeslacht = FieldByName(QStringLiteral("RL9_GESLACHT"));
    FRijksregisternummer = FieldByName(QStringLiteral("RL9_RIJKSREGISTERNUMMER"));
    // FindField lets binding go on without this column, where FieldByName would stop it. Datasets
    // that no longer have an account number can therefore still fill lines of version 5 and later,
    // which never read this pointer.
    FRekeningnummer = FindField(QStringLiteral("RL9_REKENINGNUMMER"));
    FNationaliteit = FieldByName(QStringLiteral("RL9_NATIONALITEITSCODE"));
    FGeboortedatum = FieldByName(QStringLiteral("RL9_GEBOORTEDATUM"));
    FDatumIndienst = FieldByName(QStringLiteral("RL9_DATUMINDIENST"));
    FDatumUitdienst = FieldByName(QStringLiteral("RL9_DATUMUITDIENST"));
    FVoornaamTweede = FieldByName(QStringLiteral("RL9_VOORNAAMTWEEDE"));
    FVoornaamEerste = FieldByName(QStringLiteral("RL9_VOORNAAMEERSTE"));
    FStraatnaam = FieldByName(QStringLiteral("RL9_STRAATNAAM"));
    FBusnummer = FieldByName(QStringLiteral("RL9_BUSNUMMER"));
    FFamilienaam = FieldByName(QStringLiteral("RL9_FAMILIENAAM"));
    FHuisnummer = FieldByName(QStringLiteral("RL9_HUISNUMMER"));
    FPostnummer = FieldByName(QStringLiteral("RL9_POSTNUMMER"));
}

void TRL9Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    auto& rl = LijnAls<TRL9Lijn>(lijn);
    rl.SetGeboortedatumOnbekend(FieldToBool(*FGeboortedatumOngekend));
    rl.SetGeslacht(FieldToChar(*FGeslacht));
    // Kept as text, because a conversion to a number would drop leading zeros.
    rl.SetRijksRegisterNummer(FRijksregisternummer->AsString());
    // The account number left the record with version 5 (the IBAN record
    // carries it now).
    if (rl.VersieNummer() < 5)
        rl.SetRekeningNummer(FieldToInt64(FRekeningnummer));
    rl.SetNationaliteit(FieldToInt(FNationaliteit));
    rl.SetGeboortedatum(FieldToDate(FGeboortedatum));
    rl.SetDatumIndienst(FieldToDate(FDatumIndienst));
    rl.SetDatumUitDienst(FieldToDate(FDatumUitdienst));
    // Names and address are passed on at full length here, whereas TRLAVuller cuts its address
    // parts. The first two setters are easy to mix up: the second first name goes to
    // AndereVoornaam, the first one to Voornaam.
    rl.SetAndereVoornaam(FVoornaamTweede->AsString());
    rl.SetVoornaam(FVoornaamEerste->AsString());
    rl.SetStraat(FStraatnaam->AsString());
    rl.SetBus(FBusnummer->AsString());
    rl.SetNaam(FFamilienaam->AsString());
    rl.SetNummer(FHuisnummer->AsString());
    rl.SetPostcode(FPostnummer->AsString());
}

// ------------------------------------------------------------ 2050

TRL10Vuller::~TRL10Vuller() = default;

void TRL10Vuller::BindFields()
{
    TRLVuller::BindFields();
    FPlageUren = FieldByName(QStringLiteral("RL10_PLAGEUREN"));
}

void TRL10Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    // Hours are read as an integer here, unlike the hours of 2100 and 2110, which are floating
    // values.
    LijnAls<TRL10Lijn>(lijn).SetPlageUren(FieldToInt(FPlageUren));
}

// ------------------------------------------------------------ 2060

TRL11Vuller::~TRL11Vuller() = default;

void TRL11Vuller::BindFields()
{
    TRLVuller::BindFields();
    FDatumUitdienst = FieldByName(QStringLiteral("RL11_DATUMUITDIENST"));
}

void TRL11Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    LijnAls<TRL11Lijn>(lijn).SetDatumUitdienst(FieldToDate(FDatumUitdienst));
}

// ------------------------------------------------------------ 2070

TRL13Vuller::~TRL13Vuller() = default;

void TRL13Vuller::BindFields()
{
    TRLVuller::BindFields();
    FAdmToestand = FieldByName(QStringLiteral("RL13_ADMTOESTAND"));
    FTypePremie = FieldByName(QStringLiteral("RL13_TYPEPREMIE"));
    FBedragPremie = FieldByName(QStringLiteral("RL13_BEDRAGPREMIE"));
}

void TRL13Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    auto& rl = LijnAls<TRL13Lijn>(lijn);
    // These values are read straight from the fields and not through the FieldTo helpers, so a
    // null column does not get the unset value those helpers may supply.
    rl.SetAdmToestand(FAdmToestand->AsInteger());
    rl.SetTypePremie(FTypePremie->AsInteger());
    // The amount is taken as Currency directly, without the step through a floating value that
    // TRL17Vuller makes for its amounts.
    rl.SetBedragPremie(FBedragPremie->AsCurrency());
}

// ------------------------------------------------------------ 2080

TRL14Vuller::~TRL14Vuller() = default;

// Both columns are looked up independently and either may be absent. Binding then still succeeds,
// and the missing one stays nullptr until the next bind.
void TRL14Vuller::BindFields()
{
    TRLVuller::BindFields();
    FIBAN = FindField(QStringLiteral("RL14_IBAN"));
    FBIC = FindField(QStringLiteral("RL14_BIC"));
}

void TRL14Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    auto& rl = LijnAls<TRL14Lijn>(lijn);
    // A missing column gives an empty text, and the setter is still called, so no older value
    // stays behind in the line. With just RL14_IBAN present, the IBAN is filled and the BIC is
    // empty.
    rl.SetIBAN(FIBAN ? FIBAN->AsString() : QString());
    rl.SetBIC(FBIC ? FBIC->AsString() : QString());
}

// ------------------------------------------------------------ 2005

TRL16Vuller::~TRL16Vuller() = default;

void TRL16Vuller::BindFields()
{
    TRLVuller::BindFields();
    FEindDatum = FieldByName(QStringLiteral("RL16_EINDDATUM"));
}

void TRL16Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    // The end date column goes to the setter called SetDatum; the line has no separate start date
    // filled from here.
    LijnAls<TRL16Lijn>(lijn).SetDatum(FieldToDate(FEindDatum));
}

// ------------------------------------------------------------ 2071

TRL17Vuller::~TRL17Vuller() = default;

void TRL17Vuller::BindFields()
{
    TRLVuller::BindFields();
    FTypeVAA = FieldByName(QStringLiteral("RL17_TypeVAA"));
    FBedrag = FieldByName(QStringLiteral("RL17_Bedrag"));
    FEigenBijdrage = FieldByName(QStringLiteral("RL17_EigenBijdrage"));
    FSolidariteitsBijdrage = FieldByName(QStringLiteral("RL17_SolidariteitsBijdrage"));
    FEinddatum = FieldByName(QStringLiteral("RL17_Einddatum"));
    FATO = FieldByName(QStringLiteral("RL17_ATO"));
    FAanduidingOnderzoeker = FieldByName(QStringLiteral("RL17_AanduidingOnderzoeker"));
    FPriveGebruikTeBetalen = FieldByName(QStringLiteral("RL17_PriveGebruikTeBetalen"));
    FTypeGebruik = FieldByName(QStringLiteral("RL17_TypeGebruik"));
    FNummerplaat = FieldByName(QStringLiteral("RL17_Nummerplaat"));
}

void TRL17Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    auto& rl = LijnAls<TRL17Lijn>(lijn);
    rl.SetTypeVaa(Tekst(*FTypeVAA, 4));
    // A null amount becomes the unset -1.
    rl.SetBedragVaa(Currency::FromDouble(FieldToFloat(FBedrag)));
    // Takes the same route as the amount above, so a null contribution also becomes -1, as does
    // the solidarity contribution below.
    rl.SetEigenBijdrage(Currency::FromDouble(FieldToFloat(FEigenBijdrage)));
    rl.SetSolidariteisbijdrage(Currency::FromDouble(FieldToFloat(FSolidariteitsBijdrage)));
    rl.SetEindDatum(FieldToDate(FEinddatum));
    // Copied as a plain value: in this record it does not switch other fields on or off, as the
    // ATO code of 2100 does.
    rl.SetAto(FieldToInt(FATO));
    rl.SetAanduidingOnderzoeker(FieldToZerozuBool(*FAanduidingOnderzoeker));
    rl.SetPriveGebruikTebetalen(FieldToChar(*FPriveGebruikTeBetalen));
    // Null and empty text both end up as "00", so the line always gets a type of use. Other text
    // is cut but not padded: "012" becomes "01", while "3" stays "3".
    const QString typeGebruik = FTypeGebruik->IsNull() ? QString() : Tekst(*FTypeGebruik, 2);
    rl.SetTypeGebruik(typeGebruik.isEmpty() ? QStringLiteral("00") : typeGebruik);
    rl.SetNummerplaat(Tekst(*FNummerplaat, 10));
}

// ------------------------------------------------------------ 2072

TRL18Vuller::~TRL18Vuller() = default;

void TRL18Vuller::BindFields()
{
    TRLVuller::BindFields();
    FRedenStopzetting = FieldByName(QStringLiteral("RL18_REDENSTOPZETTING"));
}

void TRL18Vuller::DoVullijn(TZendingLijn& lijn)
{
    TRLVuller::DoVullijn(lijn);
    // The reason is handled as text of at most two characters, so a leading zero is kept: "01" is
    // sent as "01". Unlike the type of use in 2071, an empty reason gets no default.
    LijnAls<TRL18Lijn>(lijn).SetRedenStopzetting(Tekst(*FRedenStopzetting, 2));
}
