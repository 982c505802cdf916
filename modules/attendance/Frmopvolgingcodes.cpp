/*
 * Lets the user pick an end date, an institution and either a code to count or an official check,
 * has server job 19 work out the pupils and reads its rows back by job number. The change handlers
 * of the editors keep the choices in FISID, FCode, FTelwijze and FDrempel, from which Nakijken
 * builds the job data. FToont divides the screen into two states: choosing, with the choice group
 * open, and showing a result, with that group locked until Leegmaken. One job number is drawn at
 * the first run, reused by later runs and given up in CanClose. Reports receive the same choices
 * as parameters.
 */
#include "Frmopvolgingcodes.h"

#include "Adminprefs.h"
#include "Afwscherm.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

using Afwscherm::ZetParam;
using Afwscherm::KorteDatum;

namespace {

// The layouts shipped with the module, used while the report folder has none
// of that name.

constexpr int cJobOpvolgingCodes = 19;
// Takes the place of the check number in the job data when half days are counted; it lies outside
// the numbers listed below.
constexpr int cTellen = 9;
// The letter of a check is the character at the check's number.
constexpr auto cCheckLetters = "BBCDIPSZ4";
// Runs parallel to cChecks: item 1 of the list is check 6, whose letter at position 6 of
// cCheckLetters is S. A new check needs an entry in both arrays, and the bound of 3 in CheckNummer
// raised with them.
const int cCheckNummers[] = {2, 6, 7};
const char* const cChecks[] = {
    "Meer C-codes dan toegelaten volgens hun topsportstatuut",
    "Meer dan 4 Z-periodes met ziektebriefje (eigen instelling = aantal periodes) of periode met ziektebriefje langer "
    "dan 3 lesdagen (totaal aantal > 0)",
    "4 Z-periodes met ziektebriefje",
};

} // namespace

