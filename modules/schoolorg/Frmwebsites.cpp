/*
 * Lists the websites and configures the current one, with the button and a double click on the
 * grid both going through Configureren. That method picks the dialog by WW_TYPESITE: one kind is
 * built in, the others are looked up among the registered form definitions by DialoogVoorWebsite.
 * The list is read again only after a dialog closes with OK.
 */
#include "Frmwebsites.h"

#include "Schermdelen.h"
#include "Dlgleerkrachtwebconfig.h"
#include "Frmwebsiteconfig.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>


namespace {

constexpr auto cWebsitesProvider = "DSPQumoWebsites";
constexpr int cLeerkrachtWebsite = 1;

} // namespace

TWebsitesForm::TWebsitesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Extra Websites"));
    SetTabCaption(S("Websites"));
    // The rights are asked under the name of the configuration form, not under this form's own
    // class name.
    SetRightsKey(S("TWebsiteConfigForm"));
    FCDSWebsites = CreateClientDataSet(S(cWebsitesProvider), S("CDSWebsites"));
    FCDSWebsites->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"WW_DNS", "Website"}, {"WW_TYPESITE", "Type"}});
        ds.HideFields({"WW_ID", "WW_CONFIG", "WW_EXTRA", "WW_VERANDERDDOOR", "WW_VERANDERDOP"});
    };
    auto* bron = CreateDataSource(FCDSWebsites);
    SetMainDataSource(bron);
    auto* grid = Schermdelen::Grid(this, "GRWebsites", bron);
    grid->OnDblClick = Guarded([this] { Configureren(); });
    auto* knoppen = new QWidget(this);
    auto* knoppenLayout = new QHBoxLayout(knoppen);
    knoppenLayout->addStretch();
    auto* configureren = Schermdelen::Knop(knoppen, S("&Configureren"), "BConfigureren", [this] { Configureren(); });
    knoppenLayout->addWidget(configureren);
    Schoolorgutils::StackLayout(this, {grid, knoppen});
}

TWebsitesForm::~TWebsitesForm() = default;

void TWebsitesForm::InitDataModule()
{
    FCDSWebsites->Open();
}

void TWebsitesForm::Configureren()
{
    // The button and the double click can both arrive while no row is present.
    if (!FCDSWebsites->Active() || FCDSWebsites->IsEmpty())
        return;
    const int soort = FCDSWebsites->FieldByName(S("WW_TYPESITE"))->AsInteger();
    const int websiteID = FCDSWebsites->FieldByName(S("WW_ID"))->AsInteger();
    if (soort == cLeerkrachtWebsite) {
        auto dialog = std::make_unique<TLeerkrachtWebConfigDialog>(this);
        // The unique_ptr owns the dialog; if Qt also deleted it on closing, it would be destroyed
        // twice.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->SetConnection(GetConnection());
        dialog->LoadWebsite(websiteID);
        if (dialog->ShowModal() == mrOk)
            FCDSWebsites->Reopen();
        return;
    }
    // Another kind: the dialog a loaded module registered for it.
    const QString klasse = DialoogVoorWebsite(soort);
    if (klasse.isEmpty())
        Qumoutils::RaiseClientError(S("Voor dit type website is geen configuratie beschikbaar"));
    QPointer<TQumoForm> form = FormManager().CreateForm(this, klasse, nullptr, GetConnection());
    auto* dialog = dynamic_cast<TWebsiteConfigForm*>(form.data());
    if (!dialog) {
        // Frees the form before the error leaves this method; deleting null is harmless if nothing
        // was created.
        delete form.data();
        Qumoutils::RaiseClientError(S("Interne fout: %s is geen websiteconfiguratie"), {klasse});
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // From here on the dialog is released on every way out, also when LoadWebsite raises an error.
    const std::unique_ptr<TWebsiteConfigForm> eigen(dialog);
    dialog->LoadWebsite(websiteID);
    if (dialog->ShowModal() == mrOk)
        FCDSWebsites->Reopen();
}

// Returns the first match in the order of FormDefs, so a second dialog for the same kind is never
// reached. Configureren turns an empty result into a client error.
QString TWebsitesForm::DialoogVoorWebsite(int soort)
{
    for (const TQumoFormDef* def : FormManager().FormDefs())
        if (def->Kind == TQumoFormKind::fkDialog && def->WebsiteKind == soort)
            return def->ClassName();
    return QString();
}
