/*
 * Defines one internship line of the message: its column layout, its version and the checks on its
 * content. InitLine takes the version from the count date of the message, and that version then
 * decides which layout Indeling returns and which day-count check Check runs. Check starts with
 * the base check, derives the count date and the adult-education flag once, and collects the
 * errors instead of stopping at the first one. The setters validate nothing, so a line can hold
 * impossible values until Check has run.
 */
#include "Bericht0330.h"

#include "Lijnindeling.h"

#include "Tellinglijnen.h"
#include "Zerozutekst.h"

#include "types/Admtypes.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"

namespace {

using Zerozutekst::IsBlanco;

// Day numbers as the stored dates count them, "no date" being day 0, so that
// a missing date compares and subtracts as the department's tools do.
qint64 DagNummer(const QDate& d)
{
    // Day 0 is 30 December 1899, so 31 December 1899 gives 1 and 1 September 2012 gives 41153. An
    // invalid date has to be caught first, because daysTo has no useful answer for it.
    return d.isValid() ? QDate(1899, 12, 30).daysTo(d) : 0;
}

} // namespace

namespace Tellinglijnen {

TZendingLijnClass Record0330()
{
    return LijnClass<TLeerlingStagesLijn>();
}

} // namespace Tellinglijnen

TLeerlingStagesLijn::~TLeerlingStagesLijn() = default;

int TLeerlingStagesLijn::VersieVoorTellingsDatum(const QDate& tellingsDatum)
{
    // 31 August 2012 gives 2 and 1 September 2012 gives 3. The validity test comes first because
    // an invalid QDate sorts before every valid one and would otherwise select version 2.
    return tellingsDatum.isValid() && tellingsDatum < QDate(2012, 9, 1) ? 2 : 3;
}

void TLeerlingStagesLijn::InitLine()
{
    // The base goes first, so that nothing it initialises can overwrite the version set below.
    TTellingLijn::InitLine();
    const TZerozuBericht* bericht = ZerozuBericht();
    // A line without a message passes an invalid date and so gets version 3.
    SetVersieNummer(VersieVoorTellingsDatum(bericht ? bericht->GeldigheidsDatum() : QDate()));
}

QString TLeerlingStagesLijn::LineType() const
{
    return QStringLiteral("0330");
}

QString TLeerlingStagesLijn::PermanenteAanwInLijn() const
{
    // Gives the whole text; the width of 1 in the version 3 layout is what reduces it to one
    // character.
    return FPermanenteAanw == QLatin1String("NVT") ? QString() : FPermanenteAanw;
}

// The permanent presence (version 3) is sent as its first character, "NVT"
// (not applicable) as a blank.
const TLijnIndeling& TLeerlingStagesLijn::Indeling() const
{
    using L = TLeerlingStagesLijn;
    // The layouts are static: they are built at the first call and shared by all lines. That works
    // because they hold member pointers, not values of one line. The order of the entries is the
    // order of the fields, so a new field must go in at its exact place.
    static const TLijnIndeling stage = Kop().Plus({
        Veld::Getal<&L::FAdmGroep>("Adm. groep", 6),
        Veld::Getal<&L::FFinancierbaarheid>("Financierbaarheid", 2),
        Veld::Getal<&L::FStagegeverNummer>("Ondernemingsnummer", 10),
        Veld::Tekst<&L::FStagegeverNaam>("Stagegever", 50),
        Veld::Tekst<&L::FStagegeverStraat>("Straat", 33),
        Veld::Getal<&L::FStagegeverHuisnummer>("Huisnr", 4),
        Veld::Tekst<&L::FStagegeverBusnummer>("Busnr", 6),
        Veld::Tekst<&L::FStagegeverPostcode>("Postcode", 8),
        Veld::Getal<&L::FStagegeverLand>("Land", 5),
        Veld::Tekst<&L::FParitairComite>("Paritair Comité", 6),
        Veld::Getal<&L::FRSZwerkgeverskengetal>("RSZ-werkgeverskengetal", 3),
        Veld::Getal<&L::FNace>("NACE-code", 5),
        Veld::Datum<&L::FBegindatum>("Begindatum"),
        Veld::Datum<&L::FEinddatum>("Einddatum"),
        Veld::Teken<&L::FStagesoort>("Soort stage"),
        Veld::Getal<&L::FAantalHalveDagen>("Halve/volledige dagen", 3),
        Veld::Datum<&L::FVoortijdigeStopzetting>("Voortijdeige stopzetting"),
        Veld::Teken<&L::FGezondheidstoezicht>("Gezondheidstoezicht"),
    });
    static const TLijnIndeling versie2 = stage.Plus({Veld::Blanco("Permanente aanw. stagebegeleider")});
    // Has one entry more than version 2: the supervisor's presence gets a real column and the
    // blank column moves behind it.
    static const TLijnIndeling versie3 = stage.Plus({
        Veld::Tekst<&L::PermanenteAanwInLijn, &L::FPermanenteAanw>("Permanente aanw. stagebegeleider", 1),
        Veld::Blanco("Blanco's"),
    });
    // The version is read at each call, so a later change of the version number switches the
    // layout at once.
    return VersieNummer() >= 3 ? versie3 : versie2;
}

