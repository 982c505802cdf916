/*
 * Adds a document list with tick boxes to an export screen and keeps its buttons in step with what
 * has been fetched. OphalenExecute fills the list and moves the buttons to the fetched state;
 * ResetFactuurlijsten closes the data sets and moves them back, on request or when a criterion
 * changes. The data sets, the export button and the fetching itself come from Basis, whose members
 * are reached through "this->" because the base depends on the template parameter.
 */
#include "accounting/Expfaclijstdeel.h"
#include "accounting/Frmexpfac.h"
#include "accounting/Frmexpfacdocument.h"
#include "criteria/Velden.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Basis must have made CDSFactuurLijst, SERekening, ESchooljaar and BExport before this runs,
// since handlers are hung on them and the layout is searched for the export button.
template<class Basis>
void TExpFacLijstDeel<Basis>::MaakFactuurLijst()
{
    this->CDSFactuurLijst->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    this->CDSFactuurLijst->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    // The handler already on the set is kept and called first; replacing it outright would lose
    // what the base does after opening.
    const auto lijstOpen = this->CDSFactuurLijst->AfterOpen;
    this->CDSFactuurLijst->AfterOpen = [lijstOpen](TDataSet& ds) {
        if (lijstOpen)
            lijstOpen(ds);
        // The tick shows as the grid's check column.
        ds.HideFields({"RECORDSELECTED"});
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName().compare(S("RECORDSELECTED"), Qt::CaseInsensitive) != 0)
                ds.Fields(i)->SetReadOnly(true);
    };
    this->QumoDBgridFacturen = Named<TQumoDBgrid>(S("QumoDBgridFacturen"), this);
    this->QumoDBgridFacturen->SetDataSource(this->CreateDataSource(this->CDSFactuurLijst));
    this->QumoDBgridFacturen->SetCheckField(S("RECORDSELECTED"));
    // The list takes the focus when the mouse enters it.
    this->QumoDBgridFacturen->installEventFilter(this);
    this->QumoDBgridFacturen->SetColumnOrder(
        {S("J_TEXT7"), S("J_TEXT2"), S("J_INTEGER3"), S("J_INTEGER2"), S("J_INTEGER1"), S("J_CURRENCY2")});

    this->Ophalen = Named<QAction>(S("Ophalen"), S("Ophalen"), this);
    this->Leegmaken = Named<QAction>(S("Leegmaken"), S("Leegmaken"), this);
    this->AllesSelecteren = Named<QAction>(S("AllesSelecteren"), S("Alles selecteren"), this);
    QObject::connect(this->Ophalen, &QAction::triggered, this, this->Guarded([this] { OphalenExecute(); }));
    QObject::connect(this->Leegmaken, &QAction::triggered, this, this->Guarded([this] { LeegmakenExecute(); }));
    QObject::connect(this->AllesSelecteren, &QAction::triggered, this, this->Guarded([this] { SelecteerAlles(true); }));
    this->BOphalen = Velden::Knop(this, "BOphalen", "Ophalen");
    this->BLeegmaken = Velden::Knop(this, "BLeegmaken", "Leegmaken");
    this->BAlles = Velden::Knop(this, "BAlles", "Alles selecteren");
    this->BNiets = Velden::Knop(this, "BNiets", "Niets selecteren");
    // These three buttons go through their actions, so a disabled action stops the button as well.
    // BNiets has no action and calls SelecteerAlles directly.
    QObject::connect(this->BOphalen, &QPushButton::clicked, this->Ophalen, &QAction::trigger);
    QObject::connect(this->BLeegmaken, &QPushButton::clicked, this->Leegmaken, &QAction::trigger);
    QObject::connect(this->BAlles, &QPushButton::clicked, this->AllesSelecteren, &QAction::trigger);
    QObject::connect(this->BNiets, &QPushButton::clicked, this, this->Guarded([this] { SelecteerAlles(false); }));
    auto* knoppen = new QHBoxLayout;
    for (QPushButton* knop : {this->BOphalen, this->BLeegmaken, this->BAlles, this->BNiets})
        knoppen->addWidget(knop);
    knoppen->addStretch(1);
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) {
        // The list and its buttons above the export button.
        const int plaats = layout->indexOf(this->BExport);
        // Both go in at the same index, the buttons first, so the list pushes them down. With the
        // export button at 3, the list ends at 3, the buttons at 4 and the export button at 5.
        layout->insertLayout(plaats, knoppen);
        layout->insertWidget(plaats, this->QumoDBgridFacturen, 10);
    }
    // Another account period or school year makes the fetched lists stale.
    const auto rekening = this->SERekening->OnChange;
    // The earlier handler is wrapped, not replaced, and runs before the lists are closed.
    this->SERekening->OnChange = [this, rekening] {
        if (rekening)
            rekening();
        ResetFactuurlijsten();
    };
    // Reacts to each change of the text, so the first typed character already closes the lists.
    QObject::connect(this->ESchooljaar, &QLineEdit::textChanged, this,
                     this->Guarded([this] { ResetFactuurlijsten(); }));
    // Start in the state without a fetched list, with just "Ophalen" available.
    ArrangeButtons(false);
}

