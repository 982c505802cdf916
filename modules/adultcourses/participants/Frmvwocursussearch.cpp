/*
 * Searches classes by institution, period, location, lesson days and a free text, and lists the
 * hits in a grid that leads on to the class screen. Choosing an institution sets the state the
 * rest depends on: it clears the location, reads the locations of that institution and decides,
 * with the two dates, whether searching is possible. One action carries that permission for the
 * button, the Enter key and the search itself. The search turns the controls into query
 * parameters, where each optional criterion has a value that stands for "not chosen".
 */
#include "Frmvwocursussearch.h"

#include "Pickerbasis.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cKlassen = "DSPIWVWOZoekCursus";
constexpr auto cInstellingen = "DSPBrowseVWOInstellingen";
constexpr auto cVestigingen = "DSPSelectVPPerIS";
constexpr auto cFicheKlas = "TVWOFicheKlasForm";

constexpr const char* cDagen[] = {"Ma", "Di", "Wo", "Do", "Vr", "Za", "Zo"};
constexpr const char* cDelen[] = {"VM", "NM", "AV"};

// The search text as a filter takes it: trimmed, cut and in capitals.
QString Filter(const QString& text, int length)
{
    // Trimming comes before cutting, so that leading spaces do not use up the length: "  engels "
    // with length 150 gives "ENGELS". Empty text stays empty.
    return text.trimmed().left(length).toUpper();
}

} // namespace

