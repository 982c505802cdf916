/*
 * Builds and drives the dialog for one institution, whose main record sits in CDSISFiche while
 * satellite datasets hold its official school entry, its organised main structures and its MAGDA
 * connection. The constructor creates the datasets, hangs handlers on them and binds the controls;
 * InitDataModule then opens the lookup lists and DoSetMasterBrowser can open the record itself.
 * From there field changes, scrolling and tab switches call small methods that enable, fill or
 * hide controls to suit the current record. Saving runs through BeforePost, which checks the
 * record and copies the school columns to the official entry, and then AfterPost, which applies
 * the ticked structures. FHoofdBusy and FKleurBusy keep updates made by the code from being taken
 * for user edits or overwritten halfway.
 */
#include "Frminstellingfiche.h"

#include "Schermdelen.h"
#include "Dmqumoadmin.h"
#include "types/Qumoadmindbparams.h"
#include "Fraimage.h"
#include "Frminrichtendemacht.h"
#include "Iscolor.h"
#include "Organisatieutils.h"
#include "Schoolorgutils.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypes.h"
#include "types/Admtypescodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QUuid>
#include <QVBoxLayout>


namespace {

// OnGetPrintParams recognises the chosen report by comparing its name with these two texts, so the
// registration and the comparison must keep using the same constants.
constexpr auto cReportActief = "Lijst Actieve Personeelsleden per Instelling";
constexpr auto cReportNietActief = "Lijst Niet-Actieve Personeelsleden per Instelling";
constexpr int cImageMaxSize = 100;
// AfterPost shows this text as a message when the record is already saved, so it informs the user
// and does not hold the save back.
constexpr auto cWerkstationWaarschuwing =
    "Een opgegeven werkstation wordt niet ondersteund voor de officiële hoofdstructuur.\r\n"
    "Vooropgestelde waarden van de werkstations\r\n"
    "- voor het basisonderwijs: 01 tot en met 12\r\n"
    "- voor het buitengewoon onderwijs: 13 tot en met 14\r\n"
    "- voor het secundair onderwijs: 15 tot en met 44\r\n"
    "Andere waarden mogelijk in overleg met het betreffende werkstation";

// Bits count from 0. With flags 5 (binary 101), bit 2 gives 5 >> 2 = 1, so true, and bit 1 gives 2
// & 1 = 0, so false. The mask drops the copied sign bits, so a flags value with bit 31 set works
// as well.
bool Bit(int flags, int bit)
{
    return (flags >> bit) & 1;
}

// The check box of one bit of a flags field.
TQumoDBCheckFlags* FlagBox(QWidget* parent, TDataSource* source, const char* field, int bit, const char* caption)
{
    // The object name is made of field and bit, so bit 10 of IS_FLAGS becomes CBIS_FLAGS_10. It
    // stays unique as long as a bit gets one box in the form.
    auto* box = Named<TQumoDBCheckFlags>(S("CB%1_%2").arg(S(field)).arg(bit), parent);
    box->setText(S(caption));
    box->Bind(source, S(field), bit);
    return box;
}

// Makes the list text of the current code record, with the code padded on the left to four
// characters: code "21" becomes "  21 " followed by the description. HoofdstructuurChanged and
// AfterPost read the code back from the start of the trimmed text, so the code has to stay in
// front.
QString Display(TDataSet& codes)
{
    return codes.FieldByName(S("P_CODE"))->AsString().trimmed().rightJustified(4, QLatin1Char(' ')) + S(" ")
           + codes.FieldByName(S("P_OMSCHRIJVING"))->AsString();
}

} // namespace

