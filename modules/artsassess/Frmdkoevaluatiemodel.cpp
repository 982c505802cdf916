/*
 * Builds three screens that follow one another: institutions, the evaluation models of an
 * institution and the subject parts of a model. IS_ID goes from the first to the second and DEM_ID
 * from the second to the third, as the master key that fills the next query. Models and parts are
 * listed in a read-only grid and edited in the fields below it. Copying a model or the criteria of
 * parts runs through ExecuteJob, after which a Refresh brings the result into the list. Copying
 * criteria between periods is done here, row by row, on a dataset with the criteria of the whole
 * model.
 */
#include "Frmdkoevaluatiemodel.h"

#include "Adminprefs.h"
#include "Dkoevaluatieregels.h"
#include "Dlgdkoevaluatie.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPBrowseDKOInstelling";
constexpr auto cModellenProvider = "DSPDKOEvaluatieModellen";
constexpr auto cOnderdelenProvider = "DSPDKOEvaluatieOnderdelen";
constexpr auto cSelectModelProvider = "DSPDKOSelectEvaluatieModel";
constexpr auto cSelectVakProvider = "DSPDKOSelectEvaluatieVakUitModel";
constexpr auto cModelCriteriaProvider = "DSPDKOEvaluatieModelCriteria";
constexpr auto cGroep = "DKO Evaluatie";
// Used by two screens: Kopieren makes a new model with it, KopieerUitModel adds to an existing
// one. The fourth value of the job data makes the difference.
constexpr int cJobKopieerModel = 284;
constexpr int cJobKopieerCriteria = 285;

// Looks from the master source for a dataset that has the field and gives its value in the current
// row. Without such a source, or when its dataset is closed or empty, the result is an invalid
// QVariant, so callers must be able to live with an unset value.
QVariant MasterWaarde(TQumoDBForm& form, TDataSource* master, const char* field)
{
    TDataSource* source = form.FindDataSourceWithField(master, S(field));
    if (!source || !source->DataSet() || !source->DataSet()->Active() || source->DataSet()->IsEmpty())
        return {};
    return source->DataSet()->FieldByName(S(field))->Value();
}

// A criterion as it was read, to copy it after the target's are gone.
struct TCriterium
{
    // Part and period are plain numbers because KopieerPeriode compares them with the current part
    // and the chosen period; a null in the database becomes 0 here. The other values stay
    // QVariant, so that a null is still a null when it is written back.
    qint64 Vak = 0;
    qint64 Periode = 0;
    QVariant Code, Flags, Gewicht, Omschrijving, Type, Volgorde;
};

} // namespace

// ------------------------------------------------------- institutions

TDKOEvaluatieInstellingenForm::TDKOEvaluatieInstellingenForm(QWidget* parent)
    : TBrowseInstellingenForm(parent, S(cInstellingProvider))
{
    SetCaption(S("DKO Evaluatie overzicht instellingen"));
    SetGroup(S(cGroep));
    SetTabCaption(S("Instellingen"));
    SetColumns({{S("IS_CODE"), S("Code")},
                {S("IS_NAAMGEBRUIKER"), S("Instelling")},
                {S("SC_INSTELLINGSNUMMER"), S("Instellingsnummer")},
                {S("SC_NAAM"), S("School")},
                {S("GM_POSTCODE"), S("Postcode")},
                {S("GM_DEELGEMEENTE"), S("Gemeente")}});
    SetStatusFields({S("IS_CODE"), S("SC_INSTELLINGSNUMMER"), S("IS_NAAMGEBRUIKER")});
    // The models screen binds this same name with SetMasterKey, so the two must stay equal.
    SetFieldsToParams({S("IS_ID")});
    SetReadOnly(true);
    AddFormLink(S("Evaluatiemodellen"), S("Evaluatiemodellen"), S("TDKOEvaluatieModelForm"), true);
    AddFormLink(S("Punten klas"), S("Punten klas"), S("TDKOPuntenKlasForm"));
    ShowLinkBar();
}

// ------------------------------------------------------------ models

