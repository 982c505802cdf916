/*
 * Shows and edits one arts-school pupil, with address, contact data, preferences and photo, on top
 * of a shared person file. The constructor makes the extra data sets, links, reports and actions,
 * and builds the controls last because they use those actions. For each row shown, RecordGetoond
 * refreshes the photo, the age and the enabled actions. School and institution are not read from
 * the pupil but from the master chain, and the Discimus calls do nothing without them. Whether
 * photos are shown is one value shared by all open files, which the preference frame at the end
 * edits.
 */
#include "Frmdkoleerlingfiche.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "Dlgraadpleegdiscimusdko.h"
#include "Dlgselectbic.h"
#include "Dmqumoadmin.h"
#include "Frawscdisplaylist.h"
#include "Frmdkoinschrijfwizard.h"
#include "Frmdkoinschrijfwizardnd.h"
#include "Iscolor.h"
#include "Mgrfoto.h"
#include "Newparts.h"
#include "Pickerbasis.h"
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
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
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

constexpr auto cProvider = "DSPDKOLeerlingFiche";
constexpr auto cCallsProvider = "DSPDiscimusDKOLL";
constexpr auto cHistoriekProvider = "DSPDKOLeerlingHistoriek";
// Sought in NA_NISCODE by AfterInsert; it is text because the leading zeros count.
constexpr auto cBelgie = "00150";

// What differs from the other files of a person.
const TLeerlingFicheBasisForm::TFicheDef cFiche{
    cProvider,
    "CDSLeerling",
    "DSPDKOLeerlingFicheAdres",
    "DSPDKOLeerlingFicheAdresType",
    ":/artscourses/pupils/reports",
    "Foto &van server kopieren",
    "Foto &naar server kopieren",
    true,
};

// One value for the whole program, kept in a function so the static ToonFoto and SetToonFoto can
// reach it without a form. It starts as false; another open file takes up a change when its
// FotoTonen next runs.
bool& ToonFotoWaarde()
{
    static bool toon = false;
    return toon;
}

} // namespace

TDKOLeerlingFicheForm::TDKOLeerlingFicheForm(QWidget* parent)
    : TLeerlingFicheBasisForm(parent, cFiche)
{
    SetCaption(S("DKO leerling fiche"));
    SetTabCaption(S("Leerling fiche"));
    SetGroup(S("DKO Leerlingen"));
    FFotoMgr->SetFormName(ClassName());
    SetDefaultBrowserForm(S("TDKOLeerlingenForm"));
    SetFieldsToParams({S("LL_ID")});
    SetSearchField(S("LL_NAAM"));
    // A pupil added here is the one the list stands on.
    SetLastInsertIDToMaster(true);

    // Stays closed except for a moment in AfterInsert, which sets its type and looks up one
    // default.
    FPlaats = CreateClientDataSet(S("ParmDropDown"), S("CDSPlaats"));
    // No control is bound to this set. DoBeforePrint fills it and ExtraReportDataSets hands it to
    // the reports.
    FHistoriek = CreateClientDataSet(S(cHistoriekProvider), S("CDSHistoriek"));
    // The address is a row of its own, written once the server accepted
    // the pupil.
    FFiche->AddAppliedNotification([this](TQumoClientDataSet&) { SchrijfOfficieelAdres(); });

    AddFormLink(S("Inschrijfwizard oude decreet"), S("Inschrijfwizard oude decreet"), S("TDKOInschrijfWizardForm"));
    // Both enrolment wizards are set non-modal, so the file stays usable beside them.
    // DoCreateLinkForm gives them the pupil.
    FindFormLink(S("Inschrijfwizard oude decreet"))->Modal = false;
    AddFormLink(S("Inschrijfwizard nieuw decreet"), S("Inschrijfwizard nieuw decreet"), S("TDKOInschrijfWizardNDForm"));
    FindFormLink(S("Inschrijfwizard nieuw decreet"))->Modal = false;
    AddFormLink(S("Identiteitskaart inlezen"), S("Identiteitskaart inlezen"), S("TDKOLeerlingIDCardForm"));
    AddFormLink(S("Beheer ID kaarten"), S("Beheer ID kaarten"), S("TLeerlingCardDefForm"));
    AddFormLink(S("VT-Statuut"), S("VT-Statuut"), S("TDKOLeerlingVTStatuutForm"));

    AddReportDef(S("Fiche"), S("artscoursesllfiche.arf"), true);
    AddReportDef(S("Fiche met historiek cursussen"), S("dkollhistoriek.arf"));

    AddAction("ADiscimusComm", S("Overzicht communicatie"), [this] { OverzichtCommunicatie(); });
    // The task travels as an int and is cast back in RaadpleegDiscimusDKO without a check, so pass
    // only values of the enumeration.
    AddAction("ARaadpleegAlles", S("Raadpleeg alle gekende info"),
              [this] { RaadpleegDiscimusDKO(int(TDiscimusDKOLiveCallTaak::DKOLCTaakRaadpleegAlles)); });
    AddAction("ARaadpleegInschrijvingen", S("Raadpleeg inschrijvingen"),
              [this] { RaadpleegDiscimusDKO(int(TDiscimusDKOLiveCallTaak::DKOLCTaakRaadpleegInschrijvingen)); });
    AddFicheActions();
    // Must come after the actions: the toolbar and the menu fetch them by name.
    BuildControls();
}

