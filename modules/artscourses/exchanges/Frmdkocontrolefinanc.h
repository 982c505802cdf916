#pragma once
// "DKO Hulpschermen Controle financierbaarheid": before a department count
// the arts school walks, step by step, the enrolments that would make its
// count wrong; server job 268 prepares the findings of a step per grouping
// with its proposals, the user ticks rows and the server corrects the
// ticked rows of the grouping shown. The job id lives as long as the screen.

#include "widgets/Qumodbform.h"

#include <QPointer>
#include <QRect>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TVerklaringFinancierbaarheidForm;

class TDKOControleFinancForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOControleFinancForm)
public:
    static constexpr int JobControleFinancierbaarheid = 268;

    explicit TDKOControleFinancForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSControle() const { return FControle; }
    TQumoClientDataSet* CDSSelectSJ() const { return FSchooljaren; }
    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    TQumoLookupEdit* LESchooljaar() const { return FLESchooljaar; }
    QRadioButton* RBOktober() const { return FRBOktober; }
    QRadioButton* RBFebruari() const { return FRBFebruari; }
    QRadioButton* RBStap(int stap) const;
    QComboBox* CBKeuze() const { return FCBKeuze; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QAction* APrepare() const { return FAPrepare; }
    QAction* AExecute() const { return FAExecute; }
    QAction* AClear() const { return FAClear; }
    QAction* ASelAlles() const { return FASelAlles; }
    QAction* ASelNiets() const { return FASelNiets; }
    QAction* AVerklaring() const { return FAVerklaring; }
    TVerklaringFinancierbaarheidForm* Verklaring() const;
    // The remembered top, left, height and width of the code window.
    QList<int> VerklaringSettings() const;

    int SCID() const { return FSCID; }
    int ISID() const { return FISID; }
    QDate Datum() const { return FDatum; }
    int Stap() const { return FStap; }
    int Groepering() const { return FGroepering; }
    int JobID() const { return FJobid; }
    bool HeeftVeranderingen() const { return FHeeftVeranderingen; }
    QVariantList GetJobDataPrep() const;
    QVariantList GetJobDataExec() const;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

private:
    void MakeWerkdatum();
    void ShowColumns();
    void FilterData();
    void SetControlsEnabled();
    int GetSelectedRecords();
    void FillResultaatTonen();
    void StapChange();
    void InstellingChange();
    void KeuzeChange();
    void Prepare();
    void Execute();
    void Clear();
    void SelecteerAlles(bool selected);
    void ToonVerklaring();
    void OnthoudVerklaring(const QRect& rect);
    void SchrijfVinkjes();

    TQumoClientDataSet* FControle = nullptr;
    TDataSource* FDSControle = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    QWidget* FPMaand = nullptr;
    QRadioButton* FRBOktober = nullptr;
    QRadioButton* FRBFebruari = nullptr;
    QWidget* FRGStap = nullptr;
    QButtonGroup* FStappen = nullptr;
    QComboBox* FCBKeuze = nullptr;
    QLabel* FLUitlegActie = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    QAction* FAClear = nullptr;
    QAction* FASelAlles = nullptr;
    QAction* FASelNiets = nullptr;
    QAction* FAVerklaring = nullptr;
    QPointer<TVerklaringFinancierbaarheidForm> FVerklaring;
    // The code window's place and size when it went; -1: not set.
    struct TVerklaringSettings
    {
        int Top = -1;
        int Left = -1;
        int Height = -1;
        int Width = -1;
    } FVerklaringSettings;

    int FSCID = -1;
    int FISID = -1;
    QDate FDatum;
    int FStap = 1;
    int FGroepering = 0;
    int FJobid = -1;
    bool FHeeftVeranderingen = false;
    bool FVult = false;
};
