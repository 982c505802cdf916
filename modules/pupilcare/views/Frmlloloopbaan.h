#pragma once
// The career view of a pupil ("LLvolg Loopbaan overzicht"): the pupil's
// whole school history as a tree of enrolments, under each its careers
// (with the tasks, advice and remarks recorded on them) and the
// certificates obtained (with the clauses of a B certificate). The tree is
// the drill-down frame TLoopbaanDrillDownFrame; the follow-up frame
// TLLOLoopbaanFrame shows it for the whole period 01/01/1900-31/12/2099.
// A double click on a remark shows its long text beside the node, read
// from the server once per remark. Also the subsystem's institution list
// ("LLvolg Lijst instellingen").

#include "Frallobase.h"
#include "Frmbrowseinstelling.h"

#include <QDate>
#include <QHash>
#include <QStringList>

class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TQumoClientDataSet;

class TLoopbaanDrillDownFrame : public QWidget
{
public:
    // The item data of a node: its kind, the id it keeps and the
    // institution of its enrolment.
    enum TNodeRol { SoortRol = Qt::UserRole + 1, IDRol, ISIDRol };

    TLoopbaanDrillDownFrame(TQumoForm* form, QWidget* parent);

    virtual void InitFrame();
    virtual void DestroyFrame();
    virtual void ShowDataFor(int leerlingID, int schoolID, const QDate& beginDatum, const QDate& eindDatum);

    // Level 1 shows the enrolments, level 3 down to the careers and
    // certificates; 0 opens everything.
    void ShowTreeviewLevel(int niveau);
    void OpenSelectie();
    // The remark box of a remark node, as a double click shows it.
    void ToonOpmerking(QTreeWidgetItem* item);
    void VerbergOpmerking();

    QTreeWidget* TVLoopbaan() const { return FTree; }
    QLabel* MemoBox() const { return FMemo; }
    TQumoClientDataSet* CDSInuit() const { return FInuit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenLijst(TQumoClientDataSet& lijst);
    void FillTheTree();
    QTreeWidgetItem* Node(QTreeWidgetItem* parent, int soort, const QString& tekst, int id, int isID);
    void VoegLoopbanenToe(QTreeWidgetItem* inschrijving, int iuID, int isID);
    void VoegGetuigschriftenToe(QTreeWidgetItem* inschrijving, int iuID, int isID);
    static void Filter(TQumoClientDataSet& lijst, const QString& veld, int id);

    TQumoForm* FForm;
    TQumoClientDataSet* FInuit;
    TQumoClientDataSet* FLoopbaan;
    TQumoClientDataSet* FGetuigschrift;
    TQumoClientDataSet* FInfo;
    TQumoClientDataSet* FMemoLijst;
    TQumoClientDataSet* FMemoDetails;
    TQumoClientDataSet* FGetuigschriftDetails;
    QWidget* FKnoppen;
    QList<QToolButton*> FNiveauKnoppen;
    QTreeWidget* FTree;
    QLabel* FMemo;
    QHash<QString, QStringList>* FMemoCache = nullptr;
    int FLeerlingID = -1;
    int FSchoolID = -1;
    QDate FBeginDatum;
    QDate FEindDatum;
};

class TLLOLoopbaanFrame : public TLLOBaseFrame
{
public:
    TLLOLoopbaanFrame(TQumoDBForm* form, QWidget* parent);

    void ShowDataFor(int leerlingID, int schoolID, const QDateTime& datum) override;
    void InitFrame();
    void DestroyFrame();

    TLoopbaanDrillDownFrame* DrillDown() const { return FDrillDown; }

private:
    TLoopbaanDrillDownFrame* FDrillDown;
    QDate FBeginDatum;
    QDate FEindDatum;
};

class TLLOLoopbaanForm : public TLLOBaseForm
{
    QUMO_FORM_CLASS(TLLOLoopbaanForm)
public:
    explicit TLLOLoopbaanForm(QWidget* parent = nullptr);
    ~TLLOLoopbaanForm() override;

    TLLOLoopbaanFrame* Frame() const { return FFrame; }

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    TLLOLoopbaanFrame* FFrame;
};

class TLLOBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TLLOBrowseInstellingenForm)
public:
    explicit TLLOBrowseInstellingenForm(QWidget* parent = nullptr);
};
