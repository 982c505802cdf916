/*
 * Runs the form on which the points of one exam list participant are fetched, entered, calculated
 * and stored. Loading a participant sets the ids that the other datasets take as parameters when
 * they open. Ophalen then reads those datasets, fills FResultaat and builds an entry per
 * criterion. Berekenen turns the entries into career points in FBerekening and carries them into
 * the in-memory subject table FPV and its total. Verwerken checks and stores the entries and the
 * displayed career points, may start the certificate job and moves on. Volgende ends in Leegmaken,
 * so the next fetch starts from a blank form.
 */
#include "Frmdkoexamenlijstdeliberatie.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Dkodeliberatie;

namespace {

constexpr auto cGroep = "DKO Evaluatie";
constexpr auto cDeelnemerProvider = "DSPDKODeliberatieDeelnemer";
constexpr auto cCriteriaProvider = "DSPDKODeliberatieCriteria";
constexpr auto cCriteriaJuryProvider = "DSPDKODeliberatieCriteriaJury";
constexpr auto cJuryledenProvider = "DSPDKODeliberatieJuryleden";
constexpr auto cPVProvider = "DSPDKODeliberatiePV";
constexpr auto cLoopbaanProvider = "DSPDKODeliberatieLoopbaan";
constexpr auto cPuntenLoopbaanProvider = "DSPDKOPuntenLoopbaan";
constexpr auto cResultaatProvider = "DSPEvaluatieFicheResultaat";
// "DKO studiebewijzen in groep"
constexpr int cJobStudiebewijzen = 236;

// An id field, -1 when it is empty.
qint64 Id(const TDataSet& dataSet, const char* veld)
{
    const TField* field = dataSet.FieldByName(S(veld));
    return field->IsNull() ? -1 : field->AsLargeInt();
}

// Keeps an empty field apart from a stored 0. BouwPV hands the empty optional on to PVRij, where
// Id would have turned it into -1.
std::optional<int> Waarde(const TDataSet& dataSet, const char* veld)
{
    const TField* field = dataSet.FieldByName(S(veld));
    return field->IsNull() ? std::nullopt : std::optional<int>(field->AsInteger());
}

// The fixed width lines up what follows the title: the criterion titles are 350 wide, so their
// entries start at the same position.
QLabel* Titel(QWidget* parent, const QString& tekst, const char* kleur, int breedte)
{
    auto* label = new QLabel(tekst, parent);
    label->setStyleSheet(S("color: %1; font-weight: bold;").arg(S(kleur)));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFixedWidth(breedte);
    return label;
}

// Read-only stops typing but not setText, so ToonLoopbaan and BerekenLoopbaan can still fill the
// edit.
QLineEdit* Alleenlezen(QWidget* parent, const char* naam, int breedte)
{
    auto* edit = Named<QLineEdit>(S(naam), parent);
    edit->setReadOnly(true);
    edit->setFixedWidth(breedte);
    return edit;
}

QLabel* Label(QWidget* parent, const char* naam)
{
    auto* label = Named<QLabel>(S(naam), parent);
    return label;
}

} // namespace

