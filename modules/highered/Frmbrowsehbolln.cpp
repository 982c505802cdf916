/*
 * Shows lists of pupils from which the user opens a pupil's other screens. A shared base builds
 * the read-only dataset, the links and the grid, and opens the dataset in InitDataModule, after
 * the constructors of the two derived screens have set their parameters or handlers. One derived
 * screen lists an institution's pupils in a period chosen on a bar, with two check box columns
 * calculated from flags. The other lists pupils in an individual trajectory on the work date.
 */
#include "Frmbrowsehbolln.h"

#include "Adminprefs.h"
#include "Hboperiodebalk.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr auto cBrowser = "TBrowseHBOInstellingenForm";
// Written for SetDisplayFormat; a QDate format string would need MM for the month.
constexpr auto cDatumFormaat = "dd/mm/yyyy";

// Each item holds a name, a caption and the period that comes back to KiesPeriode as its tag. The
// letter after & is the access key and differs per item: L, s, d, j and V.
const QList<THBOPeriodeItem> cPeriodes = {{"miWerkdatum", "&Leerlingen op werkdatum", llHuidig},
                                          {"mi1steSemester", "1&ste semester", ll1steSemester},
                                          {"mi2deSemester", "2&de semester", ll2deSemester},
                                          {"miSchooljaar", "Huidig school&jaar", llSchooljaar},
                                          {"miVolgend", "&Volgend schooljaar", llVolgend}};

} // namespace

// --- the shared base ---------------------------------------------------------------------------

THBOLeerlingenBrowseForm::THBOLeerlingenBrowseForm(QWidget* parent, const char* caption, const char* tabCaption,
                                                   const char* provider, bool metTrajectCoordinatie)
    : TQumoDBForm(parent)
{
    SetCaption(S(caption));
    SetTabCaption(S(tabCaption));
    SetDefaultBrowserForm(S(cBrowser));
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER")});

    // Read only here; the linked screens keep the user's rights.
    FLeerlingen = CreateClientDataSet(S(provider), S("CDSLeerlingen"));
    FLeerlingen->SetReadOnly(true);
    FLeerlingen->SetIDField(S("LL_ID"));
    // Runs after every opening, because the columns can be set up only once the dataset has its
    // fields.
    FLeerlingen->AfterOpen = [this](TDataSet&) { ToonVelden(); };
    FDSLeerlingen = CreateDataSource(FLeerlingen);
    SetMainDataSource(FDSLeerlingen);
    // Ties the list to the institution chosen in the browser named above, through IS_ID.
    SetMasterKey(FLeerlingen, S("IS_ID"));

    // The pupil's screens, each on the row's pupil and enrolment.
    AddFormLink(S("Hoofd"), S("Fiche"), S("TLeerlingFicheForm"), true);
    AddFormLink(S("Adres"), S("Adres"), S("TLeerlingAdresForm"));
    // The individual trajectory screen passes true here, the list per institution false.
    if (metTrajectCoordinatie)
        AddFormLink(S("Traject Coördinatie"), S("Traject Coördinatie"), S("THBOTrajectCoordinatieForm"));
    AddFormLink(S("Inschrijving"), S("Inschrijving"), S("TInUitschrijvingForm"));
    AddFormLink(S("Inschrijvingsmomenten"), S("Inschrijvingsmomenten"), S("THBOInschrijvingForm"));
    AddFormLink(S("Vrije velden"), S("Vrije velden"), S("TLeerlingVrijveldForm"));
    AddFormLink(S("Memo"), S("Memo"), S("TLeerlingMemoForm"));
    // The fields of the current row that go along to a linked screen. The enrolment id is needed
    // beside the pupil's, as a pupil can have more than one enrolment.
    SetFieldsToParams({S("LL_ID"), S("IU_ID")});

    FGrid = Named<TQumoDBgrid>(S("DBGLeerlingen"), this);
    FGrid->SetDataSource(FDSLeerlingen);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->addWidget(FGrid, 1);
    resize(900, 560);
}

void THBOLeerlingenBrowseForm::InitDataModule()
{
    FLeerlingen->Open();
}

void THBOLeerlingenBrowseForm::ToonVelden()
{
    FLeerlingen->ShowOnlyFields({{"LL_NAAM", "Naam"},
                                 {"LL_VOORNAAM", "Voornaam"},
                                 {"LL_EMAIL", "E-mail"},
                                 {"LL_GSM", "GSM"},
                                 {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                 {"IU_STAMBOEKNUMMER", "Stamboeknummer"}});
    // Comes after the opening like the rest, since FieldByName needs the field to exist.
    FLeerlingen->FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S(cDatumFormaat));
}

