/*
 * Shows one week as a grid of pupils by half day and reports the halves that still need it.
 * Ophalen has the absences collected per class and month, then reads the pupils and builds lines
 * with their halves; the same pass writes one job row per half that needs action. AanwezigMelden
 * then only has to run the job over those rows. Records, CDSJobRows and iJobID must therefore stem
 * from the same Ophalen, which is why the selection stays locked until Beginstand. Months already
 * collected are remembered until the institution or school year changes.
 */
#include "Frmnlpkleuterweek.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afwinstelling.h"
#include "Afwscherm.h"
#include "Nlpkleuters.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int cEersteSchooljaar = 2012;
// The seven texts of cKolommen take columns 0 to 6, the ten halves 7 to 16. Adding a text column
// means changing this number, the 17 of the grid, the stretch of the pupil band and the values in
// VulGrid together.
constexpr int cEersteHalfKolom = 7;
// The layout of job 129: the run for one class.
constexpr int cScopeKlas = 2;

const char* const cKolommen[] = {"Naam", "Voornaam", "Klas", "Nr", "Van", "Tot", "Stamboeknummer"};

struct TStatusKleur
{
    QColor Kleur;
    const char* Legende;
};

// fStatus is the index into this table, for the cells as well as for the legend, so the order is
// tied to the numbers set in RegelA and RegelB. Status 1, red, is the one that goes with a job
// row.
const TStatusKleur cStatus[] = {{QColor(Qt::green), "Alles ok"},
                                {QColor(Qt::red), "Nog geen code of niet verstuurde aanwezigheid"},
                                {QColor(Qt::lightGray), "Geen loopbaan in deze klas op datum"},
                                {QColor(Qt::yellow), "Valt in de toekomst"}};

QString Datum(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

// Monday of ISO week 1 of a year: the week that holds 4 January.
QDate MaandagWeek1(int jaar)
{
    // dayOfWeek is 1 for Monday, so this steps back to the Monday of that week. For 2019, 4
    // January is a Friday (5): 1 - 5 = -4 days gives 31 December 2018, so the result may lie in
    // the year before.
    const QDate vier(jaar, 1, 4);
    return vier.addDays(1 - vier.dayOfWeek());
}

// Gives 52 or 53: 52 for 2018, 53 for 2020. MaakWeekLijst relies on it to pass from one year's
// weeks to the next without a gap.
int LaatsteWeek(int jaar)
{
    // 28 December always lies in the last ISO week of its year.
    return QDate(jaar, 12, 28).weekNumber();
}

QDate ValueDate(TDataSet& ds, const char* field)
{
    const QVariant v = ds.FieldByName(S(field))->Value();
    if (v.isNull())
        return QDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v.toDate();
}

} // namespace

// --- the model

TAanwezigheid& TAanwezigheden::Add()
{
    // Each item has its own allocation, so the reference returned stays valid while more items are
    // added, until that item is erased or the list is cleared.
    FItems.push_back(std::make_unique<TAanwezigheid>());
    FItems.back()->fLijn = fLijn;
    return *FItems.back();
}

// Compares the day part literally, so it relies on RegelA storing it trimmed and in upper case. A
// half stored as a small v would not be found, and FillLeerlingen would add it a second time.
int TAanwezigheden::SearchAanwezigheid(const QString& dagdeel, const QDate& datum) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems.at(i)->fDagdeel == dagdeel && FItems.at(i)->fDatum == datum)
            return i;
    return -1;
}

// If two halves share a column, the one added first is returned and thus shown. Null means the
// column has no half.
TAanwezigheid* TAanwezigheden::GetByColumnIndex(int column) const
{
    for (const auto& item : FItems)
        if (item->fKolomIndex == column)
            return item.get();
    return nullptr;
}

TLijn& TLijnen::Add()
{
    FItems.push_back(std::make_unique<TLijn>());
    return *FItems.back();
}

// The key is the pair of pupil and LB_ID, not the pupil alone. A pupil with two LB_IDs in one week
// gets two lines, each with its own Van and Tot.
int TLijnen::FindLeerlingLoopbaanIndex(int llID, int lbID) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems.at(i)->fLLID == llID && FItems.at(i)->fLBID == lbID)
            return i;
    return -1;
}

void TLijnen::DeleteRecordsZonderActie()
{
    // Runs from the back, because erasing moves the later items one place down; going forward
    // would skip the item after each erased one.
    for (int i = Count() - 1; i >= 0; --i)
        if (!FItems.at(i)->fActieNodig)
            FItems.erase(FItems.begin() + i);
}

