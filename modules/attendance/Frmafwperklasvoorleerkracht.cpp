#include "Frmafwperklasvoorleerkracht.h"

#include "Adminprefs.h"
#include "Frmkalenderdetails.h"
#include "Qumocal.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "types/Admtypescodes.h"
#include "types/Dbchecks.h"
#include "types/Rangemanager.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int cJobIngave = 17;
constexpr auto cMijnKlassenProvider = "DSPSelectMijnKlassen";
constexpr auto cKlasregProvider = "DSPSelectAfwKlasregPerKlas";
constexpr auto cKalenderProvider = "DSPKalenderDetails";
constexpr auto cKalDagProvider = "DSPKalenderDetailsOfKlas";
constexpr auto cCodesProvider = "DSPSelectAfwezigheidsCode";
constexpr auto cHoofdstructurenProvider = "DSPHsInKlas";
constexpr auto cIngaveProvider = "DSPAfwezigIngave";
constexpr auto cConsultLink = "Consultatie leerling afwezigheden";
constexpr auto cGeenKalender = "Er is geen klaskalender aanwezig, ingave van afwezigheden wordt niet toegestaan";
constexpr int cLPBreedte = 28;

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

bool GeenLes(const QString& code)
{
    return Admtypes::CodeIsVerlof(code) || Admtypes::CodeIsPedStudiedag(code) || Admtypes::CodeIsFacultVerlofdag(code);
}

void RangeVelden(TRangeManager& manager, TDataSource* source)
{
    manager.SetDataSource(source);
    manager.SetID(S("KD_ID"));
    manager.SetStartDate(S("KD_VAN"));
    manager.SetEndDate(S("KD_TOT"));
    manager.SetStartWeekDay(S("KD_VANWEEKDAG"));
    manager.SetEndWeekDay(S("KD_TOTWEEKDAG"));
    manager.SetStartHour(S("KD_VANUUR"));
    manager.SetEndHour(S("KD_TOTUUR"));
    manager.SetCode(S("KD_CODE_FKP"));
    manager.SetWeekendCode(S("WE"));
}

} // namespace

namespace Klasregister {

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
    CDSMijnKlassen->AfterOpen = [this](TDataSet& dataSet) {
        // What the class look-up's list shows.
        dataSet.ShowOnlyFields({{"KL_CODE", "Klascode"}, {"OMSCHRIJVING", "Omschrijving"}});
        dataSet.FieldByName(S("KL_CODE"))->SetDisplayWidth(10);
        dataSet.FieldByName(S("OMSCHRIJVING"))->SetDisplayWidth(40);
        LEKlas->SetLookupID(dataSet.IsEmpty() ? -1 : dataSet.FieldByName(S("KL_ID"))->AsInteger());
    };

    CDSKlasreg = CreateClientDataSet(S(cKlasregProvider), S("CDSKlasreg"));
    CDSKalenderCodes = CreateClientDataSet(S(cCodesProvider), S("CDSKalenderCodes"));
    CDSKalenderCodes->AfterOpen = [this](TDataSet& dataSet) { KleurLijnen(dataSet); };
    CDSCodes = CreateClientDataSet(S(cCodesProvider), S("CDSCodes"));
    CDSCodes->Sort(S("AC_CODE"));
    CDSKalender = CreateClientDataSet(S(cKalenderProvider), S("CDSKalender"));
    DSKalender = CreateDataSource(CDSKalender);
    RangeVelden(*RangeManager, DSKalender);
    CDSKalDag = CreateClientDataSet(S(cKalDagProvider), S("CDSKalDag"));
    DSKalDag = CreateDataSource(CDSKalDag);
    RangeVelden(*RangeManagerIngave, DSKalDag);
    CDSHoofdstructuren = CreateClientDataSet(S(cHoofdstructurenProvider), S("CDSHoofdstructuren"));

