/*
 * Maintains the print models of a subject model and lets the user compose the grid of one model in
 * a dialog. The first form takes its entity, institution and subject model from the master
 * browser, and keeps four unbound time edits in step with four publication fields. The dialog
 * works on the form's own dataset: it loads the composition from RA_SAMENSTELLING when first
 * shown, changes it in memory and writes it back in Bewaren. A post from the dialog therefore also
 * passes through the form's BeforePost.
 */
#include "Frmwebrapafdrukmodel.h"

#include "Frmwebrapstylesheet.h"
#include "Frmwebrapvakkenmodel.h"
#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Frawebrapcelldetails.h"
#include "Webrapafdrukrooster.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/WebRapAfdruk.h"
#include "pupils/WebRapFieldmaps.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Sluitvraag.h"

#include <QAction>
#include <QComboBox>
#include <QDrag>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cGroep = "Web rapporten";
constexpr auto cAfdrukModel = "DSPRAPPORTAFDRUK";
constexpr auto cSjablonen = "DSPWebRapAfdrukSjabloon";
constexpr auto cTypeMemo = "DSPSelectISParam";
constexpr auto cReceptVakken = "DSPWebRapSelectReceptVakken";
constexpr auto cPeriodes = "DSPWebRapSelectVakkenModelPeriodes";
constexpr auto cIndelingen = "DSPWebRapSelectVakkenmodelSJIndeling";
constexpr auto cQuotatielijsten = "DSPWebRapSelectQuotatielijst";

// The four publication fields, in the order of the edits.
constexpr const char* cPublicaties[4] = {"RA_PUBLICATIE_OUDERS_VAN", "RA_PUBLICATIE_OUDERS_TOT",
                                         "RA_PUBLICATIE_LEERLING_VAN", "RA_PUBLICATIE_LEERLING_TOT"};

// A new record counts as being edited too, so callers do not call Edit on an insert.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// An hours:minutes edit: empty is no time, Escape empties it.
class TTijdEdit : public QLineEdit
{
public:
    explicit TTijdEdit(QWidget* parent) : QLineEdit(parent)
    {
        setPlaceholderText(S("uu:mm"));
        setMaxLength(5);
    }
    // Called before the key changes the text, so that the record is already in edit mode. The edit
    // is not bound to a field: without this, a change of time alone would never lead to a post.
    std::function<void()> OnStartEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Keys without text, such as the arrows, leave the record alone. Escape is named
        // separately because it does change the text here.
        if (OnStartEdit && (event->key() == Qt::Key_Escape || !event->text().isEmpty()))
            Qumodlg::RunAction(OnStartEdit);
        if (event->key() == Qt::Key_Escape) {
            clear();
            // Accepting the key keeps it from travelling on to the parent widget.
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

// "8:05" and "08:05" both give five past eight. An empty text, or one that does not parse such as
// "25:00", gives an invalid QTime, which stands for no time.
QTime Tijd(const QLineEdit* edit)
{
    const QString tekst = edit->text().trimmed();
    return tekst.isEmpty() ? QTime() : QTime::fromString(tekst, S("H:mm"));
}

} // namespace

// ------------------------------------------------------------------ print models

TWebRapAfdrukModelForm::TWebRapAfdrukModelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Web rapporten: Afdrukmodellen"));
    SetTabCaption(S("Afdrukmodellen"));
    SetGroup(S(cGroep));

    CDSAfdrukSjabloon = CreateClientDataSet(S(cSjablonen), S("CDSAfdrukSjabloon"));
    CDSAfdrukSjabloon->SetIDField(S("RAS_ID"));
    CDSAfdrukSjabloon->SetReadOnly(true);
    CDSAfdrukSjabloon->Sort(S("RAS_CODE"));
    CDSSelectTypeMemo = CreateClientDataSet(S(cTypeMemo), S("CDSSelectTypeMemo"));
    CDSSelectTypeMemo->SetReadOnly(true);
    CDSSelectTypeMemo->ParamByName(S("P_TYPE"))->SetAsString(S("LBMM"));
    // The parameter narrows the list on the server, the filter narrows the fetched rows further.
    CDSSelectTypeMemo->SetFilter(S("P_EXTRA = 'R'"));
    CDSSelectTypeMemo->SetFiltered(true);
    CDSSelectTypeMemo->Sort(S("P_CODE"));
    CDSReceptVakken = CreateClientDataSet(S(cReceptVakken), S("CDSReceptVakken"));
    CDSReceptVakken->SetReadOnly(true);