TSettingsFrameClass TDKOLeerlingFicheForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TFicheDKOLeerlingFrame>(S("TFicheDKOLeerlingFrame"));
}

bool TDKOLeerlingFicheForm::ToonFoto()
{
    return ToonFotoWaarde();
}

void TDKOLeerlingFicheForm::SetToonFoto(bool value)
{
    ToonFotoWaarde() = value;
}

// Builds the toolbar and the groups, and binds the editors to the pupil's row. The object names
// are more than labels: eventFilter compares with "EDVoornaam" and KleurEditors finds its editors
// by name, so a renamed editor must be renamed there too.
void TDKOLeerlingFicheForm::BuildControls()
{
    auto* bar = Named<QToolBar>(S("TBFiche"), this);
    bar->addActions(RecordActions());
    bar->addSeparator();

    // The Discimus button: a click runs the communication overview.
    FDiscimusMenu = Named<QMenu>(S("PMDiscimus"), S("Discimus DKO"), this);
    FDiscimusMenu->addAction(Action(S("ADiscimusComm")));
    QMenu* eigen = FDiscimusMenu->addMenu(S("Raadpleeg eigen registraties"));
    eigen->setObjectName(S("PMRaadpleegEigen"));
    eigen->addAction(Action(S("ARaadpleegAlles")));
    eigen->addAction(Action(S("ARaadpleegInschrijvingen")));
    auto* discimus = Named<QToolButton>(S("BDiscimus"), this);
    discimus->setText(S("Discimus DKO"));
    discimus->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // With MenuButtonPopup only the arrow opens the menu; the rest of the button gives the clicked
    // signal handled below.
    discimus->setPopupMode(QToolButton::MenuButtonPopup);
    discimus->setMenu(FDiscimusMenu);
    // The click does not pass through the action, so its enabled state has to be tested here by
    // hand.
    connect(discimus, &QToolButton::clicked, this, Guarded([this] {
                if (Action(S("ADiscimusComm"))->isEnabled())
                    OverzichtCommunicatie();
            }));
    bar->addWidget(discimus);
    bar->addSeparator();
    // A name typed here finds the pupil in the list the file follows.
    bar->addWidget(CreateSearchEdit(S("EZoeken")));

    auto* identiteit = new QGroupBox(S("Identiteit"), this);
    auto* links = new QFormLayout(identiteit);
    AddEdit(links, "LL_ID", "EDID")->setReadOnly(true);
    AddEdit(links, "LL_NAAM", "EDNaam");
    // The filter lets the file notice when the first name loses focus, and then fill an empty
    // LL_ROEPNAAM.
    AddEdit(links, "LL_VOORNAAM", "EDVoornaam")->installEventFilter(this);
    AddEdit(links, "LL_VOORNAAM2", "EDVoornaam2");
    AddEdit(links, "LL_ROEPNAAM", "EDRoepnaam");
    {
        // The date and the age share one row of the form, so they need a widget with a layout of
        // its own.
        auto* box = new QWidget(this);
        auto* boxLayout = new QHBoxLayout(box);
        boxLayout->setContentsMargins(0, 0, 0, 0);
        auto* datum = Basescreens::DateBox(box, S("EDGeboortedatum"));
        datum->Bind(FDSFiche, S("LL_GEBOORTEDATUM"));
        FLeeftijd = Named<QLabel>(S("LBLeeftijd"), box);
        boxLayout->addWidget(datum, 1);
        boxLayout->addWidget(FLeeftijd);
        links->addRow(VeldLabel("LL_GEBOORTEDATUM"), box);
    }
    links->addRow(QString(), MaakGeboortedatumOngekend());
    AddLookup(links, "LL_GEBOORTEGEMEENTE_FK", "LEGebGemeente", FGemeenten, "GM_ID", "GM_DEELGEMEENTE");
    // The country is not a field of the pupil. This look-up is bound to the municipality of birth
    // and shows the LN_NAAM of that same row.
    auto* land = Schermdelen::Keuze(this, "LEGebLand", FGemeenten, "GM_ID", "LN_NAAM");
    land->Bind(FDSFiche, S("LL_GEBOORTEGEMEENTE_FK"));
    // Disabled because choosing a country here would write a municipality.
    land->setEnabled(false);
    links->addRow(S("Geboorteland:"), land);
    auto* geslacht = Named<TQumoDBComboBox>(S("CBGeslacht"), this);
    geslacht->SetItems({S("M"), S("V")});
    geslacht->Bind(FDSFiche, S("LL_GESLACHT"));
    links->addRow(VeldLabel("LL_GESLACHT"), geslacht);
    AddLookup(links, "LL_NATIONALITEIT_FK", "LENationaliteit", FNationaliteiten, "NA_ID", "NA_OMSCHRIJVING");
    AddEdit(links, "LL_RIJKSREGISTERNR", "EDRijksregisternr");
    AddEdit(links, "LL_BISNUMMER", "EDBisnummer");
    {
        auto* datum = Basescreens::DateBox(this, S("EDOverlijdensdatum"));
        datum->Bind(FDSFiche, S("LL_OVERLIJDENSDATUM"));
        links->addRow(VeldLabel("LL_OVERLIJDENSDATUM"), datum);
    }

    auto* contact = new QGroupBox(S("Adres en contact"), this);
    auto* rechts = new QFormLayout(contact);
    AddEdit(rechts, "LA_STRAAT", "EDStraat");
    AddEdit(rechts, "LA_STRAATNR", "EDNummer");
    AddEdit(rechts, "LA_STRAATBUS", "EDBus");
    AddLookup(rechts, "LA_GEMEENTE_FK", "LEPostcode", FGemeenten, "GM_ID", "GM_POSTNUMMER");
    // Postcode and municipality are two views on LA_GEMEENTE_FK: both store the same GM_ID and
    // only show another column, so they cannot contradict each other.
    auto* gemeente = Schermdelen::Keuze(this, "LEGemeente", FGemeenten, "GM_ID", "GM_DEELGEMEENTE");
    gemeente->Bind(FDSFiche, S("LA_GEMEENTE_FK"));
    rechts->addRow(S("Gemeente:"), gemeente);
    AddEdit(rechts, "LA_TELEFOON", "EDTelefoon");
    AddEdit(rechts, "LL_GSM", "EDGsm");
    AddEdit(rechts, "LL_NOODTELEFOON", "EDNoodtelefoon");
    auto* bij = Named<TQumoParamLookupCombo>(S("LCNoodtelefoonBij"), this);
    bij->SetParamType(S("PLAA"));
    bij->Bind(FDSFiche, S("LL_NOODTELEFOONBIJ_FKP"));
    rechts->addRow(VeldLabel("LL_NOODTELEFOONBIJ_FKP"), bij);
    AddMailRij(rechts, 15);
    AddBankRijen(rechts);
    AddEdit(rechts, "LL_NUMMERPLAAT", "EDNummerplaat");
    AddFotoBestandRij(rechts);

    auto* vlaggen = new QGroupBox(S("Voorkeuren"), this);
    auto* vlagLayout = new QVBoxLayout(vlaggen);
    // Each box stands for one bit of the single number in LL_FLAGS. The bit is what gets saved, so
    // giving a box another number changes what existing rows mean, and two boxes with the same bit
    // would switch together. The lambda captures by reference and is only used within this method.
    const auto vlag = [&](QLayout* layout, int bit, const char* caption, const char* name) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), this);
        box->setText(S(caption));
        box->Bind(FDSFiche, S("LL_FLAGS"), bit);
        layout->addWidget(box);
    };
    vlag(vlagLayout, 11, "Carpooling", "CBCarpooling");
    auto* sms = new QGroupBox(S("Voorkeur SMS naar"), this);
    auto* smsLayout = new QVBoxLayout(sms);
    vlag(smsLayout, 19, "Leerling", "CBSmsLeerling");
    vlag(smsLayout, 20, "Vader", "CBSmsVader");
    vlag(smsLayout, 21, "Moeder", "CBSmsMoeder");
    vlag(smsLayout, 22, "Noodtelefoon", "CBSmsNoodtelefoon");
    vlagLayout->addWidget(sms);
    auto* mail = new QGroupBox(S("Voorkeur E-Mail naar"), this);
    auto* mailLayout = new QVBoxLayout(mail);
    vlag(mailLayout, 24, "Leerling", "CBMailLeerling");
    vlag(mailLayout, 25, "Vader", "CBMailVader");
    vlag(mailLayout, 26, "Moeder", "CBMailMoeder");
    vlagLayout->addWidget(mail);

    // The label must exist before the grid below takes FFoto.
    MaakFotoLabel();
    ToonPlaceholder();

    // What goes to the department stands out.
    KleurEditors({"EDRijksregisternr", "EDBisnummer", "EDGeboortedatum", "CBGeboortedatumOngekend", "EDVoornaam",
                  "CBGeslacht", "EDNaam", "LENationaliteit", "EDStraat", "EDBus", "EDNummer", "LEPostcode",
                  "LEGemeente"},
                 Iscolor::ColorToQColor(Adminprefs::ZerozuKleur()));

    auto* grid = new QGridLayout;
    // Identity and contact each span both rows, which leaves the third column for the photo with
    // the preferences under it.
    grid->addWidget(identiteit, 0, 0, 2, 1);
    grid->addWidget(contact, 0, 1, 2, 1);
    grid->addWidget(FFoto, 0, 2, Qt::AlignTop);
    grid->addWidget(vlaggen, 1, 2, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addLayout(grid);
    layout->addStretch();
    resize(1100, 650);
}

