#pragma once
// The rules of the web-report print screens, without widgets: the seven
// values of job 488, the date check before the job runs, the names and
// files of the print jobs, the print parameters a job's template gets, and
// the passes over the prepared rows (a print model's code spread over the
// rows whose subject model has it, select all or none).
//
// The prepared rows are those of "DSPWebAfdrukPrepareKlasgroep" (or
// "...Leerling"): SELECTED ("+"/"-"), KG_ID, VK_ID, RVM_ID, KL_ID, RA_ID,
// RA_CODE, J_MEMO (the fetched grades), KL_CODE, KG_CODE, ...; the print
// models those of "DSPWebRapSelectAfdrukmodel...": RA_ID, RA_CODE,
// RA_RAPPORTVAKKENMODEL_FK.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TDataSet;
class TReportPrintJob;

namespace Webrapafdrukregels {

inline constexpr int JobPuntenOphalen = 488;
// The print levels of job value 2.
inline constexpr int AfdrukPerKlasgroep = 2;
inline constexpr int AfdrukPerLeerling = 4;

inline constexpr const char SErrDatum[] = "%s valt niet binnen het gekozen schooljaar";
inline constexpr const char SErrGeenAfdrukmodel[] = "Er werd geen afdrukmodel geselecteerd voor klas %s.";

// The sort orders of the sort combo, by index.
enum class TWebRapAfdrukSorting
{
    LL_NAAMSORT,
    LB_KLASNUMMER
};
// The member name of the order at the combo's index ("LL_NAAMSORT" for any
// index but 1).
QString SorteerNaam(int index);

struct TJobGegevens
{
    int Bron = -1;     // IG_ID or IS_ID
    int Niveau = AfdrukPerKlasgroep;
    QDate Klasdatum;
    int Website = -1;  // WW_ID
    int Sortering = 0; // the sort combo's index
    bool Entiteit = true;
    int Klasgroep = 0; // the per-pupil screens' class group
};
// The seven values of job 488 in their order (the date as a date-time).
QVariantList JobData(const TJobGegevens& gegevens);

// Raises "<naam> valt niet binnen het gekozen schooljaar" when the date is
// not in the school year `schooljaar` (the calendar year of its 1
// September).
void ControleerDatum(const QDate& datum, int schooljaar, const QString& naam);

// "Rapport-<code source>-<class>-<model>-<year of the class date's school
// year>.pdf".
QString Omschrijving(const QString& bronCode, const QString& klasCode, const QString& modelCode, const QDate& klasdatum);
// <folder>/"Rapport-<class>-<class group>-<model>.pdf" (the folder gets a
// trailing separator).
QString ExportBestand(const QString& map, const QString& klasCode, const QString& klasgroepCode,
                      const QString& modelCode);

// The pupil ids as comma text, numbers only.
QString IDLijst(const QList<int>& ids);
// RapportFilter of a job: "AND (LL_ID in ( a,b))" at the per-pupil level,
// "AND (LL_ID = a)" otherwise; empty when the job names no pupils. Only
// whole numbers reach the text: the templates paste it into their selects.
QString RapportFilter(const QString& llids, int niveau);

struct TAfdrukInstellingen
{
    QDate Klasdatum;
    int Niveau = AfdrukPerKlasgroep;
    bool Afwezigheden = false;
    QDate AfwezigVan;
    QDate AfwezigTot;
};
// The name=value print parameters of the job being printed.
QStringList PrintParams(const TReportPrintJob& job, const TAfdrukInstellingen& instellingen);

// The current row's fields, in use by the passes below.
bool Geselecteerd(TDataSet& rij);

// Spreads the print model `code` over the rows: every row whose RA_CODE
// differs from it (case-insensitive) takes RA_ID and RA_CODE of the model
// with that code among the models of its subject model, when there is one
// (the models' filter is changed on the way and cleared). Answers the rows
// changed; the rows stay in edit order, posted, not applied; the caller
// keeps the position.
int SpreidAfdrukmodel(TDataSet& rijen, TDataSet& modellen, const QString& code);
// Select all: "+" on every row with an RA_CODE; none: "-" on every row.
// Answers the rows changed.
int Selecteer(TDataSet& rijen, bool alles);
// The KL_CODE of the first selected row without a print model; empty when
// every selected row has one.
QString KlasZonderAfdrukmodel(TDataSet& rijen);

} // namespace Webrapafdrukregels
