/*
 * Holds the five settings pages as classes private to this file, handed out as TSettingsFrameClass
 * values by the functions at the end. In each page Init builds the controls, Load fills them and
 * Save puts them back, so Init has to run first: until then the control pointers are null. Four
 * pages write their values to the ini file directly or through a helper that takes it, and the
 * shortcut page does so after changing the shared set. Where the program keeps a running value,
 * Save changes that as well, even without an ini file. The combo boxes store an index, which ties
 * their item order to the saved numbers.
 */
#include "widgets/Prefpages.h"

#include "db/Qumoclientdataset.h"
#include "net/Mailer.h"
#include "rtl/Inifiles.h"
#include "widgets/Dockform.h"
#include "widgets/Qumoctrls.h"
#include "widgets/Qumoshortcuts.h"
#include "widgets/Qumowall.h"
#include "widgets/Ribbon.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

// Takes a widget that already exists and returns it, so it fits inside an assignment. The call
// that starts with a QString cannot match this one and goes to the Named of rtl/Named.h, which
// makes the widget itself.
template <class T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& caption)
{
    return Named(new QCheckBox(caption, parent), name);
}

// --- "Sneltoetsen"

class TSneltoetsenPrefsFrame final : public TSettingsFrame
{
public:
    explicit TSneltoetsenPrefsFrame(QWidget* parent)
        : TSettingsFrame(parent)
    {
        setWindowTitle(QStringLiteral("Sneltoetsen"));
    }

    void Init() override
    {
        auto* outer = new QVBoxLayout(this);
        auto* scroll = new QScrollArea(this);
        scroll->setWidgetResizable(true);
        auto* body = new QWidget(scroll);
        auto* form = new QFormLayout(body);
        // The editors are added in the order of the shortcut set. Load, Modified and Save rely on
        // that: editor i belongs to entry i, with no lookup by name.
        for (const TQumoShortCut& entry : Qumoshortcuts::CurrentQumoShortCuts()) {
            auto* edit = Named<QKeySequenceEdit>(QStringLiteral("KS") + entry.Name, body);
            form->addRow(entry.Caption, edit);
            FEdits.append(edit);
        }
        scroll->setWidget(body);
        outer->addWidget(scroll);
    }
    void Load() override
    {
        const QList<TQumoShortCut>& set = Qumoshortcuts::CurrentQumoShortCuts();
        // Stops at the shorter of the two lists. If the set had shrunk from 5 entries to 4 since
        // Init, the fifth editor would be left alone instead of reading past the end.
        for (int i = 0; i < FEdits.size() && i < set.size(); ++i)
            FEdits[i]->setKeySequence(set.at(i).Key);
    }
    // Compares with the live set and not with a remembered start value, so a key that is changed
    // and then put back counts as unmodified.
    bool Modified() override
    {
        const QList<TQumoShortCut>& set = Qumoshortcuts::CurrentQumoShortCuts();
        for (int i = 0; i < FEdits.size() && i < set.size(); ++i)
            if (FEdits[i]->keySequence() != set.at(i).Key)
                return true;
        return false;
    }
    void Save() override
    {
        // A reference to the shared set, not a copy: the new keys hold for the running program as
        // soon as they are assigned.
        QList<TQumoShortCut>& set = Qumoshortcuts::CurrentQumoShortCuts();
        for (int i = 0; i < FEdits.size() && i < set.size(); ++i)
            set[i].Key = FEdits[i]->keySequence();
        // Comes after the loop because SaveShortCuts gets the ini file and not the keys; it has to
        // find the set already changed.
        if (IniFile())
            Qumoshortcuts::SaveShortCuts(*IniFile());
    }

private:
    // In the order of the shortcut set. The scroll body owns the editors as their Qt parent; this
    // list only points at them.
    QList<QKeySequenceEdit*> FEdits;
};

// --- "Algemeen"

class TAlgemeenPrefsFrame final : public TSettingsFrame
{
public:
    explicit TAlgemeenPrefsFrame(QWidget* parent)
        : TSettingsFrame(parent)
    {
        setWindowTitle(QStringLiteral("Algemeen"));
    }