// --- the screen

TIngaveAanwezighedenNLPKleutersWeekForm::TIngaveAanwezighedenNLPKleutersWeekForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Niet leerplichtige kleuters melden per week"));
    SetGroup(S("Ingave Afwezigheden"));
    SetTabCaption(S("Niet leerplichtige kleuters melden"));
    SetDefaultBrowserForm(S("TAfwIngaveBrowseInstForm"));

    auto* instellingen = Afwinstelling::Instellingen(*this);
    auto* schooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    schooljaren->SetReadOnly(true);
    CDSKlassen = Nlpkleuters::CreateKlassen(*this);
    CDSLeerlingen = CreateClientDataSet(S("DSPSelectNLPKleutersWeek"), S("CDSLeerlingen"));
    CDSLeerlingen->SetReadOnly(true);
    CDSJobRows = CreateClientDataSet(S("DSPInsertJobdataNLPKleutersWeek"), S("CDSJobRows"));
    // The rows posted in Actie stay in the client dataset and are sent together by ApplyUpdates at
    // the end of FillLeerlingen.
    CDSJobRows->SetAutoCommit(false);
    SetMainDataSource(CreateDataSource(CDSLeerlingen));
    Screenrights::NoRecordChanges(*this);

    using Basescreens::NewAction;
    FAOphalen = NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAAanwezigMelden = NewAction(this, S("&Aanwezig melden"), S("AAanwezigMelden"), [this] { AanwezigMelden(); });
    FALeegMaken = NewAction(this, S("&Leeg maken"), S("ALeegMaken"), [this] { Beginstand(); });
    // The index stays in range because UpdateActions disables this action on the first week, and
    // FANextWeek on the last.
    FAPrevWeek = NewAction(this, S("Vorige week"), S("APrevWeek"),
                           [this] { FCBWeek->setCurrentIndex(FCBWeek->currentIndex() - 1); });
    FANextWeek = NewAction(this, S("Volgende week"), S("ANextWeek"),
                           [this] { FCBWeek->setCurrentIndex(FCBWeek->currentIndex() + 1); });
    FAToonLog = NewAction(this, S("&Toon log en legende"), S("AToonLog"), [this] {
        FOnder->setVisible(true);
        Basescreens::SwitchAction(FBLog, FAVerbergLog);
    });
    FAVerbergLog = NewAction(this, S("&Verberg log en legende"), S("AVerbergLog"), [this] {
        FOnder->setVisible(false);
        Basescreens::SwitchAction(FBLog, FAToonLog);
    });
    FAPrevWeek->setToolTip(S("Vorige week"));
    FANextWeek->setToolTip(S("Volgende week"));
    FAPrevWeek->setIcon(Basescreens::AdminIcon(abmPrevious));
    FANextWeek->setIcon(Basescreens::AdminIcon(abmNext));

    auto* selectie = new QGroupBox(S("Selectie..."), this);
    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), selectie);
    FLEInstelling->SetLookupDataSet(instellingen, S("IS_ID"), S("IS_CODE"));
    FLEInstelling->OnChange = [this] { RunUserAction([this] { HeropenKlassen(); }); };
    FLESchooljaar = Named<TQumoLookupEdit>(S("LESchooljaar"), selectie);
    FLESchooljaar->SetLookupDataSet(schooljaren, S("SJ_ID"), S("SJ_CODE"));
    FLESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarChange(); }); };
    FLEKlas = Named<TQumoLookupEdit>(S("LEKlas"), selectie);
    FLEKlas->SetLookupDataSet(CDSKlassen, S("KL_ID"), S("KL_CODE"));
    FLEKlas->setToolTip(S("Toont klassen dat leerlingen bevatten met niet leerplichtige kleuters."));
    FCBWeek = Named<QComboBox>(S("CBWeek"), selectie);
    connect(FCBWeek, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    FBVorige = Basescreens::ActionButton(selectie, FAPrevWeek, S("BVorigeWeek"));
    FBVolgende = Basescreens::ActionButton(selectie, FANextWeek, S("BVolgendeWeek"));
    FCBEnkelActie =
        Named<QCheckBox>(S("CBEnkelActie"), S("Toon enkel leerlingen waarvoor actie nodig is"), selectie);
    FBActie = Basescreens::ActionButton(selectie, FAOphalen, S("BActie"));
    auto* leeg = Basescreens::ActionButton(selectie, FALeegMaken, S("BLeegMaken"));
    FBLog = Basescreens::ActionButton(selectie, FAVerbergLog, S("BLog"));

    auto* form = new QFormLayout();
    form->addRow(S("&Instelling"), FLEInstelling);
    form->addRow(S("&Schooljaar"), FLESchooljaar);
    form->addRow(S("&Klas"), FLEKlas);
    auto* week = new QHBoxLayout();
    week->addWidget(FBVorige);
    week->addWidget(FCBWeek, 1);
    week->addWidget(FBVolgende);
    form->addRow(S("&Week"), week);
    form->addRow(FCBEnkelActie);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBActie);
    knoppen->addWidget(leeg);
    knoppen->addWidget(FBLog);
    knoppen->addStretch(1);
    auto* selectieLayout = new QVBoxLayout(selectie);
    selectieLayout->addLayout(form);
    selectieLayout->addLayout(knoppen);

    // The bands above the grid: the pupil, then one per weekday.
    auto* banden = new QHBoxLayout();
    // The stretch factors follow the number of columns under each band: 7 for the pupil and 2 per
    // day, 17 together.
    auto* leerling = Named<QLabel>(S("LBandLeerling"), S("Leerling"), this);
    banden->addWidget(leerling, 7);
    for (int i = 0; i < 5; ++i) {
        FBanden[i] = Named<QLabel>(S("LBand%1").arg(i + 1), S("Dag %1").arg(i + 1), this);
        FBanden[i]->setAlignment(Qt::AlignCenter);
        banden->addWidget(FBanden[i], 2);
    }
    // Not a dataset: the week rows the screen computes per pupil.
    FGrid = Named<QTableWidget>(S("GRLeerlingen"), 0, 17, this);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList koppen;
    for (const char* kolom : cKolommen)
        koppen << S(kolom);
    for (int i = 0; i < 5; ++i)
        koppen << S("V") << S("N");
    FGrid->setHorizontalHeaderLabels(koppen);

    FOnder = Named<QWidget>(S("PNLog"), this);
    FMLog = Named<QPlainTextEdit>(S("MLog"), FOnder);
    FMLog->setReadOnly(true);
    auto* legende = new QGroupBox(S("Legende"), FOnder);
    auto* legendeLayout = new QGridLayout(legende);
    for (int i = 0; i < 4; ++i) {
        auto* kleur = new QLabel(legende);
        kleur->setFixedSize(16, 16);
        kleur->setAutoFillBackground(true);
        QPalette palette = kleur->palette();
        palette.setColor(QPalette::Window, cStatus[i].Kleur);
        kleur->setPalette(palette);
        auto* tekst = Named<QLabel>(S("LLegende%1").arg(i), S(cStatus[i].Legende), legende);
        legendeLayout->addWidget(kleur, i, 0);
        legendeLayout->addWidget(tekst, i, 1);
    }
    auto* onder = new QHBoxLayout(FOnder);
    onder->setContentsMargins(0, 0, 0, 0);
    onder->addWidget(FMLog, 1);
    onder->addWidget(legende);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addLayout(banden);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FOnder);
    resize(1000, 680);
    UpdateActions();
}

