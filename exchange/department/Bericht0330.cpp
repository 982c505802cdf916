#include "Bericht0330.h"

#include "Tellinglijnen.h"

#include "types/Admtypes.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"

namespace {

// Day numbers as the stored dates count them, "no date" being day 0, so that
// a missing date compares and subtracts as the department's tools do.
qint64 DagNummer(const QDate& d)
{
    return d.isValid() ? QDate(1899, 12, 30).daysTo(d) : 0;
}

bool IsLeeg(QChar c)
{
    return c.isNull() || c == QLatin1Char(' ');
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
    return tellingsDatum.isValid() && tellingsDatum < QDate(2012, 9, 1) ? 2 : 3;
}

void TLeerlingStagesLijn::InitLine()
{
    TTellingLijn::InitLine();
    const TZerozuBericht* bericht = ZerozuBericht();
    SetVersieNummer(VersieVoorTellingsDatum(bericht ? bericht->GeldigheidsDatum() : QDate()));
    FAdmGroep = -1;
    FFinancierbaarheid = -1;
    FStagegeverNummer = -1;
    FStagegeverNaam.clear();
    FStagegeverStraat.clear();
    FStagegeverHuisnummer = -1;
    FStagegeverBusnummer.clear();
    FStagegeverPostcode.clear();
    FStagegeverLand = -1;
    FParitairComite.clear();
    FRSZwerkgeverskengetal = -1;
    FNace = -1;
    FBegindatum = QDate();
    FEinddatum = QDate();
    FStagesoort = QChar();
    FAantalHalveDagen = -1;
    FVoortijdigeStopzetting = QDate();
    FGezondheidstoezicht = QChar();
    FPermanenteAanw.clear();
}

QString TLeerlingStagesLijn::LineType() const
{
    return QStringLiteral("0330");
}

int TLeerlingStagesLijn::GetFieldCount() const
{
    return VersieNummer() >= 3 ? 26 : 25;
}

void TLeerlingStagesLijn::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    FAdmGroep = ZerozuNumberToInt(line, 31, 6);
    FFinancierbaarheid = ZerozuNumberToInt(line, 37, 2);
    FStagegeverNummer = ZerozuNumberToInt64(line, 39, 10);
    FStagegeverNaam = ZerozuStringToStr(line, 49, 50);
    FStagegeverStraat = ZerozuStringToStr(line, 99, 33);
    FStagegeverHuisnummer = ZerozuNumberToInt(line, 132, 4);
    FStagegeverBusnummer = ZerozuStringToStr(line, 136, 6);
    FStagegeverPostcode = ZerozuStringToStr(line, 142, 8);
    FStagegeverLand = ZerozuNumberToInt(line, 150, 5);
    FParitairComite = ZerozuStringToStr(line, 155, 6);
    FRSZwerkgeverskengetal = ZerozuNumberToInt(line, 161, 3);
    FNace = ZerozuNumberToInt(line, 164, 5);
    FBegindatum = ZerozuDateToDate(line, 169);
    FEinddatum = ZerozuDateToDate(line, 179);
    FStagesoort = ZerozuStringToChar(line, 189);
    FAantalHalveDagen = ZerozuNumberToInt(line, 190, 3);
    FVoortijdigeStopzetting = ZerozuDateToDate(line, 193);
    FGezondheidstoezicht = ZerozuStringToChar(line, 203);
    FPermanenteAanw = VersieNummer() >= 3 ? ZerozuStringToStr(line, 204, 1) : QString();
}

QString TLeerlingStagesLijn::GetFieldValues(int index) const
{
    const bool versie3 = VersieNummer() >= 3;
    switch (index) {
    case 7:
        return ZerozuNumber(FAdmGroep, 6);
    case 8:
        return ZerozuNumber(FFinancierbaarheid, 2);
    case 9:
        return ZerozuInt64Number(FStagegeverNummer, 10);
    case 10:
        return ZerozuString(FStagegeverNaam, 50);
    case 11:
        return ZerozuString(FStagegeverStraat, 33);
    case 12:
        return ZerozuNumber(FStagegeverHuisnummer, 4);
    case 13:
        return ZerozuString(FStagegeverBusnummer, 6);
    case 14:
        return ZerozuString(FStagegeverPostcode, 8);
    case 15:
        return ZerozuNumber(FStagegeverLand, 5);
    case 16:
        return ZerozuString(FParitairComite, 6);
    case 17:
        return ZerozuNumber(FRSZwerkgeverskengetal, 3);
    case 18:
        return ZerozuNumber(FNace, 5);
    case 19:
        return ZerozuDate(FBegindatum);
    case 20:
        return ZerozuDate(FEinddatum);
    case 21:
        return ZerozuChar(FStagesoort);
    case 22:
        return ZerozuNumber(FAantalHalveDagen, 3);
    case 23:
        return ZerozuDate(FVoortijdigeStopzetting);
    case 24:
        return ZerozuChar(FGezondheidstoezicht);
    case 25:
        if (!versie3)
            return Spaces(7);
        if (FPermanenteAanw.isEmpty() || FPermanenteAanw == QLatin1String("NVT"))
            return Spaces(1);
        return ZerozuString(FPermanenteAanw, 1);
    case 26:
        if (versie3)
            return Spaces(6);
        return TTellingLijn::GetFieldValues(index);
    default:
        return TTellingLijn::GetFieldValues(index);
    }
}

