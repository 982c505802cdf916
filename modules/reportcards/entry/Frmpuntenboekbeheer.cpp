/*
 * Lists the points book access rows of one staff member and lets an administrator share a book,
 * widen access or hand the book to another owner. DoSetMasterBrowser finds the user, institution
 * and school in the parent screens, sets the parameters and calls OpenPuntenboeken, which runs
 * again when the watched user source scrolls or changes. The actions combine the current row of
 * CDSPuntenboeken with the user picked in FEUsers. Sharing and widening write the row through the
 * dataset, whereas a hand-over runs as a server job, after which the list is reopened.
 */
#include "entry/Frmpuntenboekbeheer.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "types/Dbchecks.h"
#include "Pickerbasis.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cPuntenboekProvider = "DSPUserPuntenboek";
constexpr auto cActiveUsersProvider = "DSPSelectHuidigPersoneelInDienst";
constexpr auto cSchoolUsersProvider = "DSPPersoneelMetLoginInPeriode";
constexpr int cJobPuntenboekOverdragen = 1490;
// Limits the text that AEigenaarExecute passes along with the hand-over job.
constexpr int cNaamLengte = 127;

// Fills the calculated name that both the user picker and the "Gedeeld met" lookup show: "A" and
// "B" give "A B". Both names go into a single arg call, so a "%1" inside a name is not replaced.
// The cut at 250 matches the size of the calculated fields.
void Beschrijving(TDataSet& ds)
{
    ds.FieldByName(S("PS_DESCRIPTION"))
        ->SetValue(QStringLiteral("%1 %2")
                       .arg(ds.FieldByName(S("PS_VOORNAAM"))->AsString(), ds.FieldByName(S("PS_NAAM"))->AsString())
                       .left(250));
}

} // namespace

// --- TBrowsePersPuntenboekbeheerForm --------------------------------------------------------

TBrowsePersPuntenboekbeheerForm::TBrowsePersPuntenboekbeheerForm(QWidget* parent)
    : TBrowsePersForm(parent, S(cActiveUsersProvider))
{
    SetCaption(S("Rapport Beheer puntenboek personeelsleden"));
    SetGroup(S("Puntenboek"));
}

// The provider needs its date before it opens; TPuntenboekBeheerForm gives its own dataset on the
// same provider the same parameter.
void TBrowsePersPuntenboekbeheerForm::DoBeforeOpen()
{
    CDSBrowse()->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
}

// --- TPuntenboekBeheerForm ------------------------------------------------------------------

