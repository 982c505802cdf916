/*
 * Helpers for screens where the user picks rows from a source list into a list of their own and
 * removes them again. The actual adding and removing is left to callbacks that work on the current
 * row, so these functions mainly move the cursor and look after the ticks. Removed ids are
 * gathered in a separate list: ZetFilter hides their rows, NieuweRij can take one back into use,
 * and Bewaar finally deletes the remaining ones and sends the changes.
 */
#include "Mijnlijst.h"

#include "comn/Idlist.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "comn/Qumoutils.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <algorithm>

namespace Mijnlijst {

void VerwijderGekozen(TDataSet& lijst, TIDList& ticks, const QString& sleutel, bool laatsteEerst,
                      const std::function<void()>& verwijder)
{
    // A copy, so the loop is not disturbed if the callback changes the ticks. Without ticks the
    // current row is the one removed.
    QList<int> aangevinkt = ticks.IDs();
    if (aangevinkt.isEmpty()) {
        verwijder();
        return;
    }
    // Ticks 4, 7, 9 are then handled as 9, 7, 4.
    if (laatsteEerst)
        std::reverse(aangevinkt.begin(), aangevinkt.end());
    for (int id : aangevinkt)
        if (lijst.Locate(sleutel, id))
            verwijder();
    ticks.Clear();
}

bool VerwijderAlle(TDataSet& lijst, TIDList& ticks, const QString& vraag,
                   const std::function<void()>& verwijder)
{
    // The question appears only when a text is given and confirmation is switched on; answering No
    // returns before anything has changed.
    if (!vraag.isEmpty() && Qumoclientdataset::ConfirmDeletion() &&
        Qumodlg::MessageDlg(vraag, mtWarning, {mbYes, mbNo}, 0) != mrYes)
        return false;
    lijst.DisableControls();
    for (lijst.First(); !lijst.Eof(); lijst.Next())
        verwijder();
    lijst.EnableControls();
    ticks.Clear();
    return true;
}

void VoegGekozenToe(TDataSet& bron, TIDList& ticks, const QString& sleutel, const std::function<void()>& voegToe)
{
    // Remembered because Locate moves the cursor away from the user's row.
    const TBookmark plaats = bron.GetBookmark();
    const QList<int> aangevinkt = ticks.IDs();
    if (aangevinkt.isEmpty()) {
        voegToe();
    } else {
        for (int id : aangevinkt)
            if (bron.Locate(sleutel, id))
                voegToe();
        // Reached only when all additions succeeded; an exception leaves the ticks standing.
        ticks.Clear();
    }
    if (bron.BookmarkValid(plaats))
        bron.GotoBookmark(plaats);
}

void VoegAlleToe(TDataSet& bron, bool stil, bool naarEerste, const std::function<void()>& voegToe)
{
    const TBookmark plaats = bron.GetBookmark();
    if (stil)
        bron.DisableControls();
    try {
        for (bron.First(); !bron.Eof(); bron.Next())
            voegToe();
    } catch (...) {
        // Controls must come back on before the error travels on, or the list would stay frozen on
        // screen.
        if (stil)
            bron.EnableControls();
        throw;
    }
    if (naarEerste)
        bron.First();
    else if (bron.BookmarkValid(plaats))
        bron.GotoBookmark(plaats);
    // Comes after the cursor is placed, so bound controls show only the final position.
    if (stil)
        bron.EnableControls();
}

bool Bevat(TDataSet& lijst, const QString& bronVeld, int id, const QString& soortVeld, int soort)
{
    // Moves the cursor: on a match it stays on the row found, otherwise it ends past the last row.
    for (lijst.First(); !lijst.Eof(); lijst.Next())
        if (lijst.FieldByName(bronVeld)->AsInteger() == id && lijst.FieldByName(soortVeld)->AsInteger() == soort)
            return true;
    return false;
}

bool NieuweRij(TQumoClientDataSet& lijst, TIDList& verwijderd, const QString& veld,
               const std::function<void()>& filter)
{
    if (verwijderd.IsEmpty()) {
        lijst.Append();
        return true;
    }
    // Takes the last removed id. It leaves the list before filter() runs, because a filter still
    // naming it would hide the row from Locate. With 12 and 15 removed, 15 is reused and only 12
    // stays hidden.
    const int hergebruik = verwijderd.GetID(verwijderd.Count() - 1);
    verwijderd.Delete(verwijderd.Count() - 1);
    filter();
    if (!lijst.Locate(veld, hergebruik))
        Qumoutils::RaiseClientError(QStringLiteral("Kon ID %1 niet vinden").arg(hergebruik));
    lijst.Edit();
    return false;
}

void Vul(TDataSet& lijst, const std::function<void()>& vul)
{
    try {
        vul();
        lijst.Post();
    } catch (...) {
        // Undoes the append or edit that was begun, so no half-filled row stays behind when vul or
        // Post fails.
        lijst.Cancel();
        throw;
    }
}

TDataSet& Personeelslid(const TQumoDBForm& scherm, const QString& fout)
{
    TDataSource* personeel = scherm.FindDataSourceWithField(scherm.MasterBrowserSource(), QStringLiteral("PS_ID"));
    TDataSet* ps = personeel ? personeel->DataSet() : nullptr;
    if (!ps || !ps->Active() || ps->IsEmpty())
        Qumoutils::RaiseClientError(fout);
    return *ps;
}

QVariant VeldOf(const TDataSet& dataSet, const QString& veld, const QVariant& standaard)
{
    TField* field = dataSet.FindField(veld);
    // The default stands in for a missing field only; an empty value in an existing field is
    // returned as it is.
    return field ? field->Value() : standaard;
}

void ZetFilter(TQumoClientDataSet& lijst, const TIDList& verwijderd, const QString& veld)
{
    // Handled apart because an empty list would give the invalid expression "IN ()".
    if (verwijderd.IsEmpty()) {
        lijst.SetFiltered(false);
        lijst.SetFilter(QString());
    } else {
        lijst.SetFilter(QStringLiteral("NOT ( %1 IN (%2))").arg(veld, verwijderd.GetAsString()));
        lijst.SetFiltered(true);
    }
}

void Bewaar(TQumoClientDataSet* lijst, TIDList& verwijderd, const QString& veld)
{
    if (!lijst || !lijst->Active())
        return;
    if (lijst->State() == dsEdit || lijst->State() == dsInsert)
        lijst->Post();
    // The removed rows are hidden by the filter and could not be located while it is on.
    lijst->SetFiltered(false);
    // Backwards, since each id is dropped from the list as it is handled and the lower indexes
    // must stay valid.
    for (int i = verwijderd.Count() - 1; i >= 0; --i) {
        if (lijst->Locate(veld, verwijderd.GetID(i)))
            lijst->Delete();
        verwijderd.Delete(i);
    }
    lijst->SetFilter(QString());
    if (lijst->ChangeCount() > 0)
        lijst->ApplyUpdates(0);
}

} // namespace Mijnlijst
