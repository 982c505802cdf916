/*
 * Switches a grid's source off around a server run, reads the rows again and scans their remarks.
 * VoerUitEnMeld joins the two, so the scan works on the rows as read after the run.
 */
#include "Jobrijen.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "widgets/Qumodlg.h"

namespace Jobrijen {

void VoerUit(TDataSource& bron, TQumoClientDataSet& rijen, const std::function<void()>& run,
             const std::function<void()>& klaar)
{
    bron.SetEnabled(false);
    const auto herlees = [&] {
        rijen.Close();
        rijen.Open();
        bron.SetEnabled(true);
        klaar();
    };
    try {
        run();
    } catch (...) {
        // The error goes on to the caller after the reload, so VoerUitEnMeld then neither scans
        // the rows nor shows its message.
        herlees();
        throw;
    }
    herlees();
}

bool HeeftFouten(TDataSet& rijen, const std::function<bool(const QString&)>& isFout)
{
    bool fout = false;
    for (rijen.First(); !rijen.Eof(); rijen.Next()) {
        const QString opmerking = rijen.FieldByName(S("J_LONGTEXT4"))->AsString();
        // Once an error is found isFout is no longer called, but the walk still goes on to the
        // end.
        fout = fout || (isFout ? isFout(opmerking) : !opmerking.isEmpty());
    }
    if (!fout)
        rijen.First();
    return fout;
}

void VoerUitEnMeld(TDataSource& bron, TQumoClientDataSet& rijen, const std::function<void()>& run,
                   const std::function<void()>& klaar, const QString& melding,
                   const std::function<bool(const QString&)>& isFout)
{
    VoerUit(bron, rijen, run, klaar);
    if (HeeftFouten(rijen, isFout))
        Qumodlg::MessageDlg(melding, mtError, {mbOK}, 0);
}

} // namespace Jobrijen
