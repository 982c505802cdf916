/*
 * Lets the user manage a pupil's payment plans, the instalments of a plan and the pupil's reduced
 * tariffs. The screens take their book and pupil from the sources given through ZetBronnen, or
 * else from the master browser, and turn these into query parameters just before a dataset opens.
 * The plan screen gathers settings in the creation dialog, totals the open invoices and hands both
 * to a job, then reopens its plans so that the instalments screen can follow. Printing runs the
 * same job in another mode and reads the result back by job id.
 */
#include "payments/Frmbetaalplan.h"

#include "Veldrijen.h"
#include "payments/Spreidingregels.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDateTime>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int cJobBetaalplan = 216;
constexpr int cModeOpbouw = 1;
constexpr int cModeVoorstel = 2;
constexpr int cModeBevestiging = 3;
constexpr int cModeStudierichting = 5;
// Number of slots in the job data, index 0 to 10. Genereer and DoBeforePrint both fill them by
// position, with the mode in the last one, so a change in the order has to be made in both.
constexpr int cJobWaarden = 11;
constexpr int cOpschriften = 12;
constexpr auto cBetaalplanProvider = "DSPBetaalplan";
constexpr auto cDetailProvider = "DSPBetaalplanDetail";
constexpr auto cPartijProvider = "DSPDeelbetaling";
constexpr auto cOpenProvider = "DSPIdenFacOpen";
constexpr auto cAfgepuntProvider = "DSPAllesAfgepunt";
constexpr auto cAdresProvider = "DSPBetaalplanAdres";
constexpr auto cAfdrukProvider = "DSPJobDataBetaalplan";
constexpr auto cKortingProvider = "DSPKorting";
constexpr auto cCodesProvider = "ParmDropDown";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cRapportVoorstel = "Voorstel betaalplan";
constexpr auto cRapportBevestiging = "Bevestiging betaalplan";
constexpr auto cRapportStudierichting = "Verandering studierichting";
constexpr auto cInstellingen = "Betaalplan";
constexpr auto cAnderBoek = "Dit record werd in een ander detailboek aangemaakt en kan hier niet gewijzigd of verwijderd "
                            "worden.";

// Gives an empty text for a missing, closed or empty dataset and also for an unknown field, so
// callers can read a source that is not ready yet. They cannot tell these cases from a field that
// is really empty.
QString Veld(const TDataSet* dataSet, const char* name)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return {};
    const TField* field = dataSet->FindField(S(name));
    return field ? field->AsString() : QString();
}

// Text that is not a whole number, the empty text included, gives the fallback. The default of -1
// matches the "none" value that the plan rules use for ids.
qint64 Getal(const QString& tekst, qint64 leeg = -1)
{
    bool ok = false;
    const qint64 waarde = tekst.toLongLong(&ok);
    return ok ? waarde : leeg;
}

qint64 Getal(const TDataSet* dataSet, const char* name, qint64 leeg = -1)
{
    return Getal(Veld(dataSet, name), leeg);
}

TDataSet* DataSetVan(TDataSource* source)
{
    return source ? source->DataSet() : nullptr;
}

// The invoicing preferences' switch, opened when needed.
QString Dossierwaarde(TQumoClientDataSet& dossier, const char* field)
{
    // The dataset is opened on first use and then stays open, so later calls read the row already
    // fetched. An empty dataset gives an empty text, which callers comparing with "-" treat as
    // switched on.
    if (!dossier.Active())
        dossier.Open();
    dossier.First();
    return Veld(&dossier, field);
}

// The scope parameters of a pupil's spreading records from the book.
void ZetScope(TQumoClientDataSet& dataSet, TQumoClientDataSet& dossier, TDataSet* boek)
{
    const qint64 hoofdgroep = Getal(boek, "DB_MAINGROUP_FK");
    const QString deeldossier = Veld(boek, "DB_PARTACC_FK");
    // The part account counts unless the switch is "-" and the book has none; in those cases -1 is
    // passed. A book with part account 12 gives 12 with the switch on and -1 with it off.
    const qint64 dsa = Dossierwaarde(dossier, "DS_PARTACC") != QLatin1String("-") && !deeldossier.isEmpty()
                           ? deeldossier.toLongLong()
                           : -1;
    // Parameters that the dataset does not have are passed over, which lets the plans, the part
    // payments and the reduced tariffs share this one function although their queries may take
    // different parameters.
    const auto zet = [&dataSet](const char* name, const QVariant& value) {
        if (TParam* param = dataSet.Params().FindParam(S(name)))
            param->SetValue(value);
    };
    zet("DB_MAINGROUP_FK", hoofdgroep);
    zet("DB_MAINGROUP_FK2", hoofdgroep);
    zet("DB_PARTACC_FK", dsa);
    zet("DB_PARTACC_FK2", dsa);
    zet("DB_ID", Getal(boek, "DB_ID"));
}

// Here a switch has to be "+" to count, so an empty value means off. ZetScope and PlanScope test
// for "-" instead and take an empty value as on.
QString Scopelabel(TQumoClientDataSet& dossier, TDataSet* boek)
{
    return Spreidingregels::Scopelabel(Veld(boek, "DB_CODE"),
                                       Dossierwaarde(dossier, "DS_USEMAINGROUP") == QLatin1String("+"),
                                       Dossierwaarde(dossier, "DS_PARTACC") == QLatin1String("+"),
                                       Veld(boek, "DSA_CODE"));
}

// The pupil's open invoices as the plan rules read them.
QList<Betaalplanregels::TOpenFactuur> OpenFacturen(TQumoClientDataSet& open, qint64 leerling)
{
    // The dataset is closed before its parameters change, so that the open below reads the
    // invoices of this pupil and not those of an earlier call.
    open.Close();
    open.ParamByName(S("CD_IDEN_FK"))->SetValue(leerling);
    open.ParamByName(S("CD_TYPEIDEN"))->SetValue(S("L"));
    open.Open();
    QList<Betaalplanregels::TOpenFactuur> facturen;
    for (open.First(); !open.Eof(); open.Next()) {
        Betaalplanregels::TOpenFactuur f;
        f.Boek = open.FieldByName(S("DB_CODE"))->AsString();
        f.HoofdgroepCode = open.FieldByName(S("MG_CODE"))->AsString();
        // An empty id becomes -1 here, the value TPlanScope uses for none. The rules compare these
        // ids directly, so both sides must keep the same convention.
        f.Hoofdgroep = Getal(open.FieldByName(S("MG_ID"))->AsString());
        f.Deeldossier = Getal(open.FieldByName(S("DB_PARTACC_FK"))->AsString());
        f.Partij = Getal(open.FieldByName(S("CD_DELIVERYADDRESS_FK"))->AsString());
        // Only an explicit "-" switches the plan option off; an empty value leaves the invoice
        // eligible.
        f.PlanOptie = open.FieldByName(S("DB_PLANPAYMENT"))->AsString() != QLatin1String("-");
        f.Jaar = open.FieldByName(S("CD_YEAR"))->AsInteger();
        f.Maand = open.FieldByName(S("CD_MONTH"))->AsInteger();
        f.Document = open.FieldByName(S("CD_DOCUMENT"))->AsInteger();
        f.Totaal = open.FieldByName(S("CD_SUMTOTAL"))->AsCurrency();
        f.Betaald = open.FieldByName(S("BETAALD"))->AsCurrency();
        facturen << f;
    }
    return facturen;
}

