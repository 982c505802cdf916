// The main window's operations on the current screen (declared in
// Mainform.h): printing, filters, selection, exports, messages, the dialogs
// of the preferences and the help menu.

#include "widgets/Mainform.h"

#include "comn/Clientprefs.h"
#include "comn/Cliconf.h"
#include "comn/Contactvalidation.h"
#include "comn/Mgrapp.h"
#include "comn/Qumoutils.h"
#include "comn/Qumovers.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Filterexpr.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "docs/Mgrdocument.h"
#include "files/Xlsx.h"
#include "messaging/Messengers.h"
#include "messaging/Recipients.h"
#include "net/Mailer.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "comn/Idlist.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Menuitems.h"
#include "widgets/Prefpages.h"
#include "widgets/Preferencesdialog.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "widgets/Qumostatus.h"
#include "widgets/Searchmanager.h"
#include "widgets/Ribbon.h"
#include "widgets/Settingsframe.h"
#include "widgets/Widgetsearch.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

TQumoDBForm* DBForm(TQumoForm* form)
{
    return dynamic_cast<TQumoDBForm*>(form);
}

TQumoClientDataSet* ClientSet(TDataSet* dataSet)
{
    return dynamic_cast<TQumoClientDataSet*>(dataSet);
}

// The grid of the screen that shows its main dataset (else its first grid).
TQumoDBgrid* MainGrid(TQumoForm* form)
{
    if (!form)
        return nullptr;
    TDataSet* main = form->CurrentMainDataset();
    const QList<TQumoDBgrid*> grids = Widgetsearch::Children<TQumoDBgrid>(form);
    for (TQumoDBgrid* grid : grids)
        if (grid->DataSet() && grid->DataSet() == main)
            return grid;
    for (TQumoDBgrid* grid : grids)
        if (grid->DataSet())
            return grid;
    return nullptr;
}

// The columns an export shows: the visible fields, in the grid's order when
// a grid shows the dataset.
QList<TField*> ExportFields(TQumoForm* form, TDataSet& dataSet, bool allFields)
{
    QList<TField*> fields;
    if (!allFields) {
        if (TQumoDBgrid* grid = MainGrid(form); grid && grid->DataSet() == &dataSet) {
            for (const QString& name : grid->VisibleColumns())
                if (TField* field = dataSet.FindField(name))
                    fields.append(field);
            if (!fields.isEmpty())
                return fields;
        }
    }
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        if (allFields || dataSet.Fields(i)->Visible())
            fields.append(dataSet.Fields(i));
    return fields;
}

// Walks every row (the cursor returns to its row).
void ForEachRow(TDataSet& dataSet, const std::function<void()>& row)
{
    const TBookmark mark = dataSet.GetBookmark();
    dataSet.DisableControls();
    try {
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            row();
    } catch (...) {
        if (dataSet.BookmarkValid(mark))
            dataSet.GotoBookmark(mark);
        dataSet.EnableControls();
        throw;
    }
    if (dataSet.BookmarkValid(mark))
        dataSet.GotoBookmark(mark);
    dataSet.EnableControls();
}

// The export settings ("Export" section): whether the file opens afterwards.
void AfterExport(const QString& file)
{
    bool open = false;
    if (const auto ini = Cliconf::CreateIniFile(QString(), false))
        open = ini->ReadBool(QStringLiteral("Export"), QStringLiteral("Openen"), false);
    Qumostatus::ShowStatus(QStringLiteral("Geëxporteerd naar %1").arg(QDir::toNativeSeparators(file)));
    if (open)
        Desktop::OpenDocument(file);
}

QString AskExportFile(TQumoForm* form, const QString& extension, const QString& filter)
{
    QString title = form->Caption().isEmpty() ? form->ClassName() : form->Caption();
    const QString suggested = QDir(Clientprefs::ExportSaveDir()).filePath(Mgrdocument::SafeFileName(title) + QLatin1Char('.') + extension);
    QString file = Qumodlg::SaveFileName(QStringLiteral("Exporteren"), suggested, filter);
    if (!file.isEmpty() && QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + extension;
    return file;
}

void WriteFile(const QString& file, const QByteArray& data)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
        Qumoutils::RaiseClientError(QStringLiteral("Het bestand %s kan niet geschreven worden."), {file});
}

// Text in an RTF document: the special characters escaped, everything
// outside ASCII as a Unicode escape.
QByteArray RtfText(const QString& text)
{
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += '\\';
            out += char(u);
        } else if (c == QLatin1Char('\n')) {
            out += "\\line ";
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

// A small list dialog with OK and Annuleren.
struct TListDialog
{
    QDialog Dialog;
    QListWidget* List = nullptr;
    QVBoxLayout* Layout = nullptr;

    TListDialog(QWidget* parent, const QString& name, const QString& caption, const QString& prompt)
        : Dialog(parent)
    {
        Dialog.setObjectName(name);
        Dialog.setWindowTitle(caption);
        Layout = new QVBoxLayout(&Dialog);
        Layout->addWidget(new QLabel(prompt, &Dialog));
        List = Named<QListWidget>(QStringLiteral("LBLijst"), &Dialog);
        Layout->addWidget(List);
    }
    bool Exec()
    {
        Layout->addWidget(Qumodlg::AddOkCancelButtons(&Dialog, [this] { Dialog.accept(); }));
        return Dialog.exec() == QDialog::Accepted;
    }
};

// The cabinets of a screen class per session, so that the actions' enabling
// does not ask the server four times a second.
QHash<QString, bool>& CabinetCache()
{
    static QHash<QString, bool> cache;
    return cache;
}

} // namespace

