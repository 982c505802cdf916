/*
 * Lists the organised training variants and the training areas of an institution, and under each
 * of them the participants enrolled in a chosen period. Both master lists hang on the institution
 * through IS_ID and lead to their participants by the "Cursisten" link. The two participant lists
 * share a base with a period bar: the choice fills two date editors, and the texts of those
 * editors are what later steps read back. A reload closes and reopens the dataset, and the dates
 * travel into its parameters just before it opens. Printing adds the period and the keys of the
 * master records, and stops with a client error when such a key can't be found.
 */
#include "Frmbrowsevwoopleidingen.h"

#include "Adminprefs.h"
#include "Dlgstudiebewijsondertekenaar.h"
#include "widgets/Dmqumo.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

constexpr auto cVariantenProvider = "DSPBrowseVWOIngerichteOpleidingsVar";
constexpr auto cGebiedenProvider = "DSPBrowseVWOOpleidingsGebieden";
constexpr auto cPerOpleidingProvider = "DSPBrowseVWOCursistenPerOpleiding";
constexpr auto cPerGebiedProvider = "DSPBrowseVWOCursistPerOplGebied";
constexpr auto cInstellingen = "TBrowseVWOCursInstellingForm";
// Both the name a report asks its extra data by and the name of the dataset written for it.
constexpr auto cIDs = "IDs";