// What a plan row covers.
Betaalplanregels::TPlanScope PlanScope(const TDataSet* plan, TQumoClientDataSet& dossier)
{
    // The scope comes from the plan row itself and not from the selected book, so a plan keeps the
    // main group and part account it was read with. Without a current row the ids are -1.
    Betaalplanregels::TPlanScope scope;
    scope.Hoofdgroep = Getal(plan, "DB_MAINGROUP_FK");
    scope.Deeldossiers = Dossierwaarde(dossier, "DS_PARTACC") != QLatin1String("-");
    scope.Deeldossier = Getal(plan, "DB_PARTACC_FK");
    scope.Partij = Getal(plan, "BP_DEELBETALING_FK");
    return scope;
}

// The proposal is matched on the start of the name, so a report name with something added after it
// still counts as a proposal. The other two need the exact name, and an unknown name falls back to
// the proposal mode.
int Afdrukmode(const QString& rapport)
{
    if (rapport.startsWith(QLatin1String(cRapportVoorstel)))
        return cModeVoorstel;
    if (rapport == QLatin1String(cRapportBevestiging))
        return cModeBevestiging;
    if (rapport == QLatin1String(cRapportStudierichting))
        return cModeStudierichting;
    return cModeVoorstel;
}

} // namespace

// --- the payment plans of a pupil

