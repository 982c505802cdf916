/*
 * Collects invoices by SEPA direct debit, with one job that runs twice. Voorbereid has it propose
 * candidates, the user ticks them, and Verwerk writes the XML file and runs the job again to take
 * the batch, with or without booking. FJobData is shared by the two runs: Verwerk renews only a
 * part and relies on Voorbereid for the period and the account. The execution date is remembered
 * between sessions as a number of days from today, not as a date.
 */
#include "bankfiles/Frmdomicilsepa.h"

#include "bankfiles/Bankschermvelden.h"
#include "bankfiles/Sepadomicilbestand.h"
#include "books/Boekafsluiting.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"
#include "documents/Documentregels.h"
#include "formats/Bankwaarden.h"

#include "Adminprefs.h"
#include "checks/Bankiban.h"
#include "checks/Controles.h"
#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Velden::Paar;

constexpr int cJobDomicil = 206;
constexpr int cRecordKandidaat = 1;
// Positions 0 to 18; the last one holds the mode and so decides what the job does with the others.
constexpr int cWaarden = 19;
// The three modes of the same job: 1 proposes the candidates, 2 takes the batch and books it, 3
// takes it without booking.
constexpr int cModeVoorbereiden = 1;
constexpr int cModeBoeken = 2;
constexpr int cModeNietBoeken = 3;
constexpr auto cResultaatProvider = "DSPJBResDomicilSepa";
constexpr auto cSchuldeiserProvider = "DSPSelSchuldeiser";
constexpr auto cSectie = "Domiciliering";
constexpr auto cRapport = "Domiciliëringsopdracht";
constexpr auto cRapportBestand = "Domicil.arf";
constexpr auto cFormaat = "##,###,###,##0.00";

using namespace Bankschermvelden;

} // namespace

// --- the browses

ToDomicilDbkForm::ToDomicilDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("9"), S("9"))
{
    SetCaption(S("Overzicht detailboeken facturen en financieel"));
    // States the choice of the constructor above once more as an expression: type 5, the only one
    // WerkBij accepts as the invoice book, or type 9. Another type of book has to be admitted in
    // both places.
    FilterBoeken(S("(DB_SalesPurch = 'C') and ((TypeDetailBoek = '5') or (TypeDetailboek = '9'))"));
}

ToDomicilDbkSCForm::ToDomicilDbkSCForm(QWidget* parent)
    : ToDomicilDbkForm(parent)
{
    Benoem(S("Fact : Betalingen-Domiciliëringsopdrachten : overzicht detailboeken"),
           S("Domiciliëringsopdrachten"));
}

ToDomicilDbkSepaForm::ToDomicilDbkSepaForm(QWidget* parent)
    : ToDomicilDbkForm(parent)
{
    SetCaption(S("Fact : Betalingen-Europese domiciliëringsopdrachten : overzicht detailboeken"));
    // The link names the batch screen by its class name as text, and that screen names this list
    // in the same way. The compiler does not notice when one of the classes is renamed.
    AddFormLink(S("Verwerking"), S("&Verwerking"), S("TDomicilSepaForm"), false);
}

// --- the batch

