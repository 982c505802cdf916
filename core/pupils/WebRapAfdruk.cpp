/*
 * Builds, stores and updates the layout of a printed report as a grid: rows, columns and one cell
 * for each pair of them, held by one recipe together with its style sheet. Init makes a new grid
 * from the model tables, while LoadFromBlob and LoadFromFile read a stored one, which
 * CompleteWithDbData must then fill with names, weights and codes and match to the current model.
 * Cells find their row by ID and type but their column by position, so rows may move freely while
 * columns may not. Setters that change a stored value mark the recipe dirty through the owning
 * collection, and loading and saving reset that mark.
 */
#include "pupils/WebRapAfdruk.h"

#include "pupils/WebRapFieldmaps.h"
#include "pupils/WebRapStylesheet.h"

#include "classes/Componentstream.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Textutils.h"

#include <QFile>
#include <QVariantList>

using enum TWebRapVaktype;
using enum TWebRapKOLOMSJABLOONType;

// The row type names serve the property tables of both the rows and the cells, so a change here
// alters both at once. Their order has to follow the enum.
#define WEBRAP_VAKTYPE_NAMES {"vtUnKnown", "vtBlokTotaal", "vtBlok", "vtVak", "vtOnderdeel"}
#define WEBRAP_KOLOMTYPE_NAMES {"rksPunt", "rksOpmerking", "rksAttitude"}
#define WEBRAP_PUNTTYPE_NAMES                                                                                      \
    {"ptPunt", "ptSom", "ptKlasgemiddelde", "ptMediaan", "ptGroeicijfer", "ptDWtotaal", "ptEXtotaal"}

namespace {

void MakeRecipeDirty(TWebRapAfdrukRecept* recept)
{
    // The recipe is null for an item that is in no collection, or in one of another kind. Its
    // setters still work then; there is just nothing to mark.
    if (recept)
        recept->SetDirty(true);
}

bool IsModelRow(TWebRapVaktype type)
{
    // The total row and unknown rows have no record in the model list, so a lookup there says
    // nothing about them. CompleteWithDbData uses this test to keep them when it deletes rows that
    // have vanished.
    return type == vtBlok || type == vtVak || type == vtOnderdeel;
}

// The record types of the model list are the ordinals of the row types.
bool IsModelRecordType(int recordType)
{
    // The range test needs vtBlok, vtVak and vtOnderdeel to stay consecutive in the enum. A type
    // inserted between them would be taken for a model record as well.
    return recordType >= int(vtBlok) && recordType <= int(vtOnderdeel);
}

} // namespace

// ---------------------------------------------------------------------------
// Drag objects

TDragDropBase::~TDragDropBase() = default;
TDragDropPeriodeObject::~TDragDropPeriodeObject() = default;
TDragDropQuotatielijstObject::~TDragDropQuotatielijstObject() = default;

// ---------------------------------------------------------------------------
// TWebRapAfdrukRow

QUMO_BEGIN_CLASS(TWebRapAfdrukRow, TCollectionItem)
    .Enum<TWebRapVaktype>("Vaktype", WEBRAP_VAKTYPE_NAMES, &TWebRapAfdrukRow::Vaktype, &TWebRapAfdrukRow::SetVaktype)
    .Int("VakID", &TWebRapAfdrukRow::VakID, &TWebRapAfdrukRow::SetVakID)
    .Bool("Selected", &TWebRapAfdrukRow::Selected, &TWebRapAfdrukRow::SetSelected)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapAfdrukRow)

TWebRapAfdrukRow::TWebRapAfdrukRow() = default;
TWebRapAfdrukRow::~TWebRapAfdrukRow() = default;

// Goes from the row to its collection and from there to the recipe. The cast gives null both for a
// row without a collection and for a foreign collection, and callers have to reckon with that.
TWebRapAfdrukRecept* TWebRapAfdrukRow::Recept() const
{
    const auto* rows = dynamic_cast<const TWebRapAfdrukRows*>(Collection());
    return rows ? rows->AfdrukRecept() : nullptr;
}

void TWebRapAfdrukRow::SetSelected(bool value)
{
    // Setting the same value again must not mark the recipe dirty or redraw the checkbox.
    if (value == FSelected)
        return;
    FSelected = value;
    MakeRecipeDirty(Recept());
    if (FAssociatedCheckbox)
        FAssociatedCheckbox->RefreshCaption();
}

// The ID of the subject a part belongs to. It is kept for vtOnderdeel rows alone: on a vtVak row a
// value of 12 is stored as -1. The row type must therefore be set before this is called, or the ID
// is lost. SwapHoofding relies on the -1, which keeps a subject from counting as a member of a
// subject.
void TWebRapAfdrukRow::SetVakkenID(int value)
{
    if (value == FVakkenID)
        return;
    FVakkenID = FVaktype == vtOnderdeel ? value : -1;
}

// The ID of the block a subject or part belongs to; block, total and unknown rows get -1. As with
// SetVakkenID, the type has to be set first. Parts carry the block ID too, so a block header moves
// past the parts as well as the subjects.
void TWebRapAfdrukRow::SetVakkenBlokID(int value)
{
    if (value == FVakkenBlokID)
        return;
    FVakkenBlokID = FVaktype == vtVak || FVaktype == vtOnderdeel ? value : -1;
}

// ---------------------------------------------------------------------------
// TWebRapAfdrukRows

QUMO_BEGIN_CLASS(TWebRapAfdrukRows, TCollection)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapAfdrukRows)

TWebRapAfdrukRows::TWebRapAfdrukRows(TPersistent* AOwner)
    : FOwner(dynamic_cast<TWebRapAfdrukRecept*>(AOwner))
{
    // The cast in the initialiser turns any owner that is not a recipe into null, so this one test
    // catches both a missing and a wrong owner. AfdrukRecept can count on a recipe afterwards.
    if (!FOwner)
        Qumoutils::RaiseQumoError(QStringLiteral("Invalid owner for TRTRapportAfdrukRows"));
}

TWebRapAfdrukRows::~TWebRapAfdrukRows() = default;

// Copies the properties into the row that is already at Index instead of replacing the object, so
// pointers to that row stay valid. A null Value leaves the row as it is.
void TWebRapAfdrukRows::SetRow(int Index, const TWebRapAfdrukRow* Value)
{
    if (Value)
        Typinfo::CopyProperties(*Items(Index), *Value);
}

