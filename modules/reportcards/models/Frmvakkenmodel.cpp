/*
 * Builds the screen for the subject models of an institution and the three detail screens below
 * it, for blocks, subjects and subject parts. The model screen joins a filtered grid to an edit
 * panel. The detail screens share a base that sets up the data set, grid, weight rule and delete
 * warning from a small definition. A derived constructor adds its lookups, hooks and editors and
 * ends with FinishLayout, which needs those editors to exist. New detail rows take their model
 * from the MV_ID parameter, and the weight type of the model decides whether their weight can be
 * edited.
 */
#include "models/Frmvakkenmodel.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "models/Frmcopymodellen.h"
#include "models/Modelfiche.h"
#include "types/Admtypescodes.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cVakkenModelProvider = "DSPVakkenModel";
constexpr auto cWegingModelProvider = "DSPSelectWegingModel";
constexpr auto cBlokProvider = "DSPSelectVakkenBlok";
constexpr auto cVakProvider = "DSPSelectVakkenModelVak";
constexpr auto cIngVakProvider = "DSPSelectIngVak";
constexpr auto cIngVakForm = "TIngVakForm";
constexpr auto cGroep = "Vakkenmodel";
// These texts are also the keys by which ZetFilters asks whether a filter is on, so adding and
// querying must use the same constant.
constexpr auto cFilterActief = "Actief";
constexpr auto cFilterNietActief = "Niet actief";

// Shows exactly the named fields.
void ToonVelden(TDataSet& dataSet, const QStringList& velden)
{
    // Visibility is set both ways, so a field left out of the list is hidden, as happens to
    // MB_WEGINGMODEL_FK while its code MB_WEGINGMODEL is shown. A listed name that matches no
    // field has no effect here.
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        dataSet.Fields(i)->SetVisible(velden.contains(dataSet.Fields(i)->FieldName()));
}

// Turns the requirement on and leaves other fields as they were. The result of FieldByName is used
// directly, so the names must be fields of the data set; the callers run this from AfterOpen.
void Verplicht(TDataSet& dataSet, std::initializer_list<const char*> velden)
{
    for (const char* veld : velden)
        dataSet.FieldByName(S(veld))->SetRequired(true);
}

} // namespace

// ------------------------------------------------------------------ subject models

QStringList TVakkenModelForm::SoortenWeging()
{
    // The first character of each text is the value stored in MV_SOORTWEGING: "M = afdrukmaximum"
    // is saved as "M". The letters must stay distinct and in front, and UpdateWeging in the detail
    // screens compares with "Z", so changing a letter affects stored rows and that rule too.
    return {S("U = uniform"), S("M = afdrukmaximum"), S("Z = zelf in te geven"), S("V = uit vakkentabel ")};
}

