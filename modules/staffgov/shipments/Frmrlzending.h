#pragma once
// The RL shipment of one institution ("Zerozu|Nieuwe zending aanmaken|per
// instelling"): job 66 gathers the institution's RL documents that are
// ready to go, the user ticks which go, the server writes their lines under
// a new document, the screen reads them back into a staff shipment, checks
// them, writes the zipped file into the institution's Zerozu folder and
// confirms the shipment. After a shipment without errors it mails, offers
// for signing and prints the RL's as its kept settings say, and copies the
// file to the community education network when the institution asks so.
//
//     "V&oorbereiden"  job 66 prepared, rows read      (idle -> prepared)
//     "Aanma&ken"      ticks sent, lines written,       (prepared -> written,
//                      read back, checked, file, commit  or stays prepared)
//     "&Leegmaken"     job cleaned, rows closed         (-> idle)

#include "Frmrlzendingbasis.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <memory>

class QFormLayout;
class QCheckBox;
class QLabel;
class QToolButton;
class QWidget;
class TQumoClientDataSet;
class TQumoLookupEdit;
class TQumoMassMailer;

class TRLZendingForm : public TRLZendingBasisForm
{
    QUMO_FORM_CLASS(TRLZendingForm)
public:
    explicit TRLZendingForm(QWidget* parent = nullptr);
    // Owns: the shipment's server job, cleaned with the not-written flag.
    ~TRLZendingForm() override;

    // The state of the screen.
    int ISFlags() const { return FISFlags; }
    int ISFlags2() const { return FISFlags2; }
    const QString& ISZerozuMap() const { return FZerozuMap; }
    const QString& ZendingFilename() const { return FZendingFilename; }
    bool ZendingWritten() const { return FZendingWritten; }
    int WCount() const { return FWCount; }
    int ECount() const { return FECount; }

    // The job's eight values as the screen sends them now.
    QVariantList JobData() const;

    // --- digital signing of the current row's RL
    QString PackageName(const QString& reportDefinition) override;
    TField* GetInstellingIDField() override;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    void DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                 const QString& fileName) override;
    void showEvent(QShowEvent* event) override;

private:
    void BouwKeuze(QWidget* top, QFormLayout* form) override;
    void BouwOpties(QWidget* top, QFormLayout* form) override;
    void UpdateActions() override;
    void InstellingChange();
    void BepaalZerozuMap();
    void Prepare() override;
    void Create() override;
    void ReadBack();
    bool Analyse();
    void Write();
    void Mail();
    void MailLoop(TQumoMassMailer& mailer) override;
    void PrintLoop(TPrintMode mode, const QString& fileName);
    void CopyToGO();
    void Reset() override;
    void SelectAll(bool ticked) override;
    void StartZerozu();
    void EnableZerozuButton();
    QString InstellingMailTekst();

    int FISFlags = 0;
    int FISFlags2 = 0;
    int FFlags = 0;
    bool FTestZending = false;

    TQumoClientDataSet* FCDSSelectInstelling = nullptr;
    TQumoClientDataSet* FCDSZerozuMap = nullptr;

    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstelling = nullptr;
    QCheckBox* FCBTestZending = nullptr;
    QLabel* FLReferentie = nullptr;
    QCheckBox* FCBGOZending = nullptr;
    QCheckBox* FCBPiloot = nullptr;
    QToolButton* FSBZerozu = nullptr;
};
