/*
 * Shows and edits the payments of one enrolment, picked in the list screen that acts as master,
 * with the amount due, the amount paid and the balance above the grid. The enrolment id reaches
 * the payments as parameter OI_ID, and the balance, printing, the exemption dialog and the recount
 * all depend on it. Dataset events drive the screen: insert fills in defaults, a changed payment
 * method sets the still-to-receive flag, and posting checks the lock date and may restamp the
 * receipt. Once changes are applied, the server recounts the totals first and the balance is read
 * again after that. The payment methods must be open before voucher rows can be recognised.
 */
#include "Frmospbetalingen.h"

#include "Adminprefs.h"
#include "Betalingsvelden.h"
#include "Cursrapporten.h"
#include "Cursrijkleur.h"
#include "Dlgospoplcheques.h"
#include "Dlgselectvrijstellingig.h"
#include "Frmvwobetalingen.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Sysutils;

namespace {

constexpr auto cMasterForm = "TCursistOSPInschrijvingenForm";
constexpr auto cBetalingenProvider = "DSPOSPBetalingen";
constexpr auto cSaldoProvider = "DSPOSPInschrijvingSaldo";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cTotalenCommand = "OSPHerberekenTotalen";
constexpr auto cMethodeType = "BETW";
constexpr auto cRapport = "Betalingsbewijs";
constexpr auto cRapportBestand = "OSPBetBewijs.arf";
// The shared glyph of the voucher button.
constexpr int cChequeGlyph = 50;

// OB_FLAGS
constexpr int cNogTeOntvangen = 1;

} // namespace