QString TLeerlingStagesLijn::GetFieldNames(int index) const
{
    switch (index) {
    case 7:
        return QStringLiteral("Adm. groep");
    case 8:
        return QStringLiteral("Financierbaarheid");
    case 9:
        return QStringLiteral("Ondernemingsnummer");
    case 10:
        return QStringLiteral("Stagegever");
    case 11:
        return QStringLiteral("Straat");
    case 12:
        return QStringLiteral("Huisnr");
    case 13:
        return QStringLiteral("Busnr");
    case 14:
        return QStringLiteral("Postcode");
    case 15:
        return QStringLiteral("Land");
    case 16:
        return QStringLiteral("Paritair Comité");
    case 17:
        return QStringLiteral("RSZ-werkgeverskengetal");
    case 18:
        return QStringLiteral("NACE-code");
    case 19:
        return QStringLiteral("Begindatum");
    case 20:
        return QStringLiteral("Einddatum");
    case 21:
        return QStringLiteral("Soort stage");
    case 22:
        return QStringLiteral("Halve/volledige dagen");
    case 23:
        return QStringLiteral("Voortijdeige stopzetting");
    case 24:
        return QStringLiteral("Gezondheidstoezicht");
    case 25:
        return QStringLiteral("Permanente aanw. stagebegeleider");
    case 26:
        if (VersieNummer() >= 3)
            return QStringLiteral("Blanco's");
        return TTellingLijn::GetFieldNames(index);
    default:
        return TTellingLijn::GetFieldNames(index);
    }
}

void TLeerlingStagesLijn::CheckDagenVersie2(bool volwassenen)
{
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
        AddtoErrors(QStringLiteral("Aantal halve dagen stage heeft geen betekenis bij soort stage B"));
    }
}

void TLeerlingStagesLijn::CheckDagenVersie3(bool volwassenen)
{
    // Calendar days of the internship, first and last day included. A
    // missing or reversed period has its own error; a day count measured
    // against it would only add a meaningless limit.
    const bool periode = FBegindatum.isValid() && FEinddatum.isValid() && FEinddatum >= FBegindatum;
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

    CheckVersieNummer(VersieVoorTellingsDatum(tellingsDatum));

    if (FAdmGroep < 1)
        AddtoErrors(QStringLiteral("Administratieve groep is verplicht"));

    if (volwassenen) {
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

    if (!FBegindatum.isValid())
        AddtoErrors(QStringLiteral("Begindatum stage is verplicht"));
    else if (!volwassenen && heeftSchooljaar && (FBegindatum < start || FBegindatum > einde))
        AddtoErrors(QStringLiteral("Begindatum moet binnen het schooljaar van de geldigheidsdatum zending vallen"));

    if (!FEinddatum.isValid()) {
        AddtoErrors(QStringLiteral("Einddatum stage is verplicht"));
    } else {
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

    if (IsLeeg(FGezondheidstoezicht))
        AddtoErrors(QStringLiteral("Gezondheidstoezicht is verplicht"));
    else if (FGezondheidstoezicht != QLatin1Char('A') && FGezondheidstoezicht != QLatin1Char('G') &&
             FGezondheidstoezicht != QLatin1Char('P'))
        AddtoErrors(QStringLiteral("Gezondheidstoezicht mag alleen G,A of P bevatten"));

    const qint64 stop = DagNummer(FVoortijdigeStopzetting);
    if ((stop != 0 && stop < DagNummer(FBegindatum)) || stop > DagNummer(FEinddatum))
        AddtoErrors(QStringLiteral("Voortijdige stopzetting moet tussen de begin en einddatum liggen"));

    if (!Admtypes::CheckZerozuPostCode(FStagegeverLand, FStagegeverPostcode))
        AddtoErrors(QStringLiteral("Postcode heeft verkeerde vorm voor opgegeven land"));
}