void TLeerlingStagesLijn::CheckDagenVersie2(bool volwassenen)
{
    // Kind A is tested before adult education, so an adult line of kind A also follows this limit:
    // 1 to 14 pass, 15 is refused.
    if (FStagesoort == QLatin1Char('A')) {
        if (FAantalHalveDagen <= 0)
            AddtoErrors(QStringLiteral("Aantal halve dagen is verplicht bij soort stage A"));
        else if (FAantalHalveDagen >= 15)
            AddtoErrors(QStringLiteral("Aantal halve dagen moet liggen tussen 0 en 15"));
    } else if (volwassenen) {
        if (FAantalHalveDagen <= 0)
            AddtoErrors(QStringLiteral("Aantal halve dagen stage is verplicht bij hoofdstructuur 317/417"));
        else if (FAantalHalveDagen >= 99)
            AddtoErrors(QStringLiteral("Aantal halve dagen moet liggen tussen 1 en 99"));
    } else if (FAantalHalveDagen > 0) {
        // Both 0 and the initial -1 pass here as "not filled in".
        AddtoErrors(QStringLiteral("Aantal halve dagen stage heeft geen betekenis bij soort stage B"));
    }
}

void TLeerlingStagesLijn::CheckDagenVersie3(bool volwassenen)
{
    // Calendar days of the internship, first and last day included. A
    // missing or reversed period has its own error; a day count measured
    // against it would only add a meaningless limit.
    const bool periode = FBegindatum.isValid() && FEinddatum.isValid() && FEinddatum >= FBegindatum;
    // From 1 to 5 September gives 5 days. With a missing or reversed period the number means
    // nothing, which is why it is used only together with periode.
    const qint64 dagen = DagNummer(FEinddatum) - DagNummer(FBegindatum) + 1;
    if (volwassenen) {
        if (FAantalHalveDagen <= 0)
            AddtoErrors(QStringLiteral("Aantal dagen moet groter zijn dan 0"));
        else if (FAantalHalveDagen > 99)
            AddtoErrors(QStringLiteral("Aantal dagen mag niet groter zijn dan 99"));
        else if (periode && FAantalHalveDagen > dagen)
            AddtoErrorsFmt(QStringLiteral("Aantal dagen mag niet groter zijn dan %d (Einddatum - begindatum +1)"),
                           {dagen});
    } else {
        // Each chain reports one error at most. The fixed limit precedes the period: for 5
        // calendar days 10 half days pass and 11 are refused, while 401 reports the limit of 400
        // whatever the period.
        if (FAantalHalveDagen <= 0)
            AddtoErrors(QStringLiteral("Aantal halve dagen moet groter zijn dan 0"));
        else if (FAantalHalveDagen > 400)
            AddtoErrors(QStringLiteral("Aantal halve dagen mag niet groter zijn dan 400"));
        else if (periode && FAantalHalveDagen > 2 * dagen)
            AddtoErrorsFmt(
                QStringLiteral("Aantal halve dagen mag niet groter zijn dan %d (Einddatum - begindatum +1)*2"),
                {2 * dagen});
    }
}

