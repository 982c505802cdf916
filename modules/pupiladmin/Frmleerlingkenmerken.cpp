/*
 * Edits the language and diploma questionnaires of one pupil, where the answers of a questionnaire
 * share one integer as separate bits. Each check box is bound to one bit of that field, and a
 * change of the field runs CheckSes, which derives two indicator bits from the answers. Opening,
 * scrolling, inserting, posting and cancelling all run the same refresh: CheckSes, then
 * OpenInschrijving, then Toestand, which enables boxes and actions from the row, the dataset state
 * and the current school. The school and the pupil's name come from data sources found in
 * DoSetMasterBrowser, so the actions that need them stay disabled without a master. Department
 * searches go out as a server job; the other department actions open dialogs.
 */
#include "Frmleerlingkenmerken.h"

#include "Adminprefs.h"
#include "Dlgraadpleegdiscimus.h"
#include "Iscolor.h"
#include "Leerlingutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "types/Departementconst.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cKenmerkProvider = "DSPLEERLINGKENMERK";
constexpr auto cHistoriekProvider = "DSPSelectLoopbaanHistoriek";
constexpr auto cCanSearchProvider = "DSPSelectLLCanSearchGOK";
constexpr auto cCallsProvider = "DSPDiscimusLLKenmerk";
constexpr int cJobZoekLeerlingkenmerken = 362;
constexpr auto cBits = "LLK_LEERLINGKENMERKEN";

// The answers take four bits per person: bit = person * 4 + language, with mother 0, father 1,
// brothers and sisters 2 and friends 3. Father with French is 1 * 4 + 1 = bit 5. Bits 16 to 20
// hold the mother's diploma, and the bits from 21 up hold separate flags. Existing rows store
// these positions, so a renumbering changes what they say.
constexpr int cBitNederlands = 0;
constexpr int cBitFrans = 1;
constexpr int cBitAndere = 2;
constexpr int cBitGeenAntwoord = 3;
constexpr int cBitGekopieerd = 21;
constexpr int cBitMoederLaag = 23;
constexpr int cBitNietNederlands = 24;
constexpr int cPersonen = 3; // mother, father, brothers and sisters (not friends)

bool Heeft(int bits, int bit)
{
    return (bits & (1 << bit)) != 0;
}

} // namespace