// A job of -1 stops before anything is fetched. Without documents the buttons stay as they were,
// so "Ophalen" can be used again after changing the criteria; with documents it is off until a
// reset.
template<class Basis>
void TExpFacLijstDeel<Basis>::OphalenExecute()
{
    const int job = this->GenereerJobData();
    if (job == -1)
        return;
    if (this->HaalFactuurLijstOp(job) > 0) {
        this->HaalFacturenOp();
        this->ArrangeButtons(true);
    }
}

template<class Basis>
void TExpFacLijstDeel<Basis>::SelecteerAlles(bool aan)
{
    if (!this->CDSFactuurLijst->Active())
        return;
    const QString waarde = aan ? S("+") : S("-");
    this->CDSFactuurLijst->DisableControls();
    for (this->CDSFactuurLijst->First(); !this->CDSFactuurLijst->Eof(); this->CDSFactuurLijst->Next()) {
        // Rows that already have the value are skipped, which saves an edit and a post. With five
        // rows of which three are ticked, selecting all posts two.
        if (this->CDSFactuurLijst->FieldByName(S("RECORDSELECTED"))->AsString() == waarde)
            continue;
        this->CDSFactuurLijst->Edit();
        this->CDSFactuurLijst->FieldByName(S("RECORDSELECTED"))->SetValue(waarde);
        this->CDSFactuurLijst->Post();
    }
    this->CDSFactuurLijst->EnableControls();
    // Moves after the controls are switched on again, so the grid follows to the first row.
    this->CDSFactuurLijst->First();
}

// The action and the button of one command are switched together. Export and BExport belong to the
// base but follow the list too, so exporting waits for a fetch.
template<class Basis>
void TExpFacLijstDeel<Basis>::ArrangeButtons(bool loaded)
{
    this->Ophalen->setEnabled(!loaded);
    this->BOphalen->setEnabled(!loaded);
    for (QAction* a : {this->Leegmaken, this->AllesSelecteren, this->Export})
        a->setEnabled(loaded);
    for (QPushButton* b : {this->BLeegmaken, this->BAlles, this->BNiets, this->BExport})
        b->setEnabled(loaded);
}

// Closing the sets and resetting the buttons belong together: with the sets closed but the buttons
// left on, an export could be started without its rows.
template<class Basis>
void TExpFacLijstDeel<Basis>::ResetFactuurlijsten()
{
    this->CDSRes->Close();
    this->CDSFactuurLijst->Close();
    this->ArrangeButtons(false);
}

template<class Basis>
void TExpFacLijstDeel<Basis>::LeegmakenExecute()
{
    TCursorGuard cursor;
    this->ResetFactuurlijsten();
}

template<class Basis>
bool TExpFacLijstDeel<Basis>::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this->QumoDBgridFacturen && event->type() == QEvent::Enter)
        this->QumoDBgridFacturen->setFocus();
    // The event goes on to the base, so taking the focus doesn't use it up.
    return Basis::eventFilter(watched, event);
}

// The method bodies are in this source file, so another base class needs its own line here;
// without it the screen would not link.
template class TExpFacLijstDeel<TExpFacForm>;
template class TExpFacLijstDeel<TExpFacDocumentForm>;
