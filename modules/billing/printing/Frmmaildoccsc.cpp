/*
 * Prepares a book's documents through a job, shows the prepared rows in an overview and sends the
 * ticked ones by mail or through POM. Control runs from BoekGekozen, which picks the route,
 * through Voorbereiden and DoJob to Verzenden, which hands over to Sendmail or SendPom. FJobId and
 * FJobData tie the steps together: the overview opens on that job, PomQR runs it again with two
 * slots changed, and CanClose cleans it. FGekozen holds the ticked TN_ID values, and FExportRij
 * tells DoOnGetPrintParams which row the report is for. Both send routes end in InitForm, also
 * when they stop early.
 */
#include "printing/Frmmaildoccsc.h"
#include "printing/Mailoverzicht.h"
#include "criteria/Velden.h"
#include "printing/Afdrukregels.h"
#include "printing/Mailregels.h"
#include "printing/Pomverzending.h"

#include "Adminprefs.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "net/Pomcomm.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>


namespace {

constexpr int cJobAfdruk = 200;
// PomQR puts one of these in slot 18 of the job data: 4 before a mail run, 5 before a POM run.
constexpr int cModePomAfdruk = 4;
constexpr int cModePomVerzonden = 5;
constexpr auto cAfdrukDocument = "Afdruk document";
constexpr auto cInstellingen = "Mail document";

using Velden::Knop;

} // namespace

