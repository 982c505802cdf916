/*
 * Puts photo file names in the pupil's LL_FOTO field through two screens. TLeerlingFotoForm works
 * per class: an institution opens the class list, a class opens the pupils, and the shared
 * assignment base handles the rest. TFotoLeerlingForm lists pupils by institution, period and
 * optionally place or class, then builds a name for every listed pupil from folder, prefix, number
 * and extension. In both, a lookup change closes the dependent dataset, sets its parameters and
 * reopens it, so the order of those calls matters. The batch run stays in the client dataset until
 * it is applied as a whole or cancelled as a whole.
 */
#include "Frmleerlingfoto.h"

#include "Adminprefs.h"
#include "Fotogrid.h"
#include "Mgrfoto.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Drawgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>

namespace {

// The lookup shows displayField, while GetLookupID returns the value of idField; the screens treat
// an id of 0 or less as nothing chosen.
TQumoLookupEdit* NieuweLookup(QWidget* owner, const char* name, TDataSet* list, const char* idField,
                              const char* displayField, const char* title)
{
    auto* lookup = Named<TQumoLookupEdit>(S(name), owner);
    lookup->SetLookupDataSet(list, S(idField), S(displayField));
    lookup->SetSearchTitle(S(title));
    return lookup;
}

// Used for the grid set-up as well as the folder warning, so a change here reaches both.
const QString cScheiding = QString(QChar(0x1F)) + S("\n");

// The heading is a parameter because the class screen takes it from its set-up; the batch screen
// uses the default.
TFotoGridBasisForm::TGridOpzet LeerlingGrid(const QString& houderKop = S("Leerling"))
{
    return {houderKop, cScheiding, false};
}

} // namespace

namespace Frmleerlingfoto {

TGridMaat GridMaat(int aantal)
{
    return Fotogrid::GridMaat(aantal);
}

bool InFotoMap(const QString& folder, const QString& fotoMap)
{
    return Fotogrid::InFotoMap(folder, fotoMap);
}

// Adds this screen's separator to the shared warning, so callers need not know it.
QString MapWaarschuwing(const QString& fotoMap)
{
    return Frmfotobasis::MapWaarschuwing(fotoMap, cScheiding);
}

} // namespace Frmleerlingfoto

// --- photos of a class, by hand

namespace {

// The pupil variant of the class screen. InstellingProvider is not filled in here, so the
// constructor uses the default that TFotoKlasOpzet gives it. KlasID and KlasCode must be fields of
// the rows that KlasProvider delivers, since the class lookup is bound to them by name.
TFotoKlasOpzet LeerlingOpzet()
{
    TFotoKlasOpzet opzet;
    opzet.Caption = S("LL Hulpschermen Foto's toekennen in groep");
    opzet.TabCaption = S("Foto's toekennen");
    opzet.Group = S("Leerlingen");
    opzet.Browser = S("TLLHulpBrowseISForm");
    opzet.KlasProvider = S("DSPSelectKLasPerSJenSI");
    opzet.KlasID = S("KL_ID");
    opzet.KlasCode = S("KL_CODE");
    opzet.HouderProvider = S("DSPLeerlingFotos");
    opzet.HouderDataSet = S("CDSLeerlingFotos");
    opzet.HouderKop = S("Leerling");
    opzet.Rapport = S("Klaslijst met foto");
    opzet.RapportBestand = S("oklfoto.arf");
    opzet.RapportMap = S(":/pupiladmin/reports");
    return opzet;
}

// Dragged photos and dragged pupils carry different MIME types, which lets a drop target tell them
// apart. Veld is the prefix of the pupil fields, as in LL_ID and LL_FOTO.
TFotoToekennenBasisForm::TToekenOpzet LeerlingToekennen()
{
    TFotoToekennenBasisForm::TToekenOpzet opzet;
    opzet.Veld = S("LL_");
    opzet.FotoMime = S("application/x-qumo-llfoto");
    opzet.HouderMime = S("application/x-qumo-leerling");
    return opzet;
}

} // namespace

