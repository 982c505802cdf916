#pragma once
// The classes of an arts school in the work year, one screen per decree on
// the one class provider: the class with its location, room, teacher,
// limits and codes ("Fiche"), the grades and years it is limited to
// ("Beperken tot" on KL_DKOFLAGSND, old decree "Graad/Leerjaren" on
// KL_DKOFLAGS), its organised subjects ("Vakken"), its lesson moments, free
// fields and free parameters (captions from the institution's "KLVVC"
// rows). A screen opened while the work date lies in the other decree says
// so and closes. "Overname klas" copies the class's teacher and settings
// into the courses of its pupils (server job 228).

#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TQumoLookupEdit;
class TRecSelectionManager;

class TDKOKlasBaseForm : public TQumoDBForm
{
public:
    ~TDKOKlasBaseForm() override;

    bool NieuwDecreet() const { return FNieuwDecreet; }
    TQumoClientDataSet* CDSKlas() const { return FKlas; }
    TQumoClientDataSet* CDSKlasIngVak() const { return FKlasVakken; }
    TQumoClientDataSet* CDSIngVak() const { return FVakken; }
    TQumoClientDataSet* CDSLesmomenten() const { return FLesmomenten; }
    TQumoClientDataSet* CDSLeerlingenKlas() const { return FLeerlingen; }
    QTabWidget* PCKlas() const { return FTabs; }
    QLineEdit* EZoekVak() const { return FZoekVak; }
    // The course ids the last copy sent.
    const QStringList& SLDKVIds() const { return FDKVIds; }

    // What the buttons of the tab "Vakken" do.
    void VakToevoegen();
    void VakVerwijderen();
    bool AllowAddVak() const;
    // "Gegevens klas kopiëren naar cursussen".
    void KlasToCursus();

protected:
    TDKOKlasBaseForm(QWidget* parent, bool nieuwDecreet);

    void DoSetMasterBrowser(TDataSource* master) override;
    void DoAfterCreateFormEvent() override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void MaakFiche(QWidget* pagina);
    void MaakMatrix(QWidget* pagina);
    void MaakVakken(QWidget* pagina);
    void MaakLesmomenten(QWidget* pagina);
    void MaakVrijeVelden(QWidget* velden, QWidget* parameters);
    TQumoLookupEdit* Lookup(QWidget* owner, const char* name, TQumoClientDataSet* lijst, const char* id,
                            const char* display, const char* field);
    TQumoClientDataSet* CodeLijst(const char* name, const char* type);
    void KlasBeforePost(TDataSet& dataSet);
    void KlasNaToepassen();
    void TabGewijzigd(int index);
    void PasVakFilterToe();
    void MaybeShowKlassengroep();
    void FilterLokalen();
    void FilterOptieOnderverdeling();
    void LabelsVrijeVelden(TDataSet& dataSet);
    void FillUIDS();
    void BijwerkenActies();
    QString Titularis() const;

    const bool FNieuwDecreet;
    QDate FSJGeldigVan;
    bool FFlagsGewijzigd = false;
    bool FHerladen = false;
    int FHuidigeTab = 0;
    QStringList FDKVIds;
    QHash<qint64, QString> FPersoneelNamen;

    TQumoClientDataSet* FKlas = nullptr;
    TQumoClientDataSet* FKlasVakken = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoClientDataSet* FLesmomenten = nullptr;
    TQumoClientDataSet* FLeerlingen = nullptr;
    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
    TQumoClientDataSet* FLokalen = nullptr;
    TQumoClientDataSet* FLokalenLM = nullptr;
    TQumoClientDataSet* FKlassengroepen = nullptr;
    TQumoClientDataSet* FOmschrLabels = nullptr;
    TQumoClientDataSet* FOpties = nullptr;
    TQumoClientDataSet* FSecties = nullptr;
    TQumoClientDataSet* FOnderverdelingen = nullptr;
    QList<TQumoClientDataSet*> FVrijeParams;
    TDataSource* DSKlas = nullptr;
    TDataSource* DSKlasVakken = nullptr;
    TDataSource* DSLesmomenten = nullptr;
    std::unique_ptr<TRecSelectionManager> FVakManager;

    QTabWidget* FTabs = nullptr;
    QLabel* FOverzicht = nullptr;
    QAction* FAKlasToCursus = nullptr;
    QAction* FAVakToevoegen = nullptr;
    QAction* FAVakVerwijderen = nullptr;
    QLineEdit* FZoekVak = nullptr;
    TQumoDBgrid* FGridKlassen = nullptr;
    QWidget* FKlassengroepVeld = nullptr;
    TQumoLookupEdit* FLULokaal = nullptr;
    TQumoLookupEdit* FLUVestiging = nullptr;
    TQumoLookupEdit* FLUOptie = nullptr;
    TQumoLookupEdit* FLUOnderverdeling = nullptr;
    QWidget* FVrijeVeldenPagina = nullptr;
    QWidget* FVrijeParamsPagina = nullptr;
};

class TDKOKlasNDForm : public TDKOKlasBaseForm
{
    QUMO_FORM_CLASS(TDKOKlasNDForm)
public:
    explicit TDKOKlasNDForm(QWidget* parent = nullptr);
};

class TDKOKlasForm : public TDKOKlasBaseForm
{
    QUMO_FORM_CLASS(TDKOKlasForm)
public:
    explicit TDKOKlasForm(QWidget* parent = nullptr);
};

// "Overname klas": which of the class's settings go into the courses.
class TKlasToVakForm : public TQumoDlg
{
public:
    explicit TKlasToVakForm(QWidget* parent = nullptr);

    // The class's values shown above the boxes; the subject also names
    // the evaluation-sheet box.
    void setlabels(const QString& leerkracht, const QString& vak, const QString& maxLeraar, const QString& maxJury,
                   const QString& frequentie, const QString& lestijden, const QString& vestigingsplaats);
    // The bits of the checked boxes, enabled or not (1 "&Leerkracht" ..
    // 128 the evaluation sheets).
    int getOptions() const;
    QCheckBox* Box(int bit) const;

private:
    void LeerkrachtGewijzigd();

    QList<std::pair<int, QCheckBox*>> FBoxes;
    QList<QLabel*> FWaarden;
};
