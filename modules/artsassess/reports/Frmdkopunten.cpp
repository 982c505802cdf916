/*
 * Shows numeric points in an in-memory table with pupils as rows and criteria as columns, in a
 * class variant and a teacher variant that share one base form. Choosing an institution opens the
 * list of classes or teachers, and fetching then opens FPunten, whose rows Opbouwen turns into the
 * table FTabel that the grid displays. FGetoond separates the two states of the screen: choosing,
 * with the filters locked, and showing, with the choosers locked. The grid and the report file
 * both go through RijGetoond and RijTekst, so they hold the same rows and the same texts. A
 * variant supplies its parameters through ZetKeuzeParams and ZetPuntenParams and calls Inrichten
 * from its constructor.
 */
#include "Frmdkopunten.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkoevaluatieregels.h"
#include "Dkopunten.h"
#include "Newparts.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cInstellingenBrowser = "TDKOEvaluatieInstellingenForm";
constexpr auto cPeriodeType = "DKEP";
constexpr auto cRapportData = "Punten";
// The fields of the points table before the columns of the criteria.
constexpr int cVasteVelden = 4;
// Shared by the criterion columns of the table and the Punt field of the report, since RijTekst
// fills both with the same text.
constexpr int cVeldLengte = 12;

} // namespace

// Widgets and server datasets are not made here, because their providers and captions depend on
// the variant; Inrichten does that. What is the same for both variants is set up here: the table,
// its data source and the hook for the report.
TDKOPuntenBaseForm::TDKOPuntenBaseForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Leerling"));
    SetDefaultBrowserForm(S(cInstellingenBrowser));
    // The points table lives in memory only; the screen owns it.
    FTabel = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FTabel->SetName(S("TabelPunten"));
    FTabelBron = CreateDataSource(FTabel);
    SetMainDataSource(FTabelBron);
    // An empty file name tells the caller that there is no data: for a data name other than
    // "Punten", and while nothing is shown, when FPunten has no rows to write. Otherwise the name
    // is replaced by the path that was really written.
    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        if (dataName.compare(S(cRapportData), Qt::CaseInsensitive) != 0 || !FGetoond) {
            fileName.clear();
            return;
        }
        fileName = SchrijfRapportData(fileName);
    };
}

TDKOPuntenBaseForm::~TDKOPuntenBaseForm() = default;

