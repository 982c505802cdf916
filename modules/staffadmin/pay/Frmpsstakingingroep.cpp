/*
 * Collects an institution, a period and a daily strike duration, turns them into one parameter
 * list and runs job 411 with it in two steps. Voorbereiden checks the input and has the proposal
 * rows made; Aanmaken executes the job on them and then sends one job 32 for each row that
 * qualifies. FJobID links the steps: -1 means nothing on the server needs cleaning, any other
 * value is a job to clean before it is prepared again and on closing. Each change of institution
 * reloads the three lists behind the RL2 look-ups and the cached details of the signer.
 */
#include "pay/Frmpsstakingingroep.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Pstabs.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QColor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

namespace {

constexpr auto cJobProvider = "DSPStakingInGroep";
constexpr auto cOverlapField = "J_BOOLEAN2";
constexpr auto cRLProvider = "DSPRLPerPersoneel";

double Getal(const QLineEdit* edit)
{
    QString text = edit->text().trimmed();
    text.remove(u' ');
    text.replace(u',', u'.');
    return text.toDouble();
}

// The one row of a refreshed list is chosen at once; otherwise nothing.
void LijstHerladen(TQumoClientDataSet* list, TQumoLookupEdit* lookup, qint64 isID)
{
    // The choice is dropped before the list closes, so no id of the previous institution survives.
    // With isID -1 the list then stays closed and the look-up stays at -1.
    lookup->SetLookupID(-1);
    list->Close();
    if (isID == -1)
        return;
    // The parameter is set between Close and Open because the rows are fetched for the institution
    // known at opening.
    list->ParamByName(S("IS_ID"))->SetAsInteger(int(isID));
    list->Open();
    if (list->RecordCount() == 1) {
        list->First();
        lookup->SetLookupID(list->FieldByName(lookup->IDField())->AsLargeInt());
    }
}

// Both contact lists come from the same provider and differ in TypeCP. They are returned closed;
// LijstHerladen opens them once an institution is known.
TQumoClientDataSet* ContactLijst(TQumoDBForm& form, const char* name, const char* type)
{
    TQumoClientDataSet* list = form.CreateClientDataSet(S("DSPSelectInstellingCP"), S(name));
    list->SetReadOnly(true);
    list->ParamByName(S("TypeCP"))->SetAsString(S(type));
    list->AddCalcField(S("IC_OMSCHRIJVING"), TFieldType::ftString, 101);
    // The look-ups display one column, so surname and first name are joined with a space. An empty
    // first name leaves the surname with a trailing space.
    list->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("IC_OMSCHRIJVING"))
            ->SetAsString(dataSet.FieldByName(S("IC_NAAM"))->AsString() + u' '
                          + dataSet.FieldByName(S("IC_VOORNAAM"))->AsString());
    };
    return list;
}

// The id column given here is the one LijstHerladen reads back through IDField() to preselect a
// single row.
TQumoLookupEdit* NieuweLookup(QWidget* parent, const char* name, TQumoClientDataSet* list, const char* id,
                              const char* display)
{
    auto* lookup = Named<TQumoLookupEdit>(S(name), parent);
    lookup->SetLookupDataSet(list, S(id), S(display));
    return lookup;
}

} // namespace