// Sets up datasets, handlers, report definitions and tabs without opening a dataset. Handlers
// refer to datasets and controls that are created further down, which works because they run on
// later events; opening a dataset halfway through would break that.
TISFicheForm::TISFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Instellingen fiche"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Instellingen"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));

    CDSISFiche = CreateClientDataSet(S("DSPISFiche"), S("CDSISFiche"));
    CDSISFiche->SetIDField(S("IS_ID"));
    // Labels, required marks and field handlers are set after opening, when the fields can be
    // looked up by name.
    CDSISFiche->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IS_CODE", "Code"},
                                  {"SC_ID", "Instellingsnr"},
                                  {"SC_INSTELLINGSNUMMER", "Instellingsnummer"},
                                  {"SC_NAAM", "Naam officieel"},
                                  {"SC_HOOFDSTRUCTUUR_FKP", "Hoofdstr"},
                                  {"IS_SOORT_FKP", "Soort IS"},
                                  {"SC_GEMEENTE_FK", "Gemeente"},
                                  {"SC_SCHOLENGEMEENSCHAP_FK", "Scholengemeenschap"},
                                  {"SC_INRICHTENDEMACHT_FK", "Inrichtende macht"},
                                  {"IS_ZEROZUSCHOOL", "Zerozu school"},
                                  {"IS_KLEUR", "Kleur"},
                                  {"IS_DUURLESUUR", "Duur lesuur"}});
        Schoolorgutils::SetRequired(dataSet, {"IS_CODE", "SC_ID", "SC_INSTELLINGSNUMMER", "SC_NAAM",
                                              "IS_SOORT_FKP", "SC_GEMEENTE_FK",
                                              "SC_SCHOLENGEMEENSCHAP_FK", "SC_INRICHTENDEMACHT_FK", "IS_ZEROZUSCHOOL",
                                              "IS_KLEUR", "IS_FLAGS", "IS_FLAGS2"});
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("SC_TELEFOON")));
        Schoolorgutils::FormatPhoneField(dataSet.FieldByName(S("SC_FAX")));
        Schoolorgutils::CheckEmailField(dataSet.FieldByName(S("SC_EMAIL")));
        // An empty duration passes, 180 passes and 181 is refused.
        dataSet.FieldByName(S("IS_DUURLESUUR"))->OnValidate = [](TField& field) {
            if (!field.IsNull() && field.AsInteger() > 180)
                Qumoutils::RaiseClientError(S("Een lesuur duurt hoogstens 180 minuten"));
        };
        // Choosing another school sets off a chain: SchoolChanged copies the official data into
        // the record, and the main structure among it has a change handler of its own that adjusts
        // the list of structures.
        dataSet.FieldByName(S("SC_ID"))->OnChange = [this](TField&) { SchoolChanged(); };
        dataSet.FieldByName(S("SC_HOOFDSTRUCTUUR_FKP"))->OnChange = [this](TField&) { HoofdstructuurChanged(); };
        dataSet.FieldByName(S("IS_FLAGS"))->OnChange = [this](TField&) { FlagsChanged(); };
        dataSet.FieldByName(S("IS_CAMPUS_FK"))->OnChange = [this](TField&) { CampusChanged(); };
        // A new file name for the logo or stamp refreshes the preview straight away when the Extra
        // tab is in front; otherwise ExtraTabChanged returns early and the next tab switch does
        // the work.
        dataSet.FieldByName(S("IS_LOGO"))->OnChange = [this](TField&) { ExtraTabChanged(); };
        dataSet.FieldByName(S("IS_STEMPEL"))->OnChange = [this](TField&) { ExtraTabChanged(); };
        dataSet.FieldByName(S("IS_ZEROZUSCHOOL"))->OnChange = [this](TField&) { ZerozuChanged(); };
        // Filling in a start date gives an empty end date the value 31 December 2999, which
        // amounts to an open end. An end date already present is kept, and clearing the start date
        // leaves the end date alone.
        dataSet.FieldByName(S("IS_STUDIEBEWIJZENDISCVAN"))->OnChange = [](TField& field) {
            TField* tot = field.DataSet()->FieldByName(S("IS_STUDIEBEWIJZENDISCTOT"));
            if (!field.IsNull() && tot->IsNull())
                tot->SetAsDate(QDate(2999, 12, 31));
        };
    };
    CDSISFiche->AfterScroll = [this](TDataSet&) { AfterScroll(); };
    CDSISFiche->AfterInsert = [this](TDataSet&) { AfterInsert(); };
    CDSISFiche->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    CDSISFiche->AfterPost = [this](TDataSet&) { AfterPost(); };
    // The ticked structures wait in CDSISHoof and have to be dropped along with the fiche's own
    // changes, or the next save could still apply them. This must come before AfterScroll, which
    // refills the check list from that dataset.
    CDSISFiche->AfterCancel = [this](TDataSet&) {
        CDSISHoof->CancelUpdates();
        EnableSchoolControls();
        AfterScroll();
    };
    // The id is noted before the delete, because afterwards the cursor no longer stands on the
    // deleted record. AfterDelete uses it to remove the institution's colour and then puts it back
    // to -1, meaning no id noted.
    CDSISFiche->BeforeDelete = [this](TDataSet& dataSet) { FDeletedID = dataSet.FieldByName(S("IS_ID"))->AsInteger(); };
    CDSISFiche->AfterDelete = [this](TDataSet&) {
        Iscolor::RemoveInstColor(FDeletedID);
        FDeletedID = -1;
    };
    DSISFiche = CreateDataSource(CDSISFiche);
    SetMainDataSource(DSISFiche);
    SetMasterKey(CDSISFiche, S("IS_ID"));
    SetFieldsToParams({S("IS_ID"), S("IM_ID=SC_INRICHTENDEMACHT_FK")});
    SetSaveOnPrint(true);
    // The unknown institution ("?") is no institution to change.
    auto onbekendNiet = [this](TQumoDBForm&) {
        // A closed or empty dataset gives true, so this test refuses nothing but an existing
        // record whose code is "?".
        return !CDSISFiche->Active() || CDSISFiche->IsEmpty() || CDSISFiche->FieldByName(S("IS_CODE"))->AsString() != S("?");
    };
    OnCanEdit = onbekendNiet;
    OnCanDelete = onbekendNiet;

    CDSISSchool = CreateClientDataSet(S("DSPISFicheSchool"), S("CDSISSchool"));
    CDSISSchool->SetIDField(S("SC_ID"));
    CDSISHoof = CreateClientDataSet(S("DSPISHOOF"), S("CDSISHoof"));
    CDSISHoof->SetIDField(S("IH_ID"));
    // Without automatic commit the rows posted or deleted by HoofdItemChanged stay pending until
    // AfterPost applies them or AfterCancel drops them. That is what lets the ticks be saved or
    // undone together with the fiche.
    CDSISHoof->SetAutoCommit(false);
    // The list of main structures serves twice: HoofdstructuurCode turns an id into a code with
    // it, and FillHoofdStructList makes one check item from each of its records.
    CDSHoofdStruct = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("HOOF")));
    SearchSchoolData = CreateClientDataSet(S("DSPSelectSchoolFiche"), S("SearchSchoolData"));
    SearchSchoolData->SetReadOnly(true);
    CDSMAGDAAansluiting = CreateClientDataSet(S("DSPMAGDAAansluiting"), S("CDSMAGDAAansluiting"));
    CDSMAGDAAansluiting->SetIDField(S("MAA_ID"));
    CDSVPInCampus = CreateClientDataSet(S("DSPSelectVestigingsplaatsInCampus"), S("CDSVPInCampus"));
    CDSVPInCampus->SetReadOnly(true);
    CDSSelectIM = CreateClientDataSet(S("DSPIMOverzicht"), S("CDSSelectIM"));
    CDSSelectIM->SetReadOnly(true);
    CDSSelectSG = CreateClientDataSet(S("DSPOScholenGemeenschap"), S("CDSSelectSG"));
    CDSSelectSG->SetReadOnly(true);
    CDSSelectSchool = CreateClientDataSet(S("DSPSelectSchool"), S("CDSSelectSchool"));
    CDSSelectSchool->SetReadOnly(true);
    CDSSelectCampus = CreateClientDataSet(S("DSPSelectCampus"), S("CDSSelectCampus"));
    CDSSelectCampus->SetReadOnly(true);
    CDSBankrekening = Schoolorgutils::CreateISParam(*this, "NRBR", "CDSBankrekening");
    CDSCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("ISVVC")));
    // The codes VELD1 to VELD3 are also the object names under which the labels are looked up. A
    // code or label that is not found is passed over, so the label keeps its default text. The
    // labels are made further down, so this dataset may be opened only after the tabs exist;
    // InitDataModule does so.
    CDSCaptions->AfterOpen = [this](TDataSet& dataSet) {
        for (int i = 1; i <= 3; ++i) {
            const QString code = S("VELD%1").arg(i);
            if (dataSet.Locate(S("P_CODE"), code, TLocateOptions(loCaseInsensitive)))
                if (auto* label = findChild<QLabel*>(code))
                    label->setText(dataSet.FieldByName(S("P_OMSCHRIJVING"))->AsString());
        }
    };

    AddFormLink(S("Contactpersonen"), S("Contactpersonen"), S("TISContactForm"));
    AddReportDef(S("Fiche"), S("FInst.arf"), true);
    AddReportDef(S("Lijst Instellingen"), S("OInst.arf"));
    AddReportDef(S("Lijst Instellingen per IM/SB"), S("OIMInst.arf"));
    AddReportDef(S("Lijst Cont. pers. per Instelling"), S("OInstCp.arf"));
    AddReportDef(S("Lijst Personeelsleden per Instelling"), S("OInstPers.arf"));
    AddReportDef(S(cReportActief), S("OInstAPers.arf"));
    AddReportDef(S(cReportNietActief), S("OInstNAPers.arf"));
    // OnGetPrintParams is not told which report is printed, so the name is kept here for it. An
    // empty name stands for the default report.
    OnBeforePrint = [this](TQumoForm&, const QString& reportName) {
        FReportName = reportName.isEmpty() ? DefaultReportName() : reportName;
        return true;
    };
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        // The two staff lists differ in this parameter: "+" for the active and "-" for the
        // non-active list. Other reports do not get it at all.
        if (FReportName == S(cReportActief))
            params << S("PS_Actief=+");
        else if (FReportName == S(cReportNietActief))
            params << S("PS_Actief=-");
        // Without a current record no ids are added. The second parameter is called IM_ID,
        // although its value comes from the field SC_INRICHTENDEMACHT_FK.
        if (CDSISFiche->Active() && !CDSISFiche->IsEmpty())
            params << S("IS_ID=") + CDSISFiche->FieldByName(S("IS_ID"))->AsString()
                   << S("IM_ID=") + CDSISFiche->FieldByName(S("SC_INRICHTENDEMACHT_FK"))->AsString();
    };

    // --- controls above the tabs
    auto* top = new QWidget(this);
    auto* topLayout = new QFormLayout(top);
    LESchool = Schermdelen::Keuze(top, "LESchool", CDSSelectSchool, "SC_ID", "SC_INSTELLINGSNUMMER");
    LESchool->Bind(DSISFiche, S("SC_ID"));
    LESchool->SetRecordForm(S("TScholenForm"));
    topLayout->addRow(S("Instellingsnr"), LESchool);
    auto* hoofd = Schermdelen::Codelijst(top, "CBHoofdStructuur", "HOOF", DSISFiche, "SC_HOOFDSTRUCTUUR_FKP");
    CBHoofdStructuur = hoofd;
    topLayout->addRow(S("Hoofdstr"), hoofd);
    auto* soort = Schermdelen::Codelijst(top, "CBSoort", "ILSO", DSISFiche, "IS_SOORT_FKP");
    CBSoort = soort;
    topLayout->addRow(S("Soort IS"), soort);
    auto* typeIM = Named<TQumoDBEdit>(S("EDTypeIM"), top);
    typeIM->setReadOnly(true);
    typeIM->Bind(DSISFiche, S("IM_TYPE"));
    topLayout->addRow(S("Type IM"), typeIM);
    auto* nis = Named<TQumoDBEdit>(S("EDNisCode"), top);
    nis->setReadOnly(true);
    nis->Bind(DSISFiche, S("GM_NISCODE"));
    topLayout->addRow(S("NIS code"), nis);

    Pages = new QTabWidget(this);
    Pages->setObjectName(S("Pages"));

    // Algemeen
    auto* algemeen = new QWidget(Pages);
    auto* algemeenLayout = new QFormLayout(algemeen);
    auto* im = Schermdelen::Keuze(algemeen, "LEInrichtendeMacht", CDSSelectIM, "IM_ID", "IM_CODE");
    im->Bind(DSISFiche, S("SC_INRICHTENDEMACHT_FK"));
    im->SetRecordForm(S("TIMFicheForm"));
    algemeenLayout->addRow(S("Inrichtende macht"), im);
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDCode", DSISFiche, "IS_CODE", "&Code");
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDNaamGebruiker", DSISFiche, "IS_NAAMGEBRUIKER", "Naam &gebruiker");
    auto* bank = Schermdelen::Keuze(algemeen, "LEBankrekening", CDSBankrekening, "P_ID", "P_OMSCHRIJVING");
    bank->Bind(DSISFiche, S("IS_BANKREKENINGWT_FKP"));
    bank->SetRecordForm(S("TISParamsForm"), {S("IS_ID")});
    algemeenLayout->addRow(S("Rekening werkingstoelage"), bank);
    LBHoofdStruct = new QListWidget(algemeen);
    LBHoofdStruct->setObjectName(S("LBHoofdStruct"));
    // The signal comes for changes made by code as well as for clicks. HoofdstructuurChanged
    // relies on this: it just sets the ticks, and HoofdItemChanged turns them into rows.
    connect(LBHoofdStruct, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { RunUserAction([this, item] { HoofdItemChanged(item); }); });
    algemeenLayout->addRow(S("&Ingerichte\r\nhoofdstructuren"), LBHoofdStruct);
    BKleur = new QPushButton(S("Kleur"), algemeen);
    BKleur->setObjectName(S("BKleur"));
    connect(BKleur, &QPushButton::clicked, this, Guarded([this] {
                const QColor chosen = QColorDialog::getColor(Iscolor::ColorToQColor(
                    CDSISFiche->FieldByName(S("IS_KLEUR"))->AsInteger()), this);
                // Cancelling the colour dialog returns an invalid colour, and then the record is
                // not put into edit state.
                if (chosen.isValid())
                    BKleurColorChange(Iscolor::QColorToColor(chosen));
            }));
    algemeenLayout->addRow(S("Kleur"), BKleur);
    auto* sg = Schermdelen::Keuze(algemeen, "LEScholengemeenschap", CDSSelectSG, "SG_ID", "SG_NUMMER");
    sg->Bind(DSISFiche, S("SC_SCHOLENGEMEENSCHAP_FK"));
    sg->SetRecordForm(S("TSGFicheForm"));
    algemeenLayout->addRow(S("Scholengemeenschap"), sg);
    Schoolorgutils::AddEdit(algemeenLayout, algemeen, "EDNaamOfficieel", DSISFiche, "SC_NAAM", "Naam &officieel");
    Pages->addTab(algemeen, S("Al&gemeen"));

    // Adres
    auto* adres = new QWidget(Pages);
    auto* adresLayout = new QFormLayout(adres);
    Schoolorgutils::AddEdit(adresLayout, adres, "EDStraat", DSISFiche, "SC_STRAAT", "&Straat");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDStraatNr", DSISFiche, "SC_STRAATNR", "N&ummer");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDStraatBus", DSISFiche, "SC_STRAATBUS", "&Bus");
    Schoolorgutils::AddGemeente(adresLayout, adres, DSISFiche, "SC_GEMEENTE_FK");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDTelefoon", DSISFiche, "SC_TELEFOON", "&Telefoon");
    auto* email = Schoolorgutils::AddEdit(adresLayout, adres, "EDEmail", DSISFiche, "SC_EMAIL", "&E-mail");
    Schoolorgutils::AddEdit(adresLayout, adres, "EDFax", DSISFiche, "SC_FAX", "&Fax");
    auto* www = Schoolorgutils::AddEdit(adresLayout, adres, "EDWWW", DSISFiche, "SC_WWW", "&www");
    BMail = Schermdelen::Knop(adres, S("Bericht zenden"), "BMail",
                              [email] { Organisatieutils::OpenMail(email->text()); });
    BWWW = Schermdelen::Knop(adres, S("Openen in webbrowser"), "BWWW",
                             [www] { Organisatieutils::OpenWeb(www->text()); });
    adresLayout->addRow(BMail, BWWW);
    // The buttons follow the text on screen, so they react while the user types and do not wait
    // for the field to be saved.
    connect(email, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    connect(www, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    Pages->addTab(adres, S("&Adres"));

    // Ministerie/Zerozu
    auto* ministerie = Named<QTabWidget>(S("PCMinisterie"), Pages);
    auto* zerozu = new QWidget(ministerie);
    auto* zerozuLayout = new QFormLayout(zerozu);
    auto* zerozuSchool = Named<TQumoDBComboBox>(S("CBZerozuSchool"), zerozu);
    // The user sees Ja or Nee while the field stores "+" or "-". ZerozuChanged and AfterInsert
    // work with the stored signs.
    zerozuSchool->SetItems({S("Ja"), S("Nee")}, {S("+"), S("-")});
    zerozuSchool->Bind(DSISFiche, S("IS_ZEROZUSCHOOL"));
    zerozuLayout->addRow(S("Zerozu school"), zerozuSchool);
    auto* zerozuDatum = Schermdelen::Veld<TQumoDBDateEdit>(zerozu, "DEZerozuDatum", DSISFiche, "IS_ZEROZUDATUM");
    zerozuLayout->addRow(S("Zerozu sinds"), zerozuDatum);
    // The controls gathered here are enabled by ZerozuChanged just for a Zerozu school. The combo
    // box itself stays out of the list, or it could not be switched back on after choosing Nee.
    FZerozuControls << zerozuDatum
                    << Schoolorgutils::AddEdit(zerozuLayout, zerozu, "EDPostbusZerozu", DSISFiche, "IS_POSTBUSZEROZU",
                                               "Postbus Zerozu")
                    << Schoolorgutils::AddEdit(zerozuLayout, zerozu, "EDZerozuToSend", DSISFiche, "IS_ZEROZUTOSEND",
                                               "Te verzenden")
                    << Schoolorgutils::AddEdit(zerozuLayout, zerozu, "EDZerozuReceiveG", DSISFiche, "IS_ZEROZURECEIVEG",
                                               "Ontvangen (gestructureerd)")
                    << Schoolorgutils::AddEdit(zerozuLayout, zerozu, "EDZerozuReceiveL", DSISFiche, "IS_ZEROZURECEIVEL",
                                               "Ontvangen (leesbaar)");
    for (int i = 1; i <= 2; ++i) {
        // The qPrintable pointers refer to temporary strings that live until the end of this
        // statement. They are good for the call itself but must not be stored in variables for
        // later use.
        auto* ws = Schoolorgutils::AddEdit(zerozuLayout, zerozu, qPrintable(S("EDWerkstation%1").arg(i)), DSISFiche,
                                           qPrintable(S("IS_WERKSTATION%1").arg(i)), qPrintable(S("Werkstation %1").arg(i)));
        ws->setMaxLength(2);
        // Empty, one or two digits can be typed. Whether the number suits the main structure is
        // looked at after saving, in AfterPost.
        ws->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]{0,2}")), ws));
    }
    Schoolorgutils::AddEdit(zerozuLayout, zerozu, "EDInspectie", DSISFiche, "IS_INSPECTIERESSORT", "Inspectieressort");
    CBVoornamen = FlagBox(zerozu, DSISFiche, "IS_FLAGS", 10, " Alle voornamen sturen");
    zerozuLayout->addRow(QString(), CBVoornamen);
    auto* mail = Schermdelen::Veld<TQumoDBMemo>(zerozu, "MMailTekstRL", DSISFiche, "IS_MAILTEKSTRL");
    zerozuLayout->addRow(S("Mailtekst RL"), mail);
    ministerie->addTab(zerozu, S("Zerozu"));

    auto* discimus = new QWidget(ministerie);
    auto* discimusLayout = new QFormLayout(discimus);
    // Bit 18 behaves differently from the other flags: once it is saved as on, SetDiscimusControls
    // locks this box and BeforePost puts the bit back if it was cleared.
    CBDiscimus = FlagBox(discimus, DSISFiche, "IS_FLAGS", 18, " Discimus/Davinci communicatie activeren");
    discimusLayout->addRow(QString(), CBDiscimus);
    CBNietMelden = FlagBox(discimus, DSISFiche, "IS_FLAGS", 19, " Nieuwe inschrijvingen tijdelijk niet melden bij Discimus");
    discimusLayout->addRow(QString(), CBNietMelden);
    discimusLayout->addRow(QString(), FlagBox(discimus, DSISFiche, "IS_FLAGS", 27,
                                              " Afwezigheden worden bij Discimus gemeld via andere software"));
    auto* discVan = Schermdelen::Veld<TQumoDBDateEdit>(discimus, "DEDiscVan", DSISFiche, "IS_STUDIEBEWIJZENDISCVAN");
    DEDiscVan = discVan;
    discimusLayout->addRow(S("Studiebewijzen naar Discimus verzenden vanaf"), discVan);
    auto* discTot = Schermdelen::Veld<TQumoDBDateEdit>(discimus, "DEDiscTot", DSISFiche, "IS_STUDIEBEWIJZENDISCTOT");
    DEDiscTot = discTot;
    discimusLayout->addRow(S("tot"), discTot);
    // UpdateButtons enables this button as long as there is a current record, since the
    // certificates are looked up by its IS_ID.
    BCertificaten = Schermdelen::Knop(discimus, S("Certificaten"), "BCertificaten", [this] { ACertificatenExecute(); });
    discimusLayout->addRow(QString(), BCertificaten);
    ministerie->addTab(discimus, S("Discimus/Davinci"));

    TSMAGDA = new QWidget(ministerie);
    auto* magdaLayout = new QFormLayout(TSMAGDA);
    // The MAGDA data has its own dataset and data source, so saving or cancelling the fiche does
    // not post or cancel it. TSMAGDAShow, TSMAGDAHide and AMAGDACertificatenExecute take care of
    // that.
    TDataSource* dsMagda = CreateDataSource(CDSMAGDAAansluiting);
    Schoolorgutils::AddEdit(magdaLayout, TSMAGDA, "EDMAGDATest", dsMagda, "MAA_IDENTIFICATIETEST", "Identificatie T&&I");
    Schoolorgutils::AddEdit(magdaLayout, TSMAGDA, "EDMAGDAProd", dsMagda, "MAA_IDENTIFICATIEPROD", "Identificatie productie");
    Schoolorgutils::AddEdit(magdaLayout, TSMAGDA, "EDMAGDAHoedanigheid", dsMagda, "MAA_HOEDANIGHEID", "Hoedanigheid");
    auto* magdaCert = Schermdelen::Knop(TSMAGDA, S("Certificaten"), "BMAGDACertificaten",
                                        [this] { AMAGDACertificatenExecute(); });
    magdaLayout->addRow(QString(), magdaCert);
    ministerie->addTab(TSMAGDA, S("MAGDA"));
    // The signal tells which page is in front now and not which one was left, so FMAGDAShown has
    // to remember that MAGDA was open. Connecting after the pages are added keeps the first
    // addTab, which also changes the current page, from running this code.
    connect(ministerie, &QTabWidget::currentChanged, this, Guarded([this, ministerie] {
                if (ministerie->currentWidget() == TSMAGDA)
                    TSMAGDAShow();
                else if (FMAGDAShown)
                    TSMAGDAHide();
            }));
    Pages->addTab(ministerie, S("Ministerie/E&dison"));

    // Extra
    auto* extra = Named<QTabWidget>(S("PCExtra"), Pages);
    PagesExtra = extra;
    auto* allerlei = new QWidget(extra);
    auto* allerleiLayout = new QVBoxLayout(allerlei);
    // Each pair holds a bit number of IS_FLAGS and its caption. The number ties the box to stored
    // records, so boxes may move between tabs and captions may change, but a renumbered bit would
    // give saved data another meaning. Bit 0 also decides, through FlagsChanged, whether the tab
    // for virtual institutions is visible.
    for (const auto& [bit, caption] : std::initializer_list<std::pair<int, const char*>>{
             {0, "Virt&uele instelling"},
             {2, "GO &zending"},
             {20, "Gebruik systeem van UITGESTELDE DELIBERATIE per leerling wegens tekorten"},
             {29, "Agenda's aanmaken voor website"},
             {31, "Import officiële 'School' tabel NIET uitvoeren"}}) {
        auto* box = FlagBox(allerlei, DSISFiche, "IS_FLAGS", bit, caption);
        if (bit == 20)
            box->setToolTip(S("De afdruk van de notulen houdt rekening met C_UBT en A_UBT attesten"));
        allerleiLayout->addWidget(box);
    }
    for (const auto& [bit, caption] : std::initializer_list<std::pair<int, const char*>>{
             {0, "CLIL school"}, {5, "Ingave afwezigheden door ouders toestaan"}, {7, "Synchroniseren met Leerid"}})
        allerleiLayout->addWidget(FlagBox(allerlei, DSISFiche, "IS_FLAGS2", bit, caption));
    auto* duur = new QFormLayout;
    auto* duurEdit = Schermdelen::Veld<TQumoDBEdit>(allerlei, "EDDuurLesuur", DSISFiche, "IS_DUURLESUUR");
    duur->addRow(S("Duur lesuur"), duurEdit);
    Schoolorgutils::AddImageFileEdit(duur, allerlei, "EDLogo", DSISFiche, "IS_LOGO", "&Logo");
    Schoolorgutils::AddImageFileEdit(duur, allerlei, "EDStempel", DSISFiche, "IS_STEMPEL", "&Stempel");
    // Both preview labels start hidden and empty. ExtraTabChanged hands them to ShowLogo with the
    // file name from the record once this page is in front.
    ILogo = new QLabel(allerlei);
    ILogo->setObjectName(S("ILogo"));
    ILogo->setVisible(false);
    IStempel = new QLabel(allerlei);
    IStempel->setObjectName(S("IStempel"));
    IStempel->setVisible(false);
    duur->addRow(ILogo, IStempel);
    Schoolorgutils::AddEdit(duur, allerlei, "EDCommentaar", DSISFiche, "IS_COMMENTAAR", "Commentaar");
    auto* partitie = Schermdelen::Codelijst(allerlei, "CBPartitie", "ISPA", DSISFiche, "IS_PARTITIE_FKP");
    FPartitie = partitie;
    duur->addRow(S("Partitie"), partitie);
    allerleiLayout->addLayout(duur);
    extra->addTab(allerlei, S("Allerlei"));

    auto* punten = new QWidget(extra);
    auto* puntenLayout = new QVBoxLayout(punten);
    puntenLayout->addWidget(new QLabel(S("Leerlinggroepen in puntenboekje samenstellen uit : "), punten));
    // Bits 11, 12, 13 and 16 are sources for the groups in the grade book, of which BeforePost
    // accepts one at most. Bits 17 and 26 stand on the same page but do not count in that check.
    for (const auto& [bit, caption] : std::initializer_list<std::pair<int, const char*>>{
             {11, "Lesverdeling"}, {12, "Vaktitularis (rapporten)"}, {13, "Klastitularissen"}, {16, "Mijn groepen"},
             {17, "Gebruik lesverdeling voor vak/leerkracht bij loopbaaninfo' s"},
             {26, "Punten verzamelen voor website"}})
        puntenLayout->addWidget(FlagBox(punten, DSISFiche, "IS_FLAGS", bit, caption));
    extra->addTab(punten, S("Rapporten - Puntenboek"));

    auto* diddit = new QWidget(extra);
    auto* didditLayout = new QFormLayout(diddit);
    // InitDataModule enables the key and the GUID only when the Diddit synchronisation is switched
    // on in the database parameters, which is why both are kept as members.
    FDidditKey = Schoolorgutils::AddEdit(didditLayout, diddit, "EDDidditKey", DSISFiche, "IS_DIDDITKEY", "Key in IDiddit");
    FDidditGUID =
        Schoolorgutils::AddEdit(didditLayout, diddit, "EDDidditGUID", DSISFiche, "IS_DIDDITGUID", "GUID in IDiddit");
    // InitDataModule fills in the choices and finds this box by its object name, so the name has
    // to be the same in both places.
    auto* mailType = Schermdelen::Veld<TQumoDBComboBox>(diddit, "CBDidditMailType", DSISFiche, "IS_DIDDITMAILTYPE");
    didditLayout->addRow(S("MailType in IDiddit"), mailType);
    extra->addTab(diddit, S("IDiddit"));

    auto* bingel = new QWidget(extra);
    auto* bingelLayout = new QFormLayout(bingel);
    Schoolorgutils::AddEdit(bingelLayout, bingel, "EDBingelToken", DSISFiche, "IS_BINGELTOKEN", "Token");
    bingelLayout->addRow(QString(), FlagBox(bingel, DSISFiche, "IS_FLAGS2", 2, "Synchronisatie actief"));
    bingelLayout->addRow(QString(), FlagBox(bingel, DSISFiche, "IS_FLAGS2", 3, "Contactgegevens gezin i.p.v. adres"));
    // Kept as a member because showEvent decides by user whether this box can be seen.
    CBTestomgeving = FlagBox(bingel, DSISFiche, "IS_FLAGS2", 4, "Naar testomgeving sturen");
    bingelLayout->addRow(QString(), CBTestomgeving);
    extra->addTab(bingel, S("Bingel"));

    // This page stays in the tab control for every institution; FlagsChanged shows or hides it
    // according to bit 0 of IS_FLAGS.
    TSVirtueel = new QWidget(extra);
    auto* virtueelLayout = new QFormLayout(TSVirtueel);
    auto* campus = Schermdelen::Keuze(TSVirtueel, "LECampus", CDSSelectCampus, "CA_ID", "CA_CODE");
    campus->Bind(DSISFiche, S("IS_CAMPUS_FK"));
    virtueelLayout->addRow(S("Campus"), campus);
    LCampus = new QLabel(S("Vestigingsplaatsen in de campus"), TSVirtueel);
    LCampus->setObjectName(S("LCampus"));
    GCampus = Schermdelen::Grid(TSVirtueel, "GVPInCampus", CreateDataSource(CDSVPInCampus));
    virtueelLayout->addRow(LCampus);
    virtueelLayout->addRow(GCampus);
    auto* discSchool =
        Schermdelen::Keuze(TSVirtueel, "LEDiscimusSchool", CDSSelectSchool, "SC_ID", "SC_INSTELLINGSNUMMER");
    // This shares its list of schools with LESchool but writes to another field. The institution's
    // own number stays in SC_ID, and this one is the number for the Discimus communication.
    discSchool->Bind(DSISFiche, S("IS_DISCIMUSSCHOOL_FK"));
    discSchool->SetRecordForm(S("TScholenForm"));
    LEDiscimusSchool = discSchool;
    virtueelLayout->addRow(S("Instellingsnr voor Discimus communicatie"), discSchool);
    extra->addTab(TSVirtueel, S("Inschrijvingsregister virtuele instelling"));
    TSLogo = new QWidget(extra);
    // The image frames get no record here. ExtraTabChanged initialises a frame when its page comes
    // to the front.
    FLogo = new TFrameImageDB(this, TSLogo);
    FLogo->SetMaxSize(cImageMaxSize);
    (new QVBoxLayout(TSLogo))->addWidget(FLogo);
    extra->addTab(TSLogo, S("Logo"));
    TSStempel = new QWidget(extra);
    FStempel = new TFrameImageDB(this, TSStempel);
    FStempel->SetMaxSize(cImageMaxSize);
    (new QVBoxLayout(TSStempel))->addWidget(FStempel);
    extra->addTab(TSStempel, S("Stempel"));
    TSAllerlei = allerlei;
    // Both tab levels are connected, because a page of Extra can come into view by switching
    // inside Extra or by switching to Extra from another main tab. ExtraTabChanged itself checks
    // that Extra is in front.
    connect(extra, &QTabWidget::currentChanged, this, Guarded([this] { ExtraTabChanged(); }));
    connect(Pages, &QTabWidget::currentChanged, this, Guarded([this] { ExtraTabChanged(); }));
    Pages->addTab(extra, S("Extra"));

    auto* dko = new QWidget(Pages);
    auto* dkoLayout = new QVBoxLayout(dko);
    dkoLayout->addWidget(new QLabel(S("Ingerichte domeinen"), dko));
    for (const auto& [bit, caption] : std::initializer_list<std::pair<int, const char*>>{
             {4, "&Beeldende en audiovisuele  kunsten"}, {5, "&Muziek"}, {6, "&Woordkunst en drama"}, {7, "&Dans"},
             {15, "Andere eval&uatie fiches tonen"}, {21, "Domein&overschrijdend"},
             {22, "Personalia en loopbanen tonen in website"}, {28, "Gebruik ingave punten leraar voor website"}})
        dkoLayout->addWidget(FlagBox(dko, DSISFiche, "IS_FLAGS", bit, caption));
    auto* dkoForm = new QFormLayout;
    Schoolorgutils::AddEdit(dkoForm, dko, "EDKlantnummerAccor", DSISFiche, "IS_KLANTNUMMERACCOR", "Klantnummer Accor");
    dkoLayout->addLayout(dkoForm);
    Pages->addTab(dko, S("DKO"));

    auto* vrij = new QWidget(Pages);
    auto* vrijLayout = new QGridLayout(vrij);
    // Row numbers in the grid start at 0, so field 1 goes to row 0. The text VELD1 given here is
    // the same one that the AfterOpen of CDSCaptions looks for when it puts the configured
    // captions in place.
    for (int i = 1; i <= 3; ++i)
        Schoolorgutils::AddFreeField(vrijLayout, i - 1, S("VELD%1").arg(i), S("Veld%1").arg(i), DSISFiche,
                                     S("IS_VRIJVELD%1").arg(i));
    Pages->addTab(vrij, S("Vrije velden"));

    auto* cvo = new QWidget(Pages);
    auto* cvoLayout = new QVBoxLayout(cvo);
    cvoLayout->addWidget(FlagBox(cvo, DSISFiche, "IS_FLAGS", 1, "&2 semesters"));
    cvoLayout->addWidget(FlagBox(cvo, DSISFiche, "IS_FLAGS", 3, "&KBI productie"));
    cvoLayout->addWidget(new QLabel(S("(CVO met NT2)"), cvo));
    cvoLayout->addWidget(new QLabel(S("Opnemen in m@trix cursusomschrijving:"), cvo));
    cvoLayout->addWidget(FlagBox(cvo, DSISFiche, "IS_FLAGS", 8, "Trajectcode"));
    cvoLayout->addWidget(FlagBox(cvo, DSISFiche, "IS_FLAGS", 9, "Klascode"));
    cvoLayout->addWidget(FlagBox(cvo, DSISFiche, "IS_FLAGS", 14, "Factuur bij inschrijving"));
    Pages->addTab(cvo, S("CVO"));
    Pages->setCurrentIndex(0);

    Schoolorgutils::StackLayout(this, {CreateRecordToolBar(S("TBIS")), top, static_cast<QWidget*>(Pages)});
    // This comes last because UpdateButtons finds the mail and web edits by name. With the dataset
    // still closed, it leaves the certificate button disabled.
    UpdateButtons();
}

