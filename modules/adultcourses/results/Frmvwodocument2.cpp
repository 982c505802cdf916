/*
 * Collects the figures of document 2 for one institution and one month of a school year, and
 * writes them to a workbook. The choices work in a chain: the institution determines the main
 * structures, the school year gives its begin year and limits, and together with the month these
 * give the first and last day. SchooljaarGewijzigd therefore always ends in MaandGewijzigd, which
 * keeps FMaand, FMaandVan and FMaandTot in step. KanOphalen guards the job data, and the base
 * class receives the job data, the workbook and the print parameters through the overrides here.
 */
#include "Frmvwodocument2.h"

#include "Adminprefs.h"
#include "Vwodocumenten.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "files/Xlsx.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Lookupedit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseOSPInstellingen";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cHoofdstructurenProvider = "DSPSelectISHoof";
constexpr auto cDocumentProvider = "DSPVWODocument2Data";
constexpr int cJobDocument2 = 329;
constexpr auto cRapport = "Document 2";
constexpr auto cRapportBestand = "vwodoc2.arf";

// An invalid date gives an empty text, so the report parameter is still present but without a
// value.
QString DatumTijd(const QDate& date)
{
    return date.isValid() ? Sysutils::DateTimeToStr(Sysutils::QDateToDateTime(date)) : QString();
}

} // namespace

TVWODocument2Form::TVWODocument2Form(QWidget* parent)
    : TVWODocumentBaseForm(parent, cJobDocument2, S("VWODocument2"), S("doc2.xlsx"))
{
    SetCaption(S("VWO Hulpschermen: Document 2 opvullen"));
    SetTabCaption(S("VWO document 2 opvullen"));
    SetGroup(S("Cursisten"));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FSchooljaren = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cSchooljarenProvider)));
    FSchooljaren->SetName(S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    FHoofdstructuren = CreateClientDataSet(S(cHoofdstructurenProvider), S("CDSHoofdstructuren"));
    FHoofdstructuren->SetReadOnly(true);

    auto* document = CreateClientDataSet(S(cDocumentProvider), S("CDSDocument2"));
    // The fields are dressed up after each opening, when they exist. The actions are updated here
    // too, since they may depend on whether there is data.
    document->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"IMV_AFKORTING", "Ing. Mod. Var."},
                             {"VLP_NUMMER", "Lesplaats"},
                             {"VSG_OMSCHRIJVING", "Studiegebied"},
                             {"VO_OMSCHRIJVING", "Off. Opleiding"},
                             {"VOO_OMSCHRIJVING", "Opleidingsvariant"},
                             {"VOM_OMSCHRIJVING", "Off. Module"},
                             {"IMV_LESVAN", "Les Van"},
                             {"IMV_LESTOT", "Les Tot"},
                             {"VMV_LESTIJDENORGANISATIE", "Lestijden"},
                             {"IMV_REGISTRATIEMOMENT", "Registratiemoment"},
                             {"J_INTEGER2", "Aantal Cursisten"},
                             {"J_INTEGER3", "Cursisten 10-20&5"},
                             {"J_INTEGER4", "Cursisten 21,22,24,25&3"},
                             {"J_INTEGER5", "Cursisten 23"},
                             {"J_INTEGER6", "Cursisten 81,82,83"}});
        // The job's bookkeeping fields and the keys stay in the dataset but out of the grid.
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "IMV_ID", "VOO_CODE"});
        for (const char* veld : {"IMV_LESVAN", "IMV_LESTOT", "IMV_REGISTRATIEMOMENT"})
            ds.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        UpdateActions();
    };
    SetDocument(document);
    SetStatusFields({S("IMV_AFKORTING")});
    AddReportDef(S(cRapport), S(cRapportBestand), true);

    FLUInstelling = NewInstellingKeuze(FInstellingen, S("IS_ID"), S("IS_CODE"));
    FLUInstelling->OnChange = [this] { InstellingGewijzigd(); };
    FLUSchooljaar = Named<TQumoLookupEdit>(S("LUSchooljaar"), this);
    FLUSchooljaar->SetLookupDataSet(FSchooljaren, S("SJ_ID"), S("SJ_OMSCHRIJVING"));
    FLUSchooljaar->OnChange = [this] { SchooljaarGewijzigd(); };
    FCBMaand = Named<QComboBox>(S("CBMaand"), this);
    // The months stand in the order of the school year, so index 0 is September and index 4 is
    // January. MaandVanIndex works from this index, so the order here cannot be changed on its
    // own.
    FCBMaand->addItems({S("September"), S("Oktober"), S("November"), S("December"), S("Januari"), S("Februari"),
                        S("Maart"), S("April"), S("Mei"), S("Juni"), S("Juli"), S("Augustus")});
    // Filling an empty box selects its first item, so September would look chosen; this takes the
    // choice away again. The signal is connected afterwards, because MaandGewijzigd writes to
    // FLMaand, which is created only below.
    FCBMaand->setCurrentIndex(-1);
    connect(FCBMaand, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { MaandGewijzigd(); }); });
    FLMaand = Named<QLabel>(S("LMaand"), this);
    FLUHoofdstructuur = Named<TQumoLookupEdit>(S("LUHoofdstructuur"), this);
    FLUHoofdstructuur->SetLookupDataSet(FHoofdstructuren, S("P_ID"), S("P_OMSCHRIJVING"));
    // Nothing else depends on the main structure, so only the actions are updated.
    FLUHoofdstructuur->OnChange = [this] { UpdateActions(); };

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QGridLayout();
    layout->addLayout(kop);
    using Buddylabel::Label;
    kop->addWidget(Label(S("&Instelling"), FLUInstelling, this), 0, 0);
    kop->addWidget(FLUInstelling, 0, 1);
    kop->addWidget(Label(S("&Schooljaar"), FLUSchooljaar, this), 0, 2);
    kop->addWidget(FLUSchooljaar, 0, 3);
    kop->addWidget(Label(S("M&aand"), FCBMaand, this), 1, 0);
    kop->addWidget(FCBMaand, 1, 1);
    kop->addWidget(FLMaand, 1, 2, 1, 2);
    kop->addWidget(Label(S("Hoo&fdstructuur"), FLUHoofdstructuur, this), 2, 0);
    kop->addWidget(FLUHoofdstructuur, 2, 1, 1, 3);
    kop->addWidget(BFetch(), 0, 4);
    kop->addWidget(BClear(), 1, 4);
    kop->setColumnStretch(1, 1);
    kop->setColumnStretch(3, 1);

    PlaatsRaster(layout);
    UpdateActions();
}

