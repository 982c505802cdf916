/*
 * Defines two kinds of message about means and transfers, with their header, their 310 and 320
 * lines, the checks on these and the fillers that load the lines from datasets. The message holds
 * two tables of permitted combinations, read from datasets beforehand, and each line reaches back
 * to its message and shipment to check itself against them. The main structure set on the header
 * decides both the destination and the expected Toepassing. The tables have to be loaded before
 * lines are checked, and the validity date has to be known before lines are initialised, as their
 * default dates derive from it.
 */
#include "Middelen.h"

#include "Lijnindeling.h"

#include "db/Db.h"
#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

namespace {

using Zerozuzending::ToCode;

// The rows of the source's dataset, the cursor put back where it was.
template<class T, class F>
QList<T> LeesRijen(TDataSource* bron, F leesRij)
{
    // A missing source, a source without a dataset and a closed dataset all give an empty list,
    // which the line checks later report as a missing table.
    QList<T> rijen;
    TDataSet* dataset = bron ? bron->DataSet() : nullptr;
    if (!dataset || !dataset->Active())
        return rijen;
    const int positie = dataset->RecNo();
    // Keeps attached controls from following the cursor through every row. Each way out below has
    // to call EnableControls once to balance this.
    dataset->DisableControls();
    try {
        for (dataset->First(); !dataset->Eof(); dataset->Next())
            rijen.append(leesRij(*dataset));
    } catch (...) {
        dataset->EnableControls();
        throw;
    }
    // An empty dataset has no row to return to, so the position is only restored when it lies
    // within 1 to RecordCount.
    if (positie > 0 && positie <= dataset->RecordCount())
        dataset->SetRecNo(positie);
    dataset->EnableControls();
    return rijen;
}

// An empty value becomes -1, the same mark for "unset" that the line fillers use, so it can't be
// confused with a real 0.
int Getal(const TDataSet& dataset, const char* veld)
{
    const TField* field = dataset.FieldByName(QString::fromLatin1(veld));
    return field->IsNull() ? -1 : field->AsInteger();
}

} // namespace

namespace Middelen {

// Makes the two concrete kinds known to the shipment code; TMiddelenBericht only holds what they
// share and is not registered itself.
void RegisterBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TAangewendeMiddelenBericht>();
    Zerozuzending::RegisterZerozuBericht<TIngerichteUrenPVBericht>();
}

} // namespace Middelen

// ------------------------------------------------------------ TMiddelenBericht

TMiddelenBericht::~TMiddelenBericht() = default;

