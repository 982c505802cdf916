/*
 * Runs the two lists that lead from a detail book to one document: the periods, then the documents
 * of the chosen period. The book's values travel down in a TDocumentDoorgave, which ToDPerForm
 * fills as it creates the linked screen and ToDDocSCvForm completes with its own dataset for the
 * fiche. OpenAutomatisch in those values drives the chain: showEvent follows the link while it is
 * set, and creating a linked screen clears it. The periods screen also fills a separate dataset
 * and the parameters for its reports, while the documents screen picks its provider from the book
 * row and Snelingave.
 */
#include "documents/Frmodocumenten.h"

#include "Ficheoverzicht.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QShowEvent>

namespace {

constexpr auto cPeriodesProvider = "DSPDetailPer";
constexpr auto cDocumentenProvider = "DSPDetailDoc";
// Serves two readers: the period reports and, under Snelingave, the documents list.
constexpr auto cSnelProvider = "DSPDetailDoc2";
constexpr auto cPersoneelProvider = "DSPDetailDoc3";
constexpr auto cLinkDocumenten = "Documenten";
constexpr auto cLinkFiche = "Fiche";
constexpr auto cLinkBetalingen = "Betalingen";
constexpr auto cBetalingenForm = "ToPaymDetailForm";
constexpr auto cMeegeleverd = ":/billing/reports";
// DoBeforePrint compares the report name with this text, so it must stay equal to the name given
// to AddReportDef. If they differ, that report sorts by document number.
constexpr auto cOpNaam = "Overzicht documenten periode gesorteerd op naam";

// A list stands on its last row unless the user sorted it.
void NaarLaatste(TDataSet& dataSet)
{
    if (dataSet.IndexFieldNames().isEmpty())
        dataSet.Last();
}

// Gives an empty string for a null, closed or empty dataset and for an unknown field alike.
// Callers need no checks of their own, but cannot tell these cases from a blank value.
QString Waarde(TDataSet* dataSet, const char* field)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return {};
    TField* veld = dataSet->FindField(S(field));
    return veld ? veld->AsString() : QString();
}

} // namespace

// --- periods

ToDPerForm::ToDPerForm(QWidget* parent)
    : ToDPerForm(parent, S("Fact ingave periodes detailboeken verkopen"), S("Ingave detailboeken"), QString(), false)
{
}

// An empty documentenForm adds no link, so OpenAutomatisch has nothing to follow and the user
// stays on the list. With rapporten the two period overviews join the Intrastat reports.
ToDPerForm::ToDPerForm(QWidget* parent, const QString& caption, const QString& group, const QString& documentenForm,
                       bool rapporten)
    : TQumoDBForm(parent)
{
    SetCaption(caption);
    SetTabCaption(S("Periodes"));
    SetGroup(group);
    CDSPeriodes = CreateClientDataSet(S(cPeriodesProvider), S("CDSPeriodes"));
    CDSPeriodes->SetReadOnly(true);
    CDSPeriodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CD_YEAR", "Jaar"}, {"CD_MONTH", "Maand"}, {"DB_CODE", "Detailboek"}});
        dataSet.HideFields({"CD_DETAILBOOK_FK", "DB_CODE", "DB_DESCRIPTION"});
        NaarLaatste(dataSet);
    };
    GRPeriodes = Ficheoverzicht::Lijst(*this, CDSPeriodes, S("GRPeriodes"));
    SetMasterKey(CDSPeriodes, S("DB_ID"));
    // Gets no master key: DoBeforePrint sets its parameters and opens it for each print.
    CDSRapport = CreateClientDataSet(S(cSnelProvider), S("CDSRapport"));
    CDSRapport->SetReadOnly(true);
    CDSRapport->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CD_DOCUMENT", "Document"},
                                  {"CD_DATE", "Datum"},
                                  {"CD_SUMTOTAL", "Totaal"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"}});
        dataSet.HideFields({"CD_ID", "CD_YEAR", "CD_MONTH", "DB_CODE", "DB_DESCRIPTION"});
        dataSet.FieldByName(S("CD_SUMTOTAL"))->SetDisplayFormat(S("0.00"));
    };
    SetStatusFields({S("DB_CODE"), S("DB_DESCRIPTION"), S("CD_YEAR"), S("CD_MONTH")});
    if (!documentenForm.isEmpty())
        AddFormLink(S(cLinkDocumenten), S("&Documenten"), documentenForm, true);
    AddReportDef(S("Intrastat"), S("IntrastatV.wrp"));
    AddReportDef(S("Intrastat controlelijst"), S("IntrastatC.wrp"));
    if (rapporten) {
        AddReportDef(S("Overzicht documenten periode"), S("FacturenPeriode.arf"), true);
        AddReportDef(S("Overzicht documenten periode gesorteerd op naam"), S("FacturenPeriodeNaam.arf"));
    }
}

