/*
 * Drives an enrolment as a walk over the pages of a hidden tab widget, from looking up a pupil by
 * birth date and register number to the page that reports the result. Choices bound to look-ups
 * live in FData, a one-row memory dataset that stays in edit state, while names, dates and numbers
 * stay in the edits until they are checked. AVolgendeExecute runs the check of the current page,
 * and that check picks the next page through GaNaar, which prepares a page before showing it; a
 * check that raises therefore leaves the user where they are. LLID tells the pages whether the
 * pupil exists (a positive id) or is new (-1), and FSearchLeerlingResult, FFixedLL,
 * FAlleenInschrRegister and FHBO5 steer the route. ClearWizard must bring this shared state back
 * to its start before another pupil is handled. AVorigeExecute tests the same flags to find the
 * way back.
 */
#include "Frmleerlinginschrijfwizard.h"

#include "Adminprefs.h"
#include "Dlgiwsearchbroerzus.h"
#include "Dlgiwsearchleerling.h"
#include "Dmqumoadmin.h"
#include "Fraselectgemeente.h"
#include "Leerlingutils.h"
#include "Llwizardcomm.h"
#include "checks/Insz.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "devices/Eidcard.h"
#include "Fraiwprintreports.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Searchcontrol.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

// The names under which the server offers its datasets. One name can feed several client datasets:
// the institution list backs both cdsInstelling and CDSInstellingVorig, and the class-group list
// backs one set for this year and one for last year. Separate client datasets keep their own
// current row, parameters and filter, so a Locate in one does not move the other.
constexpr auto cInstellingProvider = "DSPSelectInstellingSchool";
constexpr auto cZoekProvider = "DSPInschrWLeerlingInschrijf";
constexpr auto cGezinProvider = "DSPInschrWizGezin";
constexpr auto cAdresProvider = "DSPInschrWizAdres";
constexpr auto cLeerlingInsertProvider = "DSPLeerlingFiche";
constexpr auto cInschrijfInsertProvider = "DSPLeerlingInUit";
constexpr auto cAdresInsertProvider = "DSPLeerlingAdressen";
constexpr auto cGezinInsertProvider = "DSPLeerlingGezin";
constexpr auto cOpDatumProvider = "DSPInschrijvingOnDate";
constexpr auto cRegisterOpDatumProvider = "DSPInschrInschrijfregisterOnDate";
constexpr auto cSchoolProvider = "DSPSelectSchool";
constexpr auto cVreemdeSchoolProvider = "DSPSelectVreemdeSchool";
constexpr auto cAdmGroepProvider = "DSPSelectAdmGroep";
constexpr auto cISAdmGroepProvider = "DSPSelectISAdmGroep";
constexpr auto cKlasGroepProvider = "DSPInschrSelectKlasGroep";
constexpr auto cVakkenPakketProvider = "DSPInschrVakkenPakket";
constexpr auto cNationaliteitProvider = "DSPSelectNationaliteit";
constexpr auto cDefaultFieldsProvider = "DSPUserDefValues";
constexpr auto cVestigingsplaatsProvider = "DSPSelectVPPerIS";
constexpr auto cVPWeigeringProvider = "DSPSelectVPDiscimusSchool";
// The register page's server job.
constexpr int cJobInschrijvingsregister = 360;
// The nationality a new pupil starts with.
constexpr auto cBelgischeNationaliteit = "00150";

// The pupil flag bits the wizard shows.
constexpr int cBitSMS = 19;
// These are bit positions, not masks: position 20 stands for the value 1048576 in LL_FLAGS. The
// constants that start with cBit2 count positions in the second column, LL_FLAGS2, so position 3
// there has nothing to do with position 3 of the first column.
constexpr int cBitVaderSMS = 20;
constexpr int cBitMoederSMS = 21;
constexpr int cBitEmail = 24;
constexpr int cBitVaderEmail = 25;
constexpr int cBitMoederEmail = 26;
constexpr int cBitVoogdEmail = 27;
constexpr int cBitElektronischeFactuur = 28;
constexpr int cBit2VoogdSMS = 3;
constexpr int cBit2GeenVoornaam = 4;

// The separator of the e-mail and mobile-number messages.
constexpr auto cMeldingScheiding = "\n\r";

// The shift binds tighter than the mask, so the expression reads as (flags >> bit) & 1. With flags
// 524288, which is 1 shifted left 19 times, bit 19 gives true and bit 20 gives false. An empty
// flags column has to reach this as 0 to read as no flags set.
bool Bit(int flags, int bit)
{
    return (flags >> bit & 1) != 0;
}

// The integer fields of the memory record the look-ups are bound to.
constexpr const char* cDataVelden[] = {
    "gemeente", "GebGemeente", "SchoolVorigJaarFK", "SchoolVorigFK", "AdmGroepFK", "AdmGroepVorigFK",
    "AdmGroepVorigJaarFK", "GemeenteVaderFK", "GemeenteMoederFK", "GemeenteVoogdFK", "GemeenteLastendragerFK",
    "Nationaliteit_FK", "AansprekingLeerling", "AansprekingVader", "AansprekingMoeder", "AansprekingVoogd",
    "AansprekingLastendrager", "Moedertaal", "Thuistaal", "LastendragerType", "TrajectDeelFK"};

// An integer field as an id: -1 when empty.
int IDOf(TField* field)
{
    // Folds a missing field and an empty value into -1, so callers can test for "nothing chosen"
    // with one comparison and can compare two empty references as equal. A stored 0 is not empty
    // and comes back as 0.
    return field == nullptr || field->IsNull() ? -1 : field->AsInteger();
}

// The name becomes the object name of the edit, and that is more than a label:
// EGezinRijksregisternummerExit reads it to find out whose number was left. The parent owns the
// edit, so nobody deletes it by hand.
QLineEdit* NewEdit(QWidget* parent, const char* name)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    return edit;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption)
{
    auto* box = Named<QCheckBox>(S(name), S(caption), parent);
    return box;
}

TQumoDBDateEdit* NewDate(QWidget* parent, const char* name)
{
    auto* edit = Named<TQumoDBDateEdit>(S(name), parent);
    return edit;
}

// Uses FindField instead of FieldByName, so a column the dataset lacks ends up as an empty edit,
// just like a NULL value. Setting the text fires textChanged, so the reactions tied to the edit
// run while a pupil is being loaded.
void SetText(QLineEdit* edit, TDataSet& dataSet, const char* field)
{
    TField* f = dataSet.FindField(S(field));
    edit->setText(f == nullptr || f->IsNull() ? QString() : f->AsString());
}

} // namespace

// --- creation ---------------------------------------------------------------------

TInschrijvingsWizardForm::TInschrijvingsWizardForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Hulpschermen Inschrijfwizard"));
    SetGroup(S("Leerlingen"));
    SetHelpContext(600040);
    SetDefaultBrowserForm(S("TLLHulpBrowseISForm"));
    SetSaveOnPrint(true);

    // The datasets are created before the controls, because the page builders below hand these
    // pointers to look-ups and data sources. A dataset added here must therefore come before
    // BuildControls if a page binds to it.
    cdsInstelling = CreateClientDataSet(S(cInstellingProvider), S("cdsInstelling"));
    cdsInstelling->SetIDField(S("SC_ID"));
    DSInstelling = CreateDataSource(cdsInstelling);
    SetMainDataSource(DSInstelling);
    CDSInstellingVorig = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingVorig"));
    cdsLeerling = CreateClientDataSet(S(cZoekProvider), S("cdsLeerling"));
    cdsLeerling->SetIDField(S("LL_ID"));
    CDSGezin = CreateClientDataSet(S(cGezinProvider), S("CDSGezin"));
    CDSAdres = CreateClientDataSet(S(cAdresProvider), S("CDSAdres"));
    CDSLeerlingInsert = CreateClientDataSet(S(cLeerlingInsertProvider), S("CDSLeerlingInsert"));
    // The hook runs just before the pupil row is posted, which is the moment the row has its LL_ID
    // and can still be changed. CDSLeerlingInsertBeforePost uses that to fill in the photo name.
    CDSLeerlingInsert->BeforePost = [this](TDataSet& dataSet) { CDSLeerlingInsertBeforePost(dataSet); };
    DSInsertedLeerling = CreateDataSource(CDSLeerlingInsert);
    CDSInschrijfInsert = CreateClientDataSet(S(cInschrijfInsertProvider), S("CDSInschrijfInsert"));
    DSInschrijfInsert = CreateDataSource(CDSInschrijfInsert);
    CDSAdresInsert = CreateClientDataSet(S(cAdresInsertProvider), S("CDSAdresInsert"));
    CDSGezinInsert = CreateClientDataSet(S(cGezinInsertProvider), S("CDSGezinInsert"));
    CDSLBISonDate = CreateClientDataSet(S(cOpDatumProvider), S("CDSLBISonDate"));
    DSLBISonDate = CreateDataSource(CDSLBISonDate);
    CDSIROnDate = CreateClientDataSet(S(cRegisterOpDatumProvider), S("CDSIROnDate"));
    CDSSchool = CreateClientDataSet(S(cSchoolProvider), S("CDSSchool"));
    CDSSchool3 = CreateClientDataSet(S(cVreemdeSchoolProvider), S("CDSSchool3"));
    CDSAdmGroep = CreateClientDataSet(S(cAdmGroepProvider), S("CDSAdmGroep"));
    CDSISAdmGroep = CreateClientDataSet(S(cISAdmGroepProvider), S("CDSISAdmGroep"));
    CDSKlasGroep = CreateClientDataSet(S(cKlasGroepProvider), S("CDSKlasGroep"));
    CDSKlasgroepVorigSJ = CreateClientDataSet(S(cKlasGroepProvider), S("CDSKlasgroepVorigSJ"));
    CDSVakkenPakket = CreateClientDataSet(S(cVakkenPakketProvider), S("CDSVakkenPakket"));
    CDSVakkenpakketVorigSJ = CreateClientDataSet(S(cVakkenPakketProvider), S("CDSVakkenpakketVorigSJ"));
    CDSNATIONALITEIT = CreateClientDataSet(S(cNationaliteitProvider), S("CDSNATIONALITEIT"));
    CCDS_LL_NATIONALITEIT_FK = CreateClientDataSet(S(cNationaliteitProvider), S("CCDS_LL_NATIONALITEIT_FK"));
    CDSDefaultFields = CreateClientDataSet(S(cDefaultFieldsProvider), S("CDSDefaultFields"));
    CDSvestigingsplaats = CreateClientDataSet(S(cVestigingsplaatsProvider), S("CDSvestigingsplaats"));
    CDSVPWeigering = CreateClientDataSet(S(cVPWeigeringProvider), S("CDSVPWeigering"));
    CDSAdmgroep2 = CreateClientDataSet(S(cAdmGroepProvider), S("CDSAdmgroep2"));
    // Ordinary education: the groups whose main structure sorts before "316".
    CDSAdmgroep2->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        // This compares text, character by character, and not numbers. "311" passes and "316"
        // itself does not, but "1000" would pass as well, because its first character sorts before
        // "3". An empty code also sorts before "316" and is accepted.
        accept = ds.FieldByName(S("P_CODE"))->AsString() < QLatin1String("316");
    };
    CDSAdmgroep2->SetFiltered(true);
    CDSIRSelOpties = CreateClientDataSet(S("DSPIRSelOpties"), S("CDSIRSelOpties"));
    CDSIRVoorrangsperiodes = CreateClientDataSet(S("DSPIRVoorrangsperiodes"), S("CDSIRVoorrangsperiodes"));
    CDSIRCapaciteiten = CreateClientDataSet(S("DSPInschrCapaciteiten"), S("CDSIRCapaciteiten"));
    DSIRCapaciteiten = CreateDataSource(CDSIRCapaciteiten);
    CDSCheckInschrijfmoment = CreateClientDataSet(S("DSPCheckInschrijfmoment"), S("CDSCheckInschrijfmoment"));
    CDSIRStatus = CreateClientDataSet(S("DSPInschrStatus"), S("CDSIRStatus"));
    DSIRStatus = CreateDataSource(CDSIRStatus);
    CDSSelectVPPerKl = CreateClientDataSet(S("DSPSelectVPPerKl"), S("CDSSelectVPPerKl"));
    // What the run of "Uitvoeren" writes: new rows take their id before the post.
    CDSLeerlingInsert->SetIDField(S("LL_ID"));
    CDSInschrijfInsert->SetIDField(S("IU_ID"));
    CDSAdresInsert->SetIDField(S("LA_ID"));
    CDSCardDefLL = CreateClientDataSet(S("DSPCardDefLL"), S("CDSCardDefLL"));
    CDSCardDefLL->SetIDField(S("CE_ID"));
    CDSSelectCard = CreateClientDataSet(S("DSPSelectCarddef"), S("CDSSelectCard"));
    CDSIRInschrijving = CreateClientDataSet(S("DSPIRInschrijving"), S("CDSIRInschrijving"));
    CDSIRInschrijving->SetIDField(S("IRI_ID"));
    CDSSelectIRI = CreateClientDataSet(S("DSPSelectIRI"), S("CDSSelectIRI"));
    // The calculated fields have to be declared before either dataset is opened, and the look-ups
    // for the class group show TetonenCode, so a set without it would have nothing to display.
    // Both sets share one handler, which works on the dataset it is given and not on a fixed
    // member.
    for (TQumoClientDataSet* klasgroepen : {CDSKlasGroep, CDSKlasgroepVorigSJ}) {
        klasgroepen->AddCalcField(S("tetonen"), TFieldType::ftString, 152);
        klasgroepen->AddCalcField(S("TetonenCode"), TFieldType::ftString, 20);
        klasgroepen->OnCalcFields = [this](TDataSet& ds) { KlasGroepCalcFields(ds); };
    }
    CDSIRCapaciteiten->AddCalcField(S("Plaatsen"), TFieldType::ftString, 30);
    CDSIRCapaciteiten->AddCalcField(S("PlaatsenIndikator"), TFieldType::ftString, 30);
    CDSIRCapaciteiten->AddCalcField(S("PlaatsenNietIndikator"), TFieldType::ftString, 30);
    CDSIRCapaciteiten->OnCalcFields = [this](TDataSet& ds) { CapaciteitenCalcFields(ds); };
    // The memory record and DSData must exist before BuildControls runs, since the look-ups and
    // municipality frames bind to DSData by field name while their page is being built.
    CreateDataRecord();

    // The detail screens of the pupil the run created.
    const struct
    {
        const char* Name;
        const char* Form;
        TDataSource* Master;
    } links[] = {
        {"Fiche", "TLeerlingFicheForm", DSInsertedLeerling},
        {"Inschrijvingen", "TInUitschrijvingForm", DSInsertedLeerling},
        {"Loopbanen", "TLoopbaanForm", DSInsertedLeerling},
        {"Adres", "TLeerlingAdresForm", DSInsertedLeerling},
        {"Gezin", "TLeerlingGezinForm", DSInsertedLeerling},
        {"Vervoer", "TLeerlingVervoerForm", DSInsertedLeerling},
        {"Vrije velden", "TLeerlingVrijveldForm", DSInsertedLeerling},
        {"Verslagen", "TLeerlingVerslagForm", DSInsertedLeerling},
        {"Detail inschrijvingsregister", "TIRLeerlingFicheForm", DSIRStatus},
        {"Leerlingkenmerken", "TleerlingkenmerkenForm", DSInschrijfInsert},
        {"Contracten", "TLeerlingContractForm", DSInschrijfInsert},
        {"Memo", "TLeerlingMemoForm", DSInschrijfInsert},
    };
    // The link is added first and then found again by its name to receive its master. The master
    // decides which row the detail screen follows: the pupil row, the enrolment row or the
    // register status row. A name that is not unique among the links would give the master to the
    // wrong one.
    for (const auto& link : links) {
        AddFormLink(S(link.Name), S(link.Name), S(link.Form));
        FindFormLink(S(link.Name))->MasterSource = link.Master;
    }

    // The id is set to -1 before the handler is attached, so this first assignment triggers
    // nothing. Afterwards a caller that fills in a pupil id makes the wizard adopt that pupil; the
    // test on a positive id keeps a reset to -1 from being taken for a pupil.
    FIRInfo = new TInschrijfRegInfo(this);
    FIRInfo->SetLLID(-1);
    FIRInfo->LLIDChanged = [this](QObject*) {
        if (FIRInfo->LLID() > 0)
            UseLeerling(FIRInfo->LLID());
    };
    // Publishes the info object as a plain QObject pointer in a dynamic property, so code that
    // knows only the form can reach it. The form is its parent and keeps ownership; a reader of
    // the property must not delete it.
    setProperty(Llwizardcomm::IRInfoProperty, QVariant::fromValue<QObject*>(FIRInfo));

    // BuildControls comes first because BuildPrintFrame needs the parent of Overzicht, which is
    // made with the pages, and because the loop below reads the check boxes of the address groups.
    BuildControls();
    BuildKaartControls();
    BuildPrintFrame(Overzicht->parentWidget());
    const std::pair<QCheckBox*, int> adresBoxen[] = {
        {FAdresVader.Check, 2}, {FAdresMoeder.Check, 3}, {FAdresVoogd.Check, 4}};
    for (const auto& [box, kind] : adresBoxen) {
        // The number is copied to a plain local because a structured binding cannot be captured by
        // a lambda before C++20.
        const int soort = kind;
        // Two signals are used on purpose. The clicked signal comes from the user alone, so
        // CBAdresClick does not run when GetAdresGezinFrom ticks the box for a loaded address;
        // toggled also follows setChecked, so ToonAdres keeps the display in step in both cases.
        connect(box, &QCheckBox::clicked, this, Guarded([this, soort] { CBAdresClick(soort); }));
        connect(box, &QCheckBox::toggled, this, [this] { ToonAdres(); });
    }
    // No box has been toggled yet at this point, so the display for the unticked state has to be
    // set once by hand.
    ToonAdres();
}

TInschrijvingsWizardForm::~TInschrijvingsWizardForm() = default;

void TInschrijvingsWizardForm::CreateDataRecord()
{
    // The field definitions must be complete before CreateDataSet, and the change handlers can be
    // attached only afterwards, when the field objects exist. SchoolVorigChange gets its group by
    // reference and reads it at the moment of the change; the groups are filled in later by
    // BuildVorigeLoopbanenPage, so the two school fields must not change before that page is
    // built.
    FData = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FData->SetName(S("data"));
    for (const char* veld : cDataVelden)
        FData->FieldDefs().Add(S(veld), TFieldType::ftInteger);
    FData->CreateDataSet();
    FData->FieldByName(S("LastendragerType"))->OnChange = [this](TField&) { LastendragerTypeChange(); };
    FData->FieldByName(S("AdmGroepFK"))->OnChange = [this](TField&) { AdmGroepFKChange(); };
    FData->FieldByName(S("SchoolVorigFK"))->OnChange = [this](TField&) { SchoolVorigChange(FGroepVorig); };
    FData->FieldByName(S("SchoolVorigJaarFK"))->OnChange = [this](TField&) { SchoolVorigChange(FGroepVorigJaar); };
    DSData = CreateDataSource(FData);
}

void TInschrijvingsWizardForm::InitDataModule()
{
    // The HBO5 form does not ask for the Office 365 link, so the look-up by name below has to cope
    // with finding none. When the link is there, it follows the enrolment row and not the pupil
    // row.
    if (!FHBO5)
        Leerling::Utils::SetOffice365Formlink(this, DMQumo());
    if (TQumoFormLink* office = FindFormLink(S("Office 365")))
        office->MasterSource = DSInschrijfInsert;
}

