#pragma once
// A staff member's own description of a function he holds: the lines of
// one section at a time, copied from the definition or added by the user
// (extension and specific tasks only), each marked not applicable or to be
// evaluated; a filter on kinds and on lines not applicable; taking over a
// colleague's personalisation of the same function (job 276); the lines as
// a tree of sections to jump to one.
//
// The kind filter and the height of the detail panel are kept in the
// screen's own section (".Prefs").

#include "comn/Idlist.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQumoDBCheckFlags;
class TQumoDBgrid;
class TQumoLookupEdit;

class TPersoneelFunctiePersonalisatieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelFunctiePersonalisatieForm)
public:
    static constexpr int JobCopieerPersonalisatie = 276;

    explicit TPersoneelFunctiePersonalisatieForm(QWidget* parent = nullptr);

    void OvernemenClick();
    void OverzichtClick();
    // Makes the section and line current (the tree's choice; line -1: the
    // section only).
    void GaNaar(qint64 sectie, qint64 lijn);
    // The filter menu's entries.
    void AlleLijnen();
    void SetGeenNVT(bool aan);
    void SetAardGefilterd(int aard, bool aan);

    const TIDList& AardFilter() const { return FAardFilter; }
    bool GeenNVT() const { return FGeenNVTAan; }
    TQumoClientDataSet* CDSLijnen() const { return FLijnen; }
    TQumoClientDataSet* CDSSecties() const { return FSecties; }
    TQumoLookupEdit* LUSectie() const { return FSectie; }
    QLabel* LFunctie() const { return FFunctie; }
    QLabel* LPersoon() const { return FPersoon; }
    QMenu* FilterMenu() const { return FFilterMenu; }
    QAction* AOvernemen() const { return FOvernemen; }
    QAction* AOverzicht() const { return FOverzicht; }
    TQumoDBCheckFlags* CBNietVanToepassing() const { return FNVT; }
    TQumoDBCheckFlags* CBEvalueer() const { return FEvalueer; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool ConfirmDelete(TDataSet& dataSet) override;
    bool DoBeforePrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void BouwFilter();
    void ToonFilterMenu();
    void PasRegelsToe();
    void SectieGekozen();
    void UpdateActions();
    void ToonKoppen();
    qint64 DuID() const;
    bool EigenLijn() const;

    TQumoClientDataSet* FLijnen = nullptr;
    TQumoClientDataSet* FSecties = nullptr;
    TQumoClientDataSet* FCollegas = nullptr;
    TQumoClientDataSet* FBoom = nullptr;
    TQumoClientDataSet* FRapporten = nullptr;
    TQumoClientDataSet* FDefinitieLijnen = nullptr;
    TDataSource* FDSLijnen = nullptr;
    TDataSet* FPersoonSet = nullptr;
    TDataSet* FFunctieBron = nullptr;
    QString FFunctieVeld;
    TQumoLookupEdit* FSectie = nullptr;
    QLabel* FFunctie = nullptr;
    QLabel* FPersoon = nullptr;
    QToolButton* FFilterKnop = nullptr;
    QMenu* FFilterMenu = nullptr;
    QAction* FGeenNVT = nullptr;
    QAction* FOvernemen = nullptr;
    QAction* FOverzicht = nullptr;
    TQumoDBCheckFlags* FNVT = nullptr;
    TQumoDBCheckFlags* FEvalueer = nullptr;
    QWidget* FDetail = nullptr;
    QSplitter* FSplitter = nullptr;
    TIDList FAardFilter;
    QVariant FSCID;
    QVariant FFunctieFK;
    bool FHerladen = false;
    bool FGeenNVTAan = false;
};

class TCopieerPersFunctiePersonalisatieDialog : public TQumoDlg
{
public:
    TCopieerPersFunctiePersonalisatieDialog(TDataSet* collegas, QWidget* parent = nullptr);

    TQumoLookupEdit* LUPersoneelslid() const { return FLookup; }
    QPushButton* BOK() const { return FOK; }
    qint64 Collega() const;

private:
    void OKClick();

    TQumoLookupEdit* FLookup = nullptr;
    QPushButton* FOK = nullptr;
};

class TPersFunctiePersonalisatieTreeViewDialog : public TQumoDlg
{
public:
    explicit TPersFunctiePersonalisatieTreeViewDialog(TDataSet& rijen, QWidget* parent = nullptr);

    QTreeWidget* TVLijnen() const { return FTree; }
    qint64 GekozenSectie() const { return FSectie; }
    qint64 GekozenLijn() const { return FLijn; }
    // A double click on the node, as the user makes it.
    void Kies(QTreeWidgetItem* item);

private:
    QTreeWidget* FTree = nullptr;
    qint64 FSectie = -1;
    qint64 FLijn = -1;
};