    void Init() override
    {
        auto* form = new QFormLayout(this);
        FRibbon = Check(this, "CBShowRibbon", QStringLiteral("Lint tonen (anders menu's en werkbalken)"));
        form->addRow(FRibbon);
        FUseSkin = Check(this, "CBUseSkin", QStringLiteral("Eigen vormgeving gebruiken"));
        form->addRow(FUseSkin);
        FSkin = Named(new QComboBox(this), "CBSkin");
        // The choices are the styles Qt offers on this machine, so the list can differ per
        // platform and installation.
        FSkin->addItems(QStyleFactory::keys());
        FSkin->setEditable(false);
        form->addRow(QStringLiteral("Vormgeving"), FSkin);
        // The item order is the stored mode: 0 is no background, 1 the chosen picture, 2 a random
        // one from the folder, 3 a download. Inserting an item in between would change the meaning
        // of saved settings.
        FMode = Named(new QComboBox(this), "CBAchtergrondModus");
        FMode->addItems({QStringLiteral("Geen"), QStringLiteral("Gekozen afbeelding"), QStringLiteral("Willekeurige afbeelding uit map"),
                         QStringLiteral("Afbeelding downloaden")});
        form->addRow(QStringLiteral("Achtergrond"), FMode);
        FFile = Named(new QLineEdit(this), "EDAchtergrond");
        form->addRow(QStringLiteral("Afbeelding"), FFile);
        FCentre = Check(this, "CBGecentreerd", QStringLiteral("Afbeelding centreren (anders tegels)"));
        form->addRow(FCentre);
        FFolder = Named(new QLineEdit(this), "EDAchtergrondMap");
        form->addRow(QStringLiteral("Map met afbeeldingen"), FFolder);
    }
    void Load() override
    {
        FRibbon->setChecked(Basegui::UseRibbon());
        FUseSkin->setChecked(Qumoctrls::GetUseSkins());
        // MatchFixedString ignores case, so "fusion" finds "Fusion". A name that is not in the
        // list gives -1, which qMax turns into 0: the first style is shown, and a later Save
        // stores that one.
        FSkin->setCurrentIndex(qMax(0, FSkin->findText(Qumoctrls::GetSkinName(), Qt::MatchFixedString)));
        // Keeps a value from outside within the four items: 7 becomes 3 and -2 becomes 0.
        FMode->setCurrentIndex(qBound(0, Qumowall::WallPaperMode(), 3));
        FFile->setText(Qumowall::GetBackgroundBitmapFile());
        // Only 1 counts as centred; any other tile mode shows as unchecked, and Save then writes
        // it back as 0.
        FCentre->setChecked(Qumowall::GetBackgroundTileMode() == 1);
        FFolder->setText(Qumowall::WallPaperFolder());
    }
    void Save() override
    {
        Basegui::UseRibbon() = FRibbon->isChecked();
        // The name goes before the switch. Both setters call the skin hook on a change, so when
        // skins are turned on the hook already finds the newly chosen name. If both change, the
        // hook runs twice.
        Qumoctrls::SetSkinName(FSkin->currentText());
        Qumoctrls::SetUseSkins(FUseSkin->isChecked());
        Qumowall::SetWallPaperMode(FMode->currentIndex());
        // Without an ini file the program's values still change, but nothing is kept for the next
        // start.
        if (TCustomIniFile* ini = IniFile()) {
            ini->WriteBool(QStringLiteral("Menu"), QStringLiteral("ShowRibbon"), FRibbon->isChecked());
            ini->WriteBool(QStringLiteral("Skin"), QStringLiteral("UseSkin"), FUseSkin->isChecked());
            ini->WriteString(QStringLiteral("Skin"), QStringLiteral("Skin"), FSkin->currentText());
            ini->WriteString(QStringLiteral("WallPaper"), QStringLiteral("BackGround"), FFile->text().trimmed());
            ini->WriteInteger(QStringLiteral("WallPaper"), QStringLiteral("CenterImage"), FCentre->isChecked() ? 1 : 0);
            ini->WriteInteger(QStringLiteral("WallPaper"), QStringLiteral("Mode"), FMode->currentIndex());
            ini->WriteString(QStringLiteral("WallPaper"), QStringLiteral("Folder"), FFolder->text().trimmed());
        }
        Qumowall::SetBackgroundTileMode(FCentre->isChecked() ? 1 : 0);
        // Trimmed in the same way as the value written above, so the running path and the stored
        // path are equal.
        Qumowall::SetBackgroundBitmapFile(FFile->text().trimmed());
    }

private:
    QCheckBox* FRibbon = nullptr;
    QCheckBox* FUseSkin = nullptr;
    QComboBox* FSkin = nullptr;
    QComboBox* FMode = nullptr;
    QLineEdit* FFile = nullptr;
    QCheckBox* FCentre = nullptr;
    QLineEdit* FFolder = nullptr;
};

