/*
 * Deletes a range of documents of one detail book, year and month through a server job, and
 * reports how many went by counting the range before and after. The book comes from a look-up on
 * the master browse's own list; the other limits are typed. Each start passes the same stages:
 * complete input, conversion to numbers, the check of the book's lock, the user's confirmation,
 * and then the job under a fresh id. The two variants for deliveries and invoices change only
 * texts, browse form and information label.
 */
#include "groupwise/Frmdelcommc.h"
#include "criteria/Velden.h"
#include "documents/Documentregels.h"

#include "books/Boekafsluiting.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Textutils.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cSelDocProvider = "DSPSelDoc";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr int cJobDetaillijnen = 199;
constexpr int cActieVerwijderReeks = 4;
constexpr auto cInfoBasis =
    "OPGELET :\r\n\r\n- Een annulatie van documenten heeft tot gevolg dat ook de statistieken verdwijnen.\r\n\r\n"
    "- Indien gewerkt wordt met stockbeheer, wordt de stock teruggezet.\r\n\r\n"
    "- Documenten waarnaar verwezen wordt vanuit een volgend niveau in de ketting, kunnen niet geannuleerd worden.";
// Used by both registered variants; unlike the basic text it has no remark about stock.
constexpr auto cInfo =
    "OPGELET :\r\n\r\n- Een annulatie van documenten heeft tot gevolg dat ook de statistieken verdwijnen.\r\n\r\n"
    "- Documenten waarnaar verwezen wordt vanuit een volgend niveau in de ketting, kunnen niet geannuleerd worden.";
constexpr auto cVergrendeld = "De periode met betrekking tot de te verwijderen documenten en het detailboek, is "
                              "vergrendeld. Derhalve kunnen geen documenten worden verwijderd";
constexpr auto cVraag = "Aan de hand van uw selecties zullen documenten worden verwijderd. Verder ?";

using Velden::Edit;

// A whole number of an edit; anything else stops with the conversion's
// message before the server is asked.
qint64 Getal(const QLineEdit* edit)
{
    // Converts strictly: "12a" raises an error, where a lenient conversion would turn it into 0
    // and send a wrong limit to the server.
    return Sysutils::StrToInt64(edit->text().trimmed());
}

} // namespace

TDelCommCForm::TDelCommCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Orderadm verk : Verwijdering documenten : verwijdering"));
    SetGroup(S("Verwijdering documenten verkopen"));
    SetTabCaption(S("Verwijdering"));
    SetDefaultBrowserForm(S("ToDelCommCDbkForm"));

    CDSADossier = CreateClientDataSet(S(cDossierProvider), S("CDSADossier"));
    CDSADossier->SetReadOnly(true);
    // The main source is the dossier, not a set of documents: the screen has no record of its own
    // to edit.
    SetMainDataSource(CreateDataSource(CDSADossier));
    CDSSelDoc = CreateClientDataSet(S(cSelDocProvider), S("CDSSelDoc"));
    CDSSelDoc->SetReadOnly(true);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);
    CDSSlot->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"OS_LASTYEAR", "Afgesloten jaar"}, {"OS_LASTMONTH", "Afgesloten maand"}});
    };

    auto* form = new QFormLayout;
    LUDetailboek = new TQumoLookupEdit(this);
    LUDetailboek->setObjectName(S("LUDetailboek"));
    LBDetailboek = new QLabel(this);
    LBDetailboek->setObjectName(S("LBDetailboek"));
    // Keeps the description next to the code. LocateID moves the look-up list to the chosen book;
    // with no choice, a closed list or an unknown id the label is emptied. The start button
    // depends on the book, so it is checked again here.
    LUDetailboek->OnChange = [this] {
        TDataSet* boeken = LUDetailboek->LookupDataSet();
        const qint64 id = LUDetailboek->GetLookupID();
        LBDetailboek->setText(id != -1 && boeken && boeken->Active() && boeken->LocateID(id, S("DB_ID"))
                                  ? boeken->FieldByName(S("DB_DESCRIPTION"))->AsString()
                                  : QString());
        WerkBij();
    };
    auto* boek = new QWidget(this);
    auto* boekLayout = new QHBoxLayout(boek);
    boekLayout->setContentsMargins(0, 0, 0, 0);
    boekLayout->addWidget(LUDetailboek);
    boekLayout->addWidget(LBDetailboek, 1);
    form->addRow(S("Detailboek"), boek);
    EDJaar = Edit(this, "EDJaar");
    EDMaand = Edit(this, "EDMaand");
    auto* periode = new QWidget(this);
    auto* periodeLayout = new QHBoxLayout(periode);
    periodeLayout->setContentsMargins(0, 0, 0, 0);
    periodeLayout->addWidget(EDJaar);
    periodeLayout->addWidget(EDMaand);
    form->addRow(S("Jaar en maand"), periode);
    EDVanDoc = Edit(this, "EDVanDoc");
    form->addRow(S("Vanaf document"), EDVanDoc);
    EDTotDoc = Edit(this, "EDTotDoc");
    form->addRow(S("Tot en met document"), EDTotDoc);
    BTStart = new QPushButton(S("&Start verwijdering"), this);
    BTStart->setObjectName(S("BTStart"));
    LBInfo = new QLabel(S(cInfoBasis), this);
    LBInfo->setObjectName(S("LBInfo"));
    LBInfo->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(BTStart);
    layout->addWidget(LBInfo);
    layout->addStretch(1);

    connect(BTStart, &QPushButton::clicked, this, Guarded([this] { StartVerwijdering(); }));
    for (QLineEdit* edit : {EDJaar, EDMaand, EDVanDoc, EDTotDoc})
        connect(edit, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    WerkBij();
}