// Both ID and type are compared, because blocks, subjects and parts are numbered in separate
// tables: a block 7 and a subject 7 can exist side by side. Returns the first match, or null when
// there is none.
TWebRapAfdrukRow* TWebRapAfdrukRows::GetVak(int AVakID, TWebRapVaktype AVaktype) const
{
    for (int i = 0; i < Count(); ++i) {
        TWebRapAfdrukRow* row = Items(i);
        if (row->Vaktype() == AVaktype && row->VakID() == AVakID)
            return row;
    }
    return nullptr;
}

// Adds one row at the end and takes its initial selection from the style sheet's setting for that
// row type. The name and the parent IDs are not filled in here; CompleteWithDBData does that, and
// SwapHoofding cannot recognise members before it has run.
TWebRapAfdrukRow* TWebRapAfdrukRows::AddVakomschrijving(TWebRapStyleSheet* AStyleSheet, TWebRapVaktype AVaktype,
                                                        int AVakID, int AGewicht)
{
    if (!AStyleSheet)
        Qumoutils::RaiseQumoError(QStringLiteral("Internal error: Addvakomschrijving need Stylesheet"));
    TWebRapAfdrukRow* row = Add();
    row->SetVaktype(AVaktype);
    row->SetVakID(AVakID);
    row->SetGewicht(AGewicht);
    row->SetSelected(AStyleSheet->GetKolomStyleSheet()->VakOmschrijvingSelected(AVaktype));
    return row;
}

// Writes the rows depth first: a block, then its first subject with that subject's parts, then the
// next subject. Headers thus start above their members; only the total follows the style sheet
// here. A null field map ends the nesting at that level, so without FMRV the result is blocks and
// the total.
void TWebRapAfdrukRows::Init(TWebRapStyleSheet* AStyleSheet, TWebRapVakkenBlokFieldMap* FMRVB,
                             TWebRapVakkenFieldMap* FMRV, TWebRapVakonderdelenFieldmap* FMRVO)
{
    if (!AStyleSheet)
        Qumoutils::RaiseQumoError(QStringLiteral("Internal error: Addvakomschrijving need Stylesheet"));
    const bool totaalOnderaan = AStyleSheet->GetKolomStyleSheet()->TotaalOnderaan();
    // The total has no record of its own, so it gets ID -1, the value its cells are matched on,
    // and weight 1, which leaves a relative maximum unchanged.
    if (!totaalOnderaan)
        AddVakomschrijving(AStyleSheet, vtBlokTotaal, -1, 1);
    if (FMRVB) {
        TDataSet* blokken = FMRVB->DataSet();
        for (blokken->First(); !blokken->Eof(); blokken->Next()) {
            const int blokID = FMRVB->ID()->AsInteger();
            AddVakomschrijving(AStyleSheet, vtBlok, blokID, FMRVB->GEWICHT()->AsInteger());
            if (!FMRV)
                continue;
            TDataSet* vakken = FMRV->DataSet();
            // The subject table is not filtered by block, so it is read from the start for each
            // block and the foreign key picks the rows. With blocks 1 and 2, a subject whose key
            // is 2 is skipped in the first pass and added in the second. A subject with a null key
            // is not added at all. The parts below work the same way against the subject ID.
            for (vakken->First(); !vakken->Eof(); vakken->Next()) {
                if (FMRV->RAPPORTVAKKENBLOK_FK()->IsNull() || FMRV->RAPPORTVAKKENBLOK_FK()->AsInteger() != blokID)
                    continue;
                const int vakID = FMRV->ID()->AsInteger();
                AddVakomschrijving(AStyleSheet, vtVak, vakID, FMRV->GEWICHT()->AsInteger());
                if (!FMRVO)
                    continue;
                TDataSet* onderdelen = FMRVO->DataSet();
                for (onderdelen->First(); !onderdelen->Eof(); onderdelen->Next()) {
                    if (FMRVO->RAPPORTVAKKENVAK_FK()->IsNull() || FMRVO->RAPPORTVAKKENVAK_FK()->AsInteger() != vakID)
                        continue;
                    AddVakomschrijving(AStyleSheet, vtOnderdeel, FMRVO->ID()->AsInteger(),
                                       FMRVO->GEWICHT()->AsInteger());
                }
            }
        }
    }
    if (totaalOnderaan)
        AddVakomschrijving(AStyleSheet, vtBlokTotaal, -1, 1);
}

// Fills in what the property table of a row does not hold: name, weight and parent IDs. It moves
// the cursor of the model dataset, so a caller that walks the same dataset has to start again with
// First.
void TWebRapAfdrukRows::CompleteWithDBData(TWebRapReceptVakkenFieldMap* aFM)
{
    // Reset on each run, so that afterwards the flag speaks of this model only.
    FHasNotFOund = false;
    TDataSet* model = aFM->DataSet();
    for (int i = 0; i < Count(); ++i) {
        TWebRapAfdrukRow* row = Items(i);
        switch (row->Vaktype()) {
        case vtUnKnown:
            row->SetVakNaam(QStringLiteral("Onbekend"));
            break;
        case vtBlokTotaal:
            row->SetVakNaam(QStringLiteral("Totaal rapport"));
            row->SetGewicht(1);
            break;
        case vtBlok:
        case vtVak:
        case vtOnderdeel: {
            // Placeholders for the case that the lookup fails. They also wipe the name and parent
            // IDs of an earlier run, so a vanished row cannot keep acting as a member of its old
            // block.
            row->SetVakNaam(QStringLiteral("Not Found"));
            row->SetVakkenBlokID(-1);
            row->SetVakkenID(-1);
            // The record type in the model equals the ordinal of the row type, which lets the pair
            // of ID and type serve as the key. ID alone could find a block where a subject was
            // meant.
            const bool found = model->Locate(QStringLiteral("ID;Recordtype"),
                                             QVariantList{row->VakID(), int(row->Vaktype())});
            row->SetVakIDNotFound(!found);
            if (found) {
                row->SetVakNaam(aFM->Omschrijving()->AsString());
                row->SetGewicht(aFM->Gewicht()->AsInteger());
                row->SetVakkenBlokID(aFM->BlokId()->AsInteger());
                row->SetVakkenID(aFM->VakID()->AsInteger());
                // Zero or a negative number counts as no value here, and the row then keeps the
                // one it had.
                if (aFM->SchooljaarIndelingID()->AsInteger() > 0)
                    row->SetSCHOOLJAARINDELINGID(aFM->SchooljaarIndelingID()->AsInteger());
            } else {
                FHasNotFOund = true;
            }
            break;
        }
        }
    }
}

