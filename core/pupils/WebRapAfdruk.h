#pragma once
// The print recipe of a web report card: its rows (the total over all
// blocks, the blocks, subjects and subject parts of a subject model, each
// printed or not, in print order), its score columns, one score cell per row
// and column (which evaluation period and grading list feed it, and the
// denominator printed) and its own style sheet. Stored as a component stream
// in a blob column of the print-model table; standard models can be read
// from a file.
//
// A new recipe:      Create, Init (field maps over the model and the column
//                    templates), CompleteWithDbData, edit, SaveToBlob.
// An existing one:   Create, LoadFromBlob (or LoadFromFile),
//                    CompleteWithDbData, edit, SaveToBlob.
// Dirty tells a screen whether to offer saving; NewRowsAdded, RowsDeleted
// and OrdersChanged tell it whether completing changed a loaded recipe.

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "pupils/WebRapTypes.h"
#include "rtl/Datetime.h"

#include <QString>

class TDataSet;
class TField;
class TWebRapAfdrukRecept;
class TWebRapAfdrukRow;
class TWebRapAfdrukPeriodesItem;
class TWebRapKolomSjabloonFieldmap;
class TWebRapPeriodesFieldmap;
class TWebRapReceptVakkenFieldMap;
class TWebRapStyleSheet;
class TWebRapVakkenBlokFieldMap;
class TWebRapVakkenFieldMap;
class TWebRapVakonderdelenFieldmap;

// ---------------------------------------------------------------------------
// What the print grid hands over when something is dropped on a cell.

class SCHOOLCORE_EXPORT TDragDropBase
{
public:
    virtual ~TDragDropBase();
    QString Code;
    QString Omschrijving;
};

// An evaluation period.
class SCHOOLCORE_EXPORT TDragDropPeriodeObject : public TDragDropBase
{
public:
    ~TDragDropPeriodeObject() override;
    int SIID = 0;
    int EVID = 0;
    QString SICode;
    int PeriodeID = 0;
    QString SynthesePeriodeCode;
};

// A grading list.
class SCHOOLCORE_EXPORT TDragDropQuotatielijstObject : public TDragDropBase
{
public:
    ~TDragDropQuotatielijstObject() override;
    int QlID = 0;
};

// ---------------------------------------------------------------------------
// Rows

class SCHOOLCORE_EXPORT TWebRapAfdrukRow : public TCollectionItem
{
    QUMO_CLASS(TWebRapAfdrukRow)
public:
    TWebRapAfdrukRow();
    ~TWebRapAfdrukRow() override;

    // Stored.
    TWebRapVaktype Vaktype() const { return FVaktype; }
    void SetVaktype(TWebRapVaktype value) { FVaktype = value; }
    // Id of the block, subject or part; -1 for the total row.
    int VakID() const { return FVakID; }
    void SetVakID(int value) { FVakID = value; }
    bool Selected() const { return FSelected; }
    // A change marks the recipe dirty and refreshes the check box caption.
    void SetSelected(bool value);

    // Completed from the database.
    const QString& VakNaam() const { return FVakNaam; }
    void SetVakNaam(const QString& value) { FVakNaam = value; }
    int SCHOOLJAARINDELINGID() const { return FSCHOOLJAARINDELINGID; }
    void SetSCHOOLJAARINDELINGID(int value) { FSCHOOLJAARINDELINGID = value; }
    int Gewicht() const { return FGewicht; }
    void SetGewicht(int value) { FGewicht = value; }
    IARControl* AssociatedCheckbox() const { return FAssociatedCheckbox; }
    void SetAssociatedCheckbox(IARControl* value) { FAssociatedCheckbox = value; }
    IARControl* AssociatedLabel() const { return FAssociatedLabel; }
    void SetAssociatedLabel(IARControl* value) { FAssociatedLabel = value; }
    // For a part its subject's id, else -1.
    int VakkenID() const { return FVakkenID; }
    void SetVakkenID(int value);
    // For a subject or part its block's id, else -1.
    int VakkenBlokID() const { return FVakkenBlokID; }
    void SetVakkenBlokID(int value);
    bool VakIDNotFound() const { return FVakIDNotFound; }
    void SetVakIDNotFound(bool value) { FVakIDNotFound = value; }
    int OldOrderIndex() const { return FOldOrderIndex; }
    void SetOldOrderIndex(int value) { FOldOrderIndex = value; }

