/*
 * Fits the shared participant statistics screen to one course model. The constructor hands the
 * base a design of eight groupings and nine counters, then creates the look-ups and tabs that go
 * with them. OpenDatasets loads the enrolments and look-ups for the chosen institution and range,
 * and Beschrijf searches those look-ups to turn a group id into a code and a text, so they must be
 * open before a group is described. KiesDialoog yields a dialog item, which the design translates
 * into a grouping. The grouping numbers from the enum tie the design, the tabs and Beschrijf
 * together.
 */
#include "Frmstatcursperinst.h"

#include "Dlgselectospstat.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "types/Dbchecks.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr auto cAllStats = "DSPOSPCursistStats";
constexpr auto cKlassen = "DSPBrowseOSPKlas";
constexpr auto cEenheden = "DSPSelectOffEenheid";
constexpr auto cAdmGroepen = "DSPSelectOSPAdmGroep";
// Every official training (the provider the official-table import takes
// its one default training from lists only that one).
constexpr auto cOpleidingen = "DSPSelectOSPOffOpleidingen";
constexpr auto cCodetabel = "ParmDropDown";
// Not a provider name like its neighbours, but the P_TYPE value that picks the study areas out of
// the code table.
constexpr auto cStudiegebied = "STGB";
constexpr auto cVrijstellingen = "DSPSelectOSPVrijstellingIG";
constexpr auto cPrint = "DSPOSPPrintStats";

// The groupings of the model (Cursiststat::OSPModel).
enum { gKlas, gAdmGroep, gEenheid, gOpleiding, gStudiegebied, gVrijstelling, gVestiging, gLesplaats };

} // namespace

// The design is filled by position, so its values must keep the order of the members of TOntwerp;
// the two bare true values are Krediet and SchooljaarID. The captions follow the order of
// TStatType. The last two lists translate positions into grouping numbers: the first runs parallel
// to the words of OSPSleutelwoorden, the second to the items of the selection dialog. Keyword 0
// thus means gAdmGroep, while dialog item 0 means gKlas. Reordering the keywords or the dialog
// requires the same change in its list.
TStatCursistenPerInstellingForm::TStatCursistenPerInstellingForm(QWidget* parent)
    : TStatCursistenBasisForm(
          parent, TOntwerp{cAllStats,
                           cPrint,
                           &Cursiststat::OSPModel(),
                           &Cursiststat::OSPRij,
                           {S("Inschrijvingen (curricula)"), S("Financierbare cursisten"),
                            S("Niet financierbare cursisten"), S("Personen"), S("Mannen"), S("Vrouwen"),
                            S("Aanvragen kredieturen"), S("C98 personen"), S("Lesuren cursist")},
                           true,
                           true,
                           Cursiststat::OSPSleutelwoorden(),
                           {gAdmGroep, gEenheid, gKlas, gStudiegebied, gOpleiding, gVrijstelling, gVestiging, gLesplaats},
                           {gKlas, gEenheid, gAdmGroep, gOpleiding, gStudiegebied, gVrijstelling, gVestiging, gLesplaats}})
{
    SetCaption(S("Stat Cursisten per instelling"));
    SetDefaultBrowserForm(S("TStatBrowseOSPInstellingenForm"));
    // The base looks for the design's keywords in these descriptions to decide which grouping to
    // print, so rewording one can change the grouping found or bring up the selection dialog.
    // Study area has a tab but no report of its own here.
    AddReportDef(S("Statistiek per klas"), S("ospstatklas.arf"), true);
    AddReportDef(S("Statistiek per adm. groep"), S("ospstatadmgroep.arf"));
    AddReportDef(S("Statistiek per eenheid"), S("ospstateenheid.arf"));
    AddReportDef(S("Statistiek per opleiding"), S("ospstatopleiding.arf"));
    AddReportDef(S("Statistiek per type vrijstelling inschrijfgeld"), S("ospstatvrijstellingig.arf"));
    AddReportDef(S("Statistiek per vestigingsplaats"), S("ospstatvestiging.arf"));
    AddReportDef(S("Statistiek per lesplaats"), S("ospstatlesplaats.arf"));

    CDSKLassen = CreateClientDataSet(S(cKlassen), S("CDSKLassen"));
    CDSEenheden = CreateClientDataSet(S(cEenheden), S("CDSEenheden"));
    CDSAdmGroepen = CreateClientDataSet(S(cAdmGroepen), S("CDSAdmGroepen"));
    CDSOpleidingen = CreateClientDataSet(S(cOpleidingen), S("CDSOpleidingen"));
    CDSStudiegebied = CreateClientDataSet(S(cCodetabel), S("CDSStudiegebied"));
    CDSVrijstellingInschrijvingsgeld = CreateClientDataSet(S(cVrijstellingen), S("CDSVrijstellingInschrijvingsgeld"));
    // These datasets serve only to describe groups, so they are never edited. CDSVestiging is
    // missing from the list because the base class holds it.
    for (TQumoClientDataSet* lookup :
         {CDSKLassen, CDSEenheden, CDSAdmGroepen, CDSOpleidingen, CDSStudiegebied, CDSVrijstellingInschrijvingsgeld})
        lookup->SetReadOnly(true);

    ASchooljaar = new QAction(S("Huidig schooljaar"), this);
    ASchooljaar->setObjectName(S("ASchooljaar"));
    connect(ASchooljaar, &QAction::triggered, this, Guarded([this] {
                // Today is read once, so that both ends of the range come from the same school
                // year even when midnight passes between the two calls.
                const QDate vandaag = QDate::currentDate();
                SetVanaf(Dbchecks::GetSchooljaarStartFrom(vandaag));
                SetTot(Dbchecks::GetSchooljaarEndExtFrom(vandaag));
            }));
    BSchooljaar = new QPushButton(S("Huidig schooljaar"), this);
    BSchooljaar->setObjectName(S("BSchooljaar"));
    connect(BSchooljaar, &QPushButton::clicked, ASchooljaar, &QAction::trigger);
    auto* schooljaar = new QHBoxLayout;
    schooljaar->addWidget(BSchooljaar);
    schooljaar->addStretch(1);
    // Rows count from 0, so this becomes the third row of the base's selection form; QFormLayout
    // appends it when there are fewer than two rows.
    SelectieLayout()->insertRow(2, schooljaar);

    // The order here is the order on screen and differs from the enum: the unit tab comes second
    // but carries number 2, the administrative group comes third with number 1. Each tab therefore
    // names its grouping explicitly. Study area is the only one that switches ChartZichtbaar off.
    MaakTabs({{"Klas", "Per Klas", "Per Klas", gKlas},
              {"Eenheid", "Per Eenheid", "Per Eenheid", gEenheid},
              {"AdmGroep", "Per Adm. groep", "Per Adm. Groep", gAdmGroep},
              {"Opleiding", "Per Opleiding", "Per Opleiding", gOpleiding},
              {"Studiegebied", "Per studiegebied", "Per studiegebied", gStudiegebied, false},
              {"VrijstellingIG", "Per Vrijstelling IG", "Per Vrijstelling IG", gVrijstelling},
              {"Vestiging", "Per Vestigingsplaats", "Per Vestigingsplaats", gVestiging},
              {"Lesplaats", "Per Lesplaats", "Per Lesplaats", gLesplaats}});
}

