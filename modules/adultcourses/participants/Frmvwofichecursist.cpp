/*
 * Runs the file of one adult participant: one dataset row feeds the editors, the photo and the
 * actions, and the settings frame at the end edits its three switches. Field handlers keep birth
 * date, nationality and numbers consistent while the user types, BeforePost refuses bad
 * combinations, and AfterApplied writes the data that lives in rows of its own. The actions queue
 * a consultation as a web service call row or open a dialog for the person shown. Institution and
 * school come from the master's context and may be absent, so the actions are enabled or given
 * fallback values accordingly.
 */
#include "Frmvwofichecursist.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Dlgselectbic.h"
#include "Dlgvwocursistnotificaties.h"
#include "Dlgvworaadpleegdavinci.h"
#include "Dlgvworaadpleegled.h"
#include "Dmqumoadmin.h"
#include "Fraselectgemeente.h"
#include "Frmvwoinschrijfwizard.h"
#include "Iscolor.h"
#include "Mgrfoto.h"
#include "Pickerbasis.h"
#include "Vwogeboorteplaats.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "checks/Bankiban.h"
#include "checks/Insz.h"
#include "checks/Omrekening.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Notifyevents.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPVWOCursistFiche";
constexpr auto cCVOProvider = "DSPVWOCursistFicheCVO";
constexpr auto cEIDProvider = "DSPIWGetLeerlingEID";
constexpr auto cISParamProvider = "DSPSelectISParam";
constexpr auto cDiscimusCPProvider = "DSPSelectDiscimusCP";
constexpr auto cGRPIDIDProvider = "DSPDavinciGetGRPIDID";
constexpr auto cWebservicecallProvider = "DSPWebservicecallFiche";
constexpr auto cCallsProvider = "DSPDavinciLeerling";
// Compared with the sender of incoming notifications in NotifyEvent; it is also the class name
// under which the card reading form is linked.
constexpr auto cIDCardSender = "TVWOIDCardForm";
// The section the switches were kept in before they moved to the screen's.
constexpr auto cOudeSectie = "Settings";

// Compared as text with NA_NISCODE for nationalities and LN_NISCODE for countries, so the leading
// zeros matter.
constexpr auto cBelgie = "00150";
// Flag bits of LL_FLAGS.
constexpr int cBitWeigertRR = 16;

// The Davinci consultations the file queues.
constexpr int cCallGRP = 1015;
// QueueDavinciCall also tests for this type, because it looks up the identification row with
// another status than the other calls do.
constexpr int cCallUniekPersoon = 1016;
constexpr int cCallStudiebewijzen = 1036;

// What differs from the other files of a person.
const TLeerlingFicheBasisForm::TFicheDef cFiche{
    cProvider,
    "CDSVWOCursistFiche",
    "DSPVWOCursistFicheAdres",
    "DSPVWOCursistFicheAdresType",
    ":/adultcourses/participants/reports",
    "Foto &van server kopiëren",
    "Foto &naar server kopiëren",
    false,
};

// Removes blanks at both ends and nothing else. Separators inside a number stay, so a number
// written with dots and a dash does not come out with the 11 characters PersoonNummer asks for.
QString Compact(const QString& nummer)
{
    return nummer.trimmed();
}

} // namespace

