/*
 * Provides the common part of a bank order screen: a tab "Algemeen" for books, period and file
 * name, and a tab "Resultaat" with the proposed rows. The build methods assemble it in steps:
 * BouwAlgemeen delivers the form the Voeg methods extend, and MaakResultaat has to precede
 * BouwResultaat. Choosing a book locates it in the hooked book list and copies its fields into
 * members, on which the file name, document number and checks rest. Edits to the inputs end in
 * WerkBij, and changed rows are sent by PasToe before a report is printed.
 */
#include "bankfiles/Frmbankopdracht.h"

#include "Screenrights.h"
#include "bankfiles/Bankschermvelden.h"
#include "books/Boekafsluiting.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"
#include "documents/Documentregels.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Velden::Paar;
using namespace Bankschermvelden;

constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cFinLastProvider = "DSPFinLast";
constexpr auto cSlotProvider = "DSPDetailbookClosed";

} // namespace

TBankopdrachtForm::TBankopdrachtForm(QWidget* parent, const TInstellingen& instellingen)
    : TQumoDBForm(parent)
    , FInstellingen(instellingen)
{
    Screenrights::NoInsertOrDelete(*this);

    // The datasets and PCMain are made here because the build methods use them: CRekening looks up
    // in CDSRekeningen and both tabs are added to PCMain.
    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->SetReadOnly(true);
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"},
                                  {"AC_LOCKED", "Vergrendeld"}});
    };
    CDSFinLast = CreateClientDataSet(S(cFinLastProvider), S("CDSFinLast"));
    CDSFinLast->SetReadOnly(true);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain);
}

// Creates the result rows and their data source. BouwResultaat hands DSResultaat to the grid, so
// this has to run first.
void TBankopdrachtForm::MaakResultaat(const QString& provider, std::function<void(TDataSet&)> naOpenen)
{
    CDSResultaat = CreateClientDataSet(provider, S("CDSResultaat"));
    CDSResultaat->SetIDField(S("J_ID"));
    // EAbort cancels an insert or delete without an error message, so the user can change the
    // proposed rows but not add or remove any.
    CDSResultaat->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    CDSResultaat->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    CDSResultaat->AfterOpen = std::move(naOpenen);
    DSResultaat = CreateDataSource(CDSResultaat);
}

QFormLayout* TBankopdrachtForm::BouwAlgemeen()
{
    auto* algemeen = Named<QWidget>(S("TSAlgemeen"), PCMain);
    PCMain->addTab(algemeen, S("Algemeen"));
    return new QFormLayout(algemeen);
}

void TBankopdrachtForm::VoegFactuurboekToe(QFormLayout* form, const QString& label)
{
    QWidget* algemeen = form->parentWidget();
    CDetailboek = new TQumoLookupEdit(algemeen);
    CDetailboek->setObjectName(S("CDetailboek"));
    CDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
    // Each change of the look-up passes through FactuurboekGekozen, which keeps the FFactuurboek
    // members in step with it.
    CDetailboek->OnChange = [this] { FactuurboekGekozen(); };
    form->addRow(label, CDetailboek);

    EJaarFrom = Velden::Edit(algemeen, "EJaarFrom", true);
    EJaarFrom->setMaxLength(4);
    EMaandFrom = Velden::Edit(algemeen, "EMaandFrom", true);
    EMaandFrom->setMaxLength(2);
    form->addRow(S("Vanaf jaar en maand"), Paar(algemeen, EJaarFrom, EMaandFrom));
    EJaarTo = Velden::Edit(algemeen, "EJaarTo", true);
    EJaarTo->setMaxLength(4);
    EMaandTo = Velden::Edit(algemeen, "EMaandTo", true);
    EMaandTo->setMaxLength(2);
    form->addRow(S("Tot met jaar en maand"), Paar(algemeen, EJaarTo, EMaandTo));
    for (QLineEdit* veld : {EJaarFrom, EMaandFrom, EJaarTo, EMaandTo})
        connect(veld, &QLineEdit::textChanged, this, [this] { WerkBij(); });
}

