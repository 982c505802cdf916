/*
 * Links three datasets on one screen: the left-hand groups act as master, the follow-up rows hang
 * on their AG_ID, and the candidates come from the same provider as the groups. The constructor
 * wires datasets and widgets, and InitDataModule then opens them, the master first. Typing in a
 * filter or toggling a domain button ends in PasFiltersToe, which rebuilds both filter expressions
 * and then refreshes the title and the actions. Scrolling the left-hand list refreshes those two
 * as well. Printing has its own dataset, and FAfdrukGroep carries the chosen group from
 * DoBeforePrint to the report parameters.
 */
#include "Frmdkovervolgadmgroepen.h"

#include "Schermdelen.h"
#include "Dkoaanbodregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cGroepenProvider = "DSPSelectDKOAdmGroep";
constexpr auto cVervolgProvider = "DSPDKOADMGROEPVERVOLG";
constexpr auto cPrintProvider = "DSPDKOAGVolgtijdelijkheid";
constexpr auto cFiche = "Fiche volgtijdelijkheid";
constexpr auto cLijst = "Lijst volgtijdelijkheid";
constexpr auto cFilterHint = "De lijst met administratieve groepen wordt gefilterd op volgende velden:\r\n"
                             "-Administratieve groep code\r\n-Administratieve groep omschrijving\r\n-Optie\r\n"
                             "-Optieonderverdeling";

// Called from AfterOpen of both group lists, so that their columns keep the same captions and hide
// the same keys.
void GroepLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"AG_CODE", "Code"},
                              {"AG_OMSCHRIJVING", "Omschrijving"},
                              {"AG_DKOGRAAD", "Graad"},
                              {"AG_LEERJAAR", "Leerjaar"},
                              {"AG_OPTIEDESCR", "Optie"},
                              {"AG_OPTIEONDERVERDELING", "Optieonderverdeling"},
                              {"AG_DOMEINCODE", "Domein"}});
    dataSet.HideFields({"AG_ID", "AG_DKODOMEIN_FKP", "AG_DKOGRAAD_FKP", "AG_LEERJAAR_FKP", "AG_DKOOPTIE_FKP",
                        "AG_DKOSECTIE_FKP", "AG_DKOOPTIEONDERVERDELING_FKP", "AG_OPTIECODE"});
}

} // namespace

