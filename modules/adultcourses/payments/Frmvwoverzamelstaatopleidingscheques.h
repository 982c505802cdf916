/*
 * Declares one database form that holds the filter controls, the datasets, the list of selected
 * IDs and the job object behind a single screen. The accessors for widgets, datasets and the
 * selection hand out the form's own objects, so outside code works on the same state as the form's
 * methods. Pointers start null and identifiers start at -1 until something assigns them. The
 * protected overrides tie the form into the set-up, printing and closing that TQumoDBForm drives.
 */
#pragma once
// The training-voucher summary statement of adult education.
//
// "VWO Hulpschermen: Verzamelstaat opleidingscheques" lists the training
// vouchers an institution received in a period with one method ("OPLCHK"
// paper, "OPLCHK_E" electronic), lets the user mark the ticked ones as
// processed (job 385) and has the server prepare the statement per voucher
// and the totals per face value (job 366) for the voucher issuer.

#include "Voorbereidejob.h"
#include "comn/Idlist.h"
#include "db/Db.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QVariantList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TVWOVerzamelstaatOpleidingschequesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOVerzamelstaatOpleidingschequesForm)
public:
    // The server job that prepares the statement and its totals.
    static constexpr int JobOpleidingscheques = 366;

    // The values follow from the order, piSchooljaar being 0 and piVolgendSchooljaar 5, so
    // inserting an item in the middle renumbers those after it.
    enum TPeriodeItem { piSchooljaar, pi1steSemester, pi2deSemester, piHuidig, piPeriode, piVolgendSchooljaar };

    explicit TVWOVerzamelstaatOpleidingschequesForm(QWidget* parent = nullptr);

    // These accessors are const for the form only: the object behind the returned pointer can
    // still be changed, and the form keeps the pointer. Each gives null as long as its field has
    // not been assigned.
    TQumoClientDataSet* CDSOverzicht() const { return FOverzicht; }
    TQumoClientDataSet* CDSDetails() const { return FDetails; }
    TQumoClientDataSet* CDSTotalen() const { return FTotalen; }
    TQumoLookupEdit* Instelling() const { return FInstelling; }
    QComboBox* Periode() const { return FPeriode; }
    TQumoDBDateEdit* Van() const { return FVan; }
    TQumoDBDateEdit* Tot() const { return FTot; }
    QComboBox* Betaalwijze() const { return FBetaalwijze; }
    QCheckBox* AlleenNietVerwerkt() const { return FAlleenNietVerwerkt; }
    QPushButton* BVoorbereiden() const { return FVoorbereiden; }
    QPushButton* BLeegmaken() const { return FLeegmaken; }
    QPushButton* BAlles() const { return FAlles; }
    QPushButton* BNiets() const { return FNiets; }
    QTabWidget* Paginas() const { return FPaginas; }
    QLabel* TotaalBedrag() const { return FTotaalBedrag; }
    QLabel* TotaalAantal() const { return FTotaalAantal; }
    // Returns a reference to the form's own list, so a change made by the caller is a change to
    // the selection itself.
    TIDList& Selectie() { return FSelectie; }
    int JobID() const { return FJob.JobID(); }
    // Both dates are default-constructed and so invalid until they are set; test isValid() before
    // calculating with them.
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }

    void SetPeriode();
    void PrepareJobdata();
    // "&Voorbereiden" or "&Uitvoeren", as the button stands.
    void VoorbereidenClick();
    void VerwerkCheques();
    void Leegmaken();
    void CleanThisJob();
    bool EnableControls() const;
    void Selecteer(bool selected);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    // Closing gives the same answer whatever the state of the form: no field is consulted here.
    TCloseQueryResult CloseQuery() override { return TCloseQueryResult::cqDiscard; }

private:
    void Voorbereiden();
    void OpenJobLijsten();
    void OpenOverzicht();
    void UpdateKnoppen();
    void CalcOverzicht(TDataSet& ds);
    QString MethodeCode() const;
    int MasterVeld(const char* veld) const;

    TQumoClientDataSet* FOverzicht = nullptr;
    TQumoClientDataSet* FDetails = nullptr;
    TQumoClientDataSet* FTotalen = nullptr;
    TQumoParamClientDataset* FBetw = nullptr;
    TDataSource* FDSOverzicht = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    QComboBox* FPeriode = nullptr;
    TQumoDBDateEdit* FVan = nullptr;
    TQumoDBDateEdit* FTot = nullptr;
    QComboBox* FBetaalwijze = nullptr;
    QCheckBox* FAlleenNietVerwerkt = nullptr;
    QPushButton* FVoorbereiden = nullptr;
    QPushButton* FLeegmaken = nullptr;
    QPushButton* FAlles = nullptr;
    QPushButton* FNiets = nullptr;
    QTabWidget* FPaginas = nullptr;
    QWidget* FTotalenPagina = nullptr;
    TQumoDBgrid* FGridOverzicht = nullptr;
    QLabel* FTotaalBedrag = nullptr;
    QLabel* FTotaalAantal = nullptr;

    TIDList FSelectie;
    // Receives the form while it is still being constructed. Members declared above already have
    // their initial values at that point, those below do not yet, so moving this line changes what
    // the job could find in the form.
    TVoorbereideJob FJob{*this, JobOpleidingscheques};
    QVariantList FJobData;
    QDate FBeginDatum;
    QDate FEindDatum;
    QDate FSelBeginDatum;
    QDate FSelEindDatum;
    // -1 marks an identifier that has not been filled in.
    int FBWID = -1;
    int FISID = -1;
    int FSCID = -1;
    bool FVoorbereid = false;
};
