/*
 * Shows the payments of one enrolment, with a balance bar above them, and saves each change
 * through client datasets linked to the enrolment list by VWI_ID. Dataset events carry most of the
 * logic: inserting fills the defaults, editing remembers the old amount and method, and posting
 * validates the payment before its voucher money is spread over the careers of the enrolment.
 * Deleting a voucher payment, or changing its amount or method, first takes the earlier spread
 * back. Applied changes refresh the balance, and every scroll, edit or setting change recomputes
 * which buttons are enabled. A small preference page at the end stores the payment terminal that
 * the card button uses.
 */
#include "Frmvwobetalingen.h"

#include "Adminprefs.h"
#include "Betalingsvelden.h"
#include "Dlgvwokeuzereftxbetaling.h"
#include "Dlgvwoopleidingscheques.h"
#include "Dlgvwoselectvrijstellingig.h"
#include "Pickerbasis.h"
#include "Vwobancontact.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cMasterForm = "TVWOCursistVWOInschrijvingenForm";
constexpr auto cBetalingenProvider = "DSPVWOBetalingen";
constexpr auto cSaldoProvider = "DSPVWOInschrijvingSaldo";
constexpr auto cPerRefProvider = "DSPVWOTeBetalenPerRefTX";
constexpr auto cLoopbanenProvider = "DSPVWOLBperInschrOPLCHK";
constexpr auto cSomInschrijfgeldenProvider = "DSPVWOSomInschrijfgelden";
constexpr auto cBetaaldOPLCHKProvider = "DSPVWOBetaaldOPLCHK";
constexpr auto cVestigingenProvider = "DSPIWSelectVWOVestigingsplaatsen";
constexpr auto cTerminalsProvider = "DSPPaymentTerminalFW";
constexpr auto cVWOParamsProvider = "DSPSelectVWOParamsForCDS";
constexpr auto cMethodeType = "BETW";
constexpr auto cRegelingType = "VWDB";
// The code of the third-party payer arrangement, found in FRegelingen and written into the code
// list of a career. It is spelled differently from the payment method codes OPLCHK and OPL.CHEQ,
// so the two kinds cannot be swapped.
constexpr auto cOPLCHEQ = "OPL_CHEQ";
constexpr auto cRapport = "Betalingsbewijs";
constexpr auto cRapportBestand = "VWOBetBewijs.arf";
constexpr auto cSettingsSection = "Settings";
constexpr auto cTerminalKey = "PaymentTerminal";

// VWB_FLAGS
constexpr int cNogTeOntvangen = 1;
// A bit value inside VWB_FLAGS, next to cNogTeOntvangen. A payment with both set holds 1 + 4 = 5,
// so changes to one must mask and leave the other alone.
constexpr int cChequesVerwerkt = 4;
// VWB_EXPORTFLAG: locked by the accounting export.
constexpr int cGeexporteerd = 2;
// The lesson periods a career needs for vouchers.
constexpr int cMinimumLestijden = 32;

// Matches OPLCHK exactly and every code that begins with OPL.CHEQ, such as OPL.CHEQ+C. The
// electronic code OPLCHK_E gives false here, which is how CheckChequeControls keeps the voucher
// dialog closed for it.
bool IsChequeCode(const QString& code)
{
    return code == QLatin1String("OPLCHK") || code.left(8) == QLatin1String("OPL.CHEQ");
}

// The voucher codes whose count, numbers and processed flag a save keeps.
bool BehoudtChequeGegevens(const QString& code)
{
    // Differs from IsChequeCode only in also accepting OPLCHK_E: an electronic payment has no
    // voucher dialog, yet its count and numbers must survive BetalingBeforePost.
    return code == QLatin1String("OPLCHK") || code == QLatin1String("OPLCHK_E") || code.left(8) == QLatin1String("OPL.CHEQ");
}

} // namespace

