/*
 * Prepares the deliveries of a book per account period and mails the ticked rows their own PDF
 * report. Voorbereiden checks the choices and passes the inherited DoJob to LeesOverzicht;
 * BerekenRij then works out names, salutation and mail addresses for each overview row. Those
 * calculated fields serve both the grid and Sendmail, so screen and mail show the same values.
 * J_INTEGER1 identifies a row throughout: FGekozen keeps the ticks by it, and AfdrukId returns it
 * for the row under the cursor. The cursor of CDSOverzicht is therefore shared state, and Sendmail
 * has to place it before it makes an attachment.
 */
#include "printing/Frmmaillev.h"
#include "printing/Mailoverzicht.h"
#include "criteria/Velden.h"
#include "printing/Afdrukregels.h"
#include "printing/Leveringregels.h"
#include "printing/Mailregels.h"

#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int cJobLeveringen = 309;
constexpr auto cLeveringenRapport = "Leveringen";
constexpr auto cOverzichtProvider = "DSPSelectMailLev";

using Velden::Knop;

} // namespace

// The calculated fields are added before the overview can open, and the Selectie tab goes in
// before MaakOverzicht because opening switches to index 1. WerkBij comes last, when the controls
// it may look at exist.
TMailLevForm::TMailLevForm(QWidget* parent)
    : TBoekMailDeel(cJobLeveringen, parent, true)
{
    SetCaption(S("Mailen-Leveringen per rekeningperiode"));
    SetGroup(S("Leveringen per rekeningperiode"));
    SetTabCaption(S("Mailen leveringen"));
    SetDefaultBrowserForm(S("ToPrintLevform"));
    MaakMailer();

    CDSOverzicht = CreateClientDataSet(S(cOverzichtProvider), S("CDSOverzicht"));
    CDSOverzicht->SetReadOnly(true);
    CDSOverzicht->AddCalcField(S("MAILGELDIG"), TFieldType::ftInteger, 0);
    CDSOverzicht->AddCalcField(S("AAN"), TFieldType::ftString, 100);
    CDSOverzicht->AddCalcField(S("AANSPREKING"), TFieldType::ftString, 150);
    for (const char* veld : {"MAILRECIP1", "MAILRECIP2", "MAILRECIP3", "MAILRECIP4"})
        CDSOverzicht->AddCalcField(S(veld), TFieldType::ftString, 200);
    CDSOverzicht->AddCalcField(S("REKENING"), TFieldType::ftString, 150);
    CDSOverzicht->AddCalcField(S("CODEKLASGROEP"), TFieldType::ftString, 200);
    // The names hold 20 characters, as the placeholders get them.
    CDSOverzicht->AddCalcField(S("NAAMADRES"), TFieldType::ftString, 20);
    CDSOverzicht->AddCalcField(S("NAAM"), TFieldType::ftString, 20);
    CDSOverzicht->AddCalcField(S("VOORNAAM"), TFieldType::ftString, 20);
    CDSOverzicht->OnCalcFields = [this](TDataSet& ds) { BerekenRij(ds); };
    // Reads the job number when the overview opens, so the job must have been made by then.
    CDSOverzicht->BeforeOpen = [this](TDataSet&) {
        CDSOverzicht->ParamByName(S("J_JOBID"))->SetValue(JobId());
        PCMain->setCurrentIndex(1);
    };
    CDSOverzicht->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"AAN", "Aan"},
                             {"CODEKLASGROEP", "ID/Code/Klasgroep"},
                             {"REKENING", "Rekening"},
                             {"MAILRECIP1", "Email receiver1"},
                             {"MAILRECIP2", "Email receiver2"},
                             {"MAILRECIP3", "Email receiver3"},
                             {"MAILRECIP4", "Email receiver4"}});
        // All fields are hidden first and seven are shown again, so a column added to the provider
        // stays out of the grid until it is listed here. Hidden fields can still be read by name.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetVisible(false);
        for (const char* veld : {"AAN", "CODEKLASGROEP", "REKENING", "MAILRECIP1", "MAILRECIP2", "MAILRECIP3",
                                 "MAILRECIP4"})
            ds.FieldByName(S(veld))->SetVisible(true);
    };

    QVBoxLayout* selectieLayout = MaakSelectie();
    QWidget* selectie = selectieLayout->parentWidget();
    if (auto* form = FSelectie->findChild<QFormLayout*>()) {
        EDDatumMail = new QDateEdit(FSelectie);
        EDDatumMail->setObjectName(S("EDDatumMail"));
        EDDatumMail->setDisplayFormat(S("dd/MM/yyyy"));
        EDDatumMail->setCalendarPopup(true);
        form->insertRow(0, S("Datum mail"), EDDatumMail);
        // The mail has no print date of its own.
        form->setRowVisible(EDDatumAfdruk, false);
    }
    // Starts ticked and hidden; BoekGekozen shows it for pupil books. Its state goes to DoJob
    // whether it is visible or not.
    CBHuidige = new QCheckBox(S("Huidige leerlingen"), selectie);
    CBHuidige->setObjectName(S("CBHuidige"));
    CBHuidige->setChecked(true);
    CBHuidige->setVisible(false);
    BTVoorbereiden = Knop(selectie, "BTVoorbereiden", "&Voorbereiden");
    selectieLayout->addWidget(CBHuidige);
    selectieLayout->addWidget(BTVoorbereiden);
    selectieLayout->addStretch(1);
    PCMain->addTab(selectie, S("Selectie"));

    MaakOverzicht(S("J_INTEGER1"), S("MAILGELDIG"));
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot})
        connect(edit, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    // The handler already in place is kept and called first. Assigning a new one alone would drop
    // what the base does when the account period changes; the grouping below is chained in the
    // same way.
    const auto vorigeRekening = LURekeningperiode->OnChange;
    LURekeningperiode->OnChange = [this, vorigeRekening] {
        if (vorigeRekening)
            vorigeRekening();
        WerkBij();
    };
    const auto vorigeGroepering = LUGroepering->OnChange;
    LUGroepering->OnChange = [this, vorigeGroepering] {
        if (vorigeGroepering)
            vorigeGroepering();
        WerkBij();
    };
    EDDatumMail->setDate(QDate::currentDate());
    WerkBij();
}

