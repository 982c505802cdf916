/*
 * Checks the input and writes the ticked documents as one XML file, built wholly in memory so that
 * a failure halfway leaves no half-written file. MaakExportBestand runs the checks in order and
 * then CreateXML, which walks CDSRes twice: once for the counts and total in the header, once for
 * the documents and their lines. Both walks recognise a document by a change of id, so its rows
 * must be consecutive. The counters gTel and gLijnTel and the memo are shared between the steps,
 * and text in the memo decides which closing message appears.
 */
#include "accounting/Frmexpfaccevi.h"
#include "accounting/Expvelden.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "db/Veldtekst.h"
#include "rtl/Format.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QDate>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {

constexpr auto cToepassing = "ExportFacCevi";
constexpr auto cGeenInterface = "Gelieve benaming boekhouding in te vullen";
constexpr auto cKalenderjaar = "De export kan niet gemaakt worden. Alle documenten in het exportbestand moeten een "
                               "documentdatum hebben in hetzelfde kalenderjaar!";
constexpr auto cNulFactuur = "De export kan niet gemaakt worden. Er mogen geen 0-facturen opgenomen worden.";
// The limit of 15 is tested in CreateFactuurLijn; both must change together.
constexpr auto cLangeCode = "Lengte code artikel %s langer dan 15 tekens";
// Takes the file name first and the count second, like the message below it.
constexpr auto cNietCorrect = "Het bestand %s is aangemaakt (%d documenten), maar is echter niet correct : zie onder";
constexpr auto cKlaar = "Het bestand %s staat klaar in de aangeduide map (Aantal documenten : %d).";

using Veldtekst::Datum;
using Veldtekst::Geld;
using Veldtekst::Veld;

// The key by which rows are grouped and ticks looked up; the number printed on the document is
// J_INTEGER3.
qint64 Document(const TDataSet& ds)
{
    return ds.FieldByName(S("J_INTEGER5"))->AsLargeInt();
}

} // namespace

// The base constructor must have built FForm and BExport already, since the rows and the memo are
// placed relative to them.
TExpFacCeviForm::TExpFacCeviForm(QWidget* parent)
    : TExpFacLijstForm(parent)
{
    SetCaption(S("Fact : Extra-Export andere-Export Cevi facturen gedetailleerd"));
    SetGroup(S("Export Cevi facturen gedetailleerd"));
    SetTabCaption(S("Export Cevi facturen"));
    EInterface = new QLineEdit(this);
    EInterface->setObjectName(S("EInterface"));
    EInterface->setMaxLength(15);
    FForm->addRow(S("Naam boekh (Interface)"), EInterface);
    RGDebiteur = new TExpKeuze(this, "RGDebiteur", S("Debiteur"), {S("Leerling"), S("Fiscale lastendrager")});
    RGDebiteur->SetItemIndex(0);
    FForm->addRow(QString(), RGDebiteur);
    MMemo = new QPlainTextEdit(this);
    MMemo->setObjectName(S("MMemo"));
    MMemo->setReadOnly(true);
    MMemo->hide();
    // The memo comes directly below the export button, and its stretch of 3 gives it room once it
    // is shown.
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout()))
        layout->insertWidget(layout->indexOf(BExport) + 1, MMemo, 3);
    CDSJaren = CreateClientDataSet(S("DSPYearsCommDocsAccount"), S("CDSJaren"));
    CDSJaren->SetReadOnly(true);
}

void TExpFacCeviForm::QumoDBFormCreate()
{
    TExpFacLijstForm::QumoDBFormCreate();
    // Set after the base's call so that this key is the one that stays. It is also the section
    // under which the settings are saved and read, so it must be filled before either happens.
    Toepassing = S(cToepassing);
    Gedetailleerd = true;
}

void TExpFacCeviForm::QumoDBFormSaveSettings(TCustomIniFile& ini)
{
    TExpFacLijstForm::QumoDBFormSaveSettings(ini);
    ini.WriteString(Toepassing, S("Interface"), EInterface->text());
}

