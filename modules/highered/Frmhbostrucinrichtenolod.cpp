/*
 * Turns the chosen semester into the two dates by which the institution's organised units are
 * read, and moves units between the two lists. The selection manager adds and removes the rows of
 * FIngericht. A new row gets its institution and period in OnNewRecord and its unit from the
 * copied HO_ID, and IngerichtBeforePost completes it from the semester and from FBeschikbaar, so
 * the semesters and the available units have to be open before anything is added. Changes in
 * either list lead to UpdateKnoppen, which asks the manager what is allowed.
 */
#include "Frmhbostrucinrichtenolod.h"

#include "Adminprefs.h"
#include "Frmhbostrucinstellingen.h"
#include "Hbokeuzepaneel.h"
#include "Hbosemesters.h"
#include "Hbostructuur.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cSelectProvider = "DSPSelectHBOOpleidingsOnderdeel";
constexpr auto cIngerichtProvider = "DSPHBOInrichtenOlods";
// The middle column of the buttons; both lists share the rest equally.
constexpr int cMidden = 87;

} // namespace

THBOStrucInrichtenOpleidingsOnderdeelForm::THBOStrucInrichtenOpleidingsOnderdeelForm(QWidget* parent)
    : TQumoDBForm(parent), FManager(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc BVPK Inrichten Opleidingsonderdelen"));
    SetTabCaption(S("Inrichten Opleidingsonderdelen"));
    SetDefaultBrowserForm(S(Frmhbostrucinstellingen::StructuurBrowser));

    FSemesters = Hbosemesters::MaakSemesters(*this, "CDSSemesters");

    // Every course unit can be organised.
    FBeschikbaar = CreateClientDataSet(S(cSelectProvider), S("CDSBeschikbaar"));
    // The left list is only chosen from and looked up in; the rows that get written are those of
    // FIngericht.
    FBeschikbaar->SetReadOnly(true);
    FBeschikbaar->ParamByName(S("HOID"))->SetValue(-1);
    FBeschikbaar->ParamByName(S("HOPARENT"))->SetValue(-1);
    FBeschikbaar->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HO_CODE", "Code"}, {"HO_BESCHRIJVING", "Omschrijving"}});
    };
    FDSBeschikbaar = CreateDataSource(FBeschikbaar);

    // The units the institution organised in the semester's period; new
    // rows take institution and period from the parameters.
    FIngericht = CreateClientDataSet(S(cIngerichtProvider), S("CDSIngericht"));
    FIngericht->SetIDField(S("HIO_ID"));
    FIngericht->SetChangedByField(S("HIO_VERANDERDDOOR"));
    FIngericht->SetChangedOnField(S("HIO_VERANDERDOP"));
    // Removing a unit is undone by adding it again, so the dataset puts no question of its own.
    FIngericht->SetConfirmDelete(false);
    FIngericht->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HIO_CODE", "Code"},
                                {"HIO_BESCHRIJVING", "Omschrijving"},
                                {"HIO_STARTDATUM", "Startdatum"},
                                {"HIO_EINDDATUM", "Einddatum"}});
        for (const char* datum : {"HIO_STARTDATUM", "HIO_EINDDATUM"})
            dataSet.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // The values come from the parameters the list was read with, so a new row belongs to the same
    // institution and period as the rows around it. The parameters therefore have to be set before
    // a row is added, which SemesterGekozen does for the dates.
    FIngericht->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("HIO_INSTELLING_FK"))->SetValue(FIngericht->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("HIO_STARTDATUM"))->SetValue(FIngericht->ParamByName(S("BEGINDATUM"))->Value());
        dataSet.FieldByName(S("HIO_EINDDATUM"))->SetValue(FIngericht->ParamByName(S("EINDDATUM"))->Value());
    };
    FIngericht->BeforePost = [this](TDataSet& dataSet) { IngerichtBeforePost(dataSet); };
    FDSIngericht = CreateDataSource(FIngericht);
    SetMainDataSource(FDSIngericht);
    SetMasterKey(FIngericht, S("IS_ID"));

    FManager->SetListDatasource(FDSBeschikbaar);
    FManager->SetSelectionDatasource(FDSIngericht);
    // HO_ID identifies a unit in the left list. The copy field below stores it in
    // HIO_HBOOPLONDERDEEL_FK, the one link from an organised row back to its unit, and
    // IngerichtBeforePost needs it to find the code and description.
    FManager->SetUniqueListKey(S("HO_ID"));
    FManager->AddCopyField(S("HO_ID"), S("HIO_HBOOPLONDERDEEL_FK"));

    // --- controls
    FSemester = Named<TQumoCustomLookupEdit>(S("LUSemester"), this);
    FSemester->SetLookupDataSet(FSemesters, S("P_ID"), S("P_CODE"));
    // This handler is set before the buttons exist; SemesterGekozen ends in UpdateKnoppen, which
    // returns early as long as they are not there.
    FSemester->OnChange = [this] { SemesterGekozen(); };
    auto* semesterRij = new QHBoxLayout();
    auto* semesterLabel = new QLabel(S("Semester"), this);
    semesterLabel->setBuddy(FSemester->Editor());
    semesterRij->addWidget(semesterLabel);
    semesterRij->addWidget(FSemester);
    semesterRij->addStretch();

    FKeuze = Named<THBOKeuzePaneel>(S("PKeuze"), this, cMidden, 1, 2);
    FKeuze->SetLijsten(S("Beschikbare opleidingsonderdelen"), FDSBeschikbaar, S("Ingerichte opleidingsonderdelen"),
                       FDSIngericht);
    // A double click runs the same method as the button, on the left list to add and on the right
    // list to remove.
    FKeuze->Links()->OnDblClick = Guarded([this] { Toevoegen(); });
    FKeuze->Rechts()->OnDblClick = Guarded([this] { Verwijderen(); });
    FToevoegen = FKeuze->AddKnop("BToevoegen", "Toevoegen", ABMRIGHTARROW);
    FAllesToevoegen = FKeuze->AddKnop("BAllesToevoegen", "Alles toevoegen", ABMDOUBLERIGHTARROW);
    FVerwijderen = FKeuze->AddKnop("BVerwijderen", "Verwijderen", ABMLEFTARROW);
    FAllesVerwijderen = FKeuze->AddKnop("BAllesVerwijderen", "Alles verwijderen", ABMDOUBLELEFTARROW);
    connect(FToevoegen, &QPushButton::clicked, this, Guarded([this] { Toevoegen(); }));
    connect(FAllesToevoegen, &QPushButton::clicked, this, Guarded([this] { AllesToevoegen(); }));
    connect(FVerwijderen, &QPushButton::clicked, this, Guarded([this] { Verwijderen(); }));
    connect(FAllesVerwijderen, &QPushButton::clicked, this, Guarded([this] { AllesVerwijderen(); }));
    // Moving to another row can change what may be added or removed, so both lists refresh the
    // buttons. FIngericht also does so when it enters or leaves an edit state.
    FDSBeschikbaar->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSIngericht->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSIngericht->OnStateChange = [this](TDataSource&) { UpdateKnoppen(); };

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(semesterRij);
    layout->addWidget(FKeuze, 1);
    resize(900, 520);
    UpdateKnoppen();
}

