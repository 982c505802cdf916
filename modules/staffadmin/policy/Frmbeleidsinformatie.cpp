/*
 * Shows how teaching and support hours are divided over posts on a given date, for an institution
 * or a school community. Config turns a level (0 to 3) into providers, record types and tabs, and
 * the shared base class builds its screen from that. Ophalen has the server fill a job and opens
 * three data sets on its number: assignments, totals and full-time equivalents. The assignment and
 * total grids of the tabs share two of these sets, so TabChanged has to set the filters that
 * belong to the current tab. The position of a tab in its list is therefore part of the contract
 * with the server's record types.
 */
#include "policy/Frmbeleidsinformatie.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using Frmbeleidsinformatie::JobBeleidsinformatie;
using Frmbeleidsinformatie::TConfig;
using Frmbeleidsinformatie::TTab;

// Shared by the four levels; the "Typerecord" parameter, filled from VTETypeRecord, tells their
// rows apart.
constexpr auto cVTEProvider = "DSPPSSelectBeleidsInfoVTE";
constexpr auto cInstellingProvider = "DSPSelectIS";

QStringList L(std::initializer_list<const char*> names)
{
    QStringList result;
    for (const char* name : names)
        result << S(name);
    return result;
}

// The hour columns of the interruption codes that Legend explains. They are inserted as one block
// in the column lists, so their order here is also their order in the grids.
const QStringList cDO = L({"J_URENDO62", "J_URENDO63", "J_URENDO67", "J_URENDO107", "J_URENDO108"});

// The primary screen's tabs.
QList<TTab> PrimaryTabs()
{
    // The ato and bo lists are columns of the upper grid with assignments, the tot and bot lists
    // those of the totals below it. A list decides both which columns are visible and their order,
    // see ShowColumns. The variants for ATO 2 and 4 add the TBSOB hours, which NettoUren also
    // subtracts.
    const QStringList ato1 = L({"J_AM_OMSCHRIJVING", "J_VAKOMSCHR", "J_OOM_OMSCHRIJVING", "J_PS_NAAM", "J_URENTELLER",
                                "J_URENNOEMER", "J_PS_NAAMTIT", "J_MELDINGRW"})
                             + cDO;
    const QStringList ato24 = L({"J_AM_OMSCHRIJVING", "J_VAKOMSCHR", "J_OOM_CODE", "J_OOM_OMSCHRIJVING", "J_PS_NAAM",
                                 "J_URENTELLER", "J_URENNOEMER", "J_AM_ATO", "J_TBSOB", "J_MELDINGRW"})
                              + cDO;
    const QStringList tot1 = L({"J_AM_OMSCHRIJVING", "J_OOM_OMSCHRIJVING", "J_VAKOMSCHR", "J_TOTAALUREN"}) + cDO
                             + L({"NETTOUREN"});
    const QStringList tot24 = L({"J_AM_OMSCHRIJVING", "J_OOM_CODE", "J_OOM_OMSCHRIJVING", "J_VAKOMSCHR", "J_TOTAALUREN"})
                              + cDO + L({"J_URENTBSOB", "NETTOUREN"});
    const QStringList bo1 = L({"J_OOM_OMSCHRIJVING", "J_AM_OMSCHRIJVING", "J_PS_NAAM", "J_MELDINGRW", "J_URENTELLER",
                               "J_URENNOEMER", "J_PS_NAAMTIT"})
                            + cDO;
    const QStringList bo24 = L({"J_OOM_OMSCHRIJVING", "J_AM_OMSCHRIJVING", "J_PS_NAAM", "J_MELDINGRW", "J_URENTELLER",
                                "J_URENNOEMER", "J_AM_ATO", "J_TBSOB"})
                             + cDO;
    const QStringList bot1 = L({"J_OOM_OMSCHRIJVING", "J_AM_OMSCHRIJVING", "J_TOTAALUREN"}) + cDO + L({"NETTOUREN"});
    const QStringList bot24 = L({"J_OOM_OMSCHRIJVING", "J_AM_OMSCHRIJVING", "J_TOTAALUREN"}) + cDO
                              + L({"J_URENTBSOB", "NETTOUREN"});
    // The order is fixed by the record types: the tab at position 0 reads types 10 and 11, "TAO en
    // DO 19" at position 5 reads 60 and 61. Inserting or moving a tab shifts the types of those
    // after it. The tab with the equivalents has no column lists, because its grid uses another
    // data set.
    return {{S("Per ambt (ATO1)"), ato1, tot1, false, false, true},
            {S("Per ambt (ATO2 && 4)"), ato24, tot24, false, false, true},
            {S("Beleids en ondersteunend (ATO 1)"), bo1, bot1},
            {S("Beleids en ondersteunend (ATO 2 && 4)"), bo24, bot24},
            {S("Voltijdse equivalenten"), {}, {}, true},
            {S("TAO en DO 19"),
             L({"J_AM_OMSCHRIJVING", "J_VAKOMSCHR", "J_OOM_OMSCHRIJVING", "J_MELDINGRW", "J_PS_NAAM", "J_PS_NAAMTIT",
                "J_URENTAO", "J_URENNOEMER", "J_URENDO19"}),
             L({"J_AM_OMSCHRIJVING", "J_OOM_OMSCHRIJVING", "J_URENTAO", "J_URENDO19"})}};
}

