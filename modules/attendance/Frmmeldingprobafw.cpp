/*
 * Builds two screens around reports of problematic absences: one edits the reports of a pupil's
 * enrolment, the other lists an institution's pupils with their number of reports. In the editing
 * screen nearly all rules hang on the report dataset: opening it loads the code tables and
 * installs the field handlers, a new record gets its defaults, and posting runs the last checks.
 * The absence code decides which pages and date fields show, and leaving "B" wipes the causes.
 * Half-day counts and dates can be fetched through a server job, whose id the form keeps and whose
 * rows it cleans up when it closes. The enrolment and institution come from the master browser, so
 * they must be set before a report is added or fetched. Small pick dialogs copy counsellors,
 * responsible persons and addresses into the record, cut to fixed lengths.
 */
#include "Frmmeldingprobafw.h"

#include "Adminprefs.h"
#include "Afwscherm.h"
#include "Dmqumoadmin.h"
#include "Iscolor.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using Afwscherm::ZetParam;
using Afwscherm::KorteDatum;

namespace {

// The layouts shipped with the module, used while the report folder has none
// of that name.

constexpr int cJobOpvolgingCodes = 19;
// The modes OphalenUitAfwezigheden hands to the follow-up job. After a run in the first mode it
// reads the number of half days, after a run in the second the three dates.
constexpr int cTelModus = 0;
constexpr int cDatumModus = 8;
// A pupil this many days old or younger cannot be his own responsible
// person.
constexpr int cDagenMinderjarig = 6570;
// Shared by adding a record and by fetching from the absences, which both need the enrolment of
// the master browser.
constexpr auto cGeenInschrijving = "Inschrijving van de leerling niet teruggevonden";

// The position is the stored value: text i belongs to bit i + 1 of LP_OORZAKEN, so the first text
// is bit 1 and the last bit 20. Moving or inserting a text changes what saved records mean, and
// the two cause pages index twenty entries without checking the length.
const char* const cOorzaken[] = {
    "Zwakke motivatie van de leerling t.a.v. de school, schoolmoe",
    "Laag schools welbevinden van de leerling (bvb. leerling voelt zich niet goed op school, leerling voelt zich niet "
    "goed in de klas, leerling heeft een schoolfobie)",
    "Schoolloopbaanproblemen (bvb. leerling heeft faalangst, leerling denkt de taken niet aan te kunnen, foutieve "
    "school- en/of studiekeuze, de studierichting past niet bij de leerling, leerling zit in het watervalsysteem, "
    "schoolse vertraging, leerling behaalde een B- of C-attest voorbijgaande schoolja(a)r(en))",
    "Slachtoffer van pesten, steaming, geweld op school",
    "Manifeste onwil van de leerling t.a.v. de school",
    "Arbeidsmarkt (bvb. leerling gaat werken, leerling is werkzoekende, leerling werkt 's nachts, leerling werkt in "
    "het weekend)",
    "Leerling is vermist of spoorloos, leerling bevindt zich in een precaire verblijfssituatie (bvb. problematische "
    "verblijfsvergunning, illegaliteit, verblijf is onzeker, vluchtelingenproblematiek)",
    "Zwangerschap leerling, tienermoeder, tienervader",
    "Verslavingsproblematiek (bvb. drugs, alcohol, geneesmiddelen)",
    "Dixit-attesten, geantedateerde medische attesten, niet-medische attesten",
    "Niet of laattijdig ingediende medische attesten",
    "Problematische gezinssituatie (bvb. leerling moet thuis werken, leerling moet op jongere broers/zussen passen, "
    "financile problemen gezin, relatieproblemen ouders, problemen in de relatie ouders-leerling)",
    "Opvoedingsonmacht van de ouders",
    "Manifeste onwil van de ouders",
    "Vakantie (bvb. leerling is op reis, leerling komt te laat terug uit vakantie, leerling vertrekt vroeger op "
    "vakantie)",
    "Geen of verstoord contact ouders-school",
    "Relatieproblemen leerling-leerkrachten",
    "Samenwerking met het CLB is onvoldoende (bvb. te weinig duidelijke afspraken rond problematische afwezigheden, "
    "overbevraging CLB)",
    "Beschikbaarheid personeel (bvb. te weinig opvangmogelijkheden van leerlingen bij afwezigheid van een "
    "leerkracht, moeilijk om vervangleerkrachten te vinden)",
    "Problemen met toezicht op de in- en uitgangen van de school, sterk verspreide leslokalen, problemen met zinvolle "
    "tijdsbesteding middagpauze en speeltijden",
};

// The involved parties in the order of their boxes, with their bits.
const std::pair<int, const char*> cBetrokkenen[] = {
    {26, "CLB"},
    {2, "Samenwerkingsverbanden of overkoepelende structuren voor spijbelopvolging (bijvoorbeeld een Centraal "
        "Meldpunt, een Cel voor Schoolmaatschappelijk Werk)"},
    {3, "familie, sociaal netwerk (bijvoorbeeld vader, moeder, pleegouder, stiefouder, grootouder, tante, oom, zus, "
        "broer, familievriend(in), buren, ?)"},
    {4, "politie (sociale dienst van de politie, jeugd- en sociale politiedienst, jeugdbrigade, aanspreekpunt, "
        "wijkagent)"},
    {5, "justitie (rechtbank, jeugdrechtbank, parket, sociale dienst van de (jeugd)rechtbank, jeugdcriminoloog)"},
    {6, "het comité voor bijzondere jeugdzorg, de bemiddelingscommissie"},
    {7, "(para-)medisch personeel (huisarts, gespecialiseerde arts, verpleegkundige, psycholoog, kinesitherapeut, "
        "fysiotherapeut, logopedist)"},
    {8, "time-outproject, project zorgboerderij"},
    {9, "openbaar centrum voor maatschappelijk welzijn (OCMW)"},
    {10, "gezins- en thuisbegeleidingsdiensten, centrum voor begeleid zelfstandig wonen, gezinsvervangende tehuizen "
         "(homes), gesloten of open gemeenschapsinstelling, onthaal-, observatie- en orintatiecentrum, instelling of "
         "voorziening bijzondere jeugdzorg"},
    {11, "centrum voor drughulpverlening"},
    {12, "centrum voor geestelijke gezondheidszorg"},
    {13, "centrum voor algemeen welzijn, jongerenadviescentra (JAC's), vluchthuis, opvangcentrum daklozen, "
         "straathoekwerk, buurtwerk"},
    {14, "asielcentrum, migrantencentrum, onthaalbureau "},
    {15, "lokaal overlegplatform"},
    {16, "Commissie leerlingenrechten"},
    {17, "beroepscommissie"},
};

// Same rule as the causes: the text at index bit - 1 labels that bit of LP_EXTRAINFO, for bits 1
// to 3.
const char* const cExtraInfo[] = {
    "De leerling heeft dit schooljaar al een tijdelijke uitsluiting binnen deze school achter de rug",
    "De huidige begeleiding loopt niet goed. Er is nood aan verdere ondersteuning",
    "Beschouwt u dit dossier als zorgwekkend ?",
};

// The nine fields of a responsible person (suffix "" or "2").
struct TVerantwVelden
{
    // Velden fills these by position, so a name added or moved here has to move there as well,
    // otherwise a street ends up in the field of a house number without any compile error.
    QString Naam, Voornaam, Geslacht, Straat, Huisnr, Bus, Gemeente, Land;
};

// Gives the field names of one responsible person, so that the page, the checks and the pick
// dialogs can treat both persons with the same code. A value other than 2 gives the names of the
// first person.
TVerantwVelden Velden(int persoon)
{
    const QString n = persoon == 2 ? S("2") : QString();
    // The number goes before the key suffix, not at the end: person 2 has LP_LPVERANTWNAAM2 but
    // LP_LPVERANTWGEMEENTE2_FK and LP_LPVERANTWLAND2_FKP.
    return {S("LP_LPVERANTWNAAM") + n,    S("LP_LPVERANTWVOORNAAM") + n, S("LP_LPVERANTWGESLACHT") + n,
            S("LP_LPVERANTWSTRAAT") + n,  S("LP_LPVERANTWHUISNR") + n,   S("LP_LPVERANTWBUSNUMMER") + n,
            S("LP_LPVERANTWGEMEENTE") + n + S("_FK"), S("LP_LPVERANTWLAND") + n + S("_FKP")};
}

// Whether the record is open for changes. Code that runs on scrolling, focus or redrawing asks
// this before it writes a field, because those moments also come while the user is just looking.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// The id of the first entry of a code table whose code begins with `code`.
QVariant Speciaal(TDataSet& tabel, const char* code)
{
    // The search moves the table's own cursor and leaves it on the match, or at the end when there
    // is none. The code tables are sorted on P_CODE, so with several codes that begin alike the
    // lowest one wins.
    for (tabel.First(); !tabel.Eof(); tabel.Next())
        if (tabel.FieldByName(S("P_CODE"))->AsString().startsWith(S(code)))
            return tabel.FieldByName(S("P_ID"))->Value();
    // Null tells the caller that the entry is missing; OpenCodeTabellen turns that into an error.
    return QVariant();
}

// Like Speciaal, but the whole code must match, with blanks around it ignored on both sides, so
// "X" does not find "X1". Callers take the null of a missing code as "leave the field without a
// value" and raise nothing.
QVariant CodeID(TDataSet& tabel, const QString& code)
{
    for (tabel.First(); !tabel.Eof(); tabel.Next())
        if (tabel.FieldByName(S("P_CODE"))->AsString().trimmed() == code.trimmed())
            return tabel.FieldByName(S("P_ID"))->Value();
    return QVariant();
}

// Reads a field from a dataset that may be absent, closed, empty or without that field, and gives
// null in each of those cases, so that print parameters and master keys can be asked for at any
// moment.
QVariant Veld(TDataSet* dataSet, const char* veld)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty() || !dataSet->FindField(S(veld)))
        return QVariant();
    return dataSet->FieldByName(S(veld))->Value();
}

} // namespace

