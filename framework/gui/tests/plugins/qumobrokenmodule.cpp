// A module that fails on loading, after registering a screen: the loader
// must report it and drop what it registered. QUMO_BROKEN_MODULE chooses
// the failure: "version" answers another interface version, anything else
// throws from the registration.

#include "comn/Qumoutils.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumoform.h"

#include <QtGlobal>

namespace {

class TBrokenModuleForm final : public TQumoForm
{
    QUMO_FORM_CLASS(TBrokenModuleForm)
public:
    using TQumoForm::TQumoForm;
};

} // namespace

extern "C" Q_DECL_EXPORT int qumo_register_module(int hostInterfaceVersion, TFormManager* manager)
{
    if (qEnvironmentVariable("QUMO_BROKEN_MODULE") == QLatin1String("version"))
        return hostInterfaceVersion + 1;
    manager->RegisterModuleForm(FormClass<TBrokenModuleForm>(), QStringLiteral("qumobrokenmodule"),
                                QStringLiteral("Kapot"), QStringLiteral("E&xtra|"));
    Qumoutils::RaiseClientError(QStringLiteral("Tabel %s ontbreekt"), {QStringLiteral("KAPOT")});
}