    CDSAfdrukModel = CreateClientDataSet(S(cAfdrukModel), S("CDSAfdrukModel"));
    CDSAfdrukModel->SetIDField(S("RA_ID"));
    CDSAfdrukModel->SetChangedByField(S("RA_VERANDERDDOOR"));
    CDSAfdrukModel->SetChangedOnField(S("RA_VERANDERDOP"));
    CDSAfdrukModel->Sort(S("RA_CODE"));
    CDSAfdrukModel->AddCalcField(S("RA_NONACTIEF"), TFieldType::ftBoolean);
    // Bit 0 of RA_FLAGS is the inactive mark: flags 5 gives true, flags 4 gives false. The field
    // is calculated, so the check box below edits RA_FLAGS itself.
    CDSAfdrukModel->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("RA_NONACTIEF"))->SetValue((dataSet.FieldByName(S("RA_FLAGS"))->AsInteger() & 1) != 0);
    };
    // The templates are opened once and stay open, since AfdrukModelBeforePost looks the chosen
    // one up. The memo types depend on the institution and are queried again at each opening. Both
    // field pointers are null until a master has been set.
    CDSAfdrukModel->BeforeOpen = [this](TDataSet&) {
        if (!CDSAfdrukSjabloon->Active())
            CDSAfdrukSjabloon->Open();
        if (FInstelling) {
            CDSSelectTypeMemo->Close();
            CDSSelectTypeMemo->ParamByName(S("IS_ID"))->SetValue(FInstelling->Value());
            CDSSelectTypeMemo->Open();
        }
        if (FIGID)
            CDSAfdrukModel->ParamByName(S("IG_ID"))->SetValue(FIGID->Value());
    };
    CDSAfdrukModel->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RA_CODE", "Code"}, {"RA_OMSCHRIJVING", "Omschrijving"}, {"RA_NONACTIEF", "Non actief"},
                                  {"RA_RAPPORTAFDRUKSJABLOON_FK", "Sjabloon"}, {"RAS_CODE", "Sjabloon"},
                                  {"RA_RAPPORTMEMOTYPE_FKP", "Type memo o&pmerking"},
                                  {"RA_PUBLICATIE_OUDERS_VAN", "Publiceren op website ouders van"},
                                  {"RA_PUBLICATIE_OUDERS_TOT", "tot"},
                                  {"RA_PUBLICATIE_LEERLING_VAN", "Publiceren op website leerlingen van"},
                                  {"RA_PUBLICATIE_LEERLING_TOT", "tot"}});
        dataSet.HideFields({"RA_ID", "RA_FLAGS", "RA_RAPPORTAFDRUKSJABLOON_FK", "RA_RAPPORTVAKKENMODEL_FK",
                            "RA_SAMENSTELLING", "RA_RAPPORTMEMOTYPE_FKP", "RA_PUBLICATIE_OUDERS_VAN",
                            "RA_PUBLICATIE_OUDERS_TOT", "RA_PUBLICATIE_LEERLING_VAN", "RA_PUBLICATIE_LEERLING_TOT",
                            "RA_VERANDERDDOOR", "RA_VERANDERDOP"});
        // These fields must have a value at post. OnNewRecord fills RA_FLAGS and
        // RA_RAPPORTVAKKENMODEL_FK, the user enters the others.
        for (const char* veld : {"RA_CODE", "RA_OMSCHRIJVING", "RA_FLAGS", "RA_RAPPORTAFDRUKSJABLOON_FK",
                                 "RA_RAPPORTVAKKENMODEL_FK"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        // The time edits are not bound to the dataset, so they are filled by hand here, after a
        // scroll and after a cancel.
        ToonTijden();
        UpdateActions();
    };
    CDSAfdrukModel->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("RA_FLAGS"))->SetAsInteger(0);
        // The new model belongs to the subject model whose id the list was opened with.
        dataSet.FieldByName(S("RA_RAPPORTVAKKENMODEL_FK"))->SetValue(CDSAfdrukModel->ParamByName(S("RVM_ID"))->Value());
    };
    CDSAfdrukModel->BeforePost = [this](TDataSet& dataSet) { AfdrukModelBeforePost(dataSet); };
    CDSAfdrukModel->AfterScroll = [this](TDataSet&) { ToonTijden(); };
    // A cancel does not have to move to another row, so without this a typed time would stay
    // behind beside the restored date.
    CDSAfdrukModel->AfterCancel = [this](TDataSet&) { ToonTijden(); };
    DSAfdrukModel = CreateDataSource(CDSAfdrukModel);
    DSAfdrukModel->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    DSAfdrukModel->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    SetMainDataSource(DSAfdrukModel);
    SetMasterKey(CDSAfdrukModel, S("RVM_ID"));
    SetStatusFields({S("RA_CODE"), S("RA_OMSCHRIJVING")});
    SetRecordDescriptionEvent(CDSAfdrukModel, [](TDataSet&) { return S("Afdrukmodellen"); });

    AKopieerWebsite = Basescreens::NewAction(this, S("Website leerlingen gelijk aan website ouders"), S("AKopieerWebsite"),
                                             [this] { KopieerWebsiteOuders(); });
    AKopieerDatums = Basescreens::NewAction(this, S("Kopieer publicatiedatums naar de kolommen van het afdrukmodel."),
                                            S("AKopieerDatums"), [this] { KopieerPublicatiedatums(); });
    // Created after the two copy actions: UpdateActions takes its existence as the sign that all
    // three are there.
    ABewerken = Basescreens::NewAction(this, S("Bewerken"), S("ABewerken"), [this] { BewerkSamenstelling(); });

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    tools->addSeparator();
    tools->addAction(ABewerken);
    auto* grid = Named<TQumoDBgrid>(S("GAfdrukModellen"), this);
    grid->SetDataSource(DSAfdrukModel);
    grid->SetReadOnly(true);

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    auto* code = Named<TQumoDBEdit>(S("EDCode"), fiche);
    code->Bind(DSAfdrukModel, S("RA_CODE"));
    form->addRow(S("Code"), code);
    auto* omschrijving = Named<TQumoDBEdit>(S("EDOmschrijving"), fiche);
    omschrijving->setMaxLength(150);
    omschrijving->Bind(DSAfdrukModel, S("RA_OMSCHRIJVING"));
    form->addRow(S("Omschrijving"), omschrijving);
    auto* nonactief = Named<TQumoDBCheckFlags>(S("CBNonactief"), fiche);
    nonactief->setText(S("Nonactief "));
    nonactief->Bind(DSAfdrukModel, S("RA_FLAGS"), 0);
    form->addRow(QString(), nonactief);
    auto* sjabloon = Named<TQumoLookupEdit>(S("LUSjabloon"), fiche);
    sjabloon->SetLookupDataSet(CDSAfdrukSjabloon, S("RAS_ID"), S("RAS_CODE"));
    sjabloon->Bind(DSAfdrukModel, S("RA_RAPPORTAFDRUKSJABLOON_FK"));
    form->addRow(S("Sjabloon"), sjabloon);
    auto* memo = Named<TQumoLookupEdit>(S("LUTypeMemo"), fiche);
    memo->SetLookupDataSet(CDSSelectTypeMemo, S("P_ID"), S("P_CODE"));
    memo->Bind(DSAfdrukModel, S("RA_RAPPORTMEMOTYPE_FKP"));
    form->addRow(S("Type memo o&pmerking"), memo);
    const char* const labels[4] = {"Publiceren op website ouders van", "tot", "Publiceren op website leerlingen van",
                                   "tot"};
    // One index ties together label, field, date edit and time edit. For i = 1 that is the second
    // "tot" side of the parents, RA_PUBLICATIE_OUDERS_TOT, with EDDatum1 and EDTijd1.
    for (int i = 0; i < 4; ++i) {
        EDDatum[i] = new TQumoDBDateEdit(fiche);
        EDDatum[i]->setObjectName(S("EDDatum%1").arg(i));
        EDDatum[i]->Bind(DSAfdrukModel, S(cPublicaties[i]));
        auto* tijd = Named<TTijdEdit>(S("EDTijd%1").arg(i), fiche);
        // Typing a time puts the record in edit mode, as the bound date edit does through its own
        // field.
        tijd->OnStartEdit = [this] { StartBewerken(); };
        EDTijd[i] = tijd;
        auto* rij = new QHBoxLayout;
        rij->addWidget(EDDatum[i]);
        rij->addWidget(EDTijd[i]);
        form->addRow(S(labels[i]), rij);
    }
    auto* kopieren = new QToolBar(fiche);
    kopieren->addAction(AKopieerWebsite);
    kopieren->addAction(AKopieerDatums);
    form->addRow(QString(), kopieren);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    resize(860, 620);
    UpdateActions();
}