    // The rows of job 17: entries wait in the screen until "&Verwerken".
    CDSIngave = CreateClientDataSet(S(cIngaveProvider), S("CDSIngave"));
    CDSIngave->SetAutoCommit(false);
    CDSIngave->SetIDField(S("J_ID"));
    for (const char* name : {"LL_ID", "LB_ID", "IU_ID", "IS_ID"})
        CDSIngave->AddCalcField(S(name), TFieldType::ftInteger);
    for (const char* name : {"IsLeerplichtig", "VerlofVM", "VerlofNM"})
        CDSIngave->AddCalcField(S(name), TFieldType::ftString, 1);
    CDSIngave->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    CDSIngave->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_INTEGER12", "Nr"},
                                  {"J_TEXT1", "Naam"},
                                  {"J_TEXT2", "Voornaam"},
                                  {"J_SHORTTEXT2", "VM"},
                                  {"J_SHORTTEXT3", "NM"},
                                  {"J_EXTRALONGTEXT2", "Opmerking VM"},
                                  {"J_EXTRALONGTEXT4", "Opmerking NM"},
                                  {"IsLeerplichtig", "LP"},
                                  {"VerlofVM", "VM"},
                                  {"VerlofNM", "NM"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3",
                            "J_TEXT3", "J_TEXT4", "J_DATE1", "J_INTEGER13", "J_INTEGER6", "J_INTEGER7", "J_INTEGER9",
                            "J_INTEGER10", "J_INTEGER8", "J_INTEGER11", "J_EXTRALONGTEXT1", "J_EXTRALONGTEXT3",
                            "LL_ID", "LB_ID", "IU_ID", "IS_ID"});
        for (const char* name : {"J_INTEGER12", "J_TEXT1", "J_TEXT2", "IsLeerplichtig", "VerlofVM", "VerlofNM"})
            dataSet.FieldByName(S(name))->SetReadOnly(true);
        dataSet.FieldByName(S("J_INTEGER12"))->SetDisplayWidth(4);
        dataSet.FieldByName(S("J_TEXT1"))->SetDisplayWidth(20);
        dataSet.FieldByName(S("J_TEXT2"))->SetDisplayWidth(16);
        for (const char* name : {"J_SHORTTEXT2", "J_SHORTTEXT3", "VerlofVM", "VerlofNM"})
            dataSet.FieldByName(S(name))->SetDisplayWidth(6);
        for (const char* name : {"J_EXTRALONGTEXT2", "J_EXTRALONGTEXT4"})
            dataSet.FieldByName(S(name))->SetDisplayWidth(30);
        dataSet.FieldByName(S("J_SHORTTEXT2"))->OnChange = [this](TField& field) { CodeChange(field, "J_INTEGER8"); };
        dataSet.FieldByName(S("J_SHORTTEXT3"))->OnChange = [this](TField& field) { CodeChange(field, "J_INTEGER11"); };
    };
    DSIngave = CreateDataSource(CDSIngave);
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };
    AddFormLink(S(cConsultLink), S(cConsultLink), S("TConsultLeerlingAfwezigForm"));
    if (TQumoFormLink* link = FindFormLink(S(cConsultLink))) {
        link->ReadOnly = true;
        link->MasterSource = DSIngave;
    }

    PCPages = new QStackedWidget(this);
    PCPages->setObjectName(S("PCPages"));

    // --- "Selectie"
    auto* selectie = new QWidget(PCPages);
    selectie->setObjectName(S("TSSelectie"));
    LEInstelling = new TQumoLookupEdit(selectie);
    LEInstelling->setObjectName(S("LEInstelling"));
    // Until a master gives its own institution list.
    LEInstelling->SetLookupDataSet(CreateClientDataSet(S("DSPSelectIS"), S("CDSInstellingen")), S("IS_ID"),
                                   S("IS_CODE"));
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
    SPKalender->addWidget(PLinks);
    SPKalender->addWidget(QCKalender);
    SPKalender->addWidget(PRechts);
    SPKalender->setStretchFactor(1, 1);
    connect(SPKalender, &QSplitter::splitterMoved, this, [this] { GelijkeZijpanelen(); });
    QCKalender->OnChange = [this](TQumoCustomCalendar&) { Selectie(); };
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
    auto* ingave = new QWidget(PCPages);
    ingave->setObjectName(S("TSIngave"));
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
    GIngave->SetDataSource(DSIngave);
    GIngave->SetEmptyText(S("Geen gegevens beschikbaar"));
    GIngave->SetReadOnly(false);
    GIngave->SetLookupColumn(S("J_SHORTTEXT2"), CDSCodes, {S("AC_CODE"), S("AC_OMSCHRIJVING")},
                             {{S("J_SHORTTEXT2"), S("AC_CODE")}, {S("J_INTEGER8"), S("AC_ID")}}, true);
    GIngave->SetLookupColumn(S("J_SHORTTEXT3"), CDSCodes, {S("AC_CODE"), S("AC_OMSCHRIJVING")},
                             {{S("J_SHORTTEXT3"), S("AC_CODE")}, {S("J_INTEGER11"), S("AC_ID")}}, true);
    GIngave->SetEditColumn(S("J_EXTRALONGTEXT2"));
    GIngave->SetEditColumn(S("J_EXTRALONGTEXT4"));
    GIngave->SetCheckBoxColumn(S("IsLeerplichtig"));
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

    PCPages->addWidget(selectie);
    PCPages->addWidget(ingave);
    PCPages->setCurrentIndex(pgSelectie);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCPages);
    resize(900, 600);
    UpdateActions();
}

