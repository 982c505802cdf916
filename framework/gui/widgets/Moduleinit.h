#pragma once
// The counted initialisation of a plug-in's registration unit. The loader may
// initialise a unit more than once in a process: only the first
// initialisation registers the module's screens, and the form manager
// finalises the unit (one count less) when it drops the module.

#include "qumogui_export.h"

class TFormManager;

class QUMOGUI_EXPORT TModuleInitialisatie
{
public:
    using TRegisterForms = void (*)(TFormManager&);

    // `module` names the module with the form manager; `registerForms`
    // registers its screens. Constant-initialised, so a unit's global is
    // ready before any other unit's initialisation can reach it.
    constexpr TModuleInitialisatie(const char* module, TRegisterForms registerForms)
        : FModule(module), FRegisterForms(registerForms)
    {
    }

    void Initialize(TFormManager& manager);
    void Finalize();
    int Count() const { return FCount; }

private:
    const char* FModule;
    TRegisterForms FRegisterForms;
    int FCount = 0;
};
