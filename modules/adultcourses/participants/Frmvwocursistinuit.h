#pragma once
// The schools an adult-education participant attended, tab "Bezochte scholen".
// "VWO: Cursist Overzicht VWO inschrijvingen" has one row per stay,
// at one of the school's own adult-education centres or at an outside
// school, with its first enrolment and last withdrawal date, register
// number and flags. A tab of the participant lists; it hands IU_ID and
// LL_ID to the screens opened from it ("Vrije velden bezochte scholen").
//
// A new stay starts on the work date and ends at the end of the work year;
// while it is being entered the school picker offers only outside schools.
// A stay at an own centre keeps its school. Editing and deleting a stay
// follow the session's pupil edit rule on the stay's institution; the
// server applies the same rule to every write.
//
// The grid's school texts: for an own centre its institution number, code
// and user name (the school name when it has none), for an outside school
// the school's number and name.

#include "widgets/Qumodbform.h"
#include "Inschrijvingscholen.h"

#include <QHash>
#include <QString>

class QShowEvent;
class TDataSource;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOCursistInuitForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOCursistInuitForm)
public:
    explicit TVWOCursistInuitForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInuit() const { return FCDS; }
    // The adult-education schools the picker chooses from.
    TQumoCachedClientDataSet* CDSScholen() const { return FScholen; }
    // The own adult-education centres (main structures 317 and 417) and the
    // copy the institution look-up reads.
    TQumoCachedClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoCachedClientDataSet* CDSInstellingenLookup() const { return FInstellingenLookup; }
    TQumoLookupEdit* SchoolPicker() const { return FSchool; }

    // Whether the picker offers only the outside schools (while a new stay
    // is entered).
    bool AlleenAndereScholen() const { return FAlleenAndere; }
    // The ids of the careers of the current stay, comma-separated.
    QString LoopbaanIDs();

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;

private:
    void OpenLijsten();
    void LeesInstellingen();
    void LeesScholen();
    void NieuweRij(TDataSet& dataSet);
    void SetAlleenAndereScholen(bool value);
    void RijGewijzigd();
    bool MagBewerken() const;

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoCachedClientDataSet* FScholen = nullptr;
    TQumoCachedClientDataSet* FInstellingen = nullptr;
    TQumoCachedClientDataSet* FInstellingenLookup = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FSchool = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    // School id -> texts, of the own centres and of the school list.
    TInschrijvingScholen FScholenTeksten;
    bool FAlleenAndere = false;
};
