/*
 * Lets the user choose an institution and a stored statistic and shows the result as a cube.
 * InstellingChange and StatistiekChange keep FISID, FSCID and FOID in step with the two look-ups;
 * Tonen turns them into query parameters, opens CubeData and hands it to OLAPFrame. Showing and
 * clearing alternate: at most one of ATonen and ALeegmaken is enabled, and BTonen serves both.
 */
#include "Frmcubestats.h"

#include "Adminprefs.h"
#include "Cubeparams.h"
#include "Frmstatbasis.h"
#include "Instellingkeuze.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Fraolap.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr auto cStatistieken = "DSPSelectOLAP";
constexpr auto cKubus = "DSPOLAPData";
constexpr auto cUitlegToon = "Uitleg >>>";
constexpr auto cUitlegVerberg = "Uitleg <<<";

} // namespace

TOLAPStatsForm::TOLAPStatsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Schoolstatistieken"));
    SetGroup(S("Stats"));
    SetTabCaption(S("Statistieken"));
    SetDefaultBrowserForm(S("TStatBrowseInstellingenForm"));
    AddReportDef(S(PrintRooster), QString(), true);

    CDSOLAP = CreateClientDataSet(S(cStatistieken), S("CDSOLAP"));
    CDSOLAP->SetReadOnly(true);
    CDSSelectInstelling = Frmstatbasis::InstellingenLijst(*this);
    CubeData = CreateClientDataSet(S(cKubus), S("CubeData"));
    CubeData->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(CDSOLAP));
    Frmstatbasis::AlleenLezen(*this);

    LEInstelling = Instellingkeuze::Lookup(this, CDSSelectInstelling, S("LEInstelling"));
    LEInstelling->SetDropDownWidth(550);
    LEInstelling->OnChange = [this] { InstellingChange(); };
    LInstelling = Instellingkeuze::NaamLabel(this);

    LEStatistiek = new TQumoLookupEdit(this);
    LEStatistiek->setObjectName(S("LEStatistiek"));
    LEStatistiek->SetLookupDataSet(CDSOLAP, S("L_ID"), S("L_CODE"));
    LEStatistiek->SetSearchTitle(S("Selecteer een statistiek"));
    LStatistiek = new QLabel(S("S&tatistiek"), this);
    LStatistiek->setObjectName(S("LStatistiek"));
    LStatistiek->setBuddy(LEStatistiek);
    auto* statistiekNaam = Named<QLabel>(S("LStatistiekNaam"), this);
    LEStatistiek->setEnabled(false);
    LStatistiek->setEnabled(false);

    ATonen = new QAction(S("&Tonen"), this);
    ATonen->setObjectName(S("ATonen"));
    ATonen->setEnabled(false);
    connect(ATonen, &QAction::triggered, this, Guarded([this] { Tonen(); }));
    ALeegmaken = new QAction(S("&Leegmaken"), this);
    ALeegmaken->setObjectName(S("ALeegmaken"));
    ALeegmaken->setEnabled(false);
    connect(ALeegmaken, &QAction::triggered, this, Guarded([this] { Leegmaken(); }));
    BTonen = new QPushButton(this);
    BTonen->setObjectName(S("BTonen"));
    BTonen->setDefault(true);
    // One button for both actions, picked at the moment of the click. It stays enabled without a
    // chosen statistic; Tonen then returns at its own check.
    connect(BTonen, &QPushButton::clicked, this, Guarded([this] {
        (ALeegmaken->isEnabled() ? ALeegmaken : ATonen)->trigger();
    }));
    // Comes after both actions and BTonen are made, since it writes to all three.
    SetButtonAction(ATonen);

    BUitleg = new QPushButton(S(cUitlegToon), this);
    BUitleg->setObjectName(S("BUitleg"));
    connect(BUitleg, &QPushButton::clicked, this, Guarded([this] { UitlegClick(); }));
    MUitleg = new QPlainTextEdit(this);
    MUitleg->setObjectName(S("MUitleg"));
    MUitleg->setReadOnly(true);
    MUitleg->setMaximumHeight(100);
    MUitleg->setVisible(false);

    OLAPFrame = new TOLAPFrame(this);

    auto* selectie = new QFormLayout;
    auto* instellingLabel = new QLabel(S("&Instelling"), this);
    instellingLabel->setBuddy(LEInstelling->Editor());
    auto* instelling = new QHBoxLayout;
    instelling->addWidget(LEInstelling);
    instelling->addWidget(LInstelling, 1);
    selectie->addRow(instellingLabel, instelling);
    auto* statistiek = new QHBoxLayout;
    statistiek->addWidget(LEStatistiek);
    statistiek->addWidget(statistiekNaam, 1);
    statistiek->addWidget(BTonen);
    statistiek->addWidget(BUitleg);
    selectie->addRow(LStatistiek, statistiek);
    // StatistiekChange runs first because the name shown beside the field is looked up with the
    // FOID it sets.
    LEStatistiek->OnChange = [this, statistiekNaam] {
        StatistiekChange();
        statistiekNaam->setText(FOID >= 1 && CDSOLAP->Active()
                                    ? CDSOLAP->Lookup(S("L_ID"), FOID, S("L_OMSCHRIJVING")).toString()
                                    : QString());
    };

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selectie);
    layout->addWidget(MUitleg);
    layout->addWidget(OLAPFrame, 1);
    resize(900, 650);
}

TOLAPStatsForm::~TOLAPStatsForm() = default;