    // nullptr outside a recipe.
    TWebRapAfdrukRecept* Recept() const;

private:
    TWebRapVaktype FVaktype = TWebRapVaktype::vtUnKnown;
    int FVakID = 0;
    QString FVakNaam;
    bool FSelected = false;
    int FSCHOOLJAARINDELINGID = 0;
    int FGewicht = 0;
    IARControl* FAssociatedCheckbox = nullptr;
    IARControl* FAssociatedLabel = nullptr;
    int FVakkenID = -1;
    int FVakkenBlokID = -1;
    bool FVakIDNotFound = false;
    int FOldOrderIndex = -1;
};

class SCHOOLCORE_EXPORT TWebRapAfdrukRows : public TCollectionOf<TWebRapAfdrukRow>
{
    QUMO_CLASS(TWebRapAfdrukRows)
public:
    // AOwner must be a recipe: "Invalid owner for TRTRapportAfdrukRows".
    explicit TWebRapAfdrukRows(TPersistent* AOwner);
    ~TWebRapAfdrukRows() override;

    TWebRapAfdrukRecept* AfdrukRecept() const { return FOwner; }
    bool NewRowsAdded() const { return FNewRowsAdded; }
    void SetNewRowsAdded(bool value) { FNewRowsAdded = value; }
    bool RowsDeleted() const { return FRowsDeleted; }
    void SetRowsDeleted(bool value) { FRowsDeleted = value; }
    bool HasNotFOund() const { return FHasNotFOund; }

    TWebRapAfdrukRow* GetRow(int Index) const { return Items(Index); }
    // Copies the stored values of Value into the row at Index.
    void SetRow(int Index, const TWebRapAfdrukRow* Value);
    // The first row with that type and id; nullptr when none.
    TWebRapAfdrukRow* GetVak(int AVakID, TWebRapVaktype AVaktype) const;

    // Rows of a new recipe from the subject model (see the source).
    void Init(TWebRapStyleSheet* AStyleSheet, TWebRapVakkenBlokFieldMap* FMRVB, TWebRapVakkenFieldMap* FMRV,
              TWebRapVakonderdelenFieldmap* FMRVO);
    // Names, weights and parents of the rows from the model list; marks the
    // rows the model no longer has.
    void CompleteWithDBData(TWebRapReceptVakkenFieldMap* aFM);
    // The first total row to the bottom or the top; OldIndex and NewIndex
    // its positions before and after (both 0 without a total row).
    void SwapTotaalOverBlokken(bool ToBottom, int& OldIndex, int& NewIndex);
    // Block (vtBlok) or subject (vtVak) headers below their last member or
    // above their first; Changed becomes true at any move.
    void SwapHoofding(TWebRapVaktype AVakType, bool ToBottom, bool& Changed);
    void SaveOldOrders();
    // A row whose saved position differs from its current one.
    bool OrdersChanged() const;

private:
    TWebRapAfdrukRow* AddVakomschrijving(TWebRapStyleSheet* AStyleSheet, TWebRapVaktype AVaktype, int AVakID,
                                         int AGewicht);
    friend class TWebRapAfdrukRecept;

    TWebRapAfdrukRecept* FOwner;
    bool FHasNotFOund = false;
    bool FNewRowsAdded = false;
    bool FRowsDeleted = false;
};

// ---------------------------------------------------------------------------
// Columns

class SCHOOLCORE_EXPORT TWebRapAfdrukPeriodesItem : public TCollectionItem
{
    QUMO_CLASS(TWebRapAfdrukPeriodesItem)
public:
    TWebRapAfdrukPeriodesItem();
    ~TWebRapAfdrukPeriodesItem() override;

