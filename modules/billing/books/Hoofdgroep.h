#pragma once
// The main group a billing screen's lists follow.

#include <initializer_list>

class TDataSource;
class TQumoClientDataSet;

namespace Hoofdgroep {

// Each list follows the main group of `hoofdgroep` (its MG_ID), or main
// group 0 when the screen has none, and is read again.
void Volg(TDataSource* hoofdgroep, std::initializer_list<TQumoClientDataSet*> lijsten);

} // namespace Hoofdgroep