// Maps the numeric form of a line's type to its class, so the type "0310" of TMiddelenLijn ends up
// at case 310. A code that does not belong in this message gives nullptr. A new line type needs a
// case here as well as its own LineType.
TZendingLijnClass TMiddelenBericht::LineTypeClass(const QString& type)
{
    switch (ToCode(type)) {
    case 5:
        return LijnClass<TMiddelenBerichtHeader>();
    case 310:
        return LijnClass<TMiddelenLijn>();
    case 320:
        return LijnClass<TOverdrachtlijn>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

// The grouping is finer than that of BestemmingVoor: hs311 and hs321 share a destination but
// expect 3 and 4 here. A main structure outside the list gives 0, and CheckToepassing then reports
// lines with any other value.
int TMiddelenBericht::ToepassingVoor(THoofdStructuur hs)
{
    switch (hs) {
    case hs311:
    case hs312:
        return 3;
    case hs316:
        return 5;
    case hs317:
    case hs417:
    case hs618:
        return 6;
    case hs321:
        return 4;
    default:
        return 0;
    }
}

// The argument tells a 310 line (true) from a 320 line (false). It makes no difference here, but
// TIngerichteUrenPVBericht overrides this to treat them differently.
int TMiddelenBericht::VerwachteToepassing(bool /*middelenlijn*/) const
{
    return ToepassingVoor(HoofdStructuur());
}

void TMiddelenBericht::SetToegelatenMiddelen(TDataSource* bron)
{
    // Takes a copy of the rows, so later changes in the dataset have no effect until this is
    // called again. A closed or null source empties the table. The values are matched to the
    // struct by position, so their order has to follow its members.
    FToegelatenMiddelen = LeesRijen<TToegelatenMiddel>(bron, [](const TDataSet& rij) {
        return TToegelatenMiddel{Getal(rij, "MC_TOEPASSING"), Getal(rij, "MC_SOORT"),
                                 Getal(rij, "MC_VANSCHOOLJAAR"), Getal(rij, "MC_TOTSCHOOLJAAR")};
    });
}

void TMiddelenBericht::SetToegelatenOverdrachten(TDataSource* bron)
{
    FToegelatenOverdrachten = LeesRijen<TToegelatenOverdracht>(bron, [](const TDataSet& rij) {
        return TToegelatenOverdracht{
            Getal(rij, "OC_TOEPASSING"),
            Getal(rij, "OC_SOORT"),
            Getal(rij, "OC_NAARTOEPASSING"),
            Getal(rij, "OC_NAARSOORT"),
            rij.FieldByName(QStringLiteral("OC_VOLGENDJAAR"))->AsString() == QLatin1String("+"),
            Getal(rij, "OC_SCHOOLJAAR"),
            Getal(rij, "OC_NAARSCHOOLJAAR"),
        };
    });
}

// Both year limits are inclusive: a row from 2020 to 2022 permits 2022 and refuses 2023. An empty
// start year was read as -1 and so sets no lower limit for real years. One matching row is enough,
// so the search direction does not affect the answer.
bool TMiddelenBericht::MiddelToegelaten(int toepassing, int soort, int schooljaar) const
{
    for (auto it = FToegelatenMiddelen.crbegin(); it != FToegelatenMiddelen.crend(); ++it) {
        if (it->Toepassing == toepassing && it->Soort == soort && it->VanSchooljaar <= schooljaar &&
            schooljaar <= it->TotSchooljaar)
            return true;
    }
    return false;
}

// The parameter schooljaar selects the rows that apply in the message's current year, while
// vanSchooljaar and naarSchooljaar are the two ends of the transfer itself.
bool TMiddelenBericht::OverdrachtToegelaten(int toepassing, int soort, int naarToepassing, int naarSoort,
                                            int schooljaar, int vanSchooljaar, int naarSchooljaar) const
{
    for (auto it = FToegelatenOverdrachten.crbegin(); it != FToegelatenOverdrachten.crend(); ++it) {
        if (it->Toepassing != toepassing || it->Soort != soort || it->NaarToepassing != naarToepassing ||
            it->NaarSoort != naarSoort || it->Schooljaar != schooljaar)
            continue;
        // The row's flag fixes the distance between the two years. From 2023, a row with
        // VolgendJaar permits only 2024 and a row without it only 2023. On a mismatch the search
        // goes on, because another row may carry the other flag for the same combination.
        const bool jaarKlopt =
            it->VolgendJaar ? naarSchooljaar == vanSchooljaar + 1 : naarSchooljaar == vanSchooljaar;
        if (jaarKlopt)
            return true;
    }
    return false;
}

// ------------------------------------------------------------ the two kinds

TAangewendeMiddelenBericht::~TAangewendeMiddelenBericht() = default;

QString TAangewendeMiddelenBericht::BerichtDescription() const
{
    return QStringLiteral("Zending aangewende middelen en overdrachten");
}

// TMiddelenBerichtHeader::Check compares this code to choose the required count date, here 1
// September, so the two have to change together.
int TAangewendeMiddelenBericht::GetSoortGebeurtenis() const
{
    return 10028;
}

TIngerichteUrenPVBericht::~TIngerichteUrenPVBericht() = default;

QString TIngerichteUrenPVBericht::BerichtDescription() const
{
    return QStringLiteral("Zending ingerichte uren praktische vakken");
}

// In the header check this code goes with a count date of 1 February.
int TIngerichteUrenPVBericht::GetSoortGebeurtenis() const
{
    return 10080;
}

int TIngerichteUrenPVBericht::VerwachteToepassing(bool middelenlijn) const
{
    // The 310 lines expect 11 whatever the main structure is; transfers keep the value derived
    // from it.
    return middelenlijn ? 11 : TMiddelenBericht::VerwachteToepassing(middelenlijn);
}

// ------------------------------------------------------------ TMiddelenBerichtHeader

TMiddelenBerichtHeader::~TMiddelenBerichtHeader() = default;

// Each text is padded with blanks to seven characters, the width of the field in the header; a
// main structure without a destination gives seven blanks. SetHoofdStructuur trims the padding off
// before storing.
QString TMiddelenBerichtHeader::BestemmingVoor(THoofdStructuur hs)
{
    switch (hs) {
    case hs311:
    case hs312:
    case hs321:
        return QStringLiteral("SBTSEC ");
    case hs316:
        return QStringLiteral("SBTDKO ");
    case hs317:
    case hs417:
    case hs618:
        return QStringLiteral("SBTVO  ");
    default:
        return Spaces(7);
    }
}

// Derives the text from the main structure on each call instead of reading the stored destination,
// so the header line carries the padded form.
QString TMiddelenBerichtHeader::BestemmingInKop() const
{
    return BestemmingVoor(HoofdStructuur());
}

const TLijnIndeling& TMiddelenBerichtHeader::Indeling() const
{
    using L = TMiddelenBerichtHeader;
    // Takes over the parent's layout and swaps one field, found by its name, so that name has to
    // match the one used there. Being static, the layout is built on the first call and shared by
    // all headers of this class.
    static const TLijnIndeling indeling = TTellingBerichtHeader::Indeling().Vervang(
        "Bestemming",
        Veld::Tekst<&L::BestemmingInKop, &L::SetBestemming>("Bestemming", TZerozuBericht::BestemmingLengte));
    return indeling;
}

// The header filler comes in through this virtual setter, which is how the destination gets filled
// without a field of its own: hs316 stores "SBTDKO".
void TMiddelenBerichtHeader::SetHoofdStructuur(THoofdStructuur value)
{
    TBerichtHeader::SetHoofdStructuur(value);
    SetBestemming(BestemmingVoor(value).trimmed());
}

void TMiddelenBerichtHeader::Check()
{
    TTellingBerichtHeader::Check();
    if (HoofdStructuur() == hsOnbekend)
        AddtoErrors(QStringLiteral("Geen hoofdstructuur ingevuld"));
    const TZerozuBericht* bericht = ZerozuBericht();
    // The required date depends on the message's event code, so without a message there is nothing
    // to compare with.
    if (!bericht)
        return;
    const QDate datum = TellingsDatum();
    // An invalid date never matches, so a count date that was left empty is reported like a wrong
    // one.
    const auto isDag = [&datum](int day, int month) {
        return datum.isValid() && datum.day() == day && datum.month() == month;
    };
    const QString tekst = QStringLiteral("Ongeldige tellingsdatum : Datum moet 1 %s zijn");
    if (bericht->GetSoortGebeurtenis() == 10028 && !isDag(1, 9))
        AddtoErrorsFmt(tekst, {QStringLiteral("september")});
    else if (bericht->GetSoortGebeurtenis() == 10080 && !isDag(1, 2))
        AddtoErrorsFmt(tekst, {QStringLiteral("februari")});
}

// ------------------------------------------------------------ TCustomMiddelenlijn

TCustomMiddelenlijn::~TCustomMiddelenlijn() = default;

// Gives nullptr when the line has no message or one of another kind; the checks below have to
// handle both.
TMiddelenBericht* TCustomMiddelenlijn::MiddelenBericht() const
{
    return dynamic_cast<TMiddelenBericht*>(Bericht());
}

// The end date set here is only a default, which the fillers overwrite. It needs the message's
// validity date to be set already and stays null otherwise. Version 2 is the number that both
// Check methods demand, so they have to change along with it.
void TCustomMiddelenlijn::InitLine()
{
    TZerozuLijn::InitLine();
    SetVersieNummer(2);
    const TZerozuBericht* bericht = ZerozuBericht();
    FEinddatum = bericht && bericht->GeldigheidsDatum().isValid()
                     ? Dbchecks::GetSchooljaarEndFrom(bericht->GeldigheidsDatum())
                     : QDate();
}

// Without a shipment the sender counts as -1, so a line that carries a real number is reported.
void TCustomMiddelenlijn::CheckInstelling()
{
    const TZerozuZending* zending = ZerozuZending();
    const int verzender = zending ? zending->InstellingsNummer() : -1;
    if (FInstelling != verzender)
        AddtoErrorsFmt(
            QStringLiteral(
                "InstellingsNummer Middelenlijn (%d) stemt niet overeen met instellingsnummer verzender (%d)"),
            {FInstelling, verzender});
}

// The main structure serves only for the wording of the error; the caller has already worked out
// the expected value from the message.
void TCustomMiddelenlijn::CheckToepassing(int verwacht)
{
    if (FToepassing == verwacht)
        return;
    const TZerozuBericht* bericht = ZerozuBericht();
    AddtoErrorsFmt(QStringLiteral("Toepassing %d kan niet gebruikt worden voor hoofdstructuur %s"),
                   {FToepassing, Admtypes::HSToString(bericht ? bericht->HoofdStructuur() : hsOnbekend)});
}

void TCustomMiddelenlijn::CheckEinddatum()
{
    const TZerozuBericht* bericht = ZerozuBericht();
    const QDate datum = bericht ? bericht->GeldigheidsDatum() : QDate();
    // Without a valid validity date there is no school year to compare with, and that counts as an
    // error too.
    if (!datum.isValid() || FEinddatum != Dbchecks::GetSchooljaarEndExtFrom(datum))
        AddtoErrors(QStringLiteral("Einddatum moet binnen schooljaar liggen"));
}

// ------------------------------------------------------------ TMiddelenLijn

TMiddelenLijn::~TMiddelenLijn() = default;

QString TMiddelenLijn::LineType() const
{
    return QStringLiteral("0310");
}

const TLijnIndeling& TMiddelenLijn::Indeling() const
{
    using L = TMiddelenLijn;
    // The order of the fields fixes their place in the line, after the leading fields from Kop
    // that both line types start with. Moving one shifts everything behind it.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::Toepassing, &L::SetToepassing>("Toepassing", 3),
        Veld::Getal<&L::Instelling, &L::SetInstelling>("Instellingsnummer", 6),
        Veld::Getal<&L::Soort, &L::SetSoort>("Code soort middelen", 4),
        Veld::Decimaal<&L::Aantal, &L::SetAantal>("Middelen", 12, 5),
        Veld::Datum<&L::Einddatum, &L::SetEinddatum>("Einddatum"),
        Veld::Opvulling(),
    });
    return indeling;
}

