/*
 * Writes the documents still open in the books of a browse to CSV files for import in an
 * accounting package, with a second file for their customers. The settings on the screen pass
 * Controleer first, then Exporteer opens the query and runs two passes. The first pass goes
 * through the rows, writes two booking lines per document and gathers each customer once in
 * FKlanten; the second writes that list, so the order of the passes is fixed. The separator, the
 * counters and the customer list are members shared by both passes and start afresh on every run.
 * Messages gathered on the way decide how the closing text reads.
 */
#include "accounting/Frmexpopenstaande.h"
#include "Screenrights.h"
#include "accounting/Expvelden.h"
#include "criteria/Velden.h"

#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/FormatSettings.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Win1252.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cExportProvider = "DSPExportOpenstaande";
// The settings are saved and restored under this one name, so changing it makes the screen fall
// back to its defaults for whoever had stored choices.
constexpr auto cSectie = "Export openstaande";
constexpr auto cDocumenten = "Documenten.csv";
constexpr auto cZonderRR = "DocumentenZonderRR.csv";
constexpr auto cIden = "Iden.csv";
// The identity type of every customer written.
constexpr auto cTypeIden = "C";
constexpr auto cGeenMap = "Gelieve een map aan te duiden";
constexpr auto cVeldenInvullen = "Gelieve de nodige velden in te vullen.";
constexpr auto cLengteDagboek = "Lengte code dagboek maximum 5 tekens";
constexpr auto cOverschrijven = "Het bestand %1 bestaat reeds. Overschrijven ?";
constexpr auto cTeVeelBetaald = "Te veel betaald en daarom niet opgenomen : %1. Bedrag : %2. Betaald : %3.";
constexpr auto cGeenRijksregister = "Geen rijksregister bij %1 (%2).";
constexpr auto cKlaarMeldingen = "Het bestand %1 staat klaar, maar er zijn evenwel meldingen.";
constexpr auto cKlaar = "Het bestand %1 staat klaar. ";
constexpr auto cOokIden = "Ook Iden.csv dat als eerste dient geïmporteerd te worden.";
constexpr auto cTweedeBestand =
    "De documenten van klanten zonder rijksregisternummer staan apart in %1, met \"xxx\" als klant. Vul in het "
    "boekhoudpakket eerst de code van die klanten aan en importeer dat bestand daarna afzonderlijk, met de test "
    "zuiver op code.";
constexpr auto cTotalen = "Totaal aantal documenten : %1. Aantal boekingen : %2.";

// These 25 names are the header line, and the lambda `regel` in ExporteerDocumenten fills the
// columns by position. A column added, dropped or moved here needs the same change there, for both
// the customer line and the counter line.
constexpr const char* cDocumentKolommen[] = {
    "#Dagboek",         "#DagboekType",  "#DagboekOmschrijving", "#DagboekAlgRek", "#Jaar",
    "#Maand",           "#Document",     "#DocDatum",            "#DocVervaldatum", "#DocEindbedrag",
    "#DocOvergeschreven", "#DocExternereferentie", "#DocMemo",   "#DocOgm",        "#Rekening",
    "#TypeIndividueel", "#Individueel",  "#Aantal",              "#Boeking",       "#Teken",
    "#Bedrag",          "#Munt",         "#Koers",               "#BedragLokaal",  "#ExterneCode"};
// Also 25 columns, filled by position in ExporteerKlanten. The loops there cover runs of columns:
// seven from #AdrNaam to #AdrGemeente and four from #TeleContactnaam to #TeleEmail.
constexpr const char* cIdenKolommen[] = {
    "#Code",       "#Naam",       "#Voornaam",   "#Rijksregister", "#TypeIden",     "#VrijeDatum4",
    "#Geboortedatum", "#Kenmerk", "#AdrVolgnr",  "#AdrType",       "#AdrNaam",      "#AdrVoornaam",
    "#AdrStraat",  "#AdrStraatNr", "#AdrStraatBus", "#AdrPostcode", "#AdrGemeente", "#AdrLand",
    "#AdrTaal",    "#TeleVolgnr", "#TeleType",   "#TeleContactnaam", "#TeleContactvoornaam", "#TeleTel",
    "#TeleEmail"};

using Expvelden::Edit;

using Velden::Keuze;

