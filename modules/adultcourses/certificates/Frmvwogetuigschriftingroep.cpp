/*
 * Grants study certificates to a group in one server job: Voorbereiden fills proposal rows for a
 * job id, the user ticks rows, Toekennen sends the ticks and runs the job, and Leegmaken cleans it
 * up. FJobID is the state that ties this together: while it is positive the selection panel is
 * locked and the rows, print parameters and signing belong to that job. After granting, the rows
 * are reopened read-only and then printed, signed or mailed as the radio buttons and settings ask.
 * TSoort adapts the same screen to class, teacher and training, with other reports, choices and
 * saved settings. A preference page at the end edits the mail settings of the class variant.
 */
#include "Frmvwogetuigschriftingroep.h"

#include "Screenrights.h"
#include "Docsignutils.h"
#include "Pickerbasis.h"
#include "Vwocommonclient.h"
#include "Vwocursusnummer.h"
#include "Vwoutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

using namespace Vwogetuigschriftingroep;

namespace {

constexpr auto cKlassenProvider = "DSPBrowseVWOKlasInPeriode";
constexpr auto cModVarProvider = "DSPSelectVWOKlasIngModVar";
constexpr auto cZoekProvider = "DSPVWOZoekCursusNR";
constexpr auto cRijenProvider = "DSPVWOGetuigInGroep";
constexpr auto cRights = "TVWOGetuigschriftInGroepForm";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingKlasHulpschermenForm";
constexpr auto cShippedReports = ":/adultcourses/certificates/reports";

// These names are keys as well as captions. The constructor registers the layouts under them, and
// DoBeforePrint, GetReportFileName and the mail attachments select by the same constants, so a
// changed text must stay in one place.
constexpr auto cOverzicht = "Overzicht";
constexpr auto cToegekend = "Toegekende studiebewijzen";
constexpr auto cPVPerKlas = "PV per klas";
constexpr auto cSupplement = "Deelcertificaatsupplement";
constexpr auto cAftekenlijst = "Aftekenlijst certificaten";

// The default text holds no "%s", so MailTekst returns it as it is until the user types the
// placeholder into it.
constexpr auto cStandaardMail = "Beste,\r\n\r\nGelieve in bijlage de uitgereikte studebewijzen te vinden.";
constexpr auto cHintExamencommissie = "enkel vinkje \"Goedkeuring ExamenComissie\" aanzetten";

// The J_BOOLEAN columns carry their value as text: "+" is yes and whatever else they hold, "-"
// included, counts as no.
bool Plus(TDataSet* ds, const char* field)
{
    return ds->FieldByName(S(field))->AsString() == QLatin1String("+");
}

// Ticks the rows (J_BOOLEAN1) for which `gewenst` holds and `selecteerbaar`
// allows it and unticks the others; the current row stays current.
void ZetVinkjes(TQumoClientDataSet& rijen, const std::function<bool()>& gewenst,
                const std::function<bool()>& selecteerbaar)
{
    // The loop moves the cursor through the whole set, so the controls are cut off first and the
    // old row is found again through its bookmark. The two callbacks take no row argument: they
    // read the current record, and therefore only make sense inside this loop.
    rijen.DisableControls();
    const TBookmark plaats = rijen.GetBookmark();
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        const bool aangevinkt = Plus(&rijen, "J_BOOLEAN1");
        const bool aan = gewenst();
        // Only a row whose tick has to change is edited. A row that should get a tick but is not
        // selectable is passed over here, before Edit, because the BeforeEdit handler of the rows
        // would raise an error and end the loop. For example "-" with gewenst true and
        // selecteerbaar false stays "-".
        if (aan != aangevinkt && (!aan || selecteerbaar())) {
            rijen.Edit();
            rijen.FieldByName(S("J_BOOLEAN1"))->SetAsString(aan ? S("+") : S("-"));
            rijen.Post();
        }
    }
    if (rijen.BookmarkValid(plaats))
        rijen.GotoBookmark(plaats);
    rijen.EnableControls();
}

} // namespace

namespace Vwogetuigschriftingroep {

// Reads a course number as hexadecimal, the way the user types it: "1A" gives 26, and spaces
// around it are dropped. Text that is not hexadecimal, a number too large for 64 bits, zero and
// negative numbers all give 0, which ZoekCursusnummer treats as invalid.
qlonglong CursusnummerID(const QString& text)
{
    bool ok = false;
    const qlonglong id = text.trimmed().toLongLong(&ok, 16);
    return ok && id > 0 ? id : 0;
}

QString MailTekst(const QString& tekst, const QString& naam)
{
    // The first "%s" is the name; any other "%" is text the user typed.
    QString result = tekst;
    // Only the first placeholder is replaced, and by position instead of by a format function, so
    // "50% van %s" with the name "Naam" becomes "50% van Naam". A "%s" inside the name itself is
    // not expanded again.
    const int at = result.indexOf(S("%s"));
    if (at >= 0)
        result.replace(at, 2, naam);
    return result;
}

} // namespace Vwogetuigschriftingroep

// --- the screen

TVWOGetuigschriftInGroepForm::TVWOGetuigschriftInGroepForm(QWidget* parent)
    : TVWOGetuigschriftInGroepForm(parent, TSoort::Klas)
{
}