// --- "Client instellingen"

class TClientInstellingenPrefsFrame final : public TSettingsFrame
{
public:
    explicit TClientInstellingenPrefsFrame(QWidget* parent)
        : TSettingsFrame(parent)
    {
        setWindowTitle(QStringLiteral("Client instellingen"));
    }

    void Init() override
    {
        auto* form = new QFormLayout(this);
        FDockTabs = Check(this, "CBShowDockTabs", QStringLiteral("Tabs van de modulevensters tonen"));
        form->addRow(FDockTabs);
        FPlace = Named(new QComboBox(this), "CBPlaceSubModules");
        // Index 0 opens a follow-up screen in its own window, 1 as a tab of the window that opens
        // it. The index itself is stored, so the order must stay.
        FPlace->addItems({QStringLiteral("Als eigen venster"), QStringLiteral("Als tab van het venster dat ze opent")});
        form->addRow(QStringLiteral("Vervolgschermen"), FPlace);
        FExport = Check(this, "CBExportGegevens", QStringLiteral("\"Exporteer gegevens...\" aanbieden"));
        form->addRow(FExport);
        FConfirm = Check(this, "CBConfirmDeletion", QStringLiteral("Verwijderen laten bevestigen"));
        form->addRow(FConfirm);
        FShowID = Check(this, "CBShowParamFieldsID", QStringLiteral("Codes met hun id tonen (debug)"));
        form->addRow(FShowID);
        FDisable = Check(this, "CBDisableParamFields", QStringLiteral("Codelijsten alleen lezen (debug)"));
        form->addRow(FDisable);
    }
    void Load() override
    {
        FDockTabs->setChecked(Frmmdidock::ShowDockTabs());
        // Bounded to the two items, so a stored 5 shows as 1 and a negative number as 0.
        FPlace->setCurrentIndex(qBound(0, Frmmdidock::PlaceSubModules(), 1));
        FExport->setChecked(Basegui::AllowExportData());
        FConfirm->setChecked(Qumoclientdataset::ConfirmDeletion());
        FShowID->setChecked(Qumoclientdataset::ShowParamFieldsID());
        FDisable->setChecked(Qumoclientdataset::DisableParamFields());
    }
    void Save() override
    {
        // These accessors return references, so assigning to the call changes the value the
        // program runs with. That happens before the ini file is touched and does not depend on
        // having one.
        Frmmdidock::ShowDockTabs() = FDockTabs->isChecked();
        Frmmdidock::PlaceSubModules() = FPlace->currentIndex();
        Basegui::AllowExportData() = FExport->isChecked();
        Qumoclientdataset::ConfirmDeletion() = FConfirm->isChecked();
        Qumoclientdataset::ShowParamFieldsID() = FShowID->isChecked();
        Qumoclientdataset::DisableParamFields() = FDisable->isChecked();
        if (TCustomIniFile* ini = IniFile()) {
            ini->WriteBool(QStringLiteral("General"), QStringLiteral("ShowDockTabs"), FDockTabs->isChecked());
            ini->WriteInteger(QStringLiteral("General"), QStringLiteral("PlaceSubModules"), FPlace->currentIndex());
            // This key and ConfirmDeletion below are read back by ReadClientSettings; section and
            // key names must stay the same in both places.
            ini->WriteBool(QStringLiteral("Client"), QStringLiteral("ExportGegevens"), FExport->isChecked());
            ini->WriteBool(QStringLiteral("Client"), QStringLiteral("ConfirmDeletion"), FConfirm->isChecked());
            ini->WriteBool(QStringLiteral("Debug"), QStringLiteral("ShowParamFieldsID"), FShowID->isChecked());
            ini->WriteBool(QStringLiteral("Debug"), QStringLiteral("DisableParamFields"), FDisable->isChecked());
        }
    }

private:
    QCheckBox* FDockTabs = nullptr;
    QComboBox* FPlace = nullptr;
    QCheckBox* FExport = nullptr;
    QCheckBox* FConfirm = nullptr;
    QCheckBox* FShowID = nullptr;
    QCheckBox* FDisable = nullptr;
};

