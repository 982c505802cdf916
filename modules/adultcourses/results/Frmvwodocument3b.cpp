/*
 * Puts the Document 3B choices, grid columns and workbook rules on top of the shared document
 * form. The school, the date and the chosen source become the data of the server job; the source
 * also decides which provider the rows are opened from. The base form drives the order: JobData,
 * the job, VoorOpenen, opening the rows, NaOphalen. Saving asks Werkboek for a workbook, new or
 * read from disk, and then has Schrijf fill it from the open rows. The source stays locked from a
 * fetch until the rows are cleared.
 */
#include "Frmvwodocument3b.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwodocumenten.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "files/Xlsx.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
// Serves the first source only; the other three sources read their rows through the structure
// provider below.
constexpr auto cOpdrachtenProvider = "DSPVWODoc3BOpdrachten";
constexpr auto cStructuurProvider = "DSPVWODoc3BVWOStructuur";
constexpr int cJobDocument3B = 330;
// The minutes of an hour the job counts the lessons' hours by.
constexpr int cMinutenPerUur = 60;
constexpr auto cRapport = "Document 3B data";
constexpr auto cRapportBestand = "vwodoc3b.arf";
// The order counts: a caption's index becomes the bit sent to the job, so the four stand for 1, 2,
// 4 and 8. Moving a caption would make its button ask for another source.
constexpr const char* cBronnen[] = {"Gebruik opdrachten", "Gebruik lesgever uit ingerichte modulevariant",
                                    "Gebruik lesgever uit lessen", "Gebruik Doc3B info uit ingerichte module variant"};

} // namespace