// Must run before any other method that touches the widgets, as these pointers are null until
// then. The datasets come first because the lookup below is bound to FKeuzeLijst, and
// UpdateKnoppen comes last because it needs all the choosers, filters and the button.
void TDKOPuntenBaseForm::Inrichten(const char* keuzeLabel, const char* keuzeProvider, const char* keuzeVeld,
                                   const char* puntenProvider, bool perVak, const char* dataBestand)
{
    FPerVak = perVak;
    FDataBestand = S(dataBestand);
    FPunten = Basescreens::NewReadOnlyDataSet(*this, S(puntenProvider), S("CDSPunten"));
    FKeuzeLijst = Basescreens::NewReadOnlyDataSet(*this, S(keuzeProvider), S("CDSKeuze"));

    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    FInstelling = Schermdelen::Keuze(top, "LUInstelling", nullptr, "IS_ID", "IS_NAAMGEBRUIKER");
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    auto* instelling = Buddylabel::Label(S("&Instelling"), FInstelling->Editor(), top);
    form->addRow(instelling, FInstelling);

    auto* rij = new QHBoxLayout();
    FKeuze = Named<TQumoCustomLookupEdit>(S("LUKeuze"), top);
    // The key field decides what Keuze() returns: a PS_ID for the teacher variant, a KL_ID for the
    // class variant. ZetPuntenParams of the variant passes that ID on.
    FKeuze->SetLookupDataSet(FKeuzeLijst, perVak ? S("PS_ID") : S("KL_ID"), S(keuzeVeld));
    FKeuze->OnChange = [this] { UpdateKnoppen(); };
    FOphalen = Named<QToolButton>(S("BOphalen"), top);
    FOphalen->setText(S("&Ophalen"));
    connect(FOphalen, &QToolButton::clicked, this, Guarded([this] { OphalenOfLeegmaken(); }));
    rij->addWidget(FKeuze, 1);
    rij->addWidget(FOphalen);
    auto* keuze = Buddylabel::Label(S(keuzeLabel), FKeuze->Editor(), top);
    form->addRow(keuze, rij);

    FPeriode = Named<TQumoParamLookupCombo>(S("LUPeriode"), top);
    FPeriode->SetParamType(S(cPeriodeType));
    FPeriode->SetExcludedCodes({S(Dkoevaluatieregels::StandaardPeriode)});
    FPeriode->SetLookupID(-1);
    // Connected after the initial -1 is set, so building the form does not trigger a rebuild.
    connect(FPeriode, &QComboBox::currentIndexChanged, this, Guarded([this] { FilterGewijzigd(); }));
    auto* periode = Buddylabel::Label(S("&Periode"), FPeriode, top);
    form->addRow(periode, FPeriode);
    auto* vakjes = new QHBoxLayout();
    FAlleenTotaal = Named<QCheckBox>(S("CBAlleenTotaalLeerkracht"), S("Alleen &totaal leerkracht"), top);
    FToonUitgeschreven =
        Named<QCheckBox>(S("CBToonUitgeschrevenLeerlingen"), S("Toon &uitgeschreven leerlingen"), top);
    // One handler serves both boxes and the period, because RijGetoond reads the state of the
    // widgets anew for each row.
    for (QCheckBox* box : {FAlleenTotaal, FToonUitgeschreven}) {
        connect(box, &QCheckBox::toggled, this, Guarded([this] { FilterGewijzigd(); }));
        vakjes->addWidget(box);
    }
    vakjes->addStretch(1);
    form->addRow(vakjes);

    FGrid = Schermdelen::Grid(this, "GRPunten", FTabelBron);
    auto* legende = Named<QLabel>(S("LBLegende"), S("* = Punten tellen mee bij totaal leerkracht"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FGrid, 1);
    layout->addWidget(legende);
    resize(900, 560);
    UpdateKnoppen();
}

qint64 TDKOPuntenBaseForm::Instelling() const
{
    return FInstelling->GetLookupID();
}

qint64 TDKOPuntenBaseForm::Keuze() const
{
    return FKeuze->GetLookupID();
}

// InstellingGewijzigd is called directly, so the choice list matches the institution even if
// filling the lookup raised no change event.
void TDKOPuntenBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
    InstellingGewijzigd();
}

// The old choice is dropped because its ID came from the list of the previous institution. With no
// institution (-1) the list stays closed and, through UpdateKnoppen, fetching stays disabled.
void TDKOPuntenBaseForm::InstellingGewijzigd()
{
    FKeuzeLijst->Close();
    FKeuze->SetLookupID(-1);
    if (Instelling() != -1) {
        ZetKeuzeParams();
        FKeuzeLijst->Open();
    }
    UpdateKnoppen();
}

// While rows are shown the institution and the choice are locked, so Instelling() and Keuze() keep
// describing the rows on screen. The print parameters rely on this, and so does FilterGewijzigd,
// which reopens FPunten with the parameters set earlier. The button stays usable in that state
// because it then clears.
void TDKOPuntenBaseForm::UpdateKnoppen()
{
    FOphalen->setEnabled(FGetoond || Keuze() != -1);
    FInstelling->setEnabled(!FGetoond);
    FKeuze->setEnabled(!FGetoond);
    FPeriode->setEnabled(FGetoond);
    FAlleenTotaal->setEnabled(FGetoond);
    FToonUitgeschreven->setEnabled(FGetoond);
}

// One button does both jobs, depending on FGetoond.
void TDKOPuntenBaseForm::OphalenOfLeegmaken()
{
    if (FGetoond) {
        FPunten->Close();
        Leegmaken();
        FGetoond = false;
        FOphalen->setText(S("&Ophalen"));
    } else {
        if (Keuze() == -1)
            return;
        TCursorGuard wacht;
        FPunten->Close();
        ZetPuntenParams();
        FPunten->Open();
        Opbouwen();
        // Set after the table has been built, so an exception while opening or building leaves the
        // screen in its choosing state.
        FGetoond = true;
        FOphalen->setText(S("&Leegmaken"));
    }
    UpdateKnoppen();
}