// Puts two fields on one row of a form layout. Adding them to this layout makes `paar` their
// parent instead of the page they were created on, and the stretch at the end keeps them to the
// left.
QWidget* Paar(QWidget* parent, QWidget* a, QWidget* b)
{
    auto* paar = new QWidget(parent);
    auto* layout = new QHBoxLayout(paar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addStretch(1);
    return paar;
}

// The number a text holds; 0 when it holds none.
int Getal(const QLineEdit* edit, int anders = 0)
{
    bool ok = false;
    const int waarde = edit->text().trimmed().toInt(&ok);
    // A failed toInt also gives 0, so the flag and not the number has to decide whether `anders`
    // is returned.
    return ok ? waarde : anders;
}

// A null or invalid date becomes an empty text, so the column stays in place without a value.
QString Datum(const TField* veld)
{
    const QDate datum = veld->AsDate();
    return veld->IsNull() || !datum.isValid() ? QString() : Omrekening::DatumNaarTekst(datum);
}

// Writes one line in Windows-1252 with a CR LF ending. The count written is compared with the
// encoded bytes, not with the characters of the line, and a difference raises an error that names
// the file.
void Schrijf(QFile& file, const QString& line)
{
    const QByteArray bytes = Win1252::Encode(line + S("\r\n"));
    if (file.write(bytes) != bytes.size())
        Qumoutils::RaiseClientError(S("Het bestand %1 kan niet geschreven worden: %2").arg(file.fileName(), file.errorString()));
}

void Maak(QFile& file)
{
    // Truncate empties a file left by an earlier run. The Text flag is left out on purpose of the
    // line endings: Schrijf adds CR LF itself, and on Windows text mode would turn its LF into a
    // second CR LF.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Qumoutils::RaiseClientError(
            S("Het bestand %1 kan niet aangemaakt worden: %2").arg(file.fileName(), file.errorString()));
}

} // namespace

ToDetailboekSelExpOpenstaandeForm::ToDetailboekSelExpOpenstaandeForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("5"))
{
    SetCaption(S("oDetailboekSelExpOpenstaandeForm"));
}