// --- the current screen

TDataSet* TQumoMainForm::CurrentMainDataset() const
{
    TQumoForm* form = GetCurrentForm();
    return form ? form->CurrentMainDataset() : nullptr;
}

bool TQumoMainForm::CurrentFormAllowsPrint() const
{
    TQumoForm* form = GetCurrentForm();
    return form && form->AllowsPrint();
}

bool TQumoMainForm::CurrentFormHasSigningDocs() const
{
    TQumoForm* form = GetCurrentForm();
    return form && form->HasSigningDocs();
}

bool TQumoMainForm::HaveExternalDocuments(bool forWrite) const
{
    TQumoForm* form = GetCurrentForm();
    if (!form || !SessionActive())
        return false;
    const QString key = QStringLiteral("%1|%2|%3").arg(GetConnection()->SessionSerial()).arg(form->ClassName()).arg(forWrite);
    auto found = CabinetCache().constFind(key);
    if (found != CabinetCache().constEnd())
        return found.value();
    bool have = false;
    try {
        TDocumentManager& manager = Mgrdocument::DocumentManager();
        manager.SetConnection(GetConnection());
        TKasten kasten;
        manager.GetSchermKasten(form->ClassName(), kasten, forWrite ? krToevoegen : krOphalen);
        have = kasten.Count() > 0;
    } catch (const std::exception& e) {
        qWarning("Documentenkasten van %s: %s", qUtf8Printable(form->ClassName()), e.what());
    }
    CabinetCache().insert(key, have);
    return have;
}

void TQumoMainForm::PrintCurrentForm(int printAction)
{
    if (TQumoForm* form = GetCurrentForm())
        form->PrintAction(printAction, QString());
}

void TQumoMainForm::CurrentFormPrint(const QString& reportName)
{
    if (TQumoForm* form = GetCurrentForm())
        form->PrintAction(0, reportName);
}

void TQumoMainForm::CurrentFormPreview(const QString& reportName)
{
    if (TQumoForm* form = GetCurrentForm())
        form->PrintAction(1, reportName);
}

void TQumoMainForm::CurrentFormPdfExport(const QString& reportName)
{
    if (TQumoForm* form = GetCurrentForm())
        form->PrintAction(2, reportName);
}

void TQumoMainForm::CurrentFormReportToKast(TQumoForm* form, const QString& reportName)
{
    if (form)
        form->PrintAction(3, reportName);
}

void TQumoMainForm::SignCurrentReport(TQumoForm* form, const QString& reportName)
{
    if (form)
        form->PrintAction(4, reportName);
}

void TQumoMainForm::BuildFormReportMenu(QMenu* items, const std::function<void(QAction*)>& handler, TQumoForm* form,
                                        bool defaultOnly, bool layoutsOnly, bool barButtons)
{
    if (!items)
        return;
    const QList<QAction*> old = items->actions();
    items->clear();
    qDeleteAll(old);
    TQumoDBForm* db = DBForm(form);
    if (db) {
        Appqumoglue::MaybeInitAppPrint();
        const TQumoReportDef* defaultDef = db->DefaultReportDef();
        for (const TQumoReportDef& def : db->ReportDefs()) {
            if (!def.Listed)
                continue;
            if (defaultOnly && &def != defaultDef)
                continue;
            if (layoutsOnly && !QFileInfo::exists(Printmanager::PrintManager()->ReportFilePath(def.FileName)))
                continue;
            QAction* item = barButtons ? new TQumoPrintBarButton(def.Name, items) : new TQumoPrintMenuItem(def.Name, items);
            item->setObjectName(QStringLiteral("Rapport_") + def.Name);
            connect(item, &QAction::triggered, this, [this, item, handler] {
                Qumodlg::RunAction([&] { handler(item); });
                UpdateActions();
            });
            items->addAction(item);
        }
    }
    if (items->isEmpty())
        items->addAction(QStringLiteral("(geen rapporten)"))->setEnabled(false);
}

bool TQumoMainForm::AllowMailReport() const
{
    return SessionActive() && CurrentFormAllowsPrint();
}