// The base has already laid out the print's choices on FSelectie, so rows can be hidden and edits
// connected here. The Selectie tab goes in before MaakOverzicht, because opening the overview
// switches to the tab at index 1.
TMailDocCSCForm::TMailDocCSCForm(QWidget* parent)
    : TBoekMailDeel(cJobAfdruk, parent, 1, true)
{
    SetCaption(S("Fact: Mailen-Facturen"));
    SetGroup(S("Mailen documenten verkopen"));
    SetTabCaption(S("Mailen documenten"));
    SetDefaultBrowserForm(S("ToPrintCommCSCDbkForm"));
    // Its choices are its own, not the print's.
    FOudeInstellingen = false;
    MaakMailer();

    CDSCommDoc = CreateClientDataSet(S("DSPCOMMDOC"), S("CDSCommDoc"));
    CDSCommDoc->SetReadOnly(true);
    CDSCommDocPS = CreateClientDataSet(S("DSPCOMMDOCPS"), S("CDSCommDocPS"));
    CDSCommDocPS->SetReadOnly(true);
    CDSMandaten = CreateClientDataSet(S("DSPMandaten"), S("CDSMandaten"));
    CDSMandaten->SetReadOnly(true);
    CDSPomParentSender = CreateClientDataSet(S("DSPPomParentSender"), S("CDSPomParentSender"));
    CDSPomParentSender->SetReadOnly(true);
    CDSPomToegang = CreateClientDataSet(S("DSPPomAfzenderToegang"), S("CDSPomToegang"));
    CDSPomToegang->SetReadOnly(true);
    CDSOverzicht = CreateClientDataSet(S("DSPSelectElektrFact"), S("CDSOverzicht"));
    CDSOverzicht->SetReadOnly(true);
    CDSOverzicht->AddCalcField(S("Aan"), TFieldType::ftString, 100);
    CDSOverzicht->AddCalcField(S("TN_MAILGELDIG"), TFieldType::ftInteger, 0);
    // Runs per row. TN_MAILGELDIG gets the number of refused addresses among the three, so 0 means
    // none was refused and 2 means two were; SendPom and PomQR accept only rows with 0.
    CDSOverzicht->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("Aan"))->SetValue(Mailregels::Aan(ds.FieldByName(S("TN_TITLE"))->AsString(),
                                                           ds.FieldByName(S("TN_ADDITIONALNAME"))->AsString()));
        const QStringList adressen{ds.FieldByName(S("TN_MAILRECIPIENT1"))->AsString(),
                                   ds.FieldByName(S("TN_MAILRECIPIENT2"))->AsString(),
                                   ds.FieldByName(S("TN_MAILRECIPIENT3"))->AsString()};
        ds.FieldByName(S("TN_MAILGELDIG"))->SetValue(FTestSender.CountRejected(FTestRecipients, adressen));
    };
    // The job number is read at the moment of opening, so DoJob must have set FJobId before the
    // overview opens.
    CDSOverzicht->BeforeOpen = [this](TDataSet&) {
        CDSOverzicht->ParamByName(S("JOBID"))->SetValue(JobId());
        PCMain->setCurrentIndex(1);
    };
    CDSOverzicht->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"TN_DOCUMENT", "Document nr"},
                             {"TN_DATE", "Document datum"},
                             {"TN_ACCOUNTDESCRIPTION", "Rekeningperiode"},
                             {"TN_NAME", "Naam"},
                             {"TN_FIRSTNAME", "Voornaam"},
                             {"TN_MAILRECIPIENT1", "Mailadres vader"},
                             {"TN_MAILRECIPIENT2", "Mailadres moeder"},
                             {"TN_MAILRECIPIENT3", "Mailadres voogd"},
                             {"Aan", "Aan"},
                             {"TN_SUMTOTAL", "Totaal bedrag"}});
        ds.FieldByName(S("TN_DATE"))->SetDisplayFormat(S("dd/mm/yyyy"));
        ds.FieldByName(S("TN_SUMTOTAL"))->SetDisplayFormat(S("0.00"));
        // Hidden columns stay readable by name; the send runs still take TN_ID, CD_ID and
        // TN_MAILGELDIG from them.
        ds.HideFields({"TN_JOBID", "TN_ID", "TN_EMAIL", "TN_TITLE", "TN_ADDITIONALNAME", "CD_ID", "TN_MAILGELDIG"});
    };

    QVBoxLayout* selectieLayout = MaakSelectie();
    QWidget* selectie = selectieLayout->parentWidget();

    // The print's own export and criteria are not part of the mailing.
    if (auto* form = FSelectie->findChild<QFormLayout*>()) {
        form->setRowVisible(LUCriteria, false);
        form->setRowVisible(EDMap, false);
        form->setRowVisible(BTExport, false);
        form->setRowVisible(CBElektronisch, false);
        // labelForField returns a plain QWidget, so the text is set through the property without a
        // cast to the label's class.
        form->labelForField(CBOpenstaande)->setProperty("text", S("Afdruk openstaande"));
    }
    CBLettertypes = new QCheckBox(S("Lettertypes mee in PDF bij export"), selectie);
    CBLettertypes->setObjectName(S("CBLettertypes"));
    // Both route boxes start hidden and unticked, which keeps APrepareUpdate false until
    // BoekGekozen has ticked one for the chosen book.
    CBViaMail = new QCheckBox(S("Documenten via e-mail"), selectie);
    CBViaMail->setObjectName(S("CBViaMail"));
    CBViaMail->setVisible(false);
    CBViaPom = new QCheckBox(S("Documenten via POM"), selectie);
    CBViaPom->setObjectName(S("CBViaPom"));
    CBViaPom->setVisible(false);
    BTVoorbereiden = Knop(selectie, "BTVoorbereiden", "&Voorbereiden");
    for (QWidget* w : std::initializer_list<QWidget*>{CBLettertypes, CBViaMail, CBViaPom, BTVoorbereiden})
        selectieLayout->addWidget(w);
    selectieLayout->addStretch(1);
    PCMain->addTab(selectie, S("Selectie"));

    MaakOverzicht(S("TN_ID"), S("TN_MAILGELDIG"));
    // These edits and the two route boxes are what APrepareUpdate reads, so a change in them has
    // the screen's state worked out again.
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, EDVanDoc, EDTotDoc})
        connect(edit, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    connect(CBViaMail, &QCheckBox::toggled, this, [this] { WerkBij(); });
    connect(CBViaPom, &QCheckBox::toggled, this, [this] { WerkBij(); });
    WerkBij();
}