TWebRapAfdrukModelForm::~TWebRapAfdrukModelForm() = default;

// Accepts the subject model form as master and no other. The sources are searched by field name,
// and each is checked before it is used, since the lines after a check rely on the error having
// ended the method.
void TWebRapAfdrukModelForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoForm* browser = GetMasterBrowserForm();
    if (!browser || browser->ClassName() != TWebRapVakkenModelForm::StaticClassName())
        Qumoutils::RaiseClientError(S("Invalid master browser form"));
    TDataSource* entiteit = FindDataSourceWithField(master, S("IG_ID"));
    if (!entiteit)
        Qumoutils::RaiseClientError(S("Interne fout: veld IG_ID niet gevonden"));
    CDSAfdrukSjabloon->SetMasterdataSource(entiteit, S("IG_ID"));
    // The field itself is kept, not its value, so each opening reads the row on which the master
    // then stands. The fields are set before the base class takes the master, so that BeforeOpen
    // finds them.
    FIGID = entiteit->DataSet()->FieldByName(S("IG_ID"));
    TDataSource* instelling = FindDataSourceWithField(master, S("RVM_INSTELLING_FK"));
    if (!instelling)
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    FInstelling = instelling->DataSet()->FieldByName(S("RVM_INSTELLING_FK"));
    FVakkenModel = FindDataSourceWithField(master, S("RVM_ID"));
    if (!FVakkenModel)
        Qumoutils::RaiseClientError(S("Kon vakkenmodel niet bepalen"));
    CDSReceptVakken->SetMasterdataSource(FVakkenModel, S("RVM_ID"));
    // The composition and the copies need the screen's own edit right.
    FCanEdit = CanEdit();
    TQumoDBForm::DoSetMasterBrowser(master);
    UpdateActions();
}