// Moves the total row to the last or first place and reports where it came from and where it went.
// With five rows and the total at 0, ToBottom gives OldIndex 0 and NewIndex 4. Both are 0 when
// there is no total row, which looks the same as a total that stayed on top.
void TWebRapAfdrukRows::SwapTotaalOverBlokken(bool ToBottom, int& OldIndex, int& NewIndex)
{
    OldIndex = 0;
    NewIndex = 0;
    for (int i = 0; i < Count(); ++i) {
        TWebRapAfdrukRow* row = Items(i);
        if (row->Vaktype() != vtBlokTotaal)
            continue;
        OldIndex = i;
        row->SetIndex(ToBottom ? Count() - 1 : 0);
        NewIndex = row->Index();
        return;
    }
}

// Moves each block or subject header below or above its members. Changed tells whether any header
// moved; for other row types nothing happens and it stays false. The parent IDs must have been
// filled in by CompleteWithDBData first.
void TWebRapAfdrukRows::SwapHoofding(TWebRapVaktype AVakType, bool ToBottom, bool& Changed)
{
    Changed = false;
    if (AVakType != vtBlok && AVakType != vtVak)
        return;
    const auto isMember = [AVakType](const TWebRapAfdrukRow* row, const TWebRapAfdrukRow* header) {
        return AVakType == vtBlok ? row->VakkenBlokID() == header->VakID() : row->VakkenID() == header->VakID();
    };
    TWebRapAfdrukRow* header = nullptr;
    // Moving the header onto a member's place shifts the rows in between by
    // one towards where the header came from, so the walk just goes on.
    if (ToBottom) {
        // Walking down, a header is met before the members that lie below it. Rows B, s1, s2
        // become s1, B, s2 at index 1 and s1, s2, B at index 2. A header already below its members
        // sees none of them any more, so it stays put.
        for (int i = 0; i < Count(); ++i) {
            TWebRapAfdrukRow* row = Items(i);
            if (row->Vaktype() == AVakType) {
                header = row;
            } else if (header && isMember(row, header)) {
                header->SetIndex(i);
                Changed = true;
            }
        }
    } else {
        // The mirror image, walking up from the end: s1, s2, B becomes s1, B, s2 at index 1 and B,
        // s1, s2 at index 0. Walking down here would meet the members before their header is
        // known.
        for (int i = Count() - 1; i >= 0; --i) {
            TWebRapAfdrukRow* row = Items(i);
            if (row->Vaktype() == AVakType) {
                header = row;
            } else if (header && isMember(row, header)) {
                header->SetIndex(i);
                Changed = true;
            }
        }
    }
}

void TWebRapAfdrukRows::SaveOldOrders()
{
    for (int i = 0; i < Count(); ++i)
        Items(i)->SetOldOrderIndex(i);
}