// The participant's tabs: caption, screen and whether it opens read only.
const struct
{
    // Serves as link name and as visible text, and the base constructor looks the link up by it
    // again, so each caption must stay unique. "Fiche" is also named as the default link there.
    const char* Caption;
    const char* Scherm;
    bool ReadOnly;
} cTabs[] = {
    {"Fiche", "TVWOFicheCursistForm", false},
    {"Extra adressen", "TLeerlingAdresForm", false},
    {"Bezochte scholen", "TVWOCursistInuitForm", false},
    {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm", false},
    {"Loopbanen", "TVWOLoopbaanForm", false},
    {"Studiebewijzen", "TVWOGetuigschriftForm", false},
    {"LED Studiebewijzen", "TVWOCursistLEDForm", true},
    {"Vrijstellingen", "TVWOVrijstellingenForm", false},
    {"Vrije Velden", "TVWOCursistVrijveldForm", false},
    {"Cursist memos", "TLeerlingMemoForm", false},
    {"Stages/Contracten", "TVWOCursistStageForm", false},
    {"Curriculum eigen school", "TCursistEigenCurriculumForm", true},
    {"Curriculum andere scholen", "TCursistAndereCurriculaForm", true},
    {"Gevolgde opleidingen", "TVWOCursistModulesForm", false},
    {"Vrijstellingen CVO", "TOSPVrijstellingenForm", false},
    {"Begeleidingen", "TVWOCursistBegeleidingenForm", false},
};

// "ddddd" is the short date format of the regional settings, so the text in the print parameters
// follows those settings, unlike the fixed form of Tekst.
QString KorteDatum(const QDate& date)
{
    return Sysutils::FormatDateTime(S("ddddd"), Sysutils::QDateToDateTime(date));
}

// The fixed form shown in the date editors. LeesDatum tries this same format first, so a date
// written here reads back unchanged.
QString Tekst(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

// The columns of both participant lists up to the class.
QList<std::pair<QString, QString>> Kolommen(bool perGebied)
{
    QList<std::pair<QString, QString>> kolommen = {{S("LL_NAAM"), S("Naam")},
                                                   {S("LL_VOORNAAM"), S("Voornaam")},
                                                   {S("LL_GEBOORTEDATUM"), S("Geboortedatum")},
                                                   {S("VWK_CODE"), S("Klascode")}};
    // Only the area list gets these two, and they must be added at this point to stand right after
    // the class code.
    if (perGebied)
        kolommen << std::pair{S("VWK_OMSCHRIJVING"), S("Omschrijving")}
                 << std::pair{S("IMV_OMSCHRIJVING"), S("Ingerichte modulevariant")};
    kolommen << std::pair{S("medattest"), S("Medisch Attest")} << std::pair{S("Financierbaar"), S("Financierbaar")}
             << std::pair{S("VTA_CODE"), S("Tariefcode")} << std::pair{S("VTA_NAAM"), S("Tarief")}
             << std::pair{S("TOELATINGSVOORWAARDE_CODE"), S("Code toelatingsvoorwaarde")}
             << std::pair{S("TOELATINGSVOORWAARDE_TEKST"), S("Toelatingsvoorwaarde")};
    return kolommen;
}

} // namespace

// --- the organised training variants

TBrowseVWOIngerichteOpleidingsVariantenForm::TBrowseVWOIngerichteOpleidingsVariantenForm(QWidget* parent)
    : TBrowseBasisForm(parent, S(cVariantenProvider), S("CIO_ID"))
{
    SetCaption(S("VWO: Overzicht ingerichte opleidingsvarianten"));
    SetTabCaption(S("Ingerichte opleidingsvarianten"));
    SetDefaultBrowserForm(S(cInstellingen));
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    // A fixed range from 1900 to 2999 instead of a chosen period. DoOnGetPrintParams reads both
    // values back for the report, so a change here also changes what is printed.
    SetParamValue(S("BeginDatum"), QDate(1900, 1, 1));
    SetParamValue(S("EindDatum"), QDate(2999, 12, 31));
    SetColumns({{S("CIO_VAN"), S("Van")},
                {S("CIO_TOT"), S("Tot")},
                {S("CIO_DAVINCIKLAAR"), S("Davinciklaar")},
                {S("VOO_OMSCHRIJVING"), S("Opleidingsvariant")},
                {S("VO_CODE"), S("Code VWO opleiding")},
                {S("VO_OMSCHRIJVING"), S("Opleiding")},
                {S("VVP_CODE"), S("Code Davinci vestiging")},
                {S("VVP_GEOGRAFIE"), S("Geografie")}});
    SetSortField(S("VO_CODE"));
    AddFormLink(S("Cursisten"), S("Cursisten"), S("TBrowseVWOCursistPerOpleidingForm"), true);
    SetFieldsToParams({S("CIO_ID")});
    AddReportDef(S("Lijst"), S("VWOIngOplVariantLijst.arf"));
    ShowLinkBar();
}

void TBrowseVWOIngerichteOpleidingsVariantenForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoClientDataSet* ds = CDSBrowse();
    // A parameter the dataset doesn't have gives an empty QVariant instead of a crash; "IS_ID=" is
    // then passed with nothing behind it.
    const auto param = [ds](const char* name) {
        TParam* p = ds->FindParam(S(name));
        return p ? p->Value() : QVariant();
    };
    params << S("IS_ID=") + param("IS_ID").toString() << S("EindDatum=") + KorteDatum(param("EindDatum").toDate())
           << S("BeginDatum=") + KorteDatum(param("BeginDatum").toDate());
    TBrowseBasisForm::DoOnGetPrintParams(params);
}

// --- the training areas

TBrowseVWOOpleidingsGebiedenForm::TBrowseVWOOpleidingsGebiedenForm(QWidget* parent)
    : TBrowseBasisForm(parent, S(cGebiedenProvider), S("VOG_ID"))
{
    SetCaption(S("VWO: Overzicht opleidingsgebieden"));
    SetTabCaption(S("Opleidingsgebieden"));
    SetDefaultBrowserForm(S(cInstellingen));
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    SetColumns({{S("VOG_ID"), S("Id")}, {S("VOG_OMSCHRIJVING"), S("Omschrijving")}, {S("VOG_TOT"), S("Tot")}});
    SetSortField(S("VOG_ID"));
    AddFormLink(S("Cursisten"), S("Cursisten"), S("TBrowseVWOCursistPerOpleidingsGebiedForm"), true);
    // The participants of an area need the institution besides the area, because their own dataset
    // has an IS_ID parameter too.
    SetFieldsToParams({S("VOG_ID"), S("IS_ID")});
    ShowLinkBar();
}

