/*
 * Drives a three-step wizard that moves a pupil to another administrative group. Init must run
 * first: it loads the pupil and step 1, where the date of the switch is typed. Step 2 picks the
 * new group, and going on to step 3 prepares a server job whose course lines are edited there
 * before the job is executed. The first two frames report changes through OnChange, so that the
 * wizard can enable its buttons. One job id is kept for the whole run and cleaned by a new Init or
 * by closing.
 */
#include "Frmdkowisseladmgroep.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkowisseladmgroepregels.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Dkowisseladmgroepregels;

namespace {

constexpr auto cLeerlingProvider = "DSPDKOWisselAdmgroepLeerling";
constexpr auto cOudeLBProvider = "DSPDKOWisselAdmgroepOudeLB";
constexpr auto cAdmgroepProvider = "DSPDKOWisselAdmgroepIngAdmgroep";
constexpr auto cVorigeProvider = "DSPDKOWisselAdmgroepVorigeLoopbanen";
constexpr auto cNieuweProvider = "DSPDKOWisselAdmgroepNieuweLoopbanen";
constexpr auto cVakProvider = "DSPDKOWisselAdmgroepSelectVak";
constexpr auto cVestigingProvider = "DSPSelectVPPerIS";
constexpr auto cKlasProvider = "DSPSelectDKOKlas";
constexpr auto cLeerkrachtProvider = "DSPSelectPersoneelInPeriode";
// Preparing, adopting, executing and cleaning all name this job, together with the same job id.
constexpr int cJobWisselAdmgroep = 421;

// The trim turns a row without a person into an empty text instead of a single space, and drops
// the space when one of the names is missing.
QString Naam(TDataSet& d, const char* naam, const char* voornaam)
{
    return (d.FieldByName(S(naam))->AsString() + S(" ") + d.FieldByName(S(voornaam))->AsString()).trimmed();
}

// Closes the list before setting its parameters, so that the new values are used by a fresh fetch
// and no rows of the previous pupil, school or job remain.
void Heropen(TQumoClientDataSet* lijst, const QList<std::pair<const char*, QVariant>>& params)
{
    lijst->Close();
    for (const auto& [naam, waarde] : params)
        lijst->ParamByName(S(naam))->SetValue(waarde);
    lijst->Open();
}

// Gives -1 both for a field that does not exist and for a null one. Callers test for a value above
// 0, so -1 reads as "nothing chosen".
int Geheel(const TDataSet& d, const char* veld)
{
    const TField* f = d.FindField(S(veld));
    return f == nullptr || f->IsNull() ? -1 : f->AsInteger();
}

} // namespace

// --- the title frames ----------------------------------------------------------------------

TDKOWisselAdmgroepTitelFrame::TDKOWisselAdmgroepTitelFrame(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    // Only a placeholder: ToonStap replaces it with the title of the current step.
    LTitel = new QLabel(S("Wissel administratieve groep stap ?  -  ?"), this);
    LTitel->setObjectName(S("LTitel"));
    QFont font = LTitel->font();
    font.setBold(true);
    LTitel->setFont(font);
    layout->addWidget(LTitel, 1);
}

TDKOWisselAdmgroepFrame::TDKOWisselAdmgroepFrame(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Titel = new TDKOWisselAdmgroepTitelFrame(this);
    layout->addWidget(Titel);
    auto* rij = new QHBoxLayout;
    rij->addWidget(new QLabel(S("Leerling :"), this));
    LLeerling = new QLabel(this);
    LLeerling->setObjectName(S("LLeerling"));
    rij->addWidget(LLeerling, 1);
    rij->addWidget(new QLabel(S("Stamboeknummer :"), this));
    LStamboeknummer = new QLabel(this);
    LStamboeknummer->setObjectName(S("LStamboeknummer"));
    rij->addWidget(LStamboeknummer);
    layout->addLayout(rij);
}

// --- step 1 --------------------------------------------------------------------------------

