/*
 * Adds a class search box and a module variant list to the print screen of its base class, both
 * limited to the chosen institution and the school year of the work date. A change of institution
 * closes and reopens both lists; a change of class narrows the variants with a local filter and
 * empties the variant choice. The two chosen keys feed the participants query and the print hooks
 * of the base class, with -1 for no choice. A class is needed before participants can be fetched,
 * while the variant may stay empty.
 */
#include "Frmvwoafdrukperklas.h"

#include "Adminprefs.h"
#include "Frmvwofichecursist.h"
#include "Vwoafdrukinschrijvingen.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Lookupedit.h"
#include "widgets/Searchcontrol.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr auto cCursistenProvider = "DSPVWOInschrijvingenInKlas";
constexpr auto cKlassenProvider = "DSPSelectVWOKlasInJaar";
constexpr auto cModulevariantenProvider = "DSPSelectVWOIngModuleVarPeriode";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingKlasHulpschermenForm";
constexpr auto cDialoogTitel = "VWO: Afdrukken per klas: selecteer actie en formulier";

} // namespace

TVWOAfdrukPerKlasForm::TVWOAfdrukPerKlasForm(QWidget* parent)
    : TVWOAfdrukInschrijvingenBaseForm(parent, S(cCursistenProvider), S(cDialoogTitel), true)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal afdrukken maken"));
    SetTabCaption(S("Afdruk per klas"));
    SetDefaultBrowserForm(S(cMasterBrowser));
    AddFormLink(S("Cursist fiche"), S("Cursist fiche"), TVWOFicheCursistForm::StaticClassName(), true);
    AddFormLink(S("Cursist inschrijvingen"), S("Cursist inschrijvingen"), S("TVWOCursistVWOInschrijvingenForm"));

    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FDSKlassen = CreateDataSource(FKlassen);
    FModulevarianten = CreateClientDataSet(S(cModulevariantenProvider), S("CDSModulevarianten"));
    FModulevarianten->SetReadOnly(true);

    FSCKlas = Named<TDBSearchControl>(S("SCKlas"), this);
    FSCKlas->SetDataSource(FDSKlassen, S("VWK_ID"), S("VWK_CODE"));
    FSCKlas->SetDialogTitle(S("Selecteer een klas"));
    FSCKlas->OnChange = [this] { KlasGewijzigd(); };
    FLUImv = Named<TQumoLookupEdit>(S("LUIngModuleVariant"), this);
    FLUImv->SetLookupDataSet(FModulevarianten, S("IMV_ID"), S("VOM_OMSCHRIJVING"));
    FLUImv->SetSearchTitle(S("Ingerichte modulevarianten"));
    FLUImv->setEnabled(false);
    FLUImv->OnChange = [this] { UpdateActions(); };
    auto* klas = Buddylabel::Label(S("&Klas"), FSCKlas, this);
    auto* imv = Buddylabel::Label(S("Ing. modulevariant"), FLUImv, this);
    Selectie()->addWidget(klas, 1, 0);
    Selectie()->addWidget(FSCKlas, 1, 1);
    Selectie()->addWidget(imv, 2, 0);
    Selectie()->addWidget(FLUImv, 2, 1);
    UpdateActions();
}

// Folds zero and negative lookup keys into -1, so callers need only test for > 0: key 57 stays 57,
// key 0 becomes -1.
int TVWOAfdrukPerKlasForm::KlasID() const
{
    const qint64 id = FSCKlas->GetLookupID();
    return id > 0 ? int(id) : -1;
}

int TVWOAfdrukPerKlasForm::ImvID() const
{
    const qint64 id = FLUImv->GetLookupID();
    return id > 0 ? int(id) : -1;
}

bool TVWOAfdrukPerKlasForm::KanOphalen() const
{
    return KlasID() > 0;
}

void TVWOAfdrukPerKlasForm::InstellingGewijzigd()
{
    // Asks for class -1, the same value KlasID gives without a choice, until KlasGewijzigd puts a
    // real key in the filter.
    FModulevarianten->SetFilter(S("VWK_ID = -1"));
    FModulevarianten->SetFiltered(true);
    FSCKlas->SetLookupID(-1);
    FLUImv->SetLookupID(-1);
    // Closed before the early return below, so that without an institution no rows of the previous
    // one stay in the lists.
    FKlassen->Close();
    FModulevarianten->Close();
    const int instelling = InstellingID();
    FLUImv->setEnabled(instelling > 0 && !Opgehaald());
    if (instelling <= 0)
        return;
    // The classes and module variants of the work date's school year.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    for (TQumoClientDataSet* ds : {FKlassen, FModulevarianten}) {
        // Both lists get the same institution and period, since a variant is picked within a
        // class. The parameters must be set before Open.
        ds->FetchParams();
        ds->ParamByName(S("IS_ID"))->SetAsInteger(instelling);
        ds->ParamByName(S("BEGINDATUM"))->SetAsDate(Dbchecks::GetSchooljaarStartFrom(werkdatum));
        ds->ParamByName(S("EINDDATUM"))->SetAsDate(Dbchecks::GetSchooljaarEndFrom(werkdatum));
        ds->Open();
    }
}

void TVWOAfdrukPerKlasForm::KlasGewijzigd()
{
    // Filters the rows already loaded, so changing class costs no new query. The variant chosen
    // before belonged to the previous class and is dropped.
    FModulevarianten->SetFilter(S("VWK_ID=%1").arg(KlasID()));
    FModulevarianten->SetFiltered(true);
    FLUImv->SetLookupID(-1);
    UpdateActions();
}

void TVWOAfdrukPerKlasForm::OpenCursisten(TQumoClientDataSet& cursisten)
{
    cursisten.FetchParams();
    cursisten.ParamByName(S("VWK_ID"))->SetAsInteger(KlasID());
    // Without a chosen variant the provider receives -1 here.
    cursisten.ParamByName(S("IMV_ID"))->SetAsInteger(ImvID());
    cursisten.Open();
}

void TVWOAfdrukPerKlasForm::SelectieVergrendeld(bool vast)
{
    FSCKlas->setEnabled(!vast);
    // Unlocking alone is not enough: without an institution the variant list stays disabled.
    FLUImv->setEnabled(!vast && InstellingID() > 0);
}

void TVWOAfdrukPerKlasForm::SelectieLeegmaken()
{
    FSCKlas->SetLookupID(-1);
    FLUImv->SetLookupID(-1);
}

QString TVWOAfdrukPerKlasForm::PdfNaam(const QString& rapport, bool naamInBestand) const
{
    QString klas;
    // Locate moves the cursor of FKlassen. When the list is closed or lacks the class, klas stays
    // empty and the file name is built without a code.
    if (FKlassen->Active() && FKlassen->Locate(S("VWK_ID"), KlasID()))
        klas = FKlassen->FieldByName(S("VWK_CODE"))->AsString();
    return Vwoafdrukinschrijvingen::PdfNaamKlas(rapport, CDSCursisten()->FieldByName(S("LL_NAAMSORT"))->AsString(), klas,
                                                naamInBestand);
}

QString TVWOAfdrukPerKlasForm::MailKlas() const
{
    if (FKlassen->Active() && FKlassen->Locate(S("VWK_ID"), KlasID()))
        return FKlassen->FieldByName(S("VWK_OMSCHRIJVING"))->AsString();
    return QString();
}
