/*
 * Implements the pupil-count messages: which line class reads a record type, what the header line
 * holds and checks, and which event code and description belong to a kind. A header asks its
 * message for the line count and school year to pick the destination, and for the date and main
 * structure to check them. Errors are collected, so one check can report several. For the adult
 * kinds the school year hangs on the course-unit line, which therefore has to be in the message
 * before destination and checks can follow it. The registration at the end depends on its order,
 * because some kinds share an event code.
 */
#include "Zerozuleerlingentelling.h"

#include "Lijnindeling.h"

#include "Bericht0211.h"
#include "Bericht0250.h"
#include "Tellinglijnen.h"

#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

namespace {

using Zerozuzending::ToCode;

// Compares day and month only, so 1 October matches in whatever year; an invalid date matches
// nothing.
bool IsDag(const QDate& date, int day, int month)
{
    return date.isValid() && date.day() == day && date.month() == month;
}

} // namespace

ICursusEenheidLijn::~ICursusEenheidLijn() = default;

// ------------------------------------------------------------ TLeerlingTellingBericht

TLeerlingTellingBericht::~TLeerlingTellingBericht() = default;

QString TLeerlingTellingBericht::BerichtDescription() const
{
    return QStringLiteral("Leerling telling");
}

// The answer for a class of the family that does not override it; the kinds written with the macro
// below each give their own code.
int TLeerlingTellingBericht::GetSoortGebeurtenis() const
{
    return 10004;
}

