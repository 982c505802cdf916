#include "accounting/Frmexpfacschaubroeck.h"
#include "accounting/Expvelden.h"
#include "criteria/Velden.h"
#include "printing/Afdrukregels.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "files/Zip.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Win1252.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {

constexpr auto cToepassing = "ExportFacSchaubroeck";
constexpr int cJobAfdruk = 200;
constexpr int cAfdrukWaarden = 19;
constexpr auto cAfdrukDocument = "Afdruk document";
constexpr auto cMeegeleverd = ":/billing/reports";
// The namespace of the claims format, version 0100, and that of XML Schema
// instances.
constexpr auto cNaamruimte = "http://www.schaubroeck.be/vordering_import/0100";
constexpr auto cXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr auto cGeenBegunstigde = "Wil Begunstigde invullen bij definitie Detailboek (zie tabblad Voet).";
constexpr auto cGeenLijnen = "Volgende facturen hebben geen detaillijnen (0-facturen): ";

QString Veld(const TDataSet& ds, const char* field)
{
    const TField* veld = ds.FindField(S(field));
    return veld ? veld->AsString() : QString();
}

QString Datum(const TDataSet& ds, const char* field)
{
    const TField* veld = ds.FindField(S(field));
    return veld && !veld->IsNull() ? veld->AsDate().toString(S("yyyy-MM-dd")) : QString();
}

Currency Geld(const TDataSet& ds, const char* field)
{
    const TField* veld = ds.FindField(S(field));
    return veld ? veld->AsCurrency() : Currency();
}

const TQumoadminDBParams* DBParams()
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    return session ? &session->GetDBParams() : nullptr;
}

} // namespace