void TInschrijvingsWizardForm::BuildControls()
{
    // Builds an action around a member function. UpdateActions runs after the handler, so captions
    // and enabled states follow the page the handler has moved to. When a check in the handler
    // raises, UpdateActions is skipped, which fits because the page has not changed either.
    const auto action = [this](const char* name, const char* caption,
                               void (TInschrijvingsWizardForm::*handler)()) {
        auto* a = Named<QAction>(S(name), S(caption), this);
        connect(a, &QAction::triggered, this, Guarded([this, handler] {
                    (this->*handler)();
                    UpdateActions();
                }));
        return a;
    };
    AVolgende = action("AVolgende", "&Volgende", &TInschrijvingsWizardForm::AVolgendeExecute);
    AVorige = action("AVorige", "V&orige", &TInschrijvingsWizardForm::AVorigeExecute);
    AAnnuleren = action("AAnnuleren", "&Leegmaken", &TInschrijvingsWizardForm::AAnnulerenExecute);
    ASearchLeerling = action("ASearchLeerling", "Zoeken", &TInschrijvingsWizardForm::ASearchLeerlingExecute);
    AAddBroerZus = action("AAddBroerZus", "Broer/zus opzoeken", &TInschrijvingsWizardForm::AAddBroerZusExecute);
    ADeleteBroerZus = action("ADeleteBroerZus", "Broer/zus wissen", &TInschrijvingsWizardForm::ADeleteBroerZusExecute);

    Pages = new QTabWidget(this);
    Pages->setObjectName(S("Pages"));
    // The order of these calls is a contract: ActivePage casts the tab index straight to TPage and
    // GaNaar casts the other way. Inserting or moving a page here means changing the enumeration
    // in the same way, or the checks and the route run for the wrong page.
    Pages->addTab(BuildLeerlingPage(), S("Leerling"));
    Pages->addTab(BuildBestaandeLoopbaanPage(), S("Bestaande loopbaan"));
    Pages->addTab(BuildAdresGezinPage(), S("Adres/Gezin "));
    Pages->addTab(BuildVorigeLoopbanenPage(), S("Vorige loopbanen"));
    Pages->addTab(BuildHuidigeLoopbaanPage(), S("Huidige loopbaan"));
    Pages->addTab(BuildInschrijvingsregisterPage(), S("Inschrijvingsregister"));
    Pages->addTab(BuildAanmakenPage(), S("Aanmaken"));
    Pages->addTab(BuildAangemaaktPage(), S("Aangemaakt"));
    // The user moves with the buttons only: the tabs are hidden, and a
    // click on the tab bar counts only on the result page.
    Pages->tabBar()->hide();
    // The filter backs up the hidden bar: eventFilter drops mouse, key and wheel events on it
    // unless the result page is showing.
    Pages->tabBar()->installEventFilter(this);

    PBottom = new QWidget(this);
    PBottom->setObjectName(S("PBottom"));
    auto* knoppen = new QHBoxLayout(PBottom);
    // A QPushButton does not take over the state of an action by itself, so the changed signal
    // copies text and enabled state. That is why UpdateActions can work on the actions and the
    // bottom buttons follow, for example when the caption turns into "Uitvoeren". The
    // default-button mark is not part of an action and is set on the buttons directly.
    const auto button = [this](const char* name, QAction* a) {
        auto* b = Named<QPushButton>(S(name), a->text(), PBottom);
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] {
            b->setText(a->text());
            b->setEnabled(a->isEnabled());
        });
        return b;
    };
    ButAnnuleren = button("ButAnnuleren", AAnnuleren);
    ButVorige = button("ButVorige", AVorige);
    ButVolgende = button("ButVolgende", AVolgende);
    knoppen->addWidget(ButAnnuleren);
    knoppen->addStretch();
    knoppen->addWidget(ButVorige);
    knoppen->addWidget(ButVolgende);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages, 1);
    layout->addWidget(PBottom);
}

QWidget* TInschrijvingsWizardForm::BuildLeerlingPage()
{
    // The page starts without a parent; addTab in BuildControls puts it under the tab widget,
    // which then owns it together with its children.
    auto* page = Named<QWidget>(S("TSLeerling"));
    auto* layout = new QVBoxLayout(page);

    auto* inschrijving = new QGroupBox(S("Inschrijving"), page);
    auto* fi = new QGridLayout(inschrijving);
    DEInschrijfdatum = NewDate(inschrijving, "DEInschrijfdatum");
    DEInschrijfdatum->setToolTip(S("datum waarop de inschrijving begint"));
    // This reacts to the end of the input and not to each keystroke, because the handler reopens
    // datasets on the server for the new date. The birth date below needs both kinds of signal: a
    // light reaction while typing and the check of the register number afterwards.
    connect(DEInschrijfdatum, &QLineEdit::editingFinished, this, Guarded([this] { DEInschrijfdatumChange(); }));
    CBTypeInschrijving = new QComboBox(inschrijving);
    CBTypeInschrijving->setObjectName(S("CBTypeInschrijving"));
    // The value that counts is the item data and not the position. The third item sits at index 2
    // but carries 3, so code has to go through TypeInschrijving and SelectTypeInschrijving and
    // never use the index of the combo as the type.
    CBTypeInschrijving->addItem(S("Gewone inschrijving"), 0);
    CBTypeInschrijving->addItem(S("Internaat inschrijving"), 1);
    CBTypeInschrijving->addItem(S("Ziekenhuisschool inschrijving"), 3);
    // Connected after the items are added: the first addItem selects index 0 and emits the signal,
    // and CBTypeInschrijvingChange would then use LDatumAanmelding, which is created further down.
    connect(CBTypeInschrijving, &QComboBox::currentIndexChanged, this, Guarded([this] { CBTypeInschrijvingChange(); }));
    EInstelling = new TQumoCustomLookupEdit(inschrijving);
    EInstelling->setObjectName(S("EInstelling"));
    // The look-up is keyed on SC_ID, while preferences and registrations identify an institution
    // by IS_ID. Code that sets the institution from either of those first locates the row on IS_ID
    // and then passes on its SC_ID.
    EInstelling->SetLookupDataSet(CDSInstellingVorig, S("SC_ID"), S("IS_NAAMGEBRUIKER"));
    EInstelling->OnChange = [this] { RunUserAction([this] { EInstellingChange(); }); };
    DEDatumAanmelding = NewDate(inschrijving, "DEDatumAanmelding");
    DEDatumAanmelding->setToolTip(S("datum waarop de leerling zich aanmeldt om in te schrijven"));
    ETijdstipAanmelding = NewEdit(inschrijving, "ETijdstipAanmelding");
    ETijdstipAanmelding->setPlaceholderText(S("uu:mm"));
    BNuAanmelden = new QPushButton(S("Nu"), inschrijving);
    BNuAanmelden->setObjectName(S("BNuAanmelden"));
    connect(BNuAanmelden, &QPushButton::clicked, this, Guarded([this] { BNuAanmeldenClick(); }));
    LDatumAanmelding = new QLabel(S("&Aanmelddatum"), inschrijving);
    LDatumAanmelding->setBuddy(DEDatumAanmelding);
    LTijdstipAanmelding = new QLabel(S("Tijdstip"), inschrijving);
    auto* lDatum = new QLabel(S("Inschrijvings&datum"), inschrijving);
    lDatum->setBuddy(DEInschrijfdatum);
    auto* lInstelling = new QLabel(S("&Instelling"), inschrijving);
    lInstelling->setBuddy(EInstelling->Editor());
    fi->addWidget(lDatum, 0, 0);
    fi->addWidget(DEInschrijfdatum, 0, 1);
    fi->addWidget(CBTypeInschrijving, 0, 2, 1, 2);
    fi->addWidget(lInstelling, 1, 0);
    fi->addWidget(EInstelling, 1, 1, 1, 3);
    fi->addWidget(LDatumAanmelding, 2, 0);
    fi->addWidget(DEDatumAanmelding, 2, 1);
    fi->addWidget(LTijdstipAanmelding, 2, 2);
    auto* tijd = new QHBoxLayout;
    tijd->addWidget(ETijdstipAanmelding);
    tijd->addWidget(BNuAanmelden);
    fi->addLayout(tijd, 2, 3);
    layout->addWidget(inschrijving);

    auto* zoeken = new QGroupBox(S("Zoeken"), page);
    auto* fz = new QGridLayout(zoeken);
    EGeboortedatum = NewDate(zoeken, "EGeboortedatum");
    connect(EGeboortedatum, &QLineEdit::textChanged, this, Guarded([this] { EGeboortedatumChange(); }));
    connect(EGeboortedatum, &QLineEdit::editingFinished, this, Guarded([this] { EGeboortedatumExit(); }));
    CBGeboortedatumOngekend = NewCheck(zoeken, "CBGeboortedatumOngekend", "Geboortedatum ongekend");
    connect(CBGeboortedatumOngekend, &QCheckBox::clicked, this, Guarded([this] { CBGeboortedatumOngekendClick(); }));
    ERijksregisternummer = NewEdit(zoeken, "ERijksregisternummer");
    connect(ERijksregisternummer, &QLineEdit::textChanged, this, Guarded([this] { ERijksregisternummerChange(); }));
    connect(ERijksregisternummer, &QLineEdit::editingFinished, this, Guarded([this] { ERijksregisternummerExit(); }));
    CBWeigeringRR = NewCheck(zoeken, "CBWeigeringRR", "Leerling heeft geen RR of weigert RR mee te delen");
    connect(CBWeigeringRR, &QCheckBox::clicked, this, Guarded([this] { CBWeigeringRRClick(); }));
    BZoeken = new QPushButton(S("Zoeken"), zoeken);
    BZoeken->setObjectName(S("BZoeken"));
    connect(BZoeken, &QPushButton::clicked, ASearchLeerling, &QAction::trigger);
    auto* lGeb = new QLabel(S("&Geboortedatum"), zoeken);
    lGeb->setBuddy(EGeboortedatum);
    auto* lRR = new QLabel(S("Ri&jksregisternummer"), zoeken);
    lRR->setBuddy(ERijksregisternummer);
    fz->addWidget(lGeb, 0, 0);
    fz->addWidget(EGeboortedatum, 0, 1);
    fz->addWidget(CBGeboortedatumOngekend, 0, 2);
    fz->addWidget(lRR, 1, 0);
    fz->addWidget(ERijksregisternummer, 1, 1);
    fz->addWidget(CBWeigeringRR, 1, 2);
    fz->addWidget(BZoeken, 0, 3, 2, 1);
    layout->addWidget(zoeken);

    PFixedPersonalia = new QGroupBox(S("Personalia"), page);
    PFixedPersonalia->setObjectName(S("PFixedPersonalia"));
    auto* fp = new QGridLayout(PFixedPersonalia);
    ENaam = NewEdit(PFixedPersonalia, "ENaam");
    EVoornaam = NewEdit(PFixedPersonalia, "EVoornaam");
    CBGeenVoornaam = NewCheck(PFixedPersonalia, "CBGeenVoornaam", "Geen voornaam of voornaam onbekend");
    connect(CBGeenVoornaam, &QCheckBox::clicked, this, Guarded([this] { CBGeenVoornaamClick(); }));
    EAndereVoornamen = NewEdit(PFixedPersonalia, "EAndereVoornamen");
    EGeslacht = new QComboBox(PFixedPersonalia);
    EGeslacht->setObjectName(S("EGeslacht"));
    EGeslacht->setEditable(true);
    // The order matters: HintGebDatumGeslacht uses the sex code from the register number as an
    // index in this list, 0 for M and 1 for V. The items are also added before the signal is
    // connected, so the first selection does not reach EGeslachtChange before LGeslachtTekst
    // exists.
    EGeslacht->addItems({S("M"), S("V")});
    connect(EGeslacht, &QComboBox::currentTextChanged, this, Guarded([this] { EGeslachtChange(); }));
    LGeslacht = new QLabel(S("Ge&slacht"), PFixedPersonalia);
    LGeslacht->setBuddy(EGeslacht);
    LGeslachtTekst = new QLabel(PFixedPersonalia);
    LGeslachtTekst->setObjectName(S("LGeslachtTekst"));
    FraGebGemeente = new TSelectGemeenteFrame(PFixedPersonalia);
    FraGebGemeente->setObjectName(S("FraGebGemeente"));
    // The frame writes the chosen municipality to the field of the memory record. That is why the
    // checks look at FData and not at the frame, and why clearing the field is enough to empty it.
    FraGebGemeente->Bind(DSData, S("GebGemeente"));
    LENAtionaliteit = new TQumoLookupEdit(PFixedPersonalia);
    LENAtionaliteit->setObjectName(S("LENAtionaliteit"));
    LENAtionaliteit->SetLookupDataSet(CCDS_LL_NATIONALITEIT_FK, S("NA_ID"), S("NA_OMSCHRIJVING"));
    LENAtionaliteit->Bind(DSData, S("Nationaliteit_FK"));
    const auto label = [](const char* caption, QWidget* buddy) {
        auto* l = new QLabel(S(caption), buddy->parentWidget());
        l->setBuddy(buddy);
        return l;
    };
    fp->addWidget(label("&Naam", ENaam), 0, 0);
    fp->addWidget(ENaam, 0, 1);
    fp->addWidget(label("Voornaa&m", EVoornaam), 0, 2);
    fp->addWidget(EVoornaam, 0, 3);
    fp->addWidget(CBGeenVoornaam, 1, 3);
    fp->addWidget(new QLabel(S("Andere"), PFixedPersonalia), 2, 0);
    fp->addWidget(EAndereVoornamen, 2, 1);
    fp->addWidget(LGeslacht, 2, 2);
    auto* geslacht = new QHBoxLayout;
    geslacht->addWidget(EGeslacht);
    geslacht->addWidget(LGeslachtTekst);
    fp->addLayout(geslacht, 2, 3);
    fp->addWidget(new QLabel(S("Geboortegemeente"), PFixedPersonalia), 3, 0);
    fp->addWidget(FraGebGemeente, 3, 1);
    fp->addWidget(label("N&ationaliteit", LENAtionaliteit->Editor()), 3, 2);
    fp->addWidget(LENAtionaliteit, 3, 3);
    layout->addWidget(PFixedPersonalia);

    PLeerlingContact = new QGroupBox(S("Contact"), page);
    PLeerlingContact->setObjectName(S("PLeerlingContact"));
    auto* fc = new QGridLayout(PLeerlingContact);
    ELL_Email = NewEdit(PLeerlingContact, "ELL_Email");
    ELL_GSM = NewEdit(PLeerlingContact, "ELL_GSM");
    CBEmailontvanger = NewCheck(PLeerlingContact, "CBEmailontvanger", "Ontvanger e-mail");
    CBSMSOntvanger = NewCheck(PLeerlingContact, "CBSMSOntvanger", "Ontvanger SMS");
    // Ticks the SMS box as soon as there is a number and unticks it when the field becomes empty.
    // Because this also happens when code sets the text, GetBestaandeLeerling has to apply the
    // stored flags after the texts. The e-mail box of the pupil has no such link on this page.
    connect(ELL_GSM, &QLineEdit::textChanged, this,
            [this](const QString& text) { CBSMSOntvanger->setChecked(!text.trimmed().isEmpty()); });
    CBElektronischeFactuur = NewCheck(PLeerlingContact, "CBElektronischeFactuur", "wenst elektronische factuur");
    EBroerZus = NewEdit(PLeerlingContact, "EBroerZus");
    EBroerZus->setReadOnly(true);
    auto* bZoekBZ = Named<QPushButton>(S("BAddBroerZus"), S("Broer/zus opzoeken"), PLeerlingContact);
    connect(bZoekBZ, &QPushButton::clicked, AAddBroerZus, &QAction::trigger);
    BDeleteBroerZus = new QPushButton(S("Broer/zus wissen"), PLeerlingContact);
    BDeleteBroerZus->setObjectName(S("BDeleteBroerZus"));
    connect(BDeleteBroerZus, &QPushButton::clicked, ADeleteBroerZus, &QAction::trigger);
    fc->addWidget(new QLabel(S("E-mail"), PLeerlingContact), 0, 0);
    fc->addWidget(ELL_Email, 0, 1);
    fc->addWidget(CBEmailontvanger, 0, 2);
    fc->addWidget(new QLabel(S("GSM"), PLeerlingContact), 1, 0);
    fc->addWidget(ELL_GSM, 1, 1);
    fc->addWidget(CBSMSOntvanger, 1, 2);
    fc->addWidget(CBElektronischeFactuur, 2, 1);
    fc->addWidget(new QLabel(S("Broer/zus"), PLeerlingContact), 3, 0);
    fc->addWidget(EBroerZus, 3, 1);
    auto* bz = new QHBoxLayout;
    bz->addWidget(bZoekBZ);
    bz->addWidget(BDeleteBroerZus);
    fc->addLayout(bz, 3, 2);
    layout->addWidget(PLeerlingContact);
    layout->addStretch();
    return page;
}

