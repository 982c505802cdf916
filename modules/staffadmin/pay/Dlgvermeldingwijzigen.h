#pragma once
// The question when a new expense allowance carries another mention than
// the allowances of the same contract and payment year: keep the new one
// (every allowance of that contract and year takes it, stored at once) or
// the existing one. Closing the dialog otherwise abandons the record.

#include "widgets/Qumodlg.h"

class QLabel;
class TQumoForm;

class TVermeldingWijzigenDialog : public TQumoDlg
{
public:
    enum TKeuze { Geen = 0, NieuweVermelding = 1, BestaandeVermelding = 2 };

    TVermeldingWijzigenDialog(TQumoForm* owner, int betalingsjaar, int dienstverband, const QString& bestaand,
                              const QString& nieuw, qint64 nieuweVermelding);

    // Shows the dialog modally; with "Nieuwe vermelding" the contract's
    // allowances of the year have the new mention before it returns.
    TKeuze Execute();

private:
    void ZetNieuweVermelding();

    TQumoForm* FOwner;
    int FJaar;
    int FDienstverband;
    qint64 FNieuweVermelding;
};