TVakkenModelForm::TVakkenModelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport Modellen Vakkenmodel"));
    SetGroup(S(cGroep));
    SetTabCaption(S("Vakkenmodel"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));
    AddFormLink(S("Vakkenblokken"), S("Vakkenblokken"), S("TVakkenBlokForm"));
    AddFormLink(S("Vakken"), S("Vakken"), S("TVakkenModelVakkenForm"), true);
    AddFormLink(S("Vakonderdelen"), S("Vakonderdelen"), S("TVakOnderdelenForm"));
    AddReportDef(S("Vakkenmodel"), S("Vakkenmodel.arf"), true);
    AddReportDef(S("Vakkenmodellen"), S("Vakkenmodellen.arf"));
    AddReportDef(S("Vakkenmodellen uitgebreid"), S("VakkenmodellenU.arf"));
    SetFieldsToParams({S("IS_ID"), S("MV_ID")});
    SetSaveOnPrint(true);

    FVakkenModel = CreateClientDataSet(S(cVakkenModelProvider));
    FVakkenModel->SetIDField(S("MV_ID"));
    FVakkenModel->SetChangedByField(S("MV_VERANDERDDOOR"));
    FVakkenModel->SetChangedOnField(S("MV_VERANDERDOP"));
    FVakkenModel->Sort(S("MV_CODE;MV_VAN"));
    FVakkenModel->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    // Runs at each opening, because labels, visibility, required flags and display formats are put
    // on the field objects of the opened data set.
    FVakkenModel->AfterOpen = [this](TDataSet& dataSet) {
        ZetFilters();
        dataSet.SetDisplayLabels({{"MV_CODE", "Code"}, {"MV_OMSCHRIJVING", "Omschrijving"},
                                  {"MV_SOORTWEGING", "Soort weging"}, {"MV_VAN", "Vanaf datum"},
                                  {"MV_TOT", "Tot datum"}});
        ToonVelden(dataSet, {S("MV_CODE"), S("MV_OMSCHRIJVING"), S("MV_SOORTWEGING"), S("MV_VAN"), S("MV_TOT")});
        Verplicht(dataSet, {"MV_CODE", "MV_OMSCHRIJVING", "MV_SOORTWEGING", "MV_VAN", "MV_TOT"});
        dataSet.FieldByName(S("MV_VAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("MV_TOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // This first call comes before any opening in this constructor and finds no named filters,
    // which is what switches "Actief" on. The calls after opening and refreshing renew the date in
    // the conditions and keep the user's choice.
    ZetFilters();
    FVakkenModel->AfterRefresh = [this](TDataSet&) { ZetFilters(); };
    FDSVakkenModel = CreateDataSource(FVakkenModel);
    SetMainDataSource(FDSVakkenModel);
    // The institution's id arrives as the parameter IS_ID; NewRecord reads the same parameter to
    // attach a new model to that institution.
    SetMasterKey(FVakkenModel, S("IS_ID"));

    auto* tools = CreateRecordToolBar(QString());
    auto* grid = Schermdelen::Grid(this, "GRVakkenModel", FDSVakkenModel);
    grid->SetReadOnly(true);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    const auto veld = [&](const char* caption, const char* name, QWidget* editor) {
        Modelfiche::AddRow(form, fiche, caption, name, editor);
    };
    auto* code = new TQumoDBEdit(fiche);
    code->Bind(FDSVakkenModel, S("MV_CODE"));
    code->setMaxLength(5);
    veld("&Code", "EMV_CODE", code);
    auto* omschrijving = new TQumoDBEdit(fiche);
    omschrijving->Bind(FDSVakkenModel, S("MV_OMSCHRIJVING"));
    omschrijving->setMaxLength(80);
    veld("&Omschrijving", "EMV_OMSCHRIJVING", omschrijving);
    // A fixed choice: the field holds the letter of the text chosen.
    auto* soort = new QComboBox(fiche);
    // The letter goes in as item data, so saving and finding the current choice do not depend on
    // the wording or the order of the texts.
    for (const QString& tekst : SoortenWeging())
        soort->addItem(tekst, tekst.left(1));
    veld("&Soort weging", "CBMV_SOORTWEGING", soort);
    // The activated signal comes from a choice by the user and not from setCurrentIndex, so moving
    // to another row does not write to the field.
    connect(soort, &QComboBox::activated, this, [this, soort](int index) {
        RunUserAction([&] {
            TField* field = FVakkenModel->FieldByName(S("MV_SOORTWEGING"));
            if (field->AsString() == soort->itemData(index).toString())
                return;
            // Choosing the letter that is already stored has returned above, so it does not open
            // an edit. A row being inserted or edited is written to as it is; Edit is needed just
            // from the browse state.
            if (FVakkenModel->State() == dsBrowse)
                FVakkenModel->Edit();
            field->SetAsString(soort->itemData(index).toString());
        });
    });
    auto* van = new TQumoDBDateEdit(fiche);
    van->Bind(FDSVakkenModel, S("MV_VAN"));
    veld("Vanaf &datum", "EMV_VAN", van);
    auto* tot = new TQumoDBDateEdit(fiche);
    tot->Bind(FDSVakkenModel, S("MV_TOT"));
    veld("&Tot datum", "EMV_TOT", tot);
    FKopieren = Named<QPushButton>(S("BKopieren"), S("&Kopiëren"), fiche);
    form->addRow(QString(), FKopieren);
    // The copy takes the institution from the model row itself, so it needs a current row. The
    // test is repeated here although the button is also disabled without one.
    connect(FKopieren, &QPushButton::clicked, this, Guarded([this] {
                if (!FVakkenModel->Active() || FVakkenModel->IsEmpty())
                    return;
                Frmcopymodellen::CopyThisVakkenModel(*this, *FVakkenModel,
                                                     FVakkenModel->FieldByName(S("MV_INSTELLING_FK"))->AsInteger());
            }));
    // Set after the combo box and the copy button exist, since the handler uses both. The combo
    // box has no binding of its own, so this handler is what brings it in line with the record.
    FDSVakkenModel->OnDataChange = [this, soort](TDataSource&, TField*) {
        const bool rij = FVakkenModel->Active() && !FVakkenModel->IsEmpty();
        FKopieren->setEnabled(rij);
        const QSignalBlocker stil(soort);
        // Without a row the index is -1 and the box is blank. A stored value that matches none of
        // the letters gives the same result, because findData then returns -1.
        soort->setCurrentIndex(rij ? soort->findData(FVakkenModel->FieldByName(S("MV_SOORTWEGING"))->AsString()) : -1);
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
}

// After the base class has handled the new master, the browser form takes over the group of this
// screen. Nothing is passed on when the master is null or there is no browser form.
void TVakkenModelForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (TQumoForm* browser = GetMasterBrowserForm(); browser && master)
        browser->SetGroup(Group());
}

void TVakkenModelForm::ZetFilters()
{
    // The user filters compare the validity with the work date as it is
    // now; each stays as the user left it ("Actief" is on at first).
    const QString datum = S("'%1'").arg(Adminprefs::WerkDatum().date().toString(Qt::ISODate));
    // Both states are read before a filter is added, as "no filters yet" is the sign of the first
    // call. On that call "Actief" becomes true and "Niet actief" false; later calls copy what the
    // user has set.
    const bool eerste = FVakkenModel->NamedFilters().isEmpty();
    const bool actief = eerste || FVakkenModel->NamedFilterActive(S(cFilterActief));
    const bool nietActief = !eerste && FVakkenModel->NamedFilterActive(S(cFilterNietActief));
    // Both limits count as valid. With work date 2024-03-01, a model that ends on 2024-03-01 is
    // still active and one that ended on 2024-02-29 falls under "Niet actief". A model that starts
    // on 2024-03-02 meets neither condition.
    FVakkenModel->AddUserFilter(S(cFilterActief), S("MV_VAN <= %1 AND MV_TOT >= %1").arg(datum), actief);
    FVakkenModel->AddUserFilter(S(cFilterNietActief), S("MV_TOT < %1").arg(datum), nietActief);
}

// Fills the institution and both validity dates. The dates are required fields, so a new model
// starts with a complete period that the user can narrow. Without an IS_ID parameter the
// institution is left unset.
void TVakkenModelForm::NewRecord(TDataSet& dataSet)
{
    if (TParam* instelling = FVakkenModel->FindParam(S("IS_ID")))
        dataSet.FieldByName(S("MV_INSTELLING_FK"))->SetValue(instelling->Value());
    dataSet.FieldByName(S("MV_VAN"))->SetAsDate(Adminprefs::StartOfWerkJaar());
    dataSet.FieldByName(S("MV_TOT"))->SetAsDate(Admtypes::EndOfZerozu);
}

// ------------------------------------------------------------------ detail screens

TVakkenDetailForm::TVakkenDetailForm(QWidget* parent, const TDetailDef& def) : TQumoDBForm(parent), FDef(def)
{
    // This body runs before that of the derived form, which can therefore rely on FDetail,
    // FDSDetail, FGrid and the empty form layout of FFiche. FDef is kept because FinishLayout and
    // BeforeDelete need it later.
    SetCaption(S(def.Caption));
    SetGroup(S(cGroep));
    SetTabCaption(S(def.TabCaption));
    // The detail screens share the rights key of the model screen instead of having one each.
    SetRightsKey(S("TVakkenModelForm"));
    // Field names are built from this prefix: "MB_" gives MB_ID, MB_VERANDERDDOOR and
    // MB_WEGINGMODEL_FK. A table used here must follow that naming.
    const QString prefix = S(def.Prefix);

    // Created before FDetail, because the lookup field added below refers to this data set.
    FWegingModellen = CreateLookup(cWegingModelProvider, "WG_ID", "IS_ID");

    FDetail = CreateClientDataSet(S(def.Provider));
    FDetail->SetIDField(prefix + S("ID"));
    FDetail->SetChangedByField(prefix + S("VERANDERDDOOR"));
    FDetail->SetChangedOnField(prefix + S("VERANDERDOP"));
    FDetail->Sort(S(def.Order));
    // Gives the grid a readable code: the id in, for example, MB_WEGINGMODEL_FK is looked up as
    // WG_ID and its WG_CODE appears in MB_WEGINGMODEL.
    FDetail->AddLookupField(prefix + S("WEGINGMODEL"), TFieldType::ftString, 5, prefix + S("WEGINGMODEL_FK"),
                            FWegingModellen, S("WG_ID"), S("WG_CODE"));
    FDetail->BeforeDelete = [this](TDataSet&) { BeforeDelete(); };
    FDSDetail = CreateDataSource(FDetail);
    SetMainDataSource(FDSDetail);
    SetMasterKey(FDetail, S("MV_ID"));

    // The prefix loses its underscore, so "MB_" names the grid "GRMB".
    FGrid = Named<TQumoDBgrid>(S("GR") + prefix.chopped(1), this);
    FGrid->SetDataSource(FDSDetail);
    FGrid->SetReadOnly(true);
    FFiche = new QWidget(this);
    new QFormLayout(FFiche);

    // The rule of the weight editor follows the model while the screen is
    // idle.
    FIdle = new QTimer(this);
    // UpdateWeging runs about ten times a second for as long as the screen exists, so it has to
    // stay cheap and must cope with a closed or empty model and with editors that are not there
    // yet.
    FIdle->setInterval(100);
    connect(FIdle, &QTimer::timeout, this, [this] { UpdateWeging(); });
    FIdle->start();
}

// Makes a read-only list for a lookup editor, narrowed by a key from the master: weight models by
// institution (IS_ID), blocks and subjects by model (MV_ID).
TQumoClientDataSet* TVakkenDetailForm::CreateLookup(const char* provider, const char* idField, const char* masterKey)
{
    TQumoClientDataSet* lookup = CreateClientDataSet(S(provider));
    lookup->SetIDField(S(idField));
    lookup->SetReadOnly(true);
    SetMasterKey(lookup, S(masterKey));
    return lookup;
}

// The object name matters beyond identification, since FinishLayout finds the code and weight
// editors by it. The buddy link makes the & letter in the caption move the focus to the editor.
// The cast relies on the QFormLayout that the constructor gave FFiche.
void TVakkenDetailForm::AddEditor(const char* caption, const char* name, QWidget* editor)
{
    editor->setObjectName(S(name));
    auto* label = new QLabel(S(caption), FFiche);
    label->setBuddy(editor);
    static_cast<QFormLayout*>(FFiche->layout())->addRow(label, editor);
}

// The editor is named "E" plus the field, so MB_CODE becomes EMB_CODE, the pattern FinishLayout
// searches for. A length of zero or less leaves the limit of the editor unchanged.
TQumoDBEdit* TVakkenDetailForm::AddEdit(const char* caption, const char* field, int maxLength)
{
    auto* edit = new TQumoDBEdit(FFiche);
    edit->Bind(FDSDetail, S(field));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    AddEditor(caption, (S("E") + S(field)).toUtf8().constData(), edit);
    return edit;
}

// Puts a code editor and a describing label side by side in one row. The names come from the
// field: LE for the editor, L for the label and P for the box around them. The idField pointer is
// kept in the change handler, so it must outlive the screen, as a literal does; field is used just
// during the call and may be temporary.
TQumoLookupEdit* TVakkenDetailForm::AddLookup(const char* caption, const char* field, TQumoClientDataSet* lookup,
                                              const char* idField, const char* codeField, const char* labelField)
{
    auto* box = new QWidget(FFiche);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* edit = Named<TQumoLookupEdit>(S("LE") + S(field), box);
    edit->SetLookupDataSet(lookup, S(idField), S(codeField));
    edit->Bind(FDSDetail, S(field));
    auto* label = Named<QLabel>(S("L") + S(field), box);
    row->addWidget(edit);
    row->addWidget(label, 1);
    const QString labelVeld = S(labelField);
    // A negative id means nothing is chosen. In that case, or while the lookup is closed, the
    // label is cleared so that no description of an earlier row remains.
    const auto toon = [edit, label, lookup, labelVeld, idField] {
        const qint64 id = edit->GetLookupID();
        label->setText(id < 0 || !lookup->Active()
                           ? QString()
                           : lookup->Lookup(S(idField), QVariant(id), labelVeld).toString());
    };
    // A handler that is already in place is kept and runs first; replacing it outright would drop
    // its work. The label is then refreshed from the id as it stands afterwards.
    const auto vorige = edit->OnChange;
    edit->OnChange = [vorige, toon] {
        if (vorige)
            vorige();
        toon();
    };
    AddEditor(caption, (S("P") + S(field)).toUtf8().constData(), box);
    return edit;
}

// Must be the last step of a derived constructor. The search by name finds just the editors added
// so far, and without a weight editor UpdateWeging does nothing. The weight model row is added
// here, which puts it at the bottom of the panel in the three screens.
void TVakkenDetailForm::FinishLayout()
{
    const QString prefix = S(FDef.Prefix);
    FCode = FFiche->findChild<QLineEdit*>(S("E") + prefix + S("CODE"));
    FWeging = FFiche->findChild<QLineEdit*>(S("E") + prefix + S("WEGING"));
    AddLookup("Wegingmodel", (prefix + S("WEGINGMODEL_FK")).toUtf8().constData(), FWegingModellen, "WG_ID", "WG_CODE",
              "WG_OMSCHRIJVING");
    auto* tools = CreateRecordToolBar(QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FFiche);
}

// The weight can be edited when the model has weight type "Z", entered by the user. With any other
// letter, or with no model, a closed one or an empty one, the editor is disabled.
void TVakkenDetailForm::UpdateWeging()
{
    if (!FWeging)
        return;
    bool zelf = false;
    // The model is searched for by field name, starting from the master browser, so this screen
    // does not need to know which form holds it.
    if (TDataSource* model = FindDataSourceWithField(MasterBrowserSource(), S("MV_SOORTWEGING")); model && model->DataSet()
        && model->DataSet()->Active() && !model->DataSet()->IsEmpty())
        zelf = model->DataSet()->FieldByName(S("MV_SOORTWEGING"))->AsString() == QLatin1String("Z");
    // Disabling a widget takes its focus away. Moving the focus to the code first keeps the user
    // in the panel at a known place when the model changes while the weight is being edited.
    if (!zelf && FWeging->hasFocus() && FCode)
        FCode->setFocus();
    FWeging->setEnabled(zelf);
}

// Runs before a row is deleted and can stop the deletion by throwing. The provider, parameter and
// warning text come from FDef, so the three screens share this code.
void TVakkenDetailForm::BeforeDelete()
{
    // The grades of the rows that go are counted first; the user is warned
    // when there are any.
    TQumoClientDataSet* tel = nullptr;
    // The counting data set belongs to the form and is made at the first deletion; later deletions
    // find it again by its provider name instead of adding another.
    for (TQumoClientDataSet* cds : ClientDataSets())
        if (cds->ProvName() == S(FDef.TelProvider))
            tel = cds;
    if (!tel) {
        tel = CreateClientDataSet(S(FDef.TelProvider));
        tel->SetReadOnly(true);
    }
    const int id = FDetail->FieldByName(S(FDef.Prefix) + S("ID"))->AsInteger();
    qint64 aantal = 0;
    {
        // Closes the count at the end of the block, also when opening or reading it throws. The
        // data set is therefore closed before the question appears.
        struct TSluiten
        {
            TQumoClientDataSet* DataSet;
            ~TSluiten() { DataSet->Close(); }
        } sluiten{tel};
        // Closed first, so that opening it again counts for the id set here and not for the row of
        // an earlier deletion.
        tel->Close();
        tel->ParamByName(S(FDef.TelParam))->SetValue(id);
        tel->Open();
        aantal = tel->FieldByName(S("TOTAAL"))->AsLargeInt();
    }
    // With no grades the deletion goes on without a question. With 3 the text reads "er zijn 3
    // reeksen leerlingpunten", and any answer other than yes throws EAbort, so the row stays.
    if (aantal > 0
        && Qumodlg::MessageDlg(Sysutils::Format(S(FDef.Waarschuwing), {aantal}), mtWarning, mbYesNo) != mrYes)
        throw EAbort();
}

TVakkenBlokForm::TVakkenBlokForm(QWidget* parent)
    : TVakkenDetailForm(parent, {"Rapport Modellen Vakkenmodel VakkenBlokken", "Vakkenblokken", "DSPVakkenBlokken",
                                 "MB_", "MB_VOLGORDE", "DSPBlokLeerlingPunten", "MB_ID",
                                 "Opgelet : er zijn %d reeksen leerlingpunten aan de vakonderdelen verbonden en die "
                                 "zullen verwijderd worden. Verder ?"})
{
    // A new block belongs to the model of the master, has weight 1 and counts as "+". MB_TOTAAL
    // has no editor in this screen, so the value set here is the one a new row gets.
    FDetail->OnNewRecord = [this](TDataSet& dataSet) {
        if (TParam* model = FDetail->FindParam(S("MV_ID")))
            dataSet.FieldByName(S("MB_VAKKENMODEL_FK"))->SetValue(model->Value());
        dataSet.FieldByName(S("MB_WEGING"))->SetAsInteger(1);
        dataSet.FieldByName(S("MB_TOTAAL"))->SetAsString(S("+"));
    };
    FDetail->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"MB_CODE", "Code"}, {"MB_OMSCHRIJVING", "Omschrijving"},
                                  {"MB_AFDRUKOP", "Afdruk op"}, {"MB_TOTAAL", "Totaal"}, {"MB_VOLGORDE", "Volgorde"},
                                  {"MB_WEGING", "Weging"}, {"MB_WEGINGMODEL_FK", "Weging model"},
                                  {"MB_WEGINGMODEL", "Weging model"}});
        ToonVelden(dataSet, {S("MB_CODE"), S("MB_OMSCHRIJVING"), S("MB_AFDRUKOP"), S("MB_VOLGORDE"), S("MB_WEGING"),
                             S("MB_WEGINGMODEL")});
        // The order number may stay empty for a block, whereas the subjects screen requires it.
        Verplicht(dataSet, {"MB_CODE", "MB_OMSCHRIJVING", "MB_AFDRUKOP", "MB_WEGING"});
    };
    AddEdit("&Code", "MB_CODE", 5);
    AddEdit("&Omschrijving", "MB_OMSCHRIJVING", 80);
    AddEdit("&Afdruk op", "MB_AFDRUKOP");
    AddEdit("Volgor&de", "MB_VOLGORDE");
    AddEdit("&Weging", "MB_WEGING");
    FinishLayout();
}

