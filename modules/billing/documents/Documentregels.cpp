/*
 * Works out the numbers, texts, dates, job values and line amounts of billing documents from plain
 * arguments. No function here keeps state or opens a data set, so there is no order of calls to
 * respect. Type and line codes come in as short strings and are compared literally. The edit rules
 * build on one another: the result of IsAfgesloten belongs in the document's state, MagBewerken
 * judges that state, and MagIdentificatieWijzigen adds one condition to it. TotaalWeigering
 * returns its refusal as a text, while DocumentOgm throws.
 */
#include "documents/Documentregels.h"

#include "checks/Controles.h"
#include "checks/Omrekening.h"
#include "rtl/Literal.h"

#include <QStringList>
#include <algorithm>
#include <iterator>

namespace Documentregels {

qint64 NieuwDocumentNr(int kengetal, qint64 hoogste, int periodeJaar, const QString& nummering)
{
    // A highest number of 41 gives 42; zero or a negative one starts at 1. MaakDocumentNr takes
    // and returns text, hence the conversions around it.
    const qint64 nummer = hoogste > 0 ? hoogste + 1 : 1;
    return Omrekening::MaakDocumentNr(kengetal, QString::number(nummer), QString::number(periodeJaar), nummering)
        .toLongLong();
}

QString DocumentOgm(qint64 nummer)
{
    // Number 1234 becomes 0000001234. Padding does not shorten a longer number, so the size test
    // below catches anything over 10 digits.
    const QString tien = QString::number(nummer).rightJustified(10, QLatin1Char('0'));
    if (nummer < 1 || tien.size() != 10)
        throw ControleException(S("Gestructureerde mededeling niet correct.") + QLatin1Char(' ')
                                + S("Lengte niet correct."));
    // The check number is padded as well: a check of 5 is written 05, which keeps the message at
    // 12 digits.
    return tien + QString::number(Controles::GetNummerOgm(tien, true)).rightJustified(2, QLatin1Char('0'));
}

Afsluiting LaatsteAfsluiting(std::span<const Afsluiting> rijen)
{
    Afsluiting laatste;
    for (const Afsluiting& rij : rijen) {
        // Year and month are turned into one count of months, so 2025-01 (24301) ranks above
        // 2024-12 (24300). Of equal rows the first stays, and without rows the result is 0/0.
        if (rij.Jaar * 12 + rij.Maand > laatste.Jaar * 12 + laatste.Maand)
            laatste = rij;
    }
    return laatste;
}

bool IsAfgesloten(int jaar, int maand, const Afsluiting& afsluiting)
{
    // With a lock up to 2025-03, the periods 2025-03 and 2024-12 are closed and 2025-04 is open.
    return jaar < afsluiting.Jaar || (jaar == afsluiting.Jaar && maand <= afsluiting.Maand);
}

namespace {

void VoegToe(QString& tekst, const QString& deel)
{
    // The blank goes only between two parts, so a first part starts the text without one.
    if (!tekst.isEmpty())
        tekst += QLatin1Char(' ');
    tekst += deel;
}

QString Maand2(int maand)
{
    return QString::number(maand).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString StatusTekst(const DocumentToestand& doc)
{
    QString tekst;
    // Only type "3" distinguishes processed from unprocessed; the other types show no more than
    // the closed period.
    if (doc.TypeDetailboek == S("3")) {
        if (doc.Verwerkt)
            tekst = doc.Afgesloten ? S("Verwerkt en periode afgesloten") : S("Verwerkt");
        else if (doc.Afgesloten)
            tekst = S("Niet verwerkt maar periode wel afgesloten");
    } else if (doc.Afgesloten) {
        tekst = S("Periode afgesloten");
    }
    // This part brings its own dash instead of going through VoegToe, for example "Verwerkt - A1
    // 2025-03 17".
    if (!doc.FactuurBoek.isEmpty())
        tekst += S(" - ") + doc.FactuurBoek + QLatin1Char(' ') + QString::number(doc.FactuurJaar) + QLatin1Char('-')
                 + Maand2(doc.FactuurMaand) + QLatin1Char(' ') + QString::number(doc.FactuurDocument);
    // A number of -1 shows as "Bkh" alone, 12 as "Bkh-12".
    if (doc.HeeftVsNo)
        VoegToe(tekst, doc.VsNo == -1 ? S("Bkh") : S("Bkh-") + QString::number(doc.VsNo));
    if (doc.Registratie != 0) {
        // The moment is one whole number that is cut by position, so it needs its full 14 digits
        // first: 20250314091505 becomes "Bkh 2025-03-14 09:15:05".
        const QString d = QString::number(doc.Registratie).rightJustified(14, QLatin1Char('0'));
        VoegToe(tekst, S("Bkh ") + d.mid(0, 4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2)
                           + QLatin1Char(' ') + d.mid(8, 2) + QLatin1Char(':') + d.mid(10, 2) + QLatin1Char(':')
                           + d.mid(12, 2));
    }
    return tekst;
}

bool MagBewerken(const DocumentToestand& doc)
{
    return !doc.Verwerkt && !doc.HeeftVsNo && doc.Registratie == 0 && !doc.Afgesloten && !doc.RekeningVergrendeld;
}

bool MagIdentificatieWijzigen(const DocumentToestand& doc)
{
    return MagBewerken(doc) && !doc.GekoppeldeLevering;
}

QDate NieuweDocumentDatum(int jaar, int maand, const QDate& vandaag)
{
    if (jaar == vandaag.year() && maand == vandaag.month())
        return vandaag;
    // A document for February 2025 made in March 2025 gets 28 February. The month must be 1 to 12,
    // otherwise the QDate passed on is invalid.
    return Omrekening::LaatsteDag(QDate(jaar, maand, 1));
}

QDate VervaldatumNaDatum(const QString& typeDetailboek, const QString& typeTerm, int dagen, int maanden,
                         const QDate& datum, const QDate& huidig)
{
    if (typeDetailboek != S("5") && typeDetailboek != S("6"))
        return datum;
    // Without a kind of term there is nothing to calculate with, so the due date passed in stays.
    if (typeTerm.isEmpty())
        return huidig;
    return Omrekening::Vervaldatum(typeTerm, dagen, maanden, datum);
}

bool DatumVerschiltVanPeriode(const QDate& datum, int jaar, int maand)
{
    return datum.year() != jaar || datum.month() != maand;
}

QString VergrendeldePeriodeMelding(const QString& maandTekst, const QString& jaarTekst)
{
    return S("Deze periode %1 is vergrendeld, er mogen geen nieuwe facturen/creditnota's in worden aangemaakt.")
        .arg(maandTekst + QLatin1Char('/') + jaarTekst);
}

QString DubbeleFactuurMelding(bool hoofdgroepen, const QString& hoofdgroep, const QString& boek, int jaar, int maand,
                              qint64 nummer)
{
    QString wie;
    if (hoofdgroepen)
        wie = hoofdgroep + QLatin1Char(' ');
    wie += boek + QLatin1Char(' ') + Omrekening::PeriodeNaarTekst(jaar, maand) + QLatin1Char(' ')
           + QString::number(nummer);
    return S("Er bestaat reeds een factuur met zelfde nummer : %1").arg(wie);
}

QString DeelbetalingMelding(const QString& deeldossierDeelbetaling, const QString& deeldossierBoek)
{
    // Both texts go into one arg call, so a "%2" inside the first text is not taken for a
    // placeholder.
    return S("Deelbetaling afkomstig van deeldossier %1 in plaats van %2").arg(deeldossierDeelbetaling, deeldossierBoek);
}

QVariantList VerwijderJobWaarden(int boek, int jaar, int maand, qint64 nummer, const QString& typeDetailboek)
{
    // These are the same eight slots that TfDDetSCvForm::JobWaarden fills for job 199. Here the
    // document is named by book, period and number, so slot 5, which holds the document id there,
    // is -1. The number fills both slots 3 and 4, and the last slot is the action.
    return {boek, jaar, maand, nummer, nummer, -1, typeDetailboek, 3};
}

QString AfdrukType(const QString& typeDetailboek, bool boekBoven, Currency totaal)
{
    // A total of exactly 0 keeps the book's own type.
    if (!boekBoven && totaal < Currency())
        return S("6");
    return typeDetailboek;
}

QVariantList AfdrukJobWaarden(const QString& afdrukType, int boek, int jaar, int maand, int document,
                              const QDateTime& geopend, const QDateTime& nu, const QString& rapport)
{
    // The positions are fixed by the job. Slots 11 and 17 stay empty variants in this run;
    // PomJobWaarden fills them for the second one.
    QVariantList w(19);
    w[0] = afdrukType;
    w[1] = boek;
    w[2] = jaar;
    w[3] = maand;
    w[4] = jaar;
    w[5] = maand;
    w[6] = 0;
    w[7] = 0;
    w[8] = -1;
    w[9] = 1;
    w[10] = document;
    w[12] = -1;
    w[13] = geopend;
    w[14] = nu;
    w[15] = 0;
    w[16] = -1;
    // The test looks for the words anywhere in the report name, so a longer name that contains
    // them also gives mode 2.
    w[18] = rapport.contains(S("Afdruk detail")) ? 2 : 1;
    return w;
}

bool NaAfdrukPom(const QVariantList& waarden, const QString& verkoopAankoop, bool pomAfzender,
                 const QString& begunstigde)
{
    // The size test stands first because slots 18 and 0 are read after it. Slot 0 holds the
    // printed type, so a document that AfdrukType turned into "6" gets no second run.
    return waarden.size() == 19 && waarden[18].toInt() == 1 && verkoopAankoop == S("C")
           && waarden[0].toString() == S("5") && pomAfzender && !begunstigde.isEmpty();
}

QVariantList PomJobWaarden(QVariantList waarden)
{
    // The list is a copy, so the caller's values of the first run stay unchanged. It must have all
    // 19 values, as NaAfdrukPom checks.
    waarden[17] = waarden[10];
    waarden[11] = 0;
    waarden[18] = 4;
    return waarden;
}

QString IdentificatieProvider(const QString& typeIden, bool doelgroepen, bool snelingave)
{
    // Per type: with target groups quick / normal, without quick / normal.
    struct Rij
    {
        const char* Type;
        int Nummers[4];
    };
    static constexpr Rij rijen[] = {
        {"P", {7, 5, 8, 6}},
        {"O", {16, 14, 17, 15}},
        {"V", {20, 18, 21, 19}},
        {"D", {24, 22, 25, 23}},
    };
    // These numbers serve type "L" and every type that is not in the table; 0 stands for the
    // provider name without a number.
    int nummers[4] = {3, 0, 4, 2};
    for (const Rij& rij : rijen) {
        if (typeIden == QLatin1String(rij.Type))
            std::copy(std::begin(rij.Nummers), std::end(rij.Nummers), nummers);
    }
    // Type "O" without target groups and with quick entry reads index 2 and gives DSPAIdenDoc17;
    // with target groups and normal entry it reads index 1 and gives DSPAIdenDoc14.
    const int nummer = nummers[(doelgroepen ? 0 : 2) + (snelingave ? 0 : 1)];
    return nummer == 0 ? S("DSPAIdenDoc") : S("DSPAIdenDoc") + QString::number(nummer);
}

IdentificatieParameters IdentificatieParametersVoor(const QString& typeIden, bool doelgroepen, int boekDoelgroep,
                                                   int schooljaarId, const QDate& werkdatum, const QDateTime& nu)
{
    IdentificatieParameters p;
    p.Doelgroep = doelgroepen ? boekDoelgroep : -1;
    if (!doelgroepen && (typeIden == S("L") || typeIden == S("O") || typeIden == S("D")))
        p.Schooljaar = schooljaarId;
    p.Werkdatum1 = nu;
    p.Werkdatum2 = nu;
    if (!doelgroepen && typeIden == S("V")) {
        const int jaar = Omrekening::ZoekSchooljaar(werkdatum);
        // The first date is the end of the range and the second its start: for school year 2024
        // they are 30 June 2025 and 1 September 2024.
        p.Werkdatum1 = QDateTime(QDate(jaar + 1, 6, 30), QTime(0, 0));
        p.Werkdatum2 = QDateTime(QDate(jaar, 9, 1), QTime(0, 0));
    }
    return p;
}

IdentificatieKolommen IdentificatieKolommenVoor(const QString& typeIden, bool snelingave)
{
    IdentificatieKolommen k;
    k.Adres = !snelingave;
    k.Klasgroep = typeIden != S("P");
    k.Moeder = typeIden == S("L");
    k.Inschrijving = typeIden == S("L") || typeIden == S("V");
    return k;
}

QString GetalFormaat(int decimalen)
{
    static const char* const formaten[] = {"##,###,###,##0", "##,###,###,##0.0", "##,###,###,##0.00",
                                           "##,###,###,##0.000", "##,###,###,##0.0000"};
    // Counts outside the table are pulled to its ends: -1 uses no decimals, 7 uses four.
    return S(formaten[std::clamp(decimalen, 0, 4)]);
}

Bankteksten BanktekstenVan(const QString& account)
{
    // The text is split at its first blank; without one it is all account and the BIC part stays
    // empty.
    const qsizetype blank = account.indexOf(QLatin1Char(' '));
    const QString voor = blank < 0 ? account : account.left(blank);
    const QString na = blank < 0 ? QString() : account.mid(blank);

    Bankteksten teksten;

    // The digits serve the national account, the digits with capitals the IBAN. Dots, hyphens and
    // small letters are dropped from both.
    QString cijfers;
    QString tekens;
    for (const QChar c : voor) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cijfers += c;
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            tekens += c;
    }
    // A Belgian IBAN holds the national account in its characters 5 to 16;
    // its check digits (3 and 4) are no part of it.
    if (tekens.startsWith(S("BE")) && tekens.size() >= 16)
        cijfers = tekens.mid(4, 12);
    // BE00123456789012 gives 123-4567890-12. A shorter account gives shorter pieces, but both
    // hyphens remain.
    teksten.Bankrekening = cijfers.left(3) + QLatin1Char('-') + cijfers.mid(3, 7) + QLatin1Char('-') + cijfers.mid(10, 2);

    // Characters after the sixteenth are left out, so there are at most four groups: BE00 1234
    // 5678 9012.
    const QString zestien = tekens.left(16);
    QStringList groepen;
    for (qsizetype i = 0; i < zestien.size(); i += 4)
        groepen << zestien.mid(i, 4);
    teksten.Iban = groepen.join(QLatin1Char(' '));

    teksten.Bic = na.trimmed() + QLatin1Char(' ');
    return teksten;
}

Currency Lijnbedrag(Currency aantal, Currency prijs, Currency korting)
{
    // Currency arithmetic keeps every step to 4 decimals, halves to even.
    const Currency bruto = aantal * prijs;
    // Quantity 3 at 2.345 with 10 % discount: 7.035 × 0.9 = 6.3315, rounded to 6.33. The discount
    // is divided first, so 33.333 % counts as 0.3333.
    const Currency netto = bruto * (Currency(1) - korting / 100);
    return Omrekening::Afronding(netto, 2);
}

int VolgendVolgnummer(int hoogste)
{
    if (hoogste < 0)
        return 100;
    // Integer division drops the remainder: 250 gives 350 / 100 * 100 = 300, and 300 gives 400.
    // The result is always above the highest serial.
    return (hoogste + 100) / 100 * 100;
}

bool IsCreditnotaBoek(const QString& typeDetailboek)
{
    return typeDetailboek == S("6");
}

namespace {

bool IsNulcode(const QString& code)
{
    // Lines of these codes carry no quantity, price or discount. NieuwAantal and
    // BedragenBewerkbaar both ask here, so a new line and its editors agree.
    return code == S("3") || code == S("4") || code == S("5");
}

Currency Een(const QString& typeDetailboek)
{
    return IsCreditnotaBoek(typeDetailboek) ? Currency(-1) : Currency(1);
}

} // namespace

Currency NieuwAantal(const QString& code, const QString& typeDetailboek)
{
    return IsNulcode(code) ? Currency() : Een(typeDetailboek);
}

Currency AantalBijBewaren(const QString& code, Currency aantal, const QString& typeDetailboek)
{
    // In an invoice book a quantity of 0 or 5 becomes 1, but -1 is kept, so a line can still be
    // counted back.
    if (code == S("1") && aantal != Currency(1) && aantal != Currency(-1))
        return Een(typeDetailboek);
    return aantal;
}

bool HeeftArtikel(const QString& code)
{
    return code == S("6") || code == S("7");
}

bool HeeftOmschrijving(const QString& code)
{
    // Only code "6" is excluded, so an empty or unknown code does have a description.
    return code != S("6");
}

bool BedragenBewerkbaar(const QString& code)
{
    return !IsNulcode(code);
}

Currency NieuweKorting(const QString& code, Currency korting)
{
    // Codes outside this list, unknown ones included, start without discount even when the
    // document has one.
    if (code == S("1") || code == S("2") || code == S("6") || code == S("7"))
        return korting;
    return Currency();
}

QString TotaalWeigering(const QString& typeDetailboek, Currency totaal)
{
    // A total of exactly 0 passes for both types, and books of other types are not tested.
    if (typeDetailboek == S("5") && totaal < Currency())
        return S("Factuur met een negatief totaal wordt niet aanvaard.");
    if (typeDetailboek == S("6") && totaal > Currency())
        return S("Creditnota met een positief totaal wordt niet aanvaard.");
    return {};
}

} // namespace Documentregels