TIngaveAanwezighedenNLPKleutersWeekForm::~TIngaveAanwezighedenNLPKleutersWeekForm() = default;

void TIngaveAanwezighedenNLPKleutersWeekForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The server date decides which halves lie in the future and which week is the current one, so
    // it has to be known before the school year is set and the weeks are built. The date of this
    // computer is only the fallback.
    if (auto connection = GetConnection())
        ServerDatum = connection->GetServerDatum();
    if (!ServerDatum.isValid())
        ServerDatum = QDate::currentDate();
    if (master)
        Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FLESchooljaar->SetLookupID(Dbchecks::GetSchooljaarIDFrom(Adminprefs::WerkDatum().date()));
    UpdateActions();
}

// FCBWeek and FWeken run in parallel, so the row in the box is the index of the week. The pointer
// looks into FWeken and is valid only until MaakWeekLijst fills it anew; null means no week is
// chosen.
const TWeek* TIngaveAanwezighedenNLPKleutersWeekForm::GekozenWeek() const
{
    const int index = FCBWeek->currentIndex();
    return index >= 0 && index < int(FWeken.size()) ? &FWeken.at(index) : nullptr;
}

void TIngaveAanwezighedenNLPKleutersWeekForm::Log(const QString& text)
{
    FMLog->appendPlainText(text + S(" (") + QTime::currentTime().toString(S("hh:mm:ss")) + S(")"));
    // Lets the new line be painted while the caller is still at work; without it the log would
    // appear only after the last step.
    QApplication::processEvents();
}

