#pragma once
// The evaluation reports of arts-school pupils, printed, previewed,
// exported or mailed for a selection made step by step: per class, per
// teacher and subject, or per administrative group. Each list page is a
// step of server job 292 (the server lists the candidates from the ticks
// of the list before); the last page "Rapporten" runs the job's report run
// and prints "Evaluatierapport" with the template of the chosen kind.

#include "Dkoevaluatierapport.h"
#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TAfdrukRapportFrame;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoMassMailer;

class TDKOEvaluatieAfdrukRapportBaseForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOEvaluatieAfdrukRapportBaseForm)
public:
    ~TDKOEvaluatieAfdrukRapportBaseForm() override;

    // One list page: its step's rows with a tick per row.
    struct TLijst
    {
        QWidget* Pagina = nullptr;
        TQumoClientDataSet* Data = nullptr;
        TDataSource* Bron = nullptr;
        TQumoDBgrid* Grid = nullptr;
        QAction* Alles = nullptr;
        QAction* Niets = nullptr;
        QLabel* Aantal = nullptr;
    };

    int JobID() const { return FJobID; }
    const QVariant& JobData() const { return FJobData; }
    int LLID() const { return FLLID; }
    bool DoJobData() const { return FDoJobData; }
    TQumoMassMailer& MM() const { return *FMM; }
    QTabWidget* PCPages() const { return FPages; }
    TQumoLookupEdit* EInstelling() const { return FInstelling; }
    QToolButton* BMain() const { return FMain; }
    QAction* AFetch() const { return FAFetch; }
    QAction* AClear() const { return FAClear; }
    QAction* AExecute() const { return FAExecute; }
    QCheckBox* CBBeperking() const { return FBeperking; }
    TAfdrukRapportFrame* Frame() const { return FFrame; }
    const QList<TLijst>& Lijsten() const { return FLijsten; }
    // The pupil list (the last list).
    TQumoClientDataSet* CDSLeerlingen() const;
    TQumoClientDataSet* CDSRapport() const { return FRapport; }
    // The page index of "Rapporten".
    int RapportenPagina() const;

    void Fetch();
    void Clear();
    void Execute();
    void Mail();
    void AllesSelecteren(int lijst, bool aan);
    void UpdateActions();

protected:
    TDKOEvaluatieAfdrukRapportBaseForm(QWidget* parent, Dkoevaluatierapport::TModus modus);

    // The list of a page, with its provider, order, search field and the
    // columns it shows; added in page order.
    TLijst& VoegLijstToe(const char* caption, const char* objectName, const char* provider, const char* order,
                         const char* search, const std::initializer_list<std::pair<const char*, const char*>>& columns);
    // The filters above the first list, set up by the screens that have them.
    virtual void VulFilters(QWidget* pagina) { Q_UNUSED(pagina); }
    virtual void NaFetch() {}
    virtual void NaClear() {}
    // The restriction box; none on the group screen.
    void MaakBeperking(const char* caption);
    // The page "Rapporten" after the lists; the screens call it last.
    void Afwerken();

    Dkoevaluatierapport::TJobContext Context() const;
    void ToonPagina(int index, bool toon);
    // Ticks or unticks every row the list shows.
    void ZetVinkjes(TQumoClientDataSet& lijst, bool aan);

    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

    const Dkoevaluatierapport::TModus FModus;
    QList<TLijst> FLijsten;

private:
    void PaginaGewijzigd(int index);
    void StapVoorbereiden(int lijst);
    void ToepassenVinkjes(TQumoClientDataSet& lijst);
    void RapportUitvoeren();
    void OpenRapport();
    void OpenLijst(TQumoClientDataSet& lijst);
    void MailLus();
    void OpenPeriodes();

    QTabWidget* FPages = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    QToolButton* FMain = nullptr;
    QAction* FAFetch = nullptr;
    QAction* FAClear = nullptr;
    QAction* FAExecute = nullptr;
    QCheckBox* FBeperking = nullptr;
    QWidget* FRapportenPagina = nullptr;
    TAfdrukRapportFrame* FFrame = nullptr;
    TQumoClientDataSet* FPeriodes = nullptr;
    TQumoClientDataSet* FRapport = nullptr;
    std::unique_ptr<TQumoMassMailer> FMM;
    int FJobID = -1;
    QVariant FJobData;
    int FLLID = -1;
    bool FDoJobData = false;
    bool FFrameGekoppeld = false;
    int FVorigePagina = 0;
    bool FPaginaWissel = false;
};

// Per class: the classes of the institution in the work year, filtered on
// their grade and year flags, then their pupils.
class TDKOEvaluatieAfdrukRapportKlasForm : public TDKOEvaluatieAfdrukRapportBaseForm
{
    QUMO_FORM_CLASS(TDKOEvaluatieAfdrukRapportKlasForm)
public:
    explicit TDKOEvaluatieAfdrukRapportKlasForm(QWidget* parent = nullptr);

    QGroupBox* GBFilter() const { return FFilter; }
    const QList<QCheckBox*>& FilterVakjes() const { return FVakjes; }
    // A click on a box of the class filter.
    void FilterGewijzigd();

protected:
    void VulFilters(QWidget* pagina) override;
    void NaFetch() override;
    void NaClear() override;

private:
    QGroupBox* FFilter = nullptr;
    QList<QCheckBox*> FVakjes;
};

// Per teacher: the teachers with sheets, their subjects, then the pupils.
class TDKOEvaluatieAfdrukRapportLKForm : public TDKOEvaluatieAfdrukRapportBaseForm
{
    QUMO_FORM_CLASS(TDKOEvaluatieAfdrukRapportLKForm)
public:
    explicit TDKOEvaluatieAfdrukRapportLKForm(QWidget* parent = nullptr);
};

// Per administrative group, filtered on domain and grade, then the pupils.
class TDKOEvaluatieAfdrukRapportAGForm : public TDKOEvaluatieAfdrukRapportBaseForm
{
    QUMO_FORM_CLASS(TDKOEvaluatieAfdrukRapportAGForm)
public:
    explicit TDKOEvaluatieAfdrukRapportAGForm(QWidget* parent = nullptr);

    QRadioButton* Domeinknop(Dkoevaluatierapport::TDomein domein) const;
    TQumoLookupEdit* EGraad() const { return FGraad; }
    TQumoClientDataSet* CDSGraad() const { return FGraden; }
    // A domain button or the grade changed.
    void FilterGewijzigd();

protected:
    void VulFilters(QWidget* pagina) override;
    void NaFetch() override;
    void NaClear() override;

private:
    Dkoevaluatierapport::TDomein GekozenDomein() const;

    QList<QRadioButton*> FDomeinen; // in TDomein order, doGeen left out
    TQumoLookupEdit* FGraad = nullptr;
    TQumoClientDataSet* FGraden = nullptr;
    TQumoClientDataSet* FDomeinCodes = nullptr;
    bool FGraadGefilterd = false;
};