void TBankopdrachtForm::VoegFinancieelToe(QFormLayout* form)
{
    QWidget* algemeen = form->parentWidget();
    ESchooljaar = Velden::Edit(algemeen, "ESchooljaar", true);
    ESchooljaar->setMaxLength(4);
    CRekening = new TQumoLookupEdit(algemeen);
    CRekening->setObjectName(S("CRekening"));
    CRekening->SetLookupDataSet(CDSRekeningen, S("AC_ID"), S("AC_CODE"));
    CRekening->SetRecordForm(S("TfRekeningForm"));
    form->addRow(S("Rekeningperiode"), Paar(algemeen, ESchooljaar, CRekening));
    // The accounts offered depend on the school year, so each change of the year makes the look-up
    // follow again.
    connect(ESchooljaar, &QLineEdit::textChanged, this, Guarded([this] {
                Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, CRekening, ESchooljaar->text());
            }));

    CFinancieelboek = new TQumoLookupEdit(algemeen);
    CFinancieelboek->setObjectName(S("CFinancieelboek"));
    CFinancieelboek->SetRecordForm(S("TfDetailboekSCForm"));
    CFinancieelboek->OnChange = [this] { FinancieelboekGekozen(); };
    LDBankrekening = new QLabel(algemeen);
    LDBankrekening->setObjectName(S("LDBankrekening"));
    form->addRow(S("Detailboek financieel"), Paar(algemeen, CFinancieelboek, LDBankrekening));
    CFinancieel = Velden::Keuze(algemeen, "CFinancieel", {S("Ja"), S("Nee")}, FInstellingen.Financieel);
    form->addRow(S("Boeken in financieel"), CFinancieel);
    connect(CFinancieel, &QComboBox::currentIndexChanged, this, Guarded([this] { FinancieelGekozen(); }));
    EJaar = Velden::Edit(algemeen, "EJaar", true);
    EJaar->setMaxLength(4);
    EMaand = Velden::Edit(algemeen, "EMaand", true);
    EMaand->setMaxLength(2);
    form->addRow(S("Jaar en maand"), Paar(algemeen, EJaar, EMaand));
    // Year and month get two listeners. Qt calls them in the order of connection, so the document
    // number is looked up again before WerkBij judges the screen.
    for (QLineEdit* veld : {EJaar, EMaand})
        connect(veld, &QLineEdit::textChanged, this, Guarded([this] { LaatsteDocument(); }));
    EDocument = Velden::Edit(algemeen, "EDocument", true);
    form->addRow(S("Eerstvolgende document"), EDocument);
    for (QLineEdit* veld : {EJaar, EMaand, EDocument})
        connect(veld, &QLineEdit::textChanged, this, [this] { WerkBij(); });
}

void TBankopdrachtForm::VoegBestandToe(QFormLayout* form)
{
    QWidget* algemeen = form->parentWidget();
    CAfdruk = Velden::Keuze(algemeen, "CAfdruk", {S("Op printer"), S("Op scherm"), S("Geen afdruk")},
                            FInstellingen.Afdruk);
    form->addRow(S("Afdruk na verwerking"), CAfdruk);
    EBestand = Velden::Edit(algemeen, "EBestand");
    form->addRow(S("Bestandsnaam"), EBestand);
    // FBestand is connected before WerkBij and is therefore already the new name, without folder,
    // when WerkBij runs.
    connect(EBestand, &QLineEdit::textChanged, this, [this](const QString& tekst) { FBestand = ZonderMap(tekst); });
    connect(EBestand, &QLineEdit::textChanged, this, [this] { WerkBij(); });

    LDBoodschap = new QLabel(algemeen);
    LDBoodschap->setObjectName(S("LDBoodschap"));
    BVoorbereid = Velden::Knop(algemeen, "BVoorbereid", "Voorbereiding");
    BVoorbereid->setEnabled(false);
    form->addRow(BVoorbereid, LDBoodschap);
}

// The caller creates the counter label and hands it over; setParent makes the tab its owner. The
// button row is returned so that the caller can add buttons of its own.
QHBoxLayout* TBankopdrachtForm::BouwResultaat(const QString& telling, QLabel* teller)
{
    auto* resultaat = Named<QWidget>(S("TSResultaat"), PCMain);
    auto* resultaatLayout = new QVBoxLayout(resultaat);
    GRResultaat = new TQumoDBgrid(resultaat);
    GRResultaat->setObjectName(S("GRResultaat"));
    GRResultaat->SetDataSource(DSResultaat);
    // The check box works on the field that Lees of a payment row and ListReportFilter read: "+"
    // means selected.
    GRResultaat->SetCheckField(S("J_BOOLEAN1"));
    resultaatLayout->addWidget(GRResultaat, 1);
    auto* knoppen = new QHBoxLayout;
    BAlles = Velden::Knop(resultaat, "BAlles", "Selectie &alles");
    BNiets = Velden::Knop(resultaat, "BNiets", "Selectie &niets");
    teller->setParent(resultaat);
    knoppen->addWidget(new QLabel(telling, resultaat));
    knoppen->addWidget(teller);
    knoppen->addStretch(1);
    knoppen->addWidget(BAlles);
    knoppen->addWidget(BNiets);
    resultaatLayout->addLayout(knoppen);
    PCMain->addTab(resultaat, S("Resultaat"));
    connect(BAlles, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSResultaat, true); }));
    connect(BNiets, &QPushButton::clicked, this, Guarded([this] { Groepselectie::ZetAlles(*CDSResultaat, false); }));
    return knoppen;
}

