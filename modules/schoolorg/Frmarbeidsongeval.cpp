/*
 * Shows one accident record on a set of tabs, lets the user edit, rate and print it, and starts
 * the declaration job for staff members. The constructor creates the data sets first and then
 * binds the widgets to them; OpenDatasets loads the data, and the follow-up measures are loaded
 * when their tab is on show. The data set events drive the rest: opening or scrolling sets what
 * may be edited, a change of effect or likelihood derives the risk zone, and changes of state
 * decide whether the declaration button is enabled. The helpers in Arbeidsongeval hold the rules
 * that need no form: zone lookup, descriptions, file number and declaration values.
 */
#include "Frmarbeidsongeval.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dbspinedit.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>

using Ongevalfiche::DateEdit;
using Ongevalfiche::Edit;
using Ongevalfiche::FlagGroup;
using Ongevalfiche::Memo;

namespace {

constexpr auto cMaatregelenProvider = "DSPOngevalOpvolgingMaatregelen";
constexpr auto cKamerProvider = "DSPSelectKamer";
constexpr auto cPSDocIDProvider = "DSPPSDocID";
constexpr auto cDocGenerator = "DSPDocPerPersoneel";
constexpr auto cAangifteForm = "TArbeidsOngevalAangifteForm";
// The job that BAangifteAClick hands to ExecuteJob; the order of the values in FJobData belongs to
// this job.
constexpr int cJobAangifte = 476;
constexpr int cDocTypeAangifte = 10;
// The RO_PERSOONTYPE value that enables the declaration button; other values get the school
// accident report instead.
constexpr int cStaff = 1;

// These names serve both to register a report and to recognise it in DoBeforePrint, so the two
// places must keep sharing the constants.
constexpr auto cRapportMelding = "Afdruk melding";
constexpr auto cRapportVolledig = "Volledige fiche";
constexpr auto cRapportAangifte = "Aangifte schoolongeval";

// A TColor value (blue, green, red from the high byte down).
QColor FromTColor(unsigned value)
{
    // Red sits in the low byte, the reverse of the usual RGB notation: 0x4080FF gives red 255,
    // green 128 and blue 64.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Items joined by commas; an item with a blank, comma, quote or control
// character is quoted, with its quotes doubled.
QString CommaText(const QStringList& items)
{
    // For example, the item Letsel=arm stays as it is, while Letsel=linker arm has a blank and is
    // put in quotes. A line break from a memo field also counts as a control character, so
    // multi-line text stays together as one item.
    QStringList out;
    for (const QString& item : items) {
        bool quote = item.isEmpty() ? false : false;
        for (const QChar c : item)
            if (c.unicode() <= 32 || c == QLatin1Char(',') || c == QLatin1Char('"'))
                quote = true;
        if (quote) {
            QString doubled = item;
            // The inner quotes are doubled before the outer ones are added; the other way round
            // the enclosing quotes would be doubled too. The text a "b" becomes "a ""b""".
            doubled.replace(S("\""), S("\"\""));
            out << S("\"") + doubled + S("\"");
        } else {
            out << item;
        }
    }
    return out.join(QLatin1Char(','));
}

} // namespace

namespace Arbeidsongeval {

// Looks up the risk zone for an expected effect and a likelihood of repetition, both from 1 to 5.
// The result 0 means that no zone can be given, which the callers use to recognise a rating that
// is not filled in completely.
int Zone(int effect, int kans)
{
    if (effect < 1 || effect > 5 || kans < 1 || kans > 5)
        return 0;
    // The table counts from 0 and the ratings from 1: effect 2 with likelihood 3 reads
    // Zones[1][2].
    return Admtypes::Zones[effect - 1][kans - 1];
}

// Gives the colour shared by the matrix cells and the legend: yellow for zone 1, orange for 2 and
// red for 3. Any other zone, 0 included, gives an invalid QColor.
QColor ZoneKleur(int zone)
{
    switch (zone) {
    case 1:
        return FromTColor(65535);
    case 2:
        return FromTColor(0x4080FF);
    case 3:
        return FromTColor(255);
    default:
        return QColor();
    }
}

// Joins first name and name with a blank and adds the person type in brackets when Admtypes has a
// text for it. Because arg works on the bracket text alone, a percent sign in a name is left
// untouched.
QString PersoonBeschrijving(const QString& voornaam, const QString& naam, int persoonType)
{
    QString text = voornaam + S(" ") + naam;
    const QString type = Admtypes::GetAOPPersoonType(persoonType);
    if (!type.isEmpty())
        text += S(" (%1)").arg(type);
    return text;
}

// Builds the file number from the year of the accident and the record's id: an accident in 2023
// with id 57 gives "2023/57". Without a valid date there is no year, so the result is empty.
QString DossierNummer(const QDate& datum, qint64 roID)
{
    if (!datum.isValid())
        return QString();
    return S("%1/%2").arg(datum.year()).arg(roID);
}

// Adds the person's description as a calculated field, so that grids and edits can bind to it like
// a stored one. It assigns OnCalcFields, so a caller with calculated fields of its own on this
// data set must combine them in one handler.
void AddBeschrijving(TDataSet& fiche)
{
    fiche.AddCalcField(S("RO_PERSOONBESCHRIJVING"), TFieldType::ftString, 125);
    fiche.OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("RO_PERSOONBESCHRIJVING"))
            ->SetAsString(PersoonBeschrijving(dataSet.FieldByName(S("RO_PERSOONVOORNAAM"))->AsString(),
                                              dataSet.FieldByName(S("RO_PERSOONNAAM"))->AsString(),
                                              dataSet.FieldByName(S("RO_PERSOONTYPE"))->AsInteger()));
    };
}