// SendPom does not call the mailer's StartSending, so it keeps a flag of its own beside the busy
// state of the base.
bool TMailDocCSCForm::Bezig() const
{
    return FPomBezig || TBoekMailDeel::Bezig();
}

// Narrows the browse's own dataset to books with electronic invoicing, so the filter also shows in
// the browse. Without a master or dataset nothing is filtered; APrepareUpdate tests the same field
// again on the chosen book.
void TMailDocCSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TBoekMailDeel::DoSetMasterBrowser(master);
    if (TDataSet* boeken = master ? master->DataSet() : nullptr) {
        boeken->SetFilter(S("DB_ELECTRONICINVOICE = '+'"));
        boeken->SetFiltered(true);
    }
}

// Picks the send route from the book. An id of -1 means no book is chosen, and then the route and
// the mail texts stay as they were.
void TMailDocCSCForm::BoekGekozen()
{
    if (DetailboekId() == -1)
        return;
    const QString sender = BoekVeld("DB_POMSENDER_FK").trimmed();
    // POM needs both a sender and a bucket. Sender "12" with a bucket filled in gives POM and
    // FPomSenderID 12; sender "0", or "12" with a blank bucket, gives mail and FPomSenderID 0.
    const bool viaPom = !sender.isEmpty() && sender != QLatin1String("0") && !BoekVeld("POM_BUCKET").trimmed().isEmpty();
    FPomSenderID = viaPom ? sender.toInt() : 0;
    CBViaMail->setVisible(!viaPom);
    CBViaMail->setChecked(!viaPom);
    CBViaPom->setVisible(viaPom);
    CBViaPom->setChecked(viaPom);
    LeesMailteksten();
}

// Text of spaces counts as empty. An open overview blocks a new preparation, so the rows on screen
// keep belonging to the job in FJobId.
bool TMailDocCSCForm::APrepareUpdate() const
{
    bool gevuld = !LUDetailboek->Text().trimmed().isEmpty();
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, EDVanDoc, EDTotDoc})
        gevuld = gevuld && !edit->text().trimmed().isEmpty();
    return gevuld && !CDSOverzicht->Active() && BoekVeld("DB_ELECTRONICINVOICE") == QLatin1String("+")
           && (CBViaMail->isChecked() || CBViaPom->isChecked());
}

// The checks come before any job is made, so a refusal leaves the job data alone. They run from
// the book's form, through the mail setup, to the period and document range.
bool TMailDocCSCForm::Voorbereiden()
{
    if (!APrepareUpdate())
        return false;
    FFormulier = Mailregels::Formulier(BoekVeld("DB_NAMEWRP").trimmed());
    if (const std::optional<QString> weigering = Mailregels::FormulierWeigering(FFormulier)) {
        Qumodlg::ShowMessage(*weigering);
        return false;
    }
    if (!FMailer->HasDirectMailer(S(Mailregels::MailerTypes), S(Mailregels::MailerInstellen)))
        return false;
    if (Boekafdruk::Geweigerd(LUDetailboek->Text(), EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, EDVanDoc->text(), EDTotDoc->text()))
        return false;
    // DoJob is passed as a callback, since the overview can read its rows only after the job has
    // been run under the new number.
    return LeesOverzicht([this] { DoJob(); });
}

