/*
 * Moves possible groups into the set an institution has organised, and shows the current organised
 * row in editors below the lists. The constructor ties the organised rows to IS_ID;
 * DoSetMasterBrowser gives the candidates and the main-structure look-up the same institution as
 * soon as a browser supplies one. Either look-up calls PasFilterToe, which filters both lists.
 * Whether the fees can be edited depends on the current row, so BedragenBijwerken runs again after
 * opening, scrolling, posting and filtering.
 */
#include "Frmingadmgroep.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkoaanbodregels.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cIngAdmGroepProvider = "DSPIngAdmGroep";
constexpr auto cMogelijkeProvider = "DSPSelectMogelijkeAdmGroep";
constexpr auto cHoofdstructuurProvider = "DSPSelectISHoof";
constexpr auto cDomeinType = "DKDO";
constexpr auto cReport = "Overzicht ingerichte adm. groepen";

} // namespace

// The field pairs run from candidate to organised row. The last two copy the validity of the group
// into the row's own IAG_VAN and IAG_TOT, and IAG_TOT is the date BeforePost checks.
TIngerichteAdmGroepForm::TIngerichteAdmGroepForm(QWidget* parent)
    : TDKOVakSelectieBaseForm(parent,
                              {cIngAdmGroepProvider,
                               "IAG_ID",
                               cMogelijkeProvider,
                               "Administratieve groepen",
                               "Ingerichte administratieve groepen",
                               {{"AG_ID", "IAG_ADMGROEP_FK"},
                                {"AG_HOOFDSTRUCTUUR", "AG_HOOFDSTRUCTUUR"},
                                {"AG_OMSCHRIJVING", "AG_OMSCHRIJVING"},
                                {"AG_CODE", "AG_CODE"},
                                {"AG_GELDIGVAN", "IAG_VAN"},
                                {"AG_GELDIGTOT", "IAG_TOT"}},
                               "AG_ID",
                               true,
                               false})
{
    SetCaption(S("Struc Ingerichte administratieve groepen"));
    SetTabCaption(S("Ingerichte administratieve groepen"));
    SetGroup(S("DKO Structuur"));
    SetDefaultBrowserForm(S("TDKOStructBrowseInstellingenForm"));
    SetShippedReportFolder(S(":/artscourses/structure/reports"));
    AddReportDef(S(cReport), S("ingadmgroep.arf"), true);

    TQumoClientDataSet* groepen = CDSSelectie();
    groepen->SetChangedByField(S("IAG_VERANDERDDOOR"));
    groepen->SetChangedOnField(S("IAG_VERANDERDOP"));
    // The fee fields may still be read-only from the row that was current before, so they are
    // opened before the zeros go in.
    groepen->OnNewRecord = [groepen](TDataSet& dataSet) {
        for (const char* veld : {"IAG_BEDRAGNTOFF", "IAG_BEDRAGREDUCTIENTOFF"})
            dataSet.FieldByName(S(veld))->SetReadOnly(false);
        // Taken from the query parameter and not from a neighbouring row, so that the first row of
        // an empty set gets its institution too.
        dataSet.FieldByName(S("IAG_INSTELLING_FK"))->SetValue(groepen->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("IAG_BEDRAGNTOFF"))->SetValue(0);
        dataSet.FieldByName(S("IAG_BEDRAGREDUCTIENTOFF"))->SetValue(0);
    };
    // The rule on the end date runs before the row is stored and sees the date copied from the
    // group, so it also covers rows moved across with the add actions.
    groepen->BeforePost = [](TDataSet& dataSet) {
        Dkoaanbodregels::ControleerIngAdmGroep(dataSet.FieldByName(S("IAG_TOT"))->AsDate());
    };
    groepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AG_CODE", "Code"},
                                  {"AG_OMSCHRIJVING", "Omschrijving"},
                                  {"AG_HOOFDSTRUCTUUR", "Hoofdstructuur"},
                                  {"IAG_VAN", "V&an"},
                                  {"IAG_TOT", "&Tot"},
                                  {"IAG_TOTAALUREN", "Aantal uren"},
                                  {"IAG_BEDRAGNTOFF", "Inschrijvingsbedrag volledig"},
                                  {"IAG_BEDRAGREDUCTIENTOFF", "Inschrijvingsbedrag reductie"}});
        // The display labels of these two fields contain an ampersand that marks a shortcut
        // letter; the grid headings get the plain words instead.
        dataSet.SetGridCaptions({{"IAG_VAN", "Van"}, {"IAG_TOT", "Tot"}});
        dataSet.HideFields({"IAG_ID", "IAG_INSTELLING_FK", "IAG_ADMGROEP_FK", "IAG_VERANDERDDOOR", "IAG_VERANDERDOP"});
        for (const char* veld : {"IAG_VAN", "IAG_TOT"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        BedragenBijwerken();
        BijwerkenActies();
    };
    // Posting ends the insert state, during which the fees were open whatever the code. From here
    // the group code decides.
    groepen->AfterPost = [this](TDataSet&) { BedragenBijwerken(); };
    groepen->AfterScroll = [this](TDataSet&) {
        BedragenBijwerken();
        BijwerkenActies();
    };
    CDSLijst()->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AG_CODE", "Code"},
                                  {"AG_OMSCHRIJVING", "Omschrijving"},
                                  {"AG_HOOFDSTRUCTUUR", "Hoofdstructuur"},
                                  {"AG_GELDIGVAN", "Geldig van"},
                                  {"AG_GELDIGTOT", "Geldig tot"},
                                  {"AG_DKODOMEIN", "Domein"}});
        dataSet.HideFields({"AG_ID", "AG_HOOFDSTRUCTUUR_FKP"});
    };
    SetMasterKey(groepen, S("IS_ID"));

    FHoofdstructuren = CreateClientDataSet(S(cHoofdstructuurProvider), S("CDSHoofdstructuren"));
    // The form takes over ownership of this dataset. It is built by hand because PasFilterToe
    // needs the CodeFromID of this class.
    FDomeinen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cDomeinType)));
    FDomeinen->SetName(S("CDSDomeinen"));

    // The filters.
    auto* filters = Named<QGroupBox>(S("PFilter"), this);
    auto* fv = new QFormLayout(filters);
    // This look-up shows P_CODE, and PasFilterToe relies on that by using its text as the code.
    // The domain look-up shows a description, so there the code has to be found through the ID.
    FHoofdstructuur = Schermdelen::Keuze(filters, "LUHoofdstructuur", FHoofdstructuren, "P_ID", "P_CODE");
    FHoofdstructuur->OnChange = [this] { PasFilterToe(); };
    auto* hoofdLabel = Buddylabel::Label(S("&Hoofdstructuur"), FHoofdstructuur->Editor(), filters);
    fv->addRow(hoofdLabel, FHoofdstructuur);
    FDomein = Schermdelen::Keuze(filters, "LUDomein", FDomeinen, "P_ID", "P_OMSCHRIJVING");
    FDomein->OnChange = [this] { PasFilterToe(); };
    auto* domeinLabel = Buddylabel::Label(S("&Domein"), FDomein->Editor(), filters);
    fv->addRow(domeinLabel, FDomein);
    // The domain filter only for an arts school: otherwise the panel keeps
    // its first row.
    const bool dko = Adminprefs::TypeSchool() == tsDKO;
    // Hiding the look-up also switches its condition off: PasFilterToe passes on whether it is
    // hidden.
    FDomein->setVisible(dko);
    domeinLabel->setVisible(dko);

    // The current organised group.
    TDataSource* bron = MainDataSource();
    auto* huidig = new QFormLayout;
    // Adds the editor as a form row and returns it, so that a caller can make it read-only or keep
    // the pointer.
    const auto editor = [this, bron, huidig](const char* naam, const char* veld, const char* label) {
        auto* ed = Schermdelen::Veld<TQumoDBEdit>(this, naam, bron, veld);
        huidig->addRow(S(label), ed);
        return ed;
    };
    // The validity comes from the group and is shown without being editable here.
    editor("EDVan", "IAG_VAN", "V&an")->setReadOnly(true);
    editor("EDTot", "IAG_TOT", "&Tot")->setReadOnly(true);
    editor("EDAantalUren", "IAG_TOTAALUREN", "Aantal uren");
    FBedragVolledig = editor("EDBedragVolledig", "IAG_BEDRAGNTOFF", "Inschrijvingsbedrag volledig");
    FBedragReductie = editor("EDBedragReductie", "IAG_BEDRAGREDUCTIENTOFF", "Inschrijvingsbedrag reductie");

    for (const auto& [naam, hint] : {std::pair{"AAdd", "Administratieve groep toevoegen"},
                                     std::pair{"AAddAll", "Alle administratieve groepen toevoegen"},
                                     std::pair{"ADelete", "Ingerichte administratieve groep verwijderen"},
                                     std::pair{"ADeleteAll", "Alle ingerichte administratieve groepen verwijderen"}})
        if (auto* actie = findChild<QAction*>(S(naam)))
            actie->setToolTip(S(hint));

    auto* tools = CreateRecordToolBar(S("TBRecord"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(filters);
    layout->addWidget(KeuzePaneel(), 1);
    layout->addLayout(huidig);
}

void TIngerichteAdmGroepForm::BedragenBijwerken()
{
    TQumoClientDataSet* groepen = CDSSelectie();
    // Without an open dataset there is no row to judge; AfterOpen calls this method again.
    if (!groepen->Active())
        return;
    // A row being taken in gets its fees as zero first.
    const bool bewerkbaar = groepen->State() == dsInsert
                            || Dkoaanbodregels::BedragenBewerkbaar(groepen->FieldByName(S("AG_CODE"))->AsString());
    for (const char* veld : {"IAG_BEDRAGNTOFF", "IAG_BEDRAGREDUCTIENTOFF"})
        groepen->FieldByName(S(veld))->SetReadOnly(!bewerkbaar);
}

void TIngerichteAdmGroepForm::PasFilterToe()
{
    // A negative ID means that nothing is chosen. Zero is a valid ID, hence the comparison with >=
    // 0. Without a choice the condition stays empty.
    const QString hoofd = FHoofdstructuur->GetLookupID() >= 0 ? FHoofdstructuur->Text() : QString();
    const QString domein =
        FDomein->GetLookupID() >= 0 ? FDomeinen->CodeFromID(FDomein->GetLookupID()) : QString();
    // The organised rows are filtered on the main structure alone: they get an empty domain with
    // its condition off. The domain choice narrows the candidates below.
    if (CDSSelectie()->Active())
        CDSSelectie()->MaybeApplyFilter(Dkoaanbodregels::AdmGroepFilter(hoofd, QString(), false));
    // isHidden is used because isVisible would also be false while the form itself is not on
    // screen yet, which would drop the domain condition.
    if (CDSLijst()->Active())
        CDSLijst()->MaybeApplyFilter(Dkoaanbodregels::AdmGroepFilter(hoofd, domein, !FDomein->isHidden()));
    // Filtering can make another row current, and its code may give other rights on the fees.
    BedragenBijwerken();
    BijwerkenActies();
}

void TIngerichteAdmGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TDKOVakSelectieBaseForm::DoSetMasterBrowser(master);
    if (TDataSource* instelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr) {
        // The work date must be set before the list opens, because the query runs with it. Without
        // a master, or without a source that has IS_ID, the candidates and main structures are
        // left as they are.
        CDSLijst()->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
        CDSLijst()->SetMasterdataSource(instelling, S("IS_ID"));
        CDSLijst()->Open();
        FHoofdstructuren->SetMasterdataSource(instelling, S("IS_ID"));
        FHoofdstructuren->Open();
    }
    // The domains do not depend on an institution, so they open in either case.
    FDomeinen->Open();
}

void TIngerichteAdmGroepForm::DoOnGetPrintParams(QStringList& params)
{
    // The current row names its institution; with a closed or empty set the query parameter does,
    // so that the report still gets one.
    const QVariant instelling = CDSSelectie()->Active() && !CDSSelectie()->IsEmpty()
                                    ? CDSSelectie()->FieldByName(S("IAG_INSTELLING_FK"))->Value()
                                    : CDSSelectie()->ParamByName(S("IS_ID"))->Value();
    params << S("IS_ID=%1").arg(instelling.toString());
    TDKOVakSelectieBaseForm::DoOnGetPrintParams(params);
}