TAfwPerKlasVoorLeerkrachtForm::~TAfwPerKlasVoorLeerkrachtForm()
{
    GIngave->SetDataSource(nullptr);
    LEKlas->OnChange = nullptr;
    LEInstelling->OnChange = nullptr;
    LEInstelling->SetLookupDataSet(nullptr, QString(), QString());
    LEKlas->SetLookupDataSet(nullptr, QString(), QString());
    RangeManager->SetDataSource(nullptr);
    RangeManagerIngave->SetDataSource(nullptr);
}

void TAfwPerKlasVoorLeerkrachtForm::InitDataModule()
{
    if (auto connection = GetConnection())
        pUserid = connection->UserID();
    UpdateActions();
}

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
    for (const char* triple : {"1", "2", "3"}) {
        CDSMijnKlassen->ParamByName(S("U%1_ID").arg(S(triple)))->SetValue(pUserid);
        CDSMijnKlassen->ParamByName(S("IS%1_ID").arg(S(triple)))->SetValue(pISID);
        CDSMijnKlassen->ParamByName(S("SJ%1_ID").arg(S(triple)))->SetValue(FSJID);
    }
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
    CDSKalenderCodes->Close();
    CDSKalenderCodes->ParamByName(S("IS_ID"))->SetValue(pISID);
    CDSKalenderCodes->ParamByName(S("KALENDER"))->SetValue(S("+"));
    CDSKalenderCodes->ParamByName(S("LEERLING"))->SetValue(S("-"));
    CDSKalenderCodes->Open();
    CDSKalenderCodes->Close();
    CDSKalender->Close();
    const QVariant kalender = CDSMijnKlassen->Lookup(S("KL_ID"), KlasID(), S("KL_KALENDER_FK"));
    CDSKalender->ParamByName(S("AK_ID"))->SetValue(kalender.isNull() ? QVariant(-1) : kalender);
    CDSKalender->Open();
    BouwMaand();
}

