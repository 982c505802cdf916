/*
 * Builds two linked edit screens: one for attitudes with their group and order number, one for the
 * motivations of a single attitude. Each constructor wires the dataset, its events and the
 * controls, while the rows come later, in the first screen when InitDataModule opens its datasets
 * and in the second through the OT_ID parameter tied to the master. In the first screen
 * FFilterGroep is the shared state: the filter control sets it, and it decides the row filter, the
 * group of a new record and whether the group field can be edited. A changed group field in turn
 * makes GroepGewijzigd compute a new order number.
 */
#include "Frmoffattitudes.h"

#include "Attituderegels.h"
#include "Attitudeschermen.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "reportfunctions/Schoolcore.Rapportutils.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cAttitudesProvider = "DSPOffAttidutes";
constexpr auto cMotivatiesProvider = "DSPOffMotivaties";
constexpr auto cMaxVolgordeProvider = "DSPGetMaxVolgordeOffAttitude";
// Shared by both group datasets and by the group combo box, so that the filter, the field and the
// shown codes all draw on the same code table.
constexpr auto cGroepen = "ARGR";

} // namespace

TOffAttitudesForm::TOffAttitudesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra Off tabellen attitudes"));
    SetTabCaption(S("Officiële attitudes"));
    SetGroup(S("Extra"));

    // Two datasets over the same code table: this one translates group keys for the calculated
    // column and the label, the other feeds the filter's look-up. Captions and hidden fields set
    // for the look-up therefore leave this one alone.
    FGroepen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cGroepen)));
    FGroepen->SetName(S("CDSGroepen"));
    FFilterGroepen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cGroepen)));
    FFilterGroepen->SetName(S("CDSFilterGroepen"));
    FMaxVolgorde = CreateClientDataSet(S(cMaxVolgordeProvider), S("CDSGetMaxVolgordeOffAttitude"));
    FMaxVolgorde->SetReadOnly(true);

    FAttitudes = CreateClientDataSet(S(cAttitudesProvider), S("CDSOffAttidutes"));
    FAttitudes->SetIDField(S("OT_ID"));
    FAttitudes->SetChangedByField(S("OT_VERANDERDDOOR"));
    FAttitudes->SetChangedOnField(S("OT_VERANDERDOP"));
    FAttitudes->Sort(S("OT_CODE"));
    FAttitudes->AddCalcField(S("OT_GROEP"), TFieldType::ftString, 10);
    // Turns the stored group key into its code for each row, so the grid can show and order on
    // something readable. It reads FGroepen, which has to be open before the attitudes are. A row
    // without a group gets an empty text.
    FAttitudes->OnCalcFields = [this](TDataSet& dataSet) {
        const TField* groep = dataSet.FieldByName(S("OT_GROEP_FKP"));
        dataSet.FieldByName(S("OT_GROEP"))->SetAsString(groep->IsNull() ? QString()
                                                                         : FGroepen->CodeFromID(groep->AsLargeInt()));
    };
    // Runs after each opening, because the fields it addresses have to exist first. That includes
    // the OnChange of the group field, without which picking a group would no longer renumber the
    // attitude.
    FAttitudes->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OT_CODE", "&Code"},
                                  {"OT_TITEL", "&Titel"},
                                  {"OT_DESCRIPTION", "&Omschrijving"},
                                  {"OT_GROEP_FKP", "G&roep"},
                                  {"OT_VOLGORDE", "&Volgorde"},
                                  {"OT_GROEP", "Groep"}});
        dataSet.SetGridCaptions({{"OT_CODE", "Code"},
                                 {"OT_TITEL", "Titel"},
                                 {"OT_DESCRIPTION", "Omschrijving"},
                                 {"OT_VOLGORDE", "Volgorde"}});
        // The raw group key is hidden because the calculated OT_GROEP stands in for it in the
        // grid.
        dataSet.HideFields({"OT_ID", "OT_GROEP_FKP", "OT_OPTIES", "OT_VERANDERDDOOR", "OT_VERANDERDOP"});
        for (const char* veld : {"OT_CODE", "OT_TITEL", "OT_DESCRIPTION", "OT_GROEP_FKP", "OT_VOLGORDE"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        dataSet.FieldByName(S("OT_GROEP_FKP"))->OnChange = [this](TField&) { GroepGewijzigd(); };
    };
    // OT_OPTIES is hidden and has no control here, so the user could not fill it in; it starts at
    // 0. With a filter active the new row takes the filter's group, since the group field is
    // disabled then and could not be chosen by hand.
    FAttitudes->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OT_OPTIES"))->SetAsInteger(0);
        if (FFilterGroep != -1)
            dataSet.FieldByName(S("OT_GROEP_FKP"))->SetValue(FFilterGroep);
    };
    FDSAttitudes = CreateDataSource(FAttitudes);
    // Keeps the description beside the group field in step with the current row and with edits to
    // it. The event is connected before that label is created, which is why ToonGroep tests the
    // pointer.
    FDSAttitudes->OnDataChange = [this](TDataSource&, TField*) { ToonGroep(); };
    SetMainDataSource(FDSAttitudes);
    SetStatusFields({S("OT_CODE"), S("OT_TITEL")});
    SetRecordDescriptionEvent(FAttitudes, [](TDataSet& dataSet) {
        return dataSet.FieldByName(S("OT_CODE"))->AsString() + u' ' + dataSet.FieldByName(S("OT_TITEL"))->AsString();
    });
    // The motivations screen keys its rows on a parameter with this same name, so the two must
    // stay equal.
    SetFieldsToParams({S("OT_ID")});
    AddReportDef(S("Invulblad"), S("attitudeform.arf"), true);
    AddReportDef(S("Lijst"), S("attitudelijst.arf"));
    // The first text is the key OpenFormLink uses in the action below; changing one without the
    // other breaks the button.
    AddFormLink(S("Officiële motivaties"), S("Officiële motivaties"), S("TOffAttitudeMotiveringForm"));

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBAttitudes"));
    auto* motivaties = Named<QAction>(S("ALinkMotivaties"), S("Officiële motivaties"), this);
    connect(motivaties, &QAction::triggered, this, Guarded([this] { OpenFormLink(S("Officiële motivaties")); }));
    tools->addSeparator();
    tools->addAction(motivaties);

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    auto* filterLabel = new QLabel(S("&Filter groep"), top);
    FFilter = Named<TQumoCustomLookupEdit>(S("LUFilterGroep"), top);
    FFilter->SetLookupDataSet(FFilterGroepen, S("P_ID"), S("P_CODE"));
    FFilter->OnChange = [this] { FilterGewijzigd(); };
    // The ampersand in the label makes Alt+F a shortcut, and Qt sends the focus to the buddy, so
    // it has to be the inner editor that accepts typing.
    filterLabel->setBuddy(FFilter->Editor());
    FFilterOmschrijving = Named<QLabel>(S("LFilterGroep"), top);
    topLayout->addWidget(filterLabel);
    topLayout->addWidget(FFilter);
    topLayout->addWidget(FFilterOmschrijving, 1);

    FGrid = Named<TQumoDBgrid>(S("GRAttitudes"), this);
    FGrid->SetDataSource(FDSAttitudes);
    // Rows are edited in the controls under the grid, not in its cells.
    FGrid->SetReadOnly(true);

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Basescreens::FieldEdit(form, fiche, FDSAttitudes, "OT_CODE", "EDCode");
    Basescreens::FieldEdit(form, fiche, FDSAttitudes, "OT_TITEL", "EDTitel");
    auto* omschrijving = Named<TQumoDBMemo>(S("MEOmschrijving"), fiche);
    omschrijving->Bind(FDSAttitudes, S("OT_DESCRIPTION"));
    omschrijving->setMaximumHeight(80);
    Basescreens::FieldRow(form, fiche, FDSAttitudes, "OT_DESCRIPTION", omschrijving);
    auto* groepRij = new QWidget(fiche);
    auto* groepLayout = new QHBoxLayout(groepRij);
    groepLayout->setContentsMargins(0, 0, 0, 0);
    FGroep = Named<TQumoParamLookupCombo>(S("CBGroep"), groepRij);
    FGroep->SetParamType(S(cGroepen));
    FGroep->SetShowCode(true);
    FGroep->Bind(FDSAttitudes, S("OT_GROEP_FKP"));
    FGroepOmschrijving = Named<QLabel>(S("LGroep"), groepRij);
    groepLayout->addWidget(FGroep);
    groepLayout->addWidget(FGroepOmschrijving, 1);
    Basescreens::FieldRow(form, fiche, FDSAttitudes, "OT_GROEP_FKP", groepRij);
    Basescreens::FieldEdit(form, fiche, FDSAttitudes, "OT_VOLGORDE", "EDVolgorde");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(top);
    layout->addWidget(FGrid, 1);
    layout->addWidget(fiche);
    resize(900, 650);
}