TfBetaalplanForm::TfBetaalplanForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Spreiding betalingen-Leerlingen : betaalplan"));
    SetTabCaption(S("Betaalplan"));
    SetGroup(S("Spreiding betalingen"));
    SetDefaultBrowserForm(S("ToLLDBForm"));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSOpen = CreateClientDataSet(S(cOpenProvider), S("CDSOpen"));
    CDSOpen->SetReadOnly(true);
    CDSAfgepunt = CreateClientDataSet(S(cAfgepuntProvider), S("CDSAfgepunt"));
    CDSAfgepunt->SetReadOnly(true);
    CDSAdres = CreateClientDataSet(S(cAdresProvider), S("CDSAdres"));
    CDSAdres->SetReadOnly(true);
    CDSAfdruk = CreateClientDataSet(S(cAfdrukProvider), S("CDSAfdruk"));
    CDSAfdruk->SetReadOnly(true);
    CDSAfdruk->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VOLGNR", "Nr"}, {"DB_CODE", "Detailboek"}, {"NAAM", "Leerling"},
                                  {"PARTIJ", "Partij"}, {"BP_DATE", "Datum opstelling"},
                                  {"BP_DATEOK", "Datum goedkeuring"}, {"BPD_DATE", "Datum"},
                                  {"BPD_AMOUNT", "Bedrag"}, {"BPD_BALANCE", "Saldo"}, {"TOTAAL", "Totaal"}});
        dataSet.HideFields({"BP_TEXT"});
    };
    // The party choice: the pupil's part payments of the scope.
    CDSPartij = CreateClientDataSet(S(cPartijProvider), S("CDSPartij"));
    CDSPartij->SetReadOnly(true);
    CDSPartij->SetIndexFieldNames(S("DSA_CODE;BT_SERIAL;BT_ID"));
    CDSPartij->AddCalcField(S("PARTIJ"), TFieldType::ftString, 200);
    // Builds the text shown in the party choice from the parts that are filled in. A part account
    // "A", serial "2", an empty third part and a name "Peeters" give "A 2 Peeters", without a
    // double space for the gap.
    CDSPartij->OnCalcFields = [](TDataSet& dataSet) {
        QStringList delen;
        for (const char* name : {"DSA_CODE", "BT_SERIAL", "LA_NAAM", "EA_NAAM"}) {
            const QString deel = dataSet.FieldByName(S(name))->AsString().trimmed();
            if (!deel.isEmpty())
                delen << deel;
        }
        dataSet.FieldByName(S("PARTIJ"))->SetAsString(delen.join(QLatin1Char(' ')));
    };

    CDSBetaalplan = CreateClientDataSet(S(cBetaalplanProvider), S("CDSBetaalplan"));
    CDSBetaalplan->SetIDField(S("BP_ID"));
    CDSBetaalplan->SetChangedByField(S("BP_CHANGEDBY"));
    CDSBetaalplan->SetChangedOnField(S("BP_CHANGEDON"));
    CDSBetaalplan->SetIndexFieldNames(S("DSA_CODE;BP_DATE;BP_ID"));
    SetMasterKey(CDSBetaalplan, S("ID_ID"));
    // The parameters are set again before each open, so a reopen follows the book that is current
    // at that moment. The same call also refreshes the party choice.
    CDSBetaalplan->BeforeOpen = [this](TDataSet&) { ZetParameters(*CDSBetaalplan); };
    CDSBetaalplan->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"BP_DATE", "Datum opstelling"}, {"BP_DATEOK", "Datum goedkeuring"},
                                  {"BP_TEXT", "Aanvullende tekst\r\nonderaan"}, {"BP_MEMO", "Memo intern"},
                                  {"BP_DEELBETALING_FK", "Partij deelbetaling"}, {"DSA_CODE", "Deeldossier"},
                                  {"DB_CODE", "Detailboek"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}});
        dataSet.SetGridCaptions({{"BP_TEXT", "Aanvullende tekst onderaan"}});
        dataSet.HideFields({"BP_ID", "BP_LEERLING_FK", "BP_DETAILBOOK_FK", "BP_TEXT", "BP_MEMO", "BP_DEELBETALING_FK",
                            "BP_CHANGEDBY", "BP_CHANGEDON", "DB_ID", "DB_PARTACC_FK", "DB_MAINGROUP_FK"});
    };
    CDSBetaalplan->OnNewRecord = [this](TDataSet& dataSet) { NieuwRecord(dataSet); };
    // This guard sits on the dataset itself, so it also covers an edit or delete that does not
    // start from a button. The OnCanEdit and OnCanDelete handlers below apply the same test to the
    // form's own actions.
    const auto anderBoek = [this](TDataSet&) {
        if (AnderBoek())
            Qumoutils::RaiseClientError(S(cAnderBoek));
    };
    CDSBetaalplan->BeforeEdit = anderBoek;
    CDSBetaalplan->BeforeDelete = anderBoek;
    auto* source = CreateDataSource(CDSBetaalplan);
    SetMainDataSource(source);
    source->OnStateChange = [this](TDataSource&) { WerkKnoppenBij(); };
    // A change reported without a field refreshes the buttons, while a change in a single field is
    // passed over because the buttons do not depend on field contents being typed.
    source->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            WerkKnoppenBij();
    };
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM"), S("DSA_CODE"), S("BP_DATE")});
    OnCanEdit = [this](TQumoDBForm&) { return !AnderBoek(); };
    OnCanDelete = [this](TQumoDBForm&) { return !AnderBoek(); };
    // Opening this link goes through DoCreateLinkForm, which hands the instalments screen its
    // sources.
    AddFormLink(S("Detail"), S("&Detail"), S("TfBetaalplanDetailForm"), true);
    AddReportDef(S(cRapportVoorstel), S("BetaalplanVoorstel.arf"), true);
    AddReportDef(S(cRapportBevestiging), S("Betaalplan.arf"));
    AddReportDef(S(cRapportStudierichting), S("BetaalplanStudierichting.arf"));

    LScope = new QLabel(this);
    LScope->setObjectName(S("LScope"));
    GRBetaalplan = new TQumoDBgrid(this);
    GRBetaalplan->setObjectName(S("GRBetaalplan"));
    GRBetaalplan->SetDataSource(source);
    GRBetaalplan->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    auto* form = new QFormLayout;
    const auto rij = [&](QWidget* editor, const char* field) {
        Veldrijen::Rij(*form, this, source, field, editor);
    };
    auto* datum = Named<TQumoDBDateEdit>(S("EDatum"), this);
    datum->Bind(source, S("BP_DATE"));
    rij(datum, "BP_DATE");
    auto* datumOk = Named<TQumoDBDateEdit>(S("EDatumOk"), this);
    datumOk->Bind(source, S("BP_DATEOK"));
    rij(datumOk, "BP_DATEOK");
    LUPartij = new TQumoLookupEdit(this);
    LUPartij->setObjectName(S("LUPartij"));
    // The plan stores BT_ID, while the user sees the calculated PARTIJ text. The choice list has
    // to be open for the scope of the plan, which ZetParameters takes care of.
    LUPartij->SetLookupDataSet(CDSPartij, S("BT_ID"), S("PARTIJ"));
    LUPartij->Bind(source, S("BP_DEELBETALING_FK"));
    rij(LUPartij, "BP_DEELBETALING_FK");
    auto* tekst = Named<TQumoDBMemo>(S("MTekst"), this);
    tekst->Bind(source, S("BP_TEXT"));
    tekst->setMaximumHeight(70);
    rij(tekst, "BP_TEXT");
    auto* memo = Named<TQumoDBMemo>(S("MMemo"), this);
    memo->Bind(source, S("BP_MEMO"));
    memo->setMaximumHeight(70);
    rij(memo, "BP_MEMO");
    BGenereer = new QPushButton(S("&Genereer"), this);
    BGenereer->setObjectName(S("BGenereer"));
    connect(BGenereer, &QPushButton::clicked, this, Guarded([this] { Genereer(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBBetaalplan")));
    layout->addWidget(LScope);
    layout->addWidget(GRBetaalplan, 1);
    layout->addLayout(form);
    layout->addWidget(BGenereer, 0, Qt::AlignLeft);
    resize(760, 620);
}

// Stores the sources and renews the scope label, but does not reopen the plans. The label reads
// the given book source alone; showEvent fills that in from the master browser when it was not
// set.
void TfBetaalplanForm::ZetBronnen(const TSpreidingBronnen& bronnen)
{
    FBronnen = bronnen;
    LScope->setText(Scopelabel(*CDSDossier, DataSetVan(FBronnen.Boeken)));
}

// Without a book source of its own the form looks for one among the master browser's sources by
// the field DB_PARTACC_FK. With neither the result is empty.
QString TfBetaalplanForm::Boekwaarde(const char* field) const
{
    TDataSource* boeken = FBronnen.Boeken;
    if (!boeken && MasterBrowserSource())
        boeken = FindDataSourceWithField(MasterBrowserSource(), S("DB_PARTACC_FK"));
    return Veld(DataSetVan(boeken), field);
}

// Gives -1 when there is no pupil source or no current pupil, so queries on the result still get a
// value.
qint64 TfBetaalplanForm::Leerling() const
{
    TDataSource* leerlingen = FBronnen.Leerlingen ? FBronnen.Leerlingen : MasterBrowserSource();
    return Getal(DataSetVan(leerlingen), "ID_ID");
}

void TfBetaalplanForm::InitDataModule()
{
    CDSDossier->Open();
}

void TfBetaalplanForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Sources that were set beforehand are kept. Otherwise they are taken from the master browser,
    // which is known by the time the form is shown, and stored so that later calls need no search.
    if (!FBronnen.Boeken && MasterBrowserSource()) {
        TSpreidingBronnen bronnen;
        bronnen.Boeken = FindDataSourceWithField(MasterBrowserSource(), S("DB_PARTACC_FK"));
        bronnen.Leerlingen = MasterBrowserSource();
        ZetBronnen(bronnen);
    }
    NeemJob();
    WerkKnoppenBij();
}

// Draws one job id and keeps it for the life of the form; -1 means that none was drawn yet.
// Calling it again changes nothing, so the methods that need a job can call it without checking
// first.
void TfBetaalplanForm::NeemJob()
{
    if (FJobId == -1) {
        FJobId = GetJobID();
        FJobData = QVariantList(cJobWaarden);
    }
}

// Cleans the job under its id with the data of the last run. The id is kept, so the form can run
// the job again afterwards.
void TfBetaalplanForm::SchoonJob()
{
    if (FJobId != -1)
        CleanJob(cJobBetaalplan, FJobId, CreateJobData(FJobData));
}

bool TfBetaalplanForm::CanClose()
{
    // The job is cleaned before the base class decides, thus also when the form then stays open.
    // That does no harm to a later run, as Genereer and DoBeforePrint fill the job data anew.
    SchoonJob();
    return TQumoDBForm::CanClose();
}

void TfBetaalplanForm::ZetParameters(TQumoClientDataSet& dataSet)
{
    TDataSource* boeken = FBronnen.Boeken;
    if (!boeken && MasterBrowserSource())
        boeken = FindDataSourceWithField(MasterBrowserSource(), S("DB_PARTACC_FK"));
    ZetScope(dataSet, *CDSDossier, DataSetVan(boeken));
    // FBezig marks that the party choice is being opened. A call that comes in during that time
    // sets the parameters of its own dataset and returns, so the two cannot keep opening each
    // other.
    if (FBezig)
        return;
    // The party choice follows the same scope.
    FBezig = true;
    try {
        CDSPartij->Close();
        ZetScope(*CDSPartij, *CDSDossier, DataSetVan(boeken));
        CDSPartij->ParamByName(S("ID_ID"))->SetValue(Leerling());
        CDSPartij->Open();
    } catch (...) {
        // The flag is cleared on failure as well. If it stayed set, later opens would skip the
        // party choice and leave it on an old scope.
        FBezig = false;
        throw;
    }
    FBezig = false;
}

// Besides the two keys, the descriptive book and pupil columns are filled in here. The new row
// then shows complete in the grid, and AnderBoek and PlanScope can read its book, main group and
// part account before it has been read back.
void TfBetaalplanForm::NieuwRecord(TDataSet& dataSet)
{
    TDataSource* leerlingen = FBronnen.Leerlingen ? FBronnen.Leerlingen : MasterBrowserSource();
    TDataSet* leerling = DataSetVan(leerlingen);
    const QString boek = Boekwaarde("DB_ID");
    dataSet.FieldByName(S("BP_LEERLING_FK"))->SetValue(Leerling());
    dataSet.FieldByName(S("BP_DETAILBOOK_FK"))->SetAsString(boek);
    dataSet.FieldByName(S("DB_ID"))->SetAsString(boek);
    dataSet.FieldByName(S("DB_CODE"))->SetAsString(Boekwaarde("DB_CODE"));
    dataSet.FieldByName(S("DSA_CODE"))->SetAsString(Boekwaarde("DSA_CODE"));
    dataSet.FieldByName(S("DB_PARTACC_FK"))->SetAsString(Boekwaarde("DB_PARTACC_FK"));
    dataSet.FieldByName(S("DB_MAINGROUP_FK"))->SetAsString(Boekwaarde("DB_MAINGROUP_FK"));
    dataSet.FieldByName(S("BP_DATE"))->SetAsDate(QDate::currentDate());
    dataSet.FieldByName(S("LL_NAAM"))->SetAsString(Veld(leerling, "ID_NAME"));
    dataSet.FieldByName(S("LL_VOORNAAM"))->SetAsString(Veld(leerling, "ID_FIRSTNAME"));
}

// A plan belongs to another book when its DB_ID differs from the selected one. A row being
// inserted is exempt, since it takes its book from the selection, and a row without a book counts
// as the form's own.
bool TfBetaalplanForm::AnderBoek() const
{
    if (!CDSBetaalplan->Active() || CDSBetaalplan->IsEmpty() || CDSBetaalplan->State() == dsInsert)
        return false;
    const QString boek = CDSBetaalplan->FieldByName(S("DB_ID"))->AsString();
    return !boek.isEmpty() && boek != Boekwaarde("DB_ID");
}

void TfBetaalplanForm::WerkKnoppenBij()
{
    // The source handlers are set in the constructor before the button is made, hence the test.
    // Generating needs a saved plan in browse state, because the job gets the plan's BP_ID.
    if (BGenereer)
        BGenereer->setEnabled(CDSBetaalplan->Active() && !CDSBetaalplan->IsEmpty()
                              && CDSBetaalplan->State() == dsBrowse
                              && !CDSBetaalplan->FieldByName(S("BP_ID"))->IsNull());
    UpdateRecordActions();
}

void TfBetaalplanForm::Genereer()
{
    // The state is tested again here although the button is normally disabled in the other cases;
    // a plan with unsaved changes must not go to the job.
    if (!CDSBetaalplan->Active() || CDSBetaalplan->IsEmpty() || CDSBetaalplan->State() != dsBrowse)
        return;
    const qint64 leerling = Leerling();
    // The main group falls back to 0 here and not to the usual -1. When the check gives false
    // nothing has been asked or changed yet.
    if (!SpreidingAllesAfgepunt(*CDSAfgepunt, leerling, Getal(CDSBetaalplan, "DB_MAINGROUP_FK", 0)))
        return;

    auto* dialoog = dynamic_cast<TfBetaalplanCreForm*>(Mgrdock::NewQumoForm(this, S("TfBetaalplanCreForm")));
    if (!dialoog)
        return;
    // The unique_ptr below owns the dialog and its fields are read after it closes. With
    // delete-on-close left on, Qt would also delete it, and the values could no longer be read.
    dialoog->setAttribute(Qt::WA_DeleteOnClose, false);
    const std::unique_ptr<TfBetaalplanCreForm> eigen(dialoog);
    if (dialoog->ShowModal() != mrOk)
        return;
    const QDate begin = dialoog->Begindatum();
    const int dagen = dialoog->Dagen();
    const int maanden = dialoog->Maanden();
    const int uitsplitsingen = dialoog->Uitsplitsingen();
    const Currency voorschot = dialoog->Startbedrag();

    // The total is worked out after the dialog and before the job data is touched, so refusing the
    // question below leaves the data of an earlier run as it was.
    const Betaalplanregels::TVerdeling verdeling = Betaalplanregels::Verdeel(
        PlanScope(CDSBetaalplan, *CDSDossier), OpenFacturen(*CDSOpen, leerling));
    const QString samenvatting = Betaalplanregels::Samenvatting(verdeling.Totaal);
    // When the plan takes in all the invoices the total is only announced. As soon as one is left
    // out the user sees the reasons and has to agree, and any answer but yes stops here without
    // running the job.
    if (!verdeling.HeeftUitsluitingen)
        Qumodlg::ShowMessage(samenvatting);
    else if (Qumodlg::MessageDlg(samenvatting + S("\n\n") + verdeling.Berichten, mtWarning, mbYesNo) != mrYes)
        return;

    NeemJob();
    // The slots hold, in order, the start date, the interval in days and in months, the number of
    // splits, the starting amount, the total to divide and the plan. Slots 7 and 8 carry book and
    // pupil when printing and are -1 here; the last two are the working date and the mode.
    FJobData[0] = begin;
    FJobData[1] = dagen;
    FJobData[2] = maanden;
    FJobData[3] = uitsplitsingen;
    FJobData[4] = voorschot.ToDouble();
    FJobData[5] = verdeling.Totaal.ToDouble();
    FJobData[6] = CDSBetaalplan->FieldByName(S("BP_ID"))->AsLargeInt();
    FJobData[7] = -1;
    FJobData[8] = -1;
    FJobData[9] = Adminprefs::WerkDatum().date();
    FJobData[10] = cModeOpbouw;
    ExecuteJob(cJobBetaalplan, FJobId, CreateJobData(FJobData));
    // The plan's instalments screen follows the plan: it reads them anew.
    const qint64 plan = CDSBetaalplan->FieldByName(S("BP_ID"))->AsLargeInt();
    // The id was read before the reopen because reopening fetches the rows again and can move the
    // current row. Locate then puts the user back on the plan just generated.
    CDSBetaalplan->Reopen();
    CDSBetaalplan->Locate(S("BP_ID"), plan);
}

// The plans source passed on is this form's own main source, so the instalments screen sees the
// selected plan and notices when the plans are reopened. The book source may be empty; that screen
// then searches for one itself.
void TfBetaalplanForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (auto* detail = dynamic_cast<TfBetaalplanDetailForm*>(&form)) {
        TBetaalplanBronnen bronnen;
        bronnen.Boeken = FBronnen.Boeken;
        bronnen.Leerlingen = FBronnen.Leerlingen ? FBronnen.Leerlingen : MasterBrowserSource();
        bronnen.Plannen = MainDataSource();
        detail->ZetBronnen(bronnen);
    }
}

// Returning false cancels the print. The order matters: the job first writes its result under the
// job id, then the print dataset is opened on that id, and the base class comes last, when the
// data is ready.
bool TfBetaalplanForm::DoBeforePrint(const QString& reportName)
{
    if (!CDSBetaalplan->Active() || CDSBetaalplan->IsEmpty())
        return false;
    const qint64 leerling = Leerling();
    if (!SpreidingAllesAfgepunt(*CDSAfgepunt, leerling, Getal(CDSBetaalplan, "DB_MAINGROUP_FK", 0)))
        return false;
    NeemJob();
    // Removes what an earlier run left under the same id, so that old and new rows do not mix. It
    // comes before the slots are filled, because the cleaning is given the data of the run it
    // cleans up.
    SchoonJob();
    FJobData[0] = QDateTime::currentDateTime();
    // The interval, the number of splits, the starting amount and the total play no part in
    // printing and are set to 0, so no values from an earlier Genereer remain.
    for (int i = 1; i <= 5; ++i)
        FJobData[i] = 0;
    FJobData[6] = CDSBetaalplan->FieldByName(S("BP_ID"))->AsLargeInt();
    FJobData[7] = Getal(Boekwaarde("DB_ID"));
    FJobData[8] = leerling;
    FJobData[9] = Adminprefs::WerkDatum().date();
    FJobData[10] = Afdrukmode(reportName);
    ExecuteJob(cJobBetaalplan, FJobId, CreateJobData(FJobData));
    CDSAfdruk->Close();
    CDSAfdruk->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSAfdruk->Open();
    // The creditor and heading texts of the book.
    CDSAdres->Close();
    CDSAdres->ParamByName(S("DB_ID"))->SetValue(Getal(Boekwaarde("DB_ID")));
    CDSAdres->Open();
    // The texts are kept in a member because they are asked for later, in DoOnGetPrintParams.
    FAdresParams = Afdrukparameters(*CDSAdres);
    return TQumoDBForm::DoBeforePrint(reportName);
}

// Turns the book's address rows into name=value texts for the report. The creditor comes from the
// first row, the headings from one row each. An empty dataset still gives the full set of names,
// each with a single space as its value.
QStringList TfBetaalplanForm::Afdrukparameters(TDataSet& adres)
{
    QStringList params;
    adres.First();
    const auto eerste = [&adres](const char* name) {
        return adres.IsEmpty() ? QString() : adres.FieldByName(S(name))->AsString();
    };
    params << S("NaamBegunstigde=") + eerste("DB_CREDITOR") + S(" ")
           << S("StraatBegunstigde=") + eerste("DB_CREDITORSTREET") + S(" ")
           << S("GemeenteBegunstigde=") + eerste("DB_CREDITORTOWN") + S(" ");
    int nummer = 0;
    for (adres.First(); !adres.Eof(); adres.Next()) {
        const TField* tekst = adres.FieldByName(S("TID_DESCRIPTION"));
        // A row without text takes no number, so the headings stay consecutive: texts in rows 1
        // and 3 become Opschrift1 and Opschrift2.
        if (tekst->IsNull())
            continue;
        params << S("Opschrift") + QString::number(++nummer) + S("=") + tekst->AsString() + S(" ");
    }
    // Fills up to the fixed number of headings, so the report finds each name. With two texts,
    // Opschrift3 to Opschrift12 get a space; with twelve or more nothing is added.
    while (nummer < cOpschriften)
        params << S("Opschrift") + QString::number(++nummer) + S("= ");
    return params;
}

void TfBetaalplanForm::DoOnGetPrintParams(QStringList& params)
{
    // The job id and the address texts go in before the base class adds its part. Both were set in
    // DoBeforePrint, so that has to run first.
    params << S("J_JobId=") + QString::number(FJobId);
    params << FAdresParams;
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The reports share one dataset; the mode given to the job decides what it holds, so the report
// name is not needed here.
TDataSet* TfBetaalplanForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSAfdruk;
}

// --- the creation dialog

TfBetaalplanCreForm::TfBetaalplanCreForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Spreiding betalingen-Leerlingen : betaalplan creatie"));
    SetTabCaption(S("Betaalplan creatie"));
    SetGroup(S("Spreiding betalingen"));
    EBegindatum = new TQumoDBDateEdit(this);
    EBegindatum->setObjectName(S("EBegindatum"));
    EBegindatum->SetDate(Adminprefs::WerkDatum().date());
    // Makes an input for digits only. The pattern also accepts an empty text, so that the user can
    // clear a field; eventFilter puts the 0 back in the two interval fields when they lose the
    // focus.
    const auto cijfers = [this](const char* name) {
        auto* edit = Named<QLineEdit>(S(name), this);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), edit));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] { WerkVerderBij(); });
        return edit;
    };
    EDagen = cijfers("EDagen");
    EDagen->setText(S("0"));
    EMaanden = cijfers("EMaanden");
    EMaanden->setText(S("0"));
    // This field starts empty, unlike the others, and that keeps the continue button disabled
    // until a number is typed or restored from the settings.
    EUitsplitsingen = cijfers("EUitsplitsingen");
    EStartbedrag = new QLineEdit(this);
    EStartbedrag->setObjectName(S("EStartbedrag"));
    EStartbedrag->setText(S("0"));
    connect(EBegindatum, &QLineEdit::textChanged, this, [this] { WerkVerderBij(); });

    auto* form = new QFormLayout;
    form->addRow(S("Begindatum"), EBegindatum);
    form->addRow(S("Periodiciteit in dagen"), EDagen);
    form->addRow(S("Periodiciteit in maanden"), EMaanden);
    form->addRow(S("Aantal uitsplitsingen"), EUitsplitsingen);
    form->addRow(S("Startbedrag"), EStartbedrag);
    BVerder = new QPushButton(S("&Verder"), this);
    BVerder->setObjectName(S("BVerder"));
    BVerder->setDefault(true);
    BAnnuleren = new QPushButton(S("&Annuleren"), this);
    BAnnuleren->setObjectName(S("BAnnuleren"));
    connect(BVerder, &QPushButton::clicked, this, Guarded([this] {
                if (BVerder->isEnabled())
                    SetModalResult(mrOk);
            }));
    connect(BAnnuleren, &QPushButton::clicked, this, Guarded([this] { SetModalResult(mrCancel); }));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(BVerder);
    knoppen->addWidget(BAnnuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(knoppen);
    // The earlier setText calls came before the button existed and had no effect on it, so its
    // first state is set here.
    WerkVerderBij();
    resize(380, 230);
}