QList<TTab> SecondaryTabs()
{
    // "Naam" here and "Titularis" below are not delivered by the provider; the constructor adds
    // them as calculated fields for the levels other than primary.
    const QStringList head = L({"AM_OMSCHRIJVING", "OV_OMSCHRIJVING", "VAKRUBRICERING", "Naam"});
    const QStringList tail = L({"J_URENBPT", "J_URENTFD", "J_URENMENTOR", "J_URENGOK", "J_URENNCZ", "J_URENOKAN",
                                "J_OOM_OMSCHRIJVING"});
    const QStringList ato1 = head + L({"Titularis", "J_URENTELLER", "J_URENNOEMER"}) + cDO + tail;
    const QStringList ato24 = head + L({"J_AM_ATO", "J_TBSOB", "J_URENTELLER", "J_URENNOEMER"}) + cDO + tail;
    const QStringList tot = L({"AM_OMSCHRIJVING", "J_TOTAALUREN", "J_URENBPT", "J_URENTFD", "J_URENMENTOR", "J_URENGOK",
                               "J_URENNCZ"})
                            + cDO + L({"J_URENOKAN", "NETTOUREN", "OOM_OMSCHRIJVING"});
    QStringList tot24 = tot;
    // Puts the TBSOB hours between J_URENDO108 and J_URENOKAN. The column looked up must stay in
    // the list above, since indexOf returns -1 for a missing name and that is no valid position to
    // insert at.
    tot24.insert(tot24.indexOf(S("J_URENOKAN")), S("J_URENTBSOB"));
    // The first two tabs read totals of types 11 and 21, the two types for which NettoUren gives a
    // result at this level. "TAO en DO 19" stands third here and so reads 30 and 31, unlike on the
    // primary screen.
    return {{S("Per ambt (ATO1)"), ato1, tot, false, false, true},
            {S("Per ambt (ATO2 && 4)"), ato24, tot24, false, false, true},
            {S("TAO en DO 19"), head + L({"Titularis", "J_URENTAO", "J_URENNOEMER", "J_URENDO19"}),
             L({"AM_OMSCHRIJVING", "J_URENTAO", "J_URENDO19"})},
            {S("Extr Omk. SG"), head + L({"Titularis", "J_URENEOSG", "J_URENNOEMER", "J_OOM_OMSCHRIJVING"}),
             L({"AM_OMSCHRIJVING", "J_URENTEOSG", "OOM_OMSCHRIJVING"})},
            {S("Voltijdse equivalenten"), {}, {}, true}};
}

QList<TTab> CommunityTabs()
{
    // The three J_OFFOSPOPLEIDING, J_VWOMODULE and J_VWOSTUDIEGEBIED columns are listed here, but
    // VWOTonen has the last word on whether they are visible.
    const QStringList head = L({"AM_OMSCHRIJVING", "J_OOM_OMSCHRIJVING", "OV_OMSCHRIJVING", "J_OFFOSPOPLEIDING",
                                "J_VWOMODULE", "J_VWOSTUDIEGEBIED", "Naam"});
    const QStringList tail = L({"J_URENBPT", "J_URENMENTOR", "J_URENGOK"});
    const QStringList tot = L({"AM_OMSCHRIJVING", "OOM_OMSCHRIJVING", "J_TOTAALUREN", "J_URENBPT", "J_URENMENTOR",
                               "J_URENGOK"})
                            + cDO;
    // The two support tabs are hidden and have no columns, yet they hold positions 2 and 3. Taking
    // them out would move the last tab from position 4 to 2, and its filters from types 50 and 51
    // to 30 and 31.
    return {{S("Per ambt (ATO1)"), head + L({"Titularis", "J_URENTELLER", "J_URENNOEMER"}) + cDO + tail,
             tot + L({"NETTOUREN"}), false, false, true},
            {S("Per ambt (ATO2 && 4)"), head + L({"J_AM_ATO", "J_TBSOB", "J_URENTELLER", "J_URENNOEMER"}) + cDO + tail,
             tot + L({"J_URENTBSOB", "NETTOUREN"}), false, false, true},
            {S("Beleids en ondersteunend (ATO 1)"), {}, {}, false, true},
            {S("Beleids en ondersteunend (ATO 2 && 4)"), {}, {}, false, true},
            {S("Voltijdse Equivalenten"), {}, {}, true}};
}

