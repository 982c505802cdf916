/*
 * Turns a choice of institution, class and half day into one mark in the class register. Choosing
 * an institution opens the teacher's classes, the class brings its absence calendar and register
 * row, and BouwMaand merges the two into the codes the calendar shows. A click in the calendar
 * runs Selectie, which keeps day and half in fields that UpdateActions, RegisterVeld, JobData and
 * Markeer all read. A plain confirmation goes straight to Markeer; entry first prepares a server
 * job, opens its rows, sends the changes and cleans the job, and then ends in Markeer too. Those
 * job steps share FJobID and the same JobData, so the selection must stay put until the job is
 * cleaned.
 */
#include "Frmafwperklasvoorleerkracht.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afwezigheidsvelden.h"
#include "Afwingaverijen.h"
#include "Frmkalenderdetails.h"
#include "Qumocal.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"
#include "types/Rangemanager.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using Afwingaverijen::cJobIngave;
constexpr auto cMijnKlassenProvider = "DSPSelectMijnKlassen";
constexpr auto cKlasregProvider = "DSPSelectAfwKlasregPerKlas";
constexpr auto cKalenderProvider = "DSPKalenderDetails";
constexpr auto cConsultLink = "Consultatie leerling afwezigheden";

} // namespace

namespace Klasregister {

// Trims codes and compares them without regard to case. A "WE" row with colour 16777215 becomes "
// =12632256", while another code with that same colour keeps it, because the silver replacement is
// limited to the two leave codes. The closing one-blank line is added even when there are no rows.
// The loop leaves the cursor at the end of the set, so a caller that needs a row must move it
// back.
QStringList KleurLijnen(TDataSet& codes)
{
    constexpr qint64 cWit = 16777215;
    constexpr qint64 cVenster = -2147483643;
    constexpr qint64 cZilver = 12632256;
    constexpr qint64 cGroen = 8574336;
    QStringList lijnen;
    for (codes.First(); !codes.Eof(); codes.Next()) {
        const QString code = codes.FieldByName(S("AC_CODE"))->AsString().trimmed();
        qint64 kleur = codes.FieldByName(S("AC_KLEUR"))->Value().toLongLong();
        QString sleutel = code;
        const bool verlof = code.compare(S("WE"), Qt::CaseInsensitive) == 0
                         || code.compare(S("VA"), Qt::CaseInsensitive) == 0;
        if (code.compare(S("WE"), Qt::CaseInsensitive) == 0)
            sleutel = S("  ");
        else if (code.compare(S("VA"), Qt::CaseInsensitive) == 0)
            sleutel = S("   ");
        if (verlof && (kleur == cWit || kleur == cVenster))
            kleur = cZilver;
        lijnen << sleutel + QLatin1Char('=') + QString::number(kleur);
    }
    lijnen << S(" =") + QString::number(cGroen);
    return lijnen;
}

// The number of blanks is the key under which KleurLijnen files the colour, so both functions must
// keep the same two and three blanks. A single blank is left free for the confirmed mark. Other
// codes and an empty half come back unchanged.
QString Blanco(const QString& half)
{
    QString result = half;
    result.replace(S("WE"), S("  "));
    result.replace(S("VA"), S("   "));
    return result;
}

} // namespace Klasregister

