#pragma once
// The career manager of an adult-education enrolment.
//
// "Cursist LoopbaanBeheerder" ends career lines of one enrolment before
// their end, by a class change (action 0: job-data rows of job 347 for the
// enrolment wizard in class-change mode, which the caller opens next) or an
// early withdrawal (action 1: job 321 "VWO vervroegd uitschrijven", run
// here). It shows what was paid for the chosen lines, proposes the refund of
// the official fee, the extra fee and the materials, and lets the secretary
// adjust it and have refund lines made with a payment method and location.
//
//     TVWOLoopbaanBeheerderForm dialoog(this);
//     dialoog.SetDataModule(session);
//     dialoog.SetActie(TVWOLoopbaanBeheerderForm::ActieUitschrijven);
//     dialoog.SetSelectie({S("97401")});
//     dialoog.SetJobID(jobID);                  // the caller keeps it too
//     dialoog.SetVWIID(vwiID);
//     dialoog.SetServerDatum(connection.GetServerDatum());
//     dialoog.SetWisRecht((session.GetRights(S("TVWOCursistVWOInschrijvingenForm")) & 8) != 0);
//     dialoog.InitWizard();
//     dialoog.SetExportReferentie(-1);          // a withdrawal only
//     dialoog.SetDefBetaalwijze(id); dialoog.SetDefVP(id); dialoog.SetAddBetaling(true);
//     if (dialoog.exec() == QDialog::Accepted) ... dialoog.KlaswisselDatum() ...
//
// Amounts are currencies. The checks at execution show their message and
// keep the dialog open; a server error of job 321 leaves the job uncleaned.

#include "rtl/Currency.h"
#include "widgets/Qumodlg.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TDataSource;
class TDMQumo;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBDateEdit;
class TQumoDBgrid;

class TVWOLoopbaanBeheerderForm : public TQumoDlg
{
public:
    static constexpr int ActieKlaswissel = 0;
    static constexpr int ActieUitschrijven = 1;

    explicit TVWOLoopbaanBeheerderForm(QWidget* parent = nullptr);

    // The inputs, in the order the caller sets them.
    void SetDataModule(TDMQumo& session);
    void SetActie(int actie) { FActie = actie; }
    void SetSelectie(const QStringList& loopbaanIDs) { FSelectie = loopbaanIDs; }
    void SetJobID(int jobID) { FJobID = jobID; }
    void SetVWIID(int vwiID);
    void SetServerDatum(const QDate& datum) { FServerDatum = datum; }
    void SetWisRecht(bool recht) { FWisRecht = recht; }
    void InitWizard();
    void SetExportReferentie(int referentie) { FExportReferentie = referentie; }
    void SetDefBetaalwijze(int id);
    void SetDefVP(int id);
    void SetAddBetaling(bool aan);

    int Actie() const { return FActie; }
    int JobID() const { return FJobID; }
    int VWIID() const { return FVWIID; }
    // After OK of a class change: the date the lines stop.
    QDate KlaswisselDatum() const { return FKlaswisselDatum; }

    // What the dialog keeps of the selection and the refund.
    Currency SelectieTotaal() const { return FSelTotaal; }
    Currency SelectieOfficieel() const { return FSelOfficieel; }
    Currency SelectieExtra() const { return FSelExtra; }
    Currency SelectieMateriaal() const { return FSelMateriaal; }
    Currency TeruggaveTotaal() const { return FTerugTotaal; }
    Currency TeruggaveOfficieel() const { return FTerugOfficieel; }
    Currency TeruggaveExtra() const { return FTerugExtra; }
    Currency TeruggaveMateriaal() const { return FTerugMateriaal; }
    Currency AdministratieveKost() const { return FAdmKost; }
    bool HVN() const { return FHVN; }
    bool Geexporteerd() const { return FGeexporteerd; }

    TQumoDBDateEdit* Datum() const { return FDatum; }
    QLabel* DatumLabel() const { return FDatumLabel; }
    TQumoDBgrid* Loopbanen() const { return FGLoopbanen; }
    TQumoDBgrid* Materialen() const { return FGMaterialen; }
    QLineEdit* TeruggaveOfficieelEdit() const { return FETerugOfficieel; }
    QLineEdit* TeruggaveExtraEdit() const { return FETerugExtra; }
    QLineEdit* AdmKostEdit() const { return FEAdmKost; }
    QCheckBox* Terugbetalingslijnen() const { return FCBLijnen; }
    QCheckBox* Wissen() const { return FCBWissen; }
    TQumoCustomLookupEdit* Betaalwijze() const { return FBetaalwijze; }
    TQumoCustomLookupEdit* Vestiging() const { return FVestiging; }
    TQumoCustomLookupEdit* Motivatie() const { return FMotivatie; }
    QPushButton* Uitvoeren() const { return FBUitvoeren; }
    QWidget* SelectiePanel() const { return FPSelectie; }
    QWidget* TeruggavePanel() const { return FPTeruggave; }
    TQumoClientDataSet* CDSLoopbanen() const { return FLoopbanen; }
    TQumoClientDataSet* CDSMaterialen() const { return FMaterialen; }
    TQumoClientDataSet* CDSJobData() const { return FJobData; }