void TIngaveAanwezighedenNLPKleutersWeekForm::SchooljaarChange()
{
    FSJID = int(FLESchooljaar->GetLookupID());
    MaakWeekLijst();
    HeropenKlassen();
}

void TIngaveAanwezighedenNLPKleutersWeekForm::MaakWeekLijst()
{
    FCBWeek->clear();
    FWeken.clear();
    UpdateActions();
    if (FSJID <= 0)
        return;
    const int jaar = Dbchecks::GetSchooljaarFromID(FSJID);
    if (jaar < cEersteSchooljaar)
        Qumoutils::RaiseClientError(S("Aanwezigheden kan pas vanaf schooljaar 2012"));
    const QDate start(jaar, 9, 1);
    const QDate einde(jaar + 1, 6, 30);
    const auto voegToe = [this](const QDate& maandag, int isoJaar, int nummer) {
        TWeek week;
        week.fStartDatum = QDateTime(maandag, QTime(0, 0));
        week.fEindDatum = QDateTime(maandag.addDays(4), QTime(23, 59, 59, 999));
        week.fJaar = isoJaar;
        week.fWeekNummer = nummer;
        week.fOmschrijving = Datum(maandag) + S(" - ") + Datum(maandag.addDays(4)) + S(" (week %1)").arg(nummer);
        week.fCurrentWeek = ServerDatum >= maandag && ServerDatum <= maandag.addDays(4);
        FWeken.push_back(week);
    };
    int isoJaar = 0;
    // The week of 1 September is left out if that day falls in the weekend. In 2018 it is the
    // Saturday of week 35, whose Friday is 31 August, so the list starts with week 36 on 3
    // September.
    const int eersteWeek = start.weekNumber(&isoJaar);
    for (int nummer = eersteWeek; nummer <= LaatsteWeek(jaar); ++nummer) {
        const QDate maandag = MaandagWeek1(jaar).addDays(7 * (nummer - 1));
        if (maandag.addDays(4) >= start)
            voegToe(maandag, jaar, nummer);
    }
    // Continues with the weeks of the next ISO year and stops at the one that holds 30 June. In
    // 2019 that is the Sunday of week 26: Monday 24 June is still added, then the loop ends.
    for (int nummer = 1; nummer <= LaatsteWeek(jaar + 1); ++nummer) {
        const QDate maandag = MaandagWeek1(jaar + 1).addDays(7 * (nummer - 1));
        if (maandag <= einde)
            voegToe(maandag, jaar + 1, nummer);
        if (maandag.addDays(6) >= einde)
            break;
    }
    int huidig = -1;
    for (int i = 0; i < int(FWeken.size()); ++i) {
        FCBWeek->addItem(FWeken.at(i).fOmschrijving);
        if (FWeken.at(i).fCurrentWeek)
            huidig = i;
    }
    // Adding the first item makes the box select it by itself; this puts the choice on the current
    // week instead. In a weekend or outside this school year no week is current: -1 leaves the box
    // without a choice, and Ophalen stays disabled until the user picks one.
    FCBWeek->setCurrentIndex(huidig);
    UpdateActions();
}

void TIngaveAanwezighedenNLPKleutersWeekForm::HeropenKlassen()
{
    FLEKlas->SetLookupID(-1);
    CDSKlassen->Close();
    const qint64 isID = FLEInstelling->GetLookupID();
    if (isID > 0 && FSJID > 0)
        Nlpkleuters::OpenKlassen(*CDSKlassen, FSJID, isID);
    // Months are remembered by class and month number without a year, so this has to be cleared
    // when the school year changes: September 2017 and September 2018 share index 8.
    ListVerzameldeMaandenKlassen.clear();
    UpdateActions();
}

void TIngaveAanwezighedenNLPKleutersWeekForm::UpdateActions()
{
    if (!FBActie)
        return;
    const int index = FCBWeek->currentIndex();
    FAOphalen->setEnabled(FLEInstelling->GetLookupID() > 0 && FSJID > 0 && GekozenWeek() != nullptr);
    FAAanwezigMelden->setEnabled(CDSLeerlingen->Active() && !CDSLeerlingen->IsEmpty());
    // The week box is disabled while a list is shown, and the arrows follow it, as they would
    // otherwise change the week under the fetched rows.
    FAPrevWeek->setEnabled(FCBWeek->isEnabled() && index > 0);
    FANextWeek->setEnabled(FCBWeek->isEnabled() && index >= 0 && index + 1 < FCBWeek->count());
}

