/*
 * Consults Discimus DKO live for one pupil and shows the answer in a dialog with a page for the
 * registered person and a page for the enrolments. The dialog creates a thread for its task; the
 * thread runs a server job per call, parses the JSON and hands it back through Synchronize.
 * Enrolments and their subjects land in two memory tables linked by InschrijvingID, where
 * scrolling the first filters the second and refreshes the descriptions. Codes are translated with
 * look-up tables that have to be open before an answer is filled in.
 */
#include "Dlgraadpleegdiscimusdko.h"

#include "Schermdelen.h"
#include "Discimusdkoregels.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cProviderLand = "DSPSelectLand";
constexpr auto cProviderNationaliteit = "DSPSelectNationaliteit";
constexpr auto cProviderAdmGroep = "DSPSelectAdmGroep";
constexpr auto cProviderVakken = "DSPOffVak";
constexpr auto cProviderVestigingsplaats = "DSPSelectVPPerIS";

// The registered person's keys and the edits that show them; the keys
// marked optional may be absent from an answer.
struct TPersonKey
{
    // Serves twice: as the key in the JSON answer and as the key under which FPersonEdits keeps
    // the edit.
    const char* Key;
    // Becomes the object name of the edit, by which findChild can find it.
    const char* Edit;
    const char* Caption;
    bool Optional;
};
// BuildPages makes a form row per entry, in this order, and GetGRPData fills the edits from the
// same table, so a new text value needs just a new entry here.
constexpr TPersonKey cPersonKeys[] = {
    {"Instellingsnummer", "EInstellingsnummer", "Instellingsnummer", false},
    {"Insznummer", "EInszNummer", "INSZ nummer", true},
    {"Soortprogramma", "ESoortprogramma", "Soort programma", false},
    {"StamNummer", "EStamNummer", "Stamnummer", false},
    {"Naam", "ENaam", "Naam", false},
    {"Voornaam", "EVoornaam", "Voornaam", true},
    {"Geslacht", "EGeslacht", "Geslacht", false},
    {"Nationaliteit", "ENationaliteit", "Nationaliteit", false},
    {"Geboortedatum", "EGeboortedatum", "Geboortedatum", false},
    {"Straat", "EStraat", "Straat", false},
    {"HuisNummer", "EHuisnummer", "Huisnummer", false},
    {"BusNummer", "EBusnummer", "Busnummer", true},
    {"Gemeente", "EGemeente", "Gemeente", false},
    {"PostCode", "EPostcode", "Postcode", false},
    {"LandCode", "ELandcode", "Landcode", false},
    {"GRPID", "EGRPID", "GRP ID", false},
};

// The text fields of an enrolment filled from the key of their name; the
// optional ones are skipped when their key is absent.
struct TInsKey
{
    // Also the name of the field in FInschrijvingen, so a key added to the list needs a field
    // definition of the same name in PrepareResultDataSets.
    const char* Key;
    bool Optional;
};
// The optional keys here are defined as not required in PrepareResultDataSets, because a skipped
// key leaves its field empty. Onderwijsbehoeften is read each time, yet its field may stay empty
// too.
constexpr TInsKey cInsTextKeys[] = {
    {"InschrijvingsGeld", true}, {"ToelVwVereist", false}, {"Financ", false},       {"Onderwijsbehoeften", false},
    {"EersteOptie", false},      {"RedenVermTar", true},   {"Geverifieerd", true}, {"RedenVerifWijz", true},
};

QString Caption(int index)
{
    return Departementconst::LCDiscimusDKOOmschrijving().value(index);
}

// An absent key reaches Tekst as an undefined JSON value, so callers that want to leave a field
// untouched test contains() first.
QString Key(const QJsonObject& object, const char* key)
{
    return Discimusdkoregels::Tekst(object.value(QLatin1String(key)));
}

// An invalid date empties the field rather than storing a meaningless value; for a required field
// the row then has no value to post.
void SetOrClear(TField* field, const QDateTime& value)
{
    if (value.isValid())
        field->SetValue(value);
    else
        field->Clear();
}

} // namespace

// --- the consultation threads -------------------------------------------------------