TDKOEvaluatieModelForm::TDKOEvaluatieModelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Evaluatiemodellen"));
    SetGroup(S(cGroep));
    SetTabCaption(S("Evaluatiemodellen"));
    SetDefaultBrowserForm(TDKOEvaluatieInstellingenForm::StaticClassName());

    FModellen = CreateClientDataSet(S(cModellenProvider), S("CDSModellen"));
    FModellen->SetIDField(S("DEM_ID"));
    FModellen->SetChangedByField(S("DEM_VERANDERDDOOR"));
    FModellen->SetChangedOnField(S("DEM_VERANDERDOP"));
    // The school year is set when the screen is built. OnNewRecord reads it back from this
    // parameter, so a new model gets the same year as the list it is added to.
    FModellen->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    // Labels with an ampersand give the editors their shortcut key; the grid has its own captions
    // without it. This is done after opening, when the fields are there to be looked up.
    FModellen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DEM_CODE", "&Code"}, {"DEM_OMSCHRIJVING", "&Omschrijving"}, {"DEM_SELECTIE", "&Selectie"}});
        dataSet.SetGridCaptions({{"DEM_CODE", "Code"}, {"DEM_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"DEM_ID", "DEM_INSTELLING_FK", "DEM_SCHOOLJAAR_FK", "DEM_AANTALPERIODES", "DEM_FLAGS",
                            "DEM_SELECTIE", "DEM_VERANDERDDOOR", "DEM_VERANDERDOP"});
        for (const char* veld : {"DEM_CODE", "DEM_OMSCHRIJVING"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        dataSet.FieldByName(S("DEM_OMSCHRIJVING"))->SetDisplayWidth(50);
    };
    // The foreign keys come from the query's own parameters and not from another row, so the first
    // model of an institution gets them too.
    FModellen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DEM_INSTELLING_FK"))->SetValue(FModellen->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("DEM_SCHOOLJAAR_FK"))->SetValue(FModellen->ParamByName(S("SJ_ID"))->Value());
        dataSet.FieldByName(S("DEM_FLAGS"))->SetAsInteger(0);
        // The field is hidden and has no editor on this screen, so a model entered here is posted
        // with 2.
        dataSet.FieldByName(S("DEM_AANTALPERIODES"))->SetAsInteger(2);
    };
    // The memo is split into lines and the rules give back an error text, empty when the selection
    // is accepted. Raising the error here, before the post, keeps a refused selection from being
    // saved and leaves the row in edit.
    FModellen->BeforePost = [](TDataSet& dataSet) {
        const QString fout = Dkoevaluatieregels::SelectieFout(
            Dkoevaluatieregels::MemoLijnen(dataSet.FieldByName(S("DEM_SELECTIE"))->AsString()));
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    };
    TDataSource* modellen = CreateDataSource(FModellen);
    // The handler uses FKopieren without a test, while that action is made further down. FModellen
    // must therefore stay closed until the constructor has created it.
    modellen->OnDataChange = [this](TDataSource&, TField*) { UpdateKopieren(); };
    SetMainDataSource(modellen);
    SetMasterKey(FModellen, S("IS_ID"));
    SetStatusFields({S("DEM_CODE"), S("DEM_OMSCHRIJVING")});
    SetFieldsToParams({S("DEM_ID")});
    AddFormLink(S("Vakonderdelen"), S("&Vakonderdelen"), S("TDKOEvaluatieModelOnderdelenForm"));
    AddFormLink(S("Criteria"), S("C&riteria"), S("TDKOEvaluatieModelCriteriaForm"), true);
    AddReportDef(S("Overzicht van de modellen"), S("dkoevmodelo.arf"), true);
    AddReportDef(S("Details geselecteerde model"), S("dkoevmodelf.arf"));

    // A dataset of its own for the copy dialog: moving through it leaves the current row of
    // FModellen alone, and that row is the model Kopieren copies.
    FSelectModellen = Basescreens::NewReadOnlyDataSet(*this, S(cSelectModelProvider), S("CDSSelectModellen"));

    auto* tools = CreateRecordToolBar(S("TBModellen"));
    FKopieren = Basescreens::NewAction(this, S("&Kopiëren"), S("AKopieren"), [this] { Kopieren(); });
    FSchooljaar =
        Named<QLabel>(S("LBSchooljaar"), Dkoevaluatieregels::ModellenLabel(Adminprefs::WerkJaar()), this);

    auto* grid = Basescreens::NewReadOnlyGrid(this, "GRModellen", modellen);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Basescreens::FieldEdit(form, fiche, modellen, "DEM_CODE", "EDCode");
    Basescreens::FieldEdit(form, fiche, modellen, "DEM_OMSCHRIJVING", "EDOmschrijving");
    auto* selectie = Named<TQumoDBMemo>(S("MESelectie"), fiche);
    selectie->Bind(modellen, S("DEM_SELECTIE"));
    selectie->setMaximumHeight(110);
    Basescreens::FieldRow(form, fiche, modellen, "DEM_SELECTIE", selectie);
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch(1);
    knoppen->addWidget(Basescreens::ActionButton(fiche, FKopieren, S("BKopieren")));
    form->addRow(knoppen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FSchooljaar);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    resize(760, 560);
    // No data has been opened at this point, so this call starts the action off disabled.
    UpdateKopieren();
}