void TOffAttitudesForm::InitDataModule()
{
    // Opened ahead of FAttitudes, whose calculated group column looks up its code here as soon as
    // rows arrive.
    FGroepen->Open();
    FFilterGroepen->Open();
    FFilterGroepen->SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
    FFilterGroepen->HideFields({"P_ID", "P_TYPE", "P_EXTRA", "P_RECORDTYPE", "P_GELDIGVAN", "P_GELDIGTOT",
                                "P_STANDAARD", "P_VERANDERDDOOR", "P_VERANDERDOP"});
    FAttitudes->Open();
    // The group (looked up) first, then the order within it.
    FGrid->SetColumnOrder({S("OT_GROEP"), S("OT_VOLGORDE"), S("OT_CODE"), S("OT_TITEL"), S("OT_DESCRIPTION")});
    // Earlier calls returned at once while FAttitudes was closed, so the label is filled here for
    // the first row.
    ToonGroep();
}

void TOffAttitudesForm::SetFilterGroep(qint64 groep)
{
    // Only the control is set; FFilterGroep and the row filter follow in FilterGewijzigd, the
    // control's change handler.
    FFilter->SetLookupID(groep);
}

// Applies the chosen group everywhere at once. Choosing the group with key 12 sets FFilterGroep to
// 12, shows its description, limits the rows to that group and disables the group field; a new
// record then starts with 12. Clearing the choice gives -1, which empties the description, shows
// every row and enables the field again.
void TOffAttitudesForm::FilterGewijzigd()
{
    FFilterGroep = FFilter->GetLookupID();
    FFilterOmschrijving->setText(FFilterGroep == -1 ? QString() : FFilterGroepen->DescriptionFromID(FFilterGroep));
    // Switched off first, so that the old condition is gone when no group is chosen and the new
    // text is set while no filter is active.
    FAttitudes->SetFiltered(false);
    if (FFilterGroep != -1) {
        FAttitudes->SetFilter(Attituderegels::GroepFilter(FFilterGroep));
        FAttitudes->SetFiltered(true);
    }
    // Another group would make the attitude fall outside the filtered list while it is being
    // edited.
    FGroep->setEnabled(FFilterGroep == -1);
}

