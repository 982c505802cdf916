/*
 * Shows one pupil's record as an editable card with photo, mail, register consultation and
 * printing, and adds a preferences page for it. The constructor creates the dataset and hooks its
 * events before it builds the editors; opening the dataset then runs BindFields, which attaches
 * the checks and derived values to the fields. An edit travels from editor to field to handler,
 * while a scroll or refresh goes through RecordGetoond to redraw the photo and re-evaluate the
 * actions. Three display and check settings sit in file-level variables that the cards and the
 * preferences page share. School, institution and class ids come from the chain of master
 * browsers, with -1 standing for none.
 */
#include "Frmleerlingfiche.h"

#include "Adminprefs.h"
#include "Fichevelden.h"
#include "Dlgraadpleegdiscimus.h"
#include "Dlgraadpleegdiscimusinternaat.h"
#include "Dlgupdatebroerzus.h"
#include "Frmdiscimusverwijderwizard.h"
#include "Dmqumoadmin.h"
#include "types/Qumoadmindbparams.h"
#include "Fraselectgemeente.h"
#include "Frmleerlinginschrijfwizard.h"
#include "Leerlingutils.h"
#include "Mgrfoto.h"
#include "checks/Insz.h"
#include "checks/Omrekening.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "types/Admtypes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchcontrol.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPLeerlingFiche";
constexpr auto cBroerZusProvider = "DSPBroerZusSchool";
constexpr auto cCallsProvider = "DSPDiscimusLL";
constexpr auto cSection = "LeerlingFiche";
// GeboortedatumChange shows this for a birth date less than 30 months back. The text repeats that
// limit in words, so the two must change together.
constexpr auto cGeboorteWaarschuwing =
    "Opgelet: Volgens de geboortedatum is deze leerling minder dan 2,5 jaar oud.\r\n"
    "Leerlingen jonger dan 2,5 jaar mogen niet worden ingeschreven in een school.";

// The card's code look-ups: field and code list.
struct TCodeVeld
{
    const char* Field;
    const char* Type;
};
// AfterInsert walks this table to fill in the default codes of a new pupil. BuildControls names
// the same field and list pairs for its editors, so a changed list type has to be changed in both
// places.
constexpr TCodeVeld cCodeVelden[] = {
    {"LL_MOEDERTAAL_FKP", "MOET"},     {"LL_THUISTAAL_FKP", "MOET"},         {"LL_BURGERLIJKESTAAT_FKP", "BURG"},
    {"LL_NOODTELEFOONBIJ_FKP", "PLAA"}, {"LL_HERKOMST_FKP", "ETNH"},         {"LL_LEVENSBESCHOUWING_FKP", "LVBS"},
};

// The live consultations of the department's register: action, menu text,
// title and task.
struct TRaadpleging
{
    // Doubles as the object name of the QAction, by which Action() finds it again, so it must be
    // unique among the card's actions.
    const char* Action;
    const char* Menu;
    // Takes two %s, filled by Raadpleeg with the surname first and the first name second.
    const char* Titel;
    TDiscimusLiveCallTaak Taak;
};
// A row added here gets its menu entry and its enabling without further code, because BuildActions
// and UpdateActions both walk the table.
constexpr TRaadpleging cEigen[] = {
    {"ADumpLeerling", "Alle gekende info", "Alle gekende info voor leerling %s %s",
     TDiscimusLiveCallTaak::DLCTaakDumpLeerling},
    {"ADumpINSADM", "Ins en insadm", "Ins en ins adm voor leerling %s %s",
     TDiscimusLiveCallTaak::DLCTaakRaadpleegInschrijvingAdm},
    {"ARaadpleegLLK", "Leerlingkenmerken", "Leerlingkenmerken voor leerling %s %s",
     TDiscimusLiveCallTaak::DLCTaakraadpleegLeerlingenkenmerkenformulier},
    {"ARaadpleegAWInfo", "Afwezigheden", "Aanwezigheden voor leerling %s %s",
     TDiscimusLiveCallTaak::DLCTaakraadpleegAanwezigheidsInformatie},
    {"ARPSBEigenSchool", "Studiebewijzen", "Studiebewijzen eigen school voor leerling %s %s",
     TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegSBEigen},
    {"ARaadpleegTuchtmeldingen", "Tuchtmeldingen", "Tuchtmeldingen eigen school voor leerling %s %s",
     TDiscimusLiveCallTaak::DLCTaakRaadpleegTuchtMelding},
    {"ARaadpleegLLOndersteuning", "Ondersteuning", "Ondersteuning voor leerling %s %s",
     TDiscimusLiveCallTaak::DLCTaakRaadpleegLLOndersteuning},
};
// Works like cEigen but fills the second submenu, for consultations that reach beyond the pupil's
// own school.
constexpr TRaadpleging cScholen[] = {
    {"AZoekLLK", "Leerlingkenmerken", "Zoek leerlingkenmerken %s %s", TDiscimusLiveCallTaak::DLCTaakZoekleerlingkenmerken},
    {"ARaadpleegAWINfoOverzicht", "Afwezigheden", "Aanwezigheden overzicht voor leerling %s %s",
     TDiscimusLiveCallTaak::DLCTaakraadpleegAanwezigheidsInfoOverzicht},
    {"ARPSBAlleScholen", "Studiebewijzen", "Studiebewijzen alle scholen, voor leerling %s %s",
     TDiscimusLiveCallTaak::DLCDLCTaakRaadpleegSBAlle},
    {"ARaadpleegSchoolloopbanen", "Schoolloopbanen", "Schoolloopbanen voor leerling %s %s",
     TDiscimusLiveCallTaak::DLCTaakRaadpleegInschrijvingenSchoolloopbaan},
};

// These belong to the program, not to one card: a change made through one card or through the
// preferences page holds for the others too.
bool gToonRijksregnr = true;
bool gControleRijksregnr = true;
bool gToonFoto = true;

} // namespace

// --- the card ---------------------------------------------------------------------

bool& TLeerlingFicheForm::ToonRijksregnr()
{
    // Returned by reference, so the same accessor serves to read the setting and to assign it.
    return gToonRijksregnr;
}

bool& TLeerlingFicheForm::ControleRijksregnr()
{
    return gControleRijksregnr;
}

bool& TLeerlingFicheForm::ToonFoto()
{
    return gToonFoto;
}