// --- TSelectLPVerantwForm

TSelectLPVerantwForm::TSelectLPVerantwForm(QWidget* parent, bool metLeerling) : TQumoDlg(parent)
{
    setObjectName(S("TSelectLPVerantwForm"));
    setWindowTitle(S("Leerplichtverantwoordelijke"));
    auto* box = Named<QGroupBox>(S("RGVerantwoordelijke"), S("Verantwoordelijke"), this);
    FItems = new QVBoxLayout(box);
    FGroep = new QButtonGroup(this);
    // The position in this list becomes the button's id, and KiesVerantwoordelijke compares that
    // id with vVader, vMoeder and vVoogd and takes any other choice for the pupil. The order here
    // must therefore stay in step with those values, and the pupil must stay last because he is
    // left out for minors.
    QStringList items{S("Vader"), S("Moeder"), S("Voogd")};
    if (metLeerling)
        items << S("Leerling");
    for (int i = 0; i < items.size(); ++i) {
        auto* knop = Named<QRadioButton>(S("RBVerantw%1").arg(i), items.at(i), box);
        FGroep->addButton(knop, i);
        FItems->addWidget(knop);
    }
    AddOkButton(S("OK"));
    AddCancelButton();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(ButtonRow());
}

// Gives -1 as long as no button is checked; the caller treats a negative choice like a cancelled
// dialog.
int TSelectLPVerantwForm::Keuze() const
{
    return FGroep->checkedId();
}

// An item without a button is ignored and the current choice stays, for instance the pupil's item
// in a dialog built without it.
void TSelectLPVerantwForm::SetKeuze(int item)
{
    if (QAbstractButton* knop = FGroep->button(item))
        knop->setChecked(true);
}

QStringList TSelectLPVerantwForm::Items() const
{
    QStringList items;
    for (QAbstractButton* knop : FGroep->buttons())
        items << knop->text();
    return items;
}

// --- TLLMeldingProbAfwForm

