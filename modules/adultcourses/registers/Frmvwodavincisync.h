#pragma once
// What an adult-education institution reported to the Davinci register in
// its six steps (registered person, registrations, placements,
// participations, certificates, exemptions) for a period, sending ticked
// rows again, and the call history of a row. All work is server job 355:
// "&Ophalen" prepares it (the job's rows are the list of the step),
// "Opnieuw ver&sturen" executes it for the ticked rows and brings the
// screen back to selecting, whatever happened. The support actions (set
// objects to created, the fix statement on the clipboard) are offered to
// users with the edit right on TVWODavinciSynchronisatieSupport only; the
// server refuses the support variant of the job to anyone else.
//
// The job id is taken at the first fetch and kept for the screen's life;
// every later fetch, "&Leegmaken" and closing clean the job first.

#include "types/Davinciperiode.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>
#include <QVariantList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoDBMemo;
class TQumoLookupEdit;

namespace Frmvwodavincisync {

inline constexpr int JobDavinciSync = 355;
inline constexpr auto SupportRights = "TVWODavinciSynchronisatieSupport";

// The items of "&Periode" and their dates (shared with the structure's
// synchronisation).
using Davinciperiode::TPeriode;
using Davinciperiode::pSchooljaar;
using Davinciperiode::p1steSemester;
using Davinciperiode::p2deSemester;
using Davinciperiode::pHuidig;
using Davinciperiode::pPeriode;
using Davinciperiode::pVolgendSchooljaar;
using Davinciperiode::Periodes;
using Davinciperiode::PeriodeDatums;
using Davinciperiode::PeriodeTitel;
// The participation check before a fetch of step 4; empty when it may go.
QString ControleerParticipaties(bool klasGekozen, const QDate& begin, const QDate& eind, bool enkelFouten,
                                bool enkelMislukt);
// The fix statement for a row's detail text: empty when the text does not
// hold "davinciobjectid=" and "[PLA0078]" or "[PLA0004]".
QString FixStatement(const QString& memo, qint64 objectID);
// The calls dialog of a row: header, provider and parameters.
struct THistoriek
{
    QString Header;
    QString Provider;
    QString Params;
};

} // namespace Frmvwodavincisync

class TVWODavinciSynchronisatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWODavinciSynchronisatieForm)
public:
    explicit TVWODavinciSynchronisatieForm(QWidget* parent = nullptr);

    // The lists: careers (steps 1 to 3), participations, certificates and
    // exemptions.
    TQumoClientDataSet* CDSCursist = nullptr;
    TQumoClientDataSet* CDSParticipaties = nullptr;
    TQumoClientDataSet* CDSStudiebewijzen = nullptr;
    TQumoClientDataSet* CDSVrijstellingen = nullptr;
    // The call record "Raadpleeg GRP" inserts in.
    TQumoClientDataSet* CDSWebservicecall = nullptr;

    TQumoClientDataSet* ActiveCDS() const { return FActief; }
    int JobID() const { return FJobID; }
    QDate BeginDatum() const { return FBeginDatum; }
    QDate EindDatum() const { return FEindDatum; }
    // The chosen step, 0 to 5.
    int Stap() const;
    // The eight values of job 355 (the support variant's order with
    // `support`).
    QVariantList JobWaarden(bool support = false) const;
    bool DataOK() const;
    bool Opgehaald() const { return FOpgehaald; }
    QString PeriodeTitel() const;
    // Whether the user has the support right (the support actions show).
    bool HeeftSupportRecht() const;
    // The calls dialog of the current row; empty provider: none.
    Frmvwodavincisync::THistoriek Historiek() const;

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LEVestiging() const { return FLEVestiging; }
    TQumoLookupEdit* LEKlas() const { return FLEKlas; }
    QComboBox* CBPeriode() const { return FCBPeriode; }
    TQumoDBDateEdit* DEVan() const { return FDEVan; }
    TQumoDBDateEdit* DETot() const { return FDETot; }
    QRadioButton* RBStap(int index) const { return FStappen.value(index); }
    QCheckBox* CBEnkelFouten() const { return FCBEnkelFouten; }
    QCheckBox* CBEnkelMislukt() const { return FCBEnkelMislukt; }
    QPushButton* BOphalen() const { return FBOphalen; }
    QPushButton* BOpnieuwVersturen() const { return FBOpnieuw; }
    QPushButton* BSelectieAlles() const { return FBAlles; }
    QPushButton* BSelectieNiets() const { return FBNiets; }
    QPushButton* BVerbergSelectie() const { return FBVerberg; }
    QPushButton* BRaadpleegGRP() const { return FBRaadpleegGRP; }
    QPushButton* BSelectieCreated() const { return FBCreated; }
    QPushButton* BFixQuery() const { return FBFixQuery; }
    QWidget* PSelectie() const { return FPSelectie; }
    QLabel* LBTitel() const { return FLBTitel; }
    QLabel* LBNota() const { return FLBNota; }
    TQumoDBgrid* Grid() const { return FGrid; }

    // The actions, as their buttons run them.
    void Ophalen();
    void Leegmaken();
    void OpnieuwVersturen();
    void SelectieCreated();
    void Selecteer(bool aan);
    void RaadpleegGRP();
    void MaakFixQuery();
    void ToonCalls();
    void UpdateKnoppen();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TQumoClientDataSet* MaakLijst(const char* provider, const char* name);
    void ZetVeldenCursist(TDataSet& ds);
    void ZetVeldenParticipaties(TDataSet& ds);
    void ZetVeldenStudiebewijzen(TDataSet& ds, bool vrijstellingen);
    void SetActiveCDS();
    void ClearData();
    void ZetSelectieAan(bool aan);
    void Versturen(bool support);
    void SetPeriode();
    void KiesStap();
    void DatumGewijzigd();
    void KiesInstelling();
    void KiesVestiging();
    void KiesKlas();
    void HerlaadKlassen();
    int ISID() const;
    int SCID() const;
    int VPID() const;
    int KlasID() const;
    void ZetSupportZichtbaar();

    TQumoClientDataSet* FActief = nullptr;
    TDataSource* FDSActief = nullptr;
    TQumoClientDataSet* FCDSVestigingen = nullptr;
    TQumoClientDataSet* FCDSKlassen = nullptr;
    QWidget* FPSelectie = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLEVestiging = nullptr;
    TQumoLookupEdit* FLEKlas = nullptr;
    QLabel* FLBKlas = nullptr;
    QComboBox* FCBPeriode = nullptr;
    QLabel* FLBVan = nullptr;
    QLabel* FLBTot = nullptr;
    TQumoDBDateEdit* FDEVan = nullptr;
    TQumoDBDateEdit* FDETot = nullptr;
    QGroupBox* FRGKeuze = nullptr;
    QList<QRadioButton*> FStappen;
    QCheckBox* FCBEnkelFouten = nullptr;
    QCheckBox* FCBEnkelMislukt = nullptr;
    QLabel* FLBNota = nullptr;
    QLabel* FLBTitel = nullptr;
    QPushButton* FBOphalen = nullptr;
    QPushButton* FBOpnieuw = nullptr;
    QPushButton* FBAlles = nullptr;
    QPushButton* FBNiets = nullptr;
    QPushButton* FBVerberg = nullptr;
    QPushButton* FBRaadpleegGRP = nullptr;
    QPushButton* FBCreated = nullptr;
    QPushButton* FBFixQuery = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoDBMemo* FMDetails = nullptr;
    int FJobID = 0;
    QDate FBeginDatum;
    QDate FEindDatum;
    bool FOpgehaald = false;
    bool FBezig = false;
};
