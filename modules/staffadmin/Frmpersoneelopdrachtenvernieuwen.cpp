// The renewal of an assignment on the assignments tab.

#include "Frmopdrachtvernieuwen.h"
#include "Frmpersoneelopdrachten.h"
#include "Frmwizardvervanging.h"
#include "Opdrachtregels.h"
#include "rtl/Literal.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QHash>
#include <QScopeGuard>
#include <QToolBar>

#include <exception>

namespace {

QString ErrorText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

// Renewal needs a current row that nobody is editing: RenewOpdracht itself edits, inserts and
// posts on FOpdrachten, so a pending change in any state but dsBrowse would get mixed up with it.
bool TPersoneelOpdrachtenForm::RenewEnabled() const
{
    return !ReadOnly() && FOpdrachten->Active() && !FOpdrachten->IsEmpty() && FOpdrachten->State() == dsBrowse;
}

// Works on one dataset in three stages: copy the current row's values to memory, shorten that row,
// then insert a row filled from the copy and overwritten with the dialog's answers. The copy has
// to come first, because after Insert the current row is the new one and the old values can no
// longer be read from it.
void TPersoneelOpdrachtenForm::RenewOpdracht()
{
    if (!RenewEnabled())
        return;
    TDataSet& ds = *FOpdrachten;
    // Every stored value of the current assignment, in the order of the
    // stored columns (the service relation before what it limits).
    QList<std::pair<QString, QVariant>> saved;
    // OP_ID identifies the old row, so copying it would give two assignments the same key. The two
    // OP_VERANDERD columns are likewise left for the new row to get its own values.
    const auto skip = [](const QString& name) {
        return name == QLatin1String("OP_ID") || name == QLatin1String("OP_VERANDERDDOOR")
               || name == QLatin1String("OP_VERANDERDOP");
    };
    // FSource supplies only the column order; the values come from ds. Names are put in upper case
    // so that the exact comparisons in skip match.
    for (int i = 0; i < FSource->FieldCount(); ++i) {
        const QString name = FSource->Fields(i)->FieldName().toUpper();
        TField* field = ds.FindField(name);
        // Calculated and lookup fields are left out, as only fkData fields can be written back to
        // the new row. A null is stored as an invalid QVariant, which the restore loop turns into
        // Clear.
        if (field && field->FieldKind() == TFieldKind::fkData && !skip(name))
            saved.append({name, field->IsNull() ? QVariant() : field->Value()});
    }
    // Uses -1 for "no value", the same convention setID reverses when it writes the dialog's
    // answers.
    const auto id = [&](const char* name) -> qint64 {
        TField* f = ds.FieldByName(S(name));
        return f->IsNull() ? -1 : f->AsLargeInt();
    };
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    TOpdrachtVernieuwenForm::TWaarden w;
    w.Begin = werkdatum;
    // An empty OP_ADMTOESTAND_FKP reads as -1, and so may ATOID(4). Without the first test those
    // two would count as a match and the proposal would run to 31/12/2999.
    const bool ato4 = ATOID(4) != -1 && id("OP_ADMTOESTAND_FKP") == ATOID(4);
    w.Eind = ato4 ? QDate(2999, 12, 31) : Opdrachtregels::EindeSchooljaar(werkdatum);
    w.Uren = ds.FieldByName(S("OP_AANTALUREN"))->AsCurrency();
    w.VolledigeUren = ds.FieldByName(S("OP_VOLLEDIGEUREN"))->AsCurrency();
    w.ATO = id("OP_ADMTOESTAND_FKP");
    w.Vak = id("OP_VAK_FK");
    w.GelijkstelVak = id("OP_GELIJKSTELVAK_FK");
    w.Graad = id("OP_GRAAD_FKP");
    w.Onderwijsvorm = id("OP_ONDERWIJSVORM_FKP");
    w.GelijkstelOndv = id("OP_GELIJKSTELONDV_FKP");
    w.Schaal = ds.FieldByName(S("OP_SCHAAL"))->AsInteger();
    w.Studiegebied = id("OP_VWOSTUDIEGEBIED_FK");
    w.Opleiding = id("OP_OFFOSPOPLEIDING_FK");
    w.Module = id("OP_VWOMODULE_FK");
    w.UrenOverdracht = ds.FieldByName(S("OP_DKOOVERDRACHT"))->AsCurrency();
    const QString hs = ds.FieldByName(S("OP_HOOFDSTRUCTUUR"))->AsString();
    const bool vwo = hs == QLatin1String("317") || hs == QLatin1String("417");
    // The dialog is handed these datasets, so they must be open before it is built. The casts give
    // the braced list one common element type.
    for (TDataSet* list : {static_cast<TDataSet*>(FAdmToestand), static_cast<TDataSet*>(FVak),
                           static_cast<TDataSet*>(FGraad), static_cast<TDataSet*>(FOnderwijsvorm),
                           static_cast<TDataSet*>(FStudieGebied), static_cast<TDataSet*>(FVWOOpleiding),
                           static_cast<TDataSet*>(FVWOModule)})
        if (!list->Active())
            list->Open();
    TOpdrachtVernieuwenForm dlg(this,
                                {FAdmToestand, FVak, FGraad, FOnderwijsvorm, FStudieGebied, FVWOOpleiding, FVWOModule},
                                ATOID(4), vwo);
    dlg.SetWaarden(w);
    // Nothing has been written up to here, so cancelling the dialog leaves the assignment as it
    // was.
    if (dlg.exec() != QDialog::Accepted)
        return;
    w = dlg.Waarden();

    // The current assignment ends the day before.
    const qint64 oudID = ds.FieldByName(S("OP_ID"))->AsLargeInt();
    const QDate oudEinde = ds.FieldByName(S("OP_EINDDATUM"))->AsDate();
    const QDate laatsteDag = w.Begin.addDays(-1);
    bool beeindigd = false;
    // With a new start of 1 September 2024 the last day is 31 August 2024. An old end of 30 June
    // 2025 is moved back to that day; an old end of 31 August or earlier stays untouched and
    // beeindigd remains false.
    if (oudEinde > laatsteDag) {
        try {
            ds.Edit();
            ds.FieldByName(S("OP_EINDDATUM"))->SetAsDate(laatsteDag);
            ds.Post();
        } catch (const std::exception& e) {
            // A failed Post can leave the row in edit state; Cancel drops the change and returns
            // the dataset to browsing before the error is reported.
            if (ds.State() != dsBrowse)
                ds.Cancel();
            Qumoutils::RaiseClientError(S("Kon de bestaande opdracht niet beeindigen wegens de volgende fout:\r\n%1\r\n"
                                          "Er wordt geen nieuwe opdracht aangemaakt.")
                                            .arg(ErrorText(e)));
        }
        beeindigd = true;
    }

    // The successor.
    ds.Insert();
    // For this kind of assignment the OP_VERVANGT... columns are emptied in the copy, before it is
    // written. The prefix is 11 characters long, hence left(11). The -1 test keeps an empty w.ATO
    // from matching an unknown ATOID(2).
    if (ATOID(2) != -1 && w.ATO == ATOID(2))
        for (auto& [name, value] : saved)
            if (name.left(11).compare(QLatin1String("OP_VERVANGT"), Qt::CaseInsensitive) == 0)
                value = QVariant();
    // Restores the whole copy first, so that columns the dialog does not cover carry over. The
    // assignments further down must follow this loop, or the old values would overwrite the chosen
    // ones.
    for (const auto& [name, value] : saved) {
        TField* field = ds.FieldByName(name);
        if (value.isNull() || !value.isValid())
            field->Clear();
        else
            field->SetValue(value);
    }
    // The relation limited the structures while it was restored; the
    // assignment keeps its own.
    FHoof->SetFiltered(false);
    const auto setID = [&](const char* name, qint64 value) {
        TField* f = ds.FieldByName(S(name));
        if (value == -1)
            f->Clear();
        else
            f->SetAsLargeInt(value);
    };
    ds.FieldByName(S("OP_BEGINDATUM"))->SetAsDate(w.Begin);
    // The restored row still holds the old end date, so an open end has to be cleared explicitly.
    if (w.Eind.isValid())
        ds.FieldByName(S("OP_EINDDATUM"))->SetAsDate(w.Eind);
    else
        ds.FieldByName(S("OP_EINDDATUM"))->Clear();
    ds.FieldByName(S("OP_AANTALUREN"))->SetAsCurrency(w.Uren);
    ds.FieldByName(S("OP_VOLLEDIGEUREN"))->SetAsCurrency(w.VolledigeUren);
    setID("OP_ADMTOESTAND_FKP", w.ATO);
    // Undoes the value the restore loop has just copied; the successor starts without it.
    // OP_OPMERKING is emptied below for the same reason.
    ds.FieldByName(S("OP_DKOOVERDRACHT"))->Clear();
    setID("OP_VAK_FK", w.Vak);
    setID("OP_ONDERWIJSVORM_FKP", w.Onderwijsvorm);
    setID("OP_GELIJKSTELONDV_FKP", w.GelijkstelOndv);
    setID("OP_GRAAD_FKP", w.Graad);
    // Below 1 the scale copied from the old assignment stays in place.
    if (w.Schaal >= 1)
        ds.FieldByName(S("OP_SCHAAL"))->SetAsInteger(w.Schaal);
    setID("OP_GELIJKSTELVAK_FK", w.GelijkstelVak);
    setID("OP_VWOSTUDIEGEBIED_FK", w.Studiegebied);
    setID("OP_OFFOSPOPLEIDING_FK", w.Opleiding);
    setID("OP_VWOMODULE_FK", w.Module);
    ds.FieldByName(S("OP_OPMERKING"))->Clear();

    // Recorded before Post, so that if storing the successor fails and it is then given up,
    // VernieuwingGeannuleerd knows which row to restore and to what date. When the old row was not
    // shortened there is nothing to restore.
    if (beeindigd) {
        FVernieuwdID = oudID;
        FVernieuwdEinde = oudEinde;
    }
    try {
        ds.Post();
    } catch (const EAbort&) {
        // An abort passes through unchanged instead of being wrapped in the message below.
        throw;
    } catch (const std::exception& e) {
        Qumoutils::RaiseClientError(S("Kon de nieuwe opdracht niet bewaren wegens de volgende fout:\r\n%1\r\n"
                                      "Gelieve de opdracht aan te passen en opnieuw te bewaren.")
                                        .arg(ErrorText(e)));
    }
    // The successor is stored, so the shortened end date is now final and must not be put back by
    // a later cancel.
    FVernieuwdID = -1;
    RefreshOpdrachten();
    // The list shows only its period: the new assignment may fall outside it.
    if ((EindDatum().isValid() && w.Begin > EindDatum())
        || (BeginDatum().isValid() && w.Eind.isValid() && w.Eind < BeginDatum()))
        Qumodlg::QumoMessage(S("Nieuwe opdracht valt buiten de gefilterde periode."));
}

// The successor of a renewal was given up: the assignment it ended gets its
// end date back, so no assignment stays cut short without a successor.
void TPersoneelOpdrachtenForm::VernieuwingGeannuleerd()
{
    if (FVernieuwdID == -1)
        return;
    const qint64 id = FVernieuwdID;
    // Reset before the dataset is touched, so the restore is tried once and a repeated call does
    // nothing.
    FVernieuwdID = -1;
    TDataSet& ds = *FOpdrachten;
    if (!ds.Locate(S("OP_ID"), id))
        return;
    ds.Edit();
    ds.FieldByName(S("OP_EINDDATUM"))->SetAsDate(FVernieuwdEinde);
    ds.Post();
}

// Unlike RenewEnabled this accepts an empty list, since the wizard works from the staff member and
// the period, not from the current assignment.
bool TPersoneelOpdrachtenForm::VervangingEnabled() const
{
    return !ReadOnly() && FOpdrachten->Active() && FOpdrachten->State() == dsBrowse && CanEdit() && CanInsert();
}

void TPersoneelOpdrachtenForm::VervangingExecute()
{
    if (!VervangingEnabled())
        return;
    TQumoForm* form = FormManager().CreateForm(this, S("TWizardVervangingForm"));
    // Takes ownership at once, so the form is also destroyed when the cast fails and the method
    // returns early.
    std::unique_ptr<TQumoForm> owned(form);
    auto* wizard = dynamic_cast<TWizardVervangingForm*>(form);
    if (!wizard)
        return;
    wizard->CopySecurity(*this);
    wizard->SetPSID(FOpdrachten->ParamByName(S("PS_ID"))->AsInteger());
    wizard->SetPeriode(BeginDatum(), EindDatum());
    wizard->SetISID(InstellingID());
    const int result = wizard->ShowModal();
    // Read before owned.reset(), after which wizard points to a destroyed form.
    const bool uitgevoerd = wizard->Uitgevoerd();
    owned.reset();
    // Cancelling after the wizard has already carried something out still refreshes: mrCancel with
    // uitgevoerd true reloads the list, mrCancel with false does not.
    if ((result != 0 && result != mrCancel) || uitgevoerd)
        RefreshOpdrachten();
}