    // Every setter stores a changed value and marks the recipe dirty.
    TWebRapKOLOMSJABLOONType PeriodeType() const { return FPeriodeType; }
    void SetPeriodeType(TWebRapKOLOMSJABLOONType value);
    int Noemer() const { return FNoemer; }
    void SetNoemer(int value);
    TWebRapPunttype PuntType() const { return FPuntType; }
    void SetPuntType(TWebRapPunttype value);
    int KolomIdxBerekendOver() const { return FKolomIdxBerekendOver; }
    void SetKolomIdxBerekendOver(int value);
    const QString& Code() const { return FCode; }
    void SetCode(const QString& value);
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value);
    // The denominator is multiplied by the row's weight.
    bool Relatief() const { return FRelatief; }
    void SetRelatief(bool value);
    IARControl* AssociatedDropPanel() const { return FAssociatedDropPanel; }
    void SetAssociatedDropPanel(IARControl* value) { FAssociatedDropPanel = value; }
    TDateTime PublicerenOudersVanDate() const { return FPublicerenOudersVanDate; }
    void SetPublicerenOudersVanDate(TDateTime value);
    TDateTime PublicerenOudersTotDate() const { return FPublicerenOudersTotDate; }
    void SetPublicerenOudersTotDate(TDateTime value);
    TDateTime PublicerenLeerlingVanDate() const { return FPublicerenLeerlingVanDate; }
    void SetPublicerenLeerlingVanDate(TDateTime value);
    TDateTime PublicerenLeerlingTotDate() const { return FPublicerenLeerlingTotDate; }
    void SetPublicerenLeerlingTotDate(TDateTime value);
    bool NoemerWegingVoorVertTotalen() const { return FNoemerWegingVoorVertTotalen; }
    void SetNoemerWegingVoorVertTotalen(bool value);

    bool HasNoemer() const { return FNoemer > 0; }
    // "<code> - <description>", the code alone without description, empty
    // without code.
    QString GetCaption() const;

    TWebRapAfdrukRecept* Recept() const;

private:
    template <class V>
    void Change(V& field, const V& value);

    TWebRapKOLOMSJABLOONType FPeriodeType = TWebRapKOLOMSJABLOONType::rksPunt;
    int FNoemer = 0;
    TWebRapPunttype FPuntType = TWebRapPunttype::ptPunt;
    int FKolomIdxBerekendOver = 0;
    QString FCode;
    QString FOmschrijving;
    bool FRelatief = false;
    IARControl* FAssociatedDropPanel = nullptr;
    TDateTime FPublicerenOudersVanDate = 0;
    TDateTime FPublicerenOudersTotDate = 0;
    TDateTime FPublicerenLeerlingVanDate = 0;
    TDateTime FPublicerenLeerlingTotDate = 0;
    bool FNoemerWegingVoorVertTotalen = false;
};

class SCHOOLCORE_EXPORT TWebRapAfdrukPeriodes : public TCollectionOf<TWebRapAfdrukPeriodesItem>
{
    QUMO_CLASS(TWebRapAfdrukPeriodes)
public:
    // AOwner must be a recipe: "Invalid owner for TRTRapportAfdrukPeriodes".
    explicit TWebRapAfdrukPeriodes(TPersistent* AOwner);
    ~TWebRapAfdrukPeriodes() override;

    TWebRapAfdrukRecept* AfdrukRecept() const { return FOwner; }
    TWebRapAfdrukPeriodesItem* GetItem(int Index) const { return Items(Index); }
    // One column per column template, in dataset order.
    void LoadFromFieldmap(TWebRapKolomSjabloonFieldmap* AFieldmap);

private:
    TWebRapAfdrukRecept* FOwner;
};

// ---------------------------------------------------------------------------
// Cells

class SCHOOLCORE_EXPORT TWebRapAfdrukPuntenCellItem : public TCollectionItem
{
    QUMO_CLASS(TWebRapAfdrukPuntenCellItem)
public:
    TWebRapAfdrukPuntenCellItem();
    ~TWebRapAfdrukPuntenCellItem() override;