TPuntenboekBeheerForm::TPuntenboekBeheerForm(QWidget* parent)
    : TQumoDBForm(parent), FUserWatch(std::make_unique<TDataSourceWatch>())
{
    SetCaption(S("Rapport Beheer puntenboekjes"));
    SetTabCaption(S("Puntenboeken"));
    SetGroup(S("Puntenboek"));
    SetDefaultBrowserForm(S("TBrowsePersPuntenboekbeheerForm"));

    CDSActiveUsers = CreateClientDataSet(S(cActiveUsersProvider), S("CDSActiveUsers"));
    CDSActiveUsers->SetReadOnly(true);
    CDSActiveUsers->AddCalcField(S("PS_DESCRIPTION"), TFieldType::ftString, 250);
    CDSActiveUsers->OnCalcFields = &Beschrijving;
    // The picker returns PS_USER_FK as its key, so staff without a login cannot be chosen as
    // someone to share with or as new owner.
    CDSActiveUsers->SetFilter(S("PS_USer_FK is not null"));
    CDSActiveUsers->SetFiltered(true);

    CDSSchoolUsers = CreateClientDataSet(S(cSchoolUsersProvider), S("CDSSchoolUsers"));
    CDSSchoolUsers->SetReadOnly(true);
    CDSSchoolUsers->AddCalcField(S("PS_DESCRIPTION"), TFieldType::ftString, 250);
    CDSSchoolUsers->OnCalcFields = &Beschrijving;

    CDSPuntenboeken = CreateClientDataSet(S(cPuntenboekProvider), S("CDSPuntenboeken"));
    CDSPuntenboeken->SetIDField(S("UP_ID"));
    // Turns UP_USER_FK into a name by finding the same U_ID in CDSSchoolUsers. That dataset
    // therefore has to be open before this one, an order OpenPuntenboeken keeps.
    CDSPuntenboeken->AddLookupField(S("UP_User"), TFieldType::ftString, 50, S("UP_USER_FK"), CDSSchoolUsers,
                                    S("U_ID"), S("PS_DESCRIPTION"));
    CDSPuntenboeken->AddCalcField(S("UP_Beperkt"), TFieldType::ftString, 1);
    CDSPuntenboeken->OnCalcFields = [](TDataSet& ds) {
        // Only the lowest bit decides: flags 3 give "+", flags 2 give "-". The check box column of
        // the grid and the test for FAVolledig both read this value.
        ds.FieldByName(S("UP_Beperkt"))->SetValue((ds.FieldByName(S("UP_FLAGS"))->AsInteger() & 1) ? S("+") : S("-"));
    };
    CDSPuntenboeken->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"UP_User", "Gedeeld met"},
                           {"UP_Beperkt", "Vakken gedeeld"},
                           {"PB_NAAM", "Puntenboek"},
                           {"PB_SCHOOLJAAR", "Schooljaar"}});
        ds.SetDisplayLabels({{"PB_USER_FK", "Eigenaar FK"},
                             {"UP_ID", "Userpuntenboek ID"},
                             {"UP_VERANDERDOP", "Veranderd op"},
                             {"UP_VERANDERDDOOR", "Veranderd door"},
                             {"UP_PUNTENBOEK_FK", "Puntenboek FK"},
                             {"UP_USER_FK", "Gebruiker FK"},
                             {"UP_FLAGS", "Vlaggen"}});
        UpdateActions();
    };
    CDSPuntenboeken->AfterClose = [this](TDataSet&) { UpdateActions(); };
    CDSPuntenboeken->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    FDSPuntenboeken = CreateDataSource(CDSPuntenboeken);
    SetMainDataSource(FDSPuntenboeken);
    OnCanEdit = [](TQumoDBForm&) { return false; };
    // True only while ADelenMetExecute runs, since a new row needs the book details which that
    // method copies.
    OnCanInsert = [this](TQumoDBForm&) { return FAutomaticInsert; };
    // The row whose user is also the owner of the book is the owner's own access, and it is kept
    // out of deletion here.
    OnCanDelete = [this](TQumoDBForm&) {
        return CDSPuntenboeken->Active() && !CDSPuntenboeken->IsEmpty() &&
               CDSPuntenboeken->FieldByName(S("UP_USER_FK"))->AsInteger() !=
                   CDSPuntenboeken->FieldByName(S("PB_USER_FK"))->AsInteger();
    };

    using Basescreens::NewAction;
    FAVolledig = NewAction(this, S("Volledige toegang geven"), S("AVolledig"), [this] { AVolledigExecute(); });
    FADelenMet = NewAction(this, S("Delen met"), S("ADelenMet"), [this] { ADelenMetExecute(); });
    FAEigenaar = NewAction(this, S("Nieuwe eigenaar"), S("AEigenaar"), [this] { AEigenaarExecute(); });

    FEUsers = Schermdelen::Keuze(this, "EUsers", CDSActiveUsers, "PS_USER_FK", "PS_DESCRIPTION");
    FEUsers->OnChange = [this] { UpdateActions(); };
    FCBAlleSchooljaren = Named<QCheckBox>(S("CBAlleSchooljaren"), S("Alle schooljaren tonen"), this);
    connect(FCBAlleSchooljaren, &QCheckBox::toggled, this, [this] { OpenPuntenboeken(); });

    FGrid = Named<TQumoDBgrid>(S("GPuntenboeken"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDSPuntenboeken);
    FGrid->SetCheckBoxColumn(S("UP_Beperkt"));

    auto* tools = new QToolBar(this);
    tools->addAction(RecordAction(S("AVerwijderen")));
    tools->addAction(FAVolledig);
    auto* gebruiker = new QHBoxLayout;
    auto* label = new QLabel(S("&Gebruiker"), this);
    label->setBuddy(FEUsers->Editor());
    gebruiker->addWidget(label);
    gebruiker->addWidget(FEUsers, 1);
    gebruiker->addWidget(Basescreens::ActionButton(this, FADelenMet, S("BDelenMet")));
    gebruiker->addWidget(Basescreens::ActionButton(this, FAEigenaar, S("BEigenaar")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FCBAlleSchooljaren);
    layout->addWidget(FGrid, 1);
    layout->addLayout(gebruiker);
    resize(800, 520);

    // Another staff member in the parent list, or changed data there, means another set of books.
    FUserWatch->OnEvent = [this](TDataEvent event, TField*) {
        if (event == deDataSetScroll || event == deDataSetChange)
            OpenPuntenboeken();
    };
    UpdateActions();
}

TPuntenboekBeheerForm::~TPuntenboekBeheerForm() = default;

// Gives -1 when there is no source, when its dataset is closed or empty, or when the field is
// absent or null. OpenPuntenboeken passes that -1 on to the query as it is.
int TPuntenboekBeheerForm::UserFK() const
{
    TDataSet* ds = FUserSource ? FUserSource->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return -1;
    TField* f = ds->FindField(S("PS_User_FK"));
    return f && !f->IsNull() ? f->AsInteger() : -1;
}

// Callers treat 0 and negative values as "no user chosen".
int TPuntenboekBeheerForm::GekozenUser() const
{
    return int(FEUsers->GetLookupID());
}

// The required sources are looked up in turn, and a missing one raises an error before the list is
// opened. The watch is attached and the list opened last, once the parameters and master links are
// in place.
void TPuntenboekBeheerForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FUserSource = master ? FindDataSourceWithField(master, S("PS_User_FK")) : nullptr;
    if (!FUserSource)
        Qumoutils::RaiseClientError(S("User veld niet gevonden in bovenliggende schermen"));
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    if (!instelling)
        Qumoutils::RaiseClientError(S("Instelling niet gevonden in bovenliggende schermen"));
    CDSActiveUsers->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    CDSActiveUsers->SetMasterdataSource(instelling, S("IS_ID"));
    TDataSource* school = FindDataSourceWithField(master, S("SC_ID"));
    if (!school)
        Qumoutils::RaiseClientError(S("School ID niet gevonden in bovenliggende schermen"));
    // The wide period keeps the name lookup from being tied to the working date, as the picker is;
    // a book may be shared with someone outside the current staff.
    CDSSchoolUsers->ParamByName(S("BeginDatum"))->SetValue(QDate(1900, 1, 1));
    CDSSchoolUsers->ParamByName(S("EindDatum"))->SetValue(QDate(2999, 12, 31));
    CDSSchoolUsers->SetMasterdataSource(school, S("SC_ID"));
    FUserWatch->SetSource(FUserSource);
    OpenPuntenboeken();
}

