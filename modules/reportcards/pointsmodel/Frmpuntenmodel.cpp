/*
 * Builds a form for maintaining points models, with a grid above and an edit panel below, both on
 * one data source over FModel. Scrolling to a record counts the classes linked to it, and that
 * count decides whether the record may be deleted and whether its subject and period model may
 * change. Editing collects subjects, periods and weightings from separate datasets into a
 * temporary model, runs a modal editor on it, and writes the result back to the current record in
 * one post. The default options for new models are held in memory, updated after such an edit, and
 * saved and restored with the form's settings.
 */
#include "pointsmodel/Frmpuntenmodel.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Guirekenblad.h"
#include "Puntenmodel.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "models/Modelfiche.h"
#include "pointsmodel/Frmpuntenmodeledit.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "pointsmodel/Frmrapporteditor.h"
#include "pointsmodel/Guireportspreadsheet.h"

#include <QAction>
#include <QBuffer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Provider names, handed to CreateClientDataSet in the constructor. The Select providers used for
// subject, period and attitude models feed the pick lists, while the Load ones fetch the contents
// of one chosen model just before editing.
constexpr auto cPuntenModelProvider = "DSPPuntenModel";
constexpr auto cSelectVakkenModelProvider = "DSPSelectVakkenModel";
constexpr auto cSelectPeriodeModelProvider = "DSPSelectPeriodeModel";
constexpr auto cSelectAttitudeModelProvider = "DSPSelectAttitudeModel";
constexpr auto cPuntenModelKlasProvider = "DSPPuntenModelKlas";
constexpr auto cLoadVakkenModelProvider = "DSPLoadVakkenModel";
constexpr auto cLoadPeriodeModelProvider = "DSPLoadPeriodeModel";
constexpr auto cSelectWegingModelProvider = "DSPSelectWegingModel";
constexpr auto cPeriodeWegingenProvider = "DSPPeriodeModelPeriodeWegingen";
constexpr auto cGroep = "Puntenmodel";
// The filter names also serve as keys: ZetFilters asks for the state of a filter by the same text
// it was added under, so both uses must keep sharing these constants.
constexpr auto cFilterActief = "Actief";
constexpr auto cFilterNietActief = "Niet actief";
constexpr auto cOptiesSectie = "PuntenmodelOpties";

// The bits of MU_OPTIES.
constexpr int BitOpmerkingen = 0;
// Marks a record whose content is edited directly as a sheet; Bewerken sends it to
// BewerkOudRekenblad instead of building a model.
constexpr int BitOudModel = 1;
// When set, the options of this record become the form's defaults after a completed edit.
constexpr int BitDefaultOptions = 2;
// Together with BitOudModel this closes the record for editing.
constexpr int BitNieuwOudModel = 3;

// Tests one flag of the current record. The argument is a bit position, not a mask: with MU_OPTIES
// at 6, positions 1 and 2 give true (6 & 2, 6 & 4) and position 0 gives false.
bool Bit(TDataSet& dataSet, int bit)
{
    return (dataSet.FieldByName(S("MU_OPTIES"))->AsInteger() & (1 << bit)) != 0;
}

} // namespace

