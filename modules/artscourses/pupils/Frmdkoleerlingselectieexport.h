#pragma once
// "DKO leerling selectie en export": the pupils job 229 selects with their
// course lines, printed as lists, labels, enrolment forms and fiscal
// attests, exported to a file, with list layouts kept per institution
// (memo type "DKOSAP") and the fiscal attests mailed to the families of
// the pupils below 14 (mail texts of memo type "DFAM", edited on the
// screen's settings page TDKOFiscaleAttestenMailenFrame).

#include "Framaileditorsettings.h"
#include "Frmdkoleerlingselectiebase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TQumoMassMailer;

class TDKOLeerlingSelectieExportForm : public TDKOLeerlingSelectieBaseForm
{
    QUMO_FORM_CLASS(TDKOLeerlingSelectieExportForm)
public:
    explicit TDKOLeerlingSelectieExportForm(QWidget* parent = nullptr);
    ~TDKOLeerlingSelectieExportForm() override;

    TQumoClientDataSet* CDSMailSettingFiscaalAttest() const { return FMailSettings; }
    TQumoClientDataSet* CDSAfdrukProfielen() const { return FProfielen; }
    QComboBox* CBMailFiscaleAttesten() const { return FCBMail; }
    QPushButton* BExport() const { return FBExport; }
    QPushButton* BVoorbeeldMail() const { return FBVoorbeeld; }
    QPushButton* BMailen() const { return FBMailen; }
    TQumoMassMailer* MassMailer() const { return FMM.get(); }

    // The chosen mail setting's texts; a setting that is gone raises "Mail
    // setting niet gevonden".
    void KiesMailSetting(int ieID);
    void ClearMailSetting();
    const QString& Onderwerp() const { return FSubject; }
    const QString& Bericht() const { return FBody; }
    // Subject and body filled in for the current result row.
    QString VulIn(const QString& tekst);
    void VoorbeeldMail();
    void FiscaalAttestMailen();
    void Exporteren();
    // -1 outside a mailing.
    int LLID() const { return FLLID; }
    // The pupils an "Inschrijvingsfiche" run printed, in their order.
    const QList<int>& AfgedrukteFiches() const { return FAfgedrukteFiches; }

    // --- the layouts of the adjustable lists, by name (letter case aside)
    QStringList AfdrukProfielen();
    // Empty when there is no layout of that name.
    QString LaadAfdrukProfiel(const QString& naam);
    void BewaarAfdrukProfiel(const QString& naam, const QString& tekst);

    // The settings page closed: the mail settings are read again.
    void MailSettingsGewijzigd();

protected:
    QDate GetGeboorteDatum() override;
    int GetAGID() override;
    void SetupForm() override;
    void RegisterFormLinks() override;
    void Opendata() override;
    void CloseData() override;
    TSettingsFrameClass SettingsFrameClass() const override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void OpenMailSettings();
    void UpdateExportActions();
    int TypeMemoID();
    void LeesRijgegevens();
    QList<int> IDs(TQumoClientDataSet* lijst, const char* param, const QVariant& waarde, const char* veld);

    TQumoClientDataSet* FSelectLoopbanen = nullptr;
    TQumoClientDataSet* FSelectBetalingen = nullptr;
    TQumoClientDataSet* FSelectTebetalen = nullptr;
    TQumoClientDataSet* FFiche = nullptr;
    TQumoClientDataSet* FMailSettings = nullptr;
    TQumoClientDataSet* FProfielen = nullptr;
    TQumoClientDataSet* FTypeMemo = nullptr;
    QComboBox* FCBMail = nullptr;
    QPushButton* FBExport = nullptr;
    QPushButton* FBVoorbeeld = nullptr;
    QPushButton* FBMailen = nullptr;
    QProgressBar* FVoortgang = nullptr;
    std::unique_ptr<TQumoMassMailer> FMM;
    QString FSubject;
    QString FBody;
    int FMailSettingID = -1;
    int FLLID = -1;
    int FISMM = -1;
    bool FAfdrukLus = false;
    QList<int> FAfgedrukteFiches;
};

// The settings page "Mail editor" of the export screen: the fiscal-attest
// mails (memo type "DFAM") of the screen's institution.
class TDKOFiscaleAttestenMailenFrame : public TMailEditorSettingsFrame
{
public:
    explicit TDKOFiscaleAttestenMailenFrame(QWidget* parent = nullptr);

    QString getmemotype() override;
    int getisid() override;
    void Final() override;
};