// Builds the data sets, reports, actions and controls for one kind of screen. Handlers are
// attached while the controls are still being made, so the order matters: UpdateActions does
// nothing until FBMain exists, and the closing call sets the first real state.
TVWOGetuigschriftInGroepForm::TVWOGetuigschriftInGroepForm(QWidget* parent, TSoort soort)
    : TQumoDBForm(parent), FSoort(soort)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal studiebewijzen toekennen"));
    SetTabCaption(S("Getuigschriften toekennen in groep"));
    SetGroup(S("Cursisten"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S(cMasterBrowser));
    FMailInhoud = S(cStandaardMail);

    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FKlassen->SetIndexFieldNames(S("VWK_CODE"));
    FModVars = CreateClientDataSet(S(cModVarProvider), S("CDSModVars"));
    FModVars->SetReadOnly(true);
    FZoek = CreateClientDataSet(S(cZoekProvider), S("CDSZoekCursusNR"));
    FZoek->SetReadOnly(true);
    FRijen = CreateClientDataSet(S(cRijenProvider), S("CDSGetuigInGroep"));
    FRijen->SetIDField(S("J_ID"));
    // Ticks stay in the client data set until Toekennen sends them with ApplyUpdates. Ticking and
    // unticking therefore does not touch the job on the server.
    FRijen->SetAutoCommit(false);
    // Runs again at each open, so the columns, labels and read-only flags also hold after
    // OpenRijen has reopened the rows for another job or after granting.
    FRijen->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"J_BOOLEAN1", "Toekennen?"},
                           {"J_BOOLEAN2", "Toegekend"},
                           {"J_BOOLEAN3", "Voorlopig"},
                           {"J_BOOLEAN4", "Mailen?"},
                           {"J_BOOLEAN5", "Reeds afgedrukt?"},
                           {"J_LONGTEXT2", "Cursist"},
                           {"J_SHORTTEXT2", "Stamboeknummer"},
                           {"J_DATE2", "Geboortedatum"},
                           {"J_SHORTTEXT1", "Attest code"},
                           {"J_LONGTEXT1", "Naam attest"},
                           {"J_DATE1", "Datum toekenning"},
                           {"J_FLOAT1", "Punten eerste zit"},
                           {"J_FLOAT2", "Punten tweede zit"},
                           {"J_TEXT4", "Evaluatieresultaat"},
                           {"J_INTEGER6", "Lestijden"},
                           {"J_TEXT1", "Formulier"},
                           {"J_TEXT2", "Off code"},
                           {"J_EXTRALONGTEXT1", "Email"}});
        // These five ids are what later steps work with: J_INTEGER1 groups the mails per
        // participant, J_INTEGER5 is the certificate that gets marked as printed, and all five go
        // to the reports as parameters in this same order.
        ds.SetDisplayLabels({{"J_INTEGER1", "Leerling ID"},
                             {"J_INTEGER2", "Inschrijving ID"},
                             {"J_INTEGER3", "Curriculum ID"},
                             {"J_INTEGER4", "Attest ID"},
                             {"J_INTEGER5", "Getuigschrift ID"}});
        for (const char* name : {"J_FLOAT1", "J_FLOAT2"})
            ds.FieldByName(S(name))->SetDisplayFormat(S("##0.##"));
        // The tick is the one field left writable. Code that has to change another column of these
        // rows would run into this flag.
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"))
                ds.Fields(i)->SetReadOnly(true);
    };
    // Only a selectable row takes a tick.
    FRijen->BeforeEdit = [this](TDataSet&) {
        if (!RijSelecteerbaar())
            Qumoutils::RaiseClientError(S("Dit studiebewijs kan niet toegekend worden."));
    };
    FDSRijen = CreateDataSource(FRijen);
    FDSRijen->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSRijen);
    Screenrights::NoInsertOrDelete(*this);

    // The overview has its own layout per kind, while the certificates start from "att.arf" in all
    // three; GetReportFileName replaces that file per row when the row names its own form.
    if (FSoort == TSoort::Leerkracht) {
        AddReportDef(S(cOverzicht), S("VWOOverzStudiebewPrLeerkr.arf"), true);
        AddReportDef(S(cToegekend), S("att.arf"));
    } else if (FSoort == TSoort::Opleiding) {
        AddReportDef(S(cOverzicht), S("VWOogigopl.arf"), true);
        AddReportDef(S(cToegekend), S("att.arf"));
        AddReportDef(S(cAftekenlijst), S("VWOaftekenlijstCertificaten.arf"));
    } else {
        AddReportDef(S(cOverzicht), S("VWOogig.arf"), true);
        AddReportDef(S(cToegekend), S("att.arf"));
        AddReportDef(S(cPVPerKlas), S("vwopv_klas.arf"));
        AddReportDef(S(cSupplement), S("VWODeelcertificaatsupplement.arf"));
        AddReportDef(S(cAftekenlijst), S("VWOaftekenlijstCertificaten.arf"));
    }

    FAVoorbereiden = Basescreens::NewAction(this, S("Voo&rbereiden"), S("AVoorbereiden"), [this] { Voorbereiden(); });
    FAToekennen = Basescreens::NewAction(this, S("&Toekennen"), S("AToekennen"), [this] { Toekennen(); });
    FALeegmaken = Basescreens::NewAction(this, S("Leegma&ken"), S("ALeegmaken"), [this] { Leegmaken(); });
    FAAlles = Basescreens::NewAction(this, S("A&lles selecteren"), S("AAllesSelecteren"), [this] { AllesSelecteren(true); });
    FANiets = Basescreens::NewAction(this, S("&Niets selecteren"), S("ANietsSelecteren"), [this] { AllesSelecteren(false); });
    FAStudiebewijs =
        Basescreens::NewAction(this, S("&Studiebewijs"), S("AStudiebewijs"), [this] { StudiebewijsSelecteren(); });
    FAStudiebewijs->setToolTip(S("Getuigschriften geselecteerd studiebewijs aanvinken"));
    FAZoek = Basescreens::NewAction(this, S("..."), S("AZoekCursusnummer"), [this] {
        QString nummer;
        if (Qumodlg::InputQuery(S("Geef het cursusnummer in..."), S("Cursusnummer:"), nummer))
            ZoekCursusnummer(nummer);
    });
    FAZoek->setToolTip(S("Davinci cursuscode zoeken"));

    auto* layout = new QVBoxLayout(this);
    FSelectie = Named<QGroupBox>(S("GBSelectie"), this);
    auto* form = new QFormLayout(FSelectie);
    FDatum = Named<QDateEdit>(S("DEDatum"), FSelectie);
    FDatum->setCalendarPopup(true);
    FDatum->setDisplayFormat(S("dd/MM/yyyy"));
    connect(FDatum, &QDateEdit::dateChanged, this, [this] { RunUserAction([this] { DatumGewijzigd(); }); });
    form->addRow(S("&Datum toekenning"), FDatum);
    auto* klasRij = new QHBoxLayout;
    FKlas = Named<TQumoLookupEdit>(S("LUKlas"), FSelectie);
    FKlas->SetLookupDataSet(FKlassen, S("VWK_ID"), S("VWK_CODE"));
    // Both ways of changing the class, through this editor and through ZoekCursusnummer, end in
    // KlasGewijzigd, which keeps the module variants in step with the class.
    FKlas->OnChange = [this] { KlasGewijzigd(); };
    klasRij->addWidget(FKlas, 1);
    klasRij->addWidget(Basescreens::ActionButton(FSelectie, FAZoek, S("BZoekCursusnummer")));
    auto* klasLabel = Buddylabel::Label(S("&Klas"), FKlas->Editor(), FSelectie);
    form->addRow(klasLabel, klasRij);
    FModVar = Named<TQumoLookupEdit>(S("LUModVar"), FSelectie);
    FModVar->SetLookupDataSet(FModVars, S("IMV_ID"), S("VOM_CODE"));
    FModVar->OnChange = [this] { UpdateActions(); };
    form->addRow(S("&Ing. mod. var"), FModVar);
    FDeelcert = Named<QCheckBox>(S("CBDeelcert"), S("Deel&certificaten/Attesten"), FSelectie);
    FDeelcert->setChecked(true);
    FAndere = Named<QCheckBox>(S("CBAndere"), S("M&ogelijke andere studiebewijzen"), FSelectie);
    FVoorlopig =
        Named<QCheckBox>(S("CBVoorlopig"),
                         S("Alle &mogelijke studiebewijzen voorlopig toekennen om af te drukken"), FSelectie);
    FFinancierbaar =
        Named<QCheckBox>(S("CBFinancierbaar"), S("Alleen toekennen aan &financierbare cursisten"), FSelectie);
    for (QCheckBox* box : {FDeelcert, FAndere, FVoorlopig, FFinancierbaar}) {
        form->addRow(box);
        connect(box, &QCheckBox::toggled, this, [this] { UpdateActions(); });
    }
    layout->addWidget(FSelectie);

    FNaToekennen = Named<QGroupBox>(S("RGNaToekennen"), S("Na toekennen studiebewijzen..."), this);
    auto* na = new QVBoxLayout(FNaToekennen);
    // For the class kind the button index itself is the action that NaActie returns, so this order
    // must stay equal to that of the Na... constants. Moving an item here without them would start
    // another action than its caption says.
    const char* items[] = {"Niets uitvoeren", "Alle toegekende studiebewijzen afdrukken",
                           "Alle toegekende studiebewijzen digitaal laten ondertekenen",
                           "Net toegekende studiebewijzen afdrukken",
                           "Net toegekende studiebewijzen digitaal laten ondertekenen"};
    // Per teacher and per training: four items in another order.
    const char* leerkracht[] = {"Niets uitvoeren", "Net toegekende studiebewijzen afdrukken",
                                "Net toegekende studiebewijzen digitaal laten ondertekenen",
                                "Alle toegekende studiebewijzen digitaal laten ondertekenen", ""};
    // Five buttons are made for each kind, so FNa never holds a null pointer. The empty fifth
    // caption of the other kinds only fills the array, and that button is hidden below.
    for (int i = 0; i < 5; ++i) {
        FNa[i] = Named<QRadioButton>(S("RBNa%1").arg(i), S(FSoort != TSoort::Klas ? leerkracht[i] : items[i]),
                                     FNaToekennen);
        na->addWidget(FNa[i]);
    }
    if (FSoort != TSoort::Klas)
        FNa[4]->hide();
    FNa[0]->setChecked(true);
    layout->addWidget(FNaToekennen);

    auto* tools = Named<QToolBar>(S("TBActies"), this);
    // One button serves two steps: it starts as Voorbereiden, turns into Toekennen once rows are
    // ready, and Leegmaken turns it back.
    FBMain = Basescreens::ActionButton(this, FAVoorbereiden, S("BMain"));
    tools->addWidget(FBMain);
    tools->addAction(FALeegmaken);
    tools->addSeparator();
    tools->addAction(FAAlles);
    tools->addAction(FANiets);
    tools->addAction(FAStudiebewijs);
    FCBStudiebewijs = Named<QComboBox>(S("CBStudiebewijs"), this);
    FCBStudiebewijs->setMinimumWidth(200);
    connect(FCBStudiebewijs, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    tools->addWidget(FCBStudiebewijs);
    layout->addWidget(tools);

    if (FSoort != TSoort::Klas)
        FAZoek->setVisible(false);
    // The teacher kind has no class to choose and no provisional or fundable option. The two
    // hidden boxes are still read by Opties and RijSelecteerbaar, so they must exist, and the
    // settings skip the provisional box for this kind.
    if (FSoort == TSoort::Leerkracht) {
        FDeelcert->setText(S("Deel&certificaten/Attesten"));
        FAndere->setText(S("Gec&ombineerde deelcertificaten/attesten"));
        FVoorlopig->hide();
        FFinancierbaar->hide();
        FAZoek->setVisible(false);
        FAStudiebewijs->setVisible(false);
        FCBStudiebewijs->hide();
        FKlas->SetReadOnly(true);
    }
    FGrid = Named<TQumoDBgrid>(S("GRRijen"), this);
    FGrid->SetDataSource(FDSRijen);
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    layout->addWidget(FGrid, 1);
    FVoortgang = Named<QProgressBar>(S("PBVoortgang"), this);
    FVoortgang->hide();
    layout->addWidget(FVoortgang);
    UpdateActions();
}

