/*
 * Builds an edit screen for the memos of one institution and keeps each memo's type and school
 * year consistent. The constructor wires the datasets, handlers and controls; InitDataModule then
 * opens the school years and names the flag boxes, and DoSetMasterBrowser finds the institution
 * whose id new memos copy. A change of type runs TypeChanged, which writes the type's code beside
 * its key and may fill in the school year. The before-post handler relies on that code when it
 * demands a year.
 */
#include "Frmismemo.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

constexpr auto cMemoProvider = "DSPInstellingMemo";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cMemoTypes = "ISMM";
constexpr auto cFlagCaptions = "ISMFC";
// Memos of this type belong to a school year.
constexpr auto cTypeVakantiedagen = "VADA";

} // namespace

TISMemoForm::TISMemoForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Instellingen Memo"));
    SetTabCaption(S("Memo"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));

    CDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    CDSSchooljaar->SetReadOnly(true);
    CDSMemoType = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cMemoTypes)));
    CDSFlagCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cFlagCaptions)));

    CDSInstellingMemo = CreateClientDataSet(S(cMemoProvider), S("CDSInstellingMemo"));
    CDSInstellingMemo->SetIDField(S("IE_ID"));
    // The record stores the key of its school year; this extra field shows the matching code from
    // CDSSchooljaar, which therefore has to be created first.
    CDSInstellingMemo->AddLookupField(S("SJ_CODE"), TFieldType::ftString, 10, S("IE_SCHOOLJAAR_FK"), CDSSchooljaar,
                                      S("SJ_ID"), S("SJ_CODE"));
    CDSInstellingMemo->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IE_TYPE", "Type"},
                                  {"IE_OMSCHRIJVING", "Omschrijving"},
                                  {"IE_SCHOOLJAAR_FK", "Schooljaar"},
                                  {"SJ_CODE", "Schooljaar"},
                                  {"IE_MEMO", "Memo"}});
        dataSet.HideFields({"IE_ID", "IE_FLAGS", "IE_INSTELLING_FK", "IE_MEMO", "IE_SCHOOLJAAR_FK", "IE_TYPE_FKP",
                            "IE_VERANDERDDOOR", "IE_VERANDERDOP"});
        Schoolorgutils::SetRequired(dataSet, {"IE_OMSCHRIJVING"});
        dataSet.FieldByName(S("IE_TYPE_FKP"))->OnChange = [this](TField&) { TypeChanged(); };
    };
    // A new memo takes its institution from the master's current row; without a master source the
    // key is left empty.
    CDSInstellingMemo->OnNewRecord = [this](TDataSet& dataSet) {
        if (FInstelling && FInstelling->DataSet())
            dataSet.FieldByName(S("IE_INSTELLING_FK"))
                ->SetValue(FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value());
        if (dataSet.FieldByName(S("IE_TYPE_FKP"))->IsNull()) {
            // A type set earlier is kept; otherwise the type with code "?" is the default. An id
            // of 0 or less counts as not found and leaves the type empty. Setting the key runs
            // TypeChanged, so IE_TYPE is filled as well.
            const qint64 standaard = CDSMemoType->IDFromCode(S("?"));
            if (standaard > 0)
                dataSet.FieldByName(S("IE_TYPE_FKP"))->SetAsLargeInt(standaard);
        }
        // One integer field holds all ten flags, so zero starts a memo with none of them set.
        dataSet.FieldByName(S("IE_FLAGS"))->SetAsInteger(0);
    };
    CDSInstellingMemo->BeforePost = [this](TDataSet& dataSet) { CDSInstellingMemoBeforePost(dataSet); };
    DSInstellingMemo = CreateDataSource(CDSInstellingMemo);
    SetMainDataSource(DSInstellingMemo);
    SetMasterKey(CDSInstellingMemo, S("IS_ID"));

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBMemo"));
    auto* grid = Schermdelen::Grid(this, "GMemo", DSInstellingMemo);

    PCMemo = new QTabWidget(this);
    PCMemo->setObjectName(S("PCMemo"));
    auto* fiche = new QWidget(PCMemo);
    auto* ficheLayout = new QFormLayout(fiche);
    auto* type = Named<TQumoParamLookupCombo>(S("CBType"), fiche);
    type->SetParamType(S(cMemoTypes));
    // The role folders' memos are kept elsewhere.
    type->SetExcludedCodes({S("ROLMAP")});
    type->Bind(DSInstellingMemo, S("IE_TYPE_FKP"));
    ficheLayout->addRow(S("&Type"), type);
    Schoolorgutils::AddEdit(ficheLayout, fiche, "EDOmschrijving", DSInstellingMemo, "IE_OMSCHRIJVING", "&Omschrijving");
    auto* memo = Schermdelen::Veld<TQumoDBMemo>(fiche, "MMemo", DSInstellingMemo, "IE_MEMO");
    ficheLayout->addRow(S("&Memo"), memo);
    auto* schooljaar = Schermdelen::Keuze(fiche, "LESchooljaar", CDSSchooljaar, "SJ_ID", "SJ_CODE");
    schooljaar->Bind(DSInstellingMemo, S("IE_SCHOOLJAAR_FK"));
    // The list opens on the work year.
    schooljaar->OnDropDown = [](qint64& id) {
        if (Adminprefs::WerkJaarID() > 0)
            id = Adminprefs::WerkJaarID();
    };
    ficheLayout->addRow(S("&Schooljaar"), schooljaar);
    PCMemo->addTab(fiche, S("Fiche"));

    auto* vlaggen = new QWidget(PCMemo);
    auto* vlaggenLayout = new QGridLayout(vlaggen);
    Schoolorgutils::AddFlagBoxes(vlaggenLayout, 0, DSInstellingMemo, S("IE_FLAGS"), 1, 10, S("CBVlag"));
    auto* refresh = Named<QPushButton>(S("BRefreshFlags"), S("Benamingen"), vlaggen);
    refresh->setToolTip(S("Benamingen vrije optievlaggen ophalen"));
    connect(refresh, &QPushButton::clicked, this, Guarded([this] { BRefreshFlagsClick(); }));
    vlaggenLayout->addWidget(refresh, 5, 0);
    PCMemo->addTab(vlaggen, S("Vlaggen"));

    Schoolorgutils::StackLayout(this, {tools, grid, PCMemo});
}

