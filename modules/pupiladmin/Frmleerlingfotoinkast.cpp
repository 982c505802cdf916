/*
 * Lets a user pick an institution, opens the matching pupil records and copies their photos to or
 * from the photo cabinet. Choosing an institution closes the pupil list, fetching opens it again,
 * and only an open, non-empty list can be copied. The opening and copying work itself is handed to
 * Fotokast, which gets the dataset, the photo manager, the texts and the callbacks built by
 * Scherm. The flag bVerwerkenFotos is shared by all these steps: it is set through one of those
 * callbacks and locks the controls during a run.
 */
#include "Frmleerlingfotoinkast.h"

#include "Adminprefs.h"
#include "Fotokast.h"
#include "Mgrfoto.h"
#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The first index of Totalen and the index of Gekopieerd give the direction: 0 is folder to
// cabinet, 1 is cabinet to folder. The second index of Totalen is the outcome: copied, failed,
// pupil without photo, photo absent from the source, total. So Totalen[1][3] labels the photos
// that were not in the cabinet. Keep this order when changing a text.
TFotoKastTeksten LeerlingTeksten()
{
    TFotoKastTeksten t;
    t.Caption = S("LL Leerling foto transfer naar kast");
    t.TabCaption = S("Leerling foto transfer naar kast");
    t.Group = S("Leerlingen");
    t.Browser = S("TLLHulpBrowseISForm");
    t.Kastnaam = S("[I] Kastnaam fotos: ");
    t.GeenRecords = S("[W] Geen leerlingrecords gevonden!");
    t.AantalRecords = S("[I] Aantal leerling records: ");
    t.StartNaarKast = S("[I] Start fotos naar kast");
    t.StartUitKast = S("[I] Start fotos uit kast");
    // The %1 is a placeholder and has to survive any rewording.
    t.Houder = S("Leerling %1 - ");
    t.GeenFoto = S("Geen foto toegekend aan leerling");
    t.Gekopieerd[0] = S("Foto werd met succes naar de kast gekopieerd");
    t.Gekopieerd[1] = S("Foto werd met succes naar de fotomap gekopieerd");
    t.GeenBeschikbaar = S("Er is geen foto beschikbaar voor deze leerling");
    t.Totalen[0][0] = S("[I] Naar kast gekopieerd. . . . . . .: ");
    t.Totalen[0][1] = S("[I] Fout tijdens kopiëren naar kast.: ");
    t.Totalen[0][2] = S("[I] Leerling zonder foto  . . . . . .: ");
    t.Totalen[0][3] = S("[I] Foto leerling niet in fotomap . .: ");
    t.Totalen[0][4] = S("[I] Totaal  . . . . . . . . . . . . .: ");
    t.Totalen[1][0] = S("[I] Naar fotomap gekopieerd . . . . . . .: ");
    t.Totalen[1][1] = S("[I] Fout tijdens kopiëren naar fotomat .: ");
    t.Totalen[1][2] = S("[I] Leerling zonder foto  . . . . . . . .: ");
    t.Totalen[1][3] = S("[I] Foto leerling niet in kast. . . . . .: ");
    t.Totalen[1][4] = S("[I] Totaal  . . . . . . . . . . . . . . .: ");
    return t;
}

} // namespace

TLeerlingFotoInKastForm::TLeerlingFotoInKastForm(QWidget* parent) : TLeerlingFotoInKastForm(parent, LeerlingTeksten()) {}

