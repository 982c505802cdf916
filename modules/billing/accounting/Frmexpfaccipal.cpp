/*
 * Turns the rows of the job into one XML file with an element per document and its lines nested
 * inside. BExportClick lets the base run the job, fixes the choice between pupil and parent, and
 * hands CreateXML to ExporteerResultaten as the writer. The parent's data come out of a memo field
 * that Kommatekst splits into named values. Books of type 6 are credit notes, whose amounts change
 * sign. Rows without any amount are gathered during the walk, and a single one prevents the file
 * from being written.
 */
#include "accounting/Frmexpfaccipal.h"
#include "accounting/Expvelden.h"

#include "checks/Insz.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QXmlStreamWriter>

namespace {

constexpr auto cToepassing = "ExportFacCIPAL";
// The namespace of the outgoing invoices, and those of XML Schema and its
// instances.
constexpr auto cNaamruimte = "http://www.cipal.be/mercurius/facturen/uitgaand";
constexpr auto cXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr auto cXsd = "http://www.w3.org/2001/XMLSchema";
constexpr auto cGeenLijnen = "Volgende facturen hebben geen detaillijnen (0-facturen): ";

using Veldtekst::Datum;
using Veldtekst::Geld;
using Veldtekst::Veld;

// Negation, not a minimum. It works on the raw value, so nothing is rounded.
Currency Min(Currency value)
{
    return Currency::FromRaw(-value.Raw());
}

// A number that is empty, or on which the check throws, counts as invalid; the export then goes on
// with an empty element.
bool GeldigRijksregister(const QString& nummer)
{
    if (nummer.trimmed().isEmpty())
        return false;
    try {
        return TINSZ::ControleINSZNummer(nummer.trimmed()).ValidINSZNummer;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

TExpFacCIPALForm::TExpFacCIPALForm(QWidget* parent)
    : TExpFacDocumentForm(parent)
{
    SetCaption(S("Fact : Extra-Export andere-Export CIPAL facturen gedetailleerd"));
    SetGroup(S("Export CIPAL facturen gedetailleerd"));
    SetTabCaption(S("Export CIPAL facturen"));
    RGDebiteur = new TExpKeuze(this, "RGDebiteur", S("Debiteur"), {S("Leerling"), S("Ouder")});
    RGDebiteur->SetItemIndex(0);
    // Inserted before the last row: with 5 rows it gets index 4 and the old last row moves to 5.
    FForm->insertRow(FForm->rowCount() - 1, QString(), RGDebiteur);
    RGModus = new TExpKeuze(this, "RGModus", S("Modus"), {S("NGB"), S("BBC")});
    // Equals the fallback in QumoDBFormRestoreSettings, so a form without saved settings keeps
    // this mode.
    RGModus->SetItemIndex(1);
    FForm->addRow(QString(), RGModus);
    // Comes last, because the mode's row must be in the form before it can be hidden.
    VerbergComp();
}

// The controls are hidden, not removed, so code that reads them still finds them.
void TExpFacCIPALForm::VerbergComp()
{
    for (QWidget* rij : std::initializer_list<QWidget*>{RGModus, EAnalytisch, RGIdenCode, EKenmerk,
                                                        RGKenmerkBijCodeKlant, EDagboek, RGTegenboeking, EStandaard,
                                                        EKlanten})
        ToonRij(rij, false);
}

void TExpFacCIPALForm::QumoDBFormCreate()
{
    TExpFacDocumentForm::QumoDBFormCreate();
    // Follows the base's call so that this key prevails; the settings below use it as their
    // section.
    Toepassing = S(cToepassing);
    Gedetailleerd = true;
}

void TExpFacCIPALForm::QumoDBFormSaveSettings(TCustomIniFile& ini)
{
    TExpFacDocumentForm::QumoDBFormSaveSettings(ini);
    ini.WriteInteger(Toepassing, S("Modus"), RGModus->ItemIndex());
}

void TExpFacCIPALForm::QumoDBFormRestoreSettings(TCustomIniFile& ini)
{
    TExpFacDocumentForm::QumoDBFormRestoreSettings(ini);
    RGModus->SetItemIndex(ini.ReadInteger(Toepassing, S("Modus"), 1));
}

QString TExpFacCIPALForm::Naamruimte()
{
    return S(cNaamruimte);
}

// Splits comma text into name and value. The text "straat=Markt, 1",postnummer=9000 gives straat
// as Markt, 1 and postnummer as 9000, since a comma between quotes does not separate. Of two items
// with the same name the later one wins.
QMap<QString, QString> TExpFacCIPALForm::Kommatekst(const QString& text)
{
    QMap<QString, QString> waarden;
    QStringList items;
    QString item;
    bool aanhaling = false;
    // Tells an item that was begun, even as an empty pair of quotes, from nothing at all, so a
    // closing comma adds no extra item.
    bool gezien = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (aanhaling) {
            if (c == QLatin1Char('"')) {
                // Two quotes in a row within a quoted part stand for one quote in the value; the
                // second is skipped.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    item += c;
                    ++i;
                } else {
                    aanhaling = false;
                }
            } else {
                item += c;
            }
        } else if (c == QLatin1Char('"')) {
            aanhaling = true;
            gezien = true;
        } else if (c == QLatin1Char(',')) {
            items << item;
            item.clear();
            gezien = false;
        } else {
            item += c;
            gezien = true;
        }
    }
    // The last item has no comma behind it to store it.
    if (gezien || !item.isEmpty())
        items << item;
    for (const QString& i : std::as_const(items)) {
        const int is = i.indexOf(QLatin1Char('='));
        // Items without an equals sign or without a name before it are dropped. Only the first
        // sign splits, so a=b=c gives a the value b=c.
        if (is > 0)
            waarden.insert(i.left(is), i.mid(is + 1));
    }
    return waarden;
}

void TExpFacCIPALForm::BExportClick()
{
    TExpFacForm::BExportClick();
    // Read once per export, so all documents in the file have the same kind of debtor.
    Ouder = RGDebiteur->ItemIndex() == 1;
    // The last argument accepts each document id; this export makes no selection of its own.
    ExporteerResultaten(
        S("factuurInlezenDTO"), [this](const QString& bestand) { CreateXML(bestand); }, [](qint64) { return true; });
}

// An empty text still gives an element, which the callers rely on for the fields they leave blank.
void TExpFacCIPALForm::AddTextElement(QXmlStreamWriter& xml, const QString& tag, const QString& text)
{
    xml.writeTextElement(tag, text);
}

// The elements below are written without a prefix and fall under the default namespace declared
// here. The root stays open until the end of CreateXML.
void TExpFacCIPALForm::CreateintelezenFacturen(QXmlStreamWriter& xml)
{
    xml.writeStartElement(S("intelezenFacturen"));
    xml.writeAttribute(S("xmlns:xsi"), S(cXsi));
    xml.writeAttribute(S("xmlns:xsd"), S(cXsd));
    xml.writeAttribute(S("xmlns"), S(cNaamruimte));
}

// Writes the head of a document from its first row and leaves two elements open, the document and
// its list of details; CreateXML must close both.
void TExpFacCIPALForm::CreatefactuurInlezenDTO(QXmlStreamWriter& xml, const QString& rekeningperiode)
{
    const TDataSet& r = *CDSRes;
    const QMap<QString, QString> ouder = Kommatekst(Veld(r, "J_MEMO"));
    // A name that the memo lacks gives an empty text.
    const auto memo = [&ouder](const char* naam) { return ouder.value(S(naam)).trimmed(); };
    const QString rrnOuder = GeldigRijksregister(memo("RRNouders")) ? memo("RRNouders") : QString();
    const QString leerling = (Veld(r, "J_TEXT2").trimmed() + S(" ") + Veld(r, "J_TEXT7").trimmed()).left(80);
    xml.writeStartElement(S("factuurInlezenDTO"));
    AddTextElement(xml, S("boekjaar"), Veld(r, "J_INTEGER1"));
    AddTextElement(xml, S("ogmNummer"), Veld(r, "J_TEXT1").trimmed());
    AddTextElement(xml, S("derdeOrganisatieNrq"), QString());
    if (Ouder) {
        AddTextElement(xml, S("derdeRijksregisterNr"), rrnOuder);
    } else {
        const QString rrn = Veld(r, "J_LONGTEXT1").trimmed();
        // The pupil's number is tested on its length of 11 alone, while the parent's goes through
        // the full check above.
        AddTextElement(xml, S("derdeRijksregisterNr"), rrn.size() == 11 ? rrn : QString());
    }
    AddTextElement(xml, S("derdeVkboNummer"), QString());
    // The parent's name comes from the memo; the address elements that follow are taken from the
    // row in both cases.
    AddTextElement(xml, S("derdeNaam"), Ouder ? memo("naam").left(80) : leerling);
    AddTextElement(xml, S("derdeStraat"), Veld(r, "J_TEXT3").trimmed().left(80));
    AddTextElement(xml, S("derdeHuisnummer"), Veld(r, "J_SHORTTEXT2").trimmed().left(20));
    AddTextElement(xml, S("derdeBusnummer"), Veld(r, "J_SHORTTEXT3").trimmed().left(20));
    AddTextElement(xml, S("derdePostnummer"), Veld(r, "J_SHORTTEXT5").trimmed().left(20));
    AddTextElement(xml, S("derdeGemeente"), Veld(r, "J_TEXT4").trimmed().left(80));
    AddTextElement(xml, S("tweedeDerdeOrganisatieNrq"), QString());
    // Left out when the parent is the first debtor, while the other elements of the second debtor
    // then remain but stay empty.
    if (!Ouder)
        AddTextElement(xml, S("tweedeDerdeRijksregisterNr"), rrnOuder);
    AddTextElement(xml, S("tweedeDerdeVkboNummer"), QString());
    // Pairs each element with its name in the memo; the order here is the order in the file.
    const char* tweede[][2] = {{"tweedeDerdeNaam", "naam"},           {"tweedeDerdeStraat", "straat"},
                               {"tweedeDerdeHuisnummer", "straatnr"}, {"tweedeDerdeBusnummer", "straatbus"},
                               {"tweedeDerdePostnummer", "postnummer"}, {"tweedeDerdeGemeente", "deelgemeente"}};
    for (const auto& [tag, naam] : tweede)
        AddTextElement(xml, S(tag), Ouder ? QString() : memo(naam));
    AddTextElement(xml, S("nummerFactuur"), Veld(r, "J_INTEGER3"));
    AddTextElement(xml, S("datum"), Datum(r, "J_DATE1"));
    AddTextElement(xml, S("datumFactuur"), Datum(r, "J_DATE1"));
    AddTextElement(xml, S("vervaldatumFactuur"), Datum(r, "J_DATE2"));
    const Currency totaal = Geld(r, "J_CURRENCY2");
    // A credit note of 25 is written as -25, in step with its lines.
    AddTextElement(xml, S("bedrag"), Bedrag(gTypeDetailboek == QLatin1String("6") ? Min(totaal) : totaal));
    AddTextElement(xml, S("bedragBTW"), S("0,00"));
    for (const char* zone : {"infoZone1", "infoZone2", "infoZone3"})
        AddTextElement(xml, S(zone), QString());
    // Names the pupil also when the parent is the debtor, for example Schoolfactuur Periode 1 Naam
    // Voornaam 42.
    AddTextElement(xml, S("omschrijving"),
                   S("Schoolfactuur ") + rekeningperiode.trimmed() + S(" ") + leerling + S(" ") + Veld(r, "J_INTEGER3"));
    AddTextElement(xml, S("commentaar"), QString());
    AddTextElement(xml, S("dossierAlgemeenObjectId"), S("5000"));
    AddTextElement(xml, S("derdeExterneId"), Veld(r, "J_SHORTTEXT1").left(10));
    AddTextElement(xml, S("dom80"), QString());
    AddTextElement(xml, S("sepaDirectDebet"), gDB_Domicil ? S("J") : S("N"));
    AddTextElement(xml, S("tweedeDerdeExterneId"), memo("adresFK"));
    xml.writeStartElement(S("factuurInlezenDetails"));
}

void TExpFacCIPALForm::CreatefactuurInlezenDetailDTO(QXmlStreamWriter& xml, const QString& omschrijving,
                                                     Currency aantal, Currency eenheidsBedrag, Currency bedrag)
{
    // A missing field, a null and -1 all mean that there is no budget code, and both code elements
    // are then empty.
    const TField* code = CDSRes->FindField(S("J_INTEGER4"));
    const bool zonder = !code || code->IsNull() || code->AsLargeInt() == -1;
    const QString budget = zonder ? QString() : QString::number(code->AsLargeInt());
    const bool credit = gTypeDetailboek == QLatin1String("6");
    // The line amount changes sign, and so does either the price or the quantity, so that their
    // product still matches. 2 at 5 with amount 10 becomes 2 at -5 with -10; -2 at 5 with -10
    // becomes 2 at 5 with 10.
    if (credit) {
        bedrag = Min(bedrag);
        if (aantal.Raw() >= 0)
            eenheidsBedrag = Min(eenheidsBedrag);
        else
            aantal = Min(aantal);
    }
    xml.writeStartElement(S("factuurInlezenDetailDTO"));
    AddTextElement(xml, S("codeArk"), budget);
    // Takes positions 1 to 4 and 6 to 7 and skips the separator: 1234-56 gives 1234 and 56. A
    // shorter text gives shorter or empty parts.
    AddTextElement(xml, S("beleidsveld"), gDB_cntr.mid(0, 4));
    AddTextElement(xml, S("beleidsitem"), gDB_cntr.mid(5, 2));
    AddTextElement(xml, S("codeBudgetExtern"), budget);
    AddTextElement(xml, S("budgetcode"), QString());
    AddTextElement(xml, S("aard"), credit ? S("C") : S("F"));
    AddTextElement(xml, S("aantal"), Bedrag(aantal));
    AddTextElement(xml, S("eenheidsBedrag"), Bedrag(eenheidsBedrag));
    AddTextElement(xml, S("bedrag"), Bedrag(bedrag));
    for (const char* leeg : {"btwBedrag", "btwPercentage", "kortingsBedrag", "kortingsPercentage"})
        AddTextElement(xml, S(leeg), QString());
    AddTextElement(xml, S("omschrijving"), omschrijving.trimmed());
    AddTextElement(xml, S("thesaurieCode"), QString());
    AddTextElement(xml, S("datumBetaling"), QString());
    xml.writeEndElement();
}

void TExpFacCIPALForm::CreateXML(const QString& fileName)
{
    QString rekeningperiode;
    // When the periods are not open or the id is not found, the description stays empty and the
    // export continues.
    if (CDSRekening->Active() && CDSRekening->LocateID(SERekening->GetLookupID(), S("AC_ID")))
        rekeningperiode = CDSRekening->FieldByName(S("AC_DESCRIPTION"))->AsString();
    QByteArray inhoud;
    QXmlStreamWriter xml(&inhoud);
    xml.setAutoFormatting(true);
    xml.writeStartDocument(S("1.0"));
    CreateintelezenFacturen(xml);
    QString zonderLijnen = S(cGeenLijnen);
    // A separate flag, because the message text already holds its opening words and so is not
    // empty.
    bool geweigerd = false;
    {
        TCursorGuard cursor;
        qint64 vorige = -1;
        bool open = false;
        // Starts at the current row, so the caller must have put the cursor on the first one.
        for (; !CDSRes->Eof(); CDSRes->Next()) {
            const qint64 id = CDSRes->FieldByName(S("J_INTEGER5"))->AsLargeInt();
            // The rows of a document must be consecutive; a returning id would open the same
            // document a second time.
            if (id != vorige) {
                if (open) {
                    // Closes the list of details and then the document itself.
                    xml.writeEndElement();
                    xml.writeEndElement();
                }
                vorige = id;
                CreatefactuurInlezenDTO(xml, rekeningperiode);
                open = true;
                ++gTel;
            }
            const Currency prijs = Geld(*CDSRes, "J_CURRENCY1");
            const Currency aantal = Geld(*CDSRes, "J_CURRENCY3");
            const Currency totaal = Geld(*CDSRes, "J_CURRENCY5");
            // All three amounts must be zero; a line with a price but a zero total is still
            // written. The walk goes on after a hit, so that the message can name every such
            // document at once.
            if (prijs.Raw() == 0 && aantal.Raw() == 0 && totaal.Raw() == 0) {
                zonderLijnen += S(" ") + Veld(*CDSRes, "J_INTEGER3");
                geweigerd = true;
                continue;
            }
            CreatefactuurInlezenDetailDTO(xml, Veld(*CDSRes, "J_TEXT8"), aantal, prijs, totaal);
        }
        // Closes the last document; without any rows nothing was opened.
        if (open) {
            xml.writeEndElement();
            xml.writeEndElement();
        }
        // Leaves the rows at the start for whatever reads them next.
        CDSRes->First();
    }
    xml.writeEndElement();
    Expvelden::EindeXml(xml);
    // Raised after the whole walk but before the write, so a refused export leaves no new file.
    if (geweigerd)
        Qumoutils::RaiseClientError(zonderLijnen + QChar(31) + QChar(10) + S("De export wordt niet uitgevoerd."));
    Expvelden::SchrijfBestand(fileName, inhoud);
}