// Creates the datasets, links, reports, actions and controls. The lists made here are opened
// later: some in OpenLijsten, the others by the method that needs them, after it has set their
// parameters.
TVWOFicheCursistForm::TVWOFicheCursistForm(QWidget* parent)
    : TLeerlingFicheBasisForm(parent, cFiche)
{
    SetCaption(S("VWO: Cursist Fiche"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Cursisten"));
    FFotoMgr->SetFormName(ClassName());
    SetDefaultBrowserForm(S("TBrowseCursInstellingForm"));

    // The extra rows are written before the notification goes out, so a screen that reloads on it
    // finds the new address and diploma data as well. The participant's id travels along as text.
    FFiche->AddAppliedNotification([this](TQumoClientDataSet& ds) {
        AfterApplied();
        // Screens that show the participant's account or address follow.
        if (ds.Active() && !ds.IsEmpty())
            Notifyevents::SendNotifyEvent(1, S(cProvider), ds.FieldByName(S("LL_ID"))->AsString());
    });

    // Gives the search for a place of birth a data source on the list of municipalities that the
    // postcode and municipality editors also use.
    FDSGemeenten = CreateDataSource(FGemeenten);
    FLanden = CreateClientDataSet(S("DSPSelectLand"), S("CDSSelectLand"));
    FDiplomas = CreateClientDataSet(S("DSPSelectVWOParamsForCDS"), S("CDSHoogsteDiploma"));
    FMoedertalen = CreateClientDataSet(S("ParmDropDown"), S("CDSMoedertaal"));
    FLeerlingEID = CreateClientDataSet(S(cEIDProvider), S("CDSLeerlingEID"));
    FISParam = CreateClientDataSet(S(cISParamProvider), S("CDSDiscimusParam"));
    FDiscimusCP = CreateClientDataSet(S(cDiscimusCPProvider), S("CDSDiscimusCP"));
    FGRPIDID = CreateClientDataSet(S(cGRPIDIDProvider), S("CDSGetGRPIDID"));
    FWebservicecall = CreateClientDataSet(S(cWebservicecallProvider), S("CDSWebservicecall"));
    FWebservicecall->SetIDField(S("WC_ID"));
    FCVO = CreateClientDataSet(S(cCVOProvider), S("CDSCVO"));
    FCVO->SetIDField(S("CLL_ID"));

    AddFormLink(S("Inschrijfwizard"), S("Inschrijfwizard"), S("TVWOInschrijfWizardForm"));
    FindFormLink(S("Inschrijfwizard"))->Snapshot = true;
    FindFormLink(S("Inschrijfwizard"))->Modal = false;
    AddFormLink(S("Identiteitskaart inlezen"), S("Identiteitskaart inlezen"), S("TVWOIDCardForm"));
    AddFormLink(S("Beheer ID kaarten"), S("Beheer ID kaarten"), S("TLeerlingCardDefForm"));
    AddFormLink(S("Gebruikers"), S("Gebruikers"), S("TLeerlingGebruikersForm"));
    AddFormLink(S("VT-Statuut"), S("VT-Statuut"), S("TVWOCursistVTStatuutForm"));
    // Switched off here, and nothing in this class switches it on again. The identity card link is
    // different: OpenLijsten decides on that one.
    FindFormLink(S("VT-Statuut"))->Available = false;

    AddReportDef(S("Fiche"), S("VWOCursistenFiche.arf"), true);
    AddReportDef(S("RVA C98"), S("rvac98.arf"));
    AddReportDef(S("Medisch attest"), S("VWOMedischAttest.arf"));
    // Both names are filled in by one call of arg, so a percent sign in a name is not taken for a
    // placeholder. The trim removes the blank that stays behind when the first name is empty.
    SetRecordDescriptionEvent(FFiche, [](TDataSet& dataSet) {
        return S("Cursist fiche %1 %2")
            .arg(dataSet.FieldByName(S("LL_NAAM"))->AsString(), dataSet.FieldByName(S("LL_VOORNAAM"))->AsString())
            .trimmed();
    });

    // The actions must exist first: BuildControls fetches them by name to fill the toolbar and the
    // Davinci menu.
    BuildActions();
    BuildControls();
}

// Tells the settings dialog which frame edits this form's switches; the frame finds its way back
// to the form through FormAs.
TSettingsFrameClass TVWOFicheCursistForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TVWOFicheCursistPrefsFrame>(S("TVWOFicheCursistPrefsFrame"));
}

// Registers the actions under the names by which BuildControls and UpdateActions find them; a name
// changed here must change there too.
void TVWOFicheCursistForm::BuildActions()
{
    const auto add = [this](const char* name, const QString& text, std::function<void()> run) {
        return AddAction(name, text, std::move(run));
    };
    add("ADavinciComm", S("&Overzicht communicatie"), [this] { OverzichtCommunicatie(); });
    // The second argument ends up in WC_FLAGS of the queued row. This call passes 1, the other two
    // queued consultations pass 0.
    add("ARaadpleegGRP", S("Raadpleeg &GRP"), [this] { QueueDavinciCall(cCallGRP, 1); });
    add("ARaadpleegUniekPersoon", S("Raadpleeg &Uniek persoon"), [this] { QueueDavinciCall(cCallUniekPersoon, 0); });
    add("ARaadpleegStudiebewijzen", S("Raadpleeg &studiebewijzen"),
        [this] { QueueDavinciCall(cCallStudiebewijzen, 0); });
    // Both consultations share one method; the argument picks the dialog: false for placements,
    // true for exemptions.
    add("ARaadpleegPlaatsingen", S("Raadpleeg &Plaatsingen"), [this] { RaadpleegPlaatsingen(false); });
    add("ARaadpleegVrijstellingen", S("Raadpleeg &Vrijstellingen"), [this] { RaadpleegPlaatsingen(true); });
    add("ARaadpleegLED", S("Raadpleeg &LED databank"), [this] { RaadpleegLED(); });
    add("AToonNotificaties", S("Toon Notificaties"), [this] { ToonNotificaties(); });
    // Adds the base's own actions, whose state UpdateActions refreshes through UpdateFicheActions.
    AddFicheActions();
}

// Builds the toolbar and three blocks of editors bound to the one record, then lays them out
// around the photo. The small lambdas each create an editor, bind it to a field and add it as a
// labelled row.
void TVWOFicheCursistForm::BuildControls()
{
    auto* bar = Named<QToolBar>(S("TBFiche"), this);
    bar->addActions(RecordActions());
    bar->addSeparator();

    // The Davinci button: communication and notifications at the top, the
    // consultations per person and per certificate below.
    FDavinciMenu = Named<QMenu>(S("PMDavinci"), S("Davinci"), this);
    FDavinciMenu->addAction(Action(S("ADavinciComm")));
    FDavinciMenu->addAction(Action(S("AToonNotificaties")));
    QMenu* persoon = FDavinciMenu->addMenu(S("Persoon"));
    persoon->setObjectName(S("PMPersoon"));
    for (const char* name : {"ARaadpleegUniekPersoon", "ARaadpleegGRP", "ARaadpleegPlaatsingen", "ARaadpleegVrijstellingen"})
        persoon->addAction(Action(S(name)));
    QMenu* studiebewijzen = FDavinciMenu->addMenu(S("Studiebewijzen"));
    studiebewijzen->setObjectName(S("PMStudiebewijzen"));
    studiebewijzen->addAction(Action(S("ARaadpleegLED")));
    studiebewijzen->addAction(Action(S("ARaadpleegStudiebewijzen")));
    auto* davinci = Named<QToolButton>(S("BDavinci"), this);
    davinci->setText(S("Davinci"));
    davinci->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(66)))));
    davinci->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The button has no action of its own, so a click opens the menu at once.
    davinci->setPopupMode(QToolButton::InstantPopup);
    davinci->setMenu(FDavinciMenu);
    bar->addWidget(davinci);

    // The caption of a row comes from the field name, so no label text is repeated here for bound
    // fields.
    const auto label = [this](const char* field) { return VeldLabel(field); };
    const auto edit = [this](QFormLayout* form, const char* field, const char* name) {
        return AddEdit(form, field, name);
    };
    const auto datum = [&](QFormLayout* form, const char* field, const char* name) {
        auto* editor = Basescreens::DateBox(this, S(name));
        editor->Bind(FDSFiche, S(field));
        form->addRow(label(field), editor);
        return editor;
    };
    const auto lookup = [this](QFormLayout* form, const char* field, const char* name, TDataSet* lijst,
                               const char* id, const char* tekst) {
        return AddLookup(form, field, name, lijst, id, tekst);
    };
    // A combo on a code table: the type, such as MOET for mother tongues or PLAA for the emergency
    // number, selects which codes it offers.
    const auto code = [&](QFormLayout* form, const char* field, const char* type, const char* name) {
        auto* combo = Named<TQumoParamLookupCombo>(S(name), this);
        combo->SetParamType(S(type));
        combo->Bind(FDSFiche, S(field));
        form->addRow(label(field), combo);
        return combo;
    };

    // Identity and birth.
    auto* identiteit = new QGroupBox(S("Identiteit"), this);
    auto* links = new QFormLayout(identiteit);
    auto* id = edit(links, "LL_ID", "EDID");
    // The id identifies the record, so it can be read and copied but not typed over;
    // DescribeFields locks the field as well.
    id->setReadOnly(true);
    edit(links, "LL_NAAM", "EDNaam");
    edit(links, "LL_VOORNAAM", "EDVoornaam");
    edit(links, "LL_VOORNAAM2", "EDVoornaam2");
    edit(links, "LL_ROEPNAAM", "EDRoepnaam");
    datum(links, "LL_GEBOORTEDATUM", "EDGeboortedatum");
    links->addRow(QString(), MaakGeboortedatumOngekend());
    // Postcode and municipality are two views of the same foreign key: a choice in one editor
    // changes the field, and with it the other editor.
    FGebPostcode = lookup(links, "LL_GEBOORTEGEMEENTE_FK", "LEGebPostcode", FGemeenten, "GM_ID", "GM_POSTNUMMER");
    FGebGemeente = Named<TQumoLookupEdit>(S("LEGebGemeente"), this);
    FGebGemeente->SetLookupDataSet(FGemeenten, S("GM_ID"), S("GM_DEELGEMEENTE"));
    FGebGemeente->Bind(FDSFiche, S("LL_GEBOORTEGEMEENTE_FK"));
    links->addRow(S("Geboortegemeente:"), FGebGemeente);
    // The pointer is captured by value because the loop variable is gone by the time a search
    // runs. Each editor passes itself, so that the search uses the column that editor displays.
    for (TQumoLookupEdit* control : {FGebPostcode, FGebGemeente})
        control->OnSearch = [this, control](qint64& gekozen) { return ZoekGeboortegemeente(control, gekozen); };
    auto* geslacht = Named<TQumoDBComboBox>(S("CBGeslacht"), this);
    // These are the values as stored; AfterInsert gives a new row M.
    geslacht->SetItems({S("M"), S("V"), S("O")});
    geslacht->Bind(FDSFiche, S("LL_GESLACHT"));
    links->addRow(label("LL_GESLACHT"), geslacht);
    edit(links, "LL_RIJKSREGISTERNR", "EDRijksregisternr");
    edit(links, "LL_BISNUMMER", "EDBisnummer");
    auto* nationaliteit = lookup(links, "LL_NATIONALITEIT_FK", "LENationaliteit", FNationaliteiten, "NA_ID", "NA_OMSCHRIJVING");
    // Refreshes the residence date editor when the list drops down, besides the refresh that the
    // field's own OnChange gives.
    nationaliteit->OnDropDown = [this](qint64&) { NationaliteitChanged(); };
    // Kept as a member because NationaliteitChanged enables or disables it according to the
    // nationality.
    FVerblijf = datum(links, "LL_VERBLIJFGELDIGTOT", "EDVerblijfGeldigTot");
    datum(links, "LL_OVERLIJDENSDATUM", "EDOverlijdensdatum");
    code(links, "LL_MOEDERTAAL_FKP", "MOET", "LCMoedertaal");

    // Address and contact.
    auto* contact = new QGroupBox(S("Adres en contact"), this);
    auto* rechts = new QFormLayout(contact);
    edit(rechts, "LA_STRAAT", "EDStraat");
    edit(rechts, "LA_STRAATNR", "EDNummer");
    edit(rechts, "LA_STRAATBUS", "EDBus");
    // The frame edits the municipality through one foreign key, LA_GEMEENTE_FK, like the street
    // fields above it a part of the address and not of the participant's own row.
    FAdresGemeente = Named<TSelectGemeenteFrame>(S("FraAdresGemeente"), this);
    FAdresGemeente->Bind(FDSFiche, S("LA_GEMEENTE_FK"));
    rechts->addRow(FAdresGemeente);
    edit(rechts, "LA_TELEFOON", "EDTelefoon");
    edit(rechts, "LL_GSM", "EDGsm");
    edit(rechts, "LL_NOODTELEFOON", "EDNoodtelefoon");
    code(rechts, "LL_NOODTELEFOONBIJ_FKP", "PLAA", "LCNoodtelefoonBij");
    AddMailRij(rechts, abmMail);
    AddBankRijen(rechts);
    // Belongs with the country in the next row: BeforePost demands that country once a real
    // diploma is chosen.
    lookup(rechts, "CLL_HOOGSTBEHAALDEDIPLOMA_FK", "LEHoogsteDiploma", FDiplomas, "P_ID", "P_OMSCHRIJVING");
    lookup(rechts, "CLL_DIPLOMAUITGEREIKTINLAND_FK", "LELandDiploma", FLanden, "LN_ID", "LN_NAAM");
    edit(rechts, "LL_NUMMERPLAAT", "EDNummerplaat");

    // The flags.
    auto* vlaggen = new QGroupBox(S("Vlaggen"), this);
    auto* vlagLayout = new QVBoxLayout(vlaggen);
    struct TVlag
    {
        int Bit;
        const char* Caption;
        const char* Name;
    };
    // Bit holds the position in LL_FLAGS, not a mask: 11 stands for 1 shifted left by 11, or 2048.
    // Position 16 must stay equal to cBitWeigertRR, on which the handler in DescribeFields acts.
    constexpr TVlag cVlaggen[] = {{11, "&Carpooling", "CBCarpooling"},
                                  {12, "Mag in mailing", "CBMailing"},
                                  {13, "Adm. alarm in inschrijfwizard", "CBAdmAlarm"},
                                  {15, "Ploegens&ysteem", "CBPloegensysteem"},
                                  {16, "Cursist weigert RR mee te delen", "CBWeigertRR"},
                                  {18, "RVA C&98", "CBRVAC98"},
                                  {31, "Trajectbegeleiding contacteren", "CBTrajectbegeleiding"},
                                  {23, "Toestemming beeldmateriaal", "CBToestemmingBeeldmateriaal"}};
    // All boxes are bound to the same integer field, each to its own bit, so ticking one leaves
    // the others' bits alone.
    for (const TVlag& vlag : cVlaggen) {
        auto* box = Named<TQumoDBCheckFlags>(S(vlag.Name), this);
        box->setText(S(vlag.Caption));
        box->Bind(FDSFiche, S("LL_FLAGS"), vlag.Bit);
        vlagLayout->addWidget(box);
        // This box exists and follows the record but is hidden and disabled. The pointer is kept
        // because RecordGetoond disables it again for each record shown.
        if (vlag.Bit == 23) {
            FBeeldmateriaal = box;
            box->setVisible(false);
            box->setEnabled(false);
        }
    }

    // The photo's file, picked in the photo folder.
    AddFotoBestandRij(rechts);

    // The photo, with the cabinet's actions in its context menu.
    MaakFotoLabel();

    // The editors of what the Davinci register keeps.
    KleurEditors({"EDNaam", "EDVoornaam", "EDStraat", "EDNummer", "EDBus", "LENationaliteit", "EDGeboortedatum",
                  "CBGeslacht", "EDRijksregisternr", "EDBisnummer", "FraAdresGemeente", "LEGebPostcode",
                  "LEGebGemeente", "LEHoogsteDiploma", "LELandDiploma"},
                 Iscolor::ColorToQColor(Adminprefs::DavinciKleur()));

    // Identity and contact each span both rows; the third column holds the photo in the first row
    // and the flags in the second.
    auto* grid = new QGridLayout;
    grid->addWidget(identiteit, 0, 0, 2, 1);
    grid->addWidget(contact, 0, 1, 2, 1);
    grid->addWidget(FFoto, 0, 2, Qt::AlignTop);
    grid->addWidget(vlaggen, 1, 2, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(grid);
    // Takes up the spare height, so the groups stay at the top when the window grows.
    layout->addStretch();
    resize(1100, 650);
}

