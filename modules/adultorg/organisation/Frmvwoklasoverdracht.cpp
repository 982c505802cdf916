/*
 * Drives a server job in two steps from one screen. Ophalen turns the choices into job data,
 * prepares the job under a new id and opens the candidates for that id; Verwerken sends the ticks
 * back, executes the job and returns to the start through Annuleren. The shared state is FJobID
 * together with whether CDSKandidaten is open: these decide what the main button does, which
 * inputs are locked and what must still be cleaned. Keuze is the one place that reads the inputs,
 * so the button check, the preparation and the execution work from the same picture.
 */
#include "Frmvwoklasoverdracht.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Vwoinstellingkeuze.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr auto cKandidatenProvider = "DSPVWOOverdrachtKlas";
constexpr auto cBestaandProvider = "DSPSelectVWOKlas";
constexpr auto cJarenProvider = "DSPSelectSJ";
// Both captions belong to the one button FBOphalen: Ophalen sets the second after a successful
// fetch, Annuleren puts the first back.
constexpr auto cOphalen = "&Ophalen";
constexpr auto cVerwerken = "Ver&werken";

using namespace Vwoklasoverdracht;

// True while a row is open for editing or inserting; callers test this before Cancel or Post,
// which have nothing to finish in browse state.
bool Bezig(const TDataSet& ds)
{
    return ds.State() == dsEdit || ds.State() == dsInsert;
}

} // namespace

