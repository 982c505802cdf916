/*
 * Books payments through linked screens: the periods of a detail book, the documents of a period,
 * one document, and its lines; a last screen shows the payments of one invoice. The first two pass
 * a TDocumentDoorgave down the chain with the book's values and pointers to their open lists,
 * which lets the fiche update those lists after a save. The fiche works out whether the period is
 * closed and pushes that with its document set to the lines screen through ZetVariabelen. There,
 * invoices found by number, by the search dialog or among the open ones become payment lines.
 */
#include "payments/Frmfin.h"

#include "Screenrights.h"
#include "payments/Identificatieselectie.h"

#include "Ficheoverzicht.h"
#include "documents/Documentperiode.h"
#include "Veldrijen.h"
#include "books/Boekafsluiting.h"
#include "reminders/Frmzoekfactuur.h"

#include "checks/Omrekening.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "Adminprefs.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Selectitemform.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabWidget>
#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cPeriodesProvider = "DSPDetailPer9";
constexpr auto cDocumentenProvider = "DSPDetailDoc9";
constexpr auto cDocumentProvider = "DSPCommDocFin";
constexpr auto cLijnenProvider = "DSPCommDetFin";
constexpr auto cLaatsteProvider = "DSPFinLast";
constexpr auto cSlotProvider = "DSPDetailbookClosed";
constexpr auto cOpenProvider = "DSPDDocOpen";
constexpr auto cZoekProvider = "DSPZoekFactuur";
constexpr auto cGekozenProvider = "DSPZoekFactuur4";
constexpr auto cFactuurProvider = "DSPDSelInvoice";
constexpr auto cFicheProvider = "DSPFicheIdenF";
constexpr auto cLoopbaanProvider = "DSPDLoopbaan";
constexpr auto cKlasgroepProvider = "DSPDKlasgroep";
constexpr auto cSchooljaarProvider = "DSPSchooljaarId";
constexpr auto cBetalingenProvider = "DSPPaymDetailInv";
constexpr auto cCodesProvider = "ParmDropDown";
constexpr auto cLinkDocumenten = "Documenten";
constexpr auto cLinkFiche = "Fiche";
constexpr auto cLinkDetail = "Detail";
constexpr auto cVergrendeld = "Deze periode is niet meer toegankelijk";
constexpr auto cAfgesloten = "Periode afgesloten";
constexpr int cJobZoekFactuur = 270;
// Number of empty values showEvent of the lines screen puts in FJobData.
constexpr int cJobWaarden = 22;
// Sections for positive, negative and zero amounts: 12.5 shows as 12.50, -12.5 as -12.50 and 0 as
// 0.
constexpr auto cBedragFormaat = "0.00;'-'0.00;0";

// Leaves the cursor alone when the set is sorted on an index, because the last row is then no
// longer the last one the provider delivered.
void NaarLaatste(TDataSet& dataSet)
{
    if (dataSet.IndexFieldNames().isEmpty())
        dataSet.Last();
}

// Gives an empty string for a missing, closed or empty set and for an unknown field, so callers
// need no checks of their own. Most of them turn that empty string into -1 or 0 before it goes
// into a parameter.
QString Waarde(TDataSet* dataSet, const char* field)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return {};
    TField* veld = dataSet->FindField(S(field));
    return veld ? veld->AsString() : QString();
}

QString Vandaag()
{
    return QDate::currentDate().toString(S("dd/MM/yyyy"));
}

// Replaces each straight apostrophe by the accent character U+00B4, so the title in the print
// parameters holds no quote. The text keeps its length.
QString ZonderQuote(QString tekst)
{
    tekst.replace(QLatin1Char('\''), QChar(0x00B4));
    return tekst;
}

// The reports of a period and of a document: their names and templates.
void PeriodeRapporten(TQumoDBForm& form, bool document)
{
    // Both kinds of screen use the same three templates; only the first two names differ. The
    // chosen name comes back in DoBeforePrint and ends up as the printed title.
    form.AddReportDef(document ? S("Totaal uittreksel") : S("Totaal per uittreksel"),
                      S("TotaalPerUittrekselQumoad.arf"), true);
    form.AddReportDef(document ? S("Totaal uittreksel gedetailleerd") : S("Totaal per uittreksel gedetailleerd"),
                      S("DetailPerUittrekselQumoAd.arf"));
    form.AddReportDef(S("Betalingen na te zien"), S("PerUittrekselBnkrek.arf"));
}

// The lines of a period (document -1) or of one document, for the list
// reports of the period and document screens.
void OpenRapport(TQumoClientDataSet& rapport, const QString& document)
{
    // Closed first so that Open reads with the new parameters. PD_ID and PD_ID2 both take the same
    // id: "1234" sets both to 1234, an empty text sets both to -1.
    rapport.Close();
    const qint64 id = document.isEmpty() ? -1 : document.toLongLong();
    rapport.ParamByName(S("PD_ID"))->SetValue(id);
    rapport.ParamByName(S("PD_ID2"))->SetValue(id);
    rapport.Open();
    rapport.SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"PDD_LOCALAMOUNT", "Bedrag"},
                              {"PDD_DESCRIPTION", "Omschrijving"}, {"PDD_DATEVALUTA", "Valutadatum"}});
    rapport.HideFields({"PDD_ID", "PDD_PAYMDOCUMENT_FK", "PDD_IDEN_FK", "PDD_TYPEIDEN", "PDD_INVOICE_FK",
                        "PDD_PAYMENT_FKP", "PDD_CHANGEDBY", "PDD_CHANGEDON", "IDCODE"});
}

} // namespace

namespace Betalingregels {

// A last number 41 gives 42. Without a last row the answer is 1 and the second argument is
// ignored, so the caller may pass whatever an empty set returns.
qint64 VolgendNummer(bool heeftLaatste, qint64 laatste)
{
    return heeftLaatste ? laatste + 1 : 1;
}

// Accepts plain digits 0 to 9 only, with blanks around them: " 00123 " gives "00123" with its
// zeros, while "12a", "-5" and an empty text give an empty string. HaalFactuur reads that empty
// string as "not a number" and opens the search dialog.
QString Factuurnummer(const QString& tekst)
{
    const QString getrimd = tekst.trimmed();
    if (getrimd.isEmpty())
        return {};
    for (const QChar c : getrimd)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    return getrimd;
}

QString MeerdereVraag(const QString& boek, int jaar, int maand, qint64 document, const QString& naam,
                      const QString& voornaam)
{
    // The month is padded to two digits: book "F1", year 2024, month 3 and document 15 give "F1
    // 2024-03 15", followed by the name and first name.
    const QString omschrijving = boek + S(" ") + QString::number(jaar) + S("-")
                                 + QString::number(maand).rightJustified(2, QLatin1Char('0')) + S(" ")
                                 + QString::number(document) + S(" ") + naam + S(" ") + voornaam;
    return S("Er zijn meerdere documenten gevonden met een zelfde factuurnummer. \r\n\r\nWenst u het document %1 ?")
        .arg(omschrijving);
}

} // namespace Betalingregels

// --- periods

ToDPer9Form::ToDPer9Form(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Per betaling : periodes"));
    SetTabCaption(S("Periodes"));
    SetGroup(S("Per betaling"));
    CDSPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    CDSPeriodes->SetReadOnly(true);
    CDSPeriodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PD_YEAR", "Jaar"}, {"PD_MONTH", "Maand"}});
        dataSet.HideFields({"PD_DETAILBOOK_FK", "DB_CODE", "DB_DESCRIPTION"});
        NaarLaatste(dataSet);
    };
    GRPeriodes = Ficheoverzicht::Lijst(*this, CDSPeriodes, S("GRPeriodes"));
    // The periods follow the DB_ID of the book list above this screen.
    SetMasterKey(CDSPeriodes, S("DB_ID"));
    SetStatusFields({S("DB_CODE"), S("DB_DESCRIPTION"), S("PD_YEAR"), S("PD_MONTH")});
    // Created on the provider of the lines, but DoBeforePrint switches it to the provider of the
    // documents before a print.
    CDSRapport = CreateClientDataSet(S(cLijnenProvider), S("CDSRapport"));
    CDSRapport->SetReadOnly(true);
    AddFormLink(S(cLinkDocumenten), S("&Documenten"), S("ToDFinForm"), true);
    PeriodeRapporten(*this, false);
    // "Vastgestelde rechten" (Vastgesteldrechtbetaling.arf) is switched off
    // for this screen: it is not offered.
}

// Has to be called before the screen is shown if OpenAutomatisch is to have effect, since
// showEvent reads the flag and then clears it.
void ToDPer9Form::ZetDetailboekWaarden(const TDetailboekDoorgave& waarden)
{
    FWaarden = waarden;
}

