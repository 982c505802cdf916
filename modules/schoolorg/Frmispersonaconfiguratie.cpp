/*
 * Edits an institution's Persona settings as check boxes on single bits of a few integer fields,
 * and starts up Persona when it is switched on. The table cMeldingBits drives the pages: BitPage
 * turns its rows into boxes bound to the right bit. On saving, BeforePost notes whether the
 * activation bit went from off to on, and Applied then runs the initialisation dialog. That dialog
 * loads the institution's notifications, sends them one by one as server jobs from a timer started
 * when it is shown, and reports the failures at the end.
 */
#include "Frmispersonaconfiguratie.h"

#include "Schoolorgutils.h"
#include "comn/Qumoflags.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "persona/PersonaJobdata.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>


namespace {

constexpr auto cProvider = "DSPPersonaConfiguratie";
constexpr auto cMeldingenProvider = "DSPSelectpersonaInitInstelling";
constexpr int cJobPersonaMeldingenVerzenden = 508;
// Holds the activation bit; the check box at the top and BeforePost both work on it.
constexpr auto cFlags2 = "IS_FLAGS2";
constexpr auto cLiveCall = "IS_PERSONALIVECALL";
// One mail text for both moments: the memo on the creation page and the one on the sending page
// are bound to this same field.
constexpr auto cMailTekst = "IS_PERSONAMAILTEKST";

// One notification kind: its captions and its bit in the live field, the
// sign and mail fields and the print fields (-1: no box there).
struct TMeldingBits
{
    // A null caption means no box: LiveCaption counts for the live page, Caption for the sign,
    // mail and print pages.
    const char* LiveCaption;
    const char* Caption;
    int Live;
    int SignMail;
    int Print;
};

// The bit numbers are positions in stored fields, so changing one makes a box show and write
// another setting. They differ per column: "Melding verblijfsplaats" is bit 3 live but bit 2
// elsewhere. In the print field bit 7 is the copy in duplicate, so from "Melding
// inkomensgarantie-uitkering" on the print bit is one higher than the sign and mail bit, 8 against
// 7. The order of the rows only sets the place on the page.
const TMeldingBits cMeldingBits[] = {
    {"Persona ID ophalen", nullptr, 0, -1, -1},
    {"Melding personeelsdossier", "Melding personeelsdossier", 1, 0, 0},
    {"Melding verblijfsplaats", "Melding verblijfsplaats", 3, 2, 2},
    {"Melding stopzetting verblijfplaats", "Melding stopzetting verblijfplaats", 4, 3, 3},
    {"Melding betalingsgegevens", "Melding betalingsgegevens", 5, 4, 4},
    {"Melding fiscale toestand", "Melding fiscale toestand", 6, 5, 5},
    {"Melding M-kaart", "Melding M-kaart", 7, 6, 6},
    {"Melding overlijden", nullptr, 8, -1, -1},
    {"Inkomensgarantie-uitkering", "Melding inkomensgarantie-uitkering", 9, 7, 8},
    {"Plage", "Melding plage", 10, 8, 9},
    {"Voordelen alle aard", "Melding voordelen alle aard", 11, 9, 10},
    {"Fietslease", "Melding fietslease", 12, 10, 11},
    {nullptr, "Afdrukken in tweevoud maken", -1, -1, 7},
};

// Chooses between the Print and SignMail columns by the end of the field name. Both print fields
// end in PRINT; a new one would have to do so too.
bool IsPrintField(const QString& field)
{
    return field.endsWith(S("PRINT"));
}

// BitPage names the boxes with this and BitBox finds them by it. Bit 3 of IS_PERSONALIVECALL gives
// "CBIS_PERSONALIVECALL_3".
QString BoxName(const QString& field, int bit)
{
    return S("CB%1_%2").arg(field).arg(bit);
}

} // namespace

// --- TISPersonaConfiguratieForm

