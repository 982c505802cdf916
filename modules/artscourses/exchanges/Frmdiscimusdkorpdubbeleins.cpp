/*
 * Asks the register through a server job which pupils of an institution are enrolled elsewhere
 * too, and shows the answer in two linked in-memory datasets. Choosing an institution reloads the
 * lists that depend on it; Parameters gathers the choices, which are used both for the check and
 * for the job data. RaadpleegDubbeleIns checks them, runs the job and passes the parsed answer to
 * ShowDubbeleInschrijvingen. That method gives each enrolment at the own school a Key, shared by
 * its row in the upper grid and its overlap rows in the lower one. Scrolling the upper dataset
 * then filters the lower one on that Key.
 */
#include "Frmdiscimusdkorpdubbeleins.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Discimusdkoregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "files/Zending.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSplitter>
#include <QVBoxLayout>

#include <typeinfo>

namespace {

constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cHoofdstructuurProvider = "DSPSelectISHoof";
constexpr auto cAdmGroepProvider = "DSPDKOSelectIngAdmGroep";

QString Tekst(const QJsonObject& object, const char* key)
{
    return Discimusdkoregels::Tekst(object.value(QLatin1String(key)));
}

// "Onbekend" for the values of a pupil object that is missing.
QString TekstOfOnbekend(const QJsonValue& leerling, const char* key)
{
    if (!leerling.isObject())
        return S("Onbekend");
    return Tekst(leerling.toObject(), key);
}

// An Exception of the own runtime library supplies its own message; for other exceptions what() is
// read as UTF-8.
QString ErrorText(const char* where, const std::exception& error)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    const QString message = own ? own->Message() : QString::fromUtf8(error.what());
    // The three texts go into one arg call, so a "%1" that happens to occur in the message is not
    // replaced in turn.
    return S("Error in '%1: '%2 error raised, with message : %3")
        .arg(QLatin1String(where), Zending::ClassNameOf(typeid(error)), message);
}

// A text that gives no valid date leaves the field null.
void SetDate(TField* field, const QString& text)
{
    const QDateTime value = Discimusdkoregels::Datum(text);
    if (value.isValid())
        field->SetValue(value);
    else
        field->Clear();
}

} // namespace

