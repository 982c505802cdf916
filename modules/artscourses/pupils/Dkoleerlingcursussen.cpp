/*
 * Holds the rules behind a pupil's course lines: which period and rows to show, how points are
 * typed, stored and checked, and which classes and subjects the dialog for a new line offers. The
 * functions keep no state; the screen passes in values and gets back a result, a filter text or a
 * client error. Points travel as hundredths in an integer: PuntenUitTekst makes them, PuntenTekst
 * shows them and the checks compare them. Only ControleerLoopbaan changes what it is given.
 */
#include "Dkoleerlingcursussen.h"

#include "comn/Qumoutils.h"
#include "pupils/Dkocommon.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QStringList>

namespace Dkoleerlingcursussen {

namespace {

QString DatumTekst(const QDate& datum)
{
    return datum.toString(S("dd/MM/yyyy"));
}

bool Bit(int flags, int bit)
{
    return (flags >> bit) & 1;
}

// An empty maximum counts as 0.
int Maximum(const QVariant& maximum)
{
    // Tested for null first, so that a missing maximum makes any points above 0 too high in
    // ControleerLoopbaan.
    return maximum.isNull() ? 0 : maximum.toInt();
}

} // namespace

// Without options the period is the school year of the work date. With options it runs from the
// school year of the first aggregate to that of the second, so exactly two must be given, start
// before end.
TPeriode ToonPeriode(bool heeftOpties, const QList<QVariant>& aggregaten, const QDate& werkdatum)
{
    if (!heeftOpties)
        return {Dbchecks::GetSchooljaarStartFrom(werkdatum), Dbchecks::GetSchooljaarEndExtFrom(werkdatum)};
    if (aggregaten.size() != 2)
        Qumoutils::RaiseClientError(S("No aggregates available"));
    return {Dbchecks::GetSchooljaarStartFrom(aggregaten.at(0).toDate()),
            Dbchecks::GetSchooljaarEndFrom(aggregaten.at(1).toDate())};
}

bool PeriodeGedekt(const TPeriode& geladen, const TPeriode& nodig)
{
    // A loaded period with an invalid date covers nothing. Equal bounds count as covered, so the
    // same period need not be loaded twice.
    return geladen.Begin.isValid() && geladen.Eind.isValid() && geladen.Begin <= nodig.Begin &&
           nodig.Eind <= geladen.Eind;
}

TJaarFilter JaarFilter(int soort, const QDate& werkdatum)
{
    TJaarFilter filter;
    // Any other kind means no restriction: the filters stay empty and the titles say "Alle".
    if (soort != jfHuidig && soort != jfHuidigEnVorig) {
        filter.VakkenTitel = S("Alle vakken");
        filter.OptiesTitel = S("Alle opties");
        return filter;
    }
    // For the current and previous year the start is looked up 365 days back: work date 15/10/2023
    // gives 15/10/2022, and the period begins with the school year of that day. The end still
    // follows the work date.
    const QDate vanaf = soort == jfHuidig ? werkdatum : werkdatum.addDays(-365);
    filter.Periode = {Dbchecks::GetSchooljaarStartFrom(vanaf), Dbchecks::GetSchooljaarEndExtFrom(werkdatum)};
    const QString begin = DatumTekst(filter.Periode.Begin);
    const QString eind = DatumTekst(filter.Periode.Eind);
    // Selects lines that overlap the period, not just those inside it: a line must start no later
    // than the period's end and end no earlier than its begin. Hence the end fills %1 and the
    // begin %2, the reverse of the titles.
    filter.Loopbanen = S("(DKB_Van <= '%1') and ('%2' <= DKB_Tot)").arg(eind, begin);
    filter.Opties = S("(IU_Datuminschrijving <= '%1') and ('%2' <= IU_Datumuitschrijving)").arg(eind, begin);
    filter.VakkenTitel = S("Vakken gevolgd van %1 tot %2").arg(begin, eind);
    filter.OptiesTitel = S("Opties gevolgd van %1 tot %2").arg(begin, eind);
    return filter;
}

int KleurIndex(const QDate& datum)
{
    // Consecutive school years alternate between two colours: 2023 is odd and gives 1, 2024 gives
    // 2.
    return Dbchecks::GetSchooljaarFrom(datum) % 2 != 0 ? 1 : 2;
}

int CodeAlsGetal(const QString& code)
{
    return Dkoiwklasregels::CodeAlsGetal(code);
}

QString KlasPickerFilter(const QList<TPickerKlas>& klassen, int graad, int leerjaar, const QDate& van, int sectieID,
                         int vakID)
{
    // The start date decides the decree, and with it both the mask and the class flags to compare;
    // the two sets must not be mixed. Without a valid date the old decree applies.
    const bool nieuw = van.isValid() && van >= Dkocommon::DatumNieuwDecreet();
    const int masker = nieuw ? Dkocommon::DKONDGraadLeerjaarToKlasFlags(graad, leerjaar, false)
                             : Dkocommon::DKOGraadLeerjaarToKlasFlags(graad, leerjaar);
    QStringList ids;
    for (const TPickerKlas& klas : klassen)
        if (((nieuw ? klas.FlagsND : klas.Flags) & masker) != 0)
            ids << QString::number(klas.KlasID);
    // An empty IN list is not valid SQL, so without matching classes a condition that is never
    // true takes its place.
    QString filter = ids.isEmpty() ? S("(1=0)") : S("(KL_ID IN (%1))").arg(ids.join(S(",")));
    // A negative section or subject means no restriction. Classes without a section, or with
    // section 'NVT', are offered for any section.
    if (sectieID >= 0)
        filter += S(" AND ((KL_DKOSECTIE_FKP is null) OR (KL_DKOSECTIE_FKP=%1) OR (KL_DKOSECTIE='NVT'))").arg(sectieID);
    if (vakID >= 0)
        filter += S(" AND (IV_ID = %1)").arg(vakID);
    return filter;
}

bool PuntenTekstToegelaten(const QString& tekst)
{
    // Checks characters only: an empty text and a text with two commas pass, and PuntenUitTekst
    // handles both itself.
    for (const QChar c : tekst)
        if (!c.isDigit() && c != QLatin1Char(','))
            return false;
    return true;
}

// Turns typed points into hundredths; blank text gives a null value, which means no points and is
// not the same as 0.
QVariant PuntenUitTekst(const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return {};
    if (!PuntenTekstToegelaten(t) || t.count(QLatin1Char(',')) > 1)
        Qumoutils::RaiseClientError(S("'%s' is geen geldig getal."), {t});
    const int komma = int(t.indexOf(QLatin1Char(',')));
    const QString geheel = komma < 0 ? t : t.left(komma);
    // Padding before the cut gives two decimals: "7,5" becomes 7 and "50", so 750; "7,05" gives
    // 705. Decimals after the second are dropped.
    const QString decimalen = komma < 0 ? QString() : (t.mid(komma + 1) + S("00")).left(2);
    bool ok = true;
    const qint64 waarde = (geheel.isEmpty() ? 0 : geheel.toLongLong(&ok)) * 100 + decimalen.toInt();
    if (!ok || waarde > 100000000)
        Qumoutils::RaiseClientError(S("'%s' is geen geldig getal."), {t});
    return QVariant(int(waarde));
}

// The reverse of PuntenUitTekst, without needless zeros: 750 gives "7,5", 705 gives "7,05" and 700
// gives "7".
QString PuntenTekst(const QVariant& honderdsten)
{
    if (honderdsten.isNull())
        return {};
    const int waarde = honderdsten.toInt();
    QString tekst = QString::number(waarde / 100);
    const int rest = std::abs(waarde % 100);
    if (rest != 0) {
        // The zero in front must be restored before the trailing ones go, or 705 would read as
        // "7,5".
        QString decimalen = QString::number(rest).rightJustified(2, QLatin1Char('0'));
        while (decimalen.endsWith(QLatin1Char('0')))
            decimalen.chop(1);
        tekst += QLatin1Char(',') + decimalen;
    }
    return tekst;
}

void ControleerGetyptePunten(const QVariant& honderdsten)
{
    // The limit is compared with hundredths, so cMaxPunten must be in that unit too. No points is
    // accepted.
    if (!honderdsten.isNull() && honderdsten.toInt() > cMaxPunten)
        Qumoutils::RaiseClientError(S("Punten kunnen maximaal 300 zijn."));
}

void ControleerGetypteScore(const QVariant& honderdsten)
{
    if (!honderdsten.isNull() && honderdsten.toInt() > cMaxScore)
        Qumoutils::RaiseClientError(S("Score kan maximaal 100 zijn."));
}

void ControleerScore(const QVariant& honderdsten)
{
    if (!honderdsten.isNull() && honderdsten.toInt() > cMaxScore)
        Qumoutils::RaiseClientError(S("Score kan maximaal 100 zijn"));
}

void ControleerMaximum(const QVariant& maximum)
{
    // Null passes; the maximum is held in whole points, as ControleerLoopbaan compares it with
    // points divided by 100.
    if (!maximum.isNull() && maximum.toInt() > cMaxMaximum)
        Qumoutils::RaiseClientError(S("Totaal kan niet hoger zijn dan 300"));
}

void ControleerDatumInInschrijving(bool gevonden, const QDate& datum, const QDate& inschrijving,
                                   const QDate& uitschrijving)
{
    // Comes before the date test, so a missing enrolment is reported even when the date is empty.
    if (!gevonden)
        Qumoutils::RaiseClientError(S("Interne fout bij checken Inuit data. Inuit niet gevonden"));
    if (!datum.isValid())
        return;
    // Both bounds are allowed dates, and a bound that is not filled in does not limit the date.
    if ((inschrijving.isValid() && datum < inschrijving) || (uitschrijving.isValid() && datum > uitschrijving))
        Qumoutils::RaiseClientError(S("Datum moet binnen de in en uitschrijfdatum vallen."));
}

// Checks a line before it is stored and stops at the first rule broken. The line is passed by
// reference because exemption code 2 also sets its passed flag.
void ControleerLoopbaan(TLoopbaanPost& lijn)
{
    if (lijn.VrijstellingCode == S("2"))
        lijn.Flags |= 1 << cBitGeslaagd;
    // The date rules apply only when both dates are filled in. The same day for start and end is
    // accepted.
    if (lijn.Van.isValid() && lijn.Tot.isValid()) {
        if (lijn.Tot < lijn.Van)
            Qumoutils::RaiseClientError(S("<Tot> moet na <Van> liggen."));
        if (Dbchecks::GetSchooljaarFrom(lijn.Van) != Dbchecks::GetSchooljaarFrom(lijn.Tot))
            Qumoutils::RaiseClientError(S("<Van> en <Tot> moeten in hetzelfde schooljaar liggen."));
    }
    if (Bit(lijn.Flags, cBitToelatingsperiode) && (lijn.VrijstellingCode == S("2") || lijn.VrijstellingCode == S("3")))
        Qumoutils::RaiseClientError(S("Vrijstelling (2 of 3) en Toelatingsperiode kunnen niet samen ingevuld zijn."));
    // Points are hundredths and the maximum whole points: 1550 becomes 15.5, which is too high for
    // a maximum of 15 and fine for 16. Without points there is nothing to check.
    if (!lijn.PuntJury.isNull() && lijn.PuntJury.toDouble() / 100.0 > Maximum(lijn.MaxJury))
        Qumoutils::RaiseClientError(S("Punten jury (%f) moeten lager of gelijk zijn aan maximum (%d)"),
                                    {lijn.PuntJury.toDouble() / 100.0, Maximum(lijn.MaxJury)});
    if (!lijn.PuntLeraar.isNull() && lijn.PuntLeraar.toDouble() / 100.0 > Maximum(lijn.MaxLeraar))
        Qumoutils::RaiseClientError(S("Punten leraar (%f) moeten lager of gelijk zijn aan maximum (%d)"),
                                    {lijn.PuntLeraar.toDouble() / 100.0, Maximum(lijn.MaxLeraar)});
}

bool OnderwijsbehoeftenOngeldig(bool vrijstellingVier, const QString& onderwijsbehoeftenCode)
{
    return vrijstellingVier && onderwijsbehoeftenCode.trimmed().compare(S("GEEN"), Qt::CaseInsensitive) == 0;
}

QString OnderwijsbehoeftenFout(const QString& opleidingsaanbod)
{
    return S("Het veld 'Onderwijsbehoeften' van opleidingsaanbod '%1' heeft een ongeldige waarde. Eén van de vakken\r\n"
             "heeft een vrijstelling met code '4', daarom moet de waarde van 'Onderwijsbehoeften' 'GAC' of 'IAC' zijn.")
        .arg(opleidingsaanbod);
}

TVrijstellingPaneel VrijstellingPaneel(const QString& vrijstellingCode)
{
    TVrijstellingPaneel paneel;
    const QString code = vrijstellingCode.trimmed();
    if (code == S("1")) {
        paneel.Bekend = true;
    } else if (code == S("2") || code == S("4") || code == S("5")) {
        // The braces fill the fields in the order TVrijstellingPaneel declares them, so reordering
        // that type changes what these lines mean. An unknown code keeps the default panel.
        paneel = {true, true, true, false};
    } else if (code == S("3")) {
        paneel = {true, true, false, true};
    }
    return paneel;
}

QString DagNaam(int dag)
{
    static const char* const dagen[] = {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag",
                                        "Zondag"};
    // Days count from 1 for Monday, hence the index minus 1; the range test keeps other numbers
    // from reading outside the array.
    return dag >= 1 && dag <= 7 ? S(dagen[dag - 1]) : S("?");
}

void ControleerLesmoment(const QTime& van, const QTime& tot)
{
    // Unlike the dates of a course line, equal times are refused: a lesson from 09:00 to 09:00
    // raises the error.
    if (van.isValid() && tot.isValid() && tot <= van)
        Qumoutils::RaiseClientError(S("<Tot> moet na <Van> liggen."));
}

QString Leerkracht(const QString& code, const QString& naam, const QString& voornaam)
{
    // Without both names nothing is shown, not even the code; the result is cut at 100 characters.
    if (naam.isEmpty() || voornaam.isEmpty())
        return {};
    return (code + QLatin1Char(' ') + naam + QLatin1Char(' ') + voornaam).left(100);
}

QString AGOmschrijving(const QString& omschrijving, const QString& code)
{
    return S("%1 (%2)").arg(omschrijving, code);
}

bool MagInvoegen(const QDate& van, const QDate& werkjaarBegin, const QDate& werkjaarEind)
{
    // The first and last day of the work year are both allowed.
    return van.isValid() && werkjaarBegin <= van && van <= werkjaarEind;
}

bool MetNieuweLoopbaanDialoog(const QDate& van)
{
    // 2018 is also the school year from which Dkocursusacties::VervolgLink picks the other wizard.
    return van.isValid() && Dbchecks::GetSchooljaarFrom(van) >= 2018;
}

bool VakLijnTest(int ivID, const TCriterium& criterium, const QSet<int>& groepVakken)
{
    // A DODID of 0 places no limit on the subject.
    if (criterium.DODID == 0)
        return true;
    // A criterion for one subject passes that subject alone: IVID 12 without a group accepts 12
    // and refuses 15. With a group and no subject, membership of groepVakken decides; with
    // neither, any subject passes.
    if (criterium.DIVGID < 0 && criterium.IVID >= 0 && criterium.IVID == ivID)
        return true;
    if (criterium.IVID >= 0)
        return false;
    if (criterium.DIVGID >= 0)
        return groepVakken.contains(ivID);
    return true;
}

// A class is shown when it passes all tests below. A negative DODID means no criterion has been
// chosen, so nothing is shown; this must come before VakLijnTest, which does not refuse it.
bool ToonKlas(const Dkoiwklasregels::TKlas& klas, const TNieuweLoopbaanFilter& filter)
{
    if (filter.Criterium.DODID < 0)
        return false;
    if (!VakLijnTest(klas.IVID, filter.Criterium, filter.GroepVakken))
        return false;
    if (filter.Vestigingsplaats >= 0 && klas.VestigingsplaatsID != filter.Vestigingsplaats)
        return false;
    // Classes that belong to a class group, with an id of 0 or higher, stay hidden unless the
    // filter ignores groups.
    if (!filter.NegeerKlassengroep && klas.KlassengroepID >= 0)
        return false;
    if (!Dkoiwklasregels::PastKenmerken(klas, filter))
        return false;
    // The age only counts when the class has a lowest age and the pupil's
    // age is known.
    if (!filter.NegeerLeeftijd && klas.LeeftijdVan >= 0 && filter.Leeftijd != 0) {
        // Both ages are included: for a class from 8 to 10, ages 8 and 10 pass and 11 does not. A
        // negative upper age means no upper limit.
        if (filter.Leeftijd < klas.LeeftijdVan)
            return false;
        if (klas.LeeftijdTot >= 0 && filter.Leeftijd > klas.LeeftijdTot)
            return false;
    }
    // A maximum of 0 means no limit. With a maximum of 20, a class with 20 pupils is full and
    // hidden, one with 19 is shown.
    if (!filter.VolleKlassen && klas.MaxLeerlingen > 0 && klas.AantalLeerlingen >= klas.MaxLeerlingen)
        return false;
    return true;
}

bool ToonVak(const Dkoiwklasregels::TVak& vak, Dkoiwklasregels::TTab tab, const QString& zoek,
             const TCriterium& criterium, const QSet<int>& groepVakken)
{
    if (!VakLijnTest(vak.IVID, criterium, groepVakken))
        return false;
    const bool tekst = Dkoiwklasregels::VakZoektekst(zoek, vak.IVCode, vak.IVNaam, vak.OVCode, vak.OVOmschrijving);
    switch (tab) {
    case Dkoiwklasregels::tabVrijstelling:
        // On this tab inactive subjects are offered too; the two other tabs require an active one.
        return tekst;
    case Dkoiwklasregels::tabVakLeerkracht:
        return Dkoiwklasregels::VakActief(vak.IVFlags) && tekst;
    case Dkoiwklasregels::tabKlas:
        break;
    }
    // The class tab ends up here and ignores the search text.
    return Dkoiwklasregels::VakActief(vak.IVFlags);
}

bool OkMogelijk(const TOkStaat& staat)
{
    switch (staat.Tab) {
    case Dkoiwklasregels::tabKlas:
        return staat.Klassen;
    case Dkoiwklasregels::tabVakLeerkracht:
        // Having no teacher must be chosen explicitly; leaving the teacher open is not enough.
        return staat.Vestiging && staat.Vakken && (staat.Leerkracht || staat.GeenLeerkracht);
    case Dkoiwklasregels::tabVrijstelling:
        return staat.Vrijstelling && staat.Vakken;
    }
    return false;
}

// The order sets which message appears: first both dates must share a school year, then that year
// must be the one of the copied line, and last the start may not fall after the end. Equal dates
// pass.
void ControleerDialoogDatums(const QDate& van, const QDate& tot, const QDate& kopieVan)
{
    const int jaar = Dbchecks::GetSchooljaarFrom(van);
    if (jaar != Dbchecks::GetSchooljaarFrom(tot))
        Qumoutils::RaiseClientError(S("Datum van en tot moeten in zelfde schooljaar liggen."));
    const int kopieJaar = Dbchecks::GetSchooljaarFrom(kopieVan);
    if (jaar != kopieJaar)
        Qumoutils::RaiseClientError(S("Datum van en tot moeten in schooljaar %d liggen."), {kopieJaar});
    if (van > tot)
        Qumoutils::RaiseClientError(S("Datum van moet voor datum tot vallen."));
}

} // namespace Dkoleerlingcursussen
