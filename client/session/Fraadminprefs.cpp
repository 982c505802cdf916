/*
 * Builds and runs the administration page of the settings dialog, with tabs for options, folders,
 * colours and VWO. The constructor only creates widgets; Init() opens the institution dataset,
 * Load() copies the global preferences into the widgets, and Save() writes them back. Until Save()
 * runs, edits live in the widgets and in a few working fields, such as the colour list and the
 * preferred institution, so leaving without saving changes no preference. Modified() compares that
 * working state with the stored preferences. Init() must come before Load(), because Load() looks
 * up the preferred institution in the dataset.
 */
#include "Fraadminprefs.h"

#include "Colorbutton.h"
#include "Iscolor.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "devices/Scandllinvk.h"
#include "rtl/Stringlist.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPSelectIS";
// Pixels given to the code column of the colour grid; SizeColorColumns() hands the remaining width
// to the name column.
constexpr int CodeColumnWidth = 64;

QCheckBox* Check(const char* name, const QString& caption, QWidget* parent)
{
    auto* box = Named<QCheckBox>(QString::fromLatin1(name), caption, parent);
    return box;
}

QRadioButton* Radio(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = Named<QRadioButton>(QString::fromLatin1(name), caption, parent);
    return button;
}

// Returns a borrowed pointer to an entry of the shared institution list, which keeps ownership.
// The cast is unchecked, so that list must hold nothing but TInstColor objects, and callers must
// keep index below InstitutionCount().
TInstColor* Institution(int index)
{
    return static_cast<TInstColor*>(Iscolor::InstellingColorList().Objects(index));
}

int InstitutionCount()
{
    return Iscolor::InstellingColorList().Count();
}

// A QLabel normally lets its parent's background show through, so the Window colour in the palette
// becomes visible only once auto fill is switched on.
void PaintLabel(QLabel* label, TColor color)
{
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Iscolor::ColorToQColor(color));
    label->setPalette(palette);
}

} // namespace