// Switches on a filter that the browse must already carry under this name. A master that is null
// or of another dataset class is passed over.
void TMailLevForm::DoSetMasterBrowser(TDataSource* master)
{
    TBoekMailDeel::DoSetMasterBrowser(master);
    // Only the books that mail electronically: the browse's hidden filter.
    if (auto* boeken = dynamic_cast<TQumoClientDataSet*>(master ? master->DataSet() : nullptr)) {
        bool gevonden = false;
        for (const TQumoNamedFilter& filter : boeken->NamedFilters())
            gevonden = gevonden || filter.Name.compare(S("MailenToegestaan"), Qt::CaseInsensitive) == 0;
        // The names are compared without regard to case. A missing filter stops with an error, as
        // going on would offer books that may not be mailed.
        if (!gevonden)
            Qumoutils::RaiseClientError(S(Leveringregels::FilterNietGevonden));
        boeken->SetNamedFilterActive(S("MailenToegestaan"), true);
    }
}

// The visibility of the pupil box is set before the test on -1, so it also follows when no book is
// chosen. The form name, the transfer text and the mail texts then keep their earlier values.
void TMailLevForm::BoekGekozen()
{
    CBHuidige->setVisible(Leveringregels::IsLeerlingType(FBoek.TypeIden));
    if (DetailboekId() == -1)
        return;
    FNameWrp = BoekVeld("DB_NAMEWRP").trimmed();
    FOverschrijving = BoekVeld("OVERSCHRIJVING");
    LeesMailteksten();
}

// Account period and grouping are required here besides the book and the period. An overview that
// is still open blocks a new preparation, and blanks do not count as filled in.
bool TMailLevForm::APrepareUpdate() const
{
    bool gevuld = !LUDetailboek->Text().trimmed().isEmpty() && !LURekeningperiode->Text().trimmed().isEmpty()
                  && !LUGroepering->Text().trimmed().isEmpty();
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot})
        gevuld = gevuld && !edit->text().trimmed().isEmpty();
    return gevuld && !CDSOverzicht->Active() && BoekVeld("DB_ELECTRONICINVOICE") == QLatin1String("+");
}

bool TMailLevForm::Voorbereiden()
{
    if (!APrepareUpdate())
        return false;
    FFormulier = Leveringregels::Formulier(FNameWrp);
    // The extension is compared in lower case: "lev.ARF" passes, "lev.rpt" or an empty name is
    // refused with a message.
    if (!FFormulier.toLower().endsWith(QLatin1String(".arf"))) {
        Qumodlg::ShowMessage(S(Leveringregels::EnkelArf));
        return false;
    }
    if (!FMailer->HasDirectMailer(S(Leveringregels::MailerTypes), S(Mailregels::MailerInstellen)))
        return false;
    // The shared check also wants a document range, which this screen does not have; "1" to "1"
    // fills that place so that the book and the period are what is tested.
    if (Boekafdruk::Geweigerd(LUDetailboek->Text(), EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, S("1"), S("1")))
        return false;
    // The job runs from the callback, with the state of the pupil box as it is when the callback
    // is called.
    return LeesOverzicht([this] { DoJob(CBHuidige->isChecked()); });
}