void TDKOLeerlingFicheForm::DescribeFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_ID", "ID"},
                              {"LL_NAAM", "Naam"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"LL_VOORNAAM2", "Andere voornaam"},
                              {"LL_ROEPNAAM", "Roepnaam"},
                              {"LL_GEBOORTEDATUM", "Geboortedatum"},
                              {"LL_GEBOORTEDATUMONGEKEND", "Geboortedatum ongekend"},
                              {"LL_GEBOORTEGEMEENTE_FK", "Geboortegemeente"},
                              {"LL_OVERLIJDENSDATUM", "Overlijdensdatum"},
                              {"LL_GESLACHT", "Geslacht"},
                              {"LL_NATIONALITEIT_FK", "Nationaliteit"},
                              {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                              {"LL_BISNUMMER", "Bisnummer"},
                              {"LA_STRAAT", "Straat"},
                              {"LA_STRAATNR", "Nr"},
                              {"LA_STRAATBUS", "Bus"},
                              {"LA_GEMEENTE_FK", "Postcode"},
                              {"LA_TELEFOON", "Thuistelefoon"},
                              {"LL_GSM", "GSM"},
                              {"LL_NOODTELEFOON", "Noodtelefoon"},
                              {"LL_NOODTELEFOONBIJ_FKP", "Bij"},
                              {"LL_EMAIL", "E-mail"},
                              {"LL_BANKREKENING", "Bankrekening (IBAN)"},
                              {"LL_BANKREKENINGBIC", "BIC"},
                              {"LL_NUMMERPLAAT", "Nummerplaat"},
                              {"LL_FOTO", "Foto"}});
    for (const char* name : {"LL_GEBOORTEDATUM", "LL_OVERLIJDENSDATUM"})
        dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.HideFields({"LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_SOUNDEXNAAM", "LL_SOUNDEXVOORNAAM"});
    // The address is edited here and written through its own row.
    for (const char* name : {"LA_STRAAT", "LA_STRAATNR", "LA_STRAATBUS", "LA_GEMEENTE_FK", "LA_TELEFOON"})
        dataSet.FieldByName(S(name))->SetReadOnly(false);

    BindTelefoonRegel(dataSet, {"LL_GSM", "LA_TELEFOON", "LL_NOODTELEFOON"});
    BindBankRegel(dataSet, false);
    // Keeps the age right while the date is being edited; RecordGetoond only covers a change of
    // row.
    dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->OnChange = [this](TField&) { ToonLeeftijd(); };
    // A new file name shows its photo at once, before the row is saved.
    dataSet.FieldByName(S("LL_FOTO"))->OnChange = [this](TField&) { FotoTonen(); };
}

