#pragma once
// The yearly information shipment to the department: the means applied and
// transferred (dated 1 September of the school year) or the hours of
// practical subjects (dated 1 February after it), built by the server
// (job 137) after the usual preparation, read back, checked, written as a
// "zjm" file, zipped and backed up; the shipment is shown as a tree and its
// errors can be printed.

#include "Frmzerozuzending.h"

#include <QDate>
#include <QStringList>

#include <memory>

class QRadioButton;
class TDataSet;
class TQumoClientDataSet;
class TZerozuZending;
class TZerozuZendingFrame;

class TInlichtingenZendingForm : public TZerozuZendingForm
{
    QUMO_FORM_CLASS(TInlichtingenZendingForm)
public:
    static constexpr int JobZendingJaarlijkseMiddelen = 137;

    explicit TInlichtingenZendingForm(QWidget* parent = nullptr);
    ~TInlichtingenZendingForm() override;

    // The shipment date of the school year for a kind.
    static QDate ZendingDatum(int schooljaar, bool praktischeVakken);

    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QRadioButton* RBAangewend() const { return FRBAangewend; }
    QRadioButton* RBPraktischeVakken() const { return FRBPraktischeVakken; }
    QWidget* TSResultaat() const { return FTSResultaat; }
    TZerozuZendingFrame* ZendingFrame() const { return FFrame; }
    TZerozuZending* Zending() const { return FZending.get(); }
    TQumoClientDataSet* CDSZending() const { return FCDSZending; }
    QString ZendingTitel() const;
    const QString& Filename() const { return FZendingFilename; }
    const QString& Referentie() const { return FReferentie; }
    bool Aanmaken() const { return FAanmaken; }

    // "&Aanmaken": the shipment made, read, checked and written.
    void AAanmakenExecute();

    bool AllowsPrint() const override;

protected:
    QString GetFileExt() override { return QStringLiteral("zjm"); }
    int GetJobType() override { return JobZendingJaarlijkseMiddelen; }
    bool AllowPrepare() override { return true; }
    void APrepareExecute() override;
    void InitDataModule() override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void ButtonClicked();
    void SchooljaarChanged();
    void MaakZending();
    void ToonResultaat();
    void SetAanmaken(bool aanmaken);
    void BeforePrint(const QString& reportName);

    TQumoClientDataSet* FCDSSchooljaren = nullptr;
    TQumoClientDataSet* FCDSZending = nullptr;
    TQumoClientDataSet* FCDSMiddelen = nullptr;
    TQumoClientDataSet* FCDSOverdrachten = nullptr;
    std::unique_ptr<TQumoClientDataSet> FCDSFouten;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QRadioButton* FRBAangewend = nullptr;
    QRadioButton* FRBPraktischeVakken = nullptr;
    QWidget* FTSResultaat = nullptr;
    TZerozuZendingFrame* FFrame = nullptr;
    std::unique_ptr<TZerozuZending> FZending;
    bool FAanmaken = false;
    bool FBewaard = false;
};