TVWOKlasOverdrachtForm::TVWOKlasOverdrachtForm(QWidget* parent) : TQumoDBForm(parent)
{
    using Buddylabel::Label;
    SetCaption(S("Struc VWO: Hulpschermen - overdracht klassen"));
    SetTabCaption(S("VWO Overdracht klassen"));
    SetGroup(S("VWO Structuur"));
    SetHelpContext(600000);
    SetDefaultBrowserForm(S("TBrowseVWOInstellingStructHulpschermenForm"));
    AddReportDef(S("Lijst klassen in nieuwe periode"), S("VWOOverdrachtKlas.arf"), true);

    CDSKandidaten = CreateClientDataSet(S(cKandidatenProvider), S("CDSKandidaten"));
    // The ticks wait on the screen until "Ver&werken".
    CDSKandidaten->SetAutoCommit(false);
    CDSKandidaten->SetCheckField(S("J_BOOLEAN1"));
    // The handler is wrapped further down in this constructor, so a change here still runs before
    // the buttons are updated.
    CDSKandidaten->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"J_BOOLEAN1", "Overzetten"},
                           {"J_BOOLEAN2", "Mag overzetten"},
                           {"J_TEXT1", "Klas code"},
                           {"J_EXTRALONGTEXT1", "Omschrijving klas"},
                           {"J_DATE1", "Van"},
                           {"J_DATE2", "Tot"},
                           {"J_DATE3", "Nieuwe startdatum"},
                           {"J_DATE4", "Nieuwe einddatum"},
                           {"J_LONGTEXT3", "Opmerkingen"}});
        ds.SetGridCaptions({{"J_TEXT1", "Klas"}});
        // The tick is the one field left writable. Selecteer writes that same field, so it works
        // within this limit; writing another column from here would need its read-only mark lifted
        // first.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetReadOnly(ds.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
        for (const char* veld : {"J_DATE1", "J_DATE2", "J_DATE3", "J_DATE4"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // Guards the row itself, whichever way the edit starts. The grid refuses the tick beforehand
    // through OnCanCheckRow, but an edit begun from code, as in Selecteer, meets this check
    // instead. Anything other than "+" in J_BOOLEAN2, an empty value included, counts as not
    // allowed.
    CDSKandidaten->BeforeEdit = [](TDataSet& ds) {
        if (ds.FieldByName(S("J_BOOLEAN2"))->AsString() != QLatin1String("+"))
            Qumoutils::RaiseClientError(S("De klas %1 mag niet overgezet worden.")
                                            .arg((ds.FieldByName(S("J_TEXT1"))->AsString() + u' '
                                                  + ds.FieldByName(S("J_EXTRALONGTEXT1"))->AsString())
                                                     .trimmed()));
    };
    CDSBestaand = CreateClientDataSet(S(cBestaandProvider), S("CDSBestaand"));
    CDSBestaand->SetReadOnly(true);
    CDSBestaand->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"VWK_CODE", "Code"}, {"VWK_OMSCHRIJVING", "Omschrijving"}, {"VWK_VAN", "Van"}, {"VWK_TOT", "Tot"}});
    };
    // The same provider is opened twice because each lookup needs its own current row: the Locate
    // for the target year must not move the source year.
    CDSVanJaren = CreateClientDataSet(S(cJarenProvider), S("CDSVanJaren"));
    CDSNaarJaren = CreateClientDataSet(S(cJarenProvider), S("CDSNaarJaren"));
    FDSKandidaten = CreateDataSource(CDSKandidaten);
    TDataSource* bestaand = CreateDataSource(CDSBestaand);
    SetMainDataSource(FDSKandidaten);

    auto* layout = new QVBoxLayout(this);
    auto* boven = new QGridLayout();
    FLEInstelling = Vwoinstellingkeuze::Maak(this, "LEInstelling", [this] { KiesInstelling(); });
    boven->addWidget(Label(S("&Instelling"), FLEInstelling), 0, 0);
    boven->addWidget(FLEInstelling, 0, 1);
    FGBSelectie = Named<QGroupBox>(S("RGSelectie"), S("Selectie overdracht..."), this);
    auto* keuzes = new QVBoxLayout(FGBSelectie);
    FRBStart = Named<QRadioButton>(
        S("RBStartdatum"), S("Klassen met bepaalde startdatum opnieuw inrichten later dit schooljaar"),
        FGBSelectie);
    FRBJaar =
        Named<QRadioButton>(S("RBSchooljaar"), S("Klassen overdragen naar volgend schooljaar"), FGBSelectie);
    keuzes->addWidget(FRBStart);
    keuzes->addWidget(FRBJaar);
    boven->addWidget(FGBSelectie, 1, 0, 1, 2);

    // The default dates and years all follow from the work date, not from the computer's clock.
    // With werkjaar 2024, FDEStart becomes 01/09/2024 and FDENieuweStart 01/09/2025.
    const QDate werk = Adminprefs::WerkDatum().date();
    const int werkjaar = Dbchecks::GetSchooljaarFrom(werk);
    FPStart = Named<QWidget>(S("PStartdatum"), this);
    auto* start = new QGridLayout(FPStart);
    start->setContentsMargins(0, 0, 0, 0);
    FDEStart = Named<TQumoDBDateEdit>(S("DEStartdatum"), FPStart);
    FDEStart->SetDate(QDate(werkjaar, 9, 1));
    FDENieuweStart = Named<TQumoDBDateEdit>(S("DENieuweStartdatum"), FPStart);
    FDENieuweStart->SetDate(QDate(werkjaar + 1, 9, 1));
    start->addWidget(Label(S("Klassen met startdatum"), FDEStart), 0, 0);
    start->addWidget(FDEStart, 0, 1);
    start->addWidget(Label(S("Nieuwe startdatum"), FDENieuweStart), 1, 0);
    start->addWidget(FDENieuweStart, 1, 1);
    boven->addWidget(FPStart, 2, 0, 1, 2);

    FPJaar = Named<QWidget>(S("PSchooljaar"), this);
    auto* jaar = new QGridLayout(FPJaar);
    jaar->setContentsMargins(0, 0, 0, 0);
    FLEVanJaar = Schermdelen::Keuze(FPJaar, "LEVanJaar", CDSVanJaren, "SJ_ID", "SJ_CODE");
    FLEVanJaar->OnChange = [this] { UpdateKnoppen(); };
    FLENaarJaar = Schermdelen::Keuze(FPJaar, "LENaarJaar", CDSNaarJaren, "SJ_ID", "SJ_CODE");
    FLENaarJaar->OnChange = [this] { UpdateKnoppen(); };
    FSEBegin = Named<QSpinBox>(S("SEBeginVerschil"), FPJaar);
    FSEEind = Named<QSpinBox>(S("SEEindVerschil"), FPJaar);
    // Negative differences are accepted, so a begin or end date can also move backwards.
    for (QSpinBox* sb : {FSEBegin, FSEEind})
        sb->setRange(-366, 366);
    jaar->addWidget(Label(S("Van &jaar"), FLEVanJaar), 0, 0);
    jaar->addWidget(FLEVanJaar, 0, 1);
    jaar->addWidget(Label(S("&Naar jaar"), FLENaarJaar), 1, 0);
    jaar->addWidget(FLENaarJaar, 1, 1);
    jaar->addWidget(Label(S("Begindatum verschil"), FSEBegin), 0, 2);
    jaar->addWidget(FSEBegin, 0, 3);
    jaar->addWidget(Label(S("Einddatum verschil"), FSEEind), 1, 2);
    jaar->addWidget(FSEEind, 1, 3);
    boven->addWidget(FPJaar, 3, 0, 1, 2);

    FCBMemos = Named<QCheckBox>(S("CBKlasmemos"), S("Klasmemo's mee overdragen"), this);
    FCBLesgever = Named<QCheckBox>(S("CBLesgever"), S("Lesgever mee kopiëren"), this);
    FCBContacten = Named<QCheckBox>(S("CBContactpersonen"), S("Contactpersonen mee kopiëren"), this);
    int rij = 0;
    // The three options start checked. They are stacked in column 2, on rows 0 to 2, beside the
    // selection in columns 0 and 1.
    for (QCheckBox* cb : {FCBMemos, FCBLesgever, FCBContacten}) {
        cb->setChecked(true);
        boven->addWidget(cb, rij++, 2);
    }
    layout->addLayout(boven);

    auto* knoppen = new QHBoxLayout();
    const auto knop = [&](const char* tekst, const char* naam, std::function<void()> actie) {
        return Vwoinstellingkeuze::Knop(this, knoppen, tekst, naam, std::move(actie));
    };
    // One button has two roles, chosen by whether the candidates are open and not by its caption.
    // An open but empty list does not remain after a fetch, since Ophalen then calls Annuleren.
    FBOphalen = knop(cOphalen, "BOphalen", [this] {
        if (CDSKandidaten->Active())
            Verwerken();
        else
            Ophalen();
    });
    FBLeegmaken = knop("&Leegmaken", "BLeegmaken", [this] { Annuleren(); });
    FBAlles = knop("Selecteer &alles", "BSelecteerAlles", [this] { Selecteer(true); });
    FBNiets = knop("Selecteer &niets", "BSelecteerNiets", [this] { Selecteer(false); });
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    auto* lijsten = new QHBoxLayout();
    FGRKandidaten = Schermdelen::Grid(this, "GRKandidaten", FDSKandidaten);
    FGRKandidaten->SetCheckField(S("J_BOOLEAN1"));
    // Only a candidate that may be carried over takes a tick.
    FGRKandidaten->Model().OnCanCheckRow = [this](int row) {
        const QVariantList* waarden = FGRKandidaten->Model().RowValues(row);
        TField* mag = CDSKandidaten->FindField(S("J_BOOLEAN2"));
        return waarden && mag && waarden->value(mag->Index()).toString() == QLatin1String("+");
    };
    // An invalid QColor leaves the row in its normal colour; rows that may not be carried over get
    // the palette's mid tone.
    FGRKandidaten->Model().OnGetRowColor = [](const TGridRow& row) {
        return row.AsString(S("J_BOOLEAN2")) == QLatin1String("+") ? QColor()
                                                                   : QApplication::palette().color(QPalette::Mid);
    };
    lijsten->addWidget(FGRKandidaten, 2);
    auto* overzicht = Named<QGroupBox>(S("GBBestaand"), S(" Over&zicht bestaande klassen "), this);
    auto* ov = new QVBoxLayout(overzicht);
    auto* grBestaand = Schermdelen::Grid(overzicht, "GRBestaand", bestaand);
    ov->addWidget(grBestaand);
    lijsten->addWidget(overzicht, 1);
    layout->addLayout(lijsten, 1);

    // Switching from one radio button to the other fires both signals, so KiesItem runs twice.
    // That does no harm, because it reads the buttons afresh and keeps nothing of its own.
    connect(FRBStart, &QRadioButton::toggled, this, [this](bool) { RunUserAction([this] { KiesItem(); }); });
    connect(FRBJaar, &QRadioButton::toggled, this, [this](bool) { RunUserAction([this] { KiesItem(); }); });
    for (TQumoDBDateEdit* de : {FDEStart, FDENieuweStart})
        connect(de, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
    for (TQumoClientDataSet* ds : {CDSKandidaten}) {
        // The earlier handler is captured by value before it is replaced, so the field setup above
        // still runs first and the buttons follow. Assigning AfterOpen without this would lose the
        // read-only marks and the captions.
        ds->AfterOpen = [this, opened = ds->AfterOpen](TDataSet& d) {
            if (opened)
                opened(d);
            UpdateKnoppen();
        };
        ds->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    }
    // The source year is the work year, the target the year after.
    CDSVanJaren->Open();
    CDSNaarJaren->Open();
    // Years are found by their code, which is the starting year as text: with werkjaar 2024 the
    // source is "2024" and the target "2025". A year that is not in the list leaves its lookup
    // without a preset.
    if (CDSVanJaren->Locate(S("SJ_CODE"), QString::number(werkjaar)))
        FLEVanJaar->SetLookupID(CDSVanJaren->FieldByName(S("SJ_ID"))->AsInteger());
    if (CDSNaarJaren->Locate(S("SJ_CODE"), QString::number(werkjaar + 1)))
        FLENaarJaar->SetLookupID(CDSNaarJaren->FieldByName(S("SJ_ID"))->AsInteger());
    // Neither radio button has been checked at this point, so this first call hides both panels
    // until the user makes a choice.
    KiesItem();
}