// Rejects a record whose template is empty or not in the opened list. After that it joins each
// publication date with the time typed beside it. A field without a date is skipped, so a time on
// its own is not stored.
void TWebRapAfdrukModelForm::AfdrukModelBeforePost(TDataSet& dataSet)
{
    const QVariant sjabloon = dataSet.FieldByName(S("RA_RAPPORTAFDRUKSJABLOON_FK"))->Value();
    if (sjabloon.isNull() || !CDSAfdrukSjabloon->Active() || !CDSAfdrukSjabloon->Locate(S("RAS_ID"), sjabloon))
        Qumoutils::RaiseClientError(S("Gelieve het gekozen afdruksjabloon na te kijken"));
    for (int i = 0; i < 4; ++i) {
        TField* veld = dataSet.FieldByName(S(cPublicaties[i]));
        if (veld->IsNull() || veld->AsDateTime() == 0)
            continue;
        veld->SetAsDateTime(Webrapafdrukmodelregels::Publicatiemoment(veld->AsDateTime(), Tijd(EDTijd[i])));
    }
}

// Shows the time part of each publication field: a value ending in .75 of a day reads "18:00". A
// closed dataset or an empty field gives an empty edit, while a stored midnight shows as "00:00".
void TWebRapAfdrukModelForm::ToonTijden()
{
    for (int i = 0; i < 4; ++i) {
        // Dataset events may come before the constructor has made the edits.
        if (!EDTijd[i])
            continue;
        TField* veld = CDSAfdrukModel->Active() ? CDSAfdrukModel->FindField(S(cPublicaties[i])) : nullptr;
        EDTijd[i]->setText(!veld || veld->IsNull() ? QString()
                                                   : Sysutils::DateTimeToQTime(veld->AsDateTime()).toString(S("hh:mm")));
    }
}

// Does nothing on a closed or empty dataset or on a record already in edit or insert, so it may be
// called at each key.
void TWebRapAfdrukModelForm::StartBewerken()
{
    if (CDSAfdrukModel->Active() && !Bewerkt(*CDSAfdrukModel) && !CDSAfdrukModel->IsEmpty())
        CDSAfdrukModel->Edit();
}

void TWebRapAfdrukModelForm::UpdateActions()
{
    // The data source events can fire while the constructor is still busy.
    if (!ABewerken)
        return;
    const bool rij = CDSAfdrukModel->Active() && !CDSAfdrukModel->IsEmpty();
    const bool rust = rij && !Bewerkt(*CDSAfdrukModel);
    // Composing needs a record at rest, because BewerkSamenstelling refreshes it and the dialog
    // starts an edit of its own. The copy actions work within an edit and may stay available
    // during one.
    ABewerken->setEnabled(rust && !CDSAfdrukModel->FieldByName(S("RA_RAPPORTAFDRUKSJABLOON_FK"))->IsNull() && FCanEdit
                          && CanEdit());
    AKopieerWebsite->setEnabled(rij && CanEdit());
    AKopieerDatums->setEnabled(rij && CanEdit());
}

void TWebRapAfdrukModelForm::KopieerWebsiteOuders()
{
    StartBewerken();
    // "to" first, then "from": the parents' moment or nothing.
    for (const auto& [ouders, leerling] : {std::pair{1, 3}, std::pair{0, 2}}) {
        // The pairs index cPublicaties: 1 to 3 copies the end moment, 0 to 2 the start moment.
        TField* van = CDSAfdrukModel->FieldByName(S(cPublicaties[ouders]));
        TField* naar = CDSAfdrukModel->FieldByName(S(cPublicaties[leerling]));
        if (!van->IsNull()) {
            naar->SetValue(van->Value());
            // The time text has to be copied along with the value, because BeforePost joins the
            // date with whatever the edit shows. The pupils' old time would otherwise replace the
            // copied one.
            EDTijd[leerling]->setText(EDTijd[ouders]->text());
        } else {
            naar->Clear();
            EDTijd[leerling]->clear();
            // Without a date the time has no meaning and would not be stored, so the parents' time
            // is emptied as well.
            EDTijd[ouders]->clear();
        }
    }
    // Posts at once, together with other pending changes to the record. The template check in
    // BeforePost applies here too.
    CDSAfdrukModel->Post();
}

