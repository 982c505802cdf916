#pragma once
// The results print of an organised training variant.
//
// "VWO Hulpschermen: Klassikaal afdruk resultaten": for the institution
// chosen above, a period,
// an organised training variant and optionally one of its classes,
// "&Ophalen" lets server job 356 list the participants; the user ticks whom
// to print and "Af&drukken" runs the job again with the ticked participants
// before the report "Resultaten" is printed, previewed or exported as
// chosen under "A&ctie". Every print of the screen (also the main window's)
// first collects the ticked participants and runs the job.
//
//     Mgrdock::NewQumoFormWithBrowser(parent, S("TVWOAfdrukResultatenForm"));
//
// The screen keeps one job id from the first fetch on; "Lee&gmaken" cleans
// the job, and the framework cleans it when the screen closes.

#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QVariant>

class QAction;
class QCheckBox;
class QComboBox;
class QToolButton;
class TDataSource;
class TDBSearchControl;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Vwoafdrukresultaten {
inline constexpr int JobAfdrukResultaten = 356;
// The entries of "A&ctie".
inline constexpr int ActiePrinter = 0;
inline constexpr int ActieVoorbeeld = 1;
inline constexpr int ActiePDF = 2;
// The dates a work date proposes: 1 September to 31 January of the school
// year when it lies in that range, else 1 February to 31 August.
QDate VoorstelVan(const QDate& werkdatum);
QDate VoorstelTot(const QDate& werkdatum);
} // namespace Vwoafdrukresultaten

class TVWOAfdrukResultatenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOAfdrukResultatenForm)
public:
    explicit TVWOAfdrukResultatenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVarianten() const { return FVarianten; }
    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSCursisten() const { return FCursisten; }
    TQumoClientDataSet* CDSRapport() const { return FRapport; }
    int JobID() const { return FJobID; }
    const TIDList& IDs() const { return FIDs; }
    // The job data as the screen sends it, the class as given.
    QVariant JobData(int klas) const;

    void Ophalen();
    void Afdrukken();
    void Leegmaken();
    void AllesSelecteren(bool aan);
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void InstellingGewijzigd();
    void DatumGewijzigd();
    void VariantGewijzigd();
    void OpenVarianten();
    void VerzamelIDs();
    void SchermVergrendeld(bool vast);
    int InstellingID() const;
    int VariantID() const;
    int KlasID() const;

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FVarianten = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FCursisten = nullptr;
    TQumoClientDataSet* FRapport = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSCursisten = nullptr;

    TQumoLookupEdit* FLUInstelling = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    TQumoLookupEdit* FLUVariant = nullptr;
    TDBSearchControl* FSCKlas = nullptr;
    QCheckBox* FCBEnkelVariant = nullptr;
    QCheckBox* FCBVerbergNietGeslaagd = nullptr;
    QCheckBox* FCBTweedeZit = nullptr;
    QComboBox* FCMBActie = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QToolButton* FBHoofd = nullptr;
    QAction* FAFetch = nullptr;
    QAction* FAPrintSelected = nullptr;
    QAction* FAClear = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;

    int FJobID = -1;
    TIDList FIDs;
    int FInstelling = -1;
    bool FOpgehaald = false;
};