TLLMeldingProbAfwForm::TLLMeldingProbAfwForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden B-codes meldingen prob afw"));
    SetGroup(S("Afwezigheden"));
    SetTabCaption(S("Meldingen"));
    SetDefaultBrowserForm(S("TAfwBrowseLeerlingenForm"));

    CDSMelding = CreateClientDataSet(S("DSPLLMeldingProbAfw"), S("CDSMelding"));
    CDSMelding->SetIDField(S("LP_ID"));
    CDSMelding->SetChangedByField(S("LP_VERANDERDDOOR"));
    CDSMelding->SetChangedOnField(S("LP_VERANDERDOP"));
    // Limits the reports to the school year of the work date. The code tables are loaded here,
    // before the records arrive, because the field handlers compare with ids such as FVerzonden
    // and FAndereOorzaak that are looked up at that point. If one of those codes is missing, the
    // error stops the reports from opening.
    CDSMelding->BeforeOpen = [this](TDataSet&) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        CDSMelding->ParamByName(S("SJVAN"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
        CDSMelding->ParamByName(S("SJTOT"))->SetValue(Dbchecks::GetSchooljaarEndExtFrom(werkdatum));
        const QVariant iu = MasterIU();
        // Without a selected enrolment the parameter becomes -1 instead of null, so it has a value
        // in every case.
        CDSMelding->ParamByName(S("IU_ID"))->SetValue(iu.isNull() ? QVariant(-1) : iu);
        OpenCodeTabellen();
    };
    // Sets up the fields after each opening. ToonLayout also calls it directly to redo the columns
    // when the school type is read again, so everything in it must be repeatable: it assigns
    // labels, flags and handlers and adds nothing to a list.
    CDSMelding->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LP_STATUSZENDING", "Status"},
                                  {"LP_DATUMVERZENDING", "Datum verzending"},
                                  {"LP_REFERTEZENDING", "Referte"},
                                  {"LP_AFWEZIGHEIDSCODE", "Code"},
                                  {"LP_AANTALBCODE", "Aantal halve dagen afwezig"},
                                  {"LP_DATUMEERSTEBCODE", "Datum eerste code"},
                                  {"LP_DATUMTWEEDEBCODE", "Datum 10de B-Code"},
                                  {"LP_DATUMDERDEBCODE", "Datum 30ste B-Code"},
                                  {"LP_MELDING", "Melding"},
                                  {"LP_CLBOVERLEGDATUM", "Datum overleg CLB"},
                                  {"LP_LLBEGELEIDERCLBNAAM", "Begeleider CLB"},
                                  {"LP_LLBEGELEIDERNAAM", "Begeleider school"},
                                  {"LP_LPVERANTWNAAM", "Leerplichtverantwoordelijke"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            static const QStringList zichtbaar{
                S("LP_STATUSZENDING"),    S("LP_DATUMVERZENDING"),   S("LP_REFERTEZENDING"),
                S("LP_AFWEZIGHEIDSCODE"), S("LP_AANTALBCODE"),       S("LP_DATUMEERSTEBCODE"),
                S("LP_DATUMTWEEDEBCODE"), S("LP_DATUMDERDEBCODE"),   S("LP_MELDING"),
                S("LP_CLBOVERLEGDATUM"),  S("LP_LLBEGELEIDERCLBNAAM"), S("LP_LLBEGELEIDERNAAM"),
                S("LP_LPVERANTWNAAM")};
            // A field outside the list gets -1 and is hidden. For a primary school
            // LP_DATUMDERDEBCODE, at position 7, is the last one shown, and LP_MELDING, at
            // position 8, drops out. The order of the list therefore matters for the cut, though
            // not for the order of the columns.
            const int plaats = zichtbaar.indexOf(field->FieldName());
            // A primary school's grid keeps the eight sending columns.
            field->SetVisible(plaats >= 0 && (!FBasisschool || plaats < 8));
            if (field->DataType() == TFieldType::ftDate)
                field->SetDisplayFormat(S("dd/mm/yyyy"));
        }
        // A primary school's page has no editors for most of these fields. NieuwRecord fills them
        // with defaults there, so a field added to this list needs a default too, or such a school
        // can no longer save a report.
        for (const char* naam : {"LP_CLBOVERLEGDATUM", "LP_LLBEGELEIDERCLBNAAM", "LP_LLBEGELEIDERCLBTELEFOON",
                                 "LP_LLBEGELEIDERNAAM", "LP_LLBEGELEIDERTELEFOON", "LP_LPVERANTWNAAM",
                                 "LP_LPVERANTWGESLACHT", "LP_AFWEZIGHEIDSCODE", "LP_STATUSVERZENDING_FKP",
                                 "LP_TOEKOMST1_FKP", "LP_TOEKOMST3_FKP", "LP_TOEKOMST4_FKP"})
            dataSet.FieldByName(S(naam))->SetRequired(true);
        dataSet.FieldByName(S("LP_AFWEZIGHEIDSCODE"))->OnChange = [this](TField&) { CodeGewijzigd(); };
        // A report with code "B" needs at least one half day; with "T" a count of 0 is accepted.
        // NieuwRecord writes its 0 before it sets the code, so the default is not refused.
        dataSet.FieldByName(S("LP_AANTALBCODE"))->OnValidate = [](TField& field) {
            if (field.DataSet()->FieldByName(S("LP_AFWEZIGHEIDSCODE"))->AsString().trimmed() == S("B")
                && field.AsInteger() == 0)
                Qumoutils::RaiseClientError(S("Bij B code met het aantal halve dagen afwezig groter zijn dan nul"));
        };
        // The bold label shows that the first date has become compulsory: ControleerPost refuses a
        // count above 0 without that date. The list holds the label of both sending pages, so
        // whichever page shows is right.
        dataSet.FieldByName(S("LP_AANTALBCODE"))->OnChange = [this](TField& field) {
            for (QLabel* label : std::as_const(FLabelsEerste)) {
                QFont font = label->font();
                font.setBold(field.AsInteger() > 0);
                label->setFont(font);
            }
        };
        // An empty date and a report with code "B" skip the check. Otherwise the consultation must
        // fall within the work year: with work year 2023 the last accepted day is 31 August 2024.
        dataSet.FieldByName(S("LP_CLBOVERLEGDATUM"))->OnValidate = [](TField& field) {
            const QDate datum = field.AsDate();
            if (!datum.isValid()
                || field.DataSet()->FieldByName(S("LP_AFWEZIGHEIDSCODE"))->AsString().trimmed().toUpper() == S("B"))
                return;
            if (datum < Adminprefs::StartOfWerkJaar() || datum > QDate(Adminprefs::WerkJaar() + 1, 8, 31))
                Qumoutils::RaiseClientError(
                    S("Datum overleg CLB ligt niet in huidig schooljaar : \"%1\"").arg(KorteDatum(datum)));
        };
        // The sent status cannot be picked by hand, because MagWijzigen locks a record that was
        // sent. The comparison is on the id found in the status table, not on its text.
        dataSet.FieldByName(S("LP_STATUSVERZENDING_FKP"))->OnValidate = [this](TField& field) {
            if (!field.IsNull() && field.Value() == FVerzonden)
                Qumoutils::RaiseClientError(S("Status kan niet manueel op verzonden worden gezet."));
        };
        // The reference and the sending date belong to the previous status, so any new status
        // drops both.
        dataSet.FieldByName(S("LP_STATUSVERZENDING_FKP"))->OnChange = [](TField& field) {
            field.DataSet()->FieldByName(S("LP_REFERTEZENDING"))->Clear();
            field.DataSet()->FieldByName(S("LP_DATUMVERZENDING"))->Clear();
        };
        // The free text goes with the cause "other" alone. With another cause it is cleared, and
        // the editor becomes read-only and is skipped by the Tab key. The page with causes 11 to
        // 20 binds the same field, so the text disappears there as well.
        dataSet.FieldByName(S("LP_OORZAAK1_FKP"))->OnChange = [this](TField& field) {
            const bool andere = !field.IsNull() && field.Value() == FAndereOorzaak;
            if (!andere)
                field.DataSet()->FieldByName(S("LP_ANDEREOORZAAK"))->Clear();
            if (EDAndereOorzaak) {
                EDAndereOorzaak->setReadOnly(!andere);
                EDAndereOorzaak->setFocusPolicy(andere ? Qt::StrongFocus : Qt::NoFocus);
            }
        };
        // The three free texts for other parties depend on the first old party being "other"; any
        // other choice, or none, empties all three.
        dataSet.FieldByName(S("LP_BETROKKENEXTERNE1_FKP"))->OnChange = [this](TField& field) {
            if (field.IsNull() || field.Value() != FAndereBetrokkene)
                for (const char* naam : {"LP_ANDEREEXTERNE1", "LP_ANDEREEXTERNE2", "LP_ANDEREEXTERNE3"})
                    field.DataSet()->FieldByName(S(naam))->Clear();
        };
        // "Other" can be chosen for the first old party alone, since the handler above ties the
        // free texts to that one field. Parties 2 to 5 refuse it.
        for (const char* naam : {"LP_BETROKKENEXTERNE2_FKP", "LP_BETROKKENEXTERNE3_FKP", "LP_BETROKKENEXTERNE4_FKP",
                                 "LP_BETROKKENEXTERNE5_FKP"})
            dataSet.FieldByName(S(naam))->OnValidate = [this](TField& field) {
                if (!field.IsNull() && field.Value() == FAndereBetrokkene)
                    Qumoutils::RaiseClientError(S("De waarde \"Andere\" kan hier niet worden ingevuld."));
            };
        for (const char* naam : {"LP_LLBEGELEIDERCLBTELEFOON", "LP_LLBEGELEIDERTELEFOON"})
            dataSet.FieldByName(S(naam))->OnChange = [this](TField& field) { TelefoonGewijzigd(field); };
    };
    // Another record can have another code and other extra information, so the pages, the date
    // fields and the fetch buttons are set again after every move.
    CDSMelding->AfterScroll = [this](TDataSet&) {
        Zichtbaarheid();
        UpdateActions();
    };
    CDSMelding->OnNewRecord = [this](TDataSet& dataSet) { NieuwRecord(dataSet); };
    CDSMelding->BeforePost = [this](TDataSet& dataSet) { ControleerPost(dataSet); };
    TDataSource* bron = CreateDataSource(CDSMelding);
    bron->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(bron);
    SetMasterKey(CDSMelding, S("LL_ID"));
    SetSaveOnPrint(true);
    // The same rule guards editing and deleting: a report that was sent, or that belongs to
    // another enrolment, can be neither changed nor removed.
    OnCanEdit = [this](TQumoDBForm&) { return MagWijzigen(); };
    OnCanDelete = [this](TQumoDBForm&) { return MagWijzigen(); };

    CDSCLB = CreateClientDataSet(S("DSPSelectInstellingCP"), S("CDSCLB"));
    CDSBegeleider = CreateClientDataSet(S("DSPSelectBegeleider"), S("CDSBegeleider"));
    CDSVerantw = CreateClientDataSet(S("DSPSelectLPVerantw"), S("CDSVerantw"));
    CDSAdres = CreateClientDataSet(S("DSPSelectPLverantwAdres"), S("CDSAdres"));
    CDSGemeente = CreateClientDataSet(S("DSPGemeente"), S("CDSGemeente"));
    CDSOpvolging = CreateClientDataSet(S("DSPSelectOpvolgingCodes"), S("CDSOpvolging"));
    CDSDatums = CreateClientDataSet(S("DSPSelectDataBCodes"), S("CDSDatums"));
    // Each call makes a separate dataset on the same provider, with its own type. The causes are
    // created twice because OpenCodeTabellen filters the short one, while the full one must keep
    // all codes for looking up "other" and the defaults.
    const auto codeTabel = [this](const char* type, const char* naam) {
        TQumoClientDataSet* tabel = CreateClientDataSet(S("ParmDropDown"), S(naam));
        tabel->ParamByName(S("P_TYPE"))->SetValue(S(type));
        tabel->Sort(S("P_CODE"));
        return tabel;
    };
    CDSStatus = codeTabel("EDST", "CDSStatus");
    CDSOorzaak = codeTabel("PAOZ", "CDSOorzaak");
    CDSOorzaakKort = codeTabel("PAOZ", "CDSOorzaakKort");
    CDSBetrokkene = codeTabel("PABE", "CDSBetrokkene");
    CDSToekomst = codeTabel("PATP", "CDSToekomst");
    CDSLand = codeTabel("PALA", "CDSLand");

    // --- the widgets
    const QColor zerozu = Iscolor::ColorToQColor(Adminprefs::ZerozuKleur());
    const QString kleur = S("background-color: %1;").arg(zerozu.name());
    // Creates an editor bound to the report and derives its object name by dropping the first
    // three characters of the field: LP_MELDING gives EDMELDING. With the flag on, the editor gets
    // the background colour from the preferences. The date helper below works the same way with
    // the prefix DE.
    const auto edit = [this, bron, &kleur](const char* veld, bool departement = false) {
        auto* e = Named<TQumoDBEdit>(S("ED") + S(veld).mid(3), this);
        e->Bind(bron, S(veld));
        if (departement)
            e->setStyleSheet(kleur);
        return e;
    };
    const auto datum = [this, bron, &kleur](const char* veld, bool departement = false) {
        auto* e = Named<TQumoDBDateEdit>(S("DE") + S(veld).mid(3), this);
        e->Bind(bron, S(veld));
        if (departement)
            e->setStyleSheet(kleur);
        return e;
    };
    const auto code = [this, bron, &kleur](const char* veld, const char* type, const char* naam,
                                           bool departement = false) {
        auto* c = Named<TQumoParamLookupCombo>(S(naam), this);
        c->Bind(bron, S(veld));
        c->SetParamType(S(type));
        if (departement)
            c->setStyleSheet(kleur);
        return c;
    };
    const auto label = [this](const QString& tekst, QWidget* buddy) {
        auto* l = new QLabel(tekst, this);
        l->setBuddy(buddy);
        return l;
    };
    // The order of the two items counts: index 0 is "T". The event filter, ControleerPost and
    // NieuwRecord all use that index, so a new item must go after it. The event filter is
    // installed here so that eventFilter sees the list lose the focus.
    const auto codeLijst = [this, bron](const char* naam) {
        auto* c = Named<TQumoDBComboBox>(S(naam), this);
        c->SetItems({S("Tuchtmaatregel"), S("Problematische afwezigheid")}, {S("T"), S("B")});
        c->Bind(bron, S("LP_AFWEZIGHEIDSCODE"));
        c->installEventFilter(this);
        return c;
    };
    // Each sending page gets its own action, and both go into FOphalen so that UpdateActions
    // switches them together. They start disabled because no record is being edited yet.
    const auto ophalen = [this](const char* naam) {
        auto* actie = Named<QAction>(S(naam), S("ophalen uit afwezigheden"), this);
        actie->setEnabled(false);
        connect(actie, &QAction::triggered, this, Guarded([this] { OphalenUitAfwezigheden(); }));
        FOphalen << actie;
        auto* knop = new QToolButton(this);
        knop->setDefaultAction(actie);
        return knop;
    };
    const auto knop = [this](const char* naam, std::function<void()> doe) {
        auto* k = Named<QToolButton>(S(naam), this);
        k->setText(S("..."));
        connect(k, &QToolButton::clicked, this, Guarded(std::move(doe)));
        return k;
    };

    PCMelding = new QTabWidget(this);
    PCMelding->setObjectName(S("PCMelding"));
    // The order of the calls fixes the page numbers that ToonLayout and Zichtbaarheid use: 0 is
    // the sending page, 1 the primary school's, 2 and 3 the causes, and the last one the old
    // layout. A page may be added between the causes and the last one; elsewhere those numbers
    // have to change too.
    const auto tab = [this](const char* titel, const char* naam) {
        auto* pagina = Named<QWidget>(S(naam), this);
        auto* scroll = new QScrollArea(this);
        scroll->setWidget(pagina);
        scroll->setWidgetResizable(true);
        scroll->setObjectName(S(naam) + S("Scroll"));
        PCMelding->addTab(scroll, S(titel));
        FTabs << scroll;
        return pagina;
    };

    // The sending page with the counsellors.
    {
        QWidget* pagina = tab("Zending/Begeleiders", "TSZending");
        auto* form = new QFormLayout(pagina);
        auto* status = code("LP_STATUSVERZENDING_FKP", "EDST", "CBStatus");
        form->addRow(label(S("Status"), status), status);
        auto* verzonden = datum("LP_DATUMVERZENDING");
        form->addRow(label(S("Datum verzending"), verzonden), verzonden);
        auto* referte = edit("LP_REFERTEZENDING");
        form->addRow(label(S("Referte"), referte), referte);
        CBCode = codeLijst("CBCode");
        auto* codeRij = new QHBoxLayout;
        codeRij->addWidget(CBCode, 1);
        codeRij->addWidget(ophalen("AOphalen"));
        form->addRow(label(S("Code"), CBCode), codeRij);
        auto* melding = edit("LP_MELDING", true);
        form->addRow(label(S("Melding"), melding), melding);
        auto* aantal = edit("LP_AANTALBCODE", true);
        form->addRow(label(S("Aantal halve dagen afwezig"), aantal), aantal);
        auto* eerste = datum("LP_DATUMEERSTEBCODE");
        QLabel* eersteLabel = label(S("Datum eerste code"), eerste);
        FLabelsEerste << eersteLabel;
        form->addRow(eersteLabel, eerste);
        auto* tweede = datum("LP_DATUMTWEEDEBCODE");
        QLabel* tweedeLabel = label(S("Datum 10de B-Code"), tweede);
        form->addRow(tweedeLabel, tweede);
        auto* derde = datum("LP_DATUMDERDEBCODE");
        QLabel* derdeLabel = label(S("Datum 30ste B-Code"), derde);
        form->addRow(derdeLabel, derde);
        // These labels and editors go into lists because Zichtbaarheid shows them with code "B"
        // and hides them otherwise. The primary school's page adds its own pair to the same lists.
        FLabelsTweedeDerde << tweedeLabel << derdeLabel;
        FEditsTweedeDerde << tweede << derde;
        auto* overleg = datum("LP_CLBOVERLEGDATUM", true);
        form->addRow(label(S("Datum overleg CLB"), overleg), overleg);
        auto* clbNaam = edit("LP_LLBEGELEIDERCLBNAAM", true);
        auto* clbRij = new QHBoxLayout;
        clbRij->addWidget(clbNaam, 1);
        clbRij->addWidget(knop("BCLBBegeleider", [this] { KiesCLBBegeleider(); }));
        form->addRow(label(S("Begeleider CLB"), clbNaam), clbRij);
        auto* clbTel = edit("LP_LLBEGELEIDERCLBTELEFOON", true);
        form->addRow(label(S("Telefoon begeleider CLB"), clbTel), clbTel);
        auto* naam = edit("LP_LLBEGELEIDERNAAM", true);
        auto* naamRij = new QHBoxLayout;
        naamRij->addWidget(naam, 1);
        naamRij->addWidget(knop("BBegeleider", [this] { KiesBegeleider(); }));
        form->addRow(label(S("Begeleider school"), naam), naamRij);
        auto* tel = edit("LP_LLBEGELEIDERTELEFOON", true);
        form->addRow(label(S("Telefoon begeleider school"), tel), tel);
    }
    // The primary school's page.
    {
        QWidget* pagina = tab("Zending basis", "TSZendingBasis");
        auto* form = new QFormLayout(pagina);
        auto* status = code("LP_STATUSVERZENDING_FKP", "EDST", "CBStatusBasis");
        form->addRow(label(S("Status"), status), status);
        auto* verzonden = datum("LP_DATUMVERZENDING");
        // This page binds the same fields as the previous one, so the helpers give its editors the
        // same object names again. The extra suffix keeps them apart for whoever looks a widget up
        // by name.
        verzonden->setObjectName(S("DEDATUMVERZENDINGBasis"));
        form->addRow(label(S("Datum verzending"), verzonden), verzonden);
        auto* referte = edit("LP_REFERTEZENDING");
        referte->setObjectName(S("EDREFERTEZENDINGBasis"));
        form->addRow(label(S("Referte"), referte), referte);
        CBCodeBasis = codeLijst("CBCodeBasis");
        auto* codeRij = new QHBoxLayout;
        codeRij->addWidget(CBCodeBasis, 1);
        codeRij->addWidget(ophalen("AOphalenBasis"));
        form->addRow(label(S("Code"), CBCodeBasis), codeRij);
        auto* aantal = edit("LP_AANTALBCODE", true);
        aantal->setObjectName(S("EDAANTALBCODEBasis"));
        form->addRow(label(S("Aantal halve dagen afwezig"), aantal), aantal);
        auto* eerste = datum("LP_DATUMEERSTEBCODE");
        eerste->setObjectName(S("DEDATUMEERSTEBCODEBasis"));
        QLabel* eersteLabel = label(S("Datum eerste code"), eerste);
        FLabelsEerste << eersteLabel;
        form->addRow(eersteLabel, eerste);
        auto* tweede = datum("LP_DATUMTWEEDEBCODE");
        tweede->setObjectName(S("DEDATUMTWEEDEBCODEBasis"));
        QLabel* tweedeLabel = label(S("Datum 10de B-Code"), tweede);
        form->addRow(tweedeLabel, tweede);
        auto* derde = datum("LP_DATUMDERDEBCODE");
        derde->setObjectName(S("DEDATUMDERDEBCODEBasis"));
        QLabel* derdeLabel = label(S("Datum 30ste B-Code"), derde);
        form->addRow(derdeLabel, derde);
        FLabelsTweedeDerde << tweedeLabel << derdeLabel;
        FEditsTweedeDerde << tweede << derde;
    }
    // Causes, on two pages.
    for (int deel = 0; deel < 2; ++deel) {
        // Page 0 makes the boxes for bits 1 to 10 and page 1 those for 11 to 20; the text comes
        // from cOorzaken at bit - 1, so bit 11 starts with the late medical certificates.
        QWidget* pagina = tab(deel == 0 ? "Oorzaken 1-10" : "Oorzaken 11-20", deel == 0 ? "TSOorzaken1" : "TSOorzaken2");
        auto* lijst = new QVBoxLayout(pagina);
        for (int bit = deel * 10 + 1; bit <= deel * 10 + 10; ++bit) {
            auto* box = Named<TQumoDBCheckFlags>(S("CFOorzaak%1").arg(bit), this);
            box->setText(S(cOorzaken[bit - 1]));
            box->Bind(bron, S("LP_OORZAKEN"), bit);
            lijst->addWidget(box);
        }
        if (deel == 1) {
            auto* andere = edit("LP_ANDEREOORZAAK", true);
            andere->setObjectName(S("EDAndereOorzaakNieuw"));
            lijst->addWidget(label(S("&Andere oorzaak"), andere));
            lijst->addWidget(andere);
        }
        lijst->addStretch(1);
    }
    // Involved parties, on two pages; the first box stands for the CLB.
    for (int deel = 0; deel < 2; ++deel) {
        // The bit comes from the table and not from the position: the first box uses bit 26,
        // because bit 1 of the same field is still bound to the box on the old page. The second
        // page runs from index 10 to the end of the table, bits 11 to 17.
        QWidget* pagina =
            tab(deel == 0 ? "Betrokkenen 1-10" : "Betrokennen 11-17", deel == 0 ? "TSBetrokkenen1" : "TSBetrokkenen2");
        auto* lijst = new QVBoxLayout(pagina);
        for (int i = deel * 10; i < std::min(deel * 10 + 10, int(std::size(cBetrokkenen))); ++i) {
            auto* box = Named<TQumoDBCheckFlags>(S("CFBetrokkene%1").arg(cBetrokkenen[i].first), this);
            box->setText(S(cBetrokkenen[i].second));
            box->Bind(bron, S("LP_BETROKKENEXTERNEN"), cBetrokkenen[i].first);
            lijst->addWidget(box);
        }
        if (deel == 1) {
            auto* andere = edit("LP_ANDEREEXTERNE1", true);
            lijst->addWidget(label(S("&Andere externen"), andere));
            lijst->addWidget(andere);
        }
        lijst->addStretch(1);
    }
    // Prospects.
    {
        QWidget* pagina = tab("Toekomstperspectieven", "TSToekomst");
        auto* lijst = new QVBoxLayout(pagina);
        const auto vraag = [&](const char* tekst, QWidget* editor) {
            auto* l = label(S(tekst), editor);
            l->setWordWrap(true);
            lijst->addWidget(l);
            lijst->addWidget(editor);
        };
        vraag("De huidige begeleiding van de school en CLB biedt perspectief naar jongeren/ouders toe",
              code("LP_TOEKOMST1_FKP", "PATP", "CBToekomst1", true));
        vraag("De huidige begeleiding heeft nood aan extra ondersteuning vanuit de onderwijscontext. Welke?",
              edit("LP_TOEKOMST2", true));
        vraag("School en CLB zijn van oordeel dat er in deze situatie geen oplossing kan worden geboden vanuit de "
              "onderwijscontext",
              code("LP_TOEKOMST3_FKP", "PATP", "CBToekomst3", true));
        vraag("Binnen de school/CLB is er geen uitzicht op een oplossing",
              code("LP_TOEKOMST4_FKP", "PATP", "CBToekomst4", true));
        for (int bit = 1; bit <= 3; ++bit) {
            auto* box = Named<TQumoDBCheckFlags>(S("CFExtraInfo%1").arg(bit), this);
            box->setText(S(cExtraInfo[bit - 1]));
            box->Bind(bron, S("LP_EXTRAINFO"), bit);
            lijst->addWidget(box);
        }
        lijst->addStretch(1);
    }
    // The persons responsible for compulsory schooling.
    {
        QWidget* pagina = tab("Leerplichtverantwoordelijken", "TSVerantwoordelijken");
        auto* lijst = new QVBoxLayout(pagina);
        // Both persons get the same group of editors, with names from Velden. The button's handler
        // copies the person number, since the loop variable is gone by the time the user clicks.
        for (int persoon = 1; persoon <= 2; ++persoon) {
            const TVerantwVelden v = Velden(persoon);
            auto* box = new QGroupBox(persoon == 1 ? S("Eerste leerplichtverantwoordelijke")
                                                   : S("Tweede leerplichtverantwoordelijke"),
                                      pagina);
            auto* form = new QFormLayout(box);
            const auto vEdit = [&](const QString& veld, const char* tekst) {
                auto* e = Named<TQumoDBEdit>(S("ED") + veld.mid(3), this);
                e->Bind(bron, veld);
                e->setStyleSheet(kleur);
                form->addRow(label(S(tekst), e), e);
                return e;
            };
            auto* naam = vEdit(v.Naam, "Naam");
            auto* kies = knop(persoon == 1 ? "BVerantw1" : "BVerantw2",
                              [this, persoon] { KiesVerantwoordelijke(persoon); });
            form->addRow(kies);
            Q_UNUSED(naam);
            vEdit(v.Voornaam, "Voornaam");
            auto* geslacht = Named<TQumoDBComboBox>(S("CB") + v.Geslacht.mid(3), this);
            geslacht->SetItems({S("M"), S("V")});
            geslacht->Bind(bron, v.Geslacht);
            geslacht->setStyleSheet(kleur);
            form->addRow(label(S("Geslacht"), geslacht), geslacht);
            vEdit(v.Straat, "Straat");
            vEdit(v.Huisnr, "Huisnummer");
            vEdit(v.Bus, "Bus");
            // The municipality is picked by its postcode.
            auto* gemeente = Named<TQumoLookupEdit>(S("LE") + v.Gemeente.mid(3), this);
            // The record stores the GM_ID while the user types the postcode. The list itself is
            // opened later, by OpenCodeTabellen.
            gemeente->SetLookupDataSet(CDSGemeente, S("GM_ID"), S("GM_POSTNUMMER"));
            gemeente->Bind(bron, v.Gemeente);
            gemeente->setStyleSheet(kleur);
            form->addRow(label(S("Gemeente"), gemeente), gemeente);
            auto* land = code(persoon == 1 ? "LP_LPVERANTWLAND_FKP" : "LP_LPVERANTWLAND2_FKP", "PALA",
                              persoon == 1 ? "CBLand1" : "CBLand2", true);
            form->addRow(label(S("Land"), land), land);
            lijst->addWidget(box);
        }
        lijst->addStretch(1);
    }
    // The old layout.
    {
        QWidget* pagina = tab("Oude Oorzaken/Betrokkenen", "TSOud");
        auto* form = new QFormLayout(pagina);
        form->addRow(new QLabel(
            S("Deze gegevens werden voor 31 augustus 2007 gemeld, maar worden nu niet meer doorgestuurd"), this));
        // The first old cause leaves out "00" and keeps "other". Causes 2 to 5 are remembered in
        // FOudeOorzaken, because their shorter choice can be worked out only when the code tables
        // are open.
        for (int i = 1; i <= 5; ++i) {
            auto* c = code(qPrintable(S("LP_OORZAAK%1_FKP").arg(i)), "PAOZ", qPrintable(S("CBOorzaak%1").arg(i)), true);
            c->SetExcludedCodes({S("00")});
            if (i > 1)
                FOudeOorzaken << c;
            form->addRow(label(S("Oorzaak %1").arg(i), c), c);
        }
        // Starts read-only and outside the Tab order; the change handler of the first old cause
        // opens it when that cause becomes "other".
        EDAndereOorzaak = edit("LP_ANDEREOORZAAK", true);
        EDAndereOorzaak->setReadOnly(true);
        EDAndereOorzaak->setFocusPolicy(Qt::NoFocus);
        form->addRow(label(S("Andere oorzaak"), EDAndereOorzaak), EDAndereOorzaak);
        form->addRow(new QLabel(
            S("Deze gegevens werden voor 31 augustus 2008 gemeld, maar worden nu niet meer doorgestuurd"), this));
        for (int i = 1; i <= 5; ++i) {
            auto* c = code(qPrintable(S("LP_BETROKKENEXTERNE%1_FKP").arg(i)), "PABE",
                           qPrintable(S("CBBetrokkene%1").arg(i)), true);
            form->addRow(label(S("Betrokken externen %1").arg(i), c), c);
        }
        auto* oud = Named<TQumoDBCheckFlags>(S("CFBetrokkene1"), this);
        oud->setText(S("Zijn er andere betrokkenen?"));
        oud->Bind(bron, S("LP_BETROKKENEXTERNEN"), 1);
        form->addRow(oud);
        for (const char* veld : {"LP_ANDEREEXTERNE2", "LP_ANDEREEXTERNE3"}) {
            auto* e = edit(veld, true);
            form->addRow(label(S("Andere externe"), e), e);
        }
    }

    GMeldingen = new TQumoDBgrid(this);
    GMeldingen->setObjectName(S("GMeldingen"));
    GMeldingen->SetDataSource(bron);

    AddReportDef(S("Fiche"), S("probafw.arf"), true);

    auto* tools = Named<QToolBar>(S("TBMeldingen"), this);
    tools->addActions(RecordActions());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(GMeldingen, 1);
    layout->addWidget(PCMelding, 2);
    resize(900, 700);
}