TISFicheForm::~TISFicheForm() = default;

// Opens the lookup lists and applies the settings that come from the database parameters. The
// fiche's own dataset is not opened here.
void TISFicheForm::InitDataModule()
{
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    // When the data module is of another type the cast gives null, and both settings count as off:
    // the partition box is hidden and the Diddit fields are disabled.
    const bool partitie = dm && dm->GetDBParams().AncienniteitPerPartitie();
    FPartitie->setVisible(partitie);
    if (auto* mailType = findChild<TQumoDBComboBox*>(S("CBDidditMailType")))
        mailType->SetItems({Admtypes::StringsDidditMailType[0].toString(), Admtypes::StringsDidditMailType[1].toString()},
                           {S("0"), S("1")});
    for (TQumoClientDataSet* cds : {CDSSelectIM, CDSSelectSG, CDSSelectSchool, CDSSelectCampus})
        cds->Open();
    // The structure list has to be open before a record is shown, because AfterScroll needs it for
    // the record's code and for the check list.
    CDSHoofdStruct->Open();
    CDSCaptions->Open();
    const bool diddit = dm && dm->GetDBParams().DoDidditSync();
    FDidditKey->setEnabled(diddit);
    FDidditGUID->setEnabled(diddit);
}

void TISFicheForm::DoSetMasterBrowser(TDataSource* master)
{
    // The master is kept because AfterInsert takes the community and governing body from it.
    // Setting it before the base call means that a handler running during that call already finds
    // the new master.
    FMaster = master;
    TQumoDBForm::DoSetMasterBrowser(master);
    // Opened from a list of communities or bodies: a new institution of it.
    if (!CDSISFiche->Active() && (!master || !FindDataSourceWithField(master, S("IS_ID")))) {
        // The id -1 stands for no institution. It opens the dataset without asking for an existing
        // record, so that a new one can be inserted. When the master does have an IS_ID field, the
        // opening is not done here.
        CDSISFiche->ParamByName(S("IS_ID"))->SetValue(-1);
        CDSISFiche->Open();
    }
    Schoolorgutils::FollowInstelling(DSISFiche, {CDSBankrekening});
    SetDiscimusControls();
}

void TISFicheForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Sending to the platform's test environment is the maker's own switch.
    CBTestomgeving->setVisible(DMQumo() && DMQumo()->GetUserID() == 0);
}

// Gives the current value, including ticks that are not saved yet. Code that needs the saved
// state, such as SetDiscimusControls, reads OldValue instead.
int TISFicheForm::Flags() const
{
    return CDSISFiche->FieldByName(S("IS_FLAGS"))->AsInteger();
}

// Gives an empty string when no main structure is filled in, and callers must reckon with that.
// The code is trimmed because it is compared by its first character and by its length.
QString TISFicheForm::HoofdstructuurCode() const
{
    const QVariant id = CDSISFiche->FieldByName(S("SC_HOOFDSTRUCTUUR_FKP"))->Value();
    if (id.isNull())
        return {};
    return CDSHoofdStruct->CodeFromID(id.toLongLong()).trimmed();
}

// Brings the controls in line with the current record. AfterCancel calls it by hand as well,
// because a cancel restores the values while the fiche stays where it is.
void TISFicheForm::AfterScroll()
{
    if (!CDSISFiche->Active())
        return;
    const bool leeg = CDSISFiche->IsEmpty();
    // The school number can be changed only while the record counts no enrolments; from the first
    // one on, the choice is locked.
    LESchool->setEnabled(!leeg && CDSISFiche->FieldByName(S("INSCHRIJVINGEN"))->AsLargeInt() == 0);
    ZerozuChanged();
    FillHoofdStructList();
    const QString code = HoofdstructuurCode();
    // A main structure whose code starts with 3 excludes the others, so there is nothing to choose
    // and the list is locked. HoofdstructuurChanged applies the same rule while the user edits.
    LBHoofdStruct->setEnabled(!code.isEmpty() && !code.startsWith(QLatin1Char('3')));
    CBVoornamen->setEnabled(Admtypes::HSAllowFirstNameSpaces.contains(Admtypes::StringToHS(code)));
    SetDiscimusControls();
    FlagsChanged();
    CampusChanged();
    UpdateKleur();
    UpdateButtons();
    ExtraTabChanged();
}