// A group chosen for the attitude: it goes after the last one of the group.
void TOffAttitudesForm::GroepGewijzigd()
{
    const TField* groep = FAttitudes->FieldByName(S("OT_GROEP_FKP"));
    // Without a group there is nothing to number within, so the order keeps the value it had.
    if (groep->IsNull() || groep->AsLargeInt() == 0)
        return;
    // The query has to be closed and reopened for the new group parameter to take effect;
    // otherwise the maximum of the previously chosen group would be used.
    FMaxVolgorde->Close();
    FMaxVolgorde->ParamByName(S("groep"))->SetValue(groep->AsLargeInt());
    FMaxVolgorde->Open();
    // No row at all becomes an invalid QVariant, leaving it to VolgendeVolgorde to pick the number
    // for a group without a maximum.
    const QVariant hoogste = FMaxVolgorde->IsEmpty() ? QVariant() : FMaxVolgorde->FieldByName(S("VOLGNR"))->Value();
    FAttitudes->FieldByName(S("OT_VOLGORDE"))->SetAsInteger(Attituderegels::VolgendeVolgorde(hoogste));
}

void TOffAttitudesForm::ToonGroep()
{
    // The data event can arrive while the constructor is still building controls or before the
    // dataset is open; in both cases there is no label or field to work with.
    if (!FGroepOmschrijving || !FAttitudes->Active())
        return;
    const TField* groep = FAttitudes->FieldByName(S("OT_GROEP_FKP"));
    FGroepOmschrijving->setText(groep->IsNull() ? QString() : FGroepen->DescriptionFromID(groep->AsLargeInt()));
}