QDate TBankopdrachtForm::Vandaag() const
{
    return Adminprefs::WerkDatum().date();
}

bool TBankopdrachtForm::Boeken() const
{
    return CFinancieel->currentIndex() == cJa;
}

bool TBankopdrachtForm::AlgemeenIngevuld() const
{
    // Blanks count as not filled in. Only presence is tested here; the kind of financial book and
    // its IBAN are left to FinancieelMelding.
    const auto leeg = [](const QLineEdit* veld) { return veld->text().trimmed().isEmpty(); };
    return FFactuurboekId != -1 && !leeg(EJaarFrom) && !leeg(EMaandFrom) && !leeg(EJaarTo) &&
           !leeg(EMaandTo) && FFinancieelboekId != -1 &&
           (!Boeken() || (!leeg(EJaar) && !leeg(EMaand) && !leeg(EDocument))) && !leeg(EBestand);
}

// Returns the first objection to the financial book, or an empty text when there is none. The type
// goes first, since with no book chosen the type is 0 and the IBAN is empty as well.
QString TBankopdrachtForm::FinancieelMelding() const
{
    if (FFinancieelboekType != 9)
        return S("Wil een detailboek financieel selecteren !!!");
    if (FIban.isEmpty())
        return S("Bankrekening financieel detailboek ontbreekt !!!");
    return QString();
}

// Splits an account field at its first blank: "BE68539007547034 GKCCBEBB" gives that IBAN and BIC.
// The IBAN itself must hold no blanks, as the first one ends it.
void TBankopdrachtForm::SplitsRekening(const QString& account, QString& iban, QString& bic)
{
    const QString rekening = account.trimmed();
    const int blank = rekening.indexOf(QLatin1Char(' '));
    const QString deel = blank >= 0 ? rekening.left(blank) : rekening;
    iban.clear();
    // Keeps digits and capitals only, which drops separators such as dots and dashes.
    for (QChar c : deel)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            iban += c;
    bic = blank >= 0 ? rekening.mid(blank).trimmed() : QString();
}

void TBankopdrachtForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    // Both look-ups get the list before it is hooked, so BoekenGeopend finds them on the same
    // dataset. Without a master they are given a null dataset.
    CDetailboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    CFinancieelboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    FBoeken.Hook(master, [this](TDataSet&) { BoekenGeopend(); });
    TDataSource* hoofdgroep = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    Hoofdgroep::Volg(hoofdgroep, {CDSRekeningen});
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
    Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, CRekening, ESchooljaar->text());
}

void TBankopdrachtForm::BoekenGeopend()
{
    // The look-ups read the list again; the invoice book is chosen anew,
    // the financial book stays when the list still holds it.
    CDetailboek->SetLookupID(-1);
    // Clearing the id makes FactuurboekGekozen treat the next choice as a new one, even when it is
    // the same book, so its fields and the file name are set again.
    FFactuurboekId = -1;
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 financieel = CFinancieelboek->GetLookupID();
    // Also reached with no book chosen: then FinancieelboekGekozen runs and empties the financial
    // members. For a book still in the list it reads the fields again, as they may have changed.
    if (financieel != -1 && !(boeken && boeken->Locate(S("DB_ID"), financieel)))
        CFinancieelboek->SetLookupID(-1);
    else
        FinancieelboekGekozen();
    WerkBij();
}

