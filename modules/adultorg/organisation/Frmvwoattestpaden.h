/*
 * Offers the paths and their modules as two forms that do not call each other: each has its own
 * dataset of paths and takes its certificate from the master it is linked to. In the second form
 * FGekozenPad is the shared state. KiesPad sets it, and the list of required modules, the combo
 * box and the copy button follow.
 */
#pragma once
// The alternative paths of a kind of study certificate and the modules each
// path requires, two detail tabs of the certificates screen. A path is copied with its modules by job 326; a
// module group adds the modules the path does not require yet.

#include "widgets/Qumodbform.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TVWOAttestPadForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOAttestPadForm)
public:
    explicit TVWOAttestPadForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSPaden() const { return FPaden; }
    QAction* ActKopieren() const { return FKopieren; }
    // "Kopiëren": job 326 on the current path, then the copy is current.
    void Kopieren();

private:
    void BijwerkenKopieren();

    TQumoClientDataSet* FPaden = nullptr;
    TDataSource* FDSPaden = nullptr;
    QAction* FKopieren = nullptr;
    // Number of paths just before an insert; the new path gets this plus one.
    int FAantalVoorNieuw = 0;
};

class TVWOAttestModulesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOAttestModulesForm)
public:
    explicit TVWOAttestModulesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSVereist() const { return FVereist; }
    TQumoClientDataSet* CDSModules() const { return FModules; }
    TQumoClientDataSet* CDSGroepen() const { return FGroepen; }
    TQumoClientDataSet* CDSPaden() const { return FPaden; }
    QTabWidget* PCBeschikbaar() const { return FPagina; }
    QComboBox* CBPad() const { return FPad; }
    QLabel* LTitel() const { return FTitel; }
    QLineEdit* EDModuleFilter() const { return FModuleTekst; }
    QToolButton* BModuleFilter() const { return FModuleFilter; }
    QLineEdit* EDGroepFilter() const { return FGroepTekst; }
    QToolButton* BGroepFilter() const { return FGroepFilter; }
    QPushButton* BKopieren() const { return FKopieerKnop; }

    // The chosen path (VAP_ID), -1 when none.
    int GekozenPad() const { return FGekozenPad; }
    // Makes a path current for the whole form; -1 clears the choice. The combo box must already
    // hold the path for it to be shown there.
    void KiesPad(int vapID);
    void Toevoegen();
    void Verwijderen();
    void PadKopieren();
    void PasModuleFilterToe();
    void PasGroepFilterToe();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PadenGeopend();
    void VulPadKeuze();
    void FilterVereist();
    // Moves the current row of FVereist when the module is found.
    bool ModuleVereist(int vomID);
    // Does not check for duplicates; the caller asks ModuleVereist first.
    void VoegModuleToe(int vomID, const QString& code, const QString& omschrijving);
    void BijwerkenKnoppen();

    TQumoClientDataSet* FVereist = nullptr;
    TDataSource* FDSVereist = nullptr;
    TQumoClientDataSet* FModules = nullptr;
    TQumoClientDataSet* FGroepen = nullptr;
    TQumoClientDataSet* FInGroep = nullptr;
    TQumoClientDataSet* FPaden = nullptr;
    TDataSource* FMaster = nullptr;
    // The source found from the master that holds SC_ID, used for the groups and the print
    // parameters.
    TDataSource* FSchool = nullptr;
    QTabWidget* FPagina = nullptr;
    TQumoDBgrid* FModuleGrid = nullptr;
    TQumoDBgrid* FGroepGrid = nullptr;
    TQumoDBgrid* FVereistGrid = nullptr;
    QLineEdit* FModuleTekst = nullptr;
    QToolButton* FModuleFilter = nullptr;
    QLineEdit* FGroepTekst = nullptr;
    QToolButton* FGroepFilter = nullptr;
    QComboBox* FPad = nullptr;
    QLabel* FTitel = nullptr;
    QPushButton* FKopieerKnop = nullptr;
    int FGekozenPad = -1;
    // Set from the master in DoSetMasterBrowser; when true, KiesPad also applies the module filter
    // again.
    bool FHeeftOpleiding = false;
    // True while code changes the combo box, so that its signal is ignored.
    bool FVullen = false;
};
