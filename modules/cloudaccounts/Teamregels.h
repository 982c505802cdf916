#pragma once
// The rules of the Office 365 team screens, without widgets: which actions
// a team allows, the member lists a team is built from and the job-464 data
// that adds or removes one, and the checks and the job-467 data of a bulk
// creation of teams.
//
//     Teamregels::TSamenstelling s{{0, 2, -1, -1}, true, false, false, 0};
//     Teamregels::CheckSamenstelling(s);      // raises a client error
//     const QString velden = Teamregels::VeldenTekst(s.Velden);  // "0,2,-1,-1"

#include <QList>
#include <QString>
#include <QVariantList>

#include <array>

namespace Teamregels {

// ---------------------------------------------------------------- one team

// What the current team is, as far as the actions care.
struct TTeamToestand
{
    bool Getoond = false;       // a team is the current row
    bool Bewerkt = false;       // the row is being edited or inserted
    bool Rechten = false;       // insert, edit or delete right on the screen
    bool HeeftOfficeID = false; // OFF_ID set
    int Status = 0;             // OFF_STATUSOBJECT
    bool HeeftGuid = false;     // OFF_GUID not empty
    int Flags = 0;              // OGR_FLAGS
    bool DetailsLeeg = true;    // the school-side members shown are none
};

struct TTeamKnoppen
{
    bool Maak = false;
    bool Ophalen = false;
    bool Verwijderen = false;
    bool Archiveren = false;
    bool Dearchiveren = false;
    bool Leerkrachten = false;
    bool Leerlingen = false;
    bool LidVerwijderen = false;
    bool LidToevoegen = false;
};

// A team has an object in the tenant when the row is not being edited, it
// has an Office object in a created state (3, 4, 5, 7) with a Graph id.
bool HeeftOfficeObject(const TTeamToestand& team);
// OGR_FLAGS bit 1: made through Graph's team interface.
bool NieuweTeamInterface(int flags);
// OGR_FLAGS bit 0.
bool Gearchiveerd(int flags);
TTeamKnoppen Knoppen(const TTeamToestand& team);

// The seven lists of "Leden toevoegen", in tab order.
struct TLedenTab
{
    const char* Caption;
    const char* Provider;
    const char* Sleutel;   // the key a member row names
    int Detailtype;        // its member kind
    bool Werkdatum, Schooljaar, Instelling, Tenant; // the parameters it takes
};
const std::array<TLedenTab, 7>& LedenTabs();
inline constexpr int TabLesverdeling = 6;

// Job 464's ten values: the compare method (0 add, 1 remove), the team, then
// one id list per member kind in the order 5, 0, 1, 2, 6, 4, 3, 7, only the
// member's kind filled.
QVariantList LidData(int methode, qint64 team, int detailtype, qint64 id);

// ---------------------------------------------------------------- in bulk

enum TBasis : int { bKlas, bKlasgroep, bLeseenheid, bLesgroep, bLesverdeling };
enum TVeld : int { vGroepcode, vSchooljaarcode, vVakcode, vVakomschrijving, vPersoneelcode, vInstellingscode };

struct TSamenstelling
{
    std::array<int, 4> Velden{-1, -1, -1, -1}; // -1: the field is empty
    bool PerVak = false;      // "Team aanmaken per ingericht vak"
    bool Kanalen = false;     // "Werken met kanalen"
    bool MaakKanalen = false; // the channels box
    int Basis = -1;
};

// The checks before preparing, in their order; each raises a client error.
void CheckSamenstelling(const TSamenstelling& s);
// The group code must be part of the name (checked while the job data is
// built).
void CheckGroepcode(const std::array<int, 4>& velden);
// "%d,%d,%d,%d" of the four field indexes.
QString VeldenTekst(const std::array<int, 4>& velden);
// "_", ".", "-", " " for the separator index; empty for none.
QString Scheidingsteken(int index);
// The kind of lesson hour matters for lesson groups and allocations only.
bool SoortLesuurNodig(int basis);
// "&Voorbereiden" may be used.
bool KanVoorbereiden(bool instelling, bool schooljaar, int basis, bool soortLesuur, bool perVak, bool kanalen,
                     int scheiding);

// Job 467's eleven values.
struct TAanmaakKeuzes
{
    qint64 Instelling = -1;
    qint64 Schooljaar = -1;
    int Basis = -1;
    QVariant Van;
    QVariant Tot;
    bool Kanalen = false;
    bool Verbergen = false;
    qint64 SoortLesuur = -1;
    std::array<int, 4> Velden{-1, -1, -1, -1};
    int Scheiding = -1;
    bool MaakKanalen = false;
};
QVariantList AanmaakData(const TAanmaakKeuzes& keuzes);

} // namespace Teamregels
