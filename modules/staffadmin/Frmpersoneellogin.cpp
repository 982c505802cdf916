/*
 * Shows and edits the login of the staff member chosen in the master screen, together with the
 * profiles ticked for it. The dataset does not save anything by itself: BeforePost checks the row
 * and sends it to the server as a job, and AfterPost reads the stored login back. Passwords and
 * ticks live in plain widgets outside the dataset, so the code clears or rereads them whenever the
 * row changes. Unlinking, resetting the failed attempts and setting a new password are jobs of
 * their own, keyed by the staff member's PS_ID. How a new user name is made up comes from code
 * tables read when the data module is set up.
 */
#include "Frmpersoneellogin.h"

#include "Dmqumoadmin.h"
#include "Schermdelen.h"
#include "types/Qumoadmindbparams.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumodbparams.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Qumoauthcomn.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Frmresetuserwachtwoord.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <QSet>

#include <memory>

namespace {

constexpr auto cLoginProvider = "DSPPersoneelLoginInfo";
constexpr auto cProfielenInstellingRapport = "FProfile_Instelling.arf";
constexpr int cJobBewaren = 10830;
constexpr int cJobOntkoppelen = 10831;
constexpr int cJobPogingen = 10832;
constexpr int cJobWachtwoord = 10833;
// U_APPFLAGS: change the password at the next login; web login without an
// active service relation.
constexpr int cBitWachtwoordAanpassen = 11;
// Both constants are bit positions, not masks: 14 stands for 1 << 14, which is 16384.
constexpr int cBitWebZonderDienstverband = 14;

} // namespace