// The two calls of a consultation: each runs job 461 on this thread and
// hands the parsed answer to the dialog.
class TRaadpleegDKOThread : public TBaseThread
{
public:
    // The dialog is passed to the base as well as kept in FDialog with its own type, since the
    // calls below need its GetGRPData, GetInsData and SetPages.
    TRaadpleegDKOThread(TRaadpleegDiscimusDKODialog* dialog, int isid, int scid, int jobID, int dataFK,
                        int schooljaar, int timeout)
        : TBaseThread(true, dialog, isid, scid, jobID, dataFK, timeout)
        , FDialog(dialog)
    {
        FSchooljaar = schooljaar;
    }

protected:
    // Runs one call and returns the raw answer text, which the callers parse. The tab is
    // remembered in FActiveTabIndex, so that the page shown afterwards is the one this call was
    // made for.
    QString RunDKOCall(int tab, int captionIndex, int callType)
    {
        FActiveTabIndex = tab;
        // The caption is set and shown before the job starts, because ExecuteJob returns only once
        // there is an answer, and the user would otherwise see the text of the previous step while
        // waiting.
        FPBCaption = Caption(captionIndex);
        SetPBText();
        return Serverjobs::ExecuteJob(
            *FConnection, Discimusdkoregels::JobLiveCalls, FJobID,
            Serverjobs::CreateJobData(Discimusdkoregels::LiveCallJobData(FISID, FSCID, FDatabase, callType, FDataFK,
                                                                         FTimeout, FSchooljaar)));
    }

    // The job and the parsing run on this thread; only the filling of the dialog is passed on.
    void RaadpleegGeregistreerdPersoon()
    {
        FJO = Discimusdkoregels::ParseObject(
            RunDKOCall(TRaadpleegDiscimusDKODialog::tsGeregistreerdPersoon, 0, Discimusdkoregels::CallGeregistreerdPersoon));
        // Widgets may be touched on the GUI thread only, so this part goes through Synchronize.
        // The page is filled before it is shown.
        Synchronize([this] {
            FDialog->GetGRPData(FJO);
            FDialog->SetPages(FActiveTabIndex);
        });
    }

    // Works like the call for the person, but expects an array with one object per enrolment. The
    // dialog fills its memory tables inside Synchronize too, since grids and edits are bound to
    // them.
    void RaadpleegInschrijvingen()
    {
        FJA = Discimusdkoregels::ParseArray(
            RunDKOCall(TRaadpleegDiscimusDKODialog::tsInschrijvingenDKO, 1, Discimusdkoregels::CallInschrijvingen));
        Synchronize([this] {
            FDialog->GetInsData(FJA);
            FDialog->SetPages(FActiveTabIndex);
        });
    }

    TRaadpleegDiscimusDKODialog* FDialog;
    QJsonObject FJO;
    QJsonArray FJA;
};

// The registered person, then the enrolments.
class TRaadpleegAllesThread final : public TRaadpleegDKOThread
{
public:
    TRaadpleegAllesThread(TRaadpleegDiscimusDKODialog* dialog, int isid, int scid, int jobID, int dataFK,
                          int schooljaar, int timeout)
        : TRaadpleegDKOThread(dialog, isid, scid, jobID, dataFK, schooljaar, timeout)
    {
        // Has to agree with RunStep, which knows two steps: the person and the enrolments.
        FAantalUitTeVoerenTaken = 2;
    }

protected:
    void RunStep(int number) override
    {
        // Step 1 is the person; every other number runs the enrolments, so a third step would need
        // its own branch here.
        if (number == 1)
            RaadpleegGeregistreerdPersoon();
        else
            RaadpleegInschrijvingen();
    }
};

// The enrolments only.
class TRaadpleegInschrijvingenThread final : public TRaadpleegDKOThread
{
public:
    TRaadpleegInschrijvingenThread(TRaadpleegDiscimusDKODialog* dialog, int isid, int scid, int jobID, int dataFK,
                                   int schooljaar, int timeout)
        : TRaadpleegDKOThread(dialog, isid, scid, jobID, dataFK, schooljaar, timeout)
    {
        FAantalUitTeVoerenTaken = 1;
    }

protected:
    // There is one step, so its number does not matter.
    void RunStep(int) override { RaadpleegInschrijvingen(); }
};

// --- the dialog -----------------------------------------------------------------------