TAfwPerKlasVoorLeerkrachtForm::TAfwPerKlasVoorLeerkrachtForm(QWidget* parent)
    : TQumoDBForm(parent), RangeManager(std::make_unique<TRangeManager>()),
      RangeManagerIngave(std::make_unique<TRangeManager>())
{
    SetCaption(S("LL Afwezigheden ingave afwezigheden per klas voor leerkracht."));
    SetTabCaption(S("Ingave afwezigheden per klas voor leerkracht."));
    SetGroup(S("Afwezigheden"));
    SetDefaultBrowserForm(S("TAfwBrowseInstellingenForm"));

    CDSMijnKlassen = CreateClientDataSet(S(cMijnKlassenProvider), S("CDSMijnKlassen"));
    CDSMijnKlassen->Sort(S("KL_CODE"));
    DSMijnKlassen = CreateDataSource(CDSMijnKlassen);
    SetMainDataSource(DSMijnKlassen);
    // Picks the class of the row the set stands on after opening, or -1 when the teacher has no
    // class here. The handler uses LEKlas, which is created further down, so the set must not be
    // opened before the constructor has got that far.
    CDSMijnKlassen->AfterOpen = [this](TDataSet& dataSet) {
        // What the class look-up's list shows.
        dataSet.ShowOnlyFields({{"KL_CODE", "Klascode"}, {"OMSCHRIJVING", "Omschrijving"}});
        dataSet.FieldByName(S("KL_CODE"))->SetDisplayWidth(10);
        dataSet.FieldByName(S("OMSCHRIJVING"))->SetDisplayWidth(40);
        LEKlas->SetLookupID(dataSet.IsEmpty() ? -1 : dataSet.FieldByName(S("KL_ID"))->AsInteger());
    };

    CDSKlasreg = CreateClientDataSet(S(cKlasregProvider), S("CDSKlasreg"));
    // Two sets use the codes provider. This one is opened in HerlaadKalender just to let AfterOpen
    // hand out colours and look-up lists, and is closed at once; CDSCodes serves the entry rows
    // and stays open until LeegMaand.
    CDSKalenderCodes = CreateClientDataSet(S(Afwingaverijen::cCodesProvider), S("CDSKalenderCodes"));
    CDSKalenderCodes->AfterOpen = [this](TDataSet& dataSet) { KleurLijnen(dataSet); };
    CDSCodes = CreateClientDataSet(S(Afwingaverijen::cCodesProvider), S("CDSCodes"));
    CDSCodes->Sort(S("AC_CODE"));
    CDSKalender = CreateClientDataSet(S(cKalenderProvider), S("CDSKalender"));
    DSKalender = CreateDataSource(CDSKalender);
    Afwezigheidsvelden::Kalenderdetails(*RangeManager, DSKalender);
    CDSKalDag = CreateClientDataSet(S(Afwingaverijen::cKalDagProvider), S("CDSKalDag"));
    DSKalDag = CreateDataSource(CDSKalDag);
    Afwezigheidsvelden::Kalenderdetails(*RangeManagerIngave, DSKalDag);
    CDSHoofdstructuren = CreateClientDataSet(S(Afwingaverijen::cHoofdstructurenProvider), S("CDSHoofdstructuren"));

    // The rows of job 17: entries wait in the screen until "&Verwerken".
    CDSIngave = CreateClientDataSet(S(Afwingaverijen::cIngaveProvider), S("CDSIngave"));
    // The two lambdas are called when the rows need the values, so they give the institution and
    // day of that moment. Passing the values here would freeze them at -1 and an invalid date.
    FRijen = std::make_unique<Afwingaverijen::TAfwIngaveRijen>(
        *CDSIngave, *CDSCodes, Afwingaverijen::TAfwIngaveRijen::TOpties{.Deeltijds = false, .AlleLabels = false},
        [this] { return pISID; }, [this] { return startdag; });
    DSIngave = CreateDataSource(CDSIngave);
    Screenrights::NoInsertOrDelete(*this);
    AddFormLink(S(cConsultLink), S(cConsultLink), S("TConsultLeerlingAfwezigForm"));
    // The entry rows are the master of this link, so the consultation follows the pupil on the
    // current row. DoBeforeCreateLinkForm sets ReadOnly again each time.
    if (TQumoFormLink* link = FindFormLink(S(cConsultLink))) {
        link->ReadOnly = true;
        link->MasterSource = DSIngave;
    }

    PCPages = new QStackedWidget(this);
    PCPages->setObjectName(S("PCPages"));

    // --- "Selectie"
    auto* selectie = Named<QWidget>(S("TSSelectie"), PCPages);
    LEInstelling = new TQumoLookupEdit(selectie);
    LEInstelling->setObjectName(S("LEInstelling"));
    // Until a master gives its own institution list.
    LEInstelling->SetLookupDataSet(CreateClientDataSet(S("DSPSelectIS"), S("CDSInstellingen")), S("IS_ID"),
                                   S("IS_CODE"));
    // The list is asked for at each change because a master may have replaced it since. The label
    // shows "code - name", and is emptied for -1, for a closed or absent list, and for a list
    // without the name field.
    LEInstelling->OnChange = [this] {
        TDataSet* lijst = LEInstelling->LookupDataSet();
        const qint64 id = LEInstelling->GetLookupID();
        LInstellingNaam->setText(id == -1 || !lijst || !lijst->Active() || !lijst->FindField(S("IS_NAAMGEBRUIKER"))
                                     ? QString()
                                     : lijst->Lookup(S("IS_ID"), id, S("IS_CODE")).toString() + S(" - ")
                                           + lijst->Lookup(S("IS_ID"), id, S("IS_NAAMGEBRUIKER")).toString());
        RunUserAction([this] { InstellingChange(); });
    };
    LInstellingNaam = new QLabel(selectie);
    LInstellingNaam->setObjectName(S("LInstellingNaam"));
    auto* instellingLabel = new QLabel(S("&Instelling"), selectie);
    instellingLabel->setBuddy(LEInstelling->Editor());
    LEKlas = new TQumoCustomLookupEdit(selectie);
    LEKlas->setObjectName(S("LEKlas"));
    LEKlas->SetLookupDataSet(CDSMijnKlassen, S("KL_ID"), S("KL_CODE"));
    LEKlas->OnChange = [this] {
        LKlasOmschrijving->setText(
            LEKlas->GetLookupID() == -1 || !CDSMijnKlassen->Active()
                ? QString()
                : CDSMijnKlassen->Lookup(S("KL_ID"), LEKlas->GetLookupID(), S("OMSCHRIJVING")).toString());
        RunUserAction([this] { KlasChange(); });
    };
    auto* klasLabel = new QLabel(S("&Klas"), selectie);
    klasLabel->setBuddy(LEKlas->Editor());
    LKlasOmschrijving = new QLabel(selectie);
    LKlasOmschrijving->setObjectName(S("LKlasOmschrijving"));
    BIngaveOK = new QPushButton(S("In&gave OK"), selectie);
    BIngaveOK->setObjectName(S("BIngaveOK"));
    connect(BIngaveOK, &QPushButton::clicked, this, Guarded([this] { IngaveOK(); }));
    BIngave = new QPushButton(S("Ing&ave"), selectie);
    BIngave->setObjectName(S("BIngave"));
    connect(BIngave, &QPushButton::clicked, this, Guarded([this] { Ingave(); }));
    BNietOK = new QPushButton(S("Halve dag &niet OK"), selectie);
    BNietOK->setObjectName(S("BNietOK"));
    connect(BNietOK, &QPushButton::clicked, this, Guarded([this] { HalveDagNietOK(); }));
    auto* kies = new QLabel(S("Selecteer een halve dag in de kalender ..."), selectie);

    QMenu* geenMenu = nullptr;
    SPKalender = new QSplitter(Qt::Horizontal, selectie);
    SPKalender->setObjectName(S("SPKalender"));
    PLinks = new QWidget(SPKalender);
    PLinks->setObjectName(S("PLinks"));
    QCKalender = Kalenderdelen::MaandKalender(SPKalender, geenMenu, [](TCodeMenuItem&) {});
    QCKalender->setContextMenuPolicy(Qt::NoContextMenu);
    PRechts = new QWidget(SPKalender);
    PRechts->setObjectName(S("PRechts"));
    // The panels already have the splitter as parent; adding them again in this order fixes the
    // indexes as left panel, calendar, right panel. GelijkeZijpanelen and the stretch factor on
    // index 1 depend on that.
    SPKalender->addWidget(PLinks);
    SPKalender->addWidget(QCKalender);
    SPKalender->addWidget(PRechts);
    SPKalender->setStretchFactor(1, 1);
    connect(SPKalender, &QSplitter::splitterMoved, this, [this] { GelijkeZijpanelen(); });
    QCKalender->OnChange = [this](TQumoCustomCalendar&) { Selectie(); };
    // The month shown is taken over even when no class is loaded yet, so that a later load starts
    // at the right month. The reload itself waits for an open calendar set, which is there once a
    // class has been loaded.
    QCKalender->OnChangeMonth = [this](TQumoCustomCalendar&, int, int) {
        RunUserAction([this] {
            const QDate getoond = QCKalender->GetDisplayDate();
            Y = getoond.year();
            M = getoond.month();
            D = getoond.day();
            if (CDSKalender->Active())
                HerlaadKalender();
        });
    };
    // A double click follows the same rule as the button, so a half day that may not be entered
    // does nothing here.
    QCKalender->OnDayDblClick = [this](TQumoCustomCalendar&, const QDateTime&) {
        RunUserAction([this] {
            if (BIngave->isEnabled())
                Ingave();
        });
    };

    auto* keuze = new QHBoxLayout;
    keuze->addWidget(instellingLabel);
    keuze->addWidget(LEInstelling);
    keuze->addWidget(LInstellingNaam);
    keuze->addWidget(klasLabel);
    keuze->addWidget(LEKlas);
    keuze->addWidget(LKlasOmschrijving, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(BIngaveOK);
    knoppen->addWidget(BIngave);
    knoppen->addWidget(BNietOK);
    knoppen->addStretch(1);
    auto* selectieLayout = new QVBoxLayout(selectie);
    selectieLayout->addLayout(keuze);
    selectieLayout->addLayout(knoppen);
    selectieLayout->addWidget(kies);
    selectieLayout->addWidget(SPKalender, 1);

    // --- "Ingave"
    auto* ingave = Named<QWidget>(S("TSIngave"), PCPages);
    LTitel = new QLabel(ingave);
    LTitel->setObjectName(S("LTitel"));
    LDatum = new QLabel(ingave);
    LDatum->setObjectName(S("LDatum"));
    BAnnuleren = new QPushButton(S("&Annuleren"), ingave);
    BAnnuleren->setObjectName(S("BAnnuleren"));
    connect(BAnnuleren, &QPushButton::clicked, this, Guarded([this] { Annuleren(); }));
    BVerwerken = new QPushButton(S("&Verwerken"), ingave);
    BVerwerken->setObjectName(S("BVerwerken"));
    connect(BVerwerken, &QPushButton::clicked, this, Guarded([this] { Verwerken(); }));
    GIngave = new TQumoDBgrid(ingave);
    GIngave->setObjectName(S("GIngave"));
    FRijen->ZetGrid(*GIngave, DSIngave);
    GIngave->SetFrozenColumns(3);
    auto* kop = new QHBoxLayout;
    auto* teksten = new QVBoxLayout;
    teksten->addWidget(LTitel);
    teksten->addWidget(LDatum);
    kop->addLayout(teksten, 1);
    kop->addWidget(BAnnuleren);
    kop->addWidget(BVerwerken);
    auto* ingaveLayout = new QVBoxLayout(ingave);
    ingaveLayout->addLayout(kop);
    ingaveLayout->addWidget(GIngave, 1);

    // The order of these two pages must follow TPage, since Page() casts the index of the stack
    // straight to that enum.
    PCPages->addWidget(selectie);
    PCPages->addWidget(ingave);
    PCPages->setCurrentIndex(pgSelectie);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCPages);
    resize(900, 600);
    UpdateActions();
}