// Days and months exclude each other, and this is settled when a field loses the focus. With 1 in
// months, typing 14 in days and leaving the field sets months to 0. Leaving a field at 0 does not
// touch the other. The event goes on to the base class in each case.
bool TfBetaalplanCreForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == EDagen || watched == EMaanden)) {
        auto* edit = static_cast<QLineEdit*>(watched);
        if (edit->text().isEmpty())
            edit->setText(S("0"));
        if (edit->text().toInt() != 0)
            (edit == EDagen ? EMaanden : EDagen)->setText(S("0"));
    }
    return TQumoDBForm::eventFilter(watched, event);
}

void TfBetaalplanCreForm::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    // Enter goes through the button's click, which does nothing while the button is disabled, so
    // the keyboard cannot get past the checks in WerkVerderBij.
    case Qt::Key_Enter:
        BVerder->click();
        return;
    case Qt::Key_Escape:
        BAnnuleren->click();
        return;
    default:
        TQumoDBForm::keyPressEvent(event);
    }
}

void TfBetaalplanCreForm::WerkVerderBij()
{
    // The setText calls in the constructor trigger this before the button is made, hence the test.
    if (!BVerder)
        return;
    const QDate begin = EBegindatum->Date();
    const bool dagen = Dagen() != 0;
    const bool maanden = Maanden() != 0;
    // Comparing the two flags demands exactly one interval: 14 days and 0 months passes, while 0
    // and 0 or 14 and 1 do not. The start date has to be valid and from 1950 or later, and the
    // number of splits must be filled in.
    BVerder->setEnabled(begin.isValid() && begin.year() >= 1950 && dagen != maanden
                        && !EUitsplitsingen->text().isEmpty());
}

