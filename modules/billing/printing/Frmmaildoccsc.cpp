#include "printing/Frmmaildoccsc.h"
#include "printing/Afdrukregels.h"
#include "printing/Mailregels.h"
#include "printing/Pomrapport.h"

#include "Adminprefs.h"
#include "db/Appserver.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "net/Massmailer.h"
#include "net/Pomcomm.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "widgets/Screenmailer.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int cJobAfdruk = 200;
constexpr int cModePomAfdruk = 4;
constexpr int cModePomVerzonden = 5;
constexpr auto cAfdrukDocument = "Afdruk document";
constexpr auto cInstellingen = "Mail document";

QPushButton* Knop(QWidget* parent, const char* name, const char* caption)
{
    auto* knop = new QPushButton(S(caption), parent);
    knop->setObjectName(S(name));
    return knop;
}

} // namespace

TMailDocCSCForm::TMailDocCSCForm(QWidget* parent)
    : TPrintDocCSCForm(parent, 1, true)
{
    SetCaption(S("Fact: Mailen-Facturen"));
    SetGroup(S("Mailen documenten verkopen"));
    SetTabCaption(S("Mailen documenten"));
    SetDefaultBrowserForm(S("ToPrintCommCSCDbkForm"));
    // Its choices are its own, not the print's.
    FOudeInstellingen = false;
    FMailer = Screenmailer::Create(*this);

    CDSMailteksten = CreateClientDataSet(S("DSPDetailboekMailteksten"), S("CDSMailteksten"));
    CDSMailteksten->SetReadOnly(true);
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
    CDSOverzicht->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("Aan"))->SetValue(Mailregels::Aan(ds.FieldByName(S("TN_TITLE"))->AsString(),
                                                           ds.FieldByName(S("TN_ADDITIONALNAME"))->AsString()));
        const QStringList adressen{ds.FieldByName(S("TN_MAILRECIPIENT1"))->AsString(),
                                   ds.FieldByName(S("TN_MAILRECIPIENT2"))->AsString(),
                                   ds.FieldByName(S("TN_MAILRECIPIENT3"))->AsString()};
        ds.FieldByName(S("TN_MAILGELDIG"))->SetValue(FTestSender.CountRejected(FTestRecipients, adressen));
    };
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
        ds.HideFields({"TN_JOBID", "TN_ID", "TN_EMAIL", "TN_TITLE", "TN_ADDITIONALNAME", "CD_ID", "TN_MAILGELDIG"});
    };

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));
    auto* selectie = new QWidget(PCMain);
    auto* selectieLayout = new QVBoxLayout(selectie);
    FSelectie->setParent(selectie);
    selectieLayout->addWidget(FSelectie);

    // The print's own export and criteria are not part of the mailing.
    if (auto* form = FSelectie->findChild<QFormLayout*>()) {
        form->setRowVisible(LUCriteria, false);
        form->setRowVisible(EDMap, false);
        form->setRowVisible(BTExport, false);
        form->setRowVisible(CBElektronisch, false);
        form->labelForField(CBOpenstaande)->setProperty("text", S("Afdruk openstaande"));
    }
    CBLettertypes = new QCheckBox(S("Lettertypes mee in PDF bij export"), selectie);
    CBLettertypes->setObjectName(S("CBLettertypes"));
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

    auto* overzicht = new QWidget(PCMain);
    auto* overzichtLayout = new QVBoxLayout(overzicht);
    GROverzicht = new TQumoDBgrid(overzicht);
    GROverzicht->setObjectName(S("GROverzicht"));
    GROverzicht->SetDataSource(CreateDataSource(CDSOverzicht));
    GROverzicht->SetCheckList(&FGekozen, S("TN_ID"));
    GROverzicht->Model().OnGetRowColor = [](const TGridRow& row) {
        return row.Value(S("TN_MAILGELDIG")).toInt() != 0 ? QColor(Qt::red) : QColor();
    };
    overzichtLayout->addWidget(GROverzicht, 1);
    auto* knoppen = new QHBoxLayout;
    BTVerzenden = Knop(overzicht, "BTVerzenden", "Verzenden");
    BTAlles = Knop(overzicht, "BTAlles", "Selectie &alles");
    BTNiets = Knop(overzicht, "BTNiets", "Selectie &niets");
    PBVerzenden = new QProgressBar(overzicht);
    PBVerzenden->setObjectName(S("PBVerzenden"));
    PBVerzenden->setVisible(false);
    BTAnnuleren = Knop(overzicht, "BTAnnuleren", "Annuleren");
    knoppen->addWidget(BTVerzenden);
    knoppen->addWidget(BTAlles);
    knoppen->addWidget(BTNiets);
    knoppen->addWidget(PBVerzenden, 1);
    knoppen->addWidget(BTAnnuleren);
    overzichtLayout->addLayout(knoppen);
    PCMain->addTab(overzicht, S("Overzicht"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain);

    connect(BTVoorbereiden, &QPushButton::clicked, this, Guarded([this] { Voorbereiden(); }));
    connect(BTVerzenden, &QPushButton::clicked, this, Guarded([this] { Verzenden(); }));
    connect(BTAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    connect(BTNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    connect(BTAnnuleren, &QPushButton::clicked, this, Guarded([this] { InitForm(); }));
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, EDVanDoc, EDTotDoc})
        connect(edit, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    connect(CBViaMail, &QCheckBox::toggled, this, [this] { WerkBij(); });
    connect(CBViaPom, &QCheckBox::toggled, this, [this] { WerkBij(); });
    connect(&GROverzicht->Model(), &QAbstractItemModel::dataChanged, this, [this] { WerkBij(); });
    const auto vorige = LUDetailboek->OnChange;
    LUDetailboek->OnChange = [this, vorige] {
        const qint64 oud = DetailboekId();
        if (vorige)
            vorige();
        if (DetailboekId() != oud)
            BoekGekozen();
        WerkBij();
    };
    WerkBij();
}

// Owns: the mass mailer and the address test, freed with the screen.
TMailDocCSCForm::~TMailDocCSCForm() = default;

bool TMailDocCSCForm::Bezig() const
{
    return FPomBezig || FMailer->Sending();
}

void TMailDocCSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TPrintDocCSCForm::DoSetMasterBrowser(master);
    if (TDataSet* boeken = master ? master->DataSet() : nullptr) {
        boeken->SetFilter(S("DB_ELECTRONICINVOICE = '+'"));
        boeken->SetFiltered(true);
    }
}