// Compares each row's place with the one kept by SaveOldOrders; -1 marks a row without a saved
// place, which is ignored. Rows saved as 0, 1, 2 and now standing as 1, 0, 2 give true. Only the
// net result counts: a row moved away and back again is no change.
bool TWebRapAfdrukRows::OrdersChanged() const
{
    for (int i = 0; i < Count(); ++i) {
        const int old = Items(i)->OldOrderIndex();
        if (old != -1 && old != i)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// TWebRapAfdrukPeriodesItem

QUMO_BEGIN_CLASS(TWebRapAfdrukPeriodesItem, TCollectionItem)
    .Enum<TWebRapKOLOMSJABLOONType>("PeriodeType", WEBRAP_KOLOMTYPE_NAMES, &TWebRapAfdrukPeriodesItem::PeriodeType,
                                    &TWebRapAfdrukPeriodesItem::SetPeriodeType)
    .Int("Noemer", &TWebRapAfdrukPeriodesItem::Noemer, &TWebRapAfdrukPeriodesItem::SetNoemer)
    .DateTime("PublicerenOudersVanDate", &TWebRapAfdrukPeriodesItem::PublicerenOudersVanDate,
              &TWebRapAfdrukPeriodesItem::SetPublicerenOudersVanDate)
    .DateTime("PublicerenOudersTotDate", &TWebRapAfdrukPeriodesItem::PublicerenOudersTotDate,
              &TWebRapAfdrukPeriodesItem::SetPublicerenOudersTotDate)
    .DateTime("PublicerenLeerlingVanDate", &TWebRapAfdrukPeriodesItem::PublicerenLeerlingVanDate,
              &TWebRapAfdrukPeriodesItem::SetPublicerenLeerlingVanDate)
    .DateTime("PublicerenLeerlingTotDate", &TWebRapAfdrukPeriodesItem::PublicerenLeerlingTotDate,
              &TWebRapAfdrukPeriodesItem::SetPublicerenLeerlingTotDate)
    .Enum<TWebRapPunttype>("PuntType", WEBRAP_PUNTTYPE_NAMES, &TWebRapAfdrukPeriodesItem::PuntType,
                           &TWebRapAfdrukPeriodesItem::SetPuntType)
    .Int("KolomIdxBerekendOver", &TWebRapAfdrukPeriodesItem::KolomIdxBerekendOver,
         &TWebRapAfdrukPeriodesItem::SetKolomIdxBerekendOver)
    .String("Code", &TWebRapAfdrukPeriodesItem::Code, &TWebRapAfdrukPeriodesItem::SetCode)
    .String("Omschrijving", &TWebRapAfdrukPeriodesItem::Omschrijving, &TWebRapAfdrukPeriodesItem::SetOmschrijving)
    .Bool("Relatief", &TWebRapAfdrukPeriodesItem::Relatief, &TWebRapAfdrukPeriodesItem::SetRelatief)
    .Bool("NoemerWegingVoorVertTotalen", &TWebRapAfdrukPeriodesItem::NoemerWegingVoorVertTotalen,
          &TWebRapAfdrukPeriodesItem::SetNoemerWegingVoorVertTotalen)
QUMO_END_CLASS

TWebRapAfdrukPeriodesItem::TWebRapAfdrukPeriodesItem() = default;
TWebRapAfdrukPeriodesItem::~TWebRapAfdrukPeriodesItem() = default;

TWebRapAfdrukRecept* TWebRapAfdrukPeriodesItem::Recept() const
{
    const auto* periodes = dynamic_cast<const TWebRapAfdrukPeriodes*>(Collection());
    return periodes ? periodes->AfdrukRecept() : nullptr;
}

// Common path of the setters: an equal value returns before the recipe is marked, so assigning
// what is already there is harmless. V is deduced from both arguments, so a setter's parameter
// must have exactly the type of the field.
template <class V>
void TWebRapAfdrukPeriodesItem::Change(V& field, const V& value)
{
    if (field == value)
        return;
    field = value;
    MakeRecipeDirty(Recept());
}

void TWebRapAfdrukPeriodesItem::SetPeriodeType(TWebRapKOLOMSJABLOONType value) { Change(FPeriodeType, value); }
void TWebRapAfdrukPeriodesItem::SetNoemer(int value) { Change(FNoemer, value); }
void TWebRapAfdrukPeriodesItem::SetPuntType(TWebRapPunttype value) { Change(FPuntType, value); }
void TWebRapAfdrukPeriodesItem::SetKolomIdxBerekendOver(int value) { Change(FKolomIdxBerekendOver, value); }
void TWebRapAfdrukPeriodesItem::SetCode(const QString& value) { Change(FCode, value); }
void TWebRapAfdrukPeriodesItem::SetOmschrijving(const QString& value) { Change(FOmschrijving, value); }
void TWebRapAfdrukPeriodesItem::SetRelatief(bool value) { Change(FRelatief, value); }
void TWebRapAfdrukPeriodesItem::SetPublicerenOudersVanDate(TDateTime value) { Change(FPublicerenOudersVanDate, value); }
void TWebRapAfdrukPeriodesItem::SetPublicerenOudersTotDate(TDateTime value) { Change(FPublicerenOudersTotDate, value); }
void TWebRapAfdrukPeriodesItem::SetPublicerenLeerlingVanDate(TDateTime value)
{
    Change(FPublicerenLeerlingVanDate, value);
}
void TWebRapAfdrukPeriodesItem::SetPublicerenLeerlingTotDate(TDateTime value)
{
    Change(FPublicerenLeerlingTotDate, value);
}
void TWebRapAfdrukPeriodesItem::SetNoemerWegingVoorVertTotalen(bool value)
{
    Change(FNoemerWegingVoorVertTotalen, value);
}

// The code leads: without one the caption is empty, even if there is a description. Code "A" with
// description "B" gives "A - B", and code "A" alone gives "A".
QString TWebRapAfdrukPeriodesItem::GetCaption() const
{
    if (FCode.isEmpty())
        return QString();
    if (FOmschrijving.isEmpty())
        return FCode;
    return FCode + QStringLiteral(" - ") + FOmschrijving;
}

// ---------------------------------------------------------------------------
// TWebRapAfdrukPeriodes

QUMO_BEGIN_CLASS(TWebRapAfdrukPeriodes, TCollection)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapAfdrukPeriodes)

TWebRapAfdrukPeriodes::TWebRapAfdrukPeriodes(TPersistent* AOwner)
    : FOwner(dynamic_cast<TWebRapAfdrukRecept*>(AOwner))
{
    if (!FOwner)
        Qumoutils::RaiseQumoError(QStringLiteral("Invalid owner for TRTRapportAfdrukPeriodes"));
}

TWebRapAfdrukPeriodes::~TWebRapAfdrukPeriodes() = default;

// Adds one column per template record, in dataset order. That order matters, since the cells refer
// to a column by its index. Existing columns are not removed here; Init clears them beforehand. A
// null field map adds nothing.
void TWebRapAfdrukPeriodes::LoadFromFieldmap(TWebRapKolomSjabloonFieldmap* AFieldmap)
{
    if (!AFieldmap)
        return;
    TDataSet* templates = AFieldmap->DataSet();
    const int kinds = WebRapTypes::KolomSjabloonTypeNames().size();
    const int scoreKinds = WebRapTypes::PunttypeNames().size();
    for (templates->First(); !templates->Eof(); templates->Next()) {
        const int kind = AFieldmap->_TYPE()->AsInteger();
        // The number comes from the database and is cast to the enum below, so it is checked
        // against the list of names first. An unknown kind raises an error before its column is
        // added; the columns of earlier records remain.
        if (kind < 0 || kind >= kinds)
            Qumoutils::RaiseQumoError(QStringLiteral("Onbekend soort kolom %1 in het afdruksjabloon").arg(kind));
        TWebRapAfdrukPeriodesItem* column = Add();
        column->SetPeriodeType(TWebRapKOLOMSJABLOONType(kind));
        if (!AFieldmap->DefaultCode()->IsNull())
            column->SetCode(AFieldmap->DefaultCode()->AsString());
        if (!AFieldmap->DefaultOmschrijving()->IsNull())
            column->SetOmschrijving(AFieldmap->DefaultOmschrijving()->AsString());
        // Only score columns have a score kind, a maximum and flags. The other kinds keep the
        // defaults of a new item for these.
        if (column->PeriodeType() != rksPunt)
            continue;
        const int scoreKind = AFieldmap->PuntType()->AsInteger();
        if (scoreKind < 0 || scoreKind >= scoreKinds)
            Qumoutils::RaiseQumoError(QStringLiteral("Onbekend soort punt %1 in het afdruksjabloon").arg(scoreKind));
        column->SetPuntType(TWebRapPunttype(scoreKind));
        if (!AFieldmap->NOEMER()->IsNull())
            column->SetNoemer(AFieldmap->NOEMER()->AsInteger());
        // Bit value 1 makes the maximum relative to the row's weight, bit value 2 sets the
        // weighting for the vertical totals. A field value of 3 sets both, 2 only the second.
        const int flags = AFieldmap->FLAGS()->AsInteger();
        column->SetRelatief((flags & 1) != 0);
        column->SetNoemerWegingVoorVertTotalen((flags & 2) != 0);
    }
}

// ---------------------------------------------------------------------------
// TWebRapAfdrukPuntenCellItem

QUMO_BEGIN_CLASS(TWebRapAfdrukPuntenCellItem, TCollectionItem)
    .Int("PeriodeIndex", &TWebRapAfdrukPuntenCellItem::PeriodeIndex, &TWebRapAfdrukPuntenCellItem::SetPeriodeIndex)
    .Int("VakID", &TWebRapAfdrukPuntenCellItem::VakID, &TWebRapAfdrukPuntenCellItem::SetVakID)
    .Enum<TWebRapVaktype>("VakType", WEBRAP_VAKTYPE_NAMES, &TWebRapAfdrukPuntenCellItem::VakType,
                          &TWebRapAfdrukPuntenCellItem::SetVakType)
    .Int("EvaluatieverwijzingID", &TWebRapAfdrukPuntenCellItem::EvaluatieverwijzingID,
         &TWebRapAfdrukPuntenCellItem::SetEvaluatieverwijzingID)
    .Int("AfdrukNoemer", &TWebRapAfdrukPuntenCellItem::AfdrukNoemer, &TWebRapAfdrukPuntenCellItem::SetAfdrukNoemer)
    .Int("QuotatielijstID", &TWebRapAfdrukPuntenCellItem::QuotatielijstID,
         &TWebRapAfdrukPuntenCellItem::SetQuotatielijstID)
    .DateTime("PublicerenOudersVanDate", &TWebRapAfdrukPuntenCellItem::PublicerenOudersVanDate,
              &TWebRapAfdrukPuntenCellItem::SetPublicerenOudersVanDate)
    .DateTime("PublicerenOudersTotDate", &TWebRapAfdrukPuntenCellItem::PublicerenOudersTotDate,
              &TWebRapAfdrukPuntenCellItem::SetPublicerenOudersTotDate)
    .DateTime("PublicerenLeerlingVanDate", &TWebRapAfdrukPuntenCellItem::PublicerenLeerlingVanDate,
              &TWebRapAfdrukPuntenCellItem::SetPublicerenLeerlingVanDate)
    .DateTime("PublicerenLeerlingTotDate", &TWebRapAfdrukPuntenCellItem::PublicerenLeerlingTotDate,
              &TWebRapAfdrukPuntenCellItem::SetPublicerenLeerlingTotDate)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapAfdrukPuntenCellItem)

TWebRapAfdrukPuntenCellItem::TWebRapAfdrukPuntenCellItem() = default;
TWebRapAfdrukPuntenCellItem::~TWebRapAfdrukPuntenCellItem() = default;

TWebRapAfdrukRecept* TWebRapAfdrukPuntenCellItem::Recept() const
{
    const auto* cellen = dynamic_cast<const TWebRapAfdrukPuntenCellen*>(Collection());
    return cellen ? cellen->AfdrukRecept() : nullptr;
}

// Does the same as its counterpart in the column class, but marks the recipe through MakeDirty.
template <class V>
void TWebRapAfdrukPuntenCellItem::Change(V& field, const V& value)
{
    if (field == value)
        return;
    field = value;
    MakeDirty();
}

void TWebRapAfdrukPuntenCellItem::SetEvaluatieverwijzingID(int value) { Change(FEvaluatieverwijzingID, value); }
void TWebRapAfdrukPuntenCellItem::SetAfdrukNoemer(int value) { Change(FAfdrukNoemer, value); }
void TWebRapAfdrukPuntenCellItem::SetQuotatielijstID(int value) { Change(FQuotatielijstID, value); }
void TWebRapAfdrukPuntenCellItem::SetPublicerenOudersVanDate(TDateTime value)
{
    Change(FPublicerenOudersVanDate, value);
}
void TWebRapAfdrukPuntenCellItem::SetPublicerenOudersTotDate(TDateTime value)
{
    Change(FPublicerenOudersTotDate, value);
}
void TWebRapAfdrukPuntenCellItem::SetPublicerenLeerlingVanDate(TDateTime value)
{
    Change(FPublicerenLeerlingVanDate, value);
}
void TWebRapAfdrukPuntenCellItem::SetPublicerenLeerlingTotDate(TDateTime value)
{
    Change(FPublicerenLeerlingTotDate, value);
}

// Looks the row up again on each call instead of keeping a pointer, so deleting or moving rows
// cannot leave the cell with a stale one. Null when the cell has no recipe or the row is gone.
TWebRapAfdrukRow* TWebRapAfdrukPuntenCellItem::Vak() const
{
    TWebRapAfdrukRecept* recept = Recept();
    return recept && recept->Rows() ? recept->Rows()->GetVak(FVakID, FVakType) : nullptr;
}

TWebRapAfdrukPeriodesItem* TWebRapAfdrukPuntenCellItem::Periode() const
{
    TWebRapAfdrukRecept* recept = Recept();
    // The stored index may be out of range, for instance when the recipe has no columns, so it is
    // checked before use.
    if (!recept || !recept->Periodes() || FPeriodeIndex < 0 || FPeriodeIndex >= recept->Periodes()->Count())
        return nullptr;
    return recept->Periodes()->GetItem(FPeriodeIndex);
}

// Takes over what is dropped on the cell: a period or a quotation list, each leaving the other's
// data alone. A null pointer resets both IDs to 0, which CompleteWithDBData reads as none. An
// object of another class changes nothing.
void TWebRapAfdrukPuntenCellItem::DropObject(const TDragDropBase* ADragDropObject)
{
    if (const auto* periode = dynamic_cast<const TDragDropPeriodeObject*>(ADragDropObject)) {
        // This ID is what the property table stores. The codes next to it are for display, and
        // CompleteWithDBData looks them up again by this ID after loading.
        SetEvaluatieverwijzingID(periode->EVID);
        FEvaluatiePeriodeSJICode = periode->SICode;
        FEvaluatiePeriodeCode = periode->Code;
        FEvaluatiePeriodeID = periode->PeriodeID;
        FSynthesePeriodeCode = periode->SynthesePeriodeCode;
    } else if (const auto* lijst = dynamic_cast<const TDragDropQuotatielijstObject*>(ADragDropObject)) {
        SetQuotatielijstID(lijst->QlID);
        FQuotatielijstCode = lijst->Code;
        FQuotatielijstNaam = lijst->Omschrijving;
    } else if (!ADragDropObject) {
        SetEvaluatieverwijzingID(0);
        FEvaluatiePeriodeSJICode.clear();
        FEvaluatiePeriodeCode.clear();
        FEvaluatiePeriodeID = 0;
        SetQuotatielijstID(0);
        FQuotatielijstCode.clear();
        FQuotatielijstNaam.clear();
    }
}

