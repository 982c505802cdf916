#include "statements/Frmcoda.h"

#include "statements/Codalezer.h"

#include "books/Frmodbk.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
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

namespace {

constexpr int cJobCoda = 206;
constexpr int cJobTypeRijen = 1;
constexpr int cRecordTechnisch = 2;
constexpr auto cTechProvider = "DSPCodaTechA";
constexpr auto cSchooljaarProvider = "DSPSchooljaarId";
constexpr auto cFinLastProvider = "DSPFinLast";
constexpr auto cBestandProvider = "DSPBestand";
constexpr auto cVerwerkt = "Verwerkt";
// The quick entry of the whole billing package.
constexpr auto cDetailboekSectie = "Detailboek";
constexpr auto cSnelingave = "Snelingave";

QComboBox* JaNee(QWidget* parent, const char* naam)
{
    auto* keuze = new QComboBox(parent);
    keuze->setObjectName(S(naam));
    keuze->addItems({S("Ja"), S("Nee")});
    keuze->setCurrentIndex(1);
    return keuze;
}

QLabel* Waarde(QWidget* parent, const char* naam)
{
    auto* label = new QLabel(parent);
    label->setObjectName(S(naam));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* Rij(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* rij = new QWidget(parent);
    auto* layout = new QHBoxLayout(rij);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return rij;
}

QString Bedrag(qint64 duizendsten)
{
    return QString::number(double(duizendsten) / 1000.0, 'f', 2);
}

// A file name as a LIKE pattern that matches only itself.
QString LikeLetterlijk(const QString& tekst)
{
    QString uit;
    for (QChar c : tekst) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            uit += QLatin1Char('\\');
        uit += c;
    }
    return uit;
}

} // namespace