QDate TfBetaalplanCreForm::Begindatum() const
{
    return EBegindatum->Date();
}

// An empty text or a number too large for an int gives 0, which WerkVerderBij takes as no interval
// in days.
int TfBetaalplanCreForm::Dagen() const
{
    return EDagen->text().toInt();
}

int TfBetaalplanCreForm::Maanden() const
{
    return EMaanden->text().toInt();
}

int TfBetaalplanCreForm::Uitsplitsingen() const
{
    return EUitsplitsingen->text().toInt();
}

Currency TfBetaalplanCreForm::Startbedrag() const
{
    double waarde = 0;
    QString tekst = EStartbedrag->text().trimmed();
    // The text is first read as typed and, if that fails, again with dots turned into commas, so
    // "12.50" can also be read where the comma is the decimal sign. Text that fails both times
    // counts as 0 and gives no message.
    if (!Sysutils::TryStrToFloat(tekst, waarde) && !Sysutils::TryStrToFloat(tekst.replace(QLatin1Char('.'), QLatin1Char(',')), waarde))
        waarde = 0;
    return Currency::FromDouble(waarde);
}

void TfBetaalplanCreForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // The values go to a fixed section and not to the one passed in. The starting amount is
    // written as the number that was read from the field, so unreadable text is stored as 0. The
    // start date is not stored.
    ini.WriteString(S(cInstellingen), S("Dagen"), EDagen->text());
    ini.WriteString(S(cInstellingen), S("Maanden"), EMaanden->text());
    ini.WriteString(S(cInstellingen), S("Voorschot"), Sysutils::FloatToStr(Startbedrag().ToDouble()));
    ini.WriteString(S(cInstellingen), S("Uitsplitsingen"), EUitsplitsingen->text());
}

