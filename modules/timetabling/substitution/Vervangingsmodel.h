#pragma once
// The lines of a substitution as the substitution wizard builds them in memory: the teaching-load lines of an absent staff member, each with the substitutes who take over its weekly hours, and the rows of the wizard's grid over them.
//
// A line's substitutes (TVervangers) always add up to its hours; the hours
// nobody takes over yet are one entry without staff member (id -1, "the free
// hours"). SetUren, ChangeUren and ChangeVervanger keep it so:
//
//     TDetails lijnen;
//     TDetaillijn* lijn = lijnen.Add();
//     lijn->SetUren(4);                        // one free entry of 4
//     lijn->ChangeVervanger(lijn->vrijeUren(), 12, "An", "Peeters", "PEA");
//     lijn->ChangeUren(lijn->Vervangers().GetVervanger(0), 3);   // A 3, free 1
//
// What the model tells the user (an amount adjusted) goes to OnMelding of
// its list; refusals are the framework's general errors. Nothing here
// shows a window or talks to the server.

#include "rtl/Datetime.h"
#include "timetablingsubstitution_export.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// One substitute of a line: a staff member and the weekly hours he takes
// over; staff id -1 marks the line's free hours.
class TVervanger
{
public:
    int FPSID = -1;
    int FUren = 0;
    QString FCode;
    QString FVoornaam;
    QString FNaam;
};

class TIMETABLINGSUBSTITUTION_EXPORT TVervangers
{
public:
    int Count() const { return int(FItems.size()); }
    TVervanger* GetVervanger(int index) const { return FItems.at(size_t(index)).get(); }
    TVervanger* AddVervanger(int id, const QString& code, int uren, const QString& voornaam, const QString& naam);
    // Frees the entry; one not in the list is ignored.
    void Remove(TVervanger* vervanger);
    int IndexOf(const TVervanger* vervanger) const;

private:
    std::vector<std::unique_ptr<TVervanger>> FItems;
};

// A record of a line: id (-1 when none), code and description.
struct TVervangingReferentie
{
    int ID = -1;
    QString Code;
    QString Description;
};

// One teaching-load line to be substituted.
class TIMETABLINGSUBSTITUTION_EXPORT TDetaillijn
{
public:
    TVervangingReferentie FInstelling;
    TVervangingReferentie FVak;
    TVervangingReferentie FVestiging;
    TVervangingReferentie FPers;
    int FUren = 0;
    int FLTDID = -1;
    // The pupils: the group kind's text, a blank and the group.
    QString FLeerlingen;
    // Only for a line the absent member substitutes himself: the period of
    // that substitution and its row.
    TDateTime FVan = 0;
    TDateTime FTot = 0;
    int FLTVID = -1;

    TVervangers& Vervangers() { return FVervangers; }
    const TVervangers& Vervangers() const { return FVervangers; }
    // The first entry without a staff member (id not above 0), or nullptr.
    TVervanger* vrijeUren() const;
    // The line's hours become n; the free entry takes what the substitutes
    // do not. Fewer hours than the substitutes have are raised to their sum
    // (with a message).
    void SetUren(int n);
    // The entry's hours become n: less gives the difference back to the
    // free hours (0 removes the entry), more takes it from them (at most
    // what is free, with a message). A negative n, or more without free
    // hours, is refused.
    void ChangeUren(TVervanger* vervanger, int n);
    // The entry gets the staff member; an entry that already has him takes
    // this entry's hours instead.
    void ChangeVervanger(TVervanger* vervanger, int psid, const QString& voornaam, const QString& naam,
                         const QString& code);
    // Removes the free hours: only entries with a substitute stay.
    void VerwijderVrijeUren();

    std::function<void(const QString& tekst)> OnMelding;

private:
    void Meld(const QString& tekst) const;

    TVervangers FVervangers;
};

