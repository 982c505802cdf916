#pragma once
// The two enrolment-wizard screens of part-time arts education share this
// base: the wizard frame bound to the session (session module, user,
// server jobs), the pupil search and the completion of a found pupil, the
// sibling job (8) and the register-number job (151) the commit asks for,
// the prints of the enrolment form, the leave request and the card, the
// wizard's settings and the links to the pupil's file screens.
//
// Other screens open a wizard screen pre-filled, right after the form
// manager made it and before it shows (the wizard starts on the first
// show, StartWizard):
//
//     auto* wizard = dynamic_cast<TDKOInschrijfWizardBaseForm*>(form);
//     wizard->SetleerlingID(leerling);
//     wizard->SetInstelling(instelling);
//     wizard->SetDomein(domein);
//     wizard->SetDatum(datum);

#include "Fradkoinschrijving.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

class QShowEvent;
class TDataSource;
class TQumoClientDataSet;
class TDKOInschrijfWizardBaseFrame;

class TDKOInschrijfWizardBaseForm : public TQumoDBForm
{
public:
    ~TDKOInschrijfWizardBaseForm() override;

    // --- start values
    void SetleerlingID(int id);
    int GetleerlingID() const;
    void SetInstelling(int id);
    int GetInstelling() const;
    void SetDomein(int id);
    int GetDomein() const;
    void SetDatum(const QDate& datum);
    QDate GetDatum() const;
    void SetMailDir(const QString& folder);
    QString GetMailDir() const;

    // Starts the wizard (once; the first show does it).
    void StartWizard();

    // --- what the wizard asks of the screen
    void DoSearchLeerling(QObject* sender, TDKOLeerling* leerling, TSearchLeerlingResult& result);
    // Fills the pupil from the stored record and family; raises "Interne
    // fout: kon Leerling met ID %d niet vinden om te vervolledigen".
    void CompleteLeerling(int leerlingID, TDKOLeerling* leerling);
    // Job 8 with the pupil and the other pupil; job id -1.
    void DoBroerZus(QObject* sender, int leerlingID, int broerZusID);
    // Job 151 with the enrolment and 0; job id -1.
    void DoGenStamboek(QObject* sender, TDKOLeerling* leerling, int inuitID);
    // The named report with the parameter lines; "Extra" prints every
    // report of FExtraReports.
    void DoWizardPrint(const QString& reportName, const QStringList& params);

    TDKOInschrijfWizardBaseFrame* Wizard() const { return FWizard; }
    // The parameters of the print under way.
    const QStringList& WizardPrintParams() const { return FPrintParams; }

    bool FGenStamboek = true;
    QStringList FExtraReports;

    TQumoClientDataSet* CDSLeerlingFiche = nullptr;
    TDataSource* DSLeerlingFiche = nullptr;
    TQumoClientDataSet* CDSGezin = nullptr;
    // The options of the enrolment the enrolment form prints.
    TQumoClientDataSet* CDSInschrijvingsfiche = nullptr;

protected:
    TDKOInschrijfWizardBaseForm(TDKOInschrijfWizardBaseFrame* wizard, const QString& caption, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void DoSetMasterBrowser(TDataSource* master) override;
    // The pupil's record is read for the print.
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

    TDKOInschrijfWizardBaseFrame* FWizard = nullptr;

private:
    bool FGestart = false;
    QStringList FPrintParams;
};
