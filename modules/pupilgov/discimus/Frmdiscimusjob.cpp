/*
 * Loads one query, shows its state in a header and passes its answer on if there is one. Opening
 * the dataset drives everything: its AfterOpen handler calls Beoordeel, which fills the labels,
 * asks DiscimusJobMelding for a reason to stop, and otherwise calls the virtual ShowJobDetails
 * with the parameters and the answer text. Calculated fields turn the raw codes into the texts of
 * the header. The table cHeader ties captions, fields and labels together by position.
 */
#include "discimus/Frmdiscimusjob.h"

#include "report/Appqumoglue.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "report/Printmanager.h"
#include "Mgrdiscimusjobs.h"
#include "types/Departementutils.h"
#include "widgets/Qumodlg.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

constexpr auto cJobProvider = "DSPDiscimusJob";

// Header caption and the field it shows.
const std::pair<const char*, const char*> cHeader[] = {
    {"Type raadpleging", "DJ_TYPEJOBTEXT"}, {"Aanmaak op", "DJ_AANMAAKOP"},
    {"Aanvraag door", "DJ_AANMAAKDOOR"},   {"Status raadpleging", "DJ_CALLSTATUS"},
    {"Foutcode", "DJ_CALLFOUTCODE"},       {"Eerste poging", "WC_EERSTECALL"},
    {"Laatste poging", "WC_LAATSTECALL"},
};

// A field that the dataset lacks reads as an empty string, which the code below then treats like
// an empty status or code.
QString Tekst(TDataSet* ds, const char* field)
{
    TField* f = ds->FindField(S(field));
    return f ? f->AsString() : QString();
}

} // namespace

namespace Frmdiscimusjob {

QString DiscimusJobMelding(const QString& callStatus, const QString& foutCode, const QString& foutCodeTekst)
{
    // Just the first letter counts, without regard to case or surrounding spaces, so " verwerkt"
    // is read as "V".
    const QString status = callStatus.trimmed().isEmpty() ? S("V") : callStatus.trimmed().left(1).toUpper();
    if (status == S("B") || status == S("R") || status == S("X"))
        return S("De discimus raadpleging is nog niet verwerkt.\r\nEr is nog geen resultaat beschikbaar.");
    if (status == S("C"))
        return S("De discimus raadpleging is mislukt.");
    // Only here does the result code matter. Status "V" with code "O" gives an empty message and
    // the answer is shown; "V" with an empty code becomes "F" and gives the failure text followed
    // by foutCodeTekst. A status letter not tested in this function also ends in the empty
    // message.
    if (status == S("V")) {
        const QString code = foutCode.trimmed().isEmpty() ? S("F") : foutCode.trimmed().left(1).toUpper();
        if (code != S("O"))
            return S("De discimus raadpleging is mislukt.") + foutCodeTekst;
    }
    return QString();
}

} // namespace Frmdiscimusjob

TDiscimusJobForm::TDiscimusJobForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Discimus raadpleging"));
    FCDSJob = CreateClientDataSet(S(cJobProvider), S("CDSJob"));
    // The three calculated names must match those in cHeader, since VulHeader looks the fields up
    // by these names.
    FCDSJob->AddCalcField(S("DJ_TYPEJOBTEXT"), TFieldType::ftString, 120);
    FCDSJob->AddCalcField(S("DJ_CALLSTATUS"), TFieldType::ftString, 30);
    FCDSJob->AddCalcField(S("DJ_CALLFOUTCODE"), TFieldType::ftString, 30);
    FCDSJob->OnCalcFields = [](TDataSet& ds) {
        const QString status = Tekst(&ds, "WC_CALLSTATUS");
        const QString code = Tekst(&ds, "WC_CALLFOUTCODE");
        ds.FieldByName(S("DJ_TYPEJOBTEXT"))->SetValue(Mgrdiscimusjobs::GetJobDescription(
            ds.FieldByName(S("DJ_TYPEJOB"))->AsInteger()));
        // Empty codes get the same defaults as in DiscimusJobMelding, "V" and "F", so that the
        // header and the message agree.
        ds.FieldByName(S("DJ_CALLSTATUS"))->SetValue(TDepUtils::StatusString(status.isEmpty() ? S("V") : status));
        ds.FieldByName(S("DJ_CALLFOUTCODE"))->SetValue(TDepUtils::FoutcodeString(code.isEmpty() ? S("F") : code));
    };
    // The judgement hangs on the opening itself, so ToonResultaat only has to reopen the dataset.
    FCDSJob->AfterOpen = [this](TDataSet&) { Beoordeel(); };
    FDSJob = CreateDataSource(FCDSJob);
    SetMainDataSource(FDSJob);
    // The query of the overview's current row.
    SetMasterKey(FCDSJob, S("DJ_ID"));

    auto* layout = new QVBoxLayout(this);
    auto* header = Named<QGroupBox>(S("PHeader"), this);
    auto* form = new QFormLayout(header);
    for (const auto& [caption, field] : cHeader) {
        auto* value = Named<QLabel>(S("L") + S(field), header);
        form->addRow(S(caption) + S(":"), value);
        // Labels are added in the order of cHeader. VulHeader relies on that: entry i here shows
        // the field of cHeader[i].
        FHeader.append({S(caption), value});
    }
    layout->addWidget(header);
    FBody = new QVBoxLayout();
    layout->addLayout(FBody, 1);
}