void TBrowseVWOOpleidingsGebiedenForm::DoBeforeOpen()
{
    // Set again at each opening, so a changed work date counts from the next time the list is
    // opened.
    if (TParam* param = CDSBrowse()->FindParam(S("datum")))
        param->SetValue(Adminprefs::WerkDatum().date());
}

// --- the period of the participant lists

void TBrowseVWOCursistPerOplBasis::PeriodeDatums(TPeriode periode, const QDate& werkdatum, int werkjaar,
                                                 QDate& begin, QDate& eind)
{
    // Semester and trimester follow from the calendar month of the work date; the school year
    // ignores that date and uses the work year alone.
    const int y = werkdatum.year();
    const int m = werkdatum.month();
    switch (periode) {
    case pSchooljaar:
        // Work year 2023 gives 1 September 2023 to 30 June 2024. July and August fall outside it,
        // while the semester and trimester below run on to 31 August.
        begin = QDate(werkjaar, 9, 1);
        eind = QDate(werkjaar + 1, 6, 30);
        break;
    case pSemester:
        if (m >= 2 && m <= 8) {
            begin = QDate(y, 2, 1);
            eind = QDate(y, 8, 31);
        } else if (m == 1) {
            // January belongs to the semester begun in the previous calendar year: work date 15
            // January 2024 gives 1 September 2023 to 31 January 2024.
            begin = QDate(y - 1, 9, 1);
            eind = QDate(y, 1, 31);
        } else {
            // September to December, where the end falls in the next year: 10 October 2024 gives 1
            // September 2024 to 31 January 2025.
            begin = QDate(y, 9, 1);
            eind = QDate(y + 1, 1, 31);
        }
        break;
    case pTrimester:
        // The three blocks of four months stay within one calendar year, so no year has to shift.
        // A work date of 20 May 2024 reaches the last branch and gives 1 May to 31 August 2024.
        if (m >= 9) {
            begin = QDate(y, 9, 1);
            eind = QDate(y, 12, 31);
        } else if (m <= 4) {
            begin = QDate(y, 1, 1);
            eind = QDate(y, 4, 30);
        } else {
            begin = QDate(y, 5, 1);
            eind = QDate(y, 8, 31);
        }
        break;
    // A period of a single day. KiesPeriode returns before it gets here for pAangepast, since the
    // user types those dates.
    case pWerkdatum:
    case pAangepast:
        begin = werkdatum;
        eind = werkdatum;
        break;
    }
}

QDate TBrowseVWOCursistPerOplBasis::LeesDatum(const QString& text)
{
    const QString tekst = text.trimmed();
    // The first format that gives a valid date wins, so "1/9/2024", "01.09.2024" and "01092024"
    // all become 1 September 2024. The day comes before the month in each of them.
    for (const char* format : {"dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy", "d-M-yyyy", "dd.MM.yyyy", "ddMMyyyy"}) {
        const QDate date = QDate::fromString(tekst, S(format));
        if (date.isValid())
            return date;
    }
    // Empty or unreadable text becomes today by the system clock, not the work date. BeginDatum
    // and EindDatum therefore give a valid date whatever was typed.
    return QDate::currentDate();
}