TVWOBetalingenForm::TVWOBetalingenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO: Betalingen"));
    SetTabCaption(S("Betalingen"));
    // Opened on its own, the tab comes below a participant's enrolments once
    // a module registers that list; until then it opens without a master.
    if (FormManager().FindFormDef(S(cMasterForm)))
        SetDefaultBrowserForm(S(cMasterForm));

    FMethodes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cMethodeType)));
    FMethodes->SetIndexFieldNames(S("P_CODE"));
    FVestigingen = CreateClientDataSet(S(cVestigingenProvider), S("CDSVestigingen"));
    FTerminals = CreateClientDataSet(S(cTerminalsProvider), S("CDSTerminals"));
    FRegelingen = CreateClientDataSet(S(cVWOParamsProvider), S("CDSRegelingen"));
    FSaldo = CreateClientDataSet(S(cSaldoProvider), S("CDSSaldo"));
    FSaldo->AddCalcField(S("VWI_SALDO"), TFieldType::ftCurrency);
    // The balance is computed on the client as due minus paid, so 250 due and 100 paid shows 150.
    // It turns negative when more was paid than is due.
    FSaldo->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("VWI_SALDO"))
            ->SetAsCurrency(d.FieldByName(S("VWI_TEBETALEN"))->AsCurrency() - d.FieldByName(S("VWI_BETAALD"))->AsCurrency());
    };
    FSaldo->AfterOpen = [this](TDataSet&) { UpdateSaldoLabels(); };
    FSaldo->AfterRefresh = [this](TDataSet&) { UpdateSaldoLabels(); };
    FDSSaldo = CreateDataSource(FSaldo);
    FTeBetalenPerRef = CreateClientDataSet(S(cPerRefProvider), S("CDSTeBetalenPerRef"));

    FBetalingen = CreateClientDataSet(S(cBetalingenProvider), S("CDSBetalingen"));
    FBetalingen->SetIDField(S("VWB_ID"));
    FBetalingen->SetIndexFieldNames(S("VWB_ONTVANGENOP"));
    FBetalingen->AddCalcField(S("VWB_BETALINGSWIJZE"), TFieldType::ftString, 80);
    FBetalingen->AddCalcField(S("VWB_ONTVANGENDOORINFO"), TFieldType::ftString, 120);
    FBetalingen->AddCalcField(S("VWB_NOGTEONTVANGEN"), TFieldType::ftBoolean);
    FBetalingen->AddCalcField(S("VWB_OPLEIDINGSCHEQUE"), TFieldType::ftBoolean);
    FBetalingen->AddCalcField(S("VWB_OGM"), TFieldType::ftString, 20);
    FBetalingen->AddCalcField(S("VWB_INCODADOORINFO"), TFieldType::ftString, 120);
    FBetalingen->OnCalcFields = [this](TDataSet& d) { CalcBetaling(d); };
    FBetalingen->AfterInsert = [this](TDataSet& d) { NieuweBetaling(d); };
    // Takes the snapshot that BetalingBeforePost compares with. It has to run before any field
    // changes, because FOudBedrag and FOudMethode tell which earlier voucher spread must be taken
    // back, and FNogTeOntvangen tells whether the payment was still outstanding.
    FBetalingen->AfterEdit = [this](TDataSet& d) {
        FNogTeOntvangen = (d.FieldByName(S("VWB_FLAGS"))->AsInteger() & cNogTeOntvangen) != 0;
        FOudBedrag = d.FieldByName(S("VWB_BEDRAG"))->AsCurrency();
        FOudMethode = d.FieldByName(S("VWB_BETALINGSWIJZE_FKP"))->IsNull()
                          ? -1
                          : d.FieldByName(S("VWB_BETALINGSWIJZE_FKP"))->AsLargeInt();
        FBewerkt = true;
        UpdateActies();
    };
    FBetalingen->BeforePost = [this](TDataSet& d) { BetalingBeforePost(d); };
    FBetalingen->BeforeDelete = [this](TDataSet& d) { BetalingBeforeDelete(d); };
    FBetalingen->AfterScroll = [this](TDataSet&) { NaScroll(); };
    FBetalingen->AfterCancel = [this](TDataSet&) { UpdateActies(); };
    FBetalingen->AfterOpen = [this](TDataSet& d) {
        d.SetDisplayLabels({{"VWB_BEDRAG", "Bedrag"},
                            {"VWB_BETALINGSWIJZE_FKP", "Betalingswijze"},
                            {"VWB_BETALINGSWIJZE", "Betalingswijze"},
                            {"VWB_ONTVANGENOP", "Ontvangen op"},
                            {"VWB_ONTVANGENDOORINFO", "Ontvangen door"},
                            {"VWB_VESTIGINGSPLAATS_FK", "Vestigingsplaats"},
                            {"VWB_INFO", "Info"},
                            {"VWB_AANTAL", "Aantal cheques"},
                            {"VWB_NUMMER", "Nummer cheques"},
                            {"VWB_NOGTEONTVANGEN", "Nog te ontvangen"},
                            {"VWB_OPLEIDINGSCHEQUE", "Opleidingscheque"},
                            {"VWB_OGM", "Referentie"},
                            {"VWB_INCODAOP", "In betaalbestand op"},
                            {"VWB_INCODADOORINFO", "In betaalbestand door"}});
        d.HideFields({"VWB_ID", "VWB_VWOINSCHRIJVING_FK", "VWB_BETALINGSWIJZE_FKP", "VWB_FLAGS", "VWB_ONTVANGENDOOR",
                      "VWB_VESTIGINGSPLAATS_FK", "VWB_REFERENTIETALLIX", "VWB_EXPORTFLAG", "VWB_INCODADOOR",
                      "VWB_VERANDERDDOOR", "VWB_VERANDERDOP", "ONTVANGENDOORNAAM", "INCODADOORNAAM"});
        d.FieldByName(S("VWB_ONTVANGENOP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
        d.FieldByName(S("VWB_BEDRAG"))->SetDisplayFormat(S("#,##0.00"));
        // The reference column is of use only with the accounting export, so it follows
        // FDoExportTX. InitDataModule sets that flag, which therefore has to happen before the
        // payments open.
        if (TField* f = d.FindField(S("VWB_OGM")))
            f->SetVisible(FDoExportTX);
        // The filter hides methods not valid on the payment date. It is dropped first because
        // MethodeGewijzigd has to find the row of the chosen method to read its P_EXTRA.
        d.FieldByName(S("VWB_BETALINGSWIJZE_FKP"))->OnChange = [this](TField&) {
            FMethodes->SetFiltered(false);
            MethodeGewijzigd();
        };
        // Which methods are valid depends on the date received, so a new date narrows the list
        // again.
        d.FieldByName(S("VWB_ONTVANGENOP"))->OnChange = [this](TField&) { FilterMethodes(); };
        d.FieldByName(S("VWB_BEDRAG"))->OnChange = [this](TField&) { UpdateActies(); };
    };
    FDSBetalingen = CreateDataSource(FBetalingen);
    FDSBetalingen->OnStateChange = [this](TDataSource&) { UpdateActies(); };
    SetMainDataSource(FDSBetalingen);
    SetMasterKey(FBetalingen, S("VWI_ID"));
    SetRecordDescriptionEvent(FBetalingen, [](TDataSet& d) {
        return d.FieldByName(S("VWB_BETALINGSWIJZE"))->AsString() + S(" ") + d.FieldByName(S("VWB_BEDRAG"))->AsString();
    });
    // Two locks apply: the date received must pass CheckOntvangenOp, and bit 2 of the export flag
    // must be clear. An export flag of 3 blocks the edit because 3 & 2 is 2, while a flag of 1
    // does not. Deleting follows the same rule.
    OnCanEdit = [this](TQumoDBForm&) {
        return CheckOntvangenOp() && (FBetalingen->FieldByName(S("VWB_EXPORTFLAG"))->AsInteger() & cGeexporteerd) == 0;
    };
    OnCanDelete = OnCanEdit;
    // The totals come from their own provider, so they are read again only once the payment
    // changes have been applied; refreshing at post time would still show the old amounts.
    FBetalingen->AddAppliedNotification([this](TQumoClientDataSet&) { RefreshSaldo(); });
    AddReportDef(S(cRapport), S(cRapportBestand), true);
    SetSaveOnPrint(true);

    // The balance bar.
    auto* saldo = new QHBoxLayout;
    FTeBetalen = Named<QLabel>(S("LTeBetalen"), this);
    FBetaald = Named<QLabel>(S("LBetaald"), this);
    FSaldoLabel = Named<QLabel>(S("LSaldo"), this);
    saldo->addWidget(FTeBetalen);
    saldo->addSpacing(20);
    saldo->addWidget(FBetaald);
    saldo->addSpacing(20);
    saldo->addWidget(FSaldoLabel);
    saldo->addStretch(1);
    FVrijstelling = Named<QAction>(S("AVrijstellingIG"), S("V&rijstelling inschrijfgeld"), this);
    connect(FVrijstelling, &QAction::triggered, this, Guarded([this] { VeranderVrijstellingIG(); }));
    FVrijstellingKnop = Named<QPushButton>(S("BVrijstellingIG"), FVrijstelling->text(), this);
    // The button passes its click to the action, so the work is connected in one place. The button
    // does not follow the enabled state of the action, which is why UpdateActies sets both.
    connect(FVrijstellingKnop, &QPushButton::clicked, FVrijstelling, &QAction::trigger);
    saldo->addWidget(FVrijstellingKnop);

    FGrid = Named<TQumoDBgrid>(S("GRBetalingen"), this);
    FGrid->SetDataSource(FDSBetalingen);
    FGrid->SetReadOnly(true);

    // The payment's fields.
    auto* velden = new QGridLayout;
    int rij = 0;
    const auto veldLabel = [this](TQumoDBEdit* edit, const char* veld) {
        auto* label = new TQumoFieldLabel(this);
        label->Bind(FDSBetalingen, S(veld));
        label->setBuddy(edit);
        return label;
    };
    auto* bedrag = Named<TQumoDBEdit>(S("EDBedrag"), this);
    bedrag->Bind(FDSBetalingen, S("VWB_BEDRAG"));
    FCheques = Named<QPushButton>(S("BOpleidingscheques"), this);
    FCheques->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(50)))));
    FCheques->setToolTip(S("Bedrag in opleidingscheques"));
    connect(FCheques, &QPushButton::clicked, this, Guarded([this] { OpleidingschequesClick(); }));
    FBancontact = Named<QAction>(S("ABancontact"), S("Bancontact"), this);
    FBancontact->setToolTip(S("naar betaalterminal versturen"));
    connect(FBancontact, &QAction::triggered, this, Guarded([this] { BancontactClick(); }));
    FBancontactKnop = Named<QPushButton>(S("BBancontact"), S("Bancontact"), this);
    FBancontactKnop->setToolTip(S("naar betaalterminal versturen"));
    connect(FBancontactKnop, &QPushButton::clicked, FBancontact, &QAction::trigger);
    auto* bedragRij = new QHBoxLayout;
    bedragRij->addWidget(bedrag, 1);
    bedragRij->addWidget(FCheques);
    bedragRij->addWidget(FBancontactKnop);
    velden->addWidget(veldLabel(bedrag, "VWB_BEDRAG"), rij, 0);
    velden->addLayout(bedragRij, rij++, 1);

    FMethode = Named<TQumoLookupEdit>(S("LUBetalingswijze"), this);
    FMethode->SetLookupDataSet(FMethodes, S("P_ID"), S("P_CODE"));
    FMethode->Bind(FDSBetalingen, S("VWB_BETALINGSWIJZE_FKP"));
    // The list is limited to valid methods only while it is dropped down. Closing it lifts the
    // filter, so that the code of an older, expired method can be looked up again.
    FMethode->OnDropDown = [this](qint64&) { FilterMethodes(); };
    FMethode->OnCloseUp = [this] { FMethodes->SetFiltered(false); };
    auto* methodeLabel = Buddylabel::Label(S("&Betalingswijze"), FMethode, this);
    velden->addWidget(methodeLabel, rij, 0);
    velden->addWidget(FMethode, rij++, 1);

    auto* ontvangenOp = Basescreens::DateBox(this, S("DEOntvangenOp"));
    ontvangenOp->Bind(FDSBetalingen, S("VWB_ONTVANGENOP"));
    auto* opLabel = Buddylabel::Label(S("Ontvangen &op"), ontvangenOp, this);
    velden->addWidget(opLabel, rij, 0);
    velden->addWidget(ontvangenOp, rij++, 1);

    auto* door = Named<TQumoDBEdit>(S("EDOntvangenDoor"), this);
    door->Bind(FDSBetalingen, S("VWB_ONTVANGENDOORINFO"));
    door->setReadOnly(true);
    velden->addWidget(veldLabel(door, "VWB_ONTVANGENDOORINFO"), rij, 0);
    velden->addWidget(door, rij++, 1);

    FVestiging = Named<TQumoLookupEdit>(S("LUVestiging"), this);
    FVestiging->SetLookupDataSet(FVestigingen, S("VP_ID"), S("VP_CODE"));
    FVestiging->Bind(FDSBetalingen, S("VWB_VESTIGINGSPLAATS_FK"));
    auto* vestigingLabel = Buddylabel::Label(S("&Vestigingsplaats"), FVestiging, this);
    velden->addWidget(vestigingLabel, rij, 0);
    velden->addWidget(FVestiging, rij++, 1);

    auto* info = Named<TQumoDBEdit>(S("EDInfo"), this);
    info->Bind(FDSBetalingen, S("VWB_INFO"));
    velden->addWidget(veldLabel(info, "VWB_INFO"), rij, 0);
    velden->addWidget(info, rij++, 1);

    auto* nogTeOntvangen = Named<TQumoDBCheckFlags>(S("CBNogTeOntvangen"), this);
    nogTeOntvangen->setText(S("Nog te ontvangen"));
    // The last argument is a bit position, not a mask: position 0 is the value 1 of
    // cNogTeOntvangen. The voucher check box below uses position 2, which is the value 4 of
    // cChequesVerwerkt.
    nogTeOntvangen->Bind(FDSBetalingen, S("VWB_FLAGS"), 0);
    velden->addWidget(nogTeOntvangen, rij++, 1);

    auto* aantal = Named<TQumoDBEdit>(S("EDAantal"), this);
    aantal->Bind(FDSBetalingen, S("VWB_AANTAL"));
    FAantal = aantal;
    FAantalLabel = Buddylabel::Label(S("&Aantal cheques"), aantal, this);
    velden->addWidget(FAantalLabel, rij, 0);
    velden->addWidget(aantal, rij++, 1);
    auto* nummer = Named<TQumoDBEdit>(S("EDNummer"), this);
    nummer->Bind(FDSBetalingen, S("VWB_NUMMER"));
    FNummer = nummer;
    FNummerLabel = Buddylabel::Label(S("&Nummer cheques"), nummer, this);
    velden->addWidget(FNummerLabel, rij, 0);
    velden->addWidget(nummer, rij++, 1);
    auto* verwerkt = Named<TQumoDBCheckFlags>(S("CBChequesVerwerkt"), this);
    verwerkt->setText(S("Opleidingscheques verwerkt"));
    verwerkt->Bind(FDSBetalingen, S("VWB_FLAGS"), 2);
    FVerwerkt = verwerkt;
    velden->addWidget(verwerkt, rij++, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBBetalingen")));
    layout->addLayout(saldo);
    layout->addWidget(FGrid, 1);
    layout->addLayout(velden);
    // Both calls touch the buttons, labels and edits made above, so they must stay after the last
    // of them. With no dataset open yet they leave the voucher fields and the card button
    // disabled.
    CheckChequeControls();
    UpdateActies();
}