QWidget* TInschrijvingsWizardForm::BuildBestaandeLoopbaanPage()
{
    auto* page = Named<QWidget>(S("TSBestaandeLoopbaan"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(S("Er bestaat reeds een inuit en loopbaan voor deze leerling in de gekozen school."), page));
    LBestaandeLoopbaan = new QLabel(page);
    LBestaandeLoopbaan->setObjectName(S("LBestaandeLoopbaan"));
    layout->addWidget(LBestaandeLoopbaan);
    layout->addWidget(new QLabel(S("Wat wilt u doen ?"), page));
    RBIRNieuweLB = new QRadioButton(
        S("Een nieuw record aanmaken in het inschrijvingsregister voor een andere adm. groep/vestigingscombinatie"), page);
    RBIRNieuweLB->setObjectName(S("RBIRNieuweLB"));
    RBIRVoorLB = new QRadioButton(S("Een inschrijvingsregister record aanmaken voor deze loopbaan"), page);
    RBIRVoorLB->setObjectName(S("RBIRVoorLB"));
    RBZetGerealiseerd = new QRadioButton(S("De leerling een status gerealiseerd geven"), page);
    RBZetGerealiseerd->setObjectName(S("RBZetGerealiseerd"));
    // The three buttons share the page as their parent, which makes them exclude each other
    // without a button group. CheckBestaandeInschrijfreg shows either the second or the third one,
    // depending on whether the register already has a row for this career.
    for (QRadioButton* rb : {RBIRNieuweLB, RBIRVoorLB, RBZetGerealiseerd})
        layout->addWidget(rb);
    layout->addWidget(new QLabel(S("Sluit de inschrijfwizard en gebruik leerling in klas plaatsen als u geen wijzigingen in "
                                   "het inschrijvingsregister wilt maken."),
                                 page));
    layout->addStretch();
    return page;
}

QWidget* TInschrijvingsWizardForm::BuildAdresGezinPage()
{
    auto* page = Named<QWidget>(S("TSAdresGezin"));
    auto* layout = new QVBoxLayout(page);
    GezinPages = new QTabWidget(page);
    GezinPages->setObjectName(S("GezinPages"));
    layout->addWidget(GezinPages);

    // Official address and family.
    auto* officieel = new QWidget;
    auto* lo = new QVBoxLayout(officieel);
    GBGezinsgegevens = new QGroupBox(S("Gezinsgegevens"), officieel);
    GBGezinsgegevens->setObjectName(S("GBGezinsgegevens"));
    auto* fg = new QGridLayout(GBGezinsgegevens);
    // Builds one column of five edits and hands them back through references to the member
    // pointers. The prefix goes into the object names: "Vader" gives the label "LVader", which
    // QumoDBFormShow looks up to replace its caption, and "EVaderRijksregisternummer", from which
    // the exit handler derives its message.
    const auto persoon = [&](int kolom, const char* titel, const char* prefix, QLineEdit*& naam,
                             QLineEdit*& voornaam, QLineEdit*& email, QLineEdit*& gsm, QLineEdit*& rr) {
        auto* label = Named<QLabel>(S("L") + S(prefix), S(titel), GBGezinsgegevens);
        fg->addWidget(label, 0, kolom);
        // The joined string is a temporary that lives until the end of the full expression, so its
        // c_str() stays valid during the call to NewEdit and no longer.
        naam = NewEdit(GBGezinsgegevens, (std::string("E") + prefix + "Naam").c_str());
        voornaam = NewEdit(GBGezinsgegevens, (std::string("E") + prefix + "Voornaam").c_str());
        email = NewEdit(GBGezinsgegevens, (std::string("E") + prefix + "Email").c_str());
        gsm = NewEdit(GBGezinsgegevens, (std::string("E") + prefix + "GSM").c_str());
        rr = NewEdit(GBGezinsgegevens, (std::string("E") + prefix + "Rijksregisternummer").c_str());
        int rij = 1;
        for (QLineEdit* e : {naam, voornaam, email, gsm, rr})
            fg->addWidget(e, rij++, kolom);
        // The pointer is copied into a local because rr is a reference parameter; the lambda then
        // holds the edit itself and does not depend on the parameter after the call has ended.
        QLineEdit* rrEdit = rr;
        connect(rr, &QLineEdit::editingFinished, this, Guarded([this, rrEdit] { EGezinRijksregisternummerExit(rrEdit); }));
    };
    // Row 0 belongs to the column titles. The five captions start at row 1 and must keep the order
    // of the list inside the lambda above, since caption and edit meet only through their row
    // number.
    int rij = 1;
    for (const char* titel : {"Naam", "Voornaam", "E-mail", "GSM", "Rijksregisternr"})
        fg->addWidget(new QLabel(S(titel), GBGezinsgegevens), rij++, 0);
    persoon(1, "VADER", "Vader", EVaderNaam, EVaderVoornaam, EVaderEmail, EVaderGSM, EVaderRijksregisternummer);
    persoon(2, "MOEDER", "Moeder", EMoederNaam, EMoederVoornaam, EMoederEmail, EMoederGSM, EMoederRijksregisternummer);
    persoon(3, "VOOGD", "Voogd", EVoogdNaam, EVoogdVoornaam, EVoogdEmail, EVoogdGSM, EVoogdRijksregisternummer);
    CBVaderEmailontvanger = NewCheck(GBGezinsgegevens, "CBVaderEmailontvanger", "Ontvanger e-mail");
    CBVaderSMSOntvanger = NewCheck(GBGezinsgegevens, "CBVaderSMSOntvanger", "Ontvanger SMS");
    CBMoederEmailOntvanger = NewCheck(GBGezinsgegevens, "CBMoederEmailOntvanger", "Ontvanger e-mail");
    CBMoederSMSOntvanger = NewCheck(GBGezinsgegevens, "CBMoederSMSOntvanger", "Ontvanger SMS");
    CBVoogdEmailOntvanger = NewCheck(GBGezinsgegevens, "CBVoogdEmailOntvanger", "Ontvanger e-mail");
    CBVoogdSMSOntvanger = NewCheck(GBGezinsgegevens, "CBVoogdSMSOntvanger", "Ontvanger SMS");
    fg->addWidget(CBVaderEmailontvanger, 6, 1);
    fg->addWidget(CBVaderSMSOntvanger, 7, 1);
    fg->addWidget(CBMoederEmailOntvanger, 6, 2);
    fg->addWidget(CBMoederSMSOntvanger, 7, 2);
    fg->addWidget(CBVoogdEmailOntvanger, 6, 3);
    fg->addWidget(CBVoogdSMSOntvanger, 7, 3);
    // A recipient box follows its field.
    const std::pair<QLineEdit*, QCheckBox*> volgen[] = {
        {EVaderEmail, CBVaderEmailontvanger}, {EVaderGSM, CBVaderSMSOntvanger},
        {EMoederEmail, CBMoederEmailOntvanger}, {EMoederGSM, CBMoederSMSOntvanger},
        {EVoogdEmail, CBVoogdEmailOntvanger}, {EVoogdGSM, CBVoogdSMSOntvanger}};
    for (const auto& [edit, box] : volgen) {
        // As with the address boxes, the box is copied to a plain local so the lambda can capture
        // it. The capture holds the pointer only; the box and the edit share a parent, so they go
        // together.
        QCheckBox* ontvanger = box;
        connect(edit, &QLineEdit::textChanged, this,
                [ontvanger](const QString& text) { ontvanger->setChecked(!text.trimmed().isEmpty()); });
    }
    LEOuder1Relatie = new TQumoParamLookupCombo(GBGezinsgegevens);
    LEOuder1Relatie->setObjectName(S("LEOuder1Relatie"));
    LEOuder2Relatie = new TQumoParamLookupCombo(GBGezinsgegevens);
    LEOuder2Relatie->setObjectName(S("LEOuder2Relatie"));
    LEMoedertaal = new TQumoParamLookupCombo(GBGezinsgegevens);
    LEMoedertaal->setObjectName(S("LEMoedertaal"));
    LEThuistaal = new TQumoParamLookupCombo(GBGezinsgegevens);
    LEThuistaal->setObjectName(S("LEThuistaal"));
    fg->addWidget(new QLabel(S("Relatie"), GBGezinsgegevens), 8, 0);
    fg->addWidget(LEOuder1Relatie, 8, 1);
    fg->addWidget(LEOuder2Relatie, 8, 2);
    fg->addWidget(new QLabel(S("Moedertaal"), GBGezinsgegevens), 9, 0);
    fg->addWidget(LEMoedertaal, 9, 1);
    fg->addWidget(new QLabel(S("Thuistaal"), GBGezinsgegevens), 9, 2);
    fg->addWidget(LEThuistaal, 9, 3);
    lo->addWidget(GBGezinsgegevens);

    GBOfficieelAdres = new QGroupBox(S("Officieel adres"), officieel);
    GBOfficieelAdres->setObjectName(S("GBOfficieelAdres"));
    auto* fa = new QGridLayout(GBOfficieelAdres);
    EStraat = NewEdit(GBOfficieelAdres, "EStraat");
    ENummer = NewEdit(GBOfficieelAdres, "ENummer");
    EBus = NewEdit(GBOfficieelAdres, "EBus");
    ETelefoon = NewEdit(GBOfficieelAdres, "ETelefoon");
    ENaamOpAdres = NewEdit(GBOfficieelAdres, "ENaamOpAdres");
    FraGemeente = new TSelectGemeenteFrame(GBOfficieelAdres);
    FraGemeente->setObjectName(S("FraGemeente"));
    FraGemeente->Bind(DSData, S("gemeente"));
    LEAansprekingLeerling = new TQumoParamLookupCombo(GBOfficieelAdres);
    LEAansprekingLeerling->setObjectName(S("LEAansprekingLeerling"));
    fa->addWidget(new QLabel(S("Straat"), GBOfficieelAdres), 0, 0);
    fa->addWidget(EStraat, 0, 1);
    fa->addWidget(new QLabel(S("Nr"), GBOfficieelAdres), 0, 2);
    fa->addWidget(ENummer, 0, 3);
    fa->addWidget(new QLabel(S("Bus"), GBOfficieelAdres), 0, 4);
    fa->addWidget(EBus, 0, 5);
    fa->addWidget(new QLabel(S("Gemeente"), GBOfficieelAdres), 1, 0);
    fa->addWidget(FraGemeente, 1, 1, 1, 5);
    fa->addWidget(new QLabel(S("Telefoon"), GBOfficieelAdres), 2, 0);
    fa->addWidget(ETelefoon, 2, 1);
    fa->addWidget(new QLabel(S("Aanspreking"), GBOfficieelAdres), 3, 0);
    fa->addWidget(LEAansprekingLeerling, 3, 1);
    fa->addWidget(new QLabel(S("Naam op adres"), GBOfficieelAdres), 3, 2);
    fa->addWidget(ENaamOpAdres, 3, 3, 1, 3);
    lo->addWidget(GBOfficieelAdres);
    lo->addStretch();
    GezinPages->addTab(officieel, S("Officieel adres en gezin"));

    // The other addresses of father, mother and guardian.
    const auto anderAdres = [this](QWidget* parent, const char* naam, const char* titel, const char* veld, bool check) {
        // Returns the widgets of one address group as a small struct of pointers, owned by the box
        // and not by the struct. The group of the payer is made without a check box, so its Check
        // stays null, and GetAdresGezinFrom and ClearGezinData test for that before they touch it.
        TAnderAdres adres;
        adres.Box = Named<QGroupBox>(S("GB") + S(naam), S(titel), parent);
        auto* fb = new QGridLayout(adres.Box);
        if (check) {
            adres.Check = Named<QCheckBox>(S("CB") + S(naam), S(titel), adres.Box);
            fb->addWidget(adres.Check, 0, 0, 1, 2);
        }
        adres.Straat = NewEdit(adres.Box, (std::string("EStraat") + naam).c_str());
        adres.Nummer = NewEdit(adres.Box, (std::string("ENummer") + naam).c_str());
        adres.Bus = NewEdit(adres.Box, (std::string("EBus") + naam).c_str());
        adres.Telefoon = NewEdit(adres.Box, (std::string("ETelefoon") + naam).c_str());
        adres.Gemeente = Named<TSelectGemeenteFrame>(S("FraGemeente") + S(naam), adres.Box);
        adres.Gemeente->Bind(DSData, S(veld));
        fb->addWidget(new QLabel(S("Straat, nr, bus"), adres.Box), 1, 0);
        auto* straat = new QHBoxLayout;
        straat->addWidget(adres.Straat, 3);
        straat->addWidget(adres.Nummer, 1);
        straat->addWidget(adres.Bus, 1);
        fb->addLayout(straat, 1, 1);
        fb->addWidget(new QLabel(S("Gemeente"), adres.Box), 2, 0);
        fb->addWidget(adres.Gemeente, 2, 1);
        fb->addWidget(new QLabel(S("Telefoon"), adres.Box), 3, 0);
        fb->addWidget(adres.Telefoon, 3, 1);
        return adres;
    };
    auto* andere = new QWidget;
    auto* la = new QVBoxLayout(andere);
    FAdresVader = anderAdres(andere, "AdresVader", "Ander adres vader", "GemeenteVaderFK", true);
    FAdresMoeder = anderAdres(andere, "AdresMoeder", "Ander adres moeder", "GemeenteMoederFK", true);
    FAdresVoogd = anderAdres(andere, "AdresVoogd", "Ander adres voogd", "GemeenteVoogdFK", true);
    for (const TAnderAdres* adres : {&FAdresVader, &FAdresMoeder, &FAdresVoogd})
        la->addWidget(adres->Box);
    la->addStretch();
    GezinPages->addTab(andere, S("Andere  adressen"));

    // The person who bears the costs.
    auto* lasten = new QWidget;
    auto* ll = new QVBoxLayout(lasten);
    auto* type = new QHBoxLayout;
    LELastendragerType = new TQumoParamLookupCombo(lasten);
    LELastendragerType->setObjectName(S("LELastendragerType"));
    type->addWidget(new QLabel(S("Type"), lasten));
    type->addWidget(LELastendragerType, 1);
    ll->addLayout(type);
    auto* persoonLasten = new QGridLayout;
    ELastendragerNaam = NewEdit(lasten, "ELastendragerNaam");
    ELastendragerVoornaam = NewEdit(lasten, "ELastendragerVoornaam");
    ELastendragerRijksregisternummer = NewEdit(lasten, "ELastendragerRijksregisternummer");
    LEAansprekingLastendrager = new TQumoParamLookupCombo(lasten);
    LEAansprekingLastendrager->setObjectName(S("LEAansprekingLastendrager"));
    persoonLasten->addWidget(new QLabel(S("Naam"), lasten), 0, 0);
    persoonLasten->addWidget(ELastendragerNaam, 0, 1);
    persoonLasten->addWidget(new QLabel(S("Voornaam"), lasten), 0, 2);
    persoonLasten->addWidget(ELastendragerVoornaam, 0, 3);
    persoonLasten->addWidget(new QLabel(S("Rijksregisternr"), lasten), 1, 0);
    persoonLasten->addWidget(ELastendragerRijksregisternummer, 1, 1);
    persoonLasten->addWidget(new QLabel(S("Aanspreking"), lasten), 1, 2);
    persoonLasten->addWidget(LEAansprekingLastendrager, 1, 3);
    ll->addLayout(persoonLasten);
    FAdresLastendrager = anderAdres(lasten, "AdresLastendrager", "Adres lastendrager", "GemeenteLastendragerFK", false);
    ll->addWidget(FAdresLastendrager.Box);
    auto* coOuder = new QHBoxLayout;
    CBCoOuderschap = NewCheck(lasten, "CBCoOuderschap", "Co-ouderschap voor ");
    ECoOuderschap = NewEdit(lasten, "ECoOuderschap");
    coOuder->addWidget(CBCoOuderschap);
    coOuder->addWidget(ECoOuderschap);
    coOuder->addWidget(new QLabel(S("%"), lasten));
    coOuder->addStretch();
    ll->addLayout(coOuder);
    ll->addStretch();
    // The percentage can be typed only while the box is both ticked and enabled, so this runs on a
    // tick, on a change of tab and from LastendragerTypeChange, which enables or disables the box.
    connect(CBCoOuderschap, &QCheckBox::toggled, this, [this] { UpdateCoOuderschap(); });
    GezinPages->addTab(lasten, S("Lastendrager (attest kinderopvang)"));
    connect(GezinPages, &QTabWidget::currentChanged, this, [this] { UpdateCoOuderschap(); });

    // The code tables of the page and the salutation each starts with.
    LEOuder1Relatie->SetParamType(S("LLOR"));
    // The two relation look-ups get a parameter type but are not bound to FData. Their values are
    // set with SetLookupID, so clearing the memory record does not empty them and ClearGezinData
    // resets them to -1 itself.
    LEOuder2Relatie->SetParamType(S("LLOR"));
    LEMoedertaal->SetParamType(S("MOET"));
    LEMoedertaal->Bind(DSData, S("Moedertaal"));
    LEThuistaal->SetParamType(S("MOET"));
    LEThuistaal->Bind(DSData, S("Thuistaal"));
    LEAansprekingLeerling->SetParamType(S("AANS"));
    LEAansprekingLeerling->Bind(DSData, S("AansprekingLeerling"));
    LEAansprekingLastendrager->SetParamType(S("AANS"));
    LEAansprekingLastendrager->Bind(DSData, S("AansprekingLastendrager"));
    LELastendragerType->SetParamType(S("LDTP"));
    LELastendragerType->Bind(DSData, S("LastendragerType"));
    return page;
}

QWidget* TInschrijvingsWizardForm::BuildVorigeLoopbanenPage()
{
    auto* page = Named<QWidget>(S("TSVorigeLoopbanen"));
    auto* layout = new QVBoxLayout(page);
    // Builds the group for the start of this school year and the one for last year from the same
    // code. The group record keeps the dataset and field names that differ, so PrepareGroep and
    // the reactions can work on whichever group they are handed.
    const auto groep = [&](TVorigeGroep& g, bool vorigJaar, const char* titel, const char* suffix,
                           const char* schoolVeld, const char* admVeld) {
        // The suffix is empty for this year and "Jaar" for last year, so "EInstellingVorig"
        // becomes "EInstellingVorigJaar". Where the two names do not follow that pattern they are
        // written out in full below.
        const auto naam = [suffix](const char* basis) { return S(basis) + S(suffix); };
        g.VorigJaar = vorigJaar;
        g.SchoolVeld = schoolVeld;
        g.AdmVeld = admVeld;
        // The groups use different datasets, because their class groups and packages belong to
        // different school years. With one shared set, preparing one group would replace the list
        // behind the choice of the other.
        g.KlasGroepen = vorigJaar ? CDSKlasgroepVorigSJ : CDSKlasGroep;
        g.Pakketten = vorigJaar ? CDSVakkenpakketVorigSJ : CDSVakkenPakket;
        auto* box = new QGroupBox(S(titel), page);
        g.Box = box;
        auto* f = new QFormLayout(box);
        g.Instelling = Named<TQumoCustomLookupEdit>(naam("EInstellingVorig"), box);
        g.Instelling->SetLookupDataSet(CDSInstellingVorig, S("SC_ID"), S("IS_NAAMGEBRUIKER"));
        g.School = Named<TQumoLookupEdit>(vorigJaar ? S("ESchoolVorigJaar") : S("ESchoolvorig"), box);
        g.School->SetLookupDataSet(CDSSchool, S("SC_ID"), S("SC_INSTELLINGSNUMMER"));
        g.School->Bind(DSData, S(schoolVeld));
        g.SchoolNaam = Named<QLabel>(naam("LSchoolNaamVorig"), box);
        g.Van = NewDate(box, vorigJaar ? "EDatumVanVorigJaar" : "EDatumVanVorig");
        g.Tot = NewDate(box, vorigJaar ? "EDatumTotVorigJaar" : "EDatumTotVorig");
        // The end date is not typed; CalculateVorigen derives it from the enrolment date and sets
        // it on both groups.
        g.Tot->setReadOnly(true);
        g.AdmGroep = Named<TQumoLookupEdit>(vorigJaar ? S("EAdmGroepVorigJaar") : S("EAdmGroepVorig"), box);
        g.AdmGroep->SetLookupDataSet(CDSAdmGroep, S("AG_ID"), S("AG_CODE"));
        g.AdmGroep->Bind(DSData, S(admVeld));
        g.Klas =
            Named<TQumoCustomLookupEdit>(vorigJaar ? S("EKlasgroepVorigJaar") : S("EKlasGroepVorig"), box);
        g.Klas->SetLookupDataSet(g.KlasGroepen, S("KG_ID"), S("TetonenCode"));
        g.Pakket = Named<TQumoCustomLookupEdit>(
            vorigJaar ? S("EVakkenPakketVorigJaar") : S("EVakkenPakketVorig"), box);
        g.Pakket->SetLookupDataSet(g.Pakketten, S("VK_ID"), S("VK_CODE"));
        g.KlasLabel = Named<QLabel>(naam("LKlasVorig"), S("Klas"), box);
        g.PakketLabel = Named<QLabel>(naam("LVakkenPakketVorig"), S("Vakkenpakke&t"), box);
        f->addRow(S("School in databank"), g.Instelling);
        auto* school = new QHBoxLayout;
        school->addWidget(g.School);
        school->addWidget(g.SchoolNaam, 1);
        f->addRow(S("Vreemde s&chool"), school);
        if (!vorigJaar) {
            CBZelfdeAlsVorigJaar = NewCheck(box, "CBZelfdeAlsVorigJaar", "Gebruik de&zelfde inschrijving als vorig schooljaar");
            f->addRow(QString(), CBZelfdeAlsVorigJaar);
        }
        f->addRow(S("Beg&indatum"), g.Van);
        f->addRow(S("Einddat&um"), g.Tot);
        f->addRow(S("Adm groe&p"), g.AdmGroep);
        f->addRow(g.KlasLabel, g.Klas);
        f->addRow(g.PakketLabel, g.Pakket);
        layout->addWidget(box);
        // Each reaction prepares the group again; FIdle keeps them from
        // running each other.
        TVorigeGroep* pg = &g;
        // The captured pointer refers to a member of the form, not to a local, so it stays valid
        // for as long as the widgets can fire. This reaction does not test FIdle here, unlike the
        // three below.
        g.Instelling->OnChange = [this, pg] { InstellingVorigChange(*pg); };
        // FIdle is true when reactions may run. It is lowered around PrepareGroep because
        // preparing the group changes the class and package look-ups, and their own reactions
        // would otherwise start in the middle of it. GaNaar lowers the same flag when it prepares
        // both groups.
        connect(g.Van, &QLineEdit::textChanged, this, [this, pg] {
            if (!FIdle)
                return;
            FIdle = false;
            PrepareGroep(*pg);
            FIdle = true;
        });
        g.Klas->OnChange = [this, pg] {
            if (FIdle)
                CheckKlasGroep(pg->Klas, pg->Pakket);
        };
        // The choices cascade: a class group is passed on together with the package look-up, and a
        // package together with the administrative group and its field in FData. AdmVeld names the
        // right field for the group, so last year's choice does not end up in this year's field.
        g.Pakket->OnChange = [this, pg] {
            if (FIdle)
                CheckAdmGroep(pg->Pakket, pg->AdmGroep, FData->FieldByName(S(pg->AdmVeld)));
        };
    };
    groep(FGroepVorig, false, "Begin schooljaar", "", "SchoolVorigFK", "AdmGroepVorigFK");
    groep(FGroepVorigJaar, true, "Vorig schooljaar", "Jaar", "SchoolVorigJaarFK", "AdmGroepVorigJaarFK");
    // These members are second names for the widgets inside the two group records, not separate
    // widgets. The checks use them by name, while the shared code goes through the group; either
    // way the same edit is read.
    PBeginSchooljaar = FGroepVorig.Box;
    PBeginSchooljaar->setObjectName(S("PBeginSchooljaar"));
    EInstellingVorig = FGroepVorig.Instelling;
    ESchoolvorig = FGroepVorig.School;
    EDatumVanVorig = FGroepVorig.Van;
    EDatumTotVorig = FGroepVorig.Tot;
    EAdmGroepVorig = FGroepVorig.AdmGroep;
    EInstellingVorigJaar = FGroepVorigJaar.Instelling;
    ESchoolVorigJaar = FGroepVorigJaar.School;
    EDatumVanVorigJaar = FGroepVorigJaar.Van;
    EDatumTotVorigJaar = FGroepVorigJaar.Tot;
    EAdmGroepVorigJaar = FGroepVorigJaar.AdmGroep;
    connect(CBZelfdeAlsVorigJaar, &QCheckBox::clicked, this, Guarded([this] { CBZelfdeAlsVorigJaarClick(); }));
    layout->addStretch();
    return page;
}

QWidget* TInschrijvingsWizardForm::BuildAanmakenPage()
{
    auto* page = Named<QWidget>(S("TSAanmaken"));
    auto* layout = new QVBoxLayout(page);
    // BuildPrintFrame takes the parent of this text, which is the page, as the place for its own
    // controls. The text is read-only because ToonOverzicht fills it.
    Overzicht = new QPlainTextEdit(page);
    Overzicht->setObjectName(S("Overzicht"));
    Overzicht->setReadOnly(true);
    layout->addWidget(Overzicht);
    return page;
}

QWidget* TInschrijvingsWizardForm::BuildAangemaaktPage()
{
    auto* page = Named<QWidget>(S("TSAangemaakt"));
    auto* layout = new QVBoxLayout(page);
    LResultaat = new QLabel(page);
    LResultaat->setObjectName(S("LResultaat"));
    LResultaat->setWordWrap(true);
    layout->addWidget(LResultaat);
    // Linking a chip card to the pupil the run made.
    BMiFare = new QPushButton(S("MiFare kaart"), page);
    BMiFare->setObjectName(S("BMiFare"));
    BMiFare->setEnabled(false);
    layout->addWidget(BMiFare);
    layout->addStretch();
    return page;
}

// --- properties -------------------------------------------------------------------

void TInschrijvingsWizardForm::UseLeerling(int llID)
{
    // Fixes the pupil from outside. FFixedLL then has several effects: ClearWizard(false) keeps
    // the pupil and opens its row, CheckIngaveData skips the personal-data check, and
    // QumoDBFormAfterOpenDatasets searches for the pupil at once. A full clear releases it.
    LLID = llID;
    FFixedLL = true;
}

bool TInschrijvingsWizardForm::HeeftIRInfo() const
{
    // A registration counts only when it names a pupil. The answer changes when ClearWizard resets
    // the id to -1, so code that depends on it has to take the order of that method into account.
    return FIRInfo != nullptr && FIRInfo->LLID() > 0;
}

bool TInschrijvingsWizardForm::GetFormulier(int nummer) const
{
    // Forms are numbered from 1 while the list starts at 0: number 1 reads element 0, and with
    // three forms number 3 reads element 2. Number 0 or 4 then gives false instead of reading
    // outside the list.
    return nummer >= 1 && nummer <= FFormulieren.size() && FFormulieren.at(nummer - 1);
}

void TInschrijvingsWizardForm::SetFormulier(int nummer, bool value)
{
    // A number outside 1 to the size of the list is ignored without a message, so the list must
    // have its size before values are set.
    if (nummer >= 1 && nummer <= FFormulieren.size())
        FFormulieren[nummer - 1] = value;
}

void TInschrijvingsWizardForm::SetPrintExtraReports(bool value)
{
    FPrintExtraReports = value;
}

TInschrijvingsWizardForm::TPage TInschrijvingsWizardForm::ActivePage() const
{
    // Relies on the tabs having been added in the order of TPage. The values are also compared
    // with < and > elsewhere, so the order has meaning beyond the index.
    return static_cast<TPage>(Pages->currentIndex());
}

int TInschrijvingsWizardForm::TypeInschrijving() const
{
    // With no item selected the data is invalid and the result is -1. That value matches none of
    // the types, so such a state is treated as a type without a required registration moment.
    const QVariant data = CBTypeInschrijving->currentData();
    return data.isValid() ? data.toInt() : -1;
}

int TInschrijvingsWizardForm::GetCarriere(int typeInschrijving)
{
    // Translates the type of the combo to the number stored in IU_CARRIERE: 1 becomes 2, 2 becomes
    // 4 and 3 becomes 5. Type 0 and the -1 of an empty combo both give 1.
    // CheckExistingInschrijving compares the result with the stored value, so the raw type must
    // not be used there.
    switch (typeInschrijving) {
    case 1:
        return 2;
    case 2:
        return 4;
    case 3:
        return 5;
    default:
        return 1;
    }
}

bool TInschrijvingsWizardForm::TabChangeAllowed() const
{
    return ActivePage() == pgAangemaakt;
}

int TInschrijvingsWizardForm::AanmakenHBO5(int iuID)
{
    Q_UNUSED(iuID);
    return -1;
}

bool TInschrijvingsWizardForm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true stops the event, so the tab bar never sees it. Only input is stopped;
    // painting, resizing and the like still go to the base class, and on the result page input
    // passes as well.
    if (watched == Pages->tabBar() && !TabChangeAllowed()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            return true;
        default:
            break;
        }
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// --- lifecycle --------------------------------------------------------------------

void TInschrijvingsWizardForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A widget gets a show event every time it becomes visible again, for example after a switch
    // of tab. The start-up work clears the wizard, so running it twice would wipe what the user
    // has entered. The flag is raised before the work starts, so a failure in it does not cause a
    // second run either.
    if (FShown)
        return;
    FShown = true;
    RunUserAction([this] {
        QumoDBFormShow();
        QumoDBFormAfterOpenDatasets();
        UpdateActions();
    });
}