// Fills the calculated fields of one row from one of two column sets. Pupil books, and books
// without a type, use the LL_ and LA_ columns; the others use PS_ and PA_. Reads FBoek and the
// account period label, so its outcome depends on the screen as well as on the row.
void TMailLevForm::BerekenRij(TDataSet& ds)
{
    auto veld = [&ds](const char* naam) { return ds.FieldByName(S(naam))->AsString(); };
    ds.FieldByName(S("REKENING"))->SetValue(LBRekeningperiode->text());
    QString aanspreking;
    QString naamAdres;
    std::array<QString, 4> adressen;
    if (Leveringregels::IsLeerlingType(FBoek.TypeIden) || FBoek.TypeIden.trimmed().isEmpty()) {
        // Cut to the 20 characters that the field holds, so the stored value matches the field's
        // size.
        ds.FieldByName(S("NAAM"))->SetValue(veld("LL_NAAM").left(20));
        ds.FieldByName(S("VOORNAAM"))->SetValue(veld("LL_VOORNAAM").left(20));
        ds.FieldByName(S("CODEKLASGROEP"))
            ->SetValue(Leveringregels::CodeKlasgroepLL(veld("J_LONGTEXT1"), ds.FieldByName(S("J_INTEGER1"))->AsLargeInt()));
        aanspreking = Leveringregels::Aanspreking(veld("LLCODEAANSPR"), veld("LLAANSPREKING"));
        naamAdres = veld("LA_NAAM").trimmed();
        // The address keys and flags go along with the four mail addresses, so that MailAdressenLL
        // has what it needs to decide what lands in the four recipient fields.
        Leveringregels::TLeerlingAdressen a;
        a.Flags = ds.FieldByName(S("LL_FLAGS"))->AsInteger();
        a.AdresId = ds.FieldByName(S("LA_ID"))->AsLargeInt();
        a.VaderAdres = ds.FieldByName(S("LL_VADERADRES_FK"))->AsLargeInt();
        a.MoederAdres = ds.FieldByName(S("LL_MOEDERADRES_FK"))->AsLargeInt();
        a.VoogdAdres = ds.FieldByName(S("LL_VOOGDADRES_FK"))->AsLargeInt();
        a.Eigen = veld("LL_EMAIL");
        a.Vader = veld("LL_VADEREMAIL");
        a.Moeder = veld("LL_MOEDEREMAIL");
        a.Voogd = veld("LL_VOOGDEMAIL");
        adressen = Leveringregels::MailAdressenLL(a);
    } else {
        ds.FieldByName(S("NAAM"))->SetValue(veld("PS_NAAM").left(20));
        ds.FieldByName(S("VOORNAAM"))->SetValue(veld("PS_VOORNAAM").left(20));
        ds.FieldByName(S("CODEKLASGROEP"))->SetValue(Leveringregels::CodeKlasgroepPS(veld("PS_CODE")));
        aanspreking = Leveringregels::Aanspreking(veld("PSCODEAANSPR"), veld("PSAANSPREKING"));
        naamAdres = veld("PA_NAAM").trimmed();
        adressen = Leveringregels::MailAdressenPS(ds.FieldByName(S("PS_FLAGS"))->AsInteger(), veld("PS_EMAIL"));
    }
    ds.FieldByName(S("AANSPREKING"))->SetValue(aanspreking);
    // The name is cut here but not for AAN: of a name of 26 characters NAAMADRES keeps the first
    // 20, while AAN is built from all 26.
    ds.FieldByName(S("NAAMADRES"))->SetValue(naamAdres.left(20));
    ds.FieldByName(S("AAN"))->SetValue(Leveringregels::Aan(aanspreking, naamAdres));
    const char* namen[] = {"MAILRECIP1", "MAILRECIP2", "MAILRECIP3", "MAILRECIP4"};
    for (int i = 0; i < 4; ++i)
        ds.FieldByName(S(namen[i]))->SetValue(adressen[i]);
    const QStringList lijst{adressen[0], adressen[1], adressen[2], adressen[3]};
    // Counts the refused addresses among the four, so 0 means none was refused. MaakOverzicht was
    // given this field by name.
    ds.FieldByName(S("MAILGELDIG"))->SetValue(FTestSender.CountRejected(FTestRecipients, lijst));
}

// The ticks are cleared in both cases. SelecteerAlles tests for itself whether the overview is
// open, so the call also holds when InitForm has closed it.
void TMailLevForm::OverzichtNaOpenen()
{
    if (CDSOverzicht->IsEmpty()) {
        Qumodlg::ShowMessage(S(Leveringregels::GeenLeveringen));
        InitForm();
    }
    SelecteerAlles(false);
}