// Loads the images of the Extra page that is in front and returns early when another main tab is
// shown. That keeps scrolling through records light, since AfterScroll calls this for each record.
void TISFicheForm::ExtraTabChanged()
{
    if (!CDSISFiche->Active() || CDSISFiche->IsEmpty() || Pages->currentWidget() != PagesExtra)
        return;
    auto* extra = qobject_cast<QTabWidget*>(PagesExtra);
    QWidget* page = extra->currentWidget();
    if (page == TSAllerlei) {
        Organisatieutils::ShowLogo(ILogo, CDSISFiche->FieldByName(S("IS_LOGO"))->AsString());
        Organisatieutils::ShowLogo(IStempel, CDSISFiche->FieldByName(S("IS_STEMPEL"))->AsString());
    }
    const int id = CDSISFiche->FieldByName(S("IS_ID"))->AsInteger();
    // The frame is pointed at the current institution by its id, so this has to run again after a
    // scroll or the frame would stay on the previous record.
    if (page == TSLogo)
        FLogo->InitFrame(TSourceType::stInstelling, id, TImageType::itLogo);
    else if (page == TSStempel)
        FStempel->InitFrame(TSourceType::stInstelling, id, TImageType::itStempel);
}

// Rebuilds the check list: one item for each known main structure, ticked when CDSISHoof has a row
// for it.
void TISFicheForm::FillHoofdStructList()
{
    FHoofdBusy = true;
    // The guard resets the flag on every way out, including the early return below and an
    // exception. Without the flag, filling the list would reach HoofdItemChanged as if the user
    // had clicked, and put the fiche into edit state.
    const auto reset = qScopeGuard([this] { FHoofdBusy = false; });
    LBHoofdStruct->clear();
    if (!CDSISFiche->Active() || CDSISFiche->IsEmpty())
        return;
    // The rows are fetched again only for another institution or when the dataset is closed. For
    // the same institution the open dataset is used as it is, so ticks that are still pending
    // survive a refill.
    if (CDSISHoof->ParamByName(S("IS_ID"))->Value() != CDSISFiche->FieldByName(S("IS_ID"))->Value()
        || !CDSISHoof->Active()) {
        CDSISHoof->Close();
        CDSISHoof->ParamByName(S("IS_ID"))->SetValue(CDSISFiche->FieldByName(S("IS_ID"))->Value());
        CDSISHoof->Open();
    }
    QSet<qint64> ingericht;
    for (CDSISHoof->First(); !CDSISHoof->Eof(); CDSISHoof->Next())
        ingericht.insert(CDSISHoof->FieldByName(S("IH_HOOFDSTRUCTUUR_FKP"))->AsLargeInt());
    for (CDSHoofdStruct->First(); !CDSHoofdStruct->Eof(); CDSHoofdStruct->Next()) {
        // Giving the list as parent adds the item at once, so the calls below already cause
        // itemChanged signals; FHoofdBusy makes HoofdItemChanged ignore them.
        auto* item = new QListWidgetItem(Display(*CDSHoofdStruct), LBHoofdStruct);
        const qint64 id = CDSHoofdStruct->FieldByName(S("P_ID"))->AsLargeInt();
        // The id travels with the item, and HoofdItemChanged reads it back from the same role to
        // find or add the row.
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ingericht.contains(id) ? Qt::Checked : Qt::Unchecked);
    }
}

