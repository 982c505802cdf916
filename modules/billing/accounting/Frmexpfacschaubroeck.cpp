/*
 * Exports the documents the user ticked as claims in one XML file. BExportClick copies the ticked
 * ids to FGeselecteerd, and Exporteer hands ExporteerResultaten a callback to CreateXML and a test
 * on that set. CreateXML walks the rows of CDSRes and opens a claim each time the document id
 * changes, while the other Create methods write their part from the current row to the same
 * writer. The XML is built in memory and goes to disk as the last step, after the check for
 * invoices without detail lines.
 */
#include "accounting/Frmexpfacschaubroeck.h"
#include "accounting/Expvelden.h"
#include "criteria/Velden.h"

#include "Dmqumoadmin.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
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
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {

constexpr auto cToepassing = "ExportFacSchaubroeck";
// The namespace of the claims format, version 0100, and that of XML Schema
// instances.
constexpr auto cNaamruimte = "http://www.schaubroeck.be/vordering_import/0100";
constexpr auto cXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr auto cGeenLijnen = "Volgende facturen hebben geen detaillijnen (0-facturen): ";

using Veldtekst::Datum;
using Veldtekst::Geld;
using Veldtekst::Veld;

// The cast gives null when there is no session object or it is of another class; CreateXML then
// leaves out the analytical codes.
const TQumoadminDBParams* DBParams()
{
    auto* session = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    return session ? &session->GetDBParams() : nullptr;
}

} // namespace

TExpFacSchaubroeckForm::TExpFacSchaubroeckForm(QWidget* parent)
    : TExpFacLijstDeel<TExpFacDocumentForm>(parent)
{
    SetCaption(S("Fact : Extra-Export andere-Export Schaubroeck facturen gedetailleerd"));
    SetGroup(S("Export Schaubroeck facturen gedetailleerd"));
    SetTabCaption(S("Export Schaubroeck facturen"));
    for (QWidget* rij : std::initializer_list<QWidget*>{RGIdenCode, EKenmerk, RGKenmerkBijCodeKlant, EDagboek,
                                                        RGTegenboeking, EStandaard, EKlanten})
        ToonRij(rij, false);
    ToonRij(EAnalytisch, true);
    auto* info =
        Named<QLabel>(S("LBAnalytisch"), S("Analytische codes worden opgehaald uit de rubrieken."), this);
    FForm->addRow(QString(), info);

    MaakFactuurLijst();

}

void TExpFacSchaubroeckForm::QumoDBFormCreate()
{
    TExpFacDocumentForm::QumoDBFormCreate();
    Toepassing = S(cToepassing);
    Gedetailleerd = true;
}

QString TExpFacSchaubroeckForm::Naamruimte()
{
    return S(cNaamruimte);
}

// Cuts by position into 3, 4 and 5 characters and checks nothing. Short text leaves parts empty,
// so an empty string gives +++//+++, and characters after the twelfth are dropped.
QString TExpFacSchaubroeckForm::Ogm(const QString& digits)
{
    return S("+++") + digits.mid(0, 3) + S("/") + digits.mid(3, 4) + S("/") + digits.mid(7, 5) + S("+++");
}

// Expects bare digits, as a number that already has points or a dash would be cut in the wrong
// places. Characters after the eleventh are dropped.
QString TExpFacSchaubroeckForm::Rijksregister(const QString& n)
{
    return n.mid(0, 2) + S(".") + n.mid(2, 2) + S(".") + n.mid(4, 2) + S("-") + n.mid(6, 3) + S(".") + n.mid(9, 2);
}

void TExpFacSchaubroeckForm::NaBoekKeuze()
{
    ResetFactuurlijsten();
}

// The ids are copied to a set first, so the test in Exporteer and the loop in CreateXML work from
// one selection. The lists are reset last, and an exception out of Exporteer skips that step.
void TExpFacSchaubroeckForm::BExportClick()
{
    HaalGeselecteerdeDocumentIDsOp();
    FGeselecteerd = QSet<qint64>(fGeselecteerdeDocumenten.cbegin(), fGeselecteerdeDocumenten.cend());
    Exporteer();
    ResetFactuurlijsten();
}