TRaadpleegDiscimusDKODialog::TRaadpleegDiscimusDKODialog(QWidget* parent)
    : TDiscimusLiveDialogBase(parent)
{
    FLiveCallJob = Discimusdkoregels::JobLiveCalls;
    SetCaption(S("Discimus DKO live raadplegen"));
    Departementconst::SetlcdDiscimusDKOLiveCallOmschrijvingen();
    FPages->setObjectName(S("PCCallData"));

    // The look-ups are only created here and are opened when an answer arrives, so building the
    // dialog does not wait for their data.
    FCDSLand = NewLookupDataSet(S(cProviderLand));
    FCDSNationaliteit = NewLookupDataSet(S(cProviderNationaliteit));
    FCDSAdmGroep = NewLookupDataSet(S(cProviderAdmGroep));
    FCDSVakken = NewLookupDataSet(S(cProviderVakken));
    FCDSVestigingsplaats = NewLookupDataSet(S(cProviderVestigingsplaats));

    // The order matters from here on: first the tables, then the data sources on them, then the
    // pages, whose grids and edits bind to those data sources.
    FInschrijvingen = std::make_unique<TDataSet>();
    FInschrijvingen->SetName(S("CDSInschrijvingenDKO"));
    FInschrijvingen->SetLogChanges(false);
    // Moving to another enrolment shows its subjects and descriptions. During filling the handler
    // does nothing, as it would otherwise filter and look up again for every appended row;
    // GetInsData does both once at the end.
    FInschrijvingen->AfterScroll = [this](TDataSet&) {
        if (FFilling)
            return;
        FilterVakken();
        ToonOmschrijvingen();
    };
    FVakken = std::make_unique<TDataSet>();
    FVakken->SetName(S("CDSVakkenDKO"));
    FVakken->SetLogChanges(false);
    FDSInschrijvingen = CreateDataSource(FInschrijvingen.get());
    FDSVakken = CreateDataSource(FVakken.get());

    BuildPages();
    AddOptionsPage();
    HideSleutelveldenOption();
}

TRaadpleegDiscimusDKODialog::~TRaadpleegDiscimusDKODialog() = default;

// The task goes into Setup as a plain int and is read back through Taak() in CreateThread.
TRaadpleegDiscimusDKODialog* TRaadpleegDiscimusDKODialog::Create(QWidget* owner, TDiscimusDKOLiveCallTaak taak,
                                                                 const QString& titel, int schooljaar, int isid,
                                                                 int scid, int recordID)
{
    auto* dialog = CreateDialog<TRaadpleegDiscimusDKODialog>(owner);
    dialog->Setup(recordID, scid, isid, titel, int(taak), QString());
    // Setup takes no school year, so it is set separately. CreateThread passes it to the thread,
    // which means it has to be set before a consultation starts.
    dialog->FSchooljaar = schooljaar;
    return dialog;
}

void TRaadpleegDiscimusDKODialog::InitDataModule()
{
    TDiscimusLiveDialogBase::InitDataModule();
    // The spin box and FTimeout are set together so that the value shown is the value CreateThread
    // hands to the thread. This follows the base call, so that 30 holds whatever the base has set.
    FSETimeout->setValue(30);
    FTimeout = 30;
}

QWidget* TRaadpleegDiscimusDKODialog::Page(int index) const
{
    // Every index other than the person's gives the enrolments page.
    return index == tsGeregistreerdPersoon ? FTSGeregistreerdPersoon : FTSInschrijvingenDKO;
}

QLineEdit* TRaadpleegDiscimusDKODialog::Edit(const QString& objectName) const
{
    // Gives nullptr when no line edit of that name exists, so the result needs a test before use.
    return findChild<QLineEdit*>(objectName);
}

QLabel* TRaadpleegDiscimusDKODialog::Label(const QString& objectName) const
{
    return findChild<QLabel*>(objectName);
}

