/*
 * Runs one server job for a chosen school community and school year and spreads its result over
 * three read-only datasets: totals, institutions and assignments. The assignments of all
 * institutions are fetched together, and moving through the institutions only changes a local
 * filter on them. Whether the institutions dataset is open is the state of the whole screen: while
 * it is open the two choices are locked and the single button clears, otherwise it fetches. The
 * job id is taken at the first fetch and used again for later ones, after cleaning.
 */
#include "policy/Frmopvolgingvka.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "policy/Frmaanvangsbegeleiding.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Cleaning and running both use this number, so a new fetch removes the rows of the one before.
constexpr int cJobOpvolgingVKA = 358;

} // namespace

TOpvolgingVKAForm::TOpvolgingVKAForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Beleidsinformatie scholengemeenschap opvolging VKA"));
    SetTabCaption(S("Opvolging VKA"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelBrowseSGForm"));

    FSG = CreateClientDataSet(S("DSPSGOpvolgingVKA"), S("CDSScholengemeenschap"));
    FSG->SetReadOnly(true);
    // No grid shows this dataset; Ophalen copies its first row into the three labels of the totals
    // panel.
    FSG->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_INTEGER1", "Verbruikt"}, {"J_INTEGER2", "Contingent"}, {"J_INTEGER3", "Saldo"}});
    };
    FInstellingen = CreateClientDataSet(S("DSPISOpvolgingVKA"), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_INTEGER1", "Instelling ID"},
                             {"J_INTEGER3", "Aantal punten"},
                             {"J_LONGTEXT1", "Code"},
                             {"J_LONGTEXT2", "Instelling"},
                             {"J_FLOAT3", "Verbruikt"},
                             {"J_FLOAT4", "Saldo"}});
        // Fractions get two fixed decimals, so that one half and one quarter line up in the
        // column.
        for (const char* name : {"J_FLOAT3", "J_FLOAT4"})
            ds.FieldByName(S(name))->SetDisplayFormat(S("0.00"));
        // J_INTEGER1 is hidden but still needed: it is the key by which InstellingChanged picks
        // the assignments.
        ds.HideFields({"J_ID", "J_JOBID", "J_TYPERECORD", "J_INTEGER1", "J_LONGTEXT1"});
    };
    // This also fires while the datasets are being opened or closed; InstellingChanged then
    // returns until both are open.
    FInstellingen->AfterScroll = [this](TDataSet&) { InstellingChanged(); };
    FOpdrachten = CreateClientDataSet(S("DSPOPOpvolgingVKA"), S("CDSOpdrachten"));
    FOpdrachten->SetReadOnly(true);
    FOpdrachten->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_INTEGER1", "Instelling ID"},
                             {"J_INTEGER2", "VKAOpdr Jobdata ID"},
                             {"J_INTEGER3", "aantal dagen"},
                             {"J_FLOAT1", "Teller"},
                             {"J_FLOAT2", "Noemer"},
                             {"J_FLOAT3", "Vervangingseenheden"},
                             {"J_LONGTEXT1", "Naam"},
                             {"J_LONGTEXT2", "Voornaam"},
                             {"J_LONGTEXT3", "Ambt"},
                             {"J_LONGTEXT4", "Vak"},
                             {"J_DATE1", "Begindatum"},
                             {"J_DATE2", "Einddatum"}});
        ds.FieldByName(S("J_FLOAT3"))->SetDisplayFormat(S("0.00"));
        // J_INTEGER1 holds the same institution id as in the upper list and remains usable in the
        // filter although it isn't shown.
        ds.HideFields({"J_ID", "J_JOBID", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3"});
    };
    FSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    // Uses the school year lookup, made further down, so the dataset may be opened only after
    // construction. A working year that is not in the list is not selected.
    FSchooljaren->AfterOpen = [this](TDataSet& ds) {
        if (Adminprefs::WerkJaarID() > 0 && ds.Lookup(S("SJ_ID"), Adminprefs::WerkJaarID(), S("SJ_ID")).isValid())
            FLESchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    };
    TDataSource* dsInstellingen = CreateDataSource(FInstellingen);
    TDataSource* dsOpdrachten = CreateDataSource(FOpdrachten);
    SetMainDataSource(dsInstellingen);
    Screenrights::NoRecordChanges(*this);

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    auto* form = new QFormLayout(selectie);
    // The list of communities is the master's own dataset and is attached in DoSetMasterBrowser,
    // so it is null until then.
    FLESG = Schermdelen::Keuze(selectie, "LEScholengemeenschap", nullptr, "SG_ID", "SG_NUMMER");
    FLESG->OnChange = [this] { RunUserAction([this] { SGChanged(); }); };
    FSGNaam = Named<QLabel>(S("LSGNaam"), selectie);
    auto* sgRow = new QHBoxLayout;
    sgRow->addWidget(FLESG);
    sgRow->addWidget(FSGNaam, 1);
    form->addRow(S("&Scholengemeenschap"), sgRow);
    FLESchooljaar = Schermdelen::Keuze(selectie, "LESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FLESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarChanged(); }); };
    form->addRow(S("Schooljaar"), FLESchooljaar);
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    // One button stands for both actions; UpdateActions puts the one that applies behind it.
    FKnop = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    form->addRow(QString(), FKnop);

    auto* split = new QSplitter(Qt::Vertical, this);
    auto* boven = new QWidget(split);
    auto* bovenLayout = new QHBoxLayout(boven);
    bovenLayout->setContentsMargins(0, 0, 0, 0);
    // This title and the ones of the other two panels are starting texts, replaced once a
    // community or institution is known.
    FPInstellingen = Named<QGroupBox>(S("PInstellingen"), S("Overzicht scholengemeenschap"), boven);
    auto* instLayout = new QVBoxLayout(FPInstellingen);
    auto* gridInstellingen = Schermdelen::Grid(FPInstellingen, "GRInstellingen", dsInstellingen);
    instLayout->addWidget(gridInstellingen);
    bovenLayout->addWidget(FPInstellingen, 1);
    FPTotaal = Named<QGroupBox>(S("PTotaal"), S("Totaal scholengemeenschap"), boven);
    auto* totaal = new QFormLayout(FPTotaal);
    FLVerbruikt = Named<QLabel>(S("LVerbruikt"), FPTotaal);
    FLContingent = Named<QLabel>(S("LContingent"), FPTotaal);
    FLSaldo = Named<QLabel>(S("LSaldo"), FPTotaal);
    totaal->addRow(S("Verbruikt"), FLVerbruikt);
    totaal->addRow(S("Contingent"), FLContingent);
    totaal->addRow(S("Saldo"), FLSaldo);
    bovenLayout->addWidget(FPTotaal);
    FPOpdrachten = Named<QGroupBox>(S("POpdrachten"), S("Overzicht instelling"), split);
    auto* opLayout = new QVBoxLayout(FPOpdrachten);
    auto* gridOpdrachten = Schermdelen::Grid(FPOpdrachten, "GROpdrachten", dsOpdrachten);
    opLayout->addWidget(gridOpdrachten);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(split, 1);
    AddReportDef(S("Contingent VKA"), S("contingentVKA.arf"), true);
    resize(1000, 640);
    // With nothing open yet, this puts the fetch action behind the button and leaves clearing
    // disabled.
    UpdateActions();
}

void TOpvolgingVKAForm::InitDataModule()
{
    FSchooljaren->Open();
}

// Takes the community from the nearest data source in the master's chain that has an SG_ID.
// Without one the choice becomes -1, which the rest of the screen reads as nothing chosen.
void TOpvolgingVKAForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* found = TQumoDBForm::FindDataSourceInChain(master, S("SG_ID"));
    if (!found || !found->DataSet()) {
        FLESG->SetLookupID(-1);
        return;
    }
    // The list goes in before the id, so that the id can be found in it and its number shown.
    FLESG->SetLookupDataSet(found->DataSet(), S("SG_ID"), S("SG_NUMMER"));
    const QString text = found->DataSet()->FieldByName(S("SG_ID"))->AsString();
    FLESG->SetLookupID(text.isEmpty() ? -1 : text.toLongLong());
    // Called outright, so the name, titles and actions are right even if setting the id raised no
    // change, for instance because it was the same id.
    SGChanged();
}

