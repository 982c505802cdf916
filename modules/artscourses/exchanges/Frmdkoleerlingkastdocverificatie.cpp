/*
 * Builds a tab page with a document frame for each cabinet that the document manager gives for
 * this screen's class name. Setting the master browser starts the build; each frame then calls
 * back into the form for its cabinet and record id, for extra field values and to report progress.
 * The frames' callbacks hold plain pointers to the cabinets in FKasten, so a rebuild removes the
 * frames before it empties that list.
 */
#include "Frmdkoleerlingkastdocverificatie.h"

#include "Newparts.h"
#include "db/Db.h"
#include "docs/Mgrdocument.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Fradocuments.h"

#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

TDKOLeerlingKastDocVerificatieForm::TDKOLeerlingKastDocVerificatieForm(QWidget* parent)
    : TQumoDBForm(parent), FKasten(std::make_unique<TKasten>())
{
    SetCaption(S("DKO leerling documenten verificatie"));
    SetTabCaption(S("Kastdocumenten verificatie"));
    auto* tools = new QToolBar(this);
    FVoortgang = Named<QProgressBar>(S("PBVoortgang"), tools);
    FVoortgang->setRange(0, 100);
    FVoortgang->setValue(0);
    tools->addWidget(FVoortgang);
    FPagina = Named<QTabWidget>(S("PCKasten"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FPagina, 1);
    resize(700, 420);
}

// Defined here because the header only declares TKasten, and the unique_ptr needs the full type to
// delete it.
TDKOLeerlingKastDocVerificatieForm::~TDKOLeerlingKastDocVerificatieForm() = default;

void TDKOLeerlingKastDocVerificatieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMaster = master;
    Opbouwen();
}

void TDKOLeerlingKastDocVerificatieForm::Opbouwen()
{
    FPagina->clear();
    // Clearing a QTabWidget takes the pages out without deleting them, so the frames are deleted
    // here, before FKasten drops the cabinets they point to.
    qDeleteAll(FFrames);
    FFrames.clear();
    FKasten->Clear();
    TDocumentManager& manager = Mgrdocument::DocumentManager();
    if (GetConnection())
        manager.SetConnection(GetConnection());
    manager.GetSchermKasten(ClassName(), *FKasten, 0);
    // One cabinet with the right to add is enough to make this true; each frame still follows the
    // rights of its own cabinet.
    FMagToevoegen = false;
    for (int i = 0; i < FKasten->Count(); ++i)
        FMagToevoegen = FMagToevoegen || FKasten->GetKast(i)->HasRecht(krToevoegen);
    if (FKasten->Count() == 0) {
        auto* leeg =
            Named<QLabel>(S("LGeenKasten"), S("Er zijn geen kasten ingesteld voor dit scherm."), FPagina);
        FPagina->addTab(leeg, S("Documenten"));
        return;
    }
    for (int i = 0; i < FKasten->Count(); ++i) {
        TKast* kast = FKasten->GetKast(i);
        auto* frame = Named<TDocumentsFrame>(S("FRDocumenten%1").arg(i), FPagina);
        frame->SetAllowAdd(kast->HasRecht(krToevoegen));
        frame->SetAllowDelete(kast->HasRecht(krVerwijderen));
        // Evaluated when the frame opens, so it uses the master row of that moment. Without a row
        // the source id is -1.
        frame->OnBeforeOpen = [this, frame, kast] {
            frame->SetKast(kast);
            TDataSet* rij = FMaster ? FMaster->DataSet() : nullptr;
            const bool heeftRij = rij && rij->Active() && !rij->IsEmpty();
            frame->SetSourceID(heeftRij ? Mgrdocument::DocumentManager().GetLink(*kast, *rij) : -1);
        };
        frame->OnGetExtraParam = [this](const QString& veld) { return ExtraParameter(veld); };
        frame->OnProgress = [this](TDocumentsProgress soort, int waarde) { Voortgangsstap(int(soort), waarde); };
        FPagina->addTab(frame, kast->GetNaam().isEmpty() ? kast->GetCode() : kast->GetNaam());
        FFrames << frame;
        // Only after the callbacks are set, since OnBeforeOpen supplies the cabinet and the record
        // id.
        frame->Open();
    }
}

// A field found in the master set wins, even when its value is null. If neither place has it, the
// result is an invalid QVariant.
QVariant TDKOLeerlingKastDocVerificatieForm::ExtraParameter(const QString& veld) const
{
    if (FMaster && FMaster->DataSet())
        if (TField* field = FMaster->DataSet()->FindField(veld))
            return field->Value();
    // Else the screens it was opened from.
    if (TDataSource* bron = FindDataSourceInChain(FMaster, veld)) {
        TDataSet* ds = bron->DataSet();
        if (ds && ds->Active() && !ds->IsEmpty())
            return ds->FieldByName(veld)->Value();
    }
    return QVariant();
}

void TDKOLeerlingKastDocVerificatieForm::Voortgangsstap(int soort, int waarde)
{
    switch (TDocumentsProgress(soort)) {
    case TDocumentsProgress::dpStart:
        FVoortgang->setValue(0);
        // A start without a known total falls back to a maximum of 100.
        FVoortgang->setMaximum(waarde > 0 ? waarde : 100);
        break;
    case TDocumentsProgress::dpStep:
        // Never moves back: at 5, a step of 8 sets 8, while a step of 3 counts as one further and
        // sets 6.
        FVoortgang->setValue(waarde > FVoortgang->value() ? waarde : FVoortgang->value() + 1);
        break;
    case TDocumentsProgress::dpEnd:
        FVoortgang->setValue(0);
        break;
    }
}