void TExpFacCeviForm::QumoDBFormRestoreSettings(TCustomIniFile& ini)
{
    TExpFacLijstForm::QumoDBFormRestoreSettings(ini);
    EInterface->setText(ini.ReadString(Toepassing, S("Interface"), QString()));
}

bool TExpFacCeviForm::CheckBenamingBoekhouding()
{
    if (!EInterface->text().isEmpty())
        return true;
    Qumodlg::ShowMessage(S(cGeenInterface));
    return false;
}

// True when the query gives at most one row, so an empty result passes too. The query receives the
// period and the book but not the ticks, so it judges the book's period as a whole.
bool TExpFacCeviForm::CheckKalenderjaarDocumenten(qint64 detailboekId)
{
    // Closed first so that the new parameters take effect at the next Open; the count is read
    // before the set is closed again.
    CDSJaren->Close();
    CDSJaren->ParamByName(S("AC_ID"))->SetValue(SERekening->GetLookupID());
    CDSJaren->ParamByName(S("DB_ID"))->SetValue(detailboekId);
    CDSJaren->Open();
    const int jaren = CDSJaren->RecordCount();
    CDSJaren->Close();
    if (jaren <= 1)
        return true;
    Qumodlg::MessageDlg(S(cKalenderjaar), mtError, {mbOK}, 0);
    return false;
}

// The name is joined straight onto the folder, so VolledigeMap has to deliver the closing
// separator.
QString TExpFacCeviForm::GetBestandsnaam(const QString& identificatie)
{
    return Expvelden::VolledigeMap(EDirectory) + identificatie + S(".XML");
}

void TExpFacCeviForm::ClearAndHideMemo()
{
    MMemo->clear();
    MMemo->hide();
}

// Each check that fails ends the export before anything is written. The order matters: the rows
// are fetched again before the file name is made, and the memo is cleared just before the run that
// may fill it.
void TExpFacCeviForm::MaakExportBestand()
{
    // Replaces whatever the field held, also when a later check stops the export.
    EStandaard->setText(S("700000"));
    if (!CheckBenamingBoekhouding())
        return;
    if (!HaalRijenOpnieuw())
        return;
    if (!CheckKalenderjaarDocumenten(SEDetailboek->GetLookupID()))
        return;
    // CreateXML only raises this counter, so a second export would otherwise count on from the
    // first.
    gTel = 0;
    gIdentificatie = GetIdentificatie();
    const QString bestand = GetBestandsnaam(gIdentificatie);
    if (!CheckBestandsNaam(bestand))
        return;
    // Remarks of an earlier run stay on screen until all checks have passed; left in place here,
    // they would mark the new file as incorrect.
    ClearAndHideMemo();
    CreateXML(bestand);
    ShowCreateXMLResultMessage(bestand);
}

// Text in the memo means that at least one article code was too long. The file has been written in
// both cases; an exception in CreateXML skips this message.
void TExpFacCeviForm::ShowCreateXMLResultMessage(const QString& fileName)
{
    if (!MMemo->toPlainText().isEmpty()) {
        MMemo->show();
        Qumodlg::ShowMessage(Sysutils::Format(S(cNietCorrect), {fileName, gTel}));
    } else {
        Qumodlg::ShowMessage(Sysutils::Format(S(cKlaar), {fileName, gTel}));
    }
}

// Copies the values out of the row, because CreateXML still needs the last line of a document
// after the cursor has moved to the next one.
TExpFacCeviForm::TLijn TExpFacCeviForm::HuidigeLijn() const
{
    const TDataSet& r = *CDSRes;
    return TLijn{Veld(r, "J_TEXT6").toUpper(), Veld(r, "J_TEXT8"), Geld(r, "J_CURRENCY3"), Geld(r, "J_CURRENCY1"),
                 Geld(r, "J_CURRENCY5")};
}