// Besides the text this sets the form with which the look-up opens a book, so a variant that
// doesn't call it has neither.
void TDelCommCForm::ZetInfo(const QString& info)
{
    LBInfo->setText(info);
    LUDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
}

// Fills in the proposals at the first showing only; FGetoond protects what the user typed when the
// screen is hidden and shown again.
void TDelCommCForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    CDSADossier->Close();
    CDSADossier->Open();
    const QDate vandaag = QDate::currentDate();
    EDJaar->setText(QString::number(vandaag.year()));
    EDMaand->setText(QString::number(vandaag.month()));
    EDVanDoc->setText(S("1"));
    // The largest signed 32-bit number: together with 1 as the start, the proposal covers the
    // whole period until the user narrows it.
    EDTotDoc->setText(S("2147483647"));
}

// The look-up uses the browse's data set itself, not a copy, so its filter and order apply here
// too. Without a master the look-up gets no list, and StartToegelaten then has no book to accept.
void TDelCommCForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    // The look-up follows the browse's list when that list opens again.
    LUDetailboek->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
}

// Only tests that a book is chosen and that nothing is blank. Whether the texts are numbers shows
// in StartVerwijdering, where the conversion raises the error.
bool TDelCommCForm::StartToegelaten() const
{
    if (LUDetailboek->Text().trimmed().isEmpty() || LUDetailboek->GetLookupID() == -1)
        return false;
    for (const QLineEdit* edit : {EDJaar, EDMaand, EDVanDoc, EDTotDoc})
        if (edit->text().trimmed().isEmpty())
            return false;
    return true;
}

void TDelCommCForm::WerkBij()
{
    BTStart->setEnabled(StartToegelaten());
}

// Counts the documents in the range, both ends handed over as they are typed. The data set is
// closed before the parameters change and again afterwards, so each call asks the server anew; the
// second count would be worthless if it came from the first result.
int TDelCommCForm::TelDocumenten(qint64 boek, int jaar, int maand, qint64 van, qint64 tot)
{
    CDSSelDoc->Close();
    CDSSelDoc->ParamByName(S("CD_DETAILBOOK_FK"))->SetValue(boek);
    CDSSelDoc->ParamByName(S("CD_YEAR"))->SetValue(jaar);
    CDSSelDoc->ParamByName(S("CD_MONTH"))->SetValue(maand);
    CDSSelDoc->ParamByName(S("DOCVANAF"))->SetValue(van);
    CDSSelDoc->ParamByName(S("DOCTOT"))->SetValue(tot);
    CDSSelDoc->Open();
    const int aantal = CDSSelDoc->RecordCount();
    CDSSelDoc->Close();
    return aantal;
}