// In the field pairs the left name belongs to the candidate list and the right name to the
// follow-up row. A candidate with AG_ID 12 thus ends up as DAV_TOADMGROEP_FK 12; the other pairs
// carry the descriptive fields along.
TDKOVervolgADMGroepenForm::TDKOVervolgADMGroepenForm(QWidget* parent)
    : TDKOVakSelectieBaseForm(parent,
                              {cVervolgProvider,
                               "DAV_ID",
                               cGroepenProvider,
                               "Naar administratieve groep selectie",
                               "Mogelijke vervolg administratieve groepen voor adm groep",
                               {{"AG_ID", "DAV_TOADMGROEP_FK"},
                                {"AG_CODE", "AG_CODE"},
                                {"AG_OMSCHRIJVING", "AG_OMSCHRIJVING"},
                                {"AG_DKOOPTIE_FKP", "AG_DKOOPTIE_FKP"},
                                {"AG_DKOOPTIEONDERVERDELING_FKP", "AG_DKOOPTIEONDERVERDELING_FKP"},
                                {"AG_DKOGRAAD_FKP", "AG_DKOGRAAD_FKP"},
                                {"AG_LEERJAAR_FKP", "AG_LEERJAAR_FKP"},
                                {"AG_DKODOMEIN_FKP", "AG_DKODOMEIN_FKP"}},
                               "AG_ID",
                               false,
                               true})
{
    SetCaption(S("DKO beheer vervolg adm. groepen"));
    SetTabCaption(S("Vervolg adm. groepen"));
    SetGroup(S("DKO Structuur"));
    SetShippedReportFolder(S(":/artscourses/structure/reports"));
    // Both reports use the same layout. DoBeforePrint tells them apart by name, so a renamed
    // report must keep using these constants.
    AddReportDef(S(cFiche), S("DKOAGVolgtijdelijkheid.arf"), true);
    AddReportDef(S(cLijst), S("DKOAGVolgtijdelijkheid.arf"));

    FGroepen = Basescreens::NewReadOnlyDataSet(*this, S(cGroepenProvider), S("CDSGroepen"));
    FGroepen->AfterOpen = [](TDataSet& dataSet) { GroepLabels(dataSet); };
    // The title names the current group and MagToevoegen compares against its AG_ID, so both are
    // out of date as soon as the row changes.
    FGroepen->AfterScroll = [this](TDataSet&) {
        TitelBijwerken();
        BijwerkenActies();
    };
    TDataSource* groepen = CreateDataSource(FGroepen);
    FPrint = CreateClientDataSet(S(cPrintProvider), S("CDSVolgtijdelijkheid"));

    TQumoClientDataSet* vervolg = CDSSelectie();
    vervolg->SetChangedByField(S("DAV_VERANDERDDOOR"));
    vervolg->SetChangedOnField(S("DAV_VERANDERDOP"));
    vervolg->SetMasterdataSource(groepen, S("AG_ID"));
    // The "from" key comes from the current left-hand row, the "to" key from the field pairs
    // above. A new row therefore needs a current group, which is one reason why MagToevoegen
    // refuses an empty left-hand list.
    vervolg->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DAV_FROMADMGROEP_FK"))->SetValue(FGroepen->FieldByName(S("AG_ID"))->Value());
    };
    vervolg->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AG_CODE", "Code"}, {"AG_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"DAV_ID", "DAV_FROMADMGROEP_FK", "DAV_TOADMGROEP_FK", "DAV_VERANDERDDOOR",
                            "DAV_VERANDERDOP", "AG_DKOOPTIE_FKP", "AG_DKOOPTIEONDERVERDELING_FKP", "AG_DKOGRAAD_FKP",
                            "AG_LEERJAAR_FKP", "AG_DKODOMEIN_FKP"});
        BijwerkenActies();
    };
    CDSLijst()->AfterOpen = [](TDataSet& dataSet) { GroepLabels(dataSet); };
    EFilter()->setToolTip(S(cFilterHint));

    // "Van administratieve groep selectie": the groups, their filter and the
    // domain buttons.
    auto* van = new QGroupBox(S("Van administratieve groep selectie"), this);
    auto* vv = new QVBoxLayout(van);
    auto* rij = new QHBoxLayout;
    FFilterVan = Named<QLineEdit>(S("EFilterVan"), van);
    FFilterVan->setToolTip(S(cFilterHint));
    auto* label = Buddylabel::Label(S("Filter"), FFilterVan, van);
    rij->addWidget(label);
    rij->addWidget(FFilterVan, 1);
    connect(FFilterVan, &QLineEdit::textChanged, this, Guarded([this] { PasFiltersToe(); }));
    // The button text is also its key: DomeinKnop searches on it and DomeinCode translates it. The
    // order of the pairs is the order in which DomeinCode looks at the buttons.
    for (const auto& [naam, hint] : {std::pair{"M", "Muziek"}, std::pair{"W", "Woord"}, std::pair{"D", "Dans"},
                                     std::pair{"O", "Domeinoverschrijdend"}, std::pair{"B", "Beeldende kunst"}}) {
        auto* knop = Named<QToolButton>(S("SB%1").arg(S(naam)), van);
        knop->setText(S(naam));
        knop->setToolTip(S(hint));
        // The buttons are not exclusive, so several can be down together. With W and D both down
        // the domain of W is used; with none down DomeinCode returns an empty string.
        knop->setCheckable(true);
        connect(knop, &QToolButton::toggled, this, Guarded([this] { PasFiltersToe(); }));
        FDomeinKnoppen << knop;
        rij->addWidget(knop);
    }
    vv->addLayout(rij);
    auto* grid = Schermdelen::Grid(van, "DBGGroepen", groepen);
    vv->addWidget(grid, 1);

    auto* tools = CreateRecordToolBar(S("TBRecord"));
    auto* boven = new QHBoxLayout;
    boven->addWidget(van, 1);
    boven->addWidget(KeuzePaneel(), 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(boven, 1);
}

void TDKOVervolgADMGroepenForm::InitDataModule()
{
    TDKOVakSelectieBaseForm::InitDataModule();
    // The groups open before the follow-up rows, which take their AG_ID from the current group.
    // The actions come last because MagToevoegen answers false as long as one of the two lists is
    // closed.
    FGroepen->Open();
    CDSLijst()->Open();
    CDSSelectie()->Open();
    TitelBijwerken();
    BijwerkenActies();
}