// Gives the fields their labels, formats and rules. The handlers hang on the fields and not on the
// editors, so they also run when code changes a value, as AfterInsert and the birth date handlers
// do.
void TVWOFicheCursistForm::DescribeFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_ID", "ID"},
                              {"LL_NAAM", "Naam"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"LL_VOORNAAM2", "Andere voornamen"},
                              {"LL_ROEPNAAM", "Roepnaam"},
                              {"LL_GEBOORTEDATUM", "Geboortedatum"},
                              {"LL_GEBOORTEDATUMONGEKEND", "Geboortedatum ongekend"},
                              {"LL_GEBOORTEGEMEENTE_FK", "Geb. postcode"},
                              {"LL_GESLACHT", "Geslacht"},
                              {"LL_NATIONALITEIT_FK", "Nationaliteit"},
                              {"LL_VERBLIJFGELDIGTOT", "Verblijf geldig tot"},
                              {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                              {"LL_BISNUMMER", "Bisnummer"},
                              {"LA_STRAAT", "Straat"},
                              {"LA_STRAATNR", "Nr"},
                              {"LA_STRAATBUS", "Bus"},
                              {"LA_TELEFOON", "Telefoon"},
                              {"LL_GSM", "GSM"},
                              {"LL_NOODTELEFOON", "Noodtelefoon"},
                              {"LL_NOODTELEFOONBIJ_FKP", "Bij"},
                              {"LL_EMAIL", "E-mail"},
                              {"LL_BANKREKENING", "Bankrekening (IBAN)"},
                              {"LL_BANKREKENINGBIC", "BIC"},
                              {"CLL_HOOGSTBEHAALDEDIPLOMA_FK", "Hoogst behaald diploma"},
                              {"CLL_DIPLOMAUITGEREIKTINLAND_FK", "Diploma uitgereikt in land"},
                              {"LL_MOEDERTAAL_FKP", "Moedertaal"},
                              {"LL_NUMMERPLAAT", "Nummerplaat"},
                              {"LL_OVERLIJDENSDATUM", "Overlijdensdatum"},
                              {"LL_FOTO", "Foto"}});
    dataSet.FieldByName(S("LL_ID"))->SetReadOnly(true);
    for (const char* name : {"LL_GEBOORTEDATUM", "LL_VERBLIJFGELDIGTOT", "LL_OVERLIJDENSDATUM"})
        dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    // The address and the adult-education data are written through their
    // own rows (AfterApplied): the file edits them here.
    for (const char* name : {"LA_STRAAT", "LA_STRAATNR", "LA_STRAATBUS", "LA_GEMEENTE_FK", "LA_TELEFOON",
                             "CLL_HOOGSTBEHAALDEDIPLOMA_FK", "CLL_DIPLOMAUITGEREIKTINLAND_FK"})
        dataSet.FieldByName(S(name))->SetReadOnly(false);

    dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->OnChange = [this](TField& f) { GeboortedatumChange(f); };
    dataSet.FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->OnChange = [this](TField& f) { GeboortedatumOngekendChange(f); };
    // Refusing to give the national number and having one exclude each other: with bit 16 set, a
    // value of 65536, the number is emptied. Clearing the bit later does not bring the number
    // back. The test for an empty number avoids a needless change.
    dataSet.FieldByName(S("LL_FLAGS"))->OnChange = [](TField& f) {
        if ((f.AsInteger() & (1 << cBitWeigertRR)) != 0) {
            TField* rr = f.DataSet()->FieldByName(S("LL_RIJKSREGISTERNR"));
            if (!rr->AsString().isEmpty())
                rr->SetAsString(QString());
        }
    };
    // FControleRR is read at the moment of validation, so a change in the settings counts from the
    // next number entered without reopening the file.
    dataSet.FieldByName(S("LL_RIJKSREGISTERNR"))->OnValidate = [this](TField& f) {
        if (FControleRR)
            ControleINSZ(f, false);
    };
    // The same check for the other number; the second argument tells ControleINSZ that it concerns
    // the bis number.
    dataSet.FieldByName(S("LL_BISNUMMER"))->OnValidate = [this](TField& f) {
        if (FControleRR)
            ControleINSZ(f, true);
    };
    dataSet.FieldByName(S("LL_NATIONALITEIT_FK"))->OnChange = [this](TField&) { NationaliteitChanged(); };
    BindTelefoonRegel(dataSet, {"LA_TELEFOON", "LL_GSM"});
    // Checked as it is typed.
    BindBankRegel(dataSet, true);
    // A new file name in the field shows its picture at once, before the record is saved.
    dataSet.FieldByName(S("LL_FOTO"))->OnChange = [this](TField&) { FotoTonen(); };
}

