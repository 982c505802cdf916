/*
 * Shows the contacts of the chosen tenant in a read-only grid and changes them only by running
 * jobs. DoSetMasterBrowser ties the data set to the tenant's AAD_ID, and JobData reads that same
 * parameter back, so the list and the jobs address one tenant. Both jobs freeze the controls, run,
 * and then reopen the data set to show the new state. UpdateButtons turns the state of the data
 * set and the user's rights into the enabled state of the remove button, which VerwijderContact in
 * turn uses as its own precondition.
 */
#include "Frmo365contactpersonen.h"

#include "Screenrights.h"
#include "MSGraphTypes.h"
#include "O365utils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cContactenProvider = "DSPO365SelectContacten";
constexpr int cJobContactRequest = 433;
constexpr int cGeenEntiteit = 5;
constexpr int cVerwijderContact = 62;
constexpr int cOphalenContacten = 63;
constexpr int cOfficeContact = 3;
// Any one of these bits is enough, as the mask is tested against zero: rights 5 give 5 & 14 = 4
// and allow removal, rights 1 give 0 and do not.
constexpr int cSchrijfrechten = 2 | 4 | 8;

} // namespace

TO365ContactpersonenForm::TO365ContactpersonenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Contactpersonen"));
    SetTabCaption(S("Contactpersonen"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S("TAzureActiveDirectoriesForm"));

    FCDSContacten = CreateClientDataSet(S(cContactenProvider), S("CDSContacten"));
    FCDSContacten->SetReadOnly(true);
    FCDSContacten->SetIDField(S("OFF_ID"));
    // These two fields do not come from the provider; OnCalcFields fills them for a row from its
    // OFF_ fields.
    FCDSContacten->AddCalcField(S("ContactMail"), TFieldType::ftString, 201);
    FCDSContacten->AddCalcField(S("StatusObject"), TFieldType::ftString, 25);
    FCDSContacten->OnCalcFields = [](TDataSet& dataSet) {
        // User name info and domain school give info@school. The @ is put in even when one of the
        // parts is empty.
        dataSet.FieldByName(S("ContactMail"))
            ->SetAsString(dataSet.FieldByName(S("OFF_USERNAME"))->AsString() + QLatin1Char('@')
                          + dataSet.FieldByName(S("OFF_DOMAIN"))->AsString());
        dataSet.FieldByName(S("StatusObject"))
            ->SetAsString(O365utils::StatusTekst(dataSet.FieldByName(S("OFF_STATUSOBJECT"))->AsInteger()));
    };
    // The address's order: its local part, then its domain (a calculated
    // field cannot be the index).
    FCDSContacten->SetIndexFieldNames(S("OFF_USERNAME;OFF_DOMAIN"));
    // The jobs close and reopen the data set, so the field settings sit in AfterOpen to be applied
    // again at each opening.
    FCDSContacten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"ContactMail", "Email"}, {"StatusObject", "Status"}});
        dataSet.SetDisplayLabels({{"OFF_USERNAME", "Username"}, {"OFF_DOMAIN", "Domein"}, {"OFF_GUID", "ID"}});
        dataSet.FieldByName(S("OFF_DOMAIN"))->SetRequired(true);
    };
    TDataSource* source = CreateDataSource(FCDSContacten);
    // Moving to another row, new data and opening or closing all reach UpdateButtons through these
    // two events; they can fire before the button below exists.
    source->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
    source->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    SetMainDataSource(source);
    SetStatusFields({S("ContactMail")});
    Screenrights::NoInsertOrDelete(*this);

    FBVerwijder = Named<QPushButton>(S("BVerwijderContact"), S("Verwijder contactpersoon"), this);
    connect(FBVerwijder, &QPushButton::clicked, this, Guarded([this] { VerwijderContact(); }));
    // The fetch has no button the user sees; its action is the way in.
    FBSynchroniseren = Named<QPushButton>(S("BSynchroniseren"),
                                          S("Contactpersonen synchroniseren vanuit uit office 365"), this);
    FBSynchroniseren->setVisible(false);
    // The hidden button triggers this action instead of calling Synchroniseren itself, so both
    // ways run through one handler.
    auto* synchroniseren =
        Named<QAction>(S("ASynchroniseren"), S("Contactpersonen synchroniseren vanuit uit office 365"), this);
    connect(synchroniseren, &QAction::triggered, this, Guarded([this] { Synchroniseren(); }));
    connect(FBSynchroniseren, &QPushButton::clicked, synchroniseren, &QAction::trigger);
    addAction(synchroniseren);

    auto* grid = Named<TQumoDBgrid>(S("GRContacten"), this);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    auto* top = new QHBoxLayout;
    top->addWidget(FBVerwijder);
    top->addWidget(FBSynchroniseren);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid, 1);
    resize(600, 450);
    // The data set is still closed here, so the remove button starts disabled.
    UpdateButtons();
}

