/*
 * Maintains the periods of one model, found by institution and school year. The two lookups only
 * close the period list and refresh the state of the fetch action; Ophalen does the loading, in
 * the order model, MP_ID parameter, periods. That parameter stays set afterwards, and new periods
 * take their foreign key from it. FMaxVolgorde is recomputed after each fetch and raised after
 * each post, so that it can supply the order of the next new period. The fetch action is enabled
 * only while the periods are closed, so changing a lookup is what makes another fetch possible.
 */
#include "Frmtoetsrapportperiodes.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Toetsregels.h"
#include "Toetsschermen.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cModellenProvider = "DSPPeriodeModel";
constexpr auto cPeriodesProvider = "DSPPeriodeModelPeriodes";

// Bit positions within PE_OPTIES, not masks. Position 0 has the value 1 and position 7 the value
// 128, so a PE_OPTIES of 129 has both options on.
constexpr int cOptieGeblokkeerd = 0;
constexpr int cOptiePubliceren = 7;

} // namespace

TToetsenRapportPeriodesForm::TToetsenRapportPeriodesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Toets Toetsen rapportperiodes"));
    SetTabCaption(S("Toetsen rapportperiodes"));
    SetGroup(S("Toetsen"));
    SetDefaultBrowserForm(S("TToetsBrowseInstellingenForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);

    FModellen = CreateClientDataSet(S(cModellenProvider), S("CDSPeriodeModel"));
    FModellen->SetIDField(S("MP_ID"));
    FModellen->SetChangedByField(S("MP_VERANDERDDOOR"));
    FModellen->SetChangedOnField(S("MP_VERANDERDOP"));
    // NieuwModel fills exactly these six fields before it posts. A field added to this list needs
    // a value there too, or creating a model fails on the required check.
    FModellen->AfterOpen = [](TDataSet& dataSet) {
        for (const char* veld : {"MP_CODE", "MP_OMSCHRIJVING", "MP_INSTELLING_FK", "MP_VAN", "MP_TOT", "MP_FLAGS"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
    };

    FPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    FPeriodes->SetIDField(S("PE_ID"));
    FPeriodes->SetChangedByField(S("PE_VERANDERDDOOR"));
    FPeriodes->SetChangedOnField(S("PE_VERANDERDOP"));
    // These two booleans exist only on the client, to show the option bits as columns. Editing
    // goes through the check boxes bound to PE_OPTIES itself.
    FPeriodes->AddCalcField(S("PE_GEBLOKKEERD"), TFieldType::ftBoolean);
    FPeriodes->AddCalcField(S("PE_PUBLICEREN"), TFieldType::ftBoolean);
    // Splits the option bits for display. With PE_OPTIES at 128 the blocked column is false and
    // the publish column true; with 1 it is the other way round.
    FPeriodes->OnCalcFields = [](TDataSet& dataSet) {
        const int opties = dataSet.FieldByName(S("PE_OPTIES"))->AsInteger();
        dataSet.FieldByName(S("PE_GEBLOKKEERD"))->SetValue((opties & (1 << cOptieGeblokkeerd)) != 0);
        dataSet.FieldByName(S("PE_PUBLICEREN"))->SetValue((opties & (1 << cOptiePubliceren)) != 0);
    };
    FPeriodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PE_VOLGORDE", "&Volgorde"},
                                  {"PE_CODE", "&Code"},
                                  {"PE_OMSCHRIJVING", "&Omschrijving"},
                                  {"PE_GEBLOKKEERD", "Ingave blokkeren"},
                                  {"PE_PUBLICEREN", "Publiceren op website ouders"},
                                  {"PE_AFDRUKSCHAAL", "Schaal Afdruk"}});
        dataSet.SetGridCaptions({{"PE_VOLGORDE", "Volgorde"}, {"PE_CODE", "Code"}, {"PE_OMSCHRIJVING", "Omschrijving"}});
        // Everything is hidden first and five columns are then shown again, so a field added to
        // the provider stays out of sight until it is listed here.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* veld : {"PE_VOLGORDE", "PE_CODE", "PE_OMSCHRIJVING", "PE_GEBLOKKEERD", "PE_PUBLICEREN"})
            dataSet.FieldByName(S(veld))->SetVisible(true);
        dataSet.FieldByName(S("PE_CODE"))->SetRequired(true);
        // The column always follows the order.
        dataSet.FieldByName(S("PE_VOLGORDE"))->OnChange = [](TField& volgorde) {
            volgorde.DataSet()->FieldByName(S("PE_KOLOM"))->SetValue(volgorde.Value());
        };
    };
    // An open period list disables the fetch action, so closing it has to evaluate the action
    // again.
    FPeriodes->AfterClose = [this](TDataSet&) { UpdateOphalen(); };
    // Defaults for a new period, whether the user adds it or MaakStandaardPeriodes does. The
    // foreign key comes from the parameter the list was opened with, which ties the record to the
    // model on display.
    FPeriodes->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("PE_PERIODEMODEL_FK"))->SetValue(FPeriodes->ParamByName(S("MP_ID"))->Value());
        dataSet.FieldByName(S("PE_OPTIES"))->SetAsInteger(0);
        dataSet.FieldByName(S("PE_VOLGORDE"))->SetAsInteger(Toetsregels::NieuwePeriodeVolgorde(FMaxVolgorde));
        dataSet.FieldByName(S("PE_AFDRUKSCHAAL"))->SetAsInteger(Toetsregels::NieuwePeriodeAfdrukschaal);
        dataSet.FieldByName(S("PE_TYPEPERIODE"))->SetAsInteger(0);
        dataSet.FieldByName(S("PE_TOTAALTYPE"))->SetAsInteger(0);
        dataSet.FieldByName(S("PE_RELATIEVESCHAAL"))->SetAsString(S("-"));
    };
    // Only ever raises the maximum: with 10 stored, posting order 12 makes it 12 and posting order
    // 3 leaves it at 10. The next new period therefore reckons with periods added since the fetch.
    FPeriodes->AfterPost = [this](TDataSet& dataSet) {
        FMaxVolgorde = qMax(FMaxVolgorde, dataSet.FieldByName(S("PE_VOLGORDE"))->AsInteger());
    };
    TDataSource* periodes = CreateDataSource(FPeriodes);
    SetMainDataSource(periodes);
    SetStatusFields({S("PE_CODE"), S("PE_OMSCHRIJVING")});
    AddReportDef(S("Toetsen rapportperiodes"), S("toetsenrapportperiodes.arf"), true);

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBPeriodes"));
    // Created after the data set handlers are attached, which is why UpdateOphalen tests this
    // pointer before using it.
    FOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    auto* instellingLabel = new QLabel(S("&Instelling"), top);
    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), top);
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_NAAMGEBRUIKER"));
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    // The buddy is the inner editor, so the label's shortcut key puts the focus where the user can
    // type.
    instellingLabel->setBuddy(FInstelling->Editor());
    auto* schooljaarLabel = new QLabel(S("&Schooljaar"), top);
    FSchooljaar = Named<TQumoCustomLookupEdit>(S("LUSchooljaar"), top);
    FSchooljaar->SetLookupDataSet(FSchooljaren, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FSchooljaar->OnChange = [this] { SchooljaarGewijzigd(); };
    schooljaarLabel->setBuddy(FSchooljaar->Editor());
    auto* ophalen = Basescreens::ActionButton(top, FOphalen, S("BOphalen"));
    topLayout->addWidget(instellingLabel);
    topLayout->addWidget(FInstelling, 1);
    topLayout->addWidget(schooljaarLabel);
    topLayout->addWidget(FSchooljaar);
    topLayout->addWidget(ophalen);

    auto* grid = Named<TQumoDBgrid>(S("GRPeriodes"), this);
    grid->SetDataSource(periodes);
    // The grid serves for choosing a record; the entry fields below it edit the current record
    // through the same data source.
    grid->SetReadOnly(true);
    auto* fiche = new QWidget(this);
    auto* form = new QFormLayout(fiche);
    Basescreens::FieldEdit(form, fiche, periodes, "PE_VOLGORDE", "EDVolgorde");
    Basescreens::FieldEdit(form, fiche, periodes, "PE_CODE", "EDCode");
    Basescreens::FieldEdit(form, fiche, periodes, "PE_OMSCHRIJVING", "EDOmschrijving");
    // Each check box edits one bit of PE_OPTIES. The bit constants are the ones OnCalcFields uses,
    // so the box and the grid column show the same option.
    for (const auto& [bit, tekst, naam] : {std::tuple{cOptieGeblokkeerd, "Ingave blokkeren", "CBGeblokkeerd"},
                                           std::tuple{cOptiePubliceren, "Publiceren op website ouders", "CBPubliceren"}}) {
        auto* optie = Named<TQumoDBCheckFlags>(S(naam), fiche);
        optie->setText(S(tekst));
        optie->Bind(periodes, S("PE_OPTIES"), bit);
        form->addRow(QString(), optie);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(top);
    layout->addWidget(grid, 1);
    layout->addWidget(fiche);
    resize(800, 550);
}

// Both lookups need open data sets. The school years must be open before the year containing the
// work date can be found and preselected.
void TToetsenRapportPeriodesForm::InitDataModule()
{
    FInstellingen->Open();
    FSchooljaren->Open();
    FSchooljaar->SetLookupID(Dbchecks::GetSchooljaarIDFrom(FSchooljaren, Adminprefs::WerkDatum().date()));
    UpdateOphalen();
}

void TToetsenRapportPeriodesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
}

