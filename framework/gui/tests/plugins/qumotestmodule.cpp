// A feature module in miniature: one screen with a menu entry, a dialog with
// a job number and a login event whose state lives as long as the module.
// What the event does is visible to the tests as properties of the
// application object, so nothing links this module.

#include "widgets/Formmanager.h"
#include "widgets/Qumodbform.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

class TTestModuleForm final : public TQumoDBForm
{
    QUMO_FORM_CLASS(TTestModuleForm)
public:
    explicit TTestModuleForm(QWidget* parent = nullptr)
        : TQumoDBForm(parent)
    {
        SetCaption(QStringLiteral("Testscherm"));
        auto* layout = new QVBoxLayout(this);
        auto* naam = new QLineEdit(this);
        naam->setObjectName(QStringLiteral("EDNaam"));
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("BOK"));
        layout->addWidget(naam);
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, Guarded([this, naam] {
                    qApp->setProperty("qumotestmodule.naam", naam->text());
                    close();
                }));
    }
};

class TTestModuleDialog final : public TQumoForm
{
    QUMO_FORM_CLASS(TTestModuleDialog)
public:
    using TQumoForm::TQumoForm;
};

// The event's state: the property says whether it is still alive.
struct TLoginCounter
{
    TLoginCounter() { qApp->setProperty("qumotestmodule.counterAlive", true); }
    ~TLoginCounter() { qApp->setProperty("qumotestmodule.counterAlive", false); }
    int Logins = 0;
};

void RegisterTestModule(TFormManager& manager)
{
    manager.RegisterModuleForm(FormClass<TTestModuleForm>(), QStringLiteral("qumotestmodule"),
                               QStringLiteral("Test|&Testscherm"), QStringLiteral("E&xtra|"));
    manager.RegisterDialog(FormClass<TTestModuleDialog>(), QStringLiteral("qumotestmodule")).Number = 180;
    auto counter = std::make_shared<TLoginCounter>();
    manager.RegisterLoginEvent(
        QStringLiteral("TestLogin"), QStringLiteral("qumotestmodule"),
        [state = counter.get()] { qApp->setProperty("qumotestmodule.logins", ++state->Logins); }, counter);
}

} // namespace

QUMO_MODULE_ENTRY(RegisterTestModule)