// The extra page only edits the mail settings, and Toekennen only mails for the class kind, so the
// other kinds keep the page of the base class.
TSettingsFrameClass TVWOGetuigschriftInGroepForm::SettingsFrameClass() const
{
    if (FSoort != TSoort::Klas)
        return TQumoDBForm::SettingsFrameClass();
    return TSettingsFrameClass(std::function<TFormSettingsFrame*(QWidget*)>(
        [](QWidget* parent) -> TFormSettingsFrame* { return new TVWOGetuigschriftInGroepSettingsFrame(parent); }));
}

void TVWOGetuigschriftInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The old field pointers belong to the previous master's data set. FISID is cleared first and
    // looked up again, and a master without a data set or without IS_ID ends in the error, so ds
    // is not null on the lines after it.
    FISID = nullptr;
    TDataSet* ds = master ? master->DataSet() : nullptr;
    FISID = ds ? ds->FindField(S("IS_ID")) : nullptr;
    if (!FISID)
        Qumoutils::RaiseClientError(S("Kan de instellings ID niet vinden"));
    // This field may be missing: Instellingsnummer then returns an empty text, which only shortens
    // the title of the mail result.
    FInstellingsnummer = ds->FindField(S("SC_INSTELLINGSNUMMER"));
    // The class list follows the institution.
    FKlassen->SetMasterdataSource(master, S("IS_ID"));
}

void TVWOGetuigschriftInGroepForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    const QDate werkdatum = Qumoctrls::Werkdatum();
    // QDateEdit emits dateChanged only when the date really changes. If the editor already shows
    // the working date, setDate would stay silent and the class list would never be opened, hence
    // the direct call.
    if (FDatum->date() == werkdatum)
        DatumGewijzigd();
    else
        FDatum->setDate(werkdatum);
}

QString TVWOGetuigschriftInGroepForm::Instellingsnummer() const
{
    return FInstellingsnummer ? FInstellingsnummer->AsString() : QString();
}

int TVWOGetuigschriftInGroepForm::InstellingID() const
{
    return FISID ? FISID->AsInteger() : -1;
}

TField* TVWOGetuigschriftInGroepForm::GetInstellingIDField()
{
    return FISID;
}

// Reloads the classes when the chosen date falls in another school year, or when the list was not
// open yet. Moving the date within one school year leaves begin and end equal, so it costs no
// query and only refreshes the actions.
void TVWOGetuigschriftInGroepForm::DatumGewijzigd()
{
    const QDate datum = FDatum->date();
    const QDate begin = Dbchecks::GetSchooljaarStartFrom(datum);
    const QDate eind = Dbchecks::GetSchooljaarEndExtFrom(datum);
    if (begin != FBegin || eind != FEind || !FKlassen->Active()) {
        FBegin = begin;
        FEind = eind;
        // The chosen class is remembered before the list closes and set again once the list of the
        // new period is open. The parameters have to be filled between Close and Open to take
        // effect.
        const qint64 klas = FKlas->GetLookupID();
        FKlassen->Close();
        FKlassen->ParamByName(S("IS_ID"))->SetValue(InstellingID());
        FKlassen->ParamByName(S("BeginDatum"))->SetValue(begin);
        FKlassen->ParamByName(S("EindDatum"))->SetValue(eind);
        FKlassen->Open();
        if (klas > 0)
            FKlas->SetLookupID(klas);
    }
    UpdateActions();
}

void TVWOGetuigschriftInGroepForm::KlasGewijzigd()
{
    const qint64 klas = FKlas->GetLookupID();
    // FKlasParam is the class for which FModVars was last opened. Comparing with it makes a
    // repeated call harmless: the variant chosen by the user is cleared only when the class is
    // really another one, since a variant belongs to its class.
    if (klas != FKlasParam) {
        FModVar->SetLookupID(-1);
        FKlasParam = klas;
        FModVars->Close();
        FModVars->ParamByName(S("VWK_ID"))->SetValue(klas);
        FModVars->Open();
    }
    UpdateActions();
}

// Packs the four boxes into one number for the job and the reports, one bit per box: 1, 2, 4 and 8
// in the order of the screen. Partial certificates with provisional granting gives 1 + 4 = 5.
int TVWOGetuigschriftInGroepForm::Opties() const
{
    return (FDeelcert->isChecked() ? 1 : 0) | (FAndere->isChecked() ? 2 : 0) | (FVoorlopig->isChecked() ? 4 : 0)
           | (FFinancierbaar->isChecked() ? 8 : 0);
}

// Needs a valid date, a chosen class and at least one of the two groups of certificates. The
// module variant is optional and travels as -1 when none is chosen.
bool TVWOGetuigschriftInGroepForm::KanVoorbereiden() const
{
    return FDatum->date().isValid() && FKlas->GetLookupID() > 0 && (FDeelcert->isChecked() || FAndere->isChecked());
}

// Translates the chosen button into one action code, since the other kinds show four items in
// another order. Button 3 means printing the newly granted certificates for a class, but signing
// all granted ones for a teacher or a training. No choice there counts as doing nothing.
int TVWOGetuigschriftInGroepForm::NaActie() const
{
    if (FSoort == TSoort::Klas)
        return NaToekennen();
    switch (NaToekennen()) {
    case 1:
        return NaNieuwAfdrukken;
    case 2:
        return NaNieuwOndertekenen;
    case 3:
        return NaAllesOndertekenen;
    default:
        return NaNiets;
    }
}

QFormLayout* TVWOGetuigschriftInGroepForm::SelectieLayout() const
{
    return qobject_cast<QFormLayout*>(FSelectie->layout());
}

int TVWOGetuigschriftInGroepForm::NaToekennen() const
{
    for (int i = 0; i < int(FNa.size()); ++i)
        if (FNa[i]->isChecked())
            return i;
    return -1;
}

// The values are passed by position, so their order is an agreement with the job. Lookups without
// a choice are levelled to -1, so the job sees one value for "not chosen".
QVariant TVWOGetuigschriftInGroepForm::MaakJobData() const
{
    return CreateJobData({InstellingID(), FKlas->GetLookupID() > 0 ? FKlas->GetLookupID() : -1,
                          FModVar->GetLookupID() > 0 ? FModVar->GetLookupID() : -1, FDatum->date(), Opties(), false});
}

// Decides for the current row whether it may be ticked. A certificate not yet granted always may.
// One already granted may only if it was granted provisionally and the provisional box is off:
// granted "+" with provisional "+" is selectable with the box off, and not with it on.
bool TVWOGetuigschriftInGroepForm::RijSelecteerbaar() const
{
    if (!FRijen->Active() || FRijen->IsEmpty())
        return false;
    const bool toegekend = Plus(FRijen, "J_BOOLEAN2");
    if (FVoorlopig->isChecked())
        return !toegekend;
    return !toegekend || Plus(FRijen, "J_BOOLEAN3");
}

void TVWOGetuigschriftInGroepForm::SelectiePaneel(bool aan)
{
    FSelectie->setEnabled(aan);
}

// Rows are opened writable after preparing and read-only after granting. The read-only state is
// also what UpdateActions uses to switch off Toekennen, so the same job cannot be granted twice
// from the screen.
void TVWOGetuigschriftInGroepForm::OpenRijen(bool readOnly)
{
    FRijen->Close();
    FRijen->SetReadOnly(readOnly);
    FRijen->ParamByName(S("jobid"))->SetValue(FJobID);
    FRijen->Open();
}