// Builds the whole widget tree without reading any preference. Handlers connected here run later,
// so they may rely on members that are set further down in this constructor.
TAdminPrefsFrame::TAdminPrefsFrame(QWidget* parent)
    : TSettingsFrame(parent)
{
    setObjectName(QStringLiteral("TAdminPrefsFrame"));
    auto* layout = new QVBoxLayout(this);
    PCOpties = new QTabWidget(this);
    PCOpties->setObjectName(QStringLiteral("PCOpties"));
    layout->addWidget(PCOpties);

    // --- Opties
    auto* opties = new QWidget;
    auto* optiesLayout = new QGridLayout(opties);
    // Radio buttons exclude each other when they share a parent widget. Giving the date choice and
    // the school type each their own group box therefore keeps two independent choices; with a
    // common parent, picking a school type would clear the date choice.
    auto* werkdatum = new QGroupBox(QStringLiteral("Werkdatum"), opties);
    auto* werkdatumLayout = new QGridLayout(werkdatum);
    RBSysteemdatum = Radio("RBSysteemdatum", QStringLiteral("&Systeemdatum"), werkdatum);
    RBDezeDatum = Radio("RBDezeDatum", QStringLiteral("&Deze datum"), werkdatum);
    DEWerkDatum = new QDateEdit(werkdatum);
    DEWerkDatum->setObjectName(QStringLiteral("DEWerkDatum"));
    DEWerkDatum->setCalendarPopup(true);
    DEWerkDatum->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    CBSysteemDatumBijAanmelden =
        Check("CBSysteemDatumBijAanmelden", QStringLiteral("Steeds systeemdatum gebruiken bij opnieuw aanmelden"), werkdatum);
    werkdatumLayout->addWidget(RBSysteemdatum, 0, 0);
    werkdatumLayout->addWidget(RBDezeDatum, 1, 0);
    werkdatumLayout->addWidget(DEWerkDatum, 1, 1);
    werkdatumLayout->addWidget(CBSysteemDatumBijAanmelden, 2, 0, 1, 2);
    for (QRadioButton* button : {RBSysteemdatum, RBDezeDatum})
        connect(button, &QRadioButton::clicked, this, TQumoDlg::Guarded([this] { DateButtonClick(); }));
    optiesLayout->addWidget(werkdatum, 0, 0);

    auto* andere = new QGroupBox(QStringLiteral("Andere"), opties);
    auto* andereLayout = new QVBoxLayout(andere);
    CBGebruikLeerplannen = Check("CBGebruikLeerplannen", QStringLiteral("Gebruik &leerplannen"), andere);
    CBUseColors = Check("CBUseColors", QStringLiteral("&Instelling in eigen kleur tonen"), andere);
    CBGebruikGemeenteLand = Check("CBGebruikGemeenteLand", QStringLiteral("Toon land in gemeente selecties"), andere);
    for (QCheckBox* box : {CBGebruikLeerplannen, CBUseColors, CBGebruikGemeenteLand})
        andereLayout->addWidget(box);
    connect(CBUseColors, &QCheckBox::clicked, this, TQumoDlg::Guarded([this] { UseColorsClick(); }));
    optiesLayout->addWidget(andere, 1, 0);

    auto* type = new QGroupBox(QStringLiteral("Type school"), opties);
    auto* typeLayout = new QVBoxLayout(type);
    RBBasisSchool = Radio("RBBasisSchool", QStringLiteral("&Basisschool"), type);
    RBSecundaireSchool = Radio("RBSecundaireSchool", QStringLiteral("Se&cundaire school"), type);
    RBSocialePromotie = Radio("RBSocialePromotie", QStringLiteral("&Onderwijs sociale promotie"), type);
    RBInternaat = Radio("RBInternaat", QStringLiteral("Internaat"), type);
    RBclb = Radio("RBclb", QStringLiteral("CLB"), type);
    RBDKO = Radio("RBDKO", QStringLiteral("DKO"), type);
    CBGebruikKlasGroepen = Check("CBGebruikKlasGroepen", QStringLiteral("Klas&groepen gebruiken"), type);
    CBBuitenGewoonOnderwijs = Check("CBBuitenGewoonOnderwijs", QStringLiteral("B&uitengewoon onderwijs"), type);
    CBDeeltijdsOnderwijs = Check("CBDeeltijdsOnderwijs", QStringLiteral("Deel&tijds onderwijs"), type);
    CBModulairOnderwijs = Check("CBModulairOnderwijs", QStringLiteral("Modulair onderwijs"), type);
    for (QRadioButton* button : {RBBasisSchool, RBSecundaireSchool, RBSocialePromotie, RBInternaat, RBclb, RBDKO}) {
        typeLayout->addWidget(button);
        // Like the date buttons, these react to real clicks only, so the defaults that
        // SchoolTypeClick() imposes do not overwrite the stored check marks while Load() is
        // filling the page.
        connect(button, &QRadioButton::clicked, this, TQumoDlg::Guarded([this] { SchoolTypeClick(); }));
    }
    for (QCheckBox* box : {CBGebruikKlasGroepen, CBBuitenGewoonOnderwijs, CBDeeltijdsOnderwijs, CBModulairOnderwijs})
        typeLayout->addWidget(box);
    optiesLayout->addWidget(type, 0, 1, 2, 1);

    auto* rest = new QWidget(opties);
    auto* restLayout = new QFormLayout(rest);
    LEInstelling = new TQumoCustomLookupEdit(rest);
    LEInstelling->setObjectName(QStringLiteral("LEInstelling"));
    LInstellingNaam = new QLabel(rest);
    LInstellingNaam->setObjectName(QStringLiteral("LInstellingNaam"));
    auto* instelling = new QWidget(rest);
    auto* instellingLayout = new QHBoxLayout(instelling);
    instellingLayout->setContentsMargins(0, 0, 0, 0);
    instellingLayout->addWidget(LEInstelling);
    instellingLayout->addWidget(LInstellingNaam, 1);
    restLayout->addRow(QStringLiteral("&VoorkeurInstelling"), instelling);
    // Keeps the working ID and the name label in step with the lookup edit. An ID of -1 stands for
    // no institution and gives an empty label. The test on FInstellingen covers changes that
    // arrive before Init() has created the dataset.
    LEInstelling->OnChange = [this] {
        FVoorkeurInstelling = int(LEInstelling->GetLookupID());
        LInstellingNaam->setText(FVoorkeurInstelling == -1 || !FInstellingen
                                     ? QString()
                                     : FInstellingen->Lookup(QStringLiteral("IS_ID"), FVoorkeurInstelling,
                                                             QStringLiteral("IS_NAAMGEBRUIKER"))
                                           .toString());
    };
    CBShowAfterLogin = new QComboBox(rest);
    CBShowAfterLogin->setObjectName(QStringLiteral("CBShowAfterLogin"));
    restLayout->addRow(QStringLiteral("Openen na login"), CBShowAfterLogin);
    auto* scanner = new QWidget(rest);
    auto* scannerLayout = new QHBoxLayout(scanner);
    scannerLayout->setContentsMargins(0, 0, 0, 0);
    CBScanner = new QComboBox(scanner);
    CBScanner->setObjectName(QStringLiteral("CBScanner"));
    // Editable, so an ID can be typed by hand and Load() can show the stored ID even when it is
    // not in the list.
    CBScanner->setEditable(true);
    SBRefreshScannerList = new QToolButton(scanner);
    SBRefreshScannerList->setObjectName(QStringLiteral("SBRefreshScannerList"));
    SBRefreshScannerList->setText(QStringLiteral("..."));
    connect(SBRefreshScannerList, &QToolButton::clicked, this, TQumoDlg::Guarded([this] { SBRefreshScannerListClick(); }));
    scannerLayout->addWidget(CBScanner, 1);
    scannerLayout->addWidget(SBRefreshScannerList);
    LScanner = new QLabel(QStringLiteral("Vingerafdruk lezer"), rest);
    restLayout->addRow(LScanner, scanner);
    CBShowJarigeleerlingen =
        Check("CBShowJarigeleerlingen", QStringLiteral("Lijst jarige leerlingen tonen bij aanmelden"), rest);
    CBShowJarigePersoneel =
        Check("CBShowJarigePersoneel", QStringLiteral("Lijst jarige personeelsleden tonen bij aanmelden"), rest);
    cbShowHVNInschrijvingen = Check(
        "cbShowHVNInschrijvingen",
        QStringLiteral("Lijst plaatsingen met status ingeschreven door HVN tonen bij aanmelden"), rest);
    CBShowStatusPersonalia =
        Check("CBShowStatusPersonalia", QStringLiteral("Statussen personalia leerlingen tonen bij aanmelden"), rest);
    CBshowDiscimusDashboard =
        Check("CBshowDiscimusDashboard", QStringLiteral("Overzicht Discimus raadplegingen tonen bij aanmelden"), rest);
    for (QCheckBox* box : {CBShowJarigeleerlingen, CBShowJarigePersoneel, cbShowHVNInschrijvingen,
                           CBShowStatusPersonalia, CBshowDiscimusDashboard})
        restLayout->addRow(box);
    optiesLayout->addWidget(rest, 2, 0, 1, 2);
    PCOpties->addTab(opties, QStringLiteral("&Opties"));

    // --- Mappen
    auto* mappen = new QWidget;
    auto* mappenLayout = new QFormLayout(mappen);
    mappenLayout->addRow(QStringLiteral("Map met &beeldjes"), FolderEdit(DEFotoMap, QStringLiteral("DEFotoMap")));
    mappenLayout->addRow(QStringLiteral("Zerozu m&ap"), FolderEdit(DEZerozuMap, QStringLiteral("DEZerozuMap")));
    mappenLayout->addRow(QStringLiteral("Map copie &zendingen"),
                         FolderEdit(DEBackupZerozuMap, QStringLiteral("DEBackupZerozuMap")));
    PCOpties->addTab(mappen, QStringLiteral("&Mappen"));

    // --- Kleuren
    auto* kleuren = new QWidget;
    auto* kleurenLayout = new QVBoxLayout(kleuren);
    GBKleuren = new QGroupBox(QStringLiteral("Kleuren"), kleuren);
    GBKleuren->setObjectName(QStringLiteral("GBKleuren"));
    auto* gbLayout = new QVBoxLayout(GBKleuren);
    GKleuren = new QTableWidget(GBKleuren);
    GKleuren->setObjectName(QStringLiteral("GKleuren"));
    GKleuren->setColumnCount(2);
    GKleuren->horizontalHeader()->hide();
    GKleuren->verticalHeader()->hide();
    GKleuren->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selection highlight would hide the cell backgrounds, and those backgrounds are what this
    // grid is there to show.
    GKleuren->setSelectionMode(QAbstractItemView::NoSelection);
    GKleuren->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Resize events of a table's contents go to its viewport, not to the table itself, so the
    // filter has to be installed there for eventFilter() to refit the columns.
    GKleuren->viewport()->installEventFilter(this);
    // The column is dropped on purpose: a double click on the code or on the name opens the colour
    // of the same institution.
    connect(GKleuren, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { GKleurenDblClick(row); });
    gbLayout->addWidget(GKleuren);
    LAndereInstellingen = new QLabel(QStringLiteral("Onbekende instellingen/Andere scholen"), GBKleuren);
    LAndereInstellingen->setObjectName(QStringLiteral("LAndereInstellingen"));
    // QLabel has no double click signal, so eventFilter() picks the event up instead.
    LAndereInstellingen->installEventFilter(this);
    gbLayout->addWidget(LAndereInstellingen);
    kleurenLayout->addWidget(GBKleuren, 1);
    BZerozuColor = new TColorButton(QStringLiteral("Kleur voor Zerozu velden"), kleuren);
    BZerozuColor->setObjectName(QStringLiteral("BZerozuColor"));
    kleurenLayout->addWidget(BZerozuColor);
    PCOpties->addTab(kleuren, QStringLiteral("Kleuren"));

    // --- VWO
    FVWOPage = new QWidget;
    auto* vwoLayout = new QVBoxLayout(FVWOPage);
    BWachtLijstColor = new TColorButton(QStringLiteral("Kleur voor wachtlijst records"), FVWOPage);
    BWachtLijstColor->setObjectName(QStringLiteral("BWachtLijstColor"));
    BMatrixColor = new TColorButton(QStringLiteral("Kleur voor M@trix velden"), FVWOPage);
    BMatrixColor->setObjectName(QStringLiteral("BMatrixColor"));
    bDavinciColor = new TColorButton(QStringLiteral("Kleur voor Davinci velden"), FVWOPage);
    bDavinciColor->setObjectName(QStringLiteral("bDavinciColor"));
    CBToonAlleLesplaatsen = Check("CBToonAlleLesplaatsen", QStringLiteral("Toon alle lesplaatsen en lokalen"), FVWOPage);
    // The element type is spelled out because the list mixes TColorButton and QCheckBox pointers,
    // from which the compiler cannot deduce a common type.
    for (QWidget* w : std::initializer_list<QWidget*>{BWachtLijstColor, BMatrixColor, bDavinciColor, CBToonAlleLesplaatsen})
        vwoLayout->addWidget(w);
    vwoLayout->addStretch();
    PCOpties->addTab(FVWOPage, QStringLiteral("VWO"));
}