TDKOExamenlijstDeliberatieForm::TDKOExamenlijstDeliberatieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Deliberatie examenlijst"));
    SetGroup(S(cGroep));
    SetTabCaption(S("Deliberatie"));

    FDeelnemer = Basescreens::NewReadOnlyDataSet(*this, S(cDeelnemerProvider), S("CDSDeelnemer"));
    // The ids and captions are copied as soon as the participant's row is open, before Ophalen
    // needs them as parameters.
    FDeelnemer->AfterOpen = [this](TDataSet&) { DeelnemerGeladen(); };
    // Makes a read-only dataset that takes its one parameter at the moment it opens. waarde is a
    // function and not a value because the ids are still -1 while the constructor runs; passing
    // fdefid itself would fix that -1 for good. The name pointers are captured as they are, so
    // they must outlive the form, as string literals do.
    const auto alleenLezen = [this](const char* provider, const char* naam, const char* param, auto waarde) {
        TQumoClientDataSet* ds = Basescreens::NewReadOnlyDataSet(*this, S(provider), S(naam));
        ds->BeforeOpen = [ds, param, waarde](TDataSet&) { ds->ParamByName(S(param))->SetValue(waarde()); };
        return ds;
    };
    FCriteria = alleenLezen(cCriteriaProvider, "CDSCriteria", "DEF_ID", [this] { return fdefid; });
    FCriteriaJury = alleenLezen(cCriteriaJuryProvider, "CDSCriteriaJury", "DEF_ID", [this] { return fdefid; });
    FJuryleden = alleenLezen(cJuryledenProvider, "CDSJuryleden", "DX_ID", [this] { return fdxid; });
    FDeliberatiePV = alleenLezen(cPVProvider, "CDSDeliberatiePV", "DKV_ID", [this] { return fdkvid; });
    FDeliberatieLoopbaan = alleenLezen(cLoopbaanProvider, "CDSDeliberatieLoopbaan", "DKB_ID", [this] { return fdkbid; });
    // This dataset and FResultaatRijen are the two the form writes to, so they are not made with
    // NewReadOnlyDataSet and have an id field set. This one stays closed until BewaarLoopbaan
    // opens it.
    FPuntenLoopbaan = CreateClientDataSet(S(cPuntenLoopbaanProvider), S("CDSPuntenLoopbaan"));
    FPuntenLoopbaan->SetIDField(S("DKB_ID"));
    FPuntenLoopbaan->BeforeOpen = [this](TDataSet&) { FPuntenLoopbaan->ParamByName(S("DKB_ID"))->SetValue(fdkbid); };
    FResultaatRijen = CreateClientDataSet(S(cResultaatProvider), S("CDSResultaat"));
    FResultaatRijen->SetIDField(S("DER_ID"));
    FResultaatRijen->BeforeOpen = [this](TDataSet&) { FResultaatRijen->ParamByName(S("DEF_ID"))->SetValue(fdefid); };

    // A table in memory, with no provider behind it. Here it gets its field definitions; MaakPV
    // creates the data. SchrijfPV and LeesPV address the fields by these names, so a rename has to
    // be made there too.
    FPV = std::make_unique<TDataSet>();
    FPV->FieldDefs().Add(S("vak"), TFieldType::ftString, 60);
    FPV->FieldDefs().Add(S("punten"), TFieldType::ftFloat);
    FPV->FieldDefs().Add(S("maximum"), TFieldType::ftInteger);
    FPV->FieldDefs().Add(S("percent"), TFieldType::ftFloat);
    FPV->FieldDefs().Add(S("beoordeling"), TFieldType::ftString, 60);
    FPV->FieldDefs().Add(S("vakid"), TFieldType::ftInteger);
    FDSPV = CreateDataSource(FPV.get());

    FFetch = Basescreens::NewAction(this, S("&Ophalen"), S("AFetch"), [this] { Ophalen(); });
    FCalculate = Basescreens::NewAction(this, S("&Berekenen"), S("ACalculate"), [this] { Berekenen(); });
    FExecute = Basescreens::NewAction(this, S("&Verwerken"), S("AExecute"), [this] { Verwerken(); });
    // Cancelling also moves to the next participant: Volgende stores nothing, and the typed points
    // go with the entries that Leegmaken deletes.
    FCancel = Basescreens::NewAction(this, S("&Annuleren"), S("ACancel"), [this] { Volgende(); });
    FJury = Basescreens::NewAction(this, S("&Juryleden"), S("AJury"), [this] { Juryleden(); });
    FJury->setToolTip(S("Namen juryleden herstellen"));

    auto* boven = new QHBoxLayout();
    boven->addWidget(new QLabel(S("Deelnemer"), this));
    FEDeelnemers = Named<TQumoCustomLookupEdit>(S("EDeelnemers"), this);
    FEDeelnemers->setMinimumWidth(300);
    // The list is moved before the participant is refreshed. DeelnemerGeladen compares the list's
    // id with that of the look-up edit and blanks the form when they differ, so the two must
    // already agree when it runs.
    FEDeelnemers->OnChange = [this] {
        // The choice moves the participant list along, so that the list and
        // the look-up name the same participant.
        const qint64 id = FEDeelnemers->GetLookupID();
        if (id >= 0) {
            if (TDataSet* deelnemers = FMaster.DataSet())
                deelnemers->LocateID(id, S("DXL_ID"));
            FDeelnemer->RefreshParam(S("DXL_ID"), id);
        }
        UpdateActies();
    };
    boven->addWidget(FEDeelnemers);
    FBFetch = Basescreens::ActionButton(this, FFetch, S("BFetch"));
    boven->addWidget(FBFetch);
    for (const auto& [actie, naam] : {std::pair{FCalculate, "BCalculate"}, std::pair{FExecute, "BExecute"},
                                      std::pair{FCancel, "BCancel"}, std::pair{FJury, "BJury"}})
        boven->addWidget(Basescreens::ActionButton(this, actie, S(naam)));
    FCBStudiebewijs =
        Named<QCheckBox>(S("CBStudiebewijsToekennen"), S("Studiebewijs &toekennen indien geslaagd"), this);
    // Awarding is on by default. The tick alone is not enough, as Verwerken also tests the
    // mention.
    FCBStudiebewijs->setChecked(true);
    boven->addWidget(FCBStudiebewijs);
    boven->addStretch(1);

    FELGraad = Label(this, "ELGraad");
    FELExamenlijst = Label(this, "ELExamenlijst");
    FELVak = Label(this, "ELVak");

    FLCResultaat = Named<QScrollArea>(S("LCResultaat"), this);
    FLCResultaat->setWidgetResizable(true);
    FInvoer = new QWidget(FLCResultaat);
    FInvoerLayout = new QVBoxLayout(FInvoer);
    // Aligned to the top, so that a few rows stay together instead of being spread over the height
    // of the scroll area.
    FInvoerLayout->setAlignment(Qt::AlignTop);
    FLCResultaat->setWidget(FInvoer);

    auto* loopbaan = new QGroupBox(S("Loopbaan"), this);
    auto* rooster = new QGridLayout(loopbaan);
    FEPuntLK = Alleenlezen(loopbaan, "EPuntLK", 70);
    FEMaxLK = Alleenlezen(loopbaan, "EMaxLK", 50);
    FELPercentLK = Label(loopbaan, "ELPercentLK");
    FEPuntJury = Alleenlezen(loopbaan, "EPuntJury", 70);
    FEMaxJury = Alleenlezen(loopbaan, "EMaxJury", 50);
    FELPercentJury = Label(loopbaan, "ELPercentJury");
    FEScore = Alleenlezen(loopbaan, "EScore", 70);
    rooster->addWidget(new QLabel(S("Punten leerkracht"), loopbaan), 0, 0);
    rooster->addWidget(FEPuntLK, 0, 1);
    rooster->addWidget(new QLabel(S("/"), loopbaan), 0, 2);
    rooster->addWidget(FEMaxLK, 0, 3);
    rooster->addWidget(FELPercentLK, 0, 4);
    rooster->addWidget(new QLabel(S("Punten jury"), loopbaan), 1, 0);
    rooster->addWidget(FEPuntJury, 1, 1);
    rooster->addWidget(new QLabel(S("/"), loopbaan), 1, 2);
    rooster->addWidget(FEMaxJury, 1, 3);
    rooster->addWidget(FELPercentJury, 1, 4);
    rooster->addWidget(new QLabel(S("Score"), loopbaan), 2, 0);
    rooster->addWidget(FEScore, 2, 1);
    rooster->addWidget(new QLabel(S("%"), loopbaan), 2, 2);
    rooster->setColumnStretch(5, 1);

    auto* pv = new QGroupBox(S("PV"), this);
    auto* pvLayout = new QVBoxLayout(pv);
    FGRPV = Basescreens::NewReadOnlyGrid(pv, "GRPV", FDSPV);
    FGRPV->setMinimumHeight(140);
    pvLayout->addWidget(FGRPV, 1);
    auto* totaal = new QHBoxLayout();
    totaal->addWidget(new QLabel(S("Totaal:"), pv));
    FELPunten = Label(pv, "ELPunten");
    FELBeoordeling = Label(pv, "ELBeoordeling");
    totaal->addWidget(FELPunten);
    totaal->addWidget(FELBeoordeling);
    totaal->addStretch(1);
    pvLayout->addLayout(totaal);

    auto* rechts = new QVBoxLayout();
    rechts->addWidget(loopbaan);
    rechts->addWidget(pv, 1);
    auto* midden = new QHBoxLayout();
    midden->addWidget(FLCResultaat, 1);
    midden->addLayout(rechts, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(FELGraad);
    layout->addWidget(FELExamenlijst);
    layout->addWidget(FELVak);
    layout->addLayout(midden, 1);
    resize(1100, 640);
    // Sets the first state of the buttons: with no criteria loaded, calculating, processing,
    // cancelling and the jury action are disabled.
    UpdateActies();
}

void TDKOExamenlijstDeliberatieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The data source used is one that has the field DXL_ID, which need not be the master itself.
    // A null master sets a null source, after which fdxlid returns -1.
    FMaster.SetSource(master ? FindDataSourceWithField(master, S("DXL_ID")) : nullptr);
    TDataSet* deelnemers = FMaster.DataSet();
    if (!deelnemers)
        return;
    // Gives the edit the list's own dataset to look up in, so moving through the list and choosing
    // in the edit concern the same rows.
    FEDeelnemers->SetLookupDataSet(deelnemers, S("DXL_ID"), S("DXL_DEELNEMER"));
    if (fdxlid() >= 0)
        FEDeelnemers->SetLookupID(fdxlid());
}

qint64 TDKOExamenlijstDeliberatieForm::fdxlid() const
{
    const TDataSet* deelnemers = FMaster.DataSet();
    // A closed or empty list has no current row to read an id from, so both are ruled out before
    // the field is touched.
    if (!deelnemers || !deelnemers->Active() || deelnemers->IsEmpty())
        return -1;
    return deelnemers->FieldByName(S("DXL_ID"))->AsLargeInt();
}

// Takes over the ids, captions and pass mark of the participant just opened. The BeforeOpen
// handlers read these ids later, so a dataset opened before this has run would get the ids of the
// former participant, or -1. When no row came back, the old values stay.
void TDKOExamenlijstDeliberatieForm::DeelnemerGeladen()
{
    const TDataSet& d = *FDeelnemer;
    if (d.IsEmpty())
        return;
    const auto tekst = [&d](const char* veld) { return d.FieldByName(S(veld))->AsString(); };
    fdefid = Id(d, "DXL_EVALUATIEFICHE_FK");
    fdxid = Id(d, "DX_ID");
    fdkvid = Id(d, "DKV_ID");
    fdkbid = Id(d, "DKB_ID");
    // An empty field gives -1 here as well. HerberekenPV passes this id along with the subject
    // rows, whose own ids BouwPV reads from OV_ID.
    fovid = int(Id(d, "DKB_OFFICIEELVAK_FK"));
    FELGraad->setText(tekst("GRAAD_EXTRA") + tekst("LEERJAAR_CODE") + S(" ") + tekst("OPTIE_OMSCHRIJVING") + S(" ")
                      + tekst("OPTIEONDERVERDELING_OMSCHRIJVIN"));
    // An empty date leaves the caption without one; formatting it regardless would put a date
    // there that nobody entered.
    const TField* datum = d.FieldByName(S("DX_DATUM"));
    FELExamenlijst->setText(S("Examenlijst: ") + tekst("DX_OMSCHRIJVING") + QString(10, u' ')
                            + (datum->IsNull() ? QString() : Sysutils::FormatDateTime(S("dd mmmm yyyy"), datum->AsDate())));
    FELVak->setText(tekst("IV_CODE") + QString(10, u' ') + tekst("IV_NAAMGEBRUIKER"));
    // The namespace is written out because the form has methods called Domein and MinGeslaagd
    // itself, and inside the class those would hide the functions meant here.
    FDomein = Dkodeliberatie::Domein(tekst("AG_DOMEIN"));
    FMinGeslaagd = Dkodeliberatie::MinGeslaagd(FDomein);
    // Handles a list that was moved from outside this form: the look-up edit still names the
    // former participant. It follows the list and is unlocked, and entries fetched for the former
    // participant are cleared. After a choice in the edit itself the ids agree and nothing is
    // cleared.
    if (fdxlid() >= 0 && fdxlid() != FEDeelnemers->GetLookupID()) {
        FEDeelnemers->SetLookupID(fdxlid());
        FEDeelnemers->setEnabled(true);
        Leegmaken();
    }
    UpdateActies();
}