// Returns true on the first call alone, so that a caller can do its own first-time work after it.
// The three Voeg methods and BouwResultaat have to be done by then, since their edits and the
// second tab are used here.
bool TBankopdrachtForm::EersteKeerGetoond()
{
    if (FGetoond)
        return false;
    FGetoond = true;
    // Index 1 is the tab "Resultaat", provided "Algemeen" was added first.
    PCMain->setTabVisible(1, false);
    FJobId = GetJobID();

    // The school year runs on to August of the next calendar year.
    const int schooljaar = Omrekening::ZoekSchooljaar(Vandaag());
    // With school year 2024 the period becomes 9/2024 up to and including 8/2025. Each setText
    // also fires the listeners on these edits.
    EMaandFrom->setText(S("9"));
    EMaandTo->setText(S("8"));
    EJaarFrom->setText(QString::number(schooljaar));
    EJaarTo->setText(QString::number(schooljaar + 1));
    ESchooljaar->setText(QString::number(schooljaar));
    return true;
}

// Picks the first invoice book of the given type and the first financial book, type 9, in list
// order. A kind that is not found gives -1, which leaves its look-up without a choice.
void TBankopdrachtForm::KiesEersteBoeken(int factuurboekType)
{
    if (TDataSet* boeken = FBoeken.DataSet()) {
        if (!boeken->Active())
            boeken->Open();
        qint64 factuur = -1;
        qint64 financieel = -1;
        for (boeken->First(); !boeken->Eof(); boeken->Next()) {
            const int type = TypeVan(*boeken);
            if (type == factuurboekType && factuur == -1)
                factuur = IdVan(*boeken, "DB_ID");
            if (type == 9 && financieel == -1)
                financieel = IdVan(*boeken, "DB_ID");
        }
        // Set after the loop on purpose: the handlers of both look-ups call Locate on this same
        // dataset, which would move the row in the middle of the walk.
        CDetailboek->SetLookupID(factuur);
        CFinancieelboek->SetLookupID(financieel);
    }
    LaatsteDocument();
    WerkBij();
}

void TBankopdrachtForm::FactuurboekGekozen()
{
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 id = CDetailboek->GetLookupID();
    const bool gevonden = boeken && id != -1 && boeken->Locate(S("DB_ID"), id);
    // Only the id is reset; type, code and FTypeIden still hold the previous book's values. Test
    // FFactuurboekId for -1 before using them.
    if (!gevonden) {
        FFactuurboekId = -1;
        WerkBij();
        return;
    }
    // The fields are read and the file name is set only for another book, so a repeated choice of
    // the same one keeps a name the user typed.
    if (id != FFactuurboekId) {
        FFactuurboekId = id;
        FFactuurboekType = TypeVan(*boeken);
        FFactuurboekCode = Tekst(*boeken, "DB_CODE");
        FTypeIden = Tekst(*boeken, "DB_TYPEIDEN");
        // Called while the dataset still stands on the chosen book, and before ZetBestandsnaam, so
        // values taken here can take part in the name.
        FactuurboekGelezen(*boeken);
        ZetBestandsnaam();
    }
    WerkBij();
}

// Unlike the invoice book, the financial one is read again on each call, also for the same id;
// BoekenGeopend relies on that after the list is reopened.
void TBankopdrachtForm::FinancieelboekGekozen()
{
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 id = CFinancieelboek->GetLookupID();
    const bool gevonden = boeken && id != -1 && boeken->Locate(S("DB_ID"), id);
    FFinancieelboekId = gevonden ? id : -1;
    FFinancieelboekType = gevonden ? TypeVan(*boeken) : 0;
    FFinancieelboekCode = gevonden ? Tekst(*boeken, "DB_CODE") : QString();
    FIban.clear();
    FBic.clear();
    if (gevonden)
        SplitsRekening(Tekst(*boeken, "BF_ACCOUNT"), FIban, FBic);
    // A null pointer tells that no financial book is chosen.
    FinancieelboekGelezen(gevonden ? boeken : nullptr);
    LaatsteDocument();
    WerkBij();
}

// Proposes the number after the last document of the financial book in the given year and month:
// last 41 gives 42, none gives 1. With year, month or book missing, the number on screen stays as
// it is.
void TBankopdrachtForm::LaatsteDocument()
{
    if (EJaar->text().trimmed().isEmpty() || EMaand->text().trimmed().isEmpty() || FFinancieelboekId == -1)
        return;
    // Set before the query, so 1 is also what remains when the query fails. A number typed by hand
    // is replaced at each new look-up.
    EDocument->setText(S("1"));
    // Closed before the parameters change, which also clears up a query left open by an earlier
    // error.
    CDSFinLast->Close();
    CDSFinLast->ParamByName(S("DB_ID"))->SetValue(FFinancieelboekId);
    CDSFinLast->ParamByName(S("PD_YEAR"))->SetValue(Getal(EJaar));
    CDSFinLast->ParamByName(S("PD_MONTH"))->SetValue(Getal(EMaand));
    CDSFinLast->Open();
    const qint64 laatste = CDSFinLast->IsEmpty() ? 0 : CDSFinLast->FieldByName(S("PD_DOCUMENT"))->AsLargeInt();
    CDSFinLast->Close();
    if (laatste != 0)
        EDocument->setText(QString::number(laatste + 1));
}