// Wires the datasets, then builds the toolbar, balance line, grid and edit panel. No dataset is
// opened here, so the event handlers may refer to labels and editors that are created further
// down.
TOSPBetalingenForm::TOSPBetalingenForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Curs CVO betalingen"));
    SetTabCaption(S("Betalingen"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(cMasterForm));
    FDatumVergrendeld = Betalingsvelden::Nuldatum();

    // The method list is a parameter list read by type code; ownership passes from the unique_ptr
    // to the form.
    FMethodes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cMethodeType)));
    FMethodes->SetName(S("CDSMethodes"));
    FVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    FVestigingen->SetIndexFieldNames(S("VP_CODE"));
    FVestigingen->AddCalcField(S("VP_TEKST"), TFieldType::ftString, 90);
    // Joins code and name into one text for the lookup, so code "A1" with name "Centrum" shows as
    // "A1 Centrum".
    FVestigingen->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("VP_TEKST"))
            ->SetAsString(d.FieldByName(S("VP_CODE"))->AsString() + S(" ") + d.FieldByName(S("VP_NAAM"))->AsString());
    };
    FSaldo = CreateClientDataSet(S(cSaldoProvider), S("CDSSaldo"));
    FSaldo->AddCalcField(S("OI_SALDO"), TFieldType::ftCurrency);
    // The balance is calculated on the client: 150.00 due and 100.00 paid gives 50.00, and an
    // overpayment gives a negative amount.
    FSaldo->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("OI_SALDO"))
            ->SetAsCurrency(d.FieldByName(S("OI_TEBETALEN"))->AsCurrency() - d.FieldByName(S("OI_BETAALD"))->AsCurrency());
    };
    // Opening, refreshing and closing all redraw the labels, so they never keep the amounts of an
    // enrolment that is no longer loaded.
    FSaldo->AfterOpen = [this](TDataSet&) { UpdateSaldoLabels(); };
    FSaldo->AfterRefresh = [this](TDataSet&) { UpdateSaldoLabels(); };
    FSaldo->AfterClose = [this](TDataSet&) { UpdateSaldoLabels(); };

    FBetalingen = CreateClientDataSet(S(cBetalingenProvider), S("CDSBetalingen"));
    FBetalingen->SetIDField(S("OB_ID"));
    FBetalingen->SetChangedByField(S("OB_VERANDERDDOOR"));
    FBetalingen->SetChangedOnField(S("OB_VERANDERDOP"));
    FBetalingen->SetIndexFieldNames(S("OB_ONTVANGENOP"));
    FBetalingen->AddCalcField(S("OB_BETALINGSWIJZE"), TFieldType::ftString, 80);
    FBetalingen->AddCalcField(S("OB_ONTVANGENDOORINFO"), TFieldType::ftString, 120);
    FBetalingen->AddCalcField(S("OB_NOGTEONTVANGEN"), TFieldType::ftBoolean);
    FBetalingen->AddCalcField(S("OB_OPLEIDINGSCHEQUE"), TFieldType::ftBoolean);
    FBetalingen->OnCalcFields = [this](TDataSet& d) { BerekenVelden(d); };
    FBetalingen->AfterInsert = [this](TDataSet& d) { NieuweBetaling(d); };
    // Remembers whether the payment was still to be received when editing began. VoorBewaren
    // compares this with the flag at post time, so it has to be captured before the user can
    // change the flag.
    FBetalingen->AfterEdit = [this](TDataSet& d) {
        FNogTeOntvangen = (d.FieldByName(S("OB_FLAGS"))->AsInteger() & cNogTeOntvangen) != 0;
    };
    FBetalingen->BeforePost = [this](TDataSet& d) { VoorBewaren(d); };
    FBetalingen->AfterScroll = [this](TDataSet&) { ZetChequeControls(); };
    // Cancelling puts the old payment method back, so the voucher controls must be worked out
    // again just as after a move to another row.
    FBetalingen->AfterCancel = [this](TDataSet&) { ZetChequeControls(); };
    FBetalingen->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"OB_BEDRAG", "Bedrag"},
                            {"OB_BETALINGSWIJZE_FKP", "Betalingswijze"},
                            {"OB_BETALINGSWIJZE", "Betalingswijze"},
                            {"OB_NOGTEONTVANGEN", "Nog te ontvangen"},
                            {"OB_ONTVANGENOP", "Ontvangen op"},
                            {"OB_ONTVANGENDOORINFO", "Ontvangen door"},
                            {"OB_AANTAL", "Aantal cheques"},
                            {"OB_NUMMER", "Nummer cheques"},
                            {"OB_VESTIGINGSPLAATS_FK", "Vestigingsplaats"},
                            {"OB_OPLEIDINGSCHEQUE", "Opleidingscheque"}});
        // Hidden from the grid only: the edit panel still binds several of these fields, and
        // OB_BETALINGSWIJZE shows the method as text in place of its id.
        d.HideFields({"OB_ID", "OB_OSPINSCHRIJVING_FK", "OB_BETALINGSWIJZE_FKP", "OB_FLAGS", "OB_ONTVANGENDOOR",
                      "OB_VESTIGINGSPLAATS_FK", "OB_COPYVWO_FK", "OB_VERANDERDDOOR", "OB_VERANDERDOP",
                      "ONTVANGENDOORNAAM", "OB_OPLEIDINGSCHEQUE"});
        d.FieldByName(S("OB_BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
        // In this mask nn stands for the minutes, because mm already means the month.
        d.FieldByName(S("OB_ONTVANGENOP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
        // The handler hangs on the field itself, so it is attached whenever the dataset opens.
        d.FieldByName(S("OB_BETALINGSWIJZE_FKP"))->OnChange = [this](TField&) { MethodeGewijzigd(); };
        // This handler is set before the grid is created, hence the check.
        if (FGrid != nullptr)
            FGrid->SetColumnOrder({S("OB_BEDRAG"), S("OB_BETALINGSWIJZE"), S("OB_NOGTEONTVANGEN"), S("OB_ONTVANGENOP"),
                                   S("OB_ONTVANGENDOORINFO"), S("OB_AANTAL"), S("OB_NUMMER")});
        ZetChequeControls();
    };
    // The moment's totals are counted before the moments read their rows
    // again (the screen's own notification comes first).
    FBetalingen->AddAppliedNotification([this](TQumoClientDataSet&) {
        // The order matters: the server command updates the stored totals and the refresh then
        // fetches them. The other way round, the labels would show the totals from before the
        // change.
        Herbereken();
        RefreshSaldo();
    });
    FDSBetalingen = CreateDataSource(FBetalingen);
    FDSBetalingen->OnStateChange = [this](TDataSource&) { ZetActies(); };
    SetMainDataSource(FDSBetalingen);
    // Makes OI_ID the parameter that ties the payments to the master row; OIID reads it back from
    // there.
    SetMasterKey(FBetalingen, S("OI_ID"));
    SetFieldsToParams({S("OB_ID")});
    SetStatusFields({S("OB_BEDRAG")});
    SetRecordDescriptionEvent(FBetalingen, [](TDataSet& d) {
        return d.FieldByName(S("OB_BETALINGSWIJZE"))->AsString() + S(" ") + d.FieldByName(S("OB_BEDRAG"))->AsString();
    });
    // Editing and deleting share one rule, so a payment that may not be changed may not be removed
    // either.
    OnCanEdit = [this](TQumoDBForm&) { return MagWijzigen(); };
    OnCanDelete = OnCanEdit;
    AddReportDef(S(cRapport), S(cRapportBestand), true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBBetalingen")));

    auto* saldo = new QHBoxLayout;
    FTeBetalenLabel = Named<QLabel>(S("LTeBetalen"), this);
    FBetaaldLabel = Named<QLabel>(S("LBetaald"), this);
    FSaldoLabel = Named<QLabel>(S("LSaldo"), this);
    saldo->addWidget(FTeBetalenLabel);
    saldo->addSpacing(20);
    saldo->addWidget(FBetaaldLabel);
    saldo->addSpacing(20);
    saldo->addWidget(FSaldoLabel);
    saldo->addStretch(1);
    FVrijstelling = Named<QAction>(S("AVrijstellingIG"), S("V&rijstelling inschrijfgeld"), this);
    connect(FVrijstelling, &QAction::triggered, this, Guarded([this] { VrijstellingClick(); }));
    FVrijstellingKnop = Named<QPushButton>(S("BVrijstellingIG"), FVrijstelling->text(), this);
    // The button triggers the action instead of having a handler of its own, so both run the same
    // guarded code.
    connect(FVrijstellingKnop, &QPushButton::clicked, FVrijstelling, &QAction::trigger);
    saldo->addWidget(FVrijstellingKnop);
    layout->addLayout(saldo);

    FGrid = Named<TQumoDBgrid>(S("GRBetalingen"), this);
    FGrid->SetDataSource(FDSBetalingen);
    FGrid->SetReadOnly(true);
    FGrid->SetCheckBoxColumn(S("OB_NOGTEONTVANGEN"));
    Cursrijkleur::Gebruik(*FGrid);
    layout->addWidget(FGrid, 1);

    auto* velden = new QGridLayout;
    // The caption uses the current row number and the editor then increments it, which keeps both
    // on one line. A new field has to follow the same pattern or the lines below it will overlap.
    int rij = 0;
    // The panel's captions carry their keys; the fields' titles do not.
    const auto veldLabel = [this](QWidget* editor, const char* caption) {
        auto* label = Buddylabel::Label(S(caption), editor, this);
        return label;
    };
    auto* bedrag = Named<TQumoDBEdit>(S("EDBedrag"), this);
    bedrag->Bind(FDSBetalingen, S("OB_BEDRAG"));
    FCheques = Named<QPushButton>(S("BOpleidingscheques"), this);
    FCheques->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(cChequeGlyph)))));
    FCheques->setToolTip(S("Bedrag in opleidingscheques"));
    connect(FCheques, &QPushButton::clicked, this, Guarded([this] { OpleidingschequesClick(); }));
    auto* bedragRij = new QHBoxLayout;
    bedragRij->addWidget(bedrag, 1);
    bedragRij->addWidget(FCheques);
    velden->addWidget(veldLabel(bedrag, "B&edrag"), rij, 0);
    velden->addLayout(bedragRij, rij++, 1);

    FMethode = Named<TQumoLookupEdit>(S("LUBetalingswijze"), this);
    // The editor shows only the short code; ZetChequeControls puts the description in the label
    // beside it.
    FMethode->SetLookupDataSet(FMethodes, S("P_ID"), S("P_CODE"));
    FMethode->Bind(FDSBetalingen, S("OB_BETALINGSWIJZE_FKP"));
    FMethodeOmschrijving = Named<QLabel>(S("LBetalingswijze"), this);
    auto* methodeRij = new QHBoxLayout;
    methodeRij->addWidget(FMethode);
    methodeRij->addWidget(FMethodeOmschrijving, 1);
    velden->addWidget(veldLabel(FMethode, "Be&talingswijze"), rij, 0);
    velden->addLayout(methodeRij, rij++, 1);

    auto* ontvangenOp = Basescreens::DateBox(this, S("DEOntvangenOp"));
    ontvangenOp->Bind(FDSBetalingen, S("OB_ONTVANGENOP"));
    velden->addWidget(veldLabel(ontvangenOp, "&Ontvangen op"), rij, 0);
    velden->addWidget(ontvangenOp, rij++, 1);

    auto* door = Named<TQumoDBEdit>(S("EDOntvangenDoor"), this);
    door->Bind(FDSBetalingen, S("OB_ONTVANGENDOORINFO"));
    // The text is a calculated field made from the stored user, so it cannot be typed over.
    door->setReadOnly(true);
    velden->addWidget(veldLabel(door, "Ontvangen door"), rij, 0);
    velden->addWidget(door, rij++, 1);

    auto* nogTeOntvangen = Named<TQumoDBCheckFlags>(S("CBNogTeOntvangen"), this);
    nogTeOntvangen->setText(S("N&og te ontvangen"));
    // The last argument is the bit number, not the mask: bit 0 is the value 1 of cNogTeOntvangen.
    nogTeOntvangen->Bind(FDSBetalingen, S("OB_FLAGS"), 0);
    velden->addWidget(nogTeOntvangen, rij++, 1);

    auto* aantal = Named<TQumoDBEdit>(S("EDAantal"), this);
    aantal->Bind(FDSBetalingen, S("OB_AANTAL"));
    FAantal = aantal;
    velden->addWidget(veldLabel(aantal, "&Aantal cheques"), rij, 0);
    velden->addWidget(aantal, rij++, 1);
    auto* nummer = Named<TQumoDBEdit>(S("EDNummer"), this);
    nummer->Bind(FDSBetalingen, S("OB_NUMMER"));
    FNummer = nummer;
    velden->addWidget(veldLabel(nummer, "&Nummer cheques"), rij, 0);
    velden->addWidget(nummer, rij++, 1);

    FVestiging = Named<TQumoLookupEdit>(S("LUVestiging"), this);
    FVestiging->SetLookupDataSet(FVestigingen, S("VP_ID"), S("VP_TEKST"));
    FVestiging->Bind(FDSBetalingen, S("OB_VESTIGINGSPLAATS_FK"));
    velden->addWidget(veldLabel(FVestiging, "Vestigingsplaats"), rij, 0);
    velden->addWidget(FVestiging, rij++, 1);
    layout->addLayout(velden);

    // First state with everything still closed: the voucher controls are off and the method
    // description is empty.
    UpdateSaldoLabels();
    ZetChequeControls();
    ZetActies();
}