    // Stored.
    int PeriodeIndex() const { return FPeriodeIndex; }
    void SetPeriodeIndex(int value) { FPeriodeIndex = value; }
    int VakID() const { return FVakID; }
    void SetVakID(int value) { FVakID = value; }
    TWebRapVaktype VakType() const { return FVakType; }
    void SetVakType(TWebRapVaktype value) { FVakType = value; }
    // These mark the recipe dirty when changed.
    int EvaluatieverwijzingID() const { return FEvaluatieverwijzingID; }
    void SetEvaluatieverwijzingID(int value);
    int AfdrukNoemer() const { return FAfdrukNoemer; }
    void SetAfdrukNoemer(int value);
    int QuotatielijstID() const { return FQuotatielijstID; }
    void SetQuotatielijstID(int value);
    TDateTime PublicerenOudersVanDate() const { return FPublicerenOudersVanDate; }
    void SetPublicerenOudersVanDate(TDateTime value);
    TDateTime PublicerenOudersTotDate() const { return FPublicerenOudersTotDate; }
    void SetPublicerenOudersTotDate(TDateTime value);
    TDateTime PublicerenLeerlingVanDate() const { return FPublicerenLeerlingVanDate; }
    void SetPublicerenLeerlingVanDate(TDateTime value);
    TDateTime PublicerenLeerlingTotDate() const { return FPublicerenLeerlingTotDate; }
    void SetPublicerenLeerlingTotDate(TDateTime value);

    // Completed from the database or by a drop.
    const QString& EvaluatiePeriodeSJICode() const { return FEvaluatiePeriodeSJICode; }
    void SetEvaluatiePeriodeSJICode(const QString& value) { FEvaluatiePeriodeSJICode = value; }
    const QString& EvaluatiePeriodeCode() const { return FEvaluatiePeriodeCode; }
    void SetEvaluatiePeriodeCode(const QString& value) { FEvaluatiePeriodeCode = value; }
    int EvaluatiePeriodeID() const { return FEvaluatiePeriodeID; }
    void SetEvaluatiePeriodeID(int value) { FEvaluatiePeriodeID = value; }
    const QString& SynthesePeriodeCode() const { return FSynthesePeriodeCode; }
    void SetSynthesePeriodeCode(const QString& value) { FSynthesePeriodeCode = value; }
    const QString& QuotatielijstNaam() const { return FQuotatielijstNaam; }
    void SetQuotatielijstNaam(const QString& value) { FQuotatielijstNaam = value; }
    const QString& QuotatielijstCode() const { return FQuotatielijstCode; }
    void SetQuotatielijstCode(const QString& value) { FQuotatielijstCode = value; }
    IARControl* AssociatedPanel() const { return FAssociatedPanel; }
    void SetAssociatedPanel(IARControl* value) { FAssociatedPanel = value; }

    // The row with the cell's VakID and VakType, the column at PeriodeIndex;
    // nullptr when there is none.
    TWebRapAfdrukRow* Vak() const;
    TWebRapAfdrukPeriodesItem* Periode() const;

    // An evaluation period, a grading list, or nullptr to clear both (the
    // synthesis period code stays).
    void DropObject(const TDragDropBase* ADragDropObject);
    // The printed denominator: for the total row the style sheet's AfdrukOp
    // when TotaalFixedSchaal is on (100 when it is not a number), otherwise
    // the column's denominator, times the row's weight for a relative column.
    void SetNoemer();
    void RefreshControlCaption();
    void MakeDirty();

    TWebRapAfdrukRecept* Recept() const;

private:
    template <class V>
    void Change(V& field, const V& value);

    int FPeriodeIndex = 0;
    int FEvaluatieverwijzingID = 0;
    int FAfdrukNoemer = 0;
    QString FEvaluatiePeriodeSJICode;
    QString FEvaluatiePeriodeCode;
    int FEvaluatiePeriodeID = 0;
    IARControl* FAssociatedPanel = nullptr;
    int FVakID = 0;
    TWebRapVaktype FVakType = TWebRapVaktype::vtUnKnown;
    QString FSynthesePeriodeCode;
    int FQuotatielijstID = 0;
    QString FQuotatielijstNaam;
    QString FQuotatielijstCode;
    TDateTime FPublicerenOudersVanDate = 0;
    TDateTime FPublicerenOudersTotDate = 0;
    TDateTime FPublicerenLeerlingTotDate = 0;
    TDateTime FPublicerenLeerlingVanDate = 0;
};

class SCHOOLCORE_EXPORT TWebRapAfdrukPuntenCellen : public TCollectionOf<TWebRapAfdrukPuntenCellItem>
{
    QUMO_CLASS(TWebRapAfdrukPuntenCellen)
public:
    // AOwner must be a recipe: "Invalid owner for TRTRapportAfdrukPuntenCellen".
    explicit TWebRapAfdrukPuntenCellen(TPersistent* AOwner);
    ~TWebRapAfdrukPuntenCellen() override;