// Collects the values of the accident record that the declaration takes over, as Name=value items.
// BAangifteAClick joins them with CommaText, which quotes items with blanks or commas, so the
// texts can be passed here unchanged.
QStringList AangifteWaarden(TDataSet& fiche)
{
    auto veld = [&fiche](const char* name) { return fiche.FieldByName(S(name))->AsString(); };
    const int ongevalFlags = fiche.FieldByName(S("RO_ONGEVALFLAGS"))->AsInteger();
    // Translates two flags of the record into the option bits of the declaration. The two masks
    // share no bits, so adding them equals combining them: with both flags set the result is
    // 0x300004.
    int opties = 0;
    if (ongevalFlags & (1 << 1))
        opties += 0x100004;
    if (ongevalFlags & (1 << 2))
        opties += 0x200000;
    const QDate datum = fiche.FieldByName(S("RO_ONGEVALDATUM"))->AsDate();
    // The date travels as a number of days since 30 December 1899, the day zero of a TDateTime: 1
    // January 1900 becomes 2. A missing date is sent as 0.
    const qint64 dag = datum.isValid() ? QDate(1899, 12, 30).daysTo(datum) : 0;
    return {S("BijgevoegdeDocumenten=0"),
            S("GetuigenOpties=0"),
            S("Letsel=") + veld("RO_LETSELOMSCHRIJVING"),
            S("VerwondDeel=") + veld("RO_LETSELPLAATS"),
            S("DagOngeval=") + QString::number(dag),
            S("PlaatsOngeval=") + veld("RO_ONGEVALPLAATSOMSCHRIJVING"),
            S("OngevalOmschrijving=") + veld("RO_ONGEVALOMSCHRIJVING"),
            S("OngevalOpties=") + QString::number(opties),
            S("Opmerkingen=") + veld("RO_VERDEREOPMERKINGEN"),
            S("PreventieAdviseur=") + veld("RO_NAAMPREVENTIEADVISEUR")};
}

} // namespace Arbeidsongeval

// --- TArbeidsOngevalPreventieForm