TAdminPrefsFrame::~TAdminPrefsFrame() = default;

// Makes one folder row: a line edit with a browse button beside it. The new edit is stored through
// the reference into the caller's member, while the returned box is what goes into the form
// layout, which reparents it to its page.
QWidget* TAdminPrefsFrame::FolderEdit(QLineEdit*& edit, const QString& name)
{
    auto* box = new QWidget(this);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    edit = Named<QLineEdit>(name, box);
    auto* browse = new QToolButton(box);
    browse->setText(QStringLiteral("..."));
    // The lambda outlives this call, so it captures a copy of the pointer and not the reference
    // parameter.
    QLineEdit* target = edit;
    connect(browse, &QToolButton::clicked, this, TQumoDlg::Guarded([this, target] {
        const QString folder = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Selecteer de map waaronder de leerlingfotos zich bevinden."), target->text());
        // The dialog returns an empty string when the user cancels; the path already in the edit
        // then stays as it was.
        if (!folder.isEmpty())
            target->setText(folder);
    }));
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    return box;
}

QString TAdminPrefsFrame::GetTabCaption()
{
    return QStringLiteral("Administratie settings");
}

// Prepares what Load() needs: the institution dataset behind the lookup edit, the column widths
// and the visibility of the scanner row.
void TAdminPrefsFrame::Init()
{
    TSettingsFrame::Init();
    // The data module's connection is preferred and the default one is the fallback. If both are
    // null, the dataset object is still created but is neither opened nor attached to the lookup
    // edit.
    std::shared_ptr<TCustomQumoConnection> connection = DMQumo() ? DMQumo()->GetConnection() : nullptr;
    if (!connection)
        connection = Connection::Default();
    FInstellingen = std::make_unique<TQumoClientDataSet>(QString::fromLatin1(cInstellingenProvider), connection);
    if (connection) {
        FInstellingen->Open();
        FInstellingen->SetIndexFieldNames(QStringLiteral("IS_CODE"));
        for (int i = 0; i < FInstellingen->FieldCount(); ++i) {
            TField* field = FInstellingen->Fields(i);
            const QString name = field->FieldName();
            // Limits the visible fields to code, number and name. IS_ID is hidden as well, yet it
            // remains the key by which the lookup edit identifies a row.
            field->SetVisible(name == QLatin1String("IS_CODE") || name == QLatin1String("SC_INSTELLINGSNUMMER")
                              || name == QLatin1String("IS_NAAMGEBRUIKER"));
        }
        // The edit receives a raw pointer while FInstellingen keeps ownership, so the dataset must
        // stay alive as long as the edit uses it.
        LEInstelling->SetLookupDataSet(FInstellingen.get(), QStringLiteral("IS_ID"), QStringLiteral("IS_CODE"));
    }
    FColorList.clear();
    SizeColorColumns();
    const bool scanner = Scandllinvk::HaveScanDLL();
    CBScanner->setVisible(scanner);
    LScanner->setVisible(scanner);
    SBRefreshScannerList->setVisible(scanner);
}