void TInschrijvingsWizardForm::QumoDBFormShow()
{
    // The lists are opened before ClearWizard because that method already locates the preferred
    // institution in CDSInstellingVorig. A list that is open from elsewhere is left as it is.
    for (TQumoClientDataSet* ds : {cdsInstelling, CDSInstellingVorig, CDSSchool, CDSSchool3, CDSAdmGroep})
        if (!ds->Active())
            ds->Open();
    CDSNATIONALITEIT->Open();
    // Has to be known before ClearWizard, which puts it in the nationality field. When the code is
    // not in the list it stays -1 and ClearWizard leaves the nationality empty.
    FDefaultNationaliteit = -1;
    if (CDSNATIONALITEIT->Locate(S("NA_NISCODE"), S(cBelgischeNationaliteit)))
        FDefaultNationaliteit = CDSNATIONALITEIT->FieldByName(S("NA_ID"))->AsInteger();
    CCDS_LL_NATIONALITEIT_FK->Open();
    // The argument false keeps a pupil or registration that was handed over before the form was
    // shown; true would drop it.
    ClearWizard(false);
    ApplySettings();
    Errors.clear();
    FIdle = true;
    if (FKnoppenBovenaan) {
        // The cast is valid because BuildControls installs a QVBoxLayout on the form. The panel is
        // taken out and put in again at index 0, above the pages; it stays a child of the form all
        // the while.
        auto* layout = static_cast<QVBoxLayout*>(this->layout());
        layout->removeWidget(PBottom);
        layout->insertWidget(0, PBottom);
    }
    CBTypeInschrijvingChange();
    // The captions for father and mother can be set per installation. When the data module is of
    // another type, the cast gives null and the texts from the page builders stay.
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    if (session != nullptr) {
        const QString vader = session->GetVaderCaption();
        const QString moeder = session->GetMoederCaption();
        if (auto* l = findChild<QLabel*>(S("LVader")))
            l->setText(vader.toUpper());
        if (auto* l = findChild<QLabel*>(S("LMoeder")))
            l->setText(moeder.toUpper());
        FAdresVader.Box->setTitle(S("Adres %1").arg(vader.toLower()));
        FAdresMoeder.Box->setTitle(S("Adres %1").arg(moeder.toLower()));
        FAdresVader.Check->setText(S("Ander adres %1").arg(vader.toLower()));
        FAdresMoeder.Check->setText(S("Ander adres %1").arg(moeder.toLower()));
    }
}

void TInschrijvingsWizardForm::ApplySettings()
{
    // The class-group lists show class and group, or the class alone; the
    // three class labels say which.
    const QString klas = Adminprefs::GebruikKlasGroepen() ? S("&Klasgroep") : S("&Klas");
    // The first label belongs to the page of the current career and the other two to the groups
    // with previous careers, so the three pages use the same word. The ampersand in the text gives
    // the label its shortcut key.
    for (QLabel* label : {LKlasgroep, FGroepVorig.KlasLabel, FGroepVorigJaar.KlasLabel})
        label->setText(klas);
    // RestoreUserDefaultFields appends to its list, so the lists are emptied first; a second call
    // would otherwise leave every default in them twice.
    FLLDefs.clear();
    FInuitDefs.clear();
    FAdresDefs.clear();
    FGezinDefs.clear();
    RestoreUserDefaultFields(S("TLEERLINGFICHEFORM"), S("CDSLeerlingFiche"), FLLDefs);
    RestoreUserDefaultFields(S("TInUitschrijvingForm"), S("CDSLeerlingInUit"), FInuitDefs);
    RestoreUserDefaultFields(S("TLeerlingAdresForm"), S("CDSLeerlingAdressen"), FAdresDefs);
    RestoreUserDefaultFields(S("TLEERLINGGEZINFORM"), S("CDSLeerlingGezin"), FGezinDefs);
}

void TInschrijvingsWizardForm::RestoreUserDefaultFields(const QString& formName, const QString& cdsName,
                                                        QStringList& defs)
{
    // The dataset is used for one query after another, so it is closed before the parameters
    // change and reopened to fetch with the new ones.
    CDSDefaultFields->Close();
    CDSDefaultFields->ParamByName(S("UID"))->SetValue(GetUID());
    CDSDefaultFields->ParamByName(S("CDSName"))->SetValue(cdsName);
    // The form name is put in upper case here, so the mixed spelling of the callers makes no
    // difference. The dataset name is passed on as written and must have the right case.
    CDSDefaultFields->ParamByName(S("S_NAAM"))->SetValue(formName.toUpper());
    CDSDefaultFields->Open();
    // Each default becomes one "name=value" text: a row with UP_IDENT "LL_X" and UP_VALUE "5" is
    // added as "LL_X=5". An empty value still gives an entry, with nothing after the equals sign.
    for (CDSDefaultFields->First(); !CDSDefaultFields->Eof(); CDSDefaultFields->Next())
        defs << CDSDefaultFields->FieldByName(S("UP_IDENT"))->AsString() + S("=") +
                    CDSDefaultFields->FieldByName(S("UP_VALUE"))->AsString();
    CDSDefaultFields->Close();
}

void TInschrijvingsWizardForm::QumoDBFormAfterOpenDatasets()
{
    if (HeeftIRInfo()) {
        if (CDSInstellingVorig->Locate(S("IS_ID"), FIRInfo->ISID()))
            EInstelling->SetLookupID(CDSInstellingVorig->FieldByName(S("SC_ID"))->AsInteger());
        const QDateTime tijdstip = FIRInfo->Tijdstip();
        const QDate begin = FIRInfo->BeginDatum().date();
        // A registration's begin date is taken over and locked only when it is valid and not
        // before the day of registering. Otherwise the day after the registration is proposed and
        // stays editable: registered on the 12th with a begin date on the 1st, the wizard proposes
        // the 13th. LockInschrijving uses the flag later to keep the field in the same state.
        FIRDatumVast = begin.isValid() && begin >= tijdstip.date();
        if (FIRDatumVast) {
            DEInschrijfdatum->SetDate(begin);
            DEInschrijfdatum->setEnabled(false);
        } else {
            DEInschrijfdatum->SetDate(tijdstip.date().addDays(1));
            DEInschrijfdatum->setEnabled(true);
        }
        DEDatumAanmelding->SetDate(tijdstip.date());
        ETijdstipAanmelding->setText(tijdstip.time().toString(S("HH:mm")));
        DEDatumAanmelding->setEnabled(false);
        ETijdstipAanmelding->setEnabled(false);
        UseLeerling(FIRInfo->LLID());
    } else {
        DEInschrijfdatum->setEnabled(true);
        DEDatumAanmelding->setEnabled(true);
        ETijdstipAanmelding->setEnabled(true);
        // Without a registration the preferred institution from the settings is proposed. If it is
        // not in the list, the look-up keeps what it had.
        if (CDSInstellingVorig->Locate(S("IS_ID"), Adminprefs::VoorkeurInstelling()))
            EInstelling->SetLookupID(CDSInstellingVorig->FieldByName(S("SC_ID"))->AsInteger());
    }
    EInstelling->setEnabled(!HeeftIRInfo());
    // A pupil fixed in advance is put through the same search as one typed by the user: the number
    // and birth date come from the pupil's row, and the exact match decides. Without an
    // 11-character number there is no exact match, and FSearchLeerlingResult then stays
    // scCancelled, so the user still has to search.
    if (FFixedLL) {
        OpenOpLeerling(CDSLeerlingInsert);
        if (!CDSLeerlingInsert->IsEmpty()) {
            ERijksregisternummer->setText(CDSLeerlingInsert->FieldByName(S("LL_RIJKSREGISTERNR"))->AsString());
            EGeboortedatum->SetDate(CDSLeerlingInsert->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate());
            CBGeboortedatumOngekend->setChecked(
                CDSLeerlingInsert->FieldByName(S("LL_GEBOORTEDATUMONGEKEND"))->AsString() == QLatin1String("+"));
            cdsLeerling->Close();
            // Setting the register number above has already run its change reaction, so the box
            // reads unticked when there is a number. The parameter is therefore read after the
            // text has been set.
            cdsLeerling->ParamByName(S("WeigertRR"))->SetValue(Qumoutils::Boolchars(CBWeigeringRR->isChecked()));
            cdsLeerling->ParamByName(S("Geboortedatum"))->SetValue(EGeboortedatum->Date());
            cdsLeerling->ParamByName(S("Rijksregnr"))->SetValue(ERijksregisternummer->text().trimmed());
            cdsLeerling->Open();
            FilterSearchResult();
            if (bFoundExact) {
                FSearchLeerlingResult = scFound;
                // Existing enrolments are not looked at here. FInschrijvingChecked is still false,
                // so CheckIngaveData does that on the first "Volgende", with the date the user has
                // settled on.
                LLID = cdsLeerling->FieldByName(S("LL_ID"))->AsInteger();
                GetBestaandeLeerling();
                LockPersonalia(true);
                LockGezinAdres(true);
                // Unlike NeemLeerling, this leaves the enrolment fields open, because the user has
                // not yet had a chance to fill them in. LockInschrijving itself closes those that
                // a registration has fixed.
                LockInschrijving(false);
                LockZoeken(true);
                ShowPersonalia(true);
            }
        }
    }
    CBElektronischeFactuur->setChecked(FDoElektronischeFactuur);
}

void TInschrijvingsWizardForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // A master browser is used as the source of the institution list only when it offers SC_ID,
    // the key of the look-up. EInstellingChange still looks the id up in CDSInstellingVorig, so an
    // institution has to occur there too to be accepted.
    if (master != nullptr && master->DataSet() != nullptr && master->DataSet()->FindField(S("SC_ID")) != nullptr)
        EInstelling->SetLookupDataSet(master->DataSet(), S("SC_ID"), S("IS_NAAMGEBRUIKER"));
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    // When this setting is on, IsEigenInstellingVoorNieuweLeerling lets an own institution pass as
    // the previous school of a new pupil. Without the expected data module it is off.
    AVI = session != nullptr && session->GetDBParams().AltijdVorigeInstelling();
}

void TInschrijvingsWizardForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // The detail screen gets its context as dynamic properties. The school is passed only when the
    // list is open and has the column, and the school year only for a valid date, so a screen has
    // to expect that these are absent. InstellingID is always set and can be -1.
    if (TField* sc = cdsInstelling->Active() ? cdsInstelling->FindField(S("SC_ID")) : nullptr)
        form.setProperty("UseSC_ID", sc->Value());
    form.setProperty("InstellingID", FISID);
    const QDate datum = DEInschrijfdatum->Date();
    if (datum.isValid())
        form.setProperty("SchooljaarID", Dbchecks::GetSchooljaarIDFrom(datum));
}

void TInschrijvingsWizardForm::CDSLeerlingInsertBeforePost(TDataSet& dataSet)
{
    // A photo taken from the identity card goes into the photo folder under
    // the pupil's photo name.
    if (!FHasPasFoto || !FDoPasfoto)
        return;
    // Trailing slashes are removed one by one, so "fotos//" becomes "fotos". A path that consists
    // of slashes alone ends up empty, and the tests below then skip it.
    QString map = Adminprefs::FotoMap();
    while (map.endsWith(QLatin1Char('/')))
        map.chop(1);
    // The result of mkpath is not used; the next test asks again whether the folder exists. The
    // photo name is written to the row only if it does, so a folder that cannot be made leaves
    // LL_FOTO as it was and does not stop the post.
    if (!map.isEmpty() && !QDir(map).exists())
        QDir().mkpath(map);
    const QString naam = PasfotoName(dataSet.FieldByName(S("LL_ID"))->AsInteger());
    if (!map.isEmpty() && QDir(map).exists() && !naam.isEmpty())
        dataSet.FieldByName(S("LL_FOTO"))->SetAsString(naam);
}

TCloseQueryResult TInschrijvingsWizardForm::CloseQuery()
{
    // The memory record is in edit state during the whole run, so it is cancelled here before the
    // form goes. A register job that is still held is cleaned on the server, and the answer is
    // cqDiscard in every case: what was typed but not carried out is dropped without a question.
    if (FData->State() == dsEdit || FData->State() == dsInsert)
        FData->Cancel();
    if (FJobID > 0)
        CleanJob(cJobInschrijvingsregister, FJobID);
    return TCloseQueryResult::cqDiscard;
}

// --- ClearWizard ------------------------------------------------------------------