TDKOWisselAdmgroepOudeFrame::TDKOWisselAdmgroepOudeFrame(QWidget* parent)
    : QWidget(parent)
{
    CDSOudeLoopbanen = FData.CreateClientDataSet(S(cOudeLBProvider), S("CDSOudeLoopbanen"));
    // Joins the two name columns for the grid; AfterOpen hides the separate ones.
    CDSOudeLoopbanen->AddCalcField(S("PS_VOLLEDIGENAAM"), TFieldType::ftString, 100);
    CDSOudeLoopbanen->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("PS_VOLLEDIGENAAM"))->SetAsString(Naam(d, "PS_NAAM", "PS_VOORNAAM"));
    };
    CDSOudeLoopbanen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"IV_NAAMGEBRUIKER", "Ingericht vak"}, {"KL_OMSCHRIJVING", "Klas"},
                            {"VP_NAAM", "Vestigingsplaats"}, {"PS_VOLLEDIGENAAM", "Leerkracht"},
                            {"DKB_VAN", "Van"}, {"DKB_TOT", "Tot"}});
        d.HideFields({"DKB_ID", "IV_ID", "IV_CODE", "KL_ID", "KL_CODE", "PS_ID", "PS_CODE", "PS_NAAM", "PS_VOORNAAM",
                      "VP_ID", "VP_CODE"});
    };
    auto* layout = new QVBoxLayout(this);
    auto* velden = new QFormLayout;
    LGroep = new QLabel(this);
    LGroep->setObjectName(S("LGroep"));
    velden->addRow(S("Administratieve groep :"), LGroep);
    LSectie = new QLabel(this);
    LSectie->setObjectName(S("LSectie"));
    velden->addRow(S("Sectie :"), LSectie);
    EWisseldatum = Named<QLineEdit>(S("EWisseldatum"), this);
    EWisseldatum->setPlaceholderText(S("dd/mm/jjjj"));
    // Each keystroke lets the wizard judge the date again. OnChange may still be empty, since the
    // wizard attaches it after this constructor has finished.
    connect(EWisseldatum, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
    velden->addRow(S("Datum wissel"), EWisseldatum);
    layout->addLayout(velden);
    FGrid = Named<TQumoDBgrid>(S("GROudeLoopbanen"), this);
    FGrid->SetDataSource(FData.CreateDataSource(CDSOudeLoopbanen));
    layout->addWidget(FGrid, 1);
}

// Keeps the verification date for DatumGeldig, which needs it to judge the date of the switch. It
// does not call OnChange, so the caller has to refresh the buttons afterwards.
void TDKOWisselAdmgroepOudeFrame::Laden(int dkvID, const QVariant& verificatieOp, const QString& groep,
                                        const QString& sectie)
{
    fdkvid = dkvID;
    fverificatieop = verificatieOp;
    Heropen(CDSOudeLoopbanen, {{"DKV_ID", dkvID}});
    LGroep->setText(groep);
    LSectie->setText(sectie);
}

// Tries the patterns in turn and takes the first that gives a real date: 01/09/2024 and 1-9-2024
// both mean 1 September 2024. Empty text, a half-typed date or 31/02/2024 gives an invalid date,
// which callers must be ready for.
QDate TDKOWisselAdmgroepOudeFrame::Wisseldatum() const
{
    const QString tekst = EWisseldatum->text().trimmed();
    for (const char* formaat : {"dd/MM/yyyy", "d/M/yyyy", "dd-MM-yyyy", "d-M-yyyy"}) {
        const QDate datum = QDate::fromString(tekst, S(formaat));
        if (datum.isValid())
            return datum;
    }
    return {};
}

bool TDKOWisselAdmgroepOudeFrame::DatumGeldig() const
{
    // A verification date of 30 December 1899 or earlier counts as empty, just like null, so it
    // does not set the flag. A date of 15 October 2024 does set it.
    const bool oktober = !fverificatieop.isNull() && fverificatieop.toDateTime().isValid() &&
                         fverificatieop.toDateTime().date() > QDate(1899, 12, 30);
    return WisseldatumGeldig(Wisseldatum(), Adminprefs::WerkJaar(), oktober);
}

// --- step 2 --------------------------------------------------------------------------------