TOpvolgingCodesForm::TOpvolgingCodesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden overzicht consultatie opvolging codes"));
    SetGroup(S("Afwezigheden"));
    SetTabCaption(S("Opvolging codes"));
    SetDefaultBrowserForm(S("TAfwConsultBrowseInstellingenForm"));

    CDSResultaat = CreateClientDataSet(S("DSPSelectOpvolgingCodes"), S("CDSResultaat"));
    CDSResultaat->SetIDField(S("J_ID"));
    CDSResultaat->Sort(S("LL_NAAM"));
    CDSResultaat->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"KL_CODE", "Klas"},
                                {"LB_KLASNUMMER", "Klasnummer"},
                                {"AANTALHALVEDAGEN", "Totaal aantal"},
                                {"AANTALEIGEN", "Eigen instelling"},
                                {"AANTALANDERE", "Andere instellingen"}});
    };
    TDataSource* bron = CreateDataSource(CDSResultaat);
    SetMainDataSource(bron);
    SetFieldsToParams({S("LL_ID")});
    SetReadOnly(true);

    CDSEigen = CreateClientDataSet(S("DSPSelectAfwezigheidsCode"), S("CDSEigen"));
    CDSOfficieel = CreateClientDataSet(S("DSPSelectAfwCodesOfficieel"), S("CDSOfficieel"));
    CDSOfficieel->Sort(S("AC_ZEROZU"));
    CDSOfficieel->AddCalcField(S("AC_ZEROZUOMSCHR"), TFieldType::ftString, 128);
    // The description comes from another data set, CDSEigen, so it depends on the institution
    // whose own codes are open when the record is calculated.
    CDSOfficieel->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("AC_ZEROZUOMSCHR"))
            ->SetAsString(ZerozuOmschrijving(CDSEigen, dataSet.FieldByName(S("AC_ZEROZU"))->AsString()));
    };
    CDSDiscimus = CreateClientDataSet(S("ParmDropDown"), S("CDSDiscimus"));
    CDSDiscimus->ParamByName(S("P_TYPE"))->SetValue(S("OAFW"));
    CDSDiscimus->Sort(S("P_CODE"));

    GBKeuze = new QGroupBox(this);
    GBKeuze->setObjectName(S("GBKeuze"));
    DETotDatum = new QDateEdit(Adminprefs::WerkDatum().date(), this);
    DETotDatum->setObjectName(S("DETotDatum"));
    DETotDatum->setDisplayFormat(S("dd/MM/yyyy"));
    DETotDatum->setCalendarPopup(true);
    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = [this] {
        FISID = int(LEInstelling->GetLookupID());
        // The own codes depend on the institution, so the set is closed, given the new id and
        // reopened before VulCodes reads it. Without an institution it stays closed and VulCodes
        // leaves CBEigen with just its blank line.
        CDSEigen->Close();
        CDSEigen->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSEigen->ParamByName(S("KALENDER"))->SetValue(S("-"));
        CDSEigen->ParamByName(S("LEERLING"))->SetValue(S("+"));
        if (FISID > 0)
            CDSEigen->Open();
        VulCodes();
        UpdateActie();
    };
    RBTellen = new QRadioButton(S("Tellen halve dagen"), this);
    RBTellen->setObjectName(S("RBTellen"));
    RBTellen->setChecked(true);
    RBChecks = new QRadioButton(S("Officiële checks"), this);
    RBChecks->setObjectName(S("RBChecks"));
    // Watching RBTellen is enough: both radio buttons end up in GBKeuze and exclude each other, so
    // a switch either way toggles it. It is checked before the connection, because SoortGewijzigd
    // touches editors that do not exist yet at this point.
    connect(RBTellen, &QRadioButton::toggled, this, Guarded([this] { SoortGewijzigd(); }));
    CBWelkeCode = new QComboBox(this);
    CBWelkeCode->setObjectName(S("CBWelkeCode"));
    CBWelkeCode->addItems({S("Zerozu"), S("Eigen"), S("Discimus")});
    // The index is set before the signal is connected, because KiesCodeEditor uses the code
    // editors made further down. The entries must keep the order of TTelwijze, as the index is
    // cast to it.
    CBWelkeCode->setCurrentIndex(twtDiscimus);
    connect(CBWelkeCode, &QComboBox::currentIndexChanged, this, Guarded([this] { KiesCodeEditor(); }));
    const auto codeEditor = [this](const char* naam) {
        auto* editor = Named<QComboBox>(S(naam), this);
        connect(editor, &QComboBox::currentIndexChanged, this, Guarded([this, editor] { ZetCode(editor); }));
        return editor;
    };
    CBZerozu = codeEditor("CBZerozu");
    CBEigen = codeEditor("CBEigen");
    CBDiscimus = codeEditor("CBDiscimus");
    SEMeerDan = new QSpinBox(this);
    SEMeerDan->setObjectName(S("SEMeerDan"));
    SEMeerDan->setRange(0, 9999);
    // FDrempel starts at 0, as does the spin box, so the two agree before the first change.
    connect(SEMeerDan, &QSpinBox::valueChanged, this, [this](int waarde) { FDrempel = waarde; });
    LBChecks = new QListWidget(this);
    LBChecks->setObjectName(S("LBChecks"));
    connect(LBChecks, &QListWidget::currentRowChanged, this, Guarded([this] { UpdateActie(); }));
    CBEnkelEigen = new QCheckBox(S("Enkel eigen instelling"), this);
    CBEnkelEigen->setObjectName(S("CBEnkelEigen"));
    BActie = new QPushButton(S("&Nakijken"), this);
    BActie->setObjectName(S("BActie"));
    connect(BActie, &QPushButton::clicked, this, Guarded([this] {
                if (FToont)
                    Leegmaken();
                else
                    Nakijken();
            }));

    // Adding the rows moves the editors into GBKeuze, which is why disabling that group in
    // Nakijken locks them all at once.
    auto* keuze = new QFormLayout(GBKeuze);
    keuze->addRow(S("Tot en met datum"), DETotDatum);
    auto* instelling = new QLabel(S("&Instelling"), this);
    instelling->setBuddy(LEInstelling);
    keuze->addRow(instelling, LEInstelling);
    keuze->addRow(RBTellen);
    auto* welke = new QLabel(S("&Welke code"), this);
    welke->setBuddy(CBWelkeCode);
    keuze->addRow(welke, CBWelkeCode);
    keuze->addRow(S("Zerozu"), CBZerozu);
    keuze->addRow(S("Eigen"), CBEigen);
    keuze->addRow(S("Discimus"), CBDiscimus);
    keuze->addRow(S("Meer dan"), SEMeerDan);
    keuze->addRow(RBChecks);
    keuze->addRow(LBChecks);
    keuze->addRow(CBEnkelEigen);

    GResultaat = new TQumoDBgrid(this);
    GResultaat->setObjectName(S("GResultaat"));
    GResultaat->SetDataSource(bron);
    connect(GResultaat, &QAbstractItemView::doubleClicked, this, Guarded([this] {
                if (CDSResultaat->Active() && !CDSResultaat->IsEmpty())
                    OpenDefaultFormLink();
            }));
    AddFormLink(S("Afwezigheden leerling"), S("Afwezigheden leerling"), S("TConsultLeerlingAfwezigForm"), true);
    AddFormLink(S("Contactgegevens"), S("Contactgegevens"), S("TLeerlingContactForm"));
    auto* koppelingen = Named<QToolBar>(S("TBKoppelingen"), this);
    // These names must equal the first argument of the AddFormLink calls above, since OpenFormLink
    // gets them. The lambda keeps just the pointer, which works because a string literal outlives
    // the loop.
    for (const char* naam : {"Afwezigheden leerling", "Contactgegevens"}) {
        QAction* actie = koppelingen->addAction(S(naam));
        actie->setObjectName(S("ALink_") + S(naam));
        connect(actie, &QAction::triggered, this, Guarded([this, naam] {
                    if (CDSResultaat->Active() && !CDSResultaat->IsEmpty())
                        OpenFormLink(S(naam));
                }));
    }

    AddReportDef(S("Overzicht leerlingen"), S("afwOpvc.arf"), true);
    AddReportDef(S("Leerling Overzicht afwezigheden (ind)"), S("afwll.arf"));
    AddReportDef(S("Leerling Overzicht afwezigheden (alle)"), S("AfwllA.arf"));
    AddReportDef(S("Leerling Overzicht afwezigheden (klas)"), S("AfwllKL.arf"));
    AddReportDef(S("Brief schriftelijke wettiging"), S("afwzbrief.arf"));

    // The official checks, chosen only while they are the kind asked.
    LBChecks->clear();
    for (const char* check : cChecks)
        LBChecks->addItem(S(check));
    LBChecks->setEnabled(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GBKeuze);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(GResultaat, 1);
    auto* onder = new QHBoxLayout;
    onder->addWidget(koppelingen, 1);
    onder->addWidget(BActie);
    rechts->addLayout(onder);
    layout->addLayout(rechts, 1);
    resize(1000, 600);
    // Comes last, since it needs the code editors and BActie. It leaves the Discimus editor as the
    // enabled one and takes its still empty text as FCode, so the button starts out disabled.
    KiesCodeEditor();
    UpdateActie();
}