void TAdminPrefsFrame::Final()
{
    FColorList.clear();
    TSettingsFrame::Final();
}

// Single mapping between school types and radio buttons, used both to show a type and to read it
// back. Returns null for a value outside the six known types, which Load() checks for.
QRadioButton* TAdminPrefsFrame::SchoolTypeButton(TTypeSchool type) const
{
    switch (type) {
    case tsBasisSchool:
        return RBBasisSchool;
    case tsSecundaireSchool:
        return RBSecundaireSchool;
    case tsSocialePromotie:
        return RBSocialePromotie;
    case tsInternaat:
        return RBInternaat;
    case tsCLB:
        return RBclb;
    case tsDKO:
        return RBDKO;
    }
    return nullptr;
}

// Walks the types from tsBasisSchool up to tsDKO and reports the first whose button is checked.
// With no button checked it returns false and leaves type as the caller set it. The button is used
// without a null test, so every value in that range needs a case in SchoolTypeButton().
bool TAdminPrefsFrame::CheckedSchoolType(TTypeSchool& type) const
{
    for (int t = tsBasisSchool; t <= tsDKO; ++t)
        if (SchoolTypeButton(TTypeSchool(t))->isChecked()) {
            type = TTypeSchool(t);
            return true;
        }
    return false;
}