// FBezig is shared with Bind, and KiesInstelling does nothing while it is set. The direct call
// afterwards takes the institution over once, also when Bind caused no change.
void TVWOKlasOverdrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Vwoinstellingkeuze::Bind(FLEInstelling, master, FBezig);
    KiesInstelling();
}

void TVWOKlasOverdrachtForm::KiesInstelling()
{
    if (FBezig)
        return;
    FISID = Vwoinstellingkeuze::GekozenIS(FLEInstelling);
    UpdateKnoppen();
}

void TVWOKlasOverdrachtForm::KiesItem()
{
    FPStart->setVisible(FRBStart->isChecked());
    FPJaar->setVisible(FRBJaar->isChecked());
    UpdateKnoppen();
}

// Turns every id that is not positive into -1, so the job data has one single value for no year
// chosen.
int TVWOKlasOverdrachtForm::JaarID(TQumoLookupEdit* lookup) const
{
    const qint64 id = lookup->GetLookupID();
    return id > 0 ? int(id) : -1;
}

// Item is 0 for the start date, 1 for the school year and -1 while neither is chosen. The inputs
// of both panels are read in each case, also those of the hidden one, so the receiver has to go by
// Item.
TKlasOverdracht TVWOKlasOverdrachtForm::Keuze() const
{
    TKlasOverdracht o;
    o.IS = FISID;
    o.Item = FRBStart->isChecked() ? 0 : FRBJaar->isChecked() ? 1 : -1;
    o.StartDatum = FDEStart->Date();
    o.NieuweStartDatum = FDENieuweStart->Date();
    o.BeginVerschil = FSEBegin->value();
    o.EindVerschil = FSEEind->value();
    o.VanJaar = JaarID(FLEVanJaar);
    o.NaarJaar = JaarID(FLENaarJaar);
    o.Klasmemos = FCBMemos->isChecked();
    o.Lesgever = FCBLesgever->isChecked();
    o.Contactpersonen = FCBContacten->isChecked();
    return o;
}

