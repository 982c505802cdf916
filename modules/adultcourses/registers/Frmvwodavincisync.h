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

#include "Frmvwodavincisyncbase.h"
#include "types/Davinciperiode.h"

#include <QDate>
#include <QString>
#include <QVariantList>

class QCheckBox;
class QLabel;
class QPushButton;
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
using THistoriek = TVWODavinciSyncBaseForm::THistoriek;

} // namespace Frmvwodavincisync

class TVWODavinciSynchronisatieForm : public TVWODavinciSyncBaseForm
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

    // The eight values of job 355 (the support variant's order with
    // `support`).
    QVariantList JobWaarden() const override { return JobWaarden(false); }
    QVariantList JobWaarden(bool support) const;
    bool DataOK() const override;
    // Whether the user has the support right (the support actions show).
    bool HeeftSupportRecht() const;
    THistoriek Historiek() const override;

    TQumoLookupEdit* LEVestiging() const { return FLEVestiging; }
    QCheckBox* CBEnkelMislukt() const { return FCBEnkelMislukt; }
    QPushButton* BOpnieuwVersturen() const { return BVersturen(); }
    QPushButton* BRaadpleegGRP() const { return FBRaadpleegGRP; }
    QPushButton* BSelectieCreated() const { return FBCreated; }
    QPushButton* BFixQuery() const { return FBFixQuery; }
    QLabel* LBNota() const { return FLBNota; }

    void OpnieuwVersturen() { Versturen(); }
    void SelectieCreated();
    void RaadpleegGRP();
    void MaakFixQuery();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TQumoClientDataSet* LijstVanStap(int stap) const override;
    void ControleerOphalen() override;
    QVariantMap ExtraKlassenParams() const override;
    void InstellingGekozen() override;
    void KlasGekozen(int klas) override;
    void PeriodeGekozen(bool eigenPeriode) override;
    void StapGekozen() override;
    void KnoppenBijgewerkt(bool open) override;

private:
    void ZetVeldenCursist(TDataSet& ds);
    void ZetVeldenParticipaties(TDataSet& ds);
    void ZetVeldenStudiebewijzen(TDataSet& ds, bool vrijstellingen);
    void KiesVestiging();
    int VPID() const;
    void ZetSupportZichtbaar();

    TQumoClientDataSet* FCDSVestigingen = nullptr;
    TQumoLookupEdit* FLEVestiging = nullptr;
    QCheckBox* FCBEnkelMislukt = nullptr;
    QLabel* FLBNota = nullptr;
    QPushButton* FBRaadpleegGRP = nullptr;
    QPushButton* FBCreated = nullptr;
    QPushButton* FBFixQuery = nullptr;
};