// Owns: the job rows of the follow-up codes on the server.
TLLMeldingProbAfwForm::~TLLMeldingProbAfwForm()
{
    // -1 means that nothing was fetched from the absences, so there are no rows to remove. The
    // exception is swallowed because one that leaves a destructor ends the program.
    if (FJobID != -1) {
        try {
            CleanJob(cJobOpvolgingCodes, FJobID, QVariantList());
        } catch (...) {
            // The screen goes; the server drops the job rows with the session.
        }
    }
}

// Decides whether the pupil may be offered as his own responsible person. An unknown birth date
// counts as a minor. Exactly 6570 days is still a minor and 6571 is not: a pupil born on 1
// September 2000 passes on 29 August 2018.
bool TLLMeldingProbAfwForm::LeerlingMeerderjarig(const QDate& geboorte, const QDate& werkdatum)
{
    return geboorte.isValid() && geboorte.daysTo(werkdatum) > cDagenMinderjarig;
}

// Loads the code tables once per form and remembers the ids of the special entries. The flag is
// set at the very end, so when a code is missing and the error leaves halfway, the next call tries
// again instead of working with empty ids.
void TLLMeldingProbAfwForm::OpenCodeTabellen()
{
    if (FCodeTabellen)
        return;
    for (TQumoClientDataSet* tabel : {CDSStatus, CDSOorzaak, CDSBetrokkene, CDSToekomst, CDSLand})
        if (!tabel->Active())
            tabel->Open();
    FVerzonden = Speciaal(*CDSStatus, "V");
    if (FVerzonden.isNull())
        Qumoutils::RaiseClientError(S("Interne fout. Kon waarde \"verzonden\" status niet ophalen."));
    FAndereOorzaak = Speciaal(*CDSOorzaak, "15");
    if (FAndereOorzaak.isNull())
        Qumoutils::RaiseClientError(S("Interne fout. Kon waarde \"andere\" oorzaak niet ophalen."));
    // Old causes 2 to 5 choose among those below "other".
    CDSOorzaakKort->Open();
    // The filter compares codes as text and keeps those before "15", the code of "other". Every
    // cause that the filtered table no longer finds goes on the exclusion list: "07" is found and
    // stays on offer, while "15" itself is not found and disappears. "00" is excluded from the
    // start.
    CDSOorzaakKort->MaybeApplyFilter(S("(P_CODE<'15')"));
    QStringList nietKort{S("00")};
    for (CDSOorzaak->First(); !CDSOorzaak->Eof(); CDSOorzaak->Next()) {
        const QString code = CDSOorzaak->FieldByName(S("P_CODE"))->AsString();
        if (!CDSOorzaakKort->Locate(S("P_CODE"), code, TLocateOptions()))
            nietKort << code;
    }
    for (TQumoParamLookupCombo* oorzaak : std::as_const(FOudeOorzaken))
        oorzaak->SetExcludedCodes(nietKort);
    if (!CDSGemeente->Active())
        CDSGemeente->Open();
    FAndereBetrokkene = Speciaal(*CDSBetrokkene, "23");
    if (FAndereBetrokkene.isNull())
        Qumoutils::RaiseClientError(S("Interne fout. Kon waarde \"andere\" betrokkene niet ophalen."));
    FAnderLand = Speciaal(*CDSLand, "00999");
    if (FAnderLand.isNull())
        Qumoutils::RaiseClientError(S("Interne fout. Kon waarde \"ander\" land niet ophalen."));
    FCodeTabellen = true;
}