void ToDPer9Form::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (!CDSPeriodes->Active())
        return;
    NaarLaatste(*CDSPeriodes);
    // The flag is still set while the link opens, so DoCreateLinkForm can hand it on and the
    // documents screen opens its fiche in turn. An empty period list opens nothing.
    if (FWaarden.OpenAutomatisch && !CDSPeriodes->IsEmpty())
        OpenFormLink(S(cLinkDocumenten));
    // Cleared whether or not a link was opened, so showing the screen again later does not jump
    // ahead a second time.
    FWaarden.OpenAutomatisch = false;
}

void ToDPer9Form::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // Only screens that implement IDocumentKeten take part in the chain; another linked form gets
    // nothing extra.
    if (auto* keten = dynamic_cast<IDocumentKeten*>(&form)) {
        TDocumentDoorgave waarden;
        waarden.Boek = FWaarden;
        // A pointer to the live list, not a copy: the fiche later refreshes it and moves its row
        // when a document lands in another period.
        waarden.DataPer = CDSPeriodes;
        keten->ZetDocumentWaarden(waarden);
    }
    // Cleared after the copy was handed over, so the next screen still receives the original value
    // while a later link from here does not.
    FWaarden.OpenAutomatisch = false;
}

bool ToDPer9Form::DoBeforePrint(const QString& reportName)
{
    // Kept for DoOnGetPrintParams, which puts it in the title; this method therefore has to run
    // first.
    FRapport = reportName;
    CDSRapport->Close();
    CDSRapport->SetProvName(S(cDocumentenProvider));
    for (const char* name : {"PD_DETAILBOOK_FK", "PD_YEAR", "PD_MONTH"}) {
        // Without a current period all three parameters become -1.
        const QString waarde = Waarde(CDSPeriodes, name);
        CDSRapport->ParamByName(S(name))->SetValue(waarde.isEmpty() ? -1 : waarde.toLongLong());
    }
    CDSRapport->Open();
    CDSRapport->SetDisplayLabels({{"PD_DOCUMENT", "Document"}, {"PD_DATE", "Datum"},
                                  {"PD_DESCRIPTION", "Externe referentie"}});
    CDSRapport->HideFields({"PD_ID", "PD_YEAR", "PD_MONTH", "DB_CODE", "DB_DESCRIPTION", "DB_IDBESTAAND"});
    return TQumoDBForm::DoBeforePrint(reportName);
}

TDataSet* ToDPer9Form::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSRapport;
}

void ToDPer9Form::DoOnGetPrintParams(QStringList& params)
{
    params << S("Datum=") + Vandaag();
    params << S("Titel=") + ZonderQuote(FRapport);
    // The period report is not limited to one document, hence the fixed -1 for PD_ID and PD_ID2
    // below. A missing book also becomes -1, but a missing year or month stays an empty value.
    const QString boek = Waarde(CDSPeriodes, "PD_DETAILBOOK_FK");
    params << S("DB_ID=") + (boek.isEmpty() ? S("-1") : boek);
    params << S("PD_Year=") + Waarde(CDSPeriodes, "PD_YEAR");
    params << S("PD_Month=") + Waarde(CDSPeriodes, "PD_MONTH");
    params << S("PD_ID=-1") << S("PD_ID2=-1");
    // Last, so the screen's own hook sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- documents of a period

ToDFinForm::ToDFinForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Per betaling : documenten"));
    SetTabCaption(S("Documenten"));
    SetGroup(S("Per betaling"));
    CDSDocumenten = CreateClientDataSet(S(cDocumentenProvider), S("CDSDocumenten"));
    CDSDocumenten->SetIDField(S("PD_ID"));
    CDSDocumenten->SetReadOnly(true);
    CDSDocumenten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PD_DOCUMENT", "Document"},
                                  {"PD_DATE", "Datum"},
                                  {"PD_DESCRIPTION", "Externe referentie"}});
        dataSet.HideFields({"PD_ID", "PD_YEAR", "PD_MONTH", "DB_CODE", "DB_DESCRIPTION", "DB_IDBESTAAND"});
        NaarLaatste(dataSet);
    };
    GRDocumenten = Ficheoverzicht::Lijst(*this, CDSDocumenten, S("GRDocumenten"));
    // All three fields together identify the period row above, so moving to another month reads
    // other documents.
    SetMasterKey(CDSDocumenten, S("PD_DETAILBOOK_FK;PD_YEAR;PD_MONTH"));
    SetStatusFields({S("DB_CODE"), S("PD_YEAR"), S("PD_MONTH"), S("PD_DOCUMENT")});
    CDSRapport = CreateClientDataSet(S(cLijnenProvider), S("CDSRapport"));
    CDSRapport->SetReadOnly(true);
    AddFormLink(S(cLinkFiche), S("&Fiche"), S("TfDFinForm"), true);
    PeriodeRapporten(*this, true);
}

void ToDFinForm::ZetDocumentWaarden(const TDocumentDoorgave& waarden)
{
    FWaarden = waarden;
}

void ToDFinForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (!CDSDocumenten->Active())
        return;
    // Runs again here because the form can be shown again with its list already open, when
    // AfterOpen does not fire.
    NaarLaatste(*CDSDocumenten);
    // The fiche opens on an empty list too: a new document is entered there.
    if (FWaarden.Boek.OpenAutomatisch)
        OpenFormLink(S(cLinkFiche));
    FWaarden.Boek.OpenAutomatisch = false;
}

void ToDFinForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (auto* keten = dynamic_cast<IDocumentKeten*>(&form)) {
        // Starts from the values received from the periods screen, so its period list and book
        // settings travel on; only the document list is added.
        TDocumentDoorgave waarden = FWaarden;
        waarden.DataDocs = CDSDocumenten;
        // The fiche is the last step of the automatic opening, so the flag stops here.
        waarden.Boek.OpenAutomatisch = false;
        keten->ZetDocumentWaarden(waarden);
    }
    FWaarden.Boek.OpenAutomatisch = false;
}

bool ToDFinForm::DoBeforePrint(const QString& reportName)
{
    FRapport = reportName;
    // An empty document list gives an empty id, which OpenRapport turns into -1.
    OpenRapport(*CDSRapport, Waarde(CDSDocumenten, "PD_ID"));
    return TQumoDBForm::DoBeforePrint(reportName);
}

TDataSet* ToDFinForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSRapport;
}

void ToDFinForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("Datum=") + Vandaag();
    params << S("Titel=") + ZonderQuote(FRapport);
    // The book comes from DB_IDBESTAAND in this list, whereas the periods and the fiche take it
    // from PD_DETAILBOOK_FK.
    const QString boek = Waarde(CDSDocumenten, "DB_IDBESTAAND");
    params << S("DB_ID=") + (boek.isEmpty() ? S("-1") : boek);
    params << S("PD_Year=") + Waarde(CDSDocumenten, "PD_YEAR");
    params << S("PD_Month=") + Waarde(CDSDocumenten, "PD_MONTH");
    const QString id = Waarde(CDSDocumenten, "PD_ID");
    params << S("PD_ID=") + (id.isEmpty() ? S("-1") : id) << S("PD_ID2=") + (id.isEmpty() ? S("-1") : id);
    // Last, so the screen's own hook sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- one payment document

