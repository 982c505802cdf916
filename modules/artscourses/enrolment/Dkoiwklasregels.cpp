/*
 * Decides what the class and courses pages offer, enable and show, from the values passed in and
 * without keeping state. A class goes through ToonKlas, which stops at the first failing test and
 * leaves option, learning path, direction, section and free text to PastKenmerken; a subject goes
 * through ToonVak. Both rely on VakActief and VakPastBijRij, so a change there moves the class
 * list and the subject tabs together. The other functions turn row states, codes and dates into
 * colours, texts, filters and switches.
 */
#include "Dkoiwklasregels.h"

#include "pupils/Dkocommon.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

namespace Dkoiwklasregels {

namespace {

bool Bevat(const QString& tekst, const QString& zoek)
{
    return tekst.contains(zoek, Qt::CaseInsensitive);
}

// An empty id of the class passes; else it must be the option's.
bool IdFilter(int klasID, int optieID)
{
    // The test is one-sided: a class tied to option 5 fails when the filter holds -1, while a
    // class with -1 passes whatever the filter holds.
    return klasID < 0 || klasID == optieID;
}

} // namespace

bool VakActief(int ivFlags)
{
    return (ivFlags & 1) == 0;
}

// The whole trimmed text must be a number: " 4 " gives 4, but "4A" and an empty code give -1.
int CodeAlsGetal(const QString& code)
{
    bool ok = false;
    const int getal = code.trimmed().toInt(&ok);
    return ok ? getal : -1;
}

int GraadLeerjaarMasker(const QString& graadCode, const QString& leerjaarCode)
{
    const int graad = CodeAlsGetal(graadCode);
    const int leerjaar = CodeAlsGetal(leerjaarCode);
    return Dkocommon::DKONDGraadLeerjaarToKlasFlags(graad, leerjaar, false);
}

// The order of the tests matters: DODID decides first, so a free-choice row passes even with a
// subject filled in. A row with neither its own subject nor any group subjects accepts nothing.
bool VakPastBijRij(int ivID, const TSelectieRij& rij, const QList<int>& groepVakken)
{
    if (rij.DODID <= 0)
        return true;
    if (rij.IVID > 0)
        return rij.IVID == ivID;
    return groepVakken.contains(ivID);
}

bool PastKenmerken(const TKlas& klas, const TKlasKenmerkFilter& filter)
{
    if (!filter.NegeerOptie && !IdFilter(klas.OptieFilterID, filter.OptieID))
        return false;
    if (!filter.NegeerLeertraject && !IdFilter(klas.LeertrajectID, filter.LeertrajectID))
        return false;
    if (!filter.NegeerStudierichting && !IdFilter(klas.StudierichtingID, filter.StudierichtingID))
        return false;
    if (!filter.NegeerSectie && !IdFilter(klas.SectieID, filter.SectieID))
        return false;
    return filter.VrijeFilter.isEmpty() || Bevat(klas.Code, filter.VrijeFilter) ||
           Bevat(klas.Omschrijving, filter.VrijeFilter) || Bevat(klas.IVCode, filter.VrijeFilter) ||
           Bevat(klas.IVNaam, filter.VrijeFilter);
}

bool ToonKlas(const TKlas& klas, const TKlasFilter& filter)
{
    // 1 to 3
    if (!filter.HeeftOptie || filter.SelectieLeeg)
        return false;
    if (!VakActief(klas.IVFlags))
        return false;
    // One shared bit is enough. A mask of -1 lets every class with some flag through, but a class
    // whose flags are 0 still fails.
    if ((klas.FlagsND & filter.Masker) == 0)
        return false;
    // The loop is decided here, so the row, location, age, free text and full-class tests below do
    // not apply to it.
    if (filter.InKlassengroepLoop)
        return klas.KlassengroepID == filter.SourceKlassengroepID && klas.KlasID != filter.SourceKlasID;
    // 4
    if (!VakPastBijRij(klas.IVID, filter.Rij, filter.GroepVakken))
        return false;
    // 5
    if (filter.FilterVestigingsplaats >= 0 && klas.VestigingsplaatsID != filter.FilterVestigingsplaats)
        return false;
    // 6 to 10
    if (!PastKenmerken(klas, filter))
        return false;
    // 11: an empty upper limit sets no upper bound.
    if (!filter.NegeerLeeftijd && klas.LeeftijdVan >= 0) {
        // Both limits are inclusive: for a class from 8 to 10, ages 8 and 10 pass, 7 and 11 do
        // not.
        if (filter.Leeftijd < klas.LeeftijdVan)
            return false;
        if (klas.LeeftijdTot >= 0 && filter.Leeftijd > klas.LeeftijdTot)
            return false;
    }
    // 12
    if (!filter.ToonVolleKlassen && klas.MaxLeerlingen >= 0 && klas.AantalLeerlingen >= klas.MaxLeerlingen)
        return false;
    return true;
}

bool VakZoektekst(const QString& zoek, const QString& ivCode, const QString& ivNaam, const QString& ovCode,
                  const QString& ovOmschrijving)
{
    return zoek.isEmpty() || Bevat(ivCode, zoek) || Bevat(ivNaam, zoek) || Bevat(ovCode, zoek) ||
           Bevat(ovOmschrijving, zoek);
}

bool ToonVak(const TVak& vak, TTab tab, const QString& zoek, bool heeftOptie, bool inKlassengroepLoop,
             const TSelectieRij& rij, const QList<int>& groepVakken)
{
    if (!heeftOptie)
        return false;
    if (!inKlassengroepLoop && !VakPastBijRij(vak.IVID, rij, groepVakken))
        return false;
    // The exemption tab skips VakActief, so it alone can show subjects with bit 0 set; the class
    // tab ignores the search text.
    switch (tab) {
    case tabVrijstelling:
        return VakZoektekst(zoek, vak.IVCode, vak.IVNaam, vak.OVCode, vak.OVOmschrijving);
    case tabVakLeerkracht:
        return VakActief(vak.IVFlags) && VakZoektekst(zoek, vak.IVCode, vak.IVNaam, vak.OVCode, vak.OVOmschrijving);
    case tabKlas:
        break;
    }
    return VakActief(vak.IVFlags);
}

// One open row is enough for false. Rows {DODID 12, no subject, not marked} and {DODID 0} give
// false because of the first; marking it not followed gives true. An empty list counts as
// complete.
bool OptieVolledig(const QList<TRijStaat>& rijen)
{
    for (const TRijStaat& rij : rijen) {
        if (rij.HeeftOffVak || rij.DODID < 1)
            continue;
        if (!rij.NietGevolgd)
            return false;
    }
    return true;
}

// okTeKiezen is given to exactly the rows that make OptieVolledig false, so keep the two
// conditions in step.
TOkKleur OkKleur(const TRijStaat& rij)
{
    if (rij.DODID <= 0)
        return TOkKleur::okKeuzevak;
    if (!rij.HeeftOffVak && !rij.NietGevolgd)
        return TOkKleur::okTeKiezen;
    return TOkKleur::okInOrde;
}

bool RedenMogelijk(const QString& vrijstellingCode)
{
    return vrijstellingCode == S("2") || vrijstellingCode == S("5");
}

bool SchoolKnopMogelijk(const QString& vrijstellingCode)
{
    return vrijstellingCode == S("3");
}

QString SchoolReden(const QString& instellingsnummer, const QString& gemeente)
{
    // Both texts go into a single arg call, so a "%2" inside the first would not be replaced by
    // the second.
    return Reden50(S("School: %1 (%2)").arg(instellingsnummer, gemeente));
}

QString Reden50(const QString& reden)
{
    return reden.left(50);
}

QString FinancierbaarheidCode(int code)
{
    return Dbchecks::AddZero(QString::number(code), 2);
}

QString VolgendeCaption(const QString& domeinCode)
{
    return domeinCode == S("3") ? S("Volgende") : S("Naar betalingen");
}

QString FinancierbaarheidFilter(const QDate& start)
{
    // An invalid start gives no filter, just like 31 August 2022; 1 September 2022 is the first
    // day that has one.
    return start.isValid() && start >= QDate(2022, 9, 1) ? S("(P_CODE <> '09') AND (P_CODE <> '15')") : QString();
}

QString OnderwijsbehoeftenFilter(bool vrijstellingVier)
{
    return vrijstellingVier ? S("P_CODE <> 'GEEN'") : QString();
}

bool OnderwijsbehoeftenVerplicht(const QDate& start)
{
    return start.isValid() && start >= QDate(2021, 9, 1);
}

QString OnderwijsbehoeftenFout()
{
    return S("Veld Onderwijsbehoeften niet ingevuld voor één of meer opties. \n\rOnderwijsbehoeften is een verplicht "
             "veld vanaf schooljaar 2021");
}

bool TweedeOptieKrijgtCode03(bool tweedeOptie, bool specialisatieGraad4Combinatie)
{
    return tweedeOptie && !specialisatieGraad4Combinatie;
}

TRedenStaat CheckReden(bool toelatingsperiode, int vrijstellingID, const QString& vrijstellingCode)
{
    TRedenStaat staat;
    // The admission period overrules the exemption, whose id and code are then not looked at.
    if (toelatingsperiode) {
        staat.VrijstellingAan = false;
        staat.StandaardVrijstelling = true;
        staat.RedenAan = true;
        staat.SchoolAan = false;
        staat.ToelatingsperiodeAan = true;
        return staat;
    }
    staat.VrijstellingAan = true;
    if (vrijstellingID < 1) {
        // ToelatingsperiodeAan is not set in this branch and keeps the struct's default, true;
        // changing that default would change this case.
        staat.RedenAan = false;
        staat.SchoolAan = false;
    } else if (vrijstellingCode == S("2")) {
        staat.RedenAan = true;
        staat.SchoolAan = false;
        staat.ToelatingsperiodeAan = false;
    } else if (vrijstellingCode == S("3")) {
        staat.RedenAan = false;
        staat.SchoolAan = true;
        staat.ToelatingsperiodeAan = false;
    } else {
        staat.RedenAan = false;
        staat.SchoolAan = false;
        staat.ToelatingsperiodeAan = true;
    }
    return staat;
}

int FinancierbaarheidNaVrijstelling(const QString& vrijstellingCode, int financierbaarheidID, int finCode02,
                                    int finCode04)
{
    // The last two parameters are ids, not codes. With ids 12 and 14 for "02" and "04", exemption
    // "3" turns 12 into 14; if the id for "04" is not above 0, 12 stays.
    if (vrijstellingCode == S("3") && financierbaarheidID == finCode02 && finCode04 > 0)
        return finCode04;
    return financierbaarheidID;
}

} // namespace Dkoiwklasregels