TDKOWisselAdmgroepNieuweFrame::TDKOWisselAdmgroepNieuweFrame(QWidget* parent)
    : QWidget(parent)
{
    CDSAdmgroepen = FData.CreateClientDataSet(S(cAdmgroepProvider), S("CDSAdmgroepen"));
    CDSAdmgroepen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"AG_OMSCHRIJVING", "Administratieve groep"}, {"GRAADCODE", "Graad"},
                            {"LEERJAARCODE", "Jaar"}, {"SECTIEOMSCHRIJVING", "Sectie"}});
        d.HideFields({"IAG_ID", "AG_ID", "AG_CODE", "GRAADOMSCHRIJVING", "LEERJAAROMSCHRIJVING", "SECTIECODE"});
    };
    // Keeps fagid equal to the current row, because the wizard reads fagid and not the dataset. An
    // empty list gives -1, which keeps the next button disabled.
    CDSAdmgroepen->AfterScroll = [this](TDataSet& d) {
        fagid = d.IsEmpty() ? -1 : Geheel(d, "AG_ID");
        if (OnChange)
            OnChange();
    };
    auto* layout = new QVBoxLayout(this);
    auto* zoek = new QHBoxLayout;
    auto* label = new QLabel(S("&Zoek"), this);
    EZoek = Named<QLineEdit>(S("EZoek"), this);
    label->setBuddy(EZoek);
    // The search goes through RunUserAction, as the wizard's buttons go through Guarded, because
    // Qt does not support exceptions that leave a slot.
    connect(EZoek, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        TQumoForm::RunUserAction([this, tekst] { Zoek(tekst); });
    });
    zoek->addWidget(label);
    zoek->addWidget(EZoek, 1);
    layout->addLayout(zoek);
    GRAdmgroepen = new TQumoDBgrid(this);
    GRAdmgroepen->setObjectName(S("GRAdmgroepen"));
    GRAdmgroepen->SetDataSource(FData.CreateDataSource(CDSAdmgroepen));
    layout->addWidget(GRAdmgroepen, 1);
}

// Forgets the earlier choice before fetching, so that a failed fetch cannot leave a group of
// another pupil selected. The search text survives from an earlier visit and is applied again to
// the new rows.
void TDKOWisselAdmgroepNieuweFrame::Laden(int dkvID, int isID, int domeinID)
{
    fdkvid = dkvID;
    fisid = isID;
    fDomeinid = domeinID;
    fagid = -1;
    Heropen(CDSAdmgroepen, {{"IS_ID", isID}, {"Domein_id", domeinID}, {"werkdatum", Adminprefs::WerkDatum().date()}});
    Zoek(EZoek->text());
}

// Filters on a part of the description, ignoring case: "pia" finds "Piano 1". The rows are
// filtered locally, without a new fetch.
void TDKOWisselAdmgroepNieuweFrame::Zoek(const QString& tekst)
{
    if (!CDSAdmgroepen->Active())
        return;
    const QString gezocht = tekst.trimmed().toLower();
    // The text is captured by value because the filter function lives on after this call has
    // returned.
    CDSAdmgroepen->OnFilterRecord = [gezocht](TDataSet& d, bool& accept) {
        accept = gezocht.isEmpty() || d.FieldByName(S("AG_OMSCHRIJVING"))->AsString().toLower().contains(gezocht);
    };
    // Switching the filter off first makes the list judge its rows again with the new text, also
    // when a filter was already on. An empty search leaves it off.
    CDSAdmgroepen->SetFiltered(false);
    CDSAdmgroepen->SetFiltered(!gezocht.isEmpty());
    CDSAdmgroepen->First();
    // Set here as well, so that the choice does not depend on a scroll event when the search
    // leaves no rows. Any search moves the choice to the first match.
    fagid = CDSAdmgroepen->IsEmpty() ? -1 : Geheel(*CDSAdmgroepen, "AG_ID");
    if (OnChange)
        OnChange();
}

// --- step 3 --------------------------------------------------------------------------------

