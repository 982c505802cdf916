/*
 * Holds one table of documents and derives from it, and from the caller's choices, the flag bits,
 * file names, mail texts and period dates of a print. The functions keep no state: each works from
 * its arguments and the constant table. The index from RapportIndex or a choice list selects the
 * row and also decides in VlagWaarde which printed bit applies. Both PDF names are built from
 * parts cleaned by Bestandsdeel.
 */
#include "Vwoafdrukinschrijvingen.h"

#include "docs/Mgrdocument.h"
#include "rtl/Literal.h"

namespace Vwoafdrukinschrijvingen {

namespace {

struct TRapport
{
    const char* Naam;
    const char* Bestand;
};

// The row position is the document index that RapportInschrijving to RapportC98 name, so rows and
// constants must change together.
constexpr TRapport cRapporten[RapportAantal] = {
    {"Inschrijvingsbewijs", "vwoinschrijving.arf"},
    {"Betaald educatief verlof", "vwoeducverlof.arf"},
    {"Steekkaart cursist", "vwosteekkaart.arf"},
    {"RVA C98", "rvac98.arf"},
};

// Guards the table lookups, so that -1 from RapportIndex gives an empty name or template instead
// of a read outside the array.
bool Binnen(int index) { return index >= 0 && index < RapportAantal; }

} // namespace

QString RapportNaam(int index)
{
    return Binnen(index) ? QString::fromUtf8(cRapporten[index].Naam) : QString();
}

QString RapportBestand(int index)
{
    return Binnen(index) ? QString::fromUtf8(cRapporten[index].Bestand) : QString();
}

QStringList RapportNamen()
{
    QStringList namen;
    for (const TRapport& r : cRapporten)
        namen << QString::fromUtf8(r.Naam);
    return namen;
}

int RapportIndex(const QString& naam)
{
    for (int i = 0; i < RapportAantal; ++i)
        if (naam.compare(QString::fromUtf8(cRapporten[i].Naam), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int VlagWaarde(int rapport, const std::array<bool, 5>& vrijeVlaggen)
{
    int waarde = 0;
    // Only the first two documents have a printed bit; the other two add nothing but the ticked
    // free flags. RapportBEV with flags 1 and 5 ticked gives 2048 + 2 + 32 = 2082.
    if (rapport == RapportInschrijving)
        waarde |= 1 << BitInschrijvingAfgedrukt;
    else if (rapport == RapportBEV)
        waarde |= 1 << BitBEVAfgedrukt;
    for (int i = 0; i < 5; ++i)
        if (vrijeVlaggen[static_cast<size_t>(i)])
            waarde |= 1 << (BitVrijeVlag1 + i);
    return waarde;
}

int ActieVoorPrintsoort(bool voorbeeld, bool uitvoer)
{
    // A preview wins when both arguments are true. ActieMail is never returned here.
    if (voorbeeld)
        return ActieScherm;
    return uitvoer ? ActiePDF : ActiePrinter;
}

QString Bestandsdeel(const QString& tekst)
{
    QString deel = tekst;
    deel.replace(QLatin1Char('/'), QLatin1Char('_'));
    deel.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return Mgrdocument::SafeFileName(deel);
}

QString PdfNaamKlas(const QString& rapport, const QString& naamSort, const QString& klasCode, bool metKlas)
{
    // The parts are cleaned before the extension is added; a class code "A/1" reaches SafeFileName
    // as "A_1".
    QString naam = Bestandsdeel(rapport + S("_") + naamSort);
    if (metKlas)
        naam += S("-") + Bestandsdeel(klasCode);
    return naam + S(".pdf");
}

QString PdfNaamOpleiding(const QString& rapport, const QString& naamSort, const QString& voornaamSort,
                         const QString& imvOmschrijving, bool metImv)
{
    QString naam = Bestandsdeel(rapport + S("_") + naamSort + S("-") + voornaamSort);
    if (metImv)
        naam += S("-") + Bestandsdeel(imvOmschrijving);
    return naam + S(".pdf");
}

QString MailOnderwerp(const QString& rapport, const QString& klasOmschrijving)
{
    // Both values go into one arg call, so a "%2" inside the document name is not filled in by the
    // description.
    return S("%1 voor inschrijving in klas \"%2\"").arg(rapport, klasOmschrijving);
}

QStringList MailBody(const QString& rapport)
{
    return {S("Beste"), QString(), S("In bijlage vindt u het document \"%1\".").arg(rapport), QString()};
}

QString MailBijlage(const QString& rapport, const QString& naam, const QString& voornaam)
{
    return S("%1-%2-%3.pdf").arg(rapport, naam, voornaam);
}

QString MailVerstuurd(int verstuurd, int aangevinkt)
{
    return QString::number(verstuurd) + S(" van de ") + QString::number(aangevinkt) + S(" documenten verstuurd.");
}

QStringList PeriodeItems()
{
    // The order must follow PeriodeSchooljaar to PeriodeAangepast, because PeriodeDatums takes the
    // choice as that number.
    return {S("Schooljaar"), S("Werkdatum"), S("Semester"), S("Trimester"), S("Aangepast")};
}

void PeriodeDatums(int keuze, const QDate& werkdatum, QDate& van, QDate& tot)
{
    const int y = werkdatum.year();
    const int m = werkdatum.month();
    switch (keuze) {
    case PeriodeSchooljaar: {
        // The school year starts in September: both October 2025 and March 2026 give 1 September
        // 2025 to 31 August 2026.
        const int w = m >= 9 ? y : y - 1;
        van = QDate(w, 9, 1);
        tot = QDate(w + 1, 8, 31);
        return;
    }
    case PeriodeWerkdatum:
        van = werkdatum;
        tot = werkdatum;
        return;
    case PeriodeSemester:
        if (m >= 2 && m <= 8) {
            van = QDate(y, 2, 1);
            tot = QDate(y, 8, 31);
        } else if (m == 1) {
            van = QDate(y - 1, 9, 1);
            tot = QDate(y, 1, 31);
        } else {
            van = QDate(y, 9, 1);
            tot = QDate(y + 1, 1, 31);
        }
        return;
    case PeriodeTrimester:
        // No trimester crosses New Year, so the work date's own year serves for both ends.
        if (m >= 9) {
            van = QDate(y, 9, 1);
            tot = QDate(y, 12, 31);
        } else if (m <= 4) {
            van = QDate(y, 1, 1);
            tot = QDate(y, 4, 30);
        } else {
            van = QDate(y, 5, 1);
            tot = QDate(y, 8, 31);
        }
        return;
    default:
        return;
    }
}

} // namespace Vwoafdrukinschrijvingen