void TRaadpleegDiscimusDKODialog::BuildPages()
{
    // The registered person: the answer's values as they came.
    FTSGeregistreerdPersoon = AddPage(S("Geregistreerd persoon"));
    FTSGeregistreerdPersoon->setObjectName(S("TSGeregistreerdPersoon"));
    auto* person = new QFormLayout(FTSGeregistreerdPersoon);
    for (const TPersonKey& key : cPersonKeys) {
        auto* edit = Named<QLineEdit>(S(key.Edit), FTSGeregistreerdPersoon);
        edit->setReadOnly(true);
        // Stored under the JSON key and not under the object name, because GetGRPData looks the
        // edits up by key.
        FPersonEdits.insert(S(key.Key), edit);
        QWidget* field = edit;
        // Country and nationality come as codes. Their edit shares a row with a label for the
        // name; adding the edit to the row's layout moves it from the page into the box.
        if (QLatin1String(key.Key) == QLatin1String("LandCode") || QLatin1String(key.Key) == QLatin1String("Nationaliteit")) {
            auto* box = new QWidget(FTSGeregistreerdPersoon);
            auto* row = new QHBoxLayout(box);
            row->setContentsMargins(0, 0, 0, 0);
            // The label is kept in FLLand or FLNational, the two members GetGRPData writes the
            // names to.
            auto* label = Named<QLabel>(
                QLatin1String(key.Key) == QLatin1String("LandCode") ? S("LLand") : S("LNational"), box);
            (QLatin1String(key.Key) == QLatin1String("LandCode") ? FLLand : FLNational) = label;
            row->addWidget(edit);
            row->addWidget(label, 1);
            field = box;
        }
        person->addRow(S(key.Caption) + S(":"), field);
    }

    // The enrolments, the details of the current one and its subjects.
    FTSInschrijvingenDKO = AddPage(S("Inschrijvingen"));
    FTSInschrijvingenDKO->setObjectName(S("TSInschrijvingenDKO"));
    auto* layout = new QVBoxLayout(FTSInschrijvingenDKO);
    auto* splitter = new QSplitter(Qt::Vertical, FTSInschrijvingenDKO);
    FGInschrijvingen = Schermdelen::Grid(splitter, "GInschrijvingen", FDSInschrijvingen);
    splitter->addWidget(FGInschrijvingen);

    auto* details = Named<QGroupBox>(S("PDataINS"), S("Details inschrijving"), splitter);
    auto* grid = new QGridLayout(details);
    // Shared by both helpers below, which capture it by reference and each move it on by one, so
    // the fields appear in the order of the calls.
    int row = 0;
    // Adds a row with caption and read-only edit. With a non-null description it also creates a
    // label in the third column and returns it through the pointer; InschrijvingsGeld passes
    // nullptr because its amount needs no explanation.
    const auto addEdit = [&](const char* name, const char* field, const char* caption, QLabel** description) {
        auto* edit = Schermdelen::Veld<TQumoDBEdit>(details, name, FDSInschrijvingen, field);
        edit->setReadOnly(true);
        grid->addWidget(new QLabel(S(caption) + S(":"), details), row, 0);
        grid->addWidget(edit, row, 1);
        if (description) {
            *description = new QLabel(details);
            grid->addWidget(*description, row, 2);
        }
        ++row;
    };
    const auto addCheck = [&](const char* name, const char* field, const char* caption) {
        auto* check = Named<TQumoDBCheckBox>(S(name), details);
        check->setText(S(caption));
        // The table holds the answer's text, so the box is told which text means ticked and which
        // unticked.
        check->SetValueChecked(S("J"));
        check->SetValueUnchecked(S("N"));
        check->Bind(FDSInschrijvingen, S(field));
        check->setEnabled(false);
        grid->addWidget(check, row++, 1);
    };
    addEdit("EAdmGroep", "AdmGroep", "Administratieve groep", &FALAdmGroep);
    addCheck("CBEersteOptie", "EersteOptie", "Eerste optie");
    addEdit("EInschrijvingsGeld", "InschrijvingsGeld", "Inschrijvingsgeld", nullptr);
    addCheck("CBGeverifieerd", "Geverifieerd", "Geverifieerd");
    addEdit("EFinanc", "Financ", "Financierbaarheid", &FALFinancierbaarheid);
    addEdit("EOnderwijsbehoeften", "Onderwijsbehoeften", "Onderwijsbehoeften", &FALOnderwijsbehoeften);
    addEdit("EToelVwVereist", "ToelVwVereist", "Toelatingsvoorwaarde vereist", &FALToelatingsvoorwaardevereist);
    addEdit("ERedenVerifWijz", "RedenVerifWijz", "Reden verificatie wijziging", &FALVerificiatieWijziging);
    addEdit("ERedenVermTar", "RedenVermTar", "Reden verminderd tarief", &FALVerminderdTarief);
    // The spare width goes to the descriptions, which are longer than the codes.
    grid->setColumnStretch(2, 1);
    // The helper creates the description labels without a name, so they are named here, once the
    // members point to them.
    FALAdmGroep->setObjectName(S("ALAdmGroep"));
    FALFinancierbaarheid->setObjectName(S("ALFinancierbaarheid"));
    FALOnderwijsbehoeften->setObjectName(S("ALOnderwijsbehoeften"));
    FALToelatingsvoorwaardevereist->setObjectName(S("ALToelatingsvoorwaardevereist"));
    FALVerificiatieWijziging->setObjectName(S("ALVerificiatieWijziging"));
    FALVerminderdTarief->setObjectName(S("ALVerminderdTarief"));
    splitter->addWidget(details);

    FGVakken = Schermdelen::Grid(splitter, "GVakken", FDSVakken);
    splitter->addWidget(FGVakken);
    layout->addWidget(splitter);
}

TBaseThread* TRaadpleegDiscimusDKODialog::CreateThread()
{
    using T = TDiscimusDKOLiveCallTaak;
    // There is no default branch, so a compiler can warn when a task is added to the enumeration.
    // The two cancel tasks leave the switch and give nullptr, which the caller has to expect.
    switch (Taak()) {
    case T::DKOLCTaakRaadpleegAlles:
        return new TRaadpleegAllesThread(this, FISID, FSCID, FJobID, FRecordID, FSchooljaar, FTimeout);
    case T::DKOLCTaakRaadpleegInschrijvingen:
        return new TRaadpleegInschrijvingenThread(this, FISID, FSCID, FJobID, FRecordID, FSchooljaar, FTimeout);
    case T::DKOLCTaakAnnuleerInschrijvingen:
    case T::DKOLCTaakAnnuleerGeregistreerdPersoon:
        break;
    }
    return nullptr;
}