// Copying needs a current model with a code and a description. Spaces do not count: a code of two
// spaces is trimmed to nothing and keeps the action disabled. The tests on Active and IsEmpty come
// first, so that no field is read without a row.
void TDKOEvaluatieModelForm::UpdateKopieren()
{
    const bool model = FModellen->Active() && !FModellen->IsEmpty()
                       && !FModellen->FieldByName(S("DEM_CODE"))->AsString().trimmed().isEmpty()
                       && !FModellen->FieldByName(S("DEM_OMSCHRIJVING"))->AsString().trimmed().isEmpty();
    FKopieren->setEnabled(model);
}

void TDKOEvaluatieModelForm::Kopieren()
{
    const QVariant instelling = FModellen->ParamByName(S("IS_ID"))->Value();
    const int schooljaar = Adminprefs::WerkJaarID();
    // Closed first, so that Open runs the query again with the parameters set below.
    FSelectModellen->Close();
    FSelectModellen->ParamByName(S("IS_ID"))->SetValue(instelling);
    FSelectModellen->ParamByName(S("SJ_ID"))->SetValue(schooljaar);
    FSelectModellen->Open();
    TCopyEvaluatieModelForm dialoog(this, FSelectModellen);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // The third value is the model to copy and the fourth the target. Here that is -1, with the
    // new code and description from the dialog; KopieerUitModel passes the DEM_ID of an existing
    // model in that place.
    ExecuteJob(cJobKopieerModel, -1,
               CreateJobData({instelling, schooljaar, FModellen->FieldByName(S("DEM_ID"))->Value(), -1,
                              dialoog.Code(), dialoog.Omschrijving(), 0}));
    FModellen->Refresh();
}