TPSStakingInGroepForm::TPSStakingInGroepForm(QWidget* parent)
    : TGroepJobForm(JobStakingInGroep, parent)
{
    SetCaption(S("PS Staking in groep aanmaken"));
    SetTabCaption(S("Staking in groep"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));

    // The RL2 remarks are never sent.
    TDataSource* source = MaakJobLijst(S(cJobProvider), S("CDSStakingInGroep"));
    // Runs at each opening, so the list that Aanmaken reopens after execution gets the same
    // labels, hidden columns and locks as the one Voorbereiden opened.
    FJob->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                                  {"J_LONGTEXT1", "Naam"},
                                  {"J_LONGTEXT2", "Voornaam"},
                                  {"J_LONGTEXT3", "Opmerking"},
                                  {"J_TEXT1", "Stamboeknummer"},
                                  {"J_SHORTTEXT1", "Code"},
                                  {"J_INTEGER5", "Aantal uren staking"},
                                  {"J_BOOLEAN2", "overlapping?"},
                                  {"J_FLOAT1", "Aantal dagen staking"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3", "J_INTEGER6",
                            "J_DATE1", "J_DATE2", "J_DATE3"});
        // J_BOOLEAN1 is shown but left out of this list, so it is not locked. J_LONGTEXT3 is
        // locked, and Aanmaken has to unlock it briefly to write a remark.
        for (const char* name : {"J_LONGTEXT1", "J_LONGTEXT2", "J_LONGTEXT3", "J_TEXT1", "J_SHORTTEXT1", "J_INTEGER5",
                                 "J_BOOLEAN2", "J_FLOAT1"})
            dataSet.FieldByName(S(name))->SetReadOnly(true);
    };

    FInstellingen = CreateClientDataSet(S("DSPSelectIS"), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FHoofdStructuren = CreateClientDataSet(S("DSPSelectISHoof"), S("CDSHoofdStructuren"));
    FHoofdStructuren->SetReadOnly(true);
    FContactPersonen = ContactLijst(*this, "CDSContactPersonen", "EDIS");
    FGevolmachtigden = ContactLijst(*this, "CDSGevolmachtigden", "VOLMIM");
    FTPDO = CreateClientDataSet(S("ParmDropDown"), S("CDSTPDO"));
    FTPDO->SetReadOnly(true);

    auto* top = Named<QWidget>(S("PTop"), this);
    auto* topLayout = new QVBoxLayout(top);
    // FInstellingen has to exist before this line, since the chooser receives it. FLEInstelling is
    // the look-up that the chooser hands out, kept apart to read the id and to enable or disable
    // it.
    FKeuze = std::make_unique<Pstabs::TInstellingKeuze>(top, FInstellingen, [this] { InstellingChanged(); });
    FLEInstelling = FKeuze->Lookup();
    auto* instellingRij = new QHBoxLayout;
    instellingRij->addWidget(FKeuze->Caption());
    instellingRij->addLayout(FKeuze->Row(), 1);
    topLayout->addLayout(instellingRij);

    auto* periode = new QFormLayout;
    FDEVanaf = Basescreens::DateBox(top, S("DEVanaf"));
    FDETot = Basescreens::DateBox(top, S("DETot"));
    periode->addRow(S("V&anaf"), FDEVanaf);
    periode->addRow(S("&Tot"), FDETot);
    topLayout->addLayout(periode);
    // A valid start date is copied to the end date, so a strike of one day takes one entry. For a
    // longer period the end comes last, as another change of the start overwrites it. A half-typed
    // start date is invalid and leaves the end alone.
    connect(FDEVanaf, &QLineEdit::textChanged, this, [this] {
        if (FDEVanaf->Date().isValid())
            FDETot->SetDate(FDEVanaf->Date());
        UpdateActions();
    });
    connect(FDETot, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    auto* duur = Named<QGroupBox>(S("GBDuur"), S("duur staking"), top);
    auto* duurLayout = new QFormLayout(duur);
    FSEDagen = Named<QLineEdit>(S("SEDagen"), duur);
    FSEUren = Named<QLineEdit>(S("SEUren"), duur);
    FSEDagen->setText(S("0"));
    FSEUren->setText(S("0"));
    duurLayout->addRow(S("Aantal &dagen"), FSEDagen);
    duurLayout->addRow(S("&Uren"), FSEUren);
    topLayout->addWidget(duur);
    // Days and hours exclude each other.
    connect(FSEDagen, &QLineEdit::textEdited, this, [this] {
        // The signal is textEdited, which setText does not emit, so zeroing the other box does not
        // bounce back and wipe the number being typed.
        FSEUren->setText(S("0"));
        UpdateActions();
    });
    connect(FSEUren, &QLineEdit::textEdited, this, [this] {
        FSEDagen->setText(S("0"));
        UpdateActions();
    });

    FCBRL2Aanmaken = Named<QCheckBox>(S("CBRL2Aanmaken"), S("gerelateerde &RL2's aanmaken"), top);
    FCBRL2Aanmaken->setChecked(true);
    topLayout->addWidget(FCBRL2Aanmaken);
    FPRL2 = Named<QWidget>(S("PRL2"), top);
    auto* rl2 = new QFormLayout(FPRL2);
    FLEHoofdStructuur = NieuweLookup(FPRL2, "LEHoofdStructuur", FHoofdStructuren, "P_ID", "P_CODE");
    FLEContactPersoon = NieuweLookup(FPRL2, "LEContactPersoon", FContactPersonen, "IC_ID", "IC_OMSCHRIJVING");
    FLEGevolmachtigde = NieuweLookup(FPRL2, "LEGevolmachtigde", FGevolmachtigden, "IC_ID", "IC_OMSCHRIJVING");
    rl2->addRow(S("&Hoofdstructuur"), FLEHoofdStructuur);
    rl2->addRow(S("&Contactpersoon"), FLEContactPersoon);
    rl2->addRow(S("Handte&kening van"), FLEGevolmachtigde);
    topLayout->addWidget(FPRL2);
    // Unticking hides the three look-ups but keeps their choices; Voorbereiden still puts their
    // ids in the job data.
    connect(FCBRL2Aanmaken, &QCheckBox::toggled, this, [this](bool on) { FPRL2->setVisible(on); });
    FLEGevolmachtigde->OnChange = [this] { GevolmachtigdeChanged(); };

    MaakKnoppen(topLayout);
    MaakRaster(top, source);
    FGrid->SetCheckBoxColumn(S(cOverlapField));
    FGrid->setStyleSheet(S("QTableView { selection-background-color: silver; selection-color: black; }"));
    // A strike that overlaps an existing interruption is shown in red.
    FGrid->SetOnGetRowColor([](const TGridRow& row) {
        // The boolean is read as text, "+" or "-". Aanmaken tests the same field, so a red row is
        // one that gets no RL2.
        return row.AsString(S(cOverlapField)) == S("+") ? QColor(Qt::red) : QColor();
    });

    // Set after its handler is connected, so that the handler can give the end date the same day.
    // Both durations still stand at 0, which keeps the prepare action disabled at first.
    FDEVanaf->SetDate(Adminprefs::WerkDatum().date());
    UpdateActions();
}

// Defined here because the unique_ptr to TInstellingKeuze needs the complete class for deletion,
// and the header only declares it.
TPSStakingInGroepForm::~TPSStakingInGroepForm() = default;

void TPSStakingInGroepForm::InitDataModule()
{
    FInstellingen->Open();
    // The type has to be set before opening. Aanmaken and MaakRL2 later look up code "045" in this
    // list.
    FTPDO->ParamByName(S("P_TYPE"))->SetValue(S("TPDO"));
    FTPDO->Open();
    UpdateActions();
}

void TPSStakingInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // Called outright, so that the dependent lists follow the preset institution without relying
    // on the look-up to report a change.
    InstellingChanged();
}