// Creates datasets, controls and layout, but opens no dataset; that happens in InitDataModule and
// when an institution is chosen. The event handlers are attached before that, so the first open
// already runs them.
TDiscimusDKORPDubbeleInsForm::TDiscimusDKORPDubbeleInsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Discimus raadpleeg dubbele inschrijvingen"));
    SetTabCaption(S("Discimus DKO Raadpleeg dubbele inschrijvingen"));
    SetGroup(S("DKO Leerlingen"));
    SetDefaultBrowserForm(S("TDKOBrowseInstellingenForm"));

    FCDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    // The default school year can be selected only once the list has rows, hence on opening.
    FCDSSchooljaar->AfterOpen = [this](TDataSet&) { SetDefaultSchooljaar(); };
    FCDSHoofdstructuur = CreateClientDataSet(S(cHoofdstructuurProvider), S("CDSHoofdstructuur"));
    FCDSAdmGroep = CreateClientDataSet(S(cAdmGroepProvider), S("CDSAdmGroep"));

    FInsWithDoubles = std::make_unique<TDataSet>();
    FInsWithDoubles->SetName(S("CDSInsWithDoubles"));
    FInsWithDoubles->SetLogChanges(false);
    // Appending rows moves the cursor too. FFilling keeps the filter off during the fill;
    // ShowDubbeleInschrijvingen sets it once at the end.
    FInsWithDoubles->AfterScroll = [this](TDataSet&) {
        if (!FFilling)
            FilterOverlappingen();
    };
    FOverlapping = std::make_unique<TDataSet>();
    FOverlapping->SetName(S("CDSOverlappingInsOtherSchool"));
    FOverlapping->SetLogChanges(false);
    TDataSource* dubbele = CreateDataSource(FInsWithDoubles.get());
    TDataSource* overlappingen = CreateDataSource(FOverlapping.get());

    // --- the choices
    FLEInstelling = Schermdelen::Keuze(this, "LEInstelling", nullptr, "IS_ID", "IS_CODE");
    FLEInstelling->SetSearchTitle(S("Instelling"));
    FLEInstelling->OnChange = [this] { InstellingGekozen(); };
    FLESchooljaar = Schermdelen::Keuze(this, "LESchooljaar", FCDSSchooljaar, "SJ_ID", "SJ_OMSCHRIJVING");
    FLESchooljaar->OnChange = [this] { UpdateActions(); };

    FCBPeriode = Named<QCheckBox>(S("CBPeriode"), S("Periode"), this);
    FDEPeriodeVan = Basescreens::DateBox(this, S("DEPeriodeVan"));
    FDEPeriodeTot = Basescreens::DateBox(this, S("DEPeriodeTot"));
    FCBHoofdstructuur = Named<QCheckBox>(S("CBHoofdstructuur"), S("Hoofdstructuur"), this);
    FLEHoofdstructuur =
        Schermdelen::Keuze(this, "LEHoofdstructuur", FCDSHoofdstructuur, "P_ID", "P_OMSCHRIJVING");
    FCBAdmGroep = Named<QCheckBox>(S("CBAdmGroep"), S("Adm. groep"), this);
    FLEAdmGroep = Schermdelen::Keuze(this, "LEAdmGroep", FCDSAdmGroep, "AG_ID", "AG_OMSCHRIJVING");
    FCCBGeboortejaar = Named<QCheckBox>(S("CCBGeboortejaar"), S("Geboortejaar"), this);
    FCBGeboortejaar = Named<QComboBox>(S("CBGeboortejaar"), this);
    // One handler serves the four boxes, as UpdateFilterControls reads the state of all of them
    // anew.
    for (QCheckBox* box : {FCBPeriode, FCBHoofdstructuur, FCBAdmGroep, FCCBGeboortejaar})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateFilterControls(); });

    FARaadpleeg = Basescreens::NewAction(this, S("Raadpleeg dubbele inschrijvingen"), S("ARaadpleegDubbeleIns"),
                                         [this] { RaadpleegDubbeleIns(); });

    auto* keuzes = new QGridLayout;
    keuzes->addWidget(new QLabel(S("Instelling"), this), 0, 0);
    keuzes->addWidget(FLEInstelling, 0, 1, 1, 3);
    keuzes->addWidget(new QLabel(S("Schooljaar"), this), 1, 0);
    keuzes->addWidget(FLESchooljaar, 1, 1, 1, 3);
    keuzes->addWidget(FCBPeriode, 2, 0);
    keuzes->addWidget(FDEPeriodeVan, 2, 1);
    keuzes->addWidget(new QLabel(S("tot"), this), 2, 2);
    keuzes->addWidget(FDEPeriodeTot, 2, 3);
    keuzes->addWidget(FCBHoofdstructuur, 3, 0);
    keuzes->addWidget(FLEHoofdstructuur, 3, 1, 1, 3);
    keuzes->addWidget(FCBAdmGroep, 4, 0);
    keuzes->addWidget(FLEAdmGroep, 4, 1, 1, 3);
    keuzes->addWidget(FCCBGeboortejaar, 5, 0);
    keuzes->addWidget(FCBGeboortejaar, 5, 1);
    keuzes->setColumnStretch(4, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(Basescreens::ActionButton(this, FARaadpleeg, S("BRaadpleegDubbeleIns")));
    knoppen->addStretch(1);

    // --- the results
    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* boven = new QGroupBox(S("Dubbel ingeschreven leerlingen"), splitter);
    auto* bovenLayout = new QVBoxLayout(boven);
    FGDubbeleIns = Schermdelen::Grid(boven, "GDubbeleIns", dubbele);
    bovenLayout->addWidget(FGDubbeleIns);
    auto* onder = new QGroupBox(S("Dubbele inschrijvingen in andere scholen"), splitter);
    auto* onderLayout = new QVBoxLayout(onder);
    FGOverlappingIns = Schermdelen::Grid(onder, "GOverlappingIns", overlappingen);
    onderLayout->addWidget(FGOverlappingIns);
    splitter->addWidget(boven);
    splitter->addWidget(onder);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuzes);
    layout->addLayout(knoppen);
    layout->addWidget(splitter, 1);

    // These calls use the controls and the action, so they come after all of those have been
    // created.
    InitCombobox();
    UpdateFilterControls();
    UpdateActions();
}