TfDFinForm::TfDFinForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Per betaling : fiche"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Per betaling"));
    SetDefaultBrowserForm(S("ToDFinForm"));
    CDSLaatste = CreateClientDataSet(S(cLaatsteProvider), S("CDSLaatste"));
    CDSLaatste->SetReadOnly(true);
    CDSSlot = CreateClientDataSet(S(cSlotProvider), S("CDSSlot"));
    CDSSlot->SetReadOnly(true);
    CDSRapport = CreateClientDataSet(S(cLijnenProvider), S("CDSRapport"));
    CDSRapport->SetReadOnly(true);
    CDSDocument = CreateClientDataSet(S(cDocumentProvider), S("CDSDocument"));
    CDSDocument->SetIDField(S("PD_ID"));
    // The closed state and the lines screen depend on the current document, so both are brought up
    // to date after opening and again after each move to another row.
    CDSDocument->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PD_YEAR", "Jaar en maand"},
                                  {"PD_DOCUMENT", "Document"},
                                  {"PD_DATE", "Datum"},
                                  {"PD_DESCRIPTION", "Externe referentie"},
                                  {"PD_MEMO", "Memo"}});
        WerkStatusBij();
        if (FDetail)
            BDetailsWaardes(*FDetail);
    };
    CDSDocument->AfterScroll = [this](TDataSet&) {
        WerkStatusBij();
        if (FDetail)
            BDetailsWaardes(*FDetail);
    };
    CDSDocument->OnNewRecord = [this](TDataSet& dataSet) { NieuwRecord(dataSet); };
    CDSDocument->BeforePost = [this](TDataSet& dataSet) { VoorBewaren(dataSet); };
    // At this point the set is still in browse state, which Afgesloten needs to give a real
    // answer. The hooks on the data set also stop changes that do not pass through the record
    // actions governed by OnCanEdit and OnCanDelete.
    CDSDocument->BeforeEdit = [this](TDataSet&) {
        if (Afgesloten())
            Qumoutils::RaiseClientError(S(cVergrendeld));
    };
    CDSDocument->BeforeDelete = [this](TDataSet&) {
        if (Afgesloten())
            Qumoutils::RaiseClientError(S(cVergrendeld));
    };
    CDSDocument->AfterPost = [this](TDataSet& dataSet) { NaBewaren(dataSet); };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSDocument, S("PD_ID"));
    // There is no such rule for inserting: a new document may be started from a closed period, and
    // VoorBewaren judges the period it finally carries.
    OnCanEdit = [this](TQumoDBForm&) { return !Afgesloten(); };
    OnCanDelete = [this](TQumoDBForm&) { return !Afgesloten(); };
    AddFormLink(S(cLinkDetail), S("&Detail"), S("TfDFinDetForm"), true);
    PeriodeRapporten(*this, true);

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    // The lines of the document: the step a user takes to book a payment,
    // so it stands on the screen; a document being typed is saved first.
    ADetail = new QAction(S("&Detail"), this);
    ADetail->setObjectName(S("ADetail"));
    // Lines refer to their document by PD_ID, so the document has to be stored before the lines
    // screen opens. If Post raises, OpenFormLink is not reached.
    connect(ADetail, &QAction::triggered, this, Guarded([this] {
        if (CDSDocument->State() == dsInsert || CDSDocument->State() == dsEdit)
            CDSDocument->Post();
        OpenFormLink(S(cLinkDetail));
    }));
    tools->addSeparator();
    tools->addAction(ADetail);
    // Starting or ending an edit does not move the row, so the status and the Detail button are
    // also refreshed on a change of state.
    source->OnStateChange = [this](TDataSource&) { WerkStatusBij(); };
    auto* form = new QFormLayout;
    const auto rij = [this, form](QWidget* editor, const char* field) {
        Veldrijen::Rij(*form, this, MainDataSource(), field, editor);
    };
    QWidget* periodeRij = Documentperiode::Rij(this, source, "PD_YEAR", "PD_MONTH", EDJaar, EDMaand);
    rij(periodeRij, "PD_YEAR");
    EDDocument = new TQumoDBEdit(this);
    EDDocument->setObjectName(S("EDDocument"));
    EDDocument->Bind(source, S("PD_DOCUMENT"));
    rij(EDDocument, "PD_DOCUMENT");
    EDDatum = new TQumoDBDateEdit(this);
    EDDatum->setObjectName(S("EDDatum"));
    EDDatum->Bind(source, S("PD_DATE"));
    connect(EDDatum, &QLineEdit::editingFinished, this, Guarded([this] { DatumVerlaten(); }));
    LBStatus = new QLabel(this);
    LBStatus->setObjectName(S("LBStatus"));
    auto* datum = new QHBoxLayout;
    datum->setContentsMargins(0, 0, 0, 0);
    datum->addWidget(EDDatum);
    datum->addWidget(LBStatus, 1);
    auto* datumRij = new QWidget(this);
    datumRij->setLayout(datum);
    rij(datumRij, "PD_DATE");
    EDOmschrijving = new TQumoDBEdit(this);
    EDOmschrijving->setObjectName(S("EDOmschrijving"));
    EDOmschrijving->Bind(source, S("PD_DESCRIPTION"));
    rij(EDOmschrijving, "PD_DESCRIPTION");
    MEMemo = new TQumoDBMemo(this);
    MEMemo->setObjectName(S("MEMemo"));
    MEMemo->Bind(source, S("PD_MEMO"));
    rij(MEMemo, "PD_MEMO");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(form, 1);
}

void TfDFinForm::ZetDocumentWaarden(const TDocumentDoorgave& waarden)
{
    FWaarden = waarden;
}

void TfDFinForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    WerkStatusBij();
}

void TfDFinForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    WerkStatusBij();
}

// Keeps the closing data of one book in FAfsluiting and reads again only when another book is
// asked for. FAfsluitingBoek is set after the read, so a read that raises is tried again on the
// next call.
void TfDFinForm::LeesAfsluiting(qint64 boek)
{
    if (boek == FAfsluitingBoek)
        return;
    FAfsluiting = Boekafsluiting::VanBoek(*CDSSlot, boek);
    FAfsluitingBoek = boek;
}

bool TfDFinForm::Afgesloten()
{
    // Answers only for a stored document at rest. During an edit or insert the result is false,
    // because year and month may be changing; VoorBewaren does the check on the values to be
    // saved.
    if (!CDSDocument->Active() || CDSDocument->IsEmpty() || CDSDocument->State() != dsBrowse)
        return false;
    LeesAfsluiting(CDSDocument->FieldByName(S("PD_DETAILBOOK_FK"))->AsLargeInt());
    return Documentregels::IsAfgesloten(CDSDocument->FieldByName(S("PD_YEAR"))->AsInteger(),
                                        CDSDocument->FieldByName(S("PD_MONTH"))->AsInteger(), FAfsluiting);
}

void TfDFinForm::WerkStatusBij()
{
    // The label is made late in the constructor, after ADetail. Data set hooks that fire before
    // that find it null and stop here, so the button below exists whenever this line is passed.
    if (!LBStatus)
        return;
    const bool vast = Afgesloten();
    LBStatus->setText(vast ? S(cAfgesloten) : QString());
    // A document being typed counts too, even if the set holds no stored row yet, because the
    // button saves it before it opens the lines.
    ADetail->setEnabled(CDSDocument->Active()
                        && (!CDSDocument->IsEmpty() || CDSDocument->State() == dsInsert
                            || CDSDocument->State() == dsEdit));
    UpdateRecordActions();
}

void TfDFinForm::BDetailsWaardes(TfDFinDetForm& detail)
{
    // A book without a type is treated as type "9".
    const QString type = !FWaarden.Boek.TypeDetailboek.isEmpty() ? FWaarden.Boek.TypeDetailboek : S("9");
    // The closed state goes over as a plain value, not as a live link. That is why this has to be
    // called again each time the document set opens or moves.
    detail.ZetVariabelen(type, CDSDocument, Afgesloten(), FWaarden.Boek.Snelingave, FWaarden.Boek.UseTargetGroupAR,
                         FWaarden.Boek.UseTargetGroupIG);
}

// Fills a new document with book, period, number and date. The period comes from the lists above,
// otherwise from today. An Exception while looking up the book or the number is shown and the new
// record goes on with what is known.
void TfDFinForm::NieuwRecord(TDataSet& dataSet)
{
    int jaar = 0;
    int maand = 0;
    qint64 boek = -1;
    try {
        // Up the chain: the period from the lists, the book from the first
        // row that has DB_ID.
        for (TDataSet* lijst : {static_cast<TDataSet*>(FWaarden.DataDocs), static_cast<TDataSet*>(FWaarden.DataPer)}) {
            // There is no break, so the last filled list wins: a period from DataPer replaces the
            // one from DataDocs. An empty documents list, as in a month without documents,
            // therefore does no harm.
            if (!lijst || !lijst->Active() || lijst->IsEmpty() || !lijst->FindField(S("PD_MONTH")))
                continue;
            jaar = lijst->FieldByName(S("PD_YEAR"))->AsInteger();
            maand = lijst->FieldByName(S("PD_MONTH"))->AsInteger();
        }
        // Only when neither list gave a year is the period searched in the chain of browsers above
        // this screen.
        if (jaar <= 0 && MasterBrowserSource()) {
            if (TDataSource* bron = FindDataSourceWithField(MasterBrowserSource(), S("PD_MONTH")); bron && bron->DataSet()
                && bron->DataSet()->Active() && !bron->DataSet()->IsEmpty()) {
                jaar = bron->DataSet()->FieldByName(S("PD_YEAR"))->AsInteger();
                maand = bron->DataSet()->FieldByName(S("PD_MONTH"))->AsInteger();
            }
        }
        TDataSource* boekBron = MasterBrowserSource() ? FindDataSourceWithField(MasterBrowserSource(), S("DB_ID")) : nullptr;
        const QString id = boekBron ? Waarde(boekBron->DataSet(), "DB_ID") : QString();
        // DB_ID from the chain goes first, then the book of the period list; if both are missing,
        // -1 is stored.
        if (!id.isEmpty())
            boek = id.toLongLong();
        else if (FWaarden.DataPer && FWaarden.DataPer->Active() && !FWaarden.DataPer->IsEmpty())
            boek = FWaarden.DataPer->FieldByName(S("PD_DETAILBOOK_FK"))->AsLargeInt();
        dataSet.FieldByName(S("PD_DETAILBOOK_FK"))->SetValue(boek);
    } catch (const Exception& e) {
        Qumodlg::ShowMessage(e.Message());
    }
    try {
        // The number starts at 1 and stays so when no period was found or the lookup fails.
        // Otherwise the last number of this book, year and month is raised: after 17 comes 18, and
        // in an empty period the first is 1.
        dataSet.FieldByName(S("PD_DOCUMENT"))->SetValue(1);
        if (jaar > 0) {
            CDSLaatste->Close();
            CDSLaatste->ParamByName(S("DB_ID"))->SetValue(boek);
            CDSLaatste->ParamByName(S("PD_YEAR"))->SetValue(jaar);
            CDSLaatste->ParamByName(S("PD_MONTH"))->SetValue(maand);
            CDSLaatste->Open();
            dataSet.FieldByName(S("PD_DOCUMENT"))->SetValue(Betalingregels::VolgendNummer(
                !CDSLaatste->IsEmpty(), CDSLaatste->FieldByName(S("PD_DOCUMENT"))->AsLargeInt()));
        }
    } catch (const Exception& e) {
        Qumodlg::ShowMessage(e.Message());
    }
    const QDate vandaag = QDate::currentDate();
    // The number above was looked up only for a period taken from the lists; this fallback to the
    // current month comes afterwards.
    if (jaar <= 0) {
        jaar = vandaag.year();
        maand = vandaag.month();
    }
    // The current month gets today's date, another period goes through LaatsteDag. Day 28 is
    // passed because every month has it: period 2024-4 passes 28/04/2024, and February is valid in
    // every year.
    const QDate datum = jaar == vandaag.year() && maand == vandaag.month() ? vandaag
                                                                           : Omrekening::LaatsteDag(QDate(jaar, maand, 28));
    dataSet.FieldByName(S("PD_DATE"))->SetValue(datum);
    dataSet.FieldByName(S("PD_YEAR"))->SetValue(jaar);
    dataSet.FieldByName(S("PD_MONTH"))->SetValue(maand);
}

