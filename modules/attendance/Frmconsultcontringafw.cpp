/*
 * Shows for each class of one institution which half days of a month have been entered, against
 * the codes of the class's calendar. Opening the register data set sizes the grid and then adds a
 * row per class. For each row the calendar data set is reopened, which first reloads the codes
 * that the range manager and the grid colours depend on. The month, year and school year are kept
 * together by MaandChange, with -1 for no valid month, and the inputs are locked while a result is
 * shown so that these cannot change underneath it.
 */
#include "Frmconsultcontringafw.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Afwezigheidsvelden.h"
#include "Calendargrid.h"
#include "Frmafwperklasvoorleerkracht.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"
#include "types/Rangemanager.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cKlasregProvider = "DSPSelectAfwKlasregister";
constexpr auto cKalenderProvider = "DSPKalenderDetails";
constexpr auto cCodesProvider = "DSPSelectAfwezigheidsCode";
constexpr int cKlasBreedte = 100;
constexpr int cDagBreedte = 30;

// Day 7 with "VM" reads KR_DAG7VM, without a leading zero. Only an x, small or capital, counts as
// entered, and a field that does not exist counts as not entered.
bool Ingegeven(TDataSet& dataSet, int dag, const char* half)
{
    TField* veld = dataSet.FindField(S("KR_DAG%1%2").arg(dag).arg(S(half)));
    return veld && veld->AsString().trimmed().compare(S("x"), Qt::CaseInsensitive) == 0;
}

} // namespace

TConsultContrIngAfwForm::TConsultContrIngAfwForm(QWidget* parent)
    : TQumoDBForm(parent), FRangeManager(std::make_unique<TRangeManager>())
{
    SetCaption(S("LL Afwezigheden Controle ingegeven dagen afwezigheden"));
    SetTabCaption(S("Controle ingegeven dagen afwezigheden"));
    SetGroup(S("Consultatie afwezigheden"));
    SetDefaultBrowserForm(S("TAfwConsultBrowseInstellingenForm"));

    // Primary-school institutions only: by the main structure of the
    // official school, the institution's own while that table is not
    // loaded.
    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    CDSInstellingen->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        QString code = dataSet.FieldByName(S("SC_HOOFDSTRUCTUUR"))->AsString().trimmed();
        if (code.isEmpty())
            code = dataSet.FieldByName(S("IS_HOOFDSTRUCTUUR"))->AsString().trimmed();
        accept = Admtypes::HSLagerOnderWijs.contains(Admtypes::StringToHS(code));
    };
    CDSInstellingen->SetFiltered(true);
    CDSKlasreg = CreateClientDataSet(S(cKlasregProvider), S("CDSKlasreg"));
    // The order matters: building cuts the grid back to its header, and filling appends rows below
    // it.
    CDSKlasreg->AfterOpen = [this](TDataSet&) {
        BuildOverzicht();
        FillOverzicht();
    };
    DSKlasreg = CreateDataSource(CDSKlasreg);
    SetMainDataSource(DSKlasreg);
    Screenrights::NoRecordChanges(*this);
    CDSKalenderCodes = CreateClientDataSet(S(cCodesProvider), S("CDSKalenderCodes"));
    // Runs before the calendar's own records arrive, so the range manager has its code list by the
    // time MapMonth is called.
    CDSKalenderCodes->AfterOpen = [this](TDataSet& codes) {
        FRangeManager->InitLookupList(&codes, true);
        GOverzicht->ColorCodes() = Klasregister::KleurLijnen(codes);
    };
    CDSKalender = CreateClientDataSet(S(cKalenderProvider), S("CDSKalender"));
    // Fires on each opening of the calendar, so once per class in FillOverzicht, and takes the
    // institution from the edit at that moment.
    CDSKalender->BeforeOpen = [this](TDataSet&) {
        CDSKalenderCodes->Close();
        CDSKalenderCodes->ParamByName(S("IS_ID"))->SetValue(LEInstelling->GetLookupID());
        CDSKalenderCodes->ParamByName(S("KALENDER"))->SetValue(S("+"));
        CDSKalenderCodes->ParamByName(S("LEERLING"))->SetValue(S("-"));
        CDSKalenderCodes->Open();
    };
    DSKalender = CreateDataSource(CDSKalender);
    Afwezigheidsvelden::Kalenderdetails(*FRangeManager, DSKalender);

    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = [this] { UpdateActions(); };
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    instellingLabel->setBuddy(LEInstelling->Editor());
    EDMaand = new TQumoDBDateEdit(this);
    EDMaand->setObjectName(S("EDMaand"));
    connect(EDMaand, &QLineEdit::editingFinished, this, Guarded([this] { MaandChange(); }));
    auto* maandLabel = new QLabel(S("&Maand"), this);
    maandLabel->setBuddy(EDMaand);
    LMaand = new QLabel(this);
    LMaand->setObjectName(S("LMaand"));

    AFetch = new QAction(S("&Ophalen"), this);
    AFetch->setObjectName(S("AFetch"));
    connect(AFetch, &QAction::triggered, this, Guarded([this] { Ophalen(); }));
    AClear = new QAction(S("&Leegmaken"), this);
    AClear->setObjectName(S("AClear"));
    connect(AClear, &QAction::triggered, this, Guarded([this] { Leegmaken(); }));
    BActie = new QToolButton(this);
    BActie->setObjectName(S("BActie"));
    BActie->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // One button serves both actions; Ophalen and Leegmaken swap which of the two it carries.
    BActie->setDefaultAction(AFetch);

    GOverzicht = new TCalendarGrid(this);
    GOverzicht->setObjectName(S("GOverzicht"));
    GOverzicht->SetDayOrientation(doHorizontal);
    GOverzicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GOverzicht->setRowCount(1);
    GOverzicht->setColumnCount(1);

    auto* top = new QHBoxLayout;
    top->addWidget(instellingLabel);
    top->addWidget(LEInstelling);
    top->addWidget(maandLabel);
    top->addWidget(EDMaand);
    top->addWidget(LMaand);
    top->addWidget(BActie);
    top->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(GOverzicht, 1);
    resize(1100, 500);
}

