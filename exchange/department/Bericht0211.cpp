/*
 * Lays out and checks the fixed head that opens a pupil line, and the 0211 record that identifies
 * one pupil. Layouts stack: the head of TZerozuLijn is extended with institution and main
 * structure, then the register number, then the fields of 0211. Checks run in the same order, from
 * base to derived, and collect errors and warnings instead of stopping at the first finding. The
 * surrounding message and consignment supply the values to compare with; either may be null and is
 * tested before use.
 */
#include "Bericht0211.h"

#include "Lijnindeling.h"

#include "Zerozuleerlingentelling.h"

#include "checks/Insz.h"
#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "types/Admtypescodes.h"

#include <optional>

namespace {

QString HSCode(THoofdStructuur hs)
{
    return Admtypes::HSToString(hs);
}

// The main structures a pupil may have in a message of the class's own event
// code; no value when the code has no rule.
std::optional<THoofdstructuurSet> ToegelatenHoofdStructuren(int soortGebeurtenis)
{
    // Without a value TIdentificatieLijn::Check skips the rule altogether. Listing hsOnbekend does
    // not by itself let an unset structure through, since TTellingLijn::Check reports it unless
    // GetGebeurtenisCode is 10008.
    switch (soortGebeurtenis) {
    case 10001:
        return THoofdstructuurSet{hs317, hs417};
    case 10004:
        return THoofdstructuurSet{hs111, hs121, hs211, hs221, hs311, hs312, hs316, hs321, hsOnbekend};
    case 10005:
    case 10015:
    case 10055:
    case 10006:
    case 10014:
        return THoofdstructuurSet{hs311, hs312, hs321, hsOnbekend};
    case 10007:
    case 10013:
    case 10016:
        return THoofdstructuurSet{hs311, hs312, hs313, hs321, hsOnbekend};
    case 10010:
        return THoofdstructuurSet{hs111, hs121, hs211, hs221, hs311, hs312, hs321, hsOnbekend};
    case 10019:
    case 10020:
    case 10021:
    case 10022:
    case 10023:
    case 10024:
    case 10025:
    case 10026:
        return THoofdstructuurSet{hs311};
    default:
        return std::nullopt;
    }
}

// The plausible birth dates of a pupil: from 1 January of the earliest year
// to the latest date.
struct TGeboorteVenster
{
    int VroegsteJaar = 0;
    QDate Laatste;
    bool AlsFout = false;
};

// Both ends of the window belong to it. For y = 2008 and hs211 it runs from 1 January 1993 to 31
// December 2003. A structure without a case gives no value, so its birth dates are not tested.
std::optional<TGeboorteVenster> GeboorteVenster(THoofdStructuur hs, int y, const QDate& tellingsDatum,
                                                bool kleuterAanwezigheden)
{
    // True only for a count on exactly 1 October of y. An invalid date gives false and so falls
    // under the later, August limits of hs111 and hs121.
    const bool eenOktober = tellingsDatum.isValid() && tellingsDatum == QDate(y, 10, 1);
    switch (hs) {
    case hs111: {
        if (kleuterAanwezigheden)
            return TGeboorteVenster{y - 5, QDate(y - 2, 12, 4), false};
        // A count on a weekend day moves the limit with it.
        int dag = 1;
        // 1 October 2006 was a Sunday, so the day becomes 2 and the limit 2 April 2004; 1 October
        // 2005, a Saturday, gives 3 April 2003. With an invalid date the day stays 1.
        if (tellingsDatum.isValid() && tellingsDatum.dayOfWeek() == Qt::Sunday)
            dag = 2;
        else if (tellingsDatum.isValid() && tellingsDatum.dayOfWeek() == Qt::Saturday)
            dag = 3;
        return TGeboorteVenster{y - 6, QDate(y - 2, eenOktober ? 4 : 8, dag), false};
    }
    case hs121:
        if (kleuterAanwezigheden)
            return TGeboorteVenster{y - 5, QDate(y - 2, 12, 31), false};
        return TGeboorteVenster{y - 7, eenOktober ? QDate(y - 2, 3, 30) : QDate(y - 2, 8, 1), false};
    case hs211:
        return TGeboorteVenster{y - 15, QDate(y - 5, 12, 31), false};
    case hs221:
        return TGeboorteVenster{y - 14, QDate(y - 6, 12, 31), false};
    case hs311:
        return TGeboorteVenster{y - 25, QDate(y - 10, 12, 31), false};
    case hs312:
    case hs313:
        return TGeboorteVenster{y - 29, QDate(y - 10, 12, 31), false};
    case hs321:
        // 1900 leaves the lower end practically open. This is the one window whose breach is an
        // error; the others in this function give warnings.
        return TGeboorteVenster{1900, QDate(y - 12, 12, 31), true};
    default:
        return std::nullopt;
    }
}

} // namespace