// Collects each certificate name of the rows once, sorted, for the box beside the Studiebewijs
// action. It visits all rows, so it follows each preparation and puts the cursor back afterwards.
void TVWOGetuigschriftInGroepForm::VulStudiebewijzen()
{
    FStudiebewijzen.clear();
    FRijen->DisableControls();
    const TBookmark plaats = FRijen->GetBookmark();
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        const QString naam = FRijen->FieldByName(S("J_LONGTEXT1"))->AsString();
        if (!FStudiebewijzen.contains(naam))
            FStudiebewijzen << naam;
    }
    if (FRijen->BookmarkValid(plaats))
        FRijen->GotoBookmark(plaats);
    FRijen->EnableControls();
    FStudiebewijzen.sort();
    FCBStudiebewijs->clear();
    FCBStudiebewijs->addItems(FStudiebewijzen);
    // A combo box selects its first item as soon as items are added to an empty one. Going back to
    // -1 keeps the Studiebewijs action off until the user picks a name.
    FCBStudiebewijs->setCurrentIndex(-1);
}

// Turns the selection into a job and shows its rows. The enabled state is tested again because the
// method can also be called without going through the action.
void TVWOGetuigschriftInGroepForm::Voorbereiden()
{
    if (!FAVoorbereiden->isEnabled())
        return;
    FJobData = MaakJobData();
    if (FJobID <= 0)
        FJobID = GetJobID();
    // Cleaned with its clean data, also when the screen goes.
    AdoptJob(JobGetuigschriftenInGroep, FJobID, JobDataOpruimen());
    // The panel stays locked until Leegmaken. RijSelecteerbaar, Opties and the print parameters
    // read the controls live, so a change at this point would make them disagree with the data the
    // job was prepared with.
    SelectiePaneel(false);
    VoorVoorbereiden();
    {
        TCursorGuard wacht;
        PrepareJob(JobGetuigschriftenInGroep, FJobID, FJobData);
    }
    NaVoorbereiden();
    OpenRijen(false);
    VulStudiebewijzen();
    Basescreens::SwitchAction(FBMain, FAToekennen);
    UpdateActions();
}

// Sends the ticks, runs the job and then does what was chosen for afterwards. The follow-up steps
// read the reopened rows, so they must come after OpenRijen.
void TVWOGetuigschriftInGroepForm::Toekennen()
{
    if (!FAToekennen->isEnabled())
        return;
    // BepaalOndertekenaar keeps a signer once it has one. Starting from an empty one makes each
    // grant determine its signer anew.
    FOndertekenaar = TStudiebewijsOndertekenaar();
    // The last tick may still be in an open edit. Without this Post it would not be part of the
    // updates that are applied next.
    if (FRijen->State() != dsBrowse)
        FRijen->Post();
    FRijen->ApplyUpdates(0);
    {
        TCursorGuard wacht;
        ExecuteJob(JobGetuigschriftenInGroep, FJobID, JobDataUitvoeren());
    }
    OpenRijen(true);
    UpdateActions();
    const int actie = NaActie();
    if (actie == NaAllesAfdrukken || actie == NaNieuwAfdrukken)
        AfdrukkenToegekend();
    else if (actie == NaAllesOndertekenen || actie == NaNieuwOndertekenen)
        Ondertekenen(actie);
    // Mailing comes on top of printing or signing and depends on the preference alone, not on the
    // radio buttons.
    if (FMailen && FSoort == TSoort::Klas)
        Mail();
}

void TVWOGetuigschriftInGroepForm::Leegmaken()
{
    if (FJobID <= 0)
        return;
    // The rows are closed before their job is cleaned, and FJobID is reset before UpdateActions,
    // which derives from it that preparing is possible again.
    FRijen->Close();
    CleanJob(JobGetuigschriftenInGroep, FJobID, JobDataOpruimen());
    FJobID = -1;
    FStudiebewijzen.clear();
    FCBStudiebewijs->clear();
    SelectiePaneel(true);
    Basescreens::SwitchAction(FBMain, FAVoorbereiden);
    NaLeegmaken();
    UpdateActions();
}

bool TVWOGetuigschriftInGroepForm::CanClose()
{
    // When the base class refuses to close, the job and its rows must stay usable, so the cleanup
    // comes only after its consent.
    if (!TQumoDBForm::CanClose())
        return false;
    if (FJobID > 0)
        RunUserAction([this] { Leegmaken(); });
    return true;
}

void TVWOGetuigschriftInGroepForm::AllesSelecteren(bool aan)
{
    if (!FRijen->Active() || FRijen->ReadOnly())
        return;
    ZetVinkjes(*FRijen, [aan] { return aan; }, [this] { return RijSelecteerbaar(); });
}

void TVWOGetuigschriftInGroepForm::StudiebewijsSelecteren()
{
    if (!FRijen->Active() || FRijen->ReadOnly() || FCBStudiebewijs->currentIndex() < 0)
        return;
    // Both sides are trimmed, because the names in the box were taken over from the rows with
    // their spaces. Rows of another certificate lose their tick, so the result is exactly one
    // kind.
    const QString gekozen = FCBStudiebewijs->currentText().trimmed();
    const auto gewenst = [this, &gekozen] {
        return FRijen->FieldByName(S("J_LONGTEXT1"))->AsString().trimmed() == gekozen;
    };
    ZetVinkjes(*FRijen, gewenst, [this] { return RijSelecteerbaar(); });
}

// Finds the class of a course number and selects both the class and the module variant. An empty
// entry is ignored, and an invalid one gives an error without touching the selection.
void TVWOGetuigschriftInGroepForm::ZoekCursusnummer(const QString& nummer)
{
    if (nummer.isEmpty())
        return;
    const qlonglong id = CursusnummerID(nummer);
    if (id == 0)
        Qumoutils::RaiseClientError(S("Ongeldig cursusnummer: %s"), {nummer});
    const qint64 klas = Vwocursusnummer::Klas(*FZoek, InstellingID(), id, nummer, *FKlassen);
    FKlas->SetLookupID(klas);
    // The variants of the class must be loaded before one can be selected. If setting the class
    // has already triggered the change handler, this call finds the same class in FKlasParam and
    // leaves the list alone.
    KlasGewijzigd();
    FModVar->SetLookupID(id);
}

