#pragma once
// The check of prerequisites of classes: for the classes of one training of
// an institution whose lessons run in a date range, the ticked classes go
// to server job 317, which checks every enrolled participant against the
// prerequisites of the class's module; the result shows as a tree of
// classes, participants and their prerequisites. The participant screens
// open on the participant selected in the tree while his class is the
// class row selected in the grid.

#include "Vwovoorvereistenboom.h"
#include "widgets/Qumodbform.h"

#include <QStringList>

class QAction;
class QCheckBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TVWOControleVoorvereistenInGroepForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOControleVoorvereistenInGroepForm)
public:
    explicit TVWOControleVoorvereistenInGroepForm(QWidget* parent = nullptr);

    // The actions of the screen.
    void Ophalen();
    void Leegmaken();
    void SelectieAlles(bool aan);
    void ControleVoorvereisten();

    TQumoClientDataSet* CDSKlassen() const { return FKlassen; }
    TQumoClientDataSet* CDSResultaat() const { return FResultaat; }
    QTreeWidget* Boom() const { return FBoom; }
    // The job id the screen holds; -1 while it has none.
    int JobID() const { return FJobID; }
    // What the selected node stands for (step 2 of the reading of nodes):
    // the class's organised module variant and the participant, -1 when none.
    void LeesKnoop(QTreeWidgetItem* knoop, qint64& variant, qint64& cursist) const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoBeforeCreateLinkForm(const TQumoFormLink& link) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void InstellingChange();
    void DatumChange();
    void OpleidingChange();
    void OpenOpleidingen();
    void SluitKlassen();
    void LeegBoom();
    void UpdateActions();
    void KnoopGekozen(QTreeWidgetItem* knoop);
    void KnoopDubbelklik(QTreeWidgetItem* knoop);

    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoClientDataSet* FOpleidingen = nullptr;
    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FResultaat = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSResultaat = nullptr;

    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoLookupEdit* LEOpleiding = nullptr;
    TQumoDBDateEdit* DEVan = nullptr;
    TQumoDBDateEdit* DETot = nullptr;
    QCheckBox* CBEnkelOntbrekend = nullptr;
    TQumoDBgrid* GRKlassen = nullptr;
    QTreeWidget* FBoom = nullptr;
    QToolButton* BOphalen = nullptr;

    QAction* AOphalen = nullptr;
    QAction* ALeegmaken = nullptr;
    QAction* ASelectieAlles = nullptr;
    QAction* ASelectieNiets = nullptr;
    QAction* AControleVoorvereisten = nullptr;

    int FJobID = -1;
    int FIS_ID = -1;
    int FSC_ID = -1;
    bool FVullen = false;
};
