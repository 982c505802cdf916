#include "Regschoolorg.h"

#include "Frmbrowsedocumenten.h"
#include "Frmcampus.h"
#include "Frmisoverzicht.h"
#include "Frmismemo.h"
#include "Frmisparams.h"
#include "Frmkgfiche.h"
#include "Frmklcontact.h"
#include "Frmklfiche.h"
#include "Frmlokaal.h"
#include "Frmvpfiche.h"
#include "widgets/Formmanager.h"

namespace Regschoolorg {

namespace {

class TRegistrar
{
public:
    explicit TRegistrar(TFormManager& manager)
        : FManager(manager), FModule(QString::fromLatin1(ModuleName)), FTopMenu(QString::fromLatin1(TopMenu))
    {
    }

    template <class T>
    void ModuleForm(const char* menuPath = "")
    {
        FManager.RegisterModuleForm(FormClass<T>(), FModule, QString::fromUtf8(menuPath), FTopMenu);
    }

private:
    TFormManager& FManager;
    QString FModule;
    QString FTopMenu;
};

} // namespace

void Register(TFormManager& manager)
{
    // In menu order: the menu is built in the order of registration.
    TRegistrar reg(manager);
    reg.ModuleForm<TISOverzichtSGForm>();
    reg.ModuleForm<TISOverzichtForm>("Instellingen|Overzicht");
    reg.ModuleForm<TISMemoForm>("Instellingen|Memo");
    reg.ModuleForm<TVPFicheForm>("Instellingen|Vestigingsplaatsen");
    reg.ModuleForm<TLokaalForm>("Instellingen|Lokalen");
    reg.ModuleForm<TBrowseCampusPerISForm>("Instellingen|Campussen");
    reg.ModuleForm<TBrowseGebouwPerISForm>("Instellingen|Gebouwen");
    reg.ModuleForm<TBrowseGebouwPerVPForm>();
    reg.ModuleForm<TISOrganisatieForm>();
    reg.ModuleForm<TKLFicheForm>("Organisatie en studieaanbod|Klassen");
    reg.ModuleForm<TKGFicheForm>("Organisatie en studieaanbod|Klasgroepen");
    reg.ModuleForm<TISKeuzelijstenForm>();
    reg.ModuleForm<TISParamsForm>("Keuzelijsten|Parameters");
    reg.ModuleForm<TISOverzichtIMForm>();
    reg.ModuleForm<TKGFichePerKlasForm>();
    // Also reached from other screens, without a menu entry of its own.
    reg.ModuleForm<TVPFicheForm>();
    reg.ModuleForm<TKLContactForm>();
    reg.ModuleForm<TISHulpschermenForm>();
    reg.ModuleForm<TBrowseDocumentenForm>("Hulpschermen|Overzicht documenten");
    reg.ModuleForm<TCampusForm>("Patrimonium|Campussen");
    reg.ModuleForm<TGebouwPerCampusForm>();
    reg.ModuleForm<TVestigingsplaatsPerCampus>();
    reg.ModuleForm<TCampusPerVPForm>();
    reg.ModuleForm<TKamersForm>();
    reg.ModuleForm<TKlasMemoForm>();
}

} // namespace Regschoolorg

QUMO_MODULE_ENTRY(Regschoolorg::Register)
