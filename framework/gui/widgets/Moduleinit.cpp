#include "Moduleinit.h"

#include "Formmanager.h"

void TModuleInitialisatie::Initialize(TFormManager& manager)
{
    manager.RegisterModuleFinalization(QString::fromUtf8(FModule), [this] { Finalize(); });
    if (++FCount == 1)
        FRegisterForms(manager);
}

void TModuleInitialisatie::Finalize()
{
    if (FCount > 0)
        --FCount;
}