TLeerlingFotoForm::TLeerlingFotoForm(QWidget* parent) : TLeerlingFotoForm(parent, LeerlingOpzet()) {}

// Takes its texts, providers and report from opzet, so another set-up can reuse the screen. The
// field prefix and MIME types do not vary with it: they come from LeerlingToekennen, whatever
// opzet holds.
TLeerlingFotoForm::TLeerlingFotoForm(QWidget* parent, const TFotoKlasOpzet& opzet)
    : TFotoToekennenBasisForm(parent, LeerlingGrid(opzet.HouderKop), LeerlingToekennen())
{
    SetCaption(opzet.Caption);
    SetTabCaption(opzet.TabCaption);
    SetGroup(opzet.Group);
    SetDefaultBrowserForm(opzet.Browser);
    // Kept because GetReportFileName needs it long after opzet is gone.
    FRapportMap = opzet.RapportMap;

    CDSSelectIS = CreateClientDataSet(opzet.InstellingProvider, S("CDSSelectIS"));
    CDSSelectIS->SetReadOnly(true);
    CDSSelectKlas = CreateClientDataSet(opzet.KlasProvider, S("CDSSelectKlas"));
    CDSSelectKlas->SetReadOnly(true);
    // The manager made here is the one FotoManager casts back to, so its type must stay
    // TLeerlingFotoManager or a class derived from it. MaakHouders has to come before Houders is
    // asked for the dataset.
    MaakHouders(opzet.HouderProvider, opzet.HouderDataSet, new TLeerlingFotoManager(this));
    CDSLeerlingFotos = Houders();

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    LESelectIS = NieuweLookup(selectie, "LESelectIS", CDSSelectIS, "IS_ID", "IS_CODE", "Selecteer een instelling");
    LESelectIS->OnChange = [this] { RunUserAction([this] { LESelectISChange(); }); };
    // Built by hand instead of with NieuweLookup, which takes literals, because the id and code
    // fields arrive as strings in opzet.
    LEKlas = new TQumoLookupEdit(selectie);
    LEKlas->setObjectName(S("LEKlas"));
    LEKlas->SetLookupDataSet(CDSSelectKlas, opzet.KlasID, opzet.KlasCode);
    LEKlas->SetSearchTitle(S("Selecteer een klas"));
    LEKlas->OnChange = [this] { RunUserAction([this] { LEKlasChange(); }); };
    // The class list depends on the institution, so this stays disabled until LESelectISChange has
    // opened that list.
    LEKlas->setEnabled(false);
    auto* form = new QFormLayout(selectie);
    form->addRow(S("&Instelling"), LESelectIS);
    form->addRow(S("&Klas"), LEKlas);
    form->addRow(S("&Map"), MapRow(selectie));

    MaakScherm(selectie, S("DBGLeerlingen"));
    DBGLeerlingen = HouderGrid();
    // A set-up with an empty report name gets no report.
    if (!opzet.Rapport.isEmpty())
        AddReportDef(opzet.Rapport, opzet.RapportBestand, true);
    resize(980, 680);
    SetRowCols();
    UpdateActions();
}

TLeerlingFotoForm::~TLeerlingFotoForm() = default;

TLeerlingFotoManager* TLeerlingFotoForm::FotoManager() const
{
    // A static cast checks nothing at run time; it relies on the constructor having handed over a
    // TLeerlingFotoManager.
    return static_cast<TLeerlingFotoManager*>(FotoBeheer());
}

TSettingsFrameClass TLeerlingFotoForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TFotoInKlasSettingsFrame>(S("TFotoInKlasSettingsFrame"));
}

void TLeerlingFotoForm::HoudersGeopend(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels(
        {{"LB_KLASNUMMER", "Nr"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"LL_FOTO", "Foto"}});
    dataSet.HideFields({"LL_ID"});
}