// Works out the maximum the score is printed on. A relative column multiplies its own maximum by
// the row's weight: 10 with weight 3 gives 30, while a column that is not relative gives 10. Row
// and column must be complete before the call, as both are read here.
void TWebRapAfdrukPuntenCellItem::SetNoemer()
{
    TWebRapAfdrukRecept* recept = Recept();
    const TWebRapAfdrukRow* row = Vak();
    if (row && row->Vaktype() == vtBlokTotaal && recept && recept->StyleSheet()) {
        const TWebRapSSKolomStyleSheet* kolom = recept->StyleSheet()->GetKolomStyleSheet();
        // A fixed scale in the style sheet takes precedence over the column for the total row:
        // "50" gives 50, and text that is no number gives 100. With an empty text or no fixed
        // scale the total is handled like any other row.
        if (!kolom->AfdrukOp().isEmpty() && kolom->TotaalFixedSchaal()) {
            SetAfdrukNoemer(Sysutils::StrToIntDef(kolom->AfdrukOp(), 100));
            return;
        }
    }
    const TWebRapAfdrukPeriodesItem* column = Periode();
    if (!column)
        return;
    int noemer = column->Noemer();
    // Without a row there is no weight to apply, and the column's maximum is used as it stands.
    if (column->Relatief() && row)
        noemer *= row->Gewicht();
    SetAfdrukNoemer(noemer);
}

void TWebRapAfdrukPuntenCellItem::RefreshControlCaption()
{
    if (FAssociatedPanel)
        FAssociatedPanel->RefreshCaption();
}

void TWebRapAfdrukPuntenCellItem::MakeDirty()
{
    MakeRecipeDirty(Recept());
}

// ---------------------------------------------------------------------------
// TWebRapAfdrukPuntenCellen

QUMO_BEGIN_CLASS(TWebRapAfdrukPuntenCellen, TCollection)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapAfdrukPuntenCellen)

TWebRapAfdrukPuntenCellen::TWebRapAfdrukPuntenCellen(TPersistent* AOwner)
    : FOwner(dynamic_cast<TWebRapAfdrukRecept*>(AOwner))
{
    if (!FOwner)
        Qumoutils::RaiseQumoError(QStringLiteral("Invalid owner for TRTRapportAfdrukPuntenCellen"));
}

TWebRapAfdrukPuntenCellen::~TWebRapAfdrukPuntenCellen() = default;

// Does not check whether the combination exists already; callers add one cell per column for a row
// that is new. The maximum is not worked out here, because that is meant for score columns only
// and the caller knows the kind.
TWebRapAfdrukPuntenCellItem* TWebRapAfdrukPuntenCellen::Add(int APeriodeIndex, int AVakID, TWebRapVaktype AVaktype)
{
    TWebRapAfdrukPuntenCellItem* cell = TCollectionOf::Add();
    cell->SetPeriodeIndex(APeriodeIndex);
    cell->SetVakID(AVakID);
    cell->SetVakType(AVaktype);
    return cell;
}

// Gives the first cell of the column, whatever row it belongs to, or null if the column has no
// cells.
TWebRapAfdrukPuntenCellItem* TWebRapAfdrukPuntenCellen::PuntenCel(int AKolomIndex) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->PeriodeIndex() == AKolomIndex)
            return Items(i);
    }
    return nullptr;
}

void TWebRapAfdrukPuntenCellen::DeleteCelVoorVakID(int aVakID, TWebRapVaktype AVakType)
{
    // Runs backwards because Delete shifts the later cells down by one; going forwards would skip
    // the cell after each deleted one.
    for (int i = Count() - 1; i >= 0; --i) {
        const TWebRapAfdrukPuntenCellItem* cell = Items(i);
        if (cell->VakID() == aVakID && cell->VakType() == AVakType)
            Delete(i);
    }
}

// For use after a change in the style sheet's scale for the total: only the total cells get a new
// maximum, but the captions of all cells are refreshed.
void TWebRapAfdrukPuntenCellen::ReCalculateBlokTotalen()
{
    for (int i = 0; i < Count(); ++i) {
        if (Items(i)->VakType() == vtBlokTotaal)
            Items(i)->SetNoemer();
    }
    for (int i = 0; i < Count(); ++i)
        Items(i)->RefreshControlCaption();
}

// For use after a change to a column's maximum or its relative setting. APeriode is the column's
// index, not a database ID.
void TWebRapAfdrukPuntenCellen::RecalculateNoemerForPeriode(int APeriode)
{
    for (int i = 0; i < Count(); ++i) {
        TWebRapAfdrukPuntenCellItem* cell = Items(i);
        if (cell->PeriodeIndex() != APeriode)
            continue;
        cell->SetNoemer();
        cell->RefreshControlCaption();
    }
}