// --- the pupils of the institution in a period -----------------------------------------------

TBrowseHBOLLinInstellingForm::TBrowseHBOLLinInstellingForm(QWidget* parent)
    : THBOLeerlingenBrowseForm(parent, "BVPK Steekkaart lln in instelling", "LL in instelling", "DSPHBOLLperInstelling",
                               false)
{
    TQumoClientDataSet* leerlingen = CDSLeerlingen();
    // Calculated fields have to be added before the dataset opens; the constructor is early
    // enough, as InitDataModule does the opening.
    leerlingen->AddCalcField(S("StandaardTraject"), TFieldType::ftBoolean);
    leerlingen->AddCalcField(S("ISP verwerkt"), TFieldType::ftBoolean);
    leerlingen->OnCalcFields = [](TDataSet& dataSet) {
        // Both columns are single bits of the one number in HBI_FLAGS, each masked out on its own,
        // so a row can have both, one or neither ticked.
        const int flags = dataSet.FieldByName(S("HBI_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("StandaardTraject"))->SetAsBoolean((flags & Hbotraject::FlagStandaardtraject) != 0);
        dataSet.FieldByName(S("ISP verwerkt"))->SetAsBoolean((flags & Hbotraject::FlagIspVerwerkt) != 0);
    };
    Grid()->Model().SetCheckBoxField(S("StandaardTraject"));
    Grid()->Model().SetCheckBoxField(S("ISP verwerkt"));

    // The bar keeps no period itself: it reports a choice through the first function and reads the
    // current one back from FPeriode through the second.
    FBalk = new THBOPeriodeBalk(this, S("Leerlingen op/in/gedurende"), cPeriodes, [this](int tag) { KiesPeriode(tag); },
                                [this] { return int(FPeriode); });
    Layout()->insertWidget(0, FBalk);
    // Must stay last, as it writes to the bar made just above. It also gives the dataset its first
    // period before anything opens it.
    ZetDatums();
}

TBrowseHBOLLinInstellingForm::~TBrowseHBOLLinInstellingForm() = default;

void TBrowseHBOLLinInstellingForm::KiesPeriode(int tag)
{
    // The tag is cast without a check, so it must be one of the TLlnPeriode values in cPeriodes.
    FPeriode = TLlnPeriode(tag);
    ZetDatums();
}

void TBrowseHBOLLinInstellingForm::ZetDatums()
{
    // Begin and end are worked out first, because the dataset and the caption both take them from
    // FDatums and so name the same period. The work date and work year are read anew on each call.
    FDatums = Hbotraject::LlnPeriode(FPeriode, Adminprefs::WerkDatum().date(), Adminprefs::WerkJaar());
    Hboperiodebalk::ZetPeriode(*CDSLeerlingen(), FDatums.Begin, FDatums.Einde);
    FBalk->Label()->setText(Hbotraject::PeriodeCaption(S("Leerlingen"), FDatums));
    FBalk->Vink(FPeriode);
}

void TBrowseHBOLLinInstellingForm::ToonVelden()
{
    // The base goes first: it leaves only its own columns visible, so the two calculated ones
    // would be hidden again if they were shown before it.
    THBOLeerlingenBrowseForm::ToonVelden();
    TQumoClientDataSet* leerlingen = CDSLeerlingen();
    for (const char* veld : {"StandaardTraject", "ISP verwerkt"}) {
        leerlingen->FieldByName(S(veld))->SetVisible(true);
        // The field names double as the column titles, so renaming a field changes what the user
        // reads.
        leerlingen->FieldByName(S(veld))->SetDisplayLabel(S(veld));
    }
}

// --- the pupils in an individual trajectory --------------------------------------------------

TBrowseTrajectLeerlingenForm::TBrowseTrajectLeerlingenForm(QWidget* parent)
    : THBOLeerlingenBrowseForm(parent, "BVPK Steekkaart lln in individueel traject", "LL in individueel traject",
                               "DSPHBOTCLeerlingen", true)
{
    // The list is always of the work date as it is now.
    CDSLeerlingen()->BeforeOpen = [this](TDataSet&) {
        // Set at each opening; a value given in the constructor would keep the date on which the
        // screen was built.
        CDSLeerlingen()->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    };
}

TBrowseTrajectLeerlingenForm::~TBrowseTrajectLeerlingenForm() = default;