TISPersonaConfiguratieForm::TISPersonaConfiguratieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Instellingen Persona configuratie"));
    SetTabCaption(S("Persona configuratie"));
    SetGroup(S("Instellingen"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));

    FCDSPersonaSettings = CreateClientDataSet(S(cProvider), S("CDSPersonaSettings"));
    FCDSPersonaSettings->SetIDField(S("IS_ID"));
    FCDSPersonaSettings->SetChangedByField(S("IS_VERANDERDDOOR"));
    FCDSPersonaSettings->SetChangedOnField(S("IS_VERANDERDOP"));
    // BeforePost and the applied notification work as a pair: the first can still compare old and
    // new flags, the second acts once the change has been applied.
    FCDSPersonaSettings->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    FCDSPersonaSettings->AddAppliedNotification([this](TQumoClientDataSet&) { Applied(); });
    FDSPersonaSettings = CreateDataSource(FCDSPersonaSettings);
    SetMainDataSource(FDSPersonaSettings);
    SetMasterKey(FCDSPersonaSettings, S("IS_ID"));

    auto* tools = CreateRecordToolBar(S("TBPersona"));

    auto* kop = new QWidget(this);
    auto* kopLayout = new QHBoxLayout(kop);
    auto* actief = Named<TQumoDBCheckFlags>(S("CBPersonaActief"), kop);
    actief->setText(S("Persona communicatie activeren"));
    actief->Bind(FDSPersonaSettings, S(cFlags2), PersonaActiefBit);
    // Not bound here, because the name comes from the master, which is known only in
    // DoSetMasterBrowser.
    FLNaam = Named<TQumoDBEdit>(S("LNaam"), kop);
    FLNaam->setReadOnly(true);
    FLNaam->setFrame(false);
    kopLayout->addWidget(actief);
    kopLayout->addWidget(FLNaam, 1);

    FPCPersona = Named<QTabWidget>(S("PCPersona"), this);
    QWidget* live = BitPage(FPCPersona, cLiveCall, true,
                            "Aangemaakte meldingen van deze types mogen meteen verstuurd worden bij aanmaak");
    FPCPersona->addTab(live, S("Meldingen meteen versturen..."));
    FPCPersona->setTabToolTip(0, live->toolTip());

    const struct
    {
        const char* Tab;
        const char* Sign;
        const char* Mail;
        const char* Print;
        const char* SignHint;
        const char* MailHint;
        const char* PrintHint;
    } moments[] = {
        {"Bij aanmaak melding....", "IS_PERSONACREATEMELDINGDOCSIGN", "IS_PERSONACREATEMELDINGMAIL",
         "IS_PERSONACREATEMELDINGPRINT",
         "Bij het aanmaken van een melding, voor onderstaande types een digitaal te ondertekenen document aanbieden",
         "Bij het aanmaken van een melding, voor onderstaande types het formulier mailen",
         "Bij het aanmaken van een melding, voor onderstaande types het formulier afdrukken"},
        {"Bij versturen melding...", "IS_PERSONASENDMELDINGDOCSIGN", "IS_PERSONASENDMELDINGMAIL",
         "IS_PERSONASENDMELDINGPRINT",
         "Bij het versturen van een melding, voor onderstaande types een digitaal te ondertekenen document "
         "aanbieden",
         "Bij het versturen van een melding, voor onderstaande types het formulier mailen", ""},
    };
    for (const auto& moment : moments) {
        // section() drops the part before the first underscore, so IS_PERSONASENDMELDINGDOCSIGN
        // gives the name "PCPERSONASENDMELDINGDOCSIGN".
        auto* sub = Named<QTabWidget>(S("PC%1").arg(S(moment.Sign).section(QLatin1Char('_'), 1)), FPCPersona);
        sub->addTab(BitPage(sub, moment.Sign, false, moment.SignHint), S("Versturen digitaal ondertekenen"));
        QWidget* mail = BitPage(sub, moment.Mail, false, moment.MailHint);
        // The cast holds because BitPage gives its page a QVBoxLayout. With another layout there,
        // this line would have to change too.
        auto* mailLayout = static_cast<QVBoxLayout*>(mail->layout());
        mailLayout->addWidget(new QLabel(S("Tekst e-mail melding"), mail));
        // Named after the mail field and not after the text field, since both moments have such a
        // memo and the names would otherwise be equal.
        auto* tekst = Named<TQumoDBMemo>(S("M%1").arg(S(moment.Mail)), mail);
        tekst->Bind(FDSPersonaSettings, S(cMailTekst));
        mailLayout->addWidget(tekst);
        auto* noot = new QLabel(S("(Zet {PS_NAAM} {PS_VOORNAAM} in de tekst waar naam en voornaam moeten komen, "
                                  "indien deze mail leeg is wordt de mailinhoud uit de voorkeurinstellingen "
                                  "gebruikt)"),
                                mail);
        noot->setWordWrap(true);
        mailLayout->addWidget(noot);
        sub->addTab(mail, S("Mailen afdruk melding"));
        sub->addTab(BitPage(sub, moment.Print, false, moment.PrintHint), S("Afdrukken melding (denk aan het milieu)"));
        // BitPage has put the hint on the page itself; it is copied here so that it also appears
        // on the tab.
        for (int i = 0; i < sub->count(); ++i)
            sub->setTabToolTip(i, sub->widget(i)->toolTip());
        FPCPersona->addTab(sub, S(moment.Tab));
    }

    Schoolorgutils::StackLayout(this, {tools, kop, FPCPersona});
}