void TAfwPerKlasVoorLeerkrachtForm::BouwMaand()
{
    CDSKalender->DisableControls();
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
            const QString code = dag <= Map.size() ? Map[dag - 1] : QString();
            const int at = code.indexOf(QLatin1Char('@'));
            QString vm = Klasregister::Blanco(at < 0 ? code : code.left(at));
            QString nm = Klasregister::Blanco(at < 0 ? QString() : code.mid(at + 1));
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

QString TAfwPerKlasVoorLeerkrachtForm::RegisterVeld() const
{
    if (!EenHalveDag() || !CDSKlasreg->Active() || CDSKlasreg->IsEmpty())
        return QString();
    TField* veld = CDSKlasreg->FindField(S("KR_DAG%1%2").arg(afwdag).arg(dagdeelkort));
    return veld ? veld->AsString().trimmed().toLower() : QString();
}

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
        Qumoutils::RaiseClientError(S(cGeenKalender));
}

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

void TAfwPerKlasVoorLeerkrachtForm::Markeer(bool bevestigd)
{
    if (CDSKlasreg->IsEmpty())
        return;
    const QDate serverDatum = GetConnection() ? GetConnection()->GetServerDatum() : QDate::currentDate();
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
    QCKalender->SetStartDate(QDateTime());
    QCKalender->SetFinishDate(QDateTime());
    Selectie();
}

// --- entering

QVariant TAfwPerKlasVoorLeerkrachtForm::JobData() const
{
    return CreateJobData({KlasID(), Sysutils::QDateToDateTime(startdag), startuur});
}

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
        if (FJobID == -1)
            FJobID = GetJobID();
        PrepareJob(cJobIngave, FJobID, JobData());

        CDSCodes->Close();
        CDSCodes->ParamByName(S("IS_ID"))->SetValue(pISID);
        CDSCodes->ParamByName(S("KALENDER"))->SetValue(S("-"));
        CDSCodes->ParamByName(S("LEERLING"))->SetValue(S("+"));
        CDSCodes->Open();
        LeesKalenderDag();

        FKleuter = false;
        CDSHoofdstructuren->Close();
        CDSHoofdstructuren->ParamByName(S("KL_ID"))->SetValue(KlasID());
        CDSHoofdstructuren->Open();
        for (CDSHoofdstructuren->First(); !CDSHoofdstructuren->Eof(); CDSHoofdstructuren->Next())
            if (CDSHoofdstructuren->FieldByName(S("P_CODE"))->AsString().trimmed().startsWith(QLatin1Char('1')))
                FKleuter = true;
        CDSHoofdstructuren->Close();

        CDSIngave->Close();
        CDSIngave->ParamByName(S("JOBID"))->SetValue(FJobID);
        CDSIngave->Open();
    } catch (...) {
        CDSIngave->Close();
        PCPages->setCurrentIndex(pgSelectie);
        throw;
    }
    ToonKolommen();
    if (GIngave->isVisible() && GIngave->isEnabled())
        GIngave->setFocus();
}

void TAfwPerKlasVoorLeerkrachtForm::LeesKalenderDag()
{
    FKalenderVM.clear();
    FKalenderNM.clear();
    CDSKalDag->Close();
    const auto sluit = qScopeGuard([this] { CDSKalDag->Close(); });
    CDSKalDag->ParamByName(S("KL_ID"))->SetValue(KlasID());
    CDSKalDag->ParamByName(S("WERKDATUM"))->SetValue(startdag);
    CDSKalDag->Open();
    QStringList week;
    RangeManagerIngave->MapWeek(startdag, week);
    if (week.isEmpty())
        return;
    const QString dag = week.first();
    const int at = dag.indexOf(QLatin1Char('@'));
    if (at < 0) {
        FKalenderVM = dag.trimmed().toUpper();
        FKalenderNM = FKalenderVM;
        return;
    }
    const QString vm = dag.left(at).trimmed().toUpper();
    const QString nm = dag.mid(at + 1).trimmed().toUpper();
    if (GeenLes(vm))
        FKalenderVM = vm;
    if (GeenLes(nm))
        FKalenderNM = nm;
}