TAfwPerKlasVoorLeerkrachtForm::~TAfwPerKlasVoorLeerkrachtForm() = default;

// Without a connection pUserid stays -1, and DoSetMasterBrowser tries once more.
void TAfwPerKlasVoorLeerkrachtForm::InitDataModule()
{
    if (auto connection = GetConnection())
        pUserid = connection->UserID();
    UpdateActions();
}

// The school year, the calendar limits, the month and the user are settled before the institution
// look-up is set up. A chosen institution runs InstellingChange, which passes FSJID and pUserid to
// the class query and then builds month M of year Y.
void TAfwPerKlasVoorLeerkrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FSJID = Dbchecks::GetSchooljaarIDFrom(werkdatum);
    QCKalender->SetCalendarBeginDate(QDateTime(Dbchecks::GetSchooljaarStartFrom(werkdatum), QTime()));
    QCKalender->SetCalendarEndDate(QDateTime(Dbchecks::GetSchooljaarEndFrom(werkdatum), QTime()));
    QCKalender->SetDisplayDate(werkdatum);
    Y = werkdatum.year();
    M = werkdatum.month();
    D = 1;
    if (pUserid == -1)
        if (auto connection = GetConnection())
            pUserid = connection->UserID();
    Adminprefs::InitInstellingLookup(LEInstelling, master);
}