TStatCursistenPerInstellingForm::~TStatCursistenPerInstellingForm() = default;

void TStatCursistenPerInstellingForm::OpenDatasets()
{
    // All seven are closed before the first is reopened, so none still holds rows of an earlier
    // selection while others already have the new one.
    for (TQumoClientDataSet* dataSet : {CDSAllStats, CDSKLassen, CDSAdmGroepen, CDSEenheden, CDSStudiegebied,
                                        CDSOpleidingen, CDSVrijstellingInschrijvingsgeld})
        dataSet->Close();
    ZetParams(CDSAllStats, {{S("IS_ID"), FISID}, {S("BeginDatum"), FVanaf}, {S("EindDatum"), FTot}});
    CDSAllStats->Open();
    // Classes are selected by school (FSCID), whereas the enrolments go by institution (FISID);
    // both use the same date range.
    ZetParams(CDSKLassen, {{S("SC_ID"), FSCID}, {S("BeginDatum"), FVanaf}, {S("EindDatum"), FTot}});
    CDSKLassen->Open();
    CDSVrijstellingInschrijvingsgeld->Open();
    CDSAdmGroepen->Open();
    CDSEenheden->Open();
    CDSOpleidingen->Open();
    // The parameter must be set before opening, since this provider serves a general code table
    // and P_TYPE limits it to the study areas.
    ZetParams(CDSStudiegebied, {{S("P_TYPE"), S(cStudiegebied)}});
    CDSStudiegebied->Open();
    // The locations of the institution now chosen.
    CDSVestiging->Close();
    ZetParams(CDSVestiging, {{S("IS_ID"), FISID}});
    CDSVestiging->Open();
}

// Searches the look-up that belongs to the grouping and passes on whether the id was found. Lesson
// place has no look-up here, so gLesplaats falls under default and returns false for every id.
bool TStatCursistenPerInstellingForm::Beschrijf(int groepering, int id, QString& code, QString& omschrijving)
{
    switch (groepering) {
    case gKlas:
        if (!ZoekIn(CDSKLassen, "KL_ID", id, "KL_CODE", "KL_OMSCHRIJVING", code, omschrijving))
            return false;
        // The trajectory code is read from the row ZoekIn has just located, so this may only
        // follow a successful search. Trajectory T1 with class code 3B gives "T1 3B".
        code = CDSKLassen->FieldByName(S("KL_TRAJECTCODE"))->AsString() + S(" ") + code;
        return true;
    case gAdmGroep: return ZoekIn(CDSAdmGroepen, "AG_ID", id, "AG_CODE", "AG_OMSCHRIJVING", code, omschrijving);
    case gEenheid: return ZoekIn(CDSEenheden, "OE_ID", id, "OE_CODE", "OE_NAAM", code, omschrijving);
    case gOpleiding: return ZoekIn(CDSOpleidingen, "OO_ID", id, "OO_CODE", "OO_OMSCHRIJVING", code, omschrijving);
    case gStudiegebied: return ZoekIn(CDSStudiegebied, "P_ID", id, "P_CODE", "P_OMSCHRIJVING", code, omschrijving);
    case gVrijstelling:
        return ZoekIn(CDSVrijstellingInschrijvingsgeld, "OVI_ID", id, "OVI_CODE", "OVI_OMSCHRIJVING", code,
                      omschrijving);
    case gVestiging: return ZoekIn(CDSVestiging, "VP_ID", id, "VP_CODE", "VP_NAAM", code, omschrijving);
    default: return false;
    }
}

// Runs the dialog modally and returns the position of the choice, not a grouping number: item 2
// becomes gAdmGroep through the design's dialog list. The -1 of a cancelled dialog must be tested
// before it is used as an index.
int TStatCursistenPerInstellingForm::KiesDialoog()
{
    TSelectOSPStatForm dialoog(this);
    return dialoog.exec() == QDialog::Accepted ? dialoog.GetSel() : -1;
}
