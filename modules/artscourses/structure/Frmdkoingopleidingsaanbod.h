#pragma once
// The organised training offer of an arts school under the new decree (its
// institution from the structure list): the trainings, each a combination
// of domain, option, grade, learning path, study direction and section,
// chosen from the codes the administrative groups of that combination use;
// the years of a training, taken from the matching administrative groups
// with their fees and web flags; and the subjects and subject groups of a
// year, copied to the training's other years by server job 450.
//
// The settings "OplViaOIP" and "JaarViaOIP" (page
// TDKOIngOpleidingsAanbodSettingsFrame) put new trainings and new years on
// the website.

#include "Dkoaanbodregels.h"
#include "widgets/Qumodbform.h"
#include "widgets/Settingsframe.h"

#include <QHash>
#include <QSet>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBEdit;
class TField;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;
class TRecSelectionManager;

class TDKOIngerichtOpleidingsAanbodForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOIngerichtOpleidingsAanbodForm)
public:
    explicit TDKOIngerichtOpleidingsAanbodForm(QWidget* parent = nullptr);
    ~TDKOIngerichtOpleidingsAanbodForm() override;

    TQumoClientDataSet* CDSAanbod() const { return FAanbod; }
    TQumoClientDataSet* CDSJaren() const { return FJaren; }
    TQumoClientDataSet* CDSBeschikbaar() const { return FBeschikbaar; }
    TQumoClientDataSet* CDSVakken() const { return FVakken; }
    TQumoClientDataSet* CDSMogelijkeVakken() const { return FMogelijkeVakken; }
    // The candidate list of a field of the training ("DIS_DKOGRAAD_FKP", ...).
    TQumoClientDataSet* Kandidaten(const QString& veld) const;
    TQumoLookupEdit* Lookup(const QString& veld) const;
    QTabWidget* PCAanbod() const { return FTabs; }
    QLabel* LBeschikbaar() const { return FLBeschikbaar; }
    QLabel* LIngericht() const { return FLIngericht; }
    QWidget* PBasisBedragen() const { return FBasisBedragen; }
    TQumoDBEdit* EDLestijden() const { return FLestijden; }
    QButtonGroup* RGVakKeuze() const { return FVakKeuze; }
    QLineEdit* EZoekVak() const { return FZoekVak; }
    bool OplViaOIP() const { return FOplViaOIP; }
    bool JaarViaOIP() const { return FJaarViaOIP; }
    void SetOplViaOIP(bool value) { FOplViaOIP = value; }
    void SetJaarViaOIP(bool value) { FJaarViaOIP = value; }

    // The drop-down of a candidate list opens and closes (what the look-up
    // does when its list opens): filtered to the codes that fit the
    // training, each once.
    void Refilter(const QString& veld);
    void ClosePopup(const QString& veld);
    // The actions.
    void VoegToe();
    void VoegAllesToe();
    void Verwijder();
    void VerwijderAlles();
    void VoegVakToe();
    void VerwijderVak();
    void KopieerVakken();
    // Shows the tab of the organised years (1) or the training (0).
    void ToonTab(int index);
    TSettingsFrameClass SettingsFrameClass() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    Dkoaanbodregels::TCombinatie Combinatie() const;
    void AanbodBeforePost(TDataSet& dataSet);
    void AanbodAfterPost();
    void FilterBeschikbaar();
    void TitelsBijwerken();
    void JaarBijwerken();
    void VakFilter();
    void TabGewijzigd(int index);
    void BijwerkenActies();
    void CombinatieWijziging(TField& field);
    void MetPlaatsVanAanbod(const std::function<void()>& werk);

    TQumoClientDataSet* FAanbod = nullptr;
    TQumoClientDataSet* FJaren = nullptr;
    TQumoClientDataSet* FBeschikbaar = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FMogelijkeVakken = nullptr;
    TQumoParamClientDataset* FDomeinen = nullptr;
    TQumoParamClientDataset* FRedenen = nullptr;
    TDataSource* FDSAanbod = nullptr;
    TDataSource* FDSJaren = nullptr;
    QHash<QString, TQumoClientDataSet*> FKandidaten;
    QHash<QString, TQumoLookupEdit*> FLookups;
    // The rows (AG_ID) of the candidate list whose drop-down is open.
    QSet<qint64> FIDList;
    QString FISDomeinen;
    std::unique_ptr<TRecSelectionManager> FAGManager;
    std::unique_ptr<TRecSelectionManager> FVakManager;
    QTabWidget* FTabs = nullptr;
    QTabWidget* FJaarTabs = nullptr;
    QLabel* FLBeschikbaar = nullptr;
    QLabel* FLIngericht = nullptr;
    QLabel* FLVakken = nullptr;
    QWidget* FBasisBedragen = nullptr;
    TQumoDBEdit* FLestijden = nullptr;
    QButtonGroup* FVakKeuze = nullptr;
    QLineEdit* FZoekVak = nullptr;
    TQumoDBgrid* FGridBeschikbaar = nullptr;
    TQumoDBgrid* FGridJaren = nullptr;
    bool FOplViaOIP = false;
    bool FJaarViaOIP = false;
    bool FHeropenen = false;
    bool FInvoegen = false;
    bool FAutoToevoegen = false;
    bool FWasActief = true;
};

class TDKOIngOpleidingsAanbodSettingsFrame : public TFormSettingsFrame
{
public:
    explicit TDKOIngOpleidingsAanbodSettingsFrame(QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Load() override;
    bool Modified() override;
    void Save() override;

    QCheckBox* CBOpleidingen() const { return FOpleidingen; }
    QCheckBox* CBJaren() const { return FJaren; }

private:
    TDKOIngerichtOpleidingsAanbodForm* Screen() const { return FormAs<TDKOIngerichtOpleidingsAanbodForm>(); }

    QCheckBox* FOpleidingen = nullptr;
    QCheckBox* FJaren = nullptr;
};