void TAfwPerKlasVoorLeerkrachtForm::DoBeforeCreateLinkForm(const TQumoFormLink& link)
{
    if (TQumoFormLink* consult = FindFormLink(S(cConsultLink)))
        consult->ReadOnly = Page() == pgIngave;
    TQumoDBForm::DoBeforeCreateLinkForm(link);
}

TAfwPerKlasVoorLeerkrachtForm::TPage TAfwPerKlasVoorLeerkrachtForm::Page() const
{
    return TPage(PCPages->currentIndex());
}

int TAfwPerKlasVoorLeerkrachtForm::KlasID() const
{
    return int(LEKlas->GetLookupID());
}

// Gives the right panel the width of the left one and the calendar what remains. Sizes 200, 600
// and 100 become 200, 500 and 200. If the left panel takes more than half, 500 of 900 for
// instance, the middle would come to -100 and is held at 0. Setting sizes from code does not emit
// splitterMoved, so this does not call itself again.
void TAfwPerKlasVoorLeerkrachtForm::GelijkeZijpanelen()
{
    QList<int> sizes = SPKalender->sizes();
    if (sizes.size() != 3)
        return;
    const int totaal = sizes[0] + sizes[1] + sizes[2];
    sizes[2] = sizes[0];
    sizes[1] = qMax(0, totaal - 2 * sizes[0]);
    SPKalender->setSizes(sizes);
}