// The filter determines which columns exist, not just which rows, so the table is emptied and
// built again. Before the first fetch there is nothing to rebuild; the new filter values are
// picked up when rows are fetched.
void TDKOPuntenBaseForm::FilterGewijzigd()
{
    if (!FGetoond)
        return;
    TCursorGuard wacht;
    FPunten->Close();
    Leegmaken();
    FPunten->Open();
    Opbouwen();
}

// Judges the current record of FPunten, so the caller must have positioned it. Opbouwen asks this
// in two passes, once to collect columns and once to fill them; both must get the same answer, or
// a point would be written to a column that was not made.
bool TDKOPuntenBaseForm::RijGetoond() const
{
    Dkopunten::TPuntenFilter filter;
    filter.Periode = FPeriode->GetLookupID();
    filter.WerkDatum = Adminprefs::WerkDatum().date();
    filter.ToonUitgeschreven = FToonUitgeschreven->isChecked();
    filter.AlleenTotaalLeerkracht = FAlleenTotaal->isChecked();
    return Dkopunten::Toon(filter, FPunten->FieldByName(S("P_ID"))->AsLargeInt(),
                           FPunten->FieldByName(S("DKB_TOT"))->AsDate(), FPunten->FieldByName(S("DEC_FLAGS"))->AsInteger());
}

QString TDKOPuntenBaseForm::RijTekst() const
{
    return Dkopunten::PuntTekst(FPunten->FieldByName(S("DER_EVALUATIEPUNT"))->Value(),
                                FPunten->FieldByName(S("DEC_GEWICHT"))->Value(),
                                FPunten->FieldByName(S("DEC_FLAGS"))->AsInteger());
}