TCloseQueryResult TPSStakingInGroepForm::CloseQuery()
{
    // Only job 411 has rows on the server; job 32 never took this id.
    if (FJobID != -1) {
        // The id is copied and reset before the call, so a further close request does not clean
        // the job again, even when this attempt throws.
        const int id = FJobID;
        FJobID = -1;
        try {
            CleanJob(JobStakingInGroep, id, CreateJobData(FJobData));
        } catch (const std::exception&) {
            // The screen closes all the same.
        }
    }
    return TCloseQueryResult::cqDiscard;
}

QString TPSStakingInGroepForm::InstellingNaam() const
{
    if (FInstellingID == -1 || !FInstellingen->Active())
        return {};
    return FInstellingen->Lookup(S("IS_ID"), FInstellingID, S("IS_NAAMGEBRUIKER")).toString();
}

// FInstellingID is updated before the three lists are reloaded, since each is fetched for that id.
// InstellingNaam uses it too.
void TPSStakingInGroepForm::InstellingChanged()
{
    FKeuze->ToonNaam();
    FInstellingID = FLEInstelling->GetLookupID();
    LijstHerladen(FHoofdStructuren, FLEHoofdStructuur, FInstellingID);
    LijstHerladen(FContactPersonen, FLEContactPersoon, FInstellingID);
    LijstHerladen(FGevolmachtigden, FLEGevolmachtigde, FInstellingID);
    // The signer's cached details must match the reloaded list, whether a single row was
    // preselected or the choice became empty.
    GevolmachtigdeChanged();
    UpdateActions();
}

void TPSStakingInGroepForm::GevolmachtigdeChanged()
{
    // Everything is reset first, so each early return leaves -1 and empty names instead of the
    // previous signer. MaakRL2 reads these members, not the list.
    FGevolmachtigdePSID = -1;
    FGevolmachtigdeNaam.clear();
    FGevolmachtigdeVoornaam.clear();
    const qint64 id = FLEGevolmachtigde->GetLookupID();
    if (id == -1 || !FGevolmachtigden->Active() || !FGevolmachtigden->Locate(S("IC_ID"), id))
        return;
    bool ok = false;
    // The staff id is read as text to tell a missing one from a number: "123" gives 123, while
    // empty text fails to convert and becomes -1.
    const int psID = FGevolmachtigden->FieldByName(S("IC_PERSONEEL_FK"))->AsString().toInt(&ok);
    FGevolmachtigdePSID = ok ? psID : -1;
    FGevolmachtigdeNaam = FGevolmachtigden->FieldByName(S("IC_NAAM"))->AsString();
    FGevolmachtigdeVoornaam = FGevolmachtigden->FieldByName(S("IC_VOORNAAM"))->AsString();
}

