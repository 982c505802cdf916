/*
 * Sets up the browse lists that lead to grade entry: classes with a grade model, pupils of a
 * class, and staff. Each list names its provider, key, columns and master key, and form links name
 * the screens that can be opened from it. Parameters are filled in DoBeforeOpen, just before the
 * query runs.
 */
#include "entry/Frmpuntenbrowse.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

const QString cInstellingen = QStringLiteral("TRapBrowseInstellingForm");

// The institution list takes the group of the list linked to it.
void GroupInstelling(TQumoDBForm& form)
{
    // Without a master browser form there is nothing to regroup.
    if (TQumoForm* browser = form.GetMasterBrowserForm())
        browser->SetGroup(form.Group());
}

} // namespace

TBrowseKlassenMetRapportForm::TBrowseKlassenMetRapportForm(QWidget* parent)
    : TBrowseKlassenMetRapportForm(parent, true)
{
}

// A derived list passes false to leave out the two links below and add its own; the public
// constructor passes true.
TBrowseKlassenMetRapportForm::TBrowseKlassenMetRapportForm(QWidget* parent, bool links)
    : TBrowseBasisForm(parent, S("DSPBrowseKlassenMetRapport"), S("KL_ID"))
{
    SetCaption(S("Rapport Overzicht klassen met puntenmodel"));
    SetGroup(S("Punteningave per klas"));
    SetTabCaption(S("Overzicht klassen met puntenmodel"));
    SetColumns({{S("KL_CODE"), S("Klas")}, {S("KL_OMSCHRIJVING"), S("Omschrijving")}, {S("MU_CODE"), S("Puntenmodel")}});
    SetSortField(S("KL_CODE"));
    SetReadOnly(true);
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    SetDefaultBrowserForm(cInstellingen);
    if (links) {
        AddFormLink(S("Vakonderdelen"), S("Vakonderdelen"), S("TBrowseVakonderdeelKlasForm"), true);
        AddFormLink(S("Periodes"), S("Periodes"), S("TBrowsePeriodeKlasForm"));
    }
}

void TBrowseKlassenMetRapportForm::DoBeforeOpen()
{
    CDSBrowse()->ParamByName(S("SJ_ID"))->SetValue(FSchooljaar.ID());
}

void TBrowseKlassenMetRapportForm::DoSetMasterBrowser(TDataSource* master)
{
    // The base call comes first, since GroupInstelling asks for the master browser being set here.
    // Group() is read at this late moment, so a derived class that changed its group in its
    // constructor passes on the changed one.
    TBrowseBasisForm::DoSetMasterBrowser(master);
    GroupInstelling(*this);
}

TBrowseKlassenMetRapportLLForm::TBrowseKlassenMetRapportLLForm(QWidget* parent)
    : TBrowseKlassenMetRapportForm(parent, false)
{
    SetCaption(S("Rapport Ingave punten-Ingave punten per leerling Overzicht klassen met puntenmodel"));
    SetGroup(S("Ingave punten per leerling"));
    AddFormLink(S("Leerlingen per klas"), S("Leerlingen per klas"), S("TBrowseLLPerKlasForm"), true);
}

TBrowseLLPerKlasForm::TBrowseLLPerKlasForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPLeerlingenKlas"), S("LB_ID"))
{
    SetCaption(S("Rapport Ingave punten-Ingave punten per leerling-Leerlingen per klas"));
    SetGroup(S("Ingave punten per leerling"));
    SetTabCaption(S("Leerlingen per klas"));
    SetColumns({{S("LL_NAAM"), S("Naam")}, {S("LL_VOORNAAM"), S("Voornaam")}, {S("KG_CODE"), S("Klasgroep")}});
    // Pupils with the same surname are ordered by first name.
    SetSortField(S("LL_NAAM;LL_VOORNAAM"));
    SetReadOnly(true);
    // The pupils follow the class chosen in the list above, through KL_ID.
    SetMasterKey(CDSBrowse(), S("KL_ID"));
    AddFormLink(S("Ingave punten per leerling"), S("Ingave punten per leerling"), S("TPuntenIngavePerLeerlingForm"),
                true);
}

void TBrowseLLPerKlasForm::DoBeforeOpen()
{
    CDSBrowse()->ParamByName(S("Werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
}

TBrowsePersForm::TBrowsePersForm(QWidget* parent) : TBrowsePersForm(parent, S("DSPVakLeerKrachten")) {}

// Lets a derived list supply another provider while keeping the shared texts and the institution
// list; it can still replace the caption and group in its own constructor.
TBrowsePersForm::TBrowsePersForm(QWidget* parent, const QString& providerName)
    : TBrowseVakleerkrachtenBasisForm(
          parent, providerName,
          {"Rapport Ingave punten-Ingave punten per vakleraar overzicht personeelsleden", "Ingave punten per vakleraar",
           "TRapBrowseInstellingForm"})
{
}
