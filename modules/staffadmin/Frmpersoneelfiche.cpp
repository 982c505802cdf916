/*
 * Shows and edits the record of one staff member: identity, official address, bank account, flags,
 * photo and signature. The constructor creates the data sets and hangs the handlers on FFiche, and
 * BuildControls binds the editors to them afterwards. Changes in fields set marks such as
 * FBankModified and FAdresModified; BeforePost validates and compares old with new values,
 * AfterPost saves the address and offers the RL documents, and AfterCommit adds the first
 * employment and shows the Persona messages. A new member passes through a dialog in BeforeInsert,
 * whose answers AfterInsert copies into the record. The seven preferences are shared by every open
 * screen and edited by the preferences frame at the end.
 */
#include "Frmpersoneelfiche.h"

#include "Adminprefs.h"
#include "Dlgnewhandtekening.h"
#include "Dlgnewpersoneelslid.h"
#include "Dlgselectbic.h"
#include "Dmqumoadmin.h"
#include "Fraselectgemeente.h"
#include "Frmpersonamelding.h"
#include "Iscolor.h"
#include "Mgrfoto.h"
#include "Psnummers.h"
#include "Recordkeys.h"
#include "Rllink.h"
#include "checks/Bankiban.h"
#include "checks/Insz.h"
#include "checks/Omrekening.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Inifiles.h"
#include "staff/Personeelslid.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cFicheProvider = "DSPPersoneelFiche";
constexpr auto cAdresProvider = "DSPPersoneelFicheAdres";
constexpr auto cAdresTypeProvider = "DSPPersoneelOfficieelAdresType";
constexpr auto cFreeStamboekProvider = "DSPFreeStamboek";
constexpr auto cCheckCodeProvider = "DSPCheckPSCode";
constexpr auto cDienstVerbandProvider = "DSPDienstVerband";
constexpr auto cMandatenProvider = "DSPMeerdereMandaten";
constexpr auto cLoginProvider = "DSPPersoneelLogin";
constexpr auto cNationaliteitProvider = "DSPSelectNationaliteit";
// The record type of the department's own codes in a code table.
constexpr auto cOfficieleCodes = "O";
// Name of the form whose opening right decides in showEvent whether the RL actions may be used at
// all.
constexpr auto cRLWizard = "TRLWIZARDFORM";

// PS_FLAGS bits of this tab.
constexpr int cBitElektronischeFactuur = 21;
// BeforePost compares the old and new value of this bit; a difference counts as a changed tax
// situation for Persona.
constexpr int cBitInvaliditeit = 22;
constexpr int cBitMKaart = 24;
// When set on a member, AfterCommit returns before it shows a Persona message.
constexpr int cBitGeenPersona = 25;

// The one is widened to 64 bits before the shift, so bits above 31 work too. Example: flags
// 6291456 is 2097152 + 4194304, so bits 21 and 22 give true and bit 24 gives false.
bool Bit(qint64 flags, int bit)
{
    return (flags & (qint64(1) << bit)) != 0;
}

// Value is a function that returns a reference, so one table entry serves for reading, writing and
// resetting a setting. Key is the name in the ini file, and Caption the text of its check box.
struct TSetting
{
    const char* Key;
    bool& (*Value)();
    const char* Caption;
};

} // namespace

namespace Frmpersoneelfiche {

namespace {

// The seven settings, in the order of the preferences page.
bool& Setting(int index)
{
    // A static inside the function gives one set of values for the whole program, so a change
    // reaches every open screen. The index isn't checked and must lie in 0 to 6.
    static bool values[7] = {true, true, true, true, true, true, true};
    return values[index];
}

} // namespace

// The accessors are what the rest of the code uses; the index stays behind them. A new setting
// needs a larger array above, an accessor here and an entry in cSettings.
bool& ToonRijksregisternr() { return Setting(0); }
bool& Controlerijksregisternr() { return Setting(1); }
bool& ToonFoto() { return Setting(2); }
bool& RL9Aanbieden() { return Setting(3); }
bool& OfferRL7() { return Setting(4); }
bool& OfferRL5() { return Setting(5); }
bool& OfferRL14() { return Setting(6); }

} // namespace Frmpersoneelfiche

using namespace Frmpersoneelfiche;

namespace {

// Restoring, saving and the preferences page all loop over this table. The preferences frame makes
// one check box per entry and pairs box i with entry i, so the order here is also the order on the
// page.
const TSetting cSettings[] = {
    {"ToonRijksregnr", &ToonRijksregisternr, "&Tonen rijksregisternummer"},
    {"ControleRijksregnr", &Controlerijksregisternr, "&Controle op rijksregisternummer"},
    {"ToonFoto", &ToonFoto, "&Foto tonen"},
    {"RL9Aanbieden", &RL9Aanbieden, "Aanbieden om RL 9 (Aanvraag immatriculatie) aan te maken bij nieuwe personeelsleden"},
    {"RL7Aanbieden", &OfferRL7,
     "Aanbieden om RL 7 (Melding familiale toestand) aan te maken bij wijziging invaliditeit/burgerlijke staat"},
    {"RL5Aanbieden", &OfferRL5, "Aanbieden om RL 5 (Melding officieel adres) aan te maken bij wijziging adres"},
    {"RL14Aanbieden", &OfferRL14, "Aanbieden om RL 14 (Melding bankrekening) aan te maken bij wijziging bankgegevens"},
};

} // namespace

// --- TPersoneelFicheForm