// Builds the page with the choices and the page with the messages. The order of the pages matters:
// showEvent goes to index 0 and Exporteer to index 1.
TExpOpenstaandeForm::TExpOpenstaandeForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Export : Documenten openstaande klanten (csv) : export"));
    SetGroup(S("Documenten openstaande klanten (csv)"));
    SetTabCaption(S("Selecties"));
    SetDefaultBrowserForm(S("ToDetailboekSelExpOpenstaandeForm"));
    // An export: it adds, changes and removes no rows.
    Screenrights::NoRecordChanges(*this);

    CDSExport = CreateClientDataSet(S(cExportProvider), S("CDSExport"));
    CDSExport->SetReadOnly(true);

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));
    auto* selecties = Named<QWidget>(S("TSSelecties"), PCMain);
    auto* form = new QFormLayout;
    EJaarVan = Edit(selecties, "EJaarVan", 4, true);
    EMaandVan = Edit(selecties, "EMaandVan", 2, true);
    form->addRow(S("Vanaf jaar en maand"), Paar(selecties, EJaarVan, EMaandVan));
    EJaarTot = Edit(selecties, "EJaarTot", 4, true);
    EMaandTot = Edit(selecties, "EMaandTot", 2, true);
    form->addRow(S("Tot met jaar en maand"), Paar(selecties, EJaarTot, EMaandTot));
    SEDetailboek = new TQumoLookupEdit(selecties);
    SEDetailboek->setObjectName(S("SEDetailboek"));
    SEDetailboek->SetRecordForm(S("TfDetailboekSCForm"));
    form->addRow(S("Detailboek"), SEDetailboek);
    // The settings keep the position in the list, and Exporteer takes position 0 as the semicolon
    // and anything else as the tab. Reordering the entries would change the meaning of stored
    // choices.
    CScheidingsteken = Keuze(selecties, "CScheidingsteken", {S("Puntkomma"), S("Tabteken")});
    form->addRow(S("Scheidingsteken"), CScheidingsteken);
    EDirectory = Edit(selecties, "EDirectory", 0, false);
    BDirectory = new QPushButton(S("..."), selecties);
    BDirectory->setObjectName(S("BDirectory"));
    connect(BDirectory, &QPushButton::clicked, this, Guarded([this] {
                const QString map = QFileDialog::getExistingDirectory(this, S("Map met export bestanden"),
                                                                      EDirectory->text());
                // A cancelled dialog returns an empty text; the folder already filled in then
                // stays.
                if (!map.isEmpty())
                    EDirectory->setText(QDir::toNativeSeparators(map));
            }));
    form->addRow(S("Map met export bestanden"), Paar(selecties, EDirectory, BDirectory));
    // Position 1, matching on the national number, is what both export passes compare with. It
    // decides what identifies the customer on a booking line and whether the second documents file
    // gets any lines.
    CTest = Keuze(selecties, "CTest", {S("1 = Zuiver op code testen"), S("2 = Op rijksregister testen")});
    form->addRow(S("Test bestaan klant"), CTest);
    EJaar = Edit(selecties, "EJaar", 4, true);
    EMaand = Edit(selecties, "EMaand", 2, true);
    form->addRow(S("Naar jaar en maand"), Paar(selecties, EJaar, EMaand));
    EKlantenrekening = Edit(selecties, "EKlantenrekening", 0, false);
    form->addRow(S("400-Rekening"), EKlantenrekening);
    EWachtrekening = Edit(selecties, "EWachtrekening", 0, false);
    form->addRow(S("499-Rekening"), EWachtrekening);
    EDagboekFactuur = Edit(selecties, "EDagboekFactuur", 0, false);
    form->addRow(S("Dagboek facturen"), EDagboekFactuur);
    EDagboekCreditnota = Edit(selecties, "EDagboekCreditnota", 0, false);
    form->addRow(S("Dagboek creditnota's"), EDagboekCreditnota);
    // Position 0 is "Ja", so renumbering is on until another choice is made or restored.
    cHernummering = Keuze(selecties, "cHernummering", {S("Ja"), S("Nee")});
    cHernummering->setToolTip(S("Hernummering documenten maar met behoud van ogm"));
    form->addRow(S("Hernummering documenten"), cHernummering);
    BExport = new QPushButton(S("E&xport"), selecties);
    BExport->setObjectName(S("BExport"));
    connect(BExport, &QPushButton::clicked, this, Guarded([this] { Exporteer(); }));
    auto* selectiesLayout = new QVBoxLayout(selecties);
    selectiesLayout->addLayout(form);
    selectiesLayout->addWidget(BExport, 0, Qt::AlignLeft);
    selectiesLayout->addStretch(1);
    PCMain->addTab(selecties, S("Selecties"));

    auto* meldingen = Named<QWidget>(S("TSMeldingen"), PCMain);
    MMeldingen = new QPlainTextEdit(meldingen);
    MMeldingen->setObjectName(S("MMeldingen"));
    MMeldingen->setReadOnly(true);
    auto* meldingenLayout = new QVBoxLayout(meldingen);
    meldingenLayout->addWidget(MMeldingen);
    PCMain->addTab(meldingen, S("Meldingen"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain);

    // The defaults, until the settings say otherwise.
    const QDate vandaag = QDate::currentDate();
    // From year 1, month 1 to year 2999, month 12 comes down to no practical limit on the period.
    EJaarVan->setText(S("1"));
    EMaandVan->setText(S("1"));
    EJaarTot->setText(S("2999"));
    EMaandTot->setText(S("12"));
    EJaar->setText(QString::number(vandaag.year()));
    EMaand->setText(QString::number(vandaag.month()));
}

void TExpOpenstaandeForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // A form gets a show event each time it appears again. Moving to the first page and field is
    // done once, so that a later return leaves the user's page and focus alone.
    if (FGetoond)
        return;
    FGetoond = true;
    PCMain->setCurrentIndex(0);
    EJaarVan->setFocus();
}

void TExpOpenstaandeForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The book field looks up in the data set of the browse itself. Exporteer reads the main group
    // from that same data set, so without a master there is neither a book to choose nor a main
    // group.
    SEDetailboek->SetLookupDataSet(master ? master->DataSet() : nullptr, S("DB_ID"), S("DB_CODE"));
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
}