void TVWOGetuigschriftInGroepForm::UpdateActions()
{
    // The change handlers are connected before the toolbar is built. A call that comes that early
    // has to leave, as the button, the certificate box and the grid are still null.
    if (!FBMain)
        return;
    const bool job = FJobID > 0;
    const bool rijen = FRijen->Active() && !FRijen->IsEmpty();
    FAVoorbereiden->setEnabled(!job && KanVoorbereiden());
    // A job without rows can still be executed if a module variant is chosen, and then the tooltip
    // tells what granting will do. Without rows and without a variant the action stays off.
    const bool leegMetModVar = FRijen->Active() && FRijen->IsEmpty() && FModVar->GetLookupID() > 0;
    FAToekennen->setEnabled(job && FRijen->Active() && !FRijen->ReadOnly()
                            && !(FRijen->Active() && FRijen->IsEmpty() && FModVar->GetLookupID() <= 0));
    FAToekennen->setToolTip(leegMetModVar ? S(cHintExamencommissie) : QString());
    FAToekennen->setStatusTip(leegMetModVar ? S(cHintExamencommissie) : QString());
    FALeegmaken->setEnabled(job);
    FAAlles->setEnabled(rijen);
    FANiets->setEnabled(rijen);
    FAStudiebewijs->setEnabled(FCBStudiebewijs->currentIndex() >= 0);
    FGrid->SetReadOnly(!FRijen->Active() || FRijen->ReadOnly());
}

QString TVWOGetuigschriftInGroepForm::KlasCode() const
{
    // Locate moves the cursor of the class list, so code that walks through FKlassen must not call
    // this halfway. An unknown class gives an empty code.
    if (FKlassen->Active() && FKlassen->Locate(S("VWK_ID"), FKlas->GetLookupID()))
        return FKlassen->FieldByName(S("VWK_CODE"))->AsString();
    return QString();
}

// --- printing

void TVWOGetuigschriftInGroepForm::BepaalOndertekenaar()
{
    // Lets several prints in a row share one signer. A signer without a positive id is looked up
    // again at the next call, so a cancelled choice is not remembered.
    if (FOndertekenaar.FICID > 0)
        return;
    FOndertekenaar = GetStudiebewijsOndertekenaar(DMQumo(), InstellingID(), false, FOndertekenaar);
}

// Prints one certificate per qualifying row, with that row current, because the parameters and the
// form file are read from the current row. It refuses to start without a signer.
void TVWOGetuigschriftInGroepForm::AfdrukkenToegekend()
{
    BepaalOndertekenaar();
    if (FOndertekenaar.FICID == -1)
        Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    TPrintOptionsGuard opties(*manager, true);
    manager->Options().ShowPrinterSetup = false;
    manager->Options().PrinterName = manager->GetDefaultPrinterName();
    const int actie = NaActie();
    // Per teacher the print dialog comes for the first certificate only.
    bool dialoog = FSoort != TSoort::Klas;
    FAfgedrukt.Clear();
    // Print comes back through DoBeforePrint for the same report name. This flag lets that call
    // pass; without it each certificate would start the whole loop again.
    FAfdrukBezig = true;
    FRijen->DisableControls();
    const TBookmark plaats = FRijen->GetBookmark();
    try {
        for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
            bool afdrukken = false;
            // For a class, "all" takes ticked rows and rows granted earlier, "new" only the ticked
            // ones. A row with tick "-" and granted "+" is thus printed by the first choice and
            // skipped by the second.
            if (actie == NaAllesAfdrukken)
                afdrukken = Plus(FRijen, "J_BOOLEAN1") || Plus(FRijen, "J_BOOLEAN2");
            else if (actie == NaNieuwAfdrukken)
                afdrukken = Plus(FRijen, "J_BOOLEAN1");
            // For a teacher or training the radio choice does not count: a row needs its tick and
            // an existing certificate id, so a ticked row for which none was made is skipped.
            if (FSoort != TSoort::Klas)
                afdrukken = Plus(FRijen, "J_BOOLEAN1") && FRijen->FieldByName(S("J_INTEGER5"))->AsInteger() > 0;
            if (!afdrukken)
                continue;
            // Set after the row has been accepted, so the dialog belongs to the first certificate
            // that is really printed, even when earlier rows were skipped.
            manager->Options().ShowPrinterSetup = dialoog;
            dialoog = false;
            Print(S(cToegekend));
            FAfgedrukt.Add(FRijen->FieldByName(S("J_INTEGER5"))->AsInteger());
        }
    } catch (...) {
        // The flag must also be lowered on an error. If it stayed up, DoBeforePrint would let
        // later prints of the certificates bypass the loop.
        FAfdrukBezig = false;
        if (FRijen->BookmarkValid(plaats))
            FRijen->GotoBookmark(plaats);
        FRijen->EnableControls();
        throw;
    }
    FAfdrukBezig = false;
    if (FRijen->BookmarkValid(plaats))
        FRijen->GotoBookmark(plaats);
    FRijen->EnableControls();
    Vwocommonclient::MarkeerStudiebewijsAfgedrukt(&FAfgedrukt, FRijen);
}

// Returning false stops the ordinary print. For the granted certificates that is intended, as the
// loop has done the printing by then. The other reports need a job, and the supplement also needs
// a signer for its IC_ID parameter.
bool TVWOGetuigschriftInGroepForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (FMailBezig || FAfdrukBezig)
        return true;
    // The certificates printed by hand go through the print loop.
    if (reportName == S(cToegekend)) {
        AfdrukkenToegekend();
        return false;
    }
    if (FJobID <= 0)
        return false;
    if (reportName == S(cSupplement)) {
        BepaalOndertekenaar();
        if (FOndertekenaar.FICID == -1)
            Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
    }
    return true;
}

void TVWOGetuigschriftInGroepForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const bool rij = FRijen->Active() && !FRijen->IsEmpty();
    const char* velden[] = {"LL_ID", "IU_ID", "VL_ID", "VAT_ID", "VGT_ID"};
    // The position in velden matches the number of the column: index 0 is LL_ID from J_INTEGER1,
    // index 4 is VGT_ID from J_INTEGER5. Without a row each of them becomes -1, so a report always
    // receives the full set of names.
    for (int i = 0; i < 5; ++i)
        params << S("%1=%2").arg(S(velden[i]),
                                 rij ? FRijen->FieldByName(S("J_INTEGER%1").arg(i + 1))->AsString() : S("-1"));
    params << S("jobid=%1").arg(FJobID);
    params << S("IS_ID=%1").arg(InstellingID()) << S("IMV_ID=%1").arg(FModVar->GetLookupID() > 0 ? FModVar->GetLookupID() : -1)
           << S("Datum=") + Qumoctrls::Werkdatum().toString(S("dd/MM/yyyy 00:00:00")) << S("Opties=%1").arg(Opties());
    params << S("IC_ID=%1").arg(FOndertekenaar.FICID) << S("VWK_ID=%1").arg(FKlas->GetLookupID())
           << S("CIO_ID=%1").arg(CIOID()) << S("DSD_ID=-1") << S("DAT_ID=-1");
    // The class's code for the headings of the layouts.
    params << S("VWK_CODE=") + KlasCode();
}