TPersoneelFicheForm::TPersoneelFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Steekkaart Fiche"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    // The values outlive a screen, so a new one first puts them back to true.
    // DoRestoreQumoFormSettings then uses the value it finds as the default for a key that the ini
    // file lacks.
    for (const TSetting& setting : cSettings)
        setting.Value() = true;

    FFiche = CreateClientDataSet(S(cFicheProvider), S("CDSPersoneelFiche"));
    Recordkeys::SetKeyAndStamp(FFiche, "PS_");
    FFiche->AddCalcField(S("GeslachtOmschrijving"), TFieldType::ftString, 25);
    FFiche->AddCalcField(S("HeeftHandtekening"), TFieldType::ftBoolean);
    // Just the first letter counts, in either case: "v" gives "Vrouwelijk". An empty value leaves
    // the description empty, and another letter gives "Onbekend".
    FFiche->OnCalcFields = [](TDataSet& dataSet) {
        const QString geslacht = dataSet.FieldByName(S("PS_GESLACHT"))->AsString().left(1).toUpper();
        QString omschrijving;
        if (geslacht == S("M"))
            omschrijving = S("Mannelijk");
        else if (geslacht == S("V"))
            omschrijving = S("Vrouwelijk");
        else if (geslacht == S("X"))
            omschrijving = S("Genderneutraal");
        else if (!geslacht.isEmpty())
            omschrijving = S("Onbekend");
        dataSet.FieldByName(S("GeslachtOmschrijving"))->SetAsString(omschrijving);
        // A signature counts as present when the field is neither null nor zero bytes long. This
        // calculated field drives the check box, the tooltip of the signature action and its
        // choice between adding and removing.
        dataSet.FieldByName(S("HeeftHandtekening"))->SetAsBoolean(!dataSet.FieldByName(S("PS_HANDTEKENING"))->IsNull()
                                                                 && !dataSet.FieldByName(S("PS_HANDTEKENING"))->AsBytes().isEmpty());
    };
    FFicheSource = CreateDataSource(FFiche);
    SetMainDataSource(FFicheSource);
    SetMasterKey(FFiche, S("PS_ID"));
    SetSaveOnPrint(true);

    FAdres = CreateClientDataSet(S(cAdresProvider), S("CDSAdres"));
    Recordkeys::SetKeyAndStamp(FAdres, "PA_");
    FAdresSource = CreateDataSource(FAdres);

    FFreeStamboek = CreateClientDataSet(S(cFreeStamboekProvider), S("CDSFreeStamboek"));
    FCheckCode = CreateClientDataSet(S(cCheckCodeProvider), S("CDSCheckCode"));
    FDienstVerband = CreateClientDataSet(S(cDienstVerbandProvider), S("CDSDienstVerband"));
    FDienstVerband->SetIDField(S("DV_ID"));
    FMeerdereMandaten = CreateClientDataSet(S(cMandatenProvider), S("CDSMeerdereMandaten"));
    FPersoneelLogin = CreateClientDataSet(S(cLoginProvider), S("CDSPersoneelLogin"));
    // The nationalities are read once for every screen that lists them.
    FNationaliteit = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cNationaliteitProvider)));
    FNationaliteit->SetName(S("CDSNationaliteit"));
    FNationaliteit->SetIDField(S("NA_ID"));
    // FDienstVerband and FPersoneelLogin are left out on purpose of this loop: AfterCommit appends
    // to the first and EmailChanged edits the second.
    for (TQumoClientDataSet* cds : {FFreeStamboek, FCheckCode, FMeerdereMandaten, FNationaliteit})
        cds->SetReadOnly(true);

    FFiche->BeforeInsert = [this](TDataSet&) { BeforeInsert(); };
    FFiche->AfterInsert = [this](TDataSet&) { AfterInsert(); };
    FFiche->BeforeEdit = [this](TDataSet&) { BeforeEdit(); };
    // The marks are cleared when an edit starts, so that the RL questions in AfterPost concern
    // this edit alone. When the address starts the edit, its state changes before its fields do,
    // so FAdresModified is set after this reset and isn't lost.
    FFiche->AfterEdit = [this](TDataSet&) {
        FGezinModified = false;
        FAdresModified = false;
        FBankModified = false;
    };
    FFiche->BeforePost = [this](TDataSet&) { BeforePost(); };
    FFiche->AfterPost = [this](TDataSet&) { AfterPost(); };
    FFiche->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_CODE", "Code"},
                                  {"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_ANDEREVOORNAAM", "Andere voornamen"},
                                  {"PS_ROEPNAAM", "Roepnaam"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                  {"PS_GEBOORTEGEMEENTE_FK", "Geboorteplaats"},
                                  {"PS_GESLACHT", "Geslacht"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_RIJKSREGISTERNUMMER", "Rijksregisternummer"},
                                  {"PS_PENSIOENNUMMER", "Pensioennummer"},
                                  {"PS_BURGERLIJKESTAAT_FKP", "Burgerlijke staat"},
                                  {"PS_KERKELIJKESTATUS_FKP", "Kerkelijke status"},
                                  {"PS_KERKVISUM", "Kerkvisum"},
                                  {"PS_TAAL_FKP", "Taal"},
                                  {"PS_NATIONALITEIT_FK", "Nationaliteit"},
                                  {"PS_LANDHERKOMST_FK", "Land van herkomst"},
                                  {"PS_GSM", "Gsm"},
                                  {"PS_EMAIL", "E-mail"},
                                  {"PS_EMAILPRIVE", "E-mail privé"},
                                  {"PS_BANKREKENING", "Bankrekening"},
                                  {"PS_BANKREKENINGBIC", "BIC"},
                                  {"PS_NUMMERIDENTITEITSKAART", "Nr. identiteitskaart"},
                                  {"PS_NUMMERSISKAART", "Nr. siskaart"},
                                  {"PS_OVERLIJDENSDATUM", "Overlijdensdatum"},
                                  {"PS_PENSIOENDATUM", "Pensioendatum"},
                                  {"PS_DATUMONDERZOEK", "Laatste medisch onderzoek"},
                                  {"PS_GENEESKUNDIGNUMMER", "Geneeskundig nummer"},
                                  {"PS_MILITIENUMMER", "Militienummer"},
                                  {"PS_MILITIEVANAF", "Militie vanaf"},
                                  {"PS_MILITIETOT", "Militie tot"},
                                  {"PS_EDTCODE", "Code uurrooster"},
                                  {"PS_FOTO", "Foto"}});
        for (const char* name : {"PS_GEBOORTEDATUM", "PS_OVERLIJDENSDATUM", "PS_PENSIOENDATUM", "PS_MILITIEVANAF",
                                 "PS_MILITIETOT", "PS_DATUMONDERZOEK"})
            dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
        // The handlers belong to the field objects, so they are attached once the data set is open
        // and the fields can be found.
        AttachFieldEvents(dataSet);
        // The address follows PS_ID of the staff record as its detail, so it is opened after its
        // master. On a later opening of the staff record it is left open.
        if (!FAdres->Active())
            FAdres->Open();
        // Opening the record locks the account of a mandate again.
        FIbanUnlocked = false;
        // Reads FIbanUnlocked, so it comes after the reset above.
        UpdateBankControls();
    };
    // The colour of the register number, the lock on the account and the photo depend on the
    // current member and are worked out again for each record.
    FFiche->AfterScroll = [this](TDataSet&) {
        UpdateStamboekColor();
        UpdateBankControls();
        ShowFoto();
    };
    FFiche->AfterRefresh = [this](TDataSet&) { ShowFoto(); };
    FAdres->SetMasterdataSource(FFicheSource, S("PS_ID"));
    FAdres->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PA_STRAAT", "Straat"},
                                  {"PA_STRAATNR", "Nr"},
                                  {"PA_STRAATBUS", "Bus"},
                                  {"PA_GEMEENTE_FK", "Gemeente"},
                                  {"PA_TELEFOON", "Telefoon"}});
        // The mark leads to the RL 5 question in AfterPost.
        for (const char* name : {"PA_GEMEENTE_FK", "PA_STRAAT", "PA_STRAATBUS", "PA_STRAATNR"})
            dataSet.FieldByName(S(name))->OnChange = [this](TField&) { FAdresModified = true; };
        // Writing the formatted number fires this same handler again. fFormatting makes that
        // second call skip the formatting, which would otherwise call itself without end.
        dataSet.FieldByName(S("PA_TELEFOON"))->OnChange = [this](TField& field) {
            FAdresModified = true;
            if (FDoFormatTel && !fFormatting && !field.IsNull()) {
                fFormatting = true;
                field.SetAsString(Omrekening::ChangePhoneFormat(field.AsString()));
                fFormatting = false;
            }
        };
    };
    // Changing the address puts the staff record in edit, so that one save
    // keeps both.
    FAdresSource->OnStateChange = [this](TDataSource&) {
        // The staff record must be in browse: during an insert it is already being changed, and
        // AfterInsert appends an address at that moment. Without this step a change to the address
        // alone would not reach AfterPost, which is where the address is posted.
        if ((FAdres->State() == dsEdit || FAdres->State() == dsInsert) && FFiche->Active()
            && FFiche->State() == dsBrowse && !FFiche->IsEmpty())
            FFiche->Edit();
    };

    FFotoMgr = new TPersoneelFotoManager(this);
    FFotoMgr->SetDataSource(FFicheSource);
    FFotoTimer = new QTimer(this);
    // Fires once for each start. ShowFoto starts it when a photo is missing locally, and FotoTimer
    // then tries to fetch it.
    FFotoTimer->setSingleShot(true);
    connect(FFotoTimer, &QTimer::timeout, this, Guarded([this] { FotoTimer(); }));

    AddFormLink(S("Identiteitskaart lezen"), S("Identiteitskaart lezen"), S("TPersoneelIDCardForm"));
    AddFormLink(S("Beheer ID kaarten"), S("Beheer ID kaarten"), S("TPersoneelCardDefForm"));
    const struct
    {
        const char* Name;
        const char* File;
    } reports[] = {
        {"Fiche", "pfiche.arf"},
        {"Overzicht adressen", "Opsadres.arf"},
        {"Overzicht opdrachten", "odlk.arf"},
        {"Overzicht huidige opdrachten", "ohop.arf"},
        {"Overzicht dienstonderbrekingen", "pdo.arf"},
        {"Overzicht huidige dienstonderbrekingen", "phdo.arf"},
        {"Eedaflegging gemeenschapsonderwijs", "GOEedaflegging.arf"},
        {"Gehechtheid gemeenschapsonderwijs", "GOGehecht.arf"},
        {"Neutraliteit gemeenschapsonderwijs", "GONeutrali.arf"},
        {"Gebruikte personeelcodes", "ps_code.arf"},
        {"Controle Nieuwe personeelcode", "ps_CheckCode.arf"},
        {"Indiensttredingdossier", "IDD.arf"},
        {"Aanvraag boventallig verlof", "ABV.arf"},
        {"Fiche personeel (diploma's en DO)", "PSGeg.arf"},
        {"Aanvraag aanmoedigingspremie loopbaanonderbreking", "AAPLBO.arf"},
        {"Kandidaatstelling vaste benoeming in wervingsambt", "ksvb.arf"},
    };
    // The last argument is true for "Fiche" alone.
    for (const auto& report : reports)
        AddReportDef(S(report.Name), S(report.File), QLatin1String(report.Name) == QLatin1String("Fiche"));
    // Comes last because the editors bind to the data sources and to FNationaliteit, which must
    // exist by then.
    BuildControls();
}

TPersoneelFicheForm::~TPersoneelFicheForm() = default;

TSettingsFrameClass TPersoneelFicheForm::SettingsFrameClass() const
{
    // Hands over a function that makes the frame, so the frame is created when a caller asks for
    // it with its parent.
    return TSettingsFrameClass(
        std::function<TFormSettingsFrame*(QWidget*)>([](QWidget* parent) -> TFormSettingsFrame* {
            return new TPersoneelFichePrefsFrame(parent);
        }));
}