TPersoneelLoginForm::TPersoneelLoginForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Login informatie"));
    SetTabCaption(S("Login informatie"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelPerInstellingForm"));

    // Changes wait on the client: the post sends them through the save job.
    FLogin = CreateClientDataSet(S(cLoginProvider), S("CDSLogin"));
    FLogin->SetIDField(S("U_ID"));
    // Without automatic commit a post changes the local row alone. The real saving is done by the
    // job in BeforePost.
    FLogin->SetAutoCommit(false);
    FLogin->OnNewRecord = [this](TDataSet& dataSet) { NewLogin(dataSet); };
    // A staff member has at most one login here, so an insert is refused as soon as the dataset
    // holds a row.
    FLogin->BeforeInsert = [this](TDataSet& dataSet) {
        if (!dataSet.IsEmpty())
            Qumoutils::RaiseClientError(S("Dit personeelslid heeft al een login"));
    };
    FLogin->BeforeDelete = [](TDataSet&) { Qumoutils::RaiseClientError(S("Een login wordt hier niet verwijderd")); };
    FLogin->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    // The posted row is thrown away and read again. For a new login this also replaces the
    // temporary ID -1 by the one the server gave.
    FLogin->AfterPost = [this](TDataSet&) {
        // What the server now holds.
        FLogin->Close();
        FLogin->Open();
    };
    FLogin->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"U_NAAM", "Gebruikers&naam"},
                                  {"U_NAAMVOLLEDIG", "Naam volledig"},
                                  {"U_PASWOORD", "Paswoord"},
                                  {"U_GELDIGTOT", "&Gebruiker geldig tot"},
                                  {"U_PWGELDIGTOT", "&Wachtwoord geldig tot"},
                                  {"U_ATTEMPTS", "# foute login pogingen"},
                                  {"U_EMAIL", "E-mail"}});
        // The two password boxes are not part of the row and would otherwise keep what was typed
        // for the previous login.
        FPaswoord->clear();
        FVerificatie->clear();
        // The list of profiles is made later in the constructor, and an opening before that must
        // not touch it.
        if (FProfielen)
            ReadProfielen();
        UpdateActions();
    };
    // Ticks are not fields, so cancelling the row does not restore them; they are read from the
    // server again.
    FLogin->AfterCancel = [this](TDataSet&) { ReadProfielen(); };
    FLogin->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    FDSLogin = CreateDataSource(FLogin);
    SetMainDataSource(FDSLogin);
    SetMasterKey(FLogin, S("PS_ID"));
    SetSaveOnPrint(true);
    const struct
    {
        const char* Name;
        const char* File;
    } reports[] = {
        {"logingegevens huidig personeelslid", "PS_login_fiche.arf"},
        {"overzicht personeel in dienst", "PS_indienst_user_profiles.arf"},
        {"overzicht profielen personeel in dienst", "PS_indienst_profile_users.arf"},
        {"overzicht personeel ooit in dienst", "PS_Ooitindienst_user_profiles.arf"},
        {"overzicht profielen personeel ooit in dienst", "PS_Ooitindienst_profile_users.arf"},
    };
    for (const auto& report : reports)
        AddReportDef(S(report.Name), S(report.File), QLatin1String(report.File) == QLatin1String("PS_login_fiche.arf"));

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    FOntkoppelen = Named<QAction>(S("AOntkoppelen"), S("&Leegmaken - ontkoppelen"), this);
    connect(FOntkoppelen, &QAction::triggered, this, Guarded([this] { Ontkoppelen(); }));
    FPogingen = Named<QAction>(S("APogingenReset"), S("Login pogingen resetten"), this);
    connect(FPogingen, &QAction::triggered, this, Guarded([this] { PogingenResetten(); }));
    auto* acties = Named<QToolButton>(S("BActies"), this);
    acties->setText(S("Acties"));
    auto* menu = new QMenu(acties);
    menu->addAction(FOntkoppelen);
    menu->addAction(FPogingen);
    acties->setMenu(menu);
    acties->setPopupMode(QToolButton::MenuButtonPopup);
    // A click on the button itself unlinks at once, as its first menu entry does; the arrow beside
    // it opens the menu with both entries.
    connect(acties, &QToolButton::clicked, FOntkoppelen, &QAction::trigger);
    tools->addWidget(acties);
    FWachtwoord = Named<QAction>(S("AWachtwoord"), S("Wachtwoord opnieuw instellen"), this);
    connect(FWachtwoord, &QAction::triggered, this, Guarded([this] { WachtwoordOpnieuw(); }));
    tools->addAction(FWachtwoord);

    auto* fiche = new QFormLayout();
    // Makes an edit, binds it to a field of the login and adds it to the form. The edit is
    // returned because the e-mail field is needed again further down.
    const auto edit = [this, fiche](const char* name, const char* field, const char* caption) {
        auto* e = Named<TQumoDBEdit>(S(name), this);
        e->Bind(FDSLogin, S(field));
        fiche->addRow(S(caption), e);
        return e;
    };
    edit("ENaam", "U_NAAM", "Gebruikers&naam");
    edit("ENaamVolledig", "U_NAAMVOLLEDIG", "Naam volledig");
    // Neither password box is bound to a field. BeforePost and Bewaar read the text directly, and
    // a stored password is not shown.
    FPaswoord = Named<QLineEdit>(S("EPaswoord"), this);
    FPaswoord->setEchoMode(QLineEdit::Password);
    fiche->addRow(S("Paswoord"), FPaswoord);
    FVerificatie = Named<QLineEdit>(S("EVerificatie"), this);
    FVerificatie->setEchoMode(QLineEdit::Password);
    fiche->addRow(S("Verificatie"), FVerificatie);
    auto* geldig = Schermdelen::Veld<TQumoDBDateEdit>(this, "DEGeldigTot", FDSLogin, "U_GELDIGTOT");
    fiche->addRow(S("&Gebruiker geldig tot"), geldig);
    auto* email = edit("EEmail", "U_EMAIL", "E-mail");
    auto* kan = Named<TQumoDBCheckBox>(S("CBKanVeranderen"), this);
    kan->setText(S("Gebr&uiker mag wachtwoord aanpassen"));
    kan->SetValueChecked(S("+"));
    kan->SetValueUnchecked(S("-"));
    kan->Bind(FDSLogin, S("U_KANVERANDERPASW"));
    fiche->addRow(QString(), kan);
    auto* pwGeldig = Schermdelen::Veld<TQumoDBDateEdit>(this, "DEPwGeldigTot", FDSLogin, "U_PWGELDIGTOT");
    fiche->addRow(S("&Wachtwoord geldig tot"), pwGeldig);
    auto* verplicht =
        Schermdelen::Vlag(this, "CBChangePW", S("Wachtwoord verplicht aanpassen bij eerstvolgende login"),
                          FDSLogin, "U_APPFLAGS", cBitWachtwoordAanpassen);
    fiche->addRow(QString(), verplicht);
    auto* web = Schermdelen::Vlag(this, "CBWebZonderDV",
                                  S("Login op web personeel toestaan zonder actief dienstverband"), FDSLogin,
                                  "U_APPFLAGS", cBitWebZonderDienstverband);
    fiche->addRow(QString(), web);
    auto* pogingen = Schermdelen::Veld<TQumoDBEdit>(this, "EAttempts", FDSLogin, "U_ATTEMPTS");
    // The count is for reading; it goes back to 0 through PogingenResetten, not by typing.
    pogingen->setReadOnly(true);
    fiche->addRow(S("# foute login pogingen"), pogingen);
    // The e-mail is the user name while that holds an at sign.
    connect(findChild<TQumoDBEdit*>(S("ENaam")), &QLineEdit::textChanged, email,
            [email](const QString& naam) { email->setEnabled(!naam.contains(QLatin1Char('@'))); });

    // The user's profiles among all staff profiles.
    FProfielen = Named<QListWidget>(S("CLBProfielen"), this);
    connect(FProfielen, &QListWidget::itemChanged, this, [this] {
        // itemChanged also fires when the code itself sets a tick. The flag keeps those changes
        // from putting the login into edit state.
        if (FReadingProfielen)
            return;
        RunUserAction([this] {
            // A tick changes no field, so the row is put into edit state by hand; otherwise there
            // would be nothing to post. A row that is being inserted or edited is left as it is.
            if (FLogin->Active() && !FLogin->IsEmpty() && FLogin->State() == dsBrowse)
                FLogin->Edit();
        });
    });
    fiche->addRow(S("&Profielen gebruiker"), FProfielen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(fiche);
    layout->addStretch();
    UpdateActions();
}

