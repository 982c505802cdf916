/*
 * Shows the two live answers on a page each and supplies the worker thread that fetches them.
 * CreateWithINSZ prepares the captions and the dialog; CreateThread then answers a thread for the
 * one task it knows. In each step the thread makes its calls and hands over through Synchronize to
 * a loader of the dialog, which opens the result and brings its page to the front. The job index
 * passed to RunCall and the one passed to OpenResult have to agree.
 */
#include "Dlgraadpleegdiscimusinternaat.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Looked up when a call is made, so the table has to be set before a step runs; CreateWithINSZ
// does that ahead of Setup.
QString Caption(int index)
{
    return Departementconst::LCDiscimusInternaatOmschrijving().value(index);
}

// Everything of the pupil: the registered person, then the keys and the
// boarding-school enrolments (two runs on the same job id, loaded after the
// second).
class TRaadpleegAllesThread final : public TBaseThread
{
public:
    TRaadpleegAllesThread(TRaadPleegDiscimusInternaatDialog* dialog, int isid, int scid, int jobID, int dataFK,
                          int timeout)
        : TBaseThread(true, dialog, isid, scid, jobID, dataFK, timeout)
        , FDialog(dialog)
    {
        // Must match the branches of RunStep, which tells step 1 from everything else: a third
        // step would need a branch of its own there, or it would ask the enrolments again.
        FAantalUitTeVoerenTaken = 2;
    }

protected:
    void RunStep(int number) override
    {
        if (number == 1)
            RaadpleegGeregistreerdPersoon();
        else
            RaadpleegInschrijvingenInternaat();
    }

private:
    void RaadpleegGeregistreerdPersoon()
    {
        RunCall(0, Caption(0), 4, FDataFK, S("-"), S("-"), -1, 0);
        // The loader works on data sets and widgets of the dialog, which belong to the
        // user-interface thread, so the worker may not call it directly.
        Synchronize([this] { FDialog->GetGRPData(); });
    }
    void RaadpleegInschrijvingenInternaat()
    {
        RunCall(1, Caption(1), 301, FDataFK, S("+"), S("-"), -1, 0);
        // Job index 1 again, the one GetInschrijvingenData opens. Loading between the two calls
        // would show the page before the second had run.
        RunCall(1, Caption(2), 701, FDataFK, S("-"), S("-"), 0, 0);
        Synchronize([this] { FDialog->GetInschrijvingenData(); });
    }

    // The dialog under its own type, because the two loaders are declared there. The thread only
    // borrows it, so the dialog must still exist when a step synchronizes.
    TRaadPleegDiscimusInternaatDialog* FDialog;
};

} // namespace

TRaadPleegDiscimusInternaatDialog::TRaadPleegDiscimusInternaatDialog(QWidget* parent)
    : TDiscimusLiveDialogBase(parent)
{
    SetCaption(S("Discimus voor internaten live raadplegen"));
    resize(900, 600);

    FCDSGetGRPData = NewResultDataSet(S("CDSGetGRPData"));
    FCDSGetInschrijvingen = NewResultDataSet(S("CDSGetInschrijvingen"));
    FDSPSelectLand = NewLookupDataSet(S("DSPSelectLand"));
    FDSPSelectNationaliteit = NewLookupDataSet(S("DSPSelectNationaliteit"));
    InitPersonData(FCDSGetGRPData, FDSPSelectLand, FDSPSelectNationaliteit);

    FPersoon = AddPage(S("Geregistreerd persoon"));
    FPersoon->setObjectName(S("tsGeregistreerdPersoon"));
    // NewPersonPanel fills this map with the widgets it makes, by name; a caption has the name of
    // its field with an L before it. A name that is not in the map gives null, hence the tests in
    // ApplySleutelvelden.
    QHash<QString, QWidget*> rows;
    (new QVBoxLayout(FPersoon))->addWidget(NewPersonPanel(FPersoon, CreateDataSource(FCDSGetGRPData), &rows));
    FEGRPID = rows.value(S("J_TEXT1"));
    FLGRPID = rows.value(S("LJ_TEXT1"));

    FInschrijvingen = AddPage(S("Inschrijvingen"));
    FInschrijvingen->setObjectName(S("tsInschrijvingen"));
    auto* grid = Named<TQumoDBgrid>(S("GRInschrijvingen"), FInschrijvingen);
    grid->SetDataSource(CreateDataSource(FCDSGetInschrijvingen));
    (new QVBoxLayout(FInschrijvingen))->addWidget(grid);
    // Runs after each opening of the result. All fields are hidden first and the listed ones shown
    // again, so a field added to the result stays out of the grid until it is listed here. The
    // result has to contain all the listed fields.
    FCDSGetInschrijvingen->AfterOpen = [](TDataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i)
            d.Fields(i)->SetVisible(false);
        const QList<std::pair<QString, QString>> fields = {
            {S("J_SHORTTEXT4"), S("Schooljaar")},
            {S("J_DATE1"), S("Begindatum")},
            {S("J_DATE2"), S("Einddatum")},
            {S("J_SHORTTEXT1"), S("Vestigingsplaats")},
            {S("J_SHORTTEXT2"), S("Rondtrekkend beroep")},
            {S("J_SHORTTEXT3"), S("Instellingsnr school")},
            {S("J_SHORTTEXT5"), S("Afspr. kader en onderst. plan")}};
        for (const auto& [name, label] : fields) {
            TField* field = d.FieldByName(name);
            field->SetDisplayLabel(label);
            field->SetVisible(true);
        }
    };
    AddOptionsPage();
}