void TRaadpleegDiscimusDKODialog::ClearMemoryTables()
{
    // The filter goes off before the tables close, so no filter on an old InschrijvingID is active
    // when they are next filled. The field definitions remain and are reused by
    // PrepareResultDataSets.
    FVakken->SetFiltered(false);
    FVakken->Close();
    FInschrijvingen->Close();
}

void TRaadpleegDiscimusDKODialog::SetPages(int tab)
{
    ShowPage(Page(tab));
}

// Gives the open parameter table of one type, creating it on first use. Later requests for the
// same type get the same table, so scrolling through enrolments does not load it again.
// ParamCDSList holds plain pointers only; the table itself is handed to AdoptClientDataSet.
TQumoParamClientDataset* TRaadpleegDiscimusDKODialog::ParamTable(const QString& paramType)
{
    TQumoParamClientDataset* table = ParamCDSList.value(paramType);
    if (table == nullptr) {
        table = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(QString(), GetConnection()));
        table->SetParamType(paramType);
        table->Open();
        // Entered in the list only after Open, so a type whose opening raises is not kept half
        // ready and is tried again at the next request.
        ParamCDSList.insert(paramType, table);
    }
    return table;
}

void TRaadpleegDiscimusDKODialog::GetParamLabeldescription(const QString& paramType, const QString& code, QLabel* label)
{
    // Emptied first, so that an unknown code shows nothing instead of the description of the
    // previous enrolment.
    label->clear();
    TQumoParamClientDataset* table = ParamTable(paramType);
    if (table->Locate(S("P_CODE"), code))
        label->setText(table->FieldByName(S("P_OMSCHRIJVING"))->AsString());
}

// Same look-up by code, but shows P_EXTRA instead of the description.
void TRaadpleegDiscimusDKODialog::GetParamLabelExtra(const QString& paramType, const QString& code, QLabel* label)
{
    label->clear();
    TQumoParamClientDataset* table = ParamTable(paramType);
    if (table->Locate(S("P_CODE"), code))
        label->setText(table->FieldByName(S("P_EXTRA"))->AsString());
}

void TRaadpleegDiscimusDKODialog::GetParamFielddescription(const QString& paramType, const QString& code, TField* field)
{
    // Emptied first, so an unknown code leaves the field null; the fields filled this way are
    // therefore not required.
    field->Clear();
    TQumoParamClientDataset* table = ParamTable(paramType);
    if (table->Locate(S("P_CODE"), code))
        field->SetAsString(table->FieldByName(S("P_OMSCHRIJVING"))->AsString().left(field->Size()));
}

// Searches by P_ID instead of P_CODE, for references that hold the id of a parameter record. As
// with the codes, the text is cut to the size of the field: a domain name longer than 20
// characters keeps its first 20.
void TRaadpleegDiscimusDKODialog::GetParamFieldIDdescription(const QString& paramType, qint64 id, TField* field)
{
    field->Clear();
    TQumoParamClientDataset* table = ParamTable(paramType);
    if (table->Locate(S("P_ID"), id))
        field->SetAsString(table->FieldByName(S("P_OMSCHRIJVING"))->AsString().left(field->Size()));
}

// Fills the person page from the answer. The edits show the values as received; only the country
// and nationality also get a name, from look-ups that have to be open before Locate.
void TRaadpleegDiscimusDKODialog::GetGRPData(const QJsonObject& person)
{
    OpenLookup(FCDSLand);
    OpenLookup(FCDSNationaliteit);
    for (const TPersonKey& key : cPersonKeys) {
        QLineEdit* edit = FPersonEdits.value(S(key.Key));
        // Cleared before the optional test, so that a key missing from this answer does not leave
        // the value of an earlier one on screen.
        edit->clear();
        if (key.Optional && !person.contains(QLatin1String(key.Key)))
            continue;
        edit->setText(Key(person, key.Key));
    }
    FLLand->clear();
    FLNational->clear();
    // The code goes through AddZero just for the comparison with the table; the edit keeps the
    // notation of the answer.
    const QString land = Dbchecks::AddZero(Key(person, "LandCode"), 5);
    if (FCDSLand->Locate(S("LN_NISCODE"), land))
        FLLand->setText(FCDSLand->FieldByName(S("LN_NAAM"))->AsString());
    const QString nationaliteit = Dbchecks::AddZero(Key(person, "Nationaliteit"), 5);
    if (FCDSNationaliteit->Locate(S("NA_NISCODE"), nationaliteit))
        FLNational->setText(FCDSNationaliteit->FieldByName(S("NA_OMSCHRIJVING"))->AsString());
}