TPersoneelLoginForm::~TPersoneelLoginForm() = default;

// Does what needs a connection and so cannot be done in the constructor: the extra report for one
// type of customisation, the rule for user names and the list of profiles.
void TPersoneelLoginForm::InitDataModule()
{
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        if (dm->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal)
            AddReportDef(S("Overzicht profielen ganse instelling"), S(cProfielenInstellingRapport));
    ReadLoginNameMethod();
    // Filling the list sets check states too, and these must not count as the user's ticks.
    FReadingProfielen = true;
    TQumoClientDataSet profielen(S("DSPSelectPersoneelProfile"), GetConnection());
    profielen.SetReadOnly(true);
    profielen.Open();
    for (profielen.First(); !profielen.Eof(); profielen.Next()) {
        auto* item = new QListWidgetItem(profielen.FieldByName(S("O_NAAM"))->AsString() + S("  -  ")
                                             + profielen.FieldByName(S("O_BESCHRIJVING"))->AsString(),
                                         FProfielen);
        // The profile's ID travels with the item. ReadProfielen and CheckedProfielen work with
        // this ID and not with the text, so the texts can change freely.
        item->setData(Qt::UserRole, profielen.FieldByName(S("O_ID"))->AsInteger());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    FReadingProfielen = false;
    // The login may have been opened while the list was still empty; now its ticks can be set.
    ReadProfielen();
}

// Sets every tick afresh from the profiles stored for the login. With a closed or empty dataset,
// or a row being inserted, nothing is fetched and all ticks are cleared.
void TPersoneelLoginForm::ReadProfielen()
{
    QSet<int> gekozen;
    if (FLogin->Active() && !FLogin->IsEmpty() && FLogin->State() == dsBrowse) {
        TQumoClientDataSet rows(S("DSPUserProfiles"), GetConnection());
        rows.SetReadOnly(true);
        rows.ParamByName(S("U_ID"))->SetValue(FLogin->FieldByName(S("U_ID"))->AsInteger());
        rows.Open();
        for (rows.First(); !rows.Eof(); rows.Next())
            gekozen.insert(rows.FieldByName(S("UO_PROFILE_FK"))->AsInteger());
    }
    // Raised around the loop so that the ticks set here do not start an edit.
    FReadingProfielen = true;
    for (int i = 0; i < FProfielen->count(); ++i)
        FProfielen->item(i)->setCheckState(gekozen.contains(FProfielen->item(i)->data(Qt::UserRole).toInt())
                                               ? Qt::Checked
                                               : Qt::Unchecked);
    FReadingProfielen = false;
}

QVariantList TPersoneelLoginForm::CheckedProfielen() const
{
    QVariantList ids;
    for (int i = 0; i < FProfielen->count(); ++i)
        if (FProfielen->item(i)->checkState() == Qt::Checked)
            ids << FProfielen->item(i)->data(Qt::UserRole);
    return ids;
}

// Finds out how a new user name is made and which prefix it gets. The members are reset first, so
// a second call does not keep an earlier result.
void TPersoneelLoginForm::ReadLoginNameMethod()
{
    FLoginNameMethod = lnmDefault;
    FLoginPrefix.clear();
    // Read uncached: a method changed in the code tables counts at once.
    const auto codes = [this](const char* type) {
        auto dataSet = std::make_unique<TQumoClientDataSet>(S("ParmDropDown"), GetConnection());
        dataSet->SetReadOnly(true);
        dataSet->ParamByName(S("P_TYPE"))->SetValue(S(type));
        dataSet->Open();
        return dataSet;
    };
    auto methodsSet = codes("LOGNM");
    TQumoClientDataSet& methods = *methodsSet;
    if (methods.Locate(S("P_CODE"), S("DEF"))) {
        bool ok = false;
        const int value = methods.FieldByName(S("P_EXTRA"))->AsString().trimmed().toInt(&ok);
        // Text that is not a number counts as 0. A number outside lnmDefault to lnmEmail is
        // ignored and the default method stays.
        const int method = ok ? value : 0;
        if (method >= lnmDefault && method <= lnmEmail)
            FLoginNameMethod = TLoginNameMethod(method);
    } else if (!methods.IsEmpty()) {
        // There are methods but none with code DEF: the default set above stays, and no prefix is
        // read.
        return;
    }
    // The range test relies on the prefix methods standing next to each other in the enumeration.
    // The prefix is PS unless the DEF row of LOGNP has a text that is not empty.
    if (FLoginNameMethod >= lnmPrefixPersoneelID && FLoginNameMethod <= lnmPrefixPersoneelRR) {
        FLoginPrefix = S("PS");
        auto prefixesSet = codes("LOGNP");
        TQumoClientDataSet& prefixes = *prefixesSet;
        if (prefixes.Locate(S("P_CODE"), S("DEF"))
            && !prefixes.FieldByName(S("P_EXTRA"))->AsString().isEmpty())
            FLoginPrefix = prefixes.FieldByName(S("P_EXTRA"))->AsString();
    }
}

// Looks for the field along the master chain. Without a source, or while its dataset is closed,
// the result is an invalid QVariant, which callers have to test with isValid.
QVariant TPersoneelLoginForm::MasterValue(const char* field) const
{
    TDataSource* source = FindDataSourceWithField(MasterBrowserSource(), S(field));
    if (!source || !source->DataSet() || !source->DataSet()->Active())
        return {};
    return source->DataSet()->FieldByName(S(field))->Value();
}

// Fills a new login with suggestions: full name, user name, e-mail and flags. The user can still
// change them before posting.
void TPersoneelLoginForm::NewLogin(TDataSet& dataSet)
{
    // The server gives the id; the row is never applied as it is.
    dataSet.FieldByName(S("U_ID"))->SetAsInteger(-1);
    // With the setting on, bit 11 is set and the value is 2048; otherwise no flag is set.
    dataSet.FieldByName(S("U_APPFLAGS"))->SetAsInteger(FChangePassword ? 1 << cBitWachtwoordAanpassen : 0);
    dataSet.FieldByName(S("U_KANVERANDERPASW"))->SetAsString(S("+"));
    const QVariant naam = MasterValue("PS_NAAM");
    if (naam.isValid()) {
        const QVariant voornaam = MasterValue("PS_VOORNAAM");
        // The first name comes before the name here. If the master has no first name field, the
        // name stands alone.
        dataSet.FieldByName(S("U_NAAMVOLLEDIG"))
            ->SetAsString(voornaam.isValid() ? voornaam.toString() + QLatin1Char(' ') + naam.toString() : naam.toString());
        const QVariant code = MasterValue("PS_CODE");
        // A first suggestion, replaced below when the chosen method gives a value.
        if (code.isValid())
            dataSet.FieldByName(S("U_NAAM"))->SetAsString(code.toString());
    }
    // The staff member's e-mail address, read from the fiche.
    TQumoClientDataSet fiche(S("DSPPersoneelFiche"), GetConnection());
    fiche.SetReadOnly(true);
    // Uses the same PS_ID as the login, so the address is that of the staff member this login is
    // for. If no fiche is found the e-mail stays unset.
    fiche.ParamByName(S("PS_ID"))->SetValue(FLogin->ParamByName(S("PS_ID"))->Value());
    fiche.Open();
    if (!fiche.IsEmpty())
        dataSet.FieldByName(S("U_EMAIL"))->SetAsString(fiche.FieldByName(S("PS_EMAIL"))->AsString());

    // The user name by the login-name method; left as it is when the
    // master chain has no source with the field.
    const auto prefixed = [this](const char* field) -> QVariant {
        // The test comes before the prefix is added; otherwise a missing field would give a user
        // name made of the prefix alone.
        const QVariant value = MasterValue(field);
        return value.isValid() ? QVariant(FLoginPrefix + value.toString()) : QVariant();
    };
    QVariant gebruiker;
    switch (FLoginNameMethod) {
    case lnmDefault:
        gebruiker = MasterValue("PS_CODE");
        break;
    case lnmNone:
        // An empty QString still makes a valid QVariant. The test after the switch therefore
        // passes, and the code suggested above is wiped.
        gebruiker = QString();
        break;
    case lnmPrefixPersoneelID:
        if (const QVariant id = MasterValue("PS_ID"); id.isValid())
            gebruiker = QString::asprintf("%s%.5d", FLoginPrefix.toUtf8().constData(), id.toInt());
        break;
    case lnmPrefixPersoneelCode:
        gebruiker = prefixed("PS_CODE");
        break;
    case lnmPrefixPersoneelStamboek:
        gebruiker = prefixed("PS_STAMBOEKNUMMER");
        break;
    case lnmPrefixPersoneelRR:
        gebruiker = prefixed("PS_RIJKSREGISTERNUMMER");
        break;
    case lnmEmail:
        gebruiker = MasterValue("PS_EMAIL");
        break;
    }
    // An invalid value leaves the earlier suggestion in place. The name is cut to 100 characters.
    if (gebruiker.isValid())
        dataSet.FieldByName(S("U_NAAM"))->SetAsString(gebruiker.toString().left(100));
    FPaswoord->clear();
    FVerificatie->clear();
    // The new row has no stored profiles, so this clears the ticks left by the previous login.
    ReadProfielen();
    UpdateActions();
}

// Checks the login and then saves it through a job. An error raised here stops the post, so the
// row stays in edit or insert state with the user's input.
void TPersoneelLoginForm::BeforePost(TDataSet& dataSet)
{
    // While the dialog for a new password is open, a post of this dataset skips the checks and the
    // save job. The password itself goes to the server through the dialog's own callback.
    if (FResettingPW)
        return;
    // 1. The e-mail address: the user name when it holds an at sign.
    TField* naam = dataSet.FieldByName(S("U_NAAM"));
    TField* email = dataSet.FieldByName(S("U_EMAIL"));
    // Keeps the field and not just its text, so the message can name the field that holds the bad
    // address.
    TField* adres = naam->AsString().contains(QLatin1Char('@')) ? naam : email;
    // An empty address is accepted; only one that has been filled in is checked.
    if (!adres->AsString().isEmpty()) {
        const QString probleem = TQumoEmail::CheckEmail(adres->AsString());
        if (!probleem.isEmpty())
            Qumoutils::RaiseServerError(S("Veld %s bevat geen geldig mailadres (%s)"),
                                        {adres->DisplayLabel(), probleem});
    }
    // 2. The password and its verification, of a new login.
    const bool nieuw = dataSet.State() == dsInsert;
    // An existing login is not compared, because the boxes are disabled outside an insert and its
    // password is not sent.
    if (nieuw && FPaswoord->text() != FVerificatie->text())
        Qumoutils::RaiseClientError(S("Paswoord verschilt van verificatie. Probeer opnieuw."));
    // 3. A changed password (only a new login gets one here: a stored
    // password is never read back) gets its expiry date and must pass the
    // database's rules, which the server checks again.
    TQumoPasswordOptions regels;
    // Without a data module the options keep the values of their default constructor.
    if (TDMQumo* dm = DMQumo())
        regels = TQumoPasswordOptions::FromParams(dm->GetQumoDBParams());
    TField* pwGeldigTot = dataSet.FieldByName(S("U_PWGELDIGTOT"));
    // True when passwords expire, no expiry date is filled in and the user may change the
    // password. A user who may not change it needs no date. Being a lambda, it looks at the fields
    // again on each call, which the second test below depends on.
    const auto zonderVervaldatum = [&] {
        return regels.PasswordsExpire() && pwGeldigTot->IsNull()
               && dataSet.FieldByName(S("U_KANVERANDERPASW"))->AsString() == S("+");
    };
    if (nieuw && !FPaswoord->text().isEmpty()) {
        // The date is filled in before the second test, so a new login with a password does not
        // fail there for want of one. The server's clock is used, not that of the workstation:
        // with ValidMonths 3 the password lasts until three months after the server's date. A date
        // entered by the user is kept.
        if (zonderVervaldatum())
            pwGeldigTot->SetAsDate(GetConnection()->GetServerDateTime().date().addMonths(regels.ValidMonths));
        // Zero means that the password meets the rules; another result is turned into the text for
        // the user.
        if (const int result = TQumoAuthComn::CheckPolicy(FPaswoord->text(), regels))
            Qumoutils::RaiseClientError(TQumoAuthComn::PolicyMessage(result, regels));
    }
    // 4. Expiring passwords need their date.
    if (zonderVervaldatum())
        Qumoutils::RaiseClientError(S("Er moet een 'Wachtwoord geldig tot' ingegeven worden"));
    // Comes after all the checks, so a login that fails one is not sent. If the job fails, the
    // post is stopped as well.
    Bewaar(dataSet);
}

// Packs the login into one job. The server receives the values by position, so their order has to
// match on both sides; the profile IDs go last, as a list inside the list. U_ID is not sent: the
// login is found through the staff member's PS_ID.
void TPersoneelLoginForm::Bewaar(TDataSet& dataSet)
{
    const QVariantList profielen = CheckedProfielen();
    ExecuteJob(cJobBewaren, -1,
               CreateJobData({FLogin->ParamByName(S("PS_ID"))->Value(), dataSet.FieldByName(S("U_NAAM"))->AsString(),
                              dataSet.FieldByName(S("U_NAAMVOLLEDIG"))->AsString(),
                              dataSet.State() == dsInsert ? FPaswoord->text() : QString(),
                              dataSet.FieldByName(S("U_APPFLAGS"))->AsInteger(),
                              dataSet.FieldByName(S("U_GELDIGTOT"))->Value(),
                              dataSet.FieldByName(S("U_KANVERANDERPASW"))->AsString(),
                              dataSet.FieldByName(S("U_PWGELDIGTOT"))->Value(),
                              dataSet.FieldByName(S("U_EMAIL"))->AsString(), profielen}));
}

// Removes the link between staff member and user after a confirmation; the user itself remains.
// The login is read again afterwards whatever the answer was, and also when the job fails, in
// which case the error is then thrown on.
void TPersoneelLoginForm::Ontkoppelen()
{
    if (Qumodlg::MessageDlg(S("Door deze actie wordt de koppeling tussen het personeelslid en de gebruiker verwijderd.\r\n"
                              "De gebruikers-definitie (login) wordt door deze actie niet verwijderd.\r\n"
                              "Wenst U de koppeling te verwijderen ?"),
                            mtWarning, {mbYes, mbNo}, 0)
        == mrYes) {
        try {
            ExecuteJob(cJobOntkoppelen, -1, CreateJobData({FLogin->ParamByName(S("PS_ID"))->Value()}));
        } catch (...) {
            FLogin->Close();
            FLogin->Open();
            throw;
        }
    }
    FLogin->Close();
    FLogin->Open();
}

void TPersoneelLoginForm::PogingenResetten()
{
    if (!FLogin->Active() || FLogin->IsEmpty())
        return;
    ExecuteJob(cJobPogingen, -1, CreateJobData({FLogin->ParamByName(S("PS_ID"))->Value()}));
    // Reopening would throw away input that has not been posted. While the row is being edited the
    // count is therefore just set to 0 on the screen; in browse state the login is read again.
    if (FLogin->State() == dsBrowse) {
        FLogin->Close();
        FLogin->Open();
    } else {
        FLogin->FieldByName(S("U_ATTEMPTS"))->SetAsInteger(0);
    }
}

void TPersoneelLoginForm::WachtwoordOpnieuw()
{
    // Not available during an insert or edit: a new login has no stored password yet, and changes
    // that are waiting should be posted or cancelled first.
    if (!FLogin->Active() || FLogin->IsEmpty() || FLogin->State() != dsBrowse)
        return;
    TResetUserWachtwoordForm dialog(this);
    dialog.Init(*FLogin);
    if (TDMQumo* dm = DMQumo())
        dialog.SetPasswordRules(TQumoPasswordOptions::FromParams(dm->GetQumoDBParams()));
    dialog.CentreOnScreen();
    // Read once and copied into the callback, so the job goes to the staff member for whom the
    // dialog was opened.
    const QVariant psID = FLogin->ParamByName(S("PS_ID"))->Value();
    dialog.OnSetPassword = [this, psID](const QString& wachtwoord) {
        ExecuteJob(cJobWachtwoord, -1, CreateJobData({psID, wachtwoord}));
    };
    // Raised just for as long as the dialog is open; BeforePost looks at it.
    FResettingPW = true;
    const int result = dialog.ShowModal();
    FResettingPW = false;
    FPaswoord->clear();
    FVerificatie->clear();
    if (result == mrOk)
        Qumodlg::QumoMessage(S("Wachtwoord werd succesvol gewijzigd"));
}

void TPersoneelLoginForm::UpdateActions()
{
    // Dataset events can arrive before the constructor has made the actions. FOntkoppelen is the
    // first of them, so its absence means that it is too early.
    if (!FOntkoppelen)
        return;
    // A login that is still being inserted does not count, as the server does not know it yet.
    const bool login = FLogin->Active() && !FLogin->IsEmpty() && FLogin->State() != dsInsert;
    bool mag = true;
    // When the database reserves unlinking for administrators, other users find the action
    // disabled. The other actions do not depend on this.
    if (auto* admin = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        mag = !admin->GetDBParams().ClearLoginInfoOnlyByAdmin() || GetConnection()->IsAdministrator();
    FOntkoppelen->setEnabled(login && mag);
    FPogingen->setEnabled(login);
    FWachtwoord->setEnabled(login && FLogin->State() == dsBrowse);
    // Passwords are typed here for a new login only; an existing one gets its new password through
    // WachtwoordOpnieuw.
    FPaswoord->setEnabled(FLogin->State() == dsInsert);
    FVerificatie->setEnabled(FLogin->State() == dsInsert);
}

TSettingsFrameClass TPersoneelLoginForm::SettingsFrameClass() const
{
    // Hands over a function that makes the settings page when it is wanted, with the caller's
    // widget as its parent, so Qt deletes the page together with that widget.
    return TSettingsFrameClass(
        std::function<TFormSettingsFrame*(QWidget*)>([](QWidget* parent) -> TFormSettingsFrame* {
            return new TPersoneelLoginSettingsFrame(parent);
        }));
}

void TPersoneelLoginForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Stored in the form's own section, next to what the base class writes there.
    ini.WriteBool(section, S("ChangePassword"), FChangePassword);
}

void TPersoneelLoginForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Older versions kept it in a section of its own name.
    MoveOldSettings(ini, S("PersoneelLogin"), section, {S("ChangePassword")});
    // Read after the old setting has been moved, so a value from the old section counts at once.
    // If neither section has one, the result is false.
    FChangePassword = ini.ReadBool(section, S("ChangePassword"), false);
}