void TQumoMainForm::ShowMailReport()
{
    TQumoForm* form = GetCurrentForm();
    if (!form)
        return;
    TSMTPSettings smtp;
    if (const auto ini = Cliconf::CreateIniFile(QString(), false))
        Mailer::LoadSMTPConfig(*ini, Prefpages::MailSection(), Prefpages::MailPasswordKey(), smtp);
    if (!smtp.IsConfigured())
        Qumoutils::RaiseClientError(QStringLiteral("Er is geen mailserver ingesteld (Voorkeuren, Berichten versturen)."));
    QString address;
    if (!Qumodlg::InputQuery(QStringLiteral("Als PDF mailen"), QStringLiteral("E-mailadres van de ontvanger:"), address))
        return;
    address = address.trimmed();
    if (const QString error = TQumoEmail::CheckEmail(address); !error.isEmpty())
        Qumoutils::RaiseClientError(error);
    const QString title = form->DefaultReportName().isEmpty() ? form->Caption() : form->DefaultReportName();
    QTemporaryDir folder;
    const QString file = folder.filePath(Mgrdocument::SafeFileName(title.isEmpty() ? QStringLiteral("Lijst") : title)
                                         + QStringLiteral(".pdf"));
    form->ReportExport(form->DefaultReportName(), QStringLiteral("PDF"), file, false);
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        Qumoutils::RaiseClientError(QStringLiteral("Het rapport kon niet als PDF gemaakt worden."));
    TMailMessage mail;
    mail.From = {smtp.EffectiveSender(), smtp.DisplayName};
    mail.To << TMailAddress{address, QString()};
    mail.Subject = title;
    mail.PlainBody = QStringLiteral("In bijlage: %1.\n").arg(title);
    mail.Attachments << TMailAttachment{QFileInfo(file).fileName(), QStringLiteral("application/pdf"), pdf.readAll()};
    TCursorGuard cursor;
    Mailer::SendMail(smtp, mail);
    Qumodlg::QumoMessage(QStringLiteral("Het rapport werd als PDF gemaild naar %1.").arg(address));
}

bool TQumoMainForm::CurrentFormAllowsAddCols() const
{
    TQumoForm* form = GetCurrentForm();
    return form && form->AllowsAddCols();
}

void TQumoMainForm::ShowAddColumnsPrefsDialog()
{
    TQumoDBgrid* grid = MainGrid(GetCurrentForm());
    TDataSet* dataSet = grid ? grid->DataSet() : nullptr;
    if (!dataSet)
        return;
    TListDialog dialog(this, QStringLiteral("VeldenDialog"), QStringLiteral("Velden in overzicht"),
                       QStringLiteral("De velden die het overzicht toont:"));
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        TField* field = dataSet->Fields(i);
        if (grid->ColumnByName(field->FieldName()) < 0)
            continue;
        auto* item = new QListWidgetItem(field->DisplayLabel(), dialog.List);
        item->setData(Qt::UserRole, field->FieldName());
        item->setCheckState(grid->ColumnVisible(field->FieldName()) ? Qt::Checked : Qt::Unchecked);
    }
    if (!dialog.Exec())
        return;
    for (int row = 0; row < dialog.List->count(); ++row) {
        const QListWidgetItem* item = dialog.List->item(row);
        grid->SetColumnVisible(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
    }
}

bool TQumoMainForm::CurrentFormAllowsSort() const
{
    TQumoForm* form = GetCurrentForm();
    return form && form->AllowsSort();
}

void TQumoMainForm::ShowOrderPrefsDialog()
{
    TDataSet* dataSet = CurrentMainDataset();
    if (!dataSet || !dataSet->Active())
        return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SorteringDialog"));
    dialog.setWindowTitle(QStringLiteral("Sorteren"));
    auto* layout = new QVBoxLayout(&dialog);
    QList<QComboBox*> fields;
    QList<QCheckBox*> descending;
    const QStringList current = dataSet->IndexFieldNames().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int level = 0; level < 3; ++level) {
        layout->addWidget(new QLabel(level == 0 ? QStringLiteral("Sorteren op:") : QStringLiteral("Daarna op:"), &dialog));
        auto* combo = Named<QComboBox>(QStringLiteral("CBVeld%1").arg(level + 1), &dialog);
        combo->addItem(QString(), QString());
        for (int i = 0; i < dataSet->FieldCount(); ++i)
            combo->addItem(dataSet->Fields(i)->DisplayLabel(), dataSet->Fields(i)->FieldName());
        auto* desc = Named<QCheckBox>(QStringLiteral("CBAflopend%1").arg(level + 1),
                                      QStringLiteral("Aflopend"), &dialog);
        if (level < current.size()) {
            QString part = current.at(level).trimmed();
            if (part.endsWith(QStringLiteral(" DESC"), Qt::CaseInsensitive)) {
                desc->setChecked(true);
                part.chop(5);
            }
            combo->setCurrentIndex(qMax(0, combo->findData(part.trimmed(), Qt::UserRole, Qt::MatchFixedString)));
        }
        layout->addWidget(combo);
        layout->addWidget(desc);
        fields.append(combo);
        descending.append(desc);
    }
    layout->addWidget(Qumodlg::AddOkCancelButtons(&dialog, [&dialog] { dialog.accept(); }));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QStringList order;
    for (int level = 0; level < fields.size(); ++level) {
        const QString name = fields[level]->currentData().toString();
        if (!name.isEmpty())
            order.append(descending[level]->isChecked() ? name + QStringLiteral(" DESC") : name);
    }
    dataSet->SetIndexFieldNames(order.join(QLatin1Char(';')));
}

int TQumoMainForm::CurrentFormFilterState() const
{
    TQumoForm* form = GetCurrentForm();
    return form ? form->FilterState() : 0;
}