// Gives both memory tables a fresh, empty start for each answer. The definitions are added once,
// while the datasets are created anew every time; both have to be open before AppendInschrijving
// runs.
void TRaadpleegDiscimusDKODialog::PrepareResultDataSets()
{
    FVakken->SetFiltered(false);
    FVakken->Close();
    FInschrijvingen->Close();
    // Definitions survive Close, so a second consultation in the same dialog must not add them
    // again, or every field would be defined twice.
    if (FInschrijvingen->FieldDefs().Count() == 0) {
        TFieldDefs& defs = FInschrijvingen->FieldDefs();
        defs.Add(S("AdmGroep"), TFieldType::ftString, 10, true);
        defs.Add(S("Domein"), TFieldType::ftString, 20);
        defs.Add(S("BeginDatum"), TFieldType::ftDateTime, 0, true);
        defs.Add(S("EindDatum"), TFieldType::ftDateTime, 0, true);
        defs.Add(S("InschrijvingsDatum"), TFieldType::ftDateTime, 0, true);
        defs.Add(S("InschrijvingsGeld"), TFieldType::ftString, 12);
        defs.Add(S("ToelVwVereist"), TFieldType::ftString, 2, true);
        defs.Add(S("Financ"), TFieldType::ftString, 2, true);
        defs.Add(S("Onderwijsbehoeften"), TFieldType::ftString, 4);
        defs.Add(S("EersteOptie"), TFieldType::ftString, 1, true);
        defs.Add(S("RedenVermTar"), TFieldType::ftString, 1);
        defs.Add(S("Geverifieerd"), TFieldType::ftString, 2);
        defs.Add(S("RedenVerifWijz"), TFieldType::ftString, 2);
        // Links the tables: the InschrijvingFK of a subject holds this value and FilterVakken
        // selects on it. Both are required, so no subject can be posted without its enrolment.
        defs.Add(S("InschrijvingID"), TFieldType::ftInteger, 0, true);
    }
    if (FVakken->FieldDefs().Count() == 0) {
        TFieldDefs& defs = FVakken->FieldDefs();
        defs.Add(S("VakCode"), TFieldType::ftString, 8, true);
        // The two descriptions come from the school's tables and stay
        // empty for a code the school does not know: not required, or one
        // unknown code would end the whole consultation.
        defs.Add(S("VakOmschr"), TFieldType::ftString, 80);
        defs.Add(S("VrijstellingCode"), TFieldType::ftString, 1, true);
        defs.Add(S("VrijstellingOmschr"), TFieldType::ftString, 60);
        // Not required, since AppendVak leaves the place empty when the answer names none.
        defs.Add(S("VestigingsplaatsCode"), TFieldType::ftString, 3);
        defs.Add(S("VestigingsplaatsOmschr"), TFieldType::ftString, 80);
        defs.Add(S("InschrijvingFK"), TFieldType::ftInteger, 0, true);
    }
    FInschrijvingen->CreateDataSet();
    FVakken->CreateDataSet();

    // Labels, widths and visibility are set on the fields, so this comes after CreateDataSet and
    // is repeated for each answer.
    FInschrijvingen->SetDisplayLabels({{"AdmGroep", "Administratieve Groep"},
                                       {"Domein", "Domein"},
                                       {"BeginDatum", "Begindatum"},
                                       {"EindDatum", "Einddatum"},
                                       {"InschrijvingsDatum", "Inschrijvingsdatum"}});
    FInschrijvingen->FieldByName(S("Domein"))->SetDisplayWidth(30);
    // Hidden in the grid only: the detail edits and check boxes still read these fields, and the
    // filter on the subjects still needs InschrijvingID.
    for (const char* hidden : {"InschrijvingsGeld", "ToelVwVereist", "Financ", "Onderwijsbehoeften", "EersteOptie",
                               "RedenVermTar", "Geverifieerd", "RedenVerifWijz", "InschrijvingID"})
        FInschrijvingen->FieldByName(S(hidden))->SetVisible(false);
    for (const char* date : {"BeginDatum", "EindDatum", "InschrijvingsDatum"})
        FInschrijvingen->FieldByName(S(date))->SetDisplayFormat(S("dd/mm/yyyy"));
    FVakken->SetDisplayLabels({{"VakCode", "Vakcode"},
                               {"VakOmschr", "Vakomschrijving"},
                               {"VrijstellingOmschr", "Vrijstelling"},
                               {"VestigingsplaatsOmschr", "Vestigingsplaats"}});
    FVakken->FieldByName(S("VakOmschr"))->SetDisplayWidth(40);
    FVakken->FieldByName(S("VrijstellingOmschr"))->SetDisplayWidth(30);
    FVakken->FieldByName(S("VestigingsplaatsOmschr"))->SetDisplayWidth(30);
    for (const char* hidden : {"VrijstellingCode", "VestigingsplaatsCode", "InschrijvingFK"})
        FVakken->FieldByName(S(hidden))->SetVisible(false);
}