void TWebRapAfdrukModelForm::KopieerPublicatiedatums()
{
    StartBewerken();
    // Made at the first use and kept, but loaded anew from the record each time, so nothing of an
    // earlier, refused copy remains in it.
    if (!FAfdrukRecept)
        FAfdrukRecept = std::make_unique<TWebRapAfdrukRecept>();
    FAfdrukRecept->LoadFromBlob(CDSAfdrukModel->FieldByName(S("RA_SAMENSTELLING")));
    Webrapafdrukmodelregels::TPublicaties publicaties{};
    for (int i = 0; i < 4; ++i) {
        TField* veld = CDSAfdrukModel->FieldByName(S(cPublicaties[i]));
        // The record has not been posted yet, so a time just typed is not in the field. It is
        // taken from the edit in the same way as BeforePost does. An empty field is passed on as
        // 0.
        publicaties[i] = veld->IsNull() ? 0 : Webrapafdrukmodelregels::Publicatiemoment(veld->AsDateTime(), Tijd(EDTijd[i]));
    }
    // The copy is made in the recipe in memory before the question is put. The answer decides
    // whether that recipe is written to the record.
    if (Webrapafdrukmodelregels::KopieerPublicaties(*FAfdrukRecept, publicaties)
        && Qumodlg::MessageDlg(S("Er zijn al kolommen met bestaande datums in het huidige afdrukmodel. Wilt u deze "
                                 "overschrijven?"),
                               mtConfirmation, mbYesNo)
               != mrYes) {
        // Cancel ends the whole edit, so other changes to this record that were not posted are
        // dropped along with the copy.
        CDSAfdrukModel->Cancel();
        CDSAfdrukModel->Refresh();
        return;
    }
    FAfdrukRecept->SaveToBlob(CDSAfdrukModel->FieldByName(S("RA_SAMENSTELLING")));
    CDSAfdrukModel->Post();
}

// Refreshes the record and the subjects first, so that the dialog starts from current data.
void TWebRapAfdrukModelForm::BewerkSamenstelling()
{
    if (!ABewerken->isEnabled())
        return;
    CDSAfdrukModel->Refresh();
    CDSReceptVakken->Close();
    CDSReceptVakken->Open();
    // Declared before the dialog, and so destroyed after it: the dialog keeps a plain pointer to
    // this map.
    TWebRapReceptVakkenFieldMap vakken(CDSReceptVakken);
    TWebRapAfdrukRoosterDlg dialoog(this, &vakken, CDSAfdrukModel);
    dialoog.Init();
    dialoog.SetCaption(S("Afdrukmodel %1 - %2")
                           .arg(CDSAfdrukModel->FieldByName(S("RA_CODE"))->AsString(),
                                CDSAfdrukModel->FieldByName(S("RA_OMSCHRIJVING"))->AsString()));
    dialoog.setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    dialoog.setWindowState(Qt::WindowMaximized);
    dialoog.ShowModal();
}

// ------------------------------------------------------------------ the composition dialog