// Shows the name of the chosen community beside the lookup and in two panel titles. If the list
// lacks the name column the label is blank; without a positive id the titles keep their text.
void TOpvolgingVKAForm::SGChanged()
{
    TDataSet* list = FLESG->LookupDataSet();
    QString naam;
    if (list && list->Active() && FLESG->GetLookupID() > 0 && list->FindField(S("SG_NAAMGEBRUIKER")))
        naam = list->Lookup(S("SG_ID"), FLESG->GetLookupID(), S("SG_NAAMGEBRUIKER")).toString();
    FSGNaam->setText(naam);
    if (FLESG->GetLookupID() > 0) {
        FPInstellingen->setTitle(S("Overzicht ") + naam);
        FPTotaal->setTitle(S("Totaal ") + naam);
    }
    UpdateActions();
}

// Turns the code of the chosen school year into a start and an end date, which are kept for the
// job. A closed list gives an empty code.
void TOpvolgingVKAForm::SchooljaarChanged()
{
    const QString code = FSchooljaren->Active()
                             ? FSchooljaren->Lookup(S("SJ_ID"), FLESchooljaar->GetLookupID(), S("SJ_CODE")).toString()
                             : QString();
    const auto [start, einde] = Frmaanvangsbegeleiding::Periode(code, 0);
    FSJStart = start;
    FSJEinde = einde;
    UpdateActions();
}

// Sets the screen to one of two states. With rows open, only clearing is possible and both lookups
// are locked, so the choices on screen remain those the rows were computed for. With none open,
// fetching needs a community and a school year.
void TOpvolgingVKAForm::UpdateActions()
{
    // The action is made partway through the constructor, so an earlier call has nothing to set.
    if (!FAOphalen)
        return;
    const bool open = FInstellingen->Active();
    FAOphalen->setEnabled(!open && FLESG->GetLookupID() > 0 && FLESchooljaar->GetLookupID() > 0);
    FALeegmaken->setEnabled(open);
    Basescreens::SwitchAction(FKnop, open ? FALeegmaken : FAOphalen);
    FLESG->setEnabled(!open);
    FLESchooljaar->setEnabled(!open);
}