// Switches both lookups as a pair, without looking at what is chosen in them.
void TLeerlingFotoForm::SetKeuzeEnabled(bool enabled)
{
    LESelectIS->setEnabled(enabled);
    LEKlas->setEnabled(enabled);
}

void TLeerlingFotoForm::InitDataModule()
{
    // A list that is already open is left as it is, so a repeated call does not reload it.
    if (!CDSSelectIS->Active())
        CDSSelectIS->Open();
}

void TLeerlingFotoForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base takes the master first; the institution lookup is then initialised from that same
    // master.
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(LESelectIS, master);
}

void TLeerlingFotoForm::DoOnGetPrintParams(QStringList& params)
{
    // The class list shows each pupil's photo from the photo folder.
    params << S("IS_ID=%1").arg(LESelectIS->GetLookupID()) << S("KL_ID=%1").arg(LEKlas->GetLookupID())
           << S("FOTOMAP=") + Adminprefs::WithTrailingSeparator(Adminprefs::FotoMap());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TLeerlingFotoForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // Print support is initialised before its manager is asked for. With a manager, the name is
    // resolved against the shipped layouts in FRapportMap; without one, the base's name is
    // returned unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, FRapportMap) : file;
}

void TLeerlingFotoForm::LESelectISChange()
{
    // Changes that arrive while photos are being processed are ignored, so the datasets are not
    // closed under the run.
    if (bVerwerkenFotos)
        return;
    // The pupils belong to a class of the previous institution, so they close first; the class
    // list gets its new parameters while closed.
    CDSLeerlingFotos->Close();
    CDSSelectKlas->Close();
    KlassenParams();
    CDSSelectKlas->Open();
    // The old class id has no meaning in the new list. The pupils stay closed until a class is
    // picked.
    LEKlas->SetLookupID(-1);
    LEKlas->setEnabled(true);
    UpdateActions();
}

void TLeerlingFotoForm::LEKlasChange()
{
    if (bVerwerkenFotos)
        return;
    CDSLeerlingFotos->Close();
    HoudersParams();
    // Clearing the class gives an id of 0 or less: the parameters are set, but the list stays
    // closed and the grid empty.
    if (LEKlas->GetLookupID() > 0)
        CDSLeerlingFotos->Open();
    UpdateActions();
}

// The work date is read at each call, so a changed date counts from the next choice of an
// institution.
void TLeerlingFotoForm::KlassenParams()
{
    CDSSelectKlas->ParamByName(S("IS_ID"))->SetValue(LESelectIS->GetLookupID());
    CDSSelectKlas->ParamByName(S("StartDat"))->SetValue(Adminprefs::WerkDatum().date());
}

void TLeerlingFotoForm::HoudersParams()
{
    CDSLeerlingFotos->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    CDSLeerlingFotos->ParamByName(S("KL_ID"))->SetValue(LEKlas->GetLookupID());
}

// --- photo names by rule