// ------------------------------------------------------------ TTellingLijn

TTellingLijn::~TTellingLijn() = default;

const TLijnIndeling& TTellingLijn::KopZonderStamboek()
{
    // Built once, on the first call, and shared by all lines, as a layout names members of the
    // class and not the values of one object.
    static const TLijnIndeling kop = TZerozuLijn::Kop().Plus(Veld::InstellingEnHoofdStructuur<TTellingLijn>());
    return kop;
}

const TLijnIndeling& TTellingLijn::Kop()
{
    using L = TTellingLijn;
    static const TLijnIndeling kop = KopZonderStamboek().Plus({
        Veld::Getal<&L::FStamboekNummer>("StamboekNummer", 9),
    });
    return kop;
}

const TLijnIndeling& TTellingLijn::Indeling() const
{
    return Kop();
}

int TTellingLijn::StamboekJaar(int stamboekNummer)
{
    // Dividing by 100000 drops the last five digits and % 100 keeps the next two: 120512345 gives
    // 1205, then 5, so 2005. A remainder of 98 gives 1998.
    const int jaar = (stamboekNummer / 100000) % 100;
    return jaar > 60 ? 1900 + jaar : 2000 + jaar;
}

void TTellingLijn::Check()
{
    TZerozuLijn::Check();
    const TZerozuBericht* bericht = ZerozuBericht();
    const TZerozuZending* zending = ZerozuZending();

    // Zero and the unset -1 both count as missing, with or without a message. The year comparison
    // is left out for hs316.
    if (FStamboekNummer <= 0) {
        AddtoErrors(QStringLiteral("Stamboeknummer niet gekend"));
    } else if (bericht && bericht->HoofdStructuur() != hs316) {
        const int schooljaar = bericht->HuidigSchooljaar();
        const int jaar = StamboekJaar(FStamboekNummer);
        if (jaar > schooljaar)
            AddtoErrorsFmt(
                QStringLiteral("Stamboeknummer %d van toekomstig jaar (%d) voor telling van jaar %d."),
                {FStamboekNummer, jaar, schooljaar});
        else if (schooljaar - jaar >= 18)
            AddtoWarnings(QStringLiteral("Mogelijk ongeldig stamboeknummer : Ouderdom > 18"));
    }

    if (zending && FInstellingsNummer != zending->InstellingsNummer())
        AddtoErrorsFmt(
            QStringLiteral(
                "InstellingsNummer leerling (%d) stemt niet overeen met instellingsnummer verzender (%d)"),
            {FInstellingsNummer, zending->InstellingsNummer()});

    // Event code 10008 leaves the main structure entirely unchecked here, even when it is unset.
    if (bericht && bericht->GetGebeurtenisCode() != 10008) {
        const THoofdStructuur berichtHS = bericht->HoofdStructuur();
        if (FHoofdStructuur == hsOnbekend) {
            AddtoErrors(QStringLiteral("Geen hoofdstructuur ingesteld !"));
        } else {
            // Nursery and primary pupils may sit in any basic-education message.
            const bool basis = Admtypes::HSBasisOnderwijs.contains(FHoofdStructuur);
            // Basic education is compared as a group, so line and message may hold different
            // structures of it. Outside that group the two must be equal.
            const bool past =
                basis ? Admtypes::HSBasisOnderwijs.contains(berichtHS) : FHoofdStructuur == berichtHS;
            if (!past)
                AddtoErrorsFmt(
                    QStringLiteral("Hoofdstructuur (%s) komt niet overeen met bericht hoofdstructuur (%s)"),
                    {HSCode(FHoofdStructuur), HSCode(berichtHS)});
        }
    }
}

// ------------------------------------------------------------ TExtraInfoLijn

TExtraInfoLijn::~TExtraInfoLijn() = default;

const TLijnIndeling& TExtraInfoLijn::Kop()
{
    static const TLijnIndeling kop = TZerozuLijn::Kop().Plus(Veld::InstellingEnHoofdStructuur<TExtraInfoLijn>());
    return kop;
}

const TLijnIndeling& TExtraInfoLijn::Indeling() const
{
    return Kop();
}