void ToDPerForm::ZetDetailboekWaarden(const TDetailboekDoorgave& waarden)
{
    FWaarden = waarden;
}

void ToDPerForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The cursor must reach the last period before the link opens, because the documents are read
    // for the current row.
    if (CDSPeriodes->Active())
        NaarLaatste(*CDSPeriodes);
    OpenAutomatisch();
}

void ToDPerForm::OpenAutomatisch()
{
    // A return here leaves the flag set, so a list that was empty at this show can still open its
    // link at a later one. DoCreateLinkForm clears it.
    if (!FWaarden.OpenAutomatisch || !FindFormLink(S(cLinkDocumenten)) || !CDSPeriodes->Active()
        || CDSPeriodes->IsEmpty())
        return;
    OpenFormLink(S(cLinkDocumenten));
}

void ToDPerForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // A linked form without IDocumentKeten receives nothing. The copy is taken while
    // OpenAutomatisch may still be set, so the documents screen can go on to the fiche; clearing
    // it first would stop the chain there.
    if (auto* keten = dynamic_cast<IDocumentKeten*>(&form)) {
        TDocumentDoorgave waarden;
        waarden.Boek = FWaarden;
        waarden.DataPer = CDSPeriodes;
        keten->ZetDocumentWaarden(waarden);
    }
    // Only the first opening from the book overview goes on by itself.
    FWaarden.OpenAutomatisch = false;
}

bool ToDPerForm::DoBeforePrint(const QString& reportName)
{
    // Kept for the title, because DoOnGetPrintParams is not told the report name; this has to run
    // before it.
    FRapport = reportName;
    CDSRapport->Close();
    // Without a current period all three parameters become -1 instead of keeping those of the
    // previous print. For book 12, March 2024 they are 12, 2024 and 3.
    for (const char* name : {"CD_DETAILBOOK_FK", "CD_YEAR", "CD_MONTH"}) {
        const QString waarde = Waarde(CDSPeriodes, name);
        CDSRapport->ParamByName(S(name))->SetValue(waarde.isEmpty() ? -1 : waarde.toLongLong());
    }
    CDSRapport->Open();
    CDSRapport->SetIndexFieldNames(reportName == QLatin1String(cOpNaam) ? S("LL_NAAM;LL_VOORNAAM;CD_DOCUMENT")
                                                                       : S("CD_DOCUMENT"));
    return TQumoDBForm::DoBeforePrint(reportName);
}

QString ToDPerForm::GetReportFileName(const QString& reportName)
{
    const QString bestand = TQumoDBForm::GetReportFileName(reportName);
    // Comes before the manager is asked for; if there is still none, the plain file name is
    // returned.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}

QList<TDataSet*> ToDPerForm::ExtraReportDataSets() const
{
    return {CDSRapport};
}

TDataSet* ToDPerForm::ListReportDataSet(const QString& reportName)
{
    Q_UNUSED(reportName);
    return CDSRapport;
}

void ToDPerForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Without a period the book is sent as -1, while year and month stay blank.
    const QString boek = Waarde(CDSPeriodes, "CD_DETAILBOOK_FK");
    params << S("CD_Detailbook_FK=") + (boek.isEmpty() ? S("-1") : boek);
    params << S("CD_Year=") + Waarde(CDSPeriodes, "CD_YEAR");
    params << S("CD_Month=") + Waarde(CDSPeriodes, "CD_MONTH");
    params << S("Datum=") + QDate::currentDate().toString(S("dd/MM/yyyy"));
    QString omschrijving = Waarde(CDSPeriodes, "DB_DESCRIPTION");
    // Apostrophes in the description become acute accents, so it brings no plain quote into the
    // Titel parameter.
    omschrijving.replace(QLatin1Char('\''), QChar(0x00B4));
    // Report "Intrastat", description "Verkoop" and code "V1 " give "Titel=Intrastat - Verkoop
    // (V1)".
    params << S("Titel=") + FRapport + S(" - ") + omschrijving + S(" (") + Waarde(CDSPeriodes, "DB_CODE").trimmed()
                  + S(")");
}