void TDelCommCForm::StartVerwijdering()
{
    if (!StartToegelaten())
        return;
    const qint64 boek = LUDetailboek->GetLookupID();
    // All four limits are converted before the lock check and the question, so a typing error
    // stops the run while nothing has been asked or deleted yet.
    const int jaar = int(Getal(EDJaar));
    const int maand = int(Getal(EDMaand));
    const qint64 van = Getal(EDVanDoc);
    const qint64 tot = Getal(EDTotDoc);

    const Documentregels::Afsluiting laatste = Boekafsluiting::VanBoek(*CDSSlot, boek);
    // Refuses a period at or before the last locked one. With a lock up to 3/2024, the periods
    // 12/2023 and 3/2024 are refused and 4/2024 goes on.
    if (jaar < laatste.Jaar || (jaar == laatste.Jaar && laatste.Maand >= maand)) {
        Qumodlg::ShowMessage(S(cVergrendeld));
        return;
    }
    if (Qumodlg::MessageDlg(S(cVraag), mtWarning, TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
        return;
    TDataSet* boeken = LUDetailboek->LookupDataSet();
    // The look-up list is the browse's own and may have moved to another row since the choice, so
    // the book is located again before its type is read.
    FTypeDetailboek = boeken && boeken->LocateID(boek, S("DB_ID"))
                          ? boeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed()
                          : QString();
    // Each start gets its own job id, because the rows of the previous one are cleaned as soon as
    // it ends.
    FJobId = GetJobID();
    FJobData = QVariantList(8);
    int voor = 0;
    int over = 0;
    {
        TCursorGuard cursor;
        // The first count has to come before the job; afterwards the total of the range can't be
        // found any more.
        voor = TelDocumenten(boek, jaar, maand, van, tot);
        FJobData[0] = boek;
        FJobData[1] = jaar;
        FJobData[2] = maand;
        FJobData[3] = van;
        FJobData[4] = tot;
        FJobData[5] = -1;
        FJobData[6] = FTypeDetailboek;
        FJobData[7] = cActieVerwijderReeks;
        // The job's rows go after each start.
        struct TOpruimen
        {
            // Cleans from a destructor, so the rows also go when the job or the second count
            // raises an error. It swallows every failure because an exception leaving a destructor
            // during unwinding would end the program. As it is declared after the cursor guard, it
            // runs before that guard ends.
            TDelCommCForm* Form;
            ~TOpruimen()
            {
                try {
                    Form->CleanJob(cJobDetaillijnen, Form->FJobId, CreateJobData(Form->FJobData));
                } catch (...) {
                }
            }
        } opruimen{this};
        ExecuteJob(cJobDetaillijnen, FJobId, CreateJobData(FJobData));
        over = TelDocumenten(boek, jaar, maand, van, tot);
    }
    // With 12 documents before and 3 after, this reports 9 of the 12. An error in the job skips
    // the message.
    Qumodlg::ShowMessage(S("Aantal documenten verwijderd : %1 van de %2").arg(voor - over).arg(voor));
}

TDelCommCSCLevForm::TDelCommCSCLevForm(QWidget* parent)
    : TDelCommCForm(parent)
{
    SetCaption(S("Fact : Leveringen-Groepsgewijs-Verwijdering documenten : verwijdering leveringen"));
    SetGroup(S("Groepsgewijze verwijdering leveringen"));
    SetTabCaption(S("Verwijdering leveringen"));
    SetDefaultBrowserForm(S("ToDelCommCSCLevDbkForm"));
    ZetInfo(S(cInfo));
}

TDelCommCSCFacForm::TDelCommCSCFacForm(QWidget* parent)
    : TDelCommCForm(parent)
{
    SetCaption(S("Fact : Facturen/creditnota's-Groepsgewijs-Verwijdering documenten : verwijdering facturen"));
    SetGroup(S("Groepsgewijze verwijdering facturen"));
    SetTabCaption(S("Verwijdering facturen"));
    SetDefaultBrowserForm(S("ToDelCommCSCFacDbkForm"));
    ZetInfo(S(cInfo));
}