// Takes its wording, group and browser form from the texts, so the same screen can be built with
// another set. FTeksten is stored first because the body and later runs read from it.
TLeerlingFotoInKastForm::TLeerlingFotoInKastForm(QWidget* parent, const TFotoKastTeksten& teksten)
    : TQumoDBForm(parent), FTeksten(teksten)
{
    SetCaption(FTeksten.Caption);
    SetTabCaption(FTeksten.TabCaption);
    SetGroup(FTeksten.Group);
    SetDefaultBrowserForm(FTeksten.Browser);

    CDSInstelling = CreateClientDataSet(S("DSPBrowseInstelling"), S("CDSInstelling"));
    CDSInstelling->SetReadOnly(true);
    CDSLeerlingFotos = CreateClientDataSet(S("DSPSelectLeerlingMetFoto"), S("CDSLeerlingFotos"));
    CDSLeerlingFotos->SetReadOnly(true);
    // Runs on every opening, not once: labels, hidden key and date format are applied again before
    // the log is refilled.
    CDSLeerlingFotos->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LL_FOTO", "Foto"}});
        dataSet.HideFields({"LL_ID"});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        CDSLeerlingFotosAfterOpen();
    };
    TDataSource* source = CreateDataSource(CDSLeerlingFotos);
    source->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(source);

    fmFotoMgr = new TLeerlingFotoManager(this);
    fmFotoMgr->SetFormName(ClassName().toUpper());
    fmFotoMgr->SetDataSource(source);

    auto* selectie = new QWidget(this);
    selectie->setObjectName(S("PSelectie"));
    LEInstelling = new TQumoLookupEdit(selectie);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSInstelling, S("SC_ID"), S("IS_CODE"));
    LEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    LEInstelling->OnChange = [this] { RunUserAction([this] { LEInstellingChange(); }); };
    FNaam = new QLabel(selectie);
    FNaam->setObjectName(S("LInstellingNaam"));
    auto* instelling = new QHBoxLayout();
    instelling->addWidget(LEInstelling);
    instelling->addWidget(FNaam, 1);
    RBWerkdatum = new QRadioButton(S("Situatie op &werkdatum"), selectie);
    RBWerkdatum->setObjectName(S("RBWerkdatum"));
    // Both radio buttons share one parent, so Qt keeps them mutually exclusive and checking this
    // one is enough to set the default.
    RBWerkdatum->setChecked(true);
    RBJaar = new QRadioButton(S("Situatie in &jaar"), selectie);
    RBJaar->setObjectName(S("RBJaar"));
    auto* situatie = new QHBoxLayout();
    situatie->addWidget(RBWerkdatum);
    situatie->addWidget(RBJaar);
    situatie->addStretch(1);
    auto* form = new QFormLayout(selectie);
    // A row of a layout gets no buddy of itself: the label names its field.
    auto* instellingLabel = new QLabel(S("&Instelling"), selectie);
    instellingLabel->setBuddy(LEInstelling);
    form->addRow(instellingLabel, instelling);
    form->addRow(QString(), situatie);

    auto* tools = new QToolBar(this);
    tools->setObjectName(S("TBTransfer"));
    AFetch = Basescreens::NewAction(this, S("&Ophalen"), S("AFetch"), [this] { AFetchExecute(); });
    AFetch->setToolTip(S("Leerling gegevens ophalen"));
    ACopyTo = Basescreens::NewAction(this, S("Fotos &naar kast"), S("ACopyTo"), [this] { ACopyToExecute(); });
    ACopyTo->setToolTip(S("Fotos kopieren naar kast"));
    ACopyFrom = Basescreens::NewAction(this, S("Fotos &uit kast"), S("ACopyFrom"), [this] { ACopyFromExecute(); });
    ACopyFrom->setToolTip(S("Fotos uit kast halen en lokaal bewaren"));
    tools->addAction(AFetch);
    tools->addAction(ACopyTo);
    tools->addAction(ACopyFrom);

    auto* grid = new TQumoDBgrid(this);
    grid->setObjectName(S("DBGLeerlingen"));
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    MBerichten = new QPlainTextEdit(this);
    MBerichten->setObjectName(S("MBerichten"));
    MBerichten->setReadOnly(true);
    FProgress = new QProgressBar(this);
    FProgress->setObjectName(S("PBVoortgang"));
    FProgress->setVisible(false);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(grid);
    splitter->addWidget(MBerichten);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(tools);
    layout->addWidget(splitter, 1);
    layout->addWidget(FProgress);
    resize(860, 640);
    // Sets the initial enabled states, now that every control the method touches exists.
    UpdateActions();
}

TLeerlingFotoInKastForm::~TLeerlingFotoInKastForm() = default;

void TLeerlingFotoInKastForm::InitDataModule()
{
    // Opens the list once; a repeated call neither reopens it nor overrides the institution chosen
    // meanwhile.
    if (!CDSInstelling->Active()) {
        CDSInstelling->Open();
        CDSInstellingAfterOpen(*CDSInstelling);
    }
}

void TLeerlingFotoInKastForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The choice list moves to the master's dataset only if the texts ask for it and that dataset
    // has an SC_ID field to serve as key.
    if (FTeksten.KeuzeUitMaster && master && master->DataSet() && master->DataSet()->FindField(S("SC_ID")))
        LEInstelling->SetLookupDataSet(master->DataSet(), S("SC_ID"), S("IS_CODE"));
    // A choice already made is kept. The preset is tried only when the own list is open and no
    // positive id is selected, since the master can arrive after the list was opened.
    if (CDSInstelling->Active() && LEInstelling->GetLookupID() <= 0)
        CDSInstellingAfterOpen(*CDSInstelling);
}

// Presets the institution. A list with exactly one row wins over the preference: if that row has
// SC_ID 12, 12 is selected whatever the preference says. Otherwise the preferred IS_ID is
// translated to its SC_ID, and without a preference or a match the choice stays as it is.
void TLeerlingFotoInKastForm::CDSInstellingAfterOpen(TDataSet& own)
{
    // The preset comes from the choice's own list.
    TDataSet& list = LEInstelling->LookupDataSet() ? *LEInstelling->LookupDataSet() : own;
    if (!list.Active())
        return;
    if (list.RecordCount() == 1) {
        list.First();
        LEInstelling->SetLookupID(list.FieldByName(S("SC_ID"))->AsLargeInt());
        return;
    }
    if (Adminprefs::VoorkeurInstelling() <= 0)
        return;
    const QVariant school = list.Lookup(S("IS_ID"), Adminprefs::VoorkeurInstelling(), S("SC_ID"));
    if (school.isValid() && !school.isNull())
        LEInstelling->SetLookupID(school.toLongLong());
}