void TVWODocument2Form::InitDataModule()
{
    // The preferred institution when it is listed, else the first; then its
    // first main structure. The school year of the work date.
    FInstellingen->Open();
    // Without a preference, or when it is not in the list, the first institution is taken; an
    // empty list leaves the box empty.
    const int voorkeur = Adminprefs::VoorkeurInstelling();
    if (voorkeur > 0 && FInstellingen->Locate(S("IS_ID"), voorkeur))
        FLUInstelling->SetLookupID(voorkeur);
    else if (!FInstellingen->IsEmpty())
        FLUInstelling->SetLookupID(FInstellingen->FieldByName(S("IS_ID"))->AsInteger());
    FSchooljaren->Open();
    // The school year is looked up in the open list, so the list has to be opened first. A result
    // of 0 or less leaves the box as it is. No month is filled in here, so that choice is left to
    // the user.
    const int schooljaar =
        Dbchecks::GetSchooljaarIDFrom(FSchooljaren, Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date()));
    if (schooljaar > 0)
        FLUSchooljaar->SetLookupID(schooljaar);
    UpdateActions();
}

int TVWODocument2Form::Instelling() const
{
    // The box holds -1 when nothing is chosen, so the callers test for a value above 0.
    return int(FLUInstelling->GetLookupID());
}

int TVWODocument2Form::Schooljaar() const
{
    return int(FLUSchooljaar->GetLookupID());
}

int TVWODocument2Form::Hoofdstructuur() const
{
    return int(FLUHoofdstructuur->GetLookupID());
}

