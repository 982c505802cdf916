/*
 * Builds three linked screens over the official tables: the areas, the domains of one area and the
 * goals of one domain. Each constructor sets up its data set, then the data source, then an edit
 * panel bound to that source, and hands the panel to a shared helper that lays it out under a
 * list. Keys travel downwards by parameter name: OLG_ID from areas to domains, OLM_ID from domains
 * to goals. The lower two screens use that parameter as master key, as parent of new records and
 * as print parameter. The goals screen also keeps the height of its panel between sessions.
 */
#include "Frmleergebieden.h"

#include "Pickerbasis.h"
#include "Toetsschermen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cLeergebiedenProvider = "DSPOffLeergebieden";
constexpr auto cLeerdomeinenProvider = "DSPOffLeerdomeinen";
constexpr auto cDoelenProvider = "DSPDoelstelling";
constexpr auto cCategorieen = "LGCAT";
// Settings section where the goals panel height may still be stored; it is read only to move that
// value to the form's own section.
constexpr auto cOudeFicheSectie = "PFiche";

// The list with its record panel below it and the record actions above.
QSplitter* Lijst(TQumoDBForm* form, TDataSource* source, const char* grid, const char* tools, QWidget* fiche)
{
    auto* lijst = Named<TQumoDBgrid>(S(grid), form);
    lijst->SetDataSource(source);
    // Editing goes through the panel, which is bound to the same data source and so follows the
    // row selected here.
    lijst->SetReadOnly(true);
    lijst->OnDblClick = form->Guarded([form] { form->OpenDefaultFormLink(); });
    auto* splitter = new QSplitter(Qt::Vertical, form);
    // The order fixes the splitter indexes: 0 is the list, 1 the panel. The goals screen relies on
    // this when it saves and restores the panel height.
    splitter->addWidget(lijst);
    splitter->addWidget(fiche);
    // Only the list has a stretch factor, so extra height goes to it when the window grows and the
    // panel keeps its size.
    splitter->setStretchFactor(0, 1);
    auto* layout = new QVBoxLayout(form);
    layout->addWidget(form->CreateRecordToolBar(S(tools)));
    layout->addWidget(splitter, 1);
    return splitter;
}

// A toolbar button that follows the link.
void LinkKnop(TQumoDBForm* form, const char* link, const char* name)
{
    // Call this after Lijst, which puts the record toolbar on the form. Before that there is no
    // toolbar to find and the pointer would be null.
    auto* tools = form->findChild<QToolBar*>();
    auto* action = Named<QAction>(S(name), S(link), form);
    // The lambda keeps the bare `link` pointer and reads it at each click, so pass a string
    // literal or something else that outlives the form.
    QObject::connect(action, &QAction::triggered, form, form->Guarded([form, link] { form->OpenFormLink(S(link)); }));
    tools->addSeparator();
    tools->addAction(action);
}

} // namespace

// ------------------------------------------------------------------ areas