// Judges the book, year and month as they will be saved, not as they were when editing began. This
// catches an open document that is moved into a closed period as well as a new one entered there.
void TfDFinForm::VoorBewaren(TDataSet& dataSet)
{
    LeesAfsluiting(dataSet.FieldByName(S("PD_DETAILBOOK_FK"))->AsLargeInt());
    if (Documentregels::IsAfgesloten(dataSet.FieldByName(S("PD_YEAR"))->AsInteger(),
                                     dataSet.FieldByName(S("PD_MONTH"))->AsInteger(), FAfsluiting))
        Qumoutils::RaiseClientError(S(cVergrendeld));
}

// Makes the lists above follow the saved document. Nothing moves if the period list already stands
// on its year and month; when the list stands on April and the document was saved in May, the list
// is refreshed and set on May.
void TfDFinForm::NaBewaren(TDataSet& dataSet)
{
    FNieuwDocument = dataSet.FieldByName(S("PD_ID"))->AsLargeInt();
    WerkStatusBij();
    TQumoClientDataSet* periodes = FWaarden.DataPer;
    if (!periodes || !periodes->Active())
        return;
    const int jaar = dataSet.FieldByName(S("PD_YEAR"))->AsInteger();
    const int maand = dataSet.FieldByName(S("PD_MONTH"))->AsInteger();
    // Year, month and id are copied to locals before the Refresh, so moving the rows above cannot
    // change what is looked for afterwards.
    const qint64 id = dataSet.FieldByName(S("PD_ID"))->AsLargeInt();
    if (!periodes->IsEmpty() && periodes->FieldByName(S("PD_YEAR"))->AsInteger() == jaar
        && periodes->FieldByName(S("PD_MONTH"))->AsInteger() == maand)
        return;
    periodes->Refresh();
    periodes->Locate(S("PD_YEAR;PD_MONTH"), QVariantList{jaar, maand});
    // The document can be located only after the period, because the documents list shows the rows
    // of the current period.
    if (FWaarden.DataDocs && FWaarden.DataDocs->Active())
        FWaarden.DataDocs->Locate(S("PD_ID"), id);
}

// Warns but does not block: a date outside the document's period can still be saved. It speaks
// only during an edit or insert, and an empty or invalid date gives no message.
void TfDFinForm::DatumVerlaten()
{
    if (CDSDocument->State() == dsBrowse || !CDSDocument->Active())
        return;
    const QDate datum = CDSDocument->FieldByName(S("PD_DATE"))->AsDate();
    if (datum.isValid()
        && Documentregels::DatumVerschiltVanPeriode(datum, CDSDocument->FieldByName(S("PD_YEAR"))->AsInteger(),
                                                    CDSDocument->FieldByName(S("PD_MONTH"))->AsInteger()))
        Qumodlg::ShowMessage(S("Opgelet, datum verschilt van periode"));
}

void TfDFinForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (auto* detail = dynamic_cast<TfDFinDetForm*>(&form)) {
        // Remembered so that AfterOpen and AfterScroll can pass a later document on to the lines
        // screen; it gets its first values right away.
        FDetail = detail;
        BDetailsWaardes(*detail);
    }
}

bool TfDFinForm::DoBeforePrint(const QString& reportName)
{
    FRapport = reportName;
    // The report holds the lines of the current document only; without a document the id becomes
    // -1.
    OpenRapport(*CDSRapport, Waarde(CDSDocument, "PD_ID"));
    return TQumoDBForm::DoBeforePrint(reportName);
}

TDataSet* TfDFinForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSRapport;
}

void TfDFinForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("Datum=") + Vandaag();
    params << S("Titel=") + ZonderQuote(FRapport);
    const QString boek = Waarde(CDSDocument, "PD_DETAILBOOK_FK");
    params << S("DB_ID=") + (boek.isEmpty() ? S("-1") : boek);
    params << S("PD_Year=") + Waarde(CDSDocument, "PD_YEAR");
    params << S("PD_Month=") + Waarde(CDSDocument, "PD_MONTH");
    const QString id = Waarde(CDSDocument, "PD_ID");
    params << S("PD_ID=") + (id.isEmpty() ? S("-1") : id) << S("PD_ID2=") + (id.isEmpty() ? S("-1") : id);
    // Last, so the screen's own hook sees them.
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- the lines of a payment document

