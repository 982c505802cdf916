/*
 * Shows the print models of the points model chosen in the master browser and lets the user edit
 * one in the fields below the grid. Master keys tie the model list to that points model, and the
 * report forms and remark types to its institution. Options of the points model decide which type
 * values are offered, and the type decides which export map a row holds, so a type change wipes
 * the stored form and map. EditMap joins the stored map, the points model's spreadsheet and the
 * form's column description in a dialog, and writes the map back only on acceptance.
 */
#include "models/Frmafdrukmodel.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Rapportformulier.h"
#include "Rekenblad.h"
#include "Rekenbladexport.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "forms/Frmexportmap.h"
#include "models/Modelfiche.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// School-year order, not calendar order. The month boxes store the position in this list, so
// September is 0 and Juni is 9; inserting or moving a name would change the meaning of rows
// already stored.
const QStringList cMaanden{S("September"), S("Oktober"), S("November"), S("December"), S("Januari"),
                           S("Februari"), S("Maart"),    S("April"),    S("Mei"),      S("Juni")};

// Null becomes -1 because 0 is a real type ("Individueel rapport" of the old kind) and must stay
// distinct from "not filled in".
int TypeVan(const TField* field)
{
    return field->IsNull() ? -1 : field->AsInteger();
}

// Tests for a closed or empty data set before the field is touched, and answers -1 then, the same
// value as for a null type.
int HuidigType(TDataSet& dataSet)
{
    return dataSet.Active() && !dataSet.IsEmpty() ? TypeVan(dataSet.FieldByName(QStringLiteral("MR_TYPE"))) : -1;
}

// A blob can be non-null and still hold zero bytes; both cases count as empty here, so nobody is
// asked to confirm wiping nothing and no map is loaded from it.
bool Bezet(const TField* field)
{
    return !field->IsNull() && !field->AsBytes().isEmpty();
}

} // namespace