// The old ticks go even when the overview is closed, so none are left over from an earlier job.
void TMailLevForm::SelecteerAlles(bool aan)
{
    FGekozen.Clear();
    if (CDSOverzicht->Active()) {
        if (aan)
            for (CDSOverzicht->First(); !CDSOverzicht->Eof(); CDSOverzicht->Next())
                FGekozen.Add(CDSOverzicht->FieldByName(S("J_INTEGER1"))->AsInteger());
        // Brings the cursor back from the end of the loop, then redraws the grid, because the
        // ticks are kept outside the dataset.
        CDSOverzicht->First();
        GROverzicht->Model().Invalidate();
    }
    WerkBij();
}

// The busy test keeps a second run from starting while the first one processes events.
void TMailLevForm::Verzenden()
{
    if (Bezig() || !CDSOverzicht->Active() || FGekozen.IsEmpty())
        return;
    Sendmail();
}

// The answer follows the cursor, so during a run it is the row that Sendmail located last. With a
// closed or empty overview the print's own choice applies.
QString TMailLevForm::AfdrukId() const
{
    // The overview of the identification being mailed.
    if (CDSOverzicht->Active() && !CDSOverzicht->IsEmpty())
        return CDSOverzicht->FieldByName(S("J_INTEGER1"))->AsString();
    return TPrintLevForm::AfdrukId();
}

void TMailLevForm::Sendmail()
{
    TCursorGuard cursor;
    FMailer->StartSending();
    // The destructor hides the bar, stops the mailer and then resets the screen, in that order and
    // also on an exception. The overview must not be used after it has run.
    struct TEinde
    {
        TMailLevForm* Form;
        ~TEinde()
        {
            Form->PBVerzenden->setVisible(false);
            Form->FMailer->StopSending();
            Form->InitForm();
        }
    } einde{this};
    // The ids are collected first, because Locate moves the cursor during the sending. The bar's
    // maximum is the number of ids found in the overview.
    QList<qint64> rijen;
    for (CDSOverzicht->First(); !CDSOverzicht->Eof(); CDSOverzicht->Next())
        if (FGekozen.Contains(CDSOverzicht->FieldByName(S("J_INTEGER1"))->AsInteger()))
            rijen << CDSOverzicht->FieldByName(S("J_INTEGER1"))->AsLargeInt();
    PBVerzenden->setMaximum(int(rijen.size()));
    PBVerzenden->setValue(0);
    PBVerzenden->setVisible(true);
    const QString rekening = LBRekeningperiode->text();
    for (qint64 id : std::as_const(rijen)) {
        // An id that can no longer be found is skipped without a step of the bar. A found row
        // becomes the current one, which the fields below and AfdrukId depend on.
        if (!CDSOverzicht->Locate(S("J_INTEGER1"), id))
            continue;
        auto veld = [this](const char* naam) { return CDSOverzicht->FieldByName(S(naam))->AsString(); };
        for (const char* adres : {"MAILRECIP1", "MAILRECIP2", "MAILRECIP3", "MAILRECIP4"})
            FMailer->Addrecipient(veld(adres), veld("VOORNAAM"), veld("NAAM"), false);
        Leveringregels::TRij rij;
        rij.Rekening = rekening;
        rij.Aan = veld("AAN");
        rij.Naam = veld("NAAM");
        rij.Voornaam = veld("VOORNAAM");
        rij.Aanspreking = veld("AANSPREKING");
        rij.NaamAdres = veld("NAAMADRES");
        // The date goes in as the edit displays it, day first: 5 March 2024 becomes "05/03/2024".
        rij.DatumMail = EDDatumMail->text();
        FMailer->SetSubject(Leveringregels::Onderwerp(FMailTitel, rij));
        FMailer->SetBody(Leveringregels::Inhoud(FMailInhoud, rij));
        // Made after subject and body, with the cursor still on this row; moving the cursor before
        // this call would change what AfdrukId returns.
        FMailer->CreateAtt(S(cLeveringenRapport), S("PDF"), true, S("lev"), Leveringregels::Bijlage(rekening));
        // Once the example is confirmed, the remaining rows go out without showing it again. If it
        // is still not confirmed after being shown, the loop ends and this row is not sent.
        if (!FMailer->ExampleConfirmed())
            FMailer->ShowExample(false, false);
        if (!FMailer->ExampleConfirmed())
            break;
        FMailer->SendMail();
        PBVerzenden->setValue(PBVerzenden->value() + 1);
        // Repaints the bar between two mails while clicks and keys wait, so the ticks and choices
        // stay as they were at the start.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Runs after a complete loop and after a broken one, and before the guard resets the screen,
    // so the book's text can still be used in the name.
    FMailer->ShowMailResult(S("Leveringen_") + LUDetailboek->Text());
}

// Keeps the screen open while mails are going out; otherwise the base decides.
bool TMailLevForm::CanClose()
{
    if (Bezig())
        return false;
    return TBoekMailDeel::CanClose();
}