TRaadPleegDiscimusInternaatDialog::~TRaadPleegDiscimusInternaatDialog() = default;

TRaadPleegDiscimusInternaatDialog* TRaadPleegDiscimusInternaatDialog::Create(QWidget* owner, int recordID, int scid,
                                                                             int isid, const QString& titel,
                                                                             TDiscimusInternaatLiveCallTaak taak)
{
    return CreateWithINSZ(owner, recordID, scid, isid, titel, taak, QString());
}

TRaadPleegDiscimusInternaatDialog* TRaadPleegDiscimusInternaatDialog::CreateWithINSZ(
    QWidget* owner, int recordID, int scid, int isid, const QString& titel, TDiscimusInternaatLiveCallTaak taak,
    const QString& inszNr)
{
    // The captions come before Setup, and ApplySleutelvelden comes last, so that the GRP id row
    // agrees with the check box before the caller shows the dialog.
    auto* dialog = CreateDialog<TRaadPleegDiscimusInternaatDialog>(owner);
    Departementconst::SetDiscimusInternaatLivecallOmschrijvingen();
    dialog->Setup(recordID, scid, isid, titel, int(taak), inszNr);
    dialog->ApplySleutelvelden();
    return dialog;
}

QWidget* TRaadPleegDiscimusInternaatDialog::Page(int index) const
{
    // Any other index, tsPageCount included, gives null, and SetPages then leaves the current page
    // as it is.
    return index == tsGeregistreerdPersoon ? FPersoon : index == tsInschrijvingen ? FInschrijvingen : nullptr;
}

TBaseThread* TRaadPleegDiscimusInternaatDialog::CreateThread()
{
    // FTaak holds the task as the plain int that CreateWithINSZ passed to Setup, so it is cast
    // back before the comparison.
    if (static_cast<TDiscimusInternaatLiveCallTaak>(FTaak) != TDiscimusInternaatLiveCallTaak::InternaatLCRaadpleegAlles)
        return nullptr;
    // The record id becomes the data key of every call. The timeout is copied here, so a later
    // SetTimeout does not reach this thread.
    return new TRaadpleegAllesThread(this, FISID, FSCID, FJobID, FRecordID, FTimeout);
}

void TRaadPleegDiscimusInternaatDialog::ApplySleutelvelden()
{
    // Field and caption follow the check box together, so no caption is left without its field.
    const bool show = FCBSleutelvelden->isChecked();
    if (FEGRPID != nullptr)
        FEGRPID->setVisible(show);
    if (FLGRPID != nullptr)
        FLGRPID->setVisible(show);
}

void TRaadPleegDiscimusInternaatDialog::SetPages(int tab)
{
    if (QWidget* page = Page(tab))
        ShowPage(page);
}

void TRaadPleegDiscimusInternaatDialog::GetGRPData()
{
    // Takes the same three data sets the constructor gave to InitPersonData.
    LoadGRPData(FCDSGetGRPData, FDSPSelectLand, FDSPSelectNationaliteit);
    SetPages(tsGeregistreerdPersoon);
}

void TRaadPleegDiscimusInternaatDialog::GetInschrijvingenData()
{
    // Opening the result also runs the AfterOpen handler, which sets up the columns before the
    // page is shown.
    OpenResult(FCDSGetInschrijvingen, 1);
    SetPages(tsInschrijvingen);
}
