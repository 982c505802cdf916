#pragma once
// Page 3 of the merge of two records of one pupil: the data of the record
// to keep and of the record to remove as two trees, in which the user marks
// with the Delete key which items are kept, the checks of that choice and
// the kept and dropped ids per kind for the merge job.

#include "widgets/Screendata.h"

#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class TDataSet;
class TIDList;
class TQumoClientDataSet;

// The title of a page of the merge: a panel with one label.
class TRemapLLTitleFrame : public QWidget
{
public:
    explicit TRemapLLTitleFrame(QWidget* parent = nullptr);
    void SetCaption(const QString& caption);
    QString Caption() const;

    QLabel* LTitle = nullptr;
};

namespace Remapllselectie {

// What a node stands for: its record and its kind (Remapllregels::TNodeKind).
class TTVItem
{
public:
    TTVItem(int id, int nodeIndex) : ID(id), NodeIndex(nodeIndex) {}
    int ID = 0;
    int NodeIndex = 0;
};

// A node of the trees; it owns its item. Its image is the state of the item.
class TTVNode : public QTreeWidgetItem
{
public:
    TTVNode(int image, const QString& text, int id, int nodeIndex);
    TTVItem Item;
    int Image() const;
    void SetImage(int image);
};

// A tree that hands the Delete key to its owner.
class TRemapLLTree : public QTreeWidget
{
public:
    explicit TRemapLLTree(QWidget* parent = nullptr);
    std::function<void(QTreeWidgetItem*)> OnDelete;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace Remapllselectie

class TRemapLLSelectionFrame : public QWidget
{
public:
    explicit TRemapLLSelectionFrame(QWidget* parent = nullptr);

    // The screen sets both pupils before Init.
    int FTargetLLID = 0;
    int FSourceLLID = 0;

    void Init();
    bool ControleOK();
    // Appends the choice for the kind: the target tree's, then the source's.
    void FillList(TIDList& list, int kind);
    void Clear();
    // The schools (SC_ID) of the enrolments of the pupil to keep.
    QSet<int> TargetScholen();

    TRemapLLTitleFrame* Title = nullptr;
    QLabel* LTarget = nullptr;
    QLabel* LSource = nullptr;
    Remapllselectie::TRemapLLTree* TVTarget = nullptr;
    Remapllselectie::TRemapLLTree* TVSource = nullptr;
    Remapllselectie::TRemapLLTree* TVFouten = nullptr;
    QGroupBox* PFouten = nullptr;

private:
    struct TZijdeData
    {
        TQumoClientDataSet* Leerling = nullptr;
        TQumoClientDataSet* Inuit = nullptr;
        TQumoClientDataSet* Loopbaan = nullptr;
        TQumoClientDataSet* Getuigschrift = nullptr;
        TQumoClientDataSet* DKOVerificatie = nullptr;
        TQumoClientDataSet* DKOLoopbaan = nullptr;
        TQumoClientDataSet* OSPInschrijving = nullptr;
        TQumoClientDataSet* OSPCurricula = nullptr;
        TQumoClientDataSet* OSPGetuigschrift = nullptr;
        TQumoClientDataSet* VWOInschrijving = nullptr;
        TQumoClientDataSet* VWOLoopbaan = nullptr;
        TQumoClientDataSet* VWOGetuigschrift = nullptr;
        TQumoClientDataSet* Adres = nullptr;
        TQumoClientDataSet* Afwezig = nullptr;
        TQumoClientDataSet* InuitData = nullptr;
        TQumoClientDataSet* FactData = nullptr;
        TQumoClientDataSet* LLVolg = nullptr;
        TQumoClientDataSet* CVO = nullptr;
        TQumoClientDataSet* LLData = nullptr;
    };
    void MaakDatasets(TZijdeData& zijde, bool source);
    void OpenZijde(TZijdeData& zijde, int llID);
    void FillTree(Remapllselectie::TRemapLLTree* tree, TZijdeData& zijde, bool source);
    void VoegCarriereToe(QTreeWidgetItem* parent, TZijdeData& zijde, int iuID, int carriere);
    void Flip(Remapllselectie::TRemapLLTree* tree, QTreeWidgetItem* item);
    void AddFout(const QString& melding, const QString& hint);

    TZijdeData FTarget;
    TZijdeData FSource;
    TQumoClientDataSet* CDSUsedAdres = nullptr;
    TScreenData FData{this};
};
