#pragma once
// The class page of the old-decree enrolment wizard, step 4: for the
// option of the current enrolment the secretary chooses classes (and the
// other classes of a class group) or subjects with teacher and
// establishment, guided by a tree of the criteria the school set for the
// option's administrative group. Every confirmed choice adds a career line
// to the option at once and hangs it in the tree under its subject (or
// under "Keuzevakken"); every removal frees one. On leaving, the page
// records whether the criteria are met and decides for every option of the
// enrolment whether it is a second option and its financing code. The
// rules are Dkoiwoudregels.

#include "Dkoiwrollen.h"
#include "Fradkoinschrijving.h"
#include "widgets/Screendata.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TDKOLoopbaan;
class TQumoDBgrid;
class TQumoLookupEdit;
class TQumoParamClientDataset;

namespace Fradkoiwklas {

// An object of the criteria tree, attached to its node. The image of a
// node: 2 satisfied, 1 not.
class TCheckObject
{
public:
    virtual ~TCheckObject();
    QTreeWidgetItem* Node() const { return FNode; }
    void SetNode(QTreeWidgetItem* node) { FNode = node; }

    virtual void CheckImage();
    virtual bool Check() const;
    virtual QString GetCaption() const = 0;
    virtual QString GetFilter() const = 0;

protected:
    QTreeWidgetItem* FNode = nullptr;
};

// A subject of a criterion: satisfied by at least one career line. It
// keeps its lines, not owns them.
class TVak : public TCheckObject
{
public:
    TVak(int id, const QString& caption);
    bool Check() const override;
    QString GetCaption() const override { return FCaption; }
    QString GetFilter() const override;

    void AddLoopbaan(TDKOLoopbaan* loopbaan);
    void DelLoopbaan(TDKOLoopbaan* loopbaan);
    TDKOLoopbaan* GetLoopbaan(int index) const { return FLB.at(index); }
    int LoopbaanCount() const { return static_cast<int>(FLB.size()); }

    int FID = -1;
    QList<TDKOLoopbaan*> FLB;
    QString FCaption;
};

// A criterion: between FMin and FMax of its subjects satisfied.
class TCriterium : public TCheckObject
{
public:
    TCriterium(const QString& caption, int min, int max);
    ~TCriterium() override;
    void CheckImage() override;
    bool Check() const override;
    QString GetCaption() const override { return FCaption; }
    QString GetFilter() const override;

    TVak* AddVak(int id, const QString& caption);
    TVak* GetVak(int index) const { return FIDs.at(static_cast<size_t>(index)).get(); }
    int VakCount() const { return static_cast<int>(FIDs.size()); }

    int FMin = 0;
    int FMax = 0;
    std::vector<std::unique_ptr<TVak>> FIDs;
    QString FCaption;
};

// A career line in the tree.
class TLoopbaan : public TCheckObject
{
public:
    explicit TLoopbaan(TDKOLoopbaan* loopbaan) : FLoopbaan(loopbaan) {}
    void CheckImage() override {}
    QString GetCaption() const override;
    // The filter of the subject above, empty under anything else.
    QString GetFilter() const override;

    TDKOLoopbaan* FLoopbaan = nullptr;
};

// The object attached to a node, nullptr for none.
TCheckObject* ObjectVan(const QTreeWidgetItem* node);
// The image index of a node (0 none).
int ImageVan(const QTreeWidgetItem* node);

} // namespace Fradkoiwklas

class TDKOKlasFrame : public TDKOInschrijvingFrame, public TDKOIWKlasRol
{
public:
    explicit TDKOKlasFrame(QWidget* parent = nullptr);
    ~TDKOKlasFrame() override;

    // --- the page base's operations
    void InitFrame() override;
    void ResetData() override;
    void LoadData() override;
    bool GetNextOK() override;
    bool GetPreviousOK() override;
    void SaveData() override;
    void ReloadFromServer() override;

    // --- the class role
    void SetInschrijfDatum(const QDate& datum) override;
    TDKOOptie* CurrentOptie() const { return FOptie; }
    void SetCurrentOptie(TDKOOptie* optie) { FOptie = optie; }
    QDate InschrijfDatum() const { return FInschrijfdatum; }