// Works in two passes over FPunten, because the columns must be known before the table can be
// created: first collect the titles, then define fields and bands, then fill one record per pupil
// and finally label the columns. FPunten must be open.
void TDKOPuntenBaseForm::Opbouwen()
{
    const auto veld = [this](const char* naam) { return FPunten->FieldByName(S(naam)); };
    // The titles, in order of appearance (sorted on the period on the
    // teacher screen).
    FTitels.clear();
    // The field name identifies a column, so a second pupil with the same period, criterion and
    // subject adds no new title.
    QSet<QString> bekend;
    for (FPunten->First(); !FPunten->Eof(); FPunten->Next()) {
        if (!RijGetoond())
            continue;
        // The class variant uses -1 as subject. The filling pass below must derive the name from
        // the same three values to find the column again.
        const qint64 vak = FPerVak ? veld("IV_ID")->AsLargeInt() : -1;
        const QString naam =
            Dkopunten::VeldNaam(veld("P_ID")->AsLargeInt(), veld("DEC_ID")->AsLargeInt(), vak);
        if (bekend.contains(naam))
            continue;
        bekend.insert(naam);
        TDKOPuntTitel titel;
        titel.Periodecode = veld("P_CODE")->AsString();
        titel.Periode = veld("P_OMSCHRIJVING")->AsString();
        titel.Criteriumcode = veld("DEC_CODE")->AsString();
        titel.Criterium = veld("DEC_OMSCHRIJVING")->AsString();
        titel.Volgorde = veld("DEC_VOLGORDE")->AsInteger();
        titel.PeriodeID = veld("P_ID")->AsLargeInt();
        titel.CriteriumID = veld("DEC_ID")->AsLargeInt();
        if (FPerVak) {
            titel.VakCode = veld("IV_CODE")->AsString();
            titel.Vak = veld("IV_NAAMGEBRUIKER")->AsString();
            titel.VakID = vak;
        }
        titel.Veld = naam;
        FTitels << titel;
    }
    // Rows of a teacher can alternate between periods per subject. With subjects A and B that both
    // have periods 1 and 2, the order A1, A2, B1, B2 becomes A1, B1, A2, B2, so a period gets one
    // band. The stable sort keeps the order of appearance within a period, which keeps the columns
    // of a subject together if they arrived together.
    if (FPerVak)
        std::stable_sort(FTitels.begin(), FTitels.end(),
                         [](const TDKOPuntTitel& a, const TDKOPuntTitel& b) { return a.Periodecode < b.Periodecode; });

    // The points table: its fixed fields and one text field per title.
    FTabel->Close();
    FTabel->FieldDefs().Clear();
    FTabel->FieldDefs().Add(S("RecID"), TFieldType::ftInteger);
    FTabel->FieldDefs().Add(S("Naam"), TFieldType::ftString, 50);
    FTabel->FieldDefs().Add(S("Voornaam"), TFieldType::ftString, 30);
    FTabel->FieldDefs().Add(S("ll_id"), TFieldType::ftInteger);
    for (const TDKOPuntTitel& titel : std::as_const(FTitels))
        FTabel->FieldDefs().Add(titel.Veld, TFieldType::ftString, cVeldLengte);

    // The bands: one per period under "Punten", on the teacher screen one
    // per subject under its period.
    FBanden.clear();
    QString periode;
    QString vakCode;
    int periodeBand = -1;
    // A band starts where the period or subject differs from the previous title. For the teacher
    // titles P1/A, P1/A, P1/B, P2/B the bands become 0 P1, 1 A under 0, 2 B under 0, 3 P2 and 4 B
    // under 3. The flag nieuwePeriode is what gives P2 its own band B, although the subject code
    // did not change.
    for (TDKOPuntTitel& titel : FTitels) {
        bool nieuwePeriode = false;
        if (periodeBand == -1 || titel.Periodecode != periode) {
            FBanden << TDKOPuntBand{titel.Periode, -1, {}};
            periodeBand = int(FBanden.size()) - 1;
            periode = titel.Periodecode;
            nieuwePeriode = true;
        }
        if (FPerVak && (nieuwePeriode || titel.VakCode != vakCode)) {
            FBanden << TDKOPuntBand{titel.Vak, periodeBand, {}};
            vakCode = titel.VakCode;
        }
        // The last band is the one that directly holds the column: a subject band for the teacher
        // variant, a period band for the class variant. Colindex is taken before the field is
        // added, so it counts from 0 within the band.
        titel.Bandindex = int(FBanden.size()) - 1;
        titel.Colindex = int(FBanden.last().Velden.size());
        FBanden.last().Velden << titel.Veld;
    }

    // Filling, with the grid's updates suspended.
    FTabel->SetReadOnly(false);
    FTabel->CreateDataSet();
    FTabel->DisableControls();
    try {
        qint64 leerling = -1;
        int nummer = 0;
        // Successive rows of the same pupil go into one record, so this counts on the rows of a
        // pupil being adjacent. Rows for pupils 7, 7 and 9 give two records, numbered 1 and 2.
        for (FPunten->First(); !FPunten->Eof(); FPunten->Next()) {
            if (!RijGetoond())
                continue;
            if (veld("LL_ID")->AsLargeInt() != leerling) {
                // The record of the previous pupil is still open here. For the first pupil the
                // table is in browse state and there is nothing to post.
                if (FTabel->State() != dsBrowse)
                    FTabel->Post();
                leerling = veld("LL_ID")->AsLargeInt();
                FTabel->Append();
                FTabel->FieldByName(S("RecID"))->SetValue(++nummer);
                FTabel->FieldByName(S("ll_id"))->SetValue(leerling);
                FTabel->FieldByName(S("Naam"))->SetValue(veld("LL_NAAM")->AsString());
                FTabel->FieldByName(S("Voornaam"))->SetValue(veld("LL_VOORNAAM")->AsString());
            }
            const qint64 vak = FPerVak ? veld("IV_ID")->AsLargeInt() : -1;
            FTabel->FieldByName(Dkopunten::VeldNaam(veld("P_ID")->AsLargeInt(), veld("DEC_ID")->AsLargeInt(), vak))
                ->SetValue(RijTekst());
        }
        // The last pupil has no successor to trigger the post. If the filter let no row through,
        // no record is open and the table stays empty.
        if (FTabel->State() != dsBrowse)
            FTabel->Post();
        FTabel->MergeChangeLog();
    } catch (...) {
        // Has to match DisableControls on the failure path too, or the grid would stop following
        // the table.
        FTabel->EnableControls();
        throw;
    }
    FTabel->EnableControls();
    // The plain grid shows a column's bands above its caption in the header.
    for (const TDKOPuntTitel& titel : std::as_const(FTitels)) {
        TField* kolom = FTabel->FieldByName(titel.Veld);
        kolom->SetDisplayLabel(titel.Criterium);
        QStringList kop;
        // Climbs from the band of the column to its period through Ouder and puts each caption in
        // front. Subject A under period P1 with criterion C thus gives the three header lines P1,
        // A and C.
        for (int band = titel.Bandindex; band >= 0; band = FBanden.at(band).Ouder)
            kop.prepend(FBanden.at(band).Caption);
        kop << titel.Criterium;
        kolom->SetGridCaption(kop.join(u'\n'));
        kolom->SetReadOnly(true);
    }
    FTabel->FieldByName(S("RecID"))->SetVisible(false);
    FTabel->FieldByName(S("ll_id"))->SetVisible(false);
    // Locked after the filling is done, since the grid is a view and edits in it would go nowhere.
    FTabel->SetReadOnly(true);
    FTabel->First();
    FGrid->SetFrozenColumns(2);
}