void TVWOFicheCursistForm::OpenLijsten()
{
    // The link is offered just when the form manager knows the card reading form; a negative index
    // means it is not registered.
    FindFormLink(S("Identiteitskaart inlezen"))->Available =
        FormManager().FindFormByName(S("TVWOIDCardForm")) >= 0;
    // The list serves more than one kind of parameter, so the type must be set before the loop
    // below opens it.
    FDiplomas->ParamByName(S("P_TYPE"))->SetAsString(S("VWHD"));
    for (TQumoClientDataSet* lijst : {FLanden, FDiplomas})
        lijst->Open();
}

// --- the master's context ---------------------------------------------------------------

QVariant TVWOFicheCursistForm::SchoolID() const
{
    // Callers test the result with isValid, because without a school in the master's context there
    // may be no value. The same holds for InstellingID.
    return MasterWaarde(S("SC_ID"), S("SC_ID"));
}

QVariant TVWOFicheCursistForm::InstellingID() const
{
    return MasterWaarde(S("IS_ID"), S("IS_ID"));
}

// A row still being inserted does not count, so the consultations stay disabled until the new
// participant has been posted.
bool TVWOFicheCursistForm::HasRecord() const
{
    return FFiche->Active() && !FFiche->IsEmpty() && FFiche->State() != dsInsert;
}

// Returns the number that identifies the person in the consultations: the national number when it
// has 11 characters, else the bis number under the same condition, else an empty string. The
// length is the sole test here; check digits are a matter for ControleINSZ.
QString TVWOFicheCursistForm::PersoonNummer() const
{
    if (!FFiche->Active() || FFiche->IsEmpty())
        return QString();
    const QString rr = Compact(FFiche->FieldByName(S("LL_RIJKSREGISTERNR"))->AsString());
    if (rr.length() == 11)
        return rr;
    const QString bis = Compact(FFiche->FieldByName(S("LL_BISNUMMER"))->AsString());
    return bis.length() == 11 ? bis : QString();
}

// --- new rows and the field rules ------------------------------------------------------

qint64 TVWOFicheCursistForm::BelgischeNationaliteit() const
{
    if (!FNationaliteiten->Active())
        return -1;
    const QVariant belg = FNationaliteiten->Lookup(S("NA_NISCODE"), S(cBelgie), S("NA_ID"));
    return belg.isValid() && !belg.isNull() ? belg.toLongLong() : -1;
}

// Fills in defaults for a new row, and just where a field is still null or blank, so values that
// are already there survive.
void TVWOFicheCursistForm::AfterInsert(TDataSet& dataSet)
{
    const auto leeg = [&dataSet](const char* name) {
        TField* f = dataSet.FieldByName(S(name));
        return f->IsNull() || f->AsString().trimmed().isEmpty();
    };
    if (leeg("LL_FLAGS"))
        dataSet.FieldByName(S("LL_FLAGS"))->SetAsInteger(0);
    if (leeg("LL_GESLACHT"))
        dataSet.FieldByName(S("LL_GESLACHT"))->SetAsString(S("M"));
    if (leeg("LL_GEBOORTEDATUMONGEKEND"))
        dataSet.FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->SetAsString(S("-"));
    // The nationality stays empty when the lookup gave -1, which would otherwise be stored as a
    // foreign key.
    const qint64 belg = BelgischeNationaliteit();
    if (leeg("LL_NATIONALITEIT_FK") && belg > 0)
        dataSet.FieldByName(S("LL_NATIONALITEIT_FK"))->SetAsLargeInt(belg);
    if (leeg("LL_MOEDERTAAL_FKP")) {
        // The code table's default entry, when it has one.
        FMoedertalen->Close();
        FMoedertalen->ParamByName(S("P_TYPE"))->SetAsString(S("MOET"));
        FMoedertalen->Open();
        // The default entry is the one with code "?"; its key is stored. Without such an entry the
        // mother tongue stays empty.
        const QVariant standaard = FMoedertalen->Lookup(S("P_CODE"), S("?"), S("P_ID"));
        FMoedertalen->Close();
        if (standaard.isValid() && !standaard.isNull())
            dataSet.FieldByName(S("LL_MOEDERTAAL_FKP"))->SetValue(standaard);
    }
}