TCodaForm::TCodaForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Binnenkomende betalingen (Coda 128) : verwerking"));
    SetGroup(S("Binnenkomende betalingen (Coda 128)"));
    SetTabCaption(S("Verwerking"));
    SetDefaultBrowserForm(S("ToDetailboekSelFinanForm"));
    OnCanInsert = [](TQumoDBForm&) { return false; };
    OnCanDelete = [](TQumoDBForm&) { return false; };
    OnCanEdit = [](TQumoDBForm&) { return false; };

    CDSCodaTech = CreateClientDataSet(S(cTechProvider), S("CDSCodaTech"));
    CDSCodaTech->SetIDField(S("J_ID"));
    CDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    CDSSchooljaar->SetReadOnly(true);
    CDSFinLast = CreateClientDataSet(S(cFinLastProvider), S("CDSFinLast"));
    CDSFinLast->SetReadOnly(true);
    CDSBestand = CreateClientDataSet(S(cBestandProvider), S("CDSBestand"));
    CDSBestand->SetReadOnly(true);

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));
    auto* algemeen = new QWidget(PCMain);
    algemeen->setObjectName(S("TSAlgemeen"));
    PCMain->addTab(algemeen, S("Algemeen"));
    auto* form = new QFormLayout(algemeen);

    EBestand = new QLineEdit(algemeen);
    EBestand->setObjectName(S("EBestand"));
    BBestand = new QPushButton(S("..."), algemeen);
    BBestand->setObjectName(S("BBestand"));
    auto* bestand = new QHBoxLayout;
    bestand->addWidget(EBestand, 1);
    bestand->addWidget(BBestand);
    form->addRow(S("Betalingsbestand"), bestand);
    connect(EBestand, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        QString naam = tekst;
        const int slash = std::max(naam.lastIndexOf(QLatin1Char('\\')), naam.lastIndexOf(QLatin1Char('/')));
        FBestand = slash >= 0 ? naam.mid(slash + 1) : naam;
        WerkBij();
    });
    connect(BBestand, &QPushButton::clicked, this, Guarded([this] { KiesBestand(); }));

    CVersie = JaNee(algemeen, "CVersie");
    form->addRow(S("Coda nieuwe versie 2.3"), CVersie);
    BVoorbereid = new QPushButton(S("H&aal op"), algemeen);
    BVoorbereid->setObjectName(S("BVoorbereid"));
    connect(BVoorbereid, &QPushButton::clicked, this, Guarded([this] { Voorbereid(); }));
    form->addRow(QString(), BVoorbereid);

    CFinancieelboek = new TQumoLookupEdit(algemeen);
    CFinancieelboek->setObjectName(S("CFinancieelboek"));
    CFinancieelboek->SetRecordForm(S("TfDetailboekSCForm"));
    CFinancieelboek->OnChange = [this] { FinancieelboekGekozen(); };
    LBRekening = Waarde(algemeen, "LBRekening");
    LBMelding = Waarde(algemeen, "LBMelding");
    form->addRow(S("Detailboek financieel"), Rij(algemeen, {CFinancieelboek, LBRekening, LBMelding}));

    EJaar = new QLineEdit(algemeen);
    EJaar->setObjectName(S("EJaar"));
    EJaar->setMaxLength(4);
    EMaand = new QLineEdit(algemeen);
    EMaand->setObjectName(S("EMaand"));
    EMaand->setMaxLength(2);
    form->addRow(S("Jaar en maand"), Rij(algemeen, {EJaar, EMaand}));
    for (QLineEdit* veld : {EJaar, EMaand}) {
        connect(veld, &QLineEdit::textChanged, this, [this] { WerkBij(); });
        connect(veld, &QLineEdit::editingFinished, this, Guarded([this] { LaatsteDocument(); }));
    }
    EDocument = new QLineEdit(algemeen);
    EDocument->setObjectName(S("EDocument"));
    connect(EDocument, &QLineEdit::textChanged, this, [this] { WerkBij(); });
    form->addRow(S("Eerstvolgende document"), EDocument);
    DEDatum = new QDateEdit(algemeen);
    DEDatum->setObjectName(S("DEDatum"));
    DEDatum->setDisplayFormat(S("dd/MM/yyyy"));
    DEDatum->setCalendarPopup(true);
    form->addRow(S("Datum document"), DEDatum);
    CAanpassenL = JaNee(algemeen, "CAanpassenL");
    form->addRow(S("Rekeningnummer leerlingen aanpassen"), CAanpassenL);

    LBNaam = Waarde(algemeen, "LBNaam");
    form->addRow(S("Naam begunstigde"), LBNaam);
    LBRekeningBegunstigde = Waarde(algemeen, "LBRekeningBegunstigde");
    form->addRow(S("Rekeningnummer begunstigde"), LBRekeningBegunstigde);
    LBDatumAanmaak = Waarde(algemeen, "LBDatumAanmaak");
    form->addRow(S("Datum aanmaak"), LBDatumAanmaak);
    LBAantal = Waarde(algemeen, "LBAantal");
    LBVolgensProgramma = Waarde(algemeen, "LBVolgensProgramma");
    form->addRow(S("Aantal verrichtingen"),
                 Rij(algemeen, {LBAantal, new QLabel(S("Volgens programma"), algemeen), LBVolgensProgramma}));
    LBTotaal = Waarde(algemeen, "LBTotaal");
    LBTotaalProgramma = Waarde(algemeen, "LBTotaalProgramma");
    form->addRow(S("Voor een totaal van"), Rij(algemeen, {LBTotaal, LBTotaalProgramma}));
    LBAfschriftVan = Waarde(algemeen, "LBAfschriftVan");
    LBAfschriftTot = Waarde(algemeen, "LBAfschriftTot");
    form->addRow(S("Rekeningafschrift"), Rij(algemeen, {LBAfschriftVan, new QLabel(S("tot"), algemeen), LBAfschriftTot}));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCMain);
    resize(760, 520);
}

void TCodaForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FBoeken.SetSource(master);
    CFinancieelboek->SetLookupDataSet(master ? master->DataSet() : nullptr, S("DB_ID"), S("DB_CODE"));
}

void TCodaForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    FOpladen = false;
    FJobId = GetJobID();
    FJobData = QVariantList(19);
    CDSCodaTech->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    EBestand->setFocus();
    if (TDataSet* boeken = FBoeken.DataSet()) {
        if (!boeken->Active())
            boeken->Open();
        for (boeken->First(); !boeken->Eof(); boeken->Next())
            if (boeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed() == QLatin1String("9")) {
                CFinancieelboek->SetLookupID(boeken->FieldByName(S("DB_ID"))->AsLargeInt());
                break;
            }
    }
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    DEDatum->setDate(werkdatum);
    EJaar->setText(QString::number(werkdatum.year()));
    EMaand->setText(QString::number(werkdatum.month()));
    CDSSchooljaar->Close();
    CDSSchooljaar->ParamByName(S("DATUM"))->SetValue(werkdatum);
    CDSSchooljaar->Open();
    FSchooljaarId = CDSSchooljaar->IsEmpty() ? -1 : CDSSchooljaar->FieldByName(S("SJ_ID"))->AsLargeInt();
    LaatsteDocument();
    WerkBij();
}

void TCodaForm::FinancieelboekGekozen()
{
    TDataSet* boeken = FBoeken.DataSet();
    const qint64 id = CFinancieelboek->GetLookupID();
    const bool gevonden = boeken && id != -1 && boeken->Locate(S("DB_ID"), id);
    FFinancieelboekId = gevonden ? id : -1;
    FBankAccountFirm = -1;
    FFinancieelboekType = 0;
    FBankrekening.clear();
    if (gevonden) {
        const TField* bank = boeken->FieldByName(S("DB_BANKACCOUNTFIRM_FK"));
        FBankAccountFirm = bank->IsNull() ? -1 : bank->AsLargeInt();
        bool ok = false;
        const int type = boeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed().toInt(&ok);
        FFinancieelboekType = ok ? type : 0;
        FBankrekening = Codalezer::RekeningVanBoek(boeken->FieldByName(S("BF_ACCOUNT"))->AsString());
    }
    LaatsteDocument();
    WerkBij();
}

void TCodaForm::LaatsteDocument()
{
    bool jaarOk = false;
    bool maandOk = false;
    const int jaar = EJaar->text().trimmed().toInt(&jaarOk);
    EMaand->text().trimmed().toInt(&maandOk);
    if (!jaarOk || !maandOk || FFinancieelboekId == -1)
        return;
    EDocument->setText(S("1"));
    CDSFinLast->Close();
    CDSFinLast->ParamByName(S("DB_ID"))->SetValue(FFinancieelboekId);
    CDSFinLast->ParamByName(S("PD_YEAR"))->SetValue(jaar);
    CDSFinLast->ParamByName(S("PD_MONTH"))->SetValue(-1);
    CDSFinLast->Open();
    const qint64 laatste = CDSFinLast->IsEmpty() ? 0 : CDSFinLast->FieldByName(S("PD_DOCUMENT"))->AsLargeInt();
    CDSFinLast->Close();
    if (laatste != 0)
        EDocument->setText(QString::number(laatste + 1));
}

bool TCodaForm::VoorbereidMogelijk()
{
    LBRekening->setText(FBankrekening);
    LBMelding->setText(FFinancieelboekId != -1 && FBankrekening.isEmpty()
                           ? S("Bankrekening financieel detailboek ontbreekt")
                           : QString());
    return FFinancieelboekId != -1 && !EBestand->text().trimmed().isEmpty() && !FBankrekening.isEmpty()
           && !EJaar->text().trimmed().isEmpty() && !EMaand->text().trimmed().isEmpty()
           && !EDocument->text().trimmed().isEmpty() && DEDatum->date().isValid();
}

void TCodaForm::WerkBij()
{
    BVoorbereid->setEnabled(VoorbereidMogelijk());
}

void TCodaForm::KiesBestand()
{
    const QString start = EBestand->text().isEmpty() ? FBeginmap : EBestand->text();
    const QString gekozen = Qumodlg::OpenFileName(S("Selecteer een tekstbestand"), start,
                                                  S("Tekstbestanden (*.txt *.cod);;Alle bestanden (*)"));
    if (!gekozen.isEmpty() && QFileInfo::exists(gekozen))
        EBestand->setText(QDir::toNativeSeparators(gekozen));
}

void TCodaForm::Vernieuw()
{
    if (CDSCodaTech->Active() && CDSCodaTech->State() != dsBrowse)
        CDSCodaTech->Cancel();
    if (FJobId != 0) {
        CleanJob(cJobCoda, FJobId);
        // The rows the screen writes itself carry job type 1.
        CleanJob(cJobTypeRijen, FJobId);
    }
    CDSCodaTech->Close();
    CDSCodaTech->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSCodaTech->Open();
}