// Adds one subject and posts it at once. If something raises halfway, the row is still being
// inserted and AppendInschrijving cancels it.
void TRaadpleegDiscimusDKODialog::AppendVak(const QJsonObject& vak, int inschrijvingID)
{
    TDataSet& v = *FVakken;
    v.Append();
    const QString code = Key(vak, "VakCode");
    // The code is stored as received; only the search in the subject table uses the form that
    // AddZero gives.
    v.FieldByName(S("VakCode"))->SetAsString(code);
    // Stays empty when the code is not found, in which case the grid shows the bare subject code.
    v.FieldByName(S("VakOmschr"))->Clear();
    if (FCDSVakken->Locate(S("OV_CODE;OV_RECORDTYPE"), QVariantList{Dbchecks::AddZero(code, 8), S("O")}))
        v.FieldByName(S("VakOmschr"))->SetAsString(FCDSVakken->FieldByName(S("OV_OMSCHRIJVING"))->AsString());
    const QString vrijstelling = Key(vak, "Vrijstelling");
    v.FieldByName(S("VrijstellingCode"))->SetAsString(vrijstelling);
    GetParamFielddescription(S("DKVV"), vrijstelling, v.FieldByName(S("VrijstellingOmschr")));
    // Tests for the key first, so both place fields stay empty when it is absent.
    if (vak.contains(QLatin1String("VestigingsPlaats"))) {
        const QString plaats = Key(vak, "VestigingsPlaats");
        v.FieldByName(S("VestigingsplaatsCode"))->SetAsString(plaats);
        if (FCDSVestigingsplaats->Locate(S("VP_DISCIMUSNUMMER"), Dbchecks::AddZero(plaats, 3)))
            v.FieldByName(S("VestigingsplaatsOmschr"))
                ->SetAsString(FCDSVestigingsplaats->FieldByName(S("VP_NAAM"))->AsString());
    }
    // The id comes from the caller, as the subject's own data is not used to find its enrolment.
    v.FieldByName(S("InschrijvingFK"))->SetAsInteger(inschrijvingID);
    v.Post();
}

// Adds one enrolment with its subjects. The enrolment row stays in insert mode while its subjects
// are posted and is itself posted last, so an error in a subject can still cancel the enrolment.
void TRaadpleegDiscimusDKODialog::AppendInschrijving(const QJsonObject& ins)
{
    TDataSet& i = *FInschrijvingen;
    i.Append();
    try {
        const QString admGroep = Key(ins, "AdmGroep");
        i.FieldByName(S("AdmGroep"))->SetAsString(admGroep);
        // The domain is not taken from the answer but found in two steps: the administrative group
        // gives the id of a parameter record, and that record gives the name. An unknown group, or
        // one without a domain, leaves the field empty.
        if (FCDSAdmGroep->Locate(S("AG_CODE;AG_RECORDTYPE"), QVariantList{Dbchecks::AddZero(admGroep, 6), S("O")})) {
            const TField* domein = FCDSAdmGroep->FieldByName(S("AG_DKODOMEIN_FKP"));
            if (!domein->IsNull())
                GetParamFieldIDdescription(S("DKDO"), domein->AsLargeInt(), i.FieldByName(S("Domein")));
        }
        SetOrClear(i.FieldByName(S("BeginDatum")), Discimusdkoregels::Datum(Key(ins, "BeginDatum")));
        SetOrClear(i.FieldByName(S("EindDatum")), Discimusdkoregels::Datum(Key(ins, "EindDatum")));
        SetOrClear(i.FieldByName(S("InschrijvingsDatum")), Discimusdkoregels::Datum(Key(ins, "InschrijvingsDatum")));
        // The keys double as field names, so one loop copies them all. A skipped optional key
        // keeps its field null.
        for (const TInsKey& key : cInsTextKeys) {
            if (key.Optional && !ins.contains(QLatin1String(key.Key)))
                continue;
            i.FieldByName(S(key.Key))->SetAsString(Key(ins, key.Key));
        }
        bool ok = false;
        const QString idText = Key(ins, "InschrijvingID");
        // The id is converted before any subject is added, because each subject is stored with it.
        // Text such as "12a" or an empty string does not convert and ends the consultation with a
        // message that quotes it.
        const int id = idText.trimmed().toInt(&ok);
        if (!ok)
            Qumoutils::RaiseClientError(S("Ongeldige InschrijvingID '%s' in het antwoord van Discimus DKO"), {idText});
        i.FieldByName(S("InschrijvingID"))->SetAsInteger(id);
        // An absent "Vakken" gives an empty array, so such an enrolment is simply added without
        // subjects.
        for (const QJsonValue& vak : ins.value(QLatin1String("Vakken")).toArray())
            AppendVak(vak.toObject(), id);
        i.Post();
    } catch (...) {
        // The subject table is in insert mode only when the error arose within a subject; after a
        // posted subject, or before the first, it is browsing and there is nothing to cancel.
        if (FVakken->State() != dsBrowse)
            FVakken->Cancel();
        i.Cancel();
        // Passed on after the clean-up, so the consultation ends with the error and does not
        // continue with the next enrolment.
        throw;
    }
}