// --- "Export instellingen"

class TExportInstellingenPrefsFrame final : public TSettingsFrame
{
public:
    explicit TExportInstellingenPrefsFrame(QWidget* parent)
        : TSettingsFrame(parent)
    {
        setWindowTitle(QStringLiteral("Export instellingen"));
    }

    void Init() override
    {
        auto* form = new QFormLayout(this);
        FFolder = Named(new QLineEdit(this), "EDExportMap");
        form->addRow(QStringLiteral("Map voor exports"), FFolder);
        FExcelFolder = Named(new QLineEdit(this), "EDExcelExportMap");
        form->addRow(QStringLiteral("Map voor Excel-exports"), FExcelFolder);
        FOpen = Check(this, "CBOpenen", QStringLiteral("Het bestand na de export openen"));
        form->addRow(FOpen);
    }
    void Load() override
    {
        // The ini file is the only source for this page, as it has no running values to fall back
        // on. Without one the fields stay empty and the box unchecked, as Init left them.
        if (TCustomIniFile* ini = IniFile()) {
            FFolder->setText(ini->ReadString(QStringLiteral("Export"), QStringLiteral("Map"), QString()));
            // Clientprefs::ExcelExportSaveDir reads it; an export remembers
            // the folder chosen there.
            FExcelFolder->setText(ini->ReadString(QStringLiteral("Export"), QStringLiteral("ExcelMap"), QString()));
            // A key that was never written reads as false, so exports are not opened until the
            // user asks for it.
            FOpen->setChecked(ini->ReadBool(QStringLiteral("Export"), QStringLiteral("Openen"), false));
        }
    }
    void Save() override
    {
        if (TCustomIniFile* ini = IniFile()) {
            ini->WriteString(QStringLiteral("Export"), QStringLiteral("Map"), FFolder->text().trimmed());
            ini->WriteString(QStringLiteral("Export"), QStringLiteral("ExcelMap"), FExcelFolder->text().trimmed());
            ini->WriteBool(QStringLiteral("Export"), QStringLiteral("Openen"), FOpen->isChecked());
        }
    }

private:
    QLineEdit* FFolder = nullptr;
    QLineEdit* FExcelFolder = nullptr;
    QCheckBox* FOpen = nullptr;
};

// --- "Berichten versturen"

class TBerichtenVersturenPrefsFrame final : public TSettingsFrame
{
public:
    explicit TBerichtenVersturenPrefsFrame(QWidget* parent)
        : TSettingsFrame(parent)
    {
        setWindowTitle(QStringLiteral("Berichten versturen"));
    }