class TIMETABLINGSUBSTITUTION_EXPORT TDetails
{
public:
    int Count() const { return int(FItems.size()); }
    TDetaillijn* GetDetail(int index) const { return FItems.at(size_t(index)).get(); }
    // A new line, told OnMelding of the list.
    TDetaillijn* Add();
    void Clear() { FItems.clear(); }
    void ChangeUren(TDetaillijn* detail, TVervanger* vervanger, int n) { detail->ChangeUren(vervanger, n); }

    std::function<void(const QString& tekst)> OnMelding;

private:
    std::vector<std::unique_ptr<TDetaillijn>> FItems;
};

// A row of the wizard's grid: one entry of one line.
class TGridLijn
{
public:
    TDetaillijn* FDetail = nullptr;
    TVervanger* FVervanger = nullptr;
    bool FSelected = false;
    bool HeeftVervanger() const { return FVervanger && FVervanger->FPSID > 0; }
};

class TIMETABLINGSUBSTITUTION_EXPORT TGridLijnen
{
public:
    int Count() const { return int(FItems.size()); }
    TGridLijn* Lijn(int index) const { return FItems.at(size_t(index)).get(); }
    // An unselected row (the selected argument is not used).
    TGridLijn* AddLijn(TDetaillijn* detail, TVervanger* vervanger, bool selected);
    // One row per entry of every line, lines in list order, entries in
    // entry order.
    void FillFromDetails(const TDetails& details, bool selected);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TGridLijn>> FItems;
};

// The dates of a recurring weekly lesson point: its first occurrence (start
// and end of the lesson) and the period of the recurrence.
struct TAgendaPuntTijden
{
    QDateTime Van;
    QDateTime Tot;
    QDateTime GeldigVan;
    QDateTime GeldigTot;
};

// What cutting a lesson point for a substitution from V to T gives: the
// point as it is to be kept, the substitute's piece and the continuation
// after the period (each when there is one).
struct TKnipResultaat
{
    // 0: the point lies outside the period and is left alone; 1 to 4 the
    // case that applied.
    int Geval = 0;
    TAgendaPuntTijden Punt;
    // The point itself goes to the substitute (case 3: it lies wholly in
    // the period).
    bool PuntNaarVervanger = false;
    bool MetStuk = false;
    QDateTime StukVan;
    QDateTime StukTot;
    bool MetVervolg = false;
    QDateTime VervolgVan;
    QDateTime VervolgTot;
};

// One agenda point still to be written when a line's points are cut: the
// copy of a point (its agenda, lesson data, source line, flags, colour,
// recurrence and first occurrence), the period it is valid for and the staff
// member it goes to (-1: it keeps the lesson data it was copied from).
struct TTijd
{
    qint64 agenda = 0;
    qint64 agendalesdata = 0;
    int bron = 0;
    int flags = 0;
    int kleur = 0;
    int recurringduur = 0;
    int typepunt = 0;
    QString titel;
    QString recurring;
    QString recurringexceptions;
    TDateTime van = 0;
    TDateTime tot = 0;
    TDateTime geldigVan = 0;
    TDateTime geldigTot = 0;
    int psid = -1;
};
using TTijden = std::vector<TTijd>;

namespace Vervangingsmodel {

// Hours as whole weekly hours: to the nearest, halves to even.
TIMETABLINGSUBSTITUTION_EXPORT int RondUren(double uren);

// The weekday of `tweede` minus that of `eerste` (Sunday 1 ... Saturday 7):
// -6 to 6.
TIMETABLINGSUBSTITUTION_EXPORT int CorrigeerVanafDatumAPUVervanging(const QDate& eerste, const QDate& tweede);
// The first date on or after b that falls on the weekday of r.
TIMETABLINGSUBSTITUTION_EXPORT QDate Uitgelijnd(const QDate& b, const QDate& r);
// The cutting rules of one lesson point for a substitution of the whole
// line from V to T (T after V). The substitute's piece of a point that
// starts in the period runs until the day after T, so that a lesson on day
// T itself stays with the substitute.
TIMETABLINGSUBSTITUTION_EXPORT TKnipResultaat Knip(const TAgendaPuntTijden& punt, const QDate& v, const QDate& t);

} // namespace Vervangingsmodel