// Closes the table and takes the criterion columns out of its definition. It leaves FPunten and
// FGetoond to the caller, because FilterGewijzigd uses it while the screen remains in its showing
// state.
void TDKOPuntenBaseForm::Leegmaken()
{
    FTabel->Close();
    FBanden.clear();
    FTitels.clear();
    // Only the fixed fields stay.
    TFieldDefs vast;
    // Depends on Opbouwen adding the fixed fields first. With 4 fixed fields and 6 criteria the
    // first 4 of 10 remain; a table that was not built yet has fewer definitions, and the minimum
    // keeps the loop within them.
    for (int i = 0; i < std::min(cVasteVelden, FTabel->FieldDefs().Count()); ++i)
        vast.Add(FTabel->FieldDefs().Items(i).Name, FTabel->FieldDefs().Items(i).DataType,
                 FTabel->FieldDefs().Items(i).Size);
    FTabel->FieldDefs() = vast;
}

// Takes the folder from the requested name but uses the file name of the variant: a request for
// /x/Punten in the class variant writes /x/dkoklaspunt.cds. Unlike the grid, the file has one
// record per point, with pupil, period and criterion repeated in each.
QString TDKOPuntenBaseForm::SchrijfRapportData(const QString& fileName)
{
    const QString bestand = QFileInfo(fileName).dir().filePath(FDataBestand);
    // Removed beforehand, so that a failure further on does not leave the data of an earlier
    // report behind.
    QFile::remove(bestand);
    TDataSet data;
    data.SetName(S(cRapportData));
    data.FieldDefs().Add(S("Leerling"), TFieldType::ftString, 80);
    data.FieldDefs().Add(S("Periode"), TFieldType::ftString, 80);
    data.FieldDefs().Add(S("Criterium"), TFieldType::ftString, 80);
    // This field exists in the teacher variant alone, so the filling below tests the same flag
    // before writing it.
    if (FPerVak)
        data.FieldDefs().Add(S("Vak"), TFieldType::ftString, 80);
    data.FieldDefs().Add(S("Punt"), TFieldType::ftString, cVeldLengte);
    data.FieldDefs().Add(S("Volgorde"), TFieldType::ftInteger);
    data.CreateDataSet();
    // The walk moves the cursor of FPunten, which is put back afterwards if the bookmark is still
    // valid.
    const TBookmark plaats = FPunten->GetBookmark();
    for (FPunten->First(); !FPunten->Eof(); FPunten->Next()) {
        if (!RijGetoond())
            continue;
        data.Append();
        data.FieldByName(S("Leerling"))->SetValue(FPunten->FieldByName(S("LL_NAAM"))->AsString() + S(" ") +
                                                  FPunten->FieldByName(S("LL_VOORNAAM"))->AsString());
        data.FieldByName(S("Periode"))->SetValue(FPunten->FieldByName(S("P_OMSCHRIJVING"))->AsString());
        data.FieldByName(S("Criterium"))->SetValue(FPunten->FieldByName(S("DEC_OMSCHRIJVING"))->AsString());
        if (FPerVak)
            data.FieldByName(S("Vak"))->SetValue(FPunten->FieldByName(S("IV_NAAMGEBRUIKER"))->AsString());
        data.FieldByName(S("Punt"))->SetValue(RijTekst());
        data.FieldByName(S("Volgorde"))->SetValue(FPunten->FieldByName(S("DEC_VOLGORDE"))->AsInteger());
        data.Post();
    }
    if (FPunten->BookmarkValid(plaats))
        FPunten->GotoBookmark(plaats);
    data.MergeChangeLog();
    data.SaveToFile(bestand);
    data.Close();
    return bestand;
}