// Opens the method list once; a second call leaves the open list alone.
void TOSPBetalingenForm::InitDataModule()
{
    if (!FMethodes->Active())
        FMethodes->Open();
}

// Finds the institution in the master chain and the enrolment in the master itself, links the two
// lists to them and opens the lists before the base class takes over. A chain without IS_ID raises
// an error, because the locations cannot be selected without it. With a null master the lists are
// left as they are and only the base class runs.
void TOSPBetalingenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master != nullptr) {
        TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
        if (instelling == nullptr)
            Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
        FVestigingen->SetMasterdataSource(instelling, S("IS_ID"));
        FSaldo->SetMasterdataSource(master, S("OI_ID"));
        for (TQumoClientDataSet* lijst : {FVestigingen, FSaldo})
            if (!lijst->Active())
                lijst->Open();
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TOSPBetalingenForm::showEvent(QShowEvent* event)
{
    // Nothing gives the screen a lock date yet: it starts over on every show.
    FDatumVergrendeld = Betalingsvelden::Nuldatum();
    TQumoDBForm::showEvent(event);
    // MagWijzigen depends on the lock date, so the controls and actions are worked out again after
    // the date has been reset.
    RunUserAction([this] {
        ZetChequeControls();
        ZetActies();
    });
}

// The id of the current enrolment, or 0 when the parameter is absent or null. Callers treat 0 as
// no enrolment.
int TOSPBetalingenForm::OIID() const
{
    const TParam* param = FBetalingen->FindParam(S("OI_ID"));
    return param != nullptr && !param->Value().isNull() ? param->Value().toInt() : 0;
}

// The voucher method is the one marked as default in the method list. With default id 12, a
// payment with method 12 is a voucher and one with method 7 is not. A null method, a closed list
// or a negative default id gives false, so an absent default never matches.
bool TOSPBetalingenForm::IsOpleidingscheque(const TField* methode)
{
    if (methode->IsNull() || !FMethodes->Active())
        return false;
    const qint64 standaard = FMethodes->GetDefaultID();
    return standaard >= 0 && methode->AsLargeInt() == standaard;
}

// Tests the receipt date of the current payment against the lock date. Editing, deleting and the
// voucher button all depend on this answer.
bool TOSPBetalingenForm::MagWijzigen() const
{
    return Betalingsvelden::NaVergrendeling(*FBetalingen, "OB_ONTVANGENOP", FDatumVergrendeld);
}

// Fills the display fields of a row. The texts are cut to 80 and 120 characters, the sizes given
// to AddCalcField in the constructor; change both together. While the method list is closed the
// method text stays empty and no row counts as a voucher.
void TOSPBetalingenForm::BerekenVelden(TDataSet& d)
{
    const TField* methodeVeld = d.FieldByName(S("OB_BETALINGSWIJZE_FKP"));
    QString wijze;
    if (!methodeVeld->IsNull() && FMethodes->Active())
        wijze = Betalingsvelden::Methode(*FMethodes, methodeVeld->AsLargeInt());
    d.FieldByName(S("OB_BETALINGSWIJZE"))->SetAsString(wijze.left(80));
    d.FieldByName(S("OB_ONTVANGENDOORINFO"))
        ->SetAsString(Betalingsvelden::OntvangenDoor(d, "OB_ONTVANGENDOOR", "ONTVANGENDOORNAAM", DMQumo()).left(120));
    d.FieldByName(S("OB_NOGTEONTVANGEN"))
        ->SetAsBoolean((d.FieldByName(S("OB_FLAGS"))->AsInteger() & cNogTeOntvangen) != 0);
    d.FieldByName(S("OB_OPLEIDINGSCHEQUE"))->SetAsBoolean(IsOpleidingscheque(methodeVeld));
}

// Fills a new payment with the enrolment, the current time, the current user and the open balance
// as proposed amount. With 150.00 due and 100.00 paid it proposes 50.00; nothing limits it, so an
// overpaid enrolment gets a negative proposal.
void TOSPBetalingenForm::NieuweBetaling(TDataSet& d)
{
    d.FieldByName(S("OB_OSPINSCHRIJVING_FK"))->SetAsInteger(OIID());
    d.FieldByName(S("OB_ONTVANGENOP"))->SetValue(QDateTime::currentDateTime());
    if (TDMQumo* sessie = DMQumo())
        d.FieldByName(S("OB_ONTVANGENDOOR"))->SetAsInteger(sessie->GetUserID());
    Currency open;
    if (FSaldo->Active() && !FSaldo->IsEmpty())
        open = FSaldo->FieldByName(S("OI_TEBETALEN"))->AsCurrency() - FSaldo->FieldByName(S("OI_BETAALD"))->AsCurrency();
    d.FieldByName(S("OB_BEDRAG"))->SetAsCurrency(open);
    d.FieldByName(S("OB_FLAGS"))->SetAsInteger(0);
    // A new row has no earlier state, so VoorBewaren will not restamp it and keeps the date the
    // user entered.
    FNogTeOntvangen = false;
    ZetChequeControls();
}

// Lets the chosen method decide the still-to-receive bit: a P_EXTRA that starts with a minus sign
// sets it, anything else clears it. The other bits survive: flags 4 becomes 5 with the minus sign,
// and 5 becomes 4 without it. A null method or one without a code leaves the flags alone. The user
// can still change the tick box afterwards.
void TOSPBetalingenForm::MethodeGewijzigd()
{
    const TField* methode = FBetalingen->FieldByName(S("OB_BETALINGSWIJZE_FKP"));
    if (!methode->IsNull() && FMethodes->Active()) {
        if (!FMethodes->CodeFromID(methode->AsLargeInt()).isEmpty()) {
            const bool nog = FMethodes->Lookup(S("P_ID"), methode->AsLargeInt(), S("P_EXTRA"))
                                 .toString()
                                 .startsWith(QLatin1Char('-'));
            const int flags = FBetalingen->FieldByName(S("OB_FLAGS"))->AsInteger();
            FBetalingen->FieldByName(S("OB_FLAGS"))
                ->SetAsInteger(nog ? flags | cNogTeOntvangen : flags & ~cNogTeOntvangen);
        }
    }
    ZetChequeControls();
}

// Enables the voucher fields only for a voucher payment and shows the description of the method.
// It also runs while the payments are closed, so every field access below must stay behind the
// test on rij.
void TOSPBetalingenForm::ZetChequeControls()
{
    // The state is tested as well as IsEmpty, so that the first payment of an enrolment has
    // working controls while it is being inserted.
    const bool rij = FBetalingen->Active() && (!FBetalingen->IsEmpty() || FBetalingen->State() == dsInsert);
    const bool cheque = rij && IsOpleidingscheque(FBetalingen->FieldByName(S("OB_BETALINGSWIJZE_FKP")));
    FAantal->setEnabled(cheque);
    FNummer->setEnabled(cheque);
    // The button changes the row itself, so it also needs the right to edit and a receipt date
    // that is not locked.
    FCheques->setEnabled(cheque && CanEdit() && MagWijzigen());
    FMethodeOmschrijving->setText(
        rij && !FBetalingen->FieldByName(S("OB_BETALINGSWIJZE_FKP"))->IsNull() && FMethodes->Active()
            ? FMethodes->DescriptionFromID(FBetalingen->FieldByName(S("OB_BETALINGSWIJZE_FKP"))->AsLargeInt())
            : QString());
}

// Runs on each state change of the payments. An exemption needs an enrolment, so without one both
// the action and its button are off.
void TOSPBetalingenForm::ZetActies()
{
    const bool vrijstelling = OIID() != 0;
    FVrijstelling->setEnabled(vrijstelling);
    FVrijstellingKnop->setEnabled(vrijstelling);
    UpdateRecordActions();
}

// Last checks before a payment is posted; an error raised here stops the post. The lock is tested
// on the date as entered, before any restamp below can replace it with the current time.
void TOSPBetalingenForm::VoorBewaren(TDataSet& d)
{
    const TField* ontvangenOp = d.FieldByName(S("OB_ONTVANGENOP"));
    // The lock day itself is refused too: with a lock on 10 March, a receipt on 10 March fails and
    // one on 11 March passes.
    if (Betalingsvelden::Dag(ontvangenOp) <= FDatumVergrendeld)
        Qumoutils::RaiseClientError(Format(S("Datum niet aanvaard. Datum dient groter te zijn dan %s."),
                                           {DateToStr(QDateToDateTime(FDatumVergrendeld))}));
    if (IsOpleidingscheque(d.FieldByName(S("OB_BETALINGSWIJZE_FKP"))))
        TVWOBetalingenForm::CheckChequeBedrag(d.FieldByName(S("OB_BEDRAG"))->AsCurrency(),
                                              d.FieldByName(S("OB_AANTAL"))->AsInteger(), false);
    const bool nog = (d.FieldByName(S("OB_FLAGS"))->AsInteger() & cNogTeOntvangen) != 0;
    // The payment was outstanding when editing began and is now received, so the current user and
    // time replace the old ones. A flag that goes from 1 to 0 restamps; one that stays 0 or stays
    // 1 keeps the stored receipt.
    if (!nog && FNogTeOntvangen) {
        if (TDMQumo* sessie = DMQumo())
            d.FieldByName(S("OB_ONTVANGENDOOR"))->SetAsInteger(sessie->GetUserID());
        d.FieldByName(S("OB_ONTVANGENOP"))->SetValue(QDateTime::currentDateTime());
    }
}

// Starts the dialog with the count and numbers of the row and writes amount, count and numbers
// back only on acceptance. The row is not posted here, so the user can still cancel the change.
void TOSPBetalingenForm::OpleidingschequesClick()
{
    TOSPOpleidingsChequesForm dialoog(this);
    dialoog.SetAantal(FBetalingen->FieldByName(S("OB_AANTAL"))->AsInteger());
    dialoog.SetNummer(FBetalingen->FieldByName(S("OB_NUMMER"))->AsString());
    if (dialoog.exec() != QDialog::Accepted)
        return;
    // Only a row in browse state has to be put in edit; a row being edited or inserted is already
    // writable.
    if (FBetalingen->State() == dsBrowse)
        FBetalingen->Edit();
    FBetalingen->FieldByName(S("OB_BEDRAG"))->SetAsCurrency(Currency(qint64(dialoog.Bedrag())));
    FBetalingen->FieldByName(S("OB_AANTAL"))->SetAsInteger(dialoog.Aantal());
    FBetalingen->FieldByName(S("OB_NUMMER"))->SetAsString(dialoog.Nummer());
}

// Posts a pending payment before the exemption dialog opens; when that post raises an error, the
// dialog does not appear.
void TOSPBetalingenForm::VrijstellingClick()
{
    if (FBetalingen->State() == dsEdit || FBetalingen->State() == dsInsert)
        FBetalingen->Post();
    TDMQumo* sessie = DMQumo();
    if (sessie == nullptr)
        return;
    TSelectVrijstellingIGForm dialoog(this);
    dialoog.InitDataModule(*sessie);
    dialoog.SetOIID(OIID());
    if (dialoog.exec() == QDialog::Accepted && dialoog.HasCorrection())
        Qumodlg::ShowMessage(S("De te betalen bedragen werden bij inschrijving aangepast omwille van de maximumfactuur.\r\n"
                               "Het is aan te raden de controle op de maximumfactuur opnieuw te doen."));
    // The balance is read again after a cancelled dialog as well, so the labels follow the server
    // in both cases.
    RefreshSaldo();
}

// Has the server recount the totals of this enrolment. Without a positive id no command is sent.
void TOSPBetalingenForm::Herbereken()
{
    const int oi = OIID();
    if (oi > 0)
        GetConnection()->Server().ExecuteCommand(S(cTotalenCommand), {{S("OI_ID"), oi}});
}

void TOSPBetalingenForm::RefreshSaldo()
{
    if (FSaldo->Active())
        FSaldo->Refresh();
    // AfterRefresh already redraws the labels, but it does not fire when the balance is closed;
    // this call covers that case.
    UpdateSaldoLabels();
}

// Also runs from the constructor and after a close, so SaldoBedrag receives the dataset in those
// states too.
void TOSPBetalingenForm::UpdateSaldoLabels()
{
    FTeBetalenLabel->setText(S("Te betalen: ") + Betalingsvelden::SaldoBedrag(FSaldo, "OI_TEBETALEN"));
    FBetaaldLabel->setText(S("Betaald: ") + Betalingsvelden::SaldoBedrag(FSaldo, "OI_BETAALD"));
    FSaldoLabel->setText(S("Saldo: ") + Betalingsvelden::SaldoBedrag(FSaldo, "OI_SALDO"));
}

// Puts the enrolment before the parameters of the base class, for example OI_ID=17, so the receipt
// prints for the enrolment on screen.
void TOSPBetalingenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("OI_ID=%1").arg(OIID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// The base class chooses the file name first and the shared course report helper then turns it
// into the final one.
QString TOSPBetalingenForm::GetReportFileName(const QString& reportName)
{
    return Cursrapporten::Bestand(TQumoDBForm::GetReportFileName(reportName));
}