void TPuntenboekBeheerForm::OpenPuntenboeken()
{
    // Closing first ensures that a failure further on cannot leave the books of the previous staff
    // member on the screen.
    CDSPuntenboeken->Close();
    try {
        if (!CDSActiveUsers->Active())
            CDSActiveUsers->Open();
        // The names are fetched again on each call, unlike CDSActiveUsers, which is opened once
        // and then left open.
        if (CDSSchoolUsers->Active())
            CDSSchoolUsers->Close();
        CDSSchoolUsers->Open();
        // The value -1 stands for all school years; otherwise the year that contains today is
        // used.
        CDSPuntenboeken->ParamByName(S("schooljaar"))
            ->SetValue(FCBAlleSchooljaren->isChecked() ? -1 : Dbchecks::GetSchooljaarFrom(QDate::currentDate()));
        CDSPuntenboeken->ParamByName(S("UserFK"))->SetValue(UserFK());
        CDSPuntenboeken->Open();
    } catch (const Exception&) {
        // The failure is reported here and not passed on, since this method also runs from the
        // watch and the check box. The closed list then disables the actions below.
        CDSPuntenboeken->Close();
        Qumodlg::QumoError(S("Fout bij openen puntenboekjes.\r\n"
                             "Controleer de configuratie van de puntenboekdatabank op de server."));
    }
    UpdateActions();
}

void TPuntenboekBeheerForm::UpdateActions()
{
    // The dataset handlers are attached before the actions exist, so an early call has nothing to
    // update.
    if (!FAVolledig)
        return;
    const bool rijen = CDSPuntenboeken->Active() && !CDSPuntenboeken->IsEmpty();
    FAVolledig->setEnabled(rijen && CDSPuntenboeken->FieldByName(S("UP_Beperkt"))->AsString() == S("+"));
    FADelenMet->setEnabled(GekozenUser() > 0 && rijen);
    FAEigenaar->setEnabled(GekozenUser() > 0 && rijen);
    UpdateRecordActions();
}

bool TPuntenboekBeheerForm::ConfirmDelete(TDataSet&)
{
    // Agrees without putting a question of its own.
    return true;
}