// Takes a new job number, cleans what is stored under it, and then runs the job with the values of
// the screen. FJobId and FJobData are kept, because PomQR and CanClose address the same job later.
void TMailDocCSCForm::DoJob()
{
    FJobId = GetJobID();
    // Nineteen empty slots, 0 to 18, let CleanJob be called before the real values exist.
    // JobWaarden replaces the list below, and its result must also reach slot 18, which PomQR
    // fills.
    FJobData = QVariantList(19);
    CleanJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
    Afdrukregels::JobKeuze job;
    job.TypeDetailboek = FBoek.TypeDetailboek;
    job.Detailboek = int(FDetailboekId);
    job.JaarVan = EDJaarVan->text().trimmed().toInt();
    job.MaandVan = EDMaandVan->text().trimmed().toInt();
    job.JaarTot = EDJaarTot->text().trimmed().toInt();
    job.MaandTot = EDMaandTot->text().trimmed().toInt();
    job.VanDocument = Afdrukregels::Documentnummer(EDVanDoc->text());
    job.TotDocument = Afdrukregels::Documentnummer(EDTotDoc->text());
    bool ok = false;
    // An account period that is blank or not a number is passed as -1; the text "15" is passed as
    // 15.
    const int periode = LURekeningperiode->Text().trimmed().toInt(&ok);
    job.Rekeningperiode = ok ? periode : -1;
    job.Mededeling = int(LUMededeling->GetLookupID());
    job.Openstaande = CBOpenstaande->currentIndex();
    // The criteria row is hidden on this screen, so a constant goes in where the print would have
    // a choice.
    job.Criterium = -1;
    job.TypeLijst = 1;
    FJobData = Afdrukregels::JobWaarden(job, Adminprefs::WerkDatum());
    ExecuteJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
}

// Fits the address columns to the kind of book: "P" has one address per row, "L" shows all three
// again. For other kinds the labels set in AfterOpen remain.
void TMailDocCSCForm::OverzichtNaOpenen()
{
    const QString typeIden = BoekVeld("DB_TYPEIDEN").trimmed();
    if (typeIden == QLatin1String("P")) {
        CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT1"))->SetDisplayLabel(S("Mailadres personeelslid"));
        for (const char* veld : {"TN_MAILRECIPIENT2", "TN_MAILRECIPIENT3"})
            CDSOverzicht->FieldByName(S(veld))->SetVisible(false);
    } else if (typeIden == QLatin1String("L")) {
        CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT1"))->SetDisplayLabel(S("Mailadres vader"));
        for (const char* veld : {"TN_MAILRECIPIENT2", "TN_MAILRECIPIENT3"})
            CDSOverzicht->FieldByName(S(veld))->SetVisible(true);
    }
    // With no rows there is nothing to tick or send, so the user gets the message and the screen
    // returns to its starting state.
    if (CDSOverzicht->IsEmpty()) {
        Qumodlg::ShowMessage(Mailregels::GeenDocumenten(FBoek.TypeDetailboek));
        InitForm();
    }
}

// Rebuilds the ticks from nothing, so ticking all twice adds no duplicates. With a closed overview
// the ticks are left untouched.
void TMailDocCSCForm::SelecteerAlles(bool aan)
{
    if (!CDSOverzicht->Active())
        return;
    FGekozen.Clear();
    if (aan)
        for (CDSOverzicht->First(); !CDSOverzicht->Eof(); CDSOverzicht->Next())
            FGekozen.Add(CDSOverzicht->FieldByName(S("TN_ID"))->AsInteger());
    // The loop leaves the cursor past the last row, so it goes back to the top. The ticks live in
    // FGekozen and not in the dataset, so the grid has to be told to redraw.
    CDSOverzicht->First();
    GROverzicht->Model().Invalidate();
    WerkBij();
}

// Bezig is tested first, because both runs process events halfway and a second run must not start
// inside the first. Mail goes first when both route boxes are ticked.
void TMailDocCSCForm::Verzenden()
{
    if (Bezig() || !CDSOverzicht->Active() || FGekozen.IsEmpty())
        return;
    if (CBViaMail->isChecked()) {
        Sendmail();
    } else if (CBViaPom->isChecked()) {
        // With the program's own transport POM cannot be reached: the run
        // stops before the POM step and before any document is made.
        if (!TPomComm::Available()) {
            Qumodlg::ShowMessage(PomComm::NotAvailableText());
            return;
        }
        SendPom();
    }
}

