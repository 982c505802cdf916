/*
 * Fixes the shared payments page to its old-decree form.
 */
#include "Fradkoiwbetalingen.h"

TDKOBetalingenFrame::TDKOBetalingenFrame(QWidget* parent) : TDKOBetalingenBase<TDKOInschrijvingFrame>(false, parent) {}

TDKOBetalingenFrame::~TDKOBetalingenFrame() = default;
