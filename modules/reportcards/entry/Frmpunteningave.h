#pragma once
// Grade entry for a whole class, for one pupil and for a subject teacher in
// one of his classes. The three screens share one road:
//
//   page "Voorbereiden": choose the class (pupil, teacher and class), tick
//   subject parts and periods in the options frame, "&Ingave Punten";
//   job 88 gathers the stored grades of that selection into one job row
//   whose blob ("J_MEMO" of provider "DSPPunten") holds the grade group;
//   page "Ingave punten": the entry frame shows the group, "Ver&werken"
//   posts the changed entries back into the row and executes job 88 (the
//   server stores them, checking the screen's edit right), "&Annuleren"
//   goes back and stores nothing.
//
// While the entry page is shown the screen cannot be closed. A user without
// edit right (or a read-only screen) sees the grades but cannot process.

#include "db/Db.h"
#include "entry/Rapportingave.h"
#include "widgets/Qumodbform.h"

#include "Rapporten.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;
class TIngaveOptionsFrame;
class TIngavePunt;
class TIngavePuntenGroep;
class TPuntenIngaveFrame;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;

class TPuntenIngaveBaseForm : public TQumoDBForm
{
public:
    enum TSoort
    {
        isKlas,
        isLeerling,
        isVakleraar
    };

    ~TPuntenIngaveBaseForm() override;

    TIngaveOptionsFrame* Options() const { return FOptions; }
    TPuntenIngaveFrame* Punten() const { return FPunten; }
    TIngavePuntenGroep& KlasPunten() const { return *FKlasPunten; }
    int KLID() const { return FKLID; }
    int PMID() const { return FPMID; }
    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }
    const TLeerlingDefs& SelectedLeerlingen() const { return FSelectedLeerlingen; }
    // The entry page is shown.
    bool Ingave() const;
    // The points data file written for printing; empty before.
    const QString& PuntenDataFileName() const { return FPuntenDataFileName; }

    // "&Ingave Punten", "Ver&werken" and "&Annuleren".
    void StartIngave();
    void Verwerken();
    void Annuleren();

protected:
    TPuntenIngaveBaseForm(QWidget* parent, TSoort soort);

    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    // The entry screens keep their own rights: the read-only lists they are
    // opened from do not make them show-only.
    void CopySecurity(const TQumoDBForm& source) override;
    QString GetReportFileName(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

    // Step by step; each screen changes what differs.
    virtual void DoShow() {}
    virtual void MasterAfterOpen() = 0;
    // The checks before the start; false stops it (a message was shown).
    virtual bool CheckStart();
    virtual void FillJobData();
    virtual void LinkLeerlingen();
    virtual void LoadWegingen();
    virtual void BuildFrame();

    // Reads subject parts (on the open subject-part dataset) and periods
    // of the class into the options frame.
    void LoadDefinities(TQumoClientDataSet& vakken, int klID);
    // Model options of the points model: remarks and their length; no
    // record raises "Geen opties voor model %d gevonden.".
    void LoadModelOptions(int muID);
    // The pupils of the class on the work date into the selection; false
    // (after the message) when there are none.
    bool LoadKlasLeerlingen();
    bool CheckSelectie();
    // Puts up an information message.
    static void Melding(const QString& text);
    void SetFrameCaption(const QString& text);
    QString SavCaption() const { return FSavCaptionKlas; }
    // The master's dataset (the one with the field) and that dataset's
    // value of the field on its current row (-1 without).
    TDataSet* MasterDataSet() const;
    static int IntOf(TDataSet* dataSet, const char* field);
    // The institution of the master chain; nullptr when none.
    TDataSource* InstellingSource() const;

    TSoort FSoort;
    QStackedWidget* PCIngave = nullptr;
    QWidget* TSVoorbereiden = nullptr;
    QWidget* TSIngave = nullptr;
    // Where each screen puts its look-ups.
    QWidget* PSelectie = nullptr;
    TIngaveOptionsFrame* FOptions = nullptr;
    TPuntenIngaveFrame* FPunten = nullptr;
    std::unique_ptr<TIngavePuntenGroep> FKlasPunten;
    int FKLID = -1;
    int FPMID = -1;
    QList<TPeriodeDef*> FSelectedPeriodes;
    QList<TVakOnderdeelDef*> FSelectedVakken;
    TLeerlingDefs FSelectedLeerlingen;
    int FJobId = -1;
    QVariantList FJobData;
    QString FSavCaptionKlas;
    QString FPuntenDataFileName;
    // The points data file as last written, for the list print.
    std::unique_ptr<TDataSet> FPuntenData;
    QString FMasterField;

    TQumoClientDataSet* CDSPunten = nullptr;
    TQumoClientDataSet* CDSBrowseVakOnderdelenPerKlas = nullptr;
    TQumoClientDataSet* CDSBrowsePeriodesPerKlas = nullptr;
    TQumoClientDataSet* CDSLeerlingenKlas = nullptr;
    TQumoClientDataSet* CDSModelOptions = nullptr;
    TQumoClientDataSet* CDSPeriodeModelPeriodeWegingen = nullptr;

private:
    void DoGetPunt(TLeerlingDef* leerling, TVakOnderdeelDef* vak, TPeriodeDef* periode, TIngavePunt*& value);

    // The master screen's dataset, told to bring the screen along when it
    // opens again.
    TDataSetEventHook FMaster{&TDataSet::AfterOpen};
    bool FShown = false;
};

