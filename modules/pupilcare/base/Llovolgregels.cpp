/*
 * Turns values of one pupil's follow-up record into display lines, date ranges and yes/no answers,
 * and holds no state of its own. Callers pass in the field values, so the functions can run in any
 * order; only the period functions and the birth date line lean on helpers elsewhere. Small
 * private helpers keep the shared formats in one place: one date format, one name order, one
 * school year lookup and one test on combination bits. A missing value is an empty optional or an
 * invalid date, and each function decides what it falls back to.
 */
#include "Llovolgregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"


namespace Llovolgregels {

namespace {

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

QString Naam(const QString& voornaam, const QString& naam)
{
    return voornaam + S(" ") + naam;
}

std::pair<QDate, QDate> Schooljaar(const QDate& datum)
{
    return {Dbchecks::GetSchooljaarStartFrom(datum), Dbchecks::GetSchooljaarEndFrom(datum)};
}

} // namespace

// Both bounds are inclusive. With van 01/09/2023 and tot 31/08/2024, the date 31/08/2024 passes
// and 01/09/2024 raises the "tot" error. An invalid datum sorts before every valid date in Qt, so
// it ends in the "vanaf" error.
void CheckGeldigheidsPeriode(const QString& code, const QString& omschrijving, const QDate& van, const QDate& tot,
                             const QDate& datum)
{
    const QDate vanaf = van.isValid() ? van : QDate(1899, 12, 31);
    const QDate totEnMet = tot.isValid() ? tot : QDate(2999, 12, 31);
    if (vanaf <= datum && datum <= totEnMet)
        return;
    // The range test above has already failed, so a date on or after the start can only lie past
    // the end. The three texts go into one arg call, so a "%2" inside a code or description is not
    // filled in again.
    if (datum >= vanaf)
        Qumoutils::RaiseClientError(S("Code %1 (%2) is enkel geldig tot %3").arg(code, omschrijving, Datum(totEnMet)));
    Qumoutils::RaiseClientError(S("Code %1 (%2) is enkel geldig vanaf %3").arg(code, omschrijving, Datum(vanaf)));
}

QString LeerlingOmschrijving(const QString& voornaam, const QString& naam)
{
    return Naam(voornaam, naam);
}

QString DatumOmschrijving(const QDate& geboortedatum)
{
    return S("Geb. datum ") + Sysutils::FormatDateTime(S("dd mmmm yyyy"), Sysutils::QDateToDateTime(geboortedatum));
}

QString AdresOmschrijving(const QString& straat, const QString& nummer, const QString& bus)
{
    QString adres = straat + S(" ") + nummer;
    // Blanks count as no box, but a box that is present is added untrimmed: "Kerkstraat", "5" and
    // "2" give "Kerkstraat 5/2".
    if (!bus.trimmed().isEmpty())
        adres += S("/") + bus;
    return adres;
}

QString GemeenteOmschrijving(const QString& postnummer, const QString& deelgemeente)
{
    return postnummer + S(" ") + deelgemeente;
}

QString KlasOmschrijving(const QString& code, const QString& omschrijving)
{
    return code + S(" ") + omschrijving;
}

QString VaderOmschrijving(const QString& voornaam, const QString& naam)
{
    // Two spaces here against one after "Moeder:" make both prefixes eight characters long, so the
    // names start at the same position.
    return S("Vader:  ") + Naam(voornaam, naam);
}

QString MoederOmschrijving(const QString& voornaam, const QString& naam)
{
    return S("Moeder: ") + Naam(voornaam, naam);
}

bool IsMannelijk(const QString& geslacht)
{
    return geslacht == QLatin1String("M");
}

QString AangemaaktDoor(int aangemaaktDoor, const std::optional<QString>& naamVolledig)
{
    QString naam;
    if (aangemaaktDoor == 0)
        naam = S("QUMOSOFT");
    else
        naam = naamVolledig.value_or(S("!!!Niet beschikbaar!!!"));
    return S("Aangemaakt door: ") + naam;
}

QString VeranderdDoor(bool zelfdeAlsMaker, const std::optional<QString>& naamVolledig, const QDate& op)
{
    if (zelfdeAlsMaker || !naamVolledig)
        return {};
    return S("Veranderd door: ") + *naamVolledig + S(" op ") + Datum(op);
}

// The dates must come in ascending order: the first and last entries are printed as the limits
// without sorting.
QString InterventieTelling(const QList<QDate>& data)
{
    if (data.isEmpty())
        return S("Geen interventies");
    if (data.size() == 1)
        return S("1 interventie op %1").arg(Datum(data.first()));
    return S("%1 interventies tussen %2 en %3").arg(QString::number(data.size()), Datum(data.first()), Datum(data.last()));
}

// "VLAG12" gives 12. A code of four characters or fewer leaves an empty text, which does not
// convert and gives -1.
int VlagBit(const QString& code)
{
    bool ok = false;
    const int bit = code.mid(4).trimmed().toInt(&ok);
    return ok ? bit : -1;
}

std::pair<QDate, QDate> BegeleidingPeriode(int tag, const QDate& datum)
{
    if (tag == 1)
        return Schooljaar(datum);
    if (tag == 2)
        return Schooljaar(datum.addYears(-1));
    return {QDate(), QDate(2999, 12, 31)};
}

std::pair<QDate, QDate> InterventiePeriode(int tag, const QDate& datum)
{
    if (tag == 1)
        return Schooljaar(datum);
    // If the school year starts on 01/09/2024, 120 days earlier is 04/05/2024, which falls in the
    // year before.
    if (tag == 2)
        return Schooljaar(Dbchecks::GetSchooljaarStartFrom(datum).addDays(-120));
    return {QDate(), QDate(2999, 12, 31)};
}

TOpmerking SplitOpmerking(const QString& tekst)
{
    // The length counts UTF-16 units. Exactly 1024 is still short; at 1025 Kort holds the first
    // 1024 and Lang is set.
    return {tekst.left(MaxOpmerking), tekst.size() > MaxOpmerking};
}

int BegrensNiveau(const std::optional<int>& waarde, int gebruikersNiveau)
{
    if (!waarde || *waarde > gebruikersNiveau)
        return gebruikersNiveau;
    return *waarde;
}

// A type without roles (0) shares no bit with a partial filter, so it passes only when the filter
// is 0 or 0x1FFFE.
bool AcceptTypeRollen(int rolFilter, int lvtRollen)
{
    return rolFilter == 0 || rolFilter == 0x1FFFE || (lvtRollen & rolFilter) != 0;
}

bool AcceptInterventieType(int rolFilter, int lvtRollen, const std::optional<int>& begeleidingsType, bool inSelectie)
{
    if (!AcceptTypeRollen(rolFilter, lvtRollen))
        return false;
    if (!begeleidingsType)
        return true;
    const int c = *begeleidingsType;
    if ((c & Combinatie::Actief) == 0)
        return false;
    // "Geen" refuses only when "Alles" is not set too: 0x005 is refused, 0x007 passes. The
    // selection bit is tested after this, so 0x00B still depends on inSelectie, and 0x001 alone
    // accepts.
    if ((c & Combinatie::GeenInterventies) != 0 && (c & Combinatie::AllesInterventies) == 0)
        return false;
    if ((c & Combinatie::SelectieInterventies) != 0)
        return inSelectie;
    return true;
}

namespace {

// Runs the same bit order as AcceptInterventieType, with the masks of motives or statuses passed
// in. Keep the two in step when the meaning of a combination changes.
bool AcceptKind(const std::optional<int>& typeCombinaties, int alles, int geen, int selectie, bool inSelectie)
{
    if (!typeCombinaties)
        return true;
    const int c = *typeCombinaties;
    if ((c & Combinatie::Actief) == 0)
        return false;
    if ((c & geen) != 0 && (c & alles) == 0)
        return false;
    if ((c & selectie) != 0)
        return inSelectie;
    return true;
}

} // namespace

bool AcceptMotief(const std::optional<int>& typeCombinaties, bool inSelectie)
{
    return AcceptKind(typeCombinaties, Combinatie::AllesMotieven, Combinatie::GeenMotieven,
                      Combinatie::SelectieMotieven, inSelectie);
}

bool AcceptStatus(const std::optional<int>& typeCombinaties, bool inSelectie)
{
    return AcceptKind(typeCombinaties, Combinatie::AllesStatussen, Combinatie::GeenStatussen,
                      Combinatie::SelectieStatussen, inSelectie);
}

// "a\r\nb" under a heading gives the heading, " a", " b" and " ". Carriage returns are removed so
// that Windows line ends leave no stray character.
void VoegBlokToe(QStringList& regels, const QString& kop, const QString& waarde)
{
    if (waarde.isEmpty())
        return;
    regels << kop;
    for (const QString& regel : waarde.split(QLatin1Char('\n')))
        regels << S(" ") + QString(regel).remove(QLatin1Char('\r'));
    regels << S(" ");
}

QStringList LeerlingRegels(const QString& voornaam, const QString& naam)
{
    return {S("- Leerling:"), S(" ") + Naam(voornaam, naam), QString()};
}

QString Onderwerp(const QString& prefix, const QString& voornaam, const QString& naam, const QString& klascode,
                  const QString& typeOmschrijving)
{
    return prefix + Naam(voornaam, naam) + S(" - ") + klascode + S(" - ") + typeOmschrijving;
}

QStringList MailRegels(const QString& onderwerp, const QStringList& bericht, const QStringList& tekst)
{
    QStringList regels{S("Subject: ") + onderwerp, QString()};
    // A message of blank lines only counts as not typed, and its heading and separator are then
    // left out. One filled line is enough to add the whole message, blank lines included.
    const bool getypt = std::any_of(bericht.begin(), bericht.end(), [](const QString& r) { return !r.trimmed().isEmpty(); });
    if (getypt)
        regels << S("Bericht aan ontvanger(s):") << S(" ") << bericht << S(" ") << S(" ----- ----- ----- ") << S(" ");
    regels << tekst;
    return regels;
}

QString OntvangerRegel(const QString& code, const QString& naam, const QString& voornaam, const QString& email,
                       const QString& rollen)
{
    return code + S(" - ") + naam + S(" ") + voornaam + S(" - ") + email + S(" -  ") + rollen;
}

} // namespace Llovolgregels
