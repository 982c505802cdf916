#pragma once
// The class-wise re-enrolment of adult education. "VWO Hulpschermen:
// Klassikaal herinschrijven" (tab "VWO Klas herinschrijven") re-enrols the
// participants of one finished class of the institution chosen above in a
// following class in one run of server job 327: "&Ophalen" lists the
// participants with their results, "Bereken inschrijfgelden" computes the
// fees of the destination class and prepares one run of the enrolment
// wizard's job 347 per ticked participant, "&Inschrijven" enrols them one
// by one; a participant that cannot be enrolled gets the reason in
// "Foutboodschap" and the run goes on.
//
//     Mgrdock::NewQumoFormWithBrowser(parent, S("TVWOKlasHerinschrijvenForm"));
//
// The job-327 id lives as long as the screen; clearing ("&Leegmaken", a new
// source class or institution, closing) cleans it and every row's job 347.
// TVWOHerInschrijfDetailsDialog corrects one participant's tariff and fees;
// TVWOKlassikaalHerinschrijvenSettingsFrame is the screen's preference page.

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"
#include "widgets/Settingsframe.h"

#include <QColor>
#include <QDate>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOKlasHerinschrijvenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOKlasHerinschrijvenForm)
public:
    explicit TVWOKlasHerinschrijvenForm(QWidget* parent = nullptr);

    // What the main button does.
    enum TActie { aOphalen, aBerekenen, aInschrijven };
    // The choices of "&Selecteer" and "T&oon".
    enum TSelectie { sGeslaagden = 0, sNietGeslaagden = 1, sNietVerwerkt = 2 };
    enum TToon { tIedereen = 0, tGeslaagden = 1, tNietGeslaagden = 2, tNietVerwerkt = 3 };

    TQumoClientDataSet* CDSRijen() const { return FRijen; }
    TQumoClientDataSet* CDSBronKlassen() const { return FBronKlassen; }
    TQumoClientDataSet* CDSDoelKlassen() const { return FDoelKlassen; }
    TQumoClientDataSet* CDSTarieven() const { return FTarieven; }
    TQumoLookupEdit* LUBronKlas() const { return FLUBron; }
    TQumoLookupEdit* LUDoelKlas() const { return FLUDoel; }
    TQumoLookupEdit* LUBetaalwijze() const { return FLUBetaalwijze; }
    TQumoDBDateEdit* DEInschrijving() const { return FDEInschrijving; }
    QCheckBox* CBVolgendJaar() const { return FCBVolgendJaar; }
    QCheckBox* CBAlleKlassen() const { return FCBAlleKlassen; }
    QCheckBox* CBPrintBEV() const { return FCBPrintBEV; }
    QCheckBox* CBBEVApart() const { return FCBBEVApart; }
    QCheckBox* CBAlleenGeselecteerd() const { return FCBAlleenGeselecteerd; }
    QComboBox* CMBSelecteer() const { return FCMBSelecteer; }
    QComboBox* CMBToon() const { return FCMBToon; }
    QPushButton* BHoofd() const { return FBHoofd; }
    QPushButton* BLeegmaken() const { return FBLeegmaken; }
    QPushButton* BDetails() const { return FBDetails; }
    QPushButton* BControleGevolgd() const { return FBControle; }
    TQumoDBgrid* Grid() const { return FGrid; }
    TActie Actie() const { return FActie; }
    int JobID() const { return FJobID; }
    QDate ZoekStart() const { return FZoekStart; }

    // The settings the preference page edits.
    int Drempel() const { return FDrempel; }
    int StandaardBetaalwijze() const { return FStandaardBetaalwijze; }
    QColor Kleur(int index) const { return FKleuren[index]; }
    void SetInstellingen(int drempel, int betaalwijze, const QList<QColor>& kleuren);
    // The colours in the order Done, Geslaagd, NietGeslaagd, Error, Gevolgd.
    enum TKleur { kDone = 0, kGeslaagd = 1, kNietGeslaagd = 2, kError = 3, kGevolgd = 4 };
    // The background of a row by its flags and error text.
    QColor RijKleur(const QString& verwerkt, const QString& geslaagd, const QString& fout) const;

    void HoofdActie();
    void Ophalen();
    void BerekenInschrijfgelden();
    void Inschrijven();
    void Leegmaken();
    void Selecteer();
    void SelecteerAlles(bool aan);
    void Toon();
    void DetailsWijzigen();
    void ControleGevolgd();
    // The print batch of "Insc&hrijvingsbewijzen afdrukken".
    void AfdrukkenBatch();

    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    bool HeeftRijen() const;
    int MasterISID() const;
    void BronGekozen();
    void DoelGekozen();
    void ZoekDoelKlassen();
    void ZetActie(TActie actie);
    void UpdateControls();
    void OpenRijen();
    void PostEnApply();
    QVariant JobData(int stap, int selectie, const QVariant& datum) const;
    QDate DoelVan() const;
    QDate DoelTot() const;
    void TariefFilterWeg();
    void SchrijfIn();
    void DrukRij(const QString& rapport);
    // The enrolment and its careers of the current row, as the prints of
    // the participant's enrolments read them.
    void OpenAfdrukGegevens();

    TQumoClientDataSet* FRijen = nullptr;
    TDataSource* FDSRijen = nullptr;
    TQumoClientDataSet* FBronKlassen = nullptr;
    TQumoClientDataSet* FDoelKlassen = nullptr;
    TQumoClientDataSet* FBetaalwijzen = nullptr;
    TQumoClientDataSet* FTarieven = nullptr;
    TQumoClientDataSet* FKlasIds = nullptr;
    TQumoClientDataSet* FAfdrukInschrijving = nullptr;
    TQumoClientDataSet* FAfdrukLoopbaan = nullptr;
    TQumoLookupEdit* FLUBron = nullptr;
    TQumoLookupEdit* FLUBetaalwijze = nullptr;
    TQumoLookupEdit* FLUDoel = nullptr;
    TQumoDBDateEdit* FDEInschrijving = nullptr;
    QCheckBox* FCBVolgendJaar = nullptr;
    QCheckBox* FCBAlleKlassen = nullptr;
    QCheckBox* FCBPrintBEV = nullptr;
    QCheckBox* FCBBEVApart = nullptr;
    QCheckBox* FCBAlleenGeselecteerd = nullptr;
    QComboBox* FCMBSelecteer = nullptr;
    QComboBox* FCMBToon = nullptr;
    QPushButton* FBHoofd = nullptr;
    QPushButton* FBLeegmaken = nullptr;
    QPushButton* FBDetails = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QPushButton* FBControle = nullptr;
    QPushButton* FBAfdrukken = nullptr;
    TQumoDBgrid* FGrid = nullptr;

    TActie FActie = aOphalen;
    int FBronID = -1;
    int FDoelID = -1;
    int FBetaalwijzeID = -1;
    int FJobID = -1;
    QDate FZoekStart;
    int FDrempel = 60;
    int FStandaardBetaalwijze = -1;
    QColor FKleuren[5];
    bool FControleAuto = false;
    bool FInBatch = false;
    bool FLeegmaken = false;
};