// Checks the choice first, so a refused fetch leaves screen and job untouched. The job is prepared
// before the candidates open, because they are read by its id.
void TVWOKlasOverdrachtForm::Ophalen()
{
    const TKlasOverdracht o = Keuze();
    if (!MagOphalen(o))
        return;
    TCursorGuard wacht;
    const QVariant data = CreateJobData(KlasOverdrachtData(o));
    // A fresh job for every fetch; the one held before is cleaned first.
    if (FJobID > 0)
        CleanJob(JobKlasOverdracht, FJobID, QVariant());
    FJobID = GetJobID();
    PrepareJob(JobKlasOverdracht, FJobID, data);
    CDSKandidaten->Close();
    CDSKandidaten->ParamByName(S("JOBID"))->SetValue(FJobID);
    CDSKandidaten->Open();
    // Without candidates nothing is locked and the caption does not change: Annuleren closes the
    // list and cleans the job just prepared.
    if (CDSKandidaten->IsEmpty()) {
        Annuleren();
        return;
    }
    CDSKandidaten->First();
    QDate begin;
    QDate eind;
    // The overview of existing classes covers the new period. For a start date it runs from the
    // new start to the end that GetSchooljaarEndExtFrom derives from that date; for a school year
    // it uses the validity dates of the target year.
    if (o.Item == 0) {
        begin = o.NieuweStartDatum;
        eind = Dbchecks::GetSchooljaarEndExtFrom(o.NieuweStartDatum);
    } else if (CDSNaarJaren->Locate(S("SJ_ID"), o.NaarJaar)) {
        begin = CDSNaarJaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        eind = CDSNaarJaren->FieldByName(S("SJ_GELDIGTOT"))->AsDate();
    }
    CDSBestaand->Close();
    CDSBestaand->ParamByName(S("is_id"))->SetValue(FISID);
    CDSBestaand->ParamByName(S("begindatum"))->SetValue(begin);
    CDSBestaand->ParamByName(S("einddatum"))->SetValue(eind);
    CDSBestaand->Open();
    // From here the inputs must stay as they were, because Verwerken reads them again and sends
    // them for the job prepared with them.
    SelectieAan(false);
    FBOphalen->setText(S(cVerwerken));
    UpdateKnoppen();
}