// --- TPersoneelLoginSettingsFrame

TPersoneelLoginSettingsFrame::TPersoneelLoginSettingsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    FChangePassword = Named<QCheckBox>(S("CBChangePassword"),
                                       S("Wachtwoord verplicht aanpassen aanvinken bij nieuwe login"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FChangePassword);
    layout->addStretch();
}

QString TPersoneelLoginSettingsFrame::GetTabCaption()
{
    return S("Personeel login");
}

void TPersoneelLoginSettingsFrame::Load()
{
    // FormAs gives null when there is no login form behind the page; the box then keeps its state.
    if (auto* form = FormAs<TPersoneelLoginForm>())
        FChangePassword->setChecked(form->ChangePassword());
}

bool TPersoneelLoginSettingsFrame::Modified()
{
    auto* form = FormAs<TPersoneelLoginForm>();
    // Compares with the form's present value, so ticking the box and clearing it again is no
    // change. Without a form nothing counts as changed.
    return form && form->ChangePassword() != FChangePassword->isChecked();
}

void TPersoneelLoginSettingsFrame::Save()
{
    // Passes the choice to the form, where the next new login uses it. Writing it to the ini file
    // is left to DoSaveQumoFormSettings.
    if (auto* form = FormAs<TPersoneelLoginForm>())
        form->SetChangePassword(FChangePassword->isChecked());
}