// Sets up what both participant lists have in common; the derived constructors add the captions,
// columns, master key and reports. The parameter names are passed in because the two datasets
// spell them differently.
TBrowseVWOCursistPerOplBasis::TBrowseVWOCursistPerOplBasis(QWidget* parent, const QString& providerName,
                                                           const QString& beginParam, const QString& eindParam)
    : TBrowseBasisForm(parent, providerName, S("LL_ID")), FBeginParam(beginParam), FEindParam(eindParam)
{
    SetGroup(S("Cursisten"));
    for (const auto& tab : cTabs) {
        AddFormLink(S(tab.Caption), S(tab.Caption), S(tab.Scherm));
        FindFormLink(S(tab.Caption))->ReadOnly = tab.ReadOnly;
    }
    SetDefaultLink(S("Fiche"));
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("VWK_ID")});
    SetSortField(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    TQumoDBgrid* grid = DBGBrowse();
    // The dataset is asked from the grid at the moment of sorting, not when the handler is set, so
    // the handler follows the dataset the grid then has.
    grid->OnGetSortField = [grid](QString& fieldName) { Dbchecks::DoLeerlingSortField(grid->DataSet(), fieldName); };

    auto* top = Named<QWidget>(S("PNPeriode"), this);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(S("&Selectie periode"), top);
    FPeriode = Named<QComboBox>(S("CBPeriode"), top);
    // The order must match the values of TPeriode: the index is cast straight to that type in
    // Periode and in the handler below, and KiesPeriode casts back.
    FPeriode->addItems({S("Schooljaar"), S("Werkdatum"), S("Semester"), S("Trimester"), S("Aangepast")});
    label->setBuddy(FPeriode);
    topLayout->addWidget(label);
    topLayout->addWidget(FPeriode);
    // The date editors and the button share one parent, so a single setVisible shows or hides them
    // together.
    FAangepast = Named<QWidget>(S("PNAangepast"), top);
    auto* aangepast = new QHBoxLayout(FAangepast);
    aangepast->setContentsMargins(0, 0, 0, 0);
    auto* vanLabel = new QLabel(S("&Datum van"), FAangepast);
    FDatumVan = Named<QLineEdit>(S("EDDatumVan"), FAangepast);
    vanLabel->setBuddy(FDatumVan);
    auto* totLabel = new QLabel(S("&tot"), FAangepast);
    FDatumTot = Named<QLineEdit>(S("EDDatumTot"), FAangepast);
    totLabel->setBuddy(FDatumTot);
    FOphalen = Named<QPushButton>(S("BOphalen"), S("Ophalen"), FAangepast);
    aangepast->addWidget(vanLabel);
    aangepast->addWidget(FDatumVan);
    aangepast->addWidget(totLabel);
    aangepast->addWidget(FDatumTot);
    aangepast->addWidget(FOphalen);
    topLayout->addWidget(FAangepast);
    topLayout->addStretch(1);
    MainLayout()->insertWidget(0, top);

    // The activated signal comes only from a choice by the user, so the setCurrentIndex in
    // KiesPeriode doesn't lead back here.
    connect(FPeriode, &QComboBox::activated, this,
            [this](int index) { RunUserAction([this, index] { KiesPeriode(TPeriode(index)); }); });
    // Leaving an editor only tidies the dates and keeps them in order; the list waits for the
    // "Ophalen" button.
    connect(FDatumVan, &QLineEdit::editingFinished, this, Guarded([this] { BeginDatumGewijzigd(); }));
    connect(FDatumTot, &QLineEdit::editingFinished, this, Guarded([this] { EindDatumGewijzigd(); }));
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));

    // A new screen starts at the school year.
    FPeriode->setCurrentIndex(pSchooljaar);
    FAangepast->setVisible(false);
    QDate begin;
    QDate eind;
    // The dates are filled in directly instead of through KiesPeriode, which would also try a
    // reload.
    PeriodeDatums(pSchooljaar, Adminprefs::WerkDatum().date(), Adminprefs::WerkJaar(), begin, eind);
    ZetDatums(begin, eind);
}

TBrowseVWOCursistPerOplBasis::TPeriode TBrowseVWOCursistPerOplBasis::Periode() const
{
    return TPeriode(FPeriode->currentIndex());
}

// The editor's text is the only place the date is kept, also while the editors are hidden, so it
// is parsed anew at each call.
QDate TBrowseVWOCursistPerOplBasis::BeginDatum() const
{
    return LeesDatum(FDatumVan->text());
}

QDate TBrowseVWOCursistPerOplBasis::EindDatum() const
{
    return LeesDatum(FDatumTot->text());
}

void TBrowseVWOCursistPerOplBasis::ZetDatums(const QDate& begin, const QDate& eind)
{
    FDatumVan->setText(Tekst(begin));
    FDatumTot->setText(Tekst(eind));
}