    void Init() override
    {
        auto* form = new QFormLayout(this);
        FHost = Named(new QLineEdit(this), "EDServer");
        form->addRow(QStringLiteral("Mailserver"), FHost);
        FPort = Named(new QSpinBox(this), "SEPoort");
        // The range has to be set before Load, because setValue clamps to it: a stored port of 0
        // would show as 1.
        FPort->setRange(1, 65535);
        form->addRow(QStringLiteral("Poort"), FPort);
        FSecurity = Named(new QComboBox(this), "CBBeveiliging");
        // Load and Save translate by position: index 1 is ImplicitTls and index 0 StartTls.
        // Swapping the items would swap the meaning without any error.
        FSecurity->addItems({QStringLiteral("STARTTLS"), QStringLiteral("TLS")});
        form->addRow(QStringLiteral("Beveiliging"), FSecurity);
        FUser = Named(new QLineEdit(this), "EDGebruiker");
        form->addRow(QStringLiteral("Gebruiker"), FUser);
        FPassword = Named(new QLineEdit(this), "EDWachtwoord");
        FPassword->setEchoMode(QLineEdit::Password);
        form->addRow(QStringLiteral("Wachtwoord"), FPassword);
        FSender = Named(new QLineEdit(this), "EDAfzender");
        form->addRow(QStringLiteral("Afzender"), FSender);
        FName = Named(new QLineEdit(this), "EDNaam");
        form->addRow(QStringLiteral("Naam afzender"), FName);
    }
    void Load() override
    {
        // Starts from the defaults of TSMTPSettings, which are what the page shows when there is
        // no ini file.
        TSMTPSettings smtp;
        if (IniFile())
            Mailer::LoadSMTPConfig(*IniFile(), Prefpages::MailSection(), Prefpages::MailPasswordKey(), smtp);
        FHost->setText(smtp.Host);
        FPort->setValue(smtp.Port);
        FSecurity->setCurrentIndex(smtp.Security == TMailSecurity::ImplicitTls ? 1 : 0);
        FUser->setText(smtp.UserName);
        FPassword->setText(smtp.Password);
        FSender->setText(smtp.SenderAddress);
        FName->setText(smtp.DisplayName);
    }
    void Save() override
    {
        if (!IniFile())
            return;
        TSMTPSettings smtp;
        // Reads the stored settings again before overwriting them, so that a field this page does
        // not set goes back as it was read and not as a default.
        Mailer::LoadSMTPConfig(*IniFile(), Prefpages::MailSection(), Prefpages::MailPasswordKey(), smtp);
        smtp.Host = FHost->text().trimmed();
        smtp.Port = FPort->value();
        // Any index other than 1, also -1 for no selection, becomes StartTls.
        smtp.Security = FSecurity->currentIndex() == 1 ? TMailSecurity::ImplicitTls : TMailSecurity::StartTls;
        smtp.UserName = FUser->text().trimmed();
        // Not trimmed, unlike the other texts: a space at either end may be part of the password.
        smtp.Password = FPassword->text();
        smtp.SenderAddress = FSender->text().trimmed();
        smtp.DisplayName = FName->text().trimmed();
        // Uses the same section and password key as the load, which is what lets the next Load
        // find these values.
        Mailer::SaveSMTPConfig(*IniFile(), Prefpages::MailSection(), Prefpages::MailPasswordKey(), smtp);
    }

private:
    QLineEdit* FHost = nullptr;
    QSpinBox* FPort = nullptr;
    QComboBox* FSecurity = nullptr;
    QLineEdit* FUser = nullptr;
    QLineEdit* FPassword = nullptr;
    QLineEdit* FSender = nullptr;
    QLineEdit* FName = nullptr;
};

} // namespace

namespace Prefpages {

// The text given here becomes the page's object name in TPreferencesDialog::AddFrame, as the page
// sets none itself, and ShowPage searches for it. It must therefore differ for each page; with a
// shared name the first tab would be found.
TSettingsFrameClass SneltoetsenPage()
{
    return SettingsFrameClassOf<TSneltoetsenPrefsFrame>(QStringLiteral("TSneltoetsenPrefsFrame"));
}

TSettingsFrameClass AlgemeenPage()
{
    return SettingsFrameClassOf<TAlgemeenPrefsFrame>(QStringLiteral("TAlgemeenPrefsFrame"));
}

TSettingsFrameClass ClientInstellingenPage()
{
    return SettingsFrameClassOf<TClientInstellingenPrefsFrame>(QStringLiteral("TClientInstellingenPrefsFrame"));
}

TSettingsFrameClass ExportInstellingenPage()
{
    return SettingsFrameClassOf<TExportInstellingenPrefsFrame>(QStringLiteral("TExportInstellingenPrefsFrame"));
}

TSettingsFrameClass BerichtenVersturenPage()
{
    return SettingsFrameClassOf<TBerichtenVersturenPrefsFrame>(QStringLiteral("TBerichtenVersturenPrefsFrame"));
}

// Load and Save of the mail page both get the section from here. Another name would leave settings
// already stored under the old one unread.
QString MailSection()
{
    return QStringLiteral("Mail");
}

// Names the key of the password only; the helpers in Mailer receive it apart from the section.
QString MailPasswordKey()
{
    return QStringLiteral("MailWachtwoord");
}

// Sets two of the six values of the client page. Both default to true, so with an ini file that
// has no [Client] section the export is offered and deletion asks for confirmation.
void ReadClientSettings(TCustomIniFile& ini)
{
    Basegui::AllowExportData() = ini.ReadBool(QStringLiteral("Client"), QStringLiteral("ExportGegevens"), true);
    Qumoclientdataset::ConfirmDeletion() = ini.ReadBool(QStringLiteral("Client"), QStringLiteral("ConfirmDeletion"), true);
}

} // namespace Prefpages