// Loads what belongs to the current participant and builds the screen from it. It needs the ids
// set by DeelnemerGeladen, hence the test for an open and filled participant dataset.
void TDKOExamenlijstDeliberatieForm::Ophalen()
{
    if (!FDeelnemer->Active() || FDeelnemer->IsEmpty())
        return;
    for (TQumoClientDataSet* ds :
         {FCriteria, FCriteriaJury, FJuryleden, FDeliberatiePV, FDeliberatieLoopbaan, FResultaatRijen}) {
        // Closing first makes Open run BeforeOpen again, so that the parameter takes the present
        // id and not that of an earlier fetch.
        ds->Close();
        ds->Open();
    }
    // Locked while entries are on screen, so that no other participant can be chosen above the
    // points of this one. Volgende unlocks it, as does DeelnemerGeladen when the list has moved.
    FEDeelnemers->setEnabled(false);
    FOpgehaald = true;
    FResultaat.Clear();
    // Turns the current row of a criteria dataset into an item. A criterion without a stored
    // result has an empty DER_ID and gets -1, which later tells BewaarRij to insert instead of
    // edit.
    const auto voegToe = [this](TDataSet& c, const QString& criterium, bool jury) {
        FResultaat.AddResultaat(int(Id(c, "DEV_ID")), int(Id(c, "DEC_ID")), c.FieldByName(S("DEV_OMSCHRIJVING"))->AsString(),
                                criterium, c.FieldByName(S("P_OMSCHRIJVING"))->AsString(),
                                int(Id(c, "DEC_PERIODE_FKP")), c.FieldByName(S("DEC_GEWICHT"))->AsString(), jury,
                                c.FieldByName(S("DER_EVALUATIEPUNT"))->AsString(),
                                c.FieldByName(S("DER_EVALUATIETEXT"))->AsString(), Id(c, "DER_ID"));
    };
    for (FCriteria->First(); !FCriteria->Eof(); FCriteria->Next())
        voegToe(*FCriteria, FCriteria->FieldByName(S("DEC_OMSCHRIJVING"))->AsString(), false);
    // The n-th jury member judges the n-th jury criterion; the shorter list
    // decides how many there are.
    FJuryleden->First();
    // Both datasets start at their first row and advance together below; moving one without the
    // other would link a member to another member's criterion.
    FCriteriaJury->First();
    // With three members and two jury criteria, two items are added and the third member gets no
    // entry. For a jury item the member's name takes the place of the criterion text, and that
    // name is what is stored with the result.
    while (!FJuryleden->Eof() && !FCriteriaJury->Eof()) {
        voegToe(*FCriteriaJury,
                FJuryleden->FieldByName(S("IC_VOORNAAM"))->AsString() + S(" ")
                    + FJuryleden->FieldByName(S("IC_NAAM"))->AsString(),
                true);
        FJuryleden->Next();
        FCriteriaJury->Next();
    }
    // BouwInvoer comes before UpdateActies because the latter compares the text of the new entries
    // with the stored points. ToonLoopbaan also sets the maxima in FPunten that BerekenLoopbaan
    // calculates with.
    BouwInvoer();
    ToonLoopbaan();
    BouwPV();
    UpdateActies();
}

// Adds an empty row at the bottom of the entry area; the order of the calls is the order on
// screen. FInvoer is the parent, and Leegmaken deletes the rows before the next participant.
QWidget* TDKOExamenlijstDeliberatieForm::NieuweRij()
{
    auto* rij = new QWidget(FInvoer);
    auto* layout = new QHBoxLayout(rij);
    layout->setContentsMargins(0, 0, 0, 0);
    // As wide as the entry area less 40 pixels, and never narrower than its
    // labels and entry (the area may not be laid out yet).
    rij->setMinimumWidth(qMax(0, FLCResultaat->viewport()->width() - 40));
    FInvoerLayout->addWidget(rij);
    return rij;
}

