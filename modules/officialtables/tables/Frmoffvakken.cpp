/*
 * Builds the screens for subjects, for subject and office combinations and for subject
 * concordances on the common table form. The combinations screen keeps a second dataset, FAmbten,
 * that serves both as pick list and as source of the description under the office editor.
 * BeperkAmbten filters that dataset by the main structure of the current row, and ToonAmbt lifts
 * the filter for a moment to find the description. The concordance screen shares one subject list
 * among its three look-ups.
 */
#include "Frmoffvakken.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"

#include <QDate>
#include <QLabel>

using Offtabelregels::TRechtenRegel;

namespace {

// The end date of new rows in both the subject and the combination screen. With the default start
// of 1 September 1995 an untouched new row has its start before its end.
const QDate cOpen(2999, 12, 31);

} // namespace

TOffVakkenForm::TOffVakkenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPOffVak", "OV_ID", "OV_CODE", "OV_RECORDTYPE", TRechtenRegel::rrC})
{
    SetCaption(S("Off. vakken"));
    SetTabCaption(S("Off. vakken"));
    SetNieuw({{"OV_RECORDTYPE", S("U")},
              {"OV_CODE", S("00000000")},
              {"OV_BEGINDATUM", QDate(1995, 9, 1)},
              {"OV_EINDDATUM", cOpen}});
    Tekst("OV_CODE", "Code");
    Tekst("OV_OMSCHRIJVING", "Omschrijving");
    Code("OV_RUBRICERING_FKP", "Rubricering", "OVRU");
    Datum("OV_BEGINDATUM", "Geldig van");
    Datum("OV_EINDDATUM", "Geldig tot");
    Vink("OV_TAALVAK", "Taalvak");
    Kolom("OV_RECORDTYPE", "Type");
    // The dates are compared when the row is posted and not per editor, so start and end can be
    // changed in either order.
    CDSTabel()->BeforePost = [](TDataSet& dataSet) {
        Dbchecks::DateIsLess(dataSet.FieldByName(S("OV_BEGINDATUM")), dataSet.FieldByName(S("OV_EINDDATUM")), true);
    };
    // The linked screen has OV_ID, the id field of this one, as its master key and so opens on the
    // current subject.
    AddFormLink(S("Vak - Ambt combinaties"), S("&Vak - Ambt combinaties"), TOffVakAmbtForm::StaticClassName(), true);
    AddReportDef(S("Fiche"), S("FOffVak.arf"), true);
    AddReportDef(S("Overzicht"), S("OOffVak.arf"));
    AddReportDef(S("Overzicht per rubricering"), S("OOffVakRub.arf"));
    AddReportDef(S("Vakken en ambten"), S("OOffVakAmbt.arf"));
}

TOffVakAmbtForm::TOffVakAmbtForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPOffVakAmbt", "OA_ID", "", "OA_RECORDTYPE", TRechtenRegel::rrStandaard})
{
    SetCaption(S("Vakken-Ambten"));
    SetTabCaption(S("Vakken-Ambten"));
    SetMasterKey(CDSTabel(), S("OV_ID"));
    SetNieuw({{"OA_RECORDTYPE", S("U")},
              {"OA_EINDDATUM", cOpen},
              {"OA_EINDEREGISTRATIE", cOpen},
              {"OA_BEGINDATUM", QDate(1995, 9, 1)},
              {"OA_GELIJKSTELLING", S("-")},
              {"OA_GEEN_LESUUR", S("-")}});
    // SetNieuw's values are applied by the handler the base installed. It is kept and called
    // first, because assigning a new OnNewRecord without it would lose those defaults; the pointer
    // to the subject is added after them.
    const auto nieuw = CDSTabel()->OnNewRecord;
    CDSTabel()->OnNewRecord = [this, nieuw](TDataSet& dataSet) {
        nieuw(dataSet);
        Meester(dataSet, "OA_OFFICIEELVAK_FK", "OV_ID");
    };
    CDSTabel()->BeforeInsert = [this](TDataSet&) { BeperkAmbten(); };
    CDSTabel()->BeforePost = [](TDataSet& dataSet) {
        Dbchecks::DateIsLess(dataSet.FieldByName(S("OA_BEGINDATUM")), dataSet.FieldByName(S("OA_EINDDATUM")), true);
        Dbchecks::DateIsLess(dataSet.FieldByName(S("OA_EINDEREGISTRATIE")), dataSet.FieldByName(S("OA_EINDDATUM")),
                             true);
    };

    FAmbten = CreateClientDataSet(S("DSPSelectAmbtHoofd"), S("CDSAmbten"));
    FAmbten->SetReadOnly(true);
    Code("OA_HOOFDSTRUCTUUR_FKP", "Hoofdstructuur", "HOOF");
    // The pick list shows only the office's code, so each choice also refreshes the label with the
    // description.
    Keuze("OA_AMBT_FK", "Ambt", FAmbten, "AM_ID", "AM_CODE")->OnChange = [this] { ToonAmbt(); };
    FAmbtLabel = Named<QLabel>(S("LAmbt"), Formulier()->parentWidget());
    Formulier()->addRow(QString(), FAmbtLabel);
    Code("OA_OPLEIDINGSVORM_FKP", "Opleidingsvorm", "KGOV");
    Code("OA_ONDERWIJSVORM_FKP", "Onderwijsvorm", "ONDV");
    Code("OA_GRAAD_FKP", "Graad", "KGGR");
    Vink("OA_GELIJKSTELLING", "Gelijkstelling vereist");
    Vink("OA_GEEN_LESUUR", "Geen lesuur");
    Datum("OA_BEGINDATUM", "Begindatum");
    Datum("OA_EINDDATUM", "Einddatum");
    Datum("OA_EINDEREGISTRATIE", "Einde registratie");
}

