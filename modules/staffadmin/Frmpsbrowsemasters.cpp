/*
 * Sets up the lists from which staff lists are opened, nearly all of it in constructors: each form
 * names its data provider and key, or inherits them from an institution form, and then adds
 * captions, columns, filters, links and reports. The two narrower institution lists build on the
 * general one and so take over its link and reports. Two forms do more than set-up. The governing
 * body list remembers the report being printed so that it can add a parameter for it, and the
 * institution group list computes a readable type for its rows.
 */
#include "Frmpsbrowsemasters.h"

#include "Imrapporten.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "exchange/sync/Qumoexternalsync.h"
#include "rtl/Literal.h"

namespace {

// Serves as both the first and the second argument of the AddFormLink calls below, so changing it
// changes the link in all these lists at once.
constexpr auto cPersoneelLink = "Personeel";

} // namespace

TPSBrowseInstellingenForm::TPSBrowseInstellingenForm(QWidget* parent) : TBrowseInstellingenForm(parent)
{
    SetCaption(S("PS Steekkaart Overzicht instellingen"));
    SetGroup(S("Personeel"));
    SetFieldsToParams({S("IS_ID")});
    AddFormLink(S(cPersoneelLink), S(cPersoneelLink), S("TPersoneelPerInstellingForm"), true);
    AddReportDef(S("Vacatures"), S("ps_vac.arf"), true);
    AddReportDef(S("Overzicht huidige opdrachten"), S("ohopINST.arf"));
}

// The base constructor has already set the group, the link and the reports; only the caption is
// replaced here. The filter BasisOnly is switched on by name and not defined in this constructor,
// so the name must match a filter that the inherited form already has.
TPSBrowseInstellingenBasisForm::TPSBrowseInstellingenBasisForm(QWidget* parent) : TPSBrowseInstellingenForm(parent)
{
    SetCaption(S("PS Steekkaart Overzicht instellingen basisonderwijs"));
    SetNamedFilter(S("BasisOnly"), true);
}

TPSBrowseInstellingenSecForm::TPSBrowseInstellingenSecForm(QWidget* parent) : TPSBrowseInstellingenForm(parent)
{
    SetCaption(S("PS Steekkaart Overzicht instellingen secundair onderwijs"));
    SetNamedFilter(S("SecundairOnly"), true);
}

// Derives from the adult education form and not from TPSBrowseInstellingenForm, so group and link
// are set again here. A change to the link or the reports of the other institution lists does not
// reach this one.
TPSBrowseInstellingenVWOForm::TPSBrowseInstellingenVWOForm(QWidget* parent) : TBrowseVWOInstellingForm(parent)
{
    SetCaption(S("PS Overzicht Instellingen VWO"));
    SetGroup(S("Personeel"));
    AddFormLink(S(cPersoneelLink), S(cPersoneelLink), S("TPersoneelPerInstellingForm"), true);
}

TPersoneelBrowseIMForm::TPersoneelBrowseIMForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPIMOverzicht"), S("IM_ID"))
{
    SetCaption(S("Struc Inrichtende Macht Overzicht"));
    SetTabCaption(S("Inrichtende machten"));
    SetGroup(S("Inrichtende machten"));
    SetColumns({{S("IM_CODE"), S("Code")},
                {S("IM_NUMMER"), S("Nummer")},
                {S("IM_NAAMGEBRUIKER"), S("Naam gebruiker")},
                {S("IM_NAAMOFFICIEEL"), S("Officiële naam")},
                {S("IM_STRAAT"), S("Straat")},
                {S("IM_STRAATNR"), S("Nr")},
                {S("IM_STRAATBUS"), S("Bus")},
                {S("IM_POSTNUMMER"), S("Postnummer")},
                {S("IM_GEMEENTE"), S("Gemeente")}});
    // The condition leaves out the row with IM_ID 0, which stands for the unknown governing body.
    CDSBrowse()->AddNamedFilter(S("Geen onbekende inrichtende macht"), S("IM_ID <> 0"), true, 0, true);
    AddFormLink(S(cPersoneelLink), S(cPersoneelLink), S("TPersoneelIndienstInIMForm"), true);
    Imrapporten::AddRapporten(*this);
}

bool TPersoneelBrowseIMForm::DoBeforePrint(const QString& reportName)
{
    // DoOnGetPrintParams is not told which report is printed, so the name is kept here for it. A
    // print path that skipped this method would get the parameter of the previous report.
    FLastReport = reportName;
    return TBrowseBasisForm::DoBeforePrint(reportName);
}