void TExpFacCeviForm::CreateFacturatieRun(QXmlStreamWriter& xml)
{
    // The header counts the ticked documents from the current (first) row.
    int aantal = 0;
    Currency totaal;
    // The document total stands on each of its rows and may count once. Ticked rows with ids 7, 7,
    // 8 and totals 10, 10, 5 give 2 documents and 15, not 25.
    qint64 vorige = -1;
    // Read before the loop, which leaves the cursor past the last row.
    const QString identificatie = Veld(*CDSRes, "J_ID");
    for (; !CDSRes->Eof(); CDSRes->Next()) {
        const qint64 id = Document(*CDSRes);
        if (id == vorige || !Geselecteerd(id))
            continue;
        vorige = id;
        ++aantal;
        // The same sign factor is applied to the document totals and line amounts further on, so
        // header and body agree.
        totaal += Geld(*CDSRes, "J_CURRENCY2") * gTeken;
    }
    // CreateXML continues its own walk from here and would otherwise find no rows.
    CDSRes->First();
    // Stays open for the documents; CreateXML closes it.
    xml.writeStartElement(S("facturatieRun"));
    AddTextElement(xml, S("interface"), EInterface->text().left(15));
    AddTextElement(xml, S("identificatie"), identificatie);
    AddTextElement(xml, S("soortBestand"), S("Facturen"));
    AddTextElement(xml, S("datumCreatie"), QDate::currentDate().toString(S("yyyy-MM-dd")));
    AddTextElement(xml, S("aantalFacturen"), QString::number(aantal));
    AddTextElement(xml, S("totaalBedragFacturen"), Getal(totaal, 2));
}

// Writes the head of a document from its first row and leaves the element open for the lines that
// CreateXML adds.
void TExpFacCeviForm::CreateFactuur(QXmlStreamWriter& xml)
{
    const TDataSet& r = *CDSRes;
    xml.writeStartElement(S("factuur"));
    AddTextElement(xml, S("facturatieCode"), S("BKO"));
    AddTextElement(xml, S("factuurJaar"), QString::number(r.FieldByName(S("J_INTEGER1"))->AsLargeInt()));
    AddTextElement(xml, S("factuurNummer"), QString::number(r.FieldByName(S("J_INTEGER3"))->AsLargeInt()));
    AddTextElement(xml, S("facturatieDatum"), Datum(r, "J_DATE1"));
    AddTextElement(xml, S("vervalDatum"), Datum(r, "J_DATE2"));
    const QString ogm = Veld(r, "J_TEXT1");
    // Splits the twelve digits as 3, 4 and 5: 123456789012 becomes 123/4567/89012.
    AddTextElement(xml, S("strucMed"), ogm.mid(0, 3) + S("/") + ogm.mid(3, 4) + S("/") + ogm.mid(7, 5));
    AddTextElement(xml, S("omschrijvingFactuur"), LBRekening->text().left(30));
    // Direct debit needs both the setting of the book and a plus sign on the row; the collection
    // date is then the due date.
    if (gDB_Domicil && Veld(r, "J_BOOLEAN5").trimmed() == QLatin1String("+")) {
        AddTextElement(xml, S("isGedomicilieerd"), S("true"));
        AddTextElement(xml, S("spilDatumDom"), Datum(r, "J_DATE2"));
    } else {
        AddTextElement(xml, S("isGedomicilieerd"), S("false"));
    }
    // Only names the PDF, for example Naam_Voornaam_42.pdf; nothing is created here.
    AddTextElement(xml, S("pdfDocument_naam"), Veld(r, "J_TEXT2").trimmed().left(31) + S("_") +
                                                   Veld(r, "J_TEXT7").trimmed().left(31) + S("_") +
                                                   QString::number(r.FieldByName(S("J_INTEGER3"))->AsLargeInt()) +
                                                   S(".pdf"));
    AddTextElement(xml, S("totaalBedragFactuur"), Getal(Geld(r, "J_CURRENCY2") * gTeken, 2));
    CreateKlant(xml);
}