// The data set handlers installed first use FAEdit and FType, which are created further down.
// FModellen must therefore stay closed until the constructor has built them.
TAfdrukModelForm::TAfdrukModelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport Afdrukmodellen"));
    SetGroup(S("Rapporten"));
    SetTabCaption(S("Afdrukmodellen"));
    SetDefaultBrowserForm(S("TBrowsePuntenModelForm"));

    FFormulieren = CreateClientDataSet(S("DSPSelectRapportFormulier"));
    FFormulieren->SetIDField(S("RF_ID"));
    FFormulieren->SetReadOnly(true);
    // Forms and remark types hang on the institution (IS_ID), while the print models below hang on
    // the points model (MU_ID); the master has to supply both keys.
    SetMasterKey(FFormulieren, S("IS_ID"));
    FMemoTypes = CreateClientDataSet(S("DSPSelectISParam"));
    FMemoTypes->SetIDField(S("P_ID"));
    FMemoTypes->SetReadOnly(true);
    FMemoTypes->Sort(S("P_CODE"));
    FMemoTypes->ParamByName(S("P_TYPE"))->SetAsString(S("LBMM"));
    // Only the remark types meant for report cards.
    FMemoTypes->AddNamedFilter(S("Rapport opmerkingen"), S("P_EXTRA = 'R'"), false, 0, true);
    SetMasterKey(FMemoTypes, S("IS_ID"));
    // Gets no master key: EditMap fills in MU_ID itself and reopens this set each time a map is
    // edited.
    FSpreadsheet = CreateClientDataSet(S("DSPPuntenSpreadSheet"));
    FSpreadsheet->SetReadOnly(true);

    FModellen = CreateClientDataSet(S("DSPAfdrukModellen"));
    FModellen->SetIDField(S("MR_ID"));
    FModellen->SetChangedByField(S("MR_VERANDERDDOOR"));
    FModellen->SetChangedOnField(S("MR_VERANDERDOP"));
    FModellen->Sort(S("MR_CODE"));
    FModellen->OnNewRecord = [this](TDataSet& dataSet) { NewRecord(dataSet); };
    // The type choices depend on the master's current points model, so they are brought up to date
    // before the rows are read and shown through the combo box.
    FModellen->BeforeOpen = [this](TDataSet&) { ControleerSoort(); };
    // Each row brings its own starting type. Without this reset a type change would be compared
    // with the type of the row visited before.
    FModellen->AfterScroll = [this](TDataSet& dataSet) {
        FVorigType = HuidigType(dataSet);
        UpdateActies();
    };
    FModellen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"MR_CODE", "Code"},
                                  {"MR_OMSCHRIJVING", "Omschrijving"},
                                  {"MR_VAN", "Van"},
                                  {"MR_TOT", "Tot"},
                                  {"MR_TYPE", "Type"},
                                  {"MR_FORMULIER_FK", "Formulier ID"},
                                  {"MR_FORMULIER", "Formulier"},
                                  {"MR_DEFINITIE", "Definitie"},
                                  {"MR_DIRTY", "Opnieuw aanmaken ?"},
                                  {"MR_RAPPORTMEMOTYPE_FKP", "Rapport memo type"},
                                  {"MR_FLAGS", "Vlaggen"},
                                  {"MR_LEERKRACHTVANMAAND", "Toon aan leerkrachten vanaf maand"},
                                  {"MR_OUDERSVANMAAND", "Toon aan ouders vanaf maand"},
                                  {"MR_AFDRUKAWEZIGHEDENVAN", "Afdruk afwezigheden vanaf"},
                                  {"MR_AFDRUKAFWEZIGHEDENTOT", "Afdruk afwezigheden tot"}});
        const QStringList zichtbaar{S("MR_CODE"), S("MR_OMSCHRIJVING"), S("MR_VAN"), S("MR_TOT")};
        // The grid shows just these four columns; the other fields are hidden there but remain
        // available to the edit fields and to the code.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(zichtbaar.contains(dataSet.Fields(i)->FieldName()));
        for (const char* veld : {"MR_CODE", "MR_OMSCHRIJVING", "MR_VAN", "MR_TOT", "MR_TYPE"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        dataSet.FieldByName(S("MR_VAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("MR_TOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // Another type empties the form and the map, after the user agreed
        // when there was something to lose; any other answer keeps the type.
        dataSet.FieldByName(S("MR_TYPE"))->OnValidate = [this](TField& field) {
            // NewRecord sets FVorigType before it assigns the field, so a default value passes
            // here without a question.
            if (TypeVan(&field) == FVorigType)
                return;
            // With FVorigType 2, choosing 3 asks for confirmation only when a form or a map is
            // stored. "No" and "Cancel" both end in EAbort, which stops the change before OnChange
            // can clear anything.
            if ((Bezet(FModellen->FieldByName(S("MR_FORMULIER"))) || Bezet(FModellen->FieldByName(S("MR_DEFINITIE"))))
                && Qumodlg::MessageDlg(S("Deze actie zal het formulier wissen. Wenst U het formulier te wissen ?"),
                                       mtWarning, mbYesNoCancel)
                       != mrYes)
                throw EAbort();
        };
        // Runs once the new value has been let through. The baseline moves along, so going from 2
        // to 3 and back to 2 compares the second step with 3; both blobs are empty by then and no
        // second question comes, unless a new map was made in between.
        dataSet.FieldByName(S("MR_TYPE"))->OnChange = [this](TField& field) {
            if (TypeVan(&field) == FVorigType)
                return;
            FVorigType = TypeVan(&field);
            FModellen->FieldByName(S("MR_FORMULIER"))->Clear();
            FModellen->FieldByName(S("MR_DEFINITIE"))->Clear();
        };
        // Sets the baseline for the row the data set opens on, so that it does not depend on a
        // scroll event being raised during opening.
        FVorigType = HuidigType(dataSet);
        UpdateActies();
    };
    // Cancelling puts the stored type back in the row, and the baseline has to follow. After a
    // cancelled change from 2 to 3 it would otherwise stay 3, and choosing 3 again would skip both
    // the question and the clearing.
    FModellen->AfterCancel = [this](TDataSet& dataSet) { FVorigType = HuidigType(dataSet); };
    FDSModellen = CreateDataSource(FModellen);
    SetMainDataSource(FDSModellen);
    SetMasterKey(FModellen, S("MU_ID"));
    SetStatusFields({S("MR_CODE"), S("MR_OMSCHRIJVING")});

    FAEdit = Named<QAction>(S("AEdit"), S("Be&werken"), this);
    FAEdit->setToolTip(S("Formulier bewerken"));
    connect(FAEdit, &QAction::triggered, this, Guarded([this] { EditMap(); }));

    auto* tools = CreateRecordToolBar(QString());
    auto* grid = Schermdelen::Grid(this, "GRAfdrukModellen", FDSModellen);
    // Changes are made in the fields under the grid, which share its data source and so follow the
    // selected row.
    grid->SetReadOnly(true);

    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Modelfiche::AddModelFields(form, fiche, FDSModellen, S("MR_"), "V&an", "&Tot");
    FType = Schermdelen::Veld<TQumoDBComboBox>(fiche, "CBMR_TYPE", FDSModellen, "MR_TYPE");
    Modelfiche::AddRow(form, fiche, "T&ype", "CBMR_TYPE", FType);

    // Builds one lookup row: the edit shows the code and binds the field, and the label beside it
    // shows the description that goes with the chosen ID.
    const auto lookup = [&](const char* caption, const char* field, TQumoClientDataSet* data, const char* id,
                            const char* code, const char* label, const char* formClass) {
        auto* box = new QWidget(fiche);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        auto* edit = Named<TQumoLookupEdit>(S("LE") + S(field), box);
        edit->SetLookupDataSet(data, S(id), S(code));
        edit->Bind(FDSModellen, S(field));
        auto* tekst = Named<QLabel>(S("L") + S(field), box);
        row->addWidget(edit);
        row->addWidget(tekst, 1);
        // The handler outlives the parameters of this lambda, so the field names are copied into
        // strings that it captures by value.
        const QString idVeld = S(id);
        const QString labelVeld = S(label);
        // Any handler already on the edit is kept and called first; plain assignment would drop
        // it.
        const auto vorige = edit->OnChange;
        edit->OnChange = [vorige, edit, tekst, data, idVeld, labelVeld, this] {
            if (vorige)
                vorige();
            const qint64 waarde = edit->GetLookupID();
            // A negative ID means that nothing is chosen. The label is then emptied, as it is
            // while the lookup data is closed, so that no description of an earlier row lingers.
            tekst->setText(waarde < 0 || !data->Active() ? QString()
                                                          : data->Lookup(idVeld, QVariant(waarde), labelVeld).toString());
            UpdateActies();
        };
        edit->SetRecordForm(S(formClass), {S("IS_ID")});
        Modelfiche::AddRow(form, fiche, caption, (S("P") + S(field)).toUtf8().constData(), box);
    };
    lookup("Fo&rmulier", "MR_FORMULIER_FK", FFormulieren, "RF_ID", "RF_CODE", "RF_OMSCHRIJVING",
           "TRapportFormulierenForm");
    lookup("Type memo o&pmerking", "MR_RAPPORTMEMOTYPE_FKP", FMemoTypes, "P_ID", "P_CODE", "P_OMSCHRIJVING",
           "TISParamsForm");

    // Both check boxes live in the one field MR_FLAGS and are told apart by the last argument, 0
    // here and 1 for the teachers' box. A new record starts with the field at 0.
    auto* ouders = Schermdelen::Vlag(fiche, "CBPubliceren", S("Publiceren op website ouders"), FDSModellen,
                                     "MR_FLAGS", 0);
    form->addRow(QString(), ouders);
    auto* leerkrachten =
        Schermdelen::Vlag(fiche, "CBLeerkrachten", S("Toon aan leerkrachten"), FDSModellen, "MR_FLAGS", 1);
    form->addRow(QString(), leerkrachten);
    for (const auto& [caption, veld] : {std::pair{"Toon aan leerkrachten vanaf maand", "MR_LEERKRACHTVANMAAND"},
                                        std::pair{"Toon aan ouders vanaf maand", "MR_OUDERSVANMAAND"}}) {
        auto* maand = Named<TQumoDBComboBox>(S("CB") + S(veld), fiche);
        maand->SetItems(cMaanden);
        // Makes the box keep the position instead of the month name, which is why NewRecord can
        // write 0 for September.
        maand->SetStoreIndex(true);
        maand->Bind(FDSModellen, S(veld));
        Modelfiche::AddRow(form, fiche, caption, (S("CB") + S(veld)).toUtf8().constData(), maand);
    }
    auto* bewerken = Named<QPushButton>(S("BEdit"), FAEdit->text(), fiche);
    bewerken->setToolTip(FAEdit->toolTip());
    connect(bewerken, &QPushButton::clicked, FAEdit, &QAction::trigger);
    // The button copies the enabled state only when the action reports a change. The UpdateActies
    // call at the end of the constructor must come after this connection, or the button would
    // start enabled while the action is not.
    connect(FAEdit, &QAction::changed, bewerken, [this, bewerken] { bewerken->setEnabled(FAEdit->isEnabled()); });
    form->addRow(QString(), bewerken);

    // Field edits, row changes and state changes all re-evaluate the edit action, since each of
    // them can fill or empty the form reference it depends on.
    FDSModellen->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };
    FDSModellen->OnStateChange = [this](TDataSource&) { UpdateActies(); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    UpdateActies();
}

TAfdrukModelForm::~TAfdrukModelForm() = default;

// Searches from the master browser's source for a data source that has IS_ID. The result can be
// null, and callers test for that.
TDataSource* TAfdrukModelForm::Instelling() const
{
    return FindDataSourceWithField(MasterBrowserSource(), S("IS_ID"));
}

void TAfdrukModelForm::DoSetMasterBrowser(TDataSource* master)
{
    // A non-null master is refused when neither the current master source nor the chain of the new
    // one offers an institution. The check precedes the base class call, so a refused master is
    // not passed on. A null master, which detaches the form, goes through.
    if (master && !Instelling() && !FindDataSourceInChain(master, S("IS_ID")))
        Qumoutils::RaiseClientError(S("Kan geen instellingsNummer bepalen."));
    ControleerSoort();
    TQumoDBForm::DoSetMasterBrowser(master);
    if (TQumoForm* browser = GetMasterBrowserForm(); browser && master)
        browser->SetGroup(Group());
}

// Without a usable master row the answer is true, so the form then offers the types of the current
// kind.
bool TAfdrukModelForm::NieuwModel() const
{
    TDataSource* bron = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("MU_OPTIES")) : nullptr;
    if (!bron || !bron->DataSet() || !bron->DataSet()->Active() || bron->DataSet()->IsEmpty())
        return true;
    // Only the bit with value 2 counts: MU_OPTIES 5 (binary 101) gives 0 and thus the current
    // kind, 6 (binary 110) gives 2 and thus the old kind.
    return (bron->DataSet()->FieldByName(S("MU_OPTIES"))->AsInteger() & 2) == 0;
}

// Called from several places because the master's row can change between them; FSoort makes the
// repeated calls cheap and leaves the combo box alone while the kind stays the same.
void TAfdrukModelForm::ControleerSoort()
{
    const int soort = NieuwModel() ? 1 : 0;
    if (soort == FSoort)
        return;
    FSoort = soort;
    // Both kinds show the same two captions but store different values: 2 and 3 for the current
    // kind, 0 and 1 for the old one. A stored type therefore also tells the kind, and EditMap
    // relies on that.
    FType->SetItems({S("Individueel rapport"), S("Overzichtslijst klas")},
                    soort == 1 ? QStringList{S("2"), S("3")} : QStringList{S("0"), S("1")});
}

void TAfdrukModelForm::NewRecord(TDataSet& dataSet)
{
    // The choices must match the kind before the default type is set below, otherwise the combo
    // box would not have that value in its list.
    ControleerSoort();
    dataSet.FieldByName(S("MR_DIRTY"))->SetAsString(S("-"));
    dataSet.FieldByName(S("MR_VAN"))->SetAsDate(Adminprefs::StartOfWerkJaar());
    dataSet.FieldByName(S("MR_TOT"))->SetAsDate(Admtypes::EndOfZerozu);
    // The institution is filled in only when the master has a current row; otherwise the field
    // keeps what the data set gave it.
    if (TDataSource* instelling = Instelling())
        if (TDataSet* data = instelling->DataSet(); data && data->Active() && !data->IsEmpty())
            dataSet.FieldByName(S("MR_INSTELLING_FK"))->SetValue(data->FieldByName(S("IS_ID"))->Value());
    // Takes the points model from the same parameter that selects the list, so the new row belongs
    // to the models on screen.
    if (TParam* model = FModellen->FindParam(S("MU_ID")))
        dataSet.FieldByName(S("MR_PUNTENMODEL_FK"))->SetValue(model->Value());
    // The baseline goes first and the field second. In this order OnValidate and OnChange see no
    // difference and return at once; the other way round the default would count as a type change.
    FVorigType = NieuwModel() ? 2 : 0;
    dataSet.FieldByName(S("MR_TYPE"))->SetAsInteger(FVorigType);
    dataSet.FieldByName(S("MR_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("MR_LEERKRACHTVANMAAND"))->SetAsInteger(0);
    dataSet.FieldByName(S("MR_OUDERSVANMAAND"))->SetAsInteger(0);
}

void TAfdrukModelForm::UpdateActies()
{
    const bool open = FModellen->Active() && !FModellen->IsEmpty();
    // The open test comes first in the condition because the field can be read only from an open
    // data set with a row. The form must be chosen as well, since its column description feeds the
    // dialog.
    FAEdit->setEnabled(open && NieuwModel() && !FModellen->FieldByName(S("MR_FORMULIER_FK"))->IsNull());
}

void TAfdrukModelForm::EditMap()
{
    // This method is public and can be called without the action, so the action's condition is
    // checked here too.
    if (!FAEdit->isEnabled())
        return;
    const int type = FModellen->FieldByName(S("MR_TYPE"))->AsInteger();
    // Types 0 and 1 belong to the old kind and have no export map to edit here.
    if (type != 2 && type != 3)
        return;
    const int puntenModel = FModellen->FieldByName(S("MR_PUNTENMODEL_FK"))->AsInteger();
    auto rekenblad = std::make_unique<TRekenBlad>();
    bool gelezen = true;
    try {
        // Closing first makes the new MU_ID take effect and reads the spreadsheet afresh, even
        // when the same points model was used just before.
        FSpreadsheet->Close();
        FSpreadsheet->ParamByName(S("MU_ID"))->SetAsInteger(puntenModel);
        FSpreadsheet->Open();
    } catch (const EServerError&) {
        // The spreadsheet stays empty when the server cannot give it.
        gelezen = false;
    }
    if (gelezen) {
        // Two cases are kept apart: no row for this points model is an internal error, while a row
        // without content means the spreadsheet has yet to be generated. A failed read reaches
        // neither and carries on with an empty sheet.
        if (FSpreadsheet->IsEmpty())
            Qumoutils::RaiseClientError(S("Interne fout: Kon het rekenblad voor puntenmodel %d niet vinden"),
                                        {puntenModel});
        TField* blob = FSpreadsheet->FieldByName(S("MU_SPREADSHEET"));
        if (!Bezet(blob))
            Qumoutils::RaiseClientError(S("Fout: het rekenblad voor het puntenmodel %d werd nog niet gegenereerd."),
                                        {puntenModel});
        rekenblad->LoadFromBlobField(*blob);
    }
    // One field holds the map for both types, in a different class for each, which is why a type
    // change has to clear it.
    TField* definitie = FModellen->FieldByName(S("MR_DEFINITIE"));
    std::unique_ptr<TBaseRekenBladExportOptions> opties;
    if (type == 2) {
        auto perRij = std::make_unique<TRekenBladExportOptions>();
        if (Bezet(definitie)) {
            perRij->LoadFromBlobField(*definitie);
            // The loaded columns are bound to the column information of the sheet read above, so
            // the sheet must be loaded before this step. A new map has no columns to bind.
            for (int i = 0; i < perRij->ExportCols().Count(); ++i)
                perRij->ExportCols().Items(i)->BindCol(rekenblad->ColInfo());
        }
        opties = std::move(perRij);
    } else {
        auto overzicht = std::make_unique<TOverzichtRekenBladExportOptions>();
        if (Bezet(definitie)) {
            overzicht->LoadFromBlobField(*definitie);
            // An overview map places its cells by column and by row, so both are bound, for the
            // export cells as well as the summary cells.
            for (TExportCells* cellen : {&overzicht->ExportCells(), &overzicht->SummaryCells()})
                for (int i = 0; i < cellen->Count(); ++i) {
                    cellen->Items(i)->BindCol(rekenblad->ColInfo());
                    cellen->Items(i)->BindRow(rekenblad->RowInfo());
                }
        }
        opties = std::move(overzicht);
    }
    TKolombeschrijvingen kolommen;
    const int formulier = FModellen->FieldByName(S("MR_FORMULIER_FK"))->AsInteger();
    if (!FFormulieren->Active())
        FFormulieren->Open();
    // Locate also moves the cursor, and the column description is then read from the row it found.
    // A form that is not in the institution's list stops the edit before a dialog opens.
    if (!FFormulieren->Locate(S("RF_ID"), QVariant(formulier)))
        Qumoutils::RaiseClientError(S("Kon de kolombeschrijving van het geselecteerde formulier niet vinden"));
    kolommen.LoadFromBlobField(*FFormulieren->FieldByName(S("RF_KOLOMBESCHRIJVING")));

    bool ok = false;
    if (type == 2) {
        TRekenBladExportMapEditForm dialoog(this);
        // The cast is sound because the same type test chose the class above. The dialog gets
        // plain pointers; the map, the sheet and the columns are declared outside this block and
        // outlive it.
        dialoog.SetMap(static_cast<TRekenBladExportOptions*>(opties.get()));
        dialoog.SetRekenBlad(rekenblad.get());
        dialoog.SetKolommen(&kolommen);
        ok = dialoog.exec() == QDialog::Accepted;
    } else {
        TOverzichtRekenBladExportMapEditForm dialoog(this);
        dialoog.SetMap(static_cast<TOverzichtRekenBladExportOptions*>(opties.get()));
        dialoog.SetRekenBlad(rekenblad.get());
        dialoog.SetKolommen(&kolommen);
        ok = dialoog.exec() == QDialog::Accepted;
    }
    // Whatever the dialog did to the map is dropped with it, and the record keeps its state.
    if (!ok)
        return;
    // Edit mode starts only after acceptance, and a row already being inserted or edited stays as
    // it is. The map goes into the record but is not posted here, so the user can still cancel it.
    if (FModellen->State() != dsInsert && FModellen->State() != dsEdit)
        FModellen->Edit();
    opties->SaveToBlobField(*definitie);
}