TDomicilSepaForm::TDomicilSepaForm(QWidget* parent)
    : TBankopdrachtForm(parent, {cSectie, cRapport, cNee, cOpPrinter, true})
{
    SetCaption(S("Fact : Betalingen-Europese domiciliëringsopdrachten : verwerking"));
    SetGroup(S("Europese domiciliëringsopdrachten"));
    SetTabCaption(S("Verwerking"));
    SetDefaultBrowserForm(S("ToDomicilDbkSepaForm"));

    {
        Appqumoglue::MaybeInitAppPrint();
        const TPrintManager* manager = Printmanager::PrintManager();
        const QString export_ = manager ? manager->ExportDir() : QString();
        // The export folder counts only when it exists on this machine; otherwise the folder of
        // the program itself is the start.
        FExportMap = MetScheiding(!export_.isEmpty() && QDir(export_).exists() ? export_
                                                                               : QCoreApplication::applicationDirPath());
    }

    // The results are not the screen's main data: a tick saved would have the
    // list of books read again, and that forgets the chosen books.
    MaakResultaat(S(cResultaatProvider), [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"},
                             {"JD_DOCUMENT", "Document"},
                             {"JD_DATUM", "Datum"},
                             {"JD_BEDRAG", "Bedrag"},
                             {"JD_BETAALD", "Betaald"},
                             {"JD_KLASGROEP", "Klasgroep"},
                             {"JD_NAAM", "Naam"},
                             {"JD_DOMNR", "Mandaat"}});
        // These are the same eight columns that have a title above; a new column needs an entry in
        // both lists to be shown under a readable name.
        const QStringList getoond{S("J_BOOLEAN1"), S("JD_DOCUMENT"), S("JD_DATUM"),   S("JD_BEDRAG"),
                                  S("JD_BETAALD"), S("JD_KLASGROEP"), S("JD_NAAM"), S("JD_DOMNR")};
        for (int i = 0; i < ds.FieldCount(); ++i) {
            TField* field = ds.Fields(i);
            const bool zichtbaar = getoond.contains(field->FieldName(), Qt::CaseInsensitive);
            field->SetVisible(zichtbaar);
            // Only the tick changes.
            if (field->FieldName().compare(S("J_BOOLEAN1"), Qt::CaseInsensitive) != 0)
                field->SetReadOnly(true);
        }
        // The fields are used without a test for absence, so both amounts and the date must be in
        // the provider's result.
        for (const char* bedrag : {"JD_BEDRAG", "JD_BETAALD"})
            ds.FieldByName(S(bedrag))->SetDisplayFormat(S("0.00;'-'0.00;0"));
        ds.FieldByName(S("JD_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    });
    CDSSchuldeiser = CreateClientDataSet(S(cSchuldeiserProvider), S("CDSSchuldeiser"));
    CDSSchuldeiser->SetReadOnly(true);

    QFormLayout* form = BouwAlgemeen();
    QWidget* algemeen = form->parentWidget();
    VoegFactuurboekToe(form, S("Detailboek facturen"));
    CHVerwerkt = new QCheckBox(S("Ook de reeds verwerkte facturen"), algemeen);
    CHVerwerkt->setObjectName(S("CHVerwerkt"));
    form->addRow(QString(), CHVerwerkt);
    VoegFinancieelToe(form);
    DEDatumUitvoering = Velden::Datum(algemeen, "DEDatumUitvoering");
    form->addRow(S("Datum uitvoering"), DEDatumUitvoering);
    // Two reactions to one signal: the first remembers the number of days, the second judges the
    // choices. A date set by ZetUitvoering passes the first without effect but still reaches the
    // second.
    connect(DEDatumUitvoering, &QDateEdit::dateChanged, this, [this] { DatumGewijzigd(); });
    connect(DEDatumUitvoering, &QDateEdit::dateChanged, this, [this] { WerkBij(); });
    VoegBestandToe(form);
    connect(BVoorbereid, &QPushButton::clicked, this, Guarded([this] { Voorbereid(); }));

    LFacturen = new QLabel;
    LFacturen->setObjectName(S("LFacturen"));
    QHBoxLayout* knoppen = BouwResultaat(S("Facturen"), LFacturen);
    BVerwerk = Velden::Knop(GRResultaat->parentWidget(), "BVerwerk", "Start aanmaak");
    // Off until WerkBij finds the choices complete; Verwerk switches it off again when a batch is
    // done.
    BVerwerk->setEnabled(false);
    knoppen->addWidget(BVerwerk);
    connect(BVerwerk, &QPushButton::clicked, this, Guarded([this] { Verwerk(); }));

    AddReportDef(S(cRapport), S(cRapportBestand), true);
    resize(760, 560);
}

void TDomicilSepaForm::showEvent(QShowEvent* event)
{
    TBankopdrachtForm::showEvent(event);
    if (!EersteKeerGetoond())
        return;
    // The list gets its full length before anything assigns to it by position; the positions that
    // are never filled travel as null values.
    FJobData = QVariantList(cWaarden);
    FinancieelGekozen();
    if (Boeken()) {
        EJaar->setText(QString::number(Vandaag().year()));
        EMaand->setText(QString::number(Vandaag().month()));
    }
    // Restored settings may have set the date already, and then it is left alone. Otherwise the
    // term as it stands now gives the date.
    if (!FUitvoeringGezet)
        ZetUitvoering();
    // Comes last, because the next document is looked up for the year and month set above.
    KiesEersteBoeken(5);
}
void TDomicilSepaForm::FactuurboekGelezen(const TDataSet& boeken)
{
    // Both values are only kept here; Voorbereid judges them and refuses a "-" or a creditor of
    // -1, so a book without direct debit can still be chosen.
    FDomicil = Tekst(boeken, "DB_DOMICIL");
    FSchuldeiserId = IdVan(boeken, "DB_SCHULDEISER_FK");
}
void TDomicilSepaForm::ZetBestandsnaam()
{
    // The same book gives the same name all day, so a second batch meets the question about
    // overwriting in Verwerk, which also takes quotes out of the path.
    EBestand->setText(MetScheiding(FExportMap) + FFactuurboekCode + Vandaag().toString(S("yyyyMMdd")) + S(".XML"));
}

void TDomicilSepaForm::FinancieelGekozen()
{
    const bool boeken = Boeken();
    for (QLineEdit* veld : {EJaar, EMaand, EDocument}) {
        // Without booking the three fields are emptied, not just switched off, so no old period or
        // document stays in view.
        if (!boeken)
            veld->clear();
        veld->setEnabled(boeken);
    }
    // Fills the emptied period with the current month when booking is chosen again. A year that is
    // already there is kept, and before the first show this is left to showEvent.
    if (boeken && EJaar->text().isEmpty() && FGetoond) {
        EJaar->setText(QString::number(Vandaag().year()));
        EMaand->setText(QString::number(Vandaag().month()));
    }
    WerkBij();
}

void TDomicilSepaForm::DatumGewijzigd()
{
    // Only a date chosen by the user changes the term. If ZetUitvoering counted too, a term of 8
    // days that Bankwerkdag moves to day 10 would be saved as 10, and the term could drift with
    // each session.
    if (FDatumZetten || !DEDatumUitvoering->date().isValid())
        return;
    // A date ten days ahead gives 10, which the next session counts from its own day; a date in
    // the past gives a negative term.
    FTermijn = int(Vandaag().daysTo(DEDatumUitvoering->date()));
}

void TDomicilSepaForm::WerkBij()
{
    LDBankrekening->setText(FIban);
    bool mogelijk = false;
    // With a field still empty the last message stays and the buttons go off. Otherwise the first
    // objection wins: the type of the invoice book, then the financial book, then the three kinds
    // of education that have no direct debit here.
    if (AlgemeenIngevuld() && DEDatumUitvoering->date().isValid()) {
        const QString financieel = FinancieelMelding();
        QString melding;
        if (FFactuurboekType != 5)
            melding = S("Wil een detailboek facturen selecteren !!!");
        else if (!financieel.isEmpty())
            melding = financieel;
        else if (FTypeIden == QLatin1String("O"))
            melding = S("Domiciliëring nog niet voorzien voor CVO !");
        else if (FTypeIden == QLatin1String("V"))
            melding = S("Domiciliëring nog niet voorzien voor VWO !");
        else if (FTypeIden == QLatin1String("D"))
            melding = S("Domiciliëring nog niet voorzien voor DKO !");
        LDBoodschap->setText(melding);
        mogelijk = melding.isEmpty();
    }
    // "Start aanmaak" keeps its own state until "Voorbereiding" changes.
    if (mogelijk != FVoorbereidMogelijk) {
        FVoorbereidMogelijk = mogelijk;
        BVoorbereid->setEnabled(mogelijk);
        // After Verwerk has switched this button off, a change that leaves the answer at yes does
        // not bring it back. That takes a new proposal, or choices that become incomplete and then
        // complete again.
        BVerwerk->setEnabled(mogelijk);
    }
}

void TDomicilSepaForm::Vernieuw()
{
    // The open edit is dropped before its row is, so that it cannot be saved after the clean-up.
    if (CDSResultaat->Active() && CDSResultaat->State() != dsBrowse)
        CDSResultaat->Cancel();
    if (FJobId != 0)
        CleanJob(cJobDomicil, FJobId);
}

void TDomicilSepaForm::Voorbereid()
{
    WerkBij();
    if (!FVoorbereidMogelijk)
        return;
    // All checks stand before Vernieuw, so a refusal leaves an earlier proposal as it was.
    Bankiban::CheckIban(FIban);
    Controles::ControleBic(FBic, FFinancieelboekCode, true);
    if (FDomicil == QLatin1String("-")) {
        Qumodlg::ShowMessage(
            S("In de definitie van het detailboek facturen is geen domiciliëring voorzien (zie Voet)"));
        return;
    }
    if (FSchuldeiserId == -1) {
        Qumodlg::ShowMessage(S("In de definitie van het detailboek facturen is geen schuldeiser voorzien (zie Voet)"));
        return;
    }
    Vernieuw();
    // Out of view until the job has delivered rows, so an error or an empty answer does not leave
    // the old result on the screen.
    PCMain->setTabVisible(1, false);

    const bool boeken = Boeken();
    // The positions for the invoice book, the two periods, the account and the tick for processed
    // invoices are filled only here; Verwerk sends them again unchanged. Position 13, the file
    // name, is filled by Verwerk.
    FJobData[0] = FFactuurboekId;
    FJobData[1] = Getal(EJaarFrom);
    FJobData[2] = Getal(EMaandFrom);
    FJobData[3] = Getal(EJaarTo);
    FJobData[4] = Getal(EMaandTo);
    FJobData[5] = CRekening->GetLookupID() != -1 ? CRekening->GetLookupID() : 0;
    FJobData[7] = FFinancieelboekId;
    // The job gets 0 for year, month and document when nothing is to be booked.
    FJobData[8] = boeken ? Getal(EJaar) : 0;
    FJobData[9] = boeken ? Getal(EMaand) : 0;
    FJobData[10] = DEDatumUitvoering->date();
    FJobData[11] = boeken ? Getal(EDocument) : 0;
    FJobData[12] = CHVerwerkt->isChecked();
    FJobData[16] = FTypeIden;
    FJobData[17] = FSchuldeiserId;
    FJobData[18] = cModeVoorbereiden;
    {
        Qumostatus::TCursorGuard cursor;
        ExecuteJob(cJobDomicil, FJobId, CreateJobData(FJobData));
        // Closed and opened again, because the new parameters take effect only at opening.
        CDSResultaat->Close();
        CDSResultaat->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        CDSResultaat->ParamByName(S("J_TYPERECORD"))->SetValue(cRecordKandidaat);
        CDSResultaat->Open();
    }
    if (!CDSResultaat->IsEmpty()) {
        PCMain->setTabVisible(1, true);
        PCMain->setCurrentIndex(1);
        LFacturen->setText(QString::number(CDSResultaat->RecordCount()));
    } else {
        LFacturen->setText(S("0"));
        Qumodlg::ShowMessage(
            S("Er zijn geen facturen gevonden die in aanmerking komen voor betaling via domiciliëring."));
    }
    // A new proposal makes "Start aanmaak" available again after an earlier batch switched it off.
    BVerwerk->setEnabled(true);
}

void TDomicilSepaForm::Verwerk()
{
    // The rows are read from the data set further down, so a tick not yet saved would be missed
    // without this.
    PasToe();
    // Asked once, so that the check on the closed month, the values for the job and the steps
    // after it all rest on the same answer.
    const bool boeken = Boeken();
    if (boeken && FinancieelAfgesloten())
        return;
    // Counts calendar days: 6 days ahead asks for confirmation, 7 does not, and a date in the past
    // asks as well.
    if (Vandaag().daysTo(DEDatumUitvoering->date()) < 7
        && Qumodlg::MessageDlg(S("Uitvoeringsdatum ligt best 6 werkdagen verder vooral indien er bij mandaten voor de "
                                 "eerste keer wordt ingevorderd. Verder ?"),
                               mtWarning, mbYesNo)
               != mrYes)
        return;

    // Emptied before the rows are read, so that a run that stops on the way does not show the
    // figures of the batch before it.
    FTelDetail = 0;
    FMandaten.clear();
    FLatereFacturen.clear();
    TSepaDomicilBestand bestand;
    if (CDSResultaat->Active()) {
        // The place in the grid is kept and restored around the walk through the rows.
        const TBookmark plaats = CDSResultaat->GetBookmark();
        for (CDSResultaat->First(); !CDSResultaat->Eof(); CDSResultaat->Next())
            bestand.Rijen.append(TDomicilRij::Lees(*CDSResultaat));
        CDSResultaat->GotoBookmark(plaats);
    }
    const TDomicilTelling telling = TDomicilTelling::Tel(bestand.Rijen);
    FTelDetail = telling.TelDetail;
    FMandaten = telling.Mandaten;
    FLatereFacturen = telling.LatereFacturen;
    // All rows without an IBAN or BIC are named in one message, so the user can complete them
    // together. The error ends the run before a file exists.
    if (!telling.Ontbrekend.isEmpty())
        Qumoutils::RaiseClientError(S("Geen iban of bic gevonden bij : \r\n") + telling.Ontbrekend.join(S("\r\n")));
    // With no row to collect the run ends in silence, without a file and without the job.
    if (telling.TelDetail == 0)
        return;

    // The creditor is read afresh for each batch by the id from the invoice book, so a correction
    // to its details is in the next file without choosing the book again.
    CDSSchuldeiser->Close();
    CDSSchuldeiser->ParamByName(S("SH_ID"))->SetValue(FSchuldeiserId);
    CDSSchuldeiser->Open();
    bestand.Schuldeiser.Identificatie = Tekst(*CDSSchuldeiser, "SH_IDENTIFICATIE");
    bestand.Schuldeiser.Naam = Tekst(*CDSSchuldeiser, "SH_NAAM");
    bestand.Schuldeiser.Straat = Tekst(*CDSSchuldeiser, "SH_STRAAT");
    bestand.Schuldeiser.Straatnr = Tekst(*CDSSchuldeiser, "SH_STRAATNR");
    bestand.Schuldeiser.Straatbus = Tekst(*CDSSchuldeiser, "SH_STRAATBUS");
    bestand.Schuldeiser.Postnummer = Tekst(*CDSSchuldeiser, "GM_POSTNUMMER");
    bestand.Schuldeiser.Deelgemeente = Tekst(*CDSSchuldeiser, "GM_DEELGEMEENTE");
    bestand.Schuldeiser.Isocode = Tekst(*CDSSchuldeiser, "LN_ISOCODE");
    CDSSchuldeiser->Close();

    const QString pad = QString(EBestand->text()).remove(QLatin1Char('"'));
    EBestand->setText(pad);
    if (QFileInfo::exists(pad)
        && Qumodlg::MessageDlg(S("Het bestand bestaat reeds. Overschrijven ?"), mtWarning, mbYesNo) != mrYes)
        return;
    FUniek = TSepaDomicilBestand::BatchNaam(FBestand);
    bestand.Uniek = FUniek;
    // The number of rows and the control sum come from the same count over the same list that the
    // file is written from, so the totals agree with the details.
    bestand.TelDetail = telling.TelDetail;
    bestand.ControleSom = telling.ControleSom;
    bestand.LatereFacturen = telling.LatereFacturen;
    bestand.BankrekeningIBAN = FIban;
    bestand.BIC = FBic;
    bestand.Uitvoering = DEDatumUitvoering->date();
    // The file comes before the job: when writing fails the exception ends the run and the server
    // takes no batch; when the job fails the file is removed below.
    bestand.CreateXML(pad);
    const int vervangen = bestand.Vervangen();

    // Filled again because the choices on the first tab can have changed since the proposal; the
    // booking document in particular may be another one by now.
    FJobData[7] = FFinancieelboekId;
    FJobData[8] = boeken ? Getal(EJaar) : 0;
    FJobData[9] = boeken ? Getal(EMaand) : 0;
    FJobData[10] = DEDatumUitvoering->date();
    FJobData[11] = boeken ? Getal(EDocument) : 0;
    FJobData[13] = FBestand;
    FJobData[16] = FTypeIden;
    FJobData[17] = FSchuldeiserId;
    // From here the same job takes the ticked rows instead of proposing new ones.
    FJobData[18] = boeken ? cModeBoeken : cModeNietBoeken;
    try {
        Qumostatus::TCursorGuard cursor;
        ExecuteJob(cJobDomicil, FJobId, CreateJobData(FJobData));
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& fout) {
        // No file of a batch the server did not take may reach the bank.
        QFile::remove(pad);
        // The first tab then shows the number that is free now, so that another attempt does not
        // start from an outdated one.
        if (boeken)
            LaatsteDocument();
        PCMain->setCurrentIndex(0);
        // The message names the removed file and carries the cause from the job, so the user knows
        // that no usable file is left.
        Qumoutils::RaiseQumoError(S("De domiciliëringsopdracht werd niet verwerkt en het bestand %s werd verwijderd.\r\n%s"),
                                  {QDir::toNativeSeparators(pad), QString::fromUtf8(fout.what())});
    }
    if (boeken)
        LaatsteDocument();
    PCMain->setCurrentIndex(0);
    // Told only after the job has succeeded, so it does not precede an error about a file that is
    // gone.
    if (vervangen > 0)
        Qumodlg::ShowMessage(Bankwaarden::VervangenMelding(vervangen));
    if (CAfdruk->currentIndex() != cGeenAfdruk)
        Afdruk();
    // The same rows cannot be handed in a second time by another click; a new proposal is needed
    // first.
    BVerwerk->setEnabled(false);
}

void TDomicilSepaForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    QString titel = S("Domiciliëringsopdracht ") + FBestand;
    // A file name that begins with the book code shows the book already; after a rename the code
    // is added behind it.
    if (!FBestand.startsWith(FFactuurboekCode))
        titel += S(" - ") + FFactuurboekCode;
    params << S("J_JOBID=") + QString::number(FJobId) << S("Formaat=") + S(cFormaat) << S("Titel=") + titel;
}

void TDomicilSepaForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBankopdrachtForm::DoSaveQumoFormSettings(ini, section);
    // The number of days is saved because a date would lie in the past at a later session.
    ini.WriteInteger(section, S("Uitvoeringstermijn"), FTermijn);
}
void TDomicilSepaForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBankopdrachtForm::DoRestoreQumoFormSettings(ini, section);
    // Without a saved value the term is 8 days, just above the 7 below which Verwerk asks for
    // confirmation.
    FTermijn = ini.ReadInteger(section, S("Uitvoeringstermijn"), 8);
    ZetUitvoering();
}
void TDomicilSepaForm::ZetUitvoering()
{
    // Setting the date emits dateChanged at once, inside the call, so the flag has to be up around
    // it to keep DatumGewijzigd from replacing the term with the moved date.
    FDatumZetten = true;
    DEDatumUitvoering->setDate(TSepaDomicilBestand::Bankwerkdag(Vandaag().addDays(FTermijn)));
    FDatumZetten = false;
    // Tells showEvent that the date is there, whichever of the two came first.
    FUitvoeringGezet = true;
}