void TPSStakingInGroepForm::UpdateActions()
{
    // The input handlers are connected before MaakKnoppen runs, so this can be reached before
    // there is a prepare action.
    if (!FAPrepare)
        return;
    // Tests just that some duration was entered; which values are allowed is decided in
    // Voorbereiden.
    const bool duur = Getal(FSEUren) != 0 || Getal(FSEDagen) != 0;
    FAPrepare->setEnabled(FLEInstelling->GetLookupID() != -1 && FDEVanaf->Date().isValid()
                          && FDETot->Date().isValid() && duur);
    JobActiesBijwerken();
}

void TPSStakingInGroepForm::KeuzesInschakelen(bool enabled)
{
    // Locks the inputs the prepared rows are based on. The RL2 box and its look-ups are not in
    // this list, and Aanmaken reads them again from the controls.
    for (QWidget* w : std::initializer_list<QWidget*>{FLEInstelling, FSEDagen, FSEUren, FDEVanaf, FDETot})
        w->setEnabled(enabled);
}

void TPSStakingInGroepForm::Voorbereiden()
{
    const double dagen = Getal(FSEDagen);
    const double uren = Getal(FSEUren);
    // Compares whole tenths instead of fractions: 0,5 becomes 5 and 1 becomes 10, while 0,25
    // becomes 2.5, rounds to 3 and is refused.
    const long tiende = std::lround(dagen * 10);
    if (tiende != 0 && tiende != 5 && tiende != 10) {
        FSEDagen->setFocus();
        Qumoutils::RaiseQumoError(S("Dagelijkse duur staking in dagen kan maar 0 1 of 0,5 zijn."));
    }
    // Tested before the list of allowed values to give the more precise message: 9 hours hits the
    // maximum, 2 hours falls through to the next test.
    if (uren > 8) {
        FSEUren->setFocus();
        Qumoutils::RaiseQumoError(S("Dagelijkse duur staking in uren is maximaal 8."));
    }
    if (uren != 0 && uren != 1 && uren != 4 && uren != 8) {
        FSEUren->setFocus();
        Qumoutils::RaiseQumoError(S("Dagelijkse duur staking in uren mag enkel 1 uur, 4 uur of 8 uur bedragen."));
    }
    // Equal dates pass, which allows a strike of a single day.
    if (FDETot->Date() < FDEVanaf->Date())
        Qumoutils::RaiseClientError(S("de \"Vanaf\" datum (%1) moet voor de \"Tot\" datum (%2) liggen.")
                                        .arg(FDEVanaf->text(), FDETot->text()));
    const bool rl2 = FCBRL2Aanmaken->isChecked();
    // The position of each value is its meaning to the job, so the order must not change. The same
    // list serves for preparing, cleaning and executing.
    FJobData = QVariantList(9);
    FJobData[0] = int(FLEInstelling->GetLookupID());
    FJobData[1] = FDEVanaf->Date();
    FJobData[2] = FDETot->Date();
    FJobData[3] = dagen;
    // The cast loses nothing, as only 0, 1, 4 and 8 get past the checks above.
    FJobData[4] = int(uren);
    FJobData[5] = rl2 ? 1 : 0;
    FJobData[6] = FLEHoofdStructuur->GetLookupID();
    FJobData[7] = FLEContactPersoon->GetLookupID();
    FJobData[8] = FLEGevolmachtigde->GetLookupID();
    // The job of an earlier run is cleaned before its id serves again.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(JobStakingInGroep, FJobID, CreateJobData(FJobData));
    // FJobID is already set here, so a job whose preparation fails halfway is still cleaned on
    // closing. The inputs are locked and the button changes to execute only after this call
    // returns.
    PrepareJob(JobStakingInGroep, FJobID, CreateJobData(FJobData));
    KeuzesInschakelen(false);
    OpenJob();
    Basescreens::SwitchAction(FBPrepare, FAExecute);
    UpdateActions();
}