TDKOWisselAdmgroepLoopbanenFrame::TDKOWisselAdmgroepLoopbanenFrame(QWidget* parent)
    : QWidget(parent)
{
    CDSVorigeLoopbanen = FData.CreateClientDataSet(S(cVorigeProvider), S("CDSVorigeLoopbanen"));
    CDSNieuweLoopbanen = FData.CreateClientDataSet(S(cNieuweProvider), S("CDSNieuweLoopbanen"));
    CDSNieuweLoopbanen->SetIDField(S("J_ID"));
    CDSSelectVak = FData.CreateClientDataSet(S(cVakProvider), S("CDSSelectVak"));
    CDSSelectVestiging = FData.CreateClientDataSet(S(cVestigingProvider), S("CDSSelectVestiging"));
    CDSSelectKlas = FData.CreateClientDataSet(S(cKlasProvider), S("CDSSelectKlas"));
    CDSSelectLeerkracht = FData.CreateClientDataSet(S(cLeerkrachtProvider), S("CDSSelectLeerkracht"));
    CDSVorigeLoopbanen->AddCalcField(S("GROEP"), TFieldType::ftString, 120);
    CDSVorigeLoopbanen->AddCalcField(S("PS_LEERKRACHT"), TFieldType::ftString, 100);
    // The same group text is built for the old and the new lines, from the count and the
    // description, so that the two grids can be compared.
    CDSVorigeLoopbanen->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("GROEP"))->SetAsString(
            Groep(d.FieldByName(S("AANTAL"))->AsInteger(), d.FieldByName(S("DVG_OMSCHRIJVING"))->AsString()));
        d.FieldByName(S("PS_LEERKRACHT"))->SetAsString(Naam(d, "PS_NAAM", "PS_VOORNAAM"));
    };
    CDSVorigeLoopbanen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"GROEP", "Groep"}, {"IV_NAAMGEBRUIKER", "Vak"}, {"VP_NAAM", "Vestiging"},
                            {"KL_CODE", "Klas"}, {"PS_LEERKRACHT", "Leerkracht"}});
        d.HideFields({"DKB_ID", "DVG_ID", "DVG_OMSCHRIJVING", "AANTAL", "IV_ID", "IV_CODE", "VP_ID", "VP_CODE", "KL_ID",
                      "KL_OMSCHRIJVING", "PS_ID", "PS_CODE", "PS_NAAM", "PS_VOORNAAM"});
    };
    CDSSelectLeerkracht->AddCalcField(S("PS_LEERKRACHT"), TFieldType::ftString, 100);
    CDSSelectLeerkracht->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("PS_LEERKRACHT"))->SetAsString(Naam(d, "PS_NAAM", "PS_VOORNAAM"));
    };
    CDSNieuweLoopbanen->AddCalcField(S("GROEP"), TFieldType::ftString, 120);
    CDSNieuweLoopbanen->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("GROEP"))->SetAsString(
            Groep(d.FieldByName(S("AANTAL"))->AsInteger(), d.FieldByName(S("DVG_OMSCHRIJVING"))->AsString()));
    };
    CDSNieuweLoopbanen->AfterOpen = [](TDataSet& d) {
        d.SetDisplayLabels({{"GROEP", "Groep"}, {"IV_NAAMGEBRUIKER", "Vak"}, {"VP_NAAM", "Vestiging"},
                            {"KL_CODE", "Klas"}, {"PS_NAAM", "Leerkracht"}, {"J_BOOLEAN1", "Vrijgesteld"},
                            {"J_BOOLEAN2", "Opnemen"}});
        // The J_ columns are general job columns and mostly hold ids. The grid shows the matching
        // names instead, and the edit boxes under it change the ids.
        d.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3",
                      "J_INTEGER4", "J_INTEGER5", "J_INTEGER6", "J_INTEGER7", "J_INTEGER8", "DVG_CODE",
                      "DVG_OMSCHRIJVING", "AANTAL", "MINVAKKEN", "IV_CODE", "VP_CODE", "PS_VOORNAAM"});
    };
    // The handler uses edit boxes that are created further down. That works because the dataset is
    // not opened before Laden, when the constructor is done.
    CDSNieuweLoopbanen->AfterScroll = [this](TDataSet&) { RegelsToepassen(); };
    FDSNieuw = FData.CreateDataSource(CDSNieuweLoopbanen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Vorige loopbanen :"), this));
    auto* vorige = Named<TQumoDBgrid>(S("GRVorigeLoopbanen"), this);
    vorige->SetDataSource(FData.CreateDataSource(CDSVorigeLoopbanen));
    layout->addWidget(vorige, 1);
    layout->addWidget(new QLabel(S("Nieuwe loopbanen :"), this));
    GRNieuweLoopbanen = Schermdelen::Grid(this, "GRNieuweLoopbanen", FDSNieuw);
    layout->addWidget(GRNieuweLoopbanen, 1);
    auto* velden = new QFormLayout;
    // Binds a lookup to a column of the current new line and adds it to the form. The calls below
    // fix the meaning of the numbered columns: J_INTEGER3 is the subject, 4 the location, 5 the
    // class and 6 the teacher, while J_INTEGER2 holds the subject's group and is not editable
    // here.
    const auto lookup = [&](const char* naam, const char* tekst, const char* veld, TQumoClientDataSet* lijst,
                            const char* id, const char* toon) {
        auto* l = Schermdelen::Keuze(this, naam, lijst, id, toon);
        l->Bind(FDSNieuw, S(veld));
        velden->addRow(S(tekst), l);
        return l;
    };
    LUVak = lookup("LUVak", "Vak", "J_INTEGER3", CDSSelectVak, "IV_ID", "IV_NAAMGEBRUIKER");
    LUVestiging = lookup("LUVestiging", "Vestiging", "J_INTEGER4", CDSSelectVestiging, "VP_ID", "VP_NAAM");
    LUKlas = lookup("LUKlas", "Klas", "J_INTEGER5", CDSSelectKlas, "KL_ID", "KL_CODE");
    LULeerkracht = lookup("LULeerkracht", "Leerkracht", "J_INTEGER6", CDSSelectLeerkracht, "PS_ID", "PS_LEERKRACHT");
    // The lists of a line: the subjects of its group, the classes of its
    // location, the class's own teacher.
    LUVak->OnDropDown = [this](qint64&) {
        CDSSelectVak->SetFilter(VakFilter(CDSNieuweLoopbanen->FieldByName(S("J_INTEGER2"))->Value()));
        CDSSelectVak->SetFiltered(true);
    };
    LUKlas->OnDropDown = [this](qint64&) {
        CDSSelectKlas->SetFilter(KlasFilter(CDSNieuweLoopbanen->FieldByName(S("J_INTEGER4"))->Value()));
        CDSSelectKlas->SetFiltered(true);
    };
    // Looks up the teacher of the line's class and then checks whether that teacher is in the list
    // for the date of the switch. A class with PS_ID 12 gives titularis 12, and inLijst is true
    // only if teacher 12 is listed; no class, or a class without a teacher, gives -1 and false. An
    // empty filter text means that the whole list is shown.
    LULeerkracht->OnDropDown = [this](qint64&) {
        const QVariant klas = CDSNieuweLoopbanen->FieldByName(S("J_INTEGER5"))->Value();
        int titularis = -1;
        if (!klas.isNull() && CDSSelectKlas->Locate(S("KL_ID"), klas))
            titularis = Geheel(*CDSSelectKlas, "PS_ID");
        const bool inLijst = titularis > 0 && CDSSelectLeerkracht->Locate(S("PS_ID"), titularis);
        const QString filter = LeerkrachtFilter(titularis, inLijst);
        CDSSelectLeerkracht->SetFilter(filter);
        CDSSelectLeerkracht->SetFiltered(!filter.isEmpty());
    };
    // A filter holds only while its list is open. Left on, the class filter of one line could hide
    // the class that the teacher list looks up for another line.
    for (TQumoLookupEdit* l : {LUVak, LUKlas, LULeerkracht})
        l->OnCloseUp = [this] { FiltersOpheffen(); };
    CBVrijgesteld = new TQumoDBCheckBox(this);
    CBVrijgesteld->setObjectName(S("CBVrijgesteld"));
    CBVrijgesteld->setText(S("Vrijgesteld"));
    // The job line stores these choices as "+" and "-", not as true and false.
    CBVrijgesteld->SetValueChecked(S("+"));
    CBVrijgesteld->SetValueUnchecked(S("-"));
    CBVrijgesteld->Bind(FDSNieuw, S("J_BOOLEAN1"));
    CBOpnemen = new TQumoDBCheckBox(this);
    CBOpnemen->setObjectName(S("CBOpnemen"));
    CBOpnemen->setText(S("Opnemen"));
    CBOpnemen->SetValueChecked(S("+"));
    CBOpnemen->SetValueUnchecked(S("-"));
    CBOpnemen->Bind(FDSNieuw, S("J_BOOLEAN2"));
    auto* vakjes = new QHBoxLayout;
    vakjes->addWidget(CBVrijgesteld);
    vakjes->addWidget(CBOpnemen);
    vakjes->addStretch(1);
    velden->addRow(QString(), vakjes);
    layout->addLayout(velden);
}