void TMailDocCSCForm::BoekGekozen()
{
    if (DetailboekId() == -1)
        return;
    const QString sender = BoekVeld("DB_POMSENDER_FK").trimmed();
    const bool viaPom = !sender.isEmpty() && sender != QLatin1String("0") && !BoekVeld("POM_BUCKET").trimmed().isEmpty();
    FPomSenderID = viaPom ? sender.toInt() : 0;
    CBViaMail->setVisible(!viaPom);
    CBViaMail->setChecked(!viaPom);
    CBViaPom->setVisible(viaPom);
    CBViaPom->setChecked(viaPom);
    // The templates are not in the browse's book list.
    CDSMailteksten->Close();
    CDSMailteksten->ParamByName(S("DB_ID"))->SetValue(DetailboekId());
    CDSMailteksten->Open();
    FMailTitel = CDSMailteksten->IsEmpty() ? QString() : CDSMailteksten->FieldByName(S("DB_MAILTITEL"))->AsString();
    FMailInhoud = CDSMailteksten->IsEmpty() ? QString() : CDSMailteksten->FieldByName(S("DB_MAILINHOUD"))->AsString();
    CDSMailteksten->Close();
}

bool TMailDocCSCForm::APrepareUpdate() const
{
    bool gevuld = !LUDetailboek->Text().trimmed().isEmpty();
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, EDVanDoc, EDTotDoc})
        gevuld = gevuld && !edit->text().trimmed().isEmpty();
    return gevuld && !CDSOverzicht->Active() && BoekVeld("DB_ELECTRONICINVOICE") == QLatin1String("+")
           && (CBViaMail->isChecked() || CBViaPom->isChecked());
}

void TMailDocCSCForm::WerkBij()
{
    BTVoorbereiden->setEnabled(APrepareUpdate());
    const bool rijen = CDSOverzicht->Active() && !CDSOverzicht->IsEmpty();
    BTAlles->setEnabled(rijen);
    BTNiets->setEnabled(rijen);
    BTVerzenden->setEnabled(rijen && !FGekozen.IsEmpty() && !Bezig());
}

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
    Afdrukregels::Keuze keuze;
    keuze.Detailboek = LUDetailboek->Text();
    keuze.JaarVan = EDJaarVan->text();
    keuze.MaandVan = EDMaandVan->text();
    keuze.JaarTot = EDJaarTot->text();
    keuze.MaandTot = EDMaandTot->text();
    keuze.VanDocument = EDVanDoc->text();
    keuze.TotDocument = EDTotDoc->text();
    if (const std::optional<QString> weigering = Afdrukregels::Weigering(keuze)) {
        Qumodlg::ShowMessage(*weigering);
        return false;
    }
    // The choices are kept whenever the screen prepares.
    SaveFormSettings();
    {
        TCursorGuard cursor;
        DoJob();
        FGekozen.Clear();
        CDSOverzicht->Close();
        CDSOverzicht->Open();
    }
    OverzichtNaOpenen();
    WerkBij();
    return true;
}