// Fills the widgets from the stored preferences. Since setChecked() does not trigger the click
// handlers, the enabled states that belong to the date and the school type are set here
// explicitly.
void TAdminPrefsFrame::Load()
{
    using namespace Adminprefs;
    RBSysteemdatum->setChecked(GebruikSysteemDatum());
    RBDezeDatum->setChecked(!GebruikSysteemDatum());
    DEWerkDatum->setEnabled(!GebruikSysteemDatum());
    DEWerkDatum->setDate(WerkDatum().date());
    CBSysteemDatumBijAanmelden->setChecked(GebruikSysteemDatumBijAanmelden());
    CBGebruikLeerplannen->setChecked(GebruikLeerplannen());
    CBUseColors->setChecked(Iscolor::UseInstellingColors());
    CBGebruikGemeenteLand->setChecked(GebruikGemeenteLand());

    const TTypeSchool type = TypeSchool();
    if (QRadioButton* button = SchoolTypeButton(type))
        button->setChecked(true);
    // These enabling rules match those in SchoolTypeClick(), but the check marks come from the
    // stored preferences instead of the defaults for a newly chosen type. Change both places
    // together.
    CBGebruikKlasGroepen->setEnabled(type == tsBasisSchool);
    CBGebruikKlasGroepen->setChecked(GebruikKlasGroepen());
    CBDeeltijdsOnderwijs->setEnabled(type == tsSecundaireSchool);
    CBModulairOnderwijs->setEnabled(type == tsSecundaireSchool);
    CBBuitenGewoonOnderwijs->setEnabled(type == tsBasisSchool || type == tsSecundaireSchool);
    PCOpties->setTabVisible(PCOpties->indexOf(FVWOPage), type == tsSocialePromotie);
    CBBuitenGewoonOnderwijs->setChecked(BuitenGewoonOnderwijs());
    CBDeeltijdsOnderwijs->setChecked(DeeltijdsOnderwijs());
    CBModulairOnderwijs->setChecked(ModulairOnderwijs());

    // Called directly, because setting the check box above emits no click and the colour group
    // would otherwise keep its previous enabled state.
    UseColorsClick();
    FUnknownColor = Iscolor::UnknownInstellingColor();
    ShowUnknownColor();
    // Copies the colours in list order, so index i here stays paired with Institution(i) in the
    // grid, in Modified() and in Save(). This must happen before FillColorGrid(), which takes its
    // backgrounds from the copy.
    FColorList.clear();
    for (int i = 0; i < InstitutionCount(); ++i)
        FColorList.append(Institution(i)->Color());
    FillColorGrid();

    FVoorkeurInstelling = VoorkeurInstelling();
    LEInstelling->SetLookupID(FVoorkeurInstelling);
    // Reads the ID back, as the edit may end up with another one than it was given. The working
    // value then follows the edit, and Modified() reports the difference from the stored
    // preference.
    if (LEInstelling->GetLookupID() != FVoorkeurInstelling)
        FVoorkeurInstelling = int(LEInstelling->GetLookupID());

    DEFotoMap->setText(FotoMap());
    DEZerozuMap->setText(ZerozuMap());
    DEBackupZerozuMap->setText(BackupZerozuMap());
    ZerozuFolderHint();

    if (CBScanner->isVisibleTo(this))
        CBScanner->setEditText(FingerScannerID());
    // Emptied first, so that loading again does not add the choices twice. They are added in enum
    // order because the combo index is converted directly to and from TShowAfterLogin here, in
    // Modified() and in Save(); a new value has to keep index and enum number equal.
    CBShowAfterLogin->clear();
    for (TShowAfterLogin value : {salNone, salAfwIDOIS, salAfwIDOIG})
        CBShowAfterLogin->addItem(ShowAfterLoginToForm(value));
    CBShowAfterLogin->setCurrentIndex(int(ShowAfterLogin()));

    CBShowJarigeleerlingen->setChecked(ShowJarigeLeerling());
    CBShowJarigePersoneel->setChecked(ShowJarigePersoneel());
    cbShowHVNInschrijvingen->setChecked(ShowHVNInschrijvingen());
    CBShowStatusPersonalia->setChecked(ShowStatusPersonaliaLeerling());
    CBshowDiscimusDashboard->setChecked(ShowDiscimusDashboard());
    BZerozuColor->SetColor(ZerozuKleur());
    BWachtLijstColor->SetColor(WachtlijstKleur());
    BMatrixColor->SetColor(MatrixKleur());
    bDavinciColor->SetColor(DavinciKleur());
    CBToonAlleLesplaatsen->setChecked(VWOToonAlleLesplaatsen());
}

