#pragma once
// The rules of the arts-school enrolment wizards that need no widgets: the
// enrolment of the school year a pupil is enrolled in (found, stretched or
// started with the register number of an earlier stay), the inputs of the
// payments page (whether the official fee is still due, how many experiment
// fees), the description line of the pages and the id lists of the prints.
// Both wizards (Fradkoinschrijfwizardbase.h) and their screens call them.

#include "rtl/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

class TDKOInschrijving;
class TDKOInschrijvingen;
class TDKOLeerling;

namespace Dkoiwregels {

// Whole calendar years from a to b: year of b minus year of a (day and
// month play no part).
int GetLeeftijd(const QDate& a, const QDate& b);

// 31 December of the calendar year in which the school year of the date
// starts (the year of its 1 September); a null date for a null date.
QDate Referentiedatum(const QDate& datum);

// "Inschrijving voor %s %s (%d jaar op %s) - %s" (first name, name, age on
// the reference date of the enrolment's start, that date short, register
// number), without " - %s" when there is no register number. Without an
// enrolment the reference date is that of `werkdatum`.
QString Beschrijving(const TDKOLeerling& leerling, const TDKOInschrijving* inschrijving, const QDate& werkdatum);

// --- the enrolment of the school year

// The school year of an enrolment date: 1 September starting it and 30
// June ending it (July and August end on 30 June of their own year).
struct TSchooljaar
{
    QDate Start;
    QDate Einde;
};
TSchooljaar SchooljaarVan(const QDate& inschrijfdatum);

// The enrolment of the list, searched from its last entry down, whose Van
// lies on or before the end and whose Tot on or after the start; nullptr
// when none.
TDKOInschrijving* ZoekInschrijving(const TDKOInschrijvingen& lijst, const TSchooljaar& jaar);

// Stretches a found enrolment: an enrolment date before its Van becomes
// its Van, an end after its Tot its Tot; each change sets UpdateDatums.
void RekInschrijvingUit(TDKOInschrijving& inschrijving, const QDate& inschrijfdatum, const TSchooljaar& jaar);

// The register number of the last enrolment of the list at the institution
// that has one; empty when none.
QString ZoekStamboeknummer(const TDKOInschrijvingen& lijst, int instellingID);

// --- the inputs of the payments page

// One option as the fee rules see it: a stored one (from the enrolment's
// rows) or a new one (from the model).
struct TOptieInvoer
{
    int OptieParamID = -1;
    QString DomeinCode;
    bool NietOfficieel = false;
    bool Tijdelijk = false;
    QString Financierbaarheid;
    bool Nieuw = false;
};

// One amount due of the enrolment.
struct TTeBetalenRij
{
    int DomeinID = -1;
    int Type = 0;
    Currency Bedrag;
};

struct TInschrijfgeldInvoer
{
    // The number of experiment fees still to charge.
    int AantalExp = 0;
    // Whether the official fee is due.
    bool Officieel = false;
};

// The options are gathered per pair (option parameter, domain code): the
// first of a pair fixes its fundability code and its not-official mark,
// the temporary mark is OR-ed and the new mark AND-ed over the pair. Over
// the pairs of the enrolment's domain, the temporary ones count the
// experiment fees; of the others, a new option that is not official or
// has code "01" makes the fee due, and so do as many new options as there
// are official ones not "01". A fee row (type 0) of the domain with an
// amount waives it unless such a new option is there; every experiment
// row (type 4) of the domain lowers the count, never below 0.
TInschrijfgeldInvoer BerekenInschrijfgeld(const QList<TOptieInvoer>& opties, const QString& domeinCode,
                                          int domeinID, const QList<TTeBetalenRij>& teBetalen);

// --- print parameters

// The ids joined by ", "; "-1" for none.
QString IdLijst(const QList<int>& ids);
// Per option of the enrolment the ids of its course lines, the options
// joined by ", " (an option without lines gives "-1"); "-1" without options
// or without an enrolment.
QString Loopbanen(const TDKOInschrijving* inschrijving);
// The ids of the pupil's payments and amounts due, each as IdLijst.
QString Betalingen(const TDKOLeerling& leerling);
QString TeBetalen(const TDKOLeerling& leerling);

} // namespace Dkoiwregels