// The order matters here: dataset and data source first, then the event hooks, then the photo
// manager and timer, and the controls last.
TLeerlingFicheForm::TLeerlingFicheForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Hoofd"));
    SetTabCaption(S("Hoofd"));
    SetDefaultBrowserForm(S("TLeerlingOverzichtForm"));
    // The group the pupil search is offered in.
    SetGroup(S("Leerlingen"));
    // Creating a card puts the shared settings back to on. DoRestoreQumoFormSettings replaces them
    // with the stored values when it runs.
    ToonRijksregnr() = true;
    ControleRijksregnr() = true;
    ToonFoto() = true;

    FCDSLeerlingFiche = CreateClientDataSet(S(cProvider), S("CDSLeerlingFiche"));
    FCDSLeerlingFiche->SetIDField(S("LL_ID"));
    FDSLeerlingFiche = CreateDataSource(FCDSLeerlingFiche);
    SetMainDataSource(FDSLeerlingFiche);
    SetMasterKey(FCDSLeerlingFiche, S("LL_ID"));
    // The field handlers are attached after opening because BindFields looks the fields up in the
    // opened dataset.
    FCDSLeerlingFiche->AfterOpen = [this](TDataSet& dataSet) { BindFields(dataSet); };
    FCDSLeerlingFiche->AfterInsert = [this](TDataSet& dataSet) { AfterInsert(dataSet); };
    FCDSLeerlingFiche->AfterScroll = [this](TDataSet&) { RecordGetoond(); };
    FCDSLeerlingFiche->AfterRefresh = [this](TDataSet&) { RecordGetoond(); };
    // Cancelling drops the new emergency number, so a later save of something else must not offer
    // it to brothers and sisters.
    FCDSLeerlingFiche->AfterCancel = [this](TDataSet&) { FNoodtelefoonGewijzigd = false; };
    // The follow-up for brothers and sisters waits until the changes have been applied, not merely
    // posted in the editors.
    FCDSLeerlingFiche->AddAppliedNotification([this](TQumoClientDataSet&) { AfterApplied(); });
    FCDSBroerZus = CreateClientDataSet(S(cBroerZusProvider), S("CDSBroerZus"));

    AddFormLink(S("Inschrijfwizard"), S("Inschrijfwizard"), S("TInschrijvingsWizardForm"));
    FindFormLink(S("Inschrijfwizard"))->Snapshot = true;
    FindFormLink(S("Inschrijfwizard"))->Modal = true;
    AddFormLink(S("Identiteitskaart lezen"), S("Identiteitskaart lezen"), S("TLeerlingIDCardForm"));
    AddFormLink(S("Beheer ID kaarten"), S("Beheer ID kaarten"), S("TLeerlingCardDefForm"));
    AddFormLink(S("Gebruikers"), S("Gebruikers"), S("TLeerlingGebruikersForm"));
    AddFormLink(S("VT-Statuut"), S("VT-Statuut"), TLeerlingVTStatuutForm::StaticClassName());
    // Only with a reader screen in the program.
    FindFormLink(S("Identiteitskaart lezen"))->Available = FormManager().FindFormByName(S("TLeerlingIDCardForm")) >= 0;
    AddReportDef(S("Fiche"), S("LLFiche.arf"), true);
    AddReportDef(S("Overzicht adressen"), S("OLLAdres.arf"));
    SetSaveOnPrint(true);
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) { GetPrintParams(params); };

    FFotoMgr = new TLeerlingFotoManager(this);
    FFotoMgr->SetFormName(ClassName());
    FFotoMgr->SetDataSource(FDSLeerlingFiche);
    FFotoTimer = new QTimer(this);
    // Single shot: each start gives at most one attempt to fetch the photo, and FotoTonen decides
    // whether to start it again.
    FFotoTimer->setSingleShot(true);
    connect(FFotoTimer, &QTimer::timeout, this, [this] { RunUserAction([this] { FotoTimerTimer(); }); });
    // The editors bind to the data source created above, so they can only be built now.
    BuildControls();
}

// Owns: the placeholder picture shown without a photo.
TLeerlingFicheForm::~TLeerlingFicheForm()
{
    // A QImage is no QObject and has no parent to clean it up, so the card deletes it itself.
    delete FPlaceholder;
}

TSettingsFrameClass TLeerlingFicheForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TLLFichePrefsFrame>(S("TLLFichePrefsFrame"));
}