TDiscimusDKORPDubbeleInsForm::~TDiscimusDKORPDubbeleInsForm() = default;

// The base class goes first. Opening the school years selects the default year through AfterOpen,
// and ResetParameters leaves that choice alone because it clears the optional filters only.
void TDiscimusDKORPDubbeleInsForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    FCDSSchooljaar->Open();
    ResetParameters();
    UpdateActions();
}

// Takes over the institution of the browser the screen hangs under, and finds the field from which
// GetJobData reads the school id at the time of the call.
void TDiscimusDKORPDubbeleInsForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The field belongs to the browser's dataset. It is reset first, so that no pointer into an
    // earlier browser's dataset remains when the new chain has no SC_ID.
    FSCIDField = nullptr;
    if (TDataSource* source = FindDataSourceInChain(master, S("SC_ID")))
        if (source->DataSet())
            FSCIDField = source->DataSet()->FindField(S("SC_ID"));
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // Called even without a master, so that FISID and the dependent lists agree with what the
    // lookup holds.
    InstellingGekozen();
}

// Brings everything that depends on the institution up to date: FISID for the job data, and the
// two lists that are loaded per institution.
void TDiscimusDKORPDubbeleInsForm::InstellingGekozen()
{
    FISID = int(FLEInstelling->GetLookupID());
    ResetDataSet(FCDSHoofdstructuur, S("IS_ID"), FISID);
    ResetDataSet(FCDSAdmGroep, S("IS_ID"), FISID);
    // The ids chosen earlier came from the previous institution's lists, so both choices are
    // emptied.
    FLEHoofdstructuur->SetLookupID(-1);
    FLEAdmGroep->SetLookupID(-1);
    UpdateActions();
}

// The parameter takes effect on opening, so the dataset is closed first and its rows are fetched
// again.
void TDiscimusDKORPDubbeleInsForm::ResetDataSet(TQumoClientDataSet* dataSet, const QString& param, int value)
{
    dataSet->Close();
    dataSet->ParamByName(param)->SetAsInteger(value);
    dataSet->Open();
}

// Empties the optional filters. The boxes emit toggled only when their state really changes, so
// UpdateFilterControls is called explicitly at the end for the case where all of them were already
// off.
void TDiscimusDKORPDubbeleInsForm::ResetParameters()
{
    FDEPeriodeVan->SetDate(QDate());
    FDEPeriodeTot->SetDate(QDate());
    FLEHoofdstructuur->SetLookupID(-1);
    FLEAdmGroep->SetLookupID(-1);
    FCBGeboortejaar->setCurrentIndex(-1);
    for (QCheckBox* box : {FCBPeriode, FCBHoofdstructuur, FCBAdmGroep, FCCBGeboortejaar})
        box->setChecked(false);
    UpdateFilterControls();
}

// Selects the working year only if it is set and present in the list; otherwise the current choice
// stays.
void TDiscimusDKORPDubbeleInsForm::SetDefaultSchooljaar()
{
    const int werkjaar = Adminprefs::WerkJaarID();
    if (werkjaar > 0 && FCDSSchooljaar->Locate(S("SJ_ID"), werkjaar))
        FLESchooljaar->SetLookupID(werkjaar);
}

void TDiscimusDKORPDubbeleInsForm::InitCombobox()
{
    FCBGeboortejaar->clear();
    FCBGeboortejaar->addItems(Discimusdkoregels::Geboortejaren(Adminprefs::WerkJaar()));
    // Filling an empty combo box makes Qt select the first item; -1 undoes that, so no birth year
    // is chosen beforehand.
    FCBGeboortejaar->setCurrentIndex(-1);
}