// Datasets and their handlers are set up first, the widgets after them. The scroll handler uses
// the lookups, the lock label and the edit action, so FModel must not be opened before the
// constructor has created those.
TPuntenModelForm::TPuntenModelForm(QWidget* parent)
    : TQumoDBForm(parent)
    , FDefaultOptions(std::make_unique<TPuntenModelOptions>())
{
    SetCaption(S("Rapport Modellen Puntenmodel"));
    SetGroup(S(cGroep));
    SetTabCaption(S("Puntenmodel"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));

    // Every dataset made here is read-only; FModel is created separately below because it is the
    // one that is edited and posted.
    const auto selectie = [this](const char* provider, const char* idField) {
        TQumoClientDataSet* lookup = CreateClientDataSet(S(provider));
        lookup->SetIDField(S(idField));
        lookup->SetReadOnly(true);
        return lookup;
    };
    FVakkenModellen = selectie(cSelectVakkenModelProvider, "MV_ID");
    FVakkenModellen->Sort(S("MV_CODE;MV_ID"));
    FPeriodeModellen = selectie(cSelectPeriodeModelProvider, "MP_ID");
    FPeriodeModellen->Sort(S("MP_CODE;MP_ID"));
    FAttitudeModellen = selectie(cSelectAttitudeModelProvider, "DM_ID");
    FAttitudeModellen->Sort(S("DM_CODE;DM_ID"));
    // The selections follow the institution of the master.
    for (TQumoClientDataSet* lookup : {FVakkenModellen, FPeriodeModellen, FAttitudeModellen})
        SetMasterKey(lookup, S("IS_ID"));
    // These five get no master key. Their parameters are set by RefreshParam at the moment a count
    // or a load is needed.
    FKlassen = selectie(cPuntenModelKlasProvider, "TOTAAL");
    FLaadVakken = selectie(cLoadVakkenModelProvider, "MN_ID");
    FLaadPeriodes = selectie(cLoadPeriodeModelProvider, "PE_ID");
    FWegingModellen = selectie(cSelectWegingModelProvider, "WG_ID");
    FPeriodeWegingen = selectie(cPeriodeWegingenProvider, "PW_ID");

    FModel = CreateClientDataSet(S(cPuntenModelProvider));
    FModel->SetIDField(S("MU_ID"));
    FModel->SetChangedByField(S("MU_VERANDERDDOOR"));
    FModel->SetChangedOnField(S("MU_VERANDERDOP"));
    FModel->Sort(S("MU_CODE"));
    FModel->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    FModel->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FModel->AfterScroll = [this](TDataSet&) { AfterScroll(); };
    FModel->AfterOpen = [this](TDataSet& dataSet) {
        // The filters contain the working date as text, so they are rebuilt on open and again
        // after a refresh to follow a changed date.
        ZetFilters();
        dataSet.SetDisplayLabels({{"MU_CODE", "Code"},
                                  {"MU_OMSCHRIJVING", "Omschrijving"},
                                  {"MU_VAN", "Vanaf datum"},
                                  {"MU_TOT", "Tot datum"},
                                  {"MV_CODE", "Vakkenmodel"},
                                  {"MP_CODE", "Periodemodel"},
                                  {"DM_CODE", "Attitudemodel"},
                                  {"MU_MAXOPMERKINGLENGTE", "Max lengte"},
                                  {"MU_OPMERKINGENTOESTAAN", "Opmerkingen toestaan"},
                                  {"MU_OUDMODEL", "Oud model"},
                                  {"MU_DEFAULTOPTIONS", "Opties standaard"},
                                  {"MU_NEWOLDMODEL", "Nieuw oud model"}});
        // Whatever is not listed is hidden in the grid, including fields that do have a display
        // label above, such as MU_MAXOPMERKINGLENGTE.
        const QStringList zichtbaar{S("MU_CODE"), S("MU_OMSCHRIJVING"), S("MU_VAN"),
                                    S("MU_TOT"), S("MV_CODE"), S("MP_CODE"),
                                    S("DM_CODE"), S("MU_OPMERKINGENTOESTAAN"), S("MU_OUDMODEL"),
                                    S("MU_DEFAULTOPTIONS")};
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(zichtbaar.contains(dataSet.Fields(i)->FieldName()));
        // MU_ATTITUDEMODEL_FK is left out on purpose of the rule: a model can be posted without an
        // attitude model, but not without a subject or period model.
        for (const char* veld :
             {"MU_INSTELLING_FK", "MU_CODE", "MU_OMSCHRIJVING", "MU_VAN", "MU_TOT", "MU_VAKKENMODEL_FK",
              "MU_PERIODEMODEL_FK", "MU_OPTIES"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        dataSet.FieldByName(S("MU_VAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("MU_TOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Choosing another model changes just the key. The code and dates shown with it are
        // separate fields of this record and have to be copied from the pick list, or the grid
        // would go on showing the previous code.
        dataSet.FieldByName(S("MU_VAKKENMODEL_FK"))->OnChange = [this](TField&) {
            KopieerLookup(FVakkenModellen, "MV_ID", "MU_VAKKENMODEL_FK", {"MV_CODE", "MV_VAN", "MV_TOT"});
        };
        dataSet.FieldByName(S("MU_PERIODEMODEL_FK"))->OnChange = [this](TField&) {
            KopieerLookup(FPeriodeModellen, "MP_ID", "MU_PERIODEMODEL_FK", {"MP_CODE", "MP_VAN", "MP_TOT"});
        };
        dataSet.FieldByName(S("MU_ATTITUDEMODEL_FK"))->OnChange = [this](TField&) {
            KopieerLookup(FAttitudeModellen, "DM_ID", "MU_ATTITUDEMODEL_FK", {"DM_CODE"});
        };
        // Brings the class count, the locks and the actions in line with the record the dataset
        // opens on.
        AfterScroll();
    };
    FModel->AfterRefresh = [this](TDataSet&) { ZetFilters(); };
    // This first call finds no filters yet and therefore registers them with the active one
    // switched on.
    ZetFilters();
    SetStatusFields({S("MU_CODE"), S("MU_OMSCHRIJVING")});
    FDSModel = CreateDataSource(FModel);
    SetMainDataSource(FDSModel);
    SetMasterKey(FModel, S("IS_ID"));
    SetRecordDescriptionEvent(FModel, [](TDataSet&) { return S("Puntenmodel"); });
    // Reads the flag that AfterScroll last set, so the answer concerns the current record and
    // costs no query at this point.
    OnCanDelete = [this](TQumoDBForm&) { return FDeleteAllowed; };

    auto* tools = CreateRecordToolBar(QString());
    auto* grid = Schermdelen::Grid(this, "GRPuntenModel", FDSModel);
    grid->SetReadOnly(true);

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    const auto veld = [&](const char* caption, const char* name, QWidget* editor) {
        Modelfiche::AddRow(form, fiche, caption, name, editor);
    };
    Modelfiche::AddModelFields(form, fiche, FDSModel, S("MU_"), "Vana&f datum", "&Tot datum");
    // The edit parameter is a reference to a member pointer, so each call below also fills
    // FVakkenLookup, FPeriodeLookup or FAttitudeLookup, which AfterScroll needs for locking.
    const auto lookup = [&](const char* caption, const char* name, TQumoLookupEdit*& edit, const char* field,
                            TQumoClientDataSet* dataSet, const char* idField, const char* codeField,
                            const char* labelField, const char* formClass) {
        auto* box = new QWidget(fiche);
        edit = AddLookup(box, field, dataSet, idField, codeField, labelField, formClass);
        veld(caption, name, box);
    };
    lookup("Va&kkenmodel", "PMU_VAKKENMODEL_FK", FVakkenLookup, "MU_VAKKENMODEL_FK", FVakkenModellen, "MV_ID",
           "MV_CODE", "MV_OMSCHRIJVING", "TVakkenModelForm");
    lookup("&Periodemodel", "PMU_PERIODEMODEL_FK", FPeriodeLookup, "MU_PERIODEMODEL_FK", FPeriodeModellen, "MP_ID",
           "MP_CODE", "MP_OMSCHRIJVING", "TPeriodeModelForm");
    lookup("&Attitudemodel", "PMU_ATTITUDEMODEL_FK", FAttitudeLookup, "MU_ATTITUDEMODEL_FK", FAttitudeModellen,
           "DM_ID", "DM_CODE", "DM_OMSCHRIJVING", "TAttitudeModelForm");
    auto* opmerkingen = new TQumoDBCheckFlags(fiche);
    opmerkingen->setText(S("&Ingave opmerkingen"));
    // This check box and the one for the default options are bound to the same integer field, each
    // to its own bit.
    opmerkingen->Bind(FDSModel, S("MU_OPTIES"), BitOpmerkingen);
    opmerkingen->setObjectName(S("CBIngaveOpmerkingen"));
    form->addRow(QString(), opmerkingen);
    auto* lengte = new TQumoDBEdit(fiche);
    lengte->Bind(FDSModel, S("MU_MAXOPMERKINGLENGTE"));
    veld("&Max. lengte opmerking", "EMU_MAXOPMERKINGLENGTE", lengte);
    auto* standaard = new TQumoDBCheckFlags(fiche);
    standaard->setText(S("Opties als &standaard gebruiken"));
    standaard->Bind(FDSModel, S("MU_OPTIES"), BitDefaultOptions);
    standaard->setObjectName(S("CBOptiesStandaard"));
    form->addRow(QString(), standaard);
    FSlot = Named<QLabel>(S("LSlot"), fiche);
    FSlot->setWordWrap(true);
    form->addRow(QString(), FSlot);
    FABewerken = Schermdelen::Actie(this, S("Be&werken"), "ABewerken", [this] { Bewerken(); });
    auto* bewerken = Named<QPushButton>(S("BBewerken"), fiche);
    bewerken->setText(FABewerken->text());
    bewerken->setDefault(true);
    connect(bewerken, &QPushButton::clicked, FABewerken, &QAction::trigger);
    // A plain push button does not follow an action by itself. Clicks trigger the action, and this
    // connection copies its enabled state back to the button.
    connect(FABewerken, &QAction::changed, bewerken, [this, bewerken] { bewerken->setEnabled(FABewerken->isEnabled()); });
    form->addRow(QString(), bewerken);
    // Attached after FABewerken exists, because UpdateActies uses that pointer without a check.
    FDSModel->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };
    FDSModel->OnStateChange = [this](TDataSource&) { UpdateActies(); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    UpdateActies();
}

// Defined here and not in the header, where TPuntenModelOptions is only declared: the unique_ptr
// needs the complete type to delete it.
TPuntenModelForm::~TPuntenModelForm() = default;

// Fills the given parent with an edit for the code and a label for the description. Object names
// come from the field, so MU_VAKKENMODEL_FK gives LEMU_VAKKENMODEL_FK and LMU_VAKKENMODEL_FK.
TQumoLookupEdit* TPuntenModelForm::AddLookup(QWidget* parent, const char* field, TQumoClientDataSet* lookup,
                                             const char* idField, const char* codeField, const char* labelField,
                                             const char* formClass)
{
    auto* row = new QHBoxLayout(parent);
    row->setContentsMargins(0, 0, 0, 0);
    auto* edit = Named<TQumoLookupEdit>(S("LE") + S(field), parent);
    edit->SetLookupDataSet(lookup, S(idField), S(codeField));
    edit->Bind(FDSModel, S(field));
    auto* label = Named<QLabel>(S("L") + S(field), parent);
    row->addWidget(edit);
    row->addWidget(label, 1);
    const QString id = S(idField);
    const QString labelVeld = S(labelField);
    // The handler already present after binding is kept and called first; replacing it outright
    // would drop whatever it does.
    const auto vorige = edit->OnChange;
    edit->OnChange = [vorige, edit, label, lookup, id, labelVeld] {
        if (vorige)
            vorige();
        // A negative id counts as no choice. That case and a closed lookup dataset both empty the
        // label, so no description of an earlier choice stays behind.
        const qint64 waarde = edit->GetLookupID();
        label->setText(waarde < 0 || !lookup->Active() ? QString()
                                                       : lookup->Lookup(id, QVariant(waarde), labelVeld).toString());
    };
    // The model's own screen, on the institution, when the program has it.
    const QString klasse = S(formClass);
    // The handler opens a screen and leaves the id reference untouched, so nothing is picked
    // through it. If the form class is not registered, or no source with IS_ID is found, nothing
    // opens.
    edit->OnSearch = [this, klasse](qint64&) {
        if (FormManager().FindFormDef(klasse) == nullptr)
            return false;
        if (TDataSource* instelling = FindDataSourceWithField(MasterBrowserSource(), S("IS_ID")))
            if (TQumoForm* form = Mgrdock::NewQumoForm(this, klasse, instelling))
                Mgrdock::ShowQumoForm(*form);
        return false;
    };
    return edit;
}

// The date parameters are set before the base class takes the new master, so they are in place for
// any query that follows from it. The attitude models have no such parameter.
void TPuntenModelForm::DoSetMasterBrowser(TDataSource* master)
{
    // The selections list the models still valid at the start of the work
    // year.
    for (TQumoClientDataSet* selectie : {FVakkenModellen, FPeriodeModellen})
        selectie->ParamByName(S("StartOfWerkJaar"))->SetAsDate(Adminprefs::StartOfWerkJaar());
    TQumoDBForm::DoSetMasterBrowser(master);
    // The browser form takes over this form's group if the master chain offers an institution.
    if (master != nullptr && FindDataSourceWithField(master, S("IS_ID")) != nullptr)
        if (TQumoForm* browser = GetMasterBrowserForm())
            browser->SetGroup(Group());
}

// Registers the two date filters for the current working date while keeping the user's choice. For
// 15 March 2024 the active filter reads MU_VAN <= '2024-03-15' AND MU_TOT >= '2024-03-15'. A model
// that starts after the working date matches neither filter.
void TPuntenModelForm::ZetFilters()
{
    const QString datum = S("'%1'").arg(Adminprefs::WerkDatum().date().toString(Qt::ISODate));
    // The state must be read before the filters are added again below. With no filters at all this
    // is the first call, and then the active one starts on and the other off.
    const bool eerste = FModel->NamedFilters().isEmpty();
    const bool actief = eerste || FModel->NamedFilterActive(S(cFilterActief));
    const bool nietActief = !eerste && FModel->NamedFilterActive(S(cFilterNietActief));
    FModel->AddUserFilter(S(cFilterActief), S("MU_VAN <= %1 AND MU_TOT >= %1").arg(datum), actief);
    FModel->AddUserFilter(S(cFilterNietActief), S("MU_TOT < %1").arg(datum), nietActief);
}

// Fills a new record so that most required fields have a value; the code, the description and the
// subject and period model remain for the user.
void TPuntenModelForm::NewRecord(TDataSet& dataSet)
{
    if (TParam* instelling = FModel->FindParam(S("IS_ID")))
        dataSet.FieldByName(S("MU_INSTELLING_FK"))->SetValue(instelling->Value());
    dataSet.FieldByName(S("MU_VAN"))->SetAsDate(Adminprefs::StartOfWerkJaar());
    // A far end date makes the model valid without a practical limit, so it keeps passing the
    // active filter until someone shortens the period.
    dataSet.FieldByName(S("MU_TOT"))->SetAsDate(QDate(2999, 6, 30));
    dataSet.FieldByName(S("MU_MAXOPMERKINGLENGTE"))->SetAsInteger(0);
    // All flags off: no remarks, not a default, and a model of the current kind, which Bewerken
    // opens in the model editor.
    dataSet.FieldByName(S("MU_OPTIES"))->SetAsInteger(0);
}

// Warns when the working date lies outside the validity period, and throws to stop the post unless
// the user agrees. An empty date is not tested. The posts made by Bewerken and BewerkOudRekenblad
// pass through here too.
void TPuntenModelForm::BeforePost(TDataSet& dataSet)
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const TField* van = dataSet.FieldByName(S("MU_VAN"));
    const TField* tot = dataSet.FieldByName(S("MU_TOT"));
    if (((!van->IsNull() && van->AsDate() > werkdatum) || (!tot->IsNull() && tot->AsDate() < werkdatum))
        && Qumodlg::MessageDlg(S("Huidige werkdatum valt buiten de aangeduide periode. Het record zal in combinatie "
                                 "met de werkdatum niet verder verschijnen in het overzicht. Verder ?"),
                               mtWarning, mbYesNo)
               != mrYes)
        throw EAbort();
}

// Determines how many classes use the current model and derives the delete permission, the locks
// and the message from it. An empty dataset or a new record without MU_ID counts as zero, which
// leaves everything open.
void TPuntenModelForm::AfterScroll()
{
    if (!FModel->Active())
        return;
    int aantal = 0;
    if (!FModel->IsEmpty() && !FModel->FieldByName(S("MU_ID"))->IsNull()) {
        const int id = FModel->FieldByName(S("MU_ID"))->AsInteger();
        TParam* param = FKlassen->FindParam(S("MU_ID"));
        // The count is fetched again only if the dataset is closed or its parameter holds another
        // id, so repeated calls on the same record cause no extra query.
        if (!FKlassen->Active() || param == nullptr || param->IsNull() || param->AsInteger() != id)
            FKlassen->RefreshParam(S("MU_ID"), id);
        if (!FKlassen->IsEmpty())
            aantal = int(FKlassen->FieldByName(S("TOTAAL"))->AsLargeInt());
    }
    FDeleteAllowed = aantal == 0;
    // Subject and period model define the rows and columns of a points model, so they are fixed
    // once classes are linked. The attitude model stays changeable.
    FVakkenLookup->SetReadOnly(aantal > 0);
    FPeriodeLookup->SetReadOnly(aantal > 0);
    FSlot->setText(aantal > 0 ? Sysutils::Format(S("Aantal klassen met puntenmodel verbonden : %d.\r\nAnnulatie "
                                                   "puntenmodel of wijziging van de velden vakken- of periodemodel is "
                                                   "daarom niet toegelaten."),
                                                 {aantal})
                              : QString());
    UpdateRecordActions();
    UpdateActies();
}

// Copies the named fields from the chosen lookup record to the same-named fields of FModel.
// Nothing is copied if the key is null, the lookup is closed or the key is not found in it.
void TPuntenModelForm::KopieerLookup(TQumoClientDataSet* lookup, const char* idField, const char* fkField,
                                     std::initializer_list<const char*> velden)
{
    TField* fk = FModel->FieldByName(S(fkField));
    if (fk->IsNull() || !lookup->Active())
        return;
    // The lookup often stands on the chosen record already; a search is done only when it does
    // not, and it moves the lookup's cursor.
    if (lookup->IsEmpty() || lookup->FieldByName(S(idField))->AsInteger() != fk->AsInteger())
        if (!lookup->Locate(S(idField), QVariant(fk->AsInteger())))
            return;
    for (const char* veld : velden)
        FModel->FieldByName(S(veld))->SetValue(lookup->FieldByName(S(veld))->Value());
}

// Runs on every data or state change of the record. With MU_OPTIES at 2 (older kind) editing is
// enabled, with 10 (2 + 8, both older-kind flags) it is disabled.
void TPuntenModelForm::UpdateActies()
{
    FABewerken->setEnabled(FModel->Active() && !FModel->IsEmpty() &&
                           (!Bit(*FModel, BitOudModel) || !Bit(*FModel, BitNieuwOudModel)));
}

// Edits the stored sheet itself, without a points model behind it. Cancelling leaves the record as
// it was, since the field is written only after OK.
void TPuntenModelForm::BewerkOudRekenblad()
{
    TField* blob = FModel->FieldByName(S("MU_SPREADSHEET"));
    QByteArray data = blob->AsBytes();
    // The buffer reads from data without owning it, so data has to stay in scope while the editor
    // loads from it.
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    TRapportEditorForm editor(this);
    editor.InitFromStream(in);
    if (editor.exec() != QDialog::Accepted)
        return;
    // The older sheet is stored as its stream, uncompressed.
    QBuffer uit;
    uit.open(QIODevice::WriteOnly);
    editor.Sheet().SaveToStream(uit);
    // A record already being edited or inserted is left in that state, so its pending changes are
    // kept and go along in the post below.
    if (FModel->State() == dsBrowse)
        FModel->Edit();
    blob->SetAsBytes(uit.data());
    FModel->Post();
}

// Edits the current record in a modal dialog. The order matters: sources first, then the stored
// model, then the editor, and the record is touched only after OK.
void TPuntenModelForm::Bewerken()
{
    if (!FModel->Active() || FModel->IsEmpty())
        return;
    if (Bit(*FModel, BitOudModel)) {
        if (!Bit(*FModel, BitNieuwOudModel))
            BewerkOudRekenblad();
        return;
    }
    if (Bit(*FModel, BitNieuwOudModel))
        return;
    TField* vakken = FModel->FieldByName(S("MU_VAKKENMODEL_FK"));
    TField* periodes = FModel->FieldByName(S("MU_PERIODEMODEL_FK"));
    // Without both keys there is nothing to load rows and columns from, so the edit stops before
    // any dataset is refreshed.
    if (vakken->IsNull() || periodes->IsNull())
        Qumoutils::RaiseClientError(
            S("Kan het puntenmodel niet bewerken: periodemodel en vakkenmodel moeten beide toegekend zijn."));

    // The model and its sources live for this edit only.
    TPuntenModel model;
    auto* rekenblad = new TGUIRekenblad(&model);
    TVakkenModel vakkenModel;
    TPeriodeDefs periodeDefs;
    // Rows and columns receive pointers to definitions that are still empty; the loads below fill
    // them before the stored model is read.
    model.Rows().SetVakkenModel(&vakkenModel);
    model.Cols().SetPeriodeDefs(&periodeDefs);

    FLaadVakken->RefreshParam(S("MV_ID"), vakken->AsInteger());
    // Each load is preceded by a move to the first record, so that it starts at the beginning of
    // the refreshed data.
    FLaadVakken->First();
    vakkenModel.VakkenBlokken().LoadFromDataset(*FLaadVakken, true);
    FLaadPeriodes->RefreshParam(S("MP_ID"), periodes->AsInteger());
    FLaadPeriodes->First();
    periodeDefs.LoadFromDataSet(*FLaadPeriodes);
    // Weighting models are fetched per institution, unlike the period weightings further down,
    // which belong to the chosen period model.
    FWegingModellen->RefreshParam(S("IS_ID"), FModel->ParamByName(S("IS_ID"))->Value());
    FWegingModellen->First();
    model.WegingModel().LoadFromDataset(*FWegingModellen);
    FPeriodeWegingen->RefreshParam(S("MP_ID"), periodes->AsInteger());
    FPeriodeWegingen->First();
    model.PeriodeWegingen().LoadFromDataset(*FPeriodeWegingen);

    TField* blob = FModel->FieldByName(S("MU_MODEL"));
    // Null and zero length both mean that no model was stored yet. Such a record starts from the
    // default options, and the editor is told so through its last argument.
    const bool leeg = blob->IsNull() || blob->AsBytes().isEmpty();
    if (leeg) {
        model.Options().Assign(*FDefaultOptions);
    } else {
        // An unreadable model need not block the record: the user may continue with an empty one.
        // On refusal the original exception is passed on and nothing has been changed in the
        // record.
        try {
            model.LoadFromBlobField(*blob);
        } catch (const Exception& error) {
            if (Qumodlg::MessageDlg(
                    Sysutils::Format(S("Er is een fout opgetreden bij het lezen van het puntenmodel:\r\n%s\r\nDeze "
                                       "fout kan niet hersteld worden. Wilt U het model leegmaken en bewerken ?"),
                                     {error.Message()}),
                    mtWarning, mbYesNo)
                != mrYes)
                throw;
            // The failed read may have left part of its content behind, so cells, rows, columns
            // and options are all reset. The loaded subjects, periods and weightings are kept, as
            // the user needs them to start again.
            model.ClearCells();
            model.Rows().Clear();
            model.Cols().Clear();
            model.Options().Assign(*FDefaultOptions);
        }
    }

    TPuntenModelEditForm editor(this, model, *rekenblad, !leeg);
    if (editor.exec() != QDialog::Accepted)
        return;
    if (FModel->State() == dsBrowse)
        FModel->Edit();
    // The model and its sheet are written before a single post, so the two stored forms belong to
    // the same edit.
    model.SaveToBlobField(*blob);
    rekenblad->SaveToBlobField(*FModel->FieldByName(S("MU_SPREADSHEET")));
    FModel->Post();
    // Placed after the post, so an edit that was cancelled or whose post threw does not alter the
    // defaults.
    if (Bit(*FModel, BitDefaultOptions))
        FDefaultOptions->Assign(model.Options());
}

// ------------------------------------------------------------------ settings

void TPuntenModelForm::SaveOptions(const TPuntenModelOptions& options, TCustomIniFile& ini)
{
    const QString sectie = S(cOptiesSectie);
    ini.WriteInteger(sectie, S("VakOptions"), Puntenmodel::VakOptionsToInt(options.VakOptions()));
    ini.WriteInteger(sectie, S("PeriodeOpties"), Puntenmodel::PeriodeOptionsToInt(options.PeriodeOptions()));
    ini.WriteInteger(S("Puntenmodelopties"), S("Totaalschaal"), options.TotaalSchaal());
    const TCellFormat& f = options.Formatting();
    ini.WriteInteger(sectie, S("ShortageLevel"), f.ShortageLevel());
    ini.WriteInteger(sectie, S("Scale"), f.Scale());
    ini.WriteInteger(sectie, S("Decimals"), f.Decimals());
    ini.WriteString(sectie, S("DelibIndicator"), f.DelibIndicator());
    ini.WriteString(sectie, S("ScaleSep"), f.ScaleSep());
}

// Counterpart of SaveOptions; section and key names must stay equal in both. A missing key yields
// the value given here, so an empty settings file produces usable options: scale 100, shortage
// level 50 and two decimals.
void TPuntenModelForm::LoadOptions(TPuntenModelOptions& options, TCustomIniFile& ini)
{
    const QString sectie = S(cOptiesSectie);
    // The fallback set is converted to an integer first because the settings store flags as one
    // number, which is then turned back into a set.
    options.SetVakOptions(Puntenmodel::IntToVakOptions(
        ini.ReadInteger(sectie, S("VakOptions"), Puntenmodel::VakOptionsToInt(TVakOptions{voOmschrijvingCol})), 0));
    options.SetPeriodeOptions(Puntenmodel::IntToPeriodeOptions(ini.ReadInteger(
        sectie, S("PeriodeOpties"), Puntenmodel::PeriodeOptionsToInt(TPeriodeOptions{poCodeRow}))));
    options.SetTotaalSchaal(ini.ReadInteger(S("Puntenmodelopties"), S("Totaalschaal"), 100));
    TCellFormat& f = options.Formatting();
    f.SetShortageLevel(ini.ReadInteger(sectie, S("ShortageLevel"), 50));
    f.SetScale(ini.ReadInteger(sectie, S("Scale"), 100));
    f.SetDecimals(ini.ReadInteger(sectie, S("Decimals"), 2));
    f.SetDelibIndicator(ini.ReadString(sectie, S("DelibIndicator"), S("***")));
    f.SetScaleSep(ini.ReadString(sectie, S("ScaleSep"), S("/")));
}

// The section argument serves the base class; the options go to fixed sections and so do not
// depend on the name the form is saved under.
void TPuntenModelForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    SaveOptions(*FDefaultOptions, ini);
}

// Overwrites the default options in memory with the stored ones, so edits started afterwards on an
// empty model use them.
void TPuntenModelForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    LoadOptions(*FDefaultOptions, ini);
}