void TDKOEvaluatieModelForm::DoOnGetPrintParams(QStringList& params)
{
    // The institution and the year come from the parameters and not from the row, so they are also
    // filled in when the list is empty.
    params << S("DEM_ID=") + QString::number(Basescreens::CurrentID(FModellen, "DEM_ID"))
           << S("IS_ID=") + FModellen->ParamByName(S("IS_ID"))->Value().toString()
           << S("SJ_ID=") + FModellen->ParamByName(S("SJ_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// ------------------------------------------------------ subject parts

TDKOEvaluatieModelOnderdelenForm::TDKOEvaluatieModelOnderdelenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Evaluatie vakonderdelen"));
    SetGroup(S(cGroep));
    SetTabCaption(S("Vakonderdelen"));
    SetDefaultBrowserForm(TDKOEvaluatieModelForm::StaticClassName());

    FModellenLijst = Basescreens::NewReadOnlyDataSet(*this, S(cSelectModelProvider), S("CDSModellenLijst"));
    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cSelectVakProvider), S("CDSVakken"));
    FVakken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DEV_CODE", "Code"}, {"DEV_OMSCHRIJVING", "Omschrijving"}, {"DEV_VOLGORDE", "Volgorde"}});
        dataSet.HideFields({"DEV_ID", "DEV_SELECTED"});
        dataSet.FieldByName(S("DEV_OMSCHRIJVING"))->SetDisplayWidth(40);
    };
    FDSVakken = CreateDataSource(FVakken);
    // Holds the criteria of all parts of the model, not just of the current one. KopieerPeriode
    // therefore has to filter on the part itself.
    FModelCriteria = CreateClientDataSet(S(cModelCriteriaProvider), S("CDSModelCriteria"));
    FModelCriteria->SetIDField(S("DEC_ID"));
    FModelCriteria->SetChangedByField(S("DEC_VERANDERDDOOR"));
    FModelCriteria->SetChangedOnField(S("DEC_VERANDERDOP"));
    // KopieerPeriode deletes in a loop after the user ticked the box in its dialog; with
    // confirmation on, there would be a question for every row.
    FModelCriteria->SetConfirmDelete(false);

    FOnderdelen = CreateClientDataSet(S(cOnderdelenProvider), S("CDSOnderdelen"));
    FOnderdelen->SetIDField(S("DEV_ID"));
    FOnderdelen->SetChangedByField(S("DEV_VERANDERDDOOR"));
    FOnderdelen->SetChangedOnField(S("DEV_VERANDERDOP"));
    // Besides the captions, opening the parts also reloads the list of models to copy from, so
    // that list follows the master.
    FOnderdelen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DEV_CODE", "&Code"}, {"DEV_OMSCHRIJVING", "&Omschrijving"}, {"DEV_VOLGORDE", "Vo&lgorde"}});
        dataSet.SetGridCaptions({{"DEV_CODE", "Code"}, {"DEV_OMSCHRIJVING", "Omschrijving"}, {"DEV_VOLGORDE", "Volgorde"}});
        dataSet.HideFields({"DEV_ID", "DEV_MODEL_FK", "DEV_VERANDERDDOOR", "DEV_VERANDERDOP"});
        for (const char* veld : {"DEV_CODE", "DEV_OMSCHRIJVING", "DEV_VOLGORDE"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        dataSet.FieldByName(S("DEV_OMSCHRIJVING"))->SetDisplayWidth(50);
        // The models the parts can be copied from.
        FModellenLijst->Close();
        // Relies on DoSetMasterBrowser having stored the institution and the year before the parts
        // are opened.
        FModellenLijst->ParamByName(S("IS_ID"))->SetValue(FInstelling);
        FModellenLijst->ParamByName(S("SJ_ID"))->SetValue(FSchooljaarID);
        FModellenLijst->Open();
    };
    // Ties a new part to the model on screen. SnelleIngave counts on this: it fills in the code,
    // description and order but not the model.
    FOnderdelen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DEV_MODEL_FK"))->SetValue(FOnderdelen->ParamByName(S("DEM_ID"))->Value());
    };
    TDataSource* onderdelen = CreateDataSource(FOnderdelen);
    SetMainDataSource(onderdelen);
    SetMasterKey(FOnderdelen, S("DEM_ID"));
    SetStatusFields({S("DEV_CODE"), S("DEV_OMSCHRIJVING")});
    SetFieldsToParams({S("DEV_ID")});
    AddFormLink(S("Criteria"), S("C&riteria"), S("TDKOEvaluatieCriteriaForm"), true);
    AddReportDef(S("Details geselecteerd model"), S("dkoevmodelf.arf"), true);

    auto* tools = CreateRecordToolBar(S("TBOnderdelen"));
    auto* menu = new QMenu(this);
    menu->addAction(Basescreens::NewAction(this, S("Kopieer criteria"), S("AKopieerCriteria"), [this] { KopieerCriteria(); }));
    menu->addAction(Basescreens::NewAction(this, S("Kopieer uit evaluatiemodel"), S("AKopieerUitModel"),
                                           [this] { KopieerUitModel(); }));
    menu->addAction(Basescreens::NewAction(this, S("Snelle ingave"), S("ASnelleIngave"), [this] { SnelleIngave(); }));
    menu->addAction(Basescreens::NewAction(this, S("Kopieer criteria periode van naar"), S("AKopieerPeriode"),
                                           [this] { KopieerPeriode(); }));
    FActies = Named<QToolButton>(S("BActies"), this);
    FActies->setText(S("Acties"));
    FActies->setMenu(menu);
    // A click opens the menu at once; the button has no action of its own.
    FActies->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(FActies);

    auto* grid = Basescreens::NewReadOnlyGrid(this, "GROnderdelen", onderdelen);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Basescreens::FieldEdit(form, fiche, onderdelen, "DEV_CODE", "EDCode");
    Basescreens::FieldEdit(form, fiche, onderdelen, "DEV_OMSCHRIJVING", "EDOmschrijving");
    Basescreens::FieldEdit(form, fiche, onderdelen, "DEV_VOLGORDE", "EDVolgorde");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    resize(720, 520);
}