// The base class writes under the `section` it is given, while the choices of this export go to
// their own fixed section. The chosen book is not among them, so it has to be picked again on a
// new screen.
void TExpOpenstaandeForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    const QString sectie = S(cSectie);
    ini.WriteString(sectie, S("JaarVan"), EJaarVan->text());
    ini.WriteString(sectie, S("MaandVan"), EMaandVan->text());
    ini.WriteString(sectie, S("JaarTot"), EJaarTot->text());
    ini.WriteString(sectie, S("MaandTot"), EMaandTot->text());
    ini.WriteInteger(sectie, S("Scheidingsteken"), CScheidingsteken->currentIndex());
    ini.WriteString(sectie, S("ExportPath"), EDirectory->text());
    ini.WriteInteger(sectie, S("Test"), CTest->currentIndex());
    ini.WriteString(sectie, S("Jaar"), EJaar->text());
    ini.WriteString(sectie, S("Maand"), EMaand->text());
    ini.WriteString(sectie, S("Klantenrekening"), EKlantenrekening->text());
    ini.WriteString(sectie, S("Wachtrekening"), EWachtrekening->text());
    ini.WriteString(sectie, S("DagboekFactuur"), EDagboekFactuur->text());
    ini.WriteString(sectie, S("DagboekCreditnota"), EDagboekCreditnota->text());
    ini.WriteInteger(sectie, S("Hernummering"), cHernummering->currentIndex());
}

// The keys must stay equal to those in DoSaveQumoFormSettings, and the fallbacks repeat the
// defaults of the constructor.
void TExpOpenstaandeForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString sectie = S(cSectie);
    const QDate vandaag = QDate::currentDate();
    EJaarVan->setText(ini.ReadString(sectie, S("JaarVan"), S("1")));
    EMaandVan->setText(ini.ReadString(sectie, S("MaandVan"), S("1")));
    EJaarTot->setText(ini.ReadString(sectie, S("JaarTot"), S("2999")));
    EMaandTot->setText(ini.ReadString(sectie, S("MaandTot"), S("12")));
    // A stored position outside the list leaves the combo box without a choice, at index -1.
    // Controleer stops the export in that case for this box and for CTest.
    CScheidingsteken->setCurrentIndex(ini.ReadInteger(sectie, S("Scheidingsteken"), 0));
    EDirectory->setText(ini.ReadString(sectie, S("ExportPath"), QString()));
    CTest->setCurrentIndex(ini.ReadInteger(sectie, S("Test"), 0));
    // Today's year and month serve just while nothing is stored. Once saved, the stored period
    // comes back even when the calendar has moved on.
    EJaar->setText(ini.ReadString(sectie, S("Jaar"), QString::number(vandaag.year())));
    EMaand->setText(ini.ReadString(sectie, S("Maand"), QString::number(vandaag.month())));
    EKlantenrekening->setText(ini.ReadString(sectie, S("Klantenrekening"), QString()));
    EWachtrekening->setText(ini.ReadString(sectie, S("Wachtrekening"), QString()));
    EDagboekFactuur->setText(ini.ReadString(sectie, S("DagboekFactuur"), QString()));
    EDagboekCreditnota->setText(ini.ReadString(sectie, S("DagboekCreditnota"), QString()));
    cHernummering->setCurrentIndex(ini.ReadInteger(sectie, S("Hernummering"), 0));
}

// Stops at the first problem, shows one message and returns false. An empty book field passes,
// since that means no choice of book.
bool TExpOpenstaandeForm::Controleer()
{
    if (EDirectory->text().trimmed().isEmpty()) {
        Qumodlg::ShowMessage(S(cGeenMap));
        EDirectory->setFocus();
        return false;
    }
    for (const QLineEdit* edit : {EJaarVan, EMaandVan, EJaarTot, EMaandTot})
        if (edit->text().trimmed().isEmpty()) {
            Qumodlg::ShowMessage(S(cVeldenInvullen));
            return false;
        }
    if (CScheidingsteken->currentIndex() < 0 || CTest->currentIndex() < 0) {
        Qumodlg::ShowMessage(S(cVeldenInvullen));
        return false;
    }
    for (const QLineEdit* edit : {EJaar, EMaand, EKlantenrekening, EWachtrekening, EDagboekFactuur, EDagboekCreditnota})
        if (edit->text().trimmed().isEmpty()) {
            Qumodlg::ShowMessage(S(cVeldenInvullen));
            return false;
        }
    // The limit of five characters counts the text as typed, spaces included, because
    // ExporteerDocumenten writes the code untrimmed. "VERK1" passes and "VERK12" is refused.
    for (QLineEdit* edit : {EDagboekFactuur, EDagboekCreditnota})
        if (edit->text().size() >= 6) {
            Qumodlg::ShowMessage(S(cLengteDagboek));
            edit->setFocus();
            return false;
        }
    return true;
}