// Creates the toolbar and the editors and binds each editor to its column. Nothing here reads a
// record; the values appear once the dataset is open.
void TLeerlingFicheForm::BuildControls()
{
    auto* bar = new QToolBar(this);
    bar->addActions(RecordActions());
    bar->addSeparator();
    // Has to precede the mail editors further down, which look up their actions by name and set an
    // icon on them at once.
    BuildActions(bar);

    auto* grid = new QGridLayout;
    auto* links = new QFormLayout;
    auto* rechts = new QFormLayout;
    const TFicheEditors velden(this, FDSLeerlingFiche);

    Fichevelden::Zerozu(velden.Edit(links, "LL_NAAM", "EDNaam"));
    FVoornaam = velden.Edit(links, "LL_VOORNAAM", "EDVoornaam");
    Fichevelden::Zerozu(FVoornaam);
    FVoornaam->installEventFilter(this);
    // Proposes the first name as the name the pupil goes by, when the user leaves the field. With
    // an empty LL_ROEPNAAM, typing "Anna" fills in "Anna"; an existing "Annie" stays as it is.
    connect(FVoornaam, &QLineEdit::editingFinished, this, Guarded([this] {
                TField* roepnaam = FCDSLeerlingFiche->FindField(S("LL_ROEPNAAM"));
                if (roepnaam == nullptr || !roepnaam->AsString().trimmed().isEmpty())
                    return;
                // Leaving the field can get here with the record still in browse state, so editing
                // is started before the value is written.
                if (FCDSLeerlingFiche->State() == dsBrowse)
                    FCDSLeerlingFiche->Edit();
                roepnaam->SetAsString(FCDSLeerlingFiche->FieldByName(S("LL_VOORNAAM"))->AsString());
            }));
    velden.Edit(links, "LL_VOORNAAM2", "EDVoornaam2");
    velden.Edit(links, "LL_ROEPNAAM", "EDRoepnaam");
    auto* geenVoornaam = Named<TQumoDBCheckFlags>(S("CBGeenVoornaam"), this);
    geenVoornaam->setText(S("Geen voornaam of voornaam onbekend"));
    // Flags2Change and RecordGetoond test this same bit 4 with the mask 1 << 4, which is 16, to
    // decide whether a first name may be typed.
    geenVoornaam->Bind(FDSLeerlingFiche, S("LL_FLAGS2"), 4);
    links->addRow(QString(), geenVoornaam);
    FRijksregisternr = velden.Edit(links, "LL_RIJKSREGISTERNR", "EDRijksregisternr");
    Fichevelden::Zerozu(FRijksregisternr);
    velden.Edit(links, "LL_BISNUMMER", "EDBisnummer");
    auto* geboren = Named<TQumoDBDateEdit>(S("EDGeboortedatum"), this);
    geboren->Bind(FDSLeerlingFiche, S("LL_GEBOORTEDATUM"));
    Fichevelden::Zerozu(geboren);
    velden.Rij(links, "LL_GEBOORTEDATUM", geboren);
    auto* ongekend = Named<TQumoDBCheckBox>(S("CBGeboortedatumOngekend"), this);
    ongekend->setText(S("Geboortedatum ongekend"));
    // The birth date handlers compare with exactly these "+" and "-" strings, so the box and the
    // handlers must keep the same values.
    ongekend->SetValueChecked(S("+"));
    ongekend->SetValueUnchecked(S("-"));
    ongekend->Bind(FDSLeerlingFiche, S("LL_GEBOORTEDATUMONGEKEND"));
    Fichevelden::Zerozu(ongekend);
    links->addRow(QString(), ongekend);
    FGemeente = Named<TSelectGemeenteFrame>(S("FraGeboorteGemeente"), this);
    FGemeente->LGemeente->setText(S("&Geb.Gemeente"));
    // Choosing a municipality changes this key, and the handler set in BindFields then copies the
    // matching GM_NISCODE into the record.
    FGemeente->Bind(FDSLeerlingFiche, S("LL_GEBOORTEGEMEENTE_FK"));
    links->addRow(FGemeente);
    auto* land = Named<TQumoDBEdit>(S("EDGeboorteland"), this);
    land->setReadOnly(true);
    land->Bind(FDSLeerlingFiche, S("LL_GEBOORTELAND"));
    velden.Rij(links, "LL_GEBOORTELAND", land);
    auto* geslacht = Named<TQumoDBComboBox>(S("CBGeslacht"), this);
    geslacht->SetItems({S("M"), S("V")});
    geslacht->Bind(FDSLeerlingFiche, S("LL_GESLACHT"));
    Fichevelden::Zerozu(geslacht);
    velden.Rij(links, "LL_GESLACHT", geslacht);
    auto* nationaliteit = Named<TQumoLookupEdit>(S("LENationaliteit"), this);
    // Kept as a member because AfterInsert also searches this list for the default nationality.
    FNationaliteiten = CreateClientDataSet(S("DSPSelectNationaliteit"), S("CDSSelectNationaliteit"));
    nationaliteit->SetLookupDataSet(FNationaliteiten, S("NA_ID"), S("NA_OMSCHRIJVING"));
    nationaliteit->Bind(FDSLeerlingFiche, S("LL_NATIONALITEIT_FK"));
    Fichevelden::Zerozu(nationaliteit);
    velden.Rij(links, "LL_NATIONALITEIT_FK", nationaliteit);
    velden.Edit(links, "LL_OVERLIJDENSDATUM", "EDOverlijdensdatum");
    velden.Edit(links, "LL_VERBLIJFBEGINDATUMAN", "EDVerblijfBegindatumAN");

    velden.Code(rechts, "LL_MOEDERTAAL_FKP", "MOET", "LCMoedertaal");
    velden.Code(rechts, "LL_THUISTAAL_FKP", "MOET", "LCThuistaal");
    velden.Edit(rechts, "LL_NOODTELEFOON", "EDNoodtelefoon");
    velden.Code(rechts, "LL_NOODTELEFOONBIJ_FKP", "PLAA", "LCNoodtelefoonBij");
    velden.Edit(rechts, "LL_GSM", "EDGsm");
    // Builds one row with an address editor and a send button beside it. The button has no logic
    // of its own; it borrows the named action that BuildActions made.
    const auto mail = [&](const char* field, const char* name, const char* action) {
        auto* box = new QWidget(this);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        auto* editor = Named<TQumoDBEdit>(S(name), box);
        editor->Bind(FDSLeerlingFiche, S(field));
        // The address without the blanks around it.
        connect(editor, &QLineEdit::editingFinished, editor, [editor] {
            // The text is set only when trimming changes it, so leaving a tidy address does not
            // touch the editor.
            if (editor->text() != editor->text().trimmed())
                editor->setText(editor->text().trimmed());
        });
        auto* button = new QToolButton(box);
        QAction* send = Action(S(action));
        send->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(abmMail))));
        // As its default action, the QAction also governs the button: when UpdateActions disables
        // the action, the button greys out with it.
        button->setDefaultAction(send);
        boxLayout->addWidget(editor, 1);
        boxLayout->addWidget(button);
        velden.Rij(rechts, field, box);
    };
    mail("LL_EMAIL", "EDEmail", "AMail");
    mail("LL_EMAILPRIVE", "EDEmailPrive", "AMailPrive");
    // The three boxes share the one column LL_FLAGS and differ only in bit number. Stored records
    // depend on these numbers, so renumbering a box would change the meaning of existing data.
    for (const auto& [bit, caption, name] : {std::tuple{19, "SMS ontvanger", "CBSmsOntvanger"},
                                             std::tuple{24, "E-mail ontvanger", "CBEmailOntvanger"},
                                             std::tuple{28, "Wenst elektronisch factuur", "CBElektronischFactuur"}}) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), this);
        box->setText(S(caption));
        box->Bind(FDSLeerlingFiche, S("LL_FLAGS"), bit);
        rechts->addRow(QString(), box);
    }
    auto* minderjarig = Named<TQumoDBCheckFlags>(S("CBVerlengdeMinderjarigheid"), this);
    minderjarig->setText(S("Verlengde minderjarigheid"));
    minderjarig->Bind(FDSLeerlingFiche, S("LL_FLAGS2"), 6);
    rechts->addRow(QString(), minderjarig);

    // Civil status with the partner, hidden for a primary school.
    FBurgerlijkeStaat = Named<QWidget>(S("PBurgerlijkeStaat"), this);
    // The rows sit in a widget of their own so that showEvent can hide them together, labels
    // included. The next panel is built the same way for InitDataModule.
    auto* burg = new QFormLayout(FBurgerlijkeStaat);
    burg->setContentsMargins(0, 0, 0, 0);
    velden.Code(burg, "LL_BURGERLIJKESTAAT_FKP", "BURG", "LCBurgerlijkeStaat");
    velden.Edit(burg, "LL_PARTNERNAAM", "EDPartnerNaam");
    velden.Edit(burg, "LL_PARTNERVOORNAAM", "EDPartnerVoornaam");
    // Origin and philosophy of life, hidden when the database says so.
    FHerkomstLVBS = Named<QWidget>(S("PHerkomstLVBS"), this);
    auto* herkomst = new QFormLayout(FHerkomstLVBS);
    herkomst->setContentsMargins(0, 0, 0, 0);
    velden.Code(herkomst, "LL_HERKOMST_FKP", "ETNH", "LCHerkomst");
    velden.Code(herkomst, "LL_LEVENSBESCHOUWING_FKP", "LVBS", "LCLevensbeschouwing");

    FFoto = Named<QLabel>(S("IMFoto"), this);
    // FotoTonen scales a photo to this size, so the fixed size keeps the card's layout still while
    // pictures of other shapes pass by.
    FFoto->setFixedSize(150, 190);
    FFoto->setAlignment(Qt::AlignCenter);
    FFoto->setFrameShape(QFrame::StyledPanel);
    // The picture shown when the pupil's photo cannot be read.
    QImage placeholder(120, 160, QImage::Format_RGB32);
    placeholder.fill(QColor(0xE0, 0xE0, 0xE0));
    FPlaceholder = new QImage(placeholder);

    // The left column spans three rows, which lets the two panels that can be hidden stack under
    // the right column.
    grid->addLayout(links, 0, 0, 3, 1);
    grid->addLayout(rechts, 0, 1);
    grid->addWidget(FBurgerlijkeStaat, 1, 1);
    grid->addWidget(FHerkomstLVBS, 2, 1);
    grid->addWidget(FFoto, 0, 2, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(grid);
    layout->addStretch();
    resize(1000, 600);
}