TOpvolgingCodesForm::~TOpvolgingCodesForm() = default;

// Scans the own codes from the start and returns at the first match, ignoring case and outer
// blanks. The scan moves the cursor of eigenCodes, so do not call this from a loop over that same
// set. With a null or closed set, or no match, letter Z becomes "Zerozu code Z".
QString TOpvolgingCodesForm::ZerozuOmschrijving(TDataSet* eigenCodes, const QString& letter)
{
    if (eigenCodes && eigenCodes->Active())
        for (eigenCodes->First(); !eigenCodes->Eof(); eigenCodes->Next())
            if (eigenCodes->FieldByName(S("AC_CODE"))->AsString().trimmed().compare(letter.trimmed(),
                                                                                    Qt::CaseInsensitive)
                == 0)
                return eigenCodes->FieldByName(S("AC_OMSCHRIJVING"))->AsString();
    return S("Zerozu code ") + letter;
}

int TOpvolgingCodesForm::CheckNummer(int item)
{
    // An item outside the list, such as the -1 of a list without a current row, gives -1 instead
    // of an index outside the array.
    return item >= 0 && item < 3 ? cCheckNummers[item] : -1;
}

QChar TOpvolgingCodesForm::CheckLetter(int item)
{
    // The number is tested before it serves as an index; without a check the result is a null
    // QChar. Item 0 gives check 2 and so letter C.
    const int nummer = CheckNummer(item);
    return nummer < 0 ? QChar() : QLatin1Char(cCheckLetters[nummer]);
}