void TBrowseVWOCursistPerOplBasis::KiesPeriode(TPeriode periode)
{
    // Keeps the combo box in step when the period is chosen from code instead of by the user.
    if (FPeriode->currentIndex() != int(periode))
        FPeriode->setCurrentIndex(int(periode));
    // The dates of the previous period stay in the editors as a starting point, and nothing is
    // reloaded until the user asks for it.
    if (periode == pAangepast) {
        FAangepast->setVisible(true);
        FDatumVan->setFocus();
        return;
    }
    FAangepast->setVisible(false);
    QDate begin;
    QDate eind;
    PeriodeDatums(periode, Adminprefs::WerkDatum().date(), Adminprefs::WerkJaar(), begin, eind);
    ZetDatums(begin, eind);
    HerlaadAlsGewijzigd();
}

// Rewrites the typed text in the fixed form and pushes the end along when needed: with the end at
// 30/06/2024, a begin of 01/10/2024 makes both 01/10/2024. EindDatumGewijzigd does the reverse, so
// the date edited last wins.
void TBrowseVWOCursistPerOplBasis::BeginDatumGewijzigd()
{
    const QDate begin = BeginDatum();
    FDatumVan->setText(Tekst(begin));
    if (begin > EindDatum())
        FDatumTot->setText(Tekst(begin));
}

void TBrowseVWOCursistPerOplBasis::EindDatumGewijzigd()
{
    const QDate eind = EindDatum();
    FDatumTot->setText(Tekst(eind));
    if (eind < BeginDatum())
        FDatumVan->setText(Tekst(eind));
}

void TBrowseVWOCursistPerOplBasis::Ophalen()
{
    // What is typed counts, also when the editor was not left.
    BeginDatumGewijzigd();
    // The begin went first, so the pair is already in order and this call only tidies the text of
    // the end. Swapping the two would let the end win when both were typed the wrong way round.
    EindDatumGewijzigd();
    HerlaadAlsGewijzigd();
}

void TBrowseVWOCursistPerOplBasis::HerlaadAlsGewijzigd()
{
    TQumoClientDataSet* ds = CDSBrowse();
    // A closed list isn't opened here; it picks up the dates whenever it is opened. Unchanged
    // dates skip the reload, so pressing "Ophalen" twice fetches once.
    if (!ds->Active() || (BeginDatum() == FGeladenBegin && EindDatum() == FGeladenEind))
        return;
    ds->Close();
    ds->Open();
}

void TBrowseVWOCursistPerOplBasis::DoBeforeOpen()
{
    // Remembers the dates the list is loaded with, which HerlaadAlsGewijzigd compares with the
    // editors. The parameters are set from these same copies, so the two can't differ.
    FGeladenBegin = BeginDatum();
    FGeladenEind = EindDatum();
    TQumoClientDataSet* ds = CDSBrowse();
    if (TParam* param = ds->FindParam(FBeginParam))
        param->SetValue(FGeladenBegin);
    if (TParam* param = ds->FindParam(FEindParam))
        param->SetValue(FGeladenEind);
    ++FLaadbeurten;
}

// Gives an invalid QVariant when there is no master, no source with the field, a closed or empty
// dataset, or a null field. Callers need to test only isValid().
QVariant TBrowseVWOCursistPerOplBasis::MasterWaarde(const QString& fieldName) const
{
    TDataSource* master = MasterBrowserSource();
    TDataSource* bron = master ? FindDataSourceWithField(master, fieldName) : nullptr;
    if (!bron || !bron->DataSet() || !bron->DataSet()->Active() || bron->DataSet()->IsEmpty())
        return {};
    const QVariant value = bron->DataSet()->FieldByName(fieldName)->Value();
    // A QVariant can be null and still valid because it carries a type; without this step such a
    // value would pass the isValid() tests of the callers.
    return value.isNull() ? QVariant() : value;
}

void TBrowseVWOCursistPerOplBasis::AddPrintPeriode(QStringList& params)
{
    const QVariant instelling = MasterWaarde(S("IS_ID"));
    if (!instelling.isValid())
        Qumoutils::RaiseClientError(S("Kan de instelling niet vinden"));
    params << S("IS_ID=") + instelling.toString() << S("begindatum=") + KorteDatum(BeginDatum())
           << S("einddatum=") + KorteDatum(EindDatum());
}