namespace {
const QString OwnFilterName = QStringLiteral("Eigen filter");
}

void TQumoMainForm::ShowFilterPrefsDialog()
{
    TQumoClientDataSet* dataSet = ClientSet(CurrentMainDataset());
    if (!dataSet || !dataSet->Active())
        return;
    QString condition;
    for (const TQumoNamedFilter& filter : dataSet->NamedFilters())
        if (filter.Name.compare(OwnFilterName, Qt::CaseInsensitive) == 0)
            condition = filter.Condition;
    if (!Qumodlg::InputQuery(QStringLiteral("Filter definiëren"),
                             QStringLiteral("Voorwaarde op de velden (leeg: geen eigen filter):"), condition))
        return;
    condition = condition.trimmed();
    if (condition.isEmpty()) {
        dataSet->RemoveNamedFilter(OwnFilterName);
        return;
    }
    // A condition that does not parse is refused before it is used.
    (void)TFilterExpression::Parse(condition);
    dataSet->AddUserFilter(OwnFilterName, condition, true);
}

void TQumoMainForm::BuildFilterMenu(QMenu* items, TDataSet* dataSet, const std::function<void(QAction*)>& handler,
                                    bool barButtons)
{
    if (!items)
        return;
    const QList<QAction*> old = items->actions();
    items->clear();
    qDeleteAll(old);
    if (TQumoClientDataSet* client = ClientSet(dataSet)) {
        for (const TQumoNamedFilter& filter : client->NamedFilters()) {
            if (!filter.Visible)
                continue;
            TQumoFilterMenuItem* item = barButtons ? new TQumoFilterBarButton(filter.Name, items)
                                                   : new TQumoFilterMenuItem(filter.Name, items);
            item->setChecked(filter.Active);
            connect(item, &QAction::triggered, this, [this, item, handler] {
                Qumodlg::RunAction([&] { handler(item); });
                UpdateActions();
            });
            items->addAction(item);
        }
    }
    if (items->isEmpty())
        items->addAction(QStringLiteral("(geen filters)"))->setEnabled(false);
}

void TQumoMainForm::ApplyFilter(TQumoFilterMenuItem* item, TDataSet* dataSet)
{
    TQumoClientDataSet* client = ClientSet(dataSet);
    if (item && client)
        client->SetNamedFilterActive(item->FilterName(), item->isChecked());
}

void TQumoMainForm::ApplyFilterB(TQumoFilterBarButton* button, TDataSet* dataSet)
{
    ApplyFilter(button, dataSet);
}

// --- searching

bool TQumoMainForm::AllowSearch() const
{
    return SessionActive();
}

bool TQumoMainForm::HaveSearch() const
{
    TQumoForm* form = GetCurrentForm();
    return SearchManager().HaveSearch(form ? form->SearchContext() : QString());
}

void TQumoMainForm::ShowSearchDialog()
{
    TQumoForm* form = GetCurrentForm();
    const QString formClass = Searchmanager::ChooseSearchForm(this, form ? form->SearchContext() : QString());
    if (!formClass.isEmpty())
        OpenQumoForm(formClass);
}

// --- how-tos: none are configured in this installation

bool TQumoMainForm::HasCommonHowto() const
{
    return false;
}

bool TQumoMainForm::CurrentFormHasHowto() const
{
    TQumoForm* form = GetCurrentForm();
    return form && form->HasHowto();
}

void TQumoMainForm::reloadHowtoManager(TQumoForm*)
{
}

void TQumoMainForm::BuildHowtoMenu(QMenu* items, TQumoForm*, bool)
{
    if (!items)
        return;
    const QList<QAction*> old = items->actions();
    items->clear();
    qDeleteAll(old);
    items->addAction(QStringLiteral("(geen how-to's)"))->setEnabled(false);
}

// --- read only

void TQumoMainForm::LockClientDatasets(bool readOnly)
{
    FLocked = readOnly;
    for (TQumoForm* form : ChildForms())
        if (TQumoDBForm* db = DBForm(form))
            db->SetReadOnly(readOnly);
    if (QAction* lock = Action(QStringLiteral("Alock")))
        lock->setChecked(readOnly);
}

// --- exports

bool TQumoMainForm::CurrentFormAllowsExport() const
{
    TQumoForm* form = GetCurrentForm();
    return form && form->AllowsExport();
}

void TQumoMainForm::ExportCurrentFormToWord()
{
    TQumoForm* form = GetCurrentForm();
    TDataSet* dataSet = CurrentMainDataset();
    if (!form || !dataSet || !dataSet->Active())
        return;
    const QString file = AskExportFile(form, QStringLiteral("rtf"), QStringLiteral("RTF-document (*.rtf)"));
    if (file.isEmpty())
        return;
    TCursorGuard cursor;
    const QList<TField*> fields = ExportFields(form, *dataSet, false);
    const int width = fields.isEmpty() ? 1 : qMax(600, 13800 / int(fields.size()));
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\fs18\n";
    rtf += "{\\b " + RtfText(form->Caption()) + "}\\par\n";
    const auto row = [&](const std::function<QString(TField*)>& text, bool bold) {
        rtf += "\\trowd\\trgaph60";
        for (int i = 0; i < fields.size(); ++i)
            rtf += "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx" + QByteArray::number(width * (i + 1));
        rtf += '\n';
        for (TField* field : fields)
            rtf += "\\pard\\intbl" + QByteArray(bold ? "\\b " : " ") + RtfText(text(field)) + (bold ? "\\b0" : "") + "\\cell\n";
        rtf += "\\row\n";
    };
    row([](TField* field) { return field->DisplayLabel(); }, true);
    ForEachRow(*dataSet, [&] { row([](TField* field) { return field->DisplayText(); }, false); });
    rtf += "\\pard\\par}\n";
    WriteFile(file, rtf);
    AfterExport(file);
}