// Makes the rows of CDSISHoof agree with one tick. A tick without a row adds one, a row without a
// tick is deleted, and when the two already agree the rows stay as they are, so a repeated signal
// gives no duplicates.
void TISFicheForm::HoofdItemChanged(QListWidgetItem* item)
{
    if (FHoofdBusy || !item || !CDSISFiche->Active() || CDSISFiche->IsEmpty())
        return;
    const qint64 id = item->data(Qt::UserRole).toLongLong();
    const bool checked = item->checkState() == Qt::Checked;
    const bool found = CDSISHoof->Locate(S("IH_HOOFDSTRUCTUUR_FKP"), id);
    if (checked && !found) {
        CDSISHoof->Append();
        CDSISHoof->FieldByName(S("IH_INSTELLING_FK"))->SetValue(CDSISFiche->FieldByName(S("IS_ID"))->Value());
        CDSISHoof->FieldByName(S("IH_HOOFDSTRUCTUUR_FKP"))->SetAsLargeInt(id);
        CDSISHoof->Post();
    } else if (!checked && found) {
        CDSISHoof->Delete();
    }
    // The organised structures are saved with the fiche.
    if (CDSISFiche->State() == dsBrowse)
        CDSISFiche->Edit();
}

// Fills in the defaults of a new institution: a lesson of 50 minutes, no flags set and Zerozu on.
void TISFicheForm::AfterInsert()
{
    TDataSet& ds = *CDSISFiche;
    // A colour that is already present is respected; otherwise the window colour is used, because
    // the field is required.
    if (ds.FieldByName(S("IS_KLEUR"))->IsNull())
        ds.FieldByName(S("IS_KLEUR"))->SetAsInteger(Adminprefs::clWindow);
    ds.FieldByName(S("IS_DUURLESUUR"))->SetAsInteger(50);
    ds.FieldByName(S("IS_FLAGS"))->SetAsInteger(0);
    ds.FieldByName(S("IS_FLAGS2"))->SetAsInteger(0);
    ds.FieldByName(S("IS_ZEROZUSCHOOL"))->SetAsString(S("+"));
    // An institution added from the list of a community or governing body gets that one right
    // away. SchoolChanged later leaves these two fields alone when they are filled.
    if (FMaster) {
        if (TDataSource* sg = FindDataSourceWithField(FMaster, S("SG_ID")))
            ds.FieldByName(S("SC_SCHOLENGEMEENSCHAP_FK"))->SetValue(sg->DataSet()->FieldByName(S("SG_ID"))->Value());
        if (TDataSource* im = FindDataSourceWithField(FMaster, S("IM_ID")))
            ds.FieldByName(S("SC_INRICHTENDEMACHT_FK"))->SetValue(im->DataSet()->FieldByName(S("IM_ID"))->Value());
    }
    // Closing drops the rows of the institution shown before. FillHoofdStructList sees the closed
    // dataset and opens it again for the new record.
    CDSISHoof->Close();
    EnableSchoolControls();
    FlagsChanged();
}

// Until a school is chosen the tabs and both combo boxes are locked. The school choice itself
// stands above the tabs and is not touched here, so it remains the way in.
void TISFicheForm::EnableSchoolControls()
{
    const bool school = CDSISFiche->Active() && !CDSISFiche->FieldByName(S("SC_ID"))->IsNull();
    Pages->setEnabled(school);
    CBHoofdStructuur->setEnabled(school);
    CBSoort->setEnabled(school);
}

// Copies the data of the chosen school from the official table into the fiche. If the school is
// not found there, the fiche keeps its values; in both cases the controls are then unlocked or
// locked according to SC_ID.
void TISFicheForm::SchoolChanged()
{
    TDataSet& ds = *CDSISFiche;
    // Fields can be written only while the record is being edited or inserted.
    if (ds.State() == dsInsert || ds.State() == dsEdit) {
        // The guard closes the search dataset even when copying a field raises an error.
        const auto close = qScopeGuard([this] { SearchSchoolData->Close(); });
        SearchSchoolData->Close();
        SearchSchoolData->ParamByName(S("SC_ID"))->SetValue(ds.FieldByName(S("SC_ID"))->Value());
        SearchSchoolData->Open();
        if (!SearchSchoolData->IsEmpty()) {
            // These columns belong to the school and are overwritten without asking, so address
            // details typed earlier are replaced when another school is chosen.
            for (const char* name : {"SC_INSTELLINGSNUMMER", "SC_NAAM", "SC_STRAAT", "SC_STRAATNR", "SC_STRAATBUS",
                                     "SC_GEMEENTE_FK", "SC_TELEFOON", "SC_FAX", "SC_EMAIL"})
                ds.FieldByName(S(name))->SetValue(SearchSchoolData->FieldByName(S(name))->Value());
            // A community or body the fiche has (from its master) stays.
            if (ds.FieldByName(S("SC_SCHOLENGEMEENSCHAP_FK"))->IsNull())
                ds.FieldByName(S("SC_SCHOLENGEMEENSCHAP_FK"))
                    ->SetValue(SearchSchoolData->FieldByName(S("SC_SCHOLENGEMEENSCHAP_FK"))->Value());
            ds.FieldByName(S("SC_WWW"))->SetValue(SearchSchoolData->FieldByName(S("SC_WWW"))->Value());
            if (ds.FieldByName(S("SC_INRICHTENDEMACHT_FK"))->IsNull())
                ds.FieldByName(S("SC_INRICHTENDEMACHT_FK"))
                    ->SetValue(SearchSchoolData->FieldByName(S("SC_INRICHTENDEMACHT_FK"))->Value());
            // Writing this field sets off HoofdstructuurChanged, which ticks the matching item in
            // the list.
            ds.FieldByName(S("SC_HOOFDSTRUCTUUR_FKP"))
                ->SetValue(SearchSchoolData->FieldByName(S("SC_HOOFDSTRUCTUUR_FKP"))->Value());
        }
    }
    EnableSchoolControls();
}