void TOLAPStatsForm::InitDataModule()
{
    CDSOLAP->Open();
    CDSSelectInstelling->Open();
}

void TOLAPStatsForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(LEInstelling, master);
    // Called outright so that FISID and FSCID match the preset institution whether or not setting
    // it fired OnChange; a second run gives the same result.
    InstellingChange();
}

void TOLAPStatsForm::InstellingChange()
{
    FISID = static_cast<int>(LEInstelling->GetLookupID());
    TDataSet* lijst = LEInstelling->LookupDataSet();
    const bool bekend = FISID != -1 && lijst && lijst->Active();
    // The school stays -1 without an institution, with a closed list or when the list has no SC_ID
    // field. A null from the look-up itself becomes 0.
    FSCID = bekend && lijst->FindField(S("SC_ID")) ? lijst->Lookup(S("IS_ID"), FISID, S("SC_ID")).toInt() : -1;
    LInstelling->setText(Instellingkeuze::Naam(*LEInstelling));
    LEStatistiek->setEnabled(FISID != -1);
    LStatistiek->setEnabled(FISID != -1);
}

void TOLAPStatsForm::StatistiekChange()
{
    const qint64 id = LEStatistiek->GetLookupID();
    // No choice gives a negative id and is kept as 0, so FOID >= 1 is the test for a chosen
    // statistic throughout the form.
    FOID = id < 0 ? 0 : static_cast<int>(id);
    // Locate moves CDSOLAP to the chosen record, which is what makes the explanation read next the
    // right one.
    if (FOID >= 1 && CDSOLAP->Active() && CDSOLAP->Locate(S("L_ID"), FOID))
        MUitleg->setPlainText(CDSOLAP->FieldByName(S("L_UITLEG"))->AsString());
    else
        MUitleg->clear();
    // While a cube is on show another statistic can be chosen, but it must be cleared before the
    // new one can be shown.
    ATonen->setEnabled(FOID >= 1 && !ALeegmaken->isEnabled());
}

void TOLAPStatsForm::UitlegClick()
{
    // isVisibleTo asks about the memo relative to this form, so the answer holds even while the
    // form itself is hidden. The next line asks again and so words the button after the new state.
    MUitleg->setVisible(!MUitleg->isVisibleTo(this));
    BUitleg->setText(S(MUitleg->isVisibleTo(this) ? cUitlegVerberg : cUitlegToon));
}

void TOLAPStatsForm::Tonen()
{
    // The definition, parameter names and title below all come from the current record, so the
    // cursor is put back on the chosen statistic first.
    if (FOID < 1 || !CDSOLAP->Locate(S("L_ID"), FOID))
        return;
    OLAPFrame->Definition().LoadFromBlobField(CDSOLAP->FieldByName(S("L_DEFINITIE")));
    // The old data closes before the names are checked: if Bind or Open throws, no earlier figures
    // stay behind and the button still offers ATonen.
    CubeData->Close();
    OLAPFrame->CloseCube();
    // Empty parts drop out, so "werkdatum;is_id;" gives two names. Spaces are not trimmed and
    // would make a name unsupported.
    const QStringList names = CDSOLAP->FieldByName(S("L_PARAMS"))->AsString().split(u';', Qt::SkipEmptyParts);
    Cubeparams::TCubeContext context;
    context.WerkDatum = Adminprefs::WerkDatum().date();
    context.ISID = FISID;
    context.SCID = FSCID;
    context.UserID = GetUID();
    // Every name is checked before the data opens.
    const QList<std::pair<QString, QVariant>> values = Cubeparams::Bind(names, context);
    // Another statistic may use other names, so the parameters are rebuilt for each showing. L_ID
    // is passed for every statistic and need not be listed in L_PARAMS.
    CubeData->Params().Clear();
    CubeData->Params().CreateParam(TFieldType::ftInteger, S("L_ID"))->SetValue(FOID);
    // The values are moments as well as ids, so no fixed field type is named.
    for (const auto& [name, value] : values)
        CubeData->Params().CreateParam(TFieldType::ftUnknown, name)->SetValue(value);
    CubeData->Open();
    OLAPFrame->SetTitle(CDSOLAP->FieldByName(S("L_OMSCHRIJVING"))->AsString());
    OLAPFrame->SetDataset(CubeData);
    OLAPFrame->ShowCube();
    // Last on purpose: clearing is offered only once the cube is actually on show.
    SetButtonAction(ALeegmaken);
}

void TOLAPStatsForm::Leegmaken()
{
    CubeData->Close();
    OLAPFrame->CloseCube();
    // FOID is untouched, so the same statistic can be shown again at once.
    SetButtonAction(ATonen);
}

void TOLAPStatsForm::SetButtonAction(QAction* action)
{
    ALeegmaken->setEnabled(action == ALeegmaken);
    // Showing needs a chosen statistic as well, whereas clearing depends on the action alone.
    ATonen->setEnabled(action == ATonen && FOID >= 1);
    BTonen->setText(action->text());
}

void TOLAPStatsForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                             const QString& fileName)
{
    // Only the grid report is handled here, in any case of its name; other reports go to the base
    // form.
    if (reportName.compare(S(PrintRooster), Qt::CaseInsensitive) != 0) {
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // Every mode but pmPrint ends in the preview, and format and fileName play no part for the
    // cube.
    if (mode == TPrintMode::pmPrint)
        OLAPFrame->PrintCube();
    else
        OLAPFrame->PreviewCube();
}