// Defaulted here and not in the header, because the header only forward declares
// TRecSelectionManager and std::unique_ptr needs the complete type to delete it.
THBOStrucInrichtenOpleidingsOnderdeelForm::~THBOStrucInrichtenOpleidingsOnderdeelForm() = default;

void THBOStrucInrichtenOpleidingsOnderdeelForm::InitDataModule()
{
    // Opened before any unit can be added, as IngerichtBeforePost looks up the unit's code and
    // description in it.
    FBeschikbaar->Open();
    FSemesters->Open();
    // The semester of the work date; choosing it reads its organised units.
    const qint64 semester = Hbosemesters::Voorkeuze(*FSemesters, Adminprefs::WerkDatum().date());
    // Setting another ID fires OnChange and so runs SemesterGekozen. When there is no preferred
    // semester, or it is already the current one, no change can be counted on, and the call is
    // made directly so that FIngericht is opened in that case too.
    if (semester > 0 && FSemester->GetLookupID() != semester)
        FSemester->SetLookupID(semester);
    else
        SemesterGekozen();
}

void THBOStrucInrichtenOpleidingsOnderdeelForm::SemesterGekozen()
{
    // Without a valid period both dates go in as null and the list is still opened, so no dates of
    // an earlier semester stay behind. The list is closed first because the new parameters only
    // count for the next Open.
    const Hbosemesters::TPeriode periode = Hbosemesters::Periode(*FSemesters, FSemester->GetLookupID());
    FIngericht->Close();
    FIngericht->ParamByName(S("BEGINDATUM"))->SetValue(periode.Valid() ? QVariant(periode.Van) : QVariant());
    FIngericht->ParamByName(S("EINDDATUM"))->SetValue(periode.Valid() ? QVariant(periode.Tot) : QVariant());
    FIngericht->Open();
    UpdateKnoppen();
}

