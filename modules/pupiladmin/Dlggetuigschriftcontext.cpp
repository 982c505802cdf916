/*
 * Lets the user move rows between a read-only list of contexts and a chosen list held in memory,
 * and converts that choice from and to one text. One selection manager copies the rows; the
 * arrows, double clicks and SetContexten go through VoegToe or Verwijder and so through its
 * permission check. The order is Init, then SetContexten with the stored text, then GetContexten
 * after OK; before Init neither list is open.
 */
#include "Dlggetuigschriftcontext.h"

#include "Dlgstudiebewijsdelen.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cParmProvider = "ParmDropDown";
constexpr auto cTypeContext = "CONT";

} // namespace

TGetuigschriftContextDialog::TGetuigschriftContextDialog(QWidget* parent)
    : TQumoDBForm(parent), FRSContexten(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Contexten bij bewijs van beroepskwalificatie"));
    FCDSContexten = CreateClientDataSet(S(cParmProvider), S("CDSContexten"));
    FCDSContexten->ParamByName(S("P_TYPE"))->SetValue(S(cTypeContext));
    FCDSContexten->SetReadOnly(true);
    FMDSelectedContexten = CreateClientDataSet(QString(), S("MDSelectedContexten"));
    // This set is built by CreateDataSet in Init and not fetched, so its fields must be defined
    // here; the names equal those of the list so that the rows copy one to one.
    FMDSelectedContexten->FieldDefs().Add(S("P_ID"), TFieldType::ftInteger, 0);
    FMDSelectedContexten->FieldDefs().Add(S("P_CODE"), TFieldType::ftString, 10);
    FMDSelectedContexten->FieldDefs().Add(S("P_OMSCHRIJVING"), TFieldType::ftString, 1024);
    FMDSelectedContexten->SetKeyFields(S("P_ID"));
    // The order of the chosen rows, and so of the pieces in GetContexten, follows the description
    // and not the order of choosing.
    FMDSelectedContexten->SetIndexFieldNames(S("P_OMSCHRIJVING"));
    for (TDataSet* ds : {static_cast<TDataSet*>(FCDSContexten), static_cast<TDataSet*>(FMDSelectedContexten)})
        ds->AfterOpen = [](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
            dataSet.HideFields({"P_ID"});
        };
    TDataSource* dsContexten = CreateDataSource(FCDSContexten);
    TDataSource* dsSelected = CreateDataSource(FMDSelectedContexten);
    FRSContexten->SetListDatasource(dsContexten);
    FRSContexten->SetSelectionDatasource(dsSelected);
    for (const char* veld : {"P_ID", "P_CODE", "P_OMSCHRIJVING"})
        FRSContexten->AddCopyField(S(veld), S(veld));
    FRSContexten->SetUniqueListKey(S("P_ID"));

    FGRContexten = Dlgstudiebewijsdelen::Grid(this, "GRContexten", dsContexten);
    // The header moves between the first and the last row instead of
    // sorting.
    FGRContexten->horizontalHeader()->disconnect(SIGNAL(sectionClicked(int)), FGRContexten);
    connect(FGRContexten->horizontalHeader(), &QHeaderView::sectionClicked, this, Guarded([this] { KopKlik(); }));
    FGRContexten->OnDblClick = Guarded([this] { VoegToe(); });
    auto* gekozen = Dlgstudiebewijsdelen::Grid(this, "GRSelectedContexten", dsSelected);
    gekozen->OnDblClick = Guarded([this] { Verwijder(); });
    using namespace Dlgstudiebewijsdelen;
    auto* lijsten = Lijstenpaar(this, new QLabel(S("Contexten"), this), FGRContexten,
                                PijlKnop(this, "BVoegToe", QString(), ABMRIGHTARROW, [this] { VoegToe(); }),
                                PijlKnop(this, "BVerwijder", QString(), ABMLEFTARROW, [this] { Verwijder(); }),
                                S("Contexten waarin leerling studiebewijs behaalde"), gekozen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lijsten, 1);
    layout->addLayout(Knoppenrij(this, {{"BOK", S("OK"), [this] { SetModalResult(mrOk); }},
                                        {"BCancel", S("Annuleren"), [this] { SetModalResult(mrCancel); }}}));
    resize(720, 420);
}

TGetuigschriftContextDialog::~TGetuigschriftContextDialog() = default;

void TGetuigschriftContextDialog::Init(TDMQumo* dataModule)
{
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    // These flags leave a title bar without a close button. Qt hides a window whose flags change,
    // so Init belongs before showing.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (dataModule != nullptr && dataModule->GetConnection() && !FindOwnConnection())
        SetConnection(dataModule->GetConnection());
    // Created once: a repeated Init refetches the list but keeps the rows already chosen.
    if (!FMDSelectedContexten->Active())
        FMDSelectedContexten->CreateDataSet();
    FCDSContexten->Close();
    FCDSContexten->Open();
    FCDSContexten->SetIndexFieldNames(S("P_OMSCHRIJVING"));
    FCDSContexten->First();
}

void TGetuigschriftContextDialog::VoegToe()
{
    if (FRSContexten->GetAllowSelectCurrent())
        FRSContexten->SelectCurrent();
}

void TGetuigschriftContextDialog::Verwijder()
{
    if (FRSContexten->GetAllowUnSelectCurrent())
        FRSContexten->UnSelectCurrent();
}

void TGetuigschriftContextDialog::KopKlik()
{
    if (FCDSContexten->IsEmpty())
        return;
    // Of 12 rows, row 1 goes to 12 and row 12 to 1; on row 5 nothing happens.
    if (FCDSContexten->RecNo() == 1)
        FCDSContexten->Last();
    else if (FCDSContexten->RecNo() == FCDSContexten->RecordCount())
        FCDSContexten->First();
}

void TGetuigschriftContextDialog::SetContexten(const QString& tekst)
{
    // A description may hold the separator itself: pieces are gathered
    // until together (or alone) they name a context.
    const auto kies = [this](const QString& omschrijving) {
        // Locate puts the list on the context and VoegToe takes that row. When VoegToe refuses the
        // row, the piece still counts as recognised.
        if (omschrijving.isEmpty()
            || !FCDSContexten->Locate(S("P_OMSCHRIJVING"), omschrijving, TLocateOptions(loCaseInsensitive)))
            return false;
        VoegToe();
        return true;
    };
    QString verzameld;
    for (const QString& stuk : tekst.split(S(", "))) {
        verzameld = verzameld.isEmpty() ? stuk : verzameld + S(", ") + stuk;
        // With contexts "Zorg, thuis" and "Bouw", the text "Zorg, thuis, Bouw" goes: "Zorg" fails
        // and is kept, "Zorg, thuis" matches and clears it, "Bouw" matches alone. Trying the piece
        // by itself as well keeps an unknown start from spoiling what follows. An empty text gives
        // one empty piece, which names nothing.
        if (kies(verzameld) || kies(stuk))
            verzameld.clear();
    }
    FCDSContexten->First();
}

QString TGetuigschriftContextDialog::GetContexten() const
{
    QStringList omschrijvingen;
    TDataSet* ds = FMDSelectedContexten;
    for (ds->First(); !ds->Eof(); ds->Next())
        omschrijvingen << ds->FieldByName(S("P_OMSCHRIJVING"))->AsString();
    return omschrijvingen.join(S(", "));
}
