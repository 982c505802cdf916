// A module whose screen derives from another module's screen, linking that
// module's library as a feature module may where the build allows it.
#include "Testbasis.h"

#include "widgets/Formmanager.h"

namespace {

class TTestAfgeleidForm final : public TTestBasisForm
{
    QUMO_FORM_CLASS(TTestAfgeleidForm)
public:
    explicit TTestAfgeleidForm(QWidget* parent = nullptr)
        : TTestBasisForm(parent)
    {
        SetCaption(Caption() + QStringLiteral(" (") + Soort() + QStringLiteral(")"));
    }

    QString Soort() const override { return QStringLiteral("afgeleid"); }
};

} // namespace

namespace Testafgeleid {
// Called by the plug-in unit.
void Register(TFormManager& manager)
{
    manager.RegisterModuleForm(FormClass<TTestAfgeleidForm>(), QStringLiteral("qumotestafgeleid"), QString(), QString());
}
} // namespace Testafgeleid