// The debtor is closed before the payer is written, so the two are siblings within the document.
// House number, box, country and register number are left out when empty, while the other elements
// are written regardless.
void TExpFacCeviForm::CreateKlant(QXmlStreamWriter& xml)
{
    const TDataSet& r = *CDSRes;
    const QString naam = Veld(r, "J_TEXT2").trimmed();
    const QString voornaam = Veld(r, "J_TEXT7").trimmed();
    xml.writeStartElement(S("debiteur"));
    AddTextElement(xml, S("nummerDeb"), Veld(r, "J_SHORTTEXT1").left(30));
    AddTextElement(xml, S("naamDeb"), (naam + S(" ") + voornaam).left(55));
    AddTextElement(xml, S("voornaamDeb"), voornaam.left(31));
    AddTextElement(xml, S("familienaamDeb"), naam.left(31));
    AddTextElement(xml, S("straatDeb"), Veld(r, "J_TEXT3").left(40));
    if (const QString nr = Cijfers(Veld(r, "J_SHORTTEXT2")); !nr.isEmpty())
        AddTextElement(xml, S("huisNummerDeb"), nr);
    if (const QString bus = Veld(r, "J_SHORTTEXT3").trimmed(); !bus.isEmpty())
        AddTextElement(xml, S("busNummerDeb"), bus.left(7));
    AddTextElement(xml, S("postCodeDeb"), Veld(r, "J_SHORTTEXT5").left(7));
    AddTextElement(xml, S("woonplaatsDeb"), Veld(r, "J_TEXT4").left(40));
    if (const QString land = Veld(r, "J_SHORTTEXT4"); !land.isEmpty())
        AddTextElement(xml, S("landCodeDeb"), land.left(2));
    AddTextElement(xml, S("taalCodeDeb"), S("N"));
    if (const QString rr = Veld(r, "J_LONGTEXT1").trimmed(); !rr.isEmpty())
        AddTextElement(xml, S("kboNummerDeb"), rr);
    AddTextElement(xml, S("typePersoonDeb"), S("1"));
    xml.writeEndElement();
    if (RGDebiteur->ItemIndex() == 1)
        CreateBetaler(xml);
}

// The payer routines return nothing and deliver through the fields of the form, which are read
// right after the call.
void TExpFacCeviForm::CreateBetaler(QXmlStreamWriter& xml)
{
    // A pupil without a payer of a known kind gets an empty payer, never the
    // one of the document before.
    for (QString* veld : {&naamFiscaleLastendrager, &nummerDebLastendrager, &emailFiscaleLastendrager,
                          &gsmnrFiscaleLasterdrager, &rijksRegNrFiscaleLastendrager, &landCodeBet})
        veld->clear();
    // An address for part payment goes before the payer's kind: with 12 in this field the data
    // come from address 12 and P_CODE is not looked at.
    const QString adres = Veld(*CDSRes, "DEELBETALINGADRESFK").trimmed();
    if (adres.isEmpty())
        getFiscaleLastendrager(Veld(*CDSRes, "P_CODE"));
    else
        GetDeelbetalerdata(adres.toLongLong());
    xml.writeStartElement(S("betaler"));
    AddTextElement(xml, S("nummerBet"), nummerDebLastendrager);
    AddTextElement(xml, S("naamBet"), naamFiscaleLastendrager);
    AddTextElement(xml, S("straatBet"), straatLastendrager);
    if (const QString nr = Cijfers(straatNrLastendrager); !nr.isEmpty())
        AddTextElement(xml, S("huisNummerBet"), nr);
    if (!straatBusLastendrager.isEmpty())
        AddTextElement(xml, S("busnummerBet"), straatBusLastendrager);
    AddTextElement(xml, S("postCodeBet"), gemeentePostnummerLastendrager);
    AddTextElement(xml, S("woonplaatsBet"), gemeenteLastendrager);
    // The table holds references to the form's fields, so it must be built after they are filled.
    // Its order is the order of the elements in the file.
    const struct
    {
        const char* Tag;
        const QString& Waarde;
    } optioneel[] = {{"landCodeBet", landCodeBet},
                     {"telefoonBet", gsmnrFiscaleLasterdrager},
                     {"emailBet", emailFiscaleLastendrager},
                     {"kboNummerBet", rijksRegNrFiscaleLastendrager}};
    for (const auto& o : optioneel)
        if (!o.Waarde.isEmpty())
            AddTextElement(xml, S(o.Tag), o.Waarde);
    AddTextElement(xml, S("typePersoonBet"), S("1"));
    xml.writeEndElement();
}