// Checks, asks, resets, opens the query, writes the files and reports. Up to the answer on
// overwriting nothing has been changed, so leaving early keeps the earlier files and the totals of
// the previous run.
void TExpOpenstaandeForm::Exporteer()
{
    if (!Controleer())
        return;
    QString map = EDirectory->text().trimmed();
    // Both signs are tested because the browse button fills in the native separator, a backslash
    // on Windows, while a typed path may end in a slash. Qt accepts the slash added here on every
    // platform.
    if (!map.endsWith(QLatin1Char('/')) && !map.endsWith(QDir::separator()))
        map += QLatin1Char('/');
    const QString documentenNaam = map + S(cDocumenten);
    if (QFileInfo::exists(documentenNaam)
        && Qumodlg::MessageDlg(S(cOverschrijven).arg(documentenNaam), mtWarning, mbYesNo) == mrNo)
        return;

    // The same screen can export more than once. Without this reset the customers, messages and
    // totals of the previous run would end up in the next one.
    MMeldingen->clear();
    FZonderRR = false;
    FKlanten.clear();
    FKlantIndex.clear();
    FAantalDocumenten = 0;
    FAantalBoekingen = 0;
    FScheidingsteken = CScheidingsteken->currentIndex() == 0 ? S(";") : S("\t");

    // The books of the browse's main group in the chosen periods.
    int hoofdgroep = -1;
    // The main group comes from the row the browse stands on. It stays -1 when there is no open,
    // filled data set or the column is missing or null.
    if (TDataSet* boeken = SEDetailboek->LookupDataSet(); boeken && boeken->Active() && !boeken->IsEmpty())
        if (TField* veld = boeken->FindField(S("DB_MAINGROUP_FK")); veld && !veld->IsNull())
            hoofdgroep = veld->AsInteger();
    // An empty field is passed on as -1, and the same value goes into both book parameters of the
    // query.
    const qint64 boek = SEDetailboek->Text().trimmed().isEmpty() ? -1 : SEDetailboek->GetLookupID();
    {
        TCursorGuard cursor;
        CDSExport->Close();
        CDSExport->ParamByName(S("MG_ID"))->SetValue(hoofdgroep);
        // Year and month become one running month number, so that a period can be compared across
        // years: March 2024 is 2024 * 12 + 3 = 24291, and December 2024 (24300) is followed
        // directly by January 2025 (24301). Both ends must use the same sum.
        CDSExport->ParamByName(S("PerFrom"))->SetValue(Getal(EJaarVan) * 12 + Getal(EMaandVan));
        CDSExport->ParamByName(S("PerTo"))->SetValue(Getal(EJaarTot) * 12 + Getal(EMaandTot));
        CDSExport->ParamByName(S("DB_ID"))->SetValue(boek);
        CDSExport->ParamByName(S("DB_ID2"))->SetValue(boek);
        CDSExport->Open();

        QFile documenten(documentenNaam);
        QFile zonderRR(map + S(cZonderRR));
        Maak(documenten);
        // Made on every run, also when no document will go into it. It then holds just the header
        // line, and the closing message doesn't mention it.
        Maak(zonderRR);
        ExporteerDocumenten(documenten, zonderRR);
        documenten.close();
        zonderRR.close();
        QFile iden(map + S(cIden));
        Maak(iden);
        // Has to come after ExporteerDocumenten, which fills FKlanten. Iden.csv is written last
        // although it is to be imported first.
        ExporteerKlanten(iden);
        iden.close();
        CDSExport->Close();
    }

    // The message box itself is the record of whether something was reported, so this must be read
    // after both passes. When there is text, the messages page is brought forward before the
    // closing message.
    const bool meldingen = !MMeldingen->toPlainText().isEmpty();
    QString tekst = S(meldingen ? cKlaarMeldingen : cKlaar).arg(documentenNaam) + S("\r\n\r\n") + S(cOokIden)
                    + S("\r\n\r\n");
    if (FZonderRR)
        tekst += S(cTweedeBestand).arg(map + S(cZonderRR)) + S("\r\n\r\n");
    tekst += S(cTotalen).arg(FAantalDocumenten).arg(FAantalBoekingen);
    if (meldingen)
        PCMain->setCurrentIndex(1);
    Qumodlg::ShowMessage(tekst);
}