void TMailDocCSCForm::DoJob()
{
    FJobId = GetJobID();
    FJobData = QVariantList(19);
    CleanJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
    Afdrukregels::JobKeuze job;
    job.TypeDetailboek = FTypeDetailboek;
    job.Detailboek = int(FDetailboekId);
    job.JaarVan = EDJaarVan->text().trimmed().toInt();
    job.MaandVan = EDMaandVan->text().trimmed().toInt();
    job.JaarTot = EDJaarTot->text().trimmed().toInt();
    job.MaandTot = EDMaandTot->text().trimmed().toInt();
    job.VanDocument = Afdrukregels::Documentnummer(EDVanDoc->text());
    job.TotDocument = Afdrukregels::Documentnummer(EDTotDoc->text());
    bool ok = false;
    const int periode = LURekeningperiode->Text().trimmed().toInt(&ok);
    job.Rekeningperiode = ok ? periode : -1;
    job.Mededeling = int(LUMededeling->GetLookupID());
    job.Openstaande = CBOpenstaande->currentIndex();
    job.Criterium = -1;
    job.TypeLijst = 1;
    FJobData = Afdrukregels::JobWaarden(job, Adminprefs::WerkDatum());
    ExecuteJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
}

void TMailDocCSCForm::OverzichtNaOpenen()
{
    const QString typeIden = BoekVeld("DB_TYPEIDEN").trimmed();
    if (typeIden == QLatin1String("P")) {
        CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT1"))->SetDisplayLabel(S("Mailadres personeelslid"));
        GROverzicht->SetColumnVisible(S("TN_MAILRECIPIENT2"), false);
        GROverzicht->SetColumnVisible(S("TN_MAILRECIPIENT3"), false);
    } else if (typeIden == QLatin1String("L")) {
        CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT1"))->SetDisplayLabel(S("Mailadres vader"));
        GROverzicht->SetColumnVisible(S("TN_MAILRECIPIENT2"), true);
        GROverzicht->SetColumnVisible(S("TN_MAILRECIPIENT3"), true);
    }
    if (CDSOverzicht->IsEmpty()) {
        Qumodlg::ShowMessage(Mailregels::GeenDocumenten(FTypeDetailboek));
        InitForm();
    }
}

void TMailDocCSCForm::SelecteerAlles(bool aan)
{
    if (!CDSOverzicht->Active())
        return;
    FGekozen.Clear();
    if (aan)
        for (CDSOverzicht->First(); !CDSOverzicht->Eof(); CDSOverzicht->Next())
            FGekozen.Add(CDSOverzicht->FieldByName(S("TN_ID"))->AsInteger());
    CDSOverzicht->First();
    GROverzicht->Model().Invalidate();
    WerkBij();
}

void TMailDocCSCForm::InitForm()
{
    CDSOverzicht->Close();
    FGekozen.Clear();
    if (FJobId != -1)
        CleanJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
    PCMain->setCurrentIndex(0);
    WerkBij();
}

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

// One POM run: its settings, its time stamp and identifier, the folder its
// files live in and the addresses handled per document so far. The
// credentials are kept only for the run.
struct TMailDocCSCForm::TPomRun
{
    QString ApiURL;
    int AuthTokenExpiresIn = 0;
    QString Platform, AppName, EnvironmentID;
    QString ParentSenderID;
    QString Bucket, AccessKeyID, SecretAccessKey;
    QString UserName, Password;
    Pomrapport::TBoekData Boek;
    QString Stamp, Id;
    QTemporaryDir Folder;
    QString ReportFile;
    QHash<QString, int> Handled;
    // The overview row being sent.
    qint64 CDId = 0;
    QString Document;
    QStringList Adressen;
};