// Writes a title when the period or the subject differs from that of the item before, so it counts
// on items that arrive grouped by period and then by subject. For items (period 1, subject 5), (1,
// 5) and (2, 5) the rows are: period, subject, two entries, a line, period, subject, one entry.
void TDKOExamenlijstDeliberatieForm::BouwInvoer()
{
    // Hidden while the rows are added, so the area is not laid out and painted row by row. The
    // guard shows it again on leaving, even by an exception.
    FInvoer->setVisible(false);
    const auto toon = qScopeGuard([this] { FInvoer->setVisible(true); });
    int periode = -1;
    int vak = -1;
    for (int i = 0; i < FResultaat.Count(); ++i) {
        TResultaatItem* item = FResultaat.GetItem(i);
        if (item->PeriodeID() != periode) {
            // The line separates two periods, so the first period gets none above it.
            if (periode != -1) {
                QWidget* rij = NieuweRij();
                auto* lijn = new QFrame(rij);
                lijn->setFrameShape(QFrame::HLine);
                lijn->setFixedHeight(5);
                rij->layout()->addWidget(lijn);
            }
            QWidget* rij = NieuweRij();
            rij->layout()->addWidget(Titel(rij, item->Periode(), "red", 250));
            qobject_cast<QHBoxLayout*>(rij->layout())->addStretch(1);
            periode = item->PeriodeID();
            // Forgets the subject, so that the same subject under a new period gets its title
            // again.
            vak = -1;
        }
        if (item->VakID() != vak) {
            vak = item->VakID();
            QWidget* rij = NieuweRij();
            rij->layout()->addWidget(Titel(rij, item->Vak(), "blue", 350));
            qobject_cast<QHBoxLayout*>(rij->layout())->addStretch(1);
        }
        QWidget* rij = NieuweRij();
        auto* layout = qobject_cast<QHBoxLayout*>(rij->layout());
        layout->addWidget(Titel(rij, item->Criterium(), "green", 350));
        // The entry starts with the stored points, so it does not count as changed until somebody
        // types. Its name follows the item's index: EPunt0, EPunt1 and so on.
        auto* edit = Named<QLineEdit>(S("EPunt%1").arg(i), item->OldEvaluatiePunt(), rij);
        edit->setFixedWidth(50);
        // Connected after the first text is set. Each later change checks again whether there is
        // something to process.
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateActies(); });
        layout->addWidget(edit);
        auto* gewicht = new QLabel(S("/") + item->Gewicht(), rij);
        gewicht->setStyleSheet(S("font-weight: bold;"));
        gewicht->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(gewicht);
        layout->addStretch(1);
        // From here on the item leads to its entry, through which calculating, checking and saving
        // read the typed text. The pointer holds until Leegmaken deletes the row.
        item->SetControl(edit);
    }
}

void TDKOExamenlijstDeliberatieForm::ToonLoopbaan()
{
    // The maxima go back to 0 first, so a participant without career data, or with an empty
    // maximum, is not calculated with those of the one before.
    FPunten.MaxLKLB = 0;
    FPunten.MaxJuryLB = 0;
    const TDataSet& l = *FDeliberatieLoopbaan;
    if (l.IsEmpty())
        return;
    const auto veld = [&l](const char* naam) { return l.FieldByName(S(naam)); };
    // Points and score are stored as whole numbers that Honderdsten turns into text;
    // BewaarLoopbaan goes the other way with NaarHonderdsten. An empty field leaves its edit as it
    // is, which is blank after Leegmaken.
    if (!veld("DKB_PUNTLERAAR")->IsNull())
        FEPuntLK->setText(Honderdsten(veld("DKB_PUNTLERAAR")->AsLargeInt()));
    if (!veld("DKB_PUNTJURY")->IsNull())
        FEPuntJury->setText(Honderdsten(veld("DKB_PUNTJURY")->AsLargeInt()));
    if (!veld("DKB_SCORE")->IsNull())
        FEScore->setText(Honderdsten(veld("DKB_SCORE")->AsLargeInt()));
    if (!veld("DKB_MAXLERAAR")->IsNull()) {
        FPunten.MaxLKLB = veld("DKB_MAXLERAAR")->AsInteger();
        FEMaxLK->setText(QString::number(FPunten.MaxLKLB));
        FELPercentLK->setText(Percentage(veld("DKB_PUNTLERAAR")->AsLargeInt(), FPunten.MaxLKLB));
    }
    if (!veld("DKB_MAXJURY")->IsNull()) {
        FPunten.MaxJuryLB = veld("DKB_MAXJURY")->AsInteger();
        FEMaxJury->setText(QString::number(FPunten.MaxJuryLB));
        FELPercentJury->setText(Percentage(veld("DKB_PUNTJURY")->AsLargeInt(), FPunten.MaxJuryLB));
    }
}

void TDKOExamenlijstDeliberatieForm::MaakPV()
{
    // Closing and creating the dataset anew drops the rows of an earlier participant. The labels,
    // the format and the hidden column are set on each creation, once the fields are there.
    FPV->Close();
    FPV->CreateDataSet();
    FPV->SetDisplayLabels({{"vak", "Vak"},
                           {"punten", "Punten"},
                           {"maximum", "Maximum"},
                           {"percent", "Percent"},
                           {"beoordeling", "Beoordeling"}});
    FPV->FieldByName(S("percent"))->SetDisplayFormat(S("#.##"));
    // The id column is not for the user, but LeesPV needs it to tell the calculation which subject
    // a row stands for.
    FPV->HideFields({"vakid"});
}

