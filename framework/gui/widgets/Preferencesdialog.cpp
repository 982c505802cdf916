/*
 * Builds the tab pages of the dialog and takes them through their life: made, given the ini file,
 * Init, Load, shown, saved, Final. AddFrame is the one way in for a page, whether registered, the
 * user's own or belonging to a screen. The tab widget is the list of live pages: saving, finding
 * and finalising go over its tabs. Calls into a page that may throw run inside Qumodlg::RunAction,
 * whose bool result decides how the dialog goes on.
 */
#include "Preferencesdialog.h"

#include "db/Connection.h"

#include "Qumodlg.h"
#include "Qumoform.h"
#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

bool SessionUserKnown()
{
    const auto connection = Connection::Default();
    return connection && connection->LoggedIn();
}

} // namespace

TPreferencesDialog::TPreferencesDialog(QWidget* parent, TCustomIniFile* ini) : TQumoDlg(parent), FIni(ini)
{
    setObjectName(QStringLiteral("TPreferencesDialog"));
    setWindowTitle(QStringLiteral("Voorkeuren"));
    // FIni is what the pages use in both cases. FOwnIni holds a file only when the caller gave
    // none, so a caller's file is not deleted here.
    if (FIni == nullptr) {
        FOwnIni = Cliconf::CreateIniFile(QString(), false);
        FIni = FOwnIni.get();
    }

    FTabs = Named<QTabWidget>(QStringLiteral("PCSettings"), this);
    FOK = Named<QPushButton>(QStringLiteral("BOK"), Qumodlg::ButtonCaption(mbOK), this);
    FOK->setDefault(true);
    FCancel = Named<QPushButton>(QStringLiteral("BCancel"), Qumodlg::ButtonCaption(mbCancel), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTabs);
    layout->addLayout(buttons);

    connect(FOK, &QPushButton::clicked, this, [this] {
        if (SaveChanges())
            accept();
    });
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected before the first page is added, because QTabWidget also emits currentChanged when
    // its first tab makes itself current; that page then gets its ShowFrame too. An index of -1
    // gives a null widget and is skipped.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (auto* frame = dynamic_cast<TSettingsFrame*>(FTabs->widget(index)))
            Qumodlg::RunAction([frame] { frame->ShowFrame(); });
    });

    for (const TSettingsFrameClass& frameClass : RegisteredSettings())
        AddFrame(frameClass, nullptr);
    // The signed-in user's own page, when the program has one.
    if (const TSettingsFrameClass& user = TBaseUserPrefsFrame::UserPrefsFrameClass(); user && SessionUserKnown())
        AddFrame(user, nullptr);
}

// Compares object names, which AddFrame sets to the ClassName only when the page has none. A page
// that names itself is found under that name.
bool TPreferencesDialog::ShowPage(const QString& className)
{
    for (TSettingsFrame* frame : Frames())
        if (frame->objectName() == className) {
            FTabs->setCurrentWidget(frame);
            return true;
        }
    return false;
}

bool TPreferencesDialog::ExecutePage(QWidget* parent, const TSettingsFrameClass& page)
{
    TPreferencesDialog dialog(parent);
    if (!dialog.ShowPage(page.ClassName) && page)
        dialog.AddFormFrame(nullptr, page);
    return dialog.exec() == QDialog::Accepted;
}

// Covers a dialog destroyed without done(). It must happen here: FOwnIni goes before QWidget
// deletes the child pages, so Final is their last chance to use the ini file.
TPreferencesDialog::~TPreferencesDialog()
{
    FinalAll();
}

TSettingsFrame* TPreferencesDialog::AddFrame(const TSettingsFrameClass& frameClass, QWidget* form)
{
    TSettingsFrame* frame = frameClass.Create(FTabs);
    QUMO_ASSERT(frame != nullptr, return nullptr);
    if (frame->objectName().isEmpty())
        frame->setObjectName(frameClass.ClassName);
    frame->SetIniFile(FIni);
    const bool loaded = Qumodlg::RunAction([&] {
        if (auto* formFrame = dynamic_cast<TFormSettingsFrame*>(frame); formFrame != nullptr && form != nullptr)
            formFrame->SetForm(form);
        // Init builds the controls that Load fills, so the order is fixed; the ini file and the
        // form are set before both.
        frame->Init();
        frame->Load();
    });
    if (!loaded) {
        // A page that cannot load stays out, so the other pages still work.
        Qumodlg::RunAction([frame] { frame->Final(); });
        delete frame;
        return nullptr;
    }
    frame->StartWatching();
    FTabs->addTab(frame, frame->GetTabCaption());
    return frame;
}

TSettingsFrame* TPreferencesDialog::AddFormFrame(QWidget* form, const TSettingsFrameClass& frameClass)
{
    if (frameClass.IsNull())
        return nullptr;
    TSettingsFrame* frame = AddFrame(frameClass, form);
    if (frame != nullptr)
        FTabs->setCurrentWidget(frame);
    return frame;
}

QList<TSettingsFrame*> TPreferencesDialog::Frames() const
{
    QList<TSettingsFrame*> frames;
    for (int i = 0; i < FTabs->count(); ++i)
        if (auto* frame = dynamic_cast<TSettingsFrame*>(FTabs->widget(i)))
            frames << frame;
    return frames;
}

TSettingsFrame* TPreferencesDialog::FrameByCaption(const QString& caption) const
{
    for (int i = 0; i < FTabs->count(); ++i)
        if (FTabs->tabText(i) == caption)
            return dynamic_cast<TSettingsFrame*>(FTabs->widget(i));
    return nullptr;
}

// Saves in tab order and stops at the first failure. With three modified pages of which the second
// throws, the first has saved, the third is not asked and UpdateFile is not called.
bool TPreferencesDialog::SaveChanges()
{
    bool saved = false;
    for (TSettingsFrame* frame : Frames()) {
        const bool ok = Qumodlg::RunAction([&] {
            if (frame->Modified()) {
                frame->Save();
                saved = true;
            }
        });
        if (!ok) {
            FTabs->setCurrentWidget(frame);
            return false;
        }
    }
    if (saved && FIni != nullptr)
        return Qumodlg::RunAction([this] { FIni->UpdateFile(); });
    return true;
}

void TPreferencesDialog::FinalAll()
{
    if (FFinalDone)
        return;
    // Set before the loop, so a call that comes back in while a page finalises returns at once.
    // Each page has its own RunAction, so one failure does not keep the others from their Final.
    FFinalDone = true;
    for (TSettingsFrame* frame : Frames())
        Qumodlg::RunAction([frame] { frame->Final(); });
}

// Both accept and reject end here in QDialog, so this one override finalises the pages on either
// way out.
void TPreferencesDialog::done(int result)
{
    FinalAll();
    TQumoDlg::done(result);
}

bool TPreferencesDialog::Execute(QWidget* parent, QWidget* form, const TSettingsFrameClass& formFrame)
{
    bool accepted = false;
    Qumodlg::RunAction([&] {
        TPreferencesDialog dialog(parent);
        dialog.AddFormFrame(form, formFrame);
        accepted = dialog.exec() == QDialog::Accepted;
    });
    return accepted;
}

bool TPreferencesDialog::Execute(QWidget* parent, TQumoForm* form)
{
    // Without a form the class is null; AddFormFrame then adds nothing and the dialog shows just
    // its own pages.
    return Execute(parent, form, form != nullptr ? form->SettingsFrameClass() : TSettingsFrameClass());
}