TISMemoForm::~TISMemoForm() = default;

void TISMemoForm::InitDataModule()
{
    CDSSchooljaar->Open();
    ApplyFlagCaptions();
}

// The source is checked before the base class links the form, so a master without an institution
// raises an error first. FInstelling is kept for the new-record handler.
void TISMemoForm::DoSetMasterBrowser(TDataSource* master)
{
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    if (!FInstelling)
        Qumoutils::RaiseClientError(S("Geen INSTELLING-ID gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Keeps IE_TYPE equal to the code of the chosen key, and empty when the key is empty. For "VADA"
// an empty school year is filled with the work year; a year already chosen stays, and without a
// work year id above 0 the field stays empty for the before-post check to catch.
void TISMemoForm::TypeChanged()
{
    TField* typeField = CDSInstellingMemo->FieldByName(S("IE_TYPE_FKP"));
    const QString code = typeField->IsNull() ? QString() : CDSMemoType->CodeFromID(typeField->AsLargeInt());
    CDSInstellingMemo->FieldByName(S("IE_TYPE"))->SetAsString(code);
    TField* jaar = CDSInstellingMemo->FieldByName(S("IE_SCHOOLJAAR_FK"));
    if (code == S(cTypeVakantiedagen) && jaar->IsNull() && Adminprefs::WerkJaarID() > 0)
        jaar->SetAsInteger(Adminprefs::WerkJaarID());
}

// Still needed although TypeChanged fills in the year: the user can empty the field again, or
// there was no work year id to use. The test reads IE_TYPE, so it depends on TypeChanged having
// run for the current type.
void TISMemoForm::CDSInstellingMemoBeforePost(TDataSet& dataSet)
{
    TField* jaar = dataSet.FieldByName(S("IE_SCHOOLJAAR_FK"));
    if (dataSet.FieldByName(S("IE_TYPE"))->AsString() == S(cTypeVakantiedagen) && jaar->IsNull())
        Qumoutils::RaiseClientError(S("Veld \"%1\" moet ingevuld zijn voor type \"%2\".")
                                        .arg(jaar->DisplayName(), S(cTypeVakantiedagen)));
}

void TISMemoForm::ApplyFlagCaptions()
{
    Schoolorgutils::ApplyFlagCaptions(*PCMemo, *CDSFlagCaptions);
}

void TISMemoForm::BRefreshFlagsClick()
{
    // The cache is refreshed before the dataset is reopened, because reopening alone could load
    // the old names again; the captions are set last, from the new rows.
    CDSFlagCaptions->RefreshCache();
    CDSFlagCaptions->Close();
    CDSFlagCaptions->Open();
    ApplyFlagCaptions();
}