void TIngaveAanwezighedenNLPKleutersWeekForm::Vergrendel(bool locked)
{
    FVergrendeld = locked;
    for (QWidget* w : {static_cast<QWidget*>(FLEInstelling), static_cast<QWidget*>(FLESchooljaar),
                       static_cast<QWidget*>(FLEKlas), static_cast<QWidget*>(FCBWeek),
                       static_cast<QWidget*>(FCBEnkelActie)})
        w->setEnabled(!locked);
    UpdateActions();
}

// Unlocks and empties the screen but keeps iJobID and the collected months. The next
// FillLeerlingen cleans and reuses the id, and another week in the same month needs no new
// collecting.
void TIngaveAanwezighedenNLPKleutersWeekForm::Beginstand()
{
    QApplication::restoreOverrideCursor();
    CDSLeerlingen->Close();
    Basescreens::SwitchAction(FBActie, FAOphalen);
    Vergrendel(false);
    FMLog->clear();
    Records.Clear();
    for (int i = 0; i < 5; ++i)
        FBanden[i]->setText(S("Dag %1").arg(i + 1));
    FGrid->setRowCount(0);
    UpdateActions();
}

void TIngaveAanwezighedenNLPKleutersWeekForm::Ophalen()
{
    if (Dbchecks::GetSchooljaarFromID(FSJID) > Nlpkleuters::LaatsteSchooljaar)
        Qumoutils::RaiseClientError(Nlpkleuters::TeLaatTekst());
    const qint64 klas = FLEKlas->GetLookupID();
    // Class -1 stands for all classes. This check and the one on the school year sit outside the
    // try block, so their errors reach the caller, unlike those of the steps below.
    Nlpkleuters::ControleerKlaskalenders(*CDSKlassen, klas == -1, klas, [this] { Beginstand(); });
    try {
        iAantalActies = 0;
        TCursorGuard wacht;
        FMLog->clear();
        Verzamelen();
        LijstLeerlingen();
        // The lock also applies when no pupils were found: Aanwezig melden is then disabled and
        // Leeg maken gives the selection back.
        Vergrendel(true);
        Basescreens::SwitchAction(FBActie, FAAanwezigMelden);
        UpdateActions();
    } catch (...) {
        // The failing step showed its own message.
        Beginstand();
    }
}

void TIngaveAanwezighedenNLPKleutersWeekForm::Verzamelen()
{
    try {
        FMLog->clear();
        const TWeek* week = GekozenWeek();
        QList<int> klassen;
        const qint64 klas = FLEKlas->GetLookupID();
        if (klas != -1)
            klassen << int(klas);
        else if (CDSKlassen->Active())
            for (CDSKlassen->First(); !CDSKlassen->Eof(); CDSKlassen->Next())
                klassen << CDSKlassen->FieldByName(S("KL_ID"))->AsInteger();
        const int isID = int(FLEInstelling->GetLookupID());
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        const QDate maandag = week->fStartDatum.date();
        const QDate vrijdag = week->fEindDatum.date();
        for (int i = 0; i < klassen.size(); ++i) {
            TKlasMaandVerzameling& verzameld = ListVerzameldeMaandenKlassen[klassen.at(i)];
            const auto run = [&](const QDateTime& eerste) {
                ExecuteJob(JobVerzamelen, JobVerzamelen,
                           CreateJobData({Sysutils::QDateTimeToDateTime(eerste), cScopeKlas, klassen.at(i),
                                          Sysutils::QDateToDateTime(werkdatum), isID}));
            };
            // Each month is collected once per class. It is marked only after the job has run, so
            // a month whose job failed is tried again next time.
            if (!verzameld.Maanden[maandag.month() - 1]) {
                Log(S("Verzamelen klas %1 van %2 voor maand %3").arg(i + 1).arg(klassen.size()).arg(maandag.month()));
                run(week->fStartDatum);
                verzameld.Maanden[maandag.month() - 1] = true;
            }
            // A week can touch two months. For Monday 29 April to Friday 3 May, index 3 is handled
            // above and index 4 here, with the Friday as the date passed to the job.
            if (vrijdag.month() != maandag.month() && !verzameld.Maanden[vrijdag.month() - 1]) {
                Log(S("Verzamelen afwezigheden klas %1 van %2 voor maand %3")
                        .arg(i + 1)
                        .arg(klassen.size())
                        .arg(vrijdag.month()));
                run(week->fEindDatum);
                verzameld.Maanden[vrijdag.month() - 1] = true;
            }
        }
    } catch (const std::exception& e) {
        // The message is shown here and the exception passed on, so that Ophalen can reset the
        // screen without a second message.
        Qumodlg::ShowMessage(S("Fout bij het verzamelen van de afwezigheden") + S("\r\n") + QString::fromUtf8(e.what()));
        throw;
    }
}