class TPuntenIngavePerKlasForm : public TPuntenIngaveBaseForm
{
    QUMO_FORM_CLASS(TPuntenIngavePerKlasForm)
public:
    explicit TPuntenIngavePerKlasForm(QWidget* parent = nullptr);
    ~TPuntenIngavePerKlasForm() override;

    TQumoCustomLookupEdit* LEKlas = nullptr;
    QPushButton* BOphalen = nullptr;

    // "&Ophalen" (and, with -1, a changed class look-up).
    void Ophalen(int klID);

protected:
    void MasterAfterOpen() override;
    void DoSetMasterBrowser(TDataSource* master) override;
};

class TPuntenIngavePerLeerlingForm : public TPuntenIngaveBaseForm
{
    QUMO_FORM_CLASS(TPuntenIngavePerLeerlingForm)
public:
    explicit TPuntenIngavePerLeerlingForm(QWidget* parent = nullptr);

    TQumoCustomLookupEdit* LELeerling = nullptr;

    void Ophalen(int klID);

protected:
    void DoShow() override;
    void MasterAfterOpen() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CheckStart() override;
    void FillJobData() override;
    void LinkLeerlingen() override;
    void LoadWegingen() override {}
    void BuildFrame() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void LoadMasterLeerlingen();
    TLeerlingDef* GekozenLeerling() const;
};

class TPuntenIngavePerVakleraarForm : public TPuntenIngaveBaseForm
{
    QUMO_FORM_CLASS(TPuntenIngavePerVakleraarForm)
public:
    explicit TPuntenIngavePerVakleraarForm(QWidget* parent = nullptr);

    TQumoCustomLookupEdit* LEVakleraar = nullptr;
    TQumoCustomLookupEdit* LEKlas = nullptr;
    QPushButton* BOphalen = nullptr;
    TQumoClientDataSet* CDSBrowseKlassenVakleraar = nullptr;
    TQumoClientDataSet* CDSBrowseVakOnderdelenPerVakleraar = nullptr;
    TQumoClientDataSet* CDSLesverdelingLL = nullptr;

    void Ophalen(int psID, int klID);

protected:
    void MasterAfterOpen() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CheckStart() override;
    void FillJobData() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void OpenKlassen();
    int IsID() const;

    int FPSID = -1;
};