TFotoLeerlingForm::TFotoLeerlingForm(QWidget* parent) : TFotoGridBasisForm(parent, LeerlingGrid())
{
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    fmFotoMgr = new TLeerlingFotoManager(this);
    SetCaption(S("LL Hulpschermen Foto's toekennen"));
    SetTabCaption(S("Foto's toekennen"));

    CDSSelectIS = CreateClientDataSet(S("DSPSelectIS"), S("CDSSelectIS"));
    CDSSelectIS->SetReadOnly(true);
    CDSSelectVP = CreateClientDataSet(S("DSPSelectVPPerIS"), S("CDSSelectVP"));
    CDSSelectVP->SetReadOnly(true);
    CDSSelectKlasPerIS = CreateClientDataSet(S("DSPSelectKlasPerIS"), S("CDSSelectKlasPerIS"));
    CDSSelectKlasPerIS->SetReadOnly(true);
    CDSLeerlingFotos = CreateClientDataSet(S("DSPLLFotosPeriodiek"), S("CDSLeerlingFotos"));
    CDSLeerlingFotos->SetIDField(S("LL_ID"));
    // The names are kept here until the whole run is applied at once.
    CDSLeerlingFotos->SetAutoCommit(false);
    // Runs after every open, because Heropen closes and reopens this dataset for each new choice.
    CDSLeerlingFotos->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_FOTO", "Foto"},
                                  {"LB_KLASNUMMER", "Nr"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"}});
    };
    TDataSource* source = CreateDataSource(CDSLeerlingFotos);
    SetMainDataSource(source);
    fmFotoMgr->SetFormName(ClassName().toUpper());
    fmFotoMgr->SetDataSource(source);

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    LESelectIS = NieuweLookup(selectie, "LESelectIS", CDSSelectIS, "IS_ID", "IS_CODE", "Selecteer een instelling");
    LESelectIS->OnChange = [this] { RunUserAction([this] { LESelectISChange(); }); };
    LEVestigingsPlaats =
        NieuweLookup(selectie, "LEVestigingsPlaats", CDSSelectVP, "VP_ID", "VP_CODE", "Selecteer een vestigingsplaats");
    LEVestigingsPlaats->OnChange = [this] { RunUserAction([this] { LEVestigingsPlaatsChange(); }); };
    LEVestigingsPlaats->setEnabled(false);
    LEKlas = NieuweLookup(selectie, "LEKlas", CDSSelectKlasPerIS, "KL_ID", "KL_CODE", "Selecteer een klas");
    LEKlas->OnChange = [this] { RunUserAction([this] { LEKlasChange(); }); };
    LEKlas->setEnabled(false);
    RBWerkdatum = new QRadioButton(S("vandaag"), selectie);
    RBWerkdatum->setObjectName(S("RBWerkdatum"));
    // Both radio buttons have the same parent, so Qt lets only one be checked; that is why the
    // date methods test RBSchooljaar alone.
    RBWerkdatum->setChecked(true);
    RBSchooljaar = new QRadioButton(S("dit schooljaar"), selectie);
    RBSchooljaar->setObjectName(S("RBSchooljaar"));
    // The clicked signal comes from the user, not from setChecked, so the default above does not
    // trigger a query during construction.
    connect(RBWerkdatum, &QRadioButton::clicked, this, [this] { RunUserAction([this] { Heropen(); }); });
    connect(RBSchooljaar, &QRadioButton::clicked, this, [this] { RunUserAction([this] { Heropen(); }); });
    auto* periode = new QHBoxLayout();
    periode->addWidget(RBWerkdatum);
    periode->addWidget(RBSchooljaar);
    periode->addStretch(1);

    CBTypeFoto = new QComboBox(selectie);
    CBTypeFoto->setObjectName(S("CBTypeFoto"));
    // The order is tied to nummerVelden in SetLLFoto, which is indexed by the position chosen
    // here; change both together.
    CBTypeFoto->addItems({S("leerling-ID"), S("stamboeknummer"), S("rijksregisternummer")});
    // Starts without a choice, which leaves currentText empty and AVerwerk disabled until the user
    // picks a type. The extension below works the same way.
    CBTypeFoto->setCurrentIndex(-1);
    CBExtension = new QComboBox(selectie);
    CBExtension->setObjectName(S("CBExtension"));
    CBExtension->addItems({S("jpg"), S("jpeg"), S("bmp"), S("png")});
    CBExtension->setCurrentIndex(-1);
    CBVoorvoegsel = new QCheckBox(S("Voorvoegsel"), selectie);
    CBVoorvoegsel->setObjectName(S("CBVoorvoegsel"));
    EVoorvoegsel = new QLineEdit(selectie);
    EVoorvoegsel->setObjectName(S("EVoorvoegsel"));
    EVoorvoegsel->setEnabled(false);
    // Switching the prefix off also clears its text. SetLLFoto reads only the text, not the check
    // box, so a leftover prefix would otherwise still end up in the names.
    connect(CBVoorvoegsel, &QCheckBox::toggled, this, [this](bool on) {
        EVoorvoegsel->setEnabled(on);
        if (!on)
            EVoorvoegsel->clear();
    });
    CBOverschrijven = new QCheckBox(S("Reeds ingevulde fotovelden overschrijven"), selectie);
    CBOverschrijven->setObjectName(S("CBOverschrijven"));
    CBOverschrijven->setChecked(true);
    connect(CBTypeFoto, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    connect(CBExtension, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    auto* voorvoegsel = new QHBoxLayout();
    voorvoegsel->addWidget(CBVoorvoegsel);
    voorvoegsel->addWidget(EVoorvoegsel, 1);

    FPeriode = Named<QLabel>(S("LPeriode"), selectie);
    auto* form = new QFormLayout(selectie);
    form->addRow(S("&Instelling"), LESelectIS);
    form->addRow(S("&Vestigingsplaats"), LEVestigingsPlaats);
    form->addRow(S("&Klas"), LEKlas);
    form->addRow(S("Periode"), periode);
    form->addRow(QString(), FPeriode);
    form->addRow(S("&Map"), MapRow(selectie));
    form->addRow(S("&Type"), CBTypeFoto);
    form->addRow(S("&Extensie"), CBExtension);
    form->addRow(QString(), voorvoegsel);
    form->addRow(QString(), CBOverschrijven);
    CBShowPictures->setVisible(false);
    connect(DEpics, &QLineEdit::textChanged, this, [this] { UpdateActions(); });

    auto* tools = Named<QToolBar>(S("TBFotos"), this);
    AVerwerk = Basescreens::NewAction(this, S("Verwerken"), S("AVerwerk"), [this] { AVerwerkExecute(); });
    tools->addAction(AVerwerk);
    tools->addAction(RecordAction(S("AAfdrukken")));

    auto* grid = Named<TQumoDBgrid>(S("DBGLeerlingen"), this);
    grid->SetDataSource(source);
    // Names are not typed in the grid; SetLLFoto writes them.
    grid->SetReadOnly(true);
    ZetIndeling(selectie, tools, grid);
    resize(980, 720);
    SetRowCols();
    UpdateActions();
}

TFotoLeerlingForm::~TFotoLeerlingForm() = default;

TSettingsFrameClass TFotoLeerlingForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TFotoInKlasSettingsFrame>(S("TFotoInKlasSettingsFrame"));
}

void TFotoLeerlingForm::InitDataModule()
{
    if (!CDSSelectIS->Active())
        CDSSelectIS->Open();
}

void TFotoLeerlingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(LESelectIS, master);
}

void TFotoLeerlingForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(LESelectIS->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// For "vandaag" the begin and end are both the work date, a period of one day; for the school year
// both ends are derived from that same date.
QDate TFotoLeerlingForm::BeginDatum() const
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    return RBSchooljaar->isChecked() ? Dbchecks::GetSchooljaarStartFrom(werkdatum) : werkdatum;
}

QDate TFotoLeerlingForm::EindDatum() const
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    return RBSchooljaar->isChecked() ? Dbchecks::GetSchooljaarEndFrom(werkdatum) : werkdatum;
}

void TFotoLeerlingForm::Heropen()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The label is updated before the check on the institution, so it follows the radio buttons
    // even when no list opens. Work year 2024 gives "dit schooljaar 2024-2025"; otherwise it reads
    // like "vandaag 15/10/2024".
    FPeriode->setText(RBSchooljaar->isChecked()
                          ? S("dit schooljaar %1-%2").arg(Adminprefs::WerkJaar()).arg(Adminprefs::WerkJaar() + 1)
                          : S("vandaag ") + werkdatum.toString(S("dd/MM/yyyy")));
    CDSLeerlingFotos->Close();
    if (LESelectIS->GetLookupID() <= 0)
        return;
    CDSLeerlingFotos->ParamByName(S("IS_ID"))->SetValue(LESelectIS->GetLookupID());
    CDSLeerlingFotos->ParamByName(S("BEGINDATUM"))->SetValue(BeginDatum());
    CDSLeerlingFotos->ParamByName(S("EINDDATUM"))->SetValue(EindDatum());
    // Place and class always get a value: every id of 0 or less is passed as -1, so the query sees
    // one single form of "not chosen".
    CDSLeerlingFotos->ParamByName(S("VP_ID"))->SetValue(LEVestigingsPlaats->GetLookupID() > 0 ? LEVestigingsPlaats->GetLookupID() : -1);
    CDSLeerlingFotos->ParamByName(S("KL_ID"))->SetValue(LEKlas->GetLookupID() > 0 ? LEKlas->GetLookupID() : -1);
    CDSLeerlingFotos->Open();
}