TWebRapAfdrukRoosterDlg::TWebRapAfdrukRoosterDlg(QWidget* owner, TWebRapReceptVakkenFieldMap* vakken,
                                                 TQumoClientDataSet* afdrukModel)
    : TQumoForm(owner), FVakken(vakken), FAfdrukModel(afdrukModel)
{
    if (!afdrukModel)
        Qumoutils::RaiseClientError(S("Afdrukmodel mag niet nil zijn"));
    setWindowFlag(Qt::Window);
    setObjectName(S("WebRapAfdrukRoosterDlg"));
    setMinimumSize(640, 480);
    // The connection is taken from the owner before the datasets below are created.
    if (auto* ownerForm = dynamic_cast<TQumoForm*>(owner))
        SetConnection(ownerForm->FindOwnConnection());

    CDSPeriodes = CreateClientDataSet(S(cPeriodes), S("CDSPeriodes"));
    CDSPeriodes->SetIDField(S("EV_ID"));
    CDSPeriodes->SetReadOnly(true);
    CDSPeriodes->Sort(S("IPERIODETYPE;VOLGORDE"));
    CDSPeriodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PERIODETYPE", "Type"}, {"SI_ID", "Schooljaarindeling ID"}, {"CODE", "Code"},
                                  {"OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"IPERIODETYPE", "VOLGORDE", "EV_ID", "SI_ID", "SI_CODE", "PERIODEID", "SYNTHESEPERIODE"});
    };
    CDSSchooljaarIndelingen = CreateClientDataSet(S(cIndelingen), S("CDSSchooljaarIndelingen"));
    CDSSchooljaarIndelingen->SetReadOnly(true);
    CDSQuotatielijstCombinations = CreateClientDataSet(S(cQuotatielijsten), S("CDSQuotatielijstCombinations"));
    CDSQuotatielijstCombinations->SetReadOnly(true);
    CDSQuotatielijstCombinations->AfterOpen = [this](TDataSet&) { VulQuotatielijsten(); };

    // A dataset in memory without a provider. VulQuotatielijsten fills it from the combinations,
    // so that the grid has one row for each list it returns.
    CDSQuotatielijsten = CreateClientDataSet(QString(), S("CDSQuotatielijsten"));
    TFieldDefs& defs = CDSQuotatielijsten->FieldDefs();
    defs.Add(S("ID"), TFieldType::ftInteger);
    defs.Add(S("Code"), TFieldType::ftString, 5);
    defs.Add(S("Omschrijving"), TFieldType::ftString, 50);
    defs.Add(S("Actief"), TFieldType::ftBoolean);
    CDSQuotatielijsten->CreateDataSet();

    Rooster = new TWebRapAfdrukrooster(this);
    Rooster->setObjectName(S("Rooster"));
    FScroll = Named<QScrollArea>(S("SBRooster"), this);
    FScroll->setWidgetResizable(false);
    CellDetails = new TWebRapCellDetailsFrame(this);
    CellDetails->setObjectName(S("CellDetails"));
    StyleSheetFrame = new TWebRapStyleSheetFrame(this);
    StyleSheetFrame->setObjectName(S("StyleSheetFrame"));

    PZijpaneel = new QWidget(this);
    PZijpaneel->setObjectName(S("PZijpaneel"));
    auto* zij = new QVBoxLayout(PZijpaneel);
    zij->setContentsMargins(0, 0, 0, 0);
    CBIndeling = new QComboBox(PZijpaneel);
    CBIndeling->setObjectName(S("CBIndeling"));
    connect(CBIndeling, &QComboBox::currentIndexChanged, this,
            [this](int index) { Qumodlg::RunAction([this, index] { KiesIndeling(index); }); });
    zij->addWidget(new QLabel(S("Schooljaarindeling:"), PZijpaneel));
    zij->addWidget(CBIndeling);
    auto* lijsten = new QSplitter(Qt::Vertical, PZijpaneel);
    FLijsten = lijsten;
    GPeriodes = new TQumoDBgrid(lijsten);
    GPeriodes->setObjectName(S("GPeriodes"));
    GPeriodes->SetDataSource(CreateDataSource(CDSPeriodes));
    GPeriodes->SetReadOnly(true);
    // The grids serve as drag sources for the composition, and what is dragged is taken from the
    // current row.
    GPeriodes->SetDragOut(Qt::LeftButton);
    GPeriodes->OnStartDrag = [this](TQumoDBgrid& grid) { StartSleep(grid, PeriodeDragObject()); };
    GQuotatielijsten = new TQumoDBgrid(lijsten);
    GQuotatielijsten->setObjectName(S("GQuotatielijsten"));
    GQuotatielijsten->SetDataSource(CreateDataSource(CDSQuotatielijsten));
    GQuotatielijsten->SetReadOnly(true);
    GQuotatielijsten->SetDragOut(Qt::LeftButton);
    GQuotatielijsten->OnStartDrag = [this](TQumoDBgrid& grid) { StartSleep(grid, QuotatielijstDragObject()); };
    lijsten->addWidget(GPeriodes);
    lijsten->addWidget(GQuotatielijsten);
    // The period list a third of the panel, the attitude lists the rest.
    lijsten->setStretchFactor(0, 1);
    lijsten->setStretchFactor(1, 2);
    zij->addWidget(lijsten, 1);
    zij->addWidget(CellDetails);
    zij->addWidget(StyleSheetFrame);

    CBToon = new QComboBox(this);
    CBToon->setObjectName(S("CBToon"));
    CBToon->addItems({S("Periodes"), S("Afdrukmaximum")});
    connect(CBToon, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index follows the order of the items added above: 1 is the print maximum, anything
        // else the periods.
        Rooster->SetViewType(index == 1 ? TRoosterViewType::vtMaxima : TRoosterViewType::vtPeriodes);
    });
    BPaneel = new QPushButton(S("Verberg periode paneel"), this);
    BPaneel->setObjectName(S("BPaneel"));
    connect(BPaneel, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { WisselPaneel(); }); });
    BBewaren = new QPushButton(S("&Bewaren"), this);
    BBewaren->setObjectName(S("BBewaren"));
    connect(BBewaren, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { Bewaren(); }); });

    auto* boven = new QHBoxLayout;
    boven->addWidget(new QLabel(S("Toon:"), this));
    boven->addWidget(CBToon);
    boven->addStretch(1);
    boven->addWidget(BPaneel);
    boven->addWidget(BBewaren);
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->addWidget(FScroll);
    FSplitter->addWidget(PZijpaneel);
    FSplitter->setStretchFactor(0, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FSplitter, 1);
    resize(1000, 700);
}

TWebRapAfdrukRoosterDlg::~TWebRapAfdrukRoosterDlg() = default;

// Has to run before the dialog is shown, since showEvent hands the cell details to the grid.
// BewerkSamenstelling does this.
void TWebRapAfdrukRoosterDlg::Init()
{
    CellDetails->Init();
    // A change in the style frame goes straight into the style sheet of the loaded recipe and
    // marks it as changed, so that saving becomes possible. Before loading there is no recipe and
    // the change is ignored.
    StyleSheetFrame->SetOnPropertiesChanged([this](QObject*) {
        if (Rooster->AfdrukRecept() && Rooster->AfdrukRecept()->StyleSheet()) {
            StyleSheetFrame->SaveToComponent(Rooster->AfdrukRecept()->StyleSheet());
            Rooster->AfdrukRecept()->SetDirty(true);
            UpdateBewaren();
        }
    });
}