TfDFinDetForm::TfDFinDetForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Betalingen-Per betaling : detail"));
    SetTabCaption(S("Detail"));
    SetGroup(S("Per betaling"));
    CDSZoek = CreateClientDataSet(S(cZoekProvider), S("CDSZoek"));
    CDSZoek->SetReadOnly(true);
    CDSGekozen = CreateClientDataSet(S(cGekozenProvider), S("CDSGekozen"));
    CDSGekozen->SetReadOnly(true);
    CDSOpen = CreateClientDataSet(S(cOpenProvider), S("CDSOpen"));
    CDSOpen->SetReadOnly(true);
    CDSSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaar"));
    CDSSchooljaar->SetReadOnly(true);
    CDSBetaalwijzen = CreateClientDataSet(S(cCodesProvider), S("CDSBetaalwijzen"));
    CDSBetaalwijzen->SetReadOnly(true);
    CDSFactuur = CreateClientDataSet(S(cFactuurProvider), S("CDSFactuur"));
    CDSFactuur->SetReadOnly(true);
    CDSFiche = CreateClientDataSet(S(cFicheProvider), S("CDSFiche"));
    CDSLoopbaan = CreateClientDataSet(S(cLoopbaanProvider), S("CDSLoopbaan"));
    CDSKlasgroep = CreateClientDataSet(S(cKlasgroepProvider), S("CDSKlasgroep"));
    for (TQumoClientDataSet* set : {CDSFiche, CDSLoopbaan, CDSKlasgroep})
        set->SetReadOnly(true);
    CDSFiche->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_AANTALOUDERE", "Oudere broers en zussen"},
                                  {"LL_AANTALJONGERE", "Jongere broers en zussen"},
                                  {"LL_KINDPERSONEELSLID", "Kind personeelslid"},
                                  {"LL_MOEDERNAAM", "Moeder"}});
        dataSet.HideFields({"LL_ID"});
    };
    CDSKlasgroep->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IS_CODE", "Instelling"}, {"KL_CODE", "Klas"}, {"KG_CODE", "Klasgroep"},
                                  {"SJ_CODE", "Schooljaar"}});
        dataSet.HideFields({"LB_ID"});
    };

    CDSIdentificaties = CreateClientDataSet(S("DSPAIdenDoc10"), S("CDSIdentificaties"));
    CDSIdentificaties->SetReadOnly(true);
    // Keeps the persons whose period includes the work date, both ends counted, and every row with
    // IG_CODE "-". With work date 15/03/2024 a row from 01/09/2023 to 30/06/2024 stays, while one
    // that ended on 31/12/2023 goes unless its code is "-".
    CDSIdentificaties->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        accept = (dataSet.FieldByName(S("LB_VAN"))->AsDate() <= werkdatum
                  && dataSet.FieldByName(S("LB_TOT"))->AsDate() >= werkdatum)
                 || dataSet.FieldByName(S("IG_CODE"))->AsString() == QLatin1String("-");
    };

    CDSLijnen = CreateClientDataSet(S(cLijnenProvider), S("CDSLijnen"));
    CDSLijnen->SetIDField(S("PDD_ID"));
    CDSLijnen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"IDCODE", "Code"},
                                  {"PDD_IDEN_FK", "Identificatie"},
                                  {"PDD_LOCALAMOUNT", "Bedrag"},
                                  {"PDD_PAYMENT_FKP", "Betaalwijze"},
                                  {"PDD_DESCRIPTION", "Omschrijving"},
                                  {"PDD_DATEVALUTA", "Valutadatum"}});
        dataSet.HideFields({"PDD_ID", "PDD_PAYMDOCUMENT_FK", "PDD_IDEN_FK", "PDD_TYPEIDEN", "PDD_INVOICE_FK",
                            "PDD_PAYMENT_FKP", "PDD_CHANGEDBY", "PDD_CHANGEDON"});
        dataSet.FieldByName(S("PDD_LOCALAMOUNT"))->SetDisplayFormat(S("0.00"));
    };
    // The invoice label follows each line. The information sets are read again only while their
    // tab is in front, and PCLijn is null until the constructor has built the tabs.
    CDSLijnen->AfterScroll = [this](TDataSet&) {
        LeesFactuur();
        if (PCLijn && PCLijn->currentIndex() == 1)
            InfoTonen(true);
    };
    CDSLijnen->OnNewRecord = [this](TDataSet& dataSet) { NieuweLijn(dataSet); };
    // FAfgesloten is the value last pushed by the fiche. These hooks also stop the inserts that
    // SchrijfLijnen and Openstaande do in code, which do not pass through OnCanInsert.
    CDSLijnen->BeforeInsert = [this](TDataSet&) {
        if (FAfgesloten)
            Qumoutils::RaiseClientError(S(cVergrendeld));
    };
    CDSLijnen->BeforeEdit = [this](TDataSet&) {
        if (FAfgesloten)
            Qumoutils::RaiseClientError(S(cVergrendeld));
    };
    CDSLijnen->BeforeDelete = [this](TDataSet&) {
        if (FAfgesloten)
            Qumoutils::RaiseClientError(S(cVergrendeld));
    };
    // An amount left empty is stored as 0, so a posted line has no null amount.
    CDSLijnen->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("PDD_LOCALAMOUNT"))->IsNull())
            dataSet.FieldByName(S("PDD_LOCALAMOUNT"))->SetValue(0);
    };
    // Both parameters of the lines provider take the document's PD_ID, just as OpenRapport fills
    // them.
    auto* source = Ficheoverzicht::FicheBron(*this, CDSLijnen, S("PD_ID=PD_ID;PD_ID2=PD_ID"));
    OnCanInsert = [this](TQumoDBForm&) { return !FAfgesloten; };
    OnCanEdit = [this](TQumoDBForm&) { return !FAfgesloten; };
    OnCanDelete = [this](TQumoDBForm&) { return !FAfgesloten; };

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    GRLijnen = new TQumoDBgrid(this);
    GRLijnen->setObjectName(S("GRLijnen"));
    GRLijnen->SetDataSource(source);

    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    const auto rij = [this, form, detail](QWidget* editor, const char* field) {
        Veldrijen::Rij(*form, detail, MainDataSource(), field, editor);
    };
    LUIdentificatie = new TQumoLookupEdit(detail);
    LUIdentificatie->setObjectName(S("LUIdentificatie"));
    LUIdentificatie->SetLookupDataSet(CDSIdentificaties, S("ID_ID"), S("ID_NAME"));
    LUIdentificatie->Bind(source, S("PDD_IDEN_FK"));
    LUIdentificatie->SetRecordForm(S("TLeerlingFicheForm"));
    LUIdentificatie->OnChange = [this] { IdentificatieGekozen(); };
    rij(LUIdentificatie, "PDD_IDEN_FK");
    CBWerkdatum = new QCheckBox(S("Leerlingen op werkdatum"), detail);
    CBWerkdatum->setObjectName(S("CBWerkdatum"));
    CBWerkdatum->setToolTip(S("Indien niet aangevinkt : leerlingen van schooljaar werkdatum"));
    CBWerkdatum->setChecked(true);
    connect(CBWerkdatum, &QCheckBox::toggled, this, Guarded([this] {
                // Ticking only switches the filter on the rows already read. If the set is still
                // closed, OpenIdentificaties reads the box when it opens it.
                if (CDSIdentificaties->Active())
                    CDSIdentificaties->SetFiltered(CBWerkdatum->isChecked());
            }));
    form->addRow(QString(), CBWerkdatum);
    EDFactuur = new QLineEdit(detail);
    EDFactuur->setObjectName(S("EDFactuur"));
    connect(EDFactuur, &QLineEdit::returnPressed, this, Guarded([this] { HaalFactuur(); }));
    BHaalFactuur = new QPushButton(S("H&aal factuur"), detail);
    BHaalFactuur->setObjectName(S("BHaalFactuur"));
    connect(BHaalFactuur, &QPushButton::clicked, this, Guarded([this] { HaalFactuur(); }));
    BOpenstaande = new QPushButton(S("&Openstaande"), detail);
    BOpenstaande->setObjectName(S("BOpenstaande"));
    connect(BOpenstaande, &QPushButton::clicked, this, Guarded([this] { Openstaande(); }));
    LBFactuur = new QLabel(detail);
    LBFactuur->setObjectName(S("LBFactuur"));
    auto* factuur = new QHBoxLayout;
    factuur->setContentsMargins(0, 0, 0, 0);
    factuur->addWidget(EDFactuur);
    factuur->addWidget(BHaalFactuur);
    factuur->addWidget(BOpenstaande);
    factuur->addWidget(LBFactuur, 1);
    auto* factuurRij = new QWidget(detail);
    factuurRij->setLayout(factuur);
    form->addRow(S("Factuur"), factuurRij);
    EDBedrag = new TQumoDBEdit(detail);
    EDBedrag->setObjectName(S("EDBedrag"));
    EDBedrag->Bind(source, S("PDD_LOCALAMOUNT"));
    rij(EDBedrag, "PDD_LOCALAMOUNT");
    CBBetaalwijze = new TQumoParamLookupCombo(detail);
    CBBetaalwijze->setObjectName(S("CBBetaalwijze"));
    CBBetaalwijze->SetParamType(S("PAYM"));
    CBBetaalwijze->Bind(source, S("PDD_PAYMENT_FKP"));
    rij(CBBetaalwijze, "PDD_PAYMENT_FKP");
    EDOmschrijving = new TQumoDBEdit(detail);
    EDOmschrijving->setObjectName(S("EDOmschrijving"));
    EDOmschrijving->Bind(source, S("PDD_DESCRIPTION"));
    rij(EDOmschrijving, "PDD_DESCRIPTION");
    EDValuta = new TQumoDBDateEdit(detail);
    EDValuta->setObjectName(S("EDValuta"));
    EDValuta->Bind(source, S("PDD_DATEVALUTA"));
    rij(EDValuta, "PDD_DATEVALUTA");

    auto* info = new QWidget(this);
    auto* infoLayout = new QVBoxLayout(info);
    for (TQumoClientDataSet* set : {CDSFiche, CDSKlasgroep}) {
        // The grid is named after its set without the first three letters: CDSFiche gives GRFiche
        // and CDSKlasgroep gives GRKlasgroep. Another prefix length in the set names would spoil
        // these names.
        auto* grid = Named<TQumoDBgrid>(S("GR") + set->Name().mid(3), info);
        grid->SetDataSource(CreateDataSource(set));
        infoLayout->addWidget(grid);
    }
    PCLijn = new QTabWidget(this);
    PCLijn->setObjectName(S("PCLijn"));
    PCLijn->addTab(detail, S("Detail"));
    PCLijn->addTab(info, S("Info"));
    connect(PCLijn, &QTabWidget::currentChanged, this, Guarded([this] { InfoTonen(PCLijn->currentIndex() == 1); }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(GRLijnen, 1);
    layout->addWidget(PCLijn);
}

// Takes over the fiche's current document and rights, and is called again whenever these change.
// The set is used by pointer, so NieuweLijn reads the document's id and date at the moment a line
// is made.
void TfDFinDetForm::ZetVariabelen(const QString& typeDetailboek, TQumoClientDataSet* document, bool afgesloten,
                                  bool snelingave, bool doelgroepArtikels, bool doelgroepIdentificaties)
{
    FTypeDetailboek = typeDetailboek;
    CDSDocument = document;
    FAfgesloten = afgesloten;
    // Compared before the fields are overwritten, since afterwards the difference is gone. Only
    // these two settings affect which persons are offered, so a change in FDoelgroepArtikels does
    // not reopen the lookup.
    const bool andereIngave = FSnelingave != snelingave || FDoelgroepIdentificaties != doelgroepIdentificaties;
    FSnelingave = snelingave;
    FDoelgroepArtikels = doelgroepArtikels;
    FDoelgroepIdentificaties = doelgroepIdentificaties;
    // While the lookup is closed nothing is read here; the first showEvent opens it with the new
    // settings.
    if (andereIngave && CDSIdentificaties->Active())
        OpenIdentificaties();
    WerkActiesBij();
}

void TfDFinDetForm::WerkActiesBij()
{
    BHaalFactuur->setEnabled(!FAfgesloten);
    BOpenstaande->setEnabled(!FAfgesloten);
    EDFactuur->setEnabled(!FAfgesloten);
    UpdateRecordActions();
}

void TfDFinDetForm::DoSetMasterBrowser(TDataSource* master)
{
    // The book row is recognised by its field DB_TargetGroupI_FK, wherever it stands in the chain.
    // It is set before the base call, so whatever that call sets off can already use BoekWaarde.
    FBoekBron = master ? FindDataSourceWithField(master, S("DB_TargetGroupI_FK")) : nullptr;
    // A fallback only: a document set already given by ZetVariabelen is kept.
    if (!CDSDocument && master)
        CDSDocument = dynamic_cast<TQumoClientDataSet*>(master->DataSet());
    TQumoDBForm::DoSetMasterBrowser(master);
}

QString TfDFinDetForm::BoekWaarde(const char* field) const
{
    return FBoekBron ? Waarde(FBoekBron->DataSet(), field) : QString();
}

void TfDFinDetForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // Done once per screen, on its first showing: FJobID 0 means that no job id was asked for yet.
    // The search dialog needs this id later.
    if (FJobID == 0) {
        FJobID = GetJobID();
        FJobData.clear();
        for (int i = 0; i < cJobWaarden; ++i)
            FJobData << QVariant();
        const QDate werkdatum = Adminprefs::WerkDatum().date();
        CDSSchooljaar->Close();
        CDSSchooljaar->ParamByName(S("DATUM"))->SetValue(werkdatum);
        CDSSchooljaar->Open();
        // Has to be known before OpenIdentificaties, which passes it on; -1 when no school year
        // matches the work date.
        FSchooljaar = CDSSchooljaar->IsEmpty() ? -1 : CDSSchooljaar->FieldByName(S("SJ_ID"))->AsInteger();
        OpenIdentificaties();
        FOnthouden.clear();
    }
    WerkActiesBij();
}