// Proposes a folder only when none is filled in and the default one exists. The proposal goes into
// the edit alone, so Modified() sees it as a change from the stored empty path and Save() is what
// makes it permanent.
void TAdminPrefsFrame::ZerozuFolderHint()
{
    // The department's program installs in a fixed folder; on this
    // platform that is the default folder under the user's home.
    if (!DEZerozuMap->text().isEmpty())
        return;
    const QString folder = QDir::homePath() + QStringLiteral("/ZEROZU.WIN");
    if (QDir(folder).exists())
        DEZerozuMap->setText(folder);
}

// Both radio buttons end up here. The date returns to today whichever one is clicked, and it can
// be edited only for the fixed date choice.
void TAdminPrefsFrame::DateButtonClick()
{
    DEWerkDatum->setEnabled(RBDezeDatum->isChecked());
    DEWerkDatum->setDate(QDate::currentDate());
}

// Applies the defaults of a newly clicked type. For example, choosing tsInternaat checks and locks
// class groups, clears and locks part-time, modular and special education, and hides the VWO tab.
void TAdminPrefsFrame::SchoolTypeClick()
{
    TTypeSchool type = tsSecundaireSchool;
    if (!CheckedSchoolType(type))
        return;
    const bool primary = type == tsBasisSchool;
    const bool secondary = type == tsSecundaireSchool;
    CBGebruikKlasGroepen->setEnabled(primary);
    // Class groups are optional for tsBasisSchool and start unchecked there. For the other types
    // the box is checked and locked, in line with Save(), which stores true for them.
    CBGebruikKlasGroepen->setChecked(!primary);
    CBDeeltijdsOnderwijs->setEnabled(secondary);
    CBModulairOnderwijs->setEnabled(secondary);
    if (!secondary) {
        CBDeeltijdsOnderwijs->setChecked(false);
        CBModulairOnderwijs->setChecked(false);
    }
    CBBuitenGewoonOnderwijs->setEnabled(primary || secondary);
    if (!primary && !secondary)
        CBBuitenGewoonOnderwijs->setChecked(false);
    PCOpties->setTabVisible(PCOpties->indexOf(FVWOPage), type == tsSocialePromotie);
}

void TAdminPrefsFrame::UseColorsClick()
{
    GBKleuren->setEnabled(CBUseColors->isChecked());
    LAndereInstellingen->setEnabled(CBUseColors->isChecked());
}

// --- colours

void TAdminPrefsFrame::FillColorGrid()
{
    const int count = InstitutionCount();
    GKleuren->clearContents();
    // One row per institution plus the heading, with a minimum of two: 5 institutions give 6 rows,
    // and none gives the heading and one blank row.
    GKleuren->setRowCount(std::max(2, count + 1));
    for (int c = 0; c < 2; ++c) {
        auto* heading = new QTableWidgetItem(c == 0 ? QStringLiteral("Code") : QStringLiteral("Naam"));
        heading->setTextAlignment(Qt::AlignCenter);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        GKleuren->setItem(0, c, heading);
    }
    for (int i = 0; i < count; ++i) {
        const TInstColor* entry = Institution(i);
        for (int c = 0; c < 2; ++c) {
            auto* cell = new QTableWidgetItem(c == 0 ? entry->Code() : entry->Name());
            cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // value() yields a default colour when the index lies beyond the working list, where
            // operator[] would be an invalid access.
            cell->setBackground(Iscolor::ColorToQColor(FColorList.value(i)));
            GKleuren->setItem(i + 1, c, cell);
        }
    }
}

void TAdminPrefsFrame::SizeColorColumns()
{
    GKleuren->setColumnWidth(0, CodeColumnWidth);
    // With a viewport of 300 pixels the name column gets 300 - 64 - 2 = 234. The lower bound of 0
    // prevents a negative width while the viewport is still narrower than the code column.
    GKleuren->setColumnWidth(1, std::max(0, GKleuren->viewport()->width() - CodeColumnWidth - 2));
}

