/*
 * Shows the pupils of an institution who are absent on a date, and narrows that list on the client
 * by code, part of the day and absences of that one day. One button switches between two states
 * kept in FOpgehaald: Ophalen opens the data sets and locks the date and institution, Leegmaken
 * closes the list and frees them again. While rows are shown, a change of a filter widget goes
 * through Herfilter, which has FilterRecord judge the rows again without a new query.
 * UpdateControls derives from the state which widgets and which code column are available. The
 * report receives the same choices as parameters.
 */
#include "Frmconsultafwdag.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afwinstelling.h"
#include "Afwscherm.h"
#include "Instellingkeuze.h"
#include "Pickerbasis.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// "dd/mm/yyyy" and the half: 0 "?", 1 "VM", 2 "NM".
QString Volledig(const QDate& datum, int uur)
{
    // An invalid date gives an empty text, not a lone half. A valid one always takes 13
    // characters, as in "05/03/2024 VM", which is the size of the calculated fields that hold it.
    if (!datum.isValid())
        return QString();
    const char* half = uur == 1 ? "VM" : uur == 2 ? "NM" : "?";
    return datum.toString(S("dd/MM/yyyy")) + QLatin1Char(' ') + S(half);
}

} // namespace

TConsultAfwDagForm::TConsultAfwDagForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden Consultatie afwezigheden op datum"));
    SetTabCaption(S("Consultatie afwezigheden op datum"));
    SetGroup(S("Afwezigheden"));
    SetDefaultBrowserForm(S("TAfwConsultBrowseInstellingenForm"));

    CDSInstellingen = Afwinstelling::Instellingen(*this);

    CDSCodes = Afwinstelling::Codes(*this);

    CDSOfficieel = CreateClientDataSet(S("DSPSelectAfwCodesOfficieel"), S("CDSOfficieel"));
    CDSOfficieel->SetReadOnly(true);
    CDSOfficieel->Sort(S("AC_ZEROZU"));
    CDSOfficieel->AddCalcField(S("AC_ZEROZUOMSCHR"), TFieldType::ftString, 128);
    // Describes an official letter with the description of the institution's own code that has the
    // same text. Without such a code, or while CDSCodes is closed, the text falls back to "Zerozu
    // code " and the letter. The check on Active matters because Leegmaken closes CDSCodes but
    // leaves the map filled.
    CDSOfficieel->OnCalcFields = [this](TDataSet& dataSet) {
        const QString letter = dataSet.FieldByName(S("AC_ZEROZU"))->AsString();
        QString omschrijving = CDSCodes->Active() ? FEigenOmschrijvingen.value(letter.toUpper()) : QString();
        if (omschrijving.isEmpty())
            omschrijving = S("Zerozu code ") + letter;
        dataSet.FieldByName(S("AC_ZEROZUOMSCHR"))->SetAsString(omschrijving);
    };

    CDSAfwDag = CreateClientDataSet(S("DSPSelectAfwDag"), S("CDSAfwDag"));
    CDSAfwDag->SetReadOnly(true);
    CDSAfwDag->SetIDField(S("LL_ID"));
    // The own code is found through CDSCodes, so that data set has to be open before the absences
    // are.
    CDSAfwDag->AddLookupField(S("AF_CODE"), TFieldType::ftString, 5, S("AF_CODE_FKP"), CDSCodes, S("AC_ID"),
                              S("AC_CODE"));
    CDSAfwDag->AddCalcField(S("AF_VANVolledig"), TFieldType::ftString, 13);
    CDSAfwDag->AddCalcField(S("AF_TOTVolledig"), TFieldType::ftString, 13);
    CDSAfwDag->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("AF_VANVolledig"))
            ->SetAsString(Volledig(dataSet.FieldByName(S("AF_VAN"))->AsDate(),
                                   dataSet.FieldByName(S("AF_VANUUR"))->AsInteger()));
        dataSet.FieldByName(S("AF_TOTVolledig"))
            ->SetAsString(Volledig(dataSet.FieldByName(S("AF_TOT"))->AsDate(),
                                   dataSet.FieldByName(S("AF_TOTUUR"))->AsInteger()));
    };
    CDSAfwDag->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) { accept = FilterRecord(dataSet); };
    // Both code columns are listed here; UpdateControls then hides the one that does not fit the
    // chosen type, so it has to run after each opening.
    CDSAfwDag->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"KL_CODE", "Klas"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"AF_VANVolledig", "Afwezig van"},
                                {"AF_TOTVolledig", "Afwezig tot"},
                                {"AF_CODE", "Eigen Code"},
                                {"AC_ZEROZU", "Off code"}});
    };
    SetMainDataSource(CreateDataSource(CDSAfwDag));
    Screenrights::NoRecordChanges(*this);
    AddFormLink(S("Contactgegevens"), S("Contactgegevens"), S("TLeerlingContactForm"));
    AddReportDef(S("Overzicht afwezige leerlingen"), S("llnAfwezigOpDatum.arf"), true);

    // --- selection
    DEDatum = Basescreens::DateBox(this, S("DEDatum"));
    // Set before the signal is connected, so this does not call UpdateControls while the other
    // widgets are still missing.
    DEDatum->SetDate(QDate::currentDate());
    connect(DEDatum, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    LEInstelling = Instellingkeuze::Lookup(this, CDSInstellingen, S("LEInstelling"));
    auto* instellingNaam = Instellingkeuze::NaamLabel(this);
    LEInstelling->OnChange = [this, instellingNaam] {
        instellingNaam->setText(Instellingkeuze::Naam(*LEInstelling));
        RunUserAction([this] { InstellingChange(); });
    };
    BOphalen = new QPushButton(S("&Ophalen"), this);
    BOphalen->setObjectName(S("BOphalen"));
    connect(BOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenOfLeegmaken(); }));

    // --- filter
    GBFilter = new QGroupBox(S("Toon alleen..."), this);
    GBFilter->setObjectName(S("GBFilter"));
    auto* type = new QGroupBox(S("Type afwezigheidscode"), GBFilter);
    RBOfficieel = new QRadioButton(S("Offi&ciële code"), type);
    RBOfficieel->setObjectName(S("RBOfficieel"));
    RBOfficieel->setChecked(true);
    RBEigen = new QRadioButton(S("E&igen code"), type);
    RBEigen->setObjectName(S("RBEigen"));
    auto* keuze = new QButtonGroup(this);
    keuze->addButton(RBOfficieel, 0);
    keuze->addButton(RBEigen, 1);
    connect(keuze, &QButtonGroup::idClicked, this, [this](int) { RunUserAction([this] { TypeChange(); }); });
    auto* typeLayout = new QHBoxLayout(type);
    typeLayout->addWidget(RBOfficieel);
    typeLayout->addWidget(RBEigen);

    LEOfficieel = new TQumoCustomLookupEdit(GBFilter);
    LEOfficieel->setObjectName(S("LEOfficieel"));
    // The look-up is keyed on AC_VOLGNUMMER while the absences carry the letter itself, so
    // OfficieleLetter translates the id before FilterRecord compares.
    LEOfficieel->SetLookupDataSet(CDSOfficieel, S("AC_VOLGNUMMER"), S("AC_ZEROZU"));
    LOfficieelOmschrijving = new QLabel(GBFilter);
    LOfficieelOmschrijving->setObjectName(S("LOfficieelOmschrijving"));
    LEOfficieel->OnChange = [this] {
        const qint64 id = LEOfficieel->GetLookupID();
        LOfficieelOmschrijving->setText(id == -1 || !CDSOfficieel->Active()
                                            ? QString()
                                            : CDSOfficieel->Lookup(S("AC_VOLGNUMMER"), id, S("AC_ZEROZUOMSCHR"))
                                                  .toString());
        Herfilter();
    };
    LEEigen = new TQumoCustomLookupEdit(GBFilter);
    LEEigen->setObjectName(S("LEEigen"));
    LEEigen->SetLookupDataSet(CDSCodes, S("AC_ID"), S("AC_CODE"));
    LEigenOmschrijving = new QLabel(GBFilter);
    LEigenOmschrijving->setObjectName(S("LEigenOmschrijving"));
    LEEigen->OnChange = [this] {
        const qint64 id = LEEigen->GetLookupID();
        LEigenOmschrijving->setText(id == -1 || !CDSCodes->Active()
                                        ? QString()
                                        : CDSCodes->Lookup(S("AC_ID"), id, S("AC_OMSCHRIJVING")).toString());
        Herfilter();
    };

    CBGedurende = new QComboBox(this);
    CBGedurende->setObjectName(S("CBGedurende"));
    // The position of an item is its meaning: FilterRecord casts the index to TDagdeel and the
    // report gets it as a number, so the order must stay equal to that of the enum. The items are
    // added before connecting because the first one already changes the current index.
    CBGedurende->addItems({QString(), S("voormiddag"), S("namiddag"), S("hele dag")});
    connect(CBGedurende, &QComboBox::currentIndexChanged, this, [this](int) { Herfilter(); });
    CBVandaag = new QCheckBox(S("Alleen vandaag afwezig"), GBFilter);
    CBVandaag->setObjectName(S("CBVandaag"));
    connect(CBVandaag, &QCheckBox::toggled, this, [this](bool) { Herfilter(); });

    LTitel = new QLabel(this);
    LTitel->setObjectName(S("LTitel"));
    QFont titel = LTitel->font();
    titel.setBold(true);
    LTitel->setFont(titel);

    GAfwezig = new TQumoDBgrid(this);
    GAfwezig->setObjectName(S("GAfwezig"));
    GAfwezig->SetDataSource(MainDataSource());

    auto* selectie = new QFormLayout;
    auto* datumLabel = new QLabel(S("Datum"), this);
    datumLabel->setBuddy(DEDatum);
    selectie->addRow(datumLabel, DEDatum);
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    instellingLabel->setBuddy(LEInstelling);
    auto* instelling = new QHBoxLayout;
    instelling->addWidget(LEInstelling);
    instelling->addWidget(instellingNaam, 1);
    instelling->addWidget(BOphalen);
    selectie->addRow(instellingLabel, instelling);

    auto* filter = new QGridLayout(GBFilter);
    filter->addWidget(type, 0, 0, 1, 3);
    filter->addWidget(LEOfficieel, 1, 0);
    filter->addWidget(LOfficieelOmschrijving, 1, 1, 1, 2);
    filter->addWidget(LEEigen, 2, 0);
    filter->addWidget(LEigenOmschrijving, 2, 1, 1, 2);
    auto* gedurendeLabel = new QLabel(S("gedurende"), GBFilter);
    gedurendeLabel->setBuddy(CBGedurende);
    filter->addWidget(gedurendeLabel, 3, 0);
    filter->addWidget(CBGedurende, 3, 1);
    filter->addWidget(CBVandaag, 3, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selectie);
    layout->addWidget(GBFilter);
    layout->addWidget(LTitel);
    layout->addWidget(GAfwezig, 1);
    resize(760, 560);
    UpdateControls();
}