void TPersoneelLoginForm::DoOnGetPrintParams(QStringList& params)
{
    // Without a login the report gets u_id -1, and without an institution in the master chain
    // is_id -1.
    params << S("u_id=%1").arg(FLogin->Active() && !FLogin->IsEmpty() ? FLogin->FieldByName(S("U_ID"))->AsInteger() : -1)
           << S("ps_id=%1").arg(FLogin->ParamByName(S("PS_ID"))->Value().toInt())
           << S("is_id=%1").arg(MasterValue("IS_ID").isValid() ? MasterValue("IS_ID").toInt() : -1);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Supplies the rows for the report on the profiles of a whole institution; all other reports go to
// the base class. The report is recognised by its file name, without regard to case, so its title
// can change freely.
TDataSet* TPersoneelLoginForm::ListReportDataSet(const QString& reportName)
{
    if (GetReportFileName(reportName).compare(QLatin1String(cProfielenInstellingRapport), Qt::CaseInsensitive) != 0)
        return TQumoDBForm::ListReportDataSet(reportName);
    // Made at the first request and kept by the form, because the caller gets a plain pointer. The
    // form stays the owner, and a later request uses the same dataset again, replacing its earlier
    // rows.
    if (!FProfielenInstelling) {
        FProfielenInstelling = std::make_unique<TQumoClientDataSet>(S("DSPProfielenInstelling"), GetConnection());
        FProfielenInstelling->SetReadOnly(true);
    }
    TQumoClientDataSet& rows = *FProfielenInstelling;
    // Closed first so that the new institution takes effect at the next opening. Without a master
    // institution -1 is passed.
    rows.Close();
    const QVariant instelling = MasterValue("IS_ID");
    rows.ParamByName(S("IS_ID"))->SetValue(instelling.isValid() ? instelling.toInt() : -1);
    rows.Open();
    rows.SetDisplayLabels({{"PS_CODE", "Code"},
                           {"PS_NAAM", "Naam"},
                           {"PS_VOORNAAM", "Voornaam"},
                           {"U_NAAM", "Gebruiker"},
                           {"O_NAAM", "Profiel"},
                           {"O_BESCHRIJVING", "Omschrijving"}});
    return &rows;
}