// Keeps the mark for an unknown birth date in line with the date: "+" means unknown and goes with
// 1 January, "-" means known. With "+" set, 1 January 1980 leaves the mark alone, while 12 March
// 1980 turns it into "-".
void TVWOFicheCursistForm::GeboortedatumChange(TField& field)
{
    TField* ongekend = FFiche->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"));
    const QDate datum = field.AsDate();
    // Setting the mark below fires GeboortedatumOngekendChange; this flag makes that handler
    // return at once, so the two do not keep changing each other. The guard resets it on each way
    // out, also when an exception passes.
    FGeboortedatumWijzigt = true;
    const auto klaar = qScopeGuard([this] { FGeboortedatumWijzigt = false; });
    if (ongekend->AsString().trimmed().isEmpty())
        ongekend->SetAsString(S("-"));
    else if (ongekend->AsString() == QLatin1String("+") && datum.isValid() && (datum.month() != 1 || datum.day() != 1))
        ongekend->SetAsString(S("-"));
    // Fewer than 12 whole years: a warning, the date stands.
    if (datum.isValid() && datum.addMonths(144) > QDate::currentDate())
        Qumodlg::MessageDlg(S("De cursist is te jong"), mtWarning, {mbOK});
}

// The reverse direction: marking the date as unknown reduces it to 1 January of its year, so 12
// March 1980 becomes 1 January 1980. Without a date, 1 January 9999 is filled in. Going back to
// "-" leaves the date as it is.
void TVWOFicheCursistForm::GeboortedatumOngekendChange(TField& field)
{
    if (FGeboortedatumWijzigt || field.AsString() != QLatin1String("+"))
        return;
    TField* datum = FFiche->FieldByName(S("LL_GEBOORTEDATUM"));
    FGeboortedatumWijzigt = true;
    const auto klaar = qScopeGuard([this] { FGeboortedatumWijzigt = false; });
    // This sets off GeboortedatumChange, which finds "+" together with 1 January and therefore
    // leaves the mark standing.
    datum->SetAsDate(datum->IsNull() ? QDate(9999, 1, 1) : QDate(datum->AsDate().year(), 1, 1));
}

// A Belgian needs no residence permit: the end date is emptied and its editor disabled. An empty
// nationality counts as not Belgian, so the editor stays usable.
void TVWOFicheCursistForm::NationaliteitChanged()
{
    if (!FFiche->Active() || FFiche->IsEmpty()) {
        FVerblijf->setEnabled(false);
        return;
    }
    TField* nationaliteit = FFiche->FieldByName(S("LL_NATIONALITEIT_FK"));
    const bool belg = !nationaliteit->IsNull() && nationaliteit->AsLargeInt() == BelgischeNationaliteit();
    FVerblijf->setEnabled(!belg);
    TField* verblijf = FFiche->FieldByName(S("LL_VERBLIJFGELDIGTOT"));
    // This method also runs when a record is merely shown. The state test keeps that from changing
    // the data: a date is cleared just while the row is being edited or inserted.
    if (belg && !verblijf->IsNull() && (FFiche->State() == dsEdit || FFiche->State() == dsInsert))
        verblijf->Clear();
}

// Opens the search for either birthplace editor. The editor's display field decides whether
// postcode or municipality is searched, and the chosen key comes back through id. With the file
// closed an invalid date is passed along.
bool TVWOFicheCursistForm::ZoekGeboortegemeente(TQumoLookupEdit* control, qint64& id)
{
    // The places valid on the birth date, filtered.
    const QDate geboren = FFiche->Active() ? FFiche->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate() : QDate();
    return Vwogeboorteplaats::Zoek(window(), FDSGemeenten, FGemeenten, control->DisplayField(),
                                   {QString(), true, geboren}, id);
}

// Runs the base's checks first, then two of its own: the country of the diploma and the place of
// birth abroad. RaiseClientError breaks off the post with a message for the user.
void TVWOFicheCursistForm::BeforePost(TDataSet& dataSet)
{
    TLeerlingFicheBasisForm::BeforePost(dataSet);
    // A real diploma needs the country that issued it.
    TField* diploma = dataSet.FieldByName(S("CLL_HOOGSTBEHAALDEDIPLOMA_FK"));
    if (!diploma->IsNull() && diploma->AsLargeInt() > 0) {
        // The rule goes by the code, not the key: "?" and "GEEN" are entries that stand for no
        // actual diploma and need no country.
        const QString code = FDiplomas->Lookup(S("P_ID"), diploma->Value(), S("P_CODE")).toString().trimmed();
        TField* land = dataSet.FieldByName(S("CLL_DIPLOMAUITGEREIKTINLAND_FK"));
        if (code != QLatin1String("?") && code != QLatin1String("GEEN") && (land->IsNull() || land->AsLargeInt() <= 0))
            Qumoutils::RaiseClientError(S("Land diploma is verplicht."));
    }
    // A place of birth abroad must have existed on the birth date, unless a
    // valid number tells who the participant is.
    const QString rr = dataSet.FieldByName(S("LL_RIJKSREGISTERNR"))->AsString().trimmed();
    const QString bis = dataSet.FieldByName(S("LL_BISNUMMER"))->AsString().trimmed();
    // An empty number passes, so the condition below also demands that at least one is filled in.
    // One valid number with the other empty skips the birthplace check; one valid and one invalid
    // number does not.
    const auto geldig = [](const QString& nummer) {
        return nummer.isEmpty() || TINSZ::ControleINSZNummer(nummer).ValidINSZNummer;
    };
    if ((!rr.isEmpty() || !bis.isEmpty()) && geldig(rr) && geldig(bis))
        return;
    // Each test from here to the dates ends the check when something needed for a judgement is
    // absent: no place, no open list, no country, or a birth date that is unknown or invalid. A
    // place in Belgium is exempt.
    TField* plaats = dataSet.FieldByName(S("LL_GEBOORTEGEMEENTE_FK"));
    if (plaats->IsNull() || !FGemeenten->Active())
        return;
    const QVariant land = FGemeenten->Lookup(S("GM_ID"), plaats->Value(), S("LN_NISCODE"));
    if (!land.isValid() || land.isNull() || land.toString() == QLatin1String(cBelgie))
        return;
    if (dataSet.FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->AsString() == QLatin1String("+"))
        return;
    const QDate geboren = dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate();
    if (!geboren.isValid())
        return;
    // These are the dates of the country, found through the municipality. A missing date leaves
    // that side open and the bounds themselves count as valid: for a country that starts on 1
    // January 1993, a birth on 31 December 1992 is refused and one on 1 January 1993 accepted.
    const QDate van = FGemeenten->Lookup(S("GM_ID"), plaats->Value(), S("LN_AANVANGSDATUM")).toDate();
    const QDate tot = FGemeenten->Lookup(S("GM_ID"), plaats->Value(), S("LN_EINDDATUM")).toDate();
    if ((van.isValid() && geboren < van) || (tot.isValid() && geboren > tot))
        Qumoutils::RaiseClientError(S("Ongeldige buitenlandse geboortegemeente voor de opgegeven geboortedatum"));
}