TVWODocument3BForm::TVWODocument3BForm(QWidget* parent)
    : TVWODocumentBaseForm(parent, cJobDocument3B, S("OSPDoc3B"), S("Doc3B.xlsx"))
{
    SetCaption(S("PS Document VWO Document 3B aanmaken"));
    SetTabCaption(S("Document 3B aanmaken"));
    SetGroup(S("Personeel"));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    // The provider given here is only a starting value, as VoorOpenen sets it again before each
    // fetch.
    auto* document = CreateClientDataSet(S(cOpdrachtenProvider), S("CDSDocument3B"));
    document->AddCalcField(S("CODEEENHEID"), TFieldType::ftString, 8);
    document->AddCalcField(S("EENHEID"), TFieldType::ftString, 120);
    // Module and administrative group share one pair of columns: Eenheid gets the code and
    // description of both and returns the code and name to show.
    document->OnCalcFields = [](TDataSet& ds) {
        const auto veld = [&ds](const char* naam) { return ds.FieldByName(S(naam))->AsString(); };
        const Vwodocumenten::TEenheid eenheid =
            Vwodocumenten::Eenheid(veld("VOM_CODE"), veld("VOM_OMSCHRIJVING"), veld("AG_CODE"), veld("AG_OMSCHRIJVING"));
        ds.FieldByName(S("CODEEENHEID"))->SetAsString(eenheid.Code);
        ds.FieldByName(S("EENHEID"))->SetAsString(eenheid.Naam);
    };
    // Runs at each opening, since a fetch may have switched the provider. The grid does not exist
    // yet when this handler is assigned; it is made further down by PlaatsRaster, before a fetch
    // can open the rows.
    document->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"PS_STAMBOEKNUMMERLESGEVER", "Stamboeknummer lesgever"},
                             {"PS_NAAMLESGEVER", "Naam lesgever"},
                             {"PS_VOORNAAMLESGEVER", "Voornaam lesgever"},
                             {"CODEEENHEID", "Code Module/Adm. groep"},
                             {"OO_OMSCHRIJVING", "Opleiding"},
                             {"EENHEID", "Naam module/Adm. groep"},
                             {"VSG_OMSCHRIJVING", "Studiegebied"},
                             {"VSG_CODE", "Code Studiegebied"},
                             {"OV_OMSCHRIJVING", "Omschrijving off. vak"},
                             {"UREN", "Uren"},
                             {"OV_RUBRICERING", "Rubricering"}});
        // Hidden, not removed: the VOM and AG codes and descriptions still feed the two calculated
        // columns.
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "PS_ID", "IMV_ID", "VOM_CODE",
                       "VOM_OMSCHRIJVING", "AG_CODE", "AG_OMSCHRIJVING", "AG_LEERJAAR", "OO_CODE", "VRC"});
        Grid()->SetColumnOrder({S("PS_STAMBOEKNUMMERLESGEVER"), S("PS_NAAMLESGEVER"),
                                S("PS_VOORNAAMLESGEVER"), S("CODEEENHEID"), S("OO_OMSCHRIJVING"),
                                S("EENHEID"), S("VSG_OMSCHRIJVING"), S("VSG_CODE"), S("OV_OMSCHRIJVING"),
                                S("UREN"), S("OV_RUBRICERING")});
        UpdateActions();
    };
    // Has to come before PlaatsRaster, which hooks the grid to the data source made here.
    SetDocument(document);
    SetStatusFields({S("PS_NAAMLESGEVER"), S("PS_VOORNAAMLESGEVER")});
    AddReportDef(S(cRapport), S(cRapportBestand), true);

    FLUInstelling = NewInstellingKeuze(FInstellingen, S("SC_ID"), S("SC_INSTELLINGSNUMMER"));
    FLUInstelling->OnChange = [this] { SchoolGewijzigd(); };
    FDEDatum = Basescreens::DateBox(this, S("DEDatum"));
    // Filled in before the signal is connected, so this first text does not trigger UpdateActions
    // while the screen is half built.
    FDEDatum->SetDate(Adminprefs::WerkDatum().date());
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FRGBron = Named<QGroupBox>(S("RGBron"), S("Bron gegevens"), this);
    auto* bronnen = new QVBoxLayout(FRGBron);
    for (const char* bron : cBronnen) {
        // The list's size before the append numbers the button, so RBBron0 to RBBron3 match their
        // index in FBronnen, which Bron relies on.
        auto* knop = Named<QRadioButton>(S("RBBron%1").arg(FBronnen.size()), S(bron), FRGBron);
        bronnen->addWidget(knop);
        FBronnen << knop;
    }
    FBronnen.first()->setChecked(true);
    FCBLayout = Named<QCheckBox>(S("CBLayoutDepartement"), S("La&yout departement"), this);
    FCBLayout->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QGridLayout();
    layout->addLayout(kop);
    using Buddylabel::Label;
    kop->addWidget(Label(S("&Instelling"), FLUInstelling, this), 0, 0);
    kop->addWidget(FLUInstelling, 0, 1);
    kop->addWidget(Label(S("D&atum"), FDEDatum, this), 1, 0);
    kop->addWidget(FDEDatum, 1, 1);
    kop->addWidget(FRGBron, 0, 2, 3, 1);
    kop->addWidget(BFetch(), 0, 3);
    kop->addWidget(BClear(), 1, 3);
    kop->setColumnStretch(1, 1);

    PlaatsRaster(layout, FCBLayout);
    UpdateActions();
}

void TVWODocument3BForm::InitDataModule()
{
    // The preference holds an institution (IS_ID) while the lookup works with schools (SC_ID), so
    // the located row translates one into the other. Without a preference or a match the choice is
    // left as it is.
    FInstellingen->Open();
    const int voorkeur = Adminprefs::VoorkeurInstelling();
    if (voorkeur > 0 && FInstellingen->Locate(S("IS_ID"), voorkeur))
        FLUInstelling->SetLookupID(FInstellingen->FieldByName(S("SC_ID"))->AsInteger());
    UpdateActions();
}

int TVWODocument3BForm::School() const
{
    return int(FLUInstelling->GetLookupID());
}

// With the third button checked, index 2 gives 1 << 2 = 4. If no button is checked, the first
// source's bit, 1, is returned.
int TVWODocument3BForm::Bron() const
{
    for (int i = 0; i < FBronnen.size(); ++i)
        if (FBronnen.at(i)->isChecked())
            return Vwodocument3b::BronBit(i);
    return Vwodocument3b::BronBit(0);
}

// The institution is reset first, so a cleared or unknown school leaves -1 and not the institution
// of the former choice.
void TVWODocument3BForm::SchoolGewijzigd()
{
    // The school's institution goes with it.
    FInstelling = -1;
    if (School() > 0 && FInstellingen->Locate(S("SC_ID"), School()))
        FInstelling = FInstellingen->FieldByName(S("IS_ID"))->AsInteger();
    UpdateActions();
}

