#include "Teamregels.h"

#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

#include <QVariant>

namespace Teamregels {

namespace {

// The member kinds in the order of job 464's id lists.
constexpr std::array<int, 8> cDetailVolgorde{5, 0, 1, 2, 6, 4, 3, 7};

const std::array<TLedenTab, 7> cTabs{{
    {"Personeel", "DSPO365TeamsSelectPSPerAD", "OFF_ID", 5, false, false, false, true},
    {"Leerlingen", "DSPO365SelectActiveLLinTenant", "OFF_ID", 5, true, false, false, true},
    {"Klassen", "DSPO365SelectKlassenPerTenant", "KL_ID", 0, false, true, true, true},
    {"Klasgroepen", "DSPO365SelectKlasgroepPerTenant", "KG_ID", 1, false, true, true, true},
    {"Leseenheden", "DSPO365SelectLesEenhedenPerTenant", "LE_ID", 2, false, true, true, true},
    {"Lesgroepen", "DSPO365SelectLesgroepenPerTenant", "LG_ID", 7, false, true, true, true},
    {"Lesverdeling", "DSPO365SelectLesverdDetPerTenant", "LTD_ID", 6, false, true, true, true},
}};

bool IsVak(int veld)
{
    return veld == vVakcode || veld == vVakomschrijving;
}

} // namespace

bool NieuweTeamInterface(int flags)
{
    return (flags & 2) != 0;
}

bool Gearchiveerd(int flags)
{
    return (flags & 1) != 0;
}

bool HeeftOfficeObject(const TTeamToestand& team)
{
    const bool created = team.Status == 3 || team.Status == 4 || team.Status == 5 || team.Status == 7;
    return team.Getoond && !team.Bewerkt && team.HeeftOfficeID && created && team.HeeftGuid;
}

TTeamKnoppen Knoppen(const TTeamToestand& team)
{
    TTeamKnoppen k;
    const bool gemaakt = HeeftOfficeObject(team);
    const bool nieuw = NieuweTeamInterface(team.Flags);
    const bool archief = Gearchiveerd(team.Flags);
    k.Maak = team.Getoond && !team.Bewerkt && team.Rechten;
    k.Ophalen = gemaakt;
    // A team whose creation or deletion failed can be deleted without an object.
    k.Verwijderen = gemaakt || (team.Getoond && !team.Bewerkt && (team.Status == 2 || team.Status == 5));
    k.Archiveren = gemaakt && !archief && nieuw;
    k.Dearchiveren = gemaakt && archief && nieuw;
    k.Leerkrachten = gemaakt;
    k.Leerlingen = gemaakt;
    k.LidVerwijderen = !team.DetailsLeeg;
    k.LidToevoegen = team.Getoond && !team.Bewerkt && team.Rechten;
    return k;
}

const std::array<TLedenTab, 7>& LedenTabs()
{
    return cTabs;
}

QVariantList LidData(int methode, qint64 team, int detailtype, qint64 id)
{
    QVariantList data{methode, QString::number(team)};
    for (const int soort : cDetailVolgorde)
        data << (soort == detailtype ? QString::number(id) : QString());
    return data;
}

void CheckSamenstelling(const TSamenstelling& s)
{
    for (int i = 0; i < int(s.Velden.size()); ++i) {
        const int veld = s.Velden[i];
        if (veld < 0)
            continue;
        for (int j = 0; j < int(s.Velden.size()); ++j)
            if (j != i && s.Velden[j] == veld)
                Qumoutils::RaiseClientError(S("Er zit een dubbele selectie in de samenstelling groepsnaam"));
        if (IsVak(veld) && !s.PerVak)
            Qumoutils::RaiseClientError(S("Je kan geen vak selecteren in groepsnaam \n"
                                          "indien je geen teams maakt op basis van het ingericht vak."));
        if (veld == vPersoneelcode && s.Basis != bLesverdeling)
            Qumoutils::RaiseClientError(S("Personeelcode in teamnaam kan enkel als je\n"
                                          "teams aanmaakt op basis van lesverdeling"));
    }
    if (s.PerVak) {
        bool vak = false;
        for (const int veld : s.Velden)
            vak = vak || IsVak(veld);
        if (!vak)
            Qumoutils::RaiseClientError(S("Indien er teams aangemaakt moeten worden op basis van ingericht vak\n"
                                          "moet je het veld vak code of omschrijving selecteren"));
    }
    if (s.MaakKanalen && s.Basis != bKlas && s.Basis != bKlasgroep)
        Qumoutils::RaiseClientError(S("Creatie van kanalen kan op dit moment enkel op klas en klasgroep niveau"));
}

void CheckGroepcode(const std::array<int, 4>& velden)
{
    for (const int veld : velden)
        if (veld == vGroepcode)
            return;
    Qumoutils::RaiseClientError(S("Groepcode moet in de samensteling groepsnaam zitten."));
}

QString VeldenTekst(const std::array<int, 4>& velden)
{
    return S("%1,%2,%3,%4").arg(velden[0]).arg(velden[1]).arg(velden[2]).arg(velden[3]);
}

QString Scheidingsteken(int index)
{
    switch (index) {
    case 0: return S("_");
    case 1: return S(".");
    case 2: return S("-");
    case 3: return S(" ");
    default: return QString();
    }
}

bool SoortLesuurNodig(int basis)
{
    return basis == bLesgroep || basis == bLesverdeling;
}

bool KanVoorbereiden(bool instelling, bool schooljaar, int basis, bool soortLesuur, bool perVak, bool kanalen,
                     int scheiding)
{
    return instelling && schooljaar && (!SoortLesuurNodig(basis) || soortLesuur) && (perVak || kanalen)
           && scheiding >= 0;
}

QVariantList AanmaakData(const TAanmaakKeuzes& k)
{
    return {k.Instelling, k.Schooljaar, k.Basis, k.Van, k.Tot, k.Kanalen, k.Verbergen, k.SoortLesuur,
            VeldenTekst(k.Velden), Scheidingsteken(k.Scheiding), k.MaakKanalen};
}

} // namespace Teamregels
