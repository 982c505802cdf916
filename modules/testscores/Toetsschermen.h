#pragma once
// What the test screens share besides their bases: a filter that an empty
// expression switches off, the rule of the look-ups over groups, periods and
// learning areas (disabled while empty, the single row chosen), and the
// common selection of institution, school year and test period model.
//
//     TToetsSelecties selecties(this);            // on the screen's connection
//     selecties.OpenInstellingen();               // the user's institutions, one chosen
//     selecties.OpenSchooljaren();                // the work date's school year
//     if (!selecties.ZoekPeriodeModel(Toetsregels::PeriodeModelOntbreektToetsen()))
//         return;                                 // the screen's message was shown
//     periodes->ParamByName("MP_ID")->SetValue(selecties.PeriodeModelID());

#include "widgets/Screendata.h"

#include <QString>
#include <QtGlobal>

class QWidget;
class TDataSet;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;

namespace Toetsschermen {

// Filters the dataset on the expression; an empty one shows every row.
void ZetFilter(TDataSet& dataSet, const QString& filter);
// A look-up over groups, periods or learning areas: disabled while its
// list is empty or closed, enabled with rows, and the single row chosen
// when the list holds exactly one.
void ZetLookup(TQumoCustomLookupEdit& lookup);

} // namespace Toetsschermen

// The selections that most test screens share: the institutions in which
// the signed-in user has a service contract on the work date, the school
// years and the test period model ("T" + the school year's code) of the
// chosen institution and year. The datasets are the owner's (its screen's
// connection); the chosen ids are kept here.
class TToetsSelecties
{
public:
    explicit TToetsSelecties(QWidget* owner);

    TQumoClientDataSet* Instellingen() const { return FInstellingen; }
    TQumoClientDataSet* Schooljaren() const { return FSchooljaren; }
    TQumoClientDataSet* PeriodeModellen() const { return FPeriodeModellen; }

    // Opens the user's institutions on the work date and chooses the only
    // one, else the preferred one when listed, else none; answers the
    // chosen IS_ID (-1: none).
    qint64 OpenInstellingen();
    // The institution the user (or the rule) chose: the list goes to it and
    // its contract (DV_ID) and IS_ID are kept; -1 or an id not listed keeps
    // none.
    void KiesInstelling(qint64 instelling);
    qint64 InstellingID() const { return FInstellingID; }
    qint64 DienstverbandID() const { return FDienstverbandID; }

    // Opens the school years and chooses that of the work date.
    qint64 OpenSchooljaren();
    void KiesSchooljaar(qint64 schooljaar);
    qint64 SchooljaarID() const { return FSchooljaarID; }
    const QString& SchooljaarCode() const { return FSchooljaarCode; }

    // Reads the period models of the chosen institution again and looks up
    // the test period model of the chosen school year. Missing: the error
    // `ontbreekt` (OK), and false.
    bool ZoekPeriodeModel(const QString& ontbreekt);
    qint64 PeriodeModelID() const { return FPeriodeModelID; }

private:
    TScreenData FData;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FPeriodeModellen = nullptr;
    qint64 FInstellingID = -1;
    qint64 FDienstverbandID = -1;
    qint64 FSchooljaarID = -1;
    QString FSchooljaarCode;
    qint64 FPeriodeModelID = -1;
};