// A disabled control keeps its value. Parameters therefore passes the state of the box along with
// each value.
void TDiscimusDKORPDubbeleInsForm::UpdateFilterControls()
{
    FDEPeriodeVan->setEnabled(FCBPeriode->isChecked());
    FDEPeriodeTot->setEnabled(FCBPeriode->isChecked());
    FLEHoofdstructuur->setEnabled(FCBHoofdstructuur->isChecked());
    FLEAdmGroep->setEnabled(FCBAdmGroep->isChecked());
    FCBGeboortejaar->setEnabled(FCCBGeboortejaar->isChecked());
}

// An institution id of 0 counts as chosen, while a school year must be above 0. The lookups get
// their OnChange before the action exists, which is why the action is tested first.
void TDiscimusDKORPDubbeleInsForm::UpdateActions()
{
    if (FARaadpleeg)
        FARaadpleeg->setEnabled(FLEInstelling->GetLookupID() >= 0 && FLESchooljaar->GetLookupID() > 0);
}

// Translates the chosen ids into the codes of the lists. Although the method is const, each Locate
// moves the cursor of a lookup dataset.
Discimusdkoregels::TDubbeleInsParameters TDiscimusDKORPDubbeleInsForm::Parameters() const
{
    Discimusdkoregels::TDubbeleInsParameters p;
    // If the year is not found, Schooljaar keeps the default of the structure.
    if (FCDSSchooljaar->Active() && FCDSSchooljaar->Locate(S("SJ_ID"), FLESchooljaar->GetLookupID()))
        p.Schooljaar = FCDSSchooljaar->FieldByName(S("SJ_CODE"))->AsString().toInt();
    p.PeriodeGebruikt = FCBPeriode->isChecked();
    p.PeriodeVan = FDEPeriodeVan->Date();
    p.PeriodeTot = FDEPeriodeTot->Date();
    p.HoofdstructuurGebruikt = FCBHoofdstructuur->isChecked();
    p.HoofdstructuurID = FLEHoofdstructuur->GetLookupID();
    // An id of -1 stands for no choice; the code then stays empty and the list is not searched.
    // The same goes for the adm. groep below.
    if (p.HoofdstructuurID >= 0 && FCDSHoofdstructuur->Locate(S("P_ID"), p.HoofdstructuurID))
        p.HoofdstructuurCode = FCDSHoofdstructuur->FieldByName(S("P_CODE"))->AsString();
    p.AdmGroepGebruikt = FCBAdmGroep->isChecked();
    p.AdmGroepID = FLEAdmGroep->GetLookupID();
    if (p.AdmGroepID >= 0 && FCDSAdmGroep->Locate(S("AG_ID"), p.AdmGroepID))
        p.AdmGroepCode = FCDSAdmGroep->FieldByName(S("AG_CODE"))->AsString();
    p.GeboortejaarGebruikt = FCCBGeboortejaar->isChecked();
    p.Geboortejaar = FCBGeboortejaar->currentText();
    return p;
}

// Shows every message in turn, each in its own dialog, and returns true only when there were none.
bool TDiscimusDKORPDubbeleInsForm::CheckParameters()
{
    const QStringList messages = Discimusdkoregels::CheckParameters(Parameters());
    for (const QString& message : messages)
        Qumodlg::MessageDlg(message, mtWarning, {mbOK});
    return messages.isEmpty();
}

// Collects what the job needs besides the filters: institution, school and database name. FISID
// must already match the lookup, which InstellingGekozen takes care of.
QVariantList TDiscimusDKORPDubbeleInsForm::GetJobData() const
{
    QString database;
    if (TDMQumo* dm = DMQumo())
        database = dm->DatabaseName();
    // Without a name from the data module, the first database of a connected connection is used;
    // value(0) gives an empty text if that list is empty.
    if (database.isEmpty())
        if (const auto connection = FindConnection(); connection && connection->Connected())
            database = connection->Server().GetDatabaseNames().value(0);
    // -1 tells that the browser chain offered no SC_ID.
    const int scid = FSCIDField ? FSCIDField->AsInteger() : -1;
    return Discimusdkoregels::DubbeleInsJobData(FISID, scid, database, Parameters());
}