// --- institution and class

void TAfwPerKlasVoorLeerkrachtForm::InstellingChange()
{
    pISID = int(LEInstelling->GetLookupID());
    CDSMijnKlassen->Close();
    if (pISID == -1) {
        LeegMaand();
        LEKlas->SetLookupID(-1);
        LEKlas->setEnabled(false);
        UpdateActions();
        return;
    }
    LEKlas->setEnabled(true);
    // The query wants user, institution and school year under three numbered sets of names, U1_ID
    // to U3_ID and so on, and each set gets the same values. A set left out would keep its old or
    // empty value.
    for (const char* triple : {"1", "2", "3"}) {
        CDSMijnKlassen->ParamByName(S("U%1_ID").arg(S(triple)))->SetValue(pUserid);
        CDSMijnKlassen->ParamByName(S("IS%1_ID").arg(S(triple)))->SetValue(pISID);
        CDSMijnKlassen->ParamByName(S("SJ%1_ID").arg(S(triple)))->SetValue(FSJID);
    }
    // AfterOpen has chosen a class by the time Open returns, so the reload below already has a
    // KlasID. With no classes that is -1 and the month is emptied.
    CDSMijnKlassen->Open();
    HerlaadKalender();
}

void TAfwPerKlasVoorLeerkrachtForm::KlasChange()
{
    if (!CDSMijnKlassen->Active())
        return;
    if (KlasID() == -1)
        LeegMaand();
    else
        HerlaadKalender();
    UpdateActions();
}

// --- the month view

void TAfwPerKlasVoorLeerkrachtForm::KleurLijnen(TDataSet& codes)
{
    FKleuren = Klasregister::KleurLijnen(codes);
    QCKalender->SetColorCodes(FKleuren);
    RangeManager->InitLookupList(&codes, true);
    RangeManagerIngave->InitLookupList(&codes, true);
}

void TAfwPerKlasVoorLeerkrachtForm::HerlaadKalender()
{
    if (KlasID() == -1 || !CDSMijnKlassen->Active() || CDSMijnKlassen->IsEmpty()) {
        LeegMaand();
        return;
    }
    // Opened for the effect of its AfterOpen alone: the colours and look-up lists have to be in
    // place before BouwMaand maps the month.
    Afwingaverijen::OpenCodes(*CDSKalenderCodes, pISID, true);
    CDSKalenderCodes->Close();
    CDSKalender->Close();
    // A class without a calendar passes -1 instead of null. If that leaves CDSKalender empty, the
    // month can still be shown, but ControleerKalender refuses to confirm or enter.
    const QVariant kalender = CDSMijnKlassen->Lookup(S("KL_ID"), KlasID(), S("KL_KALENDER_FK"));
    CDSKalender->ParamByName(S("AK_ID"))->SetValue(kalender.isNull() ? QVariant(-1) : kalender);
    CDSKalender->Open();
    BouwMaand();
}

