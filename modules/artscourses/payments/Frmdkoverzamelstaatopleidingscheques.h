#pragma once
// "DKO verzamelstaat opleidingscheques": the training vouchers an arts
// school received in a school year, as server job 234 prepares them, with
// the totals per face value ("Details" and "Totalen"). "&Voorbereiden"
// prepares the job and becomes "&Uitvoeren", which records the statement as
// made; "&Leegmaken" cleans the job and frees the choices again.

#include "Voorbereidejob.h"
#include "widgets/Qumodbform.h"

class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOVerzamelstaatOpleidingschequesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOVerzamelstaatOpleidingschequesForm)
public:
    explicit TDKOVerzamelstaatOpleidingschequesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSCheques() const { return FCheques; }
    TQumoClientDataSet* CDSTotalen() const { return FTotalen; }
    TQumoClientDataSet* CDSSelectSJ() const { return FSchooljaren; }
    TQumoLookupEdit* Instelling() const { return FInstelling; }
    TQumoLookupEdit* Schooljaar() const { return FSchooljaar; }
    QPushButton* BVoorbereiden() const { return FVoorbereiden; }
    QPushButton* BLeegmaken() const { return FLeegmaken; }
    QTabWidget* Paginas() const { return FPaginas; }
    int JobID() const { return FJob.JobID(); }
    const QVariantList& JobData() const { return FJob.JobData(); }

    // "&Voorbereiden" or "&Uitvoeren", as the button stands.
    void VoorbereidenClick();
    void Leegmaken();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void Voorbereiden();
    void Uitvoeren();
    void InstellingGekozen();
    void PaginaGewijzigd(int pagina);
    void UpdateKnoppen();
    bool DetailsGevuld() const;

    TQumoClientDataSet* FCheques = nullptr;
    TQumoClientDataSet* FTotalen = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoLookupEdit* FSchooljaar = nullptr;
    QPushButton* FVoorbereiden = nullptr;
    QPushButton* FLeegmaken = nullptr;
    QTabWidget* FPaginas = nullptr;
    int FVorigePagina = 0;
    int FISID = -1;
    int FSCID = -1;
    TVoorbereideJob FJob;
};