void TInschrijvingsWizardForm::ClearWizard(bool full)
{
    // 1. The memory record is being edited while the wizard runs.
    if (!FData->Active())
        FData->CreateDataSet();
    // The rest of the wizard assigns to fields of FData without opening an edit first, so the
    // record has to be in edit or insert state from here on. An empty set needs its one row
    // inserted; an existing row is edited. If an edit is already open, it is left alone.
    if (FData->State() == dsBrowse) {
        if (FData->IsEmpty())
            FData->Insert();
        else
            FData->Edit();
    }
    // 2.
    if (full) {
        // This step comes before the others because they depend on it: once the registration has
        // lost its pupil, HeeftIRInfo gives false, and step 5 then also clears the institution,
        // the date and the registration moment.
        FFixedLL = false;
        LLID = -1;
        if (FIRInfo->LLID() != -1) {
            // The handler is taken away while the id is reset and put back afterwards, so the
            // reset is not reported as a new pupil. The explicit nullptr is needed because a
            // callable that was moved from has no guaranteed empty state.
            const auto handler = std::move(FIRInfo->LLIDChanged);
            FIRInfo->LLIDChanged = nullptr;
            FIRInfo->SetLLID(-1);
            FIRInfo->LLIDChanged = handler;
        }
        // What the last run made or found belongs to its pupil only.
        FIRInfo->SetIRIID(0);
        FIRInschrID = -1;
        FDoCardID = false;
        FGerealiseerd = false;
        Errors.clear();
        LockGezinAdres(false);
    }
    // 3.
    CDSLeerlingInsert->Close();
    // For a fixed pupil the row is opened at once; otherwise the parameter is made empty and the
    // dataset stays closed, so no row of an earlier pupil is left behind the data source that the
    // detail screens use.
    CDSLeerlingInsert->ParamByName(S("LL_ID"))->SetValue(FFixedLL ? QVariant(LLID) : QVariant());
    if (FFixedLL)
        CDSLeerlingInsert->Open();
    // 4.
    ButVolgende->setDefault(true);
    ButAnnuleren->setDefault(false);
    FAdresFromEID = false;
    // This value is what makes searching possible again: UpdateActions enables the search only for
    // scCancelled, and CheckIngaveData refuses to go on until it has changed.
    FSearchLeerlingResult = scCancelled;
    LockInschrijving(false);
    LockZoeken(false);
    LockPersonalia(false);
    Pages->setCurrentIndex(pgLeerling);
    ShowPersonalia(false);
    // 5.
    EInstelling->setEnabled(!HeeftIRInfo());
    // For a registration the date is closed for now; on the first show,
    // QumoDBFormAfterOpenDatasets decides afterwards whether it may be edited.
    DEInschrijfdatum->setEnabled(!HeeftIRInfo());
    if (!HeeftIRInfo()) {
        DEInschrijfdatum->SetDate(QDate());
        DEDatumAanmelding->SetDate(QDate());
        ETijdstipAanmelding->clear();
        // The choice is emptied first, so that it stays empty when the preferred institution is
        // not found. Setting it also runs EInstellingChange, which refreshes the ids and lists
        // that depend on the institution.
        EInstelling->SetLookupID(-1);
        if (CDSInstellingVorig->Active() && CDSInstellingVorig->Locate(S("IS_ID"), Adminprefs::VoorkeurInstelling()))
            EInstelling->SetLookupID(CDSInstellingVorig->FieldByName(S("SC_ID"))->AsInteger());
    }
    // 6.
    ENaam->clear();
    EVoornaam->clear();
    EAndereVoornamen->clear();
    CBGeenVoornaam->setChecked(false);
    FGeslachtFromINSZ = false;
    FInschrijvingChecked = false;
    EGeslacht->setEnabled(true);
    LGeslacht->setEnabled(true);
    EGeslacht->setCurrentIndex(-1);
    EGeslacht->setEditText(QString());
    // SetDate fires the text signal of the birth date, and the flag keeps EGeboortedatumChange
    // from altering the box next to it. FChangingRR does the same for the register number and its
    // box a few lines down.
    FCheckingGebDatum = true;
    EGeboortedatum->SetDate(QDate());
    FCheckingGebDatum = false;
    CBGeboortedatumOngekend->setChecked(true);
    FChangingRR = true;
    ERijksregisternummer->clear();
    CBWeigeringRR->setChecked(true);
    FChangingRR = false;
    ELL_GSM->clear();
    ELL_Email->clear();
    CBElektronischeFactuur->setChecked(FDoElektronischeFactuur);
    FData->FieldByName(S("GebGemeente"))->Clear();
    if (FDefaultNationaliteit > 0)
        FData->FieldByName(S("Nationaliteit_FK"))->SetAsInteger(FDefaultNationaliteit);
    else
        FData->FieldByName(S("Nationaliteit_FK"))->Clear();
    // 7.
    SelectTypeInschrijving(FTypeInschrijving);
    // The first clear runs while the form is being shown, and a registration leaves the field
    // disabled; the focus moves only when the field can really take it.
    if (DEInschrijfdatum->isEnabled() && isVisible())
        DEInschrijfdatum->setFocus();
    // 8.
    LLBroerZusID = -1;
    EBroerZus->clear();
    BDeleteBroerZus->hide();
    cdsLeerling->Close();
    cdsLeerling->SetFiltered(false);
    FHasPasFoto = false;
    FEIDKaartnummer.clear();
    // Dropping the dialog also drops the address that was read from the card. CheckIngaveData
    // copies that address whenever the dialog is still there, so a leftover one would put the
    // address of the previous pupil on the next.
    FEIDDialog.reset();
    if (SBScan != nullptr) {
        SBScan->setEnabled(false);
        MZetes->clear();
        MZetes->hide();
    }
    // Runs in the same clear as step 1 because it writes the municipality and salutation fields of
    // FData and needs that record in edit state.
    ClearGezinData(true);
    FDelAdresList.clear();
    GezinPages->setCurrentIndex(0);
    // 9.
    todo = tdNiets;
    Inschr1.ID = -1;
    inschr2.ID = -1;
    // 10. and 11. The previous and the current career.
    ClearLoopbanen();
    // 12. The register page.
    ClearInschrijvingsregister();
    // 13.
    Overzicht->clear();
    LResultaat->clear();
    SetTabCaptionFromPage();
    // The detail screens a link opened on the pupil of the last run.
    for (QWidget* child : findChildren<QWidget*>())
        if (auto* form = dynamic_cast<TQumoForm*>(child))
            for (const TQumoFormLink& link : FormLinks())
                if (form->ClassName() == link.FormClassName) {
                    // A child form is closed at the first link that names its class; break leaves
                    // the loop over the links only, so the remaining children are still examined.
                    form->close();
                    break;
                }
}

// --- navigation -------------------------------------------------------------------

void TInschrijvingsWizardForm::UpdateActions()
{
    const TPage page = ActivePage();
    // On the overview page the same action carries out the run, which is why its text changes
    // there. On the result page there is nothing to go on to or back to, and the clear button
    // takes over as the default button with "Nieuwe inschrijving".
    AVolgende->setText(page == pgAanmaken ? S("&Uitvoeren") : S("&Volgende"));
    AVolgende->setEnabled(page != pgAangemaakt);
    AVorige->setEnabled(page > pgLeerling && page != pgAangemaakt);
    AAnnuleren->setText(page == pgAangemaakt ? S("Nieuwe inschrijving") : S("&Leegmaken"));
    // Searching is possible until a pupil has been found or a new one started. It opens again
    // after ClearWizard, or when CheckExistingInschrijving refuses the pupil and sets the result
    // back to scCancelled.
    ASearchLeerling->setEnabled(FSearchLeerlingResult == scCancelled);
    BZoeken->setEnabled(FSearchLeerlingResult == scCancelled);
    ADeleteBroerZus->setEnabled(LLBroerZusID > 0);
    ButVolgende->setDefault(page != pgAangemaakt);
    ButAnnuleren->setDefault(page == pgAangemaakt);
}

void TInschrijvingsWizardForm::SetTabCaptionFromPage()
{
    // The tab bar is hidden, but the tab texts still exist and serve as the title of the page.
    const QString caption = S("Inschrijfwizard - ") + Pages->tabText(Pages->currentIndex());
    SetTabCaption(caption);
    // Docked in a tab sheet of the main window, that sheet shows it too.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // Goes no further than the nearest surrounding tab widget. A sheet is recognised by
            // being an ancestor of the form, not by being its direct parent, because there can be
            // widgets in between.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(this))
                    tabs->setTabText(i, caption);
            break;
        }
}

void TInschrijvingsWizardForm::GaNaar(TPage page)
{
    // The preparation comes before setCurrentIndex, so when it raises, the user stays on the page
    // they came from and does not see a half-filled one.
    if (page == pgAanmaken)
        ToonOverzicht();
    else if (page == pgHuidigeLoopbaan)
        PrepareHuidig();
    else if (page == pgVorigeLoopbanen) {
        // Both groups are filled with the reactions switched off, since filling them changes dates
        // and look-ups. Last year comes first, then the start of this year, whose box is shown
        // only if CalculateVorigen found a period for it.
        FIdle = false;
        PrepareVorigjaar();
        PrepareVorig();
        FIdle = true;
        PBeginSchooljaar->setVisible(ToonVorig);
        // A new pupil has no careers to find, so the ids are reset; for a known pupil the existing
        // enrolments are looked up and can be taken over.
        if (LLID == -1)
            ResetLoopbaanIDs();
        else
            SearchExistingInschrijving();
    } else if (page == pgInschrijvingsregister)
        PrepareInschrijvingsRegister();
    Pages->setCurrentIndex(page);
}

bool TInschrijvingsWizardForm::IsVolwassenenonderwijs() const
{
    return Adminprefs::TypeSchool() == tsSocialePromotie;
}

bool TInschrijvingsWizardForm::VorigeLoopbanenGevraagd() const
{
    // Previous careers are asked for types 0 and 3, not for a boarding enrolment (1), not in adult
    // education, and only when the setting is on. Going forward and going back both use this test,
    // so the page is skipped in the two directions alike.
    const int type = TypeInschrijving();
    return !IsVolwassenenonderwijs() && (type == 0 || type == 3) && FDoVorigeLoopbanen;
}

void TInschrijvingsWizardForm::AVolgendeExecute()
{
    // A check moves to the next page itself, as the route can depend on what it found. The
    // register page is the exception: its check only checks, and the move to the overview is made
    // here. The caption is updated last and is not reached when a check raises.
    switch (ActivePage()) {
    case pgLeerling:
        CheckIngaveData();
        break;
    case pgBestaandeLoopbaan:
        CheckHerinschrijving();
        break;
    case pgAdresGezin:
        CheckAdresGezin();
        break;
    case pgVorigeLoopbanen:
        CheckVorigeLoopbanen();
        break;
    case pgHuidigeLoopbaan:
        CheckHuidigeLoopbaan();
        break;
    case pgInschrijvingsregister:
        CheckInschrijvingsregister();
        GaNaar(pgAanmaken);
        break;
    case pgAanmaken:
        CheckBevestiging();
        break;
    case pgAangemaakt:
        break;
    }
    SetTabCaptionFromPage();
}

void TInschrijvingsWizardForm::NaarVolgendeNaLeerling()
{
    // A pupil who already has a career in the chosen school goes to the page that asks what to do
    // with it. The HBO5 form does not use that page.
    if (FAlleenInschrRegister && !FHBO5) {
        GaNaar(pgBestaandeLoopbaan);
        return;
    }
    // The question comes last in the condition, so it is shown only for an HBO5 enrolment without
    // a standard programme. Any answer other than yes keeps the user on the pupil page.
    if (FHBO5 && !FHBO5Standaardtraject
        && Qumodlg::QumoQuestion(S("Leerling wordt ingeschreven zonder OLODs, deze moeten nog bepaald worden door de "
                                   "trajectcoördinator. Wilt u verdergaan?"))
               != mrYes) {
        GaNaar(pgLeerling);
        return;
    }
    GaNaar(pgAdresGezin);
}

void TInschrijvingsWizardForm::NaarVolgendeNaAdresGezin()
{
    // An HBO5 enrolment skips the career and register pages and goes straight to the overview;
    // CheckAdresGezin has filled in the enrolment record for it by then.
    if (FHBO5)
        GaNaar(pgAanmaken);
    else if (VorigeLoopbanenGevraagd())
        GaNaar(pgVorigeLoopbanen);
    else
        GaNaar(pgHuidigeLoopbaan);
}

void TInschrijvingsWizardForm::NaarVolgendeNaHuidig()
{
    // The register page is skipped when the pupil comes from a registration, or when the
    // institution does not use the register. AVorigeExecute tests the same two conditions when it
    // goes back from the overview.
    if (HeeftIRInfo() || !fGebruiktInschrijvingsregister)
        GaNaar(pgAanmaken);
    else
        GaNaar(pgInschrijvingsregister);
}

void TInschrijvingsWizardForm::AVorigeExecute()
{
    switch (ActivePage()) {
    case pgBestaandeLoopbaan:
    case pgAdresGezin:
        GaNaar(pgLeerling);
        break;
    case pgVorigeLoopbanen:
        GaNaar(FFixedLL ? pgLeerling : pgAdresGezin);
        break;
    case pgHuidigeLoopbaan:
        // Follows the way the user came: after the choice on the existing-career page that page is
        // next, even if previous careers would otherwise be asked, because that route never showed
        // them.
        if (FAlleenInschrRegister)
            GaNaar(pgBestaandeLoopbaan);
        else if (!IsVolwassenenonderwijs() && VorigeLoopbanenGevraagd())
            GaNaar(pgVorigeLoopbanen);
        else
            GaNaar(pgAdresGezin);
        break;
    case pgInschrijvingsregister:
        // The job keeps its id: going forward again reuses it.
        if (FJobID > 0)
            CleanJob(cJobInschrijvingsregister, FJobID);
        GaNaar(pgHuidigeLoopbaan);
        break;
    case pgAanmaken:
        // The order of these tests matters. HBO5 skipped the career pages altogether, and the
        // choice to set the status led straight from the existing-career page to the overview;
        // only after those two does it make sense to ask whether the register page was shown.
        if (FHBO5)
            GaNaar(pgAdresGezin);
        else if (RBZetGerealiseerd->isChecked() && FAlleenInschrRegister)
            GaNaar(pgBestaandeLoopbaan);
        else if (!fGebruiktInschrijvingsregister || HeeftIRInfo())
            GaNaar(pgHuidigeLoopbaan);
        else
            GaNaar(pgInschrijvingsregister);
        break;
    default:
        if (ActivePage() > pgLeerling)
            GaNaar(static_cast<TPage>(ActivePage() - 1));
        break;
    }
    SetTabCaptionFromPage();
}

void TInschrijvingsWizardForm::AAnnulerenExecute()
{
    ClearWizard(true);
}

// --- checks -----------------------------------------------------------------------

QDateTime TInschrijvingsWizardForm::Aanmeldmoment() const
{
    // Without a valid date there is no moment at all. A time is read as "9:30" or else as
    // "9:30:15"; an empty or unreadable time becomes midnight. CheckInschrijving uses midnight as
    // the sign that no time was given, so a typed 0:00 counts as missing there.
    const QDate datum = DEDatumAanmelding->Date();
    if (!datum.isValid())
        return QDateTime();
    QTime tijd = QTime::fromString(ETijdstipAanmelding->text().trimmed(), S("H:mm"));
    if (!tijd.isValid())
        tijd = QTime::fromString(ETijdstipAanmelding->text().trimmed(), S("H:mm:ss"));
    return QDateTime(datum, tijd.isValid() ? tijd : QTime(0, 0));
}

void TInschrijvingsWizardForm::CheckInschrijving()
{
    const QDate datum = DEInschrijfdatum->Date();
    if (!datum.isValid() || EInstelling->GetLookupID() < 0)
        Qumoutils::RaiseClientError(S("Inschrijvingsdatum en instelling dienen ingevuld te worden"));
    // The date itself may not fall in the two summer months. CalculateVorigen builds on this: the
    // day before an enrolment can then lie in August only when the enrolment is on 1 September.
    if (datum.month() == 7 || datum.month() == 8)
        Qumoutils::RaiseClientError(S("De inschrijvingsdatum mag niet in juli of augustus liggen."));
    const QDateTime aanmelding = Aanmeldmoment();
    const int type = TypeInschrijving();
    const int schooljaar = Dbchecks::GetSchooljaarFrom(datum);
    // For types 0 and 3 a registration date is required, and after school year 2019 a time as
    // well. In school year 2019 a date without a time passes; in 2020 the same input has time 0:00
    // and is refused. The message differs for the same reason.
    if ((type == 0 || type == 3)
        && (!aanmelding.isValid() || (schooljaar > 2019 && aanmelding.time() == QTime(0, 0)))) {
        if (schooljaar > 2019)
            Qumoutils::RaiseClientError(S("Aanmelddatum en -tijdstip dienen ingevuld te worden voor dit type inschrijving"));
        Qumoutils::RaiseClientError(S("Aanmelddatum dient ingevuld te worden voor dit type inschrijving"));
    }
    // Reached without a moment only by types for which it is optional; the remaining tests would
    // have nothing to compare.
    if (!aanmelding.isValid())
        return;
    const QDateTime nu = QDateTime::currentDateTime();
    // The day is compared before the full moment, so the message fits the mistake: tomorrow gives
    // the message about the date, while today at 15:00, entered at 14:00, gives the one about the
    // time.
    if (aanmelding.date() > nu.date())
        Qumoutils::RaiseClientError(S("De aanmelddatum mag niet in de toekomst liggen."));
    if (aanmelding > nu)
        Qumoutils::RaiseClientError(S("De aanmelddatum en -tijdstip mogen niet in de toekomst liggen."));
    if (aanmelding.date() > datum)
        Qumoutils::RaiseClientError(
            S("De aanmelddatum mag niet na de inschrijfdatum (%1) vallen.").arg(datum.toString(S("dd/MM/yyyy"))));
    // The limits rise, and the first one above the year decides the message, so their order must
    // be kept. Year 201 stops at the first test and 1985 at the last; 2000 and later pass.
    // Mistyped years are what these tests catch.
    const int jaar = Dbchecks::GetSchooljaarFrom(aanmelding.date());
    if (jaar < 500)
        Qumoutils::RaiseServerError(S("Aanmelddatum ten tijden van Romeinse Rijk, gelieve te corrigeren"));
    if (jaar < 1500)
        Qumoutils::RaiseServerError(S("De aanmelddatum ligt in de Middeleeuwen, gelieve te corrigeren"));
    if (jaar < 1700)
        Qumoutils::RaiseServerError(S("De aanmelddatum ligt in de Renaissance, gelieve te corrigeren"));
    if (jaar < 1850)
        Qumoutils::RaiseServerError(S("Aanmelddatum ten tijden van Industriële Revolutie, gelieve te corrigeren"));
    if (jaar < 2000)
        Qumoutils::RaiseServerError(S("De aanmelddatum ligt te ver in het verleden"));
}

void TInschrijvingsWizardForm::CheckLeerlingZoekData()
{
    const QDate geboorte = EGeboortedatum->Date();
    const QDate datum = DEInschrijfdatum->Date();
    // Adds 30 months to the birth date: born on 10 March 2022, a pupil may enrol from 10 September
    // 2024, and 9 September is refused. The rule holds only for the main structures in
    // HSGeboorteDatum, and FHS is set by the choice of institution, so CheckInschrijving has to
    // come first.
    if (geboorte.isValid() && datum.isValid() && geboorte.addMonths(30) > datum && Admtypes::HSGeboorteDatum.contains(FHS))
        Qumoutils::RaiseClientError(S("Een leerling mag pas ingeschreven worden als hij 2,5 jaar oud is.\r\nU mag de "
                                      "leerling ten vroegste op %1 inschrijven.")
                                        .arg(geboorte.addMonths(30).toString(S("dd/MM/yyyy"))));
    if (!geboorte.isValid()) {
        // An unknown birth date still needs a year, because the search and the check of the
        // register number both work with a date. CBGeboortedatumOngekendClick turns a date into 1
        // January for that purpose.
        if (CBGeboortedatumOngekend->isChecked())
            Qumoutils::RaiseClientError(S("Bij een onbekende geboortedatum moet toch nog een geboortejaar ingegeven worden "
                                          "(1/1 van het jaar)"));
        Qumoutils::RaiseClientError(S("Er moet een geboortedatum ingegeven worden"));
    }
    const QString rr = ERijksregisternummer->text().trimmed();
    // An empty number is accepted only together with the ticked box, so a forgotten number is told
    // apart from a pupil who has none or refuses to give it.
    if (rr.isEmpty() && !CBWeigeringRR->isChecked())
        Qumoutils::RaiseClientError(S("Het rijksregisternummer moet ingevuld worden of het vinkje 'Heeft geen RR of "
                                      "weigert RR mee te delen' moet aangevinkt zijn."));
    if (rr.length() == 11)
        CheckRijksregNr();
}

void TInschrijvingsWizardForm::CheckRijksregNr()
{
    const QString rr = ERijksregisternummer->text().trimmed();
    const QDate geboorte = EGeboortedatum->Date();
    // The check compares number and birth date, so it needs both; with one of them missing it
    // returns without an error. Asking for a missing date is the task of CheckLeerlingZoekData.
    if (rr.length() != 11 || !geboorte.isValid())
        return;
    const TInszresult result = TINSZ::ControleINSZNummer(rr, geboorte, CBGeboortedatumOngekend->isChecked());
    if (!result.Foutcode.isEmpty())
        Qumoutils::RaiseClientError(result.Foutcode);
}

