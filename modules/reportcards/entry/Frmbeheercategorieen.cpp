/*
 * Shows the configured subjects beside the categories of the current subject and lets the user
 * add, change and remove those categories. Opening CDSIngVak opens CDSCategorie, which follows it
 * through IV_ID. Changes collect in CDSCategorie until Bewaar posts the open row, lets
 * CheckDefaults count the defaults and applies everything in one go. Scrolling to another subject,
 * the save action and SaveChanges go through Bewaar; DiscardChanges drops what is pending.
 * UpdateActions derives the state of the four actions from the two datasets.
 */
#include "entry/Frmbeheercategorieen.h"

#include "Screenrights.h"
#include "Schermdelen.h"
#include "Pickerbasis.h"
#include "widgets/Sluitvraag.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbspinedit.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cIngVakProvider = "DSPCategorieIngVak";
constexpr auto cCategorieProvider = "DSPCategorie";

// A row still in edit or insert state has not been posted, so ChangeCount alone can miss it. The
// tests for pending work therefore combine both. A closed dataset counts as not being edited.
bool Bewerkt(TDataSet& ds)
{
    return ds.Active() && (ds.State() == TDataSetState::dsEdit || ds.State() == TDataSetState::dsInsert);
}

} // namespace

TBeheerCategorieenForm::TBeheerCategorieenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapporten: Puntenboekje - Beheer Categorieën"));
    SetTabCaption(S("Categorie"));
    SetGroup(S("Puntenboek"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    CDSIngVak = CreateClientDataSet(S(cIngVakProvider), S("CDSIngVak"));
    CDSIngVak->SetIDField(S("IV_ID"));
    CDSIngVak->SetReadOnly(true);
    CDSIngVak->Sort(S("IV_CODE"));
    CDSIngVak->SetFilterOptions(TFilterOptions(foCaseInsensitive));
    CDSIngVak->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"IV_CODE", "Code"}, {"IV_NAAMGEBRUIKER", "Omschrijving"}});
        ds.HideFields({"IV_ID", "IV_INSTELLING_FK", "IV_OFFICIEELVAK_FK"});
        // The categories follow the subject from here on.
        if (!CDSCategorie->Active())
            CDSCategorie->Open();
    };
    FDSIngVak = CreateDataSource(CDSIngVak);
    SetMainDataSource(FDSIngVak);
    SetMasterKey(CDSIngVak, S("IS_ID"));
    Screenrights::NoRecordChanges(*this);

    CDSCategorie = CreateClientDataSet(S(cCategorieProvider), S("CDSCategorie"));
    CDSCategorie->SetIDField(S("CR_ID"));
    // A subject's categories go to the server together, once checked.
    CDSCategorie->SetAutoCommit(false);
    CDSCategorie->Sort(S("CR_NAAM"));
    CDSCategorie->SetFilterOptions(TFilterOptions(foCaseInsensitive));
    CDSCategorie->SetMasterdataSource(FDSIngVak, S("IV_ID"));
    CDSCategorie->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"CR_INGVAK_FK", "Ingericht Vak"},
                             {"CR_NAAM", "Naam"},
                             {"CR_OMSCHRIJVING", "Omschrijving"},
                             {"CR_WEGING", "Weging"},
                             {"CR_DEFAULT", "Default"}});
        ds.HideFields({"CR_ID", "CR_INGVAK_FK", "CR_VERANDERDOP", "CR_VERANDERDDOOR"});
        // The grid is created further down in the constructor, so the datasets must not be opened
        // before that point.
        FGCategorie->MoveColumn(S("CR_DEFAULT"), 0);
        UpdateActions();
    };
    // The row is tied to the subject that is current at this moment. It starts as "-", so adding a
    // category never creates a second default by itself, and with weight 0, which lies inside the
    // range of the spin edit.
    CDSCategorie->OnNewRecord = [this](TDataSet& ds) {
        ds.FieldByName(S("CR_INGVAK_FK"))->SetValue(CDSIngVak->FieldByName(S("IV_ID"))->Value());
        ds.FieldByName(S("CR_DEFAULT"))->SetValue(S("-"));
        ds.FieldByName(S("CR_WEGING"))->SetValue(0);
    };
    CDSCategorie->BeforePost = [](TDataSet& ds) {
        // The trimming is for the test only: a name of nothing but spaces is refused, while " A"
        // passes and keeps its space.
        if (ds.FieldByName(S("CR_NAAM"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De naam van de categorie is verplicht."));
    };
    // Leaving a subject with unsaved categories would lose them: they are
    // saved (and checked) first.
    CDSIngVak->BeforeScroll = [this](TDataSet&) {
        if (CDSCategorie->Active() && (Bewerkt(*CDSCategorie) || CDSCategorie->ChangeCount() > 0))
            Bewaar();
    };
    FDSCategorie = CreateDataSource(CDSCategorie);
    FDSCategorie->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    using Basescreens::NewAction;
    FANieuw = NewAction(this, S("&Nieuw"), S("ANieuwCategorie"), [this] {
        // Posting first puts the row being typed through the name check before a new one is
        // started.
        if (Bewerkt(*CDSCategorie))
            CDSCategorie->Post();
        CDSCategorie->Append();
        FENaam->setFocus();
    });
    // The removal stays a pending change until Bewaar. Removing the default while other categories
    // remain makes that save fail until another one is ticked; removing the last category does
    // not, because CheckDefaults accepts an empty list.
    FAVerwijderen = NewAction(this, S("&Verwijderen"), S("AVerwijderenCategorie"), [this] {
        if (CDSCategorie->Active() && !CDSCategorie->IsEmpty() &&
            Qumodlg::MessageDlg(S("Wil je dit record verwijderen?"), mtConfirmation, mbYesNo) == mrYes)
            CDSCategorie->Delete();
    });
    FABewaren = NewAction(this, S("&Bewaren"), S("ABewarenCategorie"), [this] { Bewaar(); });
    FAAnnuleren = NewAction(this, S("&Annuleren"), S("AAnnulerenCategorie"), [this] { DiscardChanges(); });

    FGIngVak = Named<TQumoDBgrid>(S("GIngVak"), this);
    FGIngVak->SetReadOnly(true);
    FGIngVak->SetDataSource(FDSIngVak);
    FGCategorie = Named<TQumoDBgrid>(S("GCategorie"), this);
    FGCategorie->SetReadOnly(true);
    FGCategorie->SetDataSource(FDSCategorie);
    FGCategorie->SetCheckBoxColumn(S("CR_DEFAULT"));

    FENaam = Named<TQumoDBEdit>(S("ENaam"), this);
    FENaam->setMaxLength(50);
    FENaam->Bind(FDSCategorie, S("CR_NAAM"));
    FEOmschrijving = Schermdelen::Veld<TQumoDBMemo>(this, "EOmschrijving", FDSCategorie, "CR_OMSCHRIJVING");
    FSEWeging = Named<TQumoDBSpinEdit>(S("SEWeging"), this);
    FSEWeging->setRange(0, 100);
    FSEWeging->Bind(FDSCategorie, S("CR_WEGING"));
    FCBDefault = Named<TQumoDBCheckBox>(S("CBDefault"), this);
    // These two texts must stay equal to the "+" that CheckDefaults counts and the "-" that
    // OnNewRecord fills in.
    FCBDefault->SetValueChecked(S("+"));
    FCBDefault->SetValueUnchecked(S("-"));
    FCBDefault->Bind(FDSCategorie, S("CR_DEFAULT"));

    auto* links = new QWidget(this);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->addWidget(new QLabel(S("Ingericht vak:"), links));
    linksLayout->addWidget(FGIngVak, 1);
    auto* rechts = new QWidget(this);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    auto* tools = new QToolBar(rechts);
    tools->addActions({FANieuw, FAVerwijderen, FABewaren, FAAnnuleren});
    rechtsLayout->addWidget(tools);
    rechtsLayout->addWidget(new QLabel(S("Categorieën:"), rechts));
    rechtsLayout->addWidget(FGCategorie, 1);
    auto* velden = new QFormLayout;
    const auto rij = [&](const char* tekst, QWidget* veld) {
        auto* label = new QLabel(S(tekst), rechts);
        // The buddy makes the shortcut letter in the label move the focus to the field.
        label->setBuddy(veld);
        velden->addRow(label, veld);
    };
    rij("&Naam:", FENaam);
    rij("&Omschrijving:", FEOmschrijving);
    rij("&Weging:", FSEWeging);
    rij("&Default:", FCBDefault);
    rechtsLayout->addLayout(velden);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(links);
    splitter->addWidget(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(900, 560);
    UpdateActions();
}

TBeheerCategorieenForm::~TBeheerCategorieenForm() = default;

void TBeheerCategorieenForm::InitDataModule() {}

void TBeheerCategorieenForm::UpdateActions()
{
    // The dataset and source handlers are attached before the actions are created, so a call may
    // arrive while there is nothing to enable yet.
    if (!FANieuw)
        return;
    const bool open = CDSCategorie->Active();
    const bool wijzigingen = open && (Bewerkt(*CDSCategorie) || CDSCategorie->ChangeCount() > 0);
    FANieuw->setEnabled(open && CDSIngVak->Active() && !CDSIngVak->IsEmpty());
    // A row being edited has to be saved or cancelled before it can be removed.
    FAVerwijderen->setEnabled(open && !CDSCategorie->IsEmpty() && !Bewerkt(*CDSCategorie));
    FABewaren->setEnabled(wijzigingen);
    FAAnnuleren->setEnabled(wijzigingen);
}

// Walks the rows of the current subject and raises an error unless exactly one holds "+". With the
// values "-", "+", "+" the count is 2 and the second error follows; with "-", "-" it is 0 and the
// first one does. No rows at all is accepted: a subject need not use categories.
void TBeheerCategorieenForm::CheckDefaults()
{
    if (!CDSCategorie->Active() || CDSCategorie->IsEmpty())
        return;
    int defaults = 0;
    // The walk moves the cursor, so the position is kept and put back before the errors are
    // raised; the user then stays on the same row.
    const int positie = CDSCategorie->RecNo();
    CDSCategorie->DisableControls();
    for (CDSCategorie->First(); !CDSCategorie->Eof(); CDSCategorie->Next())
        if (CDSCategorie->FieldByName(S("CR_DEFAULT"))->AsString() == S("+"))
            ++defaults;
    if (positie > 0)
        CDSCategorie->SetRecNo(positie);
    CDSCategorie->EnableControls();
    if (defaults == 0)
        Qumoutils::RaiseClientError(
            S("Elk ingericht vak, waar categorieën worden gebruikt, moet een default categorie hebben."));
    if (defaults > 1)
        Qumoutils::RaiseClientError(S("Een ingericht vak kan slechts 1 default categorie hebben."));
}

// The order matters: posting first brings the typed row into ChangeCount and into the rows
// CheckDefaults reads. Without changes it returns before the check, so merely looking at a subject
// raises nothing. An error from the post or the check leaves before ApplyUpdates, and the changes
// stay pending.
void TBeheerCategorieenForm::Bewaar()
{
    if (!CDSCategorie->Active())
        return;
    if (Bewerkt(*CDSCategorie))
        CDSCategorie->Post();
    if (CDSCategorie->ChangeCount() == 0)
        return;
    CheckDefaults();
    CDSCategorie->ApplyUpdates(0);
    UpdateActions();
}

void TBeheerCategorieenForm::SaveChanges()
{
    Bewaar();
}

// Works in two stages: Cancel drops the row being typed, CancelUpdates the changes posted earlier
// but not yet applied. After a posted new weight and a half-typed name, both are needed to get
// back to the loaded rows.
void TBeheerCategorieenForm::DiscardChanges()
{
    if (!CDSCategorie->Active())
        return;
    if (Bewerkt(*CDSCategorie))
        CDSCategorie->Cancel();
    if (CDSCategorie->ChangeCount() > 0)
        CDSCategorie->CancelUpdates();
    UpdateActions();
}

TCloseQueryResult TBeheerCategorieenForm::CloseQuery()
{
    // Nothing pending means there is nothing to ask, so the question is skipped.
    if (!CDSCategorie->Active() || (!Bewerkt(*CDSCategorie) && CDSCategorie->ChangeCount() == 0))
        return TCloseQueryResult::cqDiscard;
    return Sluitvraag::Vraag(S("De gegevens werden gewijzigd. Wijzigingen bewaren?"), mtConfirmation);
}