void TDKOLeerlingFicheForm::DoSetMasterBrowser(TDataSource* master)
{
    TLeerlingFicheBasisForm::DoSetMasterBrowser(master);
    // Derived from the work date each time a master is set, and used in the title and the request
    // of RaadpleegDiscimusDKO.
    FWerkSchooljaar = Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date());
    UpdateActions();
}

// The school and institution come from the master that has SC_ID.
QVariant TDKOLeerlingFicheForm::SchoolID() const
{
    return MasterWaarde(S("SC_ID"), S("SC_ID"));
}

QVariant TDKOLeerlingFicheForm::InstellingID() const
{
    return MasterWaarde(S("IS_ID"), S("SC_ID"));
}

// One of the three rights is enough, but the school is always required. It decides on the
// communication overview; the consultations have their own condition in UpdateActions.
bool TDKOLeerlingFicheForm::HasPermissions() const
{
    return (CanInsert() || CanEdit() || CanDelete()) && SchoolID().isValid();
}

// --- new rows and the field rules ------------------------------------------------------

void TDKOLeerlingFicheForm::AfterInsert(TDataSet& dataSet)
{
    // Null and blank text both count as empty. The fields tested with this keep a value they
    // already have.
    const auto leeg = [&dataSet](const char* name) {
        TField* f = dataSet.FieldByName(S(name));
        return f->IsNull() || f->AsString().trimmed().isEmpty();
    };
    // The preference boxes share this number, so a new pupil starts from 0 with no bit set rather
    // than from null.
    if (leeg("LL_FLAGS"))
        dataSet.FieldByName(S("LL_FLAGS"))->SetAsInteger(0);
    if (leeg("LL_GESLACHT"))
        dataSet.FieldByName(S("LL_GESLACHT"))->SetAsString(S("M"));
    if (leeg("LL_NATIONALITEIT_FK") && FNationaliteiten->Active()) {
        // The row is found by its code, so no NA_ID is fixed here. With the list closed or the
        // code absent, the nationality simply stays empty.
        const QVariant belg = FNationaliteiten->Lookup(S("NA_NISCODE"), S(cBelgie), S("NA_ID"));
        if (belg.isValid() && !belg.isNull())
            dataSet.FieldByName(S("LL_NATIONALITEIT_FK"))->SetValue(belg);
    }
    // Written without testing for an earlier value, unlike the fields above.
    dataSet.FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->SetAsString(S("-"));
    // The default code of the "PLAA" list, when it has one.
    FPlaats->Close();
    // The type has to be set between Close and Open, because opening reads the list for the
    // parameter's value at that moment.
    FPlaats->ParamByName(S("P_TYPE"))->SetAsString(S("PLAA"));
    FPlaats->Open();
    // The default is the row whose code is "?". Its id is held in a QVariant of its own, so the
    // list can be closed before the id is used.
    const QVariant standaard = FPlaats->Lookup(S("P_CODE"), S("?"), S("P_ID"));
    FPlaats->Close();
    // An id of -1 counts as no default, just like a code that was not found.
    if (standaard.isValid() && !standaard.isNull() && standaard.toLongLong() != -1)
        dataSet.FieldByName(S("LL_NOODTELEFOONBIJ_FKP"))->SetValue(standaard);
}