// Uses CDSEigen as the caller left it, open or closed, so a caller that changes the institution
// must reopen that set first.
void TOpvolgingCodesForm::VulCodes()
{
    const auto vul = [](QComboBox* editor, TDataSet* dataSet, const char* code, const char* omschrijving) {
        // The choice is remembered as text, since a code can sit at another index after the
        // refill. If the code is gone, findText returns -1 and max makes that 0, the blank line.
        const QString was = editor->currentText();
        // Without the blocker, clearing and adding would fire currentIndexChanged and run ZetCode
        // halfway through the refill.
        const QSignalBlocker blokkeer(editor);
        editor->clear();
        editor->addItem(QString());
        if (dataSet->Active())
            for (dataSet->First(); !dataSet->Eof(); dataSet->Next()) {
                // The blank first line already stands for no choice, so records with an empty code
                // are left out.
                const QString tekst = dataSet->FieldByName(S(code))->AsString().trimmed();
                if (tekst.isEmpty())
                    continue;
                editor->addItem(tekst);
                editor->setItemData(editor->count() - 1, dataSet->FieldByName(S(omschrijving))->AsString(),
                                    Qt::ToolTipRole);
            }
        editor->setCurrentIndex(std::max(0, editor->findText(was)));
    };
    // The official codes are refreshed at each call, as their calculated description comes from
    // the own codes. The Discimus list takes no institution and is opened once.
    if (!CDSOfficieel->Active())
        CDSOfficieel->Open();
    else
        CDSOfficieel->Refresh();
    if (!CDSDiscimus->Active())
        CDSDiscimus->Open();
    // The letter itself serves as tooltip until the loop below replaces it; that loop starts at 1
    // to skip the blank line.
    vul(CBZerozu, CDSOfficieel, "AC_ZEROZU", "AC_ZEROZU");
    // The letters are described after the own codes are read.
    for (int i = 1; i < CBZerozu->count(); ++i)
        CBZerozu->setItemData(i, ZerozuOmschrijving(CDSEigen, CBZerozu->itemText(i)), Qt::ToolTipRole);
    vul(CBEigen, CDSEigen, "AC_CODE", "AC_OMSCHRIJVING");
    vul(CBDiscimus, CDSDiscimus, "P_CODE", "P_OMSCHRIJVING");
}

void TOpvolgingCodesForm::ZetCode(QComboBox* editor)
{
    // KiesCodeEditor and SoortGewijzigd also blank editors that they have just disabled. If such a
    // change could set FCode, it would wipe the code of the active editor.
    if (editor->isEnabled())
        FCode = editor->currentText().trimmed();
    UpdateActie();
}

void TOpvolgingCodesForm::KiesCodeEditor()
{
    // A combo box without a current entry has index -1; max keeps the cast within TTelwijze. The
    // way of counting is recorded even in check mode, but the editors then stay as they are.
    FTelwijze = TTelwijze(std::max(0, CBWelkeCode->currentIndex()));
    if (!RBTellen->isChecked())
        return;
    // Enabling comes before the blanking below: the editor to be blanked is disabled by then, so
    // ZetCode leaves FCode alone.
    CBZerozu->setEnabled(FTelwijze == twtZerozu);
    CBEigen->setEnabled(FTelwijze == twtEigen);
    CBDiscimus->setEnabled(FTelwijze == twtDiscimus);
    QComboBox* leeg = FTelwijze == twtDiscimus ? CBEigen : CBDiscimus;
    leeg->setCurrentIndex(0);
    QComboBox* actief = FTelwijze == twtZerozu ? CBZerozu : FTelwijze == twtEigen ? CBEigen : CBDiscimus;
    actief->setFocus();
    // Read straight from the editor, because a switch of the way of counting does not change the
    // text of the newly active editor and so fires no signal for it.
    FCode = actief->currentText().trimmed();
    UpdateActie();
}

void TOpvolgingCodesForm::SoortGewijzigd()
{
    const bool tellen = RBTellen->isChecked();
    // All five follow the radio button first; when counting, KiesCodeEditor then narrows the three
    // code editors to the one in use.
    for (QWidget* editor : {static_cast<QWidget*>(CBWelkeCode), static_cast<QWidget*>(CBZerozu),
                            static_cast<QWidget*>(CBEigen), static_cast<QWidget*>(CBDiscimus),
                            static_cast<QWidget*>(SEMeerDan)})
        editor->setEnabled(tellen);
    if (tellen)
        KiesCodeEditor();
    else
        CBDiscimus->setCurrentIndex(0);
    LBChecks->setEnabled(RBChecks->isChecked());
    if (!RBChecks->isChecked()) {
        // Clearing the selection alone would not do, because UpdateActie and Nakijken look at the
        // current row.
        LBChecks->setCurrentRow(-1);
        LBChecks->clearSelection();
    }
    UpdateActie();
}

void TOpvolgingCodesForm::UpdateActie()
{
    // While a result is shown the button clears it, which needs no valid choice.
    if (FToont) {
        BActie->setEnabled(true);
        return;
    }
    const bool check = RBChecks->isChecked() && LBChecks->currentRow() >= 0;
    const bool tellen = RBTellen->isChecked() && !FCode.isEmpty();
    // Nakijken repeats none of these tests, so the button state is what holds back a run without
    // an institution, a code or a check. A threshold of 0 is a valid choice and is not tested.
    BActie->setEnabled(FISID > 0 && (check || tellen));
}

