/*
 * Fixes the shared payments page to the new decree by passing true to its template base.
 */
#include "Fradkoiwbetalingennd.h"

TDKOBetalingenNDFrame::TDKOBetalingenNDFrame(QWidget* parent) : TDKOBetalingenBase<TDKOInschrijvingNDFrame>(true, parent)
{
}

TDKOBetalingenNDFrame::~TDKOBetalingenNDFrame() = default;