void THBOStrucInrichtenOpleidingsOnderdeelForm::IngerichtBeforePost(TDataSet& dataSet)
{
    // Read again from the look-up at the time of posting, since the code and the ID of the
    // semester are needed here as well as its dates.
    const Hbosemesters::TPeriode periode = Hbosemesters::Periode(*FSemesters, FSemester->GetLookupID());
    // A unit is organised for the period of a semester.
    if (!periode.Valid() || !periode.Van.isValid() || !periode.Tot.isValid())
        Qumoutils::RaiseClientError(S("Kies eerst een semester met een begin- en einddatum."));
    const QVariant onderdeel = dataSet.FieldByName(S("HIO_HBOOPLONDERDEEL_FK"))->Value();
    // Two field names give a list in the same order: value 0 is the code, value 1 the description.
    // If the unit is not found the list is empty, and value() then yields an empty text instead of
    // failing. With semester code S1 and unit code ANA the row's code becomes "S1 ANA".
    const QVariantList unit = FBeschikbaar->Lookup(S("HO_ID"), onderdeel, S("HO_CODE;HO_BESCHRIJVING")).toList();
    dataSet.FieldByName(S("HIO_CODE"))->SetAsString(Hbostructuur::SemesterTekst(periode.Code, unit.value(0).toString()));
    dataSet.FieldByName(S("HIO_BESCHRIJVING"))
        ->SetAsString(Hbostructuur::SemesterTekst(periode.Code, unit.value(1).toString()));
    dataSet.FieldByName(S("HIO_HBOSEMESTER_FKP"))->SetAsLargeInt(periode.ID);
    dataSet.FieldByName(S("HIO_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("HIO_ECTSCODE"))->SetAsString(QString());
}

void THBOStrucInrichtenOpleidingsOnderdeelForm::Toevoegen()
{
    // Works on the grid of the left list as well as on the manager, because what is added depends
    // on the selection in that grid.
    Hbokeuzepaneel::VoegGeselecteerdeToe(*FKeuze->Links(), *FManager);
    UpdateKnoppen();
}

void THBOStrucInrichtenOpleidingsOnderdeelForm::AllesToevoegen()
{
    FManager->SelectAll();
    UpdateKnoppen();
}

void THBOStrucInrichtenOpleidingsOnderdeelForm::Verwijderen()
{
    FManager->UnSelectCurrent();
    UpdateKnoppen();
}

void THBOStrucInrichtenOpleidingsOnderdeelForm::AllesVerwijderen()
{
    FManager->UnSelectAll();
    UpdateKnoppen();
}

void THBOStrucInrichtenOpleidingsOnderdeelForm::UpdateKnoppen()
{
    // FAllesVerwijderen is the last of the four buttons to be made, so once it is set the other
    // three are too. A new button made after it has to take over this test.
    if (FAllesVerwijderen == nullptr)
        return;
    FToevoegen->setEnabled(FManager->GetAllowSelectCurrent());
    FAllesToevoegen->setEnabled(FManager->GetAllowSelectAll());
    FVerwijderen->setEnabled(FManager->GetAllowUnSelectCurrent());
    FAllesVerwijderen->setEnabled(FManager->GetAllowUnSelectAll());
}