QString TExpOpenstaandeForm::Bedrag(const Currency& value) const
{
    // Works on its own settings object, so the decimal point applies to the files and messages
    // here and leaves the format used elsewhere as it is.
    TFormatSettings punt = DefaultFormatSettings();
    punt.DecimalSeparator = QLatin1Char('.');
    return Sysutils::CurrToStr(value, punt);
}

// Each field brings its own separator, the last one too, so header and data lines both end in a
// separator. Nothing in the value is altered: a separator inside it would push the later columns
// along. Free text such as names and memos therefore goes through Zuiver.
void TExpOpenstaandeForm::Veld(QString& line, const QString& value) const
{
    line += value + FScheidingsteken;
}

void TExpOpenstaandeForm::Zuiver(QString& line, const QString& value) const
{
    Omrekening::VervangScheidingsteken(line, value, FScheidingsteken);
}

void TExpOpenstaandeForm::Meld(const QString& line)
{
    MMeldingen->appendPlainText(line);
}

// Adds the customer of this row to FKlanten unless already there. A filled LL_ID makes it a pupil,
// otherwise the staff columns are read. For a customer with several documents the details of the
// first row are kept.
void TExpOpenstaandeForm::VerzamelKlant(TDataSet& rij)
{
    const QString llId = rij.FieldByName(S("LL_ID"))->AsString().trimmed();
    const bool leerling = !llId.isEmpty();
    const auto veld = [&rij, leerling](const char* l, const char* p) {
        return rij.FieldByName(S(leerling ? l : p))->AsString().trimmed();
    };
    TKlant klant;
    klant.Code = leerling ? llId : rij.FieldByName(S("PS_CODE"))->AsString().trimmed();
    klant.Soort = leerling ? S("L") : S("P");
    // The kind is part of the key, so pupil "12" and staff member "12" remain two customers. The
    // null character keeps code and kind apart.
    const QString sleutel = klant.Code + QChar(0) + klant.Soort;
    if (FKlantIndex.contains(sleutel))
        return;
    klant.Rijksregister = veld("LL_RIJKSREGISTERNR", "PS_RIJKSREGISTERNUMMER");
    klant.Naam = veld("LL_NAAM", "PS_NAAM");
    klant.Voornaam = veld("LL_VOORNAAM", "PS_VOORNAAM");
    klant.Straat = veld("LA_STRAAT", "PA_STRAAT");
    klant.Nummer = veld("LA_STRAATNR", "PA_STRAATNR");
    klant.Bus = veld("LA_STRAATBUS", "PA_STRAATBUS");
    klant.Postcode = veld("GM_POSTNUMMERL", "GM_POSTNUMMERP");
    klant.Gemeente = veld("GM_DEELGEMEENTEL", "GM_DEELGEMEENTEP");
    klant.Land = veld("LN_ISOCODEL", "LN_ISOCODEP");
    klant.Telefoon = veld("LA_TELEFOON", "PA_TELEFOON");
    klant.Email = veld("LA_EMAIL", "PA_EMAIL");
    klant.Geboortedatum = Datum(rij.FieldByName(S(leerling ? "LL_GEBOORTEDATUM" : "PS_GEBOORTEDATUM")));
    // The size before the append is the position the customer is about to get: 0 for the first, 1
    // for the next.
    FKlantIndex.insert(sleutel, FKlanten.size());
    FKlanten.append(klant);
}