// Both callbacks rest on FGeselecteerd, so it has to be filled before this call.
void TExpFacSchaubroeckForm::Exporteer()
{
    ExporteerResultaten(
        S("Vordering"), [this](const QString& bestand) { CreateXML(bestand); },
        [this](qint64 id) { return FGeselecteerd.contains(id); });
}

void TExpFacSchaubroeckForm::AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& text)
{
    xml.writeTextElement(tag, text);
}

// Leaves the root element open; CreateXML closes it after the last claim. The attributes must
// directly follow the start tag, because QXmlStreamWriter takes none once the element has content.
void TExpFacSchaubroeckForm::CreateVordering_import(QXmlStreamWriter& xml)
{
    xml.writeStartElement(S("vordering_import"));
    xml.writeAttribute(S("tijdstip"), QDateTime::currentDateTime().toString(S("yyyy-MM-ddTHH:mm:ss")));
    xml.writeAttribute(S("locatie"), gCreditor.left(15));
    xml.writeAttribute(S("toepassing"), S("QumoAd"));
    xml.writeAttribute(S("boekhouding_modus"), S("BBC"));
    // The namespace is written as a plain attribute, so the element names in this class need no
    // prefix to fall under it.
    xml.writeAttribute(S("xmlns"), S(cNaamruimte));
    xml.writeAttribute(S("xmlns:xsi"), S(cXsi));
    // The value is a pair: the namespace, a space and the name of its schema file.
    xml.writeAttribute(S("xsi:schemaLocation"), S(cNaamruimte) + S(" vordering_import_0100.xsd"));
}

// Writes the claim's own data but leaves the element open, so that CreateXML can add detail lines
// to it. The attributes come before CreateKlant because a child element ends the start tag, and
// the order of the calls is the order in the file.
void TExpFacSchaubroeckForm::CreateVordering(QXmlStreamWriter& xml)
{
    const TDataSet& r = *CDSRes;
    xml.writeStartElement(S("vordering"));
    // With 2024, 3 and 157 in the three fields this gives "2024-03 157"; the middle number is
    // padded to two digits.
    const QString ref = Veld(r, "J_INTEGER1") + S("-") + S("%1").arg(r.FieldByName(S("J_INTEGER2"))->AsInteger(), 2, 10,
                                                                      QLatin1Char('0')) +
                        S(" ") + Veld(r, "J_INTEGER3");
    xml.writeAttribute(S("vor_ref"), ref.left(20));
    xml.writeAttribute(S("totaalbedrag"), Bedrag(Geld(r, "J_CURRENCY2")));
    CreateKlant(xml);
    // Trimmed first, since a leading blank would shift every digit in Ogm.
    const QString ogm = Ogm(Veld(r, "J_TEXT1").trimmed());
    AddTextElement(xml, S("ogm"), ogm);
    AddTextElement(xml, S("documentdatum"), Datum(r, "J_DATE1"));
    AddTextElement(xml, S("vervaldatum"), Datum(r, "J_DATE2"));
    AddTextElement(xml, S("te_domicilieren"), Veld(r, "J_BOOLEAN5") == QLatin1String("+") ? S("true") : S("false"));
    // For type 6 the same structured message is written a second time, as that of the claim to
    // credit.
    if (gTypeDetailboek == QLatin1String("6"))
        AddTextElement(xml, S("ogm_te_crediteren_vordering"), ogm);
}

// First name, box number and national number are left out when blank, while the other elements are
// written even when empty. Longer values are cut to the length given to left(); shorter ones stay
// as they are.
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

