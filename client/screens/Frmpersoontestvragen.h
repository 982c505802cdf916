#pragma once
// The questions of one test or questionnaire definition, opened from a
// list of definitions (which gives EVO_VOOR_FK, EVO_VOORTYPE and VD_ID):
// a read-only grid of the questions by rubric and order, with the current
// question edited in the panel below it. "&Test vraag" previews the
// question as a person sees it; "&Kopieren vraag" starts a copy of it.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

class QAction;
class QComboBox;
class QLabel;
class TField;
class TQumoDBComboBox;
class TQumoDBEdit;
class TQumoDBMemo;
class TQumoDBgrid;

class BASESCREENS_EXPORT TPersoonTestVragenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoonTestVragenForm)
public:
    explicit TPersoonTestVragenForm(QWidget* parent = nullptr);
    ~TPersoonTestVragenForm() override;

    static QString ReportName();

    TQumoClientDataSet* CDSRubrieken() const { return FRubrieken; }
    TQumoClientDataSet* CDSVragen() const { return FVragen; }
    TQumoDBgrid* GRVragen() const { return FGrid; }
    TQumoDBMemo* MLijst() const { return FLijst; }
    QLabel* LLijst() const { return FLijstLabel; }
    QComboBox* CBTekstBij() const { return FTekstBij; }
    TQumoDBComboBox* CBTypeVraag() const { return FType; }
    TQumoDBComboBox* CBGroep() const { return FGroep; }
    TQumoDBEdit* EVraag() const { return FVolgorde; }
    QAction* ATestVraag() const { return FTestVraag; }
    QAction* AKopierenVraag() const { return FKopieren; }

protected:
    // The explanation choice of the evaluation forms: "Alle antwoorden"
    // after "Geen enkel antwoord" and at most ten answers (Frapersoontestvraag::
    // UitlegKeuzes); without it one item per answer.
    void SetUitlegMetAlleAntwoorden(bool value) { FUitlegMetAlle = value; }
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    void UpdateTypeControls();
    void RebuildTekstBij(const QString& lijst);
    void TekstBijChosen(int index);
    void FillGroepen();
    void BeforePost(TDataSet& dataSet);
    void UpdateActions();
    void TestVraag();
    void KopieerVraag();

    TQumoClientDataSet* FRubrieken = nullptr;
    TQumoClientDataSet* FVragen = nullptr;
    TDataSource* FVoorSource = nullptr;
    TDataSource* FVoorTypeSource = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    TQumoDBEdit* FVolgorde = nullptr;
    TQumoDBComboBox* FType = nullptr;
    TQumoDBComboBox* FGroep = nullptr;
    TQumoDBMemo* FLijst = nullptr;
    QLabel* FLijstLabel = nullptr;
    QComboBox* FTekstBij = nullptr;
    QAction* FTestVraag = nullptr;
    QAction* FKopieren = nullptr;
    bool FBuildingTekstBij = false;
    bool FUitlegMetAlle = false;
};