void TBankopdrachtForm::PasToe()
{
    if (!CDSResultaat->Active())
        return;
    // A row still being edited is posted first; otherwise its last change would be missing from
    // the count and from what is sent.
    if (CDSResultaat->State() != dsBrowse)
        CDSResultaat->Post();
    if (CDSResultaat->ChangeCount() > 0)
        CDSResultaat->ApplyUpdates(0);
}

// Returns true when the period is closed, after telling the user so; the caller then has to stop.
bool TBankopdrachtForm::FinancieelAfgesloten()
{
    if (!Documentregels::IsAfgesloten(Getal(EJaar), Getal(EMaand),
                                      Boekafsluiting::VanBoek(*CDSSlot, FFinancieelboekId)))
        return false;
    Qumodlg::ShowMessage(
        S("Met betrekking tot het financieel detailboek is er een periode gekozen die reeds is afgesloten"));
    return true;
}

void TBankopdrachtForm::Afdruk()
{
    Qumostatus::TCursorGuard cursor;
    // Any choice but the printer opens the preview, "Geen afdruk" included, so that choice has to
    // be dealt with before this call.
    if (CAfdruk->currentIndex() == cOpPrinter)
        Print(S(FInstellingen.Rapport));
    else
        Preview(S(FInstellingen.Rapport));
}

bool TBankopdrachtForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // Sends the selection changes first, so the report starts from the rows as last ticked.
    PasToe();
    return true;
}

TDataSet* TBankopdrachtForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSResultaat;
}

QString TBankopdrachtForm::ListReportFilter(const QString& reportName) const
{
    Q_UNUSED(reportName);
    // Limits the report to the selected rows, by the same "+" the grid's check box shows.
    return S("J_BOOLEAN1 = '+'");
}

bool TBankopdrachtForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    // FJobId is filled in by EersteKeerGetoond; while it is 0 there is nothing to clear up. The
    // outcome of Vernieuw is not looked at: the screen may close afterwards.
    if (FJobId != 0)
        RunUserAction([this] { Vernieuw(); });
    return true;
}

QString TBankopdrachtForm::SettingsSection() const
{
    return S(FInstellingen.Sectie);
}

void TBankopdrachtForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString pad = EBestand->text().trimmed();
    if (!pad.isEmpty()) {
        // Cutting the name off the end leaves the folder: "/data/uit/sep.xml" gives "/data/uit/".
        // A bare file name gives an empty folder, which is not written.
        const QString map = MetScheiding(pad.left(pad.size() - ZonderMap(pad).size()));
        // A folder equal to the one restored is not written, so a default taken from FExportMap
        // does not end up in the settings as if the user had chosen it.
        if (!map.isEmpty() && map != FGelezenMap)
            ini.WriteString(section, S("ExportPath"), map);
    }
    ini.WriteString(section, S("Financieel"), QString::number(CFinancieel->currentIndex()));
    ini.WriteString(section, S("Afdruk"), QString::number(CAfdruk->currentIndex()));
}

void TBankopdrachtForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Remembered with its separator, in the same form in which DoSaveQumoFormSettings compares it.
    // FExportMap serves as default only when ExportMapVoorkeur is on.
    FGelezenMap = MetScheiding(
        ini.ReadString(section, S("ExportPath"), FInstellingen.ExportMapVoorkeur ? FExportMap : QString()));
    // An empty result leaves FExportMap as it was.
    if (!FGelezenMap.isEmpty())
        FExportMap = FGelezenMap;
    // The stored index is forced into the list's range: 7 becomes 1, and a text that is no number
    // becomes 0.
    CFinancieel->setCurrentIndex(std::clamp(
        ini.ReadString(section, S("Financieel"), QString::number(FInstellingen.Financieel)).toInt(), 0, 1));
    // Three choices here, hence the upper bound 2.
    CAfdruk->setCurrentIndex(
        std::clamp(ini.ReadString(section, S("Afdruk"), QString::number(FInstellingen.Afdruk)).toInt(), 0, 2));
}