void TDKOLeerlingFicheForm::VoornaamVerlaten()
{
    // A row being inserted may still count as empty, so the insert state is let through
    // explicitly.
    if (!FFiche->Active() || (FFiche->IsEmpty() && FFiche->State() != dsInsert))
        return;
    // Only an empty call name is filled: with "Jan" already there, changing the first name to
    // "Johan" leaves "Jan" standing.
    if (!FFiche->FieldByName(S("LL_ROEPNAAM"))->AsString().isEmpty())
        return;
    // A field can only be written in edit or insert state, so a row that is merely being viewed is
    // put in edit first.
    if (FFiche->State() != dsEdit && FFiche->State() != dsInsert)
        FFiche->Edit();
    FFiche->FieldByName(S("LL_ROEPNAAM"))->SetAsString(FFiche->FieldByName(S("LL_VOORNAAM"))->AsString());
}

// The event is only observed: it still goes to the base afterwards, so the editor handles its loss
// of focus as usual.
bool TDKOLeerlingFicheForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched->objectName() == QLatin1String("EDVoornaam"))
        RunUserAction([this] { VoornaamVerlaten(); });
    return TLeerlingFicheBasisForm::eventFilter(watched, event);
}

// --- what the file shows per record ---------------------------------------------------

void TDKOLeerlingFicheForm::RecordGetoond()
{
    FotoTonen();
    ToonLeeftijd();
    UpdateActions();
}