// Computes and shows everything for the two choices. The check is repeated because the method is
// public and can be called without the action.
void TOpvolgingVKAForm::Ophalen()
{
    if (FLESG->GetLookupID() <= 0 || FLESchooljaar->GetLookupID() <= 0)
        return;
    // Covers a school year whose dates have not been worked out yet; the job needs both of them.
    if (!FSJStart.isValid())
        SchooljaarChanged();
    // A newly issued id has no rows to remove, so only later fetches clean before they run.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(cJobOpvolgingVKA, FJobID, QVariant());
    // The job takes the community, the first and last day at midnight, and the school year, in
    // this order.
    ExecuteJob(cJobOpvolgingVKA, FJobID,
               CreateJobData({int(FLESG->GetLookupID()), QDateTime(FSJStart, QTime(0, 0)),
                              QDateTime(FSJEinde, QTime(0, 0)), int(FLESchooljaar->GetLookupID())}));
    // The assignments come before the institutions, because a scroll in the institutions sets the
    // filter only when the assignments are open as well.
    FSG->RefreshParam(S("jobid"), FJobID);
    FOpdrachten->RefreshParam(S("jobid"), FJobID);
    FInstellingen->RefreshParam(S("jobid"), FJobID);
    // The widths are the fields'; set before the order, as a change of a
    // field's look lays its grid out anew.
    if (TField* field = FInstellingen->FindField(S("J_LONGTEXT2")))
        field->SetDisplayPixels(200);
    for (const auto& [name, width] : {std::pair{"J_LONGTEXT3", 160}, std::pair{"J_FLOAT3", 140}})
        if (TField* field = FOpdrachten->FindField(S(name)))
            field->SetDisplayPixels(width);
    if (auto* grid = findChild<TQumoDBgrid*>(S("GRInstellingen")))
        grid->SetColumnOrder({S("J_LONGTEXT2"), S("J_INTEGER3"), S("J_FLOAT3"), S("J_FLOAT4")});
    if (auto* grid = findChild<TQumoDBgrid*>(S("GROpdrachten")))
        grid->SetColumnOrder({S("J_LONGTEXT1"), S("J_LONGTEXT2"), S("J_LONGTEXT3"), S("J_LONGTEXT4"), S("J_FLOAT1"),
                              S("J_FLOAT2"), S("J_FLOAT3"), S("J_DATE1"), S("J_DATE2")});
    // Sets the filter and title for the first institution, whatever scrolls the opening has
    // raised.
    InstellingChanged();
    FSG->First();
    // Being at the end right after First means there are no rows; the labels are then blanked, not
    // left at an earlier community's totals.
    const bool row = !FSG->Eof();
    FLVerbruikt->setText(row ? FSG->FieldByName(S("J_INTEGER1"))->AsString() : QString());
    FLContingent->setText(row ? FSG->FieldByName(S("J_INTEGER2"))->AsString() : QString());
    FLSaldo->setText(row ? FSG->FieldByName(S("J_INTEGER3"))->AsString() : QString());
    // Must follow the opening of the institutions: only then does the button change to clearing
    // and do the lookups lock.
    UpdateActions();
}

// Limits the assignments to the current institution without going back to the server. For
// institution 42 the filter becomes "J_INTEGER1=42"; with no institutions it asks for -1 and the
// title loses its name.
void TOpvolgingVKAForm::InstellingChanged()
{
    if (!FInstellingen->Active() || !FOpdrachten->Active())
        return;
    const bool row = !FInstellingen->IsEmpty();
    const QString id = row ? FInstellingen->FieldByName(S("J_INTEGER1"))->AsString() : S("-1");
    FOpdrachten->SetFilter(S("J_INTEGER1=") + id);
    FOpdrachten->SetFiltered(true);
    FPOpdrachten->setTitle(S("Overzicht ") + (row ? FInstellingen->FieldByName(S("J_LONGTEXT2"))->AsString() : QString()));
}

// Closes the rows and frees the choices. The job id is kept, so the next Ophalen cleans the rows
// still stored under it.
void TOpvolgingVKAForm::Leegmaken()
{
    FSG->Close();
    FInstellingen->Close();
    FOpdrachten->Close();
    // These labels are filled by hand and not bound to the dataset, so closing it does not empty
    // them.
    FLVerbruikt->clear();
    FLContingent->clear();
    FLSaldo->clear();
    UpdateActions();
}

// Gives the report the job id and both choices, for example "jobid=57", "sg_id=3" and "sj_id=20".
// Before the first fetch the job id is still -1.
void TOpvolgingVKAForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("jobid=%1").arg(FJobID) << S("sg_id=%1").arg(FLESG->GetLookupID())
           << S("sj_id=%1").arg(FLESchooljaar->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}