QLabel* TDiscimusJobForm::HeaderLabel(const QString& caption) const
{
    // The caption is compared exactly and without the colon that the form row adds; an unknown
    // caption gives null.
    for (const auto& [name, label] : FHeader)
        if (name == caption)
            return label;
    return nullptr;
}

void TDiscimusJobForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
}

int TDiscimusJobForm::QueryID() const
{
    // Gives -1 when the dataset has no such parameter, and 0 when the parameter has no value yet.
    TParam* param = FCDSJob->FindParam(S("DJ_ID"));
    return param ? param->Value().toInt() : -1;
}

void TDiscimusJobForm::VulHeader()
{
    for (int i = 0; i < FHeader.size(); ++i) {
        TField* field = FCDSJob->FindField(S(cHeader[i].second));
        // With no row the labels are emptied, so the details of an earlier query don't stay on the
        // screen.
        FHeader.at(i).second->setText(field && !FCDSJob->IsEmpty() ? field->DisplayText() : QString());
    }
}

void TDiscimusJobForm::ToonResultaat()
{
    if (FCDSJob->Active())
        FCDSJob->Close();
    FCDSJob->Open();
}

void TDiscimusJobForm::Beoordeel()
{
    VulHeader();
    if (FCDSJob->IsEmpty()) {
        Qumodlg::ShowMessage(Sysutils::Format(S("Fout: Geen gegevens beschikbaar voor discimus job %d."),
                                               {QueryID()}));
        return;
    }
    // The first two arguments are the raw codes that are tested; the third is the calculated text,
    // used only to extend the failure message.
    const QString melding = Frmdiscimusjob::DiscimusJobMelding(Tekst(FCDSJob, "WC_CALLSTATUS"),
                                                               Tekst(FCDSJob, "WC_CALLFOUTCODE"),
                                                               Tekst(FCDSJob, "DJ_CALLFOUTCODE"));
    if (!melding.isEmpty()) {
        Qumodlg::ShowMessage(melding);
        return;
    }
    QByteArray bytes = FCDSJob->FieldByName(S("WCD_DETAILS"))->AsString().toUtf8();
    // The buffer reads from bytes without owning it, and both end with this method. An override of
    // ShowJobDetails must therefore finish reading before it returns and not keep the device.
    QBuffer details(&bytes);
    details.open(QIODevice::ReadOnly);
    // Accepts line ends with or without a carriage return and drops empty lines, so a blank line
    // never becomes a parameter.
    const QStringList params =
        FCDSJob->FieldByName(S("DJ_PARAMS"))->AsString().split(QRegularExpression(S("\r?\n")), Qt::SkipEmptyParts);
    ShowJobDetails(FCDSJob->FieldByName(S("DJ_ID"))->AsInteger(),
                   FCDSJob->FieldByName(S("DJ_INSTELLING_FK"))->AsInteger(), params, details);
}

// Reached only when a derived screen doesn't override it; the arguments are unused here.
void TDiscimusJobForm::ShowJobDetails(int, int, const QStringList&, QIODevice&)
{
    Qumodlg::ShowMessage(S("Interne fout: tonen van gegevens niet geimplementeerd"));
}

void TDiscimusJobForm::DoOnGetPrintParams(QStringList& params)
{
    // The same id goes out under two names: query 57 gives "DJ_ID=57" and "DiscimusJob=57", placed
    // before whatever the base class adds.
    params << S("DJ_ID=%1").arg(QueryID()) << S("DiscimusJob=%1").arg(QueryID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TDiscimusJobForm::GetReportFileName(const QString& reportName)
{
    // The shipped layout unless the report folder has one of that name.
    Appqumoglue::MaybeInitAppPrint();
    return Printmanager::PrintManager()->ReportFileOrShipped(TQumoDBForm::GetReportFileName(reportName),
                                                             S(":/pupilgov/reports"));
}