void TExtraInfoLijn::Check()
{
    TZerozuLijn::Check();
    if (const TZerozuZending* zending = ZerozuZending();
        zending && FInstellingsNummer != zending->InstellingsNummer())
        AddtoErrorsFmt(
            QStringLiteral(
                "InstellingsNummer leerling (%d) stemt niet overeen met instellingsnummer verzender (%d)"),
            {FInstellingsNummer, zending->InstellingsNummer()});
    if (const TZerozuBericht* bericht = ZerozuBericht()) {
        const THoofdStructuur berichtHS = bericht->HoofdStructuur();
        // Only membership of basic education is compared: two different structures outside it pass
        // here, whereas TTellingLijn::Check asks for equality.
        if (Admtypes::HSBasisOnderwijs.contains(FHoofdStructuur) !=
            Admtypes::HSBasisOnderwijs.contains(berichtHS))
            AddtoErrorsFmt(
                QStringLiteral("Hoofdstructuur (%s) komt niet overeen met bericht hoofdstructuur (%s)"),
                {HSCode(FHoofdStructuur), HSCode(berichtHS)});
    }
}

// ------------------------------------------------------------ TIdentificatieLijn

TIdentificatieLijn::~TIdentificatieLijn() = default;

void TIdentificatieLijn::SetFamilieNaam(const QString& value)
{
    ZetTekst(FFamilieNaam, value);
}

void TIdentificatieLijn::SetVoorNaam(const QString& value)
{
    ZetTekst(FVoorNaam, value);
}

void TIdentificatieLijn::SetStraat(const QString& value)
{
    ZetTekst(FStraat, value);
}

void TIdentificatieLijn::SetBus(const QString& value)
{
    ZetTekst(FBus, value);
}

void TIdentificatieLijn::SetPostcode(const QString& value)
{
    ZetTekst(FPostcode, value);
}

void TIdentificatieLijn::InitLine()
{
    TTellingLijn::InitLine();
    // Set after the base call, so that nothing in that step can replace the version Check expects.
    SetVersieNummer(1);
}

QString TIdentificatieLijn::LineType() const
{
    return QStringLiteral("0211");
}

void TIdentificatieLijn::SetLine(const QString& line)
{
    // Cleared before the base reads the fields. A line object may be filled more than once, and
    // clearing afterwards would wipe the flag that reading the birth date can set.
    FGeboorteDatumOnbekend = false;
    TTellingLijn::SetLine(line);
}

// A day or month of 0 in the birth date means that only the year is known;
// the date then reads as 1 January of that year. "00.00.0000" is no date.
const TLijnIndeling& TIdentificatieLijn::Indeling() const
{
    using L = TIdentificatieLijn;
    // The order of the fields fixes their positions: the head ends at 30, so the 11 digits of
    // IdentificatieNummer take 31 to 41. Changing a width or the order shifts the fields behind
    // it.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FIdentificatieNummer>("IdentificatieNummer", 11),
        Veld::OnbekendeDatum<&L::FGeboortedatum, &L::FGeboorteDatumOnbekend>("GeboorteDatum"),
        Veld::Teken<&L::FGeslacht>("Geslacht"),
        Veld::Tekst<&L::FFamilieNaam>("FamilieNaam", 50),
        Veld::Tekst<&L::FVoorNaam>("Voornaam", 30),
        Veld::Tekst<&L::FStraat>("Straat", 33),
        Veld::Getal<&L::FHuisNummer>("Nr", 4),
        Veld::Tekst<&L::FBus>("Bus", 6),
        Veld::Tekst<&L::FPostcode>("PostCode", 8),
        Veld::Getal<&L::FLand>("land", 5),
        Veld::Getal<&L::FNationaliteit>("Nationaliteit", 5),
        Veld::Opvulling(),
    });
    return indeling;
}

void TIdentificatieLijn::CheckGeboorteDatum()
{
    const TZerozuBericht* bericht = ZerozuBericht();
    // The cast of a null message gives null, so it can precede the null test below. In this
    // message type even a missing birth date is accepted.
    if (dynamic_cast<const TLeerlingTellingOnderwijsAanHuisBericht*>(bericht))
        return;
    // Comes before the FNoGeboortedatumCheck test, as that switch drops the plausibility window
    // but not the duty to have a date.
    if (!FGeboortedatum.isValid()) {
        AddtoErrors(QStringLiteral("Geboortedatum is verplicht"));
        return;
    }
    if (FNoGeboortedatumCheck || !bericht)
        return;
    const bool kleuters =
        dynamic_cast<const TLeerlingKleuterAanwezighedenZendingBericht*>(bericht) != nullptr;
    const std::optional<TGeboorteVenster> venster =
        GeboorteVenster(HoofdStructuur(), bericht->HuidigSchooljaar(), bericht->GeldigheidsDatum(), kleuters);
    if (!venster)
        return;
    if (FGeboortedatum >= QDate(venster->VroegsteJaar, 1, 1) && FGeboortedatum <= venster->Laatste)
        return;
    const QString tekst = Sysutils::Format(QStringLiteral("Ongeldige geboortedatum: %s"),
                                           {FGeboortedatum.toString(QStringLiteral("dd/MM/yyyy"))});
    if (venster->AlsFout)
        AddtoErrors(tekst);
    else
        AddtoWarnings(tekst);
}