TArbeidsOngevalPreventieForm::TArbeidsOngevalPreventieForm(QWidget* parent) : TOngevalFicheForm(parent)
{
    SetCaption(S("Struc Arbeidsongeval Preventie"));
    SetTabCaption(S("Arbeidsongeval Preventie"));
    SetGroup(S("Structuur"));
    SetSaveOnPrint(true);

    // CDSInfo and the record's data set have to exist before the handlers below are attached and
    // before widgets are bound, so the order of these creation steps matters.
    CreateInfo();
    CDSInfo->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DC_DATUM", "Document aangemaakt op"}});
        dataSet.FieldByName(S("DC_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    CDSInfo->AddCalcField(S("IS_OMSCHRIJVING"), TFieldType::ftString, 200);
    CDSInfo->OnCalcFields = [](TDataSet& dataSet) {
        // The three values are filled in by one arg call, so a text such as %2 inside a name is
        // not taken for a placeholder.
        dataSet.FieldByName(S("IS_OMSCHRIJVING"))
            ->SetAsString(S("%1 - %2 - %3")
                              .arg(dataSet.FieldByName(S("IS_CODE"))->AsString(),
                                   dataSet.FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                   dataSet.FieldByName(S("IS_NAAMGEBRUIKER"))->AsString()));
    };
    CDSKamer = CreateClientDataSet(S(cKamerProvider), S("CDSKamer"));
    CDSKamer->SetReadOnly(true);
    CDSPSDocID = CreateClientDataSet(S(cPSDocIDProvider), S("CDSPSDocID"));
    CDSPSDocID->SetReadOnly(true);

    // New records come from the accident report (job 262) only.
    CreateFiche();
    // Both handlers end in UpdateAangifteButton, but opening also sets labels, formats and the
    // change handlers of the risk fields, which scrolling does not repeat.
    CDSFiche->AfterOpen = [this](TDataSet&) { FicheAfterOpen(); };
    CDSFiche->AfterScroll = [this](TDataSet&) { FicheAfterScroll(); };
    // Posting and cancelling both end an edit, after which the declaration may be allowed again.
    CDSFiche->AfterPost = [this](TDataSet&) { UpdateAangifteButton(); };
    CDSFiche->AfterCancel = [this](TDataSet&) { UpdateAangifteButton(); };
    // The declaration is made from a stored record only.
    DSFiche->OnStateChange = [this](TDataSource&) { UpdateAangifteButton(); };

    // The loop goes over the addresses of the members, so that the data set created in each turn
    // is stored in the form itself. Both lists use the same provider and differ in the type number
    // alone.
    for (TQumoClientDataSet** cds : {&CDSKorteTermijn, &CDSLangeTermijn}) {
        // Type 1 is the short-term list and 2 the long-term one. OpenMaatregelen passes the same
        // numbers as TypeRecord, so a change here has to be made there too.
        const int type = cds == &CDSKorteTermijn ? 1 : 2;
        *cds = CreateClientDataSet(S(cMaatregelenProvider),
                                   type == 1 ? S("CDSKorteTermijn") : S("CDSLangeTermijn"));
        (*cds)->SetIDField(S("AOM_ID"));
        (*cds)->AfterOpen = [](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"AOM_OMSCHRIJVING", "Maatregel"}, {"AOM_DOOR", "Door"}, {"AOM_TEGEN", "Tegen"}});
            // The keys and the change stamps are hidden from the user; the first two are filled in
            // by OnNewRecord.
            dataSet.HideFields({"AOM_ID", "AOM_ARBEIDSONGEVALPREVENTIE_FK", "AOM_TYPERECORD", "AOM_VERANDERDDOOR",
                                "AOM_VERANDERDOP"});
            dataSet.FieldByName(S("AOM_TEGEN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        };
        (*cds)->OnNewRecord = [this, type](TDataSet& dataSet) {
            // A new measure gets the id of the accident record that is current at that moment,
            // which ties it to its owner without the user seeing the key.
            dataSet.FieldByName(S("AOM_ARBEIDSONGEVALPREVENTIE_FK"))
                ->SetValue(CDSFiche->FieldByName(S("RO_ID"))->Value());
            // The lambda holds its own copy of type, so a new row gets the number of the list it
            // was added to.
            dataSet.FieldByName(S("AOM_TYPERECORD"))->SetAsInteger(type);
        };
    }
    DSKorteTermijn = CreateDataSource(CDSKorteTermijn);
    DSLangeTermijn = CreateDataSource(CDSLangeTermijn);

    AddReportDef(S(cRapportMelding), S("meldingaop.arf"), true);
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        // With the record closed there is no id to read, so RO_ID is passed with an empty value
        // instead of touching a field.
        params << S("RO_ID=%1").arg(CDSFiche->Active() ? CDSFiche->FieldByName(S("RO_ID"))->AsString() : QString())
               << S("DC_ID=%1").arg(FDocID);
    };

    // --- header
    auto* tools = CreateRecordToolBar(S("TBFiche"));
    BAangifteA = new QPushButton(S("Aangifte A"), this);
    BAangifteA->setObjectName(S("BAangifteA"));
    BAangifteA->setToolTip(S("Aanmaken arbeidsongeval aangifte A"));
    // Starts disabled, since no record is loaded yet; from here on UpdateAangifteButton alone
    // decides.
    BAangifteA->setEnabled(false);
    connect(BAangifteA, &QPushButton::clicked, this, Guarded([this] { BAangifteAClick(); }));
    tools->addWidget(BAangifteA);

    auto* kop = new QWidget(this);
    auto* kopLayout = new QFormLayout(kop);
    Ongevalfiche::ReadOnlyEdit(kopLayout, kop, "EDInstelling", DSInfo, "IS_OMSCHRIJVING", "Instelling");
    TQumoDBEdit* nummer = AddKopVelden(kopLayout, kop);
    FNummer = nummer;
    // The label is looked up through the layout so that ApplyLayout can hide it together with the
    // edit. The cast gives null when the row has no QLabel, which ApplyLayout checks for.
    FNummerLabel = qobject_cast<QLabel*>(kopLayout->labelForField(nummer));

    PCFiche = new QTabWidget(this);
    PCFiche->setObjectName(S("PCFiche"));

    // --- victim and injury
    {
        auto* page = new QWidget(PCFiche);
        auto* v = new QVBoxLayout(page);
        auto* form = new QFormLayout;
        v->addLayout(form);
        // The edits in FSlachtofferEdits are the ones that FicheAfterScroll locks when the victim
        // is a registered person. The other fields on this page stay outside the list and remain
        // editable.
        FSlachtofferEdits << Edit(form, page, "EDNaam", DSFiche, "RO_PERSOONNAAM", "&Naam")
                          << Edit(form, page, "EDVoornaam", DSFiche, "RO_PERSOONVOORNAAM", "&Voornaam");
        FSlachtofferEdits << Ongevalfiche::Geslacht(form, page, DSFiche);
        DateEdit(form, page, "EDZwangerSinds", DSFiche, "RO_PERSOONZWANGERSINDS", "Zwanger sinds");
        Edit(form, page, "EDHandicap", DSFiche, "RO_PERSOONHANDICAP", "Handicap");
        v->addWidget(FlagGroup(page, "Slachtoffer", DSFiche, "RO_PERSOONFLAGS", "CBPersoon",
                               {{1, "Lesgever"},
                                {2, "Sta&giair"},
                                {3, "Onde&rhoud"},
                                {4, "&Directie en administratie"},
                                {5, "C&ursist/Leerling"},
                                {6, "&Geen"},
                                {7, "&Beginnend"},
                                {8, "Gr&ondige"},
                                {9, "&Zwanger"},
                                {10, "La&ctatie"},
                                {11, "&Handicap"},
                                {12, "Vrijwilliger"},
                                {13, "Derden"}}));
        auto* letsel = new QFormLayout;
        v->addLayout(letsel);
        Edit(letsel, page, "EDLetsel", DSFiche, "RO_LETSELOMSCHRIJVING", "Letsel");
        Edit(letsel, page, "EDLetselPlaats", DSFiche, "RO_LETSELPLAATS", "Plaats op het lichaam");
        Edit(letsel, page, "EDDagenVerlet", DSFiche, "RO_LETSELAANTALDAGENVERLET", "Aantal dagen verlet");
        v->addWidget(FlagGroup(page, "Letsel", DSFiche, "RO_LETSELFLAGS", "CBLetsel",
                               {{1, "Spoedopname"},
                                {2, "Huisarts"},
                                {3, "EHBO Intern"},
                                {4, "Te verwachten blijvend letsel"},
                                {5, "Verbranding"},
                                {6, "Breuk"},
                                {7, "Amputatie"},
                                {8, "Andere"},
                                {9, "< 4 dagen"},
                                {10, "≥ 4 dagen"}}));
        PCFiche->addTab(page, S("Slachtoffer en letsel"));
    }

    // --- accident, direct cause, description
    {
        auto* page = new QWidget(PCFiche);
        auto* v = new QVBoxLayout(page);
        auto* form = new QFormLayout;
        v->addLayout(form);
        DateEdit(form, page, "EDOngevalDatum", DSFiche, "RO_ONGEVALDATUM", "Datum");
        Edit(form, page, "EDOngevalTijd", DSFiche, "RO_ONGEVALTIJD", "Tijdstip");
        Edit(form, page, "EDOngevalPlaats", DSFiche, "RO_ONGEVALPLAATSOMSCHRIJVING", "Plaats");
        auto* kamer = Schermdelen::Keuze(page, "LEKamer", CDSKamer, "GK_ID", "GK_CODE");
        // The room is stored as a key: the lookup shows GK_CODE but writes GK_ID to the record.
        // Its rows are those of the institution, chosen in OpenDatasets.
        kamer->SetSearchTitle(S("Selecteer een kamer"));
        kamer->Bind(DSFiche, S("RO_ONGEVALKAMER_FK"));
        form->addRow(S("Afdeling/lokaal"), kamer);
        auto* soort = Schermdelen::Codelijst(page, "CBSoortLocatie", "AOTL", DSFiche, "RO_SOORTLOCATIE_FKP");
        form->addRow(S("Soort locatie"), soort);
        v->addWidget(FlagGroup(page, "Ongeval", DSFiche, "RO_ONGEVALFLAGS", "CBOngeval",
                               {{1, "In de instelling"},
                                {2, "Woon- werkverkeer"},
                                {3, "Op verplaatsing"},
                                {4, "Schierongeval"},
                                {5, "Onderzoek naar een ongeval met tijdelijk letsel niet voorkomend in lijst C"},
                                {6, "Tijdens praktijkuren"},
                                {7, "Ander ongeval dat als ernstig aangevoeld wordt, maar waarvan geen specifiek "
                                    "letsel of omstandigheid kan worden aangeduid"}},
                               7));
        v->addWidget(FlagGroup(page, "Directe oorzaak", DSFiche, "RO_DIRECTEOORZAAKFLAGS", "CBDirecte",
                               {{1, "Val op gelijke hoogte"},
                                {2, "Geprikt door"},
                                {3, "Chemicaliën"},
                                {4, "Val naar beneden"},
                                {5, "Geplet door"},
                                {6, "Fluïda onder druk"},
                                {7, "Stoot tegen"},
                                {8, "Elektriciteit"},
                                {9, "Biologische agentia"},
                                {10, "Gestoten door"},
                                {11, "Warmte"},
                                {12, "Verstikking"},
                                {13, "Gegrepen door"},
                                {14, "Koude"},
                                {15, "Lichamelijke/mentale overbelasting"},
                                {16, "Gesneden door"},
                                {17, "Straling"},
                                {18, "Andere"}}));
        auto* rest = new QFormLayout;
        v->addLayout(rest);
        Edit(rest, page, "EDDirecteAndere", DSFiche, "RO_DIRECTEOORZAAKANDERE", "Andere directe oorzaak");
        Memo(rest, page, "MMOngeval", DSFiche, "RO_ONGEVALOMSCHRIJVING", "Beschrijving");
        Memo(rest, page, "MMGetuigen", DSFiche, "RO_GETUIGEN", "Getuigen");
        PCFiche->addTab(page, S("Ongeval - Directe oorzaak - Beschrijving"));
    }

    // --- underlying and individual causes
    {
        auto* page = new QWidget(PCFiche);
        auto* v = new QVBoxLayout(page);
        v->addWidget(FlagGroup(page, "Onderliggende oorzaak", DSFiche, "RO_ONDERLIGGENDEOORZAAKFLAGS", "CBOnderliggend",
                               {{1, "Gebrek aan orde/netheid"},
                                {2, "Defect materiaal"},
                                {3, "Ontoereikende afscherming"},
                                {4, "Onvoldoende ruimte"},
                                {5, "Te veel lawaai"},
                                {6, "Geen/ongeschikte PBM's"},
                                {7, "Onvoldoende ventilatie"},
                                {8, "Slechte/gladde vloer"},
                                {9, "Onduidelijke bedieningsorganen"},
                                {10, "Stof en microdeeltjes"},
                                {11, "Stabiliteit werkpost"},
                                {12, "Gevaarlijk oppervlak (scherp/ruw)"},
                                {13, "Onjuist gereedschap"},
                                {14, "Draden op de grond"},
                                {15, "Onvoldoende onderhoud"},
                                {16, "Onjuist materiaal"},
                                {17, "Slecht ontwerp"},
                                {18, "Onvoldoende/geen signalisatie"},
                                {19, "Veiligheid buiten werking"},
                                {20, "Onduidelijkheden"},
                                {21, "Te veel/weinig licht"},
                                {22, "Stuk/Slechte staat"},
                                {23, "Andere"}},
                               8));
        auto* f1 = new QFormLayout;
        v->addLayout(f1);
        Edit(f1, page, "EDOnderliggendAndere", DSFiche, "RO_ONDERLIGGENDEOORZAAKANDERE", "Andere onderliggende oorzaak");
        v->addWidget(FlagGroup(page, "Individuele oorzaak", DSFiche, "RO_INDIVIDUEELFLAGS", "CBIndividueel",
                               {{1, "Slechte werkmethode"},
                                {2, "Vermoeid"},
                                {3, "Onvoldoende geschikt"},
                                {4, "Invloed drank/drugs"},
                                {5, "Gebrek aan kennis"},
                                {6, "Werken zonder toestemming"},
                                {7, "Onvoldoende aandacht"},
                                {8, "Onjuist gebruik PBM's"},
                                {9, "Andere"}},
                               5));
        auto* f2 = new QFormLayout;
        v->addLayout(f2);
        Edit(f2, page, "EDIndividueelAndere", DSFiche, "RO_INDIVIDUEELANDERE", "Andere individuele oorzaak");
        PCFiche->addTab(page, S("Onderliggende/Individuele oorzaak"));
        // Pages in this list disappear in the simple layout. The position matters too: the
        // measures page is found as entry 3, so adding or moving an entry before it means adapting
        // value(3) in the constructor and in OpenDatasets.
        FVolledigePages << page;
    }

    // --- risk and the prevention adviser's part
    {
        auto* page = new QWidget(PCFiche);
        auto* v = new QVBoxLayout(page);
        // Row 0 and column 0 carry the numbers 1 to 5, which leaves a matrix of five by five.
        // Columns stand for the effect and rows for the likelihood, so row and column numbers
        // equal the ratings without any shift.
        GRRisico = new QTableWidget(6, 6, page);
        GRRisico->setObjectName(S("GRRisico"));
        GRRisico->horizontalHeader()->hide();
        GRRisico->verticalHeader()->hide();
        // A double click picks a rating here, so it must not open a cell editor.
        GRRisico->setEditTriggers(QAbstractItemView::NoEditTriggers);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) {
                // The corner cell stays blank. A matrix cell asks Zone(c, r), effect first: the
                // cell at row 2, column 4 is coloured for effect 4 and likelihood 2.
                auto* item = new QTableWidgetItem;
                if (r == 0 && c > 0)
                    item->setText(QString::number(c));
                else if (c == 0 && r > 0)
                    item->setText(QString::number(r));
                else if (r > 0 && c > 0)
                    item->setBackground(Arbeidsongeval::ZoneKleur(Arbeidsongeval::Zone(c, r)));
                GRRisico->setItem(r, c, item);
            }
        // The guarded callable takes no arguments, so row and column are captured by an inner
        // lambda, which is wrapped and called at once.
        connect(GRRisico, &QTableWidget::cellDoubleClicked, this,
                [this](int row, int column) { Guarded([this, row, column] { GRRisicoDblClick(row, column); })(); });
        auto* matrix = new QHBoxLayout;
        matrix->addWidget(GRRisico);
        auto* legende = new QVBoxLayout;
        legende->addWidget(new QLabel(S("Te verwachten effect:\n1 Miniem (enkel EHBO)\n2 Ongeval zonder werkverlet\n"
                                        "3 Ongeval met werkverlet\n4 Ongeval met blijvend letsel\n5 Dodelijk ongeval"),
                                      page));
        legende->addWidget(new QLabel(S("Kans op herhaling:\n1 Langer dan 10 jaar\n2 Om de 5 jaar\n"
                                        "3 Enkele keren per jaar\n4 Enkele keren per maand\n5 Wekelijks tot dagelijks"),
                                      page));
        const char* zones[] = {"Aanvaardbaar risico", "Maatregelen vereist", "Dringende maatregelen vereist"};
        for (int zone = 1; zone <= 3; ++zone) {
            auto* swatch = Named<QLabel>(S("LZone%1").arg(zone), S(zones[zone - 1]), page);
            // A label does not paint its own background by default; without this the Window colour
            // set below would not show.
            swatch->setAutoFillBackground(true);
            QPalette palette = swatch->palette();
            palette.setColor(QPalette::Window, Arbeidsongeval::ZoneKleur(zone));
            swatch->setPalette(palette);
            legende->addWidget(swatch);
        }
        matrix->addLayout(legende);
        v->addLayout(matrix);
        auto* form = new QFormLayout;
        v->addLayout(form);
        auto spin = [&](const char* name, const char* field, const char* caption, int max) {
            auto* edit = Named<TQumoDBSpinEdit>(S(name), page);
            // The range starts at 0, so that an unrated record can be shown; Zone gives 0 for such
            // a rating and no zone is derived from it.
            edit->setRange(0, max);
            edit->Bind(DSFiche, S(field));
            form->addRow(S(caption), edit);
        };
        spin("SEEffect", "RO_RISICOBEPALINGVERWACHTEFFECT", "&Nummer verwachtte effect", 5);
        spin("SEKans", "RO_RISICOBEPALINGKANSHERHALING", "Risicobepaling: &kans herhaling", 5);
        // The zone can also be typed in by hand, but the next change of effect or likelihood that
        // gives a valid pair overwrites it through RisicoChanged.
        spin("SERisico", "RO_RISICOBEPALING", "&Risicobepaling", 3);
        auto* luik = new QGroupBox(S("Luik P.A."), page);
        auto* luikLayout = new QFormLayout(luik);
        // Builds one step of the adviser's part: a check box with the date that belongs to it. The
        // boxes share the field RO_LUIKPAFLAGS and each owns one bit of it, while every date has
        // its own field. The bit also makes the widget names unique.
        auto flag = [&](int bit, const char* caption, const char* field, const char* dateCaption) {
            auto* box = Named<TQumoDBCheckFlags>(S("CBLuikPA%1").arg(bit), luik);
            box->setText(S(caption));
            box->Bind(DSFiche, S("RO_LUIKPAFLAGS"), bit);
            auto* datum = Named<TQumoDBDateEdit>(S("EDLuikPA%1").arg(bit), luik);
            datum->Bind(DSFiche, S(field));
            luikLayout->addRow(box);
            luikLayout->addRow(S(dateCaption), datum);
        };
        flag(1, "Doorzenden IDPB/LS", "RO_LUIKPADOORZENDENOPDATUM", "Op datum");
        flag(2, "Onderzoek uit te voeren door P.A.", "RO_LUIKPAONDERZOEKPADATUM", "Uitgevoerd op (in bijlage)");
        flag(3, "Onderzoek door IDPB/LS en P.A.", "RO_LUIKPAONDERZOEKIDPBLSPADATUM", "Uitgevoerd op");
        v->addWidget(luik);
        PCFiche->addTab(page, S("Risicobepaling / Luik P.A."));
        FVolledigePages << page;
    }

    // --- remarks
    {
        auto* page = new QWidget(PCFiche);
        auto* form = new QFormLayout(page);
        Memo(form, page, "MMOpmerkingen", DSFiche, "RO_VERDEREOPMERKINGEN", "Verdere opmerkingen");
        PCFiche->addTab(page, S("Opmerkingen"));
        FVolledigePages << page;
    }

    // --- control measures
    {
        auto* page = new QWidget(PCFiche);
        auto* v = new QVBoxLayout(page);
        const struct
        {
            const char* Title;
            const char* Name;
            TDataSource* Source;
            TQumoClientDataSet* DataSet;
        } lijsten[] = {{"Maatregelen op korte termijn", "KorteTermijn", DSKorteTermijn, CDSKorteTermijn},
                       {"Maatregelen op lange termijn", "LangeTermijn", DSLangeTermijn, CDSLangeTermijn}};
        for (const auto& lijst : lijsten) {
            auto* kop = new QHBoxLayout;
            kop->addWidget(new QLabel(S(lijst.Title), page));
            kop->addStretch();
            // The click handlers outlive the local array, so they copy this pointer instead of
            // referring to the array's element.
            TQumoClientDataSet* cds = lijst.DataSet;
            const struct
            {
                const char* Text;
                const char* Name;
                std::function<void()> Action;
            } knoppen[] = {{"Toevoegen", "BToevoegen", [cds] { cds->Append(); }},
                           {"Verwijderen", "BVerwijderen",
                            [cds] {
                                // A click on a closed or empty list does nothing, as there is no
                                // row to delete.
                                if (cds->Active() && !cds->IsEmpty())
                                    cds->Delete();
                            }},
                           {"Bewaren", "BBewaren", [cds] {
                                // Outside an edit or insert there is nothing to store, so the
                                // click is ignored.
                                if (cds->State() == dsEdit || cds->State() == dsInsert)
                                    cds->Post();
                            }}};
            for (const auto& knop : knoppen) {
                auto* button = Named<QPushButton>(S(knop.Name) + S(lijst.Name), S(knop.Text), page);
                // Guarded wraps the actions here as it does for the other buttons of this form, so
                // a new button should be connected in the same way.
                connect(button, &QPushButton::clicked, this, Guarded(knop.Action));
                kop->addWidget(button);
            }
            v->addLayout(kop);
            // The converted name is a temporary that lives until the end of this statement, so its
            // pointer is valid during the call only.
            auto* grid = Schermdelen::Grid(page, (S("GR") + S(lijst.Name)).toUtf8().constData(), lijst.Source);
            grid->SetReadOnly(false);
            // These are the columns that AfterOpen gives a caption; the key columns are hidden
            // there and get no editor.
            for (const char* field : {"AOM_OMSCHRIJVING", "AOM_DOOR", "AOM_TEGEN"})
                grid->SetEditColumn(S(field));
            v->addWidget(grid);
        }
        PCFiche->addTab(page, S("Beheersmaatregelen"));
        // This is the fourth page added, entry 3, the one that the tab handler below and
        // OpenDatasets look for.
        FVolledigePages << page;
    }

    // --- signature and other
    {
        auto* page = new QWidget(PCFiche);
        auto* form = new QFormLayout(page);
        Edit(form, page, "EDOndertekeningNaam", DSFiche, "RO_ONDERTEKENINGNAAM", "Naam");
        DateEdit(form, page, "EDOndertekeningOp", DSFiche, "RO_ONDERTEKENINGOP", "Op");
        Edit(form, page, "EDPreventieAdviseur", DSFiche, "RO_NAAMPREVENTIEADVISEUR", "Preventie adviseur");
        PCFiche->addTab(page, S("Ondertekening/Andere"));
    }
    // Connected after the pages are added, because adding the first tab already changes the
    // current one. The measures are loaded on a visit to their page, which saves two queries for a
    // user who never looks at them.
    connect(PCFiche, &QTabWidget::currentChanged, this, [this](int) {
        if (PCFiche->currentWidget() == FVolledigePages.value(3))
            Guarded([this] { OpenMaatregelen(); })();
    });

    Schoolorgutils::StackLayout(this, {tools, kop, PCFiche});
}