void TIngaveAanwezighedenNLPKleutersWeekForm::LijstLeerlingen()
{
    try {
        Log(S("Ophalen leerlingen"));
        const TWeek* week = GekozenWeek();
        CDSLeerlingen->Close();
        CDSLeerlingen->ParamByName(S("Van"))->SetValue(week->fStartDatum.date());
        CDSLeerlingen->ParamByName(S("Tot"))->SetValue(week->fEindDatum.date());
        CDSLeerlingen->ParamByName(S("IS_ID"))->SetValue(FLEInstelling->GetLookupID());
        CDSLeerlingen->ParamByName(S("KL_ID"))->SetValue(FLEKlas->GetLookupID());
        CDSLeerlingen->Open();
        if (!CDSLeerlingen->IsEmpty())
            FillLeerlingen();
    } catch (const std::exception& e) {
        Qumodlg::ShowMessage(S("Fout bij het ophalen van de leerlingen") + S("\r\n") + QString::fromUtf8(e.what()));
        throw;
    }
}

// Marks the line, counts the half and adds its job row of type 0. The dataset must be open for the
// current iJobID, which FillLeerlingen sees to before it builds the first line. J_BIGINT1 carries
// the LAF_ID found by RegelA; RegelB has no such record to refer to.
void TIngaveAanwezighedenNLPKleutersWeekForm::Actie(TLijn& lijn, const TAanwezigheid& half)
{
    lijn.fActieNodig = true;
    ++iAantalActies;
    CDSJobRows->Append();
    CDSJobRows->FieldByName(S("J_ID"))->SetValue(GetConnection()->GetNewID(S("GEN_JOBDATA")));
    CDSJobRows->FieldByName(S("J_JOBID"))->SetValue(iJobID);
    CDSJobRows->FieldByName(S("J_JOBTYPE"))->SetValue(JobAanwezigheden);
    CDSJobRows->FieldByName(S("J_TYPERECORD"))->SetValue(0);
    CDSJobRows->FieldByName(S("J_INTEGER1"))->SetValue(lijn.fLLID);
    CDSJobRows->FieldByName(S("J_INTEGER2"))->SetValue(lijn.fIUID);
    CDSJobRows->FieldByName(S("J_SHORTTEXT1"))->SetValue(half.fDagdeel);
    CDSJobRows->FieldByName(S("J_DATE1"))->SetValue(half.fDatum);
    CDSJobRows->FieldByName(S("J_BIGINT1"))->SetValue(half.fLAFID);
    CDSJobRows->Post();
}

void TIngaveAanwezighedenNLPKleutersWeekForm::RegelA(TLijn& lijn)
{
    TDataSet& ds = *CDSLeerlingen;
    TAanwezigheid& half = lijn.fAanwezigheden.Add();
    half.fDatum = ValueDate(ds, "LAF_DATUM");
    const QString discimus = ds.FieldByName(S("LAF_CODEDISCIMUS"))->AsString().trimmed();
    const QString code = ds.FieldByName(S("LAF_CODE"))->AsString().trimmed();
    // The code shown is LAF_CODEDISCIMUS. Only for a row without it is LAF_CODE looked at, and
    // then just A is taken over; another LAF_CODE leaves the code empty, which leads to status 1
    // below unless the day is still to come.
    half.fAfwCode = discimus.isEmpty() && code == S("A") ? S("A") : discimus;
    half.fDagdeel = ds.FieldByName(S("LAF_DAGDEEL"))->AsString().trimmed().toUpper();
    half.fDag = half.fDatum.dayOfWeek();
    half.fIDStatusObject = ds.FieldByName(S("ID_STATUSOBJECT"))->IsNull()
                               ? -1
                               : ds.FieldByName(S("ID_STATUSOBJECT"))->AsInteger();
    half.fIDID = ds.FieldByName(S("ID_ID"))->IsNull() ? -1 : ds.FieldByName(S("ID_ID"))->Value().toLongLong();
    half.fLAFID = ds.FieldByName(S("LAF_ID"))->Value().toLongLong();
    // Two columns per day from column 7 on: Wednesday afternoon gives 7 + (3 - 1) * 2 + 1 = 12.
    half.fKolomIndex = cEersteHalfKolom + (half.fDag - 1) * 2 + (half.fDagdeel == S("N") ? 1 : 0);
    const QString c = half.fAfwCode;
    const int st = half.fIDStatusObject;
    // The first match wins, so a half in the future never becomes an action, whatever its code.
    // For other days a | with status 3 is green, with status 4 red and added to the job. An L with
    // another status than 3 passes the tests and ends in the last branch, green within Van and Tot
    // and grey outside.
    if (half.fDatum > ServerDatum)
        half.fStatus = 3;
    else if ((c == S("|") || c == S("L")) && st == 3)
        half.fStatus = 0;
    else if (!c.isEmpty() && c != S("|") && c != S("L"))
        half.fStatus = 0;
    else if (c.isEmpty() || (c == S("|") && (st == 0 || st == 2 || st == 4 || st == 5 || st == 6))) {
        half.fStatus = 1;
        Actie(lijn, half);
    } else
        half.fStatus = half.fDatum < lijn.fLBVan || half.fDatum > lijn.fLBTot ? 2 : 0;
}

