/*
 * Links classes to a row of a second list by writing that row's key into a field of each class.
 * The button and the drops in both directions end in Toekennen, so the rules for which classes are
 * used stand in one place. The checks live in FChecked as KL_ID values, outside the data set, and
 * are shared by the grid, AlleKlassen and Toekennen. Providers and field names come from the
 * TKlasToekenning that the derived screen passes in.
 */
#include "Frmklastoekennen.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumostatus.h"

#include <QPushButton>

// The definition is copied, but its members are plain pointers that Toekennen reads later. The
// strings must outlive the screen, as literals do.
TKlasToekennenForm::TKlasToekennenForm(QWidget* parent, const TKlasToekenning& toekenning)
    : TQumoDBForm(parent), FChecked(std::make_unique<TIDList>()), FToekenning(toekenning)
{
    FKeuzes = CreateClientDataSet(S(toekenning.KeuzesProvider), S(toekenning.KeuzesNaam));
    FDSKeuzes = CreateDataSource(FKeuzes);

    FKlassen = CreateClientDataSet(S(toekenning.KlassenProvider), S(toekenning.KlassenNaam));
    FKlassen->SetIDField(S("KL_ID"));
    FKlassen->SetChangedByField(S("KL_VERANDERDDOOR"));
    FKlassen->SetChangedOnField(S("KL_VERANDERDOP"));
    FKlassen->Sort(S("KL_CODE"));
    FDSKlassen = CreateDataSource(FKlassen);
    SetMainDataSource(FDSKlassen);

    FKlassenGrid = Named<TQumoDBgrid>(S("GKlassen"), this);
    FKlassenGrid->SetDataSource(FDSKlassen);
    FKlassenGrid->SetCheckList(FChecked.get(), S("KL_ID"));
    FKeuzesGrid = Named<TQumoDBgrid>(S(toekenning.KeuzesGrid), this);
    FKeuzesGrid->SetDataSource(FDSKeuzes);
    // Each grid takes drags from the other only.
    FKlassenGrid->AcceptDragsFrom(FKeuzesGrid);
    FKeuzesGrid->AcceptDragsFrom(FKlassenGrid);
    FKlassenGrid->OnDragDrop = [this](TQumoDBgrid&, int row) { DropOn(*FKlassenGrid, row); };
    FKeuzesGrid->OnDragDrop = [this](TQumoDBgrid&, int row) { DropOn(*FKeuzesGrid, row); };

    FAlleKlassen = Named<QPushButton>(S("BAlleKlassen"), S("A&lle klassen"), this);
    connect(FAlleKlassen, &QPushButton::clicked, this, Guarded([this] { AlleKlassen(); }));
    FToekennen = Named<QPushButton>(S("BToekennen"), S("&Toekennen"), this);
    connect(FToekennen, &QPushButton::clicked, this, Guarded([this] { Toekennen(); }));
}

TKlasToekennenForm::~TKlasToekennenForm() = default;

// FToekennen is the last button made, so once it exists FAlleKlassen does too.
void TKlasToekennenForm::UpdateButtons()
{
    if (!FToekennen)
        return;
    FAlleKlassen->setEnabled(FKlassen->Active() && !FKlassen->IsEmpty());
    FToekennen->setEnabled(FKeuzes->Active() && !FKeuzes->IsEmpty());
}

void TKlasToekennenForm::AlleKlassen()
{
    if (!FKlassen->Active())
        return;
    const TBookmark bookmark = FKlassen->GetBookmark();
    FKlassen->DisableControls();
    for (FKlassen->First(); !FKlassen->Eof(); FKlassen->Next()) {
        const int id = FKlassen->FieldByName(S("KL_ID"))->AsInteger();
        // Classes that were already checked are skipped, so an id is not added twice.
        if (!FChecked->Contains(id))
            FChecked->Add(id);
    }
    if (FKlassen->BookmarkValid(bookmark))
        FKlassen->GotoBookmark(bookmark);
    FKlassen->EnableControls();
    // The checks are not part of the data set, so the grid gets no notice of the change and is
    // told to redraw.
    FKlassenGrid->Model().Invalidate();
    FKlassenGrid->viewport()->update();
}

void TKlasToekennenForm::Toekennen()
{
    if (!FKlassen->Active() || FKlassen->IsEmpty() || !FKeuzes->Active() || FKeuzes->IsEmpty())
        return;
    const TCursorGuard cursor;
    const int keuze = FKeuzes->FieldByName(S(FToekenning.KeuzeSleutel))->AsInteger();
    // A copy, because the loop removes ids from FChecked while it runs.
    QList<int> klassen = FChecked->IDs();
    if (klassen.isEmpty())
        klassen << FKlassen->FieldByName(S("KL_ID"))->AsInteger();
    const TBookmark bookmark = FKlassen->GetBookmark();
    FKlassen->DisableControls();
    try {
        for (const int klas : std::as_const(klassen)) {
            // A checked class that the list no longer holds is passed over and keeps its check.
            if (!FKlassen->LocateID(klas))
                continue;
            FKlassen->Edit();
            FKlassen->FieldByName(S(FToekenning.KoppelVeld))->SetAsInteger(keuze);
            FChecked->Remove(klas);
            FKlassen->Post();
        }
    } catch (...) {
        // Drops the unfinished edit of the failing class; classes posted before it keep their new
        // row.
        if (FKlassen->State() == dsEdit)
            FKlassen->Cancel();
        FKlassen->EnableControls();
        throw;
    }
    if (FKlassen->BookmarkValid(bookmark))
        FKlassen->GotoBookmark(bookmark);
    FKlassen->EnableControls();
    FKlassenGrid->Model().Invalidate();
}

void TKlasToekennenForm::DropOn(TQumoDBgrid& target, int row)
{
    // With classes 4 and 7 checked and a drop on row 2 of the choices, DropKiestAltijd makes row 2
    // current and both classes get it. Without it the choices stay on their current row, and that
    // one is given. A drop beside the rows (-1) does nothing in the first case.
    const bool kies = &target == FKeuzesGrid && FToekenning.DropKiestAltijd;
    if (kies && row < 0)
        return;
    if ((kies || FChecked->IsEmpty()) && row >= 0)
        target.GotoRow(row);
    Toekennen();
}
