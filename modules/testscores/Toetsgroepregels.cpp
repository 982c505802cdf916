/*
 * Builds the filters, messages, job parameters, averages and input checks for a teacher's groups
 * and tests from plain values, without touching widgets or a database itself. The functions share
 * no changing state, so each result depends on the arguments alone. A few build on one another:
 * the group code starts from the group description, the results tree formats its points through
 * ResultaatTekst, and a raised desired score is passed on to the rule for the maximum. Functions
 * that build something return it, while the Check procedures return nothing and report bad input
 * by raising a client error.
 */
#include "Toetsgroepregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QRegularExpression>

#include <cmath>

namespace Toetsgroepregels {

namespace {
// Seven characters including the trailing space, which leaves three for the class code within
// MaxGroepCode.
const QString cStandaardPrefix = QStringLiteral("T Klas ");
} // namespace

// Two periods overlap when each starts no later than the other ends, so the contract's end is
// compared with the year's start and the reverse. A contract from 2023-10-01 to 2024-03-31 thus
// finds a school year running from 2023-09-01 to 2024-08-31.
QString SchooljaarFilter(const QDate& contractVan, const QDate& contractTot)
{
    const QString tot = contractTot.isValid() ? contractTot.toString(Qt::ISODate) : S("2999-12-31");
    const QString van = contractVan.isValid() ? contractVan.toString(Qt::ISODate) : S("1900-01-01");
    return S("(SJ_GELDIGVAN <= '%1') AND (SJ_GELDIGTOT >= '%2')").arg(tot, van);
}

QString KlassenSchooljaarTekst()
{
    return S("Opgelet! De klassen in 'Mijn Leerlingen' komen niet overeen met het gekozen schooljaar.");
}

// Class "3A" gives "T Klas 3A" (9 characters). "L2AB" would need 11, so the result is "L2AB"
// itself, cut to 10 characters if the class code is longer still.
QString StandaardGroepCode(const QString& klasCode)
{
    const QString code = StandaardGroepOmschrijving(klasCode);
    return code.size() <= MaxGroepCode ? code : klasCode.trimmed().left(MaxGroepCode);
}

QString StandaardGroepOmschrijving(const QString& klasCode) { return cStandaardPrefix + klasCode.trimmed(); }

QVariant StandaardGroepLeerjaar(bool gevonden, const QString& code)
{
    const QString c = code.trimmed();
    if (!gevonden || c.compare(S("NVT"), Qt::CaseInsensitive) == 0 || c == S("?"))
        return {};
    // The ok flag separates a real grade 0 from text that is no number, since toInt returns 0 for
    // both.
    bool ok = false;
    const int leerjaar = c.toInt(&ok);
    return ok ? QVariant(leerjaar) : QVariant();
}

// The values are positional, so their order is part of the agreement with the job. The mode is
// stored as a plain int.
QVariantList OverdrachtJobData(qint64 vanContract, qint64 groep, qint64 naarContract, TGroepOverdracht modus,
                               const QString& code)
{
    return {vanContract, groep, naarContract, int(modus), code};
}

QString GroepBestaatTekst(const QString& code) { return S("Leerlinggroep <") + code + S("> bestaat reeds!!!"); }

// Collecting the parts in a list puts " AND " only between parts that exist. Group 5 and area 9
// without a period give "TT_LEERLINGGROEP_FK=5 AND TT_INGLEERGEBIED_FK=9".
QString ToetsFilter(qint64 groep, qint64 periode, qint64 leergebied)
{
    QStringList delen;
    if (groep > 0)
        delen << S("TT_LEERLINGGROEP_FK=%1").arg(groep);
    if (periode > 0)
        delen << S("TT_PERIODE_FK=%1").arg(periode);
    if (leergebied > 0)
        delen << S("TT_INGLEERGEBIED_FK=%1").arg(leergebied);
    return delen.join(S(" AND "));
}

// Grade 3 becomes "  3", 10 becomes " 10" and -1 becomes " -1". A null grade leaves just the two
// spaces.
QString LeerjaarKort(const QVariant& leerjaar)
{
    return (S("  ") + (leerjaar.isNull() ? QString() : QString::number(leerjaar.toInt()))).right(3);
}

QString PeriodeOmschrijving(const QString& omschrijving, int opties)
{
    // The cut comes after the suffix is added, so the 50 characters include " (geblokkeerd)".
    return (omschrijving + (PeriodeGeblokkeerd(opties) ? S(" (geblokkeerd)") : QString())).left(50);
}

QString DoelstellingVerwijderdTekst()
{
    return S("Opgelet :\r\n\r\nVorige doelstelling werd verwijderd.\r\nDeze maakt geen deel uit van het "
             "geselecteerde leerdomein.");
}

QString LeerjaarOnbekendTekst() { return S("Kan het leerjaar van de groep niet bepalen"); }
QString LeergebiedOnbekendTekst() { return S("Kan het leergebied niet bepalen"); }
QString IngaveSchermOntbreektTekst() { return S("Kon ingave punten scherm niet vinden !!"); }
QString GeenGroepenTekst() { return S("Geen leerlinggroepen gevonden!"); }
QString GeenPeriodesTekst() { return S("Geen periodes gevonden!"); }
QString GeenDomeinenTekst() { return S("Geen domeinen gevonden!"); }

// Area and group are compared unconditionally, so the caller must have chosen both. Only domain
// and period may be left out.
QString KopieFilter(qint64 leergebied, qint64 groep, qint64 leerdomein, qint64 periode)
{
    QString filter = S("(TT_INGLEERGEBIED_FK = %1)").arg(leergebied) + S(" AND ")
                     + S("(TT_LEERLINGGROEP_FK = %1)").arg(groep);
    if (leerdomein > 0)
        filter += S(" AND ") + S("(TT_INGLEERDOMEIN_FK=%1)").arg(leerdomein);
    if (periode > 0)
        filter += S("AND ") + S("(TT_PERIODE_FK=%1)").arg(periode);
    return filter;
}

QString GeenToetsenTekst() { return S("Er zijn geen toetsen die aan uw selectie voldoen"); }
QString GeenSelectieTekst() { return S("Er zijn geen geselecteerde toetsen om te verwerken."); }

QString LeergebiedNietIngerichtTekst(const QString& leergebied, const QString& groep)
{
    return S("Leergebied %1 is niet ingericht in groep %2.\rToetsen kunnen niet gekopieerd worden.").arg(leergebied, groep);
}

QString LeerdomeinNietIngerichtTekst(const QString& groep, const QString& periode, const QDate& datum,
                                     const QString& omschrijving, const QString& doelGroep)
{
    // All texts go into one arg call, which fills the places in a single pass. With chained calls,
    // a "%1" typed in a description would itself be replaced.
    return S("Toets met kenmerken: \rGroep: %1\rPeriode: %2\rDatum: %3\rOmschrijving: %4\rkan niet gekopieerd worden."
             "\rLeerdomein is niet ingericht in groep %5.\rVink de toets af en probeer opnieuw te verwerken."
             "\rEr werden nog geen toetsen gekopieerd.")
        .arg(groep, periode, datum.toString(S("dd/MM/yyyy")), omschrijving, doelGroep);
}

QString DatumBuitenSchooljaarTekst() { return S("Toetsdatum valt niet binnen schooljaar.\rToetsen werden niet gekopieerd."); }

QString KopieResultaatTekst(int gekopieerd, int mislukt)
{
    if (mislukt == 0)
        return S("Toetsen met succes gekopieerd.");
    return S("%1 toets(en) gekopieerd, %2 toets(en) niet gekopieerd.").arg(gekopieerd).arg(mislukt);
}

// Points 750 with weight 2 and 600 with weight 1 give 2100 over 3, so 700. A skipped test adds
// neither points nor weight, so it does not pull the average down.
TGemiddelde GemiddeldeVanToetsen(const QList<TToetsPunt>& toetsen)
{
    TGemiddelde g;
    for (const TToetsPunt& t : toetsen) {
        if (t.Punt.isNull())
            continue;
        const qint32 punt = qint32(t.Punt.toLongLong());
        if (punt < 0)
            continue;
        // The sums run in unsigned arithmetic because signed overflow is undefined in C++, whereas
        // unsigned values wrap around.
        g.TotPunt = qint32(quint32(g.TotPunt) + quint32(punt) * quint32(t.Gewicht));
        g.TotGewicht = qint32(quint32(g.TotGewicht) + quint32(t.Gewicht));
    }
    // The weight test also prevents a division by zero. nearbyint follows the current rounding
    // mode, by default half to even: 4.5 gives 4 and 5.5 gives 6.
    g.Gemiddelde = g.TotGewicht <= 0 ? 0 : qint32(std::nearbyint(double(g.TotPunt) / g.TotGewicht));
    return g;
}

QVariantList VakResultaatJobData(qint64 instelling, qint64 schooljaar, qint64 groep, qint64 periode, qint64 leergebied,
                                 bool herberekenen)
{
    return {instelling, schooljaar, groep, periode, leergebied, herberekenen};
}

QString NietVerwerktVraag() { return S("Er zijn nog niet verwerkte gegevens!\r\nDeze gegevens alsnog verwerken?"); }

QString ResultaatTekst(int typeQuotering, const QVariant& punt)
{
    switch (typeQuotering) {
    case 0: {
        // Every negative result shows a space (the earlier program showed -1 as "-0,01").
        if (punt.isNull() || punt.toLongLong() < 0)
            return S(" ");
        // Trailing zeros go, together with the comma if nothing is left behind it: 750 gives
        // "7,5", 1000 gives "10" and 725 stays "7,25". The two fixed decimals ensure that zeros of
        // the whole part are never at the end of the text.
        return QString::number(punt.toLongLong() / 100.0, 'f', 2).replace(u'.', u',').remove(QRegularExpression(S(",?0+$")));
    }
    case 1:
        // The points hold a character code here, so 65 shows as "A".
        return punt.isNull() ? S(" ") : QString(QChar(char16_t(punt.toInt())));
    case 2:
        return S("[") + (punt.isNull() ? QString() : QString::number(punt.toLongLong())) + S("]");
    default:
        return S("-Type error-");
    }
}

// Only neighbouring rows are compared, so the rows must arrive grouped by area code. Codes A, A, B
// give two area nodes, but A, B, A would give three.
QList<TResultaatKnoop> ResultaatBoom(const QList<TResultaatRij>& rijen)
{
    QList<TResultaatKnoop> knopen;
    QString vorige;
    bool eerste = true;
    for (const TResultaatRij& r : rijen) {
        // The eerste flag is needed because vorige starts empty: a first row with an empty code
        // would otherwise get no area node.
        if (eerste || r.OlgCode != vorige)
            knopen.append({0, r.OlgOmschrijving + S(" (") + r.OlgCode + S(")")});
        eerste = false;
        vorige = r.OlgCode;
        knopen.append({1, ResultaatTekst(r.TypeQuotering, r.Punt) + S("     (") + r.Datum.toString(S("dd/MM/yyyy"))
                              + S(") ") + r.OlmOmschrijving + S(" - ") + r.TtOmschrijving});
        if (!r.Tekst.isEmpty())
            knopen.append({2, r.Tekst});
    }
    return knopen;
}

QStringList CheckLeerjaren()
{
    QStringList items{S("Alle leerjaren")};
    for (int j = -3; j <= 10; ++j)
        items << QString::number(j);
    return items;
}

// The first item must match the text from CheckLeerjaren exactly. AlleLeerjaren lies outside the
// -3 to 10 of the other items, so it cannot be mistaken for a grade.
int CheckLeerjaar(const QString& item) { return item == S("Alle leerjaren") ? AlleLeerjaren : item.toInt(); }

QString CheckPeriodeModelOntbreektTekst()
{
    return S("Periodemodel niet gevonden voor huidig schooljaar!!!\r\nCheck toetsen kan niet gestart worden.");
}

TScore MaximumGewijzigd(TScore score)
{
    if (!score.Gewenst.isNull() && score.Maximum < score.Gewenst.toDouble())
        score.Gewenst = double(score.Maximum);
    return score;
}

// With maximum 10, a desired score of 11.5 raises the maximum to 12 and stays 11.5. A score of
// 12.5 also rounds to 12, which is now below it.
TScore GewenstGewijzigd(TScore score)
{
    if (!score.Gewenst.isNull() && score.Gewenst.toDouble() > score.Maximum) {
        score.Maximum = int(std::nearbyint(score.Gewenst.toDouble())); // the default rounding: half to even
        // Rounding down can leave the maximum under the desired score, so the first rule runs
        // again and lowers 12.5 to 12.
        score = MaximumGewijzigd(score);
    }
    return score;
}

// Both limits are accepted, so 0 and the maximum itself pass.
void CheckPunten(double punten, int maximum)
{
    if (punten < 0 || punten > maximum)
        Qumoutils::RaiseClientError(S("Foutieve ingave punten,\n\rwaarde niet tussen 0 en %1").arg(maximum));
}

// Trying both cases makes the test independent of how the valid letters were stored. An empty set
// allows no character.
bool LetterToegestaan(QChar teken, const QString& geldigeLetters)
{
    return geldigeLetters.contains(teken.toUpper()) || geldigeLetters.contains(teken.toLower());
}

void CheckAppreciatie(const QString& tekst)
{
    if (tekst.size() > 125)
        Qumoutils::RaiseClientError(S("U kan maximaal 125 karakters ingeven voor de appreciatie"));
}

// The masks should differ by one bit. Ticking 2 beside 4 goes from 4 to 6 and gives 2; unticking 2
// goes from 2 to 0 and gives 2 again, so a sole ticked box cannot be cleared this way.
qint64 SymboolMasker(qint64 vorig, qint64 nieuw) { return nieuw > vorig ? nieuw - vorig : vorig - nieuw; }

QString AlleenViaKnoppenTekst(bool alleenBekijken)
{
    return S("U kan dit scherm alleen verlaten via de knoppen %1")
        .arg(alleenBekijken ? S("\"Afsluiten\"") : S("\"Verwerken\" of \"Annuleren\""));
}

} // namespace Toetsgroepregels