TConsultAfwDagForm::~TConsultAfwDagForm() = default;

// Tells whether an absence from van to tot covers the wanted part of datum. It does not test
// whether the period includes datum at all: with ddGeen and alleenVandaag off, every row passes.
bool TConsultAfwDagForm::PastOpDag(const QDate& datum, const QDate& van, int vanUur, const QDate& tot, int totUur,
                                   TDagdeel dagdeel, bool alleenVandaag)
{
    // An absence of several days fails here even when it includes datum.
    if (alleenVandaag && (van != datum || tot != datum))
        return false;
    // An unknown half (0) counts as present in both tests, since only 2 as start rules out the
    // morning and only 1 as end rules out the afternoon. For datum 10 March, an absence from 9
    // March to 10 March with totUur 1 gives a morning but no afternoon, so it passes ddVoormiddag
    // and fails ddNamiddag and ddHeleDag.
    const bool voormiddag = van < datum || (van == datum && vanUur != 2);
    const bool namiddag = tot > datum || (tot == datum && totUur != 1);
    switch (dagdeel) {
    case ddVoormiddag:
        return voormiddag;
    case ddNamiddag:
        return namiddag;
    case ddHeleDag:
        return voormiddag && namiddag;
    case ddGeen:
        break;
    }
    return true;
}

void TConsultAfwDagForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master) {
        Adminprefs::InitInstellingLookup(LEInstelling, master);
    } else {
        // Without a master there is no list to choose from, so the choice is dropped as well and
        // UpdateControls disables fetching.
        LEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
        LEInstelling->SetLookupID(-1);
    }
    UpdateControls();
}

// Gives the letter of the chosen official code, or an empty text when none is chosen or the list
// is closed.
QString TConsultAfwDagForm::OfficieleLetter() const
{
    const qint64 id = LEOfficieel->GetLookupID();
    if (id == -1 || !CDSOfficieel->Active())
        return QString();
    return CDSOfficieel->Lookup(S("AC_VOLGNUMMER"), id, S("AC_ZEROZU")).toString();
}

// Decides per row for the client filter. An own code takes precedence over an official one, and
// without either only the part of the day and the day itself are tested.
bool TConsultAfwDagForm::FilterRecord(TDataSet& dataSet)
{
    const qint64 eigen = LEEigen->GetLookupID();
    if (eigen != -1) {
        // A null key converts to 0, so the separate null test keeps a row without a code from
        // matching an id of 0.
        if (dataSet.FieldByName(S("AF_CODE_FKP"))->Value().toLongLong() != eigen
            || dataSet.FieldByName(S("AF_CODE_FKP"))->IsNull())
            return false;
    } else if (LEOfficieel->GetLookupID() != -1) {
        if (dataSet.FieldByName(S("AC_ZEROZU"))->AsString() != OfficieleLetter())
            return false;
    }
    // The date field is locked while rows are shown, so this is the same date as the one the query
    // was given.
    return PastOpDag(DEDatum->Date(), dataSet.FieldByName(S("AF_VAN"))->AsDate(),
                     dataSet.FieldByName(S("AF_VANUUR"))->AsInteger(), dataSet.FieldByName(S("AF_TOT"))->AsDate(),
                     dataSet.FieldByName(S("AF_TOTUUR"))->AsInteger(), TDagdeel(CBGedurende->currentIndex()),
                     CBVandaag->isChecked());
}