void TOffVakAmbtForm::TabelGeopend()
{
    // The handler hangs on the field itself, so it is set once the dataset has opened. A new main
    // structure only narrows the list; the office already in the row is left as it is.
    CDSTabel()->FieldByName(S("OA_HOOFDSTRUCTUUR_FKP"))->OnChange = [this](TField&) { BeperkAmbten(); };
}

void TOffVakAmbtForm::TabelGescrold()
{
    // The order counts: BeperkAmbten opens the offices when needed, and ToonAmbt shows an empty
    // label while they are closed.
    BeperkAmbten();
    ToonAmbt();
}

void TOffVakAmbtForm::BeperkAmbten()
{
    if (!FAmbten->Active())
        FAmbten->Open();
    TField* hoofd = CDSTabel()->Active() ? CDSTabel()->FindField(S("OA_HOOFDSTRUCTUUR_FKP")) : nullptr;
    // The && binds tighter than the ||, so an empty table counts as "no structure" only while
    // browsing. During the insert of a first row the field's own value decides.
    const bool leeg = !hoofd || hoofd->IsNull() || CDSTabel()->IsEmpty() && CDSTabel()->State() == dsBrowse;
    if (leeg) {
        FAmbten->SetFiltered(false);
        FAmbten->OnFilterRecord = nullptr;
        return;
    }
    // The filter compares with this copy of the id, not with the field, so each change of
    // structure or row needs a new call.
    const qint64 id = hoofd->AsLargeInt();
    FAmbten->OnFilterRecord = [id](TDataSet& dataSet, bool& accept) {
        accept = dataSet.FieldByName(S("AC_HOOFDSTRUCTUUR_FKP"))->AsLargeInt() == id;
    };
    // Switching off and on makes the rows be judged again by the new handler, also when a filter
    // was already active.
    FAmbten->SetFiltered(false);
    FAmbten->SetFiltered(true);
}

void TOffVakAmbtForm::ToonAmbt()
{
    const QVariant ambt = CDSTabel()->Active() && !CDSTabel()->IsEmpty()
                              ? CDSTabel()->FieldByName(S("OA_AMBT_FK"))->Value()
                              : QVariant();
    QString tekst;
    if (!ambt.isNull() && FAmbten->Active()) {
        // The description of every office, also one the narrowing hides.
        const bool gefilterd = FAmbten->Filtered();
        FAmbten->SetFiltered(false);
        if (FAmbten->Locate(S("AM_ID"), ambt))
            tekst = FAmbten->FieldByName(S("AM_OMSCHRIJVING"))->AsString();
        // Only the switch was touched and OnFilterRecord stayed in place, so the same narrowing
        // returns. The list's current row may have moved through Locate.
        FAmbten->SetFiltered(gefilterd);
    }
    FAmbtLabel->setText(tekst);
}

TOffVakConcordantiesForm::TOffVakConcordantiesForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPOfficieelVakConcordantie", "OVC_ID", "OVC_OUDVAK_FK", "", TRechtenRegel::rrStandaard})
{
    SetCaption(S("Off. vakken concordanties"));
    SetTabCaption(S("Off. vakken concordanties"));
    FVakken = CreateClientDataSet(S("DSPSelectOffVak"), S("CDSVakken"));
    FVakken->SetReadOnly(true);
    Keuze("OVC_OUDVAK_FK", "Oud vak", FVakken, "OV_ID", "OV_CODE");
    Keuze("OVC_OUDVAKGELIJK_FK", "Oud vak gelijkgesteld", FVakken, "OV_ID", "OV_CODE");
    Keuze("OVC_NIEUWVAK_FK", "Nieuw vak", FVakken, "OV_ID", "OV_CODE");
    Code("OVC_CONCORDANTIETYPE_FKP", "Type concordantie", "CONTP");
}

void TOffVakConcordantiesForm::InitDataModule()
{
    // The three look-ups share this list; it is open before the concordances, so their codes can
    // be found from the first row on.
    FVakken->Open();
    TOffTabelForm::InitDataModule();
}