void TWebRapAfdrukRoosterDlg::showEvent(QShowEvent* event)
{
    TQumoForm::showEvent(event);
    // Loading happens at the first show only. Loading again at a later show would replace changes
    // in the grid that were not saved.
    if (FGeladen)
        return;
    FGeladen = true;
    Rooster->SetDetailsFrame(CellDetails);
    const QVariant model = FAfdrukModel->FieldByName(S("RA_RAPPORTVAKKENMODEL_FK"))->Value();
    // The three lists must be open before LoadFromBlob, which receives the periods and the
    // combinations. Opening the combinations also fills the list of attitude lists.
    for (TQumoClientDataSet* lijst : {CDSPeriodes, CDSSchooljaarIndelingen, CDSQuotatielijstCombinations}) {
        lijst->Close();
        lijst->ParamByName(S("RVM_ID"))->SetValue(model);
        lijst->Open();
    }
    // Held as a member because the grid is given a plain pointer to it.
    FPeriodesMap = std::make_unique<TWebRapPeriodesFieldmap>(CDSPeriodes);
    Rooster->LoadFromBlob(FAfdrukModel->FieldByName(S("RA_SAMENSTELLING")), FVakken, FPeriodesMap.get(),
                          CDSQuotatielijstCombinations);
    FScroll->setWidget(Rooster);
    PasRoosterAan();
    // The period list takes a third of the panel's height.
    if (const int hoogte = std::max(FLijsten->height(), PZijpaneel->height()); hoogte > 0)
        FLijsten->setSizes({hoogte / 3, hoogte - hoogte / 3});
    if (Rooster->AfdrukRecept() && Rooster->AfdrukRecept()->StyleSheet())
        StyleSheetFrame->LoadFromComponent(Rooster->AfdrukRecept()->StyleSheet());

    {
        // Clearing, filling and selecting would each fire the change signal and filter the periods
        // again. The choice is therefore applied once, by the call after this block.
        const QSignalBlocker stil(CBIndeling);
        CBIndeling->clear();
        for (CDSSchooljaarIndelingen->First(); !CDSSchooljaarIndelingen->Eof(); CDSSchooljaarIndelingen->Next())
            CBIndeling->addItem(CDSSchooljaarIndelingen->FieldByName(S("SI_CODE"))->AsString() + S(" - ")
                                    + CDSSchooljaarIndelingen->FieldByName(S("SI_OMSCHRIJVING"))->AsString(),
                                CDSSchooljaarIndelingen->FieldByName(S("SI_ID"))->Value());
        // A single division is chosen at once. With none or several, nothing is selected and the
        // user has to choose.
        CBIndeling->setCurrentIndex(CBIndeling->count() == 1 ? 0 : -1);
    }
    KiesIndeling(CBIndeling->currentIndex());
    UpdateBewaren();
}

// The scroll area does not resize its widget, so that is done here. The grid gets the larger of
// what it needs and what is visible: needing 1200 in a view of 900 it becomes 1200 and scrolls,
// needing 600 it becomes 900 and fills the view.
void TWebRapAfdrukRoosterDlg::PasRoosterAan()
{
    Rooster->resize(std::max(Rooster->RoosterBreedte(), FScroll->viewport()->width()),
                    std::max(Rooster->RoosterHoogte(), FScroll->viewport()->height()));
}

void TWebRapAfdrukRoosterDlg::changeEvent(QEvent* event)
{
    TQumoForm::changeEvent(event);
    // The size of the view can differ once the window is active, so the grid is fitted again.
    // Losing activation and the time before loading are skipped.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && FGeladen)
        PasRoosterAan();
}

// Each item carries its SI_ID as data. Without a choice the filter becomes "SI_ID = -1", so no
// period of a real division is shown.
void TWebRapAfdrukRoosterDlg::KiesIndeling(int index)
{
    const int siID = index >= 0 ? CBIndeling->itemData(index).toInt() : -1;
    CDSPeriodes->SetFilter(S("SI_ID = %1").arg(siID));
    CDSPeriodes->SetFiltered(true);
}

void TWebRapAfdrukRoosterDlg::VulQuotatielijsten()
{
    // Emptied first, or reopening the combinations would add the lists a second time.
    CDSQuotatielijsten->EmptyDataSet();
    for (const auto& lijst : Webrapafdrukmodelregels::Quotatielijsten(*CDSQuotatielijstCombinations)) {
        CDSQuotatielijsten->Append();
        CDSQuotatielijsten->FieldByName(S("ID"))->SetAsInteger(lijst.ID);
        CDSQuotatielijsten->FieldByName(S("Code"))->SetAsString(lijst.Code);
        CDSQuotatielijsten->FieldByName(S("Omschrijving"))->SetAsString(lijst.Omschrijving);
        CDSQuotatielijsten->FieldByName(S("Actief"))->SetValue(lijst.Actief);
        CDSQuotatielijsten->Post();
    }
    // After appending, the cursor stands on the last row. The grid should start at the top.
    CDSQuotatielijsten->First();
}