TOffAttitudeMotiveringForm::TOffAttitudeMotiveringForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra Off tabellen attitudes motiveringen"));
    SetTabCaption(S("Attitude motiveringen"));
    SetGroup(S("extra"));
    SetDefaultBrowserForm(S("TOffAttitudesForm"));

    FMotivaties = CreateClientDataSet(S(cMotivatiesProvider), S("CDSOffMotivaties"));
    FMotivaties->SetIDField(S("OM_ID"));
    FMotivaties->SetChangedByField(S("OM_VERANDERDDOOR"));
    FMotivaties->SetChangedOnField(S("OM_VERANDERDOP"));
    FMotivaties->AddCalcField(S("OM_TEKSTQUOTERING"), TFieldType::ftString, 80);
    // Gives the grid the wording of the quotation, as the number itself is hidden there. An empty
    // quotation stays empty instead of being translated as 0.
    FMotivaties->OnCalcFields = [](TDataSet& dataSet) {
        const TField* quotering = dataSet.FieldByName(S("OM_QUOTERING"));
        dataSet.FieldByName(S("OM_TEKSTQUOTERING"))
            ->SetAsString(quotering->IsNull() ? QString() : TRapportUtils::AttitudeQuotering(quotering->AsInteger()));
    };
    FMotivaties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OM_MOTIVATIE", "&Motivatie"}, {"OM_QUOTERING", "&Quotering"},
                                  {"OM_TEKSTQUOTERING", "Quotering"}});
        dataSet.SetGridCaptions({{"OM_MOTIVATIE", "Motivatie"}});
        dataSet.HideFields({"OM_ID", "OM_OFFATTITUDE_FK", "OM_QUOTERING", "OM_VERANDERDDOOR", "OM_VERANDERDOP"});
        for (const char* veld : {"OM_MOTIVATIE", "OM_QUOTERING"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    // The foreign key is hidden, so it is taken from the parameter that selected the current rows.
    // A new motivation thus belongs to the attitude whose list is on screen.
    FMotivaties->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OM_OFFATTITUDE_FK"))->SetValue(FMotivaties->ParamByName(S("OT_ID"))->Value());
    };
    FDSMotivaties = CreateDataSource(FMotivaties);
    SetMainDataSource(FDSMotivaties);
    SetMasterKey(FMotivaties, S("OT_ID"));
    SetStatusFields({S("OM_MOTIVATIE")});
    AddReportDef(S("Alle motiveringen"), S("oamotivering.arf"), true);

    auto* tools = CreateRecordToolBar(S("TBMotivaties"));
    auto* grid = Named<TQumoDBgrid>(S("GRMotivaties"), this);
    grid->SetDataSource(FDSMotivaties);
    grid->SetReadOnly(true);
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Basescreens::FieldEdit(form, fiche, FDSMotivaties, "OM_MOTIVATIE", "EDMotivatie");
    FQuotering = Named<TQumoDBComboBox>(S("CBQuotering"), fiche);
    FQuotering->Bind(FDSMotivaties, S("OM_QUOTERING"));
    Basescreens::FieldRow(form, fiche, FDSMotivaties, "OM_QUOTERING", FQuotering);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    resize(800, 550);
}

// Linked to its attitude: the quotations in the school's words, each
// storing its value.
void TOffAttitudeMotiveringForm::DoSetMasterBrowser(TDataSource* master)
{
    // Filled before the base class links the master, so the combo box already has its choices when
    // it has to show a stored value.
    Attitudeschermen::VulQuoteringen(FQuotering);
    TQumoDBForm::DoSetMasterBrowser(master);
}