void TQumoMainForm::ExportCurrentFormToExcel()
{
    TQumoForm* form = GetCurrentForm();
    TDataSet* dataSet = CurrentMainDataset();
    if (!form || !dataSet || !dataSet->Active())
        return;
    const QString file = AskExportFile(form, QStringLiteral("xlsx"), QStringLiteral("Excel-werkmap (*.xlsx)"));
    if (file.isEmpty())
        return;
    TCursorGuard cursor;
    const QList<TField*> fields = ExportFields(form, *dataSet, false);
    TXlsxWriter book(file);
    QString sheetName = form->Caption().left(31);
    for (const QChar bad : QStringLiteral("[]:*?/\\"))
        sheetName.replace(bad, QLatin1Char(' '));
    const int sheet = book.AddSheet(sheetName.trimmed().isEmpty() ? QStringLiteral("Blad1") : sheetName.trimmed());
    TXlsxCellStyle heading;
    heading.Bold = true;
    const int bold = book.AddFormat(heading);
    for (int c = 0; c < fields.size(); ++c)
        book.WriteText(sheet, 0, c, fields[c]->DisplayLabel(), bold);
    int r = 1;
    ForEachRow(*dataSet, [&] {
        for (int c = 0; c < fields.size(); ++c) {
            TField* field = fields[c];
            if (field->IsNull())
                continue;
            switch (field->DataType()) {
            case TFieldType::ftInteger:
            case TFieldType::ftLargeint:
            case TFieldType::ftFloat:
            case TFieldType::ftCurrency:
                book.WriteNumber(sheet, r, c, field->AsFloat());
                break;
            case TFieldType::ftBoolean:
                book.WriteBoolean(sheet, r, c, field->AsBoolean());
                break;
            case TFieldType::ftDate:
            case TFieldType::ftDateTime:
                book.WriteDate(sheet, r, c, Sysutils::DateTimeToQDateTime(field->AsDateTime()));
                break;
            default:
                book.WriteText(sheet, r, c, field->DisplayText());
                break;
            }
        }
        ++r;
    });
    book.Close();
    AfterExport(file);
}

void TQumoMainForm::ExportCurrentDataset()
{
    TQumoForm* form = GetCurrentForm();
    TDataSet* dataSet = CurrentMainDataset();
    if (!form || !dataSet || !dataSet->Active())
        return;
    const QString file = AskExportFile(form, QStringLiteral("csv"), QStringLiteral("CSV-bestand (*.csv)"));
    if (file.isEmpty())
        return;
    TCursorGuard cursor;
    const QList<TField*> fields = ExportFields(form, *dataSet, true);
    const auto quote = [](QString text) {
        text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + text + QLatin1Char('"');
    };
    QString text;
    QStringList line;
    for (TField* field : fields)
        line.append(quote(field->FieldName()));
    text += line.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    ForEachRow(*dataSet, [&] {
        line.clear();
        for (TField* field : fields)
            line.append(field->IsNull() ? QString() : quote(field->AsString()));
        text += line.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    });
    WriteFile(file, "\xEF\xBB\xBF" + text.toUtf8());
    AfterExport(file);
}

// --- assistant and documents

bool TQumoMainForm::HaveAssistent() const
{
    return false;
}

void TQumoMainForm::ShowAssistent(bool)
{
}

void TQumoMainForm::ShowExternalDocuments()
{
    TQumoForm* form = GetCurrentForm();
    TDataSet* main = CurrentMainDataset();
    if (!form || !main)
        return;
    TDocumentManager& manager = Mgrdocument::DocumentManager();
    manager.SetConnection(GetConnection());
    TKasten kasten;
    manager.GetSchermKasten(form->ClassName(), kasten, krOphalen);
    TListDialog dialog(this, QStringLiteral("DocumentenDialog"), QStringLiteral("Documenten"),
                       QStringLiteral("De documenten van het huidige record:"));
    std::vector<std::unique_ptr<TDocumenten>> lists;
    QList<TDocument*> documents;
    for (int k = 0; k < kasten.Count(); ++k) {
        TKast* kast = kasten.GetKast(k);
        TDataSet* owner = form->DocumentLinkDataSet(kast->GetLinkField());
        if (!owner || owner->IsEmpty())
            continue;
        lists.push_back(std::make_unique<TDocumenten>());
        manager.GetDocumentenForRecord(*owner, *kast, *lists.back());
        for (int d = 0; d < lists.back()->Count(); ++d) {
            TDocument* document = lists.back()->GetDocument(d);
            documents.append(document);
            new QListWidgetItem(QStringLiteral("%1: %2").arg(kast->GetNaam(), document->DisplayFileName()), dialog.List);
        }
    }
    if (documents.isEmpty()) {
        Qumodlg::QumoMessage(QStringLiteral("Er zijn geen documenten bij dit record."));
        return;
    }
    dialog.List->setCurrentRow(0);
    if (!dialog.Exec() || dialog.List->currentRow() < 0)
        return;
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("qumo-documenten"));
    QDir().mkpath(folder);
    const QString file = manager.CopyDocumentToFolder(folder, *documents.at(dialog.List->currentRow()));
    if (!Desktop::OpenDocument(file))
        Qumodlg::QumoMessage(QStringLiteral("Het document staat in %1.").arg(QDir::toNativeSeparators(file)));
}