void TFotoLeerlingForm::LESelectISChange()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSSelectVP->Close();
    CDSSelectVP->ParamByName(S("IS_ID"))->SetValue(LESelectIS->GetLookupID());
    CDSSelectVP->Open();
    CDSSelectKlasPerIS->Close();
    CDSSelectKlasPerIS->ParamByName(S("IS_ID"))->SetValue(LESelectIS->GetLookupID());
    CDSSelectKlasPerIS->ParamByName(S("WERKDATUM"))->SetValue(werkdatum);
    CDSSelectKlasPerIS->Open();
    // Place and class of the previous institution are dropped before Heropen reads them, so the
    // first list for a new institution is queried with -1 for both.
    LEVestigingsPlaats->SetLookupID(-1);
    LEKlas->SetLookupID(-1);
    LEVestigingsPlaats->setEnabled(true);
    LEKlas->setEnabled(true);
    Heropen();
}

// Place and class exclude each other. Choosing place 12 clears and disables the class, so Heropen
// queries with VP_ID 12 and KL_ID -1; clearing the place enables the class again. LEKlasChange
// mirrors this.
void TFotoLeerlingForm::LEVestigingsPlaatsChange()
{
    const bool gekozen = LEVestigingsPlaats->GetLookupID() > 0;
    if (gekozen)
        LEKlas->SetLookupID(-1);
    LEKlas->setEnabled(!gekozen);
    Heropen();
}

void TFotoLeerlingForm::LEKlasChange()
{
    const bool gekozen = LEKlas->GetLookupID() > 0;
    if (gekozen)
        LEVestigingsPlaats->SetLookupID(-1);
    LEVestigingsPlaats->setEnabled(!gekozen);
    Heropen();
}

void TFotoLeerlingForm::UpdateActions()
{
    // The controls are connected before the constructor creates the action, so a call may come too
    // early.
    if (!AVerwerk)
        return;
    AVerwerk->setEnabled(!Map().trimmed().isEmpty() && !CBTypeFoto->currentText().isEmpty()
                         && !CBExtension->currentText().isEmpty());
}

void TFotoLeerlingForm::AVerwerkExecute()
{
    Qumostatus::PushCursor(crHourGlass);
    // Restores the cursor on every way out, also when SetLLFoto throws.
    const struct TCursor
    {
        ~TCursor() { Qumostatus::PopCursor(); }
    } cursor;
    SetLLFoto();
    // Reached only when the run ended without an exception; skipped pupils are reported once, as a
    // total.
    if (FZonderNummer > 0)
        Qumodlg::MessageDlg(S("%1 leerling(en) zonder %2 kregen geen fotonaam.")
                                .arg(FZonderNummer)
                                .arg(CBTypeFoto->currentText()),
                            mtWarning, {mbOK});
}