// Each test adds its own error and the next one still runs, so one pass can report several
// problems.
void TMiddelenLijn::Check()
{
    const TMiddelenBericht* bericht = MiddelenBericht();
    CheckVersieNummer(2);
    CheckInstelling();
    CheckToepassing(bericht ? bericht->VerwachteToepassing(true) : 0);
    CheckEinddatum();
    // An empty table gets its own message, as every combination would otherwise be refused and the
    // real cause would stay hidden. This test also guards the dereference of bericht in the branch
    // below.
    if (!bericht || bericht->ToegelatenMiddelen().isEmpty())
        AddtoErrors(QStringLiteral("De tabel met toegelaten combinaties toepassing - soort middelen ontbreekt: de "
                                   "school moet de tabel van het departement inladen"));
    else if (!bericht->MiddelToegelaten(Toepassing(), Soort(), bericht->HuidigSchooljaar()))
        AddtoErrors(QStringLiteral("Combinatie toepassing - soort middelen is dit schooljaar niet toegelaten"));
    // An amount too large for its 12 positions is written cut; say so.
    TCustomZerozuLijn::Check();
}

// ------------------------------------------------------------ TOverdrachtlijn

TOverdrachtlijn::~TOverdrachtlijn() = default;

// The base call sets the version and end date; this adds the year the transfer comes from.
// TRecord320Vuller does not fill that year, so it depends on the validity date being known at this
// point, with -1 when it is not.
void TOverdrachtlijn::InitLine()
{
    TCustomMiddelenlijn::InitLine();
    const TZerozuBericht* bericht = ZerozuBericht();
    FSchooljaar = bericht && bericht->GeldigheidsDatum().isValid()
                      ? Dbchecks::GetSchooljaarFrom(bericht->GeldigheidsDatum())
                      : -1;
}