// The participant is on the server: its official address and its
// adult-education data follow in rows of their own.
void TVWOFicheCursistForm::AfterApplied()
{
    if (!FFiche->Active() || FFiche->IsEmpty())
        return;
    const QVariant leerling = FFiche->FieldByName(S("LL_ID"))->Value();
    const auto waarde = [this](const char* name) { return FFiche->FieldByName(S(name))->Value(); };
    // Null, invalid and empty text all count as empty, and other values are compared as text, so a
    // difference in number type between the two datasets does not pass for a change.
    const auto gelijk = [](const QVariant& a, const QVariant& b) {
        const bool leegA = a.isNull() || !a.isValid() || a.toString().isEmpty();
        const bool leegB = b.isNull() || !b.isValid() || b.toString().isEmpty();
        return (leegA && leegB) || (!leegA && !leegB && a.toString() == b.toString());
    };

    SchrijfOfficieelAdres();

    FCVO->Close();
    FCVO->ParamByName(S("LL_ID"))->SetValue(leerling);
    FCVO->Open();
    const QVariant diploma = waarde("CLL_HOOGSTBEHAALDEDIPLOMA_FK");
    const QVariant land = waarde("CLL_DIPLOMAUITGEREIKTINLAND_FK");
    // Without an existing row there is a change as soon as diploma or country is filled in, so a
    // participant without either does not get an empty row. With a row, a difference in one of the
    // two is enough, also when a value was emptied.
    const bool cvoGewijzigd = FCVO->IsEmpty()
                                  ? !gelijk(diploma, QVariant()) || !gelijk(land, QVariant())
                                  : !gelijk(diploma, FCVO->FieldByName(S("CLL_HOOGSTEDIPLOMA_FK"))->Value())
                                        || !gelijk(land, FCVO->FieldByName(S("CLL_DIPLOMALAND_FK"))->Value());
    if (cvoGewijzigd) {
        // A new row must be tied to its participant; an existing one was already found by that id.
        if (FCVO->IsEmpty()) {
            FCVO->Append();
            FCVO->FieldByName(S("CLL_LEERLING_FK"))->SetValue(leerling);
        } else {
            FCVO->Edit();
        }
        FCVO->FieldByName(S("CLL_HOOGSTEDIPLOMA_FK"))->SetValue(diploma);
        FCVO->FieldByName(S("CLL_DIPLOMALAND_FK"))->SetValue(land);
        FCVO->Post();
    }
    // Closed again, because the next record applied needs the row of another participant.
    FCVO->Close();
    UpdateActions();
}

// --- what the file shows per record ---------------------------------------------------

void TVWOFicheCursistForm::RecordGetoond()
{
    // On the screen, but not for the user.
    if (FBeeldmateriaal != nullptr)
        FBeeldmateriaal->setEnabled(false);
    FotoTonen();
    NationaliteitChanged();
    UpdateActions();
}

// Takes over the switches from the settings frame and redraws the photo at once. The card photo is
// a refinement of showing a photo, so it cannot be on while that is off.
void TVWOFicheCursistForm::SetSwitches(bool controleRR, bool toonFoto, bool toonIDFoto)
{
    FControleRR = controleRR;
    FToonFoto = toonFoto;
    FToonIDFoto = toonFoto && toonIDFoto;
    FotoTonen();
}

// Shows the photo of the current record from the identity card or from the photo folder, depending
// on FToonIDFoto. Each step that fails ends in the placeholder, so the picture of the previous
// participant does not stay on screen.
void TVWOFicheCursistForm::FotoTonen()
{
    const auto placeholder = [this] { ToonPlaceholder(); };
    if (!FToonFoto || !FFiche->Active() || FFiche->IsEmpty())
        return placeholder();
    // With this switch on, the card is the sole source: when no card or no readable picture is
    // found, the file in the photo folder is not tried.
    if (FToonIDFoto) {
        // The picture of the identity card valid longest.
        FLeerlingEID->Close();
        FLeerlingEID->ParamByName(S("LLE_LEERLING_FK"))->SetValue(FFiche->FieldByName(S("LL_ID"))->Value());
        FLeerlingEID->Open();
        if (FLeerlingEID->IsEmpty())
            return placeholder();
        // Sorted by descending end date, so the first row is the card that stays valid longest.
        FLeerlingEID->SetIndexFieldNames(S("LLE_GELDIGTOT DESC"));
        FLeerlingEID->First();
        QImage foto;
        foto.loadFromData(FLeerlingEID->FieldByName(S("LLE_FOTO"))->AsBytes(), "JPEG");
        if (foto.isNull())
            return placeholder();
        // The prefixes "kaart:" and "bestand:" keep the descriptions of the two sources apart,
        // whatever the id or path is.
        ToonFotoBeeld(foto, S("kaart:%1").arg(FLeerlingEID->FieldByName(S("LLE_ID"))->AsInteger()));
        return;
    }
    QString naam = FFiche->FieldByName(S("LL_FOTO"))->AsString().trimmed();
    // One leading backslash is the photo folder's.
    if (naam.length() > 2 && naam.startsWith(QLatin1Char('\\')) && !naam.startsWith(S("\\\\")))
        naam.remove(0, 1);
    // Makes the name usable on platforms where a backslash is an ordinary character. The backslash
    // test above has to come first, as it looks for the original character.
    naam.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only a file inside the photo folder: the name comes from the
    // database, the folder is the workstation's.
    const QString map = QDir::cleanPath(Adminprefs::FotoMap());
    // Refuses absolute paths and names with a colon, such as C:foto.jpg, which do not lie relative
    // to the photo folder.
    if (naam.isEmpty() || map.isEmpty() || QDir::isAbsolutePath(naam) || naam.contains(QLatin1Char(':')))
        return placeholder();
    // cleanPath resolves ".." before the comparison. With folder D:/fotos, the name ../x.jpg
    // becomes D:/x.jpg and is refused. The slash in the comparison matters too: without it
    // ../fotos2/x.jpg would pass, as D:/fotos2 begins with D:/fotos.
    const QString pad = QDir::cleanPath(map + QLatin1Char('/') + naam);
    if (!pad.startsWith(map + QLatin1Char('/')) || !QFileInfo(pad).isFile())
        return placeholder();
    QImage foto(pad);
    if (foto.isNull())
        return placeholder();
    ToonFotoBeeld(foto, S("bestand:") + pad);
}

// Enables each action by what its method needs: a record, a school, an institution, a right or a
// personal number. It must run again after a change of record or a save, as RecordGetoond and
// AfterApplied see to.
void TVWOFicheCursistForm::UpdateActions()
{
    // Can be called before BuildActions has registered anything; looking up an action by name
    // makes no sense then.
    if (FActions.isEmpty())
        return;
    const bool record = HasRecord();
    const bool school = SchoolID().isValid();
    // recht asks for a right to change something, eenRecht below for a right of whatever kind.
    // Queueing the GRP and unique person calls takes the first; looking at the communication takes
    // the second.
    const bool recht = CanInsert() || CanEdit() || CanDelete();
    const bool eenRecht = RightsMask() != 0;
    Action(S("ADavinciComm"))->setEnabled(eenRecht && school && record);
    Action(S("ARaadpleegGRP"))->setEnabled(recht && school && record);
    Action(S("ARaadpleegUniekPersoon"))->setEnabled(recht && school && record);
    Action(S("ARaadpleegStudiebewijzen"))->setEnabled(school && record);
    // No school or institution needed: RaadpleegPlaatsingen falls back on the preferred
    // institution.
    Action(S("ARaadpleegPlaatsingen"))->setEnabled(record);
    Action(S("ARaadpleegVrijstellingen"))->setEnabled(record);
    // RaadpleegLED has no such fallback and passes the institution and the number on as they are,
    // so both must be present here.
    Action(S("ARaadpleegLED"))->setEnabled(eenRecht && record && InstellingID().isValid() && !PersoonNummer().isEmpty());
    Action(S("AToonNotificaties"))->setEnabled(record);
    UpdateFicheActions(true);
}