// Fills the enrolments page: look-ups first, then empty tables, then the rows, and finally the
// filter and descriptions for the first enrolment.
void TRaadpleegDiscimusDKODialog::GetInsData(const QJsonArray& enrolments)
{
    OpenLookup(FCDSAdmGroep);
    OpenLookup(FCDSVakken);
    // This look-up depends on the institution, so IS_ID has to be filled in before Open. It is
    // opened once and then reused.
    if (!FCDSVestigingsplaats->Active()) {
        FCDSVestigingsplaats->SetConnection(GetConnection());
        FCDSVestigingsplaats->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
        FCDSVestigingsplaats->Open();
    }
    PrepareResultDataSets();
    {
        FFilling = true;
        // Resets the flag when an enrolment raises as well; if it stayed set, scrolling would no
        // longer update the subjects.
        const auto done = qScopeGuard([this] { FFilling = false; });
        for (const QJsonValue& ins : enrolments)
            AppendInschrijving(ins.toObject());
        // Still within the guarded block, so this move does not trigger the scroll handler either.
        FInschrijvingen->First();
    }
    // The handler was silent during filling, so its two steps are done here once for the current
    // enrolment.
    FilterVakken();
    ToonOmschrijvingen();
}

// Limits the subjects to those of the current enrolment; for InschrijvingID 4711 the filter reads
// "InschrijvingFK = 4711". InschrijvingFK is a required field, so the IS NULL filter matches no
// row.
void TRaadpleegDiscimusDKODialog::FilterVakken()
{
    // Either table can be closed, for instance after ClearMemoryTables; there is then no current
    // enrolment to read an id from.
    if (!FVakken->Active() || !FInschrijvingen->Active())
        return;
    // Without enrolments no subject belongs to the current one.
    if (FInschrijvingen->IsEmpty())
        FVakken->SetFilter(S("InschrijvingFK IS NULL"));
    else
        FVakken->SetFilter(S("InschrijvingFK = ") + FInschrijvingen->FieldByName(S("InschrijvingID"))->AsString());
    FVakken->SetFiltered(true);
}

// Translates the codes of the current enrolment into the labels beside the detail edits. The edits
// follow the row through their data source, but the labels are not bound, so this has to run after
// every change of row.
void TRaadpleegDiscimusDKODialog::ToonOmschrijvingen()
{
    if (!FInschrijvingen->Active() || FInschrijvingen->IsEmpty())
        return;
    const TDataSet& i = *FInschrijvingen;
    // Reads a field of the current row as text; a null field gives an empty code.
    const auto text = [&i](const char* field) { return i.FieldByName(S(field))->AsString(); };
    OpenLookup(FCDSAdmGroep);
    if (FCDSAdmGroep->Locate(S("AG_CODE;AG_RECORDTYPE"), QVariantList{Dbchecks::AddZero(text("AdmGroep"), 6), S("O")}))
        FALAdmGroep->setText(FCDSAdmGroep->FieldByName(S("AG_OMSCHRIJVING"))->AsString());
    // The one description here taken from P_EXTRA. The codes are brought to the tables' notation
    // with AddZero where needed, while those for the reduced fee and the educational needs are
    // searched as they stand.
    GetParamLabelExtra(S("FIND"), Dbchecks::AddZero(text("Financ"), 2), FALFinancierbaarheid);
    GetParamLabeldescription(S("DKKA"), text("RedenVermTar"), FALVerminderdTarief);
    GetParamLabeldescription(S("DKVRW"), Dbchecks::AddZero(text("RedenVerifWijz"), 2), FALVerificiatieWijziging);
    GetParamLabeldescription(S("DKTVW"), Dbchecks::AddZero(text("ToelVwVereist"), 2), FALToelatingsvoorwaardevereist);
    GetParamLabeldescription(S("ONDB"), text("Onderwijsbehoeften"), FALOnderwijsbehoeften);
}
