#pragma once
// The enrolment wizard screen of adult education, whose whole client area
// is the wizard panel (Fravwoinschrijfwizard.h).
// The screen owns what the panel and its pages share: the participant's
// rows of job 347 ("DSPIWCursist"), the job functions, the detail links to
// the participant's screens, the documents it prints and the wizard's
// stored preferences.
//
// The screen is opened from the menu (normal mode, the institution list as
// master) or by another screen, which sets the mode through the entry
// operations after the screen was made and before it shows:
//
//     auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(form);   // a link's screen
//     wizard->JobID = eigenJob;           // HVN: the caller's new job id
//     wizard->SetCallFromHVN(true);
//     wizard->SetHVNRecord(record);
//     wizard->SetleerlingID(record.LeerlingID);
//     wizard->SetCorrectVerlopen([](const THVNRecord& r) { ... });
//
// The datasets open, and the wizard starts, when the screen first shows
// (OpenDatasets).

#include "Fravwoinschrijving.h"
#include "rtl/Stringlist.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

class TDataSource;
class TQumoClientDataSet;
class TVWOInschrijfWizardFrame;

class TVWOInschrijfWizardForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOInschrijfWizardForm)
public:
    explicit TVWOInschrijfWizardForm(QWidget* parent = nullptr);
    // Owns: the wizard's jobs on the server (job 338 of every invoice row
    // and job 347 of the screen), cleaned with null job data.
    ~TVWOInschrijfWizardForm() override;

    // --- entry operations of the calling screens
    void SetleerlingID(int leerlingID);
    void SetInschrijfDatum(const QDate& datum);
    void SetCallFromHVN(bool value);
    void SetHVNRecord(const THVNRecord& record);
    void SetCorrectVerlopen(TCorrectVerlopenEvent event);
    void SetKlasWissel(bool value);
    void SetKlaswisselDatum(const QDate& datum);
    void SetKlaswisselOK(TKlasWisselOKEvent event);
    void SetWachtlijstVerwerking(bool value);
    void SetWachtlijstVerwerkingOK(TWachtlijstVerwerkingOKEvent event);
    void SetSkipPrintInvoice(bool value);
    void SetPrintExtraReports(bool value);

    int LeerlingID() const;
    bool CallFromHVN() const;
    THVNRecord HVNRecord() const;
    bool CallFromKlaswissel() const;
    bool CallFromWachtlijstVerwerking() const;
    TCorrectVerlopenEvent OnCorrectVerlopen() const;
    TKlasWisselOKEvent OnKlasWisselOK() const;
    TWachtlijstVerwerkingOKEvent OnWachtlijstVerwerkingOK() const;

    // The screen's id of job 347; 0 or less: none yet (one is taken when
    // the participant rows first open).
    int JobID = 0;
    QDate Inschrijfdatum;
    QDate KlaswisselDatum;
    int CopiesInschrijvingsBewijs = 1;
    // The extra forms printed with every certificate (stored).
    TStringList ExtraReports;
    bool PrintExtraReports() const { return FPrintExtraReports; }
    bool SkipPrintInvoice() const { return FSkipPrintInvoice; }
    // The adjusted extra forms of the current enrolment.
    TStringList& AangepasteExtraReports() { return FAangepasteExtraReports; }
    // The report definitions the print menu shows.
    static QStringList VisibleReports();

    // Opens the datasets and starts the wizard (once; the first show does it).
    void OpenDatasets();
    // The print callback of the execution page: one document per enrolment id.
    void DoWizardPrint(const QString& document, TQumoClientDataSet* cursist, TQumoClientDataSet* facturen,
                       TQumoClientDataSet* inschrijvingen);
    // The extra forms of one enrolment ("Extra formulieren").
    void ExtraFormulieren();
    // The print parameters of the print under way.
    const QStringList& WizardPrintParams() const { return FPrintParams; }

    TVWOInschrijfWizardFrame* FWizard = nullptr;
    TQumoClientDataSet* CDSCursist = nullptr;
    TDataSource* DSCursist = nullptr;
    TQumoClientDataSet* CDSFormlink = nullptr;
    TDataSource* DSFormlink = nullptr;
    TQumoClientDataSet* CDSFormlinkKBI = nullptr;
    TDataSource* DSFormlinkKBI = nullptr;
    TQumoClientDataSet* CDSFormLinkBegeleidingen = nullptr;
    TDataSource* DSFormLinkBegeleidingen = nullptr;

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoBeforeCreateLinkForm(const TQumoFormLink& link) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void AfterOpenDatasets();
    void SluitLinks(const QStringList& classNames);
    void FactuurParams(TQumoClientDataSet* factuur);
    void BereidFactuurVoor(TQumoClientDataSet* factuur);
    void CleanOnDestroy();

    bool FPrintExtraReports = false;
    bool FSkipPrintInvoice = false;
    bool FDoExport = false;
    bool FGeopend = false;
    TStringList FAangepasteExtraReports;
    QString FFactuurTemplate;
    QStringList FPrintParams;
};