void TfDFinDetForm::OpenIdentificaties()
{
    Identificatieselectie::TKeuze keuze;
    keuze.Doelgroepen = FDoelgroepIdentificaties;
    keuze.Snelingave = FSnelingave;
    // Looks up a target group field of the book on request; a missing book or an empty field gives
    // -1.
    keuze.Doelgroep = [this](const char* veld) {
        const QString waarde = BoekWaarde(veld);
        return QVariant(waarde.isEmpty() ? -1 : waarde.toInt());
    };
    keuze.Schooljaar = FSchooljaar;
    keuze.Werkdatum = Adminprefs::WerkDatum().date();
    keuze.Gefilterd = CBWerkdatum->isChecked();
    Identificatieselectie::Open(*CDSIdentificaties, keuze);
}

// Gives a new line its document, value date and payment method. Without a current document the
// first two stay empty.
void TfDFinDetForm::NieuweLijn(TDataSet& dataSet)
{
    if (CDSDocument && CDSDocument->Active() && !CDSDocument->IsEmpty()) {
        dataSet.FieldByName(S("PDD_PAYMDOCUMENT_FK"))->SetValue(CDSDocument->FieldByName(S("PD_ID"))->Value());
        dataSet.FieldByName(S("PDD_DATEVALUTA"))->SetValue(CDSDocument->FieldByName(S("PD_DATE"))->Value());
    }
    // Opened for the first new line and then kept, so later lines need no new read.
    if (!CDSBetaalwijzen->Active()) {
        CDSBetaalwijzen->ParamByName(S("P_TYPE"))->SetValue(S("PAYM"));
        CDSBetaalwijzen->Open();
    }
    // Locate moves the cursor, and the value is then read from that row. The method marked "+"
    // goes first, code "3" is tried only if there is none, and with neither the field stays empty.
    if (CDSBetaalwijzen->Locate(S("P_STANDAARD"), S("+")) || CDSBetaalwijzen->Locate(S("P_CODE"), S("3")))
        dataSet.FieldByName(S("PDD_PAYMENT_FKP"))->SetValue(CDSBetaalwijzen->FieldByName(S("P_ID"))->Value());
    // Brings back the last number HaalFactuur accepted, unless something is already typed.
    // SchrijfLijnen sets this off too through Insert, which is why NaToewijzing clears the box
    // after the lines are written.
    if (EDFactuur->text().isEmpty())
        EDFactuur->setText(FOnthouden);
}

// Completes the line after the user picks a person: type, names and code are copied from the
// lookup row. An id below 0 or one that is not in the lookup leaves the line as it was.
void TfDFinDetForm::IdentificatieGekozen()
{
    // FZelf is set while code writes PDD_IDEN_FK itself; without it this handler could overwrite
    // the names or drop the invoice being assigned.
    if (FZelf || CDSLijnen->State() == dsBrowse)
        return;
    const qint64 id = LUIdentificatie->GetLookupID();
    if (id < 0 || !CDSIdentificaties->Locate(S("ID_ID"), id))
        return;
    const QString type = CDSIdentificaties->FieldByName(S("TYPEIDEN"))->AsString();
    CDSLijnen->FieldByName(S("PDD_TYPEIDEN"))->SetValue(type);
    // Names are cut to 50 characters and the code to 10, the same limits SchrijfLijnen uses.
    CDSLijnen->FieldByName(S("LL_NAAM"))->SetValue(CDSIdentificaties->FieldByName(S("ID_NAME"))->AsString().left(50));
    CDSLijnen->FieldByName(S("LL_VOORNAAM"))
        ->SetValue(CDSIdentificaties->FieldByName(S("ID_FIRSTNAME"))->AsString().left(50));
    CDSLijnen->FieldByName(S("IDCODE"))->SetValue(CDSIdentificaties->FieldByName(S("ID_CODE"))->AsString().left(10));
    // An invoice of another party goes.
    if (CDSLijnen->FieldByName(S("PDD_INVOICE_FK"))->IsNull())
        return;
    LeesFactuur();
    if (CDSFactuur->IsEmpty())
        return;
    // Id and type must both match, since the same id under another type is another party: an
    // invoice of 15 with type "L" is dropped when 15 with type "P" is chosen. Blanks around the
    // type do not count.
    if (CDSFactuur->FieldByName(S("CD_IDEN_FK"))->AsLargeInt() != id
        || CDSFactuur->FieldByName(S("CD_TYPEIDEN"))->AsString().trimmed() != type.trimmed()) {
        CDSLijnen->FieldByName(S("PDD_INVOICE_FK"))->Clear();
        // Read again so that the label no longer shows the dropped invoice.
        LeesFactuur();
    }
}

// Reads the invoice of the current line and shows it as, for instance, "F1 2024-03 15". A line
// without an invoice asks for -1; if no row comes back the label is cleared, and
// IdentificatieGekozen also relies on that empty set.
void TfDFinDetForm::LeesFactuur()
{
    CDSFactuur->Close();
    const QString factuur = Waarde(CDSLijnen, "PDD_INVOICE_FK");
    CDSFactuur->ParamByName(S("PDD_INVOICE_FK"))->SetValue(factuur.isEmpty() ? -1 : factuur.toLongLong());
    CDSFactuur->Open();
    if (CDSFactuur->IsEmpty()) {
        LBFactuur->clear();
        return;
    }
    LBFactuur->setText(CDSFactuur->FieldByName(S("DETAILBOEKCODE"))->AsString().trimmed() + S(" ")
                       + CDSFactuur->FieldByName(S("CD_YEAR"))->AsString() + S("-")
                       + CDSFactuur->FieldByName(S("CD_MONTH"))->AsString().rightJustified(2, QLatin1Char('0'))
                       + S(" ") + CDSFactuur->FieldByName(S("CD_DOCUMENT"))->AsString());
}

