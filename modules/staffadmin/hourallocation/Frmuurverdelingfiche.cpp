/*
 * Keeps the hour allocation fiches of one institution and opens the allocation lines of a fiche as
 * its detail. The institution comes from the master browser through IS_ID, which selects the
 * fiches and is also copied into each new one. The list of school years is shared by the lookup
 * column, the choice box and the default for a new fiche, so it has to be open before the fiches
 * are. Storing a fiche passes through a server check that refuses a second active fiche for the
 * same institution and school year.
 */
#include "Frmuurverdelingfiche.h"

#include "Pstabs.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cFicheProvider = "DSPUurverdelingFiche";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cAantalActiefProvider = "DSPCheckActieveFiche";
constexpr auto cActieveFicheProvider = "DSPGetActieveFicheID";
constexpr auto cUurverdelingForm = "TUurverdelingBasisonderwijsForm";
// Bit positions within UF_FLAGS, not masks: position 1 has the value 2, so UF_FLAGS = 6 means
// active and approved (2 + 4). The check boxes and the check before posting must use the same
// positions.
constexpr int cBitGeimporteerd = 0;
constexpr int cBitActief = 1;
constexpr int cBitGoedgekeurd = 2;
constexpr int cBitOmgezet = 3;

} // namespace

// The datasets and FDSFiche are created before BuildLayout runs, because the grid and the edit
// controls bind to them there.
TUurverdelingFicheForm::TUurverdelingFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Uurverdeling Fiche"));
    SetTabCaption(S("Uurverdeling fiche"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenBasisForm"));

    FSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);

    FFiche = CreateClientDataSet(S(cFicheProvider), S("CDSUurverdelingFiche"));
    Recordkeys::SetKeyAndStamp(FFiche, "UF_");
    FFiche->AddLookupField(S("Schooljaar"), TFieldType::ftString, 5, S("UF_SCHOOLJAAR_FK"), FSchooljaren, S("SJ_ID"),
                           S("SJ_CODE"));
    // The Schooljaar column takes its text from FSchooljaren, so that list must be open before the
    // first fiche is read.
    FFiche->BeforeOpen = [this](TDataSet&) {
        if (!FSchooljaren->Active())
            FSchooljaren->Open();
    };
    FFiche->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"UF_CODE", "Code"},
                                  {"UF_OMSCHRIJVING", "Omschrijving"},
                                  {"UF_SCHOOLJAAR_FK", "Schooljaar"},
                                  {"Schooljaar", "Schooljaar"},
                                  {"UF_FLAGS", "Vlaggen"}});
        dataSet.HideFields({"UF_ID", "UF_SCHOOLJAAR_FK", "UF_INSTELLING_FK", "UF_FLAGS", "UF_CHECKRESULT",
                            "UF_VERANDERDDOOR", "UF_VERANDERDOP"});
    };
    FFiche->AfterInsert = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("UF_INSTELLING_FK"))->SetValue(FFiche->ParamByName(S("IS_ID"))->Value());
        // Starts with all flags off, so a new fiche is not active until the user ticks Actief.
        dataSet.FieldByName(S("UF_FLAGS"))->SetAsInteger(0);
        // VolgendSchooljaarID reuses a list that is already open; reopening it here lets the
        // default be looked up in freshly read years.
        FSchooljaren->Close();
        FSchooljaren->Open();
        // Without a record for the next year the field stays unfilled and the user has to choose.
        if (const qint64 volgend = VolgendSchooljaarID(); volgend > 0)
            dataSet.FieldByName(S("UF_SCHOOLJAAR_FK"))->SetAsLargeInt(volgend);
    };
    FFiche->BeforePost = [this](TDataSet& dataSet) { FicheBeforePost(dataSet); };
    FDSFiche = CreateDataSource(FFiche);
    SetMainDataSource(FDSFiche);
    SetMasterKey(FFiche, S("IS_ID"));
    SetStatusFields({S("UF_CODE"), S("UF_OMSCHRIJVING"), S("Schooljaar")});
    AddFormLink(S("Uurverdeling"), S("Uurverdeling"), S(cUurverdelingForm), true);

    BuildLayout();
    resize(900, 600);
}

