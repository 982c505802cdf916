#pragma once
// The Davinci screens of the adult-education structure, under
// "Schoolstructuur|Davinci":
//
// TVWOStrucDavinciSynchronisatieForm: what an institution reported of its
//   organised training variants (step 1), organised module variants (step 2)
//   and lessons (step 3) in a period, with the result of each object's last
//   call; ticked rows are sent again. All work is server job 354:
//   "&Ophalen" prepares it for the step chosen then (its rows are the list),
//   "Ver&sturen" executes it for the rows marked "+" and brings the screen
//   back to selecting, whatever happened. The job id is taken at the first
//   fetch and kept for the screen's life; a later fetch, "&Leegmaken" and
//   closing clean the job first. A double click shows the calls of the
//   row's object.
// TVWODavinciSyncStrucVerwijderForm: the failed cancellations of lessons,
//   organised module variants and organised training variants (job 377,
//   kinds 4, 5 and 6), resent when ticked.
// TVWOStrucDavinciCallsForm: the calls of a school per kind of structure
//   object in a span, with status, result and call type in words.
// TVWORegistreerOverdrachtenForm: the transfers of teaching hours of an
//   institution in the work year; a saved one is ready for Davinci.

#include "Frmvwodavincicallsbase.h"
#include "Frmvwodavincisyncverwijderbase.h"
#include "Vwodavincistruc.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TQumoDBCheckBox;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoDBMemo;
class TQumoLookupEdit;

class TVWOStrucDavinciSynchronisatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOStrucDavinciSynchronisatieForm)
public:
    explicit TVWOStrucDavinciSynchronisatieForm(QWidget* parent = nullptr);

    // The rows of each step.
    TQumoClientDataSet* CDSOpleiding = nullptr;
    TQumoClientDataSet* CDSModuleVar = nullptr;
    TQumoClientDataSet* CDSLessen = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;

    TQumoClientDataSet* ActiveCDS() const { return FActief; }
    int JobID() const { return FJobID; }
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    // The chosen step, 0 to 2.
    int Stap() const;
    QVariantList JobWaarden() const;
    bool Opgehaald() const { return FOpgehaald; }
    // The calls dialog of the current row; empty provider: none.
    Vwodavincistruc::THistoriek Historiek() const;

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LEKlas() const { return FLEKlas; }
    QComboBox* CBPeriode() const { return FCBPeriode; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    QRadioButton* RBStap(int index) const { return FStappen.value(index); }
    QCheckBox* CBEnkelFouten() const { return FCBEnkelFouten; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BVersturen() const { return FBVersturen; }
    QPushButton* BSelectieAlles() const { return FBAlles; }
    QPushButton* BSelectieNiets() const { return FBNiets; }
    QPushButton* BVerbergSelectie() const { return FBVerberg; }
    QWidget* PSelectie() const { return FPSelectie; }
    QLabel* LBTitel() const { return FLBTitel; }
    TQumoDBgrid* Grid() const { return FGrid; }

    void Ophalen();
    void Leegmaken();
    void Versturen();
    void Selecteer(bool aan);
    void ToonCalls();
    void UpdateKnoppen();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    TQumoClientDataSet* MaakLijst(const char* provider, const char* name);
    TQumoClientDataSet* LijstVanStap() const;
    void ZetSelectieAan(bool aan);
    void ClearData();
    void SetPeriode();
    void DatumGewijzigd();
    void KiesStap();
    void KiesInstelling();
    void KiesKlas();
    void HerlaadKlassen();
    int ISID() const;
    int SCID() const;
    int KlasID() const;

    TQumoClientDataSet* FActief = nullptr;
    TDataSource* FDSActief = nullptr;
    QWidget* FPSelectie = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEKlas = nullptr;
    QLabel* FLBKlas = nullptr;
    QComboBox* FCBPeriode = nullptr;
    QLabel* FLBVan = nullptr;
    QLabel* FLBTot = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QList<QRadioButton*> FStappen;
    QCheckBox* FCBEnkelFouten = nullptr;
    QLabel* FLBTitel = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBVersturen = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QPushButton* FBVerberg = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoDBMemo* FMDetails = nullptr;
    int FJobID = -1;
    QDate FBeginDatum;
    QDate FEindDatum;
    bool FOpgehaald = false;
    bool FBezig = false;
};

// "Keuze controle": lessons (4), organised module variants (5), organised
// training variants (6).
class TVWODavinciSyncStrucVerwijderForm : public TVWODavinciSyncVerwijderBaseForm
{
    QUMO_FORM_CLASS(TVWODavinciSyncStrucVerwijderForm)
public:
    explicit TVWODavinciSyncStrucVerwijderForm(QWidget* parent = nullptr);

    int GetSyncTYpe() override { return KeuzeControleTag(); }
};

class TVWOStrucDavinciCallsForm : public TVWODavinciCallsBaseForm
{
    QUMO_FORM_CLASS(TVWOStrucDavinciCallsForm)
public:
    explicit TVWOStrucDavinciCallsForm(QWidget* parent = nullptr);

    enum TSoort : int { skOpleidingen, skModuleVarianten, skLessen };

    THistoriek Historiek() const override;

protected:
    void ZetVelden(TDataSet& ds, int soort) override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    QString MasterISID() const;

    TDataSource* FMasterIS = nullptr;
};

class TVWORegistreerOverdrachtenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWORegistreerOverdrachtenForm)
public:
    explicit TVWORegistreerOverdrachtenForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOverdrachten = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;
    TQumoClientDataSet* CDSScholen = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSSoorten = nullptr;

    TQumoDBCheckBox* CBKlaarVoorDavinci() const { return FCBKlaar; }
    QAction* ADavinciCommunicatie() const { return FADavinci; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    TQumoLookupEdit* LESoort() const { return FLESoort; }
    TQumoLookupEdit* LEOntvanger() const { return FLEOntvanger; }

    void DavinciCommunicatie();
    void UpdateKlaar();

protected:
    void InitDataModule() override;

private:
    void SchooljarenGeopend();
    void ZetVelden(TDataSet& ds);

    TDataSource* FDSOverdrachten = nullptr;
    TQumoDBCheckBox* FCBKlaar = nullptr;
    QAction* FADavinci = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoLookupEdit* FLESoort = nullptr;
    TQumoLookupEdit* FLEOntvanger = nullptr;
};