// Creates the card's actions, the toolbar buttons and the register menu. Enabling is left to
// UpdateActions and the choice between school and boarding entries to showEvent.
void TLeerlingFicheForm::BuildActions(QWidget* bar)
{
    // The parameter is a plain QWidget, yet BuildControls passes a QToolBar. The cast is not
    // checked at run time, so any other caller must pass a toolbar as well.
    auto* toolbar = static_cast<QToolBar*>(bar);
    // Registers one action: named, wired through Guarded and added to FActions. An action made
    // without this helper would not be found by Action().
    const auto add = [this](const char* name, const QString& text, std::function<void()> run) {
        auto* action = Named<QAction>(S(name), text, this);
        connect(action, &QAction::triggered, this, Guarded(std::move(run)));
        FActions << action;
        return action;
    };
    add("AMail", S("Bericht zenden"), [this] { MailTo(S("LL_EMAIL")); })->setToolTip(S("Bericht zenden"));
    add("AMailPrive", S("Bericht zenden"), [this] { MailTo(S("LL_EMAILPRIVE")); })->setToolTip(S("Bericht zenden"));
    toolbar->addAction(add("ADownloadFoto", S("Foto &van server kopieren"), [this] { ADownloadFotoExecute(); }));
    toolbar->addAction(add("AUploadFoto", S("Foto &naar server kopieren"), [this] { AUploadFotoExecute(); }));

    FDiscimusMenu = Named<QMenu>(S("PMDiscimus"), S("Discimus"), this);
    FDiscimusMenu->addAction(add("ADiscimusComm", S("&Overzicht communicatie"), [this] { ADiscimusCommExecute(); }));
    QMenu* eigen = FDiscimusMenu->addMenu(S("Raadpleeg eigen registraties"));
    // The lambda holds its own copy of the table row. The task goes along as an int because
    // Raadpleeg serves two different enums.
    for (const TRaadpleging& r : cEigen)
        eigen->addAction(add(r.Action, S(r.Menu), [this, r] { Raadpleeg(int(r.Taak), S(r.Titel), false); }));
    QMenu* scholen = FDiscimusMenu->addMenu(S("Raadpleeg over scholen heen"));
    for (const TRaadpleging& r : cScholen)
        scholen->addAction(add(r.Action, S(r.Menu), [this, r] { Raadpleeg(int(r.Taak), S(r.Titel), false); }));
    // A submenu is shown or hidden through its menu action, so these two pointers are what
    // showEvent works with.
    FEigenMenu = eigen->menuAction();
    FScholenMenu = scholen->menuAction();
    // The last argument, true, tells Raadpleeg to read the number as a boarding school task. It
    // must agree with the enum the task is taken from.
    FDiscimusMenu->addAction(add("ARPInternaatAlles", S("Raadpleeg internaatinschrijving"), [this] {
        Raadpleeg(int(TDiscimusInternaatLiveCallTaak::InternaatLCRaadpleegAlles),
                  S("Alle gekende info voor leerling %s %s"), true);
    }));
    FDiscimusMenu->addAction(add("ALLUitDiscimus", S("Leerling uit Discimus verwijderen"),
                                 [this] { ALLUitDiscimusExecute(); }));
    auto* discimus = Named<QToolButton>(S("BDiscimus"), this);
    // Clicking the button itself opens the communication overview; its arrow opens the menu with
    // the consultations.
    discimus->setPopupMode(QToolButton::MenuButtonPopup);
    discimus->setMenu(FDiscimusMenu);
    discimus->setDefaultAction(Action(S("ADiscimusComm")));
    toolbar->addWidget(discimus);
}

// Searches by object name and returns null for an unknown one. The callers here use the result
// without a test, so a name they pass has to be registered in BuildActions.
QAction* TLeerlingFicheForm::Action(const QString& objectName) const
{
    for (QAction* action : FActions)
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

// Runs after each opening of the pupil dataset and hands the fields their labels, formats and
// handlers. The handlers carry the card's rules, so they apply to a value set from code as well as
// to one typed by the user.
void TLeerlingFicheForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"LL_VOORNAAM2", "2de voornaam"},
                              {"LL_ROEPNAAM", "Roepnaam"},
                              {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                              {"LL_BISNUMMER", "Bisnummer"},
                              {"LL_GEBOORTEDATUM", "Geboortedatum"},
                              {"LL_GEBOORTELAND", "Geboorteland"},
                              {"LL_GESLACHT", "Geslacht"},
                              {"LL_NATIONALITEIT_FK", "Nationaliteit"},
                              {"LL_OVERLIJDENSDATUM", "Overlijdensdatum"},
                              {"LL_VERBLIJFBEGINDATUMAN", "Begindatum verblijf"},
                              {"LL_MOEDERTAAL_FKP", "Moedertaal"},
                              {"LL_THUISTAAL_FKP", "Thuistaal"},
                              {"LL_NOODTELEFOON", "Noodtelefoon"},
                              {"LL_NOODTELEFOONBIJ_FKP", "Noodtelefoon bij"},
                              {"LL_GSM", "GSM"},
                              {"LL_EMAIL", "E-mail"},
                              {"LL_EMAILPRIVE", "E-mail privé"},
                              {"LL_BURGERLIJKESTAAT_FKP", "Burgerlijke staat"},
                              {"LL_PARTNERNAAM", "Naam partner"},
                              {"LL_PARTNERVOORNAAM", "Voornaam partner"},
                              {"LL_HERKOMST_FKP", "Herkomst"},
                              {"LL_LEVENSBESCHOUWING_FKP", "Levensbeschouwing"}});
    // FindField lets a missing date column pass here, whereas the handlers below use FieldByName
    // for the columns the card relies on.
    for (const char* name : {"LL_GEBOORTEDATUM", "LL_OVERLIJDENSDATUM", "LL_VERBLIJFBEGINDATUMAN"})
        if (TField* field = dataSet.FindField(S(name)))
            field->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->OnChange = [this](TField& f) { GeboortedatumChange(f); };
    dataSet.FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->OnChange = [this](TField& f) { GeboortedatumOngekendChange(f); };
    // Both identity numbers share one check; the flag says which field is being filled, so that a
    // number entered in the wrong one can be refused.
    dataSet.FieldByName(S("LL_RIJKSREGISTERNR"))->OnValidate = [this](TField& f) { ControleINSZ(f, false); };
    dataSet.FieldByName(S("LL_BISNUMMER"))->OnValidate = [this](TField& f) { ControleINSZ(f, true); };
    // Keeps the municipality code in step with the chosen key. It is looked up in the selection
    // frame's own list; when that list is closed or lacks the id, the code is left alone.
    dataSet.FieldByName(S("LL_GEBOORTEGEMEENTE_FK"))->OnChange = [this](TField& f) {
        TQumoClientDataSet* gemeenten = FGemeente->DataSet();
        if (gemeenten != nullptr && gemeenten->Active() && gemeenten->Locate(S("GM_ID"), f.Value()))
            FCDSLeerlingFiche->FieldByName(S("GM_NISCODE"))->SetAsString(gemeenten->FieldByName(S("GM_NISCODE"))->AsString());
    };
    // The number is checked as typed, before TelefoonFormaat rewrites it.
    dataSet.FieldByName(S("LL_GSM"))->OnChange = [this](TField& f) {
        const QString fout = TQumoGSM::CheckGSMNummer(f.AsString());
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
        TelefoonFormaat(f);
    };
    // Reformatting writes to this same field and so calls this handler again; the guard in
    // TelefoonFormaat ends that second round.
    dataSet.FieldByName(S("LL_NOODTELEFOON"))->OnChange = [this](TField& f) {
        TelefoonFormaat(f);
        FNoodtelefoonGewijzigd = true;
    };
    // Whose number it is counts as part of the emergency number, so changing only this code also
    // triggers the follow-up in AfterApplied.
    dataSet.FieldByName(S("LL_NOODTELEFOONBIJ_FKP"))->OnChange = [this](TField&) { FNoodtelefoonGewijzigd = true; };
    for (const char* name : {"LL_EMAIL", "LL_EMAILPRIVE"})
        dataSet.FieldByName(S(name))->OnChange = [this, name](TField& f) {
            // Only a non-empty LL_EMAIL is refused when malformed. For LL_EMAILPRIVE an invalid
            // address just leaves its send action disabled.
            if (S(name) == QLatin1String("LL_EMAIL") && !f.AsString().isEmpty()) {
                const QString fout = TQumoEmail::CheckEmail(f.AsString());
                if (!fout.isEmpty())
                    Qumoutils::RaiseClientError(fout);
            }
            // The send actions depend on the address, so they are re-evaluated at each change and
            // not only on moving to another record.
            UpdateActions();
        };
    dataSet.FieldByName(S("LL_FLAGS2"))->OnChange = [this](TField&) { Flags2Change(); };
    dataSet.FieldByName(S("LL_FOTO"))->OnChange = [this](TField&) { FotoTonen(); };
    // The read-only fields of the join.
    dataSet.FieldByName(S("GM_NISCODE"))->SetReadOnly(false);
}