TVakkenModelVakkenForm::TVakkenModelVakkenForm(QWidget* parent)
    : TVakkenDetailForm(parent, {"Rapport Modellen Vakkenmodel Vakken", "Vakken", "DSPVakkenModelVakken", "MA_",
                                 "MB_VOLGORDE;MA_VOLGORDE", "DSPVakLeerlingPunten", "MA_ID",
                                 "Opgelet : er zijn %d reeksen leerlingpunten aan de vakonderdelen verbonden en die "
                                 "zullen verwijderd worden. Verder ?"})
{
    SetDefaultBrowserForm(S("TVakkenModelForm"));
    // Limited by MV_ID, so the blocks offered are those of the model whose subjects are shown.
    FBlokken = CreateLookup(cBlokProvider, "MB_ID", "MV_ID");
    FDetail->OnNewRecord = [this](TDataSet& dataSet) {
        if (TParam* model = FDetail->FindParam(S("MV_ID")))
            dataSet.FieldByName(S("MA_VAKKENMODEL_FK"))->SetValue(model->Value());
        dataSet.FieldByName(S("MA_WEGING"))->SetAsInteger(1);
        dataSet.FieldByName(S("MA_TOTAAL"))->SetAsString(S("+"));
    };
    FDetail->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"MA_CODE", "Code"}, {"MA_OMSCHRIJVING", "Omschrijving"},
                                  {"MA_AFDRUKOP", "Afdruk op"}, {"MA_TOTAAL", "Totaal"},
                                  {"MA_VOLGORDE", "Volgorde vak"}, {"MA_WEGING", "Weging"},
                                  {"MA_VAKKENBLOK_FK", "Vakkenblok"}, {"MB_CODE", "Vakkenblok"},
                                  {"MB_VOLGORDE", "Volgorde blok"}, {"MA_WEGINGMODEL", "Model weging"}});
        ToonVelden(dataSet, {S("MB_CODE"), S("MA_CODE"), S("MA_OMSCHRIJVING"), S("MA_AFDRUKOP"), S("MA_VOLGORDE"),
                             S("MA_WEGING"), S("MA_WEGINGMODEL")});
        Verplicht(dataSet, {"MA_CODE", "MA_OMSCHRIJVING", "MA_AFDRUKOP", "MA_VOLGORDE", "MA_WEGING",
                            "MA_VAKKENBLOK_FK"});
        // Attached after opening, when the field is there to carry it. Choosing a block in the
        // lookup editor changes this field and so leads to BlokGekozen.
        dataSet.FieldByName(S("MA_VAKKENBLOK_FK"))->OnChange = [this](TField&) { BlokGekozen(); };
    };
    AddEdit("&Code", "MA_CODE", 5);
    AddEdit("&Omschrijving", "MA_OMSCHRIJVING", 80);
    AddLookup("Va&kkenblok", "MA_VAKKENBLOK_FK", FBlokken, "MB_ID", "MB_CODE", "MB_OMSCHRIJVING");
    AddEdit("&Afdruk op", "MA_AFDRUKOP");
    AddEdit("Volgor&de", "MA_VOLGORDE");
    AddEdit("&Weging", "MA_WEGING");
    FinishLayout();
}