// Names every row of the open list by the chosen rule, from the fields alone and without looking
// at the disk. The early returns come before the guards below, so they change and apply nothing.
void TFotoLeerlingForm::SetLLFoto()
{
    // Reset before the first return, so a run that does nothing does not repeat the previous
    // warning.
    FZonderNummer = 0;
    if (!CDSLeerlingFotos->Active() || CDSLeerlingFotos->IsEmpty())
        return;
    const QString fotoMap = Adminprefs::WithTrailingSeparator(Adminprefs::FotoMap());
    // Both paths end in a separator before the cut, so the rest is relative to the photo folder.
    // With photo folder "C:/fotos/" (9 characters) and chosen folder "C:/fotos/3A", "3A/" remains;
    // choosing the photo folder itself leaves an empty string.
    QString submap = Adminprefs::WithTrailingSeparator(Map()).mid(fotoMap.size()).trimmed();
    submap.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString voorvoegsel = EVoorvoegsel->text().trimmed();
    const QString extensie = S(".") + CBExtension->currentText();
    static const QStringList nummerVelden{S("LL_ID"), S("IU_STAMBOEKNUMMER"), S("LL_RIJKSREGISTERNR")};
    const int type = CBTypeFoto->currentIndex();
    if (type < 0 || CBExtension->currentIndex() < 0)
        return;
    const QString veld = nummerVelden.at(type);
    const bool overschrijven = CBOverschrijven->isChecked();
    // Ends the run as a whole: the collected names are applied after a normal loop and all dropped
    // when an exception is passing through.
    struct TToepassen
    {
        TQumoClientDataSet* DataSet;
        // Destructors are noexcept by default, and an error thrown by ApplyUpdates would then end
        // the program; noexcept(false) lets it reach the caller.
        ~TToepassen() noexcept(false)
        {
            // The row is still in edit only when something failed between Edit and Post; that
            // half-made change goes before the updates are dealt with.
            if (DataSet->State() == dsEdit)
                DataSet->Cancel();
            if (std::uncaught_exceptions() == 0)
                DataSet->ApplyUpdates(0);
            else
                DataSet->CancelUpdates();
        }
    };
    bVerwerkenFotos = true;
    // Guards are destroyed in reverse order: controls are enabled first, then the updates are
    // applied or cancelled, and the flag falls last. It is therefore still set during the apply,
    // and is reset even if that throws.
    const struct TEinde
    {
        TFotoLeerlingForm* Form;
        ~TEinde() { Form->bVerwerkenFotos = false; }
    } einde{this};
    const TToepassen toepassen{CDSLeerlingFotos};
    CDSLeerlingFotos->DisableControls();
    const struct TControls
    {
        TDataSet& DataSet;
        ~TControls() { DataSet.EnableControls(); }
    } controls{*CDSLeerlingFotos};
    for (CDSLeerlingFotos->First(); !CDSLeerlingFotos->Eof(); CDSLeerlingFotos->Next()) {
        // A row that keeps its existing name is skipped before its number is read, so it does not
        // count as a pupil without a number.
        if (!overschrijven && !CDSLeerlingFotos->FieldByName(S("LL_FOTO"))->AsString().trimmed().isEmpty())
            continue;
        const QString nummer = CDSLeerlingFotos->FieldByName(veld)->AsString().trimmed();
        if (nummer.isEmpty()) {
            // One name for all of them would give them one shared photo.
            ++FZonderNummer;
            continue;
        }
        CDSLeerlingFotos->Edit();
        // Folder "3A/", prefix "LL", number 4711 and extension png give "3A/LL4711.png". The dot
        // was added with the extension, and without a subfolder or prefix those parts are simply
        // empty.
        CDSLeerlingFotos->FieldByName(S("LL_FOTO"))->SetAsString(submap + voorvoegsel + nummer + extensie);
        CDSLeerlingFotos->Post();
    }
}

// --- the preference page

TFotoInKlasSettingsFrame::TFotoInKlasSettingsFrame(QWidget* parent) : TFotoBasisSettingsFrame(parent, 64, 300) {}
