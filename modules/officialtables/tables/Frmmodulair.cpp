/*
 * Describes the modular-education screens: tables that the user edits, and link screens that join
 * rows of two of them. Modules and trainings use the same provider and differ by a type number,
 * which both selects the rows and fills new ones. A master screen opens its link screen by class
 * name, and the link screen takes its title and its rights key from that master. Loading and
 * saving are left to the shared bases.
 */
#include "Frmmodulair.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <QDate>

using Offtabelregels::TRechtenRegel;

namespace {

// A text field of the master's current row; "" without one.
QString MasterTekst(TDataSource* bron, const char* veld)
{
    // No source, no dataset, a closed one and one without rows all give "". The titles below rely
    // on that and do not test the row themselves.
    TDataSet* ds = bron ? bron->DataSet() : nullptr;
    return ds && ds->Active() && !ds->IsEmpty() ? ds->FieldByName(S(veld))->AsString() : QString();
}

} // namespace

// --- modules and modular trainings

TOffModulairForm::TOffModulairForm(QWidget* parent, int type)
    : TOffTabelForm(parent, {"DSPModules", "MO_ID", "MO_OMSCHRIJVING", "MO_RECORDTYPE", TRechtenRegel::rrBW}),
      FType(type)
{
    // The base must not open the table by itself, as it does not know the type; InitDataModule
    // passes that parameter.
    SetOpenBijStart(false);
    // The type goes into new rows too: without it, a module made in the type 1 list would not
    // belong to that list when it is loaded again.
    SetNieuw({{"MO_RECORDTYPE", S("U")},
              {"MO_BEGINDATUM", QDate(1900, 9, 1)},
              {"MO_EINDDATUM", QDate(2999, 6, 30)},
              {"MO_TYPE", type}});
    Tekst("MO_CODE", "Code");
    Tekst("MO_OMSCHRIJVING", "Omschrijving");
    Tekst("MO_AFKORTING", "Afkorting");
    Datum("MO_BEGINDATUM", "Begindatum");
    Datum("MO_EINDDATUM", "Einddatum");
    Kolom("MO_RECORDTYPE", "Type");
}

void TOffModulairForm::InitDataModule()
{
    // The base goes first because it reads the administrator flag, which the row rights need as
    // soon as rows arrive; the parameter then selects the rows of type 1 or 2.
    TOffTabelForm::InitDataModule();
    CDSTabel()->RefreshParam(S("MO_TYPE"), FType);
}

TModulesForm::TModulesForm(QWidget* parent) : TOffModulairForm(parent, 1)
{
    SetCaption(S("Modules"));
    SetTabCaption(S("Modules"));
    AddFormLink(S("Clusters"), S("&Clusters"), TOffModuleClustersForm::StaticClassName(), true);
}

TOpleidingenModulairForm::TOpleidingenModulairForm(QWidget* parent) : TOffModulairForm(parent, 2)
{
    SetCaption(S("Opleidingen modulair"));
    SetTabCaption(S("Opleidingen modulair"));
    AddFormLink(S("Modules"), S("&Modules"), TOpleidingModulesForm::StaticClassName(), true);
}

// --- clusters and competences

TOffClustersForm::TOffClustersForm(QWidget* parent)
    : TOffTabelForm(parent,
                    {"DSPClusters", "OCL_ID", "OCL_CODE;OCL_OMSCHRIJVING", "OCL_RECORDTYPE", TRechtenRegel::rrStandaard})
{
    // Two fields sort the grid: rows with the same code follow each other by description.
    SetCaption(S("Clusters"));
    SetTabCaption(S("Clusters"));
    SetNieuw({{"OCL_RECORDTYPE", S("U")}});
    Tekst("OCL_CODE", "Code");
    Tekst("OCL_OMSCHRIJVING", "Omschrijving");
    Datum("OCL_BEGINDATUM", "Begindatum");
    Datum("OCL_EINDDATUM", "Einddatum");
    Kolom("OCL_RECORDTYPE", "Type");
    AddFormLink(S("Competenties"), S("&Competenties"), TOffClusterCompetentiesForm::StaticClassName(), true);
}

// The empty sort order makes Opened set no index, so the rows keep the order in which they are
// delivered.
TOffCompetentiesForm::TOffCompetentiesForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPOffCompetenties", "OCO_ID", "", "OCO_RECORDTYPE", TRechtenRegel::rrStandaard})
{
    SetCaption(S("Competenties"));
    SetTabCaption(S("Competenties"));
    SetNieuw({{"OCO_RECORDTYPE", S("U")}});
    Tekst("OCO_CODE", "Code");
    Tekst("OCO_OMSCHRIJVING", "Omschrijving");
    Datum("OCO_BEGINDATUM", "Begindatum");
    Datum("OCO_EINDDATUM", "Einddatum");
    Kolom("OCO_RECORDTYPE", "Type");
}

// --- the link screens