    // --- own operations
    void FilterKlassen();
    int GraadJaarToFlags() const;
    void RefreshLeerkrachten();
    void RefreshCriteria();
    void FilterCriteria();
    void BuildCriteriaTree();
    void ClearTree();
    void AddExistingLoopbanen();
    void CheckCriteria();
    bool CheckAllCriteria() const;
    void ProcesSelected();
    Fradkoiwklas::TCheckObject* SelectedObject() const;
    // The subject node whose FID is the official subject, in the whole
    // tree; nullptr when none.
    QTreeWidgetItem* SearchNodeForKlas(int ovID) const;
    // A question answered otherwise than Yes ends the action (EAbort).
    void CheckMaxLeerlingen();
    void CheckKlasReedsToegevoegd();
    void CheckVakLeerkrachtReedstoegevoegd();
    TDKOLoopbaan* AddKlasLoopbaan();
    void AddKlassen();
    void InitLB(TDKOLoopbaan* loopbaan);
    void DoAfterAddLoopbaan(TDKOLoopbaan* loopbaan);
    void DoAfterAddLoopbaan(TDKOLoopbaan* loopbaan, QTreeWidgetItem* node);
    QTreeWidgetItem* CreateNodeFromLB(QTreeWidgetItem* parent, TDKOLoopbaan* loopbaan);
    void CalculateFinancierbaarheid();

    // --- the user's actions
    void ABevestigenExecute();
    void AVerwijderenExecute();
    void AVrijstellingExecute();
    void UpdateButtons();
    bool BevestigenMogelijk() const;
    bool VrijstellingMogelijk() const;
    bool VerwijderenMogelijk() const;
    // "Keuzevakken" or a node under it is selected.
    bool VrijeKeuzeGekozen() const;
    // The class filter the page applied last.
    QString KlassenFilter() const;

    // --- page state
    QDate FInschrijfdatum;
    int FVPID = -1;
    int FFilterVPID = -1;
    Fradkoiwklas::TCheckObject* FSelectedCriteria = nullptr;
    QList<Fradkoiwklas::TCriterium*> FCriteria;
    QTreeWidgetItem* CriteriaHoofding = nullptr;
    QTreeWidgetItem* VrijeKeuzeNode = nullptr;
    int KlasGroep = 0;

    // --- controls
    QTreeWidget* TVCriteria = nullptr;
    QTabWidget* Pages = nullptr;
    QWidget* TSKlas = nullptr;
    QWidget* TSVakLeerkracht = nullptr;
    TQumoDBgrid* DBGKlassen = nullptr;
    TQumoLookupEdit* LEFilterVP = nullptr;
    QCheckBox* CBFilterKlasOptie = nullptr;
    TQumoLookupEdit* LEVestigingsPlaats = nullptr;
    TQumoDBgrid* DBGLeerkrachten = nullptr;
    QCheckBox* CBNoLeerkracht = nullptr;
    QWidget* PVakken = nullptr;
    TQumoDBgrid* DBGVakken = nullptr;
    QAction* ABevestigen = nullptr;
    QAction* AVerwijderen = nullptr;
    QAction* AVrijstelling = nullptr;
    QPushButton* BBevestiging = nullptr;
    QPushButton* BVerwijderen = nullptr;
    QPushButton* BVrijstelling = nullptr;

    // --- datasets
    TQumoClientDataSet* CDSKlassen = nullptr;
    TDataSource* DSKlassen = nullptr;
    TQumoClientDataSet* CDSCurrentLeerlingen = nullptr;
    TQumoClientDataSet* CDSVakken = nullptr;
    TDataSource* DSVakken = nullptr;
    TQumoClientDataSet* CDSLeerkrachten = nullptr;
    TDataSource* DSLeerkrachten = nullptr;
    TQumoClientDataSet* CDSSelectVestigingsplaats = nullptr;
    TQumoClientDataSet* CDSCriteria = nullptr;
    TQumoParamClientDataset* CDSSelectVrijstelling = nullptr;
    TQumoClientDataSet* CDSGevolgdeVakken = nullptr;
    TQumoClientDataSet* CDSJarenInGraad = nullptr;
    TQumoParamClientDataset* CDSFinancierbaarheid = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Bouw();
    int SchooljaarID() const;
    // The subject a new line goes to: the selected one, or the one above a
    // selected career line.
    Fradkoiwklas::TVak* DoelVak() const;
    Fradkoiwklas::TCriterium* CriteriumVan(const Fradkoiwklas::TVak* vak) const;
    void VerwijderNode(QTreeWidgetItem* node);
    void ZetTab(QWidget* tab);

    std::vector<std::unique_ptr<Fradkoiwklas::TCheckObject>> FObjecten;
    QString FKlassenFilter;

    TScreenData FData{this};
};
