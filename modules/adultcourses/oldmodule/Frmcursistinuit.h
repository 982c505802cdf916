#pragma once
// The schools a participant of the older course-participant module is
// enrolled in, "Curs Cursist Overzicht CVO inschrijvingen", a tab of the
// module's participant list ("Bezochte scholen"). One row per enrolment in
// a school, with its first enrolment and last withdrawal date and its
// register number (digits only; the server gives one with "Nummer
// &Genereren"). It hands IU_ID and LL_ID to the screens opened from it
// ("Vrije velden bezochte scholen").
//
// A new enrolment starts on the work date and ends at the end of the work
// year. The school texts: for a school of an own adult-education
// institution (main structures 317 and 417) its institution number, code
// and user name (the school name when it has none), for another
// adult-education school its number and name, no code. Editing and
// deleting follow the session's pupil edit rule on the enrolment's
// institution; the server applies the same rule to every write.
//
// "Nummer &Genereren" (server job 151 with [IU_ID, 0]) is offered only
// while the rows are browsed, there is a row and it has no register
// number; the rows are read again afterwards. The two prints take the ids
// of the enrolment's curricula ("CU_IDS").

#include "widgets/Qumodbform.h"
#include "Inschrijvingscholen.h"

#include <QHash>
#include <QString>

class QAction;
class QShowEvent;
class TDataSource;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TCursistInuitForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TCursistInuitForm)
public:
    explicit TCursistInuitForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSInuit() const { return FCDS; }
    // The adult-education schools the search chooses from.
    TQumoCachedClientDataSet* CDSScholen() const { return FScholen; }
    // The own adult-education institutions and the copy the institution
    // look-up reads.
    TQumoCachedClientDataSet* CDSInstellingen() const { return FInstellingen; }
    TQumoCachedClientDataSet* CDSInstellingenLookup() const { return FInstellingenLookup; }
    TQumoLookupEdit* SchoolSearch() const { return FSchool; }
    TQumoLookupEdit* InstellingCombo() const { return FInstelling; }
    TQumoDBEdit* StamboekEdit() const { return FStamboek; }
    QAction* GenereerAction() const { return FGenereer; }

    // The ids of the curricula of the current enrolment, as an id list text.
    QString CurriculumIDs();
    // Whether "Nummer &Genereren" may run now.
    bool MagGenereren() const;

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    void showEvent(QShowEvent* event) override;

private:
    void OpenLijsten();
    void LeesInstellingen();
    void LeesScholen();
    void NieuweRij(TDataSet& dataSet);
    void ZetActies();
    void GenereerNummer();
    bool MagBewerken() const;

    TQumoClientDataSet* FCDS = nullptr;
    TDataSource* FDS = nullptr;
    TQumoCachedClientDataSet* FScholen = nullptr;
    TQumoCachedClientDataSet* FInstellingen = nullptr;
    TQumoCachedClientDataSet* FInstellingenLookup = nullptr;
    TQumoClientDataSet* FCurricula = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoLookupEdit* FSchool = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoDBEdit* FStamboek = nullptr;
    QAction* FGenereer = nullptr;
    // School id -> texts, of the own institutions and of the school list.
    TInschrijvingScholen FScholenTeksten;
};