// Hands out a factory instead of a frame, so the caller creates the preference page when it needs
// one and supplies the parent that owns it.
TSettingsFrameClass TVWOBetalingenForm::SettingsFrameClass() const
{
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TVWOBetalingenPrefsFrame(parent); }));
}

void TVWOBetalingenForm::InitDataModule()
{
    // Without a data module, or with parameters of another type, the cast gives null and the
    // accounting export counts as off. New payments then get no reference.
    const auto* params = DMQumo() ? dynamic_cast<const TQumoadminDBParams*>(&DMQumo()->GetQumoDBParams()) : nullptr;
    FDoExportTX = params != nullptr && params->DoExportTallix();
    // The parameters have to be fetched before P_TYPE can be filled in, and P_TYPE has to be set
    // before opening, since it selects the arrangements that OPLCHEQRegeling searches.
    FRegelingen->FetchParams();
    FRegelingen->ParamByName(S("P_TYPE"))->SetValue(S(cRegelingType));
    FRegelingen->Open();
    FTerminals->Open();
    LoadBetw();
}

void TVWOBetalingenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        // The master is refused before anything is linked to it, so a failed check leaves FMaster
        // and the linked datasets as they were.
        if (!FindDataSourceWithField(master, S("IS_ID")))
            Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
        FMaster = master;
        FSaldo->SetMasterdataSource(master, S("VWI_ID"));
        FTeBetalenPerRef->SetMasterdataSource(master, S("VWI_ID"));
        // Both datasets are opened only after their master link is set, and only when still
        // closed, so setting a master again does not reopen them.
        if (!FSaldo->Active())
            FSaldo->Open();
        if (!FTeBetalenPerRef->Active())
            FTeBetalenPerRef->Open();
        // The enrolment date is optional in the master. When present it is kept for
        // VeranderVrijstellingIG, which passes it to the exemption dialog as the filter date.
        if (TDataSource* op = FindDataSourceWithField(master, S("VWI_INSCHRIJVINGOP")))
            FInschrijvingOp = op->DataSet()->FieldByName(S("VWI_INSCHRIJVINGOP"))->Value();
        LoadBetw();
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TVWOBetalingenForm::showEvent(QShowEvent* event)
{
    // The lock date has to be in place before the base class shows the form, because
    // CheckOntvangenOp and BetalingBeforePost both compare the date received with it.
    FDatumMercurius = Betalingsvelden::Nuldatum();
    TQumoDBForm::showEvent(event);
    RunUserAction([this] { UpdateActies(); });
}

void TVWOBetalingenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S(cTerminalKey), FPTID);
}

void TVWOBetalingenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Moves a terminal stored under the general section to the section of this form. It must come
    // before the read below, which looks only in the new section and falls back to -1, meaning no
    // terminal chosen.
    MoveOldSettings(ini, S(cSettingsSection), section, {S(cTerminalKey)});
    FPTID = ini.ReadInteger(section, S(cTerminalKey), -1);
    // The card button depends on FPTID, so its state is worked out again once the setting is
    // known.
    UpdateActies();
}

void TVWOBetalingenForm::DoOnGetPrintParams(QStringList& params)
{
    // The report is selected by the enrolment of the current payment, not by the payment itself.
    // With the dataset closed the value stays empty.
    params << S("VWI_ID=%1").arg(FBetalingen->Active() ? FBetalingen->FieldByName(S("VWB_VWOINSCHRIJVING_FK"))->AsString()
                                                          : QString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOBetalingenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // The print support must be initialised before the manager is asked for. If there is still no
    // manager, the name from the base class is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/payments/reports")) : fileName;
}

// Called from both InitDataModule and DoSetMasterBrowser, whichever comes first; the check makes
// the second call do nothing.
void TVWOBetalingenForm::LoadBetw()
{
    if (!FMethodes->Active())
        FMethodes->Open();
}

void TVWOBetalingenForm::LoadVestigingen()
{
    // The locations are those for the day of the current payment, or for today when there is no
    // payment or it has no date.
    QDate datum = QDate::currentDate();
    if (FBetalingen->Active() && !FBetalingen->IsEmpty() && !FBetalingen->FieldByName(S("VWB_ONTVANGENOP"))->IsNull())
        datum = FBetalingen->FieldByName(S("VWB_ONTVANGENOP"))->AsDate();
    FVestigingen->FetchParams();
    // NaScroll calls this for each row it reaches in browse state, so a list already loaded for
    // the same day is kept and no new request goes to the server.
    if (FVestigingen->Active() && FVestigingen->ParamByName(S("Datum"))->Value().toDate() == datum)
        return;
    FVestigingen->RefreshParam(S("Datum"), datum);
}

QString TVWOBetalingenForm::MethodeCode(qint64 methode)
{
    return methode < 0 ? QString() : FMethodes->CodeFromID(methode);
}

bool TVWOBetalingenForm::IsOpleidingsCheque(qint64 methode)
{
    // An empty method arrives as -1 and is turned away before the lookups, so it is never compared
    // with the id of a code.
    if (methode < 0)
        return false;
    for (const char* code : {"OPLCHK", "OPLCHK_E", "OPL.CHEQ+C"})
        if (FMethodes->IDFromCode(S(code)) == methode)
            return true;
    return false;
}

void TVWOBetalingenForm::CalcBetaling(TDataSet& d)
{
    const TField* methodeVeld = d.FieldByName(S("VWB_BETALINGSWIJZE_FKP"));
    const qint64 methode = methodeVeld->IsNull() ? -1 : methodeVeld->AsLargeInt();
    // Every method, also one no longer valid, shows its description.
    const bool gefilterd = FMethodes->Filtered();
    if (gefilterd)
        FMethodes->SetFiltered(false);
    QString wijze;
    if (methode >= 0)
        wijze = Betalingsvelden::Methode(*FMethodes, methode).left(80);
    const bool cheque = IsOpleidingsCheque(methode);
    if (gefilterd)
        FMethodes->SetFiltered(true);
    d.FieldByName(S("VWB_BETALINGSWIJZE"))->SetAsString(wijze);
    d.FieldByName(S("VWB_ONTVANGENDOORINFO"))
        ->SetAsString(Betalingsvelden::OntvangenDoor(d, "VWB_ONTVANGENDOOR", "ONTVANGENDOORNAAM", DMQumo()).left(120));
    d.FieldByName(S("VWB_NOGTEONTVANGEN"))->SetAsBoolean((d.FieldByName(S("VWB_FLAGS"))->AsInteger() & cNogTeOntvangen) != 0);
    d.FieldByName(S("VWB_OPLEIDINGSCHEQUE"))->SetAsBoolean(cheque);
    const int referentie = d.FieldByName(S("VWB_REFERENTIETALLIX"))->AsInteger();
    // Only a positive reference is turned into a structured number; 0, which is also what an empty
    // field reads as, shows blank.
    d.FieldByName(S("VWB_OGM"))->SetAsString(referentie > 0 ? Omrekening::MaakOGMNummer(QString::number(referentie)) : QString());
    QString incoda;
    // The name appears only when the payment has a date in the payment file. The name field itself
    // is looked up softly, since the dataset may lack it.
    if (!d.FieldByName(S("VWB_INCODAOP"))->IsNull())
        if (TField* naam = d.FindField(S("INCODADOORNAAM")))
            incoda = naam->AsString();
    d.FieldByName(S("VWB_INCODADOORINFO"))->SetAsString(incoda.left(120));
}

void TVWOBetalingenForm::FilterMethodes()
{
    if (!FMethodes->Active() || !FBetalingen->Active())
        return;
    const QString datum = Betalingsvelden::Dag(FBetalingen->FieldByName(S("VWB_ONTVANGENOP"))).toString(S("dd/MM/yyyy"));
    // Keeps the methods whose validity period contains the date received, with both end days
    // included.
    FMethodes->SetFilter(S("(P_GELDIGVAN <= '") + datum + S("') AND (P_GELDIGTOT >= '") + datum + S("')"));
    FMethodes->SetFiltered(true);
}

void TVWOBetalingenForm::NaScroll()
{
    CheckChequeControls();
    // While a payment is being edited or inserted, scrolling leaves both lists alone, so the
    // choices in the edit boxes do not change under the user.
    if (FBetalingen->State() == TDataSetState::dsBrowse) {
        LoadVestigingen();
        FilterMethodes();
    }
    UpdateActies();
}

bool TVWOBetalingenForm::CheckOntvangenOp() const
{
    return Betalingsvelden::NaVergrendeling(*FBetalingen, "VWB_ONTVANGENOP", FDatumMercurius);
}

void TVWOBetalingenForm::CheckChequeControls()
{
    QString code;
    if (FBetalingen->Active() && !FBetalingen->IsEmpty() && !FBetalingen->FieldByName(S("VWB_BETALINGSWIJZE_FKP"))->IsNull())
        code = MethodeCode(FBetalingen->FieldByName(S("VWB_BETALINGSWIJZE_FKP"))->AsLargeInt());
    const bool cheque = IsChequeCode(code);
    const bool elektronisch = code == QLatin1String("OPLCHK_E");
    // Count, numbers and processed flag are open for every voucher method, the electronic one
    // included. The dialog button below is stricter: it needs a paper voucher code and a date that
    // is not locked.
    for (QWidget* w : {static_cast<QWidget*>(FAantal), FNummer, FVerwerkt, static_cast<QWidget*>(FAantalLabel),
                       static_cast<QWidget*>(FNummerLabel)})
        w->setEnabled(cheque || elektronisch);
    FCheques->setEnabled(cheque && !elektronisch && CheckOntvangenOp());
}

void TVWOBetalingenForm::UpdateActies()
{
    bool kaart = false;
    // Card payment is offered only in browse state, so the amount that goes to the terminal is one
    // that was posted, not one still being typed. It also needs a positive amount, the method code
    // CARD and a chosen terminal.
    if (FBetalingen->Active() && !FBetalingen->IsEmpty() && FBetalingen->State() == TDataSetState::dsBrowse) {
        const TField* methode = FBetalingen->FieldByName(S("VWB_BETALINGSWIJZE_FKP"));
        kaart = FBetalingen->FieldByName(S("VWB_BEDRAG"))->AsCurrency() > Currency(0) && !methode->IsNull()
                && MethodeCode(methode->AsLargeInt()) == QLatin1String("CARD") && FPTID != -1;
    }
    FBancontact->setEnabled(kaart);
    FBancontactKnop->setEnabled(kaart);
    // FindParam is asked first because the parameter may not exist before the dataset has its
    // parameters. A null or zero VWI_ID means there is no enrolment to exempt, so the action stays
    // off.
    const bool vrijstelling = FBetalingen->FindParam(S("VWI_ID")) && FBetalingen->ParamByName(S("VWI_ID"))->Value().toInt() != 0
                              && !FBetalingen->ParamByName(S("VWI_ID"))->Value().isNull();
    FVrijstelling->setEnabled(vrijstelling);
    FVrijstellingKnop->setEnabled(vrijstelling);
}

void TVWOBetalingenForm::UpdateSaldoLabels()
{
    FTeBetalen->setText(S("Te betalen: ") + Betalingsvelden::SaldoBedrag(FSaldo, "VWI_TEBETALEN"));
    FBetaald->setText(S("Betaald: ") + Betalingsvelden::SaldoBedrag(FSaldo, "VWI_BETAALD"));
    FSaldoLabel->setText(S("Saldo: ") + Betalingsvelden::SaldoBedrag(FSaldo, "VWI_SALDO"));
}

void TVWOBetalingenForm::RefreshSaldo()
{
    if (FSaldo->Active())
        FSaldo->Refresh();
    // A refresh already updates the labels through AfterRefresh; this call covers a closed
    // dataset, for which that event does not run.
    UpdateSaldoLabels();
}

void TVWOBetalingenForm::SetDefaults(TDataSet& d)
{
    d.FieldByName(S("VWB_ONTVANGENOP"))->SetValue(QDateTime::currentDateTime());
    if (DMQumo())
        d.FieldByName(S("VWB_ONTVANGENDOOR"))->SetAsInteger(DMQumo()->GetUserID());
    // Proposes the outstanding balance as the amount: with 250 due and 100 paid the new payment
    // starts at 150. Without an open, filled balance the amount starts at zero.
    Currency saldo;
    if (FSaldo->Active() && !FSaldo->IsEmpty())
        saldo = FSaldo->FieldByName(S("VWI_TEBETALEN"))->AsCurrency() - FSaldo->FieldByName(S("VWI_BETAALD"))->AsCurrency();
    d.FieldByName(S("VWB_BEDRAG"))->SetAsCurrency(saldo);
    d.FieldByName(S("VWB_FLAGS"))->SetAsInteger(cNogTeOntvangen);
    d.FieldByName(S("VWB_EXPORTFLAG"))->SetAsInteger(0);
    // A new payment starts as outstanding, yet this stays false. BetalingBeforePost therefore
    // keeps the date the user entered when the flag is cleared before the first save, instead of
    // stamping it with the current time.
    FNogTeOntvangen = false;
}

void TVWOBetalingenForm::NieuweBetaling(TDataSet& d)
{
    // Marks the record as new, which makes BetalingBeforePost spread its vouchers without
    // comparing old values or taking anything back.
    FBewerkt = false;
    FOudBedrag = Currency();
    FOudMethode = -1;
    // The enrolment key is filled in first because the reference dialog below reads it from the
    // new record.
    if (FMaster && FMaster->DataSet())
        if (TField* vwi = FMaster->DataSet()->FindField(S("VWI_ID")))
            d.FieldByName(S("VWB_VWOINSCHRIJVING_FK"))->SetValue(vwi->Value());
    if (FDoExportTX && FTeBetalenPerRef->Active() && FTeBetalenPerRef->RecordCount() > 0) {
        // With exactly one reference due there is nothing to choose, so it is taken without
        // asking. With two or more the user picks one in the dialog.
        if (FTeBetalenPerRef->RecordCount() == 1) {
            SetDefaults(d);
            d.FieldByName(S("VWB_REFERENTIETALLIX"))
                ->SetAsInteger(FTeBetalenPerRef->FieldByName(S("VTB_REFERENTIETALLIX"))->AsInteger());
            return;
        }
        TVWOKeuzeRefTXBetalingForm keuze(this);
        keuze.FVWIID = d.FieldByName(S("VWB_VWOINSCHRIJVING_FK"))->AsInteger();
        if (DMQumo())
            keuze.Init(*DMQumo());
        Qumodlg::CenterOnScreen(keuze);
        if (keuze.exec() == QDialog::Accepted) {
            SetDefaults(d);
            d.FieldByName(S("VWB_REFERENTIETALLIX"))->SetAsInteger(keuze.FRefID);
        } else {
            // Refusing the choice drops the new record altogether, so no payment is left without a
            // reference while references are due.
            d.Cancel();
        }
        return;
    }
    // Without the accounting export, or with no amount due under a
    // reference, the payment starts with the defaults and no reference.
    SetDefaults(d);
}

void TVWOBetalingenForm::MethodeGewijzigd()
{
    const TField* methode = FBetalingen->FieldByName(S("VWB_BETALINGSWIJZE_FKP"));
    if (!methode->IsNull() && FMethodes->Locate(S("P_ID"), methode->AsLargeInt())) {
        // A P_EXTRA that starts with a minus sign marks a method whose money still has to come in.
        // Only that one bit changes: flags 4 become 5 for such a method, and 5 goes back to 4 for
        // another. An empty or unknown method leaves the flags alone.
        const bool nog = FMethodes->FieldByName(S("P_EXTRA"))->AsString().startsWith(QLatin1Char('-'));
        const int flags = FBetalingen->FieldByName(S("VWB_FLAGS"))->AsInteger();
        FBetalingen->FieldByName(S("VWB_FLAGS"))->SetAsInteger(nog ? flags | cNogTeOntvangen : flags & ~cNogTeOntvangen);
    }
    CheckChequeControls();
    UpdateActies();
}

void TVWOBetalingenForm::CheckChequeBedrag(Currency bedrag, int aantal, bool elektronisch)
{
    if (elektronisch)
        return;
    const QString fout = S("Bedrag is niet een veelvoud van 5, 10 of 25 EUR.");
    // Vouchers have whole euro values, so an amount such as 12.50 is refused before any division.
    if (CurrencyRounding::Frac(bedrag) != Currency())
        Qumoutils::RaiseClientError(fout);
    const qint64 d = CurrencyRounding::Round(bedrag);
    // With a count, the value per voucher decides: 100 over 4 gives 25 and passes, 60 over 3 gives
    // 20 and is refused. Without a count only the total is tested, so 35 passes and 32 does not.
    if (aantal != 0) {
        const qint64 perCheque = CurrencyRounding::Round(Currency(d) / qint64(aantal));
        if (perCheque != 5 && perCheque != 10 && perCheque != 25)
            Qumoutils::RaiseClientError(fout);
    } else if (d % 5 != 0 && d % 10 != 0 && d % 25 != 0) {
        Qumoutils::RaiseClientError(fout);
    }
}

void TVWOBetalingenForm::BetalingBeforePost(TDataSet& d)
{
    const QDate dag = Betalingsvelden::Dag(d.FieldByName(S("VWB_ONTVANGENOP")));
    // The lock date itself is refused too; the first accepted day is the one after it.
    if (dag <= FDatumMercurius)
        Qumoutils::RaiseClientError(S("Datum niet aanvaard. Datum dient groter te zijn dan %1.")
                                        .arg(QLocale().toString(FDatumMercurius, QLocale::ShortFormat)));
    const TField* methodeVeld = d.FieldByName(S("VWB_BETALINGSWIJZE_FKP"));
    const qint64 methode = methodeVeld->IsNull() ? -1 : methodeVeld->AsLargeInt();
    const QString code = MethodeCode(methode);
    const Currency bedrag = d.FieldByName(S("VWB_BEDRAG"))->AsCurrency();
    const bool cheque = IsOpleidingsCheque(methode);
    if (cheque)
        CheckChequeBedrag(bedrag, d.FieldByName(S("VWB_AANTAL"))->AsInteger(), code == QLatin1String("OPLCHK_E"));
    // An edit takes the spread of what the payment was first; a save that
    // changes neither amount nor method spreads nothing.
    const bool gewijzigd = !FBewerkt || bedrag != FOudBedrag || methode != FOudMethode;
    if (gewijzigd) {
        // The old spread goes back before the new one is made, because spreading fills only what
        // is still open. If one career with a fee of 100 was fully paid by vouchers and the
        // payment drops to 60, taking back 100 first makes room for the 60.
        if (FBewerkt && IsOpleidingsCheque(FOudMethode))
            NeemOpleidingChequesTerug(FOudBedrag);
        if (cheque)
            VerdeelOpleidingCheques();
    }
    const bool nog = (d.FieldByName(S("VWB_FLAGS"))->AsInteger() & cNogTeOntvangen) != 0;
    // True only when an edit clears the outstanding flag the payment had when the edit began. The
    // payment counts as received at that moment, so the receiver and the time are replaced by the
    // current user and now.
    if (!nog && FNogTeOntvangen) {
        if (DMQumo())
            d.FieldByName(S("VWB_ONTVANGENDOOR"))->SetAsInteger(DMQumo()->GetUserID());
        d.FieldByName(S("VWB_ONTVANGENOP"))->SetValue(QDateTime::currentDateTime());
    }
    // After a switch to another kind of method the voucher data no longer applies. Only the
    // processed bit is cleared, so flags 5 become 1 and the outstanding bit stays.
    if (!BehoudtChequeGegevens(code)) {
        d.FieldByName(S("VWB_FLAGS"))->SetAsInteger(d.FieldByName(S("VWB_FLAGS"))->AsInteger() & ~cChequesVerwerkt);
        d.FieldByName(S("VWB_AANTAL"))->SetAsInteger(0);
        d.FieldByName(S("VWB_NUMMER"))->SetAsString(QString());
    }
    FBewerkt = false;
}

// Gives -1 when the arrangements are not open or the code is not among them. IsOPLCHKLoopbaan
// rejects that value, so no career is then eligible and nothing is spread or taken back.
qint64 TVWOBetalingenForm::OPLCHEQRegeling()
{
    if (!FRegelingen->Active())
        return -1;
    if (!FRegelingen->Locate(S("P_CODE"), S(cOPLCHEQ)))
        return -1;
    return FRegelingen->FieldByName(S("P_ID"))->AsLargeInt();
}

bool TVWOBetalingenForm::IsOPLCHKLoopbaan(qint64 regelingID, const QString& moduleRegelingen, int lestijden)
{
    if (regelingID < 0)
        return false;
    const QString id = QString::number(regelingID);
    bool aanvaard = false;
    // The ids are compared entry by entry instead of by searching the text: in "12, 15" the id 15
    // is found, but 5 is not. The career also needs enough lesson periods: 32 is accepted, 31 is
    // not.
    for (const QString& deel : moduleRegelingen.split(QLatin1Char(',')))
        if (deel.trimmed() == id)
            aanvaard = true;
    return aanvaard && lestijden >= cMinimumLestijden;
}

QString TVWOBetalingenForm::VoegOPLCHEQToe(const QString& codes)
{
    if (codes.isEmpty())
        return S(cOPLCHEQ);
    // A list that already holds the code comes back unchanged, so several payments on one career
    // do not repeat it. Otherwise "A" becomes "A, OPL_CHEQ".
    if (codes.contains(S(cOPLCHEQ), Qt::CaseInsensitive))
        return codes;
    return codes + S(", ") + S(cOPLCHEQ);
}

QString TVWOBetalingenForm::VerwijderOPLCHEQ(const QString& codes)
{
    // Rebuilds the list without the code, ignoring case, and drops empty entries: "A, opl_cheq, B"
    // becomes "A, B". A list with only this code becomes empty.
    QStringList blijft;
    for (const QString& code : codes.split(QLatin1Char(',')))
        if (!code.trimmed().isEmpty() && code.trimmed().compare(S(cOPLCHEQ), Qt::CaseInsensitive) != 0)
            blijft << code.trimmed();
    return blijft.join(S(", "));
}

// Fills the eligible careers one after the other in the order the provider gives them. A payment
// of 150 over careers with 100 and 80 open puts 100 on the first and 50 on the second, leaving 30
// open there.
void TVWOBetalingenForm::VerdeelOpleidingCheques()
{
    Currency rest = FBetalingen->FieldByName(S("VWB_BEDRAG"))->AsCurrency();
    bool nietToegelaten = false;
    const qint64 regeling = OPLCHEQRegeling();
    TQumoClientDataSet loopbanen(S(cLoopbanenProvider), GetConnection());
    // Posting a career does not send it by itself; the changes collect in this local dataset and
    // go out together in the ApplyUpdates after the loop.
    loopbanen.SetAutoCommit(false);
    loopbanen.FetchParams();
    loopbanen.ParamByName(S("VWI_ID"))->SetValue(FBetalingen->FieldByName(S("VWB_VWOINSCHRIJVING_FK"))->Value());
    loopbanen.Open();
    for (loopbanen.First(); !loopbanen.Eof(); loopbanen.Next()) {
        if (!IsOPLCHKLoopbaan(regeling, loopbanen.FieldByName(S("VOM_DERDEBETALERREGELINGEN"))->AsString(),
                              loopbanen.FieldByName(S("VMV_LESTIJDENORGANISATIE"))->AsInteger())) {
            // Remembered only to choose the explanation at the end; a skipped career does not stop
            // the spreading over the others.
            nietToegelaten = true;
            continue;
        }
        Currency betaald = loopbanen.FieldByName(S("VL_BETAALDVIADERDEPARTIJ"))->AsCurrency();
        const Currency open = loopbanen.FieldByName(S("VL_INSCHRIJVINGSGELD"))->AsCurrency() - betaald;
        if (open > Currency() && rest > Currency()) {
            if (open > rest) {
                betaald += rest;
                rest = Currency();
            } else {
                betaald += open;
                rest -= open;
            }
            loopbanen.Edit();
            loopbanen.FieldByName(S("VL_BETAALDVIADERDEPARTIJ"))->SetAsCurrency(betaald);
            // The code is written together with the amount, because NeemOpleidingChequesTerug
            // takes money back only from careers that carry it.
            loopbanen.FieldByName(S("VL_DERDEBETALERREGELINGEN"))
                ->SetAsString(VoegOPLCHEQToe(loopbanen.FieldByName(S("VL_DERDEBETALERREGELINGEN"))->AsString()));
            loopbanen.Post();
        }
    }
    loopbanen.ApplyUpdates(0);
    // Money that found no open fee is reported, not refused: the save continues and the full
    // amount stays on the payment.
    if (rest > Currency()) {
        const QString tekst =
            S("Het bedrag van de ingegeven opleidingcheques is groter dan het bedrag dat verdeeld werd over de loopbanen. ");
        Qumodlg::ShowMessage(nietToegelaten
                                 ? tekst + S("Er zijn loopbanen waarvoor geen opleidingcheques ingegeven mogen worden.")
                                 : tekst + S("Gelieve dit manueel na te kijken op de tab Davinci bij de VWO loopbanen."));
    }
}

void TVWOBetalingenForm::NeemOpleidingChequesTerug(Currency bedrag)
{
    const QVariant vwi = FBetalingen->FieldByName(S("VWB_VWOINSCHRIJVING_FK"))->Value();
    // Runs a provider that returns one total for the enrolment. No rows counts as zero, so the
    // comparison below still works.
    const auto som = [this, &vwi](const char* provider) {
        TQumoClientDataSet ds(S(provider), GetConnection());
        ds.FetchParams();
        ds.ParamByName(S("VWI_ID"))->SetValue(vwi);
        ds.Open();
        return ds.IsEmpty() ? Currency() : ds.FieldByName(S("TOTAAL"))->AsCurrency();
    };
    const Currency gelden = som(cSomInschrijfgeldenProvider);
    const Currency cheques = som(cBetaaldOPLCHKProvider);
    Currency terug = bedrag;
    // What the vouchers paid above the fees was never spread.
    if (cheques > gelden)
        terug -= cheques - gelden;
    if (terug <= Currency())
        return;
    const qint64 regeling = OPLCHEQRegeling();
    bool restbedrag = false;
    TQumoClientDataSet loopbanen(S(cLoopbanenProvider), GetConnection());
    loopbanen.SetAutoCommit(false);
    loopbanen.FetchParams();
    loopbanen.ParamByName(S("VWI_ID"))->SetValue(vwi);
    loopbanen.Open();
    // Walks from the last career to the first, the reverse of the order in which
    // VerdeelOpleidingCheques fills them, so the money comes first from where it was placed last.
    // The loop ends as soon as the whole amount is back.
    for (loopbanen.Last(); !loopbanen.Bof() && terug > Currency(); loopbanen.Prior()) {
        // Only what the vouchers paid is taken back: the eligible careers
        // that hold the voucher arrangement.
        const QString codes = loopbanen.FieldByName(S("VL_DERDEBETALERREGELINGEN"))->AsString();
        if (!IsOPLCHKLoopbaan(regeling, loopbanen.FieldByName(S("VOM_DERDEBETALERREGELINGEN"))->AsString(),
                              loopbanen.FieldByName(S("VMV_LESTIJDENORGANISATIE"))->AsInteger())
            || !codes.contains(S(cOPLCHEQ), Qt::CaseInsensitive))
            continue;
        const Currency betaald = loopbanen.FieldByName(S("VL_BETAALDVIADERDEPARTIJ"))->AsCurrency();
        if (betaald <= Currency())
            continue;
        loopbanen.Edit();
        // A career that holds more than must be returned keeps the difference and its arrangement
        // code: 100 paid with 30 to return leaves 70 and triggers the message below. If it holds
        // the same or less, it is emptied, loses the code, and the loop continues with what is
        // left.
        if (betaald > terug) {
            loopbanen.FieldByName(S("VL_BETAALDVIADERDEPARTIJ"))->SetAsCurrency(betaald - terug);
            terug = Currency();
            restbedrag = true;
        } else {
            loopbanen.FieldByName(S("VL_BETAALDVIADERDEPARTIJ"))->SetAsCurrency(Currency());
            loopbanen.FieldByName(S("VL_DERDEBETALERREGELINGEN"))->SetAsString(VerwijderOPLCHEQ(codes));
            terug -= betaald;
        }
        loopbanen.Post();
    }
    loopbanen.ApplyUpdates(0);
    if (restbedrag)
        Qumodlg::ShowMessage(S("Er staat nog een restbedrag in het veld 'Betaald 3de partij' bij de VWO loopbanen. "
                               "Gelieve dit manueel na te kijken."));
}

// Has to happen before the delete, while the amount, method and enrolment can still be read from
// the record.
void TVWOBetalingenForm::BetalingBeforeDelete(TDataSet& d)
{
    const TField* methode = d.FieldByName(S("VWB_BETALINGSWIJZE_FKP"));
    if (!methode->IsNull() && IsOpleidingsCheque(methode->AsLargeInt()))
        NeemOpleidingChequesTerug(d.FieldByName(S("VWB_BEDRAG"))->AsCurrency());
}

void TVWOBetalingenForm::OpleidingschequesClick()
{
    TVWOOpleidingsChequesForm dialog(this);
    dialog.SetAantal(FBetalingen->FieldByName(S("VWB_AANTAL"))->AsInteger());
    dialog.SetNummer(FBetalingen->FieldByName(S("VWB_NUMMER"))->AsString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Edit comes before the new values are set, so that AfterEdit stores the old amount and method
    // for the comparison at post time. A record already being edited or inserted keeps its state.
    if (FBetalingen->State() == TDataSetState::dsBrowse)
        FBetalingen->Edit();
    FBetalingen->FieldByName(S("VWB_BEDRAG"))->SetAsCurrency(Currency(dialog.FBedrag));
    FBetalingen->FieldByName(S("VWB_AANTAL"))->SetAsInteger(dialog.GetAantal());
    FBetalingen->FieldByName(S("VWB_NUMMER"))->SetAsString(dialog.GetNummer());
}

void TVWOBetalingenForm::BancontactClick()
{
    // The button is enabled only for a posted card payment with a terminal chosen, as UpdateActies
    // checks, so the values are read here without testing them again. Only success is reported
    // here.
    if (DoBancontactBetaling(FPTID, FBetalingen->FieldByName(S("VWB_REFERENTIETALLIX"))->AsInteger(), FTerminals,
                             DMQumo(), FBetalingen->FieldByName(S("VWB_BEDRAG"))->AsCurrency()))
        Qumodlg::ShowMessage(S("Betaling gelukt"));
}

void TVWOBetalingenForm::VeranderVrijstellingIG()
{
    // A pending payment is posted before the dialog opens, with all the checks and voucher
    // spreading of BetalingBeforePost, since the dialog may change the amounts due for the same
    // enrolment.
    if (FBetalingen->State() == TDataSetState::dsEdit || FBetalingen->State() == TDataSetState::dsInsert)
        FBetalingen->Post();
    TVWOSelectVrijstellingIGForm dialog(this);
    if (FInschrijvingOp.isValid() && !FInschrijvingOp.isNull())
        dialog.SetFilterDatum(FInschrijvingOp.toDate());
    if (DMQumo())
        dialog.InitDataModule(*DMQumo());
    dialog.SetOIID(FBetalingen->ParamByName(S("VWI_ID"))->Value().toInt());
    if (dialog.exec() == QDialog::Accepted && dialog.HasCorrection())
        Qumodlg::ShowMessage(S("De te betalen bedragen werden bij inschrijving aangepast omwille van de maximumfactuur.\r\n"
                               "Het is aan te raden de controle op de maximumfactuur opnieuw te doen."));
    // The totals are read again whether the dialog was accepted or cancelled, so the balance bar
    // matches the database either way.
    RefreshSaldo();
}

// --- the preference page

TVWOBetalingenPrefsFrame::TVWOBetalingenPrefsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(S("TVWOBetalingenPrefsFrame"));
    // The dataset belongs to the page's own data holder, not to the payments form. It has no
    // connection until Load lends it the one of the form, so it must not be opened here.
    FTerminals = FData.CreateClientDataSet(S(cTerminalsProvider), S("CDSTerminals"));
    auto* layout = new QFormLayout(this);
    FTerminal = Named<TQumoLookupEdit>(S("LUTerminal"), this);
    FTerminal->SetLookupDataSet(FTerminals, S("PT_ID"), S("PT_CODE"));
    layout->addRow(S("Betaalterminal"), FTerminal);
}

QString TVWOBetalingenPrefsFrame::GetTabCaption()
{
    return S("VWO Betalingen");
}

// Can be null when the page is shown without a payments form, so Load, Modified and Save each
// check it before use.
TVWOBetalingenForm* TVWOBetalingenPrefsFrame::Screen() const
{
    return FormAs<TVWOBetalingenForm>();
}

void TVWOBetalingenPrefsFrame::Load()
{
    TVWOBetalingenForm* screen = Screen();
    if (!screen)
        return;
    FData.SetConnection(screen->GetConnection());
    // Closing first makes each Load read the terminals anew over the connection just set. The
    // selected id is set after that, when the list it refers to is present.
    FTerminals->Close();
    FTerminals->Open();
    FTerminal->SetLookupID(screen->getDefaultPaymentTerminalID());
}

bool TVWOBetalingenPrefsFrame::Modified()
{
    TVWOBetalingenForm* screen = Screen();
    // Without a form there is nothing to compare with, and the page counts as unchanged.
    return screen && FTerminal->GetLookupID() != screen->getDefaultPaymentTerminalID();
}

void TVWOBetalingenPrefsFrame::Save()
{
    // Every negative id is stored as -1, the one value UpdateActies recognises as no terminal.
    if (TVWOBetalingenForm* screen = Screen())
        screen->setDefaultPaymentTerminalID(FTerminal->GetLookupID() < 0 ? -1 : int(FTerminal->GetLookupID()));
}