void TOpvolgingCodesForm::Nakijken()
{
    // One number serves all runs until the form closes, so the parameter is set once, when the
    // number is drawn.
    if (FJobID == 0) {
        FJobID = GetJobID();
        CDSResultaat->ParamByName(S("JOBID"))->SetValue(FJobID);
    }
    // The state flips before the job runs: should ExecuteJob throw, the button already offers
    // Leegmaken, which unlocks the choices again.
    FToont = true;
    BActie->setText(S("&Leegmaken"));
    // DoOnGetPrintParams reads the date, institution and code afresh; the lock keeps the user from
    // changing them after the job has run with them.
    GBKeuze->setEnabled(false);
    UpdateActie();
    const QDate datum = DETotDatum->date();
    // Both lists hold eight values in the same order. Item 2 of the checks gives Z, the
    // institution, the date, 7, 0, -1, -1 and false; counting more than 5 half days of Discimus
    // code X gives X, the institution, the date, 9, 2, 5, -1 and the state of the check box.
    QVariantList data;
    if (RBChecks->isChecked()) {
        const int item = LBChecks->currentRow();
        data = {QString(CheckLetter(item)), FISID, datum, CheckNummer(item), 0, -1, -1, false};
    } else {
        data = {FCode, FISID, datum, cTellen, int(FTelwijze), FDrempel, -1, CBEnkelEigen->isChecked()};
    }
    ExecuteJob(cJobOpvolgingCodes, FJobID, data);
    // The set is reopened after the job has finished, since one left open would still hold the
    // rows of before.
    CDSResultaat->Close();
    CDSResultaat->Open();
}

void TOpvolgingCodesForm::Leegmaken()
{
    // This may be called before any run; a number is then drawn first, so that CleanJob does not
    // get 0.
    if (FJobID == 0) {
        FJobID = GetJobID();
        CDSResultaat->ParamByName(S("JOBID"))->SetValue(FJobID);
    }
    FToont = false;
    BActie->setText(S("&Nakijken"));
    GBKeuze->setEnabled(true);
    // The grid lets go of its rows before the job is cleaned. FJobID is kept for the next run.
    CDSResultaat->Close();
    CleanJob(cJobOpvolgingCodes, FJobID, QVariantList());
    UpdateActie();
}

void TOpvolgingCodesForm::InitDataModule()
{
    // CDSEigen may still be closed here; CBEigen then has just its blank line and the letters get
    // the fallback description.
    VulCodes();
}

void TOpvolgingCodesForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The constructor set the focus before the form was visible; repeating it at each show puts
    // the cursor in the active code editor.
    KiesCodeEditor();
}

void TOpvolgingCodesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master the lookup returns to having no data set, as the constructor left it.
    if (!master) {
        LEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
        return;
    }
    Adminprefs::InitInstellingLookup(LEInstelling, master);
}

bool TOpvolgingCodesForm::CanClose()
{
    if (FJobID != 0) {
        // The cleaning comes before the base class is asked. With FJobID back at 0 a second call
        // does not clean again, and a later run draws a new number.
        CDSResultaat->Close();
        CleanJob(cJobOpvolgingCodes, FJobID, QVariantList());
        FJobID = 0;
    }
    return TQumoDBForm::CanClose();
}

void TOpvolgingCodesForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const QDate tot = DETotDatum->date();
    // The start follows from the chosen end date, not from the working date, so an end date in an
    // earlier school year gives that year's start.
    const QDate begin = Dbchecks::GetSchooljaarStartFrom(tot);
    ZetParam(params, S("JobID"), QString::number(FJobID));
    ZetParam(params, S("IS_ID"), QString::number(FISID));
    ZetParam(params, S("Code"), FCode);
    ZetParam(params, S("TotDatum"), KorteDatum(tot));
    // The SQL parameters put the month first: 5 March 2024 becomes 03/05/2024.
    ZetParam(params, S("SQLTotdatum"), tot.toString(S("MM/dd/yyyy")));
    ZetParam(params, S("BeginDatum"), KorteDatum(begin));
    ZetParam(params, S("SQLvandatum"), begin.toString(S("MM/dd/yyyy")));
    // Without a current pupil LL_ID is passed as a null variant, and no field of a closed or empty
    // set is read.
    const QVariant llID = CDSResultaat->Active() && !CDSResultaat->IsEmpty()
                              ? CDSResultaat->FieldByName(S("LL_ID"))->Value()
                              : QVariant();
    ZetParam(params, S("LL_ID"), llID);
}

QString TOpvolgingCodesForm::GetReportFileName(const QString& reportName)
{
    return Afwscherm::RapportOfMeegeleverd(TQumoDBForm::GetReportFileName(reportName));
}