void TPersoneelFicheForm::BuildControls()
{
    auto* tools = CreateRecordToolBar(S("TBFiche"));
    tools->addSeparator();
    const struct
    {
        const char* Name;
        int Type;
    } rl[] = {{"AMeldingRL9", 9}, {"AMeldingRL14", 14}, {"AMeldingRL7", 7}, {"AMeldingRL5", 5}};
    // The type is stored as data of the action as well, because showEvent needs it to tell RL 7
    // from the others.
    for (const auto& entry : rl) {
        QAction* action = tools->addAction(S("RL %1").arg(entry.Type));
        action->setObjectName(S(entry.Name));
        action->setData(entry.Type);
        const int type = entry.Type;
        connect(action, &QAction::triggered, this, Guarded([this, type] { OpenRL(type); }));
        FRLActions << action;
    }
    tools->addSeparator();
    FAHandtekening = tools->addAction(S("Handtekening"));
    FAHandtekening->setObjectName(S("AHandtekening"));
    connect(FAHandtekening, &QAction::triggered, this, Guarded([this] { AHandtekeningExecute(); }));

    auto* grid = new QGridLayout;
    int row = 0;
    int col = 0;
    // Fills the grid in reading order with two pairs of label and editor per row: PS_CODE goes to
    // row 0, columns 0 and 1, PS_NAAM to row 0, columns 2 and 3, and PS_VOORNAAM to row 1. The
    // label finds its data source through the property bindToAdres, so an editor on the address
    // must carry that property before it comes here.
    const auto place = [&](const char* field, QWidget* editor) {
        auto* label = new TQumoFieldLabel(this);
        label->Bind(editor->property("bindToAdres").toBool() ? FAdresSource : FFicheSource, S(field));
        grid->addWidget(label, row, col);
        grid->addWidget(editor, row, col + 1);
        if (col == 0)
            col = 2;
        else {
            col = 0;
            ++row;
        }
    };
    const auto edit = [&](const char* field, const char* name, bool adres = false) {
        auto* editor = Named<TQumoDBEdit>(S(name), this);
        editor->setProperty("bindToAdres", adres);
        editor->Bind(adres ? FAdresSource : FFicheSource, S(field));
        place(field, editor);
        return editor;
    };
    const auto date = [&](const char* field, const char* name) {
        auto* editor = Named<TQumoDBDateEdit>(S(name), this);
        editor->Bind(FFicheSource, S(field));
        place(field, editor);
        return editor;
    };
    const auto param = [&](const char* field, const char* name, const char* type) {
        auto* editor = Named<TQumoParamLookupCombo>(S(name), this);
        editor->SetParamType(S(type));
        editor->Bind(FFicheSource, S(field));
        place(field, editor);
        return editor;
    };
    // Binds the stored id to a list that shows a description. The list is set before the binding,
    // so the editor has its rows when it gets the field.
    const auto lookup = [&](const char* field, const char* name, TDataSet* list, const char* idField,
                            const char* displayField, bool adres = false) {
        auto* editor = Named<TQumoLookupEdit>(S(name), this);
        editor->setProperty("bindToAdres", adres);
        editor->SetLookupDataSet(list, S(idField), S(displayField));
        editor->Bind(adres ? FAdresSource : FFicheSource, S(field));
        place(field, editor);
        return editor;
    };
    edit("PS_CODE", "EDCode");
    edit("PS_NAAM", "EDNaam");
    edit("PS_VOORNAAM", "EDVoornaam");
    edit("PS_ANDEREVOORNAAM", "EDAndereVoornaam");
    edit("PS_ROEPNAAM", "EDRoepnaam");
    QWidget* geboren = date("PS_GEBOORTEDATUM", "EDGeboortedatum");
    auto* ongekend = Named<TQumoDBCheckBox>(S("CBGeboortedatumOngekend"), this);
    ongekend->setText(S("Geboortedatum ongekend"));
    ongekend->Bind(FFicheSource, S("PS_GEBOORTEDATUMONGEKEND"));
    grid->addWidget(ongekend, row, col, 1, 2);
    // This box has its own text and skips place, so the position is moved by hand. Here it stands
    // at row 3, column 0, takes two columns, and sends the municipality of birth to column 2 of
    // the same row. At column 2 it would go on to the next row.
    col = col == 0 ? 2 : (++row, 0);
    // Municipalities are picked by postal code or by name.
    const auto gemeente = [&](const char* field, const char* name, bool adres) {
        auto* frame = Named<TSelectGemeenteFrame>(S(name), this);
        frame->setProperty("bindToAdres", adres);
        // The label of the frame is hidden because place puts a label in front of it already.
        frame->LGemeente->hide();
        frame->Bind(adres ? FAdresSource : FFicheSource, S(field));
        place(field, frame);
        return frame;
    };
    FGeboorteGemeente = gemeente("PS_GEBOORTEGEMEENTE_FK", "FraGeboorteGemeente", false);
    auto* geslacht = Named<TQumoDBComboBox>(S("CBGeslacht"), this);
    geslacht->SetItems({S("M"), S("V"), S("X")});
    geslacht->Bind(FFicheSource, S("PS_GESLACHT"));
    place("PS_GESLACHT", geslacht);
    FStamboek = edit("PS_STAMBOEKNUMMER", "EDStamboeknummer");
    // The event filter gives this editor Shift+F8, which checks the number as typed without
    // saving.
    FStamboek->installEventFilter(this);
    FRijksregister = edit("PS_RIJKSREGISTERNUMMER", "EDRijksregisternummer");
    FRijksregister->installEventFilter(this);
    edit("PS_PENSIOENNUMMER", "EDPensioennummer");
    param("PS_BURGERLIJKESTAAT_FKP", "LUBurgerlijkeStaat", "BURG")->SetRecordType(S(cOfficieleCodes));
    param("PS_KERKELIJKESTATUS_FKP", "LUKerkelijkeStatus", "STPS");
    edit("PS_KERKVISUM", "EDKerkvisum");
    param("PS_TAAL_FKP", "LUTaal", "MOET");
    lookup("PS_NATIONALITEIT_FK", "LUNationaliteit", FNationaliteit, "NA_ID", "NA_OMSCHRIJVING");
    lookup("PS_LANDHERKOMST_FK", "LULandHerkomst", FNationaliteit, "NA_ID", "NA_OMSCHRIJVING");
    edit("PA_STRAAT", "EDStraat", true);
    edit("PA_STRAATNR", "EDStraatNr", true);
    edit("PA_STRAATBUS", "EDStraatBus", true);
    gemeente("PA_GEMEENTE_FK", "FraGemeente", true);
    edit("PA_TELEFOON", "EDTelefoon", true);
    edit("PS_GSM", "EDGsm");
    QLineEdit* email = edit("PS_EMAIL", "EDEmail");
    QLineEdit* emailPrive = edit("PS_EMAILPRIVE", "EDEmailPrive");
    FBankrekening = edit("PS_BANKREKENING", "EDBankrekening");
    // Through the event filter Escape empties this field; FSiskaart gets the same below.
    FBankrekening->installEventFilter(this);
    FBIC = edit("PS_BANKREKENINGBIC", "EDBIC");
    edit("PS_NUMMERIDENTITEITSKAART", "EDIdentiteitskaart");
    FSiskaart = edit("PS_NUMMERSISKAART", "EDSiskaart");
    FSiskaart->installEventFilter(this);
    date("PS_OVERLIJDENSDATUM", "EDOverlijdensdatum");
    date("PS_PENSIOENDATUM", "EDPensioendatum");
    date("PS_DATUMONDERZOEK", "EDDatumOnderzoek");
    edit("PS_GENEESKUNDIGNUMMER", "EDGeneeskundigNummer");
    edit("PS_MILITIENUMMER", "EDMilitienummer");
    date("PS_MILITIEVANAF", "EDMilitieVanaf");
    date("PS_MILITIETOT", "EDMilitieTot");
    edit("PS_EDTCODE", "EDEdtCode");
    edit("PS_FOTO", "EDFoto");

    // Mail, bank and flags.
    FAMail = Named<QAction>(S("AMail"), S("Mail"), this);
    FAMail->setToolTip(S("Bericht verzenden"));
    FAMailPrive = Named<QAction>(S("AMailPrive"), S("Mail"), this);
    FAMailPrive->setToolTip(S("Bericht verzenden"));
    // Both mail actions follow their own editor. The address is tested again when the action runs,
    // so an invalid text doesn't open a message.
    for (auto [action, editor] : {std::pair{FAMail, email}, std::pair{FAMailPrive, emailPrive}}) {
        QLineEdit* source = editor;
        connect(action, &QAction::triggered, this, Guarded([source] {
                    if (TQumoEmail::ValidEmail(source->text()))
                        Desktop::OpenMail(source->text());
                }));
        connect(source, &QLineEdit::textChanged, action,
                [action](const QString& text) { action->setEnabled(TQumoEmail::ValidEmail(text)); });
        // textChanged fires on a change and not at the start, so the action begins disabled to
        // match the empty editor.
        action->setEnabled(false);
        source->addAction(action, QLineEdit::TrailingPosition);
    }
    FBBANButton = Named<QToolButton>(S("BBBAN"), this);
    FBBANButton->setText(S("BBAN"));
    FBBANButton->setToolTip(S("Belgisch bankrekeningnummer ingeven en omzetten naar IBAN"));
    connect(FBBANButton, &QToolButton::clicked, this, Guarded([this] { BBANToIBAN(); }));
    FBICButton = Named<QToolButton>(S("BBIC"), this);
    FBICButton->setText(S("BIC"));
    FBICButton->setToolTip(S("Belgische BIC selecteren uit een lijst"));
    connect(FBICButton, &QToolButton::clicked, this, Guarded([this] { SelectBIC(); }));
    auto* aIban = Named<QAction>(S("AIban"), S("Wijzig"), this);
    // The button below triggers this action instead of calling AIbanExecute, so both ways run the
    // same guarded code.
    connect(aIban, &QAction::triggered, this, Guarded([this] { AIbanExecute(); }));
    addAction(aIban);
    FWijzigIban = Named<QPushButton>(S("BWijzigIban"), S("&Wijzig iban"), this);
    connect(FWijzigIban, &QPushButton::clicked, aIban, &QAction::trigger);
    auto* bank = new QHBoxLayout;
    bank->addWidget(FBBANButton);
    bank->addWidget(FBICButton);
    bank->addWidget(FWijzigIban);
    bank->addStretch();
    // The last field, PS_FOTO, fills just the left half of row 19, so the row is raised first and
    // the bank buttons land on row 20. The flags follow from row 21 over the full width.
    grid->addLayout(bank, ++row, 0, 1, 4);
    col = 0;
    ++row;
    const struct
    {
        const char* Name;
        int Bit;
        const char* Caption;
    } flags[] = {
        {"CBElektronischeFactuur", cBitElektronischeFactuur, "Wenst elektronisch factuur"},
        {"CBInvaliditeit", cBitInvaliditeit, "Invaliditeit"},
        {"CBMKaart", cBitMKaart, "M-kaart"},
        {"CBGeenPersona", cBitGeenPersona, "Geen meldingen maken en versturen naar Persona voor dit personeelslid"},
    };
    for (const auto& flag : flags) {
        // The four boxes share the field PS_FLAGS and each change their own bit of it.
        auto* box = Named<TQumoDBCheckFlags>(S(flag.Name), this);
        box->setText(S(flag.Caption));
        box->Bind(FFicheSource, S("PS_FLAGS"), flag.Bit);
        grid->addWidget(box, row++, 0, 1, 4);
    }
    FHeeftHandtekening = Named<QCheckBox>(S("CBHandtekening"), S("Handtekening"), this);
    // Display only: a signature is added or removed through the signature action, and OnDataChange
    // below keeps the box in step with the record.
    FHeeftHandtekening->setEnabled(false);
    grid->addWidget(FHeeftHandtekening, row++, 0, 1, 2);

    FFoto = Named<QLabel>(S("IMFoto"), this);
    FFoto->setFixedSize(150, 190);
    FFoto->setFrameShape(QFrame::Box);
    FFoto->setAlignment(Qt::AlignCenter);
    FFoto->setContextMenuPolicy(Qt::ActionsContextMenu);
    FADownloadFoto = Named<QAction>(S("ADownloadFoto"), S("Foto &van server kopieren"), FFoto);
    connect(FADownloadFoto, &QAction::triggered, this, Guarded([this] { DownloadFoto(); }));
    FAUploadFoto = Named<QAction>(S("AUploadFoto"), S("Foto &naar server kopieren"), FFoto);
    connect(FAUploadFoto, &QAction::triggered, this, Guarded([this] { UploadFoto(); }));
    FFoto->addAction(FADownloadFoto);
    FFoto->addAction(FAUploadFoto);
    // Stands in for a missing photo when the preference asks for one; it has the size of the
    // label, so it needs no scaling.
    FNoFoto = QImage(150, 190, QImage::Format_RGB32);
    FNoFoto.fill(Qt::lightGray);

    auto* body = new QHBoxLayout;
    body->addLayout(grid, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(FFoto);
    right->addStretch();
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(body, 1);

    // The fields the department receives are painted in the Zerozu colour.
    const QString zerozu = S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()).name());
    // FStamboek isn't in this list because UpdateStamboekColor chooses its colour for each record.
    // The last entry is looked up by name and may be null, hence the test.
    for (QWidget* widget : std::initializer_list<QWidget*>{geslacht, FBankrekening, FBIC, FRijksregister, geboren,
                                                           findChild<QWidget*>(S("EDOverlijdensdatum"))})
        if (widget)
            widget->setStyleSheet(zerozu);
    // Digits only in the three numbers.
    for (QLineEdit* editor : {static_cast<QLineEdit*>(FStamboek), static_cast<QLineEdit*>(FRijksregister),
                              findChild<QLineEdit*>(S("EDPensioennummer"))})
        if (editor)
            editor->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), editor));
    FFicheSource->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    // A call without a field means that the record as a whole changed, for example by moving to
    // another one. A change of a single field does no work here.
    FFicheSource->OnDataChange = [this](TDataSource&, TField* field) {
        if (!field) {
            UpdateActions();
            if (FFiche->Active())
                FHeeftHandtekening->setChecked(FFiche->FieldByName(S("HeeftHandtekening"))->AsBoolean());
        }
    };
    resize(980, 720);
}

