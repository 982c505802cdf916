/*
 * Passes false to the base, switching off its new-decree behaviour.
 */
#include "Dmdkoinschrijf.h"

TDKOInschrijfDataModule::TDKOInschrijfDataModule() : TDKOInschrijfNDDataModule(false) {}

TDKOInschrijfDataModule::~TDKOInschrijfDataModule() = default;