// Lays the register marks over the calendar codes of the month. CDSKalender must be open, because
// the range manager reads the month from it.
void TAfwPerKlasVoorLeerkrachtForm::BouwMaand()
{
    CDSKalender->DisableControls();
    // The guard switches the controls back on when a query or field access throws as well;
    // otherwise they would stay disabled.
    const auto weer = qScopeGuard([this] { CDSKalender->EnableControls(); });
    CDSKlasreg->Close();
    CDSKlasreg->ParamByName(S("MAAND"))->SetValue(M);
    CDSKlasreg->ParamByName(S("IS_ID"))->SetValue(pISID);
    CDSKlasreg->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    CDSKlasreg->ParamByName(S("KL_ID"))->SetValue(KlasID());
    CDSKlasreg->Open();
    for (CDSKlasreg->First(); !CDSKlasreg->Eof(); CDSKlasreg->Next()) {
        Map.clear();
        RangeManager->MapMonth(QDate(Y, M, 1), Map);
        for (int dag = 1; dag <= 31; ++dag) {
            // A day code holds its halves around "@": "WE@VA" gives two blanks for the morning and
            // three for the afternoon. Without "@" the whole code counts for the morning and the
            // afternoon stays empty. Days past the end of the mapped month get empty codes, so
            // nothing remains from a longer month.
            const QString code = dag <= Map.size() ? Map[dag - 1] : QString();
            const int at = code.indexOf(QLatin1Char('@'));
            QString vm = Klasregister::Blanco(at < 0 ? code : code.left(at));
            QString nm = Klasregister::Blanco(at < 0 ? QString() : code.mid(at + 1));
            // A mark replaces the calendar code of that half with one blank, the key of the green
            // line. With "x" in KR_DAG5VM, day 5 turns green in the morning whatever its code was,
            // and its afternoon is judged on its own.
            if (CDSKlasreg->FieldByName(S("KR_DAG%1VM").arg(dag))->AsString().trimmed().compare(
                    S("x"), Qt::CaseInsensitive) == 0)
                vm = S(" ");
            if (CDSKlasreg->FieldByName(S("KR_DAG%1NM").arg(dag))->AsString().trimmed().compare(
                    S("x"), Qt::CaseInsensitive) == 0)
                nm = S(" ");
            QCKalender->SetBeforeNoonCode(dag, vm);
            QCKalender->SetAfterNoonCode(dag, nm);
        }
    }
    QCKalender->SetupMonth();
    UpdateActions();
}

// Empties all that hangs on the class, the entry sets included, so no rows or codes of the
// previous class stay behind. With the register closed, UpdateActions turns the three buttons off.
void TAfwPerKlasVoorLeerkrachtForm::LeegMaand()
{
    CDSKlasreg->Close();
    CDSKalender->Close();
    FKleuren.clear();
    QCKalender->SetColorCodes(FKleuren);
    for (int dag = 1; dag <= 31; ++dag) {
        QCKalender->SetBeforeNoonCode(dag, QString());
        QCKalender->SetAfterNoonCode(dag, QString());
    }
    CDSIngave->Close();
    CDSCodes->Close();
    CDSKalDag->Close();
    UpdateActions();
}

// --- the selection

void TAfwPerKlasVoorLeerkrachtForm::Selectie()
{
    startdag = QCKalender->StartDate().date();
    einddag = QCKalender->FinishDate().date();
    const TDaySelected begin = QCKalender->StartSelected();
    const TDaySelected einde = QCKalender->FinishSelected();
    startuur = begin == dsAfterNoon ? 2 : 1;
    einduur = einde == dsBeforeNoon ? 1 : 2;
    dagdeelkort = startuur == 1 ? S("VM") : S("NM");
    dagdeel = startuur == 1 ? S("voormiddag") : S("namiddag");
    afwjaar = startdag.isValid() ? startdag.year() : 0;
    afwmaand = startdag.isValid() ? startdag.month() : 0;
    afwdag = startdag.isValid() ? startdag.day() : 0;
    // The server's date is fetched just for a usable choice. UpdateActions compares against it, so
    // the clock of the workstation does not decide whether a day lies in the future.
    if (EenHalveDag())
        if (auto connection = GetConnection())
            FServerDatum = connection->GetServerDatum();
    UpdateActions();
}

bool TAfwPerKlasVoorLeerkrachtForm::EenHalveDag() const
{
    return startdag.isValid() && einddag.isValid() && startdag > QDate(1900, 1, 1) && startdag == einddag
        && startuur == einduur;
}

// The mark sits in a column per half day: the afternoon of day 5 is read from KR_DAG5NM. An empty
// result means either no mark or nothing to read, so a caller must check the choice first, as
// UpdateActions does.
QString TAfwPerKlasVoorLeerkrachtForm::RegisterVeld() const
{
    if (!EenHalveDag() || !CDSKlasreg->Active() || CDSKlasreg->IsEmpty())
        return QString();
    TField* veld = CDSKlasreg->FindField(S("KR_DAG%1%2").arg(afwdag).arg(dagdeelkort));
    return veld ? veld->AsString().trimmed().toLower() : QString();
}