// The texts are set directly, without a change of focus, so eventFilter does not come into play;
// WerkVerderBij at the end judges the restored combination. The number of splits has no default
// and stays empty the first time.
void TfBetaalplanCreForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    EDagen->setText(ini.ReadString(S(cInstellingen), S("Dagen"), S("0")));
    EMaanden->setText(ini.ReadString(S(cInstellingen), S("Maanden"), S("0")));
    EStartbedrag->setText(ini.ReadString(S(cInstellingen), S("Voorschot"), S("0")));
    EUitsplitsingen->setText(ini.ReadString(S(cInstellingen), S("Uitsplitsingen"), QString()));
    WerkVerderBij();
}

// --- the instalments of a plan

TfBetaalplanDetailForm::TfBetaalplanDetailForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Spreiding betalingen-Leerlingen : betaalplan detail"));
    SetTabCaption(S("Betaalplan detail"));
    SetGroup(S("Spreiding betalingen"));
    SetDefaultBrowserForm(S("TfBetaalplanForm"));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    CDSOpen = CreateClientDataSet(S(cOpenProvider), S("CDSOpen"));
    CDSOpen->SetReadOnly(true);
    CDSDetail = CreateClientDataSet(S(cDetailProvider), S("CDSDetail"));
    CDSDetail->SetIDField(S("BPD_ID"));
    CDSDetail->SetChangedByField(S("BPD_CHANGEDBY"));
    CDSDetail->SetChangedOnField(S("BPD_CHANGEDON"));
    // BerekenRestbedrag relies on this order: it reads the rows as sorted here and lets the last
    // dates absorb the difference. The id settles the order of instalments on the same date.
    CDSDetail->SetIndexFieldNames(S("BPD_DATE;BPD_ID"));
    SetMasterKey(CDSDetail, S("BP_ID"));
    // The book parameter is set before each open, so a reopen follows the book selected at that
    // moment.
    CDSDetail->BeforeOpen = [this](TDataSet&) { CDSDetail->ParamByName(S("DB_ID"))->SetValue(Getal(Boekwaarde("DB_ID"))); };
    CDSDetail->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"BPD_DATE", "Datum"}, {"BPD_AMOUNT", "Bedrag"}, {"BPD_BALANCE", "Saldo"}});
        dataSet.HideFields({"BPD_ID", "BPD_BETAALPLAN_FK", "BPD_CHANGEDBY", "BPD_CHANGEDON"});
        for (const char* name : {"BPD_AMOUNT", "BPD_BALANCE"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("0.00;'-'0.00;0"));
    };
    // The new instalment gets the key of the current plan, which ties it to that plan when it is
    // posted.
    CDSDetail->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("BPD_BETAALPLAN_FK"))->SetAsString(Planwaarde("BP_ID"));
        dataSet.FieldByName(S("BPD_DATE"))->SetAsDate(QDate::currentDate());
    };
    // An amount or balance left empty is stored as 0, so saved rows can be added up without a test
    // for null.
    CDSDetail->BeforePost = [](TDataSet& dataSet) {
        for (const char* name : {"BPD_AMOUNT", "BPD_BALANCE"})
            if (dataSet.FieldByName(S(name))->IsNull())
                dataSet.FieldByName(S(name))->SetAsCurrency(Currency());
    };
    const auto anderBoek = [this](TDataSet&) {
        if (AnderBoek())
            Qumoutils::RaiseClientError(S(cAnderBoek));
    };
    // Inserting is blocked here too, unlike on the plan screen: an instalment always joins an
    // existing plan, and that plan may belong to another book.
    CDSDetail->BeforeInsert = anderBoek;
    CDSDetail->BeforeEdit = anderBoek;
    CDSDetail->BeforeDelete = anderBoek;
    auto* source = CreateDataSource(CDSDetail);
    SetMainDataSource(source);
    source->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field)
            UpdateRecordActions();
    };
    SetStatusFields({S("BPD_DATE"), S("BPD_AMOUNT")});
    OnCanInsert = [this](TQumoDBForm&) { return !AnderBoek(); };
    OnCanEdit = [this](TQumoDBForm&) { return !AnderBoek(); };
    OnCanDelete = [this](TQumoDBForm&) { return !AnderBoek(); };

    GRDetail = new TQumoDBgrid(this);
    GRDetail->setObjectName(S("GRDetail"));
    GRDetail->SetDataSource(source);
    auto* form = new QFormLayout;
    const auto edit = [&](QWidget* editor, const char* field) {
        Veldrijen::Rij(*form, this, source, field, editor);
    };
    auto* datum = Named<TQumoDBDateEdit>(S("EDatum"), this);
    datum->Bind(source, S("BPD_DATE"));
    edit(datum, "BPD_DATE");
    auto* bedrag = Named<TQumoDBEdit>(S("EBedrag"), this);
    bedrag->Bind(source, S("BPD_AMOUNT"));
    edit(bedrag, "BPD_AMOUNT");
    auto* saldo = Named<TQumoDBEdit>(S("ESaldo"), this);
    saldo->Bind(source, S("BPD_BALANCE"));
    edit(saldo, "BPD_BALANCE");
    BRestbedrag = new QPushButton(S("Bereken restbedrag"), this);
    BRestbedrag->setObjectName(S("BRestbedrag"));
    connect(BRestbedrag, &QPushButton::clicked, this, Guarded([this] { BerekenRestbedrag(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBDetail")));
    layout->addWidget(GRDetail, 1);
    layout->addLayout(form);
    layout->addWidget(BRestbedrag, 0, Qt::AlignLeft);
    resize(560, 480);
}

void TfBetaalplanDetailForm::ZetBronnen(const TBetaalplanBronnen& bronnen)
{
    FBronnen = bronnen;
    // When the hook on the plans fires, the instalments are read again. That is how rows made by
    // Genereer appear here, since it reopens the plans after the job. A dataset that is not open
    // yet is left closed.
    FPlannenOpen.Hook(bronnen.Plannen, [this](TDataSet&) {
        if (CDSDetail->Active())
            CDSDetail->Reopen();
    });
}

void TfBetaalplanDetailForm::InitDataModule()
{
    CDSDossier->Open();
}

void TfBetaalplanDetailForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    UpdateRecordActions();
}

QString TfBetaalplanDetailForm::Planwaarde(const char* field) const
{
    TDataSource* plannen = FBronnen.Plannen ? FBronnen.Plannen : MasterBrowserSource();
    return Veld(DataSetVan(plannen), field);
}

QString TfBetaalplanDetailForm::Boekwaarde(const char* field) const
{
    TDataSource* boeken = FBronnen.Boeken;
    if (!boeken && MasterBrowserSource())
        boeken = FindDataSourceWithField(MasterBrowserSource(), S("DB_PARTACC_FK"));
    return Veld(DataSetVan(boeken), field);
}

// The test looks at the plan and not at the instalment rows, so it also works for a plan without
// instalments. Without a plan, or with a plan that has no book, the answer is false.
bool TfBetaalplanDetailForm::AnderBoek() const
{
    const QString boek = Planwaarde("DB_ID");
    return !boek.isEmpty() && boek != Boekwaarde("DB_ID");
}

// Makes the instalments add up to the present open balance. It totals the invoices under the same
// rules as Genereer, lets Restbedrag spread the difference from the last instalment back and
// writes only the amounts that changed. The messages about invoices left out are not shown here.
void TfBetaalplanDetailForm::BerekenRestbedrag()
{
    if (!CDSDetail->Active() || AnderBoek())
        return;
    // A row still being edited is saved first, so that its new amount counts in the sum below.
    if (CDSDetail->State() != dsBrowse)
        CDSDetail->Post();
    TDataSource* plannen = FBronnen.Plannen ? FBronnen.Plannen : MasterBrowserSource();
    TDataSource* leerlingen = FBronnen.Leerlingen;
    if (!leerlingen && MasterBrowserSource())
        leerlingen = FindDataSourceWithField(MasterBrowserSource(), S("ID_NAME"));
    // The pupil comes from the pupil source and, when that gives no number, from the plan itself.
    const qint64 leerling = Getal(DataSetVan(leerlingen), "ID_ID", Getal(Planwaarde("BP_LEERLING_FK")));
    const Betaalplanregels::TVerdeling verdeling =
        Betaalplanregels::Verdeel(PlanScope(DataSetVan(plannen), *CDSDossier), OpenFacturen(*CDSOpen, leerling));

    // The two lists run in step: position i in both belongs to the same instalment, and Restbedrag
    // keeps the length and the order. All rows are read before the first one is written, so saving
    // cannot disturb the reading.
    QList<qint64> ids;
    QList<Currency> bedragen;
    for (CDSDetail->First(); !CDSDetail->Eof(); CDSDetail->Next()) {
        ids << CDSDetail->FieldByName(S("BPD_ID"))->AsLargeInt();
        bedragen << CDSDetail->FieldByName(S("BPD_AMOUNT"))->AsCurrency();
    }
    const QList<Currency> nieuw = Betaalplanregels::Restbedrag(bedragen, verdeling.Totaal);
    for (qsizetype i = nieuw.size() - 1; i >= 0; --i) {
        if (nieuw.at(i) == bedragen.at(i))
            continue;
        // The row is looked up by its id, since the reading loop left the cursor at the end and
        // saving may move it. A row that is no longer found is skipped and the others are still
        // written.
        if (!CDSDetail->Locate(S("BPD_ID"), ids.at(i)))
            continue;
        CDSDetail->Edit();
        CDSDetail->FieldByName(S("BPD_AMOUNT"))->SetAsCurrency(nieuw.at(i));
        CDSDetail->Post();
    }
}

// --- the reduced tariffs of a pupil

TfKortingForm::TfKortingForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Spreiding betalingen-Leerlingen : kortingen"));
    SetTabCaption(S("Kortingen"));
    SetGroup(S("Spreiding betalingen"));
    SetDefaultBrowserForm(S("ToLLDBForm"));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);
    // Both code lists use the same provider; the type set in InitDataModule tells the first
    // discount's codes from those of the second.
    CDSKrt1 = CreateClientDataSet(S(cCodesProvider), S("CDSKrt1"));
    CDSKrt1->SetReadOnly(true);
    CDSKrt2 = CreateClientDataSet(S(cCodesProvider), S("CDSKrt2"));
    CDSKrt2->SetReadOnly(true);

    CDSKorting = CreateClientDataSet(S(cKortingProvider), S("CDSKorting"));
    CDSKorting->SetIDField(S("KA_ID"));
    CDSKorting->SetChangedByField(S("KA_CHANGEDBY"));
    CDSKorting->SetChangedOnField(S("KA_CHANGEDON"));
    SetMasterKey(CDSKorting, S("ID_ID"));
    CDSKorting->BeforeOpen = [this](TDataSet&) { ZetParameters(*CDSKorting); };
    CDSKorting->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"KA_KENMERKARTIKEL", "Kenmerk artikelen"}, {"KA_KORTING1_FKP", "Korting 1"},
                                  {"KA_KORTING2_FKP", "Korting 2"}, {"KORTING1", "Korting 1"},
                                  {"KORTING2", "Korting 2"}, {"DSA_CODE", "Deeldossier"}, {"DB_CODE", "Detailboek"}});
        dataSet.HideFields({"KA_ID", "KA_LEERLING_FK", "KA_DETAILBOOK_FK", "KA_KORTING1_FKP", "KA_KORTING2_FKP",
                            "KA_CHANGEDBY", "KA_CHANGEDON", "DB_ID", "DB_PARTACC_FK", "DB_MAINGROUP_FK"});
        dataSet.FieldByName(S("KA_KENMERKARTIKEL"))->SetDisplayWidth(6);
        // The last characteristic entered is remembered, and NieuwRecord offers it again in the
        // next new row. These handlers are attached after each open, when the fields are there to
        // be found.
        dataSet.FieldByName(S("KA_KENMERKARTIKEL"))->OnChange = [this](TField& field) {
            FKenmerk = field.AsString();
            WerkLabelsBij();
        };
        // Copies the chosen code's P_EXTRA text into the display column that goes with it. An
        // empty choice, a closed list or an unknown code clears that column, so no text of an
        // earlier choice remains. WerkLabelsBij comes last because it works out the total from
        // these columns.
        const auto korting = [this](TField& field, TQumoClientDataSet* codes, const char* tekst) {
            const bool gevonden = !field.IsNull() && codes->Active() && codes->Locate(S("P_ID"), field.AsLargeInt());
            field.DataSet()->FieldByName(S(tekst))->SetAsString(
                gevonden ? codes->FieldByName(S("P_EXTRA"))->AsString() : QString());
            WerkLabelsBij();
        };
        dataSet.FieldByName(S("KA_KORTING1_FKP"))->OnChange = [this, korting](TField& field) {
            korting(field, CDSKrt1, "KORTING1");
        };
        dataSet.FieldByName(S("KA_KORTING2_FKP"))->OnChange = [this, korting](TField& field) {
            korting(field, CDSKrt2, "KORTING2");
        };
    };
    CDSKorting->OnNewRecord = [this](TDataSet& dataSet) { NieuwRecord(dataSet); };
    // The characteristic is trimmed for this test, so a value of spaces alone is refused as well.
    CDSKorting->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("KA_KENMERKARTIKEL"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("Het kenmerk van de artikelen is verplicht."));
    };
    auto* source = CreateDataSource(CDSKorting);
    SetMainDataSource(source);
    // Unlike on the plan screen, changes in a single field count here too, because the explanation
    // and the total depend on the field values.
    source->OnDataChange = [this](TDataSource&, TField*) { WerkLabelsBij(); };
    SetStatusFields({S("DB_CODE"), S("KA_KENMERKARTIKEL")});

    LScope = new QLabel(this);
    LScope->setObjectName(S("LScope"));
    GRKorting = new TQumoDBgrid(this);
    GRKorting->setObjectName(S("GRKorting"));
    GRKorting->SetDataSource(source);
    auto* form = new QFormLayout;
    const auto rij = [&](QWidget* editor, const char* field) {
        Veldrijen::Rij(*form, this, source, field, editor);
    };
    EKenmerk = new TQumoDBEdit(this);
    EKenmerk->setObjectName(S("EKenmerk"));
    EKenmerk->Bind(source, S("KA_KENMERKARTIKEL"));
    LUitleg = new QLabel(this);
    LUitleg->setObjectName(S("LUitleg"));
    // The field and its explanation share one small widget, so that together they take up a single
    // row of the form.
    auto* kenmerk = new QWidget(this);
    auto* kenmerkLayout = new QHBoxLayout(kenmerk);
    kenmerkLayout->setContentsMargins(0, 0, 0, 0);
    kenmerkLayout->addWidget(EKenmerk);
    kenmerkLayout->addWidget(LUitleg, 1);
    rij(kenmerk, "KA_KENMERKARTIKEL");
    CBKorting1 = new TQumoParamLookupCombo(this);
    CBKorting1->setObjectName(S("CBKorting1"));
    CBKorting1->SetParamType(S("KRT1"));
    CBKorting1->Bind(source, S("KA_KORTING1_FKP"));
    rij(CBKorting1, "KA_KORTING1_FKP");
    CBKorting2 = new TQumoParamLookupCombo(this);
    CBKorting2->setObjectName(S("CBKorting2"));
    CBKorting2->SetParamType(S("KRT2"));
    CBKorting2->Bind(source, S("KA_KORTING2_FKP"));
    rij(CBKorting2, "KA_KORTING2_FKP");
    LTotaal = new QLabel(this);
    LTotaal->setObjectName(S("LTotaal"));
    LOpmerking = new QLabel(S("Opmerking : deze kortingen worden voorlopig enkel in het programma \r\n'Leveringen-"
                              "Groepsgewijs-Horizontale ingave en wijziging' automatisch toegepast."),
                            this);
    LOpmerking->setObjectName(S("LOpmerking"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBKorting")));
    layout->addWidget(LScope);
    layout->addWidget(GRKorting, 1);
    layout->addLayout(form);
    layout->addWidget(LTotaal);
    layout->addWidget(LOpmerking);
    resize(640, 520);
}

// Does the same as on the plan screen, but looks for a book in the master browser by itself, so it
// can also be called with empty sources.
void TfKortingForm::ZetBronnen(const TSpreidingBronnen& bronnen)
{
    FBronnen = bronnen;
    TDataSource* boeken = FBronnen.Boeken;
    if (!boeken && MasterBrowserSource())
        boeken = FindDataSourceWithField(MasterBrowserSource(), S("DB_PARTACC_FK"));
    LScope->setText(Scopelabel(*CDSDossier, DataSetVan(boeken)));
}

QString TfKortingForm::Boekwaarde(const char* field) const
{
    TDataSource* boeken = FBronnen.Boeken;
    if (!boeken && MasterBrowserSource())
        boeken = FindDataSourceWithField(MasterBrowserSource(), S("DB_PARTACC_FK"));
    return Veld(DataSetVan(boeken), field);
}

void TfKortingForm::InitDataModule()
{
    CDSDossier->Open();
    // The type has to be set before the open, because it determines which codes are fetched. The
    // handlers on the two discount fields search these lists.
    CDSKrt1->ParamByName(S("P_TYPE"))->SetValue(S("KRT1"));
    CDSKrt1->Open();
    CDSKrt2->ParamByName(S("P_TYPE"))->SetValue(S("KRT2"));
    CDSKrt2->Open();
}

void TfKortingForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // An empty label means that no scope has been shown yet; calling ZetBronnen with the present
    // sources then lets it search the master browser. A label that already has text is left alone.
    if (LScope->text().isEmpty())
        ZetBronnen(FBronnen);
    WerkLabelsBij();
}