void TMailDocCSCForm::SendPom()
{
    TCursorGuard cursor;
    FPomBezig = true;
    // The destructor restores the screen on a normal end and on an exception alike. It is declared
    // before the run object, so that object is gone by the time InitForm is called; the busy flags
    // drop before that call.
    struct TEinde
    {
        TMailDocCSCForm* Form;
        ~TEinde()
        {
            Form->FPomBezig = false;
            Form->FExportBezig = false;
            Form->FExportRij = 0;
            Form->PBVerzenden->setVisible(false);
            Form->InitForm();
        }
    } einde{this};

    TPomVerzending::TBoek boek = TPomVerzending::BoekVan([this](const char* veld) { return BoekVeld(veld); });
    boek.Id = DetailboekId();
    boek.TypeDetailboek = FBoek.TypeDetailboek;
    boek.TypeIden = BoekVeld("DB_TYPEIDEN").trimmed();
    boek.PomSenderID = FPomSenderID;

    // The ids are gathered before the run, because LocateID and PomQR move the overview's cursor
    // and would upset a loop over the dataset itself.
    QList<qint64> gekozen;
    for (CDSOverzicht->First(); !CDSOverzicht->Eof(); CDSOverzicht->Next())
        if (FGekozen.Contains(CDSOverzicht->FieldByName(S("TN_ID"))->AsInteger()))
            gekozen << CDSOverzicht->FieldByName(S("TN_ID"))->AsLargeInt();
    PBVerzenden->setMaximum(int(gekozen.size()));
    PBVerzenden->setValue(0);
    PBVerzenden->setVisible(true);
    // The job's POM step comes before the first document is exported, while FExportBezig is still
    // off.
    PomQR(cModePomVerzonden);

    // Rows with a refused address are left out, without a step.
    QList<TPomVerzending::TRij> rijen;
    for (qint64 tnID : gekozen) {
        if (!CDSOverzicht->LocateID(tnID, S("TN_ID")) || CDSOverzicht->FieldByName(S("TN_MAILGELDIG"))->AsInteger() != 0)
            continue;
        rijen.append(TPomVerzending::RijVan(*CDSOverzicht));
    }
    FExportBezig = true;
    TPomVerzending run(*this, {CDSCommDoc, CDSCommDocPS, CDSMandaten, CDSPomParentSender, CDSPomToegang}, boek);
    // The first callback makes the PDF of one row, the second moves the progress bar by one step.
    run.Verzend(
        rijen,
        [this](const TPomVerzending::TRij& rij, const QString& pdf) {
            // Has to be set before the export, as DoOnGetPrintParams builds the report filter from
            // it.
            FExportRij = rij.TnId;
            CDSOverzicht->LocateID(rij.TnId, S("TN_ID"));
            ReportExport(S(cAfdrukDocument), S("PDF"), pdf, false);
        },
        [this] {
            PBVerzenden->setValue(PBVerzenden->value() + 1);
            // Lets the bar repaint during the run. Clicks and keys are held back until later, so
            // they cannot change the ticks or the choices halfway.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
}

// Runs the same job again for the ticked rows without a refused address, when PomStap says the
// book calls for it. The cursor ends on the first row in both cases.
void TMailDocCSCForm::PomQR(int mode)
{
    if (Afdrukregels::PomStap(FSalesPurch, FBoek.TypeDetailboek, FPomSender, FBoek.Creditor)) {
        // The list holds CD_ID values, while the ticks are kept by TN_ID; the two must not be
        // mixed up.
        QList<qint64> ids;
        for (CDSOverzicht->First(); !CDSOverzicht->Eof(); CDSOverzicht->Next())
            if (FGekozen.Contains(CDSOverzicht->FieldByName(S("TN_ID"))->AsInteger())
                && CDSOverzicht->FieldByName(S("TN_MAILGELDIG"))->AsInteger() == 0)
                ids << CDSOverzicht->FieldByName(S("CD_ID"))->AsLargeInt();
        // Needs the job data filled by DoJob. For a mail run slot 17 gets the id list and slot 18
        // gets 4; the other slots keep the values of the preparation.
        FJobData[17] = Afdrukregels::IdLijst(ids);
        FJobData[18] = mode;
        ExecuteJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
    }
    CDSOverzicht->First();
}

// Sends one mail per ticked row, with the row's document as a PDF. The guard stops the mailer and
// resets the screen on each way out, including an exception.
void TMailDocCSCForm::Sendmail()
{
    const QString code = Mailregels::Kortcode(FBoek.TypeDetailboek);
    TCursorGuard cursor;
    FMailer->StartSending();
    struct TEinde
    {
        TMailDocCSCForm* Form;
        ~TEinde()
        {
            Form->FMailer->StopSending();
            Form->FExportBezig = false;
            Form->FExportRij = 0;
            Form->PBVerzenden->setVisible(false);
            Form->InitForm();
        }
    } einde{this};
    PBVerzenden->setMaximum(FGekozen.Count());
    PBVerzenden->setValue(0);
    PBVerzenden->setVisible(true);
    // Comes before the row list is built, since it walks the overview itself and the job step has
    // to precede the PDFs.
    PomQR(cModePomAfdruk);
    FExportBezig = true;
    QList<qint64> rijen;
    for (CDSOverzicht->First(); !CDSOverzicht->Eof(); CDSOverzicht->Next())
        if (FGekozen.Contains(CDSOverzicht->FieldByName(S("TN_ID"))->AsInteger()))
            rijen << CDSOverzicht->FieldByName(S("TN_ID"))->AsLargeInt();
    for (qint64 tnID : rijen) {
        if (!CDSOverzicht->LocateID(tnID, S("TN_ID")))
            continue;
        auto veld = [this](const char* naam) { return CDSOverzicht->FieldByName(S(naam))->AsString(); };
        const QString naam = veld("TN_NAME");
        const QString voornaam = veld("TN_FIRSTNAME");
        FMailer->Addrecipient(veld("TN_MAILRECIPIENT1"), voornaam, naam, true);
        FMailer->Addrecipient(veld("TN_MAILRECIPIENT2"), voornaam, naam, false);
        FMailer->Addrecipient(veld("TN_MAILRECIPIENT3"), voornaam, naam, false);
        const Mailregels::TRij rij = Mailregels::RijVan(*CDSOverzicht);
        FMailer->SetSubject(Mailregels::Onderwerp(FMailTitel, FBoek.TypeDetailboek, rij));
        FMailer->SetBody(Mailregels::Inhoud(FMailInhoud, FBoek.TypeDetailboek, rij));
        // Must be set before CreateAtt, so that the report filter points at this row and not at
        // the previous one.
        FExportRij = tnID;
        FMailer->CreateAtt(S(cAfdrukDocument), S("PDF"), CBLettertypes->isChecked(), code,
                           Mailregels::Bijlage(FBoek.TypeDetailboek, rij.Document));
        // The example is shown until the user confirms it once. With three ticked rows and a
        // confirmation at the first, rows two and three go out without a question; a refusal ends
        // the loop before this row is sent.
        if (!FMailer->ExampleConfirmed())
            FMailer->ShowExample(true, true);
        if (!FMailer->ExampleConfirmed())
            break;
        FMailer->SendMail();
        PBVerzenden->setValue(PBVerzenden->value() + 1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Also reached after a refused example. It comes before the guard resets the screen, so the
    // book's text is still there for the name.
    FMailer->ShowMailResult(Mailregels::Resultaatnaam(FBoek.TypeDetailboek, LUDetailboek->Text()));
}

// Lets the base build the parameters first and then replaces the value of the report filter, so
// the report covers the row in FExportRij. If the base supplies no such entry, none is added.
void TMailDocCSCForm::DoOnGetPrintParams(QStringList& params)
{
    TBoekMailDeel::DoOnGetPrintParams(params);
    for (QString& param : params)
        if (param.startsWith(S("RapportFilter=")))
            param = S("RapportFilter=") + Mailregels::RapportFilter(FExportRij);
}

// A running send keeps the screen open. The value -1 means no job was made yet, so there is
// nothing to clean.
bool TMailDocCSCForm::CanClose()
{
    if (Bezig())
        return false;
    if (FJobId != -1)
        CleanJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
    return TBoekMailDeel::CanClose();
}

QString TMailDocCSCForm::SettingsSection() const
{
    return S(cInstellingen);
}