QString TOverdrachtlijn::LineType() const
{
    return QStringLiteral("0320");
}

const TLijnIndeling& TOverdrachtlijn::Indeling() const
{
    using L = TOverdrachtlijn;
    // The source of the transfer comes first, then its target, then the amount. Fields given as a
    // member rather than a getter and setter are tied directly to that member.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::Toepassing, &L::SetToepassing>("Van toepassing", 3),
        Veld::Getal<&L::Instelling, &L::SetInstelling>("Van instelling", 6),
        Veld::Getal<&L::FSchooljaar>("Van schooljaar", 4),
        Veld::Getal<&L::Soort, &L::SetSoort>("Van soort middelen", 4),
        Veld::Getal<&L::FNaarToepassing>("Naar toepassing", 3),
        Veld::Getal<&L::FNaarInstelling>("Naar instelling", 6),
        Veld::Getal<&L::FNaarSchooljaar>("Naar schooljaar", 4),
        Veld::Getal<&L::FNaarSoort>("Naar soort middelen", 4),
        Veld::Decimaal<&L::Aantal, &L::SetAantal>("Middelen", 12, 5),
        Veld::Datum<&L::Einddatum, &L::SetEinddatum>("Einddatum"),
        Veld::Opvulling(),
    });
    return indeling;
}

