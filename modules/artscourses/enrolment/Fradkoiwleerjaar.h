#pragma once
// The training-offer page of the new-decree enrolment wizard, step 2: for
// the current option the secretary picks the domain, the stream, a
// training of the institution's organised offer and one of its years (an
// administrative group). The page proposes domain, stream, grade and year
// from the institution, the pupil's age and last year's options, warns when
// a capacity is reached (job 453, never blocking), refuses a second
// enrolment in the same group and writes the choice with its fees into the
// option. The rules are Dkoiwleerjaarregels.

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"
#include "widgets/Screendata.h"

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QResizeEvent;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TDKOIWLeerjaarFrame : public TDKOInschrijvingNDFrame, public TDKOIWKeuzeRol
{
public:
    explicit TDKOIWLeerjaarFrame(QWidget* parent = nullptr);
    ~TDKOIWLeerjaarFrame() override;

    // --- the page base's operations
    void InitFrame() override;
    void SetMasterBrowser(TDataSource* master) override;
    void LoadData() override;
    void ResetData() override;
    bool GetNextOK() override;
    bool GetPreviousOK() override;
    void CheckData() override;
    void SaveData() override;
    void ReloadFromServer() override;
    bool SetCapaciteitVisible() override;
    void GetCapaciteitParams(QDate& datum, int& instelling, int& domein, int& optie, int& graad,
                             int& studierichting, int& cursus) override;

    // --- own operations
    void GetVorigJaarLeerling();
    void GetOpleidingen();
    void BepaalDomein();
    void DoeVoorstel();
    void VoorstelInstromerDoorstromer();
    void VoorstelGraad();
    void SaveDomein();
    void CheckCapaciteit();
    void FilterStudieAanbod();
    void FilterLeerjaren();

    // The chosen domain (-1 none) and stream (-1 none) as the items show them.
    int GekozenDomein() const;
    int GekozenStroom() const;
    // Chooses the domain item with that value (-1: none) or the stream item.
    void KiesDomein(int waarde);
    void KiesStroom(int stroom);
    // The institution flags of the master browser (0 without).
    int ISFlags() const;
    // The pupil's age on 31 December of the enrolment's school year.
    int Leeftijd() const;
    // The domain code the proposals use: the chosen domain, else the
    // enrolment's.
    QString DomeinCode() const;

    // --- page state
    QStringList FInstellingsDomeinen;
    int FFilterDomein = -1;
    bool FShowAlleLeerjaren = false;
    TDKODoorstroomWaarden FDoorstroomWaardes;
    bool FClearingFilter = false;

    // --- controls
    QGroupBox* RGDomein = nullptr;
    QList<QRadioButton*> RBDomein;
    QGroupBox* rgStroom = nullptr;
    QList<QRadioButton*> RBStroom;
    QGroupBox* GBFilter = nullptr;
    QLineEdit* EFilterPromonaam = nullptr;
    TQumoLookupEdit* EGraad = nullptr;
    TQumoLookupEdit* ELeertraject = nullptr;
    QGroupBox* GBOpleiding = nullptr;
    TQumoDBgrid* GROplAanbod = nullptr;
    QGroupBox* GBLeerjaar = nullptr;
    TQumoDBgrid* GRLeerjaren = nullptr;
    QAction* AToonDomeinOpl = nullptr;
    QAction* AShowLeerjaren = nullptr;
    QAction* AShowFicheAanbod = nullptr;
    QPushButton* BToonDomeinOpl = nullptr;
    QPushButton* BShowLeerjaren = nullptr;
    QPushButton* BShowFicheAanbod = nullptr;
    QLabel* LInsOverzicht = nullptr;

    // --- datasets
    TQumoParamClientDataset* CDSDKGR = nullptr;
    TQumoParamClientDataset* CDSDKLT = nullptr;
    TQumoClientDataSet* CDSOplAanbod = nullptr;
    TDataSource* DSOplAanbod = nullptr;
    TQumoClientDataSet* CDSLeerjaren = nullptr;
    TDataSource* DSLeerjaren = nullptr;
    TQumoClientDataSet* CDSOptiesVorigJaar = nullptr;
    TQumoClientDataSet* CDSTweedeDomein = nullptr;
    TQumoClientDataSet* CDSReedsIngeschreven = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Bouw();
    void RGDomeinPropertiesChange();
    void rgStroomPropertiesChange();
    void CDSOplAanbodAfterOpen();
    void CDSOplAanbodAfterScroll();
    void CDSLeerjarenAfterScroll();
    void AShowLeerjarenExecute();
    void AToonDomeinOplExecute();
    void UpdateActions();
    void FrameResize();
    void ZetStroomEnabled();
    int VeldID(TDataSet* ds, const char* veld) const;
    bool LeerjaarGekozen() const;

    QButtonGroup* FDomeinGroep = nullptr;
    QButtonGroup* FStroomGroep = nullptr;
    // The domain value of each domain item (-1 for an empty one).
    QList<int> FDomeinWaarden;
    TDataSource* FISFlagsBron = nullptr;
    int FOplAanbodInstelling = -1;
    int FHuidigeOpleiding = -1;
    TScreenData FData{this};
};
