#include "Frmvwoaanbodbase.h"

#include "Adminprefs.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"

#include <QIcon>
#include <QPixmap>
#include <QSplitter>

TVWOAanbodForm::TVWOAanbodForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("VWO Structuur"));
    SetDefaultBrowserForm(S("TBrowseVWOStructInstellingForm"));
}

QIcon TVWOAanbodForm::Glyph(int glyph)
{
    return QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(TAdminBitmapType(glyph))));
}

QString TVWOAanbodForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultorg/offer/reports")) : fileName;
}

void TVWOAanbodForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    if (FSplitter && !FSplitter->sizes().isEmpty())
        ini.WriteInteger(section + S(".Layout"), S("Left"), FSplitter->sizes().at(0));
}

void TVWOAanbodForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    if (!FSplitter || FSplitter->count() < 2)
        return;
    QList<int> maten = FSplitter->sizes();
    const int totaal = maten.at(0) + maten.at(1);
    const int links = ini.ReadInteger(section + S(".Layout"), S("Left"), maten.at(0));
    if (links <= 0)
        return;
    maten[0] = links;
    maten[1] = qMax(totaal - links, 1);
    FSplitter->setSizes(maten);
}