void TLeerlingStagesLijn::Check()
{
    TTellingLijn::Check();
    const TZerozuBericht* bericht = ZerozuBericht();
    const QDate tellingsDatum = bericht ? bericht->GeldigheidsDatum() : QDate();
    const bool volwassenen = Admtypes::HSSocialePromotie.contains(HoofdStructuur());

    // Uses the same function as InitLine, so an untouched line passes as long as the count date of
    // its message has not crossed the version boundary since.
    CheckVersieNummer(VersieVoorTellingsDatum(tellingsDatum));

    if (FAdmGroep < 1)
        AddtoErrors(QStringLiteral("Administratieve groep is verplicht"));

    if (volwassenen) {
        // The initial -1 is refused too: an adult line must have 0 set explicitly.
        if (FFinancierbaarheid != 0)
            AddtoErrors(QStringLiteral("Financierbaarheid is verplicht 00 bij hs 417 en 317"));
    } else if (FFinancierbaarheid != 1 && FFinancierbaarheid != 2 && FFinancierbaarheid != 3 &&
               FFinancierbaarheid != 99) {
        AddtoErrors(QStringLiteral("Financierbaarheid is verplicht"));
    }

    if (FStagegeverLand == 150 && FStagegeverPostcode.isEmpty())
        AddtoErrors(QStringLiteral("Postcode stagegever is verplicht"));
    if (FStagegeverLand < 1)
        AddtoErrors(QStringLiteral("Land stagegever is verplicht"));

    // Without a joint committee that says enough, the activity code tells
    // the department the sector.
    if ((FParitairComite == QLatin1String("999") || (FParitairComite.isEmpty() && FRSZwerkgeverskengetal < 1)) &&
        FNace < 1)
        AddtoErrors(QStringLiteral("NACE moet ingevuld zijn als paritair comité 999 is, of als er geen paritair "
                                   "comité en RSZ-werkgeverskengetal is ingevuld."));

    const bool heeftSchooljaar = tellingsDatum.isValid();
    const QDate start = heeftSchooljaar ? Dbchecks::GetSchooljaarStartFrom(tellingsDatum) : QDate();
    const QDate einde = heeftSchooljaar ? Dbchecks::GetSchooljaarEndExtFrom(tellingsDatum) : QDate();

    // Adult education is exempt from the school-year test on the start date, but not from the one
    // on the end date below.
    if (!FBegindatum.isValid())
        AddtoErrors(QStringLiteral("Begindatum stage is verplicht"));
    else if (!volwassenen && heeftSchooljaar && (FBegindatum < start || FBegindatum > einde))
        AddtoErrors(QStringLiteral("Begindatum moet binnen het schooljaar van de geldigheidsdatum zending vallen"));

    if (!FEinddatum.isValid()) {
        AddtoErrors(QStringLiteral("Einddatum stage is verplicht"));
    } else {
        // A one-day internship, with equal dates, is allowed.
        if (FBegindatum.isValid() && FEinddatum < FBegindatum)
            AddtoErrors(QStringLiteral("Einddatum moet na begindatum liggen"));
        if (heeftSchooljaar && FEinddatum > einde)
            AddtoErrors(
                QStringLiteral("Einddatum moet binnen het schooljaar van de geldigheidsdatum zending vallen"));
    }

    if (VersieNummer() >= 3)
        CheckDagenVersie3(volwassenen);
    else
        CheckDagenVersie2(volwassenen);

    if (IsBlanco(FGezondheidstoezicht))
        AddtoErrors(QStringLiteral("Gezondheidstoezicht is verplicht"));
    else if (FGezondheidstoezicht != QLatin1Char('A') && FGezondheidstoezicht != QLatin1Char('G') &&
             FGezondheidstoezicht != QLatin1Char('P'))
        AddtoErrors(QStringLiteral("Gezondheidstoezicht mag alleen G,A of P bevatten"));

    // A missing stop is day 0 and skips the lower bound. The bounds themselves are allowed: a stop
    // on the first or last day passes. When the end date is missing it counts as day 0, so a
    // filled-in stop then gives this error as well.
    const qint64 stop = DagNummer(FVoortijdigeStopzetting);
    if ((stop != 0 && stop < DagNummer(FBegindatum)) || stop > DagNummer(FEinddatum))
        AddtoErrors(QStringLiteral("Voortijdige stopzetting moet tussen de begin en einddatum liggen"));

    if (!Admtypes::CheckZerozuPostCode(FStagegeverLand, FStagegeverPostcode))
        AddtoErrors(QStringLiteral("Postcode heeft verkeerde vorm voor opgegeven land"));
}