// Adjusts the ticks to the chosen main structure. It changes just the items; each changed item
// then reaches HoofdItemChanged, which keeps the rows of CDSISHoof in step.
void TISFicheForm::HoofdstructuurChanged()
{
    const QString code = HoofdstructuurCode();
    if (code.isEmpty())
        return;
    // Takes as many characters from the item as the code has: for code "311" and item " 311 Naam"
    // the trimmed text gives "311", which is a match.
    auto itemCode = [](QListWidgetItem* item, int length) { return item->text().trimmed().left(length); };
    // For a code starting with 3 the matching items are ticked and the others are unticked, which
    // also removes the rows of structures chosen before.
    if (code.startsWith(QLatin1Char('3'))) {
        for (int i = 0; i < LBHoofdStruct->count(); ++i) {
            QListWidgetItem* item = LBHoofdStruct->item(i);
            item->setCheckState(itemCode(item, int(code.size())) == code ? Qt::Checked : Qt::Unchecked);
        }
        LBHoofdStruct->setEnabled(false);
    } else {
        // Otherwise the main structure is added to what is already ticked. The search runs from
        // the end and stops at the first match, so when several items start with the code, the
        // lowest in the list is ticked. AfterPost ends up at the same item.
        for (int i = LBHoofdStruct->count() - 1; i >= 0; --i) {
            QListWidgetItem* item = LBHoofdStruct->item(i);
            if (itemCode(item, int(code.size())) == code) {
                item->setCheckState(Qt::Checked);
                break;
            }
        }
        LBHoofdStruct->setEnabled(true);
    }
}

// Follows the flag for a virtual institution, bit 0: shows or hides its tab and clears the fields
// that belong to it.
void TISFicheForm::FlagsChanged()
{
    if (!CDSISFiche->Active())
        return;
    const bool virtueel = !CDSISFiche->IsEmpty() && Bit(Flags(), 0);
    // Clearing happens only during an edit or insert, because this method also runs while
    // scrolling, when the record may not change. The null tests avoid writing to fields that are
    // already empty.
    if (!virtueel && (CDSISFiche->State() == dsEdit || CDSISFiche->State() == dsInsert)) {
        if (!CDSISFiche->FieldByName(S("IS_CAMPUS_FK"))->IsNull())
            CDSISFiche->FieldByName(S("IS_CAMPUS_FK"))->Clear();
        if (!CDSISFiche->FieldByName(S("IS_DISCIMUSSCHOOL_FK"))->IsNull())
            CDSISFiche->FieldByName(S("IS_DISCIMUSSCHOOL_FK"))->Clear();
    }
    if (auto* extra = qobject_cast<QTabWidget*>(PagesExtra))
        extra->setTabVisible(extra->indexOf(TSVirtueel), virtueel);
    SetDiscimusControls();
}

void TISFicheForm::CampusChanged()
{
    if (!CDSISFiche->Active() || CDSISFiche->IsEmpty())
        return;
    const QVariant campus = CDSISFiche->FieldByName(S("IS_CAMPUS_FK"))->Value();
    GCampus->setVisible(!campus.isNull());
    LCampus->setVisible(!campus.isNull());
    // The locations are fetched again only when the campus differs from the one already loaded,
    // since AfterScroll comes here for each record. Without a campus the old rows may stay in the
    // dataset, as the grid is hidden.
    if (!campus.isNull() && (!CDSVPInCampus->Active() || CDSVPInCampus->ParamByName(S("CA_ID"))->Value() != campus)) {
        CDSVPInCampus->Close();
        CDSVPInCampus->ParamByName(S("CA_ID"))->SetValue(campus);
        CDSVPInCampus->Open();
    }
}

// Anything but "+" disables the controls, and so does a closed dataset.
void TISFicheForm::ZerozuChanged()
{
    const bool zerozu = CDSISFiche->Active() && CDSISFiche->FieldByName(S("IS_ZEROZUSCHOOL"))->AsString() == S("+");
    for (QWidget* control : std::as_const(FZerozuControls))
        control->setEnabled(zerozu);
}

// Works with two states of bit 18. The saved value decides whether the switch and the Discimus
// school number are locked, while the current value decides whether the "not report" box and the
// period can be used.
void TISFicheForm::SetDiscimusControls()
{
    if (!CDSISFiche->Active() || CDSISFiche->IsEmpty())
        return;
    // Once switched on and saved, the Discimus communication stays on.
    const QVariant saved = CDSISFiche->FieldByName(S("IS_FLAGS"))->OldValue();
    // With a stored value of 262144, which is 1 << 18, the test gives true and the switch is
    // locked. A tick set in this edit but not saved yet is not in OldValue and can still be
    // undone. A new record has no saved state and is not locked.
    const bool savedOn = !saved.isNull() && Bit(saved.toInt(), 18) && CDSISFiche->State() != dsInsert;
    CBDiscimus->setEnabled(!savedOn);
    // The "not report" box and the certificate period follow the Discimus
    // switch.
    const bool discimus = Bit(Flags(), 18);
    CBNietMelden->setEnabled(discimus);
    DEDiscVan->setEnabled(discimus);
    DEDiscTot->setEnabled(discimus);
    LEDiscimusSchool->setEnabled(!savedOn);
}