TLeerlingkenmerkenForm::TLeerlingkenmerkenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Leerlingkenmerken"));
    SetTabCaption(S("Leerlingkenmerken"));
    SetDefaultBrowserForm(S("TLeerlingOverzichtForm"));
    SetRightsKey(S("TLeerlingkenmerkenForm"));
    // One counter per language column. CheckSes resets it with fill(0), which keeps the size, so
    // the four places must be made here before the first count.
    arrayspreektaal = QList<int>(4, 0);

    FCDS = CreateClientDataSet(S(cKenmerkProvider), S("CDSLeerlingKenmerk"));
    FCDS->SetIDField(S("LLK_ID"));
    FCDS->SetChangedByField(S("LLK_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("LLK_VERANDERDOP"));
    FCDS->AddCalcField(S("LLK_SCHOOLVOLLEDIG"), TFieldType::ftString, 90);
    FCDS->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LLK_SCHOOLVOLLEDIG"))
            ->SetAsString(dataSet.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() + S(" ")
                          + dataSet.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString());
    };
    // The school key written here is what later makes VanDezeSchool true for this form. The mask
    // starts at 0 instead of null; KopieerFormulier overwrites it once the insert has succeeded.
    FCDS->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("LLK_LEERLING_FK"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
        dataSet.FieldByName(S(cBits))->SetAsInteger(0);
        dataSet.FieldByName(S("LLK_FORMULIERDATUM"))->SetAsDate(QDate::currentDate());
        dataSet.FieldByName(S("LLK_SCHOOL_FK"))->SetAsInteger(SchoolID());
    };
    FCDS->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LLK_FORMULIERDATUM", "Formulierdatum"},
                                {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                {"IS_NAAMGEBRUIKER", "Instelling"},
                                {"LLK_RECENTSTE", "Recentste"},
                                {"LLK_FROMDISCIMUS", "Uit Discimus"}});
        dataSet.FieldByName(S("LLK_FORMULIERDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // A tick by the user arrives here through the bound field and recalculates both
        // indicators. CheckSes and KopieerFormulier write the same field with LLKinWijziging set,
        // so their own writes don't start another calculation.
        dataSet.FieldByName(S(cBits))->OnChange = [this](TField&) {
            if (!LLKinWijziging)
                CheckSes(true);
        };
        // The history query needs a school as well as a pupil. Without a school source it stays
        // closed, and the two history boxes have no row to show.
        if (FSchoolDS != nullptr) {
            FHistoriek->Close();
            FHistoriek->ParamByName(S("LL_ID"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
            FHistoriek->ParamByName(S("SC_ID"))->SetValue(SchoolID());
            FHistoriek->Open();
            FHistoriek->First();
        }
        // OpenInschrijving must come before Toestand, because Toestand reads the enrolment row to
        // decide whether a search may be queued.
        CheckSes(false);
        OpenInschrijving();
        Toestand();
    };
    FCDS->AfterClose = [this](TDataSet&) { FHistoriek->Close(); };
    FCDS->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    // These events all leave another row or another state on screen. CheckSes gets false here:
    // moving through the forms must not recalculate the language indicator, which may have been
    // ticked by hand.
    for (auto* event : {&FCDS->AfterScroll, &FCDS->AfterPost, &FCDS->AfterCancel, &FCDS->AfterInsert})
        *event = [this](TDataSet&) {
            CheckSes(false);
            OpenInschrijving();
            Toestand();
        };
    FDS = CreateDataSource(FCDS);
    SetMainDataSource(FDS);
    SetMasterKey(FCDS, S("LL_ID"));
    // A new form needs a school to belong to, and a form of another school can't be deleted from
    // here.
    OnCanInsert = [this](TQumoDBForm&) { return SchoolID() > 0; };
    OnCanDelete = [this](TQumoDBForm&) { return VanDezeSchool(); };

    FHistoriek = CreateClientDataSet(S(cHistoriekProvider), S("CDSHistoriek"));
    FHistoriek->SetReadOnly(true);
    FDSHistoriek = CreateDataSource(FHistoriek);
    FCanSearch = CreateClientDataSet(S(cCanSearchProvider), S("CDSCanSearchGOK"));
    FCanSearch->SetReadOnly(true);

    AddReportDef(S("Brief leerlingkenmerken"), S("Vragenlijst_lln.arf"), true);
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("LL_ID=%1").arg(FCDS->ParamByName(S("LL_ID"))->Value().toString())
               << S("IS_ID=%1").arg(InstellingID());
    };

    // Each action is found again by its object name through Action(), so the name given here must
    // match the one used in Toestand. FActions also fixes the order on the toolbar.
    const auto actie = [this](const char* name, const char* caption, std::function<void()> run) {
        auto* action = Named<QAction>(S(name), S(caption), this);
        connect(action, &QAction::triggered, this, Guarded(std::move(run)));
        FActions << action;
        return action;
    };
    QAction* kopieer = actie("AKopieerFormulier", "Kopieer formulier", [this] { KopieerFormulier(); });
    kopieer->setToolTip(S("Maakt een nieuw kenmerken formulier \r\nwaarbij de geselecteerde waarbij het \r\n"
                          "geselecteerde formulier gekopieerd wordt."));
    QAction* communicatie = actie("ADiscimusCommunicatie", "Discimus Communicatie", [this] { DiscimusCommunicatie(); });
    QAction* raadpleeg = actie("ARaadpleeg", "Raadpleeg geregistreerd leerlingkenmerk", [this] { Raadpleeg(); });
    QAction* zoek = actie("AZoek", "Zoek leerlingkenmerk", [this] { ZoekLeerlingkenmerk(); });

    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    bar->addSeparator();
    bar->addActions(FActions);
    auto* grid = Named<TQumoDBgrid>(S("GRKenmerken"), this);
    grid->SetDataSource(FDS);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The context menu of the grid holds the three department actions; copying is offered on the
    // toolbar alone.
    grid->addActions({communicatie, raadpleeg, zoek});

    FDatum = Named<TQumoDBDateEdit>(S("EDFormulierdatum"), this);
    FDatum->Bind(FDS, S("LLK_FORMULIERDATUM"));
    auto* datum = new QHBoxLayout;
    datum->addWidget(new QLabel(S("Formulierdatum"), this));
    datum->addWidget(FDatum);
    datum->addStretch();

    // The index in this list is the bit number, so 25 places cover bits 0 to 24. Bit 21, the copy
    // mark, gets no box and its place stays null; code that loops over the list has to test for
    // that.
    FBits = QList<TQumoDBCheckFlags*>(25, nullptr);
    const auto box = [this](int bit, const QString& caption) {
        auto* b = Named<TQumoDBCheckFlags>(S("CBBit%1").arg(bit), this);
        b->setText(caption);
        b->Bind(FDS, S(cBits), bit);
        FBits[bit] = b;
        return b;
    };
    auto* spreektalen = Named<QGroupBox>(S("GBSpreektalen"), S("Spreektalen"), this);
    // The selector names this one group box, so the border isn't inherited by the widgets inside
    // it.
    spreektalen->setStyleSheet(S("QGroupBox#GBSpreektalen { border: 1px solid %1; }")
                                   .arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name()));
    auto* talen = new QGridLayout(spreektalen);
    const char* personen[] = {"Moeder", "Vader", "Broer/Zus", "Vrienden"};
    const char* taalnamen[] = {"Nederlands", "Frans", "Andere", "Ik kan hierop niet antwoorden"};
    for (int taal = 0; taal < 4; ++taal)
        talen->addWidget(new QLabel(S(taalnamen[taal]), this), 0, taal + 1);
    // Rows are persons and columns are languages, and the bit follows from both: friends with
    // French is 3 * 4 + 1 = bit 13. The order of the two caption arrays must therefore stay equal
    // to the bit order.
    for (int persoon = 0; persoon < 4; ++persoon) {
        talen->addWidget(new QLabel(S(personen[persoon]), this), persoon + 1, 0);
        for (int taal = 0; taal < 4; ++taal)
            talen->addWidget(box(persoon * 4 + taal, QString()), persoon + 1, taal + 1);
    }
    auto* diploma = new QGroupBox(S("Hoogst behaalde onderwijsdiploma van moeder"), this);
    auto* diplomas = new QVBoxLayout(diploma);
    for (const auto& [bit, caption] : {std::pair{16, "lager onderwijs niet afgewerkt"},
                                       std::pair{17, "lager onderwijs afgewerkt"},
                                       std::pair{18, "lager secundair onderwijs afgewerkt"},
                                       std::pair{19, "hoger secundair onderwijs afgewerkt"},
                                       std::pair{20, "hoger onderwijs afgewerkt"}})
        diplomas->addWidget(box(bit, S(caption)));
    auto* ses = new QGroupBox(S("SES parameters - worden niet uitgewisseld met Discimus"), this);
    auto* sesLayout = new QVBoxLayout(ses);
    sesLayout->addWidget(box(22, S("Gezin heeft in het verleden minstens één schooltoelage ontvangen")));
    sesLayout->addWidget(box(cBitMoederLaag, S("Opleidingsniveau moeder laag")));
    sesLayout->addWidget(box(cBitNietNederlands, S("Taal van de leerling in het gezin is niet Nederlands")));
    auto* historiek = new QGroupBox(S("Laatste historiekelement"), this);
    auto* histLayout = new QVBoxLayout(historiek);
    // These boxes show bits of HI_FLAGS in the history row, not of the questionnaire, so bits 10
    // and 11 here have nothing to do with the language bits of the same number. They are kept out
    // of FBits, otherwise Toestand would enable them.
    for (const auto& [bit, caption, name] : {std::tuple{10, "Trekkende bevolking", "CBTrekkend"},
                                             std::tuple{11, "Leerlingen met een zorgthuis", "CBZorgthuis"}}) {
        auto* b = Named<TQumoDBCheckFlags>(S(name), this);
        b->setText(S(caption));
        b->Bind(FDSHistoriek, S("HI_FLAGS"), bit);
        b->setEnabled(false);
        histLayout->addWidget(b);
    }
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(diploma);
    rechts->addWidget(ses);
    rechts->addWidget(historiek);
    auto* midden = new QHBoxLayout;
    midden->addWidget(spreektalen);
    midden->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(grid, 1);
    layout->addLayout(datum);
    layout->addLayout(midden);
}

