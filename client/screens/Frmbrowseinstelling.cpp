#include "Frmbrowseinstelling.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"

namespace {

constexpr auto cInstellingProvider = "DSPBrowseInstelling";

// The named filters of the institution list: the first two for the user
// (one group: one of them at a time), the others for screens that open it.
struct TInstellingFilter
{
    const char* Name;
    const char* Condition;
    bool Visible;
    int Group;
};

constexpr TInstellingFilter cFilters[] = {
    {"Geen onbekende instelling", "IS_ID <> 0", true, 1},
    {"Voorkeurinstelling", "IS_ID = [:VoorkeurInstelling:]", true, 1},
    {"OnlyInternaat", "P_CODE >= 'I' AND P_CODE <= 'J'", false, 0},
    {"HideInternaat", "NOT (P_CODE >= 'I' AND P_CODE <= 'J')", false, 0},
    {"BasisOnly", "P_CODE IN ('111', '121', '211', '221')", false, 0},
    {"KleuterOnly", "P_CODE IN ('111', '121')", false, 0},
    {"SecundairOnly", "P_CODE IN ('311', '312', '321', '313')", false, 0},
    {"BasisEnSecundair", "P_CODE IN ('111', '121', '211', '221', '311', '312', '321', '313')", false, 0},
    {"zerozuschool", "IS_ZEROZUSCHOOL = '+'", false, 0},
    {"Diddit", "IS_DIDDITGEKOPPELD = '+'", false, 0},
    {"Persona", "BITAND(IS_FLAGS2, 64) <> 0", false, 0},
};

} // namespace

namespace Frmbrowseinstelling {

QList<std::pair<QString, QString>> InstellingKolommen()
{
    return {{QStringLiteral("IS_CODE"), QStringLiteral("Code")},
            {QStringLiteral("SC_INSTELLINGSNUMMER"), QStringLiteral("Nummer")},
            {QStringLiteral("IS_NAAMGEBRUIKER"), QStringLiteral("Gebruikersnaam")},
            {QStringLiteral("SC_NAAM"), QStringLiteral("Naam")},
            {QStringLiteral("GM_POSTNUMMER"), QStringLiteral("Postnummer")},
            {QStringLiteral("GM_DEELGEMEENTE"), QStringLiteral("Deelgemeente")}};
}

void LocateVoorkeurInstelling(TQumoClientDataSet& dataSet)
{
    if (!dataSet.Locate(QStringLiteral("IS_ID"), QVariant(Adminprefs::VoorkeurInstelling())))
        dataSet.First();
}

} // namespace Frmbrowseinstelling

// --- TBrowseInstellingenForm

TBrowseInstellingenForm::TBrowseInstellingenForm(QWidget* parent)
    : TBrowseInstellingenForm(parent, QString::fromLatin1(cInstellingProvider))
{
}

TBrowseInstellingenForm::TBrowseInstellingenForm(QWidget* parent, const QString& providerName)
    : TBrowseBasisForm(parent, providerName, QStringLiteral("IS_ID"))
{
    SetCaption(QStringLiteral("Overzicht instellingen"));
    SetTabCaption(QStringLiteral("Instellingen"));
    SetGroup(QStringLiteral("Instellingen"));
    SetColumns(Frmbrowseinstelling::InstellingKolommen());
    SetSortField(QStringLiteral("IS_CODE"));
    TQumoClientDataSet* cds = CDSBrowse();
    cds->AddCalcField(QStringLiteral("VIRTUEEL"), TFieldType::ftString, 1);
    cds->OnCalcFields = [](TDataSet& dataSet) {
        const int flags = dataSet.FieldByName(QStringLiteral("IS_FLAGS"))->AsInteger();
        dataSet.FieldByName(QStringLiteral("VIRTUEEL"))->SetAsString(Qumoutils::Boolchars((flags & 1) != 0));
    };
    for (const TInstellingFilter& filter : cFilters)
        cds->AddNamedFilter(QString::fromLatin1(filter.Name), QString::fromLatin1(filter.Condition),
                            filter.Visible, filter.Group);
    cds->SetNamedFilterActive(QStringLiteral("Geen onbekende instelling"), true);
    Iscolor::UseISColorScheme(*DBGBrowse());
}

TBrowseInstellingenForm::~TBrowseInstellingenForm() = default;

void TBrowseInstellingenForm::DoAfterOpen()
{
    Frmbrowseinstelling::LocateVoorkeurInstelling(*CDSBrowse());
}