// The checks raise an error to stop the save, and they come before the part that writes to the
// official school entry. A new check therefore belongs above that part, or the entry could change
// while the fiche is refused.
void TISFicheForm::BeforePost(TDataSet& dataSet)
{
    // A new institution gets its main structure; an institution whose
    // official entry has none yet (the official table not loaded when it
    // was made) is still saved.
    TField* hoofd = dataSet.FieldByName(S("SC_HOOFDSTRUCTUUR_FKP"));
    if (hoofd->IsNull() && (dataSet.State() == dsInsert || !hoofd->OldValue().isNull()))
        Qumoutils::RaiseClientError(S("Veld 'Hoofdstr' moet een waarde hebben"));
    const int flags = dataSet.FieldByName(S("IS_FLAGS"))->AsInteger();
    int bronnen = 0;
    // Counts the chosen sources of the grade book. Bits 11 and 13 together give 2 and are refused;
    // none or one passes.
    for (int bit : {11, 12, 13, 16})
        bronnen += Bit(flags, bit);
    if (bronnen > 1)
        Qumoutils::RaiseClientError(S("Gelieve slechts 1 bron te kiezen voor de groepen in het puntenboekje."));
    if (Bit(flags, 18) && !Admtypes::HSDiscimusAllowed.contains(Admtypes::StringToHS(HoofdstructuurCode())))
        Qumoutils::RaiseClientError(S("Discimus / Davinci communicatie activeren mag niet in deze hoofdstructuur"));
    // A virtual institution needs a separate school number to communicate with Discimus, so the
    // combination of bits 0 and 18 requires that field.
    if (Bit(flags, 0) && Bit(flags, 18) && dataSet.FieldByName(S("IS_DISCIMUSSCHOOL_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Gelieve een instellingsnummer voor de communicatie met Discimus \r\nte kiezen op "
                                      "tabblad Extra - Inschrijvingsregister virtuele instelling."));
    // Bit 18 once saved is not cleared here.
    const QVariant old = dataSet.FieldByName(S("IS_FLAGS"))->OldValue();
    // For example, flags 1 with a stored bit 18 is written back as 1 | 262144 = 262145. Other bits
    // keep what the user chose.
    if (dataSet.State() == dsEdit && !old.isNull() && Bit(old.toInt(), 18) && !Bit(flags, 18))
        dataSet.FieldByName(S("IS_FLAGS"))->SetAsInteger(flags | (1 << 18));
    TField* guid = dataSet.FieldByName(S("IS_DIDDITGUID"));
    // Only a filled and changed GUID is checked, so an older value does not hold up a save for
    // other reasons. The braces are added to a copy for the test, and the field keeps the text as
    // typed.
    if (!guid->AsString().isEmpty() && guid->Value() != guid->OldValue()) {
        QString text = guid->AsString();
        if (!text.startsWith(QLatin1Char('{')))
            text.prepend(QLatin1Char('{'));
        if (!text.endsWith(QLatin1Char('}')))
            text.append(QLatin1Char('}'));
        if (QUuid::fromString(text).isNull())
            Qumoutils::RaiseClientError(S("%1 is geen geldige Diddit GUID").arg(guid->AsString()));
    }
    // The school's own columns go to its entry in the official table.
    const QVariant scID = dataSet.FieldByName(S("SC_ID"))->Value();
    if (scID.isNull())
        return;
    CDSISSchool->Close();
    CDSISSchool->ParamByName(S("SC_ID"))->SetValue(scID);
    CDSISSchool->Open();
    // A school without an entry in the official table is no error; the fiche is saved and there is
    // nothing to copy.
    if (CDSISSchool->IsEmpty())
        return;
    bool changed = false;
    // Compares the fields of the official entry with the fiche's fields of the same name. The key
    // and the two columns about the last change are skipped, and a column the fiche lacks is
    // passed over.
    for (int i = 0; i < CDSISSchool->FieldCount(); ++i) {
        TField* field = CDSISSchool->Fields(i);
        const QString name = field->FieldName();
        if (name == S("SC_ID") || name == S("SC_VERANDERDDOOR") || name == S("SC_VERANDERDOP"))
            continue;
        TField* fiche = dataSet.FindField(name);
        if (fiche && fiche->Value() != field->Value()) {
            // The entry goes into edit state at the first difference, so when nothing differs it
            // is neither edited nor posted.
            if (!changed)
                CDSISSchool->Edit();
            changed = true;
            field->SetValue(fiche->Value());
        }
    }
    if (changed)
        CDSISSchool->Post();
}

void TISFicheForm::AfterPost()
{
    // The structure rows refer to the institution by its id, so they are applied only after the
    // fiche itself has been posted.
    if (CDSISHoof->Active() && CDSISHoof->ChangeCount() > 0)
        CDSISHoof->ApplyUpdates(0);
    const QString code = HoofdstructuurCode();
    bool ingericht = false;
    // When several items start with the code, the last one decides, just as HoofdstructuurChanged
    // ticks the last one. The test for an empty code is needed because zero characters of any text
    // equal an empty code.
    for (int i = 0; i < LBHoofdStruct->count(); ++i) {
        QListWidgetItem* item = LBHoofdStruct->item(i);
        if (item->text().trimmed().left(int(code.size())) == code && !code.isEmpty())
            ingericht = item->checkState() == Qt::Checked;
    }
    // This is a message after the save; the record stays as it was posted.
    if (!code.isEmpty() && !ingericht)
        Qumodlg::QumoMessage(S("De Officiele hoofdstructuur wordt niet ingericht."));

    const THoofdStructuur hs = Admtypes::StringToHS(code);
    // Zero means that there is no range for this main structure, and the workstations are then not
    // compared.
    int van = 0;
    int tot = 0;
    if (Admtypes::HSBuitengewoonOnderwijs.contains(hs)) {
        van = 13;
        tot = 14;
    } else if ((Admtypes::HSKleuterOnderwijs + Admtypes::HSLagerOnderWijs).contains(hs)) {
        van = 1;
        tot = 12;
    } else if (Admtypes::HSKunstOnderwijs.contains(hs)) {
        van = 42;
        tot = 43;
    } else if ((Admtypes::HSMiddelbaarOnderwijs - Admtypes::HSSocialePromotie).contains(hs)) {
        // The kinds in HSSocialePromotie are taken out of the secondary set. Unless an earlier
        // branch caught them, they keep no range.
        van = 15;
        tot = 38;
    }
    if (van > 0) {
        // With the range 1 to 12, workstation 12 passes and 13 gives the message, while an empty
        // field is skipped. The loop stops at the first deviation, so two wrong numbers still give
        // one message.
        for (const char* name : {"IS_WERKSTATION1", "IS_WERKSTATION2"}) {
            TField* ws = CDSISFiche->FieldByName(S(name));
            if (!ws->IsNull() && (ws->AsInteger() < van || ws->AsInteger() > tot)) {
                Qumodlg::QumoMessage(S(cWerkstationWaarschuwing));
                break;
            }
        }
    }
    // The saved code, name and colour replace what Iscolor holds for this institution; AfterDelete
    // removes it there again.
    Iscolor::SetInstColor(CDSISFiche->FieldByName(S("IS_ID"))->AsInteger(), CDSISFiche->FieldByName(S("IS_CODE"))->AsString(),
                          CDSISFiche->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString(),
                          CDSISFiche->FieldByName(S("IS_KLEUR"))->AsInteger());
    // The saved flags have just changed, so a Discimus switch that was turned on in this edit is
    // locked from here on.
    SetDiscimusControls();
}

// Paints the button in the record's colour, or in the window colour when there is no record. While
// BKleurColorChange is at work it does nothing, so that events during that change cannot paint the
// old colour back.
void TISFicheForm::UpdateKleur()
{
    if (FKleurBusy)
        return;
    const bool record = CDSISFiche->Active() && !CDSISFiche->IsEmpty();
    BKleur->setEnabled(record && CanEdit());
    const TColor kleur = record ? CDSISFiche->FieldByName(S("IS_KLEUR"))->AsInteger() : Adminprefs::clWindow;
    BKleur->setStyleSheet(S("background-color: %1;").arg(Iscolor::ColorToQColor(kleur).name()));
}

void TISFicheForm::BKleurColorChange(TColor color)
{
    FKleurBusy = true;
    const auto reset = qScopeGuard([this] { FKleurBusy = false; });
    if (CDSISFiche->State() == dsBrowse)
        CDSISFiche->Edit();
    // The state is tested again after the call to Edit, so the field is written only if the record
    // really is being changed.
    if (CDSISFiche->State() == dsEdit || CDSISFiche->State() == dsInsert)
        CDSISFiche->FieldByName(S("IS_KLEUR"))->SetAsInteger(color);
    // The button is painted here directly because UpdateKleur is held off by the flag until this
    // method ends.
    BKleur->setStyleSheet(S("background-color: %1;").arg(Iscolor::ColorToQColor(color).name()));
}

// Mail needs a valid address, while for the web any text is enough. The null tests allow a call at
// a moment when some of the buttons or edits do not exist yet.
void TISFicheForm::UpdateButtons()
{
    auto* email = findChild<QLineEdit*>(S("EDEmail"));
    auto* www = findChild<QLineEdit*>(S("EDWWW"));
    if (BMail && email)
        BMail->setEnabled(TQumoEmail::ValidEmail(email->text()));
    if (BWWW && www)
        BWWW->setEnabled(!www->text().isEmpty());
    if (BCertificaten)
        BCertificaten->setEnabled(CDSISFiche->Active() && !CDSISFiche->IsEmpty());
}

void TISFicheForm::ACertificatenExecute()
{
    if (!CDSISFiche->Active() || CDSISFiche->IsEmpty())
        return;
    Frminrichtendemacht::ShowCertificaten(*this, TCertificaatDialogType::cdtDiscimus,
                                          CDSISFiche->FieldByName(S("IS_ID"))->Value());
}

void TISFicheForm::AMAGDACertificatenExecute()
{
    if (!CDSISFiche->Active() || CDSISFiche->IsEmpty())
        return;
    // The certificate dialog has its own dataset for the MAGDA connection, so changes still open
    // on this tab are posted first for it to find them.
    if (CDSMAGDAAansluiting->Active() && CDSMAGDAAansluiting->State() != dsBrowse)
        CDSMAGDAAansluiting->Post();
    Frminrichtendemacht::ShowCertificaten(*this, TCertificaatDialogType::cdtMAGDA,
                                          CDSISFiche->FieldByName(S("IS_ID"))->Value());
}

// Opens the MAGDA connection of the current institution when its page comes to the front.
// FMAGDAShown is set only when there is a record, so that leaving the page without one asks
// nothing.
void TISFicheForm::TSMAGDAShow()
{
    if (!CDSISFiche->Active() || CDSISFiche->IsEmpty())
        return;
    FMAGDAShown = true;
    const QVariant id = CDSISFiche->FieldByName(S("IS_ID"))->Value();
    CDSMAGDAAansluiting->Close();
    CDSMAGDAAansluiting->ParamByName(S("IS_ID"))->SetValue(id);
    CDSMAGDAAansluiting->Open();
    // An institution without a connection gets one here, so the fields have a record to work on.
    // It is posted at once, which leaves the dataset in browse state: a user who just looks and
    // moves on gets no question from TSMAGDAHide.
    if (CDSMAGDAAansluiting->IsEmpty()) {
        CDSMAGDAAansluiting->Append();
        CDSMAGDAAansluiting->FieldByName(S("MAA_INSTELLING_FK"))->SetValue(id);
        CDSMAGDAAansluiting->Post();
    }
}

// Asks what to do with open changes when the user leaves the page. The flag is cleared first, so a
// further page switch does not ask again.
void TISFicheForm::TSMAGDAHide()
{
    FMAGDAShown = false;
    if (!CDSMAGDAAansluiting->Active() || CDSMAGDAAansluiting->State() == dsBrowse)
        return;
    const TModalResult answer =
        Qumodlg::QuestionDlg(S("MAGDA"), S("Dit scherm bevat wijzigingen. Wilt u deze bewaren of ongedaan maken?"),
                             mtConfirmation, {{mrYes, S("Bewaren")}, {mrNo, S("Ongedaan maken")}});
    // Any answer other than Bewaren undoes the changes, so the dataset does not stay in edit state
    // behind another page.
    if (answer == mrYes)
        CDSMAGDAAansluiting->Post();
    else
        CDSMAGDAAansluiting->Cancel();
}