// Counts full years on the given day and returns an empty text when either date is unusable. Born
// 15/06/2010, on 14/06/2024: 2024 - 2010 = 14, the month is equal and day 14 comes before 15, so
// the text is "(13 jaar)"; a day later it is "(14 jaar)".
QString TDKOLeerlingFicheForm::LeeftijdTekst(const QDate& geboren, const QDate& op)
{
    // Day 0 (30/12/1899) and before stand for no birth date.
    if (!geboren.isValid() || geboren <= QDate(1899, 12, 30) || !op.isValid())
        return QString();
    int jaren = op.year() - geboren.year();
    // Takes one year off while the birthday is still to come in the year of the given day.
    if (op.month() < geboren.month() || (op.month() == geboren.month() && op.day() < geboren.day()))
        --jaren;
    return Sysutils::Format(S("(%d jaar)"), {jaren});
}

void TDKOLeerlingFicheForm::ToonLeeftijd()
{
    // The label is only made in BuildControls, so a call before that has nothing to fill.
    if (FLeeftijd == nullptr)
        return;
    // Without a row the date is invalid, which makes LeeftijdTekst return an empty text and clears
    // the age of the previous pupil.
    const QDate geboren = HeeftRij() ? FFiche->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate() : QDate();
    // The age is that on the work date, not on today's date.
    FLeeftijd->setText(LeeftijdTekst(geboren, Adminprefs::WerkDatum().date()));
}

// Turns the stored photo name into a path. With the folder "/foto", "\klas\jan.jpg" becomes
// "/foto/klas/jan.jpg", while "\\server\jan.jpg" and "C:\jan.jpg" come back unchanged. An empty
// name gives an empty path.
QString TDKOLeerlingFicheForm::FotoPad(const QString& naam, const QString& fotoMap)
{
    QString pad = naam.trimmed();
    // A single leading backslash still means a name inside the photo folder, so it is dropped. Two
    // of them mark a network path and must stay, as the test further down relies on them.
    if (pad.length() > 2 && pad.startsWith(QLatin1Char('\\')) && !pad.startsWith(S("\\\\")))
        pad.remove(0, 1);
    if (pad.isEmpty())
        return QString();
    // A network path or an absolute name stands as typed.
    if (pad.startsWith(S("\\\\")) || QDir::isAbsolutePath(pad) || (pad.length() > 1 && pad.at(1) == QLatin1Char(':')))
        return pad;
    pad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // cleanPath also removes the double slash that arises when the folder itself ends in one.
    return QDir::cleanPath(fotoMap + QLatin1Char('/') + pad);
}

void TDKOLeerlingFicheForm::FotoTonen()
{
    if (!ToonFoto() || FFoto == nullptr)
        return;
    if (!HeeftRij())
        return ToonPlaceholder();
    const QString pad = FotoPad(FFiche->FieldByName(S("LL_FOTO"))->AsString(), Adminprefs::FotoMap());
    // A missing file and a folder of that name both end at the placeholder.
    if (pad.isEmpty() || !QFileInfo(pad).isFile())
        return ToonPlaceholder();
    QImage foto(pad);
    // QImage is null when the file cannot be read as a picture.
    if (foto.isNull())
        return ToonPlaceholder();
    ToonFotoBeeld(foto, S("bestand:") + pad);
}