// Fills the step for a job that has already been prepared, since the new lines are fetched by its
// job id. The choice lists are opened before the lines, so that the bound lookups can find their
// texts as soon as a line appears.
void TDKOWisselAdmgroepLoopbanenFrame::Laden(int agID, int isID, int dkvID, const QDate& wisseldatum, int jobID)
{
    fagid = agID;
    fisid = isID;
    fdkvid = dkvID;
    fwisseldatum = wisseldatum;
    fjobid = jobID;
    // A filter left from an earlier visit must not limit the lists that are fetched now.
    FiltersOpheffen();
    Heropen(CDSSelectVak, {{"IS_ID", isID}});
    Heropen(CDSSelectVestiging, {{"IS_ID", isID}});
    // The classes are those of the school year in which the switch falls, which may differ from
    // the current one. The teachers are asked for a period of one day, the date of the switch
    // itself.
    Heropen(CDSSelectKlas, {{"IS_ID", isID}, {"SJ_ID", Dbchecks::GetSchooljaarIDFrom(wisseldatum)}});
    Heropen(CDSSelectLeerkracht, {{"IS_ID", isID}, {"BeginDatum", wisseldatum}, {"EindDatum", wisseldatum}});
    Heropen(CDSVorigeLoopbanen, {{"DKV_ID", dkvID}});
    Heropen(CDSNieuweLoopbanen, {{"J_JOBID", jobID}});
    // Called explicitly so that the edit boxes are also set right, here disabled, when the job has
    // no lines.
    RegelsToepassen();
}