TO365ContactpersonenForm::~TO365ContactpersonenForm() = default;

void TO365ContactpersonenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The detail tabs are hidden only when the master is this particular form; another master form
    // is left as it is.
    if (TQumoForm* tenants = GetMasterBrowserForm())
        if (tenants->ClassName() == QLatin1String("TAzureActiveDirectoriesForm"))
            if (auto* fiche = tenants->findChild<QTabWidget*>(S("PCFiche")))
                fiche->setVisible(false);
    // The cast gives null for a data set of another class, which then keeps its own read-only
    // state.
    if (master)
        if (auto* tenantList = dynamic_cast<TQumoClientDataSet*>(master->DataSet()))
            tenantList->SetReadOnly(true);
    // The field is searched for from the master on, so the tenant may come from a source other
    // than the master itself.
    TDataSource* tenant = master ? FindDataSourceWithField(master, S("AAD_ID")) : nullptr;
    if (tenant)
        FCDSContacten->SetMasterdataSource(tenant, S("AAD_ID"));
    FCDSContacten->Open();
    UpdateButtons();
}

void TO365ContactpersonenForm::UpdateButtons()
{
    // The source's events can arrive while the constructor has not made the button yet.
    if (!FBVerwijder)
        return;
    FBVerwijder->setEnabled(FCDSContacten->Active() && !FCDSContacten->IsEmpty()
                            && (RightsMask() & cSchrijfrechten) != 0);
}

// The order of the values is the contract with the job. The tenant comes from the data set's
// parameter and not from a row, so a fetch also works while the list is empty.
QVariant TO365ContactpersonenForm::JobData(int call, int soort, const QVariant& object) const
{
    return CreateJobData({FCDSContacten->ParamByName(S("AAD_ID"))->Value(), cGeenEntiteit,
                          O365utils::DatabaseName(*this), call, soort, object});
}

void TO365ContactpersonenForm::Synchroniseren()
{
    // Remembers the contact by its id, because the row's position can change once the list is read
    // again; an invalid variant stands for no current row.
    const QVariant huidig = FCDSContacten->Active() && !FCDSContacten->IsEmpty()
                                ? FCDSContacten->FieldByName(S("OFF_ID"))->Value()
                                : QVariant();
    QString tekst;
    // DisableControls and EnableControls have to stay paired: without the call in the catch block
    // a failing job would leave the grid frozen. The exception goes on to the caller.
    FCDSContacten->DisableControls();
    try {
        tekst = ExecuteJob(cJobContactRequest, -1, JobData(cOphalenContacten, -1, -1));
    } catch (...) {
        FCDSContacten->EnableControls();
        throw;
    }
    FCDSContacten->EnableControls();
    // An empty text is how the job reports success.
    if (tekst.isEmpty())
        Qumodlg::QumoMessage(S("Contacten met succces gesynchroniseerd vanuit Office 365"));
    FCDSContacten->Close();
    FCDSContacten->Open();
    // A contact that disappeared in the fetch is simply not found; the result of Locate is not
    // needed.
    if (huidig.isValid())
        FCDSContacten->Locate(S("OFF_ID"), huidig);
    UpdateButtons();
}

void TO365ContactpersonenForm::VerwijderContact()
{
    // The method is public and can be called without the button. The enabled state stands for an
    // open, non-empty list and write rights, so past this test there is a current row to read
    // OFF_ID from.
    if (!FBVerwijder->isEnabled())
        return;
    QString tekst;
    FCDSContacten->DisableControls();
    try {
        tekst = ExecuteJob(cJobContactRequest, -1,
                           JobData(cVerwijderContact, cOfficeContact, FCDSContacten->FieldByName(S("OFF_ID"))->Value()));
    } catch (...) {
        FCDSContacten->EnableControls();
        throw;
    }
    FCDSContacten->EnableControls();
    if (tekst.isEmpty())
        Qumodlg::QumoMessage(S("Contact met succces verwijderd uit Office 365"));
    // The removed row leaves the list only by reading it again. The old position is not sought,
    // since that contact was the current one.
    FCDSContacten->Close();
    FCDSContacten->Open();
    UpdateButtons();
}
