/*
 * Wires the staff group screens to their server providers: the constructors create the datasets,
 * hang labels, defaults and checks on their events and lay out the controls, and InitDataModule
 * opens the lists a screen starts with. Required values are tested in BeforePost, so a failed test
 * raises before the record is posted. In the member screen a person picked in the lookup is copied
 * into the row being edited. The bulk screen leaves the shared work to its base class and supplies
 * the job number, the provider, the job's values and the key field of the group.
 */
#include "Frmpersgroep.h"

#include "Ficheoverzicht.h"
#include "Veldrijen.h"
#include "Adminprefs.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cPersGroepenProvider = "DSPPersGroepen";
constexpr auto cPersGroepProvider = "DSPPersGroep";
constexpr auto cLedenProvider = "DSPPersGroepLeden";
constexpr auto cPersoneelProvider = "DSPPersoneelsleden";
constexpr auto cInstellingProvider = "DSPInstellingSel";
constexpr auto cToewijzingProvider = "DSPPrsPersGroep";
constexpr int cJobToewijzing = 204;

// Shared by the overview and the fiche, so both show the same labels and hide the same technical
// fields. It runs from AfterOpen because the fields are looked up in the opened dataset.
void SetGroepLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"PP_CODE", "Code"}, {"PP_OMSCHRIJVING", "Omschrijving"}});
    dataSet.HideFields({"PP_ID", "PP_CHANGEDBY", "PP_CHANGEDON"});
}

} // namespace

// --- overview

ToPersGroepForm::ToPersGroepForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Personeelsgroepen"));
    SetGroup(S(Pricelistconst::Groep));
    CDSPersGroepen = CreateClientDataSet(S(cPersGroepenProvider), S("CDSPersGroepen"));
    CDSPersGroepen->SetIDField(S("PP_ID"));
    CDSPersGroepen->AfterOpen = [](TDataSet& dataSet) { SetGroepLabels(dataSet); };
    GRPersGroepen = Ficheoverzicht::Bouw(*this, CDSPersGroepen, TfPersGroepForm::StaticClassName(),
                                         S("TBPersGroepen"), S("GRPersGroepen"));
    AddFormLink(S("Personeel"), S("&Personeel"), TfPersGroepLidForm::StaticClassName());
    AddFormLink(S("Toewijzing personeel"), S("&Toewijzing personeel"), TPrsToGrpForm::StaticClassName());
}

void ToPersGroepForm::InitDataModule()
{
    CDSPersGroepen->Open();
}

// --- one group

TfPersGroepForm::TfPersGroepForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Personeelsgroep"));
    SetGroup(S(Pricelistconst::Groep));
    CDSPersGroep = CreateClientDataSet(S(cPersGroepProvider), S("CDSPersGroep"));
    CDSPersGroep->SetIDField(S("PP_ID"));
    CDSPersGroep->AfterOpen = [](TDataSet& dataSet) { SetGroepLabels(dataSet); };
    // A code of nothing but blanks counts as empty here. The trimmed text serves the test only;
    // the field keeps what was typed.
    CDSPersGroep->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("PP_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van de personeelsgroep is verplicht."));
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSPersGroep, S("PP_ID"));

    auto* tools = Named<QToolBar>(S("TBPersGroep"), this);
    tools->addActions(RecordActions());
    auto* form = new QFormLayout;
    Veldrijen::Edits(*form, this, source, {{"PP_CODE", "EDCode"}, {"PP_OMSCHRIJVING", "EDOmschrijving"}});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(form);
    layout->addStretch(1);
}

// --- members

TfPersGroepLidForm::TfPersGroepLidForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Organisatie-Personeelsgroepen : personeel"));
    SetGroup(S(Pricelistconst::Groep));
    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    // The staff list only feeds the lookup; the rows that change here are those of CDSLeden.
    CDSPersoneel->SetReadOnly(true);
    CDSLeden = CreateClientDataSet(S(cLedenProvider), S("CDSLeden"));
    CDSLeden->SetIDField(S("PGL_ID"));
    CDSLeden->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PGL_PERSONEEL_FK", "Personeelslid"},
                                  {"PS_CODE", "Code"},
                                  {"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"}});
        dataSet.HideFields({"PGL_ID", "PGL_PERSGROEP_FK", "PGL_PERSONEEL_FK", "PGL_CHANGEDBY", "PGL_CHANGEDON"});
    };
    // A new member belongs to the group the list was opened for, so the foreign key comes from the
    // dataset's own PP_ID parameter. The field is hidden in the grid, which leaves the user no
    // column to fill it in.
    CDSLeden->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("PGL_PERSGROEP_FK"))->SetValue(CDSLeden->ParamByName(S("PP_ID"))->Value());
    };
    // The name columns are no proof of a choice; the key of the staff member is what ties the row
    // to a person, so that is what gets tested.
    CDSLeden->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("PGL_PERSONEEL_FK"))->IsNull())
            Qumoutils::RaiseClientError(S("Kies een personeelslid."));
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSLeden, S("PP_ID"));

    auto* tools = Named<QToolBar>(S("TBLeden"), this);
    tools->addActions(RecordActions());
    GRLeden = new TQumoDBgrid(this);
    GRLeden->setObjectName(S("GRLeden"));
    GRLeden->SetDataSource(source);
    GRLeden->setToolTip(S(Pricelistconst::HintVernieuwen));
    LEPersoneel = new TQumoLookupEdit(this);
    LEPersoneel->setObjectName(S("LEPersoneel"));
    // The lookup finds a person by ID_ID and shows LL_NAAM; the Bind below stores the chosen ID_ID
    // in PGL_PERSONEEL_FK of the current member.
    LEPersoneel->SetLookupDataSet(CDSPersoneel, S("ID_ID"), S("LL_NAAM"));
    LEPersoneel->Bind(source, S("PGL_PERSONEEL_FK"));
    LEPersoneel->SetRecordForm(S("TPersoneelFicheForm"));
    LEPersoneel->OnChange = [this] { PersoneelChange(); };
    auto* form = new QFormLayout;
    form->addRow(S("Personeelslid"), LEPersoneel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(GRLeden, 1);
    layout->addLayout(form);
}

