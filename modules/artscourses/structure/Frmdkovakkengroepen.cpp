/*
 * Builds four screens: two lists of subject groups and, linked to each, a screen that fills one
 * group with subjects. The list screens share RecordLayout() for their grid and edits, and the
 * member screens hand a definition to TDKOVakSelectieBaseForm, which builds the two lists and
 * moves the rows. Organised groups hang under an institution and official groups stand alone, and
 * this decides when the datasets open. For an organised group the candidates are loaded from the
 * members' BeforeOpen, after DoSetMasterBrowser() has found the group's data source; official
 * subjects are loaded once, in InitDataModule().
 */
#include "Frmdkovakkengroepen.h"

#include "Dkovakkenregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// These are pointers to string literals, which live as long as the program. That lets
// TDKOVakSelectieDef keep the bare pointers it is given without copying the text.
constexpr auto cIngGroepProvider = "DSPDKOINGVAKKENGROEP";
constexpr auto cIngGroepDetailsProvider = "DSPDKOINGVAKKENGROEPDETAILS";
constexpr auto cIngVakkenProvider = "DSPBrowseDKOVakken";
constexpr auto cGroepenProvider = "DSPDKOVakkenGroepen";
constexpr auto cGroepDetailsProvider = "DSPDKOVakkenGroepenDetails";
constexpr auto cOffVakkenProvider = "DSPSelectDKOOffVak";
constexpr int cJobUpdateVakkengroepen = 250;

// A grid with the record actions above it and code and description under
// it, on the screen's main data source.
void RecordLayout(TQumoDBForm& form, TDataSource* bron, const char* code, const char* omschrijving,
                  QWidget* boven, QWidget* extra)
{
    auto* grid = Named<TQumoDBgrid>(S("DBGGroepen"), &form);
    grid->SetDataSource(bron);
    auto* velden = new QFormLayout;
    // Edit and label are bound to the same field, so the label can take its text from the field's
    // display label. The buddy link makes the label's shortcut key move the focus to the edit.
    const auto edit = [&](const char* naam, const char* veld) {
        auto* ed = Named<TQumoDBEdit>(S(naam), &form);
        ed->Bind(bron, S(veld));
        auto* label = new TQumoFieldLabel(&form);
        label->Bind(bron, S(veld));
        label->setBuddy(ed);
        velden->addRow(label, ed);
    };
    edit("EDCode", code);
    edit("EDOmschrijving", omschrijving);
    // Both extra and boven may be null and then leave no gap. The official groups pass no panel
    // above the grid, while the organised groups pass both.
    if (extra)
        velden->addRow(QString(), extra);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(form.CreateRecordToolBar(S("TBRecord")));
    if (boven)
        layout->addWidget(boven);
    layout->addWidget(grid, 1);
    layout->addLayout(velden);
}

} // namespace

// --- organised subject groups -------------------------------------------------

TDKOIngVakkengroepForm::TDKOIngVakkengroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc DKO: Ingerichte vakkengroepen"));
    SetTabCaption(S("Ingerichte vakkengroepen"));
    SetGroup(S("DKO Structuur"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));

    FGroepen = CreateClientDataSet(S(cIngGroepProvider), S("CDSGroepen"));
    FGroepen->SetIDField(S("DIVG_ID"));
    FGroepen->SetChangedByField(S("DIVG_VERANDERDDOOR"));
    FGroepen->SetChangedOnField(S("DIVG_VERANDERDOP"));
    // A new group belongs to the institution the list was opened for, so the key is read from the
    // IS_ID parameter. Flags start at 0, which leaves bit 0 clear and the group active.
    FGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DIVG_INSTELLING_FK"))->SetValue(FGroepen->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("DIVG_FLAGS"))->SetValue(0);
    };
    FGroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DIVG_CODE", "&Code"}, {"DIVG_OMSCHRIJVING", "&Omschrijving"},
                                  {"DIVG_NonActief", "Niet actief"}});
        // The display labels carry an ampersand for the shortcut keys of the field labels. The
        // grid headers get their own captions without it.
        dataSet.SetGridCaptions({{"DIVG_CODE", "Code"}, {"DIVG_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"DIVG_ID", "DIVG_INSTELLING_FK", "DIVG_FLAGS", "DIVG_VERANDERDDOOR", "DIVG_VERANDERDOP"});
        dataSet.FieldByName(S("DIVG_CODE"))->SetRequired(true);
    };
    // The filter reads FKeuze at the moment a row is tested. Changing FKeuze therefore has no
    // effect on rows already shown until the filter is run again, which ToonEnkel() takes care of.
    FGroepen->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = Dkovakkenregels::ToonRij(FKeuze, dataSet.FieldByName(S("DIVG_FLAGS"))->AsInteger());
    };
    TDataSource* bron = CreateDataSource(FGroepen);
    SetMainDataSource(bron);
    SetMasterKey(FGroepen, S("IS_ID"));
    // The linked screen is named by its class name as text. The compiler does not check it, so
    // renaming the class means changing this string too.
    AddFormLink(S("Vakken in groep"), S("Vakken in groep"), S("TDKOIngVakkengroepDetailsForm"), true);

    QGroupBox* toon = MaakToonEnkel(this, FToonEnkel);
    // idClicked comes from a click and not from setChecked(), so the setChecked() in ToonEnkel()
    // does not lead back into this handler.
    connect(FToonEnkel, &QButtonGroup::idClicked, this,
            [this](int keuze) { RunUserAction([this, keuze] { ToonEnkel(keuze); }); });
    auto* niet = Named<TQumoDBCheckFlags>(S("CBNietActief"), this);
    niet->setText(S("&Niet actief"));
    // Ties the check box to bit 0 of the flags: with DIVG_FLAGS 1 the box is ticked, with 0 it is
    // not.
    niet->Bind(bron, S("DIVG_FLAGS"), 0);
    RecordLayout(*this, bron, "DIVG_CODE", "DIVG_OMSCHRIJVING", toon, niet);
}