TISPersonaConfiguratieForm::~TISPersonaConfiguratieForm() = default;

// Makes one page for a field, with a box for each table row that has both a caption and a bit for
// it. The caller adds the page to a tab widget and may extend its layout.
QWidget* TISPersonaConfiguratieForm::BitPage(QWidget* parent, const char* field, bool live, const char* hint)
{
    auto* page = Named<QWidget>(S("TS%1").arg(S(field)), parent);
    page->setToolTip(S(hint));
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout();
    const QString name = S(field);
    int n = 0;
    for (const TMeldingBits& type : cMeldingBits) {
        const char* caption = live ? type.LiveCaption : type.Caption;
        const int bit = live ? type.Live : (IsPrintField(name) ? type.Print : type.SignMail);
        // Both tests are needed: "Afdrukken in tweevoud maken" has a caption for the sign and mail
        // pages too, but its bit there is -1.
        if (!caption || bit < 0)
            continue;
        auto* box = Named<TQumoDBCheckFlags>(BoxName(name, bit), page);
        box->setText(S(caption));
        box->Bind(FDSPersonaSettings, name, bit);
        // Fills columns of seven from top to bottom. The eighth box, n = 7, lands in row 0 of
        // column 1; on the live page that is "Melding overlijden". As n counts the boxes made and
        // not the rows read, skipped rows leave no gap.
        grid->addWidget(box, n % 7, n / 7);
        ++n;
    }
    layout->addLayout(grid);
    return page;
}

// Gives null for a bit without a box, such as bit 2 of the live field.
TQumoDBCheckFlags* TISPersonaConfiguratieForm::BitBox(const QString& field, int bit) const
{
    return findChild<TQumoDBCheckFlags*>(BoxName(field, bit));
}

// The name is taken from the master's data source that has the field. If none has it, the edit
// keeps the binding it had.
void TISPersonaConfiguratieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (TDataSource* naam = FindDataSourceWithField(master, S("IS_NAAMGEBRUIKER")))
        FLNaam->Bind(naam, S("IS_NAAMGEBRUIKER"));
}

// OldValue is read before the post, while it can still differ from the new value. Flags that were
// null count as 0, so as not active. The result is set anew at each post: turning the bit off, or
// saving with it already on, gives false.
void TISPersonaConfiguratieForm::BeforePost(TDataSet& dataSet)
{
    TField* flags = dataSet.FieldByName(S(cFlags2));
    const bool was = Qumoflags::BitSet(flags->OldValue().toInt(), PersonaActiefBit);
    const bool is = Qumoflags::BitSet(flags->AsInteger(), PersonaActiefBit);
    FPersonaAangezet = !was && is;
}

void TISPersonaConfiguratieForm::Applied()
{
    if (!FPersonaAangezet)
        return;
    // Cleared before the dialog runs, so that a further applied notification during its modal loop
    // does not start the initialisation again.
    FPersonaAangezet = false;
    const int isID = FCDSPersonaSettings->FieldByName(S("IS_ID"))->AsInteger();
    // The save stands whatever the initialisation meets.
    RunUserAction([this, isID] { TPersonaInitInstellingDlg::InitPersonaInstelling(*this, isID); });
}

// --- TPersonaInitInstellingDlg

TPersonaInitInstellingDlg::TPersonaInitInstellingDlg(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Initialisatie persona voor instelling"));
    SetGroup(S("Persona"));
    FCDSMeldingen = CreateClientDataSet(S(cMeldingenProvider), S("CDSMeldingen"));
    FCDSMeldingen->SetReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("We zetten de Persona omgeving op voor uw instelling"), this));
    layout->addWidget(new QLabel(S("Eventjes geduld...."), this));
    FPBVoortgang = Named<QProgressBar>(S("PBVoortgang"), this);
    FPBVoortgang->setTextVisible(true);
    layout->addWidget(FPBVoortgang);

    FTimer = new QTimer(this);
    FTimer->setSingleShot(true);
    // With interval 0 the timer fires as soon as the event loop runs, so the work starts from
    // there and not inside showEvent.
    FTimer->setInterval(0);
    connect(FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
    setWindowFlag(Qt::FramelessWindowHint, true);
    resize(420, 120);
}