// Fills in a half for which no row was read. Within Van and Tot, today or a past day needs action.
// The future is tested before the period, so a coming day outside it is yellow, not grey.
void TIngaveAanwezighedenNLPKleutersWeekForm::RegelB(TLijn& lijn, const QDate& dag, const QString& dagdeel)
{
    TAanwezigheid& half = lijn.fAanwezigheden.Add();
    half.fDatum = dag;
    half.fDagdeel = dagdeel;
    half.fDag = dag.dayOfWeek();
    half.fKolomIndex = cEersteHalfKolom + (half.fDag - 1) * 2 + (dagdeel == S("N") ? 1 : 0);
    if (dag > ServerDatum)
        half.fStatus = 3;
    else if (dag < lijn.fLBVan || dag > lijn.fLBTot)
        half.fStatus = 2;
    else {
        half.fStatus = 1;
        Actie(lijn, half);
    }
}

// Works in passes: build the lines from the rows read, complete each to ten halves, then filter,
// show and send. The second pass has to wait for the first, since a half counts as missing only
// once all rows have been read.
void TIngaveAanwezighedenNLPKleutersWeekForm::FillLeerlingen()
{
    try {
        Log(S("Grid opvullen en job voorbereiden (kan even duren)"));
        const TWeek* week = GekozenWeek();
        const QDate maandag = week->fStartDatum.date();
        for (int i = 0; i < 5; ++i)
            FBanden[i]->setText(Datum(maandag.addDays(i)));
        // One id serves the whole life of the form. It is cleaned before reuse, so that rows of an
        // earlier week are not reported again.
        if (iJobID == -1)
            iJobID = GetJobID();
        else
            CleanJob(JobAanwezigheden, iJobID);
        CDSJobRows->Close();
        CDSJobRows->ParamByName(S("J_JOBID"))->SetValue(iJobID);
        CDSJobRows->ParamByName(S("J_TYPERECORD"))->SetValue(0);
        CDSJobRows->Open();

        Records.Clear();
        TDataSet& ds = *CDSLeerlingen;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            const int llID = ds.FieldByName(S("LL_ID"))->AsInteger();
            const int lbID = ds.FieldByName(S("LB_ID"))->AsInteger();
            // A pupil can come by several times, once per absence record, and this search finds
            // the line already made even if the rows are not adjacent.
            const int index = Records.FindLeerlingLoopbaanIndex(llID, lbID);
            TLijn* lijn = index == -1 ? nullptr : Records.GetItem(index);
            if (!lijn) {
                lijn = &Records.Add();
                lijn->fLBVan = ValueDate(ds, "LB_VAN");
                lijn->fLBTot = ValueDate(ds, "LB_TOT");
                lijn->fLLNaam = ds.FieldByName(S("LL_NAAM"))->AsString();
                lijn->fLLVoornaam = ds.FieldByName(S("LL_VOORNAAM"))->AsString();
                lijn->fKLCode = ds.FieldByName(S("KL_CODE"))->AsString();
                lijn->fStamboeknummer = ds.FieldByName(S("IU_STAMBOEKNUMMER"))->AsString();
                lijn->fLLID = llID;
                lijn->fKlasNummer = ds.FieldByName(S("LB_KLASNUMMER"))->AsInteger();
                lijn->fLBID = lbID;
                lijn->fIUID = ds.FieldByName(S("IU_ID"))->AsInteger();
            }
            // A row without LAF_ID still creates the line but adds no half; the second pass then
            // supplies what is missing.
            if (!ds.FieldByName(S("LAF_ID"))->IsNull())
                RegelA(*lijn);
        }
        for (int i = 0; i < Records.Count(); ++i) {
            TLijn& lijn = *Records.GetItem(i);
            for (QDate dag = maandag; dag <= week->fEindDatum.date(); dag = dag.addDays(1))
                for (const QString& deel : {S("V"), S("N")})
                    if (lijn.fAanwezigheden.SearchAanwezigheid(deel, dag) == -1)
                        RegelB(lijn, dag, deel);
        }
        // Comes after both passes, since only then is it known which lines need action. Lines
        // removed here have no job rows, so the job and the count of actions stay the same.
        if (FCBEnkelActie->isChecked())
            Records.DeleteRecordsZonderActie();
        VulGrid();
        if (CDSJobRows->ChangeCount() > 0)
            CDSJobRows->ApplyUpdates(0);
        Log(S("Aantal leerling / loopbaan combinaties: %1").arg(Records.Count()));
        Log(S("Aantal acties nodig: %1").arg(iAantalActies));
    } catch (const std::exception& e) {
        Qumoutils::RaiseClientError(S("Fout bij het voorbereiden van de gegevens") + S("\r\n") +
                                    QString::fromUtf8(e.what()));
    }
}