void TCodaForm::CodaDetail(const Codalezer::TBeweging&)
{
}

void TCodaForm::Voorbereid()
{
    if (!VoorbereidMogelijk())
        return;
    const QFileInfo info(QDir::fromNativeSeparators(EBestand->text().trimmed()));
    if (!info.exists() || !info.isFile()) {
        Qumodlg::QumoMessage(S("Bestand niet gevonden"));
        return;
    }
    if (info.fileName().startsWith(S(cVerwerkt))
        && Qumodlg::MessageDlg(S("Het bestand is mogelijk reeds verwerkt. Verder ?"), mtWarning, mbYesNo) != mrYes)
        return;
    FBeginmap = info.absolutePath() + QLatin1Char('/');

    // An earlier booking of the same file left its name at the start of the
    // descriptions of its payment documents.
    CDSBestand->Close();
    CDSBestand->ParamByName(S("PD_DESCRIPTION"))->SetValue(LikeLetterlijk(FBestand.left(49)) + QLatin1Char('%'));
    CDSBestand->ParamByName(S("PD_DETAILBOOK_FK"))->SetValue(FFinancieelboekId);
    CDSBestand->Open();
    for (CDSBestand->First(); !CDSBestand->Eof(); CDSBestand->Next()) {
        if (!CDSBestand->FieldByName(S("PD_DESCRIPTION"))->AsString().startsWith(FBestand.left(50)))
            continue;
        const QString document = S("%1-%2 %3")
                                     .arg(CDSBestand->FieldByName(S("PD_YEAR"))->AsInteger())
                                     .arg(CDSBestand->FieldByName(S("PD_MONTH"))->AsInteger(), 2, 10, QLatin1Char('0'))
                                     .arg(CDSBestand->FieldByName(S("PD_DOCUMENT"))->AsInteger());
        CDSBestand->Close();
        if (Qumodlg::MessageDlg(S("Het bestand werd reeds verwerkt in document %1. Verder ?").arg(document), mtWarning,
                                mbYesNo)
            != mrYes)
            return;
        break;
    }
    CDSBestand->Close();

    Vernieuw();
    FFormaatOk = false;
    FBankrekeningOk = false;
    for (QLabel* label : {LBNaam, LBRekeningBegunstigde, LBDatumAanmaak, LBAantal, LBVolgensProgramma, LBTotaal,
                          LBTotaalProgramma, LBAfschriftVan, LBAfschriftTot})
        label->clear();

    FOpladen = true;
    CDSCodaTech->SetAutoCommit(false);
    Codalezer::TLezing lezing;
    QString fout;
    {
        Qumostatus::TCursorGuard cursor;
        try {
            QFile file(info.absoluteFilePath());
            if (!file.open(QIODevice::ReadOnly))
                Qumoutils::RaiseClientError(S("Het bestand %s kan niet gelezen worden: %s"),
                                            {info.absoluteFilePath(), file.errorString()});
            const QList<QByteArray> records = Codalezer::Records(file.readAll());
            file.close();
            Codalezer::TLezer lezer;
            lezer.Beweging = [this](const Codalezer::TBeweging& beweging) { CodaDetail(beweging); };
            lezer.Melding = [](const QString& tekst) { Qumodlg::QumoMessage(tekst); };
            lezer.Technisch = [this](const Codalezer::TTechnischeRij& rij) {
                try {
                    CDSCodaTech->Append();
                    CDSCodaTech->FieldByName(S("J_JOBID"))->SetAsInteger(FJobId);
                    CDSCodaTech->FieldByName(S("J_JOBTYPE"))->SetAsInteger(cJobTypeRijen);
                    CDSCodaTech->FieldByName(S("J_TYPERECORD"))->SetAsInteger(cRecordTechnisch);
                    CDSCodaTech->FieldByName(S("J_INTEGER1"))->SetAsInteger(rij.Beweging);
                    CDSCodaTech->FieldByName(S("J_LONGTEXT1"))->SetAsString(rij.Deel1);
                    CDSCodaTech->FieldByName(S("J_LONGTEXT2"))->SetAsString(rij.Deel2);
                    CDSCodaTech->Post();
                } catch (const std::exception& fout) {
                    if (CDSCodaTech->State() != dsBrowse)
                        CDSCodaTech->Cancel();
                    Qumodlg::ShowException(fout);
                }
            };
            const auto toon = [&] {
                LBNaam->setText(lezing.Naam);
                if (lezing.Aanmaak.isValid()) {
                    LBDatumAanmaak->setText(lezing.Aanmaak.toString(S("dd/MM/yyyy")));
                    DEDatum->setDate(lezing.Aanmaak);
                }
                LBRekeningBegunstigde->setText(lezing.Rekening);
                if (lezing.AfschriftGelezen) {
                    LBAfschriftVan->setText(QString::number(lezing.AfschriftVan));
                    LBAfschriftTot->setText(QString::number(lezing.AfschriftTot));
                }
            };
            try {
                Codalezer::Lees(records, CVersie->currentIndex() == 0, lezing, lezer);
            } catch (...) {
                toon();
                throw;
            }
            toon();
            FFormaatOk = lezing.FormaatOk;
        } catch (const std::exception& e) {
            fout = QString::fromUtf8(e.what());
            FFormaatOk = false;
        }
        // Whatever happened, the rows read so far reach the server.
        try {
            CDSCodaTech->ApplyUpdates(0);
        } catch (const std::exception& e) {
            if (fout.isEmpty())
                fout = QString::fromUtf8(e.what());
        }
        CDSCodaTech->SetAutoCommit(true);
        CDSCodaTech->Close();
        CDSCodaTech->Open();
        FOpladen = false;
    }
    if (!fout.isEmpty()) {
        Qumodlg::QumoError(fout);
        WerkBij();
        return;
    }
    if (FFormaatOk) {
        LBVolgensProgramma->setText(QString::number(lezing.Geteld));
        LBAantal->setText(QString::number(lezing.BankAantal));
        LBTotaalProgramma->setText(Bedrag(lezing.Berekend));
        LBTotaal->setText(Bedrag(lezing.Bank));
        QString rekening = LBRekeningBegunstigde->text();
        if (rekening.startsWith(QLatin1Char('B')))
            rekening = rekening.mid(4, 12);
        FBankrekeningOk = rekening == FBankrekening;
        if (!FBankrekeningOk)
            Qumodlg::QumoMessage(
                S("Bankrekening van het financieel detailboek komt niet overeen met dat van het coda-bestand."));
    }
    WerkBij();
}

