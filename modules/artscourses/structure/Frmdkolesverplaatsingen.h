#pragma once
// The lesson moves of an arts-school teacher: "DKO Personeel lesverplaatsingen"
// records per move the lesson of one date and time ("van") and the moments it
// is given at instead ("naar"), its reason and state, prints the request form
// and the letter, mails the letter to the pupils concerned (job 416 finds
// them) and the decision to the teacher. The browse screens list the moves of
// an institution for the school and for the inspection.

#include "widgets/Qumodbform.h"

#include "rtl/Currency.h"

#include <QMap>

#include <memory>

class QAction;
class QLabel;
class QProgressBar;
class QTabWidget;
class QWidget;
class TDataSource;
class TDocumentsFrame;
class TKasten;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoMassMailer;
class TQumoParamClientDataset;

class TDKOLesverplaatsingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOLesverplaatsingenForm)
public:
    static constexpr int JobDKOLesverplaatsing = 416;

    explicit TDKOLesverplaatsingenForm(QWidget* parent = nullptr);
    ~TDKOLesverplaatsingenForm() override;

    TQumoClientDataSet* CDSLesverplaatsingen() const { return FMoves; }
    TQumoClientDataSet* CDSNaar() const { return FNaar; }
    TQumoClientDataSet* CDSMail() const { return FMail; }
    QTabWidget* Tabs() const { return FTabs; }
    QAction* AMailen() const { return FAMailen; }
    QAction* AMailenPersoneel() const { return FAMailenPersoneel; }
    QAction* AVerzenden() const { return FAVerzenden; }
    QAction* AToevoegen() const { return FAToevoegen; }
    QAction* AVerwijderen() const { return FAVerwijderen; }
    QAction* AHuidigJaar() const { return FAHuidigJaar; }
    QAction* AAlleJaren() const { return FAAlleJaren; }
    QLabel* JaarTitel() const { return FJaarTitel; }
    int JaarFilter() const { return FJaarFilter; }
    void SetJaarFilter(int filter);
    int PSID() const { return FPSID; }
    int JobID() const { return FJobID; }
    const QVariantList& JobData() const { return FJobData; }
    // The footer's sum of the "naar" hours.
    QString NaarTotaal() const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void OpenLijsten();
    void TabGekozen(int index, QWidget* vorige);
    void NaarBeforePost(TDataSet& dataSet);
    void Mailen();
    void Verzenden();
    void MailenPersoneel();
    void Reset();
    void UpdateActions();
    void ToonDocumenten();
    Currency NaarSom() const;
    void LeesNaarUren();
    int Status() const;

    TQumoClientDataSet* FMoves = nullptr;
    TQumoClientDataSet* FNaar = nullptr;
    TQumoClientDataSet* FMail = nullptr;
    TQumoClientDataSet* FDienstverband = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FLokalen = nullptr;
    TQumoClientDataSet* FNaarLokalen = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoParamClientDataset* FRedenen = nullptr;
    TDataSource* FDSMoves = nullptr;
    TDataSource* FDSNaar = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FTSDetail = nullptr;
    QWidget* FTSNaar = nullptr;
    QWidget* FTSMailen = nullptr;
    QWidget* FTSDocumenten = nullptr;
    TDocumentsFrame* FDocumenten = nullptr;
    TQumoDBgrid* FGridNaar = nullptr;
    TQumoDBgrid* FGridMail = nullptr;
    QLabel* FJaarTitel = nullptr;
    QLabel* FTotaal = nullptr;
    QProgressBar* FVoortgang = nullptr;
    QAction* FAMailen = nullptr;
    QAction* FAMailenPersoneel = nullptr;
    QAction* FAVerzenden = nullptr;
    QAction* FAToevoegen = nullptr;
    QAction* FAVerwijderen = nullptr;
    QAction* FAHuidigJaar = nullptr;
    QAction* FAAlleJaren = nullptr;
    std::unique_ptr<TQumoMassMailer> FMailer;
    std::unique_ptr<TKasten> FKasten;
    QVariantList FJobData;
    QMap<qint64, Currency> FNaarUren;
    QString FDocLinkField;
    bool FDocumentenKlaar = false;
    int FPSID = -1;
    int FJobID = -1;
    int FJaarFilter = 0;
    bool FTabWissel = false;
    QWidget* FVorigeTab = nullptr; // the tab shown before the current one
};

// "DKO Hulpschermen lesverplaatsingen": the moves of an institution in a
// school year with the "naar" moments of the current one.
class TDKOBrowseLesverplaatsingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOBrowseLesverplaatsingenForm)
public:
    explicit TDKOBrowseLesverplaatsingenForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    TQumoClientDataSet* CDSLesverplaatsingen() const { return FMoves; }
    TQumoClientDataSet* CDSDetails() const { return FDetails; }
    QAction* AOphalen() const { return FAOphalen; }
    QAction* ALeegmaken() const { return FALeegmaken; }

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void Ophalen();
    void Leegmaken();
    void UpdateActions();

    TQumoClientDataSet* FMoves = nullptr;
    TQumoClientDataSet* FDetails = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
};

// "DKO Inspectie lesverplaatsingen": the same list for the inspection.
class TDKOBrowseLesverplaatsingenVerificatieForm : public TDKOBrowseLesverplaatsingenForm
{
    QUMO_FORM_CLASS(TDKOBrowseLesverplaatsingenVerificatieForm)
public:
    explicit TDKOBrowseLesverplaatsingenVerificatieForm(QWidget* parent = nullptr);
};