// Turns each row into a customer line and a counter line for the same amount. Both files receive
// the header first, so each can be imported on its own.
void TExpOpenstaandeForm::ExporteerDocumenten(QFile& documenten, QFile& zonderRR)
{
    QString kop;
    for (const char* kolom : cDocumentKolommen)
        Veld(kop, S(kolom));
    Schrijf(documenten, kop);
    Schrijf(zonderRR, kop);

    const bool hernummeren = cHernummering->currentIndex() == 0;
    const bool opRijksregister = CTest->currentIndex() == 1;
    bool jaarOk = false;
    const qint64 jaar = EJaar->text().trimmed().toInt(&jaarOk);
    // Renumbering uses two series per target year. For 2024 the base is 2024000000, invoices run
    // from 2024000001 and credit notes from 2024100001. The sums are done in 64 bits because a
    // four-digit year such as 9999 gives a number beyond 32 bits.
    const qint64 basis = (jaarOk ? jaar : -1) * 1000000;
    qint64 volgendeFactuur = basis + 1;
    qint64 volgendeCreditnota = basis + 100001;

    TDataSet& rij = *CDSExport;
    for (rij.First(); !rij.Eof(); rij.Next()) {
        const auto tekst = [&rij](const char* naam) { return rij.FieldByName(S(naam))->AsString(); };
        const bool creditnota = tekst("TYPEDETAILBOEK").trimmed() == QLatin1String("6");
        Currency totaal = rij.FieldByName(S("CD_SUMTOTAL"))->AsCurrency();
        Currency betaald = rij.FieldByName(S("BETAALD"))->AsCurrency();
        // The sign is turned so that the same subtraction serves both kinds: a credit note held as
        // -100 with -30 paid becomes 100 - 30 = 70 open. From here on a negative result means more
        // was paid than the document asked.
        if (creditnota) {
            totaal = -totaal;
            betaald = -betaald;
        }
        Currency open = totaal - betaald;
        // An invoice of 100 with 120 paid gives -20. When the documents keep their own numbers it
        // is reported and left out; with renumbering it goes on and is turned round below.
        if (open < Currency() && !hernummeren) {
            const QString document =
                tekst("DB_CODE").trimmed() + S(" (") + tekst("TYPEDETAILBOEK") + S(") ")
                + Omrekening::PeriodeNaarTekst(rij.FieldByName(S("CD_YEAR"))->AsInteger(),
                                               rij.FieldByName(S("CD_MONTH"))->AsInteger())
                + S(" ") + tekst("CD_DOCUMENT") + S(" ") + tekst("LL_NAAM") + tekst("PS_NAAM") + S(" ")
                + tekst("LL_VOORNAAM") + tekst("PS_VOORNAAM") + S(" (") + tekst("LL_ID").trimmed()
                + tekst("PS_CODE").trimmed() + S(")");
            // One call fills in all three values together, so a percent sign with a digit in a
            // customer's name is not taken for a placeholder. The amounts appear after the sign
            // change for credit notes.
            Meld(S(cTeVeelBetaald).arg(document, Bedrag(totaal), Bedrag(betaald)));
            continue;
        }
        // Placed after the skip above, so a customer whose documents were all left out doesn't
        // appear in Iden.csv, and the document count covers just what is written.
        VerzamelKlant(rij);
        ++FAantalDocumenten;
        QString dagboekType = creditnota ? S("VNC") : S("VFA");
        QString teken = creditnota ? S("C") : S("D");
        // The overpaid document changes into its opposite: the invoice with -20 open becomes a VNC
        // of 20 with sign "C". The amount is positive again, and the journal and number that
        // follow are chosen from the new type, so this has to come before them.
        if (open < Currency()) {
            open = -open;
            teken = teken == QLatin1String("D") ? S("C") : S("D");
            dagboekType = creditnota ? S("VFA") : S("VNC");
        }
        // The counter line has the opposite sign for the same amount, which makes the two lines
        // balance.
        const QString tegenTeken = teken == QLatin1String("D") ? S("C") : S("D");
        QString nummer = tekst("CD_DOCUMENT");
        // Just the series of the document's final type moves on, so each series stays without
        // gaps. The CD_OGM columns still carry the original reference.
        if (hernummeren)
            nummer = QString::number(dagboekType == QLatin1String("VFA") ? volgendeFactuur++ : volgendeCreditnota++);
        const QString dagboek = dagboekType == QLatin1String("VFA") ? EDagboekFactuur->text() : EDagboekCreditnota->text();

        const bool leerling = !tekst("LL_ID").trimmed().isEmpty();
        const QString code = leerling ? tekst("LL_ID") : tekst("PS_CODE");
        const QString rijksregister =
            (leerling ? tekst("LL_RIJKSREGISTERNR") : tekst("PS_RIJKSREGISTERNUMMER")).trimmed();
        const bool zonderNummer =
            tekst("LL_RIJKSREGISTERNR").trimmed().isEmpty() && tekst("PS_RIJKSREGISTERNUMMER").trimmed().isEmpty();

        // Builds either line of the booking. The first 14 columns are the same for both, which
        // lets them share one document; the rest depends on `klantregel`.
        const auto regel = [&](bool klantregel) {
            QString line;
            Veld(line, dagboek);
            Veld(line, dagboekType);
            Veld(line, dagboek);
            Veld(line, EKlantenrekening->text());
            Veld(line, EJaar->text());
            Veld(line, EMaand->text());
            Veld(line, nummer);
            Veld(line, Datum(rij.FieldByName(S("CD_DATE"))));
            Veld(line, Datum(rij.FieldByName(S("CD_DUEDATE"))));
            Veld(line, Bedrag(open));
            Veld(line, S("+"));
            Zuiver(line, S("+") + tekst("CD_OGM"));
            Zuiver(line, tekst("CD_MEMO"));
            Veld(line, tekst("CD_OGM").trimmed());
            if (klantregel) {
                Veld(line, EKlantenrekening->text().trimmed());
                Veld(line, S(cTypeIden));
                // When matching on the national number, "xxx" stands in for a missing one, to be
                // replaced by hand before the import. When matching on code, a missing number
                // makes no difference here. The code itself goes into the last column of the
                // customer line in both cases.
                if (opRijksregister)
                    Veld(line, zonderNummer ? S("xxx") : rijksregister);
                else
                    Zuiver(line, code);
            } else {
                // The counter line has no customer, but its two customer columns are written empty
                // so that the amounts stay under their headings.
                Veld(line, EWachtrekening->text());
                Veld(line, QString());
                Veld(line, QString());
            }
            Veld(line, S("0"));
            Veld(line, klantregel ? S("C") : S("M"));
            Veld(line, klantregel ? teken : tegenTeken);
            Veld(line, Bedrag(open));
            Veld(line, S("EUR"));
            Veld(line, S("1"));
            Veld(line, Bedrag(open));
            Veld(line, klantregel ? code : QString());
            return line;
        };
        // The file is chosen once per document, so its two lines stay together and each file
        // balances by itself.
        QFile& doel = opRijksregister && zonderNummer ? zonderRR : documenten;
        Schrijf(doel, regel(true));
        Schrijf(doel, regel(false));
        FAantalBoekingen += 2;
    }
}