TExpFacSchaubroeckForm::TExpFacSchaubroeckForm(QWidget* parent)
    : TExpFacForm(parent)
{
    SetCaption(S("Fact : Extra-Export andere-Export Schaubroeck facturen gedetailleerd"));
    SetGroup(S("Export Schaubroeck facturen gedetailleerd"));
    SetTabCaption(S("Export Schaubroeck facturen"));
    for (QWidget* rij : std::initializer_list<QWidget*>{RGIdenCode, EKenmerk, RGKenmerkBijCodeKlant, EDagboek,
                                                        RGTegenboeking, EStandaard, EKlanten})
        ToonRij(rij, false);
    ToonRij(EAnalytisch, true);
    RGExport = new TExpKeuze(this, "RGExport", S("Export"), {S("XML"), S("PDF")});
    RGExport->SetItemIndex(0);
    FForm->addRow(QString(), RGExport);
    auto* info = new QLabel(S("Analytische codes worden opgehaald uit de rubrieken."), this);
    info->setObjectName(S("LBAnalytisch"));
    FForm->addRow(QString(), info);

    CDSFactuurLijst->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    CDSFactuurLijst->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    const auto lijstOpen = CDSFactuurLijst->AfterOpen;
    CDSFactuurLijst->AfterOpen = [lijstOpen](TDataSet& ds) {
        if (lijstOpen)
            lijstOpen(ds);
        // The tick shows as the grid's check column.
        ds.HideFields({"RECORDSELECTED"});
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName().compare(S("RECORDSELECTED"), Qt::CaseInsensitive) != 0)
                ds.Fields(i)->SetReadOnly(true);
    };
    QumoDBgridFacturen = new TQumoDBgrid(this);
    QumoDBgridFacturen->setObjectName(S("QumoDBgridFacturen"));
    QumoDBgridFacturen->SetDataSource(CreateDataSource(CDSFactuurLijst));
    QumoDBgridFacturen->SetCheckField(S("RECORDSELECTED"));
    // The list takes the focus when the mouse enters it.
    QumoDBgridFacturen->installEventFilter(this);
    QumoDBgridFacturen->SetColumnOrder(
        {S("J_TEXT7"), S("J_TEXT2"), S("J_INTEGER3"), S("J_INTEGER2"), S("J_INTEGER1"), S("J_CURRENCY2")});

    Ophalen = new QAction(S("Ophalen"), this);
    Ophalen->setObjectName(S("Ophalen"));
    Leegmaken = new QAction(S("Leegmaken"), this);
    Leegmaken->setObjectName(S("Leegmaken"));
    AllesSelecteren = new QAction(S("Alles selecteren"), this);
    AllesSelecteren->setObjectName(S("AllesSelecteren"));
    connect(Ophalen, &QAction::triggered, this, Guarded([this] { OphalenExecute(); }));
    connect(Leegmaken, &QAction::triggered, this, Guarded([this] { LeegmakenExecute(); }));
    connect(AllesSelecteren, &QAction::triggered, this, Guarded([this] { SelecteerAlles(true); }));
    BOphalen = Velden::Knop(this, "BOphalen", "Ophalen");
    BLeegmaken = Velden::Knop(this, "BLeegmaken", "Leegmaken");
    BAlles = Velden::Knop(this, "BAlles", "Alles selecteren");
    BNiets = Velden::Knop(this, "BNiets", "Niets selecteren");
    connect(BOphalen, &QPushButton::clicked, Ophalen, &QAction::trigger);
    connect(BLeegmaken, &QPushButton::clicked, Leegmaken, &QAction::trigger);
    connect(BAlles, &QPushButton::clicked, AllesSelecteren, &QAction::trigger);
    connect(BNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    auto* knoppen = new QHBoxLayout;
    for (QPushButton* knop : {BOphalen, BLeegmaken, BAlles, BNiets})
        knoppen->addWidget(knop);
    knoppen->addStretch(1);
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout())) {
        // The list and its buttons above the export button.
        const int plaats = layout->indexOf(BExport);
        layout->insertLayout(plaats, knoppen);
        layout->insertWidget(plaats, QumoDBgridFacturen, 1);
    }

    // The print of a document for the zip.
    CDSDocument = CreateClientDataSet(S("DSPSelectFact"), S("CDSDocument"));
    CDSDocument->SetReadOnly(true);
    CDSDocument->AfterOpen = [](TDataSet& ds) { ds.FieldByName(S("CD_SUMTOTAL"))->SetDisplayFormat(S("0.00")); };
    CDSAfdrukLijnen = CreateClientDataSet(S("DSPCommDet"), S("CDSAfdrukLijnen"));
    CDSAfdrukLijnen->SetReadOnly(true);
    CDSAfdrukLijnen->AfterOpen = [](TDataSet& ds) {
        ds.FieldByName(S("CDD_QTY"))->SetDisplayFormat(S(",0.####"));
        ds.FieldByName(S("CDD_PRICE"))->SetDisplayFormat(S(",0.00##"));
        ds.FieldByName(S("CDD_AMOUNT"))->SetDisplayFormat(S("0.00"));
    };
    CDSAfdrukLijnen->SetMasterdataSource(CreateDataSource(CDSDocument), S("CD_ID=TN_COMMDOCUMENT_FK"));
    AddUnlistedReportDef(S(cAfdrukDocument), S("RekIban.arf"));

    // The base's handling first, then the lists go.
    SEDetailboek->OnChange = [this] {
        SEDetailboekChange();
        BoekGekozen();
    };
    const auto rekening = SERekening->OnChange;
    SERekening->OnChange = [this, rekening] {
        if (rekening)
            rekening();
        ResetFactuurlijsten();
    };
    connect(ESchooljaar, &QLineEdit::textChanged, this, Guarded([this] { ResetFactuurlijsten(); }));
    ArrangeButtons(false);
}

bool TExpFacSchaubroeckForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QumoDBgridFacturen && event->type() == QEvent::Enter)
        QumoDBgridFacturen->setFocus();
    return TExpFacForm::eventFilter(watched, event);
}

void TExpFacSchaubroeckForm::QumoDBFormCreate()
{
    TExpFacForm::QumoDBFormCreate();
    Toepassing = S(cToepassing);
    Gedetailleerd = true;
}

QString TExpFacSchaubroeckForm::Naamruimte()
{
    return S(cNaamruimte);
}