TZendingLijnClass TLeerlingTellingBericht::LineTypeClass(const QString& type)
{
    // The type is compared as a number, so the cases drop the leading zeros of the record names:
    // record 0140 arrives at case 140. A new record type needs a case here, or its lines get no
    // class.
    switch (ToCode(type)) {
    case 5:
        return LijnClass<TLeerlingTellingBerichtHeader>();
    case 131:
        return Tellinglijnen::Record0131();
    case 140:
        return Tellinglijnen::Record0140();
    case 141:
        return Tellinglijnen::Record0141();
    case 142:
        return Tellinglijnen::Record0142();
    case 143:
        return Tellinglijnen::Record0143();
    case 211:
        return LijnClass<TIdentificatieLijn>();
    case 250:
        return LijnClass<TBOInschrijvingsLijn>();
    case 251:
        // The layout follows the version (positions 5-6) that ExtractLineType
        // kept for this line.
        return Tellinglijnen::Record0251(FLLTV);
    case 260:
        return Tellinglijnen::Record0260();
    case 280:
        return Tellinglijnen::Record0280();
    case 330:
        return Tellinglijnen::Record0330();
    case 350:
        return Tellinglijnen::Record0350();
    case 400:
        return Tellinglijnen::Record0400();
    case 410:
        return Tellinglijnen::Record0410();
    case 500:
        return Tellinglijnen::Record0500();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ TTellingBerichtHeader

TTellingBerichtHeader::~TTellingBerichtHeader() = default;

int TTellingBerichtHeader::InstellingsNummer() const
{
    const TZerozuZending* zending = ZerozuZending();
    return zending ? zending->InstellingsNummer() : -1;
}

// Without a shipment the value is dropped, and the getter goes on answering -1. With one, the
// number changes for every header of that shipment, since they all read it from there.
void TTellingBerichtHeader::SetInstellingsNummer(int value)
{
    if (TZerozuZending* zending = ZerozuZending())
        zending->SetInstellingsNummer(value);
}

const TLijnIndeling& TTellingBerichtHeader::Indeling() const
{
    using L = TTellingBerichtHeader;
    // Built on the first call and shared by all headers, which is why the field names its getter
    // and setter instead of holding a value. The two fields take 6 + 5 = 11 positions, 18 up to
    // and including 28.
    static const TLijnIndeling indeling = KopMet({
        Veld::Getal<&L::InstellingsNummer, &L::SetInstellingsNummer>("InstellingsNummer", 6),
        Veld::Blanco("Blankos", 5),
    });
    return indeling;
}

void TTellingBerichtHeader::Check()
{
    TBerichtHeader::Check();
}

// The line count and school year count only for hs317 and hs417. With three lines, hs417 gives
// SBTOSP for 2006 and SBTVO for 2007; hs311 gives SBTSEC whatever the other two arguments are.
QString TTellingBerichtHeader::BestemmingVoor(THoofdStructuur hs, int lineCount, int schooljaar)
{
    switch (hs) {
    case hs317:
    case hs417:
        // A message with only its header has no course unit to date it by.
        if (lineCount < 2)
            return QStringLiteral("SBTOSP");
        return schooljaar > 2006 ? QStringLiteral("SBTVO") : QStringLiteral("SBTOSP");
    case hs316:
        return QStringLiteral("SBTDKO");
    case hs111:
    case hs121:
    case hs211:
    case hs221:
        return QStringLiteral("SBTBAS");
    case hs311:
    case hs312:
    case hs313:
    case hs314:
    case hs315:
    case hs321:
        return QStringLiteral("SBTSEC");
    case hs618:
        return QStringLiteral("SBTVO");
    default:
        return QStringLiteral("??????");
    }
}

// The destination is worked out from the lines present at the time of the call. An hs317 message
// that still has only its header gets SBTOSP, and a course-unit line added later counts only when
// this setter runs again.
void TTellingBerichtHeader::SetHoofdStructuur(THoofdStructuur value)
{
    TBerichtHeader::SetHoofdStructuur(value);
    // A header outside a message keeps the new main structure, but its destination stays as it
    // was.
    const TZerozuBericht* bericht = ZerozuBericht();
    if (!bericht)
        return;
    const int lineCount = bericht->GetLineCount();
    // The school year is asked only where it matters: for the adult kinds it
    // comes from the course-unit line.
    const bool volwassenen = value == hs317 || value == hs417;
    SetBestemming(
        BestemmingVoor(value, lineCount, volwassenen && lineCount >= 2 ? bericht->HuidigSchooljaar() : 0));
}

// ------------------------------------------------------------ TLeerlingTellingBerichtHeader

TLeerlingTellingBerichtHeader::~TLeerlingTellingBerichtHeader() = default;

// The inherited header checks run first and also count for a header without a message; the rules
// below all need the message and are skipped then.
void TLeerlingTellingBerichtHeader::Check()
{
    TTellingBerichtHeader::Check();
    const TZerozuBericht* bericht = ZerozuBericht();
    if (!bericht)
        return;

    const QDate datum = bericht->GeldigheidsDatum();
    // An invalid date is shown as 0/0/0 in the errors. Its month 0 falls outside the excluded
    // summer months, so only the rules that ask for a fixed day reject it.
    const int dag = datum.isValid() ? datum.day() : 0;
    const int maand = datum.isValid() ? datum.month() : 0;
    const int jaar = datum.isValid() ? datum.year() : 0;
    const int code = Soortgebeurtenis();
    // The whole difference: codes 256 apart are different kinds.
    const int soort = code - 10000;

    // A format handed to this helper must hold three %d, which are filled in the order day, month,
    // year.
    const auto datumFout = [&](const char* format) {
        AddtoErrorsFmt(QString::fromUtf8(format), {dag, maand, jaar});
    };
    // Shared by the secondary structures. Code 10004 must fall on 1 October, 10007 and 10029 on 31
    // August; 10005 and 10006 exclude July to September, 10090 and 10095 take any date, and the
    // remaining codes exclude only July and August. So 15 September is accepted for 10013 but not
    // for 10005.
    const auto checkSecundair = [&] {
        bool goed = true;
        switch (code) {
        case 10004:
            goed = IsDag(datum, 1, 10);
            break;
        case 10005:
        case 10006:
            goed = maand != 7 && maand != 8 && maand != 9;
            break;
        case 10007:
        case 10029:
            goed = IsDag(datum, 31, 8);
            break;
        case 10090:
        case 10095:
            break;
        default:
            goed = maand != 7 && maand != 8;
            break;
        }
        if (!goed)
            datumFout("Ongeldige tellingsdatum voor secundair onderwijs: %d/%d/%d");
    };

    // An adult message without its course-unit line cannot be dated by it;
    // it is judged by its count date and the missing line reported.
    const bool cursusBericht = dynamic_cast<const TCVOTellingBericht*>(bericht) ||
                               dynamic_cast<const TCursistenOSPTellingBericht*>(bericht);
    // The class of the message decides here, not its event code. Two casts are needed because
    // TCursistenOSPTellingBericht derives straight from TLeerlingTellingBericht and not from
    // TCVOTellingBericht.
    if (cursusBericht && !Zerozuleerlingentelling::CursusEenheidLijn(*bericht))
        AddtoErrors(QStringLiteral("Lijn 1 van het bericht moet een cursuseenheid (record 0140) zijn"));

    switch (bericht->HoofdStructuur()) {
    case hs111:
    case hs121:
    case hs211:
    case hs221:
        // Allows 10004, 10010, 10040 and 10050. The date tests that follow name only 10004 and
        // 10050, so the other two are free in their date and a code refused here gets no date
        // error on top.
        if (soort != 4 && soort != 10 && soort != 40 && soort != 50)
            AddtoErrorsFmt(QStringLiteral("Ongeldig soort bericht voor basisonderwijs: %d"), {code});
        if (code == 10004 && !IsDag(datum, 1, 10) && !IsDag(datum, 1, 2))
            datumFout("Ongeldige tellingsdatum voor basisonderwijs: %d/%d/%d");
        else if (code == 10050 && !IsDag(datum, 30, 6))
            datumFout("Ongeldige tellingsdatum voor kleuteronderwijs: %d/%d/%d");
        break;
    case hs311:
    case hs312:
    case hs321:
        checkSecundair();
        break;
    case hs313:
        // From 1 September 2008 the abolition is the only error of this branch, and the secondary
        // date rules are not applied. A date of 31 August 2008, or an invalid one, still goes
        // through those rules.
        if (datum.isValid() && datum >= QDate(2008, 9, 1))
            AddtoErrors(QStringLiteral("Hoofdstructuur 313 is afgeschaft vanaf schooljaar 2008"));
        else
            checkSecundair();
        break;
    case hs316:
        if (soort != 4)
            AddtoErrorsFmt(QStringLiteral("Ongeldig soort bericht voor DKO: %d"), {code});
        // Tested whatever the code is, unlike in the primary-school branch: a wrong code on a
        // wrong date gives two errors.
        if (!IsDag(datum, 1, 10) && !IsDag(datum, 1, 2))
            datumFout("Ongeldige tellingsdatum voor DKO: %d/%d/%d");
        break;
    case hs317:
    case hs417:
    case hs618: {
        // A virtual call, so an adult message answers with the year of its course-unit line.
        // School year 2006 allows only 10001 and 90001, 2007 to 2009 only 10031 to 10034, and from
        // 2010 on 10029 is allowed as well.
        const int schooljaar = bericht->HuidigSchooljaar();
        if (schooljaar < 2007) {
            if (code != 10001 && code != 90001)
                AddtoErrorsFmt(QStringLiteral("Ongeldige soort gebeurtenis (%d) voor cursisten telling OSP"),
                               {code});
        } else {
            const bool cvo = code >= 10031 && code <= 10034;
            if (!(cvo || (schooljaar >= 2010 && code == 10029)))
                AddtoErrorsFmt(QStringLiteral("Ongeldige soort gebeurtenis (%d) voor cursisten zending"),
                               {code});
        }
        // The day rule goes by the calendar year of the count date, not by the school year above:
        // a date in 2009 must be 1 February, one in 2010 or later 1 April. Code 10029 is tied to
        // 31 August in every year.
        if (code == 10029) {
            if (!IsDag(datum, 31, 8))
                datumFout("Ongeldige tellingsdatum voor cursisten telling stages CVO: %d/%d/%d");
        } else if (!IsDag(datum, 1, jaar >= 2010 ? 4 : 2)) {
            datumFout("Ongeldige tellingsdatum voor cursisten telling OSP: %d/%d/%d");
        }
        break;
    }
    // Other main structures get no test of kind or date here; what was checked before the switch
    // still stands.
    default:
        break;
    }
}

// ------------------------------------------------------------ adult-education school year

namespace {

int CursusSchooljaar(const TZerozuBericht& bericht, int uitTellingsDatum)
{
    if (const ICursusEenheidLijn* lijn = Zerozuleerlingentelling::CursusEenheidLijn(bericht))
        return Dbchecks::GetSchooljaarFrom(lijn->Registratiemoment());
    return uitTellingsDatum;
}

} // namespace

TCVOTellingBericht::~TCVOTellingBericht() = default;

int TCVOTellingBericht::HuidigSchooljaar() const
{
    // The call names the base class to get the year of the count date; without that name it would
    // call this override again without end.
    return CursusSchooljaar(*this, TLeerlingTellingBericht::HuidigSchooljaar());
}

// Repeats the override of TCVOTellingBericht because this class is not derived from it. Both go
// through the same helper, so a change of the rule belongs there.
int TCursistenOSPTellingBericht::HuidigSchooljaar() const
{
    return CursusSchooljaar(*this, TLeerlingTellingBericht::HuidigSchooljaar());
}

// ------------------------------------------------------------ the kinds

#define TELLINGBERICHT(Klasse, Code, Omschrijving)                                                           \
    Klasse::~Klasse() = default;                                                                             \
    QString Klasse::BerichtDescription() const                                                               \
    {                                                                                                        \
        return QStringLiteral(Omschrijving);                                                                 \
    }                                                                                                        \
    int Klasse::GetSoortGebeurtenis() const                                                                  \
    {                                                                                                        \
        return Code;                                                                                         \
    }

// One entry supplies the destructor, description and event code that the class declares in the
// header. A new kind needs that declaration, an entry here and, to be found by its code, a
// registration below. Codes may repeat: 10004 occurs three times and 10013 twice.
TELLINGBERICHT(TLeerlingTellingSoBericht, 10004, "Leerling telling 1 oktober secundair onderwijs")
TELLINGBERICHT(TLeerlingTellingBOBericht, 10004, "Leerling telling 1 oktober basisonderwijs")
TELLINGBERICHT(TDKOTellingBericht, 10004, "Leerlingtelling DKO")
TELLINGBERICHT(TCursistenOSPTellingBericht, 10001, "Leerling telling cursisten OSP")
TELLINGBERICHT(TLeerlingMeldingLateInschrijvingBericht, 10005, "Late inschrijving")
TELLINGBERICHT(TLeerlingMeldingVroegeUitschrijvingBericht, 10006, "Vroege uitschrijving")
TELLINGBERICHT(TLeerlingTellingStudieBewijzenBericht, 10007, "Leerling telling studiebewijzen")
TELLINGBERICHT(TLeerlingSchrappingTellingBOBericht, 10013, "Schrapping leerling telling 1 oktober")
TELLINGBERICHT(TLeerlingSchrappingTellingStudieBewijzenBericht, 10013,
               "Schrapping Leerling telling studiebewijzen")
TELLINGBERICHT(TLeerlingSchrappingMeldingVroegeUitschrijvingBericht, 10014,
               "Schrapping vroege uitschrijving melding")
TELLINGBERICHT(TLeerlingSchrappingMeldingLateInschrijvingBericht, 10015,
               "Schrapping late inschrijving melding")
TELLINGBERICHT(TLeerlingModuleVerplTellingBericht, 10019, "Leerling telling module verpleegkunde")
TELLINGBERICHT(TLeerlingModuleVerplLateInschrijvingBericht, 10020, "Late inschrijving module verpleegkunde")
TELLINGBERICHT(TLeerlingModuleVerplVroegeUitschrijvingBericht, 10021,
               "Vroege uitschrijving module verpleegkunde")
TELLINGBERICHT(TLeerlingModuleVerplStudieBewijzenBericht, 10022,
               "Telling studiebewijzen module verpleegkunde")
TELLINGBERICHT(TLeerlingSchrappingModuleVerplTellingBericht, 10023, "Schrapping telling module verpleegkunde")
TELLINGBERICHT(TLeerlingSchrappingModuleVerplLateInschrijvingBericht, 10024,
               "Schrapping late inschrijving module verpleegkunde")
TELLINGBERICHT(TLeerlingSchrappingModuleVerplVroegeUitschrijvingBericht, 10025,
               "Schrapping vroege uitschrijving module verpleegkunde")
TELLINGBERICHT(TLeerlingSchrappingModuleVerplStudieBewijzenBericht, 10026,
               "Schrapping telling studiebewijzen module verpleegkunde")
TELLINGBERICHT(TLeerlingStagesZendingBericht, 10029, "Leerling Zending Stages")
TELLINGBERICHT(TCVOPlanningCursussenBericht, 10031, "CVO Planning cursussen")
TELLINGBERICHT(TCVOSchrappingCursussenBericht, 10032, "CVO Schrapping cursussen")
TELLINGBERICHT(TCVOCursistenBericht, 10033, "CVO Cursisten gegevens")
TELLINGBERICHT(TCVOEindeCursusBericht, 10034, "CVO Cursisten gegevens einde cursus")
TELLINGBERICHT(TLeerlingTellingOnderwijsAanHuisBericht, 10040, "Onderwijs aan huis telling")
TELLINGBERICHT(TLeerlingKleuterAanwezighedenZendingBericht, 10050,
               "Telling aanwezigheden niet-leerplichtige kleuters")
TELLINGBERICHT(TLeerlingMeldingGOKBericht, 10055, "Zending GOK-gegevens")
TELLINGBERICHT(TLeerlingVoltijdsEngagementBericht, 10060, "Melding voltijds engagement")
TELLINGBERICHT(TLeerlingSchrappingVoltijdsEngagementBericht, 10070, "Schrapping melding voltijds engagement")
TELLINGBERICHT(TLeerlingStudiebewijzenBericht, 10090, "Zending studiebewijzen")
TELLINGBERICHT(TLeerlingSchrappingStudiebewijzenBericht, 10095, "Scrapping studiebewijzen zending")

#undef TELLINGBERICHT

// ------------------------------------------------------------ TBasisZending

TBasisZending::TBasisZending() = default;

TBasisZending::~TBasisZending() = default;

TBerichtClass TBasisZending::BerichtTypeClass(const QString& type)
{
    // Has to come before the inherited lookup, which would answer 10004 with the secondary-school
    // kind. Code 10013 needs no such exception, as the registry already gives the primary-school
    // deletion for it.
    if (ToCode(type) == 10004)
        return BerichtClass<TLeerlingTellingBOBericht>();
    return TZerozuZending::BerichtTypeClass(type);
}

// ------------------------------------------------------------ TDKOZending

TDKOZending::TDKOZending() = default;

TDKOZending::~TDKOZending() = default;

bool TDKOZending::AdmgroepIsExperiment(int admgroep) const
{
    // Position 0 is a hit too, hence the test against 0 inclusive; with an empty list no group is
    // an experiment.
    return FExperimenten.IndexOf(admgroep) >= 0;
}

// Compares exact amounts and does not tell which fee matched, so an adult fee also passes for a
// young pupil. A fee that was never set equals the 0 that is accepted anyway and lets nothing
// extra through.
bool TDKOZending::CheckInschrijvingsGeld(Currency bedrag) const
{
    return bedrag == Currency() || bedrag == FIGJongeren || bedrag == FIGVolwassenen ||
           bedrag == FReducIGJongeren || bedrag == FReducIGVolwassenen;
}

// Accepts a subset of what CheckInschrijvingsGeld accepts. An amount of 0 passes both, so a true
// answer does not by itself mean that a reduced fee was charged.
bool TDKOZending::IsReducInschrijvingsGeld(Currency bedrag) const
{
    return bedrag == Currency() || bedrag == FReducIGJongeren || bedrag == FReducIGVolwassenen;
}

// ------------------------------------------------------------ unit functions

namespace Zerozuleerlingentelling {

void RegisterBerichten()
{
    using Zerozuzending::RegisterZerozuBericht;
    // Must stay ahead of TLeerlingTellingBOBericht and TDKOTellingBericht, which carry 10004 too:
    // moving either above it changes the class a plain shipment uses for that code.
    RegisterZerozuBericht<TLeerlingTellingSoBericht>();
    RegisterZerozuBericht<TLeerlingStudiebewijzenBericht>();
    RegisterZerozuBericht<TLeerlingSchrappingStudiebewijzenBericht>();
    RegisterZerozuBericht<TCursistenOSPTellingBericht>();
    RegisterZerozuBericht<TLeerlingTellingBOBericht>();
    RegisterZerozuBericht<TLeerlingTellingStudieBewijzenBericht>();
    RegisterZerozuBericht<TLeerlingMeldingLateInschrijvingBericht>();
    RegisterZerozuBericht<TLeerlingMeldingGOKBericht>();
    RegisterZerozuBericht<TLeerlingMeldingVroegeUitschrijvingBericht>();
    // Must stay ahead of TLeerlingSchrappingTellingStudieBewijzenBericht, since both carry 10013
    // and the first one is kept.
    RegisterZerozuBericht<TLeerlingSchrappingTellingBOBericht>();
    RegisterZerozuBericht<TLeerlingTellingOnderwijsAanHuisBericht>();
    RegisterZerozuBericht<TLeerlingSchrappingTellingStudieBewijzenBericht>();
    RegisterZerozuBericht<TLeerlingSchrappingMeldingLateInschrijvingBericht>();
    RegisterZerozuBericht<TLeerlingSchrappingMeldingVroegeUitschrijvingBericht>();
    RegisterZerozuBericht<TLeerlingStagesZendingBericht>();
    RegisterZerozuBericht<TLeerlingKleuterAanwezighedenZendingBericht>();
    RegisterZerozuBericht<TLeerlingModuleVerplTellingBericht>();
    RegisterZerozuBericht<TLeerlingModuleVerplStudieBewijzenBericht>();
    RegisterZerozuBericht<TLeerlingModuleVerplLateInschrijvingBericht>();
    RegisterZerozuBericht<TLeerlingModuleVerplVroegeUitschrijvingBericht>();
    RegisterZerozuBericht<TLeerlingSchrappingModuleVerplTellingBericht>();
    RegisterZerozuBericht<TLeerlingSchrappingModuleVerplStudieBewijzenBericht>();
    RegisterZerozuBericht<TLeerlingSchrappingModuleVerplLateInschrijvingBericht>();
    RegisterZerozuBericht<TLeerlingSchrappingModuleVerplVroegeUitschrijvingBericht>();
    RegisterZerozuBericht<TLeerlingVoltijdsEngagementBericht>();
    RegisterZerozuBericht<TLeerlingSchrappingVoltijdsEngagementBericht>();
    // Registered twice, as the list has always had it; the second changes
    // nothing.
    RegisterZerozuBericht<TCVOPlanningCursussenBericht>();
    RegisterZerozuBericht<TCVOPlanningCursussenBericht>();
    RegisterZerozuBericht<TCVOSchrappingCursussenBericht>();
    RegisterZerozuBericht<TCVOCursistenBericht>();
    RegisterZerozuBericht<TCVOEindeCursusBericht>();
    // The last of the three kinds with 10004, so a lookup by that code does not arrive here.
    RegisterZerozuBericht<TDKOTellingBericht>();
}

const ICursusEenheidLijn* CursusEenheidLijn(const TZerozuBericht& bericht)
{
    if (bericht.GetLineCount() < 2)
        return nullptr;
    const auto* lijn = dynamic_cast<const TZerozuLijn*>(bericht.GetLine(1));
    // The type is compared as text here, leading zero included, and not as a number as in
    // LineTypeClass.
    if (!lijn || lijn->LineType() != QLatin1String("0140"))
        return nullptr;
    // Casts sideways from the line to an interface that TZerozuLijn itself need not know; a 0140
    // line whose class does not implement it gives nullptr. The result points at the message's own
    // line, not at a copy, so it must not be kept longer than that line lives.
    return dynamic_cast<const ICursusEenheidLijn*>(lijn);
}

} // namespace Zerozuleerlingentelling