    TWebRapAfdrukRecept* AfdrukRecept() const { return FOwner; }
    TWebRapAfdrukPuntenCellItem* Add(int APeriodeIndex, int AVakID, TWebRapVaktype AVaktype);
    TWebRapAfdrukPuntenCellItem* getItem(int Index) const { return Items(Index); }
    // The first cell of the column; nullptr when none.
    TWebRapAfdrukPuntenCellItem* PuntenCel(int AKolomIndex) const;
    // Removes every cell of that row (from the last to the first).
    void DeleteCelVoorVakID(int aVakID, TWebRapVaktype AVakType);
    // Denominators of the total row's cells, then every caption refreshed.
    void ReCalculateBlokTotalen();
    // Denominators of one column's cells, each panel refreshed.
    void RecalculateNoemerForPeriode(int APeriode);
    // Period codes and grading-list texts of the cells.
    void CompleteWithDBData(TWebRapPeriodesFieldmap* APeriodesFieldmap, TDataSet* AQuotatielijstenDataset);

private:
    TWebRapAfdrukRecept* FOwner;
};

// ---------------------------------------------------------------------------
// The recipe

class SCHOOLCORE_EXPORT TWebRapAfdrukRecept : public TComponent
{
    QUMO_CLASS(TWebRapAfdrukRecept)
public:
    explicit TWebRapAfdrukRecept(TComponent* AOwner = nullptr);
    ~TWebRapAfdrukRecept() override;

    // Owned. Each setter frees the object it replaces and takes the new one.
    TWebRapAfdrukRows* Rows() const { return FRows; }
    void SetRows(TWebRapAfdrukRows* value);
    TWebRapAfdrukPeriodes* Periodes() const { return FPeriodes; }
    void SetPeriodes(TWebRapAfdrukPeriodes* value);
    TWebRapAfdrukPuntenCellen* PuntenCellen() const { return FPuntenCellen; }
    void SetPuntenCellen(TWebRapAfdrukPuntenCellen* value);
    TWebRapStyleSheet* StyleSheet() const { return FStyleSheet; }
    void SetStyleSheet(TWebRapStyleSheet* value);

    bool Dirty() const { return FDirty; }
    void SetDirty(bool value) { FDirty = value; }

    // Rows, columns and cells of a new recipe from the subject model and the
    // print template's column templates. Raises "Internal error: Addvakomschrijving
    // need Stylesheet" without a style sheet.
    void Init(TWebRapVakkenBlokFieldMap* AVakkenBlokkenFieldMap, TWebRapVakkenFieldMap* AVakkenFieldmap,
              TWebRapVakonderdelenFieldmap* AVakonderdelenFieldmap, TWebRapKolomSjabloonFieldmap* AKolomFieldMap);
    // Brings a loaded recipe in line with the current subject model: rows
    // of vanished blocks, subjects and parts go (with their cells), new ones
    // are added and every row moves to its model position; fills the texts
    // that are not stored.
    void CompleteWithDbData(TWebRapReceptVakkenFieldMap* AVakkenFieldmap, TWebRapPeriodesFieldmap* APeriodesFieldmap,
                            TDataSet* AQuotatielijstenDataset);

    // Empties the recipe, then reads the blob unless it is missing or null.
    void LoadFromBlob(TField* ABlobField);
    // Empties the recipe, then reads the file (an empty name leaves it empty).
    void LoadFromFile(const QString& AFileName);
    // Writes the recipe into the blob (in edit or insert state) and clears
    // Dirty; nothing without a field.
    void SaveToBlob(TField* ABlobField);
    // Empty rows, columns, cells and a default style sheet.
    void Clear();

private:
    void LoadFromBytes(const QByteArray& bytes);

    TWebRapAfdrukRows* FRows = nullptr;
    TWebRapAfdrukPeriodes* FPeriodes = nullptr;
    bool FDirty = false;
    TWebRapAfdrukPuntenCellen* FPuntenCellen = nullptr;
    TWebRapStyleSheet* FStyleSheet = nullptr;
};
