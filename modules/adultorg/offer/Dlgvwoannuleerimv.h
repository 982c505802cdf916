#pragma once
// The dialog that cancels an organised module variant known to Davinci,
// record by record: it counts the variant's department-id records per kind
// (certificates, participations, placements, lessons, the variant), in
// Davinci (states 3 to 5) and in the school's database, lets the user keep
// the school's records (to be reported again after corrections) or delete
// them, and runs job 393 once per record, kind after kind. The counts are
// read again after every run, also after one that failed, so a second run
// handles only what is still there.
//
//     TVWOAnnuleerIMVForm dialog;
//     dialog.Init(imv, school, instelling, afkorting, code, omschrijving, DMQumo());
//     dialog.ShowModal();
//
// The job id is taken at the first run and serves every run of the
// dialog; closing cleans job 393 with it (-1 when nothing ran).

#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TDMQumo;

class TVWOAnnuleerIMVForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOAnnuleerIMVForm)
public:
    explicit TVWOAnnuleerIMVForm(QWidget* parent = nullptr);

    void Init(int imvID, int schoolID, int instellingID, const QString& afkorting, const QString& code,
              const QString& omschrijving, TDMQumo* dataModule);

    // The department-id records of the variant ("DSPVWOSelectIMVAnnulatieData").
    TQumoClientDataSet* CDSAnnulatieData = nullptr;

    int JobID() const { return FJobID; }
    // The counts of a kind (in the order of Vwoannuleerimv::Soorten), -1 the totals.
    QLabel* LBDavinci(int soort) const;
    QLabel* LBQumo(int soort) const;
    QRadioButton* RBBehouden() const { return FRBBehouden; }
    QRadioButton* RBVerwijderen() const { return FRBVerwijderen; }
    QPushButton* BStart() const { return FBStart; }
    QProgressBar* PBTotaal() const { return FPBTotaal; }
    QProgressBar* PBSub() const { return FPBSub; }
    QLabel* LBAfkorting() const { return FLBAfkorting; }
    QLabel* LBCode() const { return FLBCode; }
    QLabel* LBOmschrijving() const { return FLBOmschrijving; }

    // Reads the records again and shows their counts.
    void LaadData();
    void Start();
    void UpdateStart();

protected:
    bool CanClose() override;

private:
    void Annuleer(int soort, const QString& behouden, int& totaal);
    void ZetBezig(bool bezig);

    int FIMVID = -1;
    int FSchoolID = -1;
    int FInstellingID = -1;
    int FJobID = -1;
    bool FMagStarten = true;
    TDMQumo* FDataModule = nullptr;
    QList<TQumoClientDataSet*> FKopieen;
    QList<int> FAantallen;
    QList<QLabel*> FDavinci;
    QList<QLabel*> FQumo;
    QLabel* FLBAfkorting = nullptr;
    QLabel* FLBCode = nullptr;
    QLabel* FLBOmschrijving = nullptr;
    QRadioButton* FRBBehouden = nullptr;
    QRadioButton* FRBVerwijderen = nullptr;
    QPushButton* FBStart = nullptr;
    QLabel* FLBTotaal = nullptr;
    QLabel* FLBSub = nullptr;
    QProgressBar* FPBTotaal = nullptr;
    QProgressBar* FPBSub = nullptr;
};