TOpleidingModulesForm::TOpleidingModulesForm(QWidget* parent)
    : TOffTabelLinkForm(parent, {"DSPOpleidingModules",
                                 "OMO_ID",
                                 "MO_ID",
                                 "OMO_OPLEIDING_FK",
                                 "DSPModules",
                                 "MO_CODE",
                                 "MO_OMSCHRIJVING",
                                 true,
                                 {{"MO_ID", "OMO_MODULE_FK"},
                                  {"MO_CODE", "MO_CODE"},
                                  {"MO_OMSCHRIJVING", "MO_OMSCHRIJVING"},
                                  {"MO_BEGINDATUM", "MO_BEGINDATUM"},
                                  {"MO_EINDDATUM", "MO_EINDDATUM"}}})
{
    // Training and module are rows of the same table, so MO_ID appears twice in the definition: as
    // the key of the training, kept in OMO_OPLEIDING_FK, and as that of the module, kept in
    // OMO_MODULE_FK.
    SetCaption(S("Modules in opleiding"));
    SetTabCaption(S("Modules in opleiding"));
    SetRightsKey(TOpleidingenModulairForm::StaticClassName());
}

void TOpleidingModulesForm::InitDataModule()
{
    // Only modules can be linked to a training.
    CDSLijst()->ParamByName(S("MO_TYPE"))->SetValue(1);
    // The base runs last, so that the type is already in place when it starts.
    TOffTabelLinkForm::InitDataModule();
}

// A missing master source is an error that names the id; a source without a current row is not,
// and leaves only the fixed words of the title.
QString TOpleidingModulesForm::Titel()
{
    TDataSource* master = MasterBron();
    if (!master)
        Qumoutils::RaiseClientError(S("Kon de omschrijvng voor module (%d) niet vinden."), {MasterID()});
    return S("Modules in opleiding ") + MasterTekst(master, "MO_OMSCHRIJVING");
}

TOffClusterCompetentiesForm::TOffClusterCompetentiesForm(QWidget* parent)
    : TOffTabelLinkForm(parent, {"DSPOffClusterCompetenties",
                                 "OCC_ID",
                                 "OCL_ID",
                                 "OCC_CLUSTER_FK",
                                 "DSPSelectOffCompetenties",
                                 "OCO_CODE",
                                 "OCO_OMSCHRIJVING",
                                 false,
                                 {{"OCO_ID", "OCC_COMPETENTIE_FK"},
                                  {"OCO_CODE", "OCO_CODE"},
                                  {"OCO_OMSCHRIJVING", "OCO_OMSCHRIJVING"}}})
{
    SetCaption(S("Competenties per cluster"));
    SetTabCaption(S("Competenties per cluster"));
    // The rights key is the class name of the clusters screen, not of this one, so both screens
    // share one key.
    SetRightsKey(TOffClustersForm::StaticClassName());
}

QString TOffClusterCompetentiesForm::Titel()
{
    TDataSource* master = MasterBron();
    if (!master)
        Qumoutils::RaiseClientError(S("Kon de omschrijvng voor cluster (%d) niet vinden."), {MasterID()});
    const QString code = MasterTekst(master, "OCL_CODE");
    // Code "C12" gives "Competenties voor cluster C12"; an empty code gives the words without a
    // trailing space.
    return code.isEmpty() ? S("Competenties voor cluster") : S("Competenties voor cluster %1").arg(code);
}

TOffModuleClustersForm::TOffModuleClustersForm(QWidget* parent)
    : TOffTabelLinkForm(parent, {"DSPOffModuleClusters",
                                 "OMC_ID",
                                 "MO_ID",
                                 "OMC_MODULE_FK",
                                 "DSPSelectClusters",
                                 "OCL_CODE",
                                 "OCL_OMSCHRIJVING",
                                 false,
                                 {{"OCL_ID", "OMC_CLUSTER_FK"},
                                  {"OCL_CODE", "OCL_CODE"},
                                  {"OCL_OMSCHRIJVING", "OCL_OMSCHRIJVING"}}})
{
    SetCaption(S("Clusters per module"));
    SetTabCaption(S("Clusters per module"));
    SetRightsKey(TModulesForm::StaticClassName());
}

QString TOffModuleClustersForm::Titel()
{
    TDataSource* master = MasterBron();
    if (!master)
        Qumoutils::RaiseClientError(S("Kon de omschrijvng voor module (%d) niet vinden."), {MasterID()});
    QStringList delen;
    // Only filled parts are joined, so no loose dash remains: "M1" and "Lassen" give "M1 -
    // Lassen", "M1" alone gives "M1".
    for (const char* veld : {"MO_CODE", "MO_OMSCHRIJVING"}) {
        const QString tekst = MasterTekst(master, veld);
        if (!tekst.isEmpty())
            delen << tekst;
    }
    // With neither text, the id still tells which module is meant.
    if (delen.isEmpty())
        return S("Clusters voor module met ID %1").arg(MasterID());
    return S("Clusters voor module: ") + delen.join(S(" - "));
}