void TInschrijvingsWizardForm::CheckIngaveData()
{
    // The checks run from general to specific, and each can raise and end the step. The enrolment
    // data comes first, because the age check on the pupil uses the date and the institution.
    CheckInschrijving();
    CheckLeerlingZoekData();
    if (FSearchLeerlingResult == scCancelled) {
        BZoeken->setFocus();
        Qumoutils::RaiseClientError(S("Gelieve de leerling op te zoeken via de knop \"Zoeken\""));
    }
    // A search has already done this for the pupil it found. It is still open for a pupil fixed in
    // advance, and after a refusal, which puts the flag back to false.
    if (!FInschrijvingChecked)
        CheckExistingInschrijving();
    if (!FFixedLL)
        CheckPersonalia();
    GezinPages->setCurrentIndex(0);
    // An address read from the identity card goes to the address page. The flag has to be set
    // before CheckBroerZus, which then leaves the address alone and takes only the family data
    // from a brother or sister.
    if (FEIDDialog && FEIDDialog->GetHaveAddress()) {
        CopyEIDAddress(FEIDDialog->GETEIDAddress());
        FAdresFromEID = true;
    }
    if (!FHBO5)
        CheckBroerZus();
    NaarVolgendeNaLeerling();
}

void TInschrijvingsWizardForm::VulNaamOpAdres()
{
    // Never overwrites a name that is already there. Without a known first name only the surname
    // is used, because the first-name field then holds the word "Onbekend", which does not belong
    // on an address.
    if (!ENaamOpAdres->text().trimmed().isEmpty())
        return;
    ENaamOpAdres->setText(CBGeenVoornaam->isChecked() ? ENaam->text().trimmed()
                                                      : ENaam->text().trimmed() + S(" ") + EVoornaam->text().trimmed());
}