// Changes the working copy only and redraws the grid; the shared institution entry keeps its old
// colour until Save().
void TAdminPrefsFrame::SetWorkingColor(int index, TColor color)
{
    if (index < 0 || index >= FColorList.size())
        return;
    FColorList[index] = color;
    FillColorGrid();
}

void TAdminPrefsFrame::GKleurenDblClick(int row)
{
    // Takes off the heading row: row 3 is index 2, and the heading itself becomes -1 and is
    // ignored. The blank row of an empty list gives index 0, which the size test rejects.
    const int index = row - 1;
    if (index < 0 || index >= FColorList.size())
        return;
    TColor color = FColorList[index];
    if (TColorButton::ChooseColor(this, color))
        SetWorkingColor(index, color);
}

void TAdminPrefsFrame::LAndereInstellingenDblClick()
{
    // ChooseColor() works on a local copy, so the working colour and the label change only when it
    // returns true.
    TColor color = FUnknownColor;
    if (TColorButton::ChooseColor(this, color)) {
        FUnknownColor = color;
        ShowUnknownColor();
    }
}

void TAdminPrefsFrame::ShowUnknownColor()
{
    PaintLabel(LAndereInstellingen, FUnknownColor);
}

bool TAdminPrefsFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == GKleuren->viewport() && event->type() == QEvent::Resize)
        SizeColorColumns();
    // An event filter sees mouse events before the widget discards them for being disabled, so the
    // enabled state must be tested here; otherwise the colour could be changed while institution
    // colours are switched off.
    if (watched == LAndereInstellingen && event->type() == QEvent::MouseButtonDblClick && LAndereInstellingen->isEnabled()) {
        LAndereInstellingenDblClick();
        // Returning true marks the double click as handled. The resize case above falls through
        // instead, because the viewport still has to process its own resize.
        return true;
    }
    return TSettingsFrame::eventFilter(watched, event);
}

// --- fingerprint readers

QString TAdminPrefsFrame::ScannerID(const QString& text)
{
    const int at = text.indexOf(QStringLiteral(" ("));
    return at < 0 ? text : text.left(at);
}

void TAdminPrefsFrame::SBRefreshScannerListClick()
{
    Qumostatus::PushCursor(Qt::WaitCursor);
    // Restores the cursor from a destructor, so it is popped on every way out of this method,
    // including an exception while the scanner library loads or lists its devices.
    struct TPop
    {
        ~TPop() { Qumostatus::PopCursor(); }
    } pop;
    if (!Scandllinvk::HaveScanDLL())
        Scandllinvk::LoadScanDLL(window());
    QStringList list;
    Scandllinvk::GetScannerList(list);
    CBScanner->clear();
    for (QString item : list) {
        const int eq = item.indexOf(QLatin1Char('='));
        // Turns a name=value entry into display text: "A1=Reader" splits at position 2 and becomes
        // "A1 (Reader)". ScannerID() reverses this, so the two formats must change together.
        // Entries without an equals sign are shown as they are.
        if (eq >= 0)
            item = item.left(eq) + QStringLiteral(" (") + item.mid(eq + 1) + QLatin1Char(')');
        CBScanner->addItem(item);
    }
}

// --- modified and save

bool TAdminPrefsFrame::Modified()
{
    using namespace Adminprefs;
    TTypeSchool type = TypeSchool();
    // A page without any checked school type counts as modified, which leads on to Save() and its
    // error message.
    const bool hasType = CheckedSchoolType(type);
    if (RBSysteemdatum->isChecked() != GebruikSysteemDatum()
        || CBSysteemDatumBijAanmelden->isChecked() != GebruikSysteemDatumBijAanmelden()
        || DEWerkDatum->date() != WerkDatum().date() || !hasType || type != TypeSchool()
        || CBGebruikKlasGroepen->isChecked() != GebruikKlasGroepen()
        || CBBuitenGewoonOnderwijs->isChecked() != BuitenGewoonOnderwijs()
        || CBDeeltijdsOnderwijs->isChecked() != DeeltijdsOnderwijs()
        || CBModulairOnderwijs->isChecked() != ModulairOnderwijs()
        || CBGebruikLeerplannen->isChecked() != GebruikLeerplannen()
        || CBUseColors->isChecked() != Iscolor::UseInstellingColors()
        || CBGebruikGemeenteLand->isChecked() != GebruikGemeenteLand() || DEFotoMap->text() != FotoMap()
        || DEZerozuMap->text() != ZerozuMap() || DEBackupZerozuMap->text() != BackupZerozuMap()
        || FUnknownColor != Iscolor::UnknownInstellingColor() || FVoorkeurInstelling != VoorkeurInstelling()
        || CBShowAfterLogin->currentIndex() != int(ShowAfterLogin())
        || CBShowJarigeleerlingen->isChecked() != ShowJarigeLeerling()
        || CBShowJarigePersoneel->isChecked() != ShowJarigePersoneel()
        || cbShowHVNInschrijvingen->isChecked() != ShowHVNInschrijvingen()
        || CBShowStatusPersonalia->isChecked() != ShowStatusPersonaliaLeerling()
        || CBshowDiscimusDashboard->isChecked() != ShowDiscimusDashboard()
        || BZerozuColor->Color() != ZerozuKleur() || BWachtLijstColor->Color() != WachtlijstKleur()
        || BMatrixColor->Color() != MatrixKleur() || bDavinciColor->Color() != DavinciKleur()
        || CBToonAlleLesplaatsen->isChecked() != VWOToonAlleLesplaatsen())
        return true;
    // Both bounds are tested because the working list is a copy taken in Load(), and the shared
    // list may have another length by now.
    for (int i = 0; i < FColorList.size() && i < InstitutionCount(); ++i)
        if (FColorList[i] != Institution(i)->Color())
            return true;
    return CBScanner->isVisibleTo(this) && ScannerID(CBScanner->currentText()) != FingerScannerID();
}

