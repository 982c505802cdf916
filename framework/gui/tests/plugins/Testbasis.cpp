/*
 * Gives the shared test screen its caption and kind, and registers it.
 */
#include "Testbasis.h"

#include "widgets/Formmanager.h"

TTestBasisForm::TTestBasisForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    // The derived screen extends this text to "Basis (afgeleid)".
    SetCaption(QStringLiteral("Basis"));
}

QString TTestBasisForm::Soort() const
{
    return QStringLiteral("basis");
}

void Testbasis::Register(TFormManager& manager)
{
    manager.RegisterModuleForm(FormClass<TTestBasisForm>(), QStringLiteral("qumotestbasis"), QString(), QString());
}