// Also callable from code, hence the step that brings the radio button in line with the choice; an
// id without a button skips that step. The choice is stored before the filter is touched, because
// the filter callback reads it.
void TDKOIngVakkengroepForm::ToonEnkel(int keuze)
{
    FKeuze = keuze;
    if (FToonEnkel->button(keuze) && !FToonEnkel->button(keuze)->isChecked())
        FToonEnkel->button(keuze)->setChecked(true);
    // Switched off first and then on again, since the dataset cannot see that FKeuze changed.
    // Going from "Actieve" to "Niet actieve" would otherwise leave the filter switched on as it
    // was, with nothing to make it test the rows again.
    FGroepen->SetFiltered(false);
    if (keuze != Dkovakkenregels::teAlle)
        FGroepen->SetFiltered(true);
}

// The definition is filled by position, so its order must follow TDKOVakSelectieDef. The copy
// pairs run from candidate to member: a candidate with IV_ID 12 gives a member with DIVD_INGVAK_FK
// 12, and the other pairs carry over the texts shown in the grid. IV_ID is also the key that keeps
// a subject from being added twice. The closing false and true mean no buttons for all rows, but a
// filter edit.
TDKOIngVakkengroepDetailsForm::TDKOIngVakkengroepDetailsForm(QWidget* parent)
    : TDKOVakSelectieBaseForm(parent,
                              {cIngGroepDetailsProvider,
                               "DIVD_ID",
                               cIngVakkenProvider,
                               "Ingerichte vakken",
                               "Ingerichte vakken in ingerichte vakkengroep",
                               {{"IV_ID", "DIVD_INGVAK_FK"},
                                {"IV_CODE", "IV_CODE"},
                                {"IV_NAAMGEBRUIKER", "IV_NAAMGEBRUIKER"},
                                {"OV_CODE", "OV_CODE"},
                                {"OV_OMSCHRIJVING", "OV_OMSCHRIJVING"},
                                {"IV_FLAGS", "IV_FLAGS"}},
                               "IV_ID",
                               false,
                               true})
{
    SetCaption(S("Struc DKO: Ing Vakkengroep details"));
    SetTabCaption(S("Ingerichte vakkengroep details"));
    SetGroup(S("DKO Structuur"));
    TQumoClientDataSet* leden = CDSSelectie();
    leden->SetChangedByField(S("DIVD_VERANDERDDOOR"));
    leden->SetChangedOnField(S("DIVD_VERANDERDOP"));
    // The copy fields describe the subject only. The link to the group comes from here, out of the
    // DIVG_ID parameter the members were opened with.
    leden->OnNewRecord = [leden](TDataSet& dataSet) {
        dataSet.FieldByName(S("DIVD_DKOINGVAKKENGROEP_FK"))->SetValue(leden->ParamByName(S("DIVG_ID"))->Value());
        dataSet.FieldByName(S("DIVD_FLAGS"))->SetValue(0);
    };
    // Loads the candidates before the members, so that the left list already belongs to the right
    // institution when the members arrive.
    leden->BeforeOpen = [this](TDataSet&) { VolgInstelling(); };
    leden->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "Code"},
                                  {"IV_NAAMGEBRUIKER", "Gebruikersnaam"},
                                  {"OV_CODE", "Officieel vak"},
                                  {"OV_OMSCHRIJVING", "Omschrijving"},
                                  {"IV_NONACTIEF", "Ing. vak niet actief"}});
        dataSet.HideFields({"DIVD_ID", "DIVD_DKOINGVAKKENGROEP_FK", "DIVD_INGVAK_FK", "DIVD_FLAGS", "IV_FLAGS",
                            "DIVD_VERANDERDDOOR", "DIVD_VERANDERDOP"});
        // Assigning AfterOpen replaces the handler set by the base constructor, which refreshed
        // the actions. This call keeps that refresh.
        BijwerkenActies();
    };
    CDSLijst()->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "Code"},
                                  {"IV_NAAMGEBRUIKER", "Gebruikersnaam"},
                                  {"OV_CODE", "Officieel vak"},
                                  {"OV_OMSCHRIJVING", "Omschrijving"}});
        // Hiding a field only takes it out of view. IV_ID and IV_FLAGS are still copied to the new
        // member.
        dataSet.HideFields({"IV_ID", "OV_ID", "IV_FLAGS", "OV_BEGINDATUM", "OV_EINDDATUM"});
    };
    CDSLijst()->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = Dkovakkenregels::TekstIn(EFilter()->text(),
                                          {dataSet.FieldByName(S("IV_CODE"))->AsString(),
                                           dataSet.FieldByName(S("IV_NAAMGEBRUIKER"))->AsString(),
                                           dataSet.FieldByName(S("OV_CODE"))->AsString(),
                                           dataSet.FieldByName(S("OV_OMSCHRIJVING"))->AsString()});
    };

    SetMasterKey(leden, S("DIVG_ID"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(KeuzePaneel(), 1);
}

void TDKOIngVakkengroepDetailsForm::DoSetMasterBrowser(TDataSource* master)
{
    // The members open on the group only when the group says which
    // institution's subjects they come from.
    FGroep = master ? FindDataSourceWithField(master, S("DIVG_INSTELLING_FK")) : nullptr;
    // A null master ends up here too, as FGroep is then null.
    if (!FGroep)
        Qumoutils::RaiseClientError(S("Interne fout: Instelling id niet gevonden"));
    // VolgInstelling() reads this field for the title above the members.
    if (!FindDataSourceWithField(master, S("DIVG_OMSCHRIJVING")))
        Qumoutils::RaiseClientError(S("Interne fout: Omschrijvign niet gevonden"));
    // Comes last so that FGroep is set if attaching the master opens the members, whose BeforeOpen
    // runs VolgInstelling().
    TDKOVakSelectieBaseForm::DoSetMasterBrowser(master);
}

void TDKOIngVakkengroepDetailsForm::VolgInstelling()
{
    if (!FGroep || !FGroep->DataSet() || !FGroep->DataSet()->Active())
        return;
    TDataSet* groep = FGroep->DataSet();
    SelectieTitel()->setText(
        S("Ingerichte vakken voor %1").arg(groep->FieldByName(S("DIVG_OMSCHRIJVING"))->AsString()));
    const QVariant instelling = groep->FieldByName(S("DIVG_INSTELLING_FK"))->Value();
    // Avoids loading the same candidates again. Moving from one group of institution 5 to another
    // of institution 5 changes only the title; a group of institution 7 closes the list, sets
    // IS_ID to 7 and opens it. The Active() test makes a closed list load even when the
    // institution is unchanged, for instance after an open that failed.
    if (CDSLijst()->Active() && instelling == FInstelling)
        return;
    FInstelling = instelling;
    CDSLijst()->Close();
    CDSLijst()->ParamByName(S("IS_ID"))->SetValue(instelling);
    CDSLijst()->Open();
}

// The text only decides whether to filter; the filter callback reads the edit itself. Off and on
// again makes every keystroke test the rows afresh, and an empty text leaves all candidates
// visible.
void TDKOIngVakkengroepDetailsForm::FilterGewijzigd(const QString& tekst)
{
    CDSLijst()->SetFiltered(false);
    if (!tekst.isEmpty())
        CDSLijst()->SetFiltered(true);
}

// --- official subject groups --------------------------------------------------

TDKOVakkenGroepenForm::TDKOVakkenGroepenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("OFF DKO vakkengroepen"));
    SetTabCaption(S("DKO Vakkengroepen"));
    SetGroup(S("DKO Structuur"));
    FGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->SetIDField(S("DVG_ID"));
    FGroepen->SetChangedByField(S("DVG_VERANDERDDOOR"));
    FGroepen->SetChangedOnField(S("DVG_VERANDERDOP"));
    FGroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DVG_CODE", "&Code"}, {"DVG_OMSCHRIJVING", "&Omschrijving"}});
        dataSet.SetGridCaptions({{"DVG_CODE", "Code"}, {"DVG_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"DVG_ID", "DVG_VERANDERDDOOR", "DVG_VERANDERDOP"});
        dataSet.FieldByName(S("DVG_CODE"))->SetRequired(true);
    };
    TDataSource* bron = CreateDataSource(FGroepen);
    SetMainDataSource(bron);
    AddFormLink(S("Vakken in groep"), S("Vakken in groep"), S("TDKOVakkengroepDetailsForm"), true);

    auto* importeren = Named<QPushButton>(S("BImporteren"), S("Vakken &importeren"), this);
    connect(importeren, &QPushButton::clicked, this, Guarded([this] { Importeren(); }));
    RecordLayout(*this, bron, "DVG_CODE", "DVG_OMSCHRIJVING", nullptr, importeren);
}

// The official groups have no master whose row would open them, so the screen opens them itself,
// after the base has done its part.
void TDKOVakkenGroepenForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FGroepen->Open();
}

