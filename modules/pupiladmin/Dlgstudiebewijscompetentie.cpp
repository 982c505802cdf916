/*
 * Lets the user tick competences in two grids and turns the ticked rows into one line of text. The
 * constructor wires both datasets, their calculated columns and the grids; init then sets the
 * parameters and opens the datasets, so until it runs there are no rows to tick. The ticks live in
 * the Selected field of each dataset, which is all that links the grids to GetCompetentieTekst.
 */
#include "Dlgstudiebewijscompetentie.h"

#include "Dlgstudiebewijsdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cClausuleringenProvider = "DSPSelectClausuleringen";
constexpr auto cCompetentiesProvider = "DSPGetCompetentiesAdmGroep";
constexpr int cTypeCompetentie = 2;

// The values of the ticked rows' field, in the rows' order.
QStringList Aangevinkt(TDataSet* dataSet, const char* veld)
{
    // A dataset that is not open gives an empty list, so asking for the text before init yields an
    // empty string.
    QStringList result;
    if (!dataSet->Active())
        return result;
    // The scan moves the dataset's own cursor, the one its grid follows, so the current row is
    // remembered here and restored after the loop.
    const TBookmark bookmark = dataSet->GetBookmark();
    for (dataSet->First(); !dataSet->Eof(); dataSet->Next())
        if (dataSet->FieldByName(S("Selected"))->AsString() == QLatin1String("+"))
            result << dataSet->FieldByName(S(veld))->AsString();
    if (bookmark != 0 && dataSet->BookmarkValid(bookmark))
        dataSet->GotoBookmark(bookmark);
    return result;
}

} // namespace

TStudiebewijsCompetentieDialog::TStudiebewijsCompetentieDialog(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Selectie competentie details"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);

    // The ticks stay in the dialog.
    FCDSClausuleringen = CreateClientDataSet(S(cClausuleringenProvider), S("CDSClausuleringen"));
    FCDSClausuleringen->SetAutoCommit(false);
    // Labels and visibility are applied after each open, when the fields can be looked up. The two
    // text columns are read-only, which leaves the tick as the user's input.
    FCDSClausuleringen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"TC_CODE", "Code"}, {"TC_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"TC_ID", "TC_TYPE", "TC_INSTELLING_FK", "TC_VERANDERDDOOR", "TC_VERANDERDOP", "Selected"});
        dataSet.FieldByName(S("TC_CODE"))->SetReadOnly(true);
        dataSet.FieldByName(S("TC_OMSCHRIJVING"))->SetReadOnly(true);
    };
    FCDSCompetenties = CreateClientDataSet(S(cCompetentiesProvider), S("CDSCompetenties"));
    FCDSCompetenties->SetAutoCommit(false);
    FCDSCompetenties->AddCalcField(S("BKWCode"), TFieldType::ftString, 30);
    FCDSCompetenties->AddCalcField(S("Competentie"), TFieldType::ftString, 1100);
    // With code ABC and version 2, BKWCode becomes "ABC-2"; with number 3 and value Meten,
    // Competentie becomes "Competentie 3: Meten". That second value is what ends up in the
    // composed text, so changing its format changes the certificate.
    FCDSCompetenties->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("BKWCode"))
            ->SetAsString(Sysutils::Format(S("%s-%d"), {dataSet.FieldByName(S("BKW_CODE"))->AsString(),
                                                         dataSet.FieldByName(S("BKW_VERSIENUMMER"))->AsInteger()}));
        dataSet.FieldByName(S("Competentie"))
            ->SetAsString(Sysutils::Format(S("Competentie %d: %s"), {dataSet.FieldByName(S("BKD_NUMMER"))->AsInteger(),
                                                                      dataSet.FieldByName(S("BKD_WAARDE"))->AsString()}));
    };
    FCDSCompetenties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"BKWCode", "Code beroepskwalificatie"},
                                  {"BKW_TITEL", "Titel beroepskwalificatie"},
                                  {"Competentie", "Competentie"}});
        dataSet.HideFields({"BKW_ID", "BKW_CODE", "BKW_VERSIENUMMER", "BKD_NUMMER", "BKD_WAARDE", "Selected"});
    };

    auto* pagina = Named<QTabWidget>(S("PCCompetenties"), this);
    const auto grid = [this](const char* name, TQumoClientDataSet* dataSet) {
        auto* result = Named<TQumoDBgrid>(S(name), this);
        result->SetDataSource(CreateDataSource(dataSet));
        result->SetCheckField(S("Selected"));
        return result;
    };
    pagina->addTab(grid("GREigen", FCDSClausuleringen), S("Eigen competenties"));
    pagina->addTab(grid("GROfficieel", FCDSCompetenties), S("Officiële competenties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pagina, 1);
    layout->addLayout(Dlgstudiebewijsdelen::Knoppenrij(
        this, {{"BOK", S("&OK"), [this] { SetModalResult(mrOk); }},
               {"BAnnuleren", S("Annuleren"), [this] { SetModalResult(mrCancel); }}}));
    resize(760, 480);
}

TStudiebewijsCompetentieDialog::~TStudiebewijsCompetentieDialog() = default;

void TStudiebewijsCompetentieDialog::init(int isID, int agID, const QDate& datumUitgereikt, TDMQumo* dataModule)
{
    // The data module's connection is adopted only when the dialog finds none of its own, and
    // before the datasets below are opened. A null data module is accepted.
    if (dataModule != nullptr && dataModule->GetConnection() && !FindOwnConnection())
        SetConnection(dataModule->GetConnection());
    FCDSClausuleringen->ParamByName(S("IS_ID"))->SetValue(isID);
    FCDSClausuleringen->ParamByName(S("TC_TYPE"))->SetValue(QString::number(cTypeCompetentie));
    // Closing first makes a repeated init fetch again with the new parameters.
    FCDSClausuleringen->Close();
    FCDSClausuleringen->Open();
    // This order also decides how the own competences follow each other in the text, since
    // Aangevinkt walks the rows as the dataset presents them.
    FCDSClausuleringen->SetIndexFieldNames(S("TC_CODE"));
    FCDSCompetenties->ParamByName(S("AG_ID"))->SetValue(agID);
    FCDSCompetenties->ParamByName(S("GT_DATUMUITGEREIKT"))->SetValue(datumUitgereikt);
    FCDSCompetenties->Close();
    FCDSCompetenties->Open();
}

QString TStudiebewijsCompetentieDialog::GetCompetentieTekst() const
{
    // Ticking own competence Lassen and official competence 3, Meten, gives "Lassen, Competentie
    // 3: Meten".
    return (Aangevinkt(FCDSClausuleringen, "TC_OMSCHRIJVING") + Aangevinkt(FCDSCompetenties, "Competentie"))
        .join(S(", "));
}