void TPuntenboekBeheerForm::AVolledigExecute()
{
    if (!CDSPuntenboeken->Active() || CDSPuntenboeken->IsEmpty())
        return;
    // Only the flag changes: the screen otherwise edits nothing.
    CDSPuntenboeken->Edit();
    // Clears the lowest bit and leaves the others as they are: 3 becomes 2, 1 becomes 0.
    // UP_Beperkt then works out as "-".
    CDSPuntenboeken->FieldByName(S("UP_FLAGS"))->SetValue(CDSPuntenboeken->FieldByName(S("UP_FLAGS"))->AsInteger() & ~1);
    CDSPuntenboeken->Post();
    UpdateActions();
}

void TPuntenboekBeheerForm::ADelenMetExecute()
{
    if (GekozenUser() <= 0 || !CDSPuntenboeken->Active() || CDSPuntenboeken->IsEmpty())
        return;
    FAutomaticInsert = true;
    // The guard also runs when the append or post raises an error, so OnCanInsert cannot stay true
    // afterwards.
    const auto klaar = qScopeGuard([this] {
        FAutomaticInsert = false;
        UpdateActions();
    });
    // These values have to be read before Append, because after it the fields belong to the new,
    // blank row.
    const QVariant boek = CDSPuntenboeken->FieldByName(S("UP_PUNTENBOEK_FK"))->Value();
    const QVariant eigenaar = CDSPuntenboeken->FieldByName(S("PB_USER_FK"))->Value();
    const QVariant naam = CDSPuntenboeken->FieldByName(S("PB_NAAM"))->Value();
    const QVariant schooljaar = CDSPuntenboeken->FieldByName(S("PB_SCHOOLJAAR"))->Value();
    CDSPuntenboeken->Append();
    CDSPuntenboeken->FieldByName(S("UP_PUNTENBOEK_FK"))->SetValue(boek);
    // The owner, name and year of the book are copied so that the new row can be shown, and judged
    // by OnCanDelete, without reopening the list.
    CDSPuntenboeken->FieldByName(S("PB_USER_FK"))->SetValue(eigenaar);
    CDSPuntenboeken->FieldByName(S("PB_NAAM"))->SetValue(naam);
    CDSPuntenboeken->FieldByName(S("PB_SCHOOLJAAR"))->SetValue(schooljaar);
    // Zero leaves the lowest bit clear, so the new user starts with full access.
    CDSPuntenboeken->FieldByName(S("UP_FLAGS"))->SetValue(0);
    CDSPuntenboeken->FieldByName(S("UP_USER_FK"))->SetValue(GekozenUser());
    CDSPuntenboeken->Post();
    UpdateActions();
}

// Example: book 7 goes from owner 12 to user 20. An existing row (7, 20) is deleted first, so the
// new owner does not end up with two. Row (7, 12) is then located for the names, and the job
// receives 7, 20 and a text such as "Wiskunde (A B)", with the old owner in brackets. If the
// owner's row is not in the list, no job runs.
void TPuntenboekBeheerForm::AEigenaarExecute()
{
    if (GekozenUser() <= 0 || !CDSPuntenboeken->Active() || CDSPuntenboeken->IsEmpty())
        return;
    // Everything is read up front, because Locate and Delete move the cursor off the chosen row.
    const int nieuw = GekozenUser();
    const int boek = CDSPuntenboeken->FieldByName(S("UP_PUNTENBOEK_FK"))->AsInteger();
    const int eigenaar = CDSPuntenboeken->FieldByName(S("PB_USER_FK"))->AsInteger();
    CDSPuntenboeken->DisableControls();
    const auto ontdooi = qScopeGuard([this] { CDSPuntenboeken->EnableControls(); });
    if (CDSPuntenboeken->Locate(S("UP_Puntenboek_FK;UP_User_FK"), QVariantList{boek, nieuw}) && nieuw != eigenaar)
        CDSPuntenboeken->Delete();
    if (CDSPuntenboeken->Locate(S("UP_Puntenboek_FK;UP_User_FK"), QVariantList{boek, eigenaar})) {
        const QString naam = QStringLiteral("%1 (%2)")
                                 .arg(CDSPuntenboeken->FieldByName(S("PB_NAAM"))->AsString(),
                                      CDSPuntenboeken->FieldByName(S("UP_User"))->AsString())
                                 .left(cNaamLengte);
        // The owner's row passes to the new owner on the server, together
        // with the book: the list itself never writes an owner's row.
        ExecuteJob(cJobPuntenboekOverdragen, 0, CreateJobData({boek, nieuw, naam}));
    }
    // The job works on the server, outside this dataset, so only a reopened list shows the result.
    OpenPuntenboeken();
}