QString TExpFacSchaubroeckForm::Bedrag(Currency value)
{
    // Four decimals rounded half away from zero to two.
    const qint64 raw = value.Raw();
    const qint64 centen = (raw < 0 ? -raw + 50 : raw + 50) / 100;
    return S("%1%2.%3").arg(raw < 0 && centen != 0 ? S("-") : QString()).arg(centen / 100).arg(centen % 100, 2, 10,
                                                                                                QLatin1Char('0'));
}

QString TExpFacSchaubroeckForm::Ogm(const QString& digits)
{
    return S("+++") + digits.mid(0, 3) + S("/") + digits.mid(3, 4) + S("/") + digits.mid(7, 5) + S("+++");
}

QString TExpFacSchaubroeckForm::Rijksregister(const QString& n)
{
    return n.mid(0, 2) + S(".") + n.mid(2, 2) + S(".") + n.mid(4, 2) + S("-") + n.mid(6, 3) + S(".") + n.mid(9, 2);
}

TExpFacSchaubroeckForm::TBank TExpFacSchaubroeckForm::Bankgegevens(const QString& bankField)
{
    const QString veld = bankField.trimmed();
    const int blanco = veld.indexOf(QLatin1Char(' '));
    const QString eerste = blanco < 0 ? veld : veld.left(blanco);
    QString cijfers, iban;
    for (const QChar c : eerste) {
        if (c.isDigit())
            cijfers += c;
        if (c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            iban += c;
    }
    TBank b;
    b.Account = cijfers.mid(0, 3) + S("-") + cijfers.mid(3, 7) + S("-") + cijfers.mid(10, 2);
    b.Iban = iban.mid(0, 4) + S(" ") + iban.mid(4, 4) + S(" ") + iban.mid(8, 4) + S(" ") + iban.mid(12, 4);
    b.Bic = (blanco < 0 ? QString() : veld.mid(blanco).trimmed()) + S(" ");
    return b;
}

void TExpFacSchaubroeckForm::BoekGekozen()
{
    const qint64 id = SEDetailboek->GetLookupID();
    if (id != -1 && CDSDetailboeken->Active() && CDSDetailboeken->LocateID(id, S("DB_ID"))) {
        const TDataSet& b = *CDSDetailboeken;
        gDetailboekId = id;
        gTypeDetailboek = Veld(b, "TYPEDETAILBOEK").trimmed();
        gCreditor = Veld(b, "DB_CREDITOR").trimmed();
        DB_NameWrp = Veld(b, "DB_NAMEWRP").trimmed();
        DB_DecPrice = Veld(b, "DB_DECPRICE").toInt();
        DB_DecQty = Veld(b, "DB_DECQTY").toInt();
        DB_PrintPrice = Veld(b, "DB_PRINTPRICE");
        DB_PrintReduction = Veld(b, "DB_PRINTREDUCTION");
        DB_PrintDate = Veld(b, "DB_PRINTDATE");
        DB_TypeIden = Veld(b, "DB_TYPEIDEN").trimmed();
        Overschrijving = Veld(b, "OVERSCHRIJVING");
        DB_Creditor = Veld(b, "DB_CREDITOR");
        DB_CreditorStreet = Veld(b, "DB_CREDITORSTREET");
        DB_CreditorTown = Veld(b, "DB_CREDITORTOWN");
        Bank = Bankgegevens(Veld(b, "BF_ACCOUNT"));
    }
    ResetFactuurlijsten();
}

void TExpFacSchaubroeckForm::ArrangeButtons(bool loaded)
{
    Ophalen->setEnabled(!loaded);
    BOphalen->setEnabled(!loaded);
    for (QAction* a : {Leegmaken, AllesSelecteren, Export})
        a->setEnabled(loaded);
    for (QPushButton* b : {BLeegmaken, BAlles, BNiets, BExport})
        b->setEnabled(loaded);
}

void TExpFacSchaubroeckForm::ResetFactuurlijsten()
{
    CDSRes->Close();
    CDSFactuurLijst->Close();
    ArrangeButtons(false);
}

void TExpFacSchaubroeckForm::LeegmakenExecute()
{
    TCursorGuard cursor;
    ResetFactuurlijsten();
}

void TExpFacSchaubroeckForm::OphalenExecute()
{
    const int job = GenereerJobData();
    if (job == -1)
        return;
    if (HaalFactuurLijstOp(job) > 0) {
        HaalFacturenOp();
        ArrangeButtons(true);
    }
}

void TExpFacSchaubroeckForm::SelecteerAlles(bool aan)
{
    if (!CDSFactuurLijst->Active())
        return;
    const QString waarde = aan ? S("+") : S("-");
    CDSFactuurLijst->DisableControls();
    for (CDSFactuurLijst->First(); !CDSFactuurLijst->Eof(); CDSFactuurLijst->Next()) {
        if (CDSFactuurLijst->FieldByName(S("RECORDSELECTED"))->AsString() == waarde)
            continue;
        CDSFactuurLijst->Edit();
        CDSFactuurLijst->FieldByName(S("RECORDSELECTED"))->SetValue(waarde);
        CDSFactuurLijst->Post();
    }
    CDSFactuurLijst->EnableControls();
    CDSFactuurLijst->First();
}

void TExpFacSchaubroeckForm::BExportClick()
{
    HaalGeselecteerdeDocumentIDsOp();
    FGeselecteerd = QSet<qint64>(fGeselecteerdeDocumenten.cbegin(), fGeselecteerdeDocumenten.cend());
    Exporteer();
    ResetFactuurlijsten();
}

void TExpFacSchaubroeckForm::Exporteer()
{
    if (!BVerder || !CDSRes->Active() || CDSRes->IsEmpty())
        return;
    if (gCreditor.isEmpty()) {
        Qumodlg::ShowMessage(S(cGeenBegunstigde));
        return;
    }
    gTel = 0;
    const QString map = Expvelden::VolledigeMap(EDirectory);
    const bool xml = RGExport->ItemIndex() == 0;
    const QDate vandaag = QDate::currentDate();
    const QString bestand = map + S("Vordering") + SEDetailboek->Text() + S("-") + vandaag.toString(S("yyyy-MM-dd")) +
                            (xml ? S(".XML") : S(".zip"));
    if (QFileInfo::exists(bestand) &&
        Qumodlg::MessageDlg(Sysutils::Format(S("Het bestand %s bestaat reeds. Overschrijven ?"), {bestand}), mtWarning,
                            mbYesNo) != mrYes)
        return;
    if (xml)
        CreateXML(bestand);
    else
        CreatePDF(bestand);
    Qumodlg::ShowMessage(
        Sysutils::Format(S("Het bestand %s staat klaar in de aangeduide map (Aantal documenten : %d)."), {bestand, gTel}));
}

void TExpFacSchaubroeckForm::AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& text)
{
    xml.writeTextElement(tag, text);
}