void TMailDocCSCForm::SendPom()
{
    TCursorGuard cursor;
    FPomBezig = true;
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

    TPomRun run;
    if (!run.Folder.isValid())
        Qumoutils::RaiseClientError(S("Er kan geen tijdelijke map voor de POM-bestanden gemaakt worden: %1")
                                        .arg(run.Folder.errorString()));
    CDSPomParentSender->Close();
    CDSPomParentSender->Open();
    if (!CDSPomParentSender->IsEmpty()) {
        run.ApiURL = CDSPomParentSender->FieldByName(S("PPS_APIURL"))->AsString();
        run.AuthTokenExpiresIn = CDSPomParentSender->FieldByName(S("PPS_AUTHTOKENEXPIRESIN"))->AsInteger();
        run.Platform = CDSPomParentSender->FieldByName(S("PPS_PLATFORM"))->AsString();
        run.AppName = CDSPomParentSender->FieldByName(S("PPS_APPNAME"))->AsString();
        run.EnvironmentID = CDSPomParentSender->FieldByName(S("PPS_ENVIRONMENTID"))->AsString();
    }
    CDSPomParentSender->Close();
    run.ParentSenderID = BoekVeld("POM_SENDERID");
    run.Bucket = BoekVeld("POM_BUCKET");
    run.Boek.TypeDetailboek = FTypeDetailboek;
    run.Boek.TypeIden = BoekVeld("DB_TYPEIDEN").trimmed();
    run.Boek.ContractNumber = BoekVeld("POM_SENDERCONTRACTNUMBER");
    run.Boek.BankAccount = BoekVeld("BF_ACCOUNT");
    run.Boek.Bucket = run.Bucket;
    // The credentials come from their own read, only for this run.
    {
        CDSPomToegang->Close();
        CDSPomToegang->ParamByName(S("DB_ID"))->SetValue(DetailboekId());
        CDSPomToegang->Open();
        if (!CDSPomToegang->IsEmpty()) {
            run.UserName = CDSPomToegang->FieldByName(S("POM_USERNAME"))->AsString();
            run.Password = CDSPomToegang->FieldByName(S("POM_PASSWORD"))->AsString();
            run.AccessKeyID = CDSPomToegang->FieldByName(S("POM_BUCKETACCESSKEYID"))->AsString();
            run.SecretAccessKey = CDSPomToegang->FieldByName(S("POM_BUCKETSECRETACCESSKEY"))->AsString();
        }
        CDSPomToegang->Close();
    }

    QList<qint64> rijen;
    for (CDSOverzicht->First(); !CDSOverzicht->Eof(); CDSOverzicht->Next())
        if (FGekozen.Contains(CDSOverzicht->FieldByName(S("TN_ID"))->AsInteger()))
            rijen << CDSOverzicht->FieldByName(S("TN_ID"))->AsLargeInt();
    PBVerzenden->setMaximum(int(rijen.size()));
    PBVerzenden->setValue(0);
    PBVerzenden->setVisible(true);
    PomQR(cModePomVerzonden);

    run.Stamp = Pomrapport::Tijdstempel(QDateTime::currentDateTime());
    run.Id = Pomrapport::NieuweId();
    run.ReportFile = QDir(run.Folder.path()).filePath(Pomrapport::Bestandsnaam(run.Stamp, run.Boek.ContractNumber, run.Id));
    FExportBezig = true;
    for (qint64 tnID : rijen) {
        if (!CDSOverzicht->LocateID(tnID, S("TN_ID")))
            continue;
        if (CDSOverzicht->FieldByName(S("TN_MAILGELDIG"))->AsInteger() != 0)
            continue;
        FExportRij = tnID;
        run.CDId = CDSOverzicht->FieldByName(S("CD_ID"))->AsLargeInt();
        run.Document = CDSOverzicht->FieldByName(S("TN_DOCUMENT"))->AsString();
        run.Adressen = QStringList{CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT1"))->AsString(),
                                   CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT2"))->AsString(),
                                   CDSOverzicht->FieldByName(S("TN_MAILRECIPIENT3"))->AsString()};
        SendPomRij(run);
        PBVerzenden->setValue(PBVerzenden->value() + 1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    UploadCSV(run, run.ReportFile);
}

void TMailDocCSCForm::SendPomRij(TPomRun& run)
{
    const QString woord = Pomrapport::Documentwoord(run.Boek.TypeDetailboek);
    for (int index = 0; index < run.Adressen.size(); ++index) {
        const QString& adres = run.Adressen.at(index);
        if (adres.trimmed().isEmpty())
            continue;
        // Each further address of a document has a suffix of its own, so
        // none of its files or ids overwrites another's.
        int& eerder = run.Handled[run.Document];
        const QString suffix = Pomrapport::Adressuffix(eerder);
        const QString pdf = QDir(run.Folder.path())
                                .filePath(Pomrapport::Pdfnaam(woord, run.Document + suffix, run.Stamp));
        ReportExport(S(cAfdrukDocument), S("PDF"), pdf, false);
        {
            TPomComm comm(run.ApiURL);
            struct TWeg
            {
                QString File;
                ~TWeg() { QFile::remove(File); }
            } weg{pdf};
            comm.Amazon_Upload(pdf, run.Bucket, run.AccessKeyID, run.SecretAccessKey);
        }

        const bool personeel = run.Boek.TypeIden == QLatin1String("P");
        TQumoClientDataSet* doc = personeel ? CDSCommDocPS : CDSCommDoc;
        Pomrapport::TDocumentData data;
        {
            doc->Close();
            doc->ParamByName(S("CD_ID"))->SetValue(run.CDId);
            struct TSluit
            {
                TQumoClientDataSet* DS;
                ~TSluit() { DS->Close(); }
            } sluit{doc};
            doc->Open();
            if (doc->IsEmpty())
                Qumoutils::RaiseClientError(S("Document %1 bestaat niet meer.").arg(run.Document));
            data.Document = doc->FieldByName(S("CD_DOCUMENT"))->AsString();
            data.Datum = doc->FieldByName(S("CD_DATE"))->AsDate();
            data.Vervaldatum = doc->FieldByName(S("CD_DUEDATE"))->AsDate();
            data.Bedrag = doc->FieldByName(S("CD_SUMTOTAL"))->AsCurrency().Raw();
            data.OGM = doc->FieldByName(S("CD_OGM"))->AsString();
            data.IdenID = doc->FieldByName(S("ID_ID"))->AsLargeInt();
            data.Naam = doc->FieldByName(S("ID_NAME"))->AsString();
            data.Voornaam = doc->FieldByName(S("ID_FIRSTNAME"))->AsString();
        }
        const bool domiciliering = run.Boek.TypeDetailboek != QLatin1String("6") && DirectDebit(data.IdenID);
        const Pomrapport::TDocumentRecord record =
            Pomrapport::Record(run.Boek, data, index, adres, suffix, run.Stamp, domiciliering);
        Pomrapport::VoegToe(run.ReportFile, Pomrapport::Regel(record));
        ++eerder;
    }
}

bool TMailDocCSCForm::DirectDebit(qint64 idenID)
{
    const QString schuldeiser = BoekVeld("DB_SCHULDEISER_FK").trimmed();
    if (schuldeiser.isEmpty() || schuldeiser == QLatin1String("0") || BoekVeld("DB_DOMICIL") != QLatin1String("+"))
        return false;
    const QString typeIden = BoekVeld("DB_TYPEIDEN").trimmed();
    const char* veld = typeIden == QLatin1String("L") ? "LL_ID" : typeIden == QLatin1String("P") ? "PS_ID" : nullptr;
    if (!veld)
        return false;
    CDSMandaten->Close();
    CDSMandaten->ParamByName(S("SH_ID"))->SetValue(schuldeiser.toInt());
    struct TSluit
    {
        TQumoClientDataSet* DS;
        ~TSluit() { DS->Close(); }
    } sluit{CDSMandaten};
    CDSMandaten->Open();
    for (CDSMandaten->First(); !CDSMandaten->Eof(); CDSMandaten->Next())
        if (CDSMandaten->FieldByName(S("MD_ACTIVE"))->AsString() == QLatin1String("+")
            && !CDSMandaten->FieldByName(S(veld))->IsNull()
            && CDSMandaten->FieldByName(S(veld))->AsLargeInt() == idenID)
            return true;
    return false;
}

void TMailDocCSCForm::UploadCSV(TPomRun& run, const QString& reportFile)
{
    const QString verwacht = Pomrapport::Batchnaam(run.Stamp, run.Boek.ContractNumber, run.Id);
    try {
        TPomAuth auth;
        TPomComm comm(run.ApiURL);
        auth.SetApiURL(run.ApiURL);
        auth.SetUserName(run.UserName);
        auth.SetPassword(run.Password);
        auth.SetAuthTokenExpiresIn(run.AuthTokenExpiresIn);
        auth.SetPlatform(run.Platform);
        auth.SetAppName(run.AppName);
        auth.SetEnvironmentID(run.EnvironmentID);
        comm.SetAuthenticator(&auth);
        comm.GetAccesToken(&auth);
        QString info;
        QString batch;
        {
            struct TWeg
            {
                QString Csv, Zip;
                ~TWeg()
                {
                    QFile::remove(Csv);
                    QFile::remove(Zip);
                }
            } weg{reportFile, QDir(run.Folder.path()).filePath(verwacht + S(".zip"))};
            batch = comm.UploadDocumentRecords(reportFile, run.ApiURL, run.ParentSenderID, info);
        }
        if (batch.isEmpty()) {
            Qumodlg::ShowMessage(S("Fout bij doorsturen gegevens naar POM."));
        } else if (batch != verwacht) {
            Qumodlg::ShowMessage(S("%1 en %2").arg(batch, verwacht));
        } else {
            TDMQumo* dm = DMQumo();
            GetConnection()->Server().ExecuteCommand(
                S("DSPInsPomBatch"), {{S("POB_CHANGEDBY"), dm ? QString::number(dm->GetUserID()) : QString()},
                                      {S("POB_CHANGEDON"), QDateTime::currentDateTime()},
                                      {S("POB_BATCH"), batch},
                                      {S("POB_POMSENDER_FK"), FPomSenderID}});
            Qumodlg::ShowMessage(S("Documenten werden uitgewisseld via POM.\r\nBatchID = %1.").arg(batch));
        }
    } catch (const Exception& e) {
        Qumodlg::ShowMessage(S("Fout bij communicatie met POM : %1").arg(e.Message()));
    } catch (const std::exception& e) {
        Qumodlg::ShowMessage(S("Fout bij communicatie met POM : %1").arg(QString::fromUtf8(e.what())));
    }
}

void TMailDocCSCForm::PomQR(int mode)
{
    if (Afdrukregels::PomStap(FSalesPurch, FTypeDetailboek, FPomSender, FCreditor)) {
        QList<qint64> ids;
        for (CDSOverzicht->First(); !CDSOverzicht->Eof(); CDSOverzicht->Next())
            if (FGekozen.Contains(CDSOverzicht->FieldByName(S("TN_ID"))->AsInteger())
                && CDSOverzicht->FieldByName(S("TN_MAILGELDIG"))->AsInteger() == 0)
                ids << CDSOverzicht->FieldByName(S("CD_ID"))->AsLargeInt();
        FJobData[17] = Afdrukregels::IdLijst(ids);
        FJobData[18] = mode;
        ExecuteJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
    }
    CDSOverzicht->First();
}

void TMailDocCSCForm::Sendmail()
{
    const QString code = Mailregels::Kortcode(FTypeDetailboek);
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
        Mailregels::TRij rij;
        rij.Document = veld("TN_DOCUMENT");
        rij.Datum = CDSOverzicht->FieldByName(S("TN_DATE"))->AsDate();
        rij.Rekening = veld("TN_ACCOUNTDESCRIPTION");
        rij.Naam = naam;
        rij.Voornaam = voornaam;
        rij.Aanspreking = veld("TN_TITLE");
        rij.NaamAdres = veld("TN_ADDITIONALNAME");
        FMailer->SetSubject(Mailregels::Onderwerp(FMailTitel, FTypeDetailboek, rij));
        FMailer->SetBody(Mailregels::Inhoud(FMailInhoud, FTypeDetailboek, rij));
        FExportRij = tnID;
        FMailer->CreateAtt(S(cAfdrukDocument), S("PDF"), CBLettertypes->isChecked(), code,
                           Mailregels::Bijlage(FTypeDetailboek, rij.Document));
        if (!FMailer->ExampleConfirmed())
            FMailer->ShowExample(true, true);
        if (!FMailer->ExampleConfirmed())
            break;
        FMailer->SendMail();
        PBVerzenden->setValue(PBVerzenden->value() + 1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    FMailer->ShowMailResult(Mailregels::Resultaatnaam(FTypeDetailboek, LUDetailboek->Text()));
}

void TMailDocCSCForm::DoOnGetPrintParams(QStringList& params)
{
    TPrintDocCSCForm::DoOnGetPrintParams(params);
    for (QString& param : params)
        if (param.startsWith(S("RapportFilter=")))
            param = S("RapportFilter=") + Mailregels::RapportFilter(FExportRij);
}

bool TMailDocCSCForm::CanClose()
{
    if (Bezig())
        return false;
    if (FJobId != -1)
        CleanJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
    return TPrintDocCSCForm::CanClose();
}

QString TMailDocCSCForm::SettingsSection() const
{
    return S(cInstellingen);
}