QAbstractButton* TDKOVervolgADMGroepenForm::DomeinKnop(const QString& naam) const
{
    // The comparison is case-sensitive: "M" finds a button, "m" gives a null pointer.
    for (QAbstractButton* knop : FDomeinKnoppen)
        if (knop->text() == naam)
            return knop;
    return nullptr;
}

QString TDKOVervolgADMGroepenForm::DomeinCode() const
{
    // The buttons in their order: the first one down counts.
    for (QAbstractButton* knop : FDomeinKnoppen)
        if (knop->isChecked())
            return Dkoaanbodregels::DomeinVanKnop(knop->text());
    return QString();
}

QString TDKOVervolgADMGroepenForm::FilterVan() const
{
    return Dkoaanbodregels::VervolgFilter(FFilterVan->text(), DomeinCode());
}

// Differs from FilterVan in the text alone. The domain buttons stand on the left but narrow both
// lists.
QString TDKOVervolgADMGroepenForm::FilterNaar() const
{
    return Dkoaanbodregels::VervolgFilter(EFilter()->text(), DomeinCode());
}

void TDKOVervolgADMGroepenForm::PasFiltersToe()
{
    // A closed dataset is skipped, so a filter event may arrive before InitDataModule has opened
    // the lists.
    if (FGroepen->Active())
        FGroepen->MaybeApplyFilter(FilterVan());
    if (CDSLijst()->Active())
        CDSLijst()->MaybeApplyFilter(FilterNaar());
    // A filter can move the current row or leave the list empty, which changes both the title and
    // what may be added.
    TitelBijwerken();
    BijwerkenActies();
}

void TDKOVervolgADMGroepenForm::FilterGewijzigd(const QString&)
{
    // The passed text is not needed, since FilterNaar reads the editor itself.
    PasFiltersToe();
}

bool TDKOVervolgADMGroepenForm::MagToevoegen() const
{
    // A group never follows itself.
    if (!FGroepen->Active() || FGroepen->IsEmpty() || !CDSLijst()->Active() || CDSLijst()->IsEmpty())
        return false;
    // Emptiness is tested first because an empty list has no current row to compare. Candidate 8
    // beside current group 8 gives false, candidate 9 gives true.
    return CDSLijst()->FieldByName(S("AG_ID"))->Value().toLongLong()
           != FGroepen->FieldByName(S("AG_ID"))->Value().toLongLong();
}

void TDKOVervolgADMGroepenForm::Gewijzigd()
{
    TitelBijwerken();
}

void TDKOVervolgADMGroepenForm::TitelBijwerken()
{
    QString titel = S("Mogelijke vervolg administratieve groepen voor adm groep");
    // With a closed or empty left-hand list the title stays without a group name.
    if (FGroepen->Active() && !FGroepen->IsEmpty())
        titel += S(" ") + FGroepen->FieldByName(S("AG_CODE"))->AsString() + S(" ")
                 + FGroepen->FieldByName(S("AG_OMSCHRIJVING"))->AsString();
    SelectieTitel()->setText(titel);
}

void TDKOVervolgADMGroepenForm::DoOnGetPrintParams(QStringList& params)
{
    // Reads the group DoBeforePrint chose, not the current row, so the parameter matches the rows
    // in FPrint. It must run after DoBeforePrint.
    params << S("AG_ID=%1").arg(FAfdrukGroep);
    TDKOVakSelectieBaseForm::DoOnGetPrintParams(params);
}

bool TDKOVervolgADMGroepenForm::DoBeforePrint(const QString& reportName)
{
    // The fiche prints the current group, the list every group.
    FAfdrukGroep = reportName == S(cLijst) || !FGroepen->Active() || FGroepen->IsEmpty()
                       ? -1
                       : FGroepen->FieldByName(S("AG_ID"))->Value().toLongLong();
    // Closed before the parameter changes and opened again after it, so that the rows of the
    // previous print are not reused. The base class follows once the data is ready.
    FPrint->Close();
    FPrint->ParamByName(S("AG_ID"))->SetValue(FAfdrukGroep);
    FPrint->Open();
    return TDKOVakSelectieBaseForm::DoBeforePrint(reportName);
}

QList<TDataSet*> TDKOVervolgADMGroepenForm::ExtraReportDataSets() const
{
    return {FPrint};
}
