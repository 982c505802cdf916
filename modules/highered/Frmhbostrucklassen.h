#pragma once
// The classes of the nursing programme at an institution
//
// THBOStrucKlassenForm ("Struc BVPK Klassen") works per institution of the
// structure's institution list. It lists the classes whose lessons fall in
// the chosen period (the school year at first, a semester, the work date,
// a period asked in a dialog, or the school year after or before), and can
// filter them on a location. Each class teaches one organised course unit:
// choosing the unit fills the lesson dates, which must lie within the
// unit's. "Vrije velden" and "Vrije parameters" take their captions from
// the institution's code table "HBVVC".

#include "Hbotraject.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>

class QAction;
class QLabel;
class QTabWidget;
class QWidget;
class TDataSet;
class TDataSource;
class TInstellingParamClientDataset;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBEdit;
class TQumoLookupEdit;
class THBOPeriodeBalk;

class THBOStrucKlassenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(THBOStrucKlassenForm)
public:
    explicit THBOStrucKlassenForm(QWidget* parent = nullptr);
    ~THBOStrucKlassenForm() override;

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSOnderdelen() const { return FOnderdelen; }
    TQumoClientDataSet* CDSVestigingen() const { return FVestigingen; }
    TQumoClientDataSet* CDSFilterVestigingen() const { return FFilterVestigingen; }
    TInstellingParamClientDataset* CDSLabels() const { return FLabels; }
    THBOPeriodeBalk* PeriodeBalk() const { return FBalk; }
    TQumoCustomLookupEdit* LUFilterVestiging() const { return FFilterVestiging; }
    QTabWidget* Pages() const { return FPages; }

    TKlasPeriode Periode() const { return FPeriode; }
    QDate BeginDatum() const { return FDatums.Begin; }
    QDate EindDatum() const { return FDatums.Einde; }
    // Chooses a period as its menu item does ("&Periode" asks the dates).
    void KiesPeriode(int tag);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    QWidget* BuildFiche();
    QWidget* BuildVrijeVelden();
    QWidget* BuildVrijeParameters();
    void ZetDatums();
    void KlassenAfterOpen();
    void FilterOpVestiging();
    void OnderdeelGewijzigd();
    void KlasBeforePost(TDataSet& dataSet);
    void PasLabelsToe();

    TQumoClientDataSet* FKlassen = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TQumoClientDataSet* FOnderdelen = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FFilterVestigingen = nullptr;
    TQumoClientDataSet* FLokalen = nullptr;
    QList<TInstellingParamClientDataset*> FParams;
    TInstellingParamClientDataset* FLabels = nullptr;

    THBOPeriodeBalk* FBalk = nullptr;
    TQumoCustomLookupEdit* FFilterVestiging = nullptr;
    QTabWidget* FPages = nullptr;
    TQumoDBEdit* FCode = nullptr;
    QList<QLabel*> FVeldLabels;
    QList<QLabel*> FParamLabels;
    QAction* FKopieren = nullptr;

    TKlasPeriode FPeriode = kpSchooljaar;
    Hbotraject::TPeriode FCustom;
    Hbotraject::TPeriode FDatums;
};
