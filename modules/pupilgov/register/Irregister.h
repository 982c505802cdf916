#pragma once
// The numbers behind the register per capacity: the free places of a
// capacity (in total, for indicator pupils and for the others), their text
// in the capacity tree, and whether a change of staying pupils fits a
// capacity on the way up the tree.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

namespace Irregister {

// The counts of one capacity row; a null count counts as 0.
struct TTelling
{
    QVariant Aantal;
    QVariant AantalIndicator;
    QVariant Zittend;
    QVariant ZittendIndicator;
    QVariant Ingeschreven;
    QVariant IngeschrevenIndicator;

    int AantalVrij() const;          // places - staying - registered
    int AantalIndVrij() const;       // the same for indicator pupils
    int AantalNietIndVrij() const;   // the total free minus the indicator free
    bool HeeftIndicatorPlaatsen() const;
};

// "12 vrij", "volzet" or "3 teveel".
QString VrijTekst(int aantal);

enum class TZittendenUitkomst
{
    zuGoed,
    zuTeWeinigZittenden, // the change leaves fewer than no staying pupils
    zuTeVeel             // the change takes more than the free places
};

// Whether `wijziging` staying pupils (negative: fewer), indicator pupils or
// not, fit the capacity. A capacity without indicator places looks at its
// totals; with indicator places an indicator change looks at the
// indicator counts and another change at the counts of the others.
TZittendenUitkomst TestZittenden(const TTelling& telling, int wijziging, bool indicator);

// The refusal when a capacity on the path has too few staying pupils.
QString TeWeinigZittenden();

// One capacity of the tree as the staying-pupil change sees it.
struct TCapaciteitKnoop
{
    QVariant Bovenliggend; // IRC_BOVENLIGGEND_FK, null for a root
    int Flags = 0;         // IRC_FLAGS
    TTelling Telling;
};
using TCapaciteitBoom = QHash<int, TCapaciteitKnoop>;

// What the user asked in the staying-pupil dialog.
struct TZittendenVraag
{
    int Wijziging = 0; // negative: fewer staying pupils
    bool Indicator = false;
    QDateTime Tijdstip;
    QDate EersteInschrijving; // the first priority period's start, invalid when none
};

// The new numbers of one capacity on the path and, when the change lies
// after the first priority period's start, the change row that remembers
// the numbers before it.
struct TCapaciteitAanpassing
{
    int Id = 0;
    int Zittend = 0;
    QVariant ZittendIndicator; // only set when the indicator count changes
    bool MetVerandering = false;
    QVariant Vorige;
    QVariant VorigeIndicator;        // null when not positive
    QVariant VorigeZittend;
    QVariant VorigeZittendIndicator; // null when not positive
};

// The whole change: the capacities with register or full declaration from
// the selected one up to the root, or the reason nothing may change. The
// caller applies all of them, with their change rows, or none.
struct TZittendenPlan
{
    QString Fout;
    QList<TCapaciteitAanpassing> Aanpassingen;
    QList<int> Pad; // every capacity on the path, grouping ones too
};

TZittendenPlan PlanZittenden(const TCapaciteitBoom& boom, int capaciteitId, const TZittendenVraag& vraag);

// One school year: its SJ_ID and SJ_CODE.
struct TSchooljaar
{
    int Id = -1;
    QString Code;
};

// The school year after `sjId`: the one whose SJ_CODE is one higher (the
// ids need not follow each other); -1 when there is none or the code is
// not a number.
int VolgendSchooljaar(const QList<TSchooljaar>& schooljaren, int sjId);

// One capacity row as "Kopieren van jaar..." copies it.
struct TKopieCapaciteit
{
    int Id = -1;
    QVariant Bovenliggend; // null at a root
    int Type = 0;          // IRC_NIVEAUTYPE
    int Niveau = 0;        // IRC_NIVEAU_FK; a school year for a birth year
    int Flags = 0;
    QVariant Aantal;
    QVariant AantalIndicator; // null stays null
    QVariant Zittend;
    QVariant ZittendIndicator;
};

struct TKopie
{
    QString Fout;
    QList<TKopieCapaciteit> Capaciteiten; // with their new ids and parents
};

// The capacities of the source year copied into the target year: pedagogical
// units (type 6) are left out, the declaration of full (flag bit 2)
// cleared, a birth year (type 4) moves on by as many years as the target
// is after the source (0 when that school year does not exist), and each
// copy's parent is the copy of its old parent, `nieuwID` giving the new
// ids. A copied capacity whose parent was not copied stops the copy.
TKopie KopieerCapaciteiten(const QList<TKopieCapaciteit>& bron, const QList<TSchooljaar>& schooljaren, int bronSJ,
                           int doelSJ, const std::function<int()>& nieuwID);

// The period the end of a priority period starts on, given the periods'
// IRP_TOT: the index of the last one (in order of IRP_TOT) that ends on or
// before the work date, else of the first in that order; -1 without periods.
int VoorkeurPeriode(const QList<QDate>& totDatums, const QDate& werkdatum);

// One row of the end of a priority period (job 370's result): the
// registration (J_INTEGER1), the status it is to get (J_SHORTTEXT1) and
// whether it went to the server in this fetch.
struct TEindePeriodeRij
{
    int Inschrijving = -1;
    QString Status;
    bool Gedaan = false;
};

// Job 360's seven values for one row: the institution, the period's last
// day at 23:59:59, empty, 1, the registration, its TIRStatus and "+" for
// "G", else "-". An unknown status raises "Ongeldige IRStatus: %s".
QVariantList EindePeriodeWaarden(int instelling, const QDate& tot, const TEindePeriodeRij& rij);

// Sends every row not yet done to `voerUit` (job 360) and marks it done, so
// a run after an error does not send the rows before it again. An error
// (an unknown status, a refusal of the server) stops the run and is passed
// on; the result is executed when this returns.
void VoerEindePeriodeUit(QList<TEindePeriodeRij>& rijen, int instelling, const QDate& tot,
                         const std::function<void(const QVariantList&)>& voerUit);

} // namespace Irregister