void TVWOKlasOverdrachtForm::Verwerken()
{
    if (!CDSKandidaten->Active() || CDSKandidaten->IsEmpty())
        return;
    if (Bezig(*CDSKandidaten))
        CDSKandidaten->Cancel();
    int aantal = 0;
    const int rij = CDSKandidaten->RecNo();
    CDSKandidaten->DisableControls();
    // Everything except "-" counts as ticked: rows with "+", "-" and "+" give 2. The row the user
    // stood on is put back afterwards, with the controls held still meanwhile.
    for (CDSKandidaten->First(); !CDSKandidaten->Eof(); CDSKandidaten->Next())
        if (CDSKandidaten->FieldByName(S("J_BOOLEAN1"))->AsString() != QLatin1String("-"))
            ++aantal;
    if (rij > 0)
        CDSKandidaten->SetRecNo(rij);
    CDSKandidaten->EnableControls();
    if (Qumodlg::MessageDlg(S("U staat op het punt om %1 klassen over te zetten. Wilt u doorgaan?").arg(aantal),
                            mtConfirmation, {mbYes, mbNo}, 0)
        != mrYes)
        return;
    {
        // The ticks have so far lived on the client, because auto commit is off, so they are
        // applied before the job runs. The wait cursor starts after the question and ends with
        // this block.
        TCursorGuard wacht;
        if (Bezig(*CDSKandidaten))
            CDSKandidaten->Post();
        if (CDSKandidaten->ChangeCount() > 0)
            CDSKandidaten->ApplyUpdates(0);
        // The choice is read anew. The locked inputs still hold what was prepared, while the three
        // check boxes stayed usable, so their state at this moment counts.
        ExecuteJob(JobKlasOverdracht, FJobID, CreateJobData(KlasOverdrachtData(Keuze())));
    }
    Annuleren();
}

// Serves as the way back from three places: the Leegmaken button, a fetch without candidates and a
// finished job. It can therefore be called with the list closed or without a job.
void TVWOKlasOverdrachtForm::Annuleren()
{
    if (CDSKandidaten->Active() && Bezig(*CDSKandidaten))
        CDSKandidaten->Cancel();
    CDSKandidaten->Close();
    CDSBestaand->Close();
    if (FJobID > 0) {
        // The id is given up before the clean, so if that call fails the form does not try to
        // clean the same job again on closing.
        const int job = FJobID;
        FJobID = -1;
        CleanJob(JobKlasOverdracht, job, QVariant());
    }
    SelectieAan(true);
    FBOphalen->setText(S(cOphalen));
    UpdateKnoppen();
}

