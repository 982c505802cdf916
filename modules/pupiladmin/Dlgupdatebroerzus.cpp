/*
 * Asks whether brothers and sisters of a changed pupil get the same change, and runs the server
 * job that makes it. UpdateBroerZus prepares the job, looks whether it has rows, and only then
 * creates the form, hands it the job id and the text, and shows it. The form loads the job's rows
 * in showEvent and sends the ticks back through ApplyChanges. Its modal result decides whether the
 * job is executed; the job is cleaned on both the normal and the failing path.
 */
#include "Dlgupdatebroerzus.h"

#include "comn/Qumoutils.h"
#include "rtl/Format.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The form and the probe in UpdateBroerZus read the same provider, so the probe sees the rows that
// the dialog would show.
constexpr auto cProvider = "DSPBroerZusSchool";

// "+" as a ticked box, anything else as an empty one.
void ShowAsCheck(TField* field)
{
    // Only the displayed text changes; the field keeps its own value. A null reads as an empty
    // string here and so shows the empty box.
    field->OnGetText = [](TField& f, QString& text, bool) {
        text = f.AsString() == QLatin1String("+") ? S("\u2611") : S("\u2610");
    };
}

} // namespace

TUpdateBroerZusForm::TUpdateBroerZusForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Broers en zussen van leerling met gewijzigde gegevens"));
    // Minimise and maximise, no close box: the user answers with the buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    FCDSBroerZus = CreateClientDataSet(S(cProvider), S("CDSBroerZus"));
    // J_ID is the key of a row, although the grid hides it.
    FCDSBroerZus->SetIDField(S("J_ID"));
    // The ticks reach the server when asked, not row by row.
    FCDSBroerZus->SetAutoCommit(false);
    FCDSBroerZus->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                                  {"J_INTEGER1", "ID"},
                                  {"J_TEXT2", "Naam"},
                                  {"J_TEXT1", "Voornaam"},
                                  {"J_SHORTTEXT1", "Geslacht"},
                                  {"J_BOOLEAN2", "Zelfde vader"},
                                  {"J_BOOLEAN3", "Zelfde moeder"},
                                  {"J_ID", "jobdata ID"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD"});
        // With these six read-only, J_BOOLEAN1, the tick, is the one visible column the user can
        // change.
        for (const char* name : {"J_INTEGER1", "J_TEXT2", "J_TEXT1", "J_SHORTTEXT1", "J_BOOLEAN2", "J_BOOLEAN3"})
            dataSet.FieldByName(S(name))->SetReadOnly(true);
        ShowAsCheck(dataSet.FieldByName(S("J_BOOLEAN2")));
        ShowAsCheck(dataSet.FieldByName(S("J_BOOLEAN3")));
    };
    TDataSource* source = CreateDataSource(FCDSBroerZus);
    SetMainDataSource(source);

    FLTitel = Named<QLabel>(S("LTitel"), this);
    FLTitel->setWordWrap(true);
    FGBroerZus = Named<TQumoDBgrid>(S("GBroerZus"), this);
    FGBroerZus->SetDataSource(source);
    FGBroerZus->SetCheckField(S("J_BOOLEAN1"));
    // Lets eventFilter see the grid lose the focus, which is one of the moments when the ticks are
    // sent.
    FGBroerZus->installEventFilter(this);
    auto* ok = Named<QPushButton>(S("BOK"), S("OK"), this);
    ok->setDefault(true);
    // ApplyChanges comes before the modal result: when it raises an error, SetModalResult is not
    // reached and the dialog stays open.
    connect(ok, &QPushButton::clicked, this, Guarded([this] {
                ApplyChanges();
                SetModalResult(mrOk);
            }));
    auto* annuleren = Named<QPushButton>(S("BAnnuleren"), S("Annuleren"), this);
    // This button sends the ticks too; what differs is mrCancel, on which UpdateBroerZus skips
    // ExecuteJob and only cleans the job.
    connect(annuleren, &QPushButton::clicked, this, Guarded([this] {
                ApplyChanges();
                SetModalResult(mrCancel);
            }));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLTitel);
    layout->addWidget(FGBroerZus);
    layout->addLayout(buttons);
    resize(640, 320);
}

TUpdateBroerZusForm::~TUpdateBroerZusForm() = default;

void TUpdateBroerZusForm::SetDataModule(TDMQumo* dataModule)
{
    // A connection the form already has is kept, and a null data module or one without a
    // connection changes nothing.
    if (dataModule != nullptr && dataModule->GetConnection() && !FindOwnConnection())
        SetConnection(dataModule->GetConnection());
}