// The three values are stored before the base class is called, because AfterOpen of the parts uses
// the institution and the year. Setting them afterwards could load the model list with those of
// the previous master.
void TDKOEvaluatieModelOnderdelenForm::DoSetMasterBrowser(TDataSource* master)
{
    FInstelling = MasterWaarde(*this, master, "DEM_INSTELLING_FK");
    FSchooljaarID = MasterWaarde(*this, master, "DEM_SCHOOLJAAR_FK");
    FModel = MasterWaarde(*this, master, "DEM_ID");
    TQumoDBForm::DoSetMasterBrowser(master);
}

qint64 TDKOEvaluatieModelOnderdelenForm::HuidigOnderdeel() const
{
    return Basescreens::CurrentID(FOnderdelen, "DEV_ID");
}

void TDKOEvaluatieModelOnderdelenForm::DoOnGetPrintParams(QStringList& params)
{
    // The model is read from the current part, or from the parameter when there are no parts, so
    // that a report on a model without parts still gets its DEM_ID.
    const QVariant model = FOnderdelen->Active() && !FOnderdelen->IsEmpty()
                               ? FOnderdelen->FieldByName(S("DEV_MODEL_FK"))->Value()
                               : FOnderdelen->ParamByName(S("DEM_ID"))->Value();
    params << S("DEM_ID=") + model.toString() << S("IS_ID=") + FInstelling.toString()
           << S("SJ_ID=") + FSchooljaarID.toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Adds the criteria of the ticked parts to the current part, with one job per ticked part.
void TDKOEvaluatieModelOnderdelenForm::KopieerCriteria()
{
    const qint64 huidig = HuidigOnderdeel();
    // Checked before the dialog opens, since the current part is the target of every copy.
    if (huidig <= 0)
        Qumoutils::RaiseClientError(S("Er is geen vakonderdeel gekozen."));
    FVakken->Close();
    FVakken->ParamByName(S("DEM_ID"))->SetValue(FOnderdelen->FieldByName(S("DEV_MODEL_FK"))->Value());
    FVakken->Open();
    TCopieerCriteriaForm dialoog(this, FDSVakken, huidig);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    bool verwijderen = dialoog.CBVerwijderen()->isChecked();
    // Only the first copy removes what the part had: the copies add up.
    for (const int bron : dialoog.Aangevinkt()) {
        // With parts 7 and 9 ticked, 12 as the current part and deleting on, the jobs get {7, 12,
        // true} and {9, 12, false}. A second true would remove what was just copied from 7.
        ExecuteJob(cJobKopieerCriteria, -1, CreateJobData({bron, huidig, verwijderen}));
        verwijderen = false;
    }
    FOnderdelen->Refresh();
}

// The target is taken from the parameter and not from a row, so a model that has no parts yet can
// be filled this way.
void TDKOEvaluatieModelOnderdelenForm::KopieerUitModel()
{
    const qint64 huidig = FOnderdelen->ParamByName(S("DEM_ID"))->AsLargeInt();
    // AfterOpen of the parts normally has this list open already; if not, it opens with the
    // parameters it was last given.
    if (!FModellenLijst->Active())
        FModellenLijst->Open();
    qint64 gekozen = -1;
    {
        TCopyUitModelForm dialoog(this, FModellenLijst, huidig);
        if (dialoog.exec() != QDialog::Accepted)
            return;
        // The choice is kept in a variable outside the block, because the dialog is gone before
        // the job starts.
        gekozen = dialoog.Gekozen();
    }
    // The same job as in Kopieren, but with the current model as target in the fourth place, so
    // the parts of the chosen model are added to it.
    ExecuteJob(cJobKopieerModel, -1,
               CreateJobData({FInstelling, FSchooljaarID, gekozen, huidig, QString(), QString(), 0}));
    FOnderdelen->Refresh();
}

void TDKOEvaluatieModelOnderdelenForm::SnelleIngave()
{
    TSnelleIngaveForm dialoog(this);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    const auto delen = Dkoevaluatieregels::SnelleIngave(dialoog.Lijnen(), dialoog.CBEersteWoord()->isChecked());
    // Each part is posted on its own. If the third of five is refused, the first two stay, the
    // third is cancelled and the error goes on to the caller, so the last two are not tried.
    for (const Dkoevaluatieregels::TSnelOnderdeel& deel : delen) {
        FOnderdelen->Insert();
        FOnderdelen->FieldByName(S("DEV_CODE"))->SetAsString(deel.Code);
        FOnderdelen->FieldByName(S("DEV_OMSCHRIJVING"))->SetAsString(deel.Omschrijving);
        FOnderdelen->FieldByName(S("DEV_VOLGORDE"))->SetAsInteger(deel.Volgorde);
        try {
            FOnderdelen->Post();
        } catch (...) {
            // The refused line and those after it are not entered.
            FOnderdelen->Cancel();
            throw;
        }
    }
}

// Copies the criteria of the current part from one period to another in three steps: remember all
// criteria of the model, delete those of the target period if asked, then insert the copies.
// Nothing is changed until the dialog is accepted.
void TDKOEvaluatieModelOnderdelenForm::KopieerPeriode()
{
    const qint64 huidig = HuidigOnderdeel();
    if (huidig <= 0)
        Qumoutils::RaiseClientError(S("Er is geen vakonderdeel gekozen."));
    // Reopened on every call, so that the copy starts from the criteria as they are stored now and
    // for the model on screen.
    FModelCriteria->Close();
    FModelCriteria->ParamByName(S("DEM_ID"))->SetValue(FOnderdelen->ParamByName(S("DEM_ID"))->Value());
    FModelCriteria->Open();
    // The criteria as they are now: a copy onto its own period copies them
    // after they were deleted.
    QList<TCriterium> kopie;
    for (FModelCriteria->First(); !FModelCriteria->Eof(); FModelCriteria->Next()) {
        const auto veld = [this](const char* naam) { return FModelCriteria->FieldByName(S(naam))->Value(); };
        // The values must stand in the order of the members of TCriterium. Most are QVariant, so
        // two that are swapped would still compile and end up in the wrong field.
        kopie << TCriterium{veld("DEC_VAK_FK").toLongLong(), veld("DEC_PERIODE_FKP").toLongLong(), veld("DEC_CODE"),
                            veld("DEC_FLAGS"), veld("DEC_GEWICHT"), veld("DEC_OMSCHRIJVING"), veld("DEC_TYPE"),
                            veld("DEC_VOLGORDE")};
    }
    TCopyCriteriaVanNaarForm dialoog(this);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    const qint64 van = dialoog.LUVan()->GetLookupID();
    const qint64 naar = dialoog.LUNaar()->GetLookupID();
    if (dialoog.CBVerwijderen()->isChecked()) {
        FModelCriteria->First();
        // Next is called only when nothing was deleted, because a Delete leaves the cursor on the
        // row that follows. If two matching rows stand together, a Next after the first Delete
        // would skip the second.
        while (!FModelCriteria->Eof()) {
            // Both tests are needed: the dataset also holds the target period's criteria of other
            // parts, and the other periods of this one.
            if (FModelCriteria->FieldByName(S("DEC_VAK_FK"))->AsLargeInt() == huidig
                && FModelCriteria->FieldByName(S("DEC_PERIODE_FKP"))->AsLargeInt() == naar)
                FModelCriteria->Delete();
            else
                FModelCriteria->Next();
        }
    }
    for (const TCriterium& criterium : std::as_const(kopie)) {
        // With part 12, from period 3 to 4, a remembered criterion of (12, 3) is inserted again as
        // (12, 4); those of (12, 4) and (15, 3) are passed over.
        if (criterium.Vak != huidig || criterium.Periode != van)
            continue;
        try {
            FModelCriteria->Insert();
            FModelCriteria->FieldByName(S("DEC_VAK_FK"))->SetValue(huidig);
            FModelCriteria->FieldByName(S("DEC_PERIODE_FKP"))->SetValue(naar);
            FModelCriteria->FieldByName(S("DEC_CODE"))->SetValue(criterium.Code);
            FModelCriteria->FieldByName(S("DEC_FLAGS"))->SetValue(criterium.Flags);
            // A null weight is not written, so the field keeps what the new row gave it.
            if (!criterium.Gewicht.isNull())
                FModelCriteria->FieldByName(S("DEC_GEWICHT"))->SetValue(criterium.Gewicht);
            FModelCriteria->FieldByName(S("DEC_OMSCHRIJVING"))->SetValue(criterium.Omschrijving);
            FModelCriteria->FieldByName(S("DEC_TYPE"))->SetValue(criterium.Type);
            FModelCriteria->FieldByName(S("DEC_VOLGORDE"))->SetValue(criterium.Volgorde);
            FModelCriteria->Post();
        } catch (const std::exception&) {
            // A copy the server refuses is left out; the others go on.
            FModelCriteria->Cancel();
        }
    }
}
