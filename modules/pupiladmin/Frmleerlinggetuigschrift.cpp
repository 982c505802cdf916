/*
 * Shows a pupil's certificates in a frame inside a database form, and steers four reports and one
 * link for digital signing around it. A print depends on DoBeforePrint, which keeps the report
 * name and, where one is needed, the signer. DoOnGetPrintParams reads both, so DoBeforePrint has
 * to come first. Pupil, certificate and main structure come from the frame, while the institution
 * is looked up through the data sources. The search form at the end adds only its own caption.
 */
#include "Frmleerlinggetuigschrift.h"

#include "Dlgstudiebewijsondertekenaar.h"
#include "Fraleerlinggetuigschrift.h"
#include "Frmdocsignstudiebewijzenaanbieden.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cGetuigschrift = "Getuigschrift";
constexpr auto cDuplicaat = "Getuigschrift (Duplicaat)";
constexpr auto cAanbieden = "Digitaal aanbieden";
constexpr auto cShippedReports = ":/pupiladmin/reports";
// The main structure of primary education: its certificates carry no
// signer.
constexpr auto cHoofdstructuurLager = "211";

} // namespace

TLeerlingGetuigschriftForm::TLeerlingGetuigschriftForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart Loopbaan Studiebewijzen"));
    SetTabCaption(S("Studiebewijzen"));
    SetDefaultBrowserForm(S("TLoopbaanForm"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    FFrame = new TLLGetuigschriftFrame(this, this);
    SetMainDataSource(FFrame->DSLeerlingGetuigschrift());
    bar->addActions(RecordActions());
    layout->addWidget(bar);
    layout->addWidget(FFrame, 1);
    SetFieldsToParams({S("GT_ID=GT_ID")});
    SetSaveOnPrint(true);
    AddReportDef(S(cGetuigschrift), S("GTGS.arf"), true);
    AddReportDef(S("Overzicht alle getuigschriften leerling"), S("OLLATT.arf"));
    AddReportDef(S("Overzicht alle getuigschriften loopbaan"), S("OLBATT.arf"));
    // The duplicate uses the same report file as the ordinary certificate; only the parameter
    // Duplicaat, 1 or 0, tells the two apart.
    AddReportDef(S(cDuplicaat), S("GTGS.arf"));
    AddFormLink(S(cAanbieden), S(cAanbieden), S("TDocsignStudiebewijzenAanbiedenForm"));
    FindFormLink(S(cAanbieden))->Hidden = true;
    // Two gates guard an offered certificate. This one answers the form when it asks whether
    // editing is possible; BeforeEdit below raises an error for an edit begun on the data set
    // itself.
    OnCanEdit = [this](TQumoDBForm&) { return !FFrame->DigitaalAangeboden(); };
    FFrame->CDSLeerlingGetuigschrift()->BeforeEdit = [this](TDataSet&) {
        if (FFrame->DigitaalAangeboden())
            Qumoutils::RaiseClientError(S("Een studiebewijs dat digitaal aangeboden werd, kan niet gewijzigd worden."));
    };
}

TLeerlingGetuigschriftForm::~TLeerlingGetuigschriftForm() = default;

void TLeerlingGetuigschriftForm::DoSetMasterBrowser(TDataSource* master)
{
    FFrame->Initialize(master, DMQumo());
    TQumoDBForm::DoSetMasterBrowser(master);
}

int TLeerlingGetuigschriftForm::ISID() const
{
    // The field may sit in a data source linked to the certificate's own. A missing source, data
    // set or value gives -1, which callers receive as an ordinary number.
    TDataSource* bron = FindDataSourceWithField(FFrame->DSLeerlingGetuigschrift(), S("IS_ID"));
    if (bron == nullptr || bron->DataSet() == nullptr || bron->DataSet()->FieldByName(S("IS_ID"))->IsNull())
        return -1;
    return bron->DataSet()->FieldByName(S("IS_ID"))->AsInteger();
}

bool TLeerlingGetuigschriftForm::DoBeforePrint(const QString& reportName)
{
    // Kept before the checks, because DoOnGetPrintParams compares it to set Duplicaat. Returning
    // false stops the print, and so does the error raised below.
    FReport = reportName;
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    QStringList frameParams;
    if (!FFrame->GetPrintParams(reportName, frameParams))
        return false;
    if (reportName == S(cGetuigschrift) || reportName == S(cDuplicaat)) {
        // Only the certificate and its duplicate look for a signer; main structure 211 skips the
        // search. A negative FICID means none was found.
        if (FFrame->GetHoofdstructuur(FFrame->FAGID()) != S(cHoofdstructuurLager)) {
            const TStudiebewijsOndertekenaar signer = GetStudiebewijsOndertekenaar(DMQumo(), ISID(), true);
            if (signer.FICID < 0)
                Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
            FOndertekenaar = signer.FICID;
        }
    }
    return true;
}

QString TLeerlingGetuigschriftForm::GetReportFileName(const QString& reportName)
{
    // The base class proposes a name and the frame may change it in place. The shipped reports
    // serve as fallback only when there is a print manager; otherwise the name goes back
    // unchanged.
    QString file = TQumoDBForm::GetReportFileName(reportName);
    FFrame->GetReportFileName(reportName, file);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(cShippedReports)) : file;
}

void TLeerlingGetuigschriftForm::DoOnGetPrintParams(QStringList& params)
{
    if (FFrame->LLID() >= 0)
        params << S("LL_ID=%1").arg(FFrame->LLID());
    params << S("DSD_ID=-1") << S("DAT_ID=-1");
    const QString geenDatum = Sysutils::DateToStr(Sysutils::QDateToDateTime(QDate(1899, 12, 29)));
    params << S("IS_ID=%1").arg(ISID()) << S("IC_ID=%1").arg(FOndertekenaar) << S("KL_ID=0") << S("AT_ID=0")
           << S("van=") + geenDatum << S("tot=") + geenDatum
           << S("Duplicaat=%1").arg(FReport == S(cDuplicaat) ? 1 : 0) << S("GT_ID=%1").arg(FFrame->GT_ID());
    // The career is read from the query parameter rather than from a record, so it is known even
    // when the open data set has no certificates.
    if (FFrame->CDSLeerlingGetuigschrift()->Active())
        params << S("LB_ID=") + FFrame->CDSLeerlingGetuigschrift()->ParamByName(S("LB_ID"))->Value().toString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TLeerlingGetuigschriftForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (link.Name != S(cAanbieden))
        return;
    auto* aanbieden = dynamic_cast<TDocsignStudiebewijzenAanbiedenForm*>(&form);
    if (aanbieden == nullptr)
        return;
    // The school year follows from the date of issue, not from today. If the preselection fails,
    // the link form stays open and the user selects by hand.
    const int sjID = Dbchecks::GetSchooljaarIDFrom(FFrame->GT_DATUMUITGEREIKT());
    const int isID = FFrame->CDSSelectAttest()->ParamByName(S("IS_ID"))->Value().toInt();
    if (!aanbieden->PrepareGetuigschrift(sjID, FFrame->GT_ID(), isID))
        Qumodlg::ShowMessage(S("Het getuigschrift kon niet aangeboden worden a.d.h.v de preselectie. Gelieve zelf uw "
                               "selectie te maken"));
}

TSearchLeerlingGetuigschriftForm::TSearchLeerlingGetuigschriftForm(QWidget* parent)
    : TLeerlingGetuigschriftForm(parent)
{
    SetCaption(S("Zoeken Leerling Loopbaan Studiebewijzen"));
}
