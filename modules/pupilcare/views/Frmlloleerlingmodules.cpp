/*
 * Shows a pupil's programmes in an upper grid and the module rows in a lower one. Opening the
 * module set drives the rest: its AfterOpen reads the pupil from the set's own parameter, updates
 * the pupil card and reopens the programme list. Moving to another programme, or toggling the
 * checkbox, runs PasFilterToe, which collects the module ids of the current programme and has the
 * module rows filtered again. The row filter only looks ids up in that collection, so the
 * collection must be rebuilt before each refresh.
 */
#include "Frmlloleerlingmodules.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Fralloleerlingfiche.h"
#include "Llooverzichtregels.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QCheckBox>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Bit positions in LD_FLAGS, not masks: position 0 tests value 1 and position 1 tests value 2, so
// flags 3 means both passed and exempted.
constexpr int cGeslaagd = 0;
constexpr int cVrijgesteld = 1;

bool Bit(TDataSet& dataSet, int bit)
{
    return (dataSet.FieldByName(S("LD_FLAGS"))->AsInteger() & (1 << bit)) != 0;
}

} // namespace

TLLOLeerlingModulesForm::TLLOLeerlingModulesForm(QWidget* parent) : TLLOBaseForm(parent)
{
    SetCaption(S("LLvolg leerling modules"));
    SetTabCaption(S("Modules"));

    FHoofdstructuren = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("HOOF")));
    FModules = CreateClientDataSet(S("DSPLeerlingModules"), S("CDSLeerlingModules"));
    FModules->SetIDField(S("LD_ID"));
    FModules->SetReadOnly(true);
    FModules->SetIndexFieldNames(S("LD_BEGINDATUM"));
    FModules->AddCalcField(S("LD_GESLAAGD"), TFieldType::ftBoolean);
    FModules->AddCalcField(S("LD_VRIJGESTELD"), TFieldType::ftBoolean);
    FModules->AddCalcField(S("LD_VOLGT"), TFieldType::ftBoolean);
    // Takes AG_HOOFDSTRUCTUUR_FKP of a module row, finds the row of FHoofdstructuren with that
    // P_ID and shows its P_CODE.
    FModules->AddLookupField(S("AG_HOOFDSTRUCTUUR"), TFieldType::ftString, 10, S("AG_HOOFDSTRUCTUUR_FKP"),
                             FHoofdstructuren, S("P_ID"), S("P_CODE"));
    // Derives the three boolean columns from the stored row. The two dates go in as midnight of
    // their day, and a null LD_EINDDATUM goes in as an invalid QDateTime, so that an open end is
    // not mistaken for a real date.
    FModules->OnCalcFields = [](TDataSet& dataSet) {
        const bool vrijgesteld = Bit(dataSet, cVrijgesteld);
        dataSet.FieldByName(S("LD_GESLAAGD"))->SetAsBoolean(Bit(dataSet, cGeslaagd));
        dataSet.FieldByName(S("LD_VRIJGESTELD"))->SetAsBoolean(vrijgesteld);
        TField* eind = dataSet.FieldByName(S("LD_EINDDATUM"));
        dataSet.FieldByName(S("LD_VOLGT"))
            ->SetAsBoolean(Llooverzichtregels::WordtGevolgd(vrijgesteld, QDateTime(dataSet.FieldByName(S("LD_BEGINDATUM"))->AsDate(), QTime(0, 0)),
                                                            eind->IsNull() ? QDateTime() : QDateTime(eind->AsDate(), QTime(0, 0)),
                                                            QDateTime::currentDateTime()));
    };
    // The lookup column needs its source set open before module rows are read. The test keeps
    // later openings of the modules from opening it again.
    FModules->BeforeOpen = [this](TDataSet&) {
        if (!FHoofdstructuren->Active())
            FHoofdstructuren->Open();
    };
    FModules->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) { accept = ToonModule(dataSet); };
    FModules->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LD_BEGINDATUM", "Begin module"}, {"LD_EINDDATUM", "Eind module"},
                                {"NAAMMODULE", "Module"}, {"NAAMOPLEIDING", "Opleiding"}, {"AT_CODE", "Studiebewijs"},
                                {"LD_GESLAAGD", "Geslaagd"}, {"LD_VRIJGESTELD", "Vrijgesteld"},
                                {"LD_VOLGT", "Wordt gevolgd"}, {"KL_CODE", "Klas"}, {"LB_VAN", "Begin loopbaan"},
                                {"LB_TOT", "Eind loopbaan"}, {"IS_CODE", "Instelling"},
                                {"SC_INSTELLINGSNUMMER", "Instellingsnummer"}, {"IS_NAAMGEBRUIKER", "Naam instelling"},
                                {"AG_CODE", "Adm. groep"}, {"AG_HOOFDSTRUCTUUR", "Hoofdstructuur"}});
        auto& cds = static_cast<TQumoClientDataSet&>(dataSet);
        // Reads the pupil the set was opened for, so the card and the programme list stay on the
        // same pupil as the modules. The cast holds because this handler hangs on FModules alone.
        const int leerling = cds.ParamByName(S("LL_ID"))->AsInteger();
        LLOleerlingFicheFr()->ShowDataFor(leerling, IDOf(FMasterSCID), Adminprefs::WerkDatum());
        // Closed first, so that Open fetches with the new LL_ID instead of keeping the former
        // pupil's programmes.
        FOpleidingen->Close();
        FOpleidingen->ParamByName(S("LL_ID"))->SetValue(leerling);
        FOpleidingen->Open();
    };
    FDSModules = CreateDataSource(FModules);

    FOpleidingen = CreateClientDataSet(S("DSPSelectLeerlingOpleiding"), S("CDSOpleidingen"));
    FOpleidingen->SetIDField(S("MO_ID"));
    FOpleidingen->SetReadOnly(true);
    FOpleidingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"MO_OMSCHRIJVING", "Opleiding"}, {"AT_CODE", "Studiebewijs"}});
    };
    FDSOpleidingen = CreateDataSource(FOpleidingen);
    // A null field means the record as a whole changed, such as a move to another programme. A
    // change to a single field does not alter the choice and is passed over.
    FDSOpleidingen->OnDataChange = [this](TDataSource&, TField* field) {
        if (field == nullptr)
            TQumoForm::RunUserAction([this] { PasFilterToe(); });
    };
    // Not opened here: PasFilterToe opens it when the checkbox first needs it.
    FOpleidingModules = CreateClientDataSet(S("DSPSelectOpleidingmodules"), S("CDSOpleidingModules"));
    FOpleidingModules->SetReadOnly(true);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* boven = new QWidget(splitter);
    auto* bovenLayout = new QVBoxLayout(boven);
    bovenLayout->setContentsMargins(0, 0, 0, 0);
    bovenLayout->addWidget(new QLabel(S("GEVOLGDE OPLEIDINGEN"), boven));
    FGROpleidingen = Named<TQumoDBgrid>(S("GROpleidingen"), boven);
    FGROpleidingen->SetReadOnly(true);
    FGROpleidingen->SetDataSource(FDSOpleidingen);
    bovenLayout->addWidget(FGROpleidingen, 1);
    FEnkelOpleiding =
        Named<QCheckBox>(S("CBEnkelOpleiding"), S("Toon enkel modules van geselecteerde opleiding"), boven);
    connect(FEnkelOpleiding, &QCheckBox::toggled, this, [this] { TQumoForm::RunUserAction([this] { PasFilterToe(); }); });
    bovenLayout->addWidget(FEnkelOpleiding);
    FGRModules = Named<TQumoDBgrid>(S("GRModules"), splitter);
    FGRModules->SetReadOnly(true);
    FGRModules->SetDataSource(FDSModules);
    // Passed and exempted are tested on the raw flags, while being followed comes from the
    // calculated LD_VOLGT. Flags 2 with LD_VOLGT false gives ModuleKleur the arguments false,
    // false, true.
    FGRModules->SetOnGetRowColor([](const TGridRow& row) {
        const int flags = row.Value(S("LD_FLAGS")).toInt();
        return Llooverzichtregels::ModuleKleur((flags & (1 << cGeslaagd)) != 0, row.Value(S("LD_VOLGT")).toBool(),
                                               (flags & (1 << cVrijgesteld)) != 0);
    });
    splitter->addWidget(boven);
    splitter->addWidget(FGRModules);
    layout()->addWidget(splitter);

    SetMainDataSource(FDSModules);
    SetMasterKey(FModules, S("LL_ID"));
    Screenrights::NoRecordChanges(*this);
}

