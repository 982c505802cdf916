#pragma once
// The rules of the new-decree wizard's training-offer page that need no
// widgets: the domain items of an institution, the proposals of domain,
// stream and grade, which trainings and which of their years the page
// shows, and the check of a year's extra amount. The page
// (Fradkoiwleerjaar.h) reads its rows and controls into the structures
// here and applies the answers.

#include "pupils/Dkoinschrijving.h"

#include <QList>
#include <QString>

namespace Dkoiwleerjaarregels {

// The streams by their item index on the page; -1 when none is chosen.
enum TStroom : int
{
    stGeen = -1,
    stInstromer = 0,
    stDoorstromerLang = 1,
    stDoorstromerKort = 2,
    stLogischeDoorstromer = 3,
    stUitlijning = 4, // never shown
};

// The caption of a stream item.
QString StroomCaption(int stroom);

// A domain item: the domain number 1 to 5 with its caption, or an empty
// item (value -1) that fills the choice up to five.
struct TDomeinItem
{
    QString Caption;
    int Waarde = -1;
};

// The caption of a domain number; empty for another number.
QString DomeinCaption(int domein);
// The institution flag bit of a domain number; 0 for another number.
int DomeinVlag(int domein);
// Five items: the domains whose flag bit is set, in the order 1 to 5, then
// empty ones.
QList<TDomeinItem> BepaalDomein(int instellingVlaggen);

// The domain the page proposes (-1 none) and whether the choice is fixed.
struct TDomeinVoorstel
{
    int Domein = -1;
    bool Vast = false;
};
// A second option fixes the enrolment's domain. Otherwise: the start domain
// the wizard gives (1 to 5), else the only domain of the institution, else
// for a known pupil (id not -1) last year's domain. A proposal that is not
// among the items selects nothing.
TDomeinVoorstel VoorstelDomein(int aantalOpties, const QString& inschrijvingDomeinCode, int startDomein,
                               const QList<TDomeinItem>& items, int leerlingID, int vorigJaarDomein);

// The stream proposed when a domain is chosen: for a pupil with id above 0
// who had options last year, "Logische doorstromer" when there is a current
// option, the enrolment has exactly one option and last year's first
// option in the domain allows moving on, else none; "Instromer" for other
// pupils.
int VoorstelStroom(int leerlingID, int aantalOptiesVorigJaar, bool heeftCurrentOptie, int aantalOpties,
                   bool doorstroomEersteOptie);

// The grade filter a stream proposes: by id (a moving-on pupil's grade),
// by code (the long study direction's "4", a newcomer's code by age), or
// nothing to change (no stream, or a newcomer without a current option).
struct TGraadVoorstel
{
    bool Wijzigen = false;
    int GraadID = -1;
    QString GraadCode;
};
TGraadVoorstel VoorstelGraad(int stroom, bool heeftCurrentOptie, const QString& domeinCode, int leeftijd,
                             int doorstroomGraadID);

// A training as the offer filter sees it; ids -1 (or 0) for empty.
struct TOpleiding
{
    int Flags = 0;
    QString DomeinCode;
    int GraadID = -1;
    int LeertrajectID = -1;
    int StudierichtingID = -1;
    QString Naam;
    QString SectieCode;
};
struct TOpleidingFilter
{
    int Domein = -1;
    int GraadID = -1;
    int LeertrajectID = -1;
    QString Promonaam;
    int Stroom = stGeen;
    int Leeftijd = 0;
};
// Active, in the chosen domain, matching the grade, the learning path and
// (case-insensitively contained) the promo name; a long-running stream
// needs a study direction, a short-running one a study direction without
// grade; a newcomer sees a training with a section only when it is the
// section of his age in the domain.
bool ToonOpleiding(const TOpleiding& opleiding, const TOpleidingFilter& filter);

// A year of a training as the year filter sees it.
struct TLeerjaar
{
    int Flags = 0;
    int OpleidingID = -1;
    QString Leerjaar;
    int AGID = -1;
};
struct TLeerjaarFilter
{
    int OpleidingID = -1;
    bool AlleLeerjaren = false;
    int Stroom = stGeen;
    bool HeeftCurrentOptie = false;
    QString DomeinCode;
    int Leeftijd = 0;
    TDKODoorstroomWaarden Doorstroom;
};
// Active and of the current training; unless every year is asked for, a
// newcomer (with a current option) sees the year proposed for his age, a
// moving-on pupil the next year or the next group.
bool ToonLeerjaar(const TLeerjaar& leerjaar, const TLeerjaarFilter& filter);

// An extra amount (full or reduced) needs its reason.
bool ExtraBedragZonderReden(Currency volledig, Currency reductie, int reden);

// A group whose code starts with "99" is not official.
bool IsNietOfficieel(const QString& agCode);

} // namespace Dkoiwleerjaarregels