void TExpFacSchaubroeckForm::CreateVordering_import(QXmlStreamWriter& xml)
{
    xml.writeStartElement(S("vordering_import"));
    xml.writeAttribute(S("tijdstip"), QDateTime::currentDateTime().toString(S("yyyy-MM-ddTHH:mm:ss")));
    xml.writeAttribute(S("locatie"), gCreditor.left(15));
    xml.writeAttribute(S("toepassing"), S("QumoAd"));
    xml.writeAttribute(S("boekhouding_modus"), S("BBC"));
    xml.writeAttribute(S("xmlns"), S(cNaamruimte));
    xml.writeAttribute(S("xmlns:xsi"), S(cXsi));
    xml.writeAttribute(S("xsi:schemaLocation"), S(cNaamruimte) + S(" vordering_import_0100.xsd"));
}

void TExpFacSchaubroeckForm::CreateVordering(QXmlStreamWriter& xml)
{
    const TDataSet& r = *CDSRes;
    xml.writeStartElement(S("vordering"));
    const QString ref = Veld(r, "J_INTEGER1") + S("-") + S("%1").arg(r.FieldByName(S("J_INTEGER2"))->AsInteger(), 2, 10,
                                                                      QLatin1Char('0')) +
                        S(" ") + Veld(r, "J_INTEGER3");
    xml.writeAttribute(S("vor_ref"), ref.left(20));
    xml.writeAttribute(S("totaalbedrag"), Bedrag(Geld(r, "J_CURRENCY2")));
    CreateKlant(xml);
    const QString ogm = Ogm(Veld(r, "J_TEXT1").trimmed());
    AddTextElement(xml, S("ogm"), ogm);
    AddTextElement(xml, S("documentdatum"), Datum(r, "J_DATE1"));
    AddTextElement(xml, S("vervaldatum"), Datum(r, "J_DATE2"));
    AddTextElement(xml, S("te_domicilieren"), Veld(r, "J_BOOLEAN5") == QLatin1String("+") ? S("true") : S("false"));
    if (gTypeDetailboek == QLatin1String("6"))
        AddTextElement(xml, S("ogm_te_crediteren_vordering"), ogm);
}