void TPersoneelFicheForm::InitDataModule()
{
    // With another kind of data module the cast gives null, and neither the telephone formatting
    // nor the extra report is set up here.
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo())) {
        FDoFormatTel = dm->AdminDBParams().DoFormatTel();
        if (dm->AdminDBParams().Maatwerktype() == TMaatwerktype::mtVendal)
            AddReportDef(S("Stedelijk onderwijs aanstelling"), S("Sec_AanstellingenPS.arf"));
    }
    // The list must be open before a member is added, since AfterInsert searches it for the
    // default nationality and skips that default when it is closed.
    FNationaliteit->Open();
    FGeboorteGemeente->DataSet()->Open();
    // Without a value for PS_ID there is no member to show yet, and the record stays closed.
    if (!FFiche->Active() && !FFiche->ParamByName(S("PS_ID"))->IsNull())
        FFiche->Open();
    UpdateRijksregisterDisplay();
    UpdateActions();
}

void TPersoneelFicheForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    const TDMQumo* session = DMQumo();
    // Worked out each time the screen is shown, because it depends on ReadOnly and on the rights
    // of the session. Without a session the right counts as given.
    FRLAllowed = (!session || session->MayOpen(S(cRLWizard))) && !ReadOnly();
    const bool persona = PersonaActief();
    // With Persona active the RL 9, 14 and 5 actions disappear; RL 7 remains visible.
    for (QAction* action : std::as_const(FRLActions))
        if (action->data().toInt() != 7)
            action->setVisible(!persona);
    UpdateActions();
}

bool TPersoneelFicheForm::PersonaActief() const
{
    // Gives false when the data module isn't the administrative one, so the RL route then applies.
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    return dm && dm->AdminDBParams().PersonaActief();
}

void TPersoneelFicheForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // The seven settings live under their own section name, not under the section that is passed
    // in for the form.
    const QString own = S(SettingsSectionName);
    for (const TSetting& setting : cSettings)
        setting.Value() = ini.ReadBool(own, S(setting.Key), setting.Value());
    // Must follow the loop above, which would otherwise bring the stored offers back. It matters
    // most for RL 9: AfterCommit tests that setting but does not look at PersonaActief before
    // asking.
    if (PersonaActief())
        RL9Aanbieden() = OfferRL7() = OfferRL5() = OfferRL14() = false;
    UpdateRijksregisterDisplay();
}

void TPersoneelFicheForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    for (const TSetting& setting : cSettings)
        ini.WriteBool(S(SettingsSectionName), S(setting.Key), setting.Value());
}

void TPersoneelFicheForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // The institution is passed when a data source up the master chain has IS_ID and is open.
    // Otherwise the report gets no IS_ID parameter.
    if (TDataSource* source = FindDataSourceInChain(MasterBrowserSource(), S("IS_ID")))
        if (source->DataSet() && source->DataSet()->Active())
            params << S("IS_ID=%1").arg(source->DataSet()->FieldByName(S("IS_ID"))->AsInteger());
    // In this format MM is the month; mm would be minutes in Qt. 5 March 2024 becomes 05/03/2024.
    params << S("Werkdatum=%1").arg(Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy")));
}