void TfKortingForm::ZetParameters(TQumoClientDataSet& dataSet)
{
    TDataSource* boeken = FBronnen.Boeken;
    if (!boeken && MasterBrowserSource())
        boeken = FindDataSourceWithField(MasterBrowserSource(), S("DB_PARTACC_FK"));
    ZetScope(dataSet, *CDSDossier, DataSetVan(boeken));
}

// As with a new plan, the book's descriptive columns are filled in along with the keys, so the row
// is complete in the grid at once.
void TfKortingForm::NieuwRecord(TDataSet& dataSet)
{
    TDataSource* leerlingen = FBronnen.Leerlingen ? FBronnen.Leerlingen : MasterBrowserSource();
    const QString boek = Boekwaarde("DB_ID");
    dataSet.FieldByName(S("KA_LEERLING_FK"))->SetValue(Getal(DataSetVan(leerlingen), "ID_ID"));
    dataSet.FieldByName(S("KA_DETAILBOOK_FK"))->SetAsString(boek);
    dataSet.FieldByName(S("DB_ID"))->SetAsString(boek);
    dataSet.FieldByName(S("DB_CODE"))->SetAsString(Boekwaarde("DB_CODE"));
    dataSet.FieldByName(S("DSA_CODE"))->SetAsString(Boekwaarde("DSA_CODE"));
    dataSet.FieldByName(S("DB_PARTACC_FK"))->SetAsString(Boekwaarde("DB_PARTACC_FK"));
    dataSet.FieldByName(S("DB_MAINGROUP_FK"))->SetAsString(Boekwaarde("DB_MAINGROUP_FK"));
    // A copy is used because setting the field triggers its OnChange, which assigns FKenmerk while
    // the value is still being passed on.
    const QString kenmerk = FKenmerk;
    dataSet.FieldByName(S("KA_KENMERKARTIKEL"))->SetAsString(kenmerk);
}

void TfKortingForm::WerkLabelsBij()
{
    // The source handler is set before the labels are made, so an early call has nothing to
    // update.
    if (!LUitleg || !LTotaal)
        return;
    const bool rij = CDSKorting->Active() && !CDSKorting->IsEmpty();
    LUitleg->setText(rij ? Betaalplanregels::Kenmerkuitleg(CDSKorting->FieldByName(S("KA_KENMERKARTIKEL"))->AsString())
                         : QString());
    // The total needs both discounts chosen; with one of them empty the label is cleared. Texts
    // "10" and "20" give a total of 28, and a text that is not a whole number or is 0 gives no
    // total.
    const bool beide = rij && !CDSKorting->FieldByName(S("KA_KORTING1_FKP"))->IsNull()
                       && !CDSKorting->FieldByName(S("KA_KORTING2_FKP"))->IsNull();
    LTotaal->setText(beide ? Betaalplanregels::Totalekorting(CDSKorting->FieldByName(S("KORTING1"))->AsString(),
                                                             CDSKorting->FieldByName(S("KORTING2"))->AsString())
                           : QString());
}