// Looks up the display codes by the stored IDs. A cell without an ID, or whose ID is no longer
// found, keeps the texts it had. Either source may be null, and its part is then skipped. Both
// datasets are left on another record.
void TWebRapAfdrukPuntenCellen::CompleteWithDBData(TWebRapPeriodesFieldmap* APeriodesFieldmap,
                                                   TDataSet* AQuotatielijstenDataset)
{
    for (int i = 0; i < Count(); ++i) {
        TWebRapAfdrukPuntenCellItem* cell = Items(i);
        if (cell->EvaluatieverwijzingID() > 0 && APeriodesFieldmap
            && APeriodesFieldmap->DataSet()->Locate(QStringLiteral("EV_ID"), cell->EvaluatieverwijzingID())) {
            cell->SetEvaluatiePeriodeID(APeriodesFieldmap->EvaluatieperiodeID()->AsInteger());
            cell->SetEvaluatiePeriodeCode(APeriodesFieldmap->EvaluatiePeriodeCode()->AsString());
            cell->SetEvaluatiePeriodeSJICode(APeriodesFieldmap->SchooljaarIndelingCode()->AsString());
            cell->SetSynthesePeriodeCode(APeriodesFieldmap->SynthesePeriodeCode()->AsString());
        }
        if (cell->QuotatielijstID() > 0 && AQuotatielijstenDataset
            && AQuotatielijstenDataset->Locate(QStringLiteral("QL_ID"), cell->QuotatielijstID())) {
            cell->SetQuotatielijstCode(AQuotatielijstenDataset->FieldByName(QStringLiteral("QL_CODE"))->AsString());
            cell->SetQuotatielijstNaam(AQuotatielijstenDataset->FieldByName(QStringLiteral("QL_NAAM"))->AsString());
        }
    }
}

// ---------------------------------------------------------------------------
// TWebRapAfdrukRecept

QUMO_BEGIN_CLASS(TWebRapAfdrukRecept, TComponent)
    .Collection<TWebRapAfdrukRows>("Rows", &TWebRapAfdrukRecept::Rows)
    .Collection<TWebRapAfdrukPeriodes>("Periodes", &TWebRapAfdrukRecept::Periodes)
    .Collection<TWebRapAfdrukPuntenCellen>("PuntenCellen", &TWebRapAfdrukRecept::PuntenCellen)
    .Object<TWebRapStyleSheet>("StyleSheet", &TWebRapAfdrukRecept::StyleSheet)
QUMO_END_CLASS
QUMO_REGISTER_CLASS(TWebRapAfdrukRecept)

TWebRapAfdrukRecept::TWebRapAfdrukRecept(TComponent* AOwner)
    : TComponent(AOwner)
{
    // The collections cast their owner to a recipe, which succeeds from this constructor body on,
    // but would fail from that of a base class.
    Clear();
    FDirty = false;
}

TWebRapAfdrukRecept::~TWebRapAfdrukRecept()
{
    // Cells first: nothing may look up rows or columns while they go.
    delete FPuntenCellen;
    delete FRows;
    delete FPeriodes;
    delete FStyleSheet;
}

// Takes ownership of value and deletes the previous collection. The test for the same pointer is
// essential: without it the object being assigned would be deleted and then kept. The setters for
// the columns, the cells and the style sheet follow the same rule.
void TWebRapAfdrukRecept::SetRows(TWebRapAfdrukRows* value)
{
    if (value == FRows)
        return;
    delete FRows;
    FRows = value;
}

void TWebRapAfdrukRecept::SetPeriodes(TWebRapAfdrukPeriodes* value)
{
    if (value == FPeriodes)
        return;
    delete FPeriodes;
    FPeriodes = value;
}

void TWebRapAfdrukRecept::SetPuntenCellen(TWebRapAfdrukPuntenCellen* value)
{
    if (value == FPuntenCellen)
        return;
    delete FPuntenCellen;
    FPuntenCellen = value;
}

void TWebRapAfdrukRecept::SetStyleSheet(TWebRapStyleSheet* value)
{
    if (value == FStyleSheet)
        return;
    delete FStyleSheet;
    FStyleSheet = value;
    if (value) {
        InsertComponent(value);
        value->SetSubComponent(true);
    }
}

// Replaces all four parts with new, empty ones, so pointers to old rows, columns, cells or the
// style sheet are invalid afterwards. The dirty mark is left to the callers, which reset it
// themselves.
void TWebRapAfdrukRecept::Clear()
{
    SetPuntenCellen(new TWebRapAfdrukPuntenCellen(this));
    SetRows(new TWebRapAfdrukRows(this));
    SetPeriodes(new TWebRapAfdrukPeriodes(this));
    SetStyleSheet(new TWebRapStyleSheet(this));
}

// Builds a new grid but keeps the current style sheet, which decides the place of the total and
// the initial selection. The result is the full product: 4 rows and 3 columns give 12 cells.
void TWebRapAfdrukRecept::Init(TWebRapVakkenBlokFieldMap* AVakkenBlokkenFieldMap,
                               TWebRapVakkenFieldMap* AVakkenFieldmap,
                               TWebRapVakonderdelenFieldmap* AVakonderdelenFieldmap,
                               TWebRapKolomSjabloonFieldmap* AKolomFieldMap)
{
    FPuntenCellen->Clear();
    FRows->Clear();
    FPeriodes->Clear();
    // Rows and columns have to be there before the cells, because SetNoemer looks up both to get
    // the weight and the maximum.
    FRows->Init(FStyleSheet, AVakkenBlokkenFieldMap, AVakkenFieldmap, AVakonderdelenFieldmap);
    FPeriodes->LoadFromFieldmap(AKolomFieldMap);
    for (int r = 0; r < FRows->Count(); ++r) {
        const TWebRapAfdrukRow* row = FRows->GetRow(r);
        for (int k = 0; k < FPeriodes->Count(); ++k) {
            TWebRapAfdrukPuntenCellItem* cell = FPuntenCellen->Add(k, row->VakID(), row->Vaktype());
            if (FPeriodes->GetItem(k)->PeriodeType() == rksPunt)
                cell->SetNoemer();
        }
    }
}