TVWOCursusSearchForm::TVWOCursusSearchForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Zoeken Cursussen"));
    SetTabCaption(S("Cursus zoeken"));
    SetGroup(S("Zoeken"));

    FKlassen = CreateClientDataSet(S(cKlassen), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    TDataSource* source = CreateDataSource(FKlassen);
    SetMainDataSource(source);
    // All fields are hidden first and the wanted ones shown after that, so a column the server
    // adds later stays out of the grid until it is listed here. VWK_ID and
    // VWK_KALENDEROMSCHRIJVING have a title but remain hidden.
    FKlassen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VWK_ID", "Klas ID"},
                                  {"VWK_CODE", "Code klas"},
                                  {"VWK_OMSCHRIJVING", "Klas"},
                                  {"VWK_AANTAL", "aantal"},
                                  {"VWK_MAX", "Max aantal"},
                                  {"VWK_VAN", "Van"},
                                  {"VWK_TOT", "Tot"},
                                  {"VP_CODE", "Code vestiging"},
                                  {"VP_NAAM", "Vestiging"},
                                  {"VWK_KALENDEROMSCHRIJVING", "Kalender"},
                                  {"LK_CODE", "Lokaal"},
                                  {"LK_OMSCHRIJVING", "LokaalOmschrijving"},
                                  {"VWK_MAXPLAATSENDERDEN", "Max Aantal Derden"},
                                  {"VWK_AANTALPLAATSENDERDEN", "Aantal plaatsingen derden"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* field : {"VWK_CODE", "VWK_OMSCHRIJVING", "VWK_AANTAL", "VWK_MAX", "VWK_VAN", "VWK_TOT",
                                  "VP_CODE", "VP_NAAM", "LK_CODE", "LK_OMSCHRIJVING", "VWK_MAXPLAATSENDERDEN",
                                  "VWK_AANTALPLAATSENDERDEN"})
            dataSet.FieldByName(S(field))->SetVisible(true);
        dataSet.FieldByName(S("VWK_CODE"))->SetDisplayWidth(25);
        dataSet.FieldByName(S("VWK_OMSCHRIJVING"))->SetDisplayWidth(40);
        dataSet.SetIndexFieldNames(S("VWK_CODE"));
    };
    AddFormLink(S("klas"), S("&klas"), S(cFicheKlas), true);

    FInstellingen = CreateClientDataSet(S(cInstellingen), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    // The locations use the cached data set type because LeesVestigingen needs its RefreshCache.
    // The form takes over ownership, and FVestigingen only points to the object.
    FVestigingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cVestigingen)));
    FVestigingen->SetName(S("CDSVestigingen"));
    FVestigingen->SetReadOnly(true);

    auto* criteria = new QWidget(this);
    auto* grid = new QGridLayout(criteria);
    const auto row = [criteria, grid](int r, const char* caption, QWidget* field) {
        auto* label = Buddylabel::Label(S(caption), field, criteria);
        grid->addWidget(label, r, 0);
        grid->addWidget(field, r, 1);
    };
    FInstelling = Named<TQumoCustomLookupEdit>(S("LEInstelling"), criteria);
    FInstelling->SetSearchTitle(S("Instelling"));
    FInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    FVestiging = Named<TQumoCustomLookupEdit>(S("LEVestiging"), criteria);
    FVestiging->SetSearchTitle(S("Vestiging"));
    FVestiging->SetLookupDataSet(FVestigingen, S("VP_ID"), S("VP_CODE"));
    FBegindatum = Basescreens::DateBox(criteria, S("DEBegindatum"));
    FEinddatum = Basescreens::DateBox(criteria, S("DEEinddatum"));
    FZoek = Named<QLineEdit>(S("EZoek"), criteria);
    row(0, "&Instelling", FInstelling);
    row(1, "&Vestiging", FVestiging);
    row(2, "Begindatum", FBegindatum);
    row(3, "Einddatum", FEinddatum);
    row(4, "&Zoek", FZoek);

    auto* in = new QGroupBox(S("In"), criteria);
    auto* inLayout = new QHBoxLayout(in);
    const auto box = [in, inLayout](const char* name, const char* caption) {
        auto* check = Named<QCheckBox>(S(name), S(caption), in);
        inLayout->addWidget(check);
        return check;
    };
    FOpleiding = box("CBOpleiding", "Opleiding");
    FKlas = box("CBKlas", "Klas");
    FModule = box("CBModule", "Module");
    FStudiegebied = box("CBStudiegebied", "Studiegebied");
    FPersoneel = box("CBPersoneel", "Personeel");
    grid->addWidget(in, 5, 1);

    auto* dagen = new QGroupBox(S("Lesdagen"), criteria);
    auto* dagenLayout = new QGridLayout(dagen);
    for (int dag = 0; dag < 7; ++dag)
        dagenLayout->addWidget(new QLabel(S(cDagen[dag]), dagen), 0, dag + 1);
    for (int deel = 0; deel < 3; ++deel) {
        dagenLayout->addWidget(new QLabel(S(cDelen[deel]), dagen), deel + 1, 0);
        for (int dag = 0; dag < 7; ++dag) {
            // The object names join day and day part, such as CBMaVM for Monday morning. The array
            // is indexed by day part first and then by day, the reverse of the arguments of
            // DagdeelWaarde.
            auto* check = Named<QCheckBox>(S("CB%1%2").arg(S(cDagen[dag]), S(cDelen[deel])), dagen);
            dagenLayout->addWidget(check, deel + 1, dag + 1);
            FDagdelen[deel][dag] = check;
        }
    }
    // Spans rows 0 to 5 in the third column, beside the five criteria rows and the "In" box.
    grid->addWidget(dagen, 0, 2, 6, 1);
    grid->setColumnStretch(1, 1);

    FZoekActie = Named<QAction>(S("AZoeken"), S("&Zoeken"), this);
    connect(FZoekActie, &QAction::triggered, this, Guarded([this] { Zoeken(); }));
    FSluitActie = Named<QAction>(S("ASluiten"), S("&Sluiten"), this);
    connect(FSluitActie, &QAction::triggered, this, Guarded([this] { CloseForm(); }));
    auto* zoeken = Named<QPushButton>(S("BZoeken"), S("&Zoeken"), this);
    zoeken->setDefault(true);
    connect(zoeken, &QPushButton::clicked, FZoekActie, &QAction::trigger);
    // The button does not follow the action by itself, as it is only connected to trigger. This
    // link must exist before UpdateZoeken is called at the end of the constructor, or the button
    // would miss the starting state.
    connect(FZoekActie, &QAction::changed, zoeken, [this, zoeken] { zoeken->setEnabled(FZoekActie->isEnabled()); });
    auto* sluiten = Named<QPushButton>(S("BSluiten"), S("&Sluiten"), this);
    connect(sluiten, &QPushButton::clicked, FSluitActie, &QAction::trigger);
    connect(FZoek, &QLineEdit::returnPressed, FZoekActie, &QAction::trigger);

    FGrid = Named<TQumoDBgrid>(S("GKlassen"), this);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(source);
    FGrid->OnDblClick = Guarded([this] {
        // A double-click on a closed or empty list has no class to open and is ignored.
        if (FKlassen->Active() && !FKlassen->IsEmpty())
            OpenDefaultFormLink();
    });

    auto* knoppen = new QVBoxLayout();
    knoppen->addStretch();
    knoppen->addWidget(zoeken);
    knoppen->addWidget(sluiten);
    auto* top = new QHBoxLayout();
    top->addWidget(criteria, 1);
    top->addLayout(knoppen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FGrid, 1);
    resize(900, 600);

    FInstelling->OnChange = [this] { InstellingChanged(); };
    // The location is optional, so a change here does not touch the search action. Without a
    // choice FVPID is -1, which Zoeken translates.
    FVestiging->OnChange = [this] { FVPID = static_cast<int>(FVestiging->GetLookupID()); };
    // Reacts to each change of the text, so searching becomes possible as soon as both dates are
    // valid and stops when one no longer is.
    connect(FBegindatum, &QLineEdit::textChanged, this, [this] { UpdateZoeken(); });
    connect(FEinddatum, &QLineEdit::textChanged, this, [this] { UpdateZoeken(); });
    UpdateZoeken();
}

