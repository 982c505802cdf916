#pragma once
// The subjects of a web-report entity: each bundles the organised subjects
// of the entity's institutions that are the same subject. The tab
// "Details" moves organised subjects between the possible ones (those the
// entity bundles nowhere yet) and the entity subject's own;
// "Import uit ingerichte vakken" has the server bundle every organised
// subject whose code and official subject other institutions share.

#include "widgets/Qumodbform.h"

#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;

class TEntiteitVakkenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TEntiteitVakkenForm)
public:
    explicit TEntiteitVakkenForm(QWidget* parent = nullptr);
    ~TEntiteitVakkenForm() override;

    TQumoClientDataSet* CDSIGV = nullptr;
    TQumoClientDataSet* CDSOffVak = nullptr;
    TQumoClientDataSet* CDSMogelijkeVakken = nullptr;
    TQumoClientDataSet* CDSPIGIV = nullptr;
    TQumoClientDataSet* CDSImport = nullptr;
    TRecSelectionManager& RSM() const { return *FRSM; }
    QTabWidget* PCDetails() const { return FPages; }

    // The move buttons' steps (also a double click in either grid).
    void Toevoegen();
    void AllesToevoegen();
    void Verwijderen();
    void AllesVerwijderen();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    // The screen's description and the import's hint.
    void ToonOmschrijving();
    void PageChanged(int index);
    void KoppelDetails(bool koppel);
    void Importeer();
    void NaSelectie();
    void UpdateActions();

    std::unique_ptr<TRecSelectionManager> FRSM;
    TDataSource* DSIGV = nullptr;
    TDataSource* DSMogelijkeVakken = nullptr;
    TDataSource* DSPIGIV = nullptr;
    QTabWidget* FPages = nullptr;
    QLabel* LOmschrijving = nullptr;
    QAction* AImport = nullptr;
    QPushButton* BToevoegen = nullptr;
    QPushButton* BAllesToevoegen = nullptr;
    QPushButton* BVerwijderen = nullptr;
    QPushButton* BAllesVerwijderen = nullptr;
    bool FGekoppeld = false;
};