// The linked screen is named by text, so renaming ToDDocSCv3Form means changing this string as
// well.
ToDPerV3SCForm::ToDPerV3SCForm(QWidget* parent)
    : ToDPerForm(parent, S("Fact : Leveringen-Per levering : periodes"), S("Per levering"), S("ToDDocSCv3Form"), true)
{
}

ToDPerV5SCForm::ToDPerV5SCForm(QWidget* parent)
    : ToDPerForm(parent, S("Fact : Facturen/Creditnota''s-Per factuur : periodes"), S("Per factuur"),
                 S("ToDDocSCv5Form"), true)
{
}

ToDPerV6SCForm::ToDPerV6SCForm(QWidget* parent)
    : ToDPerForm(parent, S("Fact : Facturen/Creditnota's-Per creditnota : periodes"), S("Creditnota's verkopen"),
                 S("ToDDocSCv6Form"), true)
{
}

// --- documents

ToDDocSCvForm::ToDDocSCvForm(QWidget* parent)
    : ToDDocSCvForm(parent, S("Documenten periodes detailboeken"), S("Ingave detailboeken"), QString(), false)
{
}

ToDDocSCvForm::ToDDocSCvForm(QWidget* parent, const QString& caption, const QString& group, const QString& ficheForm,
                             bool betalingen)
    : TQumoDBForm(parent)
{
    SetCaption(caption);
    SetTabCaption(S("Documenten"));
    SetGroup(group);
    CDSDocumenten = CreateClientDataSet(S(cDocumentenProvider), S("CDSDocumenten"));
    CDSDocumenten->SetIDField(S("CD_ID"));
    CDSDocumenten->SetReadOnly(true);
    // Reads FWaarden at each open, so the name columns follow the values held at that moment.
    CDSDocumenten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CD_DOCUMENT", "Document"},
                                  {"CD_DATE", "Datum"},
                                  {"CD_SUMTOTAL", "Totaal"},
                                  {"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"}});
        dataSet.HideFields({"CD_YEAR", "CD_MONTH", "CD_ID", "DB_CODE", "DB_DESCRIPTION"});
        // Separate sections for positive, negative and zero: 12.5 shows as 12.50, -12.5 as -12.50
        // and zero as a bare 0.
        dataSet.FieldByName(S("CD_SUMTOTAL"))->SetDisplayFormat(S("0.00;'-'0.00;0"));
        if (FWaarden.Boek.Snelingave)
            dataSet.HideFields({"LL_NAAM", "LL_VOORNAAM"});
        NaarLaatste(dataSet);
    };
    GRDocumenten = Ficheoverzicht::Lijst(*this, CDSDocumenten, S("GRDocumenten"));
    // KiesProvider fills these same three parameters by hand when it reopens the list; keep both
    // in step.
    SetMasterKey(CDSDocumenten, S("CD_DETAILBOOK_FK;CD_YEAR;CD_MONTH"));
    SetStatusFields({S("DB_CODE"), S("CD_YEAR"), S("CD_MONTH"), S("CD_DOCUMENT")});
    if (!ficheForm.isEmpty())
        AddFormLink(S(cLinkFiche), S("&Fiche"), ficheForm, true);
    if (betalingen)
        AddFormLink(S(cLinkBetalingen), S("&Betalingen"), S(cBetalingenForm));
}

// Without a book row or type the current provider stays. Otherwise Snelingave goes before the
// type: a "P" book reads DSPDetailDoc2 with it and DSPDetailDoc3 without it.
QString ToDDocSCvForm::DocumentProvider() const
{
    const QString typeIden = FBoekBron ? Waarde(FBoekBron->DataSet(), "DB_TYPEIDEN").trimmed() : QString();
    if (typeIden.isEmpty())
        return CDSDocumenten->ProvName();
    if (FWaarden.Boek.Snelingave)
        return S(cSnelProvider);
    return typeIden == QLatin1String("P") ? S(cPersoneelProvider) : S(cDocumentenProvider);
}