TLeerlingkenmerkenForm::~TLeerlingkenmerkenForm() = default;

// Gives null for an unknown name. Toestand uses the result without a test, so renaming an action
// means changing both places.
QAction* TLeerlingkenmerkenForm::Action(const QString& objectName) const
{
    for (QAction* action : FActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

// Looks up the sources for pupil, name and school and raises an error when one is missing, before
// the base class attaches the master. The enrolment and the actions are refreshed afterwards when
// the dataset is open.
void TLeerlingkenmerkenForm::DoSetMasterBrowser(TDataSource* master)
{
    // The sources first: the forms open with the master.
    if (master != nullptr) {
        if (FindDataSourceInChain(master, S("LL_ID")) == nullptr)
            Qumoutils::RaiseClientError(S("Kon de leerling niet bepalen"));
        FNaamDS = FindDataSourceInChain(master, S("LL_NAAM"));
        if (FNaamDS == nullptr)
            Qumoutils::RaiseClientError(S("Kon de leerling niet bepalen"));
        FSchoolDS = FindDataSourceInChain(master, S("SC_ID"));
        if (FSchoolDS == nullptr)
            Qumoutils::RaiseClientError(S("Kon de school niet bepalen"));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
    if (FCDS->Active()) {
        OpenInschrijving();
        Toestand();
    }
}

// Opens the dataset itself only when there is no master; with a master the opening is left to that
// link. Toestand runs in both cases, so the buttons are right even when nothing is open.
void TLeerlingkenmerkenForm::InitDataModule()
{
    if (!FCDS->Active() && MasterBrowserSource() == nullptr)
        FCDS->Open();
    Toestand();
}

// Every way of having no school, from no source to a null key, gives -1. Callers test for > 0 and
// need no further checks.
int TLeerlingkenmerkenForm::SchoolID() const
{
    if (FSchoolDS == nullptr || FSchoolDS->DataSet() == nullptr || !FSchoolDS->DataSet()->Active())
        return -1;
    TField* field = FSchoolDS->DataSet()->FindField(S("SC_ID"));
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

// Reads the institution from the same row as the school, with -1 again for unknown.
int TLeerlingkenmerkenForm::InstellingID() const
{
    if (FSchoolDS == nullptr || FSchoolDS->DataSet() == nullptr || !FSchoolDS->DataSet()->Active())
        return -1;
    TField* field = FSchoolDS->DataSet()->FindField(S("IS_ID"));
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

// Tells whether the current form belongs to the school on screen. Callers that also want to allow
// a form being entered add the dsInsert test themselves, since this function doesn't look at the
// state.
bool TLeerlingkenmerkenForm::VanDezeSchool() const
{
    return FCDS->Active() && !FCDS->IsEmpty() && SchoolID() > 0
           && FCDS->FieldByName(S("LLK_SCHOOL_FK"))->AsInteger() == SchoolID();
}

// Derives bit 23 from the mother's diploma and, when apply is true, bit 24 from the languages. It
// writes the mask only when a bit changes and the row is being edited or inserted, then enables
// the two indicator boxes where no rule decides them.
void TLeerlingkenmerkenForm::CheckSes(bool apply)
{
    // During an insert the dataset can still count as empty while there is a row to judge, hence
    // the extra state test.
    if (!FCDS->Active() || (FCDS->IsEmpty() && FCDS->State() != dsInsert))
        return;
    TField* field = FCDS->FieldByName(S(cBits));
    int bits = field->AsInteger();
    const bool bewerkbaar = FCDS->State() == dsEdit || FCDS->State() == dsInsert;
    // The mother's education.
    const bool hoog = Heeft(bits, 19) || Heeft(bits, 20);
    const bool laag = Heeft(bits, 16) || Heeft(bits, 17) || Heeft(bits, 18);
    // Without any diploma bit neither branch applies: bit 23 keeps its value and its box is opened
    // below for a manual choice. A high diploma wins when both kinds are ticked; BeforePost
    // refuses such a row anyway.
    int nieuw = bits;
    if (hoog)
        nieuw &= ~(1 << cBitMoederLaag);
    else if (laag)
        nieuw |= 1 << cBitMoederLaag;
    // The languages of mother, father and brothers and sisters.
    arrayspreektaal.fill(0);
    // elkEenTaal stays true only if mother, father and brothers and sisters each have a real
    // language; eenTaal needs just one of them. "Ik kan hierop niet antwoorden" is counted but is
    // no language for either flag.
    bool elkEenTaal = true;
    bool eenTaal = false;
    for (int persoon = 0; persoon < cPersonen; ++persoon) {
        bool heeftTaal = false;
        for (int taal = cBitNederlands; taal <= cBitGeenAntwoord; ++taal)
            if (Heeft(bits, persoon * 4 + taal)) {
                ++arrayspreektaal[taal];
                if (taal != cBitGeenAntwoord)
                    heeftTaal = true;
            }
        elkEenTaal = elkEenTaal && heeftTaal;
        eenTaal = eenTaal || heeftTaal;
    }
    // Mother Dutch (bit 0), father French (bit 5) and brothers and sisters French (bit 9) give one
    // Dutch and a language for each, so bit 24 is set. With the brothers and sisters left blank
    // elkEenTaal is false and the same single Dutch clears it. Two or three times Dutch clears it
    // as well, and no Dutch at all sets it.
    if (apply && eenTaal) {
        const int nederlands = arrayspreektaal.at(cBitNederlands);
        if (nederlands == 0 || (nederlands == 1 && elkEenTaal))
            nieuw |= 1 << cBitNietNederlands;
        else
            nieuw &= ~(1 << cBitNietNederlands);
    }
    if (nieuw != bits && bewerkbaar) {
        LLKinWijziging = true;
        // The flag must drop on an exception too; left on, it would silence the OnChange handler
        // and later ticks would no longer update the indicators.
        try {
            field->SetAsInteger(nieuw);
        } catch (...) {
            LLKinWijziging = false;
            throw;
        }
        LLKinWijziging = false;
        bits = nieuw;
    }
    // An indicator box is open for manual input only while its rule has no answers to work with,
    // and only on a form of this school or a new one.
    const bool eigen = VanDezeSchool() || FCDS->State() == dsInsert;
    FBits[cBitMoederLaag]->setEnabled(eigen && !hoog && !laag);
    FBits[cBitNietNederlands]->setEnabled(eigen && !eenTaal);
    Q_UNUSED(cBitFrans);
    Q_UNUSED(cBitAndere);
}

// Brings the boxes and actions in line with the current row. Bits 0 to 20 and 22 follow the
// ownership of the form; bits 23 and 24 are left to CheckSes, which knows whether a rule decides
// them.
void TLeerlingkenmerkenForm::Toestand()
{
    const bool eigen = VanDezeSchool() || FCDS->State() == dsInsert;
    for (int bit = 0; bit <= 20; ++bit)
        if (FBits.value(bit) != nullptr)
            FBits[bit]->setEnabled(eigen);
    if (FBits.value(22) != nullptr)
        FBits[22]->setEnabled(eigen);
    CheckSes(false);
    // The form date can be chosen while inserting and is fixed after that.
    FDatum->setEnabled(FCDS->State() == dsInsert);
    const bool huidig = FCDS->Active() && !FCDS->IsEmpty();
    const bool rust = FCDS->State() == dsBrowse;
    Action(S("AKopieerFormulier"))->setEnabled(huidig && rust && SchoolID() > 0);
    Action(S("ADiscimusCommunicatie"))->setEnabled(FNaamDS != nullptr && SchoolID() > 0);
    Action(S("ARaadpleeg"))->setEnabled(huidig && VanDezeSchool());
    // The same two conditions on the enrolment row recur partly in ZoekLeerlingkenmerk: a filled
    // IDA_TYPE means that a registration is still queued, and then no search may be added.
    const bool kanZoeken = SchoolID() > 0 && FCanSearch->Active() && !FCanSearch->IsEmpty()
                           && FCanSearch->FieldByName(S("ID_STATUSOBJECT"))->AsInteger() == 3
                           && FCanSearch->FieldByName(S("IDA_TYPE"))->IsNull();
    Action(S("AZoek"))->setEnabled(kanZoeken);
    UpdateRecordActions();
}

// Closes and reopens the query so the row reflects the present pupil, school and queue. Without a
// school source it stays closed and Toestand disables the search.
void TLeerlingkenmerkenForm::OpenInschrijving()
{
    if (FSchoolDS == nullptr)
        return;
    FCanSearch->Close();
    FCanSearch->ParamByName(S("LL_ID"))->SetValue(FCDS->ParamByName(S("LL_ID"))->Value());
    FCanSearch->ParamByName(S("SC_ID"))->SetValue(SchoolID());
    FCanSearch->Open();
}

// At most one diploma may be ticked, and none is allowed. Bits 17 and 19 together count 2, so the
// error stops the post.
void TLeerlingkenmerkenForm::BeforePost(TDataSet& dataSet)
{
    const int bits = dataSet.FieldByName(S(cBits))->AsInteger();
    int diplomas = 0;
    for (int bit = 16; bit <= 20; ++bit)
        diplomas += Heeft(bits, bit) ? 1 : 0;
    if (diplomas > 1)
        Qumoutils::RaiseClientError(S("Hoogst behaalde onderwijsdiploma van moeder mag niet meer dan 1 diploma bevatten"));
}

void TLeerlingkenmerkenForm::KopieerFormulier()
{
    if (!FCDS->Active() || FCDS->IsEmpty() || FCDS->State() != dsBrowse)
        return;
    // The mask is read before the insert, because afterwards the field belongs to the new row and
    // is 0. The copy mark of the source is not carried over.
    const int bits = FCDS->FieldByName(S(cBits))->AsInteger() & ~(1 << cBitGekopieerd);
    if (!InsertRecord())
        return;
    // The handler is muted so that bit 24 arrives as it was in the source and isn't recalculated.
    // Toestand then runs CheckSes(false), which can still adjust bit 23.
    LLKinWijziging = true;
    FCDS->FieldByName(S(cBits))->SetAsInteger(bits);
    LLKinWijziging = false;
    Toestand();
}

// Needs FNaamDS for the title; Toestand enables the action only when that source is known. The
// calls can be shown without a form too, and then -1 goes in as form key.
void TLeerlingkenmerkenForm::DiscimusCommunicatie()
{
    const QString header = Sysutils::Format(S("Discimus communicatie voor leerling kenmerken van %s %s"),
                                            {FNaamDS->DataSet()->FieldByName(S("LL_VOORNAAM"))->AsString(),
                                             FNaamDS->DataSet()->FieldByName(S("LL_NAAM"))->AsString()});
    const QString llk = FCDS->Active() && !FCDS->IsEmpty() ? FCDS->FieldByName(S("LLK_ID"))->AsString() : S("-1");
    Leerling::Utils::ToonDepartementCalls(this, header, S(cCallsProvider),
                                          S("LL_ID=%1,SC_ID=%2,LLK_ID=%3")
                                              .arg(FCDS->ParamByName(S("LL_ID"))->Value().toString())
                                              .arg(SchoolID())
                                              .arg(llk));
}

void TLeerlingkenmerkenForm::Raadpleeg()
{
    if (!VanDezeSchool())
        return;
    auto* dialog = TRaadPleegDiscimusDialog::Create(this, FCDS->FieldByName(S("LLK_ID"))->AsInteger(), SchoolID(),
                                                    InstellingID(), S("Raadpleeg leerlingkenmerk "),
                                                    TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegLLKFromLLK);
    Leerling::Utils::CentreOn(dialog, this);
    dialog->ShowModal();
}

void TLeerlingkenmerkenForm::ZoekLeerlingkenmerk()
{
    if (InstellingID() <= 0)
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    // The enrolment is read again just before the decision, since the queue may have changed after
    // the button was enabled.
    OpenInschrijving();
    if (FCanSearch->IsEmpty())
        return;
    if (!FCanSearch->FieldByName(S("IDA_TYPE"))->IsNull())
        Qumoutils::RaiseClientError(
            S("Er staat nog een registreer leerlingkenmerk formulier in de wachtrij.\r\nProbeer later opnieuw"));
    // The values go by position: school, pupil, enrolment, institution. The search runs through
    // the queue, so this method ends with a notice and not with a result.
    ExecuteJob(cJobZoekLeerlingkenmerken, -1,
               CreateJobData({SchoolID(), FCDS->ParamByName(S("LL_ID"))->Value().toInt(),
                              FCanSearch->FieldByName(S("IU_ID"))->AsInteger(), InstellingID()}));
    Qumodlg::QumoMessage(S("De zoek leerlingkenmerken call werd in de wachtrij geplaatst"));
    OpenInschrijving();
    Toestand();
}
