/*
 * Shows a read-only list of groups and keeps the frame below it on the group under the cursor.
 * Every change of group, whether by scrolling, opening or filtering, ends in GroupScrolled, which
 * passes the SCG_ID to the frame. SetAGID narrows the list to the one group that belongs to a
 * given id.
 */
#include "Frmstudiebewijscombinaties.h"

#include "Dmqumoadmin.h"
#include "Frastudiebewijscombinatie.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "rtl/Named.h"

#include <QCloseEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr auto cGroepProvider = "DSPOffStudiebewijsCombinatieGroep";

void SetGroepKolommen(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"SCG_CODE", "Code"}, {"SCG_ID", "ID"}, {"SCG_OMSCHRIJVING", "Omschrijving"}});
    dataSet.HideFields({"SCG_ID"});
    dataSet.FieldByName(QStringLiteral("SCG_OMSCHRIJVING"))->SetDisplayWidth(60);
}

} // namespace

TStudieBewijsCombinatiesForm::TStudieBewijsCombinatiesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Extra Off tabellen studiebewijs combinaties"));
    SetTabCaption(QStringLiteral("Studiebewijs combinaties"));
    SetGroup(QStringLiteral("Officiële tabellen"));
    FGroepen = CreateClientDataSet(QString::fromLatin1(cGroepProvider), QStringLiteral("CDSGroepen"));
    FGroepen->SetIDField(QStringLiteral("SCG_ID"));
    FGroepen->SetReadOnly(true);
    FGroepen->AfterOpen = [](TDataSet& dataSet) { SetGroepKolommen(dataSet); };
    // The handler is set before FFrame exists; that works because the dataset is first opened in
    // InitDataModule, after the constructor is done.
    FGroepen->AfterScroll = [this](TDataSet&) { RunUserAction([this] { GroupScrolled(); }); };
    SetMainDataSource(CreateDataSource(FGroepen));
    FGrid = Named<TQumoDBgrid>(QStringLiteral("DBGGroepen"), this);
    FGrid->SetDataSource(MainDataSource());
    FFrame = new TStudiebewijsCombinatieFrame(this);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(FGrid);
    splitter->addWidget(FFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(720, 520);
}

TStudieBewijsCombinatiesForm::~TStudieBewijsCombinatiesForm() = default;

void TStudieBewijsCombinatiesForm::InitDataModule()
{
    FGroepen->Sort(QStringLiteral("SCG_ID"));
    FGroepen->Open();
    GroupScrolled();
}

// Runs for each scroll and also by direct call, so it has to stand being repeated for the same
// group. Before the list is open it does nothing, which lets SetAGID be called early.
void TStudieBewijsCombinatiesForm::GroupScrolled()
{
    if (!FGroepen->Active())
        return;
    if (FGroepen->IsEmpty()) {
        // No group listed: no combination either.
        if (FFrame->Initialized())
            FFrame->SetSCGID(0);
        return;
    }
    FFrame->InitFrame(true);
    FFrame->SetSCGID(FGroepen->FieldByName(QStringLiteral("SCG_ID"))->AsInteger());
}

// FAGID starts at -1, so passing -1 to a new screen leaves the list unfiltered. If id 12 belongs
// to group 5, the filter becomes "SCG_ID = 5" and the frame follows to group 5.
void TStudieBewijsCombinatiesForm::SetAGID(int id)
{
    if (id == FAGID)
        return;
    FAGID = id;
    auto filter = [this] {
        FGroepen->DisableControls();
        FGroepen->MaybeApplyFilter(QStringLiteral("SCG_ID = %1").arg(FSCGID));
        FGroepen->EnableControls();
        GroupScrolled();
    };
    try {
        // With another kind of data module the cast gives null and the group becomes -1, a filter
        // that lists no group as long as ids are positive.
        auto* admin = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
        FSCGID = admin ? Frastudiebewijscombinatie::CombinatieGroepVanAG(*admin, id) : -1;
    } catch (...) {
        // On a failed lookup the filter is still applied, with -1, so the groups of the previous
        // id do not stay on screen; then the error goes on to the caller.
        FSCGID = -1;
        filter();
        throw;
    }
    filter();
}

void TStudieBewijsCombinatiesForm::closeEvent(QCloseEvent* event)
{
    if (FASDialog) {
        // Ignoring the event keeps the window from being closed, and with that from being deleted
        // on close, while the caller still holds it.
        event->ignore();
        hide();
        return;
    }
    TQumoDBForm::closeEvent(event);
}
