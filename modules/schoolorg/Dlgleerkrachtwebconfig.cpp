/*
 * Edits the settings of one website, kept as two ini texts in its record (WW_CONFIG and WW_EXTRA)
 * plus rows for the chosen campuses. LoadWebsite has to run before the dialog is used: it opens
 * the data sets, leaves the cursor on the website's record and fills the screen from both texts.
 * OK first runs the checks, then writes the screen back into the stored texts and posts the
 * record. Campus changes wait in their own client data set until ScreenToConfig applies them, just
 * before the campus ids are copied into the ini text.
 */
#include "Dlgleerkrachtwebconfig.h"

#include "Schermdelen.h"
#include "Schoolorgutils.h"
#include "Basescreenstypes.h"
#include "Framailsettings.h"
#include "Frasmtpsettings.h"
#include "MSGraphTypes.h"
#include "comn/Contactvalidation.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"
#include "rtl/Textutils.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>


namespace {

constexpr auto cWebsitesProvider = "DSPQumoWebsites";
constexpr auto cCampussenProvider = "DSPCampussen";
constexpr auto cDetailsProvider = "DSPQUMOWEBSITEDETAILS";
// Goes into WWD_BRONTYPE in AddCampus and serves as the Brontype parameter in LoadWebsite. Both
// must use the same value, or added campuses would not come back at the next load.
constexpr int cBronCampus = 0;

// Section names inside the stored texts: Printing, Reservaties and LVSMailSMTP belong to
// WW_CONFIG, ReservatieMailConfig to WW_EXTRA. Renaming one cuts the dialog off from settings that
// are already stored.
const QString cPrinting = QStringLiteral("Printing");
const QString cReservaties = QStringLiteral("Reservaties");
const QString cMailConfig = QStringLiteral("ReservatieMailConfig");
const QString cSmtpSection = QStringLiteral("LVSMailSMTP");

// Reads one mail template from its own section. Absent keys give an empty subject and message,
// plain text and no BCC, so a website without stored templates still loads.
void ReadMailConfig(TCustomIniFile& ini, const QString& section, TMailConfig& config)
{
    config.SetSubject(ini.ReadString(section, S("Subject"), QString()));
    // Reverses WriteMailConfig: base64 to bytes, then bytes to text as UTF-8. Base64 is plain
    // ASCII, so toLatin1 loses nothing.
    config.SetMsg(QString::fromUtf8(QByteArray::fromBase64(ini.ReadString(section, S("Msg"), QString()).toLatin1())));
    // The content type is stored as the number of its enum value, so renumbering TContentType
    // would change the meaning of stored templates.
    config.SetContentType(TContentType(ini.ReadInteger(section, S("ContentType"), int(ctTextPlain))));
    config.SetMailInBCC(ini.ReadBool(section, S("MailInBCC"), false));
}

// Has to mirror ReadMailConfig key by key. As an example of the encoding, a message of "a", a line
// feed and "b" is stored as YQpi, on one line.
void WriteMailConfig(TCustomIniFile& ini, const QString& section, const TMailConfig& config)
{
    ini.WriteString(section, S("Subject"), config.Subject());
    // The message keeps its line breaks: base64 in the one-line ini value.
    ini.WriteString(section, S("Msg"), QString::fromLatin1(config.Msg().toUtf8().toBase64()));
    ini.WriteInteger(section, S("ContentType"), int(config.ContentType()));
    ini.WriteBool(section, S("MailInBCC"), config.MailInBCC());
}
constexpr auto cTenantsProvider = "DSPO365AzureAD";
constexpr auto cDomeinenProvider = "DSPO365SelectADDomains";
constexpr int cJobMailViaTenant = 481;
// Put in front of error texts about reminders, so that the user knows which tab to look at.
const char* const cHerinnering = "Reservaties - herinneringsmails: ";

// Copies the texts out in list order, so callers can loop over them without touching the widget's
// items.
QStringList ListItems(QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Replaces the list's contents. Clearing first matters when a second website is loaded, as its
// addresses would otherwise be added to the earlier ones. The text "a,b" gives two rows.
void SetListItems(QListWidget* list, const QString& commaText)
{
    list->clear();
    TStringList items;
    items.SetCommaText(commaText);
    for (int i = 0; i < items.Count(); ++i)
        list->addItem(items[i]);
}

// Counterpart of SetListItems: goes through TStringList on both sides so that quoting and
// separators match when the value is read back.
QString CommaText(QListWidget* list)
{
    TStringList items;
    for (const QString& item : ListItems(list))
        items.Add(item);
    return items.CommaText();
}

const char* const cVersieTekst = "Voor nieuwe configuraties moet platform versie minstens 2 zijn.\r\nWerk je niet met het "
                                 "printplatform, gebruik dan de knop:\r\n\"Alle printplatform settings leegmaken\" op "
                                 "het tabblad printplatform";

QCheckBox* Check(QWidget* parent, const char* name, const char* caption)
{
    auto* box = Named<QCheckBox>(S(name), S(caption), parent);
    return box;
}

// For several of these boxes the row number itself is stored in the ini text, so new choices
// belong at the end of the list; inserting one higher up would shift the meaning of saved values.
QComboBox* Combo(QWidget* parent, const char* name, std::initializer_list<const char*> items)
{
    auto* box = Named<QComboBox>(S(name), parent);
    for (const char* item : items)
        box->addItem(S(item));
    // Qt selects row 0 when the first item enters an empty box. The reset therefore comes after
    // the loop, so that "nothing chosen" stays distinct from the first choice.
    box->setCurrentIndex(-1);
    return box;
}

} // namespace

namespace Structuurconst {

// The switch has no default, which lets the compiler warn when an enum value is added without a
// text. A number outside the enum falls through to the empty string.
QString TypePrinterDesc(TPrintPlatform platform)
{
    switch (platform) {
    case TPrintPlatform::onbekend:
        return S("Onbekend");
    case TPrintPlatform::qumo:
        return S("Qumo");
    case TPrintPlatform::canon:
        return S("Canon");
    case TPrintPlatform::ricoh:
        return S("Ricoh");
    case TPrintPlatform::papercut:
        return S("Papercut");
    }
    return QString();
}

// Decides what the platform box offers. A stored onbekend or qumo is not in the box, so
// ConfigToScreen finds no row for it and shows no selection.
bool IsSelectablePrintPlatform(TPrintPlatform platform)
{
    return platform == TPrintPlatform::canon || platform == TPrintPlatform::ricoh || platform == TPrintPlatform::papercut;
}

} // namespace Structuurconst

// Builds the widgets and wires the buttons, without opening a data set. The data sets get their
// connection and their parameters in LoadWebsite.
TLeerkrachtWebConfigDialog::TLeerkrachtWebConfigDialog(QWidget* parent)
    : TQumoForm(parent)
{
    FCDSWebsite = CreateClientDataSet(S(cWebsitesProvider));
    FCDSCampussen = CreateClientDataSet(S(cCampussenProvider));
    FCDSGeselecteerd = CreateClientDataSet(S(cDetailsProvider));
    FCDSTenants = CreateClientDataSet(S(cTenantsProvider));
    FCDSTenants->SetReadOnly(true);
    SetCaption(S("Leerkracht Webconfiguratie"));
    FCDSCampussen->SetReadOnly(true);
    // With auto commit off, added and removed campuses stay in the client data set until
    // ScreenToConfig calls ApplyUpdates; leaving through Annuleren never reaches that call.
    FCDSGeselecteerd->SetAutoCommit(false);
    // A selected row holds just the campus id in WWD_BRON_FK. Code and description are looked up
    // through CA_ID in the campus data set, which is why LoadWebsite opens that one first.
    FCDSGeselecteerd->AddLookupField(S("Code"), TFieldType::ftString, 10, S("WWD_BRON_FK"), FCDSCampussen,
                                     S("CA_ID"), S("CA_CODE"));
    FCDSGeselecteerd->AddLookupField(S("Omschrijving"), TFieldType::ftString, 50, S("WWD_BRON_FK"),
                                     FCDSCampussen, S("CA_ID"), S("CA_OMSCHRIJVING"));
    // Runs after the data set opens, when its fields exist. Hides the keys and bookkeeping columns
    // so that the grid keeps to what a user recognises.
    FCDSGeselecteerd->AfterOpen = [](TDataSet& ds) {
        ds.HideFields({"WWD_ID", "WWD_QUMOWEBSITE_FK", "WWD_BRONTYPE", "WWD_BRON_FK", "WWD_FLAGS", "WWD_VERANDERDDOOR",
                       "WWD_VERANDERDOP"});
    };
    FCDSCampussen->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"CA_CODE", "Code"}, {"CA_OMSCHRIJVING", "Omschrijving"}});
        // Works the other way round from the handler above: whatever columns the provider returns,
        // just code and description stay visible.
        for (int i = 0; i < ds.FieldCount(); ++i) {
            const QString name = ds.Fields(i)->FieldName();
            ds.Fields(i)->SetVisible(name == QLatin1String("CA_CODE") || name == QLatin1String("CA_OMSCHRIJVING"));
        }
    };
    // The dialog owns the data sources; the grids further down get a bare pointer to them.
    FDSCampussen = std::make_unique<TDataSource>(FCDSCampussen);
    FDSGeselecteerd = std::make_unique<TDataSource>(FCDSGeselecteerd);

    auto* tabs = Named<QTabWidget>(S("PCConfig"), this);

    // --- print platform
    auto* print = Named<QWidget>(S("TSPrintplatform"), tabs);
    auto* algemeen = new QGroupBox(S("Algemeen"), print);
    auto* algemeenLayout = new QFormLayout(algemeen);
    FCBPlatform = Named<QComboBox>(S("CBPlatform"), algemeen);
    // Offers canon, ricoh and papercut, with the enum number as item data. That number is what
    // gets stored, so the row order here may change without affecting saved settings.
    for (TPrintPlatform p : {TPrintPlatform::onbekend, TPrintPlatform::qumo, TPrintPlatform::canon,
                             TPrintPlatform::ricoh, TPrintPlatform::papercut})
        if (Structuurconst::IsSelectablePrintPlatform(p))
            FCBPlatform->addItem(Structuurconst::TypePrinterDesc(p), int(p));
    FCBPlatform->setCurrentIndex(-1);
    algemeenLayout->addRow(S("Soort platform"), FCBPlatform);
    FEPrintUserID = Named<QLineEdit>(S("EPrintUserID"), algemeen);
    algemeenLayout->addRow(S("Print user ID"), FEPrintUserID);
    FCBVersie = Combo(algemeen, "CBVersie", {"1", "2"});
    algemeenLayout->addRow(S("Platform versie"), FCBVersie);
    FCKAutoExport = Check(algemeen, "CKAutoExport", "Automatische export toestaan");
    algemeenLayout->addRow(QString(), FCKAutoExport);
    FCKStaffPrint = Check(algemeen, "CKStaffPrint", "Alle personeelsleden mogen alle klassen printen");
    algemeenLayout->addRow(QString(), FCKStaffPrint);
    auto* clear = Schermdelen::Knop(algemeen, S("Alle printplatform settings leegmaken"), "BPrintLeegmaken",
                                    [this] { ClearPrintSettings(); });
    algemeenLayout->addRow(QString(), clear);

    auto* export_ = new QGroupBox(S("Export basedata"), print);
    auto* exportLayout = new QFormLayout(export_);
    FCBFormaat = Combo(export_, "CBFormaat", {"XML"});
    exportLayout->addRow(S("Formaat"), FCBFormaat);
    // These texts run from 1 and the rows from 0: card type 4 sits in row 3. ConfigToScreen
    // subtracts one for that reason.
    FCBKaartType = Combo(export_, "CBKaartType", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    exportLayout->addRow(S("Exporteer kaarten type"), FCBKaartType);
    // Saved by row number as PrinterUserSource, so the order of these texts is part of the stored
    // format.
    FCBLDAPLogin = Combo(export_, "CBLDAPLogin",
                         {"Email fiche, user als reserve", "User, email fiche als reserve", "Roepnaam.naam",
                          "Office SMTP adres", "Office username", "Geen LDAP user in export"});
    exportLayout->addRow(S("Hoe LDAP login samenstellen"), FCBLDAPLogin);
    // Also saved by row number. CheckOK tests for row 1, the Office username, and then asks for an
    // LDAP ID; moving the rows means changing that test.
    FCBHostLogin = Combo(export_, "CBHostLogin", {"Geen hostlogin in export", "Office username zonder scheidingstekens"});
    exportLayout->addRow(S("Hoe Hostlogin samenstellen"), FCBHostLogin);
    FCKUTF8 = Check(export_, "CKUTF8", "Expliciet omzetten naar UTF8");
    exportLayout->addRow(QString(), FCKUTF8);
    // Two radio buttons under one parent exclude each other in Qt, so they need no button group.
    // Other radio buttons added directly under export_ would join the same exclusion.
    FRBDecimaal = Named<QRadioButton>(S("RBDecimaal"), S("decimaal"), export_);
    FRBHexadecimaal = Named<QRadioButton>(S("RBHexadecimaal"), S("Hexadecimaal"), export_);
    FRBHexadecimaal->setChecked(true);
    auto* kaartRij = new QHBoxLayout();
    kaartRij->addWidget(FRBDecimaal);
    kaartRij->addWidget(FRBHexadecimaal);
    exportLayout->addRow(QString(), kaartRij);
    FCKO365 = Check(export_, "CKO365", "Gebruik O365 mailadres in smtp");
    exportLayout->addRow(QString(), FCKO365);
    FCKStaff = Check(export_, "CKStaff", "Stafmedewerkers opnemen in export");
    exportLayout->addRow(QString(), FCKStaff);
    FELDAPID = Named<QLineEdit>(S("ELDAPID"), export_);
    exportLayout->addRow(S("Extern systeem LDAP ID"), FELDAPID);
    FLBExtraCC = Named<QListWidget>(S("LBExtraCC"), export_);
    auto* ccAdd = Named<QPushButton>(S("BExtraCCToevoegen"), S("+"), export_);
    // Cancelling the question or entering blanks adds nothing. Other text is added trimmed; its
    // form and any duplicates are not checked here.
    connect(ccAdd, &QPushButton::clicked, this, Guarded([this] {
                QString value;
                if (Qumodlg::InputQuery(S("Bijvoorbeeld 800.Examens "),
                                        S("Geef een extra kostenplaats op, cijfer.omschrijving"), value) &&
                    !value.trimmed().isEmpty())
                    FLBExtraCC->addItem(value.trimmed());
            }));
    auto* ccDel = Named<QPushButton>(S("BExtraCCVerwijderen"), S("-"), export_);
    // Deleting a QListWidgetItem also takes it out of its list. Without a current row the pointer
    // is null and nothing happens.
    connect(ccDel, &QPushButton::clicked, this, Guarded([this] {
        if (QListWidgetItem* item = FLBExtraCC->currentItem())
            delete item;
    }));
    auto* ccRij = new QHBoxLayout();
    ccRij->addWidget(FLBExtraCC, 1);
    auto* ccKnoppen = new QVBoxLayout();
    ccKnoppen->addWidget(ccAdd);
    ccKnoppen->addWidget(ccDel);
    ccKnoppen->addStretch();
    ccRij->addLayout(ccKnoppen);
    exportLayout->addRow(S("Extra kostenposten"), ccRij);
    auto* printLayout = new QHBoxLayout(print);
    printLayout->addWidget(algemeen);
    printLayout->addWidget(export_);
    tabs->addTab(print, S("Printplatform"));

    // --- reservations
    auto* reservaties = Named<QWidget>(S("TSReservaties"), tabs);
    auto* campusGrid = Schermdelen::Grid(reservaties, "GRCampussen", FDSCampussen.get());
    auto* gekozenGrid = Schermdelen::Grid(reservaties, "GRGeselecteerd", FDSGeselecteerd.get());
    auto* add = Schermdelen::Knop(reservaties, S(">"), "BCampusToevoegen", [this] { AddCampus(); });
    auto* remove = Schermdelen::Knop(reservaties, S("<"), "BCampusVerwijderen", [this] { RemoveCampus(); });
    auto* pijlen = new QVBoxLayout();
    pijlen->addStretch();
    pijlen->addWidget(add);
    pijlen->addWidget(remove);
    pijlen->addStretch();
    auto* resLayout = new QHBoxLayout(reservaties);
    auto* beschikbaar = new QGroupBox(S("Beschikbare campussen"), reservaties);
    (new QVBoxLayout(beschikbaar))->addWidget(campusGrid);
    auto* geselecteerd = new QGroupBox(S("Geselecteerde campussen"), reservaties);
    (new QVBoxLayout(geselecteerd))->addWidget(gekozenGrid);
    resLayout->addWidget(beschikbaar, 1);
    resLayout->addLayout(pijlen);
    resLayout->addWidget(geselecteerd, 1);
    tabs->addTab(reservaties, S("Reservaties"));

    // --- mails of the pupil follow-up
    auto* mails = Named<QTabWidget>(S("TSMailsVolgsysteem"), tabs);
    // Made before the six mail frames because their Init takes a pointer to it.
    FSMTPFrame = Named<TSMTPSettingsFrame>(S("FRSMTP"), mails);
    FSMTPFrame->Init(S("Test connectie interventiemail"));
    mails->addTab(FSMTPFrame, S("SMTP Settings"));
    struct TTemplate { const char* Titel; TMailFieldsSet Velden; const char* Test; const char* Tab; };
    // Row i here, FMailFrames[i] and MailNames()[i] describe the same mail. Row 1, for instance,
    // is the staff mail of an intervention and goes with LVSLIMailLeerkracht. Reordering one of
    // the three alone would load and save a template under another mail's section.
    const TTemplate templates[6] = {
        {"Mail interventie ouder", cMailFieldsInterventie, "Test mail interventie ouders", "Interventies - Ouder"},
        {"Mail interventie personeel", cMailFieldsInterventie, "Test mail interventie personeel", "Interventies - Personeelslid"},
        {"Mail interventie leerling", cMailFieldsInterventie, "Test mail interventie leerling", "Interventies - Leerling"},
        {"Mail begeleiding ouder", cMailFieldsBegeleiding, "Test mail begeleiding Ouder", "Begeleidingen - Ouder"},
        {"Mail begeleiding leerling", cMailFieldsBegeleiding, "Test mail begeleiding leerling", "Begeleidingen - Leerling"},
        {"Mail begeleiding personeel", cMailFieldsBegeleiding, "Test mail begeleiding personeel", "Begeleidingen - Personeelslid"}};
    for (int i = 0; i < 6; ++i) {
        // The section name doubles as the widget's object name with FR in front, so frame 0 is
        // called FRLVSLIMailOuders.
        FMailFrames[i] = Named<TMailSettingsFrame>(S("FR") + MailNames().at(i), mails);
        FMailFrames[i]->Init(S(templates[i].Titel), templates[i].Velden, S(templates[i].Test), FSMTPFrame);
        mails->addTab(FMailFrames[i], S(templates[i].Tab));
    }
    tabs->addTab(mails, S("Mails volgsysteem"));

    // --- reminder mails of the reservations
    auto* herinnering = Named<QWidget>(S("TSHerinneringsmails"), tabs);
    auto* herLayout = new QFormLayout(herinnering);
    FCBTenant = Named<QComboBox>(S("CBTenant"), herinnering);
    herLayout->addRow(S("Mail versturen met een account uit tenant"), FCBTenant);
    FCKMailActief = Check(herinnering, "CKMailActief", "Actief voor deze website");
    herLayout->addRow(QString(), FCKMailActief);
    FEAfzender = Named<QLineEdit>(S("EAfzender"), herinnering);
    herLayout->addRow(S("Account afzender"), FEAfzender);
    FCKVerzonden = Check(herinnering, "CKVerzonden", "Mail bewaren in verzonden items afzender");
    herLayout->addRow(QString(), FCKVerzonden);
    FCBVersturenNaar = Combo(herinnering, "CBVersturenNaar",
                             {"Alle gekende Office 365 accounts van het personeelslid", "Adres op de personeelsfiche",
                              "Beide"});
    herLayout->addRow(S("Mail versturen naar"), FCBVersturenNaar);
    FEReply = Named<QLineEdit>(S("EReply"), herinnering);
    herLayout->addRow(S("Reply adres"), FEReply);
    FEAfsluiter = Named<QPlainTextEdit>(S("EAfsluiter"), herinnering);
    herLayout->addRow(S("Afsluitende tekst (mag html bevatten)"), FEAfsluiter);
    FENieuwAdres = Named<QLineEdit>(S("ENieuwAdres"), herinnering);
    FENieuwAdres->setPlaceholderText(S("geef toe te voegen mailadres"));
    // The pages of this tab widget are the list widgets themselves, without a container around
    // them. The add and remove buttons depend on that, since they take the current page as the
    // list to work on.
    auto* ontvangers = Named<QTabWidget>(S("PCOntvangers"), herinnering);
    FLBCC = Named<QListWidget>(S("LBCC"), ontvangers);
    FLBBCC = Named<QListWidget>(S("LBBCC"), ontvangers);
    ontvangers->addTab(FLBCC, S("CC naar"));
    ontvangers->addTab(FLBBCC, S("BCC naar"));
    auto* adresToevoegen =
        Named<QPushButton>(S("BAdresToevoegen"), S("Toevoegen aan actieve lijst"), herinnering);
    // The open tab is looked up at the moment of the click: BCC when that page is in front,
    // otherwise CC.
    connect(adresToevoegen, &QPushButton::clicked, this,
            Guarded([this, ontvangers] { AddAdres(ontvangers->currentWidget() == FLBBCC); }));
    auto* adresVerwijderen =
        Named<QPushButton>(S("BAdresVerwijderen"), S("Geselecteerd adres verwijderen"), herinnering);
    // Needs no access to the dialog: the cast turns the open page into its list, and the item is
    // deleted just when a row is current.
    connect(adresVerwijderen, &QPushButton::clicked, this, Guarded([ontvangers] {
        auto* list = qobject_cast<QListWidget*>(ontvangers->currentWidget());
        if (list && list->currentItem())
            delete list->currentItem();
    }));
    auto* adresRij = new QHBoxLayout();
    adresRij->addWidget(FENieuwAdres, 1);
    adresRij->addWidget(adresToevoegen);
    adresRij->addWidget(adresVerwijderen);
    herLayout->addRow(S("Ontvangers"), adresRij);
    herLayout->addRow(QString(), ontvangers);
    auto* testMail = Schermdelen::Knop(herinnering, S("Test mail"), "BTestMail", [this] { TestMail(); });
    // The test button follows the tenant box, including the clearing and refilling done by
    // LoadWebsite, since those change the index too.
    connect(FCBTenant, &QComboBox::currentIndexChanged, testMail,
            [this, testMail] { testMail->setEnabled(FCBTenant->currentIndex() >= 0); });
    // Set by hand because the signal is sent on a change of index, and the box is still empty at
    // this point.
    testMail->setEnabled(false);
    herLayout->addRow(QString(), testMail);
    tabs->addTab(herinnering, S("Herinneringsmails"));

    auto* ok = Named<QPushButton>(S("BOK"), S("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, Guarded([this] { OKClick(); }));
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("Annuleren"), this);
    // Closes without writing: the ini texts have not been touched and the campus changes have not
    // been applied.
    connect(annuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    auto* knoppen = new QHBoxLayout();
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(knoppen);
}

TLeerkrachtWebConfigDialog::~TLeerkrachtWebConfigDialog() = default;

// Fills the dialog for one website and can be called again for another. Raises an error when the
// id is not in the data set, before anything is put on the screen.
void TLeerkrachtWebConfigDialog::LoadWebsite(int websiteID)
{
    // Set first because ConfigToScreen passes this id along to read the SMTP settings, and
    // AddCampus, CheckOK and ScreenToConfig use it later.
    FWebsiteID = websiteID;
    // Closing first makes a repeated call fetch fresh data on the current connection instead of
    // keeping the previous website's rows.
    for (TQumoClientDataSet* ds : {FCDSWebsite, FCDSCampussen, FCDSGeselecteerd}) {
        ds->Close();
        ds->SetConnection(GetConnection());
    }
    FCDSWebsite->Open();
    // Locate does more than test: it leaves the cursor on the website's record. The reads below
    // and the Edit and Post in OKClick work on that current record, so nothing in between may move
    // it.
    if (!FCDSWebsite->Locate(S("WW_ID"), websiteID))
        Qumoutils::RaiseClientError(S("Website %d niet gevonden"), {websiteID});
    FCDSCampussen->Open();
    // Both parameters have to be set before Open, as they determine which website's campus rows
    // are fetched.
    FCDSGeselecteerd->ParamByName(S("WW_ID"))->SetValue(websiteID);
    FCDSGeselecteerd->ParamByName(S("Brontype"))->SetValue(cBronCampus);
    FCDSGeselecteerd->Open();
    // An ini object without a file name, used purely in memory to take the stored text apart.
    TMemIniFile ini{QString()};
    ini.SetText(FCDSWebsite->FieldByName(S("WW_CONFIG"))->AsString());
    ConfigToScreen(ini);
    FCDSTenants->Close();
    FCDSTenants->SetConnection(GetConnection());
    FCDSTenants->Open();
    // The tenant box is filled before ExtraToScreen runs, because that method looks up the stored
    // tenant among these items. The item data holds AAD_ID, the value that is stored.
    FCBTenant->clear();
    for (FCDSTenants->First(); !FCDSTenants->Eof(); FCDSTenants->Next())
        FCBTenant->addItem(FCDSTenants->FieldByName(S("AAD_TENANT"))->AsString(),
                           FCDSTenants->FieldByName(S("AAD_ID"))->AsInteger());
    // Undoes Qt's automatic choice of the first row, so that no tenant appears chosen unless the
    // settings name one.
    FCBTenant->setCurrentIndex(-1);
    TMemIniFile extra{QString()};
    extra.SetText(FCDSWebsite->FieldByName(S("WW_EXTRA"))->AsString());
    ExtraToScreen(extra);
}

// Built once, on the first call, and shared from then on. These names are ini sections in
// WW_EXTRA, and their order is tied to the mail frames set up in the constructor.
const QStringList& TLeerkrachtWebConfigDialog::MailNames()
{
    static const QStringList names{S("LVSLIMailOuders"), S("LVSLIMailLeerkracht"), S("LVSLIMailLL"),
                                   S("LVSBegMailOuder"), S("LVSBegMailLL"), S("LVSBegMailPS")};
    return names;
}

// Puts WW_EXTRA on the screen: six mail templates, then the reminder settings. Absent keys
// overwrite the widgets with defaults, so nothing of a previously loaded website remains in them.
void TLeerkrachtWebConfigDialog::ExtraToScreen(TCustomIniFile& ini)
{
    for (int i = 0; i < 6; ++i) {
        TMailConfig config;
        ReadMailConfig(ini, MailNames().at(i), config);
        FMailFrames[i]->LoadMailConfig(&config);
    }
    // Turns the stored id into a row. With tenants 3, 7 and 9 in the box, a stored 7 gives row 1;
    // an id that is not listed gives -1, which shows no selection.
    FCBTenant->setCurrentIndex(FCBTenant->findData(ini.ReadInteger(cMailConfig, S("AzureADID"), -1)));
    FCKMailActief->setChecked(ini.ReadBool(cMailConfig, S("MailActive"), false));
    FEAfzender->setText(ini.ReadString(cMailConfig, S("FromAdres"), QString()));
    FCKVerzonden->setChecked(ini.ReadBool(cMailConfig, S("SaveToSendItems"), false));
    FCBVersturenNaar->setCurrentIndex(ini.ReadInteger(cMailConfig, S("SendToAdresTypes"), -1));
    SetListItems(FLBCC, ini.ReadString(cMailConfig, S("SendToCC"), QString()));
    SetListItems(FLBBCC, ini.ReadString(cMailConfig, S("SendToBCC"), QString()));
    FEReply->setText(ini.ReadString(cMailConfig, S("ReplyTo"), QString()));
    FEAfsluiter->setPlainText(ini.ReadString(cMailConfig, S("Afsluiter"), QString()));
}

// Counterpart of ExtraToScreen and bound to the same keys. It overwrites these keys in the ini
// object it receives, which OKClick has filled with the stored text.
void TLeerkrachtWebConfigDialog::ScreenToExtra(TCustomIniFile& ini)
{
    for (int i = 0; i < 6; ++i) {
        TMailConfig config;
        FMailFrames[i]->SaveMailConfig(&config);
        WriteMailConfig(ini, MailNames().at(i), config);
    }
    // Stores the tenant's id and not its row, since the row depends on the order in which the
    // server returns the tenants. -1 stands for no tenant.
    ini.WriteInteger(cMailConfig, S("AzureADID"), FCBTenant->currentIndex() >= 0 ? FCBTenant->currentData().toInt() : -1);
    ini.WriteBool(cMailConfig, S("MailActive"), FCKMailActief->isChecked());
    ini.WriteString(cMailConfig, S("FromAdres"), FEAfzender->text());
    ini.WriteBool(cMailConfig, S("SaveToSendItems"), FCKVerzonden->isChecked());
    // No choice (-1) is written as 0, the first row. With active reminders that does not come up,
    // because CheckReminders insists on a choice beforehand.
    ini.WriteInteger(cMailConfig, S("SendToAdresTypes"), std::max(0, FCBVersturenNaar->currentIndex()));
    ini.WriteString(cMailConfig, S("SendToCC"), CommaText(FLBCC));
    ini.WriteString(cMailConfig, S("SendToBCC"), CommaText(FLBBCC));
    ini.WriteString(cMailConfig, S("ReplyTo"), FEReply->text());
    ini.WriteString(cMailConfig, S("Afsluiter"), FEAfsluiter->toPlainText());
}

// Adds to the chosen list or quietly does nothing. An invalid address, or one that differs from a
// listed one just in capitals, stays in the edit box so that the user can correct it. Duplicates
// are looked for within that one list, so an address may be in both CC and BCC.
void TLeerkrachtWebConfigDialog::AddAdres(bool bcc)
{
    QListWidget* list = bcc ? FLBBCC : FLBCC;
    const QString adres = FENieuwAdres->text().trimmed();
    if (!TQumoEmail::ValidEmail(adres) || ListItems(list).contains(adres, Qt::CaseInsensitive))
        return;
    list->addItem(adres);
    FENieuwAdres->clear();
}

// Works with what is on the screen now, saved or not. The CC and BCC lists are passed along as
// well, so addresses entered there take part in the test.
void TLeerkrachtWebConfigDialog::TestMail()
{
    if (FCBTenant->currentIndex() < 0)
        return;
    // The job receives its values by position, so their order must not change. The sender's
    // address is passed twice in a row, as second and third value.
    ExecuteJob(cJobMailViaTenant, -1,
               CreateJobData({FCBTenant->currentData().toInt(), FEAfzender->text(), FEAfzender->text(),
                              CommaText(FLBCC), CommaText(FLBBCC),
                              S("Dit is een test <br> <br>") + FEAfsluiter->toPlainText(), S("Dit is een test"), true,
                              FEReply->text()}));
    Qumodlg::ShowMessage(S("Mail verstuurd"));
}

// Puts WW_CONFIG on the screen. The SMTP settings come before the early return below, as they have
// a section of their own and must load for a website without a print platform too.
void TLeerkrachtWebConfigDialog::ConfigToScreen(TCustomIniFile& ini)
{
    // The password is sealed together with the website's id; it never stands in the clear.
    FSMTPFrame->LoadSMTPConfig(ini, cSmtpSection, QString::number(FWebsiteID));
    if (!ini.SectionExists(cPrinting))
        return;
    // An absent or unlisted platform number gives row -1, which CheckOK and ScreenToConfig both
    // treat as no print platform.
    const int platform = ini.ReadInteger(cPrinting, S("PlatformType"), -1);
    FCBPlatform->setCurrentIndex(FCBPlatform->findData(platform));
    FEPrintUserID->setText(ini.ReadString(cPrinting, S("PrinterUserID"), QString()));
    // The box lists versions 1 and 2 in rows 0 and 1, so version 2 selects row 1. An absent key
    // counts as version 2.
    FCBVersie->setCurrentIndex(ini.ReadInteger(cPrinting, S("PlatformVersion"), 2) - 1);
    FCBFormaat->setCurrentIndex(ini.ReadString(cPrinting, S("ExportFormat"), S("XML")) == QLatin1String("XML") ? 0 : -1);
    // An absent key reads as 0 and becomes row -1, no selection; a stored 4 becomes row 3.
    FCBKaartType->setCurrentIndex(ini.ReadInteger(cPrinting, S("ExportCardType"), 0) - 1);
    FCBLDAPLogin->setCurrentIndex(ini.ReadInteger(cPrinting, S("PrinterUserSource"), -1));
    FCBHostLogin->setCurrentIndex(ini.ReadInteger(cPrinting, S("HostLoginSource"), -1));
    FCKUTF8->setChecked(ini.ReadBool(cPrinting, S("ConvertToUTF8"), false));
    const bool decimaal = ini.ReadInteger(cPrinting, S("ExportCardDefsDec"), 0) == 1;
    // Both calls are needed. Qt does not let the checked button of an exclusive pair be unchecked
    // directly, so going back from decimal to hexadecimal takes effect through the second call.
    FRBDecimaal->setChecked(decimaal);
    FRBHexadecimaal->setChecked(!decimaal);
    FCKO365->setChecked(ini.ReadBool(cPrinting, S("UseO365Email"), false));
    FCKAutoExport->setChecked(ini.ReadBool(cPrinting, S("AllowAutoExport"), false));
    FCKStaff->setChecked(ini.ReadBool(cPrinting, S("IncludeStaff"), false));
    FCKStaffPrint->setChecked(ini.ReadBool(cPrinting, S("StaffPrintAdmission"), false));
    FELDAPID->setText(ini.ReadString(cPrinting, S("LDAPID"), QString()));
    // Cleared first, because loading adds rows to the list and would otherwise repeat them.
    FLBExtraCC->clear();
    TStringList cc;
    cc.SetCommaText(ini.ReadString(cPrinting, S("ExtraCC"), QString()));
    for (int i = 0; i < cc.Count(); ++i)
        FLBExtraCC->addItem(cc[i]);
}

// Writes the screen into the ini text of WW_CONFIG and also sends the campus changes to the
// server, so it is more than a conversion. It expects CheckOK to have passed.
void TLeerkrachtWebConfigDialog::ScreenToConfig(TCustomIniFile& ini)
{
    // Erasing the section first means that without a chosen platform no print settings remain in
    // the text. This is how ClearPrintSettings, followed by OK, removes them.
    ini.EraseSection(cPrinting);
    if (FCBPlatform->currentIndex() >= 0) {
        ini.WriteInteger(cPrinting, S("PlatformType"), FCBPlatform->currentData().toInt());
        ini.WriteString(cPrinting, S("PrinterUserID"), FEPrintUserID->text());
        // Stores the text of the row, the version itself, where ConfigToScreen expects a number
        // one higher than the row.
        ini.WriteInteger(cPrinting, S("PlatformVersion"), FCBVersie->currentText().toInt());
        ini.WriteString(cPrinting, S("ExportFormat"), FCBFormaat->currentText());
        ini.WriteString(cPrinting, S("ExportCardType"), FCBKaartType->currentText());
        // This key and the next store the row number, with -1 for no choice; ConfigToScreen sets
        // it back unchanged.
        ini.WriteInteger(cPrinting, S("PrinterUserSource"), FCBLDAPLogin->currentIndex());
        ini.WriteInteger(cPrinting, S("HostLoginSource"), FCBHostLogin->currentIndex());
        ini.WriteBool(cPrinting, S("ConvertToUTF8"), FCKUTF8->isChecked());
        ini.WriteInteger(cPrinting, S("ExportCardDefsDec"), FRBDecimaal->isChecked() ? 1 : 0);
        ini.WriteBool(cPrinting, S("UseO365Email"), FCKO365->isChecked());
        ini.WriteBool(cPrinting, S("AllowAutoExport"), FCKAutoExport->isChecked());
        ini.WriteBool(cPrinting, S("IncludeStaff"), FCKStaff->isChecked());
        ini.WriteBool(cPrinting, S("StaffPrintAdmission"), FCKStaffPrint->isChecked());
        // The ID is stored as a number. toInt reports through ok whether the text was one: "15" is
        // stored as 15, while blank text or letters are stored as -1.
        bool ok = false;
        const int ldap = FELDAPID->text().trimmed().toInt(&ok);
        ini.WriteInteger(cPrinting, S("LDAPID"), ok ? ldap : -1);
        TStringList cc;
        for (int i = 0; i < FLBExtraCC->count(); ++i)
            cc.Add(FLBExtraCC->item(i)->text());
        ini.WriteString(cPrinting, S("ExtraCC"), cc.CommaText());
    }
    // Has to pass the same section and website id as ConfigToScreen, otherwise the sealed password
    // could not be opened again.
    FSMTPFrame->SaveSMTPConfig(ini, cSmtpSection, QString::number(FWebsiteID));
    // The campuses: the selection goes to the server first.
    if (!FCDSGeselecteerd->Active())
        Qumoutils::RaiseClientError(S("Fout bij bewaren campussen. Dataset niet actief"));
    // Comes before the ids are collected, so CampusIDS is drawn up from rows already sent. If it
    // raises an error, OKClick has not yet put the website's record in edit mode and its texts
    // stay as they were.
    FCDSGeselecteerd->ApplyUpdates(0);
    // Gathers the campus ids sorted and without repeats: rows for campuses 7, 3 and 7 give 3 and
    // 7. The text therefore does not depend on the order in which campuses were added.
    TIDList ids;
    ids.SetSorted(true);
    for (FCDSGeselecteerd->First(); !FCDSGeselecteerd->Eof(); FCDSGeselecteerd->Next()) {
        const int id = FCDSGeselecteerd->FieldByName(S("WWD_BRON_FK"))->AsInteger();
        if (!ids.Contains(id))
            ids.Add(id);
    }
    // Copies the selection into the ini text next to the rows themselves; the two agree because
    // both are renewed on the same OK.
    ini.WriteString(cReservaties, S("CampusIDS"), ids.GetAsString());
}

// Checks the print settings and raises an error at the first problem. Without a platform there is
// nothing to check, as ScreenToConfig then leaves out the whole section.
void TLeerkrachtWebConfigDialog::CheckOK()
{
    if (FCBPlatform->currentIndex() < 0)
        return;
    // Asks the server about printers for this website and the platform type now in the box. A
    // single returned row is enough to refuse the OK.
    TQumoClientDataSet printers(S("DSPSelectWebsitePrinter"), GetConnection());
    printers.ParamByName(S("WW_ID"))->SetValue(FWebsiteID);
    printers.ParamByName(S("TypePrinter"))->SetValue(FCBPlatform->currentData().toInt());
    printers.Open();
    if (!printers.IsEmpty())
        Qumoutils::RaiseClientError(S("Er zijn voor deze website reeds printers aangemaakt van een ander type.\r\n"
                                      "Wijzigen van platform type is niet toegestaan."));
    if (FCBVersie->currentText() != QLatin1String("2"))
        Qumoutils::RaiseClientError(S(cVersieTekst));
    bool ok = false;
    // Blank text and letters leave ok false; 0 and negative numbers are caught by the second test.
    // An ID of 12 passes, with or without spaces around it.
    const int userID = FEPrintUserID->text().trimmed().toInt(&ok);
    if (!ok || userID <= 0)
        Qumoutils::RaiseClientError(S("Geldige print userid nodig"));
    // Row 1 is the host login based on the Office username, which needs the external system's ID;
    // the other row does without.
    if (FCBHostLogin->currentIndex() == 1 && FELDAPID->text().trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("Externsysteem ID nodig voor dit type HostLogin"));
}

// Checks the reminder settings and raises an error at the first problem, before OKClick has
// changed any data.
void TLeerkrachtWebConfigDialog::CheckReminders()
{
    // Reminders that are not active are not checked at all.
    if (!FCKMailActief->isChecked())
        return;
    if (FCBTenant->currentIndex() < 0)
        Qumoutils::RaiseClientError(S(cHerinnering) + S("Er moet een tenant opgegeven worden"));
    const QString afzender = FEAfzender->text();
    // The address is checked as typed, not trimmed, because ScreenToExtra stores that same text.
    if (afzender.trimmed().isEmpty() || !TQumoEmail::ValidEmail(afzender))
        Qumoutils::RaiseClientError(S(cHerinnering) + S("Er moet een geldig account afzender opgegeven worden"));
    // The sender has to belong to the chosen tenant, so the domain part of the address is compared
    // with the domains the server lists for that tenant.
    const QString domein = TMSGraphTypes::Splitmail(afzender).Domain;
    TQumoClientDataSet domeinen(S(cDomeinenProvider), GetConnection());
    domeinen.ParamByName(S("AAD_ID"))->SetValue(FCBTenant->currentData().toInt());
    domeinen.Open();
    bool gevonden = false;
    // Stops at the first match through the loop condition. The cursor has then moved one row
    // further, which does not matter as the row is not used afterwards.
    for (domeinen.First(); !domeinen.Eof() && !gevonden; domeinen.Next())
        gevonden = domeinen.FieldByName(S("ES_DOMAIN"))->AsString() == domein;
    if (!gevonden)
        Qumoutils::RaiseClientError(S("Domein van de afzender moet een domein zijn dat behoort tot de tenant"));
    // A reply address is optional: empty passes, and anything filled in has to be valid.
    if (!FEReply->text().isEmpty() && !TQumoEmail::ValidEmail(FEReply->text()))
        Qumoutils::RaiseClientError(S("Geen geldig reply adres"));
    if (FCBVersturenNaar->currentIndex() < 0)
        Qumoutils::RaiseClientError(S(cHerinnering) + S("Geef een keuze voor 'Mail versturen naar'"));
    // AddAdres already refuses invalid addresses, but lists loaded from the stored text did not go
    // through it, so both are checked again here.
    for (auto [list, naam] : {std::pair{FLBCC, "CC"}, std::pair{FLBBCC, "BCC"}})
        for (const QString& adres : ListItems(list))
            if (!TQumoEmail::ValidEmail(adres))
                Qumoutils::RaiseClientError(S(cHerinnering) + S(naam) + S(" bevat een ongeldig mailadres"));
}

// The order matters. The checks report a problem by raising an error, which ends the method before
// anything is written, so they have to precede ScreenToConfig with its update of the campuses.
void TLeerkrachtWebConfigDialog::OKClick()
{
    CheckOK();
    FSMTPFrame->ControleVerplichteVelden(S("(Mails volgsysteem - SMTP settings)"));
    CheckReminders();
    TMemIniFile ini{QString()};
    // Starts from the stored text instead of an empty one, so sections and keys that this dialog
    // does not handle survive the save.
    ini.SetText(FCDSWebsite->FieldByName(S("WW_CONFIG"))->AsString());
    ScreenToConfig(ini);
    // Opened for editing after ScreenToConfig has succeeded, so an error in there does not leave
    // the record half edited.
    FCDSWebsite->Edit();
    FCDSWebsite->FieldByName(S("WW_CONFIG"))->SetValue(ini.Text());
    TMemIniFile extra{QString()};
    extra.SetText(FCDSWebsite->FieldByName(S("WW_EXTRA"))->AsString());
    ScreenToExtra(extra);
    FCDSWebsite->FieldByName(S("WW_EXTRA"))->SetValue(extra.Text());
    // One Post covers both texts, so WW_CONFIG and WW_EXTRA are saved together.
    FCDSWebsite->Post();
    Qumodlg::MessageDlg(S("Wijzigingen in de website worden pas van kracht na herstart website!!!"), mtInformation,
                        {mbOK}, 0);
    // Reached when all the steps above went through; an error earlier on leaves the modal result
    // unset.
    SetModalResult(mrOk);
}

// Empties the widgets and nothing more: the stored settings change when the user presses OK
// afterwards, and Annuleren still keeps them.
void TLeerkrachtWebConfigDialog::ClearPrintSettings()
{
    const TModalResult answer = Qumodlg::QuestionDlg(
        S("Printsettings leegmaken?"), S("Hiermee worden alle printplatform settings leeg gemaakt.\r\nBent u zeker?"),
        mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Neen")}}, 0);
    if (answer != mrYes)
        return;
    // Row -1 in the platform box is what counts for saving: CheckOK then skips its checks, and
    // ScreenToConfig erases the Printing section without writing a new one.
    for (QComboBox* box : {FCBPlatform, FCBVersie, FCBFormaat, FCBKaartType, FCBLDAPLogin, FCBHostLogin})
        box->setCurrentIndex(-1);
    for (QLineEdit* edit : {FEPrintUserID, FELDAPID})
        edit->clear();
    for (QCheckBox* box : {FCKUTF8, FCKO365, FCKAutoExport, FCKStaff, FCKStaffPrint})
        box->setChecked(false);
    FLBExtraCC->clear();
}

// Takes the current row of the available campuses. Does nothing when either data set is closed or
// there is no campus to take.
void TLeerkrachtWebConfigDialog::AddCampus()
{
    if (!FCDSCampussen->Active() || FCDSCampussen->IsEmpty() || !FCDSGeselecteerd->Active())
        return;
    const int id = FCDSCampussen->FieldByName(S("CA_ID"))->AsInteger();
    // A campus can be selected once. When it is already there, Locate has moved the cursor to its
    // row and no second one is added.
    if (FCDSGeselecteerd->Locate(S("WWD_BRON_FK"), id))
        return;
    FCDSGeselecteerd->Append();
    // The website and source type are filled in by hand because the grid hides them, and
    // LoadWebsite fetches the rows by these two values.
    FCDSGeselecteerd->FieldByName(S("WWD_QUMOWEBSITE_FK"))->SetValue(FWebsiteID);
    FCDSGeselecteerd->FieldByName(S("WWD_BRONTYPE"))->SetValue(cBronCampus);
    FCDSGeselecteerd->FieldByName(S("WWD_FLAGS"))->SetValue(0);
    FCDSGeselecteerd->FieldByName(S("WWD_BRON_FK"))->SetValue(id);
    // Completes the row in the client data set; the server receives it when ScreenToConfig applies
    // the updates.
    FCDSGeselecteerd->Post();
}

// Removes the current row of the selection, without a question. Like an added campus, the removal
// waits for OK, and an empty selection is left alone.
void TLeerkrachtWebConfigDialog::RemoveCampus()
{
    if (FCDSGeselecteerd->Active() && !FCDSGeselecteerd->IsEmpty())
        FCDSGeselecteerd->Delete();
}
