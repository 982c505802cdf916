#pragma once
// The coordination of a pupil's individual trajectory
//
// THBOTrajectCoordinatieForm ("BVPK Traject Coördinatie") opens from the
// overview of the pupils in an individual trajectory, which gives it the
// pupil (LL_ID), the institution (IS_ID), the HBO5 enrolment (HBI_ID) and
// the enrolment in the institution (IU_ID).
//
// "Opleidingsonderdelen" (shown first) lists the organised units of the
// pupil's trajectory parts that the pupil may still take up above the
// lines of the enrolment, with the total of their study points; the
// coordinator adds and removes lines (each organised unit once) and fixes
// the individual study programme with "ISP verwerken", which closes the
// screen. "Vrijstellingen" keeps the pupil's exemptions. Closing reads the
// overview again.

#include "widgets/Qumodbform.h"

#include <QVariant>

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class TDataSet;
class TDataSource;
class TQumoCachedClientDataSet;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoParamClientDataset;
class TRecSelectionManager;
class THBOVrijstellingenFrame;

class THBOTrajectCoordinatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(THBOTrajectCoordinatieForm)
public:
    explicit THBOTrajectCoordinatieForm(QWidget* parent = nullptr);
    ~THBOTrajectCoordinatieForm() override;

    static constexpr int TabOpleidingsonderdelen = 0;
    static constexpr int TabVrijstellingen = 1;

    TQumoClientDataSet* CDSVrijstellingen() const { return FVrijstellingen; }
    TQumoClientDataSet* CDSBeschikbaar() const { return FBeschikbaar; }
    TQumoClientDataSet* CDSLijnen() const { return FLijnen; }
    TQumoClientDataSet* CDSInschrijving() const { return FInschrijving; }
    TQumoParamClientDataset* CDSResultaten() const { return FResultaten; }
    TQumoParamClientDataset* CDSTypes() const { return FTypes; }
    TRecSelectionManager& SelectionManager() const { return *FManager; }
    TQumoDBgrid* GridBeschikbaar() const { return FGridBeschikbaar; }
    TQumoDBgrid* GridLijnen() const { return FGridLijnen; }
    QWidget* Midden() const { return FMidden; }
    QTabWidget* Pages() const { return FPages; }
    QLabel* LTotaal() const { return FTotaal; }
    int TotaalStudiepunten() const { return FTotaalPunten; }

    // The buttons of the middle row, as the user clicks them.
    void Toevoegen();
    void Verwijderen();
    void IspVerwerken();

    // The value a document of the screen is linked by: the enrolment's
    // HBI_ID for the key "HBI_ID"; null otherwise.
    QVariant DocumentLinkValue(const QString& keyName) const;
    // The parameters the screen's reports get.
    QStringList PrintParams();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    QWidget* BuildOpleidingsonderdelen();
    void PaginaGewijzigd(int index);
    void VernieuwOpleidingsonderdelen();
    void LijnBeforePost(TDataSet& dataSet);
    void BerekenTotaal();
    void UpdateKnoppen();
    QVariant MasterWaarde(const char* field) const;

    TQumoClientDataSet* FVrijstellingen = nullptr;
    TDataSource* FDSVrijstellingen = nullptr;
    TQumoCachedClientDataSet* FOnderdelen = nullptr;
    TQumoParamClientDataset* FTypes = nullptr;
    TQumoParamClientDataset* FResultaten = nullptr;
    TQumoClientDataSet* FBeschikbaar = nullptr;
    TDataSource* FDSBeschikbaar = nullptr;
    TQumoClientDataSet* FLijnen = nullptr;
    TDataSource* FDSLijnen = nullptr;
    TQumoClientDataSet* FAlleIngericht = nullptr;
    TQumoClientDataSet* FInschrijving = nullptr;
    std::unique_ptr<TRecSelectionManager> FManager;

    TDataSource* FLeerlingBron = nullptr;
    TDataSource* FInstellingBron = nullptr;
    TDataSource* FInschrijvingBron = nullptr;
    TDataSource* FInUitBron = nullptr;

    QTabWidget* FPages = nullptr;
    QWidget* FTabOnderdelen = nullptr;
    TQumoDBgrid* FGridBeschikbaar = nullptr;
    TQumoDBgrid* FGridLijnen = nullptr;
    QWidget* FMidden = nullptr;
    QPushButton* FToevoegen = nullptr;
    QPushButton* FVerwijderen = nullptr;
    QPushButton* FIsp = nullptr;
    QLabel* FTotaal = nullptr;
    THBOVrijstellingenFrame* FVrijstellingenFrame = nullptr;
    int FTotaalPunten = 0;
};