QString TUpdateBroerZusForm::Titel(const QString& aanpassing)
{
    // Only the start of the first sentence gets a capital: "noodtelefoon" gives "Noodtelefoon werd
    // aangepast" and further on "Wilt u noodtelefoon ook aanpassen".
    const QString hoofdletter = aanpassing.isEmpty() ? aanpassing : aanpassing.left(1).toUpper() + aanpassing.mid(1);
    return Sysutils::Format(S("%s werd aangepast. Deze leerling heeft broers of zussen in de school.\r\n"
                              "Wilt u %s ook aanpassen voor deze leerling(en)?"),
                            {hoofdletter, aanpassing});
}

void TUpdateBroerZusForm::showEvent(QShowEvent* event)
{
    // Centred on the screen that asks.
    if (QWidget* owner = parentWidget())
        move(owner->window()->geometry().center() - rect().center());
    // The text and the job id are read at this moment, so values set after showing have no effect
    // on the title or the rows.
    FLTitel->setText(Titel(FAanpassing));
    FCDSBroerZus->RefreshParamPair(S("JOBID"), FJobId, S("JOBTYPE"), Dlgupdatebroerzus::JobUpdateBroerZus);
    TQumoDBForm::showEvent(event);
}

bool TUpdateBroerZusForm::eventFilter(QObject* watched, QEvent* event)
{
    // The event still goes on to the base class, so the grid handles its loss of focus as usual.
    if (watched == FGBroerZus && event->type() == QEvent::FocusOut)
        RunUserAction([this] { ApplyChanges(); });
    return TQumoDBForm::eventFilter(watched, event);
}

void TUpdateBroerZusForm::ApplyChanges()
{
    if (!FCDSBroerZus->Active())
        return;
    // A tick in a row that is still being edited is not yet among the pending changes; posting
    // first takes it along in ApplyUpdates.
    if (FCDSBroerZus->State() == dsEdit || FCDSBroerZus->State() == dsInsert)
        FCDSBroerZus->Post();
    // Zero errors are tolerated, and the first message stands for all of them.
    if (FCDSBroerZus->ApplyUpdates(0) > 0)
        Qumoutils::RaiseClientError(FCDSBroerZus->LastApplyErrors().first().Message);
}

namespace Dlgupdatebroerzus {

bool UpdateBroerZus(TQumoForm& caller, int leerlingID, int instellingID, int items, const QString& aanpassing,
                    const QVariantList& extra)
{
    const int jobID = caller.GetJobID();
    // The order is fixed: pupil, institution, items, then the extra values. Pupil 12, institution
    // 3, items 4 and one extra value 7 give {12, 3, 4, 7}.
    QVariantList values{leerlingID, instellingID, items};
    values += extra;
    const QVariant data = TQumoForm::CreateJobData(values);
    bool executed = false;
    try {
        caller.PrepareJob(JobUpdateBroerZus, jobID, data);
        bool siblings = false;
        {
            // The probe has its own block, so its dataset is closed and gone before the dialog
            // opens the same rows.
            TQumoClientDataSet rows(S(cProvider), caller.GetConnection());
            rows.ParamByName(S("JOBID"))->SetValue(jobID);
            rows.ParamByName(S("JOBTYPE"))->SetValue(JobUpdateBroerZus);
            rows.Open();
            siblings = !rows.IsEmpty();
            rows.Close();
        }
        if (siblings) {
            std::unique_ptr<TQumoForm> form(FormManager().CreateForm(&caller, TUpdateBroerZusForm::StaticClassName(),
                                                                     nullptr, caller.GetConnection()));
            // The unique_ptr owns the form. Deleting on close would free it a second time and
            // leave `dialog` dangling after ShowModal.
            form->setAttribute(Qt::WA_DeleteOnClose, false);
            auto* dialog = dynamic_cast<TUpdateBroerZusForm*>(form.get());
            if (dialog != nullptr) {
                dialog->FJobId = jobID;
                dialog->SetDataModule(DMQumo());
                dialog->FAanpassing = aanpassing;
                if (dialog->ShowModal() == mrOk) {
                    caller.ExecuteJob(JobUpdateBroerZus, jobID, data);
                    executed = true;
                }
            }
        }
    } catch (...) {
        // Also reached when PrepareJob itself fails, since that call is inside the try; the error
        // then goes on to the caller.
        caller.CleanJob(JobUpdateBroerZus, jobID);
        throw;
    }
    caller.CleanJob(JobUpdateBroerZus, jobID);
    return executed;
}

} // namespace Dlgupdatebroerzus