// --- record selection

bool TQumoMainForm::AllowRecordSelection() const
{
    TQumoClientDataSet* client = ClientSet(CurrentMainDataset());
    return client && client->CanSelectRecords() && !client->IsEmpty();
}

bool TQumoMainForm::HaveCurrentSelection() const
{
    TQumoClientDataSet* client = ClientSet(CurrentMainDataset());
    return client && client->HasSelection();
}

void TQumoMainForm::ClearCurrentSelection()
{
    if (TQumoClientDataSet* client = ClientSet(CurrentMainDataset()))
        client->ClearSelection();
}

bool TQumoMainForm::CanSelectCurrent(bool selected) const
{
    return AllowRecordSelection() && CurrentRecordSelected() == selected;
}

void TQumoMainForm::SelectCurrent(bool select)
{
    if (TQumoClientDataSet* client = ClientSet(CurrentMainDataset()))
        client->SelectCurrentRecord(select);
}

bool TQumoMainForm::CurrentRecordSelected() const
{
    TQumoClientDataSet* client = ClientSet(CurrentMainDataset());
    return client && client->CurrentRecordSelected();
}

void TQumoMainForm::ToggleCurrentSelection()
{
    if (TQumoClientDataSet* client = ClientSet(CurrentMainDataset()))
        client->ToggleCurrentRecordSelection();
}

bool TQumoMainForm::AllowFilterCurrentSelection() const
{
    return HaveCurrentSelection();
}

void TQumoMainForm::FilterCurrentSelection()
{
    if (TQumoClientDataSet* client = ClientSet(CurrentMainDataset()))
        client->FilterOnSelection();
}

void TQumoMainForm::CurrentSelectionToFilter()
{
    TQumoClientDataSet* client = ClientSet(CurrentMainDataset());
    if (!client || !client->HasSelection())
        return;
    QString name;
    if (!Qumodlg::InputQuery(QStringLiteral("Selectie opslaan als filter"), QStringLiteral("Naam van de filter:"), name))
        return;
    name = name.trimmed();
    if (name.isEmpty())
        Qumoutils::RaiseClientError(QStringLiteral("Geef de filter een naam."));
    client->AddUserFilter(name, client->SelectionCondition(), false);
}

bool TQumoMainForm::AllowPrintSelection() const
{
    return HaveCurrentSelection() && CurrentFormAllowsPrint();
}

void TQumoMainForm::PrintSelection()
{
    TQumoForm* form = GetCurrentForm();
    TQumoClientDataSet* client = ClientSet(CurrentMainDataset());
    if (!form || !client || !client->HasSelection())
        return;
    // The selection filter for the print alone; the user's filters return.
    const bool wasOn = client->NamedFilterActive(TQumoClientDataSet::SelectionFilterName());
    client->FilterOnSelection();
    try {
        form->PrintAction(0, QString());
    } catch (...) {
        if (!wasOn)
            client->RemoveNamedFilter(TQumoClientDataSet::SelectionFilterName());
        throw;
    }
    if (!wasOn)
        client->RemoveNamedFilter(TQumoClientDataSet::SelectionFilterName());
}

// --- help menu and caches

void TQumoMainForm::ShowLastChangesWebPage()
{
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help/laatstewijzigingen.html"));
    if (!QFileInfo::exists(file) || !Desktop::OpenDocument(file))
        Qumodlg::QumoMessage(QStringLiteral("Er is geen overzicht van de laatste wijzigingen bij deze installatie."));
}

bool TQumoMainForm::CurrentFormHasCachedDatasets() const
{
    TQumoForm* form = GetCurrentForm();
    return form && form->HasCachedDatasets();
}

void TQumoMainForm::RefreshCurrentFormCache(bool all)
{
    TCursorGuard cursor;
    TQumoCachedClientDataSet::ClearCaches();
    const QList<TQumoForm*> forms = all ? ChildForms() : QList<TQumoForm*>{GetCurrentForm()};
    for (TQumoForm* form : forms) {
        if (!form)
            continue;
        for (TQumoParamLookupCombo* combo : Widgetsearch::Children<TQumoParamLookupCombo>(form))
            combo->ReloadItems();
    }
    Qumostatus::ShowStatus(QStringLiteral("Cache hernieuwd"));
}