void TInschrijvingsWizardForm::CheckPersonalia()
{
    // A pupil without a first name passes as well, since CBGeenVoornaamClick puts "Onbekend" in
    // the field.
    if (ENaam->text().trimmed().isEmpty() || EVoornaam->text().trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("Naam en voornaam dienen ingevuld te worden"));
    const QString geslacht = EGeslacht->currentText().trimmed().toUpper();
    if (geslacht != QLatin1String("M") && geslacht != QLatin1String("V"))
        Qumoutils::RaiseClientError(S("Geslacht dient ingevuld te worden"));
    if (FData->FieldByName(S("GebGemeente"))->IsNull())
        Qumoutils::RaiseClientError(S("Geboortegemeente dient ingevuld te worden"));
    if (FData->FieldByName(S("Nationaliteit_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Nationaliteit dient ingevuld te worden"));
    const QString rr = ERijksregisternummer->text().trimmed();
    // Checked once more, now with the sex, which was not yet certain during the search. An empty
    // number is allowed here because CheckLeerlingZoekData has already asked for the box in that
    // case.
    if (!rr.isEmpty())
        TINSZ::ControleINSZNummerErr(rr, EGeboortedatum->Date(), geslacht, CBGeboortedatumOngekend->isChecked());
    VulNaamOpAdres();
    DoCheckEmail(ELL_Email, QString());
    const QString gsm = ELL_GSM->text().trimmed();
    if (!gsm.isEmpty()) {
        // The check returns its objection as text, so an empty result means the number is
        // accepted.
        const QString fout = TQumoGSM::CheckGSMNummer(gsm);
        if (!fout.isEmpty())
            Qumoutils::RaiseClientError(S("Ongeldig GSM-nummer:") + S(cMeldingScheiding) + fout);
    }
}

void TInschrijvingsWizardForm::CheckBroerZus()
{
    // Only a new pupil takes the family data of a brother or sister, or starts with empty fields;
    // an existing pupil keeps what was loaded from the pupil's own record. The argument keeps the
    // address of the identity card in both cases.
    if (LLID <= 0) {
        if (LLBroerZusID > 0)
            GetAdresGezinFromBroerZus(!FAdresFromEID);
        else
            ClearGezinData(!FAdresFromEID);
    }
    // Called again although CheckPersonalia already did so: clearing the family data with
    // addresses also empties the name on the address, and this fills it back in.
    VulNaamOpAdres();
}

void TInschrijvingsWizardForm::DoCheckEmail(QLineEdit* edit, const QString& rol)
{
    const QString adres = edit->text();
    if (adres.trimmed().isEmpty())
        return;
    TMailParts parts;
    QString fout;
    if (!TQumoEmail::SplitEmail(adres, parts, fout, true)) {
        edit->setFocus();
        Qumoutils::RaiseClientError(S("Ongeldig e-mailadres \"%1\":").arg(adres) + S(cMeldingScheiding) + rol +
                                    S(cMeldingScheiding) + fout);
    }
    // The field is rewritten only when the parsed address differs from the text by more than upper
    // and lower case. Someone who typed capitals keeps them.
    if (parts.Address().compare(adres, Qt::CaseInsensitive) != 0)
        edit->setText(parts.Address());
}

void TInschrijvingsWizardForm::CheckAdresGezin()
{
    DoCheckEmail(EVaderEmail, S("E-mail vader"));
    DoCheckEmail(EMoederEmail, S("E-mail moeder"));
    DoCheckEmail(EVoogdEmail, S("E-mail voogd"));
    const std::pair<QLineEdit*, const char*> gsms[] = {
        {EVaderGSM, "GSM vader"}, {EMoederGSM, "GSM moeder"}, {EVoogdGSM, "GSM voogd"}};
    for (const auto& [edit, rol] : gsms) {
        const QString gsm = edit->text().trimmed();
        if (!gsm.isEmpty() && !TQumoGSM::CheckGSMNummer(gsm).isEmpty())
            Qumoutils::RaiseClientError(S("Ongeldig GSM-nummer:") + S(cMeldingScheiding) + S(rol));
    }
    const bool gemeente = !FData->FieldByName(S("gemeente"))->IsNull();
    // An address is all or nothing: one filled part makes the street, municipality, postcode,
    // salutation and name compulsory. With only number 12 typed, the message asks for the street.
    // The telephone is not counted, so it can be given without an address, and the number itself
    // is never demanded.
    const bool adres = !EStraat->text().trimmed().isEmpty() || !ENummer->text().trimmed().isEmpty()
                       || !EBus->text().trimmed().isEmpty() || gemeente;
    if (adres) {
        if (EStraat->text().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("Straat dient ingevuld te worden"));
        if (!gemeente)
            Qumoutils::RaiseClientError(S("Gemeente dient ingevuld te worden"));
        if (FraGemeente->CEPostnummer->Text().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("Postnummer dient ingevuld te worden"));
        if (FData->FieldByName(S("AansprekingLeerling"))->IsNull())
            Qumoutils::RaiseClientError(S("Aanspreking dient ingevuld te worden"));
        if (ENaamOpAdres->text().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("Naam op officieel adres dient ingevuld te worden"));
    }
    if (CBCoOuderschap->isChecked()) {
        bool ok = false;
        // Only whole numbers from 0 to 100 pass, both ends included. An empty field, "33,3" or
        // "abc" fails the conversion and is refused, but only while the box is ticked.
        const int percentage = ECoOuderschap->text().trimmed().toInt(&ok);
        if (!ok || percentage < 0 || percentage > 100)
            Qumoutils::RaiseClientError(
                S("Ongeldige waarde voor het percentage 'Co-ouderschap': %1").arg(ECoOuderschap->text()));
    }
    // Has to come before the move to the next page: preparing the previous careers and checking
    // their dates both build on the school year and periods set here, and so does the end date
    // used just below.
    CalculateVorigen();
    // An HBO5 enrolment never reaches the career page, so its enrolment record is filled here from
    // the enrolment fields. The registration moment also serves as the moment for the register.
    if (FHBO5) {
        inschr.van = DEInschrijfdatum->Date();
        inschr.tot = einddatum;
        inschr.aanmelding = Aanmeldmoment();
        inschr.IRMoment = inschr.aanmelding;
        inschr.school = FSCID;
    }
    NaarVolgendeNaAdresGezin();
}

void TInschrijvingsWizardForm::CalculateVorigen()
{
    // Works from the day before the enrolment, the last day of a previous career. Enrolment on 15
    // October 2024 gives 14 October and school year 2024; 10 February 2025 gives 9 February, a
    // month before August, and so also 2024.
    const QDate dag = DEInschrijfdatum->Date().addDays(-1);
    Schooljaar = dag.month() >= 8 ? dag.year() : dag.year() - 1;
    einddatum = QDate(2999, 6, 30);
    // With enrolment on 1 September the day before is 31 August, so no part of this school year
    // lies behind the pupil and the group stays hidden. For 15 October 2024 the group runs from 1
    // September 2024 to 14 October 2024.
    if (dag.month() == 7 || dag.month() == 8) {
        ToonVorig = false;
    } else {
        ToonVorig = true;
        lb2.van = QDate(Schooljaar, 9, 1);
        lb2.tot = dag;
        EDatumVanVorig->SetDate(lb2.van);
        EDatumTotVorig->SetDate(lb2.tot);
    }
    // Last school year is filled in every time: for school year 2024 it runs from 1 September 2023
    // to 30 June 2024. Setting a begin date fires its change reaction, so the group can be
    // prepared here already if reactions are allowed.
    lb1.van = QDate(Schooljaar - 1, 9, 1);
    lb1.tot = QDate(Schooljaar, 6, 30);
    EDatumVanVorigJaar->SetDate(lb1.van);
    EDatumTotVorigJaar->SetDate(lb1.tot);
}

bool TInschrijvingsWizardForm::IsEigenInstellingVoorNieuweLeerling(int schoolID) const
{
    // The rule applies to new pupils only: someone who attended an own institution should be found
    // in the database and not entered as new. The AVI setting switches it off.
    if (LLID > 0 || AVI || schoolID <= 0)
        return false;
    // Locate moves the current row of the list that the institution look-ups share. A school that
    // is not in that list is a foreign one, and the institution with number 999999 is let through
    // as well.
    if (!CDSInstellingVorig->Locate(S("SC_ID"), schoolID))
        return false;
    return CDSInstellingVorig->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString() != QLatin1String("999999");
}

void TInschrijvingsWizardForm::CheckVorigeLoopbanen()
{
    CheckVorigSchooljaar();
    CheckBeginSchooljaar();
    GaNaar(pgHuidigeLoopbaan);
}

void TInschrijvingsWizardForm::CheckVorigSchooljaar()
{
    if (IsEigenInstellingVoorNieuweLeerling(IDOf(FData->FieldByName(S("SchoolVorigJaarFK")))))
        Qumoutils::RaiseClientError(S("De vorige school mag geen eigen instelling zijn voor een nieuwe leerling"));
    CheckDatumVorigJaar();
    // The school of last year can be given in two ways, as an institution from the database or as
    // a foreign school, and either is enough. Only an administrative group with neither of them is
    // refused.
    if (!FData->FieldByName(S("AdmGroepVorigJaarFK"))->IsNull() && FData->FieldByName(S("SchoolVorigJaarFK"))->IsNull()
        && EInstellingVorigJaar->GetLookupID() < 0)
        Qumoutils::RaiseClientError(S("Indien de administratieve groep is ingevuld, dan dient de school van vorig "
                                      "schooljaar ook ingevuld te worden."));
}

void TInschrijvingsWizardForm::CheckDatumVorigJaar()
{
    const QDate van = EDatumVanVorigJaar->Date();
    const QDate tot = EDatumTotVorigJaar->Date();
    // Each comparison first asks whether its dates are valid, so an empty begin date passes. With
    // Schooljaar 2024 the earliest begin date is 1 September 2023, and that day itself is
    // accepted.
    if (van.isValid() && tot.isValid() && van > tot)
        Qumoutils::RaiseClientError(S("Begindatum vorig schooljaar moet kleiner zijn dan einddatum vorig schooljaar"));
    if (van.isValid() && van < QDate(Schooljaar - 1, 9, 1))
        Qumoutils::RaiseClientError(S("De begindatum vorig schooljaar moet na 1 september liggen"));
}

void TInschrijvingsWizardForm::CheckBeginSchooljaar()
{
    if (IsEigenInstellingVoorNieuweLeerling(IDOf(FData->FieldByName(S("SchoolVorigFK")))))
        Qumoutils::RaiseClientError(S("De vorige school mag geen eigen instelling zijn voor een nieuwe leerling"));
    CheckDatumVorige();
}

void TInschrijvingsWizardForm::CheckDatumVorige()
{
    const QDate van = EDatumVanVorig->Date();
    const QDate tot = EDatumTotVorig->Date();
    if (van.isValid() && tot.isValid() && van > tot)
        Qumoutils::RaiseClientError(S("Begindatum vorige loopbaan moet kleiner zijn dan einddatum vorige loopbaan"));
    // Same rule as for last year, one year later: with Schooljaar 2024 the career may start on 1
    // September 2024 or after it. The upper end is guarded by the test above, because the end date
    // is the day before the enrolment.
    if (van.isValid() && van < QDate(Schooljaar, 9, 1))
        Qumoutils::RaiseClientError(S("De begindatum vorige loopbaan moet na 1 september liggen"));
}

void TInschrijvingsWizardForm::CheckHuidigeLoopbaan()
{
    if (FData->FieldByName(S("AdmGroepFK"))->IsNull())
        Qumoutils::RaiseClientError(S("Adm. groep dient ingevuld te worden."));
    if (EDatumInschrVerslag->Date().isValid() && LEVerslagSoort->GetLookupID() < 0)
        Qumoutils::RaiseClientError(
            S("Als u een datum voor een verslag opgeeft, moet u aangeven welk soort verslag het is."));
    // What has to be written is worked out once the checks have passed and before the page is
    // left, because the next page can already be the overview.
    MakeTodo();
    NaarVolgendeNaHuidig();
}

// --- search and existing records --------------------------------------------------

void TInschrijvingsWizardForm::ASearchLeerlingExecute()
{
    // Both checks can raise, and then no search is made. They come first because the search
    // parameters are taken from the same fields. After a cancelled dialog the personal data stay
    // hidden.
    CheckInschrijving();
    CheckLeerlingZoekData();
    const TSearchLeerlingResult result = SearchLeerling();
    if (result == scFound || result == scNew)
        ShowPersonalia(true);
}

TSearchLeerlingResult TInschrijvingsWizardForm::SearchLeerling()
{
    // Starts from "cancelled", so closing the dialog without a choice needs no code of its own:
    // the result simply stays that way and the search remains available.
    FSearchLeerlingResult = scCancelled;
    cdsLeerling->Close();
    cdsLeerling->SetFiltered(false);
    cdsLeerling->ParamByName(S("WeigertRR"))->SetValue(Qumoutils::Boolchars(CBWeigeringRR->isChecked()));
    cdsLeerling->ParamByName(S("Geboortedatum"))->SetValue(EGeboortedatum->Date());
    const QString rr = ERijksregisternummer->text().trimmed();
    // An empty number is passed as a NULL parameter and not as an empty text, so the query can
    // tell "not given" from a value.
    cdsLeerling->ParamByName(S("Rijksregnr"))->SetValue(rr.isEmpty() ? QVariant() : QVariant(rr));
    cdsLeerling->Open();
    FilterSearchResult();
    // There are three outcomes. An exact match on the number is taken without asking. Other rows
    // are offered in a dialog, where the user picks one or starts a new pupil. No rows at all
    // means a new pupil straight away.
    if (bFoundExact) {
        NeemLeerling(cdsLeerling->FieldByName(S("LL_ID"))->AsInteger());
    } else if (!cdsLeerling->IsEmpty()) {
        TIWSearchLeerlingDialog dialog(this);
        dialog.setWindowFlag(Qt::Window);
        dialog.InitConnection(GetConnection());
        TQumoClientDataSet* lijst = dialog.cdsLeerling();
        // The dialog has a dataset of its own, so the parameters and the filter are copied to make
        // it list the same rows as were judged here. UpdateOK follows once the list has its
        // contents.
        for (const char* param : {"WeigertRR", "Geboortedatum", "Rijksregnr"})
            lijst->ParamByName(S(param))->SetValue(cdsLeerling->ParamByName(S(param))->Value());
        lijst->Open();
        lijst->SetFilter(cdsLeerling->Filter());
        lijst->SetFiltered(cdsLeerling->Filtered());
        dialog.UpdateOK();
        if (dialog.ShowModal() == mrOk) {
            // The dialog closes with OK for a new pupil too; an id below 1 is how it tells the two
            // apart.
            if (dialog.LeerlingID() >= 1)
                NeemLeerling(dialog.LeerlingID());
            else
                MaakNieuweLeerling();
            LockZoeken(true);
        }
    } else {
        MaakNieuweLeerling();
        LockZoeken(true);
    }
    if (FSearchLeerlingResult != scCancelled)
        CBElektronischeFactuur->setChecked(FDoElektronischeFactuur);
    return FSearchLeerlingResult;
}

void TInschrijvingsWizardForm::NeemLeerling(int llID)
{
    // The result and LLID are set before the data is loaded, since GetBestaandeLeerling opens the
    // rows of LLID. The check on existing enrolments comes last: when it refuses the pupil it
    // unlocks the search fields again, and a lock after that would undo it.
    FSearchLeerlingResult = scFound;
    LLID = llID;
    GetBestaandeLeerling();
    LockPersonalia(true);
    // A pupil recorded without birth municipality or nationality gets them
    // now: the check of the page asks for both.
    FraGebGemeente->setEnabled(FData->FieldByName(S("GebGemeente"))->IsNull());
    LENAtionaliteit->setEnabled(FData->FieldByName(S("Nationaliteit_FK"))->IsNull());
    LockInschrijving(true);
    LockZoeken(true);
    CheckExistingInschrijving();
}

void TInschrijvingsWizardForm::MaakNieuweLeerling()
{
    FSearchLeerlingResult = scNew;
    // The -1 is what later steps go by to treat the pupil as new, for instance when the family
    // data is filled and when the previous school is checked.
    LLID = -1;
    FAlleenInschrRegister = false;
    LockPersonalia(false);
    LockInschrijving(true);
}

void TInschrijvingsWizardForm::FilterSearchResult()
{
    bFoundExact = false;
    // The old filter is removed first, so that the scan below sees all fetched rows and not the
    // selection of an earlier search.
    cdsLeerling->SetFiltered(false);
    const QString rr = ERijksregisternummer->text().trimmed();
    if (rr.length() != 11)
        return;
    bool gevonden = false;
    // Looks for the number in both the register-number and the BIS-number column. When it is
    // found, the loop still moves one row on before it stops, so the current row is not the match;
    // the filter and First below put it right.
    for (cdsLeerling->First(); !cdsLeerling->Eof() && !gevonden; cdsLeerling->Next())
        gevonden = cdsLeerling->FieldByName(S("LL_RIJKSREGISTERNR"))->AsString() == rr
                   || cdsLeerling->FieldByName(S("LL_BISNUMMER"))->AsString() == rr;
    if (gevonden) {
        cdsLeerling->SetFilter(S("LL_RIJKSREGISTERNR = '%1' OR LL_BISNUMMER = '%1'").arg(rr));
        bFoundExact = true;
    } else {
        // With a full number that nobody has, only pupils recorded without any number are still
        // candidates: a pupil with a different number is someone else. If no full number was
        // typed, the method has returned earlier and the list stays unfiltered.
        cdsLeerling->SetFilter(S("(LL_RIJKSREGISTERNR IS NULL OR LL_RIJKSREGISTERNR = '') AND "
                                 "(LL_BISNUMMER IS NULL OR LL_BISNUMMER = '')"));
    }
    cdsLeerling->SetFiltered(true);
    cdsLeerling->First();
}

void TInschrijvingsWizardForm::GetBestaandeLeerling()
{
    // Opens the pupil's own row and loads the family first, then the personal data, then the
    // flags. FData is expected to be in edit state, because its fields are assigned directly.
    OpenOpLeerling(CDSLeerlingInsert);
    GetAdresGezinFromSelectedLeerling();
    TDataSet& ll = *CDSLeerlingInsert;
    SetText(ENaam, ll, "LL_NAAM");
    SetText(EVoornaam, ll, "LL_VOORNAAM");
    SetText(EAndereVoornamen, ll, "LL_VOORNAAM2");
    // A value that is not in the list gives -1 and so an empty choice.
    const int geslacht = EGeslacht->findText(ll.FieldByName(S("LL_GESLACHT"))->AsString());
    EGeslacht->setCurrentIndex(geslacht);
    SetText(ELL_GSM, ll, "LL_GSM");
    SetText(ELL_Email, ll, "LL_EMAIL");
    // The value is copied as it is, so an empty column makes the field empty as well. NeemLeerling
    // relies on that to reopen the two fields that the page demands.
    FData->FieldByName(S("GebGemeente"))->SetValue(ll.FieldByName(S("LL_GEBOORTEGEMEENTE_FK"))->Value());
    FData->FieldByName(S("Nationaliteit_FK"))->SetValue(ll.FieldByName(S("LL_NATIONALITEIT_FK"))->Value());
    FData->FieldByName(S("Moedertaal"))->SetValue(ll.FieldByName(S("LL_MOEDERTAAL_FKP"))->Value());
    FData->FieldByName(S("Thuistaal"))->SetValue(ll.FieldByName(S("LL_THUISTAAL_FKP"))->Value());
    const int flags = ll.FieldByName(S("LL_FLAGS"))->AsInteger();
    const int flags2 = ll.FieldByName(S("LL_FLAGS2"))->AsInteger();
    const std::pair<QCheckBox*, int> bits[] = {
        {CBSMSOntvanger, cBitSMS},           {CBVaderSMSOntvanger, cBitVaderSMS},
        {CBMoederSMSOntvanger, cBitMoederSMS}, {CBEmailontvanger, cBitEmail},
        {CBVaderEmailontvanger, cBitVaderEmail}, {CBMoederEmailOntvanger, cBitMoederEmail},
        {CBVoogdEmailOntvanger, cBitVoogdEmail}, {CBElektronischeFactuur, cBitElektronischeFactuur}};
    // Must follow the texts: filling in a mobile number or parent e-mail has just ticked its
    // recipient box, and the stored flag has the last word. A parent with a number but with the
    // flag off ends up unticked this way.
    for (const auto& [box, bit] : bits)
        box->setChecked(Bit(flags, bit));
    CBVoogdSMSOntvanger->setChecked(Bit(flags2, cBit2VoogdSMS));
    CBGeenVoornaam->setChecked(Bit(flags2, cBit2GeenVoornaam));
    FAlleenInschrRegister = false;
}

void TInschrijvingsWizardForm::GetAdresGezinFromSelectedLeerling()
{
    if (LLID > 0)
        GetAdresGezinFrom(LLID, false, true);
}

void TInschrijvingsWizardForm::GetAdresGezinFromBroerZus(bool metAdressen)
{
    GetAdresGezinFrom(LLBroerZusID, true, metAdressen);
}

void TInschrijvingsWizardForm::GetAdresGezinFrom(int llID, bool vanBroerZus, bool metAdressen)
{
    // Serves two purposes. For the pupil itself the addresses are the ones the family record
    // refers to; for a brother or sister (vanBroerZus) they are found by their kind, and personal
    // details of the address are left out. With metAdressen false only the family part is read.
    CDSGezin->Close();
    CDSGezin->ParamByName(S("LL_ID"))->SetValue(llID);
    CDSGezin->Open();
    if (!CDSGezin->IsEmpty()) {
        TDataSet& g = *CDSGezin;
        const auto tekst = [&g](const char* veld) { return g.FieldByName(S(veld))->AsString(); };
        const auto id = [&g](const char* veld) { return IDOf(g.FieldByName(S(veld))); };
        const std::pair<QLineEdit*, const char*> velden[] = {
            {EVaderNaam, "LL_VADERNAAM"},       {EVaderVoornaam, "LL_VADERVOORNAAM"},
            {EVaderEmail, "LL_VADEREMAIL"},     {EVaderGSM, "LL_VADERGSM"},
            {EVaderRijksregisternummer, "LL_RIJKSREGISTERNRVADER"},
            {EMoederNaam, "LL_MOEDERNAAM"},     {EMoederVoornaam, "LL_MOEDERVOORNAAM"},
            {EMoederEmail, "LL_MOEDEREMAIL"},   {EMoederGSM, "LL_MOEDERGSM"},
            {EMoederRijksregisternummer, "LL_RIJKSREGISTERNRMOEDER"},
            {EVoogdNaam, "LL_VOOGDNAAM"},       {EVoogdVoornaam, "LL_VOOGDVOORNAAM"},
            {EVoogdEmail, "LL_VOOGDEMAIL"},     {EVoogdGSM, "LL_VOOGDGSM"},
            {EVoogdRijksregisternummer, "LL_RIJKSREGISTERNRVOOGD"},
            {ELastendragerNaam, "LL_LASTENDRAGER"}, {ELastendragerVoornaam, "LL_LASTENDRAGERVOORNAAM"},
            {ELastendragerRijksregisternummer, "LL_RIJKSREGISTERNRLASTENDRAGER"}};
        for (const auto& [edit, veld] : velden)
            edit->setText(tekst(veld));
        // An empty percentage comes back as -1 and is shown as an empty field, while a stored 0 is
        // shown as 0. The unchanged number is kept in FGezinData.
        const int percentage = id("LL_COOUDERSCHAPPERCENTAGE");
        ECoOuderschap->setText(percentage >= 0 ? QString::number(percentage) : QString());
        LEOuder1Relatie->SetLookupID(id("LL_OUDER1RELATIE_FKP"));
        LEOuder2Relatie->SetLookupID(id("LL_OUDER2RELATIE_FKP"));
        FHaveGezinData = true;
        // Starts from a fresh record, so nothing of an earlier pupil remains in a member that is
        // not assigned below. The record also keeps data that the pages have no field for, such as
        // occupations and the bank account.
        FGezinData = TGezinData();
        FGezinData.MoederGSM = tekst("LL_MOEDERGSM");
        FGezinData.VaderGSM = tekst("LL_VADERGSM");
        FGezinData.VaderNationaliteit = id("LL_VADERNATIONALITEIT_FK");
        FGezinData.MoederNationaliteit = id("LL_MOEDERNATIONALITEIT_FK");
        FGezinData.VaderBeroep = id("LL_VADERBEROEP_FKP");
        FGezinData.MoederBeroep = id("LL_MOEDERBEROEP_FKP");
        FGezinData.VaderBurgerlijkeStaat = id("LL_VADERBURGERLIJKESTAAT_FKP");
        FGezinData.MoederBurgerlijkeStaat = id("LL_MOEDERBURGERLIJKESTAAT_FKP");
        FGezinData.MoederOpleiding = id("LL_MOEDEROPLEIDING_FKP");
        FGezinData.EenOuderGezin = tekst("LL_EENOUDERGEZIN");
        FGezinData.Lastendrager = tekst("LL_LASTENDRAGER");
        FGezinData.KindPersoneelslid = tekst("LL_KINDPERSONEELSLID");
        FGezinData.Vervangingsinkomen = tekst("LL_VERVANGINGSINKOMEN");
        FGezinData.Participatieraad = tekst("LL_PARTICIPATIERAAD");
        FGezinData.Bankrekening = tekst("LL_BANKREKENING");
        FGezinData.Rekeninghouder = id("LL_REKENINGHOUDER_FKP");
        FGezinData.VoogdNaam = tekst("LL_VOOGDNAAM");
        FGezinData.VoogdVoornaam = tekst("LL_VOOGDVOORNAAM");
        FGezinData.VaderNaam = tekst("LL_VADERNAAM");
        FGezinData.VaderVoornaam = tekst("LL_VADERVOORNAAM");
        FGezinData.MoederNaam = tekst("LL_MOEDERNAAM");
        FGezinData.MoederVoornaam = tekst("LL_MOEDERVOORNAAM");
        FGezinData.LastendragerVoornaam = tekst("LL_LASTENDRAGERVOORNAAM");
        FGezinData.VaderAdres = id("LL_VADERADRES_FK");
        FGezinData.MoederAdres = id("LL_MOEDERADRES_FK");
        FGezinData.VoogdAdres = id("LL_VOOGDADRES_FK");
        FGezinData.LastendragerAdres = id("LL_LASTENDRAGERADRES_FK");
        FGezinData.RRVader = tekst("LL_RIJKSREGISTERNRVADER");
        FGezinData.RRMoeder = tekst("LL_RIJKSREGISTERNRMOEDER");
        FGezinData.RRVoogd = tekst("LL_RIJKSREGISTERNRVOOGD");
        FGezinData.RRLastendrager = tekst("LL_RIJKSREGISTERNRLASTENDRAGER");
        FGezinData.CoOuderschapPercentage = percentage;
    }
    if (!metAdressen)
        return;
    // The municipality fields are about to be assigned, and that needs the memory record in edit
    // state, also when this is reached at a moment when it has been posted.
    if (FData->State() == dsBrowse)
        FData->Edit();
    CDSAdres->Close();
    CDSAdres->ParamByName(S("LL_ID"))->SetValue(llID);
    CDSAdres->Open();
    // Fills one address group and its municipality field in FData. Ticking the box from code fires
    // toggled but not clicked, so the group is shown without the reaction meant for a user's
    // click. The payer's group has no box.
    const auto vul = [this](const TAnderAdres& adres, TDataSet& a, const char* gemeenteVeld) {
        if (adres.Check != nullptr)
            adres.Check->setChecked(true);
        adres.Straat->setText(a.FieldByName(S("LA_STRAAT"))->AsString());
        adres.Bus->setText(a.FieldByName(S("LA_STRAATBUS"))->AsString());
        adres.Nummer->setText(a.FieldByName(S("LA_STRAATNR"))->AsString());
        FData->FieldByName(S(gemeenteVeld))->SetValue(a.FieldByName(S("LA_GEMEENTE_FK"))->Value());
        adres.Telefoon->setText(a.FieldByName(S("LA_TELEFOON"))->AsString());
    };
    for (CDSAdres->First(); !CDSAdres->Eof(); CDSAdres->Next()) {
        TDataSet& a = *CDSAdres;
        const QString code = a.FieldByName(S("P_CODE"))->AsString();
        const int laID = a.FieldByName(S("LA_ID"))->AsInteger();
        if (code == QLatin1String("O")) {
            // An address read from the identity card takes precedence over the stored one. The
            // telephone below is still taken over, as it does not belong to that condition.
            if (!FAdresFromEID) {
                EStraat->setText(a.FieldByName(S("LA_STRAAT"))->AsString());
                EBus->setText(a.FieldByName(S("LA_STRAATBUS"))->AsString());
                ENummer->setText(a.FieldByName(S("LA_STRAATNR"))->AsString());
                FData->FieldByName(S("gemeente"))->SetValue(a.FieldByName(S("LA_GEMEENTE_FK"))->Value());
            }
            // The name and salutation on the address belong to the person, so those of a brother
            // or sister are not copied; VulNaamOpAdres fills in the new pupil's name later.
            if (!vanBroerZus) {
                ENaamOpAdres->setText(a.FieldByName(S("LA_NAAM"))->AsString());
                FData->FieldByName(S("AansprekingLeerling"))->SetValue(a.FieldByName(S("LA_AANSPREKING_FKP"))->Value());
            }
            ETelefoon->setText(a.FieldByName(S("LA_TELEFOON"))->AsString());
        } else if (code == QLatin1String("AP") && (vanBroerZus || laID == FGezinData.VaderAdres)) {
            // A pupil can have several rows of kind AP, so for the pupil itself only the row whose
            // id the family record holds is used; an empty reference is -1 and matches none. For a
            // brother or sister the kind is enough, and with several rows the last one read stays
            // in the fields. The other kinds work alike.
            vul(FAdresVader, a, "GemeenteVaderFK");
        } else if (code == QLatin1String("AM") && (vanBroerZus || laID == FGezinData.MoederAdres)) {
            vul(FAdresMoeder, a, "GemeenteMoederFK");
        } else if (code == QLatin1String("AV") && (vanBroerZus || laID == FGezinData.VoogdAdres)) {
            vul(FAdresVoogd, a, "GemeenteVoogdFK");
        } else if (code == QLatin1String("ALA") && (vanBroerZus || laID == FGezinData.LastendragerAdres)) {
            vul(FAdresLastendrager, a, "GemeenteLastendragerFK");
        }
    }
}

void TInschrijvingsWizardForm::ClearGezinData(bool metAdressen)
{
    // Emptying the texts also unticks the recipient boxes of the parents and guardian through
    // their change reactions. The relations and the co-parenting box are not tied to a text and
    // are reset separately.
    for (QLineEdit* e : {EVaderNaam, EVaderVoornaam, EVaderEmail, EVaderGSM, EVaderRijksregisternummer, EMoederNaam,
                         EMoederVoornaam, EMoederEmail, EMoederGSM, EMoederRijksregisternummer, EVoogdNaam,
                         EVoogdVoornaam, EVoogdEmail, EVoogdGSM, EVoogdRijksregisternummer, ELastendragerNaam,
                         ELastendragerVoornaam, ELastendragerRijksregisternummer, ECoOuderschap})
        e->clear();
    CBCoOuderschap->setChecked(false);
    LEOuder1Relatie->SetLookupID(-1);
    LEOuder2Relatie->SetLookupID(-1);
    FHaveGezinData = false;
    FGezinData = TGezinData();
    // Stops here when the address came from the identity card, so that address survives while the
    // family data is cleared.
    if (!metAdressen)
        return;
    for (QLineEdit* e : {EStraat, ENummer, EBus, ETelefoon, ENaamOpAdres})
        e->clear();
    for (const TAnderAdres* adres : {&FAdresVader, &FAdresMoeder, &FAdresVoogd, &FAdresLastendrager}) {
        if (adres->Check != nullptr)
            adres->Check->setChecked(false);
        for (QLineEdit* e : {adres->Straat, adres->Nummer, adres->Bus, adres->Telefoon})
            e->clear();
    }
    for (const char* veld : {"gemeente", "GemeenteVaderFK", "GemeenteMoederFK", "GemeenteVoogdFK",
                             "GemeenteLastendragerFK"})
        FData->FieldByName(S(veld))->Clear();
    // Each salutation starts with its own code.
    TQumoParamClientDataset aansprekingen(S("AANS"), GetConnection());
    const std::pair<const char*, const char*> aanspreking[] = {
        {"AansprekingLeerling", "1"}, {"AansprekingVader", "8"}, {"AansprekingMoeder", "5"},
        {"AansprekingVoogd", "10"}, {"AansprekingLastendrager", "10"}};
    // The code is translated to the id of this database, because FData holds ids. A code that is
    // not in the table leaves the salutation empty, and for the pupil CheckAdresGezin then asks
    // for it once an address is given.
    for (const auto& [veld, code] : aanspreking) {
        const qint64 id = aansprekingen.IDFromCode(S(code));
        if (id > 0)
            FData->FieldByName(S(veld))->SetAsInteger(int(id));
        else
            FData->FieldByName(S(veld))->Clear();
    }
}

bool TInschrijvingsWizardForm::SetISOnDate(const QDate& datum)
{
    // Loads the enrolments of the pupil that hold on the given date and leaves them in
    // CDSLBISonDate, where CheckExistingInschrijving and CheckHerinschrijving read them. The
    // return value only says whether there are any.
    CDSLBISonDate->Close();
    CDSLBISonDate->ParamByName(S("LL_ID"))->SetValue(LLID);
    CDSLBISonDate->ParamByName(S("Datum"))->SetValue(datum);
    CDSLBISonDate->Open();
    return !CDSLBISonDate->IsEmpty();
}

void TInschrijvingsWizardForm::CheckExistingInschrijving()
{
    // Set at the start, so a pupil that passes is not examined twice. The two refusals below set
    // it back to false together with the search result, which forces a new search.
    FInschrijvingChecked = true;
    const QDate datum = DEInschrijfdatum->Date();
    SetISOnDate(datum);
    const int carriere = GetCarriere(TypeInschrijving());
    TDataSet& rij = *CDSLBISonDate;
    for (rij.First(); !rij.Eof(); rij.Next()) {
        const int school = rij.FieldByName(S("IU_SCHOOL_FK"))->AsInteger();
        // An enrolment in another school does not stop the wizard. The user is told only when it
        // has the same date and the same kind of career; in the other cases it is skipped
        // silently.
        if (school != FSCID) {
            if (rij.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate() == datum
                && rij.FieldByName(S("IU_CARRIERE"))->AsInteger() == carriere)
                Qumodlg::QumoMessage(S("De gekozen leerling %1 %2 heeft een inschrijving op dezelfde datum in een andere "
                                       "school.")
                                         .arg(ENaam->text(), EVoornaam->text()));
            continue;
        }
        if (fGebruiktInschrijvingsregister) {
            // Without an administrative group there is no career to attach a register record to.
            // The search fields are unlocked before the raise, because nothing after it runs.
            if (rij.FieldByName(S("LB_ADMGROEP_FK"))->IsNull()) {
                FSearchLeerlingResult = scCancelled;
                FInschrijvingChecked = false;
                LockZoeken(false);
                Qumoutils::RaiseClientError(S("De gekozen leerling %1 %2 heeft een inuit in de gekozen school, maar geen "
                                              "loopbaan record.\r\nGelieve het inuit record te verwijderen en opnieuw in "
                                              "te schrijven.")
                                                .arg(EVoornaam->text(), ENaam->text()));
            }
            // The first choice is selected before CheckBestaandeInschrijfreg runs, as that method
            // hides one of the other two; the selected button is therefore one that stays visible.
            RBIRNieuweLB->setChecked(true);
            FIRInschrID = CheckBestaandeInschrijfreg(rij.FieldByName(S("LB_ADMGROEP_FK"))->AsInteger(),
                                                     IDOf(rij.FieldByName(S("KL_VESTIGINGSPLAATS_FK"))));
            LBestaandeLoopbaan->setText(S("%1 %2 van %3 tot %4, klas %5, adm. groep %6 %7")
                                            .arg(rij.FieldByName(S("VP_CODE"))->AsString(),
                                                 rij.FieldByName(S("VP_NAAM"))->AsString(),
                                                 rij.FieldByName(S("LB_VAN"))->AsDate().toString(S("dd/MM/yyyy")),
                                                 rij.FieldByName(S("LB_TOT"))->AsDate().toString(S("dd/MM/yyyy")),
                                                 rij.FieldByName(S("KG_CODE"))->AsString(),
                                                 rij.FieldByName(S("AG_CODE"))->AsString(),
                                                 rij.FieldByName(S("AG_OMSCHRIJVING"))->AsString()));
            // Returns on the first row of the chosen school and so leaves the dataset standing on
            // it. CheckHerinschrijving reads the career from that current row, so the row must not
            // be moved in between.
            FAlleenInschrRegister = true;
            return;
        }
        // Where the register is not used there is nothing more to record for a pupil who is
        // already in the school, so the pupil is refused and the search opened again.
        FSearchLeerlingResult = scCancelled;
        FInschrijvingChecked = false;
        LockZoeken(false);
        Qumoutils::RaiseClientError(S("De gekozen leerling %1 %2 is reeds ingeschreven in de gekozen school.\r\nGelieve "
                                      "de leerling in een klas te plaatsen i.p.v. de inschrijfwizard te gebruiken.")
                                        .arg(EVoornaam->text(), ENaam->text()));
    }
}

int TInschrijvingsWizardForm::CheckBestaandeInschrijfreg(int admGroepID, int vestigingsplaatsID)
{
    CDSIROnDate->Close();
    CDSIROnDate->ParamByName(S("LL_ID"))->SetValue(LLID);
    CDSIROnDate->ParamByName(S("Datum"))->SetValue(DEInschrijfdatum->Date());
    CDSIROnDate->Open();
    // A register row belongs to the career when both the group and the location agree. Empty
    // references become -1 on both sides, so a career without a location matches a row without
    // one.
    for (CDSIROnDate->First(); !CDSIROnDate->Eof(); CDSIROnDate->Next())
        if (IDOf(CDSIROnDate->FieldByName(S("IRI_ADMGROEP_FK"))) == admGroepID
            && IDOf(CDSIROnDate->FieldByName(S("IRI_VESTIGINGSPLAATS_FK"))) == vestigingsplaatsID) {
            // A row exists, so making one for this career is pointless and setting its status is
            // offered instead. When no row matches, the two buttons change places and -1 is
            // returned.
            RBIRVoorLB->hide();
            RBZetGerealiseerd->show();
            return CDSIROnDate->FieldByName(S("IRI_ID"))->AsInteger();
        }
    RBIRVoorLB->show();
    RBZetGerealiseerd->hide();
    return -1;
}

void TInschrijvingsWizardForm::CheckHerinschrijving()
{
    // Asks isHidden as well, because a radio button that has been hidden keeps its tick. isHidden
    // looks at the button's own state and not at whether its page is showing.
    if (RBZetGerealiseerd->isChecked() && !RBZetGerealiseerd->isHidden()) {
        GaNaar(pgAanmaken);
        return;
    }
    if (RBIRVoorLB->isChecked()) {
        // Reads the row on which CheckExistingInschrijving stopped. The enrolment date is set to
        // that of the existing enrolment, and assigning the administrative group runs its change
        // handler.
        TDataSet& rij = *CDSLBISonDate;
        FData->FieldByName(S("AdmGroepFK"))->SetValue(rij.FieldByName(S("LB_ADMGROEP_FK"))->Value());
        lb.klas = IDOf(rij.FieldByName(S("LB_KLASGROEP_FK")));
        lb.VakkenPakket = IDOf(rij.FieldByName(S("LB_VAKKENPAKKET_FK")));
        DEInschrijfdatum->SetDate(rij.FieldByName(S("IU_DATUMINSCHRIJVING"))->AsDate());
    }
    // A register record for this career: its class and package stay as
    // they are, and the career details are not asked again.
    const bool voorLoopbaan = RBIRVoorLB->isChecked();
    // Enabled states and visibility are set for both outcomes, so a user who goes back and makes
    // the other choice gets the fields back.
    EAdmGroep->setEnabled(!voorLoopbaan);
    PExtraLBInfo->setVisible(!voorLoopbaan);
    PKlasVakkenpakket->setEnabled(!voorLoopbaan);
    GaNaar(pgHuidigeLoopbaan);
    if (voorLoopbaan) {
        // Set after the move, because GaNaar first has PrepareHuidig prepare the page; lb kept the
        // two ids in the meantime.
        EKlasgroep->SetLookupID(lb.klas);
        EVakkenPakket->SetLookupID(lb.VakkenPakket);
    }
}

void TInschrijvingsWizardForm::AAddBroerZusExecute()
{
    TIWSearchBroerZusDialog dialog(this);
    dialog.setWindowFlag(Qt::Window);
    dialog.SetDataModule(DMQumo());
    dialog.LLID = LLID;
    // The surname is a first proposal for the search, since brothers and sisters often share it.
    // LLID goes along to tell the dialog which pupil is concerned.
    dialog.LLNAAM = ENaam->text().trimmed();
    dialog.ESearchBroerZus()->setText(dialog.LLNAAM);
    dialog.FillBroerZusParams();
    if (dialog.ShowModal() != mrOk)
        return;
    // Only the id and a description are kept here. The family data of the brother or sister is
    // copied later by CheckBroerZus, and only for a new pupil.
    LLBroerZusID = dialog.GetBroerZusID();
    EBroerZus->setText(dialog.GetBroerZusDescription());
    BDeleteBroerZus->setVisible(LLBroerZusID > 0);
}

void TInschrijvingsWizardForm::ADeleteBroerZusExecute()
{
    EBroerZus->clear();
    LLBroerZusID = -1;
    BDeleteBroerZus->hide();
}

// --- field reactions --------------------------------------------------------------

void TInschrijvingsWizardForm::LockZoeken(bool locked)
{
    // The list needs its element type written out, because the widgets are of different classes
    // and the compiler cannot deduce a common pointer type from them.
    for (QWidget* w : std::initializer_list<QWidget*>{ERijksregisternummer, EGeboortedatum, CBWeigeringRR,
                                                      CBGeboortedatumOngekend})
        w->setEnabled(!locked);
}

void TInschrijvingsWizardForm::LockInschrijving(bool locked)
{
    for (QWidget* w : std::initializer_list<QWidget*>{DEInschrijfdatum, DEDatumAanmelding, ETijdstipAanmelding,
                                                      CBTypeInschrijving, EInstelling, BNuAanmelden})
        w->setEnabled(!locked);
    // The HBO5 wizard enrols only in the ordinary way.
    if (FHBO5)
        CBTypeInschrijving->setEnabled(false);
    // A registration keeps its institution and registration moment, and its
    // begin date when it gave one.
    if (!locked && HeeftIRInfo()) {
        // Unlocking works on all fields first, and these are closed again afterwards, so a general
        // unlock such as the one in ClearWizard cannot open what a registration has fixed.
        for (QWidget* w : std::initializer_list<QWidget*>{EInstelling, DEDatumAanmelding, ETijdstipAanmelding})
            w->setEnabled(false);
        DEInschrijfdatum->setEnabled(!FIRDatumVast);
    }
}

void TInschrijvingsWizardForm::LockPersonalia(bool locked)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ENaam, EVoornaam, CBGeenVoornaam, EAndereVoornamen, FraGebGemeente,
                                                      LENAtionaliteit, CBElektronischeFactuur})
        w->setEnabled(!locked);
    // The sex stays closed when it was derived from the register number, even if the other fields
    // are opened. The first name likewise stays closed while the box for "no first name" is
    // ticked.
    EGeslacht->setEnabled(!locked && !FGeslachtFromINSZ);
    if (!locked && CBGeenVoornaam->isChecked())
        EVoornaam->setEnabled(false);
}