// With placeholder set, the code becomes a dash and the description and amounts come from the last
// row of a document that had no line to show.
void TExpFacCeviForm::CreateFactuurLijn(QXmlStreamWriter& xml, const TLijn& lijn, bool placeholder)
{
    // A long code is reported but still written in full, and the export goes on.
    if (!placeholder && lijn.Rubriek.size() > 15)
        MMemo->appendPlainText(S("- ") + Sysutils::Format(S(cLangeCode), {lijn.Rubriek}));
    xml.writeStartElement(S("factuurLijn"));
    AddTextElement(xml, S("rubriek"), placeholder ? S("-") : lijn.Rubriek);
    AddTextElement(xml, S("omschrijvingRubriek"), lijn.Omschrijving);
    // The sign goes on the quantity and not on the unit price, so that their product changes sign
    // once.
    AddTextElement(xml, S("aantal"), Getal(lijn.Aantal * gTeken, 2));
    AddTextElement(xml, S("eenheidsprijs"), Getal(lijn.Prijs, 4));
    // The discount is what price times quantity exceeds the line total by: 3 at 10 with a total of
    // 27 gives 3, or -3 when gTeken is -1. A zero discount gets no element.
    const Currency korting = (Product(lijn.Prijs, lijn.Aantal) - lijn.Totaal) * gTeken;
    if (korting.Raw() != 0)
        AddTextElement(xml, S("kortingBedrag"), Getal(korting, 4));
    // Both amounts are the same line total; no VAT is calculated.
    AddTextElement(xml, S("bedragExclBTW"), Getal(lijn.Totaal * gTeken, 4));
    AddTextElement(xml, S("bedragInclBTW"), Getal(lijn.Totaal * gTeken, 4));
    xml.writeEndElement();
}

void TExpFacCeviForm::CreateXML(const QString& fileName)
{
    QByteArray inhoud;
    QXmlStreamWriter xml(&inhoud);
    xml.setAutoFormatting(true);
    {
        TCursorGuard cursor;
        Expvelden::TRijenTerug terug(CDSRes);
        // The header reads its identification from the current row and counts from there.
        CDSRes->First();
        xml.writeStartDocument(S("1.0"));
        CreateFacturatieRun(xml);
        qint64 vorige = -1;
        TLijn laatste;
        // Ends the open document, if there is one; -1 means none has been started. A document
        // without a written line first gets the placeholder line.
        const auto sluit = [&] {
            if (vorige == -1)
                return;
            if (gLijnTel == 0)
                CreateFactuurLijn(xml, laatste, true);
            xml.writeEndElement();
        };
        for (; !CDSRes->Eof(); CDSRes->Next()) {
            const qint64 id = Document(*CDSRes);
            if (!Geselecteerd(id))
                continue;
            const TLijn lijn = HuidigeLijn();
            // One such row stops the whole export. A document total of 0 made up of lines of 10
            // and -10 passes, because neither line is zero.
            if (Geld(*CDSRes, "J_CURRENCY2").Raw() == 0 && lijn.Totaal.Raw() == 0)
                Qumoutils::RaiseClientError(S(cNulFactuur));
            if (id != vorige) {
                // Must come before gLijnTel is reset, since it still judges the previous document
                // by that counter.
                sluit();
                CreateFactuur(xml);
                vorige = id;
                ++gTel;
                gLijnTel = 0;
            }
            // A zero line in a document with an amount is skipped, not refused.
            if (lijn.Totaal.Raw() != 0) {
                ++gLijnTel;
                CreateFactuurLijn(xml, lijn, false);
            }
            // Updated last, so that at a change of document it still holds the final row of the
            // previous one.
            laatste = lijn;
        }
        // No change of id follows the last document, so it is closed here.
        sluit();
        xml.writeEndElement();
        Expvelden::EindeXml(xml);
    }
    // Reached only when the walk raised nothing.
    Expvelden::SchrijfBestand(fileName, inhoud);
}