// Fills the subject table from the official record. FStand starts afresh and goes along with each
// PVRij call, and ToonTotaal takes the total from it after the last row.
void TDKOExamenlijstDeliberatieForm::BouwPV()
{
    MaakPV();
    FStand = TPVStand();
    for (FDeliberatiePV->First(); !FDeliberatiePV->Eof(); FDeliberatiePV->Next()) {
        const TDataSet& p = *FDeliberatiePV;
        TPVBron bron;
        bron.OvID = int(Id(p, "OV_ID"));
        bron.Omschrijving = p.FieldByName(S("OV_OMSCHRIJVING"))->AsString();
        bron.MaxLK = Waarde(p, "DKB_MAXLERAAR");
        bron.MaxJury = Waarde(p, "DKB_MAXJURY");
        bron.PuntLK = Waarde(p, "DKB_PUNTLERAAR");
        bron.PuntJury = Waarde(p, "DKB_PUNTJURY");
        bron.PCode = p.FieldByName(S("P_CODE"))->AsString();
        const TPVRij rij = PVRij(bron, FMinGeslaagd, FStand);
        FPV->Append();
        FPV->FieldByName(S("vakid"))->SetAsInteger(rij.VakID);
        FPV->FieldByName(S("vak"))->SetAsString(rij.Vak);
        // The row is still being inserted at this point. SchrijfPV sees that, fills the remaining
        // fields and posts it, so no Post belongs here.
        SchrijfPV({rij});
    }
    ToonTotaal();
}

// Writes rows into MDPV from its current row on (one per row; the first
// into the row being appended, when one is).
void TDKOExamenlijstDeliberatieForm::SchrijfPV(const QList<TPVRij>& rijen)
{
    // Read once before the loop, because Post ends the insert and the state then no longer tells
    // which of the two uses this is. While appending, rijen must therefore hold one row. Otherwise
    // writing starts at the first row, and rijen must have the order in which LeesPV read them.
    const bool append = FPV->State() == dsInsert;
    if (!append)
        FPV->First();
    for (const TPVRij& rij : rijen) {
        if (!append)
            FPV->Edit();
        // An absent value clears the field instead of writing 0, so that LeesPV gets an absent
        // value back.
        const auto zet = [this](const char* veld, const std::optional<Currency>& waarde) {
            TField* field = FPV->FieldByName(S(veld));
            if (waarde)
                field->SetAsFloat(waarde->ToDouble());
            else
                field->Clear();
        };
        zet("punten", rij.Punten);
        zet("percent", rij.Percent);
        if (rij.Maximum)
            FPV->FieldByName(S("maximum"))->SetAsInteger(*rij.Maximum);
        else
            FPV->FieldByName(S("maximum"))->Clear();
        FPV->FieldByName(S("beoordeling"))->SetAsString(rij.Beoordeling);
        FPV->Post();
        if (!append)
            FPV->Next();
    }
}

// Copies the table row by row, the counterpart of SchrijfPV. Although const, it moves the cursor
// of FPV and leaves it at the end.
QList<TPVRij> TDKOExamenlijstDeliberatieForm::LeesPV() const
{
    QList<TPVRij> rijen;
    for (FPV->First(); !FPV->Eof(); FPV->Next()) {
        TPVRij rij;
        const auto lees = [this](const char* veld) {
            const TField* field = FPV->FieldByName(S(veld));
            return field->IsNull() ? std::nullopt : std::optional<Currency>(Currency::FromDouble(field->AsFloat()));
        };
        rij.VakID = FPV->FieldByName(S("vakid"))->AsInteger();
        rij.Vak = FPV->FieldByName(S("vak"))->AsString();
        rij.Punten = lees("punten");
        rij.Percent = lees("percent");
        if (!FPV->FieldByName(S("maximum"))->IsNull())
            rij.Maximum = FPV->FieldByName(S("maximum"))->AsInteger();
        rij.Beoordeling = FPV->FieldByName(S("beoordeling"))->AsString();
        rijen << rij;
    }
    return rijen;
}

void TDKOExamenlijstDeliberatieForm::Berekenen()
{
    // The order matters: HerberekenPV works with the FBerekening that BerekenLoopbaan has just
    // filled.
    BerekenLoopbaan();
    HerberekenPV();
}

// Calculates from the text now in the entries, stored or not, and shows the outcome. Nothing is
// saved here; BewaarLoopbaan later takes the figures from the edits on screen.
void TDKOExamenlijstDeliberatieForm::BerekenLoopbaan()
{
    if (FResultaat.Count() == 0)
        return;
    QList<TInvoer> invoer;
    for (int i = 0; i < FResultaat.Count(); ++i) {
        const TResultaatItem* item = FResultaat.GetItem(i);
        invoer << TInvoer{item->Control() ? item->Control()->text() : QString(), item->Gewicht(), item->IsJury()};
    }
    FBerekening = Bereken(FPunten, invoer);
    // A side without points or percentage to show leaves its edit or label untouched, so the
    // figures loaded by ToonLoopbaan stay visible.
    const auto toon = [](const TKant& kant, QLineEdit* punt, QLabel* percent) {
        if (kant.Punt)
            punt->setText(*kant.Punt);
        if (kant.Percent)
            percent->setText(*kant.Percent);
    };
    toon(ToonKant(FBerekening.CheckPuntLK, FBerekening.PLK, FPunten.MaxLKLB), FEPuntLK, FELPercentLK);
    toon(ToonKant(FBerekening.CheckPuntJury, FBerekening.PJury, FPunten.MaxJuryLB), FEPuntJury, FELPercentJury);
    FEScore->setText(ToonScore(FBerekening));
}