// An empty mark opens both ways to confirm and "x" opens the way back; any other text leaves all
// three buttons off. The server's own date still counts as allowed, a later one does not.
void TAfwPerKlasVoorLeerkrachtForm::UpdateActions()
{
    // The register read is that of the month shown: a half day of another
    // month (a day of the neighbouring weeks) waits until its month shows.
    const bool keuze = EenHalveDag() && KlasID() != -1 && CDSKlasreg->Active() && afwmaand == M
                    && FServerDatum.isValid() && startdag <= FServerDatum;
    const QString veld = keuze ? RegisterVeld() : QString();
    BIngaveOK->setEnabled(keuze && veld.isEmpty());
    BIngave->setEnabled(keuze && veld.isEmpty());
    BNietOK->setEnabled(keuze && veld == S("x"));
}

// --- confirming

void TAfwPerKlasVoorLeerkrachtForm::ControleerKalender() const
{
    if (!CDSKalender->Active() || CDSKalender->IsEmpty())
        Qumoutils::RaiseClientError(S(Afwingaverijen::cGeenKlaskalender));
}

// Public methods can be called without a click, so the state of the button is tested again here,
// as in Ingave and HalveDagNietOK.
void TAfwPerKlasVoorLeerkrachtForm::IngaveOK()
{
    if (!BIngaveOK->isEnabled())
        return;
    ControleerKalender();
    Markeer(true);
}

void TAfwPerKlasVoorLeerkrachtForm::HalveDagNietOK()
{
    if (!BNietOK->isEnabled())
        return;
    Markeer(false);
}

// One register row holds a whole month of one class, with a column per half day, so a mark is an
// edit of one field. Needs the selection of Selectie to be still in place, and clears it at the
// end.
void TAfwPerKlasVoorLeerkrachtForm::Markeer(bool bevestigd)
{
    if (CDSKlasreg->IsEmpty())
        return;
    const QDate serverDatum = GetConnection() ? GetConnection()->GetServerDatum() : QDate::currentDate();
    // A row without KR_ID stands for a month that has no stored register yet, so a new row is
    // added with its class, school year and month. In the other case the existing row is changed
    // and its other half days keep their marks.
    if (CDSKlasreg->FieldByName(S("KR_ID"))->IsNull()) {
        CDSKlasreg->Append();
        CDSKlasreg->FieldByName(S("KR_KLAS_FK"))->SetValue(KlasID());
        CDSKlasreg->FieldByName(S("KR_SCHOOLJAAR_FK"))->SetValue(FSJID);
        CDSKlasreg->FieldByName(S("KR_MAAND"))->SetValue(afwmaand);
    } else {
        CDSKlasreg->Edit();
    }
    TField* veld = CDSKlasreg->FieldByName(S("KR_DAG%1%2").arg(afwdag).arg(dagdeelkort));
    if (bevestigd)
        veld->SetAsString(S("x"));
    else
        veld->Clear();
    // The server stamps the row itself; these show the change until then.
    CDSKlasreg->FieldByName(S("KR_VERANDERDDOOR"))->SetAsString(QString::number(pUserid));
    CDSKlasreg->FieldByName(S("KR_VERANDERDOP"))->SetValue(QDateTime(serverDatum, QTime()));
    // The zero means no failed row is accepted. When saving throws, the pending change is dropped,
    // so that the screen does not keep a mark the server refused, and the error goes on to the
    // caller.
    try {
        CDSKlasreg->Post();
        CDSKlasreg->ApplyUpdates(0);
    } catch (...) {
        CDSKlasreg->CancelUpdates();
        throw;
    }
    HerlaadKalender();
    if (LEKlas->isVisible())
        LEKlas->Editor()->setFocus();
    // Selectie has to run after the dates are cleared, because the day and half live in fields of
    // their own. Without it the buttons would still act on the half day just handled.
    QCKalender->SetStartDate(QDateTime());
    QCKalender->SetFinishDate(QDateTime());
    Selectie();
}

// --- entering

QVariant TAfwPerKlasVoorLeerkrachtForm::JobData() const
{
    return CreateJobData({KlasID(), Sysutils::QDateToDateTime(startdag), startuur});
}