// Called when the master is set and when the values arrive, since the choice depends on both; an
// unchanged provider returns early and costs no reread.
void ToDDocSCvForm::KiesProvider()
{
    const QString provider = DocumentProvider();
    if (provider.compare(CDSDocumenten->ProvName(), Qt::CaseInsensitive) == 0)
        return;
    // Noted before the switch, so the decision to reopen rests on the state the list had under the
    // old provider.
    const bool open = CDSDocumenten->Active();
    CDSDocumenten->SetProvName(provider);
    TDataSet* periodes = MasterBrowserSource() ? MasterBrowserSource()->DataSet() : nullptr;
    if (!open || !periodes)
        return;
    // Passes the current period on again, so the reopened list shows the same period through the
    // new provider.
    for (const char* name : {"CD_DETAILBOOK_FK", "CD_YEAR", "CD_MONTH"})
        CDSDocumenten->ParamByName(S(name))->SetValue(periodes->FieldByName(S(name))->Value());
    CDSDocumenten->Open();
}

void ToDDocSCvForm::DoSetMasterBrowser(TDataSource* master)
{
    // The book row is looked up and the provider chosen before the base class takes the master, so
    // its handling already finds the right provider.
    FBoekBron = master ? FindDataSourceWithField(master, S("DB_TargetGroupI_FK")) : nullptr;
    KiesProvider();
    TQumoDBForm::DoSetMasterBrowser(master);
}

void ToDDocSCvForm::ZetDocumentWaarden(const TDocumentDoorgave& waarden)
{
    FWaarden = waarden;
    KiesProvider();
    // The list may have been opened before these values came, when AfterOpen still saw the old
    // Snelingave.
    if (FWaarden.Boek.Snelingave && CDSDocumenten->Active())
        CDSDocumenten->HideFields({"LL_NAAM", "LL_VOORNAAM"});
}

void ToDDocSCvForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (CDSDocumenten->Active())
        NaarLaatste(*CDSDocumenten);
    OpenAutomatisch();
}

void ToDDocSCvForm::OpenAutomatisch()
{
    // As with the periods, a closed or empty list leaves the flag set for a later show.
    if (!FWaarden.Boek.OpenAutomatisch || !FindFormLink(S(cLinkFiche)) || !CDSDocumenten->Active()
        || CDSDocumenten->IsEmpty())
        return;
    OpenFormLink(S(cLinkFiche));
}

void ToDDocSCvForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (auto* keten = dynamic_cast<IDocumentKeten*>(&form)) {
        // Works on a copy, so the fiche gets this list in DataDocs and a cleared flag, while
        // DataPer passes through as received.
        TDocumentDoorgave waarden = FWaarden;
        waarden.DataDocs = CDSDocumenten;
        waarden.Boek.OpenAutomatisch = false;
        keten->ZetDocumentWaarden(waarden);
    }
    // Cleared for whichever link was opened, payments included, so returning to this list does not
    // open the fiche again.
    FWaarden.Boek.OpenAutomatisch = false;
}

// The false leaves out the payments link, which the invoice and credit-note lists do ask for.
ToDDocSCv3Form::ToDDocSCv3Form(QWidget* parent)
    : ToDDocSCvForm(parent, S("Fact : Leveringen-Per levering : documenten"), S("Per levering"), S("TfDDocSCv3Form"),
                    false)
{
}

ToDDocSCv5Form::ToDDocSCv5Form(QWidget* parent)
    : ToDDocSCvForm(parent, S("Fact : Facturen/creditnota's-Per factuur : documenten"), S("Per factuur"),
                    S("TfDDocSCv5Form"), true)
{
}

ToDDocSCv6Form::ToDDocSCv6Form(QWidget* parent)
    : ToDDocSCvForm(parent, S("Fact : Facturen/creditnota's-Per creditnota : documenten"), S("Per creditnota"),
                    S("TfDDocSCv6Form"), true)
{
}