// Writes one line per gathered customer, in the order in which their first document came by. It
// needs no query rows, just the list.
void TExpOpenstaandeForm::ExporteerKlanten(QFile& iden)
{
    QString kop;
    for (const char* kolom : cIdenKolommen)
        Veld(kop, S(kolom));
    Schrijf(iden, kop);
    const bool opRijksregister = CTest->currentIndex() == 1;
    for (const TKlant& klant : std::as_const(FKlanten)) {
        QString line;
        Veld(line, klant.Code);
        Zuiver(line, klant.Naam);
        Zuiver(line, klant.Voornaam);
        Veld(line, klant.Rijksregister);
        Veld(line, S(cTypeIden));
        Veld(line, klant.Geboortedatum);
        // The date of birth is written twice, for #VrijeDatum4 and then for #Geboortedatum.
        Veld(line, klant.Geboortedatum);
        Veld(line, klant.Soort);
        Veld(line, S("1"));
        Veld(line, S("O"));
        for (const QString& waarde :
             {klant.Naam, klant.Voornaam, klant.Straat, klant.Nummer, klant.Bus, klant.Postcode, klant.Gemeente})
            Zuiver(line, waarde);
        Veld(line, klant.Land);
        Veld(line, S("N"));
        Veld(line, S("1"));
        Veld(line, S("O"));
        // Name and first name come back a third time, now as the contact of the telephone entry.
        for (const QString& waarde : {klant.Naam, klant.Voornaam, klant.Telefoon, klant.Email})
            Zuiver(line, waarde);
        Schrijf(iden, line);
        // A missing national number is reported with either test. FZonderRR is set just when
        // matching on that number, since only then were documents put in the second file, and it
        // makes Exporteer explain what to do with it.
        if (klant.Rijksregister.isEmpty()) {
            Meld(S(cGeenRijksregister).arg(klant.Naam + S(" ") + klant.Voornaam, klant.Code));
            if (opRijksregister)
                FZonderRR = true;
        }
    }
}