void TLeerlingFotoInKastForm::LEInstellingChange()
{
    QString naam;
    const QVariant id = LEInstelling->GetLookupID();
    if (LEInstelling->GetLookupID() > 0) {
        // Number and name are read from CDSInstelling even when the choice list is the master's.
        const QVariant nummer = CDSInstelling->Lookup(S("SC_ID"), id, S("SC_INSTELLINGSNUMMER"));
        const QVariant gebruiker = CDSInstelling->Lookup(S("SC_ID"), id, S("IS_NAAMGEBRUIKER"));
        naam = nummer.toString() + S(" ") + gebruiker.toString();
    }
    // Null values become empty strings, so a missing name would leave a trailing space and two
    // missing values a lone one; trimming removes both.
    FNaam->setText(naam.trimmed());
    // Pupils of the previous institution must not remain on screen, and closing the list is also
    // what makes fetching possible again. During a run the dataset is in use and stays open.
    if (!bVerwerkenFotos)
        CDSLeerlingFotos->Close();
    UpdateActions();
}

void TLeerlingFotoInKastForm::UpdateActions()
{
    // Dataset and lookup events can arrive while the constructor is still building the form; a
    // null AFetch marks that stage.
    if (!AFetch)
        return;
    const bool rijen = CDSLeerlingFotos->Active() && !CDSLeerlingFotos->IsEmpty();
    AFetch->setEnabled(!CDSLeerlingFotos->Active() && LEInstelling->GetLookupID() > 0);
    // Either right is enough: the mask test is non-zero with insert alone, edit alone or both.
    const bool schrijven = (RightsMask() & (RightInsert | RightEdit)) != 0;
    ACopyTo->setEnabled(!bVerwerkenFotos && rijen && schrijven && fmFotoMgr->AllowUpload());
    ACopyFrom->setEnabled(!bVerwerkenFotos && rijen && fmFotoMgr->CheckFotoKast());
    LEInstelling->setEnabled(!bVerwerkenFotos);
}

// Fills the period parameters before opening, as the query depends on them. On the work date both
// bounds are that same day, so 15 March gives 15 March to 15 March; for the year they are the
// start and end of the school year containing it. The radio buttons are read only here, so
// switching them does not alter a list already open.
void TLeerlingFotoInKastForm::AFetchExecute()
{
    if (CDSLeerlingFotos->Active() || LEInstelling->GetLookupID() <= 0)
        return;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const bool jaar = RBJaar->isChecked();
    CDSLeerlingFotos->ParamByName(S("SC_ID"))->SetValue(LEInstelling->GetLookupID());
    CDSLeerlingFotos->ParamByName(S("BeginDatum"))->SetValue(jaar ? Dbchecks::GetSchooljaarStartFrom(werkdatum) : werkdatum);
    CDSLeerlingFotos->ParamByName(S("EindDatum"))->SetValue(jaar ? Dbchecks::GetSchooljaarEndFrom(werkdatum) : werkdatum);
    CDSLeerlingFotos->Open();
    UpdateActions();
}

void TLeerlingFotoInKastForm::Melding(const QString& line)
{
    MBerichten->appendPlainText(line);
}

// An empty log yields a list with one empty string, not an empty list, because split keeps empty
// parts.
QStringList TLeerlingFotoInKastForm::Meldingen() const
{
    return MBerichten->toPlainText().split(QLatin1Char('\n'));
}

// Bundles what Fotokast needs from the screen: a log writer, the progress bar and a busy switch.
// The callbacks capture this form, so they may not be used after it is destroyed. The switch
// refreshes the actions immediately, both when a run begins and when it ends.
Fotokast::TScherm TLeerlingFotoInKastForm::Scherm()
{
    return {[this](const QString& line) { Melding(line); }, FProgress, [this](bool bezig) {
                bVerwerkenFotos = bezig;
                UpdateActions();
            }};
}

void TLeerlingFotoInKastForm::CDSLeerlingFotosAfterOpen()
{
    // Clearing comes first, so that lines written by Geopend survive and those of an earlier list
    // do not.
    MBerichten->clear();
    Fotokast::Geopend(*CDSLeerlingFotos, *fmFotoMgr, FTeksten, Scherm());
}

// Shared by both directions. The conditions are tested here too because the execute methods are
// public and can be called without going through an enabled action; a call during a run is
// ignored.
void TLeerlingFotoInKastForm::Run(bool naarKast)
{
    if (bVerwerkenFotos || !CDSLeerlingFotos->Active() || CDSLeerlingFotos->IsEmpty())
        return;
    // The LL_ argument matches the prefix of the field names in this dataset.
    Fotokast::Kopieer(*CDSLeerlingFotos, *fmFotoMgr, naarKast, S("LL_"), FTeksten, Scherm());
}

void TLeerlingFotoInKastForm::ACopyToExecute()
{
    Run(true);
}

void TLeerlingFotoInKastForm::ACopyFromExecute()
{
    Run(false);
}