void TAdminPrefsFrame::Save()
{
    using namespace Adminprefs;
    // Checked before anything is written, so that a refused save leaves
    // every preference as it was.
    TTypeSchool type = tsSecundaireSchool;
    if (!CheckedSchoolType(type))
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen school type geselecteerd"));
    // The accessors return references to the stored preferences, so assigning to the call changes
    // the preference itself. This one goes first because the work date below reads its new value.
    GebruikSysteemDatum() = RBSysteemdatum->isChecked();
    GebruikSysteemDatumBijAanmelden() = CBSysteemDatumBijAanmelden->isChecked();
    // Only the day matters, so the time is fixed at midnight; Load() and Modified() likewise look
    // at the date part alone.
    WerkDatum() = GebruikSysteemDatum() ? QDateTime(QDate::currentDate(), QTime(0, 0))
                                        : QDateTime(DEWerkDatum->date(), QTime(0, 0));
    TypeSchool() = type;
    // The check box counts only for tsBasisSchool; for every other type class groups are stored as
    // in use, whatever the box shows.
    GebruikKlasGroepen() = type != tsBasisSchool ? true : CBGebruikKlasGroepen->isChecked();
    BuitenGewoonOnderwijs() = type == tsSocialePromotie ? false : CBBuitenGewoonOnderwijs->isChecked();
    DeeltijdsOnderwijs() = CBDeeltijdsOnderwijs->isChecked();
    ModulairOnderwijs() = CBModulairOnderwijs->isChecked();
    GebruikLeerplannen() = CBGebruikLeerplannen->isChecked();
    GebruikGemeenteLand() = CBGebruikGemeenteLand->isChecked();
    FotoMap() = WithTrailingSeparator(DEFotoMap->text());
    Iscolor::UseInstellingColors() = CBUseColors->isChecked();
    Iscolor::UnknownInstellingColor() = FUnknownColor;
    for (int i = 0; i < FColorList.size() && i < InstitutionCount(); ++i) {
        TInstColor* entry = Institution(i);
        // Only entries whose colour really differs are written and flagged, so untouched
        // institutions are not marked as modified.
        if (entry->Color() != FColorList[i]) {
            entry->SetColor(FColorList[i]);
            entry->SetModified(true);
        }
    }
    ZerozuMap() = WithTrailingSeparator(DEZerozuMap->text());
    BackupZerozuMap() = WithTrailingSeparator(DEBackupZerozuMap->text());
    ShowJarigeLeerling() = CBShowJarigeleerlingen->isChecked();
    ShowJarigePersoneel() = CBShowJarigePersoneel->isChecked();
    ShowHVNInschrijvingen() = cbShowHVNInschrijvingen->isChecked();
    ShowStatusPersonaliaLeerling() = CBShowStatusPersonalia->isChecked();
    ShowDiscimusDashboard() = CBshowDiscimusDashboard->isChecked();
    VoorkeurInstelling() = FVoorkeurInstelling;
    ZerozuKleur() = BZerozuColor->Color();
    WachtlijstKleur() = BWachtLijstColor->Color();
    MatrixKleur() = BMatrixColor->Color();
    DavinciKleur() = bDavinciColor->Color();
    VWOToonAlleLesplaatsen() = CBToonAlleLesplaatsen->isChecked();
    // The combo index is -1 when nothing is selected; the clamp turns that into 0, the first
    // choice, and keeps the cast within the enum's range.
    ShowAfterLogin() = TShowAfterLogin(std::clamp(CBShowAfterLogin->currentIndex(), 0, int(salAfwIDOIG)));
    WriteAdminMaps();
    if (CBScanner->isVisibleTo(this))
        FingerScannerID() = ScannerID(CBScanner->currentText());
}