// Writes one payment line per row. The first row fills the line being edited or inserted, if there
// is one, and replaces its amount too; the others get a new line. Three rows during an insert add
// two more lines, and three rows in browse state add three.
void TfDFinDetForm::SchrijfLijnen(const QList<TFactuurRij>& rijen)
{
    bool eerste = true;
    for (const TFactuurRij& rij : rijen) {
        if (!eerste || (CDSLijnen->State() != dsEdit && CDSLijnen->State() != dsInsert)) {
            // A line still open is posted before the next Insert, so its values are kept.
            if (CDSLijnen->State() == dsEdit || CDSLijnen->State() == dsInsert)
                CDSLijnen->Post();
            CDSLijnen->Insert();
        }
        eerste = false;
        // Writing the person would run IdentificatieGekozen through the lookup. The flag is
        // lowered on both the normal and the failing path, otherwise later choices by the user
        // would be ignored.
        FZelf = true;
        try {
            CDSLijnen->FieldByName(S("PDD_IDEN_FK"))->SetValue(rij.Iden);
        } catch (...) {
            FZelf = false;
            throw;
        }
        FZelf = false;
        CDSLijnen->FieldByName(S("PDD_TYPEIDEN"))->SetValue(rij.TypeIden);
        CDSLijnen->FieldByName(S("PDD_INVOICE_FK"))->SetValue(rij.Factuur);
        CDSLijnen->FieldByName(S("LL_NAAM"))->SetValue(rij.Naam.left(50));
        CDSLijnen->FieldByName(S("LL_VOORNAAM"))->SetValue(rij.Voornaam.left(50));
        CDSLijnen->FieldByName(S("IDCODE"))->SetValue(rij.Code.left(10));
        CDSLijnen->FieldByName(S("PDD_LOCALAMOUNT"))->SetValue(rij.Bedrag);
        // Each line is posted at once, so if a later row raises, the earlier ones are already
        // stored.
        CDSLijnen->Post();
    }
}

void TfDFinDetForm::NaToewijzing()
{
    LeesFactuur();
    // The focus goes to the amount, so the user can correct a partial payment directly.
    EDBedrag->setFocus();
    EDFactuur->clear();
}