void TLLOLeerlingModulesForm::DoSetMasterBrowser(TDataSource* master)
{
    // Set before the base call, because the AfterOpen handler of the modules reads FMasterSCID. A
    // master without LL_ID is refused before the base class gets to bind to it.
    FMasterSCID = FindMasterField(master, S("SC_ID"));
    if (master == nullptr || FindDataSourceWithField(master, S("LL_ID")) == nullptr)
        Qumoutils::RaiseClientError(S("Geen LL-ID gevonden"));
    TLLOBaseForm::DoSetMasterBrowser(master);
}

bool TLLOLeerlingModulesForm::ToonModule(TDataSet& dataSet) const
{
    // With the checkbox off, or no programme to choose from, each row is let through; FToegestaan
    // may then be empty or hold ids of an earlier choice.
    if (!FEnkelOpleiding->isChecked() || !FOpleidingen->Active() || FOpleidingen->IsEmpty())
        return true;
    return FToegestaan.contains(dataSet.FieldByName(S("MO_ID"))->AsInteger());
}

void TLLOLeerlingModulesForm::PasFilterToe()
{
    // The same three conditions as in ToonModule, so the ids are rebuilt in just those cases where
    // the row filter consults them.
    if (FEnkelOpleiding->isChecked() && FOpleidingen->Active() && !FOpleidingen->IsEmpty()) {
        if (!FOpleidingModules->Active())
            FOpleidingModules->Open();
        FToegestaanVoor = FOpleidingen->FieldByName(S("MO_ID"))->AsInteger();
        // Emptied before refilling, or modules of the previously chosen programme would still
        // pass.
        FToegestaan.clear();
        FOpleidingModules->SetFiltered(false);
        // For programme 12 the filter reads "(OMO_OPLEIDING_FK=12)". It is replaced while
        // filtering is off and takes effect when switched on again; a module linked twice enters
        // the set once.
        FOpleidingModules->SetFilter(S("(OMO_OPLEIDING_FK=%1)").arg(FToegestaanVoor));
        FOpleidingModules->SetFiltered(true);
        for (FOpleidingModules->First(); !FOpleidingModules->Eof(); FOpleidingModules->Next())
            FToegestaan.insert(FOpleidingModules->FieldByName(S("OMO_MODULE_FK"))->AsInteger());
    }
    if (!FModules->Active())
        return;
    // When the user moves to another programme with the checkbox already on, the filtered state
    // stays true, so RefreshFilter is what has the rows judged against the new ids.
    FModules->SetFiltered(FEnkelOpleiding->isChecked());
    FModules->RefreshFilter();
}