// --- the participants of a training variant

TBrowseVWOCursistPerOpleidingForm::TBrowseVWOCursistPerOpleidingForm(QWidget* parent)
    : TBrowseVWOCursistPerOplBasis(parent, S(cPerOpleidingProvider), S("BeginDatum"), S("EindDatum"))
{
    SetCaption(S("VWO: Cursisten ingeschreven per opleidingsvariant"));
    SetTabCaption(S("Cursisten per opleidingsvariant"));
    SetDefaultBrowserForm(S("TBrowseVWOIngerichteOpleidingsVariantenForm"));
    SetMasterKey(CDSBrowse(), S("CIO_ID"));
    SetColumns(Kolommen(false));
    AddReportDef(S("Overzicht cursisten in opleiding"), S("VWOocursinopleiding.arf"));
    AddReportDef(S("RVA C98"), S("rvac98.arf"));
    AddReportDef(S("Overzicht vrijstellingen in opleiding"), S("VWOOVrijstPerOpl.arf"));
    AddReportDef(S("Overzicht aanvragen educ. verlof"), S("VWOcurseduverlofopl.arf"));
    AddReportDef(S("Overzicht aanvragen C98"), S("VWOcursc98opl.arf"));
    AddReportDef(S("Cursisten met 2de zit"), S("VWOCursistenM2dezitPOpleiding.arf"));
    AddReportDef(S("Overzicht cursisten van de opleiding - per klas"), S("VWOocursinoplklas.arf"));
    AddReportDef(S("Overzicht stopzettingen/klaswissels"), S("VWOStopzettingen.arf"));
    // The beginning of the name matters: DoOnGetPrintParams asks for a signatory when the report
    // name starts with "PV". "Alle klas PV's" below doesn't start that way and asks for none.
    AddReportDef(S("PV Vrijstellingen"), S("VWOPVVrijstellingen_oplvar.arf"));
    AddReportDef(S("PV Toelatingsvoorwaarden"), S("VWOPVVrijstelling_oplvar.arf"));
    AddReportDef(S("Cursisten met toelatingsproef"), S("VWOocursinopleidingMetToelatingsproef.arf"));
    AddReportDef(S("Alle klas PV's"), S("VWOpv_opleiding.arf"));
    AddReportDef(S("Overzicht getuigschriften alle cursisten"), S("vwogetuig_oplv.arf"));
    AddReportDef(S("PV per opleidingsvariant"), S("vwopv_oplvar.arf"));
    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        GetReportDataFile(dataName, fileName);
    };
}

bool TBrowseVWOCursistPerOpleidingForm::DoBeforePrint(const QString& reportName)
{
    // Kept because DoOnGetPrintParams isn't told which report is printed. It is stored before the
    // base runs, so the name is in place for whatever follows.
    FRapport = reportName;
    return TBrowseVWOCursistPerOplBasis::DoBeforePrint(reportName);
}

void TBrowseVWOCursistPerOpleidingForm::DoOnGetPrintParams(QStringList& params)
{
    AddPrintPeriode(params);
    const QVariant opleiding = MasterWaarde(S("CIO_ID"));
    if (!opleiding.isValid())
        Qumoutils::RaiseClientError(S("Kan de opleiding niet vinden"));
    params << S("CIO_ID=") + opleiding.toString();
    if (FRapport.startsWith(S("PV"))) {
        const TStudiebewijsOndertekenaar ondertekenaar =
            GetStudiebewijsOndertekenaar(DMQumo(), MasterWaarde(S("IS_ID")).toInt(), false);
        // A negative id means that no signatory was obtained, and the print is called off instead
        // of going on without one.
        if (ondertekenaar.FICID < 0)
            Qumoutils::RaiseClientError(S("Er is geen ondertekenaar. Het afdrukken is geannuleerd"));
        params << S("IC_ID=%1").arg(ondertekenaar.FICID);
    }
    TBrowseVWOCursistPerOplBasis::DoOnGetPrintParams(params);
}

