#pragma once
// The Zerozu count of an arts school: the count of 1 October, of
// 1 February or the verifications after 1 February, prepared (job 16 and
// job 246 with its ten values, then the pupils counted on the date), built
// by the server (job 246), read back, checked and, without errors, written,
// marked as sent (job 181), backed up and copied to the community-education
// network when asked. The result page shows the shipment's tree.

#include "Frmzerozuzending.h"
#include "Dkotellingregels.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;
class TDKOZending;
class TDKOZendingFrame;

class TTellingDKOZendingForm : public TZerozuZendingForm
{
    QUMO_FORM_CLASS(TTellingDKOZendingForm)
public:
    explicit TTellingDKOZendingForm(QWidget* parent = nullptr);
    // Owns: the shipment built last.
    ~TTellingDKOZendingForm() override;

    void AExecuteExecute();
    void AExecuteUpdate();
    void SetDatum();
    // Locates the shipment row of the pupil.
    void PositionOnLLID(int llID);
    bool AllowsPrint() const override;

    int Jaar() const { return FJaar; }
    int JobID() const { return FJobID; }
    const QString& Filename() const { return FZendingFilename; }
    TDKOZending* Zending() const { return FZending.get(); }

    QRadioButton* RB1Oktober() const { return FRB1Oktober; }
    QRadioButton* RB1februari() const { return FRB1februari; }
    QRadioButton* RBNa1Februari() const { return FRBNa1Februari; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QWidget* TSPrepare() const { return FTSPrepare; }
    QWidget* TSResult() const { return FTSResult; }
    QLineEdit* EAantal() const { return FEAantal; }
    QAction* AExecute() const { return FAExecute; }
    QPushButton* BExecute() const { return FBExecute; }
    TDKOZendingFrame* FraZending() const { return FFraZending; }
    TQumoClientDataSet* CDSPrepareZending() const { return FCDSPrepareZending; }
    TQumoClientDataSet* CDSZending() const { return FCDSZending; }

protected:
    QString GetFileExt() override { return QStringLiteral("dkz"); }
    int GetJobType() override { return 246; }
    void APrepareExecute() override;
    void DoCleanJob() override;
    void InitDataModule() override;
    QString GetReportFileName(const QString& reportName) override;
    void showEvent(QShowEvent* event) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    QVariantList GetJobArgs() const;
    Dkotellingregels::TTelling Telling() const;
    void LESchooljaarChange();
    void ShowData();
    void ZendingBewaren();
    void GetBedragen();
    void GetExperimenten();
    void MaakZending();
    void PCZendingChange(int index);
    void QumoDBFormBeforePrint(const QString& reportName);
    void QumoDBFormGetPrintParams(QStringList& params);

    bool FReadingZending = false;
    std::unique_ptr<TDKOZending> FZending;
    int FJaar = 0;
    int FVorigeTab = 0;
    bool FTabTerug = false;
    QStringList FFoutenParams;
    // The remarks of the error list print, one per row.
    std::unique_ptr<TQumoClientDataSet> FCDSFouten;

    QRadioButton* FRB1Oktober = nullptr;
    QRadioButton* FRB1februari = nullptr;
    QRadioButton* FRBNa1Februari = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QWidget* FTSPrepare = nullptr;
    QWidget* FTSResult = nullptr;
    QLineEdit* FEAantal = nullptr;
    QAction* FAExecute = nullptr;
    QPushButton* FBExecute = nullptr;
    TDKOZendingFrame* FFraZending = nullptr;
    TQumoClientDataSet* FCDSSelectSchooljaar = nullptr;
    TQumoClientDataSet* FCDSPrepareZending = nullptr;
    TQumoClientDataSet* FCDSZending = nullptr;
    TQumoClientDataSet* FCDSInschrijvingsgelden = nullptr;
    TQumoClientDataSet* FCDSSelectExperimenten = nullptr;
    TQumoClientDataSet* FCDSFIND = nullptr;
    TQumoClientDataSet* FCDSDKTVW = nullptr;
    TQumoClientDataSet* FCDSDKVRW = nullptr;
};