// Uses FJobID, which RaadpleegDubbeleIns must have set beforehand.
QJsonObject TDiscimusDKORPDubbeleInsForm::GetDubbeleInschrijvingen()
{
    const QString answer = ExecuteJob(Discimusdkoregels::JobLiveCalls, FJobID, CreateJobData(GetJobData()));
    return Discimusdkoregels::ParseObject(answer);
}

// The screen asks for a job id once and uses it again for each later consultation, after clearing
// away the previous run. This happens before the check, so the id is kept even when the choices
// are refused.
void TDiscimusDKORPDubbeleInsForm::RaadpleegDubbeleIns()
{
    if (FJobID > 0) {
        CleanJob(Discimusdkoregels::JobLiveCalls, FJobID);
        // Cleaned once more when the screen closes.
        AdoptJob(Discimusdkoregels::JobLiveCalls, FJobID);
    } else {
        FJobID = GetJobID();
    }
    if (!CheckParameters())
        return;
    Qumostatus::PushCursor();
    // The guard restores the cursor also when the job, the parsing or the display throws.
    const auto popCursor = qScopeGuard([] { Qumostatus::PopCursor(); });
    ShowDubbeleInschrijvingen(GetDubbeleInschrijvingen());
}

// The definitions are made once and survive closing, so a second consultation returns at once. The
// dataset is recognised by its address: whatever is not FInsWithDoubles gets the layout of the
// overlap rows.
void TDiscimusDKORPDubbeleInsForm::MaybeCreateFieldDefs(TDataSet& dataSet)
{
    TFieldDefs& defs = dataSet.FieldDefs();
    if (defs.Count() > 0)
        return;
    if (&dataSet == FInsWithDoubles.get()) {
        defs.Add(S("Naam"), TFieldType::ftString, 120, true);
        defs.Add(S("Voornaam"), TFieldType::ftString, 30, true);
        defs.Add(S("Geboortejaar"), TFieldType::ftString, 8, true);
        // Links the row to its overlap rows; FilterOverlappingen looks up the field under this
        // name in both datasets.
        defs.Add(S("Key"), TFieldType::ftInteger, 0, true);
    } else {
        defs.Add(S("Instelligsnummer"), TFieldType::ftString, 6, true);
        defs.Add(S("SchoolNaam"), TFieldType::ftString, 125);
        defs.Add(S("Hoofdstructuur"), TFieldType::ftString, 10, true);
        defs.Add(S("AdmGroep"), TFieldType::ftString, 6, true);
        defs.Add(S("AdmGroepOmschrijving"), TFieldType::ftString, 200);
        defs.Add(S("BeginDatum"), TFieldType::ftDateTime, 0, true);
        defs.Add(S("EindDatum"), TFieldType::ftDateTime, 0, true);
        defs.Add(S("BeginOverlap"), TFieldType::ftDateTime, 0, true);
        defs.Add(S("EindeOverlap"), TFieldType::ftDateTime, 0, true);
        defs.Add(S("Key"), TFieldType::ftInteger, 0, true);
    }
}