void TQumoMainForm::ShowUpdateFormulierenForm()
{
    Appqumoglue::MaybeInitAppPrint();
    const QString folder = Printmanager::PrintManager()->ReportDir();
    const QStringList patterns{QStringLiteral("*.arf"), QStringLiteral("*.fr3")};
    const int count = int(QDir(folder).entryList(patterns, QDir::Files).size());
    // The forms the program and its loaded modules bring along, in their
    // resources (":/<module>/reports"); a form of the same name in the
    // folder goes before them.
    int shipped = 0;
    for (const QString& part : QDir(QStringLiteral(":/")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        shipped += int(QDir(QStringLiteral(":/%1/reports").arg(part)).entryList(patterns, QDir::Files).size());
    Qumodlg::QumoMessage(QStringLiteral("De formulieren staan in %1 (%2 formulieren); het programma brengt er zelf %3 mee. "
                                        "Ze worden bij het afdrukken rechtstreeks gelezen, er is niets bij te werken.")
                             .arg(QDir::toNativeSeparators(folder))
                             .arg(count)
                             .arg(shipped));
}

// --- preferences

void TQumoMainForm::ShowPreferences(const TSettingsFrameClass* frameClass, bool currentForm)
{
    if (frameClass && *frameClass) {
        if (TPreferencesDialog::ExecutePage(this, *frameClass))
            ReloadSettings();
        return;
    }
    if (TPreferencesDialog::Execute(this, currentForm ? GetCurrentForm() : nullptr))
        ReloadSettings();
}

namespace {
void ShowPage(TQumoMainForm& window, const TSettingsFrameClass& page)
{
    window.ShowPreferences(&page, false);
}
} // namespace

void TQumoMainForm::ShowSneltoetsenPrefsDialog()
{
    ShowPage(*this, Prefpages::SneltoetsenPage());
}

void TQumoMainForm::ShowAlgemeenPrefsDialog()
{
    ShowPage(*this, Prefpages::AlgemeenPage());
}

void TQumoMainForm::ShowClientInstellingenPrefsDialog()
{
    ShowPage(*this, Prefpages::ClientInstellingenPage());
}

void TQumoMainForm::ShowExportInstellingenPrefsDialog()
{
    ShowPage(*this, Prefpages::ExportInstellingenPage());
}

void TQumoMainForm::ShowBerichtenVersturenPrefsDialog()
{
    ShowPage(*this, Prefpages::BerichtenVersturenPage());
}

void TQumoMainForm::ReloadSettings()
{
    ApplyShortCuts();
    ShowBars(Basegui::UseRibbon());
}

bool TQumoMainForm::CurrentFormAllowsExtraPrint() const
{
    TQumoForm* form = GetCurrentForm();
    return form && form->AllowsExtraPrint() && AllowDocumentLibrary();
}

void TQumoMainForm::ShowExtraForms()
{
    DoShowDocumentLibrary();
}

bool TQumoMainForm::CurrentFormAllowsDefaultValues() const
{
    TQumoForm* form = GetCurrentForm();
    return form && form->AllowsDefaultValues();
}

void TQumoMainForm::ShowDefaultValues()
{
    TQumoDBForm* form = DBForm(GetCurrentForm());
    if (!form)
        return;
    TListDialog dialog(this, QStringLiteral("StandaardwaardenDialog"), QStringLiteral("Standaardwaarden"),
                       QStringLiteral("Nieuwe records krijgen deze waarden; vink af wat moet vervallen:"));
    TDataSet* main = form->MainDataSet();
    for (const auto& [name, value] : form->DefaultValues()) {
        TField* field = main ? main->FindField(name) : nullptr;
        auto* item = new QListWidgetItem(QStringLiteral("%1: %2").arg(field ? field->DisplayLabel() : name, value), dialog.List);
        item->setData(Qt::UserRole, name);
        item->setCheckState(Qt::Checked);
    }
    if (!dialog.Exec())
        return;
    QList<std::pair<QString, QString>> kept;
    const QList<std::pair<QString, QString>> values = form->DefaultValues();
    for (int row = 0; row < dialog.List->count() && row < values.size(); ++row)
        if (dialog.List->item(row)->checkState() == Qt::Checked)
            kept.append(values.at(row));
    form->SetDefaultValues(kept);
}

bool TQumoMainForm::CurrentFormHasPreferences() const
{
    TQumoForm* form = GetCurrentForm();
    return form && !form->SettingsFrameClass().IsNull();
}

void TQumoMainForm::ShowCurrentFormPreferences()
{
    if (TQumoForm* form = GetCurrentForm())
        TPreferencesDialog::Execute(this, form);
}

// --- the help menu

void TQumoMainForm::ShowAboutForm()
{
    const TApplicationManager& app = Mgrapp::ApplicationManager();
    QStringList lines;
    lines << (app.ProductName().isEmpty() ? windowTitle() : app.ProductName());
    lines << QStringLiteral("Versie %1").arg(Qumovers::GetProgramVersion());
    lines << QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()));
    if (SessionActive())
        lines << QStringLiteral("Aangemeld als %1").arg(GetConnection()->UserName());
    Qumodlg::MessageDlg(QStringLiteral("Info"), lines.join(QLatin1Char('\n')), mtInformation, {mbOK}, 0);
}

