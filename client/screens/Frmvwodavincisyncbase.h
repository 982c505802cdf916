#pragma once
// The base screen of the Davinci synchronisation screens of adult education:
// per institution, period, class and step, what was reported to the Davinci
// register, as the rows a server job prepares, with marks to send rows
// again. "&Ophalen" prepares the job for the step chosen then (its rows are
// the list) and locks the selection, the same button then says
// "&Leegmaken"; sending executes the job for the rows marked "+" and brings
// the screen back to selecting, whatever happened. The job id is taken at
// the first fetch and kept for the screen's life; a later fetch,
// "&Leegmaken" and closing clean the job first. A double click shows the
// calls of the row's object.
//
//     class TSyncForm : public TVWODavinciSyncBaseForm
//     {
//     public:
//         explicit TSyncForm(QWidget* parent = nullptr)
//             : TVWODavinciSyncBaseForm(parent, 354, {S("Stap 1: Lessen")}, S("Ver&sturen"))
//         {
//             CDSLessen = AddLijst("DSPDavinciStrucSyncLes", "CDSLessen");
//             Start();
//         }
//         QVariantList JobWaarden() const override;
//         THistoriek Historiek() const override;
//     protected:
//         TQumoClientDataSet* LijstVanStap(int stap) const override { return CDSLessen; }
//     };
//
// The derived screen adds its lists (AddLijst) and its own controls (into
// SelectieLayout's free row 1, column 4 and rows from 6, and AddKnop), then
// calls Start. The institution look-up lists the institutions of the master
// browser (Adminprefs::InitInstellingLookup).

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoDBMemo;
class TQumoLookupEdit;

class BASESCREENS_EXPORT TVWODavinciSyncBaseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWODavinciSyncBaseForm)
public:
    // The calls dialog of a row.
    struct THistoriek
    {
        QString Header;
        QString Provider;
        QString Params;
    };

    TQumoClientDataSet* CDSKlassen = nullptr;

    TQumoClientDataSet* ActiveCDS() const { return FActief; }
    int JobID() const { return FJobID; }
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    // The chosen step (its position).
    int Stap() const;
    bool Opgehaald() const { return FOpgehaald; }
    QString PeriodeTitel() const;
    // No rows open, and for "Periode" both dates filled.
    virtual bool DataOK() const;
    // The job data of a fetch and a send.
    virtual QVariantList JobWaarden() const = 0;
    // The calls dialog of the current row; empty provider: none.
    virtual THistoriek Historiek() const = 0;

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
    // The steps of "Keuze controle", the job and the caption of sending;
    // the classes of the class search come from `klassenProvider`
    // (parameters IS_ID, BEGINDATUM, EINDDATUM and ExtraKlassenParams).
    TVWODavinciSyncBaseForm(QWidget* parent, int jobType, const QStringList& stappen, const QString& versturen,
                            const char* klassenProvider);

    // A list of job rows (id J_ID, tick J_BOOLEAN1, parameter JobID).
    TQumoClientDataSet* AddLijst(const char* provider, const char* name);
    // A button after the common ones.
    QPushButton* AddKnop(const QString& caption, const QString& name);
    // The selection panel's grid: row 0 institution, 2 period, 3 class, 4
    // and 5 the dates, column 3 the steps, (0, 4) "Toon enkel fouten".
    QGridLayout* SelectieLayout() const { return FSelectieLayout; }
    // Sets the dates of the work year and applies period and step: the end
    // of the derived screen's constructor.
    void Start();

    // The list of a step.
    virtual TQumoClientDataSet* LijstVanStap(int stap) const = 0;
    // Raises when the fetch may not go.
    virtual void ControleerOphalen() {}
    // Further parameters of the class list (compared before it is read again).
    virtual QVariantMap ExtraKlassenParams() const { return {}; }
    // Hooks after a choice; each is followed by UpdateKnoppen.
    virtual void InstellingGekozen() {}
    virtual void KlasGekozen(int klas) { Q_UNUSED(klas); }
    virtual void PeriodeGekozen(bool eigenPeriode) { Q_UNUSED(eigenPeriode); }
    virtual void StapGekozen() {}
    virtual void KnoppenBijgewerkt(bool open) { Q_UNUSED(open); }

    // Sends with other job data (the derived screen's variants).
    void Versturen(const QVariantList& waarden);
    // Sets the title from the two dates.
    void ZetTitel();
    void ZetDatums(const QDate& begin, const QDate& eind);
    int ISID() const;
    int SCID() const;
    int KlasID() const;
    bool Bezig() const { return FBezig; }
    // Reads the classes again when institution, dates or the extra
    // parameters changed (the chosen class goes then).
    void HerlaadKlassen();

    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void ZetActief(TQumoClientDataSet* lijst);
    void ZetSelectieAan(bool aan);
    void ClearData();
    void SetPeriode();
    void DatumGewijzigd();
    void KiesStap();
    void KiesInstelling();
    void KiesKlas();

    int FJobType = 0;
    QList<TQumoClientDataSet*> FLijsten;
    TQumoClientDataSet* FActief = nullptr;
    TDataSource* FDSActief = nullptr;
    QWidget* FPSelectie = nullptr;
    QGridLayout* FSelectieLayout = nullptr;
    QHBoxLayout* FKnoppen = nullptr;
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
    int FJobID = 0;
    QDate FBeginDatum;
    QDate FEindDatum;
    bool FOpgehaald = false;
    bool FBezig = false;
};