void TfPersGroepLidForm::InitDataModule()
{
    CDSPersoneel->Open();
}

// Copies code, name and first name of the chosen person into the member row. The grid hides the
// foreign key, so without this the row would not show who was picked.
void TfPersGroepLidForm::PersoneelChange()
{
    const qint64 id = LEPersoneel->GetLookupID();
    // A negative ID means no choice. Outside edit and insert there is no row to write to, so a
    // change of the lookup while browsing leaves the members alone.
    if (id < 0 || !CDSLeden->Active() || !(CDSLeden->State() == dsEdit || CDSLeden->State() == dsInsert))
        return;
    // Moves the staff list to the chosen person, which the reads below rely on; a person who is
    // not in the list leaves the row's names as they were.
    if (!CDSPersoneel->LocateID(id, S("ID_ID")))
        return;
    CDSLeden->FieldByName(S("PS_CODE"))->SetValue(CDSPersoneel->FieldByName(S("PS_CODE"))->Value());
    // The two datasets name these fields differently: LL_NAAM goes to PS_NAAM and LL_VOORNAAM to
    // PS_VOORNAAM, while the code is PS_CODE in both.
    CDSLeden->FieldByName(S("PS_NAAM"))->SetValue(CDSPersoneel->FieldByName(S("LL_NAAM"))->Value());
    CDSLeden->FieldByName(S("PS_VOORNAAM"))->SetValue(CDSPersoneel->FieldByName(S("LL_VOORNAAM"))->Value());
}

// --- bulk assignment

TPrsToGrpForm::TPrsToGrpForm(QWidget* parent)
    : TToewijzingBasisForm(parent, cJobToewijzing, S(cToewijzingProvider))
{
    SetCaption(S("Toewijzing personeel aan groepen"));
    SetTabCaption(S("Toewijzing per hoofdinstelling"));
    SetGroup(S(Pricelistconst::Groep));
    CDSInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    CDSInstellingen->SetReadOnly(true);
    // The base class has already set an AfterOpen on this dataset. The capture copies that handler
    // before the assignment replaces it, and the new one calls it last, so the base's own work
    // after opening still happens. The base constructor must therefore have set a handler.
    CDSToewijzing->AfterOpen = [this, afterOpen = CDSToewijzing->AfterOpen](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Toewijzing"},
                                  {"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_CODE", "Code"}});
        dataSet.HideFields({"J_ID"});
        afterOpen(dataSet);
    };
    LEHoofdinstelling = new TQumoLookupEdit(this);
    LEHoofdinstelling->setObjectName(S("LEHoofdinstelling"));
    LEHoofdinstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LEHoofdinstelling->SetSearchTitle(S("Selecteer een hoofdinstelling"));
    LEHoofdinstelling->OnChange = [this] { ChoiceChanged(); };
    auto* keuze = new QFormLayout;
    keuze->addRow(S("Hoofdinstelling"), LEHoofdinstelling);
    ChoiceLayout()->addLayout(keuze);
}

void TPrsToGrpForm::InitDataModule()
{
    TToewijzingBasisForm::InitDataModule();
    CDSInstellingen->Open();
    // The first institution is preselected, so CanFetch holds at once. An empty list leaves the
    // lookup without a choice, and the final UpdateButtons lets the buttons follow either outcome.
    CDSInstellingen->First();
    if (!CDSInstellingen->Eof())
        LEHoofdinstelling->SetLookupID(CDSInstellingen->FieldByName(S("IS_ID"))->AsInteger());
    UpdateButtons();
}

// Gives the job its values by position: institution, working date, group. Both keys are tested
// first, as a negative one means nothing is chosen. CanFetch looks at the institution alone, so a
// missing group is caught here.
QVariantList TPrsToGrpForm::JobValues() const
{
    if (LEHoofdinstelling->GetLookupID() < 0)
        Qumoutils::RaiseClientError(S("Kies eerst een hoofdinstelling."));
    const int groep = MasterID();
    if (groep < 0)
        Qumoutils::RaiseClientError(S("Er is geen personeelsgroep gekozen."));
    return {int(LEHoofdinstelling->GetLookupID()), Adminprefs::WerkDatum().date(), groep};
}

bool TPrsToGrpForm::CanFetch() const
{
    return LEHoofdinstelling->GetLookupID() >= 0;
}

QString TPrsToGrpForm::MasterKeyField() const
{
    return S("PP_ID");
}
