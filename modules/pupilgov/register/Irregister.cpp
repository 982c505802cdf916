/*
 * Does the arithmetic and planning for registers on values handed in by the caller: free places,
 * changes to seated pupils, the end of a priority period and the copy of capacities to another
 * school year. Nothing here touches a dataset; effects outside go through the callbacks voerUit
 * and nieuwID. PlanZittenden and KopieerCapaciteiten report failure in Fout and then empty their
 * result list, so a caller never gets half a plan.
 */
#include "Irregister.h"

#include "rtl/Literal.h"
#include "types/Admtypes.h"

#include <QSet>

#include <cstdlib>

namespace Irregister {

namespace {

// An empty count is read as 0.
int Getal(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

// With 5 seated and 2 free, a change of -6 leaves -1 and is too few, +3 exceeds the 2 free places
// and is too many, and +2 just fits. Too few is tested first.
TZittendenUitkomst Test(int zittend, int vrij, int wijziging)
{
    if (zittend + wijziging < 0)
        return TZittendenUitkomst::zuTeWeinigZittenden;
    if (vrij < wijziging)
        return TZittendenUitkomst::zuTeVeel;
    return TZittendenUitkomst::zuGoed;
}

} // namespace

int TTelling::AantalVrij() const
{
    // 20 places with 12 seated and 5 registered leave 3. The result is negative when the capacity
    // is overfull.
    return Getal(Aantal) - Getal(Zittend) - Getal(Ingeschreven);
}

int TTelling::AantalIndVrij() const
{
    return Getal(AantalIndicator) - Getal(ZittendIndicator) - Getal(IngeschrevenIndicator);
}

int TTelling::AantalNietIndVrij() const
{
    // With 3 free in all and 2 of them indicator places, 1 is left for the others.
    return AantalVrij() - AantalIndVrij();
}

bool TTelling::HeeftIndicatorPlaatsen() const
{
    return Getal(AantalIndicator) > 0;
}

QString VrijTekst(int aantal)
{
    if (aantal > 0)
        return QString::number(aantal) + S(" vrij");
    if (aantal == 0)
        return S("volzet");
    // The sign is dropped because the word carries it: -2 becomes "2 teveel".
    return QString::number(std::abs(aantal)) + S(" teveel");
}

// Without indicator places the whole capacity is tested, even for an indicator pupil. Otherwise
// the two groups are tested apart, and free places of one do not help the other.
TZittendenUitkomst TestZittenden(const TTelling& telling, int wijziging, bool indicator)
{
    if (!telling.HeeftIndicatorPlaatsen())
        return Test(Getal(telling.Zittend), telling.AantalVrij(), wijziging);
    if (indicator)
        return Test(Getal(telling.ZittendIndicator), telling.AantalIndVrij(), wijziging);
    return Test(Getal(telling.Zittend) - Getal(telling.ZittendIndicator), telling.AantalNietIndVrij(), wijziging);
}

QString TeWeinigZittenden()
{
    return S("Er zijn niet zoveel zittenden ingegeven in de capaciteit of een bovenliggende capaciteit.");
}

namespace {

bool HeeftRegisterOfVolzet(int flags)
{
    return (flags & 3) != 0; // a register (bit 0) or full declaration (bit 1)
}

// Zero becomes null as well, so the previous indicator counts hold either a positive number or
// nothing.
QVariant PositiefOfNull(const QVariant& v)
{
    return Getal(v) > 0 ? QVariant(Getal(v)) : QVariant();
}

} // namespace

// Climbs from the capacity through Bovenliggend to the top and plans the same change for each
// capacity on the way that has a register or is declared full. Pad lists every capacity passed,
// including those without an adjustment.
TZittendenPlan PlanZittenden(const TCapaciteitBoom& boom, int capaciteitId, const TZittendenVraag& vraag)
{
    TZittendenPlan plan;
    // Strictly later than midnight at the start of the first registration day. If either moment is
    // invalid, no previous values are recorded.
    const bool naStart = vraag.EersteInschrijving.isValid() && vraag.Tijdstip.isValid()
        && vraag.Tijdstip > vraag.EersteInschrijving.startOfDay();
    QSet<int> gezien;
    bool testen = true;
    QVariant id = capaciteitId;
    while (!id.isNull()) {
        const int huidig = id.toInt();
        const auto it = boom.constFind(huidig);
        // The set of visited ids makes a loop in the parents end with this error instead of
        // running forever.
        if (it == boom.constEnd() || gezien.contains(huidig)) {
            plan.Fout = S("Capaciteit met ID %1 niet gevonden").arg(huidig);
            plan.Aanpassingen.clear();
            return plan;
        }
        gezien.insert(huidig);
        plan.Pad.append(huidig);
        const TCapaciteitKnoop& knoop = *it;
        if (HeeftRegisterOfVolzet(knoop.Flags)) {
            // The test stops at the first capacity that does not simply take
            // the change; going over its places is allowed.
            const TZittendenUitkomst uitkomst = testen ? TestZittenden(knoop.Telling, vraag.Wijziging, vraag.Indicator)
                                                       : TZittendenUitkomst::zuGoed;
            if (uitkomst == TZittendenUitkomst::zuTeWeinigZittenden) {
                plan.Fout = TeWeinigZittenden();
                plan.Aanpassingen.clear();
                return plan;
            }
            if (uitkomst == TZittendenUitkomst::zuTeVeel)
                testen = false;
            const TTelling& t = knoop.Telling;
            TCapaciteitAanpassing a;
            a.Id = huidig;
            // The plan holds new totals, not differences: 5 seated and a change of 2 give 7. The
            // boom must therefore be up to date when the plan is carried out.
            a.Zittend = Getal(t.Zittend) + vraag.Wijziging;
            if (vraag.Indicator && t.HeeftIndicatorPlaatsen())
                a.ZittendIndicator = Getal(t.ZittendIndicator) + vraag.Wijziging;
            if (naStart) {
                a.MetVerandering = true;
                // The counts from before the change, taken from the unchanged node.
                a.Vorige = Getal(t.Aantal);
                a.VorigeIndicator = PositiefOfNull(t.AantalIndicator);
                a.VorigeZittend = Getal(t.Zittend);
                a.VorigeZittendIndicator = PositiefOfNull(t.ZittendIndicator);
            }
            plan.Aanpassingen.append(a);
        }
        id = knoop.Bovenliggend;
    }
    return plan;
}

// Finds the year by number, not by place in the list: from code 2023 it looks for 2024. Gives -1
// when the year is unknown, its code is not a number or the next year is absent.
int VolgendSchooljaar(const QList<TSchooljaar>& schooljaren, int sjId)
{
    bool ok = false;
    int code = 0;
    for (const TSchooljaar& sj : schooljaren)
        if (sj.Id == sjId)
            code = sj.Code.trimmed().toInt(&ok);
    if (!ok)
        return -1;
    for (const TSchooljaar& sj : schooljaren) {
        bool okVolgend = false;
        if (sj.Code.trimmed().toInt(&okVolgend) == code + 1 && okVolgend)
            return sj.Id;
    }
    return -1;
}

QVariantList EindePeriodeWaarden(int instelling, const QDate& tot, const TEindePeriodeRij& rij)
{
    const TIRStatus status = Admtypes::StringToIRStatus(rij.Status);
    // The values go by position, so their order must match what voerUit expects. The time 23:59:59
    // keeps the whole last day inside the period; status "G" gives "+", any other "-".
    return {instelling, QDateTime(tot, QTime(23, 59, 59)), QVariant(), 1, rij.Inschrijving, static_cast<int>(status),
            rij.Status == S("G") ? S("+") : S("-")};
}

void VoerEindePeriodeUit(QList<TEindePeriodeRij>& rijen, int instelling, const QDate& tot,
                         const std::function<void(const QVariantList&)>& voerUit)
{
    for (TEindePeriodeRij& rij : rijen) {
        if (rij.Gedaan)
            continue;
        voerUit(EindePeriodeWaarden(instelling, tot, rij));
        // Marked only after voerUit has returned. If it throws, this row stays open, and a new
        // call with the same list skips the finished rows and resumes here.
        rij.Gedaan = true;
    }
}

// Prefers the period that ended last, on or before the work date; if none has ended, the one that
// ends first. With ends on day 10, 20 and 30, work date 25 gives index 1 and work date 5 gives
// index 0. An empty list gives -1.
int VoorkeurPeriode(const QList<QDate>& totDatums, const QDate& werkdatum)
{
    int eerste = -1;
    int gekozen = -1;
    for (int i = 0; i < totDatums.size(); ++i) {
        const QDate& tot = totDatums.at(i);
        if (eerste < 0 || tot < totDatums.at(eerste))
            eerste = i;
        if (tot.isValid() && tot <= werkdatum && (gekozen < 0 || tot >= totDatums.at(gekozen)))
            gekozen = i;
    }
    return gekozen >= 0 ? gekozen : eerste;
}

namespace {

int Code(const QList<TSchooljaar>& schooljaren, int sjId, bool& ok)
{
    ok = false;
    for (const TSchooljaar& sj : schooljaren)
        if (sj.Id == sjId)
            return sj.Code.trimmed().toInt(&ok);
    return 0;
}

} // namespace

// Works in two passes: the first gives each copy a new id and remembers old to new, the second
// redirects the parents. A parent may therefore come after its child in bron.
TKopie KopieerCapaciteiten(const QList<TKopieCapaciteit>& bron, const QList<TSchooljaar>& schooljaren, int bronSJ,
                           int doelSJ, const std::function<int()>& nieuwID)
{
    TKopie kopie;
    bool okBron = false, okDoel = false;
    const int verschil = Code(schooljaren, doelSJ, okDoel) - Code(schooljaren, bronSJ, okBron);
    QHash<int, int> nieuw;
    for (const TKopieCapaciteit& c : bron) {
        // Type 6 is left out and gets no new id, so a copied capacity directly below one would end
        // in the error of the second pass.
        if (c.Type == 6)
            continue;
        TKopieCapaciteit k = c;
        k.Id = nieuwID();
        // Clears bit 2 and keeps the other flags: 7 becomes 3.
        k.Flags = c.Flags & ~4;
        if (c.Type == 4) {
            bool ok = false;
            // For type 4 the level is a school year that moves along with the copy. From 2023 to
            // 2024 the difference is 1, so a level with code 2018 becomes the id of 2019. It stays
            // 0 when a code is unreadable or the shifted year is not in the list.
            const int code = Code(schooljaren, c.Niveau, ok) + verschil;
            k.Niveau = 0;
            if (ok && okBron && okDoel)
                for (const TSchooljaar& sj : schooljaren) {
                    bool okCode = false;
                    if (sj.Code.trimmed().toInt(&okCode) == code && okCode)
                        k.Niveau = sj.Id;
                }
        }
        nieuw.insert(c.Id, k.Id);
        kopie.Capaciteiten.append(k);
    }
    for (TKopieCapaciteit& k : kopie.Capaciteiten) {
        if (k.Bovenliggend.isNull())
            continue;
        const auto it = nieuw.constFind(k.Bovenliggend.toInt());
        if (it == nieuw.constEnd()) {
            kopie.Fout = S("Een bovenliggend niveau van een gekopieerde capaciteit is niet gevonden");
            // The ids already drawn from nieuwID are not given back.
            kopie.Capaciteiten.clear();
            return kopie;
        }
        k.Bovenliggend = *it;
    }
    return kopie;
}

} // namespace Irregister