void TInschrijvingsWizardForm::LockGezinAdres(bool locked)
{
    QList<QWidget*> velden;
    // Only the direct children of the boxes are switched, and labels are passed over so they stay
    // readable. The boxes themselves remain enabled. children() also returns layouts, which is why
    // the cast to QWidget is tested.
    for (QGroupBox* box : {GBOfficieelAdres, GBGezinsgegevens, FAdresVader.Box, FAdresVoogd.Box, FAdresMoeder.Box})
        for (QObject* child : box->children())
            if (auto* w = qobject_cast<QWidget*>(child))
                velden << w;
    velden << LEMoedertaal << LEThuistaal;
    for (QWidget* w : std::as_const(velden))
        if (qobject_cast<QLabel*>(w) == nullptr)
            w->setEnabled(!locked);
}

void TInschrijvingsWizardForm::ShowPersonalia(bool visible)
{
    PFixedPersonalia->setVisible(visible);
    PLeerlingContact->setVisible(visible);
}

void TInschrijvingsWizardForm::ERijksregisternummerChange()
{
    // The number and the refusal box steer each other, and the flag breaks the circle. Typing the
    // first character unticks the box; emptying the field ticks it again.
    if (FChangingRR)
        return;
    FChangingRR = true;
    CBWeigeringRR->setChecked(ERijksregisternummer->text().trimmed().isEmpty());
    FChangingRR = false;
}

void TInschrijvingsWizardForm::CBWeigeringRRClick()
{
    if (FChangingRR)
        return;
    // Ticking the box empties the number. The clear fires the text signal, and the raised flag
    // makes ERijksregisternummerChange return at once. Unticking leaves the number as it is.
    FChangingRR = true;
    if (CBWeigeringRR->isChecked())
        ERijksregisternummer->clear();
    FChangingRR = false;
}

void TInschrijvingsWizardForm::ERijksregisternummerExit()
{
    // Tests the number on its own, without a birth date. Only an accepted number goes on to fill
    // in the birth date and sex, because the raise ends the method before that.
    const TInszresult result = TINSZ::ControleINSZNummer(ERijksregisternummer->text().trimmed());
    if (!result.Foutcode.isEmpty())
        Qumoutils::RaiseClientError(result.Foutcode);
    HintGebDatumGeslacht();
}

void TInschrijvingsWizardForm::HintGebDatumGeslacht()
{
    const QString rr = ERijksregisternummer->text().trimmed();
    if (rr.length() != 11 || CBWeigeringRR->isChecked())
        return;
    const TInszresult result = TINSZ::ControleINSZNummer(rr);
    // Both the date and the box come from the number, so the flag keeps the reaction to the date
    // from changing the box in between.
    FCheckingGebDatum = true;
    EGeboortedatum->SetDate(result.GeboorteDatum);
    CBGeboortedatumOngekend->setChecked(result.GeboorteDatumOngekend);
    FCheckingGebDatum = false;
    // A code outside 0 and 1 means the number does not settle the sex: V is proposed and the field
    // stays open. Otherwise 0 selects M and 1 selects V, and the field is closed.
    if (result.IGeslacht < 0 || result.IGeslacht > 1) {
        FGeslachtFromINSZ = false;
        EGeslacht->setEnabled(true);
        EGeslacht->setCurrentIndex(EGeslacht->findText(S("V")));
    } else {
        EGeslacht->setCurrentIndex(result.IGeslacht);
        EGeslacht->setEnabled(false);
        // Remembered so that LockPersonalia(false), as used for a new pupil, does not reopen the
        // field.
        FGeslachtFromINSZ = true;
    }
}

void TInschrijvingsWizardForm::EGeboortedatumChange()
{
    if (FCheckingGebDatum || !CBGeboortedatumOngekend->isChecked())
        return;
    const QDate datum = EGeboortedatum->Date();
    FCheckingGebDatum = true;
    CBGeboortedatumOngekend->setChecked(datum.isValid() && datum.month() == 1 && datum.day() == 1);
    FCheckingGebDatum = false;
}

void TInschrijvingsWizardForm::EGeboortedatumExit()
{
    // CheckRijksregNr runs when both values are complete. If the two do not agree it raises, and
    // the options of the register are then not refreshed.
    if (ERijksregisternummer->text().trimmed().length() == 11 && EGeboortedatum->Date().isValid())
        CheckRijksregNr();
    CheckIROpties();
}

void TInschrijvingsWizardForm::CBGeboortedatumOngekendClick()
{
    const QDate datum = EGeboortedatum->Date();
    if (FCheckingGebDatum || !CBGeboortedatumOngekend->isChecked() || !datum.isValid())
        return;
    // Ticking the box keeps the year and sets the rest to 1 January: 17 May 2012 becomes 1 January
    // 2012. Without a valid date nothing happens, as there is no year to keep.
    FCheckingGebDatum = true;
    EGeboortedatum->SetDate(QDate(datum.year(), 1, 1));
    FCheckingGebDatum = false;
}

void TInschrijvingsWizardForm::EGeslachtChange()
{
    const QString tekst = EGeslacht->currentText().trimmed().toUpper();
    if (!tekst.isEmpty() && tekst != QLatin1String("M") && tekst != QLatin1String("V")) {
        // Any other text is replaced by M. That change fires the signal again, and the nested call
        // sets the text beside the field, so this call can stop. Lower-case m and v are accepted,
        // since the comparison is made in upper case.
        EGeslacht->setCurrentIndex(EGeslacht->findText(S("M")));
        EGeslacht->setEditText(S("M"));
        return;
    }
    LGeslachtTekst->setText(tekst.isEmpty() ? QString() : tekst == QLatin1String("M") ? S("Jongen") : S("Meisje"));
}

void TInschrijvingsWizardForm::CBGeenVoornaamClick()
{
    if (CBGeenVoornaam->isChecked()) {
        // The word fills the field so that the check on an empty first name passes; VulNaamOpAdres
        // looks at the box and leaves it out of the address. Unticking empties the field, so the
        // word does not stay behind as a name.
        EVoornaam->setText(S("Onbekend"));
        EVoornaam->setEnabled(false);
    } else {
        EVoornaam->clear();
        EVoornaam->setEnabled(true);
    }
}

void TInschrijvingsWizardForm::EGezinRijksregisternummerExit(QLineEdit* edit)
{
    const TInszresult result = TINSZ::ControleINSZNummer(edit->text().trimmed());
    if (result.Foutcode.isEmpty())
        return;
    // The object name tells whose number it is: "EVaderRijksregisternummer" in lower case contains
    // "vader". Anything that contains neither word is reported as the guardian, so an edit for
    // someone else needs a test of its own here.
    const QString naam = edit->objectName().toLower();
    const QString prefix = naam.contains(QLatin1String("vader"))    ? S("RRnr vader: ")
                           : naam.contains(QLatin1String("moeder")) ? S("RRNr moeder: ")
                                                                    : S("RRNr voogd: ");
    Qumoutils::RaiseClientError(prefix + result.Foutcode);
}

void TInschrijvingsWizardForm::BNuAanmeldenClick()
{
    const QDateTime nu = QDateTime::currentDateTime();
    DEDatumAanmelding->SetDate(nu.date());
    ETijdstipAanmelding->setText(nu.time().toString(S("HH:mm")));
}

void TInschrijvingsWizardForm::SelectTypeInschrijving(int object)
{
    // A type that is not offered in the combo falls back to the first item.
    const int index = CBTypeInschrijving->findData(object);
    CBTypeInschrijving->setCurrentIndex(index >= 0 ? index : 0);
}

void TInschrijvingsWizardForm::CBTypeInschrijvingChange()
{
    const int type = TypeInschrijving();
    QFont font = LDatumAanmelding->font();
    // Bold marks the registration date and time as required, for the same types 0 and 3 that
    // CheckInschrijving tests. The two places must stay equal, or the screen promises something
    // other than the check.
    font.setBold(type == 0 || type == 3);
    LDatumAanmelding->setFont(font);
    LTijdstipAanmelding->setFont(font);
    if (PSchoolGewoonOnderwijs != nullptr)
        PSchoolGewoonOnderwijs->setVisible(type >= 1 && type <= 3);
}

void TInschrijvingsWizardForm::DEInschrijfdatumChange()
{
    const QDate datum = DEInschrijfdatum->Date();
    // The choice is read before the list is closed, since reopening can affect what the look-up
    // shows.
    const qint64 nationaliteit = LENAtionaliteit->GetLookupID();
    CCDS_LL_NATIONALITEIT_FK->Close();
    CCDS_LL_NATIONALITEIT_FK->Open();
    if (datum.isValid()) {
        const QString d = datum.toString(S("yyyy-MM-dd"));
        // A nationality counts when its validity includes the enrolment date; an open begin or end
        // sets no limit on that side, and both boundary days are included. Without a date the
        // filter is switched off and the whole list is offered.
        CCDS_LL_NATIONALITEIT_FK->SetFilter(
            S("(NA_GELDIGVAN IS NULL OR NA_GELDIGVAN <= '%1') AND (NA_GELDIGTOT IS NULL OR NA_GELDIGTOT >= '%1')").arg(d));
        CCDS_LL_NATIONALITEIT_FK->SetFiltered(true);
    } else {
        CCDS_LL_NATIONALITEIT_FK->SetFiltered(false);
    }
    // A choice that has dropped out of the filtered list is cleared, so CheckPersonalia asks for a
    // new one instead of accepting a nationality that is not valid on the date.
    if (nationaliteit > 0 && !CCDS_LL_NATIONALITEIT_FK->Locate(S("NA_ID"), nationaliteit))
        FData->FieldByName(S("Nationaliteit_FK"))->Clear();
    if (FISID > 0 && datum.isValid()) {
        // The groups are fetched for the whole school year and not for the single day: a date in
        // school year 2024 gives 1 September 2024 to 31 August 2025. Without an institution or
        // date the list is left as it was.
        const int jaar = Dbchecks::GetSchooljaarFrom(datum);
        CDSISAdmGroep->Close();
        CDSISAdmGroep->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSISAdmGroep->ParamByName(S("van"))->SetValue(QDate(jaar, 9, 1));
        CDSISAdmGroep->ParamByName(S("tot"))->SetValue(QDate(jaar + 1, 8, 31));
        CDSISAdmGroep->Open();
    }
    CheckIROpties();
}

void TInschrijvingsWizardForm::EInstellingChange()
{
    DEDatumAanmelding->setEnabled(!HeeftIRInfo());
    ETijdstipAanmelding->setEnabled(!HeeftIRInfo());
    const qint64 scID = EInstelling->GetLookupID();
    TDataSet& is = *CDSInstellingVorig;
    // The id comes from the look-up, but the details are read from CDSInstellingVorig, so its
    // current row is moved. An id that is not there is handled as no institution at all.
    if (scID > 0 && is.Active() && is.Locate(S("SC_ID"), scID)) {
        FISID = is.FieldByName(S("IS_ID"))->AsInteger();
        FSCID = is.FieldByName(S("SC_ID"))->AsInteger();
        TField* scFlags = is.FindField(S("SC_FLAGS"));
        FSCFLAGS = scFlags != nullptr ? scFlags->AsInteger() : 0;
        FHS = Admtypes::StringToHS(is.FieldByName(S("IS_HOOFDSTRUCTUUR"))->AsString());
        // Bit 19 of the institution's own flags, not of the pupil's flags where the same position
        // has another meaning. The sense is inverted: the bit being set switches the display off.
        bShowDiscimus = !Bit(is.FieldByName(S("IS_FLAGS"))->AsInteger(), 19);
        // Called after the ids are set, because it loads the administrative groups for FISID. It
        // ends with CheckIROpties itself, which is why only the other branch calls that directly.
        DEInschrijfdatumChange();
    } else {
        FHS = hsOnbekend;
        FISID = -1;
        FSCID = -1;
        bShowDiscimus = false;
        CheckIROpties();
    }
}

void TInschrijvingsWizardForm::LastendragerTypeChange()
{
    const int type = IDOf(FData->FieldByName(S("LastendragerType")));
    // The decision is made on the code, since the id can differ between databases. An empty field
    // gives an empty code, and for that or any other unlisted code the fields keep the state they
    // had.
    const QString code = type < 0 ? QString() : TQumoParamClientDataset(S("LDTP"), GetConnection()).CodeFromID(type);
    const QList<QWidget*> velden = {ELastendragerNaam,        ELastendragerVoornaam,     FAdresLastendrager.Straat,
                                    FAdresLastendrager.Nummer, FAdresLastendrager.Bus,    FAdresLastendrager.Gemeente,
                                    FAdresLastendrager.Telefoon, LEAansprekingLastendrager, ELastendragerRijksregisternummer};
    const auto zet = [&velden](bool open) {
        for (QWidget* w : velden)
            w->setEnabled(open);
    };
    // Codes 1 and 2 close the fields of the payer and allow co-parenting, code 4 opens the fields
    // and blocks co-parenting, and codes 3 and "?" close both. The state of the box changes here,
    // so UpdateCoOuderschap has to follow.
    if (code == QLatin1String("1") || code == QLatin1String("2")) {
        zet(false);
        CBCoOuderschap->setEnabled(true);
    } else if (code == QLatin1String("4")) {
        zet(true);
        CBCoOuderschap->setEnabled(false);
    } else if (code == QLatin1String("?") || code == QLatin1String("3")) {
        zet(false);
        CBCoOuderschap->setEnabled(false);
    }
    UpdateCoOuderschap();
}

void TInschrijvingsWizardForm::UpdateCoOuderschap()
{
    // Both conditions are needed: a box that was ticked and then disabled by another payer type
    // keeps its tick, and the percentage must not stay open because of it.
    ECoOuderschap->setEnabled(CBCoOuderschap->isChecked() && CBCoOuderschap->isEnabled());
}