void TOverdrachtlijn::Check()
{
    const TMiddelenBericht* bericht = MiddelenBericht();
    const TZerozuZending* zending = ZerozuZending();
    CheckVersieNummer(2);

    // Toepassing 7 and 8 take no source institution, so the tests on sender and main structure are
    // skipped for them. With 7, an Instelling of -1 passes and any number above 0 is an error.
    if (Toepassing() != 7 && Toepassing() != 8) {
        CheckInstelling();
        CheckToepassing(bericht ? bericht->VerwachteToepassing(false) : 0);
    } else if (Instelling() > 0) {
        AddtoErrors(QStringLiteral("Bij toepassing 007 en 008 mag geen Van Instelling ingevuld worden"));
    }

    CheckEinddatum();

    // A target with Toepassing 8 names no school, so the rule about years is not applied to it.
    // For other targets, a transfer from 2023 to 2024 has to stay within the shipment's own
    // institution, while one from 2023 to 2023 may go to another. Without a shipment, ownership
    // can't be shown and a change of year is refused.
    if (FNaarToepassing == 8) {
        if (FNaarInstelling > 0)
            AddtoErrors(QStringLiteral("Bij toepassing 008 mag geen school ingevuld worden"));
    } else if (FSchooljaar != FNaarSchooljaar && (!zending || FNaarInstelling != zending->InstellingsNummer())) {
        AddtoErrors(QStringLiteral("Overdracht naar volgend schooljaar kan alleen in de eigen instelling"));
    }

    // All seven arguments below are int, so the compiler won't notice a swap: the message's
    // current year comes first of the three years, then the year left and the year entered.
    if (!bericht || bericht->ToegelatenOverdrachten().isEmpty())
        AddtoErrors(QStringLiteral("De tabel met toegelaten combinaties van overdrachten ontbreekt: de school moet "
                                   "de tabel van het departement inladen"));
    else if (!bericht->OverdrachtToegelaten(Toepassing(), Soort(), FNaarToepassing, FNaarSoort,
                                            bericht->HuidigSchooljaar(), FSchooljaar, FNaarSchooljaar))
        AddtoErrors(QStringLiteral("De combinatie van (toepassing, soort middelen, schooljaar) naar (toepassing, "
                                   "soort middelen, schooljaar) is dit schooljaar niet toegelaten"));
    // The general line check comes last here too, after the rules specific to transfers.
    TCustomZerozuLijn::Check();
}

