#include "Fradkoiwhuurinstrumentennd.h"

TDKOHuurInstrumentenNDFrame::TDKOHuurInstrumentenNDFrame(QWidget* parent) : TDKOHuurInstrumentenBase(parent) {}
TDKOHuurInstrumentenNDFrame::~TDKOHuurInstrumentenNDFrame() = default;