void TIngaveAanwezighedenNLPKleutersWeekForm::VulGrid()
{
    FGrid->setRowCount(Records.Count());
    for (int i = 0; i < Records.Count(); ++i) {
        TLijn& lijn = *Records.GetItem(i);
        lijn.fRowIngrid = i;
        // Must match cKolommen in number and order. A class number below 1 is left blank.
        const QStringList waarden{lijn.fLLNaam,
                                  lijn.fLLVoornaam,
                                  lijn.fKLCode,
                                  lijn.fKlasNummer >= 1 ? QString::number(lijn.fKlasNummer) : QString(),
                                  Datum(lijn.fLBVan),
                                  Datum(lijn.fLBTot),
                                  lijn.fStamboeknummer};
        for (int k = 0; k < waarden.size(); ++k)
            FGrid->setItem(i, k, new QTableWidgetItem(waarden.at(k)));
        for (int k = cEersteHalfKolom; k < cEersteHalfKolom + 10; ++k) {
            auto* item = new QTableWidgetItem();
            if (const TAanwezigheid* half = lijn.fAanwezigheden.GetByColumnIndex(k)) {
                item->setText(half->fAfwCode);
                item->setBackground(cStatus[half->fStatus].Kleur);
            }
            FGrid->setItem(i, k, item);
        }
    }
}

void TIngaveAanwezighedenNLPKleutersWeekForm::AanwezigMelden()
{
    QStringList fouten;
    try {
        {
            TCursorGuard wacht;
            // Carries no values of its own: what has to be reported is in the rows that Actie
            // wrote under iJobID.
            ExecuteJob(JobAanwezigheden, iJobID, CreateJobData({}));
        }
        CDSJobRows->Close();
        CDSJobRows->ParamByName(S("J_JOBID"))->SetValue(iJobID);
        CDSJobRows->ParamByName(S("J_TYPERECORD"))->SetValue(1);
        CDSJobRows->Open();
        for (CDSJobRows->First(); !CDSJobRows->Eof(); CDSJobRows->Next())
            fouten << CDSJobRows->FieldByName(S("J_EXTRALONGTEXT1"))->AsString();
        CDSJobRows->Close();
    } catch (...) {
        Beginstand();
        throw;
    }
    // Must come before the errors are logged, as Beginstand clears the log; by now they have been
    // copied into fouten.
    Beginstand();
    if (fouten.isEmpty()) {
        Qumodlg::ShowMessage(S("Aanwezigheden werden met succes in de wachtrij geplaatst om verstuurd te worden."));
        return;
    }
    for (const QString& fout : std::as_const(fouten))
        Log(fout);
    Qumodlg::ShowMessage(S("Er zijn fouten opgetreden bij de verwerking. Raadpleeg de log onderaan het scherm."));
}

bool TIngaveAanwezighedenNLPKleutersWeekForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // Reached only after the base form agreed to close. An iJobID of -1 means FillLeerlingen never
    // asked for an id, so there is no job to clean.
    Afwscherm::RuimEenmaalOp(FGesloten, iJobID != -1, [this] { CleanJob(JobAanwezigheden, iJobID); });
    return true;
}