void TExpFacSchaubroeckForm::CreateKlant(QXmlStreamWriter& xml)
{
    const TDataSet& r = *CDSRes;
    xml.writeStartElement(S("klant"));
    xml.writeAttribute(S("klant_ref"), Veld(r, "J_SHORTTEXT1").left(80));
    AddTextElement(xml, S("naam"), Veld(r, "J_TEXT2").left(80));
    if (!Veld(r, "J_TEXT7").trimmed().isEmpty())
        AddTextElement(xml, S("voornaam"), Veld(r, "J_TEXT7").left(40));
    AddTextElement(xml, S("straat"), Veld(r, "J_TEXT3").left(80));
    AddTextElement(xml, S("huisnummer"), Veld(r, "J_SHORTTEXT2").left(20));
    if (!Veld(r, "J_SHORTTEXT3").trimmed().isEmpty())
        AddTextElement(xml, S("busnummer"), Veld(r, "J_SHORTTEXT3").left(20));
    AddTextElement(xml, S("postcode"), Veld(r, "J_SHORTTEXT5").left(20));
    AddTextElement(xml, S("lokaliteit"), Veld(r, "J_TEXT4").left(80));
    AddTextElement(xml, S("land"), Veld(r, "J_TEXT5").left(80));
    if (const QString rr = Veld(r, "J_LONGTEXT1").trimmed(); !rr.isEmpty())
        AddTextElement(xml, S("rijksregisternummer"), Rijksregister(rr));
    AddTextElement(xml, S("economische_sector_code"), S("500"));
    xml.writeEndElement();
}

void TExpFacSchaubroeckForm::CreateVordering_detail(QXmlStreamWriter& xml, bool analytisch)
{
    const TDataSet& r = *CDSRes;
    xml.writeStartElement(S("vordering_detail"));
    AddTextElement(xml, S("leveringsdatum"), Datum(r, "J_DATE3"));
    AddTextElement(xml, S("omschrijving"), Veld(r, "J_TEXT8"));
    AddTextElement(xml, S("bedragexbtw"), Bedrag(Geld(r, "J_CURRENCY5")));
    AddTextElement(xml, S("btwbedrag"), S("0.00"));
    AddTextElement(xml, S("btwboekcode"), S("GEEN"));
    if (analytisch)
        CreateAnalytische_codes(xml);
    xml.writeEndElement();
}