// "Details voor herinschrijving cursist": one participant's tariff, payment
// method, amounts, leave form and financeability.
class TVWOHerInschrijfDetailsDialog : public TQumoDlg
{
public:
    TVWOHerInschrijfDetailsDialog(QWidget* parent, TQumoClientDataSet* tarieven, TQumoClientDataSet* betaalwijzen);

    QLineEdit* EDNaam = nullptr;
    QLineEdit* EDStamboeknummer = nullptr;
    QLineEdit* EDGeboortedatum = nullptr;
    TQumoLookupEdit* LUTarief = nullptr;
    TQumoLookupEdit* LUBetaalwijze = nullptr;
    QDoubleSpinBox* SETeBetalen = nullptr;
    QDoubleSpinBox* SEBetaald = nullptr;
    QCheckBox* CBBEV = nullptr;
    QCheckBox* CBFinancierbaar = nullptr;

    // What the dialog holds besides its controls.
    int Uren = 0;
    double Bedrag = 0;
    double Extra = 0;
    double Materiaal = 0;

private:
    void TariefGekozen();

    TQumoClientDataSet* FTarieven = nullptr;
};

// "Klassikaal herinschrijven": the pass threshold, the default payment
// method and the row colours of the open re-enrolment screen.
class TVWOKlassikaalHerinschrijvenSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TVWOKlassikaalHerinschrijvenSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QSpinBox* SEGeslaagd = nullptr;
    TQumoLookupEdit* LUBetaalwijze = nullptr;
    QPushButton* BKleur[5] = {};
    QColor Kleuren[5];

private:
    void ToonKleur(int index);

    TQumoClientDataSet* FBetaalwijzen = nullptr;
    TScreenData FData{this};
};