// The report gets the same filter values as the grid, as name=value texts; P_ID is -1 when no
// period is chosen. The variants add their own keys before calling this one.
void TDKOPuntenBaseForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("P_ID=") + QString::number(FPeriode->GetLookupID())
           << S("AlleenTotaalLeerkracht=") + Dkopunten::Bool(FAlleenTotaal->isChecked())
           << S("ToonUitgeschrevenLeerlingen=") + Dkopunten::Bool(FToonUitgeschreven->isChecked());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// ------------------------------------------------------------- per class

TDKOPuntenKlasForm::TDKOPuntenKlasForm(QWidget* parent) : TDKOPuntenBaseForm(parent)
{
    SetCaption(S("Numerieke punten klas"));
    SetTabCaption(S("Numerieke punten klas"));
    SetShippedReportFolder(S(":/artsassess/reports"));
    AddReportDef(S("Overzicht numerieke punten klas"), S("dkopuntenklas.arf"), true);
    // The false makes this the class variant: columns without a subject, bands one level deep, no
    // sorting on the period and no Vak field in the report file.
    Inrichten("&Klas", "DSPSelectKlasPerIS", "KL_CODE", "DSPDKOPuntenKlas", false, "dkoklaspunt.cds");
}

// Called by InstellingGewijzigd between closing and opening the list, and not without an
// institution. The date is the working date from the preferences, not the system clock.
void TDKOPuntenKlasForm::ZetKeuzeParams()
{
    CDSKeuze()->ParamByName(S("IS_ID"))->SetValue(Instelling());
    CDSKeuze()->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
}

void TDKOPuntenKlasForm::ZetPuntenParams()
{
    CDSPunten()->ParamByName(S("KL_ID"))->SetValue(Keuze());
}

// Safe to read from the choosers, as these are locked while points are shown.
void TDKOPuntenKlasForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=") + QString::number(Instelling()) << S("KL_ID=") + QString::number(Keuze());
    TDKOPuntenBaseForm::DoOnGetPrintParams(params);
}

// ----------------------------------------- per teacher's individual subjects

TDKOPuntenIndVakkenLeerkrachtForm::TDKOPuntenIndVakkenLeerkrachtForm(QWidget* parent) : TDKOPuntenBaseForm(parent)
{
    SetCaption(S("DKO evaluatie numerieke punten individuele vakken"));
    SetTabCaption(S("Numerieke punten individuele vakken"));
    SetShippedReportFolder(S(":/artsassess/reports"));
    AddReportDef(S("Overzicht numerieke punten individuele vakken leerkracht"),
                 S("dkopuntenindvakkenleerkracht.arf"), true);
    // The true switches the base form to subjects: the chooser is keyed on PS_ID, columns are
    // split per subject, titles are sorted on the period and the report file gets a Vak field.
    Inrichten("&Leerkracht", "DSPBrowseHuidigPersoneelInDienst", "PS_NAAM", "DSPDKOPuntenIndVakkenLeerkracht", true,
              "dkoleerkrachtindvakpunt.cds");
}

void TDKOPuntenIndVakkenLeerkrachtForm::ZetKeuzeParams()
{
    CDSKeuze()->ParamByName(S("IS_ID"))->SetValue(Instelling());
    CDSKeuze()->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
}

// A teacher alone does not fix the set of points here, so the institution and the working date go
// along with the PS_ID, unlike in the class variant.
void TDKOPuntenIndVakkenLeerkrachtForm::ZetPuntenParams()
{
    CDSPunten()->ParamByName(S("PS_ID"))->SetValue(Keuze());
    CDSPunten()->ParamByName(S("IS_ID"))->SetValue(Instelling());
    CDSPunten()->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
}

// The school year comes from the preferences, since the screen has no chooser for it.
void TDKOPuntenIndVakkenLeerkrachtForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=") + QString::number(Instelling()) << S("PS_ID=") + QString::number(Keuze())
           << S("SJ_ID=") + QString::number(Adminprefs::WerkJaarID());
    TDKOPuntenBaseForm::DoOnGetPrintParams(params);
}