// Phone numbers are reformatted only if the session is an administration session with that setting
// on; with another kind of session the cast gives null and numbers stay as typed.
void TLLMeldingProbAfwForm::InitDataModule()
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FDoFormatTel = session != nullptr && session->GetDBParams().DoFormatTel();
    FBasisschool = Adminprefs::TypeSchool() == tsBasisSchool;
    ToonLayout();
}

// The school type is read again each time the form shows, so the pages follow the type that holds
// at that moment and not the one at creation.
void TLLMeldingProbAfwForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    FBasisschool = Adminprefs::TypeSchool() == tsBasisSchool;
    ToonLayout();
}

bool TLLMeldingProbAfwForm::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving a code list on "T": a measure counts no half days.
    if (event->type() == QEvent::FocusOut && (watched == CBCode || watched == CBCodeBasis)) {
        auto* lijst = static_cast<TQumoDBComboBox*>(watched);
        // Index 0 is "T". The count is written only while a record is being edited and differs
        // from 0, so walking through the form with the Tab key changes nothing.
        if (lijst->currentIndex() == 0 && CDSMelding->Active() && Bewerkt(*CDSMelding)
            && CDSMelding->FieldByName(S("LP_AANTALBCODE"))->AsInteger() != 0)
            RunUserAction([this] { CDSMelding->FieldByName(S("LP_AANTALBCODE"))->SetAsInteger(0); });
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// Chooses between the two page sets: a primary school keeps page 1 and loses the tab bar, another
// school gets every page but that one. This loop also turns on pages that depend on the record, so
// Zichtbaarheid has to come after it to hide them again.
void TLLMeldingProbAfwForm::ToonLayout()
{
    // A primary school sees the sending page alone.
    for (int i = 0; i < PCMelding->count(); ++i)
        PCMelding->setTabVisible(i, FBasisschool ? i == 1 : i != 1);
    PCMelding->tabBar()->setVisible(!FBasisschool);
    PCMelding->setCurrentIndex(FBasisschool ? 1 : 0);
    // Runs the handler by hand on the open data, because the number of grid columns depends on the
    // school type that was just read.
    if (CDSMelding->Active())
        CDSMelding->AfterOpen(*CDSMelding);
    Zichtbaarheid();
}

// Brings the pages and date fields in line with the current record. It runs after scrolling, after
// a change of code and after a change of layout, and must also work while the dataset is closed,
// when the code counts as empty.
void TLLMeldingProbAfwForm::Zichtbaarheid()
{
    const bool actief = CDSMelding->Active();
    const QString code = actief ? CDSMelding->FieldByName(S("LP_AFWEZIGHEIDSCODE"))->AsString().trimmed() : QString();
    const int oud = PCMelding->count() - 1;
    const bool toonOud = actief && (CDSMelding->FieldByName(S("LP_EXTRAINFO"))->AsInteger() & 1) != 0;
    // The old page is left before it is hidden, so that the choice of the next page is made here
    // and falls on the right sending page for the school type.
    if (!toonOud && PCMelding->currentIndex() == oud)
        PCMelding->setCurrentIndex(FBasisschool ? 1 : 0);
    PCMelding->setTabVisible(oud, toonOud && !FBasisschool);
    const bool oorzaken = code == S("B") && !FBasisschool;
    PCMelding->setTabVisible(2, oorzaken);
    PCMelding->setTabVisible(3, oorzaken);
    for (QLabel* label : std::as_const(FLabelsTweedeDerde))
        label->setVisible(code == S("B"));
    for (QWidget* editor : std::as_const(FEditsTweedeDerde))
        editor->setVisible(code == S("B"));
    // Causes belong to code "B", so an edited record with another code loses them. In browse state
    // the pages are hidden and the data stays untouched. Testing for a value first avoids marking
    // fields as changed for nothing.
    if (actief && Bewerkt(*CDSMelding) && code != S("B")) {
        if (CDSMelding->FieldByName(S("LP_OORZAKEN"))->AsInteger() != 0)
            CDSMelding->FieldByName(S("LP_OORZAKEN"))->SetAsInteger(0);
        if (!CDSMelding->FieldByName(S("LP_ANDEREOORZAAK"))->AsString().isEmpty())
            CDSMelding->FieldByName(S("LP_ANDEREOORZAAK"))->Clear();
    }
}

// Runs on each write to the code, whether by the user or by NieuwRecord. Besides dropping the
// causes, code "T" empties the second and third date, because their editors are hidden for that
// code and old values would otherwise be saved unseen.
void TLLMeldingProbAfwForm::CodeGewijzigd()
{
    const QString code = CDSMelding->FieldByName(S("LP_AFWEZIGHEIDSCODE"))->AsString().trimmed();
    if (code != S("B")) {
        CDSMelding->FieldByName(S("LP_OORZAKEN"))->SetAsInteger(0);
        CDSMelding->FieldByName(S("LP_ANDEREOORZAAK"))->Clear();
    }
    Zichtbaarheid();
    if (code == S("T")) {
        CDSMelding->FieldByName(S("LP_DATUMTWEEDEBCODE"))->Clear();
        CDSMelding->FieldByName(S("LP_DATUMDERDEBCODE"))->Clear();
    }
    UpdateActions();
}

// Ties a new report to the selected enrolment and fills its defaults. Without a master browser it
// stops with an error, since the report could not be attached to anything.
void TLLMeldingProbAfwForm::NieuwRecord(TDataSet& dataSet)
{
    if (!FMasterIU)
        Qumoutils::RaiseClientError(S(cGeenInschrijving));
    dataSet.FieldByName(S("LP_INUIT_FK"))->SetValue(FMasterIU->Value());
    OpenCodeTabellen();
    const QVariant standaardStatus = CodeID(*CDSStatus, S("X"));
    const QVariant standaardOorzaak = CodeID(*CDSOorzaak, S("00"));
    const QVariant standaardBetrokkene = CodeID(*CDSBetrokkene, S("00"));
    const QVariant standaardToekomst = CodeID(*CDSToekomst, S("N"));
    // Fills a field only when it is still empty, and skips a default whose code was not found in
    // its table, so a missing code leaves the field open and does not stop the new record.
    const auto standaard = [&dataSet](const QString& veld, const QVariant& waarde) {
        if (dataSet.FieldByName(veld)->IsNull() && !waarde.isNull())
            dataSet.FieldByName(veld)->SetValue(waarde);
    };
    standaard(S("LP_STATUSVERZENDING_FKP"), standaardStatus);
    for (int i = 1; i <= 5; ++i)
        standaard(S("LP_BETROKKENEXTERNE%1_FKP").arg(i), standaardBetrokkene);
    // Starts at 2: the first old cause gets no default and stays empty, which also keeps its free
    // text closed.
    for (int i = 2; i <= 5; ++i)
        standaard(S("LP_OORZAAK%1_FKP").arg(i), standaardOorzaak);
    // Number 2 is missing because LP_TOEKOMST2 is a free text and not a code.
    for (int i : {1, 3, 4})
        standaard(S("LP_TOEKOMST%1_FKP").arg(i), standaardToekomst);
    CBCodeBasis->setCurrentIndex(0);
    dataSet.FieldByName(S("LP_MELDING"))->SetAsInteger(1);
    dataSet.FieldByName(S("LP_AANTALBCODE"))->SetAsInteger(0);
    dataSet.FieldByName(S("LP_OORZAKEN"))->SetAsInteger(0);
    dataSet.FieldByName(S("LP_BETROKKENEXTERNEN"))->SetAsInteger(0);
    dataSet.FieldByName(S("LP_EXTRAINFO"))->SetAsInteger(0);
    // The code comes after the counts and flags because this write fires CodeGewijzigd, which
    // reads and clears other fields of the record.
    dataSet.FieldByName(S("LP_AFWEZIGHEIDSCODE"))->SetAsString(S("T"));
    Zichtbaarheid();
    // The primary school's page has no editors for these required fields. They get the work date,
    // a dash or "M", so that the record can be saved without the user seeing them.
    if (FBasisschool) {
        dataSet.FieldByName(S("LP_CLBOVERLEGDATUM"))->SetAsDate(Adminprefs::WerkDatum().date());
        for (const char* veld : {"LP_LLBEGELEIDERCLBNAAM", "LP_LLBEGELEIDERCLBTELEFOON", "LP_LLBEGELEIDERNAAM",
                                 "LP_LLBEGELEIDERTELEFOON", "LP_LPVERANTWNAAM"})
            dataSet.FieldByName(S(veld))->SetAsString(S("-"));
        dataSet.FieldByName(S("LP_LPVERANTWGESLACHT"))->SetAsString(S("M"));
    }
}

// Last check before saving; an error raised here keeps the record from being posted and leaves it
// open for correction. The checks run in order, so the user sees one message at a time.
void TLLMeldingProbAfwForm::ControleerPost(TDataSet& dataSet)
{
    const QString code = dataSet.FieldByName(S("LP_AFWEZIGHEIDSCODE"))->AsString().trimmed();
    if (code == S("T") && FBasisschool)
        Qumoutils::RaiseClientError(S("Basisscholen kunnen geen code T doorsturen."));
    if (code == S("B")) {
        // The list goes back on "T", and the field with it.
        CBCode->setCurrentIndex(0);
        // Setting the index from code does not send this signal in Qt, which reserves it for a
        // choice by the user. It is sent by hand so that the bound list writes the new code to the
        // record.
        emit CBCode->activated(0);
        CBCode->setFocus();
        Qumoutils::RaiseClientError(S("Er kan enkel code T doorgestuurd worden."));
    }
    // A count of 3 without a first date is refused, a count of 0 without one passes.
    if (dataSet.FieldByName(S("LP_AANTALBCODE"))->AsInteger() > 0
        && dataSet.FieldByName(S("LP_DATUMEERSTEBCODE"))->IsNull())
        Qumoutils::RaiseClientError(S("Bij aantal halve dagen afwezig>0 moet datum eerste code ingevuld zijn."));
    for (int persoon = 1; persoon <= 2; ++persoon) {
        const TVerantwVelden v = Velden(persoon);
        // A person without a country, or with the entry for "other country", needs no address.
        // With any other country the street must hold text and the house number must be filled in;
        // the box and the municipality are not checked.
        const TField* land = dataSet.FieldByName(v.Land);
        if (land->IsNull() || land->Value() == FAnderLand)
            continue;
        if (dataSet.FieldByName(v.Straat)->AsString().trimmed().isEmpty() || dataSet.FieldByName(v.Huisnr)->IsNull())
            Qumoutils::RaiseClientError(S("Bij dit land voor \"%1\" hoort een adres.")
                                            .arg(persoon == 1 ? S("Eerste leerplichtverantwoordelijke")
                                                              : S("Tweede leerplichtverantwoordelijke")));
    }
}

void TLLMeldingProbAfwForm::TelefoonGewijzigd(TField& field)
{
    if (!FDoFormatTel || FFormatteren)
        return;
    // Writing the formatted number fires the same change handler again, and this flag ends that
    // second round at once. It is reset on an error too, because otherwise the form would stop
    // formatting numbers until it is closed.
    FFormatteren = true;
    try {
        const QString genormaliseerd = Omrekening::ChangePhoneFormat(field.AsString());
        if (genormaliseerd != field.AsString())
            field.SetAsString(genormaliseerd);
    } catch (...) {
        FFormatteren = false;
        throw;
    }
    FFormatteren = false;
}

// Decides whether the current report may be edited or deleted. A closed or empty list gives true,
// as there is nothing to protect yet. A status that begins with "V" blocks the record, and so does
// an enrolment other than the one selected in the master browser.
bool TLLMeldingProbAfwForm::MagWijzigen() const
{
    if (!CDSMelding->Active() || CDSMelding->IsEmpty())
        return true;
    if (CDSMelding->FieldByName(S("LP_STATUSZENDING"))->AsString().trimmed().startsWith(S("V")))
        return false;
    return FMasterIU && !FMasterIU->IsNull()
           && CDSMelding->FieldByName(S("LP_INUIT_FK"))->AsInteger() == FMasterIU->AsInteger();
}

// Fetching writes into the record and hands its code to the server job, so the buttons need both
// an open edit and a code.
void TLLMeldingProbAfwForm::UpdateActions()
{
    const bool bewerkt = CDSMelding->Active() && Bewerkt(*CDSMelding)
                         && !CDSMelding->FieldByName(S("LP_AFWEZIGHEIDSCODE"))->AsString().trimmed().isEmpty();
    for (QAction* actie : std::as_const(FOphalen))
        actie->setEnabled(bewerkt);
}

// The field pointer can exist while its dataset is closed or has no rows, so both are tested
// before the value is read. The result is then null, which callers replace or pass on.
QVariant TLLMeldingProbAfwForm::MasterIU() const
{
    return FMasterIU && FMasterIU->DataSet()->Active() && !FMasterIU->DataSet()->IsEmpty() ? FMasterIU->Value()
                                                                                             : QVariant();
}

QVariant TLLMeldingProbAfwForm::MasterIS() const
{
    return FMasterIS ? Veld(FMasterIS->DataSet(), "IS_ID") : QVariant();
}

// Looks up the institution and the enrolment in the new master. Both are set before the base class
// gets the master, so that an opening started there already reads the new enrolment. Without a
// master both become null, and no pointer to the previous browser's data remains.
void TLLMeldingProbAfwForm::DoSetMasterBrowser(TDataSource* master)
{
    FMasterIS = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    TDataSource* iu = master ? FindDataSourceWithField(master, S("IU_ID")) : nullptr;
    FMasterIU = iu && iu->DataSet() ? iu->DataSet()->FindField(S("IU_ID")) : nullptr;
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Makes sure that the pick buttons have a record to write to. An edit in progress is kept, an
// empty list gets a new record with the defaults of NieuwRecord, and an existing record is opened
// only if it may be changed.
void TLLMeldingProbAfwForm::ZetEditing()
{
    if (!Bewerkt(*CDSMelding)) {
        if (CDSMelding->IsEmpty())
            CDSMelding->Append();
        else {
            if (!CanEdit())
                Qumoutils::RaiseClientError(S("Deze melding kan niet meer gewijzigd worden."));
            CDSMelding->Edit();
        }
    }
}

// Fills the dates, and with code "B" also the number of half days, from the registered absences.
// The server job puts its result in rows under FJobID, and the datasets read those rows back with
// the same id.
void TLLMeldingProbAfwForm::OphalenUitAfwezigheden()
{
    if (!FMasterIU)
        Qumoutils::RaiseClientError(S(cGeenInschrijving));
    const QString code = CDSMelding->FieldByName(S("LP_AFWEZIGHEIDSCODE"))->AsString().trimmed();
    const QVariant iu = MasterIU();
    const QVariant is = MasterIS();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The job id is requested once and reused by later runs. The rows of the previous run are
    // removed first, otherwise the results of two modes or two clicks would be mixed under one id.
    const auto draai = [&](int modus) {
        if (FJobID == -1)
            FJobID = GetJobID();
        else
            CleanJob(cJobOpvolgingCodes, FJobID, QVariantList());
        ExecuteJob(cJobOpvolgingCodes, FJobID,
                   QVariantList{code, is.isNull() ? -1 : is.toInt(), werkdatum, modus, true, 0, iu.toInt()});
    };
    // The fields change only when both runs succeeded.
    QVariant aantal;
    // The count must be read into a variable before the second run, because that run cleans the
    // rows it comes from. With another code this step is skipped and the count in the record stays
    // as it is.
    if (code == S("B")) {
        draai(cTelModus);
        CDSOpvolging->Close();
        CDSOpvolging->ParamByName(S("JOBID"))->SetValue(FJobID);
        CDSOpvolging->Open();
        // The rows are searched for the enrolment instead of taking the first one, so the count
        // cannot be that of another enrolment. No row means an error, not a count of 0.
        if (!CDSOpvolging->Locate(S("IU_ID"), iu, TLocateOptions()))
            Qumoutils::RaiseClientError(S(cGeenInschrijving));
        aantal = CDSOpvolging->FieldByName(S("AANTALHALVEDAGEN"))->Value();
    }
    draai(cDatumModus);
    CDSDatums->Close();
    CDSDatums->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSDatums->Open();
    if (CDSDatums->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen afwezigheden gevonden met code %1").arg(code));
    // The count goes in before the dates and passes the field's own validation, so with code "B" a
    // fetched 0 is refused here and the dates are not written.
    if (!aantal.isNull())
        CDSMelding->FieldByName(S("LP_AANTALBCODE"))->SetValue(aantal);
    for (const auto& [bron, doel] : {std::pair{"DATUM1", "LP_DATUMEERSTEBCODE"}, std::pair{"DATUM2", "LP_DATUMTWEEDEBCODE"},
                                     std::pair{"DATUM3", "LP_DATUMDERDEBCODE"}}) {
        const QDate datum = CDSDatums->FieldByName(S(bron))->AsDate();
        // A date without its day part leaves the field as it was.
        if (datum.isValid() && datum.day() != 0)
            CDSMelding->FieldByName(S(doel))->SetAsDate(datum);
    }
}

void TLLMeldingProbAfwForm::KiesCLBBegeleider()
{
    // The record is opened before the list appears, so a report that may not be changed is refused
    // before the user starts choosing. Cancelling the list afterwards leaves the record in edit
    // state without new values.
    ZetEditing();
    CDSCLB->Close();
    const QVariant is = MasterIS();
    CDSCLB->ParamByName(S("IS_ID"))->SetValue(is.isNull() ? QVariant(-1) : is);
    CDSCLB->ParamByName(S("TypeCP"))->SetValue(S("MCLB"));
    CDSCLB->Sort(S("IC_NAAM"));
    CDSCLB->Open();
    if (!TLookupForm::Execute(this, *CDSCLB, S("IC_NAAM"), S("CLB")))
        return;
    // Surname and first name share one field of 30 characters: a surname of 20 and a first name of
    // 15 make 36 with the space, and the last 6 are dropped.
    CDSMelding->FieldByName(S("LP_LLBEGELEIDERCLBNAAM"))
        ->SetAsString((CDSCLB->FieldByName(S("IC_NAAM"))->AsString() + S(" ")
                       + CDSCLB->FieldByName(S("IC_VOORNAAM"))->AsString())
                          .left(30));
    // This write fires the change handler, so the number that was cut to 15 characters is still
    // put in the standard format when that setting is on.
    CDSMelding->FieldByName(S("LP_LLBEGELEIDERCLBTELEFOON"))
        ->SetAsString(CDSCLB->FieldByName(S("IC_TELEFOON"))->AsString().left(15));
}

void TLLMeldingProbAfwForm::KiesBegeleider()
{
    ZetEditing();
    CDSBegeleider->Close();
    // The pupil is the one the reports were opened for, taken from the parameter, so it is known
    // even when the list holds no report.
    CDSBegeleider->ParamByName(S("LL_ID"))->SetValue(CDSMelding->ParamByName(S("LL_ID"))->Value());
    CDSBegeleider->Open();
    if (!TLookupForm::Execute(this, *CDSBegeleider, S("AO_PERSOON"), S("Begeleider")))
        return;
    CDSMelding->FieldByName(S("LP_LLBEGELEIDERNAAM"))
        ->SetAsString(CDSBegeleider->FieldByName(S("AO_PERSOON"))->AsString().left(30));
}

// Copies an address into the fields of one responsible person. The country is looked up in
// CDSLand, so the code tables must be open; KiesVerantwoordelijke sees to that.
void TLLMeldingProbAfwForm::VulAdres(int persoon, const QVariant& adresID)
{
    const TVerantwVelden v = Velden(persoon);
    CDSAdres->Close();
    CDSAdres->ParamByName(S("LA_ID"))->SetValue(adresID.isNull() ? QVariant(-1) : adresID);
    CDSAdres->Open();
    // Without an address all five fields are cleared, so the address of a previously chosen person
    // cannot stay behind under a new name.
    if (adresID.isNull() || CDSAdres->IsEmpty()) {
        for (const QString& veld : {v.Straat, v.Huisnr, v.Bus, v.Gemeente, v.Land})
            CDSMelding->FieldByName(veld)->Clear();
        return;
    }
    CDSMelding->FieldByName(v.Straat)->SetAsString(CDSAdres->FieldByName(S("LA_STRAAT"))->AsString().left(33));
    bool getal = false;
    // The report keeps the house number as a whole number: "12" is stored as 12, while "12a" does
    // not convert and leaves the field empty for the user to fill in.
    const int huisnr = CDSAdres->FieldByName(S("LA_STRAATNR"))->AsString().trimmed().toInt(&getal);
    if (getal)
        CDSMelding->FieldByName(v.Huisnr)->SetAsInteger(huisnr);
    else
        CDSMelding->FieldByName(v.Huisnr)->Clear();
    CDSMelding->FieldByName(v.Bus)->SetAsString(CDSAdres->FieldByName(S("LA_STRAATBUS"))->AsString().left(6));
    CDSMelding->FieldByName(v.Gemeente)->SetValue(CDSAdres->FieldByName(S("GM_ID"))->Value());
    // The address has a NIS code and the report an id from the country table. A code that is not
    // in the table empties the country, and ControleerPost then asks for no address.
    const QVariant land = CodeID(*CDSLand, CDSAdres->FieldByName(S("LN_NISCODE"))->AsString());
    if (land.isNull())
        CDSMelding->FieldByName(v.Land)->Clear();
    else
        CDSMelding->FieldByName(v.Land)->SetValue(land);
}

// Lets the user choose who is responsible and copies name, sex and address into the first or
// second set of fields. When no data is found for the pupil it ends silently, though the record is
// by then already open for editing.
void TLLMeldingProbAfwForm::KiesVerantwoordelijke(int persoon)
{
    ZetEditing();
    OpenCodeTabellen();
    CDSVerantw->Close();
    CDSVerantw->ParamByName(S("LL_ID"))->SetValue(CDSMelding->ParamByName(S("LL_ID"))->Value());
    CDSVerantw->Open();
    if (CDSVerantw->IsEmpty())
        return;
    const bool metLeerling = LeerlingMeerderjarig(CDSVerantw->FieldByName(S("LL_GEBOORTEDATUM"))->AsDate(),
                                                  Adminprefs::WerkDatum().date());
    // The dialog must outlive its own closing because the choice is read afterwards, so deletion
    // on close is turned off and it is released by hand once the choice is known.
    auto* dialoog = new TSelectLPVerantwForm(this, metLeerling);
    dialoog->setAttribute(Qt::WA_DeleteOnClose, false);
    const int uitkomst = dialoog->exec();
    const int keuze = dialoog->Keuze();
    dialoog->deleteLater();
    // Accepting the dialog without a checked button gives -1 and counts as cancelling.
    if (uitkomst != QDialog::Accepted || keuze < 0)
        return;
    const TVerantwVelden v = Velden(persoon);
    QString naam;
    QString voornaam;
    const auto veld = [this](const char* naam) { return CDSVerantw->FieldByName(S(naam))->AsString(); };
    switch (keuze) {
    case TSelectLPVerantwForm::vVader:
        naam = veld("LL_VADERNAAM");
        voornaam = veld("LL_VADERVOORNAAM");
        CDSMelding->FieldByName(v.Geslacht)->SetAsString(S("M"));
        VulAdres(persoon, CDSVerantw->FieldByName(S("LL_VADERADRES_FK"))->Value());
        break;
    case TSelectLPVerantwForm::vMoeder:
        naam = veld("LL_MOEDERNAAM");
        voornaam = veld("LL_MOEDERVOORNAAM");
        CDSMelding->FieldByName(v.Geslacht)->SetAsString(S("V"));
        VulAdres(persoon, CDSVerantw->FieldByName(S("LL_MOEDERADRES_FK"))->Value());
        break;
    // The guardian's sex is not written here, so the field keeps its value and the user has to
    // check it.
    case TSelectLPVerantwForm::vVoogd:
        naam = veld("LL_VOOGDNAAM");
        voornaam = veld("LL_VOOGDVOORNAAM");
        VulAdres(persoon, CDSVerantw->FieldByName(S("LL_VOOGDADRES_FK"))->Value());
        break;
    default:
        naam = veld("LL_NAAM");
        voornaam = veld("LL_VOORNAAM");
        CDSMelding->FieldByName(v.Geslacht)->SetAsString(veld("LL_GESLACHT").left(1));
        break;
    }
    // The names are written after the switch, cut to 50 and 30 characters, so every choice obeys
    // the same limits.
    CDSMelding->FieldByName(v.Naam)->SetAsString(naam.left(50));
    CDSMelding->FieldByName(v.Voornaam)->SetAsString(voornaam.left(30));
}

// Saving goes through ControleerPost, so a record that breaks a rule raises its error here, before
// the base class goes on with the printing.
bool TLLMeldingProbAfwForm::DoBeforePrint(const QString& reportName)
{
    // The report reads the saved record.
    if (Bewerkt(*CDSMelding))
        PostRecord();
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TLLMeldingProbAfwForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Null when there is no report to print; the parameter is handed over in that case too.
    const QVariant lpID = Veld(CDSMelding, "LP_ID");
    ZetParam(params, S("LP_ID"), lpID);
}

// --- TOverzichtMeldingProbAfwForm

TOverzichtMeldingProbAfwForm::TOverzichtMeldingProbAfwForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden consultatie overzicht lln met meld probl afw"));
    SetGroup(S("Afwezigheden"));
    SetTabCaption(S("Overzicht meldingen"));
    SetDefaultBrowserForm(S("TAfwConsultBrowseInstellingenForm"));

    CDSOverzicht = CreateClientDataSet(S("DSPOverzichtMeldingProbAfw"), S("CDSOverzicht"));
    CDSOverzicht->SetIDField(S("IU_ID"));
    CDSOverzicht->Sort(S("LL_NAAM"));
    // Both parameters get the limits of the school year around the work date, not the work date
    // itself. DoOnGetPrintParams gives the report the same two limits, so the print covers the
    // period of the grid.
    CDSOverzicht->BeforeOpen = [this](TDataSet&) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        CDSOverzicht->ParamByName(S("WerkDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
        CDSOverzicht->ParamByName(S("WerkDatum2"))->SetValue(Dbchecks::GetSchooljaarEndFrom(werkdatum));
    };
    CDSOverzicht->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                {"AANTALMELDINGEN", "Aantal meldingen"}});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    TDataSource* bron = CreateDataSource(CDSOverzicht);
    SetMainDataSource(bron);
    SetMasterKey(CDSOverzicht, S("IS_ID"));
    SetFieldsToParams({S("LL_ID"), S("IU_ID")});

    GOverzicht = new TQumoDBgrid(this);
    GOverzicht->setObjectName(S("GOverzicht"));
    GOverzicht->SetDataSource(bron);
    // A double click on an empty grid does nothing, because the linked form needs a pupil from the
    // current row.
    connect(GOverzicht, &QAbstractItemView::doubleClicked, this, Guarded([this] {
                if (CDSOverzicht->Active() && !CDSOverzicht->IsEmpty())
                    OpenDefaultFormLink();
            }));
    AddFormLink(S("Afwezigheden"), S("Afwezigheden"), S("TConsultLeerlingAfwezigForm"), true);
    AddFormLink(S("Contactgegevens"), S("Contactgegevens"), S("TLeerlingContactForm"));
    AddFormLink(S("Meldingen"), S("Meldingen"), S("TLLMeldingProbAfwForm"));
    AddReportDef(S("Overzicht"), S("ollpa.arf"), true);

    auto* koppelingen = Named<QToolBar>(S("TBKoppelingen"), this);
    // These texts are at once the button captions and the keys for OpenFormLink, so they must
    // equal the names given to AddFormLink above. The handler keeps just the pointer, which is
    // fine for literals because they last as long as the program.
    for (const char* naam : {"Afwezigheden", "Contactgegevens", "Meldingen"}) {
        QAction* actie = koppelingen->addAction(S(naam));
        actie->setObjectName(S("ALink_") + S(naam));
        connect(actie, &QAction::triggered, this, Guarded([this, naam] {
                    if (CDSOverzicht->Active() && !CDSOverzicht->IsEmpty())
                        OpenFormLink(S(naam));
                }));
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GOverzicht, 1);
    layout->addWidget(koppelingen);
    resize(760, 520);
}

TOverzichtMeldingProbAfwForm::~TOverzichtMeldingProbAfwForm() = default;

// Opens the list once a master browser is attached and leaves an open list alone, so that it is
// not read twice.
void TOverzichtMeldingProbAfwForm::InitDataModule()
{
    if (CDSOverzicht->MasterSource() && !CDSOverzicht->Active())
        CDSOverzicht->Open();
}

// Searches the master browser at every call and stores nothing, so a change of browser needs no
// handling here. Null means no master, or no institution selected in it.
QVariant TOverzichtMeldingProbAfwForm::MasterIS() const
{
    TDataSource* master = MasterBrowserSource();
    TDataSource* bron = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    return bron ? Veld(bron->DataSet(), "IS_ID") : QVariant();
}

// Adds the institution and the dates to what the base class supplies. The dates go as short text
// and all derive from one reading of the work date, so the three of them agree.
void TOverzichtMeldingProbAfwForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const QVariant is = MasterIS();
    ZetParam(params, S("IS_ID"), is);
    ZetParam(params, S("StartSchooljaar"), KorteDatum(Dbchecks::GetSchooljaarStartFrom(werkdatum)));
    ZetParam(params, S("EindSchooljaar"), KorteDatum(Dbchecks::GetSchooljaarEndFrom(werkdatum)));
    ZetParam(params, S("Werkdatum"), KorteDatum(werkdatum));
}

QString TLLMeldingProbAfwForm::GetReportFileName(const QString& reportName)
{
    return Afwscherm::RapportOfMeegeleverd(TQumoDBForm::GetReportFileName(reportName));
}

QString TOverzichtMeldingProbAfwForm::GetReportFileName(const QString& reportName)
{
    return Afwscherm::RapportOfMeegeleverd(TQumoDBForm::GetReportFileName(reportName));
}