    // The execute button as the rule has it.
    void UpdateUitvoeren();

private:
    struct TLijnBedragen
    {
        Currency Totaal;           // every to-pay line of the career
        Currency Officieel;        // types 0, 3, 6 and 8
        Currency Extra;            // types 2 and 5
        Currency Bedrag;           // types 0, 2, 3, 5, 6 and 8 (VL_BEDRAG)
        Currency Materiaal;        // types 1 and 4 (VL_BEDRAGMAT)
        Currency OfficieelKlaswissel; // types 0, 3 and 6
        Currency ExtraKlaswissel;  // type 2
    };

    void OpenDataSets();
    void LeesTeBetalen();
    void Markeer(int loopbaanID);
    bool MagMarkeren(TDataSet& loopbanen);
    void Herbereken();
    void HerberekenMaterialen();
    void ToonBedragen();
    void TeruggaveVerlaten();
    void ControleerTeruggave(bool melden, bool& ok);
    QList<int> Geselecteerd() const;
    void Uitvoeren_();
    void Klaswissel();
    void Uitschrijven();
    void MeldWachtlijsten();
    void LijnenChanged();
    Currency Bedrag(QLineEdit* edit) const;

    TScreenData FData{this};
    TDMQumo* FSession = nullptr;
    TQumoClientDataSet* FInfo = nullptr;
    TQumoClientDataSet* FTeBetalen = nullptr;
    TQumoClientDataSet* FLoopbanen = nullptr;
    TQumoClientDataSet* FTarieven = nullptr;
    TQumoClientDataSet* FMaterialen = nullptr;
    TQumoClientDataSet* FBetaalwijzen = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FRedenen = nullptr;
    TQumoClientDataSet* FWachtlijst = nullptr;
    TQumoClientDataSet* FJobData = nullptr;
    TQumoClientDataSet* FInschrijvingsMateriaal = nullptr;

    QLabel* FDatumLabel = nullptr;
    TQumoDBDateEdit* FDatum = nullptr;
    QLabel* FLCursist = nullptr;
    QLabel* FLOpleiding = nullptr;
    QLabel* FLInschrijving = nullptr;
    QLabel* FLBetaald = nullptr;
    QLabel* FLTeBetalen = nullptr;
    TQumoDBgrid* FGLoopbanen = nullptr;
    TQumoDBgrid* FGMaterialen = nullptr;
    QWidget* FPSelectie = nullptr;
    QLabel* FLSelTotaal = nullptr;
    QLabel* FLSelOfficieel = nullptr;
    QLabel* FLSelExtra = nullptr;
    QLabel* FLSelMateriaal = nullptr;
    QWidget* FPTeruggave = nullptr;
    QLabel* FLTerugTotaal = nullptr;
    QLineEdit* FETerugOfficieel = nullptr;
    QLineEdit* FETerugExtra = nullptr;
    QLabel* FLTerugMateriaal = nullptr;
    QLabel* FLAdmKost = nullptr;
    QLineEdit* FEAdmKost = nullptr;
    QCheckBox* FCBLijnen = nullptr;
    TQumoCustomLookupEdit* FBetaalwijze = nullptr;
    TQumoCustomLookupEdit* FVestiging = nullptr;
    TQumoCustomLookupEdit* FMotivatie = nullptr;
    QCheckBox* FCBWissen = nullptr;
    QPushButton* FBUitvoeren = nullptr;

    int FActie = -1;
    QStringList FSelectie;
    int FJobID = -1;
    int FVWIID = 0;
    QDate FServerDatum;
    bool FWisRecht = false;
    int FExportReferentie = -1;

    QHash<int, TLijnBedragen> FPerLoopbaan;
    Currency FSelTotaal, FSelOfficieel, FSelExtra, FSelMateriaal;
    Currency FTerugTotaal, FTerugOfficieel, FTerugExtra, FTerugMateriaal;
    Currency FAdmKost;
    bool FHVN = false;
    bool FGeexporteerd = false;
    bool FWisToegestaan = false;
    QDate FKlaswisselDatum;
    bool FGeinitialiseerd = false;
    // While the dialog marks lines itself (no selection rules).
    bool FIntern = false;
};