// Opens only the institutions; the locations wait until one is chosen. The AfterOpen hooks are set
// first, so that the very first opening already shows just the listed columns.
void TVWOCursusSearchForm::InitDataModule()
{
    FInstellingen->AfterOpen = [](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Nummer"}, {"IS_NAAMGEBRUIKER", "Naam"}});
        for (const char* field : {"IS_CODE", "SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"})
            dataSet.FieldByName(S(field))->SetVisible(true);
    };
    FVestigingen->AfterOpen = [](TDataSet& dataSet) {
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        dataSet.SetDisplayLabels({{"VP_CODE", "Code"}, {"VP_NAAM", "Naam"}});
        dataSet.FieldByName(S("VP_CODE"))->SetVisible(true);
        dataSet.FieldByName(S("VP_NAAM"))->SetVisible(true);
    };
    FInstellingen->Open();
}

int TVWOCursusSearchForm::DagdeelWaarde(int dag, int deel)
{
    // One bit for each day and day part, with seven bits to a part: Monday morning is 1 << 0 = 1,
    // Tuesday afternoon 1 << 8 = 256 and Sunday evening 1 << 20 = 1048576. The highest bit is 20,
    // which fits an int.
    return 1 << (dag + 7 * deel);
}

int TVWOCursusSearchForm::DagFilter() const
{
    int filter = 0;
    for (int deel = 0; deel < 3; ++deel)
        for (int dag = 0; dag < 7; ++dag)
            if (FDagdelen[deel][dag]->isChecked())
                filter += DagdeelWaarde(dag, deel);
    return filter;
}

void TVWOCursusSearchForm::UpdateZoeken()
{
    // An institution ID of 0 counts as chosen; only a negative one means none.
    FZoekActie->setEnabled(FISID >= 0 && FBegindatum->Date().isValid() && FEinddatum->Date().isValid());
}

void TVWOCursusSearchForm::InstellingChanged()
{
    const qint64 id = FInstelling->GetLookupID();
    // Locate also makes the found row the current one, and the two fields below are read from that
    // row. An ID that is not in the list is treated as no choice at all.
    if (id >= 0 && FInstellingen->Active() && FInstellingen->Locate(S("IS_ID"), id)) {
        FISID = static_cast<int>(id);
        FSCID = FInstellingen->FieldByName(S("SC_ID"))->AsInteger();
        FISFlags = FInstellingen->FieldByName(S("IS_FLAGS"))->AsInteger();
    } else {
        FISID = -1;
        FSCID = -1;
        FISFlags = 0;
    }
    // A location belongs to the institution it was chosen for.
    FVPID = -1;
    // FVPID is reset directly above and does not rely on the editor reporting this change. The
    // locations are read only afterwards, when FISID holds the new institution.
    FVestiging->SetLookupID(-1);
    LeesVestigingen();
    UpdateZoeken();
}