// Sets captions, widths and date formats. The fields must exist already, so PrepareDataSet calls
// this after CreateDataSet.
void TDiscimusDKORPDubbeleInsForm::SetFieldProperties(TDataSet& dataSet)
{
    struct TLook
    {
        const char* Field;
        const char* Label;
        int Width;
    };
    const auto apply = [&dataSet](std::initializer_list<TLook> looks) {
        for (const TLook& look : looks) {
            TField* field = dataSet.FieldByName(S(look.Field));
            field->SetDisplayLabel(S(look.Label));
            // A width of 0, as for Voornaam, leaves the field's own display width in place.
            if (look.Width > 0)
                field->SetDisplayWidth(look.Width);
        }
        // Key only serves the link and is hidden in both grids.
        dataSet.FieldByName(S("Key"))->SetVisible(false);
    };
    if (&dataSet == FInsWithDoubles.get()) {
        apply({{"Naam", "Naam", 50}, {"Voornaam", "Voornaam", 0}, {"Geboortejaar", "Geboortejaar", 12}});
        return;
    }
    apply({{"Instelligsnummer", "Instelligsnummer", 15},
           {"SchoolNaam", "school", 75},
           {"Hoofdstructuur", "Hoofdstructuur", 13},
           {"AdmGroep", "Adm. groep", 10},
           {"AdmGroepOmschrijving", "Adm. groep omschrijving", 75},
           {"BeginDatum", "Begindatum", 11},
           {"EindDatum", "Einddatum", 10},
           {"BeginOverlap", "Begin overlap", 12},
           {"EindeOverlap", "Einde overlap", 12}});
    // Shows the day alone, although the fields can hold a time.
    for (const char* date : {"BeginDatum", "EindDatum", "BeginOverlap", "EindeOverlap"})
        dataSet.FieldByName(S(date))->SetDisplayFormat(S("dd/mm/yyyy"));
}

// Leaves the dataset open and empty. The filter of the previous consultation is switched off
// first, as it would otherwise go on hiding rows with another Key.
void TDiscimusDKORPDubbeleInsForm::PrepareDataSet(TDataSet& dataSet)
{
    dataSet.SetFiltered(false);
    dataSet.Close();
    MaybeCreateFieldDefs(dataSet);
    dataSet.CreateDataSet();
    SetFieldProperties(dataSet);
}

// Adds one row to the upper grid. A failure is shown in a dialog and not passed on, so the
// remaining rows are still added.
void TDiscimusDKORPDubbeleInsForm::AppendDubbeleInschrijving(const QJsonObject& leerling, int key)
{
    TDataSet& d = *FInsWithDoubles;
    try {
        d.Append();
        d.FieldByName(S("Naam"))->SetAsString(Tekst(leerling, "LeerlingNaam"));
        d.FieldByName(S("Voornaam"))->SetAsString(Tekst(leerling, "LeerlingVoornaam"));
        d.FieldByName(S("Geboortejaar"))->SetAsString(Tekst(leerling, "Geboortejaar"));
        d.FieldByName(S("Key"))->SetAsInteger(key);
        d.Post();
    } catch (const std::exception& e) {
        // After a failure the half-filled row is still being edited and must be dropped before the
        // next Append. In browse state there is nothing to cancel.
        if (d.State() != dsBrowse)
            d.Cancel();
        Qumodlg::MessageDlg(ErrorText("AppendDubbeleInschrijving", e), mtError, {mbOK});
    }
}

// Combines two objects in one row: the adm. groep and the begin and end dates come from the
// enrolment at the own school, while school number, name, hoofdstructuur and both overlap dates
// come from the enrolment elsewhere.
void TDiscimusDKORPDubbeleInsForm::AppendOverlappendeInschrijving(const QJsonObject& eigen, const QJsonObject& andere,
                                                                  int key)
{
    TDataSet& o = *FOverlapping;
    try {
        o.Append();
        o.FieldByName(S("Instelligsnummer"))->SetAsString(Tekst(andere, "InstellingsNummer"));
        o.FieldByName(S("SchoolNaam"))->SetAsString(Tekst(andere, "SchoolNaam"));
        o.FieldByName(S("Hoofdstructuur"))->SetAsString(Tekst(andere, "Hoofdstructuur"));
        o.FieldByName(S("AdmGroep"))->SetAsString(Tekst(eigen, "AdministratieveGroep"));
        o.FieldByName(S("AdmGroepOmschrijving"))->SetAsString(Tekst(eigen, "AdministratieveGroepOmschrijving"));
        SetDate(o.FieldByName(S("BeginDatum")), Tekst(eigen, "BeginDatum"));
        SetDate(o.FieldByName(S("EindDatum")), Tekst(eigen, "EindDatum"));
        // The overlap columns take the begin and end dates of the other school's enrolment as they
        // are; no intersection of the two periods is calculated.
        SetDate(o.FieldByName(S("BeginOverlap")), Tekst(andere, "BeginDatum"));
        SetDate(o.FieldByName(S("EindeOverlap")), Tekst(andere, "EindDatum"));
        o.FieldByName(S("Key"))->SetAsInteger(key);
        o.Post();
    } catch (const std::exception& e) {
        if (o.State() != dsBrowse)
            o.Cancel();
        Qumodlg::MessageDlg(ErrorText("AppendOverlappendeInschrijving", e), mtError, {mbOK});
    }
}