// Enables the edit boxes according to the current new line. Group and location stay null without a
// line, and every test starts with rij, so no field is read from a closed or empty dataset.
void TDKOWisselAdmgroepLoopbanenFrame::RegelsToepassen()
{
    const bool rij = CDSNieuweLoopbanen->Active() && !CDSNieuweLoopbanen->IsEmpty();
    const QVariant groep = rij ? CDSNieuweLoopbanen->FieldByName(S("J_INTEGER2"))->Value() : QVariant();
    const QVariant vestiging = rij ? CDSNieuweLoopbanen->FieldByName(S("J_INTEGER4"))->Value() : QVariant();
    CBOpnemen->setEnabled(rij && !OpnemenAlleenLezen(CDSNieuweLoopbanen->FieldByName(S("MINVAKKEN"))->AsInteger()));
    LUVak->setEnabled(rij && VakBewerkbaar(groep));
    LUKlas->setEnabled(rij && KlasBewerkbaar(groep, vestiging));
    LUVestiging->setEnabled(rij);
    LULeerkracht->setEnabled(rij);
    CBVrijgesteld->setEnabled(rij);
}

// Posts a change that is still pending in the current line. Without it, the last edit would be
// missing when the job is executed or the step is left; in browse state it does nothing.
void TDKOWisselAdmgroepLoopbanenFrame::Bewaren()
{
    if (CDSNieuweLoopbanen->State() == dsEdit || CDSNieuweLoopbanen->State() == dsInsert)
        CDSNieuweLoopbanen->Post();
}

// The location list is left out because it is never filtered.
void TDKOWisselAdmgroepLoopbanenFrame::FiltersOpheffen()
{
    for (TQumoClientDataSet* lijst : {CDSSelectVak, CDSSelectKlas, CDSSelectLeerkracht}) {
        lijst->SetFiltered(false);
        lijst->SetFilter(QString());
    }
}

// --- the wizard ----------------------------------------------------------------------------