void TQumoMainForm::ShowModuleListForm()
{
    QStringList lines;
    for (TQumoModule* module : FormManager().Modules()) {
        QString line = module->Name() + QStringLiteral(": ") + QString::fromLatin1(ModuleStateName(module->State()));
        if (!module->ErrorText().isEmpty())
            line += QStringLiteral(" (") + module->ErrorText() + QLatin1Char(')');
        lines << line;
    }
    if (lines.isEmpty())
        lines << QStringLiteral("Er zijn geen modules geladen.");
    Qumodlg::MessageDlg(QStringLiteral("Modules"), lines.join(QLatin1Char('\n')), mtInformation, {mbOK}, 0);
}

void TQumoMainForm::ShowTransferStats()
{
    const TTransferStats& stats = Qumoclientdataset::TransferStats();
    Qumodlg::MessageDlg(QStringLiteral("Statistieken"),
                        QStringLiteral("Opvragingen bij de server: %1\nOntvangen records: %2\nVerstuurde wijzigingen: %3")
                            .arg(stats.Fetches)
                            .arg(stats.Rows)
                            .arg(stats.Applies),
                        mtInformation, {mbOK}, 0);
}

void TQumoMainForm::ShowHelpIndex()
{
    Qumodlg::QumoMessage(QStringLiteral("Er is geen help beschikbaar."));
}

void TQumoMainForm::TeamViewerClick()
{
    Qumodlg::QumoMessage(QStringLiteral("Hulp op afstand is niet beschikbaar."));
}

void TQumoMainForm::ShowModuleHelp(const QString& module)
{
    Qumodlg::QumoMessage(QStringLiteral("Er is geen help voor de module %1.").arg(module));
}

TQumoForm* TQumoMainForm::OpenQumoFormFromDef(const TQumoMenuItem& item)
{
    return OpenQumoForm(item.FormClassName);
}

// --- messages

bool TQumoMainForm::CurrentFormAllowsMessaging(int kind) const
{
    TQumoForm* form = GetCurrentForm();
    return form && form->AllowsMessaging(kind);
}

void TQumoMainForm::BuildMessagingMenu(QMenu* items, int kind)
{
    if (!items)
        return;
    const QList<QAction*> old = items->actions();
    items->clear();
    qDeleteAll(old);
    TDataSet* dataSet = CurrentMainDataset();
    if (dataSet && dataSet->Active())
        for (const TRecipientType* type :
             RecipientManager().TypesForDataset(*dataSet, kind == 1 ? TMessageKind::mkSMS : TMessageKind::mkEmail)) {
            QAction* item = items->addAction(type->Description);
            item->setObjectName(QStringLiteral("Ontvanger_") + type->Code);
            const QString code = type->Code;
            connect(item, &QAction::triggered, this, [this, kind, code] {
                Qumodlg::RunAction([&] { SendCurrentFormMessage(kind, code); });
            });
        }
    if (items->isEmpty())
        items->addAction(QStringLiteral("(geen ontvangers)"))->setEnabled(false);
}

void TQumoMainForm::SendCurrentFormMessage(int kind, const QString& recipientType)
{
    TDataSet* dataSet = CurrentMainDataset();
    if (!dataSet || !dataSet->Active())
        return;
    const TMessageKind messageKind = kind == 1 ? TMessageKind::mkSMS : TMessageKind::mkEmail;
    QString code = recipientType;
    if (code.isEmpty()) {
        const QList<const TRecipientType*> types = RecipientManager().TypesForDataset(*dataSet, messageKind);
        if (types.isEmpty())
            Qumoutils::RaiseClientError(QStringLiteral("Dit scherm heeft geen ontvangers voor dit soort bericht."));
        code = types.first()->Code;
    }
    // The selected rows when the user made a selection, else every row.
    TIDList ids;
    const TIDList* only = nullptr;
    if (TQumoClientDataSet* client = ClientSet(dataSet); client && client->HasSelection()) {
        for (qint64 id : client->SelectedIDs())
            ids.Add(int(id));
        only = &ids;
    }
    TRecipients recipients;
    RecipientManager().CollectRecipients(code, *dataSet, only, recipients);
    if (recipients.Count() == 0)
        Qumoutils::RaiseClientError(QStringLiteral("Er zijn geen ontvangers met een adres."));
    std::unique_ptr<TMessenger> messenger = MessengerManager().CreateDefaultMessenger(messageKind);
    QString text;
    if (!Qumodlg::InputQuery(kind == 1 ? QStringLiteral("SMS zenden") : QStringLiteral("Email zenden"),
                             QStringLiteral("Bericht aan %1 ontvanger(s):").arg(recipients.Count()), text)
        || text.trimmed().isEmpty())
        return;
    TCursorGuard cursor;
    const int sent = messenger->SendToAll(recipients, text.split(QLatin1Char('\n')));
    Qumodlg::QumoMessage(QStringLiteral("%1 van %2 berichten verzonden.").arg(sent).arg(recipients.Count()));
}
