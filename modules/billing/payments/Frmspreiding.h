#pragma once
// Spreading a pupil's payments ("Betalingen|Spreiding betalingen"): the
// invoice books (ToDetailboekSelFacBpForm), the pupils of the chosen book
// (ToLLDBForm, with the school-cost settlement from job 216) and the
// pupil's part payments over several paying parties with a test
// distribution (TfDeelbetalingForm).
//
// A pupil's spreading records belong to the book's main group (and part
// account, when the dossier uses part accounts) and apply to every book of
// that scope; a row made in another book of the scope is shown read-only
// here, and the server refuses to write it.

#include "books/Frmodetailboek.h"

#include <QVariantList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class ToDetailboekSelFacBpForm : public ToDetailboekSelFacForm
{
    QUMO_FORM_CLASS(ToDetailboekSelFacBpForm)
public:
    explicit ToDetailboekSelFacBpForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSOverzicht = nullptr;

protected:
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool DoBeforePrint(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
};

// What the pupil list hands to the screens it opens.
struct TSpreidingBronnen
{
    TDataSource* Boeken = nullptr;
    TDataSource* Leerlingen = nullptr;
};

class ToLLDBForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(ToLLDBForm)
public:
    explicit ToLLDBForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoDBgrid* GRLeerlingen = nullptr;

    void ZetBoeken(TDataSource* boeken, bool doelgroepen);
    int JobId() const { return FJobId; }
    const QVariantList& JobData() const { return FJobData; }

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    bool CanClose() override;
    void DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;

private:
    void CDSLeerlingenBeforeOpen();
    void SchoonJob();

    TQumoClientDataSet* CDSSchooljaar = nullptr;
    TQumoClientDataSet* CDSAfgepunt = nullptr;
    TQumoClientDataSet* CDSVerrekening = nullptr;
    TDataSource* FBoeken = nullptr;
    bool FDoelgroepen = false;
    qint64 FSchooljaar = -1;
    int FJobId = -1;
    QVariantList FJobData;
};

// The unallocated-payments test of the spreading screens: true when the
// pupil has no payment in the main group that settles no invoice; else the
// message is shown and the answer is false. `afgepunt` is the screen's
// dataset on "DSPAllesAfgepunt".
bool SpreidingAllesAfgepunt(TQumoClientDataSet& afgepunt, qint64 leerling, qint64 hoofdgroep);

class TfDeelbetalingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfDeelbetalingForm)
public:
    explicit TfDeelbetalingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDeelbetaling = nullptr;
    TQumoClientDataSet* CDSLeerlingAdres = nullptr;
    TQumoClientDataSet* CDSExternAdres = nullptr;
    TQumoDBgrid* GRDeelbetaling = nullptr;
    TQumoLookupEdit* LULeerlingAdres = nullptr;
    TQumoLookupEdit* LUExternAdres = nullptr;
    QLabel* LScope = nullptr;
    QTabWidget* PCDeelbetaling = nullptr;
    QPlainTextEdit* MTest = nullptr;
    QPushButton* BTest = nullptr;
    QPushButton* BTerug = nullptr;

    void ZetBronnen(const TSpreidingBronnen& bronnen);
    // The test distribution onto the test page.
    void Test();

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;

private:
    void ZetParameters(TQumoClientDataSet& dataSet);
    void NieuwRecord(TDataSet& dataSet);
    void VoorBewaren(TDataSet& dataSet);
    void NaBewaren(TDataSet& dataSet);
    bool AnderBoek() const;
    void WerkKnoppenBij();
    QString Boekwaarde(const char* field) const;
    QString Dossierwaarde(const char* field);

    TQumoClientDataSet* CDSDossier = nullptr;
    TQumoClientDataSet* CDSTest = nullptr;
    TSpreidingBronnen FBronnen;
    int FAantal = 0;
    bool FBezig = false;
};