// The refresh shows what the job changed on the server. If the job raises, the refresh is skipped
// and the list stays as it was.
void TDKOVakkenGroepenForm::Importeren()
{
    ExecuteJob(cJobUpdateVakkengroepen, -1, QVariant());
    FGroepen->Refresh();
}

// Same set-up as the organised details, with OV_ID as the unique key. Here both closing values are
// true, so the actions for all rows are offered as well as the filter.
TDKOVakkengroepDetailsForm::TDKOVakkengroepDetailsForm(QWidget* parent)
    : TDKOVakSelectieBaseForm(parent,
                              {cGroepDetailsProvider,
                               "DVD_ID",
                               cOffVakkenProvider,
                               "Officiële vakken",
                               "Vakken in vakkengroep",
                               {{"OV_ID", "DVD_OFFICIEELVAK_FK"}, {"OV_CODE", "OV_CODE"}, {"OV_OMSCHRIJVING", "OV_OMSCHRIJVING"}},
                               "OV_ID",
                               true,
                               true})
{
    SetCaption(S("DKO Vakkengroep details"));
    SetGroup(S("DKO Structuur"));
    TQumoClientDataSet* leden = CDSSelectie();
    leden->SetChangedByField(S("DVD_VERANDERDDOOR"));
    leden->SetChangedOnField(S("DVD_VERANDERDOP"));
    leden->OnNewRecord = [leden](TDataSet& dataSet) {
        dataSet.FieldByName(S("DVD_DKOVAKKENGROEP_FK"))->SetValue(leden->ParamByName(S("DVG_ID"))->Value());
    };
    leden->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OV_CODE", "Code"}, {"OV_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"DVD_ID", "DVD_DKOVAKKENGROEP_FK", "DVD_OFFICIEELVAK_FK", "DVD_VERANDERDDOOR",
                            "DVD_VERANDERDOP"});
        // Needed for the same reason as in the organised details: this handler takes the place of
        // the base's own.
        BijwerkenActies();
    };
    CDSLijst()->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OV_CODE", "Code"},
                                  {"OV_OMSCHRIJVING", "Omschrijving"},
                                  {"OV_RUBRICERING", "Rubricering"},
                                  {"OV_TAALVAK", "Taalvak"},
                                  {"OV_HOOFDSTRUCTUUR", "Hoofdstructuur"}});
        dataSet.HideFields({"OV_ID"});
    };
    SetMasterKey(leden, S("DVG_ID"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(KeuzePaneel(), 1);
}

// The official subjects do not depend on the chosen group, so one open serves every group and no
// BeforeOpen handler is needed.
void TDKOVakkengroepDetailsForm::InitDataModule()
{
    TDKOVakSelectieBaseForm::InitDataModule();
    CDSLijst()->Open();
}

// Works with a filter expression instead of a callback. The current expression is passed along
// with the text, so the new one is decided from both.
void TDKOVakkengroepDetailsForm::FilterGewijzigd(const QString& tekst)
{
    CDSLijst()->MaybeApplyFilter(Dkovakkenregels::OffVakFilter(tekst, CDSLijst()->Filter()));
}