// Applies changed filter widgets to the rows already fetched and returns to the first one. While
// the list is closed there is nothing to do, so handlers may call this at any time.
void TConsultAfwDagForm::Herfilter()
{
    if (!CDSAfwDag->Active())
        return;
    if (!CDSAfwDag->Filtered())
        CDSAfwDag->SetFiltered(true);
    else
        CDSAfwDag->RefreshFilter();
    CDSAfwDag->First();
}

void TConsultAfwDagForm::OphalenOfLeegmaken()
{
    if (FOpgehaald)
        Leegmaken();
    else
        Ophalen();
}

// Opens the three data sets in order of dependence: the own codes first, as the descriptions of
// the letters and the code column of the absences are taken from them. Without an institution or a
// valid date nothing changes.
void TConsultAfwDagForm::Ophalen()
{
    const qint64 instelling = LEInstelling->GetLookupID();
    const QDate datum = DEDatum->Date();
    if (instelling == -1 || !datum.isValid())
        return;
    CDSCodes->Close();
    CDSCodes->ParamByName(S("IS_ID"))->SetValue(instelling);
    CDSCodes->ParamByName(S("KALENDER"))->SetValue(S("-"));
    CDSCodes->ParamByName(S("LEERLING"))->SetValue(S("+"));
    CDSCodes->Open();
    FEigenOmschrijvingen.clear();
    for (CDSCodes->First(); !CDSCodes->Eof(); CDSCodes->Next()) {
        // The key is trimmed and in upper case, and the first of equal keys wins: with own codes
        // "b " and "B", both become "B" and the description of "b " is kept.
        const QString code = CDSCodes->FieldByName(S("AC_CODE"))->AsString().trimmed().toUpper();
        if (!FEigenOmschrijvingen.contains(code))
            FEigenOmschrijvingen.insert(code, CDSCodes->FieldByName(S("AC_OMSCHRIJVING"))->AsString());
    }
    CDSCodes->First();
    // The descriptions of the letters come from the own codes just opened.
    CDSOfficieel->Close();
    CDSOfficieel->Open();
    CDSAfwDag->Close();
    CDSAfwDag->ParamByName(S("AFDatum"))->SetValue(datum);
    CDSAfwDag->ParamByName(S("IS_ID"))->SetValue(instelling);
    // Filtering is on before opening, so filter values that are already set apply to the first
    // rows shown.
    CDSAfwDag->SetFiltered(true);
    CDSAfwDag->Open();
    CDSAfwDag->First();
    // Must precede UpdateControls, which reads it to lock the selection and to enable the filter.
    FOpgehaald = true;
    BOphalen->setText(S("&Leegmaken"));
    LTitel->setText(S("Leerlingen met een afwezigheid op %1").arg(datum.toString(S("dd/MM/yyyy"))));
    UpdateControls();
}