void TPersoneelBrowseIMForm::DoOnGetPrintParams(QStringList& params)
{
    // The base class fills its parameters first and the extra one goes last. Reports for which
    // ActiefParam returns nothing get no extra entry, so the length of the list depends on the
    // report.
    TBrowseBasisForm::DoOnGetPrintParams(params);
    const QString actief = Imrapporten::ActiefParam(FLastReport);
    if (!actief.isEmpty())
        params << actief;
}

TPersoneelBrowseSGForm::TPersoneelBrowseSGForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPOScholenGemeenschap"), S("SG_ID"))
{
    SetCaption(S("Pers Overzicht scholengemeenschappen"));
    SetTabCaption(S("Scholengemeenschappen"));
    SetGroup(S("Personeel"));
    SetColumns({{S("SG_NUMMER"), S("Nummer")},
                {S("SG_NAAMGEBRUIKER"), S("Naam gebruiker")},
                {S("SG_NAAMOFFICIEEL"), S("Officiële naam")},
                {S("SG_POSTBUSZEROZU"), S("Postbus Zerozu")}});
    CDSBrowse()->AddNamedFilter(S("Geen onbekende scholengemeenschap"), S("SG_ID <> 0"), true, 0, true);
    AddFormLink(S(cPersoneelLink), S(cPersoneelLink), S("TPersoneelIndienstInSGForm"), true);
    AddReportDef(S("Overzicht scholengemeenschappen"), S("OSG.arf"), true);
    AddReportDef(S("Lijst instellingen in scholengemeenschap"), S("OSGSch.arf"));
    AddReportDef(S("Fiche scholengemeenschap"), S("FSG.arf"));
}

TPersoneelBrowsePartitieForm::TPersoneelBrowsePartitieForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("ParmDropDown"), S("P_ID"))
{
    SetCaption(S("Pers Overzicht partities"));
    SetTabCaption(S("Partities"));
    SetGroup(S("Personeel"));
    SetParamValue(S("P_Type"), S("ISPA"));
    SetColumns({{S("P_CODE"), S("Code")}, {S("P_OMSCHRIJVING"), S("Omschrijving")}});
    CDSBrowse()->AddNamedFilter(S("Geen onbekende partitie"), S("P_CODE <> '?'"), true, 0, true);
    CDSBrowse()->AddNamedFilter(S("Tijdelijke filter"), QString(), true, 0);
    AddFormLink(S(cPersoneelLink), S(cPersoneelLink), S("TPersoneelIndienstInPartitieForm"), true);
}

TPersoneelBrowseInstellingsGroepForm::TPersoneelBrowseInstellingsGroepForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPBrowseInstellingGroep"), S("IG_ID"))
{
    SetCaption(S("PS Overzicht Instellingsgroepen"));
    SetTabCaption(S("Instellingsgroepen"));
    SetGroup(S("Personeel"));
    SetParamValue(S("IG_TYPE"), -1);
    SetParamValue(S("IG_SCHOOLJAAR_FK"), -1);
    TQumoClientDataSet* groups = CDSBrowse();
    groups->AddCalcField(S("IG_TYPEDESC"), TFieldType::ftString, 25);
    // Runs per row on the client: the provider delivers only the number IG_TYPE, and the text
    // shown in the Type column is derived from it.
    groups->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("IG_TYPEDESC"))->SetAsString(TypeDescription(dataSet.FieldByName(S("IG_TYPE"))->AsInteger()));
    };
    SetColumns({{S("IG_CODE"), S("Code")}, {S("IG_NAAM"), S("Naam")}, {S("IG_TYPEDESC"), S("Type")}});
    AddFormLink(S(cPersoneelLink), S(cPersoneelLink), S("TPersoneelIndienstInInstellingsgroepForm"), true);
}

// Only the remainder modulo 128 counts, so types 2 and 130 give the same description (130 % 128 =
// 2). A negative type keeps its sign in the remainder, and a number that is not in the table gives
// an empty string. The first matching entry wins.
QString TPersoneelBrowseInstellingsGroepForm::TypeDescription(int type)
{
    for (const TInstellingGroep& groep : cInstellingGroeptypes)
        if (int(groep.Typegroep) == type % 128)
            return QString::fromLatin1(groep.Omschrijving);
    return QString();
}