void TBrowseVWOCursistPerOpleidingForm::GetReportDataFile(const QString& dataName, QString& fileName)
{
    // Only the "IDs" data is supplied, in upper or lower case. For other names, or when no file
    // name was given to write to, the cleared name tells that there is no file.
    if (dataName.compare(S(cIDs), Qt::CaseInsensitive) != 0 || fileName.isEmpty()) {
        fileName.clear();
        return;
    }
    TDataSet ids;
    ids.SetName(S(cIDs));
    ids.FieldDefs().Add(S("VWK_ID"), TFieldType::ftLargeint);
    ids.FieldDefs().Add(S("IMV_ID"), TFieldType::ftLargeint);
    ids.CreateDataSet();
    TQumoClientDataSet* ds = CDSBrowse();
    // With a closed list the file is still written, holding the two fields and no rows.
    if (ds->Active()) {
        // The list has a row per participant, while the report data needs each pair of class and
        // module once: rows (12, 40), (12, 40) and (12, 41) give two records.
        QSet<QPair<qint64, qint64>> gezien;
        // The loop below moves the cursor of the list on screen, so the position is noted here and
        // put back afterwards. A value of 0 or less means there is no record to return to.
        const int plaats = ds->RecNo();
        for (ds->First(); !ds->Eof(); ds->Next()) {
            const qint64 klas = ds->FieldByName(S("VWK_ID"))->AsLargeInt();
            const qint64 module = ds->FieldByName(S("IMV_ID"))->AsLargeInt();
            if (gezien.contains({klas, module}))
                continue;
            gezien.insert({klas, module});
            ids.Append();
            ids.FieldByName(S("VWK_ID"))->SetAsLargeInt(klas);
            ids.FieldByName(S("IMV_ID"))->SetAsLargeInt(module);
            ids.Post();
        }
        if (plaats > 0)
            ds->SetRecNo(plaats);
    }
    // Turns the appended rows from logged changes into plain data, so the file doesn't carry them
    // as pending inserts.
    ids.MergeChangeLog();
    QFile::remove(fileName);
    ids.SaveToFile(fileName);
}

// --- the participants of a training area

TBrowseVWOCursistPerOpleidingsGebiedForm::TBrowseVWOCursistPerOpleidingsGebiedForm(QWidget* parent)
    : TBrowseVWOCursistPerOplBasis(parent, S(cPerGebiedProvider), S("begindatum"), S("einddatum"))
{
    SetCaption(S("VWO: Cursisten ingeschreven per opleidingsgebied"));
    SetTabCaption(S("Cursisten per opleidingsgebied"));
    SetDefaultBrowserForm(S("TBrowseVWOOpleidingsGebiedenForm"));
    // Only the area is the master key; the institution is filled in separately by DoBeforeOpen.
    SetMasterKey(CDSBrowse(), S("VOG_ID"));
    SetColumns(Kolommen(true));
    AddReportDef(S("Overzicht cursisten in opleidingsgebied"), S("VWOocursinopleidingsgebied.arf"));
}

void TBrowseVWOCursistPerOpleidingsGebiedForm::DoBeforeOpen()
{
    TBrowseVWOCursistPerOplBasis::DoBeforeOpen();
    const QVariant instelling = MasterWaarde(S("IS_ID"));
    // Without an institution the parameter becomes -1, so it can't keep the value of an earlier
    // opening.
    if (TParam* param = CDSBrowse()->FindParam(S("IS_ID")))
        param->SetValue(instelling.isValid() ? instelling : QVariant(-1));
}

void TBrowseVWOCursistPerOpleidingsGebiedForm::DoOnGetPrintParams(QStringList& params)
{
    // Raises its own error for a missing institution first, so the message about the area appears
    // only when the institution was found.
    AddPrintPeriode(params);
    const QVariant gebied = MasterWaarde(S("VOG_ID"));
    if (!gebied.isValid())
        Qumoutils::RaiseClientError(S("Kan het opleidingsgebied niet vinden"));
    params << S("VOG_ID=") + gebied.toString();
    TBrowseVWOCursistPerOplBasis::DoOnGetPrintParams(params);
}