// Copies the current period row into an object that no longer depends on the dataset. Null means
// there is nothing to drag, which StartSleep accepts.
std::shared_ptr<TDragDropBase> TWebRapAfdrukRoosterDlg::PeriodeDragObject() const
{
    if (!CDSPeriodes->Active() || CDSPeriodes->IsEmpty())
        return nullptr;
    auto object = std::make_shared<TDragDropPeriodeObject>();
    object->EVID = CDSPeriodes->FieldByName(S("EV_ID"))->AsInteger();
    object->SIID = CDSPeriodes->FieldByName(S("SI_ID"))->AsInteger();
    object->Code = CDSPeriodes->FieldByName(S("CODE"))->AsString();
    object->Omschrijving = CDSPeriodes->FieldByName(S("OMSCHRIJVING"))->AsString();
    object->SICode = CDSPeriodes->FieldByName(S("SI_CODE"))->AsString();
    object->PeriodeID = CDSPeriodes->FieldByName(S("PERIODEID"))->AsInteger();
    object->SynthesePeriodeCode = CDSPeriodes->FieldByName(S("SYNTHESEPERIODE"))->AsString();
    return object;
}

std::shared_ptr<TDragDropBase> TWebRapAfdrukRoosterDlg::QuotatielijstDragObject() const
{
    // A list that is not active remains visible in the grid but cannot be dragged.
    if (CDSQuotatielijsten->IsEmpty() || !CDSQuotatielijsten->FieldByName(S("Actief"))->AsBoolean())
        return nullptr;
    auto object = std::make_shared<TDragDropQuotatielijstObject>();
    object->QlID = CDSQuotatielijsten->FieldByName(S("ID"))->AsInteger();
    object->Code = CDSQuotatielijsten->FieldByName(S("Code"))->AsString();
    object->Omschrijving = CDSQuotatielijsten->FieldByName(S("Omschrijving"))->AsString();
    return object;
}

void TWebRapAfdrukRoosterDlg::StartSleep(TQumoDBgrid& grid, std::shared_ptr<TDragDropBase> object)
{
    if (!object)
        return;
    // Must be on the heap: Qt disposes of the drag after the drop, and the drag owns its mime
    // data. The call to exec returns when the drag has ended.
    auto* drag = new QDrag(&grid);
    drag->setMimeData(new TWebRapDragMimeData(std::move(object)));
    drag->exec(Qt::CopyAction);
}

void TWebRapAfdrukRoosterDlg::WisselPaneel()
{
    if (PZijpaneel->isVisible()) {
        PZijpaneel->hide();
        BPaneel->setText(S("Toon periode paneel"));
    } else {
        PZijpaneel->show();
        // The panel gets a third of the width, but no less than it asks for. With a splitter of
        // 900 and a hint of 250 it takes 300 and leaves 600 for the grid.
        const int breedte = std::max(PZijpaneel->sizeHint().width(), FSplitter->width() / 3);
        FSplitter->setSizes({FSplitter->width() - breedte, breedte});
        BPaneel->setText(S("Verberg periode paneel"));
    }
}

void TWebRapAfdrukRoosterDlg::UpdateBewaren()
{
    // Before the recipe is loaded there is nothing to save, so the button is off then too.
    BBewaren->setEnabled(Rooster->AfdrukRecept() && Rooster->AfdrukRecept()->Dirty());
}

void TWebRapAfdrukRoosterDlg::Bewaren()
{
    if (!Rooster->AfdrukRecept())
        return;
    // The record may still be in edit mode, for example after an earlier post that failed, and
    // then Edit is not called again.
    if (!Bewerkt(*FAfdrukModel))
        FAfdrukModel->Edit();
    Rooster->AfdrukRecept()->SaveToBlob(FAfdrukModel->FieldByName(S("RA_SAMENSTELLING")));
    // This is the dataset of the print models form, so its BeforePost checks the template and
    // joins the publication times here as well. If the post raises an error, nothing is sent and
    // the button is not updated.
    FAfdrukModel->Post();
    // Sends the change to the server at once, with no errors tolerated.
    FAfdrukModel->ApplyUpdates(0);
    UpdateBewaren();
}

// A composition that is not loaded or not changed closes without a question. Otherwise the user
// chooses between saving, discarding and staying.
TCloseQueryResult TWebRapAfdrukRoosterDlg::CloseQuery()
{
    if (!Rooster->AfdrukRecept() || !Rooster->AfdrukRecept()->Dirty())
        return TCloseQueryResult::cqDiscard;
    return Sluitvraag::Antwoord(Qumodlg::QuestionDlg(
        S("Bevestiging"), S("Het rooster bevat gewijzigde gegevens. Wat wil je doen?"), mtConfirmation,
        {{mrYes, S("Bewaren en sluiten")},
         {mrNo, S("Sluiten zonder bewaren")},
         {mrCancel, S("Niet sluiten")}}));
}

// Saving on closing takes the same path as the save button.
void TWebRapAfdrukRoosterDlg::SaveChanges()
{
    Bewaren();
}
