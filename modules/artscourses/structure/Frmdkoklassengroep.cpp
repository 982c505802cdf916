/*
 * Maintains the class groups of one arts school in the work year and shows the classes in the
 * selected group. The school comes from the master browser and the year from the preferences; both
 * are query parameters of the group list, and new groups copy them from there. The class list is a
 * detail of the group list and follows its current row. Everything is opened in
 * DoSetMasterBrowser, once the school has been found.
 */
#include "Frmdkoklassengroep.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cGroepProvider = "DSPDKOKlassenGroep";
constexpr auto cKlassenProvider = "DSPSelectDKOKlassenInGroep";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";

} // namespace

TDKOKlassenGroepForm::TDKOKlassenGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Klassengroep"));
    SetTabCaption(S("Klassengroepen"));
    SetGroup(S("DKO Structuur"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));

    FGroepen = CreateClientDataSet(S(cGroepProvider), S("CDSKlassenGroep"));
    FGroepen->SetIDField(S("DKLG_ID"));
    FGroepen->SetChangedByField(S("DKLG_VERANDERDDOOR"));
    FGroepen->SetChangedOnField(S("DKLG_VERANDERDOP"));
    // Set at each opening, so reopening the list picks up the work year as it is then.
    FGroepen->BeforeOpen = [this](TDataSet&) {
        FGroepen->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    };
    // Takes school and year from the parameters the list was opened with, so a new group belongs
    // to the list it is added to.
    FGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DKLG_INSTELLING_FK"))->SetValue(FGroepen->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("DKLG_SCHOOLJAAR_FK"))->SetValue(FGroepen->ParamByName(S("SJ_ID"))->Value());
    };
    FGroepen->AfterOpen = [](TDataSet& dataSet) {
        // The ampersand marks the shortcut key in the labels beside the editors. The grid headers
        // get their own captions without it.
        dataSet.SetDisplayLabels({{"DKLG_CODE", "&Code"}, {"DKLG_OMSCHRIJVING", "&Omschrijving"},
                                  {"SJ_CODE", "Schooljaar"}, {"DKLG_SCHOOLJAAR_FK", "Schooljaar"}});
        dataSet.SetGridCaptions({{"DKLG_CODE", "Code"}, {"DKLG_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"DKLG_ID", "DKLG_INSTELLING_FK", "DKLG_SCHOOLJAAR_FK", "DKLG_VERANDERDDOOR",
                            "DKLG_VERANDERDOP"});
        dataSet.FieldByName(S("DKLG_CODE"))->SetRequired(true);
        dataSet.FieldByName(S("DKLG_OMSCHRIJVING"))->SetRequired(true);
    };
    TDataSource* bron = CreateDataSource(FGroepen);
    SetMainDataSource(bron);

    FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlassenProvider), S("CDSKlassenInGroep"));
    FKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Omschrijving"}, {"IV_CODE", "Vak"},
                                  {"IV_NAAMGEBRUIKER", "Naam vak"}});
        dataSet.HideFields({"KL_ID"});
    };
    // Ties the classes to the DKLG_ID of the current group, so moving through the groups changes
    // the lower list.
    FKlassen->SetMasterdataSource(bron, S("DKLG_ID"));
    TDataSource* klassen = CreateDataSource(FKlassen);

    FSchooljaren = Basescreens::NewReadOnlyDataSet(*this, S(cSchooljarenProvider), S("CDSSchooljaren"));

    auto* grid = Schermdelen::Grid(this, "DBGKlassenGroep", bron);

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    for (const auto& [naam, veld] : {std::pair{"EDCode", "DKLG_CODE"}, std::pair{"EDOmschrijving", "DKLG_OMSCHRIJVING"}}) {
        auto* ed = Schermdelen::Veld<TQumoDBEdit>(fiche, naam, bron, veld);
        auto* label = new TQumoFieldLabel(fiche);
        label->Bind(bron, S(veld));
        // Makes the label's shortcut key, such as the C in "&Code", move the focus to this editor.
        label->setBuddy(ed);
        form->addRow(label, ed);
    }
    auto* schooljaar = Schermdelen::Keuze(fiche, "LUSchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    schooljaar->Bind(bron, S("DKLG_SCHOOLJAAR_FK"));
    // Shown for information only: OnNewRecord fills the year, and changing it would move the group
    // out of the list.
    schooljaar->SetReadOnly(true);
    form->addRow(S("Schooljaar"), schooljaar);

    auto* inGroep = Schermdelen::Grid(this, "DBGKlassenInGroep", klassen);

    auto* sub = Named<QTabWidget>(S("PCKlassenGroep"), this);
    sub->addTab(fiche, S("Fiche"));
    sub->addTab(inGroep, S("Klassen in groep"));

    auto* pagina = new QWidget(this);
    auto* pv = new QVBoxLayout(pagina);
    pv->addWidget(grid, 1);
    pv->addWidget(sub, 1);
    auto* tabs = Named<QTabWidget>(S("PCKlassengroepen"), this);
    tabs->addTab(pagina, S("Klassengroepen"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBRecord")));
    layout->addWidget(tabs, 1);
}

// Without a master nothing opens. A master that leads to no source with IS_ID is an error, because
// the groups cannot be selected without a school.
void TDKOKlassenGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (!master)
        return;
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!instelling)
        Qumoutils::RaiseClientError(S("Instelling niet gevonden"));
    // The years come first so the year editor can show a code for the stored id; the groups come
    // before the classes that depend on them.
    FSchooljaren->Open();
    FGroepen->SetMasterdataSource(instelling, S("IS_ID"));
    FGroepen->Open();
    FKlassen->Open();
}