TDKOWisselAdmgroepForm::TDKOWisselAdmgroepForm(QWidget* parent)
    : TQumoForm(parent)
{
    SetCaption(S("DKO Leerlingen wissel administratieve  groep"));
    SetTabCaption(S("Wissel administratieve groep"));
    // The pupil's text is calculated from the name, the birth date and the work date; Init shows
    // it in the heading above all steps.
    CDSLeerling = CreateClientDataSet(S(cLeerlingProvider), S("CDSLeerling"));
    CDSLeerling->AddCalcField(S("LL_LEERLING"), TFieldType::ftString, 120);
    CDSLeerling->OnCalcFields = [](TDataSet& d) {
        d.FieldByName(S("LL_LEERLING"))
            ->SetAsString(LeerlingTekst(d.FieldByName(S("LL_NAAM"))->AsString(), d.FieldByName(S("LL_VOORNAAM"))->AsString(),
                                        d.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate(), Adminprefs::WerkDatum().date()));
    };

    auto* layout = new QVBoxLayout(this);
    Kop = new TDKOWisselAdmgroepFrame(this);
    layout->addWidget(Kop);
    PCStappen = Named<QTabWidget>(S("PCStappen"), this);
    // With the tab bar hidden, the user can change steps only through the buttons, and these load
    // a frame before it is shown.
    PCStappen->tabBar()->hide();
    OudeFrame = new TDKOWisselAdmgroepOudeFrame(PCStappen);
    NieuweFrame = new TDKOWisselAdmgroepNieuweFrame(PCStappen);
    LoopbanenFrame = new TDKOWisselAdmgroepLoopbanenFrame(PCStappen);
    PCStappen->addTab(OudeFrame, S("Oude groep"));
    PCStappen->addTab(NieuweFrame, S("Nieuwe groep"));
    PCStappen->addTab(LoopbanenFrame, S("Loopbanen"));
    layout->addWidget(PCStappen, 1);
    // Attached before the first ToonStap, but the buttons these handlers use are made only below;
    // nothing may change in the frames in between.
    OudeFrame->OnChange = [this] { KnoppenBijwerken(); };
    NieuweFrame->OnChange = [this] { KnoppenBijwerken(); };

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    BVorige = Named<QPushButton>(S("BVorige"), S("Vo&rige"), this);
    BVolgende = Named<QPushButton>(S("BVolgende"), S("Vol&gende"), this);
    BAnnuleren = Named<QPushButton>(S("BAnnuleren"), S("&Annuleren"), this);
    connect(BVorige, &QPushButton::clicked, this, Guarded([this] { Vorige(); }));
    connect(BVolgende, &QPushButton::clicked, this, Guarded([this] { Volgende(); }));
    connect(BAnnuleren, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    for (QPushButton* knop : {BVorige, BVolgende, BAnnuleren})
        knoppen->addWidget(knop);
    layout->addLayout(knoppen);
    ToonStap(1);
}

// Starts the wizard for one verification record and can be called again for another. It raises an
// error when the record does not exist, before any frame is filled.
void TDKOWisselAdmgroepForm::Init(int dkvID, int isID)
{
    // Comes before the new ids are stored: a job prepared for the previous pupil is cleaned with
    // the data it was prepared with.
    JobOpruimen();
    fdkvid = dkvID;
    fisid = isID;
    Heropen(CDSLeerling, {{"DKV_ID", dkvID}});
    if (CDSLeerling->IsEmpty())
        Qumoutils::RaiseClientError(S("Interne fout: verificatierecord niet gevonden"));
    Kop->LLeerling->setText(CDSLeerling->FieldByName(S("LL_LEERLING"))->AsString());
    Kop->LStamboeknummer->setText(CDSLeerling->FieldByName(S("IU_STAMBOEKNUMMER"))->AsString());
    // A date typed for the previous pupil must not carry over. The button state that follows from
    // this is provisional, since the new verification date is set only by Laden; ToonStap settles
    // it at the end.
    OudeFrame->EWisseldatum->clear();
    OudeFrame->Laden(dkvID, CDSLeerling->FieldByName(S("DKV_VERIFICATIEOP1"))->Value(),
                     CDSLeerling->FieldByName(S("AG_OMSCHRIJVING"))->AsString(),
                     CDSLeerling->FieldByName(S("SECTIE"))->AsString());
    ToonStap(1);
}

// The visible tab is the only record of the current step; tabs count from 0 and steps from 1.
int TDKOWisselAdmgroepForm::Stap() const { return PCStappen->currentIndex() + 1; }

// The tab has to change first, because KnoppenBijwerken asks Stap which step it is dealing with.
// On step 3 the next button becomes the one that executes the job.
void TDKOWisselAdmgroepForm::ToonStap(int stap)
{
    PCStappen->setCurrentIndex(stap - 1);
    Kop->Titel->LTitel->setText(StapTitel(stap));
    BVolgende->setText(stap == 3 ? S("Uitvoeren") : S("Vol&gende"));
    KnoppenBijwerken();
}

// Step 1 needs a valid date and step 2 a chosen group. Step 3 sets no condition of its own, so the
// button is always enabled there.
void TDKOWisselAdmgroepForm::KnoppenBijwerken()
{
    const int stap = Stap();
    BVorige->setEnabled(stap > 1);
    if (stap == 1)
        BVolgende->setEnabled(OudeFrame->DatumGeldig());
    else if (stap == 2)
        BVolgende->setEnabled(NieuweFrame->fagid > 0);
    else
        BVolgende->setEnabled(true);
}

// Repeats the tests behind the button state before acting. The next step is loaded before it is
// shown, so an error while loading leaves the wizard on the step where it was.
void TDKOWisselAdmgroepForm::Volgende()
{
    switch (Stap()) {
    case 1:
        if (!OudeFrame->DatumGeldig())
            return;
        NieuweFrame->Laden(fdkvid, fisid, CDSLeerling->FieldByName(S("AG_DKODOMEIN_FKP"))->AsInteger());
        ToonStap(2);
        break;
    case 2:
        if (NieuweFrame->fagid <= 0)
            return;
        // Runs each time step 2 is left forwards, also after a return from step 3, because the
        // date or the group may have changed.
        Voorbereiden();
        ToonStap(3);
        break;
    default:
        Uitvoeren();
        break;
    }
}

// Posts a pending line before leaving step 3. The prepared job is left in place; Voorbereiden
// deals with it when the user goes forward again.
void TDKOWisselAdmgroepForm::Vorige()
{
    if (Stap() == 3)
        LoopbanenFrame->Bewaren();
    if (Stap() > 1)
        ToonStap(Stap() - 1);
}

// The values go by position: date, verification record, new group, school. A change in this order
// has to be matched by the server's job.
QVariant TDKOWisselAdmgroepForm::JobData() const
{
    return CreateJobData({OudeFrame->Wisseldatum(), fdkvid, NieuweFrame->fagid, fisid});
}

// The first time a new job id is fetched; later visits reuse it after cleaning what was prepared
// before.
void TDKOWisselAdmgroepForm::Voorbereiden()
{
    const bool opnieuw = fjobid > 0;
    // Cleaning uses the fjobdata of the previous preparation, so it must come before that member
    // is replaced with the present choices.
    if (opnieuw)
        CleanJob(cJobWisselAdmgroep, fjobid, fjobdata);
    else
        fjobid = GetJobID();
    fjobdata = JobData();
    PrepareJob(cJobWisselAdmgroep, fjobid, fjobdata);
    // The same id, cleaned again when the wizard closes.
    if (opnieuw)
        AdoptJob(cJobWisselAdmgroep, fjobid, fjobdata);
    // Comes last, because the new lines can be fetched only once the job has been prepared.
    LoopbanenFrame->Laden(NieuweFrame->fagid, fisid, fdkvid, OudeFrame->Wisseldatum(), fjobid);
}

// The pending line is posted first, so that the job works with what the user sees. If the job
// raises an error, neither the message nor mrOk is reached and the wizard stays open on step 3.
void TDKOWisselAdmgroepForm::Uitvoeren()
{
    LoopbanenFrame->Bewaren();
    fjobdata = JobData();
    ExecuteJob(cJobWisselAdmgroep, fjobid, fjobdata);
    Qumodlg::QumoMessage(S("Wissel administratieve groep met succes uitgevoerd"));
    SetModalResult(mrOk);
}

// Resetting the id makes a second call harmless, for instance closing after a fresh Init. If the
// cleaning raises an error, the id is kept and a later call tries again.
void TDKOWisselAdmgroepForm::JobOpruimen()
{
    if (fjobid > 0)
        CleanJob(cJobWisselAdmgroep, fjobid, fjobdata);
    fjobid = -1;
}

// Covers every way of closing the window in which a job id is still set, also after Uitvoeren,
// which does not reset it.
void TDKOWisselAdmgroepForm::closeEvent(QCloseEvent* event)
{
    RunUserAction([this] { JobOpruimen(); });
    TQumoForm::closeEvent(event);
}