void TPersoneelFicheForm::AttachFieldEvents(TDataSet& dataSet)
{
    // The flag and the date of birth change each other. FCheckingGebDatum is set around each such
    // write, so that the handler of the other field returns at once.
    dataSet.FieldByName(S("PS_GEBOORTEDATUMONGEKEND"))->OnChange = [this](TField& field) {
        if (FCheckingGebDatum)
            return;
        if (field.AsString() != S("+"))
            return;
        TField* datum = FFiche->FieldByName(S("PS_GEBOORTEDATUM"));
        FCheckingGebDatum = true;
        // An unknown date is kept as 1 January: an empty date becomes 01/01/9999, 15/06/1980
        // becomes 01/01/1980, and a date already on 1 January stays. The date handler is held back
        // here, so this write generates no register number or code.
        if (datum->IsNull())
            datum->SetAsDate(QDate(9999, 1, 1));
        else if (datum->AsDate().month() != 1 || datum->AsDate().day() != 1)
            datum->SetAsDate(QDate(datum->AsDate().year(), 1, 1));
        FCheckingGebDatum = false;
    };
    dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->OnChange = [this](TField& field) {
        if (FCheckingGebDatum)
            return;
        FCheckingGebDatum = true;
        TField* vlag = FFiche->FieldByName(S("PS_GEBOORTEDATUMONGEKEND"));
        const QDate datum = field.AsDate();
        // An empty flag becomes "-" with the first date. A flag "+" goes back to "-" when the date
        // isn't 1 January: 15/06/1980 clears it, 01/01/1980 leaves it, and so does emptying the
        // date.
        if (vlag->AsString().isEmpty())
            vlag->SetAsString(S("-"));
        else if (vlag->AsString() == S("+") && datum.isValid() && (datum.month() != 1 || datum.day() != 1))
            vlag->SetAsString(S("-"));
        FCheckingGebDatum = false;
        // A number that starts with 0 is provisional and is built from the date of birth, so it
        // follows a new date. A number that starts with another digit is official and is kept.
        const QString stamboek = FFiche->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString();
        if (stamboek.isEmpty() || stamboek.startsWith(QLatin1Char('0')))
            GenerateStamboek();
        GenerateCode();
    };
    // A code needs both names and the date, and they may be filled in any order, so each of the
    // three fields tries again.
    for (const char* name : {"PS_NAAM", "PS_VOORNAAM"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField&) { GenerateCode(); };
    dataSet.FieldByName(S("PS_STAMBOEKNUMMER"))->OnChange = [this](TField&) { UpdateStamboekColor(); };
    // Both addresses are trimmed and checked by the same handler, which goes on to the user login
    // for PS_EMAIL alone.
    for (const char* name : {"PS_EMAIL", "PS_EMAILPRIVE"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField& field) { EmailChanged(field); };
    dataSet.FieldByName(S("PS_GSM"))->OnChange = [this](TField& field) {
        if (FDoFormatTel && !fFormatting && !field.IsNull()) {
            fFormatting = true;
            field.SetAsString(Omrekening::ChangePhoneFormat(field.AsString()));
            fFormatting = false;
        }
    };
    // Leads to the RL 7 question after saving.
    dataSet.FieldByName(S("PS_BURGERLIJKESTAAT_FKP"))->OnChange = [this](TField&) { FGezinModified = true; };
    dataSet.FieldByName(S("PS_FOTO"))->OnChange = [this](TField&) { ShowFoto(); };
    for (const char* name : {"PS_BANKREKENING", "PS_BANKREKENINGBIC"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField& field) { BankChanged(field); };
    // The account shows in groups of four when it is a valid IBAN and is
    // kept compact.
    TField* rekening = dataSet.FieldByName(S("PS_BANKREKENING"));
    // TryCheckIban gives an empty text for a valid account. BE68539007547034 then shows as BE68
    // 5390 0754 7034, while an account that doesn't pass shows just as it is stored, so that it
    // can be read and corrected.
    rekening->OnGetText = [](TField& field, QString& text, bool) {
        text = field.AsString();
        if (!text.isEmpty() && Bankiban::TryCheckIban(text).isEmpty())
            text = Bankiban::FormatIban(text);
    };
    // The typed text loses its layout before the check and is stored without it. An empty entry
    // skips the check, so the account can be cleared here; BeforePost refuses that for a member
    // with a mandate.
    rekening->OnSetText = [](TField& field, const QString& text) {
        const QString compact = Bankiban::TrimIban(text);
        if (!compact.isEmpty())
            Bankiban::CheckIban(compact);
        field.SetAsString(compact);
    };
}

void TPersoneelFicheForm::GenerateStamboek()
{
    // The number is built on the date of birth, so without a valid date the present one stays as
    // it is.
    const QDate geboren = FFiche->FieldByName(S("PS_GEBOORTEDATUM"))->AsDate();
    if (!geboren.isValid())
        return;
    // Closed before the parameter changes, so that the query runs again for the new prefix.
    FFreeStamboek->Close();
    FFreeStamboek->ParamByName(S("Start"))->SetValue(Psnummers::StamboekPrefix(geboren));
    FFreeStamboek->Open();
    // THEMAX is the start for the next number under the prefix. When no record comes back, an
    // empty text is passed on instead.
    const QString theMax = FFreeStamboek->IsEmpty() ? QString() : FFreeStamboek->FieldByName(S("THEMAX"))->AsString();
    FFreeStamboek->Close();
    FFiche->FieldByName(S("PS_STAMBOEKNUMMER"))->SetAsString(Psnummers::VoorlopigStamboekNummer(geboren, theMax));
}

void TPersoneelFicheForm::GenerateCode()
{
    // Runs from field handlers, so it also leaves when the record isn't being changed.
    // FCodeSearching blocks a second search while one is under way.
    if (FCodeSearching || !FFiche->Active() || (FFiche->State() != dsEdit && FFiche->State() != dsInsert))
        return;
    const QString naam = FFiche->FieldByName(S("PS_NAAM"))->AsString();
    const QString voornaam = FFiche->FieldByName(S("PS_VOORNAAM"))->AsString();
    const QDate geboren = FFiche->FieldByName(S("PS_GEBOORTEDATUM"))->AsDate();
    // An existing code is never replaced. The date 30/12/1899 is day zero of the Delphi date type,
    // so it counts as no date, like everything before it.
    if (!FFiche->FieldByName(S("PS_CODE"))->AsString().isEmpty() || naam.isEmpty() || voornaam.isEmpty()
        || !geboren.isValid() || geboren <= QDate(1899, 12, 30))
        return;
    FCodeSearching = true;
    // "A" to "Z"; when all are taken the code stays empty for the user.
    for (int i = 0; i < Psnummers::AantalCodeKandidaten; ++i) {
        // Each candidate costs one query. The first one that finds no record is free and is taken,
        // after which the loop stops.
        const QString kandidaat = Psnummers::CodeKandidaat(naam, voornaam, geboren, i);
        FCheckCode->Close();
        FCheckCode->ParamByName(S("ACODE"))->SetValue(kandidaat);
        FCheckCode->Open();
        const bool vrij = FCheckCode->IsEmpty();
        FCheckCode->Close();
        if (vrij) {
            FFiche->FieldByName(S("PS_CODE"))->SetAsString(kandidaat);
            break;
        }
    }
    FCodeSearching = false;
}

void TPersoneelFicheForm::UpdateStamboekColor()
{
    if (!FStamboek || !FFiche->Active())
        return;
    // Red marks a provisional number, one that starts with 0. An empty number gets the normal
    // colour.
    const bool voorlopig = FFiche->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString().startsWith(QLatin1Char('0'));
    const QColor kleur = voorlopig ? QColor(Qt::red) : Iscolor::ColorToQColor(Adminprefs::ZerozuKleur());
    FStamboek->setStyleSheet(S("background-color: %1;").arg(kleur.name()));
}

void TPersoneelFicheForm::UpdateRijksregisterDisplay()
{
    if (!FRijksregister)
        return;
    // Password mode hides the characters but leaves the text of the editor intact, so BeforePost
    // can still check the number.
    FRijksregister->setEchoMode(ToonRijksregisternr() ? QLineEdit::Normal : QLineEdit::Password);
}

void TPersoneelFicheForm::UpdateBankControls()
{
    if (!FBankrekening)
        return;
    // MD_ID is filled when a mandate hangs on the account. The account, the BIC and both helper
    // buttons are then disabled until AIbanExecute unlocks them, and the button to do so shows
    // just during that lock.
    const bool mandaat = FFiche->Active() && !FFiche->IsEmpty() && !FFiche->FieldByName(S("MD_ID"))->IsNull();
    const bool vrij = !mandaat || FIbanUnlocked;
    for (QWidget* widget : std::initializer_list<QWidget*>{FBankrekening, FBIC, FBBANButton, FBICButton})
        widget->setEnabled(vrij);
    FWijzigIban->setVisible(!vrij);
}

void TPersoneelFicheForm::UpdateActions()
{
    const bool open = FFiche->Active() && !FFiche->IsEmpty();
    // The RL and signature actions wait until the record is saved or cancelled, since they work
    // with the stored member, and AHandtekeningExecute reopens the record.
    const bool browsing = open && FFiche->State() == dsBrowse;
    for (QAction* action : std::as_const(FRLActions))
        action->setEnabled(RLAllowed() && browsing);
    if (FAHandtekening) {
        const bool heeft = open && FFiche->FieldByName(S("HeeftHandtekening"))->AsBoolean();
        FAHandtekening->setToolTip(heeft ? S("Handtekening verwijderen") : S("Handtekening toevoegen"));
        FAHandtekening->setEnabled(browsing && CanEdit());
    }
    // The tests run from left to right, so the photo store is not consulted for a member without a
    // photo name.
    const bool foto = open && !FFiche->FieldByName(S("PS_FOTO"))->AsString().isEmpty() && FFotoMgr->CheckFotoKast();
    FADownloadFoto->setEnabled(foto && FFotoMgr->AllowDownload());
    FAUploadFoto->setEnabled(foto && FFotoMgr->AllowUpload());
}

bool TPersoneelFicheForm::RLAllowed() const
{
    // FRLAllowed is fixed when the screen is shown; the preference is read at each call and can
    // therefore change in between.
    return FRLAllowed && !Adminprefs::DimonaVersie();
}

void TPersoneelFicheForm::OpenRL(int typeRL)
{
    if (!FFiche->Active() || FFiche->IsEmpty())
        return;
    const int psID = FFiche->FieldByName(S("PS_ID"))->AsInteger();
    // A value of -1 means that no institution is waiting. After adding a member with an employment
    // AfterCommit puts its institution here, and the first RL opened then gets it.
    if (RL9ISID == -1)
        Rllink::ShowRLForm(typeRL, psID, FFicheSource);
    else {
        const int isID = RL9ISID;
        // Reset before the call, so that the institution is used once and a next RL starts from
        // the data source again.
        RL9ISID = -1;
        Rllink::ShowRLForm(typeRL, psID, isID);
    }
}

qint64 TPersoneelFicheForm::DefaultParmID(const QString& type, const QString& code, const QString& recordType)
{
    // Opens its own copy of the list, so that the position in a list on the screen doesn't move.
    TQumoParamClientDataset lijst(type, GetConnection());
    lijst.Open();
    // The list may lack this field. An asked record type then matches nothing and the result is
    // -1, while an empty record type accepts the first record with the code.
    TField* recordTypeField = lijst.FindField(S("P_RECORDTYPE"));
    for (lijst.First(); !lijst.Eof(); lijst.Next())
        if (lijst.FieldByName(S("P_CODE"))->AsString() == code
            && (recordType.isEmpty() || (recordTypeField && recordTypeField->AsString() == recordType)))
            return lijst.FieldByName(S("P_ID"))->AsLargeInt();
    return -1;
}

void TPersoneelFicheForm::BeforeInsert()
{
    // An earlier insert that was cancelled can leave its data behind, so it is cleared first.
    FFillPersoneel.reset();
    FIndienst.reset();
    RL9ISID = -1;
    auto lid = std::make_unique<TPersoneelsLid>();
    // The employment is owned here and lid just points to it. It is offered to the dialog when a
    // school is open in the master chain; otherwise lid has no employment.
    auto indienst = std::make_unique<TIndienst>();
    TDataSet* instellingen = nullptr;
    if (TDataSource* school = FindDataSourceInChain(MasterBrowserSource(), S("SC_ID")))
        if (TDataSet* ds = school->DataSet(); ds && ds->Active() && !ds->IsEmpty()) {
            indienst->SetSCID(ds->FieldByName(S("SC_ID"))->AsInteger());
            if (TField* is = ds->FindField(S("IS_ID")))
                indienst->SetISID(is->AsInteger());
            instellingen = ds;
            lid->SetIndienst(indienst.get());
        }
    bool kaart = false;
    // The dialog comes before the insert, and EAbort stops the insert when it is refused, so no
    // empty record appears.
    if (!Dlgnewpersoneelslid::AllowNewPersoneelslid(*lid, instellingen, kaart, this))
        throw EAbort();
    // Tested after the dialog. When lid no longer has an employment, the object is freed at the
    // end of this method and AfterCommit adds none.
    if (lid->Indienst())
        FIndienst = std::move(indienst);
    // lid is kept until AfterInsert and must not hold a pointer to an object that it doesn't own.
    lid->SetIndienst(nullptr);
    FFillPersoneel = std::move(lid);
    // True when the data came with address and photo; AfterInsert then copies those as well.
    FFullFill = kaart;
}

void TPersoneelFicheForm::AfterInsert()
{
    FGezinModified = false;
    FAdresModified = false;
    FBankModified = false;
    TField* ongekend = FFiche->FieldByName(S("PS_GEBOORTEDATUMONGEKEND"));
    // Set before the date of birth below, so that its handler finds a flag already filled.
    if (ongekend->AsString().isEmpty())
        ongekend->SetAsString(S("-"));
    // The defaults of the look-up lists, when the list has them.
    const auto byDefault = [this](const char* field, const char* type, const char* code, const char* recordType) {
        // A value that is already there wins. When the list has no such code the id is -1 and the
        // field stays empty.
        if (!FFiche->FieldByName(S(field))->IsNull())
            return;
        if (const qint64 id = DefaultParmID(S(type), S(code), S(recordType)); id >= 0)
            FFiche->FieldByName(S(field))->SetAsLargeInt(id);
    };
    byDefault("PS_BURGERLIJKESTAAT_FKP", "BURG", "?", cOfficieleCodes);
    byDefault("PS_TAAL_FKP", "MOET", "N", "");
    // Skipped when the list is closed or has no record with this code; the field then stays empty
    // for the user.
    if (FFiche->FieldByName(S("PS_NATIONALITEIT_FK"))->IsNull() && FNationaliteit->Active()
        && FNationaliteit->Locate(S("NA_NISCODE"), S("00150")))
        FFiche->FieldByName(S("PS_NATIONALITEIT_FK"))->SetAsInteger(FNationaliteit->FieldByName(S("NA_ID"))->AsInteger());
    if (FFiche->FieldByName(S("PS_GEBOORTEGEMEENTE_FK"))->IsNull() && FGeboorteGemeente->UnknownID() >= 0)
        FFiche->FieldByName(S("PS_GEBOORTEGEMEENTE_FK"))->SetAsInteger(FGeboorteGemeente->UnknownID());
    // A null would leave the four check boxes without a defined state; 0 starts them all off.
    FFiche->FieldByName(S("PS_FLAGS"))->SetAsInteger(0);
    if (!FFillPersoneel)
        return;
    const TPersoneelsLid& lid = *FFillPersoneel;
    // The names come before the date of birth: the handler of the date is the moment at which both
    // the provisional register number and the code can be made.
    FFiche->FieldByName(S("PS_NAAM"))->SetAsString(lid.Naam());
    FFiche->FieldByName(S("PS_VOORNAAM"))->SetAsString(lid.VoorNaam());
    if (!lid.AndereVoorNamen().isEmpty())
        FFiche->FieldByName(S("PS_ANDEREVOORNAAM"))->SetAsString(lid.AndereVoorNamen());
    if (!lid.RijksregisterNr().isEmpty())
        FFiche->FieldByName(S("PS_RIJKSREGISTERNUMMER"))->SetAsString(lid.RijksregisterNr());
    if (lid.GeboorteDatum().isValid())
        FFiche->FieldByName(S("PS_GEBOORTEDATUM"))->SetAsDate(lid.GeboorteDatum());
    if (!lid.Geslacht().isNull())
        FFiche->FieldByName(S("PS_GESLACHT"))->SetAsString(QString(lid.Geslacht()).toUpper());
    if (FFullFill) {
        if (lid.GeboorteGemeente() > 0)
            FFiche->FieldByName(S("PS_GEBOORTEGEMEENTE_FK"))->SetAsInteger(lid.GeboorteGemeente());
        if (FAdres->Active()) {
            // The staff record is in insert now, so the state change of the address starts no
            // second edit. AfterPost fills in the key of the member, which is needed for the link.
            FAdres->Append();
            FAdres->FieldByName(S("PA_STRAAT"))->SetAsString(lid.Straat());
            FAdres->FieldByName(S("PA_STRAATNR"))->SetAsString(lid.StraatNR());
            FAdres->FieldByName(S("PA_STRAATBUS"))->SetAsString(lid.StraatBus());
            // An id of 0 or lower means that the municipality wasn't found, and the field stays
            // empty.
            if (lid.Gemeente() > 0)
                FAdres->FieldByName(S("PA_GEMEENTE_FK"))->SetAsInteger(lid.Gemeente());
        }
        // Stored relative to the photo folder, and ShowFoto puts the folder in front again. With
        // the folder D:/foto, the file D:/foto/jan.jpg is kept as jan.jpg.
        if (!lid.FotoFile().isEmpty())
            FFiche->FieldByName(S("PS_FOTO"))
                ->SetAsString(QDir(Adminprefs::FotoMap()).relativeFilePath(lid.FotoFile()));
    }
    // Used up: the next insert brings its own data.
    FFillPersoneel.reset();
}

void TPersoneelFicheForm::BeforeEdit()
{
    // Clears what a cancelled insert may have left. Without this, saving an edit could add an
    // employment meant for someone else or open an RL for the wrong institution.
    FIndienst.reset();
    FFillPersoneel.reset();
    RL9ISID = -1;
}

void TPersoneelFicheForm::BeforePost()
{
    // A raised error stops the save and keeps the record in edit. The checks therefore come first,
    // and the Persona marks and sort names are filled when they have passed.
    TQumoClientDataSet& ds = *FFiche;
    if (!ds.FieldByName(S("MD_ID"))->IsNull() && ds.FieldByName(S("PS_BANKREKENING"))->AsString().trimmed().isEmpty())
        Qumoutils::RaiseClientError(
            S("Bankrekening dient ingevuld te blijven omdat er een mandaat Europese domiciliëring is"));
    const QString geslacht = ds.FieldByName(S("PS_GESLACHT"))->AsString();
    const QDate geboren = ds.FieldByName(S("PS_GEBOORTEDATUM"))->AsDate();
    // The national number is not required: an empty one is not checked.
    if (Controlerijksregisternr() && !FRijksregister->text().trimmed().isEmpty())
        TINSZ::ControleINSZNummerErr(FRijksregister->text().trimmed(), geboren, geslacht,
                                     ds.FieldByName(S("PS_GEBOORTEDATUMONGEKEND"))->AsString() == S("+"));
    if (ds.FieldByName(S("PS_STAMBOEKNUMMER"))->AsString().isEmpty())
        Qumoutils::RaiseClientError(S("Stamboeknummer mag niet leeg zijn."));
    // This check returns its message, so it must be raised here. It uses the text in the editor,
    // together with the date of birth and the sex.
    const QString fout = Dbchecks::ControlePersoneelStamboekNummer(FStamboek->text(), geboren, geslacht);
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
    const qint64 flags = ds.FieldByName(S("PS_FLAGS"))->AsLargeInt();
    // The private address doesn't count for this: PS_EMAIL must be filled.
    if (Bit(flags, cBitElektronischeFactuur) && ds.FieldByName(S("PS_EMAIL"))->AsString().isEmpty())
        Qumoutils::RaiseClientError(S("Invullen van e-mail adres is verplicht als je een elektronische factuur wilt."));
    // Cleared on each save, because the marks of an earlier one would otherwise send their
    // messages again.
    FPersonaBetalingsGegevensChanged = false;
    FPersonaFiscaleToestandChanged = false;
    FPersonaMKaartChanged = false;
    FPersonaOverlijdensDatumChanged = false;
    // A new record has no old values to compare; AfterCommit offers the message that creates the
    // person instead.
    if (ds.State() != dsInsert && PersonaActief()) {
        // Compared here because the old value is still beside the new one before the save. The
        // messages themselves wait for AfterCommit.
        const auto changed = [&ds](const char* name) {
            TField* field = ds.FieldByName(S(name));
            return field->OldValue() != field->Value();
        };
        const qint64 oldFlags = ds.FieldByName(S("PS_FLAGS"))->OldValue().toLongLong();
        FPersonaBetalingsGegevensChanged = changed("PS_BANKREKENING");
        // Either the invalidity bit or the civil status is enough. Flags going from 0 to 4194304
        // differ in bit 22 and set the mark, while a change in bit 21 alone doesn't.
        FPersonaFiscaleToestandChanged =
            Bit(oldFlags, cBitInvaliditeit) != Bit(flags, cBitInvaliditeit) || changed("PS_BURGERLIJKESTAAT_FKP");
        FPersonaMKaartChanged = Bit(oldFlags, cBitMKaart) != Bit(flags, cBitMKaart);
        // Filling or changing the date of death counts; emptying it doesn't.
        FPersonaOverlijdensDatumChanged =
            changed("PS_OVERLIJDENSDATUM") && !ds.FieldByName(S("PS_OVERLIJDENSDATUM"))->IsNull();
    }
    // Remembered because the record is back in browse when AfterPost runs, and its state no longer
    // tells an insert from an edit.
    FWasInsert = ds.State() == dsInsert;
    // The sort forms of the names, which the searches use.
    ds.FieldByName(S("PS_NAAMSORT"))->SetAsString(Dbchecks::MakeSortName(ds.FieldByName(S("PS_NAAM"))->AsString()));
    ds.FieldByName(S("PS_VOORNAAMSORT"))
        ->SetAsString(Dbchecks::MakeSortName(ds.FieldByName(S("PS_VOORNAAM"))->AsString()));
}

void TPersoneelFicheForm::AfterPost()
{
    const int psID = FFiche->FieldByName(S("PS_ID"))->AsInteger();
    // The official address goes with the record.
    if (FAdres->Active() && (FAdres->State() == dsEdit || FAdres->State() == dsInsert)) {
        // A new address gets the key of the member, which is known now that the staff record is
        // posted, and the type from the first record of the official address type list. An
        // existing one keeps both.
        if (FAdres->State() == dsInsert || FAdres->FieldByName(S("PA_PERSONEEL_FK"))->IsNull()) {
            FAdres->FieldByName(S("PA_PERSONEEL_FK"))->SetAsInteger(psID);
            auto type = std::make_unique<TQumoClientDataSet>(S(cAdresTypeProvider), GetConnection());
            type->Open();
            FAdres->FieldByName(S("PA_TYPEADRES_FKP"))->SetAsInteger(type->FieldByName(S("P_ID"))->AsInteger());
        }
        FAdres->Post();
    }
    // For changes to an existing member. A new one is left out, although filling its fields set
    // the same marks, and gets the RL 9 question in AfterCommit. The three questions stand apart,
    // so one save can open several RLs.
    if (!PersonaActief() && RLAllowed() && !FWasInsert) {
        if (OfferRL7() && FGezinModified
            && Qumodlg::MessageDlg(S("De gezinssituatie is veranderd.\r\nWenst U een RL7 Zerozu bericht aan te maken ?"),
                                   mtConfirmation, mbYesNo)
                   == mrYes)
            OpenRL(7);
        if (OfferRL5() && FAdresModified
            && Qumodlg::MessageDlg(
                   S("Het officieel adres is gewijzigd. \r\nWenst U een RL-5 Zerozu bericht aan te maken ?"),
                   mtConfirmation, mbYesNo)
                   == mrYes)
            OpenRL(5);
        if (OfferRL14() && FBankModified
            && Qumodlg::MessageDlg(S("De bankrekening is gewijzigd.\r\nWenst U een RL14 Zerozu bericht aan te maken ?"),
                                   mtConfirmation, mbYesNo)
                   == mrYes)
            OpenRL(14);
    }
    AfterCommit();
}

void TPersoneelFicheForm::AfterCommit()
{
    const int psID = FFiche->FieldByName(S("PS_ID"))->AsInteger();
    // Read by OpenRL, so it must be set before the RL 9 question below.
    if (FIndienst)
        RL9ISID = FIndienst->ISID();
    // The employment needs both an institution and a school; an id of 0 in either skips it.
    if (FIndienst && FIndienst->ISID() > 0 && FIndienst->SCID() > 0) {
        FDienstVerband->Close();
        FDienstVerband->ParamByName(S("PS_ID"))->SetValue(psID);
        FDienstVerband->Open();
        FDienstVerband->Append();
        FDienstVerband->FieldByName(S("DV_SCHOOL_FK"))->SetAsInteger(FIndienst->SCID());
        FDienstVerband->FieldByName(S("DV_PERSONEEL_FK"))->SetAsInteger(psID);
        FDienstVerband->FieldByName(S("DV_VAN"))->SetAsDate(FIndienst->Van());
        // Without a valid end date DV_TOT stays empty.
        if (FIndienst->Tot().isValid())
            FDienstVerband->FieldByName(S("DV_TOT"))->SetAsDate(FIndienst->Tot());
        FDienstVerband->FieldByName(S("DV_ACTIEF"))->SetAsString(S("+"));
        FDienstVerband->FieldByName(S("DV_HOOFDINSTELLING"))->SetAsString(S("+"));
        FDienstVerband->FieldByName(S("DV_FLAGS"))->SetAsInteger(0);
        FDienstVerband->FieldByName(S("DV_FLAGS2"))->SetAsInteger(0);
        FDienstVerband->Post();
        FDienstVerband->Close();
    }
    // Dropped after use, so that a later save doesn't add the same employment again.
    FIndienst.reset();
    // Asked for a new member with a provisional number, one that starts with 0. The order of the
    // tests keeps the question away when one of them fails.
    if (RLAllowed() && FWasInsert && RL9Aanbieden()
        && FFiche->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString().startsWith(QLatin1Char('0'))
        && Qumodlg::QumoQuestion(S("Dit personeelslid heeft geen officieel stamboeknummer.\r\nWenst U een RL 9 (aanvraag "
                                   "immatriculatie) aan te maken ?"))
               == mrYes)
        OpenRL(9);
    // The account was changed while a mandate uses it. The user is warned when the member has more
    // than one, as the others may need a look too.
    if (FIbanUnlocked && !FFiche->FieldByName(S("MD_ID"))->IsNull()) {
        FMeerdereMandaten->Close();
        FMeerdereMandaten->ParamByName(S("MD_TypeIden"))->SetValue(S("P"));
        FMeerdereMandaten->ParamByName(S("MD_Iden_FK"))->SetValue(psID);
        FMeerdereMandaten->Open();
        QString lijnen;
        // Each mandate gives one line, built as identification - mandate (name). The lines are
        // collected first and shown just when the count exceeds 1.
        for (FMeerdereMandaten->First(); !FMeerdereMandaten->Eof(); FMeerdereMandaten->Next())
            lijnen += FMeerdereMandaten->FieldByName(S("SH_IDENTIFICATIE"))->AsString() + S(" - ")
                      + FMeerdereMandaten->FieldByName(S("MD_IDENTIFICATIE"))->AsString() + S(" (")
                      + FMeerdereMandaten->FieldByName(S("SH_NAAM"))->AsString() + S(")\r\n");
        if (FMeerdereMandaten->RecordCount() > 1)
            Qumodlg::QumoMessage(S("Er zijn meerdere mandaten voor het personeelslid. Wil ze nakijken met betrekking tot "
                                   "type invordering en iban :\r\n\r\n")
                                 + lijnen);
        FMeerdereMandaten->Close();
    }
    // The permission to change the account holds for one save.
    FIbanUnlocked = false;
    UpdateBankControls();
    // From here on it is about Persona alone, and a member with the opt-out flag gets no messages.
    if (!PersonaActief() || Bit(FFiche->FieldByName(S("PS_FLAGS"))->AsLargeInt(), cBitGeenPersona))
        return;
    // Persona doesn't know this member yet. With an employment the creating message goes out and
    // the separate updates are skipped; without one the method goes on to the marks.
    if (FFiche->FieldByName(S("PS_PERSONAID"))->AsString().isEmpty()) {
        // Opened again so that an employment added above is counted as well.
        FDienstVerband->Close();
        FDienstVerband->ParamByName(S("PS_ID"))->SetValue(psID);
        FDienstVerband->Open();
        const bool inDienst = !FDienstVerband->IsEmpty();
        FDienstVerband->Close();
        if (inDienst) {
            ShowPersonaMelding(TPersonaMeldingTypes::CreatePersoon, TPersonaIDType::Persoon);
            return;
        }
    }
    // Each mark stands for its own message, so one save can show up to four in a row.
    if (FPersonaBetalingsGegevensChanged)
        ShowPersonaMelding(TPersonaMeldingTypes::UpdateBetalingsGegevens, TPersonaIDType::Betalingsgegevens);
    if (FPersonaFiscaleToestandChanged)
        ShowPersonaMelding(TPersonaMeldingTypes::UpdateFiscaleToestand, TPersonaIDType::FiscaleToestand);
    if (FPersonaMKaartChanged)
        ShowPersonaMelding(TPersonaMeldingTypes::UpdateMKaart, TPersonaIDType::MKaart);
    if (FPersonaOverlijdensDatumChanged)
        ShowPersonaMelding(TPersonaMeldingTypes::UpdateOverlijden, TPersonaIDType::Overlijden);
}

void TPersoneelFicheForm::ShowPersonaMelding(TPersonaMeldingTypes type, TPersonaIDType idType)
{
    const int psID = FFiche->FieldByName(S("PS_ID"))->AsInteger();
    TPersonaMeldingForm::ShowMeldingForm(this, type, FFicheSource, psID, FFiche->FieldByName(S("PS_NAAM"))->AsString(),
                                         FFiche->FieldByName(S("PS_VOORNAAM"))->AsString(), psID, idType);
}

void TPersoneelFicheForm::EmailChanged(TField& field)
{
    // Stops the call that the trimmed write below causes, which would otherwise check and ask
    // twice.
    if (fFormatting)
        return;
    const QString trimmed = field.AsString().trimmed();
    if (trimmed != field.AsString()) {
        fFormatting = true;
        field.SetAsString(trimmed);
        fFormatting = false;
    }
    // An empty address is allowed. An invalid one raises an error, and the login below isn't
    // reached.
    if (!trimmed.isEmpty()) {
        const QString fout = TQumoEmail::CheckEmail(trimmed);
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(fout);
    }
    if (field.FieldName() != S("PS_EMAIL"))
        return;
    // The user login of the staff member may take the same address.
    FPersoneelLogin->Close();
    FPersoneelLogin->ParamByName(S("PS_ID"))->SetValue(FFiche->FieldByName(S("PS_ID"))->AsInteger());
    FPersoneelLogin->Open();
    // Members without a login get no question.
    if (!FPersoneelLogin->IsEmpty() && !FPersoneelLogin->FieldByName(S("U_ID"))->IsNull()) {
        const QString vraag = trimmed.isEmpty() ? S("Wil je het veld e-mailadres ook leegmaken bij de gebruiker?")
                                                : trimmed + S(" ook invullen/aanpassen als e-mailades van gebruiker?");
        // The answer is written to the login here, apart from the staff record, which may still be
        // in edit.
        if (Qumodlg::MessageDlg(vraag, mtConfirmation, mbYesNo) == mrYes) {
            FPersoneelLogin->Edit();
            if (trimmed.isEmpty())
                FPersoneelLogin->FieldByName(S("U_EMAIL"))->Clear();
            else
                FPersoneelLogin->FieldByName(S("U_EMAIL"))->SetAsString(trimmed);
        }
    }
    // In edit just when the user agreed; otherwise there is nothing to post.
    if (FPersoneelLogin->State() == dsEdit)
        FPersoneelLogin->Post();
    FPersoneelLogin->Close();
}

void TPersoneelFicheForm::BankChanged(TField& field)
{
    // Set before the return below, so a new BIC and an emptied account count as a change too.
    FBankModified = true;
    if (field.FieldName() != S("PS_BANKREKENING") || field.AsString().isEmpty())
        return;
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        if (TIBANData* banken = dm->GetIBanData()) {
            // Writing the BIC fires this handler once more, and that call ends at the test on the
            // field name. When no BIC belongs to the account, the present one stays.
            const QString bic = banken->BIBANToBIC(field.AsString());
            if (!bic.isEmpty())
                FFiche->FieldByName(S("PS_BANKREKENINGBIC"))->SetAsString(bic);
        }
}

void TPersoneelFicheForm::AIbanExecute()
{
    if (Qumodlg::MessageDlg(S("Opgelet : deze bankrekening is verbonden met een mandaat Europese domiciliëring. \r\nWenst "
                              "u deze bankrekening te wijzigen ?"),
                            mtWarning, mbYesNoCancel)
        == mrYes) {
        // Holds until the next save or until the record is opened again; any answer but yes leaves
        // the lock as it was.
        FIbanUnlocked = true;
        gWijzigBankrekening = true;
    }
    UpdateBankControls();
}

void TPersoneelFicheForm::BBANToIBAN()
{
    if (!FFiche->Active())
        return;
    // Starts from the account already in the record. An empty result means that there is nothing
    // to take over, and the record doesn't go into edit.
    const QString iban = GetIBANFromBBAN(FFiche->FieldByName(S("PS_BANKREKENING"))->AsString());
    if (iban.isEmpty())
        return;
    if (FFiche->State() == dsBrowse)
        FFiche->Edit();
    // Changing the field also runs BankChanged, which looks up the BIC that goes with the new
    // account.
    FFiche->FieldByName(S("PS_BANKREKENING"))->SetAsString(iban);
}

void TPersoneelFicheForm::SelectBIC()
{
    if (!FFiche->Active())
        return;
    TSelectBICForm dialog(this);
    // The dialog lives on the stack, so Qt must not delete it when it closes; GetBIC is also read
    // after that.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.SetQumoAdmin(dynamic_cast<TQumoAdminDataModule*>(DMQumo()));
    dialog.SetBIC(FFiche->FieldByName(S("PS_BANKREKENINGBIC"))->AsString());
    if (dialog.ShowModal() != mrOk)
        return;
    // Done after the choice, so that cancelling leaves the record in browse.
    if (FFiche->State() == dsBrowse)
        FFiche->Edit();
    FFiche->FieldByName(S("PS_BANKREKENINGBIC"))->SetAsString(dialog.GetBIC());
}

bool TPersoneelFicheForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The check uses the text in the editor, so a number can be tried before it is stored. It
        // belongs to the register number and the national number; on the other two watched editors
        // the key is passed on.
        if (key->key() == Qt::Key_F8 && key->modifiers() == Qt::ShiftModifier) {
            const bool handled = RunUserAction([this, watched] {
                const QString geslacht = FFiche->FieldByName(S("PS_GESLACHT"))->AsString();
                const QDate geboren = FFiche->FieldByName(S("PS_GEBOORTEDATUM"))->AsDate();
                if (watched == FStamboek) {
                    const QString fout = Dbchecks::ControlePersoneelStamboekNummer(FStamboek->text(), geboren, geslacht);
                    if (!fout.isEmpty())
                        Qumoutils::RaiseClientError(fout);
                    Qumodlg::MessageDlg(S("Stamboeknummer verifieert zonder problemen."), mtInformation, mbOK);
                } else if (watched == FRijksregister) {
                    // Gives no result to test: a wrong number has to leave by an exception, since
                    // the message of success follows directly.
                    TINSZ::ControleINSZNummerErr(FRijksregister->text(), geboren, geslacht,
                                                 FFiche->FieldByName(S("PS_GEBOORTEDATUMONGEKEND"))->AsString()
                                                     == S("+"));
                    Qumodlg::MessageDlg(S("RijksRegisterNummer verifieert zonder problemen."), mtInformation, mbOK);
                }
            });
            Q_UNUSED(handled);
            if (watched == FStamboek || watched == FRijksregister)
                return true;
        }
        if (key->key() == Qt::Key_Escape && (watched == FBankrekening || watched == FSiskaart) && FFiche->Active()
            && !FFiche->IsEmpty() && FBankrekening->isEnabled()) {
            // The field is emptied through the record rather than the editor, so its change
            // handlers run. The key is then used up and doesn't reach the form.
            RunUserAction([this, watched] {
                if (FFiche->State() == dsBrowse)
                    FFiche->Edit();
                FFiche->FieldByName(watched == FBankrekening ? S("PS_BANKREKENING") : S("PS_NUMMERSISKAART"))->Clear();
            });
            return true;
        }
    }
    return TQumoDBForm::eventFilter(watched, event);
}

void TPersoneelFicheForm::ShowFoto()
{
    // A fetch that was planned for the previous member must not run for this one.
    FFotoTimer->stop();
    if (!FFoto)
        return;
    if (!ToonFoto() || !FFiche->Active() || FFiche->IsEmpty()) {
        FFoto->clear();
        return;
    }
    QString pad = FFiche->FieldByName(S("PS_FOTO"))->AsString();
    // One leading backslash is dropped, so that the path counts as relative to the photo folder;
    // two mark a network path and stay. \jan.jpg becomes jan.jpg, while \\srv\foto\jan.jpg is left
    // alone.
    if (pad.startsWith(QLatin1Char('\\')) && !pad.startsWith(S("\\\\")))
        pad.remove(0, 1);
    if (!pad.isEmpty() && QFileInfo(pad).isRelative())
        pad = QDir(Adminprefs::FotoMap()).filePath(pad);
    QImage foto;
    // A file that exists but can't be read as an image is treated like a missing one.
    if (!pad.isEmpty() && QFileInfo::exists(pad) && foto.load(pad)) {
        // Scaled to fit inside 150 by 190 without distortion: a photo of 300 by 400 becomes 142 by
        // 190.
        FFoto->setPixmap(QPixmap::fromImage(foto).scaled(FFoto->size(), Qt::KeepAspectRatio));
        return;
    }
    if (Adminprefs::LLONoFotoTonen())
        FFoto->setPixmap(QPixmap::fromImage(FNoFoto));
    else
        FFoto->clear();
    // The preference is in seconds and the timer in milliseconds, so 5 becomes 5000. The delay
    // also spares the photo store while the user moves quickly through members, since each
    // ShowFoto stops the timer.
    if (Adminprefs::LLOUitKast() && !FFiche->FieldByName(S("PS_FOTO"))->AsString().isEmpty())
        FFotoTimer->start(Adminprefs::LLOTimerInterval() * 1000);
}

void TPersoneelFicheForm::FotoTimer()
{
    FFotoTimer->stop();
    // After a successful fetch the file is shown by the normal route. When it fails nothing is
    // planned again until the next ShowFoto.
    if (FFotoMgr->HaveFotoInKast() && FFotoMgr->DownloadFromKast())
        ShowFoto();
}

void TPersoneelFicheForm::DownloadFoto()
{
    // A refusal has two forms: with a text in LastError it is an error, without one there simply
    // is no photo.
    if (FFotoMgr->DownloadFromKast()) {
        Qumodlg::QumoMessage(S("De personeelslid foto werd met succes uit de kast gekopiëerd"));
        ShowFoto();
    } else if (!FFotoMgr->LastError().isEmpty())
        Qumodlg::MessageDlg(S("Er is een fout opgetreden tijdens het kopiëren van de foto:\r\n%1").arg(FFotoMgr->LastError()),
                            mtWarning, mbOK);
    else
        Qumodlg::QumoMessage(S("Er is geen foto beschikbaar voor dit personeelslid"));
}

void TPersoneelFicheForm::UploadFoto()
{
    if (FFotoMgr->UploadToKast())
        Qumodlg::QumoMessage(S("De personeelslid foto werd met succes naar de kast gekopiëerd"));
    else if (!FFotoMgr->LastError().isEmpty())
        Qumodlg::MessageDlg(S("Er is een fout opgetreden tijdens het kopiëren van de foto:\r\n%1").arg(FFotoMgr->LastError()),
                            mtWarning, mbOK);
    else
        Qumodlg::QumoMessage(S("Er is geen foto beschikbaar voor dit personeelslid"));
}

void TPersoneelFicheForm::AHandtekeningExecute()
{
    if (!FFiche->Active() || FFiche->IsEmpty())
        return;
    const int psID = FFiche->FieldByName(S("PS_ID"))->AsInteger();
    // The same action adds or removes, depending on what the record holds. Removing can't start
    // without a yes.
    const bool heeft = FFiche->FieldByName(S("HeeftHandtekening"))->AsBoolean();
    if (heeft && Qumodlg::MessageDlg(S("Bent u zeker dat u de handtekening wilt verwijderen?"), mtConfirmation, mbYesNo)
                     != mrYes)
        return;
    std::unique_ptr<TQumoForm> form(FormManager().CreateForm(this, TNewHandtekeningForm::StaticClassName()));
    // form owns the dialog through the unique_ptr; if closing deleted it as well, it would be
    // freed twice.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* dialog = dynamic_cast<TNewHandtekeningForm*>(form.get());
    dialog->SetDataModule(DMQumo());
    dialog->SetPSID(psID);
    // Removing runs on the dialog object without showing it; adding opens it for the user.
    if (heeft)
        dialog->ClearHandtekening();
    else
        dialog->ShowModal();
    // The dialog works outside FFiche, so the record is read again to show the result. LocateID
    // then returns to the same member, since reopening can lose the position.
    FFiche->Reopen();
    FFiche->LocateID(psID, S("PS_ID"));
}

// --- TPersoneelFichePrefsFrame

TPersoneelFichePrefsFrame::TPersoneelFichePrefsFrame(QWidget* parent) : TFormSettingsFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    for (const TSetting& setting : cSettings) {
        // The object name is CB plus the key, for example CBToonFoto. FBoxes keeps the order of
        // cSettings, on which Load, Modified and Save rely.
        auto* box = Named<QCheckBox>(S("CB") + S(setting.Key), S(setting.Caption), this);
        layout->addWidget(box);
        FBoxes << box;
    }
    layout->addStretch();
}

QString TPersoneelFichePrefsFrame::GetTabCaption()
{
    return S("Personeel Fiche");
}

void TPersoneelFichePrefsFrame::Load()
{
    for (int i = 0; i < FBoxes.size(); ++i)
        FBoxes.at(i)->setChecked(cSettings[i].Value());
}

bool TPersoneelFichePrefsFrame::Modified()
{
    // Compares with the live values, not with the ini file, so a box that is switched on and off
    // again counts as unchanged.
    for (int i = 0; i < FBoxes.size(); ++i)
        if (FBoxes.at(i)->isChecked() != cSettings[i].Value())
            return true;
    return false;
}

void TPersoneelFichePrefsFrame::Save()
{
    // Changes the shared values, which hold at once for every open screen. They reach the ini file
    // when a staff screen saves its settings.
    for (int i = 0; i < FBoxes.size(); ++i)
        cSettings[i].Value() = FBoxes.at(i)->isChecked();
    // These two settings are visible on the screen and need a refresh, if the frame belongs to
    // such a screen. The other five are read at the moment they are needed.
    if (auto* fiche = FormAs<TPersoneelFicheForm>()) {
        fiche->UpdateRijksregisterDisplay();
        fiche->ShowFoto();
    }
}