void TDKOLeerlingFicheForm::UpdateActions()
{
    // Without actions there is nothing to enable, and the look-ups by name below would have
    // nothing to find.
    if (FActions.isEmpty())
        return;
    Action(S("ADiscimusComm"))->setEnabled(HasPermissions());
    // The consultations send the pupil with his school and institution;
    // without them there is nothing to ask.
    const bool raadplegen = HeeftRij() && SchoolID().isValid() && InstellingID().isValid();
    // Keep this condition equal to the test at the start of RaadpleegDiscimusDKO, or an enabled
    // action would do nothing when clicked.
    Action(S("ARaadpleegAlles"))->setEnabled(raadplegen);
    Action(S("ARaadpleegInschrijvingen"))->setEnabled(raadplegen);
    UpdateFicheActions(false);
}

// --- the actions ------------------------------------------------------------------------

void TDKOLeerlingFicheForm::OverzichtCommunicatie()
{
    // The school is tested here again, so a call that does not come through the enabled action
    // gets a message instead of a request without a school.
    const QVariant school = SchoolID();
    if (!school.isValid()) {
        Qumodlg::MessageDlg(S("Kon de juiste school niet vaststellen, open de DKO-leerlingfiche via\r\nDKO > Leerlingen"),
                            mtWarning, {mbOK});
        return;
    }
    // The dialog has no parent and deletes itself on closing through WA_DeleteOnClose, so it must
    // not be used after ShowModal.
    auto* dialog = new TDepartementCallsDialog(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetConnection(GetConnection());
    dialog->SetHeader(S("Discimus DKO communicatie voor leerling %s %s"),
                      {FFiche->FieldByName(S("LL_VOORNAAM"))->AsString(), FFiche->FieldByName(S("LL_NAAM"))->AsString()});
    dialog->CallsFrame()->SetFilterLeerlingKenmerken(true);
    // The parameters go as one text: pupil 12 in school 3 gives "LL_ID=12,SC_ID=3".
    dialog->InitData(DMQumo(), S(cCallsProvider),
                     S("LL_ID=%1,SC_ID=%2").arg(FFiche->FieldByName(S("LL_ID"))->AsString(), school.toString()));
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}

void TDKOLeerlingFicheForm::RaadpleegDiscimusDKO(int taak)
{
    const QVariant school = SchoolID();
    const QVariant instelling = InstellingID();
    // Unlike the overview, this returns without a message.
    if (!HeeftRij() || !school.isValid() || !instelling.isValid())
        return;
    const auto soort = static_cast<TDiscimusDKOLiveCallTaak>(taak);
    // Both formats take two texts and a number in that order, since they share the argument list
    // below; a new format has to keep to it.
    const QString formaat = soort == TDiscimusDKOLiveCallTaak::DKOLCTaakRaadpleegAlles
                                ? S("Leerling %s %s, schooljaar %d")
                                : S("Inschrijvingen voor leerling %s %s, schooljaar %d");
    const QString titel = Sysutils::Format(formaat, {FFiche->FieldByName(S("LL_NAAM"))->AsString(),
                                                     FFiche->FieldByName(S("LL_VOORNAAM"))->AsString(),
                                                     FWerkSchooljaar});
    // Here the unique_ptr owns the dialog and deletes it at the end of the method. Do not add
    // WA_DeleteOnClose as in OverzichtCommunicatie, or it would be deleted twice.
    std::unique_ptr<TRaadpleegDiscimusDKODialog> dialog(TRaadpleegDiscimusDKODialog::Create(
        this, soort, titel, FWerkSchooljaar, instelling.toInt(), school.toInt(),
        FFiche->FieldByName(S("LL_ID"))->AsInteger()));
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
}

// --- links, print and settings -----------------------------------------------------------

void TDKOLeerlingFicheForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TLeerlingFicheBasisForm::DoCreateLinkForm(form, link);
    // Without a row there is no pupil to pass, and the wizard opens without one.
    if (!HeeftRij())
        return;
    const int leerling = FFiche->FieldByName(S("LL_ID"))->AsInteger();
    // Of the linked forms only the two wizards take the pupil's id here. For another form both
    // casts give nullptr and nothing happens.
    if (auto* wizard = dynamic_cast<TDKOInschrijfWizardForm*>(&form))
        wizard->SetleerlingID(leerling);
    else if (auto* nd = dynamic_cast<TDKOInschrijfWizardNDForm*>(&form))
        nd->SetleerlingID(leerling);
}