TArbeidsOngevalPreventieForm::~TArbeidsOngevalPreventieForm() = default;

void TArbeidsOngevalPreventieForm::InitDataModule()
{
    ApplyLayout();
    TOngevalFicheForm::InitDataModule();
}

// May be called before or after the form is initialised: InitDataModule applies the stored value
// again.
void TArbeidsOngevalPreventieForm::SetSimpleLayout(bool value)
{
    FSimpleLayout = value;
    ApplyLayout();
}

// Shows or hides the pages and the file number according to FSimpleLayout. Tabs are hidden, not
// removed, so their order stays the same, their widgets stay bound and the layout can be switched
// back.
void TArbeidsOngevalPreventieForm::ApplyLayout()
{
    for (QWidget* page : std::as_const(FVolledigePages))
        PCFiche->setTabVisible(PCFiche->indexOf(page), !FSimpleLayout);
    FNummer->setVisible(!FSimpleLayout);
    if (FNummerLabel)
        FNummerLabel->setVisible(!FSimpleLayout);
}

// Refuses the full report in the simple layout. OpenDatasets never withdraws a report once it is
// offered, so after a switch from the full to the simple layout its name can still arrive here.
bool TArbeidsOngevalPreventieForm::DoBeforePrint(const QString& reportName)
{
    if (FSimpleLayout && reportName == S(cRapportVolledig))
        Qumoutils::RaiseClientError(S("Het rapport \"%1\" hoort niet bij deze weergave.").arg(reportName));
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TArbeidsOngevalPreventieForm::OpenDatasets()
{
    // The full record is the prevention adviser's report only; the callers
    // set the layout before the document.
    if (!FSimpleLayout && !FVolledigeFicheOffered) {
        AddReportDef(S(cRapportVolledig), S("faop.arf"));
        // OpenDatasets runs again on a reload; the flag keeps the report from being listed twice.
        FVolledigeFicheOffered = true;
    }
    // Info is opened first because the room list needs its institution, and the record comes last,
    // when its room lookup has rows to choose from.
    CDSFiche->Close();
    CDSInfo->Close();
    CDSInfo->Open();
    CDSKamer->Close();
    // Without an institution the query is still given a value, -1, instead of reading a field of
    // an empty data set.
    CDSKamer->ParamByName(S("IS_ID"))->SetValue(CDSInfo->IsEmpty() ? QVariant(-1)
                                                                     : CDSInfo->FieldByName(S("IS_ID"))->Value());
    CDSKamer->Open();
    CDSFiche->Open();
    // When the measures page is already in front, no tab change follows to load them, so the lists
    // are refreshed here for the new record.
    if (PCFiche->currentWidget() == FVolledigePages.value(3))
        OpenMaatregelen();
}

// Loads both lists of measures for the current record. Without a record it returns early and
// leaves the lists as they are.
void TArbeidsOngevalPreventieForm::OpenMaatregelen()
{
    if (!CDSFiche->Active() || CDSFiche->IsEmpty())
        return;
    const QVariant id = CDSFiche->FieldByName(S("RO_ID"))->Value();
    for (TQumoClientDataSet* cds : {CDSKorteTermijn, CDSLangeTermijn}) {
        // The parameters take effect at the next opening, so each list is closed, given the new
        // record id and its type, and opened again.
        cds->Close();
        cds->ParamByName(S("RO_ID"))->SetValue(id);
        cds->ParamByName(S("TypeRecord"))->SetValue(cds == CDSKorteTermijn ? 1 : 2);
        cds->Open();
    }
}

void TArbeidsOngevalPreventieForm::FicheAfterOpen()
{
    TDataSet& ds = *CDSFiche;
    ds.SetDisplayLabels({{"RO_ID", "Nummer ongeval"},
                         {"RO_PERSOONNAAM", "Naam"},
                         {"RO_PERSOONVOORNAAM", "Voornaam"},
                         {"RO_ONGEVALDATUM", "Datum ongeval"}});
    for (const char* name : {"RO_ONGEVALDATUM", "RO_PERSOONZWANGERSINDS", "RO_LUIKPADOORZENDENOPDATUM",
                             "RO_LUIKPAONDERZOEKPADATUM", "RO_LUIKPAONDERZOEKIDPBLSPADATUM", "RO_ONDERTEKENINGOP"})
        ds.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    ds.FieldByName(S("RO_ONGEVALTIJD"))->SetDisplayFormat(S("hh:nn"));
    // A change of either rating runs RisicoChanged, whether it comes from a spin edit or from a
    // double click in the matrix.
    for (const char* name : {"RO_RISICOBEPALINGVERWACHTEFFECT", "RO_RISICOBEPALINGKANSHERHALING"})
        ds.FieldByName(S(name))->OnChange = [this](TField&) { RisicoChanged(); };
    // Applies the settings that depend on the record directly, so the first one shown does not
    // depend on a scroll event.
    FicheAfterScroll();
}

// Adapts the form to the current record: locks the name of a registered victim, offers the school
// report where it applies, and marks the rating in the matrix. An empty data set has no fields
// worth reading, so then the button alone is updated.
void TArbeidsOngevalPreventieForm::FicheAfterScroll()
{
    TDataSet& ds = *CDSFiche;
    if (ds.IsEmpty()) {
        UpdateAangifteButton();
        return;
    }
    // A victim linked through RO_PERSOON_FK has an identity kept elsewhere, so name, first name
    // and sex are locked both in the widgets and in the fields. A victim typed in by hand stays
    // editable, and scrolling to such a record unlocks them again.
    const bool bekend = !ds.FieldByName(S("RO_PERSOON_FK"))->IsNull();
    for (QWidget* edit : std::as_const(FSlachtofferEdits))
        edit->setEnabled(!bekend);
    for (const char* name : {"RO_PERSOONNAAM", "RO_PERSOONVOORNAAM", "RO_PERSOONGESLACHT"})
        ds.FieldByName(S(name))->SetReadOnly(bekend);
    // The school report is added at the first record of someone who is not staff and then stays
    // listed; the flag prevents a second entry on later scrolls.
    if (ds.FieldByName(S("RO_PERSOONTYPE"))->AsInteger() != cStaff && !FAangifteSchoolOffered) {
        AddReportDef(S(cRapportAangifte), S("faop_aangifte.arf"));
        FAangifteSchoolOffered = true;
    }
    const int effect = ds.FieldByName(S("RO_RISICOBEPALINGVERWACHTEFFECT"))->AsInteger();
    const int kans = ds.FieldByName(S("RO_RISICOBEPALINGKANSHERHALING"))->AsInteger();
    // An incomplete rating gives zone 0 and leaves the selection where it was. The cell is
    // addressed as row, column: effect 4 with likelihood 2 selects row 2, column 4.
    if (Arbeidsongeval::Zone(effect, kans) > 0)
        GRRisico->setCurrentCell(kans, effect);
    UpdateAangifteButton();
}

// Takes over the rating of the cell that was double-clicked: the column gives the effect and the
// row the likelihood.
void TArbeidsOngevalPreventieForm::GRRisicoDblClick(int row, int column)
{
    // The headers name the numbers only.
    if (row < 1 || row > 5 || column < 1 || column > 5)
        return;
    if (!CDSFiche->Active() || CDSFiche->IsEmpty())
        return;
    // A record that is already being edited or inserted keeps its state; Edit is needed from
    // browse only.
    if (CDSFiche->State() == dsBrowse)
        CDSFiche->Edit();
    // The two assignments each run RisicoChanged, the first while the likelihood still has its old
    // value. Going from effect 1, likelihood 5 to row 2, column 4 passes through the pair 4 and 5,
    // which would move the selection to row 5. With the flag set it stays on the clicked cell, and
    // the zone is right after the second assignment.
    FIgnoreColRow = true;
    try {
        CDSFiche->FieldByName(S("RO_RISICOBEPALINGVERWACHTEFFECT"))->SetAsInteger(column);
        CDSFiche->FieldByName(S("RO_RISICOBEPALINGKANSHERHALING"))->SetAsInteger(row);
    } catch (...) {
        // The flag must be cleared on a failure as well; otherwise the matrix would no longer
        // follow the spin edits.
        FIgnoreColRow = false;
        throw;
    }
    FIgnoreColRow = false;
    UpdateAangifteButton();
}

// Derives the zone from the two ratings and stores it in RO_RISICOBEPALING. That field has no
// change handler here, so the write does not lead back into this method.
void TArbeidsOngevalPreventieForm::RisicoChanged()
{
    const int effect = CDSFiche->FieldByName(S("RO_RISICOBEPALINGVERWACHTEFFECT"))->AsInteger();
    const int kans = CDSFiche->FieldByName(S("RO_RISICOBEPALINGKANSHERHALING"))->AsInteger();
    const int zone = Arbeidsongeval::Zone(effect, kans);
    // With one of the ratings still missing, a zone entered earlier is kept, not cleared.
    if (zone == 0)
        return;
    CDSFiche->FieldByName(S("RO_RISICOBEPALING"))->SetAsInteger(zone);
    if (!FIgnoreColRow)
        GRRisico->setCurrentCell(kans, effect);
    UpdateAangifteButton();
}

// Allows the declaration for a stored record of a registered staff member. Active and IsEmpty are
// tested first, so the fields are read only when there is a record, and the null test keeps a
// missing person from being judged by its integer value.
void TArbeidsOngevalPreventieForm::UpdateAangifteButton()
{
    const bool ok = CDSFiche->Active() && !CDSFiche->IsEmpty() && CDSFiche->State() == dsBrowse
                    && CDSFiche->FieldByName(S("RO_PERSOONTYPE"))->AsInteger() == cStaff
                    && !CDSFiche->FieldByName(S("RO_PERSOON_FK"))->IsNull()
                    && CDSFiche->FieldByName(S("RO_PERSOON_FK"))->AsInteger() >= 0;
    BAangifteA->setEnabled(ok);
}

// Opens the declaration form for this accident. The first time it has the declaration made by a
// job; once RO_MELDING_FK is filled, a click goes straight to the existing document, so no second
// one is created.
void TArbeidsOngevalPreventieForm::BAangifteAClick()
{
    // The state is worked out again at the click, so the decision rests on the record as it is now
    // and not on an earlier update.
    UpdateAangifteButton();
    if (!BAangifteA->isEnabled())
        return;
    TField* melding = CDSFiche->FieldByName(S("RO_MELDING_FK"));
    if (melding->IsNull()) {
        // The list is put together before the record goes through Edit and Post, so it holds the
        // values the user saw when clicking.
        const QString lijst = CommaText(Arbeidsongeval::AangifteWaarden(*CDSFiche));
        CDSFiche->Edit();
        CDSFiche->Post();
        auto connection = GetConnection();
        if (!connection)
            Qumoutils::RaiseClientError(S("Interne fout: Geen connectie om ID Pers op te vragen?"));
        // The document's id is drawn beforehand, because it has to travel along in the job data.
        const qint64 docID = connection->GetNewID(S(cDocGenerator));
        // The job reads its values by position, so the list is given its full length first.
        // Entries 5 and 10 are not assigned and remain invalid variants; leaving them out would
        // shift the later values.
        FJobData = QVariantList(11);
        FJobData[0] = CDSInfo->FieldByName(S("IS_ID"))->Value();
        FJobData[1] = docID;
        // The explicit quint8 keeps the variant's type a byte; a plain constant would be stored as
        // an int.
        FJobData[2] = QVariant::fromValue<quint8>(cDocTypeAangifte);
        FJobData[3] = CDSFiche->FieldByName(S("RO_PERSOON_FK"))->Value();
        FJobData[4] = QDate::currentDate();
        FJobData[6] = CDSFiche->FieldByName(S("RO_ONGEVALDATUM"))->AsDate();
        FJobData[7] = QVariant::fromValue<quint8>(0);
        FJobData[8] = lijst;
        FJobData[9] = CDSFiche->FieldByName(S("RO_ID"))->Value();
        ExecuteJob(cJobAangifte, -1, CreateJobData(FJobData));
        // The job runs outside this data set, so the record is read again and the field is looked
        // up anew before its value is used below.
        CDSFiche->Refresh();
        melding = CDSFiche->FieldByName(S("RO_MELDING_FK"));
    }
    // The keys that the declaration form needs are looked up by the document's id, the same way
    // for a new and an existing declaration.
    CDSPSDocID->Close();
    CDSPSDocID->ParamByName(S("DC_ID"))->SetValue(melding->Value());
    CDSPSDocID->Open();
    TQumoForm* form = Mgrdock::NewQumoForm(this, S(cAangifteForm));
    if (auto* dbForm = dynamic_cast<TQumoDBForm*>(form)) {
        // Parameters are copied by name, and those the form's main data set does not know are
        // skipped. They are set before the master is attached, so they are in place whatever that
        // step sets in motion.
        if (auto* main = dynamic_cast<TQumoClientDataSet*>(dbForm->MainDataSet()))
            for (const char* name : {"PU_ID", "PS_ID", "DC_ID", "IS_ID", "P_CODE"})
                if (TParam* param = main->FindParam(S(name)))
                    param->SetValue(CDSPSDocID->FieldByName(S(name))->Value());
        dbForm->SetMasterBrowser(CreateDataSource(CDSPSDocID));
    }
    // The cast above also gives null for a form of another kind; such a form is still shown, just
    // without the keys.
    if (form)
        Mgrdock::ShowQumoForm(*form);
}