void TUurverdelingFicheForm::BuildLayout()
{
    auto* tools = CreateRecordToolBar(S("TBUurverdelingFiche"));

    auto* grid = Schermdelen::Grid(this, "GRUurverdelingFiche", FDSFiche);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    auto* details = Named<QWidget>(S("PDetails"), this);
    Pstabs::TFieldRows rows(details, FDSFiche);
    rows.Edit("UF_CODE", "EDCode");
    rows.Edit("UF_OMSCHRIJVING", "EDOmschrijving");
    auto* schooljaar = Schermdelen::Keuze(details, "LUSchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    schooljaar->SetSearchTitle(S("Selecteer een schooljaar..."));
    schooljaar->Bind(FDSFiche, S("UF_SCHOOLJAAR_FK"));
    rows.Add("UF_SCHOOLJAAR_FK", schooljaar);
    // Only Actief can be changed in this panel. The three disabled boxes just show their bit.
    rows.Flag("UF_FLAGS", "CBGeimporteerd", cBitGeimporteerd, S("Opdrachten geïmporteerd"))->setEnabled(false);
    rows.Flag("UF_FLAGS", "CBActief", cBitActief, S("Actief"));
    rows.Flag("UF_FLAGS", "CBCorrect", cBitGoedgekeurd, S("Correct"))->setEnabled(false);
    rows.Flag("UF_FLAGS", "CBOmgezet", cBitOmgezet, S("Omgezet"))->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(details);
}

void TUurverdelingFicheForm::InitDataModule()
{
    FSchooljaren->Open();
}

void TUurverdelingFicheForm::DoSetMasterBrowser(TDataSource* master)
{
    // The master must offer IS_ID, since the fiches are selected by it; the check comes before the
    // base class links the master.
    if (!master || !FindDataSourceWithField(master, S("IS_ID")))
        Qumoutils::RaiseClientError(S("Interne fout: Datasource met veld IS_ID niet gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
    FSchooljaren->Close();
    FSchooljaren->Open();
    if (const qint64 volgend = VolgendSchooljaarID(); volgend > 0)
        FSchooljaren->LocateID(volgend, S("SJ_ID"));
}

qint64 TUurverdelingFicheForm::VolgendSchooljaarID()
{
    // School-year ids need not follow each other: the next year is the one
    // whose code is the work year plus one.
    if (!FSchooljaren->Active())
        FSchooljaren->Open();
    // The code is compared as text: with work year 2024 this looks for "2025" and returns that
    // record's SJ_ID, or -1 when there is none.
    const QVariant id = FSchooljaren->Lookup(S("SJ_CODE"), QString::number(Adminprefs::WerkJaar() + 1), S("SJ_ID"));
    return id.isNull() || !id.isValid() ? -1 : id.toLongLong();
}

// Runs for new and changed fiches alike. Raising the error here stops the post, so the record
// stays in edit with the user's input.
void TUurverdelingFicheForm::FicheBeforePost(TDataSet& dataSet)
{
    const QVariant isID = dataSet.FieldByName(S("UF_INSTELLING_FK"))->Value();
    const QVariant sjID = dataSet.FieldByName(S("UF_SCHOOLJAAR_FK"))->Value();
    TQumoClientDataSet aantal(S(cAantalActiefProvider), GetConnection());
    aantal.FetchParams();
    aantal.ParamByName(S("IS_ID"))->SetValue(isID);
    aantal.ParamByName(S("SJ_ID"))->SetValue(sjID);
    aantal.Open();
    TQumoClientDataSet actief(S(cActieveFicheProvider), GetConnection());
    actief.FetchParams();
    actief.ParamByName(S("IS_ID"))->SetValue(isID);
    actief.ParamByName(S("SJ_ID"))->SetValue(sjID);
    actief.Open();
    const int aantalActief = aantal.IsEmpty() ? 0 : aantal.FieldByName(S("AANTAL"))->AsInteger();
    // -1 stands for no active fiche found.
    const qint64 actieveFiche = actief.IsEmpty() ? -1 : actief.FieldByName(S("UF_ID"))->AsLargeInt();
    const bool ditActief = (dataSet.FieldByName(S("UF_FLAGS"))->AsLargeInt() >> cBitActief) & 1;
    // A fiche may be stored again while it is itself the active one. With fiche 12 active, posting
    // 12 passes, posting 15 with Actief ticked is refused, and posting 15 without it passes.
    if (aantalActief > 0 && actieveFiche != dataSet.FieldByName(S("UF_ID"))->AsLargeInt() && ditActief)
        Qumoutils::RaiseClientError(S("Reeds een actieve fiche bewaard voor dit schooljaar en instelling"));
}