void TDKOLeerlingFicheForm::DoOnGetPrintParams(QStringList& params)
{
    // The first IS_ID of the screen's sources and their masters.
    TDataSource* source = FindDataSourceInChain(MasterBrowserSource(), S("IS_ID"));
    TDataSet* dataSet = source != nullptr ? source->DataSet() : nullptr;
    // Without an institution the parameter is left out altogether; no "-1" is sent in its place.
    if (dataSet != nullptr && dataSet->Active() && !dataSet->IsEmpty())
        params << S("is_id=%1").arg(dataSet->FieldByName(S("IS_ID"))->AsString());
    TLeerlingFicheBasisForm::DoOnGetPrintParams(params);
}

bool TDKOLeerlingFicheForm::DoBeforePrint(const QString& reportName)
{
    // When the base refuses the print, the history is not read either.
    if (!TLeerlingFicheBasisForm::DoBeforePrint(reportName))
        return false;
    // The enrolment history of the pupil as saved.
    FHistoriek->Close();
    // The history is closed and read again for each print, so it belongs to the pupil shown now
    // and includes enrolments saved since the last one. Without a row the parameter becomes -1.
    FHistoriek->ParamByName(S("LL_ID"))->SetValue(
        HeeftRij() ? FFiche->FieldByName(S("LL_ID"))->Value() : QVariant(-1));
    FHistoriek->Open();
    return true;
}

QList<TDataSet*> TDKOLeerlingFicheForm::ExtraReportDataSets() const
{
    // Holds the rows DoBeforePrint read, so it is only up to date after that call.
    return {FHistoriek};
}

void TDKOLeerlingFicheForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TLeerlingFicheBasisForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteBool(section, S("ControleRijksregisternummer"), FControleRR);
    ini.WriteBool(section, S("ToonFoto"), ToonFoto());
}

void TDKOLeerlingFicheForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TLeerlingFicheBasisForm::DoRestoreQumoFormSettings(ini, section);
    FControleRR = ini.ReadBool(section, S("ControleRijksregisternummer"), true);
    // The default is the current shared value, so a section without this setting leaves the choice
    // as it is. The register number check above falls back to true instead.
    SetToonFoto(ini.ReadBool(section, S("ToonFoto"), ToonFoto()));
    FFotoBasisMap = Adminprefs::FotoMap();
    // The setting and the folder may both have changed, so the photo is worked out again.
    FotoTonen();
}

// --- the preference frame --------------------------------------------------------------

TFicheDKOLeerlingFrame::TFicheDKOLeerlingFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    CBControleRR = Named<QCheckBox>(S("CBControleRR"), S("&Controle op rijksregisternummer"), this);
    CBToonFoto = Named<QCheckBox>(S("CBToonFoto"), S("&Foto tonen"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CBControleRR);
    layout->addWidget(CBToonFoto);
    layout->addStretch();
}

QString TFicheDKOLeerlingFrame::GetTabCaption()
{
    return S("DKO Fiche Leerling");
}

void TFicheDKOLeerlingFrame::Load()
{
    // The register number check belongs to one file and needs the form. The photo choice is shared
    // and can be loaded without it.
    if (auto* fiche = FormAs<TDKOLeerlingFicheForm>())
        CBControleRR->setChecked(fiche->ControleRijksregisternummer());
    CBToonFoto->setChecked(TDKOLeerlingFicheForm::ToonFoto());
}

bool TFicheDKOLeerlingFrame::Modified()
{
    auto* fiche = FormAs<TDKOLeerlingFicheForm>();
    // With no form open, only the photo choice can count as changed.
    return (fiche != nullptr && CBControleRR->isChecked() != fiche->ControleRijksregisternummer())
           || CBToonFoto->isChecked() != TDKOLeerlingFicheForm::ToonFoto();
}

void TFicheDKOLeerlingFrame::Save()
{
    if (auto* fiche = FormAs<TDKOLeerlingFicheForm>()) {
        fiche->SetControleRijksregisternummer(CBControleRR->isChecked());
        TDKOLeerlingFicheForm::SetToonFoto(CBToonFoto->isChecked());
        // Draws the photo of this file again under the new choice, without waiting for a change of
        // row.
        fiche->FotoTonen();
    }
}