// Level 0 is primary, 1 secondary, 2 the school community and 3 adult education. The number is
// also sent to the server as part of the job data, so it can't be renumbered here alone.
TConfig Config(int level)
{
    TConfig c;
    c.Level = level;
    switch (level) {
    case 0:
        c.Primary = true;
        c.InfoProvider = S("DSPPSSelectBeleidsInfoBO");
        c.TotaalProvider = S("DSPPSSelectBeleidsInfoBOTotaal");
        c.VTETypeRecord = 4;
        c.Tabs = PrimaryTabs();
        break;
    case 1:
        c.Secondary = true;
        c.InfoProvider = S("DSPPSSelectBeleidsInfoSO");
        c.TotaalProvider = S("DSPPSSelectBeleidsTotaalSO");
        c.VTETypeRecord = 6;
        c.Tabs = SecondaryTabs();
        break;
    // Levels 2 and 3 share their providers and tabs, and take the totals from the same provider as
    // level 1. They differ in the kind of look-up (SG) and in the record type of the equivalents.
    default:
        c.SG = level == 2;
        c.InfoProvider = S("DSPPSSelectBeleidsInfoVWO");
        c.TotaalProvider = S("DSPPSSelectBeleidsTotaalSO");
        c.VTETypeRecord = level == 2 ? 5 : 7;
        c.Tabs = CommunityTabs();
        break;
    }
    return c;
}

// The interruption codes' legend of the ATO tabs.
QWidget* Legend(QWidget* parent)
{
    // The codes explained here should stay in step with the columns in cDO. The parent passed in
    // owns the box, and the box owns its labels.
    auto* box = new QGroupBox(S(" Verklaring DO codes "), parent);
    auto* form = new QFormLayout(box);
    form->addRow(S("62:"), new QLabel(S("TBS-PA voorafgaand aan het rustpensioen (volledig)"), box));
    form->addRow(S("63:"), new QLabel(S("Deeltijdse TBS-PA voorafgaand aan het rustpensioen"), box));
    form->addRow(S("67:"), new QLabel(S("Deeltijdse TBS pensioencommissie"), box));
    form->addRow(S("107:"), new QLabel(S("Bonus"), box));
    form->addRow(S("108:"), new QLabel(S("Voltijdse TBS-PA 58+ (56+)"), box));
    return box;
}

// The labels of the fields the provider gives (the variants share the list).
void Labels(TDataSet& ds, std::initializer_list<std::pair<const char*, const char*>> labels)
{
    for (const auto& [name, label] : labels)
        if (TField* field = ds.FindField(S(name)))
            field->SetDisplayLabel(S(label));
}

void ShowColumns(TQumoDBgrid* grid, TDataSet* dataSet, const QStringList& columns)
{
    // Tabs with equivalents and hidden tabs have no grid in the lists, hence the null test. A
    // closed data set is left alone; Ophalen comes back here through TabChanged once the sets are
    // open.
    if (!grid || !dataSet->Active())
        return;
    // Hides the fields that are not in the list, including those meant for other tabs, because the
    // grids share one data set and would otherwise show them too.
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        const QString name = dataSet->Fields(i)->FieldName();
        grid->SetColumnVisible(name, columns.contains(name));
    }
    grid->SetColumnOrder(columns);
}

} // namespace

namespace Frmbeleidsinformatie {

// Net hours are the total minus the five interruption columns and, depending on the row, the TBSOB
// hours. Take a total of 20 with DO62 2, DO107 1, DO67 0.5 and TBSOB 4: a secondary row of type 11
// gives 16.5, one of type 21 gives 12.5. Outside secondary the TBSOB hours are subtracted whatever
// the type.
QVariant NettoUren(const TDataSet& row, bool secondary)
{
    const int type = row.FieldByName(S("J_TYPERECORD"))->AsInteger();
    bool tbsob = true;
    if (secondary) {
        // Totals of the other secondary tabs, such as type 31, get an empty value instead of a
        // number, because net hours have no column there.
        if (type != 11 && type != 21)
            return QVariant();
        tbsob = type == 21;
    }
    const auto value = [&row](const char* name) { return Currency::FromDouble(row.FieldByName(S(name))->AsFloat()); };
    Currency netto = value("J_TOTAALUREN");
    for (const char* name : {"J_URENDO62", "J_URENDO63", "J_URENDO107", "J_URENDO108", "J_URENDO67"})
        netto -= value(name);
    if (tbsob)
        netto -= value("J_URENTBSOB");
    return netto.ToDouble();
}

} // namespace Frmbeleidsinformatie