// --- the actions ------------------------------------------------------------------------

void TVWOFicheCursistForm::QueueDavinciCall(int callType, int callFlags)
{
    // Closes the three lookup datasets on each way out, including the errors raised below. The
    // call dataset is left open for the next consultation.
    const auto sluiten = qScopeGuard([this] {
        FISParam->Close();
        FDiscimusCP->Close();
        FGRPIDID->Close();
    });
    const QVariant instelling = InstellingID();
    const QVariant school = SchoolID();
    FISParam->Close();
    FISParam->ParamByName(S("P_TYPE"))->SetAsString(S("TPCP"));
    // An absent institution is sent as -1, as is an absent school further on, so that the
    // parameter has a value from this call and not one left from an earlier call.
    FISParam->ParamByName(S("IS_ID"))->SetValue(instelling.isValid() ? instelling : QVariant(-1));
    FISParam->Open();
    // The contact type is found by its code CDISC; its key becomes the parameter of the next
    // query.
    const QVariant parameter = FISParam->Lookup(S("P_CODE"), S("CDISC"), S("P_ID"));
    if (!parameter.isValid() || parameter.isNull())
        Qumoutils::RaiseClientError(S("Geen discimus contactpersoon gevonden"));

    FDiscimusCP->Close();
    FDiscimusCP->ParamByName(S("IS_ID"))->SetValue(instelling.isValid() ? instelling : QVariant(-1));
    FDiscimusCP->ParamByName(S("IC_TYPE_FKP"))->SetValue(parameter);
    FDiscimusCP->Open();
    if (FDiscimusCP->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen personeelslid gevonden voor discimus contactpersoon"));

    FGRPIDID->Close();
    FGRPIDID->ParamByName(S("SC_ID"))->SetValue(school.isValid() ? school : QVariant(-1));
    FGRPIDID->ParamByName(S("LL_ID"))->SetValue(FFiche->FieldByName(S("LL_ID"))->Value());
    // The unique person call asks with status -1, the other types with status 3. The error below
    // follows when no row has the status asked for.
    FGRPIDID->ParamByName(S("ID_STATUSOBJECT"))->SetAsInteger(callType == cCallUniekPersoon ? -1 : 3);
    FGRPIDID->Open();
    if (FGRPIDID->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen gecreëerd GRP ID gevonden voor de school"));

    // Opened once, on id -1, to have a dataset to which rows can be added; later calls find it
    // active and append straight away.
    if (!FWebservicecall->Active()) {
        FWebservicecall->ParamByName(S("WC_ID"))->SetValue(-1);
        FWebservicecall->Open();
    }
    FWebservicecall->Append();
    try {
        TDataSet& wc = *FWebservicecall;
        wc.FieldByName(S("WC_CALLFOUTCODE"))->SetAsString(S("X"));
        wc.FieldByName(S("WC_CALLSTATUS"))->SetAsString(S("X"));
        wc.FieldByName(S("WC_CALLTYPE"))->SetAsInteger(callType);
        wc.FieldByName(S("WC_DISCIMUSID_FK"))->SetValue(FGRPIDID->FieldByName(S("ID_ID"))->Value());
        // Both references come from the current row of their lookup, so those datasets must still
        // be open here.
        wc.FieldByName(S("WC_PERSONEEL_FK"))->SetValue(FDiscimusCP->FieldByName(S("IC_PERSONEEL_FK"))->Value());
        wc.FieldByName(S("WC_SCHOOL_FK"))->SetValue(school);
        wc.FieldByName(S("WC_AANMAAKDOOR"))->SetAsInteger(DMQumo() ? DMQumo()->GetUserID() : 0);
        // The creation moment holds today's date with the time at midnight.
        wc.FieldByName(S("WC_AANMAAKOP"))->SetValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
        wc.FieldByName(S("WC_FLAGS"))->SetAsInteger(callFlags);
        FWebservicecall->Post();
    } catch (...) {
        // A failed Post can leave the half-filled row in insert state. It is cancelled so that the
        // next call starts clean, and the error goes on to the caller; the success message below
        // is then skipped.
        if (FWebservicecall->State() == dsInsert)
            FWebservicecall->Cancel();
        throw;
    }
    Qumodlg::ShowMessage(S("De raadpleging werd met succes in de wachtrij geplaatst."));
}

// Shows the calls of this participant at this school. The action is enabled with a right of
// whatever kind, but the edit right is tested here, with a message that explains the refusal.
void TVWOFicheCursistForm::OverzichtCommunicatie()
{
    if (!CanEdit()) {
        Qumodlg::ShowMessage(S("U heeft schrijfrechten nodig voor deze actie"));
        return;
    }
    // Created without a parent and destroyed by Qt when it closes, so the pointer must not be used
    // after ShowModal. The other dialogs of this form live on the stack.
    auto* dialog = new TDepartementCallsDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetConnection(GetConnection());
    dialog->SetHeader(S("Davinci communicatie voor curist %s %s"),
                      {FFiche->FieldByName(S("LL_NAAM"))->AsString(), FFiche->FieldByName(S("LL_VOORNAAM"))->AsString()});
    // The parameters travel as one text, for instance LL_ID=12,SC_ID=3 for participant 12 at
    // school 3.
    dialog->InitData(DMQumo(), S(cCallsProvider),
                     S("LL_ID=%1,SC_ID=%2").arg(FFiche->FieldByName(S("LL_ID"))->AsString(), SchoolID().toString()));
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}

// Opens one of two dialogs that take the same data. PersoonNummer may be empty here, since the
// actions require no more than a record.
void TVWOFicheCursistForm::RaadpleegPlaatsingen(bool vrijstellingen)
{
    const int instelling = InstellingID().isValid() ? InstellingID().toInt() : Adminprefs::VoorkeurInstelling();
    const int leerling = FFiche->FieldByName(S("LL_ID"))->AsInteger();
    if (vrijstellingen) {
        TVWORaadpleegVrijstellingenForm dialog(this);
        dialog.SetConnection(GetConnection());
        dialog.Init(PersoonNummer(), instelling, leerling, DMQumo());
        dialog.ShowModal();
    } else {
        TVWORaadpleegPlaatsingenForm dialog(this);
        dialog.SetConnection(GetConnection());
        dialog.Init(PersoonNummer(), instelling, leerling, DMQumo());
        dialog.ShowModal();
    }
}

// Passes name and id besides the number. Without an institution toInt would give 0; UpdateActions
// keeps the action disabled in that case.
void TVWOFicheCursistForm::RaadpleegLED()
{
    TVWORaadpleegLEDForm dialog(this);
    dialog.SetConnection(GetConnection());
    dialog.Init(PersoonNummer(), FFiche->FieldByName(S("LL_NAAM"))->AsString(),
                FFiche->FieldByName(S("LL_VOORNAAM"))->AsString(), FFiche->FieldByName(S("LL_ID"))->AsInteger(),
                InstellingID().toInt(), DMQumo());
    dialog.ShowModal();
}

void TVWOFicheCursistForm::ToonNotificaties()
{
    TVWOCursistNotificatiesForm dialog(this);
    dialog.SetConnection(GetConnection());
    // An absent institution or school is passed as -1, without the fallback on the preferred
    // institution that the placements use.
    dialog.init(InstellingID().isValid() ? InstellingID().toInt() : -1, SchoolID().isValid() ? SchoolID().toInt() : -1,
                PersoonNummer(), DMQumo());
    dialog.ShowModal();
}

// --- links, print, settings and notifications -------------------------------------------

void TVWOFicheCursistForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // The base sets up the linked form first; the participant is set after that. Both the form's
    // type and the link's name are tested, so other links to forms are left alone.
    TLeerlingFicheBasisForm::DoCreateLinkForm(form, link);
    // The wizard starts on this participant.
    if (auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(&form);
        wizard != nullptr && link.Name == QLatin1String("Inschrijfwizard") && FFiche->Active() && !FFiche->IsEmpty())
        wizard->SetleerlingID(FFiche->FieldByName(S("LL_ID"))->AsInteger());
}

// Puts the number of copies, the institution and the school in front of the parameters the base
// adds. Without an institution in the context the preferred one is printed; without a school, -1.
void TVWOFicheCursistForm::DoOnGetPrintParams(QStringList& params)
{
    const QVariant instelling = InstellingID();
    const QVariant school = SchoolID();
    params << S("#Copies=1")
           << S("IS_ID=%1").arg(instelling.isValid() ? instelling.toInt() : Adminprefs::VoorkeurInstelling())
           << S("SC_ID=%1").arg(school.isValid() ? school.toInt() : -1);
    TLeerlingFicheBasisForm::DoOnGetPrintParams(params);
}

// Writes the three switches under the same keys that DoRestoreQumoFormSettings reads and moves; a
// key renamed in one place must be renamed in all of them.
void TVWOFicheCursistForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TLeerlingFicheBasisForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S("ControleRijksregisternummer"), FControleRR);
    ini.WriteBool(section, S("ToonFoto"), FToonFoto);
    ini.WriteBool(section, S("ToonIDFoto"), FToonIDFoto);
}

void TVWOFicheCursistForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TLeerlingFicheBasisForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the reads: it brings the values of the old section into the screen's own,
    // where ReadBool would otherwise find just its defaults.
    MoveOldSettings(ini, S(cOudeSectie), section, {S("ControleRijksregisternummer"), S("ToonFoto"), S("ToonIDFoto")});
    // Without stored settings the number check is on and both photo switches are off.
    FControleRR = ini.ReadBool(section, S("ControleRijksregisternummer"), true);
    FToonFoto = ini.ReadBool(section, S("ToonFoto"), false);
    // Taken over as stored, without the coupling SetSwitches applies. That does no harm to the
    // display, as FotoTonen tests FToonFoto first.
    FToonIDFoto = ini.ReadBool(section, S("ToonIDFoto"), false);
    FFotoBasisMap = Adminprefs::FotoMap();
    FotoTonen();
}

// Compares the sender without regard to case and then rereads the participant, because the card
// form wrote the data outside this dataset. RecordGetoond follows to renew the photo, the
// residence date editor and the actions.
void TVWOFicheCursistForm::NotifyEvent(TQumoNotifyEvent& event)
{
    TLeerlingFicheBasisForm::NotifyEvent(event);
    // The identity-card reading screen changed the participant.
    if (event.Sender.compare(S(cIDCardSender), Qt::CaseInsensitive) == 0 && FFiche->Active()) {
        FFiche->Reopen();
        RecordGetoond();
    }
}

// --- the preference frame --------------------------------------------------------------

TVWOFicheCursistPrefsFrame::TVWOFicheCursistPrefsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    CBControleRR = new QCheckBox(S("&Controle op rijksregisternummer"), this);
    CBControleRR->setObjectName(S("CBControleRR"));
    CBToonFoto = new QCheckBox(S("&Foto tonen"), this);
    CBToonFoto->setObjectName(S("CBToonFoto"));
    CBToonIDFoto = new QCheckBox(S("Foto van ingelezen &identiteitskaart gebruiken"), this);
    CBToonIDFoto->setObjectName(S("CBToonIDFoto"));
    connect(CBToonFoto, &QCheckBox::toggled, this, [this] { ToonFotoChanged(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBControleRR);
    layout->addWidget(CBToonFoto);
    layout->addWidget(CBToonIDFoto);
    layout->addStretch();
    // The connection reacts to changes, and a new box starts unticked without one, so this call
    // disables the card photo box from the start.
    ToonFotoChanged();
}

QString TVWOFicheCursistPrefsFrame::GetTabCaption()
{
    return S("VWO Fiche Leerling");
}

// The card photo box can be used while photos are shown. Unticking the photo box also unticks it,
// so Save cannot pass on a card photo without a photo.
void TVWOFicheCursistPrefsFrame::ToonFotoChanged()
{
    CBToonIDFoto->setEnabled(CBToonFoto->isChecked());
    if (!CBToonFoto->isChecked())
        CBToonIDFoto->setChecked(false);
}

// Copies the form's switches into the boxes; without a form of this type the boxes stay as they
// are.
void TVWOFicheCursistPrefsFrame::Load()
{
    auto* fiche = FormAs<TVWOFicheCursistForm>();
    if (fiche == nullptr)
        return;
    CBControleRR->setChecked(fiche->ControleRijksregisternummer());
    // Goes before the card photo box: setting this one to unticked clears the other through
    // ToonFotoChanged and would wipe out a value already loaded there.
    CBToonFoto->setChecked(fiche->ToonFoto());
    CBToonIDFoto->setChecked(fiche->ToonIDFoto());
    // Called once more because toggled does not fire when the photo box already had the loaded
    // value; this way the card photo box agrees with it in each case.
    ToonFotoChanged();
}

// Compares the boxes with the form's present switches, so a box ticked and unticked again does not
// count as a change. Without a form there is nothing to save.
bool TVWOFicheCursistPrefsFrame::Modified()
{
    auto* fiche = FormAs<TVWOFicheCursistForm>();
    return fiche != nullptr
           && (CBControleRR->isChecked() != fiche->ControleRijksregisternummer()
               || CBToonFoto->isChecked() != fiche->ToonFoto() || CBToonIDFoto->isChecked() != fiche->ToonIDFoto());
}

// Hands over all three values in one call, so that SetSwitches can apply the coupling and redraws
// the photo once.
void TVWOFicheCursistPrefsFrame::Save()
{
    if (auto* fiche = FormAs<TVWOFicheCursistForm>())
        fiche->SetSwitches(CBControleRR->isChecked(), CBToonFoto->isChecked(), CBToonIDFoto->isChecked());
}