bool TCodaForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    if (FJobId != 0)
        RunUserAction([this] { Vernieuw(); });
    return true;
}

void TCodaForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString coda = section + S(".Coda");
    if (!FBeginmap.isEmpty() && FBeginmap != FCodaDirectory)
        ini.WriteString(coda, S("CodaPath"), FBeginmap);
    ini.WriteInteger(coda, S("Versie"), CVersie->currentIndex());
    ini.WriteInteger(coda, S("AanpassingL"), CAanpassenL->currentIndex());
    ini.WriteBool(S(cDetailboekSectie), S(cSnelingave), Frmodbk::DetailboekSnelingave);
}

void TCodaForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString coda = section + S(".Coda");
    FCodaDirectory = ini.ReadString(coda, S("CodaPath"), QString());
    CVersie->setCurrentIndex(std::clamp(ini.ReadInteger(coda, S("Versie"), 1), 0, 1));
    CAanpassenL->setCurrentIndex(std::clamp(ini.ReadInteger(coda, S("AanpassingL"), 1), 0, 1));
    Frmodbk::DetailboekSnelingave = ini.ReadBool(S(cDetailboekSectie), S(cSnelingave), Frmodbk::DetailboekSnelingave);
    if (!FCodaDirectory.isEmpty()) {
        if (!FCodaDirectory.endsWith(QLatin1Char('/')) && !FCodaDirectory.endsWith(QLatin1Char('\\')))
            FCodaDirectory += QLatin1Char('/');
        FBeginmap = FCodaDirectory;
        EBestand->setText(FCodaDirectory);
    }
}