void TDKOExamenlijstDeliberatieForm::HerberekenPV()
{
    // FPV is closed before the first fetch and after Leegmaken, and then there are no rows to
    // recalculate.
    if (!FPV->Active())
        return;
    QList<TPVRij> rijen = LeesPV();
    // Written with its namespace because the method of the same name would hide it. The function
    // changes the copied rows, which SchrijfPV then puts back in the same order.
    Dkodeliberatie::HerberekenPV(rijen, fovid, FBerekening, FMinGeslaagd, FStand);
    SchrijfPV(rijen);
    FPV->First();
    ToonTotaal();
}

void TDKOExamenlijstDeliberatieForm::ToonTotaal()
{
    // Without a total the labels and FBeoordeling keep what they had. The mention is kept as well
    // as shown because Verwerken decides on the certificate with it.
    if (const std::optional<TTotaal> totaal = Totaal(FStand)) {
        FELPunten->setText(totaal->Punten);
        FELBeoordeling->setText(totaal->Beoordeling);
        FBeoordeling = totaal->Beoordeling;
    }
}

// Checks the entries first and then stores, so a value that is too high in the last row is
// reported before the first row is written. An empty entry passes, since it means that there is no
// result. The cursor is put in the refused entry.
void TDKOExamenlijstDeliberatieForm::Verwerken()
{
    for (int i = 0; i < FResultaat.Count(); ++i) {
        const TResultaatItem* item = FResultaat.GetItem(i);
        const QString tekst = item->Control()->text();
        if (!tekst.isEmpty() && BovenGewicht(tekst, item->Gewicht())) {
            item->Control()->setFocus();
            Qumoutils::RaiseClientError(S("Maximum punten mag niet groter zijn dan %1").arg(item->Gewicht()));
        }
    }
    // An error raised while saving ends the method here: no certificate is awarded and the form
    // stays on this participant with its entries.
    BewaarResultaten();
    BewaarLoopbaan();
    // Only a pupil who passed gets the certificate.
    if (FCBStudiebewijs->isChecked() && Geslaagd(FBeoordeling))
        KenStudiebewijsToe();
    Volgende();
}

void TDKOExamenlijstDeliberatieForm::BewaarResultaten()
{
    for (int i = 0; i < FResultaat.Count(); ++i)
        BewaarRij(*FResultaat.GetItem(i));
}

// Brings one stored result in line with its entry. Unchanged text does nothing, emptied text
// deletes the row, text without a stored result inserts one and other text edits the row found by
// its id. The new text becomes the old one at the very end, so after an error the entry still
// counts as changed.
void TDKOExamenlijstDeliberatieForm::BewaarRij(TResultaatItem& item)
{
    const QString tekst = item.Control()->text();
    if (tekst == item.OldEvaluatiePunt())
        return;
    TQumoClientDataSet& r = *FResultaatRijen;
    try {
        if (tekst.isEmpty()) {
            if (item.ResultaatID() != -1 && r.LocateID(item.ResultaatID()))
                r.Delete();
            // With the id back at -1, points typed later for this criterion are inserted as a new
            // result.
            item.SetResultaatID(-1);
        } else if (item.ResultaatID() == -1) {
            // Converted before Append, so text that is not a number fails while no new row has
            // been started.
            const Currency punt = Sysutils::StrToCurr(tekst);
            r.Append();
            r.FieldByName(S("DER_DKOEVALUATIEFICHE_FK"))->SetAsLargeInt(fdefid);
            r.FieldByName(S("DER_EVALUATIECRITERIUM_FK"))->SetAsInteger(item.CriteriumID());
            r.FieldByName(S("DER_EVALUATIEPUNT"))->SetAsCurrency(punt);
            // For a jury criterion the text is the name of the jury member, stored next to the
            // points.
            if (item.IsJury())
                r.FieldByName(S("DER_EVALUATIETEXT"))->SetAsString(item.Criterium());
            r.FieldByName(S("DER_PERIODE_FKP"))->SetAsInteger(item.PeriodeID());
            r.Post();
            // Keeps the id of the new row, so that a second save edits this row and does not add
            // another.
            item.SetResultaatID(r.FieldByName(S("DER_ID"))->AsLargeInt());
        } else if (r.LocateID(item.ResultaatID())) {
            const Currency punt = Sysutils::StrToCurr(tekst);
            r.Edit();
            r.FieldByName(S("DER_EVALUATIEPUNT"))->SetAsCurrency(punt);
            if (item.IsJury())
                r.FieldByName(S("DER_EVALUATIETEXT"))->SetAsString(item.Criterium());
            r.Post();
        } else {
            Qumoutils::RaiseClientError(S("ID resultaat niet gevonden."));
        }
    } catch (const Exception& e) {
        // Gives up a half-finished insert or edit, so the dataset is not left in that state for
        // the next row, and then passes the message on.
        if (r.State() == dsEdit || r.State() == dsInsert)
            r.Cancel();
        Qumoutils::RaiseClientError(e.Message());
    }
    // What is stored now is what a second processing compares with.
    item.SetOldEvaluatiePunt(tekst);
}