// The file depends on the current row, so during the print loop and the mailing each certificate
// can have another form. A row without a form name keeps the file of the report definition.
QString TVWOGetuigschriftInGroepForm::GetReportFileName(const QString& reportName)
{
    QString file = TQumoDBForm::GetReportFileName(reportName);
    // A certificate prints on the form of its kind.
    if (reportName == S(cToegekend) && FRijen->Active() && !FRijen->IsEmpty()) {
        const QString formulier = FRijen->FieldByName(S("J_TEXT1"))->AsString().trimmed();
        if (!formulier.isEmpty())
            file = formulier;
    }
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

// --- signing

void TVWOGetuigschriftInGroepForm::Ondertekenen(int actie)
{
    TGetuigschriftSelection selectie = gtAlle;
    if (actie == NaAllesOndertekenen)
        selectie = gtAlle;
    else if (actie == NaNieuwOndertekenen)
        selectie = gtNieuwUitgereikt;
    else
        Qumoutils::RaiseClientError(S("Ongeldige selectie"));
    TVwoUtils::DocSignGetuigschriftBatch(*this, *FRijen, selectie, InstellingID(), BatchGroep());
}

QString TVWOGetuigschriftInGroepForm::GetDocSignDialogClass()
{
    return S("TQumoDocSignBatchSignerNoDsUserDlg");
}

int TVWOGetuigschriftInGroepForm::GetDocSignBatchType()
{
    return 1;
}

// Derives the document type from the official code of the current row and looks up its id. The id
// stays -1 when the table has no such code, while the code itself is still returned.
void TVWOGetuigschriftInGroepForm::GetDocumentSourceType(TDataSet& codeTable, int& id, QString& code)
{
    id = -1;
    code = TQumoDocsignUtils::VWODavinciSBTypeToDocumentType(
        FRijen->Active() && !FRijen->IsEmpty() ? FRijen->FieldByName(S("J_TEXT2"))->AsString() : QString());
    if (!codeTable.Active())
        codeTable.Open();
    if (codeTable.Locate(S("P_CODE"), code))
        id = codeTable.FieldByName(S("P_ID"))->AsInteger();
}

// --- mailing

void TVWOGetuigschriftInGroepForm::Mail()
{
    if (FMailBezig)
        return;
    const std::unique_ptr<TQumoMassMailer> mailer = Screenmailer::Create(*this);
    if (mailer->Sending())
        return;
    if (!mailer->HasDirectMailer(S("Elektronisch versturen van Studiebewijzen's kan enkel via:")))
        return;
    TCursorGuard wacht;
    // Does two things: it lets the attachments print one by one past the loop in DoBeforePrint,
    // and it stops a second start, which is possible because MailLus processes user events.
    FMailBezig = true;
    mailer->StartSending();
    try {
        MailLus(*mailer);
    } catch (...) {
        FMailBezig = false;
        mailer->StopSending();
        mailer->ShowMailResult(S("Mail studiebewijzen_") + Instellingsnummer());
        throw;
    }
    FMailBezig = false;
    mailer->StopSending();
    mailer->ShowMailResult(S("Mail studiebewijzen_") + Instellingsnummer());
}

void TVWOGetuigschriftInGroepForm::MailLus(TQumoMassMailer& mailer)
{
    const QString sort = FRijen->IndexFieldNames();
    FRijen->DisableControls();
    // Restores the rows on each way out of the method: normal end, refused example or exception. A
    // destructor that throws ends the program, so a failing reopen is swallowed here, and the
    // controls come back regardless.
    struct THerstel
    {
        TVWOGetuigschriftInGroepForm* Form;
        QString Sort;
        ~THerstel()
        {
            TQumoClientDataSet* ds = Form->FRijen;
            ds->SetFiltered(false);
            ds->SetFilter(QString());
            ds->SetIndexFieldNames(Sort);
            try {
                Form->OpenRijen(ds->ReadOnly());
            } catch (...) {
            }
            ds->EnableControls();
            Form->FVoortgang->hide();
        }
    } herstel{this, sort};
    // The order by address and then participant puts the rows of one participant next to each
    // other. The loop below relies on it, since it only compares a row with the next one.
    FRijen->SetIndexFieldNames(S("J_EXTRALONGTEXT1;J_INTEGER1"));
    // Mails go to rows that are ticked, marked for mailing and have an address. Without such a row
    // the loop does not run and nothing is sent.
    FRijen->SetFilter(S("(J_BOOLEAN1 = '+') AND (J_BOOLEAN4 = '+') AND (J_EXTRALONGTEXT1 <> '')"));
    FRijen->SetFiltered(true);
    FVoortgang->setMaximum(FRijen->RecordCount());
    FVoortgang->setValue(0);
    FVoortgang->show();
    // Adds the certificate of the current row to the mail being built. The name joins certificate
    // and participant, for example "Studiebewijs_Attest_Naam.pdf", which keeps different
    // certificates in one mail apart.
    const auto bijlage = [&] {
        const QString naam = FRijen->FieldByName(S("J_LONGTEXT2"))->AsString();
        mailer.CreateAtt(S(cToegekend), S("PDF"), true, S("pdf"),
                         S("Studiebewijs_") + FRijen->FieldByName(S("J_LONGTEXT1"))->AsString() + S("_") + naam
                             + S(".pdf"));
    };
    FRijen->First();
    while (!FRijen->Eof()) {
        // The bar counts rows, not mails: a participant with three certificates moves it three
        // steps for one mail.
        FVoortgang->setValue(FVoortgang->value() + 1);
        QApplication::processEvents();
        const QString naam = FRijen->FieldByName(S("J_LONGTEXT2"))->AsString();
        const QString studiebewijs = FRijen->FieldByName(S("J_LONGTEXT1"))->AsString();
        mailer.Addrecipient(FRijen->FieldByName(S("J_EXTRALONGTEXT1"))->AsString(), QString(), naam, true);
        mailer.SetSubject(Sysutils::Format(S("Studiebewijs - %s - %s"), {studiebewijs, naam}));
        // "\r\n" comes first in the pattern, so a Windows line end is one break. With "\r" tried
        // first it would be split twice and give an extra empty line.
        mailer.SetBody(MailTekst(FMailInhoud, naam).split(QRegularExpression(S("\r\n|\n|\r"))));
        bijlage();
        const int leerling = FRijen->FieldByName(S("J_INTEGER1"))->AsInteger();
        // The participant's other certificates go into the same mail.
        for (;;) {
            // Looks one row ahead and steps back when it belongs to someone else or the end is
            // reached. For participants 7, 7, 9 the first mail takes two rows, returns from 9 to
            // the second 7, and the Next after sending moves on to 9. Without the step back, row 9
            // would be skipped.
            const TBookmark hier = FRijen->GetBookmark();
            FRijen->Next();
            if (FRijen->Eof() || FRijen->FieldByName(S("J_INTEGER1"))->AsInteger() != leerling) {
                FRijen->GotoBookmark(hier);
                break;
            }
            FVoortgang->setValue(FVoortgang->value() + 1);
            bijlage();
        }
        // The first mail is shown as an example. Once it is confirmed the rest goes out without
        // asking, and a refusal ends the run before anything is sent.
        if (!mailer.ExampleConfirmed())
            mailer.ShowExample(false, false);
        if (!mailer.ExampleConfirmed())
            break;
        mailer.SendMail();
        FRijen->Next();
    }
}

// --- settings

void TVWOGetuigschriftInGroepForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString flags = section + S(".Flags");
    ini.WriteBool(flags, S("Deelcert"), FDeelcert->isChecked());
    ini.WriteBool(flags, S("Andere"), FAndere->isChecked());
    if (FSoort != TSoort::Leerkracht)
        ini.WriteBool(flags, S("Voorlopig"), FVoorlopig->isChecked());
    ini.WriteInteger(flags, S("AfdrukIndex"), NaToekennen());
    if (FSoort != TSoort::Klas)
        return;
    ini.WriteBool(flags, S("Mail"), FMailen);
    ini.WriteMultilineString(section + S(".Defaults"), S("MailInhoud"), FMailInhoud);
}

void TVWOGetuigschriftInGroepForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString flags = section + S(".Flags");
    FDeelcert->setChecked(ini.ReadBool(flags, S("Deelcert"), FDeelcert->isChecked()));
    FAndere->setChecked(ini.ReadBool(flags, S("Andere"), false));
    if (FSoort != TSoort::Leerkracht)
        FVoorlopig->setChecked(ini.ReadBool(flags, S("Voorlopig"), FVoorlopig->isChecked()));
    const int index = ini.ReadInteger(flags, S("AfdrukIndex"), -1);
    // The limit follows the visible buttons: four for teacher and training, five for a class. A
    // missing value reads as -1 and, like a number out of range, leaves the current choice;
    // otherwise a hidden button could become the active one.
    if (index >= 0 && index < (FSoort != TSoort::Klas ? 4 : int(FNa.size())))
        FNa[index]->setChecked(true);
    if (FSoort != TSoort::Klas)
        return;
    FMailen = ini.ReadBool(flags, S("Mail"), false);
    FMailInhoud = ini.ReadMultilineString(section + S(".Defaults"), S("MailInhoud"), S(cStandaardMail));
}

// --- the preference page

TVWOGetuigschriftInGroepSettingsFrame::TVWOGetuigschriftInGroepSettingsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    setObjectName(S("TVWOGetuigschriftInGroepSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* groep = Named<QGroupBox>(S("GBNaAanmaak"), S("Na foutloze aanmaak studiebewijzen"), this);
    auto* rijen = new QVBoxLayout(groep);
    FMailen = Named<QCheckBox>(S("CBMailen"), S("Studiebewijzen mailen"), groep);
    rijen->addWidget(FMailen);
    auto* label = new QLabel(S("Inhoud mail (%s  is de naam van de cursist) (max. 255 tekens)"), groep);
    rijen->addWidget(label);
    FInhoud = Named<QPlainTextEdit>(S("MInhoud"), groep);
    label->setBuddy(FInhoud);
    // At most 255 characters.
    connect(FInhoud, &QPlainTextEdit::textChanged, this, [this] {
        const QString tekst = FInhoud->toPlainText();
        if (tekst.size() > 255) {
            // setPlainText fires textChanged again, but the text is then 255 characters long and
            // the handler stops there. It also puts the cursor at the start, so the cursor is
            // moved back to the end for further typing.
            FInhoud->setPlainText(tekst.left(255));
            FInhoud->moveCursor(QTextCursor::End);
        }
    });
    rijen->addWidget(FInhoud);
    layout->addWidget(groep);
    layout->addStretch(1);
}

QString TVWOGetuigschriftInGroepSettingsFrame::GetTabCaption()
{
    return S("Getuigschriften in groep");
}

TVWOGetuigschriftInGroepForm* TVWOGetuigschriftInGroepSettingsFrame::Screen() const
{
    return FormAs<TVWOGetuigschriftInGroepForm>();
}

namespace {
// The memo shows line ends as typed; the settings keep "\r\n".
QString NaarMemo(const QString& tekst)
{
    QString t = tekst;
    return t.replace(S("\r\n"), S("\n"));
}
QString UitMemo(const QString& tekst)
{
    // Expects text with bare "\n", as toPlainText gives it; a "\r\n" passed in would become
    // "\r\r\n". Together with NaarMemo it is a round trip: "a\r\nb" is shown as "a\nb" and kept as
    // "a\r\nb" again.
    QString t = tekst;
    return t.replace(S("\n"), S("\r\n"));
}
} // namespace

void TVWOGetuigschriftInGroepSettingsFrame::Load()
{
    if (TVWOGetuigschriftInGroepForm* screen = Screen()) {
        FMailen->setChecked(screen->Mailen());
        FInhoud->setPlainText(NaarMemo(screen->MailInhoud()));
    }
}

// Hands the values to the open screen only. They reach the settings file when that screen saves
// its own settings.
void TVWOGetuigschriftInGroepSettingsFrame::Save()
{
    if (TVWOGetuigschriftInGroepForm* screen = Screen()) {
        screen->SetMailen(FMailen->isChecked());
        screen->SetMailInhoud(UitMemo(FInhoud->toPlainText()));
    }
}

bool TVWOGetuigschriftInGroepSettingsFrame::Modified()
{
    TVWOGetuigschriftInGroepForm* screen = Screen();
    if (!screen)
        return false;
    // The memo text is converted back before comparing. Otherwise a mail of several lines would
    // count as changed right after Load, merely because of its line ends.
    return FMailen->isChecked() != screen->Mailen() || UitMemo(FInhoud->toPlainText()) != screen->MailInhoud();
}
