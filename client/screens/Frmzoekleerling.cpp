/*
 * Adds the pupil id to the shared name search and turns the chosen row into the Zf results. On a
 * search the base first has CheckCriteria turn the typed id into FCheckedID, then has
 * SetSearchParams pass it to the query. On OK it calls TakeResults or NoResults, so ZfLL_ID tells
 * the caller whether there is a pupil.
 */
#include "Frmzoekleerling.h"

#include "Zoekcriteria.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr auto cZoekLeerling = "ZoekLeerling";

} // namespace

TZoekLeerlingForm::TZoekLeerlingForm(QWidget* parent)
    : TZoekNaamBaseForm(parent, QString::fromLatin1(cZoekLeerling))
{
    SetCaption(QStringLiteral("Zoek leerling"));
    FID = Named<QLineEdit>(QStringLiteral("EID"), this);
    // Nine digits give at most 999999999, which fits in a 32-bit int.
    FID->setMaxLength(9);
    auto* idLabel = new QLabel(QStringLiteral("&ID"), this);
    idLabel->setBuddy(FID);
    CriteriaLayout()->addWidget(idLabel, 3, 0);
    CriteriaLayout()->addWidget(FID, 3, 1);
    connect(FID, &QLineEdit::textChanged, this, [this] { UpdateSearchEnabled(); });
    Zoekcriteria::SearchOnEnter({FID}, AZoeken());
    CDSSearch()->AfterOpen = [](TDataSet& dataSet) {
        // Set again after each open, as every search reopens the dataset. Hidden fields can still
        // be read by name, which TakeResults relies on for LL_ID, the parents and the sort names.
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"},
                                  {"LL_VOORNAAM", "Voornaam"},
                                  {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"LL_RIJKSREGISTERNR", "Rijksregisternummer"},
                                  {"LA_STRAAT", "Straat"},
                                  {"LA_STRAATNR", "Nr"},
                                  {"LA_STRAATBUS", "Bus"},
                                  {"GM_DEELGEMEENTE", "Gemeente"},
                                  {"GM_POSTNUMMER", "Postnummer"},
                                  {"LL_MOEDERNAAM", "Naam moeder"},
                                  {"LL_VADERNAAM", "Naam vader"},
                                  {"LL_LASTENDRAGER", "Lastendrager"}});
        // The grid shows name, first name, the address and the birth date.
        dataSet.HideFields({"LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "LL_RIJKSREGISTERNR", "LL_MOEDERNAAM",
                            "LL_MOEDERVOORNAAM", "LL_VADERNAAM", "LL_VADERVOORNAAM", "LL_LASTENDRAGER"});
        dataSet.FieldByName(QStringLiteral("LL_GEBOORTEDATUM"))->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    // The same call in the base constructor could only reach the base's CriteriaGiven; from here
    // on the id counts too.
    UpdateSearchEnabled();
}

TZoekLeerlingForm::~TZoekLeerlingForm() = default;

bool TZoekLeerlingForm::CriteriaGiven() const
{
    // FID is null until the constructor has created the edit; until then only the base criteria
    // count.
    return TZoekNaamBaseForm::CriteriaGiven() || (FID && !FID->text().isEmpty());
}

void TZoekLeerlingForm::CheckCriteria()
{
    FCheckedID = Zoekcriteria::CheckedID(FID);
}

void TZoekLeerlingForm::SetSearchParams(TQumoClientDataSet& dataSet)
{
    TZoekNaamBaseForm::SetSearchParams(dataSet);
    TParam* id = dataSet.ParamByName(QStringLiteral("LL_ID"));
    // The dataset is reused between searches, so the id of an earlier search must be cleared. A
    // negative FCheckedID leaves the parameter null, while 0 is sent as a real id.
    id->Clear();
    if (FCheckedID >= 0)
        id->SetValue(FCheckedID);
}

void TZoekLeerlingForm::TakeResults(TDataSet& row)
{
    const auto text = [&row](const char* field) { return row.FieldByName(QString::fromLatin1(field))->AsString(); };
    ZfLL_ID = row.FieldByName(QStringLiteral("LL_ID"))->AsInteger();
    ZfNaam = text("LL_NAAM");
    ZfVoornaam = text("LL_VOORNAAM");
    ZfGeboortedatum = row.FieldByName(QStringLiteral("LL_GEBOORTEDATUM"))->AsDate();
    ZfStraat = Zoekcriteria::StraatTekst(text("LA_STRAAT"), text("LA_STRAATNR"), text("LA_STRAATBUS"));
    ZfPostnr = text("GM_POSTNUMMER");
    ZfGemeente = text("GM_DEELGEMEENTE");
    // A payer of blanks only counts as empty. With no payer, father "A" and mother "B" give "A -
    // B"; with a blank mother the result is just "A".
    const QString lastendrager = text("LL_LASTENDRAGER").trimmed();
    if (!lastendrager.isEmpty())
        ZfLastendrager = lastendrager;
    else if (!text("LL_MOEDERNAAM").trimmed().isEmpty())
        ZfLastendrager = (text("LL_VADERNAAM") + QStringLiteral(" - ") + text("LL_MOEDERNAAM")).trimmed();
    else
        ZfLastendrager = text("LL_VADERNAAM");
    ZfNaamSort = text("LL_NAAMSORT");
    ZfVoornaamSort = text("LL_VOORNAAMSORT");
}

void TZoekLeerlingForm::NoResults()
{
    // Only the id is reset; the other Zf fields keep their values, so callers must test ZfLL_ID
    // before using them.
    ZfLL_ID = -1;
}
