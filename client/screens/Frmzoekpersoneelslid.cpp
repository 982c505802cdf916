/*
 * Connects the staff search to its named query: the constructor hands the query name to the base
 * form and installs a handler that dresses the columns on each open. When the user confirms, the
 * base calls TakeResults with the current row or NoResults for an empty list, and the caller reads
 * the outcome from the public Zf fields.
 */
#include "Frmzoekpersoneelslid.h"

#include "Zoekcriteria.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"

namespace {

constexpr auto cZoekPersoneelslid = "ZoekPersoneelslid";

} // namespace

TZoekPersoneelslidForm::TZoekPersoneelslidForm(QWidget* parent)
    : TZoekNaamBaseForm(parent, QString::fromLatin1(cZoekPersoneelslid))
{
    SetCaption(QStringLiteral("Zoek personeelslid"));
    // Set as an open handler because the labels, hidden columns and date format need the fields of
    // an opened result. The base constructor must have created the data set by now.
    CDSSearch()->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_ID", "Id Personeel"},
                                  {"PS_CODE", "Code"},
                                  {"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                  {"PA_STRAAT", "Straat"},
                                  {"PA_STRAATNR", "Nr"},
                                  {"PA_STRAATBUS", "Bus"},
                                  {"GM_DEELGEMEENTE", "Deelgemeente"},
                                  {"GM_POSTNUMMER", "Postnummer"},
                                  {"PS_NAAMSORT", "Sorteernaam"},
                                  {"PS_VOORNAAMSORT", "Sorteervoornaam"}});
        dataSet.HideFields({"PS_ID", "PS_CODE", "PS_NAAMSORT", "PS_VOORNAAMSORT"});
        // The grid shows name, first name, the address and the birth date.
        dataSet.FieldByName(QStringLiteral("PS_GEBOORTEDATUM"))->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
}

TZoekPersoneelslidForm::~TZoekPersoneelslidForm() = default;

void TZoekPersoneelslidForm::TakeResults(TDataSet& row)
{
    const auto text = [&row](const char* field) { return row.FieldByName(QString::fromLatin1(field))->AsString(); };
    // The query has to deliver the columns read here, including the four that the grid hides.
    ZfPS_ID = row.FieldByName(QStringLiteral("PS_ID"))->AsInteger();
    ZfNaam = text("PS_NAAM");
    ZfVoornaam = text("PS_VOORNAAM");
    ZfPS_Code = text("PS_CODE");
    ZfGeboortedatum = row.FieldByName(QStringLiteral("PS_GEBOORTEDATUM"))->AsDate();
    ZfStraat = Zoekcriteria::StraatTekst(text("PA_STRAAT"), text("PA_STRAATNR"), text("PA_STRAATBUS"));
    ZfPostnr = text("GM_POSTNUMMER");
    ZfGemeente = text("GM_DEELGEMEENTE");
    ZfNaamSort = text("PS_NAAMSORT");
    ZfVoornaamSort = text("PS_VOORNAAMSORT");
}

void TZoekPersoneelslidForm::NoResults()
{
    // Resets the id, so a form used twice does not answer with the person chosen the first time.
    ZfPS_ID = -1;
}