void TVakkenModelVakkenForm::BlokGekozen()
{
    // The grid shows the new block's code at once.
    TField* blok = FDetail->FieldByName(S("MA_VAKKENBLOK_FK"));
    if (blok->IsNull() || !FBlokken->Active())
        return;
    // Locate is skipped when the lookup already stands on the chosen block. If the id is not
    // found, the method stops before it can copy the code of whichever block happens to be
    // current.
    if (FBlokken->FieldByName(S("MB_ID"))->AsInteger() != blok->AsInteger()
        && !FBlokken->Locate(S("MB_ID"), QVariant(blok->AsInteger())))
        return;
    FDetail->FieldByName(S("MB_CODE"))->SetAsString(FBlokken->FieldByName(S("MB_CODE"))->AsString());
}

TVakOnderdelenForm::TVakOnderdelenForm(QWidget* parent)
    : TVakkenDetailForm(parent, {"Rapport Modellen Vakkenmodel Vakonderdelen", "Vakonderdelen", "DSPVakOnderdelen",
                                 "MN_", "MB_VOLGORDE;MA_VOLGORDE;MN_VOLGORDE", "DSPVakOnderdeelLeerlingPunten",
                                 "LP_VakOnderdeel_FK",
                                 "Opgelet : er zijn %d reeksen leerlingpunten aan het vakonderdeel verbonden en die "
                                 "zullen verwijderd worden. Verder ?"})
{
    FVakken = CreateLookup(cVakProvider, "MA_ID", "MV_ID");
    FIngVakken = CreateLookup(cIngVakProvider, "IV_ID", "IS_ID");
    // The two flags are stored together in MN_OPTIES; these calculated fields exist to give the
    // grid a column for each.
    FDetail->AddCalcField(S("MN_BLOKKEERINGAVE"), TFieldType::ftBoolean);
    FDetail->AddCalcField(S("MN_BEPERKTEEVALUATIE"), TFieldType::ftBoolean);
    FDetail->OnCalcFields = [](TDataSet& dataSet) {
        // Bit 0 blocks entry and bit 1 marks limited evaluation: the value 2 gives false and true,
        // 3 gives true for both.
        const int opties = dataSet.FieldByName(S("MN_OPTIES"))->AsInteger();
        dataSet.FieldByName(S("MN_BLOKKEERINGAVE"))->SetAsBoolean((opties & 1) != 0);
        dataSet.FieldByName(S("MN_BEPERKTEEVALUATIE"))->SetAsBoolean((opties & 2) != 0);
    };
    FDetail->OnNewRecord = [this](TDataSet& dataSet) {
        if (TParam* model = FDetail->FindParam(S("MV_ID")))
            dataSet.FieldByName(S("MN_VAKKENMODEL_FK"))->SetValue(model->Value());
        dataSet.FieldByName(S("MN_WEGING"))->SetAsInteger(1);
        // Subject parts start with "-", unlike blocks and subjects, which start with "+".
        // MN_OPTIES starts at 0, so both flags are off and this required field has a value.
        dataSet.FieldByName(S("MN_TOTAAL"))->SetAsString(S("-"));
        dataSet.FieldByName(S("MN_OPTIES"))->SetAsInteger(0);
    };
    FDetail->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"MN_CODE", "Code"}, {"MN_OMSCHRIJVING", "Omschrijving"}, {"MN_VAK_FK", "Vak"},
                                  {"MN_AFDRUKOP", "Afdruk op"}, {"MN_TOTAAL", "Totaal"},
                                  {"MN_VOLGORDE", "Volgorde onderdeel"}, {"MN_WEGING", "Weging"},
                                  {"MB_CODE", "Vakkenblok"}, {"MA_CODE", "Vak"}, {"MN_INGERICHTVAK_FK", "Ingericht vak"},
                                  {"IV_CODE", "Ingericht vak"}, {"MN_BLOKKEERINGAVE", "Blokkeer ingave"},
                                  {"MN_BEPERKTEEVALUATIE", "Beperkte evaluatie"}, {"MN_WEGINGMODEL", "Weging model"}});
        ToonVelden(dataSet, {S("MB_CODE"), S("MA_CODE"), S("MN_CODE"), S("MN_OMSCHRIJVING"), S("IV_CODE"),
                             S("MN_AFDRUKOP"), S("MN_VOLGORDE"), S("MN_WEGING"), S("MN_BEPERKTEEVALUATIE"),
                             S("MN_BLOKKEERINGAVE"), S("MN_WEGINGMODEL")});
        Verplicht(dataSet, {"MN_CODE", "MN_OMSCHRIJVING", "MN_VAK_FK", "MN_AFDRUKOP", "MN_WEGING", "MN_OPTIES"});
        dataSet.FieldByName(S("MN_VAK_FK"))->OnChange = [this](TField&) { VakGekozen(); };
        // Copies the code of the chosen taught subject into the row for the grid. The code is left
        // alone when the field is null, the lookup is closed or the id is not in it.
        dataSet.FieldByName(S("MN_INGERICHTVAK_FK"))->OnChange = [this](TField& field) {
            if (!field.IsNull() && FIngVakken->Active() && FIngVakken->Locate(S("IV_ID"), QVariant(field.AsInteger())))
                FDetail->FieldByName(S("IV_CODE"))->SetAsString(FIngVakken->FieldByName(S("IV_CODE"))->AsString());
        };
    };
    AddEdit("&Code", "MN_CODE", 5);
    AddEdit("&Omschrijving", "MN_OMSCHRIJVING", 80);
    AddLookup("Va&k", "MN_VAK_FK", FVakken, "MA_ID", "MA_CODE", "MA_OMSCHRIJVING");
    AddEdit("A&fdruk op", "MN_AFDRUKOP");
    AddEdit("Volgor&de", "MN_VOLGORDE");
    AddEdit("&Weging", "MN_WEGING");
    TQumoLookupEdit* ingVak = AddLookup("&Ingericht vak", "MN_INGERICHTVAK_FK", FIngVakken, "IV_ID", "IV_CODE",
                                        "IV_NAAMGEBRUIKER");
    // The taught subjects have their own screen, on the institution.
    ingVak->SetRecordForm(S(cIngVakForm), {S("IS_ID")});
    auto* blokkeer = new TQumoDBCheckFlags(this);
    blokkeer->setText(S("Ingave blokkeren"));
    // The 0 here pairs with mask 1 in OnCalcFields, and the 1 for the second check box with mask
    // 2. Both boxes work on the same field, so these numbers and masks must change together.
    blokkeer->Bind(FDSDetail, S("MN_OPTIES"), 0);
    AddEditor("", "CBBlokkeerIngave", blokkeer);
    auto* beperkt = new TQumoDBCheckFlags(this);
    beperkt->setText(S("Beperkte evaluatie"));
    beperkt->Bind(FDSDetail, S("MN_OPTIES"), 1);
    AddEditor("", "CBBeperkteEvaluatie", beperkt);
    FinishLayout();
}

// Works like BlokGekozen but copies two codes, since another subject can lie in another block.
// Both come from the same lookup row, so the lookup has to stand on the chosen subject before
// either is read.
void TVakOnderdelenForm::VakGekozen()
{
    TField* vak = FDetail->FieldByName(S("MN_VAK_FK"));
    if (vak->IsNull() || !FVakken->Active())
        return;
    if (FVakken->FieldByName(S("MA_ID"))->AsInteger() != vak->AsInteger()
        && !FVakken->Locate(S("MA_ID"), QVariant(vak->AsInteger())))
        return;
    FDetail->FieldByName(S("MA_CODE"))->SetAsString(FVakken->FieldByName(S("MA_CODE"))->AsString());
    FDetail->FieldByName(S("MB_CODE"))->SetAsString(FVakken->FieldByName(S("MB_CODE"))->AsString());
}
