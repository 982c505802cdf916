/*
 * Picks the enrolment that belongs to a school year, derives the fee inputs from options and
 * amounts due, and builds the description line and print id lists. Dates of the model pass through
 * Datum first, so the comparisons are between whole days. SchooljaarVan supplies the period that
 * ZoekInschrijving searches with and RekInschrijvingUit stretches to. Only RekInschrijvingUit
 * changes the model; the other functions read and return a result.
 */
#include "Dkoiwregels.h"

#include "pupils/Dkoinschrijving.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <utility>

namespace Dkoiwregels {

namespace {

// Drops the time of day, so an enrolment that ends on the very day a period starts still overlaps
// it.
QDate Datum(TDateTime value)
{
    return Sysutils::DateTimeToQDate(value);
}

constexpr auto cNietRegelmatig = "01";

} // namespace

int GetLeeftijd(const QDate& a, const QDate& b)
{
    return b.year() - a.year();
}

// 15 March 2018 lies in the school year that began in September 2017 and gives 31 December 2017.
// The null check comes first so that no school year is computed from an invalid date.
QDate Referentiedatum(const QDate& datum)
{
    if (!datum.isValid())
        return {};
    return QDate(Dbchecks::GetSchooljaarStartFrom(datum).year(), 12, 31);
}

QString Beschrijving(const TDKOLeerling& leerling, const TDKOInschrijving* inschrijving, const QDate& werkdatum)
{
    // A Van of 0 counts as not filled in and falls back to the work date, just as a missing
    // enrolment does.
    const QDate van = inschrijving && inschrijving->Van() != 0 ? Datum(inschrijving->Van()) : werkdatum;
    const QDate referentie = Referentiedatum(van);
    const int leeftijd = GetLeeftijd(Datum(leerling.GeboorteDatum()), referentie);
    const QString datum = Sysutils::DateToStr(Sysutils::QDateToDateTime(referentie));
    const QString stamboek = inschrijving ? inschrijving->StamboekNummer() : QString();
    // Each arg call fills the lowest markers still open, so the calls must stay in the order of
    // the numbers: names, age, then date and register number.
    if (!stamboek.isEmpty())
        return S("Inschrijving voor %1 %2 (%3 jaar op %4) - %5")
            .arg(leerling.VoorNaam(), leerling.Naam())
            .arg(leeftijd)
            .arg(datum, stamboek);
    return S("Inschrijving voor %1 %2 (%3 jaar op %4)").arg(leerling.VoorNaam(), leerling.Naam()).arg(leeftijd).arg(datum);
}

TSchooljaar SchooljaarVan(const QDate& inschrijfdatum)
{
    return {Dbchecks::GetSchooljaarStartFrom(inschrijfdatum), Dbchecks::GetSchooljaarEndFrom(inschrijfdatum)};
}

TDKOInschrijving* ZoekInschrijving(const TDKOInschrijvingen& lijst, const TSchooljaar& jaar)
{
    for (int i = lijst.Count() - 1; i >= 0; --i) {
        TDKOInschrijving* inschrijving = lijst.GetIns(i);
        // Two periods overlap when each starts no later than the other ends. For 1 September 2017
        // to 30 June 2018, an enrolment that ended on 30 June 2017 fails on its Tot.
        if (Datum(inschrijving->Van()) <= jaar.Einde && Datum(inschrijving->Tot()) >= jaar.Start)
            return inschrijving;
    }
    return nullptr;
}

// Only widens: a later enrolment date or an earlier end leaves the period as it is, and the update
// flag stays untouched when neither side moves.
void RekInschrijvingUit(TDKOInschrijving& inschrijving, const QDate& inschrijfdatum, const TSchooljaar& jaar)
{
    if (inschrijfdatum < Datum(inschrijving.Van())) {
        inschrijving.SetVan(Sysutils::QDateToDateTime(inschrijfdatum));
        inschrijving.SetUpdateDatums(true);
    }
    if (jaar.Einde > Datum(inschrijving.Tot())) {
        inschrijving.SetTot(Sysutils::QDateToDateTime(jaar.Einde));
        inschrijving.SetUpdateDatums(true);
    }
}

QString ZoekStamboeknummer(const TDKOInschrijvingen& lijst, int instellingID)
{
    for (int i = lijst.Count() - 1; i >= 0; --i) {
        const TDKOInschrijving* inschrijving = lijst.GetIns(i);
        if (inschrijving->Instelling()->ID() == instellingID && !inschrijving->StamboekNummer().isEmpty())
            return inschrijving->StamboekNummer();
    }
    return {};
}

// Example: one new official option in the domain makes both counts 1, so the fee is due. A stored
// official option beside it makes officieel 2 against nieuw 1, and it is not.
TInschrijfgeldInvoer BerekenInschrijfgeld(const QList<TOptieInvoer>& opties, const QString& domeinCode,
                                          int domeinID, const QList<TTeBetalenRij>& teBetalen)
{
    // The pairs in the order they first appear.
    QList<TOptieInvoer> paren;
    for (const TOptieInvoer& optie : opties) {
        auto paar = std::find_if(paren.begin(), paren.end(), [&optie](const TOptieInvoer& p) {
            return p.OptieParamID == optie.OptieParamID && p.DomeinCode == optie.DomeinCode;
        });
        if (paar == paren.end()) {
            paren.append(optie);
            continue;
        }
        paar->Tijdelijk = paar->Tijdelijk || optie.Tijdelijk;
        // One stored option in the pair is enough to make the whole pair count as already present.
        paar->Nieuw = paar->Nieuw && optie.Nieuw;
    }

    int tijdelijk = 0;
    int nieuw = 0;
    int officieel = 0;
    bool forceer = false;
    for (const TOptieInvoer& paar : std::as_const(paren)) {
        if (paar.DomeinCode != domeinCode)
            continue;
        // Temporary pairs stop here and so never influence whether the official fee is due.
        if (paar.Tijdelijk) {
            ++tijdelijk;
            continue;
        }
        const bool nietRegelmatig = paar.Financierbaarheid == S(cNietRegelmatig);
        if (paar.Nieuw) {
            ++nieuw;
            // Such a pair raises nieuw but not officieel, so the comparison of the counts would
            // miss it; the flag settles it instead.
            if (paar.NietOfficieel || nietRegelmatig)
                forceer = true;
        }
        // Counts stored and new pairs alike. Without a forced fee, equal counts therefore mean
        // that the domain has no stored official pair.
        if (!paar.NietOfficieel && !nietRegelmatig)
            ++officieel;
    }

    TInschrijfgeldInvoer invoer;
    invoer.Officieel = (officieel == nieuw && nieuw > 0) || forceer;
    Currency inschrijfgeld;
    int experimenten = 0;
    for (const TTeBetalenRij& rij : teBetalen) {
        // Rows are matched by domain id, the options above by domain code, so the caller must pass
        // both for the same domain.
        if (rij.DomeinID != domeinID)
            continue;
        if (rij.Type == 0)
            inschrijfgeld = inschrijfgeld + rij.Bedrag;
        else if (rij.Type == 4)
            ++experimenten;
    }
    // The sum decides, not the presence of a row: fee rows that cancel each other out waive
    // nothing.
    if (inschrijfgeld != Currency() && !forceer)
        invoer.Officieel = false;
    if (experimenten > 0)
        tijdelijk = std::max(0, tijdelijk - experimenten);
    invoer.AantalExp = tijdelijk;
    return invoer;
}

QString IdLijst(const QList<int>& ids)
{
    if (ids.isEmpty())
        return S("-1");
    QStringList teksten;
    for (const int id : ids)
        teksten << QString::number(id);
    return teksten.join(S(", "));
}

QString Loopbanen(const TDKOInschrijving* inschrijving)
{
    if (!inschrijving || inschrijving->Opties()->Count() == 0)
        return S("-1");
    QStringList perOptie;
    for (int i = 0; i < inschrijving->Opties()->Count(); ++i) {
        const TDKOLoopbanen* lijnen = inschrijving->Opties()->GetOptie(i)->Loopbanen();
        QList<int> ids;
        for (int j = 0; j < lijnen->Count(); ++j)
            ids << lijnen->GetLoopbaan(j)->ID();
        perOptie << IdLijst(ids);
    }
    return perOptie.join(S(", "));
}

QString Betalingen(const TDKOLeerling& leerling)
{
    QList<int> ids;
    for (int i = 0; i < leerling.Betalingen()->Count(); ++i)
        ids << leerling.Betalingen()->GetBetaling(i)->ID();
    return IdLijst(ids);
}

QString TeBetalen(const TDKOLeerling& leerling)
{
    QList<int> ids;
    for (int i = 0; i < leerling.Bedragen()->Count(); ++i)
        ids << leerling.Bedragen()->GetBedrag(i)->ID();
    return IdLijst(ids);
}

} // namespace Dkoiwregels