TOffLeerGebiedenForm::TOffLeerGebiedenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Officiële leergebieden"));
    SetTabCaption(S("Officiële leergebieden"));
    SetGroup(S("Extra"));

    FLeergebieden = CreateClientDataSet(S(cLeergebiedenProvider), S("CDSOffLeergebieden"));
    FLeergebieden->SetIDField(S("OLG_ID"));
    FLeergebieden->SetChangedByField(S("OLG_VERANDERDDOOR"));
    FLeergebieden->SetChangedOnField(S("OLG_VERANDERDOP"));
    // Field settings are made after opening because they look the fields up by name in the opened
    // set.
    FLeergebieden->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OLG_CODE", "&Code"},
                                  {"OLG_OMSCHRIJVING", "&Omschrijving"},
                                  {"OLG_CATEGORIE_FKP", "C&ategorie"},
                                  {"OLG_CATEGORIE", "Categorie"}});
        // Same words as the display labels, but without the ampersand that marks the shortcut key
        // in the panel.
        dataSet.SetGridCaptions({{"OLG_CODE", "Code"}, {"OLG_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"OLG_ID", "OLG_CATEGORIE_FKP", "OLG_VERANDERDDOOR", "OLG_VERANDERDOP"});
        // The category key is hidden in the grid yet required; the user fills it through the combo
        // in the panel.
        for (const char* veld : {"OLG_CODE", "OLG_OMSCHRIJVING", "OLG_CATEGORIE_FKP"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    TDataSource* source = CreateDataSource(FLeergebieden);
    SetMainDataSource(source);
    SetStatusFields({S("OLG_CODE"), S("OLG_OMSCHRIJVING")});
    // Code and description with a space between: code "A1" with description "Lezen" gives "A1
    // Lezen".
    SetRecordDescriptionEvent(FLeergebieden, [](TDataSet& dataSet) {
        return dataSet.FieldByName(S("OLG_CODE"))->AsString() + u' '
               + dataSet.FieldByName(S("OLG_OMSCHRIJVING"))->AsString();
    });
    // Must keep the same name as the master key parameter of the domains screen.
    SetFieldsToParams({S("OLG_ID")});
    AddFormLink(S("Leerdomeinen"), S("Leerdomeinen"), S("TOffLeerDomeinenForm"), true);
    AddReportDef(S("Overzicht van alle leergebieden"), S("offleergebied.arf"), true);
    AddReportDef(S("Overzicht leerdomeinen binnen leergebied"), S("foffleergebied.arf"));

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Basescreens::FieldEdit(form, fiche, source, "OLG_CODE", "EDCode");
    Basescreens::FieldEdit(form, fiche, source, "OLG_OMSCHRIJVING", "EDOmschrijving");
    auto* categorie = Named<TQumoParamLookupCombo>(S("CBCategorie"), fiche);
    categorie->SetParamType(S(cCategorieen));
    categorie->Bind(source, S("OLG_CATEGORIE_FKP"));
    Basescreens::FieldRow(form, fiche, source, "OLG_CATEGORIE_FKP", categorie);
    Lijst(this, source, "GROffLeergebieden", "TBOffLeergebieden", fiche);
    LinkKnop(this, "Leerdomeinen", "ALinkLeerdomeinen");
    resize(800, 550);
}

// The areas have no master key, so the list is opened here without setting a parameter first.
void TOffLeerGebiedenForm::InitDataModule()
{
    FLeergebieden->Open();
}

// ---------------------------------------------------------------- domains

TOffLeerDomeinenForm::TOffLeerDomeinenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Officiële leerdomeinen"));
    SetTabCaption(S("Officiële leerdomeinen"));
    SetGroup(S("Extra"));
    SetDefaultBrowserForm(S("TOffLeerGebiedenForm"));

    FLeerdomeinen = CreateClientDataSet(S(cLeerdomeinenProvider), S("CDSOffLeerdomeinen"));
    FLeerdomeinen->SetIDField(S("OLM_ID"));
    FLeerdomeinen->SetChangedByField(S("OLM_VERANDERDDOOR"));
    FLeerdomeinen->SetChangedOnField(S("OLM_VERANDERDOP"));
    FLeerdomeinen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OLM_CODE", "&Code"}, {"OLM_OMSCHRIJVING", "&Omschrijving"}});
        dataSet.SetGridCaptions({{"OLM_CODE", "Code"}, {"OLM_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"OLM_ID", "OLM_LEERGEBIED_FK", "OLM_VERANDERDDOOR", "OLM_VERANDERDOP"});
        for (const char* veld : {"OLM_CODE", "OLM_OMSCHRIJVING"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };
    // The area column is hidden and has no edit in the panel, so a new domain takes its area from
    // the parameter that also selects the list.
    FLeerdomeinen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OLM_LEERGEBIED_FK"))->SetValue(FLeerdomeinen->ParamByName(S("OLG_ID"))->Value());
    };
    TDataSource* source = CreateDataSource(FLeerdomeinen);
    SetMainDataSource(source);
    SetMasterKey(FLeerdomeinen, S("OLG_ID"));
    SetStatusFields({S("OLM_CODE"), S("OLM_OMSCHRIJVING")});
    SetRecordDescriptionEvent(FLeerdomeinen, [](TDataSet& dataSet) {
        return dataSet.FieldByName(S("OLM_CODE"))->AsString() + u' '
               + dataSet.FieldByName(S("OLM_OMSCHRIJVING"))->AsString();
    });
    // The goals screen takes its master key under this name.
    SetFieldsToParams({S("OLM_ID")});
    AddFormLink(S("Doelstellingen"), S("Doelstellingen"), S("TOffLeerDoelenForm"), true);
    AddReportDef(S("Overzicht leerdomeinen binnen leergebied"), S("foffleergebied.arf"), true);
    AddReportDef(S("Overzicht doelstellingen in leerdomein"), S("foffleerdomein.arf"));

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Basescreens::FieldEdit(form, fiche, source, "OLM_CODE", "EDCode");
    Basescreens::FieldEdit(form, fiche, source, "OLM_OMSCHRIJVING", "EDOmschrijving");
    Lijst(this, source, "GROffLeerdomeinen", "TBOffLeerdomeinen", fiche);
    LinkKnop(this, "Doelstellingen", "ALinkDoelstellingen");
    resize(800, 550);
}

// Passes the area of the list, not the selected domain, as a name=value line: area 12 gives
// "OLG_ID=12".
void TOffLeerDomeinenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("OLG_ID=") + FLeerdomeinen->ParamByName(S("OLG_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// ------------------------------------------------------------------ goals

TOffLeerDoelenForm::TOffLeerDoelenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Officiële leerdoelen"));
    SetTabCaption(S("Officiële leerdoelen"));
    SetGroup(S("Extra"));
    SetDefaultBrowserForm(S("TOffLeerDomeinenForm"));

    FDoelen = CreateClientDataSet(S(cDoelenProvider), S("CDSDoelstellingen"));
    FDoelen->SetIDField(S("OTD_ID"));
    FDoelen->SetChangedByField(S("OTD_VERANDERDDOOR"));
    FDoelen->SetChangedOnField(S("OTD_VERANDERDOP"));
    FDoelen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OTD_OMSCHRIJVING", "&Omschrijving"}});
        dataSet.SetGridCaptions({{"OTD_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"OTD_ID", "OTD_FLAGS", "OTD_OFFLEERDOMEIN_FK", "OTD_VERANDERDDOOR", "OTD_VERANDERDOP"});
        dataSet.FieldByName(S("OTD_OMSCHRIJVING"))->SetRequired(true);
    };
    // Neither the domain key nor the flags column shows in the grid. The key comes from the list's
    // parameter, and the flags start at 0 so that the check box has a number to work on instead of
    // a null.
    FDoelen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("OTD_OFFLEERDOMEIN_FK"))->SetValue(FDoelen->ParamByName(S("OLM_ID"))->Value());
        dataSet.FieldByName(S("OTD_FLAGS"))->SetAsInteger(0);
    };
    TDataSource* source = CreateDataSource(FDoelen);
    SetMainDataSource(source);
    SetMasterKey(FDoelen, S("OLM_ID"));
    SetStatusFields({S("OTD_OMSCHRIJVING")});
    AddReportDef(S("Overzicht doelstellingen in leerdomein"), S("fleerdomein.arf"), true);

    // Kept in a member, like the splitter below, because saving the settings needs both.
    FFiche = Named<QWidget>(S("PNFiche"), this);
    auto* form = new QFormLayout(FFiche);
    auto* omschrijving = Named<TQumoDBMemo>(S("MEOmschrijving"), FFiche);
    omschrijving->Bind(source, S("OTD_OMSCHRIJVING"));
    Basescreens::FieldRow(form, FFiche, source, "OTD_OMSCHRIJVING", omschrijving);
    // Edits part of OTD_FLAGS; there is no separate column for this choice.
    auto* landelijk = Named<TQumoDBCheckFlags>(S("CBLandelijkeToets"), FFiche);
    landelijk->setText(S("Landelijke toets"));
    landelijk->Bind(source, S("OTD_FLAGS"), 0);
    form->addRow(QString(), landelijk);
    FSplitter = Lijst(this, source, "GRDoelstellingen", "TBDoelstellingen", FFiche);
    resize(800, 550);
}

void TOffLeerDoelenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("OLM_ID=") + FDoelen->ParamByName(S("OLM_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TOffLeerDoelenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Stores the panel's height in pixels, or the widget's own height if the splitter has no
    // second entry. A collapsed panel is stored as 0, which restoring ignores.
    ini.WriteInteger(section, S("Height"), FSplitter->sizes().value(1, FFiche->height()));
}

void TOffLeerDoelenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to precede the read below, which looks only in `section`.
    MoveOldSettings(ini, S(cOudeFicheSectie), section, {S("Height")});
    const int hoogte = ini.ReadInteger(section, S("Height"), 0);
    // 0 stands for nothing stored and leaves the splitter as it is.
    if (hoogte > 0) {
        const QList<int> sizes = FSplitter->sizes();
        const int totaal = sizes.value(0) + sizes.value(1);
        // The panel gets the stored height and the list the rest: 500 in total with 150 stored
        // gives 350 and 150. If the total is no larger than the stored height, for instance 0
        // before the first layout, the list gets 400 instead of nothing or a negative size.
        // QSplitter then scales both to the space it has.
        FSplitter->setSizes({totaal > hoogte ? totaal - hoogte : 400, hoogte});
    }
}