void TExpFacSchaubroeckForm::CreateAnalytische_codes(QXmlStreamWriter& xml)
{
    const TDataSet& r = *CDSRes;
    xml.writeStartElement(S("analytische_codes"));
    AddTextElement(xml, S("actie"), Veld(r, "AG_ACTIE"));
    AddTextElement(xml, S("beleidsitem"), Veld(r, "AG_BELEIDSITEM"));
    // The line's general account is the account job 213 books it on
    // (J_INTEGER4); its J_INTEGER7 holds the customer.
    const TField* rekening = r.FindField(S("J_INTEGER4"));
    AddTextElement(xml, S("algemene_rekening"),
                   rekening && !rekening->IsNull() ? QString::number(rekening->AsLargeInt()) : QString());
    AddTextElement(xml, S("budgettaire_entiteit"), Veld(r, "AG_BUDGETTAIREENTITEIT"));
    AddTextElement(xml, S("budgethouder"), Veld(r, "AG_BUDGETHOUDER"));
    AddTextElement(xml, S("investeringsenveloppe"), Veld(r, "AG_INVESTERINGSENVELOPPE"));
    AddTextElement(xml, S("kostenplaats"), Win1252::Decode(Win1252::Encode(Veld(r, "AG_KOSTENPLAATS"))));
    xml.writeEndElement();
}