void TfDFinDetForm::HaalFactuur()
{
    if (FAfgesloten)
        return;
    const QString tekst = EDFactuur->text().trimmed();
    const QString nummer = Betalingregels::Factuurnummer(tekst);
    // Anything but a plain number, an empty box included, goes to the search dialog as search
    // text. The remembered number is dropped, so the next new line does not bring it back.
    if (nummer.isEmpty()) {
        FOnthouden.clear();
        ZoekDialoog(tekst);
        return;
    }
    // The whole number is searched (also of seven digits or more).
    FOnthouden = nummer;
    CDSZoek->Close();
    const QString hoofdgroep = BoekWaarde("DB_MAINGROUP_FK");
    // A book without a main group searches with 0.
    CDSZoek->ParamByName(S("DB_MAINGROUP_FK"))->SetValue(hoofdgroep.isEmpty() ? 0 : hoofdgroep.toLongLong());
    CDSZoek->ParamByName(S("CD_DOCUMENT"))->SetValue(nummer.toLongLong());
    CDSZoek->Open();
    const int aantal = CDSZoek->RecordCount();
    if (aantal == 0) {
        Qumodlg::ShowMessage(S("Er is geen factuur met nummer %1 gevonden").arg(tekst));
        return;
    }
    bool gevonden = aantal == 1;
    // Several invoices can carry the same number, so each is offered in turn until the user says
    // yes. Leaving the loop there keeps the cursor on the chosen row, which the code below reads.
    // With no on every question, nothing is written.
    if (!gevonden) {
        for (CDSZoek->First(); !CDSZoek->Eof(); CDSZoek->Next()) {
            const bool personeel = CDSZoek->FieldByName(S("CD_TYPEIDEN"))->AsString() == QLatin1String("P");
            const QString vraag = Betalingregels::MeerdereVraag(
                CDSZoek->FieldByName(S("DB_CODE"))->AsString().trimmed(), CDSZoek->FieldByName(S("CD_YEAR"))->AsInteger(),
                CDSZoek->FieldByName(S("CD_MONTH"))->AsInteger(), CDSZoek->FieldByName(S("CD_DOCUMENT"))->AsLargeInt(),
                CDSZoek->FieldByName(personeel ? S("PS_NAAM") : S("LL_NAAM"))->AsString(),
                CDSZoek->FieldByName(personeel ? S("PS_VOORNAAM") : S("LL_VOORNAAM"))->AsString());
            if (Qumodlg::MessageDlg(vraag, mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
                gevonden = true;
                break;
            }
        }
    } else {
        // A single match is taken without a question.
        CDSZoek->First();
    }
    if (!gevonden)
        return;
    // Determined again for the chosen row. Type "P" takes name and code from the PS_ fields;
    // another type takes the LL_ fields, with LL_ID as the code.
    const bool personeel = CDSZoek->FieldByName(S("CD_TYPEIDEN"))->AsString() == QLatin1String("P");
    TFactuurRij rij;
    rij.Iden = CDSZoek->FieldByName(S("CD_IDEN_FK"))->AsLargeInt();
    rij.TypeIden = CDSZoek->FieldByName(S("CD_TYPEIDEN"))->AsString();
    rij.Naam = CDSZoek->FieldByName(personeel ? S("PS_NAAM") : S("LL_NAAM"))->AsString();
    rij.Voornaam = CDSZoek->FieldByName(personeel ? S("PS_VOORNAAM") : S("LL_VOORNAAM"))->AsString();
    rij.Code = personeel ? CDSZoek->FieldByName(S("PS_CODE"))->AsString() : CDSZoek->FieldByName(S("LL_ID"))->AsString();
    // VERSCHIL of the invoice becomes the proposed amount of the line.
    rij.Bedrag = CDSZoek->FieldByName(S("VERSCHIL"))->Value();
    rij.Factuur = CDSZoek->FieldByName(S("CD_ID"))->AsLargeInt();
    SchrijfLijnen({rij});
    NaToewijzing();
}

void TfDFinDetForm::ZoekDialoog(const QString& tekst)
{
    auto* zoek = dynamic_cast<TZoekFactuurForm*>(Mgrdock::NewQumoForm(this, S("TZoekFactuurForm")));
    if (!zoek)
        return;
    // The form must survive its own closing, because this method still owns it after ShowModal.
    zoek->setAttribute(Qt::WA_DeleteOnClose, false);
    QPointer<TZoekFactuurForm> eigen(zoek);
    // Deletes the dialog on every way out, also after a cancel or an exception. The QPointer turns
    // null if the form has already been destroyed, and deleting null does nothing.
    const auto opruimen = qScopeGuard([&eigen] { delete eigen.data(); });
    // The dialog works under this screen's job id, and CDSGekozen reads the chosen rows under the
    // same id afterwards. The screen must therefore have been shown once.
    zoek->fJobId = FJobID;
    zoek->fFactuur = tekst;
    const QString boek = BoekWaarde("DB_ID");
    const QString hoofdgroep = BoekWaarde("DB_MAINGROUP_FK");
    const QString bankrekening = BoekWaarde("DB_BANKACCOUNTFIRM_FK");
    // A missing book or bank account is passed as -1, a missing main group as 0.
    zoek->fDB_ID = boek.isEmpty() ? -1 : boek.toLongLong();
    zoek->fMG_ID = hoofdgroep.isEmpty() ? 0 : hoofdgroep.toLongLong();
    zoek->fBankrekeningID = bankrekening.isEmpty() ? -1 : bankrekening.toLongLong();
    if (zoek->ShowModal() != mrOk)
        return;
    CDSGekozen->Close();
    CDSGekozen->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    CDSGekozen->ParamByName(S("J_JOBID2"))->SetValue(FJobID);
    CDSGekozen->Open();
    QList<TFactuurRij> rijen;
    for (CDSGekozen->First(); !CDSGekozen->Eof(); CDSGekozen->Next()) {
        TFactuurRij rij;
        rij.Iden = CDSGekozen->FieldByName(S("ID_ID"))->AsLargeInt();
        rij.TypeIden = CDSGekozen->FieldByName(S("DB_TYPEIDEN"))->AsString().trimmed();
        // A row without a type is booked as type "L".
        if (rij.TypeIden.isEmpty())
            rij.TypeIden = S("L");
        rij.Naam = CDSGekozen->FieldByName(S("LL_NAAM"))->AsString();
        rij.Voornaam = CDSGekozen->FieldByName(S("LL_VOORNAAM"))->AsString();
        rij.Code = CDSGekozen->FieldByName(S("ID_ID"))->AsString();
        rij.Bedrag = CDSGekozen->FieldByName(S("VERSCHIL"))->Value();
        rij.Factuur = CDSGekozen->FieldByName(S("CD_ID"))->AsLargeInt();
        rijen << rij;
    }
    // Confirming without a chosen invoice leaves the current line and the number box untouched.
    if (rijen.isEmpty())
        return;
    SchrijfLijnen(rijen);
    NaToewijzing();
}

// Shows the open invoices of the current line's person and books the selected ones. Without a
// person there is nothing to search for, and only the focus moves to the amount.
void TfDFinDetForm::Openstaande()
{
    if (FAfgesloten)
        return;
    const QString iden = Waarde(CDSLijnen, "PDD_IDEN_FK");
    if (iden.isEmpty() || !CDSLijnen->Active()) {
        EDBedrag->setFocus();
        return;
    }
    // Copied before any Insert, because the current row is then a new line that does not hold
    // these values yet.
    const QString naam = CDSLijnen->FieldByName(S("LL_NAAM"))->AsString();
    const QString code = CDSLijnen->FieldByName(S("IDCODE"))->AsString();
    const QString type = CDSLijnen->FieldByName(S("PDD_TYPEIDEN"))->AsString();
    const QString voornaam = CDSLijnen->FieldByName(S("LL_VOORNAAM"))->AsString();
    // Tells whether an existing line was being edited when the list was asked for; such a line
    // keeps its own person and amount.
    const bool bewerken = CDSLijnen->State() == dsEdit;
    CDSOpen->Close();
    CDSOpen->ParamByName(S("IDEN"))->SetValue(iden.toLongLong());
    CDSOpen->ParamByName(S("TYPEIDEN"))->SetValue(type);
    CDSOpen->Open();
    QStringList regels;
    QList<qint64> facturen;
    QList<Currency> open;
    for (CDSOpen->First(); !CDSOpen->Eof(); CDSOpen->Next()) {
        // What is left to pay: a total of 100.00 with 40.00 paid gives 60.00. The three lists are
        // filled together, so one index finds the text, the invoice and the rest of the same row.
        const Currency rest =
            CDSOpen->FieldByName(S("CD_SUMTOTAL"))->AsCurrency() - CDSOpen->FieldByName(S("BETAALD"))->AsCurrency();
        regels << CDSOpen->FieldByName(S("DB_CODE"))->AsString().trimmed() + S(" ")
                      + CDSOpen->FieldByName(S("CD_YEAR"))->AsString() + S("-")
                      + CDSOpen->FieldByName(S("CD_MONTH"))->AsString().rightJustified(2, QLatin1Char('0')) + S(" ")
                      + CDSOpen->FieldByName(S("CD_DOCUMENT"))->AsString() + S("  ")
                      + CDSOpen->FieldByName(S("CD_DATE"))->AsDate().toString(S("dd/MM/yyyy")) + S("  Bedrag ")
                      + CDSOpen->FieldByName(S("CD_SUMTOTAL"))->DisplayText() + S("  Betaald ")
                      + CDSOpen->FieldByName(S("BETAALD"))->DisplayText();
        facturen << CDSOpen->FieldByName(S("CD_ID"))->AsLargeInt();
        open << rest;
    }
    TSelectItemForm dialoog(this);
    dialoog.setObjectName(S("TSelectItemForm"));
    dialoog.setWindowTitle(S("Openstaande"));
    dialoog.SetPrompt(S("Openstaande"));
    dialoog.SetItems(regels, regels.isEmpty() ? -1 : 0);
    // Several invoices may be selected at once. Accepting with none selected makes the loop below
    // do nothing.
    dialoog.Items()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (dialoog.exec() != QDialog::Accepted)
        return;
    QList<int> gekozen;
    for (int i = 0; i < dialoog.Items()->count(); ++i)
        if (dialoog.Items()->item(i)->isSelected())
            gekozen << i;
    bool eerste = true;
    for (const int i : gekozen) {
        // Each invoice stands on its own: if one fails, its line is cancelled, the message is
        // shown and the next one is still tried.
        try {
            if (!eerste || (CDSLijnen->State() != dsEdit && CDSLijnen->State() != dsInsert)) {
                if (CDSLijnen->State() == dsEdit || CDSLijnen->State() == dsInsert)
                    CDSLijnen->Post();
                CDSLijnen->Insert();
            }
            // Computed before eerste is lowered. It is false only for the first invoice on a line
            // in edit: choosing rests of 60 and 25 there gives that line the first invoice with
            // its old amount, and adds a new line of 25 for the second.
            const bool nieuw = CDSLijnen->State() != dsEdit || !eerste;
            eerste = false;
            if (nieuw || !bewerken) {
                CDSLijnen->FieldByName(S("LL_NAAM"))->SetValue(naam);
                CDSLijnen->FieldByName(S("PDD_TYPEIDEN"))->SetValue(type);
                CDSLijnen->FieldByName(S("IDCODE"))->SetValue(code);
                FZelf = true;
                CDSLijnen->FieldByName(S("PDD_IDEN_FK"))->SetValue(iden.toLongLong());
                FZelf = false;
                CDSLijnen->FieldByName(S("LL_VOORNAAM"))->SetValue(voornaam);
                CDSLijnen->FieldByName(S("PDD_LOCALAMOUNT"))->SetValue(QVariant::fromValue(open.at(i)));
            }
            CDSLijnen->FieldByName(S("PDD_INVOICE_FK"))->SetValue(facturen.at(i));
            CDSLijnen->Post();
        } catch (const Exception& e) {
            // Also lowers the flag when writing the person failed between the two assignments
            // above.
            FZelf = false;
            if (CDSLijnen->State() != dsBrowse)
                CDSLijnen->Cancel();
            Qumodlg::ShowMessage(e.Message());
        }
    }
    LeesFactuur();
    EDBedrag->setFocus();
}

// Closes the information sets each time and reads them again only when the tab is to be shown, so
// the tab does not keep showing a previous person.
void TfDFinDetForm::InfoTonen(bool tonen)
{
    for (TQumoClientDataSet* set : {CDSFiche, CDSLoopbaan, CDSKlasgroep})
        set->Close();
    if (!tonen)
        return;
    const bool personeel = Waarde(CDSLijnen, "PDD_TYPEIDEN") == QLatin1String("P");
    const QString iden = Waarde(CDSLijnen, "PDD_IDEN_FK");
    // Staff members and lines without a person ask for -1, because only other ids may be looked up
    // in these sets.
    const qint64 id = personeel || iden.isEmpty() ? -1 : iden.toLongLong();
    // Career and class group are asked for at the date of the document, so an older payment shows
    // the situation of that day; without a document the work date is used.
    const QDate datum = CDSDocument && CDSDocument->Active() && !CDSDocument->IsEmpty()
                            ? CDSDocument->FieldByName(S("PD_DATE"))->AsDate()
                            : Adminprefs::WerkDatum().date();
    CDSFiche->ParamByName(S("PDD_IDEN_FK"))->SetValue(id);
    CDSFiche->Open();
    for (TQumoClientDataSet* set : {CDSLoopbaan, CDSKlasgroep}) {
        set->ParamByName(S("ID_ID"))->SetValue(id);
        set->ParamByName(S("DATUM"))->SetValue(datum);
        set->Open();
    }
}

// --- the payments of one invoice

ToPaymDetailForm::ToPaymDetailForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Facturen/creditnota's-Per factuur : betalingen"));
    SetTabCaption(S("Betalingen"));
    SetGroup(S("Per factuur"));
    CDSBetalingen = CreateClientDataSet(S(cBetalingenProvider), S("CDSBetalingen"));
    CDSBetalingen->SetIDField(S("PDD_ID"));
    CDSBetalingen->SetReadOnly(true);
    CDSBetalingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DB_CODE", "Detailboek"},
                                  {"PD_YEAR", "Jaar"},
                                  {"PD_MONTH", "Maand"},
                                  {"PD_DATE", "Datum"},
                                  {"PD_DOCUMENT", "Document"},
                                  {"PDD_LOCALAMOUNT", "Bedrag"}});
        dataSet.HideFields({"PDD_ID"});
        dataSet.FieldByName(S("PDD_LOCALAMOUNT"))->SetDisplayFormat(S(cBedragFormaat));
    };
    // The payments follow the CD_ID of the invoice in the screen above; this screen only shows
    // them.
    auto* source = Ficheoverzicht::FicheBron(*this, CDSBetalingen, S("CD_ID"));
    Screenrights::NoRecordChanges(*this);
    GRBetalingen = new TQumoDBgrid(this);
    GRBetalingen->setObjectName(S("GRBetalingen"));
    GRBetalingen->SetDataSource(source);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GRBetalingen, 1);
}