TConsultContrIngAfwForm::~TConsultContrIngAfwForm() = default;

void TConsultContrIngAfwForm::InitDataModule()
{
    CDSInstellingen->Open();
    // Gives the month fields their "none" value before SetMaand derives them from the work date.
    FMaand = -1;
    FJaar = -1;
    FSJID = -1;
    SetMaand(Adminprefs::WerkDatum().date());
    GOverzicht->SetCell(0, 0, S("Klascode"));
    GOverzicht->setColumnWidth(0, cKlasBreedte);
    UpdateActions();
}

void TConsultContrIngAfwForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Only the first showing sets the month to the work date again, and only if nothing has been
    // fetched yet; later showings keep the month chosen.
    if (!FGetoond) {
        FGetoond = true;
        if (!CDSKlasreg->Active())
            SetMaand(Adminprefs::WerkDatum().date());
    }
}

void TConsultContrIngAfwForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The browser's institution when it is one of the list.
    TDataSource* is = FindDataSourceWithField(master, S("IS_ID"));
    TDataSet* dataSet = is ? is->DataSet() : nullptr;
    if (dataSet && dataSet->Active() && !dataSet->IsEmpty()) {
        // The form may get its master before its own list is open, and the lookup below needs the
        // list.
        if (!CDSInstellingen->Active())
            CDSInstellingen->Open();
        const int id = dataSet->FieldByName(S("IS_ID"))->AsInteger();
        // A null result means the institution is not in the filtered list; the edit then keeps its
        // earlier choice.
        if (!CDSInstellingen->Lookup(S("IS_ID"), id, S("IS_ID")).isNull())
            LEInstelling->SetLookupID(id);
    }
    UpdateActions();
}

void TConsultContrIngAfwForm::SetMaand(const QDate& date)
{
    EDMaand->SetDate(date);
    // Called directly, because QLineEdit emits editingFinished when the user presses Enter or
    // leaves the field, not when code sets the text.
    MaandChange();
}

void TConsultContrIngAfwForm::MaandChange()
{
    const QDate datum = EDMaand->Date();
    // 1 January 1900 and earlier count as no date. Any day stands for its whole month: 17 March
    // 2025 gives month 3 and year 2025.
    if (!datum.isValid() || datum <= QDate(1900, 1, 1)) {
        FMaand = -1;
        FJaar = -1;
        FSJID = -1;
        LMaand->clear();
    } else {
        FMaand = datum.month();
        FJaar = datum.year();
        FSJID = Dbchecks::GetSchooljaarIDFrom(datum);
        LMaand->setText(QLocale().monthName(FMaand, QLocale::LongFormat) + QLatin1Char(' ') + QString::number(FJaar));
    }
    UpdateActions();
}

void TConsultContrIngAfwForm::UpdateActions()
{
    // Fetching needs both an institution and a month, each with -1 for none; clearing needs an
    // open register.
    AFetch->setEnabled(LEInstelling->GetLookupID() != -1 && FMaand != -1);
    AClear->setEnabled(CDSKlasreg->Active());
}