void TAfwPerKlasVoorLeerkrachtForm::ToonKolommen()
{
    GIngave->SetColumnOrder({S("J_INTEGER12"), S("J_TEXT1"), S("J_TEXT2"), S("IsLeerplichtig"), S("J_SHORTTEXT2"),
                             S("VerlofVM"), S("J_SHORTTEXT3"), S("VerlofNM"), S("J_EXTRALONGTEXT2"),
                             S("J_EXTRALONGTEXT4")});
    const bool vm = startuur == 1 && FKalenderVM.isEmpty();
    const bool nm = startuur == 2 && FKalenderNM.isEmpty();
    GIngave->SetColumnVisible(S("J_SHORTTEXT2"), vm);
    GIngave->SetColumnVisible(S("J_EXTRALONGTEXT2"), vm);
    GIngave->SetColumnVisible(S("J_SHORTTEXT3"), nm);
    GIngave->SetColumnVisible(S("J_EXTRALONGTEXT4"), nm);
    GIngave->SetColumnVisible(S("VerlofVM"), false);
    GIngave->SetColumnVisible(S("VerlofNM"), false);
    GIngave->SetColumnVisible(S("IsLeerplichtig"), FKleuter);
    if (FKleuter)
        GIngave->SetColumnWidth(S("IsLeerplichtig"), cLPBreedte);
    GIngave->SetFrozenColumns(FKleuter ? 4 : 3);
}

void TAfwPerKlasVoorLeerkrachtForm::CodeChange(TField& field, const char* idField)
{
    if (CodeIsChanging)
        return;
    QScopedValueRollback guard(CodeIsChanging, true);
    TField* id = field.DataSet()->FieldByName(S(idField));
    const QString tekst = field.AsString().trimmed();
    if (tekst.isEmpty() || tekst == S("(geen)")) {
        if (!id->IsNull())
            id->Clear();
        return;
    }
    if (CDSCodes->Active() && CDSCodes->Locate(S("AC_CODE"), QVariant(tekst), loCaseInsensitive)) {
        id->SetValue(CDSCodes->FieldByName(S("AC_ID"))->Value());
        const QString code = CDSCodes->FieldByName(S("AC_CODE"))->AsString();
        if (field.AsString() != code)
            field.SetAsString(code);
        return;
    }
    field.Clear();
    if (!id->IsNull())
        id->Clear();
}

void TAfwPerKlasVoorLeerkrachtForm::CalcFields(TDataSet& dataSet)
{
    dataSet.FieldByName(S("LL_ID"))->SetValue(dataSet.FieldByName(S("J_INTEGER1"))->Value());
    dataSet.FieldByName(S("LB_ID"))->SetValue(dataSet.FieldByName(S("J_INTEGER2"))->Value());
    dataSet.FieldByName(S("IU_ID"))->SetValue(dataSet.FieldByName(S("J_INTEGER3"))->Value());
    dataSet.FieldByName(S("IS_ID"))->SetValue(pISID);
    const QDate geboren = dataSet.FieldByName(S("J_DATE1"))->AsDate();
    const bool leerplichtig = geboren.isValid() && Dbchecks::IsLeerplichtig(geboren, startdag);
    dataSet.FieldByName(S("IsLeerplichtig"))->SetAsString(Qumoutils::Boolchars(leerplichtig));
}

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
    if (CDSIngave->State() == dsEdit || CDSIngave->State() == dsInsert)
        CDSIngave->Post();
    if (CDSIngave->ChangeCount() > 0) {
        CDSIngave->ApplyUpdates(0);
        ExecuteJob(cJobIngave, FJobID, JobData());
    }
    SluitIngave();
    PCPages->setCurrentIndex(pgSelectie);
    Markeer(true);
}

void TAfwPerKlasVoorLeerkrachtForm::Annuleren()
{
    if (CDSIngave->Active() && (CDSIngave->State() == dsEdit || CDSIngave->State() == dsInsert))
        CDSIngave->Post();
    if (CDSIngave->Active())
        SluitIngave();
    PCPages->setCurrentIndex(pgSelectie);
}