// Replaces the contents of both grids with the answer. An incomplete answer raises an error
// halfway; the rows added up to then stay visible.
void TDiscimusDKORPDubbeleInsForm::ShowDubbeleInschrijvingen(const QJsonObject& answer)
{
    PrepareDataSet(*FInsWithDoubles);
    PrepareDataSet(*FOverlapping);
    // Runs on an error as well. FFilling goes off before First, so that scrolling works again; the
    // explicit filter call covers the case where First does not move the cursor.
    const auto done = qScopeGuard([this] {
        FFilling = false;
        FInsWithDoubles->First();
        FilterOverlappingen();
    });
    FFilling = true;
    // Counts own enrolments, not pupils. A first pupil with two enrolments gets rows with Key 0
    // and 1 and thus appears twice in the upper grid; the next pupil starts at 2.
    int key = 0;
    // If the list itself is missing, toArray gives an empty array and both grids stay empty
    // without a message.
    for (const QJsonValue& value : answer.value(QLatin1String("DubbelIngeschrevenLeerlingen")).toArray()) {
        const QJsonObject leerling = value.toObject();
        const QJsonValue eigen = leerling.value(QLatin1String("DubbeleInschrijvingADM"));
        // An element that is not an object ends up here too, as it converts to an empty object;
        // the names in the message then read "Onbekend".
        if (!eigen.isArray())
            Qumoutils::RaiseClientError(S("Kan de dubbele inschrijvingen van leerling %s %s (GRPID %s) niet vinden."),
                                        {TekstOfOnbekend(value, "LeerlingNaam"),
                                         TekstOfOnbekend(value, "LeerlingVoornaam"), TekstOfOnbekend(value, "GRPID")});
        for (const QJsonValue& inschrijving : eigen.toArray()) {
            const QJsonObject own = inschrijving.toObject();
            const QJsonValue andere = own.value(QLatin1String("DubbeleInschrijvingAndereScholen"));
            // Only a missing list is an error. An empty one is accepted and gives a pupil row
            // without overlap rows.
            if (!andere.isArray())
                Qumoutils::RaiseClientError(
                    S("Kan de overlappende inschrijvingen in adm. groep %s in andere scholen niet vinden voor leerling "
                      "%s %s (GRPID %s)"),
                    {Tekst(own, "AdministratieveGroep"), Tekst(leerling, "LeerlingNaam"),
                     Tekst(leerling, "LeerlingVoornaam"), Tekst(leerling, "GRPID")});
            for (const QJsonValue& school : andere.toArray())
                AppendOverlappendeInschrijving(own, school.toObject(), key);
            AppendDubbeleInschrijving(leerling, key);
            ++key;
        }
    }
}

// Limits the lower grid to the current upper row: on the row with Key 1 the filter becomes "Key =
// 1".
void TDiscimusDKORPDubbeleInsForm::FilterOverlappingen()
{
    // The upper dataset is created before the lower one, so a scroll event may come while the
    // lower one is still closed.
    if (!FInsWithDoubles->Active() || !FOverlapping->Active())
        return;
    const TField* key = FInsWithDoubles->FieldByName(S("Key"));
    // An empty upper dataset has no key to filter on; the filter then stays as PrepareDataSet left
    // it, switched off.
    if (key->IsNull())
        return;
    FOverlapping->SetFilter(S("Key = ") + key->AsString());
    FOverlapping->SetFiltered(true);
}