// Selecting everything copies J_BOOLEAN2 into the tick, so a row that may not be carried over gets
// "-" instead of "+". Rows that already hold the wanted value are passed over before Edit. With
// permission "-" and tick "-" nothing happens, and the BeforeEdit message does not appear for that
// row.
void TVWOKlasOverdrachtForm::Selecteer(bool alles)
{
    if (!CDSKandidaten->Active() || CDSKandidaten->IsEmpty())
        return;
    if (Bezig(*CDSKandidaten))
        CDSKandidaten->Cancel();
    const int rij = CDSKandidaten->RecNo();
    CDSKandidaten->DisableControls();
    for (CDSKandidaten->First(); !CDSKandidaten->Eof(); CDSKandidaten->Next()) {
        const QString waarde = alles ? CDSKandidaten->FieldByName(S("J_BOOLEAN2"))->AsString() : S("-");
        if (CDSKandidaten->FieldByName(S("J_BOOLEAN1"))->AsString() == waarde)
            continue;
        // A candidate that cannot change says so; the others go on.
        RunUserAction([this, &waarde] {
            try {
                CDSKandidaten->Edit();
                CDSKandidaten->FieldByName(S("J_BOOLEAN1"))->SetAsString(waarde);
                CDSKandidaten->Post();
            } catch (...) {
                // The row must leave edit state before the error goes on, or the loop would move
                // to the next row with a half-made change.
                if (Bezig(*CDSKandidaten))
                    CDSKandidaten->Cancel();
                throw;
            }
        });
    }
    if (rij > 0)
        CDSKandidaten->SetRecNo(rij);
    CDSKandidaten->EnableControls();
}

// Disabling the group box also disables both radio buttons in it. The check boxes for memos,
// teacher and contacts are left out, since they may still change until Verwerken.
void TVWOKlasOverdrachtForm::SelectieAan(bool aan)
{
    for (QWidget* w : std::initializer_list<QWidget*>{FLEInstelling, FGBSelectie, FDEStart, FDENieuweStart, FLEVanJaar,
                                                      FLENaarJaar, FSEBegin, FSEEind})
        w->setEnabled(aan);
}

void TVWOKlasOverdrachtForm::UpdateKnoppen()
{
    // Handlers can call this while the constructor is still building; FBNiets is the last button
    // made, so once it exists the others do too.
    if (!FBOphalen || !FBNiets)
        return;
    const bool open = CDSKandidaten->Active() && !CDSKandidaten->IsEmpty();
    // Enabled in two situations: there are candidates to process, or the list is closed and the
    // choice is good enough to fetch.
    FBOphalen->setEnabled(open || (!CDSKandidaten->Active() && MagOphalen(Keuze())));
    FBLeegmaken->setEnabled(open);
}

void TVWOKlasOverdrachtForm::DoOnGetPrintParams(QStringList& params)
{
    // The form's own values go in ahead of those of the base class. JOBID and IS_ID are -1 while
    // no job is held or no institution is chosen.
    params << S("JOBID=%1").arg(FJobID) << S("begindatum=%1").arg(FDENieuweStart->Date().toString(S("dd/MM/yyyy")))
           << S("IS_ID=%1").arg(FISID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOKlasOverdrachtForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Printing has to be initialised before the manager is requested. If there is still no
    // manager, the name from the base class is used unchanged.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultorg/organisation/reports")) : fileName;
}

// The base class may refuse first, and then the job stays alive for the open screen. Once it
// agrees, the clean runs as a user action and the form closes.
bool TVWOKlasOverdrachtForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    RunUserAction([this] {
        if (FJobID > 0) {
            const int job = FJobID;
            FJobID = -1;
            CleanJob(JobKlasOverdracht, job, QVariant());
        }
    });
    return true;
}