// The model number is read from the parameter of the period list, not from the model cursor, so
// the report follows the periods that were fetched last.
void TToetsenRapportPeriodesForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=") + QString::number(FInstelling->GetLookupID())
           << S("SJ_ID=") + QString::number(FSchooljaar->GetLookupID())
           << S("MP_ID=") + FPeriodes->ParamByName(S("MP_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The open periods belong to a model of the previous institution, so they are closed before the
// models are reloaded for the new one. The action is then updated explicitly, so its state is
// right even if there was no list to close.
void TToetsenRapportPeriodesForm::InstellingGewijzigd()
{
    FPeriodes->Close();
    FModellen->RefreshParam(S("IS_ID"), FInstelling->GetLookupID());
    UpdateOphalen();
}

// The models are selected by institution and can stay as they are; Ophalen searches among them for
// the model of the new year.
void TToetsenRapportPeriodesForm::SchooljaarGewijzigd()
{
    FPeriodes->Close();
    UpdateOphalen();
}

// Fetching needs an institution, a school year and a closed period list. An id of 0 or lower
// counts as nothing chosen.
void TToetsenRapportPeriodesForm::UpdateOphalen()
{
    if (FOphalen)
        FOphalen->setEnabled(FInstelling && FInstelling->GetLookupID() > 0 && FSchooljaar->GetLookupID() > 0
                             && !FPeriodes->Active());
}

// Finds or creates the model, then opens its periods. It returns without opening anything when the
// school year is not found or the user declines to create the model.
void TToetsenRapportPeriodesForm::Ophalen()
{
    // The models may not have been opened yet by a change of institution, and the search below
    // needs them.
    if (!FModellen->Active()) {
        FModellen->ParamByName(S("IS_ID"))->SetValue(FInstelling->GetLookupID());
        FModellen->Open();
    }
    // Locate does more than test: it puts the school year cursor on the chosen year, and both the
    // code read below and NieuwModel depend on that position.
    if (!FSchooljaren->Locate(S("SJ_ID"), FSchooljaar->GetLookupID()))
        return;
    const QString sjCode = FSchooljaren->FieldByName(S("SJ_CODE"))->AsString().trimmed();
    // After this block the model cursor stands on the right record either way, on the one found or
    // on the one just posted, so MP_ID can be read from it.
    if (!FModellen->Locate(S("MP_CODE"), Toetsregels::PeriodeModelCode(sjCode))) {
        if (Qumodlg::MessageDlg(Toetsregels::PeriodeModelVraag(sjCode), mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
            return;
        NieuwModel();
    }
    FPeriodes->Close();
    // A parameter value takes effect when the data set opens, so it is set between Close and Open.
    FPeriodes->ParamByName(S("MP_ID"))->SetValue(FModellen->FieldByName(S("MP_ID"))->Value());
    FPeriodes->Open();
    PeriodesGeopend();
}

// Expects the school year cursor on the chosen year, as Ophalen leaves it, and copies the validity
// dates from there. It ends with the model cursor on the posted record. A school year code that is
// not a number reaches the description as 0, because toInt returns 0 on failure.
void TToetsenRapportPeriodesForm::NieuwModel()
{
    const QString sjCode = FSchooljaren->FieldByName(S("SJ_CODE"))->AsString().trimmed();
    FModellen->Append();
    FModellen->FieldByName(S("MP_INSTELLING_FK"))->SetValue(FInstelling->GetLookupID());
    FModellen->FieldByName(S("MP_CODE"))->SetAsString(Toetsregels::PeriodeModelCode(sjCode));
    FModellen->FieldByName(S("MP_OMSCHRIJVING"))->SetAsString(Toetsregels::PeriodeModelOmschrijving(sjCode.toInt()));
    FModellen->FieldByName(S("MP_VAN"))->SetValue(FSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->Value());
    FModellen->FieldByName(S("MP_TOT"))->SetValue(FSchooljaren->FieldByName(S("SJ_GELDIGTOT"))->Value());
    FModellen->FieldByName(S("MP_FLAGS"))->SetAsInteger(Toetsregels::PeriodeModelFlags);
    FModellen->Post();
}

// Collects the orders of the fetched periods, which moves the cursor through the whole list, and
// returns to the first record afterwards.
void TToetsenRapportPeriodesForm::PeriodesGeopend()
{
    QList<int> volgordes;
    for (FPeriodes->First(); !FPeriodes->Eof(); FPeriodes->Next())
        volgordes << FPeriodes->FieldByName(S("PE_VOLGORDE"))->AsInteger();
    FPeriodes->First();
    // The maximum must be known before standard periods are offered, because each Append asks
    // OnNewRecord for an order based on it.
    FMaxVolgorde = Toetsregels::MaxVolgorde(volgordes);
    UpdateOphalen();
    if (!volgordes.isEmpty())
        return;
    if (Qumodlg::MessageDlg(Toetsregels::StandaardPeriodesVraag(), mtConfirmation, {mbYes, mbNo}, 0) == mrYes)
        MaakStandaardPeriodes();
}

// Append first runs OnNewRecord, which fills the model key, options and print scale; the code,
// description and order are then set from the standard list, replacing the proposed order. Each
// record is posted separately, so AfterPost keeps FMaxVolgorde in step.
void TToetsenRapportPeriodesForm::MaakStandaardPeriodes()
{
    for (const Toetsregels::TStandaardPeriode& periode : Toetsregels::StandaardPeriodes()) {
        FPeriodes->Append();
        FPeriodes->FieldByName(S("PE_CODE"))->SetAsString(periode.Code);
        FPeriodes->FieldByName(S("PE_OMSCHRIJVING"))->SetAsString(periode.Omschrijving);
        FPeriodes->FieldByName(S("PE_VOLGORDE"))->SetAsInteger(periode.Volgorde);
        FPeriodes->Post();
    }
    FPeriodes->First();
}