// Only looks whether a date was typed, so the fetch button may be enabled while the date is still
// incomplete; JobData tests its validity.
bool TVWODocument3BForm::KanOphalen() const
{
    return School() > 0 && !FDEDatum->text().trimmed().isEmpty();
}

// The base calls this before it closes the rows or starts the job, so an error raised here leaves
// the screen's rows as they were. The values are passed by position, so their order must stay the
// one the job expects.
QVariant TVWODocument3BForm::JobData() const
{
    if (School() <= 0)
        Qumoutils::RaiseClientError(S("Kies eerst een instelling."));
    if (!FDEDatum->Date().isValid())
        Qumoutils::RaiseClientError(S("Geef een geldige datum."));
    return CreateJobData({School(), FInstelling, FDEDatum->Date(), Bron(), cMinutenPerUur});
}

// Bit 1 selects the assignments provider; bits 2, 4 and 8 select the structure provider. The base
// fetches the parameters right after this, so they come from the provider set here.
void TVWODocument3BForm::VoorOpenen()
{
    CDSDocument()->SetProvName(Bron() == Vwodocument3b::BronBit(0) ? S(cOpdrachtenProvider) : S(cStructuurProvider));
}

// Locking the source keeps the checked button in line with the rows on screen. The layout option
// needs at least one row and starts unticked after each fetch, so filling an existing workbook is
// a fresh choice each time.
void TVWODocument3BForm::NaOphalen()
{
    FRGBron->setEnabled(false);
    FCBLayout->setEnabled(!CDSDocument()->IsEmpty());
    FCBLayout->setChecked(false);
}

void TVWODocument3BForm::NaLeegmaken()
{
    FRGBron->setEnabled(true);
}

// Open rows may be saved even when there are none: the layout gets no lines.
bool TVWODocument3BForm::KanBewaren() const
{
    return CDSDocument()->Active() && !Bestand().isEmpty();
}

// With the layout option the file must exist, because its contents are loaded and filled in;
// otherwise a new workbook is made, after a question if the name is taken. Returning nullptr makes
// Bewaren stop without writing or reporting success.
std::unique_ptr<TXlsxWorkbook> TVWODocument3BForm::Werkboek(const QString& fileName)
{
    const bool bestaat = QFileInfo::exists(fileName);
    if (FCBLayout->isChecked()) {
        if (!bestaat) {
            Qumodlg::MessageDlg(S("Bestand <%1> bestaat niet...\r\nGegevens worden niet weggeschreven!")
                                    .arg(Vwodocumenten::Bestandsnaam(fileName)),
                                mtWarning, {mbOK});
            return nullptr;
        }
        // No overwrite question here: the workbook is read from the file itself, so its other
        // cells are written back with it.
        return std::make_unique<TXlsxWorkbook>(fileName);
    }
    // The old file is not deleted: the new workbook replaces it only once
    // it was written in full.
    if (bestaat && !MagOverschrijven(fileName))
        return nullptr;
    // A new workbook has to be prepared before Schrijf adds the rows; a loaded one skips this
    // step.
    auto book = std::make_unique<TXlsxWorkbook>();
    Vwodocumenten::NieuwDocument3B(*book);
    return book;
}

void TVWODocument3BForm::Schrijf(TXlsxWorkbook& book)
{
    Vwodocumenten::SchrijfDocument3B(book, *CDSDocument());
}

// The job id ties the report to the rows of the last fetch. An invalid date is passed as an empty
// "WerkDatum=", and the base adds its own parameters after these.
void TVWODocument3BForm::DoOnGetPrintParams(QStringList& params)
{
    const QDate datum = FDEDatum->Date();
    params << S("JobID=%1").arg(JobID())
           << S("WerkDatum=") + (datum.isValid() ? Sysutils::DateTimeToStr(Sysutils::QDateToDateTime(datum)) : QString())
           << S("SC_ID=%1").arg(School());
    TVWODocumentBaseForm::DoOnGetPrintParams(params);
}