void TVWODocument2Form::InstellingGewijzigd()
{
    // The old list and choice go first, so that without an institution no main structure of the
    // previous one remains.
    FHoofdstructuren->Close();
    FLUHoofdstructuur->SetLookupID(-1);
    if (Instelling() > 0) {
        // The parameters are fetched before IS_ID is filled in, as the dataset has to know them by
        // name.
        FHoofdstructuren->FetchParams();
        FHoofdstructuren->ParamByName(S("IS_ID"))->SetAsInteger(Instelling());
        FHoofdstructuren->Open();
        if (!FHoofdstructuren->IsEmpty()) {
            FHoofdstructuren->First();
            FLUHoofdstructuur->SetLookupID(FHoofdstructuren->FieldByName(S("P_ID"))->AsInteger());
        }
    }
    UpdateActions();
}

void TVWODocument2Form::SchooljaarGewijzigd()
{
    // The values are reset first. When no school year is chosen or it is not found, the begin year
    // stays -1 and KanOphalen refuses.
    FBeginjaar = -1;
    FSchooljaarVan = {};
    FSchooljaarTot = {};
    if (Schooljaar() > 0 && FSchooljaren->Locate(S("SJ_ID"), Schooljaar())) {
        FSchooljaarVan = FSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        FSchooljaarTot = FSchooljaren->FieldByName(S("SJ_GELDIGTOT"))->AsDate();
        // The begin year is the year of the first valid day: a school year valid from 1 September
        // 2023 gives 2023.
        if (FSchooljaarVan.isValid())
            FBeginjaar = FSchooljaarVan.year();
    }
    // The days of the month depend on the begin year, so they are worked out again even though the
    // month itself did not change.
    MaandGewijzigd();
}

void TVWODocument2Form::MaandGewijzigd()
{
    // The month comes first, as both days and the label are derived from it together with the
    // begin year.
    FMaand = Vwodocumenten::MaandVanIndex(FCBMaand->currentIndex());
    FMaandVan = Vwodocumenten::EersteDag(FBeginjaar, FMaand);
    FMaandTot = Vwodocumenten::LaatsteDag(FBeginjaar, FMaand);
    FLMaand->setText(Vwodocumenten::MaandLabel(FBeginjaar, FMaand));
    UpdateActions();
}

bool TVWODocument2Form::KanOphalen() const
{
    // The main structure is not required. A begin year below 0 means that the chosen school year
    // has no usable first day.
    return Instelling() > 0 && Schooljaar() > 0 && FBeginjaar >= 0 && FMaand > 0;
}

QVariant TVWODocument2Form::JobData() const
{
    // The check is repeated here, so that a call outside the button gives a clear message instead
    // of a job with empty dates.
    if (!KanOphalen())
        Qumoutils::RaiseClientError(S("Kies eerst een instelling, een schooljaar en een maand."));
    // The job reads these by position: institution, limits of the school year, limits of the
    // month, main structure. The last goes along unchecked and is -1 when none is chosen.
    return CreateJobData({Instelling(), FSchooljaarVan, FSchooljaarTot, FMaandVan, FMaandTot, Hoofdstructuur()});
}

std::unique_ptr<TXlsxWorkbook> TVWODocument2Form::Werkboek(const QString& fileName)
{
    // A file that does not exist yet starts as a new workbook with the layout of document 2. An
    // existing one is loaded, so the data goes into that workbook, but only after permission to
    // overwrite; a refusal gives null, and the caller has to allow for that.
    if (!QFileInfo::exists(fileName)) {
        auto book = std::make_unique<TXlsxWorkbook>();
        Vwodocumenten::NieuwDocument2(*book);
        return book;
    }
    if (!MagOverschrijven(fileName))
        return nullptr;
    return std::make_unique<TXlsxWorkbook>(fileName);
}

void TVWODocument2Form::Schrijf(TXlsxWorkbook& book)
{
    Vwodocumenten::SchrijfDocument2(book, *CDSDocument());
}

void TVWODocument2Form::DoOnGetPrintParams(QStringList& params)
{
    // The report gets the same choices as the job, plus the job id to find the rows. The month
    // goes along as a number and as its first and last day.
    params << S("JobID=%1").arg(JobID()) << S("IS_ID=%1").arg(Instelling()) << S("SJ_ID=%1").arg(Schooljaar())
           << S("Maand=%1").arg(FMaand) << S("BeginDatum=") + DatumTijd(FMaandVan)
           << S("EindDatum=") + DatumTijd(FMaandTot) << S("HoofdStruc=%1").arg(Hoofdstructuur());
    TVWODocumentBaseForm::DoOnGetPrintParams(params);
}
