#pragma once
// "Klasnummers toekennen": the server gives the pupils of the ticked
// classes of an institution their class numbers from a date. "Voorbereiden"
// lists the classes (server job 14) and prepares job 3 with the options;
// "Toe&kennen" numbers the ticked classes (job 3), as often as the user
// likes; "Her&zetten", a change of institution, date or option and closing
// reset the screen and clean both jobs.

#include "widgets/Qumodbform.h"

#include <QDate>
#include <QVariant>

class QAction;
class QButtonGroup;
class QCheckBox;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TKlasnummersToekennenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKlasnummersToekennenForm)
public:
    static constexpr int JobKlasnummer = 3;
    static constexpr int JobKlasSelectielijst = 14;

    explicit TKlasnummersToekennenForm(QWidget* parent = nullptr);
    ~TKlasnummersToekennenForm() override;

    TQumoClientDataSet* CDSKeuzeInstelling = nullptr;
    TQumoClientDataSet* CDSKlasSelector = nullptr;
    TQumoClientDataSet* CDSKlasNummerenResult = nullptr;

    int JobID() const { return FJobID; }
    bool Prepared() const { return FPrepared; }
    // The indexes of the three options.
    int NummerenPer() const;
    int HerNummeren() const;
    int LoopbaanPer() const;
    void UpdateActions();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void PrepareExecute();
    void Prepare();
    void Assign();
    void Reset();
    void SelectAll(bool selected);
    void InstellingChange();
    void ShowResult();
    QVariant JobData14() const;
    QVariant JobData3() const;

    int FJobID = -1;
    qint64 FInstellingID = -1;
    bool FPrepared = false;
    bool FJob3Ran = false;
    bool FReset = false;
    TDataSource* FDSKlasSelector = nullptr;
    TQumoClientDataSet* FCDSAfdruk = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    QButtonGroup* FRGNummerenPer = nullptr;
    QButtonGroup* FRGHerNummeren = nullptr;
    QButtonGroup* FRGLoopbaanPer = nullptr;
    QCheckBox* FCBToonLeerlingen = nullptr;
    QToolButton* FBPrepare = nullptr;
    QAction* FAPrepareExecute = nullptr;
    QAction* FACancel = nullptr;
    QAction* FASelectAll = nullptr;
    QAction* FASelectNone = nullptr;
};