// ------------------------------------------------------------ TRecord310Vuller

TRecord310Vuller::~TRecord310Vuller() = default;

void TRecord310Vuller::BindFields()
{
    FToepassing = FieldByName(QStringLiteral("MI_TOEPASSING"));
    FInstelling = FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    FWaarde = FieldByName(QStringLiteral("MI_Waarde"));
    FCode = FieldByName(QStringLiteral("MI_Code"));
    FEinddatum = FieldByName(QStringLiteral("MI_Einddatum"));
}

void TRecord310Vuller::DoVullijn(TZendingLijn& lijn)
{
    // The cast is to the shared base and not to TMiddelenLijn, because TRecord320Vuller reuses
    // this method for transfer lines. Error does not return, so the pointer is valid from here on.
    auto* middelen = dynamic_cast<TCustomMiddelenlijn*>(&lijn);
    if (!middelen)
        Error(QStringLiteral("Ongeldige lijn: TCustomMiddelenlijn verwacht, %1 gekregen.").arg(lijn.ClassName()));
    middelen->SetToepassing(FieldToInt(FToepassing));
    middelen->SetInstelling(FieldToInt(FInstelling));
    middelen->SetAantal(FieldToFloat(FWaarde));
    middelen->SetSoort(FieldToInt(FCode));
    // Replaces the default from InitLine, also when the field is empty: the line then gets a null
    // date, which CheckEinddatum reports whenever the message has a valid validity date.
    middelen->SetEinddatum(FieldToDate(FEinddatum));
}

// ------------------------------------------------------------ TRecord320Vuller

TRecord320Vuller::~TRecord320Vuller() = default;

void TRecord320Vuller::BindFields()
{
    // The base fields are needed as well, since the fill below runs the base's DoVullijn. In all
    // nine fields have to be found, or binding raises.
    TRecord310Vuller::BindFields();
    FOverdrachtNaar = FieldByName(QStringLiteral("MI_OverdrachtNaar"));
    FOverdrachtCode = FieldByName(QStringLiteral("MI_OverdrachtCode"));
    FOverdrachtToepassing = FieldByName(QStringLiteral("MI_OVERDRACHTToepassing"));
    FOverdrachtSchooljaar = FieldByName(QStringLiteral("MI_OverdrachtSchooljaar"));
}

void TRecord320Vuller::DoVullijn(TZendingLijn& lijn)
{
    // Tested before the base fill, so a line of the wrong type is refused before anything in it
    // has changed.
    auto* overdracht = dynamic_cast<TOverdrachtlijn*>(&lijn);
    if (!overdracht)
        Error(QStringLiteral("Ongeldige lijn: TOverdrachtlijn verwacht, %1 gekregen.").arg(lijn.ClassName()));
    TRecord310Vuller::DoVullijn(lijn);
    // Has to follow the base fill, which sets Toepassing and puts the school's own number in
    // Instelling. For 7 and 8 that number would make TOverdrachtlijn::Check report an error, so it
    // is reset to unset.
    if (overdracht->Toepassing() == 7 || overdracht->Toepassing() == 8)
        overdracht->SetInstelling(-1);
    overdracht->SetNaarInstelling(FieldToInt(FOverdrachtNaar));
    overdracht->SetNaarSoort(FieldToInt(FOverdrachtCode));
    overdracht->SetNaarToepassing(FieldToInt(FOverdrachtToepassing));
    overdracht->SetNaarSchooljaar(FieldToInt(FOverdrachtSchooljaar));
}