// Builds the data sets, the selection panel and the tabs from the configuration, without opening
// any data. The AfterOpen handlers do their work later, each time Ophalen opens the sets again, so
// labels and formats belong there and not in this constructor.
TBeleidsInformatieBasis::TBeleidsInformatieBasis(const TConfig& config, QWidget* parent)
    : TQumoDBForm(parent), FConfig(config)
{
    SetGroup(S("Personeel"));

    FInfo = CreateClientDataSet(FConfig.InfoProvider, S("CDSBeleidsInfo"));
    FInfo->SetReadOnly(true);
    FAmbt = CreateClientDataSet(FConfig.TotaalProvider, S("CDSBeleidsInfoAmbt"));
    FAmbt->SetReadOnly(true);
    FVTE = CreateClientDataSet(S(cVTEProvider), S("CDSBeleidsInfoVTE"));
    FVTE->SetReadOnly(true);
    // The primary lists use J_PS_NAAM and J_PS_NAAMTIT directly; the other levels get surname and
    // first name apart and join them here. The space is added regardless, so two empty parts give
    // a single space and not an empty text.
    if (!FConfig.Primary) {
        FInfo->AddCalcField(S("Naam"), TFieldType::ftString, 101);
        FInfo->AddCalcField(S("Titularis"), TFieldType::ftString, 101);
        FInfo->OnCalcFields = [](TDataSet& ds) {
            const auto naam = [&ds](const char* a, const char* b) {
                return S("%1 %2").arg(ds.FieldByName(S(a))->AsString(), ds.FieldByName(S(b))->AsString());
            };
            ds.FieldByName(S("Naam"))->SetValue(naam("PS_NAAM", "PS_VOORNAAM"));
            ds.FieldByName(S("Titularis"))->SetValue(naam("TITU_NAAM", "TITU_VOORNAAM"));
        };
    }
    FAmbt->AddCalcField(S("NETTOUREN"), TFieldType::ftFloat);
    FAmbt->OnCalcFields = [this](TDataSet& ds) {
        ds.FieldByName(S("NETTOUREN"))->SetValue(Frmbeleidsinformatie::NettoUren(ds, FConfig.Secondary));
    };
    // These are the types of the tab at position 0. They have no effect until TabChanged switches
    // filtering on, and it sets the filter text again for the current tab.
    FInfo->SetFilter(S("J_TYPERECORD = 10"));
    FAmbt->SetFilter(S("J_TYPERECORD = 11"));
    FInfo->AfterOpen = [this](TDataSet& ds) {
        Labels(ds, {{"J_ID", "ID jobdata"},        {"J_JOBID", "JobID"},
                             {"J_JOBTYPE", "Type job"},     {"J_TYPERECORD", "Type record"},
                             {"J_URENNOEMER", "Uren noemer"}, {"J_URENTELLER", "Uren teller"},
                             {"J_AM_ATO", "ATO"},           {"J_OOM_CODE", "Code OOM"},
                             {"J_OOM_OMSCHRIJVING", "OOM"}, {"J_URENDO62", "Uren DO62"},
                             {"J_URENDO63", "Uren DO63"},   {"J_URENDO67", "Uren DO67"},
                             {"J_URENDO107", "Uren DO107"}, {"J_URENDO108", "Uren DO108"},
                             {"J_TBSOB", "Uren TBSOB"},     {"J_URENTAO", "Uren TAO"},
                             {"J_URENDO19", "Uren DO19"},   {"J_AM_OMSCHRIJVING", "Ambt"},
                             {"J_PS_NAAM", "Naam"},         {"J_PS_NAAMTIT", "Titularis"},
                             {"J_MELDINGRW", "REA/WTW"},    {"J_VAKOMSCHR", "Vak"},
                             {"AM_OMSCHRIJVING", "Ambt omschrijving"}, {"OV_OMSCHRIJVING", "Vak omschrijving"},
                             {"VAKRUBRICERING", "Rub."},    {"J_URENOKAN", "Uren OKAN"},
                             {"J_URENGOK", "Uren GOK"},     {"J_URENMENTOR", "Uren mentor"},
                             {"J_URENBPT", "Uren BPT"},     {"J_URENNCZ", "Uren NCZ"},
                             {"J_URENTFD", "Uren TFD"},     {"J_URENEOSG", "Uren EOSG"},
                             {"J_OFFOSPOPLEIDING", "VWO Opleiding"}, {"J_VWOMODULE", "VWO Module"},
                             {"J_VWOSTUDIEGEBIED", "VWO Studiegebied"}});
        // Has to come after Labels, which first gives this field the general label "OOM"; the
        // level then replaces it with its own wording.
        if (FConfig.Secondary && ds.FindField(S("J_OOM_OMSCHRIJVING")))
            ds.FieldByName(S("J_OOM_OMSCHRIJVING"))->SetDisplayLabel(S("OOM omschrijving"));
        if (FConfig.Primary)
            ds.FieldByName(S("J_OOM_OMSCHRIJVING"))->SetDisplayLabel(S("Omkadering"));
        if (FConfig.Level >= 2)
            ds.FieldByName(S("J_OOM_OMSCHRIJVING"))->SetDisplayLabel(S("Omkadering"));
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD"});
    };
    FAmbt->AfterOpen = [this](TDataSet& ds) {
        Labels(ds, {{"AM_CODE", "Code ambt"},
                             {"AM_OMSCHRIJVING", "Ambt"},
                             {"J_AM_OMSCHRIJVING", "Ambt"},
                             {"OOM_ID", "ID OOM parmtab"},
                             {"OOM_CODE", "Code OOM"},
                             {"OOM_OMSCHRIJVING", FConfig.Secondary ? "OOM omschrijving" : "Omkadering"},
                             {"J_OOM_OMSCHRIJVING", "Omkadering"},
                             {"J_OOM_CODE", "Code OOM"},
                             {"J_VAKOMSCHR", "Vak"},
                             {"J_TOTAALUREN", "Totaal uren"},
                             {"J_URENDO62", "Uren DO62"},
                             {"J_URENDO63", "Uren DO63"},
                             {"J_URENDO67", "Uren DO67"},
                             {"J_URENDO107", "Uren DO107"},
                             {"J_URENDO108", "Uren DO108"},
                             {"J_URENTBSOB", "Uren TBSOB"},
                             {"J_URENTEOSG", "Uren EOSG"},
                             {"J_URENTAO", "Uren TAO"},
                             {"J_URENDO19", "Uren DO19"},
                             {"J_URENOKAN", "Uren OKAN"},
                             {"NETTOUREN", "Netto uren"}});
        // Secondary shows four decimals and the other levels two: 16.5 appears as 16.5000 or as
        // 16.50.
        ds.FieldByName(S("NETTOUREN"))->SetDisplayFormat(FConfig.Secondary ? S("0.0000") : S("0.00"));
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD"});
    };
    FVTE->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"AM_CODE", "Ambt Code"},
                             {"AM_OMSCHRIJVING", "Ambt Omschrijving"},
                             {"J_VTEAANGESTELD", "VTE Aangesteld"},
                             {"J_VTEEFFECTIEF", "VTE Effectief"},
                             {"J_PONDAANGESTELD", "Ponderatie Aangesteld"},
                             {"J_PONDEFFECTIEF", "Ponderatie Effectief"}});
        for (const char* name : {"J_VTEAANGESTELD", "J_VTEEFFECTIEF", "J_PONDAANGESTELD", "J_PONDEFFECTIEF"})
            ds.FieldByName(S(name))->SetDisplayFormat(S("0.00"));
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "AM_ID"});
    };
    FDSInfo = CreateDataSource(FInfo);
    FDSAmbt = CreateDataSource(FAmbt);
    FDSVTE = CreateDataSource(FVTE);
    SetMainDataSource(FDSInfo);
    // The report being printed decides the parameters it gets.
    OnBeforePrint = [this](TQumoForm&, const QString& reportName) {
        // An empty name stands for the default report. The resolved name is kept because
        // DoOnGetPrintParams compares it to choose the parameters.
        FPrintReport = reportName.isEmpty() ? DefaultReportName() : reportName;
        return true;
    };
    Screenrights::NoRecordChanges(*this);

    // Selection panel.
    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    auto* form = new QFormLayout(selectie);
    FScope = Named<TQumoLookupEdit>(FConfig.SG ? S("LEScholengemeenschap") : S("LEInstelling"), selectie);
    if (FConfig.SG) {
        // A community screen has no list of its own; the look-up stays without one until
        // DoSetMasterBrowser connects the master's.
        FScope->SetLookupDataSet(nullptr, S("SG_ID"), S("SG_NUMMER"));
    } else {
        FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
        FInstellingen->SetReadOnly(true);
        FInstellingen->AfterOpen = [](TDataSet& ds) {
            ds.SetDisplayLabels({{"IS_CODE", "Code"}, {"IS_NAAMGEBRUIKER", "Gebruikersnaam"}});
        };
        FScope->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    }
    auto* naam = Named<QLabel>(S("LScopeNaam"), selectie);
    // Puts the name beside the chosen code and then lets ScopeChanged drop the old results. The
    // text starts empty and stays so without a list, with a closed list, without a choice or when
    // the list lacks the name field, so no name of an earlier choice remains.
    FScope->OnChange = [this, naam] {
        RunUserAction([this, naam] {
            const QString field = FConfig.SG ? S("SG_NAAMGEBRUIKER") : S("IS_NAAMGEBRUIKER");
            TDataSet* list = FScope->LookupDataSet();
            QString text;
            if (list && list->Active() && FScope->GetLookupID() > 0 && list->FindField(field))
                text = list->Lookup(FConfig.SG ? S("SG_ID") : S("IS_ID"), FScope->GetLookupID(), field).toString();
            naam->setText(text);
            ScopeChanged();
        });
    };
    auto* scopeRow = new QHBoxLayout;
    scopeRow->addWidget(FScope);
    scopeRow->addWidget(naam, 1);
    const QString scopeCaption = FConfig.SG ? S("&Scholengemeenschap : ")
                                 : FConfig.Level == 3 ? S("Instelling : ")
                                                      : S("&Instelling : ");
    form->addRow(scopeCaption, scopeRow);
    FDatum = Named<TQumoDBDateEdit>(S("EDDatum"), selectie);
    // Set before the signal is connected; otherwise DatumChanged would already run while the
    // screen is still being built.
    FDatum->SetDate(QDate::currentDate());
    QObject::connect(FDatum, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { DatumChanged(); }); });
    form->addRow(S("&Situatie op : "), FDatum);
    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    auto* knop = Basescreens::ActionButton(this, FAOphalen, S("BOphalen"));
    auto* knopRow = new QHBoxLayout;
    knopRow->addWidget(knop);
    if (FConfig.SG) {
        // The box exists just on the community screen. Elsewhere the pointer stays null, which
        // VWOTonen takes to mean that the columns are shown.
        FVWOTonen = Named<QCheckBox>(S("CBVWOTonen"), S("VWO tonen"), selectie);
        FVWOTonen->setChecked(false);
        QObject::connect(FVWOTonen, &QCheckBox::clicked, this, [this] {
            // Records that the user has touched the box; from then on its state also decides for
            // the second tab.
            FVWOGebruikt = true;
            RunUserAction([this] { VWOTonen(); });
        });
        knopRow->addWidget(FVWOTonen);
    }
    knopRow->addStretch(1);
    form->addRow(QString(), knopRow);

    // The tabs; hidden ones still count for the type records.
    FTabs = Named<QTabWidget>(S("PCBeleidsInfo"), this);
    for (int i = 0; i < FConfig.Tabs.size(); ++i) {
        const TTab& tab = FConfig.Tabs.at(i);
        auto* page = Named<QWidget>(S("TS%1").arg(i), FTabs);
        auto* layout = new QVBoxLayout(page);
        TQumoDBgrid* opdrachten = nullptr;
        TQumoDBgrid* totalen = nullptr;
        // This grid has its own data set, already limited by the "Typerecord" parameter, so the
        // filters set in TabChanged do not touch it.
        if (tab.VTE) {
            auto* grid = Schermdelen::Grid(page, "GRVTE", FDSVTE);
            layout->addWidget(grid);
        } else if (!tab.Hidden) {
            auto* split = new QSplitter(Qt::Vertical, page);
            opdrachten = Named<TQumoDBgrid>(S("GROpdrachten%1").arg(i), split);
            opdrachten->SetDataSource(FDSInfo);
            auto* onder = new QWidget(split);
            auto* onderLayout = new QVBoxLayout(onder);
            onderLayout->setContentsMargins(0, 0, 0, 0);
            onderLayout->addWidget(new QLabel(S("  Totalen per ambt : "), onder));
            auto* totaalRow = new QHBoxLayout;
            totalen = Named<TQumoDBgrid>(S("GRTotalen%1").arg(i), onder);
            totalen->SetDataSource(FDSAmbt);
            totaalRow->addWidget(totalen, 1);
            if (tab.Legend)
                totaalRow->addWidget(Legend(onder));
            onderLayout->addLayout(totaalRow);
            layout->addWidget(split);
        }
        // Null is added too when a tab has no such grid. Index i thus means the same tab in both
        // grid lists, in FConfig.Tabs and in FTabs, which ApplyColumns depends on.
        FOpdrachtGrids.append(opdrachten);
        FTotaalGrids.append(totalen);
        FTabs->addTab(page, tab.Caption);
        // A hidden page keeps its index, so currentIndex still matches the position from which the
        // record types are derived.
        FTabs->setTabVisible(i, !tab.Hidden);
    }
    // Connected after the loop, because adding the first page already changes the current tab and
    // the grid lists would not be complete at that moment.
    QObject::connect(FTabs, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { TabChanged(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(FTabs, 1);
    resize(1000, 640);
    UpdateActions();
}

void TBeleidsInformatieBasis::InitDataModule()
{
    // The community screen has no FInstellingen, and a list that is already open is not opened a
    // second time.
    if (FInstellingen && !FInstellingen->Active())
        FInstellingen->Open();
}

void TBeleidsInformatieBasis::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Primary and secondary leave the choice of institution to the shared preferences code.
    // Community and adult education go on below and look for their key in the master chain.
    if (!FConfig.SG && FConfig.Level != 3) {
        Adminprefs::InitInstellingLookup(FScope, master);
        return;
    }
    // The master's list of school communities (or institutions) becomes
    // the look-up's; no choice when the master has none.
    const QString key = FConfig.SG ? S("SG_ID") : S("IS_ID");
    TDataSource* found = TQumoDBForm::FindDataSourceInChain(master, key);
    if (!found || !found->DataSet()) {
        // Adult education has a list of institutions of its own and keeps it, with the current
        // choice, when the master offers none. The community screen has nothing to fall back on
        // and gets -1, which disables "&Ophalen".
        if (FConfig.Level == 3 && FInstellingen)
            return;
        FScope->SetLookupID(-1);
        return;
    }
    FScope->SetLookupDataSet(found->DataSet(), key, FConfig.SG ? S("SG_NUMMER") : S("IS_CODE"));
    const QString text = found->DataSet()->FieldByName(key)->AsString();
    // An empty key means the master has no current record to offer, and is passed on as no choice.
    FScope->SetLookupID(text.isEmpty() ? -1 : text.toLongLong());
    // Runs the handler with the new list in place, so that the name, the results and the button
    // follow the master.
    if (FScope->OnChange)
        FScope->OnChange();
}

// The three sets show the same job and are closed together. FJobID is kept, so that the next
// Ophalen can clean the job and use its number again.
void TBeleidsInformatieBasis::CloseResults()
{
    FInfo->Close();
    FAmbt->Close();
    FVTE->Close();
}

void TBeleidsInformatieBasis::ScopeChanged()
{
    CloseResults();
    UpdateActions();
}

void TBeleidsInformatieBasis::DatumChanged()
{
    // On the primary screen a new date drops the results at once. At the other levels they stay in
    // view until the next fetch or another scope.
    if (FConfig.Primary)
        CloseResults();
    UpdateActions();
}

void TBeleidsInformatieBasis::UpdateActions()
{
    // The scope handler is set before the action is created, hence the test. The date is checked
    // as well, because this also runs on each keystroke in the date field.
    if (FAOphalen)
        FAOphalen->setEnabled(FScope->GetLookupID() > 0 && FDatum->Date().isValid());
}

// Checks the choice, prepares the job, has the server fill it and opens the results. The order
// matters: the data sets read the rows of the job, so the job has to be finished before they open.
void TBeleidsInformatieBasis::Ophalen()
{
    const qint64 scope = FScope->GetLookupID();
    const QDate datum = FDatum->Date();
    if (scope <= 0 || !datum.isValid())
        return;
    if (FInfo->Active())
        CloseResults();
    // -1 means that this screen has no job yet. Later fetches keep the number but clean the job
    // first, so that rows of the previous run do not end up among the new ones.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(JobBeleidsinformatie, FJobID, QVariant());
    // The job expects its values by position: the id of the institution or community, the date at
    // midnight and the level.
    ExecuteJob(JobBeleidsinformatie, FJobID,
               CreateJobData({int(scope), QDateTime(datum, QTime(0, 0)), FConfig.Level}));
    FInfo->ParamByName(S("JobID"))->SetValue(FJobID);
    FAmbt->ParamByName(S("JobID"))->SetValue(FJobID);
    FVTE->ParamByName(S("JobID"))->SetValue(FJobID);
    // The equivalents are selected by this parameter when the set opens; the other two sets load
    // the rows of the job and are filtered per tab.
    FVTE->ParamByName(S("Typerecord"))->SetValue(FConfig.VTETypeRecord);
    FInfo->Open();
    FAmbt->Open();
    FVTE->Open();
    // Must follow the opening, since ShowColumns skips a closed data set and the columns would
    // then not be arranged.
    TabChanged();
}

// Derives the record types from the tab position: position 0 gives 10 and 11, position 1 gives 20
// and 21, position 4 gives 50 and 51. It also runs when the user changes tabs before a fetch; the
// filters are then ready and the columns are left as they are.
void TBeleidsInformatieBasis::TabChanged()
{
    const int position = FTabs->currentIndex();
    FInfo->SetFilter(S("J_TYPERECORD = %1").arg(10 + 10 * position));
    FAmbt->SetFilter(S("J_TYPERECORD = %1").arg(11 + 10 * position));
    FInfo->SetFiltered(true);
    FAmbt->SetFiltered(true);
    ApplyColumns();
}

void TBeleidsInformatieBasis::ApplyColumns()
{
    // Goes through the grids of all tabs and not just the visible one, so each tab is in order
    // when the user turns to it.
    for (int i = 0; i < FConfig.Tabs.size(); ++i) {
        ShowColumns(FOpdrachtGrids.at(i), FInfo, FConfig.Tabs.at(i).Opdrachten);
        ShowColumns(FTotaalGrids.at(i), FAmbt, FConfig.Tabs.at(i).Totalen);
    }
    // Comes last because the adult-education columns are in the lists of the tabs, so ShowColumns
    // has just made them visible again.
    if (FConfig.Level >= 2)
        VWOTonen();
}

void TBeleidsInformatieBasis::VWOTonen()
{
    // The adult-education screen always shows them; the community screen on
    // the box (the ATO 2 & 4 tab shows them until the box is used).
    static const QStringList vwo = L({"J_OFFOSPOPLEIDING", "J_VWOMODULE", "J_VWOSTUDIEGEBIED"});
    if (!FInfo->Active())
        return;
    // Just the two ATO tabs at the front have these columns. Their grids are used without a null
    // test, so positions 0 and 1 must remain tabs with an assignment grid at levels 2 and 3.
    for (int i = 0; i < 2 && i < FOpdrachtGrids.size(); ++i) {
        bool show = true;
        // With the box unticked and never used, the first tab hides the columns and the second
        // shows them. After one click to tick and one to untick, both hide them.
        if (FVWOTonen)
            show = FVWOTonen->isChecked() || (i == 1 && !FVWOGebruikt);
        for (const QString& name : vwo)
            FOpdrachtGrids.at(i)->SetColumnVisible(name, show);
    }
}

void TBeleidsInformatieBasis::DoOnGetPrintParams(QStringList& params)
{
    const QString datum = FDatum->Date().isValid()
                              ? Sysutils::DateToStr(Sysutils::QDateToDateTime(FDatum->Date()))
                              : QString();
    // At levels 0 and 1 the reports get the job number. At levels 2 and 3 it goes to
    // "Beleidsinformatie" or when no name is known; "Ponderatie" is given just the scope and the
    // date. The name compared here must stay equal to the one passed to AddReportDef.
    if (FConfig.Level < 2 || FPrintReport == S("Beleidsinformatie") || FPrintReport.isEmpty())
        params << S("JobID=%1").arg(FJobID);
    // The name of the key follows the look-up, so reports of the community screen receive SG_ID
    // and the others IS_ID.
    params << S("%1=%2").arg(FConfig.SG ? S("SG_ID") : S("IS_ID")).arg(FScope->GetLookupID())
           << S("DatumSituatie=%1").arg(datum);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- the six screens

TBeleidsInformatieBOForm::TBeleidsInformatieBOForm(QWidget* parent) : TBeleidsInformatieBasis(Config(0), parent)
{
    SetCaption(S("PS Beleidsinformatie basisonderwijs"));
    SetTabCaption(S("Ambtsverdeling"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenBasisForm"));
    AddReportDef(S("Beleidsinformatie"), S("Beleidsinformatie.arf"), true);
}

TBeleidsInformatieSOForm::TBeleidsInformatieSOForm(QWidget* parent) : TBeleidsInformatieBasis(Config(1), parent)
{
    SetCaption(S("PS Beleidsinformatie secundair onderwijs"));
    SetTabCaption(S("Beleidsinformatie SO"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenSecForm"));
    AddReportDef(S("Beleidsinformatie"), S("BeleidsinformatieSO.arf"), true);
    // Also gets the job number, because level 1 passes it whatever the report.
    AddReportDef(S("Lijst opdrachten met gelijkgestelde vakken"), S("oOpdrgelijkgesteld_IS.arf"));
}

// A secondary screen under another name: the base constructor has already set level 1, the tabs
// and both reports, and the lines here replace just the captions and the default browser.
TBeleidsInformatieLCForm::TBeleidsInformatieLCForm(QWidget* parent) : TBeleidsInformatieSOForm(parent)
{
    SetCaption(S("PS BeleidsInformatie Leersteuncentra"));
    SetTabCaption(S("Beleidsinformatie Leersteuncentra"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));
}

// Built like the screen for the support centres, so the server also receives level 1 here and a
// change to the secondary tabs or reports shows up here too.
TBeleidsInformatieInternatenForm::TBeleidsInformatieInternatenForm(QWidget* parent) : TBeleidsInformatieSOForm(parent)
{
    SetCaption(S("PS BeleidsInformatie Internaten"));
    SetTabCaption(S("Beleidsinformatie Internaten"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));
}

TBeleidsInformatieSGForm::TBeleidsInformatieSGForm(QWidget* parent) : TBeleidsInformatieBasis(Config(2), parent)
{
    SetCaption(S("PS Beleidsinformatie scholengemeenschap"));
    SetTabCaption(S("Beleidsinformatie SG"));
    SetDefaultBrowserForm(S("TPersoneelBrowseSGForm"));
    AddReportDef(S("Beleidsinformatie"), S("beleidsinformatieSG.arf"), true);
    AddReportDef(S("Ponderatie"), S("LijstPersoneelNietFulltimePerSGAmbt.arf"));
}

// Uses the same report files as the community screen, which therefore have to cope with IS_ID in
// place of SG_ID.
TBeleidsInformatieVWOForm::TBeleidsInformatieVWOForm(QWidget* parent) : TBeleidsInformatieBasis(Config(3), parent)
{
    SetCaption(S("PS Beleidsinformatie volwassenenonderwijs"));
    SetTabCaption(S("Beleidsinformatie VWO"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenVWOForm"));
    AddReportDef(S("Beleidsinformatie"), S("beleidsinformatieSG.arf"), true);
    AddReportDef(S("Ponderatie"), S("LijstPersoneelNietFulltimePerSGAmbt.arf"));
}