// Brings a loaded recipe in line with the current model: fills in the rows, deletes those that
// vanished, adds new ones, puts them in order and finally completes the cells. The steps depend on
// each other in that order.
void TWebRapAfdrukRecept::CompleteWithDbData(TWebRapReceptVakkenFieldMap* AVakkenFieldmap,
                                             TWebRapPeriodesFieldmap* APeriodesFieldmap,
                                             TDataSet* AQuotatielijstenDataset)
{
    if (!AVakkenFieldmap || !APeriodesFieldmap)
        Qumoutils::RaiseQumoError(QStringLiteral("Not all fieldmaps assigned for CompleteWithDbData"));
    if (!AQuotatielijstenDataset || !AQuotatielijstenDataset->Active())
        Qumoutils::RaiseQumoError(QStringLiteral("QuotatielijstenDataset not active for CompleteWithDbData"));

    FRows->CompleteWithDBData(AVakkenFieldmap);

    // Rows of blocks, subjects and parts the model no longer has.
    if (FRows->HasNotFOund()) {
        // Backwards, so that deleting a row does not shift one that still has to be looked at.
        for (int i = FRows->Count() - 1; i >= 0; --i) {
            const TWebRapAfdrukRow* row = FRows->GetRow(i);
            if (!row->VakIDNotFound() || !IsModelRow(row->Vaktype()))
                continue;
            // The cells go first: their row is found by the ID and type read from it, and the row
            // object is gone after the Delete below.
            FPuntenCellen->DeleteCelVoorVakID(row->VakID(), row->Vaktype());
            FRows->Delete(i);
            FRows->SetRowsDeleted(true);
        }
    }

    // Blocks, subjects and parts the recipe does not have yet.
    TDataSet* model = AVakkenFieldmap->DataSet();
    for (model->First(); !model->Eof(); model->Next()) {
        const int recordType = AVakkenFieldmap->RecordType()->AsInteger();
        if (!IsModelRecordType(recordType))
            continue;
        const auto type = TWebRapVaktype(recordType);
        const int id = AVakkenFieldmap->Id()->AsInteger();
        // Rows the recipe already has are left alone; the completion above has given them their
        // current name and weight.
        if (FRows->GetVak(id, type))
            continue;
        TWebRapAfdrukRow* row = FRows->Add();
        // The type has to come before the parent IDs, as their setters store -1 for a row of the
        // wrong type. The weight must be there before the cells below are made, since SetNoemer
        // multiplies by it.
        row->SetVaktype(type);
        row->SetVakID(id);
        row->SetVakNaam(AVakkenFieldmap->Omschrijving()->AsString());
        row->SetGewicht(AVakkenFieldmap->Gewicht()->AsInteger());
        row->SetVakkenBlokID(AVakkenFieldmap->BlokId()->AsInteger());
        row->SetVakkenID(AVakkenFieldmap->VakID()->AsInteger());
        if (type == vtOnderdeel && AVakkenFieldmap->SchooljaarIndelingID()->AsInteger() > 0)
            row->SetSCHOOLJAARINDELINGID(AVakkenFieldmap->SchooljaarIndelingID()->AsInteger());
        // One cell for each column, so that the new row fills the grid just as a row made by Init
        // does.
        for (int k = 0; k < FPeriodes->Count(); ++k) {
            TWebRapAfdrukPuntenCellItem* cell = FPuntenCellen->Add(k, id, type);
            if (FPeriodes->GetItem(k)->PeriodeType() == rksPunt)
                cell->SetNoemer();
        }
        FRows->SetNewRowsAdded(true);
    }

    // The model's order, with the total at the bottom and the headers above
    // their members while the rows are put in place; then as the style
    // sheet wants them.
    FRows->SaveOldOrders();
    int oldIndex = 0;
    int newIndex = 0;
    bool changed = false;
    FRows->SwapTotaalOverBlokken(true, oldIndex, newIndex);
    FRows->SwapHoofding(vtBlok, false, changed);
    FRows->SwapHoofding(vtVak, false, changed);
    int position = 0;
    for (model->First(); !model->Eof(); model->Next()) {
        const int recordType = AVakkenFieldmap->RecordType()->AsInteger();
        if (!IsModelRecordType(recordType))
            continue;
        TWebRapAfdrukRow* row = FRows->GetVak(AVakkenFieldmap->Id()->AsInteger(), TWebRapVaktype(recordType));
        // The loop above has added each missing record, so a row not found here points to an
        // internal error.
        if (!row)
            Qumoutils::RaiseQumoError(QStringLiteral("O oohw: niet alle vakken gevonden in de collectie"));
        // Each record takes the next place from 0 up, and rows not yet placed shift down. With
        // four model rows and a total, the model rows end at 0 to 3 and the total stays at 4.
        row->SetIndex(position++);
    }
    if (FStyleSheet) {
        const TWebRapSSKolomStyleSheet* kolom = FStyleSheet->GetKolomStyleSheet();
        // The model order has the headers where the model lists them; these calls move them to the
        // side the style sheet asks for. Without a style sheet that order stands, with the total
        // at the bottom.
        FRows->SwapTotaalOverBlokken(kolom->TotaalOnderaan(), oldIndex, newIndex);
        FRows->SwapHoofding(vtBlok, kolom->BlokOnderaan(), changed);
        FRows->SwapHoofding(vtVak, kolom->VakOnderaan(), changed);
    }

    FPuntenCellen->CompleteWithDBData(APeriodesFieldmap, AQuotatielijstenDataset);
}

void TWebRapAfdrukRecept::LoadFromBytes(const QByteArray& bytes)
{
    Componentstream::BytesToObject(bytes, this);
    // Reading goes through the setters; what was just read is not a change.
    FDirty = false;
}

// A null field or an empty blob gives an empty, unchanged recipe rather than an error, so nothing
// of an earlier recipe remains. The names and codes still have to be filled in by
// CompleteWithDbData.
void TWebRapAfdrukRecept::LoadFromBlob(TField* ABlobField)
{
    Clear();
    FDirty = false;
    if (!ABlobField || ABlobField->IsNull())
        return;
    LoadFromBytes(ABlobField->AsBytes());
}

// An empty name gives an empty recipe, just like a null blob. If the file cannot be opened an
// exception is thrown, and by then the previous contents are already gone.
void TWebRapAfdrukRecept::LoadFromFile(const QString& AFileName)
{
    Clear();
    FDirty = false;
    if (AFileName.isEmpty())
        return;
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFilerError(QStringLiteral("Kan het bestand \"%1\" niet openen: %2").arg(AFileName, file.errorString()));
    LoadFromBytes(file.readAll());
}

// Writes the recipe to the field only; posting the record is up to the caller. The dirty mark is
// cleared after the write, so an exception on the way leaves it set. Without a field nothing is
// saved and the mark stays as it was.
void TWebRapAfdrukRecept::SaveToBlob(TField* ABlobField)
{
    if (!ABlobField)
        return;
    ABlobField->SetAsBytes(Componentstream::ObjectToBytes(*this));
    FDirty = false;
}