// Applies the database parameters and opens the lookup lists before the pupil dataset itself.
void TLeerlingFicheForm::InitDataModule()
{
    // Without an admin data module the cast gives null and the parameters count as off: origin
    // panel visible, no phone formatting and no VT link.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    const bool hide = session != nullptr && session->GetDBParams().HideLVBSenHerkomst();
    FHerkomstLVBS->setVisible(!hide);
    FFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    const bool vtStatuut = session != nullptr && session->GetDBParams().Maatwerktype() == TMaatwerktype::mtVendal
                           && ShowVtStatuutLink();
    FindFormLink(S("VT-Statuut"))->Available = vtStatuut;
    FGemeente->DataSet()->Open();
    FNationaliteiten->Open();
    // Opens the pupil dataset here only when the card stands alone; with a master browser source
    // attached it is left closed at this point.
    if (!FCDSLeerlingFiche->Active() && MasterBrowserSource() == nullptr)
        FCDSLeerlingFiche->Open();
    RijksregisterOnleesbaar();
    UpdateActions();
}

void TLeerlingFicheForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Looked up once per master and kept. A null source means no school is known, which disables
    // the register actions.
    FSchoolSource = FindDataSourceInChain(master, S("SC_ID"));
    // IsInternaat reads ILSOCODE with FieldByName on the strength of this flag, so it must be
    // worked out again whenever the school source changes.
    FHasIlsocode = FSchoolSource != nullptr && FSchoolSource->DataSet() != nullptr
                   && FSchoolSource->DataSet()->FindField(S("ILSOCODE")) != nullptr;
    UpdateActions();
}