void TIdentificatieLijn::CheckAdres()
{
    const TZerozuBericht* bericht = ZerozuBericht();
    switch (FLand) {
    case 0:
    case -1:
        AddtoErrors(QStringLiteral("Geen officieel adres gevonden"));
        break;
    case 103:
    case 111:
    case 113:
    case 129:
    case 150:
        // Street and postcode are tested apart, so both errors can appear together. An empty
        // postcode gets one error, not a second about its form.
        if (FStraat.isEmpty())
            AddtoErrors(QStringLiteral("Straat mag niet leeg zijn"));
        if (FPostcode.isEmpty())
            AddtoErrors(QStringLiteral("Postcode mag niet leeg zijn"));
        else if (!Admtypes::CheckZerozuPostCode(FLand, FPostcode))
            AddtoErrors(QStringLiteral("Postcode heeft verkeerde vorm voor opgegeven land"));
        break;
    case 999:
        // Code 999 is accepted only in a message of a school year before 2007, and then needs a
        // house number above 0. Without a message the code is refused.
        if (!bericht || bericht->HuidigSchooljaar() >= 2007)
            AddtoErrorsFmt(QStringLiteral("Ongeldige landcode: %5.5d (Geen officieel adres gevonden?)"),
                           {FLand});
        else if (FHuisNummer <= 0)
            AddtoErrors(QStringLiteral("Huisnummer mag niet leeg zijn of bevat niet alleen cijfers"));
        break;
    default:
        AddtoErrorsFmt(QStringLiteral("Ongeldige landcode: %5.5d"), {FLand});
        break;
    }
}

void TIdentificatieLijn::Check()
{
    TTellingLijn::Check();
    CheckVersieNummer(1);

    CheckGeboorteDatum();

    if (FGeslacht != QLatin1Char('M') && FGeslacht != QLatin1Char('V')) {
        AddtoErrors(QStringLiteral("Verkeerde gesclachtscode, alleen M en V toegelaten"));
        // The check changes the record: the wrong code becomes a question mark, and that is what
        // the number check below receives.
        FGeslacht = QLatin1Char('?');
    }

    if (FIdentificatieNummer > 0) {
        // An integer has lost its leading zeros, so they are put back up to 11 digits: 1234567890
        // becomes 01234567890.
        const QString nummer = QStringLiteral("%1").arg(FIdentificatieNummer, 11, 10, QLatin1Char('0'));
        // The birth date goes along with the flag that only its year is known, as the date alone
        // would read as a real 1 January.
        const TInszresult result =
            TINSZ::ControleINSZNummer(nummer, FGeboortedatum, QString(FGeslacht), FGeboorteDatumOnbekend);
        // The check puts a line break before each finding.
        const QString fout = result.Foutcode.trimmed();
        if (!fout.isEmpty()) {
            const TZerozuZending* zending = ZerozuZending();
            // A finding is an error only when the consignment asks for strict checking; without a
            // consignment it is a warning.
            if (zending && zending->StrictRRCheck())
                AddtoErrors(fout);
            else
                AddtoWarnings(fout);
        }
    } else {
        AddtoWarnings(QStringLiteral("Rijksregisternummer of bisnummer ontbreekt"));
    }

    if (const auto* bericht = ZerozuBericht()) {
        if (const std::optional<THoofdstructuurSet> toegelaten =
                ToegelatenHoofdStructuren(bericht->GetSoortGebeurtenis()))
            CheckHoofdStructuur(QStringLiteral("Leerling"), HoofdStructuur(), *toegelaten);
    }

    // The literal text ONBEKEND, in capitals, counts as filled in and gives a warning instead of
    // an error.
    if (FFamilieNaam.isEmpty())
        AddtoErrors(QStringLiteral("Familienaam is niet ingevuld"));
    else if (FFamilieNaam == QLatin1String("ONBEKEND"))
        AddtoWarnings(QStringLiteral("Familienaam is niet gekend"));

    if (!Admtypes::HSAllowFirstNameSpaces.contains(HoofdStructuur()) && FVoorNaam.contains(QLatin1Char(' ')))
        AddtoErrors(QStringLiteral("Voornaam mag geen spatie bevatten"));

    CheckAdres();
}