void TDKOExamenlijstDeliberatieForm::BewaarLoopbaan()
{
    TQumoClientDataSet& l = *FPuntenLoopbaan;
    // Opened anew, so that BeforeOpen fills in the present DKB_ID and the row edited is that of
    // this participant. Without a row there is nothing to update and the method ends quietly.
    l.Close();
    l.Open();
    if (l.IsEmpty())
        return;
    try {
        l.Edit();
        // Stores what the edits show. An empty edit is skipped and leaves the stored value alone;
        // it does not erase it.
        for (const auto& [edit, veld] : {std::pair{FEPuntJury, "DKB_PUNTJURY"}, std::pair{FEPuntLK, "DKB_PUNTLERAAR"},
                                         std::pair{FEScore, "DKB_SCORE"}})
            if (!edit->text().isEmpty())
                l.FieldByName(S(veld))->SetAsLargeInt(NaarHonderdsten(edit->text()));
        l.Post();
    } catch (const Exception& e) {
        if (l.State() == dsEdit)
            l.Cancel();
        Qumoutils::RaiseClientError(e.Message());
    }
}

void TDKOExamenlijstDeliberatieForm::KenStudiebewijsToe()
{
    const TDataSet& d = *FDeelnemer;
    // The job gets its values by position, so their order must not change. They come from the
    // participant's row, apart from the working year and the fixed dash.
    const QVariant data = CreateJobData({d.FieldByName(S("IU_SCHOOL_FK"))->AsLargeInt(), Adminprefs::StartOfWerkJaar(),
                                         Adminprefs::EndOfWerkJaar(), S("-"),
                                         d.FieldByName(S("IU_LEERLING_FK"))->AsLargeInt(),
                                         d.FieldByName(S("OPTIE_ID"))->AsLargeInt(),
                                         d.FieldByName(S("AG_ID"))->AsLargeInt()});
    // One job number and the same data go through all three calls, which ties preparing, executing
    // and cleaning up to a single run.
    const int job = GetJobID();
    PrepareJob(cJobStudiebewijzen, job, data);
    ExecuteJob(cJobStudiebewijzen, job, data);
    CleanJob(cJobStudiebewijzen, job, data);
}

void TDKOExamenlijstDeliberatieForm::Volgende()
{
    if (TDataSet* deelnemers = FMaster.DataSet(); deelnemers && fdxlid() >= 0) {
        // On the last participant Next finds no further row and the list stays there, so the
        // look-up edit is set to that same participant again.
        deelnemers->Next();
        FEDeelnemers->SetLookupID(fdxlid());
    }
    FEDeelnemers->setEnabled(true);
    Leegmaken();
}

// Writes the names read at the last fetch over those stored with the jury results. The points are
// not touched, and typed but unsaved entries remain unsaved.
void TDKOExamenlijstDeliberatieForm::Juryleden()
{
    TQumoClientDataSet& r = *FResultaatRijen;
    for (int i = 0; i < FResultaat.Count(); ++i) {
        const TResultaatItem* item = FResultaat.GetItem(i);
        // Passes over teacher criteria, jury criteria that have no stored result yet, and results
        // whose row cannot be found.
        if (!item->IsJury() || item->ResultaatID() == -1 || !r.LocateID(item->ResultaatID()))
            continue;
        r.Edit();
        r.FieldByName(S("DER_EVALUATIETEXT"))->SetAsString(item->Criterium());
        r.Post();
    }
}

void TDKOExamenlijstDeliberatieForm::Leegmaken()
{
    // The items go first because they point to the entries that are deleted next.
    FResultaat.Clear();
    // takeAt hands the layout item over to the caller, and deleting that item does not delete its
    // widget, so both are deleted. Taking index 0 each time empties the layout without counting.
    while (QLayoutItem* regel = FInvoerLayout->takeAt(0)) {
        delete regel->widget();
        delete regel;
    }
    for (QLineEdit* edit : {FEPuntLK, FEPuntJury, FEScore, FEMaxLK, FEMaxJury})
        edit->clear();
    // A closed FPV is also the sign for HerberekenPV that there is nothing to calculate.
    FPV->Close();
    for (QLabel* label : {FELPunten, FELBeoordeling, FELPercentLK, FELPercentJury})
        label->clear();
    FOpgehaald = false;
    FBerekening = TBerekening();
    FStand = TPVStand();
    // Without this, a pass of the former participant could still count when the next one is
    // processed before a new total is known.
    FBeoordeling.clear();
    UpdateActies();
}

// Brings the buttons in line with the state of the form. It runs after a choice, a load, a fetch,
// a clearing and each change in an entry, so a new condition for a button belongs here.
void TDKOExamenlijstDeliberatieForm::UpdateActies()
{
    // FFetch is null until the constructor has made the actions; a call before that has nothing to
    // enable.
    if (!FFetch)
        return;
    // Fetching is possible once per participant; Leegmaken resets FOpgehaald and so allows it
    // again.
    FFetch->setEnabled(FEDeelnemers->GetLookupID() >= 0 && !FOpgehaald);
    const bool invoer = FResultaat.Count() > 0;
    FCalculate->setEnabled(invoer);
    FCancel->setEnabled(invoer);
    FJury->setEnabled(invoer);
    bool gewijzigd = false;
    for (int i = 0; i < FResultaat.Count() && !gewijzigd; ++i) {
        const TResultaatItem* item = FResultaat.GetItem(i);
        // Compared as text and not as numbers: with "8" stored, typing "8.0" counts as a change
        // and typing "8" again undoes it. The loop stops at the first difference.
        gewijzigd = item->Control() && item->Control()->text() != item->OldEvaluatiePunt();
    }
    FExecute->setEnabled(gewijzigd);
}