void TConsultContrIngAfwForm::Ophalen()
{
    // Guards the query, and QDate in the methods it triggers, against the value -1 for institution
    // or month.
    if (!AFetch->isEnabled())
        return;
    CDSKlasreg->Close();
    CDSKlasreg->ParamByName(S("IS_ID"))->SetValue(LEInstelling->GetLookupID());
    CDSKlasreg->ParamByName(S("SJ_ID"))->SetValue(FSJID);
    CDSKlasreg->ParamByName(S("MAAND"))->SetValue(FMaand);
    // The grid is built and filled inside this call, through AfterOpen. If it throws, the lines
    // below are skipped and the inputs stay open for another try.
    CDSKlasreg->Open();
    BActie->setDefaultAction(AClear);
    // The grid and the calendar codes belong to this institution and month, so both stay fixed
    // until Leegmaken releases them.
    LEInstelling->setEnabled(false);
    EDMaand->setEnabled(false);
    UpdateActions();
}

void TConsultContrIngAfwForm::Leegmaken()
{
    // Closed first, so that UpdateActions at the end finds the register inactive and disables
    // clearing.
    CDSKlasreg->Close();
    for (int rij = 1; rij < GOverzicht->rowCount(); ++rij)
        for (int col = 0; col < GOverzicht->columnCount(); ++col)
            GOverzicht->SetCell(col, rij, QString());
    GOverzicht->setRowCount(1);
    LEInstelling->setEnabled(true);
    EDMaand->setEnabled(true);
    BActie->setDefaultAction(AFetch);
    UpdateActions();
}

void TConsultContrIngAfwForm::BuildOverzicht()
{
    // Needs a valid month, which Ophalen has checked. February 2024 gives 29 days and 30 columns,
    // so a column's index equals its day number.
    const int dagen = QDate(FJaar, FMaand, 1).daysInMonth();
    GOverzicht->setColumnCount(dagen + 1);
    GOverzicht->setRowCount(1);
    GOverzicht->SetCell(0, 0, S("Klascode"));
    GOverzicht->setColumnWidth(0, cKlasBreedte);
    for (int dag = 1; dag <= dagen; ++dag) {
        GOverzicht->SetCell(dag, 0, QString::number(dag));
        GOverzicht->setColumnWidth(dag, cDagBreedte);
    }
}

void TConsultContrIngAfwForm::FillOverzicht()
{
    CDSKalender->DisableControls();
    // Switches the controls back on however the method ends, also when opening a calendar throws
    // halfway.
    const auto weer = qScopeGuard([this] { CDSKalender->EnableControls(); });
    const QDate eerste(FJaar, FMaand, 1);
    const int dagen = eerste.daysInMonth();
    for (CDSKlasreg->First(); !CDSKlasreg->Eof(); CDSKlasreg->Next()) {
        CDSKalender->Close();
        const QVariant kalender = CDSKlasreg->FieldByName(S("KL_KALENDER_FK"))->Value();
        // A class without a calendar is queried with -1 instead of null and still gets its row.
        CDSKalender->ParamByName(S("AK_ID"))->SetValue(kalender.isNull() ? QVariant(-1) : kalender);
        CDSKalender->Open();
        QStringList codes;
        // The list starts with the first of the month, so day 1 is at index 0.
        FRangeManager->MapMonth(eerste, codes);
        const int rij = GOverzicht->rowCount();
        GOverzicht->setRowCount(rij + 1);
        GOverzicht->SetCell(0, rij, CDSKlasreg->FieldByName(S("KL_CODE"))->AsString());
        for (int dag = 1; dag <= dagen; ++dag) {
            // A list shorter than the month leaves the remaining days without a code.
            const QString code = dag <= codes.size() ? codes[dag - 1] : QString();
            // "A@B" splits into A for the morning and B for the afternoon. A code without "@" goes
            // to the morning and leaves the afternoon empty.
            const int at = code.indexOf(QLatin1Char('@'));
            QString vm = Klasregister::Blanco(at < 0 ? code : code.left(at));
            QString nm = Klasregister::Blanco(at < 0 ? QString() : code.mid(at + 1));
            const bool ingVM = Ingegeven(*CDSKlasreg, dag, "VM");
            const bool ingNM = Ingegeven(*CDSKlasreg, dag, "NM");
            // An entered half loses its calendar code and becomes a single space. With only the
            // morning entered, the cell is a space, the "@" and the afternoon's code.
            if (ingVM)
                vm = S(" ");
            if (ingNM)
                nm = S(" ");
            GOverzicht->SetCell(dag, rij, vm + QLatin1Char('@') + nm);
        }
    }
    // The grid holds plain texts by now, so the last class's calendar is no longer needed.
    CDSKalender->Close();
}