TPersonaInitInstellingDlg::~TPersonaInitInstellingDlg() = default;

// The connection is set before the notifications are loaded, as the dialog has no parent to take
// one from. Without notifications it is never shown. The dialog is destroyed on return, so its
// counters and list of failures belong to one run.
void TPersonaInitInstellingDlg::InitPersonaInstelling(TQumoForm& owner, int isID)
{
    std::unique_ptr<TPersonaInitInstellingDlg> dialog = std::make_unique<TPersonaInitInstellingDlg>();
    dialog->SetConnection(owner.GetConnection());
    dialog->InitializeForm();
    if (QScreen* screen = QApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
    dialog->LoadMeldingen(isID);
    if (dialog->Totaal() > 0)
        dialog->ShowModal();
}

void TPersonaInitInstellingDlg::LoadMeldingen(int isID)
{
    FCDSMeldingen->RefreshParam(S("IS_ID"), isID);
    // Going to the last row brings in the whole set before RecordCount is read; a count of fewer
    // rows would give the progress bar too short a range.
    FCDSMeldingen->Last();
    FCDSMeldingen->First();
    FTotaal = FCDSMeldingen->RecordCount();
    FVerwerkt = 0;
    // With no rows the range would be 0 to 0, which QProgressBar shows as a busy indicator, but
    // InitPersonaInstelling does not show the dialog then.
    FPBVoortgang->setRange(0, FTotaal);
    FPBVoortgang->setValue(0);
}

void TPersonaInitInstellingDlg::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FTimer->start();
}

void TPersonaInitInstellingDlg::TimerTick()
{
    FTimer->stop();
    RunUserAction([this] { VerwerkMeldingen(); });
    // Ends the modal loop. InitPersonaInstelling ignores the result, so mrCancel does not mark a
    // failed run.
    SetModalResult(mrCancel);
}

// Sends the notifications in turn, each in a try block of its own, so one failure does not stop
// the rest. Just the answer "Verwerkt" counts as success; any other text goes into FMislukt with
// the notification's number.
void TPersonaInitInstellingDlg::VerwerkMeldingen()
{
    // Handling events in the loop can lead to the deletion of this dialog. The QPointer then
    // becomes null, and the loop is left before another member is used.
    QPointer<TPersonaInitInstellingDlg> self(this);
    const QString database = DMQumo() ? DMQumo()->DatabaseName() : QString();
    for (FCDSMeldingen->First(); !FCDSMeldingen->Eof(); FCDSMeldingen->Next()) {
        // Counted before sending, so failed notifications move the bar as well. The third of
        // twelve shows "Ophalen persona id's 3 van 12".
        ++FVerwerkt;
        FPBVoortgang->setFormat(S("Ophalen persona id's %1 van %2").arg(FVerwerkt).arg(FTotaal));
        FPBVoortgang->setValue(FVerwerkt);
        const int pemID = FCDSMeldingen->FieldByName(S("PEM_ID"))->AsInteger();
        try {
            TPersonaSendMeldingenJobDataRequest request;
            request.SetPEMID(pemID);
            request.SetDatabaseRegName(database);
            const QString result =
                ExecuteJob(cJobPersonaMeldingenVerzenden, -1, CreateJobData({request.ToJsonString(true)}));
            // The server stores why a notification was not processed and
            // answers that text.
            if (result != S("Verwerkt"))
                FMislukt << S("Melding %1: %2").arg(pemID).arg(result);
        } catch (const Exception& e) {
            // The others are sent all the same; this one is named at the end.
            FMislukt << S("Melding %1: %2").arg(pemID).arg(e.Message());
        }
        // The loop keeps the event loop waiting, so pending events are handled here after each
        // job; otherwise the bar would not be redrawn reliably.
        QApplication::processEvents();
        if (!self)
            return;
    }
    // Shown while the dialog is still open, as TimerTick closes it after this method returns. Each
    // failure has its own line.
    if (!FMislukt.isEmpty())
        Qumodlg::ShowMessage(S("Volgende Persona meldingen konden niet verzonden worden:\r\n") +
                             FMislukt.join(S("\r\n")));
}