// The page is switched first, and any failure while preparing or reading closes the rows and
// switches back before the error goes on. The user is thus not left on an entry page without data.
void TAfwPerKlasVoorLeerkrachtForm::Ingave()
{
    if (!BIngave->isEnabled())
        return;
    ControleerKalender();
    PCPages->setCurrentIndex(pgIngave);
    const QString code = CDSMijnKlassen->Lookup(S("KL_ID"), KlasID(), S("KL_CODE")).toString();
    const QString omschrijving = CDSMijnKlassen->Lookup(S("KL_ID"), KlasID(), S("OMSCHRIJVING")).toString();
    LTitel->setText(S("Ingave afwezigheden voor klas %1 (%2)").arg(code, omschrijving));
    LDatum->setText(S("%1 (%2)").arg(Sysutils::DateToStr(Sysutils::QDateToDateTime(startdag)), dagdeel));
    try {
        // The job number is fetched once and used again for later entries in this form.
        if (FJobID == -1)
            FJobID = GetJobID();
        // The job has to be prepared before CDSIngave opens, since that query picks up its rows by
        // JOBID.
        PrepareJob(cJobIngave, FJobID, JobData());

        Afwingaverijen::OpenCodes(*CDSCodes, pISID, false);
        LeesKalenderDag();

        FKleuter = false; // stays so when the read fails
        FKleuter = Afwingaverijen::LeesHoofdstructuren(*CDSHoofdstructuren, KlasID()).Kleuter;

        CDSIngave->Close();
        CDSIngave->ParamByName(S("JOBID"))->SetValue(FJobID);
        CDSIngave->Open();
    } catch (...) {
        CDSIngave->Close();
        PCPages->setCurrentIndex(pgSelectie);
        throw;
    }
    // Comes after the reads, because the columns depend on FKalenderVM, FKalenderNM and FKleuter.
    ToonKolommen();
    if (GIngave->isVisible() && GIngave->isEnabled())
        GIngave->setFocus();
}

void TAfwPerKlasVoorLeerkrachtForm::LeesKalenderDag()
{
    Afwingaverijen::LeesKalenderDag(*CDSKalDag, *RangeManagerIngave, KlasID(), startdag, true, FKalenderVM,
                                    FKalenderNM);
}

// A half gets its columns when it is the chosen one and the calendar has no code for it. For an
// afternoon with an empty FKalenderNM the afternoon columns show and the morning ones do not; with
// a code in FKalenderNM neither half shows.
void TAfwPerKlasVoorLeerkrachtForm::ToonKolommen()
{
    // Only the chosen half is entered; its grey column never shows.
    using Afwingaverijen::TAfwIngaveRijen;
    TAfwIngaveRijen::ToonHalf(*GIngave, true, startuur == 1 && FKalenderVM.isEmpty(), false);
    TAfwIngaveRijen::ToonHalf(*GIngave, false, startuur == 2 && FKalenderNM.isEmpty(), false);
    FRijen->ToonBandKolommen(*GIngave, FKleuter);
}

// Both ways out of the entry page come through here. JobData still needs the selection, so this
// must run before Markeer clears it. Changes left in the set are dropped before it closes.
void TAfwPerKlasVoorLeerkrachtForm::SluitIngave()
{
    CleanJob(cJobIngave, FJobID, JobData());
    CDSIngave->CancelUpdates();
    CDSIngave->Close();
}

void TAfwPerKlasVoorLeerkrachtForm::Verwerken()
{
    if (!CDSIngave->Active())
        return;
    // The job is executed only when StuurWijzigingen returns true. The half day is confirmed in
    // either case, so a class without absences needs no input.
    if (FRijen->StuurWijzigingen())
        ExecuteJob(cJobIngave, FJobID, JobData());
    SluitIngave();
    PCPages->setCurrentIndex(pgSelectie);
    Markeer(true);
}

void TAfwPerKlasVoorLeerkrachtForm::Annuleren()
{
    // A row still being edited is posted first to end its edit state; the change then goes with
    // the others when SluitIngave cancels the updates.
    if (CDSIngave->Active() && (CDSIngave->State() == dsEdit || CDSIngave->State() == dsInsert))
        CDSIngave->Post();
    if (CDSIngave->Active())
        SluitIngave();
    PCPages->setCurrentIndex(pgSelectie);
}
