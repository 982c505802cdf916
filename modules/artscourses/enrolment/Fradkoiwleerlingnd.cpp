/*
 * Builds the shared pupil page for the new decree (true).
 */
#include "Fradkoiwleerlingnd.h"

TInsLeerlingNDFrame::TInsLeerlingNDFrame(QWidget* parent) : TInsLeerlingBase<TDKOInschrijvingNDFrame>(true, parent) {}

TInsLeerlingNDFrame::~TInsLeerlingNDFrame() = default;