// Keeps the location list in step with FISID. FVPLijstIS remembers whose locations were read last,
// with -1 for nobody's, so that choosing the same institution again costs no new read.
void TVWOCursusSearchForm::LeesVestigingen()
{
    if (FISID < 0) {
        FVestigingen->Close();
        FVestigingen->ParamByName(S("IS_ID"))->Clear();
        FVPLijstIS = -1;
        return;
    }
    // The remembered ID counts only while the list is open, since a closed list has to be read
    // again even for the same institution.
    if (FVestigingen->Active() && FVPLijstIS == FISID)
        return;
    FVestigingen->Close();
    FVestigingen->ParamByName(S("IS_ID"))->SetValue(FISID);
    FVestigingen->Open();
    // A list cached before the institution had locations is read again.
    if (FVestigingen->IsEmpty())
        FVestigingen->RefreshCache();
    FVPLijstIS = FISID;
}

void TVWOCursusSearchForm::Zoeken()
{
    // Enter in the search field also leads here, so the permission is checked again instead of
    // relying on a disabled button.
    if (!FZoekActie->isEnabled())
        return;
    // The list is closed before its parameters change, and the Open below then runs the query with
    // the new values.
    FKlassen->Close();
    const auto zet = [this](const char* naam, const QVariant& waarde) {
        FKlassen->ParamByName(S(naam))->SetValue(waarde);
    };
    zet("IS_ID", FISID);
    zet("BEGINDATUM", FBegindatum->Date());
    zet("EINDDATUM", FEinddatum->Date());
    zet("VP_ID", FVPID);
    // Location 12 gives VP_ID 12 and FILTERVP 12; no location gives VP_ID -1 and FILTERVP 0.
    zet("FILTERVP", FVPID == -1 ? 0 : FVPID);
    const int dagen = DagFilter();
    // A separate switch tells whether days count: no ticks send 0 and 0, while Monday morning
    // alone sends 1 with mask 1.
    zet("FILTERDAGEN", dagen == 0 ? 0 : 1);
    zet("DAGFILTER", dagen);
    const QString tekst = FZoek->text();
    // The same text goes out once for each thing that can be searched, cut to a different length
    // each time. The tick boxes are sent as separate 0 or 1 switches, so the texts are filled even
    // when their box is not ticked.
    zet("KLASFILTER", Filter(tekst, 150));
    zet("KLASCODEFILTER", Filter(tekst, 25));
    zet("OPLFILTER", Filter(tekst, 100));
    zet("VOMSFILTER", Filter(tekst, 150));
    zet("VSGFILTER", Filter(tekst, 80));
    // Names of staff are compared in the form MakeSortName gives, with a wildcard on both sides so
    // that part of a name is enough. First name and surname parameters get the same pattern.
    const QString naam = S("%") + Dbchecks::MakeSortName(tekst.trimmed()) + S("%");
    zet("PSNFILTER", naam);
    zet("PSVNFILTER", naam);
    zet("FILTERKLAS", FKlas->isChecked() ? 1 : 0);
    zet("FILTEROPL", FOpleiding->isChecked() ? 1 : 0);
    zet("FILTERVOM", FModule->isChecked() ? 1 : 0);
    zet("FILTERVSG", FStudiegebied->isChecked() ? 1 : 0);
    zet("FILTERPS", FPersoneel->isChecked() ? 1 : 0);
    // These two parameters have no control on this screen and get the same -1 in each search.
    zet("VWK_ID", -1);
    zet("FilterOpleidingsgebied", -1);
    FKlassen->Open();
    // The focus moves to the grid only when there is something to pick; after an empty result it
    // stays where it was, so the criteria can be changed at once.
    if (!FKlassen->IsEmpty() && FGrid->isEnabled())
        FGrid->setFocus();
}