// Finds the nearest data source in the browser chain that has the field. No source, a closed
// dataset, a missing field and a null value all give -1, so callers need no separate tests.
int TLeerlingFicheForm::MasterID(const QString& fieldName) const
{
    TDataSource* source = FindDataSourceInChain(MasterBrowserSource(), fieldName);
    if (source == nullptr || source->DataSet() == nullptr || !source->DataSet()->Active())
        return -1;
    TField* field = source->DataSet()->FindField(fieldName);
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

// A boarding school is recognised by the program's own school type or, failing that, by ILSOCODE 3
// in the current school record. Without an open school dataset the answer is no.
bool TLeerlingFicheForm::IsInternaat() const
{
    if (Adminprefs::TypeSchool() == tsInternaat)
        return true;
    if (!FHasIlsocode || FSchoolSource->DataSet() == nullptr || !FSchoolSource->DataSet()->Active())
        return false;
    return FSchoolSource->DataSet()->FieldByName(S("ILSOCODE"))->AsInteger() == 3;
}

void TLeerlingFicheForm::showEvent(QShowEvent* event)
{
    // Decided at each showing, since the master browser that IsInternaat depends on can be
    // attached after the controls are built.
    FBurgerlijkeStaat->setVisible(Adminprefs::TypeSchool() != tsBasisSchool);
    const bool internaat = IsInternaat();
    // The school submenus and the boarding entry exclude each other, so the menu offers one kind
    // of consultation at a time.
    FEigenMenu->setVisible(!internaat);
    FScholenMenu->setVisible(!internaat);
    Action(S("ARPInternaatAlles"))->setVisible(internaat);
    TQumoDBForm::showEvent(event);
}

// Gives a new pupil the default codes, the default nationality and empty flags.
void TLeerlingFicheForm::AfterInsert(TDataSet& dataSet)
{
    for (const TCodeVeld& veld : cCodeVelden) {
        // Each pass queries one code list with a dataset that lives only for that pass. The entry
        // marked "+" becomes the default; a list without such an entry leaves the field empty.
        TQumoClientDataSet codes(S("ParmDropDown"), GetConnection());
        codes.ParamByName(S("P_TYPE"))->SetValue(S(veld.Type));
        codes.Open();
        if (codes.Locate(S("P_STANDAARD"), S("+")))
            dataSet.FieldByName(S(veld.Field))->SetAsInteger(codes.FieldByName(S("P_ID"))->AsInteger());
    }
    // An insert can come before InitDataModule has opened the list, and Locate needs it open.
    if (!FNationaliteiten->Active())
        FNationaliteiten->Open();
    if (FNationaliteiten->Locate(S("NA_STANDAARD"), S("+")))
        dataSet.FieldByName(S("LL_NATIONALITEIT_FK"))->SetAsInteger(FNationaliteiten->FieldByName(S("NA_ID"))->AsInteger());
    // Both flag columns start as a real 0, so the bit tests work from a defined value. Setting
    // LL_FLAGS2 also runs Flags2Change, which enables the first name editor.
    dataSet.FieldByName(S("LL_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("LL_FLAGS2"))->SetAsInteger(0);
    // Must stay last: the default for LL_NOODTELEFOONBIJ_FKP set above fires a handler that marks
    // the emergency number as changed, and a default is no change by the user.
    FNoodtelefoonGewijzigd = false;
}

// Keeps the mark for an unknown birth date consistent with the date, and warns when the pupil is
// very young. It and GeboortedatumOngekendChange write to each other's field, so
// FGeboortedatumCheck silences the one while the other is writing.
void TLeerlingFicheForm::GeboortedatumChange(TField& field)
{
    if (FGeboortedatumCheck)
        return;
    TField* ongekend = FCDSLeerlingFiche->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"));
    const QDate datum = field.AsDate();
    FGeboortedatumCheck = true;
    try {
        // An unknown date is stored as 1 January, so any other day contradicts the mark. With "+"
        // set, entering 15 March turns it into "-", while 1 January keeps "+"; an empty mark
        // becomes "-".
        if (ongekend->AsString().trimmed().isEmpty()
            || (ongekend->AsString() == QLatin1String("+") && (datum.month() != 1 || datum.day() != 1)))
            ongekend->SetAsString(S("-"));
    } catch (...) {
        // The flag is released on an exception as well, otherwise both handlers would stay silent
        // for the rest of the card's life.
        FGeboortedatumCheck = false;
        throw;
    }
    FGeboortedatumCheck = false;
    // If today is 15 September, the limit is 15 March two years earlier: a birth on 16 March warns
    // and one on 15 March does not. It is a warning only; the date stays as entered.
    if (datum.isValid() && datum > QDate::currentDate().addMonths(-30))
        Qumodlg::MessageDlg(S(cGeboorteWaarschuwing), mtWarning, {mbOK});
}

void TLeerlingFicheForm::GeboortedatumOngekendChange(TField& field)
{
    // Only setting the mark changes the date. Taking it away leaves the 1 January that was filled
    // in.
    if (FGeboortedatumCheck || field.AsString() != QLatin1String("+"))
        return;
    TField* datum = FCDSLeerlingFiche->FieldByName(S("LL_GEBOORTEDATUM"));
    FGeboortedatumCheck = true;
    try {
        // Keeps the year and drops the rest, so 17 May becomes 1 January of the same year. Without
        // any date the year 9999 is used; as the guard is set, that far date does not bring up the
        // age warning.
        datum->SetAsDate(datum->IsNull() ? QDate(9999, 1, 1) : QDate(datum->AsDate().year(), 1, 1));
    } catch (...) {
        FGeboortedatumCheck = false;
        throw;
    }
    FGeboortedatumCheck = false;
}

// Refuses an identity number that is wrong or stands in the wrong field. bisVeld is true for
// LL_BISNUMMER. An empty number passes, and so does any number when the check is switched off in
// the preferences.
void TLeerlingFicheForm::ControleINSZ(TField& field, bool bisVeld)
{
    if (!ControleRijksregnr())
        return;
    const QString nummer = field.AsString().trimmed();
    if (nummer.isEmpty())
        return;
    // The number is compared with the birth date, sex and unknown-date mark as the record holds
    // them at this moment.
    const TInszresult result = TINSZ::ControleINSZNummer(
        nummer, FCDSLeerlingFiche->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate(),
        FCDSLeerlingFiche->FieldByName(S("LL_GESLACHT"))->AsString(),
        FCDSLeerlingFiche->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->AsString() == QLatin1String("+"));
    // The two wrong-field tests come first and apply only to a valid number, so the user reads
    // that it belongs in the other field and not a general error code.
    if (result.ValidINSZNummer && result.IsBis && !bisVeld)
        Qumoutils::RaiseClientError(S("Gelieve het bisnummer niet in het veld rijksregisternummer te bewaren"));
    if (result.ValidINSZNummer && !result.IsBis && bisVeld)
        Qumoutils::RaiseClientError(S("Gelieve rijksregisternummer niet in het veld bisnummer te bewaren"));
    if (!result.Foutcode.isEmpty())
        Qumoutils::RaiseClientError(result.Foutcode);
}

void TLeerlingFicheForm::TelefoonFormaat(TField& field)
{
    // Does nothing unless the database asks for formatting. The second flag stops the recursion,
    // because writing the formatted number fires the change handler that called this method.
    if (!FFormatTel || FTelefoonFormaat)
        return;
    FTelefoonFormaat = true;
    try {
        const QString formatted = Omrekening::ChangePhoneFormat(field.AsString());
        // A number already in the right form is not written again, which spares a needless change
        // event.
        if (formatted != field.AsString())
            field.SetAsString(formatted);
    } catch (...) {
        FTelefoonFormaat = false;
        throw;
    }
    FTelefoonFormaat = false;
}

bool TLeerlingFicheForm::DBParamFormatTel() const
{
    return FFormatTel;
}

void TLeerlingFicheForm::Flags2Change()
{
    // The lines below may write the first name, so the record is brought into edit state first.
    if (FCDSLeerlingFiche->State() == dsBrowse)
        FCDSLeerlingFiche->Edit();
    // Tests bit 4, mask 16. A value of 80, which is 64 + 16, counts as without first name; 64
    // alone does not.
    const bool geenVoornaam = (FCDSLeerlingFiche->FieldByName(S("LL_FLAGS2"))->AsInteger() & (1 << 4)) != 0;
    // Ticking the box overwrites the first name with this fixed text and locks the editor.
    // Unticking only unlocks it; the text stays until the user replaces it.
    if (geenVoornaam)
        FCDSLeerlingFiche->FieldByName(S("LL_VOORNAAM"))->SetAsString(S("Onbekend"));
    FVoornaam->setEnabled(!geenVoornaam);
}

// Brings the card in line with the record now shown. It sets the first name editor by the same bit
// as Flags2Change but writes nothing, so merely browsing never starts an edit.
void TLeerlingFicheForm::RecordGetoond()
{
    FotoTonen();
    if (FCDSLeerlingFiche->Active() && !FCDSLeerlingFiche->IsEmpty())
        FVoornaam->setEnabled((FCDSLeerlingFiche->FieldByName(S("LL_FLAGS2"))->AsInteger() & (1 << 4)) == 0);
    UpdateActions();
}

void TLeerlingFicheForm::RijksregisterOnleesbaar()
{
    // Hides only the characters on screen. The field keeps the full number, and the check and the
    // consultations go on using it.
    FRijksregisternr->setEchoMode(ToonRijksregnr() ? QLineEdit::Normal : QLineEdit::Password);
}

bool TLeerlingFicheForm::FotoGetoond() const
{
    return !FFoto->pixmap().isNull();
}

bool TLeerlingFicheForm::FotoIsPlaceholder() const
{
    // The grey picture is a pixmap like any other, so a separate flag tells it apart from a real
    // photo.
    return FotoGetoond() && FFotoPlaceholder;
}

// Redraws the photo area from scratch: the pupil's photo if it loads, otherwise the placeholder if
// preferred, followed by a delayed fetch if that is configured.
void TLeerlingFicheForm::FotoTonen()
{
    // A fetch still pending for the previous pupil is called off before anything else, even when
    // no photo is going to be shown.
    FFotoTimer->stop();
    FFoto->clear();
    FFotoPlaceholder = false;
    if (!ToonFoto() || !FCDSLeerlingFiche->Active() || FCDSLeerlingFiche->IsEmpty())
        return;
    const QString bestand = Mgrfoto::ToonBestand(FCDSLeerlingFiche->FieldByName(S("LL_FOTO"))->AsString());
    QImage foto;
    if (!bestand.isEmpty())
        foto.load(bestand);
    // An empty file name and a file that cannot be read both end in a null image and are treated
    // alike from here on.
    if (!foto.isNull()) {
        FFoto->setPixmap(QPixmap::fromImage(foto).scaled(FFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    if (Adminprefs::LLONoFotoTonen()) {
        FFoto->setPixmap(QPixmap::fromImage(*FPlaceholder));
        FFotoPlaceholder = true;
    }
    // The interval is in seconds and QTimer wants milliseconds, so 3 becomes 3000. As each record
    // shown restarts the wait, leafing quickly through pupils fetches nothing until the user
    // pauses on one.
    if (Adminprefs::LLOUitKast())
        FFotoTimer->start(Adminprefs::LLOTimerInterval() * 1000);
}

void TLeerlingFicheForm::FotoTimerTimer()
{
    FFotoTimer->stop();
    // After a successful fetch FotoTonen starts over and can now load the file. A failure changes
    // nothing on the card, and no new attempt follows until FotoTonen runs again.
    if (Mgrfoto::HaalLeerlingFotoUitKast(this, ClassName(), FDSLeerlingFiche))
        FotoTonen();
}

// Offers a saved emergency number to the pupil's brothers and sisters, and only if the number or
// its owner was edited since the last save, cancel or insert.
void TLeerlingFicheForm::AfterApplied()
{
    if (FNoodtelefoonGewijzigd) {
        // Cleared before the call, so another save taking place during it does not start the same
        // follow-up again.
        FNoodtelefoonGewijzigd = false;
        const int instelling = MasterID(S("IS_ID"));
        // Skipped when no institution is in the browser chain. If there is one without a current
        // record, instelling is -1.
        if (FindDataSourceInChain(MasterBrowserSource(), S("IS_ID")) != nullptr)
            Dlgupdatebroerzus::UpdateBroerZus(*this, FCDSLeerlingFiche->FieldByName(S("LL_ID"))->AsInteger(),
                                              instelling, 1, S("noodtelefoon"));
    }
}

// Recomputes the enabling of the card's actions from the record, the user's rights and the school.
// It is called on scrolling, on a changed address and on a new master, so it must stay free of
// side effects on the data.
void TLeerlingFicheForm::UpdateActions()
{
    // Nothing can be looked up by name before BuildActions has run.
    if (FActions.isEmpty())
        return;
    const bool open = FCDSLeerlingFiche->Active() && !FCDSLeerlingFiche->IsEmpty();
    for (const char* name : {"AMail", "AMailPrive"}) {
        const QString field = S(name) == QLatin1String("AMail") ? S("LL_EMAIL") : S("LL_EMAILPRIVE");
        Action(S(name))->setEnabled(open && TQumoEmail::ValidEmail(FCDSLeerlingFiche->FieldByName(field)->AsString()));
    }
    // The photo store is asked last, so it is left alone when no record is open or the pupil has
    // no photo name.
    const bool foto = open && !FCDSLeerlingFiche->FieldByName(S("LL_FOTO"))->AsString().trimmed().isEmpty()
                      && FFotoMgr->CheckFotoKast();
    Action(S("ADownloadFoto"))->setEnabled(foto && FFotoMgr->AllowDownload());
    Action(S("AUploadFoto"))->setEnabled(foto && FFotoMgr->AllowUpload());
    // The department's register: a right beyond reading, and a school.
    const bool recht = CanInsert() || CanEdit() || CanDelete();
    // The consultations and the removal pass a school id along, so without a school source they
    // are disabled whatever the rights.
    const bool school = FSchoolSource != nullptr;
    for (const TRaadpleging& r : cEigen)
        Action(S(r.Action))->setEnabled(recht && school);
    for (const TRaadpleging& r : cScholen)
        Action(S(r.Action))->setEnabled(recht && school);
    Action(S("ARPInternaatAlles"))->setEnabled(recht && school);
    Action(S("ADiscimusComm"))->setEnabled(recht && school);
    // Removing the pupil asks for the delete right itself; the right to insert or edit, enough for
    // the consultations, does not suffice.
    Action(S("ALLUitDiscimus"))->setEnabled(CanDelete() && school);
}

void TLeerlingFicheForm::MailTo(const QString& field)
{
    const QString adres = FCDSLeerlingFiche->FieldByName(field)->AsString().trimmed();
    // An empty or malformed address ends the action without a message.
    if (!TQumoEmail::ValidEmail(adres))
        return;
    Desktop::OpenMail(adres);
}

void TLeerlingFicheForm::ADownloadFotoExecute()
{
    const bool ok = FFotoMgr->DownloadFromKast();
    Leerling::Utils::ToonFotoResultaat(ok,
                                       S("De leerling foto werd met succes uit de kast gekopiëerd"), *FFotoMgr);
    // The local file is new only after a successful copy, so only then is the picture drawn again.
    // An upload leaves the local file as it was and needs no redraw.
    if (ok)
        FotoTonen();
}

void TLeerlingFicheForm::AUploadFotoExecute()
{
    Leerling::Utils::ToonFotoResultaat(FFotoMgr->UploadToKast(),
                                       S("De leerling foto werd met succes naar de kast gekopiëerd"), *FFotoMgr);
}

void TLeerlingFicheForm::ADiscimusCommExecute()
{
    // The overview is selected by school as well as by pupil, so without a school the user is told
    // how to open the card from one.
    if (FSchoolSource == nullptr) {
        Qumodlg::MessageDlg(S("Kon de juiste school niet vaststellen, open de leerlingfiche via\r\n"
                              "Leerlingen > Steekkaarten > Overzicht per instelling."),
                            mtWarning, {mbOK});
        return;
    }
    // Pupil 12 in school 7 gives the parameter string "LL_ID=12,SC_ID=7". The title puts the first
    // name before the surname, the reverse of the titles in Raadpleeg.
    Leerling::Utils::ToonDepartementCalls(
        this,
        Sysutils::Format(S("Discimus communicatie voor leerling %s %s"),
                         {FCDSLeerlingFiche->FieldByName(S("LL_VOORNAAM"))->AsString(),
                          FCDSLeerlingFiche->FieldByName(S("LL_NAAM"))->AsString()}),
        S(cCallsProvider),
        S("LL_ID=%1,SC_ID=%2").arg(FCDSLeerlingFiche->FieldByName(S("LL_ID"))->AsInteger()).arg(MasterID(S("SC_ID"))));
}

// Returns the first number that passes the check, with the national number preferred over the bis
// number. If the first is filled in but invalid, the second still gets its chance; with neither
// valid the result is empty.
QString TLeerlingFicheForm::LeerlingINSZ() const
{
    for (const char* name : {"LL_RIJKSREGISTERNR", "LL_BISNUMMER"}) {
        const QString nummer = FCDSLeerlingFiche->FieldByName(S(name))->AsString().trimmed();
        if (!nummer.isEmpty() && TINSZ::ControleINSZNummer(nummer).ValidINSZNummer)
            return nummer;
    }
    return QString();
}

// Opens the live consultation for the current pupil. Both kinds of dialog share a base class, so
// only their creation differs and centring and showing are common.
void TLeerlingFicheForm::Raadpleeg(int taak, const QString& titel, bool internaat)
{
    if (!FCDSLeerlingFiche->Active() || FCDSLeerlingFiche->IsEmpty())
        return;
    const QString tekst = Sysutils::Format(titel, {FCDSLeerlingFiche->FieldByName(S("LL_NAAM"))->AsString(),
                                                   FCDSLeerlingFiche->FieldByName(S("LL_VOORNAAM"))->AsString()});
    const int pupil = FCDSLeerlingFiche->FieldByName(S("LL_ID"))->AsInteger();
    TDiscimusLiveDialogBase* dialog = nullptr;
    // The int is cast back to one of two enums on the strength of this flag alone, so a caller
    // must pass the flag that belongs to its task.
    if (internaat)
        dialog = TRaadPleegDiscimusInternaatDialog::CreateWithINSZ(this, pupil, MasterID(S("SC_ID")), MasterID(S("IS_ID")),
                                                                   tekst, TDiscimusInternaatLiveCallTaak(taak),
                                                                   LeerlingINSZ());
    else
        dialog = TRaadPleegDiscimusDialog::CreateWithINSZ(this, pupil, MasterID(S("SC_ID")), MasterID(S("IS_ID")), tekst,
                                                          TDiscimusLiveCallTaak(taak), LeerlingINSZ());
    Leerling::Utils::CentreOn(dialog, this);
    dialog->ShowModal();
}

void TLeerlingFicheForm::ALLUitDiscimusExecute()
{
    const QString tekst = Sysutils::Format(S("%s %s (%s)"), {FCDSLeerlingFiche->FieldByName(S("LL_VOORNAAM"))->AsString(),
                                                             FCDSLeerlingFiche->FieldByName(S("LL_NAAM"))->AsString(),
                                                             FCDSLeerlingFiche->FieldByName(S("LL_RIJKSREGISTERNR"))->AsString()});
    // Created through the form manager by its registered name, so the result has to be cast to
    // reach Init. The QPointer turns null by itself should the form be deleted elsewhere.
    QPointer<TQumoForm> form = FormManager().CreateForm(this, S("TLeerlingUitDiscimusWizardForm"), nullptr, GetConnection());
    auto* wizard = dynamic_cast<TLeerlingUitDiscimusWizardForm*>(form.data());
    // Covers both a form that was not created and one of another type.
    if (!wizard)
        return;
    // If Init fails, the wizard is never shown and so would never be closed; it is deleted here
    // before the exception travels on.
    try {
        wizard->Init(DMQumo(), FCDSLeerlingFiche->FieldByName(S("LL_ID"))->AsInteger(), MasterID(S("IS_ID")),
                     MasterID(S("SC_ID")), tekst);
    } catch (...) {
        delete wizard;
        throw;
    }
    Leerling::Utils::CentreOn(form, this);
    form->ShowModal();
}

// Supplies the reports with the ids they select on. The four names are always present: for a card
// opened outside any browser, IS_ID, SC_ID and KL_ID are -1 and LL_ID is the current pupil.
void TLeerlingFicheForm::GetPrintParams(QStringList& params)
{
    TDataSource* instelling = FindDataSourceInChain(MasterBrowserSource(), S("IS_ID"));
    QString isID = S("-1");
    QString scID = S("-1");
    if (instelling != nullptr && instelling->DataSet() != nullptr) {
        isID = QString::number(MasterID(S("IS_ID")));
        // The school is taken from the institution's own record and not searched for in the chain,
        // so it stays -1 when that dataset has no SC_ID column.
        if (TField* sc = instelling->DataSet()->FindField(S("SC_ID")))
            scID = sc->IsNull() ? S("-1") : sc->AsString();
    }
    params << S("IS_ID=") + isID << S("SC_ID=") + scID << S("KL_ID=%1").arg(MasterID(S("KL_ID")))
           << S("LL_ID=%1").arg(FCDSLeerlingFiche->Active() ? FCDSLeerlingFiche->FieldByName(S("LL_ID"))->AsInteger() : -1);
}

void TLeerlingFicheForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // The base class handles the new form first. After that, both the form's type and the link's
    // name must match before the pupil is handed over.
    TQumoDBForm::DoCreateLinkForm(form, link);
    // The wizard starts on this pupil.
    if (auto* wizard = dynamic_cast<TInschrijvingsWizardForm*>(&form);
        wizard != nullptr && link.Name == QLatin1String("Inschrijfwizard") && FCDSLeerlingFiche->Active())
        wizard->UseLeerling(FCDSLeerlingFiche->FieldByName(S("LL_ID"))->AsInteger());
}

void TLeerlingFicheForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Written to the fixed section and not to the one passed in, because the values are shared and
    // the preferences page writes to that same section.
    ini.WriteBool(S(cSection), S("ToonRijksregnr"), ToonRijksregnr());
    ini.WriteBool(S(cSection), S("ControleRijksregnr"), ControleRijksregnr());
    ini.WriteBool(S(cSection), S("ToonFoto"), ToonFoto());
}

void TLeerlingFicheForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // A key that is not in the file yet counts as on, the same default as in the constructor.
    ToonRijksregnr() = ini.ReadBool(S(cSection), S("ToonRijksregnr"), true);
    ControleRijksregnr() = ini.ReadBool(S(cSection), S("ControleRijksregnr"), true);
    ToonFoto() = ini.ReadBool(S(cSection), S("ToonFoto"), true);
    // The controls already exist, so the restored settings are applied to them at once. The number
    // check needs no such step, as ControleINSZ reads its setting on each use.
    RijksregisterOnleesbaar();
    FotoTonen();
}

// --- the preferences page -------------------------------------------------------------

TLLFichePrefsFrame::TLLFichePrefsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    // Must be the section DoRestoreQumoFormSettings reads, or choices saved here would not come
    // back.
    SetSection(S(cSection));
    CBToonRijksregnr = new QCheckBox(S("&Tonen rijksregisternummer"), this);
    CBToonRijksregnr->setObjectName(S("CBToonRijksregnr"));
    CBControleRijksregnr = new QCheckBox(S("&Controle op rijksregisternummer"), this);
    CBControleRijksregnr->setObjectName(S("CBControleRijksregnr"));
    CBToonFoto = new QCheckBox(S("&Foto tonen"), this);
    CBToonFoto->setObjectName(S("CBToonFoto"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBToonRijksregnr);
    layout->addWidget(CBControleRijksregnr);
    layout->addWidget(CBToonFoto);
    layout->addStretch();
}

TLLFichePrefsFrame::~TLLFichePrefsFrame() = default;

QString TLLFichePrefsFrame::GetTabCaption()
{
    return S("Leerling Fiche");
}

void TLLFichePrefsFrame::Load()
{
    CBToonRijksregnr->setChecked(TLeerlingFicheForm::ToonRijksregnr());
    CBControleRijksregnr->setChecked(TLeerlingFicheForm::ControleRijksregnr());
    CBToonFoto->setChecked(TLeerlingFicheForm::ToonFoto());
}

// Compares with the settings in force and not with the ini file, so a box ticked and unticked
// again counts as unchanged.
bool TLLFichePrefsFrame::Modified()
{
    return CBToonRijksregnr->isChecked() != TLeerlingFicheForm::ToonRijksregnr()
           || CBControleRijksregnr->isChecked() != TLeerlingFicheForm::ControleRijksregnr()
           || CBToonFoto->isChecked() != TLeerlingFicheForm::ToonFoto();
}

void TLLFichePrefsFrame::Save()
{
    // The shared variables are set first, because both the writes and the refresh of the card
    // below read from them.
    TLeerlingFicheForm::ToonRijksregnr() = CBToonRijksregnr->isChecked();
    TLeerlingFicheForm::ControleRijksregnr() = CBControleRijksregnr->isChecked();
    TLeerlingFicheForm::ToonFoto() = CBToonFoto->isChecked();
    WriteBool(S("ToonRijksregnr"), TLeerlingFicheForm::ToonRijksregnr());
    WriteBool(S("ControleRijksregnr"), TLeerlingFicheForm::ControleRijksregnr());
    WriteBool(S("ToonFoto"), TLeerlingFicheForm::ToonFoto());
    // With no card behind the page there is nothing to refresh, and the choices are only stored.
    if (auto* fiche = FormAs<TLeerlingFicheForm>()) {
        fiche->RijksregisterOnleesbaar();
        fiche->FotoTonen();
    }
}

// --- the VT status tab ------------------------------------------------------------------

TLeerlingVTStatuutForm::TLeerlingVTStatuutForm(QWidget* parent)
    : TVTStatuutBaseform(parent)
{
    // The card reaches this form through its VT-Statuut link, which InitDataModule makes available
    // only under certain database parameters. The behaviour comes from the base class; just the
    // caption is set here.
    SetCaption(S("Leerling: VT-statuut"));
}

TLeerlingVTStatuutForm::~TLeerlingVTStatuutForm() = default;