// Goes back to the state before fetching: the filters are reset, the list and own codes closed,
// and the date and institution can be changed again.
void TConsultAfwDagForm::Leegmaken()
{
    FOpgehaald = false;
    {
        // The signals are blocked because each reset would otherwise run Herfilter on a list that
        // is about to be closed.
        const QSignalBlocker blokkeer(CBGedurende);
        CBGedurende->setCurrentIndex(0);
    }
    {
        const QSignalBlocker blokkeer(CBVandaag);
        CBVandaag->setChecked(false);
    }
    LEOfficieel->SetLookupID(-1);
    LEEigen->SetLookupID(-1);
    CDSAfwDag->Close();
    CDSCodes->Close();
    BOphalen->setText(S("&Ophalen"));
    UpdateControls();
}

// The chosen codes are cleared because own codes differ per institution. The list itself is not
// fetched here; that waits for the button.
void TConsultAfwDagForm::InstellingChange()
{
    LEOfficieel->SetLookupID(-1);
    LEEigen->SetLookupID(-1);
    UpdateControls();
}

// Clears the look-up of the other type, so that at most one kind of code restricts the list. This
// matters because FilterRecord would let a remaining own code win over an official one.
void TConsultAfwDagForm::TypeChange()
{
    QWidget* gekozen = nullptr;
    if (RBOfficieel->isChecked()) {
        LEEigen->SetLookupID(-1);
        gekozen = LEOfficieel->Editor();
    } else {
        LEOfficieel->SetLookupID(-1);
        gekozen = LEEigen->Editor();
    }
    // Has to come before the focus is set, as it enables the look-up of the chosen type. When
    // nothing has been fetched, that look-up stays disabled and gets no focus.
    UpdateControls();
    if (gekozen->isEnabled())
        gekozen->setFocus();
    Herfilter();
}

void TConsultAfwDagForm::UpdateControls()
{
    // A call made before the button exists has nothing to update yet.
    if (!BOphalen)
        return;
    // The date and institution stay locked while rows are shown, so the title, the filter and the
    // report keep agreeing with the query that was run.
    DEDatum->setEnabled(!FOpgehaald);
    LEInstelling->setEnabled(!FOpgehaald);
    GBFilter->setEnabled(FOpgehaald);
    CBGedurende->setEnabled(FOpgehaald);
    const bool officieel = FOpgehaald && RBOfficieel->isChecked();
    const bool eigen = FOpgehaald && RBEigen->isChecked();
    LEOfficieel->setEnabled(officieel);
    LEEigen->setEnabled(eigen);
    // The code column of the kind of codes shown, on the fields.
    if (TField* field = CDSAfwDag->FindField(S("AC_ZEROZU")))
        field->SetVisible(officieel);
    if (TField* field = CDSAfwDag->FindField(S("AF_CODE")))
        field->SetVisible(eigen);
    LTitel->setVisible(FOpgehaald);
    // While rows are shown the button empties the list and is always available; otherwise it needs
    // an institution and a valid date.
    BOphalen->setEnabled(FOpgehaald || (LEInstelling->GetLookupID() != -1 && DEDatum->Date().isValid()));
}

// Passes the filter to the report, after the parameters of the base class. The institution is read
// from the parameter of the query and the date from its locked field, so both match the rows
// shown.
void TConsultAfwDagForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const auto zet = [&params](const QString& naam, const QString& waarde) {
        TDMQumo::SetParamLine(params, naam, waarde);
    };
    const QString letter = OfficieleLetter();
    const QString eigen = LEEigen->GetLookupID() == -1 ? QString() : LEEigen->Text();
    zet(S("IS_ID"), CDSAfwDag->ParamByName(S("IS_ID"))->Value().toString());
    zet(S("AFDatum"), Sysutils::DateToStr(Sysutils::QDateToDateTime(DEDatum->Date())));
    // No choice has its own marker: "-1" for the own code and a single backslash for the official
    // letter.
    zet(S("eigencode"), eigen.isEmpty() ? S("-1") : eigen);
    zet(S("Zerozucode"), letter.isEmpty() ? S("\\") : letter);
    zet(S("periode"), QString::number(CBGedurende->currentIndex()));
    // A checked box is passed as "-1" and not as "1". The next parameter is "0" for official codes
    // and "1" for own codes, the same numbers as the button ids.
    zet(S("vandaag"), CBVandaag->isChecked() ? S("-1") : S("0"));
    zet(S("officieel"), RBOfficieel->isChecked() ? S("0") : S("1"));
}

QString TConsultAfwDagForm::GetReportFileName(const QString& reportName)
{
    // The file name found by the base class is not used directly but goes through
    // RapportOfMeegeleverd, which determines the final name.
    return Afwscherm::RapportOfMeegeleverd(TQumoDBForm::GetReportFileName(reportName));
}