void TExpFacSchaubroeckForm::CreateXML(const QString& fileName)
{
    const TQumoadminDBParams* params = DBParams();
    const bool analytisch = params && params->AnalytischeCodeInRubriek();
    const bool factuur = gTypeDetailboek == QLatin1String("5");
    QByteArray inhoud;
    QXmlStreamWriter xml(&inhoud);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(S("1.0"));
    CreateVordering_import(xml);
    QString zonderLijnen = S(cGeenLijnen);
    bool geweigerd = false;
    {
        TCursorGuard cursor;
        CDSRes->DisableControls();
        struct TTerug
        {
            TQumoClientDataSet* Rijen;
            ~TTerug()
            {
                Rijen->First();
                Rijen->EnableControls();
            }
        } terug{CDSRes};
        qint64 vorige = -1;
        bool open = false;
        for (CDSRes->First(); !CDSRes->Eof(); CDSRes->Next()) {
            const qint64 id = CDSRes->FieldByName(S("J_INTEGER5"))->AsLargeInt();
            if (!FGeselecteerd.contains(id))
                continue;
            if (id != vorige) {
                if (open)
                    xml.writeEndElement();
                vorige = id;
                CreateVordering(xml);
                open = true;
                ++gTel;
            }
            if (!factuur)
                continue;
            if (Geld(*CDSRes, "J_CURRENCY1").Raw() == 0 && Geld(*CDSRes, "J_CURRENCY3").Raw() == 0 &&
                Geld(*CDSRes, "J_CURRENCY5").Raw() == 0) {
                zonderLijnen += S(" ") + Veld(*CDSRes, "J_INTEGER3");
                geweigerd = true;
                continue;
            }
            CreateVordering_detail(xml, analytisch);
        }
        if (open)
            xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (geweigerd)
        Qumoutils::RaiseClientError(zonderLijnen + QChar(31) + QChar(10) + S("De export wordt niet uitgevoerd."));
    QSaveFile bestand(fileName);
    if (!bestand.open(QIODevice::WriteOnly) || bestand.write(inhoud) != inhoud.size() || !bestand.commit())
        Qumoutils::RaiseClientError(S("Kan het bestand %1 niet schrijven.").arg(fileName));
}

void TExpFacSchaubroeckForm::CreatePDF(const QString& fileName)
{
    TCursorGuard cursor;
    if (JobIdCommPrn == -1)
        JobIdCommPrn = GetJobID();
    JobDataCommPrn = QVariantList(cAfdrukWaarden);
    const QString map = QFileInfo(fileName).absolutePath() + QDir::separator();
    TZipWriter zip(fileName);
    // After a failure the zip is closed with what it holds; the failure is
    // what the user sees.
    struct TSluit
    {
        TZipWriter& Zip;
        TQumoClientDataSet* Rijen;
        bool Gesloten = false;
        ~TSluit()
        {
            Rijen->EnableControls();
            if (Gesloten)
                return;
            try {
                Zip.Close();
            } catch (const std::exception&) {
            }
        }
    } sluit{zip, CDSRes};
    CDSRes->DisableControls();
    qint64 vorige = -1;
    for (; !CDSRes->Eof(); CDSRes->Next()) {
        const qint64 id = CDSRes->FieldByName(S("J_INTEGER5"))->AsLargeInt();
        if (!FGeselecteerd.contains(id) || id == vorige)
            continue;
        CleanJob(cJobAfdruk, JobIdCommPrn, CreateJobData(JobDataCommPrn));
        JobDataCommPrn = QVariantList(cAfdrukWaarden);
        JobDataCommPrn[0] = gTypeDetailboek;
        JobDataCommPrn[1] = gDetailboekId;
        for (int i = 2; i <= 7; ++i)
            JobDataCommPrn[i] = 0;
        JobDataCommPrn[8] = -1;
        JobDataCommPrn[9] = 1;
        JobDataCommPrn[10] = id;
        JobDataCommPrn[11] = 0;
        JobDataCommPrn[12] = -1;
        JobDataCommPrn[13] = Adminprefs::WerkDatum();
        JobDataCommPrn[15] = 0;
        JobDataCommPrn[16] = -1;
        JobDataCommPrn[18] = 1;
        ExecuteJob(cJobAfdruk, JobIdCommPrn, CreateJobData(JobDataCommPrn));
        const QDate datum = CDSRes->FieldByName(S("J_DATE1"))->AsDate();
        const QString naam = datum.toString(S("yyyy")) + S("_") + datum.toString(S("ddMMyyyy")) + S("_") +
                             Veld(*CDSRes, "J_TEXT1").trimmed() + S(".pdf");
        const QString pdf = map + naam;
        ReportExport(S(cAfdrukDocument), S("PDF"), pdf, false);
        zip.AddFile(naam, pdf);
        QFile::remove(pdf);
        vorige = id;
        ++gTel;
    }
    sluit.Gesloten = true;
    zip.Close();
}

QStringList TExpFacSchaubroeckForm::AfdrukParameters()
{
    QStringList params;
    params << S("JOBID=") + QString::number(JobIdCommPrn);
    params << S("FrmPrc=") + Afdrukregels::Formaat(DB_DecPrice);
    params << S("FrmQty=") + Afdrukregels::Formaat(DB_DecQty);
    params << S("FrmAmt=##,###,###,##0.00");
    params << S("TypeDetailboek=") + gTypeDetailboek;
    params << S("VerkoopAankoop=C");
    params << S("PrintPrice=") + DB_PrintPrice;
    params << S("PrintReduction=") + DB_PrintReduction;
    params << S("PrintDate=") + DB_PrintDate;
    params << S("Overschrijving=") + Overschrijving;
    params << S("Bankrekening=") + Bank.Account;
    params << S("Bic=") + Bank.Bic;
    params << S("Iban=") + Bank.Iban;
    params << S("Begunstigde=") + DB_Creditor + S(" ");
    params << S("BegunstigdeAdres=") + DB_CreditorStreet + S(" ");
    params << S("BegunstigdeGemeente=") + DB_CreditorTown + S(" ");
    // Every row of the print job: no condition, never SQL text.
    params << S("RapportFilter=");
    params << S("db_typeiden=") + DB_TypeIden;
    return params;
}

void TExpFacSchaubroeckForm::DoOnGetPrintParams(QStringList& params)
{
    TExpFacForm::DoOnGetPrintParams(params);
    params << AfdrukParameters();
}

QString TExpFacSchaubroeckForm::GetReportFileName(const QString& reportName)
{
    QString bestand = TExpFacForm::GetReportFileName(reportName);
    if (reportName.compare(S(cAfdrukDocument), Qt::CaseInsensitive) == 0 && !DB_NameWrp.isEmpty())
        bestand = DB_NameWrp;
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}

void TExpFacSchaubroeckForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                     const QString& fileName)
{
    CDSDocument->Close();
    CDSDocument->ParamByName(S("JOBID"))->SetValue(JobIdCommPrn);
    CDSDocument->Open();
    CDSDocument->First();
    if (!CDSAfdrukLijnen->Active())
        CDSAfdrukLijnen->Open();
    TExpFacForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TExpFacSchaubroeckForm::ExtraReportDataSets() const
{
    return {CDSDocument, CDSAfdrukLijnen};
}
