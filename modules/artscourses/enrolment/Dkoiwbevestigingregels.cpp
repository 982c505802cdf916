/*
 * A confirmation tree is built from the pupils and one enrolment, with node texts mostly in the
 * form "label|value". Boom makes a root for each pupil and hangs four branches below it: personal
 * data, courses, amounts due and payments. The same enrolment is used for each root, and the
 * course counter is passed by reference, so course numbers run on from one pupil to the next.
 */
#include "Dkoiwbevestigingregels.h"

#include "pupils/Dkoinschrijving.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"

namespace Dkoiwbevestigingregels {

namespace {

constexpr auto cOpleidingscheques = "OPLCHK";

QString KorteDatum(TDateTime waarde)
{
    // A zero date means no date and gives an empty text, so a course without dates shows "Periode|
    // - ".
    return waarde == 0 ? QString() : Sysutils::DateToStr(waarde);
}

TKnoop Knoop(const QString& tekst, QList<TKnoop> kinderen = {})
{
    return TKnoop{tekst, std::move(kinderen)};
}

TKnoop Personalia(const TDKOLeerling& ll)
{
    using Sysutils::Format;
    TKnoop p = Knoop(S("Personalia"));
    p.Kinderen << Knoop(Format(S("Naam|%s"), {ll.Naam()})) << Knoop(Format(S("Voornaam|%s"), {ll.VoorNaam()}))
               << Knoop(Format(S("Geboortedatum|%s"), {KorteDatum(ll.GeboorteDatum())}))
               << Knoop(Format(S("Geslacht|%s"), {QString(ll.Geslacht())}))
               << Knoop(Format(S("Rijksregister|%s"), {ll.RijksregisterNr()}))
               << Knoop(Format(S("Geboortegemeente|%s %s"),
                               {ll.GeboorteGemeente()->Code(), ll.GeboorteGemeente()->Description()}))
               << Knoop(Format(S("Email|%s"), {ll.Email()})) << Knoop(Format(S("GSM|%s"), {ll.GSM()}));
    if (ll.Nationaliteit()->ID() > 0)
        p.Kinderen << Knoop(
            Format(S("Nationaliteit|(%s) %s"), {ll.Nationaliteit()->Code(), ll.Nationaliteit()->Description()}));
    const TDKOLeerlingAdres& a = *ll.Adres();
    TKnoop adres = Knoop(S("Adres"));
    // The box number is added only when there is one: street "Dorpsstraat", number 12 and box 3
    // give "Straat|Dorpsstraat 12/3".
    QString straat = Format(S("Straat|%s %s"), {a.Straat(), a.NR()});
    if (!a.Bus().isEmpty())
        straat += u'/' + a.Bus();
    adres.Kinderen << Knoop(straat)
                   << Knoop(Format(S("Gemeente|%s %s"), {a.Gemeente()->Code(), a.Gemeente()->Description()}));
    if (!a.Telefoon().isEmpty())
        adres.Kinderen << Knoop(Format(S("Telefoon|%s"), {a.Telefoon()}));
    // The list takes a copy of the node, so the address must have all its children before it is
    // added. The option and course nodes in Cursussen follow the same order.
    p.Kinderen << adres;
    return p;
}

// Without an enrolment the branch is still returned, as a heading with no children. cursusNummer
// is the caller's running counter and is raised only for lines that are shown.
TKnoop Cursussen(const TDKOInschrijving* ins, bool nieuwDecreet, int& cursusNummer)
{
    using Sysutils::Format;
    TKnoop c = Knoop(S("Cursussen"));
    if (!ins)
        return c;
    int tweede = 0;
    const TDKOOpties& opties = *ins->Opties();
    for (int i = 0; i < opties.Count(); ++i) {
        const TDKOOptie& optie = *opties.GetOptie(i);
        // An option without lines gets no node and does not raise the second-option counter. An
        // option whose lines are all skipped further down does keep its node.
        if (optie.Loopbanen()->Count() == 0)
            continue;
        if (optie.TweedeOptie())
            ++tweede;
        // The format arguments are indexed because only the second-option label uses argument 0;
        // "Eerste optie" ignores it and still finds the description at index 1. The counter counts
        // second options only, so the first of them reads "Tweede optie 1".
        const QString label = optie.TweedeOptie() ? S("Tweede optie %0:d") : S("Eerste optie");
        TKnoop o = Knoop(Format(label + S("|%1:s"), {tweede, optie.Admgroep()->Description()}));
        if (nieuwDecreet)
            o.Kinderen << Knoop(Format(S("Opleidingsaanbod|%s"), {optie.IngerichtOplAanbod()->Description()}));
        o.Kinderen << Knoop(Format(S("Graad|%s"), {optie.Graad()->Description()}))
                   << Knoop(Format(S("Leerjaar|%s"), {optie.Leerjaar()->Description()}));
        const TDKOLoopbanen& lijnen = *optie.Loopbanen();
        for (int j = 0; j < lijnen.Count(); ++j) {
            const TDKOLoopbaan& lijn = *lijnen.GetLoopbaan(j);
            // Only lines with a negative id are listed, and under the new decree those marked
            // NietGevolgd are dropped as well. The test comes before the counter is raised, so
            // skipped lines leave no gap in the numbering.
            if (lijn.ID() >= 0 || (nieuwDecreet && lijn.NietGevolgd()))
                continue;
            TKnoop l = Knoop(Format(S("Cursus %d|%s"), {++cursusNummer, lijn.IngVak()->Description()}));
            l.Kinderen << Knoop(Format(S("Periode|%s - %s"), {KorteDatum(lijn.Van()), KorteDatum(lijn.Tot())}));
            if (lijn.Klas()->ID() > 0)
                l.Kinderen << Knoop(Format(S("Klas|%s - %s"), {lijn.Klas()->Code(), lijn.Klas()->Description()}));
            l.Kinderen << Knoop(Format(S("Vak|%s"), {lijn.OffVak()->Description()}))
                       << Knoop(Format(S("Leerkracht|%s"), {lijn.Leerkracht()->Description()}));
            o.Kinderen << l;
        }
        c.Kinderen << o;
    }
    return c;
}

TKnoop TeBetalen(const TDKOLeerling& ll)
{
    using Sysutils::Format;
    const TDKOBedragen& bedragen = *ll.Bedragen();
    TKnoop t = Knoop(Format(S("Te betalen|%m"), {bedragen.GetTotaal()}));
    for (int i = 0; i < bedragen.Count(); ++i) {
        const TDKOBedrag& b = *bedragen.GetBedrag(i);
        // The enum value is the index into BedragLabel's table, so the order of the two must stay
        // in step. A type outside the table gives a line with an empty label.
        t.Kinderen << Knoop(Format(S("%s|%m"), {BedragLabel(static_cast<int>(b.TypeBedrag())), b.Bedrag()}));
        // The attest line follows its amount as a sibling, not as a child, so only the order links
        // the two.
        if (b.Attest()->ID() > 0)
            t.Kinderen << Knoop(Format(S("Attest reductie|%s"), {b.Attest()->Code()}));
    }
    return t;
}

TKnoop Betaald(const TDKOLeerling& ll)
{
    using Sysutils::Format;
    const TDKOBetalingen& betalingen = *ll.Betalingen();
    TKnoop t = Knoop(Format(S("Betaald|%m"), {betalingen.GetTotaal()}));
    for (int i = 0; i < betalingen.Count(); ++i) {
        const TDKOBetaling& b = *betalingen.GetBetaling(i);
        const QString wijze = b.Wijze()->Description();
        // A voucher payment without a count has no amount per voucher.
        if (b.Wijze()->Code() == S(cOpleidingscheques) && b.Aantal() != 0) {
            // The amount per voucher is rounded to cents, with halves going to the even digit:
            // 25.00 over 8 vouchers is 3.125 and shows as 3.12. The count times this figure can
            // therefore differ from the total shown beside it.
            const Currency perCheque =
                CurrencyRounding::RoundHalfEven(b.Bedrag() / b.Aantal(), 2);
            t.Kinderen << Knoop(Format(S("%s|%m (%d x %m, nr %s)"),
                                       {wijze, b.Bedrag(), b.Aantal(), perCheque, b.Referentie()}));
        } else {
            t.Kinderen << Knoop(Format(S("%s|%m"), {wijze, b.Bedrag()}));
        }
    }
    return t;
}

} // namespace

QString BedragLabel(int typeBedrag)
{
    static const char* const labels[] = {"Inschrijvingsgeld",
                                         "Extra bedrag",
                                         "Extra voor DMW",
                                         "Inschrijvingsgeld experiment",
                                         "Huurgeld instrumenten",
                                         "Andere betaling met reden"};
    // Both bounds are checked before indexing: 0 to 5 give a label, while -1 or 6 gives an empty
    // text. A new label at the end of the array widens the range by itself.
    return typeBedrag >= 0 && typeBedrag < int(std::size(labels)) ? S(labels[typeBedrag]) : QString();
}

QList<TKnoop> Boom(const QList<const TDKOLeerling*>& leerlingen, const TDKOInschrijving* inschrijving,
                   bool nieuwDecreet)
{
    QList<TKnoop> boom;
    int nummer = 0;
    int cursusNummer = 0;
    for (const TDKOLeerling* ll : leerlingen) {
        // Null pupils are skipped before the number is raised, so the roots stay numbered 1, 2, 3
        // without gaps.
        if (!ll)
            continue;
        TKnoop root = Knoop(Sysutils::Format(S("Leerling %d|%s %s"), {++nummer, ll->VoorNaam(), ll->Naam()}));
        root.Kinderen << Personalia(*ll) << Cursussen(inschrijving, nieuwDecreet, cursusNummer) << TeBetalen(*ll)
                      << Betaald(*ll);
        boom << root;
    }
    return boom;
}

} // namespace Dkoiwbevestigingregels