// Takes the amount from J_CURRENCY5 and writes fixed VAT values, so no VAT is worked out here. The
// codes have to be added before the element is closed.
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
    // A missing column and a null value both give an empty element, so the element itself is
    // present in either case.
    AddTextElement(xml, S("algemene_rekening"),
                   rekening && !rekening->IsNull() ? QString::number(rekening->AsLargeInt()) : QString());
    AddTextElement(xml, S("budgettaire_entiteit"), Veld(r, "AG_BUDGETTAIREENTITEIT"));
    AddTextElement(xml, S("budgethouder"), Veld(r, "AG_BUDGETHOUDER"));
    AddTextElement(xml, S("investeringsenveloppe"), Veld(r, "AG_INVESTERINGSENVELOPPE"));
    // The round trip leaves only characters that Windows-1252 can hold.
    AddTextElement(xml, S("kostenplaats"), Win1252::Decode(Win1252::Encode(Veld(r, "AG_KOSTENPLAATS"))));
    xml.writeEndElement();
}

void TExpFacSchaubroeckForm::CreateXML(const QString& fileName)
{
    const TQumoadminDBParams* params = DBParams();
    // Without database parameters this is false, and the lines are written without codes.
    const bool analytisch = params && params->AnalytischeCodeInRubriek();
    const bool factuur = gTypeDetailboek == QLatin1String("5");
    QByteArray inhoud;
    QXmlStreamWriter xml(&inhoud);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(S("1.0"));
    CreateVordering_import(xml);
    // Begins with fixed text and so is never empty, which is why geweigerd records whether an
    // invoice number was added.
    QString zonderLijnen = S(cGeenLijnen);
    bool geweigerd = false;
    {
        // Both guards belong to this block, so they are gone before the error is raised or the
        // file is written.
        TCursorGuard cursor;
        Expvelden::TRijenTerug terug(CDSRes);
        // The starting value must differ from the first ticked id, as a claim is opened only on a
        // change of id.
        qint64 vorige = -1;
        bool open = false;
        for (CDSRes->First(); !CDSRes->Eof(); CDSRes->Next()) {
            const qint64 id = CDSRes->FieldByName(S("J_INTEGER5"))->AsLargeInt();
            // Rows of documents without a tick are passed over before the ids are compared, so
            // they neither open nor close a claim.
            if (!FGeselecteerd.contains(id))
                continue;
            // With ticked ids 12, 12, 15 the first row opens a claim, the second adds to it, and
            // the third closes it and opens the next, which raises gTel by two. Rows of one
            // document must be adjacent, or it would get a second claim.
            if (id != vorige) {
                if (open)
                    xml.writeEndElement();
                vorige = id;
                CreateVordering(xml);
                open = true;
                ++gTel;
            }
            // Other types than 5 get a claim without detail lines and are not tested for zero
            // amounts.
            if (!factuur)
                continue;
            // A row counts as having no detail line only if all three amounts are zero; 0, 0 and
            // 12.50 passes. The loop goes on after such a row, so that the message can name the
            // other invoices too.
            if (Geld(*CDSRes, "J_CURRENCY1").Raw() == 0 && Geld(*CDSRes, "J_CURRENCY3").Raw() == 0 &&
                Geld(*CDSRes, "J_CURRENCY5").Raw() == 0) {
                zonderLijnen += S(" ") + Veld(*CDSRes, "J_INTEGER3");
                geweigerd = true;
                continue;
            }
            CreateVordering_detail(xml, analytisch);
        }
        // The loop closes a claim only when the next one starts, so the last is closed here. If no
        // row was ticked there is nothing to close.
        if (open)
            xml.writeEndElement();
    }
    xml.writeEndElement();
    Expvelden::EindeXml(xml);
    // Stands before SchrijfBestand, so one refused invoice holds back the whole file and not just
    // its own claim.
    if (geweigerd)
        Qumoutils::RaiseClientError(zonderLijnen + QChar(31) + QChar(10) + S("De export wordt niet uitgevoerd."));
    Expvelden::SchrijfBestand(fileName, inhoud);
}