void TPSStakingInGroepForm::Aanmaken()
{
    if (FJobID == -1)
        return;
    const bool rl2 = FCBRL2Aanmaken->isChecked();
    if (rl2) {
        const QString naam = InstellingNaam();
        // The RL2 requirements are checked before the job runs, because executing it makes the
        // interruptions and a missing choice would otherwise surface afterwards.
        if (FLEHoofdStructuur->GetLookupID() == -1) {
            FLEHoofdStructuur->setFocus();
            Qumoutils::RaiseClientError(S("Geen hoofdstructuur voor school ") + naam);
        }
        if (FLEContactPersoon->GetLookupID() == -1) {
            FLEContactPersoon->setFocus();
            Qumoutils::RaiseClientError(S("Geen zerozu contactpersoon voor school ") + naam);
        }
        if (FLEGevolmachtigde->GetLookupID() == -1) {
            FLEGevolmachtigde->setFocus();
            Qumoutils::RaiseClientError(S("Geen gevolmachtigde (handtekening) voor school ") + naam);
        }
        // Without the strike's own code no RL2 could carry a valid event.
        if (!FTPDO->Active() || !FTPDO->Locate(S("P_CODE"), S("045")))
            Qumoutils::RaiseClientError(S("De dienstonderbrekingscode 045 (staking) ontbreekt in de tabel TPDO: "
                                          "de RL2's kunnen niet aangemaakt worden."));
    }
    // Changes made in the list, the ticks among them, are saved before the server works on the
    // rows.
    WijzigingenBewaren();
    try {
        ExecuteJob(JobStakingInGroep, FJobID, CreateJobData(FJobData));
    } catch (const std::exception& e) {
        Qumoutils::RaiseClientError(S("Fout bij Aanmaken van DO045 : ") + QString::fromUtf8(e.what()));
    }
    OpenJob();
    if (rl2) {
        // The loop below moves the cursor, so the current row is remembered by J_ID and found
        // again afterwards. The controls are switched off meanwhile and must be switched on again.
        const qint64 huidig = FJob->FieldByName(S("J_ID"))->AsLargeInt();
        FJob->DisableControls();
        for (FJob->First(); !FJob->Eof(); FJob->Next()) {
            // A row needs "+" as tick and exactly "-" as overlap; an overlap field without a value
            // is skipped as well.
            if (FJob->FieldByName(S(CheckField))->AsString() != S("+")
                || FJob->FieldByName(S(cOverlapField))->AsString() != S("-"))
                continue;
            QString opmerking = S("DO045 + RL2 OK.");
            // A failure stays with its own row: the message becomes that row's remark and the loop
            // goes on with the next staff member.
            try {
                MaakRL2();
            } catch (const std::exception& e) {
                opmerking = S("Fout bij Aanmaken Zerozu RL2 : ") + QString::fromUtf8(e.what());
            }
            FJob->Edit();
            FJob->FieldByName(S("J_LONGTEXT3"))->SetReadOnly(false);
            // The remark is cut to 80 characters. The error prefix takes 31 of them, which leaves
            // 49 for the message itself.
            FJob->FieldByName(S("J_LONGTEXT3"))->SetAsString(opmerking.left(80));
            FJob->FieldByName(S("J_LONGTEXT3"))->SetReadOnly(true);
            FJob->Post();
        }
        FJob->Locate(S("J_ID"), huidig);
        FJob->EnableControls();
    }
    // FJobID keeps its value, so the next Voorbereiden or the closing of the screen cleans this
    // job.
    Basescreens::SwitchAction(FBPrepare, FAPrepare);
    UpdateActions();
}

// Works on the current row of FJob, which the loop in Aanmaken positions. Errors are left to that
// loop, which turns them into a remark.
void TPSStakingInGroepForm::MaakRL2()
{
    const std::shared_ptr<TCustomQumoConnection> connection = GetConnection();
    if (!connection)
        Qumoutils::RaiseClientError(S("Interne fout: Geen connectie om ID RL op te vragen?"));
    const qint64 rlID = connection->GetNewID(S(cRLProvider));
    FTPDO->Locate(S("P_CODE"), S("045"));
    // Positions 12 and 13 are not filled and go out as empty values.
    QVariantList data(17);
    data[0] = FJob->FieldByName(S("J_INTEGER3"))->AsInteger();
    data[1] = -1;
    data[2] = rlID;
    data[3] = 2;
    // toInt reads "045" as decimal 45, so the result is 23045.
    data[4] = 23000 + FTPDO->FieldByName(S("P_CODE"))->AsString().toInt();
    data[5] = FLEHoofdStructuur->GetLookupID();
    data[6] = FJob->FieldByName(S("J_INTEGER1"))->AsInteger();
    data[7] = FLEContactPersoon->GetLookupID();
    data[8] = FGevolmachtigdePSID;
    data[9] = FGevolmachtigdeNaam;
    data[10] = FGevolmachtigdeVoornaam;
    data[11] = FJob->FieldByName(S("J_DATE2"))->AsDate();
    data[14] = S("X");
    data[15] = FJob->FieldByName(S("J_INTEGER6"))->AsInteger();
    data[16] = false;
    // Kept before sending, so RL2Data() also shows the values of a job that failed.
    FRL2Data = data;
    ExecuteJob(JobRL2, -1, CreateJobData(data));
}
